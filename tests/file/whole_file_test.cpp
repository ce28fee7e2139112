// Writing a file whole: all or nothing, through links to the file they lead to, never over
// what is no regular file or may not be written, the file's permissions kept; and copies
// left by killed writes removed by the next write, but nothing else beside the file.
#include "platform/file/whole_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <vector>

#include "platform/file/locked_update.h"
#include "platform/file/replace_if_still.h"
#include "support/as_user.h"
#include "support/interrupted_write.h"
#include "support/read_only_places.h"
#include "support/device_file.h"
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
    // Another user's file, written by the superuser, stays that user's (set-id bits too, also
    // those a change of owner clears).
    if (::geteuid() == 0) {
        for (const unsigned mode : {02640u, 06750u}) {
            SCOPED_TRACE(mode);
            ASSERT_EQ(::chown(f.c_str(), 1234, 2345), 0);
            ASSERT_EQ(::chmod(f.c_str(), mode), 0);
            ASSERT_TRUE(whole_file::Write(f, "root wrote"));
            struct stat st;
            ASSERT_EQ(::stat(f.c_str(), &st), 0);
            EXPECT_EQ(st.st_uid, 1234u);
            EXPECT_EQ(st.st_gid, 2345u);
            EXPECT_EQ(st.st_mode & 07777, mode);
        }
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

// A chain of the user's own links, relative and absolute, with links to folders on the way: as
// long as the system follows on one path it is written through to the file at its end (the
// links stay links); one link longer is refused as the system refuses it (too many links), and
// nothing is written. As this user and, under the superuser, as an ordinary one.
TEST(WholeFile, WritesThroughAChainOfTheUsersLinksAsLongAsTheSystemFollows) {
    for (const testing_support::Account& user : testing_support::TestUsers()) {
        SCOPED_TRACE("as user " + std::to_string(user.uid));
        TempDir dir;
        ASSERT_EQ(::chown(dir.path().c_str(), user.uid, user.gid), 0);
        EXPECT_TRUE(testing_support::RunAs(user, [&] {
            fs::create_directory(dir.path() / "real");
            const std::string real = dir.file("real/einseil1.dat");
            WriteFile(real, "old");
            // hop0 leads through the folder link "via" to the file; each hop to the one before,
            // every other one by its absolute path.
            fs::create_directory_symlink("real", dir.path() / "via");
            fs::create_symlink("via/einseil1.dat", dir.path() / "hop0");
            int longest = 0;  // the longest chain the system follows
            for (int n = 1; n < 100; ++n) {
                const std::string before = "hop" + std::to_string(n - 1);
                fs::create_symlink(n % 2 ? fs::path(before) : dir.path() / before,
                                   dir.path() / ("hop" + std::to_string(n)));
                const int fd = ::open(dir.file("hop" + std::to_string(n)).c_str(), O_RDONLY | O_CLOEXEC);
                if (fd < 0) {
                    ASSERT_EQ(errno, ELOOP);
                    break;
                }
                ::close(fd);
                longest = n;
            }
            ASSERT_GE(longest, 3);
            for (const int n : {3, 8, longest, longest + 1}) {
                SCOPED_TRACE("a chain of " + std::to_string(n + 2) + " links");
                const bool followed = n <= longest;
                const std::string content = "through " + std::to_string(n);
                const whole_file::Result r = whole_file::Write(dir.file("hop" + std::to_string(n)), content);
                if (followed) {
                    EXPECT_TRUE(r) << r.Text();
                    EXPECT_EQ(ReadFile(real), content);
                } else {
                    EXPECT_EQ(r.fault, whole_file::Fault::System);
                    EXPECT_EQ(r.error, ELOOP);
                    EXPECT_NE(ReadFile(real), content);
                }
            }
            EXPECT_EQ(FolderListing(dir.path() / "real"), std::vector<std::string>{"einseil1.dat"});
            for (const auto& e : fs::directory_iterator(dir.path()))
                if (e.path().filename() != "real") EXPECT_TRUE(fs::is_symlink(e.symlink_status())) << e.path();
        }));
    }
}

// A file system that gives no second names (a FAT stick, some network shares) refuses the link
// that makes a new file from its copy: the copy is renamed into the name instead. The new file
// is made whole, with what its folder gives new files, and no copy is left beside it.
TEST(WholeFile, ANewFileIsMadeWhereTheFileSystemGivesNoSecondNames) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    for (const int error : {EPERM, EOPNOTSUPP}) {
        SCOPED_TRACE(error);
        TempDir dir;
        const std::string f = dir.file("list.tsv");
        whole_file::SetPlacementFailureForTest(error, 0);
        const whole_file::Result r = whole_file::Write(f, "made whole");
        whole_file::SetPlacementFailureForTest(0, 0);
        EXPECT_TRUE(r) << r.Text();
        EXPECT_EQ(ReadFile(f), "made whole");
        EXPECT_EQ(Mode(f), 0666u & ~mask);
        EXPECT_EQ(FolderListing(dir.path()), std::vector<std::string>{"list.tsv"});
    }
}

// The name the failing placement finds a folder under (put there before the copy's rename).
std::string gFolderInTheWay;

void FolderInTheFilesPlace(const std::string&) {
    fs::remove(gFolderInTheWay);
    fs::create_directory(gFolderInTheWay);
}

// Putting the copy under the file's name fails (a failing disk; a folder put in the file's
// place meanwhile, which the copy never replaces: the path walked again leads to a folder): the
// save fails saying why, the file stays as it was or is not made, and the copy goes with the
// failure: nothing is left beside the file.
TEST(WholeFile, APlacementThatFailsLeavesNoCopy) {
    using whole_file::Fault;
    const struct {
        const char* what;
        bool exists;      // a file there before: replaced, else made
        int link_error;   // the link of a new file's copy fails so
        int rename_error;  // the rename of the copy fails so
        int exchange_error;  // the exchange of the copy with the file fails so
        bool folder;      // a folder is put in the file's place before the rename
        Fault fault;      // the failure told
        int error;
    } cases[] = {
        {"a new file, its link failing", false, EIO, 0, 0, false, Fault::System, EIO},
        {"a new file without second names, its rename failing", false, EPERM, EIO, 0, false, Fault::System, EIO},
        {"a file replaced, the rename failing", true, 0, EIO, 0, false, Fault::System, EIO},
        {"a file replaced, the exchange failing", true, 0, 0, EIO, false, Fault::System, EIO},
        {"a file replaced without the exchange, the rename failing", true, 0, EIO, EINVAL, false, Fault::System, EIO},
        {"a file replaced, a folder in its place meanwhile", true, 0, 0, 0, true, Fault::NotRegular, 0},
        {"a file replaced without the exchange, a folder in its place meanwhile", true, 0, 0, EINVAL, true,
         Fault::NotRegular, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string f = dir.file("book.xlsx");
        if (c.exists) WriteFile(f, "old");
        gFolderInTheWay = f;
        whole_file::SetPlacementFailureForTest(c.link_error, c.rename_error);
        whole_file::SetExchangeFailureForTest(c.exchange_error);
        if (c.folder) whole_file::SetBeforeRenameHookForTest(FolderInTheFilesPlace);
        const whole_file::Result r = whole_file::Write(f, "new");
        whole_file::SetPlacementFailureForTest(0, 0);
        whole_file::SetExchangeFailureForTest(0);
        whole_file::SetBeforeRenameHookForTest(nullptr);
        EXPECT_EQ(r.fault, c.fault);
        EXPECT_EQ(r.error, c.error);
        if (c.folder) EXPECT_TRUE(fs::is_directory(f));
        else if (c.exists) EXPECT_EQ(ReadFile(f), "old");
        EXPECT_EQ(FolderListing(dir.path()), c.exists ? std::vector<std::string>{"book.xlsx"} : std::vector<std::string>{});
    }
}

// Another program saves the file by a copy renamed over it after this save's last look at the
// name and before its copy takes it. An update, whose content was made from the file it read,
// is refused and the other program's save stays; a plain write, which read nothing, walks the
// path again and writes the file it leads to then. Nothing is left beside the file. The same
// where the file system has no exchange of two names (a look just before the rename).
std::string gRenamedOver;
bool gOtherSaved = false;
void OtherProgramSaves(whole_file::Step step, const std::string&) {
    if (step != whole_file::Step::CopyWritten || gOtherSaved) return;
    gOtherSaved = true;
    WriteFile(gRenamedOver + ".other", "other program\n");
    fs::rename(gRenamedOver + ".other", gRenamedOver);
}

TEST(WholeFile, AFileAnotherProgramPutUnderTheNameBeforeTheCopyTookItKeepsIt) {
    for (const int exchange_error : {0, EINVAL}) {
        for (const bool update : {false, true}) {
            SCOPED_TRACE(std::string(update ? "an update" : "a plain write") + (exchange_error ? ", no exchange" : ""));
            TempDir dir;
            gRenamedOver = dir.file("list.tsv");
            WriteFile(gRenamedOver, "old\n");
            gOtherSaved = false;
            whole_file::SetExchangeFailureForTest(exchange_error);
            whole_file::SetStepHookForTest(OtherProgramSaves);
            whole_file::Result r;
            if (update)
                r = whole_file::Update(gRenamedOver, 1000, [](const whole_file::Result&, std::string& content) {
                        content += "added\n";
                        return true;
                    }).write;
            else
                r = whole_file::Write(gRenamedOver, "new\n");
            whole_file::SetStepHookForTest(nullptr);
            whole_file::SetExchangeFailureForTest(0);
            EXPECT_TRUE(gOtherSaved);
            EXPECT_EQ(r.fault, update ? whole_file::Fault::NotTheFileRead : whole_file::Fault::None) << r.Text();
            EXPECT_EQ(ReadFile(gRenamedOver), update ? "other program\n" : "new\n");
            EXPECT_EQ(FolderListing(dir.path()), std::vector<std::string>{"list.tsv"});
        }
    }
}

// What is no regular file is refused and left as it is, directly or behind a link; so is
// a read-only file. Nothing is left beside it.
TEST(WholeFile, RefusesWhatIsNoRegularFileOrMayNotBeWritten) {
    TempDir dir;
    fs::create_directory(dir.path() / "folder");
    ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0600), 0);
    fs::create_symlink(dir.file("fifo"), dir.path() / "to_fifo");
    // A device of our own (a socket where the tests may make none): a fault here must not
    // replace one of the machine's.
    const fs::file_type device = testing_support::MakeDeviceOrSocket(dir.file("device"));
    ASSERT_NE(device, fs::file_type::not_found);
    fs::create_symlink(dir.file("device"), dir.path() / "to_device");
    fs::create_symlink(dir.file("folder"), dir.path() / "to_folder");
    for (const char* name : {"folder", "fifo", "to_fifo", "device", "to_device", "to_folder"}) {
        SCOPED_TRACE(name);
        const whole_file::Result r = whole_file::Write(dir.file(name), "record");
        EXPECT_EQ(r.fault, whole_file::Fault::NotRegular);
        EXPECT_EQ(r.Text(), "not a regular file");
    }
    EXPECT_TRUE(fs::is_fifo(dir.path() / "fifo"));
    EXPECT_EQ(fs::symlink_status(dir.path() / "device").type(), device);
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
              (std::vector<std::string>{"device", "fifo", "folder", "ro.ini", "to_device", "to_fifo", "to_folder"}));
}

// A path ending in "/" names a folder: a write refuses it as the system's own open does, a
// file before the slash as not a folder, a name not there as a folder (no file is made for
// it), also at a link's end; the locked update the same, without reading or changing anything.
TEST(WholeFile, APathEndingInASlashIsRefusedAsTheSystemsOpenRefusesIt) {
    TempDir dir;
    WriteFile(dir.file("f.txt"), "kept");
    fs::create_directory(dir.path() / "folder");
    fs::create_symlink("f.txt", dir.path() / "to_file");
    fs::create_symlink("target", dir.path() / "to_new");
    const struct {
        const char* path;
        whole_file::Fault fault;
        int error;
    } cases[] = {
        {"f.txt/", whole_file::Fault::System, ENOTDIR},
        {"f.txt//", whole_file::Fault::System, ENOTDIR},
        {"f.txt/.", whole_file::Fault::System, ENOTDIR},
        {"to_file/", whole_file::Fault::System, ENOTDIR},
        {"new/", whole_file::Fault::System, EISDIR},
        {"to_new/", whole_file::Fault::System, EISDIR},
        {"folder/", whole_file::Fault::NotRegular, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const std::string path = dir.file(c.path);
        const whole_file::Result r = whole_file::Write(path, "written");
        EXPECT_EQ(r.fault, c.fault);
        EXPECT_EQ(r.error, c.error) << r.Text();
        bool changed = false;
        const whole_file::UpdateResult u = whole_file::Update(path, 1000, [&](const whole_file::Result&, std::string& content) {
            changed = true;
            content = "updated";
            return true;
        });
        EXPECT_FALSE(changed);
        EXPECT_FALSE(u.Written());
        EXPECT_EQ(u.write.fault, c.fault);
        EXPECT_EQ(u.write.error, c.error);
    }
    EXPECT_EQ(ReadFile(dir.file("f.txt")), "kept");
    EXPECT_TRUE(fs::is_empty(dir.path() / "folder"));
    EXPECT_EQ(FolderListing(dir.path()), (std::vector<std::string>{"f.txt", "folder", "to_file", "to_new"}));
}

// A file or folder the user may not write is refused with its reason: the file stays as it
// was, and nothing is left beside it.
TEST(WholeFile, AFileOrFolderTheUserMayNotWriteIsRefusedWithItsReason) {
    testing_support::InEveryReadOnlyPlace(
        "vzm_8261.ini", [](const std::string& file) { WriteFile(file, "keep"); },
        [](const testing_support::ReadOnlyPlace& place, const std::string& file) {
            const whole_file::Result r = whole_file::Write(file, "new");
            EXPECT_EQ(r.fault, place.fault);
            EXPECT_EQ(r.error, place.error);
            EXPECT_EQ(r.Text(), place.Reason(file, false));
            EXPECT_EQ(r.target, file);
            EXPECT_EQ(ReadFile(file), "keep");
            EXPECT_EQ(FolderListing(fs::path(file).parent_path()), std::vector<std::string>{"vzm_8261.ini"});
        });
}

// A file the user may write but not read is written all the same, where it is replaced and
// where it is written in place, and keeps its mode.
TEST(WholeFile, AFileTheUserMayWriteButNotReadIsWritten) {
    const testing_support::Account user = testing_support::BoundUser();
    for (const mode_t folder_mode : {0755u, 0555u}) {
        SCOPED_TRACE(folder_mode);
        TempDir dir;
        const std::string f = dir.file("drop.tsv");
        WriteFile(f, "old content\n");
        ASSERT_EQ(::chown(f.c_str(), user.uid, user.gid), 0);
        ASSERT_EQ(::chown(dir.path().c_str(), user.uid, user.gid), 0);
        ASSERT_EQ(::chmod(f.c_str(), 0200), 0);
        ASSERT_EQ(::chmod(dir.path().c_str(), folder_mode), 0);
        EXPECT_TRUE(testing_support::RunAs(user, [&] {
            const whole_file::Result r = whole_file::Write(f, "new\n");
            EXPECT_TRUE(r) << r.Text();
        }));
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
        EXPECT_EQ(Mode(f), 0200u);
        ASSERT_EQ(::chmod(f.c_str(), 0600), 0);  // for this check to read it
        EXPECT_EQ(ReadFile(f), "new\n");
        EXPECT_EQ(FolderListing(dir.path()), std::vector<std::string>{"drop.tsv"});
    }
}

// Killed writes leave their copies: the next write of that file removes them. A write
// still running keeps its copy from a cleaner; files that only look like copies stay: a user's backup of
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
    // The next write, killed too, leaves the first one's copy: a write removes them once it
    // is done.
    const std::string linked = testing_support::KilledWrite(f, "linked");
    EXPECT_TRUE(fs::exists(first));
    // A copy that has a second name is not only ours: it stays (under both names).
    fs::create_hard_link(linked, dir.path() / "my_link");
    // Another file's killed write is that file's business.
    const std::string other = testing_support::KilledWrite(dir.file("other.xlsx"), "other");
    {
        // A write of the file waits for a running one: the cleaner that meets a running
        // write is one that only cleans (a workbook opened meanwhile).
        const std::string stale = testing_support::KilledWrite(f, "killed 2");
        testing_support::RunningWrite running(f, "running");
        ASSERT_TRUE(fs::exists(running.Copy()));
        EXPECT_TRUE(fs::exists(stale));
        whole_file::RemoveStaleCopies(f);
        EXPECT_FALSE(fs::exists(stale));
        EXPECT_TRUE(fs::exists(running.Copy())) << "a running write's copy was removed";
        running.Release();
        EXPECT_FALSE(fs::exists(running.Copy()));
        EXPECT_EQ(ReadFile(f), "running");
        EXPECT_FALSE(fs::exists(first));
    }
    ASSERT_TRUE(whole_file::Write(f, "v2"));
    EXPECT_EQ(ReadFile(f), "v2");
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

// ReadStart gives exactly the first bytes up to its limit, and a file longer than the limit is
// no fault (an exchange file holding more than its one record, a file that reports no size);
// a shorter one is read whole.
TEST(WholeFile, ReadStartGivesTheFirstBytesOfAFileLongerThanItsLimit) {
    TempDir dir;
    const std::string f = dir.file("einseil1.dat");
    std::string content;
    for (int i = 0; i < 1000; ++i) content.push_back(static_cast<char>(i % 251));
    WriteFile(f, content);
    for (const std::size_t limit : {std::size_t{0}, std::size_t{1}, std::size_t{714}, std::size_t{999},
                                    std::size_t{1000}, std::size_t{1001}, std::size_t{1} << 20}) {
        SCOPED_TRACE(limit);
        std::string bytes = "before";
        const whole_file::Result r = whole_file::ReadStart(f, limit, bytes);
        EXPECT_EQ(r.fault, whole_file::Fault::None) << r.Text();
        EXPECT_EQ(bytes, content.substr(0, limit));
    }
    std::string maps;
    ASSERT_TRUE(whole_file::Read("/proc/self/maps", 1 << 20, maps));
    ASSERT_GT(maps.size(), 100u);
    std::string start;
    EXPECT_TRUE(whole_file::ReadStart("/proc/self/maps", 100, start));
    EXPECT_EQ(start, maps.substr(0, 100));
    EXPECT_EQ(whole_file::ReadStart(dir.file("none"), 10, start).fault, whole_file::Fault::Missing);
}

// A file that reports no size but has content (as files under /proc do) is still read only
// up to the limit; one without an end (the page map of a process, 8 bytes for each page of
// its address space) gives "too large" at the limit instead of filling the memory.
TEST(WholeFile, AFileThatReportsNoSizeIsReadOnlyUpToTheLimit) {
    std::string bytes;
    ASSERT_EQ(fs::file_size("/proc/self/maps"), 0u);
    ASSERT_TRUE(whole_file::Read("/proc/self/maps", 1 << 20, bytes));
    ASSERT_GT(bytes.size(), 100u);
    EXPECT_EQ(whole_file::Read("/proc/self/maps", 100, bytes).fault, whole_file::Fault::TooLarge);
    EXPECT_TRUE(bytes.empty());
    ASSERT_EQ(fs::file_size("/proc/self/pagemap"), 0u);
    const whole_file::Result r = whole_file::Read("/proc/self/pagemap", 1 << 20, bytes);
    EXPECT_EQ(r.fault, whole_file::Fault::TooLarge) << r.Text();
    EXPECT_TRUE(bytes.empty());
}

// A file whose name leaves no room for the copy's long name (up to the longest name the
// folder takes, 255 bytes) is written through a copy of a short name; its check code binds
// it to that file all the same, so the next write removes it and leaves the short copy of
// another file alone.
TEST(WholeFile, WritesAFileWhoseNameIsAsLongAsTheFolderAllows) {
    TempDir dir;
    ASSERT_EQ(::pathconf(dir.path().c_str(), _PC_NAME_MAX), 255);
    const std::string other = dir.file(std::string(251, 'o') + ".tsv");
    const std::string others_copy = testing_support::KilledWrite(other, "other");
    ASSERT_FALSE(others_copy.empty());
    const struct {
        std::size_t length;
        bool long_copy_name;  // the copy's name starts with the file's: it fits in 255 bytes
    } faelle[] = {{228, true}, {229, false}, {255, false}};
    std::vector<std::string> names;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.length);
        const std::string name = std::string(f.length - 4, 'n') + ".tsv";
        const std::string path = dir.file(name);
        names.push_back(name);
        const whole_file::Result r = whole_file::Write(path, "first");
        ASSERT_TRUE(r) << r.Text();
        EXPECT_EQ(ReadFile(path), "first");
        const std::string copy = fs::path(testing_support::KilledWrite(path, "killed")).filename().string();
        if (f.long_copy_name) {
            EXPECT_EQ(copy.size(), 255u);
            EXPECT_EQ(copy.rfind("." + name + ".kyt-save.", 0), 0u) << copy;
        } else {
            EXPECT_EQ(copy.size(), 26u);
            EXPECT_EQ(copy.rfind(".kyt-save.", 0), 0u) << copy;
        }
        ASSERT_TRUE(fs::exists(dir.path() / copy));
        ASSERT_TRUE(whole_file::Write(path, "second"));
        EXPECT_EQ(ReadFile(path), "second");
        EXPECT_FALSE(fs::exists(dir.path() / copy));
    }
    names.push_back(fs::path(others_copy).filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(FolderListing(dir.path()), names);
    whole_file::RemoveStaleCopies(other);
    EXPECT_FALSE(fs::exists(others_copy));
}

// The descriptors that hold the copy (and its lock) while it is written close on exec: a
// program started meanwhile would otherwise hold the lock, and keep a killed write's copy
// from ever being removed.
std::vector<int> gCopyDescriptorFlags;

void NoteCopyDescriptors(const std::string& copy) {
    struct stat c;
    if (::stat(copy.c_str(), &c) != 0) return;
    for (const auto& e : fs::directory_iterator("/proc/self/fd")) {
        const int fd = std::stoi(e.path().filename().string());
        struct stat st;
        if (::fstat(fd, &st) == 0 && st.st_dev == c.st_dev && st.st_ino == c.st_ino)
            gCopyDescriptorFlags.push_back(::fcntl(fd, F_GETFD));
    }
}

TEST(WholeFile, TheDescriptorsHoldingTheCopyCloseOnExec) {
    TempDir dir;
    gCopyDescriptorFlags.clear();
    whole_file::SetBeforeRenameHookForTest(NoteCopyDescriptors);
    const whole_file::Result r = whole_file::Write(dir.file("vzm_8261.ini"), "[Seildatei]\n");
    whole_file::SetBeforeRenameHookForTest(nullptr);
    ASSERT_TRUE(r) << r.Text();
    ASSERT_FALSE(gCopyDescriptorFlags.empty()) << "no descriptor holds the copy before its rename";
    for (int flags : gCopyDescriptorFlags) EXPECT_TRUE(flags >= 0 && (flags & FD_CLOEXEC)) << flags;
}

// Links in a folder other users may write (world-writable or sticky, as the common
// application-data folder is): followed only when they belong to this user or to the
// folder's owner, as the kernel does for its own path walks. A link of another user there
// is refused at whatever hop of a chain it stands, naming it, and the file it leads to
// stays as it was (or is not made); in a folder only its owner writes, links are followed
// as before. Checked as this process's user and, when that is the superuser, as an ordinary
// one too, for whom permissions bind.
class SharedFolderLinks : public ::testing::Test {
protected:
    // A fresh start for the user me, whom the checks run as: the test's folder and the
    // victim's folder and file are theirs.
    void Begin(const testing_support::Account& user) {
        me = user.uid;
        for (const auto& e : fs::directory_iterator(dir.path())) fs::remove_all(e.path());
        ASSERT_EQ(::chown(dir.path().c_str(), user.uid, user.gid), 0);
        fs::create_directory(dir.path() / "victim");
        WriteFile(victim, "secret");
        ASSERT_EQ(::chown(dir.file("victim").c_str(), user.uid, user.gid), 0);
        ASSERT_EQ(::chown(victim.c_str(), user.uid, user.gid), 0);
    }
    // A link at link_path to to, owned by owner.
    static void Link(const std::string& to, const std::string& link_path, uid_t owner) {
        fs::create_symlink(to, link_path);
        ASSERT_EQ(::lchown(link_path.c_str(), owner, static_cast<gid_t>(-1)), 0);
    }
    // A folder name of the owner with the mode.
    void SharedFolder(const std::string& name, mode_t mode, uid_t owner) {
        fs::create_directory(dir.path() / name);
        ASSERT_EQ(::chown(dir.file(name).c_str(), owner, static_cast<gid_t>(-1)), 0);
        ASSERT_EQ(::chmod(dir.file(name).c_str(), mode), 0);
    }
    // Writes through path and checks whether the link was followed.
    void ExpectFollowed(const std::string& path, bool followed, const std::string& refused_link) {
        WriteFile(victim, "secret");
        std::error_code ec;
        fs::remove(dir.file("victim/new"), ec);
        for (const std::string& end : {std::string("victim.txt"), std::string("new")}) {
            const std::string link = path + (end == "new" ? ".new" : "");
            SCOPED_TRACE(link);
            const whole_file::Result r = whole_file::Write(link, "planted");
            const std::string target = dir.file("victim/" + end);
            if (followed) {
                EXPECT_TRUE(r) << r.Text();
                EXPECT_EQ(ReadFile(target), "planted");
                continue;
            }
            EXPECT_EQ(r.fault, whole_file::Fault::ForeignLink);
            EXPECT_EQ(r.target, end == "new" ? refused_link + ".new" : refused_link);
            EXPECT_EQ(r.Text(), "a link of another user in a shared folder");
            EXPECT_EQ(whole_file::Target(link).fault, whole_file::Fault::ForeignLink);
            if (end == "new") EXPECT_FALSE(fs::exists(target));
            else EXPECT_EQ(ReadFile(target), "secret");
        }
        const std::vector<std::string> made{"new", "victim.txt"}, untouched{"victim.txt"};
        EXPECT_EQ(FolderListing(dir.path() / "victim"), followed ? made : untouched);
    }
    // Links named name and name.new to the victim's file and to a file not there yet.
    void Links(const std::string& name, uid_t owner) {
        Link(victim, dir.file(name), owner);
        Link(dir.file("victim/new"), dir.file(name + ".new"), owner);
    }

    TempDir dir;
    const std::string victim = dir.file("victim/victim.txt");
    uid_t me = ::geteuid();
};

// Without the superuser no link of another user can be made: the user's own links.
TEST_F(SharedFolderLinks, TheUsersOwnLinksAreFollowedInAnyFolder) {
    for (const testing_support::Account& user : testing_support::TestUsers()) {
        SCOPED_TRACE("as user " + std::to_string(user.uid));
        Begin(user);
        EXPECT_TRUE(testing_support::RunAs(user, [&] {
            for (mode_t mode : {01777u, 0777u, 0700u}) {
                SCOPED_TRACE(mode);
                const std::string name = "shared" + std::to_string(mode);
                SharedFolder(name, mode, me);
                Links(name + "/mine", me);
                ExpectFollowed(dir.file(name + "/mine"), true, "");
            }
        }));
    }
}

TEST_F(SharedFolderLinks, AnotherUsersLinkIsFollowedOnlyWhereOnlyItsOwnerOrTheFoldersWrites) {
    if (::geteuid() != 0) GTEST_SKIP() << "links of another user need the superuser";
    const uid_t other = 65534, third = 65533;
    enum Who { Me, Other, Third };
    const struct {
        const char* fall;
        mode_t mode;
        Who folder_owner;
        Who link_owner;
        bool followed;
    } faelle[] = {
        {"sticky, world-writable: another user's link", 01777, Me, Other, false},
        {"world-writable, not sticky", 0777, Me, Other, false},
        {"sticky, writable by its group only", 01770, Me, Other, false},
        {"sticky, world-writable: the folder owner's link", 01777, Other, Other, true},
        {"sticky, world-writable: the user's link in another's folder", 01777, Other, Me, true},
        {"sticky, world-writable: a third user's link in another's folder", 01777, Other, Third, false},
        {"private folder: another user's link", 0755, Me, Other, true},
    };
    for (const testing_support::Account& user : testing_support::TestUsers()) {
        SCOPED_TRACE("as user " + std::to_string(user.uid));
        Begin(user);
        auto uid = [&](Who w) { return w == Me ? me : w == Other ? other : third; };
        // Made by the superuser: each case in a folder of its own.
        int n = 0;
        for (const auto& f : faelle) {
            const std::string folder = "shared" + std::to_string(++n);
            SharedFolder(folder, f.mode, uid(f.folder_owner));
            Links(folder + "/link", uid(f.link_owner));
        }
        // At every hop of a chain: the user's link in a private folder leads to another
        // user's link in the shared one, which is the one refused and named.
        SharedFolder("chain", 01777, me);
        Links("chain/second", other);
        Link(dir.file("chain/second"), dir.file("first"), me);
        Link(dir.file("chain/second.new"), dir.file("first.new"), me);
        EXPECT_TRUE(testing_support::RunAs(user, [&] {
            int k = 0;
            for (const auto& f : faelle) {
                SCOPED_TRACE(f.fall);
                const std::string link = dir.file("shared" + std::to_string(++k) + "/link");
                ExpectFollowed(link, f.followed, link);
            }
            ExpectFollowed(dir.file("first"), false, dir.file("chain/second"));
            // A link of another user is also refused at the start: the copies of killed
            // writes the file it leads to has are not looked for there.
            const std::string copy = testing_support::KilledWrite(victim, "half");
            whole_file::RemoveStaleCopies(dir.file("shared1/link"));
            EXPECT_TRUE(fs::exists(copy));
            Link(victim, dir.file("shared1/mine"), me);
            whole_file::RemoveStaleCopies(dir.file("shared1/mine"));
            EXPECT_FALSE(fs::exists(copy));
        }));
    }
}

}  // namespace
