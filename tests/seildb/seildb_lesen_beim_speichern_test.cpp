// What the conductor-database program reads while another user's program saves the file in
// place (an administrator's data folder: root's folder 0755, the files 0666) and stays stopped
// halfway for longer than any wait: the settings file and the conductor lists are told as
// files another program is saving, never taken as missing or empty; the settings file's key of
// the exchange file is not written over.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/seildb/core/seildb_ablauf.h"
#include "app/seildb/core/seildb_liste.h"
#include "app/seildb/core/seildb_pfade.h"
#include "frame/settings.h"
#include "platform/file/locked_update.h"
#include "platform/file/whole_file.h"
#include "platform/ini/ini.h"
#include "support/as_user.h"
#include "support/stopped_save.h"
#include "support/temp_dir.h"

namespace {

using testing_support::Account;

const Account kWriter{1001, 1001, {1001}}, kReader{1002, 1002, {1002}};

class SeildbLesenBeimSpeichern : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "files of several users need the superuser";
        state = testing_support::InPlaceSavesIn(tmp.path().string(), kWriter);
        ASSERT_NE(state, "");
    }
    // A file of root's that every user may write.
    std::string Datei(const std::string& name, const std::string& inhalt) {
        const std::string pfad = tmp.file(name);
        testing_support::WriteFile(pfad, inhalt);
        EXPECT_EQ(::chmod(pfad.c_str(), 0666), 0);
        return pfad;
    }

    testing_support::TempDir tmp;
    std::string state;
};

// The exchange file's key is the settings file's: at start no file is taken and none written,
// and the message names the settings file and why, in the interface language.
TEST_F(SeildbLesenBeimSpeichern, TheSettingsFileAnotherProgramIsSavingIsToldAndItsKeyNotWritten) {
    const std::string ini = Datei(INI_Dateiname, "[Seildatei]\r\nEinseil1_dat=/daten/seil.dat\r\n");
    testing_support::StoppedSave save(kWriter, state, [&] {
        return ini::WritePrivateProfileString("Seildatei", "Seildatenbanknamepluspfad", std::string(100, 'q'), ini);
    });
    ASSERT_TRUE(save.Stopped());
    EXPECT_TRUE(testing_support::RunAs(kReader, [&] {
        // However long the wait, the save does not go on: a short one tests the same.
        whole_file::SetLockWaitForTest(std::chrono::milliseconds(200));
        const seildb::Austauschziel ziel = seildb::Austauschdatei(tmp.path().string());
        EXPECT_EQ(ziel.pfad, "");
        EXPECT_EQ(ziel.ini_datei, ini);
        EXPECT_EQ(seildb::Ini_Meldung(ziel, 2), "The settings file cannot be read; without its entry the conductor "
                                                "file is not known:\n" + ini + ": another program is saving the file");
        EXPECT_EQ(seildb::Ini_Meldung(ziel, 1), "Die Einstellungsdatei kann nicht gelesen werden; ohne ihren Eintrag "
                                                "ist die Seildatei nicht bekannt:\n" + ini +
                                                    ": ein anderes Programm speichert die Datei gerade");
    }));
    EXPECT_TRUE(save.Release());
    const std::string saved = "[Seildatei]\r\nEinseil1_dat=/daten/seil.dat\r\nSeildatenbanknamepluspfad=";
    EXPECT_EQ(testing_support::ReadFile(ini), saved + std::string(100, 'q') + "\r\n");
}

// A conductor list is told as one another program is saving: not read, not taken for empty.
TEST_F(SeildbLesenBeimSpeichern, AListAnotherProgramIsSavingIsToldAndNotTakenForEmpty) {
    const std::string liste = Datei(seildb::Eigene_Listendatei_Name, "Bezeichnung1\r\nAl/St 240/40\r\n");
    testing_support::StoppedSave save(kWriter, state, [&] {
        return static_cast<bool>(whole_file::Write(liste, "Bezeichnung1\r\nAl/St 240/40\r\n" + std::string(4000, '#')));
    });
    ASSERT_TRUE(save.Stopped());
    EXPECT_TRUE(testing_support::RunAs(kReader, [&] {
        whole_file::SetLockWaitForTest(std::chrono::milliseconds(200));
        std::vector<seildb::Listenfehler> fehler;
        const seildb::Listendatei d = seildb::Liste_lesen(liste, fehler, false);
        EXPECT_FALSE(d.lesbar);
        ASSERT_EQ(fehler.size(), 1u);
        EXPECT_EQ(fehler[0].datei, liste);
        EXPECT_EQ(fehler[0].Text(2), "It cannot be read: another program is saving the file.");
        EXPECT_EQ(fehler[0].Text(1), "Sie kann nicht gelesen werden: ein anderes Programm speichert die Datei gerade.");
    }));
    EXPECT_TRUE(save.Release());
}

}  // namespace
