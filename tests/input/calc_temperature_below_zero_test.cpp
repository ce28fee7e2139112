// A conductor temperature below 0 °C is a temperature like any other: on a cold day a
// small current leaves the conductor below freezing, and Webs and Kirn show what their
// searches found on the result tab, in the temperature table on screen and on their
// printed pages, never "Error" (which only a current below zero or a search without a
// result means).
//
// The case of calc_screen_paper.h on a cold day: 15 January 12:30, air and ground −20 °C,
// 100 W/m². The temperatures are those of tests/input/oracles/current_below_zero_oracle.py.
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "calc_screen_paper.h"

namespace {

const char* const Winde[] = {"0,6", "1", "2"};

// Webs and Kirn temperatures, °C, for a current of one sub-conductor, at each wind of Winde
// (the oracle's).
struct Kalt {
    int teilstrom;
    double webs[3], kirn[3];
};
const Kalt Kalter_Tag[] = {
    {100, {-19.066, -19.297, -19.523}, {-19.104, -19.351, -19.596}},
    {150, {-18.071, -18.546, -19.016}, {-18.101, -18.625, -19.141}},
    {200, {-16.661, -17.484, -18.302}, {-16.703, -17.601, -18.504}},
    {250, {-14.819, -16.103, -17.379}, {-14.903, -16.284, -17.677}},
    {300, {-12.528, -14.396, -16.233}, {-12.696, -14.660, -16.666}},
    {350, { -9.767, -12.335, -14.870}, {-10.069, -12.721, -15.457}},
    {400, { -6.494,  -9.918, -13.267}, { -7.006, -10.472, -14.056}},
    {450, { -2.667,  -7.115, -11.429}, { -3.498,  -7.887, -12.453}},
    {500, {  1.613,  -3.893,  -9.331}, {  0.471,  -4.950, -10.640}},
    {550, {  6.430,  -0.217,  -6.964}, {  4.936,  -1.660,  -8.609}},
    {600, { 11.818,   3.929,  -4.312}, {  9.888,   1.999,  -6.360}},
};

class TemperaturUnterNull : public BildschirmUndPapier {
protected:
    // The case on the cold day: 15 January 12:30, air and ground -20 °C, 100 W/m².
    Form1& Eingegeben(Gegeben gegeben, const char* wert, int n, const char* wind) {
        Form1& f = BildschirmUndPapier::Eingegeben(gegeben, wert, n, wind);
        const std::pair<ui::TextBox*, const char*> kalt[] = {
            {&f.Text30, "15"}, {&f.Text29, "1"}, {&f.Text19, "-20"}, {&f.Text36, "-20"}, {&f.Text14, "100"}};
        for (const auto& [feld, text] : kalt) feld->SetText(text);
        return f;
    }
};

// The temperature table of all four methods over 100 .. 600 A of one sub-conductor at
// three winds, single conductor and bundle: every Webs and Kirn part is the oracle's
// temperature to its one decimal, below zero as above, and the printed cell is the cell
// on screen.
TEST_F(TemperaturUnterNull, TheTableOnScreenAndItsPrintoutShowTheTemperatures) {
    for (int n : {1, 2}) {
        SCOPED_TRACE(std::to_string(n) + " sub-conductors");
        Form1& f = Eingegeben(Gegeben::Teilleiterstrom, "100", n, "1");
        Rechnen();
        f.SSTab1.SetTab(2);
        Tabelle_machen(f, std::to_string(100 * n).c_str(), std::to_string(600 * n).c_str(),
                       std::vector<const char*>(std::begin(Winde), std::end(Winde)));
        const std::vector<draw::Page> seiten = Drucken(f);
        ASSERT_EQ(seiten.size(), 2u);
        const draw::Page& tabelle = seiten[1];

        int unter_null = 0;
        for (int r = 0; r < 5 * n + 1; ++r) {
            const Kalt& z = Kalter_Tag[r * 2 / n];
            ASSERT_EQ(f.Grid1.TextMatrix(r, 0), std::to_string(n * z.teilstrom));
            for (int k = 0; k < 3; ++k) {
                SCOPED_TRACE(std::to_string(z.teilstrom) + " A of one sub-conductor, wind " + Winde[k]);
                const std::vector<std::string> schirm = Teile(f.Grid1.TextMatrix(r, k + 1));
                ASSERT_EQ(schirm.size(), 4u) << f.Grid1.TextMatrix(r, k + 1);
                EXPECT_EQ(schirm, Teile(Papierzelle(tabelle, r, k)));
                const double oracle[2] = {z.webs[k], z.kirn[k]};
                for (int m : {2, 3}) {
                    ASSERT_TRUE(vb::IsNumeric(schirm[m])) << schirm[m];
                    EXPECT_EQ(schirm[m], vb::Format(vb::CDbl(schirm[m]), "###0.0"));
                    // one decimal of the search's temperature, itself within 0.01 K of the root
                    EXPECT_NEAR(vb::CDbl(schirm[m]), oracle[m - 2], 0.06) << m;
                    if (oracle[m - 2] < 0) ++unter_null;
                }
            }
        }
        EXPECT_GT(unter_null, 20);
    }
}

// The result tab shows the Webs and Kirn temperatures below zero to one decimal, and page 1
// of the printout names them, for the current of one sub-conductor given and for the
// bundle's.
TEST_F(TemperaturUnterNull, TheResultTabAndPageOneShowTheTemperatures) {
    struct Fall {
        Gegeben gegeben;
        const char* strom;
        int n;
        const char* wind;
        const char *webs, *kirn;  // the oracle's temperatures to one decimal
    };
    const Fall faelle[] = {
        {Gegeben::Teilleiterstrom, "250", 1, "1", "-16,1", "-16,3"},
        {Gegeben::Teilleiterstrom, "250", 2, "1", "-16,1", "-16,3"},
        {Gegeben::Buendelstrom, "500", 2, "1", "-16,1", "-16,3"},
        {Gegeben::Teilleiterstrom, "400", 1, "0,6", "-6,5", "-7,0"},
        {Gegeben::Teilleiterstrom, "550", 1, "1", "-0,2", "-1,7"},
    };
    for (const Fall& c : faelle) {
        const bool buendel = c.gegeben == Gegeben::Buendelstrom;
        SCOPED_TRACE(std::string(c.strom) + (buendel ? " A of the bundle, " : " A of one sub-conductor, ") +
                     std::to_string(c.n) + " sub-conductors, wind " + c.wind);
        Form1& f = Eingegeben(c.gegeben, c.strom, c.n, c.wind);
        Rechnen();
        ASSERT_EQ(f.SSTab1.Tab(), 2);
        EXPECT_EQ(f.Label23.Caption(), std::string(" ") + c.webs);
        EXPECT_EQ(f.Label24.Caption(), std::string(" ") + c.kirn);

        const std::vector<draw::Page> seiten = Drucken(f);
        ASSERT_FALSE(seiten.empty());
        const std::string zeile = Ergebniszeile(seiten[0]);
        EXPECT_NE(zeile.find(std::string(c.webs) + " °C nach Webs"), std::string::npos) << zeile;
        EXPECT_NE(zeile.find(std::string(c.kirn) + " °C nach Kirn"), std::string::npos) << zeile;
        EXPECT_EQ(zeile.find("Error"), std::string::npos) << zeile;
    }
}

}  // namespace
