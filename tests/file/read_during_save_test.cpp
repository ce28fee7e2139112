// Reads of a file that another user saves in place (an administrator's data folder: root's
// folder 0755, the file 0666, so that ordinary users' saves go in place): a read never gives
// half a save. A save stopped halfway past any wait makes the read fail and say so; a slow
// save that keeps writing keeps its readers waiting however long it takes, and they then read
// it whole; readers in loops keep no save out, as a save waiting for its turn keeps new
// readers back; a save waits for other saves as long as they go on. Run as ordinary users, for
// whom the folder's permissions bind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/file/lock_call.h"
#include "platform/file/locked_update.h"
#include "platform/file/system_reason.h"
#include "platform/file/whole_file.h"
#include "support/as_user.h"
#include "support/stopped_save.h"
#include "support/temp_dir.h"
#include "support/together.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing_support::Account;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

const Account kWriter{1001, 1001, {1001}};

// The readers: users other than the writer.
Account Reader(int n) {
    const uid_t id = static_cast<uid_t>(1002 + n);
    return {id, id, {id}};
}

class ReadDuringSave : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "files of several users need the superuser";
        state = testing_support::InPlaceSavesIn(dir.path().string(), kWriter);
        ASSERT_NE(state, "");
        fs::create_directory(dir.path() / "data");
        file = dir.file("data/book.xlsx");
    }
    void TearDown() override { whole_file::SetLockWaitForTest(0ms); }

    // The file with content, root's and writable by all.
    void Prepare(const std::string& content) {
        WriteFile(file, content);
        ASSERT_EQ(::chmod(file.c_str(), 0666), 0);
    }

    // Shared by forked processes: placed in memory they all see.
    template <class T>
    T* Shared() {
        return memory.Make<T>();
    }

    TempDir dir;
    std::string file, state;
    testing_support::SharedMemory memory;
};

// A save stopped with half of its new content in the file, for longer than any wait: the read
// (whole, or of the start) fails, says that another program is saving the file, and gives
// nothing; once the save goes on, the new content is read whole.
TEST_F(ReadDuringSave, AReadAgainstASaveStoppedHalfwayFailsAndGivesNothingOfIt) {
    const std::string old_content(3000, 'o'), new_content(5000, 'n');
    Prepare(old_content);
    testing_support::StoppedSave save(kWriter, state,
                                      [&] { return static_cast<bool>(whole_file::Write(file, new_content)); });
    ASSERT_TRUE(save.Stopped());
    const std::string half = ReadFile(file);
    ASSERT_NE(half, old_content);
    ASSERT_NE(half, new_content);
    EXPECT_TRUE(testing_support::RunAs(Reader(0), [&] {
        // However long the wait, the save does not go on: a short one tests the same.
        whole_file::SetLockWaitForTest(200ms);
        const struct {
            const char* read;
            whole_file::Result (*call)(const std::string&, std::size_t, std::string&);
        } reads[] = {{"Read", whole_file::Read}, {"ReadStart", whole_file::ReadStart}};
        for (const auto& r : reads) {
            SCOPED_TRACE(r.read);
            std::string bytes = "before";
            const whole_file::Result result = r.call(file, 1 << 20, bytes);
            EXPECT_EQ(result.fault, whole_file::Fault::Busy);
            EXPECT_EQ(bytes, "");
            EXPECT_EQ(whole_file::Reason(result, false), "another program is saving the file");
            EXPECT_EQ(whole_file::Reason(result, true), "ein anderes Programm speichert die Datei gerade");
        }
    }));
    EXPECT_TRUE(save.Release());
    std::string bytes;
    EXPECT_TRUE(whole_file::Read(file, 1 << 20, bytes));
    EXPECT_EQ(bytes, new_content);
}

// How far the slow save and its readers got.
struct SlowSave {
    std::atomic<int> writing{0};  // the save is about to change the file
    std::atomic<int> saved{0};
};

SlowSave* gSlowSave = nullptr;

void TellWriting(whole_file::Step step, const std::string&) {
    if (step == whole_file::Step::JournalWritten) gSlowSave->writing = 1;
}

// A save in place that writes its new content in small pieces with a pause after each, so that
// it takes several times the readers' wait, making progress all the while. Readers that begin
// as it begins to change the file wait for it however long it takes (their wait counts from
// its last progress) and read the new content whole; none reads half of it, none fails.
TEST_F(ReadDuringSave, ReadersWaitForASlowSaveThatMakesProgressAndReadItWhole) {
    constexpr std::size_t kPiece = 4096;
    constexpr int kPieces = 400;  // with 10 ms after each: 4 s, four times the readers' wait
    constexpr int kReaders = 3, kReadsEach = 50;
    const std::string old_content(kPiece * kPieces - 1000, 'o'), new_content(kPiece * kPieces, 'n');
    Prepare(old_content);
    SlowSave* shared = Shared<SlowSave>();
    ASSERT_NE(shared, nullptr);
    gSlowSave = shared;
    enum Outcome { kSawNew = 0, kTorn = 1, kFailed = 2, kNeverNew = 3, kSaveFailed = 4, kNotBecome = 5 };
    const std::vector<int> codes = testing_support::RunTogether(1 + kReaders, [&](int child) {
        if (child == 0) {
            if (!testing_support::Become(kWriter)) return static_cast<int>(kNotBecome);
            ::setenv("XDG_STATE_HOME", state.c_str(), 1);
            whole_file::SetSlowWriteForTest(kPiece, 10ms);
            whole_file::SetStepHookForTest(TellWriting);
            const bool saved = static_cast<bool>(whole_file::Write(file, new_content));
            shared->saved = 1;
            return static_cast<int>(saved ? kSawNew : kSaveFailed);
        }
        if (!testing_support::Become(Reader(child))) return static_cast<int>(kNotBecome);
        whole_file::SetLockWaitForTest(1s);
        while (!shared->writing && !shared->saved) ::usleep(100);
        for (int i = 0; i < kReadsEach; ++i) {
            std::string bytes;
            if (!whole_file::Read(file, 1 << 24, bytes)) return static_cast<int>(kFailed);
            if (bytes == new_content) return static_cast<int>(kSawNew);
            if (bytes != old_content) return static_cast<int>(kTorn);
        }
        return static_cast<int>(kNeverNew);
    });
    whole_file::SetSlowWriteForTest(0, 0ms);
    EXPECT_EQ(codes, std::vector<int>(1 + kReaders, kSawNew))
        << "0 saw the new content whole, 1 read half a save, 2 a read failed, 3 never saw the new content, "
           "4 the save failed";
    EXPECT_EQ(ReadFile(file), new_content);
    struct stat st;
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 0u) << "the save went in place";
}

// How far the saves got, and what the readers read.
struct Loops {
    std::atomic<int> saves_done{0};
    std::atomic<int> writer_ended{0};
    std::atomic<long> reads{0};
    std::atomic<long> torn{0};
    std::atomic<long> failed{0};
};

// Six users read a file of 800 KB in loops while another saves it in place ten times, waiting
// for its turn no longer than usual: every save is done, none refused for the readers, and
// every read gives one content or the other whole. The readers stop once the saves are done
// (or the writer ended), never after a time.
TEST_F(ReadDuringSave, SixReadersInLoopsKeepNoneOfTenSavesOut) {
    constexpr int kReaders = 6, kSaves = 10;
    constexpr long kMostReads = 1000000;  // a bound should the writer never end
    const std::string contents[] = {std::string(800 * 1024, 'a'), std::string(800 * 1024 + 10, 'b')};
    Prepare(contents[1]);
    Loops* shared = Shared<Loops>();
    ASSERT_NE(shared, nullptr);
    const std::vector<int> codes = testing_support::RunTogether(1 + kReaders, [&](int child) {
        if (child == 0) {
            struct Ended {
                Loops* s;
                ~Ended() { s->writer_ended = 1; }
            } ended{shared};
            if (!testing_support::Become(kWriter)) return 2;
            ::setenv("XDG_STATE_HOME", state.c_str(), 1);
            whole_file::SetLockWaitForTest(0ms);  // the usual wait, not the long one of these runs
            for (int i = 0; i < kSaves; ++i) {
                const whole_file::Result r = whole_file::Write(file, contents[i % 2]);
                if (!r) {
                    std::fprintf(stderr, "save %d: %s\n", i, r.Text().c_str());
                    return 1;
                }
                ++shared->saves_done;
            }
            return 0;
        }
        if (!testing_support::Become(Reader(child))) return 2;
        for (long n = 0; n < kMostReads && !shared->writer_ended; ++n) {
            std::string bytes;
            const whole_file::Result r = whole_file::Read(file, 1 << 21, bytes);
            ++shared->reads;
            if (!r) ++shared->failed;
            else if (bytes != contents[0] && bytes != contents[1]) ++shared->torn;
        }
        return 0;
    });
    EXPECT_EQ(codes, std::vector<int>(1 + kReaders, 0));
    EXPECT_EQ(shared->saves_done, kSaves);
    EXPECT_GE(shared->reads, kReaders);
    EXPECT_EQ(shared->torn, 0) << "of " << shared->reads << " reads";
    EXPECT_EQ(shared->failed, 0) << "of " << shared->reads << " reads";
    EXPECT_EQ(ReadFile(file), contents[(kSaves - 1) % 2]);
    struct stat st;
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 0u) << "the saves went in place";
}

}  // namespace

namespace {

// Another program holds the writers' lock of a file for several times the wait: a save waits
// for it as long as it keeps writing the file (as saves one after another do), and gives up
// once it holds the file without progress for the wait.
TEST(SavesOneAfterAnother, ASaveWaitsForAnotherThatKeepsWritingAndGivesUpOnOneThatDoesNot) {
    TempDir dir;
    const std::string file = dir.file("vzm_8261.ini");
    WriteFile(file, "[WUX]\n");
    whole_file::SetLockWaitForTest(1s);
    for (const bool progress : {true, false}) {
        SCOPED_TRACE(progress ? "writing all the while" : "without progress");
        std::atomic<bool> held{false}, saved{false};
        std::thread other([&] {
            const int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
            if (fd < 0 || whole_file::FileLock(fd, LOCK_EX | LOCK_NB | whole_file::kWriters) != 0) return;
            held = true;
            // 3 s in all, a write every 20 ms where it makes progress.
            for (int i = 0; i < 150 && !saved; ++i) {
                if (progress && ::pwrite(fd, "x", 1, 1000 + i) != 1) break;
                std::this_thread::sleep_for(20ms);
            }
            ::close(fd);
        });
        while (!held) std::this_thread::sleep_for(1ms);
        const whole_file::Result r = whole_file::Write(file, "[WUX]\nDruckvorschau=1\n");
        saved = true;
        other.join();
        if (progress) {
            EXPECT_TRUE(r) << r.Text();
            EXPECT_EQ(ReadFile(file), "[WUX]\nDruckvorschau=1\n");
        } else {
            EXPECT_EQ(r.fault, whole_file::Fault::Busy);
        }
        WriteFile(file, "[WUX]\n");
    }
    whole_file::SetLockWaitForTest(0ms);
}

}  // namespace
