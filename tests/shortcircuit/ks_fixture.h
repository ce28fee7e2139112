#pragma once
// A loaded short-circuit window with a recording message service, a comma locale and
// German messages, and the inputs of a complete case.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "frame/mod01.h"
#include "platform/system/ui_service.h"
#include "platform/ui/form.h"
#include "platform/vb/vb.h"
#include "shortcircuit/ks_calculation.h"
#include "shortcircuit/ks_form1.h"
#include "support/temp_dir.h"

class KsFenster : public ::testing::Test {
protected:
    sys::RecordingUi ui;
    // The language menus write the per-user settings: keep them out of the real user's file.
    testing_support::TempDir settingsDir;

    void SetUp() override {
        ::setenv("KYT_USER_SETTINGS", settingsDir.file("user.ini").c_str(), 1);
        vb::SetDecimalSeparatorForTest(',');
        Punkt_Komma_Format_merker = 1;
        LangId = 1;
        LangId_print = 1;
        Druckvorschau = 1;
        Vollbildmodus = 0;
        KS_Eingabe = KsInput{};
        KS_Ergebnis = KsResult{};
    }
    void TearDown() override {
        ui::ResetDefaults();
        vb::SetDecimalSeparatorForTest(0);
        ::unsetenv("KYT_USER_SETTINGS");
    }

    // The window as the user has it: shown (focus moves only on a shown window).
    KS_Form1& F() {
        KS_Form1& f = ui::Default<KS_Form1>();
        if (!f.Visible()) f.Show();
        return f;
    }

    // Types text key by key (the key handlers run); "\b" is Backspace.
    static void Tippen(ui::TextBox& box, const std::string& text) {
        for (char c : text) box.UserKeyPress(c == '\b' ? 8 : static_cast<int16_t>(static_cast<unsigned char>(c)));
    }
    // Selects the whole text and deletes it with Backspace, as a user empties a box.
    static void Loeschen(ui::TextBox& box) {
        box.SetSelStart(0);
        box.SetSelLength(static_cast<int>(box.Text().size()));
        box.UserKeyPress(8);
    }

    // A number text written with a comma, in the locale's separator.
    static std::string Z(std::string text) {
        for (char& c : text)
            if (c == ',') c = vb::DecimalSeparator();
        return text;
    }

    // Short-circuit data without current-limiting devices: 50 Hz, near to a generator,
    // Ik'' 20 kA, Ik 10 kA, kappa 1.8, one flow of 0.5 s; T_kr 1 s.
    void Kurzschluss_ohne_Geraete() {
        KS_Form1& f = F();
        f.Text3.SetText("50");
        f.Combo1.UserSelect(1);
        f.Combo2.UserSelect(1);
        f.Text25.SetText("20");
        f.Text24.SetText("10");
        f.Text26.SetText(Z("1,8"));
        f.Combo3.UserSelect(1);
        f.Text27.SetText(Z("0,5"));
        f.Text6.SetText("1");
    }
    // With current-limiting devices: I_th 12 kA, T_k 0.5 s.
    void Kurzschluss_mit_Geraeten() {
        KS_Form1& f = F();
        f.Text3.SetText("50");
        f.Combo1.UserSelect(2);
        f.Text15.SetText("12");
        f.Text16.SetText(Z("0,5"));
        f.Text6.SetText("1");
    }
    // Bare copper conductor of 100 mm², 70 -> 200 °C.
    void Blanker_Kupferleiter() {
        KS_Form1& f = F();
        f.Combo5.UserSelect(1);
        f.Text11.SetText("70");
        f.Text14.SetText("200");
        f.Text5.SetText("100");
        f.Combo4.SetListIndex(1);
    }
    void Betriebsmittel(const char* Ithr = "25") {
        KS_Form1& f = F();
        f.Combo5.UserSelect(2);
        f.Text7.SetText(Ithr);
    }
    void Ergebnis_waehlen() { F().SSTab1.SetTab(2); }
};
