#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "platform/file/locked_update.h"
#include "platform/ini/ini.h"
#include "support/as_user.h"
#include "support/planted_link.h"
#include "support/access_lists.h"
#include "support/read_only_places.h"
#include "support/temp_dir.h"
#include "support/together.h"

using ini::GetPrivateProfileString;
using ini::WritePrivateProfileString;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;
namespace fs = std::filesystem;

namespace {

// The shared file as the conductor-database program writes it: CRLF, comments,
// its own section, text in its single-byte code page, no line break at the end.
const std::string kShared =
    "; Verbindungsdatei\r\n"
    "[Seildatei]\r\n"
    "Seildatenbanknamepluspfad=/opt/qlim/Gr\xFC\xDF" "e.exe\r\n"
    "Einseil1_dat=/data/einseil1.dat\r\n"
    "\r\n"
    "[WUX]\r\n"
    "  Formel_Merker = 2   \r\n"
    "; nicht \xE4ndern\r\n"
    "Druckvorschau=1\r\n"
    "\r\n"
    "[QLIM]\r\n"
    "Fenster=0,0,800,600";

std::vector<std::string> FolderEntries(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    return names;
}

}  // namespace

TEST(IniWrite, ReplacingAValueChangesOnlyItsLine) {
    TempDir dir;
    std::string path = dir.file("vzm_8261.ini");
    WriteFile(path, kShared);
    ASSERT_TRUE(WritePrivateProfileString("wux", "formel_merker", "1", path));
    std::string expected = kShared;
    expected.replace(expected.find("  Formel_Merker = 2   "), 22, "  Formel_Merker=1");
    EXPECT_EQ(ReadFile(path), expected);
    EXPECT_EQ(GetPrivateProfileString("WUX", "Formel_merker", "", path), "1");

    // The last line of the file, which has no line break, keeps having none.
    ASSERT_TRUE(WritePrivateProfileString("QLIM", "Fenster", "1,2,3,4", path));
    expected.replace(expected.find("Fenster=0,0,800,600"), 19, "Fenster=1,2,3,4");
    EXPECT_EQ(ReadFile(path), expected);

    // Writing a value with the other program's bytes keeps them as they are.
    ASSERT_TRUE(WritePrivateProfileString("Seildatei", "Seildatenbanknamepluspfad", "/opt/\xE4" "rger.exe", path));
    EXPECT_EQ(GetPrivateProfileString("Seildatei", "Seildatenbanknamepluspfad", "", path), "/opt/\xE4" "rger.exe");
}

TEST(IniWrite, NewKeysAndSectionsAreAddedInTheFilesLineEnding) {
    TempDir dir;
    std::string path = dir.file("vzm_8261.ini");
    WriteFile(path, kShared);
    ASSERT_TRUE(WritePrivateProfileString("WUX", "Vollbildmodus", "2", path));
    ASSERT_TRUE(WritePrivateProfileString("QLIM", "Neu", "x", path));
    ASSERT_TRUE(WritePrivateProfileString("Printer", "DeviceName", "PDF Drucker", path));
    EXPECT_EQ(ReadFile(path),
              "; Verbindungsdatei\r\n"
              "[Seildatei]\r\n"
              "Seildatenbanknamepluspfad=/opt/qlim/Gr\xFC\xDF" "e.exe\r\n"
              "Einseil1_dat=/data/einseil1.dat\r\n"
              "\r\n"
              "[WUX]\r\n"
              "  Formel_Merker = 2   \r\n"
              "; nicht \xE4ndern\r\n"
              "Druckvorschau=1\r\n"
              "Vollbildmodus=2\r\n"
              "\r\n"
              "[QLIM]\r\n"
              "Fenster=0,0,800,600\r\n"
              "Neu=x\r\n"
              "\r\n"
              "[Printer]\r\n"
              "DeviceName=PDF Drucker\r\n");
}

TEST(IniWrite, CreatesAMissingFileButNoFolder) {
    TempDir dir;
    std::string path = dir.file("new.ini");
    ASSERT_TRUE(WritePrivateProfileString("WUX", "Mess_merker", "0", path));
    ASSERT_TRUE(WritePrivateProfileString("WUX", "wzsz_merker", "", path));
    EXPECT_EQ(ReadFile(path), "[WUX]\nMess_merker=0\nwzsz_merker=\n");
    EXPECT_EQ(GetPrivateProfileString("WUX", "wzsz_merker", "default", path), "");

    EXPECT_FALSE(WritePrivateProfileString("WUX", "Mess_merker", "0", dir.file("missing/new.ini")));
    EXPECT_FALSE(fs::exists(dir.file("missing")));
}

TEST(IniWrite, LineBreaksAndUnreadableNamesAreRefusedAndNothingIsWritten) {
    TempDir dir;
    std::string path = dir.file("vzm_8261.ini");
    WriteFile(path, kShared);
    struct Case { const char* section; const char* key; std::string value; };
    for (const Case& c : {Case{"WUX", "Druckvorschau", "1\r\n[Evil]"}, Case{"WUX", "Druckvorschau", "a\rb"},
                          Case{"WUX", "Druckvorschau", "a\nb"}, Case{"WUX", "Druckvorschau", std::string("a\0b", 3)},
                          Case{"WUX", "Druck\nvorschau", "1"}, Case{"WUX", "a=b", "1"}, Case{"WUX", ";x", "1"},
                          Case{"WUX", "  ", "1"}, Case{"W]UX", "k", "1"}, Case{"", "k", "1"}}) {
        EXPECT_FALSE(WritePrivateProfileString(c.section, c.key, c.value, path)) << c.key << " " << c.value;
        EXPECT_EQ(ReadFile(path), kShared);
    }
    EXPECT_FALSE(WritePrivateProfileString("WUX", "k", "a\nb", dir.file("other.ini")));
    EXPECT_FALSE(fs::exists(dir.file("other.ini")));
}

TEST(IniWrite, RewriteIsAtomicAndKeepsModeAndLinks) {
    TempDir dir;
    fs::create_directory(dir.path() / "real");
    std::string real = dir.file("real/vzm_8261.ini");
    WriteFile(real, kShared);
    ::chmod(real.c_str(), 0640);
    std::string link = dir.file("link.ini");
    fs::create_symlink(real, link);

    for (int i = 0; i < 5; ++i) ASSERT_TRUE(WritePrivateProfileString("WUX", "Druckvorschau", std::to_string(i), link));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(GetPrivateProfileString("WUX", "Druckvorschau", "", real), "4");
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all, fs::perms(0640));
    // Nothing is left beside the file the link leads to.
    EXPECT_EQ(testing_support::FolderListing(dir.path() / "real"), (std::vector<std::string>{"vzm_8261.ini"}));
}

TEST(IniWrite, ConcurrentWritersLoseNoKey) {
    TempDir dir;
    std::string path = dir.file("t.ini");
    auto key = [](int t, int i) {
        return std::string("k").append(std::to_string(t)).append("_").append(std::to_string(i));
    };
    const char* const sections[] = {"S0", "S1"};
    std::vector<std::thread> threads;
    for (int t = 0; t < 6; ++t)
        threads.emplace_back([t, &path, &key, &sections] {
            for (int i = 0; i < 10; ++i) WritePrivateProfileString(sections[t % 2], key(t, i), std::to_string(i), path);
        });
    for (auto& th : threads) th.join();
    for (int t = 0; t < 6; ++t)
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(GetPrivateProfileString(sections[t % 2], key(t, i), "missing", path), std::to_string(i));
    EXPECT_EQ(testing_support::FolderListing(dir.path()), (std::vector<std::string>{"t.ini"}));
}

// The main program and the conductor-database program write the shared file at the same
// moment: each write waits for the other's, so no key is lost and each says so truly.
TEST(IniWrite, ProcessesWritingAtTheSameMomentLoseNoKey) {
    TempDir dir;
    constexpr int kRounds = 10, kProcesses = 2, kKeys = 10;
    auto key = [](int p, int i) { return "k" + std::to_string(p) + "_" + std::to_string(i); };
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        const std::string path = dir.file("vzm_" + std::to_string(round) + ".ini");
        WriteFile(path, kShared);
        const std::vector<int> failed = testing_support::RunTogether(kProcesses, [&](int p) {
            int failures = 0;
            for (int i = 0; i < kKeys; ++i)
                failures += WritePrivateProfileString("WUX", key(p, i), std::to_string(i), path) ? 0 : 1;
            return failures;
        });
        EXPECT_EQ(failed, std::vector<int>(kProcesses, 0));
        for (int p = 0; p < kProcesses; ++p)
            for (int i = 0; i < kKeys; ++i)
                EXPECT_EQ(GetPrivateProfileString("WUX", key(p, i), "missing", path), std::to_string(i)) << key(p, i);
        EXPECT_EQ(GetPrivateProfileString("QLIM", "Fenster", "missing", path), "0,0,800,600");
    }
}

// A write that another process keeps waiting past the limit writes nothing and says so.
TEST(IniWrite, AWriteGivesUpWhenAnotherProcessHoldsTheFile) {
    using namespace std::chrono_literals;
    TempDir dir;
    const std::string path = dir.file("vzm_8261.ini");
    WriteFile(path, kShared);
    whole_file::SetLockWaitForTest(200ms);
    {
        testing_support::HeldLock held(path);
        ASSERT_TRUE(held.Held());
        EXPECT_FALSE(WritePrivateProfileString("WUX", "Druckvorschau", "0", path));
        EXPECT_FALSE(WritePrivateProfileString("Neu", "Schluessel", "1", path));
        EXPECT_EQ(ReadFile(path), kShared);
    }
    whole_file::SetLockWaitForTest(0ms);
    EXPECT_TRUE(WritePrivateProfileString("WUX", "Druckvorschau", "0", path));
    EXPECT_EQ(GetPrivateProfileString("WUX", "Druckvorschau", "", path), "0");
}

namespace {

// Writing to a CRLF file whose last line ends in a lone CR completes that line break to
// CRLF, so that the file keeps one kind of line ending.
TEST(IniWrite, LoneCrEndingTheFileIsCompletedNotJoined) {
    TempDir dir;
    std::string path = dir.file("t.ini");
    const struct {
        const char* section;
        const char* key;
        const char* before;
        const char* after;
        const char* druckvorschau;  // read back after the write
    } cases[] = {
        {"WUX", "Druckvorschau", "[WUX]\r\nDruckvorschau=1\r", "[WUX]\r\nDruckvorschau=0\r", "0"},
        {"WUX", "Neu", "[WUX]\r\nDruckvorschau=1\r", "[WUX]\r\nDruckvorschau=1\r\nNeu=0\r\n", "1"},
        {"QLIM", "Neu", "[WUX]\r\nDruckvorschau=1\r", "[WUX]\r\nDruckvorschau=1\r\n\r\n[QLIM]\r\nNeu=0\r\n", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        WriteFile(path, c.before);
        ASSERT_TRUE(WritePrivateProfileString(c.section, c.key, "0", path));
        EXPECT_EQ(ReadFile(path), c.after);
        EXPECT_EQ(GetPrivateProfileString(c.section, c.key, "missing", path), "0");
        EXPECT_EQ(GetPrivateProfileString("WUX", "Druckvorschau", "missing", path), c.druckvorschau);
    }
}

// A key the file holds with the value written (its section and key in any case, blanks around
// the value) changes nothing: the file is not touched, not even a lock file made beside it, so
// a read-only file refuses nothing then. Any other value, or the key in another section, is a
// write as before.
TEST(IniWrite, AKeyHeldWithTheValueIsNotWrittenAgain) {
    TempDir dir;
    const std::string path = dir.file("vzm_8261.ini");
    WriteFile(path, kShared);
    const struct {
        const char* section;
        const char* key;
        const char* value;
        bool held;
    } cases[] = {
        {"WUX", "Formel_Merker", "2", true},     // stored as "  Formel_Merker = 2   "
        {"wux", "formel_merker", "2", true},
        {" WUX ", "Druckvorschau", "1", true},
        {"Seildatei", "Einseil1_dat", "/data/einseil1.dat", true},
        {"QLIM", "Fenster", "0,0,800,600", true},  // the last line, without a line break
        {"WUX", "Formel_Merker", "1", false},
        {"WUX", "Druckvorschau", "01", false},
        {"Seildatei", "Druckvorschau", "1", false},  // another section's key
        {"WUX", "Einseil1_dat", "/data/einseil1.dat", false},
        {"WUX", "Neu", "", false},
    };
    for (mode_t mode : {0644, 0444}) {
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        for (const auto& c : cases) {
            if (!c.held && mode == 0644) continue;  // would change the file for the next case
            SCOPED_TRACE(std::string(c.section) + " " + c.key + " mode " + std::to_string(mode));
            struct stat vorher {};
            ASSERT_EQ(::stat(path.c_str(), &vorher), 0);
            const ini::WriteResult r = ini::WriteProfileString(c.section, c.key, c.value, path);
            EXPECT_EQ(r.fault, c.held ? ini::WriteFault::None : ini::WriteFault::Failed);
            struct stat nachher {};
            ASSERT_EQ(::stat(path.c_str(), &nachher), 0);
            EXPECT_EQ(nachher.st_ino, vorher.st_ino);
            EXPECT_EQ(ReadFile(path), kShared);
            EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string>{"vzm_8261.ini"});
        }
    }
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    // A value that differs is written.
    EXPECT_TRUE(WritePrivateProfileString("WUX", "Formel_Merker", "1", path));
    EXPECT_EQ(GetPrivateProfileString("WUX", "Formel_Merker", "", path), "1");
}

// A settings file the user may write but not read (its mode 0200, or an access list that lets
// the user write it and nothing more) cannot be read before a key is written into it: the key
// is refused, saying why, and the file keeps every key it held, where writing it from nothing
// would leave that one key. As an ordinary user, whom the file's rights bind.
TEST(IniWrite, AFileTheUserMayWriteButNotReadIsNotWrittenAndKeepsEveryKey) {
    if (::geteuid() != 0) GTEST_SKIP() << "another user's file and an ordinary user need the superuser";
    const testing_support::Account user = testing_support::kFirstUser;
    const struct {
        const char* what;
        uid_t owner;
        mode_t mode;
        const char* access;  // "" for none
    } cases[] = {
        {"the user's file, 0200", user.uid, 0200, ""},
        {"the superuser's file, its access list letting the user write only", 0, 0600,
         "u::rw-,u:1001:-w-,g::---,m::rw-,o::---"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        ASSERT_EQ(::chown(dir.path().c_str(), user.uid, user.gid), 0);
        const std::string path = dir.file("vzm_8261.ini");
        WriteFile(path, kShared);
        ASSERT_EQ(::chown(path.c_str(), c.owner, c.owner == 0 ? 0 : user.gid), 0);
        ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
        if (*c.access) testing_support::SetAccess(path, c.access);
        EXPECT_TRUE(testing_support::RunAs(user, [&] {
            for (const char* section : {"WUX", "Neu"}) {
                const ini::WriteResult r = ini::WriteProfileString(section, "Druckvorschau", "0", path);
                EXPECT_EQ(r.fault, ini::WriteFault::Failed);
                EXPECT_EQ(r.reason.fault, whole_file::Fault::System);
                EXPECT_EQ(r.reason.error, EACCES);
            }
        }));
        EXPECT_EQ(ReadFile(path), kShared);  // read as the superuser
        EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string>{"vzm_8261.ini"});
    }
}

// A read-only file (no write bit, which binds the superuser too, as the read-only
// attribute does), directly or behind a link, is not written: false, the same bytes,
// the same mode, no file left beside it.
TEST(IniWrite, ReadOnlyFileIsRefusedAndLeftUntouched) {
    TempDir dir;
    std::string real = dir.file("vzm_8261.ini");
    std::string link = dir.file("link.ini");
    WriteFile(real, kShared);
    fs::create_symlink(real, link);
    for (mode_t mode : {0444, 0440, 0400, 0000}) {
        ASSERT_EQ(::chmod(real.c_str(), mode), 0);
        for (const std::string& path : {real, link}) {
            for (const char* section : {"WUX", "Seildatei", "Neu"}) {
                SCOPED_TRACE(path + " " + section + " mode " + std::to_string(mode));
                EXPECT_FALSE(WritePrivateProfileString(section, "Druckvorschau", "0", path));
                ASSERT_EQ(::chmod(real.c_str(), 0600), 0);  // to read it back
                EXPECT_EQ(ReadFile(real), kShared);
                ASSERT_EQ(::chmod(real.c_str(), mode), 0);
                EXPECT_EQ(fs::status(real).permissions() & fs::perms::all, fs::perms(mode));
                EXPECT_TRUE(fs::is_symlink(link));
                EXPECT_EQ(FolderEntries(dir.path()).size(), 2u);
            }
        }
    }
    ASSERT_EQ(::chmod(real.c_str(), 0644), 0);
    EXPECT_TRUE(WritePrivateProfileString("WUX", "Druckvorschau", "0", real));
}

}  // namespace

namespace {

// In a folder all users write (the common application-data folder), another user's link in
// the INI file's place, to a file of the victim or to one not there yet, leads no write
// there: false, the victim's folder as it was, and no lock file beside the link. As this
// user and, under the superuser, as an ordinary one, who may write the victim's folder.
TEST(IniWrite, AnotherUsersLinkInASharedFolderIsNotWrittenThrough) {
    if (::geteuid() != 0) GTEST_SKIP() << "links of another user need the superuser";
    for (const testing_support::Account& me : testing_support::TestUsers()) {
        SCOPED_TRACE("as user " + std::to_string(me.uid));
        TempDir dir;
        const std::string victim = dir.file("victim/secret.txt");
        testing_support::VictimAndSharedFolders(dir.path() / "victim", dir.path() / "shared", me,
                                                [&] { WriteFile(victim, kShared); });
        const std::string ini = dir.file("shared/vzm_8261.ini");
        for (const std::string& target : {victim, dir.file("victim/new.ini")}) {
            SCOPED_TRACE(target);
            fs::remove(ini);
            testing_support::PlantLink(target, ini);
            EXPECT_TRUE(testing_support::RunAs(me, [&] {
                EXPECT_FALSE(WritePrivateProfileString("WUX", "Druckvorschau", "0", ini));
                EXPECT_EQ(ReadFile(victim), kShared);
                EXPECT_EQ(testing_support::FolderListing(dir.path() / "victim"),
                          std::vector<std::string>{"secret.txt"});
                EXPECT_EQ(testing_support::FolderListing(dir.path() / "shared"),
                          std::vector<std::string>{"vzm_8261.ini"});
            }));
        }
    }
}

// In a team's folder (writable by its group, or opened by an access list), another member's
// link in the INI file's place leads neither a member's write nor the superuser's into the
// private file it names: false, the reason naming the link. The member's own link and the
// folder owner's are written through.
TEST(IniWrite, APlantedLinkInATeamsFolderIsWrittenThroughOnlyWhereItIsTheUsersOrTheFolderOwners) {
    const bool skipped = testing_support::InEveryPlantedLink(
        "vzm_8261.ini", [](const std::string& ini) { WriteFile(ini, kShared); },
        [](const testing_support::PlantedLink& planted, const std::string& ini) {
            EXPECT_EQ(WritePrivateProfileString("WUX", "Druckvorschau", "0", ini), planted.followed);
            EXPECT_EQ(GetPrivateProfileString("WUX", "Druckvorschau", "", ini), planted.followed ? "0" : "1");
            if (planted.followed) return;
            const ini::WriteResult r = ini::WriteProfileString("WUX", "Formel_Merker", "1", ini);
            EXPECT_EQ(r.fault, ini::WriteFault::Failed);
            EXPECT_EQ(r.reason.fault, whole_file::Fault::ForeignLink);
            EXPECT_EQ(r.reason.target, ini);
        });
    if (skipped) GTEST_SKIP() << "links of another user need the superuser";
}

// A file or folder the user may not write (another user's file, a folder the user may not
// write, as well as a file without any write bit) is not written: false, the same bytes,
// no copy left beside it.
TEST(IniWrite, AFileOrFolderTheUserMayNotWriteIsRefusedAndLeftUntouched) {
    testing_support::InEveryReadOnlyPlace(
        "vzm_8261.ini", [](const std::string& ini) { WriteFile(ini, kShared); },
        [](const testing_support::ReadOnlyPlace&, const std::string& ini) {
            EXPECT_FALSE(WritePrivateProfileString("WUX", "Druckvorschau", "0", ini));
            EXPECT_EQ(ReadFile(ini), kShared);
            EXPECT_EQ(testing_support::FolderListing(fs::path(ini).parent_path()),
                      std::vector<std::string>{"vzm_8261.ini"});
        });
}

// A file the user may write in a folder that does not let the user replace it (an
// administrator's data folder among them) takes the key, written in place: the same file,
// its owner and mode as they were, the other keys kept, nothing left beside it.
TEST(IniWrite, AFileTheFolderDoesNotLetTheUserReplaceTakesTheKeyInPlace) {
    testing_support::InEveryPlaceWrittenInPlace(
        "vzm_8261.ini", [](const std::string& ini) { WriteFile(ini, kShared); },
        [](const testing_support::ReadOnlyPlace&, const std::string& ini) {
            struct stat before, after;
            ASSERT_EQ(::stat(ini.c_str(), &before), 0);
            EXPECT_TRUE(WritePrivateProfileString("WUX", "Druckvorschau", "0", ini));
            EXPECT_EQ(GetPrivateProfileString("WUX", "Druckvorschau", "", ini), "0");
            ASSERT_EQ(::stat(ini.c_str(), &after), 0);
            EXPECT_EQ(after.st_ino, before.st_ino);
            EXPECT_EQ(after.st_uid, before.st_uid);
            EXPECT_EQ(after.st_gid, before.st_gid);
            EXPECT_EQ(after.st_mode, before.st_mode);
            EXPECT_EQ(testing_support::FolderListing(fs::path(ini).parent_path()),
                      std::vector<std::string>{"vzm_8261.ini"});
        });
}

}  // namespace

namespace {

// A rewrite keeps each line's own ending, and new lines take the file's own (its first):
// files of CR, CRLF and LF endings and mixed ones, with and without an ending at the end.
TEST(IniWrite, ARewriteKeepsTheFilesLineEndings) {
    TempDir dir;
    const std::string path = dir.file("t.ini");
    const struct {
        const char* before;
        const char* section;
        const char* key;
        const char* after;
    } cases[] = {
        {"[WUX]\rA=1\r", "WUX", "A", "[WUX]\rA=0\r"},
        {"[WUX]\rA=1\r", "WUX", "B", "[WUX]\rA=1\rB=0\r"},
        {"[WUX]\rA=1\r", "Neu", "B", "[WUX]\rA=1\r\r[Neu]\rB=0\r"},
        {"[WUX]\rA=1", "WUX", "B", "[WUX]\rA=1\rB=0\r"},
        {"[WUX]\rA=1\r\r[QLIM]\rC=2\r", "WUX", "B", "[WUX]\rA=1\rB=0\r\r[QLIM]\rC=2\r"},
        {"[WUX]\r", "WUX", "Neu", "[WUX]\rNeu=0\r"},
        {"[WUX]\r\nA=1\rB=2\n", "WUX", "C", "[WUX]\r\nA=1\rB=2\nC=0\r\n"},
        {"[WUX]\r\nA=1\rB=2\n", "WUX", "A", "[WUX]\r\nA=0\rB=2\n"},
        {"[WUX]\nA=1\r\nB=2\r", "WUX", "C", "[WUX]\nA=1\r\nB=2\rC=0\n"},
        {"[WUX]\nA=1\n", "WUX", "B", "[WUX]\nA=1\nB=0\n"},
        {"[WUX]\r\nA=1\r\n", "WUX", "B", "[WUX]\r\nA=1\r\nB=0\r\n"},
        {"\xEF\xBB\xBF[WUX]\rA=1\r", "WUX", "B", "\xEF\xBB\xBF[WUX]\rA=1\rB=0\r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        WriteFile(path, c.before);
        ASSERT_TRUE(WritePrivateProfileString(c.section, c.key, "0", path));
        EXPECT_EQ(ReadFile(path), c.after);
        EXPECT_EQ(GetPrivateProfileString(c.section, c.key, "missing", path), "0");
    }
}

// Each failed write says why: the value or name the file cannot take, another program
// writing the file past the wait, the file's own fault; the bool answer agrees.
TEST(IniWrite, AFailedWriteGivesItsReason) {
    using namespace std::chrono_literals;
    TempDir dir;
    const std::string path = dir.file("vzm_8261.ini");
    WriteFile(path, kShared);
    const struct {
        const char* key;
        const char* value;
        ini::WriteFault fault;
    } unstorable[] = {
        {"Druckvorschau", "1\r\n[Evil]", ini::WriteFault::Unstorable},
        {"Druckvorschau", "a\rb", ini::WriteFault::Unstorable},
        {"a=b", "1", ini::WriteFault::Unstorable},
        {"Druckvorschau", "0", ini::WriteFault::None},
    };
    for (const auto& c : unstorable) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ini::WriteProfileString("WUX", c.key, c.value, path).fault, c.fault);
    }

    whole_file::SetLockWaitForTest(100ms);
    {
        testing_support::HeldLock held(path);
        ASSERT_TRUE(held.Held());
        EXPECT_EQ(ini::WriteProfileString("WUX", "Druckvorschau", "1", path).fault, ini::WriteFault::Busy);
    }
    whole_file::SetLockWaitForTest(0ms);

    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    const ini::WriteResult ro = ini::WriteProfileString("WUX", "Druckvorschau", "1", path);
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    EXPECT_EQ(ro.fault, ini::WriteFault::Failed);
    EXPECT_EQ(ro.reason.fault, whole_file::Fault::ReadOnly);
    EXPECT_EQ(ro.reason.target, path);

    const std::string folder = dir.file("folder.ini");
    fs::create_directory(folder);
    const ini::WriteResult nr = ini::WriteProfileString("WUX", "Druckvorschau", "1", folder);
    EXPECT_EQ(nr.fault, ini::WriteFault::Failed);
    EXPECT_EQ(nr.reason.fault, whole_file::Fault::NotRegular);
    EXPECT_EQ(GetPrivateProfileString("WUX", "Druckvorschau", "", path), "0");
}

}  // namespace

namespace {

// A settings file of 64 KB (some 1300 keys, far beyond any piece a read or write goes in) keeps
// every key and its value across writes that move them all (a value at its start growing) and
// add one at its end: by replace in the user's folder, and in place wherever it is written so.
TEST(IniWrite, ASettingsFileOf64KbKeepsEveryKeyAcrossAWrite) {
    std::string content = "[WUX]\r\nDruckvorschau=1\r\n";
    std::vector<std::pair<std::string, std::string>> keys;
    for (int i = 0; content.size() < (64u << 10); ++i) {
        const std::string section = "Abschnitt" + std::to_string(i / 100);
        if (i % 100 == 0) content += "[" + section + "]\r\n";
        keys.push_back({section, "Schluessel" + std::to_string(i)});
        const std::string value = std::to_string(i * 7919) + std::string(24, static_cast<char>('a' + i % 26));
        content += keys.back().second + "=" + value + "\r\n";
        keys.back().second += "=" + value;
    }
    auto check = [&](const std::string& ini) {
        EXPECT_TRUE(WritePrivateProfileString("WUX", "Druckvorschau", std::string(40, '2'), ini));
        EXPECT_TRUE(WritePrivateProfileString("Ende", "Neu", "1", ini));
        const ini::ReadScope scope(ini);
        int lost = 0;
        for (const auto& [section, line] : keys) {
            const std::size_t eq = line.find('=');
            if (ini::GetProfileValue(section, line.substr(0, eq), ini) != line.substr(eq + 1)) ++lost;
        }
        EXPECT_EQ(lost, 0) << "of " << keys.size() << " keys";
        EXPECT_EQ(GetPrivateProfileString("WUX", "Druckvorschau", "", ini), std::string(40, '2'));
        EXPECT_EQ(GetPrivateProfileString("Ende", "Neu", "", ini), "1");
        EXPECT_EQ(ReadFile(ini).size(), content.size() + 39 + std::string("\r\n[Ende]\r\nNeu=1\r\n").size());
    };
    ASSERT_GE(content.size(), 64u << 10);
    for (const testing_support::Account& me : testing_support::TestUsers()) {
        SCOPED_TRACE("by replace, as user " + std::to_string(me.uid));
        TempDir dir;
        ASSERT_EQ(::chown(dir.path().c_str(), me.uid, me.gid), 0);
        EXPECT_TRUE(testing_support::RunAs(me, [&] {
            const std::string ini = dir.file("vzm_8261.ini");
            WriteFile(ini, content);
            check(ini);
        }));
    }
    testing_support::InEveryPlaceWrittenInPlace(
        "vzm_8261.ini", [&](const std::string& ini) { WriteFile(ini, content); },
        [&](const testing_support::ReadOnlyPlace&, const std::string& ini) { check(ini); });
}

}  // namespace
