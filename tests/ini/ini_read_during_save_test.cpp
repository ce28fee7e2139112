// Lookups of an INI file that other users save in place (an administrator's data folder:
// root's folder 0755, the file 0666): every lookup reads the file whole, after a save that is
// writing it, never half of one; a save behind another program holding the file waits once,
// its look at the value it writes included. Run as ordinary users, for whom the folder's
// permissions bind (so that the saves go in place).
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/file/lock_call.h"
#include "platform/file/locked_update.h"
#include "platform/file/system_reason.h"
#include "platform/file/whole_file.h"
#include "platform/ini/ini.h"
#include "support/as_user.h"
#include "support/planted_link.h"
#include "support/stopped_save.h"
#include "support/temp_dir.h"
#include "support/together.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Account;
using testing_support::TempDir;

constexpr int kKeys = 60;

std::string Key(int i) { return "Schluessel" + std::to_string(i); }

// The section with the writers' keys first, so that a value that grows or shrinks moves every
// key after it.
std::string Settings() {
    std::string s = "[Daten]\nErster=1\nZweiter=1\n";
    for (int i = 0; i < kKeys; ++i) s += Key(i) + "=" + std::string(40, static_cast<char>('a' + i % 26)) + "\n";
    return s;
}

class IniReadDuringSave : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "files of several users need the superuser";
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
        fs::create_directory(dir.path() / "data");
        ini = dir.file("data/vzm_8261.ini");
        testing_support::WriteFile(ini, Settings());
        ASSERT_EQ(::chmod(ini.c_str(), 0666), 0);
        for (const Account& a : {kFirst, kSecond, kReader}) {
            const std::string state = State(a);
            fs::create_directory(state);
            ASSERT_EQ(::chown(state.c_str(), a.uid, a.gid), 0);
            ASSERT_EQ(::chmod(state.c_str(), 0700), 0);
        }
    }
    std::string State(const Account& a) const { return dir.file("state-" + std::to_string(a.uid)); }

    static inline const Account kFirst{1001, 1001, {1001}}, kSecond{1002, 1002, {1002}}, kReader{1003, 1003, {1003}};
    TempDir dir;
    std::string ini;
};

// What the processes share: how far each got.
struct Shared {
    std::atomic<int> done{0};
    std::atomic<int> writers_ended{0};
    std::atomic<long> saves[3]{};
    std::atomic<long> failed_saves{0};
    std::atomic<long> reads{0};
    std::atomic<long> missing{0};
};

// Gives each save a chance to be met halfway by a reader.
void YieldHalfway(whole_file::Step step, const std::string&) {
    if (step == whole_file::Step::HalfWritten) ::usleep(500);
}

// Two users save their keys in place over and over, their values growing and shrinking, while
// a third looks up every key again and again. The reader stops after a count of readings
// (and once each writer has saved a count of times since it began), never after a time.
TEST_F(IniReadDuringSave, AReaderAmongTwoInPlaceWritersMissesNoKey) {
    constexpr long kReads = 1500, kSavesEach = 30;
    void* memory = ::mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(memory, MAP_FAILED);
    Shared* shared = new (memory) Shared;
    const Account users[] = {kReader, kFirst, kSecond};
    const std::vector<int> codes = testing_support::RunTogether(3, [&](int child) {
        const Account& me = users[child];
        if (child == 0) {
            // However the reader ends, the writers stop.
            struct Done {
                Shared* s;
                ~Done() { s->done = 1; }
            } done{shared};
            if (!testing_support::Become(me)) return 2;
            const long from1 = shared->saves[1], from2 = shared->saves[2];
            long reads = 0;
            while (reads < kReads || shared->saves[1] - from1 < kSavesEach || shared->saves[2] - from2 < kSavesEach) {
                if (shared->writers_ended > 0) break;  // a writer that stopped early fails by its code
                ini::ReadScope scope(ini);
                bool whole = ini::GetProfileValue("Daten", "Erster", ini) && ini::GetProfileValue("Daten", "Zweiter", ini);
                for (int i = 0; i < kKeys; ++i) whole = whole && ini::GetProfileValue("Daten", Key(i), ini);
                // Without a scope each lookup reads the file itself.
                whole = whole && ini::GetPrivateProfileString("Daten", Key(kKeys - 1), "<missing>", ini) != "<missing>";
                if (!whole) ++shared->missing;
                ++reads;
            }
            shared->reads = reads;
            return 0;
        }
        struct Ended {
            Shared* s;
            ~Ended() { ++s->writers_ended; }
        } ended{shared};
        if (!testing_support::Become(me)) return 2;
        ::setenv("XDG_STATE_HOME", State(me).c_str(), 1);
        whole_file::SetStepHookForTest(YieldHalfway);
        const char* key = child == 1 ? "Erster" : "Zweiter";
        for (long n = 0; !shared->done; ++n) {
            if (!ini::WritePrivateProfileString("Daten", key, n % 2 ? std::string(300, 'x') : "1", ini)) {
                ++shared->failed_saves;
                return 1;
            }
            ++shared->saves[child];
            ::usleep(200);  // room for the reader between two saves
        }
        return 0;
    });
    EXPECT_EQ(codes, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(shared->failed_saves, 0);
    EXPECT_GE(shared->reads, kReads);
    EXPECT_EQ(shared->missing, 0) << "of " << shared->reads << " readings, with " << shared->saves[1] << " and "
                                  << shared->saves[2] << " saves";
    // The saves went in place: the file is still root's, the same mode.
    struct stat st;
    ASSERT_EQ(::stat(ini.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 0u);
    EXPECT_EQ(st.st_mode & 07777, 0666u);
    ::munmap(memory, sizeof(Shared));
}

// A save stopped with half of its new content in the file: every kind of lookup waits for it
// and then finds the key with its value; none reads "<missing>" from the half-written file.
TEST_F(IniReadDuringSave, ALookupWaitsForASaveStoppedHalfway) {
    const std::string grown(300, 'x');
    // The half the save stops at: the new content's first half over the old one. Which keys it
    // lacks (the value that grows moves them past the old content's second half).
    const std::string old = Settings();
    std::string grown_content = old;
    grown_content.replace(grown_content.find("Erster=1") + 7, 1, grown);
    const std::string half = grown_content.substr(0, grown_content.size() / 2) + old.substr(grown_content.size() / 2);
    const std::string half_file = dir.file("half.ini");
    testing_support::WriteFile(half_file, half);
    std::optional<int> lost;
    for (int i = 0; i < kKeys && !lost; ++i)
        if (!ini::GetProfileValue("Daten", Key(i), half_file)) lost = i;
    ASSERT_TRUE(lost) << "the half-written file would lack no key";
    const std::string key = Key(*lost);
    const std::string value = *ini::GetProfileValue("Daten", key, ini);

    const struct {
        const char* lookup;
        std::string (*read)(const std::string& key, const std::string& path);
    } lookups[] = {
        {"GetPrivateProfileString",
         [](const std::string& k, const std::string& p) { return ini::GetPrivateProfileString("Daten", k, "<missing>", p); }},
        {"GetProfileValue",
         [](const std::string& k, const std::string& p) { return ini::GetProfileValue("Daten", k, p).value_or("<missing>"); }},
        {"a scope's reading",
         [](const std::string& k, const std::string& p) {
             ini::ReadScope scope(p);
             (void)ini::GetProfileValue("Daten", "Zweiter", p);
             return ini::GetPrivateProfileString("Daten", k, "<missing>", p);
         }},
    };
    for (const auto& l : lookups) {
        SCOPED_TRACE(l.lookup);
        testing_support::WriteFile(ini, old);
        testing_support::StoppedSave save(kFirst, State(kFirst), [&] {
            return ini::WritePrivateProfileString("Daten", "Erster", grown, ini);
        });
        ASSERT_TRUE(save.Stopped());
        ASSERT_EQ(testing_support::ReadFile(ini), half) << "the save stopped elsewhere";
        const testing_support::StoppedRead r = testing_support::ReadAgainst(save, kReader, [&] { return l.read(key, ini); });
        EXPECT_TRUE(r.waited);
        EXPECT_EQ(r.value, value);
        EXPECT_TRUE(save.Release());
        EXPECT_EQ(ini::GetPrivateProfileString("Daten", "Erster", "", ini), grown);
    }
}

// A save stopped with half of its new content in the file for longer than any wait: the file
// is told as one another program is saving, with and without a scope, and the scope's lookups
// give nothing (no key of the half-written file, no default taken for one); once the save
// goes on, the file reads whole with the new value.
TEST_F(IniReadDuringSave, ALookupAgainstASaveStoppedPastTheWaitTellsIt) {
    testing_support::WriteFile(ini, Settings());
    const std::string grown(300, 'x');
    testing_support::StoppedSave save(kFirst, State(kFirst), [&] {
        return ini::WritePrivateProfileString("Daten", "Erster", grown, ini);
    });
    ASSERT_TRUE(save.Stopped());
    EXPECT_TRUE(testing_support::RunAs(kReader, [&] {
        // However long the wait, the save does not go on: a short one tests the same.
        whole_file::SetLockWaitForTest(std::chrono::milliseconds(200));
        EXPECT_EQ(ini::ProfileRead(ini).fault, whole_file::Fault::Busy);
        const ini::ReadScope scope(ini);
        const whole_file::Result r = ini::ProfileRead(ini);
        EXPECT_EQ(r.fault, whole_file::Fault::Busy);
        EXPECT_EQ(r.target, ini);
        EXPECT_EQ(ini::GetProfileValue("Daten", "Zweiter", ini), std::nullopt);
    }));
    EXPECT_TRUE(save.Release());
    EXPECT_EQ(ini::ProfileRead(ini).fault, whole_file::Fault::None);
    EXPECT_EQ(ini::GetPrivateProfileString("Daten", "Erster", "", ini), grown);
}

// A settings save behind another program that holds the file: a holder of its gate alone, a
// save waiting for its readers (the writers' lock and the gate), another user's save stopped
// half-written. With the program's own wait the save is told within its stated bound, twice
// that wait (6 s), its look at the value it writes included: one wait, not one for the look
// and another for the save. It did wait (past 2 s), and wrote nothing.
TEST_F(IniReadDuringSave, ASaveBehindAnotherProgramHoldingTheFileIsToldWithinItsBound) {
    using Clock = std::chrono::steady_clock;
    using namespace std::chrono_literals;
    const struct {
        const char* what;
        int parts;  // the parts of the lock another program holds; 0: a save stopped half-written
        ini::WriteFault fault;
    } cases[] = {
        {"a holder of the gate alone", whole_file::kGate, ini::WriteFault::Failed},
        {"a save waiting for its readers", whole_file::kWriters | whole_file::kGate, ini::WriteFault::Busy},
        {"another user's save stopped half-written", 0, ini::WriteFault::Busy},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::WriteFile(ini, Settings());
        std::unique_ptr<testing_support::HeldLock> holder;
        std::unique_ptr<testing_support::StoppedSave> stopped;
        if (c.parts != 0) {
            holder = std::make_unique<testing_support::HeldLock>(ini, kSecond, c.parts);
            ASSERT_TRUE(holder->Held());
        } else {
            stopped = std::make_unique<testing_support::StoppedSave>(
                kSecond, State(kSecond), [&] { return ini::WritePrivateProfileString("Daten", "Zweiter", "2", ini); });
            ASSERT_TRUE(stopped->Stopped());
        }
        EXPECT_TRUE(testing_support::RunAs(kFirst, [&] {
            whole_file::SetLockWaitForTest(0ms);  // the program's own, whatever a test before left
            const testing_support::StateHome state(State(kFirst));
            const auto began = Clock::now();
            const ini::WriteResult r = ini::WriteProfileString("Daten", "Erster", "3", ini);
            const auto took = Clock::now() - began;
            EXPECT_EQ(r.fault, c.fault);
            if (r.fault == ini::WriteFault::Failed) EXPECT_EQ(r.reason.fault, whole_file::Fault::Busy);
            EXPECT_GT(took, 2s) << "told without waiting";
            EXPECT_LT(took, 9s) << "waited past its bound";
        }));
        holder.reset();
        if (stopped) EXPECT_TRUE(stopped->Release());
        EXPECT_EQ(ini::GetPrivateProfileString("Daten", "Erster", "", ini), "1");
        EXPECT_EQ(ini::GetPrivateProfileString("Daten", "Zweiter", "", ini), stopped ? "2" : "1");
    }
}

// A key written with the very value the file holds while another user's save of another key
// stands half-written: the look at the value waits for no save, and the save's one wait goes
// to the file as that other save leaves it. As where no save runs, the key is held: told so,
// and the file not touched (its line as it stood, blanks and all). A user who may write the
// file finds the value in what the update reads; one who may only read it, whom the update
// refuses at once, in a read of the whole file.
TEST_F(IniReadDuringSave, AValueTheFileHoldsIsNotWrittenAgainWhileAnotherSaves) {
    const struct {
        const char* what;
        const Account* writer;
        const Account* owner;  // the file's, with mode
        mode_t mode;
    } cases[] = {
        {"a user who may write the file", &kSecond, &testing_support::kSuperuser, 0666},
        {"a user who may only read it", &kReader, &kFirst, 0644},
    };
    std::string prepared = Settings();
    prepared.replace(prepared.find("Zweiter=1"), 9, "Zweiter =  1 ");
    std::string saved = prepared;
    saved.replace(saved.find("Erster=1"), 8, "Erster=" + std::string(300, 'x'));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::WriteFile(ini, prepared);
        ASSERT_EQ(::chown(ini.c_str(), c.owner->uid, c.owner->gid), 0);
        ASSERT_EQ(::chmod(ini.c_str(), c.mode), 0);
        testing_support::StoppedSave save(kFirst, State(kFirst), [&] {
            return ini::WritePrivateProfileString("Daten", "Erster", std::string(300, 'x'), ini);
        });
        ASSERT_TRUE(save.Stopped());
        const testing_support::StoppedRead r = testing_support::ReadAgainst(save, *c.writer, [&] {
            const ini::WriteResult w = ini::WriteProfileString("Daten", "Zweiter", "1", ini);
            return w ? std::string("held") : "not held: " + whole_file::Reason(w.reason, false);
        });
        EXPECT_TRUE(r.waited);
        EXPECT_EQ(r.value, "held");
        EXPECT_TRUE(save.Release());
        EXPECT_TRUE(testing_support::ReadFile(ini) == saved) << "the file was written again";
    }
}

}  // namespace
