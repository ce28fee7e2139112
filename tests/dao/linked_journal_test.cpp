// A file beside a data set with more than one name is never used: a member who may only read the
// data set can write a crafted hot journal into a file of the data set's owner that the group
// may write (a notes file), and hard-link it where the data set's journal goes. Judged by its
// owner alone it would be the owner's journal; it is not used: the data set's rows stay as they
// were, the notes file is neither played nor written into, and every write is refused naming the
// file, who owns it and why.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <filesystem>
#include <string>
#include <vector>

#include "every_write.h"
#include "planted_journal.h"
#include "platform/dao/dao.h"
#include "support/as_user.h"
#include "support/own_accounts.h"
#include "support/planted_link.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using dao_test::ExpectEveryWriteRefused;
using dao_test::FileOf;
using dao_test::Make;
using dao_test::PlantedJournal;
using dao_test::Rows;
using dao_test::Scene;
using testing_support::Account;
using testing_support::kMember;
using testing_support::kOtherMember;
using testing_support::kSuperuser;
using testing_support::kTeamGroup;
using testing_support::ReadFile;
using testing_support::TempDir;

dao::Workspace Ws() { return dao::DBEngine.Workspaces(0); }

struct LinkCase {
    const char* what;
    Scene scene;      // the folder, the data set and who opens it
    gid_t notes_group;
    bool hot;         // the notes hold a crafted hot journal; else notes starting with a zero byte
    bool writes;      // the one who opens it tries every write
    const char* by;   // who owns the notes, as named
};

// A sticky folder all may write: the member's data set the other member may only read, written by
// its owner. A team's folder: the superuser's data set, only read by the superuser. The notes are
// the data set owner's, and the group may write them.
const LinkCase kCases[] = {
    {"a crafted hot journal, a sticky folder all may write, the owner writes",
     {"", &kSuperuser, 0, 01777, &kMember, kTeamGroup, 0644, &kMember}, kTeamGroup, true, true,
     testing_support::kFirstUserName},
    {"a crafted hot journal, a team's folder, the superuser reads its own data set",
     {"", &kSuperuser, kTeamGroup, 02770, &kSuperuser, kTeamGroup, 0640, &kSuperuser}, kTeamGroup, true, false,
     "root"},
    {"notes starting with a zero byte, a sticky folder all may write, the owner writes",
     {"", &kSuperuser, 0, 01777, &kMember, kTeamGroup, 0644, &kMember}, kTeamGroup, false, true,
     testing_support::kFirstUserName},
};

TEST(DaoLinkedJournal, AFileWithAnotherNameAtAJournalsNameIsNeverUsed) {
    if (::geteuid() != 0) GTEST_SKIP() << "another member's link needs the superuser";
    for (const LinkCase& c : kCases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
        const std::string data = Make(c.scene, dir.path() / "shared");
        const std::string notes = (dir.path() / "shared/notes").string(), journal = data + "-journal";
        const std::string crafted =
            c.hot ? PlantedJournal(data, dir.path() / "scratch") : std::string("\0", 1) + "notes of the data set owner";
        FileOf(*c.scene.owner, notes, "notes of the data set's owner", 0660);
        ASSERT_EQ(::chown(notes.c_str(), c.scene.owner->uid, c.notes_group), 0);
        const std::string before = ReadFile(data);
        // The member who may only read the data set writes the notes and links them.
        ASSERT_TRUE(testing_support::RunAs(kOtherMember, [&] {
            const int fd = ::open(notes.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
            ASSERT_GE(fd, 0) << std::strerror(errno);
            ASSERT_EQ(::write(fd, crafted.data(), crafted.size()), static_cast<ssize_t>(crafted.size()));
            ::close(fd);
            ASSERT_EQ(::link(notes.c_str(), journal.c_str()), 0) << std::strerror(errno);
        }));

        EXPECT_TRUE(testing_support::RunAs(*c.scene.reader, [&] {
            dao::Database db = Ws().OpenDatabase(data);
            EXPECT_EQ(Rows(db), std::vector<int>{1});
            if (c.writes) ExpectEveryWriteRefused(db, journal, dao_test::Reason::LeftoverMoreNames, c.by);
            EXPECT_EQ(Rows(db), std::vector<int>{1});
            db.Close();
        }));
        EXPECT_TRUE(ReadFile(data) == before) << "the data set changed";
        EXPECT_TRUE(ReadFile(notes) == crafted) << "the notes changed";
        struct stat st;
        ASSERT_EQ(::stat(notes.c_str(), &st), 0);
        EXPECT_EQ(st.st_nlink, 2u);
    }
}

}  // namespace
