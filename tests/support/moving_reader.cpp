/*
 * Sets up a file that one account may only read yet may rename, and a forked process that keeps
 * renaming it while holding a reader's lock. The constructor's child becomes the account, opens
 * the file read-only, takes the lock, moves the file away and back, and then sends 'm' over one
 * pipe. It repeats the moves until the parent closes a second pipe. End closes that pipe, reaps
 * the child and keeps its exit code.
 */
#include "support/moving_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "platform/file/lock_call.h"
#include "support/planted_link.h"
#include "support/temp_dir.h"

namespace testing_support {

namespace {

constexpr auto kLongest = std::chrono::seconds(25);
constexpr int kEveryMs = 100;

// Renames the file away and back; false where either failed.
bool AwayAndBack(const std::string& path, const std::string& away) {
    return std::rename(path.c_str(), away.c_str()) == 0 && std::rename(away.c_str(), path.c_str()) == 0;
}

}  // namespace

std::string MembersFileInTeamFolder(const std::filesystem::path& dir, const std::string& name,
                                    const std::string& content) {
    // Every account must be able to pass through dir to reach the team's folder; any failed step
    // returns an empty path.
    if (::chmod(dir.c_str(), 0755) != 0) return {};
    const std::filesystem::path team = dir / "team";
    MakeTeamFolder(team, TeamFolders().front());
    const std::string path = (team / name).string();
    WriteFile(path, content);
    if (::chown(path.c_str(), kMember.uid, kTeamGroup) != 0 || ::chmod(path.c_str(), 0644) != 0) return {};
    return path;
}

MovingReader::MovingReader(const Account& account, const std::string& path) {
    int ready[2], stop[2];
    if (::pipe(ready) != 0 || ::pipe(stop) != 0) throw std::runtime_error("pipe");
    child_ = ::fork();
    if (child_ < 0) throw std::runtime_error("fork");
    if (child_ == 0) {
        ::close(ready[0]);
        ::close(stop[1]);
        auto tell = [&](char c) {
            if (::write(ready[1], &c, 1) != 1) ::_exit(9);
        };
        if (!Become(account)) ::_exit(5);
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) ::_exit(1);
        // A read-write open that succeeds means the account could write the file, which this scene
        // rules out: exit 2.
        if (::open(path.c_str(), O_RDWR | O_CLOEXEC) >= 0) ::_exit(2);  // it must only read
        if (whole_file::FileLock(fd, LOCK_SH | LOCK_NB | whole_file::kWriters) != 0) ::_exit(3);
        const std::string away = path + ".mv";
        if (!AwayAndBack(path, away)) ::_exit(4);
        tell('m');
        const auto began = std::chrono::steady_clock::now();
        struct pollfd told {stop[0], POLLIN, 0};
        // Until the test closes its end (a hang-up, or a read of nothing) or the longest time.
        while (std::chrono::steady_clock::now() - began < kLongest) {
            // Nonzero means stop hung up because the parent closed its end, or poll failed; 0 is
            // the 100 ms timeout, so the file is moved again.
            if (::poll(&told, 1, kEveryMs) != 0) break;
            if (!AwayAndBack(path, away)) ::_exit(4);
        }
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(stop[0]);
    stop_ = stop[1];
    char c = 0;
    // ready[1] is closed above, so a child that exits early gives end-of-file here and leaves
    // moving_ false instead of blocking.
    moving_ = ::read(ready[0], &c, 1) == 1 && c == 'm';
    ::close(ready[0]);
}

int MovingReader::End() {
    if (stop_ >= 0) ::close(stop_);
    stop_ = -1;
    if (child_ > 0) {
        int status = 0;
        while (::waitpid(child_, &status, 0) < 0 && errno == EINTR) {
        }
        // A child ended by a signal gives -1. code_ is kept, so later calls and the destructor
        // return the same value.
        code_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        child_ = -1;
    }
    return code_;
}

MovingReader::~MovingReader() { End(); }

}  // namespace testing_support
