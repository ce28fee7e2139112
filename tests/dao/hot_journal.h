#pragma once
// The engine run on a database file directly (its statements, its check of the file), and a
// writer of it killed in the middle of a transaction, which leaves a hot journal beside the
// file, as the engine itself calls it: a journal whose pages are rolled back into the file by
// the next open that may write it.
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "support/as_user.h"

namespace dao_test {

// Runs the statements on the database at path with the engine itself; its result code.
inline int Engine(const std::string& path, const char* sql, int flags = SQLITE_OPEN_READWRITE) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
    return rc;
}

// The engine's own check of the database at path: "ok" where it is whole.
inline std::string Check(const std::string& path) {
    std::string result;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return result;
}

// A writer of the database at path, as account (nullptr: this process's user), that makes
// the table "pad" where there is none, then in one transaction runs change and adds 300 KB
// to "pad", in rollback-journal mode with a cache too small for what it writes, so that its
// uncommitted pages reach the file, and is killed before its commit: its journal holds the
// pages as they were. True where it did (the writer ended as planned); the journal is then hot.
// vfs: the engine's file access the writer uses (nullptr: the engine's own).
inline bool LeaveHotJournal(const std::string& path, const testing_support::Account* account = nullptr,
                            const std::string& change = "", const char* vfs = nullptr) {
    const pid_t writer = ::fork();
    if (writer < 0) return false;
    if (writer == 0) {
        if (account && !testing_support::Become(*account)) ::_exit(2);
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, vfs) != SQLITE_OK) ::_exit(3);
        const std::string sql =
            "PRAGMA cache_size = 2; BEGIN; " + change +
            "; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100)"
            "  INSERT INTO pad SELECT zeroblob(3000) FROM n;";
        if (sqlite3_exec(db, "PRAGMA journal_mode = DELETE; CREATE TABLE IF NOT EXISTS pad(b BLOB)", nullptr, nullptr,
                         nullptr) != SQLITE_OK ||
            sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            ::_exit(4);
        ::_exit(0);  // killed before the commit: no rollback, no close
    }
    int status = 0;
    return ::waitpid(writer, &status, 0) == writer && WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
           ::access((path + "-journal").c_str(), F_OK) == 0;
}

}  // namespace dao_test
