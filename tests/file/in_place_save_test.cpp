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
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/file/lock_call.h"
#include "platform/file/locked_update.h"
#include "platform/file/whole_file.h"
#include "support/as_user.h"
#include "support/lock_checks.h"
#include "support/temp_dir.h"
#include "support/together.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing_support::Account;
using testing_support::ReadFile;
using testing_support::RunAs;
using testing_support::TempDir;
using testing_support::WriteFile;
using whole_file::Step;

// A file of the user in a folder the user may not write, with a state folder of the user's
// own for the journals.
class InPlaceSave : public ::testing::Test {
protected:
    void SetUp() override {
        user = testing_support::BoundUser();
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
        fs::create_directory(dir.path() / "data");
        fs::create_directory(dir.path() / "state");
        file = dir.file("data/einseil1.dat");
        state = dir.file("state");
        WriteFile(file, kOld);
        if (::geteuid() == 0) {
            for (const std::string& p : {file, state, dir.file("data")})
                ASSERT_EQ(::chown(p.c_str(), user.uid, user.gid), 0);
        }
        ASSERT_EQ(::chmod(state.c_str(), 0700), 0);
        ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
        ASSERT_EQ(::chmod(dir.file("data").c_str(), 0555), 0);
        struct stat st;
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        inode = st.st_ino;
    }
    void TearDown() override {
        ::chmod(dir.file("data").c_str(), 0755);
        whole_file::SetLockWaitForTest(0ms);
    }

    // Runs body as the user with the state folder as the user's.
    bool AsUser(const std::function<void()>& body) {
        return RunAs(user, [&] {
            const char* before = std::getenv("XDG_STATE_HOME");
            const std::string keep = before ? before : "";
            ::setenv("XDG_STATE_HOME", state.c_str(), 1);
            body();
            if (before) ::setenv("XDG_STATE_HOME", keep.c_str(), 1);
        });
    }

    // A save of content by the user killed at step (the hook raises SIGKILL there).
    void KillSaveAt(Step step, const std::string& content);

    // The file is the same file, of the user, with its mode; nothing beside it.
    void ExpectSameFile() {
        struct stat st;
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        EXPECT_EQ(st.st_ino, inode);
        EXPECT_EQ(st.st_uid, user.uid);
        EXPECT_EQ(st.st_mode & 07777, 0640u);
        EXPECT_EQ(testing_support::FolderListing(dir.path() / "data"), std::vector<std::string>{"einseil1.dat"});
    }

    // The journals left in the user's state folder.
    std::vector<std::string> Journals() {
        const fs::path folder = fs::path(state) / "kyt-saves";
        return fs::exists(folder) ? testing_support::FolderListing(folder) : std::vector<std::string>{};
    }

    static inline const std::string kOld = std::string(3000, 'o') + "\n";
    static inline const std::string kNew = std::string(5000, 'n') + "\n";
    TempDir dir;
    Account user;
    std::string file, state;
    ino_t inode = 0;
};

Step gKillAt;

void KillAt(Step step, const std::string&) {
    if (step == gKillAt) ::raise(SIGKILL);
}

void InPlaceSave::KillSaveAt(Step step, const std::string& content) {
    gKillAt = step;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (!testing_support::Become(user)) ::_exit(2);
        ::setenv("XDG_STATE_HOME", state.c_str(), 1);
        whole_file::SetStepHookForTest(KillAt);
        whole_file::Write(file, content);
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

// A write that fails halfway (a full disk) puts the old content back and says why; the next
// save goes through.
TEST_F(InPlaceSave, AWriteThatFailsPutsTheOldContentBack) {
    EXPECT_TRUE(AsUser([&] {
        whole_file::SetInPlaceFailureForTest(ENOSPC);
        const whole_file::Result r = whole_file::Write(file, kNew);
        whole_file::SetInPlaceFailureForTest(0);
        EXPECT_EQ(r.fault, whole_file::Fault::System);
        EXPECT_EQ(r.error, ENOSPC);
        EXPECT_EQ(ReadFile(file), kOld);
        // The user was told the save failed: the next start leaves the old content as it is.
        EXPECT_EQ(Journals(), std::vector<std::string>{});
        whole_file::RemoveStaleCopies(file);
        EXPECT_EQ(ReadFile(file), kOld);
        EXPECT_TRUE(whole_file::Write(file, kNew));
    }));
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

}  // namespace
