#include "support/write_watcher.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <map>
#include <vector>

#include "platform/file/whole_file.h"

namespace testing_support {

namespace {

constexpr int kMaxKept = 2000;                    // descriptors kept at most
constexpr int kTriesPerName = 200;                // opens of one name, after its last event
constexpr auto kLongest = std::chrono::seconds(120);  // the watch ends by itself past this

struct Got {
    uint64_t dev, ino;
};

bool ReadWhole(int fd, void* data, std::size_t n) {
    char* p = static_cast<char*>(data);
    while (n > 0) {
        const ssize_t k = ::read(fd, p, n);
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) return false;
        p += k;
        n -= static_cast<std::size_t>(k);
    }
    return true;
}

// The child: watches, opens, and at the end writes the count of names tried and what it got.
[[noreturn]] void Watch(const std::string& folder, const Account& account, int stop, int ready, int result) {
    const int in = Become(account) ? ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC) : -1;
    const int dir = in >= 0 ? ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC) : -1;
    const bool watching =
        dir >= 0 && ::inotify_add_watch(in, folder.c_str(), IN_CREATE | IN_MOVED_TO | IN_ATTRIB) >= 0;
    const char told = watching ? 1 : 0;
    (void)whole_file::WriteAll(ready, &told, 1);
    ::close(ready);
    if (!watching) ::_exit(1);
    std::map<std::string, int> pending;  // names to open, and the opens left for each
    std::vector<Got> got;
    std::vector<int> kept;
    int32_t tried = 0;
    const auto until = std::chrono::steady_clock::now() + kLongest;
    bool stopping = false;
    alignas(inotify_event) char events[64 * 1024];
    while (std::chrono::steady_clock::now() < until) {
        for (;;) {
            const ssize_t n = ::read(in, events, sizeof events);
            if (n <= 0) break;
            for (char* p = events; p < events + n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(p);
                if (e->len > 0 && !(e->mask & IN_ISDIR)) {
                    if (e->mask & (IN_CREATE | IN_MOVED_TO)) ++tried;
                    pending[e->name] = kTriesPerName;
                }
                p += sizeof(inotify_event) + e->len;
            }
        }
        for (auto it = pending.begin(); it != pending.end();) {
            const int fd = static_cast<int>(kept.size()) < kMaxKept
                               ? ::openat(dir, it->first.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC)
                               : -1;
            struct stat st;
            if (fd >= 0 && ::fstat(fd, &st) == 0) {
                got.push_back({static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)});
                kept.push_back(fd);
                it = pending.erase(it);
            } else if ((fd < 0 && errno == ENOENT) || --it->second <= 0) {
                if (fd >= 0) ::close(fd);
                it = pending.erase(it);
            } else {
                ++it;
            }
        }
        // Told to stop: the events so far are all handled first.
        if (stopping && pending.empty()) break;
        pollfd fds[2] = {{in, POLLIN, 0}, {stop, POLLIN, 0}};
        // Never asleep: a file open to others for a moment is opened within that moment.
        if (::poll(fds, 2, 0) > 0 && (fds[1].revents & (POLLIN | POLLHUP)))
            stopping = true;
        if (stopping) {
            // Whatever is still queued is read before the end.
            pollfd last{in, POLLIN, 0};
            if (::poll(&last, 1, 0) > 0) continue;
            if (pending.empty()) break;
        }
    }
    const int32_t count = static_cast<int32_t>(got.size());
    using whole_file::WriteAll;
    const bool sent = WriteAll(result, &tried, sizeof tried) && WriteAll(result, &count, sizeof count) &&
                      (got.empty() || WriteAll(result, got.data(), got.size() * sizeof(Got)));
    ::_exit(sent ? 0 : 2);
}

}  // namespace

WriteWatcher::WriteWatcher(const std::string& folder, const Account& account) {
    int stop[2], ready[2], result[2];
    if (::pipe2(stop, O_CLOEXEC) != 0) return;
    if (::pipe2(ready, O_CLOEXEC) != 0 || ::pipe2(result, O_CLOEXEC) != 0) {
        ::close(stop[0]);
        ::close(stop[1]);
        return;
    }
    pid_ = ::fork();
    if (pid_ == 0) {
        ::close(stop[1]);
        ::close(ready[0]);
        ::close(result[0]);
        Watch(folder, account, stop[0], ready[1], result[1]);
    }
    ::close(stop[0]);
    ::close(ready[1]);
    ::close(result[1]);
    stop_ = stop[1];
    result_ = result[0];
    char told = 0;
    ok_ = pid_ > 0 && ReadWhole(ready[0], &told, 1) && told == 1;
    ::close(ready[0]);
}

std::set<std::pair<dev_t, ino_t>> WriteWatcher::Stop() {
    std::set<std::pair<dev_t, ino_t>> files;
    if (pid_ <= 0) return files;
    ::close(stop_);
    stop_ = -1;
    int32_t tried = 0, count = 0;
    if (ReadWhole(result_, &tried, sizeof tried) && ReadWhole(result_, &count, sizeof count)) {
        std::vector<Got> got(static_cast<std::size_t>(count));
        if (count == 0 || ReadWhole(result_, got.data(), got.size() * sizeof(Got)))
            for (const Got& g : got) files.insert({static_cast<dev_t>(g.dev), static_cast<ino_t>(g.ino)});
        tried_ = tried;
    }
    ::close(result_);
    result_ = -1;
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    return files;
}

WriteWatcher::~WriteWatcher() {
    if (pid_ > 0) Stop();
    if (stop_ >= 0) ::close(stop_);
    if (result_ >= 0) ::close(result_);
}

}  // namespace testing_support
