#include "platform/file/program_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file/resolved_path.h"

namespace whole_file {

int OpenProgram(const std::string& path, Result& why) {
    ResolvedPath where;
    Resolve(path, Links::Judged, where);
    if (!where.result) {
        why = where.result;
        return -1;
    }
    if (!where.exists) {
        why = {Fault::System, ENOENT, where.path};
        return -1;
    }
    if (::geteuid() == 0 && !where.swappable.empty()) {
        why = {Fault::OthersFolder, 0, where.swappable};
        return -1;
    }
    // Looked at in the folder held; what the descriptor then is counts, whatever the name
    // has become meanwhile (a link put there is opened as the link, and refused).
    if (::faccessat(where.folder, where.name.c_str(), X_OK, AT_EACCESS) != 0) {
        why = {Fault::System, errno == ENOENT ? ENOENT : EACCES, where.path};
        return -1;
    }
    int fd;
    do fd = ::openat(where.folder, where.name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    struct stat st;
    if (fd < 0 || ::fstat(fd, &st) != 0) {
        why = {Fault::System, errno, where.path};
        if (fd >= 0) ::close(fd);
        return -1;
    }
    if (!S_ISREG(st.st_mode)) why = {Fault::NotRegular, 0, where.path};
    else if (::geteuid() == 0 && (st.st_uid != 0 || (st.st_mode & (S_IWGRP | S_IWOTH)) != 0))
        why = {Fault::OthersFile, 0, where.path};
    else why = {};
    if (why) return fd;
    ::close(fd);
    return -1;
}

bool ChosenByAnother(const Result& why) {
    return why.fault == Fault::ForeignLink || why.fault == Fault::OthersFile || why.fault == Fault::OthersFolder;
}

}  // namespace whole_file
