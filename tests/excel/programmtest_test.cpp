// The program-test tools of the batch window: the bounds of the random rows, the random
// rows themselves, the deviation evaluation, and a cancelled choice.
#include <algorithm>
#include <cmath>

#include "excel/excel_programmtest.h"
#include "excel_batch_fixture.h"

using namespace excel_test;

namespace {

double Z(xlsx::Worksheet& b, int32_t r, int32_t c) {
    const xlsx::Value v = b.Cells(r, c).Value();
    return v.IsNumber() ? v.number() : vb::CDbl(v.text());
}

}  // namespace

TEST(ProgrammtestBounds, EveryMonthAndHourOfBothTables) {
    const int16_t luft[14]{0, 20, 20, 20, 28, 35, 40, 40, 40, 35, 28, 20, 20, 0};
    for (int16_t m = 0; m <= 13; ++m) EXPECT_EQ(Umgebungstemperatur_Obergrenze(m), luft[m]) << m;
    const int16_t strahlung[13][13]{
        {},
        {50, 100, 200, 300, 500, 600, 500, 400, 300, 200, 100, 50, 50},
        {50, 100, 300, 450, 600, 700, 600, 450, 300, 200, 100, 50, 50},
        {50, 100, 300, 450, 600, 700, 600, 450, 300, 200, 100, 50, 50},
        {50, 100, 300, 500, 700, 800, 700, 500, 300, 200, 100, 50, 50},
        {400, 700, 800, 900, 1000, 1100, 1000, 1000, 900, 800, 700, 600, 400},
        {400, 700, 800, 900, 1000, 1100, 1000, 1000, 900, 800, 700, 600, 400},
        {400, 700, 800, 900, 1000, 1100, 1000, 1000, 900, 800, 700, 600, 400},
        {400, 600, 700, 800, 900, 1000, 900, 900, 800, 700, 600, 400, 300},
        {400, 600, 700, 800, 900, 1000, 900, 900, 800, 700, 600, 400, 300},
        {100, 300, 500, 600, 700, 800, 700, 700, 600, 600, 500, 300, 100},
        {50, 100, 200, 300, 500, 600, 500, 400, 300, 200, 100, 50, 50},
        {50, 100, 200, 300, 500, 600, 500, 400, 300, 200, 100, 50, 50},
    };
    for (int16_t m = 0; m <= 13; ++m)
        for (int16_t h = 0; h <= 24; ++h)
            EXPECT_EQ(Globalstrahlung_Obergrenze(m, h),
                      m >= 1 && m <= 12 && h >= 7 && h <= 19 ? strahlung[m][h - 7] : 0)
                << m << " " << h;
}

TEST_F(SteadyBatch, RandomRowsArePlausibleAndTouchNothingElse) {
    const std::string pfad = dir.file("zufall.xlsx");
    Erzeugen(pfad, {F("B2", "DS80b_G_Conductor_fix"), V("B5", 1), V("B6", "x"), V("AB5", 3)});
    Excel_Zufall_Startwert = 4711;
    ui.fileReplies.push_back(pfad);
    Excel_Zufallszeilen_erzeugen();
    Excel_Zufall_Startwert.reset();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(Fortschritt_Prozent, 100);
    EXPECT_EQ(Reset_Eingaben_aktiv, vbTrue);
    EXPECT_TRUE(Excel_Arbeitsmappe.IsNothing());

    xlsx::Application app = xlsx::Application::CreateObject();
    xlsx::Workbook mappe = app.Workbooks().Open(pfad);
    xlsx::Worksheet b = mappe.Worksheets("variable_input_result");
    int verschiedene_winde = 0;
    for (int32_t r = 5; r <= 10005; ++r) {
        const int16_t monat = static_cast<int16_t>(Z(b, r, 19)), stunde = static_cast<int16_t>(Z(b, r, 20));
        ASSERT_GE(stunde, 7);
        ASSERT_LE(stunde, 19);
        ASSERT_GE(Z(b, r, 18), 1);
        ASSERT_LE(Z(b, r, 18), 29);
        const double luft = Z(b, r, 12);
        ASSERT_LE(luft, Umgebungstemperatur_Obergrenze(monat));
        ASSERT_LE(std::fabs(Z(b, r, 13) - luft), 2);
        ASSERT_LE(Z(b, r, 15), Globalstrahlung_Obergrenze(monat, stunde));
        const double e = Z(b, r, 26), a = Z(b, r, 27);
        ASSERT_GE(a, std::max(0.4, e - 0.05) - 1e-9);
        ASSERT_LE(a, std::min(0.9, e + 0.05) + 1e-9);
        ASSERT_EQ(Z(b, r, 29), 0);
        if (r > 5 && Z(b, r, 10) != Z(b, r - 1, 10)) ++verschiedene_winde;
    }
    // Seeded once per run: neighbouring rows are not copies of each other.
    EXPECT_GT(verschiedene_winde, 9000);
    EXPECT_EQ(b.Cells(6, 2).Value().text(), "x");
    EXPECT_EQ(b.Cells(5, 28).Value().number(), 3);
    EXPECT_EQ(mappe.Worksheets("fixed_input").Cells(2, 2).Value().text(), "DS80b_G_Conductor_fix");
    app.Quit();
}

TEST_F(SteadyBatch, DeviationsOfFiveAndMoreAreWrittenWithTheWindSituation) {
    struct Fall {
        double erstes, zweites, drittes, richtung_leiter, richtung_wind, wind;
        const char *d1, *d2, *d3, *winkel, *quer, *schwach;  // nullptr: not written
    } faelle[] = {
        {100, 104.9, 110, 0, 270, 2, nullptr, "-10,0", "-5,1", "90", "2,0", nullptr},
        {10, 5, 5, 10, 200, 0.3, "5,0", "5,0", nullptr, "10", "0,05", "0,3"},
        {10, 5.01, 5.02, 350, 10, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        {0, 5, 6, 100, 300, 0.4, "-5,0", "-6,0", nullptr, "20", "0,14", nullptr},
    };
    const std::string pfad = dir.file("abweichung.xlsx");
    std::vector<Zelle> z;
    int r = 5;
    for (const Fall& f : faelle) {
        const std::string n = std::to_string(r++);
        for (const Zelle& c : {V("BM" + n, f.erstes), V("BN" + n, f.zweites), V("BO" + n, f.drittes),
                               V("E" + n, f.richtung_leiter), V("K" + n, f.richtung_wind), V("J" + n, f.wind)})
            z.push_back(c);
    }
    Erzeugen(pfad, z);
    ui.fileReplies.push_back(pfad);
    Excel_Abweichungen_auswerten();
    EXPECT_TRUE(ui.messages.empty());
    const auto blatt = Lesen(pfad, "variable_input_result");
    r = 5;
    for (const Fall& f : faelle) {
        const std::string n = std::to_string(r++);
        SCOPED_TRACE("row " + n);
        const char* erwartet[6] = {f.d1, f.d2, f.d3, f.winkel, f.quer, f.schwach};
        const char* spalten[6] = {"BP", "BQ", "BR", "BU", "BV", "BW"};
        for (int i = 0; i < 6; ++i) {
            if (!erwartet[i]) {
                EXPECT_EQ(blatt.count(spalten[i] + n), 0u) << spalten[i];
            } else {
                ASSERT_EQ(blatt.count(spalten[i] + n), 1u) << spalten[i];
                EXPECT_DOUBLE_EQ(std::stod(blatt.at(spalten[i] + n).second), vb::CDbl(erwartet[i])) << spalten[i];
            }
        }
    }
}

TEST_F(SteadyBatch, ACancelledChoiceLeavesTheWorkbookChosenBeforeAlone) {
    const std::string pfad = dir.file("frueher.xlsx");
    Erzeugen(pfad, {F("B2", "x")});
    const auto vorher = Eintraege(pfad);
    Excel_Arbeitsmappe_Pfad = pfad;
    for (auto werkzeug : {&Excel_Zufallszeilen_erzeugen, &Excel_Abweichungen_auswerten}) {
        ui.fileReplies.push_back(std::nullopt);
        werkzeug();
        EXPECT_EQ(Eintraege(pfad), vorher);
        EXPECT_EQ(Reset_Eingaben_aktiv, vbTrue);
        EXPECT_EQ(ui.GetMousePointer(), sys::vbArrow);
    }
}

TEST_F(SteadyBatch, ATextAmongTheComparedResultsStopsTheEvaluationWithTheRowsDoneSaved) {
    const std::string pfad = dir.file("fehler.xlsx");
    Erzeugen(pfad, {V("BM5", 20), V("BN5", 10), V("BO5", 10), V("E5", 0), V("K5", 90), V("J5", 1), V("BM6", "Error")});
    ui.fileReplies.push_back(pfad);
    Excel_Abweichungen_auswerten();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].prompt.find("13"), std::string::npos);
    EXPECT_TRUE(Excel_Arbeitsmappe.IsNothing());
    EXPECT_EQ(Reset_Eingaben_aktiv, vbTrue);
    EXPECT_EQ(Lesen(pfad, "variable_input_result").at("BP5").second, "10.0");
}

// A workbook without the rows sheet: each tool reports the error as its own.
TEST_F(SteadyBatch, AMissingRowSheetIsReportedByTheToolThatNeedsIt) {
    const std::string pfad = dir.file("ohne_zeilen.xlsx");
    Erzeugen(pfad, {F("B2", "x"), {"variable_input_result", "A1", false, "<drop>"}});
    const std::pair<void (*)(), const char*> werkzeuge[] = {{&Excel_Zufallszeilen_erzeugen, "Command4_Click"},
                                                             {&Excel_Abweichungen_auswerten, "Command5_Click"}};
    for (const auto& [werkzeug, prozedur] : werkzeuge) {
        SCOPED_TRACE(prozedur);
        ui.messages.clear();
        Fehler_Prozedur.clear();
        ui.fileReplies.push_back(pfad);
        werkzeug();
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].prompt.rfind("Error 9 in frm_excel_io." + std::string(prozedur) + "\r\n", 0), 0u)
            << ui.messages[0].prompt;
    }
}
