// Opening and creating database files, the table list, and dropping tables.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <thread>
#include <utility>
#include <vector>

#include "every_write.h"
#include "platform/dao/dao.h"
#include "support/as_user.h"
#include "support/device_file.h"
#include "support/temp_dir.h"
#include "support/write_protect.h"

namespace {

using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

// The error number a call raises, 0 when it raises none.
int ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const vb::VbError& e) {
        return e.number();
    }
    return 0;
}

std::string MessageOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const vb::VbError& e) {
        return e.description();
    }
    return {};
}

dao::Workspace Ws() { return dao::DBEngine.Workspaces(0); }

void AddTable(dao::Database& db, const std::string& name) {
    dao::TableDef td = db.CreateTableDef(name);
    td.Fields().Append(td.CreateField("a", dao::dbInteger));
    db.TableDefs().Append(td);
}

std::vector<std::string> TableNames(const dao::Database& db) {
    std::vector<std::string> names;
    auto defs = db.TableDefs();
    for (int i = 0; i < defs.Count(); ++i)
        if (defs(i).Attributes() == 0) names.push_back(defs(i).Name());
    return names;
}

TEST(DaoOpen, MissingFileFailsWith3024AndIsNotCreated) {
    TempDir dir;
    const std::string path = dir.file("kyt01.mdb");
    EXPECT_EQ(ErrorOf([&] { Ws().OpenDatabase(path); }), 3024);
    EXPECT_NE(MessageOf([&] { Ws().OpenDatabase(path); }).find(path), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(ErrorOf([&] { Ws().OpenDatabase(dir.file("no/such/folder/x.mdb")); }), 3024);
}

// A path ending in "/" names a folder, as the system's lookup takes it: a database file before
// the slash is not opened, and no database is made for a name not there.
TEST(DaoOpen, APathEndingInASlashOpensOrMakesNoDatabase) {
    TempDir dir;
    const std::string path = dir.file("kyt01.mdb");
    Ws().CreateDatabase(path, "").Close();
    EXPECT_EQ(ErrorOf([&] { Ws().OpenDatabase(path + "/"); }), 3051);
    EXPECT_EQ(ErrorOf([&] { Ws().OpenDatabase(dir.file("new.mdb/")); }), 3024);
    EXPECT_EQ(ErrorOf([&] { Ws().CreateDatabase(dir.file("new.mdb/"), ""); }), 3044);
    EXPECT_EQ(testing_support::FolderListing(dir.path()), std::vector<std::string>{"kyt01.mdb"});
}

TEST(DaoOpen, FilesThatAreNoDatabaseAreRefusedClearly) {
    TempDir dir;
    struct Case {
        const char* name;
        std::string content;
        const char* expectInMessage;
    };
    std::string jet(64, '\0');
    jet.replace(4, 15, "Standard Jet DB");
    std::string ace(64, '\0');
    ace.replace(4, 15, "Standard ACE DB");
    const Case cases[] = {
        {"jet.mdb", jet, "Access"},
        {"ace.accdb", ace, "Access"},
        {"text.mdb", "just some text, not a database\n", "not a database"},
        {"empty.mdb", "", "not a database"},
        {"damaged.mdb", std::string("SQLite format 3\0", 16) + std::string(200, 'x'), "database"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.file(c.name);
        WriteFile(path, c.content);
        const int err = ErrorOf([&] { Ws().OpenDatabase(path); });
        EXPECT_TRUE(err == 3343 || err == 3049) << err;
        EXPECT_NE(MessageOf([&] { Ws().OpenDatabase(path); }).find(c.expectInMessage), std::string::npos);
        EXPECT_EQ(ReadFile(path), c.content);  // never changed by the attempt
    }
    EXPECT_EQ(ErrorOf([&] { Ws().OpenDatabase(dir.path().string()); }), 3051);  // a folder
}

// A FIFO or a device named as a database is refused as no database, at once: opening
// it to look inside must not wait for a writer that never comes.
TEST(DaoOpen, NonRegularFilesAreRefusedWithoutBlocking) {
    TempDir dir;
    const std::string fifo = dir.file("fifo.mdb");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string link = dir.file("link.mdb");
    std::filesystem::create_symlink(fifo, link);
    // Devices of the test's own, never the machine's: a database is opened for writing.
    std::vector<std::string> paths{fifo, link};
    for (const bool endless : {false, true}) {
        const std::string device = dir.file(endless ? "zero.mdb" : "null.mdb");
        if (testing_support::MakeDeviceOrSocket(device, endless) == std::filesystem::file_type::character)
            paths.push_back(device);
    }
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        auto open = std::async(std::launch::async, [&] {
            return std::make_pair(ErrorOf([&] { Ws().OpenDatabase(path); }),
                                  MessageOf([&] { Ws().OpenDatabase(path); }));
        });
        // a refusal is at once; only a blocked open would take this long
        if (open.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
            ADD_FAILURE() << "opening blocked";
            // Releases the blocked reader (twice: the open is tried twice).
            for (int i = 0; i < 2; ++i) {
                const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) ::close(fd);
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
            }
        }
        const auto [err, message] = open.get();
        EXPECT_EQ(err, 3343);
        EXPECT_NE(message.find("not a database"), std::string::npos) << message;
    }
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

// A database cut short (a copy broken off, a full disk) is refused as damaged when it is
// opened, wherever the cut lies, and the attempt leaves the file as it was.
TEST(DaoOpen, ATruncatedDatabaseIsRefusedAndLeftAsItWas) {
    TempDir dir;
    const std::string whole = dir.file("whole.mdb");
    {
        dao::Database db = Ws().CreateDatabase(whole);
        AddTable(db, "t");
        db.Close();
        sqlite3* raw = nullptr;  // rows over many pages, in one go
        ASSERT_EQ(sqlite3_open(whole.c_str(), &raw), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(raw,
                               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
                               "INSERT INTO t SELECT 7 FROM n",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(raw);
    }
    const std::string bytes = ReadFile(whole);
    ASSERT_GT(bytes.size(), 3u * 4096u);
    const struct {
        const char* what;
        size_t keep;
    } cuts[] = {
        {"inside the header", 50},
        {"inside the first page", 1000},
        {"after the first page", 4096},
        {"half", bytes.size() / 2},
        {"one page short", bytes.size() - 4096},
    };
    for (const auto& c : cuts) {
        SCOPED_TRACE(c.what);
        const std::string path = dir.file("cut.mdb");
        WriteFile(path, bytes.substr(0, c.keep));
        const int err = ErrorOf([&] { Ws().OpenDatabase(path); });
        EXPECT_TRUE(err == 3049 || err == 3343) << err;
        EXPECT_FALSE(MessageOf([&] { Ws().OpenDatabase(path); }).empty());
        EXPECT_EQ(ReadFile(path), bytes.substr(0, c.keep));
    }
}

// The general error message shows the standard text of the number: every number the
// layer raises has one of its own, so that a user reads what went wrong.
TEST(DaoErrors, EveryNumberTheLayerRaisesHasAStandardText) {
    const int32_t numbers[] = {
        dao::errTableLocked,    dao::errTableExists,      dao::errUpdateWithoutEdit, dao::errNoCurrentRecord,
        dao::errFileNotFound,   dao::errDiskFull,         dao::errReadOnly,          dao::errDiskOrNetwork,
        dao::errInvalidPath,    dao::errCorrupt,          dao::errCannotOpenFile,    dao::errTableNotFound,
        dao::errInvalidName,    dao::errInvalidStatement, dao::errFieldTooSmall,     dao::errRecordDeleted,
        dao::errFieldDefinedTwice, dao::errDatabaseExists, dao::errTableInUse,       dao::errInvalidOperation,
        dao::errInvalidFieldType, dao::errNoFieldDefined, dao::errItemNotFound,      dao::errZeroLengthText,
        dao::errUnrecognizedFormat, dao::errDatabaseLocked, dao::errObjectClosed,    dao::errConversion,
    };
    for (const int32_t n : numbers) EXPECT_NE(vb::ErrorText(n), vb::ErrorText(12345)) << n;
    EXPECT_EQ(vb::ErrorText(dao::errReadOnly), "Cannot update. Database or object is read-only.");
    EXPECT_EQ(vb::ErrorText(dao::errUnrecognizedFormat), "Unrecognized database format.");
}

TEST(DaoCreate, ExistingFileFailsWith3204AndStaysUntouched) {
    TempDir dir;
    const std::string path = dir.file("worstcas.mdb");
    WriteFile(path, "precious");
    EXPECT_EQ(ErrorOf([&] { Ws().CreateDatabase(path, dao::dbLangGeneral, dao::dbVersion30); }), 3204);
    EXPECT_EQ(ReadFile(path), "precious");

    const std::string made = dir.file("stcas.mdb");
    dao::Database db = Ws().CreateDatabase(made, dao::dbLangGeneral);
    db.Close();
    EXPECT_EQ(ErrorOf([&] { Ws().CreateDatabase(made); }), 3204);
    EXPECT_EQ(ReadFile(made).substr(0, 15), "SQLite format 3");  // a real database from the start
    EXPECT_EQ(ErrorOf([&] { Ws().CreateDatabase(dir.file("missing/x.mdb")); }), 3044);
}

// A data set that cannot be made whole (its first page does not fit: here a file-size limit of
// the process, which lets the empty file be made but nothing written) is not left behind, empty
// or not.
TEST(DaoCreate, AFailedCreationLeavesNoFileBehind) {
    TempDir dir;
    const std::string path = dir.file("stcas.mdb");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const struct rlimit none {0, 0};
        if (::setrlimit(RLIMIT_FSIZE, &none) != 0) ::_exit(2);
        ::_exit(ErrorOf([&] { Ws().CreateDatabase(path); }) == dao::errDiskFull ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(testing_support::FolderListing(dir.path()), std::vector<std::string>{});
}

TEST(DaoTableDefs, StableOrderAttributesAndCaseInsensitiveDuplicates) {
    TempDir dir;
    dao::Database db = Ws().CreateDatabase(dir.file("a.mdb"));
    for (const char* n : {"Leitung B", "leitung a", "Zebra", "Ärger"}) AddTable(db, n);

    for (const char* dup : {"LEITUNG B", "zebra", "ärger", "Leitung A"}) {
        SCOPED_TRACE(dup);
        dao::TableDef td = db.CreateTableDef(dup);
        td.Fields().Append(td.CreateField("x", dao::dbText, 10));
        EXPECT_EQ(ErrorOf([&] { db.TableDefs().Append(td); }), 3010);
    }
    // The engine's own tables are listed as system objects, which callers pass over.
    sqlite3* raw = nullptr;
    db.Close();
    ASSERT_EQ(sqlite3_open(dir.file("a.mdb").c_str(), &raw), SQLITE_OK);
    sqlite3_exec(raw, "CREATE INDEX ix ON \"Zebra\"(a); INSERT INTO \"Zebra\" VALUES (1); ANALYZE;", nullptr,
                 nullptr, nullptr);
    sqlite3_close(raw);

    db = Ws().OpenDatabase(dir.file("a.mdb"));
    const std::vector<std::string> expected = {"Leitung B", "leitung a", "Zebra", "Ärger"};
    EXPECT_EQ(TableNames(db), expected);
    EXPECT_EQ(TableNames(db), expected);  // the same again
    auto defs = db.TableDefs();
    ASSERT_EQ(defs.Count(), 5);
    EXPECT_EQ(defs(4).Name(), "sqlite_stat1");
    EXPECT_EQ(defs(4).Attributes(), -2147483647 - 1);
    EXPECT_NE(defs(4).Attributes() & dao::dbSystemObject, 0);
    EXPECT_EQ(defs("ZEBRA").Name(), "Zebra");
    EXPECT_EQ(ErrorOf([&] { defs(5); }), 3265);
    EXPECT_EQ(ErrorOf([&] { defs("nope"); }), 3265);
}

TEST(DaoTableDefs, DefinitionErrors) {
    TempDir dir;
    dao::Database db = Ws().CreateDatabase(dir.file("a.mdb"));
    dao::TableDef td = db.CreateTableDef("t");
    EXPECT_EQ(ErrorOf([&] { db.TableDefs().Append(td); }), 3264);  // no fields
    td.Fields().Append(td.CreateField("Wert", dao::dbSingle));
    EXPECT_EQ(ErrorOf([&] { td.Fields().Append(td.CreateField("WERT", dao::dbDouble)); }), 3191);
    EXPECT_EQ(ErrorOf([&] { td.CreateField("x", 99); }), 3259);
    EXPECT_EQ(ErrorOf([&] { td.CreateField("x", dao::dbText, 256); }), 3219);

    for (const char* bad : {"", "sqlite_mine"}) {
        dao::TableDef b = db.CreateTableDef(bad);
        b.Fields().Append(b.CreateField("a", dao::dbLong));
        EXPECT_EQ(ErrorOf([&] { db.TableDefs().Append(b); }), 3125) << bad;
    }
    db.TableDefs().Append(td);
    EXPECT_EQ(td.Fields().Count(), 1);
    EXPECT_EQ(ErrorOf([&] { db.TableDefs().Append(td); }), 3010);  // appended twice
    EXPECT_EQ(ErrorOf([&] { db.OpenRecordset("missing"); }), 3078);
}

TEST(DaoTableDefs, DeclaredTypesAndSizesReadBackAfterReopening) {
    TempDir dir;
    {
        dao::Database db = Ws().CreateDatabase(dir.file("a.mdb"));
        dao::TableDef td = db.CreateTableDef("Typen");
        td.Fields().Append(td.CreateField("t20", dao::dbText, 20));
        td.Fields().Append(td.CreateField("t", dao::dbText));
        for (auto [n, t] : std::vector<std::pair<const char*, int16_t>>{{"i", dao::dbInteger}, {"l", dao::dbLong},
                                                                       {"s", dao::dbSingle}, {"d", dao::dbDouble},
                                                                       {"b", dao::dbBoolean}, {"m", dao::dbMemo},
                                                                       {"dt", dao::dbDate}})
            td.Fields().Append(td.CreateField(n, t));
        db.TableDefs().Append(td);
    }
    dao::Database db = Ws().OpenDatabase(dir.file("a.mdb"));
    auto fields = db.TableDefs()("typen").Fields();
    struct Expect {
        const char* name;
        dao::DataTypeEnum type;
        int32_t size;
        int32_t attributes;
    };
    const Expect expected[] = {{"t20", dao::dbText, 20, 34},  {"t", dao::dbText, 255, 34},
                               {"i", dao::dbInteger, 2, 33},  {"l", dao::dbLong, 4, 33},
                               {"s", dao::dbSingle, 4, 33},   {"d", dao::dbDouble, 8, 33},
                               {"b", dao::dbBoolean, 1, 33},  {"m", dao::dbMemo, 0, 34},
                               {"dt", dao::dbDate, 8, 33}};
    ASSERT_EQ(fields.Count(), 9);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(fields(i).Name(), expected[i].name);
        EXPECT_EQ(fields(i).Type(), expected[i].type);
        EXPECT_EQ(fields(i).Size(), expected[i].size);
        EXPECT_EQ(fields(i).Attributes(), expected[i].attributes);
    }
    auto rs = db.OpenRecordset("Typen");
    EXPECT_EQ(rs.Fields("T20").Type(), dao::dbText);
    EXPECT_EQ(rs.Fields("T20").Size(), 20);
}

// Names with quotes, brackets or SQL are names: stored and dropped as exactly that.
TEST(DaoDrop, HostileNamesAreStoredAndDroppedExactly) {
    TempDir dir;
    dao::Database db = Ws().CreateDatabase(dir.file("a.mdb"));
    const std::vector<std::string> hostile = {
        "Leitung A",
        "a]; DROP TABLE keep; --",
        "x\" ; DROP TABLE keep; --",
        "[keep]",
        "keep\"",
        "it's",
        "Robert'); DELETE FROM keep;--",
    };
    AddTable(db, "keep");
    for (const auto& n : hostile) AddTable(db, n);
    {
        auto rs = db.OpenRecordset("keep");
        rs.AddNew();
        rs.Fields("a").SetValue(int16_t{7});
        rs.Update();
    }
    std::vector<std::string> all = {"keep"};
    all.insert(all.end(), hostile.begin(), hostile.end());
    EXPECT_EQ(TableNames(db), all);

    for (size_t i = 0; i < hostile.size(); ++i) {
        SCOPED_TRACE(hostile[i]);
        db.Execute("Drop table [" + hostile[i] + "];");  // the statement text the dialogs build
        all.erase(std::find(all.begin(), all.end(), hostile[i]));
        EXPECT_EQ(TableNames(db), all);
    }
    auto rs = db.OpenRecordset("keep");
    EXPECT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Fields("a").Value().ToInteger(), 7);
}

TEST(DaoDrop, ExecuteRunsOnlyTheTableDrop) {
    TempDir dir;
    dao::Database db = Ws().CreateDatabase(dir.file("a.mdb"));
    AddTable(db, "t");
    for (const char* sql : {"DELETE FROM t", "CREATE TABLE u (a)", "drop table t", "Drop table [t]; DROP TABLE x"}) {
        EXPECT_EQ(ErrorOf([&] { db.Execute(sql); }), 3129) << sql;
    }
    EXPECT_EQ(TableNames(db), std::vector<std::string>{"t"});
    EXPECT_EQ(ErrorOf([&] { db.Execute("Drop table [other];"); }), 3078);
    EXPECT_EQ(ErrorOf([&] { db.TableDefs().Delete("other"); }), 3265);

    // A table this database still has open is not dropped under its recordset.
    auto rs = db.OpenRecordset("t");
    EXPECT_EQ(ErrorOf([&] { db.Execute("DROP TABLE [T];"); }), 3211);
    rs.Close();
    db.Execute("  DROP TABLE [T]  ");
    AddTable(db, "a\"b]");
    db.TableDefs().Delete("A\"B]");
    EXPECT_TRUE(TableNames(db).empty());
}

// A transaction: a new table and its first row last together on CommitTrans, and go
// together on Rollback, on closing before the commit and when the process is killed
// before it. Another connection sees nothing of them until the commit.
TEST(DaoTransaction, ATableAndItsRowLastTogetherOrNotAtAll) {
    TempDir dir;
    const std::string path = dir.file("t.mdb");
    Ws().CreateDatabase(path).Close();
    auto tableWithRow = [](dao::Database& db, const std::string& name) {
        AddTable(db, name);
        dao::Recordset rs = db.OpenRecordset(name);
        rs.AddNew();
        rs.Fields("a").SetValue(int16_t{7});
        rs.Update();
        rs.Close();
    };
    auto rowsOf = [&](const std::string& name) {
        dao::Database db = Ws().OpenDatabase(path);
        const auto names = TableNames(db);
        int n = -1;
        if (std::find(names.begin(), names.end(), name) != names.end()) n = db.OpenRecordset(name).RecordCount();
        db.Close();
        return n;  // -1: no such table
    };

    dao::Database db = Ws().OpenDatabase(path);
    db.BeginTrans();
    tableWithRow(db, "kept");
    EXPECT_EQ(rowsOf("kept"), -1);  // not yet there for anyone else
    db.CommitTrans();
    EXPECT_EQ(rowsOf("kept"), 1);

    db.BeginTrans();
    tableWithRow(db, "undone");
    EXPECT_EQ(TableNames(db), (std::vector<std::string>{"kept", "undone"}));
    db.Rollback();
    EXPECT_EQ(TableNames(db), std::vector<std::string>{"kept"});

    db.BeginTrans();
    EXPECT_EQ(ErrorOf([&] { db.BeginTrans(); }), 3219);
    tableWithRow(db, "closed");
    db.Close();
    EXPECT_EQ(rowsOf("closed"), -1);

    // A failed row inside the transaction undoes only itself.
    db = Ws().OpenDatabase(path);
    db.BeginTrans();
    AddTable(db, "partly");
    dao::Recordset rs = db.OpenRecordset("partly");
    rs.AddNew();
    rs.Fields("a").SetValue(int16_t{1});
    rs.Update();
    rs.AddNew();
    rs.Fields("a").SetValue(int16_t{2});
    EXPECT_EQ(ErrorOf([&] { rs.Fields("a").SetValue(int32_t{70000}); }), 6);
    rs.CancelUpdate();
    rs.Close();
    db.CommitTrans();
    EXPECT_EQ(rowsOf("partly"), 1);
    EXPECT_EQ(ErrorOf([&] { db.CommitTrans(); }), 3034);
    EXPECT_EQ(ErrorOf([&] { db.Rollback(); }), 3034);
    EXPECT_EQ(vb::ErrorText(3034), MessageOf([&] { db.Rollback(); }));
    db.Close();

    // Killed between the table and its row's commit: the next opening finds neither.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        try {
            dao::Database d = Ws().OpenDatabase(path);
            d.BeginTrans();
            tableWithRow(d, "killed");
        } catch (...) {
        }
        ::_exit(0);  // no commit, no close: as a kill leaves it
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(rowsOf("killed"), -1);
    EXPECT_EQ(rowsOf("kept"), 1);
}

TEST(DaoObjects, NothingClosedAndWorkspaces) {
    TempDir dir;
    dao::Database none;
    EXPECT_EQ(ErrorOf([&] { none.OpenRecordset("t"); }), 91);
    dao::Recordset noRs;
    EXPECT_EQ(ErrorOf([&] { noRs.MoveFirst(); }), 91);
    EXPECT_EQ(ErrorOf([&] { dao::DBEngine.Workspaces(1); }), 3265);

    dao::Database db = Ws().CreateDatabase(dir.file("a.mdb"));
    AddTable(db, "t");
    dao::Database same = db;  // a second reference to one object
    auto rs = db.OpenRecordset("t");
    db.Close();
    EXPECT_NO_THROW(db.Close());  // closing twice does nothing
    EXPECT_FALSE(same.IsOpen());
    EXPECT_EQ(ErrorOf([&] { same.TableDefs(); }), 3420);
    EXPECT_EQ(ErrorOf([&] { rs.RecordCount(); }), 3420);  // closed with its database
    EXPECT_NO_THROW(rs.Close());
}

// Locks held by another program map to the numbers the central handler knows.
TEST(DaoLocks, LockedFilesGive3356And3008) {
    TempDir dir;
    const std::string path = dir.file("a.mdb");
    {
        dao::Database db = Ws().CreateDatabase(path);
        AddTable(db, "t");
    }
    dao::DBEngine.SetLockRetryMs(50);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);

    // Another program holds the whole file: it cannot even be opened.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(ErrorOf([&] { Ws().OpenDatabase(path); }), 3356);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);

    // Another program is writing: reading goes on, writing reports the locked table.
    dao::Database db = Ws().OpenDatabase(path);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    auto rs = db.OpenRecordset("t");
    rs.AddNew();
    rs.Fields("a").SetValue(int16_t{1});
    EXPECT_EQ(ErrorOf([&] { rs.Update(); }), 3008);
    EXPECT_EQ(ErrorOf([&] { AddTable(db, "u"); }), 3008);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    dao::DBEngine.SetLockRetryMs(2000);

    // The failed save kept its buffer: once the lock is gone it can be saved.
    EXPECT_EQ(rs.EditMode(), dao::dbEditAdd);
    rs.Update();
    EXPECT_EQ(rs.RecordCount(), 1);
}

// The same for a root user, whom permission bits do not stop: every kind of write is
// refused with 3027 and the file stays byte for byte as it was.
TEST(DaoLocks, EveryWriteToAWriteProtectedFileIsRefused) {
    TempDir dir;
    const std::string path = dir.file("a.mdb");
    {
        dao::Database db = Ws().CreateDatabase(path);
        AddTable(db, "t");
        auto rs = db.OpenRecordset("t");
        rs.AddNew();
        rs.Fields("a").SetValue(int16_t{1});
        rs.Update();
        db.Close();
    }
    const std::string before = ReadFile(path);
    testing_support::WriteProtected protect(path);
    if (!protect.Usable()) GTEST_SKIP() << "the file cannot be write-protected here";
    dao::Database db = Ws().OpenDatabase(path);
    for (const dao_test::Write& w : dao_test::EveryWrite()) {
        SCOPED_TRACE(w.what);
        EXPECT_EQ(ErrorOf([&] { w.write(db); }), 3027);
    }
    EXPECT_EQ(TableNames(db), std::vector<std::string>{"t"});
    auto rs = db.OpenRecordset("t");
    EXPECT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Fields("a").Value().ToInteger(), 1);
    db.Close();
    EXPECT_EQ(ReadFile(path), before);
}

// Read-only by its permission: as a user whom it binds (an ordinary one under the superuser,
// whom permission bits do not stop), the user's own database.
TEST(DaoLocks, WriteProtectedFileOpensButRefusesWrites) {
    const testing_support::Account user = testing_support::BoundUser();
    TempDir dir;
    ASSERT_EQ(::chown(dir.path().c_str(), user.uid, user.gid), 0);
    const std::string path = dir.file("a.mdb");
    {
        dao::Database db = Ws().CreateDatabase(path);
        AddTable(db, "t");
    }
    ASSERT_EQ(::chown(path.c_str(), user.uid, user.gid), 0);
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    EXPECT_TRUE(testing_support::RunAs(user, [&] {
        dao::Database db = Ws().OpenDatabase(path);
        auto rs = db.OpenRecordset("t");
        rs.AddNew();
        EXPECT_EQ(ErrorOf([&] { rs.Update(); }), 3027);
    }));
}

}  // namespace
