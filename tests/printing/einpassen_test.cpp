// Fitting printed texts into their places: smaller in half points, then more lines broken
// at a separator or at any character, cut only when nothing fits. Widths by the built-in
// measurer: 0.5 em per character (0.55 bold), a line 1.15 em high, 1 pt = 20 twips.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/draw/recording_surface.h"
#include "printing/einpassen.h"

namespace {

// The order of the fitting: one line set smaller, then two, three ... lines as the height
// holds, each count from the first size down; at the separators first, then at any
// character; cut with the mark only when nothing fits.
TEST(Einpassen, SmallerThenMoreLinesThenAnyCharacterThenCut) {
    struct Fall {
        const char* text;
        double groesse, breite, hoehe;
        std::vector<std::string_view> trenner;
        double frei;  // kept free after the last line
        std::vector<std::string> zeilen;
        double ergebnis;  // pt
    };
    const std::vector<std::string_view> slash{"/"}, standard(druck::kTrenner.begin(), druck::kTrenner.end());
    const Fall faelle[] = {
        // 9 characters at 9 pt: 810 twips wide, 207 high.
        {"1234/5678", 9, 1000, 400, slash, 0, {"1234/5678"}, 9},
        {"1234/5678", 9, 810, 400, slash, 0, {"1234/5678"}, 9},
        // 765 at 8.5 pt, 720 at 8, 675 at 7.5.
        {"1234/5678", 9, 700, 400, slash, 0, {"1234/5678"}, 7.5},
        // A line as high as the place fits; a place lower than one line at 6 pt is no
        // reason to cut (138 twips high).
        {"1234/5678", 9, 1000, 207, slash, 0, {"1234/5678"}, 9},
        {"1234/5678", 9, 1000, 100, slash, 0, {"1234/5678"}, 6},
        // 23 characters: 1380 twips even at 6 pt. At 7 pt two lines are 322 high; the
        // break after the second value leaves the lines most even (12 and 11 characters).
        {"12000/12008/12016/12024", 7, 1280, 360, slash, 0, {"12000/12008/", "12016/12024"}, 7},
        // Two lines start again from the first size, then get smaller for the height:
        // 414 high at 9 pt, 391 at 8.5, 368 at 8, 345 at 7.5.
        {"12000/12008/12016/12024", 9, 1280, 360, slash, 0, {"12000/12008/", "12016/12024"}, 7.5},
        // Blanks at the break go; of two breaks as even, the fuller first line.
        {"AAAA   BBBB   CCCC   ", 8, 800, 400, {"   "}, 0, {"AAAA   BBBB", "CCCC"}, 7},
        // Three lines where the height holds them: 552 high at 8 pt, 483 at 7.
        {"1234 5678 9012", 8, 400, 500, standard, 0, {"1234", "5678", "9012"}, 7},
        // A separator that serves is taken before a smaller size: "-" stays on its line.
        {"ABC-DEFGHIJ", 8, 600, 400, standard, 0, {"ABC-", "DEFGHIJ"}, 8},
        // No separator: broken at any character, two lines of 299 at 6.5 pt; a
        // character of several bytes is never split.
        {"ABCDEFGHIJKL", 8, 400, 300, standard, 0, {"ABCDEF", "GHIJKL"}, 6.5},
        {"ÄÖÜÄÖÜÄÖÜÄÖÜ", 8, 400, 300, standard, 0, {"ÄÖÜÄÖÜ", "ÄÖÜÄÖÜ"}, 6.5},
        // Room kept after the last line: 200 twips leave one line at 6.5 pt (585 + 200),
        // 400 twips two lines at 8 pt (320 + 400 on the last).
        {"1234 5678", 8, 800, 400, standard, 200, {"1234 5678"}, 6.5},
        {"1234 5678", 8, 800, 400, standard, 400, {"1234", "5678"}, 8},
        // Nothing fits even at 6 pt on the two lines 400 twips hold: the lines before the
        // last as full as they go, the last cut with the mark (60 twips at 6 pt).
        {"123456789012345678901234567890", 8, 500, 400, slash, 0, {"12345678", "9012345…"}, 6},
        {"1234567890/1234567890", 8, 300, 400, slash, 0, {"12345", "6789…"}, 6},
        {"/1234567890123", 8, 300, 400, slash, 0, {"/1234", "5678…"}, 6},
        // One line only: set smaller, then cut.
        {"1234567890", 8, 300, 200, slash, 0, {"1234…"}, 6},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.text) + " " + std::to_string(f.breite) + " x " + std::to_string(f.hoehe));
        draw::RecordingSurface s = draw::RecordingSurface::Printer();
        s.FontSize = f.groesse;
        EXPECT_EQ(druck::In_Zeilen_einpassen(s, f.text, f.breite, f.hoehe, f.trenner, f.frei), f.zeilen);
        EXPECT_EQ(s.FontSize, f.ergebnis);
    }
}

// At every width and height: each line inside the width, the lines inside the height
// (one line may be higher than a very low place), never below 6 pt; a text that fits
// whole keeps every character in order, one that does not ends with the mark.
TEST(Einpassen, EveryLineStaysInsideItsPlace) {
    const char* texte[] = {"243-AL1/39-ST1A Sonderausfuehrung OPGW Nord-Sued 2",
                           "243-AL1/39-ST1A-OPGW48-Sonderausfuehrung-NordSued",
                           "ÜbergrößeÄquatorüberspannungLeiterseilAluminiumStahl"};
    for (const char* text : texte) {
        for (double breite = 200; breite <= 4000; breite += 190) {
            for (double hoehe = 100; hoehe <= 700; hoehe += 60) {
                SCOPED_TRACE(std::string(text) + " " + std::to_string(breite) + " x " + std::to_string(hoehe));
                draw::RecordingSurface s = draw::RecordingSurface::Printer();
                s.FontSize = 10;
                s.FontBold = true;
                const std::optional<std::vector<std::string>> ganz = druck::Ganz_einpassen(s, text, breite, hoehe);
                s.FontSize = 10;
                const std::vector<std::string> zeilen = druck::In_Zeilen_einpassen(s, text, breite, hoehe);
                ASSERT_FALSE(zeilen.empty());
                EXPECT_GE(s.FontSize, 6);
                if (zeilen.size() > 1) EXPECT_LE(s.TextHeight("") * static_cast<double>(zeilen.size()), hoehe);
                for (const std::string& z : zeilen) EXPECT_LE(s.TextWidth(z), breite) << z;
                std::string zusammen;
                for (const std::string& z : zeilen) zusammen += z;
                std::string ohne_blanks(text);
                std::erase(ohne_blanks, ' ');
                std::erase(zusammen, ' ');
                if (ganz) {
                    EXPECT_EQ(*ganz, zeilen);
                    EXPECT_EQ(zusammen, ohne_blanks);
                } else {
                    EXPECT_TRUE(zeilen.back().ends_with("…")) << zeilen.back();
                    EXPECT_EQ(s.FontSize, 6);
                }
            }
        }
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
