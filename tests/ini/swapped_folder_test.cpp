// The settings file in a team's folder, saved over and over by one user while another member
// of the team swaps the saver's folder ("team/sub") for a link of its own to a private folder,
// again and again from a process of its own. Each write of a key lands in the saver's folder
// or is refused naming "team/sub"; the private folder and its file stay byte for byte and
// right for right as they were. Replaced by a copy, written in place, and as the superuser
// with a system folder at the link's end.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/file/whole_file.h"
#include "platform/ini/ini.h"
#include "support/as_user.h"
#include "support/planted_link.h"
#include "support/stopped_save.h"
#include "support/swapped_folder.h"
#include "support/temp_dir.h"

namespace {

using testing_support::Account;
using testing_support::FolderListing;
using testing_support::ReadFile;
using testing_support::SwapScene;
using testing_support::TempDir;

const char kName[] = "vzm_8261.ini";
const char kOld[] = "[WUX]\nSprache=1\n";

void Old(const std::string& path) { testing_support::WriteFile(path, kOld); }

TEST(IniSwappedFolder, SwapsOverAndOverFromAnotherMemberNeverReachThePrivateFolder) {
    if (::geteuid() != 0) GTEST_SKIP() << "a team's folders and another member's link need the superuser";
    constexpr int kSaves = 300;
    for (const testing_support::SwapSaver& s : testing_support::SwapSavers()) {
        SCOPED_TRACE(s.what);
        SwapScene scene(testing_support::TeamFolders()[0], *s.place, kName, s.file_owner, Old);
        TempDir home;
        const std::string state = testing_support::InPlaceSavesIn(home.path().string(), *s.saver);
        ASSERT_NE(state, "");
        {
            testing_support::Swapper swapper(scene);
            ASSERT_TRUE(swapper.Running());
            EXPECT_TRUE(testing_support::RunAs(*s.saver, [&] {
                const testing_support::StateHome home_of_saver(state);
                // Never the value the file holds at first: a write of that is no write at all.
                std::string last = "1";
                for (int i = 0; i < kSaves; ++i) {
                    const std::string value = std::to_string(100 + i);
                    const ini::WriteResult r = ini::WriteProfileString("WUX", "Sprache", value, scene.Saved());
                    if (r) {
                        last = value;
                        continue;
                    }
                    EXPECT_EQ(r.fault, ini::WriteFault::Failed);
                    EXPECT_EQ(r.reason.fault, whole_file::Fault::ForeignLink) << r.reason.Text();
                    EXPECT_EQ(r.reason.target, scene.Sub());
                }
                testing_support::WriteFile(state + "/last", last);
            }));
            EXPECT_GT(swapper.Stop(), 0);
        }
        EXPECT_EQ(scene.SaversFolderNow(), scene.Sub());
        EXPECT_EQ(ReadFile(scene.Saved()), "[WUX]\nSprache=" + ReadFile(state + "/last") + "\n");
        EXPECT_EQ(FolderListing(scene.Sub()), std::vector<std::string>{kName});
        struct stat st {};
        ASSERT_EQ(::stat(scene.Saved().c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, s.file_owner->uid);
        EXPECT_EQ(st.st_gid, testing_support::kTeamGroup);
        EXPECT_EQ(st.st_mode & 07777, 0660u);
        EXPECT_EQ(scene.PrivateNow(), scene.PrivateBefore());
    }
}

}  // namespace
