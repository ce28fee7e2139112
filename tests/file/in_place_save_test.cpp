// A save written in place (a file the user may write in a folder that does not let the user
// replace it): killed at any step, the file ends with the old content or the new one whole,
// the new one completed from the journal by the next start or the next save; a write that
// fails puts the old content back; the file stays the same file, its owner and mode as they
// were; writers of several users at once lose nothing. Run as an ordinary user, for whom the
// folder's permissions bind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/file/lock_call.h"
#include "platform/file/locked_update.h"
#include "platform/file/save_journal.h"
#include "platform/file/whole_file.h"
#include "platform/ini/ini.h"
#include "support/as_user.h"
#include "support/lock_checks.h"
#include "support/temp_dir.h"
#include "support/together.h"
#include "users_file_in_closed_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing_support::Account;
using testing_support::ReadFile;
using testing_support::RunAs;
using testing_support::TempDir;
using testing_support::WriteFile;
using whole_file::Step;

using in_place_test::AsUserWithState;
using in_place_test::JournalsIn;

// A state folder of account's own in dir, for its journals.
std::string StateFolderOf(const TempDir& dir, const Account& account) {
    const std::string state = dir.file("state-" + std::to_string(account.uid));
    fs::create_directory(state);
    if (::geteuid() == 0 && ::chown(state.c_str(), account.uid, account.gid) != 0) return {};
    return ::chmod(state.c_str(), 0700) == 0 ? state : std::string();
}

// The steps of a save in place, each a place where a kill may cut it off.
const std::vector<Step> kInPlaceSteps{Step::Locked, Step::JournalWritten, Step::HalfWritten, Step::InPlaceWritten};

std::string StepName(Step step) {
    switch (step) {
        case Step::Locked: return "killed once the lock was had";
        case Step::CopyWritten: return "killed with the copy written";
        case Step::JournalWritten: return "killed with the journal written";
        case Step::HalfWritten: return "killed halfway";
        case Step::InPlaceWritten: return "killed before the journal went";
        default: return "killed elsewhere";
    }
    return {};
}

// A save of content to path by account (its journals in state) killed at step (the hook
// raises SIGKILL there).
void KillSave(const Account& account, const std::string& state, const std::string& path, Step step,
              const std::string& content);

// What a start of the program does with the journals (defined below).
void Start(const std::string& path);

// Writes content over the file in place, as another program does after a save was cut off:
// later than a tick of the system's clock after the save's last write (a file system that
// keeps times only as fine as that tick gives a write within it the save's stamp).
void WriteSince(const std::string& file, const std::string& content) {
    struct stat before, now;
    ASSERT_EQ(::stat(file.c_str(), &before), 0);
    for (int i = 0; i < 1000; ++i) {
        WriteFile(file, content);
        ASSERT_EQ(::stat(file.c_str(), &now), 0);
        if (!(whole_file::StampOf(now) == whole_file::StampOf(before))) return;
        std::this_thread::sleep_for(1ms);
    }
    FAIL() << "the file's stamp never changed";
}

// A file of the user in a folder the user may not write, with a state folder of the user's
// own for the journals.
class InPlaceSave : public in_place_test::UsersFileInClosedFolder {
protected:
    void TearDown() override {
        UsersFileInClosedFolder::TearDown();
        whole_file::SetLockWaitForTest(0ms);
    }

    // A save of content (to path, else the file) by the user killed at step.
    void KillSaveAt(Step step, const std::string& content, const std::string& path = {}) {
        KillSave(user, state, path.empty() ? file : path, step, content);
    }
};

Step gKillAt;

void KillAt(Step step, const std::string&) {
    if (step == gKillAt) ::raise(SIGKILL);
}

void KillSave(const Account& account, const std::string& state, const std::string& path, Step step,
              const std::string& content) {
    gKillAt = step;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::geteuid() != account.uid && !testing_support::Become(account)) ::_exit(2);
        ::setenv("XDG_STATE_HOME", state.c_str(), 1);
        whole_file::SetStepHookForTest(KillAt);
        whole_file::Write(path, content);
        ::_exit(3);  // the step was never reached
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
}

TEST_F(InPlaceSave, AFileTheFolderDoesNotLetTheUserReplaceIsWrittenInPlace) {
    EXPECT_TRUE(AsUser([&] {
        EXPECT_TRUE(whole_file::Write(file, kNew));
        EXPECT_TRUE(testing_support::AppendLine(file, "more").Written());
    }));
    EXPECT_EQ(ReadFile(file), kNew + "more\n");
    ExpectSameFile();
    EXPECT_EQ(Journals(), std::vector<std::string>{});
}

// A content shorter than the file's leaves nothing of the old one after it, written at once or
// completed from the journal of a save cut off.
TEST_F(InPlaceSave, AShorterContentLeavesNothingOfTheLongerOneBehind) {
    EXPECT_TRUE(AsUser([&] { EXPECT_TRUE(whole_file::Write(file, "short\n")); }));
    EXPECT_EQ(ReadFile(file), "short\n");
    WriteFile(file, kOld);
    KillSaveAt(Step::HalfWritten, "cut off\n");
    EXPECT_TRUE(AsUser([&] { whole_file::RemoveStaleCopies(file); }));
    EXPECT_EQ(ReadFile(file), "cut off\n");
    EXPECT_EQ(Journals(), std::vector<std::string>{});
    ExpectSameFile();
}

// A file of the owner's with set-id bits, in a folder the owner may not write: a save cut off
// before it touched the file and completed at the next start or save keeps the bits, which the
// system clears at the owner's write.
TEST_F(InPlaceSave, ASaveCompletedFromItsJournalKeepsTheOwnersSetIdBits) {
    for (const bool start : {true, false}) {
        SCOPED_TRACE(start ? "then a start" : "then a save");
        WriteFile(file, kOld);
        ASSERT_EQ(::chmod(file.c_str(), 06750), 0);
        KillSaveAt(Step::JournalWritten, kNew);
        EXPECT_TRUE(AsUser([&] {
            if (start) Start(file);
            else EXPECT_TRUE(testing_support::AppendLine(file, "next").Written());
        }));
        EXPECT_EQ(ReadFile(file), start ? kNew : kNew + "next\n");
        struct stat st;
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 06750u);
        EXPECT_EQ(st.st_ino, inode);
        EXPECT_EQ(Journals(), std::vector<std::string>{});
    }
}

// Killed at each step, then the program starts again (which completes what the journal
// holds) or saves again (which completes it first): the new content, whole.
TEST_F(InPlaceSave, ASaveKilledAtAnyStepLeavesTheOldOrTheNewContentWhole) {
    for (const Step step : {Step::JournalWritten, Step::HalfWritten, Step::InPlaceWritten}) {
        for (const bool start : {true, false}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(step)) + (start ? ", then a start" : ", then a save"));
            WriteFile(file, kOld);
            KillSaveAt(step, kNew);
            const std::string left = ReadFile(file);
            if (step == Step::JournalWritten) EXPECT_EQ(left, kOld);
            if (step == Step::InPlaceWritten) EXPECT_EQ(left, kNew);
            EXPECT_EQ(Journals().size(), 1u);
            EXPECT_TRUE(AsUser([&] {
                if (start) whole_file::RemoveStaleCopies(file);
                else EXPECT_TRUE(testing_support::AppendLine(file, "next").Written());
            }));
            EXPECT_EQ(ReadFile(file), start ? kNew : kNew + "next\n");
            EXPECT_EQ(Journals(), std::vector<std::string>{});
            ExpectSameFile();
        }
    }
}

// A save refused for a full disk (no room for the longer content, or a write that fails
// halfway, whose old content is put back) leaves the old content, says why, and leaves no
// journal: the user was told it was not saved, and no later start writes it. The next save
// goes through.
TEST_F(InPlaceSave, ASaveRefusedForAFullDiskIsNeverWrittenLater) {
    struct Case {
        const char* what;
        void (*fail)(int error);
    };
    for (const Case& c : {Case{"no room for the longer content", whole_file::SetRoomFailureForTest},
                          Case{"a write failing halfway", whole_file::SetInPlaceFailureForTest}}) {
        SCOPED_TRACE(c.what);
        WriteFile(file, kOld);
        EXPECT_TRUE(AsUser([&] {
            c.fail(ENOSPC);
            const whole_file::Result r = whole_file::Write(file, kNew);
            c.fail(0);
            EXPECT_EQ(r.fault, whole_file::Fault::System);
            EXPECT_EQ(r.error, ENOSPC);
            EXPECT_EQ(ReadFile(file), kOld);
            EXPECT_EQ(Journals(), std::vector<std::string>{});
            Start(file);
            EXPECT_EQ(ReadFile(file), kOld);
            EXPECT_TRUE(whole_file::Write(file, kNew));
        }));
        EXPECT_EQ(ReadFile(file), kNew);
        EXPECT_EQ(Journals(), std::vector<std::string>{});
        ExpectSameFile();
    }
}

// A completion whose write fails (a full disk; here the user's limit of a file's size) keeps
// the journal: the file holds part of the new content, which the next start completes.
TEST_F(InPlaceSave, ACompletionWhoseWriteFailsKeepsItsJournal) {
    KillSaveAt(Step::JournalWritten, kNew);
    ASSERT_EQ(Journals().size(), 1u);
    EXPECT_TRUE(AsUser([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit kept{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &kept), 0);
        const rlimit small{kNew.size() - 1000, kept.rlim_max};
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        Start(file);
        ::setrlimit(RLIMIT_FSIZE, &kept);
        ::signal(SIGXFSZ, SIG_DFL);
    }));
    EXPECT_EQ(ReadFile(file), std::string(kNew.size() - 1000, 'n'));
    EXPECT_EQ(Journals().size(), 1u);
    EXPECT_TRUE(AsUser([&] { Start(file); }));
    EXPECT_EQ(ReadFile(file), kNew);
    EXPECT_EQ(Journals(), std::vector<std::string>{});
    ExpectSameFile();
}

// A reader holds the lock of the content while it reads (as whole_file::Read takes it): a save
// in place that cannot have that lock within the wait writes nothing and says that another
// program uses the file (it does not save it), and a start
// leaves a save that was cut off to be completed once the reader is done.
TEST_F(InPlaceSave, AReaderKeepsASaveInPlaceFromWritingTheContent) {
    EXPECT_TRUE(AsUser([&] {
        const int reader = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(reader, 0);
        ASSERT_EQ(whole_file::FileLock(reader, LOCK_SH | LOCK_NB | whole_file::kContent), 0);
        whole_file::SetLockWaitForTest(1ms);
        EXPECT_EQ(whole_file::Write(file, kNew).fault, whole_file::Fault::InUse);
        EXPECT_EQ(ReadFile(file), kOld);
        EXPECT_EQ(Journals(), std::vector<std::string>{});
        ::close(reader);
        whole_file::SetLockWaitForTest(0ms);
    }));
    KillSaveAt(Step::JournalWritten, kNew);
    ASSERT_EQ(Journals().size(), 1u);
    EXPECT_TRUE(AsUser([&] {
        const int reader = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(reader, 0);
        ASSERT_EQ(whole_file::FileLock(reader, LOCK_SH | LOCK_NB | whole_file::kContent), 0);
        whole_file::SetLockWaitForTest(1ms);
        whole_file::RemoveStaleCopies(file);
        EXPECT_EQ(ReadFile(file), kOld);
        EXPECT_EQ(Journals().size(), 1u);
        ::close(reader);
        whole_file::SetLockWaitForTest(0ms);
        whole_file::RemoveStaleCopies(file);
    }));
    EXPECT_EQ(ReadFile(file), kNew);
    EXPECT_EQ(Journals(), std::vector<std::string>{});
    ExpectSameFile();
}

int gHalfway = -1;  // a writer stopped halfway says so here
int gGoOn = -1;     // and goes on once this is closed

void StopHalfway(Step step, const std::string&) {
    if (step != Step::HalfWritten) return;
    const char c = 'h';
    if (::write(gHalfway, &c, 1) != 1) ::_exit(4);
    char d;
    while (::read(gGoOn, &d, 1) > 0) {
    }
}

// A read that meets a save in place halfway waits for it and reads the new content whole.
TEST_F(InPlaceSave, AReadMeetingASaveHalfwayReadsTheNewContentWhole) {
    int halfway[2], go[2];
    ASSERT_EQ(::pipe(halfway), 0);
    ASSERT_EQ(::pipe(go), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(halfway[0]);
        ::close(go[1]);
        if (!testing_support::Become(user)) ::_exit(2);
        ::setenv("XDG_STATE_HOME", state.c_str(), 1);
        gHalfway = halfway[1];
        gGoOn = go[0];
        whole_file::SetStepHookForTest(StopHalfway);
        ::_exit(whole_file::Write(file, kNew) ? 0 : 1);
    }
    ::close(halfway[1]);
    ::close(go[0]);
    char c = 0;
    const bool stopped = ::read(halfway[0], &c, 1) == 1;
    ::close(halfway[0]);
    std::string bytes;
    whole_file::Result r;
    if (stopped) {
        // The writer goes on a little later: a read that does not wait reads half of each.
        whole_file::SetLockWaitForTest(60s);
        std::thread goOn([&] {
            std::this_thread::sleep_for(200ms);
            ::close(go[1]);
        });
        r = whole_file::Read(file, 1 << 20, bytes);
        goOn.join();
    } else {
        ::close(go[1]);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(stopped) << "the save never came halfway";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_TRUE(r) << r.Text();
    EXPECT_EQ(bytes, kNew);
    ExpectSameFile();
}

// What a start of the program does with the journals: the programs' own files completed
// through the path they know them by, then the rest of the user's journals.
void Start(const std::string& path) {
    whole_file::RemoveStaleCopies(path);
    whole_file::RemoveStaleJournals();
}

// The same file reached through another spelling of its path (a linked folder, "//", ".."):
// the save cut off through one is completed through another.
TEST_F(InPlaceSave, ASaveCutOffIsCompletedThroughAnySpellingOfItsPath) {
    ASSERT_EQ(::symlink("data", dir.file("link").c_str()), 0);
    const std::string base = dir.path().string();
    const std::vector<std::string> spellings{base + "/link/einseil1.dat", base + "//data//einseil1.dat",
                                             base + "/data/../data/einseil1.dat", base + "/link/../link/einseil1.dat"};
    for (const Step step : kInPlaceSteps) {
        for (const std::string& other : spellings) {
            for (const bool cut_through_other : {false, true}) {
                SCOPED_TRACE(StepName(step) + (cut_through_other ? ", through " : ", started through ") + other);
                WriteFile(file, kOld);
                KillSaveAt(step, kNew, cut_through_other ? other : file);
                // Only the file's own completion: the sweep would find it by the path it recorded.
                EXPECT_TRUE(AsUser([&] { whole_file::RemoveStaleCopies(cut_through_other ? file : other); }));
                EXPECT_EQ(ReadFile(file), step == Step::Locked ? kOld : kNew);
                EXPECT_EQ(Journals(), std::vector<std::string>{});
                ExpectSameFile();
            }
        }
    }
}

// A file an administrator cut short after a save was cut off, at any step: the user's start
// leaves it as the administrator left it, and the journal goes.
TEST_F(InPlaceSave, AFileCutShortByAnAdministratorIsLeftAlone) {
    for (const Step step : kInPlaceSteps) {
        for (const off_t length : {off_t{0}, static_cast<off_t>(kOld.size() / 2)}) {
            SCOPED_TRACE(StepName(step) + ", cut to " + std::to_string(length));
            WriteFile(file, kOld);
            KillSaveAt(step, kNew);
            ASSERT_EQ(::truncate(file.c_str(), length), 0);
            const std::string left = ReadFile(file);
            EXPECT_TRUE(AsUser([&] { Start(file); }));
            EXPECT_EQ(ReadFile(file), left);
            EXPECT_EQ(Journals(), std::vector<std::string>{});
            ExpectSameFile();
        }
    }
}

// Whatever a power cut left of the save (any number of bytes written, pages of either content,
// a shorter or longer end, zeros where the file grew but the page never came) is completed by
// the first start after it; anything else is left as it is. The states are made by hand from
// how the save writes, over the journal of a save cut off before it touched the file. Made
// so in the system's same start, they were written by another program after the save was cut
// off: left as they are, whatever they hold.
TEST_F(InPlaceSave, WhatACutOffSaveLeftIsCompletedAndNothingElse) {
    std::string grow_old, grow_new;
    for (int i = 0; i < 3 * 4096 + 100; ++i) grow_old.push_back(static_cast<char>('a' + i % 26));
    for (int i = 0; i < 5 * 4096 + 7; ++i) grow_new.push_back(static_cast<char>('A' + i % 26));
    const std::size_t o = grow_old.size(), n = grow_new.size();
    auto kill_after = [&](const std::string& from, const std::string& to, std::size_t k) {
        return to.substr(0, k) + (k < from.size() ? from.substr(k) : "");
    };
    auto pages = [](const std::string& a, const std::string& b, std::size_t from, std::size_t to) {
        return a.substr(0, from) + b.substr(from, to - from) + a.substr(to);
    };
    struct Case {
        std::string what, old_bytes, new_bytes, now;
        bool completed;
    };
    std::vector<Case> cases;
    for (const std::size_t k : {std::size_t{0}, std::size_t{1}, std::size_t{4095}, std::size_t{4096}, o - 1, o, o + 1, n - 1})
        cases.push_back({"growing, killed after " + std::to_string(k) + " bytes", grow_old, grow_new,
                         kill_after(grow_old, grow_new, k), true});
    for (const std::size_t k : {std::size_t{1}, std::size_t{4096}, o - 1})
        cases.push_back({"shrinking, killed after " + std::to_string(k) + " bytes", grow_new, grow_old,
                         kill_after(grow_new, grow_old, k), true});
    cases.push_back({"shrinking, written, its end not yet cut", grow_new, grow_old, grow_old + grow_new.substr(o), true});
    cases.push_back({"growing, a page of the old one amid new ones", grow_old, grow_new,
                     pages(grow_new, grow_old, 4096, 8192), true});
    cases.push_back({"growing, the old one with the new one's last page", grow_old, grow_new,
                     grow_old + grow_new.substr(o), true});
    cases.push_back({"growing, its end shorter", grow_old, grow_new, grow_new.substr(0, 4 * 4096), true});
    cases.push_back({"growing, zeros past the old end", grow_old, grow_new,
                     grow_new.substr(0, 4 * 4096) + std::string(n - 4 * 4096, '\0'), true});
    cases.push_back({"shrinking, a page of the new one amid old ones", grow_new, grow_old,
                     pages(grow_new, grow_old, 4096, 8192), true});
    std::string one_byte = grow_old;
    one_byte[5000] = '#';
    cases.push_back({"another user's key added", grow_old, grow_new, grow_old + "key=b\n", false});
    cases.push_back({"one byte of neither", grow_old, grow_new, one_byte, false});
    cases.push_back({"longer than the new one", grow_old, grow_new, grow_new + "\n", false});
    cases.push_back({"zeros before the old end", grow_old, grow_new, std::string(o, '\0'), false});
    cases.push_back({"shrinking, cut between its two ends", grow_new, grow_old, grow_new.substr(0, o + 10), false});
    for (const bool power_cut : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what + (power_cut ? ", after a power cut" : ", written by another program"));
            WriteFile(file, c.old_bytes);
            KillSaveAt(Step::JournalWritten, c.new_bytes);
            ASSERT_EQ(Journals().size(), 1u);
            WriteSince(file, c.now);
            EXPECT_TRUE(AsUser([&] {
                if (power_cut) whole_file::SetBootForTest("the system's next start");
                Start(file);
                whole_file::SetBootForTest("");
            }));
            // The old content written since (its stamp changed) may have been put back by anyone.
            const bool completed = power_cut && c.completed && c.now != c.old_bytes;
            EXPECT_TRUE(ReadFile(file) == (completed ? c.new_bytes : c.now));
            EXPECT_EQ(Journals(), std::vector<std::string>{});
            ExpectSameFile();
        }
    }
}

// A start removes the journals of files that are gone or another file, that changed, or that
// the user may no longer write, and completes those of files as the save left them; one whose
// file another program holds is seen to at a later start; what is not a journal stays.
TEST_F(InPlaceSave, AStartRemovesTheJournalsOfFilesGoneOrChanged) {
    ASSERT_EQ(::chmod(dir.file("data").c_str(), 0755), 0);
    const std::string gone = dir.file("data/gone.ini"), replaced = dir.file("data/replaced.ini"),
                      changed = dir.file("data/changed.ini"), cut = dir.file("data/cut.ini"),
                      moved_away = dir.file("data/away.ini"), read_only = dir.file("data/read-only.ini"),
                      busy = dir.file("data/busy.ini");
    const std::vector<std::string> files{gone, replaced, changed, cut, moved_away, read_only, busy};
    for (const std::string& f : files) {
        WriteFile(f, kOld);
        if (::geteuid() == 0) ASSERT_EQ(::chown(f.c_str(), user.uid, user.gid), 0);
    }
    ASSERT_EQ(::chmod(dir.file("data").c_str(), 0555), 0);
    for (const std::string& f : files) KillSaveAt(Step::HalfWritten, kNew, f);
    KillSaveAt(Step::JournalWritten, kNew);
    ASSERT_EQ(Journals().size(), 8u);
    const std::string half = ReadFile(cut);
    ASSERT_EQ(::chmod(dir.file("data").c_str(), 0755), 0);
    ASSERT_EQ(::unlink(gone.c_str()), 0);
    WriteFile(dir.file("data/new.ini"), half);  // made while the old one is there: another number
    ASSERT_EQ(::rename(dir.file("data/new.ini").c_str(), replaced.c_str()), 0);
    ASSERT_EQ(::rename(moved_away.c_str(), dir.file("moved.ini").c_str()), 0);
    ASSERT_EQ(::chmod(dir.file("data").c_str(), 0555), 0);
    WriteFile(changed, half + "key=b\n");
    ASSERT_EQ(::chmod(read_only.c_str(), 0440), 0);
    WriteFile(file, kOld + "key=b\n");
    WriteFile(dir.file("state/kyt-saves/notes.txt"), "mine\n");
    const std::string part = dir.file("state/kyt-saves/1.2.kyt-journal.part7");
    WriteFile(part, "kyt save journal 2\n");
    if (::geteuid() == 0) ASSERT_EQ(::chown(part.c_str(), user.uid, user.gid), 0);
    {
        const testing_support::HeldLock holder(busy);
        ASSERT_TRUE(holder.Held());
        EXPECT_TRUE(AsUser([&] {
            whole_file::SetLockWaitForTest(1ms);
            whole_file::RemoveStaleJournals();
        }));
        EXPECT_EQ(Journals().size(), 2u);
        EXPECT_EQ(ReadFile(busy), half);
    }
    EXPECT_TRUE(AsUser([&] { whole_file::RemoveStaleJournals(); }));
    EXPECT_EQ(Journals(), std::vector<std::string>{"notes.txt"});
    EXPECT_EQ(ReadFile(busy), kNew);
    EXPECT_EQ(ReadFile(read_only), half);
    EXPECT_EQ(ReadFile(cut), kNew);
    EXPECT_EQ(ReadFile(replaced), half);
    EXPECT_EQ(ReadFile(changed), half + "key=b\n");
    EXPECT_EQ(ReadFile(dir.file("moved.ini")), half);
    EXPECT_EQ(ReadFile(file), kOld + "key=b\n");
}

// A journal of an older format is removed unapplied: the first held no old content, the second
// no stamp to tell whether the file was written since.
TEST_F(InPlaceSave, AJournalOfAnOlderFormatIsRemovedUnapplied) {
    for (const int format : {1, 2}) {
        for (const bool start : {true, false}) {
            SCOPED_TRACE("format " + std::to_string(format) + (start ? ", a start" : ", a save"));
            WriteFile(file, kOld);
            KillSaveAt(Step::HalfWritten, kNew);
            ASSERT_EQ(Journals().size(), 1u);
            const std::string journal = state + "/kyt-saves/" + Journals().front();
            const std::string half = ReadFile(file), written = ReadFile(journal);
            // The second format: the format's line, then the numbers, the path and the contents.
            const std::size_t numbers = written.find('\n', written.find('\n') + 1) + 1;
            WriteFile(journal, format == 1 ? "kyt save journal 1\n" + file + "\n" + std::to_string(kNew.size()) + "\n" + kNew
                                           : "kyt save journal 2\n" + written.substr(numbers));
            EXPECT_TRUE(AsUser([&] {
                if (start) Start(file);
                else EXPECT_TRUE(testing_support::AppendLine(file, "next").Written());
            }));
            EXPECT_EQ(ReadFile(file), start ? half : half + "next\n");
            EXPECT_EQ(Journals(), std::vector<std::string>{});
        }
    }
}

// Where no journal can be written, the save still goes ahead in place and says it saved: no
// state folder of the user's own, a link in its place, a full disk, a file the user may write
// but not read.
TEST_F(InPlaceSave, ASaveWithoutAJournalStillGoesAhead) {
    ASSERT_EQ(::symlink(state.c_str(), dir.file("state-link").c_str()), 0);
    struct Case {
        const char* what;
        std::function<void()> prepare, restore;
    };
    rlimit kept{};
    const std::vector<Case> cases{
        {"no state folder",
         [&] {
             ::unsetenv("XDG_STATE_HOME");
             ::setenv("HOME", dir.file("no-home").c_str(), 1);
         },
         [] {}},
        {"the state folder a link", [&] { ::setenv("XDG_STATE_HOME", dir.file("state-link").c_str(), 1); }, [] {}},
        {"a full disk (room for the file, not for the journal)",
         [&] {
             ::signal(SIGXFSZ, SIG_IGN);
             ::getrlimit(RLIMIT_FSIZE, &kept);
             const rlimit small{kNew.size() + 100, kept.rlim_max};
             ::setrlimit(RLIMIT_FSIZE, &small);
         },
         [&] {
             ::setrlimit(RLIMIT_FSIZE, &kept);
             ::signal(SIGXFSZ, SIG_DFL);
         }},
        {"a file the user may write, not read", [&] { ::chmod(file.c_str(), 0220); },
         [&] { ::chmod(file.c_str(), 0640); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(file, kOld);
        EXPECT_TRUE(AsUser([&] {
            const char* home = std::getenv("HOME");
            const std::string keep_home = home ? home : "";
            c.prepare();
            const whole_file::Result r = whole_file::Write(file, kNew);
            c.restore();
            if (home) ::setenv("HOME", keep_home.c_str(), 1);
            else ::unsetenv("HOME");
            EXPECT_TRUE(r) << r.Text();
        }));
        EXPECT_EQ(ReadFile(file), kNew);
        EXPECT_EQ(Journals(), std::vector<std::string>{});
        EXPECT_FALSE(fs::exists(dir.file("no-home")));
        ExpectSameFile();
    }
}

// An administrator's data folder (the superuser's, files everyone may write): users saving
// at the same moment lose nothing; the file stays the superuser's.
TEST(InPlaceSaveTogether, WritersOfThreeUsersInAnAdministratorsFolderLoseNothing) {
    if (::geteuid() != 0) GTEST_SKIP() << "files of several users need the superuser";
    TempDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    const std::string file = dir.file("vzm_8261.ini");
    WriteFile(file, "");
    ASSERT_EQ(::chmod(file.c_str(), 0666), 0);
    const std::vector<Account> writers{testing_support::kFirstUser, testing_support::kSecondUser,
                                       Account{1003, 1003, {1003}}};
    constexpr int kLines = 40;
    const std::vector<int> failed = testing_support::RunTogether(3, [&](int w) {
        if (!testing_support::Become(writers[w])) return 100;
        int failures = 0;
        for (int i = 0; i < kLines; ++i)
            failures += testing_support::AppendLine(file, std::to_string(w) + "-" + std::to_string(i)).Written() ? 0 : 1;
        return failures;
    });
    EXPECT_EQ(failed, std::vector<int>(3, 0));
    std::istringstream in(ReadFile(file));
    int lines = 0;
    for (std::string line; std::getline(in, line);) ++lines;
    EXPECT_EQ(lines, 3 * kLines);
    struct stat st;
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 0u);
    EXPECT_EQ(st.st_mode & 07777, 0666u);
    EXPECT_EQ(testing_support::FolderListing(dir.path()), std::vector<std::string>{"vzm_8261.ini"});
}


// The file in an administrator's data folder is still the superuser's, everyone's to write.
void ExpectTheAdministratorsFile(const std::string& file) {
    struct stat st;
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 0u);
    EXPECT_EQ(st.st_mode & 07777, 0666u);
}

// An administrator's data folder: user A's save is cut off at any step, users B and C then
// save keys and are told so; A's start, or A's next save, undoes neither (A's journal goes).
TEST(InPlaceSaveOfOthers, SavesOfTwoOtherUsersAfterACutOffAreKept) {
    if (::geteuid() != 0) GTEST_SKIP() << "files of several users need the superuser";
    TempDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    const std::string file = dir.file("vzm_8261.ini");
    const Account a = testing_support::kFirstUser, b = testing_support::kSecondUser, c{1003, 1003, {1003}};
    const std::string state_a = StateFolderOf(dir, a), state_b = StateFolderOf(dir, b), state_c = StateFolderOf(dir, c);
    const std::string old_keys = "[Seil]\nname=Al/St 240/40\n", new_keys = old_keys + std::string(4000, 'a') + "\n";
    for (const Step step : kInPlaceSteps) {
        for (const bool start : {true, false}) {
            SCOPED_TRACE(StepName(step) + (start ? ", then A starts" : ", then A saves"));
            WriteFile(file, old_keys);
            ASSERT_EQ(::chmod(file.c_str(), 0666), 0);
            KillSave(a, state_a, file, step, new_keys);
            EXPECT_TRUE(AsUserWithState(b, state_b, [&] { EXPECT_TRUE(testing_support::AppendLine(file, "b=1").Written()); }));
            EXPECT_TRUE(AsUserWithState(c, state_c, [&] { EXPECT_TRUE(testing_support::AppendLine(file, "c=1").Written()); }));
            const std::string saved = ReadFile(file);
            ASSERT_EQ(saved.substr(saved.size() - 8), "b=1\nc=1\n");
            EXPECT_TRUE(AsUserWithState(a, state_a, [&] {
                if (start) Start(file);
                else EXPECT_TRUE(testing_support::AppendLine(file, "a=1").Written());
            }));
            EXPECT_EQ(ReadFile(file), start ? saved : saved + "a=1\n");
            for (const std::string& state : {state_a, state_b, state_c}) EXPECT_EQ(JournalsIn(state), std::vector<std::string>{});
            ExpectTheAdministratorsFile(file);
        }
    }
}

// A group's folder: a member's save of the owner's file is cut off at any step (written in
// place, as the member cannot give the file its owner); the owner then saves six times, each
// a new file, and the file system hands their numbers out again (the sixth mostly has the
// number the member's journal was written for). The member's start, or next save, leaves the
// owner's content.
TEST(InPlaceSaveOfOthers, TheOwnersReplacesAfterAMembersCutOffAreKept) {
    if (::geteuid() != 0) GTEST_SKIP() << "files of several users need the superuser";
    constexpr gid_t kGroup = 1010;
    const Account owner{1001, 1001, {1001, kGroup}}, member{1002, 1002, {1002, kGroup}};
    TempDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    const std::string folder = dir.file("group"), file = dir.file("group/Eigene_Seile.txt");
    fs::create_directory(folder);
    ASSERT_EQ(::chown(folder.c_str(), owner.uid, kGroup), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 02775), 0);
    const std::string state_owner = StateFolderOf(dir, owner), state_member = StateFolderOf(dir, member);
    const std::string old_list = "Al/St 240/40\t21.9\n", new_list = old_list + std::string(3000, 'm') + "\n";
    for (const Step step : kInPlaceSteps) {
        for (const bool start : {true, false}) {
            SCOPED_TRACE(StepName(step) + (start ? ", then the member starts" : ", then the member saves"));
            fs::remove(file);
            WriteFile(file, old_list);
            ASSERT_EQ(::chown(file.c_str(), owner.uid, kGroup), 0);
            ASSERT_EQ(::chmod(file.c_str(), 0664), 0);
            KillSave(member, state_member, file, step, new_list);
            if (step != Step::Locked) ASSERT_EQ(JournalsIn(state_member).size(), 1u);
            EXPECT_TRUE(AsUserWithState(owner, state_owner, [&] {
                for (int i = 0; i < 6; ++i)
                    EXPECT_TRUE(testing_support::AppendLine(file, "owner " + std::to_string(i)).Written()) << i;
            }));
            const std::string saved = ReadFile(file);
            ASSERT_EQ(saved.substr(saved.size() - 8), "owner 5\n");
            struct stat now;
            ASSERT_EQ(::stat(file.c_str(), &now), 0);
            EXPECT_EQ(now.st_uid, owner.uid);
            EXPECT_TRUE(AsUserWithState(member, state_member, [&] {
                if (start) Start(file);
                else EXPECT_TRUE(testing_support::AppendLine(file, "member").Written());
            }));
            const std::string expected = start ? saved : saved + "member\n";
            EXPECT_EQ(ReadFile(file), expected);
            // A save of the file under another number leaves the old one's journal to the start.
            EXPECT_TRUE(AsUserWithState(member, state_member, [&] { Start(file); }));
            EXPECT_EQ(ReadFile(file), expected);
            EXPECT_EQ(JournalsIn(state_member), std::vector<std::string>{});
        }
    }
}

// An administrator's settings file: user A's save is cut off at any step; then the file is put
// back byte for byte as the cut-off left it, by another user switching a setting on and off
// (two saves, each told "saved"), or as A's save found it, by the administrator copying the
// backup back over it (in place, as cp does). A's start, or A's next save, keeps what was put
// back (A's save never told A "saved"), and A's journal goes.
TEST(InPlaceSaveOfOthers, AFilePutBackAsItWasAfterACutOffIsKept) {
    if (::geteuid() != 0) GTEST_SKIP() << "files of several users need the superuser";
    TempDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    const std::string file = dir.file("kyt.ini");
    const Account a = testing_support::kFirstUser, b = testing_support::kSecondUser;
    const std::string state_a = StateFolderOf(dir, a), state_b = StateFolderOf(dir, b);
    std::string files;
    for (int i = 1; i <= 40; ++i) files += "Datei" + std::to_string(i) + "=/daten/seile/seil" + std::to_string(i) + ".dat\n";
    // A's change lies in the first half of its content: cut off halfway, the file holds a mix.
    const std::string backup = "[Anzeige]\nSprache=0\nRaster=0\n[Dateien]\n" + files;
    const std::string a_new = "[Anzeige]\nSprache=1\nRaster=0\n[Dateien]\n" + files + "Datei41=/daten/seile/neu.dat\n";
    struct PutBack {
        const char* what;
        std::function<void()> put_back;
    };
    const std::vector<PutBack> cases{
        {"another user switched a setting on and off",
         [&] {
             EXPECT_TRUE(AsUserWithState(b, state_b, [&] {
                 EXPECT_TRUE(ini::WritePrivateProfileString("Anzeige", "Raster", "1", file));
                 EXPECT_TRUE(ini::WritePrivateProfileString("Anzeige", "Raster", "0", file));
             }));
         }},
        {"the administrator copied the backup back", [&] { WriteSince(file, backup); }},
    };
    for (const PutBack& c : cases) {
        for (const Step step : kInPlaceSteps) {
            for (const bool start : {true, false}) {
                SCOPED_TRACE(std::string(c.what) + " after A's save was " + StepName(step) +
                             (start ? ", then A starts" : ", then A saves"));
                WriteFile(file, backup);
                ASSERT_EQ(::chmod(file.c_str(), 0666), 0);
                KillSave(a, state_a, file, step, a_new);
                const std::string left = ReadFile(file);
                if (step == Step::HalfWritten) ASSERT_TRUE(left != backup && left != a_new);
                c.put_back();
                const std::string put = ReadFile(file);
                ASSERT_TRUE(put == left || put == backup);
                EXPECT_TRUE(AsUserWithState(a, state_a, [&] {
                    if (start) whole_file::RemoveStaleJournals();
                    else EXPECT_TRUE(testing_support::AppendLine(file, "a=1").Written());
                }));
                EXPECT_TRUE(ReadFile(file) == (start ? put : put + "a=1\n"));
                EXPECT_EQ(JournalsIn(state_a), std::vector<std::string>{});
                EXPECT_EQ(JournalsIn(state_b), std::vector<std::string>{});
                ExpectTheAdministratorsFile(file);
            }
        }
    }
}

// A file the user may still write but no longer read (taken out of the file's group since
// the save was cut off): what it holds cannot be judged, so the start writes nothing to it
// (its content and stamp stay as they are) and the journal goes.
TEST(InPlaceSaveOfOthers, AFileTheUserMayNoLongerReadIsNotWrittenAtTheStart) {
    if (::geteuid() != 0) GTEST_SKIP() << "a group to leave needs the superuser";
    constexpr gid_t kGroup = 1010;
    const Account member{1001, 1001, {1001, kGroup}}, no_longer{1001, 1001, {1001}};
    TempDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    const std::string file = dir.file("Eigene_Seile.txt"), state = StateFolderOf(dir, member);
    const std::string old_list = "Al/St 240/40\t21.9\n", new_list = "Al/St 265/35\t22.4\n" + std::string(3000, 'm') + "\n";
    for (const Step step : kInPlaceSteps) {
        SCOPED_TRACE(StepName(step));
        WriteFile(file, old_list);
        ASSERT_EQ(::chown(file.c_str(), 0, kGroup), 0);
        ASSERT_EQ(::chmod(file.c_str(), 0662), 0);
        KillSave(member, state, file, step, new_list);
        if (step != Step::Locked) ASSERT_EQ(JournalsIn(state).size(), 1u);
        const std::string left = ReadFile(file);
        struct stat before, after;
        ASSERT_EQ(::stat(file.c_str(), &before), 0);
        EXPECT_TRUE(AsUserWithState(no_longer, state, [&] {
            std::string bytes;
            EXPECT_FALSE(whole_file::Read(file, 1 << 20, bytes));
            Start(file);
        }));
        ASSERT_EQ(::stat(file.c_str(), &after), 0);
        EXPECT_TRUE(ReadFile(file) == left);
        EXPECT_TRUE(whole_file::StampOf(after) == whole_file::StampOf(before));
        EXPECT_EQ(JournalsIn(state), std::vector<std::string>{});
    }
}

}  // namespace
