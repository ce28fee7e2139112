// Start-up driven on a temporary machine: its refusals, its messages, the settings it
// reads, the language dialog and the main window it leaves on the screen.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "frame/form_main.h"
#include "frame/frm_languageselect.h"
#include "frame/standard_case_path.h"
#include "frame/startup.h"
#include "input/form1.h"
#include "startup_fixture.h"
#include "platform/file/locked_update.h"
#include "platform/ini/ini.h"
#include "support/as_user.h"
#include "support/interrupted_write.h"
#include "support/stopped_save.h"

namespace {

using Startup = StartupFixture;

const std::string kOsEnglish =
    "The application runs on the systems:\r\nMicrosoft Windows 10 and 11 \r\n\r\n"
    "The currently used systems is none of the above\r\nthe application can not be started.\r\n\r\n";
const std::string kOsGerman =
    "Das Programm ist auf den Betriebsystemen\r\nMicrosoft Windows 10 und 11 lauffähig !\r\n\r\n"
    "Das aktuelle Betriebssystem entspricht keinem dieser Systeme\r\n"
    "das Programm kann daher nicht ordnungsgemäß ausgeführt werden.\r\n\r\n"
    "Bitte fragen Sie beim Programmhersteller unter Angabe ihres \r\nBetriebssystemes um ein Update nach!\r\n";
const std::string kNoQlimGerman =
    "Es wurde bisher kein Verzeichnispfad zum Zugriff auf die Seildatenbank festgelegt !\r\n"
    "Bitte tun Sie dieses im Menüpunkt  <Einstellungen/Verzeichnispfad der Seildatenbank festlegen>\r\n";
const std::string kNoQlimEnglish =
    "There is no filepath selected for using the conductor database Q-LIM !\r\n"
    "Please select it unter the menu item:\r\n< Settings / Specify path for conductor database (Q-LIM)...>\r\n";
const std::string kNoExchangeGerman =
    "Es wurde bisher keine Verbindungsdatei und Pfad zum Datenaustasuch der Programme WUX und QULIM definiert!\r\n"
    "Das Programm WUX wird nun beendet, bitte starten Sie zunächst einmalig das Programm QULIM.\r\n"
    "Hiermit wird automatisch die benötigte Verbindung zwischen den beiden Programmen definiert.\r\n";
const std::string kNoExchangeEnglish =
    "There is no connection file and path defined for communication between KYT and Q-LIM !\r\n"
    "This application will be closed now, please start the application Q-LIM one time.\r\n"
    "This will auto-define the connection between both applications.\r\n";

TEST_F(Startup, OperatingSystemOutsideFiveToElevenEndsWithTheMessageOfTheLanguage) {
    struct Case {
        int major;
        int lang;
        bool starts;
    };
    for (const Case c : {Case{4, 1, false}, Case{5, 1, true}, Case{10, 2, true}, Case{11, 2, true},
                         Case{12, 2, false}, Case{12, 1, false}}) {
        SCOPED_TRACE(c.major);
        ui::ResetDefaults();
        recorder.clear();
        UsualIni();
        Language(c.lang);
        sys::SetOsMajorVersionForTest(c.major);
        if (c.starts) {
            S00_Start_Programminitialisierung(vbTrue);
            EXPECT_TRUE(recorder.messages.empty());
            continue;
        }
        EXPECT_THROW(S00_Start_Programminitialisierung(vbTrue), sys::ProgramEnd);
        ASSERT_EQ(recorder.messages.size(), 1u);
        const auto& m = recorder.messages[0];
        EXPECT_EQ(m.prompt, c.lang == 2 ? kOsEnglish : kOsGerman);
        EXPECT_EQ(m.icon(), sys::vbCritical);
        EXPECT_EQ(m.buttons(), sys::vbOKOnly);
        EXPECT_EQ(m.title, sys::AppTitle());  // no title of its own
        // The program ends before the main window exists.
        EXPECT_EQ(ui::LoadedDefault<form_main>(), nullptr);
    }
}

// Copies that killed saves of either program left beside the INI file and the exchange
// record go at start, not only at the next save of the same file; another file's stays.
TEST_F(Startup, CopiesOfKilledSavesOfTheSharedFilesGoAtStart) {
    UsualIni();
    Language(2);
    const std::string reste[] = {testing_support::KilledWrite(IniPath(), "halb"),
                                 testing_support::KilledWrite(appdata + "/einseil1.dat", "halb")};
    const std::string fremd = testing_support::KilledWrite(appdata + "/notizen.txt", "halb");
    for (const std::string& r : reste) ASSERT_TRUE(std::filesystem::exists(r)) << r;
    S00_Start_Programminitialisierung(vbTrue);
    EXPECT_TRUE(recorder.messages.empty());
    for (const std::string& r : reste) EXPECT_FALSE(std::filesystem::exists(r)) << r;
    EXPECT_TRUE(std::filesystem::exists(fremd));
}

// The user's journals of saves in place whose files are gone go at start too.
TEST_F(Startup, JournalsOfFilesGoneGoAtStart) {
    UsualIni();
    Language(2);
    const std::string journal = testing_support::JournalOfRemovedFile(appdata + "/alt.ini");
    ASSERT_TRUE(std::filesystem::exists(journal));
    S00_Start_Programminitialisierung(vbTrue);
    EXPECT_TRUE(recorder.messages.empty());
    EXPECT_FALSE(std::filesystem::exists(journal));
}

TEST_F(Startup, IniWithoutExchangeFileKeyEndsWithItsMessage) {
    for (int lang : {1, 2}) {
        SCOPED_TRACE(lang);
        ui::ResetDefaults();
        recorder.clear();
        Ini("[Seildatei]\r\nSeildatenbanknamepluspfad=/opt/qlim/qlim\r\n");
        Language(lang);
        EXPECT_THROW(S00_Start_Programminitialisierung(vbTrue), sys::ProgramEnd);
        ASSERT_EQ(recorder.messages.size(), 1u);
        EXPECT_EQ(recorder.messages[0].prompt, lang == 1 ? kNoExchangeGerman : kNoExchangeEnglish);
        EXPECT_EQ(recorder.messages[0].style, sys::vbOKOnly);
        EXPECT_FALSE(ui::LoadedDefault<form_main>() && ui::LoadedDefault<form_main>()->Visible());
    }
}

TEST_F(Startup, WithoutIniFileTheConductorWarningComesFirstThenTheEnd) {
    Language(2);
    EXPECT_THROW(S00_Start_Programminitialisierung(vbTrue), sys::ProgramEnd);
    ASSERT_EQ(recorder.messages.size(), 2u);
    EXPECT_EQ(recorder.messages[0].prompt, kNoQlimEnglish);
    EXPECT_EQ(recorder.messages[1].prompt, kNoExchangeEnglish);
}

TEST_F(Startup, MissingConductorProgramPathOnlyWarns) {
    Ini("[Seildatei]\r\nEinseil1_dat=" + appdata + "/einseil1.dat\r\n");
    Language(1);
    S00_Start_Programminitialisierung(vbTrue);
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].prompt, kNoQlimGerman);
    EXPECT_EQ(recorder.messages[0].style, sys::vbOKOnly);  // no icon
    EXPECT_EQ(recorder.messages[0].title, sys::AppTitle());
    form_main* f = ui::LoadedDefault<form_main>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
}

TEST_F(Startup, ReadsTheSettingsAndTicksTheMenusThatShowThem) {
    UsualIni(
        "[WUX]\r\nBerechnungsdaten=/data/sets/a/b/calc.mdb\r\nDruckvorschau=2\r\nVollbildmodus=2\r\n"
        "worstcasedatenWUXV81=/data/wc.mdb\r\nStandardfalldaten=/data/st.mdb\r\nGravi_merker=2\r\n"
        "Formel_Merker=1\r\ncigre_TKW_merker=2\r\n");
    Language(2);
    Setting("LangId_print", "1");
    S00_Start_Programminitialisierung(vbTrue);
    EXPECT_TRUE(recorder.messages.empty());

    EXPECT_EQ(INI_Datei, IniPath());
    EXPECT_EQ(Seildatenbank_Datenordner, appdata + "/Q-LIM V.6.1");
    EXPECT_EQ(Datenordner, appdata + "/KYT V.8.2");
    EXPECT_EQ(Seildatenbanknamepluspfad, "/opt/qlim/qlim");
    EXPECT_EQ(Einseil1_dat, appdata + "/einseil1.dat");
    EXPECT_EQ(Berechnungsdaten, "/data/sets/a/b/calc.mdb");
    EXPECT_EQ(Berechnungsdaten_Verzeichnis, "/data/sets/a/b");
    EXPECT_EQ(worstcasedaten, "/data/wc.mdb");
    EXPECT_EQ(Standardfalldaten, "/data/st.mdb");
    EXPECT_EQ(Druckvorschau, 2);
    EXPECT_EQ(Druckziel, 1);
    EXPECT_EQ(Vollbildmodus, 2);
    EXPECT_EQ(Gravi_merker, 2);
    EXPECT_DOUBLE_EQ(Erdbeschleunigung, 9.78);
    EXPECT_EQ(Formel_merker, 1);
    EXPECT_EQ(cigre_TKW_merker, 1);
    EXPECT_EQ(Punkt_Komma_Format_merker, 1);
    EXPECT_EQ(LangId, 2);
    EXPECT_EQ(LangId_print, 1);
    EXPECT_EQ(Programmname, "KYT V.8.2");
    EXPECT_EQ(KS_Programmname, "VUD V.3.0");
    EXPECT_EQ(Worstcase_Merker, vbFalse);
    EXPECT_EQ(Reset_Eingaben_aktiv, vbTrue);
    EXPECT_EQ(Aufbau_Form1_aktiv, vbTrue);
    EXPECT_EQ(Umgebtemp_merker1, 9999);
    EXPECT_EQ(Messwert_Strom, 9999);
    EXPECT_EQ(Berechnungsmodus, 0);

    form_main& f = *ui::LoadedDefault<form_main>();
    EXPECT_TRUE(f.mDruckvorschau_aus.Checked());
    EXPECT_FALSE(f.mDruckvorschau_ein.Checked());
    EXPECT_TRUE(f.MVollbildaus.Checked());
    EXPECT_FALSE(f.MVollbildein.Checked());
    EXPECT_TRUE(f.m_printer_german.Checked());
    EXPECT_FALSE(f.m_printer_english.Checked());
    EXPECT_TRUE(f.m_userinterface_english.Checked());
    EXPECT_FALSE(f.m_sprachwahlprogrammstart.Checked());
}

// Start-up reads the INI file once for all its settings: a change made while its first
// message is open (the file is shared with another program) reaches the next start only.
TEST_F(Startup, ReadsTheIniFileOnceForAllItsSettings) {
    const std::string wux = "[WUX]\r\nDruckvorschau=2\r\nVollbildmodus=2\r\nGravi_merker=2\r\n";
    Ini("[Seildatei]\r\nEinseil1_dat=" + appdata + "/einseil1.dat\r\n" + wux);
    Language(1);
    recorder.onMessage = [&](const sys::RecordingUi::Message&) {
        Ini("[Seildatei]\r\nEinseil1_dat=" + appdata + "/anders.dat\r\n[WUX]\r\nDruckvorschau=1\r\n"
            "Vollbildmodus=1\r\nGravi_merker=3\r\n");
    };
    S00_Start_Programminitialisierung(vbTrue);
    ASSERT_EQ(recorder.messages.size(), 1u);  // the missing conductor program
    EXPECT_EQ(Einseil1_dat, appdata + "/einseil1.dat");
    EXPECT_EQ(Druckvorschau, 2);
    EXPECT_EQ(Vollbildmodus, 2);
    EXPECT_EQ(Gravi_merker, 2);

    recorder.onMessage = nullptr;
    ui::ResetDefaults();
    S00_Start_Programminitialisierung(vbTrue);
    EXPECT_EQ(Einseil1_dat, appdata + "/anders.dat");
    EXPECT_EQ(Druckvorschau, 1);
    EXPECT_EQ(Gravi_merker, 3);
}

TEST_F(Startup, IniWithoutWuxSectionStartsWithTheDefaultsInTheDataFolder) {
    UsualIni();
    Language(1);
    S00_Start_Programminitialisierung(vbTrue);
    EXPECT_EQ(Berechnungsdaten, appdata + "/KYT V.8.2/kyt01.mdb");
    EXPECT_EQ(worstcasedaten, appdata + "/KYT V.8.2/worstcas.mdb");
    EXPECT_EQ(Standardfalldaten, appdata + "/KYT V.8.2/stcas.mdb");
    EXPECT_EQ(Druckvorschau, 1);
    EXPECT_EQ(Vollbildmodus, 1);
    EXPECT_EQ(LangId_print, 1);  // follows the interface language
}

TEST_F(Startup, ShowsTheMainWindowLaidOutByTheFullScreenOption) {
    // Normal window: fixed size in the top left corner, panel centred on the window.
    UsualIni("[WUX]\r\nVollbildmodus=2\r\n");
    Language(1);
    S00_Start_Programminitialisierung(vbTrue);
    form_main& f = *ui::LoadedDefault<form_main>();
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(ui::ActiveForm(), &f);
    EXPECT_EQ(f.Caption(), "Stromstärke- /Temperaturberechnung von Seilen und Stromschienen");
    EXPECT_EQ(f.Label2.Caption(), "WUX V.8.2");
    EXPECT_EQ(f.Label7.Caption(), "RUQ V.3.0");
    EXPECT_EQ(f.WindowState(), ui::vbNormal);
    EXPECT_EQ(f.Width(), 20490);
    EXPECT_EQ(f.Height(), 11520);
    EXPECT_EQ(f.Left(), 0);
    EXPECT_EQ(f.Top(), 0);
    EXPECT_EQ(f.Picture4.Left(), 5745);
    EXPECT_EQ(f.Picture4.Top(), 2160);
    EXPECT_EQ(testing_support::ReadFile(IniPath()).find("Vollbildmodus=2") != std::string::npos, true);

    // Full-screen: maximised, panel centred on the screen.
    ui::ResetDefaults();
    UsualIni("[WUX]\r\nVollbildmodus=1\r\n");
    S00_Start_Programminitialisierung(vbTrue);
    form_main& g = *ui::LoadedDefault<form_main>();
    EXPECT_EQ(g.WindowState(), ui::vbMaximized);
    EXPECT_EQ(g.Picture4.Left(), 9900);
    EXPECT_EQ(g.Picture4.Top(), 4500);
    EXPECT_TRUE(g.MVollbildein.Checked());
}

TEST_F(Startup, LanguageDialogOnlyWhenShowDialogAsksForIt) {
    UsualIni();
    // Stored "do not show": no dialog, the stored language.
    Language(2);
    S00_Start_Programminitialisierung(vbTrue);
    EXPECT_TRUE(modal.shown.empty());
    EXPECT_EQ(LangId, 2);

    // Nothing stored: the dialog comes, German preselected; the user picks English.
    ui::ResetDefaults();
    std::filesystem::remove(dir.file("user.ini"));
    bool germanPreselected = false;
    modal.On("frm_languageselect", [&](ui::Form& form) {
        auto& d = dynamic_cast<frm_languageselect&>(form);
        germanPreselected = d.Option2.Value() && !d.Option1.Value() && d.chkShowOnStartup.Value() == ui::vbChecked;
        d.Option1.UserClick();
        d.OkButton.UserClick();
    });
    S00_Start_Programminitialisierung(vbTrue);
    ASSERT_EQ(modal.shown, std::vector<std::string>{"frm_languageselect"});
    EXPECT_TRUE(germanPreselected);
    EXPECT_EQ(LangId, 2);
    EXPECT_EQ(Setting("LangId"), "2");
    EXPECT_EQ(ui::LoadedDefault<form_main>()->mBeenden.Caption(), "Exit");

    // Cancel in the dialog ends the program.
    ui::ResetDefaults();
    modal.On("frm_languageselect", [](ui::Form& form) {
        dynamic_cast<frm_languageselect&>(form).CancelButton.UserClick();
    });
    EXPECT_THROW(S00_Start_Programminitialisierung(vbTrue), sys::ProgramEnd);
}

TEST_F(Startup, StoredLanguageOutsideOneAndTwoCountsAsGerman) {
    UsualIni();
    Setting("LangId", "3");
    Setting("ShowDialog", "0");
    S00_Start_Programminitialisierung(vbTrue);
    EXPECT_EQ(LangId, 1);
    EXPECT_EQ(ui::LoadedDefault<form_main>()->mBeenden.Caption(), "Beenden");
}

TEST_F(Startup, StoredPrinterBecomesCurrent) {
    recorder.printers = {"Office", "Lab"};
    recorder.defaultPrinter = "Office";
    UsualIni("[Printer]\r\nDeviceName=Lab\r\n");
    Language(1);
    sys::SetCurrentPrinterName("");
    S00_Start_Programminitialisierung(vbTrue);
    EXPECT_EQ(sys::CurrentPrinterName(), "Lab");
    sys::SetCurrentPrinterName("");
}

TEST_F(Startup, FolderLookupLoadsTheInputWindowHiddenWithItsSetUpStillOff) {
    UsualIni();
    Setting("LangId", "2");  // the dialog comes: the input window must already be there
    struct AtLoad {
        int16_t reset = 99, aufbau = 99, lang = 99;
        std::string titel = "?";
        bool dialog_loaded = true;
    } at;
    bool seen = false;
    const int id = ui::ObserveForms([&](ui::Form& form, ui::FormEvent e, ui::Control*) {
        if (e != ui::FormEvent::Loaded || form.Name() != "Form1") return;
        seen = true;
        at = {Reset_Eingaben_aktiv, Aufbau_Form1_aktiv, LangId, Programmtitel2,
              ui::IsLoaded<frm_languageselect>()};
    });
    modal.On("frm_languageselect", [](ui::Form& form) {
        dynamic_cast<frm_languageselect&>(form).OkButton.UserClick();
    });
    S00_Start_Programminitialisierung(vbTrue);
    ui::UnobserveForms(id);

    ASSERT_TRUE(seen);
    EXPECT_EQ(at.reset, vbFalse);
    EXPECT_EQ(at.aufbau, vbFalse);
    EXPECT_EQ(at.lang, 0);
    EXPECT_EQ(at.titel, "");
    EXPECT_FALSE(at.dialog_loaded);
    // It stays loaded and hidden; the main window switches its set-up on for later.
    Form1* eingabe = ui::LoadedDefault<Form1>();
    ASSERT_NE(eingabe, nullptr);
    EXPECT_FALSE(eingabe->Visible());
    EXPECT_EQ(eingabe->SSTab1.Tab(), 0);  // the start tab is selected
    EXPECT_EQ(Reset_Eingaben_aktiv, vbTrue);
    EXPECT_EQ(Aufbau_Form1_aktiv, vbTrue);
}

TEST_F(Startup, MainIsTheProgramStart) {
    UsualIni();
    Setting("LangId", "1");  // ShowDialog not stored: the program start shows the dialog
    modal.On("frm_languageselect", [](ui::Form& form) {
        dynamic_cast<frm_languageselect&>(form).OkButton.UserClick();
    });
    Main();
    EXPECT_EQ(modal.shown.size(), 1u);
    EXPECT_TRUE(ui::LoadedDefault<form_main>()->Visible());
}

// Another user's save of the INI file in place (an administrator's data folder: root's folder
// 0755, the file 0666), stopped halfway where the key of the exchange file is missing from
// the half-written file: a start meanwhile waits for the save and starts; it never ends for a
// key a save had half written.
TEST_F(Startup, AStartWaitsForASaveOfTheIniFileStoppedHalfway) {
    if (::geteuid() != 0) GTEST_SKIP() << "files of several users need the superuser";
    const testing_support::Account writer{1001, 1001, {1001}}, starter{1002, 1002, {1002}};
    const std::string state = testing_support::InPlaceSavesIn(dir.path().string(), writer);
    ASSERT_NE(state, "");
    Language(2);
    ASSERT_EQ(::chown(dir.file("user.ini").c_str(), starter.uid, starter.gid), 0);
    // The value before the exchange file's key grows by more than that key's line, and the
    // half falls just after it: the half-written file lacks it.
    const std::string key_line = "Einseil1_dat=" + appdata + "/einseil1.dat\r\n";
    const std::string before = "[Seildatei]\r\nSeildatenbanknamepluspfad=/opt/qlim/qlim\r\n" + key_line;
    const std::string grown = "/opt/qlim/qlim" + std::string(key_line.size() + 20, 'q');
    std::string padding = "[Rest]\r\n";
    for (int i = 0; padding.size() < before.size(); ++i) padding += "Zeile" + std::to_string(i) + "=x\r\n";
    const std::size_t growth = grown.size() - std::string("/opt/qlim/qlim").size();
    const std::size_t total = 2 * (before.size() + 4) - growth;  // the new content's half: 4 bytes past the key
    ASSERT_LT(before.size(), total);
    ASSERT_GE(before.size() + padding.size(), total);
    std::string content = before + padding.substr(0, total - before.size() - 2) + "\r\n";
    ASSERT_EQ(content.size(), total);
    Ini(content);
    ASSERT_EQ(::chmod(IniPath().c_str(), 0666), 0);
    testing_support::StoppedSave save(writer, state, [&] {
        return ini::WritePrivateProfileString("Seildatei", "Seildatenbanknamepluspfad", grown, IniPath());
    });
    ASSERT_TRUE(save.Stopped());
    ASSERT_EQ(ini::GetProfileValue("Seildatei", "Einseil1_dat", IniPath()), std::nullopt)
        << "the half-written file still holds the key";
    const testing_support::StoppedRead r = testing_support::ReadAgainst(save, starter, [] {
        try {
            S00_Start_Programminitialisierung(vbTrue);
        } catch (const sys::ProgramEnd&) {
            return std::string("ended");
        }
        return "started with " + Einseil1_dat;
    });
    EXPECT_TRUE(r.waited);
    EXPECT_EQ(r.value, "started with " + appdata + "/einseil1.dat");
    EXPECT_TRUE(save.Release());
}

// Another user's save of the INI file in place stopped halfway for longer than any wait: a
// start meanwhile tells that the settings file is being saved by another program, naming it,
// and ends; it warns of no missing setting and takes none of their defaults.
TEST_F(Startup, AStartAgainstASaveOfTheIniFileStoppedPastTheWaitTellsItAndEnds) {
    if (::geteuid() != 0) GTEST_SKIP() << "files of several users need the superuser";
    const testing_support::Account writer{1001, 1001, {1001}}, starter{1002, 1002, {1002}};
    const std::string state = testing_support::InPlaceSavesIn(dir.path().string(), writer);
    ASSERT_NE(state, "");
    UsualIni("[WUX]\r\nDruckvorschau=2\r\n");
    ASSERT_EQ(::chmod(IniPath().c_str(), 0666), 0);
    const struct {
        int lang;
        std::string message;
    } languages[] = {
        {1, "Die Einstellungsdatei kann nicht gelesen werden:\r\n" + IniPath() +
                ": ein anderes Programm speichert die Datei gerade\r\nDas Programm wird nun beendet."},
        {2, "The settings file cannot be read:\r\n" + IniPath() +
                ": another program is saving the file\r\nThe program will be closed now."},
    };
    for (const auto& l : languages) {
        SCOPED_TRACE(l.lang);
        Language(l.lang);
        ASSERT_EQ(::chown(dir.file("user.ini").c_str(), starter.uid, starter.gid), 0);
        testing_support::StoppedSave save(writer, state, [&] {
            const std::string value(200, static_cast<char>('a' + l.lang));  // each round a change
            return ini::WritePrivateProfileString("WUX", "Druckvorschau", value, IniPath());
        });
        ASSERT_TRUE(save.Stopped());
        EXPECT_TRUE(testing_support::RunAs(starter, [&] {
            // However long the wait, the save does not go on: a short one tests the same.
            whole_file::SetLockWaitForTest(std::chrono::milliseconds(200));
            EXPECT_THROW(S00_Start_Programminitialisierung(vbTrue), sys::ProgramEnd);
            ASSERT_EQ(recorder.messages.size(), 1u);
            EXPECT_EQ(recorder.messages[0].prompt, l.message);
            EXPECT_EQ(recorder.messages[0].style, sys::vbExclamation);
            EXPECT_EQ(recorder.messages[0].title, Programmname);
            EXPECT_FALSE(ui::LoadedDefault<form_main>() && ui::LoadedDefault<form_main>()->Visible());
        }));
        EXPECT_TRUE(save.Release());
    }
}

}  // namespace
