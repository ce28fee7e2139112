// The two result tables over stand-in engines: row lists, grid size, wind columns and
// the sorted wind list, cell texts of every method, "Error" cells, bundles,
// the ambient-temperature rows, flags and captions, and the inputs put back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "results/m06_windliste.h"
#include "tables_fixture.h"

namespace {

// One row range, the column 0 texts it writes and the grid's row count, spare rows included.
struct Zeilenfall {
    double min, max, schritt;
    std::vector<std::string> zeilen;  // column 0 of the written rows
    int gitterzeilen;
};

}  // namespace

TEST_F(TablesTest, CurrentTableRowsRunByRepeatedStepsAndTheGridKeepsSpareRows) {
    // Grid rows are (max − min) / step + 2, rounded half to even, while rows are written from min
    // in steps up to max: 20..75 by 10 gives 7.5 → 8 grid rows and six written rows.
    const Zeilenfall faelle[] = {
        {20, 80, 10, {"20", "30", "40", "50", "60", "70", "80"}, 8},  // 6 + 2
        {20, 75, 10, {"20", "30", "40", "50", "60", "70"}, 8},        // 7.5 -> 8
        {20, 65, 10, {"20", "30", "40", "50", "60"}, 6},              // 6.5 -> 6 (halves to even)
        {-50, -45, 2, {"-50", "-48", "-46"}, 4},                      // 4.5 -> 4
    };
    rechnung_cigre601_merker = 1;
    Winde({"0,6"});
    for (const Zeilenfall& c : faelle) {
        SCOPED_TRACE(c.min);
        Temperaturbereich(c.min, c.max, c.schritt);
        S10_tab_Tabelle_erstellen();
        ASSERT_EQ(F().Grid1.Rows(), c.gitterzeilen);
        std::vector<std::string> erwartet = c.zeilen;
        // Pads the expected column with empty texts up to the grid size.
        erwartet.resize(static_cast<std::size_t>(c.gitterzeilen), "");
        EXPECT_EQ(Spalte(0), erwartet);
        // the spare rows carry no result either
        EXPECT_EQ(Zelle(static_cast<int>(c.zeilen.size()), 1), "");
        // Zaehler_Zeile counts the written rows, not the grid rows.
        EXPECT_EQ(Zaehler_Zeile, static_cast<int16_t>(c.zeilen.size()));
    }
}

TEST_F(TablesTest, TemperatureTableRowsIncludeEqualEnds) {
    const Zeilenfall faelle[] = {
        {0, 100, 10, {"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}, 12},
        {0, 105, 10, {"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}, 12},  // 12.5 -> 12
        {100, 100, 10, {"100"}, 2},
        {500, 800, 100, {"500", "600", "700", "800"}, 5},
    };
    Temperaturmodus();
    rechnung_kirn_merker = 1;
    Winde({"1"});
    for (const Zeilenfall& c : faelle) {
        SCOPED_TRACE(c.min);
        Strombereich(c.min, c.max, c.schritt);
        S10_tab_Tabelle_erstellen();
        ASSERT_EQ(F().Grid1.Rows(), c.gitterzeilen);
        std::vector<std::string> erwartet = c.zeilen;
        erwartet.resize(static_cast<std::size_t>(c.gitterzeilen), "");
        EXPECT_EQ(Spalte(0), erwartet);
        EXPECT_TRUE(ui.messages.empty());
    }
}

// Empty fields are dropped and the rest sorted with duplicates kept; 0,6 is read in single
// precision, so the expected value is that float widened to double.
TEST_F(TablesTest, WindListIsSortedAscendingWithDuplicatesWhileColumnsKeepFieldOrder) {
    struct Fall {
        std::vector<std::string> felder;
        std::vector<double> liste;
    };
    const Fall faelle[] = {
        {{"6", "2", "4"}, {2, 4, 6}},
        {{"5", "", "0,6", "2", "", "5"}, {static_cast<double>(0.6f), 2, 5, 5}},
        {{"", "", "", "", "", "7,5"}, {7.5}},
        {{"3"}, {3}},
        {{"80", "0", "80", "0", "12", "1"}, {0, 0, 1, 12, 80, 80}},
    };
    for (const Fall& c : faelle) {
        Winde(c.felder);
        Windgeschwindigkeiten_sortieren();
        // The count, the last index, the minimum and the maximum all follow the sorted list.
        ASSERT_EQ(Windgeschwindigkeiten_Anzahl, static_cast<int16_t>(c.liste.size()));
        for (std::size_t i = 0; i < c.liste.size(); ++i)
            EXPECT_EQ(Windgeschwindigkeiten(static_cast<int32_t>(i)), c.liste[i]) << i;
        EXPECT_EQ(Windgeschwindigkeiten_letzter_Index, static_cast<int16_t>(c.liste.size() - 1));
        EXPECT_EQ(Windgeschwindigkeit_min, c.liste.front());
        EXPECT_EQ(Windgeschwindigkeit_max, c.liste.back());
    }

    // TB 601 stand-in: I = 100 + T + 10 v; the columns follow the fields 6, 2, 4
    rechnung_cigre601_merker = 1;
    Winde({"6", "2", "4"});
    Temperaturbereich(20, 30, 10);
    S10_tab_Tabelle_erstellen();
    // Row 20: wind 6 gives 100 + 20 + 60 = 180 in column 1 and wind 2 gives 140 in column 2, so
    // the columns keep field order while the list starts at 2.
    EXPECT_EQ(Zelle(0, 1), "180");
    EXPECT_EQ(Zelle(0, 2), "140");
    EXPECT_EQ(Zelle(0, 3), "160");
    EXPECT_EQ(Zelle(1, 1), "190");
    EXPECT_EQ(Windgeschwindigkeiten(0), 2);
    EXPECT_EQ(Windgeschwindigkeit_max, 6);
}

TEST_F(TablesTest, EmptyWindFieldsLeaveTheirColumnsEmptyAndRunNoEngine) {
    rechnung_cigre601_merker = 1;
    rechnung_webs_merker = 1;
    Winde({"", "", "1", "", "3", ""});
    // Rows 40, 50 and 60; the filled fields are 3 and 5, and every other column stays empty.
    Temperaturbereich(40, 60, 10);
    S10_tab_Tabelle_erstellen();
    for (int r = 0; r < 3; ++r) {
        for (int k : {1, 2, 4, 6}) EXPECT_EQ(Zelle(r, k), "") << r << "," << k;
        EXPECT_NE(Zelle(r, 3), "");
        EXPECT_NE(Zelle(r, 5), "");
    }
    // 3 rows x 2 filled winds x 2 methods
    EXPECT_EQ(stellvertreter::laeufe.size(), 12u);
    // Only the two filled fields enter the wind list.
    EXPECT_EQ(Windgeschwindigkeiten_Anzahl, 2);
}

TEST_F(TablesTest, CurrentCellsJoinTheMethodsInFixedOrderAsBundleCurrents) {
    // row 20 °C, wind 2 m/s: TB 601 100+20+20, TB 207 200+20+2, Webs 300.4+20, Kirn 400.5+20
    struct Fall {
        int teilleiter;
        int m601, m207, tbb, webs, kirn;
        std::string zelle;
        bool webs_kirn_ohne_ergebnis = false;
    };
    const Fall faelle[] = {
        {1, 1, 1, 0, 1, 1, "140/222/320/421"},  // 420.5 rounds away from zero
        {4, 1, 1, 0, 1, 1, "560/888/1282/1682"},
        {1, 0, 0, 0, 0, 1, "421"},
        {1, 0, 0, 1, 0, 0, "222"},  // the tubular busbar through the TB 207 driver
        {1, 0, 1, 0, 1, 0, "222/320"},
        {1, 1, 0, 0, 0, 1, "140/421"},
        {2, 1, 0, 0, 0, 0, "280"},
        // Webs and Kirn without a result: "Error" as a failed Cigre method, never the
        // no-value mark or a multiple of it.
        {1, 1, 0, 0, 1, 1, "140/Error/Error", true},
        {2, 1, 0, 0, 1, 1, "280/Error/Error", true},
        {3, 0, 0, 0, 0, 1, "Error", true},
    };
    // The range 20..25 by 10 writes the single row 20, so cell (0, 1) is the only result in each
    // case.
    Winde({"2"});
    Temperaturbereich(20, 25, 10);
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.zelle);
        // Set in every case so a failing case does not carry into the next.
        stellvertreter::webs_kirn_strom_faellt = c.webs_kirn_ohne_ergebnis;
        // Each figure is multiplied before rounding: with four sub-conductors 320.4 × 4 = 1281.6
        // gives 1282.
        Anzahl_Teilleiter = static_cast<int16_t>(c.teilleiter);
        rechnung_cigre601_merker = static_cast<int16_t>(c.m601);
        rechnung_cigre207_merker = static_cast<int16_t>(c.m207);
        rechnung_TBB_merker = static_cast<int16_t>(c.tbb);
        rechnung_webs_merker = static_cast<int16_t>(c.webs);
        rechnung_kirn_merker = static_cast<int16_t>(c.kirn);
        stellvertreter::laeufe.clear();
        S10_tab_Tabelle_erstellen();
        EXPECT_EQ(Zelle(0, 1), c.zelle);
    }
    // every engine run of a cell in the order TB 601, TB 207, Webs, Kirn
    stellvertreter::webs_kirn_strom_faellt = false;
    Anzahl_Teilleiter = 1;
    // All methods but the busbar are on, with one row and one wind, so the recorded runs are those
    // of one cell.
    rechnung_cigre601_merker = rechnung_cigre207_merker = rechnung_webs_merker = rechnung_kirn_merker = 1;
    rechnung_TBB_merker = 0;
    stellvertreter::laeufe.clear();
    S10_tab_Tabelle_erstellen();
    std::string folge;
    for (const auto& l : stellvertreter::laeufe) folge += l.verfahren;
    EXPECT_EQ(folge, "62wk");
}

TEST_F(TablesTest, TemperatureCellsUseTheSubConductorCurrentAndOneDecimal) {
    // row 1000 A of a 4-bundle: the engines see 250 A; wind 2 m/s
    // TB 601 20+25+2, TB 207 30+12.5, Webs 40+2.5, Kirn 50+2.5
    Temperaturmodus();
    Anzahl_Teilleiter = 4;
    rechnung_cigre601_merker = rechnung_cigre207_merker = rechnung_webs_merker = rechnung_kirn_merker = 1;
    Winde({"2"});
    // The range 1000..1000 gives one row; 1000 A over four sub-conductors reaches each run as 250.
    Strombereich(1000, 1000, 100);
    S10_tab_Tabelle_erstellen();
    EXPECT_EQ(Zelle(0, 0), "1000");
    EXPECT_EQ(Zelle(0, 1), "47,0/42,5/42,5/52,5");
    for (const auto& l : stellvertreter::laeufe) EXPECT_EQ(l.strom, "250");
}

TEST_F(TablesTest, FailingCigreCellReadsErrorAndTheNextCellStartsClean) {
    rechnung_cigre601_merker = 1;
    rechnung_cigre207_merker = 1;
    Winde({"2", "4"});
    Temperaturbereich(20, 40, 10);
    // Only the cell at row 30 and wind 2 fails.
    stellvertreter::tb601_faellt = [](const stellvertreter::Lauf& l) { return l.leitertemp == 30 && l.wind == 2; };
    // a failure left over from an earlier run must not mark the first cell
    ST_CigreTB601_Fehlertext = "left over";
    S10_tab_Tabelle_erstellen();
    EXPECT_EQ(Zelle(0, 1), "140/222");
    // Row 30 at wind 2: TB 601 reads Error while TB 207 still gives 200 + 30 + 2; the same row at
    // wind 4 is complete, 170/234.
    EXPECT_EQ(Zelle(1, 1), "Error/232");
    EXPECT_EQ(Zelle(1, 2), "170/234");
    EXPECT_EQ(Zelle(2, 1), "160/242");
    // No run starts with error text set, neither the first after the left-over text nor the one
    // after the failing cell.
    for (const auto& l : stellvertreter::laeufe) EXPECT_FALSE(l.fehlertext_vorher);
    EXPECT_TRUE(ST_CigreTB601_Fehlertext.empty());

    // the same in the temperature table, TB 207 failing at 200 A
    Temperaturmodus();
    // Rows 100, 200 and 300 A; only the TB 207 run at 200 A fails.
    Strombereich(100, 300, 100);
    stellvertreter::tb601_faellt = nullptr;
    stellvertreter::tb207_faellt = [](const stellvertreter::Lauf& l) { return l.strom == "200"; };
    S10_tab_Tabelle_erstellen();
    EXPECT_EQ(Zelle(0, 1), "32,0/35,0");
    EXPECT_EQ(Zelle(1, 1), "42,0/Error");
    EXPECT_EQ(Zelle(2, 1), "52,0/45,0");
    EXPECT_TRUE(ST_CigreTB207_Fehlertext.empty());
}

// A search without a temperature is no result: "Error" as a Cigre method's, never the
// no-value mark as a figure.
TEST_F(TablesTest, WebsWithoutTemperatureShowsError) {
    Temperaturmodus();
    rechnung_webs_merker = 1;
    rechnung_kirn_merker = 1;
    stellvertreter::webs_grenze = 300;
    Winde({"1"});
    Strombereich(200, 300, 100);
    S10_tab_Tabelle_erstellen();
    EXPECT_EQ(Zelle(0, 1), "42,0/52,0");
    EXPECT_EQ(Zelle(1, 1), "Error/53,0");
}

TEST_F(TablesTest, AmbientRowsVaryAmbientAndGroundAndKeepTheConductorTemperature) {
    // I = 100 + 80 + 0 + (row - 35)
    Umgebungstemperaturmerker = 1;
    rechnung_cigre601_merker = 1;
    Winde({"0"});
    // Rows 20, 30 and 40 are ambient temperatures: row 20 gives 100 + 80 + 0 − 15 = 165, and the
    // grid keeps one spare row.
    Temperaturbereich(20, 40, 10);
    S10_tab_Tabelle_erstellen();
    EXPECT_EQ(Spalte(0), (std::vector<std::string>{"20", "30", "40", ""}));
    EXPECT_EQ(Spalte(1), (std::vector<std::string>{"165", "175", "185", ""}));
    for (const auto& l : stellvertreter::laeufe) {
        EXPECT_EQ(l.leitertemp, 80);
        // Ground follows ambient in every run, and the conductor stays at 80.
        EXPECT_EQ(l.boden, l.umgebung);
    }
    // Ambient and ground are back at 35 and 30 after the table.
    EXPECT_EQ(Umgebungstemperatur, 35);
    EXPECT_EQ(Bodentemp, 30);
}

TEST_F(TablesTest, EveryVariedInputIsPutBackAndTheCurrentTextRewrittenAsItsNumber) {
    struct Fall {
        bool temperaturtabelle;
        std::string strom_vorher, strom_nachher;
    };
    // A current text comes back as its number: 250,00 becomes 250, 1,5 stays, and an empty text
    // stays empty.
    const Fall faelle[] = {{false, "250,00", "250"}, {true, "250,00", "250"}, {true, "1,5", "1,5"},
                           {false, "", ""}};
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.strom_vorher);
        if (c.temperaturtabelle) Temperaturmodus();
        else Strommodus();
        rechnung_cigre601_merker = rechnung_webs_merker = rechnung_kirn_merker = 1;
        // The current table runs with ambient rows and the temperature table without them, so both
        // kinds of varied input are checked.
        Umgebungstemperaturmerker = c.temperaturtabelle ? 0 : 1;
        Winde({"1", "3"});
        Temperaturbereich(20, 60, 20);
        Strombereich(100, 300, 100);
        Stromstaerke = c.strom_vorher;
        S10_tab_Tabelle_erstellen();
        EXPECT_EQ(Eingabe_ok, vbTrue);
        // Every input varied per cell and every engine result held in a global return to the
        // fixture's values.
        EXPECT_EQ(Leitertemp, 80);
        EXPECT_EQ(Leitertemp_webs, 81);
        EXPECT_EQ(Leitertemp_kirn, 82);
        EXPECT_EQ(Windgeschwindigkeit, 0.6);
        EXPECT_EQ(Umgebungstemperatur, 35);
        EXPECT_EQ(Bodentemp, 30);
        EXPECT_EQ(Strom_webs, 700);
        EXPECT_EQ(Strom_kirn, 710);
        EXPECT_EQ(Stromstaerke, c.strom_nachher);
        // The mouse pointer and the series flag are reset after each table.
        EXPECT_EQ(ui.GetMousePointer(), sys::vbArrow);
        EXPECT_EQ(Serienrechnung_Merker, vbFalse);
    }
}

TEST_F(TablesTest, RunTimeErrorInTheRowsGoesThroughTheProtocolAndStillRestores) {
    Temperaturmodus();
    rechnung_cigre601_merker = 1;
    Winde({"1"});
    Strombereich(100, 300, 100);
    // Runtime error 11 is raised in the first TB 601 run.
    stellvertreter::tb601_laufzeitfehler = 11;
    S10_tab_Tabelle_erstellen();
    // The protocol records the module name and the procedure name the table routine reports.
    EXPECT_EQ(Fehler_Modul, "TAB_GRAPH_Modul");
    EXPECT_EQ(Fehler_Prozedur, "S10_tab_temp_1_eingabepruefung");
    ASSERT_FALSE(ui.messages.empty());
    // The inputs are put back even though the rows stopped.
    EXPECT_EQ(Leitertemp, 80);
    EXPECT_EQ(Stromstaerke, "500");
    EXPECT_EQ(Windgeschwindigkeit, 0.6);
    EXPECT_EQ(Serienrechnung_Merker, vbFalse);
    EXPECT_EQ(ui.GetMousePointer(), sys::vbArrow);
    // only the first run happened: the remaining rows stay empty
    EXPECT_EQ(stellvertreter::laeufe.size(), 1u);
    EXPECT_EQ(Zelle(1, 0), "");
}

TEST_F(TablesTest, FlagsAndPrintCaptionNameTheLastTableInBothLanguages) {
    struct Fall {
        int16_t lang;
        bool temperatur;
        const char* befehl6;
    };
    // The caption follows LangId and names the table just made.
    const Fall faelle[] = {{1, false, "Ausdruck : &Tabelle Stromstärkeberechnung"},
                           {2, false, "Print: table current calculation"},
                           {1, true, "Ausdruck : &Tabelle Temperaturberechnung"},
                           {2, true, "Print: table temperature calculation"}};
    rechnung_kirn_merker = 1;
    Winde({"1"});
    Temperaturbereich(20, 30, 10);
    Strombereich(100, 200, 100);
    for (const Fall& c : faelle) {
        LangId = c.lang;
        if (c.temperatur) Temperaturmodus();
        else Strommodus();
        S10_tab_Tabelle_erstellen();
        EXPECT_EQ(F().Befehl6.Caption(), c.befehl6);
        // The two table flags exclude each other, and the heat balance stays hidden.
        EXPECT_EQ(Tabelle_Strom_Merker, c.temperatur ? vbFalse : vbTrue);
        EXPECT_EQ(Tabelle_Temp_Merker, c.temperatur ? vbTrue : vbFalse);
        EXPECT_EQ(Waermebilanz_anzeigen, vbFalse);
    }
}

TEST_F(TablesTest, WebsQuestionsMayComeAgainInEveryTable) {
    rechnung_kirn_merker = 1;
    Winde({"1"});
    Temperaturbereich(20, 30, 10);
    // The table resets both answers to 0.
    Wind90_Antwort = 2;
    Grashof_Antwort = 6;
    S10_tab_Tabelle_erstellen();
    EXPECT_EQ(Wind90_Antwort, 0);
    EXPECT_EQ(Grashof_Antwort, 0);
}

TEST_F(TablesTest, GridLayoutOfATableAndItsClearing) {
    rechnung_cigre601_merker = 1;
    Winde({"1", "2", "3", "4", "5", "6"});
    Temperaturbereich(20, 80, 10);
    S10_tab_Tabelle_erstellen();
    ui::MSFlexGrid& g = F().Grid1;
    // Nine-point font, with left-bottom alignment for the fixed column and for the six wind
    // columns.
    EXPECT_EQ(g.Font().size, 9);
    EXPECT_EQ(g.FixedAlignment(0), ui::flexAlignLeftBottom);
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(g.ColAlignment(c), ui::flexAlignLeftBottom);
    g.SetRow(3);
    g.SetCol(0);
    // Column 0 of row 3 is drawn in the window text colour.
    EXPECT_EQ(g.CellForeColor(), draw::vbWindowText);

    // a second, smaller table leaves nothing of the first
    Winde({"1"});
    Temperaturbereich(20, 30, 10);
    S10_tab_Tabelle_erstellen();
    // 20..30 by 10 gives (30 − 20) / 10 + 2 = 3 grid rows, and the columns of the five dropped
    // winds must be empty.
    EXPECT_EQ(g.Rows(), 3);
    for (int r = 0; r < g.Rows(); ++r)
        for (int c = 2; c <= 6; ++c) EXPECT_EQ(Zelle(r, c), "");

    // Clearing leaves one empty row and sets the row counter back to 0.
    S10_tab_Tabelle_loeschen();
    EXPECT_EQ(g.Rows(), 1);
    EXPECT_EQ(Zaehler_Zeile, 0);
    for (int c = 0; c <= 6; ++c) EXPECT_EQ(Zelle(0, c), "");
}

TEST_F(TablesTest, TableButtonWithoutAModeDoesNothing) {
    // With neither the temperature mode flag nor the current mode flag set, the table button runs
    // nothing, shows no message and sets no table flag.
    Leitertemp_Merker = vbFalse;
    Stromstaerke_Merker = vbFalse;
    rechnung_cigre601_merker = 1;
    Winde({"1"});
    Temperaturbereich(20, 30, 10);
    S10_tab_Tabelle_erstellen();
    EXPECT_TRUE(stellvertreter::laeufe.empty());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(Tabelle_Strom_Merker, vbFalse);
}
