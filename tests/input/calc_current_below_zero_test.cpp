// A current below zero is no result: where the sun and the air alone heat the conductor
// above the temperature, no current holds it. The Cigre searches (which start at 0 A)
// fail there and show "Error"; Webs and Kirn, whose formulas give a signed current, show
// the same on the result tab, in the table on screen and on its printed page, cell for
// cell alike.
//
// The case of calc_screen_paper.h; its currents at 40 °C come from
// tests/input/oracles/current_below_zero_oracle.py.
#include <cmath>
#include <string>
#include <vector>

#include "calc_screen_paper.h"

namespace {

// Webs and Kirn currents of one sub-conductor at 40 °C, A, by wind speed (the oracle's).
struct Bei40 {
    const char* wind;
    double webs, kirn;
};
const Bei40 Bei_40_Grad[] = {{"0,2", -125.4046, -202.2955}, {"0,6", 60.8730, -148.0327}, {"1", 125.2052, -67.8572},
                             {"2", 213.1083, 182.0231},     {"4", 300.8168, 311.4000},   {"8", 398.5129, 452.2052}};
// Winds at which the Cigre searches find no current at 40 °C either.
constexpr int Cigre_ohne_Strom = 3;

// A bundle current as the screen shows it: whole amperes; "Error" below zero.
std::string Bildschirm(double teilstrom, int n) {
    return teilstrom < 0 ? "Error" : vb::Format(n * teilstrom, "####0");
}
// ... and as the printout prints it: one decimal below 100 A.
std::string Papier(double teilstrom, int n) {
    const double I = n * teilstrom;
    return teilstrom < 0 ? "Error" : vb::Format(I, I >= 100 ? "####0" : "##0.0");
}

class StromUnterNull : public BildschirmUndPapier {
protected:
    Form1& Eingegeben(int n, const char* wind = "0,6") {
        return BildschirmUndPapier::Eingegeben(Gegeben::Temperatur, "40", n, wind);
    }

    // The current table over 40 .. 100 °C at the six winds of the oracle.
    static void Tabelle_machen(Form1& f) {
        std::vector<const char*> winde;
        for (const Bei40& w : Bei_40_Grad) winde.push_back(w.wind);
        BildschirmUndPapier::Tabelle_machen(f, "40", "100", winde);
    }
};

// The table of all four methods over 40 .. 100 °C at winds of 0.2 .. 8 m/s, single
// conductor and bundles: the 40 °C row reads "Error" wherever a method finds no current,
// as its printed page does, and every cell of the screen names the figure of its printed
// cell (whole amperes on screen, one decimal below 100 A on paper).
TEST_F(StromUnterNull, TheTableOnScreenAndItsPrintoutAgreeCellByCell) {
    for (int n : {1, 2, 4}) {
        SCOPED_TRACE(std::to_string(n) + " sub-conductors");
        Form1& f = Eingegeben(n);
        Rechnen();
        f.SSTab1.SetTab(2);
        Tabelle_machen(f);
        ASSERT_EQ(f.Grid1.TextMatrix(6, 0), "100");
        const std::vector<draw::Page> seiten = Drucken(f);
        ASSERT_EQ(seiten.size(), 2u);
        const draw::Page& tabelle = seiten[1];

        for (int k = 0; k < 6; ++k) {
            const Bei40& w = Bei_40_Grad[k];
            SCOPED_TRACE(std::string("40 °C, wind ") + w.wind);
            const std::vector<std::string> schirm = Teile(f.Grid1.TextMatrix(0, k + 1));
            const std::vector<std::string> papier = Teile(Papierzelle(tabelle, 0, k));
            ASSERT_EQ(schirm.size(), 4u);
            ASSERT_EQ(papier.size(), 4u);
            EXPECT_EQ(schirm[2], Bildschirm(w.webs, n));
            EXPECT_EQ(schirm[3], Bildschirm(w.kirn, n));
            EXPECT_EQ(papier[2], Papier(w.webs, n));
            EXPECT_EQ(papier[3], Papier(w.kirn, n));
            for (int m : {0, 1}) {
                if (k < Cigre_ohne_Strom) EXPECT_EQ(schirm[m], "Error") << m;
                else EXPECT_NE(schirm[m], "Error") << m;
            }
        }
        for (int r = 0; r < 7; ++r) {
            for (int k = 0; k < 6; ++k) {
                SCOPED_TRACE(std::to_string(40 + 10 * r) + " °C, wind " + Bei_40_Grad[k].wind);
                const std::vector<std::string> schirm = Teile(f.Grid1.TextMatrix(r, k + 1));
                const std::vector<std::string> papier = Teile(Papierzelle(tabelle, r, k));
                ASSERT_EQ(schirm.size(), 4u) << f.Grid1.TextMatrix(r, k + 1);
                ASSERT_EQ(papier.size(), 4u) << Papierzelle(tabelle, r, k);
                for (int m = 0; m < 4; ++m) {
                    if (papier[m] == "Error" || schirm[m] == "Error") {
                        EXPECT_EQ(schirm[m], papier[m]) << m;
                        continue;
                    }
                    ASSERT_TRUE(vb::IsNumeric(schirm[m]) && vb::IsNumeric(papier[m])) << schirm[m] << " " << papier[m];
                    EXPECT_GE(vb::CDbl(schirm[m]), 0) << m;
                    EXPECT_EQ(schirm[m].find(','), std::string::npos);
                    // The paper's one decimal below 100 A, whole amperes else; the same figure.
                    const double I = vb::CDbl(papier[m]);
                    EXPECT_EQ(papier[m].find(',') != std::string::npos, I < 100) << papier[m];
                    if (I < 100) EXPECT_LE(std::fabs(vb::CDbl(schirm[m]) - I), 0.55) << schirm[m] << " " << papier[m];
                    else EXPECT_EQ(schirm[m], papier[m]) << m;
                }
            }
        }
    }
}

// The result tab shows for Webs and Kirn what it shows for a Cigre method without a
// current; so does page 1 of the printout.
TEST_F(StromUnterNull, TheResultTabAndPageOneTellNoCurrentAsTheCigreMethodsDo) {
    for (int n : {1, 2}) {
        for (int k : {0, 1, 3}) {
            const Bei40& w = Bei_40_Grad[k];
            SCOPED_TRACE(std::to_string(n) + " sub-conductors, wind " + w.wind);
            Form1& f = Eingegeben(n, w.wind);
            Rechnen();
            ASSERT_EQ(f.SSTab1.Tab(), 2);
            auto gezeigt = [&](double teilstrom) { return " " + Bildschirm(teilstrom, n); };
            EXPECT_EQ(f.Label23.Caption(), gezeigt(w.webs));
            EXPECT_EQ(f.Label24.Caption(), gezeigt(w.kirn));
            if (k < Cigre_ohne_Strom) {
                EXPECT_EQ(f.Label7.Caption(), " Error");
                EXPECT_EQ(f.Label22.Caption(), " Error");
            }
            const std::vector<draw::Page> seiten = Drucken(f);
            ASSERT_FALSE(seiten.empty());
            const std::string zeile = Ergebniszeile(seiten[0]);
            const std::string webs = w.webs < 0 ? "Webs: Error!" : Bildschirm(w.webs, n) + " A nach Webs";
            const std::string kirn = w.kirn < 0 ? "Kirn: Error!" : Bildschirm(w.kirn, n) + " A nach Kirn";
            EXPECT_NE(zeile.find(webs + "  /  " + kirn), std::string::npos) << zeile;
        }
    }
}

}  // namespace
