// The language dialog and the language step of the program start.
#include <gtest/gtest.h>

#include <string>

#include "dialog_fixture.h"
#include "frame/frm_languageselect.h"

namespace {

using dialogtest::Beschriftung;
using dialogtest::CaptionOf;

class LanguageSelect : public dialogtest::DialogTest {
protected:
    // Writes one key into the settings store under the application's name and section, where the
    // start-up step reads LangId and ShowDialog from.
    static void Save(const char* key, const char* value) {
        sys::SaveSetting(Einstellungen_Anwendung, Einstellungen_Abschnitt, key, value);
    }
};

TEST_F(LanguageSelect, CaptionsInBothLanguages) {
    // The dialog shows both languages side by side; only start-up's button captions change.
    const Beschriftung table[] = {
        {"", "Select Language", "Select Language"},
        {"Label1", "Please select your desired language...", "Please select your desired language..."},
        {"Label2", "Bitte wählen Sie die gewünschte Sprache...", "Bitte wählen Sie die gewünschte Sprache..."},
        {"Label3", "Englisch", "Englisch"},
        {"Label4", "Deutsch", "Deutsch"},
        {"Option1", "English", "English"},
        {"Option2", "German", "German"},
        {"chkShowOnStartup", "Show this dialog when program starts", "Show this dialog when program starts"},
        {"Label5", "Sprachauswahl beim Programmstart anzeigen", "Sprachauswahl beim Programmstart anzeigen"},
        {"OkButton", "OK", "OK"},
        {"CancelButton", "Abbrechen", "Cancel"},
    };
    {
        frm_languageselect& f = ui::Default<frm_languageselect>();
        // Before the start-up step runs, the buttons keep their design captions with their
        // ampersands.
        EXPECT_EQ(f.OkButton.Caption(), "&OK");  // design
        EXPECT_EQ(f.CancelButton.Caption(), "&Cancel");
        f.Unload();
    }
    for (const char* stored : {"1", "2"}) {
        // The stored LangId decides the captions: "2" gives the English column, "1" the German
        // one.
        Save("LangId", stored);
        modal.On("frm_languageselect", [&](ui::Form& f) {
            for (const Beschriftung& b : table)
                EXPECT_EQ(CaptionOf(f, b.control), std::string(stored) == "2" ? b.en : b.de) << b.control;
            dynamic_cast<frm_languageselect&>(f).OkButton.UserClick();
        });
        // vbTrue marks the program start; the dialog is shown modally and the hook checks it.
        Sprachauswahl_beim_Start(vbTrue);
    }
}

TEST_F(LanguageSelect, OkStoresTheChoiceAndTheCheckBox) {
    struct Case {
        int option;  // 1 English, 2 German, 0 none
        int check;
        const char* showDialog;
        const char* langId;
    } cases[] = {
        {1, ui::vbChecked, "-1", "2"},
        {2, ui::vbUnchecked, "0", "1"},
        {2, ui::vbGrayed, "0", "1"},
        {0, ui::vbChecked, "-1", "<none>"},
    };
    for (const Case& c : cases) {
        // Deleting user.ini each pass lets the last row show that OK with no option chosen writes
        // no LangId.
        std::remove(dir.file("user.ini").c_str());
        LangId = 1;
        frm_languageselect& f = ui::Default<frm_languageselect>();
        if (c.option == 1) f.Option1.SetValue(true);
        if (c.option == 2) f.Option2.SetValue(true);
        f.chkShowOnStartup.SetValue(c.check);
        // The handler is called directly; it still unloads the form.
        f.OkButton_Click();
        EXPECT_FALSE(ui::IsLoaded<frm_languageselect>());
        EXPECT_EQ(Setting("ShowDialog"), c.showDialog) << c.option << "/" << c.check;
        // OK also sets the global ShowDialog, vbTrue when "-1" was stored and vbFalse for "0".
        EXPECT_EQ(ShowDialog, std::string(c.showDialog) == "-1" ? vbTrue : vbFalse);
        EXPECT_EQ(Setting("LangId"), c.langId) << c.option << "/" << c.check;
        EXPECT_EQ(LangId, 1);  // read back by start-up, not set here
    }
}

// Clicking a flag picture selects its option and clears the other; Picture1 selects English, which
// is stored as "2".
TEST_F(LanguageSelect, AFlagPictureChoosesItsLanguage) {
    frm_languageselect& f = ui::Default<frm_languageselect>();
    f.Show();
    f.Picture1.UserClick();
    EXPECT_TRUE(f.Option1.Value());
    EXPECT_FALSE(f.Option2.Value());
    f.Picture2.UserClick();
    EXPECT_FALSE(f.Option1.Value());
    EXPECT_TRUE(f.Option2.Value());
    f.Picture1.UserClick();
    f.OkButton.UserClick();
    EXPECT_EQ(Setting("LangId"), "2");
}

TEST_F(LanguageSelect, CancelEndsTheProgramAndStoresNothing) {
    Save("LangId", "2");
    Save("ShowDialog", "-1");
    // The file's bytes are kept so that any change Cancel might make to them is seen.
    const std::string before = testing_support::ReadFile(dir.file("user.ini"));
    modal.On("frm_languageselect", [](ui::Form& f) {
        auto& d = dynamic_cast<frm_languageselect&>(f);
        d.Option2.UserClick();
        d.chkShowOnStartup.UserClick();
        d.CancelButton.UserClick();
    });
    // Cancel ends the program by throwing sys::ProgramEnd, after the choices in the dialog were
    // changed, and the file keeps its old bytes.
    EXPECT_THROW(Sprachauswahl_beim_Start(vbTrue), sys::ProgramEnd);
    EXPECT_TRUE(rec.ended);
    EXPECT_EQ(testing_support::ReadFile(dir.file("user.ini")), before);
}

// With nothing stored the dialog comes, German preselected and the box checked; choosing English
// and unchecking stores "2" and "0" and sets the globals to match.
TEST_F(LanguageSelect, FirstStartShowsTheDialogWithGermanPreselected) {
    modal.On("frm_languageselect", [](ui::Form& f) {
        auto& d = dynamic_cast<frm_languageselect&>(f);
        EXPECT_TRUE(d.Option2.Value());
        EXPECT_FALSE(d.Option1.Value());
        EXPECT_EQ(d.chkShowOnStartup.Value(), ui::vbChecked);
        d.Option1.UserClick();
        d.chkShowOnStartup.UserClick();
        d.OkButton.UserClick();
    });
    Sprachauswahl_beim_Start(vbTrue);
    EXPECT_EQ(modal.shown.size(), 1u);
    EXPECT_EQ(LangId, 2);
    EXPECT_EQ(ShowDialog, vbFalse);
    EXPECT_EQ(Setting("LangId"), "2");
    EXPECT_EQ(Setting("ShowDialog"), "0");
}

TEST_F(LanguageSelect, NoDialogWhenSwitchedOff) {
    Save("LangId", "2");
    Save("ShowDialog", "0");
    // ShowDialog "0" at program start skips the dialog and only reads LangId back.
    Sprachauswahl_beim_Start(vbTrue);
    EXPECT_TRUE(modal.shown.empty());
    EXPECT_FALSE(ui::IsLoaded<frm_languageselect>());
    EXPECT_EQ(LangId, 2);
    EXPECT_EQ(ShowDialog, vbFalse);
    // Not at the program start, the dialog comes all the same.
    modal.On("frm_languageselect", [](ui::Form& f) {
        auto& d = dynamic_cast<frm_languageselect&>(f);
        EXPECT_TRUE(d.Option1.Value());
        EXPECT_EQ(d.chkShowOnStartup.Value(), ui::vbUnchecked);
        d.OkButton.UserClick();
    });
    // With vbFalse the dialog comes regardless, preselected from the stored "2" (English) and "0"
    // (unchecked).
    Sprachauswahl_beim_Start(vbFalse);
    EXPECT_EQ(modal.shown.size(), 1u);
}

// A stored "3" selects neither option; OK with nothing chosen writes no LangId, and the global
// LangId is 1.
TEST_F(LanguageSelect, AStoredLanguageOtherThanOneOrTwo) {
    Save("LangId", "3");
    modal.On("frm_languageselect", [](ui::Form& f) {
        auto& d = dynamic_cast<frm_languageselect&>(f);
        EXPECT_FALSE(d.Option1.Value());
        EXPECT_FALSE(d.Option2.Value());
        EXPECT_EQ(d.CancelButton.Caption(), "Abbrechen");  // taken as German
        d.OkButton.UserClick();
    });
    Sprachauswahl_beim_Start(vbTrue);
    EXPECT_EQ(Setting("LangId"), "3");  // left as it was
    EXPECT_EQ(LangId, 1);
}

TEST_F(LanguageSelect, CentredOnTheScreen) {
    rec.screenWidth = 19200;
    // An odd height makes the truncation matter: for a form height of 4000, (12001 - 4000) is
    // 8001, halved in int gives 4000.
    rec.screenHeight = 12001;
    frm_languageselect& f = ui::Default<frm_languageselect>();
    EXPECT_EQ(f.Left(), static_cast<int>(19200 - f.Width()) / 2);
    EXPECT_EQ(f.Top(), static_cast<int>(12001 - f.Height()) / 2);
}

}  // namespace
