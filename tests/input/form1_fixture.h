#pragma once
// The input window on a clean global state: German interface and printout, a decimal
// comma, a recording message service, the set-up and reset switched on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/mod01.h"
#include "input/form1.h"
#include "platform/system/ui_service.h"
#include "platform/ui/form.h"
#include "platform/ui/scripted_modal.h"
#include "platform/vb/vb.h"

class Form1Test : public ::testing::Test {
protected:
    sys::RecordingUi ui;
    ui::ScriptedModal modal;

    void SetUp() override {
        ui::ResetDefaults();
        MOD01_Startwerte_setzen();
        vb::SetDecimalSeparatorForTest(',');
        Punkt_Komma_Format_merker = 1;
        LangId = 1;
        LangId_print = 1;
        MOD01_Programmtexte_setzen();
        Vollbildmodus = 0;
        Mess_merker = 0;
        cigre_TKW_merker = 1;
        Reset_Eingaben_aktiv = vbTrue;
        Aufbau_Form1_aktiv = vbTrue;
        Form1_Zustand_Text_Change = nullptr;
    }
    void TearDown() override {
        ui::ResetDefaults();
        vb::SetDecimalSeparatorForTest(0);
        Form1_Zustand_Text_Change = nullptr;
    }

    static Form1& F() { return ui::Default<Form1>(); }
    // The window as the user has it: shown, so that focus moves take effect.
    static Form1& Gezeigt() {
        Form1& f = F();
        if (!f.Visible()) f.Show();
        return f;
    }
};
