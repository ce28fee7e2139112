#pragma once
// A steel-cored reference conductor with its heat-capacity data, the steady TB 601
// record filled from it, and helpers to set up changes of state.
#include "engines/transient/stepping.h"
#include "engines/transient/transient_messages.h"
#include "engines/transient/transient_module.h"
#include "frame/mod01.h"
#include "input/form1.h"
#include "steady/cigre601_fixture.h"

class TransientTb601Test : public Tb601Test {
protected:
    void SetUp() override {
        Tb601Test::SetUp();
        Tb601ReferenceMasses();
        ResetStates();
        Zustand0_Temp = 50.0;
        Zustand0_Strom = 600.0;
        Anzahl_Teilleiter = 1;
        Leitertemp_Merker = vbFalse;
        Stromstaerke_Merker = vbTrue;
        Form1_Zustand_Text_Change = nullptr;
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
