// The page frame: page count, title rule and the language of the texts.
#include "tbb_fixture.h"

#include "printing/seitenrahmen.h"

namespace {

using Seitenrahmen = TbbPrintTest;

// Steps and pages of a table. The steps are the whole steps of the range, where the
// input window's table ends too: 20 to 75 by 10 has the rows 20 ... 70.
TEST_F(Seitenrahmen, PageCount) {
    struct Fall {
        bool temperatur;
        double min, max, schritt;
        int zeilen, tabellenseiten, seiten;
    };
    const Fall faelle[] = {
        {true, 0, 100, 1, 100, 4, 5},   {true, 20, 80, 2, 30, 1, 2},    {true, 20, 100, 5, 16, 1, 2},
        {true, 0, 31, 1, 31, 1, 2},     {true, 0, 32, 1, 32, 2, 3},     {true, 0, 62, 1, 62, 2, 3},
        {true, 0, 63, 1, 63, 3, 4},     {true, 20, 75, 10, 5, 1, 2},    {true, 20, 78, 10, 5, 1, 2},
        {true, 20, 65, 10, 4, 1, 2},    {true, 80, 20, 10, 6, 1, 2},    {true, 50, 50, 10, 0, 0, 1},
        {true, 20, 80.1, 0.1, 601, 20, 21}, {false, 0, 3100, 100, 31, 1, 2}, {false, 0, 3100, 50, 62, 2, 3},
        {false, 0, 1000, 10, 100, 4, 5},
    };
    for (const Fall& f : faelle) {
        if (f.temperatur) {
            TemperaturGegeben(80);
            Stromtabelle(f.min, f.max, f.schritt, {0.6});
        } else {
            StromGegeben("100");
            Temperaturtabelle(f.min, f.max, f.schritt, {0.6});
        }
        druck::Seiten_zaehlen();
        SCOPED_TRACE(std::to_string(f.min) + ".." + std::to_string(f.max) + " / " + std::to_string(f.schritt));
        EXPECT_EQ(Druck_Zeilen, f.zeilen);
        EXPECT_EQ(Druck_Tabellenseiten, f.tabellenseiten);
        EXPECT_EQ(Druck_Seiten, f.seiten);
    }
    // Both modes or none: the steps of the last count stay.
    Druck_Zeilen = 7;
    Leitertemp_Merker = Stromstaerke_Merker = vbFalse;
    druck::Seiten_zaehlen();
    EXPECT_EQ(Druck_Zeilen, 7);
    EXPECT_EQ(Druck_Seiten, 2);
}

TEST_F(Seitenrahmen, StepsThatCannotBeCountedRaiseErrors) {
    TemperaturGegeben(80);
    for (double schritt : {0.0, -1.0, std::nan("")}) {
        Stromtabelle(20, 80, schritt, {0.6});
        try {
            druck::Seiten_zaehlen();
            ADD_FAILURE() << schritt;
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.number(), vb::errDivByZero);
        }
    }
    StromGegeben("100");
    Temperaturtabelle(0, 40000, 1, {0.6});
    try {
        druck::Seiten_zaehlen();
        ADD_FAILURE();
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), vb::errOverflow);
    }
}

TEST_F(Seitenrahmen, TitleNamesTheModeAndTheMethods) {
    struct Fall {
        int t601, t207, tbb, webs, kirn;
        const char* namen;
    };
    const Fall faelle[] = {
        {0, 0, 1, 0, 0, "Puffer"},
        {1, 1, 0, 1, 1, "Cigre TB 601 / Cigre TB 207 / Webs / Kirn"},
        {1, 0, 1, 0, 0, "Cigre TB 601 / Puffer"},
        {0, 0, 0, 1, 0, "Webs"},
        {0, 0, 0, 0, 1, "Kirn"},
        {0, 1, 0, 0, 1, "Cigre TB 207 / Kirn"},
        {1, 0, 0, 1, 0, "Cigre TB 601 / Webs"},
        {0, 0, 0, 0, 0, ""},
    };
    for (const Fall& f : faelle) {
        rechnung_cigre601_merker = f.t601;
        rechnung_cigre207_merker = f.t207;
        rechnung_TBB_merker = f.tbb;
        rechnung_webs_merker = f.webs;
        rechnung_kirn_merker = f.kirn;
        LangId_print = 1;
        StromGegeben("100");
        EXPECT_EQ(druck::Titel_Seite1(), std::string(" Temperaturberechnung nach ") + f.namen);
        TemperaturGegeben(80);
        EXPECT_EQ(druck::Titel_Seite1(), std::string("Stromstärkeberechnung nach ") + f.namen);
        LangId_print = 2;
        EXPECT_EQ(druck::Titel_Seite1(), std::string("current load calculation: ") + f.namen);
        StromGegeben("100");
        EXPECT_EQ(druck::Titel_Seite1(), std::string("temperature calculation: ") + f.namen);
    }
}

TEST_F(Seitenrahmen, FooterDateShowsTheDayBeforeTheMonthInTheLocaleSeparators) {
    struct Fall {
        int jahr, monat, tag, stunde, minute, sekunde;
        char datum, zeit;  // the locale's separators
        const char* text;
    } const faelle[] = {
        {2026, 3, 4, 5, 6, 7, '.', ':', "04.03.2026 / 05:06"},
        {2026, 12, 31, 23, 59, 59, '.', ':', "31.12.2026 / 23:59"},
        {2027, 1, 2, 0, 0, 0, '/', '.', "02/01/2027 / 00.00"},
    };
    for (const Fall& f : faelle) {
        vb::SetClockForTest([&f] { return vb::DateSerial(f.jahr, f.monat, f.tag) + vb::TimeSerial(f.stunde, f.minute, f.sekunde); });
        vb::SetDateSeparatorForTest(f.datum);
        vb::SetTimeSeparatorForTest(f.zeit);
        EXPECT_EQ(druck::Druckzeitpunkt(), f.text);
    }
}

}  // namespace
