// Saves in a team's folder while another member exchanges the saved file's name with a file of
// its own (renameat2 RENAME_EXCHANGE): at the moments around the save's own exchange of its copy
// with the name, and over and over in a loop. A save told refused left its content in no file
// under any name; no copy of a save is left under any name; a save told saved whose file the
// member renamed right after is told that name; the member's file is never lost.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/file/exchange.h"
#include "platform/file/locked_update.h"
#include "platform/file/read_back.h"
#include "platform/file/whole_file.h"
#include "support/as_user.h"
#include "support/on_call.h"
#include "support/planted_link.h"
#include "support/repeated.h"
#include "support/temp_dir.h"

namespace {

using testing_support::Account;
using testing_support::FolderListing;
using testing_support::ReadFile;
using testing_support::TempDir;
using whole_file::Fault;
using Names = std::vector<std::string>;

const char kOld[] = "the list as it was\n";
const char kMembers[] = "the member's own: never lost\n";

// The saves that write back a file they read: a locked update (the settings, the own conductor
// list; what it wrote read back under its lock) and the write back of a workbook read before.
enum class Kind { Update, WriteBack };

// Saves content into path; back: what the update read back after its write (Update only).
whole_file::Result Save(Kind kind, const std::string& path, const std::string& content,
                        whole_file::Result* back = nullptr) {
    if (kind == Kind::WriteBack) {
        whole_file::ReadBack book;
        std::string bytes;
        const whole_file::Result read = book.Read(path, 1 << 20, bytes);
        if (!read) return read;
        return book.Write(path, [&] { return std::string_view(content); });
    }
    whole_file::Result read_fault;
    const whole_file::UpdateResult u = whole_file::Update(
        path, 1 << 20,
        [&](const whole_file::Result& r, std::string& c) {
            if (!r) {
                read_fault = r;
                return false;
            }
            c = content;
            return true;
        },
        [&](const whole_file::Result& r, const std::string&) {
            if (back) *back = r;
        });
    if (!u.lock) return {Fault::Busy, 0, path};
    if (u.changed || !u.write) return u.write;
    return read_fault;
}

// The team's folder with the list (the writer's, the team may write it) and the other member's
// own file beside it, which only that member may read.
struct Scene {
    TempDir dir;
    std::string team, list, mine;
    explicit Scene(const Account& writer) {
        ::chmod(dir.path().c_str(), 0755);
        team = dir.file("team");
        testing_support::MakeTeamFolder(team, testing_support::TeamFolders().front());
        list = team + "/list.tsv";
        mine = team + "/mine.tsv";
        testing_support::WriteFile(list, kOld);
        testing_support::WriteFile(mine, kMembers);
        EXPECT_EQ(::chown(list.c_str(), writer.uid, testing_support::kTeamGroup), 0);
        EXPECT_EQ(::chmod(list.c_str(), 0660), 0);
        EXPECT_EQ(::chown(mine.c_str(), testing_support::kOtherMember.uid, testing_support::kTeamGroup), 0);
        EXPECT_EQ(::chmod(mine.c_str(), 0600), 0);
    }
    bool Exchange() const { return ::renameat2(AT_FDCWD, list.c_str(), AT_FDCWD, mine.c_str(), RENAME_EXCHANGE) == 0; }
    // What the two names hold now, in any order.
    std::multiset<std::string> Held() const { return {ReadFile(list), ReadFile(mine)}; }
};

const testing_support::OnCall* gMember = nullptr;
bool gBeforeCopy = false, gAfterExchange = false;
int gActs = 0, gExchanges = 0;

void BeforeTheCopyTakesTheName(whole_file::Step step, const std::string&) {
    if (step != whole_file::Step::CopyWritten || !gBeforeCopy || !gMember) return;
    ++gActs;
    EXPECT_TRUE(gMember->Act());
}

void AfterTheSavesExchange(int, const char*, const char*) {
    if (++gExchanges != 1 || !gAfterExchange || !gMember) return;
    ++gActs;
    EXPECT_TRUE(gMember->Act());
}

// The member exchanges the list's name with its own file just before the save's copy takes the
// name, right after the save's exchange, or both. Refused: the save's content is under no name,
// the list and the member's file are under the two names, and nothing else is in the folder.
// Saved, and the file saved renamed at once: the update is told the name it has now.
TEST(NamesExchangedAtTheSave, ARefusedSaveLandsNowhereAndLeavesNoCopy) {
    if (::geteuid() != 0) GTEST_SKIP() << "a team's folder and another member need the superuser";
    const struct {
        const char* what;
        bool before_copy, after_exchange;
        Fault told;
    } moments[] = {
        {"just before the copy takes the name", true, false, Fault::NotTheFileRead},
        {"just before the copy takes the name and right after the save's exchange", true, true,
         Fault::NotTheFileRead},
        {"right after the save's exchange", false, true, Fault::None},
    };
    for (const auto& m : moments)
        for (const Kind kind : {Kind::Update, Kind::WriteBack})
            for (const Account* writer : {&testing_support::kMember, &testing_support::kSuperuser}) {
                SCOPED_TRACE(std::string(m.what) + (kind == Kind::Update ? ", an update" : ", a write back") +
                             ", saved by " + std::to_string(writer->uid));
                Scene scene(*writer);
                const testing_support::OnCall member(testing_support::kOtherMember, [&] { return scene.Exchange(); });
                const std::string saved = "saved by the writer\n";
                EXPECT_TRUE(testing_support::RunAs(*writer, [&] {
                    gMember = &member;
                    gBeforeCopy = m.before_copy;
                    gAfterExchange = m.after_exchange;
                    gActs = gExchanges = 0;
                    whole_file::SetStepHookForTest(BeforeTheCopyTakesTheName);
                    whole_file::SetAfterExchangeHookForTest(AfterTheSavesExchange);
                    whole_file::Result back;
                    const whole_file::Result r = Save(kind, scene.list, saved, &back);
                    whole_file::SetAfterExchangeHookForTest(nullptr);
                    whole_file::SetStepHookForTest(nullptr);
                    gMember = nullptr;
                    EXPECT_EQ(gActs, m.before_copy + m.after_exchange);
                    EXPECT_EQ(r.fault, m.told) << r.Text();
                    if (m.told == Fault::None && kind == Kind::Update) {
                        EXPECT_EQ(back.fault, Fault::Moved) << back.Text();
                        EXPECT_EQ(back.target, scene.mine);
                    }
                }));
                EXPECT_EQ(FolderListing(scene.team), (Names{"list.tsv", "mine.tsv"}));
                if (m.told == Fault::None) {
                    EXPECT_EQ(ReadFile(scene.list), kMembers);
                    EXPECT_EQ(ReadFile(scene.mine), saved);
                } else {
                    EXPECT_EQ(scene.Held(), (std::multiset<std::string>{kOld, kMembers}));
                }
            }
}

// The member exchanges the list's name with its own file over and over while the writer saves,
// a couple of thousand times, into the list: each save is saved or refused; no copy of a save is left,
// the member's file is always there, and no file holds the content of a save told refused.
TEST(NamesExchangedAtTheSave, AMembersLoopOfExchangesLeavesNoCopyAndNoRefusedContent) {
    if (::geteuid() != 0) GTEST_SKIP() << "a team's folder and another member need the superuser";
    constexpr int kSaves = 2000;
    for (const Kind kind : {Kind::Update, Kind::WriteBack}) {
        SCOPED_TRACE(kind == Kind::Update ? "updates" : "writes back");
        Scene scene(testing_support::kMember);
        testing_support::Repeated exchanging(testing_support::kOtherMember, [&] {
            (void)scene.Exchange();
            return true;
        });
        ASSERT_TRUE(exchanging.Running());
        // The writer notes the contents of the saves refused in a folder of its own.
        const std::string notes = scene.dir.file("refused");
        testing_support::WriteFile(notes, "");
        ASSERT_EQ(::chown(notes.c_str(), testing_support::kMember.uid, testing_support::kMember.gid), 0);
        EXPECT_TRUE(testing_support::RunAs(testing_support::kMember, [&] {
            std::string refused;
            for (int i = 0; i < kSaves; ++i) {
                const std::string content = "save " + std::to_string(i) + "\n";
                const whole_file::Result r = Save(kind, scene.list, content);
                if (r) continue;
                refused += content;
                // Refused as a file that is not the one read, or as the member's, which this user
                // may not read or write: nothing else.
                EXPECT_TRUE(r.fault == Fault::NotTheFileRead || r.fault == Fault::ReadOnly ||
                            (r.fault == Fault::System && r.error == EACCES))
                    << r.Text();
            }
            testing_support::WriteFile(notes, refused);
        }));
        EXPECT_GT(exchanging.Stop(), 0);
        EXPECT_EQ(FolderListing(scene.team), (Names{"list.tsv", "mine.tsv"}));
        const std::multiset<std::string> held = scene.Held();
        EXPECT_EQ(held.count(kMembers), 1u);
        const std::string refused = ReadFile(notes);
        for (const std::string& content : held)
            EXPECT_EQ(refused.find(content), std::string::npos) << "a refused save landed: " << content;
    }
}

}  // namespace
