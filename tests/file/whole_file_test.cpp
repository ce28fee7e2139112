// Writing a file whole: all or nothing, through links to the file they lead to, never over
// what is no regular file or may not be written, the file's permissions kept; and copies
// left by killed writes removed by the next write, but nothing else beside the file.
#include "platform/file/whole_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "support/interrupted_write.h"
#include "support/temp_dir.h"
#include "support/write_protect.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FolderListing;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

unsigned Mode(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0u;
}

TEST(WholeFile, ReplacesTheContentKeepsThePermissionsAndLeavesNothingBeside) {
    TempDir dir;
    const std::string f = dir.file("list.tsv");
    ASSERT_TRUE(whole_file::Write(f, "first"));
    EXPECT_EQ(ReadFile(f), "first");
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(Mode(f), 0666u & ~mask);  // a new file: the usual permissions, not the copy's private ones
    for (unsigned mode : {0600u, 0640u, 0604u}) {
        ASSERT_EQ(::chmod(f.c_str(), mode), 0);
        const std::string longer(100000, 'x');
        ASSERT_TRUE(whole_file::Write(f, longer));
        EXPECT_EQ(ReadFile(f), longer);
        EXPECT_EQ(Mode(f), mode);
        ASSERT_TRUE(whole_file::Write(f, ""));
        EXPECT_EQ(ReadFile(f), "");
    }
    EXPECT_EQ(FolderListing(dir.path()), std::vector<std::string>{"list.tsv"});
    // Another user's file, written by the superuser, stays that user's (set-id bits too).
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(f.c_str(), 1234, 2345), 0);
        ASSERT_EQ(::chmod(f.c_str(), 02640), 0);
        ASSERT_TRUE(whole_file::Write(f, "root wrote"));
        struct stat st;
        ASSERT_EQ(::stat(f.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, 1234u);
        EXPECT_EQ(st.st_gid, 2345u);
        EXPECT_EQ(st.st_mode & 07777, 02640u);
    }
}

// A link (or a chain of them, relative or absolute) is written through: the link stays,
// the file it leads to gets the content, a missing one is created.
TEST(WholeFile, WritesThroughLinksToTheFileTheyLeadTo) {
    TempDir dir;
    fs::create_directory(dir.path() / "real");
    const std::string real = dir.file("real/einseil1.dat");
    WriteFile(real, "old");
    ::chmod(real.c_str(), 0600);
    fs::create_symlink("real/einseil1.dat", dir.path() / "first");
    fs::create_symlink(dir.file("first"), dir.path() / "link");
    const whole_file::Result r = whole_file::Write(dir.file("link"), "new");
    ASSERT_TRUE(r) << r.Text();
    EXPECT_EQ(fs::canonical(r.target), fs::canonical(real));
    EXPECT_EQ(ReadFile(real), "new");
    EXPECT_EQ(Mode(real), 0600u);
    EXPECT_TRUE(fs::is_symlink(dir.path() / "link"));
    EXPECT_EQ(fs::read_symlink(dir.path() / "first"), fs::path("real/einseil1.dat"));
    EXPECT_EQ(FolderListing(dir.path() / "real"), std::vector<std::string>{"einseil1.dat"});
    // A dangling link: the file it names is created.
    fs::create_symlink("real/neu.dat", dir.path() / "dangling");
    ASSERT_TRUE(whole_file::Write(dir.file("dangling"), "made"));
    EXPECT_EQ(ReadFile(dir.file("real/neu.dat")), "made");
    EXPECT_TRUE(fs::is_symlink(dir.path() / "dangling"));
}

// What is no regular file is refused and left as it is, directly or behind a link; so is
// a read-only file. Nothing is left beside it.
TEST(WholeFile, RefusesWhatIsNoRegularFileOrMayNotBeWritten) {
    TempDir dir;
    fs::create_directory(dir.path() / "folder");
    ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0600), 0);
    fs::create_symlink(dir.file("fifo"), dir.path() / "to_fifo");
    fs::create_symlink("/dev/null", dir.path() / "to_device");
    fs::create_symlink(dir.file("folder"), dir.path() / "to_folder");
    for (const char* name : {"folder", "fifo", "to_fifo", "to_device", "to_folder"}) {
        SCOPED_TRACE(name);
        const whole_file::Result r = whole_file::Write(dir.file(name), "record");
        EXPECT_EQ(r.fault, whole_file::Fault::NotRegular);
        EXPECT_EQ(r.Text(), "not a regular file");
    }
    EXPECT_TRUE(fs::is_fifo(dir.path() / "fifo"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_TRUE(fs::is_empty(dir.path() / "folder"));

    const std::string ro = dir.file("ro.ini");
    WriteFile(ro, "keep");
    {
        testing_support::WriteProtected schutz(ro);
        if (schutz.Usable()) {
            const whole_file::Result r = whole_file::Write(ro, "new");
            EXPECT_EQ(r.fault, whole_file::Fault::ReadOnly);
            EXPECT_EQ(r.Text(), "read-only");
        }
    }
    EXPECT_EQ(ReadFile(ro), "keep");
    EXPECT_EQ(FolderListing(dir.path()),
              (std::vector<std::string>{"fifo", "folder", "ro.ini", "to_device", "to_fifo", "to_folder"}));
}

// Killed writes leave their copies: the next write of that file removes them. A write
// still running keeps its copy; files that only look like copies stay: a user's backup of
// that name, a copy's name with another check code, another file's copy, a hard link.
TEST(WholeFile, OnlyTheCopiesOfKilledWritesAreRemoved) {
    TempDir dir;
    const std::string f = dir.file("book.xlsx");
    ASSERT_TRUE(whole_file::Write(f, "v1"));
    const std::string first = testing_support::KilledWrite(f, "killed 1");
    EXPECT_EQ(ReadFile(first), "killed 1");
    EXPECT_EQ(ReadFile(f), "v1");
    const std::string name = fs::path(first).filename().string();
    ASSERT_EQ(name.rfind(".book.xlsx.kyt-save.", 0), 0u) << name;

    std::string other_code = name;
    other_code.back() = other_code.back() == 'a' ? 'b' : 'a';
    const std::vector<std::string> users{".book.xlsx.kyt-save.backup", ".book.xlsx.kyt-save.a1B2c3", other_code,
                                         "book.xlsx.kyt-save.backup", ".book.xlsx.backup"};
    for (const std::string& n : users) WriteFile(dir.file(n), "user's");
    // The next write, killed too, removes the first one's copy.
    const std::string linked = testing_support::KilledWrite(f, "linked");
    EXPECT_FALSE(fs::exists(first));
    // A copy that has a second name is not only ours: it stays (under both names).
    fs::create_hard_link(linked, dir.path() / "my_link");
    // Another file's killed write is that file's business.
    const std::string other = testing_support::KilledWrite(dir.file("other.xlsx"), "other");
    {
        testing_support::RunningWrite running(f, "running");
        ASSERT_TRUE(fs::exists(running.Copy()));
        const std::string stale = testing_support::KilledWrite(f, "killed 2");
        ASSERT_TRUE(fs::exists(stale));
        EXPECT_TRUE(fs::exists(running.Copy())) << "a running write's copy was removed";
        ASSERT_TRUE(whole_file::Write(f, "v2"));
        EXPECT_EQ(ReadFile(f), "v2");
        EXPECT_FALSE(fs::exists(stale));
        EXPECT_TRUE(fs::exists(running.Copy())) << "a running write's copy was removed";
        running.Release();
        EXPECT_FALSE(fs::exists(running.Copy()));
        EXPECT_EQ(ReadFile(f), "running");
    }
    for (const std::string& n : users) EXPECT_EQ(ReadFile(dir.file(n)), "user's") << n;
    EXPECT_EQ(ReadFile(linked), "linked");
    EXPECT_EQ(ReadFile(dir.file("my_link")), "linked");
    EXPECT_EQ(ReadFile(other), "other");
    whole_file::RemoveStaleCopies(dir.file("other.xlsx"));
    EXPECT_FALSE(fs::exists(other));
    EXPECT_TRUE(fs::exists(linked));
}

TEST(WholeFile, ReadsARegularFileUpToItsLimit) {
    TempDir dir;
    const std::string f = dir.file("list.tsv");
    WriteFile(f, std::string(1000, 'x'));
    std::string bytes;
    EXPECT_TRUE(whole_file::Read(f, 1000, bytes));
    EXPECT_EQ(bytes.size(), 1000u);
    EXPECT_EQ(whole_file::Read(f, 999, bytes).fault, whole_file::Fault::TooLarge);
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(whole_file::Read(dir.file("none"), 10, bytes).fault, whole_file::Fault::Missing);
    ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0600), 0);
    EXPECT_EQ(whole_file::Read(dir.file("fifo"), 10, bytes).fault, whole_file::Fault::NotRegular);  // no wait
    EXPECT_EQ(whole_file::Read(dir.path().string(), 10, bytes).fault, whole_file::Fault::NotRegular);
}

}  // namespace
