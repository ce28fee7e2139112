#pragma once
// What the result tab shows against what the engines give for the same inputs.
#include <string>

#include "calc_fixture.h"
#include "engines/steady/cigre601_input.h"
#include "engines/steady/cigre601_procedures.h"
#include "engines/steady/kirn_module.h"
#include "engines/steady/tb207_module.h"
#include "engines/steady/webs_module.h"

// The engine's own result for the inputs the tab change left, as the row shows it.
inline std::string Engine_Ergebnis(Methode m, bool temperatur_gesucht) {
    const int n = Anzahl_Teilleiter;
    auto T = [](double v) { return " " + vb::Format(v, "###0.0"); };
    auto I = [n](double v) { return " " + vb::Format(n * v, "####0"); };
    switch (m) {
        case Methode::TB601:
            ST_00_CigreTB601_temp_strom_steady_state();
            EXPECT_EQ(ST_CigreTB601_Fehlertext, "");
            return temperatur_gesucht ? T(ST_CigreTB601_Bilanz.T) : I(ST_CigreTB601_Bilanz.I);
        case Methode::TB207:
            ST_00_CigreTB207_temp_strom_steady_state();
            EXPECT_EQ(ST_CigreTB207_Fehlertext, "");
            return temperatur_gesucht ? T(ST_CigreTB207_Bilanz.T) : I(ST_CigreTB207_Bilanz.I);
        case Methode::Webs:
            if (temperatur_gesucht) {
                S3_Rechnung_temp_webs();
                return T(Leitertemp_webs);
            }
            S1_Rechnung_strom_webs();
            return I(Strom_webs);
        case Methode::Kirn:
            if (temperatur_gesucht) {
                S3_Rechnung_temp_kirn();
                return T(Leitertemp_kirn);
            }
            S1_Rechnung_strom_kirn();
            return I(Strom_kirn);
    }
    return {};
}

inline ui::Label& Wertlabel(Methode m) {
    Form1& f = ui::Default<Form1>();
    switch (m) {
        case Methode::TB601: return f.Label7;
        case Methode::TB207: return f.Label22;
        case Methode::Webs: return f.Label23;
        case Methode::Kirn: return f.Label24;
    }
    return f.Label7;
}
