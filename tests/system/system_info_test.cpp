/*
 * Checks the lookups that an environment variable can override: the shared data folder, the
 * application folder and the OS major version, each with a fallback taken from the running system.
 * Each EnvGuard sets or unsets a variable for its scope. Inner blocks end that scope before the
 * next case, and a later guard with std::nullopt removes the variable for the rest of the test.
 * The path predicates are checked against a file, a folder, a trailing slash, a missing path, a
 * dangling link and the empty path.
 */
#include <gtest/gtest.h>
#include <sys/utsname.h>

#include <filesystem>

#include "platform/system/system.h"
#include "support/temp_dir.h"
#include "system/env_guard.h"

using namespace sys;
using testing_support::TempDir;
using testing_support::WriteFile;
namespace fs = std::filesystem;

TEST(CommonAppDataFolder, OverrideIsReturnedAsGivenElseTheSharedDataFolder) {
    {
        EnvGuard forced("KYT_COMMON_APPDATA", "/does/not/exist");
        EXPECT_EQ(CommonAppDataFolder(), "/does/not/exist");
    }
    EnvGuard forced("KYT_COMMON_APPDATA", std::nullopt);
    {
        // The relative entry is skipped and the first absolute one is returned without its
        // trailing slash, so "/opt/share/" gives "/opt/share".
        EnvGuard dirs("XDG_DATA_DIRS", "relative/share:/opt/share/:/usr/share");
        EXPECT_EQ(CommonAppDataFolder(), "/opt/share");
    }
    EnvGuard dirs("XDG_DATA_DIRS", std::nullopt);
    std::string folder = CommonAppDataFolder();
    // Without XDG_DATA_DIRS the result may be empty; if it is not, it must be an existing folder.
    EXPECT_TRUE(folder.empty() || fs::is_directory(folder)) << folder;
}

TEST(AppPath, IsTheExecutablesFolderUnlessOverridden) {
    {
        EnvGuard forced("KYT_APP_PATH", "/opt/kyt/");
        // The override loses its trailing slash.
        EXPECT_EQ(AppPath(), "/opt/kyt");
    }
    EnvGuard forced("KYT_APP_PATH", std::nullopt);
    EXPECT_EQ(AppPath(), fs::read_symlink("/proc/self/exe").parent_path().string());
}

TEST(OsMajorVersion, TestOverrideThenEnvironmentThenRunningSystem) {
    utsname u {};
    ASSERT_EQ(::uname(&u), 0);
    // atoi reads only the leading digits of the release string, so "6.1.0-x" gives 6.
    int running = std::atoi(u.release);
    EnvGuard env("KYT_OS_MAJOR", std::nullopt);
    EXPECT_EQ(OsMajorVersion(), running);
    {
        EnvGuard set("KYT_OS_MAJOR", "12");
        EXPECT_EQ(OsMajorVersion(), 12);
        // The test override wins over the environment, and setting it to 0 clears it.
        SetOsMajorVersionForTest(4);
        EXPECT_EQ(OsMajorVersion(), 4);
        SetOsMajorVersionForTest(0);
        EXPECT_EQ(OsMajorVersion(), 12);
    }
    EnvGuard bad("KYT_OS_MAJOR", "ten");
    // A value that is not a number is ignored, and the running system's version is used.
    EXPECT_EQ(OsMajorVersion(), running);
}

TEST(PathTests, FilesFoldersAndMissingPaths) {
    TempDir dir;
    WriteFile(dir.file("file.pdf"), "x");
    fs::create_directory(dir.path() / "folder");
    // A link to a path that does not exist must count as missing, so the predicates follow links.
    fs::create_symlink(dir.path() / "gone", dir.path() / "dangling");
    struct Case { std::string path; bool exists; bool isDir; };
    for (const Case& c : {Case{dir.file("file.pdf"), true, false}, Case{dir.file("folder"), true, true},
                          Case{dir.file("folder") + "/", true, true}, Case{dir.file("missing"), false, false},
                          Case{dir.file("dangling"), false, false}, Case{"", false, false}}) {
        EXPECT_EQ(PathFileExists(c.path), c.exists) << c.path;
        EXPECT_EQ(PathIsDirectory(c.path), c.isDir) << c.path;
    }
}
