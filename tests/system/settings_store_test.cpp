#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "platform/file/whole_file.h"
#include "platform/ini/ini.h"
#include "platform/system/system.h"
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
