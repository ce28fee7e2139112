// The table pages of the overhead-conductor printout: method list, row head, one value
// per chosen method in every cell, cell fonts, footer and failed cells.
#include "fl_fixture.h"

#include "printing/frm_print_preview.h"
#include "ueberschneidung.h"

namespace {

using FlTabellen = FlPrintTest;

TEST_F(FlTabellen, CurrentTableOfTb601AndWebs) {
    Methoden(1, 0, 1, 0);
    TemperaturGegeben(80);
    Stromtabelle(40, 60, 10, {0.6, 2.0});
    M_Druckausgabe();
    const auto seiten = Seiten();
    ASSERT_EQ(seiten.size(), 2u);
    EXPECT_EQ(ObenAn(seiten[0], 9700, 550), "Blatt 1/2");
    const draw::Page& p = seiten[1];
    EXPECT_EQ(ObenAn(p, 9700, 550), "Blatt 2/2");
    EXPECT_EQ(ObenAn(p, 1200, 700), "Tabelle Stromstärkeberechnung nach Cigre TB 601 / Webs");
    EXPECT_EQ(ObenAn(p, 2600, 1600), "Cigre TB 601 / Webs");
    EXPECT_EQ(ZentriertAn(p, 1650, 1680), "Leiter-");
    // Row value T, wind V: TB 601 10 T + 100 V, Webs 10 T + 100 V + 2 (amperes).
    for (int i = 0; i <= 2; ++i) {
        const double T = 40 + 10.0 * i;
        const double y = 2350 + 400.0 * i;
        EXPECT_EQ(ZentriertAn(p, 1650, y), vb::Format(T, "###0.0"));
        for (int c = 0; c <= 1; ++c) {
            const double V = c == 0 ? 0.6 : 2.0;
            const std::string erwartet = vb::Format(10 * T + 100 * V, "####0") + "/" + vb::Format(10 * T + 100 * V + 2, "####0");
            const draw::Op* op = ZentriertBei(p, 3120 + 1400 * c, y);
            ASSERT_NE(op, nullptr) << i << c;
            EXPECT_EQ(op->text, erwartet) << i << c;
            EXPECT_EQ(op->font.size, 9);
            EXPECT_FALSE(op->font.bold);
        }
    }
    // The footer stands 800 twips higher than on page 1.
    EXPECT_TRUE(Strich(p, 900, 14800, 10800, 15200, true, 3));
    for (int x : {2300, 4000, 5400}) EXPECT_TRUE(Strich(p, x, 14800, x, 15200, false, 1)) << x;
    EXPECT_EQ(TextAn(p, 1100, 15000), "Druck-Datum:");
    EXPECT_EQ(TextAn(p, 5500, 15000), "A. Muster");
    // The inputs are those from before the printout.
    EXPECT_EQ(Leitertemp, 80);
    EXPECT_EQ(Windgeschwindigkeit, 0.6);
}

// Cell fonts by the number of methods (the busbar flag not counted), both kinds of rows,
// a single conductor and bundles.
TEST_F(FlTabellen, CellFontFollowsTheNumberOfMethods) {
    struct Fall {
        int16_t teilleiter;
        int tb601, tb207, webs, kirn;
        bool stromzeilen;
        double schrift;
        const char* zelle;  // the first cell
        const char* liste;  // the method list
    };
    // First cell: row 400 A (of the bundle) or 40 °C, wind 0.6 m/s.
    const Fall faelle[] = {
        {1, 1, 1, 1, 1, false, 7, "460/461/462/463", "Cigre TB 601 / Cigre TB 207 / Webs / Kirn"},
        {1, 1, 1, 1, 1, true, 6, "40.6/41.6/42.6/43.6", "Cigre TB 601 / Cigre TB 207 / Webs / Kirn"},
        {1, 1, 1, 1, 0, false, 8, "460/461/462", "Cigre TB 601 / Cigre TB 207 / Webs"},
        {1, 0, 1, 1, 1, true, 8, "41.6/42.6/43.6", "Cigre TB 207 / Webs / Kirn"},
        {1, 1, 1, 0, 0, true, 9, "40.6/41.6", "Cigre TB 601 / Cigre TB 207"},
        {1, 0, 0, 0, 1, false, 9, "463", "Kirn"},
        {1, 0, 0, 0, 1, true, 9, "43.6", "Kirn"},
        // Two sub-conductors: the engines see 200 A of the 400 A row; the currents are
        // twice those of one sub-conductor.
        {2, 1, 1, 1, 1, true, 6, "20.6/21.6/22.6/23.6", "Cigre TB 601 / Cigre TB 207 / Webs / Kirn"},
        {2, 1, 1, 1, 1, false, 7, "920/922/924/926", "Cigre TB 601 / Cigre TB 207 / Webs / Kirn"},
        {2, 0, 0, 1, 0, true, 9, "22.6", "Webs"},
    };
    for (int16_t sprache : {1, 2}) {
        for (const Fall& f : faelle) {
            LangId_print = sprache;
            Anzahl_Teilleiter = f.teilleiter;
            Methoden(f.tb601, f.tb207, f.webs, f.kirn);
            if (f.stromzeilen) {
                StromGegeben("500");
                Temperaturtabelle(400, 600, 100, {0.6});
            } else {
                TemperaturGegeben(80);
                Stromtabelle(40, 60, 10, {0.6});
            }
            Neuer_Druck();
            M_Druckausgabe();
            const draw::Page p = Seite(1);
            const draw::Op* op = ZentriertBei(p, 3120, 2350);
            ASSERT_NE(op, nullptr) << f.zelle;
            EXPECT_EQ(op->text, f.zelle);
            EXPECT_EQ(op->font.size, f.schrift) << f.zelle;
            EXPECT_EQ(ObenAn(p, 2600, 1600), f.liste);
            if (f.stromzeilen)
                EXPECT_EQ(ZentriertAn(p, 1650, 1800), sprache == 1 ? "Stromstärke (A)" : "current load (A)");
            else
                EXPECT_EQ(ZentriertAn(p, 1650, 1680), sprache == 1 ? "Leiter-" : "conductor");
        }
    }
}

// The texts of a cell: those centred inside its column and row, top to bottom.
std::vector<const draw::Op*> Zelltexte(const draw::Page& p, int zeile, int spalte) {
    std::vector<const draw::Op*> t;
    for (const draw::Op& op : p.ops) {
        if (op.type != draw::Op::Type::Text) continue;
        const double x = op.x1 + draw::Measurer().Width(op.font, op.text) / 2;
        const double y = op.y1 + draw::Measurer().LineHeight(op.font) / 2;
        if (x > 2400 + 1400 * spalte && x < 3800 + 1400 * spalte && y > 2100 + 400 * zeile && y < 2500 + 400 * zeile)
            t.push_back(&op);
    }
    return t;
}

// Cells too wide for their column get smaller in half points down to 6 pt, then take two
// lines broken after a "/" and centred in the row; no value is cut. Widths by the
// built-in measurer (0.5 em a character, a line 1.15 em high): a column keeps 1280 twips
// for its text, a row 360 for two lines. No text of the page crosses another or a rule.
TEST_F(FlTabellen, WideCellsGetSmallerThenTakeTwoLines) {
    struct Fall {
        int16_t teilleiter;
        bool stromzeilen;
        int zeile, spalte;
        std::vector<std::string> zeilen;
        double schrift;
    };
    // Temperature rows start at 7 pt: the bundle current n (10 T + 100 v + 0 .. 3) of each
    // method; current rows at 6 pt: the temperature I / n / 10 + v + 0 .. 3.
    const Fall faelle[] = {
        {1, false, 0, 0, {"630/631/632/633"}, 7},  // 15 characters: 1050 twips
        {2, false, 0, 0, {"1260/1262/1264/1266"}, 6.5},  // 19: 1330 at 7 pt, 1235 at 6.5
        {8, false, 0, 0, {"5040/5048/5056/5064"}, 6.5},
        {8, false, 2, 4, {"9200/9208/9216/9224"}, 6.5},
        {8, false, 2, 5, {"10400/10408/", "10416/10424"}, 7},  // 23: 1380 even at 6 pt
        {8, false, 4, 5, {"12000/12008/", "12016/12024"}, 7},
        {8, true, 0, 0, {"50.3/51.3/52.3/53.3"}, 6},  // 19: 1140
        {8, true, 5, 5, {"105.0/106.0/", "107.0/108.0"}, 6},
        {1, true, 5, 5, {"105.0/106.0/", "107.0/108.0"}, 6},
    };
    Methoden(1, 1, 1, 1);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeilen[0]);
        Lange_Tabelle(f.teilleiter, f.stromzeilen);
        Neuer_Druck();
        M_Druckausgabe();
        const draw::Page p = Seite(1);
        const auto texte = Zelltexte(p, f.zeile, f.spalte);
        ASSERT_EQ(texte.size(), f.zeilen.size());
        for (size_t i = 0; i < texte.size(); ++i) {
            const draw::Op& op = *texte[i];
            EXPECT_EQ(op.text, f.zeilen[i]);
            EXPECT_EQ(op.font.size, f.schrift);
            EXPECT_FALSE(op.font.bold);
            EXPECT_DOUBLE_EQ(op.x1 + draw::Measurer().Width(op.font, op.text) / 2, 3120 + 1400 * f.spalte);
            // One line on the row's text line, two lines around the row's middle.
            const double h = draw::Measurer().LineHeight(op.font);
            const double oben = texte.size() == 1 ? 2350 - h / 2 : 2300 - h + h * static_cast<double>(i);
            EXPECT_DOUBLE_EQ(op.y1, oben + 400 * f.zeile);
        }
    }
    for (int16_t n : {1, 2, 8}) {
        for (bool stromzeilen : {false, true}) {
            SCOPED_TRACE(std::to_string(n) + (stromzeilen ? " current rows" : " temperature rows"));
            Lange_Tabelle(n, stromzeilen);
            Neuer_Druck();
            M_Druckausgabe();
            for (const std::string& f : druck_test::Ueberschneidungen(Seite(1))) ADD_FAILURE() << f;
        }
    }
}

// A bundle current from 100 A on prints in whole amperes ("####0"), below it with one
// decimal ("##0.0"); the boundary is the bundle's current, not the sub-conductor's.
// TB 601 alone at 0 °C gives 100 v amperes per sub-conductor.
TEST_F(FlTabellen, BundleCurrentTakesWholeAmperesFromOneHundred) {
    Methoden(1, 0, 0, 0);
    TemperaturGegeben(80);
    const struct {
        int16_t teilleiter;
        std::vector<double> winde;
    } faelle[] = {
        {1, {0.9994, 0.9996, 1.0, 1.004, 1.006}},
        {2, {0.4997, 0.4998, 0.5, 0.502, 0.503}},
    };
    // 99.94 A, 99.96 A (which rounds up to the next unit of its pattern), 100 A, 100.4 A, 100.6 A.
    const char* erwartet[] = {"99.9", "100.0", "100", "100", "101"};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.teilleiter);
        Anzahl_Teilleiter = f.teilleiter;
        Stromtabelle(0, 10, 10, f.winde);
        Neuer_Druck();
        M_Druckausgabe();
        const draw::Page p = Seite(1);
        for (int c = 0; c < 5; ++c) EXPECT_EQ(ZentriertAn(p, 3120 + 1400 * c, 2350), erwartet[c]) << c;
    }
}

// A failing method gives "Error" in its cell only; Webs and Kirn never show 9999.0 or
// the current of an earlier cell.
// For a bundle the no-value mark is never multiplied into a current.
TEST_F(FlTabellen, FailedMethodsPrintErrorInTheirCell) {
    Methoden(1, 0, 1, 1);
    fl_test::fehler_601 = true;
    fl_test::fehler_webs = true;
    for (int16_t n : {1, 2}) {
        SCOPED_TRACE(n);
        Anzahl_Teilleiter = n;
        TemperaturGegeben(80);
        Stromtabelle(40, 50, 10, {0.6, 2.0});
        Strom_webs = 321;
        Neuer_Druck();
        M_Druckausgabe();
        const draw::Page p = Seite(1);
        EXPECT_EQ(ZentriertAn(p, 3120, 2350), "Error/Error/" + vb::Format(463.0 * n, "####0"));
        EXPECT_EQ(ZentriertAn(p, 4520, 2750), "Error/Error/" + vb::Format(703.0 * n, "####0"));
        EXPECT_TRUE(ST_CigreTB601_Fehlertext.empty());

        // Rows of 400 and 500 A for the bundle: 400 / n and 500 / n A per sub-conductor.
        StromGegeben("500");
        Temperaturtabelle(400, 500, 100, {0.6});
        Neuer_Druck();
        M_Druckausgabe();
        const draw::Page q = Seite(1);
        EXPECT_EQ(ZentriertAn(q, 3120, 2350), "Error/Error/" + vb::Format(400.0 / n / 10 + 3.6, "###0.0"));
        EXPECT_EQ(ZentriertAn(q, 3120, 2750), "Error/Error/" + vb::Format(500.0 / n / 10 + 3.6, "###0.0"));
        EXPECT_EQ(Stromstaerke, "500");
    }
}

// A negative Kirn current (the sun alone keeps the conductor hotter than the row's
// temperature) is no rating: it prints as "Error", on page 1 and in the cells.
TEST_F(FlTabellen, NegativeKirnCurrentIsNoResult) {
    Methoden(0, 0, 1, 1);
    fl_test::kirn_negativ_unter = 45;
    TemperaturGegeben(40);
    Stromtabelle(40, 50, 10, {0.6});
    M_Druckausgabe();
    EXPECT_EQ(ZentriertAn(Seite(0), 5850, 15100), "    462 A nach Webs  /  Kirn: Error!");
    EXPECT_EQ(ZentriertAn(Seite(1), 3120, 2350), "462/Error");
    EXPECT_EQ(ZentriertAn(Seite(1), 3120, 2750), "562/563");
}

// The table's sweep starts with the Webs questions unanswered, after page 1's run.
TEST_F(FlTabellen, TableSweepStartsWithTheWebsQuestionsUnanswered) {
    Methoden(0, 0, 1, 0);
    StromGegeben("500");
    Temperaturtabelle(400, 500, 100, {0.6, 1.0});
    Grashof_Antwort = 6;
    M_Druckausgabe();
    // Page 1, then four cells.
    ASSERT_EQ(fl_test::grashof_beim_start.size(), 5u);
    EXPECT_EQ(fl_test::grashof_beim_start[0], 0);
    EXPECT_EQ(fl_test::grashof_beim_start[1], 0);
    EXPECT_EQ(fl_test::grashof_beim_start[2], 6);
}

// A run-time error in a row ends the pages through the error tail: the varied inputs,
// the printer's orientation and the pointer all come back.
TEST_F(FlTabellen, RunTimeErrorInARowPutsEverythingBack) {
    Methoden(0, 0, 0, 1);
    TemperaturGegeben(80);
    Umgebungstemperatur = Bodentemp = 15;
    Umgebungstemperaturmerker = 1;
    Stromtabelle(20, 40, 10, {0.6, 1.0});
    fl_test::kirn_wirft_ab = 30;
    drucker.Orientation = draw::vbPRORLandscape;
    M_Druckausgabe();
    ASSERT_EQ(dialoge.messages.size(), 1u);
    EXPECT_FALSE(dialoge.ended);
    EXPECT_EQ(drucker.Orientation, draw::vbPRORLandscape);
    EXPECT_EQ(Umgebungstemperatur, 15);
    EXPECT_EQ(Bodentemp, 15);
    EXPECT_EQ(Windgeschwindigkeit, 0.6);
    EXPECT_EQ(Leitertemp, 80);
    EXPECT_EQ(dialoge.GetMousePointer(), sys::vbArrow);
    // The rows before the failing one were printed (ambient 20: 10 x 80 + 60 + 3).
    EXPECT_EQ(ZentriertAn(Seite(1), 3120, 2350), "863");
}

TEST_F(FlTabellen, PreviewShowsOneTablePageOrTheLimitMessage) {
    ui::ScriptedModal modal;
    Methoden(0, 0, 0, 1);
    TemperaturGegeben(80);
    Stromtabelle(20, 100, 5, {0.6});
    Druckvorschau = 1;
    bool gezeigt = false;
    modal.On<frm_print_preview>("frm_print_preview", [&](frm_print_preview& f) {
        gezeigt = true;
        EXPECT_TRUE(f.Befehl1.Visible());
        // A page missing from the picture fails here instead of crashing the run.
        const draw::Job* job = f.Picture4.Surface().OpenJob();
        ASSERT_TRUE(job && !job->pages.empty());
        const draw::Page& seite2 = job->pages.front();
        EXPECT_EQ(ObenAn(seite2, 9700, 550), "Blatt 2/2");
        EXPECT_EQ(ZentriertAn(seite2, 3120, 2350), "263");  // Kirn: 10 x 20 + 100 x 0.6 + 3
        f.mback_Click();
    });
    Ausdruck_stationaer();
    EXPECT_TRUE(gezeigt);
    EXPECT_EQ(Druck_Zeilen, 16);
    EXPECT_EQ(Druck_Seiten, 2);
    EXPECT_TRUE(dialoge.messages.empty());
    EXPECT_TRUE(drucker.Jobs().empty());

    Stromtabelle(0, 1000, 10, {0.6});
    modal.On<frm_print_preview>("frm_print_preview", [&](frm_print_preview& f) {
        EXPECT_FALSE(f.Befehl1.Visible());
        f.mback_Click();
    });
    Ausdruck_stationaer();
    EXPECT_EQ(Druck_Seiten, 5);
    ASSERT_EQ(dialoge.messages.size(), 1u);
    EXPECT_NE(dialoge.messages[0].prompt.find("maximal 2 Seiten"), std::string::npos);
}

}  // namespace
