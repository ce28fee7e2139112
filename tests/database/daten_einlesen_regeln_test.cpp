// The loader's rules: a row that cannot be converted whole changes nothing, rows of
// former versions, the given current kept as stored, the resistance model, the changes
// of state.
#include <sqlite3.h>

#include "daten_einlesen_fixture.h"
#include "database/datenbank_befehle.h"
#include "database/frm_db_open.h"
#include "database/data_set_layouts.h"
#include "platform/draw/color.h"

namespace ladetest {
namespace {

class Laden : public LadeTest {
protected:
    // A TB 601 case with the given current of one sub-conductor, saved.
    void Gespeicherter_Fall(const char* strom = "500", int teilleiter = 1) {
        Eingeben({Methode::TB601}, Gegeben::Teilleiterstrom, strom, teilleiter);
        Speichern();
    }
    bool Laden_() {
        ui.clear();
        return S30_Access_Daten_einlesen();
    }
};

TEST_F(Laden, ARowThatDoesNotConvertWholeKeepsTheInputsAndNamesTheField) {
    const struct {
        const char* feld;
        dao::Value wert;
    } faelle[] = {
        {"rechnung_cigre601_merker_db", dao::Value(100000.0f)},  // beyond a 16-bit integer
        {"Emissionsverhaeltnis_db", dao::Value()},
        {"Anzahl_Teilleiter_db", dao::Value()},
        {"Stromstaerke_db", dao::Value()},
        {"Seilquerschnitt_db", dao::Value()},
        {"Dauerstrombelastbarkeit_db", dao::Value()},
        {"Strom_min_db", dao::Value()},
        {"Messwert_Strom_db", dao::Value()},
        {"Gravi_merker1_db", dao::Value()},
        {"Umgebtemp_merker2_db", dao::Value()},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.feld);
        M01_Eingabe_zuruecksetzen();
        Gespeicherter_Fall();
        Feld_setzen(fall.feld, fall.wert);
        // What the user has meanwhile: another project and another method.
        F().Check5.SetValue(0);
        F().Check3.SetValue(1);
        F().Text4.SetText("Meine Eingabe");
        const auto eingaben = Eingaben();
        const auto fenster = Fensterinhalt(F());

        EXPECT_FALSE(Laden_());
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_NE(ui.messages[0].prompt.find(std::string("das Feld ") + fall.feld + " "), std::string::npos)
            << ui.messages[0].prompt;
        EXPECT_EQ(ui.messages[0].icon(), sys::vbCritical);
        EXPECT_EQ(Unterschiede(eingaben, Eingaben()), "");
        EXPECT_EQ(Unterschiede(fenster, Fensterinhalt(F())), "");
        DAO_Database.Close();
    }
}

// Rows that another program wrote: a value its field cannot give (text for a number, a
// number beyond the field's range) stops the loading before anything changes and names
// the field; Null and numbers in text fields, and counts out of range, load by the rules.
TEST_F(Laden, ValuesAnotherProgramStoredAreRefusedByNameOrLoadedByTheRules) {
    const struct {
        const char* feld;
        const char* sql;  // the stored value as the other program wrote it
        bool geladen;
        const char* projekt = nullptr;  // loaded: the project then
        int teilleiter = 2;             // loaded: the number of sub-conductors then
    } faelle[] = {
        {"Seildurchmesser_db", "'abc'", false},
        {"Seildurchmesser_db", "'1e400'", false},
        {"Anzahl_Teilleiter_db", "70000", false},   // beyond a 16-bit integer
        {"Wind1_db", "1e300", false},               // beyond a Single
        {"rechnung_cigre601_merker_db", "'ja'", false},
        {"Emissionsverhaeltnis_db", "X'00FF'", false},
        {"Projekt_db", "NULL", true, ""},
        {"Projekt_db", "4711", true, "4711"},
        {"Projekt_db", "'x''; DROP TABLE \"Leitung\"; -- 100%'", true, "x'; DROP TABLE \"Leitung\"; -- 100%"},
        {"Anzahl_Teilleiter_db", "-3", true, nullptr, 1},  // a count out of range reads as one
        {"Z1_merker_db", "'x'", true},                     // no change of state in use
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::string(fall.feld) + " = " + fall.sql);
        M01_Eingabe_zuruecksetzen();
        Gespeicherter_Fall("500", 2);
        const std::string pfad = ordner.file("daten" + std::to_string(datei_) + ".mdb");
        DAO_Database.Close();
        {
            sqlite3* roh = nullptr;
            ASSERT_EQ(sqlite3_open(pfad.c_str(), &roh), SQLITE_OK);
            const std::string sql = "UPDATE \"Leitung\" SET \"" + std::string(fall.feld) + "\" = " + fall.sql;
            ASSERT_EQ(sqlite3_exec(roh, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(roh);
        }
        DAO_Database = dao::DBEngine.Workspaces(0).OpenDatabase(pfad);
        DAO_Recordset = DAO_Database.OpenRecordset("Leitung");
        F().Text4.SetText("Meine Eingabe");
        const auto eingaben = Eingaben();
        const auto fenster = Fensterinhalt(F());

        EXPECT_EQ(Laden_(), fall.geladen);
        if (!fall.geladen) {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_NE(ui.messages[0].prompt.find(std::string("das Feld ") + fall.feld + " "), std::string::npos)
                << ui.messages[0].prompt;
            EXPECT_EQ(Unterschiede(eingaben, Eingaben()), "");
            EXPECT_EQ(Unterschiede(fenster, Fensterinhalt(F())), "");
        } else {
            EXPECT_TRUE(ui.messages.empty()) << ui.messages[0].prompt;
            EXPECT_EQ(rechnung_cigre601_merker, 1);
            EXPECT_EQ(Stromstaerke, "500");
            EXPECT_EQ(Anzahl_Teilleiter, fall.teilleiter);
            if (fall.projekt) {
                EXPECT_EQ(Projekt, fall.projekt);
                EXPECT_EQ(F().Text4.Text(), fall.projekt);
            }
        }
        // The file is only read.
        dao::Recordset rs = DAO_Database.OpenRecordset("Leitung");
        EXPECT_EQ(rs.RecordCount(), 1);
        DAO_Database.Close();
    }
}

TEST_F(Laden, TakeOverOfARowThatDoesNotConvertKeepsTheInputs) {
    Gespeicherter_Fall();
    Feld_setzen("Seildurchmesser_db", dao::Value());
    DAO_Database.Close();
    F().Text4.SetText("Meine Eingabe");
    ui.clear();
    ui.fileReplies.push_back(ordner.file("daten1.mdb"));
    modal.On<frm_db_open>("frm_db_open", [](frm_db_open& d) {
        d.Combo1.UserSelect(0);
        d.Command1.UserClick();
    });
    Datenbank_oeffnen_Befehl();
    EXPECT_EQ(Projekt, "Meine Eingabe");
    EXPECT_EQ(F().Text4.Text(), "Meine Eingabe");
    EXPECT_EQ(rechnung_cigre601_merker, 1);
    bool genannt = false;
    for (const auto& m : ui.messages) genannt |= m.prompt.find("Seildurchmesser_db") != std::string::npos;
    EXPECT_TRUE(genannt);
    EXPECT_FALSE(DAO_Database.IsOpen());
}

TEST_F(Laden, TakeOverThroughTheOpenDialogLoadsTheRow) {
    Gespeicherter_Fall("456");
    DAO_Database.Close();
    M01_Eingabe_zuruecksetzen();
    ui.clear();
    ui.fileReplies.push_back(ordner.file("daten1.mdb"));
    modal.On<frm_db_open>("frm_db_open", [](frm_db_open& d) {
        d.Combo1.UserSelect(0);
        d.Command1.UserClick();
    });
    Datenbank_oeffnen_Befehl();
    EXPECT_EQ(F().Check5.Value(), 1);
    EXPECT_EQ(Stromstaerke, "456");
    EXPECT_EQ(F().Text18.Text(), "456");
    EXPECT_EQ(F().Label12.Caption().substr(0, 12), "Al/St 240/40");
    EXPECT_EQ(F().SSTab1.Tab(), 0);
}

// Old rows: no method stored (0, or Null as some former versions hold it).
TEST_F(Laden, ARowWithoutMethodIsAnnouncedAndLoadsTheSiteAsIfEveryMethodWereChosen) {
    for (int16_t sprache : {1, 2}) {
        for (bool null : {false, true}) {
            SCOPED_TRACE(std::to_string(sprache) + (null ? " Null" : " 0"));
            M01_Eingabe_zuruecksetzen();
            Eingeben({Methode::Kirn}, Gegeben::Temperatur, "80");
            Speichern();
            for (const char* feld : {"rechnung_cigre601_merker_db", "rechnung_cigre207_merker_db", "rechnung_webs_merker_db",
                                     "rechnung_kirn_merker_db", "rechnung_TBB_merker_db"})
                Feld_setzen(feld, null ? dao::Value() : dao::Value(0.0f));
            LangId = sprache;
            ASSERT_TRUE(Laden_());
            LangId = 1;
            ASSERT_GE(ui.messages.size(), 1u);
            const auto& m = ui.messages[0];
            EXPECT_EQ(m.icon(), sys::vbInformation);
            const std::string lfcr = "\n\r";
            const std::string erwartet =
                sprache == 2
                    ? "You have read in a data file of former Versions of the application KYT / WUX (WUX 2.5 - 3.5)." + lfcr +
                          "The method of calculation wasn't saved, you have to select it one more time" + lfcr +
                          "Do this after the read-in of this data file." + lfcr + lfcr +
                          "Eventually you have to add more input values." + lfcr +
                          "You will see this by detailed occurring error messages." + lfcr + lfcr
                    : "Sie haben einen Datensatz aus früheren Versionen von KYT bzw. WUX eingelesen (WUX 2.5 - 3.5)." +
                          lfcr + "Das Berechnungsverfahren wurde in diesen Versionen nicht mit abgespeichert" + lfcr +
                          "und muß neu ausgewählt werden." + lfcr + lfcr +
                          "Treffen Sie Ihre Auswahl des Berechnungsverfahrens bitte nach dem Einlesen." + lfcr + lfcr +
                          "Bitte beachten Sie, daß evtl. nach Einlesen zusätzliche Eingabedaten ergänzt werden müssen" +
                          lfcr + "Sie werden bei Bedarf mit einer entsprechenden Fehlermeldung darauf hingewiesen." +
                          lfcr + lfcr +
                          "Bitte beachten Sie, daß bei Auswahl des CIGRE-Verfahrens zusätzliche Eingabedaten" + lfcr +
                          "für das Leiterseil benötigt werden. Diese müssen Sie in der Seildatenbank eingeben" + lfcr +
                          "und das Seil erneut ins Berechnungsprogramm übernehmen." + lfcr;
            EXPECT_EQ(m.prompt, erwartet);
            for (ui::CheckBox* b : {&F().Check5, &F().Check2, &F().Check3, &F().Check4, &F().Check6})
                EXPECT_EQ(b->Value(), 0);
            EXPECT_EQ(Methode_im_Datensatz, 0);
            // Site, time, ground and span of the Kirn row are taken over.
            EXPECT_EQ(geogr_Breite, 50);
            EXPECT_EQ(F().Text15.Text(), "30");
            EXPECT_EQ(Tag, 21);
            EXPECT_EQ(Bodentemp, 30);
            EXPECT_EQ(Feldlaenge, 300);
            DAO_Database.Close();
        }
    }
}

// The box shows the stored current of one sub-conductor with its digits, and the inputs
// hold what the boxes show: the bundle is derived from it as the calculation derives it.
TEST_F(Laden, TheGivenCurrentIsTheOneTheBoxesShow) {
    const struct {
        const char* strom;
        int n;
        const char* text18;
        const char* text39;
        double strom_wert, buendel_wert;
    } faelle[] = {
        {"123,4", 2, "123,4", "246,8", 123.4, 246.8},
        {"99,94", 2, "99,94", "199,88", 99.94, 199.88},
        {"50", 1, "50", "50", 50, 50},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.strom);
        M01_Eingabe_zuruecksetzen();
        Gespeicherter_Fall(fall.strom, fall.n);
        ASSERT_TRUE(Laden_());
        EXPECT_EQ(F().Text18.Text(), fall.text18);
        EXPECT_EQ(F().Text39.Text(), fall.text39);
        EXPECT_DOUBLE_EQ(vb::CDbl(Stromstaerke), fall.strom_wert);
        EXPECT_DOUBLE_EQ(vb::CDbl(Stromstaerke_Buendel), fall.buendel_wert);
        EXPECT_EQ(Stromstaerke_Merker, -1);
        EXPECT_FALSE(F().Text39.Enabled());
        DAO_Database.Close();
    }
}

// With the bundle current given, the row holds only the current of one sub-conductor as
// the calculation derived it (two decimals; the full quotient in rows of earlier
// versions). The bundle box shows the shortest current that gives it again, the other box
// and the engines' current follow as the calculation derives them.
TEST_F(Laden, TheGivenBundleCurrentComesBackFromTheStoredSubConductorCurrent) {
    const struct {
        int n;
        float gespeichert;
        const char* text39;
        const char* text18;
    } faelle[] = {
        {3, 333.33f, "1000", "333,33"},     {3, 333.57f, "1000,7", "333,57"},
        {3, 333.566667f, "1000,7", "333,57"}, {2, 617.25f, "1234,5", "617,25"},
        {1, 99.5f, "99,5", "99,50"},         {4, 0.25f, "1", "0,25"},
        // 1234.5678 A and 12345.678 A typed: the two decimals stored now, and the full
        // quotient of earlier versions, whose Single holds eight significant digits of the
        // bundle (of 1234.5678 A on 2 and 8, the Single holds 1234.5677 A as well, and that
        // is nearer).
        {3, 411.52f, "1234,56", "411,52"},
        {3, static_cast<float>(1234.5678 / 3), "1234,5678", "411,52"},
        {2, 617.28f, "1234,56", "617,28"},
        {2, static_cast<float>(1234.5678 / 2), "1234,5677", "617,28"},
        {8, 154.32f, "1234,56", "154,32"},
        {8, static_cast<float>(1234.5678 / 8), "1234,5677", "154,32"},
        {3, 4115.23f, "12345,7", "4115,23"},
        {3, static_cast<float>(12345.678 / 3), "12345,678", "4115,23"},
        {2, 6172.84f, "12345,68", "6172,84"},
        {2, static_cast<float>(12345.678 / 2), "12345,678", "6172,84"},
        {8, 1543.21f, "12345,7", "1543,21"},
        {8, static_cast<float>(12345.678 / 8), "12345,678", "1543,21"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.text39);
        M01_Eingabe_zuruecksetzen();
        Eingeben({Methode::TB601}, Gegeben::Buendelstrom, "1", fall.n);
        Speichern();
        Feld_setzen("Stromstaerke_db", dao::Value(fall.gespeichert));
        ASSERT_TRUE(Laden_());
        EXPECT_EQ(Stromstaerkebuendel_Merker, -1);
        EXPECT_EQ(F().Text39.Text(), fall.text39);
        EXPECT_EQ(F().Text18.Text(), fall.text18);
        EXPECT_EQ(Stromstaerke, vb::CStr(vb::CDbl(fall.text18)));
        EXPECT_TRUE(F().Text39.Enabled());
        DAO_Database.Close();
    }
    // Typed and saved: the sub-conductor current is stored with two decimals, and the
    // bundle comes back as the shortest current that gives them.
    for (int n : {3, 2, 8}) {
        SCOPED_TRACE(n);
        M01_Eingabe_zuruecksetzen();
        Eingeben({Methode::TB601}, Gegeben::Buendelstrom, "1234,5678", n);
        Rechnen();  // derives the sub-conductor current the data set stores
        Speichern();
        M01_Eingabe_zuruecksetzen();
        ASSERT_TRUE(Laden_());
        EXPECT_EQ(F().Text39.Text(), "1234,56");
        DAO_Database.Close();
    }
}

TEST_F(Laden, ResistanceModelOptionAndFrequencyRules) {
    const struct {
        dao::Value option;
        int16_t merker;
        bool option11, option10;
        int32_t dc_farbe, ac_farbe;
    } optionen[] = {
        {dao::Value(int16_t{1}), 1, true, false, 0, 0x808080},
        {dao::Value(int16_t{2}), 2, false, true, 0x808080, 0},
        {dao::Value(int16_t{3}), 0, false, false, 0x808080, 0x808080},
        {dao::Value(int16_t{0}), 0, false, false, 0x808080, 0x808080},
        {dao::Value(), 0, false, false, 0x808080, 0x808080},
    };
    const struct {
        dao::Value hz;
        float wert;
        const char* text;
    } frequenzen[] = {
        {dao::Value(), 999, ""}, {dao::Value(50.0f), 50, "50,0"}, {dao::Value(0.0f), 0, "0"}, {dao::Value(-50.0f), 0, ""},
    };
    Gespeicherter_Fall();
    for (const auto& o : optionen) {
        for (const auto& fr : frequenzen) {
            SCOPED_TRACE(o.option.Text() + " / " + fr.hz.Text());
            Feld_setzen("ACDC_R_Option_Merker_db", o.option);
            Feld_setzen("ACR_Frequenz_Qulim_db", fr.hz);
            ASSERT_TRUE(Laden_());
            Form1& f = F();
            EXPECT_EQ(ACDC_R_Option_Merker, o.merker);
            EXPECT_EQ(f.Option11.Value(), o.option11);
            EXPECT_EQ(f.Option10.Value(), o.option10);
            EXPECT_EQ(f.Option11.ForeColor(), o.dc_farbe);
            EXPECT_EQ(f.Bezeichnung14.ForeColor(), o.dc_farbe);
            EXPECT_EQ(f.Option10.ForeColor(), o.ac_farbe);
            EXPECT_EQ(f.Label29.ForeColor(), o.ac_farbe);
            EXPECT_EQ(f.Label2(83).ForeColor(), o.ac_farbe);
            EXPECT_EQ(ACR_Frequenz_Qulim, fr.wert);
            EXPECT_EQ(f.Label46.Caption(), fr.text);
        }
    }
}

TEST_F(Laden, ChangesOfStateLoadUpToTheFirstNotInUse) {
    Gespeicherter_Fall("500", 2);
    const struct {
        const char* feld;
        dao::Value wert;
    } zeilen[] = {
        {"Z1_merker_db", dao::Value(1.0f)},  {"Z1_TEMP_db", dao::Value(80.0)},    {"Z1_min_db", dao::Value(15.0)},
        {"Z1_sec_db", dao::Value(0.0)},      {"Z1_Strom_db", dao::Value(700.0)},  {"Z2_merker_db", dao::Value(2.0f)},
        {"Z2_Strom_db", dao::Value(250.4)},  {"Z2_min_db", dao::Value(5.0)},      {"Z2_sec_db", dao::Value(30.0)},
        {"Z3_merker_db", dao::Value(3.0f)},  {"Z3_Strom_db", dao::Value(300.0)},  {"Z3_TEMP_db", dao::Value(70.0)},
        {"Z4_merker_db", dao::Value(4.0f)},  {"Z5_merker_db", dao::Value(1.0f)},  {"Z5_TEMP_db", dao::Value(60.0)},
        {"Z5_min_db", dao::Value(1.0)},      {"Z5_sec_db", dao::Value(0.0)},
    };
    for (const auto& z : zeilen) Feld_setzen(z.feld, z.wert);
    ASSERT_TRUE(Laden_());
    Form1& f = F();
    const int32_t grau = Form1::Farbe_grau, fenster = draw::vbWindowBackground;
    const struct {
        int k;
        int16_t art;
        const char* texte[4];
        bool frei[4];
    } erwartet[] = {
        {1, 1, {"", "80", "15", "0"}, {false, true, true, true}},
        {2, 2, {"500,8", "", "5", "30"}, {true, false, true, true}},
        {3, 3, {"600", "70", "", ""}, {true, true, false, false}},
    };
    for (const auto& e : erwartet) {
        SCOPED_TRACE(e.k);
        for (int el = 1; el <= 3; ++el) EXPECT_EQ(f.Zustandsoptionen(e.k)(el).Value(), el == e.art);
        for (int el = 0; el <= 3; ++el) {
            EXPECT_EQ(f.Zustandsfelder(e.k)(el).Text(), e.texte[el]);
            EXPECT_EQ(f.Zustandsfelder(e.k)(el).Enabled(), e.frei[el]);
            EXPECT_EQ(f.Zustandsfelder(e.k)(el).BackColor(), e.frei[el] ? fenster : grau);
        }
    }
    EXPECT_EQ(Z1_merker, 1);
    EXPECT_EQ(Z1_Strom, 0);  // the computed quantity is not read
    EXPECT_EQ(Z1_TEMP, 80);
    // The field shows the bundle (2 x 250.4); the current is that shown bundle divided by
    // the two sub-conductors, the stored single again.
    EXPECT_EQ(static_cast<float>(Z2_Strom), 250.4f);
    EXPECT_EQ(Z2_TEMP, 0);
    EXPECT_EQ(Z3_min, 0);
    EXPECT_EQ(Z3_sec, 0);
    // A kind no row knows ends the loading and is not kept; later rows stay empty.
    EXPECT_EQ(Z4_merker, 0);
    EXPECT_EQ(Z5_merker, 0);
    for (int el = 1; el <= 3; ++el) EXPECT_FALSE(f.Zustandsoptionen(4)(el).Value());
    EXPECT_EQ(f.Zustandsfelder(5)(1).Text(), "");
}

}  // namespace
}  // namespace ladetest

namespace ladetest {
namespace {

// A table of an older layout: without the measured values, the stored settings, the
// maximum temperature and two conductor fields.
TEST_F(Laden, ATableOfAnOlderLayoutLoadsWithTheDefaultsOfItsMissingFields) {
    Gespeicherter_Fall();
    const std::vector<std::string> fehlen{"Messwert_Strom_db", "Messwert_Temperatur_db", "Gravi_merker1_db",
                                          "Formel_merker1_db", "wzsz_merker_db", "Seiltemperatur_max_db",
                                          "DC_Resist_Leiter_db", "TACR6_db"};
    auto fehlt = [&](const std::string& n) { return std::find(fehlen.begin(), fehlen.end(), n) != fehlen.end(); };
    dao::TableDef alt = DAO_Database.CreateTableDef("Alt");
    for (const DatensatzFeld& f : Berechnungsdatensatz_Felder())
        if (!fehlt(f.name)) alt.Fields().Append(f.type == dao::dbText ? alt.CreateField(f.name, f.type, f.size)
                                                                       : alt.CreateField(f.name, f.type));
    DAO_Database.TableDefs().Append(alt);
    dao::Recordset voll = DAO_Database.OpenRecordset("Leitung");
    voll.MoveFirst();
    dao::Recordset rs = DAO_Database.OpenRecordset("Alt");
    rs.AddNew();
    for (const DatensatzFeld& f : Berechnungsdatensatz_Felder())
        if (!fehlt(f.name)) rs.Fields(f.name).SetValue(voll.Fields(f.name).Value());
    rs.Update();
    voll.Close();
    DAO_Recordset = rs;
    DAO_Recordset.MoveFirst();

    Gravi_merker = 2;  // a setting in force that a stored one would differ from
    Erdbeschleunigung = 9.78;
    Feld_fehlt_merker = -1;  // left by another reader
    ASSERT_TRUE(Laden_());
    // One message of the field reader for each missing field it reads by name.
    ASSERT_EQ(ui.messages.size(), 2u);
    for (const auto& m : ui.messages) {
        EXPECT_EQ(m.title, " Modul01_GetField$");
        EXPECT_NE(m.prompt.find("Error 3265 at row "), std::string::npos);
    }
    EXPECT_EQ(TACR6, 0);
    EXPECT_EQ(F().Label47.Caption(), "");
    EXPECT_EQ(DC_Resist_Leiter, 0);
    EXPECT_EQ(F().Label68(7).Caption(), "");
    EXPECT_EQ(Seiltemperatur_max, 0);
    EXPECT_EQ(Messwert_Strom, 9999);
    EXPECT_EQ(Messwert_Temperatur, 9999);
    EXPECT_EQ(F().Text46.Text(), "");
    EXPECT_EQ(Feld_fehlt_merker, 0);
    EXPECT_EQ(Gravi_merker, 2);
    EXPECT_EQ(Gravi_merker1, 2);
    EXPECT_EQ(rechnung_cigre601_merker, 1);
}

}  // namespace
}  // namespace ladetest
