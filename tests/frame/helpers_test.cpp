// The shared helpers: duration text, arithmetic helpers, key filters, quit question,
// locale and file tests.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "frame/mod01.h"
#include "frame/modul_h.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"
#include "support/temp_dir.h"

namespace {

// Takes end and start as day numbers with fractions. Hours are not wrapped at 24 (26 h, 49 h), and
// minutes and seconds have two digits; 3725 s gives 1 h 02 min 05 sec.
TEST(Helpers, DurationText) {
    struct Case {
        double seconds;
        const char* text;
    } cases[] = {
        {3725, "1 h 02 min 05 sec"}, {26 * 3600, "26 h 00 min 00 sec"}, {0, "0 h 00 min 00 sec"},
        {90 * 60, "1 h 30 min 00 sec"}, {59, "0 h 00 min 59 sec"},     {49 * 3600 + 61, "49 h 01 min 01 sec"},
    };
    // Date-time values as the batches take them from the clock: a day number and its fraction.
    for (double start : {0.0, 45321.3771, 45321.999}) {
        for (const auto& c : cases) {
            // Seconds become days through / 86400. A start of 45321.999 makes most cases cross
            // into the next day, so the text must not depend on the fraction of the start.
            const double end = start + c.seconds / 86400.0;
            EXPECT_EQ(H_Zeitdauer_formatieren(end, start), c.text) << start << " + " << c.seconds;
        }
    }
}

// The value for 0 equals 1.5708 to double precision, not π/2, and the others lie within 5e-5 of
// four-decimal values. Exactly ±1 raises VbError 11, while values outside [-1, 1] raise 5.
TEST(Helpers, ArcCos) {
    EXPECT_DOUBLE_EQ(H_ArcCos(0), 1.5708);
    EXPECT_NEAR(H_ArcCos(0.5), 1.0472, 5e-5);
    EXPECT_NEAR(H_ArcCos(-0.5), 2.0944, 5e-5);
    for (double x : {1.0, -1.0}) {
        try {
            H_ArcCos(x);
            ADD_FAILURE() << x;
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.number(), 11) << x;
        }
    }
    for (double x : {1.5, -2.0}) {
        try {
            H_ArcCos(x);
            ADD_FAILURE() << x;
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.number(), 5) << x;
        }
    }
}

TEST(Helpers, DegreesAndLogarithm) {
    // The result equals 3.141592654 exactly, so the conversion uses that ten-digit constant.
    EXPECT_DOUBLE_EQ(H_Grad_in_Bogenmass(180), 3.141592654);
    EXPECT_DOUBLE_EQ(H_Grad_in_Bogenmass(90), 3.141592654 / 2);
    EXPECT_NEAR(H_Log10(1000), 3, 1e-12);
    EXPECT_NEAR(H_Log10(0.01), -2, 1e-12);
    // Zero and negative arguments both raise VbError 5.
    for (double x : {0.0, -1.0}) {
        try {
            H_Log10(x);
            ADD_FAILURE() << x;
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.number(), 5);
        }
    }
}

// All 256 byte values are tried; the key is changed in place. Only '0'–'9' and 8 are kept, and
// every other value becomes 0.
TEST(Helpers, DigitFilter) {
    for (int k = 0; k < 256; ++k) {
        int16_t key = static_cast<int16_t>(k);
        H_Ziffern_Tastenfilter(key);
        const bool passes = (k >= '0' && k <= '9') || k == 8;
        EXPECT_EQ(key, passes ? k : 0) << k;
    }
}

class KeyCheck : public ::testing::Test {
protected:
    void SetUp() override { MOD01_Startwerte_setzen(); }
    sys::RecordingUi ui;
};

// With setting 1, digits, backspace, '-' and ',' pass, '.' is dropped with a message, and letters
// and space are dropped silently. Setting 2 swaps the roles of '.' and ','. Settings 0 and 3 pass
// any key. The loop checks that the language changes none of this.
TEST_F(KeyCheck, SeparatorTable) {
    struct Case {
        int16_t setting;
        char key;
        bool passes;
        bool message;
    } cases[] = {
        {1, '5', true, false}, {1, '\b', true, false}, {1, '-', true, false}, {1, ',', true, false},
        {1, '.', false, true}, {1, 'a', false, false}, {1, ' ', false, false}, {1, 'e', false, false},
        {2, '0', true, false}, {2, '.', true, false}, {2, '-', true, false}, {2, ',', false, true},
        {2, 'x', false, false}, {0, 'a', true, false}, {0, '.', true, false}, {3, ',', true, false},
    };
    for (int16_t lang : {1, 2}) {
        LangId = lang;
        for (const auto& c : cases) {
            ui.clear();
            Punkt_Komma_Format_merker = c.setting;
            int16_t key = c.key;
            H_Dezimaltrenner_Tastenpruefung(key);
            EXPECT_EQ(key, c.passes ? c.key : 0) << c.setting << " '" << c.key << "'";
            EXPECT_EQ(ui.messages.size(), c.message ? 1u : 0u) << c.setting << " '" << c.key << "'";
        }
    }
}

// The message text for the refused separator depends on the setting and the language, and is also
// kept in Eingabemeldung.
TEST_F(KeyCheck, SeparatorMessages) {
    struct Case {
        int16_t setting;
        int16_t lang;
        char key;
        const char* title;
        const char* text;
    } cases[] = {
        {1, 1, '.', "Unzulässige Eingabe!",
         "Als Dezimaltrennzeichen ist im Windows-Benutzerprofil das Dezimalkomma ( , ) eingestellt.\r\n"
         "Bitte geben Sie deshalb zur Trennung des ganzzahligen und des gebrochenens Teils einer Zahl das Komma als "
         "Dezimaltrennzeichen ein!"},
        {1, 2, '.', "Input inadmissible!",
         "The decimal comma ( , ) is set as the decimal separator in the Windows user profile.\r\n"
         "So please specify the comma as decimal separatorto separate the integer part and the fraction part!"},
        {2, 1, ',', "Unzulässige Eingabe!",
         "Als Dezimaltrennzeichen ist im Windows-Benutzerprofil der Dezimalpunkt ( . ) eingestellt.\r\n"
         "bitte geben Sie deshalb zur Trennung des ganzzahligen und des gebrochenens Teils einer Zahl den Punkt als "
         "Dezimaltrennzeichen ein!"},
        {2, 2, ',', "Input inadmissible!",
         "The decimal point ( . ) is set as the decimal separator in the Windows user profile.\r\n"
         "So please specify the point as decimal separator to separate the integer part and the fraction part!"},
    };
    for (const auto& c : cases) {
        ui.clear();
        Punkt_Komma_Format_merker = c.setting;
        LangId = c.lang;
        int16_t key = c.key;
        H_Dezimaltrenner_Tastenpruefung(key);
        EXPECT_EQ(key, 0);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].title, c.title);
        EXPECT_EQ(ui.messages[0].prompt, c.text);
        EXPECT_EQ(ui.messages[0].style, sys::vbCritical);
        EXPECT_EQ(Eingabemeldung, c.text);
    }
    // Another language: discarded without a message.
    ui.clear();
    // With a language other than 1 or 2, the refused '.' is still dropped, but no message is
    // shown.
    LangId = 3;
    Punkt_Komma_Format_merker = 1;
    int16_t key = '.';
    H_Dezimaltrenner_Tastenpruefung(key);
    EXPECT_EQ(key, 0);
    EXPECT_TRUE(ui.messages.empty());
}

class QuitQuestion : public ::testing::Test {
protected:
    void SetUp() override { MOD01_Startwerte_setzen(); }
    sys::RecordingUi ui;
};

// The question uses style 52 and the application title, and its prompt is kept in Meldungstext. No
// returns; an empty reply list counts as Escape and also returns with vbNo. Yes throws
// sys::ProgramEnd.
TEST_F(QuitQuestion, YesEndsNoAndEscapeReturn) {
    struct Case {
        int16_t lang;
        const char* prompt;
    } cases[] = {{1, "Wollen Sie das Programm wirklich abbrechen bzw. beenden? "},
                 {2, "Do you really want to close the application ?"}};
    for (const auto& c : cases) {
        LangId = c.lang;
        ui.clear();
        ui.replies = {sys::vbNo};
        H_Programm_beenden();
        EXPECT_EQ(MsgBox_Antwort, sys::vbNo);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].prompt, c.prompt);
        EXPECT_EQ(ui.messages[0].style, 52);
        EXPECT_EQ(ui.messages[0].title, sys::AppTitle());
        EXPECT_EQ(Meldungstext, c.prompt);

        ui.clear();  // no reply scripted: the box is closed with Escape
        H_Programm_beenden();
        EXPECT_FALSE(ui.ended);
        EXPECT_EQ(MsgBox_Antwort, sys::vbNo);

        ui.clear();
        ui.replies = {sys::vbYes};
        EXPECT_THROW(H_Programm_beenden(), sys::ProgramEnd);
        EXPECT_EQ(MsgBox_Antwort, sys::vbYes);
    }
}

// Every reply other than vbYes, 0 included, returns without ending.
TEST_F(QuitQuestion, OnlyAnExplicitYesEnds) {
    LangId = 2;
    for (int answer : {int(sys::vbOK), int(sys::vbCancel), int(sys::vbAbort), int(sys::vbRetry), int(sys::vbIgnore), 0}) {
        ui.clear();
        ui.replies = {answer};
        H_Programm_beenden();
        EXPECT_FALSE(ui.ended) << answer;
    }
}

// With LangId 3, nothing is asked, so nothing can end.
TEST_F(QuitQuestion, OtherLanguageNeitherAsksNorEnds) {
    LangId = 3;
    H_Programm_beenden();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(ui.ended);
}

// Only LOCALE_SDECIMAL returns the separator set for the test, and type 15 gives empty text. The
// separator is set back to 0 at the end so later tests do not see the last value.
TEST(Helpers, LocaleDecimalSeparator) {
    vb::SetDecimalSeparatorForTest(',');
    EXPECT_EQ(H_GetLocaleInfo(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL), ",");
    vb::SetDecimalSeparatorForTest('.');
    EXPECT_EQ(H_GetLocaleInfo(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL), ".");
    EXPECT_EQ(H_GetLocaleInfo(LOCALE_USER_DEFAULT, 15), "");
    vb::SetDecimalSeparatorForTest(0);
}

// Only a regular file counts. A directory, a missing name and an empty path all give false.
TEST(Helpers, FileExists) {
    testing_support::TempDir dir;
    testing_support::WriteFile(dir.file("einseil1.dat"), "x");
    std::filesystem::create_directory(dir.path() / "folder");
    EXPECT_TRUE(H_Datei_vorhanden(dir.file("einseil1.dat")));
    EXPECT_FALSE(H_Datei_vorhanden(dir.file("folder")));
    EXPECT_FALSE(H_Datei_vorhanden(dir.file("missing.dat")));
    EXPECT_FALSE(H_Datei_vorhanden(""));
}

}  // namespace
