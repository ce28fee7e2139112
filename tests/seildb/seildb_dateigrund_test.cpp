// Why a file of the program could not be read or written, as the user reads it: in German
// the system's common reasons in German with its own text after it, in English the
// system's text; a link another user planted in the shared folder is refused, named.
#include "app/seildb/core/seildb_dateigrund.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "app/seildb/core/seildb_ablauf.h"
#include "app/seildb/core/seildb_pfade.h"
#include "frame/settings.h"
#include "platform/ini/ini.h"
#include "seildb_fixture.h"
#include "support/as_user.h"
#include "support/planted_link.h"
#include "support/read_only_places.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

TEST(SeildbDateigrund, TheCommonSystemReasonsAreGivenInGermanWithTheSystemsText) {
    const struct {
        int fehler;
        const char* de;
    } gruende[] = {
        {EACCES, "keine Berechtigung"},
        {EPERM, "keine Berechtigung"},
        {ENOENT, "nicht gefunden"},
        {ENOSPC, "kein Speicherplatz mehr"},
        {EDQUOT, "kein Speicherplatz mehr"},
        {EROFS, "schreibgeschütztes Dateisystem"},
        {ENAMETOOLONG, "Name zu lang"},
        {EFBIG, "Datei zu groß"},
        {ENOTDIR, "ein Teil des Pfades ist kein Ordner"},
        {EISDIR, "ist ein Ordner"},
        {ELOOP, "zu viele Verknüpfungen"},
    };
    for (const auto& g : gruende) {
        SCOPED_TRACE(g.fehler);
        const whole_file::Result r{whole_file::Fault::System, g.fehler, "/x"};
        const std::string system = std::strerror(g.fehler);
        EXPECT_EQ(seildb::Dateigrund(r, 1), g.de + (" (" + system + ")"));
        EXPECT_EQ(seildb::Dateigrund(r, 2), system);
    }
    // A missing file read is the reason "not found"; a rare reason stays the system's text.
    EXPECT_EQ(seildb::Dateigrund({whole_file::Fault::Missing, ENOENT, "/x"}, 1),
              "nicht gefunden (" + std::string(std::strerror(ENOENT)) + ")");
    EXPECT_EQ(seildb::Dateigrund({whole_file::Fault::System, EXDEV, "/x"}, 1), std::strerror(EXDEV));

    const struct {
        whole_file::Fault fehler;
        const char* de;
        const char* en;
    } eigene[] = {
        {whole_file::Fault::NotRegular, "keine gewöhnliche Datei", "not a regular file"},
        {whole_file::Fault::ForeignLink, "eine Verknüpfung eines anderen Benutzers in einem gemeinsamen Ordner",
         "a link of another user in a shared folder"},
        {whole_file::Fault::ReadOnly, "schreibgeschützt", "read-only"},
    };
    for (const auto& g : eigene) {
        SCOPED_TRACE(g.en);
        EXPECT_EQ(seildb::Dateigrund({g.fehler, 0, "/x"}, 1), g.de);
        EXPECT_EQ(seildb::Dateigrund({g.fehler, 0, "/x"}, 2), g.en);
    }
}

// As the messages show them: a record into a folder that is not there, a list that is not.
TEST_F(SeildbTest, TheMessagesGiveTheReasonInTheInterfaceLanguage) {
    TempDir tmp;
    const auto boxen = Boxen(Gelistet(Geliefert(), "243-AL1/39-ST1A"));
    const std::string datei = tmp.file("fehlt/einseil1.dat");
    const std::string system = std::strerror(ENOENT);
    EXPECT_EQ(seildb::Uebernehmen(boxen, datei, 1).meldung,
              "Die Seildatei konnte nicht geschrieben werden; sie bleibt, wie sie war:\n" + datei +
                  ": nicht gefunden (" + system + ")");
    EXPECT_EQ(seildb::Uebernehmen(boxen, datei, 2).meldung,
              "The conductor file could not be written; it stays as it was:\n" + datei + ": " + system);
    std::vector<seildb::Listenfehler> fehler;
    seildb::Liste_lesen(tmp.file("liste.tsv"), fehler, true);
    ASSERT_EQ(fehler.size(), 1u);
    EXPECT_EQ(fehler[0].de, "Sie kann nicht gelesen werden: nicht gefunden (" + system + ").");
    EXPECT_EQ(fehler[0].en, "It cannot be read: " + system + ".");
}

// An exchange file or an own list the user may not replace (a file without a write bit,
// another user's, one in a folder the user may not write) stays as it was, and the message
// gives the reason in both languages.
TEST_F(SeildbTest, AFileOrFolderTheUserMayNotWriteIsRefusedWithItsReason) {
    const auto boxen = Boxen(Gelistet(Geliefert(), "243-AL1/39-ST1A"));
    const std::string liste = seildb::Liste_text({Gelistet(Geliefert(), "94-AL1/15-ST1A")});
    testing_support::InEveryReadOnlyPlace(
        "einseil1.dat", [](const std::string& datei) { testing_support::WriteFile(datei, ""); },
        [&](const testing_support::ReadOnlyPlace& ort, const std::string& datei) {
            EXPECT_EQ(seildb::Uebernehmen(boxen, datei, 1).meldung,
                      "Die Seildatei konnte nicht geschrieben werden; sie bleibt, wie sie war:\n" + datei + ": " +
                          ort.Reason(datei, true));
            EXPECT_EQ(seildb::Uebernehmen(boxen, datei, 2).meldung,
                      "The conductor file could not be written; it stays as it was:\n" + datei + ": " + ort.Reason(datei, false));
            EXPECT_EQ(testing_support::ReadFile(datei), "");
        });
    testing_support::InEveryReadOnlyPlace(
        "seildb_eigene_leiter.tsv", [&](const std::string& datei) { testing_support::WriteFile(datei, liste); },
        [&](const testing_support::ReadOnlyPlace& ort, const std::string& datei) {
            for (const int sprache : {1, 2}) {
                std::vector<seildb::Listenfehler> fehler;
                seildb::Listendatei eigene = seildb::Liste_lesen(datei, fehler);
                ASSERT_EQ(eigene.leiter.size(), 1u);
                const seildb::Ergebnis e = seildb::Speichern(boxen, "", eigene, sprache);
                EXPECT_FALSE(e.ok);
                EXPECT_EQ(e.meldung, sprache == 1 ? "Die eigene Leiterliste konnte nicht gespeichert werden:\n" +
                                                        datei + ": " + ort.Reason(datei, true)
                                                  : "The own conductor list could not be saved:\n" + datei + ": " +
                                                        ort.Reason(datei, false));
                EXPECT_EQ(testing_support::ReadFile(datei), liste);
            }
        });
}

// An administrator's data folder (or any folder that does not let the user replace a file
// the user may write): the settings file takes the exchange file's key, the exchange file
// takes the conductor and the own list the saved one, each written in place, the same file as
// before.
TEST_F(SeildbTest, FilesTheFolderDoesNotLetTheUserReplaceAreWrittenInPlace) {
    const auto boxen = Boxen(Gelistet(Geliefert(), "243-AL1/39-ST1A"));
    const std::string liste = seildb::Liste_text({Gelistet(Geliefert(), "94-AL1/15-ST1A")});
    const auto inode = [](const std::string& p) {
        struct stat st;
        return ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
    };
    testing_support::InEveryPlaceWrittenInPlace(
        INI_Dateiname, [](const std::string& ini) { testing_support::WriteFile(ini, "[WUX]\r\nDruckvorschau=1\r\n"); },
        [&](const testing_support::ReadOnlyPlace&, const std::string& ini) {
            const ino_t vorher = inode(ini);
            const std::filesystem::path ordner = std::filesystem::path(ini).parent_path();
            const seildb::Austauschziel ziel = seildb::Austauschdatei(ordner.string());
            EXPECT_EQ(ziel.ini_datei, "");
            EXPECT_EQ(ziel.pfad, (ordner / "einseil1.dat").string());
            EXPECT_EQ(inode(ini), vorher);
            EXPECT_EQ(ini::GetPrivateProfileString("WUX", "Druckvorschau", "", ini), "1");
        });
    testing_support::InEveryPlaceWrittenInPlace(
        "einseil1.dat", [](const std::string& datei) { testing_support::WriteFile(datei, ""); },
        [&](const testing_support::ReadOnlyPlace&, const std::string& datei) {
            const ino_t vorher = inode(datei);
            const seildb::Ergebnis e = seildb::Uebernehmen(boxen, datei, 2);
            EXPECT_TRUE(e.ok) << e.meldung;
            EXPECT_NE(testing_support::ReadFile(datei), "");
            EXPECT_EQ(inode(datei), vorher);
        });
    testing_support::InEveryPlaceWrittenInPlace(
        "seildb_eigene_leiter.tsv", [&](const std::string& datei) { testing_support::WriteFile(datei, liste); },
        [&](const testing_support::ReadOnlyPlace&, const std::string& datei) {
            const ino_t vorher = inode(datei);
            std::vector<seildb::Listenfehler> fehler;
            seildb::Listendatei eigene = seildb::Liste_lesen(datei, fehler);
            ASSERT_EQ(eigene.leiter.size(), 1u);
            const seildb::Ergebnis e = seildb::Speichern(boxen, "", eigene, 1);
            EXPECT_TRUE(e.ok) << e.meldung;
            EXPECT_EQ(seildb::Liste_lesen(datei, fehler).leiter.size(), 2u);
            EXPECT_EQ(inode(datei), vorher);
            EXPECT_EQ(testing_support::FolderListing(std::filesystem::path(datei).parent_path()),
                      std::vector<std::string>{"seildb_eigene_leiter.tsv"});
        });
}

// In the common application-data folder (world-writable and sticky) another user's link in
// the place of the exchange file or the own list leads no write of ours to the file it
// names: refused, naming the link, in both languages. As this user and, under the
// superuser, as an ordinary one, who may write the file the link leads to.
TEST_F(SeildbTest, AnotherUsersLinkInTheSharedFolderIsRefusedNamingIt) {
    if (::geteuid() != 0) GTEST_SKIP() << "links of another user need the superuser";
    const auto boxen = Boxen(Gelistet(Geliefert(), "243-AL1/39-ST1A"));
    for (const testing_support::Account& ich : testing_support::TestUsers()) {
        SCOPED_TRACE("as user " + std::to_string(ich.uid));
        TempDir tmp;
        const std::string opfer = tmp.file("opfer/geheim.txt");
        testing_support::VictimAndSharedFolders(tmp.path() / "opfer", tmp.path() / "gemeinsam", ich,
                                                [&] { testing_support::WriteFile(opfer, "geheim"); });
        const std::string austausch = tmp.file("gemeinsam/einseil1.dat");
        const std::string liste = tmp.file("gemeinsam/seildb_eigene_leiter.tsv");
        testing_support::PlantLink(opfer, austausch);
        testing_support::PlantLink(tmp.file("opfer/neu.tsv"), liste);
        // The own list's link leads to a file not there yet, then to the victim's file, which
        // is no list: the link is the reason either way, and no lock file is made beside it.
        for (const bool vorhanden : {false, true}) {
            SCOPED_TRACE(vorhanden);
            if (vorhanden) {
                fs::remove(liste);
                testing_support::PlantLink(opfer, liste);
            }
            EXPECT_TRUE(testing_support::RunAs(ich, [&] {
                EXPECT_EQ(seildb::Uebernehmen(boxen, austausch, 1).meldung,
                          "Die Seildatei konnte nicht geschrieben werden; sie bleibt, wie sie war:\n" + austausch +
                              ": eine Verknüpfung eines anderen Benutzers in einem gemeinsamen Ordner");
                EXPECT_EQ(seildb::Uebernehmen(boxen, austausch, 2).meldung,
                          "The conductor file could not be written; it stays as it was:\n" + austausch +
                              ": a link of another user in a shared folder");
                seildb::Listendatei eigene{liste};
                const seildb::Ergebnis e = seildb::Speichern(boxen, "", eigene, 2);
                EXPECT_FALSE(e.ok);
                EXPECT_EQ(e.meldung, "The own conductor list could not be saved:\n" + liste +
                                         ": a link of another user in a shared folder");
                EXPECT_EQ(testing_support::ReadFile(opfer), "geheim");
                EXPECT_EQ(testing_support::FolderListing(tmp.path() / "opfer"),
                          std::vector<std::string>{"geheim.txt"});
                EXPECT_EQ(testing_support::FolderListing(tmp.path() / "gemeinsam"),
                          (std::vector<std::string>{"einseil1.dat", "seildb_eigene_leiter.tsv"}));
            }));
        }
    }
}

}  // namespace
