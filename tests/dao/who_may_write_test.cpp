// The trust rule for what lies beside a data set, on files the test makes: whose file under the
// name of a journal may be used, by its owner and by everyone else its own mode and access list
// let write it, judged against the data set's owner, group, mode and access list, and against the account database's groups (the tests' own: 1001, 1002 and 1003 are
// members of the team's group 1100, 1004 is no member).
#include <acl/libacl.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/dao/who_may_write.h"
#include "support/as_user.h"
#include "support/planted_link.h"
#include "support/temp_dir.h"

namespace {

using dao::detail::DataSetRights;
using dao::detail::Judge;
using dao::detail::Use;
using testing_support::Account;
using testing_support::kTeamGroup;
using testing_support::TempDir;

constexpr uid_t kOwner = 1001, kMemberUid = 1002, kNonMember = 1004;
const Account kNonMemberAccount{kNonMember, kNonMember, {kNonMember}};

struct TrustCase {
    const char* what;
    gid_t group;       // the data set's group (its owner is 1001)
    mode_t mode;       // the data set's mode
    const char* acl;   // the data set's access list ("": none)
    uid_t left_by;     // the owner of the file beside it
    int names;         // how many names that file has
    uid_t judged_by;   // the user of the process that judges it (the one who saves): 0, this test's
    Use expected;
    // The file's own group, mode and access list ("": none): who else its rights let write it.
    gid_t left_group = 0;  // 0: left_by's own group
    mode_t left_mode = 0644;
    const char* left_acl = "";
};

// Every row is judged by the rule as this system's permission check would decide whether
// left_by, and everyone else the file's rights let write it, may write the data set.
const TrustCase kCases[] = {
    {"the data set's owner", kTeamGroup, 0644, "", kOwner, 1, 0, Use::Trusted},
    {"the one who saves, who may not write it", kTeamGroup, 0644, "", kNonMember, 1, kNonMember, Use::Trusted},
    {"the superuser, judged by another user", kTeamGroup, 0600, "", 0, 1, kMemberUid, Use::Trusted},
    {"a member, the group may write", kTeamGroup, 0664, "", kMemberUid, 1, 0, Use::Trusted},
    {"a member, the group may only read", kTeamGroup, 0644, "", kMemberUid, 1, 0, Use::MayNotWrite},
    {"no member, the group may write", kTeamGroup, 0664, "", kNonMember, 1, 0, Use::MayNotWrite},
    {"no member, all may write", kTeamGroup, 0666, "", kNonMember, 1, 0, Use::Trusted},
    {"no member, all may read", kTeamGroup, 0664, "", kNonMember, 1, 0, Use::MayNotWrite},
    {"a named entry rw under the mask rw", kTeamGroup, 0640, "u::rw-,u:1004:rw-,g::r--,m::rw-,o::r--", kNonMember, 1,
     0, Use::Trusted},
    {"a named entry rw under the mask r--", kTeamGroup, 0640, "u::rw-,u:1004:rw-,g::r--,m::r--,o::r--", kNonMember,
     1, 0, Use::MayNotWrite},
    {"a named entry r-- of a member whose group may write", kTeamGroup, 0660, "u::rw-,u:1002:r--,g::rw-,m::rw-,o::---",
     kMemberUid, 1, 0, Use::MayNotWrite},
    {"a group entry rw under the mask rw", 1001, 0640, "u::rw-,g::r--,g:1100:rw-,m::rw-,o::---", kMemberUid, 1, 0,
     Use::Trusted},
    {"a group entry rw under the mask r--", 1001, 0640, "u::rw-,g::r--,g:1100:rw-,m::r--,o::---", kMemberUid, 1,
     0, Use::MayNotWrite},
    {"the owner's file with a second name", kTeamGroup, 0664, "", kOwner, 2, 0, Use::MoreNames},
    {"the superuser's file with a second name", kTeamGroup, 0664, "", 0, 2, 0, Use::MoreNames},
    // The owner's file, whose own rights let others write it.
    {"the file's group may write it, the data set's group may too", kTeamGroup, 0664, "", kOwner, 1, 0, Use::Trusted,
     kTeamGroup, 0664},
    {"the file's group may write it, the data set's group may only read", kTeamGroup, 0644, "", kOwner, 1, 0,
     Use::OthersMayWrite, kTeamGroup, 0664},
    {"the file's group, another, may write it", kTeamGroup, 0664, "", kOwner, 1, 0, Use::OthersMayWrite, kNonMember,
     0664},
    {"the file's group, another, may write it, all may write the data set", kTeamGroup, 0666, "", kOwner, 1, 0,
     Use::Trusted, kNonMember, 0664},
    {"the file's group, the data set's, may write it, the data set's group entry under the mask r--", kTeamGroup,
     0640, "u::rw-,g::rw-,m::r--,o::---", kOwner, 1, 0, Use::OthersMayWrite, kTeamGroup, 0660},
    {"the superuser's file its group may write, the data set's group may only read", kTeamGroup, 0644, "", 0, 1, 0,
     Use::OthersMayWrite, kTeamGroup, 0660},
    {"all may write the file, not the data set", kTeamGroup, 0664, "", kOwner, 1, 0, Use::OthersMayWrite, kTeamGroup,
     0666},
    {"all may write the file and the data set", kTeamGroup, 0666, "", kOwner, 1, 0, Use::Trusted, kTeamGroup, 0666},
    {"the file's named entry rw under its mask rw, of a user who may not write the data set", kTeamGroup, 0644, "",
     kOwner, 1, 0, Use::OthersMayWrite, kOwner, 0644, "u::rw-,u:1004:rw-,g::r--,m::rw-,o::r--"},
    {"the file's named entry rw under its mask r--", kTeamGroup, 0644, "", kOwner, 1, 0, Use::Trusted, kOwner, 0644,
     "u::rw-,u:1004:rw-,g::r--,m::r--,o::r--"},
    {"the file's named entry rw under its mask rw, of a member the data set's group lets write", kTeamGroup, 0664, "",
     kOwner, 1, 0, Use::Trusted, kOwner, 0644, "u::rw-,u:1002:rw-,g::r--,m::rw-,o::r--"},
    {"the file's group entry rw under its mask rw, the data set's group may only read", kTeamGroup, 0644, "", kOwner,
     1, 0, Use::OthersMayWrite, kOwner, 0644, "u::rw-,g::r--,g:1100:rw-,m::rw-,o::r--"},
    {"the file's group entry rw under its mask r--", kTeamGroup, 0644, "", kOwner, 1, 0, Use::Trusted, kOwner, 0644,
     "u::rw-,g::r--,g:1100:rw-,m::r--,o::r--"},
    {"the file's group entry rw, the data set's group entry rw under its mask rw", 1001, 0640,
     "u::rw-,g::r--,g:1100:rw-,m::rw-,o::---", kOwner, 1, 0, Use::Trusted, kOwner, 0644,
     "u::rw-,g::r--,g:1100:rw-,m::rw-,o::---"},
    {"the file's group entry rw, the data set's group entry rw under its mask r--", 1001, 0640,
     "u::rw-,g::r--,g:1100:rw-,m::r--,o::---", kOwner, 1, 0, Use::OthersMayWrite, kOwner, 0644,
     "u::rw-,g::r--,g:1100:rw-,m::rw-,o::---"},
};

void SetAcl(const std::string& path, const char* text) {
    acl_t acl = acl_from_text(text);
    ASSERT_NE(acl, nullptr) << text;
    ASSERT_EQ(acl_set_file(path.c_str(), ACL_TYPE_ACCESS, acl), 0) << text;
    acl_free(acl);
}

TEST(DaoWhoMayWrite, AFileBesideTheDataSetIsUsedOnlyWhereEveryoneItsRightsLetWriteItMayWriteTheDataSet) {
    if (::geteuid() != 0) GTEST_SKIP() << "files of other users need the superuser";
    for (const TrustCase& c : kCases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string data = dir.file("d.mdb"), left = dir.file("d.mdb-journal");
        testing_support::WriteFile(data, "data");
        ASSERT_EQ(::chown(data.c_str(), kOwner, c.group), 0);
        ASSERT_EQ(::chmod(data.c_str(), c.mode), 0);
        if (*c.acl) SetAcl(data, c.acl);
        testing_support::WriteFile(left, "journal");
        ASSERT_EQ(::chown(left.c_str(), c.left_by, c.left_group ? c.left_group : c.left_by), 0);
        ASSERT_EQ(::chmod(left.c_str(), c.left_mode), 0);
        if (*c.left_acl) SetAcl(left, c.left_acl);
        for (int n = 1; n < c.names; ++n) ASSERT_EQ(::link(left.c_str(), dir.file("notes" + std::to_string(n)).c_str()), 0);

        DataSetRights ds;
        ds.fd = ::open(data.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(ds.fd, 0);
        ds.known = ::fstat(ds.fd, &ds.st) == 0;
        const int left_fd = ::open(left.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        ASSERT_GE(left_fd, 0);
        struct stat st;
        ASSERT_EQ(::fstat(left_fd, &st), 0);
        // With the data set's access list, and where the system gives none, by its mode alone.
        for (const bool list : {true, false}) {
            if (!list && *c.acl) continue;
            SCOPED_TRACE(list ? "its access list read" : "by its mode alone");
            DataSetRights judged = ds;
            if (!list) judged.fd = -1;
            const auto judge = [&] { EXPECT_EQ(Judge(st, judged, left_fd), c.expected); };
            if (c.judged_by != 0)
                EXPECT_TRUE(testing_support::RunAs(Account{c.judged_by, c.judged_by, {c.judged_by}}, judge));
            else
                judge();
        }
        ::close(left_fd);
        ::close(ds.fd);
    }
}

// What is no regular file is never used, whoever left it; a data set not known trusts only
// this process's user and the superuser.
TEST(DaoWhoMayWrite, NoRegularFileAndAnUnknownDataSetTrustNoOtherUser) {
    TempDir dir;
    const std::string fifo = dir.file("d.mdb-journal");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct stat st;
    ASSERT_EQ(::lstat(fifo.c_str(), &st), 0);
    DataSetRights unknown;
    EXPECT_EQ(Judge(st, unknown), Use::NotRegular);
    EXPECT_TRUE(dao::detail::MayWrite(::geteuid(), unknown));
    EXPECT_TRUE(dao::detail::MayWrite(0, unknown));
    EXPECT_FALSE(dao::detail::MayWrite(kNonMember == ::geteuid() ? kMemberUid : kNonMember, unknown));
}

}  // namespace
