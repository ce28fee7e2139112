#pragma once
// The measurement window in a test: a recording message service whose DoEvents moves
// the timer clock on (so that a cycle's waiting loop runs in test time), an INI file
// in a temporary folder, a comma locale and German messages, device files that point
// nowhere unless a test puts simulated instruments there, and the ports' lock files in
// the temporary folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "frame/mod01.h"
#include "measurement/frm_mess_01.h"
#include "measurement/mess_state.h"
#include "platform/ini/ini.h"
#include "platform/serial/port_names.h"
#include "platform/system/ui_service.h"
#include "platform/ui/clock.h"
#include "platform/ui/form.h"
#include "platform/ui/scripted_modal.h"
#include "platform/vb/vb.h"
#include "support/temp_dir.h"

// Each DoEvents of the window (outside a timer tick) first runs the test's hook, then
// moves the clock on by one step, which fires the due timers.
class TestUi : public sys::RecordingUi {
public:
    int64_t schritt = 50;
    std::function<void()> hook;
    int doEvents = 0;
    void DoEvents() override {
        ++doEvents;
        if (inside_) return;  // the radiation reading yields inside a sample
        inside_ = true;
        if (hook) hook();
        ui::Clock().Advance(schritt);
        inside_ = false;
        // A test that forgets to end its cycle fails instead of hanging.
        if (ui::Clock().Now() > 3'600'000) throw std::runtime_error("cycle never ended");
    }

private:
    bool inside_ = false;
};

class MessFenster : public ::testing::Test {
protected:
    TestUi ui;
    ui::ScriptedModal modal;
    testing_support::TempDir dir;
    int beeps = 0;

    void SetUp() override {
        vb::SetDecimalSeparatorForTest(',');
        LangId = 1;
        INI_Datei = dir.file("vzm_8261.ini");
        testing_support::WriteFile(INI_Datei, "[WUX]\r\nDruckvorschau=1\r\n");
        ui::Clock().Reset();
        frm_mess_01::Warteschleife_Pause = nullptr;
        frm_mess_01::Signalton = [this] { ++beeps; };
        for (int i = 1; i <= 4; ++i) ::setenv(serial::PortVariable(i), (dir.file("no-device-") + std::to_string(i)).c_str(), 1);
        ::setenv("KYT_LOCK_DIR", dir.path().c_str(), 1);
        Messzyklusdauer = 0;
        Mess_Bewoelkungsgrad = Mess_Bodenalbedo = 0;
        Mess_Bewoelkungsgrad_Text.clear();
        Mess_Bodenalbedo_Text.clear();
        Mess_Kennung.clear();
        Messwerttabelle_Pfad.clear();
    }
    void TearDown() override {
        ui::ResetDefaults();
        vb::SetDecimalSeparatorForTest(0);
        for (int i = 1; i <= 4; ++i) ::unsetenv(serial::PortVariable(i));
        ::unsetenv("KYT_LOCK_DIR");
    }

    frm_mess_01& F() { return ui::Default<frm_mess_01>(); }

    std::string Ini(const char* key) { return ini::GetProfileValue("WUX", key, INI_Datei).value_or("<missing>"); }
    void SetIni(const char* key, const std::string& value) { ini::WritePrivateProfileString("WUX", key, value, INI_Datei); }

    // Types keys one by one (the key filter runs); "\b" is Backspace.
    static void Tippen(ui::Control& c, const std::string& text) {
        for (char ch : text) c.UserKeyPress(ch == '\b' ? 8 : static_cast<int16_t>(static_cast<unsigned char>(ch)));
    }
    // A height difference, so that a cycle may start.
    void Hoehe(const char* text = "10") { F().Text1.SetText(text); }
};
