#pragma once
// An ACSR overhead conductor as the input window leaves it for a steady printout, with
// stand-in engines whose results follow from the inputs by simple rules, so that every
// printed value can be worked out by hand.
#include "tbb_fixture.h"

#include "engines/steady/cigre601_input.h"
#include "engines/steady/webs_module.h"
#include "printing/fl_ausdruck.h"
#include "results/m06_treiber.h"

namespace fl_test {

// Which stand-in fails in the next runs.
inline bool fehler_601 = false, fehler_207 = false, fehler_webs = false, fehler_kirn = false;
// Conductor temperature below which the Kirn current comes out negative (no current
// holds it).
inline double kirn_negativ_unter = -1e9;
// Ambient temperature from which the Kirn current run raises a run-time error.
inline double kirn_wirft_ab = 1e9;
// Questions left answered by an earlier run, seen at the start of each run.
inline std::vector<int> grashof_beim_start;

// Current for the given temperature: 10 A per K plus 100 A per m/s, plus the method's offset.
inline double Strom_fuer(double offset) { return 10 * Leitertemp + 100 * Windgeschwindigkeit + offset; }
// Temperature for the given current: 1 K per 10 A plus 1 K per m/s, plus the offset.
inline double Temp_fuer(double offset) { return vb::CDbl(Stromstaerke) / 10 + Windgeschwindigkeit + offset; }

inline void Cigre(HeatBalance& b, std::string& fehler, bool scheitert, double offset) {
    if (scheitert) {
        fehler = "no result";
        return;
    }
    if (Leitertemp_Merker == vbTrue) b.I = Strom_fuer(offset);
    else b.T = Temp_fuer(offset);
}
inline void tb601() {
    Cigre(ST_CigreTB601_Bilanz, ST_CigreTB601_Fehlertext, fehler_601, 0);
    Tsurface = 61.24;
    Tcore = 62.96;
}
inline void tb207() { Cigre(ST_CigreTB207_Bilanz, ST_CigreTB207_Fehlertext, fehler_207, 1); }
inline void strom_webs() {
    grashof_beim_start.push_back(Grashof_Antwort);
    Grashof_Antwort = 6;
    Wind90_Antwort = 6;
    if (!fehler_webs) Strom_webs = Strom_fuer(2);  // a failing run leaves the current alone
}
inline void temp_webs() {
    grashof_beim_start.push_back(Grashof_Antwort);
    Grashof_Antwort = 6;
    Wind90_Antwort = 6;
    Leitertemp_webs = Leitertemp = fehler_webs ? 9999 : Temp_fuer(2);
}
inline void strom_kirn() {
    if (Umgebungstemperatur >= kirn_wirft_ab) vb::RaiseError(vb::errOverflow);
    if (!fehler_kirn) Strom_kirn = Leitertemp < kirn_negativ_unter ? -102.7 : Strom_fuer(3);
}
inline void temp_kirn() { Leitertemp_kirn = Leitertemp = fehler_kirn ? 9999 : Temp_fuer(3); }

}  // namespace fl_test

class FlPrintTest : public TbbPrintTest {
public:
    void SetUp() override {
        TbbPrintTest::SetUp();
        Treiber = {fl_test::tb601, fl_test::tb207, fl_test::strom_webs, fl_test::strom_kirn, fl_test::temp_webs,
                   fl_test::temp_kirn};
        fl_test::fehler_601 = fl_test::fehler_207 = fl_test::fehler_webs = fl_test::fehler_kirn = false;
        fl_test::grashof_beim_start.clear();
        fl_test::kirn_wirft_ab = 1e9;
        fl_test::kirn_negativ_unter = -1e9;
        Freileitungsausdruck_anmelden(nullptr);
        Freileitungsausdruck_einrichten();
        Methoden(1, 0, 0, 0);
        conductor_type = 2;
        conductor_shape = 1;
        Bezeichnung1 = "  264-AL1/34-ST1A ";
        Bezeichnung2 = " 265/35 ";
        Norm = "EN 50182 ";
        Normjahr = 2001;
        Normmonat = 5;
        Seilquerschnitt = 297.8;
        Seildurchmesser = 22.4;
        DCR_20 = 0.1093f;
        GMR = 8.9f;
        ACR_Frequenz_Qulim = 50;
        ACDC_R_Option_Merker = 1;
        ACR1 = ACR2 = ACR3 = ACR4 = ACR5 = ACR6 = 0;
        TACR1 = TACR2 = TACR3 = TACR4 = TACR5 = TACR6 = 0;
        Dauerstrombelastbarkeit = 680;
        Seiltemperatur_max = 80;
        DrahtzahlLeiter = 24;
        DrahtdurchmesserLeiter = 3.74;
        DrahtlagenzahlLeiter = 2;
        Mantelquerschnitt = 263.7f;
        Dichte_Leiterwerkstoff1 = 2703;
        c_leiter20 = 897;
        beta_leiter20 = 0.38;
        DC_Resist_Leiter = 28.264;
        T_Koeff_DC_Resist_Leiter_linear = 4.03;
        T_Koeff_DC_Resist_Leiter_quadrat = 0;
        DrahtzahlTraeger = 7;
        DrahtdurchmesserTraeger = 2.49;
        KerndurchmesserTraeger = 7.47f;
        Dichte_traegerwerkstoff1 = 7780;
        c_traeger20 = 481;
        beta_traeger20 = 1;
        DC_Resist_traeger = 192;
        T_Koeff_DC_Resist_traeger_linear = 4.5;
        T_Koeff_DC_Resist_traeger_quadrat = 0;
        radialthermalconductivity_unter_KPT = 1.234f;
        KniepunktTemperatur = 95.6f;
        radialthermalconductivity_ueber_KPT = 0.7f;
        geogr_Breite = 51.25;
        geo_laeng = 7.5;
        geo_laeng_zeit = 15;
        Tag = 5;
        Monat = 7;
        Stunden = 13;
        Minuten = 30;
        Feldlaenge = 350;
        Hoehendifferenz = 12;
        Bodentemp = 30;
        Bodenart = 0.1;
        Bewoelkungsgrad = 0.8;
        ST_CigreTB601_Fehlertext.clear();
    }
    void TearDown() override {
        Treiber = Stationaere_Motoren();
        Freileitungsausdruck_anmelden(nullptr);
        TbbPrintTest::TearDown();
    }
    static void Methoden(int tb601, int tb207, int webs, int kirn) {
        rechnung_cigre601_merker = static_cast<int16_t>(tb601);
        rechnung_cigre207_merker = static_cast<int16_t>(tb207);
        rechnung_webs_merker = static_cast<int16_t>(webs);
        rechnung_kirn_merker = static_cast<int16_t>(kirn);
        rechnung_TBB_merker = 0;
    }
    // A table with wide cells: conductor temperatures 60 .. 100 °C, or bundle currents of
    // 500 .. 1000 A per sub-conductor in steps of 100 A; winds 0.3 .. 5 m/s.
    static void Lange_Tabelle(int16_t teilleiter, bool stromzeilen) {
        Anzahl_Teilleiter = teilleiter;
        const std::vector<double> winde = {0.3, 0.6, 1.0, 2.0, 3.5, 5.0};
        if (stromzeilen) {
            StromGegeben("500");
            Temperaturtabelle(500.0 * teilleiter, 1000.0 * teilleiter, 100.0 * teilleiter, winde);
        } else {
            TemperaturGegeben(80);
            Stromtabelle(60, 100, 10, winde);
        }
    }
    // The next printout's pages start here.
    void Neuer_Druck() { erster_job = drucker.Jobs().size(); }
    // Page n (0 = page 1) of the printout since Neuer_Druck.
    draw::Page Seite(size_t n) const {
        std::vector<draw::Page> out;
        for (size_t j = erster_job; j < drucker.Jobs().size(); ++j)
            for (const draw::Page& p : drucker.Jobs()[j].pages) out.push_back(p);
        return out.at(n);
    }
    // Page 1 printed through the dispatcher.
    draw::Page Seite1() {
        Neuer_Druck();
        M_Druckausgabe();
        return Seite(0);
    }
    size_t erster_job = 0;
};
