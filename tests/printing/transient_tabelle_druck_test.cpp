// The transient table printout: landscape page, initial state and change-of-state
// blocks, with the values and time labels worked out by hand.
#include <regex>

#include "querformat_fixture.h"

namespace {

// This fixture sets up method 207, an initial state of 412.3 A and 79.96 °C per conductor, and a
// two-conductor bundle. Drucken prints onto the recording printer and returns that page.
class TransientTabelle : public QuerformatTest {
public:
    void SetUp() override {
        QuerformatTest::SetUp();
        Transient(207);
        Zustand0_Strom = 412.3;
        Zustand0_Temp = 79.96;
        Anzahl_Teilleiter = 2;
    }
    draw::Page Drucken() {
        // No Clear happens here, so tests that print more than once clear the printer themselves.
        S03_Print_Tab_transient_Cigre207_601_TBB(drucker);
        return Seite();
    }
};

TEST_F(TransientTabelle, LandscapePageOnThePrinterAndBackToPortrait) {
    // Uhr_stellen fixes the clock, so the footer date and time at x 2150 can be compared as text.
    Uhr_stellen();
    Zustand(1, 1, 400, 80, 10, 0);
    const draw::Page p = Drucken();
    // The page itself is landscape, while the printer's orientation and its saved copy both end up
    // portrait.
    EXPECT_EQ(p.orientation, draw::vbPRORLandscape);
    EXPECT_EQ(drucker.Orientation, draw::vbPRORPortrait);
    EXPECT_EQ(Druckausrichtung_Sicherung, draw::vbPRORPortrait);
    // There are three frames: header, body and footer. Vertical rules at x 2050, 4200 and 5600
    // split the footer into label and value fields.
    EXPECT_TRUE(Strich(p, 450, 450, 15600, 900, true, 3));
    EXPECT_TRUE(Strich(p, 450, 1100, 15600, 10100, true, 3));
    EXPECT_TRUE(Strich(p, 450, 10300, 15600, 10700, true, 3));
    for (int x : {2050, 4200, 5600}) EXPECT_TRUE(Strich(p, x, 10300, x, 10700, false, 1)) << x;
    EXPECT_EQ(ObenAn(p, 750, 500), "KYT V 1.0");
    EXPECT_EQ(ObenAn(p, 750, 680),
              "Tabelle zur transienten Berechnung von Stromstärke / Leitertemperatur / Zeitdauer nach Cigre TB 207");
    EXPECT_EQ(TextAn(p, 650, 10550), "Druck-Datum:");
    EXPECT_EQ(TextAn(p, 4300, 10550), "Bearbeiter(-in):");
    EXPECT_EQ(TextAn(p, 5700, 10550), "A. Muster");
    const draw::Op* datum = TextBei(p, 2150, 10550);
    ASSERT_NE(datum, nullptr);
    EXPECT_EQ(datum->text, "04.03.2026 / 05:06");
}

TEST_F(TransientTabelle, PreviewPictureKeepsItsSettingsAndEndsNoJob) {
    Zustand(1, 1, 400, 80, 10, 0);
    // Target 2 prints onto a separate surface: its job stays open, the printer gets no job, and
    // the saved orientation of 7 is left as it was.
    Druckziel = 2;
    draw::RecordingSurface bild(17000, 11000);
    bild.Orientation = draw::vbPRORPortrait;
    Druckausrichtung_Sicherung = 7;
    S03_Print_Tab_transient_Cigre207_601_TBB(bild);
    EXPECT_TRUE(bild.Jobs().empty());
    ASSERT_NE(bild.OpenJob(), nullptr);
    EXPECT_EQ(Druckausrichtung_Sicherung, 7);
    EXPECT_TRUE(drucker.Jobs().empty());
    EXPECT_NE(draw::RecordingSurface::FindText(bild.OpenJob()->pages.back(), "Zustandsänderung 1"), nullptr);
}

TEST_F(TransientTabelle, InitialStateRoundsTheBundleCurrentAndTemperature) {
    Zustand(1, 1, 400, 80, 10, 0);
    const draw::Page p = Drucken();
    // 412.3 A x 2 = 824.6 A
    EXPECT_EQ(ObenAn(p, 6100, 2900), "825 A");
    // 79.96 °C prints with one decimal, as 80.0.
    EXPECT_EQ(ObenAn(p, 12200, 2900), "80.0 °C");
    EXPECT_EQ(MitteObenAn(p, 7800, 1350), "Rohr 100x10   -   DIN 43670   Doppel-Leiter");
    EXPECT_EQ(MitteObenAn(p, 8000, 2000), "Ausgangszustand");
    EXPECT_EQ(MitteObenAn(p, 8000, 2600), "Windgeschwindigkeit = 0.6 m/s   Winkel Wind / Seil = 90 °   "
                                          "Umgebungstemperatur = 35.0 °C   Globalstrahlung = 900 W/qm");
    EXPECT_TRUE(Strich(p, 1200, 1900, 14800, 3300, true, 1));
    const draw::Op* label = draw::RecordingSurface::FindText(p, "Stromstärke Ausgangszustand:  ");
    ASSERT_NE(label, nullptr);
    // The label's measured right edge sits at x 5900, 200 twips before the value at 6100, so it is
    // right-aligned there.
    EXPECT_NEAR(label->x1 + draw::Measurer().Width(label->font, label->text), 5900, 0.5);
}

// The landscape page's bundle name in both print languages names bundles up to eight
// sub-conductors, the largest the input allows.
TEST_F(TransientTabelle, BundleNameUpToEightSubConductors) {
    Zustand(1, 1, 400, 80, 10, 0);
    const struct {
        int16_t sprache, teilleiter;
        const char* zeile;
    } faelle[] = {
        {1, 7, "Rohr 100x10   -   DIN 43670   7er-Leiter"},
        {1, 8, "Rohr 100x10   -   DIN 43670   8er-Leiter"},
        {2, 7, "Rohr 100x10   -   DIN 43670   7-conductor-bundle"},
        {2, 8, "Rohr 100x10   -   DIN 43670   8-conductor-bundle"},
    };
    // Clearing each time keeps one page per case for Drucken to return.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeile);
        drucker.Clear();
        LangId_print = f.sprache;
        Anzahl_Teilleiter = f.teilleiter;
        const draw::Page p = Drucken();
        EXPECT_EQ(MitteObenAn(p, 7800, 1350), f.zeile);
    }
}

TEST_F(TransientTabelle, WindSpeedShowsOneOrTwoDecimals) {
    Zustand(1, 1, 400, 80, 10, 0);
    // A second decimal shows only when it is not zero: 2 prints 2.0, and 1.256 rounds to 1.26.
    const std::pair<double, const char*> faelle[] = {{1.25, "1.25"}, {2, "2.0"}, {1.256, "1.26"}};
    for (const auto& [wind, text] : faelle) {
        drucker.Clear();
        Windgeschwindigkeit = wind;
        const draw::Page p = Drucken();
        // rfind at position 0 checks that the line starts with the wind text.
        EXPECT_EQ(MitteObenAn(p, 8000, 2600).rfind(std::string("Windgeschwindigkeit = ") + text + " m/s   ", 0), 0u)
            << wind;
    }
}

TEST_F(TransientTabelle, EveryBlockSitsInItsGridPlaceWithValuesAndMark) {
    Anzahl_Teilleiter = 4;
    // kinds 1, 2, 3, 1, 2 and one kind that marks nothing
    const int16_t arten[6] = {1, 2, 3, 1, 2, 4};
    // Every change has 400.4 A per conductor, 79.96 °C and 1 min 5 s.
    for (int k = 1; k <= 6; ++k) Zustand(k, arten[k - 1], 400.4, 79.96, 1, 5);
    const draw::Page p = Drucken();
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        // Blocks sit three to a row, 5000 twips apart across and 3200 down. For example, k = 5
        // gives dx 5000 and dy 3200, a frame from (6200, 7700) to (9800, 9700).
        const int dx = ((k - 1) % 3) * 5000, dy = ((k - 1) / 3) * 3200;
        EXPECT_TRUE(Strich(p, 1200 + dx, 4500 + dy, 4800 + dx, 6500 + dy, true, 1));
        EXPECT_EQ(MitteObenAn(p, 3000 + dx, 4650 + dy), "Zustandsänderung " + std::to_string(k));
        EXPECT_EQ(ObenAn(p, 1600 + dx, 5150 + dy), "Stromstärke neu:");
        EXPECT_EQ(ObenAn(p, 1600 + dx, 5550 + dy), "Temperatur neu:");
        EXPECT_EQ(ObenAn(p, 1600 + dx, 5950 + dy), "Zeitdauer:");
        // 400.4 A x 4 = 1601.6 A
        EXPECT_EQ(ObenAn(p, 3200 + dx, 5150 + dy), "1602 A");
        EXPECT_EQ(ObenAn(p, 3200 + dx, 5550 + dy), "80.0 °C");
        EXPECT_EQ(ObenAn(p, 3200 + dx, 5950 + dy), "1 min 5 sec");
        for (int zeile = 1; zeile <= 3; ++zeile)
            EXPECT_EQ(ObenAn(p, 1400 + dx, 5150 + dy + 400 * (zeile - 1)), arten[k - 1] == zeile ? "*" : "<none>");
    }
    EXPECT_EQ(ObenAn(p, 1400, 9850), "*  kennzeichnet den berechneten Wert");
    // The note line: Arial 8 pt bold, neither italic nor underlined.
    const draw::Op* hinweis = draw::RecordingSurface::FindText(p, "*  kennzeichnet den berechneten Wert");
    ASSERT_NE(hinweis, nullptr);
    EXPECT_EQ(hinweis->font, (draw::Font{"Arial", 8, true, false, false}));
}

TEST_F(TransientTabelle, TimeLabelsCountMinutesWithoutCarryingIntoHours) {
    struct Fall {
        int16_t min1, sec1, min2, sec2;
        const char* label1;
        const char* min_2;
        const char* sec_2;
    };
    // Block 2 shows the running total. For example, 10:30 + 5:45 = 16:15 and 600:07 + 700:59 =
    // 1301:06, with minutes never carried into hours.
    const Fall faelle[] = {
        {10, 30, 5, 45, "t 0-1 = 10 min 30 sec", "16 min", "15 sec"},
        {500, 0, 500, 0, "t 0-1 = 500 min 0 sec", "1000 min", "0 sec"},
        // computed durations beyond 16 bits of seconds (546 min)
        {600, 7, 700, 59, "t 0-1 = 600 min 7 sec", "1301 min", "6 sec"},
    };
    for (const Fall& f : faelle) {
        drucker.Clear();
        // Clearing the dialogs makes the message check apply to this case alone.
        dialoge.clear();
        Zustand(1, 3, 400, 80, f.min1, f.sec1);
        Zustand(2, 3, 400, 80, f.min2, f.sec2);
        const draw::Page p = Drucken();
        EXPECT_EQ(TextAn(p, 3200, 3900), f.label1);
        EXPECT_EQ(ObenAn(p, 5100, 5600), "t0-2 = ");
        EXPECT_EQ(ObenAn(p, 5100, 5800), f.min_2);
        EXPECT_EQ(ObenAn(p, 5100, 6000), f.sec_2);
        EXPECT_TRUE(dialoge.messages.empty()) << "no overflow message";
    }
}

TEST_F(TransientTabelle, UnusedChangesAreLeftOutButDoNotEndTheSection) {
    Zustand(1, 1, 400, 80, 10, 30);
    // Change 2 is left unset, so its frame at dx 5000 and its t0-2 label are missing, yet changes
    // 3 and 4 still print.
    Zustand(3, 2, 400, 80, 5, 0);
    Zustand(4, 2, 400, 80, 1, 0);
    const draw::Page p = Drucken();
    EXPECT_FALSE(Strich(p, 6200, 4500, 9800, 6500, true, 1));
    EXPECT_EQ(ObenAn(p, 5100, 5600), "<none>");
    // block 3 counts 10:30 + 5:00, block 4 another minute
    EXPECT_EQ(ObenAn(p, 10100, 5800), "15 min");
    EXPECT_EQ(ObenAn(p, 10100, 6000), "30 sec");
    // The whole run totals 15:30 + 1:00 = 16:30, centred below the blocks.
    EXPECT_EQ(MitteObenAn(p, 8000, 6850), "t 0-4 = 16 min 30 sec");
    EXPECT_TRUE(Strich(p, 3000, 7100, 13000, 7100, false, 1));
    EXPECT_TRUE(Strich(p, 3200, 7400, 3000, 7600, false, 1));
    EXPECT_FALSE(Strich(p, 4900, 8700, 6100, 8700, false, 1));
}

TEST_F(TransientTabelle, PrintLanguagesChooseTitleLabelsAndBlockThreeDuration) {
    // Three changes make sure the third block, at x 11600, exists.
    for (int k = 1; k <= 3; ++k) Zustand(k, 1, 400, 80, 1, 0);
    struct Fall {
        int16_t sprache;
        const char* dauer3;
        const char* dauer1;
        const char* kopf1;
        const char* fuss;
    };
    // Languages 3 and 4 translate only the third block's duration label. Block 1, its heading and
    // the footer use the English texts.
    const Fall faelle[] = {{1, "Zeitdauer:", "Zeitdauer:", "Zustandsänderung 1", "Druck-Datum:"},
                           {2, "duration:", "duration:", "1st change-of-state", "printout date:"},
                           {3, "durée:", "duration:", "1st change-of-state", "printout date:"},
                           {4, "duración:", "duration:", "1st change-of-state", "printout date:"}};
    for (const Fall& f : faelle) {
        drucker.Clear();
        LangId_print = f.sprache;
        const draw::Page p = Drucken();
        EXPECT_EQ(ObenAn(p, 11600, 5950), f.dauer3) << f.sprache;
        EXPECT_EQ(ObenAn(p, 1600, 5950), f.dauer1) << f.sprache;
        EXPECT_EQ(MitteObenAn(p, 3000, 4650), f.kopf1) << f.sprache;
        EXPECT_EQ(TextAn(p, 650, 10550), f.fuss) << f.sprache;
    }
    LangId_print = 2;
    // With method 601 the title changes, and the page adds a note on the initial state. Both are
    // matched exactly as printed, trailing space included.
    Transient(601);
    drucker.Clear();
    const draw::Page p = Drucken();
    EXPECT_EQ(ObenAn(p, 750, 680),
              "table of calculation: current load / conductor temperature / time  in the unsteady state by Cigre TB 601 ");
    EXPECT_NE(draw::RecordingSurface::FindText(
                  p, "The calculated steady-state by Cigre TB 601 will be assumed as the initial state , the line is at "
                     "the starting point t0 = 0 sec in thermal equillibrium."),
              nullptr);
    EXPECT_EQ(TextAn(p, 4300, 10550), "operator:");
}

}  // namespace
