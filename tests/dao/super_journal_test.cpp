// A journal whose end names a super-journal (the file of one save over several databases) is
// never played, and nothing it names is opened, read, waited on or removed: a member who may
// write the data set leaves a hot journal naming the owner's private file, the superuser's
// private file or a FIFO, and whoever opens the data set (as root, the engine would remove any
// file) reads it as it stands, at once; every write is refused naming the journal, and every file
// stays as it was. This program never makes a super-journal (it attaches no second database).
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "every_write.h"
#include "hot_journal.h"
#include "planted_journal.h"
#include "platform/dao/dao.h"
#include "platform/dao/held_folder_vfs.h"
#include "support/as_user.h"
#include "support/own_accounts.h"
#include "support/planted_link.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using dao_test::EngineRows;
using dao_test::ExpectEveryWriteRefused;
using dao_test::Make;
using dao_test::Rows;
using dao_test::Scene;
using dao_test::WithinItsWait;
using testing_support::Account;
using testing_support::kMember;
using testing_support::kOtherMember;
using testing_support::kSuperuser;
using testing_support::kTeamGroup;
using testing_support::kTeamLeader;
using testing_support::ReadFile;
using testing_support::TempDir;

dao::Workspace Ws() { return dao::DBEngine.Workspaces(0); }

// The record the engine writes at a journal's end to name a super-journal, as its journal format
// lays it out: a page number, the name, the name's length and checksum (the sum of its bytes),
// and the journal's magic number.
std::string SuperJournalRecord(const std::string& name) {
    const auto be32 = [](std::uint32_t v) {
        return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                           static_cast<char>(v)};
    };
    std::uint32_t sum = 0;
    for (const char c : name) sum += static_cast<std::uint32_t>(static_cast<signed char>(c));
    return be32(0x40000000u / 4096 + 1) + name + be32(static_cast<std::uint32_t>(name.size())) + be32(sum) +
           std::string("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
}

enum class Named { OwnersFile, SuperusersFile, Fifo };

TEST(DaoSuperJournal, AJournalNamingASuperJournalIsNeverPlayedAndNothingItNamesIsTouched) {
    if (::geteuid() != 0) GTEST_SKIP() << "another member's journal needs the superuser";
    const struct {
        const char* what;
        Named named;
        const Account* reader;
    } cases[] = {
        {"the owner's private file, the owner reads", Named::OwnersFile, &kMember},
        {"the superuser's private file, the superuser reads", Named::SuperusersFile, &kSuperuser},
        {"a FIFO, the owner reads", Named::Fifo, &kMember},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
        // The member's data set, which the other member may write too.
        const Scene scene{"", &kTeamLeader, kTeamGroup, 02770, &kMember, kTeamGroup, 0664, c.reader};
        const std::string data = Make(scene, dir.path() / "shared");
        const Account& owner = c.named == Named::SuperusersFile ? kSuperuser : kMember;
        const fs::path private_folder = dir.path() / "private";
        fs::create_directory(private_folder);
        ASSERT_EQ(::chown(private_folder.c_str(), owner.uid, owner.gid), 0);
        ASSERT_EQ(::chmod(private_folder.c_str(), 0700), 0);
        const std::string target = (private_folder / "named").string(), content = "kept as it is\n";
        if (c.named == Named::Fifo) {
            ASSERT_EQ(::mkfifo(target.c_str(), 0666), 0);
            ASSERT_EQ(::chown(target.c_str(), owner.uid, owner.gid), 0);
        } else {
            dao_test::FileOf(owner, target, content, 0600);
        }

        ASSERT_TRUE(dao_test::LeaveHotJournal(data, &kOtherMember, "UPDATE t SET a = 5"));
        const std::string journal = data + "-journal";
        {
            std::string bytes = ReadFile(journal) + SuperJournalRecord(target);
            testing_support::WriteFile(journal, bytes);
        }
        const std::string journal_before = ReadFile(journal), data_before = ReadFile(data);
        const std::vector<int> as_it_stands = EngineRows("file:" + data + "?immutable=1");
        ASSERT_EQ(as_it_stands, std::vector<int>{5}) << "the save never reached the file";

        EXPECT_TRUE(WithinItsWait(*c.reader, [&] {
            dao::Database db = Ws().OpenDatabase(data);
            EXPECT_EQ(Rows(db), as_it_stands);
            ExpectEveryWriteRefused(db, journal, dao_test::Reason::SuperJournal, testing_support::kSecondUserName);
            db.Close();
        }));
        EXPECT_TRUE(ReadFile(journal) == journal_before) << "the journal changed";
        EXPECT_TRUE(ReadFile(data) == data_before) << "the data set changed";
        if (c.named == Named::Fifo) EXPECT_TRUE(fs::is_fifo(target));
        else EXPECT_EQ(ReadFile(target), content);
    }
}

// Swaps what lies at the journal's name with "swapped in" beside it, each time the layer has
// looked at it and each time it has opened it: in for the open, out again after.
void SwapAtTheJournal(int folder, const char* name) {
    if (std::string_view(name).ends_with("-journal"))
        ::renameat2(folder, name, folder, "swapped in", RENAME_EXCHANGE);
}

// A member who may write the data set swaps a journal naming a super-journal in at the journal's
// name just after the layer looked at what lies there, and the real one back just after it
// opened it: what was opened is judged, by its descriptor. Never played, nothing it names is
// touched, and neither journal is removed.
TEST(DaoSuperJournal, ASuperJournalSwappedInAfterTheLookIsJudgedByWhatWasOpened) {
    if (::geteuid() != 0) GTEST_SKIP() << "another member's journal needs the superuser";
    TempDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    const Scene scene{"", &kTeamLeader, kTeamGroup, 02770, &kMember, kTeamGroup, 0664, &kMember};
    const std::string data = Make(scene, dir.path() / "shared"), journal = data + "-journal";
    const fs::path private_folder = dir.path() / "private";
    fs::create_directory(private_folder);
    ASSERT_EQ(::chown(private_folder.c_str(), kMember.uid, kMember.gid), 0);
    ASSERT_EQ(::chmod(private_folder.c_str(), 0700), 0);
    const std::string target = (private_folder / "named").string(), content = "kept as it is\n";
    dao_test::FileOf(kMember, target, content, 0600);
    ASSERT_TRUE(dao_test::LeaveHotJournal(data, &kOtherMember, "UPDATE t SET a = 5", dao::detail::HeldFolderVfs()));
    const std::string real = ReadFile(journal), swapped = (dir.path() / "shared/swapped in").string();
    dao_test::FileOf(kOtherMember, swapped, real + SuperJournalRecord(target), 0664);
    ASSERT_EQ(::chown(swapped.c_str(), kOtherMember.uid, kTeamGroup), 0);
    const std::string super = ReadFile(swapped), data_before = ReadFile(data);

    dao::detail::SetBesideRaceForTest(SwapAtTheJournal);
    EXPECT_TRUE(WithinItsWait(kMember, [&] {
        try {
            dao::Database db = Ws().OpenDatabase(data);
            EXPECT_EQ(Rows(db), std::vector<int>{5}) << "read as it stands";
            db.Close();
        } catch (const vb::VbError& e) {
            std::printf("refused: %d %s\n", e.number(), e.description().c_str());
        }
    }));
    dao::detail::SetBesideRaceForTest(nullptr);
    EXPECT_TRUE(ReadFile(journal) == real) << "the real journal changed or went";
    EXPECT_TRUE(ReadFile(swapped) == super) << "the super-journal's journal changed or went";
    EXPECT_TRUE(ReadFile(data) == data_before) << "the data set changed";
    EXPECT_EQ(ReadFile(target), content);
}

}  // namespace
