// The preview of a stored row in the open dialog: method labels, directions, currents
// by their formats, bundle texts, backgrounds, and the calculation state left alone.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <string>
#include <vector>

#include "database/datenbank_befehle.h"
#include "database/daten_einlesen.h"
#include "database/daten_einlesen_zeile.h"
#include "database/daten_speichern.h"
#include "database/frm_db_open.h"
#include "datensatz_fixture.h"
#include "platform/draw/color.h"
#include "platform/draw/surface.h"
#include "support/leere_zeile.h"

namespace {

using datensatztest::DatensatzTest;

struct Zeile {
    int m207, webs, kirn, tbb, m601;
    double richtung_leiter, richtung_wind;
    int16_t n;
    int16_t temp_merker, strom_merker, buendel_merker;
    double leitertemp;
    const char* strom;
    int16_t art, form;
    // Expected.
    const char* methoden;  // visible method labels, in the order 6 5 7 10 11 as digits
    const char* leiter, *wind;
    const char* buendeltext;
    const char* l4, *l30, *l31;
    bool grau4, grau30, grau31;
    const char* art_text;
};

class Vorschau : public DatensatzTest {};

TEST_F(Vorschau, EveryRowAsThePreviewShowsIt) {
    const Zeile zeilen[] = {
        // TB 207 only, per-sub-conductor 99.96 A: "##0.0".
        {1, 0, 0, 0, 0, 0, -30, 1, 0, -1, 0, 0, "99,96", 1, 1, "6", "180", "150", "Einzel-Leiter", "100,0", "", "100,0",
         false, true, true, "Homogener, mono-metallischer Leiter aus nichtmagnetischem Werkstoff (Bsp. AL1 - AL7 ; AAAC)"},
        // Every method flag 1, 100 A: "####00"; 4 x 30 A gives 120.
        {1, 1, 1, 1, 1, 200, 90, 4, 0, -1, 0, 0, "30", 2, 2, "6571011", "380", "270", "4er-Leiter", "30,0", "", "120",
         false, true, true, "Verbundleiter mit Kern aus magnetischen Material / Stahl  (Bsp. ACSR)"},
        // Bundle current given with n = 0: 0.0.
        {0, 0, 0, 0, 1, 12.5, 0, 0, 0, 0, -1, 0, "100", 3, 1, "11", "192,5", "180", "", "100", "", "0,0",
         true, true, false, "Kreisring-Stromschiene"},
        // Conductor temperature given; a flag of 2 shows nothing.
        {2, 0, 0, 0, 0, 0, 0, 2, -1, 0, 0, 80.5, "0", 4, 2, "", "180", "180", "Doppel-Leiter", "", "80,5", "",
         true, false, true, "Verbundleiter mit Kern aus nicht magnetischen Material (Bsp. ACCR ; ACCC)"},
    };
    // The project block of each row, every text distinct from row to row.
    const struct {
        const char *projekt, *datum, *bearbeiter, *abteilung, *bez1, *bez2, *norm;
        int16_t jahr, monat;
    } projekte[] = {
        {"Nord", "01.02.2020", "Hans", "Netz", "Al/St 265/35", "265-AL1/35-ST1A", "EN 50182", 2001, 3},
        {"Sued", "03.04.2021", "Grete", "Planung", "Al/St 490/65", "490-AL1/64-ST1A", "DIN 48204", 1984, 4},
        {"Ost", "05.06.2022", "Karl", "Betrieb", "AlMgSi 120", "122-AL3", "IEC 61089", 1991, 11},
        {"West", "07.08.2023", "Lena", "Technik", "Cu 95", "95-CU", "VDE 0210", 2016, 12},
    };
    ui::Default<Form1>();
    const std::string pfad = Datenbank_mit("kyt01.mdb", {"Leitung A"});
    DAO_Database = dao::DBEngine.Workspaces(0).OpenDatabase(pfad);
    DAO_Recordset = DAO_Database.OpenRecordset("Leitung A");
    int zeile = 0;
    for (const Zeile& z : zeilen) {
        const auto& p = projekte[zeile++];
        Projekt = p.projekt;
        Datum = p.datum;
        Bearbeiter = p.bearbeiter;
        Abteilung = p.abteilung;
        Bezeichnung1 = p.bez1;
        Bezeichnung2 = p.bez2;
        Norm = p.norm;
        Normjahr = p.jahr;
        Normmonat = p.monat;
        rechnung_cigre207_merker = static_cast<int16_t>(z.m207);
        rechnung_webs_merker = static_cast<int16_t>(z.webs);
        rechnung_kirn_merker = static_cast<int16_t>(z.kirn);
        rechnung_TBB_merker = static_cast<int16_t>(z.tbb);
        rechnung_cigre601_merker = static_cast<int16_t>(z.m601);
        Winkel_S_S = z.richtung_leiter;
        Winkel_W_S = z.richtung_wind;
        Anzahl_Teilleiter = z.n;
        Leitertemp_Merker = z.temp_merker;
        Stromstaerke_Merker = z.strom_merker;
        Stromstaerkebuendel_Merker = z.buendel_merker;
        Leitertemp = z.leitertemp;
        Stromstaerke = z.strom;
        conductor_type = z.art;
        conductor_shape = z.form;
        ASSERT_TRUE(Datensatz_anhaengen("test", "Zeilen"));
    }
    DAO_Database.Close();

    conductor_type = 1;
    conductor_shape = 1;
    rec.fileReplies.push_back(pfad);
    modal.On<frm_db_open>("frm_db_open", [&](frm_db_open& f) {
        f.Combo1.UserSelect(0);
        for (int i = 0; i < 4; ++i) {
            const Zeile& z = zeilen[i];
            f.HScroll1.UserScroll(i);
            std::string methoden;
            const std::pair<const char*, ui::Label*> labels[] = {
                {"6", &f.Label6}, {"5", &f.Label5}, {"7", &f.Label7}, {"10", &f.Label10}, {"11", &f.Label11}};
            for (const auto& [name, l] : labels)
                if (l->Visible()) methoden += name;
            EXPECT_EQ(methoden, z.methoden) << i;
            EXPECT_EQ(f.Label27(2).Caption(), z.leiter) << i;
            EXPECT_EQ(f.Label14(17).Caption(), z.wind) << i;
            EXPECT_EQ(f.Label14(5).Caption(), z.buendeltext) << i;
            EXPECT_EQ(f.Label14(4).Caption(), z.l4) << i;
            EXPECT_EQ(f.Label14(30).Caption(), z.l30) << i;
            EXPECT_EQ(f.Label14(31).Caption(), z.l31) << i;
            EXPECT_EQ(f.Label14(4).BackColor() == 0xC0C0C0, z.grau4) << i;
            EXPECT_EQ(f.Label14(30).BackColor() == 0xC0C0C0, z.grau30) << i;
            EXPECT_EQ(f.Label14(31).BackColor() == 0xC0C0C0, z.grau31) << i;
            EXPECT_EQ(f.Label18.Caption(), z.art_text) << i;
            EXPECT_TRUE(f.Frame3.Visible() && f.Frame5.Visible() && f.Frame7.Visible());
            const auto& p = projekte[i];
            EXPECT_EQ(f.Label14(0).Caption(), p.projekt) << i;
            EXPECT_EQ(f.Label14(2).Caption(), p.datum) << i;
            EXPECT_EQ(f.Label14(1).Caption(), p.bearbeiter) << i;
            EXPECT_EQ(f.Label14(3).Caption(), p.abteilung) << i;
            EXPECT_EQ(f.Label12.Caption(), p.bez1) << i;
            EXPECT_EQ(f.Label13.Caption(), p.bez2) << i;
            EXPECT_EQ(f.Bezeichnung54.Caption(), p.norm) << i;
            EXPECT_EQ(f.Label15.Caption(), std::to_string(p.jahr)) << i;
            EXPECT_EQ(f.Bezeichnung4.Caption(), std::to_string(p.monat)) << i;
        }
        f.mback.UserClick();
    });
    Datenbank_oeffnen_Befehl();
    EXPECT_TRUE(rec.messages.empty()) << rec.messages.front().prompt;
    // Browsing left the calculation's conductor alone.
    EXPECT_EQ(conductor_type, 1);
    EXPECT_EQ(conductor_shape, 1);
}

// Null method flags, as rows of former versions hold them, read as 0 in the preview as
// they do in the loader: the row is shown whole, with no method label and no message.
TEST_F(Vorschau, NullMethodFlagsShowNoMethodAsTheLoaderReadsThem) {
    ui::Default<Form1>();
    const std::string pfad = Datenbank_mit("kyt01.mdb", {"Leitung A"});
    DAO_Database = dao::DBEngine.Workspaces(0).OpenDatabase(pfad);
    DAO_Recordset = DAO_Database.OpenRecordset("Leitung A");
    rechnung_cigre207_merker = 1;
    rechnung_kirn_merker = 1;
    Projekt = "neu";
    ASSERT_TRUE(Datensatz_anhaengen("test", "Zeilen"));
    Projekt = "alt";
    Bezeichnung1 = "Al/St 490/65";
    Anzahl_Teilleiter = 3;
    ASSERT_TRUE(Datensatz_anhaengen("test", "Zeilen"));
    DAO_Database.Close();
    {
        sqlite3* roh = nullptr;
        ASSERT_EQ(sqlite3_open(pfad.c_str(), &roh), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(roh,
                               "UPDATE \"Leitung A\" SET rechnung_cigre601_merker_db = NULL, rechnung_cigre207_merker_db "
                               "= NULL, rechnung_webs_merker_db = NULL, rechnung_kirn_merker_db = NULL, "
                               "rechnung_TBB_merker_db = NULL WHERE Projekt_db = 'alt'",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(roh);
    }
    rec.fileReplies.push_back(pfad);
    modal.On<frm_db_open>("frm_db_open", [&](frm_db_open& f) {
        f.Combo1.UserSelect(0);
        EXPECT_TRUE(f.Label6.Visible());
        EXPECT_TRUE(f.Label7.Visible());
        f.HScroll1.UserScroll(1);
        EXPECT_EQ(f.Label9.Caption(), "Datensatz 2 von 2");
        for (ui::Label* l : {&f.Label6, &f.Label5, &f.Label7, &f.Label10, &f.Label11}) EXPECT_FALSE(l->Visible());
        // The rest of the row is shown too, not the row before's.
        EXPECT_EQ(f.Label14(0).Caption(), "alt");
        EXPECT_EQ(f.Label12.Caption(), "Al/St 490/65");
        EXPECT_EQ(f.Label14(5).Caption(), "3er-Leiter");
        f.mback.UserClick();
    });
    Datenbank_oeffnen_Befehl();
    EXPECT_TRUE(rec.messages.empty()) << rec.messages.front().prompt;
    // The loader reads the same flags as 0 too.
    dao::Database db = dao::DBEngine.Workspaces(0).OpenDatabase(pfad);
    dao::Recordset rs = db.OpenRecordset("Leitung A");
    rs.MoveLast();
    const Methoden_im_Datensatz m = Methoden_lesen(Datensatz_Zeile(rs));
    EXPECT_FALSE(m.irgendeine());
    db.Close();
}

// The designations of a row, 50 characters each in the conductor record, with blanks and
// without, show whole: the caption is the text, on one line inside the label's frame
// (4 pixels of 15 twips on each side), the design size set smaller as far as needed,
// never below 6 pt; a short one on the next row has the design size again.
TEST_F(Vorschau, LongestDesignationsShowWholeOnOneLine) {
    ui::Default<Form1>();
    const std::string pfad = Datenbank_mit("kyt01.mdb", {"Leitung A"});
    DAO_Database = dao::DBEngine.Workspaces(0).OpenDatabase(pfad);
    DAO_Recordset = DAO_Database.OpenRecordset("Leitung A");
    const struct {
        const char *bez1, *bez2, *norm;
    } zeilen[] = {
        {"Aluminium/Stahl-Verbundseil Sonderausfuehrung Nord", "243-AL1/39-ST1A Sonderausfuehrung OPGW Nord-Sued 2",
         "DIN EN 50182:2001-12 / IEC 61089:1991 Beiblatt 1 A"},
        {"Aluminium/Stahl-Verbundseil-Sonderausfuehrung-Nord", "243-AL1/39-ST1A-OPGW48-Sonderausfuehrung-NordSued2",
         "DIN-EN-50182:2001-12/IEC-61089:1991/Beiblatt-1/ABC"},
        {"Al/St", "265/35", "EN 50182"},
    };
    for (const auto& z : zeilen) {
        Bezeichnung1 = z.bez1;
        Bezeichnung2 = z.bez2;
        Norm = z.norm;
        ASSERT_TRUE(Datensatz_anhaengen("test", "Zeilen"));
    }
    DAO_Database.Close();
    rec.fileReplies.push_back(pfad);
    modal.On<frm_db_open>("frm_db_open", [&](frm_db_open& f) {
        f.Combo1.UserSelect(0);
        const double entwurf = f.Label13.Font().size;
        EXPECT_EQ(entwurf, 8.25);
        for (int i = 0; i < 3; ++i) {
            f.HScroll1.UserScroll(i);
            const std::pair<ui::Label*, const char*> felder[] = {
                {&f.Label12, zeilen[i].bez1}, {&f.Label13, zeilen[i].bez2}, {&f.Bezeichnung54, zeilen[i].norm}};
            for (const auto& [l, text] : felder) {
                SCOPED_TRACE(text);
                EXPECT_EQ(l->Caption(), text);
                EXPECT_GE(l->Font().size, 6);
                EXPECT_LE(l->Font().size, entwurf);
                EXPECT_LE(draw::Measurer().Width(l->Font(), text), l->Width() - 2 * 4 * 15);
                if (i == 2) EXPECT_EQ(l->Font().size, entwurf);
            }
        }
        // 50 characters of 0.5 em (the built-in measurer) at the design size are 4125 twips.
        EXPECT_EQ(f.Label13.Width(), 4720);
        f.mback.UserClick();
    });
    Datenbank_oeffnen_Befehl();
    EXPECT_TRUE(rec.messages.empty()) << rec.messages.front().prompt;
}

TEST_F(Vorschau, ARowGivingNeitherTemperatureNorCurrentKeepsThePreviousValues) {
    ui::Default<Form1>();
    const std::string pfad = Datenbank_mit("kyt01.mdb", {"Leitung A"});
    DAO_Database = dao::DBEngine.Workspaces(0).OpenDatabase(pfad);
    DAO_Recordset = DAO_Database.OpenRecordset("Leitung A");
    Anzahl_Teilleiter = 2;
    Stromstaerke_Merker = -1;
    Stromstaerke = "250";
    ASSERT_TRUE(Datensatz_anhaengen("test", "Zeilen"));
    Stromstaerke_Merker = 0;
    ASSERT_TRUE(Datensatz_anhaengen("test", "Zeilen"));
    DAO_Database.Close();
    rec.fileReplies.push_back(pfad);
    modal.On<frm_db_open>("frm_db_open", [&](frm_db_open& f) {
        f.Combo1.UserSelect(0);
        EXPECT_EQ(f.Label14(4).Caption(), "250");
        EXPECT_EQ(f.Label14(31).Caption(), "500");
        f.HScroll1.UserScroll(1);
        EXPECT_EQ(f.Label14(4).Caption(), "250");
        EXPECT_EQ(f.Label14(31).Caption(), "");  // emptied at every row
        f.mback.UserClick();
    });
    Datenbank_oeffnen_Befehl();
}

}  // namespace

namespace {

// A row another program wrote with text where the preview reads a number: browsing to it
// tells the user, and taking it over refuses it by the field's name and changes nothing.
TEST_F(Vorschau, ARowThatDoesNotConvertIsToldWhenShownAndRefusedWhenTakenOver) {
    ui::Default<Form1>();
    S30_Access_Daten_einlesen_Prozedur = &S30_Access_Daten_uebernehmen;
    const std::string pfad = Datenbank_mit("kyt01.mdb", {"Leitung A"});
    DAO_Database = dao::DBEngine.Workspaces(0).OpenDatabase(pfad);
    DAO_Recordset = DAO_Database.OpenRecordset("Leitung A");
    rechnung_cigre207_merker = 1;
    Projekt = "gut";
    ASSERT_TRUE(Datensatz_anhaengen("test", "Zeilen"));
    Projekt = "fremd";
    ASSERT_TRUE(Datensatz_anhaengen("test", "Zeilen"));
    DAO_Database.Close();
    {
        sqlite3* roh = nullptr;
        ASSERT_EQ(sqlite3_open(pfad.c_str(), &roh), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(roh, "UPDATE \"Leitung A\" SET conductor_type_db = 'zwei' WHERE Projekt_db = 'fremd'",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(roh);
    }
    Projekt = "Meine Eingabe";
    rec.clear();
    rec.fileReplies.push_back(pfad);
    modal.On<frm_db_open>("frm_db_open", [&](frm_db_open& f) {
        f.Combo1.UserSelect(0);
        EXPECT_TRUE(rec.messages.empty());
        f.HScroll1.UserScroll(1);
        ASSERT_EQ(rec.messages.size(), 1u);
        EXPECT_NE(rec.messages[0].prompt.find("Fehler 13 "), std::string::npos) << rec.messages[0].prompt;
        EXPECT_EQ(f.Label9.Caption(), "Datensatz 2 von 2");
        f.Command1.UserClick();
    });
    Datenbank_oeffnen_Befehl();
    ASSERT_EQ(rec.messages.size(), 2u);
    EXPECT_NE(rec.messages[1].prompt.find("das Feld conductor_type_db "), std::string::npos) << rec.messages[1].prompt;
    EXPECT_EQ(Projekt, "Meine Eingabe");
    EXPECT_FALSE(DAO_Database.IsOpen());
    EXPECT_FALSE(ui::IsLoaded<frm_db_open>());
}

}  // namespace

namespace {

// Fields that another program declared as memo, date and boolean.
const std::map<std::string, std::string> kFremde_Typen = {
    {"Projekt_db", "LONGTEXT"}, {"Datum_db", "DATETIME"}, {"Leitertemp_Merker_db", "BIT"}};

// Every value label of the preview that shows a field of the row.
std::vector<ui::Label*> Feldwerte(frm_db_open& f) {
    return {&f.Label14(0),  &f.Label14(2),  &f.Label14(1),  &f.Label14(3), &f.Label12,   &f.Label13,
            &f.Bezeichnung54, &f.Label15,   &f.Bezeichnung4, &f.Label18,   &f.Label21,   &f.Label27(0),
            &f.Label27(2),  &f.Label14(10), &f.Label14(17), &f.Label14(18), &f.Label14(5)};
}

}  // namespace

// A row that is Null in every field, in a table whose fields another program declared with
// types of its own (memo, date, boolean beside text, integer, single and double), in a
// calculation table and in the quick-access table: paged to, it shows those fields empty and
// no message; paged back, the first row again.
TEST_F(Vorschau, ARowOfNullsShowsItsFieldsEmpty) {
    ui::Default<Form1>();
    for (const bool schnellzugriff : {false, true}) {
        SCOPED_TRACE(schnellzugriff ? "quick access" : "calculation table");
        const std::string pfad = Datenbank_mit(schnellzugriff ? "worstcas.mdb" : "kyt01.mdb", {"vorlage"});
        DAO_Database = dao::DBEngine.Workspaces(0).OpenDatabase(pfad);
        DAO_Recordset = DAO_Database.OpenRecordset("vorlage");
        rechnung_cigre207_merker = 1;
        Projekt = "Nord";
        Datum = "13.12.2026";
        Bezeichnung1 = "Al/St 490/65";
        Norm = "EN 50182";
        Normjahr = 2001;
        conductor_type = 2;
        conductor_shape = 1;
        Anzahl_Teilleiter = 2;
        Umgebungstemperatur = 35;
        ASSERT_TRUE(Datensatz_anhaengen("test", "Zeilen"));
        DAO_Database.Close();
        const std::string tabelle = schnellzugriff ? "worst_cases" : "Leitung N";
        testing_support::Tabelle_mit_leerer_Zeile(pfad, "vorlage", tabelle, kFremde_Typen, true);

        rec.clear();
        auto blaettern = [&](frm_db_open& f) {
            if (!schnellzugriff) f.Combo1.UserSelect(0);
            EXPECT_EQ(f.Label9.Caption(), "Datensatz 1 von 2");
            EXPECT_EQ(f.Label14(0).Caption(), "Nord");
            EXPECT_EQ(f.Label12.Caption(), "Al/St 490/65");
            EXPECT_EQ(f.Label14(5).Caption(), "Doppel-Leiter");
            f.HScroll1.UserScroll(1);
            EXPECT_EQ(f.Label9.Caption(), "Datensatz 2 von 2");
            for (ui::Label* l : Feldwerte(f)) EXPECT_EQ(l->Caption(), "") << l->Name() << " " << l->Index();
            for (ui::Label* l : {&f.Label6, &f.Label5, &f.Label7, &f.Label10, &f.Label11}) EXPECT_FALSE(l->Visible());
            f.HScroll1.UserScroll(0);
            EXPECT_EQ(f.Label14(0).Caption(), "Nord");
            f.mback.UserClick();
        };
        modal.On<frm_db_open>("frm_db_open", blaettern);
        if (schnellzugriff) {
            worstcasedaten = pfad;
            Schnellzugriff_auswaehlen_Befehl();
        } else {
            rec.fileReplies.push_back(pfad);
            Datenbank_oeffnen_Befehl();
        }
        EXPECT_TRUE(modal.AllUsed());
        EXPECT_TRUE(rec.messages.empty()) << rec.messages.front().prompt;
    }
}
