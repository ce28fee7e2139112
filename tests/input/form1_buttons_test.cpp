// The input window's buttons that lead out of it: the conductor take-over through
// Command4 on the real window with a record written by the test, the explanation
// windows, the help documents, the conductor program and the measured-value button.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "frame/mod01.h"
#include "input/form1.h"
#include "input/form1_fixture.h"
#include "input/stahlaluseil.h"
#include "platform/system/system.h"
#include "support/as_user.h"
#include "support/planted_link.h"
#include "support/refused_programs.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Geoeffnet;
int Oeffnen(const std::string& pfad) {
    Geoeffnet.push_back(pfad);
    return 42;
}
std::vector<std::string> Gestartet;
bool Starten_gelingt = true;
bool Starten(const std::string& pfad) {
    Gestartet.push_back(pfad);
    return Starten_gelingt;
}

class Form1Knoepfe : public Form1Test {
protected:
    testing_support::TempDir dir;
    void SetUp() override {
        Form1Test::SetUp();
        Einseil1_dat = dir.file("einseil1.dat");
        Geoeffnet.clear();
        Gestartet.clear();
        Starten_gelingt = true;
        sys::SetShellHookForTest(&Oeffnen, &Starten);
    }
    void TearDown() override {
        sys::SetShellHookForTest(nullptr, nullptr);
        Form1Test::TearDown();
    }
    // The conductor tab in front with Cigre TB 601 chosen, the notice hidden.
    Form1& Leitertab() {
        Form1& f = Gezeigt();
        f.Check5.SetValue(1);
        f.SSTab1.SetTab(1);
        f.Label1(55).SetVisible(false);
        f.Bild1.SetVisible(false);
        ui.clear();
        return f;
    }
};

TEST_F(Form1Knoepfe, TakeOverButtonBringsTheConductorOntoTheWindowInBothLanguages) {
    for (int sprache : {1, 2}) {
        SCOPED_TRACE(sprache);
        LangId = static_cast<int16_t>(sprache);
        LangId_print = static_cast<int16_t>(sprache);
        ui::ResetDefaults();
        Stahlaluseil().schreiben(Einseil1_dat);
        Form1& f = Leitertab();
        f.Command4.UserClick();
        EXPECT_TRUE(ui.messages.empty());
        EXPECT_TRUE(f.Bild1.Visible());
        EXPECT_TRUE(f.Label1(55).Visible());
        EXPECT_EQ(conductor_type, 2);
        EXPECT_EQ(f.Label12.Caption(), "Al/St 265/35");
        EXPECT_EQ(f.Label46.Caption(), "50,0");
        EXPECT_EQ(f.Label29.Caption(), "0,1119");
        EXPECT_EQ(f.Label68(9).Caption(), "191,60");
        EXPECT_EQ(f.Label3.Caption(), sprache == 1
                                          ? "Verbundleiter mit Kern aus magnetischen Material / Stahl  (Bsp. ACSR)"
                                          : f.Label3.Caption());
        // The GMR arrives through the box and its own handler.
        EXPECT_EQ(f.Check7.Value(), 1);
        EXPECT_EQ(GMR_Merker, 1);
        EXPECT_EQ(f.Text41.Text(), "9,07");
        EXPECT_EQ(GMR, 9.07f);
    }
}

TEST_F(Form1Knoepfe, TakeOverWithoutAnExchangeFileSaysSoAndChangesNothing) {
    struct Fall {
        int sprache;
        const char* prompt;
        const char* titel;
    };
    const Fall faelle[] = {
        {1, "Es wurde aus der Seildatenbank kein Seil ausgewählt .\r\nBitte wählen Sie zunächst ein Seil aus. \r\n",
         "Keine Seilauswahl erfolgt !"},
        {2, "There is no conductor data selected\r\nwithin the conductor database!\r\nPlease select a conductor data "
            "first !\r\n",
         "Conductor data not selected !"},
    };
    for (const Fall& fall : faelle) {
        for (bool ordner : {false, true}) {
            SCOPED_TRACE(fall.sprache);
            std::filesystem::remove_all(Einseil1_dat);
            if (ordner) std::filesystem::create_directory(Einseil1_dat);
            LangId = static_cast<int16_t>(fall.sprache);
            Form1& f = Leitertab();
            f.Label12.SetCaption("vorher");
            f.Command4.UserClick();
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].prompt, fall.prompt);
            EXPECT_EQ(Eingabemeldung, fall.prompt);
            EXPECT_EQ(ui.messages[0].title, fall.titel);
            EXPECT_EQ(ui.messages[0].style, sys::vbCritical + sys::vbOKOnly);
            EXPECT_EQ(f.Label12.Caption(), "vorher");
            EXPECT_TRUE(f.Bild1.Visible());
            EXPECT_TRUE(f.Label1(55).Visible());
        }
    }
}

TEST_F(Form1Knoepfe, AShortExchangeFileIsRefusedByTheReaderAndChangesNothing) {
    Stahlaluseil().schreiben(Einseil1_dat, 500);
    Form1& f = Leitertab();
    f.Label12.SetCaption("vorher");
    f.Command4.UserClick();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Fehlerhafte Seildatei");
    EXPECT_EQ(f.Label12.Caption(), "vorher");
    EXPECT_TRUE(f.Label1(55).Visible());
}

TEST_F(Form1Knoepfe, ButtonsOpenTheirWindowOrDocumentInBothLanguages) {
    const std::string app = sys::AppPath();
    struct Knopf {
        const char* name;
        const char* fenster;  // shown modally, or nullptr
        const char* thema;    // Zusatzinfo_Thema afterwards
        const char* dokument;  // opened, or nullptr
    };
    const Knopf knoepfe[] = {
        {"Command1", "frm_additional_info", "GMR", nullptr},
        {"Command10", "frm_additional_info", "KPT", nullptr},
        {"Command15", nullptr, "", "wux_eingabedaten1.pdf"},
        {"Command16", nullptr, "", "wux_leiterdaten1_2.pdf"},
    };
    for (int sprache : {1, 2}) {
        for (const Knopf& k : knoepfe) {
            SCOPED_TRACE(std::string(k.name) + " " + std::to_string(sprache));
            LangId = static_cast<int16_t>(sprache);
            Form1& f = F();
            Zusatzinfo_Thema.clear();
            Handbuch_Pfad.clear();
            Geoeffnet.clear();
            const std::size_t gezeigt = modal.shown.size();
            if (k.fenster) modal.On(k.fenster, [](ui::Form& w) { w.Unload(); });
            f.Get<ui::CommandButton>(k.name).Click();
            EXPECT_EQ(Zusatzinfo_Thema, k.thema);
            EXPECT_EQ(modal.shown.size(), gezeigt + (k.fenster ? 1 : 0));
            if (k.dokument) {
                EXPECT_EQ(Handbuch_Pfad, app + "/" + k.dokument);
                ASSERT_EQ(Geoeffnet.size(), 1u);
                EXPECT_EQ(Geoeffnet[0], Handbuch_Pfad);
            } else {
                EXPECT_TRUE(Geoeffnet.empty());
            }
            EXPECT_TRUE(ui.messages.empty());
        }
    }
}

TEST_F(Form1Knoepfe, ConductorProgramStartsByItsPathAndAFailureIsReported) {
    Seildatenbanknamepluspfad = "/opt/seile/Q-LIM.exe";
    F().Command3.Click();
    ASSERT_EQ(Gestartet.size(), 1u);
    EXPECT_EQ(Gestartet[0], "/opt/seile/Q-LIM.exe");
    EXPECT_TRUE(ui.messages.empty());

    Starten_gelingt = false;
    for (int sprache : {1, 2}) {
        LangId = static_cast<int16_t>(sprache);
        ui.clear();
        F().Command3.Click();
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].title, sprache == 1 ? " Fehler bei Programmstart..." : "Error extern program start...");
        EXPECT_EQ(Fehler_Modul, "Form1");
        EXPECT_EQ(Fehler_Prozedur, "Command3_Click");
        EXPECT_FALSE(ui.ended);
    }
}

TEST_F(Form1Knoepfe, MeasuredValueButtonOnlyReportsThatNoTableExists) {
    const std::pair<const char*, const char*> texte[] = {
        {"Es ist keine Meßwerttabelle mit Meßwerten vorhanden!\r\n", "Meßwerttabelle"},
        {"There is no measuring data table available!\r\n", "measuring data table"}};
    for (int sprache : {1, 2}) {
        LangId = static_cast<int16_t>(sprache);
        ui.clear();
        Messwert_Strom = 12;
        F().Command9.Click();
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].prompt, texte[sprache - 1].first);
        EXPECT_EQ(ui.messages[0].title, texte[sprache - 1].second);
        EXPECT_EQ(ui.messages[0].style, sys::vbCritical + sys::vbOKOnly);
        EXPECT_EQ(Messwert_Strom, 12);
    }
}

TEST_F(Form1Knoepfe, EnterOnThePickButtonAimsAtTheSaveButtonAndPassesTheKey) {
    // The save button lies on the result tab: from the first tab the focus cannot
    // follow, and nothing else happens.
    Form1& f = Gezeigt();
    f.SSTab1.SetTab(0);
    f.Befehl5.SetEnabled(true);
    for (int16_t k : {int16_t{13}, int16_t{9}, int16_t{'a'}}) {
        f.Befehl5.SetFocus();
        int16_t key = k;
        f.Befehl5.KeyPress(key);
        EXPECT_EQ(key, k);
        EXPECT_EQ(f.ActiveControl(), &f.Befehl5) << k;
    }
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(Form1Knoepfe, PrintButtonPreviewsOrPrintsNothingAndKeepsTheValues) {
    struct Fall {
        int16_t vorschau;
        bool fenster;     // the preview is shown
        int16_t ziel;     // Druckziel afterwards, from 7
    };
    // Preview on: the preview window; any value but 1 and 2: nothing at all.
    const Fall faelle[] = {{1, true, 2}, {0, false, 7}, {3, false, 7}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.vorschau);
        Form1& f = F();
        ASSERT_TRUE(f.Befehl6.Enabled());
        EXPECT_EQ(f.Befehl6.ToolTipText(), "");
        Druckvorschau = fall.vorschau;
        Druckziel = 7;
        Druckart = 0;
        Waermebilanz_anzeigen = vbTrue;
        Leitertemp = 80;
        Leitertemp_kirn = 81;
        Leitertemp_webs = 82;
        Windgeschwindigkeit = 0.6;
        Strom_webs = 500;
        Strom_kirn = 501;
        Stromstaerke = "645,5";
        const std::size_t gezeigt = modal.shown.size();
        if (fall.fenster) modal.On("frm_print_preview", [](ui::Form& w) { w.Unload(); });
        f.Befehl6.Click();
        EXPECT_EQ(modal.shown.size(), gezeigt + (fall.fenster ? 1 : 0));
        if (fall.fenster) EXPECT_EQ(modal.shown.back(), "frm_print_preview");
        EXPECT_EQ(Druckart, 1);
        EXPECT_EQ(Waermebilanz_anzeigen, vbFalse);
        EXPECT_EQ(Druckziel, fall.ziel);
        EXPECT_EQ(Leitertemp, 80);
        EXPECT_EQ(Leitertemp_kirn, 81);
        EXPECT_EQ(Leitertemp_webs, 82);
        EXPECT_EQ(Windgeschwindigkeit, 0.6);
        EXPECT_EQ(Strom_webs, 500);
        EXPECT_EQ(Strom_kirn, 501);
        EXPECT_EQ(vb::CDbl(Stromstaerke), 645.5);
    }
}

}  // namespace

// The conductor program reached through another member's link in a folder all users write is
// not started, for the superuser and for a member: the window names the link, in the user's
// language, instead of the error of a program that is missing.
TEST_F(Form1Knoepfe, ConductorProgramThroughAMembersLinkIsNotStartedAndTheLinkNamed) {
    if (::geteuid() != 0) GTEST_SKIP() << "another member's link needs the superuser";
    sys::SetShellHookForTest(nullptr, nullptr);
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    fs::create_directory(dir.path() / "bin");
    const std::string marker = dir.file("shared/ran");
    fs::create_directory(dir.path() / "shared");
    ASSERT_EQ(::chmod(dir.file("shared").c_str(), 01777), 0);
    testing_support::WriteFile(dir.file("bin/qlim"), "#!/bin/sh\n: > '" + marker + "'\n");
    ASSERT_EQ(::chmod(dir.file("bin/qlim").c_str(), 0755), 0);
    const std::string link = dir.file("shared/qlim");
    testing_support::LinkOf(testing_support::kOtherMember, dir.file("bin/qlim"), link);
    Seildatenbanknamepluspfad = link;
    for (const testing_support::Account* starter : {&testing_support::kSuperuser, &testing_support::kMember}) {
        EXPECT_TRUE(testing_support::RunAs(*starter, [&] {
            for (int sprache : {1, 2}) {
                LangId = static_cast<int16_t>(sprache);
                ui.clear();
                F().Command3.Click();
                ASSERT_EQ(ui.messages.size(), 1u);
                EXPECT_EQ(ui.messages[0].title,
                          sprache == 1 ? " Fehler bei Programmstart..." : "Error extern program start...");
                EXPECT_EQ(ui.messages[0].prompt,
                          sprache == 1 ? "Das Programm wird nicht gestartet:\r\n" + link + "\r\n\"" + link +
                                             "\" ist eine Verknüpfung eines anderen Benutzers in einem gemeinsamen "
                                             "Ordner.\r\n"
                                       : "The program is not started:\r\n" + link + "\r\n\"" + link +
                                             "\" is a link of another user in a shared folder.\r\n");
            }
        }));
    }
    EXPECT_FALSE(fs::exists(marker));
}

// Whatever the reason the superuser's conductor program is refused (another user's file, a
// folder its group may write, an interpreter a member chose or one that is a script itself),
// the window tells that reason, naming the file or folder, and never that the program is missing.
TEST_F(Form1Knoepfe, TheSuperusersConductorProgramRefusedIsToldByItsReason) {
    if (::geteuid() != 0) GTEST_SKIP() << "other users' files need the superuser";
    sys::SetShellHookForTest(nullptr, nullptr);
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    const std::string marker = dir.file("ran");
    for (const testing_support::RefusedProgram& p : testing_support::RefusedPrograms(dir.path().string(), marker)) {
        SCOPED_TRACE(p.what);
        Seildatenbanknamepluspfad = p.program;
        for (int sprache : {1, 2}) {
            LangId = static_cast<int16_t>(sprache);
            ui.clear();
            F().Command3.Click();
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].title,
                      sprache == 1 ? " Fehler bei Programmstart..." : "Error extern program start...");
            EXPECT_EQ(ui.messages[0].prompt, testing_support::RefusalTold(p, p.program, sprache));
        }
    }
    EXPECT_FALSE(fs::exists(marker));
}
