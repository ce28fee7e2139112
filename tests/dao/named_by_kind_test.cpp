// What stands at a data set's name is told as what it is: a path ending in "/" by the system's
// reason with the path as typed, and what is no regular file (a FIFO, a device, a socket, a
// folder) by its kind, whether it was there when its kind was looked at or put in the data set's
// place just after.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "every_write.h"
#include "platform/dao/dao.h"
#include "platform/file/whole_file.h"
#include "support/device_file.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

dao::Workspace Ws() { return dao::DBEngine.Workspaces(0); }

struct Told {
    int number = 0;
    std::string text;
};

template <typename Body>
Told ToldBy(Body body) {
    try {
        body();
    } catch (const vb::VbError& e) {
        return {e.number(), e.description()};
    }
    return {};
}

TEST(DaoNamedByKind, APathEndingInASlashIsToldByTheSystemsReasonWithThePathAsTyped) {
    TempDir dir;
    const std::string data = dir.file("d.mdb");
    dao_test::MakeDataSet(data);
    const struct {
        const char* what;
        bool create;
        std::string path;
        int number;
        int error;
    } cases[] = {
        {"a data set opened as a folder", false, data + "/", dao::errCannotOpenFile, ENOTDIR},
        {"a data set made as a folder where none is", true, dir.file("e.mdb/"), dao::errInvalidPath, EISDIR},
        {"a data set made as a folder where a file is", true, data + "/", dao::errInvalidPath, ENOTDIR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Told told = ToldBy([&] {
            if (c.create) Ws().CreateDatabase(c.path);
            else Ws().OpenDatabase(c.path);
        });
        EXPECT_EQ(told.number, c.number) << told.text;
        EXPECT_NE(told.text.find("'" + c.path + "'"), std::string::npos) << told.text;
        EXPECT_NE(told.text.find(std::strerror(c.error)), std::string::npos) << told.text;
        EXPECT_EQ(told.text.find("exclusively"), std::string::npos) << told.text;
    }
    EXPECT_EQ(testing_support::FolderListing(dir.path()), std::vector<std::string>{"d.mdb"});
}

std::string gPutInPlace, gInPlaceOf;

// Just before the engine opens the data set: what was prepared takes its name.
void PutInTheDataSetsPlace(whole_file::Step step, const std::string&) {
    if (step != whole_file::Step::DataSetOpening || gPutInPlace.empty()) return;
    ::unlink(gInPlaceOf.c_str());
    ::rename(gPutInPlace.c_str(), gInPlaceOf.c_str());
}

TEST(DaoNamedByKind, WhatIsNoRegularFileAtADataSetsNameIsNamedByItsKind) {
    enum Kind { Fifo, DeviceOrSocket, Folder };
    for (const bool raced : {false, true}) {
        for (const Kind kind : {Fifo, DeviceOrSocket, Folder}) {
            TempDir dir;
            const std::string data = dir.file("d.mdb"), prepared = raced ? dir.file("prepared") : data;
            if (raced) dao_test::MakeDataSet(data);
            std::string told_as;
            int number = dao::errUnrecognizedFormat;
            if (kind == Fifo) {
                ASSERT_EQ(::mkfifo(prepared.c_str(), 0600), 0);
                told_as = "a FIFO";
            } else if (kind == DeviceOrSocket) {
                const fs::file_type made = testing_support::MakeDeviceOrSocket(prepared);
                ASSERT_NE(made, fs::file_type::not_found);
                told_as = made == fs::file_type::character ? "a device" : "a socket";
            } else {
                ASSERT_TRUE(fs::create_directory(prepared));
                told_as = "a folder";
                number = dao::errCannotOpenFile;
            }
            SCOPED_TRACE(told_as + (raced ? ", put in the data set's place after its kind was looked at" : ""));
            gPutInPlace = raced ? prepared : std::string();
            gInPlaceOf = data;
            whole_file::SetStepHookForTest(PutInTheDataSetsPlace);
            const Told told = ToldBy([&] { Ws().OpenDatabase(data); });
            whole_file::SetStepHookForTest(nullptr);
            gPutInPlace.clear();
            EXPECT_EQ(told.number, number) << told.text;
            EXPECT_NE(told.text.find("'" + data + "'"), std::string::npos) << told.text;
            EXPECT_NE(told.text.find(told_as), std::string::npos) << told.text;
        }
    }
}

// The same beside a data set, at its journal's name: every write is refused naming the kind.
TEST(DaoNamedByKind, WhatIsNoRegularFileBesideADataSetIsNamedByItsKind) {
    enum Kind { Fifo, DeviceOrSocket, Folder };
    for (const Kind kind : {Fifo, DeviceOrSocket, Folder}) {
        TempDir dir;
        const std::string data = dir.file("d.mdb"), journal = data + "-journal";
        dao_test::MakeDataSet(data);
        std::string told_as;
        if (kind == Fifo) {
            ASSERT_EQ(::mkfifo(journal.c_str(), 0600), 0);
            told_as = "a FIFO";
        } else if (kind == DeviceOrSocket) {
            const fs::file_type made = testing_support::MakeDeviceOrSocket(journal);
            ASSERT_NE(made, fs::file_type::not_found);
            told_as = made == fs::file_type::character ? "a device" : "a socket";
        } else {
            ASSERT_TRUE(fs::create_directory(journal));
            told_as = "a folder";
        }
        SCOPED_TRACE(told_as);
        dao::Database db = Ws().OpenDatabase(data);
        EXPECT_EQ(dao_test::Rows(db), std::vector<int>{1});
        try {
            dao_test::EveryWrite().front().write(db);
            ADD_FAILURE() << "written";
        } catch (const dao::ReadOnlyError& e) {
            EXPECT_EQ(e.reason(), dao::ReadOnlyError::Reason::LeftoverNotRegular) << e.description();
            EXPECT_EQ(e.file(), journal);
            EXPECT_NE(e.description().find(told_as), std::string::npos) << e.description();
        }
        db.Close();
    }
}

}  // namespace
