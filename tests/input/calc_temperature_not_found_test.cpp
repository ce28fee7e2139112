// A temperature search without a result is no figure: where the current needs a hotter
// conductor than a method's search tries, the result tab, the temperature table on screen
// and their printout say "Error" for it alike, for Webs and Kirn as for the Cigre methods,
// never the no-value mark 9999.0. The state keeps the mark.
//
// The case of calc_screen_paper.h. Webs and Kirn find no temperature for a current of one
// sub-conductor above the one that holds 500 °C, the highest their searches try
// (tests/input/oracles/current_below_zero_oracle.py); the table's rows keep at least 15 A
// from those currents, beyond the searches' tolerance.
#include <string>
#include <vector>

#include "calc_screen_paper.h"

namespace {

// Webs and Kirn currents of one sub-conductor at 500 °C, A, by wind speed (the oracle's).
struct Bei500 {
    const char* wind;
    double webs, kirn;
};
const Bei500 Bei_500_Grad[] = {{"1", 2016.0, 2781.0}, {"1,2", 2067.0, 2914.4}, {"3", 2378.7, 3816.8}};

// Rows of one sub-conductor's current from 1800 A to 3000 A in steps of 100 A.
constexpr double Erster_Teilstrom = 1800;
constexpr double Letzter_Teilstrom = 3000;

class TemperaturOhneErgebnis : public BildschirmUndPapier {};

// The temperature table of all four methods over 1800 .. 3000 A of one sub-conductor at
// three winds, single conductor and bundle: a Webs or Kirn cell reads "Error" exactly
// where the oracle's current at 500 °C is exceeded, and every part of every cell on
// screen is the part of its printed cell. At 3000 A and 1 m/s no method finds a temperature.
TEST_F(TemperaturOhneErgebnis, TheTableOnScreenAndItsPrintoutAgreeCellByCell) {
    for (int n : {1, 2}) {
        SCOPED_TRACE(std::to_string(n) + " sub-conductors");
        Form1& f = Eingegeben(Gegeben::Teilleiterstrom, "1800", n, "1");
        Rechnen();
        f.SSTab1.SetTab(2);
        std::vector<const char*> winde;
        for (const Bei500& w : Bei_500_Grad) winde.push_back(w.wind);
        Tabelle_machen(f, std::to_string(static_cast<int>(n * Erster_Teilstrom)).c_str(),
                       std::to_string(static_cast<int>(n * Letzter_Teilstrom)).c_str(), winde);
        const int zeilen = static_cast<int>((Letzter_Teilstrom - Erster_Teilstrom) * n / 100) + 1;
        ASSERT_EQ(f.Grid1.TextMatrix(zeilen - 1, 0), std::to_string(static_cast<int>(n * Letzter_Teilstrom)));
        const std::vector<draw::Page> seiten = Drucken(f);
        ASSERT_EQ(seiten.size(), 2u);
        const draw::Page& tabelle = seiten[1];

        int fehler[4] = {};  // "Error" parts by method
        for (int r = 0; r < zeilen; ++r) {
            const double teilstrom = Erster_Teilstrom + 100.0 * r / n;
            for (int k = 0; k < 3; ++k) {
                const Bei500& w = Bei_500_Grad[k];
                SCOPED_TRACE(std::to_string(teilstrom) + " A of one sub-conductor, wind " + w.wind);
                const std::vector<std::string> schirm = Teile(f.Grid1.TextMatrix(r, k + 1));
                const std::vector<std::string> papier = Teile(Papierzelle(tabelle, r, k));
                ASSERT_EQ(schirm.size(), 4u) << f.Grid1.TextMatrix(r, k + 1);
                EXPECT_EQ(schirm, papier);
                EXPECT_EQ(schirm[2] == "Error", teilstrom > w.webs) << schirm[2];
                EXPECT_EQ(schirm[3] == "Error", teilstrom > w.kirn) << schirm[3];
                for (int m = 0; m < 4; ++m) {
                    if (schirm[m] == "Error") {
                        ++fehler[m];
                        continue;
                    }
                    // a temperature the search tried, in the table's format
                    ASSERT_TRUE(vb::IsNumeric(schirm[m])) << schirm[m];
                    EXPECT_LE(vb::CDbl(schirm[m]), 500) << m;
                    EXPECT_EQ(schirm[m], vb::Format(vb::CDbl(schirm[m]), "###0.0")) << m;
                }
            }
        }
        // Far beyond what any method's search reaches.
        EXPECT_EQ(f.Grid1.TextMatrix(zeilen - 1, 1), "Error/Error/Error/Error");
        for (int m = 0; m < 4; ++m) EXPECT_GT(fehler[m], 0) << m;
    }
}

// The result tab shows " Error" for Webs and Kirn as for a Cigre method where the search
// finds no temperature, and page 1 of the printout names the same: each method's figure
// or its failure, for the current of one sub-conductor given and for the bundle's.
TEST_F(TemperaturOhneErgebnis, TheResultTabAndPageOneTellNoTemperatureAlike) {
    struct Fall {
        Gegeben gegeben;
        const char* strom;
        int n;
        const char* wind;
        bool webs_ohne, kirn_ohne;  // by the oracle's currents at 500 °C
        bool alle_ohne;             // far beyond every method's search
    };
    const Fall faelle[] = {
        {Gegeben::Teilleiterstrom, "2100", 1, "1", true, false, false},
        {Gegeben::Teilleiterstrom, "2100", 2, "1", true, false, false},
        {Gegeben::Buendelstrom, "4200", 2, "1", true, false, false},
        {Gegeben::Teilleiterstrom, "2900", 1, "1", true, true, false},
        {Gegeben::Teilleiterstrom, "2000", 2, "1,2", false, false, false},
        {Gegeben::Teilleiterstrom, "3000", 1, "1", true, true, true},
        {Gegeben::Buendelstrom, "12000", 4, "1", true, true, true},
    };
    for (const Fall& c : faelle) {
        const bool buendel = c.gegeben == Gegeben::Buendelstrom;
        SCOPED_TRACE(std::string(c.strom) + (buendel ? " A of the bundle, " : " A of one sub-conductor, ") +
                     std::to_string(c.n) + " sub-conductors, wind " + c.wind);
        Form1& f = Eingegeben(c.gegeben, c.strom, c.n, c.wind);
        Rechnen();
        ASSERT_EQ(f.SSTab1.Tab(), 2);
        const std::string schirm[4] = {f.Label7.Caption(), f.Label22.Caption(), f.Label23.Caption(),
                                       f.Label24.Caption()};
        EXPECT_EQ(schirm[2] == " Error", c.webs_ohne) << schirm[2];
        EXPECT_EQ(schirm[3] == " Error", c.kirn_ohne) << schirm[3];
        if (c.alle_ohne)
            for (const std::string& s : schirm) EXPECT_EQ(s, " Error");
        // The state keeps the no-value mark: the screen only shows it as no result.
        if (c.webs_ohne) EXPECT_EQ(Leitertemp_webs, 9999);
        if (c.kirn_ohne) EXPECT_EQ(Leitertemp_kirn, 9999);

        // Page 1: the parts of the methods in their order, a failure in the printout's words.
        const char* const namen[4] = {buendel ? "Cigre TB601" : "Cigre TB 601",
                                      buendel ? "Cigre TB207" : "Cigre TB 207", "Webs", "Kirn"};
        const char* const fehler[4] = {buendel ? "TB601: Error!" : "Cigre: Error!",
                                       buendel ? "TB207/TBB: Error!" : "Cigre: Error!", "Webs: Error!",
                                       "Kirn: Error!"};
        std::string erwartet;
        for (int m = 0; m < 4; ++m) {
            SCOPED_TRACE(namen[m]);
            if (m > 0) erwartet += buendel ? "   /  " : "/";
            if (schirm[m] == " Error") {
                erwartet += fehler[m];
                continue;
            }
            ASSERT_TRUE(vb::IsNumeric(schirm[m])) << schirm[m];
            erwartet += schirm[m].substr(1) + " °C nach " + namen[m];
        }
        const std::vector<draw::Page> seiten = Drucken(f);
        ASSERT_FALSE(seiten.empty());
        EXPECT_EQ(Ergebniszeile(seiten[0]), erwartet);
    }
}

}  // namespace
