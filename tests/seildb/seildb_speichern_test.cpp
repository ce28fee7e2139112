// The user's own conductors: a copy of a listed one, edited and saved, goes into the user's
// list file (the shipped list is never written), comes back when the list is read, and
// replaces an own conductor of the same designation. Where the exchange file lies.
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>

#include "app/seildb/core/seildb_ablauf.h"
#include "app/seildb/core/seildb_pfade.h"
#include "frame/settings.h"
#include "platform/file/lock_call.h"
#include "platform/file/locked_update.h"
#include "platform/file/whole_file.h"
#include "platform/ini/ini.h"
#include "seildb_fixture.h"
#include "support/as_user.h"
#include "support/planted_link.h"
#include "support/read_only_places.h"
#include "support/temp_dir.h"
#include "support/together.h"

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
    // A designation the list would read as a comment line: refused with the focus on it.
    boxen = boxen_gut;
    boxen[0] = "#2 Mein Seil";
    e = seildb::Speichern(boxen, "", eigene, 1);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.feld, 0);
    EXPECT_EQ(e.meldung,
              "Die Bezeichnung 1 darf nicht mit \u201E#\u201C beginnen: In der Leiterliste ist eine solche Zeile ein "
              "Kommentar.");
    EXPECT_EQ(seildb::Speichern(boxen, "", eigene, 2).meldung,
              "The identificator 1 must not begin with \"#\": in the conductor list such a line is a comment.");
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

std::vector<std::string> Namen(const std::string& datei) {
    std::vector<seildb::Listenfehler> fehler;
    std::vector<std::string> namen;
    for (const seildb::Leiter& l : seildb::Liste_lesen(datei, fehler).leiter) namen.push_back(l["Bezeichnung1"]);
    return namen;
}

// Rounds of instances (one process each, as the account given for it, else as this
// process's user) each saving a conductor of its own to the list at the same moment; each
// save either succeeds or finds the list busy and says so. Afterwards the list holds
// exactly the conductors called saved, those saved before (gespeichert) among them.
void Zusammen_speichern(const std::string& datei, int runden, const std::vector<std::optional<testing_support::Account>>& wer,
                        std::vector<std::string> gespeichert) {
    const auto vorlage = Boxen(Gelistet(Geliefert(), "243-AL1/39-ST1A"));
    const std::string belegt = "The own conductor list could not be saved:\n" + datei +
                               ": Another program is saving to this list right now; please try again in a moment. "
                               "The file stays as it is.";
    auto name = [](int runde, int instanz) { return "Seil " + std::to_string(runde) + "-" + std::to_string(instanz); };
    const int instanzen = static_cast<int>(wer.size());
    for (int runde = 0; runde < runden; ++runde) {
        const std::vector<int> ergebnisse = testing_support::RunTogether(instanzen, [&](int instanz) {
            if (wer[instanz] && !testing_support::Become(*wer[instanz])) return 3;
            auto boxen = vorlage;
            boxen[0] = name(runde, instanz);
            seildb::Listendatei eigene{datei};
            const seildb::Ergebnis e = seildb::Speichern(boxen, "", eigene, 2);
            return e.ok ? 0 : e.meldung == belegt ? 1 : 2;
        });
        for (int instanz = 0; instanz < instanzen; ++instanz) {
            EXPECT_TRUE(ergebnisse[instanz] == 0 || ergebnisse[instanz] == 1) << name(runde, instanz);
            if (ergebnisse[instanz] == 0) gespeichert.push_back(name(runde, instanz));
        }
    }
    std::vector<std::string> namen = Namen(datei);
    std::sort(namen.begin(), namen.end());
    std::sort(gespeichert.begin(), gespeichert.end());
    EXPECT_EQ(namen, gespeichert);
    EXPECT_GT(gespeichert.size(), 0u);
}

// Two or three instances saving at the same moment, each with the list as its window showed
// it: each save waits for the other's, so every conductor saved is in the list, and a save
// that could not wait long enough says so.
TEST_F(SeildbTest, InstancesSavingAtTheSameMomentLoseNoConductor) {
    TempDir tmp;
    Zusammen_speichern(tmp.file("seildb_eigene_leiter.tsv"), 12, {std::nullopt, std::nullopt, std::nullopt}, {});
}

// Members of a group saving to an own list a member kept in a folder of the member's alone
// for its first saves and shared with the group only then: each save keeps to the same lock,
// so every conductor called saved is in the list, and the list stays that member's.
TEST_F(SeildbTest, GroupMembersSavingAtTheSameMomentLoseNoConductor) {
    if (::geteuid() != 0) GTEST_SKIP() << "users of a group need the superuser";
    constexpr gid_t kTeam = 2000;
    const testing_support::Account mitglieder[] = {
        {1001, 1001, {1001, kTeam}}, {1002, 1002, {1002, kTeam}}, {1003, 1003, {1003, kTeam}}};
    TempDir tmp;
    ASSERT_EQ(::chmod(tmp.path().c_str(), 0755), 0);
    const std::filesystem::path ordner = tmp.path() / "team";
    std::filesystem::create_directory(ordner);
    ASSERT_EQ(::chown(ordner.c_str(), mitglieder[0].uid, mitglieder[0].gid), 0);
    ASSERT_EQ(::chmod(ordner.c_str(), 0700), 0);
    const std::string datei = (ordner / "seildb_eigene_leiter.tsv").string();
    const std::vector<std::string> zuerst{"Seil erstes", "Seil zweites"};
    // The shipped list is read here: the members may not enter the checkout's folders.
    const auto vorlage = Boxen(Gelistet(Geliefert(), "243-AL1/39-ST1A"));
    EXPECT_TRUE(testing_support::RunAs(mitglieder[0], [&] {
        ::umask(022);
        seildb::Listendatei eigene{datei};
        for (const std::string& seil : zuerst) {
            auto boxen = vorlage;
            boxen[0] = seil;
            EXPECT_TRUE(seildb::Speichern(boxen, "", eigene, 2).ok);
        }
    }));
    ASSERT_EQ(::chown(ordner.c_str(), mitglieder[0].uid, kTeam), 0);
    ASSERT_EQ(::chmod(ordner.c_str(), 02770), 0);
    ASSERT_EQ(::chown(datei.c_str(), mitglieder[0].uid, kTeam), 0);
    ASSERT_EQ(::chmod(datei.c_str(), 0664), 0);
    Zusammen_speichern(datei, 10, {mitglieder[1], mitglieder[2]}, zuerst);
    struct stat st;
    ASSERT_EQ(::stat(datei.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, mitglieder[0].uid);
    EXPECT_EQ(st.st_gid, kTeam);
    EXPECT_EQ(st.st_mode & 07777, 0664u);
}

// A save that another save keeps from the list's lock for longer than the wait writes
// nothing, leaves the shown list as it was, and says why in the user's language, naming the
// list.
TEST_F(SeildbTest, ASaveWithoutTheListsLockWritesNothingAndSaysWhy) {
    using namespace std::chrono_literals;
    TempDir tmp;
    const std::string datei = tmp.file("seildb_eigene_leiter.tsv");
    const auto boxen = Boxen(Gelistet(Geliefert(), "243-AL1/39-ST1A"));
    seildb::Listendatei erste{datei};
    ASSERT_TRUE(seildb::Speichern(boxen, "", erste, 2).ok);
    const std::string vorher = testing_support::ReadFile(datei);
    struct Wartezeit {
        Wartezeit() { whole_file::SetLockWaitForTest(200ms); }
        ~Wartezeit() { whole_file::SetLockWaitForTest(0ms); }
    } wartezeit;
    // The list as shown, read before the other save took the lock (which holds readers back).
    std::vector<seildb::Listenfehler> fehler;
    const seildb::Listendatei gezeigt = seildb::Liste_lesen(datei, fehler);
    testing_support::HeldLock gehalten(datei);
    ASSERT_TRUE(gehalten.Held());
    for (int sprache : {1, 2}) {
        seildb::Listendatei eigene = gezeigt;
        const seildb::Ergebnis e = seildb::Speichern(boxen, "", eigene, sprache);
        EXPECT_FALSE(e.ok);
        EXPECT_EQ(e.meldung,
                  sprache == 1 ? "Die eigene Leiterliste konnte nicht gespeichert werden:\n" + datei +
                                     ": Ein anderes Programm speichert gerade in diese Liste; bitte versuchen Sie es "
                                     "gleich noch einmal. Die Datei bleibt, wie sie ist."
                               : "The own conductor list could not be saved:\n" + datei +
                                     ": Another program is saving to this list right now; please try again in a "
                                     "moment. The file stays as it is.");
        EXPECT_EQ(eigene.leiter.size(), 1u);
        EXPECT_EQ(testing_support::ReadFile(datei), vorher);
    }
}

// A user who may only read the list holds a reader's lock on it for longer than the wait: the
// save writes nothing and says that another program uses the file (no one is saving it), in
// the user's language.
TEST_F(SeildbTest, ASaveKeptOutByAReaderSaysAnotherProgramUsesTheList) {
    using namespace std::chrono_literals;
    if (::geteuid() != 0) GTEST_SKIP() << "a reader of another user needs the superuser";
    const testing_support::Account eigner{1001, 1001, {1001}}, leser{1002, 1002, {1002}};
    TempDir tmp;
    ASSERT_EQ(::chmod(tmp.path().c_str(), 0755), 0);
    ASSERT_EQ(::chown(tmp.path().c_str(), eigner.uid, eigner.gid), 0);
    const std::string datei = tmp.file("seildb_eigene_leiter.tsv");
    const auto boxen = Boxen(Gelistet(Geliefert(), "243-AL1/39-ST1A"));
    EXPECT_TRUE(testing_support::RunAs(eigner, [&] {
        ::umask(022);
        seildb::Listendatei erste{datei};
        EXPECT_TRUE(seildb::Speichern(boxen, "", erste, 2).ok);
    }));
    const std::string vorher = testing_support::ReadFile(datei);
    testing_support::HeldLock gelesen(datei, leser);
    ASSERT_TRUE(gelesen.Held());
    EXPECT_TRUE(testing_support::RunAs(eigner, [&] {
        whole_file::SetLockWaitForTest(50ms);
        for (int sprache : {1, 2}) {
            std::vector<seildb::Listenfehler> fehler;
            seildb::Listendatei eigene = seildb::Liste_lesen(datei, fehler);
            auto andere = boxen;
            andere[0] = "Seil neu";
            const seildb::Ergebnis e = seildb::Speichern(andere, "", eigene, sprache);
            EXPECT_FALSE(e.ok);
            EXPECT_EQ(e.meldung, sprache == 1 ? "Die eigene Leiterliste konnte nicht gespeichert werden:\n" + datei +
                                                    ": ein anderes Programm verwendet die Datei"
                                              : "The own conductor list could not be saved:\n" + datei +
                                                    ": another program is using the file");
        }
    }));
    EXPECT_EQ(testing_support::ReadFile(datei), vorher);
}

// A lock that cannot be had for any other reason stops no save: the list is written whole
// without it, the save says "saved", and nothing is written through what stands in the
// place a lock file once had. As this user and, under the superuser, as an ordinary one.
int Kein_Sperrdienst(int, int) {
    errno = ENOLCK;
    return -1;
}

TEST_F(SeildbTest, ALockThatCannotBeHadStopsNoSave) {
    const auto boxen = Boxen(Gelistet(Geliefert(), "243-AL1/39-ST1A"));
    const struct {
        const char* fall;
        void (*vorbereiten)(const std::string& sperre, const std::string& anderswo);
    } faelle[] = {
        {"a FIFO where a lock file once lay", [](const std::string& s, const std::string&) { ::mkfifo(s.c_str(), 0600); }},
        {"a link where a lock file once lay",
         [](const std::string& s, const std::string& a) { std::filesystem::create_symlink(a, s); }},
        {"a file system without locks",
         [](const std::string&, const std::string&) { whole_file::SetLockCallForTest(Kein_Sperrdienst); }},
    };
    for (const testing_support::Account& ich : testing_support::TestUsers()) {
        SCOPED_TRACE("as user " + std::to_string(ich.uid));
        TempDir tmp;
        ASSERT_EQ(::chown(tmp.path().c_str(), ich.uid, ich.gid), 0);
        EXPECT_TRUE(testing_support::RunAs(ich, [&] {
            const std::string datei = tmp.file("seildb_eigene_leiter.tsv"), anderswo = tmp.file("anderswo");
            const std::string sperre = tmp.file(".seildb_eigene_leiter.tsv.kyt-lock");
            int n = 0;
            for (const auto& f : faelle) {
                SCOPED_TRACE(f.fall);
                std::filesystem::remove(sperre);
                f.vorbereiten(sperre, anderswo);
                auto neu = boxen;
                neu[static_cast<std::size_t>(seildb::Feldindex("Bezeichnung1"))] = "Seil " + std::to_string(++n);
                std::vector<seildb::Listenfehler> fehler;
                seildb::Listendatei eigene = seildb::Liste_lesen(datei, fehler);
                const seildb::Ergebnis e = seildb::Speichern(neu, "", eigene, 2);
                whole_file::SetLockCallForTest(nullptr);
                EXPECT_TRUE(e.ok) << e.meldung;
                EXPECT_EQ(e.meldung, "The conductor has been saved to the own list:\nSeil " + std::to_string(n));
                EXPECT_EQ(eigene.leiter.size(), static_cast<std::size_t>(n));
                EXPECT_EQ(seildb::Liste_lesen(datei, fehler).leiter.size(), static_cast<std::size_t>(n));
                EXPECT_FALSE(std::filesystem::exists(anderswo));
            }
        }));
    }
}

// What a save wrote is read back before it says "saved": a list that does not hold the
// conductor as saved (a value, the line or its source changed between the write and the
// rename, as a faulty disk or another writer past the lock would) is a failure, and the
// list shown is the one read back.
void (*gVerfaelschen)(std::string& text) = nullptr;

TEST_F(SeildbTest, ASaveThatDoesNotReadBackAsSavedIsAFailure) {
    TempDir tmp;
    const std::string datei = tmp.file("seildb_eigene_leiter.tsv");
    auto boxen = Boxen(Gelistet(Geliefert(), "243-AL1/39-ST1A"));
    boxen[static_cast<std::size_t>(seildb::Feldindex("DCR_20"))] = "0,123456";
    const struct {
        const char* fall;
        void (*verfaelschen)(std::string& text);
        std::size_t leiter_danach;  // in the list read back
    } faelle[] = {
        {"a value changed",
         [](std::string& t) {
             const std::size_t p = t.find("\t0.123456\t");
             if (p != std::string::npos) t.replace(p, 10, "\t0.654321\t");
         },
         1},
        {"the line lost", [](std::string& t) { t.resize(t.find('\n') + 1); }, 0},
        {"the source changed",
         [](std::string& t) {
             const std::size_t p = t.find("own entry, based on: ");
             if (p != std::string::npos) t.insert(p + 21, "243-AL1/39-ST1A");
         },
         1},
    };
    whole_file::SetBeforeRenameHookForTest([](const std::string& kopie) {
        std::string text = testing_support::ReadFile(kopie);
        gVerfaelschen(text);
        testing_support::WriteFile(kopie, text);
    });
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        gVerfaelschen = f.verfaelschen;
        for (int sprache : {1, 2}) {
            std::filesystem::remove(datei);
            boxen[0] = "Zurueck " + std::to_string(sprache);
            seildb::Listendatei eigene{datei};
            const seildb::Ergebnis e = seildb::Speichern(boxen, "", eigene, sprache);
            EXPECT_FALSE(e.ok);
            EXPECT_EQ(e.meldung,
                      sprache == 1 ? "Die eigene Leiterliste konnte nicht gespeichert werden:\n" + datei +
                                         ": Die Liste wurde geschrieben, hält den Leiter aber nicht so, wie er "
                                         "gespeichert wurde."
                                   : "The own conductor list could not be saved:\n" + datei +
                                         ": The list was written but does not hold the conductor as it was saved.");
            EXPECT_EQ(eigene.leiter.size(), f.leiter_danach);
        }
    }
    whole_file::SetBeforeRenameHookForTest(nullptr);
    // Without the fault the same save reads back as saved.
    seildb::Listendatei eigene{datei};
    EXPECT_TRUE(seildb::Speichern(boxen, "", eigene, 2).ok);
}

// A save after which the list would be larger than a list is read writes nothing: none of
// its conductors would show again, and no later save could write it. Up to that size the
// save is made.
// A save whose list another program gives another name right after the save put it in place
// (it exchanges the list's name with another file's): the conductor is saved, and the user is
// told under which name the list lies now, not that nothing was saved.
std::string gListe, gAndere;
void ListeUmbenennen(whole_file::Step step, const std::string&) {
    if (step == whole_file::Step::FolderSyncing)
        EXPECT_EQ(::renameat2(AT_FDCWD, gListe.c_str(), AT_FDCWD, gAndere.c_str(), RENAME_EXCHANGE), 0);
}

TEST_F(SeildbTest, ASaveWhoseListIsRenamedAtOnceIsToldWhereTheListIsNow) {
    TempDir tmp;
    gListe = tmp.file("seildb_eigene_leiter.tsv");
    gAndere = tmp.file("andere.tsv");
    auto boxen = Boxen(Gelistet(Geliefert(), "243-AL1/39-ST1A"));
    for (int sprache : {1, 2}) {
        SCOPED_TRACE(sprache);
        testing_support::WriteFile(gListe, "");
        testing_support::WriteFile(gAndere, "another file\n");
        boxen[0] = "Umbenannt " + std::to_string(sprache);
        seildb::Listendatei eigene{gListe};
        whole_file::SetStepHookForTest(ListeUmbenennen);
        const seildb::Ergebnis e = seildb::Speichern(boxen, "", eigene, sprache);
        whole_file::SetStepHookForTest(nullptr);
        EXPECT_FALSE(e.ok);
        EXPECT_EQ(e.meldung, (sprache == 1 ? "Der Leiter wurde gespeichert, doch ein anderes Programm hat der Liste "
                                             "seither einen anderen Namen gegeben:\n"
                                           : "The conductor has been saved, but another program has since given the "
                                             "list another name:\n") +
                                 gAndere);
        EXPECT_EQ(testing_support::ReadFile(gListe), "another file\n");
        EXPECT_NE(testing_support::ReadFile(gAndere).find(boxen[0]), std::string::npos);
    }
}

TEST_F(SeildbTest, ASaveThatWouldPassTheListsSizeLimitWritesNothing) {
    TempDir tmp;
    const std::string datei = tmp.file("seildb_eigene_leiter.tsv");
    const auto boxen = Boxen(Gelistet(Geliefert(), "243-AL1/39-ST1A"));
    // The bytes the save adds to a list of its header alone.
    const std::string kopf = seildb::Liste_text({});
    testing_support::WriteFile(datei, kopf);
    seildb::Listendatei probe{datei};
    ASSERT_TRUE(seildb::Speichern(boxen, "", probe, 2).ok);
    const std::size_t zeile = std::filesystem::file_size(datei) - kopf.size();
    for (std::size_t zuviel : {0u, 1u}) {
        SCOPED_TRACE(zuviel);
        // One comment line fills the list up to the limit with the new line, or one byte past.
        const std::size_t kommentar = seildb::Liste_max_Bytes + zuviel - kopf.size() - zeile;
        const std::string text = kopf + "#" + std::string(kommentar - 2, 'x') + "\n";
        for (int sprache : {1, 2}) {
            testing_support::WriteFile(datei, text);
            std::vector<seildb::Listenfehler> fehler;
            seildb::Listendatei eigene = seildb::Liste_lesen(datei, fehler);
            ASSERT_TRUE(fehler.empty());
            const seildb::Ergebnis e = seildb::Speichern(boxen, "", eigene, sprache);
            if (zuviel == 0) {
                EXPECT_TRUE(e.ok) << e.meldung;
                EXPECT_EQ(std::filesystem::file_size(datei), seildb::Liste_max_Bytes);
                EXPECT_EQ(eigene.leiter.size(), 1u);
                continue;
            }
            EXPECT_FALSE(e.ok);
            EXPECT_EQ(e.meldung,
                      sprache == 1 ? "Die eigene Leiterliste konnte nicht gespeichert werden:\n" + datei +
                                         ": Mit diesem Leiter wäre die Liste größer als 4 MB, größer als eine "
                                         "Leiterliste gelesen wird; er wird nicht gespeichert. Die Datei bleibt, wie "
                                         "sie ist."
                                   : "The own conductor list could not be saved:\n" + datei +
                                         ": With this conductor the list would be larger than 4 MB, larger than a "
                                         "conductor list is read; it is not saved. The file stays as it is.");
            // Compared whole without printing four megabytes.
            EXPECT_TRUE(testing_support::ReadFile(datei) == text);
            EXPECT_TRUE(eigene.leiter.empty());
        }
    }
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

// When the INI file cannot take the exchange file's key (a file or a folder the user may not
// write), the user is told once, at start, naming the file and why, in the interface language
// (the common application-data folder is known); a take it stops says so without the file
// and the reason again.
TEST_F(SeildbTest, TheSettingsFileThatCannotBeWrittenIsNamedOnceWithWhy) {
    TempDir tmp;
    const auto boxen = Boxen(Gelistet(Geliefert(), "243-AL1/39-ST1A"));
    testing_support::InEveryReadOnlyPlace(
        INI_Dateiname, [](const std::string& ini) { testing_support::WriteFile(ini, "[WUX]\r\nDruckvorschau=1\r\n"); },
        [&](const testing_support::ReadOnlyPlace& place, const std::string& ini) {
            const std::filesystem::path ordner = std::filesystem::path(ini).parent_path();
            const seildb::Austauschziel ziel = seildb::Austauschdatei(ordner.string());
            EXPECT_EQ(ziel.pfad, "");
            EXPECT_EQ(ziel.ini_datei, ini);
            const std::string en = "The settings file cannot be written; without its entry the main program does not "
                                   "find the conductor file:\n" + ini + ": ";
            const std::string de = "Die Einstellungsdatei kann nicht geschrieben werden; ohne ihren Eintrag findet "
                                   "das Hauptprogramm die Seildatei nicht:\n" + ini + ": ";
            // The file meant and, at the end, why (the copy of a folder that takes none is named
            // between them).
            const std::string take_en = "The conductor file is not written: without its entry in the settings "
                                        "file (told at start) the main program would not find it.";
            const std::string take_de = "Die Seildatei wird nicht geschrieben: Ohne ihren Eintrag in der "
                                        "Einstellungsdatei (beim Start gemeldet) fände das Hauptprogramm sie nicht.";
            for (const auto& [lang, anfang, grund, take] : {std::tuple{2, en, place.Reason(ini, false), take_en},
                                                            std::tuple{1, de, place.Reason(ini, true), take_de}}) {
                const std::string meldung = seildb::Ini_Meldung(ziel, lang);
                EXPECT_EQ(meldung.rfind(anfang, 0), 0u) << meldung;
                ASSERT_GE(meldung.size(), grund.size()) << meldung;
                EXPECT_EQ(meldung.substr(meldung.size() - grund.size()), grund) << meldung;
                for (int take_nr = 0; take_nr < 2; ++take_nr) {
                    const seildb::Ergebnis e = seildb::Uebernehmen(boxen, ziel, lang);
                    EXPECT_FALSE(e.ok);
                    EXPECT_EQ(e.meldung, take);
                }
            }
            EXPECT_FALSE(std::filesystem::exists(ordner / "einseil1.dat"));
            EXPECT_EQ(testing_support::ReadFile(ini), "[WUX]\r\nDruckvorschau=1\r\n");
        });
    // Without the common folder: the old message, and nothing to tell at start.
    EXPECT_EQ(seildb::Uebernehmen(boxen, seildb::Austauschziel(), 2).meldung,
              "The common application-data folder is unknown; the conductor file cannot be written.");
    EXPECT_EQ(seildb::Ini_Meldung(seildb::Austauschziel(), 2), "");
    EXPECT_EQ(seildb::Ini_Meldung(seildb::Austauschziel(tmp.file("einseil1.dat")), 2), "");
}

// The program's folder in the common application-data folder reached through another member's
// link in a team's folder, to a private folder: nothing is made where the link leads, and the
// settings file that cannot take the exchange file's key is told at start, naming the link.
TEST_F(SeildbTest, AFolderBehindAnotherMembersLinkIsNotMadeAndTheLinkIsNamed) {
    if (::geteuid() != 0) GTEST_SKIP() << "a team's folder and another member's link need the superuser";
    for (const testing_support::Account* user : {&testing_support::kMember, &testing_support::kSuperuser}) {
        SCOPED_TRACE("as user " + std::to_string(user->uid));
        TempDir tmp;
        ::chmod(tmp.path().c_str(), 0755);
        const std::string file = testing_support::PrivateFile(
            tmp.path(), *user, "notes.txt", [](const std::string& p) { testing_support::WriteFile(p, "private"); });
        const std::string own = std::filesystem::path(file).parent_path().string();
        testing_support::MakeTeamFolder(tmp.path() / "team", testing_support::TeamFolders()[0]);
        const std::string link = tmp.file("team/ProgramData");
        testing_support::LinkOf(testing_support::kOtherMember, own, link);
        const std::string qlim = link + "/Q-LIM V.6.1", ini = qlim + "/" + INI_Dateiname;
        EXPECT_TRUE(testing_support::RunAs(*user, [&] {
            const seildb::Austauschziel ziel = seildb::Austauschdatei(qlim);
            EXPECT_EQ(ziel.pfad, "");
            EXPECT_EQ(ziel.ini_datei, ini);
            EXPECT_EQ(seildb::Ini_Meldung(ziel, 1),
                      "Die Einstellungsdatei kann nicht geschrieben werden; ohne ihren Eintrag findet das Hauptprogramm "
                      "die Seildatei nicht:\n" + ini + ": " + link +
                          ": eine Verknüpfung eines anderen Benutzers in einem gemeinsamen Ordner");
            EXPECT_EQ(seildb::Ini_Meldung(ziel, 2),
                      "The settings file cannot be written; without its entry the main program does not find the "
                      "conductor file:\n" + ini + ": " + link + ": a link of another user in a shared folder");
        }));
        EXPECT_EQ(testing_support::FolderListing(own), std::vector<std::string>{"notes.txt"});
        EXPECT_EQ(testing_support::ReadFile(file), "private");
    }
}

}  // namespace
