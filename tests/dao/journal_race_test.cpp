// What lies at a journal's name may change between the layer's look at it and its open: another
// member swaps a link, a FIFO or another user's file in for a moment, and back. Whatever was
// opened is what counts: no link is followed, nothing waits, and the descriptor opened is judged.
// A crafted journal swapped in is never played, and no one waits on a FIFO.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "hot_journal.h"
#include "planted_journal.h"
#include "platform/dao/dao.h"
#include "platform/dao/held_folder_vfs.h"
#include "support/as_user.h"
#include "support/planted_link.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using dao_test::Make;
using dao_test::Rows;
using dao_test::Scene;
using testing_support::Account;
using testing_support::kMember;
using testing_support::kOtherMember;
using testing_support::kTeamGroup;
using testing_support::kTeamLeader;
using testing_support::ReadFile;
using testing_support::TempDir;

dao::Workspace Ws() { return dao::DBEngine.Workspaces(0); }

using dao_test::kNoMember;

// Swaps what lies at the journal's name with "swapped in" beside it, each time the layer has
// looked at it and each time it has opened it: in for the open, out again after.
void SwapAtTheJournal(int folder, const char* name) {
    if (std::string_view(name).ends_with("-journal"))
        ::renameat2(folder, name, folder, "swapped in", RENAME_EXCHANGE);
}

enum class SwappedIn { Link, Fifo, OtherUsersFile };

TEST(DaoJournalRace, WhatIsSwappedInAtAJournalsNameBetweenTheLookAndTheOpenIsNeverUsed) {
    if (::geteuid() != 0) GTEST_SKIP() << "another member's journal needs the superuser";
    const struct {
        const char* what;
        SwappedIn in;
    } cases[] = {
        {"a link to the owner's file holding a crafted journal", SwappedIn::Link},
        {"a FIFO", SwappedIn::Fifo},
        {"a crafted journal of a user who may not write the data set", SwappedIn::OtherUsersFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
        // The member's data set, which the other member may write too: its real hot journal.
        const Scene scene{"", &kTeamLeader, kTeamGroup, 02770, &kMember, kTeamGroup, 0664, &kMember};
        const std::string data = Make(scene, dir.path() / "shared");
        const std::string crafted = dao_test::PlantedJournal(data, dir.path() / "scratch");
        ASSERT_TRUE(dao_test::LeaveHotJournal(data, &kOtherMember, "UPDATE t SET a = 5"));
        const std::string swapped = (dir.path() / "shared/swapped in").string();
        const std::string notes = (dir.path() / "shared/notes").string();
        if (c.in == SwappedIn::Link) {
            dao_test::FileOf(kMember, notes, crafted, 0600);
            ASSERT_EQ(::symlink("notes", swapped.c_str()), 0);
            ASSERT_EQ(::lchown(swapped.c_str(), kOtherMember.uid, kOtherMember.gid), 0);
        } else if (c.in == SwappedIn::Fifo) {
            dao_test::FifoOf(kOtherMember, swapped);
        } else {
            dao_test::FileOf(kNoMember, swapped, crafted, 0666);
        }
        dao::detail::SetBesideRaceForTest(SwapAtTheJournal);
        EXPECT_TRUE(dao_test::WithinItsWait(*scene.reader, [&] {
            try {
                dao::Database db = Ws().OpenDatabase(data);
                const std::vector<int> rows = Rows(db);
                EXPECT_TRUE(rows == std::vector<int>{1} || rows == std::vector<int>{5}) << rows.size();
                db.Close();
            } catch (const vb::VbError& e) {
                std::printf("refused: %d %s\n", e.number(), e.description().c_str());
            }
        }));
        dao::detail::SetBesideRaceForTest(nullptr);
        const std::vector<int> rows = dao_test::EngineRows("file:" + data + "?immutable=1");
        EXPECT_TRUE(rows == std::vector<int>{1} || rows == std::vector<int>{5}) << "the crafted rows were taken in";
        if (c.in == SwappedIn::Link) EXPECT_TRUE(ReadFile(notes) == crafted);
        if (c.in == SwappedIn::Fifo) EXPECT_TRUE(fs::is_fifo(swapped));
        if (c.in == SwappedIn::OtherUsersFile) EXPECT_TRUE(ReadFile(swapped) == crafted);
    }
}

}  // namespace
