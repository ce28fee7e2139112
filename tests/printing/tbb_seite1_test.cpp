// Page 1 of the busbar printout on the printer: header, project block, input blocks,
// conductor grid, result lines and footer, in German and English.
#include "tbb_fixture.h"

#include "printing/seitenrahmen.h"

namespace {

using Seite1 = TbbPrintTest;

TEST_F(Seite1, GermanPageWithoutTableIsOneJobWithItsItemsInPlace) {
    Uhr_stellen();
    M_Druckausgabe();
    const auto seiten = Seiten();
    ASSERT_EQ(seiten.size(), 1u);
    const draw::Page& p = seiten[0];

    EXPECT_EQ(ObenAn(p, 1200, 500), "KYT V 1.0");
    EXPECT_EQ(ObenAn(p, 1200, 680), "Stromstärkeberechnung nach Puffer");
    EXPECT_EQ(ObenAn(p, 9700, 550), "Seite 1");
    EXPECT_TRUE(Strich(p, 900, 450, 10800, 900, true, 3));

    // Project block 100 twips lower than the shared one; values without their blanks.
    EXPECT_TRUE(Strich(p, 900, 1200, 10800, 2000, true, 3));
    EXPECT_EQ(TextAn(p, 1100, 1400), "Projekt:");
    EXPECT_EQ(TextAn(p, 2300, 1400), "Umspannwerk Nord");
    EXPECT_EQ(TextAn(p, 9700, 1400), "13.12.2026");
    EXPECT_EQ(TextAn(p, 2300, 1800), "A. Muster");
    EXPECT_EQ(TextAn(p, 7200, 1800), "Netzplanung");

    // Site and ambient blocks (origin -200), load block (origin -900).
    EXPECT_TRUE(Strich(p, 900, 2300, 5750, 3300, true, 3));
    EXPECT_TRUE(Strich(p, 5950, 2300, 10800, 3900, true, 3));
    EXPECT_TRUE(Strich(p, 900, 4200, 10800, 5400, true, 3));
    EXPECT_EQ(TextAn(p, 1100, 2880), "Höhe der Freileitung / Anlage über N.N.:");
    EXPECT_EQ(TextAn(p, 4400, 2860), "300");
    EXPECT_EQ(TextAn(p, 4400, 3160), "90");   // -90 + 180
    EXPECT_EQ(TextAn(p, 9400, 2860), "0.6");
    EXPECT_EQ(TextAn(p, 9400, 3160), "180");  // 0 + 180
    EXPECT_EQ(TextAn(p, 9400, 3460), "35.0");
    EXPECT_EQ(TextAn(p, 9400, 3760), "900");
    EXPECT_EQ(TextAn(p, 4400, 4350), "0.5");
    EXPECT_EQ(TextAn(p, 8800, 4350), "Einzel-Leiter");
    EXPECT_EQ(TextAn(p, 9400, 5250), "80.0");
    EXPECT_EQ(TextAn(p, 10000, 5250), "°C");
    EXPECT_EQ(TextBei(p, 9400, 4650), nullptr);
    EXPECT_EQ(TextBei(p, 9400, 4950), nullptr);

    // Conductor grid (origin -4950).
    EXPECT_TRUE(Strich(p, 900, 5650, 10800, 9950, true, 3));
    const draw::Op* art = TextBei(p, 3600, 6200);
    ASSERT_NE(art, nullptr);
    EXPECT_EQ(art->text, "Kreisring-Stromschiene");
    EXPECT_TRUE(art->font.bold);
    EXPECT_EQ(TextAn(p, 3600, 6800), "Rohr 100x10");
    EXPECT_EQ(TextAn(p, 7200, 7100), "1975");
    EXPECT_EQ(TextAn(p, 10200, 7100), "07");
    EXPECT_EQ(TextAn(p, 8600, 7400), "2500");
    EXPECT_EQ(TextAn(p, 8600, 7700), "65.0");
    EXPECT_EQ(TextAn(p, 3600, 8300), "10.0");
    EXPECT_EQ(TextAn(p, 3600, 9500), "29.00");

    // Result block (origin 300): box, heading and the two centred lines.
    EXPECT_TRUE(Strich(p, 900, 10200, 10800, 11400, true, 3));
    EXPECT_EQ(TextAn(p, 1100, 10450), "Berechnungsergebnis");
    const draw::Op* erste = ZentriertBei(p, 5850, 10870);
    ASSERT_NE(erste, nullptr);
    EXPECT_EQ(erste->text, "Bei 80 °C mittlere Leitertemperatur beträgt die Stromstärke des Einzel-Leiter");
    EXPECT_EQ(erste->font.size, 9);
    EXPECT_TRUE(erste->font.bold);
    EXPECT_EQ(ZentriertAn(p, 5850, 11170), "2345 A nach Puffer");

    // Footer.
    EXPECT_TRUE(Strich(p, 900, 15600, 10800, 16000, true, 3));
    EXPECT_EQ(TextAn(p, 1100, 15800), "Druck-Datum:");
    EXPECT_EQ(TextAn(p, 2400, 15800), "04.03.2026 / 05:06");
    EXPECT_EQ(TextAn(p, 5500, 15800), "A. Muster");
    // Every item lies inside the A4 page.
    for (const draw::Op& op : p.ops) {
        EXPECT_GE(op.x1, 0);
        EXPECT_LE(std::max(op.x1, op.x2), draw::kA4WidthTwips);
        EXPECT_LE(std::max(op.y1, op.y2), draw::kA4HeightTwips);
    }
}

// The heat capacity prints in J / kg * K, its temperature coefficient in the unit the
// input window shows and holds it in (conductor grid, origin -4950).
TEST_F(Seite1, HeatCapacityAndItsCoefficientCarryTheirOwnUnits) {
    for (int16_t sprache : {1, 2}) {
        SCOPED_TRACE(sprache);
        LangId_print = sprache;
        drucker.Clear();
        M_Druckausgabe();
        const draw::Page p = Seiten().at(0);
        EXPECT_EQ(TextAn(p, 4500, 13850 - 4950), "J / kg * K");
        EXPECT_EQ(TextAn(p, 4500, 14150 - 4950), "10^-3 / K");
    }
}

TEST_F(Seite1, EnglishPageCurrentGiven) {
    LangId_print = 2;
    Anzahl_Teilleiter = 2;
    StromGegeben("800", 85.26);
    M_Druckausgabe();
    const auto seiten = Seiten();
    ASSERT_EQ(seiten.size(), 1u);
    const draw::Page& p = seiten[0];
    EXPECT_EQ(ObenAn(p, 1200, 680), "temperature calculation: Puffer");
    EXPECT_EQ(ObenAn(p, 9700, 550), "page 1");
    EXPECT_EQ(TextAn(p, 1100, 1400), "project:");
    EXPECT_EQ(TextAn(p, 1100, 2550), "geographical data");
    EXPECT_EQ(TextAn(p, 8800, 4350), "2");
    EXPECT_EQ(TextAn(p, 9400, 4650), "800");  // per sub-conductor
    EXPECT_EQ(TextAn(p, 10000, 4650), "A");
    EXPECT_EQ(TextAn(p, 3600, 6200), "tubular busbar");
    EXPECT_EQ(TextAn(p, 1100, 8000), "conductor layer data");
    EXPECT_EQ(ZentriertAn(p, 5850, 10870),
              "At 1600 A current load of the 2-conductor-bundle the conductor temperature is ");
    EXPECT_EQ(ZentriertAn(p, 5850, 11170), "85.3 °C by Puffer");
    EXPECT_EQ(TextAn(p, 1100, 15800), "print date:");
}

// German case A with a bundle given as its total current: the bundle row holds it.
TEST_F(Seite1, BundleCurrentShowsInTheBundleRow) {
    Anzahl_Teilleiter = 2;
    StromGegeben("1250", 70.0, true);
    M_Druckausgabe();
    const draw::Page p = Seiten().at(0);
    EXPECT_EQ(TextAn(p, 9400, 4950), "2500");
    EXPECT_EQ(TextBei(p, 9400, 4650), nullptr);
    EXPECT_EQ(TextBei(p, 9400, 5250), nullptr);
    EXPECT_EQ(ZentriertAn(p, 5850, 10870), "Bei 2500 A Stromstärke des Doppel-Leiter beträgt die Seiltemperatur ");
    EXPECT_EQ(ZentriertAn(p, 5850, 11170), "70.0 °C nach Puffer");
}

// The bundle word of the result sentence and of the load block names bundles up to eight
// sub-conductors; a count beyond leaves the sentence's word empty (and " is" with it).
TEST_F(Seite1, BundleWordsUpToEightSubConductors) {
    struct Fall {
        int16_t sprache, teilleiter;
        int modus;  // 0 current per sub-conductor, 1 bundle total, 2 temperature
        const char* erste;
        const char* zweite;
        const char* last;  // the load block's bundle item; nullptr: not pinned
    };
    // 2345.4 A and 500 A per sub-conductor, 85.26 °C
    const Fall faelle[] = {
        {1, 7, 2, "Bei 80 °C mittlere Leitertemperatur beträgt die Stromstärke des 7er-Leiter", "16418 A nach Puffer",
         "7er-Leiter"},
        {1, 8, 2, "Bei 80 °C mittlere Leitertemperatur beträgt die Stromstärke des 8er-Leiter", "18763 A nach Puffer",
         "8er-Leiter"},
        {2, 7, 2, "At 80 °C averaged conductor temperature the current load of the 7-conductor-bundle is",
         "16418 A by Puffer", "7"},
        {2, 8, 2, "At 80 °C averaged conductor temperature the current load of the 8-conductor-bundle is",
         "18763 A by Puffer", "8"},
        {1, 8, 0, "Bei 4000 A Stromstärke des 8er-Leiter beträgt die Seiltemperatur ", "85.3 °C nach Puffer",
         "8er-Leiter"},
        {1, 8, 1, "Bei 4000 A Stromstärke des 8er-Leiter beträgt die Seiltemperatur ", "85.3 °C nach Puffer",
         "8er-Leiter"},
        {2, 8, 0, "At 4000 A current load of the 8-conductor-bundle the conductor temperature is ", "85.3 °C by Puffer",
         "8"},
        {2, 7, 1, "At 3500 A current load of the 7-conductor-bundle the conductor temperature is ", "85.3 °C by Puffer",
         "7"},
        {1, 9, 2, "Bei 80 °C mittlere Leitertemperatur beträgt die Stromstärke des ", "21109 A nach Puffer", nullptr},
        {2, 9, 2, "At 80 °C averaged conductor temperature the current load of the ", "21109 A by Puffer", nullptr},
        {2, 9, 0, "At 4500 A current load of the  the conductor temperature is ", "85.3 °C by Puffer", nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.erste);
        LangId_print = f.sprache;
        Anzahl_Teilleiter = f.teilleiter;
        if (f.modus == 2) TemperaturGegeben(80);
        else StromGegeben("500", 85.26, f.modus == 1);
        drucker.Clear();
        M_Druckausgabe();
        const draw::Page p = Seiten().at(0);
        EXPECT_EQ(ZentriertAn(p, 5850, 10870), f.erste);
        EXPECT_EQ(ZentriertAn(p, 5850, 11170), f.zweite);
        if (f.last) EXPECT_EQ(TextAn(p, 8800, 4350), f.last);
    }
}

// Every conductor type and surface code in both languages, and codes outside the tables.
TEST_F(Seite1, TypeAndSurfaceTextsByCode) {
    struct Fall {
        int16_t code;
        const char* de;
        const char* en;
    };
    const Fall arten[] = {
        {0, "Leiterart ist nicht definiert", "conductor type not defined"},
        {1, "Homogener, mono-metallischer Leiter aus nichtmagnetischem Werkstoff ( Bsp. AL1 - AL7 - Seile )",
         "homogenous, monometallic, non ferrous conductor ( e.g. AL1 - AL7)"},
        {2, "Verbundleiter mit Kern aus magnetischen Material /Stahl  ( Bsp. Al/St , ACSR)",
         "composite core conductor withe ferrous core (e.g. ACSR)"},
        {3, "Kreisring-Stromschiene", "tubular busbar"},
        {4, "Verbundleiter mit Kern aus nicht magnetischen Material (Bsp. ACCR , ACCC)",
         "composite core conductor with non ferrous core (e.g. ACCR / ACCC)"},
        {7, "", ""},
    };
    const Fall oberflaechen[] = {
        {0, "Art der Leiteroberfläche nicht definiert", "conductor shape is not defined"},
        {1, "Leiterseil mit  Runddrähten in der äußeren Lage", "conductor with round wires in outer strand"},
        {2, "Stromschiene oder Leiterseil mit glatter Oberfläche in der äußeren Lage",
         "busbar or conductor with smooth shape in outer strand"},
        {5, "", ""},
    };
    // The page is drawn in the preview's way: the engine result does not matter here.
    rechnung_TBB_merker = 0;
    for (int16_t sprache : {1, 2}) {
        LangId_print = sprache;
        for (size_t i = 0; i < std::size(arten); ++i) {
            conductor_type = arten[i].code;
            conductor_shape = oberflaechen[std::min(i, std::size(oberflaechen) - 1)].code;
            drucker.Clear();
            Druckziel = 1;
            S01_print_tab_stat_TBB_1(drucker);
            const draw::Page p = Seiten().at(0);
            SCOPED_TRACE(std::to_string(sprache) + " type " + std::to_string(conductor_type));
            EXPECT_EQ(TextAn(p, 3600, 6200), sprache == 1 ? arten[i].de : arten[i].en);
            const Fall& o = oberflaechen[std::min(i, std::size(oberflaechen) - 1)];
            EXPECT_EQ(TextAn(p, 3600, 6500), sprache == 1 ? o.de : o.en);
        }
    }
}

// Value-or-dash rules of the rating and its temperature, and the pattern without a
// forced digit.
TEST_F(Seite1, DashesAndEmptyValues) {
    struct Fall {
        double rating, t_max;
        const char* rating_text;
        const char* t_text;
    };
    const Fall faelle[] = {
        {0, 0, "-", "-"}, {0.3, 0.04, "-", "0.0"}, {2500, -5, "2500", "-5.0"}, {-5, 65, "-5", "65.0"},
    };
    for (const Fall& f : faelle) {
        Dauerstrombelastbarkeit = f.rating;
        Seiltemperatur_max = f.t_max;
        drucker.Clear();
        M_Druckausgabe();
        const draw::Page p = Seiten().at(0);
        EXPECT_EQ(TextAn(p, 8600, 7400), f.rating_text) << f.rating;
        EXPECT_EQ(TextAn(p, 9500, 7400), " A");
        EXPECT_EQ(TextAn(p, 8600, 7700), f.t_text) << f.t_max;
        EXPECT_EQ(TextAn(p, 9500, 7700), "°C");
    }
    // A current below 0.5 A prints no digit, the unit all the same.
    StromGegeben("0.3", 35.5);
    drucker.Clear();
    M_Druckausgabe();
    const draw::Page p = Seiten().at(0);
    EXPECT_EQ(TextAn(p, 9400, 4650), "");
    EXPECT_EQ(TextAn(p, 10000, 4650), "A");
}

// Print languages without texts of their own print the English ones; an undefined
// calculation mode prints no title phrase and no result.
TEST_F(Seite1, OtherPrintLanguagesPrintEnglish) {
    for (int16_t sprache : {3, 4}) {
        LangId_print = sprache;
        drucker.Clear();
        M_Druckausgabe();
        const draw::Page p = Seiten().at(0);
        EXPECT_EQ(ObenAn(p, 1200, 680), "current load calculation: Puffer");
        EXPECT_EQ(ObenAn(p, 9700, 550), "page 1");
        EXPECT_EQ(TextAn(p, 1100, 1400), "project:");
        EXPECT_EQ(TextAn(p, 8800, 4350), "1");
        EXPECT_EQ(TextAn(p, 1100, 15800), "print date:");
        EXPECT_EQ(ZentriertAn(p, 5850, 11170), "2345 A by Puffer");
    }
    LangId_print = 1;
    Leitertemp_Merker = vbFalse;
    Stromstaerke_Merker = vbFalse;
    drucker.Clear();
    M_Druckausgabe();
    const draw::Page p = Seiten().at(0);
    EXPECT_EQ(ObenAn(p, 1200, 680), "Puffer");
    EXPECT_EQ(ZentriertAn(p, 5850, 10870), "");
    EXPECT_EQ(ZentriertAn(p, 5850, 11170), "");
}

// An engine failure prints the error text once; the next printout runs the engine again.
TEST_F(Seite1, EngineFailurePrintsErrorAndClearsIt) {
    Netzfrequenz = 16.7;  // no busbar resistance model for this frequency
    M_Druckausgabe();
    EXPECT_EQ(ZentriertAn(Seiten().at(0), 5850, 11170), "Puffer: Error!");
    EXPECT_EQ(ZentriertAn(Seiten().at(0), 5850, 10870),
              "Bei 80 °C mittlere Leitertemperatur beträgt die Stromstärke des Einzel-Leiter");
    EXPECT_TRUE(ST_CigreTB207_Fehlertext.empty());
    Netzfrequenz = 50;
    drucker.Clear();
    M_Druckausgabe();
    EXPECT_EQ(ZentriertAn(Seiten().at(0), 5850, 11170), "2345 A nach Puffer");
}

}  // namespace
