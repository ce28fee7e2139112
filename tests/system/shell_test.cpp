/*
 * Tests the desktop opener and program starter by running real shell scripts from a temporary
 * folder. ShellOpen returns 2 for a missing file, 3 for a missing folder, 31 when no opener is
 * found on PATH, and a value above 32 on success. The opener is found through PATH, so a test
 * points PATH at a folder holding an executable script named xdg-open. Started programs run
 * detached, so the tests learn their effects by polling for a file the script writes.
 * SetShellHookForTest replaces both the opener and the starter with plain functions until it is
 * called again with nullptr.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/system/system.h"
#include "support/temp_dir.h"
#include "system/env_guard.h"

using namespace sys;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;
namespace fs = std::filesystem;

namespace {

// The hook takes plain function pointers, so the recorders keep their inputs and the scripted
// result in file-scope variables.
std::string openedPath;
int scriptedOpenResult = 0;
std::string startedPath;

int RecordOpen(const std::string& path) {
    openedPath = path;
    return scriptedOpenResult;
}

bool RecordStart(const std::string& path) {
    startedPath = path;
    return true;
}

// Writes an executable shell script.
void WriteScript(const std::string& path, const std::string& body) {
    // The shebang lets exec run the file through /bin/sh; mode 0755 makes it executable, which
    // StartProgram and the PATH lookup both need.
    WriteFile(path, "#!/bin/sh\n" + body);
    ::chmod(path.c_str(), 0755);
}

// The started program runs detached: it may start late on a busy machine, never not at all.
bool WaitForFile(const std::string& path) {
    // Polls every 10 ms for up to 60 s, so a slow start delays the test but does not fail it.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < until) {
        if (fs::exists(path)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // One last look after the deadline, so a file written during the final sleep still counts.
    return fs::exists(path);
}

}  // namespace

TEST(ShellOpen, MissingFileOrFolderGiveTheShellCodes) {
    TempDir dir;
    // A missing file in an existing folder gives 2, a missing folder gives 3; a relative name and
    // the empty path both give 2.
    EXPECT_EQ(ShellOpen(dir.file("wux_benutzerhandbuch.pdf")), 2);
    EXPECT_EQ(ShellOpen(dir.file("no folder/wux_benutzerhandbuch.pdf")), 3);
    EXPECT_EQ(ShellOpen("wux_benutzerhandbuch_missing.pdf"), 2);
    EXPECT_EQ(ShellOpen(""), 2);
}

TEST(ShellOpen, ExistingFileWithoutAnOpenerGives31) {
    TempDir dir;
    WriteFile(dir.file("kyt_usermanual.pdf"), "%PDF");
    fs::create_directory(dir.path() / "empty");
    // PATH names only an empty folder, so the file exists but no opener program can be found.
    EnvGuard path("PATH", dir.file("empty"));
    EXPECT_EQ(ShellOpen(dir.file("kyt_usermanual.pdf")), 31);
}

TEST(ShellOpen, HandsThePathUninterpretedToTheDesktopOpener) {
    TempDir dir;
    fs::create_directory(dir.path() / "bin");
    // The script writes to a .tmp file and then renames it, so WaitForFile never sees a
    // half-written record.
    std::string record = dir.file("args");
    // The stand-in opener records its arguments, one per "|".
    WriteScript(dir.file("bin/xdg-open"), "PATH=/usr/bin:/bin; printf '%s|' \"$@\" > '" + record + ".tmp'; mv '" +
                                              record + ".tmp' '" + record + "'\n");
    // Only the script's folder is on PATH, so the lookup finds the script; the script sets its own
    // PATH to reach printf and mv.
    EnvGuard path("PATH", dir.file("bin"));

    // Spaces, $(...) and ";" would split the name or run touch if the path went through a shell;
    // one recorded argument and no pwned file show it did not.
    std::string doc = dir.file("a b $(touch pwned) ;x.pdf");
    WriteFile(doc, "%PDF");
    EXPECT_GT(ShellOpen(doc), 32);
    ASSERT_TRUE(WaitForFile(record));
    EXPECT_EQ(ReadFile(record), doc + "|");
    EXPECT_FALSE(fs::exists(dir.file("pwned")));
}

TEST(ShellOpen, HookReplacesOpenerAndStarterUntilRestored) {
    TempDir dir;
    SetShellHookForTest(RecordOpen, RecordStart);
    // Any code the hook returns is passed through unchanged, including 0 and values the real
    // opener also uses.
    for (int code : {0, 2, 3, 5, 31, 42}) {
        scriptedOpenResult = code;
        EXPECT_EQ(ShellOpen("/prog/kyt_usermanual.pdf"), code);
    }
    EXPECT_EQ(openedPath, "/prog/kyt_usermanual.pdf");
    EXPECT_TRUE(StartProgram("/opt/qlim/qlim"));
    EXPECT_EQ(startedPath, "/opt/qlim/qlim");
    // After nullptr the real opener and starter are back: the missing file gives 2, and the
    // starter refuses a path that does not exist here.
    SetShellHookForTest(nullptr, nullptr);
    EXPECT_EQ(ShellOpen(dir.file("missing.pdf")), 2);
    EXPECT_FALSE(StartProgram("/opt/qlim/qlim"));
}

TEST(StartProgram, StartsTheProgramDetachedWithoutAShell) {
    TempDir dir;
    std::string marker = dir.file("started");
    // The script writes $#, its argument count. "0" and no pwned file show that the name with ";"
    // reached exec whole and was not split.
    std::string program = dir.file("qlim; touch pwned");
    WriteScript(program, "echo \"$#\" > '" + marker + ".tmp'; mv '" + marker + ".tmp' '" + marker + "'\n");
    EXPECT_TRUE(StartProgram(program));
    ASSERT_TRUE(WaitForFile(marker));
    EXPECT_EQ(ReadFile(marker), "0\n");  // no arguments
    EXPECT_FALSE(fs::exists(dir.file("pwned")));
}

TEST(StartProgram, RefusesWhatCannotBeStarted) {
    TempDir dir;
    WriteFile(dir.file("data.txt"), "not a program");
    fs::create_directory(dir.path() / "folder");
    // The file begins with the ELF magic bytes and is made executable, so only the exec itself can
    // reject it.
    WriteFile(dir.file("broken"), "\x7f" "ELF garbage");
    ::chmod(dir.file("broken").c_str(), 0755);
    // These are a file without execute permission, a folder, a missing path and the empty string.
    for (const std::string& p : {dir.file("data.txt"), dir.file("folder"), dir.file("missing"), std::string()})
        EXPECT_FALSE(StartProgram(p)) << p;
    EXPECT_FALSE(StartProgram(dir.file("broken")));  // exec fails: reported, not swallowed
}
