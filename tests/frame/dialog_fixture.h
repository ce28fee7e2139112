#pragma once
// A fresh program state for the frame's dialogs: its own INI file and per-user
// settings in a temporary folder, the recording dialog service, the scripted modal
// driver and no window loaded.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "frame/mod01.h"
#include "frame/settings.h"
#include "frame/settings_write_failure.h"
#include "platform/ini/ini.h"
#include "platform/system/system.h"
#include "platform/system/ui_service.h"
#include "platform/ui/form.h"
#include "platform/ui/scripted_modal.h"
#include "support/temp_dir.h"

namespace dialogtest {

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::ResetDefaults();
        MOD01_Startwerte_setzen();
        INI_Schreibfehler_vergessen();
        LangId = 1;
        INI_Datei = dir.file("vzm_8261.ini");
        ::setenv("KYT_USER_SETTINGS", dir.file("user.ini").c_str(), 1);
        sys::SetCurrentPrinterName("");
    }
    void TearDown() override {
        ui::ResetDefaults();
        ::unsetenv("KYT_USER_SETTINGS");
        sys::SetCurrentPrinterName("");
    }
    // A key of the INI file as stored, nullopt when missing.
    std::optional<std::string> Ini(const std::string& section, const std::string& key) const {
        return ini::GetProfileValue(section, key, INI_Datei);
    }
    std::optional<std::string> Wux(const std::string& key) const { return Ini("WUX", key); }
    // A per-user setting, "<none>" when missing.
    static std::string Setting(const std::string& key) {
        return sys::GetSetting(Einstellungen_Anwendung, Einstellungen_Abschnitt, key, "<none>");
    }

    testing_support::TempDir dir;
    sys::RecordingUi rec;
    ui::ScriptedModal modal;
};

// A stand-in main window of a given name and geometry, loaded and shown, for dialogs
// that centre themselves over it.
class Hauptfenster : public ui::Form {
public:
    Hauptfenster(const std::string& name, double left, double top, double width, double height) : Form(name) {
        Move(left, top, width, height);
        Show();
    }
};

// One caption row of a window's table: control name ("" = the window's title), German, English.
struct Beschriftung {
    const char* control;
    const char* de;
    const char* en;
};

// The caption of a control of a form, or its title.
inline std::string CaptionOf(const ui::Form& f, const std::string& control) {
    if (control.empty()) return f.Caption();
    const ui::Control* c = f.Find(control);
    return c ? c->Caption() : "<no control " + control + ">";
}

}  // namespace dialogtest
