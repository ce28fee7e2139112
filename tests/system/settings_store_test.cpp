#include <gtest/gtest.h>

#include <filesystem>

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
