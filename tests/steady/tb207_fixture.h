#pragma once
// Global state of a typical overhead conductor and a typical tubular busbar for the
// Cigre TB 207 / busbar module tests, and a recording dialog service.
#include <gtest/gtest.h>

#include "engines/steady/tb207_module.h"
#include "frame/mod01.h"
#include "platform/system/ui_service.h"
#include "platform/ui/form.h"
#include "support/reference_cases.h"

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

    void TearDown() override { ui::ResetDefaults(); }

    static void OverheadConductor() { Tb207ReferenceOverheadConductor(); }
    static void Busbar() { Tb207ReferenceBusbar(); }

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
