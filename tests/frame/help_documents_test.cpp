// The help menu: documents in the program folder handed to the desktop's opener; the
// opener's failures become the messages of the interface language.
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "frame/form_main.h"
#include "frame/startup.h"
#include "startup_fixture.h"

namespace {

// Both globals are shared between FakeOpen and the tests: g_result is what the hook returns and
// g_opened is the last path it was given. Neither is reset between tests, so each test that
// installs the hook sets g_result before clicking.
int g_result = 0;
std::string g_opened;
// Once installed through sys::SetShellHookForTest, this is called instead of the desktop's opener.
// It records the path and returns g_result, so a test chooses the opener's outcome without
// starting a program.
int FakeOpen(const std::string& path) {
    g_opened = path;
    return g_result;
}

class HelpDocuments : public StartupFixture {
protected:
    // KYT_APP_PATH points at an empty program folder in the temporary directory, and the help menu
    // builds its document paths under it. Any document a test does not write there is therefore
    // missing.
    void SetUp() override {
        StartupFixture::SetUp();
        program = dir.file("program");
        std::filesystem::create_directories(program);
        ::setenv("KYT_APP_PATH", program.c_str(), 1);
    }
    // The hook is removed first so that no later test calls FakeOpen. The variable is cleared
    // next, and the base teardown runs last, in the reverse order of SetUp.
    void TearDown() override {
        sys::SetShellHookForTest(nullptr, nullptr);
        ::unsetenv("KYT_APP_PATH");
        StartupFixture::TearDown();
    }
    // Writes the usual INI file and picks language lang, where 1 gives the German and 2 the
    // English texts expected below. It then runs start-up and clears the recorder, so only
    // messages caused after start-up are counted.
    form_main& Start(int lang) {
        UsualIni();
        Language(lang);
        S00_Start_Programminitialisierung(vbTrue);
        recorder.clear();
        return *ui::LoadedDefault<form_main>();
    }
    std::string program;
};

// With an empty program folder, one critical OK-only message names the missing path. Handbuch_Pfad
// keeps the path that was tried.
TEST_F(HelpDocuments, MissingManualGivesTheMessageOfTheLanguage) {
    form_main& f = Start(1);
    f.muserbook.UserClick();
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].prompt, program + "/wux_benutzerhandbuch.pdf\r\nDatei wurde nicht gefunden.\r\n");
    EXPECT_EQ(recorder.messages[0].title, "Fehlermeldung");
    EXPECT_EQ(recorder.messages[0].style, sys::vbCritical + sys::vbOKOnly);
    EXPECT_EQ(Handbuch_Pfad, program + "/wux_benutzerhandbuch.pdf");

    // Switching to English through the menu changes both the file name (kyt_quicktutorial) and the
    // message text. The recorder is cleared after the switch so that only the tutorial's message
    // counts.
    f.m_userinterface_english.UserClick();
    recorder.clear();
    f.mquicktutorial.UserClick();
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].prompt, program + "/kyt_quicktutorial.pdf\r\nfile was not found.\r\n");
    EXPECT_EQ(recorder.messages[0].title, "Error");
}

// No hook is installed here, so the click goes through the real shell call, which finds the
// xdg-open script placed first on PATH.
TEST_F(HelpDocuments, ExistingPdfOpensWithTheDesktopsOpener) {
    // A stand-in opener on PATH records the file it was given.
    const std::string bin = dir.file("bin");
    const std::string log = dir.file("opened.txt");
    std::filesystem::create_directories(bin);
    // The script writes to a .tmp file and renames it, so the log appears only once it is complete
    // and the polling loop never reads half a path.
    testing_support::WriteFile(bin + "/xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > '" + log + ".tmp' && mv '" + log +
                                                      ".tmp' '" + log + "'\n");
    ::chmod((bin + "/xdg-open").c_str(), 0755);
    // getenv returns null when PATH is unset, so an empty string is kept in that case.
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (bin + ":" + oldPath).c_str(), 1);
    testing_support::WriteFile(program + "/kyt_shortdescription.pdf", "%PDF-1.4\n%%EOF\n");

    form_main& f = Start(2);
    f.mshortdescription.UserClick();
    ::setenv("PATH", oldPath.c_str(), 1);
    EXPECT_TRUE(recorder.messages.empty());
    // the opener runs detached: it may start late on a busy machine, never not at all
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Polls every 10 ms, up to 60 seconds.
    while (!std::filesystem::exists(log) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(std::filesystem::exists(log));
    EXPECT_EQ(testing_support::ReadFile(log), program + "/kyt_shortdescription.pdf");
}

// The opener's result codes are mapped to message lines per language. The prompt is always the
// path line followed by the case's lines.
TEST_F(HelpDocuments, OpenerFailuresBecomeMessages) {
    struct Case {
        int lang;
        int result;
        std::string lines;  // after the path line
    };
    // An empty lines field means no message is expected. Both 0 and 42 give none.
    const Case cases[] = {
        {2, 31, "is not associated with an application.\r\nPlease install a PDF-Document Reader\r\n"
                "like Adobe Reader on your PC.\r\n"},
        {1, 31, "ist nicht mit einer Anwendung verknüpft.\r\nZum Lesen dieses Dokumentes ist die Installation\r\n"
                "eines PDF-Leseprogrammes auf ihrem PC erforderlich.\r\n(bspw. Adobe Reader) .\r\n"},
        {1, 3, "Pfad wurde nicht gefunden.\r\n"},
        {2, 3, "path not found.\r\n"},
        {2, 5, "Error(retval) number = 5\r\n"},
        {1, 5, "Fehlernumer(retval) = 5\r\n"},
        {1, 0, ""},   // 0: no message
        {2, 42, ""},  // success
    };
    // With the hook installed, FakeOpen receives the path although no document was written, so the
    // message depends on g_result alone.
    sys::SetShellHookForTest(&FakeOpen, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lang) + "/" + std::to_string(c.result));
        // Drops the previous case's form so that Start loads a fresh one in the case's language.
        ui::ResetDefaults();
        form_main& f = Start(c.lang);
        g_result = c.result;
        f.muserbook.UserClick();
        // German opens wux_benutzerhandbuch.pdf and English opens kyt_usermanual.pdf.
        const std::string path = program + (c.lang == 1 ? "/wux_benutzerhandbuch.pdf" : "/kyt_usermanual.pdf");
        EXPECT_EQ(g_opened, path);
        if (c.lines.empty()) {
            EXPECT_TRUE(recorder.messages.empty());
            continue;
        }
        ASSERT_EQ(recorder.messages.size(), 1u);
        EXPECT_EQ(recorder.messages[0].prompt, path + "\r\n" + c.lines);
    }
}

// With LangId 3, neither 1 nor 2, the click opens Kurzbeschreibung_Pfad as it was left
// ("/earlier/…") instead of building a new path. Result 2 then gives no message.
TEST_F(HelpDocuments, OtherLanguageReusesThePreviousPathSilently) {
    sys::SetShellHookForTest(&FakeOpen, nullptr);
    form_main& f = Start(1);
    g_result = 2;
    Kurzbeschreibung_Pfad = "/earlier/wux_kurzbeschreibung.pdf";
    LangId = 3;
    f.mshortdescription.UserClick();
    EXPECT_EQ(g_opened, "/earlier/wux_kurzbeschreibung.pdf");
    EXPECT_TRUE(recorder.messages.empty());
}

}  // namespace
