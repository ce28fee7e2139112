// The settings file's write of a key stopped after its last look at the name and before its
// copy takes the name, while someone moves names in the team's folder: another member exchanges
// the settings file with a file of its own, or another program of the writer saves the settings
// by a copy renamed over them. The copy takes the name only from the file the write read under
// its lock, so the write is refused, saying why, and nothing is lost: the member's file and the
// settings stay byte for byte (under each other's names), the other program's save stays, and
// no copy is left.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/file/system_reason.h"
#include "platform/file/whole_file.h"
#include "platform/ini/ini.h"
#include "support/as_user.h"
#include "support/on_call.h"
#include "support/planted_link.h"
#include "support/temp_dir.h"

namespace {

using testing_support::Account;
using testing_support::FolderListing;
using testing_support::ReadFile;
using testing_support::RunAs;
using testing_support::TempDir;

const char kSettings[] = "[WUX]\nSprache=1\n";
const char kMembersOwn[] = "the member's own: never lost\n";
const char kOtherSave[] = "[WUX]\nSprache=2\nAndere=ja\n";

const testing_support::OnCall* gMover = nullptr;
bool gMoved = false;
void MoveNamesOnce(whole_file::Step step, const std::string&) {
    if (step != whole_file::Step::CopyWritten || !gMover || gMoved) return;
    gMoved = true;
    EXPECT_TRUE(gMover->Act()) << "the names were not moved";
}

TEST(IniNamesMovedAtTheReplace, AKeyWrittenWhileTheNameLeadsToAnotherFileNowIsRefusedAndLosesNothing) {
    if (::geteuid() != 0) GTEST_SKIP() << "a team's folder and another member need the superuser";
    enum Mover { kMembersExchange, kOtherProgramsSave };
    const struct {
        const char* what;
        Mover mover;
        const char* settings_after;  // under the settings' name
        const char* mine_after;      // under the member's file's name
    } cases[] = {
        {"another member exchanges the settings with its own file", kMembersExchange, kMembersOwn, kSettings},
        {"another program of the writer saves the settings by a rename", kOtherProgramsSave, kOtherSave, kMembersOwn},
    };
    for (const auto& c : cases) {
        for (const Account* writer : {&testing_support::kMember, &testing_support::kSuperuser}) {
            SCOPED_TRACE(std::string(c.what) + ", written by " + std::to_string(writer->uid));
            TempDir dir;
            ::chmod(dir.path().c_str(), 0755);
            const std::string team = dir.file("team");
            testing_support::MakeTeamFolder(team, testing_support::TeamFolders().front());
            const std::string settings = team + "/vzm_8261.ini", mine = team + "/mine.ini";
            testing_support::WriteFile(settings, kSettings);
            testing_support::WriteFile(mine, kMembersOwn);
            ASSERT_EQ(::chown(settings.c_str(), writer->uid, testing_support::kTeamGroup), 0);
            ASSERT_EQ(::chmod(settings.c_str(), 0660), 0);
            ASSERT_EQ(::chown(mine.c_str(), testing_support::kOtherMember.uid, testing_support::kTeamGroup), 0);
            ASSERT_EQ(::chmod(mine.c_str(), 0600), 0);
            const testing_support::OnCall mover(
                c.mover == kMembersExchange ? testing_support::kOtherMember : *writer, [&] {
                    if (c.mover == kMembersExchange)
                        return ::renameat2(AT_FDCWD, settings.c_str(), AT_FDCWD, mine.c_str(), RENAME_EXCHANGE) == 0;
                    const std::string copy = team + "/.other-program-copy.ini";
                    testing_support::WriteFile(copy, kOtherSave);
                    return ::rename(copy.c_str(), settings.c_str()) == 0;
                });
            EXPECT_TRUE(RunAs(*writer, [&] {
                gMover = &mover;
                gMoved = false;
                whole_file::SetStepHookForTest(MoveNamesOnce);
                const ini::WriteResult r = ini::WriteProfileString("WUX", "Neu", "1", settings);
                whole_file::SetStepHookForTest(nullptr);
                gMover = nullptr;
                EXPECT_TRUE(gMoved);
                EXPECT_EQ(r.fault, ini::WriteFault::Failed);
                EXPECT_EQ(r.reason.fault, whole_file::Fault::NotTheFileRead);
                EXPECT_EQ(whole_file::Reason(r.reason, true), "der Pfad führt nicht mehr zu der Datei, die gelesen wurde");
                EXPECT_EQ(whole_file::Reason(r.reason, false), "the path no longer leads to the file that was read");
            }));
            EXPECT_EQ(ReadFile(settings), c.settings_after);
            EXPECT_EQ(ReadFile(mine), c.mine_after);
            EXPECT_EQ(FolderListing(team), (std::vector<std::string>{"mine.ini", "vzm_8261.ini"}));
        }
    }
}

}  // namespace
