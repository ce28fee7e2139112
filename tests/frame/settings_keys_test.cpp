// Every numeric key of the shared INI file, row by row: each of its values read back,
// every other number and a missing key giving its default, and every option writer
// storing the value under the key the next start reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "frame/mod01.h"
#include "frame/settings.h"
#include "platform/ini/ini.h"
#include "support/temp_dir.h"

namespace {

// One row per numeric key: its descriptor, its name in the file, its default, every value it
// accepts and the expected buffer size, where 0 skips that check.
struct Schluesselzeile {
    const IniZahlSchluessel* schluessel;
    const char* name;       // as the file holds it
    int16_t vorgabe;
    std::vector<int16_t> werte;
    int puffer;             // 0: not stated
};

// The accepted sets differ: wi_v_wi_merker and Mess_merker take −1 and 0, Gravi_merker takes 1 to
// 3, and the two ports take 1 to 4.
const Schluesselzeile Schluessel[] = {
    {&INI_Druckvorschau, "Druckvorschau", 1, {1, 2}, 512},
    {&INI_Vollbildmodus, "Vollbildmodus", 1, {1, 2}, 512},
    {&INI_Excel_Leiterdaten_Merker, "Excel_Leiterdaten_Merker", 2, {1, 2}, 128},
    {&INI_Formel_merker, "Formel_merker", 2, {1, 2}, 512},
    {&INI_Gravi_merker, "Gravi_merker", 1, {1, 2, 3}, 128},
    {&INI_wi_v_wi_merker, "wi_v_wi_merker", -1, {-1, 0}, 128},
    {&INI_Mess_merker, "Mess_merker", 0, {-1, 0}, 128},
    {&INI_wzsz_merker, "wzsz_merker", 2, {1, 2}, 128},
    {&INI_Excel_Zelle_Array_Schreiben_Merker, "Excel_Zelle_Array_Schreiben_Merker", 2, {1, 2}, 128},
    // The measurement window's cycle length and its two instruments' ports.
    {&INI_Messzyklusdauer, "Messzyklusdauer", 15, {5, 10, 15}, 0},
    {&INI_MUCOM, "MUCOM", 2, {1, 2, 3, 4}, 0},
    {&INI_MGCOM, "MGCOM", 1, {1, 2, 3, 4}, 0},
};

// INI_Datei and KYT_USER_SETTINGS both point into the temporary directory, so reads and writes
// touch only files created for the test.
class IniSchluessel : public ::testing::Test {
protected:
    void SetUp() override {
        MOD01_Startwerte_setzen();
        INI_Datei = dir.file("vzm_8261.ini");
        ::setenv("KYT_USER_SETTINGS", dir.file("user.ini").c_str(), 1);
    }
    void TearDown() override { ::unsetenv("KYT_USER_SETTINGS"); }
    // Rewrites the whole file as one [WUX] section with CRLF lines, so each read sees only the
    // lines given.
    void Wux(const std::string& zeilen) { testing_support::WriteFile(INI_Datei, "[WUX]\r\n" + zeilen); }
    testing_support::TempDir dir;
};

// Each accepted value reads back as valid. Any other value reads as the key's default and is
// marked invalid.
TEST_F(IniSchluessel, EveryKeyReadsItsValuesAndGivesItsDefaultForAnythingElse) {
    for (const Schluesselzeile& z : Schluessel) {
        SCOPED_TRACE(z.name);
        EXPECT_STREQ(z.schluessel->abschnitt, "WUX");
        if (z.puffer) EXPECT_EQ(z.schluessel->puffergroesse, z.puffer);
        for (int16_t w : z.werte) {
            Wux(std::string(z.name) + "=" + std::to_string(w) + "\r\n");
            const IniZahl r = INI_Zahl_lesen(*z.schluessel);
            EXPECT_EQ(r.wert, w);
            EXPECT_TRUE(r.gueltig) << w;
        }
        // Every other whole number from one below the smallest to one above the largest.
        const auto [lo, hi] = std::minmax_element(z.werte.begin(), z.werte.end());
        // The scan runs from one below the smallest accepted value to one above the largest and
        // skips the accepted ones. Gravi_merker {1,2,3} tries 0 and 4, and Messzyklusdauer tries 4
        // to 16 apart from 5, 10 and 15, so the gaps between accepted values are covered too.
        for (int w = *lo - 1; w <= *hi + 1; ++w) {
            if (std::find(z.werte.begin(), z.werte.end(), w) != z.werte.end()) continue;
            Wux(std::string(z.name) + "=" + std::to_string(w) + "\r\n");
            const IniZahl r = INI_Zahl_lesen(*z.schluessel);
            EXPECT_EQ(r.wert, z.vorgabe) << w;
            EXPECT_FALSE(r.gueltig) << w;
        }
        // Empty text and non-numeric text both give the default. Only the value is checked here,
        // not gueltig.
        for (const char* text : {"", "abc"}) {
            Wux(std::string(z.name) + "=" + text + "\r\n");
            EXPECT_EQ(INI_Zahl_lesen(*z.schluessel).wert, z.vorgabe) << '"' << text << '"';
        }
        // A file without the key gives the default.
        Wux("Andere=1\r\n");
        EXPECT_EQ(INI_Zahl_lesen(*z.schluessel).wert, z.vorgabe);
    }
}

// Each writer must set the variable and its text twin to the decimal string, and store that string
// under the key's name in WUX. INI_Zahl_lesen must then read the value back.
TEST_F(IniSchluessel, EveryOptionWriterStoresUnderTheKeyTheNextStartReads) {
    struct Schreiber {
        void (*speichern)(int16_t);
        const IniZahlSchluessel* schluessel;
        const char* name;
        int16_t* variable;
        std::string* text;
        std::vector<int16_t> werte;
    } schreiber[] = {
        {Druckvorschau_speichern, &INI_Druckvorschau, "Druckvorschau", &Druckvorschau, &Druckvorschau_Text, {1, 2}},
        {Vollbildmodus_speichern, &INI_Vollbildmodus, "Vollbildmodus", &Vollbildmodus, &Vollbildmodus_Text, {1, 2}},
        {Excel_Leiterdaten_Merker_speichern, &INI_Excel_Leiterdaten_Merker, "Excel_Leiterdaten_Merker",
         &Excel_Leiterdaten_Merker, &Excel_Leiterdaten_Merker_Text, {1, 2}},
        {Formel_merker_speichern, &INI_Formel_merker, "Formel_merker", &Formel_merker, &Formel_merker_Text, {1, 2}},
        {Gravi_merker_speichern, &INI_Gravi_merker, "Gravi_merker", &Gravi_merker, &Gravi_merker_Text, {1, 2, 3}},
        {wi_v_wi_merker_speichern, &INI_wi_v_wi_merker, "wi_v_wi_merker", &wi_v_wi_merker, &wi_v_wi_merker_Text,
         {-1, 0}},
        {Mess_merker_speichern, &INI_Mess_merker, "Mess_merker", &Mess_merker, &Mess_merker_Text, {-1, 0}},
        {wzsz_merker_speichern, &INI_wzsz_merker, "wzsz_merker", &wzsz_merker, &wzsz_merker_Text, {1, 2}},
        {Excel_Zelle_Array_Schreiben_Merker_speichern, &INI_Excel_Zelle_Array_Schreiben_Merker,
         "Excel_Zelle_Array_Schreiben_Merker", &Excel_Zelle_Array_Schreiben_Merker,
         &Excel_Zelle_Array_Schreiben_Merker_Text, {1, 2}},
    };
    // The values of one key go to the same file in turn, so each read-back also shows that the
    // later write replaced the earlier one.
    for (const Schreiber& s : schreiber) {
        SCOPED_TRACE(s.name);
        for (int16_t w : s.werte) {
            s.speichern(w);
            EXPECT_EQ(*s.variable, w);
            EXPECT_EQ(*s.text, std::to_string(w));
            EXPECT_EQ(ini::GetProfileValue("WUX", s.name, INI_Datei), std::to_string(w));
            EXPECT_EQ(INI_Zahl_lesen(*s.schluessel).wert, w);
        }
    }
}

}  // namespace
