// What another user leaves beside a data set under the names of its journal ("-journal"),
// write-ahead log ("-wal") and shared-memory file ("-shm"): used only where it is a regular
// file of a user who may write the data set. A member who may only read another member's data
// set, in a team's folder, and any user in a sticky folder all may write, can put a real hot
// journal there, made from a copy of the data set with rows of its own, or a FIFO: the data
// set is read as it stands, never with the planted pages, nothing waits on a FIFO, and every
// write is refused with 3027 naming the file and who left it. A hot journal of a user who may
// write the data set is still rolled back.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "every_write.h"
#include "hot_journal.h"
#include "planted_journal.h"
#include "platform/dao/dao.h"
#include "platform/dao/held_folder_vfs.h"
#include "platform/file/whole_file.h"
#include "support/as_user.h"
#include "support/own_accounts.h"
#include "support/planted_link.h"
#include "support/temp_dir.h"
#include "support/together.h"

namespace {

namespace fs = std::filesystem;
using Reason = dao::ReadOnlyError::Reason;
using testing_support::Account;
using testing_support::FolderListing;
using testing_support::kMember;
using testing_support::kOtherMember;
using testing_support::kSuperuser;
using testing_support::kTeamGroup;
using testing_support::kTeamLeader;
using testing_support::ReadFile;
using testing_support::TempDir;

dao::Workspace Ws() { return dao::DBEngine.Workspaces(0); }

using dao_test::Check;
using dao_test::MakeDataSet;
using dao_test::Rows;

// Longer than any open, read or write of a small data set takes on a busy machine: a process
// still waiting then waits on a FIFO, and is ended, which fails the test instead of hanging it.
constexpr unsigned kWatchdogSeconds = 60;

using dao_test::EngineRows;
using dao_test::ExpectEveryWriteRefused;
using dao_test::FifoOf;
using dao_test::FileOf;
using dao_test::Make;
using dao_test::PlantedJournal;
using dao_test::Scene;

// A team's folder (2770): the data set of a member, which the other members may only read; a
// sticky folder all may write (1777): the superuser's data set, read by the superuser.
const Scene kTeamFolder{"a member's data set in a team's folder", &kTeamLeader, kTeamGroup, 02770,
                        &kMember,                                 kTeamGroup,   0644,       &kMember};
const Scene kStickyFolder{"the superuser's data set in a sticky folder all may write", &kSuperuser, 0, 01777,
                          &kSuperuser, 0, 0644, &kSuperuser};

// Another member's real hot journal with rows of its own, planted beside the data set (a
// regular file of its own, open to all): the data set's rows are read as they were, every
// write is refused naming the journal and its owner (by name, or by number where the account
// database has no such user), and neither file changes.
TEST(DaoLeftover, AHotJournalOfAUserWhoMayNotWriteTheDataSetIsNeverRolledBack) {
    if (::geteuid() != 0) GTEST_SKIP() << "another user's journal needs the superuser";
    const Account nobody{testing_support::kNoAccount, testing_support::kNoAccount, {testing_support::kNoAccount}};
    const struct {
        const Account* planter;
        std::string by;
    } planters[] = {{&kOtherMember, testing_support::kSecondUserName},
                    {&nobody, std::to_string(testing_support::kNoAccount)}};
    for (const Scene* scene : {&kTeamFolder, &kStickyFolder})
    for (const auto& p : planters) {
        SCOPED_TRACE(std::string(scene->what) + ", left by " + p.by);
        TempDir dir;
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
        const std::string data = Make(*scene, dir.path() / "shared");
        const std::string planted = PlantedJournal(data, dir.path() / "scratch");
        const std::string journal = data + "-journal", before = ReadFile(data);
        FileOf(*p.planter, journal, planted, 0666);

        EXPECT_TRUE(testing_support::RunAs(*scene->reader, [&] {
            dao::Database db = Ws().OpenDatabase(data);
            EXPECT_EQ(Rows(db), std::vector<int>{1});
            ExpectEveryWriteRefused(db, journal, Reason::ForeignLeftover, p.by);
            EXPECT_EQ(Rows(db), std::vector<int>{1});
            db.Close();
        }));
        EXPECT_TRUE(ReadFile(data) == before) << "the data set changed";
        EXPECT_TRUE(ReadFile(journal) == planted) << "the journal changed";
        EXPECT_EQ(FolderListing(dir.path() / "shared"), (std::vector<std::string>{"d.mdb", "d.mdb-journal"}));
    }
}

struct Planter {
    std::atomic<int> stop{0};
    std::atomic<long> plants{0};
};

// The member plants its journal over and over (written beside it, renamed into place, removed
// again) while the data set's owner opens, reads and saves it: the planted rows are never
// read nor kept, every save told saved is kept, the file stays whole, and nothing waits.
TEST(DaoLeftover, AJournalPlantedOverAndOverIsNeverRolledBackIntoTheData) {
    if (::geteuid() != 0) GTEST_SKIP() << "another user's journal needs the superuser";
    constexpr int kSaves = 60;
    TempDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    const std::string data = Make(kTeamFolder, dir.path() / "shared");
    const std::string planted = PlantedJournal(data, dir.path() / "scratch");
    const std::string journal = data + "-journal", beside = data + ".planted";
    struct Saved {
        int count = 0;
        int values[kSaves];
    };
    testing_support::SharedMemory memory;
    Planter* planter = memory.Make<Planter>();
    Saved* told = memory.Make<Saved>();
    ASSERT_TRUE(planter && told);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (!testing_support::Become(kOtherMember)) ::_exit(2);
        while (!planter->stop.load()) {
            const int fd = ::open(beside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
            if (fd < 0 || ::write(fd, planted.data(), planted.size()) != static_cast<ssize_t>(planted.size()) ||
                ::fchmod(fd, 0666) != 0 || ::close(fd) != 0 || ::rename(beside.c_str(), journal.c_str()) != 0)
                ::_exit(3);
            ++planter->plants;
            ::usleep(200);
            ::unlink(journal.c_str());
            ::usleep(100);
        }
        ::_exit(0);
    }
    EXPECT_TRUE(testing_support::RunAs(kMember, [&] {
        ::alarm(kWatchdogSeconds * 2);
        for (int i = 0; i < kSaves; ++i) {
            const int value = 10 + i;
            try {
                dao::Database db = Ws().OpenDatabase(data);
                for (const int a : Rows(db)) EXPECT_LT(a, 666) << "a planted row read";
                db.BeginTrans();
                auto rs = db.OpenRecordset("t");
                rs.AddNew();
                rs.Fields("a").SetValue(int16_t(value));
                rs.Update();
                rs.Close();
                db.CommitTrans();
                db.Close();
                told->values[told->count++] = value;
            } catch (const dao::ReadOnlyError& e) {
                EXPECT_EQ(e.reason(), Reason::ForeignLeftover) << e.description();
                EXPECT_EQ(e.file(), journal);
            } catch (const vb::VbError& e) {
                // The member may remove the owner's own journal in this folder, and does: the
                // engine's removal of it at the commit then finds it gone.
                EXPECT_EQ(e.number(), dao::errDiskOrNetwork) << e.description();
            }
        }
    }));
    planter->stop = 1;
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_GT(planter->plants.load(), 0);
    ::unlink(journal.c_str());

    EXPECT_EQ(Check(data), "ok");
    const std::vector<int> rows = EngineRows(data);
    for (const int a : rows) EXPECT_LT(a, 666) << "a planted row kept";
    for (int i = 0; i < told->count; ++i)
        EXPECT_NE(std::find(rows.begin(), rows.end(), told->values[i]), rows.end()) << "a save told saved is lost";
    EXPECT_GT(told->count, 0);
}

// A FIFO another member made at each of the names, in a data set in rollback-journal mode and
// in one in write-ahead-log mode: a read is done or refused, a write refused, naming it, and
// neither waits on it.
TEST(DaoLeftover, AFifoAtAJournalsNameIsNeverWaitedOn) {
    if (::geteuid() != 0) GTEST_SKIP() << "another user's FIFO needs the superuser";
    const struct {
        const char* suffix;
        bool wal;
        bool read;  // the data set can still be read (the engine does not need that file to read it)
    } cases[] = {
        {"-journal", false, true}, {"-wal", false, true}, {"-shm", false, true},
        {"-journal", true, true},  {"-wal", true, false}, {"-shm", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.suffix) + (c.wal ? ", write-ahead-log mode" : ", rollback-journal mode"));
        TempDir dir;
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
        const std::string data = Make(kTeamFolder, dir.path() / "shared");
        if (c.wal) ASSERT_EQ(dao_test::Engine(data, "PRAGMA journal_mode = WAL"), SQLITE_OK);
        const std::string fifo = data + c.suffix, before = ReadFile(data);
        FifoOf(kOtherMember, fifo);

        EXPECT_TRUE(testing_support::RunAs(kMember, [&] {
            ::alarm(kWatchdogSeconds);
            try {
                dao::Database db = Ws().OpenDatabase(data);
                EXPECT_EQ(Rows(db), std::vector<int>{1});
                EXPECT_TRUE(c.read) << "read with the FIFO in the way";
                ExpectEveryWriteRefused(db, fifo, Reason::LeftoverNotRegular);
                db.Close();
            } catch (const dao::ReadOnlyError& e) {
                EXPECT_FALSE(c.read) << e.description();
                EXPECT_EQ(e.reason(), Reason::LeftoverNotRegular) << e.description();
                EXPECT_EQ(e.file(), fifo);
                EXPECT_EQ(e.by(), testing_support::kSecondUserName);
            } catch (const vb::VbError& e) {
                ADD_FAILURE() << e.number() << ": " << e.description();
            }
        }));
        EXPECT_TRUE(ReadFile(data) == before) << "the data set changed";
        struct stat st {};
        EXPECT_EQ(::lstat(fifo.c_str(), &st), 0);
        EXPECT_TRUE(S_ISFIFO(st.st_mode));
    }
}

// The data set's name made a FIFO after its kind was looked at, just before the engine opens it
// (by another program; here at that step of the open), where the engine opens it for reading:
// without /proc in a folder others may write, and for a user who may not write the FIFO (the
// engine then falls back to reading). The open is refused at once, nothing waits on the FIFO.
std::string gReplacedByFifo;

void FifoInTheDataSetsPlace(whole_file::Step step, const std::string&) {
    if (step != whole_file::Step::DataSetOpening || gReplacedByFifo.empty()) return;
    const std::string fifo = gReplacedByFifo + ".fifo";
    if (::mkfifo(fifo.c_str(), 0444) == 0) ::rename(fifo.c_str(), gReplacedByFifo.c_str());
}

TEST(DaoLeftover, AFifoPutInTheDataSetsPlaceJustBeforeTheEngineOpensItIsNeverWaitedOn) {
    for (const bool no_proc : {true, false}) {
        SCOPED_TRACE(no_proc ? "without /proc, in a folder others may write" : "a FIFO its user may only read");
        TempDir dir;
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
        const fs::path folder = dir.path() / "all";
        ASSERT_TRUE(fs::create_directory(folder));
        ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
        gReplacedByFifo = (folder / "d.mdb").string();
        MakeDataSet(gReplacedByFifo);
        ASSERT_EQ(::chmod(gReplacedByFifo.c_str(), 0644), 0);
        std::fflush(stdout);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::alarm(kWatchdogSeconds);
            // The superuser may open any FIFO for writing too, which waits on nothing.
            if (::geteuid() == 0 && !testing_support::Become(testing_support::kFirstUser)) ::_exit(2);
            dao::detail::SetNoProcForTest(no_proc);
            whole_file::SetStepHookForTest(FifoInTheDataSetsPlace);
            int code = 1;
            try {
                Ws().OpenDatabase(gReplacedByFifo);
            } catch (const vb::VbError&) {
                code = 0;
            }
            ::_exit(code);
        }
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << (WIFSIGNALED(status) ? "still waiting on the FIFO when the watchdog ended it" : "the open went through");
    }
    gReplacedByFifo.clear();
}

// A writer who may write the data set, killed in the middle of a save through the layer: its hot
// journal (with the data set's rights, so that the reader may finish it) is rolled back by a reader who may write the
// data set: the rows are as they were before the save, and the journal is gone. The writer is a
// member of the data set's group by the account database, or the data set's owner.
TEST(DaoLeftover, AHotJournalOfAUserWhoMayWriteTheDataSetIsRolledBack) {
    if (::geteuid() != 0) GTEST_SKIP() << "another user's journal needs the superuser";
    const struct {
        const char* what;
        const Account* writer;
        Scene scene;
    } cases[] = {
        {"a member of the data set's group by the account database", &kTeamLeader,
         {"", &kMember, kTeamGroup, 02770, &kMember, kTeamGroup, 0664, &kMember}},
        {"the data set's owner", &kMember, {"", &kTeamLeader, kTeamGroup, 02770, &kMember, kTeamGroup, 0664, &kOtherMember}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
        const std::string data = Make(c.scene, dir.path() / "shared");
        ASSERT_TRUE(dao_test::LeaveHotJournal(data, c.writer, "UPDATE t SET a = 5", dao::detail::HeldFolderVfs()));
        ASSERT_EQ(EngineRows("file:" + data + "?immutable=1"), std::vector<int>{5}) << "the save never reached the file";

        EXPECT_TRUE(testing_support::RunAs(*c.scene.reader, [&] {
            ::alarm(kWatchdogSeconds);
            dao::Database db = Ws().OpenDatabase(data);
            EXPECT_EQ(Rows(db), std::vector<int>{1});
            db.Close();
        }));
        EXPECT_FALSE(fs::exists(data + "-journal"));
        EXPECT_EQ(EngineRows(data), std::vector<int>{1});
        EXPECT_EQ(Check(data), "ok");
    }
}

}  // namespace
