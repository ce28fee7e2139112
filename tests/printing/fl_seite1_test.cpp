// Page 1 of the overhead-conductor printout: input data by method family, conductor
// grid, results of every method in the three calculation modes, and failures.
#include "fl_fixture.h"

namespace {

using FlSeite1 = FlPrintTest;

// The rows of the input-data block that depend on the methods, in both languages.
TEST_F(FlSeite1, InputRowsFollowTheChosenMethodFamily) {
    struct Fall {
        int tb601, tb207, webs, kirn;
        bool kirn_zeilen, webs_zeile, cigre_zeile;
    };
    const Fall faelle[] = {
        {1, 0, 0, 0, false, false, true},
        {0, 1, 0, 0, false, false, true},
        {0, 0, 1, 0, false, true, false},
        {0, 0, 0, 1, true, false, false},
    };
    for (int16_t sprache : {1, 2}) {
        for (const Fall& f : faelle) {
            LangId_print = sprache;
            Methoden(f.tb601, f.tb207, f.webs, f.kirn);
            Neuer_Druck();
            const draw::Page p = Seite1();
            const bool de = sprache == 1;
            SCOPED_TRACE(std::to_string(sprache) + " " + std::to_string(f.tb601) + std::to_string(f.tb207) +
                         std::to_string(f.webs) + std::to_string(f.kirn));
            // Rows of every method (relative y + origin -500).
            EXPECT_EQ(TextAn(p, 1100, 2050), de ? "Angaben zu: Geographie / Umgebung / Spannfeld / Leitung"
                                                : "geographical data / ambient data / overhead line data");
            EXPECT_EQ(TextAn(p, 4400, 2350), "300");
            EXPECT_EQ(TextAn(p, 4400, 2650), "90");  // -90 + 180
            EXPECT_EQ(TextAn(p, 4400, 2950), "51.25");
            EXPECT_EQ(TextAn(p, 4400, 3250), "7.5");
            EXPECT_EQ(TextAn(p, 4400, 3550), "15.0");
            EXPECT_EQ(TextAn(p, 4400, 3850), "05.07  13:30");
            EXPECT_EQ(TextAn(p, 4400, 5050), "0.5");
            EXPECT_EQ(TextAn(p, 9300, 2350), "0.6");
            EXPECT_EQ(TextAn(p, 9300, 2950), "35.0");
            EXPECT_EQ(TextAn(p, 9950, 2950), "°C");
            EXPECT_EQ(TextAn(p, 9300, 3850), "900");
            EXPECT_EQ(TextAn(p, 9300, 4450), "1");
            // Kirn: span, height difference, ground temperature, albedo, clearness.
            const std::string kein = "<none>";
            EXPECT_EQ(TextAn(p, 4400, 4150), f.kirn_zeilen ? "350" : kein);
            EXPECT_EQ(TextAn(p, 4400, 4450), f.kirn_zeilen ? "12" : kein);
            EXPECT_EQ(TextAn(p, 1100, 4150), f.kirn_zeilen ? (de ? "Spannfeldlänge:" : "span length:") : kein);
            EXPECT_EQ(TextAn(p, 9300, 3250), f.kirn_zeilen ? "30.0" : kein);
            EXPECT_EQ(TextAn(p, 9300, 3550), f.kirn_zeilen ? "0.10" : kein);
            EXPECT_EQ(TextAn(p, 9300, 4150), f.kirn_zeilen ? "0.80" : kein);
            EXPECT_EQ(TextAn(p, 6200, 3550), f.kirn_zeilen ? (de ? "Bodenbeschaffenheit / Albedo:"
                                                                 : "ground reflectivity / albedo / albedo:")
                                                           : kein);
            // Webs: the frequency; Cigre: the absorptivity.
            EXPECT_EQ(TextAn(p, 4400, 4750), f.webs_zeile ? "50" : kein);
            EXPECT_EQ(TextAn(p, 5050, 4750), f.webs_zeile ? "Hz" : kein);
            EXPECT_EQ(TextAn(p, 4400, 5350), f.cigre_zeile ? "0.5" : kein);
            EXPECT_EQ(TextAn(p, 1100, 5350), f.cigre_zeile ? (de ? "Absorptionsverhältnis:" : "absorptivity:") : kein);
            // Every band of the block is ruled whatever is printed in it.
            for (int y = 3000; y <= 5700; y += 300) EXPECT_TRUE(Strich(p, 900, y - 500, 10800, y - 500, false, 1)) << y;
            EXPECT_TRUE(Strich(p, 900, 1900, 10800, 5500, true, 3));
        }
    }
}

// Every text of a row of the input-data block stands on the row's line: the same middle,
// and at the row's size the same top (so the same baseline) as the label that opens the
// row; in both languages, with every row printed and each kind of load value.
TEST_F(FlSeite1, EveryValueOfAnInputRowSitsOnItsLabelsLine) {
    Methoden(1, 1, 1, 1);
    for (int16_t sprache : {1, 2}) {
        for (int last = 0; last < 3; ++last) {
            SCOPED_TRACE(std::to_string(sprache) + " load " + std::to_string(last));
            LangId_print = sprache;
            Anzahl_Teilleiter = last == 1 ? 4 : 1;
            if (last == 2) TemperaturGegeben(80);
            else StromGegeben("500");
            const draw::Page p = Seite1();
            int texte = 0;
            // the rows between the block's rules at 2200 and 5500 (page y)
            for (int mitte = 2350; mitte <= 5350; mitte += 300) {
                const draw::Op* label = TextBei(p, 1100, mitte);
                ASSERT_NE(label, nullptr) << mitte;
                for (const draw::Op& op : p.ops) {
                    if (op.type != draw::Op::Type::Text || op.text.empty()) continue;
                    const double m = op.y1 + draw::Measurer().LineHeight(op.font) / 2;
                    if (std::abs(m - mitte) >= 150) continue;
                    ++texte;
                    EXPECT_NEAR(m, mitte, 0.5) << op.text;
                    if (op.font.size == label->font.size) EXPECT_EQ(op.y1, label->y1) << op.text;
                }
            }
            // 22 labels, 19 values and 13 units of the eleven rows; the load values and their units
            EXPECT_EQ(texte, 54 + (last == 1 ? 4 : 2)) << "texts on the rows";
        }
    }
}

TEST_F(FlSeite1, MissingValuesPrintAsDashAndLongitudesNearZeroAsMissing) {
    Methoden(0, 1, 0, 1);
    Feldlaenge = 0;
    Bodenart = 0;
    Absorptionsverhaeltnis = 0;
    struct L {
        double wert;
        const char* text;
    };
    for (const L& l : {L{0.4, "-"}, L{0.5, "-"}, L{-0.5, "-"}, L{0.6, "0.6"}, L{-1.5, "-1.5"}}) {
        geo_laeng = l.wert;
        Neuer_Druck();
        const draw::Page p = Seite1();
        EXPECT_EQ(TextAn(p, 4400, 3250), l.text) << l.wert;
        EXPECT_EQ(TextAn(p, 4400, 4150), "-");
        EXPECT_EQ(TextAn(p, 5050, 4150), "m");
        EXPECT_EQ(TextAn(p, 9300, 3550), "-");
        EXPECT_EQ(TextAn(p, 4400, 5350), "-");
    }
}

// Current rows for a single conductor, a bundle and the given temperature.
TEST_F(FlSeite1, LoadRowsByCalculationMode) {
    struct Fall {
        int16_t teilleiter;
        bool strom;
        const char* teil;    // y 4750
        const char* gesamt;  // y 5050
        const char* temp;    // y 5350
    };
    const Fall faelle[] = {
        {1, true, "<none>", "500", "<none>"},
        {3, true, "500", "1500", "<none>"},
        {1, false, "<none>", "<none>", "80.0"},
        {2, false, "<none>", "<none>", "80.0"},
    };
    for (const Fall& f : faelle) {
        Anzahl_Teilleiter = f.teilleiter;
        if (f.strom) StromGegeben("500");
        else TemperaturGegeben(80);
        Neuer_Druck();
        const draw::Page p = Seite1();
        EXPECT_EQ(TextAn(p, 9300, 4750), f.teil) << f.teilleiter << f.strom;
        EXPECT_EQ(TextAn(p, 9300, 5050), f.gesamt) << f.teilleiter << f.strom;
        EXPECT_EQ(TextAn(p, 9300, 5350), f.temp) << f.teilleiter << f.strom;
        EXPECT_EQ(TextAn(p, 6200, 4750), "Stromstärke (Teilleiter):");
    }
    // A current below 0.5 A prints an empty field, its unit still there.
    Anzahl_Teilleiter = 1;
    StromGegeben("0.4");
    Neuer_Druck();
    const draw::Page p = Seite1();
    EXPECT_EQ(TextAn(p, 9300, 5050), "");
    EXPECT_EQ(TextAn(p, 9950, 5050), "A");
}

// The conductor grid of a composite conductor with every value placed (y - 700 on the sheet).
TEST_F(FlSeite1, ConductorGridOfACompositeConductor) {
    ACDC_R_Option_Merker = 2;
    ACR1 = 0.1234567f;
    TACR1 = 20.4f;
    ACR2 = 0.13f;
    TACR2 = 80;
    const draw::Page p = Seite1();
    struct W {
        int x, y;
        const char* text;
    };
    const W werte[] = {
        {1100, 6350, "Leiterdaten"},
        {3100, 6650, "264-AL1/34-ST1A"},
        {7000, 6650, "EN 50182 "},
        {3100, 6950, "265/35"},
        {8100, 6950, "2001"},
        {10200, 6950, "05"},
        {3100, 7250, "Verbundleiter mit Kern aus magnetischen Material /Stahl  ( Bsp. Al/St , ACSR)"},
        {3100, 7550, "Leiterseil mit  Runddrähten in der äußeren Lage"},
        {4400, 7850, "297.8"},
        {9300, 7850, "22.4"},
        {4400, 8150, "0.1093"},
        {9300, 8150, "8.9"},
        {4400, 8450, "50.0"},
        {6200, 8450, "Berechnung mit AC-Widerständen"},
        {4400, 8750, "0.12346"},
        {9300, 8750, "20"},
        {4400, 9050, "0.13"},
        {9300, 9050, "80"},
        {4400, 9350, "-"},
        {9300, 10250, "-"},
        {1100, 9050, "AC-Widerstand 2 (aufsteigender  Wert):"},
        {4400, 10550, "680"},
        {5050, 10550, " A"},
        {9300, 10550, "80.0"},
        {1100, 10850, "Leitermaterial-Daten"},
        {4400, 11150, "24"},
        {4400, 11450, "3.74"},
        {4400, 11750, "2"},
        {4400, 12050, "263.7"},
        {4400, 12350, "2703"},
        {4400, 12650, "897"},
        {4400, 12950, "0.38"},
        {4400, 13250, "28.264"},
        {4400, 13550, "4.03"},
        {4400, 13850, "-"},
        {5050, 13850, "10^-7 / K^2"},
        {6200, 10850, "Trägermaterial-Daten"},
        {9300, 11150, "7"},
        {9300, 11450, "2.49"},
        {9300, 11750, "7.47"},
        {9300, 12350, "7780"},
        {9300, 12650, "481"},
        {9300, 12950, "1.0"},
        {9300, 13250, "192.00"},
        {9300, 13550, "4.50"},
        {9300, 13850, "-"},
        {9300, 14150, "1.23"},
        {9300, 14450, "96"},
        {9300, 14750, "0.7"},
        {9950, 14750, "W / m*K"},
    };
    for (const W& w : werte) EXPECT_EQ(TextAn(p, w.x, w.y - 700), w.text) << w.x << " " << w.y;
    EXPECT_EQ(TextAn(p, 9300, 12050 - 700), "<none>");  // the core column skips this row
    EXPECT_TRUE(Strich(p, 900, 5500, 10800, 10000, true, 3));
    EXPECT_TRUE(Strich(p, 900, 10000, 10800, 14200, true, 3));
    for (int y = 6800; y <= 14600; y += 300) EXPECT_TRUE(Strich(p, 900, y - 700, 10800, y - 700, false, 1)) << y;
}

// The heat capacity's temperature coefficients print in the unit the input window shows
// and holds them in. A value too wide for its place, which ends at its unit (the place
// keeps 40 twips free), is set smaller and stays whole: "1000000.0" bold is 792 twips
// at 8 pt by the built-in measurer (0.55 em a character), 594 at 6 pt, 610 free.
TEST_F(FlSeite1, CoefficientUnitAndWideValuesStayBeforeTheirUnits) {
    radialthermalconductivity_unter_KPT = 1000000.0f;
    radialthermalconductivity_ueber_KPT = 1000000.0f;
    for (int16_t sprache : {1, 2}) {
        SCOPED_TRACE(sprache);
        LangId_print = sprache;
        const draw::Page p = Seite1();
        EXPECT_EQ(TextAn(p, 5050, 12950 - 700), "10^-3 / K");
        EXPECT_EQ(TextAn(p, 9950, 12950 - 700), "10^-3 / K");
        for (int y : {14150, 14750}) {
            const draw::Op* wert = TextBei(p, 9300, y - 700);
            ASSERT_NE(wert, nullptr) << y;
            EXPECT_EQ(wert->text, "1000000.0");
            EXPECT_TRUE(wert->font.bold);
            EXPECT_EQ(wert->font.size, 6);
            EXPECT_EQ(TextAn(p, 9950, y - 700), "W / m*K");
        }
        // A value that fits keeps its size.
        const draw::Op* dichte = TextBei(p, 9300, 12350 - 700);
        ASSERT_NE(dichte, nullptr);
        EXPECT_EQ(dichte->font.size, 8);
    }
}

TEST_F(FlSeite1, HomogeneousConductorHasNoCoreDataAndEnglishTexts) {
    LangId_print = 2;
    conductor_type = 1;
    conductor_shape = 2;
    ACDC_R_Option_Merker = 3;
    c_leiter20 = 0;
    const draw::Page p = Seite1();
    for (int y = 10850; y <= 13850; y += 300) EXPECT_EQ(TextAn(p, 6200, y - 700), "<none>") << y;
    EXPECT_EQ(TextAn(p, 1100, 14450 - 700), "<none>");
    EXPECT_EQ(TextAn(p, 9300, 14150 - 700), "1.23");
    EXPECT_EQ(TextAn(p, 3100, 7250 - 700), "homogenous, monometallic, non ferrous conductor ( e.g. AL1 - AL7)");
    EXPECT_EQ(TextAn(p, 3100, 7550 - 700),
              "busbar or conductor with smooth shape in outer strand (e.g. trapezoid wires)");
    EXPECT_EQ(TextAn(p, 6200, 8450 - 700), "Error ACDC_R_Option_Merker");
    EXPECT_EQ(TextAn(p, 4400, 12650 - 700), "0");  // the layer heat capacity is never a dash
    EXPECT_EQ(TextAn(p, 1100, 6350 - 700), "conductor data");
    // Without TB 601 the model is the DC one whatever the option holds.
    Methoden(0, 0, 1, 0);
    Neuer_Druck();
    EXPECT_EQ(TextAn(Seite1(), 6200, 8450 - 700), "calculation done with DC resistance & temp.-coeff.");
}

// Other print languages print the English texts rather than leftovers of earlier items.
TEST_F(FlSeite1, FrenchAndSpanishPrintEnglishLabels) {
    for (int16_t sprache : {3, 4}) {
        LangId_print = sprache;
        Neuer_Druck();
        const draw::Page p = Seite1();
        EXPECT_EQ(TextAn(p, 1100, 2350), "altitude above sea level:");
        EXPECT_EQ(TextAn(p, 9300, 4450), "1");
        EXPECT_EQ(TextAn(p, 1100, 14350), "calculation result ");
    }
}

// ---- results ----

TEST_F(FlSeite1, CurrentModeWithTb601PrintsBundleCurrentAndCoreLine) {
    Anzahl_Teilleiter = 1;
    TemperaturGegeben(80);
    const draw::Page p = Seite1();
    EXPECT_EQ(ObenAn(p, 1200, 680), "Stromstärkeberechnung nach Cigre TB 601");
    EXPECT_EQ(ObenAn(p, 9700, 550), "Blatt 1");
    EXPECT_EQ(TextAn(p, 1100, 14350), "Berechnungsergebnis");
    // 10 A/K x 80 K + 100 A s/m x 0.6 m/s = 860 A.
    EXPECT_EQ(ZentriertAn(p, 5850, 14650),
              "Bei 80 °C mittlere Leitertemperatur beträgt die Stromstärke des Einzel-Leiter");
    EXPECT_EQ(ZentriertAn(p, 5850, 14950), "860 A nach Cigre TB601      ");
    EXPECT_EQ(ZentriertAn(p, 5850, 15250),
              "Temperatur Seil-Oberfläche (TB 601):  61.2 °C / Temperatur Seilkern (TB 601):  63.0 °C");
    EXPECT_TRUE(Strich(p, 900, 14200, 10800, 15400, true, 3));
    EXPECT_EQ(TextAn(p, 5500, 15800), "A. Muster");
    EXPECT_EQ(drucker.Orientation, draw::vbPRORPortrait);
}

TEST_F(FlSeite1, ResultLinesOfTheThreeModes) {
    struct Fall {
        int16_t sprache, teilleiter;
        int tb601, tb207, webs, kirn;
        int modus;  // 0 current per sub-conductor, 1 bundle total, 2 temperature
        const char* satz;
        const char* zeile;
        double y_satz;
    };
    const Fall faelle[] = {
        {1, 2, 1, 0, 0, 1, 0, "Bei 1000 A Stromstärke des   Doppel-Leiter   beträgt die Seiltemperatur ",
         "50.6 °C nach Cigre TB 601/53.6 °C nach Kirn", 14650},
        {1, 1, 0, 1, 1, 0, 0, "Bei 500 A Stromstärke des   Einzel-Leiter   beträgt die Seiltemperatur ",
         "51.6 °C nach Cigre TB 207/52.6 °C nach Webs", 14800},
        {2, 2, 1, 1, 1, 1, 1, "At 1000 A current load of the 2-conductor-bundle the conductor temperature is ",
         "50.6 °C by Cigre TB601   /  51.6 °C by Cigre TB207   /  52.6 °C by Webs   /  53.6 °C by Kirn", 14650},
        {1, 2, 0, 0, 1, 0, 2, "Bei 80 °C mittlere Leitertemperatur beträgt die Stromstärke des Doppel-Leiter",
         "    1724 A nach Webs  ", 14800},
        {2, 3, 0, 0, 0, 1, 2, "At 80 °C averaged conductor temperature the current load of the 3-conductor-bundle is",
         "      2589 A by Kirn", 14800},
        // The bundle word names bundles up to eight sub-conductors (Kirn 863 A each).
        {1, 7, 0, 0, 0, 1, 2, "Bei 80 °C mittlere Leitertemperatur beträgt die Stromstärke des 7er-Leiter",
         "      6041 A nach Kirn", 14800},
        {1, 8, 0, 0, 0, 1, 2, "Bei 80 °C mittlere Leitertemperatur beträgt die Stromstärke des 8er-Leiter",
         "      6904 A nach Kirn", 14800},
        {2, 8, 0, 0, 0, 1, 2, "At 80 °C averaged conductor temperature the current load of the 8-conductor-bundle is",
         "      6904 A by Kirn", 14800},
        {2, 8, 0, 0, 1, 0, 0, "At 4000 A current load of the 8-conductor-bundle the conductor temperature is ",
         "52.6 °C by Webs", 14800},
        {1, 8, 0, 0, 1, 0, 1, "Bei 4000 A Stromstärke des 8er-Leiter beträgt die Seiltemperatur ",
         "    52.6 °C nach Webs  ", 14800},
        {1, 9, 0, 0, 0, 1, 2, "Bei 80 °C mittlere Leitertemperatur beträgt die Stromstärke des ",
         "      7767 A nach Kirn", 14800},
        // The Cigre methods' bundle current: 860 A (TB 601) and 861 A (TB 207) per sub-conductor, twice.
        {1, 2, 1, 1, 0, 0, 2, "Bei 80 °C mittlere Leitertemperatur beträgt die Stromstärke des Doppel-Leiter",
         "1720 A nach Cigre TB601  /  1722 A nach Cigre TB207    ", 14650},
        {2, 2, 1, 1, 0, 0, 2, "At 80 °C averaged conductor temperature the current load of the 2-conductor-bundle is",
         "1720 A by Cigre TB601  /  1722 A by Cigre TB207    ", 14650},
        {1, 2, 0, 1, 0, 0, 2, "Bei 80 °C mittlere Leitertemperatur beträgt die Stromstärke des Doppel-Leiter",
         "  1722 A nach Cigre TB207    ", 14800},
    };
    for (const Fall& f : faelle) {
        LangId_print = f.sprache;
        Anzahl_Teilleiter = static_cast<int16_t>(f.teilleiter);
        Methoden(f.tb601, f.tb207, f.webs, f.kirn);
        if (f.modus == 2) TemperaturGegeben(80);
        else StromGegeben("500", 0, f.modus == 1);
        Neuer_Druck();
        const draw::Page p = Seite1();
        EXPECT_EQ(ZentriertAn(p, 5850, f.y_satz), f.satz) << f.zeile;
        EXPECT_EQ(ZentriertAn(p, 5850, f.y_satz + 300), f.zeile);
        if (f.tb601 == 0) EXPECT_EQ(ZentriertBei(p, 5850, 15250), nullptr);
    }
}

TEST_F(FlSeite1, FailuresPrintAsErrorsNeverAsValues) {
    // A Cigre failure: its case text, the next part still separated, no core line.
    Methoden(1, 1, 0, 0);
    StromGegeben("500", 0, true);
    fl_test::fehler_601 = true;
    draw::Page p = Seite1();
    EXPECT_EQ(ZentriertAn(p, 5850, 14950), "TB601: Error!   /  51.6 °C nach Cigre TB207    ");
    EXPECT_EQ(ZentriertAn(p, 5850, 15250), "");
    EXPECT_TRUE(ST_CigreTB601_Fehlertext.empty());

    // Webs and Kirn without a result: no 9999.0 °C, no current of an earlier run, and
    // for a bundle no multiple of the no-value mark.
    fl_test::fehler_601 = false;
    fl_test::fehler_webs = fl_test::fehler_kirn = true;
    Methoden(0, 0, 1, 1);
    for (int16_t n : {1, 2}) {
        SCOPED_TRACE(n);
        Anzahl_Teilleiter = n;
        StromGegeben("500");
        Neuer_Druck();
        p = Seite1();
        EXPECT_EQ(ZentriertAn(p, 5850, 15100), "Webs: Error!/Kirn: Error!");
        TemperaturGegeben(80);
        Strom_webs = 700;
        Strom_kirn = 650;
        Neuer_Druck();
        p = Seite1();
        EXPECT_EQ(ZentriertAn(p, 5850, 15100), "    Webs: Error!  /  Kirn: Error!");
    }
}

// With no calculation mode no engine runs, and no surface and core temperatures of an
// earlier run are shown.
TEST_F(FlSeite1, UndefinedModeRunsNoEngineAndShowsNoCoreLine) {
    Leitertemp_Merker = vbFalse;
    Stromstaerke_Merker = vbFalse;
    Tsurface = 70;
    Tcore = 71;
    ST_CigreTB601_Bilanz.T = -1;
    const draw::Page p = Seite1();
    EXPECT_EQ(ZentriertAn(p, 5850, 14650), "");
    EXPECT_EQ(ZentriertAn(p, 5850, 14950), "");
    EXPECT_EQ(ZentriertAn(p, 5850, 15250), "");
    EXPECT_EQ(ST_CigreTB601_Bilanz.T, -1);
    EXPECT_EQ(ObenAn(p, 1200, 680), "Cigre TB 601");
}

// The Webs questions of an earlier calculation do not carry into the printout.
TEST_F(FlSeite1, EachPrintoutStartsWithTheWebsQuestionsUnanswered) {
    Methoden(0, 0, 1, 0);
    StromGegeben("500");
    Grashof_Antwort = 6;
    Wind90_Antwort = 6;
    Seite1();
    ASSERT_EQ(fl_test::grashof_beim_start.size(), 1u);
    EXPECT_EQ(fl_test::grashof_beim_start[0], 0);
}

// The print button of the input window: the real engines, and the inputs as before.
TEST_F(FlSeite1, PrintCommandUsesTheEnginesAndKeepsTheInputs) {
    Treiber = Stationaere_Motoren();
    Freileitungsausdruck_anmelden(nullptr);
    Methoden(1, 1, 0, 0);
    Anzahl_Teilleiter = 1;
    StromGegeben("500");
    Ausdruck_stationaer();
    const draw::Page p = Seiten().at(0);
    EXPECT_EQ(Stromstaerke, "500");
    ST_00_CigreTB207_temp_strom_steady_state();
    const std::string t207 = vb::Format(ST_CigreTB207_Bilanz.T, "###0.0");
    const std::string zeile = ZentriertAn(p, 5850, 14950);
    EXPECT_NE(zeile.find("/" + t207 + " °C nach Cigre TB 207"), std::string::npos) << zeile;
    EXPECT_EQ(zeile.find("Error"), std::string::npos) << zeile;
}

}  // namespace

// Conductor data held in single precision (as the exchange record, a data set or a conductor
// box leaves them) print with the seven significant digits of the Single, by each row's
// pattern. Texts by hand from the decimal values; 2827.4f is 2827.39990234375.
TEST_F(FlSeite1, ConductorValuesHeldInSinglePrecisionPrintTheirOwnDigits) {
    ACDC_R_Option_Merker = 2;
    struct Zeile {
        int x, y;
        double* gehalten;  // a Double holding the Single
        float* single;     // or a Single variable
        int maske;         // 0 "####0.0#", 1 four decimals, 2 "##0.0####", 3 "###0.00#", 4 "#0.00###"
    };
    const Zeile zeilen[] = {
        {4400, 7850, &Seilquerschnitt, nullptr, 0},
        {9300, 7850, &Seildurchmesser, nullptr, 1},
        {4400, 8150, &DCR_20, nullptr, 2},
        {9300, 8150, nullptr, &GMR, 2},
        {4400, 8750, nullptr, &ACR1, 4},
        {4400, 11450, &DrahtdurchmesserLeiter, nullptr, 1},
        {4400, 12050, &Mantelquerschnitt, nullptr, 1},
        {4400, 13250, &DC_Resist_Leiter, nullptr, 3},
        {4400, 13850, &T_Koeff_DC_Resist_Leiter_quadrat, nullptr, 3},
        {9300, 11450, &DrahtdurchmesserTraeger, nullptr, 1},
        {9300, 11750, &KerndurchmesserTraeger, nullptr, 1},
        {9300, 13250, &DC_Resist_traeger, nullptr, 3},
    };
    struct Wert {
        float wert;
        const char* text[5];
    };
    const Wert werte[] = {
        {2827.4f, {"2827.4", "2827.4", "2827.4", "2827.40", "2827.40"}},
        {16.7f, {"16.7", "16.7", "16.7", "16.70", "16.70"}},
        {0.1f, {"0.1", "0.1", "0.1", "0.10", "0.10"}},
        {1234567.0f, {"1234567.0", "1234567.0", "1234567.0", "1234567.00", "1234567.00"}},
        {0.0001234f, {"0.0", "0.0001", "0.00012", "0.00", "0.00012"}},
        {9999.9f, {"9999.9", "9999.9", "9999.9", "9999.90", "9999.90"}},
    };
    for (const Wert& w : werte) {
        SCOPED_TRACE(w.text[1]);
        for (const Zeile& z : zeilen) {
            if (z.gehalten) *z.gehalten = static_cast<double>(w.wert);
            else *z.single = w.wert;
        }
        const draw::Page p = Seite1();
        for (const Zeile& z : zeilen) {
            // A value too wide for its place is set smaller, or on two lines of its row: its
            // pieces at its left edge in its row, in order.
            std::string text;
            for (const draw::Op& op : p.ops)
                if (op.type == draw::Op::Type::Text && op.x1 == z.x && std::abs(op.y1 - (z.y - 700)) < 150)
                    text += op.text;
            EXPECT_EQ(text, w.text[z.maske]) << z.x << " " << z.y;
        }
    }
}
