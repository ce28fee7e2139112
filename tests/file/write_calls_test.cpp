// Every write of the program goes through the file layer, which walks a path once from held
// folders (platform/file), or through the data sets' layer, which opens the engine's files in
// the folder such a walk holds (platform/dao): no other source of the program (the main
// program and the conductor program, not the developers' tools) creates, opens for writing,
// renames, removes, changes the rights of or makes a folder by a path string. The sources are
// scanned for such calls, their comments and literals blanked first; the few places that write
// by path by their nature are named in one table, each with its reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// The folders built into the two programs, and the developers' tools among them.
const char* const kProgram[] = {"frame", "engines", "input",       "results",  "shortcircuit", "database",
                                "printing", "excel", "measurement", "platform", "qt",           "app"};
const char* const kTools[] = {"app/templates/", "app/demo_env/"};

// The places that write by path, the calls they may make that way (none named: any), and why.
struct Allowed {
    const char* place;  // a file, or a folder ending in '/'
    std::vector<std::string> calls;
    const char* why;
};
const Allowed kAllowed[] = {
    {"platform/file/", {}, "the file layer: paths walked once from held folders"},
    {"platform/dao/", {}, "the data sets' layer: the engine's files opened in the held folder through its VFS"},
    {"platform/system/shell.cpp", {"open"}, "/dev/null as the standard streams of a program started"},
    {"qt/qt_settings_folder.cpp", {"QSettings"}, "Qt's own settings file, named to Qt in the folder the walk holds"},
};

// A call that writes by path: the call as written (its name with what qualifies it) at line.
struct Hit {
    std::string name;  // the function or type: "open", "create_directories", "ofstream", ...
    std::string call;  // as the source qualifies it: "std::filesystem::create_directories", ...
    int line = 0;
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

// The text between the parenthesis at open and its match (to the end where there is none).
std::string Inside(const std::string& code, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < code.size(); ++i) {
        if (code[i] == '(') ++depth;
        if (code[i] == ')' && --depth == 0) return code.substr(open + 1, i - open - 1);
    }
    return code.substr(open + 1);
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

// What stands before a name at pos: "." or "->" (a member), "::" alone (global), or the
// qualifier ("std::", "QFile::", "std::filesystem::"); before a plain name, the word before it.
struct Before {
    bool member = false;
    std::string qualifier;
    std::string word;        // a plain name's previous word ("return", a type, ...)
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
    while (i > 1 && code[i - 1] == ':' && code[i - 2] == ':') {
        i -= 2;
        b.qualifier.insert(0, "::");
        skip_blanks();
        std::size_t start = i;
        while (start > 0 && Word(code[start - 1])) --start;
        b.qualifier.insert(0, code.substr(start, i - start));
        i = start;
        skip_blanks();
    }
    if (b.qualifier.empty()) {
        std::size_t start = i;
        while (start > 0 && Word(code[start - 1])) --start;
        b.word = code.substr(start, i - start);
    }
    return b;
}

// The object a member is called on (ending at end): its last name, and whether it is made
// there from a type (QFile(path), QDir(), QDir::current()).
std::string Receiver(const std::string& code, std::size_t end) {
    std::size_t i = end;
    while (i > 0 && std::isspace(static_cast<unsigned char>(code[i - 1]))) --i;
    if (i > 0 && code[i - 1] == ')') {
        int depth = 0;
        while (i > 0) {
            --i;
            if (code[i] == ')') ++depth;
            if (code[i] == '(' && --depth == 0) break;
        }
        while (i > 0 && std::isspace(static_cast<unsigned char>(code[i - 1]))) --i;
    }
    std::size_t start = i;
    while (start > 0 && (Word(code[start - 1]) || code[start - 1] == ':')) --start;
    return code.substr(start, i - start);
}

// A name given to the file system's namespace.
const std::regex kFilesystemAlias(R"(namespace\s+(\w+)\s*=\s*(?:::)?(?:std::)?filesystem\b)");
// Qt's file and folder types, and a variable of those types that a source declares.
const std::regex kQtFileTypes(R"(\b(QFile|QSaveFile|QTemporaryFile|QFileDevice|QDir)\b)");
const std::regex kQtFileVariable(
    R"(\b(?:QFile|QSaveFile|QTemporaryFile|QFileDevice|QDir)\s*[*&]*\s*([A-Za-z_]\w*)\s*[({=;,)\[])");

// The names a scan looks at, each judged by what stands around it.
const std::regex kNames(
    R"(\b(w?o?fstream|basic_o?fstream|QSaveFile|QTemporaryFile|QLockFile|QSettings|QPdfWriter|QImageWriter|)"
    R"(fopen|fopen64|freopen|open|open64|openat|openat64|creat|creat64|rename|renameat|renameat2|unlink|unlinkat|)"
    R"(remove|rmdir|mkdir|mkdirat|chmod|lchmod|fchmodat|chown|lchown|fchownat|truncate|truncate64|link|linkat|)"
    R"(symlink|symlinkat|mkfifo|mkfifoat|mknod|mknodat|utime|utimes|lutimes|utimensat|mkstemp|mkostemp|mkstemps|)"
    R"(mkdtemp|tmpnam|tempnam|sqlite3_open|sqlite3_open16|sqlite3_open_v2|zip_open|create_directory|)"
    R"(create_directories|create_hard_link|create_symlink|create_directory_symlink|copy|copy_file|copy_symlink|)"
    R"(remove_all|permissions|resize_file|last_write_time|mkpath|rmpath|removeRecursively|setPermissions|)"
    R"(moveToTrash|resize|setOutputFileName|setStandardOutputFile|setStandardErrorFile|save|save_file)\b)");

// Types that write the file they are given by name.
const std::set<std::string> kWriterTypes{"ofstream",  "fstream",   "wofstream",  "wfstream",     "basic_ofstream",
                                         "basic_fstream", "QSaveFile", "QTemporaryFile", "QLockFile", "QSettings"};
// Types that write either the device they are given or a file they are given by name.
const std::set<std::string> kDeviceWriterTypes{"QPdfWriter", "QImageWriter"};

// Whether a device writer type whose name ends at after is made there (QPdfWriter w(x),
// QPdfWriter(x), make_unique<QPdfWriter>(x)) from anything but a device: a pointer taken with &
// or .get(), or a Qt file the source declares.
bool MadeFromAName(const std::string& code, std::size_t after, const std::set<std::string>& qt_files) {
    std::size_t i = after;
    auto skip_blanks = [&] {
        while (i < code.size() && std::isspace(static_cast<unsigned char>(code[i]))) ++i;
    };
    if (i < code.size() && code[i] == '>') ++i;  // a template argument: made by the call after it
    skip_blanks();
    while (i < code.size() && Word(code[i])) ++i;  // a variable declared
    skip_blanks();
    if (i >= code.size() || (code[i] != '(' && code[i] != '{')) return false;
    const std::vector<std::string> args = Arguments(Inside(code, i));
    if (args.empty()) return false;
    std::string a = args.front();
    a.erase(0, a.find_first_not_of(" \t\n"));
    a.erase(a.find_last_not_of(" \t\n") + 1);
    const bool device = a.front() == '&' || a == "this" || qt_files.count(a) ||
                        (a.size() > 6 && a.compare(a.size() - 6, 6, ".get()") == 0);
    return !device;
}
// Calls of the C library and the system that write by the path they are given.
const std::set<std::string> kPathCalls{
    "freopen", "creat",    "creat64",  "rename",    "renameat",  "renameat2",    "unlink",         "unlinkat",
    "rmdir",   "mkdir",    "mkdirat",  "chmod",     "lchmod",    "fchmodat",     "chown",          "lchown",
    "fchownat", "truncate", "truncate64", "link",   "linkat",    "symlink",      "symlinkat",      "mkfifo",
    "mkfifoat", "mknod",   "mknodat",  "utime",     "utimes",    "lutimes",      "utimensat",      "mkstemp",
    "mkostemp", "mkstemps", "mkdtemp", "tmpnam",    "tempnam",   "sqlite3_open", "sqlite3_open16", "sqlite3_open_v2"};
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

// A source of Qt's, whose save(name) writes an image or a picture by its name.
const std::regex kQtHeader(R"(#\s*include\s*<Q)");
// Open flags that write, and a mode that does.
const std::regex kWriteFlags(R"(\bO_(WRONLY|RDWR|CREAT|TRUNC|APPEND|TMPFILE)\b)");
const std::regex kReadFlags(R"(\bO_(RDONLY|PATH)\b)");
const std::regex kWriteModes(
    R"(\b(WriteOnly|ReadWrite|Append|Truncate|NewOnly)\b|\bios(_base)?::(out|app|trunc)\b)");

// Every call of source that writes by path.
std::vector<Hit> WritesByPath(const std::string& source) {
    const Blanked b = Blank(source);
    const std::string& code = b.code;
    const bool qt = std::regex_search(source, kQtHeader);
    std::set<std::string> filesystem{"std::filesystem::", "filesystem::"};
    for (std::sregex_iterator it(code.begin(), code.end(), kFilesystemAlias), end; it != end; ++it)
        filesystem.insert((*it)[1].str() + "::");
    std::set<std::string> qt_files;
    for (std::sregex_iterator it(code.begin(), code.end(), kQtFileVariable), end; it != end; ++it)
        qt_files.insert((*it)[1].str());

    std::vector<Hit> hits;
    std::size_t line_start = 0;
    int line = 1;
    while (line_start <= code.size()) {
        std::size_t line_end = code.find('\n', line_start);
        if (line_end == std::string::npos) line_end = code.size();
        const std::string text = code.substr(line_start, line_end - line_start);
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
            bool writes = false;
            if (kDeviceWriterTypes.count(name)) {
                // Given a device (a file already open: its descriptor's) it writes no name; given
                // anything else it may be a name. Mentioned as a type only, it makes nothing.
                writes = !before.member && MadeFromAName(code, after, qt_files);
            } else if (kWriterTypes.count(name)) {
                writes = !before.member;
            } else if (before.member) {
                const std::string receiver = Receiver(code, before.receiver_end);
                const std::size_t colon = receiver.rfind(':');
                const bool qt_file = std::regex_search(receiver, kQtFileTypes) ||
                                     qt_files.count(colon == std::string::npos ? receiver : receiver.substr(colon + 1));
                if (!call) writes = false;
                else if (kQtFolderWrites.count(name) || kOutputNames.count(name)) writes = true;
                else if (kQtFileWrites.count(name)) writes = qt_file;
                else if (name == "open" && args.size() > 1 && inside.find("QIODevice::") != std::string::npos)
                    writes = false;  // a Qt file opened on a descriptor or stream: no name
                else if (name == "open") writes = std::regex_search(inside, kWriteModes) ||
                                                  (qt_file && inside.find("ReadOnly") == std::string::npos);
                else if (name == "save") writes = qt && !args.empty();
            } else if (!call) {
                writes = false;
            } else if (filesystem.count(before.qualifier)) {
                writes = kFilesystemWrites.count(name) || (name == "last_write_time" && args.size() > 1);
            } else if (before.qualifier == "QFile::" || before.qualifier == "QFileDevice::") {
                writes = kQtFileWrites.count(name) > 0;
            } else if (plain && !(before.qualifier.empty() && DeclaresIt(before.word))) {
                if (kPathCalls.count(name)) {
                    writes = true;
                } else if (name == "remove") {
                    writes = args.size() == 1;  // std::remove(first, last, value) moves elements
                } else if (name == "open" || name == "open64" || name == "openat" || name == "openat64") {
                    writes = std::regex_search(inside, kWriteFlags) || !std::regex_search(inside, kReadFlags);
                } else if (name == "fopen" || name == "fopen64") {
                    // The mode from the text, whose literals are kept: a literal without w, a or +
                    // reads; any other mode may write.
                    const std::vector<std::string> raw = Arguments(Inside(b.text, after));
                    const std::string mode = raw.size() > 1 ? raw[1] : std::string();
                    const std::size_t q = mode.find('"');
                    writes = q == std::string::npos || mode.find_first_of("wa+", q) != std::string::npos;
                } else if (name == "zip_open") {
                    writes = inside.find("ZIP_RDONLY") == std::string::npos;
                }
            }
            if (!writes) continue;
            hits.push_back({name, before.member ? "." + name : before.qualifier + name, line});
        }
        if (line_end == code.size()) break;
        line_start = line_end + 1;
        ++line;
    }
    return hits;
}

// The allowed place of a file's call, or nullptr.
const Allowed* AllowedFor(const std::string& file, const std::string& name) {
    for (const Allowed& a : kAllowed) {
        const std::string place = a.place;
        const bool here = place.back() == '/' ? file.rfind(place, 0) == 0 : file == place;
        if (here && (a.calls.empty() || std::count(a.calls.begin(), a.calls.end(), name))) return &a;
    }
    return nullptr;
}

struct Found {
    std::string file;  // relative to the source root
    Hit hit;
};

// Every call of the programs' sources that writes by path, and how many files were read.
std::vector<Found> ScanProgram(std::size_t& files) {
    const fs::path root = KYT_SOURCE_DIR;
    std::vector<Found> found;
    files = 0;
    for (const char* folder : kProgram) {
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(root / folder)) {
            const std::string ext = e.path().extension().string();
            if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".hpp" && ext != ".cc")) continue;
            const std::string file = e.path().lexically_relative(root).generic_string();
            if (std::any_of(std::begin(kTools), std::end(kTools), [&](const char* t) { return file.rfind(t, 0) == 0; }))
                continue;
            ++files;
            for (const Hit& h : WritesByPath(testing_support::ReadFile(e.path().string()))) found.push_back({file, h});
        }
    }
    return found;
}

TEST(WriteCalls, NoSourceOfTheProgramsWritesByPathOutsideTheFileLayers) {
    std::size_t files = 0;
    std::string outside;
    for (const Found& f : ScanProgram(files))
        if (!AllowedFor(f.file, f.hit.name))
            outside += "\n  " + f.file + ":" + std::to_string(f.hit.line) + ": " + f.hit.call;
    EXPECT_GT(files, 300u) << "the programs' sources were not found under " << KYT_SOURCE_DIR;
    EXPECT_TRUE(outside.empty()) << "calls that write by path outside the file layer (platform/file) and the data "
                                    "sets' layer (platform/dao), whose walk they should use instead:"
                                 << outside;
}

// The table names only places that are there and write by path with what they are allowed.
TEST(WriteCalls, EachAllowedPlaceIsThereAndWritesByPath) {
    std::size_t files = 0;
    const std::vector<Found> found = ScanProgram(files);
    for (const Allowed& a : kAllowed) {
        SCOPED_TRACE(a.place);
        EXPECT_TRUE(fs::exists(fs::path(KYT_SOURCE_DIR) / a.place));
        EXPECT_TRUE(std::any_of(found.begin(), found.end(),
                                [&](const Found& f) { return AllowedFor(f.file, f.hit.name) == &a; }))
            << "allowed, yet writes nothing by path: take it out of the table";
    }
}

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
        // Reads, and what only looks like a write.
        {"std::ifstream in(\"x\");\nstd::getline(in, s);", {}},
        {"QFile f(p);\nf.open(QIODevice::ReadOnly);", {}},
        {"if (fs::exists(p) || fs::is_directory(fs::status(p))) return;", {}},
        {"const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);", {}},
        {"FILE* f = fopen(p, \"rb\");", {}},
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
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.source);
        std::vector<std::string> calls;
        for (const Hit& h : WritesByPath(c.source)) calls.push_back(h.call);
        EXPECT_EQ(calls, c.calls);
    }
    // Lines are counted as the source has them, past comments and literals of several lines.
    const std::vector<Hit> hits = WritesByPath("/* one\ntwo */ auto s = R\"(three\nfour)\";\n\nstd::ofstream o(p);");
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].line, 5);
}

}  // namespace
