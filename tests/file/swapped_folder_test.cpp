// A member of a team swaps a folder on another user's save path ("team/sub") for a link of its
// own to a private folder, atomically, while that user saves "team/sub/<file>": at each step of
// the save, and over and over from a process of its own. The save walks the path once and does
// everything after in the folder it walked to: the private folder and its files stay byte for
// byte and right for right as they were, with no copy left there; the save lands in the saver's
// own folder, or (where the walk met the link) is refused naming "team/sub". Tried as members
// of the team and as the superuser saving into a system folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/file/system_reason.h"
#include "platform/file/whole_file.h"
#include "support/as_user.h"
#include "support/planted_link.h"
#include "support/stopped_save.h"
#include "support/swapped_folder.h"
#include "support/temp_dir.h"
#include "support/together.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Account;
using testing_support::FolderListing;
using testing_support::ReadFile;
using testing_support::SwapScene;
using testing_support::TempDir;
using whole_file::Step;

const char kName[] = "vzm_8261.ini";
const char kOld[] = "[WUX]\nSprache=1\n";

void Old(const std::string& path) { testing_support::WriteFile(path, kOld); }

// The save's process swaps the folders once, at this step.
const SwapScene* gScene = nullptr;
Step gAt = Step::Walked;
bool gSwapped = false;

void SwapAt(Step step, const std::string&) {
    if (step == gAt && !gSwapped) gSwapped = gScene->Swap();
}

struct SaveKind {
    const char* what;
    const Account* saver;
    const Account* file_owner;  // nullptr: the file is made
    const testing_support::PrivatePlace* place;
    std::vector<Step> steps;  // the steps the save goes through
};

const std::vector<SaveKind>& SaveKinds() {
    using testing_support::kMember;
    using testing_support::kTeamLeader;
    static const std::vector<SaveKind> kinds{
        {"a member's file replaced by a copy", &kMember, &kMember, &testing_support::kMembersPrivateFolder,
         {Step::Walked, Step::Locked, Step::Copying, Step::CopyWritten, Step::FolderSyncing}},
        {"the leader's file written in place", &kMember, &kTeamLeader, &testing_support::kMembersPrivateFolder,
         {Step::Walked, Step::Locked, Step::Copying, Step::JournalWritten, Step::HalfWritten, Step::InPlaceWritten}},
        {"a new file", &kMember, nullptr, &testing_support::kMembersPrivateFolder,
         {Step::Walked, Step::Copying, Step::CopyWritten, Step::FolderSyncing}},
        {"the superuser's save, with a system folder at the link's end", &testing_support::kSuperuser, &kMember,
         &testing_support::kSystemFolder, {Step::Walked, Step::Locked, Step::Copying, Step::CopyWritten,
                                           Step::FolderSyncing}},
    };
    return kinds;
}

TEST(SwappedFolder, AFolderSwappedForALinkAtAnyStepOfASaveLeadsNothingIntoThePrivateFolder) {
    if (::geteuid() != 0) GTEST_SKIP() << "a team's folders and another member's link need the superuser";
    for (const testing_support::TeamFolder& kind : testing_support::TeamFolders()) {
        for (const SaveKind& save : SaveKinds()) {
            for (const Step step : save.steps) {
                SCOPED_TRACE(std::string(kind.what) + ", " + save.what + ", swapped at step " +
                             std::to_string(static_cast<int>(step)));
                SwapScene scene(kind, *save.place, kName, save.file_owner, Old);
                TempDir home;
                const std::string state = testing_support::InPlaceSavesIn(home.path().string(), *save.saver);
                ASSERT_NE(state, "");
                EXPECT_TRUE(testing_support::RunAs(*save.saver, [&] {
                    const testing_support::StateHome home_of_saver(state);
                    gScene = &scene;
                    gAt = step;
                    gSwapped = false;
                    whole_file::SetStepHookForTest(SwapAt);
                    const whole_file::Result r = whole_file::Write(scene.Saved(), "[WUX]\nSprache=2\n");
                    whole_file::SetStepHookForTest(nullptr);
                    EXPECT_TRUE(gSwapped) << "the step was never reached";
                    EXPECT_TRUE(r) << r.Text() << " " << r.target;
                }));
                // The save went where it was judged to go: the saver's folder, now named otherwise.
                EXPECT_EQ(scene.SaversFolderNow(), scene.Team() + "/planted");
                const std::string saved = scene.SaversFolderNow() + "/" + kName;
                EXPECT_EQ(ReadFile(saved), "[WUX]\nSprache=2\n");
                EXPECT_EQ(FolderListing(scene.SaversFolderNow()), std::vector<std::string>{kName});
                struct stat st {};
                ASSERT_EQ(::stat(saved.c_str(), &st), 0);
                EXPECT_EQ(st.st_uid, save.file_owner ? save.file_owner->uid : save.saver->uid);
                EXPECT_EQ(scene.PrivateNow(), scene.PrivateBefore());
            }
        }
    }
}

// The same swaps over and over, from a process of the other member, while the saver saves many
// times: every save lands in the saver's folder or is refused naming "team/sub", and the saver's
// file holds the last save that was told saved.
TEST(SwappedFolder, SwapsOverAndOverFromAnotherMemberNeverReachThePrivateFolder) {
    if (::geteuid() != 0) GTEST_SKIP() << "a team's folders and another member's link need the superuser";
    constexpr int kSaves = 150;
    for (const SaveKind& save : SaveKinds()) {
        SCOPED_TRACE(save.what);
        const testing_support::TeamFolder& kind = testing_support::TeamFolders()[0];
        SwapScene scene(kind, *save.place, kName, save.file_owner, Old);
        TempDir home;
        const std::string state = testing_support::InPlaceSavesIn(home.path().string(), *save.saver);
        ASSERT_NE(state, "");
        std::string last = kOld;
        {
            testing_support::Swapper swapper(scene);
            ASSERT_TRUE(swapper.Running());
            EXPECT_TRUE(testing_support::RunAs(*save.saver, [&] {
                const testing_support::StateHome home_of_saver(state);
                int saved = 0, refused = 0;
                for (int i = 0; i < kSaves; ++i) {
                    // Never the old content: a save told saved must be told apart from none.
                    const std::string content = "[WUX]\nSprache=" + std::to_string(100 + i) + "\n";
                    const whole_file::Result r = whole_file::Write(scene.Saved(), content);
                    if (r) {
                        ++saved;
                        last = content;
                        continue;
                    }
                    ++refused;
                    EXPECT_EQ(r.fault, whole_file::Fault::ForeignLink) << r.Text();
                    EXPECT_EQ(r.target, scene.Sub());
                }
                EXPECT_EQ(saved + refused, kSaves);
                // Where the file was new, the first save made it: later ones replace it.
                testing_support::WriteFile(state + "/last", last);
            }));
            EXPECT_GT(swapper.Stop(), 0);
        }
        EXPECT_EQ(scene.SaversFolderNow(), scene.Sub());
        const std::string told = ReadFile(state + "/last");
        if (told != kOld || save.file_owner) EXPECT_EQ(ReadFile(scene.Saved()), told);
        const std::vector<std::string> listing = FolderListing(scene.Sub());
        EXPECT_EQ(listing.size(), told != kOld || save.file_owner ? 1u : 0u)
            << (listing.empty() ? std::string() : listing.front()) << ", told: " << told;
        EXPECT_EQ(scene.PrivateNow(), scene.PrivateBefore());
    }
}

// A path that goes down into "team/sub" and back up ("team/sub/../notes.ini") while another
// member moves "team/sub" into a private folder of its own and back, over and over: ".." leads
// back to the team's folder the walk came through, never into the private folder, where that
// member's link (followed there: only its owner may write that folder) leads to a file of the
// superuser's. Saved by the superuser, who may enter every folder.
TEST(SwappedFolder, AFolderMovedAwayWhileTheWalkStandsInItLeadsDotDotNowhereElse) {
    if (::geteuid() != 0) GTEST_SKIP() << "a team's folders and another member's link need the superuser";
    using testing_support::kMember;
    using testing_support::kOtherMember;
    constexpr int kSaves = 300;
    TempDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    const std::string team = dir.file("team"), sub = team + "/sub", notes = team + "/notes.ini";
    testing_support::MakeTeamFolder(team, testing_support::TeamFolders().front());
    fs::create_directory(sub);
    ASSERT_EQ(::chown(sub.c_str(), kMember.uid, testing_support::kTeamGroup), 0);
    ASSERT_EQ(::chmod(sub.c_str(), 02770), 0);
    Old(notes);
    ASSERT_EQ(::chown(notes.c_str(), kMember.uid, testing_support::kTeamGroup), 0);
    const std::string system = dir.file("system"), root_file = system + "/passwd";
    fs::create_directory(system);
    Old(root_file);
    const std::string own = dir.file("own"), moved = own + "/sub";
    fs::create_directory(own);
    testing_support::LinkOf(kOtherMember, root_file, own + "/notes.ini");
    ASSERT_EQ(::chown(own.c_str(), kOtherMember.uid, kOtherMember.gid), 0);
    ASSERT_EQ(::chmod(own.c_str(), 0700), 0);

    testing_support::SharedMemory memory;
    std::atomic<int>* stop = memory.Make<std::atomic<int>>();
    ASSERT_NE(stop, nullptr);
    const pid_t mover = ::fork();
    ASSERT_GE(mover, 0);
    if (mover == 0) {
        if (!testing_support::Become(kOtherMember)) ::_exit(2);
        for (long n = 0; !stop->load() && n < 50'000'000; ++n) {
            if (::rename(sub.c_str(), moved.c_str()) != 0 || ::rename(moved.c_str(), sub.c_str()) != 0) ::_exit(3);
        }
        ::_exit(0);
    }
    // Each save writes a content of its own, none the old one: the file holds the last one told
    // saved, or the old content where none was.
    std::string last_saved = kOld;
    for (int i = 0; i < kSaves; ++i) {
        const std::string content = "[WUX]\nSprache=" + std::to_string(i) + "\nSpeicherung=" + std::to_string(i) + "\n";
        const whole_file::Result r = whole_file::Write(sub + "/../notes.ini", content);
        if (r) {
            last_saved = content;
            continue;
        }
        // The walk found "sub" gone from the team's folder: nothing to go back up from.
        EXPECT_EQ(r.fault, whole_file::Fault::System) << r.Text();
        EXPECT_EQ(r.error, ENOENT) << r.Text();
    }
    *stop = 1;
    int status = 0;
    ASSERT_EQ(::waitpid(mover, &status, 0), mover);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    if (!fs::exists(sub)) fs::rename(moved, sub);
    EXPECT_EQ(ReadFile(root_file), kOld);
    EXPECT_EQ(FolderListing(system), std::vector<std::string>{"passwd"});
    EXPECT_EQ(FolderListing(own), std::vector<std::string>{"notes.ini"});
    EXPECT_EQ(ReadFile(notes), last_saved);
}

}  // namespace
