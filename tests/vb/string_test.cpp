/*
 * Checks the VB string functions on UTF-8 text. Positions and lengths count characters from 1, not
 * bytes. A negative count, a start below 1, an empty Asc argument or a Chr code above 255 raises
 * error 5, while a start past the end gives an empty result or 0. Chr and Asc map codes through a
 * single-byte code page, in which 128 is the euro sign and 176 the degree sign.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/vb/vb.h"
#include "separator_scope.h"

namespace {

TEST(Strings, MidLeftRightCountFromOne) {
    EXPECT_EQ(vb::Mid("Hallo", 2, 3), "all");
    EXPECT_EQ(vb::Mid("Hallo", 4), "lo");
    EXPECT_EQ(vb::Mid("Hallo", 5, 10), "o");
    // Mid gives "" once the start passes the last character, and a length that runs past the end
    // is cut to what is left.
    EXPECT_EQ(vb::Mid("Hallo", 6), "");   // beyond the end: empty, no error
    EXPECT_EQ(vb::Mid("Hallo", 99, 2), "");
    EXPECT_EQ(vb::Mid("Hallo", 1, 0), "");
    EXPECT_EQ(vb::Mid("", 1), "");
    EXPECT_EQ(vb::Left("abc", 0), "");
    EXPECT_EQ(vb::Left("abc", 5), "abc");
    EXPECT_EQ(vb::Right("abc", 2), "bc");
    EXPECT_EQ(vb::Right("abc", 9), "abc");
    EXPECT_EQ(vb::Right("abc", 0), "");
}

TEST(Strings, InvalidCountsAndPositionsRaise5) {
    EXPECT_EQ(ErrorNumberOf([] { vb::Left("abc", -1); }), 5);
    EXPECT_EQ(ErrorNumberOf([] { vb::Right("abc", -1); }), 5);
    EXPECT_EQ(ErrorNumberOf([] { vb::Mid("abc", 0); }), 5);
    EXPECT_EQ(ErrorNumberOf([] { vb::Mid("abc", 1, -2); }), 5);
    // InStr also refuses a start of 0, while a start past the end just finds nothing.
    EXPECT_EQ(ErrorNumberOf([] { vb::InStr("abc", "b", 0); }), 5);
    EXPECT_EQ(ErrorNumberOf([] { vb::Space(-1); }), 5);
    EXPECT_EQ(ErrorNumberOf([] { vb::Chr(256); }), 5);
    EXPECT_EQ(ErrorNumberOf([] { vb::Asc(""); }), 5);
}

TEST(Strings, PositionsCountCharactersNotBytes) {
    // "Größe" has 5 characters even though ö and ß take two bytes each in UTF-8.
    EXPECT_EQ(vb::Len("Größe"), 5);
    EXPECT_EQ(vb::Left("Größe", 3), "Grö");
    EXPECT_EQ(vb::Mid("Größe", 4, 1), "ß");
    EXPECT_EQ(vb::Right("Stärke", 5), "tärke");
    EXPECT_EQ(vb::InStr("Größe", "e"), 5);
    EXPECT_EQ(vb::InStrRev("ä/ö/ü", "/"), 4);
}

TEST(Strings, InStrAndInStrRev) {
    EXPECT_EQ(vb::InStr("abcabc", "c"), 3);
    EXPECT_EQ(vb::InStr("abcabc", "c", 4), 6);
    EXPECT_EQ(vb::InStr("abc", "x"), 0);
    EXPECT_EQ(vb::InStr("abc", "c", 9), 0);
    EXPECT_EQ(vb::InStr("", "a"), 0);
    // An empty search text is found at the start position itself.
    EXPECT_EQ(vb::InStr("abc", "", 2), 2);
    // The last "/" in "C:/data/..." is the 8th character.
    EXPECT_EQ(vb::InStrRev("C:/data/kyt01.mdb", "/"), 8);
    EXPECT_EQ(vb::InStrRev("abc", "x"), 0);
    EXPECT_EQ(vb::InStrRev("", "x"), 0);
}

TEST(Strings, TrimRemovesBlanksOnly) {
    EXPECT_EQ(vb::Trim("  a b  "), "a b");
    // Only spaces are removed, so a tab stays.
    EXPECT_EQ(vb::Trim("\ta "), "\ta");
    EXPECT_EQ(vb::Trim("   "), "");
    EXPECT_EQ(vb::LTrim("  a  "), "a  ");
    EXPECT_EQ(vb::RTrim("  a  "), "  a");
}

TEST(Strings, CaseCoversUmlauts) {
    // ß has no single capital and stays, and ÷ has no case at all.
    EXPECT_EQ(vb::UCase("größe äöü abc"), "GRÖßE ÄÖÜ ABC");
    EXPECT_EQ(vb::LCase("ÄÖÜ ABC"), "äöü abc");
    EXPECT_EQ(vb::UCase("÷"), "÷");
}

TEST(Strings, BuildersAndCharacterCodes) {
    EXPECT_EQ(vb::Space(3), "   ");
    EXPECT_EQ(vb::String(3, U'-'), "---");
    EXPECT_EQ(vb::String(2, U'°'), "°°");
    EXPECT_EQ(vb::Replace("a,b,,c", ",", ", "), "a, b, , c");
    EXPECT_EQ(vb::Replace("abc", "", "x"), "abc");
    // Matches are replaced from left to right without overlap, so "aaa" gives "b" followed by the
    // remaining "a".
    EXPECT_EQ(vb::Replace("aaa", "aa", "b"), "ba");
    EXPECT_EQ(vb::Chr(65), "A");
    EXPECT_EQ(vb::Chr(13) + vb::Chr(10), vb::vbCrLf);
    EXPECT_EQ(vb::Chr(176), "°");
    EXPECT_EQ(vb::Chr(128), "€");
    EXPECT_EQ(vb::Asc("A"), 65);
    EXPECT_EQ(vb::Asc("°C"), 176);
    EXPECT_EQ(vb::Asc("€"), 128);
    EXPECT_EQ(vb::Asc("ä"), 228);
    EXPECT_EQ(vb::Asc("\u4e00"), 63);  // no code in the code page
}

}  // namespace
