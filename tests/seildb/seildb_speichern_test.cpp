// The user's own conductors: a copy of a listed one, edited and saved, goes into the user's
// list file (the shipped list is never written), comes back when the list is read, and
// replaces an own conductor of the same designation. Where the exchange file lies.
#include <filesystem>

#include "app/seildb/core/seildb_ablauf.h"
#include "app/seildb/core/seildb_pfade.h"
#include "frame/settings.h"
#include "platform/ini/ini.h"
#include "seildb_fixture.h"
#include "support/temp_dir.h"
#include "support/write_protect.h"

namespace {

using testing_support::TempDir;

TEST_F(SeildbTest, AnEditedCopyIsSavedToTheOwnListAndReadBack) {
    TempDir tmp;
    const std::string datei = tmp.file("seildb_eigene_leiter.tsv");
    const std::string geliefert_vorher = testing_support::ReadFile(kListe);
    const seildb::Leiter vorlage = Gelistet(Geliefert(), "243-AL1/39-ST1A");
    auto boxen = Boxen(vorlage);
    boxen[static_cast<std::size_t>(seildb::Feldindex("Bezeichnung1"))] = "Mein Seil \u00E4";
    boxen[static_cast<std::size_t>(seildb::Feldindex("DCR_20"))] = "0,12";
    seildb::Listendatei eigene{datei};
    seildb::Ergebnis e = seildb::Speichern(boxen, vorlage.quelle, eigene, 1);
    ASSERT_TRUE(e.ok) << e.meldung;
    EXPECT_EQ(e.meldung, "Der Leiter wurde in der eigenen Liste gespeichert:\nMein Seil \u00E4");
    ASSERT_EQ(eigene.leiter.size(), 1u);
    EXPECT_TRUE(eigene.leiter[0].eigen);

    std::vector<seildb::Listenfehler> fehler;
    auto gelesen = seildb::Liste_lesen(datei, fehler).leiter;
    EXPECT_TRUE(fehler.empty());
    ASSERT_EQ(gelesen.size(), 1u);
    EXPECT_EQ(gelesen[0]["Bezeichnung1"], "Mein Seil \u00E4");
    EXPECT_EQ(gelesen[0]["DCR_20"], "0.12");
    EXPECT_EQ(gelesen[0]["Seildurchmesser"], "21.8");
    EXPECT_EQ(gelesen[0].quelle, "own entry, based on: " + vorlage.quelle);

    // Saved again under the same name: replaced, and the source not prefixed twice.
    boxen[static_cast<std::size_t>(seildb::Feldindex("DCR_20"))] = "0,13";
    e = seildb::Speichern(boxen, gelesen[0].quelle, eigene, 2);
    ASSERT_TRUE(e.ok) << e.meldung;
    gelesen = seildb::Liste_lesen(datei, fehler).leiter;
    ASSERT_EQ(gelesen.size(), 1u);
    EXPECT_EQ(gelesen[0]["DCR_20"], "0.13");
    EXPECT_EQ(gelesen[0].quelle, "own entry, based on: " + vorlage.quelle);
    // Another name: added.
    boxen[0] = "Zweites";
    ASSERT_TRUE(seildb::Speichern(boxen, vorlage.quelle, eigene, 2).ok);
    EXPECT_EQ(seildb::Liste_lesen(datei, fehler).leiter.size(), 2u);
    EXPECT_TRUE(fehler.empty());
    EXPECT_EQ(testing_support::ReadFile(kListe), geliefert_vorher);
}

TEST_F(SeildbTest, ARefusedOrFailedSaveKeepsTheOwnList) {
    TempDir tmp;
    const auto boxen_gut = Boxen(Gelistet(Geliefert(), "122-AL1/20-ST1A"));
    seildb::Listendatei eigene{tmp.file("eigene.tsv")};
    // No designation: refused with the focus on it.
    auto boxen = boxen_gut;
    boxen[0] = "  ";
    seildb::Ergebnis e = seildb::Speichern(boxen, "", eigene, 2);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.feld, 0);
    EXPECT_EQ(e.meldung, "Please give the conductor an identificator 1.");
    // A refused value.
    boxen = boxen_gut;
    boxen[static_cast<std::size_t>(seildb::Feldindex("Seildurchmesser"))] = "x";
    EXPECT_FALSE(seildb::Speichern(boxen, "", eigene, 2).ok);
    // The file cannot be written.
    seildb::Listendatei ohne_ordner{tmp.file("fehlt/eigene.tsv")};
    e = seildb::Speichern(boxen_gut, "", ohne_ordner, 2);
    EXPECT_FALSE(e.ok);
    EXPECT_NE(e.meldung.find("The own conductor list could not be saved:"), std::string::npos);
    EXPECT_TRUE(eigene.leiter.empty());
    EXPECT_TRUE(ohne_ordner.leiter.empty());
    EXPECT_FALSE(std::filesystem::exists(tmp.file("eigene.tsv")));
}

// A damaged list loses only its damaged rows, each reported by its line.
TEST_F(SeildbTest, ListRowsThatFailTheChecksAreLeftOutAndReported) {
    TempDir tmp;
    auto gut = Gelistet(Geliefert(), "94-AL1/15-ST1A");
    auto schlecht = gut;
    schlecht["KerndurchmesserTraeger"] = "20";
    std::string text = seildb::Liste_text({gut, schlecht, gut});
    text += "zu\twenig\n";
    testing_support::WriteFile(tmp.file("l.tsv"), "# Kommentar\n" + text);
    std::vector<seildb::Listenfehler> fehler;
    EXPECT_EQ(seildb::Liste_lesen(tmp.file("l.tsv"), fehler).leiter.size(), 2u);
    ASSERT_EQ(fehler.size(), 2u);
    EXPECT_EQ(fehler[0].zeile, 4);
    EXPECT_EQ(fehler[0].en,
              "The core diameter must be smaller than the total diameter of the conductor. The line is left out.");
    EXPECT_EQ(fehler[1].zeile, 6);
    // A missing own list is no fault; a missing shipped list is.
    fehler.clear();
    EXPECT_TRUE(seildb::Liste_lesen(tmp.file("fehlt.tsv"), fehler, false).leiter.empty());
    EXPECT_TRUE(fehler.empty());
    seildb::Liste_lesen(tmp.file("fehlt.tsv"), fehler);
    EXPECT_EQ(fehler.size(), 1u);
}

TEST(SeildbPfade, TheExchangeFileIsTheOneTheIniNames) {
    TempDir tmp;
    const std::string ini = tmp.file(INI_Dateiname);
    // Named by the INI file: taken as it stands.
    ASSERT_TRUE(ini::WritePrivateProfileString("Seildatei", "Einseil1_dat", "/daten/seil.dat", ini));
    EXPECT_EQ(seildb::Austauschdatei(tmp.path().string()).pfad, "/daten/seil.dat");
    // Missing, empty or the main program's "none found" marker: the file beside the INI
    // file, and the key written for the main program's start-up.
    for (const char* wert : {"", "kein Eintrag gefunden"}) {
        ASSERT_TRUE(ini::WritePrivateProfileString("Seildatei", "Einseil1_dat", wert, ini));
        EXPECT_EQ(seildb::Austauschdatei(tmp.path().string()).pfad, tmp.file("einseil1.dat"));
        EXPECT_EQ(ini::GetPrivateProfileString("Seildatei", "Einseil1_dat", "", ini), tmp.file("einseil1.dat"));
    }
}

// When the INI file cannot take the exchange file's key, take says so and names the file
// (the common application-data folder is known).
TEST_F(SeildbTest, TakeNamesTheSettingsFileThatCannotBeWritten) {
    TempDir tmp;
    const std::string ini = tmp.file(INI_Dateiname);
    testing_support::WriteFile(ini, "[WUX]\r\nDruckvorschau=1\r\n");
    testing_support::WriteProtected schutz(ini);
    if (!schutz.Usable()) GTEST_SKIP() << "no way to protect the file here";
    const seildb::Austauschziel ziel = seildb::Austauschdatei(tmp.path().string());
    EXPECT_EQ(ziel.pfad, "");
    EXPECT_EQ(ziel.ini_datei, ini);
    const auto boxen = Boxen(Gelistet(Geliefert(), "243-AL1/39-ST1A"));
    EXPECT_EQ(seildb::Uebernehmen(boxen, ziel, 2).meldung,
              "The settings file cannot be written; without its entry the main program does not find the conductor "
              "file:\n" + ini);
    EXPECT_EQ(seildb::Uebernehmen(boxen, ziel, 1).meldung,
              "Die Einstellungsdatei kann nicht geschrieben werden; ohne ihren Eintrag findet das Hauptprogramm die "
              "Seildatei nicht:\n" + ini);
    EXPECT_FALSE(std::filesystem::exists(tmp.file("einseil1.dat")));
    // Without the common folder: the old message.
    EXPECT_EQ(seildb::Uebernehmen(boxen, seildb::Austauschziel(), 2).meldung,
              "The common application-data folder is unknown; the conductor file cannot be written.");
}

}  // namespace
