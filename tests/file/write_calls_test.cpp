// Every write of the program goes through the file layer, which walks a path once from held
// folders (platform/file), or through the data sets' layer, which opens the engine's files in
// the folder such a walk holds (platform/dao): no other source of the program (the main
// program and the conductor program, not the developers' tools) creates, opens for writing,
// renames, removes, changes the rights of or makes a folder by a path string, nor starts a
// program or a shell that could. The sources are scanned for such calls, their comments and
// literals blanked first; the few calls that write by path by their nature are named in one
// table, each with its reason. What no spelling can hide is checked in the compiled objects
// (write_symbols.sh, run by ctest over what the programs' link took in; tested here on planted
// objects and a small link). The same reading of the link tells the scan every source the
// programs were built from, and which objects open files: their sources' openings are judged.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// The folders built into the two programs, and the developers' tools among them.
const char* const kProgram[] = {"frame", "engines", "input",       "results",  "shortcircuit", "database",
                                "printing", "excel", "measurement", "platform", "qt",           "app"};
const char* const kTools[] = {"app/templates/", "app/demo_env/"};

// Files of those folders that are data, not code; every other file is scanned, whatever its
// name ends in (a header, an .inl, ...).
bool DataFile(const fs::path& p) { return p.extension() == ".tsv" || p.filename() == "CMakeLists.txt"; }

// The places that write by path, the calls they may make that way, and why. A call is named as
// the source writes it (its blanks folded), once for each time it is made; none named: any.
struct Allowed {
    const char* place;  // a file, or a folder ending in '/'
    std::vector<std::string> calls;
    const char* why;
};
const Allowed kAllowed[] = {
    {"platform/file/", {}, "the file layer: paths walked once from held folders"},
    {"platform/dao/", {}, "the data sets' layer: the engine's files opened in the held folder through its VFS"},
    {"platform/system/shell.cpp", {"::open(\"/dev/null\", O_RDWR)", "::fexecve(program, argv, envp)"},
     "starting the conductor program or the desktop's opener is its job, with /dev/null as its standard streams"},
    {"qt/qt_settings_folder.cpp", {"QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path)",
      "QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path)"},
     "Qt's own settings file: Qt is named the folder the walk holds (through /proc) or a place where nothing can be "
     "made"},
};

// A call that writes by path: the call as written (its name with what qualifies it) at line.
struct Hit {
    std::string name;  // the function or type: "open", "create_directories", "ofstream", ...
    std::string call;  // as the source qualifies it: "std::filesystem::create_directories", ...
    int line = 0;
    std::string text;  // the whole call with its arguments, blanks folded: "::unlink(file.c_str())"
};

// The source with its comments blanked (text), and also the insides of its string and
// character literals (code); each keeps every line and column of the source. #include lines
// are blanked in code: a header named is no call.
struct Blanked {
    std::string code, text;
};

bool Word(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Whether the line at i (its first character) is an #include.
bool IncludeAt(const std::string& s, std::size_t i) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    if (i == s.size() || s[i] != '#') return false;
    ++i;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    return s.compare(i, 7, "include") == 0;
}

Blanked Blank(const std::string& s) {
    Blanked b{s, s};
    auto blank = [&](std::string& t, std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to && i < t.size(); ++i)
            if (t[i] != '\n') t[i] = ' ';
    };
    auto line_end = [&](std::size_t i) {
        const std::size_t end = s.find('\n', i);
        return end == std::string::npos ? s.size() : end;
    };
    std::size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        if ((i == 0 || s[i - 1] == '\n') && IncludeAt(s, i)) {
            blank(b.code, i, line_end(i));
            i = line_end(i);
        } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
            blank(b.code, i, line_end(i));
            blank(b.text, i, line_end(i));
            i = line_end(i);
        } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
            std::size_t end = s.find("*/", i + 2);
            end = end == std::string::npos ? s.size() : end + 2;
            blank(b.code, i, end);
            blank(b.text, i, end);
            i = end;
        } else if (c == '"' && i > 0 && s[i - 1] == 'R' && (i < 2 || !Word(s[i - 2]) || s[i - 2] == 'u' ||
                                                            s[i - 2] == 'U' || s[i - 2] == 'L' || s[i - 2] == '8')) {
            // A raw string: R"delimiter( ... )delimiter"
            std::size_t open = s.find('(', i);
            if (open == std::string::npos) open = s.size();
            const std::string close = ")" + s.substr(i + 1, open - i - 1) + "\"";
            std::size_t end = s.find(close, open);
            end = end == std::string::npos ? s.size() : end + close.size();
            blank(b.code, i + 1, end - 1);
            i = end;
        } else if (c == '"' || c == '\'') {
            // A digit separator (1'000) opens no literal: the token it stands in begins with a digit.
            std::size_t start = i;
            while (c == '\'' && start > 0 && (Word(s[start - 1]) || s[start - 1] == '\'' || s[start - 1] == '.'))
                --start;
            if (c == '\'' && start < i && std::isdigit(static_cast<unsigned char>(s[start]))) {
                ++i;
                continue;
            }
            std::size_t end = i + 1;
            while (end < s.size() && s[end] != c && s[end] != '\n') end += s[end] == '\\' ? 2 : 1;
            end = std::min(end, s.size());
            blank(b.code, i + 1, end);
            i = end < s.size() && s[end] == c ? end + 1 : end;
        } else {
            ++i;
        }
    }
    return b;
}

// Where the parenthesis at open closes (the end where it does not).
std::size_t Close(const std::string& code, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < code.size(); ++i) {
        if (code[i] == '(') ++depth;
        if (code[i] == ')' && --depth == 0) return i;
    }
    return code.size();
}

// The text between the parenthesis at open and its match (to the end where there is none).
std::string Inside(const std::string& code, std::size_t open) {
    return code.substr(open + 1, Close(code, open) - open - 1);
}

// The arguments of a call, split at the commas outside brackets.
std::vector<std::string> Arguments(const std::string& inside) {
    std::vector<std::string> args(1);
    int depth = 0;
    for (const char c : inside) {
        if (c == '(' || c == '[' || c == '{') ++depth;
        if (c == ')' || c == ']' || c == '}') --depth;
        if (c == ',' && depth == 0) args.emplace_back();
        else args.back() += c;
    }
    if (args.size() == 1 && args[0].find_first_not_of(" \t\n") == std::string::npos) args.clear();
    return args;
}

// Text with every run of blanks one space, and none inside its parentheses' ends.
std::string Folded(const std::string& s) {
    std::string out;
    for (const char c : s) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!out.empty() && out.back() != ' ' && out.back() != '(') out += ' ';
        } else {
            if (c == ')' && !out.empty() && out.back() == ' ') out.pop_back();
            out += c;
        }
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// What stands before a name at pos: "." or "->" (a member), "::" alone (global), or the
// qualifier ("std::", "QFile::", "std::filesystem::"); before a plain name, the word before it,
// or the character where there is no word.
struct Before {
    bool member = false;
    std::string qualifier;   // a member's too, where it names its class (f.QFile::open)
    std::string word;        // the previous word ("return", "using", a type, ...)
    char mark = 0;           // else the character before ('&', '(', ',', '=', ...)
    std::size_t receiver_end = std::string::npos;  // a member's: where its object ends
};

Before Preceding(const std::string& code, std::size_t pos) {
    Before b;
    std::size_t i = pos;
    auto skip_blanks = [&] {
        while (i > 0 && std::isspace(static_cast<unsigned char>(code[i - 1]))) --i;
    };
    skip_blanks();
    if (i > 0 && code[i - 1] == '.') {
        b.member = true;
        b.receiver_end = i - 1;
        return b;
    }
    if (i > 1 && code[i - 1] == '>' && code[i - 2] == '-') {
        b.member = true;
        b.receiver_end = i - 2;
        return b;
    }
    // A name written right before "::" qualifies; one a blank apart does not ("return ::unlink").
    while (i > 1 && code[i - 1] == ':' && code[i - 2] == ':') {
        i -= 2;
        b.qualifier.insert(0, "::");
        std::size_t start = i;
        while (start > 0 && Word(code[start - 1])) --start;
        if (start == i) break;
        b.qualifier.insert(0, code.substr(start, i - start));
        i = start;
    }
    skip_blanks();
    // A member named with its class (f.QFile::open): the class's member, on that object.
    if (!b.qualifier.empty() && i > 0 && (code[i - 1] == '.' || (i > 1 && code[i - 1] == '>' && code[i - 2] == '-'))) {
        b.member = true;
        b.receiver_end = code[i - 1] == '.' ? i - 1 : i - 2;
        return b;
    }
    std::size_t start = i;
    while (start > 0 && Word(code[start - 1])) --start;
    b.word = code.substr(start, i - start);
    if (b.word.empty() && i > 0) b.mark = code[i - 1];
    return b;
}

// The object a member is called on (ending at end): its last name, with the type it is made
// from where it is made there (QFile(path), QDir::current(), std::make_unique<QFile>(name)).
std::string Receiver(const std::string& code, std::size_t end) {
    std::size_t i = end;
    // Back over the brackets that close at i, to where they open.
    auto back_over = [&](char open, char close) {
        int depth = 0;
        while (i > 0) {
            --i;
            if (code[i] == close) ++depth;
            if (code[i] == open && --depth == 0) break;
        }
    };
    while (i > 0 && std::isspace(static_cast<unsigned char>(code[i - 1]))) --i;
    if (i > 0 && code[i - 1] == ')') {
        back_over('(', ')');
        while (i > 0 && std::isspace(static_cast<unsigned char>(code[i - 1]))) --i;
    }
    const std::size_t stop = i;
    if (i > 0 && code[i - 1] == '>') back_over('<', '>');
    std::size_t start = i;
    while (start > 0 && (Word(code[start - 1]) || code[start - 1] == ':')) --start;
    return code.substr(start, stop - start);
}

// A name given to the file system's namespace, the namespace used whole, and one of its
// names used alone.
const std::string kFilesystem = R"((?:::)?(?:std::)?(?:experimental::)?filesystem)";
const std::regex kFilesystemAlias(R"(namespace\s+(\w+)\s*=\s*)" + kFilesystem + R"(\b)");
const std::regex kUsingNamespace(R"(\busing\s+namespace\s+((?:::)?[\w:]+))");
const std::regex kUsingName(R"(\busing\s+((?:::)?[\w:]+::)(\w+)\s*;)");

// The types whose members a scan tells apart, and a variable of such a type that a source
// declares (QFile f(name), std::unique_ptr<QFile> f_, auto f = std::make_unique<QFile>(name)).
const std::string kKnownTypes =
    R"((QFile|QSaveFile|QTemporaryFile|QFileDevice|QDir|QImageReader|QMovie|QSvgGenerator|QTextDocumentWriter|)"
    R"(QImageWriter|QPdfWriter|QFileSystemModel|QLocalServer|(?:basic_|w)?[io]?fstream|(?:basic_|w)?filebuf))";
const std::regex kKnownType(R"(\b)" + kKnownTypes + R"(\b)");
const std::regex kKnownTypeWhole(kKnownTypes);
const std::regex kDeclared(R"(\b)" + kKnownTypes + R"(\b(?:\s*<[^<>;]*>)?\s*>?\s*[*&]*\s*([A-Za-z_]\w*)\s*[({=;,)\[])");
const std::regex kMade(R"(\b([A-Za-z_]\w*)\s*=\s*(?:new\s+|(?:std::)?make_(?:unique|shared)\s*<\s*)(?:std::)?)" +
                       kKnownTypes + R"(\b)");
// Qt's file and folder types; the types whose setFileName only names what is then read or
// opened as the mode says; the streams that read unless told otherwise.
const std::set<std::string> kQtFileTypes{"QFile", "QSaveFile", "QTemporaryFile", "QFileDevice", "QDir"};
const std::set<std::string> kNamingOnly{"QFile", "QFileDevice", "QTemporaryFile", "QImageReader", "QMovie"};
const std::set<std::string> kReadingStreams{"ifstream", "wifstream", "basic_ifstream"};

// The names a scan looks at, each judged by what stands around it.
const std::regex kNames(
    R"(\b(w?o?fstream|basic_o?fstream|w?ifstream|basic_ifstream|QSaveFile|QTemporaryFile|QLockFile|QSettings|)"
    R"(QPdfWriter|QImageWriter|QTextDocumentWriter|QProcess|QLibrary|QPluginLoader|openUrl|removeServer|listen|)"
    R"(setDevice|setOutputDevice|setData|setReadOnly|dlopen|dlmopen|wordexp|bind|setxattr|lsetxattr|removexattr|)"
    R"(lremovexattr|acl_set_file|acl_delete_def_file|execveat|futimesat|name_to_handle_at|open_by_handle_at|)"
    R"(shm_open|shm_unlink|setmntent|)"
    R"(fopen|fopen64|freopen|open|open64|openat|openat64|creat|creat64|rename|renameat|renameat2|unlink|unlinkat|)"
    R"(remove|rmdir|mkdir|mkdirat|chmod|lchmod|fchmodat|chown|lchown|fchownat|truncate|truncate64|link|linkat|)"
    R"(symlink|symlinkat|mkfifo|mkfifoat|mknod|mknodat|utime|utimes|lutimes|utimensat|mkstemp|mkstemp64|mkostemp|)"
    R"(mkostemp64|mkstemps|mkostemps|)"
    R"(mkdtemp|tmpnam|tempnam|sqlite3_open|sqlite3_open16|sqlite3_open_v2|zip_open|create_directory|)"
    R"(system|popen|posix_spawn|posix_spawnp|posix_spawn_file_actions_addopen|execv|execve|execvp|execvpe|execl|)"
    R"(execle|execlp|fexecve|syscall|dlsym|dlvsym|)"
    R"(create_directories|create_hard_link|create_symlink|create_directory_symlink|copy|copy_file|copy_symlink|)"
    R"(remove_all|permissions|resize_file|last_write_time|mkpath|rmpath|removeRecursively|setPermissions|)"
    R"(moveToTrash|resize|setOutputFileName|setStandardOutputFile|setStandardErrorFile|setFileName|save|)"
    R"(save_file)\b)");

// Types that write the file they are given by name.
const std::set<std::string> kWriterTypes{"ofstream",  "fstream",   "wofstream",  "wfstream",     "basic_ofstream",
                                         "basic_fstream", "QSaveFile", "QTemporaryFile", "QLockFile", "QSettings"};
// Types that write either the device they are given or a file they are given by name.
const std::set<std::string> kDeviceWriterTypes{"QPdfWriter", "QImageWriter", "QTextDocumentWriter"};
// Of those, the ones that open the device they are given to write it where it is not open yet:
// a file given a name is then opened for writing by that name.
const std::set<std::string> kDeviceOpeners{"QImageWriter", "QTextDocumentWriter", "QSvgGenerator"};
// Types that start a program or load a library, made or used through their static functions.
const std::set<std::string> kStarterTypes{"QProcess", "QLibrary", "QPluginLoader"};
// The streams that read unless given a mode that writes.
const std::set<std::string> kReadingStreamTypes{"ifstream", "wifstream", "basic_ifstream"};
// Members of Qt's file system model that change the files it shows.
const std::set<std::string> kFileModelWrites{"remove", "rmdir", "mkdir", "setData", "setReadOnly"};

// Whether a type whose name ends at after is made there with arguments (QPdfWriter w(x),
// QPdfWriter(x), make_unique<QPdfWriter>(x)), and its arguments.
bool Made(const std::string& code, std::size_t after, std::vector<std::string>& args) {
    std::size_t i = after;
    auto skip_blanks = [&] {
        while (i < code.size() && std::isspace(static_cast<unsigned char>(code[i]))) ++i;
    };
    if (i < code.size() && code[i] == '>') ++i;  // a template argument: made by the call after it
    skip_blanks();
    while (i < code.size() && Word(code[i])) ++i;  // a variable declared
    skip_blanks();
    if (i >= code.size() || (code[i] != '(' && code[i] != '{')) return false;
    args = Arguments(Inside(code, i));
    return !args.empty();
}

// Whether a device writer type whose name ends at after is made there from anything but a
// device: a pointer taken with & or .get(), or a Qt file the source declares.
bool MadeFromAName(const std::string& code, std::size_t after, const std::set<std::string>& qt_files) {
    std::vector<std::string> args;
    if (!Made(code, after, args)) return false;
    std::string a = args.front();
    a.erase(0, a.find_first_not_of(" \t\n"));
    a.erase(a.find_last_not_of(" \t\n") + 1);
    const bool device = a.front() == '&' || a == "this" || qt_files.count(a) ||
                        (a.size() > 6 && a.compare(a.size() - 6, 6, ".get()") == 0);
    return !device;
}
// Calls of the C library and the system that write by the path they are given, or start a
// program (which may write anything), or reach any of them: called, or only named (a pointer
// taken, a macro given the name), each is one.
const std::set<std::string> kPathCalls{
    "freopen", "creat",    "creat64",  "rename",    "renameat",  "renameat2",    "unlink",         "unlinkat",
    "rmdir",   "mkdir",    "mkdirat",  "chmod",     "lchmod",    "fchmodat",     "chown",          "lchown",
    "fchownat", "truncate", "truncate64", "link",   "linkat",    "symlink",      "symlinkat",      "mkfifo",
    "mkfifoat", "mknod",   "mknodat",  "utime",     "utimes",    "lutimes",      "utimensat",      "mkstemp",
    "mkstemp64", "mkostemp", "mkostemp64", "mkstemps", "mkostemps", "mkdtemp", "tmpnam",    "tempnam",
    "sqlite3_open", "sqlite3_open16", "sqlite3_open_v2",
    "system",  "popen",    "posix_spawn", "posix_spawnp", "posix_spawn_file_actions_addopen", "execv", "execve",
    "execvp",  "execvpe",  "execl",    "execle",    "execlp",    "fexecve",      "syscall",        "dlsym",
    "dlvsym",  "execveat", "dlopen",   "dlmopen",   "wordexp",   "setxattr",     "lsetxattr",      "removexattr",
    "lremovexattr", "acl_set_file", "acl_delete_def_file", "futimesat",
    // A file reached by a handle instead of its path; shared memory, a file by name in a folder
    // everyone may write.
    "name_to_handle_at", "open_by_handle_at", "shm_open", "shm_unlink"};
const std::set<std::string> kFilesystemWrites{
    "create_directory", "create_directories", "create_hard_link", "create_symlink", "create_directory_symlink",
    "copy", "copy_file", "copy_symlink", "remove", "remove_all", "rename", "permissions", "resize_file"};
// Members of Qt's files and folders that write by the object's name.
const std::set<std::string> kQtFileWrites{"remove", "rename", "copy", "link", "setPermissions", "resize",
                                          "moveToTrash"};
// Members of Qt's folder, which no other type has.
const std::set<std::string> kQtFolderWrites{"mkdir", "mkpath", "rmdir", "rmpath", "removeRecursively"};
// Members that write the file they name: a printer's output, a program's output, an XML document.
const std::set<std::string> kOutputNames{"setOutputFileName", "setStandardOutputFile", "setStandardErrorFile",
                                         "save_file"};
// Words before a plain name that make it a declaration, not a call.
bool DeclaresIt(const std::string& word) {
    static const std::set<std::string> kCallers{"return", "co_return", "co_await", "throw",
                                                "else",   "do",        "case",     "not"};
    return !word.empty() && !kCallers.count(word) && !std::isdigit(static_cast<unsigned char>(word[0]));
}

// Open flags that read, and those that only add to a read how it is made. Flags of any other
// words (a write flag, a constant or a variable, a condition) may write.
const std::regex kReadFlags(R"(\bO_(RDONLY|PATH)\b)");
const std::regex kReadFlagWords(R"(\bO_(RDONLY|PATH|CLOEXEC|NONBLOCK|NDELAY|NOFOLLOW|NOCTTY|DIRECTORY|LARGEFILE|)"
                                R"(NOATIME|DIRECT|SYNC|DSYNC|RSYNC|ASYNC)\b|[|()\s])");
bool FlagsRead(const std::string& flags) {
    return std::regex_search(flags, kReadFlags) && std::regex_replace(flags, kReadFlagWords, "").empty();
}
// The archive's flags that read.
const std::regex kZipReadFlagWords(R"(\bZIP_(RDONLY|CHECKCONS)\b|[|()\s])");
bool ZipFlagsRead(const std::string& flags) {
    return flags.find("ZIP_RDONLY") != std::string::npos && std::regex_replace(flags, kZipReadFlagWords, "").empty();
}
// A mode that writes.
const std::regex kWriteModes(
    R"(\b(WriteOnly|ReadWrite|Append|Truncate|NewOnly)\b|\bios(_base)?::(out|app|trunc)\b)");
// The words of a mode written out: a stream's flags and Qt's. What is left of a mode without
// them (a variable, a call) may be any mode.
const std::regex kQtModeWords(R"(\b(ReadOnly|WriteOnly|ReadWrite|Append|Truncate|Text|Unbuffered|NewOnly|)"
                              R"(ExistingOnly|NotOpen)\b)");
const std::regex kModeWords(R"((?:std::)?(?:ios_base|ios)::(?:in|out|binary|ate|app|trunc|noreplace)\b|)"
                            R"((?:(?:QIODevice|QIODeviceBase|QFile|QFileDevice)::)?\b(?:ReadOnly|WriteOnly|ReadWrite|)"
                            R"(Append|Truncate|Text|Unbuffered|NewOnly|ExistingOnly|NotOpen)\b|[|()\s])");

// Whether a mode may write: one written out says so; any other may.
bool ModeMayWrite(const std::string& mode) {
    return std::regex_search(mode, kWriteModes) || !std::regex_replace(mode, kModeWords, "").empty();
}

// Whether a member open of an object of type (empty: unknown) writes by name.
bool MemberOpenWrites(const std::string& type, const std::vector<std::string>& args, const std::string& inside) {
    if (args.empty()) return false;  // a dialog's open()
    const bool mode_first = std::regex_search(args[0], kQtModeWords);
    // Qt's file opened on a descriptor or a FILE, open(fd, mode, flags): no name.
    if (args.size() > 1 && !mode_first &&
        (std::regex_search(inside, kQtModeWords) || inside.find("Handle") != std::string::npos))
        return false;
    // Qt's open(mode) or open(mode, permissions).
    if (mode_first || kQtFileTypes.count(type)) return ModeMayWrite(inside);
    // A stream's or a buffer's open(name, mode).
    if (args.size() > 1) return ModeMayWrite(inside.substr(args[0].size() + 1));
    // open(name): a stream that reads, one that writes, or what the mode may be on an unknown object.
    if (kReadingStreams.count(type)) return false;
    return type.empty() || type.find("fstream") != std::string::npos || type.find("filebuf") != std::string::npos;
}

// The project's headers that text includes (resolved against the source root and the
// source's own folder), and whether it includes one of Qt's.
std::vector<fs::path> Included(const std::string& text, const fs::path& folder, bool& qt) {
    static const std::regex kInclude(R"((?:^|\n)[ \t]*#[ \t]*include[ \t]*[<"]([^>"\n]+)[>"])");
    std::vector<fs::path> headers;
    qt = false;
    for (std::sregex_iterator it(text.begin(), text.end(), kInclude), end; it != end; ++it) {
        const std::string name = (*it)[1].str();
        if (name.front() == 'Q') qt = true;
        for (const fs::path& base : {fs::path(KYT_SOURCE_DIR), folder}) {
            std::error_code ec;
            const fs::path header = fs::weakly_canonical(base / name, ec);
            if (ec || !fs::is_regular_file(header, ec)) continue;
            headers.push_back(header);
            break;
        }
    }
    return headers;
}

// A project header's text with its comments blanked, read once.
const Blanked& Header(const fs::path& header) {
    static std::map<std::string, Blanked> read;
    auto [it, fresh] = read.try_emplace(header.string());
    if (fresh) it->second = Blank(testing_support::ReadFile(header.string()));
    return it->second;
}

// Whether a source brings in Qt: one of Qt's headers, or one of the project's that does at
// any depth.
bool BringsQt(const std::string& text, const fs::path& folder) {
    static std::map<std::string, bool> known;  // a project header: whether it does
    bool qt = false;
    for (const fs::path& header : Included(text, folder, qt)) {
        if (qt) break;
        // A header that includes itself brings nothing more.
        auto [it, fresh] = known.try_emplace(header.string(), false);
        if (fresh) it->second = BringsQt(Header(header).text, header.parent_path());
        qt = it->second;
    }
    return qt;
}

// The variables of the types told apart that code declares.
void Variables(const std::string& code, std::map<std::string, std::string>& variables) {
    for (std::sregex_iterator it(code.begin(), code.end(), kDeclared), end; it != end; ++it)
        variables[(*it)[2].str()] = (*it)[1].str();
    for (std::sregex_iterator it(code.begin(), code.end(), kMade), end; it != end; ++it)
        variables[(*it)[1].str()] = (*it)[2].str();
}

// A command's exit status and what it says.
std::pair<int, std::string> RunCommand(const std::string& command) {
    std::string output;
    FILE* p = ::popen((command + " 2>&1").c_str(), "r");
    if (!p) return {-1, "not started: " + command};
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) output.append(buf, n);
    const int status = ::pclose(p);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// Every call of source that writes by path, as written; folder: where its own includes are found.
// judged, where given, gets the openings whose arguments were judged (read or write): "open",
// ".open" (a member's), "fopen", "zip_open", "ofstream", "ifstream", ...
std::vector<Hit> WrittenCalls(const std::string& source, const fs::path& folder, std::set<std::string>* judged) {
    const Blanked b = Blank(source);
    const std::string& code = b.code;
    const bool qt = BringsQt(b.text, folder);
    // The file system's namespace as qualified here, and its names used unqualified.
    std::set<std::string> filesystem{"std::filesystem::", "filesystem::", "::std::filesystem::",
                                     "std::experimental::filesystem::"};
    for (std::sregex_iterator it(code.begin(), code.end(), kFilesystemAlias), end; it != end; ++it)
        filesystem.insert((*it)[1].str() + "::");
    auto filesystem_namespace = [&](std::string n) {
        if (n.rfind("::", 0) == 0) n.erase(0, 2);
        return filesystem.count(n + "::") > 0 || std::regex_match(n, std::regex(kFilesystem));
    };
    bool filesystem_used = false;
    std::set<std::string> filesystem_names;
    for (std::sregex_iterator it(code.begin(), code.end(), kUsingNamespace), end; it != end; ++it)
        filesystem_used = filesystem_used || filesystem_namespace((*it)[1].str());
    for (std::sregex_iterator it(code.begin(), code.end(), kUsingName), end; it != end; ++it) {
        std::string n = (*it)[1].str();
        if (filesystem_namespace(n.substr(0, n.size() - 2))) filesystem_names.insert((*it)[2].str());
    }
    // The variables of the types told apart, here and in the headers included here (a class's
    // members), and the Qt files among them.
    std::map<std::string, std::string> variables;
    bool qt_header = false;
    static std::map<std::string, std::map<std::string, std::string>> members;  // a header's, found once
    for (const fs::path& header : Included(b.text, folder, qt_header)) {
        auto [it, fresh] = members.try_emplace(header.string());
        if (fresh) Variables(Header(header).code, it->second);
        variables.insert(it->second.begin(), it->second.end());
    }
    Variables(code, variables);
    std::set<std::string> qt_files;
    for (const auto& [variable, type] : variables)
        if (kQtFileTypes.count(type)) qt_files.insert(variable);
    auto type_of = [&](const std::string& receiver) {
        std::smatch m;
        if (std::regex_search(receiver, m, kKnownType)) return m[1].str();
        const std::size_t colon = receiver.rfind(':');
        const auto v = variables.find(colon == std::string::npos ? receiver : receiver.substr(colon + 1));
        return v == variables.end() ? std::string() : v->second;
    };

    std::vector<Hit> hits;
    std::size_t line_start = 0;
    int line = 1;
    bool define = false;  // the line is (part of) a macro's definition
    std::set<std::string> own;  // names the source declares itself: a parameter "open", a variable "link"
    while (line_start <= code.size()) {
        std::size_t line_end = code.find('\n', line_start);
        if (line_end == std::string::npos) line_end = code.size();
        const std::string text = code.substr(line_start, line_end - line_start);
        static const std::regex kDefine(R"(^\s*#\s*define\b)");
        define = define || std::regex_search(text, kDefine);
        for (std::sregex_iterator it(text.begin(), text.end(), kNames), end; it != end; ++it) {
            const std::string name = (*it)[1].str();
            const std::size_t pos = line_start + static_cast<std::size_t>(it->position(1));
            const Before before = Preceding(code, pos);
            std::size_t after = pos + name.size();
            while (after < code.size() && std::isspace(static_cast<unsigned char>(code[after]))) ++after;
            const bool call = after < code.size() && code[after] == '(';
            const std::string inside = call ? Inside(code, after) : std::string();
            const std::vector<std::string> args = Arguments(inside);
            const bool plain = !before.member && (before.qualifier.empty() || before.qualifier == "::" ||
                                                  before.qualifier == "std::");
            // A plain name not called, yet reached: its address taken, given to a function, a
            // variable or a macro, or named in a macro's definition (not as the macro's name).
            const bool named = !call && (!before.qualifier.empty() || before.word == "return" ||
                                         std::string("&(,={").find(before.mark ? before.mark : ' ') !=
                                             std::string::npos ||
                                         (define && before.word != "define"));
            const bool declared = (before.qualifier.empty() && DeclaresIt(before.word) &&
                                   !(define && before.word != "define")) ||
                                  (before.mark == '*' && after < code.size() && code[after] == ')');
            if (declared && !call) own.insert(name);
            if (before.word == "using") continue;  // a name brought in: its calls are judged
            bool writes = false;
            bool opener = false;  // an opening judged by its arguments: ".open", "open", "ofstream", ...
            // The call as named, and where its arguments open (npos: no call).
            std::string shown = before.member ? "." + before.qualifier + name : before.qualifier + name;
            std::size_t args_at = call ? after : std::string::npos;
            const std::string own_class = before.qualifier.size() > 2
                                              ? before.qualifier.substr(0, before.qualifier.size() - 2)
                                              : std::string();
            if (kDeviceWriterTypes.count(name)) {
                // Given a device (a file already open: its descriptor's) it writes no name; given
                // anything else it may be a name. Mentioned as a type only, it makes nothing. A
                // writer that opens the device it is given opens a file given a name by it.
                std::vector<std::string> made;
                writes = !before.member && (kDeviceOpeners.count(name) ? Made(code, after, made)
                                                                       : MadeFromAName(code, after, qt_files));
            } else if ((kWriterTypes.count(name) || kStarterTypes.count(name)) && code.compare(after, 2, "::") == 0) {
                // Through "::" its static functions write or start a program (QProcess::execute,
                // QSettings::setPath, QTemporaryFile::createNativeFile), not its constants.
                std::size_t m = after + 2, open = m;
                while (m < code.size() && std::isspace(static_cast<unsigned char>(code[m]))) ++m;
                for (open = m; open < code.size() && Word(code[open]);) ++open;
                shown += "::" + code.substr(m, open - m);
                while (open < code.size() && std::isspace(static_cast<unsigned char>(code[open]))) ++open;
                writes = !before.member && open < code.size() && code[open] == '(';
                args_at = open;
            } else if (kWriterTypes.count(name) || kStarterTypes.count(name)) {
                writes = !before.member;  // made or declared; a program started may write anything
                opener = writes && name.find("fstream") != std::string::npos;
            } else if (kReadingStreamTypes.count(name)) {
                // Made with a mode, it writes as the mode says; without, it reads.
                std::vector<std::string> made;
                opener = !before.member && code.compare(after, 2, "::") != 0;
                writes = opener && Made(code, after, made) && made.size() > 1 &&
                         ModeMayWrite(made[1]);
            } else if (before.member) {
                const std::string type =
                    std::regex_match(own_class, kKnownTypeWhole) ? own_class
                        : type_of(Receiver(code, before.receiver_end));
                if (!call) writes = false;
                else if (type == "QFileSystemModel" && kFileModelWrites.count(name))
                    writes = name != "setReadOnly" || Folded(inside) != "true";
                else if (kQtFolderWrites.count(name) || kOutputNames.count(name)) writes = true;
                else if (kQtFileWrites.count(name)) writes = kQtFileTypes.count(type) > 0;
                else if (name == "setFileName") writes = !kNamingOnly.count(type);
                else if (name == "setDevice" || name == "setOutputDevice") writes = kDeviceOpeners.count(type) > 0;
                else if (name == "listen") writes = type == "QLocalServer" && !args.empty();
                else if (name == "open") {
                    writes = MemberOpenWrites(type, args, inside);
                    opener = !args.empty();
                    shown = "." + before.qualifier + name;
                } else if (name == "save") writes = qt && !args.empty();
            } else if (filesystem.count(before.qualifier)) {
                writes = kFilesystemWrites.count(name) || (name == "last_write_time" && args.size() > 1);
            } else if (name == "open" && !call && !own_class.empty() && before.qualifier != "std::") {
                // A member's open named, not called (&QIODevice::open): the device it reaches and
                // the mode it is given are not seen; a file opened by its name may be among them.
                writes = true;
            } else if ((own_class == "QIODevice" || own_class == "QIODeviceBase") && name == "open" && call) {
                // A device of the program's own opened as a device: its mode set, no file named.
                opener = true;
                shown = "." + before.qualifier + name;
            } else if (kQtFileTypes.count(own_class)) {
                // Qt's file's own members named with their class, as a class made from it calls them.
                if (name == "open" && call) {
                    writes = MemberOpenWrites(own_class, args, inside);
                    opener = true;
                    shown = "." + before.qualifier + name;
                } else {
                    writes = kQtFileWrites.count(name) > 0;
                }
            } else if (before.qualifier == "QDesktopServices::" || before.qualifier == "QLocalServer::") {
                writes = name == "openUrl" || name == "removeServer";  // a program started, a socket's file removed
            } else if (plain && !declared && (call || (named && !(before.qualifier.empty() && own.count(name))))) {
                // Unqualified, a file system's writer is found through its path's namespace too.
                const bool filesystem_name = before.qualifier.empty() &&
                                             (filesystem_used || filesystem_names.count(name));
                if (name == "bind") {
                    // A socket's name may be a file made by its path; std::bind binds arguments.
                    writes = before.qualifier == "::" || (before.qualifier.empty() && args.size() == 3);
                } else if (kPathCalls.count(name)) {
                    writes = true;
                    opener = name == "freopen";
                } else if (!call) {
                    // Only named: what it is called with later is not seen, so an opening or a
                    // remove may be one that writes.
                    static const std::set<std::string> kOpenings{"remove", "open", "open64", "openat", "openat64",
                                                                 "fopen", "fopen64", "zip_open", "setmntent"};
                    writes = kOpenings.count(name) || (filesystem_name && kFilesystemWrites.count(name));
                } else if (name == "remove") {
                    writes = args.size() < 3 || filesystem_name;  // std::remove(first, last, value) moves elements
                } else if (name == "copy") {
                    writes = args.size() == 2 || filesystem_name;  // std::copy(first, last, out) copies elements
                } else if (kFilesystemWrites.count(name)) {
                    writes = before.qualifier.empty();
                } else if (name == "open" || name == "open64") {
                    writes = args.size() < 2 || !FlagsRead(args[1]);
                    opener = true;
                } else if (name == "openat" || name == "openat64") {
                    writes = args.size() < 3 || !FlagsRead(args[2]);
                    opener = true;
                } else if (name == "fopen" || name == "fopen64" || name == "setmntent") {
                    // The mode from the text, whose literals are kept: one literal without w, a or +
                    // reads; any other mode (a variable, a choice of two) may write. A table of
                    // mounts is opened as fopen opens a file.
                    const std::vector<std::string> raw =
                        Arguments(b.text.substr(after + 1, Close(code, after) - after - 1));
                    const std::string mode = raw.size() > 1 ? Folded(raw[1]) : std::string();
                    static const std::regex kReadMode(R"("[^"\\wa+]*")");
                    writes = !std::regex_match(mode, kReadMode);
                    opener = true;
                } else if (name == "zip_open") {
                    writes = args.size() < 2 || !ZipFlagsRead(args[1]);
                    opener = true;
                }
            }
            if (opener && judged) judged->insert(before.member || shown.rfind('.', 0) == 0 ? "." + name : name);
            if (!writes) continue;
            Hit hit{name, shown, line, shown};
            if (args_at != std::string::npos)
                hit.text += "(" + Folded(b.text.substr(args_at + 1, Close(code, args_at) - args_at - 1)) + ")";
            hits.push_back(hit);
        }
        define = define && !text.empty() && text.find_last_not_of(" \t") != std::string::npos &&
                 text[text.find_last_not_of(" \t")] == '\\';
        if (line_end == code.size()) break;
        line_start = line_end + 1;
        ++line;
    }
    return hits;
}

// The lines of a text (its comments blanked) that define or undefine a macro, each with the lines
// it goes on to; with rest, every other line too, each directive but these blanked (the text's
// includes, its conditions: every branch is read, as the scan reads them).
std::string MacroLines(const std::string& text, bool rest) {
    static const std::regex kDirective(R"(^\s*#\s*(\w*))");
    std::string out;
    std::istringstream lines(text);
    bool going_on = false, kept = false;
    for (std::string l; std::getline(lines, l);) {
        std::smatch m;
        if (!going_on && std::regex_search(l, m, kDirective)) kept = m[1] == "define" || m[1] == "undef";
        else if (!going_on) kept = rest;
        const std::size_t last = l.find_last_not_of(" \t");
        going_on = (going_on || std::regex_search(l, kDirective)) && last != std::string::npos && l[last] == '\\';
        if (kept) out += l;
        if (kept || rest) out += '\n';
    }
    return out;
}

// The macros the project's headers that text includes define, at any depth, in the order they
// are met.
std::string IncludedMacros(const std::string& text, const fs::path& folder) {
    static std::map<std::string, std::string> known;  // a header's, with its own includes'
    std::string macros;
    bool qt = false;
    for (const fs::path& header : Included(text, folder, qt)) {
        auto [it, fresh] = known.try_emplace(header.string());
        // A header met again on its way (included by one it includes) adds nothing more.
        if (fresh) it->second = IncludedMacros(Header(header).text, header.parent_path()) +
                                MacroLines(Header(header).text, false);
        macros += it->second;
    }
    return macros;
}

// A source as the compiler reads it once the project's macros are expanded: its own and those of
// the project's headers it includes (a name pasted from tokens, a call a macro makes), each line
// where the source has it, its includes kept. Empty where no macro is used; where the
// preprocessor fails, why (error).
std::string Expanded(const Blanked& b, const fs::path& folder, std::string& error) {
    static const std::regex kDefined(R"((?:^|\n)[ \t]*#[ \t]*define[ \t]+(\w+))");
    const std::string own = MacroLines(b.text, false);
    const std::string macros = IncludedMacros(b.text, folder);
    std::set<std::string> names;
    for (const std::string* t : {&own, &macros})
        for (std::sregex_iterator it(t->begin(), t->end(), kDefined), end; it != end; ++it) names.insert((*it)[1]);
    // Used: named in the code outside the directives.
    const std::string code = MacroLines(b.code, true);
    std::string body;
    std::istringstream lines(code);
    for (std::string l; std::getline(lines, l);)
        if (l.find_first_not_of(" \t") == std::string::npos || l[l.find_first_not_of(" \t")] != '#') body += l + '\n';
    static const std::regex kWord(R"(\b[A-Za-z_]\w*\b)");
    bool used = false;
    for (std::sregex_iterator it(body.begin(), body.end(), kWord), end; it != end && !used; ++it)
        used = names.count(it->str()) > 0;
    if (!used) return {};
#ifdef KYT_CXX
    testing_support::TempDir dir;
    testing_support::WriteFile(dir.file("macros.h"), macros);
    testing_support::WriteFile(dir.file("source.cpp"), MacroLines(b.text, true));
    const auto [status, output] = RunCommand(KYT_CXX " -E -x c++ -std=c++20 -w -include '" + dir.file("macros.h") +
                                             "' '" + dir.file("source.cpp") + "'");
    if (status != 0) {
        error = output;
        return {};
    }
    // Each line of the source's, where the markers say it stands.
    std::vector<std::string> out(static_cast<std::size_t>(std::count(b.text.begin(), b.text.end(), '\n')) + 1);
    static const std::regex kMarker(R"re(^# (\d+) "(.*)"( \d+)*$)re");
    bool in_source = false;
    std::size_t at = 0;
    std::istringstream expanded(output);
    for (std::string l; std::getline(expanded, l);) {
        std::smatch m;
        if (std::regex_match(l, m, kMarker)) {
            in_source = m[2].str() == dir.file("source.cpp");
            at = std::stoul(m[1].str()) - 1;
            continue;
        }
        if (in_source && at < out.size()) out[at] = l;
        ++at;
    }
    // The includes back where they stand: they tell what the source's names are.
    std::istringstream original(b.text);
    std::size_t n = 0;
    for (std::string l; std::getline(original, l) && n < out.size(); ++n)
        if (IncludeAt(l, 0)) out[n] = l;
    std::string text;
    for (const std::string& l : out) text += l + '\n';
    return text;
#else
    error = "no compiler to expand the macros";
    return {};
#endif
}

// Every call of source that writes by path: as written, and as the compiler reads it once the
// project's macros are expanded (a call a macro makes is judged on its own, not hidden by a read
// of the same function beside it); folder: where its own includes are found. judged, where given,
// gets the openings whose arguments were judged (read or write): "open", ".open" (a member's),
// "fopen", "zip_open", "ofstream", "ifstream", ...
std::vector<Hit> WritesByPath(const std::string& source, const fs::path& folder = KYT_SOURCE_DIR,
                              std::set<std::string>* judged = nullptr) {
    std::vector<Hit> hits = WrittenCalls(source, folder, judged);
    std::string error;
    const std::string expanded = Expanded(Blank(source), folder, error);
    if (!error.empty()) hits.push_back(Hit{"", "(the macros not expanded)", 1, "the preprocessor failed: " + error});
    if (expanded.empty()) return hits;
    for (const Hit& h : WrittenCalls(expanded, folder, judged))
        if (std::none_of(hits.begin(), hits.end(),
                         [&](const Hit& o) { return o.line == h.line && o.text == h.text; }))
            hits.push_back(h);
    return hits;
}

// Whether an allowed place holds file.
bool Holds(const Allowed& a, const std::string& file) {
    const std::string place = a.place;
    return place.back() == '/' ? file.rfind(place, 0) == 0 : file == place;
}

struct Found {
    std::string file;  // relative to the source root
    Hit hit;
};

// What the table makes of the calls found: those it allows nowhere, and what it allows that
// is not there ("place: call", or "place" for a place allowed any call).
struct Judged {
    std::vector<Found> outside;
    std::vector<std::string> stale;
};

Judged Judge(const std::vector<Found>& found) {
    Judged j;
    std::map<const Allowed*, std::vector<std::string>> left;
    std::set<const Allowed*> used;
    for (const Allowed& a : kAllowed) left[&a] = a.calls;
    for (const Found& f : found) {
        bool allowed = false;
        for (const Allowed& a : kAllowed) {
            if (!Holds(a, f.file)) continue;
            std::vector<std::string>& calls = left[&a];
            const auto c = std::find(calls.begin(), calls.end(), f.hit.text);
            if (a.calls.empty() || c != calls.end()) {
                if (c != calls.end()) calls.erase(c);
                used.insert(&a);
                allowed = true;
                break;
            }
        }
        if (!allowed) j.outside.push_back(f);
    }
    for (const Allowed& a : kAllowed) {
        if (a.calls.empty() && !used.count(&a)) j.stale.push_back(a.place);
        for (const std::string& c : left[&a]) j.stale.push_back(std::string(a.place) + ": " + c);
    }
    return j;
}

// What the programs were linked from, as the object check reads their link (write_symbols.sh
// --inputs): the project's objects, archive members and libraries, each named as its source,
// and the openers each object outside the file layers needs.
struct Link {
    bool read = false;
    std::string said;  // what the check said
    std::vector<std::string> inputs;
    std::vector<std::pair<std::string, std::string>> opens;  // object, function
};

Link ReadLink(const std::string& command) {
    Link link;
    const auto [status, output] = RunCommand(command);
    link.read = status == 0;
    link.said = output;
    std::istringstream lines(output);
    for (std::string l; std::getline(lines, l);) {
        std::vector<std::string> f;
        std::istringstream fields(l);
        for (std::string x; std::getline(fields, x, '\t');) f.push_back(x);
        if (f.size() == 2 && f[0] == "input") link.inputs.push_back(f[1]);
        else if (f.size() == 3 && f[0] == "opens") link.opens.emplace_back(f[1], f[2]);
    }
    return link;
}

const Link& ProgramLink() {
    static const Link link = [] {
#if defined(KYT_LINK_MAPS) && defined(KYT_WRITE_SYMBOLS) && defined(KYT_NM) && defined(KYT_WRITE_SYMBOLS_ALLOWED)
        std::string command = "bash '" KYT_WRITE_SYMBOLS "' --inputs '" KYT_NM "' '" KYT_WRITE_SYMBOLS_ALLOWED
                              "' '" KYT_BINARY_DIR "'";
        std::istringstream maps(KYT_LINK_MAPS);
        for (std::string m; std::getline(maps, m, ':');) command += " '" + m + "'";
        return ReadLink(command);
#else
        return Link{};
#endif
    }();
    return link;
}

// Every call of the programs' sources that writes by path, the files read, the openings judged
// in each and the project's headers each includes; scanned once for all the tests.
struct Scanned {
    std::vector<Found> found;
    std::set<std::string> files;  // relative to the source root
    std::map<std::string, std::set<std::string>> judged;
    std::map<std::string, std::vector<std::string>> includes;
};

// Scans the files given (relative to the source root) and the project's headers they include,
// at any depth.
void Scan(std::vector<std::string> queue, Scanned& scanned) {
    const fs::path root = fs::weakly_canonical(KYT_SOURCE_DIR);
    while (!queue.empty()) {
        const std::string file = queue.back();
        queue.pop_back();
        if (!scanned.files.insert(file).second) continue;
        const fs::path path = root / file;
        const std::string source = testing_support::ReadFile(path.string());
        for (const Hit& h : WritesByPath(source, path.parent_path(), &scanned.judged[file]))
            scanned.found.push_back({file, h});
        bool qt = false;
        for (const fs::path& header : Included(Blank(source).text, path.parent_path(), qt)) {
            const std::string relative = header.lexically_relative(root).generic_string();
            if (relative.rfind("..", 0) == 0) continue;  // not the project's
            scanned.includes[file].push_back(relative);
            queue.push_back(relative);
        }
    }
}

// The programs' folders, every source the programs were linked from, and what they include.
Scanned ScanProgram() {
    const fs::path root = fs::weakly_canonical(KYT_SOURCE_DIR);
    std::vector<std::string> queue;
    for (const char* folder : kProgram) {
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(root / folder)) {
            if (!e.is_regular_file() || DataFile(e.path())) continue;
            const std::string file = e.path().lexically_relative(root).generic_string();
            if (std::any_of(std::begin(kTools), std::end(kTools), [&](const char* t) { return file.rfind(t, 0) == 0; }))
                continue;
            queue.push_back(file);
        }
    }
    for (const std::string& input : ProgramLink().inputs)
        if (fs::path(input).is_relative() && fs::is_regular_file(root / input)) queue.push_back(input);
    Scanned scanned;
    Scan(queue, scanned);
    return scanned;
}

// The openings of a source that stand for a function an object needs: the C library's under
// their own names (fortified or for large files too), Qt's file's and the streams' open as a
// member's, the streams as made.
std::set<std::string> OpenerNames(const std::string& function) {
    static const std::map<std::string, std::set<std::string>> kC{
        {"open", {"open", "open64"}},       {"open64", {"open", "open64"}},
        {"__open_2", {"open", "open64"}},   {"__open64_2", {"open", "open64"}},
        {"openat", {"openat", "openat64"}}, {"openat64", {"openat", "openat64"}},
        {"__openat_2", {"openat", "openat64"}}, {"__openat64_2", {"openat", "openat64"}},
        {"fopen", {"fopen", "fopen64"}},    {"fopen64", {"fopen", "fopen64"}},
        {"setmntent", {"setmntent"}},
        {"freopen", {"freopen"}},           {"freopen64", {"freopen"}},
        {"zip_open", {"zip_open"}}};
    if (const auto c = kC.find(function); c != kC.end()) return c->second;
    const auto stream = [](const std::string& kind) {
        return std::set<std::string>{kind, "w" + kind, "basic_" + kind};
    };
    // A stream's tables or constructor: that stream made; its open: a member's open.
    static const std::regex kStreamMade(R"((?:vtable for |VTT for )?std::basic_([io]?fstream)<.*>(?:::basic_\1)?)");
    static const std::regex kStreamOpen(R"(std::basic_([io]?fstream)<.*>::open)");
    std::smatch m;
    if (std::regex_match(function, m, kStreamMade)) return stream(m[1].str());
    if (std::regex_match(function, m, kStreamOpen)) return {".open"};
    // The buffer's open, which every stream's constructor given a name calls inline.
    if (std::regex_match(function, std::regex(R"(std::basic_filebuf<.*>::open)"))) {
        std::set<std::string> names{".open"};
        for (const char* kind : {"ifstream", "ofstream", "fstream"}) names.merge(stream(kind));
        return names;
    }
    if (function.size() > 6 && function.compare(function.size() - 6, 6, "::open") == 0) return {".open"};
    return {};
}

// Whether an object of file that needs function has a call of it judged in its source, or in a
// project header the source includes (at any depth, where an inline function makes the call).
bool JudgedIn(const Scanned& scanned, const std::string& file, const std::string& function) {
    const std::set<std::string> names = OpenerNames(function);
    std::set<std::string> seen;
    std::vector<std::string> todo{file};
    while (!todo.empty()) {
        const std::string f = todo.back();
        todo.pop_back();
        if (!seen.insert(f).second || !scanned.files.count(f)) continue;
        if (const auto j = scanned.judged.find(f); j != scanned.judged.end())
            for (const std::string& n : names)
                if (j->second.count(n)) return true;
        if (const auto i = scanned.includes.find(f); i != scanned.includes.end())
            todo.insert(todo.end(), i->second.begin(), i->second.end());
    }
    return false;
}

const Scanned& Program() {
    static const Scanned scanned = ScanProgram();
    return scanned;
}

// The inputs of a link that have no source of the project scanned: a source the build made itself
// (Qt's meta-object code) lies in the build folder; an input from outside the tree (named by its
// whole path) has none.
std::vector<std::string> Unscanned(const std::vector<std::string>& inputs, const Scanned& scanned,
                                   const fs::path& build = KYT_BINARY_DIR) {
    std::vector<std::string> missed;
    for (const std::string& input : inputs)
        if (!scanned.files.count(input) && (fs::path(input).is_absolute() || !fs::is_regular_file(build / input)))
            missed.push_back(input);
    return missed;
}

std::string Listed(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += "\n  " + l;
    return s;
}

TEST(WriteCalls, NoSourceOfTheProgramsWritesByPathOutsideTheFileLayers) {
    std::vector<std::string> outside;
    for (const Found& f : Judge(Program().found).outside)
        outside.push_back(f.file + ":" + std::to_string(f.hit.line) + ": " + f.hit.text);
    EXPECT_GT(Program().files.size(), 300u) << "the programs' sources were not found under " << KYT_SOURCE_DIR;
    EXPECT_TRUE(outside.empty()) << "calls that write by path outside the file layer (platform/file) and the data "
                                    "sets' layer (platform/dao), whose walk they should use instead:"
                                 << Listed(outside);
}

// The table names only calls that are there, as often as they are made, and places that
// write by path.
TEST(WriteCalls, EachAllowedPlaceIsThereAndWritesByPath) {
    const Judged judged = Judge(Program().found);
    for (const Allowed& a : kAllowed) EXPECT_TRUE(fs::exists(fs::path(KYT_SOURCE_DIR) / a.place)) << a.place;
    EXPECT_TRUE(judged.stale.empty()) << "allowed, yet not made: take it out of the table" << Listed(judged.stale);
}

// The table allows a call by its text, as often as it names it: another call of the same
// function in an allowed file, or the same call once more, is outside it; so is a call whose
// text an allowed file's call only begins with.
TEST(WriteCalls, TheTableAllowsTheCallsItNamesAndNoOthers) {
    const auto hit = [](const char* file, const char* text) {
        const std::string t = text;
        return Found{file, Hit{"", t.substr(0, t.find('(')), 1, t}};
    };
    static const struct {
        std::vector<Found> found;
        std::vector<std::string> outside;  // "file: call"
    } kCases[] = {
        {{hit("platform/system/shell.cpp", "::open(\"/dev/null\", O_RDWR)")}, {}},
        {{hit("platform/system/shell.cpp", "::open(\"/tmp/log\", O_WRONLY | O_CREAT, 0644)")},
         {"platform/system/shell.cpp: ::open(\"/tmp/log\", O_WRONLY | O_CREAT, 0644)"}},
        {{hit("platform/system/shell.cpp", "::open(\"/dev/null\", O_RDWR)"),
          hit("platform/system/shell.cpp", "::open(\"/dev/null\", O_RDWR)")},
         {"platform/system/shell.cpp: ::open(\"/dev/null\", O_RDWR)"}},
        {{hit("platform/system/shell.cpp", "::system(\"xdg-open x > log\")")},
         {"platform/system/shell.cpp: ::system(\"xdg-open x > log\")"}},
        {{hit("qt/qt_settings_folder.cpp", "QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path)"),
          hit("qt/qt_settings_folder.cpp", "QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path)"),
          hit("qt/qt_settings_folder.cpp", "QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path)")},
         {"qt/qt_settings_folder.cpp: QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path)"}},
        {{hit("platform/serial/port_lock.cpp", "::unlink(device.c_str())"),
          hit("platform/serial/port_lock.cpp", "::rename(file.c_str(), other.c_str())")},
         {"platform/serial/port_lock.cpp: ::unlink(device.c_str())",
          "platform/serial/port_lock.cpp: ::rename(file.c_str(), other.c_str())"}},
        {{hit("platform/serial/port_names.cpp", "::unlink(file.c_str())"),
          hit("platform/file/whole_file.cpp", "::renameat(d, a, d, b)"),
          hit("platform/dao/held_folder_vfs.cpp", "::unlinkat(d, n, 0)")},
         {"platform/serial/port_names.cpp: ::unlink(file.c_str())"}},
    };
    for (const auto& c : kCases) {
        std::vector<std::string> outside;
        for (const Found& f : Judge(c.found).outside) outside.push_back(f.file + ": " + f.hit.text);
        EXPECT_EQ(outside, c.outside);
    }
    // What is allowed and not found is told: each call as often as it is missing.
    const Judged nothing = Judge({hit("qt/qt_settings_folder.cpp", "QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path)")});
    const auto told = [&](const std::string& s) { return std::count(nothing.stale.begin(), nothing.stale.end(), s); };
    EXPECT_EQ(told("qt/qt_settings_folder.cpp: QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path)"), 1);
    EXPECT_EQ(told("qt/qt_settings_folder.cpp: QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path)"), 0);
    EXPECT_EQ(told("platform/file/"), 1);
    EXPECT_EQ(told("platform/system/shell.cpp: ::open(\"/dev/null\", O_RDWR)"), 1);
}

// Every file of the programs' folders is read as code, whatever its name ends in, but their data.
TEST(WriteCalls, EveryFileButDataIsScanned) {
    for (const char* f : {"a.cpp", "a.h", "a.inl", "a.ipp", "a.tpp", "a.hh", "a.cxx", "a.c", "a.inc", "a", "a.txt"})
        EXPECT_FALSE(DataFile(f)) << f;
    for (const char* f : {"seildb_leiter.tsv", "CMakeLists.txt"}) EXPECT_TRUE(DataFile(f)) << f;
}

#ifdef KYT_PROGRAM_SOURCES
// Every source compiled into the two programs is scanned, and every header of the project
// that a scanned file includes.
TEST(WriteCalls, EverySourceOfTheProgramsIsScanned) {
    const fs::path root = KYT_SOURCE_DIR;
    const std::set<std::string>& files = Program().files;
    std::vector<std::string> missed;
    std::istringstream compiled(testing_support::ReadFile(KYT_PROGRAM_SOURCES));
    std::size_t count = 0;
    for (std::string path; std::getline(compiled, path);) {
        if (path.empty() || fs::path(path).lexically_relative(KYT_BINARY_DIR).native().rfind("..", 0) != 0) continue;
        ++count;
        const std::string file = fs::path(path).lexically_relative(root).generic_string();
        if (!files.count(file)) missed.push_back(file);
    }
    static const std::regex kQuoted(R"re((?:^|\n)[ \t]*#[ \t]*include[ \t]*"([^"\n]+)")re");
    for (const std::string& file : files) {
        const std::string text = Blank(testing_support::ReadFile((root / file).string())).text;
        for (std::sregex_iterator it(text.begin(), text.end(), kQuoted), end; it != end; ++it)
            for (const fs::path& base : {root, (root / file).parent_path()}) {
                const fs::path header = (base / (*it)[1].str()).lexically_normal();
                if (!fs::is_regular_file(header)) continue;
                if (!files.count(header.lexically_relative(root).generic_string()))
                    missed.push_back(header.lexically_relative(root).generic_string() + " (included by " + file + ")");
                break;
            }
    }
    EXPECT_GT(count, 300u) << "the programs' sources were not listed in " << KYT_PROGRAM_SOURCES;
    EXPECT_TRUE(missed.empty()) << "built into the programs, yet not scanned:" << Listed(missed);
}
#endif

#ifdef KYT_LINK_MAPS
// Every source the two programs were linked from (any library, object library or object the
// build brings in, read from the link) is scanned; a source the build made itself (Qt's
// meta-object code) lies in the build folder, not among the project's.
TEST(WriteCalls, EverySourceLinkedIntoTheProgramsIsScanned) {
    const Link& link = ProgramLink();
    ASSERT_TRUE(link.read) << "the programs' link could not be read:\n" << link.said;
    EXPECT_GT(link.inputs.size(), 300u) << link.said;
    const std::vector<std::string> missed = Unscanned(link.inputs, Program());
    EXPECT_TRUE(missed.empty()) << "linked into the programs, yet no source of the project found to scan:"
                                << Listed(missed);
}

// Each object outside the file layers that needs an opening whose meaning lies in its arguments
// (open, fopen, zip_open, Qt's open, a stream) has its calls of it judged in its source: one the
// scan cannot see (a name pasted from tokens, a type under another name) is refused.
TEST(WriteCalls, EachObjectThatOpensHasItsCallsJudged) {
    const Link& link = ProgramLink();
    ASSERT_TRUE(link.read) << "the programs' link could not be read:\n" << link.said;
    std::vector<std::string> unjudged;
    for (const auto& [object, function] : link.opens)
        if (!JudgedIn(Program(), object, function)) unjudged.push_back(object + ": " + function);
    EXPECT_TRUE(unjudged.empty()) << "objects that open a file, yet no call of it the scan could judge is in their "
                                     "source:"
                                  << Listed(unjudged);
}
#endif

// An input of the link from outside the source and build folders (an object or an archive's
// member, named by its whole path) has no source of the project to scan; one the build made and
// one scanned have.
TEST(WriteCalls, AnInputFromOutsideTheTreeHasNoSourceToScan) {
    testing_support::TempDir outside, build;
    testing_support::WriteFile(outside.file("planted.o"), "");
    testing_support::WriteFile(outside.file("libplanted.a"), "");
    fs::create_directories(build.path() / "made");
    testing_support::WriteFile(build.file("made/mocs_compilation.cpp"), "");
    Scanned scanned;
    scanned.files = {"app/main.cpp"};
    const std::vector<std::string> inputs{"app/main.cpp", "made/mocs_compilation.cpp", outside.file("planted.o"),
                                          outside.file("libplanted.a") + "(planted.cpp.o)",
                                          outside.file("libplanted.a"), "app/gone.cpp"};
    EXPECT_EQ(Unscanned(inputs, scanned, build.path()),
              (std::vector<std::string>{outside.file("planted.o"), outside.file("libplanted.a") + "(planted.cpp.o)",
                                        outside.file("libplanted.a"), "app/gone.cpp"}));
}

// The link's openers are matched with the calls the scan judged: in the source itself or in a
// project header it includes at any depth, and only a call of the same kind.
TEST(WriteCalls, AnOpenerIsJudgedOnlyWhereTheScanSawItsCall) {
    static const struct {
        const char* source;
        const char* function;  // as the object check names it
        bool judged;
    } kCases[] = {
        {"int fd = ::open(p, O_RDONLY);", "open", true},
        {"int fd = ::open(p, O_RDONLY);", "__open_2", true},
        {"int fd = ::open(p, O_RDONLY);", "openat", false},
        // A call a macro makes is judged as the compiler reads it.
        {"#define OPENER(a, b) a##b\nint fd = OPENER(op, en)(p, O_RDONLY);", "open", true},
        {"#define OPENER(a, b) a##b\nint fd = OPENER(op, en)(p, O_RDONLY);", "fopen", false},
        {"FILE* m = setmntent(p, \"r\");", "setmntent", true},
        {"FILE* m = fopen(p, \"r\");", "setmntent", false},
        {"QIODevice::open(QIODevice::WriteOnly);", "QIODevice::open", true},
        {"FILE* f = fopen(p, \"r\");", "fopen64", true},
        {"QFile f(p);\nf.open(QIODevice::ReadOnly);", "QFile::open", true},
        {"QFile f(p);\nf.open(QIODevice::ReadOnly);", "open", false},
        {"std::ifstream in(p);", "std::basic_ifstream<char, std::char_traits<char> >::basic_ifstream", true},
        {"std::ifstream in(p);", "std::basic_ofstream<char, std::char_traits<char> >::basic_ofstream", false},
        {"zip_t* z = zip_open(p, ZIP_RDONLY, &e);", "zip_open", true},
        {"auto z = Open(p);", "zip_open", false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.source) + " / " + c.function);
        Scanned scanned;
        scanned.files.insert("a.cpp");
        WritesByPath(c.source, KYT_SOURCE_DIR, &scanned.judged["a.cpp"]);
        EXPECT_EQ(JudgedIn(scanned, "a.cpp", c.function), c.judged);
    }
    // Through the headers included, at any depth, and not through one that was not scanned.
    Scanned scanned;
    scanned.files = {"a.cpp", "a.h", "b.h", "c.cpp"};
    scanned.includes = {{"a.cpp", {"a.h"}}, {"a.h", {"b.h"}}, {"c.cpp", {"d.h"}}};
    scanned.judged = {{"b.h", {"open"}}, {"d.h", {"open"}}};
    EXPECT_TRUE(JudgedIn(scanned, "a.cpp", "open"));
    EXPECT_FALSE(JudgedIn(scanned, "c.cpp", "open"));
    EXPECT_FALSE(JudgedIn(scanned, "e.cpp", "open"));
}

// The system's calls that write by path, start a program or find any function by its name, as
// the tests know them, apart from the scan's lists and the object check's: each must be named
// by both.
const char* const kSystemWriters[] = {
    "unlink",     "unlinkat",    "rename",     "renameat",  "renameat2",  "remove",      "rmdir",
    "mkdir",      "mkdirat",     "chmod",      "lchmod",    "fchmodat",   "chown",       "lchown",
    "fchownat",   "link",        "linkat",     "symlink",   "symlinkat",  "truncate",    "truncate64",
    "creat",      "creat64",     "mkfifo",     "mkfifoat",  "mknod",      "mknodat",     "utime",
    "utimes",     "lutimes",     "utimensat",  "mkstemp",   "mkstemp64",  "mkostemp",    "mkostemp64",
    "mkstemps",   "mkostemps",   "mkdtemp",    "tmpnam",    "tempnam",    "sqlite3_open", "sqlite3_open16",
    "sqlite3_open_v2", "popen",  "system",     "posix_spawn", "posix_spawnp", "posix_spawn_file_actions_addopen",
    "syscall",    "execv",       "execve",     "execvp",    "execvpe",    "execl",       "execle",
    "execlp",     "fexecve",     "dlsym",      "dlvsym",    "execveat",   "dlopen",      "dlmopen",
    "wordexp",    "bind",        "setxattr",   "lsetxattr", "removexattr", "lremovexattr", "acl_set_file",
    "acl_delete_def_file", "futimesat", "name_to_handle_at", "open_by_handle_at", "shm_open", "shm_unlink"};

// The scan itself, on sources of one statement or a few: what writes by path is named with its
// line, and reads, calls of other kinds and what comments and literals hold are not.
TEST(WriteCalls, TheScanNamesWritesByPathAndPassesReads) {
    static const struct {
        const char* source;
        std::vector<std::string> calls;  // as named, in order
    } kCases[] = {
        // Writes by path.
        {"std::ofstream out(\"x\");", {"std::ofstream"}},
        {"#include <QDir>\nvoid f(const QString& d) { QDir().mkpath(d); }", {".mkpath"}},
        {"std::filesystem::remove(p);", {"std::filesystem::remove"}},
        {"namespace fs = std::filesystem;\nfs::create_directories(p, ec);", {"fs::create_directories"}},
        {"std::fstream f;\nf.open(p, std::ios::in | std::ios::out);", {"std::fstream", ".open"}},
        {"std::ifstream in;\nin.open(p, std::ios::app);", {".open"}},
        {"const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);", {"::open"}},
        {"int fd = open(p,\n              flags);", {"open"}},
        {"int fd = ::openat(AT_FDCWD, p, O_RDWR);", {"::openat"}},
        {"FILE* f = fopen(p, \"wb\");", {"fopen"}},
        {"FILE* f = std::fopen(p, mode);", {"std::fopen"}},
        {"::unlink(file.c_str());\n::rename(a, b);\nstd::remove(p);", {"::unlink", "::rename", "std::remove"}},
        {"if (mkdir(d, 0700) != 0) return chmod(d, 0755);", {"mkdir", "chmod"}},
        {"QFile f(path);\nif (f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) f.remove();", {".open", ".remove"}},
        {"QFile::remove(Q(currentFile_));\nQFile(a).rename(b);", {"QFile::remove", ".rename"}},
        {"QSaveFile out(name);", {"QSaveFile"}},
        {"printer_->setOutputFileName(Q(file));", {".setOutputFileName"}},
        {"QPdfWriter writer(Q(file));\nauto w = std::make_unique<QPdfWriter>(name);", {"QPdfWriter", "QPdfWriter"}},
        {"#include <QImage>\nimage.save(path, \"PNG\");", {".save"}},
        {"sqlite3_open_v2(name, &db, flags, nullptr);", {"sqlite3_open_v2"}},
        {"zip_t* z = zip_open(p, ZIP_CREATE, &e);", {"zip_open"}},
        {"int n = 1'000; ::unlink(p); char c = 'x';", {"::unlink"}},
        {"auto s = R\"(a)\";\n::unlink(p);", {"::unlink"}},
        // Programs and shells started, which may write anything.
        {"FILE* p = popen(\"ls > list\", \"r\");\nstd::system(\"date > now\");", {"popen", "std::system"}},
        {"QProcess::execute(\"sh\", {\"-c\", \"date > now\"});\nQProcess p;\np.start(program);",
         {"QProcess::execute", "QProcess"}},
        {"QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path);\nQSettings s;",
         {"QSettings::setPath", "QSettings"}},
        {"posix_spawn_file_actions_addopen(&fa, 1, p, O_WRONLY | O_CREAT, 0644);\n"
         "::posix_spawn(&pid, p, &fa, 0, v, e);",
         {"posix_spawn_file_actions_addopen", "::posix_spawn"}},
        {"FILE* f = ::freopen(p, \"w\", stdout);", {"::freopen"}},
        // A table of mounts opened as fopen opens a file; one reached by a handle; shared memory.
        {"FILE* m = setmntent(p, \"w\");\nFILE* a = ::setmntent(p, \"a\");\nFILE* r = setmntent(p, \"r+\");\n"
         "FILE* v = setmntent(p, mode);\nauto s = &setmntent;",
         {"setmntent", "::setmntent", "setmntent", "setmntent", "setmntent"}},
        {"name_to_handle_at(d, p, h, &m, 0);\nint fd = open_by_handle_at(m, h, O_RDONLY);\n"
         "int s = shm_open(n, O_RDWR | O_CREAT, 0600);\nshm_unlink(n);",
         {"name_to_handle_at", "open_by_handle_at", "shm_open", "shm_unlink"}},
        // A member's open named, not called: what it opens and how are not seen.
        {"auto o = &QIODevice::open;\nbool (QFile::*f)(QIODevice::OpenMode) = &QFile::open;\n"
         "auto p = std::mem_fn(&QProcess::open);",
         {"QIODevice::open", "QFile::open", "QProcess::open"}},
        // A call a macro makes, judged on its own: a read beside it hides no write.
        {"#define OPENER(a, b) a##b\nint r = ::open(p, O_RDONLY);\n"
         "int w = OPENER(op, en)(p, O_WRONLY | O_CREAT | O_TRUNC);",
         {"open"}},
        {"#include \"tests/file/write_calls_members.h\"\nFILE* r = fopen(p, \"r\");\n"
         "FILE* w = KYT_SCANNED_JOINED(fop, en)(p, \"w\");\nKYT_SCANNED_JOINED(unl, ink)(p);",
         {"fopen", "unlink"}},
        // The file system's writers unqualified: its namespace used, one name used, or found
        // through the path's own namespace.
        {"using namespace std::filesystem;\ncreate_directories(p);\ncopy_file(a, b);\nremove_all(p);\n"
         "copy(a, b, copy_options::recursive);",
         {"create_directories", "copy_file", "remove_all", "copy"}},
        {"namespace fs = std::filesystem;\nusing namespace fs;\npermissions(p, perms::owner_all);", {"permissions"}},
        {"using std::filesystem::copy;\ncopy(a, b, o);", {"copy"}},
        {"create_directory(p);\ncopy(a, b);\nremove(p, ec);\nauto f = &std::filesystem::remove_all;",
         {"create_directory", "copy", "remove", "std::filesystem::remove_all"}},
        // Named, not called: a pointer taken, a macro given the name or defined as it.
        {"auto gone = &::unlink;\ngone(p);\nreturn ::rename(a, b);", {"::unlink", "::rename"}},
        {"int (*f)(const char*) = unlink;\nstd::function<int(const char*, mode_t)> g(mkdir);", {"unlink", "mkdir"}},
        {"auto o = &::open;\nFILE* (*f)(const char*, const char*) = fopen;", {"::open", "fopen"}},
        // Each named where the macro holds it, and called where the macro is used.
        {"#define GONE(fn, p) fn(p)\nGONE(unlink, p);", {"unlink", "unlink"}},
        {"#define RM ::unlink\nRM(p);\n#define MK \\\n  mkdir\nMK(p, 0700);",
         {"::unlink", "mkdir", "::unlink", "mkdir"}},
        // Modes that write.
        {"fopen(p, \"a\"); fopen(p, \"r+\"); fopen(p, \"ab\"); fopen(p, \"rb+\");",
         {"fopen", "fopen", "fopen", "fopen"}},
        {"QFile f(name);\nf.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner);", {".open"}},
        {"std::make_unique<QFile>(name)->open(mode);\nstd::make_unique<QFile>(name)->remove();", {".open", ".remove"}},
        {"auto f = std::make_unique<QFile>(name);\nf->open(flags);", {".open"}},
        {"std::filebuf fb;\nfb.open(name, mode);\nstd::filebuf b2;\nb2.open(name, std::ios_base::out);",
         {".open", ".open"}},
        // Qt's writers of a file they are given by name.
        {"#include \"qt/qt_convert.h\"\nimage.save(path);", {".save"}},
        {"QTextDocumentWriter writer(path);\nQTextDocumentWriter(path, \"odf\").write(doc);",
         {"QTextDocumentWriter", "QTextDocumentWriter"}},
        {"QSvgGenerator svg;\nsvg.setFileName(path);\nwriter->setFileName(path);", {".setFileName", ".setFileName"}},
        // Openings whose flags or mode the scan cannot tell to read: a constant from elsewhere, a
        // choice of two, a member named with its class, a variable.
        {"int fd = ::open(p, O_RDONLY | kMore);", {"::open"}},
        {"int fd = ::open(p, read_only ? O_RDONLY : O_RDWR);", {"::open"}},
        {"int fd = ::openat(d, n, kReadFlags);\nint g = ::openat(d, n, O_RDONLY | O_CREAT, 0600);",
         {"::openat", "::openat"}},
        {"zip_t* z = zip_open(p, ro ? ZIP_RDONLY : ZIP_CREATE, &e);\nzip_t* y = zip_open(p, ZIP_RDONLY | kFlags, &e);",
         {"zip_open", "zip_open"}},
        {"FILE* f = fopen(p, ro ? \"r\" : mode);\nFILE* g = std::fopen(p, \"r\" \"+\");", {"fopen", "std::fopen"}},
        {"QFile f(p);\nf.QFile::open(QIODevice::WriteOnly);\nauto g = &f;\ng->QFileDevice::open(mode);",
         {".QFile::open", ".QFileDevice::open"}},
        {"bool Out::Start() { return QFile::open(QIODevice::WriteOnly); }", {".QFile::open"}},
        {"std::ifstream in(p, std::ios::in | std::ios::out);\nstd::ifstream a(p, mode);",
         {"std::ifstream", "std::ifstream"}},
        // A device given to a writer that opens it: a file given a name is opened by it.
        {"QFile f(name);\nQImageWriter w(&f, \"png\");\nQTextDocumentWriter(&f, \"odf\").write(doc);",
         {"QImageWriter", "QTextDocumentWriter"}},
        {"QImageWriter w;\nw.setDevice(&f);\nQSvgGenerator g;\ng.setOutputDevice(&f);",
         {".setDevice", ".setOutputDevice"}},
        // Libraries loaded, programs started, a shell's words expanded, a socket's or a file's name
        // written, the files a model shows changed.
        {"void* h = dlopen(p, RTLD_NOW);\nQLibrary lib(p);\nQLibrary::resolve(p, \"f\");\nQPluginLoader l(p);",
         {"dlopen", "QLibrary", "QLibrary::resolve", "QPluginLoader"}},
        {"QDesktopServices::openUrl(QUrl::fromLocalFile(p));\nQLocalServer::removeServer(name);",
         {"QDesktopServices::openUrl", "QLocalServer::removeServer"}},
        {"wordexp(words, &w, 0);\n::bind(fd, addr, len);\nbind(fd, addr, len);\nsetxattr(p, n, v, s, 0);\n"
         "acl_set_file(p, ACL_TYPE_ACCESS, a);",
         {"wordexp", "::bind", "bind", "setxattr", "acl_set_file"}},
        {"QFileSystemModel model;\nmodel.setReadOnly(false);\nmodel.remove(i);\nmodel.setData(i, name);",
         {".setReadOnly", ".remove", ".setData"}},
        {"QLocalServer server;\nserver.listen(name);", {".listen"}},
        // Reads, and what only looks like a write.
        {"std::ifstream in(\"x\");\nstd::getline(in, s);", {}},
        {"std::ifstream in(p, std::ios::binary);\nint fd = ::openat(d, n, O_RDONLY | O_CLOEXEC | O_NOFOLLOW);", {}},
        {"QFile f(p);\nf.QFile::open(QIODevice::ReadOnly);\nQIODevice::open(QIODevice::WriteOnly);", {}},
        {"QFileSystemModel* m = files();\nm->setReadOnly(true);\nauto f = std::bind(g, 1, 2);\nQLibraryInfo::path(x);",
         {}},
        {"std::unique_ptr<QImageWriter> w_;\nauto s = QImageWriter::supportedImageFormats();", {}},
        {"QFile f(p);\nf.open(QIODevice::ReadOnly);", {}},
        {"if (fs::exists(p) || fs::is_directory(fs::status(p))) return;", {}},
        {"const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);", {}},
        {"FILE* f = fopen(p, \"rb\");", {}},
        {"FILE* m = setmntent(\"/proc/self/mounts\", \"r\");\nendmntent(m);", {}},
        {"#define OPENER(a, b) a##b\nint fd = OPENER(op, en)(p, O_RDONLY | O_CLOEXEC);\n#define NONE 0\nint x = NONE;",
         {}},
        {"zip_t* z = zip_open(p, ZIP_RDONLY, &e);", {}},
        {"books.erase(std::remove(books.begin(), books.end(), b), books.end());", {}},
        {"t.replace(\"&&\", \"x\").remove('&');\nv.resize(3);\nstd::copy(a, b, c);", {}},
        {"#include <QPainter>\npainter.save();\npainter.restore();", {}},
        {"std::unique_ptr<QPdfWriter> pdf_;\npdf_ = std::make_unique<QPdfWriter>(file_.get());\nQPdfWriter w(&file);",
         {}},
        {"file_->open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle);", {}},
        {"doc.save(writer, \"\", pugi::format_raw);", {}},
        {"bool link(int a, int b);\nvoid Sheet::remove(int i) {}", {}},
        {"#include <fstream>\n#include <QFile>", {}},
        {"// std::ofstream out(\"x\");\n/* QDir().mkpath(d);\n std::filesystem::remove(p); */", {}},
        {"const char* s = \"std::filesystem::remove(p); ::unlink(p)\";\nchar c = '(';", {}},
        {"auto s = R\"x(QDir().mkpath(d); \" ::unlink(p))x\";", {}},
        {"ShellOpen(path);\nSpawnDetached(\"xdg-open\", {\"xdg-open\", arg});", {}},
        {"void Hook(int (*open)(const std::string&));\nhook.store(open);\nbool link = false;\nif (link) return;", {}},
        {"QFile f(p);\nf.setFileName(q);\nf.open(QIODevice::ReadOnly);\nQImageReader r;\nr.setFileName(q);", {}},
        {"std::filebuf fb;\nfb.open(name, std::ios::in | std::ios::binary);\nstd::ifstream in;\nin.open(p);", {}},
        {"dialog->open();\nauto e = std::system_category();\nstd::copy(a, b, c);", {}},
        {"#include \"tests/file/write_calls_members.h\"\nin_.open(path);\nfile_->setFileName(name);", {}},
        {"in_.open(path);\nfile_->setFileName(name);", {".open", ".setFileName"}},
        {"#include <QPainter>\nQFile out;\nout.open(fd, mode, QFileDevice::AutoCloseHandle);", {}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.source);
        std::vector<std::string> calls;
        for (const Hit& h : WritesByPath(c.source)) calls.push_back(h.call);
        EXPECT_EQ(calls, c.calls);
    }
    for (const char* f : kSystemWriters) {
        SCOPED_TRACE(f);
        std::vector<std::string> calls;
        for (const Hit& h : WritesByPath(std::string("::") + f + "(p, x);")) calls.push_back(h.call);
        EXPECT_EQ(calls, std::vector<std::string>{std::string("::") + f});
    }
    // Lines are counted as the source has them, past comments and literals of several lines, and
    // past macros expanded.
    const std::vector<Hit> hits = WritesByPath("/* one\ntwo */ auto s = R\"(three\nfour)\";\n\nstd::ofstream o(p);");
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].line, 5);
    const std::vector<Hit> expanded = WritesByPath("#define JOIN(a, \\\n  b) a##b\n/* one\ntwo */ int r = "
                                                   "::open(p, O_RDONLY);\nint w = JOIN(op,\n en)(p, O_RDWR);\n");
    ASSERT_EQ(expanded.size(), 1u);
    EXPECT_EQ(expanded[0].line, 5);
    EXPECT_EQ(expanded[0].text, "open(p, O_RDWR)");
}

#if defined(KYT_WRITE_SYMBOLS) && defined(KYT_NM) && defined(KYT_CXX)
// The object check (write_symbols.sh, run by ctest over the programs' objects), on objects
// compiled here from planted sources: each call of a watched function is named with its object,
// however the source spells it, and the allowance lets through exactly what it names.
class WriteSymbols : public ::testing::Test {
protected:
    // Compiles source as CMake would (build/<folder>/CMakeFiles/<target>.dir/<name>.o) and lists
    // the object; returns the object's path.
    fs::path Compile(const std::string& name, const std::string& source, const std::string& target = "probe",
                     const std::string& folder = "") {
        const fs::path src = dir_.path() / "src" / name;
        const fs::path obj = dir_.path() / "build" / folder / "CMakeFiles" / (target + ".dir") / (name + ".o");
        fs::create_directories(src.parent_path());
        fs::create_directories(obj.parent_path());
        testing_support::WriteFile(src.string(), source);
        const auto [status, output] =
            Run(std::string(KYT_CXX) + " -std=c++20 -O2 -c '" + src.string() + "' -o '" + obj.string() + "'");
        EXPECT_EQ(status, 0) << output;
        objects_ += obj.string() + "\n";
        return obj;
    }

    // The check's exit status and what it says, with the allowance given.
    // The check's exit status and what it says, with the allowance given, on the objects
    // compiled (or on the inputs given: link maps); with --inputs where told.
    std::pair<int, std::string> Check(const std::string& allowed, const std::string& inputs = "",
                                      const std::string& option = "") {
        testing_support::WriteFile(dir_.file("allowed.tsv"), "# object\tfunction\twhy\n" + allowed);
        testing_support::WriteFile(dir_.file("objects.txt"), objects_);
        return Run("bash '" KYT_WRITE_SYMBOLS "' " + option + " '" KYT_NM "' '" + dir_.file("allowed.tsv") + "' '" +
                   (dir_.path() / "build").string() + "' " +
                   (inputs.empty() ? "'" + dir_.file("objects.txt") + "'" : inputs));
    }

    // The lines of what the check says that name a call not allowed ("object: function"), or,
    // with opens, an opener it leaves to the scan.
    static std::vector<std::string> Named(const std::string& output, bool opens = false) {
        std::vector<std::string> named;
        std::istringstream lines(output);
        for (std::string l; std::getline(lines, l);) {
            if (l.rfind("  ", 0) != 0 || (l.rfind("  opens ", 0) == 0) != opens) continue;
            named.push_back(l.substr(opens ? 8 : 2));
        }
        std::sort(named.begin(), named.end());
        return named;
    }

    static std::pair<int, std::string> Run(const std::string& command) { return RunCommand(command); }

    testing_support::TempDir dir_;
    std::string objects_;
};

TEST_F(WriteSymbols, EachPlantedCallIsNamedWithItsObject) {
    static const struct {
        const char* name;
        const char* source;
        std::vector<std::string> named;  // "object: function" lines, sorted
    } kPlanted[] = {
        {"plain.cpp", "#include <unistd.h>\nint Gone(const char* p) { return ::unlink(p); }\n",
         {"plain.cpp: unlink"}},
        {"pointer.cpp",
         "#include <unistd.h>\nint (*volatile gone)(const char*) = &::unlink;\n"
         "int Gone(const char* p) { return gone(p); }\n",
         {"pointer.cpp: unlink"}},
        {"macro.cpp",
         "#include <sys/stat.h>\n#define JOIN(a, b) a##b\n"
         "int Make(const char* p) { return JOIN(mk, dir)(p, 0700); }\n",
         {"macro.cpp: mkdir"}},
        {"shell.cpp",
         "#include <cstdio>\n#include <cstdlib>\n#include <unistd.h>\n#include <sys/syscall.h>\n"
         "int Run() { std::FILE* f = popen(\"date > now\", \"r\");\n"
         "  return std::system(\"date > now\") + (f != nullptr); }\n"
         "long Gone(const char* p) { return syscall(SYS_unlink, p); }\n",
         {"shell.cpp: popen", "shell.cpp: syscall", "shell.cpp: system"}},
        {"folders/made.cpp",
         "#include <filesystem>\nusing namespace std::filesystem;\n"
         "void Make(const path& p) { create_directories(p); remove_all(p / \"old\"); }\n"
         "bool There(const path& p) { return exists(p); }\n",
         {"folders/made.cpp: std::filesystem::create_directories(std::filesystem::__cxx11::path const&)",
          "folders/made.cpp: std::filesystem::remove_all(std::filesystem::__cxx11::path const&)"}},
        // Qt's image saved by name, or on a device, which it opens where it is not open: a file
        // given a name is opened by it (Qt's own declarations, the same names).
        {"image.cpp",
         "class QString;\nclass QIODevice;\nclass QImage {\npublic:\n"
         "    bool save(const QString& name, const char* format = nullptr, int quality = -1) const;\n"
         "    bool save(QIODevice* device, const char* format = nullptr, int quality = -1) const;\n};\n"
         "bool Keep(const QImage& i, const QString& n, QIODevice* d) { return i.save(n) && i.save(d); }\n",
         {"image.cpp: QImage::save(QIODevice*, char const*, int) const",
          "image.cpp: QImage::save(QString const&, char const*, int) const"}},
        {"reads.cpp",
         "#include <fstream>\n#include <string>\n#include <sys/stat.h>\n"
         "std::string First(const std::string& p) { std::ifstream in(p); std::string s; std::getline(in, s); "
         "return s; }\nbool Folder(const char* p) { struct stat st; return ::stat(p, &st) == 0; }\n",
         {}},
    };
    for (const auto& p : kPlanted) Compile(p.name, p.source);
    const auto [status, output] = Check("");
    EXPECT_EQ(status, 1) << output;
    std::vector<std::string> expected;
    for (const auto& p : kPlanted) expected.insert(expected.end(), p.named.begin(), p.named.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Named(output), expected) << output;
}

// Every function the check watches, each reached from an object of its own kind: the system's
// by their C names, the file system's and Qt's by their C++ ones (Qt's declared here as Qt
// declares them, up to their arguments' types).
TEST_F(WriteSymbols, EveryWatchedFunctionIsNamed) {
    std::string c = "extern \"C\" {\n";
    std::string taken = "extern void (*const every[])();\nvoid (*const every[])() = {";
    for (const char* f : kSystemWriters) {
        c += std::string("void ") + f + "();\n";
        taken += std::string(f) + ", ";
    }
    Compile("every_c.cpp", c + "}\n" + taken + "};\n");
    static const char* const kQt =
        "class QString;\nclass QStringList;\nclass QIODevice;\n"
        "struct QFile { bool remove(); static bool remove(const QString&); bool rename(const QString&);\n"
        "  bool copy(const QString&); bool link(const QString&); bool setPermissions(int); bool resize(long long);\n"
        "  bool moveToTrash(); };\n"
        "struct QFileDevice { bool setPermissions(int); bool resize(long long); };\n"
        "struct QDir { bool mkdir(const QString&) const; bool mkpath(const QString&) const;\n"
        "  bool rmdir(const QString&) const; bool rmpath(const QString&) const; bool removeRecursively();\n"
        "  bool remove(const QString&); bool rename(const QString&, const QString&); };\n"
        "struct QSaveFile { QSaveFile(const QString&); void setFileName(const QString&); };\n"
        "struct QLockFile { QLockFile(const QString&); };\n"
        "struct QTemporaryFile { QTemporaryFile(const QString&); static QFile* createNativeFile(const QString&); };\n"
        "struct QTemporaryDir { QTemporaryDir(const QString&); };\n"
        "struct QSettings { QSettings(const QString&, int); };\n"
        "struct QPdfWriter { QPdfWriter(const QString&); };\n"
        "struct QImageWriter { QImageWriter(const QString&, const char*); QImageWriter(QIODevice*, const char*);\n"
        "  void setFileName(const QString&); void setDevice(QIODevice*); };\n"
        "struct QTextDocumentWriter { QTextDocumentWriter(const QString&, const char*);\n"
        "  QTextDocumentWriter(QIODevice*, const char*); void setFileName(const QString&);\n"
        "  void setDevice(QIODevice*); };\n"
        "struct QSvgGenerator { void setFileName(const QString&); void setOutputDevice(QIODevice*); };\n"
        "struct QImage { bool save(const QString&, const char*, int) const;\n"
        "  bool save(QIODevice*, const char*, int) const; };\n"
        "struct QPixmap { bool save(const QString&, const char*, int) const;\n"
        "  bool save(QIODevice*, const char*, int) const; };\n"
        "struct QModelIndex {};\nstruct QVariant;\nstruct QUrl;\n"
        "struct QFileSystemModel { bool remove(const QModelIndex&); bool rmdir(const QModelIndex&);\n"
        "  void mkdir(const QModelIndex&, const QString&); bool setData(const QModelIndex&, const QVariant&, int);\n"
        "  void setReadOnly(bool); };\n"
        "struct QLocalServer { static bool removeServer(const QString&); bool listen(const QString&); };\n"
        "struct QDesktopServices { static bool openUrl(const QUrl&); };\n"
        "struct QLibrary { QLibrary(const QString&); void setFileName(const QString&);\n"
        "  void setFileNameAndVersion(const QString&, int); bool load();\n"
        "  static void* resolve(const QString&, const char*); };\n"
        "struct QPluginLoader { QPluginLoader(const QString&); void setFileName(const QString&); bool load();\n"
        "  void* instance(); };\n"
        "struct QPicture { bool save(const QString&); };\n"
        "struct QPrinter { void setOutputFileName(const QString&); };\n"
        "struct QProcess { void start(const QString&, const QStringList&); void startCommand(const QString&);\n"
        "  bool open(int); void setProgram(const QString&);\n"
        "  static bool startDetached(const QString&, const QStringList&);\n"
        "  static int execute(const QString&, const QStringList&); };\n"
        "void Qt(const QString& s, const QStringList& l, QFile& f, QFileDevice& d, QDir& dir, QImageWriter& iw,\n"
        "        QTextDocumentWriter& tw, QSvgGenerator& svg, const QImage& i, const QPixmap& px, QPicture& pic,\n"
        "        QPrinter& pr, QProcess& p, QIODevice* dev, QSaveFile& sf, QFileSystemModel& fm,\n"
        "        const QModelIndex& x, const QVariant& v, QLocalServer& ls, const QUrl& u, QLibrary& lib,\n"
        "        QPluginLoader& pl) {\n"
        "  f.remove(); QFile::remove(s); f.rename(s); f.copy(s); f.link(s); f.setPermissions(0); f.resize(0);\n"
        "  f.moveToTrash(); d.setPermissions(0); d.resize(0); dir.mkdir(s); dir.mkpath(s); dir.rmdir(s);\n"
        "  dir.rmpath(s); dir.removeRecursively(); dir.remove(s); dir.rename(s, s); QSaveFile a(s); QLockFile b(s);\n"
        "  QTemporaryFile c(s); QTemporaryDir e(s); QSettings g(s, 0); QPdfWriter h(s); QImageWriter j(s, nullptr);\n"
        "  QTextDocumentWriter k(s, nullptr); iw.setFileName(s); tw.setFileName(s); svg.setFileName(s);\n"
        "  i.save(s, nullptr, -1); px.save(s, nullptr, -1); pic.save(s); pr.setOutputFileName(s); p.start(s, l);\n"
        "  p.startCommand(s); QProcess::startDetached(s, l); QProcess::execute(s, l);\n"
        "  sf.setFileName(s); QTemporaryFile::createNativeFile(s); QImageWriter jd(dev, nullptr); iw.setDevice(dev);\n"
        "  QTextDocumentWriter kd(dev, nullptr); tw.setDevice(dev); svg.setOutputDevice(dev);\n"
        "  i.save(dev, nullptr, -1); px.save(dev, nullptr, -1); fm.remove(x); fm.rmdir(x); fm.mkdir(x, s);\n"
        "  fm.setData(x, v, 2);\n"
        "  fm.setReadOnly(false); QLocalServer::removeServer(s); ls.listen(s); QDesktopServices::openUrl(u);\n"
        "  QLibrary ln(s); lib.setFileName(s); lib.setFileNameAndVersion(s, 1); lib.load();\n"
        "  QLibrary::resolve(s, \"f\");\n"
        "  QPluginLoader pn(s); pl.setFileName(s); pl.load(); pl.instance(); p.setProgram(s); p.open(3);\n}\n"
        "namespace pugi { enum xml_encoding { encoding_auto };\n"
        "class xml_document { public:\n"
        "  bool save_file(const char*, const char*, unsigned int, xml_encoding) const;\n"
        "  bool save_file(const wchar_t*, const char*, unsigned int, xml_encoding) const; }; }\n"
        "bool Xml(const pugi::xml_document& d, const char* n, const wchar_t* w) {\n"
        "  return d.save_file(n, \"\", 0, pugi::encoding_auto) && d.save_file(w, \"\", 0, pugi::encoding_auto); }\n";
    static const char* const kFilesystem =
        "#include <cstdint>\n#include <filesystem>\nnamespace fs = std::filesystem;\n"
        "void Fs(const fs::path& p) {\n"
        "  fs::create_directory(p); fs::create_directories(p); fs::create_hard_link(p, p); fs::create_symlink(p, p);\n"
        "  fs::create_directory_symlink(p, p); fs::copy(p, p); fs::copy_file(p, p); fs::copy_symlink(p, p);\n"
        "  fs::remove(p); fs::remove_all(p); fs::rename(p, p); fs::permissions(p, fs::perms::owner_all);\n"
        "  fs::resize_file(p, 0); fs::last_write_time(p, fs::file_time_type());\n}\n";
    Compile("every_qt.cpp", kQt);
    Compile("every_fs.cpp", kFilesystem);
    const auto [status, output] = Check("");
    EXPECT_EQ(status, 1) << output;
    std::vector<std::string> expected;
    for (const char* f : kSystemWriters) expected.push_back(std::string("  every_c.cpp: ") + f + "\n");
    for (const char* f : {"QFile::remove()", "QFile::remove(QString const&)", "QFile::rename(", "QFile::copy(",
                          "QFile::link(", "QFile::setPermissions(", "QFile::resize(", "QFile::moveToTrash(",
                          "QFileDevice::setPermissions(", "QFileDevice::resize(", "QDir::mkdir(", "QDir::mkpath(",
                          "QDir::rmdir(", "QDir::rmpath(", "QDir::removeRecursively(", "QDir::remove(",
                          "QDir::rename(", "QSaveFile::QSaveFile(", "QLockFile::QLockFile(",
                          "QTemporaryFile::QTemporaryFile(", "QTemporaryDir::QTemporaryDir(", "QSettings::QSettings(",
                          "QPdfWriter::QPdfWriter(QString", "QImageWriter::QImageWriter(QString",
                          "QTextDocumentWriter::QTextDocumentWriter(QString", "QImageWriter::setFileName(",
                          "QTextDocumentWriter::setFileName(", "QSvgGenerator::setFileName(", "QImage::save(QString",
                          "QPixmap::save(QString", "QPicture::save(QString", "QPrinter::setOutputFileName(",
                          "QProcess::start(", "QProcess::startCommand(", "QProcess::startDetached(",
                          "QProcess::execute(", "QSaveFile::setFileName(", "QTemporaryFile::createNativeFile(",
                          "QImageWriter::QImageWriter(QIODevice", "QImageWriter::setDevice(",
                          "QTextDocumentWriter::QTextDocumentWriter(QIODevice", "QTextDocumentWriter::setDevice(",
                          "QSvgGenerator::setOutputDevice(", "QImage::save(QIODevice", "QPixmap::save(QIODevice",
                          "QFileSystemModel::remove(", "QFileSystemModel::rmdir(", "QFileSystemModel::mkdir(",
                          "QFileSystemModel::setData(", "QFileSystemModel::setReadOnly(",
                          "QLocalServer::removeServer(", "QLocalServer::listen(QString", "QDesktopServices::openUrl(",
                          "QLibrary::QLibrary(QString", "QLibrary::setFileName(", "QLibrary::setFileNameAndVersion(",
                          "QLibrary::load(", "QLibrary::resolve(", "QPluginLoader::QPluginLoader(QString",
                          "QPluginLoader::setFileName(", "QPluginLoader::load(", "QPluginLoader::instance(",
                          "QProcess::open(", "QProcess::setProgram(", "pugi::xml_document::save_file(char const*",
                          "pugi::xml_document::save_file(wchar_t const*"})
        expected.push_back(std::string("  every_qt.cpp: ") + f);
    for (const char* f : {"create_directory(", "create_directories(", "create_hard_link(", "create_symlink(",
                          "create_directory_symlink(", "copy(", "copy_file(", "copy_symlink(", "remove(",
                          "remove_all(", "rename(", "permissions(", "resize_file(", "last_write_time("})
        expected.push_back(std::string("  every_fs.cpp: std::filesystem::") + f);
    for (const std::string& e : expected)
        EXPECT_NE(output.find(e), std::string::npos) << e << " not named in\n" << output;
}

TEST_F(WriteSymbols, TheAllowanceLetsThroughWhatItNamesAndNoMore) {
    Compile("planted/one.cpp", "#include <unistd.h>\nint Gone(const char* p) { return ::unlink(p); }\n");
    Compile("planted/two.cpp",
            "#include <cstdio>\n#include <unistd.h>\n"
            "int Moved(const char* a, const char* b) { return std::rename(a, b) + ::unlink(a); }\n");
    static const struct {
        const char* allowed;
        int status;
        std::vector<std::string> said;  // lines that must be in what it says
    } kCases[] = {
        {"planted/\t*\tall of it\n", 0, {}},
        {"planted/one.cpp\tunlink\tthis one\nplanted/two.cpp\tunlink\tand this\nplanted/two.cpp\trename\tand this\n",
         0, {}},
        // Another function of an allowed object, or the allowed function in another object.
        {"planted/one.cpp\tunlink\tthis one\nplanted/two.cpp\tunlink\tand this\n", 1, {"  planted/two.cpp: rename"}},
        {"planted/one.cpp\tunlink\tthis one\nplanted/two.cpp\trename\tand this\n", 1, {"  planted/two.cpp: unlink"}},
        // A file's allowance is for that file, not for one whose name it begins.
        {"planted/one\tunlink\tnot a folder\nplanted/two.cpp\tunlink\tx\nplanted/two.cpp\trename\tx\n", 1,
         {"  planted/one.cpp: unlink"}},
        // An allowance that nothing needs is stale.
        {"planted/\t*\tall of it\nplanted/one.cpp\tmkdir\tno more\n", 1,
         {"allowed, yet not needed by planted/one.cpp: mkdir"}},
        // Functions a "|" apart: any of them; stale where none is needed, and each a whole name.
        {"planted/one.cpp\texecv|unlink\tone way or another\nplanted/two.cpp\tunlink|rename|execv\tx\n", 0, {}},
        {"planted/\t*\tall of it\nplanted/one.cpp\tmkdir|execv\tno more\n", 1,
         {"allowed, yet not needed by planted/one.cpp: mkdir|execv"}},
        {"planted/one.cpp\tunlin|k\tnot the name\nplanted/two.cpp\tunlink|rename\tx\n", 1,
         {"  planted/one.cpp: unlink"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.allowed);
        const auto [status, output] = Check(c.allowed);
        EXPECT_EQ(status, c.status) << output;
        for (const std::string& s : c.said) EXPECT_NE(output.find(s), std::string::npos) << output;
    }
}

// The openers, whose meaning lies in their arguments, are each named as left to the scan, and
// are no failure of the object check: the C library's (fortified and for large files too),
// the archive's, Qt's file's open, and the streams made or opened.
TEST_F(WriteSymbols, EveryOpenerIsLeftToTheScan) {
    static const char* const kC[] = {"open",    "open64",   "__open_2", "__open64_2", "openat",  "openat64",
                                     "__openat_2", "__openat64_2", "fopen", "fopen64", "freopen", "freopen64",
                                     "zip_open", "setmntent"};
    std::string c = "extern \"C\" {\n";
    std::string taken = "extern void (*const every[])();\nvoid (*const every[])() = {";
    for (const char* f : kC) {
        c += std::string("void ") + f + "();\n";
        taken += std::string(f) + ", ";
    }
    Compile("openers/c.cpp", c + "}\n" + taken + "};\n");
    Compile("openers/qt.cpp",
            "struct QFile { bool open(int); };\nstruct QFileDevice { bool open(int); };\n"
            "struct QSaveFile { bool open(int); };\nstruct QTemporaryFile { bool open(int); };\n"
            "struct QIODevice { bool open(int); };\n"
            "bool Open(QFile& a, QFileDevice& b, QSaveFile& c, QTemporaryFile& d, QIODevice& e) {\n"
            "  return a.open(1) && b.open(1) && c.open(1) && d.open(1) && e.open(1); }\n");
    Compile("openers/streams.cpp",
            "#include <fstream>\n#include <string>\n"
            "void Streams(const std::string& p) { std::ofstream o(p); std::fstream f(p); std::ifstream i(p); }\n");
    const auto [status, output] = Check("");
    EXPECT_EQ(status, 0) << output;
    EXPECT_EQ(Named(output), std::vector<std::string>{}) << output;
    std::vector<std::string> expected;
    for (const char* f : kC) expected.push_back(std::string("openers/c.cpp: ") + f);
    for (const char* t : {"QFile", "QFileDevice", "QSaveFile", "QTemporaryFile", "QIODevice"})
        expected.push_back(std::string("openers/qt.cpp: ") + t + "::open");
    for (const char* s : {"basic_filebuf<char, std::char_traits<char> >::open", "vtable for std::basic_fstream",
                          "vtable for std::basic_ifstream", "vtable for std::basic_ofstream"})
        expected.push_back(std::string("openers/streams.cpp: ") + (s[0] == 'b' ? "std::" : "") + s);
    std::sort(expected.begin(), expected.end());
    // The streams' tables, each named twice (vtable, VTT), by their types' names.
    std::vector<std::string> opens;
    for (const std::string& o : Named(output, true))
        if (o.find("VTT for") == std::string::npos)
            opens.push_back(o.find("vtable") == std::string::npos ? o : o.substr(0, o.find('<')));
    EXPECT_EQ(opens, expected) << output;
    // In a layer allowed any call, an opener is the layer's own; a file's allowance is no layer.
    EXPECT_EQ(Named(Check("openers/\t*\tthe layer\n").second, true), std::vector<std::string>{});
    EXPECT_EQ(Named(Check("openers/c.cpp\topen\tone of them\n").second, true).size(), opens.size() + 3);
}

// The link is read: every object, object library's object, member of an archive and shared
// library that the linker took in is judged, however the build brought it there, and named as its
// source (one from outside the source and build folders by its whole path); an archive's member
// that was not taken in, and the system's libraries (the C and C++ libraries linked here), are not.
TEST_F(WriteSymbols, WhatTheLinkTookInIsJudged) {
    const fs::path build = dir_.path() / "build";
    const fs::path main = Compile("main.cpp",
                                  "#include <fcntl.h>\nint FromObjects(const char*);\nint FromLibrary(const char*);\n"
                                  "int FromSame(const char*);\nint FromOutside(const char*);\n"
                                  "int FromShared(const char*);\n"
                                  "int main(int, char** v) { return FromObjects(v[0]) + FromLibrary(v[0]) + "
                                  "FromSame(v[0]) + FromOutside(v[0]) + FromShared(v[0]) + ::open(v[0], O_RDONLY); }\n",
                                  "prog", "app");
    // An object library's object, linked as it is.
    const fs::path objects = Compile(
        "extra/gone.cpp", "#include <unistd.h>\nint FromObjects(const char* p) { return ::unlink(p); }\n",
        "extra_objects");
    // A library linked into the program only: one member taken in, one not, and two members of
    // one name (one taken in).
    const std::vector<fs::path> members{
        Compile("extra/lib_gone.cpp", "#include <unistd.h>\nint FromLibrary(const char* p) { return ::unlink(p); }\n",
                "extra"),
        Compile("extra/unused.cpp", "#include <unistd.h>\nint Unused(const char* p) { return ::rmdir(p); }\n",
                "extra"),
        Compile("extra/a/same.cpp",
                "#include <sys/stat.h>\nint FromSame(const char* p) { return ::mkdir(p, 0700); }\n", "extra"),
        Compile("extra/b/same.cpp", "int Other(const char* p) { return p != nullptr; }\n", "extra")};
    // An archive from outside the build folder and the source tree.
    const fs::path outside = Compile("outside.cpp",
                                     "#include <unistd.h>\nint FromOutside(const char* p) { return ::unlink(p); }\n",
                                     "outside", "../outside");
    // A shared library of the project linked in.
    const fs::path shared_source = dir_.path() / "src/extra/shared.cpp";
    testing_support::WriteFile(shared_source.string(),
                               "#include <cstdio>\nint FromShared(const char* p) { return std::rename(p, \"x\"); }\n");
    const std::string shared = (build / "libshared.so").string();
    ASSERT_EQ(Run(KYT_CXX " -O2 -fPIC -shared '" + shared_source.string() + "' -o '" + shared + "'").first, 0);
    std::string archive = "ar qc '" + (build / "libextra.a").string() + "'";
    for (const fs::path& m : members) archive += " '" + m.string() + "'";
    ASSERT_EQ(Run(archive).first, 0);
    const fs::path outside_archive = dir_.path() / "outside/liboutside.a";
    ASSERT_EQ(Run("ar qc '" + outside_archive.string() + "' '" + outside.string() + "'").first, 0);
    // Named by its whole path, as the object CMake made for it.
    const std::string outside_name = (fs::canonical(dir_.path()) / "outside/outside.cpp").string();
    // Linked as CMake links, from the program's folder, by relative paths.
    const fs::path map = build / "app/prog.map";
    const auto [linked, said] =
        Run("cd '" + (build / "app").string() + "' && " KYT_CXX " " +
            main.lexically_relative(build / "app").string() + " " + objects.lexically_relative(build / "app").string() +
            " -o prog ../libextra.a ../libshared.so '" + outside_archive.string() + "' -Wl,-Map=" + map.string());
    ASSERT_EQ(linked, 0) << said;
    const std::string maps = "'" + map.string() + "'";
    const auto [status, output] = Check("", maps);
    EXPECT_EQ(status, 1) << output;
    std::vector<std::string> named{"extra/gone.cpp: unlink", "extra/lib_gone.cpp: unlink",
                                   "libextra.a(same.cpp.o): mkdir", "libshared.so: rename", outside_name + ": unlink"};
    std::sort(named.begin(), named.end());
    EXPECT_EQ(Named(output), named) << output;
    EXPECT_EQ(Named(output, true), std::vector<std::string>{"app/main.cpp: open"}) << output;
    // Allowed, by folder and by the archive's member, it passes.
    const auto [allowed, allowed_said] =
        Check("extra/\t*\tall of it\nlibextra.a(same.cpp.o)\tmkdir\tthis one\nlibshared.so\trename\tand this\n" +
                  outside_name + "\tunlink\tand this\n",
              maps);
    EXPECT_EQ(allowed, 0) << allowed_said;
    // What the scan is told: the inputs, and the openers outside the layers.
    const auto [listed, inputs] = Check("extra/\t*\tall of it\n", maps, "--inputs");
    EXPECT_EQ(listed, 0) << inputs;
    std::vector<std::string> lines;
    std::istringstream in(inputs);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    std::vector<std::string> told{"input\tapp/main.cpp",     "input\textra/gone.cpp",
                                  "input\textra/lib_gone.cpp", "input\tlibextra.a(same.cpp.o)",
                                  "input\tlibshared.so",       "input\t" + outside_name,
                                  "opens\tapp/main.cpp\topen"};
    std::sort(lines.begin(), lines.end());
    std::sort(told.begin(), told.end());
    EXPECT_EQ(lines, told);
    // A map that names no object of the project, or is not there, is no pass.
    testing_support::WriteFile(dir_.file("empty.map"), "Linker script and memory map\n");
    EXPECT_EQ(Check("", "'" + dir_.file("empty.map") + "'").first, 1);
    EXPECT_EQ(Check("", "'" + dir_.file("missing.map") + "'").first, 1);
}

// Nothing listed, or an object not built, is no pass.
TEST_F(WriteSymbols, NoObjectsAreNoPass) {
    EXPECT_EQ(Check("").first, 1);
    objects_ = (dir_.path() / "build/CMakeFiles/probe.dir/missing.cpp.o").string() + "\n";
    const auto [status, output] = Check("");
    EXPECT_EQ(status, 1);
    EXPECT_NE(output.find("missing.cpp.o: not built"), std::string::npos) << output;
}
#endif

}  // namespace
