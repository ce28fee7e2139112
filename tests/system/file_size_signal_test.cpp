// Under a file-size limit a save fails with its message instead of the signal ending the
// program; programs started from ours get the signal's usual effect back.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/file/whole_file.h"
#include "platform/system/system.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

// Runs schritt in a forked child with the file-size limit at grenze bytes and without core
// files: the child's status.
template <class Schritt>
int Im_Kind_mit_Grenze(rlim_t grenze, Schritt schritt) {
    const pid_t kind = ::fork();
    if (kind == 0) {
        const struct rlimit kein_kern {0, 0};
        ::setrlimit(RLIMIT_CORE, &kein_kern);
        struct rlimit dateigroesse {};
        ::getrlimit(RLIMIT_FSIZE, &dateigroesse);
        dateigroesse.rlim_cur = grenze;
        if (::setrlimit(RLIMIT_FSIZE, &dateigroesse) != 0) ::_exit(90);
        ::_exit(schritt());
    }
    int status = 0;
    while (::waitpid(kind, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

TEST(IgnoreFileSizeSignal, AWritePastTheFileSizeLimitFailsWithItsReason) {
    TempDir tmp;
    const std::string datei = tmp.file("liste.tsv");
    const int status = Im_Kind_mit_Grenze(4096, [&] {
        sys::IgnoreFileSizeSignal();
        const whole_file::Result r = whole_file::Write(datei, std::string(65536, 'x'));
        if (r) return 1;
        return r.fault == whole_file::Fault::System && r.error == EFBIG ? 0 : 2;
    });
    EXPECT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: written, 2: another fault";
    // The copy the failed write made is gone; the file was never there.
    EXPECT_TRUE(testing_support::FolderListing(tmp.path()).empty());
}

TEST(IgnoreFileSizeSignal, AProgramStartedFromOursDoesNotInheritIt) {
    TempDir tmp;
    const std::string marke = tmp.file("sigign");
    const std::string programm = tmp.file("programm");
    testing_support::WriteFile(programm, "#!/bin/sh\ngrep SigIgn /proc/$$/status > '" + marke + ".tmp'; mv '" + marke +
                                             ".tmp' '" + marke + "'\n");
    ::chmod(programm.c_str(), 0755);
    const int status = Im_Kind_mit_Grenze(RLIM_INFINITY, [&] {
        sys::IgnoreFileSizeSignal();
        return sys::StartProgram(programm) ? 0 : 1;
    });
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // the program runs detached: it may start late on a busy machine, never not at all
    const auto bis = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!fs::exists(marke) && std::chrono::steady_clock::now() < bis)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const std::string zeile = testing_support::ReadFile(marke);
    ASSERT_EQ(zeile.rfind("SigIgn:", 0), 0u) << zeile;
    const unsigned long long ignoriert = std::stoull(zeile.substr(7), nullptr, 16);
    EXPECT_EQ(ignoriert & (1ull << (SIGXFSZ - 1)), 0u) << zeile;
}

}  // namespace
