#pragma once
// A fresh machine for start-up and the main window: temporary common application-data
// folder and per-user settings, Windows 10, a recording dialog service and a scripted
// modal driver; the INI file is written by the test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "frame/mod01.h"
#include "frame/settings.h"
#include "frame/settings_write_failure.h"
#include "platform/system/system.h"
#include "platform/system/ui_service.h"
#include "platform/ui/form.h"
#include "platform/ui/scripted_modal.h"
#include "platform/vb/vb.h"
#include "support/temp_dir.h"

class StartupFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ui::ResetDefaults();
        INI_Schreibfehler_vergessen();
        appdata = dir.file("appdata");
        std::filesystem::create_directories(appdata + "/Q-LIM V.6.1");
        ::setenv("KYT_COMMON_APPDATA", appdata.c_str(), 1);
        ::setenv("KYT_USER_SETTINGS", dir.file("user.ini").c_str(), 1);
        sys::SetOsMajorVersionForTest(10);
        vb::SetDecimalSeparatorForTest(',');
    }
    void TearDown() override {
        ui::ResetDefaults();
        ::unsetenv("KYT_COMMON_APPDATA");
        ::unsetenv("KYT_USER_SETTINGS");
        sys::SetOsMajorVersionForTest(0);
        vb::SetDecimalSeparatorForTest(0);
    }

    std::string IniPath() const { return appdata + "/Q-LIM V.6.1/vzm_8261.ini"; }
    void Ini(const std::string& content) { testing_support::WriteFile(IniPath(), content); }
    // An INI file as the conductor-database program leaves it, plus extra lines.
    void UsualIni(const std::string& more = "") {
        Ini("[Seildatei]\r\nSeildatenbanknamepluspfad=/opt/qlim/qlim\r\nEinseil1_dat=" + appdata +
            "/einseil1.dat\r\n" + more);
    }
    static void Setting(const std::string& key, const std::string& value) {
        sys::SaveSetting(Einstellungen_Anwendung, Einstellungen_Abschnitt, key, value);
    }
    static std::string Setting(const std::string& key) {
        return sys::GetSetting(Einstellungen_Anwendung, Einstellungen_Abschnitt, key, "<none>");
    }
    // No language dialog, the given interface language.
    static void Language(int lang) {
        Setting("LangId", std::to_string(lang));
        Setting("ShowDialog", "0");
    }

    testing_support::TempDir dir;
    std::string appdata;
    sys::RecordingUi recorder;
    ui::ScriptedModal modal;
};
