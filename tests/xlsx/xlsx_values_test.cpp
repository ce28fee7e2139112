/*
 * Checks the xlsx value helpers: column names and numbers convert both ways, Value equality looks
 * at kind as well as content, and Array2D counts from 1 and raises VB error 9 outside its size.
 */
#include <gtest/gtest.h>

#include "platform/xlsx/xlsx.h"

using xlsx::Value;

TEST(XlsxColumns, NamesAndNumbersRoundTrip) {
    struct Case { int32_t number; const char* name; };
    // Names are bijective base 26 with no zero digit: 27 gives AA as 1*26+1, and 702 gives ZZ as
    // 26*26+26, so 703 needs a third letter.
    for (Case c : {Case{1, "A"}, Case{26, "Z"}, Case{27, "AA"}, Case{33, "AG"}, Case{34, "AH"}, Case{43, "AQ"},
                   Case{72, "BT"}, Case{81, "CC"}, Case{702, "ZZ"}, Case{703, "AAA"}, Case{16384, "XFD"}}) {
        EXPECT_EQ(xlsx::ColumnName(c.number), c.name);
        EXPECT_EQ(xlsx::ColumnNumber(c.name), c.number);
    }
    EXPECT_EQ(xlsx::ColumnNumber("ag"), 33);
    // Bad names, including XFE just past 16384, yield 0 instead of throwing; lowercase is
    // accepted.
    for (const char* bad : {"", "XFE", "AAAA", "A1", "$A"}) EXPECT_EQ(xlsx::ColumnNumber(bad), 0) << bad;
}

TEST(XlsxValue, KindsAndEquality) {
    EXPECT_TRUE(Value().IsEmpty());
    EXPECT_TRUE(Value(2.5).IsNumber());
    EXPECT_TRUE(Value(3).IsNumber());
    EXPECT_TRUE(Value("12").IsText());  // number-like text is text
    EXPECT_TRUE(Value::Boolean(false).IsBoolean());
    EXPECT_TRUE(Value::Error("#N/A").IsError());
    EXPECT_EQ(Value(3), Value(3.0));
    EXPECT_NE(Value("3"), Value(3));
    EXPECT_NE(Value::Boolean(true), Value(1));
    EXPECT_NE(Value::Error("#N/A"), Value("#N/A"));
    EXPECT_EQ(Value::Boolean(true), Value::Boolean(true));
}

TEST(XlsxArray2D, IsOneBasedAndChecksBounds) {
    xlsx::Array2D a(2000, 21);
    a(1, 1) = "first";
    a(2000, 21) = 7.0;
    EXPECT_EQ(a(1, 1), Value("first"));
    EXPECT_EQ(a(2000, 21), Value(7.0));
    EXPECT_TRUE(a(2, 2).IsEmpty());
    for (auto [r, c] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{2001, 1}, std::pair{1, 22}}) {
        try {
            a(r, c);
            ADD_FAILURE() << r << "," << c;
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.number(), 9);
        }
    }
}
