// The main window after start-up: captions in both languages, the language, preview and
// full-screen items, the commands that open dialogs, the missing windows, and Exit.
#include <string>
#include <vector>

#include "excel/excel_state.h"
#include "frame/form_main.h"
#include "input/form1.h"
#include "platform/vb/vb.h"
#include "frame/startup.h"
#include "startup_fixture.h"

namespace {

// Fixture for the main window; Start picks the language and can pass extra ini text, for example a
// stored full-screen option.
class FormMain : public StartupFixture {
protected:
    form_main& Start(int lang, const std::string& wux = "") {
        UsualIni(wux);
        Language(lang);
        S00_Start_Programminitialisierung(vbTrue);
        recorder.clear();
        return *ui::LoadedDefault<form_main>();
    }
    // Searches the whole ini file's text for the line, so a match anywhere in the file counts.
    bool IniHas(const std::string& line) {
        return testing_support::ReadFile(IniPath()).find(line) != std::string::npos;
    }
};

struct Caption {
    const char* item;
    const char* german;
    const char* english;
};

// The captions the window must show, written out independently of the window's table.
const std::vector<Caption> kCaptions = {
    {"mDauerstrom", "Stromstärke- / Temperaturberechnung", "Current && Temperature Calculations"},
    {"m_Strom_Temp_stat_u_transient", "Statische && transiente Berechnung mit Programmoberfläche",
     "Steady-State-/Unsteady-State calculations with user inteface"},
    {"mtrenn40", "-", "-"},
    {"m_St_Temp_Excel", "Statische Berechnung mit Excel-Arbeitsmappe", "Steady-State-calculations with Excel-Sheet"},
    {"mtrenn141", "-", "-"},
    {"m_transient_Temp_Excel", "Transiente (TATL-) Berechnung mit Excel-Arbeitsmappe",
     "Transiente (TATL-) Berechnung mit Excel-Arbeitsmappe"},
    {"mkurzschlußfestigkeit", "Thermische Kurzschlußfestigkeit nach IEC 865 (RUQ)",
     "Thermal short circuit proof  in accordance to IEC 865-1"},
    {"mEinstellungen", "Einstellungen", "Settings"},
    {"mVerzeichnispfad", "Verzeichnispfad der Seil&datenbank festlegen... ",
     "Specify path for conductor database (Q-LIM)... "},
    {"mVerzeichnispfad_berech", "Verzeichnispfad der Berechnungsdaten-Tabellen festlegen... ",
     "Specify path for calculation tables... "},
    {"mVerzeichnispfad_worstc", "Verzeichnispfad der Schnellzugriff-Tabelle festlegen... ",
     "Specify path for quick-access-table... "},
    {"mtrenn301", "-", "-"},
    {"mBerechnungs_e", "Berechnungs- u. Anzeige-Einstellungen festlegen...", "Specify calculation- and display-settings..."},
    {"mtrenn311", "-", "-"},
    {"mDruckerEinrichten", "Drucker auswählen", "Printer selection"},
    {"mDruckvorschau", "Druckvorschau", "Print preview"},
    {"mDruckvorschau_ein", "Ein", "On"},
    {"mDruckvorschau_aus", "Aus", "Off"},
    {"mtrenn51", "-", "-"},
    {"MVollbildmodus", "Vollbildmodus", "Full-screen mode"},
    {"MVollbildein", "ein", "On"},
    {"MVollbildaus", "aus", "Off"},
    {"mtrenn43", "-", "-"},
    {"mlanguage", "Sprache", "Language"},
    {"mUserinterface", "Benutzeroberfläche", "Screen"},
    {"m_userinterface_english", "Englisch", "English"},
    {"m_userinterface_german", "Deutsch", "German"},
    {"mlanguage_print", "Ausdruck", "Printer"},
    {"m_printer_english", "Englisch", "English"},
    {"m_printer_german", "Deutsch", "German"},
    {"m_sprachwahlprogrammstart", "Sprachaus&wahl bei Programmstart anzeigen",
     "Show dialog for language choice when program starts"},
    {"mtrenn44", "-", "-"},
    {"mMeßwertaufnahme", "Meßwertaufnahme", "Measuring Interface"},
    {"Mhilfe", "Hilfe", "Help"},
    {"muserbook", "Ben&utzerhandbuch (PDF)", "User &manual (PDF)"},
    {"mquicktutorial", "Kurz&anleitung (PDF)", "Quick &tutorial (PDF)"},
    {"mshortdescription", "Kurz&beschreibung (PDF)", "Short &description (PDF)"},
    {"mtrenn34", "-", "-"},
    {"mInfo", "Info...", "Info..."},
    {"mBeenden", "Beenden", "Exit"},
};

// Each language gets a fresh window, because ResetDefaults drops the window loaded for the
// previous language.
TEST_F(FormMain, MenuCaptionsInBothLanguages) {
    for (int lang : {1, 2}) {
        SCOPED_TRACE(lang);
        ui::ResetDefaults();
        form_main& f = Start(lang);
        int menus = 0;
        // The bool comparison adds 1 for each menu control, so the count covers every menu item,
        // separators included.
        for (ui::Control* c : f.Controls()) menus += c->kind() == ui::Kind::Menu;
        EXPECT_EQ(menus, static_cast<int>(kCaptions.size()));  // no other items
        for (const Caption& c : kCaptions) {
            SCOPED_TRACE(c.item);
            auto& m = f.Get<ui::Menu>(c.item);
            EXPECT_EQ(m.Caption(), lang == 1 ? c.german : c.english);
            EXPECT_TRUE(m.Visible());
        }
        // A doubled ampersand in a caption displays as a single ampersand, as the English text
        // shows.
        EXPECT_EQ(ui::DisplayText(f.mDauerstrom.Caption()),
                  lang == 1 ? "Stromstärke- / Temperaturberechnung" : "Current & Temperature Calculations");
    }
}

// Checks the order of the top-level bar and one nesting chain: the German print item sits under
// Ausdruck, under Sprache, under Einstellungen.
TEST_F(FormMain, MenuTreeAsDesigned) {
    form_main& f = Start(1);
    std::vector<std::string> bar;
    for (ui::Menu* m : f.MenuBar()) bar.push_back(m->Name());
    EXPECT_EQ(bar, (std::vector<std::string>{"mDauerstrom", "mkurzschlußfestigkeit", "mEinstellungen", "Mhilfe",
                                             "mBeenden"}));
    EXPECT_EQ(f.m_printer_german.ParentMenu(), &f.mlanguage_print);
    EXPECT_EQ(f.mlanguage_print.ParentMenu(), &f.mlanguage);
    EXPECT_EQ(f.mlanguage.ParentMenu(), &f.mEinstellungen);
    // 14 matches the table's path, settings, printer, preview, full-screen, language and measuring
    // items and their separators, so sub-items such as the print-language items are not counted at
    // this level.
    EXPECT_EQ(f.mEinstellungen.Items().size(), 14u);
}

// With LangId 0 no language table applies, so the captions, ticks and placeholder version labels
// stay as designed, trailing spaces included.
TEST_F(FormMain, DesignedCaptionsStayWhileNoLanguageApplies) {
    form_main f;  // a window whose load runs with no language chosen
    LangId = 0;
    f.Load();
    EXPECT_EQ(f.Mhilfe.Caption(), "&Hilfe   ");
    EXPECT_EQ(f.mDruckerEinrichten.Caption(), "Drucker einrichten");
    EXPECT_EQ(f.m_St_Temp_Excel.Caption(), "Statische Berechnung mit Excel-Arbeitsmappe ");
    EXPECT_EQ(f.Label2.Caption(), "KYT V.X.y");
    EXPECT_EQ(f.Label7.Caption(), "RUQ V X.y");
    EXPECT_TRUE(f.m_printer_german.Checked());
    EXPECT_FALSE(f.m_userinterface_german.Checked());
    EXPECT_FALSE(f.m_userinterface_english.Checked());
}

// Switching to English stores LangId 2, moves the tick and recaptions the window and its labels;
// the transient Excel item has the same German caption in both languages.
TEST_F(FormMain, SwitchingTheInterfaceLanguageRecaptionsAndStoresIt) {
    form_main& f = Start(1);
    EXPECT_EQ(f.Label7.Caption(), "RUQ V.3.0");
    f.m_userinterface_english.UserClick();
    EXPECT_EQ(LangId, 2);
    EXPECT_EQ(Setting("LangId"), "2");
    EXPECT_TRUE(f.m_userinterface_english.Checked());
    EXPECT_FALSE(f.m_userinterface_german.Checked());
    EXPECT_EQ(f.Caption(), "Current and temperature calculations of overhead conductors and busbars");
    EXPECT_EQ(f.Label3.Caption(), "KYT V.8.2");
    EXPECT_EQ(f.Label5.Caption(), "Current and temperature calculations of overhead conductors and busbars");
    EXPECT_EQ(f.Label10.Caption(), "VUD V.3.0");
    EXPECT_EQ(f.Label6(1).Caption(), "Short-circuit current - Thermal effect on bare conductors and equipment");
    EXPECT_EQ(f.mBeenden.Caption(), "Exit");
    EXPECT_EQ(f.m_transient_Temp_Excel.Caption(), "Transiente (TATL-) Berechnung mit Excel-Arbeitsmappe");

    // Switching back to German stores 1 and restores the German captions.
    f.m_userinterface_german.UserClick();
    EXPECT_EQ(Setting("LangId"), "1");
    EXPECT_EQ(f.Label7.Caption(), "RUQ V.3.0");
    EXPECT_EQ(f.mBeenden.Caption(), "Beenden");
    EXPECT_EQ(f.Label2.Caption(), "WUX V.8.2");
}

// The print language changes only LangId_print and its ticks; the window's captions stay German.
TEST_F(FormMain, PrintLanguageAndDialogAtStartAreStored) {
    form_main& f = Start(1);
    f.m_printer_english.UserClick();
    EXPECT_EQ(LangId_print, 2);
    EXPECT_EQ(Setting("LangId_print"), "2");
    EXPECT_TRUE(f.m_printer_english.Checked());
    EXPECT_FALSE(f.m_printer_german.Checked());
    EXPECT_EQ(f.mBeenden.Caption(), "Beenden");  // no caption changes

    EXPECT_FALSE(f.m_sprachwahlprogrammstart.Checked());  // started with ShowDialog 0
    // Each click toggles the option. vbTrue is stored as -1 and off as 0, and the tick follows.
    f.m_sprachwahlprogrammstart.UserClick();
    EXPECT_EQ(ShowDialog, vbTrue);
    EXPECT_EQ(Setting("ShowDialog"), "-1");
    EXPECT_TRUE(f.m_sprachwahlprogrammstart.Checked());
    f.m_sprachwahlprogrammstart.UserClick();
    EXPECT_EQ(Setting("ShowDialog"), "0");
    EXPECT_FALSE(f.m_sprachwahlprogrammstart.Checked());
}

// Replies are queued answers to the recorded message boxes; the prompt and the Yes/No style with
// the exclamation icon are checked.
TEST_F(FormMain, ExitAsksTheQuitQuestionAndNoContinues) {
    form_main& f = Start(1);
    recorder.replies = {sys::vbNo};
    f.mBeenden.UserClick();
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].prompt, "Wollen Sie das Programm wirklich abbrechen bzw. beenden? ");
    EXPECT_EQ(recorder.messages[0].style, sys::vbYesNo + sys::vbExclamation);
    EXPECT_TRUE(f.Visible());

    // The close box asks the same; No keeps the window open.
    recorder.replies = {sys::vbNo};
    // UserClose returns false when No keeps the window open, and it asks the same question again,
    // so there are now two messages.
    EXPECT_FALSE(f.UserClose());
    EXPECT_EQ(recorder.messages.size(), 2u);
    EXPECT_TRUE(ui::IsLoaded<form_main>());

    // Yes ends the program by throwing ProgramEnd, from the Exit item and from the close box
    // alike.
    recorder.replies = {sys::vbYes};
    EXPECT_THROW(f.mBeenden.UserClick(), sys::ProgramEnd);
    recorder.replies = {sys::vbYes};
    EXPECT_THROW(f.UserClose(), sys::ProgramEnd);
}

// In English the quit prompt has its own text, spacing included.
TEST_F(FormMain, EnglishQuitQuestion) {
    form_main& f = Start(2);
    f.mBeenden.UserClick();  // unscripted: Escape answers No
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].prompt, "Do you really want to close the application ?");
}

// Druckziel is set to 0 before the Off click, and Off sets it to 1; the global, its text form and
// the ini line all change together.
TEST_F(FormMain, PrintPreviewItemsStoreTheOptionAndTheTarget) {
    form_main& f = Start(1);
    Druckziel = 0;
    f.mDruckvorschau_aus.UserClick();
    EXPECT_EQ(Druckvorschau, 2);
    EXPECT_EQ(Druckvorschau_Text, "2");
    EXPECT_EQ(Druckziel, 1);
    EXPECT_TRUE(IniHas("Druckvorschau=2"));
    EXPECT_TRUE(f.mDruckvorschau_aus.Checked());
    EXPECT_FALSE(f.mDruckvorschau_ein.Checked());
    Druckziel = 2;
    f.mDruckvorschau_ein.UserClick();
    EXPECT_EQ(Druckvorschau, 1);
    EXPECT_EQ(Druckziel, 2);  // switching on leaves the target
    EXPECT_TRUE(IniHas("Druckvorschau=1"));
    EXPECT_TRUE(f.mDruckvorschau_ein.Checked());
}

TEST_F(FormMain, FullScreenItemsAndResizeFollowTheWindow) {
    // The ini asks for full-screen mode, so the window starts maximised.
    form_main& f = Start(1, "[WUX]\r\nVollbildmodus=1\r\n");
    ASSERT_EQ(f.WindowState(), ui::vbMaximized);
    f.MVollbildaus.UserClick();
    EXPECT_EQ(f.WindowState(), ui::vbNormal);
    EXPECT_EQ(Vollbildmodus, 2);
    EXPECT_TRUE(IniHas("Vollbildmodus=2"));
    // The numbers match centring the 9000 by 7000 panel in the normal window of 20490 by 11520:
    // (20490 − 9000) / 2 = 5745 and (11520 − 7000) / 2 − 100 = 2160.
    EXPECT_EQ(f.Picture4.Left(), 5745);
    EXPECT_EQ(f.Picture4.Top(), 2160);
    EXPECT_TRUE(f.MVollbildaus.Checked());

    // The user maximises with the title-bar button: the option follows and is stored.
    f.SetWindowState(ui::vbMaximized);
    EXPECT_EQ(Vollbildmodus, 1);
    EXPECT_TRUE(IniHas("Vollbildmodus=1"));
    EXPECT_TRUE(f.MVollbildein.Checked());
    EXPECT_FALSE(f.MVollbildaus.Checked());
    // Maximised on the default screen the panel moves to 9900 and 4500, which fits the same
    // centring on 28800 by 16200: (28800 − 9000) / 2 and (16200 − 7000) / 2 − 100.
    EXPECT_EQ(f.Picture4.Left(), 9900);
    EXPECT_EQ(f.Picture4.Top(), 4500);

    // Minimising changes nothing.
    f.SetWindowState(ui::vbMinimized);
    EXPECT_EQ(Vollbildmodus, 1);

    // A stored value outside 1 and 2 leaves the layout alone.
    Vollbildmodus = 7;
    f.SetWindowState(ui::vbNormal);  // (resize stores 2 again)
    EXPECT_EQ(Vollbildmodus, 2);
}

// The window and every label and picture box share the grey 0xC0C0C0; the panel sizes, fonts and
// label positions are the designed ones.
TEST_F(FormMain, StartScreenGeometryAndColours) {
    form_main& f = Start(1);
    EXPECT_EQ(f.BackColor(), 0xC0C0C0);
    for (ui::Control* c : f.Controls())
        if (c->kind() == ui::Kind::Label || c->kind() == ui::Kind::PictureBox) EXPECT_EQ(c->BackColor(), 0xC0C0C0);
    EXPECT_EQ(f.Picture4.Width(), 9000);
    EXPECT_EQ(f.Picture4.Height(), 7000);
    EXPECT_EQ(f.Picture4.Container(), &f.Picture1);
    EXPECT_EQ(f.Label3.ForeColor(), 0xFFFFFF);
    EXPECT_EQ(f.Label2.ForeColor(), 0x808080);
    EXPECT_EQ(f.Label2.Font().size, 44.25);
    EXPECT_TRUE(f.Label2.Font().underline);
    EXPECT_TRUE(f.Label6(0).Font().italic);
    EXPECT_EQ(f.Label6(0).Top(), 5880);
    EXPECT_EQ(f.Label6(1).Top(), 5890);
    EXPECT_EQ(f.Label10.Top(), 5020);
    EXPECT_EQ(ui::DisplayText(f.Label9.Caption()), "&");
}

// The start screen stays whole: the outer panel reaches down to the centre panel wherever
// it is centred, on the screens users have and in both modes, so the short-circuit module's
// name and title (the title opens its window) are not cut off.
TEST_F(FormMain, TheOuterPanelHoldsTheWholeCentrePanelOnEveryScreenInBothModes) {
    // Screen sizes are in twips. In the fixed list each pixel is 15 twips, except that 768 rows
    // give 11520.
    struct Bildschirm {
        int breite, hoehe;          // twips
        // For example 11520 gives (11520 − 7000) / 2 − 100 + 7000 = 9160. For 9000 the formula
        // gives only 7900, so the designed 9080 is kept.
        double picture1_vollbild;   // (hoehe - 7000) / 2 - 100 + 7000, at least 9080
    };
    const Bildschirm bildschirme[] = {
        {12000, 9000, 9080},    // 800 x 600 pixels: the designed height suffices
        {20490, 11520, 9160},   // 1366 x 768
        {19200, 15360, 11080},  // 1280 x 1024
        {24000, 15000, 10900},  // 1600 x 1000
        {28800, 16200, 11500},  // 1920 x 1080
        {38400, 32400, 19600},  // 2560 x 2160
    };
    for (const Bildschirm& b : bildschirme) {
        SCOPED_TRACE(std::to_string(b.breite) + " x " + std::to_string(b.hoehe));
        // The recorder's screen size is set before Start, so the window is centred on that screen
        // as it loads.
        recorder.screenWidth = b.breite;
        recorder.screenHeight = b.hoehe;
        form_main& f = Start(1, "[WUX]\r\nVollbildmodus=1\r\n");
        EXPECT_EQ(f.Picture1.Height(), b.picture1_vollbild);
        // A label's bottom is the panel's top plus the label's own top and height. Each bottom
        // must lie within the outer panel's height.
        for (ui::Label* l : {&f.Label7, &f.Label10, &f.Label6(0), &f.Label6(1)})
            EXPECT_LE(f.Picture4.Top() + l->Top() + l->Height(), f.Picture1.Height()) << l->ObjectName();
        // The normal window of 20490 by 11520: the panel ends at 2160 + 7000.
        f.MVollbildaus.UserClick();
        // The normal window is the same on every screen, so the outer panel is always 9160 high
        // and ends exactly where the centre panel does.
        EXPECT_EQ(f.Picture1.Height(), 9160);
        EXPECT_EQ(f.Picture4.Top() + f.Picture4.Height(), 9160);
        // Switching back to full screen restores the height for this screen.
        f.MVollbildein.UserClick();
        EXPECT_EQ(f.Picture1.Height(), b.picture1_vollbild);
        // Drops the window so that the next screen's Start loads a new one.
        ui::ResetDefaults();
    }
}

// The transient Excel item opens the batch window for the transient batch with the
// progress display emptied.
TEST_F(FormMain, TransientExcelItemOpensTheBatchWindowReset) {
    // Every command item listed must be enabled, and the transient Excel item has no tooltip.
    form_main& f = Start(2);
    for (const char* name : {"mVerzeichnispfad", "mBerechnungs_e", "mDruckerEinrichten", "mInfo", "muserbook",
                             "mkurzschlußfestigkeit", "mMeßwertaufnahme", "m_Strom_Temp_stat_u_transient",
                             "m_St_Temp_Excel", "m_transient_Temp_Excel"})
        EXPECT_TRUE(f.Get<ui::Menu>(name).Enabled()) << name;
    EXPECT_EQ(f.m_transient_Temp_Excel.ToolTipText(), "");
    // Stale values are planted so the handler can prove that the click resets them before the
    // window is shown.
    Fortschritt_Prozent = 55;
    Fortschritt_Text1 = "alt";
    Fortschritt_Text2 = "alt";
    Berechnungsmodus = 1;
    Excel_Berechnungsart = 1;
    bool geoeffnet = false;
    // Runs while frm_excel_IO is shown modally: mode and kind are 2 for the transient batch, the
    // progress values are empty, and the window's labels show an empty text and 0 in ##0.0 format.
    modal.On("frm_excel_IO", [&](ui::Form& d) {
        geoeffnet = true;
        EXPECT_EQ(Berechnungsmodus, 2);
        EXPECT_EQ(Excel_Berechnungsart, 2);
        EXPECT_EQ(Fortschritt_Prozent, 0.0f);
        EXPECT_EQ(Fortschritt_Text1, "");
        EXPECT_EQ(Fortschritt_Text2, "");
        EXPECT_EQ(d.Get<ui::Label>("Label1").Caption(), "");
        EXPECT_EQ(d.Get<ui::Label>("Bezeichnung7").Caption(), vb::Format(0.0, "##0.0"));
        d.Unload();
    });
    f.m_transient_Temp_Excel.UserClick();
    EXPECT_TRUE(geoeffnet);
}

// Each handler is registered before its click and unloads its dialog so the modal show returns;
// modal.shown then records which dialogs opened, in order.
TEST_F(FormMain, CommandsOpenTheirDialogsModally) {
    form_main& f = Start(1);
    auto close = [](ui::Form& d) { d.Unload(); };
    // The two path items hand kinds 2 and 3 to the path dialog, which the handlers check while it
    // is shown.
    modal.On("frm_selectPath", [&](ui::Form& d) {
        EXPECT_EQ(Pfadart, 2);
        d.Unload();
    });
    f.mVerzeichnispfad_berech.UserClick();
    modal.On("frm_selectPath", [&](ui::Form& d) {
        EXPECT_EQ(Pfadart, 3);
        d.Unload();
    });
    f.mVerzeichnispfad_worstc.UserClick();
    modal.On("frm_prog_config", close);
    f.mBerechnungs_e.UserClick();
    modal.On("frm_info_kyt", close);
    f.mInfo.UserClick();
    modal.On("frm_printer_select", close);
    f.mDruckerEinrichten.UserClick();
    modal.On("frm_mess_01", close);
    f.mMesswertaufnahme.UserClick();
    EXPECT_EQ(modal.shown, (std::vector<std::string>{"frm_selectPath", "frm_selectPath", "frm_prog_config",
                                                     "frm_info_kyt", "frm_printer_select", "frm_mess_01"}));
    // The main window stays visible after all its dialogs close.
    EXPECT_TRUE(f.Visible());
}

TEST_F(FormMain, TheCalculationItemSetsUpAndResetsTheInputWindowAndShowsItModally) {
    form_main& f = Start(1);
    // A webs marker and a project name are planted for the input window's setup to clear.
    rechnung_webs_merker = 1;
    Projekt = "alt";
    // Checked while Form1 is shown: mode 1, the marker and project reset, the first tab selected,
    // and the caption set to Programmtitel2; the dialog is closed through its close box.
    modal.On("Form1", [](ui::Form& d) {
        EXPECT_EQ(Berechnungsmodus, 1);
        EXPECT_EQ(rechnung_webs_merker, 0);
        EXPECT_EQ(Projekt, "");
        EXPECT_EQ(static_cast<Form1&>(d).SSTab1.Tab(), 0);
        EXPECT_EQ(d.Caption(), Programmtitel2);
        d.UserClose();
    });
    f.m_Strom_Temp_stat_u_transient.UserClick();
    EXPECT_EQ(modal.shown, std::vector<std::string>{"Form1"});
    EXPECT_TRUE(f.Visible());
}

// The short-circuit menu item and both module titles on the start screen open the same window,
// once each.
TEST_F(FormMain, TheShortCircuitItemAndEitherTitleOpenTheShortCircuitWindow) {
    form_main& f = Start(1);
    auto close = [](ui::Form& d) { d.Unload(); };
    modal.On("KS_Form1", close);
    f.mkurzschlussfestigkeit.UserClick();
    modal.On("KS_Form1", close);
    f.Label6(0).UserClick();
    modal.On("KS_Form1", close);
    f.Label6(1).UserClick();
    EXPECT_EQ(modal.shown, (std::vector<std::string>{"KS_Form1", "KS_Form1", "KS_Form1"}));
}

}  // namespace
