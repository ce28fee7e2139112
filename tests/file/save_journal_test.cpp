// The journals of saves written in place lie in a folder of the user's own: one the user's
// state folder holds, made closed to everyone else; a folder another user made or may write
// is not taken. A journal is applied only to the file it was written for, and only whole.
#include "platform/file/save_journal.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/as_user.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Account;
using testing_support::RunAs;
using testing_support::TempDir;
using testing_support::WriteFile;

// XDG_STATE_HOME (and HOME) as given for the lifetime of this object.
class StateHome {
public:
    StateHome(const char* state, const char* home) {
        Keep("XDG_STATE_HOME", state, state_);
        Keep("HOME", home, home_);
    }
    ~StateHome() {
        Restore("XDG_STATE_HOME", state_);
        Restore("HOME", home_);
    }

private:
    struct Kept {
        bool was = false;
        std::string value;
    };
    static void Keep(const char* name, const char* value, Kept& kept) {
        const char* now = std::getenv(name);
        kept = {now != nullptr, now ? now : ""};
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    static void Restore(const char* name, const Kept& kept) {
        if (kept.was) ::setenv(name, kept.value.c_str(), 1);
        else ::unsetenv(name);
    }
    Kept state_, home_;
};

mode_t ModeOf(const std::string& p) {
    struct stat st;
    return ::lstat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

TEST(SaveJournal, LiesInAFolderOfTheUsersOwn) {
    const Account user = testing_support::BoundUser();
    TempDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    for (const char* name : {"home", "state", "open", "others"}) fs::create_directory(dir.path() / name);
    if (::geteuid() == 0) {
        for (const char* name : {"home", "state", "open"})
            ASSERT_EQ(::chown(dir.file(name).c_str(), user.uid, user.gid), 0);
        ASSERT_EQ(::chown(dir.file("others").c_str(), testing_support::kSecondUser.uid, testing_support::kSecondUser.gid), 0);
    }
    ASSERT_EQ(::chmod(dir.file("home").c_str(), 0755), 0);
    ASSERT_EQ(::chmod(dir.file("open").c_str(), 0777), 0);
    EXPECT_TRUE(RunAs(user, [&] {
        {
            // The home folder's ~/.local/state, made where missing; the journals' folder closed.
            StateHome env(nullptr, dir.file("home").c_str());
            EXPECT_EQ(whole_file::JournalFolder(false), "");
            EXPECT_FALSE(fs::exists(dir.file("home/.local")));
            EXPECT_EQ(whole_file::JournalFolder(true), dir.file("home/.local/state/kyt-saves"));
            EXPECT_EQ(ModeOf(dir.file("home/.local/state/kyt-saves")), 0700u);
            EXPECT_EQ(whole_file::JournalFolder(false), dir.file("home/.local/state/kyt-saves"));
        }
        {
            // XDG_STATE_HOME first; a journals' folder opened since is closed again.
            StateHome env(dir.file("state").c_str(), dir.file("home").c_str());
            EXPECT_EQ(whole_file::JournalFolder(true), dir.file("state/kyt-saves"));
            for (const mode_t opened : {0755u, 0750u, 0705u, 0710u}) {
                SCOPED_TRACE(opened);
                ASSERT_EQ(::chmod(dir.file("state/kyt-saves").c_str(), opened), 0);
                EXPECT_EQ(whole_file::JournalFolder(false), "");
                EXPECT_EQ(whole_file::JournalFolder(true), dir.file("state/kyt-saves"));
                EXPECT_EQ(ModeOf(dir.file("state/kyt-saves")), 0700u);
            }
        }
        {
            // A state folder not given as an absolute path counts as none given.
            StateHome env("no-such-folder/state", dir.file("home").c_str());
            EXPECT_EQ(whole_file::JournalFolder(true), dir.file("home/.local/state/kyt-saves"));
        }
        // A state folder others may write, or another user's, is not taken; nor a link.
        for (const char* name : {"open", "others"}) {
            SCOPED_TRACE(name);
            if (::geteuid() != 0 && std::string(name) == "others") continue;
            StateHome env(dir.file(name).c_str(), nullptr);
            EXPECT_EQ(whole_file::JournalFolder(true), "");
            EXPECT_FALSE(fs::exists(dir.file(name) + "/kyt-saves"));
        }
        fs::create_directory_symlink(dir.file("state"), dir.file("state/link"));
        StateHome env(dir.file("state/link").c_str(), nullptr);
        EXPECT_EQ(whole_file::JournalFolder(true), "");
    }));
}

// The superuser started with another user's home folder (as sudo leaves it) takes no folder of
// that user for its journals, not even one ready made: that user could change what the next
// start writes into the superuser's files.
TEST(SaveJournal, TheSuperuserTakesNoFolderOfAnotherUser) {
    if (::geteuid() != 0) GTEST_SKIP() << "another user's home folder needs the superuser";
    const Account user = testing_support::kFirstUser;
    TempDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    const std::string home = dir.file("home");
    fs::create_directories(home + "/.local/state/kyt-saves");
    for (const std::string& p : {home, home + "/.local", home + "/.local/state", home + "/.local/state/kyt-saves"}) {
        ASSERT_EQ(::chown(p.c_str(), user.uid, user.gid), 0);
        ASSERT_EQ(::chmod(p.c_str(), 0700), 0);
    }
    for (const bool by_state : {false, true}) {
        SCOPED_TRACE(by_state ? "XDG_STATE_HOME" : "HOME");
        StateHome env(by_state ? (home + "/.local/state").c_str() : nullptr, home.c_str());
        EXPECT_EQ(whole_file::JournalFolder(false), "");
        EXPECT_EQ(whole_file::JournalFolder(true), "");
    }
    EXPECT_EQ(testing_support::FolderListing(home + "/.local/state/kyt-saves"), std::vector<std::string>{});
}

TEST(SaveJournal, IsAppliedOnlyWholeAndToTheFileItWasWrittenFor) {
    TempDir dir;
    fs::create_directory(dir.path() / "state");
    ASSERT_EQ(::chmod(dir.file("state").c_str(), 0700), 0);
    StateHome env(dir.file("state").c_str(), nullptr);
    const std::string file = dir.file("list.tsv"), other = dir.file("other.tsv");
    WriteFile(file, "old");
    struct stat st;
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    const std::string journal = whole_file::WriteJournal(file, st, "new\ncontent\n");
    ASSERT_NE(journal, "");
    EXPECT_EQ(testing_support::FolderListing(dir.file("state/kyt-saves")),
              std::vector<std::string>{fs::path(journal).filename().string()});
    std::string bytes, found;
    // Another file with that number (the first one removed meanwhile): not applied, removed;
    // so also where its name is as long as the first one's.
    EXPECT_FALSE(whole_file::JournalOf(other, st, bytes, found));
    EXPECT_FALSE(fs::exists(journal));
    ASSERT_EQ(whole_file::WriteJournal(file, st, "new\ncontent\n"), journal);
    EXPECT_FALSE(whole_file::JournalOf(dir.file("last.tsv"), st, bytes, found));
    EXPECT_EQ(bytes, "");
    EXPECT_FALSE(fs::exists(journal));

    ASSERT_EQ(whole_file::WriteJournal(file, st, "new\ncontent\n"), journal);
    EXPECT_TRUE(whole_file::JournalOf(file, st, bytes, found));
    EXPECT_EQ(bytes, "new\ncontent\n");
    EXPECT_EQ(found, journal);

    // Cut off while it was written (shorter or longer than it says), or no journal at all.
    for (const std::string& text : {std::string("kyt save journal 1\n") + file + "\n12\nnew\ncont",
                                    std::string("kyt save journal 1\n") + file + "\n12\nnew\ncontent\nmore",
                                    std::string("kyt save journal 1\n") + file + "\nx\n",
                                    std::string("something else\n")}) {
        SCOPED_TRACE(text);
        WriteFile(journal, text);
        EXPECT_FALSE(whole_file::JournalOf(file, st, bytes, found));
        EXPECT_EQ(bytes, "");
        EXPECT_FALSE(fs::exists(journal));
    }
    // A part of a journal whose writing was cut off goes too.
    WriteFile(journal + ".part123", "kyt save journal 1\n");
    EXPECT_FALSE(whole_file::JournalOf(file, st, bytes, found));
    EXPECT_EQ(testing_support::FolderListing(dir.file("state/kyt-saves")), std::vector<std::string>{});
}

}  // namespace
