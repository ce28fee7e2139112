// Journals another program left beside a data set, without the program's stamp: the engine's own
// tool, cut off in a save (killed) or done in a mode that keeps its journal. Such a journal is the
// data set's own only where nothing changed it after its last write; then where it was written no
// later than the data set's last write, or where the page 1 it holds is the data set's own. One
// the tool left for another data set and a member moved beside this one is never played, even
// once this data set is touched; the tool's own cut-off save beside its data set is rolled back.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "hot_journal.h"
#include "planted_journal.h"
#include "platform/dao/dao.h"
#include "support/as_user.h"
#include "support/own_accounts.h"
#include "support/planted_link.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using dao_test::EngineRows;
using dao_test::Make;
using dao_test::Reason;
using dao_test::Rows;
using dao_test::Scene;
using testing_support::Account;
using testing_support::kMember;
using testing_support::kOtherMember;
using testing_support::kTeamGroup;
using testing_support::kTeamLeader;
using testing_support::ReadFile;
using testing_support::TempDir;

constexpr char kTool[] = "/usr/bin/sqlite3";

// Runs the engine's own tool on the data set at path as account, with script as its input; how
// it ended (a script may kill the tool itself in the middle of a save).
int RunTool(const Account& account, const std::string& path, const std::string& script, const fs::path& scratch) {
    const std::string input = (scratch / "script.sql").string();
    testing_support::WriteFile(input, script);
    std::fflush(stdout);
    const pid_t tool = ::fork();
    if (tool == 0) {
        const int in = ::open(input.c_str(), O_RDONLY);
        if (in < 0 || ::dup2(in, 0) != 0 || !testing_support::Become(account)) ::_exit(120);
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) ::dup2(null, 1);
        ::execl(kTool, kTool, "-batch", path.c_str(), static_cast<char*>(nullptr));
        ::_exit(121);
    }
    int status = -1;
    while (tool > 0 && ::waitpid(tool, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

// A save of the tool, as account, on the data set at path: change, then 300 KB more in the table
// "pad", with a cache too small to hold it, so that its pages reach the data set; the tool is
// killed before its commit. Whether it left a journal so.
bool ToolCutOff(const Account& account, const std::string& path, const std::string& change, const fs::path& scratch) {
    const int status = RunTool(account, path,
                               "CREATE TABLE IF NOT EXISTS pad(b BLOB);\n"
                               "PRAGMA cache_size = 2;\n"
                               "BEGIN;\n" +
                                   change +
                                   ";\n"
                                   "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100)"
                                   " INSERT INTO pad SELECT zeroblob(3000) FROM n;\n"
                                   ".shell kill -9 $PPID\n"
                                   "COMMIT;\n",
                               scratch);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL && fs::exists(path + "-journal");
}

// The page number of a journal's first page record (after its first header, a sector long).
std::uint32_t FirstPageRecorded(const std::string& journal) {
    const std::string bytes = ReadFile(journal);
    if (bytes.size() < 28) return 0;
    const auto big = [&](std::size_t at) {
        return (std::uint32_t{static_cast<unsigned char>(bytes[at])} << 24) |
               (std::uint32_t{static_cast<unsigned char>(bytes[at + 1])} << 16) |
               (std::uint32_t{static_cast<unsigned char>(bytes[at + 2])} << 8) |
               std::uint32_t{static_cast<unsigned char>(bytes[at + 3])};
    };
    const std::uint32_t sector = big(20);
    return bytes.size() >= sector + 4 ? big(sector) : 0;
}

// Waits until the file system's clock has passed the last write of the file at path: what is
// done to it from then on is told apart from that write by its times.
void PastTheLastWriteOf(const std::string& path, const fs::path& scratch) {
    struct stat written, probe;
    ASSERT_EQ(::stat(path.c_str(), &written), 0);
    const std::string probe_file = (scratch / "clock probe").string();
    for (int tries = 0; tries < 60000; ++tries) {
        testing_support::WriteFile(probe_file, "now");
        ASSERT_EQ(::stat(probe_file.c_str(), &probe), 0);
        if (probe.st_mtim.tv_sec > written.st_mtim.tv_sec ||
            (probe.st_mtim.tv_sec == written.st_mtim.tv_sec && probe.st_mtim.tv_nsec > written.st_mtim.tv_nsec))
            return;
        ::usleep(1000);
    }
    FAIL() << "the file system's clock stood still";
}

void Touch(const std::string& path) { ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), nullptr, 0), 0); }

void DatedAnHourAgo(const std::string& path) {
    const struct timespec an_hour_ago[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 3600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), an_hour_ago, 0), 0);
}

TEST(DaoUnstampedJournal, AToolsJournalIsPlayedOnlyBesideItsOwnDataSetAndOnlyAsItWasLeft) {
    if (::geteuid() != 0) GTEST_SKIP() << "a team's members need the superuser";
    if (!fs::exists(kTool)) GTEST_SKIP() << "the engine's own tool is not installed";
    enum class Left {
        OthersMovedIn,    // the tool's cut-off save of another data set, moved here, this one touched
        CutOff,           // the tool's cut-off save of this data set, this one touched since
        CutOffAtPageOne,  // the same, its first page record page 1; this one written an hour before
        KeptCommitted,    // the tool's committed save in a mode that keeps its journal, header zeroed
        EmptyLog,         // an empty write-ahead log of the owner's
    };
    const struct {
        const char* what;
        Left left;
        std::vector<int> rows;  // as the owner then reads them; none: every write refused
    } cases[] = {
        {"another data set's journal moved in by a member, then the data set touched", Left::OthersMovedIn, {}},
        {"the tool's save cut off, its data set touched since", Left::CutOff, {1, 2}},
        {"the tool's save cut off that began at page 1, its data set written an hour before", Left::CutOffAtPageOne,
         {1, 2}},
        {"the tool's committed save whose journal it kept", Left::KeptCommitted, {3, 3}},
        {"an empty write-ahead log", Left::EmptyLog, {1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
        const Scene scene{"", &kTeamLeader, kTeamGroup, 02770, &kMember, kTeamGroup, 0664, &kMember};
        const std::string data = Make(scene, dir.path() / "shared"), journal = data + "-journal";
        ASSERT_EQ(dao_test::Engine(data, "INSERT INTO t VALUES (2)"), SQLITE_OK);
        const fs::path scratch = dir.path() / "scratch";
        fs::create_directory(scratch);
        ASSERT_EQ(::chmod(scratch.c_str(), 0777), 0);
        std::string beside = journal;
        switch (c.left) {
        case Left::OthersMovedIn: {
            const std::string other = Make(scene, dir.path() / "other");
            ASSERT_EQ(dao_test::Engine(other, "INSERT INTO t VALUES (7); INSERT INTO t VALUES (8)"), SQLITE_OK);
            ASSERT_TRUE(ToolCutOff(kOtherMember, other, "UPDATE t SET a = 5", scratch));
            PastTheLastWriteOf(other + "-journal", scratch);
            ASSERT_TRUE(testing_support::RunAs(kOtherMember, [&] {
                ASSERT_EQ(::rename((other + "-journal").c_str(), journal.c_str()), 0) << std::strerror(errno);
            }));
            Touch(data);
            break;
        }
        case Left::CutOff:
            ASSERT_TRUE(ToolCutOff(kOtherMember, data, "UPDATE t SET a = 5", scratch));
            ASSERT_NE(FirstPageRecorded(journal), 1u) << "a journal the page-1 rule would take";
            Touch(data);
            break;
        case Left::CutOffAtPageOne:
            ASSERT_TRUE(ToolCutOff(kOtherMember, data, "CREATE TABLE extra(c); UPDATE t SET a = 5", scratch));
            ASSERT_EQ(FirstPageRecorded(journal), 1u);
            DatedAnHourAgo(data);
            break;
        case Left::KeptCommitted:
            ASSERT_EQ(RunTool(kOtherMember, data, "PRAGMA journal_mode = PERSIST;\nUPDATE t SET a = 3;\n", scratch), 0);
            ASSERT_TRUE(fs::file_size(journal) > 0 && ReadFile(journal).substr(0, 4) == std::string(4, '\0'));
            DatedAnHourAgo(data);
            break;
        case Left::EmptyLog:
            beside = data + "-wal";
            dao_test::FileOf(kMember, beside, "", 0664);
            ASSERT_EQ(::chown(beside.c_str(), kMember.uid, kTeamGroup), 0);
            break;
        }
        const std::string before = ReadFile(data), left = ReadFile(beside);

        EXPECT_TRUE(dao_test::WithinItsWait(kMember, [&] {
            try {
                dao::Database db = dao::DBEngine.Workspaces(0).OpenDatabase(data);
                if (c.rows.empty()) {
                    EXPECT_EQ(Rows(db), (std::vector<int>{1, 2}));
                    dao_test::ExpectEveryWriteRefused(db, journal, Reason::JournalNotItsOwn);
                } else {
                    EXPECT_EQ(Rows(db), c.rows);
                    auto rs = db.OpenRecordset("t");
                    rs.AddNew();
                    rs.Fields("a").SetValue(int16_t{9});
                    rs.Update();
                }
                db.Close();
            } catch (const vb::VbError& e) {
                ADD_FAILURE() << e.number() << ": " << e.description();
            }
        }));
        if (c.rows.empty()) {
            EXPECT_TRUE(ReadFile(data) == before) << "the data set changed";
            EXPECT_TRUE(ReadFile(journal) == left) << "the journal changed";
            EXPECT_EQ(EngineRows("file:" + data + "?immutable=1"), (std::vector<int>{1, 2}));
        } else {
            std::vector<int> rows = c.rows;
            rows.push_back(9);
            EXPECT_EQ(EngineRows("file:" + data + "?immutable=1"), rows);
            EXPECT_FALSE(fs::exists(journal));
            EXPECT_EQ(dao_test::Check(data), "ok");
        }
    }
}

}  // namespace
