// The result tab, row by row: the verdict line of each verdict, the "ja"/"nein" cells on
// both sides of and exactly at each limit, the number format of every value cell and
// the rows of the current flows in use. Expected texts as the result tab is described.
#include <cmath>
#include <limits>
#include <string>

#include "ks_fixture.h"

namespace {

// Expected ForeColor of the verdict line when the verdict is "kurzschlußfest". It is compared as a
// raw int against Label72.ForeColor(); rot is the value for a "nicht kurzschlußfest" verdict.
constexpr int32_t gruen = 0xC000;
constexpr int32_t rot = 0xFF;
// Expected BackColor of the result cells in rows whose flow is not in use; rows in use expect
// weiss.
constexpr int32_t grau = 0xC0C0C0;
constexpr int32_t weiss = draw::vbWindowBackground;

// Gives the next representable double above x, so a boundary test sits exactly one step past the
// limit; darunter gives the step below. Together they show that equality still counts as "ja".
double darueber(double x) { return std::nextafter(x, std::numeric_limits<double>::infinity()); }
double darunter(double x) { return std::nextafter(x, -std::numeric_limits<double>::infinity()); }

class KsErgebnisanzeige : public KsFenster {
protected:
    // Fetches the form before showing the results and returns it. Tests must set KS_Eingabe and
    // KS_Ergebnis before calling this.
    KS_Form1& Anzeigen() {
        KS_Form1& f = F();
        KS_Ergebnisse_anzeigen();
        return f;
    }
    // Returns the caption of result cell i. A cell the display never writes keeps its design text
    // "LR(i)", which the tests check for.
    static std::string Zelle(KS_Form1& f, int i) { return f.Label_results(i).Caption(); }
};

TEST_F(KsErgebnisanzeige, EveryVerdictHasItsLineAndColour) {
    struct Zeile {
        int16_t leiter, betriebsmittel;
        const char* text;
        int32_t farbe;
    } zeilen[] = {
        {1, 0, "Der Leiter ist thermisch kurzschlußfest !", gruen},
        {2, 0, "Der Leiter ist thermisch nicht kurzschlußfest !", rot},
        {0, 1, "Das Betriebsmittel ist thermisch kurzschlußfest !", gruen},
        {0, 2, "Das Betriebsmittel ist thermisch nicht kurzschlußfest !", rot},
    };
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.text);
        // Resets the whole result each pass so a verdict from the previous row cannot leak into
        // this one.
        KS_Ergebnis = KsResult{};
        KS_Ergebnis.Ergebnis_Leiter = z.leiter;
        KS_Ergebnis.Ergebnis_Betriebsmittel = z.betriebsmittel;
        KS_Form1& f = F();
        // Seeding both caption and colour with other values proves the display writes both, rather
        // than the test reading leftovers.
        f.Label72.SetCaption("vorher");
        f.Label72.SetForeColor(1);
        Anzeigen();
        EXPECT_EQ(f.Label72.Caption(), z.text);
        EXPECT_EQ(f.Label72.ForeColor(), z.farbe);
        EXPECT_TRUE(f.Frame3.Visible());
        EXPECT_EQ(f.Frame3.Left(), 2150);
    }
    // No verdict changes nothing.
    KS_Ergebnis = KsResult{};
    // With both verdicts at zero the verdict line keeps whatever caption it already had.
    KS_Form1& f = F();
    f.Label72.SetCaption("vorher");
    Anzeigen();
    EXPECT_EQ(f.Label72.Caption(), "vorher");
}

TEST_F(KsErgebnisanzeige, BareConductorCellIsJaUpToItsLimitInclusive) {
    const double S_thr_Tk = 143.5;
    struct Zeile {
        double S_th;
        const char* zelle;
    } zeilen[] = {{darunter(S_thr_Tk), "ja"}, {S_thr_Tk, "ja"}, {darueber(S_thr_Tk), "nein"}};
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.zelle);
        // Leiter_Bmittel = 1 selects the bare-conductor branch, whose verdict cell is element 25
        // and whose frame is Frame4.
        KS_Eingabe.Leiter_Bmittel = 1;
        KS_Ergebnis = KsResult{};
        KS_Ergebnis.S_th = z.S_th;
        // The rows put S_th one step below, exactly at, and one step above 143.5, and expect ja,
        // ja, nein.
        KS_Ergebnis.S_thr_Tk = S_thr_Tk;
        KS_Form1& f = Anzeigen();
        EXPECT_EQ(Zelle(f, 25), z.zelle);
        EXPECT_TRUE(f.Frame4.Visible());
        EXPECT_EQ(f.Frame4.Caption(), "Zwischenergebnisse nach EN 60865-1 ; Abschnitt 3.2.4.2");
        EXPECT_EQ(f.Frame4.Left(), 2150);
    }
}

TEST_F(KsErgebnisanzeige, EquipmentCellsAtAndAroundEachLimit) {
    struct Zeile {
        const char* name;
        double T_k, Tkr, I_th, Ithr;
        // Tells whether Frame7 or Frame8 is expected to be visible; the rows with T_k above T_kr
        // expect Frame8.
        bool frame7;
        const char* zellen[5];  // elements 0 to 4; nullptr: not written
    } zeilen[] = {
        {"T_k = T_kr, I_th = I_thr", 1, 1, 12, 12, true, {"ja", "ja", nullptr, nullptr, nullptr}},
        {"T_k = T_kr, I_th above I_thr", 1, 1, darueber(12), 12, true, {"ja", "nein", nullptr, nullptr, nullptr}},
        {"T_k below T_kr, I_th below I_thr", 0.5, 1, 11, 12, true, {"ja", "ja", nullptr, nullptr, nullptr}},
        // I_thr * sqrt(1 / 4) = 6 exactly.
        {"T_k above T_kr, reduced current equal", 4, 1, 6, 12, false, {nullptr, nullptr, "nein", "6,0", "ja"}},
        {"T_k above T_kr, reduced current short", 4, 1, darueber(6), 12, false,
         {nullptr, nullptr, "nein", "6,0", "nein"}},
        {"T_k just above T_kr", darueber(1), 1, 1, 12, false, {nullptr, nullptr, "nein", "12,0", "ja"}},
    };
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.name);
        // Restores the design captions so cells not written in this pass read "LR(i)" again.
        ui::ResetDefaults();
        KS_Eingabe.Leiter_Bmittel = 2;
        KS_Eingabe.Tkr = z.Tkr;
        KS_Eingabe.Ithr = z.Ithr;
        KS_Ergebnis = KsResult{};
        // Example: with T_k = 4 and T_kr = 1 the reduced current is 12 * sqrt(1/4) = 6, shown as
        // "6,0" in element 3. I_th = 6 then gives "ja" in element 4, and one step above 6 gives
        // "nein".
        KS_Ergebnis.T_k = z.T_k;
        KS_Ergebnis.I_th = z.I_th;
        KS_Form1& f = F();
        // Each frame starts in the opposite of its expected state, so the assertions show the
        // display switched both.
        f.Frame7.SetVisible(!z.frame7);
        f.Frame8.SetVisible(z.frame7);
        Anzeigen();
        EXPECT_EQ(f.Frame7.Visible(), z.frame7);
        EXPECT_EQ(f.Frame8.Visible(), !z.frame7);
        ui::Frame& gezeigt = z.frame7 ? f.Frame7 : f.Frame8;
        EXPECT_EQ(gezeigt.Caption(), "Zwischenergebnisse nach EN 60865-1 ; Abschnitt 3.2.4.1");
        EXPECT_EQ(gezeigt.Left(), 2150);
        for (int i = 0; i < 5; ++i) {
            const std::string design = "LR(" + std::to_string(i) + ")";
            // A nullptr entry means the cell must keep its design text, which proves the other
            // branch left it alone.
            EXPECT_EQ(Zelle(f, i), z.zellen[i] ? z.zellen[i] : design) << "element " << i;
        }
    }
}

TEST_F(KsErgebnisanzeige, EveryValueCellHasItsFormat) {
    // 0.12345 tells three decimals (0,123) from two (0,12); 2 shows its one decimal.
    struct Zeile {
        int element;
        // Pointer to the KsResult member this row sets, so one loop can cover every value cell.
        double KsResult::*wert;
        const char* bei_012345;
        const char* bei_2;
    } zeilen[] = {
        {5, &KsResult::Faktor_m1, "0,123", "2,0"}, {6, &KsResult::Faktor_n1, "0,123", "2,0"},
        {7, &KsResult::I_th1, "0,12", "2,0"},      {8, &KsResult::Faktor_m2, "0,123", "2,0"},
        {9, &KsResult::Faktor_n2, "0,123", "2,0"}, {10, &KsResult::I_th2, "0,12", "2,0"},
        {11, &KsResult::Faktor_m3, "0,123", "2,0"}, {12, &KsResult::Faktor_n3, "0,123", "2,0"},
        {13, &KsResult::I_th3, "0,12", "2,0"},     {14, &KsResult::I_th, "0,12", "2,0"},
        {16, &KsResult::T_k, "0,12", "2,0"},       {29, &KsResult::k, "0,12", "2,0"},
        {28, &KsResult::S_thr, "0,12", "2,0"},     {27, &KsResult::S_th, "0,12", "2,0"},
        {26, &KsResult::S_thr_Tk, "0,12", "2,0"},
    };
    // A Strombegrenzschalter of 1 with three flows makes all three flow rows apply, so elements 5
    // to 13 are all written.
    KS_Eingabe.Strombegrenzschalter = 1;
    KS_Eingabe.Anzahl_KS_fluesse = 3;
    KS_Eingabe.Leiter_Bmittel = 1;
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE("element " + std::to_string(z.element));
        // Each cell is checked at 0.12345 and at 2.0, while every other result value stays zero.
        for (auto [wert, text] : {std::pair{0.12345, z.bei_012345}, std::pair{2.0, z.bei_2}}) {
            KS_Ergebnis = KsResult{};
            KS_Ergebnis.*z.wert = wert;
            EXPECT_EQ(Zelle(Anzeigen(), z.element), text);
        }
    }
    // The examples of the description.
    KS_Ergebnis = KsResult{};
    // These inputs should appear as "17,99" for I_th and "0,09" for Faktor_m1.
    KS_Ergebnis.I_th = 17.99489;
    KS_Ergebnis.Faktor_m1 = 0.0896284;
    KS_Form1& f = Anzeigen();
    EXPECT_EQ(Zelle(f, 14), "17,99");
    EXPECT_EQ(Zelle(f, 5), "0,09");
}

TEST_F(KsErgebnisanzeige, OnlyTheFlowsInUseFillTheirRows) {
    KS_Eingabe.Strombegrenzschalter = 1;
    KS_Eingabe.Leiter_Bmittel = 1;
    for (int16_t fluesse = 1; fluesse <= 3; ++fluesse) {
        SCOPED_TRACE(std::to_string(fluesse) + " flows");
        KS_Eingabe.Anzahl_KS_fluesse = fluesse;
        KS_Ergebnis = KsResult{};
        KS_Ergebnis.Faktor_m1 = KS_Ergebnis.Faktor_m2 = KS_Ergebnis.Faktor_m3 = 1;
        KS_Form1& f = Anzeigen();
        for (int i = 5; i <= 13; ++i) {
            // Elements 5 to 13 come in threes per flow: (i-5)/3 is 0 for 5–7, 1 for 8–10 and 2 for
            // 11–13. For example, with 2 flows element 11 gives 2, which is not below 2, so that
            // cell must be grey and empty.
            const bool in_gebrauch = (i - 5) / 3 < fluesse;
            EXPECT_EQ(f.Label_results(i).BackColor(), in_gebrauch ? weiss : grau) << i;
            if (!in_gebrauch) EXPECT_EQ(Zelle(f, i), "") << i;
        }
        // The cells for total current and T_k stay white whatever the number of flows.
        for (int i : {14, 16}) EXPECT_EQ(f.Label_results(i).BackColor(), weiss) << i;
        EXPECT_TRUE(f.Frame2.Visible());
        EXPECT_EQ(f.Frame2.Caption(), "Zwischenergebnisse nach EN 60865-1 ; Abschnitt 3.2.2");
        EXPECT_EQ(f.Frame2.Top(), 3950);
        EXPECT_EQ(f.Frame2.Left(), 2150);
    }
    // With current-limiting devices no current row is shown.
    ui::ResetDefaults();
    // With Strombegrenzschalter = 2, Frame2 must stay hidden and element 14 must keep its design
    // text.
    KS_Eingabe.Strombegrenzschalter = 2;
    KS_Form1& f = F();
    // Frame2 is hidden first so the check shows the display did not turn it on.
    f.Frame2.SetVisible(false);
    Anzeigen();
    EXPECT_FALSE(f.Frame2.Visible());
    EXPECT_EQ(Zelle(f, 14), "LR(14)");
}

}  // namespace
