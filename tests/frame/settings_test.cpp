// Reading and writing the INI file and the per-user settings as start-up and the
// option handlers do.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "frame/mod01.h"
#include "frame/settings.h"
#include "platform/system/system.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"
#include "support/temp_dir.h"

using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

namespace {

class Settings : public ::testing::Test {
protected:
    void SetUp() override {
        // The start values are set first so that the assignments below override them for every
        // test.
        MOD01_Startwerte_setzen();
        LangId = 1;
        // The file name only points into the fresh temporary folder; nothing is written there
        // until a test calls Ini, so tests that never call it read a missing file.
        INI_Datei = dir.file("vzm_8261.ini");
        // Default folder: a missing, empty or not-found Berechnungsdaten path, and the worst-case
        // and standard-case files, are placed in this folder.
        Datenordner = "/srv/appdata/KYT V.8.2";
        ::setenv("KYT_USER_SETTINGS", dir.file("user.ini").c_str(), 1);
        // With ',' as the separator, start-up sets Punkt_Komma_Format_merker to 1; TearDown passes
        // 0 to end the override.
        vb::SetDecimalSeparatorForTest(',');
    }
    void TearDown() override {
        ::unsetenv("KYT_USER_SETTINGS");
        vb::SetDecimalSeparatorForTest(0);
    }
    void Ini(const std::string& content) { WriteFile(INI_Datei, content); }
    TempDir dir;
};

// Where a key has no default text, its twin is left empty: wi_v_wi_merker is -1 and Mess_merker is
// 0, both with "" as text.
TEST_F(Settings, MissingFileGivesEveryDefault) {
    const Starteinstellungen s = Einstellungen_beim_Start_lesen();
    EXPECT_FALSE(s.Seildatenbank_vorhanden);
    EXPECT_FALSE(s.Einseil1_dat_vorhanden);
    // The not-found marker stays in the variable, and Seildatenbank_vorhanden is false alongside
    // it.
    EXPECT_EQ(Seildatenbanknamepluspfad, "kein Eintrag gefunden");  // kept as read
    EXPECT_EQ(Berechnungsdaten, "/srv/appdata/KYT V.8.2/kyt01.mdb");
    EXPECT_EQ(Berechnungsdaten_Verzeichnis, "/srv/appdata/KYT V.8.2");
    EXPECT_EQ(worstcasedaten, "/srv/appdata/KYT V.8.2/worstcas.mdb");
    EXPECT_EQ(s.Standardfalldaten, "/srv/appdata/KYT V.8.2/stcas.mdb");
    // Druckziel is derived from Druckvorschau: 1 gives 0 here, and 2 gives 1 in the next test.
    EXPECT_EQ(Druckvorschau, 1);
    EXPECT_EQ(Druckziel, 0);
    EXPECT_EQ(Vollbildmodus, 1);
    EXPECT_EQ(Excel_Leiterdaten_Merker, 2);
    EXPECT_EQ(Excel_Leiterdaten_Merker_Text, "2");
    EXPECT_EQ(Formel_merker, 2);
    EXPECT_EQ(Formel_merker_Text, "2");
    EXPECT_EQ(Gravi_merker, 1);
    EXPECT_EQ(Gravi_merker_Text, "1");
    // Erdbeschleunigung follows Gravi_merker: 1 gives 9.80665, 2 gives 9.78 and 3 gives 9.83.
    EXPECT_EQ(Erdbeschleunigung, 9.80665);
    EXPECT_EQ(wi_v_wi_merker, -1);
    EXPECT_EQ(wi_v_wi_merker_Text, "");
    EXPECT_EQ(Mess_merker, 0);
    EXPECT_EQ(Mess_merker_Text, "");
    EXPECT_EQ(wzsz_merker, 2);
    EXPECT_EQ(wzsz_merker_Text, "2");
    EXPECT_EQ(cigre_TKW_merker, 1);
    EXPECT_EQ(Excel_Zelle_Array_Schreiben_Merker, 2);
    EXPECT_EQ(Excel_Zelle_Array_Schreiben_Merker_Text, "2");
    EXPECT_EQ(Punkt_Komma_Format_merker, 1);  // from the locale's ","
    EXPECT_EQ(LangId_print, 1);               // follows LangId
    EXPECT_EQ(INI_Vorgabe, "kein Eintrag gefunden");
}

TEST_F(Settings, PresentKeysAreTaken) {
    // The lines end in CRLF and span two sections; the worst-case path is read from the key
    // worstcasedatenWUXV81, not from worstcasedaten.
    Ini("[Seildatei]\r\nSeildatenbanknamepluspfad=C:\\Q-LIM\\qlim.exe\r\nEinseil1_dat=C:\\Q-LIM\\einseil1.dat\r\n"
        "[WUX]\r\nBerechnungsdaten=D:\\Projekte\\2024\\Netz\\calc.mdb\r\nDruckvorschau=2\r\nVollbildmodus=2\r\n"
        "worstcasedatenWUXV81=D:\\wc.mdb\r\nStandardfalldaten=D:\\st.mdb\r\nExcel_Leiterdaten_Merker=1\r\n"
        "Formel_merker=1\r\nGravi_merker=2\r\nwi_v_wi_merker=0\r\nMess_merker=-1\r\nwzsz_merker=1\r\n"
        "cigre_TKW_merker=2\r\nPunkt_Komma_Format_merker=2\r\nExcel_Zelle_Array_Schreiben_Merker=1\r\n");
    const Starteinstellungen s = Einstellungen_beim_Start_lesen();
    EXPECT_TRUE(s.Seildatenbank_vorhanden);
    EXPECT_TRUE(s.Einseil1_dat_vorhanden);
    EXPECT_EQ(Seildatenbanknamepluspfad, "C:\\Q-LIM\\qlim.exe");
    EXPECT_EQ(Einseil1_dat, "C:\\Q-LIM\\einseil1.dat");
    EXPECT_EQ(Berechnungsdaten, "D:\\Projekte\\2024\\Netz\\calc.mdb");
    // The folder is the path cut at its last backslash, so "...\Netz\calc.mdb" yields "...\Netz".
    EXPECT_EQ(Berechnungsdaten_Verzeichnis, "D:\\Projekte\\2024\\Netz");
    EXPECT_EQ(worstcasedaten, "D:\\wc.mdb");
    EXPECT_EQ(s.Standardfalldaten, "D:\\st.mdb");
    EXPECT_EQ(Druckvorschau, 2);
    EXPECT_EQ(Druckziel, 1);
    EXPECT_EQ(Vollbildmodus, 2);
    EXPECT_EQ(Excel_Leiterdaten_Merker, 1);
    EXPECT_EQ(Formel_merker, 1);
    EXPECT_EQ(Gravi_merker, 2);
    EXPECT_EQ(Erdbeschleunigung, 9.78);
    EXPECT_EQ(wi_v_wi_merker, 0);
    EXPECT_EQ(wi_v_wi_merker_Text, "0");
    EXPECT_EQ(Mess_merker, -1);
    EXPECT_EQ(Mess_merker_Text, "-1");
    EXPECT_EQ(wzsz_merker, 1);
    EXPECT_EQ(Excel_Zelle_Array_Schreiben_Merker, 1);
    // Never read back: start-up always takes 1 and the locale's separator.
    EXPECT_EQ(cigre_TKW_merker, 1);
    EXPECT_EQ(Punkt_Komma_Format_merker, 1);
}

// One key is written alone per case, and only that key's variable and twin are checked against
// expected and twin.
struct NumericCase {
    const char* key;
    const char* value;  // nullptr: key absent
    int16_t expected;
    const char* twin;   // nullptr: the twin is left as it was ("keep")
};

TEST_F(Settings, NumericReadingRule) {
    // Each key accepts its own set. Gravi_merker takes 3 but Formel_merker and wzsz_merker do not.
    // Blanks around a value are trimmed. For wi_v_wi_merker, Mess_merker, Druckvorschau and
    // Vollbildmodus, a rejected value, and in these cases even an accepted one, leaves the twin at
    // "keep".
    const NumericCase cases[] = {
        {"Gravi_merker", "3", 3, "3"},
        {"Gravi_merker", "abc", 1, "1"},
        {"Gravi_merker", "", 1, "1"},
        {"Gravi_merker", "4", 1, "1"},          // outside its set
        {"Gravi_merker", "0", 1, "1"},
        {"Gravi_merker", "70000", 1, "1"},      // too large for 16 bits
        {"Gravi_merker", "kein Eintrag gefunden", 1, "1"},
        {"Gravi_merker", nullptr, 1, "1"},
        {"Formel_merker", "3", 2, "2"},
        {"Formel_merker", " 1 ", 1, "1"},
        {"wzsz_merker", "3", 2, "2"},
        {"wzsz_merker", "1", 1, "1"},
        {"Excel_Leiterdaten_Merker", "-1", 2, "2"},
        {"Excel_Zelle_Array_Schreiben_Merker", "9", 2, "2"},
        {"wi_v_wi_merker", "1", -1, nullptr},
        {"wi_v_wi_merker", "x", -1, nullptr},
        {"wi_v_wi_merker", "0", 0, "0"},
        {"Mess_merker", "2", 0, nullptr},
        {"Mess_merker", "-1", -1, "-1"},
        {"Druckvorschau", "3", 1, nullptr},
        {"Vollbildmodus", "0", 1, nullptr},
        {"Vollbildmodus", "2", 2, nullptr},
    };
    // Pairs each key with its variable and its text twin, so that the loop can preset both and
    // check the one that belongs to the case.
    struct Target {
        const char* key;
        int16_t* value;
        std::string* twin;
    };
    const Target targets[] = {
        {"Gravi_merker", &Gravi_merker, &Gravi_merker_Text},
        {"Formel_merker", &Formel_merker, &Formel_merker_Text},
        {"wzsz_merker", &wzsz_merker, &wzsz_merker_Text},
        {"Excel_Leiterdaten_Merker", &Excel_Leiterdaten_Merker, &Excel_Leiterdaten_Merker_Text},
        {"Excel_Zelle_Array_Schreiben_Merker", &Excel_Zelle_Array_Schreiben_Merker,
         &Excel_Zelle_Array_Schreiben_Merker_Text},
        {"wi_v_wi_merker", &wi_v_wi_merker, &wi_v_wi_merker_Text},
        {"Mess_merker", &Mess_merker, &Mess_merker_Text},
        {"Druckvorschau", &Druckvorschau, &Druckvorschau_Text},
        {"Vollbildmodus", &Vollbildmodus, &Vollbildmodus_Text},
    };
    // Each case rewrites the whole file and presets every target to 99 and "keep"; a value that
    // survives shows that start-up did not assign it.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + (c.value ? c.value : "<absent>"));
        // An absent key is written as another key in the same section, so the file and section
        // exist but the key does not.
        Ini(c.value ? std::string("[WUX]\r\n") + c.key + "=" + c.value + "\r\n" : "[WUX]\r\nOther=1\r\n");
        for (const auto& t : targets) {
            *t.value = 99;
            *t.twin = "keep";
        }
        Einstellungen_beim_Start_lesen();
        for (const auto& t : targets) {
            if (std::string(t.key) != c.key) continue;
            EXPECT_EQ(*t.value, c.expected);
            EXPECT_EQ(*t.twin, c.twin ? c.twin : "keep");
        }
        // Only Gravi_merker drives the constant: expected 3 gives 9.83, and every other expected
        // value here is 1, which gives 9.80665.
        if (std::string(c.key) == "Gravi_merker") {
            EXPECT_EQ(Erdbeschleunigung, c.expected == 3 ? 9.83 : 9.80665);
        }
    }
}

// Section and key names match whatever their case: "[wux]" and "formel_MERKER" are still found.
TEST_F(Settings, KeysAndSectionsAreFoundWhateverTheirCase) {
    Ini("[wux]\r\nformel_MERKER=1\r\nGRAVI_MERKER=3\r\n");
    INI_Formel_merker_lesen();
    INI_Gravi_merker_lesen();
    EXPECT_EQ(Formel_merker, 1);
    EXPECT_EQ(Gravi_merker, 3);
}

// A name with no separator keeps its path but takes Datenordner as its folder; an empty value or
// the not-found marker falls back to kyt01.mdb in Datenordner.
TEST_F(Settings, CalculationFolderFromThePath) {
    struct Case {
        const char* value;
        const char* path;
        const char* folder;
    } cases[] = {
        {"C:\\Daten\\Projekt\\Netz\\kyt01.mdb", "C:\\Daten\\Projekt\\Netz\\kyt01.mdb", "C:\\Daten\\Projekt\\Netz"},
        {"/home/user/calc/kyt01.mdb", "/home/user/calc/kyt01.mdb", "/home/user/calc"},
        {"kyt01.mdb", "kyt01.mdb", "/srv/appdata/KYT V.8.2"},
        {"", "/srv/appdata/KYT V.8.2/kyt01.mdb", "/srv/appdata/KYT V.8.2"},
        {"kein Eintrag gefunden", "/srv/appdata/KYT V.8.2/kyt01.mdb", "/srv/appdata/KYT V.8.2"},
    };
    for (const auto& c : cases) {
        // Lines ending in LF alone are read as well as CRLF.
        Ini(std::string("[WUX]\nBerechnungsdaten=") + c.value + "\n");
        INI_Berechnungsdaten_lesen();
        EXPECT_EQ(Berechnungsdaten, c.path) << c.value;
        EXPECT_EQ(Berechnungsdaten_Verzeichnis, c.folder) << c.value;
    }
}

// MUCOM=5 falls back to 2, an absent MGCOM gives 1, and Messzyklusdauer=7 is replaced by 15 while
// 10 is kept.
TEST_F(Settings, MeasurementKeys) {
    Ini("[WUX]\nMesszyklusdauer=10\nMUCOM=5\n");
    EXPECT_EQ(INI_Zahl_lesen(INI_Messzyklusdauer).wert, 10);
    EXPECT_EQ(INI_Zahl_lesen(INI_MUCOM).wert, 2);  // port 5 does not exist
    EXPECT_EQ(INI_Zahl_lesen(INI_MGCOM).wert, 1);
    Ini("[WUX]\nMesszyklusdauer=7\nMGCOM=4\n");
    EXPECT_EQ(INI_Zahl_lesen(INI_Messzyklusdauer).wert, 15);
    EXPECT_EQ(INI_Zahl_lesen(INI_MGCOM).wert, 4);
}

// A write replaces only its own key; the comment line, the other sections and keys unknown to this
// program must remain.
TEST_F(Settings, WritingKeepsTheRestOfTheSharedFile) {
    const std::string before =
        "; written by Q-LIM\r\n[Seildatei]\r\nEinseil1_dat=C:\\Q-LIM\\einseil1.dat\r\nQlimOwn=7\r\n"
        "[WUX]\r\nGravi_merker=1\r\nDruckvorschau=1\r\n[Printer]\r\nDeviceName=Office\r\n";
    Ini(before);
    // Saving updates the variable, its text twin and the derived gravity constant at once, not
    // only the file.
    Gravi_merker_speichern(3);
    EXPECT_EQ(Gravi_merker, 3);
    EXPECT_EQ(Gravi_merker_Text, "3");
    EXPECT_EQ(Erdbeschleunigung, 9.83);
    Druckvorschau_speichern(2);
    Formel_merker_speichern(1);
    const std::string after = ReadFile(INI_Datei);
    for (const char* kept : {"; written by Q-LIM", "Einseil1_dat=C:\\Q-LIM\\einseil1.dat", "QlimOwn=7",
                             "DeviceName=Office", "Gravi_merker=3", "Druckvorschau=2", "Formel_merker=1"}) {
        EXPECT_NE(after.find(kept), std::string::npos) << kept;
    }
    // The old line is replaced in place, not followed by a second Gravi_merker entry.
    EXPECT_EQ(after.find("Gravi_merker=1"), std::string::npos);

    // Read back as the next start does.
    MOD01_Startwerte_setzen();
    INI_Datei = dir.file("vzm_8261.ini");
    Einstellungen_beim_Start_lesen();
    EXPECT_EQ(Gravi_merker, 3);
    EXPECT_EQ(Druckvorschau, 2);
    EXPECT_EQ(Formel_merker, 1);
    EXPECT_EQ(Einseil1_dat, "C:\\Q-LIM\\einseil1.dat");
}

// Each value containing CR, LF or CRLF is refused with false and one recorded message, so three
// values give three messages and the file stays byte for byte as before.
TEST_F(Settings, ValueWithLineBreakIsNeverWritten) {
    sys::RecordingUi rec;
    const std::string before = "[WUX]\r\nBerechnungsdaten=C:\\a.mdb\r\n";
    Ini(before);
    for (const char* bad : {"C:\\b.mdb\r\n[Seildatei]\r\nEinseil1_dat=x", "C:\\b.mdb\nX=1", "C:\\b.mdb\rX=1"}) {
        EXPECT_FALSE(INI_Einstellung_schreiben("WUX", "Berechnungsdaten", bad));
    }
    EXPECT_EQ(rec.messages.size(), 3u);
    EXPECT_EQ(ReadFile(INI_Datei), before);
}

// Choice 2 takes effect in memory only, and the file keeps its 1; choice 1 is written.
TEST_F(Settings, HeatCapacityChoiceWithoutCoefficientIsNotStored) {
    Ini("[WUX]\r\ncigre_TKW_merker=1\r\n");
    cigre_TKW_merker_speichern(2);
    EXPECT_EQ(cigre_TKW_merker, 2);
    EXPECT_EQ(cigre_TKW_merker_Text, "2");
    EXPECT_EQ(ReadFile(INI_Datei), "[WUX]\r\ncigre_TKW_merker=1\r\n");
    Ini("[WUX]\r\n");
    cigre_TKW_merker_speichern(1);
    EXPECT_NE(ReadFile(INI_Datei).find("cigre_TKW_merker=1"), std::string::npos);
}

// '.' gives Punkt_Komma_Format_merker 2 and ',' gives 1; the value preset to 0 shows that it is
// overwritten.
TEST_F(Settings, DecimalSeparatorFromTheLocale) {
    vb::SetDecimalSeparatorForTest('.');
    Punkt_Komma_Format_merker = 0;
    Dezimaltrenner_aus_Gebietsschema_lesen();
    EXPECT_EQ(Punkt_Komma_Format_merker, 2);
    vb::SetDecimalSeparatorForTest(',');
    Dezimaltrenner_aus_Gebietsschema_lesen();
    EXPECT_EQ(Punkt_Komma_Format_merker, 1);
}

// Only 1 and 2 are taken for LangId; absent, out-of-range, non-numeric or overflowing values fall
// back to LangId_default.
TEST_F(Settings, LanguageSettingsOfTheUser) {
    struct Case {
        const char* stored;  // nullptr: none
        int16_t lang;
    } cases[] = {{nullptr, 1}, {"1", 1}, {"2", 2}, {"3", 1}, {"0", 1}, {"abc", 1}, {"99999", 1}};
    for (const auto& c : cases) {
        // Removing the user store first means each case sees only its own stored value, or none.
        std::remove(dir.file("user.ini").c_str());
        if (c.stored) sys::SaveSetting(Einstellungen_Anwendung, "MultiLang", "LangId", c.stored);
        // 77 is a preset that proves the read assigns LangId in every case.
        LangId = 77;
        LangId_default = 1;
        Einstellung_LangId_lesen();
        EXPECT_EQ(LangId, c.lang) << (c.stored ? c.stored : "<none>");
    }

    struct PrintCase {
        const char* stored;
        int16_t expected;
    } print_cases[] = {{nullptr, 2}, {"3", 3}, {"4", 4}, {"5", 2}, {"x", 2}};
    for (const auto& c : print_cases) {
        std::remove(dir.file("user.ini").c_str());
        if (c.stored) sys::SaveSetting(Einstellungen_Anwendung, "MultiLang", "LangId_print", c.stored);
        LangId = 2;
        Einstellung_LangId_print_lesen();
        EXPECT_EQ(LangId_print, c.expected) << (c.stored ? c.stored : "<none>");
    }

    struct ShowCase {
        const char* stored;
        int16_t expected;
    } show_cases[] = {{nullptr, -1}, {"-1", -1}, {"0", 0}, {"False", 0}, {"True", -1}, {"junk", -1}};
    for (const auto& c : show_cases) {
        std::remove(dir.file("user.ini").c_str());
        if (c.stored) sys::SaveSetting(Einstellungen_Anwendung, "MultiLang", "ShowDialog", c.stored);
        ShowDialog = 5;
        Einstellung_ShowDialog_lesen();
        EXPECT_EQ(ShowDialog, c.expected) << (c.stored ? c.stored : "<none>");
    }
}

// ShowDialog is stored as the text "0" or "-1".
TEST_F(Settings, LanguageSettingsRoundTrip) {
    LangId = 2;
    LangId_print = 4;
    ShowDialog = vbFalse;
    Einstellung_LangId_schreiben();
    Einstellung_LangId_print_schreiben();
    Einstellung_ShowDialog_schreiben();
    EXPECT_EQ(sys::GetSetting(Einstellungen_Anwendung, "MultiLang", "ShowDialog", ""), "0");
    // The values are cleared so that the reads below must restore them from the store.
    LangId = 0;
    LangId_print = 0;
    ShowDialog = vbTrue;
    Einstellung_LangId_lesen();
    Einstellung_LangId_print_lesen();
    Einstellung_ShowDialog_lesen();
    EXPECT_EQ(LangId, 2);
    EXPECT_EQ(LangId_print, 4);
    EXPECT_EQ(ShowDialog, vbFalse);
    ShowDialog = vbTrue;
    Einstellung_ShowDialog_schreiben();
    EXPECT_EQ(sys::GetSetting(Einstellungen_Anwendung, "MultiLang", "ShowDialog", ""), "-1");
}

}  // namespace
