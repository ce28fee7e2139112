#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/file/whole_file.h"
#include "platform/ini/ini.h"
#include "platform/system/system.h"
#include "support/as_user.h"
#include "support/temp_dir.h"
#include "system/env_guard.h"

using namespace sys;
using testing_support::ReadFile;
using testing_support::TempDir;
namespace fs = std::filesystem;

TEST(SettingsStore, RoundTripCreatesTheStoreAndItsFolders) {
    TempDir dir;
    std::string path = dir.file("a/b/settings.ini");
    EnvGuard store("KYT_USER_SETTINGS", path);
    EXPECT_EQ(UserSettingsPath(), path);

    EXPECT_EQ(GetSetting("KYT", "MultiLang", "LangId", "1"), "1");  // nothing stored yet
    EXPECT_FALSE(fs::exists(path));
    SaveSetting("KYT", "MultiLang", "LangId", "2");
    SaveSetting("KYT", "MultiLang", "ShowDialog", "0");
    SaveSetting("KYT", "MultiLang", "LangId", "1");
    EXPECT_EQ(GetSetting("KYT", "MultiLang", "LangId", "x"), "1");
    EXPECT_EQ(GetSetting("kyt", "multilang", "SHOWDIALOG", "-1"), "0");
    EXPECT_EQ(GetSetting("KYT", "MultiLang", "LangId_print", "2"), "2");
    EXPECT_EQ(GetSetting("Other", "MultiLang", "LangId", "none"), "none");  // apps do not share keys
    EXPECT_EQ(ReadFile(path), "[KYT\\MultiLang]\nLangId=1\nShowDialog=0\n");
}

TEST(SettingsStore, TextsComeBackExactlyAsSaved) {
    TempDir dir;
    EnvGuard store("KYT_USER_SETTINGS", dir.file("settings.ini"));
    for (const char* text : {"", " lead", "trail ", "\"quoted\"", "'single'", "a \"b\" c", "Gr\xC3\xBC\xC3\x9F" "e"}) {
        SaveSetting("KYT", "S", "k", text);
        EXPECT_EQ(GetSetting("KYT", "S", "k", "default"), text);
    }
    SaveSetting("KYT", "S", "k", "two\nlines");  // cannot be stored: the old text stays
    EXPECT_EQ(GetSetting("KYT", "S", "k", "default"), "Gr\xC3\xBC\xC3\x9F" "e");
}

TEST(SettingsStore, DefaultPathFollowsTheUsersConfigurationFolder) {
    EnvGuard store("KYT_USER_SETTINGS", std::nullopt);
    {
        EnvGuard config("XDG_CONFIG_HOME", "/tmp/cfg");
        EXPECT_EQ(UserSettingsPath(), "/tmp/cfg/kyt/settings.ini");
    }
    EnvGuard config("XDG_CONFIG_HOME", std::nullopt);
    EnvGuard home("HOME", "/home/someone");
    EXPECT_EQ(UserSettingsPath(), "/home/someone/.config/kyt/settings.ini");
}

// A save the store refuses is told as refused, with the reason: a read-only store file (no
// write bit, which binds the superuser too), a file where the store's folder belongs, a text
// that cannot be stored. Nothing is written then, and the setting keeps its old value.
TEST(SettingsStore, ARefusedSaveIsToldAndChangesNothing) {
    TempDir dir;
    const std::string path = dir.file("settings.ini");
    {
        EnvGuard store("KYT_USER_SETTINGS", path);
        ASSERT_TRUE(SaveSetting("KYT", "MultiLang", "LangId", "1"));
        ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
        const ini::WriteResult refused = SaveSetting("KYT", "MultiLang", "LangId", "2");
        EXPECT_EQ(refused.fault, ini::WriteFault::Failed);
        EXPECT_EQ(refused.reason.fault, whole_file::Fault::ReadOnly);
        EXPECT_EQ(ReadFile(path), "[KYT\\MultiLang]\nLangId=1\n");
        EXPECT_EQ(GetSetting("KYT", "MultiLang", "LangId", "x"), "1");
        EXPECT_EQ(SaveSetting("KYT", "MultiLang", "LangId", "two\nlines").fault, ini::WriteFault::Unstorable);
    }
    EnvGuard store("KYT_USER_SETTINGS", dir.file("settings.ini/kyt/settings.ini"));
    const ini::WriteResult no_folder = SaveSetting("KYT", "MultiLang", "LangId", "2");
    EXPECT_EQ(no_folder.fault, ini::WriteFault::Failed);
    EXPECT_EQ(no_folder.reason.error, ENOTDIR);
    EXPECT_EQ(ReadFile(path), "[KYT\\MultiLang]\nLangId=1\n");
}

// In the user's configuration folder the store's folders are made the user's alone (0700), also
// under a loose mask (002), where a folder made 0777 would be its group's to write and then
// refused as the user's own configuration folder; a home folder that is not there is never
// made (the save is refused, naming it), and one XDG_CONFIG_HOME names is the user's to make.
TEST(SettingsStore, TheUsersFoldersAreMadeItsAloneAndNeverAMissingHome) {
    const testing_support::Account user = testing_support::BoundUser();
    TempDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    fs::create_directory(dir.path() / "home");
    ASSERT_EQ(::chmod(dir.file("home").c_str(), 0700), 0);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(dir.path().c_str(), user.uid, user.gid), 0);
        ASSERT_EQ(::chown(dir.file("home").c_str(), user.uid, user.gid), 0);
    }
    auto mode = [](const std::string& p) {
        struct stat st;
        return ::lstat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 0u;
    };
    EXPECT_TRUE(testing_support::RunAs(user, [&] {
        const mode_t kept = ::umask(002);
        EnvGuard store("KYT_USER_SETTINGS", std::nullopt);
        {
            EnvGuard config("XDG_CONFIG_HOME", std::nullopt);
            EnvGuard home("HOME", dir.file("home"));
            EXPECT_TRUE(SaveSetting("KYT", "S", "k", "1"));
            EXPECT_EQ(GetSetting("KYT", "S", "k", "x"), "1");
            EXPECT_EQ(mode(dir.file("home/.config")), 0700u);
            EXPECT_EQ(mode(dir.file("home/.config/kyt")), 0700u);
        }
        {
            EnvGuard config("XDG_CONFIG_HOME", dir.file("config"));
            EXPECT_TRUE(SaveSetting("KYT", "S", "k", "2"));
            EXPECT_EQ(mode(dir.file("config")), 0700u);
            EXPECT_EQ(mode(dir.file("config/kyt")), 0700u);
        }
        {
            EnvGuard config("XDG_CONFIG_HOME", std::nullopt);
            EnvGuard home("HOME", dir.file("gone"));
            const ini::WriteResult r = SaveSetting("KYT", "S", "k", "3");
            EXPECT_EQ(r.fault, ini::WriteFault::Failed);
            EXPECT_EQ(r.reason.error, ENOENT);
            EXPECT_EQ(r.reason.target, dir.file("gone"));
            EXPECT_FALSE(fs::exists(dir.file("gone")));
        }
        {
            // Where XDG_CONFIG_HOME names the folder, the home plays no part, missing or not.
            EnvGuard config("XDG_CONFIG_HOME", dir.file("config"));
            EnvGuard home("HOME", dir.file("gone"));
            EXPECT_TRUE(SaveSetting("KYT", "S", "k", "4"));
            EXPECT_EQ(GetSetting("KYT", "S", "k", "x"), "4");
            EXPECT_FALSE(fs::exists(dir.file("gone")));
        }
        ::umask(kept);
    }));
}
