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
#include "platform/file/lock_wait.h"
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
    std::atomic<long> took_ms{0};  // how long the save took
};

SlowSave* gSlowSave = nullptr;

void TellWriting(whole_file::Step step, const std::string&) {
    if (step == whole_file::Step::JournalWritten) gSlowSave->writing = 1;
}

// How a reader of a slow save fared.
enum Outcome { kSawNew = 0, kTorn = 1, kFailed = 2, kNeverNew = 3, kSaveFailed = 4, kNotBecome = 5 };
constexpr char kOutcomes[] =
    "0 saw the new content whole, 1 read half a save, 2 a read failed, 3 never saw the new content, 4 the save failed";

// A save in place from old_content to new_content, made slow by slow() in the writer's
// process, and three readers with the wait and read margin given that begin to read as it
// begins to change the file, each reading until it reads the new content (or once more after
// the save has ended). The writer's and the readers' outcomes; the file is checked to hold the
// new content, written in place, by a save that took at least least (slow() made it slow).
std::vector<int> ReadersOfASlowSave(const std::string& file, const std::string& state, SlowSave* shared,
                                    const std::string& old_content, const std::string& new_content, void (*slow)(),
                                    std::chrono::milliseconds wait, std::chrono::milliseconds margin,
                                    std::chrono::milliseconds least) {
    constexpr int kReaders = 3;
    WriteFile(file, old_content);
    if (!shared || ::chmod(file.c_str(), 0666) != 0) return {};
    gSlowSave = shared;
    const std::vector<int> codes = testing_support::RunTogether(1 + kReaders, [&](int child) {
        if (child == 0) {
            if (!testing_support::Become(kWriter)) return static_cast<int>(kNotBecome);
            ::setenv("XDG_STATE_HOME", state.c_str(), 1);
            slow();
            whole_file::SetStepHookForTest(TellWriting);
            const auto start = std::chrono::steady_clock::now();
            const bool saved = static_cast<bool>(whole_file::Write(file, new_content));
            shared->took_ms =
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
            shared->saved = 1;
            return static_cast<int>(saved ? kSawNew : kSaveFailed);
        }
        if (!testing_support::Become(Reader(child))) return static_cast<int>(kNotBecome);
        whole_file::SetLockWaitForTest(wait);
        if (margin.count() > 0) whole_file::SetReadMarginForTest(margin);
        while (!shared->writing && !shared->saved) ::usleep(100);
        // Reading until the new content comes, which the read that meets the save waits for; once
        // the save has ended, one read more.
        for (bool last = false; !last;) {
            last = shared->saved;
            std::string bytes;
            if (!whole_file::Read(file, new_content.size(), bytes)) return static_cast<int>(kFailed);
            if (bytes == new_content) return static_cast<int>(kSawNew);
            if (bytes != old_content) return static_cast<int>(kTorn);
        }
        return static_cast<int>(kNeverNew);
    });
    EXPECT_TRUE(ReadFile(file) == new_content);
    struct stat st;
    EXPECT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 0u) << "the save went in place";
    EXPECT_GE(shared->took_ms.load(), least.count()) << "the save was not slow: its readers met no slow save";
    return codes;
}

// A save in place that writes its new content in small pieces with a pause after each, so that
// it takes several times the readers' wait, making progress all the while. Readers that begin
// as it begins to change the file wait for it however long it takes (their wait counts from
// its last progress) and read the new content whole; none reads half of it, none fails.
TEST_F(ReadDuringSave, ReadersWaitForASlowSaveThatMakesProgressAndReadItWhole) {
    constexpr std::size_t kPiece = 4096;
    constexpr int kPieces = 400;  // with 10 ms after each: 4 s, four times the readers' wait
    const std::string old_content(kPiece * kPieces - 1000, 'o'), new_content(kPiece * kPieces, 'n');
    const std::vector<int> codes = ReadersOfASlowSave(
        file, state, Shared<SlowSave>(), old_content, new_content,
        [] { whole_file::SetSlowWriteForTest(kPiece, 10ms); }, 1s, 0ms, 3s);
    EXPECT_EQ(codes, std::vector<int>(4, kSawNew)) << kOutcomes;
}

// A save in place that makes the file a thousand times larger on a slow disk (8 MB at 8 MB a
// second): readers whose read bound the file's old size would give (a margin of 300 ms) wait as
// long as the file grows, for a bound that grows with it, and read the new content whole.
TEST_F(ReadDuringSave, ReadersWaitForASaveThatGrowsTheFileOnASlowDiskAndReadItWhole) {
    constexpr std::size_t kPiece = 64 * 1024;
    const std::string old_content(8000, 'o'), new_content(128 * kPiece, 'n');
    const std::vector<int> codes = ReadersOfASlowSave(
        file, state, Shared<SlowSave>(), old_content, new_content,
        [] { whole_file::SetSlowWriteForTest(kPiece, 8ms); }, 1s, 300ms, 800ms);
    EXPECT_EQ(codes, std::vector<int>(4, kSawNew)) << kOutcomes;
}

// A large save in place on a slow disk (32 MB at 16 MB a second, written in the save's own
// pieces): the pieces are small enough that a reader with a short wait (250 ms; twice that
// behind a save that holds the gate) sees the file change before its wait has passed, and reads
// the new content whole. In pieces of the whole file, or of half of it, the disk would take a
// second for each without a change to be seen.
TEST_F(ReadDuringSave, AReaderWithAShortWaitSeesALargeSaveOnASlowDiskGoOn) {
    const std::string old_content(8000, 'o'), new_content(std::size_t{32} << 20, 'n');
    const std::vector<int> codes = ReadersOfASlowSave(
        file, state, Shared<SlowSave>(), old_content, new_content,
        [] { whole_file::SetSlowDiskForTest(std::size_t{16} << 20); }, 250ms, 0ms, 1500ms);
    EXPECT_EQ(codes, std::vector<int>(4, kSawNew)) << kOutcomes;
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
