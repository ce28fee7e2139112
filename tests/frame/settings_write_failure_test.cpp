// A setting the INI file does not take holds for this session. The user is told once per file
// and session, at its first failed write, in the interface language, which file refused it and
// why; a key the file holds with the value chosen is neither written nor told.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "dialog_fixture.h"
#include "frame/mod01.h"
#include "frame/settings.h"
#include "frame/settings_write_failure.h"
#include "platform/file/locked_update.h"
#include "support/as_user.h"
#include "support/planted_link.h"
#include "support/read_only_places.h"
#include "support/refused_ini.h"
#include "support/together.h"

namespace {

using testing_support::Nicht_geschrieben;
using testing_support::RefusedIni;
using testing_support::Schreibgeschuetzt;

class SettingNotWritten : public dialogtest::DialogTest {
protected:
    // body in each interface language, each a session of its own with no message yet.
    void In_jeder_Sprache(const std::function<void(int16_t sprache)>& body) {
        for (int16_t sprache : {1, 2}) {
            SCOPED_TRACE("language " + std::to_string(sprache));
            INI_Schreibfehler_vergessen();
            LangId = sprache;
            rec.messages.clear();
            body(sprache);
        }
    }
    // Two values of an option written to a file that refuses them: in each language one
    // message, naming the file as datei with the reason of the language; the second value holds.
    void Einmal_gemeldet(void (*speichern)(int16_t), const int16_t& variable, int16_t erster, int16_t zweiter,
                         const std::string& datei, const char* const (&grund)[2]) {
        In_jeder_Sprache([&](int16_t sprache) {
            speichern(erster);
            speichern(zweiter);
            ASSERT_EQ(rec.messages.size(), 1u);
            EXPECT_EQ(rec.messages[0].prompt, Nicht_geschrieben(sprache, datei, grund[sprache - 1]));
            EXPECT_EQ(variable, zweiter);
        });
    }
};

// Every option the settings and menus write, with a value other than its variable holds.
struct Option {
    const char* key;
    void (*speichern)(int16_t);
    int16_t* variable;
    std::string* text;
    int16_t wert;
};

const Option kOptionen[] = {
    {"Druckvorschau", Druckvorschau_speichern, &Druckvorschau, &Druckvorschau_Text, 2},
    {"Vollbildmodus", Vollbildmodus_speichern, &Vollbildmodus, &Vollbildmodus_Text, 2},
    {"Excel_Leiterdaten_Merker", Excel_Leiterdaten_Merker_speichern, &Excel_Leiterdaten_Merker,
     &Excel_Leiterdaten_Merker_Text, 1},
    {"Formel_merker", Formel_merker_speichern, &Formel_merker, &Formel_merker_Text, 1},
    {"Gravi_merker", Gravi_merker_speichern, &Gravi_merker, &Gravi_merker_Text, 2},
    {"wzsz_merker", wzsz_merker_speichern, &wzsz_merker, &wzsz_merker_Text, 1},
    {"wi_v_wi_merker", wi_v_wi_merker_speichern, &wi_v_wi_merker, &wi_v_wi_merker_Text, 0},
    {"Mess_merker", Mess_merker_speichern, &Mess_merker, &Mess_merker_Text, -1},
    {"cigre_TKW_merker", cigre_TKW_merker_speichern, &cigre_TKW_merker, &cigre_TKW_merker_Text, 1},
    {"Punkt_Komma_Format_merker", Punkt_Komma_Format_merker_speichern, &Punkt_Komma_Format_merker,
     &Punkt_Komma_Format_merker_Text, 1},
    {"Excel_Zelle_Array_Schreiben_Merker", Excel_Zelle_Array_Schreiben_Merker_speichern,
     &Excel_Zelle_Array_Schreiben_Merker, &Excel_Zelle_Array_Schreiben_Merker_Text, 1},
};

const char* const kVorher = "[WUX]\r\nDruckvorschau=1\r\n";

// The options written one after another: the first failed write is told, no later one, and
// every value holds.
TEST_F(SettingNotWritten, EveryOptionHoldsAndTheFileIsToldOnceAtItsFirstFailedWrite) {
    RefusedIni refused(INI_Datei, kVorher);
    In_jeder_Sprache([&](int16_t sprache) {
        Programmname = sprache == 1 ? "Titel" : "Title";
        for (const Option& o : kOptionen) {
            SCOPED_TRACE(o.key);
            *o.variable = 99;
            *o.text = "99";
            o.speichern(o.wert);
            EXPECT_EQ(*o.variable, o.wert);
            EXPECT_EQ(*o.text, std::to_string(o.wert));
        }
        // Once more, each with another value.
        Vollbildmodus_speichern(1);
        Gravi_merker_speichern(3);
        ASSERT_EQ(rec.messages.size(), 1u);
        EXPECT_EQ(rec.messages[0].prompt, Nicht_geschrieben(sprache, INI_Datei, Schreibgeschuetzt(sprache)));
        EXPECT_EQ(rec.messages[0].icon(), sys::vbExclamation);
        EXPECT_EQ(rec.messages[0].title, Programmname);
        EXPECT_EQ(Vollbildmodus, 1);
        EXPECT_EQ(Gravi_merker, 3);
        // The gravity choice is in force with its constant.
        EXPECT_DOUBLE_EQ(Erdbeschleunigung, 9.83);
    });
    EXPECT_EQ(testing_support::ReadFile(INI_Datei), kVorher);
}

// A key the file holds with the value chosen (its section and key in any case, blanks around
// the value) is not written: a file that takes no write refuses nothing then, and a file that
// does is not replaced.
TEST_F(SettingNotWritten, AKeyTheFileHoldsWithTheValueChosenIsNeitherWrittenNorTold) {
    std::string gehalten = "[wux]\r\n";
    for (const Option& o : kOptionen) {
        std::string key = o.key;
        for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        gehalten += key + " = " + std::to_string(o.wert) + " \r\n";
    }
    {
        RefusedIni refused(INI_Datei, gehalten);
        for (const Option& o : kOptionen) {
            SCOPED_TRACE(o.key);
            *o.variable = 99;
            o.speichern(o.wert);
            EXPECT_EQ(*o.variable, o.wert);
        }
        EXPECT_TRUE(rec.messages.empty()) << rec.messages.front().prompt;
        EXPECT_EQ(testing_support::ReadFile(INI_Datei), gehalten);
        // A value the file does not hold is told.
        Gravi_merker_speichern(3);
        ASSERT_EQ(rec.messages.size(), 1u);
        EXPECT_EQ(rec.messages[0].prompt, Nicht_geschrieben(1, INI_Datei, Schreibgeschuetzt(1)));
    }
    // A file that may be written stays the very file, and no lock file is made beside it.
    rec.messages.clear();
    testing_support::WriteFile(INI_Datei, gehalten);
    struct stat vorher {};
    ASSERT_EQ(::stat(INI_Datei.c_str(), &vorher), 0);
    for (const Option& o : kOptionen) o.speichern(o.wert);
    struct stat nachher {};
    ASSERT_EQ(::stat(INI_Datei.c_str(), &nachher), 0);
    EXPECT_EQ(nachher.st_ino, vorher.st_ino);
    EXPECT_EQ(testing_support::FolderListing(dir.path()), std::vector<std::string>{"vzm_8261.ini"});
    EXPECT_TRUE(rec.messages.empty());
}

// Each settings file is told once: another one that refuses writes is told in its turn.
TEST_F(SettingNotWritten, EachFileIsToldOnce) {
    const std::string erste = INI_Datei, zweite = dir.file("zweite.ini");
    RefusedIni a(erste, kVorher), b(zweite, kVorher);
    for (const std::string& datei : {erste, zweite, erste, zweite}) {
        INI_Datei = datei;
        Gravi_merker_speichern(Gravi_merker == 2 ? 3 : 2);
    }
    ASSERT_EQ(rec.messages.size(), 2u);
    EXPECT_EQ(rec.messages[0].prompt, Nicht_geschrieben(1, erste, Schreibgeschuetzt(1)));
    EXPECT_EQ(rec.messages[1].prompt, Nicht_geschrieben(1, zweite, Schreibgeschuetzt(1)));
}

// A file that takes the write tells nothing.
TEST_F(SettingNotWritten, AWrittenOptionTellsNothing) {
    for (const Option& o : kOptionen) {
        SCOPED_TRACE(o.key);
        o.speichern(o.wert);
        EXPECT_EQ(Wux(o.key), std::to_string(o.wert));
    }
    EXPECT_TRUE(rec.messages.empty());
}

// The INI file reached through another member's link in a team's folder, leading to the
// superuser's private file: the setting holds, the message names the link with the reason in
// the user's language, and the private file stays as it was.
TEST_F(SettingNotWritten, AnotherMembersLinkInATeamsFolderIsNamedInTheUsersLanguage) {
    if (::geteuid() != 0) GTEST_SKIP() << "links of another user need the superuser";
    const std::string privat = dir.file("private.ini");
    testing_support::WriteFile(privat, kVorher);
    ASSERT_EQ(::chmod(privat.c_str(), 0600), 0);
    const std::string team = dir.file("team");
    testing_support::MakeTeamFolder(team, testing_support::TeamFolders()[1]);
    INI_Datei = team + "/vzm_8261.ini";
    testing_support::LinkOf(testing_support::kOtherMember, privat, INI_Datei);
    const char* const grund[2] = {"eine Verknüpfung eines anderen Benutzers in einem gemeinsamen Ordner",
                                  "a link of another user in a shared folder"};
    Einmal_gemeldet(Vollbildmodus_speichern, Vollbildmodus, 2, 1, INI_Datei, grund);
    EXPECT_EQ(testing_support::ReadFile(privat), kVorher);
}

// The per-user settings store, its folder to be made behind another member's link in a team's
// folder (to a private folder): nothing is made where the link leads, every setting holds for
// the session, and the store is told once, naming the link, in the user's language.
TEST_F(SettingNotWritten, TheSettingsStoreBehindAnotherMembersLinkIsToldOnceAndNothingIsMadeThere) {
    if (::geteuid() != 0) GTEST_SKIP() << "links of another user need the superuser";
    const std::string file = testing_support::PrivateFile(
        dir.path(), testing_support::kSuperuser, "notes.txt",
        [](const std::string& p) { testing_support::WriteFile(p, "private"); });
    const std::string own = std::filesystem::path(file).parent_path().string();
    testing_support::MakeTeamFolder(dir.file("team"), testing_support::TeamFolders()[0]);
    const std::string link = dir.file("team/config");
    testing_support::LinkOf(testing_support::kOtherMember, own, link);
    const std::string store = link + "/kyt/settings.ini";
    ASSERT_EQ(::setenv("KYT_USER_SETTINGS", store.c_str(), 1), 0);
    const char* const grund[2] = {"eine Verknüpfung eines anderen Benutzers in einem gemeinsamen Ordner",
                                  "a link of another user in a shared folder"};
    In_jeder_Sprache([&](int16_t sprache) {
        ShowDialog = vbFalse;
        Einstellung_ShowDialog_schreiben();
        Einstellung_LangId_schreiben();
        LangId_print = 3;
        Einstellung_LangId_print_schreiben();
        Einstellung_schreiben("LangId", "2");
        ASSERT_EQ(rec.messages.size(), 1u);
        EXPECT_EQ(rec.messages[0].prompt, Nicht_geschrieben(sprache, store + ": " + link, grund[sprache - 1]));
        EXPECT_EQ(LangId_print, 3);
    });
    EXPECT_EQ(testing_support::FolderListing(own), std::vector<std::string>{"notes.txt"});
    EXPECT_EQ(testing_support::ReadFile(file), "private");
}

// Another program keeps writing the file past the wait: the reason says so in our words, once.
// A user who may only read the file and holds a reader's lock on it past the wait is using
// it, not writing it: the reason says that.
TEST_F(SettingNotWritten, AFileAnotherProgramKeepsWritingIsToldAsSuch) {
    using namespace std::chrono_literals;
    const struct {
        const char* holder;
        const testing_support::Account* reader;
        const char* grund[2];
    } holders[] = {
        {"a writer", nullptr,
         {"ein anderes Programm schreibt die Datei gerade und ist nicht rechtzeitig fertig geworden",
          "another program is writing the file and did not finish in time"}},
        {"a reader", &testing_support::kSecondUser,
         {"ein anderes Programm verwendet die Datei", "another program is using the file"}},
    };
    testing_support::WriteFile(INI_Datei, kVorher);
    ASSERT_EQ(::chmod(std::filesystem::path(INI_Datei).parent_path().c_str(), 0755), 0);
    ASSERT_EQ(::chmod(INI_Datei.c_str(), 0644), 0);
    whole_file::SetLockWaitForTest(100ms);
    for (const auto& h : holders) {
        SCOPED_TRACE(h.holder);
        if (h.reader && ::geteuid() != 0) continue;  // a reader of another user needs the superuser
        const auto held = h.reader ? std::make_unique<testing_support::HeldLock>(INI_Datei, *h.reader)
                                   : std::make_unique<testing_support::HeldLock>(INI_Datei);
        ASSERT_TRUE(held->Held());
        Einmal_gemeldet(Vollbildmodus_speichern, Vollbildmodus, 2, 1, INI_Datei, h.grund);
    }
    whole_file::SetLockWaitForTest(0ms);
    EXPECT_EQ(testing_support::ReadFile(INI_Datei), kVorher);
}

// A file or a folder the user may not write (as every user it binds): the option is told
// once with the file and the reason at the end, and holds for the session.
TEST_F(SettingNotWritten, AFileOrFolderTheUserMayNotWriteIsToldWithItsReason) {
    testing_support::InEveryReadOnlyPlace(
        "vzm_8261.ini", [](const std::string& file) { testing_support::WriteFile(file, kVorher); },
        [this](const testing_support::ReadOnlyPlace& place, const std::string& file) {
            INI_Datei = file;
            In_jeder_Sprache([&](int16_t sprache) {
                Gravi_merker = 1;
                Gravi_merker_speichern(3);
                Formel_merker_speichern(1);
                EXPECT_EQ(Gravi_merker, 3);
                EXPECT_EQ(Formel_merker, 1);
                ASSERT_EQ(rec.messages.size(), 1u);
                const std::string& meldung = rec.messages[0].prompt;
                const std::string kopf = Nicht_geschrieben(sprache, file, "");
                const std::string grund = place.Reason(file, sprache == 1);
                EXPECT_EQ(meldung.rfind(kopf, 0), 0u) << meldung;
                ASSERT_GE(meldung.size(), grund.size()) << meldung;
                EXPECT_EQ(meldung.substr(meldung.size() - grund.size()), grund) << meldung;
            });
            EXPECT_EQ(testing_support::ReadFile(file), kVorher);
        });
}

// A folder of the user's own for a test run as that user (the fixture's folder is the
// superuser's alone).
class UsersFolder {
public:
    explicit UsersFolder(const testing_support::Account& user) {
        EXPECT_EQ(::chown(dir_.path().c_str(), user.uid, user.gid), 0);
    }
    std::string file(const std::string& name) const { return dir_.file(name); }

private:
    testing_support::TempDir dir_;
};

// An INI file the user may write but not read: the write reads it first, and the reason is
// that it may not be read. (The superuser reads any file: an ordinary user's case.)
TEST_F(SettingNotWritten, AFileTheUserMayNotReadIsToldWithItsReason) {
    const testing_support::Account user = testing_support::BoundUser();
    UsersFolder ordner(user);
    const std::string file = ordner.file("vzm_8261.ini");
    testing_support::WriteFile(file, "[WUX]\r\nGravi_merker=1\r\n");
    ASSERT_EQ(::chown(file.c_str(), user.uid, user.gid), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0200), 0);
    EXPECT_TRUE(testing_support::RunAs(user, [&] {
        INI_Datei = file;
        const char* const grund[] = {"keine Berechtigung (Permission denied)", "Permission denied"};
        // Even the value the file holds (1) is a failed write: what it holds cannot be known.
        Einmal_gemeldet(Gravi_merker_speichern, Gravi_merker, 1, 2, file, grund);
    }));
    ::chmod(file.c_str(), 0644);
    EXPECT_EQ(testing_support::ReadFile(file), "[WUX]\r\nGravi_merker=1\r\n");
}

// The INI file as a link to a read-only file: the message names the file the program knows
// and, after it, the end of the link, which refused the write.
TEST_F(SettingNotWritten, TheEndOfALinkToAReadOnlyFileIsNamedAsTheFailingFile) {
    for (const testing_support::Account& user : testing_support::TestUsers()) {
        SCOPED_TRACE("as user " + std::to_string(user.uid));
        UsersFolder ordner(user);
        const std::string ziel = ordner.file("eigentlich.ini"), zwischen = ordner.file("zwischen.ini"),
                          link = ordner.file("vzm_8261.ini");
        testing_support::WriteFile(ziel, kVorher);
        ASSERT_EQ(::chown(ziel.c_str(), user.uid, user.gid), 0);
        ASSERT_EQ(::chmod(ziel.c_str(), 0444), 0);
        // A chain of two links: the end is named, not the link between.
        std::filesystem::create_symlink(ziel, zwischen);
        std::filesystem::create_symlink(zwischen, link);
        EXPECT_TRUE(testing_support::RunAs(user, [&] {
            INI_Datei = link;
            const char* const grund[] = {"schreibgeschützt", "read-only"};
            Einmal_gemeldet(Gravi_merker_speichern, Gravi_merker, 3, 2, link + ": " + ziel, grund);
        }));
        EXPECT_EQ(testing_support::ReadFile(ziel), kVorher);
        EXPECT_TRUE(std::filesystem::is_symlink(link));
    }
}

// A value the file cannot take is the value's fault, not the file's: it is told each time as
// such, and the file's one message is still to come.
TEST_F(SettingNotWritten, AValueTheFileCannotTakeIsToldEachTimeAsSuch) {
    In_jeder_Sprache([&](int16_t sprache) {
        testing_support::WriteFile(INI_Datei, kVorher);
        for (const char* wert : {"/daten/a\nb.mdb", "/daten/a\rb.mdb", "/daten/a\nb.mdb"})
            EXPECT_FALSE(INI_Einstellung_schreiben("WUX", "Berechnungsdaten", wert));
        ASSERT_EQ(rec.messages.size(), 3u);
        for (const auto& m : rec.messages)
            EXPECT_EQ(m.prompt, testing_support::Wert_nicht_geschrieben(sprache, INI_Datei));
        EXPECT_EQ(testing_support::ReadFile(INI_Datei), kVorher);
        rec.messages.clear();
        RefusedIni refused(INI_Datei, kVorher);
        Gravi_merker_speichern(Gravi_merker == 2 ? 3 : 2);
        ASSERT_EQ(rec.messages.size(), 1u);
        EXPECT_EQ(rec.messages[0].prompt, Nicht_geschrieben(sprache, INI_Datei, Schreibgeschuetzt(sprache)));
    });
}

}  // namespace
