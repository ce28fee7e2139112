// Why a write to a database is refused (error 3027): the database file itself is
// write-protected, or its folder is closed to the user while every write needs a journal
// file beside the database. Each way of telling them apart is tried alone, as a user whom
// permissions bind: the folder check of the refusal, the engine's word on the folder, and
// the file the engine opened read-only; then the same places through real writes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/dao/dao.h"
#include "platform/dao/dao_errors.h"
#include "support/as_user.h"
#include "support/temp_dir.h"

namespace {

using Reason = dao::ReadOnlyError::Reason;
using testing_support::Account;

// A database with one table in a folder of its own, both the user's, with the modes given.
struct Place {
    const char* name;
    mode_t folder_mode;
    mode_t file_mode;
};
const Place kWritableFileClosedFolder{"a writable file in a folder the user may not write", 0555, 0644};
const Place kProtectedFileOpenFolder{"a write-protected file in a folder the user may write", 0755, 0444};
const Place kProtectedFileClosedFolder{"a write-protected file in a folder the user may not write", 0555, 0444};

class DaoReadOnly : public ::testing::Test {
protected:
    testing_support::TempDir dir;
    const Account user = testing_support::BoundUser();
    int n = 0;

    // Makes the place as this process's user and returns the database's path; the folder
    // gets its write bit back at the end of the test, so that it can be removed.
    std::string Make(const Place& place) {
        namespace fs = std::filesystem;
        const std::string folder = dir.file("place" + std::to_string(++n));
        fs::create_directory(folder);
        const std::string file = folder + "/netz.mdb";
        {
            dao::Database db = dao::DBEngine.Workspaces(0).CreateDatabase(file);
            dao::TableDef td = db.CreateTableDef("t");
            td.Fields().Append(td.CreateField("a", dao::dbInteger));
            db.TableDefs().Append(td);
            db.Close();
        }
        for (const std::string& p : {dir.path().string(), folder, file})
            EXPECT_EQ(::chown(p.c_str(), user.uid, user.gid), 0) << p;
        EXPECT_EQ(::chmod(file.c_str(), place.file_mode), 0);
        EXPECT_EQ(::chmod(folder.c_str(), place.folder_mode), 0);
        folders_.push_back(folder);
        return file;
    }
    void TearDown() override {
        for (const std::string& f : folders_) ::chmod(f.c_str(), 0755);
    }

    static std::string Folder(const std::string& file) { return std::filesystem::path(file).parent_path().string(); }

    // The refusal a call raises; fails the test when it raises none or another error.
    static void Refused(const std::function<void()>& call, Reason reason, const std::string& file) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const dao::ReadOnlyError& e) {
            EXPECT_EQ(e.number(), 3027);
            auto name = [](Reason r) { return std::string(r == Reason::Folder ? "folder" : "file"); };
            EXPECT_EQ(name(e.reason()), name(reason));
            EXPECT_EQ(e.file(), file);
            EXPECT_EQ(e.folder(), Folder(file));
        } catch (const vb::VbError& e) {
            ADD_FAILURE() << "error " << e.number() << ": " << e.description();
        }
    }

    // A row added to the database's table.
    static void Write(const std::string& file) {
        dao::Database db = dao::DBEngine.Workspaces(0).OpenDatabase(file);
        dao::Recordset rs = db.OpenRecordset("t");
        rs.AddNew();
        rs.Fields("a").SetValue(int16_t{1});
        rs.Update();
    }

private:
    std::vector<std::string> folders_;
};

// The refusal alone, given what the engine reported: the folder check finds a folder the
// user may not write (the engine said nothing of it), the engine's word on the folder holds
// where the folder may be written, and a write-protected file is the reason wherever it
// lies: a writable folder would not make it writable.
TEST_F(DaoReadOnly, TheReasonFollowsTheFolderCheckAndWhatTheEngineReported) {
    const struct {
        const Place& place;
        bool file_read_only;  // the engine opened the file read-only
        bool folder;          // the engine said it could not make its journal
        Reason reason;
    } cases[] = {
        {kWritableFileClosedFolder, false, false, Reason::Folder},
        {kProtectedFileOpenFolder, true, false, Reason::File},
        {kProtectedFileClosedFolder, true, false, Reason::File},
        {kProtectedFileOpenFolder, false, true, Reason::Folder},
        {kProtectedFileOpenFolder, false, false, Reason::File},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.place.name) + (c.file_read_only ? ", opened read-only" : "") +
                     (c.folder ? ", the engine names the folder" : ""));
        const std::string file = Make(c.place);
        EXPECT_TRUE(testing_support::RunAs(
            user, [&] { Refused([&] { dao::RaiseReadOnly(file, c.file_read_only, c.folder); }, c.reason, file); }));
    }
}

// Real writes: the user's own database in a folder the user may not write cannot get its
// journal; a write-protected one is refused for the file, in a writable folder and in a
// closed one alike. Nothing is written.
TEST_F(DaoReadOnly, AWriteIsRefusedForTheFileOrTheFolderThatStopsIt) {
    const struct {
        const Place& place;
        Reason reason;
    } cases[] = {
        {kWritableFileClosedFolder, Reason::Folder},
        {kProtectedFileOpenFolder, Reason::File},
        {kProtectedFileClosedFolder, Reason::File},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place.name);
        const std::string file = Make(c.place);
        const std::string before = testing_support::ReadFile(file);
        EXPECT_TRUE(testing_support::RunAs(user, [&] { Refused([&] { Write(file); }, c.reason, file); }));
        EXPECT_EQ(testing_support::ReadFile(file), before);
        EXPECT_EQ(testing_support::FolderListing(Folder(file)), std::vector<std::string>{"netz.mdb"});
    }
}

// The engine's own word on the folder is heeded where the folder check cannot see what
// stopped the journal: a process whose real user may write the folder while the user it
// acts as may not (the check asks for the real user's rights, the engine's files are opened
// with the acting user's). Needs the superuser to make such a process.
TEST_F(DaoReadOnly, TheEnginesWordOnTheFolderIsHeededWhereTheFolderCheckSeesNoObstacle) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser to act as another user";
    const std::string file = Make(kWritableFileClosedFolder);
    std::fflush(stdout);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Acting as the user, the superuser still the real one.
        if (::setegid(user.gid) != 0 || ::seteuid(user.uid) != 0) ::_exit(2);
        int code = 0;
        try {
            Write(file);
            code = 4;
        } catch (const dao::ReadOnlyError& e) {
            code = e.reason() == Reason::Folder && e.folder() == Folder(file) ? 0 : 5;
        } catch (...) {
            code = 6;
        }
        std::fflush(stdout);
        ::_exit(code);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "2: could not act as the user, 4: written, 5: told as the file, 6: another error";
}

}  // namespace
