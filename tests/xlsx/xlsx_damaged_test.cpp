#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "platform/file/locked_update.h"
#include "platform/file/system_reason.h"
#include "platform/xlsx/xlsx.h"
#include "support/as_user.h"
#include "support/interrupted_write.h"
#include "support/planted_link.h"
#include "support/read_only_places.h"
#include "support/temp_dir.h"
#include "support/together.h"
#include "xlsx/workbook_files.h"
#include "xlsx/xlsx_test_util.h"

namespace fs = std::filesystem;
using testing_support::FolderListing;
using testing_support::ReadFile;
using testing_support::WriteFile;

namespace {

std::vector<xlsx_test::Sheet> Sheets() {
    std::string rows;
    for (int r = 1; r <= 200; ++r) rows += "<row r=\"" + std::to_string(r) + "\"><c r=\"A" + std::to_string(r) +
                                           "\"><v>" + std::to_string(r * 7) + "</v></c></row>";
    return {{"fixed_input", rows}, {"variable_input_result", ""}};
}

}  // namespace

TEST(XlsxDamaged, RefusedWithAClearErrorAndLeftUntouched) {
    testing_support::TempDir dir;
    std::string good = dir.file("good.xlsx");
    xlsx_test::WriteWorkbook(good, Sheets());
    std::string goodBytes = ReadFile(good);

    auto entries = xlsx_test::WorkbookEntries(Sheets());
    auto without = [&](const std::string& name) {
        auto e = entries;
        e.erase(std::remove_if(e.begin(), e.end(), [&](const auto& p) { return p.first == name; }), e.end());
        return e;
    };
    std::string corrupted = goodBytes;
    corrupted[corrupted.find("xl/worksheets/sheet1.xml") + 40] ^= 0x55;  // inside its compressed data

    using xlsx::OpenFault;
    struct Case { const char* name; std::string content; const char* why; OpenFault fault; };
    std::vector<Case> cases = {
        {"not_a_zip.xlsx", "Header;Value\n1;2\n", "zip", OpenFault::NotZip},
        {"empty.xlsx", "", "empty", OpenFault::Empty},
        {"truncated.xlsx", goodBytes.substr(0, goodBytes.size() / 2), "zip", OpenFault::NotZip},
        {"corrupted.xlsx", corrupted, "damaged", OpenFault::NotZip},
    };
    std::string missingSheet = dir.file("missing_sheet.xlsx");
    xlsx_test::WriteZip(missingSheet, without("xl/worksheets/sheet2.xml"));
    cases.push_back({"missing_sheet.xlsx", ReadFile(missingSheet), "variable_input_result", OpenFault::Damaged});
    std::string noWorkbook = dir.file("no_workbook.xlsx");
    xlsx_test::WriteZip(noWorkbook, without("xl/workbook.xml"));
    cases.push_back({"no_workbook.xlsx", ReadFile(noWorkbook), "workbook", OpenFault::Damaged});
    auto badXml = entries;
    badXml.back().second.resize(badXml.back().second.size() - 5);
    std::string badXmlPath = dir.file("bad_xml.xlsx");
    xlsx_test::WriteZip(badXmlPath, badXml);
    cases.push_back({"bad_xml.xlsx", ReadFile(badXmlPath), "XML", OpenFault::Damaged});
    // One id for the second sheet and for a calculation chain: which part the sheet is
    // is left open, and a save that dropped the chain would make it the other one.
    auto twiceId = entries;
    for (auto& [name, content] : twiceId)
        if (name == "xl/_rels/workbook.xml.rels")
            content.insert(content.find("</Relationships>"),
                           "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                           "relationships/calcChain\" Target=\"calcChain.xml\"/>");
    twiceId.emplace_back("xl/calcChain.xml",
                         "<calcChain xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                         "<c r=\"A1\" i=\"1\"/></calcChain>");
    std::string twiceIdPath = dir.file("id_twice.xlsx");
    xlsx_test::WriteZip(twiceIdPath, twiceId);
    cases.push_back({"id_twice.xlsx", ReadFile(twiceIdPath), "\"rId2\" twice", OpenFault::Damaged});

    xlsx::Application app = xlsx::Application::CreateObject();
    for (const Case& c : cases) {
        std::string path = dir.file(c.name);
        WriteFile(path, c.content);
        auto listing = FolderListing(dir.path());
        try {
            app.Workbooks().Open(path);
            ADD_FAILURE() << c.name << " opened";
        } catch (const xlsx::OpenError& e) {
            EXPECT_EQ(e.number(), xlsx::errApplication) << c.name;
            EXPECT_EQ(e.fault(), c.fault) << c.name;
            EXPECT_EQ(e.path(), path);
            EXPECT_NE(e.description().find(path), std::string::npos) << e.description();
            EXPECT_NE(e.description().find(c.why), std::string::npos) << e.description();
        }
        EXPECT_EQ(ReadFile(path), c.content) << c.name;
        EXPECT_EQ(FolderListing(dir.path()), listing) << c.name;
    }
    try {
        app.Workbooks().Open(dir.file("absent.xlsx"));
        ADD_FAILURE() << "a missing workbook opened";
    } catch (const xlsx::OpenError& e) {
        EXPECT_EQ(e.number(), xlsx::errApplication);
        EXPECT_EQ(e.fault(), OpenFault::Missing);
    }
    EXPECT_FALSE(fs::exists(dir.file("absent.xlsx")));
    EXPECT_EQ(app.Workbooks().Count(), 0);
    EXPECT_NO_THROW(app.Workbooks().Open(good));
    app.Quit();
}

TEST(XlsxSave, AFailedSaveKeepsTheChangesAndLeavesNoDebris) {
    testing_support::TempDir dir;
    fs::path folder = dir.path() / "batch";
    fs::create_directory(folder);
    std::string path = (folder / "book.xlsx").string();
    xlsx_test::WriteWorkbook(path, Sheets());

    xlsx::Application app = xlsx::Application::CreateObject();
    xlsx::Workbook book = app.Workbooks().Open(path);
    book.Worksheets("fixed_input").Cells(1, 2).Value("result");
    fs::remove_all(folder);
    EXPECT_VB_ERROR(book.Save(), xlsx::errApplication);
    EXPECT_FALSE(book.Saved());

    // The folder made again holds no workbook: the one read is gone, and none is made from it.
    fs::create_directory(folder);
    EXPECT_VB_ERROR(book.Save(), xlsx::errApplication);
    EXPECT_FALSE(book.Saved());
    EXPECT_TRUE(FolderListing(folder).empty());
    app.Quit();

    xlsx_test::WriteWorkbook(path, Sheets());
    app = xlsx::Application::CreateObject();
    book = app.Workbooks().Open(path);
    book.Worksheets("fixed_input").Cells(1, 2).Value("result");
    book.Save();
    EXPECT_EQ(FolderListing(folder), std::vector<std::string>{"book.xlsx"});
    book.Worksheets("fixed_input").Cells(1, 3).Value(3);
    book.Close(true);
    EXPECT_EQ(FolderListing(folder), std::vector<std::string>{"book.xlsx"});

    book = app.Workbooks().Open(path);
    EXPECT_EQ(book.Worksheets("fixed_input").Cells(1, 2).Value(), xlsx::Value("result"));
    EXPECT_EQ(book.Worksheets("fixed_input").Cells(200, 1).Value(), xlsx::Value(1400));
    app.Quit();

    chmod(path.c_str(), 0640);
    app = xlsx::Application::CreateObject();
    book = app.Workbooks().Open(path);
    book.Worksheets(1).Cells(1, 1).Value(0);
    book.Close(true);
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);  // the file keeps its permissions
    app.Quit();
}

// A save that was interrupted (the program killed while it wrote) leaves its hidden copy
// beside the workbook. The next opening and the next save of that workbook remove such
// copies; a copy that a running save still holds stays, and so do other files, also those
// named like a copy (a user's backup, a hard link).
TEST(XlsxSave, StaleCopiesOfInterruptedSavesAreRemovedAtTheNextOpenAndSave) {
    testing_support::TempDir dir;
    std::string path = dir.file("book.xlsx");
    xlsx_test::WriteWorkbook(path, Sheets());
    const std::string gross(1 << 20, 'x');
    const std::vector<std::string> fremde{".book.xlsx.kyt-save.ab_cd!", ".book.xlsx.kyt-save.abcdefg",
                                          ".book.xlsx.kyt-save.abcde",  ".book.xlsx.backup",
                                          ".other.xlsx.kyt-save.a1B2c3", "book.xlsx.kyt-save.a1B2c3",
                                          ".book.xlsx.kyt-save.backup", ".book.xlsx.kyt-save.a1B2c3",
                                          "notes.txt"};
    for (const std::string& name : fremde) WriteFile(dir.file(name), "keep");
    // A hard link named like a copy: whoever made it, it is not a copy the program left.
    const std::string verlinkt = testing_support::KilledWrite(path, "linked");
    fs::create_hard_link(verlinkt, dir.path() / "my_link");
    // A killed save's copy, and a save of another program instance, still writing: it holds
    // its copy (and the workbook's lock: a save waits for it, an opening does not).
    std::string stale = testing_support::KilledWrite(path, gross);
    testing_support::RunningWrite laufend(path, gross);
    ASSERT_TRUE(fs::exists(stale));

    std::vector<std::string> bleiben = fremde;
    for (const std::string& name : {std::string("book.xlsx"), std::string("my_link"),
                                    fs::path(verlinkt).filename().string(), fs::path(laufend.Copy()).filename().string()})
        bleiben.push_back(name);
    std::sort(bleiben.begin(), bleiben.end());

    xlsx::Application app = xlsx::Application::CreateObject();
    xlsx::Workbook book = app.Workbooks().Open(path);
    EXPECT_EQ(FolderListing(dir.path()), bleiben);

    // Once the other save has been killed, its copy is stale as well; the next save (which
    // waits for a running one) removes it and another killed save's copy.
    laufend.Kill();
    stale = testing_support::KilledWrite(path, gross);
    ASSERT_TRUE(fs::exists(stale));
    book.Worksheets("fixed_input").Cells(1, 2).Value("result");
    book.Save();
    bleiben.erase(std::find(bleiben.begin(), bleiben.end(), fs::path(laufend.Copy()).filename().string()));
    EXPECT_EQ(FolderListing(dir.path()), bleiben);
    book.Worksheets("fixed_input").Cells(1, 3).Value("more");
    book.Close(true);
    EXPECT_EQ(FolderListing(dir.path()), bleiben);
    for (const std::string& name : fremde) EXPECT_EQ(ReadFile(dir.file(name)), "keep") << name;
    EXPECT_EQ(ReadFile(dir.file("my_link")), "linked");
    book = app.Workbooks().Open(path);
    EXPECT_EQ(book.Worksheets("fixed_input").Cells(1, 3).Value(), xlsx::Value("more"));
    app.Quit();
}

// A workbook the user may not replace is not replaced behind its owner's back (for a
// read-only one the rename would succeed in a writable folder): the save is refused with the
// reason, and the workbook stays as it was, its mode too, nothing left beside it. Once the
// user may write it, the save goes through.
TEST(XlsxSave, AReadOnlyWorkbookIsRefusedAndLeftUntouched) {
    testing_support::InEveryReadOnlyPlace(
        "book.xlsx", [](const std::string& path) { xlsx_test::WriteWorkbook(path, Sheets()); },
        [](const testing_support::ReadOnlyPlace& place, const std::string& path) {
            const std::string before = ReadFile(path);
            xlsx::Application app = xlsx::Application::CreateObject();
            xlsx::Workbook book = app.Workbooks().Open(path);
            EXPECT_EQ(book.Worksheets("fixed_input").Cells(3, 1).Value(), xlsx::Value(21));  // reading is allowed
            book.Worksheets("fixed_input").Cells(1, 2).Value("result");
            try {
                book.Save();
                ADD_FAILURE() << "a workbook the user may not write was saved";
            } catch (const vb::VbError& e) {
                EXPECT_EQ(e.number(), xlsx::errApplication);
                EXPECT_EQ(e.description(), place.fault == whole_file::Fault::ReadOnly
                                               ? "The workbook \"" + path + "\" is read-only and could not be saved."
                                               : "The workbook \"" + path + "\" could not be saved: " + place.Reason(path, false) + ".");
            }
            EXPECT_VB_ERROR(book.Close(true), xlsx::errApplication);
            EXPECT_FALSE(book.Saved());
            EXPECT_EQ(ReadFile(path), before);
            struct stat st;
            ASSERT_EQ(stat(path.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, place.file_mode);
            const fs::path folder = fs::path(path).parent_path();
            EXPECT_EQ(FolderListing(folder), std::vector<std::string>{"book.xlsx"});

            if (!place.anothers_file && !place.anothers_folder) {
                chmod(path.c_str(), 0644);
                chmod(folder.c_str(), 0755);
                book.Save();
                EXPECT_NE(ReadFile(path), before);
            }
            app.Quit();
        });
}

// A workbook the user may write in a folder that does not let the user replace it (an
// administrator's data folder among them) is saved in place: the results are in it, and it
// is the same file, its owner, group and mode as they were, nothing left beside it.
TEST(XlsxSave, AWorkbookTheFolderDoesNotLetTheUserReplaceIsSavedInPlace) {
    testing_support::InEveryPlaceWrittenInPlace(
        "book.xlsx", [](const std::string& path) { xlsx_test::WriteWorkbook(path, Sheets()); },
        [](const testing_support::ReadOnlyPlace&, const std::string& path) {
            struct stat before, after;
            ASSERT_EQ(stat(path.c_str(), &before), 0);
            xlsx::Application app = xlsx::Application::CreateObject();
            xlsx::Workbook book = app.Workbooks().Open(path);
            book.Worksheets("fixed_input").Cells(1, 2).Value("result");
            book.Close(true);
            book = app.Workbooks().Open(path);
            EXPECT_EQ(book.Worksheets("fixed_input").Cells(1, 2).Value(), xlsx::Value("result"));
            book.Close(false);
            app.Quit();
            ASSERT_EQ(stat(path.c_str(), &after), 0);
            EXPECT_EQ(after.st_ino, before.st_ino);
            EXPECT_EQ(after.st_uid, before.st_uid);
            EXPECT_EQ(after.st_gid, before.st_gid);
            EXPECT_EQ(after.st_mode, before.st_mode);
            EXPECT_EQ(FolderListing(fs::path(path).parent_path()), std::vector<std::string>{"book.xlsx"});
        });
}

// A workbook another program keeps saving for longer than the wait is not saved: the save
// says so, in both languages, and the workbook stays as it was; once that program is done,
// the save goes through. A user who may only read the workbook and keeps it under a reader's
// lock is using it, not saving it, and the save says that.
TEST(XlsxSave, AWorkbookAnotherProgramIsSavingIsNotSavedAndToldSo) {
    const struct {
        const char* holder;
        bool reader;
        const char* en;
        const char* de;
    } holders[] = {
        {"a writer", false, "another program is saving the file", "ein anderes Programm speichert die Datei gerade"},
        {"a reader", true, "another program is using the file", "ein anderes Programm verwendet die Datei"},
    };
    for (const auto& h : holders) {
        SCOPED_TRACE(h.holder);
        if (h.reader && ::geteuid() != 0) continue;  // a reader of another user needs the superuser
        testing_support::TempDir dir;
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
        const std::string path = dir.file("book.xlsx");
        xlsx_test::WriteWorkbook(path, Sheets());
        ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
        const std::string before = ReadFile(path);
        xlsx::Application app = xlsx::Application::CreateObject();
        xlsx::Workbook book = app.Workbooks().Open(path);
        book.Worksheets("fixed_input").Cells(1, 2).Value("result");
        {
            const auto held = h.reader ? std::make_unique<testing_support::HeldLock>(path, testing_support::kSecondUser)
                                       : std::make_unique<testing_support::HeldLock>(path);
            ASSERT_TRUE(held->Held());
            whole_file::SetLockWaitForTest(std::chrono::milliseconds(1));
            try {
                book.Save();
                ADD_FAILURE() << "saved while another program held the workbook";
            } catch (const xlsx::SaveError& e) {
                EXPECT_EQ(e.fault(), xlsx::SaveFault::Refused);
                EXPECT_EQ(e.description(), "The workbook \"" + path + "\" could not be saved: " + h.en + ".");
                EXPECT_EQ(whole_file::Reason(e.file(), true), h.de);
            }
            whole_file::SetLockWaitForTest(std::chrono::milliseconds(0));
            EXPECT_EQ(ReadFile(path), before);
        }
        book.Save();
        EXPECT_NE(ReadFile(path), before);
        app.Quit();
    }
}

// Opened through a link (or a chain of them), the save writes the workbook
// the link leads to and leaves the link in place.
TEST(XlsxSave, SavingThroughASymbolicLinkWritesTheRealWorkbook) {
    testing_support::TempDir dir;
    fs::create_directory(dir.path() / "real");
    std::string real = dir.file("real/book.xlsx");
    xlsx_test::WriteWorkbook(real, Sheets());
    fs::create_symlink("real/book.xlsx", dir.path() / "first.xlsx");
    fs::create_symlink("first.xlsx", dir.path() / "link.xlsx");

    xlsx::Application app = xlsx::Application::CreateObject();
    xlsx::Workbook book = app.Workbooks().Open(dir.file("link.xlsx"));
    book.Worksheets("fixed_input").Cells(1, 2).Value("through the link");
    book.Close(true);

    EXPECT_TRUE(fs::is_symlink(dir.path() / "link.xlsx"));
    EXPECT_EQ(fs::read_symlink(dir.path() / "link.xlsx"), fs::path("first.xlsx"));
    EXPECT_EQ(fs::read_symlink(dir.path() / "first.xlsx"), fs::path("real/book.xlsx"));
    EXPECT_EQ(FolderListing(dir.path()), (std::vector<std::string>{"first.xlsx", "link.xlsx", "real"}));
    EXPECT_EQ(FolderListing(dir.path() / "real"), std::vector<std::string>{"book.xlsx"});
    book = app.Workbooks().Open(real);
    EXPECT_EQ(book.Worksheets("fixed_input").Cells(1, 2).Value(), xlsx::Value("through the link"));
    app.Quit();
}

// In a folder all users write, another user's link in a workbook's place is read through
// but never written through: the save is refused naming the link, and the workbook it
// leads to stays as it was. As this user and, under the superuser, as an ordinary one, who
// may write that workbook.
TEST(XlsxSave, AnotherUsersLinkInASharedFolderIsNotSavedThrough) {
    if (::geteuid() != 0) GTEST_SKIP() << "links of another user need the superuser";
    for (const testing_support::Account& me : testing_support::TestUsers()) {
        SCOPED_TRACE("as user " + std::to_string(me.uid));
        testing_support::TempDir dir;
        const std::string victim = dir.file("victim/book.xlsx");
        testing_support::VictimAndSharedFolders(dir.path() / "victim", dir.path() / "shared", me,
                                                [&] { xlsx_test::WriteWorkbook(victim, Sheets()); });
        const std::string before = ReadFile(victim);
        const std::string link = dir.file("shared/book.xlsx");
        testing_support::PlantLink(victim, link);

        EXPECT_TRUE(testing_support::RunAs(me, [&] {
            xlsx::Application app = xlsx::Application::CreateObject();
            xlsx::Workbook book = app.Workbooks().Open(link);
            EXPECT_EQ(book.Worksheets("fixed_input").Cells(3, 1).Value(), xlsx::Value(21));
            book.Worksheets("fixed_input").Cells(1, 2).Value("planted");
            try {
                book.Save();
                ADD_FAILURE() << "saved through another user's link";
            } catch (const vb::VbError& e) {
                EXPECT_EQ(e.number(), xlsx::errApplication);
                EXPECT_EQ(e.description(),
                          "The workbook \"" + link + "\" could not be saved: \"" + link +
                              "\" is a link of another user in a shared folder.");
            }
            EXPECT_FALSE(book.Saved());
            EXPECT_EQ(ReadFile(victim), before);
            EXPECT_EQ(FolderListing(dir.path() / "victim"), std::vector<std::string>{"book.xlsx"});
            EXPECT_EQ(FolderListing(dir.path() / "shared"), std::vector<std::string>{"book.xlsx"});
            app.Quit();
        }));
    }
}

// In a team's folder (writable by its group, or opened by an access list), another member's
// link in a workbook's place is read through, but neither a member's save nor the superuser's
// goes through it: refused naming the link. The member's own link and the folder owner's are
// saved through.
TEST(XlsxSave, APlantedLinkInATeamsFolderIsSavedThroughOnlyWhereItIsTheUsersOrTheFolderOwners) {
    const bool skipped = testing_support::InEveryPlantedLink(
        "book.xlsx", [](const std::string& path) { xlsx_test::WriteWorkbook(path, Sheets()); },
        [](const testing_support::PlantedLink& planted, const std::string& link) {
            xlsx::Application app = xlsx::Application::CreateObject();
            xlsx::Workbook book = app.Workbooks().Open(link);
            EXPECT_EQ(book.Worksheets("fixed_input").Cells(3, 1).Value(), xlsx::Value(21));
            book.Worksheets("fixed_input").Cells(1, 2).Value("saved");
            try {
                book.Save();
                EXPECT_TRUE(planted.followed) << "saved through another member's link";
            } catch (const xlsx::SaveError& e) {
                EXPECT_FALSE(planted.followed) << e.description();
                EXPECT_EQ(e.fault(), xlsx::SaveFault::ForeignLink);
                EXPECT_EQ(e.file().target, link);
                EXPECT_EQ(e.description(),
                          "The workbook \"" + link + "\" could not be saved: \"" + link +
                              "\" is a link of another user in a shared folder.");
            }
            EXPECT_EQ(book.Saved(), planted.followed);
            app.Quit();
        });
    if (skipped) GTEST_SKIP() << "links of another user need the superuser";
}

// A shared-string index that is not a whole number within the table, a row
// number that is no whole number, and a cell whose reference names another
// row would read as wrong values: the workbook is refused as damaged.
TEST(XlsxDamaged, BadSharedStringIndexesAndRowNumbersAndMisplacedCellsAreRefused) {
    testing_support::TempDir dir;
    struct Case { const char* name; std::string row; const char* why; };
    const std::vector<Case> cases = {
        {"letters.xlsx", "<c r=\"A1\" t=\"s\"><v>abc</v></c>", "shared-string index"},
        {"negative.xlsx", "<c r=\"A1\" t=\"s\"><v>-1</v></c>", "shared-string index"},
        {"beyond.xlsx", "<c r=\"A1\" t=\"s\"><v>2</v></c>", "shared-string index"},
        {"far_beyond.xlsx", "<c r=\"A1\" t=\"s\"><v>99999</v></c>", "shared-string index"},
        {"exponent.xlsx", "<c r=\"A1\" t=\"s\"><v>1.9e3</v></c>", "shared-string index"},
        {"fraction.xlsx", "<c r=\"A1\" t=\"s\"><v>1.0</v></c>", "shared-string index"},
        {"signed.xlsx", "<c r=\"A1\" t=\"s\"><v>+1</v></c>", "shared-string index"},
        {"wide.xlsx", "<c r=\"A1\" t=\"s\"><v>4294967297</v></c>", "shared-string index"},
        {"huge.xlsx", "<c r=\"A1\" t=\"s\"><v>18446744073709551617</v></c>", "shared-string index"},
        {"other_row.xlsx", "<c r=\"A1\"><v>1</v></c><c r=\"B3\"><v>2</v></c>", "has the cell B3 in row 1"},
    };
    // Row numbers that are not whole numbers.
    struct RowCase { const char* name; const char* r; };
    const std::vector<RowCase> rowCases = {{"row_fraction.xlsx", "1.5"}, {"row_letters.xlsx", "1x"},
                                           {"row_empty.xlsx", ""}, {"row_wide.xlsx", "4294967297"}};
    xlsx::Application app = xlsx::Application::CreateObject();
    for (const Case& c : cases) {
        std::string path = dir.file(c.name);
        xlsx_test::WriteWorkbook(path, {{"s", "<row r=\"1\">" + c.row + "</row>"}}, {"first", "second"});
        std::string before = ReadFile(path);
        try {
            app.Workbooks().Open(path);
            ADD_FAILURE() << c.name << " opened";
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.number(), xlsx::errApplication) << c.name;
            EXPECT_NE(e.description().find(path), std::string::npos) << e.description();
            EXPECT_NE(e.description().find(c.why), std::string::npos) << e.description();
        }
        EXPECT_EQ(ReadFile(path), before) << c.name;
    }
    for (const RowCase& c : rowCases) {
        std::string path = dir.file(c.name);
        xlsx_test::WriteWorkbook(path, {{"s", std::string("<row r=\"") + c.r + "\"><c><v>1</v></c></row>"}});
        std::string before = ReadFile(path);
        try {
            app.Workbooks().Open(path);
            ADD_FAILURE() << c.name << " opened";
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.number(), xlsx::errApplication) << c.name;
            EXPECT_NE(e.description().find("bad row number"), std::string::npos) << e.description();
        }
        EXPECT_EQ(ReadFile(path), before) << c.name;
    }
    // The same sheet with valid indexes opens.
    std::string good = dir.file("good.xlsx");
    xlsx_test::WriteWorkbook(good, {{"s", "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>1</v></c></row>"}}, {"first", "second"});
    EXPECT_EQ(app.Workbooks().Open(good).Worksheets(1).Cells(1, 1).Value(), xlsx::Value("second"));
    EXPECT_EQ(app.Workbooks().Count(), 1);
    app.Quit();
}

// Cells without a reference follow one another: one more than the sheet has columns
// would be saved under a reference no reader takes, so the workbook is refused; a
// row that just fills the sheet opens and its last cell reads.
TEST(XlsxDamaged, UnreferencedCellsBeyondTheLastColumnAreRefused) {
    testing_support::TempDir dir;
    auto row = [](int cells) {
        std::string r = "<row r=\"1\">";
        for (int i = 1; i <= cells; ++i) r += "<c><v>" + std::to_string(i) + "</v></c>";
        return r + "</row>";
    };
    xlsx::Application app = xlsx::Application::CreateObject();
    const std::string wide = dir.file("wide.xlsx");
    xlsx_test::WriteWorkbook(wide, {{"s", row(16385)}});
    const std::string before = ReadFile(wide);
    try {
        app.Workbooks().Open(wide);
        ADD_FAILURE() << "a row of 16385 cells opened";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), xlsx::errApplication);
        EXPECT_NE(e.description().find("bad cell reference"), std::string::npos) << e.description();
    }
    EXPECT_EQ(ReadFile(wide), before);
    const std::string full = dir.file("full.xlsx");
    xlsx_test::WriteWorkbook(full, {{"s", row(16384)}});
    xlsx::Workbook book = app.Workbooks().Open(full);
    EXPECT_EQ(book.Worksheets(1).Cells(1, 16384).Value(), xlsx::Value(16384.0));
    EXPECT_EQ(book.Worksheets(1).Range("XFD1").Value(), xlsx::Value(16384.0));
    app.Quit();
}
