// A data set opened again by this process while another of its connections holds the engine's
// lock on it: a transaction under way, or a statement being stepped (as a read of the layer's
// holds one while it steps, on another thread). The engine's locks are the process's, on the
// file: the second opening leaves them as they are, so that another program is still kept
// out, refused as locked, and nothing of the first connection's writes is lost. In a held
// folder, and by the data set's path where the system gives no way into one.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdio.h>  // renameat2
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "every_write.h"
#include "hot_journal.h"
#include "platform/dao/dao.h"
#include "platform/dao/held_folder_vfs.h"
#include "platform/file/resolved_path.h"
#include "support/temp_dir.h"

namespace {

using dao_test::Rows;
using testing_support::TempDir;

dao::Workspace Ws() { return dao::DBEngine.Workspaces(0); }

// Where the data set lies for the engine: in the folder the walk holds, or, without /proc,
// in a private current folder, opened by its path.
struct Place {
    const char* what;
    bool by_path;
};
constexpr Place kPlaces[] = {{"in its held folder", false}, {"by its path, without /proc", true}};

// The data set "d.mdb" (every_write.h) in a fresh folder at the place, as its path; the layer
// and the current folder are set for the place while this object lives.
class DataSetAt {
public:
    explicit DataSetAt(const Place& place) {
        path_ = dir_.file("d.mdb");
        if (place.by_path) {
            back_ = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            EXPECT_EQ(::chdir(dir_.path().c_str()), 0);
            dao::detail::SetNoProcForTest(true);
            path_ = "d.mdb";
        }
        dao_test::MakeDataSet(path_);
    }
    ~DataSetAt() {
        if (back_ < 0) return;
        dao::detail::SetNoProcForTest(false);
        EXPECT_EQ(::fchdir(back_), 0);
        ::close(back_);
    }
    DataSetAt(const DataSetAt&) = delete;
    DataSetAt& operator=(const DataSetAt&) = delete;
    const std::string& path() const { return path_; }

private:
    TempDir dir_;
    std::string path_;
    int back_ = -1;
};

// Another program that adds a row (a = 9) to the data set when told to. Started before this
// process opens anything, so that it shares none of this process's engine state.
class Writer {
public:
    enum Result { Written = 0, RefusedAsLocked = 1, OtherError = 2, Lost = 3 };

    explicit Writer(const std::string& path) {
        int go[2];
        if (::pipe(go) != 0) return;
        child_ = ::fork();
        if (child_ == 0) {
            ::close(go[1]);
            char c;
            if (::read(go[0], &c, 1) != 1) ::_exit(Lost);
            dao::DBEngine.SetLockRetryMs(200);
            try {
                dao::Database db = Ws().OpenDatabase(path);
                auto rs = db.OpenRecordset("t");
                rs.AddNew();
                rs.Fields("a").SetValue(int16_t{9});
                rs.Update();
            } catch (const vb::VbError& e) {
                if (e.number() == dao::errTableLocked || e.number() == dao::errDatabaseLocked) ::_exit(RefusedAsLocked);
                std::fprintf(stderr, "writer: %d %s\n", e.number(), e.description().c_str());
                ::_exit(OtherError);
            } catch (...) {
                ::_exit(OtherError);
            }
            ::_exit(Written);
        }
        ::close(go[0]);
        go_ = go[1];
    }
    ~Writer() {
        if (go_ >= 0) ::close(go_);
        if (child_ > 0) ::waitpid(child_, nullptr, 0);
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // Lets it write; how it ended.
    int Write() {
        if (child_ <= 0 || ::write(go_, "w", 1) != 1) return Lost;
        int status = 0;
        const pid_t ended = ::waitpid(child_, &status, 0);
        child_ = -1;
        return ended > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : Lost;
    }

private:
    pid_t child_ = -1;
    int go_ = -1;
};

// How many descriptors this process has open.
std::size_t OpenDescriptors() {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
    return n;
}

void AddRow(dao::Database& db, int16_t a) {
    auto rs = db.OpenRecordset("t");
    rs.AddNew();
    rs.Fields("a").SetValue(a);
    rs.Update();
}

TEST(DaoOpenedAgain, ATransactionUnderWayKeepsOtherProgramsOut) {
    for (const Place& place : kPlaces) {
        SCOPED_TRACE(place.what);
        const DataSetAt at(place);
        const std::string& path = at.path();
        Writer other(path);

        dao::Database first = Ws().OpenDatabase(path);
        first.BeginTrans();
        AddRow(first, 2);  // the write lock is held until the commit
        dao::Database second = Ws().OpenDatabase(path);
        EXPECT_EQ(Rows(second), std::vector<int>{1});
        EXPECT_EQ(other.Write(), Writer::RefusedAsLocked);
        first.CommitTrans();

        EXPECT_EQ(Rows(second), (std::vector<int>{1, 2}));
        second.Close();
        first.Close();
        EXPECT_EQ(dao_test::Check(path), "ok");
    }
}

TEST(DaoOpenedAgain, AStatementBeingSteppedKeepsOtherProgramsFromWriting) {
    for (const Place& place : kPlaces) {
        SCOPED_TRACE(place.what);
        const DataSetAt at(place);
        const std::string& path = at.path();
        {
            dao::Database db = Ws().OpenDatabase(path);
            AddRow(db, 2);
        }
        Writer other(path);

        // A connection of the engine as the layer makes one, its read stopped after one row.
        whole_file::ResolvedPath where;
        whole_file::Resolve(path, whole_file::Links::Judged, where);
        const std::string engine = dao::detail::EngineName(where);
        EXPECT_EQ(engine.empty(), place.by_path);
        sqlite3* reading = nullptr;
        ASSERT_EQ(sqlite3_open_v2(engine.empty() ? path.c_str() : engine.c_str(), &reading, SQLITE_OPEN_READWRITE,
                                  dao::detail::HeldFolderVfs()),
                  SQLITE_OK);
        sqlite3_stmt* rows = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(reading, "SELECT a FROM t ORDER BY rowid", -1, &rows, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(rows), SQLITE_ROW);

        dao::Database second = Ws().OpenDatabase(path);
        EXPECT_EQ(other.Write(), Writer::RefusedAsLocked);
        // The read goes on over the rows as they were.
        EXPECT_EQ(sqlite3_step(rows), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_int(rows, 0), 2);
        EXPECT_EQ(sqlite3_step(rows), SQLITE_DONE);
        sqlite3_finalize(rows);
        sqlite3_close(reading);

        EXPECT_EQ(Rows(second), (std::vector<int>{1, 2}));
        second.Close();
        EXPECT_EQ(dao_test::Check(path), "ok");
    }
}

// The data set looked at before the engine opens it is swapped meanwhile for one a transaction
// of this process holds, over and over: what was opened to look at it is kept as long as that
// lock is.
TEST(DaoOpenedAgain, ADataSetSwappedInWhileItIsLookedAtKeepsItsLock) {
    TempDir dir;
    const std::string held = dir.file("held.mdb");  // "x.mdb"'s data set, by a name no swap moves
    const std::string x = dir.file("x.mdb");
    const std::string y = dir.file("y.mdb");
    dao_test::MakeDataSet(x);
    dao_test::MakeDataSet(y);
    ASSERT_EQ(::link(x.c_str(), held.c_str()), 0);
    Writer other(held);
    const std::size_t descriptors = OpenDescriptors();

    dao::Database first = Ws().OpenDatabase(held);
    first.BeginTrans();
    AddRow(first, 2);
    std::atomic<bool> stop{false};
    std::thread swapper([&] {
        while (!stop) ::renameat2(AT_FDCWD, x.c_str(), AT_FDCWD, y.c_str(), RENAME_EXCHANGE);
    });
    try {
        for (int i = 0; i < 300; ++i) Ws().OpenDatabase(y).Close();
    } catch (const vb::VbError& e) {
        ADD_FAILURE() << e.number() << ": " << e.description();
    }
    stop = true;
    swapper.join();
    EXPECT_EQ(other.Write(), Writer::RefusedAsLocked);
    first.CommitTrans();

    EXPECT_EQ(Rows(first), (std::vector<int>{1, 2}));
    first.Close();
    EXPECT_EQ(dao_test::Check(held), "ok");
    EXPECT_EQ(OpenDescriptors(), descriptors) << "kept after the lock was let go";
}

}  // namespace
