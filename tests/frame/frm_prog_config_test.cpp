// The settings dialog: every choice sets its option and writes its INI key at once;
// opening the dialog marks (and so rewrites) every option; the defaults button.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "dialog_fixture.h"
#include "frame/frm_prog_config.h"
#include "support/refused_ini.h"

namespace {

using dialogtest::Beschriftung;
using dialogtest::CaptionOf;

class ProgConfig : public dialogtest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // A consistent state as start-up leaves it.
        Gravi_merker = 1;
        Erdbeschleunigung = 9.80665;
        Formel_merker = 2;
        wzsz_merker = 2;
        cigre_TKW_merker = 1;
        Punkt_Komma_Format_merker = 1;
        wi_v_wi_merker = -1;
        Mess_merker = 0;
        Excel_Zelle_Array_Schreiben_Merker = 2;
    }
    frm_prog_config& Open() { return ui::Default<frm_prog_config>(); }
};

TEST_F(ProgConfig, CaptionsInBothLanguages) {
    const Beschriftung table[] = {
        {"Option1", " 9,80665 m /s^2", " 9,80665 m /s^2"},
        {"Option2", " 9,78 m /s^2", " 9,78 m /s^2"},
        {"Option3", " 9,83 m /s^2", " 9,83 m /s^2"},
        {"Option7", "Formel 1 ABB)", "Formula 1 ABB"},
        {"Option8", "Formel 2 Kiessling - empfohlene Einstellung !", "Formula 2 Kiessling -  recommended setting !"},
        {"Option9", "ja", "yes"},
        {"Option4", "nein", "no"},
        {"Option19", "mit Berücksichtigung T-Koeffizient Wärmekapazität (dringend empfohlen) ", "with consideration Temp.-coefficient heat capacity (strongly recommended) "},
        {"Option18", "ohne Berücksichtigung T-Koeffizient Wärmekapazität ", "without consideration Temp.-coefficient heat capacity "},
        {"Option17", "Komma ( , ) als Dezimaltrennzeichen = deutsches Zahlenformat", "comma ( , ) as decimal separator= german format"},
        {"Option16", "Punkt ( . ) als Dezimaltrennzeichen = englisches (US) Zahlenformat ", "dot ( . ) as decimal separator = english format (US) "},
        {"Option5", "ja", "yes"},
        {"Option6", "nein", "no"},
        {"Option15", "ja", "yes"},
        {"Option14", "nein", "no"},
        {"Option12", "... Zeile pro Zeile = performanter bei Berechnung bis ca. 10 Zeilen", "- line per line = better performance for calculations up to approx. 10 lines"},
        {"Option13", "... als Array = performanter bei Berechnung von 10 bis max. Zeilenanzahl (2000)", "- as an array = better performance when calculating 10 - max. number of lines (2000)"},
        {"Option10", "Ja", "Yes"},
        {"Option11", "Nein", "No"},
        {"", "Berechnungs-u. Anzeige-Einstellungen festlegen", "Specify calculation- and display settings..."},
        {"Label1", "Berechnungseinstellungen:", "Calculation settings:"},
        {"Frame1", " Erdbeschleunigung: ", "constant of gravity: "},
        {"Frame2", "Stromstärke-/ Temperatur nach Webs : Berechnung des AC-Widerstands :", "Current-/ temperature by Webs : Calculation of AC-resistance :"},
        {"Frame4", "Berücksichtigung Sommer-/ Winterzeit bei Bestimmung des Sonnen-Einstrahlwinkels:", "Consideration summertime / wintertime for determination of sun radiation angle:"},
        {"Frame9", "Stromstärke/ Temperatur nach Cigre TB 207 : Berechnung ...", "Current-/ temperature by Cigre TB 207 : Calculation ..."},
        {"Frame8", "Einstellung Dezimaltrennzeichen bei Zahlen - wird vom Gebietschema ", "Decimal separator setting of numbers is given by MS Windows  "},
        {"Label4", " von MS-Windows Gebietsschema vorgegeben:", "country setting:"},
        {"Frame3", "Unterschreitung der empfohlenen Mindestwerte für Nachvermessung anzeigen: ", "Show falling below recommended minimas for span measuring: "},
        {"Label2", "Anzeigeeinstellungen:", "Screen settings "},
        {"Frame7", "Eingabe-/Anzeigefelder für evtl. vorhandene Strom-Messwerte anzeigen :", "Show input data fields for eventually available measured current values :"},
        {"Label3", "Einstellungen Performance /Zeitdauer Excel - Berechnung", "Settings Performance /Time duration Excel - Calculation"},
        {"Frame6", "Datenübertragung WUX => Excel    ", "Datenübertragung KYT => Excel    "},
        {"Frame5", "Programmtest: Schaltflächen für Erzeugung/Auswertung Zufallszahlen Excel-Datenblatt anzeigen :", "Programmtest: Show buttons for generating randomized values Excel-Data-Sheet:"},
        {"Command3", "Zurück", "Back"},
        {"Command4", "Stan&dard-Voreinstellungen", "Standard settings"},
    };
    for (int16_t lang : {2, 1, 3}) {
        LangId = lang;
        frm_prog_config& f = Open();
        for (const Beschriftung& b : table)
            EXPECT_EQ(CaptionOf(f, b.control), lang == 2 ? b.en : b.de) << b.control << " LangId " << lang;
        f.Unload();
    }
}

TEST_F(ProgConfig, EachChoiceTakesEffectAndIsStoredAtOnce) {
    struct Case {
        const char* button;
        int16_t* variable;
        int16_t value;
        std::string* text;
        const char* key;  // nullptr: nothing written
    } cases[] = {
        {"Option2", &Gravi_merker, 2, &Gravi_merker_Text, "Gravi_merker"},
        {"Option3", &Gravi_merker, 3, &Gravi_merker_Text, "Gravi_merker"},
        {"Option1", &Gravi_merker, 1, &Gravi_merker_Text, "Gravi_merker"},
        {"Option7", &Formel_merker, 1, &Formel_merker_Text, "Formel_merker"},
        {"Option8", &Formel_merker, 2, &Formel_merker_Text, "Formel_merker"},
        {"Option9", &wzsz_merker, 1, &wzsz_merker_Text, "wzsz_merker"},
        {"Option4", &wzsz_merker, 2, &wzsz_merker_Text, "wzsz_merker"},
        {"Option6", &wi_v_wi_merker, 0, &wi_v_wi_merker_Text, "wi_v_wi_merker"},
        {"Option5", &wi_v_wi_merker, -1, &wi_v_wi_merker_Text, "wi_v_wi_merker"},
        {"Option15", &Mess_merker, -1, &Mess_merker_Text, "Mess_merker"},
        {"Option14", &Mess_merker, 0, &Mess_merker_Text, "Mess_merker"},
        {"Option12", &Excel_Zelle_Array_Schreiben_Merker, 1, &Excel_Zelle_Array_Schreiben_Merker_Text,
         "Excel_Zelle_Array_Schreiben_Merker"},
        {"Option13", &Excel_Zelle_Array_Schreiben_Merker, 2, &Excel_Zelle_Array_Schreiben_Merker_Text,
         "Excel_Zelle_Array_Schreiben_Merker"},
        {"Option18", &cigre_TKW_merker, 2, &cigre_TKW_merker_Text, nullptr},
        {"Option19", &cigre_TKW_merker, 1, &cigre_TKW_merker_Text, "cigre_TKW_merker"},
    };
    frm_prog_config& f = Open();
    f.Show();
    rec.replies.push_back(sys::vbOK);
    for (const Case& c : cases) {
        std::remove(INI_Datei.c_str());
        f.Get<ui::OptionButton>(c.button).UserClick();
        EXPECT_EQ(*c.variable, c.value) << c.button;
        EXPECT_EQ(*c.text, std::to_string(c.value)) << c.button;
        if (c.key) {
            EXPECT_EQ(Wux(c.key), std::to_string(c.value)) << c.button;
        } else {
            EXPECT_FALSE(testing_support::ReadFile(INI_Datei).size()) << c.button;
        }
    }
    EXPECT_EQ(rec.messages.size(), 1u);  // the heat-capacity message
    // The separator marks follow the locale: the user cannot choose them.
    EXPECT_FALSE(f.Option16.Enabled());
    f.Option16.UserClick();
    EXPECT_EQ(Punkt_Komma_Format_merker, 1);
}

TEST_F(ProgConfig, GravityChoiceSetsTheConstantAtOnce) {
    frm_prog_config& f = Open();
    f.Show();
    f.Option2.UserClick();
    EXPECT_EQ(Erdbeschleunigung, 9.78);
    f.Option3.UserClick();
    EXPECT_EQ(Erdbeschleunigung, 9.83);
    f.Option1.UserClick();
    EXPECT_EQ(Erdbeschleunigung, 9.80665);
}

TEST_F(ProgConfig, OpeningMarksAndRewritesEveryOption) {
    Gravi_merker = 2;
    Erdbeschleunigung = 0;
    Punkt_Komma_Format_merker = 2;
    frm_excel_IO_Hoehe = 9500;
    frm_prog_config& f = Open();
    EXPECT_EQ(frm_excel_IO_Hoehe, 10700);
    EXPECT_TRUE(f.Option2.Value());
    EXPECT_TRUE(f.Option8.Value());
    EXPECT_TRUE(f.Option4.Value());
    EXPECT_TRUE(f.Option19.Value());
    EXPECT_TRUE(f.Option16.Value());
    EXPECT_TRUE(f.Option5.Value());
    EXPECT_TRUE(f.Option14.Value());
    EXPECT_TRUE(f.Option13.Value());
    EXPECT_TRUE(f.Option11.Value());  // as designed; not taken from the variable
    EXPECT_FALSE(f.Option10.Value());
    EXPECT_EQ(Erdbeschleunigung, 9.78);
    const std::pair<const char*, const char*> written[] = {
        {"Gravi_merker", "2"}, {"Formel_merker", "2"}, {"wzsz_merker", "2"}, {"cigre_TKW_merker", "1"},
        {"Punkt_Komma_Format_merker", "2"}, {"wi_v_wi_merker", "-1"}, {"Mess_merker", "0"},
        {"Excel_Zelle_Array_Schreiben_Merker", "2"},
    };
    for (const auto& [key, value] : written) EXPECT_EQ(Wux(key), value) << key;
    EXPECT_TRUE(rec.messages.empty());
}

// Opened again over a file that holds every option as marked: nothing is written, the file
// stays the very file; one that may not be written tells nothing either.
TEST_F(ProgConfig, OpeningOverAFileThatHoldsEveryOptionWritesNothing) {
    Open().Unload();
    const std::string gehalten = testing_support::ReadFile(INI_Datei);
    struct stat vorher {};
    ASSERT_EQ(::stat(INI_Datei.c_str(), &vorher), 0);
    Open().Unload();
    struct stat nachher {};
    ASSERT_EQ(::stat(INI_Datei.c_str(), &nachher), 0);
    EXPECT_EQ(nachher.st_ino, vorher.st_ino);
    testing_support::RefusedIni refused(INI_Datei, gehalten);
    Open().Command4.UserClick();
    EXPECT_TRUE(rec.messages.empty()) << rec.messages.front().prompt;
    EXPECT_EQ(testing_support::ReadFile(INI_Datei), gehalten);
}

TEST_F(ProgConfig, AValueOutsideItsGroupLeavesTheGroupUnmarkedAndUnwritten) {
    Gravi_merker = 0;
    Erdbeschleunigung = 9.81;
    Mess_merker = 5;
    frm_prog_config& f = Open();
    EXPECT_FALSE(f.Option1.Value() || f.Option2.Value() || f.Option3.Value());
    EXPECT_FALSE(f.Option15.Value() || f.Option14.Value());
    EXPECT_FALSE(Wux("Gravi_merker"));
    EXPECT_FALSE(Wux("Mess_merker"));
    EXPECT_EQ(Gravi_merker, 0);
    EXPECT_EQ(Erdbeschleunigung, 9.81);
    EXPECT_EQ(Wux("Formel_merker"), "2");
}

TEST_F(ProgConfig, HeatCapacityMessageInBothLanguages) {
    const struct {
        const char* title;
        const char* text;
    } expected[] = {
        {"Option Temperaturkoeffizient Wärmekapazität",
         "Diese Option läßt sich nicht dauerhaft konfigurieren.\r\nDie Option wird nach Programmende gelöscht und \r\nund nicht in abgespeicherte Berechnungsdatensätze übernommen.\r\n\r\nDie Option dient einzig zum Vergleich der Ergebnisse\r\nmit Berechnungsergebnissen von aktuellen Konkurrenzprodukten \r\n(März 2005) welche diese fehlerhafte Vereinfachung\r\nnach unserer Meinung evtl. anwenden.\r\n"},
        {"Option temperature coeffizient heat capacity",
         "This option is a non-permanet setting\r\nand will be deleted after finishing the program\r\nund will not be saved in calculated data records.\r\n\r\nThis option is only to compare result\r\nwith results from extern products, who partly  \r\nare making this simplificatition !\r\n"},
    };
    for (int16_t lang : {1, 2}) {
        LangId = lang;
        cigre_TKW_merker = 2;
        rec.clear();
        rec.onMessage = [](const sys::RecordingUi::Message&) {
            // The message comes while the dialog opens, before it is usable.
            EXPECT_FALSE(ui::LoadedDefault<frm_prog_config>() && ui::LoadedDefault<frm_prog_config>()->Visible());
        };
        frm_prog_config& f = Open();
        ASSERT_EQ(rec.messages.size(), 1u) << lang;
        EXPECT_EQ(rec.messages[0].title, expected[lang - 1].title);
        EXPECT_EQ(rec.messages[0].prompt, expected[lang - 1].text);
        EXPECT_EQ(Eingabemeldung, expected[lang - 1].text);
        EXPECT_EQ(rec.messages[0].style, sys::vbCritical + sys::vbOKOnly);
        EXPECT_TRUE(f.Option18.Value());
        EXPECT_EQ(cigre_TKW_merker, 2);
        EXPECT_FALSE(Wux("cigre_TKW_merker"));
        f.Unload();
        std::remove(INI_Datei.c_str());
    }
    LangId = 3;
    cigre_TKW_merker = 2;
    rec.clear();
    rec.onMessage = nullptr;
    frm_prog_config& f = Open();
    EXPECT_TRUE(rec.messages.empty());
    EXPECT_TRUE(f.Option18.Value());
}

TEST_F(ProgConfig, HeatCapacityWithoutCoefficientLastsUntilTheProgramEnds) {
    testing_support::WriteFile(INI_Datei, "[WUX]\r\ncigre_TKW_merker=1\r\n");
    Open().Option18.UserClick();
    EXPECT_EQ(cigre_TKW_merker, 2);
    EXPECT_EQ(Wux("cigre_TKW_merker"), "1");
    Einstellungen_beim_Start_lesen();
    EXPECT_EQ(cigre_TKW_merker, 1);
}

TEST_F(ProgConfig, DefaultsButton) {
    Gravi_merker = 3;
    Formel_merker = 1;
    wzsz_merker = 1;
    cigre_TKW_merker = 2;
    Excel_Zelle_Array_Schreiben_Merker = 1;
    wi_v_wi_merker = 0;
    Mess_merker = -1;
    Punkt_Komma_Format_merker = 2;
    rec.replies.push_back(sys::vbOK);
    frm_prog_config& f = Open();
    f.Show();
    f.Option10.UserClick();
    std::remove(INI_Datei.c_str());
    f.Command4.UserClick();
    EXPECT_EQ(Gravi_merker, 1);
    EXPECT_EQ(Erdbeschleunigung, 9.80665);
    EXPECT_EQ(Formel_merker, 2);
    EXPECT_EQ(wzsz_merker, 2);
    EXPECT_EQ(cigre_TKW_merker, 1);
    EXPECT_EQ(Excel_Zelle_Array_Schreiben_Merker, 2);
    EXPECT_EQ(wi_v_wi_merker, -1);
    EXPECT_EQ(Mess_merker, 0);
    const std::pair<const char*, const char*> written[] = {
        {"Gravi_merker", "1"}, {"Formel_merker", "2"}, {"wzsz_merker", "2"}, {"cigre_TKW_merker", "1"},
        {"Excel_Zelle_Array_Schreiben_Merker", "2"}, {"wi_v_wi_merker", "-1"}, {"Mess_merker", "0"},
    };
    for (const auto& [key, value] : written) EXPECT_EQ(Wux(key), value) << key;
    // Not the separator, not the program-test choice.
    EXPECT_EQ(Punkt_Komma_Format_merker, 2);
    EXPECT_FALSE(Wux("Punkt_Komma_Format_merker"));
    EXPECT_EQ(frm_excel_IO_Hoehe, frm_prog_config::Excel_IO_Hoehe_Programmtest);
    for (const char* b : {"Option1", "Option8", "Option4", "Option19", "Option13", "Option5", "Option14"})
        EXPECT_TRUE(f.Get<ui::OptionButton>(b).Value()) << b;
    EXPECT_FALSE(f.Option16.Enabled());
    EXPECT_FALSE(f.Option17.Enabled());
}

TEST_F(ProgConfig, ProgramTestChoiceSetsTheExcelWindowHeight) {
    frm_prog_config& f = Open();
    f.Show();
    f.Option10.UserClick();
    EXPECT_EQ(frm_excel_IO_Hoehe, 11600);
    f.Option11.UserClick();
    EXPECT_EQ(frm_excel_IO_Hoehe, 10700);
    EXPECT_FALSE(testing_support::ReadFile(INI_Datei).find("Hoehe") != std::string::npos);
}

TEST_F(ProgConfig, BackKeepsEveryChoice) {
    modal.On("frm_prog_config", [](ui::Form& form) {
        auto& f = dynamic_cast<frm_prog_config&>(form);
        f.Option3.UserClick();
        f.Option7.UserClick();
        f.Command3.UserClick();
    });
    Open().Show(ui::vbModal);
    EXPECT_FALSE(ui::IsLoaded<frm_prog_config>());
    EXPECT_EQ(Gravi_merker, 3);
    EXPECT_EQ(Formel_merker, 1);
    EXPECT_EQ(Wux("Gravi_merker"), "3");
    EXPECT_EQ(Wux("Formel_merker"), "1");
    // The next opening marks the choices made.
    frm_prog_config& f = Open();
    EXPECT_TRUE(f.Option3.Value());
    EXPECT_TRUE(f.Option7.Value());
}

TEST_F(ProgConfig, Placement) {
    rec.screenWidth = 19200;
    rec.screenHeight = 12000;
    dialogtest::Hauptfenster main("form_main", 301, 200, 15000, 13000);
    Vollbildmodus = 1;
    frm_prog_config& f = Open();
    EXPECT_EQ(f.Left(), static_cast<int>(19200 - f.Width()) / 2);
    EXPECT_EQ(f.Top(), static_cast<int>(12000 - f.Height()) / 2);
    f.Unload();
    Vollbildmodus = 2;
    frm_prog_config& g = Open();
    EXPECT_DOUBLE_EQ(g.Left(), 301 + (15000 - g.Width()) / 2);
    EXPECT_DOUBLE_EQ(g.Top(), 200 + (13000 - g.Height()) / 2);
}

}  // namespace
