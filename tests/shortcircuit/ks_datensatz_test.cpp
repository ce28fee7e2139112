// Short-circuit data sets: the table layout, what the writer stores, listing, the
// round trip of an input set through a table (same verdict and values afterwards),
// deleting rows and tables through the open dialog, the standard-case table, and the
// save dialogs' refusals.
#include <sqlite3.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "database/datenbank_zustand.h"
#include "database/datensatz_format.h"
#include "database/data_set_layouts.h"
#include "frame/standard_case_path.h"
#include "ks_datensatz_fixture.h"
#include "platform/dao/dao.h"
#include "platform/ui/scripted_modal.h"
#include "shortcircuit/ks_datensatz.h"
#include "shortcircuit/ks_db_open.h"
#include "shortcircuit/ks_db_save.h"
#include "standard_case_table.h"
#include "support/leere_zeile.h"
#include "support/read_only_places.h"
#include "support/write_protect.h"

namespace {

// Fixture for the data-set tests. It adds helpers that read tables back through the dao layer and
// that append to or snapshot the window, on top of the temporary data folder and scripted dialogs
// of KsDatensatzFenster.
class KsDatensatz : public KsDatensatzFenster {
protected:
    // The leading :: reaches the free function of the same name rather than this member. It is
    // given the file stcas.mdb inside the test's own temporary folder, so no shared data folder is
    // touched.
    void Leere_Standardfalltabelle() { ::Leere_Standardfalltabelle(dir.file("stcas.mdb")); }

    // Appends the window's input set to a table of a database that exists.
    void Anhaengen(const std::string& pfad, const std::string& tabelle) {
        // The database goes into the shared KS_Datenbank handle that the KS8 writer works on.
        // TearDown closes it if a test leaves it open.
        KS_Datenbank = dao::DBEngine.Workspaces(0).OpenDatabase(pfad);
        // The open flag is set before the append. The tests then read it as false after each save,
        // which makes it a check that the writer closes what it used.
        Datenbank_offen_Merker = true;
        Tabellenname = tabelle;
        KS8_Zu_vorhandener_Tabelle_hinzufuegen();
    }
    // The rows of a table, field by field, as the engine holds them.
    static std::vector<std::vector<dao::Value>> Zeilen(const std::string& pfad, const std::string& tabelle) {
        // A handle of its own, independent of KS_Datenbank. It is closed before returning, so the
        // file is not held open when a test later writes to it or opens it through a dialog.
        dao::Database db = dao::DBEngine.Workspaces(0).OpenDatabase(pfad);
        dao::Recordset rs = db.OpenRecordset(tabelle);
        std::vector<std::vector<dao::Value>> z;
        // MoveFirst runs only when rows exist. An empty table therefore gives an empty vector,
        // which the tests for the refused write and the empty standard-case table rely on.
        if (rs.RecordCount() > 0) {
            for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
                std::vector<dao::Value> zeile;
                // Fields are read by ordinal, so an inner index equals the field's position in the
                // layout. For example, z[0][0] is Projekt_ks and z[0][27] is Werkstoff_ks.
                for (int i = 0; i < rs.Fields().Count(); ++i) zeile.push_back(rs.Fields(i).Value());
                z.push_back(zeile);
            }
        }
        db.Close();
        return z;
    }
    // The items in list order, so a comparison with an expected vector also checks the order the
    // dialog filled them in.
    static std::vector<std::string> Liste(const ui::ComboBox& c) {
        std::vector<std::string> l;
        for (int i = 0; i < c.ListCount(); ++i) l.push_back(c.List(i));
        return l;
    }
    // The window's state after the check of the result tab: verdict and every value.
    static std::vector<double> Pruefergebnis() {
        // Both verdict codes come first, then the values, all widened to double. Comparing two
        // such vectors with == demands exact equality of every value.
        const KsResult& r = KS_Ergebnis;
        return {double(r.Ergebnis_Leiter), double(r.Ergebnis_Betriebsmittel), r.I_th, r.T_k, r.I_th1, r.I_th2,
                r.I_th3, r.Faktor_m1, r.Faktor_n1, r.k, r.S_thr, r.S_th, r.S_thr_Tk};
    }
};

}  // namespace

TEST_F(KsDatensatz, NewTableHasTheFixedLayout) {
    // The table name has a space, so the layout must hold for names that need quoting.
    Speichern_neu("neu.mdb", "Leitung 1");
    dao::Database db = dao::DBEngine.Workspaces(0).OpenDatabase(dir.file("neu.mdb"));
    const dao::Fields f = db.TableDefs()("Leitung 1").Fields();
    // The writer's layout has exactly 150 fields. The type counts checked below add up to this
    // total (17 + 7 + 120 + 6).
    ASSERT_EQ(f.Count(), 150);
    int text = 0, integer = 0, single = 0, dbl = 0;
    for (int i = 0; i < 150; ++i) {
        switch (f(i).Type()) {
            case dao::dbText: ++text; break;
            case dao::dbInteger: ++integer; break;
            case dao::dbSingle: ++single; break;
            case dao::dbDouble: ++dbl; break;
            // Any type other than the four expected ones fails the test with the ordinal of the
            // field.
            default: ADD_FAILURE() << i;
        }
    }
    EXPECT_EQ(text, 17);
    EXPECT_EQ(integer, 7);
    EXPECT_EQ(single, 120);
    EXPECT_EQ(dbl, 6);
    // Spot checks of ordinal, name, type and declared size. A size of 0 means the size is not
    // compared, which the check further down skips.
    const struct {
        int ordinal;
        const char* name;
        int16_t type;
        int32_t size;
    } stichproben[] = {{0, "Projekt_ks", dao::dbText, 100},        {1, "Datum_ks", dao::dbText, 20},
                       {21, "A_Leiter", dao::dbSingle, 0},         {22, "Leitermaterial_ks", dao::dbInteger, 0},
                       {27, "Werkstoff_ks", dao::dbText, 50},      {33, "Mantelquerschnitt_ks", dao::dbSingle, 0},
                       {34, "Reserve_11_double", dao::dbDouble, 0}, {39, "Reserve_16_double", dao::dbDouble, 0},
                       {40, "Reserve_17_single", dao::dbSingle, 0}, {54, "Reserve_31_Text", dao::dbText, 100},
                       {63, "Reserve_40_Text", dao::dbText, 100},  {64, "Reserve_41_single", dao::dbSingle, 0},
                       {149, "Reserve_126_single", dao::dbSingle, 0}};
    for (const auto& s : stichproben) {
        EXPECT_EQ(f(s.ordinal).Name(), s.name);
        EXPECT_EQ(f(s.ordinal).Type(), s.type) << s.name;
        if (s.size) EXPECT_EQ(f(s.ordinal).Size(), s.size) << s.name;
    }
    db.Close();
    // Saving into a new database must leave the open flag cleared.
    EXPECT_FALSE(Datenbank_offen_Merker);
}

TEST_F(KsDatensatz, WriterStoresTrimmedProjectTextsPaddedConductorTextsAndTheReserves) {
    KS_Form1& f = F();
    Kurzschluss_ohne_Geraete();
    Blanker_Kupferleiter();
    // Leading and trailing spaces around the project text, and only spaces in the date box, show
    // how the writer treats project texts.
    f.Text4.SetText("  Projekt A  ");
    f.Text21.SetText("   ");
    f.ks_Werkstoff = "Cu   ";
    f.ks_Norm = "   ";
    // Conductor texts are set on the window's fields directly, not through a box. The empty name
    // is the edge case for padding.
    f.ks_Nennquerschnitt = "";
    // A number box emptied after its value was accepted still gives that value.
    f.Text25.SetText("");
    const std::string pfad = Speichern_neu("w.mdb", "t");
    const auto z = Zeilen(pfad, "t");
    ASSERT_EQ(z.size(), 1u);
    const auto& r = z[0];
    // Project texts are trimmed on both sides: "  Projekt A  " is stored as "Projekt A".
    EXPECT_EQ(r[0].ToString(), "Projekt A");
    // A project text that is blank or was never typed is stored as a single space, not as an empty
    // text.
    EXPECT_EQ(r[1].ToString(), " ");
    EXPECT_EQ(r[2].ToString(), " ");
    // Each expected number here is one that the two setup helpers entered. The test reads them
    // back by ordinal without recomputing anything.
    EXPECT_EQ(r[4].ToDouble(), 50);
    EXPECT_EQ(r[5].ToInteger(), 1);
    EXPECT_EQ(r[8].ToInteger(), 1);
    EXPECT_EQ(r[9].ToDouble(), 20);
    // The field is single precision, so it is compared with the float literal. The double 1.8
    // would not equal the stored 1.8f.
    EXPECT_EQ(r[11].ToSingle(), 1.8f);
    EXPECT_EQ(r[16].ToInteger(), 1);
    EXPECT_EQ(r[22].ToInteger(), 1);
    EXPECT_EQ(r[23].ToDouble(), 8900);
    EXPECT_EQ(r[24].ToDouble(), 390);
    EXPECT_EQ(r[25].ToSingle(), 0.0039f);
    EXPECT_EQ(r[26].ToDouble(), 56);
    // Conductor texts are stored untrimmed: trailing spaces stay, so "Cu   " keeps all five
    // characters.
    EXPECT_EQ(r[27].ToString(), "Cu   ");
    // The empty conductor name is padded to one space. The Norm field of only spaces keeps its
    // three spaces.
    EXPECT_EQ(r[28].ToString(), " ");
    EXPECT_EQ(r[29].ToString(), "   ");
    // Reserve fields start at ordinal 34. Ordinals 34 and 39 (double reserves) and 40 and 41 are
    // left Null. The text reserves 54 to 63 hold "-", and every other reserve, including double
    // reserves 35 to 38, holds 0.
    for (int i = 34; i < 150; ++i) {
        SCOPED_TRACE(i);
        if (i == 34 || i == 39 || i == 40 || i == 41) EXPECT_TRUE(r[i].IsNull());
        else if (i >= 54 && i <= 63) EXPECT_EQ(r[i].ToString(), "-");
        else EXPECT_EQ(r[i].ToDouble(), 0);
    }
}

TEST_F(KsDatensatz, ListingShowsOnlyShortCircuitTablesInTheirOrder) {
    const std::string pfad = Speichern_neu("l.mdb", "erste");
    dao::Database db = dao::DBEngine.Workspaces(0).OpenDatabase(pfad);
    // Builds a table in the already-saved file from a field list. This lets each case differ from
    // the writer's layout by one name or a field count.
    auto tabelle = [&](const std::string& name, std::vector<DatensatzFeld> felder) {
        dao::TableDef t = db.CreateTableDef(name);
        for (const DatensatzFeld& f : felder) t.Fields().Append(t.CreateField(f.name, f.type, f.size));
        db.TableDefs().Append(t);
    };
    std::vector<DatensatzFeld> ks = KS_Datensatz_Felder();
    // A table of one unrelated field must not be listed.
    tabelle("andere", {{"x", dao::dbSingle, 0}});
    std::vector<DatensatzFeld> klein = ks;
    // Same field count and types, only the first name in lower case. It is not listed, so the name
    // check is case-sensitive.
    klein[0].name = "projekt_ks";
    tabelle("klein geschrieben", klein);
    // Copies of the layout with one or two fields dropped from the end, or one or two extra fields
    // appended.
    std::vector<DatensatzFeld> f149(ks.begin(), ks.end() - 1), f151 = ks, f148(ks.begin(), ks.end() - 2), f152 = ks;
    f151.push_back({"Zusatz1", dao::dbSingle, 0});
    f152.push_back({"Zusatz1", dao::dbSingle, 0});
    f152.push_back({"Zusatz2", dao::dbSingle, 0});
    tabelle("mit 149", f149);
    tabelle("mit 148", f148);
    tabelle("mit 151", f151);
    tabelle("mit 152", f152);
    db.Close();
    std::vector<std::string> namen;
    KS_Datenbank = dao::DBEngine.Workspaces(0).OpenDatabase(pfad);
    // Listing runs on the shared KS_Datenbank handle, which TearDown closes.
    KS_Tabellen_auflisten(KS_Datenbank, namen);
    // Only tables within one field of the layout (149 or 151) are listed besides the writer's own
    // table, and they appear in the order they were created.
    EXPECT_EQ(namen, (std::vector<std::string>{"erste", "mit 149", "mit 151"}));
}

// One stored and loaded case per way of entry and kind of object: the check after the
// loading gives the verdict and the values it gave before the saving.
TEST_F(KsDatensatz, LoadedSetGivesTheSameVerdictAndValues) {
    // The four cases cross with or without current-limiting devices with conductor or equipment.
    // Ithr is passed only for equipment and is null where it is unused.
    struct Fall {
        const char* name;
        bool geraete;
        bool betriebsmittel;
        const char* Ithr;
    } const faelle[] = {
        {"ohne Geraete, Leiter", false, false, nullptr},
        {"mit Geraeten, Leiter", true, false, nullptr},
        {"ohne Geraete, Betriebsmittel fest", false, true, "25"},
        {"mit Geraeten, Betriebsmittel nicht fest", true, true, "5"},
    };
    int nr = 0;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ui::ResetDefaults();
        // The result is cleared so that a verdict from the previous case cannot satisfy the check
        // of this one.
        KS_Ergebnis = KsResult{};
        if (fall.geraete) Kurzschluss_mit_Geraeten();
        else Kurzschluss_ohne_Geraete();
        if (fall.betriebsmittel) Betriebsmittel(fall.Ithr);
        else Blanker_Kupferleiter();
        F().Text4.SetText("Fall " + std::to_string(nr));
        Ergebnis_waehlen();
        const std::vector<double> vorher = Pruefergebnis();
        // At least one verdict must be set. Otherwise the later comparison could pass between two
        // empty results.
        ASSERT_TRUE(vorher[0] != 0 || vorher[1] != 0);
        // nr is incremented here, so nr - 1 is this case's number when the project text is checked
        // after loading.
        const std::string pfad = Speichern_neu("r" + std::to_string(nr++) + ".mdb", "Faelle");

        // A fresh window, the set taken over through the open dialog.
        ui::ResetDefaults();
        // Cleared again, so an equal result further down can only come from the check run on the
        // loaded inputs.
        KS_Ergebnis = KsResult{};
        Oeffnen(pfad, [](Ks_Form4& d) {
            d.Combo1.UserSelect(0);
            // The new table holds the single saved row.
            EXPECT_EQ(d.Label9.Caption(), "Datensatz 1 von 1");
            d.Command1.UserClick();
        });
        EXPECT_TRUE(modal.AllUsed());
        EXPECT_FALSE(ui::IsLoaded<Ks_Form4>());
        // After a take-over the window shows its first tab.
        EXPECT_EQ(F().SSTab1.Tab(), 0);
        EXPECT_EQ(F().ks_Projekt, "Fall " + std::to_string(nr - 1));
        Ergebnis_waehlen();
        // Exact equality of every value: the inputs that went through the table's single and
        // double fields give the very same check result.
        EXPECT_EQ(Pruefergebnis(), vorher);
        EXPECT_TRUE(ui.messages.empty()) << ui.messages[0].prompt;
    }
}

TEST_F(KsDatensatz, FarFromGeneratorAndTwoFlowsLoadWithTheirLooks) {
    Kurzschluss_ohne_Geraete();
    Blanker_Kupferleiter();
    KS_Form1& f = F();
    // Row 2 of the distance choice and row 2 of the flow count are the case this test loads. The
    // other test file reads row 2 as ks_generatornah 2, far from a generator.
    f.Combo2.UserSelect(2);
    f.Combo3.UserSelect(2);
    f.Text1.SetText(Z("0,3"));
    const std::string pfad = Speichern_neu("g.mdb", "t");
    ui::ResetDefaults();
    KS_Form1& g = F();
    // A value typed into the fresh window before loading. After the take-over that box must be
    // disabled.
    g.Text2.SetText("1");
    Oeffnen(pfad, [](Ks_Form4& d) {
        d.Combo1.UserSelect(0);
        d.Command1.UserClick();
    });
    EXPECT_EQ(g.Combo2.ListIndex(), 2);
    EXPECT_FALSE(g.Text24.Enabled());
    // Far from a generator, the loader empties and disables this box instead of keeping what the
    // window held.
    EXPECT_EQ(g.Text24.Text(), "");
    EXPECT_EQ(g.Text27.Text(), Z("0,5"));
    EXPECT_EQ(g.Text1.Text(), Z("0,3"));
    EXPECT_FALSE(g.Text2.Enabled());
    // With two flows, the third time is written as 0.
    EXPECT_EQ(g.ks_TK3, 0);
    EXPECT_FALSE(g.Text15.Enabled());
    EXPECT_EQ(g.Label12.Caption(), "");
    EXPECT_EQ(g.Label15.Caption(), " - ");
    EXPECT_EQ(g.Bezeichnung5.Caption(), " - ");
    // Not set by the test itself. It is the value the bare copper conductor stored, the same 56
    // the writer test finds at ordinal 26.
    EXPECT_EQ(g.ks_kappa20, 56);
}

TEST_F(KsDatensatz, SetWithoutChoicesClearsTheInputsOfTheSetBefore) {
    KS_Form1& f = F();
    // A set with only a project text and no choice made.
    f.Text4.SetText("leer");
    const std::string pfad = Speichern_neu("n.mdb", "t");
    ui::ResetDefaults();
    // The window is given choices and equipment before loading, so the assertions show that the
    // set without choices clears them.
    Kurzschluss_ohne_Geraete();
    Betriebsmittel();
    Oeffnen(pfad, [](Ks_Form4& d) {
        d.Combo1.UserSelect(0);
        d.Command1.UserClick();
    });
    KS_Form1& g = F();
    // Both choice lists return to row 0 and the numbers of the earlier inputs to 0 or empty, while
    // the project text comes from the set.
    EXPECT_EQ(g.Combo1.ListIndex(), 0);
    EXPECT_EQ(g.Combo5.ListIndex(), 0);
    EXPECT_EQ(g.ks_IK2, 0);
    EXPECT_EQ(g.Text25.Text(), "");
    EXPECT_EQ(g.ks_TK1, 0);
    EXPECT_EQ(g.ks_Ithr, 0);
    EXPECT_EQ(g.ks_Projekt, "leer");
}

// A record whose choice codes are 0 (or any code without a meaning) shows its items
// empty and grey, as the loader takes nothing for them: never the record before's values.
TEST_F(KsDatensatz, UnknownChoiceCodesEmptyTheirItemsOfTheSummary) {
    Kurzschluss_ohne_Geraete();
    Blanker_Kupferleiter();
    // Three identical rows after the two appends. The second and third are then changed directly
    // through the engine.
    const std::string pfad = Speichern_neu("c.mdb", "t");
    Anhaengen(pfad, "t");
    Anhaengen(pfad, "t");
    {
        dao::Database db = dao::DBEngine.Workspaces(0).OpenDatabase(pfad);
        dao::Recordset rs = db.OpenRecordset("t");
        rs.MoveFirst();
        rs.MoveNext();
        rs.Edit();
        // Values are written as int16_t to match the dbInteger code fields. Code 0 for the devices
        // choice and for conductor-or-equipment.
        rs.Fields("Strombegrenzschalter_ks").SetValue(int16_t{0});
        rs.Fields("Leiter_Bmittel").SetValue(int16_t{0});
        rs.Update();
        rs.MoveNext();
        rs.Edit();
        // 7 is a distance code that the window's choices do not offer.
        rs.Fields("generatornah").SetValue(int16_t{7});
        rs.Update();
        db.Close();
    }
    // The grey that empty items of the summary must show.
    const int32_t grau = KS_Form1::Farbe_grau;
    Oeffnen(pfad, [&](Ks_Form4& d) {
        d.Combo1.UserSelect(0);
        // Row 1 as saved: without devices the item reads "nein", and the conductor items 8 to 12
        // are filled.
        EXPECT_EQ(d.Label14(5).Caption(), "nein");
        for (int i : {8, 9, 10, 11, 12}) EXPECT_NE(d.Label14(i).Caption(), "") << i;
        EXPECT_EQ(d.Label14(18).Caption(), "blanker Leiter");
        EXPECT_TRUE(d.Frame2.Visible());

        d.HScroll1.SetValue(1);  // no choice of devices, no kind of object
        // Items 5 to 12 and the kind of object are empty and grey, and the conductor frame is
        // hidden.
        for (int i = 5; i <= 12; ++i) {
            EXPECT_EQ(d.Label14(i).Caption(), "") << i;
            EXPECT_EQ(d.Label14(i).BackColor(), grau) << i;
        }
        EXPECT_EQ(d.Label14(18).Caption(), "");
        EXPECT_EQ(d.Label14(18).BackColor(), grau);
        EXPECT_FALSE(d.Frame2.Visible());

        // Going back through the full first row makes the check on row 3 meaningful: items 8 and
        // 11 were just filled, so showing them empty proves they were cleared rather than left
        // over.
        d.HScroll1.SetValue(0);
        d.HScroll1.SetValue(2);  // without devices, an unknown distance to the generator
        EXPECT_EQ(d.Label14(5).Caption(), "nein");
        for (int i : {8, 11}) {
            EXPECT_EQ(d.Label14(i).Caption(), "") << i;
            EXPECT_EQ(d.Label14(i).BackColor(), grau) << i;
        }
        for (int i : {9, 10, 12}) EXPECT_NE(d.Label14(i).Caption(), "") << i;
        EXPECT_EQ(d.Label14(18).Caption(), "blanker Leiter");
        // Leaves the dialog without a take-over. Paging alone must raise no message.
        d.mback.UserClick();
    });
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(KsDatensatz, BrowsingDeletingAndDroppingThroughTheOpenDialog) {
    Kurzschluss_mit_Geraeten();
    Betriebsmittel();
    KS_Form1& f = F();
    f.Text4.SetText("1");
    const std::string pfad = Speichern_neu("b.mdb", "Saetze");
    // Four more rows through the append path, with project texts "2" to "5", so each row can be
    // recognised in the summary.
    for (int i = 2; i <= 5; ++i) {
        f.Text4.SetText(std::to_string(i));
        Anhaengen(pfad, "Saetze");
    }
    Datenbankpfad_neu = dir.file("b2.mdb");
    // One "yes" for each confirmation: deleting the row and dropping the table.
    ui.replies = {sys::vbYes, sys::vbYes};
    Oeffnen(pfad, [&](Ks_Form4& d) {
        EXPECT_EQ(d.Caption(), "Öffnen der Datenbank " + pfad);
        EXPECT_EQ(Liste(d.Combo1), std::vector<std::string>{"Saetze"});
        // Nothing chosen yet: no table can be dropped.
        EXPECT_FALSE(d.Command3.Enabled());
        EXPECT_FALSE(d.Picture4.Visible());
        d.Combo1.UserSelect(0);
        EXPECT_EQ(d.Label9.Caption(), "Datensatz 1 von 5");
        // The scroll bar is zero-based: 5 rows give a maximum of 4, and value 3 shows "Datensatz 4
        // von 5".
        EXPECT_EQ(d.HScroll1.Max(), 4);
        d.HScroll1.SetValue(3);
        EXPECT_EQ(d.Label9.Caption(), "Datensatz 4 von 5");
        EXPECT_EQ(d.Label14(0).Caption(), "4");
        EXPECT_EQ(d.Label14(5).Caption(), "ja");
        EXPECT_EQ(d.Label14(18).Caption(), "elektrisches Betriebsmittel");
        EXPECT_FALSE(d.Frame2.Visible());
        // Deleting the current row leaves 4 rows and returns the dialog to row 1, whose project
        // text is "1".
        d.Command2.UserClick();
        EXPECT_EQ(Datensatzanzahl, 4);
        EXPECT_EQ(d.Label9.Caption(), "Datensatz 1 von 4");
        EXPECT_EQ(d.Label14(0).Caption(), "1");
        EXPECT_TRUE(d.Command3.Enabled());
        // Dropping the table empties the list and hides the take-over, and the drop button is
        // disabled again.
        d.Command3.UserClick();
        EXPECT_TRUE(d.Combo1.ListCount() == 0);
        EXPECT_FALSE(d.Picture4.Visible());
        EXPECT_FALSE(d.Command1.Visible());
        EXPECT_FALSE(d.Command3.Enabled());
        d.mback.UserClick();
    });
    EXPECT_TRUE(modal.AllUsed());
    EXPECT_FALSE(Datenbank_offen_Merker);
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].prompt, "Wollen Sie den aktuellen Datensatz wirklich löschen?");
    EXPECT_EQ(ui.messages[1].prompt,
              "Wollen Sie die  aktuelle Tabelle wirklich löschen?\r\nAlle darin enthaltenen Datensätze gehen verloren !");
    dao::Database db = dao::DBEngine.Workspaces(0).OpenDatabase(pfad);
    // Checked in a fresh handle: the file keeps no table at all.
    EXPECT_EQ(db.TableDefs().Count(), 0);
    db.Close();
}

TEST_F(KsDatensatz, MissingDatabaseClosesTheOpenDialogWithItsMessage) {
    // The file dialog answers with a path to a file that does not exist.
    ui.fileReplies.push_back(dir.file("fehlt.mdb"));
    F().mOeffnendatenbank_Click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt,
              "Die ausgewählte Datenbank existiert\r\nin diesem Verzeichnis nicht.! \r\n"
              "Wählen Sie 'Speichern in neuer Datenbank'\r\noder schauen Sie in einem anderen Verzeichnis nach.! \r\n");
    // The message comes instead of the dialog, which is not left loaded.
    EXPECT_FALSE(ui::IsLoaded<Ks_Form4>());
}

TEST_F(KsDatensatz, StandardCaseTableTakesRowsAndOpensAtOnce) {
    Leere_Standardfalltabelle();

    Kurzschluss_mit_Geraeten();
    Blanker_Kupferleiter();
    KS_Form1& f = F();
    // Two saves with different project texts. Each confirmation is an information message naming
    // st_cases.
    f.Text4.SetText("Standard 1");
    f.Command2_Click();
    f.Text4.SetText("Standard 2");
    f.Command2_Click();
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].prompt, "Datensatz wurde in Standardfall-Datenbank\r\nin Tabelle:  st_cases  abgelegt!\r\n");
    EXPECT_EQ(ui.messages[0].title, "Speichern des Datensatzes");
    EXPECT_EQ(ui.messages[0].style, sys::vbInformation);
    // Read through the path the save used, which must now hold both rows.
    EXPECT_EQ(Zeilen(Standardfalldaten, "st_cases").size(), 2u);
    EXPECT_FALSE(Datenbank_offen_Merker);

    // In standard-case mode the table is preselected and the list disabled. The first row shows at
    // once, without a pick.
    modal.On<Ks_Form4>("Ks_Form4", [](Ks_Form4& d) {
        EXPECT_EQ(d.Caption(), "Öffnen der Datenbank " + Standardfalldaten + " ->Tabelle: st_cases");
        EXPECT_FALSE(d.Combo1.Enabled());
        EXPECT_EQ(d.Label14(0).Caption(), "Standard 1");
        // The conductor item is shown with a leading space.
        EXPECT_EQ(d.Label14(1).Caption(), " Kupfer");
        EXPECT_EQ(Standardfall_Merker, 0);
        d.mback.UserClick();
    });
    f.Befehl5_Click();
    EXPECT_TRUE(modal.AllUsed());
}

TEST_F(KsDatensatz, MissingStandardCaseDatabaseWritesNothingAndReportsNoSuccess) {
    // The standard-case path points to a file that does not exist in the temporary folder.
    Standardfalldaten = dir.file("stcas.mdb");
    F().Command2_Click();
    ASSERT_EQ(ui.messages.size(), 1u);
    // Only the beginning of the message is fixed. The text after "bei Zeile " is not compared.
    EXPECT_EQ(ui.messages[0].prompt.rfind("Fehler 3024 bei Zeile ", 0), 0u);
    EXPECT_EQ(ui.messages[0].title, " Fehlerhafte Eingabe");
    EXPECT_FALSE(Datenbank_offen_Merker);
}

TEST_F(KsDatensatz, TableWithoutAFieldOfTheWriterGetsNoHalfRow) {
    Kurzschluss_mit_Geraeten();
    Datenbankpfad_neu = dir.file("s.mdb");
    KS8_Definiere_neue_Datenbank();
    dao::TableDef t = KS_Datenbank.CreateTableDef("st_cases");
    std::vector<DatensatzFeld> felder = KS_Datensatz_Felder();
    // The field at ordinal 21 is A_Leiter in the writer's layout, so the table lacks one field the
    // writer fills.
    felder.erase(felder.begin() + 21);  // no A_Leiter
    for (const DatensatzFeld& f : felder) t.Fields().Append(t.CreateField(f.name, f.type, f.size));
    KS_Datenbank.TableDefs().Append(t);
    KS_Datenbank.Close();
    Standardfalldaten = Datenbankpfad_neu;
    F().Command2_Click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, " Fehlerhafte Eingabe");
    // The refused save leaves the table empty rather than holding a row with some fields written.
    EXPECT_TRUE(Zeilen(Standardfalldaten, "st_cases").empty());
    EXPECT_FALSE(Datenbank_offen_Merker);
}

TEST_F(KsDatensatz, SaveDialogRefusesATakenNameAndSavesUnderANewOne) {
    Kurzschluss_mit_Geraeten();
    Blanker_Kupferleiter();
    // The database already holds a table named "alt", which the dialog below must refuse.
    const std::string pfad = Speichern_neu("d.mdb", "alt");
    ui.fileReplies.push_back(pfad);
    modal.On<Ks_Form3>("Ks_Form3", [](Ks_Form3& d) {
        EXPECT_TRUE(d.Text1.Visible());
        EXPECT_FALSE(d.Combo1.Visible());
        EXPECT_FALSE(d.Command1.Visible());
        // Typing a name reveals the save button, which is hidden while the name field is empty.
        d.Text1.UserType("alt");
        EXPECT_TRUE(d.Command1.Visible());
        d.Command1.UserClick();
        // After the refusal the dialog stays loaded, so the user can type another name.
        EXPECT_TRUE(d.IsLoaded());
        // '$' is one of the refused characters and is dropped. The remaining characters are
        // appended to "alt", giving "alt2k".
        d.Text1.UserType("$2k");
        EXPECT_EQ(d.Text1.Text(), "alt2k");
        d.Command1.UserClick();
    });
    F().mbestehendeDatenbank_Click();
    EXPECT_TRUE(modal.AllUsed());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt,
              "Fehler in Funktion KS_Form3_Command1_click\r\n Eine Tabelle mit diesem Namen ist bereits in der "
              "Datenbank  \r\n vorhanden. Bitte geben Sie einen anderen Tabellennamen ein\r\n oder wählen Sie "
              "'Speichern in ...bestehender Tabelle'  \r\n");
    // The old table keeps its one row and the new table gets exactly one.
    EXPECT_EQ(Zeilen(pfad, "alt").size(), 1u);
    EXPECT_EQ(Zeilen(pfad, "alt2k").size(), 1u);
    EXPECT_FALSE(Datenbank_offen_Merker);
}

// A new table and its first row are one write of the file (SQLite's change counter in
// the header counts the committed transactions): a kill in between leaves no empty table.
TEST_F(KsDatensatz, ANewTableAndItsFirstRowAreOneWrite) {
    // Reads SQLite's file change counter: four bytes at offset 24, big-endian. Bytes 00 00 00 05
    // give 5. A file shorter than 28 bytes gives 0.
    auto zaehler = [](const std::string& pfad) {
        const std::string datei = testing_support::ReadFile(pfad);
        const std::string kopf = datei.size() >= 28 ? datei.substr(24, 4) : std::string();
        uint32_t n = 0;
        for (unsigned char c : kopf) n = (n << 8) | c;
        return n;
    };
    Kurzschluss_mit_Geraeten();
    Datenbankpfad_neu = dir.file("e.mdb");
    KS8_Definiere_neue_Datenbank();
    const uint32_t vorher = zaehler(Datenbankpfad_neu);
    Tabellenname_neu = "t";
    KS8_Neue_Tabelle_erzeugen();
    EXPECT_EQ(Zeilen(Datenbankpfad_neu, "t").size(), 1u);
    // Creating the table and writing its row raise the counter by exactly one, so both were
    // committed together.
    EXPECT_EQ(zaehler(Datenbankpfad_neu), vorher + 1);
}

// The save button follows the name field: shown when a name is typed, hidden again when
// the field is emptied, by typing or by code, and shown once more for a new name.
TEST_F(KsDatensatz, SaveButtonsFollowTheNameField) {
    const std::string pfad = Speichern_neu("s.mdb", "t");
    // The save dialog lists the tables of this path.
    Datenbankpfad_speichern = pfad;
    Ks_Form3& s = ui::Default<Ks_Form3>();
    s.Show();
    EXPECT_TRUE(s.Text1.Visible());
    EXPECT_FALSE(s.Command1.Visible());
    s.Text1.UserType("ab");
    EXPECT_TRUE(s.Command1.Visible());
    // One backspace on "ab" leaves "a", and the button stays.
    s.Text1.UserKeyPress(8);
    EXPECT_TRUE(s.Command1.Visible());
    s.Text1.UserKeyPress(8);  // backspace to the empty field
    EXPECT_EQ(s.Text1.Text(), "");
    EXPECT_FALSE(s.Command1.Visible());
    s.Text1.UserType("c");
    EXPECT_TRUE(s.Command1.Visible());
    // Emptying the field from code hides the button just like typing does.
    s.Text1.SetText("");
    EXPECT_FALSE(s.Command1.Visible());
    s.mback.UserClick();

    Datenbankpfad_neu = dir.file("s2.mdb");
    Ks_Form8& n = ui::Default<Ks_Form8>();
    n.Show();
    // The new-database dialog also starts with its button hidden.
    EXPECT_FALSE(n.Command1.Visible());
    n.Text1.UserType("k");
    EXPECT_TRUE(n.Command1.Visible());
    n.Text1.SetText("");
    EXPECT_FALSE(n.Command1.Visible());
    n.mback.UserClick();
}

TEST_F(KsDatensatz, NewDatabaseDialogCreatesTheFileFirstAndRefusesAnExistingOne) {
    Kurzschluss_mit_Geraeten();
    const std::string pfad = dir.file("neu.mdb");
    ui.fileReplies.push_back(pfad);
    modal.On<Ks_Form8>("Ks_Form8", [&](Ks_Form8& d) {
        // The file is already on disk while the dialog asks for the table name, so the database is
        // created before the table.
        EXPECT_TRUE(std::filesystem::exists(pfad));
        EXPECT_EQ(d.Caption(), "Speichern in : " + pfad);
        d.Text1.UserType("kK1");
        EXPECT_EQ(d.Text1.Text(), "kK1");
        d.Command1.UserClick();
    });
    F().mneueDatenbank_Click();
    EXPECT_TRUE(modal.AllUsed());
    EXPECT_EQ(Zeilen(pfad, "kK1").size(), 1u);

    // Offering the same path again is refused with a message, and the dialog is not loaded.
    ui.fileReplies.push_back(pfad);
    F().mneueDatenbank_Click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt.rfind("Eine Datenbank diesen Namens ist in\r\n", 0), 0u);
    EXPECT_FALSE(ui::IsLoaded<Ks_Form8>());
}

TEST_F(KsDatensatz, ReservedNamesInTheDataFolderAskAgain) {
    // Three replies are queued. The last, nullopt, ends the asking, so the count of requests shows
    // each earlier name led to another request.
    ui.fileReplies.push_back(Datenordner + "/STCAS.mdb");
    ui.fileReplies.push_back(Datenordner + "/st_cases.mdb");
    ui.fileReplies.push_back(std::nullopt);
    F().mneueDatenbank_Click();
    EXPECT_EQ(ui.fileRequests.size(), 3u);
    // A single message naming stcas.mdb in lower case although the reply was STCAS.mdb.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt,
              "Der Name stcas.mdb ist in diesem Verzeichnis\r\nfest definiert. Es darf keine weitere Datenbank \r\n"
              "diesen Namens angelegt werden ! \r\nBitte korrigieren Sie ihre Eingabe !\r\n");
    // The refused name is not created in the data folder.
    EXPECT_FALSE(std::filesystem::exists(Datenordner + "/STCAS.mdb"));
}

// Taking over a row of Nulls (as a standard case another program left) or a row of a table
// without the frequency, over a set the user typed: told once, naming the field, in the
// window's German also under the English user interface; nothing the user typed changes.
TEST_F(KsDatensatz, ARowThatCannotBeTakenChangesNoInputAndIsToldOnce) {
    Kurzschluss_mit_Geraeten();
    const std::string pfad = Speichern_neu("f.mdb", "st_cases");
    {
        dao::Database db = dao::DBEngine.Workspaces(0).OpenDatabase(pfad);
        dao::Recordset rs = db.OpenRecordset("st_cases");
        // A row added without setting any field, so every field of it is Null. It becomes row 2 of
        // st_cases.
        rs.AddNew();  // every field Null
        rs.Update();
        dao::TableDef t = db.CreateTableDef("ohne Frequenz");
        for (const DatensatzFeld& f : KS_Datensatz_Felder())
            if (f.name != "Frequenz_ks") t.Fields().Append(t.CreateField(f.name, f.type, f.size));
        db.TableDefs().Append(t);
        dao::Recordset r2 = db.OpenRecordset("ohne Frequenz");
        r2.AddNew();
        r2.Fields("Projekt_ks").SetValue("ohne");
        r2.Fields("Strombegrenzschalter_ks").SetValue(int16_t{2});
        r2.Update();
        db.Close();
    }
    const struct {
        const char* tabelle;
        int zeile;  // 0-based
        int16_t sprache;
    } faelle[] = {{"st_cases", 1, 1}, {"st_cases", 1, 2}, {"ohne Frequenz", 0, 1}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::string(fall.tabelle) + " " + std::to_string(fall.sprache));
        LangId = fall.sprache;
        ui::ResetDefaults();
        KS_Form1& g = F();
        g.Text4.SetText("KeepMe");
        g.Text3.SetText("60");
        g.Combo1.UserSelect(1);
        g.Text26.SetText(Z("1,8"));
        g.Combo5.UserSelect(1);
        g.Text11.SetText("70");
        Oeffnen(pfad, [&](Ks_Form4& d) {
            // The table is picked by its name, and the scroll goes to the zero-based row.
            d.Combo1.UserSelect(d.Combo1.FindItem(fall.tabelle));
            d.HScroll1.UserScroll(fall.zeile);
            // Messages raised while the dialog opened are cleared, so only those of the take-over
            // are counted.
            ui.messages.clear();
            d.Command1.UserClick();
        });
        EXPECT_TRUE(modal.AllUsed());
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].prompt,
                  "Der Datensatz kann nicht eingelesen werden: das Feld Frequenz_ks enthält keinen gültigen Wert.\r\n"
                  "Ihre bisherigen Eingabedaten bleiben erhalten.");
        EXPECT_EQ(ui.messages[0].style, sys::vbCritical);
        // The mouse pointer is back to the arrow after the refusal.
        EXPECT_EQ(ui.GetMousePointer(), sys::vbArrow);
        EXPECT_EQ(g.Text4.Text(), "KeepMe");
        EXPECT_EQ(g.ks_Projekt, "KeepMe");
        EXPECT_EQ(g.Text3.Text(), "60");
        EXPECT_EQ(g.ks_Frequenz, 60);
        EXPECT_EQ(g.Combo1.ListIndex(), 1);
        EXPECT_EQ(g.Text26.Text(), Z("1,8"));
        // The comparison is in floats, with the value typed as 1,8.
        EXPECT_FLOAT_EQ(g.ks_Kappa, 1.8f);
        EXPECT_EQ(g.Combo5.ListIndex(), 1);
        EXPECT_EQ(g.Text11.Text(), "70");
        EXPECT_EQ(g.ks_theta_b, 70);
    }
}

TEST_F(KsDatensatz, OpenDialogPanelsFollowTheScreen) {
    const std::string pfad = Speichern_neu("p.mdb", "t");
    // The screen size and full-screen mode the dialog places its panels by. The expected positions
    // are the values it computes from them.
    ui.screenWidth = 15360;
    ui.screenHeight = 11520;
    Vollbildmodus = 1;
    Oeffnen(pfad, [](Ks_Form4& d) {
        EXPECT_EQ(d.Picture2.Left(), 2320);
        EXPECT_EQ(d.Picture2.Top(), 1115);
        EXPECT_EQ(d.Picture4.Left(), 2320);
        EXPECT_EQ(d.Picture4.Top(), 2415);
        d.mback.UserClick();
    });
    EXPECT_TRUE(modal.AllUsed());
}

// The refused characters of the table-name fields, as codes of the Windows code page.
TEST_F(KsDatensatz, NameFiltersRefuseEveryListedCharacterAndPassTheLetterK) {
    // Every code in this list must be refused by the filter.
    const int16_t verboten[] = {36, 33, 37, 38, 47, 40, 41, 61, 63, 96, 123, 91, 93, 125, 92,
                                180, 42, 43, 126, 39, 35, 246, 228, 252, 223, 44, 59, 58, 46, 45};
    for (int16_t c : verboten) EXPECT_TRUE(Tabellenname_Zeichen_gesperrt(c)) << c;
    for (int16_t c : std::initializer_list<int16_t>{'k', 'K', 'A', 'z', '0', ' ', '_', 196, 214, 220, 8, 13})  // Ä Ö Ü, Backspace, Enter pass
        EXPECT_FALSE(Tabellenname_Zeichen_gesperrt(c)) << c;

    // A refused key is dropped with the beep; a 31st character is not taken.
    int pieps = 0;
    // The beep hook counts refusals. It is cleared at the end, so no later test calls a lambda
    // holding a reference to this local.
    Tabellenname_Signalton = [&] { ++pieps; };
    Datenbankpfad_neu = dir.file("k.mdb");
    Ks_Form8& d = ui::Default<Ks_Form8>();
    d.Show();
    // '-' is in the refused list: it is dropped with one beep and "ab" remains.
    d.Text1.UserType("a-b");
    EXPECT_EQ(d.Text1.Text(), "ab");
    EXPECT_EQ(pieps, 1);
    // 40 characters typed after "ab" stop at 30 characters in all.
    d.Text1.UserType(std::string(40, 'x'));
    EXPECT_EQ(d.Text1.Text().size(), 30u);
    // Pasted text passes the same filter.
    d.Text1.SetText("na[me]");
    EXPECT_EQ(d.Text1.Text(), "name");
    // The filtered text is also what the new-table name variable holds.
    EXPECT_EQ(Tabellenname_neu, "name");
    d.mback.UserClick();
    Tabellenname_Signalton = nullptr;
}

TEST_F(KsDatensatz, SaveDialogsShowTheirHelpTexts) {
    const std::string pfad = Speichern_neu("h.mdb", "t");
    Datenbankpfad_speichern = pfad;
    Ks_Form3& s = ui::Default<Ks_Form3>();
    s.Show();
    const struct {
        ui::Control* c;
        const char* text;
    } zeilen3[] = {{&s.Label8(1), "Geben Sie den Namen der neuen Tabelle ein."},
                   {&s.Option2, "Der Datensatz wird in einer neuen Tabelle gespeichert. Im nachfolgenden Feld ist "
                                "der Name der neuen Tabelle einzugeben."},
                   {&s.Frame1, ""},
                   {&s.Label8(1), "Geben Sie den Namen der neuen Tabelle ein."},
                   {&s, ""}};
    // Moving over a control shows its help in Label10 and in Hinweistext. Moving over the frame or
    // the form itself clears both.
    for (const auto& z : zeilen3) {
        z.c->UserMouseMove(0, 0, 10, 10);
        EXPECT_EQ(s.Label10.Caption(), z.text);
        EXPECT_EQ(Hinweistext, z.text);
    }
    // The list's label is there in the existing-table mode.
    s.Option1.UserClick();
    s.Label8(0).UserMouseMove(0, 0, 10, 10);
    EXPECT_EQ(s.Label10.Caption(), "Wählen Sie eine der nachfolgend im Pull-Down-Listenfeld aufgeführten Tabellen aus.");
    s.mback.UserClick();
    // Leaving the save dialog clears the open flag.
    EXPECT_FALSE(Datenbank_offen_Merker);

    Datenbankpfad_neu = dir.file("h2.mdb");
    Ks_Form8& n = ui::Default<Ks_Form8>();
    n.Show();
    const struct {
        ui::Control* c;
        const char* text;
    } zeilen8[] = {{&n.Label8(0), "Es wird Name u. Verzeichnisbaum der neu anzulegenden Datenbank angezeigt."},
                   {&n.Label8(1), "Geben Sie den Namen der Tabelle ein, unter welcher der Datensatz in der neuen "
                                  "Datenbank abgelegt werden soll."},
                   {&n, ""}};
    for (const auto& z : zeilen8) {
        z.c->UserMouseMove(0, 0, 10, 10);
        EXPECT_EQ(n.Label10.Caption(), z.text);
    }
    n.mback.UserClick();
    // The database made at loading stays, without a table.
    dao::Database db = dao::DBEngine.Workspaces(0).OpenDatabase(dir.file("h2.mdb"));
    // The database was created when the new-database dialog was shown, and leaving it keeps the
    // file, with no table.
    EXPECT_EQ(db.TableDefs().Count(), 0);
    db.Close();
}

// Rows another program wrote: a code that is text, a blob, beyond 16 bits or beyond the
// material list, and a number box's field holding text, refuse the row naming the field; a
// value beyond a number box's limits is the box's own message, as on typing, and stays out
// of the box; texts with quotes and SQL words load as stored.
TEST_F(KsDatensatz, ValuesAnotherProgramStoredRefuseTheRowOrStayOutOfTheBoxes) {
    const struct {
        const char* feld;
        const char* sql;   // the stored value as the other program wrote it
        bool abgelehnt;    // the row is refused, naming the field
        int box_meldungen;  // else: messages of the number boxes
    } faelle[] = {
        {"Strombegrenzschalter_ks", "'ja'", true, 0},
        {"Strombegrenzschalter_ks", "70000", true, 0},
        {"Leiter_Bmittel", "X'00'", true, 0},
        {"Leitermaterial_ks", "8", true, 0},
        {"Leitermaterial_ks", "-1", true, 0},
        {"Ith", "'abc'", true, 0},
        {"Ith", "1e300", false, 1},
        {"Projekt_ks", "'x''; DROP TABLE t; -- 100%'", false, 0},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::string(fall.feld) + " = " + fall.sql);
        ui::ResetDefaults();
        Kurzschluss_mit_Geraeten();
        Blanker_Kupferleiter();
        F().Text4.SetText("Satz");
        // The address difference is the case's index, giving each case a file of its own.
        const std::string pfad = dir.file(std::string("fremd") + std::to_string(&fall - faelle) + ".mdb");
        Datenbankpfad_neu = pfad;
        KS8_Definiere_neue_Datenbank();
        Tabellenname_neu = "t";
        KS8_Neue_Tabelle_erzeugen();
        {
            sqlite3* roh = nullptr;
            ASSERT_EQ(sqlite3_open(pfad.c_str(), &roh), SQLITE_OK);
            // Written with SQLite directly, past the dao layer, as another program would. The
            // value goes into the single row the writer stored.
            const std::string sql = "UPDATE t SET \"" + std::string(fall.feld) + "\" = " + fall.sql;
            ASSERT_EQ(sqlite3_exec(roh, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(roh);
        }
        ui::ResetDefaults();
        KS_Form1& g = F();
        g.Text4.SetText("KeepMe");
        g.Combo1.UserSelect(1);
        ui.messages.clear();
        KS_Datenbank = dao::DBEngine.Workspaces(0).OpenDatabase(pfad);
        KS_Recordset = KS_Datenbank.OpenRecordset("t");
        KS_Recordset.MoveFirst();
        // The loader is called on its own, without a dialog, on the shared handles. The following
        // call closes them.
        KS72_Daten_einlesen();
        KS83_Tabelle_u_Datenbank_schliessen();
        if (fall.abgelehnt) {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].prompt, "Der Datensatz kann nicht eingelesen werden: das Feld " +
                                                 std::string(fall.feld) +
                                                 " enthält keinen gültigen Wert.\r\nIhre bisherigen Eingabedaten "
                                                 "bleiben erhalten.");
            EXPECT_EQ(g.Text4.Text(), "KeepMe");
            // A refused row leaves the typed project text and the choice as they were.
            EXPECT_EQ(g.Combo1.ListIndex(), 1);
        } else {
            EXPECT_EQ(static_cast<int>(ui.messages.size()), fall.box_meldungen);
            // A taken row sets the window to the saved with-devices choice, and the project text
            // comes from the row.
            EXPECT_EQ(g.Combo1.ListIndex(), 2);
            EXPECT_EQ(g.Text16.Text(), Z("0,5"));
            EXPECT_EQ(g.Text4.Text(), std::string(fall.feld) == "Projekt_ks" ? "x'; DROP TABLE t; -- 100%" : "Satz");
        }
        // For both Ith cases the loader leaves ks_Ith at 0.
        if (std::string(fall.feld) == "Ith") EXPECT_EQ(g.ks_Ith, 0);
        // Loading does not change the row count.
        EXPECT_EQ(Zeilen(pfad, "t").size(), 1u);  // only read
    }
}

// Files that are no database, or a damaged one, in list and in standard-case mode: the
// open dialog's message, an empty list, nothing to take over, the file untouched.
TEST_F(KsDatensatz, DamagedOrForeignFilesAreReportedByTheOpenDialog) {
    Kurzschluss_mit_Geraeten();
    const std::string ganz = Speichern_neu("ganz.mdb", "t");
    const std::string bytes = testing_support::ReadFile(ganz);
    const struct {
        const char* datei;
        std::string inhalt;
    } faelle[] = {
        {"leer.mdb", ""},
        {"text.mdb", "Projekt;Datum\r\nNord;1.1.2020\r\n"},
        {"abgeschnitten.mdb", bytes.substr(0, bytes.size() / 2)},
        {"nur_kopf.mdb", bytes.substr(0, 100)},
    };
    for (const bool standardfall : {false, true}) {
        for (const auto& fall : faelle) {
            SCOPED_TRACE(std::string(fall.datei) + (standardfall ? " standard cases" : " list"));
            const std::string pfad = dir.file(fall.datei);
            testing_support::WriteFile(pfad, fall.inhalt);
            ui.messages.clear();
            // Each such file opens the dialog with an empty list, no take-over and the drop button
            // disabled.
            auto pruefen = [](Ks_Form4& d) {
                EXPECT_EQ(d.Combo1.ListCount(), 0);
                EXPECT_FALSE(d.Command1.Visible());
                EXPECT_FALSE(d.Command3.Enabled());
                d.mback.UserClick();
            };
            if (standardfall) {
                Standardfalldaten = pfad;
                modal.On<Ks_Form4>("Ks_Form4", pruefen);
                F().Befehl5_Click();
                EXPECT_EQ(Standardfall_Merker, 0);
            } else {
                Oeffnen(pfad, pruefen);
            }
            ASSERT_EQ(ui.messages.size(), 1u);
            // Only the prefix is fixed. The error number and the rest of the text are not
            // compared.
            EXPECT_EQ(ui.messages[0].prompt.rfind(" Fehler in Funktion KS_Form4_load\r\nFehler ", 0), 0u)
                << ui.messages[0].prompt;
            EXPECT_EQ(ui.messages[0].title, " Fehlerhafte Eingabe");
            EXPECT_EQ(ui.GetMousePointer(), sys::vbArrow);
            EXPECT_FALSE(Datenbank_offen_Merker);
            // Opening must not rewrite the file: its bytes are compared with what was written.
            EXPECT_EQ(testing_support::ReadFile(pfad), fall.inhalt);
        }
    }
    // A standard-case database without the table "st_cases": told, nothing shown as chosen.
    Standardfalldaten = ganz;
    ui.messages.clear();
    modal.On<Ks_Form4>("Ks_Form4", [](Ks_Form4& d) {
        EXPECT_EQ(Liste(d.Combo1), std::vector<std::string>{"t"});
        EXPECT_EQ(d.Combo1.ListIndex(), -1);
        EXPECT_FALSE(d.Combo1.Enabled());
        EXPECT_FALSE(d.Command1.Visible());
        d.mback.UserClick();
    });
    F().Befehl5_Click();
    EXPECT_TRUE(modal.AllUsed());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].prompt.find("Fehler 3078"), std::string::npos) << ui.messages[0].prompt;
    EXPECT_EQ(Standardfall_Merker, 0);
}

// Tables of other programs, also those that cannot be opened as a recordset, are passed
// over and do not hide the short-circuit tables behind them; a database without any
// short-circuit table lists nothing and says nothing.
TEST_F(KsDatensatz, ForeignTablesArePassedOverAndAnEmptyListSaysNothing) {
    Kurzschluss_mit_Geraeten();
    const std::string pfad = Speichern_neu("gemischt.mdb", "erste");
    {
        sqlite3* roh = nullptr;
        ASSERT_EQ(sqlite3_open(pfad.c_str(), &roh), SQLITE_OK);
        // A table without rowid, a table whose columns carry the rowid names, and a view with a
        // Projekt_ks column. None of them may be listed.
        for (const char* sql : {"CREATE TABLE \"ohne rowid\" (k INTEGER PRIMARY KEY) WITHOUT ROWID",
                                "CREATE TABLE \"rowid Spalten\" (rowid INT, _rowid_ INT, oid INT)",
                                "CREATE VIEW \"Sicht\" AS SELECT 1 AS Projekt_ks"})
            EXPECT_EQ(sqlite3_exec(roh, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(roh);
    }
    Anhaengen(pfad, "erste");
    KS_Datenbank = dao::DBEngine.Workspaces(0).OpenDatabase(pfad);
    Tabellenname_neu = "zweite";
    // The new table goes through the shared handle opened just before, so it is created after the
    // foreign tables.
    KS8_Neue_Tabelle_erzeugen();
    ui.messages.clear();
    Oeffnen(pfad, [](Ks_Form4& d) {
        // Both short-circuit tables are listed, including the one created after the foreign
        // tables.
        EXPECT_EQ(Liste(d.Combo1), (std::vector<std::string>{"erste", "zweite"}));
        d.mback.UserClick();
    });
    EXPECT_TRUE(ui.messages.empty());

    Datenbankpfad_neu = dir.file("ohne.mdb");
    KS8_Definiere_neue_Datenbank();
    // The new database is closed before the dialog opens it. It holds no table, so the list is
    // empty and no message comes.
    KS_Datenbank.Close();
    Oeffnen(Datenbankpfad_neu, [](Ks_Form4& d) {
        EXPECT_EQ(d.Combo1.ListCount(), 0);
        EXPECT_FALSE(d.Command1.Visible());
        d.mback.UserClick();
    });
    EXPECT_TRUE(ui.messages.empty());
}

// Saving into a database the user may not write: told, nothing written, the file as it was.
TEST_F(KsDatensatz, AWriteProtectedDatabaseIsReportedAndKeptAsItWas) {
    Kurzschluss_mit_Geraeten();
    const std::string pfad = Speichern_neu("geschuetzt.mdb", "st_cases");
    const std::string vorher = testing_support::ReadFile(pfad);
    {
        // Write protection lasts for this block only. The skip covers systems where the file
        // cannot be protected.
        testing_support::WriteProtected schutz(pfad);
        if (!schutz.Usable()) GTEST_SKIP() << "the file cannot be write-protected here";
        // Saving as a new table and into the existing table. Each gives exactly one message, and
        // the dialog stays loaded.
        for (const bool neue_Tabelle : {true, false}) {
            SCOPED_TRACE(neue_Tabelle ? "new table" : "existing table");
            ui.messages.clear();
            ui.fileReplies.push_back(pfad);
            modal.On<Ks_Form3>("Ks_Form3", [&](Ks_Form3& d) {
                if (neue_Tabelle) {
                    d.Text1.SetText("neu");
                } else {
                    d.Option1.UserClick();
                    d.Combo1.UserSelect(0);
                }
                d.Command1.UserClick();
                EXPECT_EQ(ui.messages.size(), 1u);
                EXPECT_TRUE(d.IsLoaded());
                d.mback.UserClick();
            });
            F().mbestehendeDatenbank_Click();
            EXPECT_EQ(ui.messages.size(), 1u);
            EXPECT_FALSE(Datenbank_offen_Merker);
        }
        // The standard-case save.
        Standardfalldaten = pfad;
        ui.messages.clear();
        F().Command2_Click();
        ASSERT_EQ(ui.messages.size(), 1u);
        // The number and step, then the reason in the user's language, naming the file.
        EXPECT_NE(ui.messages[0].prompt.find(" aufgetreten.\r\nDie Datei \"" + pfad + "\" ist schreibgeschützt."),
                  std::string::npos)
            << ui.messages[0].prompt;
        // Only the fragments with the error number and the write-protected reason naming the file
        // are checked.
        EXPECT_NE(ui.messages[0].prompt.find("Fehler 3027"), std::string::npos) << ui.messages[0].prompt;
        EXPECT_EQ(ui.GetMousePointer(), sys::vbArrow);
    }
    // After protection ends, the file's bytes equal those saved before, and the table still has
    // its single row.
    EXPECT_EQ(testing_support::ReadFile(pfad), vorher);
    EXPECT_EQ(Zeilen(pfad, "st_cases").size(), 1u);
}

// The standard-case database in a folder where the user may not create files (the file itself
// writable, as in an administrator's data folder): the save is refused with the reason in the
// user's language, naming the folder, and the table keeps its rows. A sticky folder lets the
// user create the journal: the save goes through.
TEST_F(KsDatensatz, AFolderClosedToTheUserIsNamedInTheUsersLanguage) {
    Kurzschluss_mit_Geraeten();
    // The first lambda builds the standard-case database at each place. The second then runs the
    // save against it.
    testing_support::InEveryPlaceWrittenInPlace(
        "stcas.mdb",
        [&](const std::string& datei) {
            Datenbankpfad_neu = datei;
            KS8_Definiere_neue_Datenbank();
            Tabellenname_neu = "st_cases";
            KS8_Neue_Tabelle_erzeugen();
        },
        [&](const testing_support::ReadOnlyPlace& place, const std::string& datei) {
            // With the sticky bit on the folder the user can create the journal, so the save is
            // expected to succeed.
            const bool journal_moeglich = (place.folder_mode & S_ISVTX) != 0;
            const std::string ordner = std::filesystem::path(datei).parent_path().string();
            // The expected reason, German first, then English, indexed by LangId - 1.
            const std::string grund[] = {
                "Beim Schreiben legt die Datenbank neben sich eine Journaldatei an, im Ordner \"" + ordner +
                    "\" dürfen Sie jedoch keine Dateien anlegen. Die Datenbank bleibt unverändert.",
                "While it writes, the database keeps a journal file beside itself, but you may not create files in "
                "the folder \"" + ordner + "\". The database is left as it was."};
            for (const int16_t sprache : {1, 2}) {
                SCOPED_TRACE(sprache);
                LangId = sprache;
                // The row count before the save, so success shows one more row and refusal the
                // same count.
                const size_t zeilen = Zeilen(datei, "st_cases").size();
                Standardfalldaten = datei;
                ui.messages.clear();
                F().Command2_Click();
                if (journal_moeglich) {
                    ASSERT_EQ(ui.messages.size(), 1u);  // the save's confirmation
                    EXPECT_NE(ui.messages[0].prompt.find("abgelegt!"), std::string::npos) << ui.messages[0].prompt;
                    EXPECT_EQ(Zeilen(datei, "st_cases").size(), zeilen + 1);
                    // A save that goes through needs no reason checks.
                    continue;
                }
                ASSERT_EQ(ui.messages.size(), 1u);
                EXPECT_NE(ui.messages[0].prompt.find("Fehler 3027"), std::string::npos) << ui.messages[0].prompt;
                EXPECT_NE(ui.messages[0].prompt.find(" aufgetreten.\r\n" + grund[sprache - 1]), std::string::npos)
                    << ui.messages[0].prompt;
                EXPECT_EQ(Zeilen(datei, "st_cases").size(), zeilen);
                EXPECT_EQ(ui.GetMousePointer(), sys::vbArrow);
            }
        });
}

// A row that is Null in every field, in a table whose fields another program declared with
// types of its own (memo, date, boolean beside text, integer, single and double), in a
// short-circuit table and in the standard-case table: paged to, its values show empty and
// no message comes; paged back, the first row again.
TEST_F(KsDatensatz, ARowOfNullsShowsItsFieldsEmpty) {
    Kurzschluss_ohne_Geraete();
    Blanker_Kupferleiter();
    // Field name mapped to the column type another program might declare, in place of the writer's
    // type.
    const std::map<std::string, std::string> fremde_Typen = {
        {"Projekt_ks", "LONGTEXT"}, {"Datum_ks", "DATETIME"}, {"Reserve_17_single", "BIT"}};
    // With waehlen set, the table is picked first; the standard-case dialog preselects it. Either
    // way the dialog must show 2 rows, the first with a project text and a bare conductor.
    auto blaettern = [&](Ks_Form4& d, bool waehlen) {
        if (waehlen) d.Combo1.UserSelect(0);
        EXPECT_EQ(d.Label9.Caption(), "Datensatz 1 von 2");
        const std::string projekt = d.Label14(0).Caption();
        EXPECT_NE(projekt, "");
        EXPECT_EQ(d.Label14(18).Caption(), "blanker Leiter");
        d.HScroll1.UserScroll(1);
        EXPECT_EQ(d.Label9.Caption(), "Datensatz 2 von 2");
        // These items of the Null row all show empty, and no message comes.
        for (int i : {0, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 18}) EXPECT_EQ(d.Label14(i).Caption(), "") << i;
        EXPECT_FALSE(d.Frame2.Visible());  // no conductor data: the kind of object is empty
        d.HScroll1.UserScroll(0);
        // Paging back shows the first row's project text again.
        EXPECT_EQ(d.Label14(0).Caption(), projekt);
        d.mback.UserClick();
    };
    {
        SCOPED_TRACE("short-circuit table");
        const std::string pfad = Speichern_neu("n.mdb", "vorlage");  // with the window's row
        // Builds the table named by the third argument from the template table, with the declared
        // types of fremde_Typen, holding a row of Nulls.
        testing_support::Tabelle_mit_leerer_Zeile(pfad, "vorlage", "Leitung N", fremde_Typen, true);
        ui.messages.clear();
        Oeffnen(pfad, [&](Ks_Form4& d) { blaettern(d, true); });
        EXPECT_TRUE(modal.AllUsed());
        EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().prompt;
    }
    {
        SCOPED_TRACE("standard-case table");
        const std::string pfad = Speichern_neu("stcas.mdb", "vorlage");
        testing_support::Tabelle_mit_leerer_Zeile(pfad, "vorlage", "st_cases", fremde_Typen, true);
        Standardfalldaten = pfad;
        ui.messages.clear();
        modal.On<Ks_Form4>("Ks_Form4", [&](Ks_Form4& d) { blaettern(d, false); });
        F().Befehl5_Click();
        EXPECT_TRUE(modal.AllUsed());
        EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().prompt;
    }
}

// An empty standard-case table opens without a message and offers nothing to take over.
TEST_F(KsDatensatz, AnEmptyStandardCaseTableOffersNothing) {
    Leere_Standardfalltabelle();
    ui.messages.clear();
    modal.On<Ks_Form4>("Ks_Form4", [](Ks_Form4& d) {
        // The standard-case table is shown by name in the list even though it holds no row.
        EXPECT_EQ(d.Combo1.Text(), "st_cases");
        EXPECT_FALSE(d.Command1.Visible());
        // With no row there is nothing to take over or delete, so both buttons are hidden.
        EXPECT_FALSE(d.Command2.Visible());
        d.mback.UserClick();
    });
    F().Befehl5_Click();
    EXPECT_TRUE(modal.AllUsed());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(Standardfall_Merker, 0);
    // Opening does not add a row to the empty table.
    EXPECT_TRUE(Zeilen(Standardfalldaten, "st_cases").empty());
}

// A new database in a folder that does not exist: told once, nothing made, no save offered.
TEST_F(KsDatensatz, ANewDatabaseInAFolderThatDoesNotExistIsReported) {
    const std::string ordner = dir.file("kein Ordner");
    // The reply names a file inside a folder that does not exist.
    ui.fileReplies.push_back(ordner + "/neu.mdb");
    modal.On<Ks_Form8>("Ks_Form8", [](Ks_Form8& d) {
        d.Text1.SetText("neu");
        // A name typed from code leaves the save button hidden here.
        EXPECT_FALSE(d.Command1.Visible());
        // Clicked anyway, it gives the one message containing "Fehler 3044".
        d.Command1.UserClick();
        d.mback.UserClick();
    });
    F().mneueDatenbank_Click();
    EXPECT_TRUE(modal.AllUsed());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].prompt.find("Fehler 3044"), std::string::npos) << ui.messages[0].prompt;
    // The missing folder is not created.
    EXPECT_FALSE(std::filesystem::exists(ordner));
    EXPECT_FALSE(Datenbank_offen_Merker);
}
