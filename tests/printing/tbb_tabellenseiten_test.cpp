// The table pages of the busbar printout: page count, page labels, rows, cells and the
// inputs put back after every row.
#include "tbb_fixture.h"

#include "results/m06_zustand.h"

namespace {

// A cool night: every row of the tables has a solution.
class Tabellenseiten : public TbbPrintTest {
protected:
    void SetUp() override {
        TbbPrintTest::SetUp();
        Umgebungstemperatur = Bodentemp = 15;
        Globalstrahlung = 0;
    }
};

TEST_F(Tabellenseiten, CurrentTableOfThirtyStepsIsOneTablePage) {
    Stromtabelle(20, 80, 2, {0.6, 1.0});
    M_Druckausgabe();
    const auto seiten = Seiten();
    ASSERT_EQ(seiten.size(), 2u);  // page 1 and one table page, each a job of its own
    EXPECT_EQ(drucker.Jobs().size(), 2u);
    EXPECT_EQ(Druck_Zeilen, 30);
    EXPECT_EQ(Druck_Tabellenseiten, 1);
    EXPECT_EQ(Druck_Seiten, 2);
    EXPECT_EQ(ObenAn(seiten[0], 9700, 550), "Blatt 1/2");

    const draw::Page& p = seiten[1];
    EXPECT_EQ(ObenAn(p, 9700, 550), "Blatt 2/2");
    EXPECT_EQ(ObenAn(p, 1200, 700), "Tabelle Stromstärkeberechnung nach Puffer");
    EXPECT_EQ(TextAn(p, 1100, 1320), "Leitertemperatur- / Windgeschwindigkeits- / Stromtabelle  Einzel-Leiter  Rohr 100x10");
    EXPECT_EQ(ObenAn(p, 2600, 1600), "Puffer");
    EXPECT_EQ(ZentriertAn(p, 1650, 1680), "Seil-");
    EXPECT_EQ(ZentriertAn(p, 1650, 1920), "temperatur (°C)");
    EXPECT_EQ(ZentriertAn(p, 6600, 1660), "Windgeschwindigkeit (m/s)");
    EXPECT_EQ(ZentriertAn(p, 3020, 1960), "0.6");
    EXPECT_EQ(ZentriertAn(p, 4420, 1960), "1.0");
    EXPECT_EQ(ZentriertBei(p, 5820, 1960), nullptr);  // no third wind speed
    EXPECT_TRUE(Strich(p, 900, 1100, 10800, 14500, true, 3));
    // Rows 20.0, 22.0, ... 80.0, 400 twips apart from y 2350; every row ruled.
    EXPECT_TRUE(dialoge.messages.empty());
    for (int i = 0; i <= 30; ++i) {
        const double y = 2350 + 400.0 * i;
        EXPECT_EQ(ZentriertAn(p, 1650, y), vb::Format(20 + 2.0 * i, "###0.0")) << i;
        EXPECT_TRUE(Strich(p, 900, 2500 + 400.0 * i, 10800, 2500 + 400.0 * i, false, 1)) << i;
        EXPECT_TRUE(Strich(p, 2400, 2100 + 400.0 * i, 2400, 2500 + 400.0 * i, false, 2)) << i;
    }
    EXPECT_EQ(ZentriertBei(p, 1650, 2350 + 400.0 * 31), nullptr);
    EXPECT_EQ(TextAn(p, 5500, 15800), "A. Muster");
}

// The cells are the busbar engine's currents for the row's conductor temperature and the
// column's wind speed: more wind and a hotter conductor carry more current.
TEST_F(Tabellenseiten, CellsAreEngineCurrentsOfTheRowAndColumn) {
    Stromtabelle(40, 60, 5, {0.6, 2.0});
    M_Druckausgabe();
    const draw::Page p = Seiten().at(1);
    double vorige_zeile = 0;
    for (int i = 0; i <= 4; ++i) {
        const double y = 2350 + 400.0 * i;
        const std::string a = ZentriertAn(p, 3120, y);
        const std::string b = ZentriertAn(p, 4520, y);
        ASSERT_TRUE(vb::IsNumeric(a)) << a << " " << (dialoge.messages.empty() ? "" : dialoge.messages[0].prompt);
        ASSERT_TRUE(vb::IsNumeric(b)) << b;
        EXPECT_LT(vb::CDbl(a), vb::CDbl(b)) << i;
        EXPECT_GT(vb::CDbl(a), vorige_zeile) << i;
        vorige_zeile = vb::CDbl(a);
        EXPECT_EQ(a.find('.'), std::string::npos) << "currents of 100 A or more print whole";
    }
    // The first cell once more, straight from the engine.
    Leitertemp = 40;
    Windgeschwindigkeit = 0.6;
    ST_00_CigreTB207_temp_strom_steady_state();
    EXPECT_EQ(ZentriertAn(p, 3120, 2350), vb::Format(ST_CigreTB207_Bilanz.I, "####0"));
    // The inputs are those from before the printout.
    TemperaturGegeben(80);
}

TEST_F(Tabellenseiten, InputsComeBackAfterEveryRow) {
    Umgebungstemperaturmerker = 1;
    Stromtabelle(20, 40, 10, {0.6, 1.0, 3.0});
    Leitertemp = 80;
    Strom_webs = 11;
    Strom_kirn = 12;
    M_Druckausgabe();
    const draw::Page p = Seiten().at(1);
    EXPECT_EQ(TextAn(p, 1100, 1320),
              "Umgebungstemperatur- / Windgeschwindigkeits- / Stromtabelle  Einzel-Leiter  Rohr 100x10");
    EXPECT_EQ(ZentriertAn(p, 1650, 1680), "Umgebungs-");
    EXPECT_EQ(Umgebungstemperatur, 15);
    EXPECT_EQ(Bodentemp, 15);
    EXPECT_EQ(Leitertemp, 80);
    EXPECT_EQ(Windgeschwindigkeit, 0.6);
    EXPECT_EQ(Strom_webs, 11);
    EXPECT_EQ(Strom_kirn, 12);
    EXPECT_EQ(Stromstaerke, "");

    Umgebungstemperaturmerker = 0;
    StromGegeben("0100");
    Temperaturtabelle(500, 700, 100, {0.6});
    M_Druckausgabe();
    EXPECT_EQ(Stromstaerke, "100");
    EXPECT_EQ(Stromstaerke_Sicherung, 100);
}

// A current table whose row 31 is the last: one page of 32 rows; one more row needs a
// second page holding it alone at the first row position.
TEST_F(Tabellenseiten, CurrentRowsAcrossPages) {
    StromGegeben("500");
    struct Fall {
        double schritt;
        int zeilen, tabellenseiten;
    };
    for (const Fall f : {Fall{100, 31, 1}, Fall{50, 62, 2}, Fall{3100.0 / 32, 32, 2}}) {
        drucker.Clear();
        Temperaturtabelle(0, 3100, f.schritt, {0.6});
        M_Druckausgabe();
        SCOPED_TRACE(f.schritt);
        EXPECT_EQ(Druck_Zeilen, f.zeilen);
        EXPECT_EQ(Druck_Tabellenseiten, f.tabellenseiten);
        const auto seiten = Seiten();
        ASSERT_EQ(seiten.size(), f.tabellenseiten + 1u);
        EXPECT_EQ(ObenAn(seiten[0], 9700, 550), "Blatt 1/" + std::to_string(f.tabellenseiten + 1));
        const draw::Page& erste = seiten[1];
        EXPECT_EQ(ZentriertAn(erste, 1650, 1800), "Stromstärke (A)");
        EXPECT_EQ(ZentriertAn(erste, 1650, 2350), "0");
        // Row 31 lies below the frame, at 14500 to 14900.
        EXPECT_EQ(ZentriertAn(erste, 1650, 2350 + 400.0 * 31), vb::Format(31 * f.schritt, "#####0"));
        EXPECT_TRUE(Strich(erste, 900, 14900, 10800, 14900, false, 1));
        if (f.tabellenseiten == 2) {
            const draw::Page& zweite = seiten[2];
            EXPECT_EQ(ObenAn(zweite, 9700, 550), "Blatt 3/3");
            EXPECT_EQ(ZentriertAn(zweite, 1650, 2350), vb::Format(32 * f.schritt, "#####0"));
            const int letzte = f.zeilen - 32;
            EXPECT_EQ(ZentriertAn(zweite, 1650, 2350 + 400.0 * letzte), vb::Format(f.zeilen * f.schritt, "#####0"));
            EXPECT_EQ(ZentriertBei(zweite, 1650, 2350 + 400.0 * (letzte + 1)), nullptr);
        }
        // Temperatures in the cells.
        EXPECT_NE(ZentriertAn(erste, 3120, 2750).find('.'), std::string::npos);
    }
}

TEST_F(Tabellenseiten, EnglishTablePage) {
    LangId_print = 2;
    Anzahl_Teilleiter = 2;
    Bezeichnung2 = " Al 99.5 ";
    StromGegeben("300");
    Temperaturtabelle(0, 1000, 100, {0.6});
    M_Druckausgabe();
    const draw::Page p = Seiten().at(1);
    EXPECT_EQ(ObenAn(Seiten().at(0), 9700, 550), "page 1/2");
    EXPECT_EQ(ObenAn(p, 9700, 550), "page 2/2");
    EXPECT_EQ(ObenAn(p, 1200, 700), "table of temperature calculation: Puffer");
    EXPECT_EQ(TextAn(p, 1100, 1320),
              "current / wind velocity / temperature table  2-conductor-bundle  Rohr 100x10  Al 99.5");
    EXPECT_EQ(ZentriertAn(p, 1650, 1800), "current load (A)");
    EXPECT_EQ(ZentriertAn(p, 6600, 1660), "wind velocity (m/s)");
    EXPECT_EQ(TextAn(p, 1100, 15800), "print date:");
    EXPECT_EQ(TextAn(p, 4100, 15800), "operator:");
}

// A failing engine gives "Error" in every cell; the error text is empty afterwards.
TEST_F(Tabellenseiten, EngineFailureCells) {
    Stromtabelle(40, 50, 5, {0.6, 1.0});
    Netzfrequenz = 16.7;
    M_Druckausgabe();
    const draw::Page p = Seiten().at(1);
    for (int i = 0; i <= 2; ++i) {
        EXPECT_EQ(ZentriertAn(p, 3120, 2350 + 400.0 * i), "Error");
        EXPECT_EQ(ZentriertAn(p, 4520, 2350 + 400.0 * i), "Error");
    }
    EXPECT_TRUE(ST_CigreTB207_Fehlertext.empty());
}

// A printer that fails while it prints the second row's second cell.
class Ausfallender_Drucker : public draw::RecordingSurface {
public:
    Ausfallender_Drucker() : RecordingSurface(draw::kA4WidthTwips, draw::kA4HeightTwips, true) {}
    bool tabellenseite = false;

protected:
    void DoText(double x, double y, std::string_view text, const draw::Font& font, int32_t color) override {
        if (tabellenseite && x > 4000 && x < 5200 && y > 2600 && y < 2900) throw vb::VbError(vb::errPrinter);
        if (text == "Leitertemperatur- / Windgeschwindigkeits- / Stromtabelle  Einzel-Leiter  Rohr 100x10" ||
            text.find("Umgebungstemperatur- /") == 0)
            tabellenseite = true;
        RecordingSurface::DoText(x, y, text, font, color);
    }
};

// A printer failure in the middle of a row ends the table pages through the second
// routine's error tail: the printer message is shown, the row's inputs and the printer's
// orientation come back, the program goes on.
TEST_F(Tabellenseiten, PrinterFailureInARowPutsEverythingBack) {
    Ausfallender_Drucker ausfallend;
    druck::Drucker_ersetzen(&ausfallend);
    ausfallend.Orientation = draw::vbPRORLandscape;
    Umgebungstemperaturmerker = 1;
    Stromtabelle(20, 40, 10, {0.6, 1.0});
    M_Druckausgabe();
    ASSERT_FALSE(dialoge.messages.empty());
    EXPECT_FALSE(dialoge.ended);
    EXPECT_EQ(ausfallend.Orientation, draw::vbPRORLandscape);
    EXPECT_EQ(Umgebungstemperatur, 15);
    EXPECT_EQ(Bodentemp, 15);
    EXPECT_EQ(Windgeschwindigkeit, 0.6);
    EXPECT_EQ(Leitertemp, 80);
    EXPECT_EQ(dialoge.GetMousePointer(), sys::vbArrow);
    // Page 1 and the table page begun before the failure, ended by the dispatcher.
    EXPECT_EQ(ausfallend.Jobs().size(), 2u);
}

// A table step that is no positive number is a run-time error of the page count: it is
// reported, page 1 stays without a count, and the orientation comes back.
TEST_F(Tabellenseiten, ZeroStepIsReportedNotDivided) {
    Stromtabelle(20, 40, 0, {0.6});
    drucker.Orientation = draw::vbPRORLandscape;
    M_Druckausgabe();
    ASSERT_EQ(dialoge.messages.size(), 1u);
    EXPECT_EQ(drucker.Orientation, draw::vbPRORLandscape);
    ASSERT_EQ(Seiten().size(), 1u);
    EXPECT_EQ(ObenAn(Seiten()[0], 9700, 550), "");
}

// With the German decimal comma the rows, the cells and the current text keep it.
TEST_F(Tabellenseiten, GermanDecimalComma) {
    vb::SetDecimalSeparatorForTest(',');
    StromGegeben("12,5");
    Temperaturtabelle(0, 1000, 250, {0.5, 1.25});
    M_Druckausgabe();
    const draw::Page p = Seiten().at(1);
    EXPECT_EQ(ZentriertAn(p, 3020, 1960), "0,5");
    EXPECT_EQ(ZentriertAn(p, 4420, 1960), "1,25");
    EXPECT_EQ(ZentriertAn(p, 1650, 2750), "250");
    EXPECT_NE(ZentriertAn(p, 3120, 2750).find(','), std::string::npos) << ZentriertAn(p, 3120, 2750);
    EXPECT_EQ(Stromstaerke, "12,5");

    TemperaturGegeben(80);
    Stromtabelle(40, 41, 0.5, {0.6});
    drucker.Clear();
    M_Druckausgabe();
    const draw::Page q = Seiten().at(1);
    EXPECT_EQ(ZentriertAn(q, 1650, 2350), "40,0");
    EXPECT_EQ(ZentriertAn(q, 1650, 2750), "40,5");
    EXPECT_EQ(ZentriertAn(q, 1650, 3150), "41,0");
}

}  // namespace
