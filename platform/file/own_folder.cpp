/*
 * Opens, and where asked makes, a chain of folders below an absolute base. Each folder in the
 * chain must be a directory owned by the effective user that no one else can swap. The last folder
 * is returned open in an OwnFolder, which owns that descriptor: it closes it when destroyed or
 * assigned over, passes it on when moved, and gives it up through Release. UserFolderOf chooses
 * the base: an absolute environment variable, or else the home folder with the given names below
 * it.
 */
#include "platform/file/own_folder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "platform/file/resolved_path.h"

namespace whole_file {

OwnFolder::~OwnFolder() {
    if (fd >= 0) ::close(fd);
}

OwnFolder::OwnFolder(OwnFolder&& other) noexcept { *this = std::move(other); }

OwnFolder& OwnFolder::operator=(OwnFolder&& other) noexcept {
    if (this == &other) return *this;
    if (fd >= 0) ::close(fd);
    fd = std::exchange(other.fd, -1);
    path = std::move(other.path);
    return *this;
}

int OwnFolder::Release() { return std::exchange(fd, -1); }

UserFolder UserFolderOf(const char* variable, const std::vector<std::string>& in_home) {
    // An absolute variable is used as it stands, with no names below. Otherwise HOME is used if it
    // is absolute, and then the passwd entry of the effective user.
    if (const char* own = std::getenv(variable); own && own[0] == '/') return {own, true, {}};
    UserFolder home{{}, false, in_home};
    if (const char* h = std::getenv("HOME"); h && h[0] == '/') home.base = h;
    else if (const passwd* pw = ::getpwuid(::geteuid()); pw && pw->pw_dir) home.base = pw->pw_dir;
    return home;
}

bool HoldOwnFolder(const std::string& base, bool make_base, const std::vector<std::string>& below, bool make,
                   mode_t closed, bool close, OwnFolder& out) {
    if (base.empty() || base.front() != '/') return false;
    std::filesystem::path first = std::filesystem::path(base).lexically_normal();
    // A trailing slash leaves no filename, so "/a/b/" becomes "/a/b". The root folder, or a base
    // ending in "..", is refused.
    if (!first.has_filename()) first = first.parent_path();
    if (!first.has_filename() || first.filename() == "..") return false;
    ResolvedPath up;
    Resolve((first.parent_path() / ".").string(), Links::Judged, up);
    // The parent of base must be held, with nothing on the way that others could swap.
    if (!up.result || up.folder < 0 || !up.swappable.empty()) return false;
    std::vector<std::string> names{first.filename().string()};
    names.insert(names.end(), below.begin(), below.end());
    const uid_t me = ::geteuid();
    int at = up.folder;
    struct stat above = up.st;
    std::filesystem::path done = first.parent_path();
    OwnFolder held;
    bool ok = true;
    for (std::size_t i = 0; ok && i < names.size(); ++i) {
        const char* name = names[i].c_str();
        const bool last = i + 1 == names.size();
        // O_NOFOLLOW with O_PATH opens a link itself, and the S_ISDIR check then refuses it.
        int fd = ::openat(at, name, O_PATH | O_NOFOLLOW | O_CLOEXEC);
        // EEXIST means another program made the folder first. It is reopened and checked like any
        // folder found.
        if (fd < 0 && errno == ENOENT && make && (i > 0 || make_base) &&
            (::mkdirat(at, name, 0700) == 0 || errno == EEXIST))
            fd = ::openat(at, name, O_PATH | O_NOFOLLOW | O_CLOEXEC);
        struct stat st {};
        const bool mine = fd >= 0 && ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == me &&
                          !OthersMaySwap(above, st);
        // Folders on the way must lack group and other write. The last folder must lack the closed
        // bits, which fchmod removes where close allows it.
        const bool shut = (st.st_mode & (last ? closed : 022)) == 0;
        ok = mine && (shut || (last && close));
        if (ok && last) {
            held.fd = OpenFolder(fd);
            ok = held.fd >= 0 && (shut || ::fchmod(held.fd, st.st_mode & 07777 & ~closed) == 0);
            held.path = (done / names[i]).string();
        }
        // up.folder stays open because the walk's result owns it. Any other previous step is
        // closed once its child is open.
        if (at != up.folder) ::close(at);
        at = fd;
        above = st;
        done /= names[i];
    }
    if (at >= 0 && at != up.folder) ::close(at);
    if (!ok) return false;
    out = std::move(held);
    return true;
}

}  // namespace whole_file
