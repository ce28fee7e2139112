// Files the file layer makes in a folder others may write: a member who watches the folder and
// opens every new file for writing the moment it appears gets no write to a file whose rights,
// once it is done, do not let that member write; and what each file ends with is what a file
// made there got before: what the folder gives a new file (the mask, or its default access list
// under the mode asked for), a mode of its own where one is asked for, and a copy of a saved
// file the file's owner, group, mode and access list.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/file/resolved_path.h"
#include "platform/file/whole_file.h"
#include "support/access_lists.h"
#include "support/as_user.h"
#include "support/temp_dir.h"
#include "support/write_watcher.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Account;
using testing_support::RightsAs;
using testing_support::RightsText;
using testing_support::RunAs;
using testing_support::SetAccess;
using testing_support::SetDefaultAccess;
using testing_support::TempDir;
using testing_support::WriteFile;

const Account kOwner{1001, 1001, {1001}};
const Account kWatcher{1002, 1002, {1002}};

// Makes the file name in the held folder as the file layer makes one (mode: of its own).
bool MadeIn(const std::string& folder, const std::string& name, std::optional<mode_t> mode = std::nullopt) {
    whole_file::ResolvedPath where;
    whole_file::Resolve(folder + "/.", whole_file::Links::Judged, where);
    if (!where.result) return false;
    const int fd = whole_file::CreateFileIn(where.folder, name, mode);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

// A folder of the owner's that the watcher may write, shared by an access list whose default
// list lets the watcher write every file made there as any program makes one (plain or sticky).
// In it, the owner makes files whose rights, when done, do not let the watcher write: copies of
// saved files (a file of the owner's group, with no list; a file whose list names a third user),
// and files made with a mode of their own. The watcher opens each name the moment it appears
// and again each time its rights change, and gets no write descriptor to any of them.
TEST(MadeFiles, AMemberWatchingTheFolderGetsNoWriteToAFileWhileItIsMade) {
    if (::geteuid() != 0) GTEST_SKIP() << "files of two users need the superuser";
    constexpr int kRounds = 60;
    const struct {
        const char* what;
        mode_t mode;
    } folders[] = {{"a folder shared by a list", 0770}, {"a sticky folder shared by a list", 01770}};
    const struct {
        const char* what;
        mode_t mode;  // 0: made with 0644 of its own, as a lock file is
        const char* list;
    } files[] = {
        {"a save of a file of the owner's group", 0660, ""},
        {"a save of a file whose list names a third user", 0660, "u::rw-,u:1003:rw-,g::r--,m::rw-,o::---"},
        {"a file made with a mode of its own", 0, ""},
    };
    TempDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    for (const auto& f : folders) {
        for (const auto& file : files) {
            SCOPED_TRACE(std::string(f.what) + ", " + file.what);
            const std::string folder = dir.file("shared");
            fs::remove_all(folder);
            fs::create_directory(folder);
            ASSERT_EQ(::chown(folder.c_str(), kOwner.uid, kOwner.gid), 0);
            ASSERT_EQ(::chmod(folder.c_str(), f.mode), 0);
            SetAccess(folder, "u::rwx,u:1002:rwx,g::rwx,m::rwx,o::---");
            SetDefaultAccess(folder, "u::rwx,u:1002:rwx,g::---,m::rwx,o::---");
            const std::string saved = folder + "/book.xlsx";
            if (file.mode) {
                WriteFile(saved, "old");
                ASSERT_EQ(::chown(saved.c_str(), kOwner.uid, kOwner.gid), 0);
                SetAccess(saved, *file.list ? file.list : "u::rw-,g::rw-,o::---");
                ASSERT_EQ(::chmod(saved.c_str(), file.mode), 0);
                ASSERT_EQ(RightsAs(kWatcher, saved), "--");
            }
            const std::string before = file.mode ? RightsText(saved) : std::string();
            testing_support::WriteWatcher watcher(folder, kWatcher);
            ASSERT_TRUE(watcher.ok());
            EXPECT_TRUE(RunAs(kOwner, [&] {
                for (int i = 0; i < kRounds; ++i) {
                    if (file.mode) {
                        ASSERT_TRUE(whole_file::Write(saved, "saved " + std::to_string(i)));
                    } else {
                        const std::string name = "LCK..ttyS" + std::to_string(i);
                        ASSERT_TRUE(MadeIn(folder, name, 0644));
                        ASSERT_EQ(::unlink((folder + "/" + name).c_str()), 0);
                    }
                }
            }));
            const auto got = watcher.Stop();
            EXPECT_GE(watcher.tried(), kRounds / 2) << "the watcher saw too few of the files made";
            EXPECT_TRUE(got.empty()) << "write descriptors to " << got.size() << " files made";
            if (file.mode) {
                EXPECT_EQ(RightsText(saved), before);
            } else {
                ASSERT_TRUE(RunAs(kOwner, [&] { EXPECT_TRUE(MadeIn(folder, "LCK..ttyS0", 0644)); }));
                EXPECT_EQ(RightsAs(kWatcher, folder + "/LCK..ttyS0"), "r-");
            }
        }
    }
}

// What each kind of file ends with, for every mask and default list: a new file saved whole and
// a file made as any program makes one take what a file made by open(2) with 0666 takes there;
// a file made with a mode of its own takes that one over it (the list's entries under its mask),
// as one made so and given the mode afterwards did; a copy of a saved file takes the file's
// owner, group, mode and list (its twin, made alike, is not saved). As the superuser and as an
// ordinary user.
TEST(MadeFiles, EveryKindEndsWithTheRightsItHadBefore) {
    const char* lists[] = {"", "u::rw-,u:1003:r--,g::r--,m::r--,o::---", "u::rw-,u:1002:rw-,g::---,m::rw-,o::r--"};
    const auto saved = [](std::size_t i, const char* as) { return "saved" + std::to_string(i) + as; };
    std::vector<testing_support::SameRights> pairs{{"new.xlsx", "any"}, {"made", "any"}, {"lock", "own"}};
    for (std::size_t i = 0; i < std::size(lists); ++i) pairs.push_back({saved(i, ".xlsx"), saved(i, ".twin")});
    testing_support::ExpectRightsAsBefore(
        [&](const std::string& folder) {
            // The saved files exist before, each with its list, and a twin of each made alike.
            for (std::size_t i = 0; i < std::size(lists); ++i)
                for (const char* as : {".xlsx", ".twin"}) {
                    const std::string file = folder + "/" + saved(i, as);
                    WriteFile(file, "old");
                    if (::geteuid() == 0) {
                        struct stat st {};
                        ASSERT_EQ(::stat(folder.c_str(), &st), 0);
                        ASSERT_EQ(::chown(file.c_str(), st.st_uid, st.st_gid), 0);
                    }
                    if (*lists[i]) SetAccess(file, lists[i]);
                    else ASSERT_EQ(::chmod(file.c_str(), 0664), 0);
                }
        },
        [&](const std::string& folder) {
            const int own = ::open((folder + "/own").c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            ASSERT_GE(own, 0);
            EXPECT_EQ(::fchmod(own, 0644), 0);
            ::close(own);
            EXPECT_TRUE(whole_file::Write(folder + "/new.xlsx", "new"));
            EXPECT_TRUE(MadeIn(folder, "made"));
            EXPECT_TRUE(MadeIn(folder, "lock", 0644));
            for (std::size_t i = 0; i < std::size(lists); ++i)
                EXPECT_TRUE(whole_file::Write(folder + "/" + saved(i, ".xlsx"), "new"));
        },
        pairs);
}

}  // namespace
