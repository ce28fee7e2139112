#include "platform/ini/ini.h"

#include <mutex>
#include <string_view>
#include <vector>

#include "platform/file/locked_update.h"
#include "platform/file/text_lines.h"
#include "platform/file/whole_file.h"

namespace ini {

namespace detail {

// One line of the file as byte offsets: content is [begin, end), the line ending
// (LF, CRLF, a CR alone, or nothing at the end of the file) is [end, next).
struct Line {
    enum Kind { Other, Section, Key } kind = Other;
    size_t begin = 0, end = 0, next = 0;
    std::string_view name;   // section or key name, trimmed
    std::string_view value;  // key value, trimmed, quotes kept
    size_t keyBegin = 0;     // offset of the key name (after indentation)
};

}  // namespace detail

using detail::Line;

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Names compare without regard to ASCII case; other bytes must match exactly, as
// the file may hold UTF-8 or a single-byte code page.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

std::vector<Line> Parse(const std::string& data) {
    std::vector<Line> lines;
    size_t pos = 0;
    // A UTF-8 byte order mark belongs to no line's text but is kept on rewrite.
    if (data.compare(0, 3, "\xEF\xBB\xBF") == 0) pos = 3;
    while (pos < data.size()) {
        Line line;
        const text_lines::Line at = text_lines::LineAt(data, pos);
        line.begin = at.begin;
        line.end = at.end;
        line.next = at.next;
        std::string_view text(data.data() + line.begin, line.end - line.begin);
        std::string_view t = Trim(text);
        if (!t.empty() && t.front() == '[') {
            size_t close = t.find(']');
            if (close != std::string_view::npos) {
                line.kind = Line::Section;
                line.name = Trim(t.substr(1, close - 1));
            }
        } else if (!t.empty() && t.front() != ';') {
            size_t eq = t.find('=');
            if (eq != std::string_view::npos) {
                line.kind = Line::Key;
                line.name = Trim(t.substr(0, eq));
                line.value = Trim(t.substr(eq + 1));
                line.keyBegin = line.begin + static_cast<size_t>(t.data() - text.data());
            }
        }
        lines.push_back(line);
        pos = line.next;
    }
    return lines;
}

// The file's own line ending: its first one; LF for a file that has none.
std::string Ending(const std::string& data, const std::vector<Line>& lines) {
    for (const Line& l : lines)
        if (l.next > l.end) return data.substr(l.end, l.next - l.end);
    return "\n";
}

// What a line needs before a line is added after it: the file's own ending where it has
// none (the end of the file); the LF of a CRLF file's last line that ends in a CR alone,
// as a writer that stopped after it leaves; nothing otherwise.
std::string_view Completion(const std::string& data, const Line& l, const std::string& nl) {
    if (l.next == l.end) return nl;
    if (nl == "\r\n" && l.next == data.size() && data[l.end] == '\r' && l.next - l.end == 1) return "\n";
    return {};
}

// The whole file, read under its content lock as every read of it is: a save writing it in
// place is waited for, so that no lookup meets half of it (one that holds it without progress
// past the wait makes the read fail).
whole_file::Result ReadAll(const std::string& path, std::string& out) {
    return whole_file::Read(path, out.max_size(), out);
}

// A reading's result as ProfileRead gives it: a missing file reads as none.
whole_file::Result AsRead(whole_file::Result r) {
    if (r.fault == whole_file::Fault::Missing) return {whole_file::Fault::None, 0, r.target};
    return r;
}

// Index of the first key line named key inside a section named section, or -1.
// A section may appear more than once; its parts are searched in file order.
long FindKey(const std::vector<Line>& lines, std::string_view section, std::string_view key) {
    bool inSection = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& l = lines[i];
        if (l.kind == Line::Section) inSection = SameName(l.name, section);
        else if (l.kind == Line::Key && inSection && SameName(l.name, key)) return static_cast<long>(i);
    }
    return -1;
}

std::string Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return std::string(v);
}

bool IsValidUtf8(const std::string& s) {
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        size_t n = (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : 0;
        if (n == 0 || i + n >= s.size()) return false;
        for (size_t k = 1; k <= n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n + 1;
    }
    return true;
}

// Cuts to at most max bytes; a UTF-8 text is not cut inside a character.
std::string Truncate(std::string s, int size) {
    size_t max = size > 0 ? static_cast<size_t>(size - 1) : 0;
    if (s.size() <= max) return s;
    size_t cut = max;
    if (IsValidUtf8(s))
        while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;
    s.resize(cut);
    return s;
}

bool HasControl(std::string_view s) {
    return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

std::mutex& WriteMutex() {
    static std::mutex m;
    return m;
}

// The file's bytes with key=value written into section, everything else kept.
std::string WithKey(const std::string& data, std::string_view sec, std::string_view k, const std::string& value) {
    std::vector<Line> lines = Parse(data);

    // New lines take the file's own line ending.
    const std::string nl = Ending(data, lines);

    std::string out;
    long keyLine = FindKey(lines, sec, k);
    if (keyLine >= 0) {
        const Line& l = lines[static_cast<size_t>(keyLine)];
        out.reserve(data.size() + value.size());
        out.append(data, 0, l.keyBegin);
        out.append(l.name);
        out += '=';
        out += value;
        out.append(data, l.end, std::string::npos);
        return out;
    }

    std::string entry = std::string(k) + "=" + value + nl;
    // After the last non-blank line of the first part of the section.
    long sectionLine = -1, lastFilled = -1;
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& l = lines[i];
        if (l.kind == Line::Section) {
            if (sectionLine >= 0) break;
            if (SameName(l.name, sec)) sectionLine = lastFilled = static_cast<long>(i);
        } else if (sectionLine >= 0 && !Trim(std::string_view(data.data() + l.begin, l.end - l.begin)).empty()) {
            lastFilled = static_cast<long>(i);
        }
    }
    if (sectionLine >= 0) {
        const Line& l = lines[static_cast<size_t>(lastFilled)];
        out.append(data, 0, l.next);
        out += Completion(data, l, nl);  // the section's last line may end the file unfinished
        out += entry;
        out.append(data, l.next, std::string::npos);
        return out;
    }

    out = data;
    if (!lines.empty()) {
        const Line& last = lines.back();
        out += Completion(data, last, nl);
        if (!Trim(std::string_view(data.data() + last.begin, last.end - last.begin)).empty()) out += nl;
    }
    out += '[';
    out += sec;
    out += ']';
    out += nl;
    out += entry;
    return out;
}

}  // namespace

// The file as one scope read it: its bytes and their lines (views into data).
struct ReadScope::Reading {
    std::string path;
    bool read = false;
    whole_file::Result result;  // as ProfileRead gives it
    bool exists = false;
    std::string data;
    std::vector<Line> lines;
};

namespace {

thread_local ReadScope::Reading* tCurrentReading = nullptr;

std::optional<std::string> Lookup(const std::vector<Line>& lines, const std::string& section, const std::string& key) {
    long i = FindKey(lines, Trim(section), Trim(key));
    if (i < 0) return std::nullopt;
    return Unquote(lines[static_cast<size_t>(i)].value);
}

}  // namespace

ReadScope::ReadScope(std::string path) : reading_(std::make_unique<Reading>()), outer_(tCurrentReading) {
    reading_->path = std::move(path);
    tCurrentReading = reading_.get();
}

ReadScope::~ReadScope() { tCurrentReading = outer_; }

namespace {

// The reading of the scope open for path on this thread, made at its first use; nullptr where
// there is none.
ReadScope::Reading* ScopeReading(const std::string& path) {
    ReadScope::Reading* r = tCurrentReading;
    if (!r || r->path != path) return nullptr;
    if (!r->read) {
        const whole_file::Result read = ReadAll(path, r->data);
        r->exists = static_cast<bool>(read);
        r->result = AsRead(read);
        r->lines = r->exists ? Parse(r->data) : std::vector<Line>{};
        r->read = true;
    }
    return r;
}

}  // namespace

whole_file::Result ProfileRead(const std::string& path) {
    if (const ReadScope::Reading* r = ScopeReading(path)) return r->result;
    std::string data;
    return AsRead(ReadAll(path, data));
}

std::optional<std::string> GetProfileValue(const std::string& section, const std::string& key,
                                           const std::string& path) {
    if (const ReadScope::Reading* r = ScopeReading(path)) {
        if (!r->exists) return std::nullopt;
        return Lookup(r->lines, section, key);
    }
    std::string data;
    if (!ReadAll(path, data)) return std::nullopt;
    return Lookup(Parse(data), section, key);
}

std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultText, const std::string& path, int size) {
    std::optional<std::string> value = GetProfileValue(section, key, path);
    if (!value) {
        std::string d = defaultText;
        while (!d.empty() && IsBlank(d.back())) d.pop_back();
        return Truncate(std::move(d), size);
    }
    return Truncate(std::move(*value), size);
}

namespace {

// Whether data holds key in section with exactly value, as it stands in the line (blanks
// around it aside, quotes kept).
bool Holds(const std::string& data, std::string_view sec, std::string_view k, const std::string& value) {
    const std::vector<Line> lines = Parse(data);
    const long i = FindKey(lines, sec, k);
    return i >= 0 && lines[static_cast<size_t>(i)].value == value;
}

// What a look at the file before its update says of the key.
enum class Look { Holds, Not, Saving };

// The file at path read as it stands, without waiting for a save in the way (Saving then): a
// save waits once, in its update. A file that cannot be read holds nothing.
Look LookAt(const std::string& path, std::string_view sec, std::string_view k, const std::string& value) {
    std::string data;
    const whole_file::Result r = whole_file::ReadNow(path, data.max_size(), data);
    if (r.fault == whole_file::Fault::Busy) return Look::Saving;
    return r && Holds(data, sec, k, value) ? Look::Holds : Look::Not;
}

// Why an update wrote nothing, when read (the file as it stood) failed. A lock that could
// not be had at all stopped nothing: the file was written without it.
WriteResult Outcome(const whole_file::UpdateResult& u, const whole_file::Result& read) {
    // Readers that kept the update out are using the file, not writing it.
    if (!u.lock && u.lock.readers) return {WriteFault::Failed, {whole_file::Fault::InUse, 0, u.lock.file}};
    if (!u.lock) return {WriteFault::Busy, {}};
    if (!u.write) return {WriteFault::Failed, u.write};
    if (!u.changed) return {WriteFault::Failed, read};
    return {};
}

}  // namespace

WriteResult WriteProfileString(const std::string& section, const std::string& key, const std::string& value,
                               const std::string& path) {
    // A line break would split the line and a NUL ends the text for other readers;
    // names that could not be read back as written are refused as well.
    std::string_view sec = Trim(section), k = Trim(key);
    const WriteResult unstorable{WriteFault::Unstorable, {}};
    if (HasControl(value) || HasControl(section) || HasControl(key)) return unstorable;
    if (sec.empty() || sec.find(']') != std::string_view::npos) return unstorable;
    if (k.empty() || k.find('=') != std::string_view::npos || k.front() == ';' || k.front() == '[') return unstorable;

    std::lock_guard<std::mutex> lock(WriteMutex());
    // A key the file already holds with this very value changes nothing: the file is not
    // touched, so a file that takes no write refuses nothing here. The look waits for no save:
    // the update below waits, and looks again at what it reads.
    const Look look = LookAt(path, sec, k, value);
    if (look == Look::Holds) return {};
    // The file changes: a scope reading it reads it again at its next lookup.
    if (ReadScope::Reading* r = tCurrentReading; r && r->path == path) r->read = false;
    // The file is replaced whole, so that a reader (this program or the other one sharing the
    // file) sees the old or the new file, never a half-written one. That other program may
    // write it at the same time: the reading and the rewrite are one update, or one of two
    // keys written together would be lost. A file the write refuses is not locked, read or
    // changed (the update tells why).
    whole_file::Result read;
    bool held = false;
    const whole_file::UpdateResult u =
        whole_file::Update(path, std::string().max_size(), [&](const whole_file::Result& r, std::string& data) {
            read = r;
            if (!read && read.fault != whole_file::Fault::Missing) return false;
            if (read && Holds(data, sec, k, value)) {
                held = true;
                return false;
            }
            data = WithKey(data, sec, k, value);
            return true;
        });
    if (held) return {};
    // A file the update refused before waiting for its lock (one this user may not write), which
    // a save held at the look: the one wait of this save goes to reading it whole.
    if (look == Look::Saving && u.lock && !u.changed && !u.write) {
        std::string data;
        if (whole_file::Read(path, data.max_size(), data) && Holds(data, sec, k, value)) return {};
    }
    return Outcome(u, read);
}

bool WritePrivateProfileString(const std::string& section, const std::string& key, const std::string& value,
                               const std::string& path) {
    return static_cast<bool>(WriteProfileString(section, key, value, path));
}

}  // namespace ini
