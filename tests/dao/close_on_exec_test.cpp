// The files beside a data set are opened here and handed to the engine: a program this one
// starts meanwhile (the conductor program, the desktop's opener) must not inherit them, or it
// would hold a data set's journal open, and could write it, after this program let go of it.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "every_write.h"
#include "platform/dao/dao.h"
#include "support/temp_dir.h"

namespace {

// The descriptors of this process open on the file at path's name, by what /proc says of them.
std::vector<int> OpenOn(const std::string& name) {
    std::vector<int> fds;
    DIR* dir = ::opendir("/proc/self/fd");
    if (!dir) return fds;
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.') continue;
        const std::string link = std::string("/proc/self/fd/") + entry->d_name;
        char target[PATH_MAX];
        const ssize_t n = ::readlink(link.c_str(), target, sizeof target - 1);
        if (n <= 0) continue;
        target[n] = '\0';
        if (std::string(target).ends_with("/" + name)) fds.push_back(std::stoi(entry->d_name));
    }
    ::closedir(dir);
    return fds;
}

TEST(DaoCloseOnExec, TheJournalHandedToTheEngineIsClosedWhenAProgramIsStarted) {
    testing_support::TempDir dir;
    const std::string data = dir.file("d.mdb");
    dao_test::MakeDataSet(data);
    dao::Database db = dao::DBEngine.Workspaces(0).OpenDatabase(data);
    db.BeginTrans();
    auto rs = db.OpenRecordset("t");
    rs.AddNew();
    rs.Fields("a").SetValue(int16_t{2});
    rs.Update();
    rs.Close();
    // The save is under way: its journal is open.
    const std::vector<int> journals = OpenOn("d.mdb-journal");
    ASSERT_FALSE(journals.empty()) << "no journal open during the save";
    for (const int fd : journals) {
        const int flags = ::fcntl(fd, F_GETFD);
        ASSERT_GE(flags, 0);
        EXPECT_TRUE(flags & FD_CLOEXEC) << "descriptor " << fd << " of the journal is inherited";
    }
    db.Rollback();
    db.Close();
}

}  // namespace
