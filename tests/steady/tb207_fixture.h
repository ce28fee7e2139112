#pragma once
// Global state of a typical overhead conductor and a typical tubular busbar for the
// Cigre TB 207 / busbar module tests, and a recording dialog service.
#include <gtest/gtest.h>

#include "engines/steady/tb207_module.h"
#include "frame/mod01.h"
#include "platform/system/ui_service.h"
#include "platform/ui/form.h"

class Tb207Test : public ::testing::Test {
public:
    void SetUp() override {
        ui::ResetDefaults();
        Berechnungsmodus = 1;
        LangId = 2;
        Meldungstext.clear();
        Eingabemeldung.clear();
        MsgBox_Antwort = 0;
        Waermebilanz_anzeigen = vbTrue;
        ST_CigreTB207_Fehlertext.clear();
        ST_CigreTB207_Bilanz = HeatBalance{};
        ST_CigreTB207_Eingabe = Tb207SteadyInput{};
        OverheadConductor();
    }

    // A steel-cored conductor of two aluminium layers (264 mm², 22.4 mm), in sun and wind.
    void TearDown() override { ui::ResetDefaults(); }

    static void OverheadConductor() {
        rechnung_cigre207_merker = 1;
        rechnung_TBB_merker = 0;
        Umgebungstemperatur = 35;
        Windgeschwindigkeit = 0.6;
        Winkel_Wind_Leiter = 90;
        Hoehe_ueber_NN = 300;
        Globalstrahlung = 900;
        Erdbeschleunigung = 9.80665;
        Netzfrequenz = 50;
        Emissionsverhaeltnis = 0.5;
        Absorptionsverhaeltnis = 0.5;
        DrahtlagenzahlLeiter = 2;
        Mantelquerschnitt = 264;
        Seildurchmesser = 22.4;
        DrahtdurchmesserLeiter = 3.6;
        DCR_20 = 0.1095;
        conductor_type = 2;
        DC_Resist_Leiter = 28.264;
        T_Koeff_DC_Resist_Leiter_linear = 4.03;
    }

    // An aluminium tube of 100 mm outer diameter and 10 mm wall.
    static void Busbar() {
        rechnung_cigre207_merker = 0;
        rechnung_TBB_merker = 1;
        Seildurchmesser = 100;
        DrahtdurchmesserLeiter = 10;
        DC_Resist_Leiter = 29;
        conductor_type = 3;
        Windgeschwindigkeit = 0.6;
    }

    static void TemperatureGiven(double T) {
        Leitertemp_Merker = vbTrue;
        Stromstaerke_Merker = vbFalse;
        Leitertemp = T;
    }

    static void CurrentGiven(const std::string& I) {
        Leitertemp_Merker = vbFalse;
        Stromstaerke_Merker = vbTrue;
        Stromstaerke = I;
    }

    sys::RecordingUi ui;
};
