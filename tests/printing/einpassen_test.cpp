// Fitting printed texts into their places: smaller in half points, then two lines broken
// at a separator, never cut. Widths by the built-in measurer: 0.5 em per character,
// a line 1.15 em high, 1 pt = 20 twips.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/draw/recording_surface.h"
#include "printing/einpassen.h"

namespace {

TEST(Einpassen, SmallerInHalfPointsThenTwoLinesNeverCut) {
    struct Fall {
        const char* text;
        double groesse, breite, hoehe;
        const char* trenner;
        std::vector<std::string> zeilen;
        double ergebnis;  // pt
    };
    const Fall faelle[] = {
        // 9 characters at 9 pt: 810 twips wide, 207 high.
        {"1234/5678", 9, 1000, 400, "/", {"1234/5678"}, 9},
        {"1234/5678", 9, 810, 400, "/", {"1234/5678"}, 9},
        // 765 at 8.5 pt, 720 at 8, 675 at 7.5.
        {"1234/5678", 9, 700, 400, "/", {"1234/5678"}, 7.5},
        // A line as high as the place fits; a place lower than one line at 6 pt is no
        // reason to cut (138 twips high).
        {"1234/5678", 9, 1000, 207, "/", {"1234/5678"}, 9},
        {"1234/5678", 9, 1000, 100, "/", {"1234/5678"}, 6},
        // 23 characters: 1380 twips even at 6 pt. The break after the second value leaves
        // the wider line narrowest (12 characters against 17 and 18); at 7 pt two lines
        // are 840 wide and 322 high.
        {"12000/12008/12016/12024", 7, 1280, 360, "/", {"12000/12008/", "12016/12024"}, 7},
        // Two lines start again from the first size, then get smaller for the height:
        // 414 high at 9 pt, 391 at 8.5, 368 at 8, 345 at 7.5.
        {"12000/12008/12016/12024", 9, 1280, 360, "/", {"12000/12008/", "12016/12024"}, 7.5},
        // Blanks at the break go; a tie between breaks keeps the first.
        {"AAAA   BBBB   CCCC   ", 8, 800, 400, "   ", {"AAAA", "BBBB   CCCC"}, 7},
        // Without a separator, and where two lines do not fit at 6 pt either, nothing is
        // cut: the text stands at 6 pt as it is.
        {"123456789012345678901234567890", 8, 500, 400, "/", {"123456789012345678901234567890"}, 6},
        {"1234567890/1234567890", 8, 300, 400, "/", {"1234567890/", "1234567890"}, 6},
        // A separator only at an end gives no second line.
        {"/1234567890123", 8, 300, 400, "/", {"/1234567890123"}, 6},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.text) + " " + std::to_string(f.breite) + " x " + std::to_string(f.hoehe));
        draw::RecordingSurface s = draw::RecordingSurface::Printer();
        s.FontSize = f.groesse;
        EXPECT_EQ(druck::In_Zeilen_einpassen(s, f.text, f.breite, f.hoehe, f.trenner), f.zeilen);
        EXPECT_EQ(s.FontSize, f.ergebnis);
    }
}

// The lines stand one under the other, each centred on x, the block centred on y.
TEST(Einpassen, LinesAreCentredOneUnderTheOther) {
    draw::RecordingSurface s = draw::RecordingSurface::Printer();
    s.FontSize = 10;  // 100 twips per character, 230 per line
    druck::Zentriert_drucken(s, 5000, 3000, {"1234", "12"});
    s.EndDoc();
    const auto& ops = s.Jobs().at(0).pages.at(0).ops;
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].text, "1234");
    EXPECT_DOUBLE_EQ(ops[0].x1, 4800);
    EXPECT_DOUBLE_EQ(ops[0].y1, 2770);
    EXPECT_EQ(ops[1].text, "12");
    EXPECT_DOUBLE_EQ(ops[1].x1, 4900);
    EXPECT_DOUBLE_EQ(ops[1].y1, 3000);
}

}  // namespace
