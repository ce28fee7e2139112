// The layer answers every file access the engine asks of it by one rule, default deny: only the
// data set's own journal, write-ahead log and shared-memory file in its held folder exist for it
// (judged), are opened and removed; any other name, a super-journal's too, is refused to open,
// reported absent and never removed, and no library is loaded by its name; the engine's unnamed
// temporary files aside. Asked of the layer directly, for a data set opened in its held folder
// and one opened by its path.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "every_write.h"
#include "hot_journal.h"
#include "platform/dao/held_folder_vfs.h"
#include "platform/file/resolved_path.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::TempDir;

TEST(DaoOneRule, OnlyTheDataSetsOwnFilesBesideItAreReachedThroughTheLayer) {
    const char* layer = dao::detail::HeldFolderVfs();
    ASSERT_NE(layer, nullptr);
    sqlite3_vfs* vfs = sqlite3_vfs_find(layer);
    ASSERT_NE(vfs, nullptr);
    for (const bool held : {true, false}) {
        SCOPED_TRACE(held ? "opened in its held folder" : "opened by its path");
        TempDir dir;
        const std::string data = dir.file("d.mdb");
        dao_test::MakeDataSet(data);
        // Kept with a write-ahead log, so that one beside it is its own.
        ASSERT_EQ(dao_test::Engine(data, "PRAGMA journal_mode = WAL"), SQLITE_OK);
        whole_file::ResolvedPath where;
        whole_file::Resolve(data, whole_file::Links::Judged, where);
        const std::string engine_name = held ? dao::detail::EngineName(where) : data;
        ASSERT_FALSE(engine_name.empty());
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(engine_name.c_str(), &db, SQLITE_OPEN_READWRITE, layer), SQLITE_OK);
        const std::string name = sqlite3_db_filename(db, "main");
        const std::string folder = name.substr(0, name.rfind('/'));
        // Files of the test's own beside the data set, each with a byte in it.
        for (const char* other : {"d.mdb-journal", "other.txt", "e.mdb-journal", "d.mdb-mj0A1B2C3D", "d.mdb-wal"})
            testing_support::WriteFile(dir.file(other), "x");

        const struct {
            const char* file;  // in the data set's folder
            bool exists;       // as the layer tells the engine
        } asked[] = {
            {"d.mdb-journal", true},    {"d.mdb-wal", true},       {"other.txt", false},
            {"e.mdb-journal", false},   {"d.mdb-mj0A1B2C3D", false}, {"d.mdb", false},
        };
        for (const auto& a : asked) {
            SCOPED_TRACE(a.file);
            int exists = -1;
            EXPECT_EQ(vfs->xAccess(vfs, (folder + "/" + a.file).c_str(), SQLITE_ACCESS_EXISTS, &exists), SQLITE_OK);
            EXPECT_EQ(exists, a.exists ? 1 : 0);
            exists = -1;
            EXPECT_EQ(vfs->xAccess(vfs, (folder + "/" + a.file).c_str(), SQLITE_ACCESS_READWRITE, &exists), SQLITE_OK);
            EXPECT_EQ(exists, a.exists ? 1 : 0);
        }
        int exists = -1;
        EXPECT_EQ(vfs->xAccess(vfs, data.c_str(), SQLITE_ACCESS_EXISTS, &exists), SQLITE_OK);
        EXPECT_EQ(exists, 0) << "the data set is no file beside itself";

        // Refused to open, whatever the engine asks them as.
        const struct {
            const char* file;
            int flags;
        } opened[] = {
            {"d.mdb-mj0A1B2C3D", SQLITE_OPEN_SUPER_JOURNAL | SQLITE_OPEN_READONLY},
            {"other.txt", SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_READWRITE},
            {"e.mdb-journal", SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_READWRITE},
            {"d.mdb-journal", SQLITE_OPEN_WAL | SQLITE_OPEN_READWRITE},
            {"d.mdb-wal", SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_READWRITE},
            {"other.txt", SQLITE_OPEN_TEMP_DB | SQLITE_OPEN_READWRITE | SQLITE_OPEN_DELETEONCLOSE},
            {"other.txt", SQLITE_OPEN_SUBJOURNAL | SQLITE_OPEN_READWRITE | SQLITE_OPEN_DELETEONCLOSE},
            {"other.txt", SQLITE_OPEN_TRANSIENT_DB | SQLITE_OPEN_READWRITE | SQLITE_OPEN_DELETEONCLOSE},
        };
        std::vector<char> memory(static_cast<std::size_t>(vfs->szOsFile));
        auto* file = reinterpret_cast<sqlite3_file*>(memory.data());
        for (const auto& o : opened) {
            SCOPED_TRACE(std::string(o.file) + " as " + std::to_string(o.flags));
            std::fill(memory.begin(), memory.end(), '\xee');
            const std::string path = folder + "/" + o.file;
            const sqlite3_filename as_named = sqlite3_create_filename(path.c_str(), "", "", 0, nullptr);
            EXPECT_EQ(vfs->xOpen(vfs, as_named, file, o.flags, nullptr), SQLITE_CANTOPEN);
            EXPECT_EQ(file->pMethods, nullptr);
            sqlite3_free_filename(as_named);
        }
        // The engine's own unnamed temporary file is its own.
        int out = 0;
        ASSERT_EQ(vfs->xOpen(vfs, nullptr, file,
                             SQLITE_OPEN_TEMP_JOURNAL | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE |
                                 SQLITE_OPEN_EXCLUSIVE | SQLITE_OPEN_DELETEONCLOSE,
                             &out),
                  SQLITE_OK);
        file->pMethods->xClose(file);

        // Only the data set's journal and write-ahead log are removed.
        for (const char* kept : {"other.txt", "e.mdb-journal", "d.mdb-mj0A1B2C3D", "d.mdb"}) {
            SCOPED_TRACE(kept);
            EXPECT_NE(vfs->xDelete(vfs, (folder + "/" + kept).c_str(), 0), SQLITE_OK);
            EXPECT_TRUE(fs::exists(dir.file(kept)));
        }
        EXPECT_EQ(vfs->xDlOpen(vfs, "libc.so.6"), nullptr) << "a library loaded by its name";
        EXPECT_EQ(vfs->xDelete(vfs, (folder + "/d.mdb-journal").c_str(), 0), SQLITE_OK);
        EXPECT_FALSE(fs::exists(dir.file("d.mdb-journal")));
        sqlite3_close(db);
    }
}

// A data set another program put in write-ahead-log mode: its log and shared-memory file are its
// own, opened, used and removed through the layer as the engine asks.
TEST(DaoOneRule, ADataSetInWriteAheadLogModeIsReadAndWrittenWithItsOwnLogAndSharedMemory) {
    TempDir dir;
    const std::string data = dir.file("d.mdb");
    dao_test::MakeDataSet(data);
    ASSERT_EQ(dao_test::Engine(data, "PRAGMA journal_mode = WAL"), SQLITE_OK);
    {
        dao::Database db = dao::DBEngine.Workspaces(0).OpenDatabase(data);
        dao_test::EveryWrite().front().write(db);
        EXPECT_TRUE(fs::exists(data + "-wal"));
        EXPECT_TRUE(fs::exists(data + "-shm"));
        EXPECT_EQ(dao_test::Rows(db), (std::vector<int>{1, 2}));
        db.Close();
    }
    EXPECT_FALSE(fs::exists(data + "-wal"));
    EXPECT_FALSE(fs::exists(data + "-shm"));
    EXPECT_EQ(dao_test::Check(data), "ok");
    dao::Database again = dao::DBEngine.Workspaces(0).OpenDatabase(data);
    EXPECT_EQ(dao_test::Rows(again), (std::vector<int>{1, 2}));
}

// A program started with its standard input closed: the engine keeps that number free from the
// data set's file by the null device, which it may open.
TEST(DaoOneRule, ADataSetOpensWithTheStandardInputClosed) {
    TempDir dir;
    const std::string data = dir.file("d.mdb");
    dao_test::MakeDataSet(data);
    std::fflush(stdout);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(0);
        int code = 1;
        try {
            dao::Database db = dao::DBEngine.Workspaces(0).OpenDatabase(data);
            if (dao_test::Rows(db) == std::vector<int>{1}) code = 0;
        } catch (const vb::VbError& e) {
            std::printf("%d: %s\n", e.number(), e.description().c_str());
        }
        ::_exit(code);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// The engine's own unnamed temporary files (a temporary table, a large sort, a transaction's
// statement journal spilled to a file) are made in its temporary folder as it chooses.
TEST(DaoOneRule, TheEnginesUnnamedTemporaryFilesAreItsOwn) {
    TempDir dir;
    const std::string data = dir.file("d.mdb");
    dao_test::MakeDataSet(data);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(data.c_str(), &db, SQLITE_OPEN_READWRITE, dao::detail::HeldFolderVfs()), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db,
                           "PRAGMA temp_store = FILE; PRAGMA cache_size = 2;"
                           "CREATE TEMP TABLE x AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                           "  WHERE i < 20000) SELECT i, randomblob(100) AS b FROM n;"
                           "CREATE TABLE big AS SELECT b FROM x ORDER BY b;"
                           "BEGIN; UPDATE big SET b = randomblob(120); SAVEPOINT s; UPDATE big SET b = zeroblob(90);"
                           "RELEASE s; COMMIT;",
                           nullptr, nullptr, &error),
              SQLITE_OK)
        << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
    EXPECT_EQ(dao_test::Check(data), "ok");
    EXPECT_EQ(testing_support::FolderListing(dir.path()), std::vector<std::string>{"d.mdb"});
}

}  // namespace
