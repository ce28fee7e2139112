#pragma once
// What another user plants beside a data set, for the tests of what lies beside one: a real hot
// journal with rows of its own, a file or FIFO of another user's, the folders and data sets
// they are planted in, and every write refused naming what was planted.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "every_write.h"
#include "hot_journal.h"
#include "platform/dao/dao.h"
#include "support/as_user.h"
#include "support/own_accounts.h"
#include "support/temp_dir.h"

namespace dao_test {

namespace fs = std::filesystem;
using Reason = dao::ReadOnlyError::Reason;
using testing_support::Account;
using testing_support::ReadFile;

// A user of no group but its own, who may do to a team's data set only what all may.
inline const Account kNoMember{1004, 1004, {1004}};

// Runs body as account in a child that a watchdog ends if it still waits after a minute (longer
// than any open, read or write of a small data set takes on a busy machine); whether it passed.
inline bool WithinItsWait(const Account& account, const std::function<void()>& body) {
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        ::alarm(60);
        ::_exit(testing_support::RunAs(account, body) ? 0 : 1);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    EXPECT_FALSE(WIFSIGNALED(status)) << "still waiting when the watchdog ended it";
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The rows of "t" ("a" of each) as the engine reads them from the database named (a path or a
// URI), without the layer.
inline std::vector<int> EngineRows(const std::string& name) {
    std::vector<int> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT a FROM t ORDER BY rowid", -1, &st, nullptr) == SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW) rows.push_back(sqlite3_column_int(st, 0));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return rows;
}

// The bytes of a hot journal another member made for the data set at path: on a copy of it,
// whose rows it changed to 666 and 667 and then changed again in a transaction it was killed
// in. Rolled back into the data set, it gives it those rows: checked on a second copy.
inline std::string PlantedJournal(const std::string& path, const fs::path& scratch) {
    fs::create_directories(scratch / "made");
    fs::create_directories(scratch / "check");
    const std::string copy = (scratch / "made/d.mdb").string(), check = (scratch / "check/d.mdb").string();
    fs::copy_file(path, copy);
    EXPECT_EQ(dao_test::Engine(copy, "UPDATE t SET a = 666; INSERT INTO t VALUES (667)"), SQLITE_OK);
    EXPECT_TRUE(dao_test::LeaveHotJournal(copy, nullptr, "UPDATE t SET a = 0"));
    const std::string journal = ReadFile(copy + "-journal");
    fs::copy_file(path, check);
    testing_support::WriteFile(check + "-journal", journal);
    EXPECT_EQ(dao_test::Engine(check, "SELECT count(*) FROM t"), SQLITE_OK);  // rolls it back
    EXPECT_EQ(EngineRows(check), (std::vector<int>{666, 667})) << "no journal that would plant rows";
    return journal;
}

// Makes path a file of account's with bytes, of mode.
inline void FileOf(const Account& account, const std::string& path, const std::string& bytes, mode_t mode) {
    testing_support::WriteFile(path, bytes);
    EXPECT_EQ(::chown(path.c_str(), account.uid, account.gid), 0);
    EXPECT_EQ(::chmod(path.c_str(), mode), 0);
}

// Makes path a FIFO of account's, open to all.
inline void FifoOf(const Account& account, const std::string& path) {
    ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    ASSERT_EQ(::lchown(path.c_str(), account.uid, account.gid), 0);
}

// Every write, a transaction's start too, refused with 3027 naming file and who left it, as
// the account database names that user.
inline void ExpectEveryWriteRefused(dao::Database& db, const std::string& file, Reason reason,
                                    const std::string& by = testing_support::kSecondUserName) {
    std::vector<dao_test::Write> writes = dao_test::EveryWrite();
    writes.push_back({"begin a transaction", [](dao::Database& d) { d.BeginTrans(); }});
    for (const dao_test::Write& w : writes) {
        SCOPED_TRACE(w.what);
        try {
            w.write(db);
            ADD_FAILURE() << "written with " << file << " beside the data set";
        } catch (const dao::ReadOnlyError& e) {
            EXPECT_EQ(e.number(), dao::errReadOnly);
            EXPECT_EQ(e.reason(), reason) << e.description();
            EXPECT_EQ(e.file(), file);
            EXPECT_EQ(e.by(), by);
            EXPECT_NE(e.description().find("'" + file + "'"), std::string::npos) << e.description();
            EXPECT_NE(e.description().find("'" + by + "'"), std::string::npos) << e.description();
        } catch (const vb::VbError& e) {
            ADD_FAILURE() << e.number() << ": " << e.description();
        }
    }
}

// A folder of kind for a data set "d.mdb" made in it, of owner and group with mode.
struct Scene {
    const char* what;
    const Account* folder_owner;
    gid_t folder_group;
    mode_t folder_mode;
    const Account* owner;
    gid_t group;
    mode_t mode;
    const Account* reader;
};

// The folder at path, and the data set in it; its path.
inline std::string Make(const Scene& scene, const fs::path& folder) {
    fs::create_directory(folder);
    EXPECT_EQ(::chown(folder.c_str(), scene.folder_owner->uid, scene.folder_group), 0);
    EXPECT_EQ(::chmod(folder.c_str(), scene.folder_mode), 0);
    const std::string data = (folder / "d.mdb").string();
    MakeDataSet(data);
    EXPECT_EQ(::chown(data.c_str(), scene.owner->uid, scene.group), 0);
    EXPECT_EQ(::chmod(data.c_str(), scene.mode), 0);
    return data;
}

}  // namespace dao_test
