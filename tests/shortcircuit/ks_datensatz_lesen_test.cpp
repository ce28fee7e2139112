// Taking a stored short-circuit input set over is all or nothing: a row with a field the
// window cannot take (Null, no number where a number is stored, a table without the field)
// leaves every input the user typed as it was and is told once, naming the field; through
// the open dialog and through the standard-case dialog alike.
#include <sqlite3.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "frame/standard_case_path.h"
#include "ks_datensatz_fixture.h"

namespace {

// The loader's refusal, as the short-circuit window tells it.
std::string Refusal(const std::string& field) {
    return "Der Datensatz kann nicht eingelesen werden: das Feld " + field +
           " enthält keinen gültigen Wert.\r\nIhre bisherigen Eingabedaten bleiben erhalten.";
}

class KsDatensatzLesen : public KsDatensatzFenster {
protected:
    // Without current-limiting devices, near to a generator, three flows; a bare copper
    // conductor with the data of a conductor taken over: the set reads every field of its
    // kind. Typed before a set of the other kind is taken, it is what the user keeps.
    void Ohne_Geraete_blanker_Leiter(const std::string& kennung) {
        Kurzschluss_ohne_Geraete();
        Blanker_Kupferleiter();
        KS_Form1& f = F();
        f.Text4.SetText(kennung);
        f.Text21.SetText("1.2.2024");
        f.Text20.SetText("Meier");
        f.Text22.SetText("Netz Nord");
        f.Combo3.UserSelect(3);
        f.Text1.SetText(Z("0,3"));
        f.Text2.SetText(Z("0,2"));
        f.ks_Werkstoff = "E-Cu";
        f.ks_Nennquerschnitt = "95";
        f.ks_Norm = "DIN 48201";
        f.ks_Normjahr = 1981;
        f.ks_Normmonat = 4;
        f.ks_Seilquerschnitt = 93.3;
        f.ks_Mantelquerschnitt = 12.5;
    }
    // With current-limiting devices, electrical equipment; another frequency and T_kr.
    void Mit_Geraeten_Betriebsmittel(const std::string& kennung) {
        Kurzschluss_mit_Geraeten();
        Betriebsmittel();
        KS_Form1& f = F();
        f.Text4.SetText(kennung);
        f.Text3.SetText("60");
        f.Text6.SetText("3");
    }

    // The window's input set as the only row of a new standard-case table; the file's bytes.
    std::string Gespeichert(const std::string& datei) {
        return testing_support::ReadFile(Speichern_neu(datei, "st_cases"));
    }

    // Every input the loader sets, with its look, and every variable it writes: the text,
    // row or caption, then enabled, text colour and background of each control.
    static std::map<std::string, std::string> Eingaben(KS_Form1& f) {
        std::map<std::string, std::string> e;
        auto look = [](const ui::Control& c) {
            return "|" + std::to_string(c.Enabled()) + "|" + std::to_string(c.ForeColor()) + "|" +
                   std::to_string(c.BackColor());
        };
        const std::pair<const char*, ui::TextBox*> boxes[] = {
            {"Text4", &f.Text4},   {"Text21", &f.Text21}, {"Text20", &f.Text20}, {"Text22", &f.Text22},
            {"Text3", &f.Text3},   {"Text15", &f.Text15}, {"Text16", &f.Text16}, {"Text25", &f.Text25},
            {"Text24", &f.Text24}, {"Text26", &f.Text26}, {"Text27", &f.Text27}, {"Text1", &f.Text1},
            {"Text2", &f.Text2},   {"Text7", &f.Text7},   {"Text11", &f.Text11}, {"Text14", &f.Text14},
            {"Text6", &f.Text6},   {"Text5", &f.Text5},   {"Text8", &f.Text8},   {"Text9", &f.Text9},
            {"Text10", &f.Text10}, {"Text12", &f.Text12}};
        for (const auto& [name, box] : boxes) e[name] = box->Text() + look(*box);
        const std::pair<const char*, ui::ComboBox*> lists[] = {
            {"Combo1", &f.Combo1}, {"Combo2", &f.Combo2}, {"Combo3", &f.Combo3}, {"Combo4", &f.Combo4},
            {"Combo5", &f.Combo5}};
        for (const auto& [name, list] : lists) e[name] = std::to_string(list->ListIndex()) + look(*list);
        const std::pair<const char*, ui::Label*> labels[] = {
            {"Bezeichnung40", &f.Bezeichnung40}, {"Bezeichnung41", &f.Bezeichnung41}, {"Label5", &f.Label5},
            {"Label8", &f.Label8},               {"Label30(0)", &f.Label30(0)},       {"Label9", &f.Label9},
            {"Label21", &f.Label21},             {"Label22", &f.Label22},             {"Label26", &f.Label26},
            {"Label28", &f.Label28},             {"Label6(2)", &f.Label6(2)},         {"Label12", &f.Label12},
            {"Label13", &f.Label13},             {"Bezeichnung54", &f.Bezeichnung54}, {"Label15", &f.Label15},
            {"Bezeichnung4", &f.Bezeichnung4},   {"Bezeichnung5", &f.Bezeichnung5},
            {"Bezeichnung14", &f.Bezeichnung14}};
        for (const auto& [name, label] : labels) e[name] = label->Caption() + look(*label);
        const std::pair<const char*, double*> zahlen[] = {
            {"ks_Frequenz", &f.ks_Frequenz}, {"ks_Ith", &f.ks_Ith},           {"ks_T_k", &f.ks_T_k},
            {"ks_IK2", &f.ks_IK2},           {"ks_IK", &f.ks_IK},             {"ks_Kappa", &f.ks_Kappa},
            {"ks_TK1", &f.ks_TK1},           {"ks_TK2", &f.ks_TK2},           {"ks_TK3", &f.ks_TK3},
            {"ks_Tkr", &f.ks_Tkr},           {"ks_Ithr", &f.ks_Ithr},         {"ks_theta_b", &f.ks_theta_b},
            {"ks_theta_e", &f.ks_theta_e},   {"ks_A_Leiter", &f.ks_A_Leiter}, {"ks_Dichte_rho", &f.ks_Dichte_rho},
            {"ks_waermekapaz", &f.ks_waermekapaz}, {"ks_TK20", &f.ks_TK20},   {"ks_kappa20", &f.ks_kappa20},
            {"ks_Seilquerschnitt", &f.ks_Seilquerschnitt}, {"ks_Mantelquerschnitt", &f.ks_Mantelquerschnitt}};
        for (const auto& [name, zahl] : zahlen) e[name] = vb::CStr(*zahl);
        const std::pair<const char*, std::string*> texte[] = {
            {"ks_Projekt", &f.ks_Projekt},       {"ks_Datum", &f.ks_Datum},
            {"ks_Bearbeiter", &f.ks_Bearbeiter}, {"ks_Abteilung", &f.ks_Abteilung},
            {"ks_Frequenz_Text", &f.ks_Frequenz_Text}, {"ks_Ith_Text", &f.ks_Ith_Text},
            {"ks_T_k_Text", &f.ks_T_k_Text},     {"ks_IK2_Text", &f.ks_IK2_Text},
            {"ks_IK_Text", &f.ks_IK_Text},       {"ks_Kappa_Text", &f.ks_Kappa_Text},
            {"ks_TK1_Text", &f.ks_TK1_Text},     {"ks_TK2_Text", &f.ks_TK2_Text},
            {"ks_TK3_Text", &f.ks_TK3_Text},     {"ks_Tkr_Text", &f.ks_Tkr_Text},
            {"ks_Ithr_Text", &f.ks_Ithr_Text},   {"ks_theta_b_Text", &f.ks_theta_b_Text},
            {"ks_theta_e_Text", &f.ks_theta_e_Text}, {"ks_A_Leiter_Text", &f.ks_A_Leiter_Text},
            {"ks_Dichte_rho_Text", &f.ks_Dichte_rho_Text}, {"ks_waermekapaz_Text", &f.ks_waermekapaz_Text},
            {"ks_TK20_Text", &f.ks_TK20_Text},   {"ks_kappa20_Text", &f.ks_kappa20_Text},
            {"ks_Werkstoff", &f.ks_Werkstoff},   {"ks_Nennquerschnitt", &f.ks_Nennquerschnitt},
            {"ks_Norm", &f.ks_Norm}};
        for (const auto& [name, text] : texte) e[name] = *text;
        const std::pair<const char*, int16_t*> codes[] = {
            {"ks_Strombegrenzschalter", &f.ks_Strombegrenzschalter}, {"ks_generatornah", &f.ks_generatornah},
            {"ks_Anzahl_KS_fluesse", &f.ks_Anzahl_KS_fluesse},       {"ks_Leiter_Bmittel", &f.ks_Leiter_Bmittel},
            {"ks_Leitermaterial", &f.ks_Leitermaterial},             {"ks_Normjahr", &f.ks_Normjahr},
            {"ks_Normmonat", &f.ks_Normmonat}};
        for (const auto& [name, code] : codes) e[name] = std::to_string(*code);
        return e;
    }
    using Stand = std::map<std::string, std::string>;
    static void Gleich(const Stand& vorher, const Stand& nachher) {
        ASSERT_EQ(vorher.size(), nachher.size());
        for (const auto& [name, wert] : vorher) EXPECT_EQ(nachher.at(name), wert) << name;
    }

    // Changes the stored row with one statement of another program.
    static void Aendern(const std::string& pfad, const std::string& sql) {
        sqlite3* roh = nullptr;
        ASSERT_EQ(sqlite3_open(pfad.c_str(), &roh), SQLITE_OK);
        char* fehler = nullptr;
        EXPECT_EQ(sqlite3_exec(roh, sql.c_str(), nullptr, nullptr, &fehler), SQLITE_OK)
            << sql << (fehler ? fehler : "");
        sqlite3_free(fehler);
        sqlite3_close(roh);
    }

    // Takes the first row of the standard-case table of pfad over, through the open dialog,
    // the standard-case dialog or by the loader alone; the messages of the take-over only.
    enum class Weg { Oeffnen, Standardfall, Lader };
    std::vector<sys::RecordingUi::Message> Uebernehmen(const std::string& pfad, Weg weg) {
        if (weg == Weg::Lader) {
            KS_Datenbank = dao::DBEngine.Workspaces(0).OpenDatabase(pfad);
            KS_Recordset = KS_Datenbank.OpenRecordset("st_cases");
            KS_Recordset.MoveFirst();
            ui.messages.clear();
            KS72_Daten_einlesen();
            KS83_Tabelle_u_Datenbank_schliessen();
            return ui.messages;
        }
        auto uebernehmen = [&](Ks_Form4& d) {
            if (weg == Weg::Oeffnen) d.Combo1.UserSelect(0);
            EXPECT_TRUE(d.Command1.Visible());
            ui.messages.clear();
            d.Command1.UserClick();
        };
        if (weg == Weg::Standardfall) {
            Standardfalldaten = pfad;
            modal.On<Ks_Form4>("Ks_Form4", uebernehmen);
            F().Befehl5_Click();
        } else {
            Oeffnen(pfad, uebernehmen);
        }
        EXPECT_TRUE(modal.AllUsed());
        EXPECT_FALSE(ui::IsLoaded<Ks_Form4>());
        return ui.messages;
    }
};

// Each field a set takes, in turn Null, holding a text that is no number (in a column of
// numbers, where the database keeps such a text), and missing from the table; for a set of
// each kind, through both dialogs. A number or code that cannot be taken refuses the whole
// row; a text field that is Null is the empty text, and the row is taken.
TEST_F(KsDatensatzLesen, EveryFieldASetTakesIsCheckedBeforeAnyInputChanges) {
    enum Art { Text, Zahl };
    struct Satzart {
        const char* name;
        std::function<void(const std::string&)> speichern;
        std::function<void(const std::string&)> getippt;
        std::vector<std::pair<const char*, Art>> felder;  // every field the set takes
    };
    const std::vector<std::pair<const char*, Art>> allgemein = {
        {"Projekt_ks", Text}, {"Datum_ks", Text}, {"Bearbeiter_ks", Text}, {"Abteilung_ks", Text},
        {"Frequenz_ks", Zahl}, {"Strombegrenzschalter_ks", Zahl}, {"Leiter_Bmittel", Zahl}, {"Tkr", Zahl}};
    const auto ohne = [this](const std::string& k) { Ohne_Geraete_blanker_Leiter(k); };
    const auto mit = [this](const std::string& k) { Mit_Geraeten_Betriebsmittel(k); };
    Satzart leiter{"without devices, bare conductor", ohne, mit, allgemein};
    for (auto feld : std::vector<std::pair<const char*, Art>>{
             {"generatornah", Zahl}, {"IK", Zahl}, {"IK2", Zahl}, {"Kappa", Zahl}, {"Anzahl_KS_fluesse", Zahl},
             {"TK1", Zahl}, {"TK2", Zahl}, {"TK3", Zahl}, {"theta_b", Zahl}, {"theta_e", Zahl},
             {"Werkstoff_ks", Text}, {"Nennquerschnitt_ks", Text}, {"Norm_ks", Text}, {"Normjahr_ks", Zahl},
             {"Normmonat_ks", Zahl}, {"Seilquerschnitt_ks", Zahl}, {"Mantelquerschnitt_ks", Zahl},
             {"A_Leiter", Zahl}, {"Leitermaterial_ks", Zahl}, {"waermekapaz", Zahl}, {"kappa20_ks", Zahl},
             {"TK20_ks", Zahl}, {"Dichte_rho", Zahl}})
        leiter.felder.push_back(feld);
    Satzart geraete{"with devices, equipment", mit, ohne, allgemein};
    for (auto feld : std::vector<std::pair<const char*, Art>>{{"Ith", Zahl}, {"T_k", Zahl}, {"Ithr", Zahl}})
        geraete.felder.push_back(feld);

    const struct {
        const char* name;
        const char* sql;  // {f} the field
        bool fuer_Texte;
    } fehler[] = {
        {"Null", "UPDATE st_cases SET \"{f}\" = NULL", true},
        {"no number", "UPDATE st_cases SET \"{f}\" = 'zwölf'", false},
        {"missing", "ALTER TABLE st_cases DROP COLUMN \"{f}\"", true},
    };
    int nr = 0;
    for (const Satzart* art : {&leiter, &geraete}) {
        SCOPED_TRACE(art->name);
        ui::ResetDefaults();
        art->speichern("Gespeichert");
        const std::string satz = Gespeichert(std::string("satz") + std::to_string(nr++) + ".mdb");
        for (const Weg weg : {Weg::Oeffnen, Weg::Standardfall}) {
            // The row as stored is taken, over inputs that differ from it.
            const std::string pfad = dir.file("ganz" + std::to_string(nr++) + ".mdb");
            testing_support::WriteFile(pfad, satz);
            ui::ResetDefaults();
            art->getippt("KeepMe");
            const auto vorher = Eingaben(F());
            EXPECT_TRUE(Uebernehmen(pfad, weg).empty());
            const auto nachher = Eingaben(F());
            for (const char* name : {"Text4", "Text3", "Combo1", "Combo5", "Text6", "ks_Strombegrenzschalter"})
                EXPECT_NE(nachher.at(name), vorher.at(name)) << name;
        }
        for (const auto& [feld, feldart] : art->felder) {
            for (const auto& f : fehler) {
                if (feldart == Text && !f.fuer_Texte) continue;
                // A table without one of the four fields that mark a short-circuit table is
                // not offered by the dialogs; the loader alone is given it.
                const std::string kennung = feld;
                const bool kennfeld = kennung == "Projekt_ks" || kennung == "Datum_ks" ||
                                      kennung == "Bearbeiter_ks" || kennung == "Abteilung_ks";
                const std::vector<Weg> wege = kennfeld && std::string(f.name) == "missing"
                                                  ? std::vector<Weg>{Weg::Lader}
                                                  : std::vector<Weg>{Weg::Oeffnen, Weg::Standardfall};
                for (const Weg weg : wege) {
                    SCOPED_TRACE(std::string(feld) + " " + f.name +
                                 (weg == Weg::Oeffnen ? ", open" : weg == Weg::Standardfall ? ", standard case" : ""));
                    const std::string pfad = dir.file("fall" + std::to_string(nr++) + ".mdb");
                    testing_support::WriteFile(pfad, satz);
                    std::string sql = f.sql;
                    sql.replace(sql.find("{f}"), 3, feld);
                    Aendern(pfad, sql);

                    ui::ResetDefaults();
                    art->getippt("KeepMe");
                    const auto vorher = Eingaben(F());
                    const auto meldungen = Uebernehmen(pfad, weg);
                    KS_Form1& g = F();
                    if (feldart == Text && std::string(f.name) == "Null") {
                        // The set is taken, its text empty.
                        EXPECT_TRUE(meldungen.empty()) << meldungen.front().prompt;
                        const std::map<std::string, std::function<std::string()>> gezeigt = {
                            {"Projekt_ks", [&] { return g.Text4.Text(); }},
                            {"Datum_ks", [&] { return g.Text21.Text(); }},
                            {"Bearbeiter_ks", [&] { return g.Text20.Text(); }},
                            {"Abteilung_ks", [&] { return g.Text22.Text(); }},
                            {"Werkstoff_ks", [&] { return g.Label12.Caption(); }},
                            {"Nennquerschnitt_ks", [&] { return g.Label13.Caption(); }},
                            {"Norm_ks", [&] { return g.Bezeichnung54.Caption(); }}};
                        EXPECT_EQ(gezeigt.at(feld)(), "");
                        EXPECT_EQ(g.ks_Projekt, std::string(feld) == "Projekt_ks" ? "" : "Gespeichert");
                        EXPECT_EQ(g.Combo1.ListIndex(), art == &leiter ? 1 : 2);
                        EXPECT_EQ(g.Text6.Text(), art == &leiter ? "1" : "3");
                        continue;
                    }
                    EXPECT_EQ(meldungen.size(), 1u);
                    if (!meldungen.empty()) {
                        EXPECT_EQ(meldungen[0].prompt, Refusal(feld));
                        EXPECT_EQ(meldungen[0].style, sys::vbCritical);
                    }
                    Gleich(vorher, Eingaben(g));
                }
            }
        }
    }
}

// A row needs no value in a field its own codes do not use: far from a generator no Ik, with
// one flow no T_k2 and T_k3, with current-limiting devices none of the data without them,
// with equipment or with no conductor-or-equipment choice no conductor data. Such fields
// Null, or missing from the table, the row is taken through both dialogs as the same row
// with every field: each input takes the row's value.
TEST_F(KsDatensatzLesen, FieldsTheRowsCodesDoNotUseNeedNoValue) {
    const std::vector<const char*> leiterdaten = {
        "Werkstoff_ks",       "Nennquerschnitt_ks",   "Norm_ks",  "Normjahr_ks",       "Normmonat_ks",
        "Seilquerschnitt_ks", "Mantelquerschnitt_ks", "A_Leiter", "Leitermaterial_ks", "waermekapaz",
        "kappa20_ks",         "TK20_ks",              "Dichte_rho"};
    auto mit = [](std::vector<const char*> a, const std::vector<const char*>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    struct Fall {
        const char* name;
        std::function<void()> speichern;  // the set as the user typed it
        std::function<void()> getippt;    // the inputs before it is taken over
        std::vector<const char*> ungenutzt;
        std::function<void(KS_Form1&)> gezeigt;  // the row's values in the window
    };
    const Fall faelle[] = {
        {"far from a generator, one flow, bare conductor",
         [this] {
             Ohne_Geraete_blanker_Leiter("Gespeichert");
             F().Combo2.UserSelect(2);
             F().Combo3.UserSelect(1);
         },
         [this] { Mit_Geraeten_Betriebsmittel("KeepMe"); },
         {"IK", "TK2", "TK3", "Ith", "T_k", "Ithr"},
         [](KS_Form1& f) {
             EXPECT_EQ(f.Combo1.ListIndex(), 1);
             EXPECT_EQ(f.Combo2.ListIndex(), 2);
             EXPECT_EQ(f.ks_generatornah, 2);
             EXPECT_EQ(f.Text24.Text(), "");
             EXPECT_FALSE(f.Text24.Enabled());
             EXPECT_EQ(f.Text25.Text(), "20");
             EXPECT_EQ(f.Text26.Text(), Z("1,8"));
             EXPECT_EQ(f.Combo3.ListIndex(), 1);
             EXPECT_EQ(f.Text27.Text(), Z("0,5"));
             EXPECT_EQ(f.Combo5.ListIndex(), 1);
             EXPECT_EQ(f.Text11.Text(), "70");
             EXPECT_EQ(f.Text14.Text(), "200");
             EXPECT_EQ(f.Text5.Text(), "100");
             EXPECT_EQ(f.Label12.Caption(), "E-Cu");
             EXPECT_EQ(f.Text3.Text(), "50");
         }},
        {"with devices, equipment",
         [this] { Mit_Geraeten_Betriebsmittel("Gespeichert"); },
         [this] { Ohne_Geraete_blanker_Leiter("KeepMe"); },
         mit({"generatornah", "IK", "IK2", "Kappa", "Anzahl_KS_fluesse", "TK1", "TK2", "TK3", "theta_b", "theta_e"},
             leiterdaten),
         [](KS_Form1& f) {
             EXPECT_EQ(f.Combo1.ListIndex(), 2);
             EXPECT_EQ(f.Text15.Text(), "12");
             EXPECT_EQ(f.Text16.Text(), Z("0,5"));
             EXPECT_EQ(f.Combo5.ListIndex(), 2);
             EXPECT_EQ(f.Text7.Text(), "25");
             EXPECT_EQ(f.Text6.Text(), "3");
             EXPECT_EQ(f.Text3.Text(), "60");
         }},
        {"no conductor or equipment chosen",
         [this] {
             Kurzschluss_ohne_Geraete();
             F().Text4.SetText("Gespeichert");
         },
         [this] { Mit_Geraeten_Betriebsmittel("KeepMe"); },
         mit({"Ith", "T_k", "theta_b", "theta_e", "Ithr"}, leiterdaten),
         [](KS_Form1& f) {
             EXPECT_EQ(f.Combo5.ListIndex(), 0);
             EXPECT_EQ(f.ks_Leiter_Bmittel, 0);
             EXPECT_EQ(f.Text7.Text(), "");
             EXPECT_EQ(f.Text6.Text(), "1");
             EXPECT_EQ(f.Combo1.ListIndex(), 1);
             EXPECT_EQ(f.Combo2.ListIndex(), 1);
             EXPECT_EQ(f.Text24.Text(), "10");
             EXPECT_EQ(f.Text25.Text(), "20");
             EXPECT_EQ(f.Text27.Text(), Z("0,5"));
         }},
    };
    int nr = 0;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ui::ResetDefaults();
        fall.speichern();
        const std::string satz = Gespeichert("satz" + std::to_string(nr++) + ".mdb");
        // Every such field Null at once; each missing alone (a table short of more fields is
        // not offered by the open dialog).
        std::vector<std::pair<std::string, std::string>> aenderungen = {{"Null", "UPDATE st_cases SET "}};
        for (const char* feld : fall.ungenutzt) {
            std::string& null = aenderungen[0].second;
            null += std::string(null.back() == ' ' ? "" : ", ") + "\"" + feld + "\" = NULL";
        }
        for (const char* feld : fall.ungenutzt)
            aenderungen.emplace_back(std::string(feld) + " missing",
                                     std::string("ALTER TABLE st_cases DROP COLUMN \"") + feld + "\"");
        for (const Weg weg : {Weg::Oeffnen, Weg::Standardfall}) {
            SCOPED_TRACE(weg == Weg::Oeffnen ? "open" : "standard case");
            // The row with every field, over inputs that differ from it.
            const std::string ganz = dir.file("ganz" + std::to_string(nr++) + ".mdb");
            testing_support::WriteFile(ganz, satz);
            ui::ResetDefaults();
            fall.getippt();
            const Stand getippt = Eingaben(F());
            ASSERT_TRUE(Uebernehmen(ganz, weg).empty());
            const Stand erwartet = Eingaben(F());
            EXPECT_NE(erwartet.at("Text4"), getippt.at("Text4"));
            EXPECT_NE(erwartet.at("Combo1"), getippt.at("Combo1"));
            fall.gezeigt(F());

            for (const auto& [art, sql] : aenderungen) {
                SCOPED_TRACE(art);
                const std::string pfad = dir.file("fall" + std::to_string(nr++) + ".mdb");
                testing_support::WriteFile(pfad, satz);
                Aendern(pfad, sql);
                ui::ResetDefaults();
                fall.getippt();
                const auto meldungen = Uebernehmen(pfad, weg);
                EXPECT_TRUE(meldungen.empty()) << meldungen.front().prompt;
                KS_Form1& f = F();
                EXPECT_EQ(f.Text4.Text(), "Gespeichert");
                fall.gezeigt(f);
                Gleich(erwartet, Eingaben(f));
            }
        }
    }
}

}  // namespace
