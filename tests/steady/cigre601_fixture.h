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

class Tb601Test : public ::testing::Test {
protected:
    void SetUp() override {
        vb::SetDecimalSeparatorForTest('.');
        Berechnungsmodus = 1;
        LangId = 2;
        Waermebilanz_anzeigen = vbTrue;
        Umgebungstemperatur = 35.0;
        Windgeschwindigkeit = 0.6;
        Winkel_Wind_Leiter = 90.0;
        Hoehe_ueber_NN = 0.0;
        Globalstrahlung = 1000.0;
        Erdbeschleunigung = 9.80665;
        Emissionsverhaeltnis = 0.5;
        Absorptionsverhaeltnis = 0.5;
        Netzfrequenz = 50.0;
        conductor_type = 2;
        conductor_shape = 1;
        GMR = 0.0f;
        GMR_Merker = 0;
        DrahtlagenzahlLeiter = 3;
        Mantelquerschnitt = 490.0;
        Seildurchmesser = 30.6;
        KerndurchmesserTraeger = 10.2;
        DrahtdurchmesserLeiter = 3.4;
        ACDC_R_Option_Merker = 1;
        DCR_20 = 0.0590;
        DC_Resist_Leiter = 28.264;
        T_Koeff_DC_Resist_Leiter_linear = 4.03;
        T_Koeff_DC_Resist_Leiter_quadrat = 0.0;
        KniepunktTemperatur = 0.0f;
        radialthermalconductivity_unter_KPT = 2.0f;
        radialthermalconductivity_ueber_KPT = 2.0f;
        ACR1 = ACR2 = ACR3 = ACR4 = ACR5 = ACR6 = 0.0f;
        TACR1 = TACR2 = TACR3 = TACR4 = TACR5 = TACR6 = 0.0f;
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
