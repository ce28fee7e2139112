#pragma once
// A steel-cored conductor (D 30.6 mm, core 10.2 mm, three layers) in a summer
// situation, set up in the global state and in the module's input record.
#include <gtest/gtest.h>

#include <cmath>

#include "engines/steady/cigre601_procedures.h"
#include "engines/steady/cigre601_search.h"
#include "frame/mod01_program.h"
#include "frame/mod01_site_load_conductor.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"
#include "support/reference_cases.h"

class Tb601Test : public ::testing::Test {
protected:
    void SetUp() override {
        vb::SetDecimalSeparatorForTest('.');
        Berechnungsmodus = 1;
        LangId = 2;
        Waermebilanz_anzeigen = vbTrue;
        Tb601ReferenceConductor();
        Leitertemp_Merker = vbTrue;
        Stromstaerke_Merker = vbFalse;
        Leitertemp = 80.0;
        Stromstaerke = "800";
        ST_CigreTB601_Fehlertext.clear();
        for (auto& p : ST_CigreTB601_Widerstandspaare) p = {};
        Tb601_fill_input();
    }
    void TearDown() override { vb::SetDecimalSeparatorForTest(0); }

    // Sets the operating point and evaluates the balance on the module records.
    void BalanceAt(double I, double T) {
        ST_CigreTB601_Bilanz.I = I;
        ST_CigreTB601_Bilanz.T = T;
        ST_F00_CigreTB601_heat_balance(ST_CigreTB601_Bilanz, ST_CigreTB601_Eingabe);
    }

    sys::RecordingUi ui;
};
