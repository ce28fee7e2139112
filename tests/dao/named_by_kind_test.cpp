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

enum Kind { Fifo, DeviceOrSocket, Folder };

// Makes what is no regular file of kind at path; how it is named.
std::string Prepare(Kind kind, const std::string& path) {
    if (kind == Fifo) return ::mkfifo(path.c_str(), 0600) == 0 ? "a FIFO" : "";
    if (kind == Folder) return fs::create_directory(path) ? "a folder" : "";
    const fs::file_type made = testing_support::MakeDeviceOrSocket(path);
    return made == fs::file_type::character ? "a device" : made == fs::file_type::socket ? "a socket" : "";
}

std::string gPutInPlace, gInPlaceOf;

// Just before the engine opens the data set: what was prepared takes its name.
void PutInTheDataSetsPlace(whole_file::Step step, const std::string&) {
    if (step != whole_file::Step::DataSetOpening || gPutInPlace.empty()) return;
    ::unlink(gInPlaceOf.c_str());
    ::rename(gPutInPlace.c_str(), gInPlaceOf.c_str());
}

TEST(DaoNamedByKind, WhatIsNoRegularFileAtADataSetsNameIsNamedByItsKind) {
    for (const bool raced : {false, true}) {
        for (const Kind kind : {Fifo, DeviceOrSocket, Folder}) {
            TempDir dir;
            const std::string data = dir.file("d.mdb"), prepared = raced ? dir.file("prepared") : data;
            if (raced) dao_test::MakeDataSet(data);
            const std::string told_as = Prepare(kind, prepared);
            ASSERT_FALSE(told_as.empty());
            const int number = kind == Folder ? dao::errCannotOpenFile : dao::errUnrecognizedFormat;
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
    for (const Kind kind : {Fifo, DeviceOrSocket, Folder}) {
        TempDir dir;
        const std::string data = dir.file("d.mdb"), journal = data + "-journal";
        dao_test::MakeDataSet(data);
        const std::string told_as = Prepare(kind, journal);
        ASSERT_FALSE(told_as.empty());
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
