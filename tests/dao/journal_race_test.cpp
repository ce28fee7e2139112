// What lies at a journal's name may change between the layer's look at it and its open: another
// member swaps a link, a FIFO or another user's file in for a moment, and back. Whatever was
// opened is what counts: no link is followed, nothing waits, and the descriptor opened is judged.
// A crafted journal swapped in is never played, and no one waits on a FIFO.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/wait.h>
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

namespace {

// Another member's process that, each time it is asked, exchanges the journal's name with "swapped
// in" in the folder, and says when it has.
int gAsk = -1, gDone = -1;

void AskForTheSwap(int, const char*) {
    char c = 's';
    if (::write(gAsk, &c, 1) != 1) return;
    pollfd done{gDone, POLLIN, 0};
    if (::poll(&done, 1, 60000) == 1) (void)!::read(gDone, &c, 1);
}

// A journal this user may not remove (another member's, in a folder this user may not write) is
// emptied once rolled back; another member who may rename in the folder exchanges it, at that
// moment, with this user's own file, a link to this user's private file, or a FIFO. Nothing but
// the journal judged is emptied, and nothing is waited on.
TEST(DaoJournalRace, AJournalIsEmptiedOnlyWhileItsNameStillLeadsToTheFileJudged) {
    if (::geteuid() != 0) GTEST_SKIP() << "another member's journal needs the superuser";
    const struct {
        const char* what;
        SwappedIn in;
    } cases[] = {
        {"the user's own file", SwappedIn::OtherUsersFile},
        {"a link to the user's private file", SwappedIn::Link},
        {"a FIFO", SwappedIn::Fifo},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
        // The other member's folder, which the user's group may only read; the user's data set.
        const Scene scene{"", &kOtherMember, kTeamGroup, 02750, &kMember, kTeamGroup, 0664, &kMember};
        const std::string data = Make(scene, dir.path() / "shared");
        ASSERT_TRUE(dao_test::LeaveHotJournal(data, &kOtherMember, "UPDATE t SET a = 5", dao::detail::HeldFolderVfs()));
        const std::string swapped = (dir.path() / "shared/swapped in").string();
        const std::string own = (dir.path() / "own").string(), what = "the user's own content";
        fs::create_directory(own);
        ASSERT_EQ(::chown(own.c_str(), kMember.uid, kMember.gid), 0);
        ASSERT_EQ(::chmod(own.c_str(), 0700), 0);
        std::string kept;  // the user's file that must keep its content
        if (c.in == SwappedIn::OtherUsersFile) {
            kept = swapped;
            dao_test::FileOf(kMember, kept, what, 0644);
        } else if (c.in == SwappedIn::Link) {
            kept = own + "/notes";
            dao_test::FileOf(kMember, kept, what, 0600);
            ASSERT_EQ(::symlink(kept.c_str(), swapped.c_str()), 0);
            ASSERT_EQ(::lchown(swapped.c_str(), kOtherMember.uid, kOtherMember.gid), 0);
        } else {
            dao_test::FifoOf(kOtherMember, swapped);
        }

        int ask[2], done[2];
        ASSERT_EQ(::pipe2(ask, O_CLOEXEC), 0);
        ASSERT_EQ(::pipe2(done, O_CLOEXEC), 0);
        std::fflush(stdout);
        const pid_t swapper = ::fork();
        if (swapper == 0) {
            ::alarm(120);
            ::close(ask[1]);
            ::close(done[0]);
            if (!testing_support::Become(kOtherMember)) ::_exit(100);
            const int folder = ::open((dir.path() / "shared").c_str(), O_PATH | O_DIRECTORY);
            int swaps = 0;
            for (char ch; ::read(ask[0], &ch, 1) == 1; ++swaps)
                if (::renameat2(folder, "d.mdb-journal", folder, "swapped in", RENAME_EXCHANGE) != 0 ||
                    ::write(done[1], "d", 1) != 1)
                    ::_exit(101);
            ::_exit(swaps);
        }
        ::close(ask[0]);
        ::close(done[1]);
        gAsk = ask[1];
        gDone = done[0];
        dao::detail::SetEmptyRaceForTest(AskForTheSwap);
        EXPECT_TRUE(dao_test::WithinItsWait(kMember, [&] {
            try {
                dao::Database db = Ws().OpenDatabase(data);
                std::printf("rows: %zu\n", Rows(db).size());
                db.Close();
            } catch (const vb::VbError& e) {
                std::printf("refused: %d %s\n", e.number(), e.description().c_str());
            }
        }));
        dao::detail::SetEmptyRaceForTest(nullptr);
        ::close(gAsk);
        ::close(gDone);
        int status = 0;
        ASSERT_EQ(::waitpid(swapper, &status, 0), swapper);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "not swapped once at the emptying: " << status;
        if (c.in == SwappedIn::Fifo) {
            EXPECT_TRUE(fs::is_fifo(data + "-journal"));
        } else {
            const std::string at = c.in == SwappedIn::OtherUsersFile ? data + "-journal" : kept;
            EXPECT_EQ(ReadFile(at), what) << "the user's file was emptied";
        }
        // The journal judged, now under the other name, is left as it was: never emptied.
        EXPECT_GT(fs::file_size(dir.path() / "shared/swapped in"), 0u);
    }
}

}  // namespace
