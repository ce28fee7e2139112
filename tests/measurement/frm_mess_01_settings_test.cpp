// The measurement window's settings: the three INI keys read when it loads, the
// cycle-length options and the port items writing them back, and the measurement-table menu.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "measurement/frm_mess_open.h"
#include "frame/form_main.h"
#include "measurement/mess_fixture.h"
#include "frame/settings_write_failure.h"
#include "platform/file/locked_update.h"
#include "support/as_user.h"
#include "support/refused_ini.h"
#include "support/stopped_save.h"

namespace {

using MessEinstellungen = MessFenster;

struct Zustand {
    bool o1, o2, o3;
    int16_t dauer;
};

// With no keys in the INI file, loading chooses Option3 and a cycle length of 15, writes only that
// length back, and puts the anemometer on item 2 and the radiation meter on item 1.
TEST_F(MessEinstellungen, WithoutKeysTheDefaultsAreChosenAndTheCycleLengthIsWrittenBack) {
    frm_mess_01& f = F();
    EXPECT_TRUE(f.Option3.Value());
    EXPECT_FALSE(f.Option1.Value());
    EXPECT_FALSE(f.Option2.Value());
    EXPECT_EQ(Messzyklusdauer, 15);
    EXPECT_EQ(Ini("Messzyklusdauer"), "15");
    EXPECT_EQ(Ini("MUCOM"), "<missing>");  // ports are written only when changed
    // Item 2 is captioned "COM 1" and item 1 "USB", as TheItemsNameThePortsInOrder checks, so
    // these indices match the check marks below.
    EXPECT_EQ(f.MUCOM_Index, 2);
    EXPECT_EQ(f.MGCOM_Index, 1);
    // Check marks and disabled items: the anemometer on "COM 1", the radiation meter on "USB".
    const bool mu_checked[4] = {false, true, false, false}, mg_checked[4] = {true, false, false, false};
    // An item is disabled where the other device sits: MUCOM1 because the radiation meter holds
    // item 1, and MGCOM2 because the anemometer holds item 2. A device's own checked item stays
    // enabled.
    const bool mu_enabled[4] = {false, true, true, true}, mg_enabled[4] = {true, false, true, true};
    // n runs over the item numbers 1 to 4, while the tables are indexed from 0, hence n - 1.
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(f.Get<ui::Menu>("MUCOM" + std::to_string(n)).Checked(), mu_checked[n - 1]);
        EXPECT_EQ(f.Get<ui::Menu>("MGCOM" + std::to_string(n)).Checked(), mg_checked[n - 1]);
        EXPECT_EQ(f.Get<ui::Menu>("MUCOM" + std::to_string(n)).Enabled(), mu_enabled[n - 1]);
        EXPECT_EQ(f.Get<ui::Menu>("MGCOM" + std::to_string(n)).Enabled(), mg_enabled[n - 1]);
    }
    EXPECT_EQ(f.Combo1.ListIndex(), 0);
    EXPECT_EQ(Mess_Bewoelkungsgrad, 1.0);
    // Index 5 of Combo2 is the entry with albedo 0,20, and its number is what lands in
    // Mess_Bodenalbedo.
    EXPECT_EQ(f.Combo2.ListIndex(), 5);
    EXPECT_EQ(f.Combo2.Text(), "0,20 Wiese (hohes Gras)");
    EXPECT_DOUBLE_EQ(Mess_Bodenalbedo, 0.20);
    EXPECT_TRUE(f.Mess_Hoehendifferenz_Text.empty());
    EXPECT_EQ(f.Messzyklus_Stopp, 0);
    // The remaining load state: black background, blank caption, Command4 off, all four timers
    // stopped with fixed intervals, and Picture3 at 30000.
    EXPECT_EQ(f.BackColor(), 0);
    EXPECT_EQ(f.Caption(), " ");
    EXPECT_FALSE(f.Command4.Enabled());
    EXPECT_FALSE(f.Timer1.Enabled() || f.Timer2.Enabled() || f.Timer3.Enabled() || f.Timer4.Enabled());
    EXPECT_EQ(f.Picture3.Left(), 30000);
    EXPECT_EQ(f.Timer1.Interval(), 550);
    EXPECT_EQ(f.Timer2.Interval(), 60000);
    EXPECT_EQ(f.Timer3.Interval(), 2000);
}

// "5" and "10" choose Option1 and Option2. " 15 " still chooses Option3, so blanks around the
// number do not matter. "7" takes length 7 but matches no option. Text, an empty value, "kein
// Eintrag gefunden" and 99999 (beyond int16_t) all fall back to Option3 and 15.
TEST_F(MessEinstellungen, TheCycleLengthKeyChoosesItsOptionOrNone) {
    struct Fall {
        const char* wert;
        Zustand z;
    };
    const Fall faelle[] = {
        {"5", {true, false, false, 5}},     {"10", {false, true, false, 10}},   {" 15 ", {false, false, true, 15}},
        {"7", {false, false, false, 7}},    {"abc", {false, false, true, 15}},  {"99999", {false, false, true, 15}},
        {"", {false, false, true, 15}},     {"kein Eintrag gefunden", {false, false, true, 15}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.wert);
        SetIni("Messzyklusdauer", fall.wert);
        frm_mess_01& f = F();
        EXPECT_EQ(f.Option1.Value(), fall.z.o1);
        EXPECT_EQ(f.Option2.Value(), fall.z.o2);
        EXPECT_EQ(f.Option3.Value(), fall.z.o3);
        EXPECT_EQ(Messzyklusdauer, fall.z.dauer);
        // Unloading lets the next F() load the form again, so each case reads its own key.
        f.Unload();
    }
    // "7" stays in the file: no option wrote over it.
    SetIni("Messzyklusdauer", "7");
    F();
    EXPECT_EQ(Ini("Messzyklusdauer"), "7");
}

// Both devices on item 3 check MUCOM3 and MGCOM3, and each disables the other's item 3.
// Out-of-range values 0 and 9 are kept as indices as they are, but they check and disable no item.
TEST_F(MessEinstellungen, PortKeysOutsideOneToFourMarkNoItem) {
    SetIni("MUCOM", "3");
    SetIni("MGCOM", "3");
    {
        frm_mess_01& f = F();
        EXPECT_TRUE(f.MUCOM3.Checked());
        EXPECT_TRUE(f.MGCOM3.Checked());
        EXPECT_FALSE(f.MUCOM3.Enabled());
        EXPECT_FALSE(f.MGCOM3.Enabled());
        f.Unload();
    }
    SetIni("MUCOM", "0");
    SetIni("MGCOM", "9");
    frm_mess_01& f = F();
    EXPECT_EQ(f.MUCOM_Index, 0);
    EXPECT_EQ(f.MGCOM_Index, 9);
    for (ui::Menu* m : {&f.MUCOM1, &f.MUCOM2, &f.MUCOM3, &f.MUCOM4, &f.MGCOM1, &f.MGCOM2, &f.MGCOM3, &f.MGCOM4}) {
        EXPECT_FALSE(m->Checked()) << m->Name();
        EXPECT_TRUE(m->Enabled()) << m->Name();
    }
}

// Clicking each option sets the length, its text and the INI key. Reloading then chooses the same
// option from that key.
TEST_F(MessEinstellungen, EachOptionWritesItsLengthAndTheNextLoadingChoosesIt) {
    struct Fall {
        ui::OptionButton frm_mess_01::*option;
        const char* text;
        int16_t dauer;
    };
    const Fall faelle[] = {{&frm_mess_01::Option1, "5", 5},
                           {&frm_mess_01::Option2, "10", 10},
                           {&frm_mess_01::Option3, "15", 15}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.text);
        // Option1 is cleared first. From the second case on, it is the option the reload chose
        // from the "5" written in the first case.
        F().Option1.SetValue(false);
        (F().*fall.option).UserClick();
        EXPECT_EQ(Messzyklusdauer, fall.dauer);
        EXPECT_EQ(F().Messzyklusdauer_Text, fall.text);
        EXPECT_EQ(Ini("Messzyklusdauer"), fall.text);
        F().Unload();
        // This F() loads a new form, so the value comes from the key just written.
        EXPECT_TRUE((F().*fall.option).Value());
        EXPECT_EQ(Messzyklusdauer, fall.dauer);
    }
}

// ---------------------------------------------------------------- port items

constexpr const char* Frage =
    "Das Verändern dieser Einstellungen ist nur bei Neueinrichtung der Hardware notwendig und kann bei "
    "Fehlbedienung zur Fehl- bzw.Nichtfunktion der Meßeinrichtung führen ! Wollen Sie die Einstellungen "
    "wirklich ändern?";
// Every port message, whether question, refusal or confirmation, carries this title.
constexpr const char* Titel = " Belegungsmeldung serielle Schnittstelle";

// One port menu item: its name, whether it belongs to the anemometer (MUCOM) or the radiation
// meter (MGCOM), its item number, and the confirmation expected after Yes.
struct Item {
    const char* name;
    bool anemometer;
    int n;
    const char* bestaetigung;
};
// The order matters: the Yes test pairs its expectations with these entries by position.
const Item kItems[] = {
    {"MUCOM1", true, 1, "Die serielle Schnittstelle COM 1 ist nun vom Ultraschallanemomter belegt !"},
    {"MUCOM2", true, 2, "Die serielle Schnittstelle COM 2 ist nun vom Ultraschallanemomter belegt !"},
    {"MUCOM3", true, 3, "Die serielle Schnittstelle COM 3 ist nun vom Ultraschallanemomter belegt !"},
    {"MUCOM4", true, 4, "Die serielle Schnittstelle COM 4 ist nun vom Ultraschallanemomter belegt !"},
    {"MGCOM1", false, 1, "Die serielle Schnittstelle COM 1 ist nun vom Globalstrahlungsmesser belegt !"},
    {"MGCOM2", false, 2, "Die serielle Schnittstelle COM 2 ist nun vom Globalstrahlungsmesser belegt !"},
    {"MGCOM3", false, 3, "Die serielle Schnittstelle COM 3 ist nun vom Globalstrahlungsmesser belegt !"},
    {"MGCOM4", false, 4, "Die serielle Schnittstelle COM 4 ist nun vom Globalstrahlungsmesser belegt !"},
};

// The items' marks as one text: "MU:0100 MG:1000 en MU:0111 MG:1011".
std::string Marken(frm_mess_01& f) {
    // Digit n stands for item n; '1' means checked in the first half and enabled in the second.
    std::string s = "MU:";
    for (int n = 1; n <= 4; ++n) s += f.Get<ui::Menu>("MUCOM" + std::to_string(n)).Checked() ? '1' : '0';
    s += " MG:";
    for (int n = 1; n <= 4; ++n) s += f.Get<ui::Menu>("MGCOM" + std::to_string(n)).Checked() ? '1' : '0';
    s += " en MU:";
    for (int n = 1; n <= 4; ++n) s += f.Get<ui::Menu>("MUCOM" + std::to_string(n)).Enabled() ? '1' : '0';
    s += " MG:";
    for (int n = 1; n <= 4; ++n) s += f.Get<ui::Menu>("MGCOM" + std::to_string(n)).Enabled() ? '1' : '0';
    return s;
}

// Answering No leaves the marks as they were and writes neither port key, for every item.
TEST_F(MessEinstellungen, AnsweringNoToThePortQuestionChangesNothing) {
    for (const Item& it : kItems) {
        SCOPED_TRACE(it.name);
        frm_mess_01& f = F();
        const std::string vorher = Marken(f);
        ui.messages.clear();
        // Each queued reply answers the next message box that asks for one.
        ui.replies = {sys::vbNo};
        f.Get<ui::Menu>(it.name).Click();  // also the disabled ones: the handler itself refuses nothing
        // ASSERT stops the case here, so messages[0] below is never read when no question came.
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].prompt, Frage);
        EXPECT_EQ(ui.messages[0].title, Titel);
        EXPECT_EQ(ui.messages[0].style, sys::vbYesNo + sys::vbExclamation);
        EXPECT_EQ(Marken(f), vorher);
        EXPECT_EQ(Ini("MUCOM"), "<missing>");
        EXPECT_EQ(Ini("MGCOM"), "<missing>");
        f.Unload();
    }
}

// Answering Yes either refuses a port the other device holds or confirms and writes the item
// number. MUCOM1 and MGCOM2 are refused; choosing the port a device already has (MUCOM2, MGCOM1)
// is still confirmed and written.
TEST_F(MessEinstellungen, AnsweringYesAssignsAFreePortWritesItAndTheNextLoadingShowsIt) {
    constexpr const char* vom_GM = "Diese Schnittstelle ist bereits vom Globalstrahlungsmesser belegt. "
                                   "Sie müssen zunächst dessen Belegung abändern ! ";
    constexpr const char* vom_US = "Diese Schnittstelle ist bereits vom Ultraschallanemomter belegt. "
                                   "Sie müssen zunächst dessen Belegung abändern ! ";
    struct Erwartet {
        const char* meldung;  // refusal, or nullptr for the item's confirmation
        const char* marken;
        const char* mucom;
        const char* mgcom;
    };
    const Erwartet erwartet[8] = {
        {vom_GM, "MU:0100 MG:1000 en MU:0111 MG:1011", "<missing>", "<missing>"},
        {nullptr, "MU:0100 MG:1000 en MU:0111 MG:1011", "2", "<missing>"},  // the same port again
        {nullptr, "MU:0010 MG:1000 en MU:0111 MG:1101", "3", "<missing>"},
        {nullptr, "MU:0001 MG:1000 en MU:0111 MG:1110", "4", "<missing>"},
        {nullptr, "MU:0100 MG:1000 en MU:0111 MG:1011", "<missing>", "1"},
        {vom_US, "MU:0100 MG:1000 en MU:0111 MG:1011", "<missing>", "<missing>"},
        {nullptr, "MU:0100 MG:0010 en MU:1101 MG:1011", "<missing>", "3"},
        {nullptr, "MU:0100 MG:0001 en MU:1110 MG:1011", "<missing>", "4"},
    };
    for (int i = 0; i < 8; ++i) {
        const Item& it = kItems[i];
        const Erwartet& e = erwartet[i];
        SCOPED_TRACE(it.name);
        // The file is reset to the bare section, so no port key from an earlier case carries over.
        testing_support::WriteFile(INI_Datei, "[WUX]\r\n");
        frm_mess_01& f = F();
        ui.messages.clear();
        ui.replies = {sys::vbYes};
        f.Get<ui::Menu>(it.name).Click();
        // Message 0 is the question; message 1 is the refusal or the confirmation, both vbCritical
        // + vbOKOnly.
        ASSERT_EQ(ui.messages.size(), 2u);
        EXPECT_EQ(ui.messages[1].prompt, e.meldung ? e.meldung : it.bestaetigung);
        EXPECT_EQ(ui.messages[1].title, Titel);
        EXPECT_EQ(ui.messages[1].style, sys::vbCritical + sys::vbOKOnly);
        EXPECT_EQ(Marken(f), e.marken);
        EXPECT_EQ(Ini("MUCOM"), e.mucom);
        EXPECT_EQ(Ini("MGCOM"), e.mgcom);
        // Only an accepted choice updates the device's index and its text to the item number.
        if (!e.meldung) {
            EXPECT_EQ(it.anemometer ? f.MUCOM_Index : f.MGCOM_Index, it.n);
            EXPECT_EQ(it.anemometer ? f.MUCOM_Text : f.MGCOM_Text, std::to_string(it.n));
        }
        f.Unload();
        EXPECT_EQ(Marken(F()), e.marken);  // the INI file carries the assignment
        F().Unload();
    }
}

// Item 1 is "USB" and item n above it is "COM n-1", the same for both devices. The table menu's
// object name is spelled with ß while its member is not.
TEST_F(MessEinstellungen, TheItemsNameThePortsInOrder) {
    frm_mess_01& f = F();
    const char* captions[4] = {"USB", "COM 1", "COM 2", "COM 3"};
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(f.Get<ui::Menu>("MUCOM" + std::to_string(n)).Caption(), captions[n - 1]);
        EXPECT_EQ(f.Get<ui::Menu>("MGCOM" + std::to_string(n)).Caption(), captions[n - 1]);
    }
    EXPECT_EQ(f.mSchnittstellenwahl.Caption(), "Schnittstelle");
    EXPECT_EQ(f.mUltraschallanemometer.Caption(), "Ultraschallanemometer");
    EXPECT_EQ(f.mGlobalstrahlungsmesser.Caption(), "Globalstrahlungsmesser");
    EXPECT_EQ(f.mMesswerttabelle.Caption(), "Meßwerttabelle");
    EXPECT_EQ(f.mMesswerttabelle.ObjectName(), "mMeßwerttabelle");
}

// ---------------------------------------------------------------- placement and table menu

TEST_F(MessEinstellungen, TheWindowIsCentredOverTheMainWindow) {
    // The main window is put in the normal state first so that Move places it at the given
    // position.
    form_main& haupt = ui::Default<form_main>();
    haupt.SetWindowState(ui::vbNormal);
    haupt.Move(1000, 500, 20001, 12000);
    frm_mess_01& f = F();
    // Form_Activate is called directly, which runs the centring.
    f.Form_Activate();
    // (20001 - 11520) / 2 + 1000 = 5240.5; (12000 - 8340) / 2 + 500 = 2330
    EXPECT_DOUBLE_EQ(f.Left(), 5240.5);
    EXPECT_DOUBLE_EQ(f.Top(), 2330);
}

// A cancelled file dialog leaves Messwerttabelle_Pfad empty and shows no message and no dialog.
// The mouse pointer is back to the arrow.
TEST_F(MessEinstellungen, CancellingTheTableFileDialogOpensNothing) {
    frm_mess_01& f = F();
    // std::nullopt is the reply for a cancelled dialog.
    ui.fileReplies = {std::nullopt};
    f.mMesswerttabelle.UserClick();
    ASSERT_EQ(ui.fileRequests.size(), 1u);
    const sys::FileDialogRequest& r = ui.fileRequests[0];
    EXPECT_FALSE(r.save);
    EXPECT_EQ(r.title, "Messwertabelle auswählen ...");
    EXPECT_EQ(r.filter, "mdb-Dateien (*.mdb)|*.mdb|Alle Dateien (*.*)|*.*");
    EXPECT_EQ(r.filterIndex, 1);
    EXPECT_EQ(r.defaultExt, "mdb");
    EXPECT_EQ(r.flags, 4);
    EXPECT_EQ(r.fileName, "*.mdb");
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(modal.shown.empty());
    EXPECT_EQ(ui.GetMousePointer(), sys::vbArrow);
    EXPECT_EQ(Messwerttabelle_Pfad, "");
}

// The chosen path is stored before frm_mess_open is shown. The handler checks it there, then
// clicks mback to close the dialog.
TEST_F(MessEinstellungen, AChosenTableFileIsKeptAndTheTableDialogShown) {
    frm_mess_01& f = F();
    ui.fileReplies = {std::string("/daten/messung.mdb")};
    modal.On("frm_mess_open", [](ui::Form& d) {
        EXPECT_EQ(Messwerttabelle_Pfad, "/daten/messung.mdb");
        d.Get<ui::Menu>("mback").UserClick();
    });
    f.mMesswerttabelle.UserClick();
    EXPECT_EQ(modal.shown, std::vector<std::string>{"frm_mess_open"});
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(MessEinstellungen, AnErrorOfTheTableMenuIsReportedByItsNumber) {
    // The dialog is shown already, so showing it again fails (error 400).
    frm_mess_open& offen = ui::Default<frm_mess_open>();
    offen.Show();
    frm_mess_01& f = F();
    ui.fileReplies = {std::string("/daten/messung.mdb")};
    f.mMesswerttabelle.UserClick();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt, " Fehler in Funktion mMeßwerttabelle_Click\r\nFehler 400 bei Zeile 0 aufgetreten.");
    EXPECT_EQ(ui.messages[0].title, " Fehlerhafte Eingabe");
    EXPECT_EQ(ui.messages[0].style, sys::vbCritical);
    EXPECT_EQ(ui.GetMousePointer(), sys::vbArrow);
}

// An INI file that takes no write: the cycle length and the ports chosen hold for this
// session; the file is told once, at the first choice it refused, naming the file and the reason.
TEST_F(MessEinstellungen, ChoicesTheIniFileRefusesAreToldOnceAndHold) {
    // The file contents are read back after each pass and compared with this text, proving no
    // write got through.
    SetIni("Messzyklusdauer", "15");
    const std::string vorher = testing_support::ReadFile(INI_Datei);
    for (int16_t sprache : {1, 2}) {
        SCOPED_TRACE(sprache);
        // Each pass expects the refusal to be told again, so the once-only report is reset before
        // it.
        INI_Schreibfehler_vergessen();
        LangId = sprache;
        frm_mess_01& f = F();
        // From here on the file takes no write, while its contents stay those read above.
        testing_support::RefusedIni refused(INI_Datei, vorher);
        const std::string grund = testing_support::Schreibgeschuetzt(sprache);
        ui.messages.clear();
        f.Option1.UserClick();
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].prompt, testing_support::Nicht_geschrieben(sprache, INI_Datei, grund));
        // The length from the refused choice still holds in memory for this session.
        EXPECT_EQ(Messzyklusdauer, 5);
        EXPECT_EQ(f.Messzyklusdauer_Text, "5");
        // A port: the question and the confirmation; the file is not told again.
        ui.messages.clear();
        ui.replies = {sys::vbYes};
        f.Get<ui::Menu>("MUCOM3").Click();
        EXPECT_EQ(ui.messages.size(), 2u);
        // No port message names the INI file, so the refusal is not told a second time.
        for (const auto& m : ui.messages) EXPECT_EQ(m.prompt.find(INI_Datei), std::string::npos) << m.prompt;
        // The refused port choice still holds in memory, with its index, its text and its check
        // mark.
        EXPECT_EQ(f.MUCOM_Index, 3);
        EXPECT_EQ(f.MUCOM_Text, "3");
        EXPECT_TRUE(f.MUCOM3.Checked());
        f.Unload();
        EXPECT_EQ(testing_support::ReadFile(INI_Datei), vorher);
    }
}

}  // namespace

namespace {

// An INI file that cannot be read whole (here a folder in its place; one another program is
// saving past the wait is told alike): loading the window tells it, naming the file and why,
// and closes the window again before it takes any port or cycle length; a cycle started once
// the file can no longer be read is told alike and does not start, opening no port.
TEST_F(MessEinstellungen, AnIniFileThatCannotBeReadIsToldAndNoSettingTakenForMissing) {
    const std::string ini = INI_Datei;
    const std::string message =
        "Die Einstellungsdatei kann nicht gelesen werden:\r\n" + ini + ": keine gewöhnliche Datei";
    ::unlink(ini.c_str());
    // A folder in the INI file's place cannot be read as a file, so its reason is "keine
    // gewöhnliche Datei".
    ASSERT_EQ(::mkdir(ini.c_str(), 0700), 0);
    ui::Default<frm_mess_01>();
    // No loaded default form is left, so the load was undone after the message.
    EXPECT_EQ(ui::LoadedDefault<frm_mess_01>(), nullptr);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt, message);
    EXPECT_EQ(ui.messages[0].style, sys::vbExclamation);
    // The length stays 0, not the default 15: a file that cannot be read is not treated as one
    // whose key is missing.
    EXPECT_EQ(Messzyklusdauer, 0);

    ASSERT_EQ(::rmdir(ini.c_str()), 0);
    // A readable file lets this load succeed, so the start below meets the fault only at cycle
    // time.
    testing_support::WriteFile(ini, "[WUX]\r\nMesszyklusdauer=5\r\n");
    frm_mess_01& f = F();
    ASSERT_NE(ui::LoadedDefault<frm_mess_01>(), nullptr);
    Hoehe();
    ASSERT_EQ(::unlink(ini.c_str()), 0);
    // The folder replaces the file after loading, so only the start can notice it.
    ASSERT_EQ(::mkdir(ini.c_str(), 0700), 0);
    ui.messages.clear();
    f.S61_Messzyklus_starten();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt, message);
    // Command1 stays enabled and Timer1 off, so no cycle began.
    EXPECT_TRUE(f.Command1.Enabled());
    EXPECT_FALSE(f.Timer1.Enabled());
}

}  // namespace

namespace {

// A cycle started while the INI file cannot be read, in the two ways a user meets besides a
// folder in its place: the file not readable for the user, and another user's save of it
// stopped halfway past the wait. The start is told, naming the file and why, and no cycle
// starts: no port opens, no timer runs, the window waits for the next start as before.
class MessZyklusOhneEinstellungen : public MessFenster {
protected:
    // A snapshot of what a refused start must leave alone: buttons, timers, captions, status
    // labels, count and length. The defaulted == compares every member.
    struct Bild {
        bool c1, c2, t1, t2;
        std::string k1, k2, wind, strahlung;
        int16_t anzahl, dauer;
        bool operator==(const Bild&) const = default;
    };
    static Bild Aufnahme(frm_mess_01& f) {
        return {f.Command1.Enabled(),
                f.Command2.Enabled(),
                f.Timer1.Enabled(),
                f.Timer2.Enabled(),
                f.Command1.Caption(),
                f.Command2.Caption(),
                f.Label_Status_Anemometer.Caption(),
                f.Label_Status_GM33.Caption(),
                f.Messwert_Anzahl,
                Messzyklusdauer};
    }
    // The start refused: the one message, and the window as it was.
    void Kein_Zyklus(frm_mess_01& f, const Bild& vorher, const std::string& grund) {
        ui.messages.clear();
        // doEvents is zeroed so the check below shows that no loop yielded while waiting.
        ui.doEvents = 0;
        f.Command1.UserClick();
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].prompt,
                  "Die Einstellungsdatei kann nicht gelesen werden:\r\n" + INI_Datei + ": " + grund);
        EXPECT_EQ(ui.messages[0].style, sys::vbExclamation);
        EXPECT_EQ(ui.doEvents, 0);  // no waiting loop ran
        // The whole snapshot must match, so no caption, label, count or timer changed.
        EXPECT_TRUE(Aufnahme(f) == vorher);
        EXPECT_EQ(f.Command1.Caption(), "Meßzyklus starten");
        EXPECT_FALSE(f.Timer1.Enabled() || f.Timer2.Enabled());
    }
};

// The file is handed to a user and given mode 0, so that user cannot read it. The start runs as
// that user because the superuser is not held back by mode bits.
TEST_F(MessZyklusOhneEinstellungen, AnIniFileTheUserMayNotReadStartsNoCycle) {
    testing_support::WriteFile(INI_Datei, "[WUX]\r\nMesszyklusdauer=5\r\nMUCOM=3\r\n");
    frm_mess_01& f = F();
    Hoehe();
    ASSERT_EQ(Messzyklusdauer, 5);
    const Bild vorher = Aufnahme(f);
    const testing_support::Account user = testing_support::BoundUser();
    // The folder is handed to the user as well as the file.
    ASSERT_EQ(::chown(dir.path().c_str(), user.uid, user.gid), 0);
    ASSERT_EQ(::chown(INI_Datei.c_str(), user.uid, user.gid), 0);
    ASSERT_EQ(::chmod(INI_Datei.c_str(), 0), 0);
    // The expected reason embeds the system text for EACCES, so it follows the platform's wording.
    EXPECT_TRUE(testing_support::RunAs(
        user, [&] { Kein_Zyklus(f, vorher, std::string("keine Berechtigung (") + std::strerror(EACCES) + ")"); }));
}

TEST_F(MessZyklusOhneEinstellungen, AnIniFileAnotherProgramIsSavingStartsNoCycle) {
    // Giving files to other user ids needs the superuser, so the test is skipped without it.
    if (::geteuid() != 0) GTEST_SKIP() << "files of several users need the superuser";
    const testing_support::Account writer{1001, 1001, {1001}}, reader{1002, 1002, {1002}};
    // The returned state must be non-empty before the stopped save below can use it.
    const std::string state = testing_support::InPlaceSavesIn(dir.path().string(), writer);
    ASSERT_NE(state, "");
    testing_support::WriteFile(INI_Datei, "[WUX]\r\nMesszyklusdauer=5\r\nMUCOM=3\r\n");
    frm_mess_01& f = F();
    Hoehe();
    const Bild vorher = Aufnahme(f);
    // The file belongs to the reader and is readable by all, so only the writer's unfinished save
    // can block the read.
    ASSERT_EQ(::chown(INI_Datei.c_str(), reader.uid, reader.gid), 0);
    ASSERT_EQ(::chmod(INI_Datei.c_str(), 0666), 0);
    // The writer's save of a long key is halted halfway. Stopped() confirms it is still pending
    // when the reader starts.
    testing_support::StoppedSave save(writer, state, [&] {
        return ini::WritePrivateProfileString("WUX", "MUCOM_Parameter", std::string(200, 'p'), INI_Datei);
    });
    ASSERT_TRUE(save.Stopped());
    EXPECT_TRUE(testing_support::RunAs(reader, [&] {
        // However long the wait, the save does not go on: a short one tests the same.
        whole_file::SetLockWaitForTest(std::chrono::milliseconds(200));
        Kein_Zyklus(f, vorher, "ein anderes Programm speichert die Datei gerade");
    }));
    // Releasing the save lets the writer's write finish once the check is done.
    EXPECT_TRUE(save.Release());
}

}  // namespace
