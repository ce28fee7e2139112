// The input window's menus, item by item in both languages: what each handler stores
// (variables, INI keys, per-user settings, ticks), which window it opens, and the
// questions of "new calculation" and "exit".
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frame/mod01.h"
#include "frame/settings.h"
#include "frame/settings_write_failure.h"
#include "input/form1.h"
#include "input/form1_field_rule.h"
#include "input/form1_fixture.h"
#include "platform/ini/ini.h"
#include "platform/system/system.h"
#include "support/refused_ini.h"
#include "support/temp_dir.h"

namespace {

// Stands in for the shell's open-document call. It records each path and returns Oeffnen_Ergebnis.
// The default 42 raises no message in the tests here, while 2 yields the file-not-found message.
std::vector<std::string> Geoeffnet;
int Oeffnen_Ergebnis = 42;
int Oeffnen(const std::string& pfad) {
    Geoeffnet.push_back(pfad);
    return Oeffnen_Ergebnis;
}
// Stands in for the shell's start-program call. It records each path and reports success as
// Starten_gelingt says.
std::vector<std::string> Gestartet;
bool Starten_gelingt = true;
bool Starten(const std::string& pfad) {
    Gestartet.push_back(pfad);
    return Starten_gelingt;
}

// The fixture gives each test a temporary directory holding the INI file. It points the per-user
// settings at a file there through KYT_USER_SETTINGS and routes shell calls to the recording fakes
// above.
class Form1Menues : public Form1Test {
protected:
    testing_support::TempDir dir;
    void SetUp() override {
        Form1Test::SetUp();
        // INI_Datei is global, so it must be set before any handler writes a WUX key.
        INI_Datei = dir.file("vzm_8261.ini");
        ::setenv("KYT_USER_SETTINGS", dir.file("user.ini").c_str(), 1);
        // The recording lists and fake results are reset because they are namespace globals shared
        // by all tests.
        Geoeffnet.clear();
        Gestartet.clear();
        Oeffnen_Ergebnis = 42;
        Starten_gelingt = true;
        sys::SetShellHookForTest(&Oeffnen, &Starten);
    }
    // Tear-down undoes the set-up in reverse order: hooks first, then the environment, then the
    // base fixture.
    void TearDown() override {
        sys::SetShellHookForTest(nullptr, nullptr);
        ::unsetenv("KYT_USER_SETTINGS");
        Form1Test::TearDown();
    }
    static std::string Einstellung(const char* key) {
        return sys::GetSetting(Einstellungen_Anwendung, "MultiLang", key, "<none>");
    }
    // Reads a key of the WUX section from the INI file. The result is empty when the key is
    // absent.
    static std::optional<std::string> Wux(const char* key) { return ini::GetProfileValue("WUX", key, INI_Datei); }
    // A window run modally is closed at once by the test.
    void Schliessen(const char* name) {
        // Registers a handler for the named modal window that unloads it as soon as it is shown,
        // so the modal call returns.
        modal.On(name, [](ui::Form& f) { f.Unload(); });
    }
};

// Every item with a command: its handler, run on the shown window, and the state
// read back afterwards.
struct Befehl {
    // item: the menu's object name.
    const char* item;
    const char* fenster;  // the window it shows modally, or nullptr
    // vorher runs after the reset and before the click, for state that a command must change or
    // keep.
    std::function<void()> vorher;
    // pruefen gets the language the command ran in, for commands whose result differs by language.
    std::function<void(Form1&, int sprache)> pruefen;
};

// Runs every command of the table once per interface language, checks the state it leaves, and
// counts the modal windows shown.
TEST_F(Form1Menues, EveryMenuCommandStoresWhatItChoosesInBothLanguages) {
    const std::string app = sys::AppPath();
    const std::vector<Befehl> befehle{
        {"mVerzeichnispfad", "frm_selectPath", nullptr, [](Form1&, int) { EXPECT_EQ(Pfadart, 1); }},
        {"mVerzeichnispfad_berech", "frm_selectPath", nullptr, [](Form1&, int) { EXPECT_EQ(Pfadart, 2); }},
        {"mVerzeichnispfad_worstc", "frm_selectPath", nullptr, [](Form1&, int) { EXPECT_EQ(Pfadart, 3); }},
        {"mBerechnungs_e", "frm_prog_config", nullptr, [](Form1&, int) {}},
        {"mInfo1", "frm_info_kyt", nullptr, [](Form1&, int) {}},
        {"mMeßwertaufnahme", "frm_mess_01", nullptr, [](Form1&, int) {}},
        {"mDruckvorschau_ein", nullptr, [] { Druckziel = 7; },
         [](Form1& f, int) {
             EXPECT_EQ(Druckvorschau, 1);
             EXPECT_EQ(Druckvorschau_Text, "1");
             EXPECT_EQ(Form1Menues::Wux("Druckvorschau"), "1");
             EXPECT_TRUE(f.mDruckvorschau_ein.Checked());
             EXPECT_FALSE(f.mDruckvorschau_aus.Checked());
             EXPECT_EQ(Druckziel, 7);
         }},
        {"mDruckvorschau_aus", nullptr, [] { Druckziel = 7; },
         [](Form1& f, int) {
             EXPECT_EQ(Druckvorschau, 2);
             EXPECT_EQ(Druckvorschau_Text, "2");
             EXPECT_EQ(Form1Menues::Wux("Druckvorschau"), "2");
             EXPECT_FALSE(f.mDruckvorschau_ein.Checked());
             EXPECT_TRUE(f.mDruckvorschau_aus.Checked());
             EXPECT_EQ(Druckziel, 1);
         }},
        {"mstart_startfenster", nullptr, nullptr,
         [](Form1& f, int) {
             EXPECT_EQ(startfenster, 1);
             EXPECT_EQ(startfenster_Text, "1");
             EXPECT_EQ(Form1Menues::Wux("startfenster"), "1");
             EXPECT_TRUE(f.mstart_startfenster.Checked());
             EXPECT_FALSE(f.mstartMesswertaufnahme.Checked());
         }},
        {"mstartMesswertaufnahme", nullptr, nullptr,
         [](Form1& f, int) {
             EXPECT_EQ(startfenster, 2);
             EXPECT_EQ(startfenster_Text, "2");
             EXPECT_EQ(Form1Menues::Wux("startfenster"), "2");
             EXPECT_FALSE(f.mstart_startfenster.Checked());
             EXPECT_TRUE(f.mstartMesswertaufnahme.Checked());
         }},
        {"m_userinterface_german", nullptr, nullptr,
         [](Form1& f, int) {
             EXPECT_EQ(LangId, 1);
             EXPECT_EQ(Form1Menues::Einstellung("LangId"), "1");
             EXPECT_TRUE(f.m_userinterface_german.Checked());
             EXPECT_FALSE(f.m_userinterface_english.Checked());
             // These texts are set again by the German item itself, not left over from
             // MOD01_Programmtexte_setzen before the click.
             EXPECT_EQ(Programmname, "WUX V.8.2");
             EXPECT_EQ(Versionstext, "Version 8.2");
             EXPECT_EQ(Programmtitel, "Stromstärke- / Temperaturberechnung von Seilen und Stromschienen");
             EXPECT_EQ(Programmtitel2, "Stromstärke- /Temperaturberechnung von Seilen und Stromschienen");
             EXPECT_EQ(KS_Programmtitel, "Thermische Kurzschlußfestigkeit nach IEC 865-1");
             // The same version as at start-up, not an older one.
             EXPECT_EQ(KS_Programmname, "RUQ V.3.0");
             EXPECT_EQ(f.mDatei.Caption(), "Datei");
         }},
        {"m_userinterface_english", nullptr, nullptr,
         [](Form1& f, int) {
             EXPECT_EQ(LangId, 2);
             EXPECT_EQ(Form1Menues::Einstellung("LangId"), "2");
             EXPECT_FALSE(f.m_userinterface_german.Checked());
             EXPECT_TRUE(f.m_userinterface_english.Checked());
             EXPECT_EQ(Programmname, "KYT V.8.2");
             EXPECT_EQ(Programmtitel, "Current and temperature calculations of overhead conductors and busbars");
             EXPECT_EQ(Programmtitel2, "Current and temperature calculations of overhead conductors and busbars");
             EXPECT_EQ(KS_Programmtitel, "Short-circuit current - Thermal effect on bare conductors and equipment");
             EXPECT_EQ(KS_Programmname, "VUD V.3.0");
             EXPECT_EQ(f.mDatei.Caption(), "File");
         }},
        {"m_printer_german", nullptr, nullptr,
         [](Form1& f, int) {
             EXPECT_EQ(LangId_print, 1);
             EXPECT_EQ(Form1Menues::Einstellung("LangId_print"), "1");
             EXPECT_TRUE(f.m_printer_german.Checked());
             EXPECT_FALSE(f.m_printer_english.Checked());
         }},
        {"m_printer_english", nullptr, nullptr,
         [](Form1& f, int) {
             EXPECT_EQ(LangId_print, 2);
             EXPECT_EQ(Form1Menues::Einstellung("LangId_print"), "2");
             EXPECT_FALSE(f.m_printer_german.Checked());
             EXPECT_TRUE(f.m_printer_english.Checked());
         }},
        {"m_sprachwahlprogrammstart", nullptr, [] { ui::Default<Form1>().m_sprachwahlprogrammstart.SetChecked(true); },
         [](Form1& f, int) {
             EXPECT_EQ(ShowDialog, vbFalse);
             EXPECT_EQ(Form1Menues::Einstellung("ShowDialog"), "0");
             EXPECT_FALSE(f.m_sprachwahlprogrammstart.Checked());
         }},
        {"muserbook", nullptr, nullptr,
         [app](Form1&, int sprache) {
             // The path is built from the application directory and a language-specific name. The
             // fake's last recorded path shows the same path was passed to the shell.
             const std::string pfad = app + "/" + (sprache == 1 ? "wux_benutzerhandbuch.pdf" : "kyt_usermanual.pdf");
             EXPECT_EQ(Handbuch_Pfad, pfad);
             EXPECT_EQ(Geoeffnet.back(), pfad);
         }},
        {"mquicktutorial", nullptr, nullptr,
         [app](Form1&, int sprache) {
             const std::string pfad = app + "/" + (sprache == 1 ? "wux_kurzanleitung.pdf" : "kyt_quicktutorial.pdf");
             EXPECT_EQ(Kurzanleitung_Pfad, pfad);
             EXPECT_EQ(Geoeffnet.back(), pfad);
         }},
        {"mshortdescription", nullptr, nullptr,
         [app](Form1&, int sprache) {
             const std::string pfad =
                 app + "/" + (sprache == 1 ? "wux_kurzbeschreibung.pdf" : "kyt_shortdescription.pdf");
             EXPECT_EQ(Kurzbeschreibung_Pfad, pfad);
             EXPECT_EQ(Geoeffnet.back(), pfad);
         }},
    };
    for (int sprache : {1, 2}) {
        for (const Befehl& b : befehle) {
            SCOPED_TRACE(std::string(b.item) + " lang " + std::to_string(sprache));
            // Language and program texts are set before the window is shown, so captions and
            // checks match the language of the run.
            LangId = static_cast<int16_t>(sprache);
            MOD01_Programmtexte_setzen();
            Form1& f = Gezeigt();
            // Every choice item starts ticked, so that a missing untick shows.
            for (ui::Menu* m : {&f.mDruckvorschau_ein, &f.mDruckvorschau_aus, &f.mstart_startfenster,
                                &f.mstartMesswertaufnahme, &f.m_userinterface_german, &f.m_userinterface_english,
                                &f.m_printer_german, &f.m_printer_english})
                m->SetChecked(true);
            // Each variable a command writes is reset to a value no command stores.
            // KS_Programmname becomes "alt", so a language item must rewrite it.
            Pfadart = 0;
            startfenster = 0;
            startfenster_Text.clear();
            Druckvorschau = 0;
            Druckvorschau_Text.clear();
            LangId_print = 0;
            KS_Programmname = "alt";
            if (b.vorher) b.vorher();
            if (b.fenster) Schliessen(b.fenster);
            // The count before the click lets the check require exactly one new modal window, or
            // none.
            const std::size_t gezeigt = modal.shown.size();
            ui::Menu& m = f.Get<ui::Menu>(b.item);
            // Items in a hidden or greyed menu are reached by their handler only.
            bool erreichbar = true;
            // An item is reachable only when it and every parent menu are visible and enabled.
            // Only then is a user click simulated; otherwise the handler is called directly.
            for (ui::Menu* p = &m; p; p = p->ParentMenu()) erreichbar = erreichbar && p->Visible() && p->Enabled();
            if (erreichbar) m.UserClick();
            else m.Click();
            // The window is looked up again because a command may have replaced the default
            // instance.
            b.pruefen(F(), sprache);
            if (b.fenster) {
                ASSERT_EQ(modal.shown.size(), gezeigt + 1);
                EXPECT_EQ(modal.shown.back(), b.fenster);
            } else {
                EXPECT_EQ(modal.shown.size(), gezeigt);
            }
            // No command of the table may raise a message box in either language.
            EXPECT_TRUE(ui.messages.empty());
            // The recorded interaction is cleared so the next command starts from none.
            ui.clear();
        }
    }
    // Every item of the table has exactly the handler the window connects.
    for (const Befehl& b : befehle) EXPECT_TRUE(static_cast<bool>(F().Get<ui::Menu>(b.item).Click)) << b.item;
}

// Starting from unticked, each click flips the item. vbTrue is stored as "-1" and vbFalse as "0",
// and the tick follows the value.
TEST_F(Form1Menues, LanguageDialogItemTogglesAndStoresItsSetting) {
    Form1& f = Gezeigt();
    f.m_sprachwahlprogrammstart.SetChecked(false);
    const std::pair<int16_t, const char*> folge[] = {{vbTrue, "-1"}, {vbFalse, "0"}, {vbTrue, "-1"}};
    for (const auto& [wert, text] : folge) {
        f.m_sprachwahlprogrammstart.UserClick();
        EXPECT_EQ(ShowDialog, wert);
        EXPECT_EQ(Einstellung("ShowDialog"), text);
        EXPECT_EQ(f.m_sprachwahlprogrammstart.Checked(), wert == vbTrue);
    }
}

// An entry still being typed ("-" in the wind direction, no number yet) when a menu is
// chosen: the commands that save judge it first, refuse it with its message and do not
// run; every other command runs as if nothing were typed, with its own question where it
// has one, and the entry is judged when its box is left. The table holds every menu
// command of the window.
TEST_F(Form1Menues, OnlyTheSaveCommandsJudgeAnEntryStillBeingTypedFirst) {
    // lief reads back the command's own effect and must be true exactly when the entry was not
    // judged first.
    struct Zeile {
        const char* item;
        bool zuerst;                  // the entry is judged first
        std::function<bool()> lief;  // the command ran: its effect read back
    };
    // Builds a check for whether the named window was shown modally at any point.
    const auto gezeigt = [this](const char* fenster) {
        return [this, fenster] {
            for (const std::string& n : modal.shown)
                if (n == fenster) return true;
            return false;
        };
    };
    // Builds a check for whether any message prompt contains the given text.
    const auto gefragt = [this](const char* text) {
        return [this, text] {
            for (const auto& m : ui.messages)
                if (m.prompt.find(text) != std::string::npos) return true;
            return false;
        };
    };
    // The database commands count as run once they ask for a file.
    const auto datei_gefragt = [this] { return !ui.fileRequests.empty(); };
    const std::vector<Zeile> zeilen{
        {"mneu", false, gefragt("neue Berechnung")},
        {"mOeffnendatenbank", false, datei_gefragt},
        {"mbestehendeDatenbank", true, datei_gefragt},
        {"mneueDatenbank", true, datei_gefragt},
        {"mZurueck", false, [] { return !ui::IsLoaded<Form1>(); }},
        {"mMeßwertaufnahme", false, gezeigt("frm_mess_01")},
        {"mVerzeichnispfad", false, gezeigt("frm_selectPath")},
        {"mVerzeichnispfad_berech", false, gezeigt("frm_selectPath")},
        {"mVerzeichnispfad_worstc", false, gezeigt("frm_selectPath")},
        {"mBerechnungs_e", false, gezeigt("frm_prog_config")},
        {"mDruckvorschau_ein", false, [] { return Druckvorschau == 1; }},
        {"mDruckvorschau_aus", false, [] { return Druckvorschau == 2; }},
        {"mstart_startfenster", false, [] { return startfenster == 1; }},
        {"mstartMesswertaufnahme", false, [] { return startfenster == 2; }},
        {"m_userinterface_english", false, [] { return LangId == 2; }},
        {"m_userinterface_german", false, [] { return LangId == 1 && Einstellung("LangId") == "1"; }},
        {"m_printer_english", false, [] { return LangId_print == 2; }},
        {"m_printer_german", false, [] { return LangId_print == 1; }},
        {"m_sprachwahlprogrammstart", false, [] { return Einstellung("ShowDialog") != "<none>"; }},
        {"muserbook", false, [] { return !Geoeffnet.empty(); }},
        {"mquicktutorial", false, [] { return !Geoeffnet.empty(); }},
        {"mshortdescription", false, [] { return !Geoeffnet.empty(); }},
        {"mInfo1", false, gezeigt("frm_info_kyt")},
        {"mBeenden", false, gefragt("beenden")},
    };
    // In the language the window has when the box is left.
    const std::string keine_Zahl[] = {
        "Eingegebener Wert kann nicht als Zahl interpretiert werden. Korrigieren Sie bitte die Eingabe !",
        "Input value can not be identified as a number. Please correct your input data !"};
    // Counts the not-a-number refusals in either language.
    const auto abgelehnt = [&] {
        int n = 0;
        for (const auto& m : ui.messages) n += m.prompt == keine_Zahl[0] || m.prompt == keine_Zahl[1];
        return n;
    };
    // The loop runs over the window's own list of commands, so a command added there without a
    // table row fails the assertion below.
    for (const Form1::Menuebefehl& befehl : Form1::Menuebefehle) {
        SCOPED_TRACE(befehl.name);
        const auto zeile = std::find_if(zeilen.begin(), zeilen.end(),
                                        [&](const Zeile& z) { return std::string(z.item) == befehl.name; });
        ASSERT_NE(zeile, zeilen.end()) << "a menu command the table does not name";
        // Fresh default windows for each command, so no state leaks from the previous one.
        ui::ResetDefaults();
        ::setenv("KYT_USER_SETTINGS", dir.file(std::string("user_") + std::to_string(zeile - zeilen.begin())).c_str(), 1);
        LangId = 1;
        LangId_print = 0;
        Druckvorschau = 0;
        startfenster = 0;
        MOD01_Programmtexte_setzen();
        Geoeffnet.clear();
        // Any command may show one of these windows, so all of them close at once.
        for (const char* fenster : {"frm_mess_01", "frm_selectPath", "frm_prog_config", "frm_info_kyt"})
            Schliessen(fenster);
        modal.shown.clear();
        Form1& f = Gezeigt();
        // A lone "-" is typed into a focused box and not yet left, so it is pending and not a
        // number.
        f.Text1.SetFocus();
        f.Text1.UserType("-");
        ui.clear();
        // A single "No" is queued, which lets "new" and "exit" ask and then not act.
        ui.replies.push_back(sys::vbNo);  // to the question of "new" and of "exit"
        f.Get<ui::Menu>(befehl.name).Click();
        // The window's own flag for judging the entry first must agree with the table.
        EXPECT_EQ(befehl.Eingabe_zuerst, zeile->zuerst);
        // Commands that judge first refuse the entry exactly once. All other commands leave it
        // unjudged.
        EXPECT_EQ(abgelehnt(), zeile->zuerst ? 1 : 0);
        EXPECT_EQ(zeile->lief(), !zeile->zuerst);
        EXPECT_FALSE(ui.ended);
        // Skipped when the entry was already judged, or when the command closed the window, as
        // "back" does.
        if (zeile->zuerst || !ui::IsLoaded<Form1>()) continue;
        // Not judged yet: leaving the box judges it, once.
        ui.clear();
        // Leaving the boxes judges the pending "-" once and reports failure.
        EXPECT_FALSE(Form1_Felder_abschliessen(F()));
        EXPECT_EQ(abgelehnt(), 1);
    }
}

TEST_F(Form1Menues, NewCalculationResetsOnlyOnYes) {
    struct Fall {
        int sprache;
        // With no reply queued, the box counts as closed with Escape, and the stored answer is
        // then vbNo.
        std::optional<int> antwort;  // none: the box is closed with Escape
        bool zurueckgesetzt;
    };
    const Fall faelle[] = {{1, sys::vbYes, true}, {1, sys::vbNo, false}, {1, std::nullopt, false},
                           {2, sys::vbYes, true}, {2, sys::vbNo, false}, {2, std::nullopt, false}};
    for (const Fall& fall : faelle) {
        LangId = static_cast<int16_t>(fall.sprache);
        MOD01_Programmtexte_setzen();
        Form1& f = Gezeigt();
        f.Text4.SetText("Projekt");
        f.Text3.SetText("100");
        // Ticking a method makes the conductor tab selectable, so tab 1 can be chosen and a reset
        // to tab 0 shows.
        f.Check3.SetValue(1);  // a method, so that the conductor tab may be chosen
        f.SSTab1.SetTab(1);
        // Hidden first, so a reset that empties the number fields shows it again.
        f.Label1(55).SetVisible(false);
        ui.clear();
        if (fall.antwort) ui.replies.push_back(*fall.antwort);
        f.mneu.UserClick();
        // Exactly one question, whatever the answer.
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].prompt, fall.sprache == 1
                                             ? "Alle ungespeicherten Daten der aktuellen Berechnung gehen verloren! "
                                               "Wollen Sie wirklich eine neue Berechnung durchfuehren ?"
                                             : "All unsaved input data of this calculation will be lost! "
                                               "Do you really want to start new calculation ?");
        // The title is the program name of the interface language.
        EXPECT_EQ(ui.messages[0].title, fall.sprache == 1 ? "WUX V.8.2" : "KYT V.8.2");
        EXPECT_EQ(ui.messages[0].style, sys::vbYesNo + sys::vbExclamation);
        EXPECT_EQ(MsgBox_Antwort, fall.antwort.value_or(sys::vbNo));
        EXPECT_EQ(f.Text4.Text(), fall.zurueckgesetzt ? "" : "Projekt");
        EXPECT_EQ(Projekt, fall.zurueckgesetzt ? "" : "Projekt");
        EXPECT_EQ(Hoehe_ueber_NN_Text, fall.zurueckgesetzt ? "" : "100");
        EXPECT_EQ(f.SSTab1.Tab(), fall.zurueckgesetzt ? 0 : 1);
        if (fall.zurueckgesetzt) {
            // After a reset, focus goes to Text4 and the mouse pointer is the arrow.
            EXPECT_EQ(f.ActiveControl(), &f.Text4);
            EXPECT_EQ(ui.GetMousePointer(), sys::vbArrow);
            EXPECT_TRUE(f.Label1(55).Visible());  // the emptied number fields show it
        } else {
            EXPECT_FALSE(f.Label1(55).Visible());
        }
    }
}

// Unlike "new", "back" resets without asking and then unloads the window.
TEST_F(Form1Menues, BackResetsWithoutAQuestionAndClosesTheWindow) {
    Form1& f = Gezeigt();
    f.Text4.SetText("Projekt");
    f.mZurueck.UserClick();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_EQ(Projekt, "");
}

// "No" leaves the program running. "Yes" ends it by throwing sys::ProgramEnd after setting the
// ended flag.
TEST_F(Form1Menues, ExitEndsOnlyOnYes) {
    Form1& f = Gezeigt();
    ui.replies.push_back(sys::vbNo);
    f.mBeenden.UserClick();
    EXPECT_FALSE(ui.ended);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].buttons(), sys::vbYesNo);
    ui.replies.push_back(sys::vbYes);
    EXPECT_THROW(f.mBeenden.UserClick(), sys::ProgramEnd);
    EXPECT_TRUE(ui.ended);
}

TEST_F(Form1Menues, AMissingHelpDocumentNamesItsPathAndTheReason) {
    // An open result of 2 makes the help item report the document as missing.
    Oeffnen_Ergebnis = 2;
    for (int sprache : {1, 2}) {
        LangId = static_cast<int16_t>(sprache);
        ui.clear();
        Gezeigt().muserbook.UserClick();
        ASSERT_EQ(ui.messages.size(), 1u);
        // The message is the path, CRLF, the reason in the interface language, and a closing CRLF.
        EXPECT_EQ(ui.messages[0].prompt,
                  Handbuch_Pfad + "\r\n" + (sprache == 1 ? "Datei wurde nicht gefunden." : "file was not found.") + "\r\n");
        EXPECT_EQ(ui.messages[0].title, sprache == 1 ? "Fehlermeldung" : "Error");
        EXPECT_EQ(ui.messages[0].icon(), sys::vbCritical);
    }
}

// An INI file that takes no write: the start window chosen holds for this session and is
// ticked; the file is told once, at the first choice it refused, naming the file and the reason.
TEST_F(Form1Menues, AStartWindowTheIniFileRefusesIsToldOnceAndHolds) {
    // The INI file holds startfenster=1 and takes no write.
    testing_support::RefusedIni refused(INI_Datei, "[WUX]\r\nstartfenster=1\r\n");
    Form1& f = Gezeigt();
    for (int16_t sprache : {1, 2}) {
        SCOPED_TRACE(sprache);
        // Clears the memory of a refusal already told, so each language gets its own single
        // message.
        INI_Schreibfehler_vergessen();
        LangId = sprache;
        ui.messages.clear();
        // The window the file holds already is no write.
        for (int16_t wert : {1, 2, 1, 2}) {
            (wert == 2 ? f.mstartMesswertaufnahme : f.mstart_startfenster).Click();
            EXPECT_EQ(startfenster, wert);
            EXPECT_EQ(startfenster_Text, std::to_string(wert));
            // The refused choice still holds for the session and is ticked.
            EXPECT_EQ(f.mstartMesswertaufnahme.Checked(), wert == 2);
        }
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].prompt, testing_support::Nicht_geschrieben(sprache, INI_Datei,
                                                                            testing_support::Schreibgeschuetzt(sprache)));
    }
    // Neither language's writes reached the file, so its content is unchanged.
    EXPECT_EQ(testing_support::ReadFile(INI_Datei), "[WUX]\r\nstartfenster=1\r\n");
}

}  // namespace
