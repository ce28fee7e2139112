// Stored calculation settings against those in force: one question per setting that
// differs, a Yes puts the stored one in force and into the INI file.
#include "daten_einlesen_fixture.h"
#include "platform/ini/ini.h"
#include "support/refused_ini.h"

namespace ladetest {
namespace {

class Einstellungen : public LadeTest {
protected:
    void SetUp() override {
        LadeTest::SetUp();
        INI_Datei = ordner.file("vzm_8261.ini");
        Eingeben({Methode::TB601}, Gegeben::Temperatur, "80");
        Speichern();
    }
    std::string Ini(const char* schluessel) const {
        return ini::GetPrivateProfileString("WUX", schluessel, "(fehlt)", INI_Datei);
    }
    bool Laden_() {
        ui.messages.clear();
        return S30_Access_Daten_einlesen();
    }
};

TEST_F(Einstellungen, TheSettingsInForceLoadWithoutAQuestion) {
    ASSERT_TRUE(Laden_());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(Ini("Gravi_merker"), "(fehlt)");
}

TEST_F(Einstellungen, GravityIsAskedForAndTakesTheProgramsConstantOfTheChoice) {
    const struct {
        int16_t gespeichert;
        int antwort;
        int16_t merker;
        double g;
        const char* ini;
        const char* frage_g1;  // the stored constant as the question names it
    } faelle[] = {
        {2, sys::vbYes, 2, 9.78, "2", "9,78"},
        {3, sys::vbYes, 3, 9.83, "3", "9,83"},
        {2, sys::vbNo, 1, 9.80665, "(fehlt)", "9,78"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::to_string(fall.gespeichert) + " " + std::to_string(fall.antwort));
        Gravi_merker = 1;
        Gravi_merker_Text = "1";
        Erdbeschleunigung = 9.80665;
        std::remove(INI_Datei.c_str());
        Feld_setzen("Gravi_merker1_db", dao::Value(fall.gespeichert));
        ui.replies.push_back(fall.antwort);
        ASSERT_TRUE(Laden_());
        ASSERT_EQ(ui.messages.size(), 1u);
        const auto& m = ui.messages[0];
        const std::string lfcr = "\n\r";
        EXPECT_EQ(m.prompt, std::string("Die Berechnungseinstellung <Erdbeschleunigung>") + lfcr +
                                "des einzulesenden Datensatzes" + lfcr + "ist zu " + fall.frage_g1 +
                                " m/s^2 angenommen !" + lfcr + lfcr + "Die aktuell verwendete Berechnungseinstellung " +
                                lfcr + "für die <Erdbeschleunigung>" + lfcr + "ist zu 9,80665 m/s^2 angenommen !" + lfcr +
                                lfcr + "Soll die Berechnungseinstellung des einzulesenden" + lfcr +
                                "Datensatzes für <Erdbeschleunigung> übernommen werden ?");
        EXPECT_EQ(m.title, Programmname);
        EXPECT_EQ(m.icon(), sys::vbExclamation);
        EXPECT_EQ(m.buttons(), sys::vbYesNo);
        EXPECT_EQ(Gravi_merker, fall.merker);
        EXPECT_DOUBLE_EQ(Erdbeschleunigung, fall.g);
        EXPECT_EQ(Ini("Gravi_merker"), fall.ini);
    }
}

TEST_F(Einstellungen, FormulaAndSummerTimeQuestionsInEnglish) {
    LangId = 2;
    Feld_setzen("Formel_merker1_db", dao::Value(int16_t{2}));
    Feld_setzen("wzsz_merker_db", dao::Value(int16_t{2}));
    ui.replies = {sys::vbYes, sys::vbNo};
    ASSERT_TRUE(Laden_());
    ASSERT_EQ(ui.messages.size(), 2u);
    const std::string lfcr = "\n\r";
    EXPECT_EQ(ui.messages[0].prompt, "The setting : Calculation of AC-resistance" + lfcr + "of the read-in data file" + lfcr +
                                         "is < formula 2(Kiessling)>" + lfcr + lfcr + "The currently used setting " +
                                         lfcr + "for the calculation of AC-resistance" + lfcr +
                                         "is < formula 1(ABB) >" + lfcr + lfcr + "Will you take over the setting" +
                                         lfcr + "of the read-in data file ?");
    EXPECT_EQ(ui.messages[1].prompt, "The setting : Consideration summertime / wintertime" + lfcr +
                                         "of the read-in data file" + lfcr + "is set on: < no >" + lfcr + lfcr +
                                         "The currently used setting for" + lfcr +
                                         "consideration of summertime / wintertime" + lfcr + "is set on: < yes >" +
                                         lfcr + lfcr + "Will you take over the setting" + lfcr +
                                         "of the read-in data file ?");
    EXPECT_EQ(Formel_merker, 2);
    EXPECT_EQ(Ini("Formel_merker"), "2");
    EXPECT_EQ(wzsz_merker, 1);
    EXPECT_EQ(Ini("wzsz_merker"), "(fehlt)");
    LangId = 1;
}

TEST_F(Einstellungen, GermanFormulaAndTimeQuestionsJoinTheirLastLine) {
    Feld_setzen("Formel_merker1_db", dao::Value(int16_t{2}));
    Feld_setzen("wzsz_merker_db", dao::Value(int16_t{2}));
    ui.replies = {sys::vbNo, sys::vbNo};
    ASSERT_TRUE(Laden_());
    ASSERT_EQ(ui.messages.size(), 2u);
    const std::string& formel = ui.messages[0].prompt;
    const std::string& zeit = ui.messages[1].prompt;
    EXPECT_NE(formel.find("des einzulesenden Datensatzes ist auf < Formel 2(Kiessling)> gesetzt !"), std::string::npos);
    EXPECT_NE(formel.find("ist auf < Formel 1(ABB)> gesetzt!"), std::string::npos);
    EXPECT_TRUE(formel.ends_with(
        "\n\reinzulesenden Datensatzes zur Berechnung des Wechselstromwiderstandsbelages übernommen werden ?"));
    EXPECT_NE(zeit.find("des einzulesenden Datensatzes ist auf < nein > gesetzt !"), std::string::npos);
    EXPECT_TRUE(zeit.ends_with("\n\reinzulesenden Datensatzes zur Berechnung des Sonneneinstrahlwinkels übernommen werden ?"));
    EXPECT_EQ(Formel_merker, 1);
}

// A stored choice no setting knows is ignored: nothing asked, nothing put in force.
TEST_F(Einstellungen, AStoredChoiceOutsideItsSettingIsIgnored) {
    const struct {
        const char* feld;
        int16_t wert;
    } faelle[] = {{"Gravi_merker1_db", 0}, {"Gravi_merker1_db", 4}, {"Formel_merker1_db", 3},
                  {"Formel_merker1_db", -1}, {"wzsz_merker_db", 0}, {"wzsz_merker_db", 9}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::string(fall.feld) + " " + std::to_string(fall.wert));
        Feld_setzen(fall.feld, dao::Value(fall.wert));
        ASSERT_TRUE(Laden_());
        EXPECT_TRUE(ui.messages.empty());
        EXPECT_EQ(Gravi_merker, 1);
        EXPECT_DOUBLE_EQ(Erdbeschleunigung, 9.80665);
        EXPECT_EQ(Formel_merker, 1);
        EXPECT_EQ(wzsz_merker, 1);
        Feld_setzen(fall.feld, dao::Value(int16_t{1}));
    }
}

TEST_F(Einstellungen, ASettingThatCannotBeSavedHoldsForTheRunAndIsReported) {
    INI_Datei = ordner.file("kein/ordner/vzm_8261.ini");
    Feld_setzen("Formel_merker1_db", dao::Value(int16_t{2}));
    ui.replies = {sys::vbYes};
    ASSERT_TRUE(Laden_());
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(Formel_merker, 2);
    // The settings file and why, as the user reads it (not the setting's key).
    const std::string grund = LangId == 1 ? "nicht gefunden (No such file or directory)" : "No such file or directory";
    EXPECT_EQ(ui.messages[1].prompt, testing_support::Nicht_geschrieben(LangId, INI_Datei, grund));
    EXPECT_EQ(ui.messages[1].icon(), sys::vbExclamation);
}

}  // namespace
}  // namespace ladetest
