// PDF print jobs in a folder others may write: the print folder is walked and made as a save
// walks (another member's link on its way refuses the job, naming the link, and the user reads
// why), each job's file is made new there and written through its descriptor only: another
// member who puts a link in the place of each new job file leads no job into the file the link
// names, and a job whose file was replaced is not told done. An abandoned job removes its file
// only where the name still is that file.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "frame/mod01.h"
#include "platform/vb/vb_error.h"
#include "printing/tbb_fixture.h"
#include "qt/painter_surface.h"
#include "qt/pdf_job_file.h"
#include "qt_app.h"
#include "support/access_lists.h"
#include "support/as_user.h"
#include "support/full_at_close_disk.h"
#include "support/planted_link.h"
#include "support/repeated.h"
#include "support/temp_dir.h"
#include "support/together.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Account;
using testing_support::FolderListing;
using testing_support::ReadFile;
using testing_support::TempDir;

// One drawing call: a job begins with it.
void Draw(qtview::PrinterSurface& p) {
    p.CurrentX = 1000;
    p.CurrentY = 1000;
    p.Print("Stromstärke 2345 A");
    p.Line(500, 500, 11000, 16000);
}

bool Endet_mit(const std::string& text, const std::string& ende) {
    return text.size() >= ende.size() && text.compare(text.size() - ende.size(), ende.size(), ende) == 0;
}

bool IsPdf(const std::string& bytes) {
    return bytes.rfind("%PDF-", 0) == 0 && bytes.find("%%EOF", bytes.size() > 8 ? bytes.size() - 8 : 0) != std::string::npos;
}

// Names shared by processes: the jobs told done, the files another member replaced only once
// their job was done.
struct Names {
    static constexpr int kMost = 512;
    std::atomic<int> n{0};
    char name[kMost][64] = {};
    void Add(const std::string& s) {
        const int i = n.fetch_add(1);
        if (i < kMost) std::strncpy(name[i], s.c_str(), sizeof name[i] - 1);
    }
    bool Has(const std::string& s) const {
        for (int i = 0; i < n.load() && i < kMost; ++i)
            if (s == name[i]) return true;
        return false;
    }
};

// Another member's one pass over the print folder: every job file of the printing user with an
// even number that is still empty is replaced by a link to the private file (a link made beside
// it, renamed over it); where the job was done by then (the file it replaced holds a whole PDF),
// that is noted. The odd ones are left alone: those jobs are done, each with its PDF.
bool ReplaceNewJobFiles(const std::string& folder, const std::string& private_file, uid_t printer, Names& done) {
    DIR* listing = ::opendir(folder.c_str());
    if (!listing) return true;
    const int dir = ::dirfd(listing);
    const std::string planted = ".planted" + std::to_string(::getpid());
    while (const dirent* e = ::readdir(listing)) {
        const std::string name = e->d_name;
        if (name.rfind("KYT_", 0) != 0 || name.size() < 5 || (name[name.size() - 5] - '0') % 2 != 0) continue;
        const int fd = ::openat(dir, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st;
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == printer && st.st_size == 0 &&
            ::symlinkat(private_file.c_str(), dir, planted.c_str()) == 0) {
            if (::renameat(dir, planted.c_str(), dir, name.c_str()) != 0) ::unlinkat(dir, planted.c_str(), 0);
            std::string bytes(1 << 16, '\0');
            const ssize_t n = ::pread(fd, bytes.data(), bytes.size(), 0);
            if (n > 0 && IsPdf(bytes.substr(0, static_cast<std::size_t>(n)))) done.Add(name);
        }
        ::close(fd);
    }
    ::closedir(listing);
    return true;
}

// Who prints, and the private file another member's links lead to.
struct Victim {
    const char* what;
    const Account* printer;
    mode_t folder_mode;
    mode_t file_mode;
};

TEST(PrintJobs, AnotherMemberReplacingEachNewJobFileWithALinkLeadsNoJobIntoThePrivateFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "a team's folder and another member's links need the superuser";
    qt_test::App();
    const Victim victims[] = {
        {"a member's private file", &testing_support::kMember, 0700, 0600},
        {"the superuser's file in a system folder", &testing_support::kSuperuser, 0755, 0644},
    };
    const std::string kPrivate = "private content, never a printout\n";
    for (const Victim& v : victims) {
        SCOPED_TRACE(v.what);
        TempDir dir;
        ::chmod(dir.path().c_str(), 0755);
        const std::string file = testing_support::PrivateFile(
            dir.path(), *v.printer, "notes.txt", [&](const std::string& p) { testing_support::WriteFile(p, kPrivate); });
        ASSERT_EQ(::chmod(fs::path(file).parent_path().c_str(), v.folder_mode), 0);
        ASSERT_EQ(::chmod(file.c_str(), v.file_mode), 0);
        testing_support::MakeTeamFolder(dir.path() / "team", testing_support::TeamFolders()[0]);
        const std::string team = dir.file("team");
        testing_support::SharedMemory shared;
        Names* told_done = shared.Make<Names>();
        Names* replaced_when_done = shared.Make<Names>();
        std::atomic<int>* refused = shared.Make<std::atomic<int>>();
        ASSERT_TRUE(told_done && replaced_when_done && refused);
        testing_support::Repeated member(testing_support::kOtherMember, [&] {
            return ReplaceNewJobFiles(team, file, v.printer->uid, *replaced_when_done);
        });
        ASSERT_TRUE(member.Running());
        EXPECT_TRUE(testing_support::RunAs(*v.printer, [&] {
            ::umask(022);  // the member may read the job files, to see which are done
            LangId = 2;
            qtview::PrinterSurface pdf{qtview::kPdfPrinterName};
            pdf.SetOutputFolder(team);
            for (int job = 0; job < 120; ++job) {
                try {
                    Draw(pdf);
                    pdf.EndDoc();
                    told_done->Add(fs::path(pdf.Files().back()).filename().string());
                } catch (const vb::VbError& e) {
                    EXPECT_EQ(e.number(), vb::errPrinter);
                    EXPECT_NE(e.description().find("was replaced by another one while printing"), std::string::npos)
                        << e.description();
                    ++*refused;
                    if (pdf.JobOpen()) pdf.KillDoc();
                }
            }
        }));
        EXPECT_GT(member.Stop(), 0);
        EXPECT_EQ(ReadFile(file), kPrivate);
        struct stat st {};
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, v.file_mode);
        EXPECT_EQ(st.st_uid, v.printer->uid);
        EXPECT_EQ(FolderListing(fs::path(file).parent_path()), std::vector<std::string>{"notes.txt"});
        // Every job told done left a whole PDF of the printing user under its name, unless the
        // member replaced it only after it was done.
        ASSERT_LE(told_done->n.load(), Names::kMost);
        for (int i = 0; i < told_done->n.load(); ++i) {
            const std::string name = told_done->name[i];
            if (replaced_when_done->Has(name)) continue;
            SCOPED_TRACE(name);
            struct stat job {};
            ASSERT_EQ(::lstat((team + "/" + name).c_str(), &job), 0);
            EXPECT_TRUE(S_ISREG(job.st_mode));
            EXPECT_EQ(job.st_uid, v.printer->uid);
            EXPECT_TRUE(IsPdf(ReadFile(team + "/" + name)));
        }
        EXPECT_EQ(told_done->n.load() + refused->load(), 120);
        std::printf("[ %s: %d jobs done, %d refused, %d replaced once done ]\n", v.what, told_done->n.load(),
                    refused->load(), replaced_when_done->n.load());
    }
}

// A print folder whose parents are missing: all of them made, as any program makes a folder.
TEST(PrintJobs, APrintFolderWhoseParentsAreMissingIsMade) {
    qt_test::App();
    TempDir dir;
    const std::string folder = dir.file("a/b/print");
    ASSERT_EQ(::setenv("KYT_PRINT_DIR", folder.c_str(), 1), 0);
    qtview::PrinterSurface pdf{qtview::kPdfPrinterName};
    Draw(pdf);
    pdf.EndDoc();
    ::unsetenv("KYT_PRINT_DIR");
    ASSERT_EQ(pdf.Files().size(), 1u);
    EXPECT_EQ(fs::path(pdf.Files()[0]).parent_path(), folder);
    EXPECT_TRUE(IsPdf(ReadFile(pdf.Files()[0])));
    const mode_t mask = ::umask(0);
    ::umask(mask);
    for (const char* made : {"a", "a/b", "a/b/print"}) {
        struct stat st {};
        ASSERT_EQ(::stat(dir.file(made).c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0777u & ~mask) << made;
    }
}

// An abandoned job removes its file; a file someone else put under its name meanwhile stays.
TEST(PrintJobs, AnAbandonedJobRemovesOnlyItsOwnFile) {
    qt_test::App();
    TempDir dir;
    qtview::PrinterSurface pdf{qtview::kPdfPrinterName};
    pdf.SetOutputFolder(dir.path().string());
    Draw(pdf);
    pdf.KillDoc();
    EXPECT_TRUE(FolderListing(dir.path()).empty());

    Draw(pdf);
    const std::vector<std::string> names = FolderListing(dir.path());
    ASSERT_EQ(names.size(), 1u);
    testing_support::WriteFile(dir.file("other"), "someone else's");
    fs::rename(dir.file("other"), dir.file(names[0]));
    pdf.KillDoc();
    EXPECT_EQ(FolderListing(dir.path()), names);
    EXPECT_EQ(ReadFile(dir.file(names[0])), "someone else's");
    EXPECT_TRUE(pdf.Files().empty());
}

// A job whose painter fails to start is refused (error 482) and removes the file it made.
TEST(PrintJobs, AJobWhosePainterFailsToStartLeavesNoFile) {
    qt_test::App();
    TempDir dir;
    qtview::PrinterSurface pdf{qtview::kPdfPrinterName};
    pdf.SetOutputFolder(dir.path().string());
    qtview::SetPainterFailureForTest(true);
    int number = 0;
    try {
        Draw(pdf);
    } catch (const vb::VbError& e) {
        number = e.number();
    }
    qtview::SetPainterFailureForTest(false);
    EXPECT_EQ(number, vb::errPrinter);
    EXPECT_TRUE(FolderListing(dir.path()).empty());
    EXPECT_TRUE(pdf.Files().empty());
}

// A job whose PDF file the disk does not take whole (a full disk; here the process's limit on a
// file's size) is not told done: error 482 says why, in the user's language, and no part of the
// file is left.
TEST(PrintJobs, AJobTheDiskDoesNotTakeWholeIsToldAndLeavesNoFile) {
    qt_test::App();
    for (const int16_t sprache : {1, 2}) {
        SCOPED_TRACE(sprache);
        LangId = sprache;
        TempDir dir;
        qtview::PrinterSurface pdf{qtview::kPdfPrinterName};
        pdf.SetOutputFolder(dir.path().string());
        Draw(pdf);
        struct rlimit before {};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
        struct rlimit small = before;
        small.rlim_cur = 4096;
        void (*const xfsz)(int) = std::signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        std::string told;
        int number = 0;
        try {
            pdf.EndDoc();
        } catch (const vb::VbError& e) {
            number = e.number();
            told = e.description();
        }
        ::setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, xfsz);
        EXPECT_EQ(number, 482);
        EXPECT_NE(told.find(sprache == 1 ? "konnte nicht geschrieben werden" : "could not be written"),
                  std::string::npos)
            << told;
        EXPECT_TRUE(FolderListing(dir.path()).empty());
        EXPECT_TRUE(pdf.Files().empty());
    }
    LangId = 1;
}

// A print folder the user may not write: the job is refused at once with the system's reason,
// the folder named, in the user's language; nothing is made there.
TEST(PrintJobs, APrintFolderTheUserMayNotWriteIsToldWhyAtOnce) {
    qt_test::App();
    TempDir dir;
    ::chmod(dir.path().c_str(), 0755);
    const std::string folder = dir.file("closed");
    fs::create_directory(folder);
    const testing_support::Account user = testing_support::BoundUser();
    ASSERT_EQ(::chown(folder.c_str(), user.uid, user.gid), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    EXPECT_TRUE(testing_support::RunAs(user, [&] {
        for (const int16_t sprache : {1, 2}) {
            LangId = sprache;
            qtview::PrinterSurface pdf{qtview::kPdfPrinterName};
            pdf.SetOutputFolder(folder);
            try {
                Draw(pdf);
                ADD_FAILURE() << "the job began";
            } catch (const vb::VbError& e) {
                EXPECT_EQ(e.number(), vb::errPrinter);
                EXPECT_EQ(e.description(),
                          sprache == 1 ? "Der Ausdruck kann nicht als PDF-Datei gespeichert werden: Ordner \"" + folder +
                                             "\": keine Berechtigung (" + std::strerror(EACCES) + ")."
                                       : "The printout cannot be saved as a PDF file: folder \"" + folder +
                                             "\": " + std::strerror(EACCES) + ".");
            }
            EXPECT_TRUE(pdf.Files().empty());
        }
    }));
    LangId = 1;
    EXPECT_TRUE(FolderListing(folder).empty());
}

// The reason a job whose file did not take all of it gives after its file's name, by language.
std::string NoSpaceLeft(int16_t sprache) {
    const std::string reason = std::strerror(ENOSPC);
    return sprache == 1 ? "\" konnte nicht geschrieben werden: kein Speicherplatz mehr (" + reason + ")."
                        : "\" could not be written: " + reason + ".";
}

// A page of forty lines of text, each with a rule.
void DrawPage(qtview::PrinterSurface& p, int page) {
    for (int line = 0; line < 40; ++line) {
        p.CurrentX = 500;
        p.CurrentY = 500 + line * 300;
        p.Print("Seite " + std::to_string(page) + ", Zeile " + std::to_string(line) + ": Stromstärke 2345 A, 80 °C");
        p.Line(500, 700 + line * 300, 11000, 700 + line * 300);
    }
}

// Runs body in a process of its own, where alone the disk it mounts is seen; the code body
// returns (or the one the process ends with), -1 where it did not end normally.
constexpr int kNoDiskOfItsOwn = 77;  // where the system lets a test mount none
int InAProcessOfItsOwn(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        const int code = body();
        std::fflush(stdout);
        ::_exit(code);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// Mounts a memory file system of 256 KB (options: its mount options) at folder, seen by this
// process alone: in a mount namespace of its own, which an ordinary user gets within a user
// namespace of its own (its user and group kept). False where the system allows neither.
bool SmallDiskOfItsOwn(const std::string& folder, const std::string& options = "size=256k") {
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (::unshare(CLONE_NEWNS) != 0) {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        const auto put = [](const char* file, const std::string& text) {
            const int fd = ::open(file, O_WRONLY | O_CLOEXEC);
            const bool done = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
            if (fd >= 0) ::close(fd);
            return done;
        };
        const std::string uids = std::to_string(uid) + " " + std::to_string(uid) + " 1";
        const std::string gids = std::to_string(gid) + " " + std::to_string(gid) + " 1";
        if (!put("/proc/self/setgroups", "deny") || !put("/proc/self/uid_map", uids) || !put("/proc/self/gid_map", gids))
            return false;
    }
    return ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("none", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

// A job on a full disk (a small one of its own, full but for a block, which the job's dozen
// pages outgrow) is not told done: error 482 names the file and gives the disk's own reason, in
// the user's language, and no file is left. Run in a process of its own, where alone the small
// disk is mounted; skipped where the system lets a test mount none.
TEST(PrintJobs, AJobOnAFullDiskIsToldNoSpaceLeftAndLeavesNoFile) {
    qt_test::App();
    TempDir dir;
    const std::string disk = dir.file("disk");
    fs::create_directory(disk);
    const int code = InAProcessOfItsOwn([&] {
        if (!SmallDiskOfItsOwn(disk)) ::_exit(kNoDiskOfItsOwn);
        int failed = 0;
        for (const int16_t sprache : {1, 2}) {
            LangId = sprache;
            const std::string filler = disk + "/filler";
            const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            const std::string block(4096, 'x');
            while (fd >= 0 && ::write(fd, block.data(), block.size()) > 0) {
            }
            if (fd < 0 || ::ftruncate(fd, ::lseek(fd, 0, SEEK_CUR) - 4096) != 0) ::_exit(2);
            ::close(fd);
            qtview::PrinterSurface pdf{qtview::kPdfPrinterName};
            pdf.SetOutputFolder(disk + "/jobs");
            std::string told;
            try {
                for (int page = 1; page <= 12; ++page) {
                    if (page > 1) pdf.NewPage();
                    DrawPage(pdf, page);
                }
                pdf.EndDoc();
            } catch (const vb::VbError& e) {
                told = std::to_string(e.number()) + " " + e.description();
            }
            ::unlink(filler.c_str());
            if (told.rfind("482 ", 0) != 0 || !Endet_mit(told, NoSpaceLeft(sprache))) {
                std::printf("LangId %d: told \"%s\"\n", sprache, told.c_str());
                ++failed;
            }
            if (!FolderListing(disk + "/jobs").empty() || !pdf.Files().empty()) {
                std::printf("LangId %d: a file is left, or the job was told done\n", sprache);
                ++failed;
            }
        }
        return failed == 0 ? 0 : 1;
    });
    if (code == kNoDiskOfItsOwn) GTEST_SKIP() << "no memory file system of its own to be had";
    EXPECT_EQ(code, 0);
    LangId = 1;
}

// A print folder where no file can be made for a reason other than a name taken (a disk of its
// own without a free inode): the job is refused at once with the system's reason, the folder
// named, in the user's language, after one name tried (not thousands, then told "file exists").
// Run in a process of its own, where alone the small disk is mounted; skipped where the system
// lets a test mount none.
TEST(PrintJobs, AJobFileTheDiskHasNoRoomToNameIsToldWhyAfterOneTry) {
    qt_test::App();
    TempDir dir;
    const std::string disk = dir.file("disk");
    fs::create_directory(disk);
    const int code = InAProcessOfItsOwn([&] {
        if (!SmallDiskOfItsOwn(disk, "size=256k,nr_inodes=16")) ::_exit(kNoDiskOfItsOwn);
        const std::string folder = disk + "/jobs";
        if (::mkdir(folder.c_str(), 0777) != 0) ::_exit(2);
        for (int n = 0;; ++n) {  // every inode taken
            const int fd = ::open((disk + "/" + std::to_string(n)).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (fd < 0 && errno == ENOSPC) break;
            if (fd < 0 || n > 64) ::_exit(3);
            ::close(fd);
        }
        static int tried = 0;
        qtview::SetJobNameTriedHookForTest([](const std::string&) { ++tried; });
        const std::string reason = std::strerror(ENOSPC);
        int failed = 0;
        for (const int16_t sprache : {1, 2}) {
            LangId = sprache;
            tried = 0;
            qtview::PrinterSurface pdf{qtview::kPdfPrinterName};
            pdf.SetOutputFolder(folder);
            std::string told;
            try {
                Draw(pdf);
                pdf.EndDoc();
            } catch (const vb::VbError& e) {
                told = std::to_string(e.number()) + " " + e.description();
            }
            const std::string expected =
                sprache == 1 ? "482 Der Ausdruck kann nicht als PDF-Datei gespeichert werden: Ordner \"" + folder +
                                   "\": kein Speicherplatz mehr (" + reason + ")."
                             : "482 The printout cannot be saved as a PDF file: folder \"" + folder + "\": " + reason + ".";
            if (told != expected || tried != 1 || !pdf.Files().empty() || !FolderListing(folder).empty()) {
                std::printf("LangId %d: told \"%s\" after %d names tried\n", sprache, told.c_str(), tried);
                ++failed;
            }
        }
        return failed == 0 ? 0 : 1;
    });
    if (code == kNoDiskOfItsOwn) GTEST_SKIP() << "no memory file system of its own to be had";
    EXPECT_EQ(code, 0);
}

// A folder that tells a full disk only as the job's file is closed (a network folder): the job
// says so all the same, with the disk's own reason, and leaves no file.
TEST(PrintJobs, AFullDiskToldOnlyAtTheCloseIsToldNoSpaceLeft) {
    qt_test::App();
    for (const int16_t sprache : {1, 2}) {
        SCOPED_TRACE(sprache);
        LangId = sprache;
        TempDir dir;
        qtview::PrinterSurface pdf{qtview::kPdfPrinterName};
        pdf.SetOutputFolder(dir.path().string());
        Draw(pdf);
        qtview::SetJobFileCloseFailureForTest(ENOSPC);
        std::string told;
        try {
            pdf.EndDoc();
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.number(), vb::errPrinter);
            told = e.description();
        }
        qtview::SetJobFileCloseFailureForTest(0);
        EXPECT_TRUE(Endet_mit(told, NoSpaceLeft(sprache))) << told;
        EXPECT_TRUE(FolderListing(dir.path()).empty());
        EXPECT_TRUE(pdf.Files().empty());
    }
    LangId = 1;
}

// The same where the file system itself takes every write and tells the full disk only as the
// job's file is closed (one of its own, as a network folder does): the close's own error is the
// one told, with the disk's reason, and no file is left. Run in a process of its own, where alone
// the file system is mounted; skipped where the system lets a test mount none.
TEST(PrintJobs, AFullDiskTheFileSystemTellsOnlyAtTheCloseIsToldWithItsReason) {
    qt_test::App();
    TempDir dir;
    const std::string disk = dir.file("disk");
    fs::create_directory(disk);
    const int code = InAProcessOfItsOwn([&] {
        const testing_support::FullAtCloseDisk full(disk);
        if (!full.Mounted()) ::_exit(kNoDiskOfItsOwn);
        ::alarm(120);  // a file system that stopped answering ends the test here, as a failure
        int failed = 0;
        for (const int16_t sprache : {1, 2}) {
            LangId = sprache;
            const int full_before = full.FullCloses();
            qtview::PrinterSurface pdf{qtview::kPdfPrinterName};
            pdf.SetOutputFolder(disk);
            std::string told;
            try {
                Draw(pdf);
                pdf.EndDoc();
            } catch (const vb::VbError& e) {
                told = std::to_string(e.number()) + " " + e.description();
            }
            if (told.rfind("482 ", 0) != 0 || !Endet_mit(told, NoSpaceLeft(sprache)) ||
                full.FullCloses() != full_before + 1) {
                std::printf("LangId %d: told \"%s\"\n", sprache, told.c_str());
                ++failed;
            }
            if (!full.Names().empty() || !pdf.Files().empty()) {
                std::printf("LangId %d: a file is left, or the job was told done\n", sprache);
                ++failed;
            }
        }
        return failed == 0 ? 0 : 1;
    });
    if (code == kNoDiskOfItsOwn) GTEST_SKIP() << "no file system of its own to be had";
    EXPECT_EQ(code, 0);
}

// The print folder ($KYT_PRINT_DIR) is a link another member put in a team's folder, to a
// private folder: the printout is refused, error 482 with the printer's message and, on a line
// of its own, the link named and why, in the user's language; nothing is made where it leads.
class PrintFolderLink : public TbbPrintTest {
protected:
    void SetUp() override {
        qt_test::App();
        TbbPrintTest::SetUp();
        druck::Drucker_ersetzen(&pdf);
    }
    void TearDown() override {
        ::unsetenv("KYT_PRINT_DIR");
        TbbPrintTest::TearDown();
    }
    qtview::PrinterSurface pdf{qtview::kPdfPrinterName};
};

TEST_F(PrintFolderLink, IsRefusedNamingTheLinkInTheUsersLanguage) {
    if (::geteuid() != 0) GTEST_SKIP() << "a team's folder and another member's link need the superuser";
    for (const testing_support::TeamFolder& kind : testing_support::TeamFolders()) {
        for (const char* below : {"", "/jobs"}) {
            SCOPED_TRACE(std::string(kind.what) + ", below the link: " + below);
            TempDir dir;
            ::chmod(dir.path().c_str(), 0755);
            const std::string file = testing_support::PrivateFile(
                dir.path(), testing_support::kSuperuser, "notes.txt",
                [](const std::string& p) { testing_support::WriteFile(p, "private"); });
            const std::string own = fs::path(file).parent_path().string();
            testing_support::MakeTeamFolder(dir.path() / "team", kind);
            const std::string link = dir.file("team/print");
            testing_support::LinkOf(testing_support::kOtherMember, own, link);
            ASSERT_EQ(::setenv("KYT_PRINT_DIR", (link + below).c_str(), 1), 0);
            for (const int16_t sprache : {1, 2}) {
                dialoge.messages.clear();
                LangId = sprache;
                Stromtabelle(20, 80, 2, {0.6, 1.0});
                M_Druckausgabe();
                EXPECT_TRUE(pdf.Files().empty());
                ASSERT_EQ(dialoge.messages.size(), 2u);
                const std::string grund =
                    sprache == 1 ? "Der Ausdruck kann nicht als PDF-Datei gespeichert werden: Ordner \"" + link + below +
                                       "\": \"" + link + "\" ist eine Verknüpfung eines anderen Benutzers in einem "
                                       "gemeinsamen Ordner."
                                 : "The printout cannot be saved as a PDF file: folder \"" + link + below + "\": \"" +
                                       link + "\" is a link of another user in a shared folder.";
                EXPECT_EQ(dialoge.messages[1].prompt, "Error 482 in PRINT_Modul.S01_print_tab_stat_TBB_1\r\n" + grund + "\r\n");
            }
            EXPECT_EQ(FolderListing(own), std::vector<std::string>{"notes.txt"});
            EXPECT_EQ(ReadFile(file), "private");
            EXPECT_EQ(FolderListing(dir.path() / "team"), std::vector<std::string>{"print"});
        }
    }
}

}  // namespace

namespace {

// A job's file ends with the rights any program's new file gets in the print folder (0666 under
// the process's mask, or the folder's default access list under it), for every mask and list;
// as the superuser and as an ordinary user.
TEST(PrintJobs, AJobFileEndsWithTheRightsAnyProgramsNewFileGetsInItsFolder) {
    qt_test::App();
    testing_support::ExpectRightsAsBefore(
        [](const std::string&) {},
        [](const std::string& folder) {
            qtview::PrinterSurface pdf{qtview::kPdfPrinterName};
            pdf.SetOutputFolder(folder);
            Draw(pdf);
            pdf.EndDoc();
            ASSERT_EQ(pdf.Files().size(), 1u);
            ASSERT_EQ(::rename(pdf.Files()[0].c_str(), (folder + "/job.pdf").c_str()), 0);
        },
        {{"job.pdf", "any"}});
}

}  // namespace
