// A setting the INI file does not take holds for this session, and the user is told once,
// in the interface language, which file refused it and why.
#include <sys/stat.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>

#include "dialog_fixture.h"
#include "frame/mod01.h"
#include "frame/settings.h"
#include "platform/file/locked_update.h"
#include "support/read_only_places.h"
#include "support/refused_ini.h"
#include "support/together.h"

namespace {

using testing_support::Nicht_geschrieben;
using testing_support::RefusedIni;
using testing_support::Schreibgeschuetzt;

class SettingNotWritten : public dialogtest::DialogTest {};

// Every option the settings and menus write, with a value other than its variable holds.
struct Option {
    const char* key;
    void (*speichern)(int16_t);
    int16_t* variable;
    std::string* text;
    int16_t wert;
};

const Option kOptionen[] = {
    {"Druckvorschau", Druckvorschau_speichern, &Druckvorschau, &Druckvorschau_Text, 2},
    {"Vollbildmodus", Vollbildmodus_speichern, &Vollbildmodus, &Vollbildmodus_Text, 2},
    {"Excel_Leiterdaten_Merker", Excel_Leiterdaten_Merker_speichern, &Excel_Leiterdaten_Merker,
     &Excel_Leiterdaten_Merker_Text, 1},
    {"Formel_merker", Formel_merker_speichern, &Formel_merker, &Formel_merker_Text, 1},
    {"Gravi_merker", Gravi_merker_speichern, &Gravi_merker, &Gravi_merker_Text, 2},
    {"wzsz_merker", wzsz_merker_speichern, &wzsz_merker, &wzsz_merker_Text, 1},
    {"wi_v_wi_merker", wi_v_wi_merker_speichern, &wi_v_wi_merker, &wi_v_wi_merker_Text, 0},
    {"Mess_merker", Mess_merker_speichern, &Mess_merker, &Mess_merker_Text, -1},
    {"cigre_TKW_merker", cigre_TKW_merker_speichern, &cigre_TKW_merker, &cigre_TKW_merker_Text, 1},
    {"Punkt_Komma_Format_merker", Punkt_Komma_Format_merker_speichern, &Punkt_Komma_Format_merker,
     &Punkt_Komma_Format_merker_Text, 1},
    {"Excel_Zelle_Array_Schreiben_Merker", Excel_Zelle_Array_Schreiben_Merker_speichern,
     &Excel_Zelle_Array_Schreiben_Merker, &Excel_Zelle_Array_Schreiben_Merker_Text, 1},
};

const char* const kVorher = "[WUX]\r\nDruckvorschau=1\r\n";

TEST_F(SettingNotWritten, EveryOptionIsToldOnceAndHoldsForTheSession) {
    RefusedIni refused(INI_Datei, kVorher);
    for (int16_t sprache : {1, 2}) {
        for (const Option& o : kOptionen) {
            SCOPED_TRACE(std::string(o.key) + " language " + std::to_string(sprache));
            LangId = sprache;
            Programmname = sprache == 1 ? "Titel" : "Title";
            *o.variable = 99;
            *o.text = "99";
            rec.messages.clear();
            o.speichern(o.wert);
            ASSERT_EQ(rec.messages.size(), 1u);
            EXPECT_EQ(rec.messages[0].prompt, Nicht_geschrieben(sprache, o.key, INI_Datei, Schreibgeschuetzt(sprache)));
            EXPECT_EQ(rec.messages[0].icon(), sys::vbExclamation);
            EXPECT_EQ(rec.messages[0].title, Programmname);
            EXPECT_EQ(*o.variable, o.wert);
            EXPECT_EQ(*o.text, std::to_string(o.wert));
        }
    }
    // The gravity choice is in force with its constant.
    EXPECT_DOUBLE_EQ(Erdbeschleunigung, 9.78);
    EXPECT_EQ(testing_support::ReadFile(INI_Datei), kVorher);
}

// A file that takes the write tells nothing.
TEST_F(SettingNotWritten, AWrittenOptionTellsNothing) {
    for (const Option& o : kOptionen) {
        SCOPED_TRACE(o.key);
        o.speichern(o.wert);
        EXPECT_EQ(Wux(o.key), std::to_string(o.wert));
    }
    EXPECT_TRUE(rec.messages.empty());
}

// Another program keeps writing the file past the wait: the reason says so in our words.
TEST_F(SettingNotWritten, AFileAnotherProgramKeepsWritingIsToldAsSuch) {
    using namespace std::chrono_literals;
    testing_support::WriteFile(INI_Datei, kVorher);
    whole_file::SetLockWaitForTest(100ms);
    {
        testing_support::HeldLock held(INI_Datei);
        ASSERT_TRUE(held.Held());
        const char* const grund[] = {"ein anderes Programm schreibt die Datei gerade und ist nicht rechtzeitig "
                                     "fertig geworden",
                                     "another program is writing the file and did not finish in time"};
        for (int16_t sprache : {1, 2}) {
            SCOPED_TRACE(sprache);
            LangId = sprache;
            rec.messages.clear();
            Vollbildmodus_speichern(2);
            ASSERT_EQ(rec.messages.size(), 1u);
            EXPECT_EQ(rec.messages[0].prompt, Nicht_geschrieben(sprache, "Vollbildmodus", INI_Datei, grund[sprache - 1]));
            EXPECT_EQ(Vollbildmodus, 2);
        }
    }
    whole_file::SetLockWaitForTest(0ms);
    EXPECT_EQ(testing_support::ReadFile(INI_Datei), kVorher);
}

// A file or a folder the user may not write (as every user it binds): the option is told
// once with the file and the reason at the end, and holds for the session.
TEST_F(SettingNotWritten, AFileOrFolderTheUserMayNotWriteIsToldWithItsReason) {
    testing_support::InEveryReadOnlyPlace(
        "vzm_8261.ini", [](const std::string& file) { testing_support::WriteFile(file, kVorher); },
        [this](const testing_support::ReadOnlyPlace& place, const std::string& file) {
            INI_Datei = file;
            for (int16_t sprache : {1, 2}) {
                SCOPED_TRACE(sprache);
                LangId = sprache;
                rec.messages.clear();
                Gravi_merker = 1;
                Gravi_merker_speichern(3);
                EXPECT_EQ(Gravi_merker, 3);
                ASSERT_EQ(rec.messages.size(), 1u);
                const std::string& meldung = rec.messages[0].prompt;
                const std::string kopf = Nicht_geschrieben(sprache, "Gravi_merker", file, "");
                const std::string grund = place.Reason(file, sprache == 1);
                EXPECT_EQ(meldung.rfind(kopf, 0), 0u) << meldung;
                ASSERT_GE(meldung.size(), grund.size()) << meldung;
                EXPECT_EQ(meldung.substr(meldung.size() - grund.size()), grund) << meldung;
            }
            EXPECT_EQ(testing_support::ReadFile(file), kVorher);
        });
}

}  // namespace
