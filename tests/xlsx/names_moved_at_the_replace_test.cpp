// A workbook's save stopped after its last look at the name and before its copy takes the name,
// while someone moves names in the team's folder: another member exchanges the team's workbook
// with a workbook of its own, or another program of the saver saves the workbook by a copy
// renamed over it. The copy takes the name only from the file the save read, so the save is
// refused, naming the path, and nothing is lost: the member's workbook and the team's stay byte
// for byte (under each other's names), the other program's save stays, and no copy is left.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>
#include <vector>

#include "platform/file/replace_if_still.h"
#include "platform/file/whole_file.h"
#include "platform/xlsx/xlsx.h"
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

// A workbook of one empty sheet, with text in C3 where given.
void NewBook(const std::string& path, const char* text = nullptr) {
    xlsx::CreateWorkbook(path, {{"fixed_input", {}, {}}});
    if (!text) return;
    xlsx::Application app = xlsx::Application::CreateObject();
    xlsx::Workbook book = app.Workbooks().Open(path);
    book.Worksheets("fixed_input").Cells(3, 3).Value(xlsx::Value(text));
    book.Save();
    app.Quit();
}

// The act of whoever moves names, asked for once, when the save's copy is written.
std::function<bool()> gMove;
bool gMoved = false;
void MoveNamesOnce(whole_file::Step step, const std::string&) {
    if (step != whole_file::Step::CopyWritten || !gMove || gMoved) return;
    gMoved = true;
    EXPECT_TRUE(gMove()) << "the names were not moved";
}

struct Scene {
    TempDir dir;
    std::string team, book, mine, team_before, mine_before;
};

// The team's folder (2770, the team's group) with the team's workbook of the saver and
// another member's own workbook beside it (its alone).
void MakeScene(Scene& s, const Account& saver) {
    ::chmod(s.dir.path().c_str(), 0755);
    s.team = s.dir.file("team");
    testing_support::MakeTeamFolder(s.team, testing_support::TeamFolders().front());
    s.book = s.team + "/book.xlsx";
    s.mine = s.team + "/mine.xlsx";
    NewBook(s.book);
    NewBook(s.mine, "the member's own: never lost");
    ASSERT_EQ(::chown(s.book.c_str(), saver.uid, testing_support::kTeamGroup), 0);
    ASSERT_EQ(::chmod(s.book.c_str(), 0660), 0);
    ASSERT_EQ(::chown(s.mine.c_str(), testing_support::kOtherMember.uid, testing_support::kTeamGroup), 0);
    ASSERT_EQ(::chmod(s.mine.c_str(), 0600), 0);
    s.team_before = ReadFile(s.book);
    s.mine_before = ReadFile(s.mine);
}

const char kOtherSave[] = "saved by another program";

// Another program of the saver saves the team's workbook: a copy renamed over it.
bool SaveByRename(const Scene& s) {
    const std::string copy = s.team + "/.other-program-copy.xlsx";
    NewBook(copy, kOtherSave);
    return ::rename(copy.c_str(), s.book.c_str()) == 0;
}

// Opens the team's workbook as saver, changes it and saves it with the names moved (by
// mover) at the moment its copy is written; the save must be refused, naming the path.
void SaveWhileNamesMove(const Scene& s, const Account& saver, const testing_support::OnCall& mover) {
    EXPECT_TRUE(RunAs(saver, [&] {
        xlsx::Application app = xlsx::Application::CreateObject();
        xlsx::Workbook book = app.Workbooks().Open(s.book);
        book.Worksheets("fixed_input").Cells(2, 3).Value(xlsx::Value(42));
        gMove = [&] { return mover.Act(); };
        gMoved = false;
        whole_file::SetStepHookForTest(MoveNamesOnce);
        try {
            book.Save();
            ADD_FAILURE() << "told saved";
        } catch (const xlsx::SaveError& e) {
            EXPECT_EQ(e.file().fault, whole_file::Fault::NotTheFileRead) << e.description();
            EXPECT_EQ(e.description(), "The workbook \"" + s.book +
                                           "\" could not be saved: the path no longer leads to the file that was read.");
        }
        whole_file::SetStepHookForTest(nullptr);
        gMove = nullptr;
        EXPECT_TRUE(gMoved);
        EXPECT_FALSE(book.Saved());
        app.Quit();
    }));
}

TEST(XlsxNamesMovedAtTheReplace, AnotherMembersExchangeOfTwoNamesLosesNoWorkbook) {
    if (::geteuid() != 0) GTEST_SKIP() << "a team's folder and another member need the superuser";
    for (const Account* saver : {&testing_support::kMember, &testing_support::kSuperuser}) {
        SCOPED_TRACE("saved by " + std::to_string(saver->uid));
        Scene s;
        MakeScene(s, *saver);
        const testing_support::OnCall member(testing_support::kOtherMember, [&] {
            return ::renameat2(AT_FDCWD, s.book.c_str(), AT_FDCWD, s.mine.c_str(), RENAME_EXCHANGE) == 0;
        });
        SaveWhileNamesMove(s, *saver, member);
        // The two workbooks under each other's names, as the member left them.
        EXPECT_TRUE(ReadFile(s.book) == s.mine_before) << "the member's workbook changed or is gone";
        EXPECT_TRUE(ReadFile(s.mine) == s.team_before) << "the team's workbook changed";
        EXPECT_EQ(FolderListing(s.team), (std::vector<std::string>{"book.xlsx", "mine.xlsx"}));
    }
}

TEST(XlsxNamesMovedAtTheReplace, AnotherProgramsSaveByRenameIsKept) {
    if (::geteuid() != 0) GTEST_SKIP() << "a team's folder and another member need the superuser";
    for (const Account* saver : {&testing_support::kMember, &testing_support::kSuperuser}) {
        SCOPED_TRACE("saved by " + std::to_string(saver->uid));
        Scene s;
        MakeScene(s, *saver);
        const testing_support::OnCall other_program(*saver, [&] { return SaveByRename(s); });
        SaveWhileNamesMove(s, *saver, other_program);
        xlsx::Application app = xlsx::Application::CreateObject();
        xlsx::Workbook book = app.Workbooks().Open(s.book);
        EXPECT_EQ(book.Worksheets("fixed_input").Cells(3, 3).Value(), xlsx::Value(kOtherSave));
        EXPECT_TRUE(book.Worksheets("fixed_input").Cells(2, 3).Value().IsEmpty());
        app.Quit();
        EXPECT_TRUE(ReadFile(s.mine) == s.mine_before);
        EXPECT_EQ(FolderListing(s.team), (std::vector<std::string>{"book.xlsx", "mine.xlsx"}));
    }
}

// On a file system without the exchange of two names (some network folders) the name is
// looked at just before the rename: a workbook saved there is saved as before, and one whose
// name another program took meanwhile is still refused.
TEST(XlsxNamesMovedAtTheReplace, WithoutTheExchangeTheNameIsLookedAtBeforeTheRename) {
    for (const int error : {EINVAL, ENOSYS, EOPNOTSUPP}) {
        SCOPED_TRACE(error);
        TempDir dir;
        const std::string path = dir.file("book.xlsx");
        NewBook(path);
        whole_file::SetExchangeFailureForTest(error);
        xlsx::Application app = xlsx::Application::CreateObject();
        xlsx::Workbook book = app.Workbooks().Open(path);
        book.Worksheets("fixed_input").Cells(2, 3).Value(xlsx::Value(42));
        try {
            book.Save();
        } catch (const vb::VbError& e) {
            ADD_FAILURE() << e.description();
        }
        EXPECT_TRUE(book.Saved());
        book.Worksheets("fixed_input").Cells(2, 3).Value(xlsx::Value(43));
        Scene s;
        s.team = dir.path().string();
        s.book = path;
        gMove = [&] { return SaveByRename(s); };
        gMoved = false;
        whole_file::SetStepHookForTest(MoveNamesOnce);
        EXPECT_THROW(book.Save(), xlsx::SaveError);
        whole_file::SetStepHookForTest(nullptr);
        gMove = nullptr;
        EXPECT_TRUE(gMoved);
        whole_file::SetExchangeFailureForTest(0);
        app.Quit();
        app = xlsx::Application::CreateObject();
        book = app.Workbooks().Open(path);
        EXPECT_EQ(book.Worksheets("fixed_input").Cells(3, 3).Value(), xlsx::Value(kOtherSave));
        app.Quit();
        EXPECT_EQ(FolderListing(dir.path()), std::vector<std::string>{"book.xlsx"});
    }
}

}  // namespace
