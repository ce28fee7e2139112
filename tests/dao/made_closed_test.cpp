// A file the layer makes beside a data set is closed to others until it has its rights. In a
// folder shared by access list whose default list lets another user write, a file made with the
// data set's mode would give that user's default entry its right under the mask until the file
// gets the data set's rights: a user watching the folder could open it for writing in that
// moment and keep the descriptor. Here such a user watches the folder and opens every new name
// for writing as it appears, while the owner saves the data set over and over.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "hot_journal.h"
#include "planted_journal.h"
#include "platform/dao/dao.h"
#include "support/access_lists.h"
#include "support/as_user.h"
#include "support/own_accounts.h"
#include "support/planted_link.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using dao_test::kNoMember;
using dao_test::Make;
using dao_test::Scene;
using testing_support::Account;
using testing_support::kMember;
using testing_support::kSuperuser;
using testing_support::kTeamGroup;
using testing_support::kTeamLeader;
using testing_support::TempDir;

// Another user who watches a folder and opens every name that appears in it for writing at once,
// keeping every descriptor it gets, until it is stopped.
class Watcher {
public:
    Watcher(const Account& account, const std::string& folder) {
        int ready[2], stop[2], out[2];
        if (::pipe2(ready, O_CLOEXEC) != 0 || ::pipe2(stop, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) return;
        std::fflush(stdout);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::alarm(300);  // never outlives a test run that lost it
            ::close(ready[0]);
            ::close(stop[1]);
            ::close(out[0]);
            if (!testing_support::Become(account)) ::_exit(2);
            const int in = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
            if (in < 0 || ::inotify_add_watch(in, folder.c_str(), IN_CREATE | IN_MOVED_TO) < 0) ::_exit(3);
            if (::write(ready[1], "r", 1) != 1) ::_exit(4);
            std::string said;
            std::vector<int> kept;
            for (;;) {
                pollfd fds[2] = {{in, POLLIN, 0}, {stop[0], POLLIN, 0}};
                if (::poll(fds, 2, -1) < 0 && errno != EINTR) ::_exit(5);
                alignas(inotify_event) char events[8192];
                ssize_t n;
                while ((n = ::read(in, events, sizeof events)) > 0)
                    for (char* p = events; p < events + n;) {
                        const auto* e = reinterpret_cast<const inotify_event*>(p);
                        p += sizeof(inotify_event) + e->len;
                        if (e->len == 0) continue;
                        const std::string name = e->name;
                        said += "seen " + name + "\n";
                        const int fd = ::open((folder + "/" + name).c_str(),
                                              O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
                        if (fd >= 0) {
                            kept.push_back(fd);
                            said += "written " + name + "\n";
                        }
                    }
                if (fds[1].revents) break;  // stopped: events read to the last
            }
            for (std::size_t done = 0; done < said.size();) {
                const ssize_t w = ::write(out[1], said.data() + done, said.size() - done);
                if (w <= 0) ::_exit(6);
                done += static_cast<std::size_t>(w);
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(stop[0]);
        ::close(out[1]);
        stop_ = stop[1];
        out_ = out[0];
        char c;
        ready_ = pid_ > 0 && ::read(ready[0], &c, 1) == 1;
        ::close(ready[0]);
    }
    Watcher(const Watcher&) = delete;
    Watcher& operator=(const Watcher&) = delete;
    ~Watcher() { Stop(); }

    bool ready() const { return ready_; }

    // Stops it and waits for it; what it said: "seen <name>" and "written <name>" lines.
    std::string Stop() {
        if (pid_ <= 0) return said_;
        ::close(stop_);
        char buffer[4096];
        ssize_t n;
        while ((n = ::read(out_, buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))
            if (n > 0) said_.append(buffer, static_cast<std::size_t>(n));
        ::close(out_);
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the watcher ended with " << status;
        pid_ = -1;
        return said_;
    }

private:
    pid_t pid_ = -1;
    int stop_ = -1, out_ = -1;
    bool ready_ = false;
    std::string said_;
};

std::set<std::string> Named(const std::string& said, const std::string& what) {
    std::set<std::string> names;
    std::istringstream lines(said);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with(what + " ")) names.insert(line.substr(what.size() + 1));
    return names;
}

TEST(DaoMadeClosed, AUserTheFoldersDefaultListLetsWriteGetsNoWriteDescriptorToAnyFileTheLayerMakes) {
    if (::geteuid() != 0) GTEST_SKIP() << "another user's watch needs the superuser";
    const struct {
        const char* what;
        const Account* folder_owner;
        gid_t folder_group;
        mode_t folder_mode;
        const char* list;  // the folder's access list, then its default list
        const char* default_list;
    } cases[] = {
        {"a team folder that lets the other user in by its list", &kTeamLeader, kTeamGroup, 02770,
         "u::rwx,u:1004:rwx,g::rwx,m::rwx,o::---", "u::rwx,u:1004:rw-,g::rwx,m::rwx,o::---"},
        {"a sticky folder all may write", &kSuperuser, 0, 01777, "u::rwx,u:1004:rwx,g::rwx,m::rwx,o::rwx",
         "u::rwx,u:1004:rw-,g::rwx,m::rwx,o::r--"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
        const Scene scene{"", c.folder_owner, c.folder_group, c.folder_mode, &kMember, kTeamGroup, 0664, &kMember};
        const std::string folder = (dir.path() / "shared").string();
        const std::string data = Make(scene, folder);
        testing_support::SetAccess(folder, c.list);
        testing_support::SetDefaultAccess(folder, c.default_list);
        ASSERT_EQ(::chmod(folder.c_str(), c.folder_mode), 0);
        // The data set's own list removed: the other user may only read it.
        testing_support::SetAccess(data, "u::rw-,g::rw-,o::r--");
        ASSERT_EQ(testing_support::RightsAs(kNoMember, data), "r-");

        Watcher watcher(kNoMember, folder);
        ASSERT_TRUE(watcher.ready());
        // Saves bounded in count and time: each makes the journal anew.
        EXPECT_TRUE(dao_test::WithinItsWait(kMember, [&] {
            dao::Database db = dao::DBEngine.Workspaces(0).OpenDatabase(data);
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            for (int saves = 0; saves < 150 && std::chrono::steady_clock::now() < until; ++saves) {
                auto rs = db.OpenRecordset("t");
                rs.Edit();
                rs.Fields("a").SetValue(static_cast<int16_t>(saves + 100));
                rs.Update();
            }
            db.Close();
        }));
        const std::string said = watcher.Stop();
        EXPECT_TRUE(Named(said, "seen").count("d.mdb-journal")) << "the watcher saw no journal made:\n" << said;
        const std::set<std::string> written = Named(said, "written");
        EXPECT_TRUE(written.empty()) << "the other user opened for writing: " << *written.begin() << " (of "
                                     << std::count(said.begin(), said.end(), '\n') << " events)";
        EXPECT_EQ(dao_test::Check(data), "ok");
    }
}

}  // namespace
