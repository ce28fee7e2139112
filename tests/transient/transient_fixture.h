#pragma once
// A steel-cored reference conductor with its heat-capacity data, the steady TB 601
// record filled from it, and helpers to set up changes of state.
#include "engines/transient/stepping.h"
#include "engines/transient/transient_messages.h"
#include "engines/transient/transient_module.h"
#include "frame/mod01.h"
#include "input/form1.h"
#include "platform/ui/form.h"
#include "steady/cigre601_fixture.h"

class TransientTb601Test : public Tb601Test {
protected:
    int16_t reset_vorher = 0, aufbau_vorher = 0;

    void SetUp() override {
        // The state fields below load a fresh input window. Without its set-up and reset,
        // as before start-up, that load keeps the conductor prepared here; with them it
        // would empty it.
        reset_vorher = Reset_Eingaben_aktiv;
        aufbau_vorher = Aufbau_Form1_aktiv;
        Reset_Eingaben_aktiv = vbFalse;
        Aufbau_Form1_aktiv = vbFalse;
        Form1_Zustand_Text_Change = nullptr;
        ui::ResetDefaults();
        Tb601Test::SetUp();
        Tb601ReferenceMasses();
        ResetStates();
        Zustand0_Temp = 50.0;
        Zustand0_Strom = 600.0;
        Anzahl_Teilleiter = 1;
        Leitertemp_Merker = vbFalse;
        Stromstaerke_Merker = vbTrue;
    }
    void TearDown() override {
        // a test's change handler may hold references to its locals
        Form1_Zustand_Text_Change = nullptr;
        ui::ResetDefaults();
        Reset_Eingaben_aktiv = reset_vorher;
        Aufbau_Form1_aktiv = aufbau_vorher;
        Tb601Test::TearDown();
    }

    static void ResetStates() {
        Zustand16.clear();
        for (int16_t k = 1; k <= 6; ++k) {
            Form1_Label18_Caption(k, "");
            for (int16_t e = 0; e <= 3; ++e) Form1_Zustand_Text(k, e, "");
        }
    }

    static void State(int16_t k, int16_t kind, double I, double T, int16_t min, int16_t sec) {
        Zustand16(k) = ChangeOfState{kind, I, T, min, sec, 0, 0};
    }

    static double Seconds(const ChangeOfState& z) { return z.min * 60.0 + z.sec; }
};
