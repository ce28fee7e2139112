// The path dialog: the path of one of four files, shown and changed through the
// file dialog, in memory and in the INI file at once.
#include <gtest/gtest.h>

#include <string>

#include "dialog_fixture.h"
#include "frame/frm_selectPath.h"
#include "frame/standard_case_path.h"
#include "support/refused_ini.h"

namespace {

using dialogtest::Beschriftung;
using dialogtest::CaptionOf;

class SelectPath : public dialogtest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        Seildatenbanknamepluspfad = "C:\\Programme\\Q-LIM\\qlim.exe";
        Berechnungsdaten = "/srv/daten/kyt01.mdb";
        worstcasedaten = "D:\\Data\\worstcas.mdb";
        Standardfalldaten = "/srv/daten/stcas.mdb";
    }
    frm_selectPath& Open(int16_t kind) {
        Pfadart = kind;
        frm_selectPath& f = ui::Default<frm_selectPath>();
        f.Show();
        return f;
    }
};

TEST_F(SelectPath, CaptionsInBothLanguages) {
    const Beschriftung buttons[] = {
        {"Befehl3", "Pfad kontrollieren bzw. neuen Pfad festlegen", "Select new path / Control existing path"},
        {"Befehl2", "Zurück", "Back"},
    };
    const Beschriftung titles[] = {
        {"", "Verzeichnispfad der Seildatenbank festlegen", "Select name and path of the conductor database (Q-LIM)"},
        {"", "Verzeichnispfad der Berechnungsdaten festlegen", "Select name and path of the calculation database"},
        {"", "Verzeichnispfad der Schnellzugriff-Tabelle Daten festlegen", "Select path of the Quick-Access-Table"},
        {"", "Verzeichnispfad der Standardfall-Daten festlegen", "Select name and path of the Standard-Case-Table"},
    };
    const Beschriftung labels[] = {
        {"Bezeichnung1", "Name und Pfad der Seildatenbank sind wie folgt festgelegt :",
         "Name and path of the conductor database is defined as follows :"},
        {"Bezeichnung1", "Name und Pfad der Berechnungsdaten sind wie folgt festgelegt :",
         "Name and path of the calculation database is defined as follows :"},
        {"Bezeichnung1", "Name und Pfad der Schnellzugriff-Tabelle sind wie folgt festgelegt :",
         "Name and path of the Quick-Access-Table is defined as follows :"},
        {"Bezeichnung1", "Name und Pfad der Standardfall-Daten sind wie folgt festgelegt :",
         "Name and path of the Standard-Case-Table is defined as follows :"},
    };
    const std::string* paths[] = {&Seildatenbanknamepluspfad, &Berechnungsdaten, &worstcasedaten, &Standardfalldaten};
    for (int16_t lang : {1, 2}) {
        for (int16_t kind = 1; kind <= 4; ++kind) {
            LangId = lang;
            frm_selectPath& f = Open(kind);
            for (const Beschriftung* b : {&buttons[0], &buttons[1], &titles[kind - 1], &labels[kind - 1]})
                EXPECT_EQ(CaptionOf(f, b->control), lang == 2 ? b->en : b->de) << kind << " " << b->control;
            EXPECT_EQ(f.Bezeichnung2.Caption(), " " + *paths[kind - 1]);
            f.Unload();
        }
    }
    // Outside the tables nothing changes.
    LangId = 1;
    frm_selectPath& f = Open(7);
    EXPECT_EQ(f.Caption(), "");
    EXPECT_EQ(f.Bezeichnung2.Caption(), "");
}

TEST_F(SelectPath, FileDialogSettingsAndTheStoredChoice) {
    struct Case {
        int16_t kind;
        std::string* path;
        const char* section;
        const char* key;
        const char* filter;
        const char* ext;
        const char* fileName;
        const char* initDir;
        const char* chosen;
    } cases[] = {
        // A program is stored as chosen: nothing is appended to its name.
        {1, &Seildatenbanknamepluspfad, "Seildatei", "Seildatenbanknamepluspfad",
         "Executable programs|*|All files (*)|*", "", "", "C:\\Programme\\Q-LIM", "/opt/qlim/qlim"},
        {2, &Berechnungsdaten, "WUX", "Berechnungsdaten", "Access-database (*.mdb)|*.mdb|all files (*.*)|*.*", "mdb",
         "", "/srv/daten", "/home/u/neu.mdb"},
        {3, &worstcasedaten, "WUX", "worstcasedatenWUXV81", "Access-database (*.mdb)", "mdb", "*.mdb", "D:\\Data",
         "/home/u/wc.mdb"},
        {4, &Standardfalldaten, "WUX", "Standardfalldaten", "Access-database (*.mdb)", "mdb", "*.mdb", "/srv/daten",
         "/home/u/st.mdb"},
    };
    LangId = 2;
    for (const Case& c : cases) {
        frm_selectPath& f = Open(c.kind);
        rec.fileReplies.push_back(std::string(c.chosen));  // need not exist
        f.Befehl3.UserClick();
        ASSERT_EQ(rec.fileRequests.size(), 1u);
        const sys::FileDialogRequest& r = rec.fileRequests[0];
        // a database may be named anew; the program must exist
        EXPECT_EQ(r.save, c.kind != 1) << c.kind;
        EXPECT_EQ(r.executableFilter, c.kind == 1 ? 1 : 0) << c.kind;
        EXPECT_EQ(r.title, f.Caption() + "...");
        EXPECT_EQ(r.filter, c.filter);
        EXPECT_EQ(r.filterIndex, 1);
        EXPECT_EQ(r.flags, 4);
        // Choosing an existing database replaces nothing: no "replace it?" question.
        EXPECT_FALSE(r.overwritePrompt()) << c.kind;
        EXPECT_EQ(r.defaultExt, c.ext);
        EXPECT_EQ(r.fileName, c.fileName) << c.kind;
        EXPECT_EQ(r.initDir, c.initDir) << c.kind;
        EXPECT_EQ(*c.path, c.chosen);
        EXPECT_EQ(Ini(c.section, c.key), c.chosen) << c.kind;
        EXPECT_EQ(f.Bezeichnung2.Caption(), std::string(" ") + c.chosen);
        // Still so after the window is activated again.
        f.Form_Activate();
        EXPECT_EQ(f.Bezeichnung2.Caption(), std::string(" ") + c.chosen);
        f.Unload();
        rec.fileRequests.clear();
    }
}

// The conductor-database program is chosen among existing files, in an open dialog
// whose first filter lists what the user may run (programs here have no ".exe"), its
// texts in the window's language.
TEST_F(SelectPath, TheProgramIsChosenAmongExistingProgramsInTheWindowsLanguage) {
    const char* filter[] = {"Ausführbare Programme|*|Alle Dateien (*)|*", "Executable programs|*|All files (*)|*"};
    for (int16_t lang : {1, 2}) {
        LangId = lang;
        frm_selectPath& f = Open(1);
        rec.fileReplies.push_back(std::string("/opt/qlim/qlim"));
        f.Befehl3.UserClick();
        ASSERT_EQ(rec.fileRequests.size(), 1u);
        const sys::FileDialogRequest& r = rec.fileRequests[0];
        EXPECT_FALSE(r.save) << lang;
        EXPECT_EQ(r.filter, filter[lang - 1]);
        EXPECT_EQ(r.filterIndex, 1);
        EXPECT_EQ(r.executableFilter, 1);
        EXPECT_EQ(r.defaultExt, "");
        EXPECT_EQ(r.fileName, "");
        EXPECT_EQ(r.filter.find(".exe"), std::string::npos);
        EXPECT_EQ(Seildatenbanknamepluspfad, "/opt/qlim/qlim");
        f.Unload();
        rec.fileRequests.clear();
    }
}

TEST_F(SelectPath, CancelChangesNothing) {
    frm_selectPath& f = Open(2);
    rec.fileReplies.push_back(std::nullopt);
    f.Befehl3.UserClick();
    EXPECT_EQ(Berechnungsdaten, "/srv/daten/kyt01.mdb");
    EXPECT_EQ(f.Bezeichnung2.Caption(), " /srv/daten/kyt01.mdb");
    EXPECT_EQ(testing_support::ReadFile(INI_Datei), "");
    EXPECT_EQ(rec.GetMousePointer(), sys::vbArrow);
    EXPECT_TRUE(f.IsLoaded());
    EXPECT_TRUE(rec.messages.empty());
}

TEST_F(SelectPath, InitialFolder) {
    const std::pair<const char*, const char*> cases[] = {
        {"D:\\Data\\calc.mdb", "D:\\Data"},
        {"C:\\calc.mdb", "C:"},
        {"/home/u/daten/kyt01.mdb", "/home/u/daten"},
        {"  /home/u/kyt01.mdb  ", "/home/u"},
        {"D:/Data\\calc.mdb", "D:/Data"},
        {"/calc.mdb", "/"},
        {"calc.mdb", "/"},
        {"x", "/"},
        {"", "/"},
    };
    for (const auto& [path, folder] : cases) EXPECT_EQ(frm_selectPath::Startordner(path), folder) << path;
}

TEST_F(SelectPath, CalculationDatabaseNameCarriesOverWithinOneOpening) {
    frm_selectPath& f = Open(2);
    rec.fileReplies = {std::string("/a/eins.mdb"), std::string("/b/zwei.mdb")};
    f.Befehl3.UserClick();
    f.Befehl3.UserClick();
    ASSERT_EQ(rec.fileRequests.size(), 2u);
    EXPECT_EQ(rec.fileRequests[0].fileName, "");
    EXPECT_EQ(rec.fileRequests[1].fileName, "/a/eins.mdb");
    EXPECT_EQ(rec.fileRequests[1].initDir, "/a");
    f.Unload();
    // A new opening starts empty again; the other kinds always start with their pattern.
    rec.fileReplies = {std::nullopt, std::nullopt};
    Open(2).Befehl3.UserClick();
    EXPECT_EQ(rec.fileRequests[2].fileName, "");
    ui::Default<frm_selectPath>().Unload();
    Open(3).Befehl3.UserClick();
    EXPECT_EQ(rec.fileRequests[3].fileName, "*.mdb");
}

TEST_F(SelectPath, BackResetsThePathKind) {
    modal.On("frm_selectPath", [](ui::Form& f) { dynamic_cast<frm_selectPath&>(f).Befehl2.UserClick(); });
    Pfadart = 3;
    ui::Default<frm_selectPath>().Show(ui::vbModal);
    EXPECT_EQ(Pfadart, 0);
    EXPECT_FALSE(ui::IsLoaded<frm_selectPath>());
    // The close box leaves it.
    Pfadart = 3;
    ui::Default<frm_selectPath>().UserClose();
    EXPECT_EQ(Pfadart, 3);
}

TEST_F(SelectPath, AnUnknownKindDoesNothing) {
    frm_selectPath& f = Open(0);
    f.Befehl3.UserClick();
    EXPECT_TRUE(rec.fileRequests.empty());
}

TEST_F(SelectPath, Placement) {
    rec.screenWidth = 19200;
    rec.screenHeight = 12000;
    dialogtest::Hauptfenster main("form_main", 60, 90, 17001, 11000);
    Vollbildmodus = 1;
    frm_selectPath& f = Open(2);
    EXPECT_EQ(f.Left(), static_cast<int>(19200 - f.Width()) / 2);
    f.Unload();
    Vollbildmodus = 2;
    frm_selectPath& g = Open(2);
    EXPECT_DOUBLE_EQ(g.Left(), 60 + (17001 - g.Width()) / 2);
    EXPECT_DOUBLE_EQ(g.Top(), 90 + (11000 - g.Height()) / 2);
}

const struct PathKind {
    int16_t kind;
    std::string* path;
    const char* key;
} kPathKinds[] = {
    {1, &Seildatenbanknamepluspfad, "Seildatenbanknamepluspfad"},
    {2, &Berechnungsdaten, "Berechnungsdaten"},
    {3, &worstcasedaten, "worstcasedatenWUXV81"},
    {4, &Standardfalldaten, "Standardfalldaten"},
};

// An INI file that takes no write: each path chosen holds for this session and is shown; the
// file is told once, at the first path it refused, naming the file and the reason.
TEST_F(SelectPath, APathTheIniFileRefusesIsToldOnceAndHolds) {
    testing_support::RefusedIni refused(INI_Datei, "[WUX]\r\n");
    for (int16_t sprache : {1, 2}) {
        INI_Schreibfehler_vergessen();
        LangId = sprache;
        rec.messages.clear();
        for (const PathKind& c : kPathKinds) {
            SCOPED_TRACE(std::string(c.key) + " " + std::to_string(sprache));
            frm_selectPath& f = Open(c.kind);
            rec.fileReplies.push_back(std::string("/home/u/neu") + std::to_string(sprache));
            f.Befehl3.UserClick();
            EXPECT_EQ(*c.path, "/home/u/neu" + std::to_string(sprache));
            EXPECT_EQ(f.Bezeichnung2.Caption(), " /home/u/neu" + std::to_string(sprache));
            f.Unload();
        }
        ASSERT_EQ(rec.messages.size(), 1u);
        EXPECT_EQ(rec.messages[0].prompt,
                  testing_support::Nicht_geschrieben(sprache, INI_Datei, testing_support::Schreibgeschuetzt(sprache)));
    }
    EXPECT_EQ(testing_support::ReadFile(INI_Datei), "[WUX]\r\n");
}

// A path chosen with a line break in it cannot stand in the INI file: it holds for this
// session and is shown, and each such choice is told as a value the file cannot take, while
// the file takes the other paths.
TEST_F(SelectPath, APathWithALineBreakIsToldAsAValueTheFileCannotTake) {
    testing_support::WriteFile(INI_Datei, "[WUX]\r\n");
    for (int16_t sprache : {1, 2}) {
        LangId = sprache;
        for (const PathKind& c : kPathKinds) {
            SCOPED_TRACE(std::string(c.key) + " " + std::to_string(sprache));
            frm_selectPath& f = Open(c.kind);
            rec.messages.clear();
            const std::string gewaehlt = "/home/u/neu\n[WUX]\nGravi_merker=3.mdb";
            rec.fileReplies.push_back(gewaehlt);
            f.Befehl3.UserClick();
            ASSERT_EQ(rec.messages.size(), 1u);
            EXPECT_EQ(rec.messages[0].prompt, testing_support::Wert_nicht_geschrieben(sprache, INI_Datei));
            EXPECT_EQ(rec.messages[0].icon(), sys::vbExclamation);
            EXPECT_EQ(*c.path, gewaehlt);
            EXPECT_EQ(f.Bezeichnung2.Caption(), " " + gewaehlt);
            // The next path is written.
            rec.messages.clear();
            rec.fileReplies.push_back("/home/u/gut.mdb");
            f.Befehl3.UserClick();
            EXPECT_TRUE(rec.messages.empty());
            EXPECT_EQ(Ini(c.kind == 1 ? "Seildatei" : "WUX", c.key), "/home/u/gut.mdb");
            f.Unload();
        }
    }
    EXPECT_EQ(Wux("Gravi_merker"), std::nullopt);
}

}  // namespace
