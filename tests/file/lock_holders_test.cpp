// Programs that hold a file's locks without saving it, and saves and reads that meet them
// (an administrator's data folder: root's folder 0755, so that ordinary users' saves go in
// place; a team's folder, where a member who may only read a file may rename it). Locks that
// come and go are no progress, nor are renames: a reader holding the writers' byte keeps a
// save out no longer than the wait, however often it takes and drops the content or moves the
// file away and back; a holder of the gate that keeps touching the file keeps a read waiting no
// longer than the read's bound. A save that holds only the writers' lock (writing its journal)
// keeps no reader back, and a save queued behind one that waits for its readers waits as long
// as that one goes on. Run as ordinary users, for whom permissions bind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/file/lock_call.h"
#include "platform/file/lock_wait.h"
#include "platform/file/locked_update.h"
#include "platform/file/system_reason.h"
#include "platform/file/whole_file.h"
#include "support/as_user.h"
#include "support/moving_reader.h"
#include "support/planted_link.h"
#include "support/stopped_save.h"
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
using Clock = std::chrono::steady_clock;

const Account kRoot{0, 0, {}};
const Account kWriter{1001, 1001, {1001}};
const Account kOtherWriter{1002, 1002, {1002}};

// Users who only read.
Account Reader(int n) {
    const uid_t id = static_cast<uid_t>(1003 + n);
    return {id, id, {id}};
}

// How long a process beside a test goes on at most, should the test never end it: far past
// anything a test waits for, so that a fault shows as a wrong answer rather than a hang.
constexpr auto kLongest = 25s;

// A process of account running body beside the test until the test ends it. body tells once
// it is ready (ready()) and goes on while stop is 0; its result is the process's exit code.
class Beside {
public:
    using Body = std::function<int(const std::atomic<int>& stop, const std::function<void()>& ready)>;

    Beside(const Account& account, const Body& body) {
        void* memory = ::mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) throw std::runtime_error("mmap");
        stop_ = new (memory) std::atomic<int>(0);
        int ready[2];
        if (::pipe(ready) != 0) throw std::runtime_error("pipe");
        child_ = ::fork();
        if (child_ < 0) throw std::runtime_error("fork");
        if (child_ == 0) {
            ::close(ready[0]);
            if (!testing_support::Become(account)) ::_exit(97);
            const int tell = ready[1];
            int code = 99;
            try {
                code = body(*stop_, [tell] {
                    const char c = 'r';
                    if (::write(tell, &c, 1) != 1) ::_exit(98);
                });
            } catch (...) {
            }
            ::_exit(code);
        }
        ::close(ready[1]);
        char c = 0;
        ready_ = ::read(ready[0], &c, 1) == 1;  // nothing: it ended before it was ready
        ::close(ready[0]);
    }
    ~Beside() {
        End();
        ::munmap(stop_, sizeof(std::atomic<int>));
    }
    Beside(const Beside&) = delete;
    Beside& operator=(const Beside&) = delete;

    bool Ready() const { return ready_; }

    // Tells it to stop and waits for it: its exit code (-1 where it did not end normally).
    int End() {
        if (child_ > 0) {
            stop_->store(1);
            int status = 0;
            while (::waitpid(child_, &status, 0) < 0 && errno == EINTR) {
            }
            code_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            child_ = -1;
        }
        return code_;
    }

private:
    std::atomic<int>* stop_ = nullptr;
    pid_t child_ = -1;
    bool ready_ = false;
    int code_ = -1;
};

// Whether a process beside the test is to go on: not told to stop, and within its longest time.
bool GoOn(const std::atomic<int>& stop, Clock::time_point began) { return !stop && Clock::now() - began < kLongest; }

// Whether bytes are content, told briefly: the contents run to thousands of bytes.
::testing::AssertionResult Same(const std::string& bytes, const std::string& content) {
    if (bytes == content) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << bytes.size() << " bytes beginning \"" << bytes.substr(0, 16) << "\", not the "
                                         << content.size() << " beginning \"" << content.substr(0, 16) << "\"";
}

// What readers in loops read.
struct Reads {
    std::atomic<long> done{0};
    std::atomic<long> failed{0};
    std::atomic<long> other{0};  // gave anything but the content expected
};

// A save of file with content, with the wait given, against readers that keep it out: told that
// another program uses the file once the wait has passed, not before, and long before a process
// beside the test would end.
void ExpectToldInUseOnceTheWaitHasPassed(const std::string& file, const std::string& content,
                                         std::chrono::milliseconds wait) {
    whole_file::SetLockWaitForTest(wait);
    const auto began = Clock::now();
    const whole_file::Result r = whole_file::Write(file, content);
    const auto took = Clock::now() - began;
    EXPECT_EQ(r.fault, whole_file::Fault::InUse);
    EXPECT_EQ(whole_file::Reason(r, false), "another program is using the file");
    EXPECT_GE(took, wait);
    EXPECT_LT(took, 20s) << "kept waiting by what came and went";
}

// In a save's process: what it does once its journal is written.
std::function<void()> gJournalWritten;

void AtJournal(whole_file::Step step, const std::string&) {
    if (step == whole_file::Step::JournalWritten && gJournalWritten) gJournalWritten();
}

class LockHolders : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "files of several users need the superuser";
        state = testing_support::InPlaceSavesIn(dir.path().string(), kWriter);
        ASSERT_NE(state, "");
        other_state = dir.file("other-state");
        fs::create_directory(other_state);
        ASSERT_EQ(::chown(other_state.c_str(), kOtherWriter.uid, kOtherWriter.gid), 0);
        ASSERT_EQ(::chmod(other_state.c_str(), 0700), 0);
        fs::create_directory(dir.path() / "data");
        file = dir.file("data/einseil1.dat");
    }

    // The file with content, of owner with mode, in root's folder: written in place.
    void Prepare(const std::string& content, const Account& owner, mode_t mode) {
        WriteFile(file, content);
        ASSERT_EQ(::chown(file.c_str(), owner.uid, owner.gid), 0);
        ASSERT_EQ(::chmod(file.c_str(), mode), 0);
        ASSERT_EQ(::stat(file.c_str(), &prepared), 0);
    }

    // The file as prepared, holding content, no journal of the writer's left.
    void ExpectUnchanged(const std::string& content) {
        EXPECT_TRUE(Same(ReadFile(file), content));
        struct stat st;
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        EXPECT_EQ(st.st_ino, prepared.st_ino);
        EXPECT_EQ(st.st_uid, prepared.st_uid);
        EXPECT_EQ(st.st_mode, prepared.st_mode);
        const fs::path journals = fs::path(state) / "kyt-saves";
        if (fs::exists(journals)) EXPECT_EQ(testing_support::FolderListing(journals), std::vector<std::string>{});
    }

    // Shared by forked processes: placed in memory they all see.
    template <class T>
    T* Shared() {
        return memory.Make<T>();
    }

    // A reader of account reading the file whole in a loop, counting into reads.
    std::unique_ptr<Beside> LoopReader(const Account& account, Reads* reads, const std::string& expected) {
        return std::make_unique<Beside>(account, [this, reads, expected](const std::atomic<int>& stop, auto ready) {
            ready();
            for (const auto began = Clock::now(); GoOn(stop, began);) {
                std::string bytes;
                const whole_file::Result r = whole_file::Read(file, 1 << 20, bytes);
                ++reads->done;
                if (!r) ++reads->failed;
                else if (bytes != expected) ++reads->other;
            }
            return 0;
        });
    }

    static inline const std::string kOld = std::string(3000, 'o') + "\n";
    static inline const std::string kNew = std::string(5000, 'n') + "\n";
    TempDir dir;
    std::string file, state, other_state;
    struct stat prepared {};
    testing_support::SharedMemory memory;
};

// A user who may only read the file holds a reader's lock on the writers' byte and takes and
// drops the content every 100 ms (alone, and with two readers reading the file in loops): a
// save of the file's owner is told that another program uses the file once the wait has
// passed, not before, and long before the holder would end; the file stays as it was, and
// every read gives it whole.
TEST_F(LockHolders, AReaderOnTheWritersByteKeepsASaveOutNoLongerThanTheWaitHoweverItsLocksComeAndGo) {
    constexpr auto kWait = 500ms;
    for (const int loop_readers : {0, 2}) {
        SCOPED_TRACE(std::to_string(loop_readers) + " readers in loops");
        Prepare(kOld, kWriter, 0644);
        Beside holder(Reader(0), [&](const std::atomic<int>& stop, auto ready) {
            const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0) return 1;
            if (::open(file.c_str(), O_RDWR | O_CLOEXEC) >= 0) return 2;  // it must only read
            if (whole_file::FileLock(fd, LOCK_SH | LOCK_NB | whole_file::kWriters) != 0) return 3;
            ready();
            for (const auto began = Clock::now(); GoOn(stop, began);) {
                (void)whole_file::FileLock(fd, LOCK_SH | LOCK_NB | whole_file::kContent);
                std::this_thread::sleep_for(50ms);
                whole_file::FileLock(fd, LOCK_UN | whole_file::kContent);
                std::this_thread::sleep_for(50ms);
            }
            return 0;
        });
        ASSERT_TRUE(holder.Ready());
        Reads* reads = Shared<Reads>();
        ASSERT_NE(reads, nullptr);
        std::vector<std::unique_ptr<Beside>> readers;
        for (int i = 1; i <= loop_readers; ++i) {
            readers.push_back(LoopReader(Reader(i), reads, kOld));
            ASSERT_TRUE(readers.back()->Ready());
        }
        EXPECT_TRUE(RunAs(kWriter, [&] {
            ::setenv("XDG_STATE_HOME", state.c_str(), 1);
            ExpectToldInUseOnceTheWaitHasPassed(file, kNew, kWait);
        }));
        EXPECT_EQ(holder.End(), 0);
        for (auto& reader : readers) EXPECT_EQ(reader->End(), 0);
        if (loop_readers > 0) {
            EXPECT_GE(reads->done, loop_readers);
            EXPECT_EQ(reads->failed, 0) << "of " << reads->done << " reads";
            EXPECT_EQ(reads->other, 0) << "of " << reads->done << " reads";
        }
        ExpectUnchanged(kOld);
    }
}

// A user who may write the file holds its gate, as a save waiting for readers does, and touches
// the file every 300 ms, which looks like a save's progress: a read gives up once its bound has
// passed (its margin, 1 s here, and the file's 512 KiB at 1 MiB a second: 1.5 s), not before,
// and long before the holder would end; it says that another program saves the file.
TEST_F(LockHolders, AReadGivesUpOnAGateHolderThatKeepsTouchingTheFileOnceItsBoundHasPassed) {
    const std::string content(512 * 1024, 'o');
    constexpr auto kBound = 1500ms;
    Prepare(content, kWriter, 0644);
    Beside holder(kWriter, [&](const std::atomic<int>& stop, auto ready) {
        const int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0) return 1;
        if (whole_file::FileLock(fd, LOCK_EX | LOCK_NB | whole_file::kGate) != 0) return 2;
        ready();
        for (const auto began = Clock::now(); GoOn(stop, began);) {
            std::this_thread::sleep_for(300ms);
            if (::futimens(fd, nullptr) != 0) return 3;
        }
        return 0;
    });
    ASSERT_TRUE(holder.Ready());
    EXPECT_TRUE(RunAs(Reader(0), [&] {
        whole_file::SetReadMarginForTest(1s);
        ASSERT_EQ(whole_file::ReadBound(static_cast<off_t>(content.size())), kBound);
        const auto began = Clock::now();
        std::string bytes = "before";
        const whole_file::Result r = whole_file::Read(file, 1 << 20, bytes);
        const auto took = Clock::now() - began;
        EXPECT_EQ(r.fault, whole_file::Fault::Busy);
        EXPECT_TRUE(Same(bytes, ""));
        EXPECT_EQ(whole_file::Reason(r, false), "another program is saving the file");
        EXPECT_GE(took, kBound);
        EXPECT_LT(took, 20s) << "kept waiting by a holder that only touched the file";
    }));
    EXPECT_EQ(holder.End(), 0);
    EXPECT_TRUE(Same(ReadFile(file), content));
}

// While a save holds only the writers' lock (a save in place writing its journal, or another
// program holding that byte alone), readers are not kept back: a read gives the old content at
// once, though neither would let go within the reader's wait. The save then goes on and the
// file holds its content.
TEST_F(LockHolders, ReadersGetThroughWhileASaveHoldsOnlyTheWritersLock) {
    struct Case {
        const char* what;
        bool saves;  // a save stopped once its journal is written; else a holder of the byte
    };
    for (const Case c : {Case{"a save in place stopped once its journal is written", true},
                         Case{"another program holding the writers' byte alone", false}}) {
        SCOPED_TRACE(c.what);
        Prepare(kOld, kWriter, 0644);
        Beside writer(kWriter, [&](const std::atomic<int>& stop, auto ready) {
            const auto began = Clock::now();
            if (c.saves) {
                ::setenv("XDG_STATE_HOME", state.c_str(), 1);
                gJournalWritten = [&] {
                    ready();
                    while (GoOn(stop, began)) std::this_thread::sleep_for(1ms);
                };
                whole_file::SetStepHookForTest(AtJournal);
                return whole_file::Write(file, kNew) ? 0 : 1;
            }
            const int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
            if (fd < 0 || whole_file::FileLock(fd, LOCK_EX | LOCK_NB | whole_file::kWriters) != 0) return 2;
            ready();
            while (GoOn(stop, began)) std::this_thread::sleep_for(1ms);
            return 0;
        });
        ASSERT_TRUE(writer.Ready());
        EXPECT_TRUE(RunAs(Reader(0), [&] {
            whole_file::SetLockWaitForTest(1s);
            whole_file::SetReadMarginForTest(1s);
            std::string bytes;
            const whole_file::Result r = whole_file::Read(file, 1 << 20, bytes);
            EXPECT_TRUE(r) << whole_file::Reason(r, false);
            EXPECT_TRUE(Same(bytes, kOld));
        }));
        EXPECT_EQ(writer.End(), 0);
        EXPECT_TRUE(Same(ReadFile(file), c.saves ? kNew : kOld));
    }
}

// Readers hold the content; save A (in place) waits for them holding the gate, with a wait
// long enough for them; save B, queued behind A for the writers' lock with a wait of 2 s,
// sees no progress until the readers let go 3 s after it began: past its own wait, within
// twice it, which it allows a save ahead that holds the gate. Both save; B's content is the
// file's.
TEST_F(LockHolders, ASaveQueuedBehindASaveWaitingForReadersWaitsAsLongAsThatOneGoesOn) {
    constexpr auto kWaitB = 2s;
    constexpr auto kReadersAfterB = 3s;  // 1.5 times B's wait
    const std::string content_a = std::string(2000, 'a') + "\n", content_b = std::string(2500, 'b') + "\n";
    Prepare(kOld, kRoot, 0666);
    Beside readers(Reader(0), [&](const std::atomic<int>& stop, auto ready) {
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 || whole_file::FileLock(fd, LOCK_SH | LOCK_NB | whole_file::kContent) != 0) return 1;
        ready();
        for (const auto began = Clock::now(); GoOn(stop, began);) std::this_thread::sleep_for(1ms);
        return 0;
    });
    ASSERT_TRUE(readers.Ready());
    Beside save_a(kWriter, [&](const std::atomic<int>&, auto ready) {
        ::setenv("XDG_STATE_HOME", state.c_str(), 1);
        whole_file::SetLockWaitForTest(60s);  // A waits for the readers however long this takes
        ready();
        return whole_file::Write(file, content_a) ? 0 : 1;
    });
    ASSERT_TRUE(save_a.Ready());
    // A waits for the readers once it holds the gate.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    bool gate = false;
    for (const auto began = Clock::now(); !gate && Clock::now() - began < 30s; std::this_thread::sleep_for(1ms))
        gate = whole_file::HolderOf(fd, whole_file::kGate) == whole_file::Holder::Writer;
    ::close(fd);
    ASSERT_TRUE(gate) << "save A never waited for the readers";
    Beside save_b(kOtherWriter, [&](const std::atomic<int>&, auto ready) {
        ::setenv("XDG_STATE_HOME", other_state.c_str(), 1);
        whole_file::SetLockWaitForTest(kWaitB);
        ready();
        const whole_file::Result r = whole_file::Write(file, content_b);
        return r ? 0 : r.fault == whole_file::Fault::Busy ? 1 : 2;
    });
    ASSERT_TRUE(save_b.Ready());
    std::this_thread::sleep_for(kReadersAfterB);
    EXPECT_EQ(readers.End(), 0);
    EXPECT_EQ(save_a.End(), 0) << "save A failed";
    EXPECT_EQ(save_b.End(), 0) << "save B failed (1: refused as busy)";
    EXPECT_TRUE(Same(ReadFile(file), content_b));
    struct stat st;
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_ino, prepared.st_ino) << "the saves went in place";
}

// A member who may only read another member's file holds a reader's lock on its writers' byte
// and, in the team's folder where it may rename files, moves the file away and back every
// 100 ms: each rename changes the file's change time, none its content, and none is progress.
// The owner's save is told that another program uses the file once the wait has passed, not
// before, and long before the mover would end; the file stays as it was.
TEST(MovingReader, KeepsASaveOutNoLongerThanTheWaitHoweverOftenItRenamesTheFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "a team's folder and its members need the superuser";
    constexpr auto kWait = 500ms;
    const std::string old_content = std::string(3000, 'o') + "\n";
    TempDir dir;
    const std::string file = testing_support::MembersFileInTeamFolder(dir.path(), "book.xlsx", old_content);
    ASSERT_NE(file, "");
    struct stat before;
    ASSERT_EQ(::stat(file.c_str(), &before), 0);
    testing_support::MovingReader mover(testing_support::kOtherMember, file);
    ASSERT_TRUE(mover.Moving());
    EXPECT_TRUE(
        RunAs(testing_support::kMember, [&] { ExpectToldInUseOnceTheWaitHasPassed(file, std::string(5000, 'n'), kWait); }));
    EXPECT_EQ(mover.End(), 0);
    EXPECT_TRUE(Same(ReadFile(file), old_content));
    struct stat after;
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(testing_support::FolderListing(fs::path(file).parent_path()), std::vector<std::string>{"book.xlsx"});
}

}  // namespace
