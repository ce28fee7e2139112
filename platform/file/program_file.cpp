#include "platform/file/program_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file/resolved_path.h"

namespace whole_file {

namespace {

// As much of a "#!" line as the system reads for the interpreter's name.
constexpr std::size_t kScriptLine = 256;

// The program file at path, walked and opened as OpenProgram tells; for the superuser judged
// by who could have chosen it.
int OpenJudged(const std::string& path, Result& why) {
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
    else if (::geteuid() == 0 && OthersMayChange(st)) why = {Fault::OthersFile, 0, where.path};
    else why = {};
    if (why) return fd;
    ::close(fd);
    return -1;
}

// The first bytes of the file held as program (a path descriptor), read through the system's
// view of this process's files, which reopens that very file; false with errno.
bool ReadStart(int program, std::string& start) {
    const std::string through = "/proc/self/fd/" + std::to_string(program);
    int fd;
    do fd = ::open(through.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) return false;
    char buffer[kScriptLine];
    ssize_t n;
    do n = ::read(fd, buffer, sizeof buffer);
    while (n < 0 && errno == EINTR);
    const int e = errno;
    ::close(fd);
    if (n < 0) {
        errno = e;
        return false;
    }
    start.assign(buffer, static_cast<std::size_t>(n));
    return true;
}

// The interpreter a script names on its "#!" line, as the system takes it (blanks skipped, up
// to the next blank or the line's end); "" where the file is no script.
std::string Interpreter(const std::string& start) {
    if (start.compare(0, 2, "#!") != 0) return {};
    const std::size_t from = start.find_first_not_of(" \t", 2);
    if (from == std::string::npos) return {};
    const std::size_t to = start.find_first_of(" \t\n", from);
    return start.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

// For the superuser: the interpreter the script held as program names is judged as the
// program is, and is no script itself (the system would start a further one, unjudged).
Result JudgeInterpreter(int program) {
    std::string start;
    if (!ReadStart(program, start)) return {Fault::System, errno, {}};
    const std::string interpreter = Interpreter(start);
    if (interpreter.empty()) return {};
    Result why;
    const int fd = OpenJudged(interpreter, why);
    if (fd < 0) {
        if (why.fault == Fault::OthersFile || why.fault == Fault::OthersFolder)
            return {Fault::OthersInterpreter, 0, interpreter};
        return why;
    }
    const bool read = ReadStart(fd, start);
    const int e = errno;
    ::close(fd);
    if (!read) return {Fault::System, e, interpreter};
    if (!Interpreter(start).empty()) return {Fault::ScriptInterpreter, 0, interpreter};
    return {};
}

// Whether the folder at path passes the superuser's rule for a program: walked with links
// judged, through no folder another user could swap a name in, its own or the superuser's,
// and written by no one else.
bool OnlyOwnFolder(const std::string& path) {
    ResolvedPath where;
    Resolve(path, Links::Judged, where);
    return where.result && where.exists && where.swappable.empty() && S_ISDIR(where.st.st_mode) &&
           !OthersMayChange(where.st);
}

}  // namespace

int OpenProgram(const std::string& path, Result& why) {
    const int fd = OpenJudged(path, why);
    if (fd < 0 || ::geteuid() != 0) return fd;
    why = JudgeInterpreter(fd);
    if (why.fault == Fault::System && why.target.empty()) why.target = path;
    if (why) return fd;
    ::close(fd);
    return -1;
}

std::string SearchPathFor(const std::string& path) {
    if (::geteuid() != 0) return path;
    std::string judged;
    // A relative folder (an empty one is the working folder) depends on where the program
    // stands once it runs: never judged here.
    for (const std::string& dir : FoldersOf(path))
        if (!dir.empty() && dir.front() == '/' && OnlyOwnFolder(dir)) judged += (judged.empty() ? "" : ":") + dir;
    return judged;
}

std::vector<std::string> FoldersOf(const std::string& path) {
    std::vector<std::string> folders;
    for (std::size_t start = 0;;) {
        const std::size_t colon = path.find(':', start);
        folders.push_back(path.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
        if (colon == std::string::npos) return folders;
        start = colon + 1;
    }
}

bool ChosenByAnother(const Result& why) {
    return why.fault == Fault::ForeignLink || why.fault == Fault::OthersFile || why.fault == Fault::OthersFolder ||
           why.fault == Fault::OthersInterpreter || why.fault == Fault::ScriptInterpreter;
}

}  // namespace whole_file
