// The memory running out anywhere while a workbook is read or saved is a lack of memory,
// never damage: inside the zip library (ZIP_ER_MEMORY), inside zlib (Z_MEM_ERROR) as the
// archive is checked and as a part is read, and for a part's buffer. The file stays as it
// was, and with memory again it opens.
#include <gtest/gtest.h>

#include <string>

#include "platform/xlsx/allocation_seam.h"
#include "platform/xlsx/xlsx.h"
#include "support/temp_dir.h"
#include "xlsx/workbook_files.h"
#include "xlsx/xlsx_test_util.h"

namespace {

using xlsx::seam::Allocation;

struct Seam {
    explicit Seam(Allocation where) { xlsx::seam::FailAllocation(where); }
    ~Seam() { xlsx::seam::FailAllocation(Allocation::None); }
};

std::string Workbook(testing_support::TempDir& dir) {
    const std::string path = dir.file("book.xlsx");
    xlsx_test::WriteWorkbook(path, {{"s", "<row r=\"1\"><c r=\"A1\"><v>7</v></c></row>"}});
    return path;
}

TEST(XlsxLackOfMemory, EveryPlaceWhereAnOpenRunsOutOfMemoryIsALackOfMemory) {
    testing_support::TempDir dir;
    const std::string path = Workbook(dir);
    const std::string before = testing_support::ReadFile(path);
    for (Allocation where : {Allocation::ZipLibrary, Allocation::Zlib, Allocation::PartRead, Allocation::PartBuffer}) {
        SCOPED_TRACE(static_cast<int>(where));
        xlsx::Application app = xlsx::Application::CreateObject();
        {
            Seam seam(where);
            try {
                app.Workbooks().Open(path);
                ADD_FAILURE() << "opened";
            } catch (const xlsx::OpenError& e) {
                EXPECT_EQ(e.fault(), xlsx::OpenFault::OutOfMemory) << e.description();
                EXPECT_EQ(e.number(), xlsx::errApplication);
                EXPECT_NE(e.description().find("not enough memory"), std::string::npos) << e.description();
                EXPECT_EQ(e.reason(), "");
            }
        }
        EXPECT_EQ(app.Workbooks().Count(), 0);
        // With memory again it opens.
        xlsx::Workbook book = app.Workbooks().Open(path);
        EXPECT_EQ(book.Worksheets(1).Cells(1, 1).Value().number(), 7);
        book.Close(false);
        EXPECT_EQ(testing_support::ReadFile(path), before);
    }
}

TEST(XlsxLackOfMemory, ASaveThatFindsNoMemoryForTheNewFileIsALackOfMemory) {
    testing_support::TempDir dir;
    const std::string path = Workbook(dir);
    const std::string before = testing_support::ReadFile(path);
    xlsx::Application app = xlsx::Application::CreateObject();
    xlsx::Workbook book = app.Workbooks().Open(path);
    book.Worksheets(1).Cells(1, 1).Value(8);
    {
        Seam seam(Allocation::NewArchive);
        try {
            book.Save();
            ADD_FAILURE() << "saved";
        } catch (const xlsx::SaveError& e) {
            EXPECT_EQ(e.fault(), xlsx::SaveFault::OutOfMemory) << e.description();
            EXPECT_NE(e.description().find("not enough memory"), std::string::npos) << e.description();
        }
    }
    EXPECT_FALSE(book.Saved());
    EXPECT_EQ(testing_support::ReadFile(path), before);
    EXPECT_EQ(testing_support::FolderListing(dir.path()), std::vector<std::string>{"book.xlsx"});
    // With memory again the changes are saved.
    book.Save();
    EXPECT_NE(testing_support::ReadFile(path), before);
}

}  // namespace
