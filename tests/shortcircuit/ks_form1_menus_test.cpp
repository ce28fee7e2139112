// The short-circuit window's menu bar, item by item: caption, greyed and hidden states,
// and what each item's handler stores (settings, INI keys, check marks, the dialog and
// path kind it opens). Expected values are written out as the menus are described.
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frame/settings.h"
#include "ks_fixture.h"
#include "platform/ini/ini.h"
#include "platform/system/system.h"
#include "platform/ui/scripted_modal.h"
#include "support/temp_dir.h"

namespace {

// Fixture for the menu tests: on top of KsFenster it gives each test its own temporary folder,
// points INI_Datei and the KYT_USER_SETTINGS variable at files in it, and offers helpers that read
// back what the menu handlers stored.
class KsMenues : public KsFenster {
protected:
    testing_support::TempDir dir;
    void SetUp() override {
        KsFenster::SetUp();
        // Points the handlers' INI writes at this test's own folder.
        INI_Datei = dir.file("vzm_8261.ini");
        ::setenv("KYT_USER_SETTINGS", dir.file("user.ini").c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("KYT_USER_SETTINGS");
        KsFenster::TearDown();
    }
    // Shows the window only when it is hidden, so calling this again within a test returns the
    // same window without showing it a second time.
    KS_Form1& Fenster() {
        KS_Form1& f = F();
        if (!f.Visible()) f.Show();
        return f;
    }
    static std::string Einstellung(const char* key) {
        return sys::GetSetting(Einstellungen_Anwendung, "MultiLang", key, "<none>");
    }
    // Empty optional when the key is absent, so comparing it with an expected string fails if
    // nothing was stored.
    std::optional<std::string> Wux(const char* key) const { return ini::GetProfileValue("WUX", key, INI_Datei); }
};

struct Menuezeile {
    const char* name;
    const char* caption;
    bool enabled;
    bool visible;
    bool handler;  // the item has an action
};

// The menu bar as the window shows it after loading.
const Menuezeile Menues[] = {
    {"mDatei", "Datei", true, true, false},
    {"mneu", "Neu", true, true, true},
    {"mOeffnendatenbank", "Öffnen (Access-Datenbankformat *.mdb)...", true, true, true},
    {"mSpeicherndatenbank", "Speichern (Access-Datenbankformat *.mdb)", true, true, false},
    {"mbestehendeDatenbank", "in bestehender Datenbank...", true, true, true},
    {"mneueDatenbank", "in neuer Datenbank...", true, true, true},
    {"mBeenden", "Beenden", true, true, true},
    {"mZurueck", "Zurück", true, true, true},
    {"mEinstellungen", "Einstellungen", true, true, false},
    {"mVerzeichnispfad", "Verzeichnispfad der Seildatenbank festlegen... ", false, true, false},
    {"mVerzeichnispfad_berech", "Verzeichnispfad der &Berechnungsdaten festlegen...", false, true, false},
    {"mVerzeichnispfad_worstc", "Verzeichnispfad der &Standard-Fälle festlegen...", true, true, true},
    {"mBerechnungs_e", "Berechnungs- u. Anzeige-Einstellungen festlegen...", false, false, false},
    {"mDruckvorschau", "Druckvorschau", true, true, false},
    {"mDruckvorschau_ein", "Ein", true, true, true},
    {"mDruckvorschau_aus", "Aus", true, true, true},
    {"mlanguage", "Sprache", true, true, false},
    {"mlanguageUserinterface", "Ben&utzeroberfläche", true, true, false},
    {"m_userinterface_german", "Deutsch", true, true, true},
    {"m_userinterface_english", "Englisch", false, true, false},
    {"mlanguage_print", "Aus&druck", true, true, false},
    {"m_printer_german", "Deutsch", true, true, true},
    {"m_printer_english", "Englisch", false, true, true},
    {"m_printer_french", "Französisch", false, true, true},
    {"m_printer_spanish", "Spanisch", false, true, true},
    {"Mhilfe", "Hilfe", true, true, false},
    {"m_userbook_ruq", "Benutzerhandbuch RUQ", true, true, true},
    {"m_shortdescription_ruq", "Kurzbeschreibung RUQ", true, true, true},
    {"mInhalt", "I&nhalt...", false, false, false},
    {"mSuchen", "Suchen...", false, false, false},
    {"mInfo1", "Info...", true, true, true},
};

TEST_F(KsMenues, EveryItemHasItsCaptionStateAndAnActionOnlyWhereItHasOne) {
    KS_Form1& f = Fenster();
    for (const Menuezeile& z : Menues) {
        SCOPED_TRACE(z.name);
        const ui::Menu& m = f.Get<ui::Menu>(z.name);
        EXPECT_EQ(m.Caption(), z.caption);
        EXPECT_EQ(m.Enabled(), z.enabled);
        EXPECT_EQ(m.Visible(), z.visible);
        // The Click member converts to true only when an action is attached; e.g.
        // m_printer_english is greyed but still has one, while the greyed m_userinterface_english
        // has none.
        EXPECT_EQ(static_cast<bool>(m.Click), z.handler);
    }
    // The four database items must carry no tooltip, and neither must Befehl6 below.
    for (const char* name : {"mOeffnendatenbank", "mSpeicherndatenbank", "mbestehendeDatenbank", "mneueDatenbank"})
        EXPECT_TRUE(f.Get<ui::Menu>(name).ToolTipText().empty()) << name;
    EXPECT_TRUE(f.Befehl6.Enabled());
    EXPECT_TRUE(f.Befehl6.ToolTipText().empty());
    EXPECT_TRUE(static_cast<bool>(f.Befehl6.Click));
    EXPECT_EQ(f.Befehl6.Caption(), "Ausdruck: Thermische Kurzschlußfestigkeit");
}

TEST_F(KsMenues, EveryPrintLanguageItemStoresItsLanguageAndTicksItselfAlone) {
    struct Zeile {
        const char* item;
        int16_t sprache;
        const char* gespeichert;
    } zeilen[] = {
        {"m_printer_german", 1, "1"},
        {"m_printer_english", 2, "2"},
        {"m_printer_french", 3, "3"},
        {"m_printer_spanish", 4, "4"},
    };
    const char* alle[] = {"m_printer_german", "m_printer_english", "m_printer_french", "m_printer_spanish"};
    KS_Form1& f = Fenster();
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.item);
        // LangId_print is zeroed and every item ticked beforehand, so the checks show that the
        // handler both stores its own value and unticks the other three.
        LangId_print = 0;
        for (const char* name : alle) f.Get<ui::Menu>(name).SetChecked(true);
        ui::Menu& m = f.Get<ui::Menu>(z.item);
        // The greyed items cannot be clicked; their handler is still the item's own.
        if (m.Enabled()) m.UserClick();
        else m.Click();
        EXPECT_EQ(LangId_print, z.sprache);
        // The stored setting is the language number as text, e.g. "3" for m_printer_french.
        EXPECT_EQ(Einstellung("LangId_print"), z.gespeichert);
        // Exactly one item stays ticked: the clicked one.
        for (const char* name : alle) EXPECT_EQ(f.Get<ui::Menu>(name).Checked(), name == std::string(z.item)) << name;
    }
    // Read back as the next start reads it.
    LangId_print = 0;
    // After the loop the last stored value is "4" from m_printer_spanish, so reading it back must
    // give 4.
    Einstellung_LangId_print_lesen();
    EXPECT_EQ(LangId_print, 4);
}

// "Aus" stores 2 and moves Druckziel from 7 to 1; "Ein" stores 1 and leaves Druckziel at 7.
TEST_F(KsMenues, ThePreviewSwitchStoresItsValueTicksItAndOffPrintsOnThePrinter) {
    struct Zeile {
        const char* item;
        int16_t vorschau;
        const char* gespeichert;
        bool ein, aus;
        int16_t druckziel;  // the print target afterwards, from 7
    } zeilen[] = {
        {"mDruckvorschau_aus", 2, "2", false, true, 1},
        {"mDruckvorschau_ein", 1, "1", true, false, 7},
    };
    KS_Form1& f = Fenster();
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.item);
        Druckvorschau = 0;
        Druckvorschau_Text.clear();
        Druckziel = 7;
        // Each check mark starts opposite to what the row expects, so the handler must set both
        // marks itself.
        f.mDruckvorschau_ein.SetChecked(!z.ein);
        f.mDruckvorschau_aus.SetChecked(!z.aus);
        f.Get<ui::Menu>(z.item).UserClick();
        EXPECT_EQ(Druckvorschau, z.vorschau);
        EXPECT_EQ(Druckvorschau_Text, z.gespeichert);
        // The same text goes to the global Druckvorschau_Text and to the key Druckvorschau of
        // section WUX in INI_Datei.
        EXPECT_EQ(Wux("Druckvorschau"), z.gespeichert);
        EXPECT_EQ(f.mDruckvorschau_ein.Checked(), z.ein);
        EXPECT_EQ(f.mDruckvorschau_aus.Checked(), z.aus);
        EXPECT_EQ(Druckziel, z.druckziel);
        // The next start reads the stored value.
        Druckvorschau = 0;
        // Reads the key back from INI_Datei, the file the click above wrote.
        INI_Druckvorschau_lesen();
        EXPECT_EQ(Druckvorschau, z.vorschau);
    }
    // Activation shows the stored state.
    ui::ResetDefaults();
    // After the reset, preview 2 and print language 3 must come out as "Aus" ticked and
    // m_printer_french ticked.
    Druckvorschau = 2;
    LangId_print = 3;
    KS_Form1& g = Fenster();
    g.Form_Activate();
    EXPECT_FALSE(g.mDruckvorschau_ein.Checked());
    EXPECT_TRUE(g.mDruckvorschau_aus.Checked());
    EXPECT_TRUE(g.m_printer_french.Checked());
    EXPECT_FALSE(g.m_printer_german.Checked());
}

TEST_F(KsMenues, ActivationTicksEveryStoredValueAndLeavesOthersAlone) {
    const char* sprachen[] = {"m_printer_german", "m_printer_english", "m_printer_french", "m_printer_spanish"};
    KS_Form1& f = Fenster();
    // Values 0 and 5 lie outside the four languages and check that such a value leaves every mark
    // as it was.
    for (int16_t wert = 0; wert <= 5; ++wert) {
        SCOPED_TRACE("LangId_print " + std::to_string(wert));
        for (bool vorher : {false, true}) {
            for (const char* name : sprachen) f.Get<ui::Menu>(name).SetChecked(vorher);
            LangId_print = wert;
            f.Form_Activate();
            for (int i = 0; i < 4; ++i) {
                // For wert 3 only index 2, m_printer_french, is ticked; for 0 or 5 each mark keeps
                // vorher.
                const bool soll = wert >= 1 && wert <= 4 ? wert == i + 1 : vorher;
                EXPECT_EQ(f.Get<ui::Menu>(sprachen[i]).Checked(), soll) << sprachen[i];
            }
        }
    }
    for (int16_t wert = 0; wert <= 3; ++wert) {
        SCOPED_TRACE("Druckvorschau " + std::to_string(wert));
        for (bool vorher : {false, true}) {
            f.mDruckvorschau_ein.SetChecked(vorher);
            f.mDruckvorschau_aus.SetChecked(vorher);
            Druckvorschau = wert;
            f.Form_Activate();
            // Only 1 and 2 set the marks, 1 ticking "Ein" and 2 ticking "Aus"; 0 and 3 leave both
            // marks as they were.
            EXPECT_EQ(f.mDruckvorschau_ein.Checked(), wert == 1 || wert == 2 ? wert == 1 : vorher);
            EXPECT_EQ(f.mDruckvorschau_aus.Checked(), wert == 1 || wert == 2 ? wert == 2 : vorher);
        }
    }
    for (int16_t wert = 1; wert <= 3; ++wert) {
        SCOPED_TRACE("LangId " + std::to_string(wert));
        for (bool vorher : {false, true}) {
            f.m_userinterface_german.SetChecked(vorher);
            f.m_userinterface_english.SetChecked(false);
            LangId = wert;
            f.Form_Activate();
            // LangId 1 ticks German, 2 unticks it and 3 leaves it; English is unticked before each
            // round and must stay so.
            EXPECT_EQ(f.m_userinterface_german.Checked(), wert == 1 ? true : wert == 2 ? false : vorher);
            EXPECT_FALSE(f.m_userinterface_english.Checked());
        }
    }
}

TEST_F(KsMenues, TheOtherItemsDoWhatTheirRowSays) {
    Programmname = "RUQ V.3.0";
    struct Zeile {
        const char* item;
        // Runs after the click with the window and the modal script, to check what the item did.
        std::function<void(KS_Form1&, ui::ScriptedModal&)> pruefen;
    };
    const Zeile zeilen[] = {
        {"mVerzeichnispfad_worstc",
         [](KS_Form1&, ui::ScriptedModal& modal) {
             EXPECT_EQ(modal.shown, std::vector<std::string>{"frm_selectPath"});
             EXPECT_EQ(Pfadart, 4);  // seen by the dialog: the standard-case database
         }},
        {"mInfo1",
         [](KS_Form1&, ui::ScriptedModal& modal) {
             EXPECT_EQ(modal.shown, std::vector<std::string>{"frm_info_kyt"});
         }},
        {"m_userinterface_german",
         [](KS_Form1& f, ui::ScriptedModal&) {
             EXPECT_EQ(LangId, 1);
             EXPECT_EQ(Einstellung("LangId"), "1");
             EXPECT_TRUE(f.m_userinterface_german.Checked());
             EXPECT_FALSE(f.m_userinterface_english.Checked());
         }},
        {"mneu",
         [this](KS_Form1& f, ui::ScriptedModal&) {
             // With LangId 2 the prompt is English; the queued vbNo answers it, and that answer
             // lands in MsgBox_Antwort.
             ASSERT_EQ(ui.messages.size(), 1u);
             EXPECT_EQ(ui.messages[0].title, "RUQ V.3.0");
             EXPECT_EQ(ui.messages[0].style, sys::vbYesNo + sys::vbExclamation);
             EXPECT_EQ(ui.messages[0].prompt,
                       "All unsaved input data of this calculation will be lost! Do you really want to start new "
                       "calculation ?");
             EXPECT_EQ(MsgBox_Antwort, sys::vbNo);
             EXPECT_EQ(f.Text3.Text(), "50");  // No keeps every input
         }},
        {"mBeenden",
         [this](KS_Form1&, ui::ScriptedModal&) {
             ASSERT_EQ(ui.messages.size(), 1u);
             EXPECT_EQ(ui.messages[0].prompt, "Do you really want to close the application ?");
             // Answering No keeps the application running and the window loaded.
             EXPECT_FALSE(ui.ended);
             EXPECT_TRUE(ui::IsLoaded<KS_Form1>());
         }},
        {"mZurueck", [](KS_Form1&, ui::ScriptedModal&) { EXPECT_FALSE(ui::IsLoaded<KS_Form1>()); }},
    };
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.item);
        // Each row starts from defaults, with no recorded messages and a fresh modal script.
        ui::ResetDefaults();
        ui.clear();
        ui::ScriptedModal modal;
        int16_t pfadart_im_dialog = -1;
        // Records Pfadart while the dialog is open, then unloads the dialog so the modal call
        // returns to the handler.
        modal.On("frm_selectPath", [&](ui::Form& d) {
            pfadart_im_dialog = Pfadart;
            d.Unload();
        });
        modal.On("frm_info_kyt", [](ui::Form& d) { d.Unload(); });
        // LangId 2 selects the English prompts checked below; Pfadart and MsgBox_Antwort are
        // zeroed so that only the click can set them.
        LangId = 2;
        Pfadart = 0;
        MsgBox_Antwort = 0;
        KS_Form1& f = Fenster();
        // A known input that the mneu row checks after answering No.
        f.Text3.SetText("50");
        // One reply is queued for every row; only rows whose item opens a message box take it.
        ui.replies.push_back(sys::vbNo);
        f.Get<ui::Menu>(z.item).UserClick();
        // Puts back the value the dialog saw, so the check sees Pfadart as it was during the
        // dialog even if the handler changes it afterwards.
        if (pfadart_im_dialog != -1) Pfadart = pfadart_im_dialog;
        z.pruefen(f, modal);
    }
}

}  // namespace
