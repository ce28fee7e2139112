// VB's string functions on UTF-8 text: positions and lengths count characters.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/vb/vb.h"

namespace vb {
namespace {

inline bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

bool IsAscii(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

// Byte offset of the character with the 0-based index `chars` (s.size() when beyond).
size_t ByteOffset(std::string_view s, int64_t chars) {
    // Walks the bytes and counts each lead byte; it returns the byte index of the lead byte when
    // `chars` of them have already been seen. For "añb" (bytes 61 C3 B1 62) and chars 2, the count
    // reaches 2 at byte 3, so the result is 3.
    if (chars <= 0) return 0;
    size_t i = 0;
    int64_t seen = 0;
    while (i < s.size()) {
        if (!IsContinuation(static_cast<unsigned char>(s[i]))) {
            if (seen == chars) return i;
            ++seen;
        }
        ++i;
    }
    return s.size();
}

// Counts the lead bytes that lie before `byte`, so the result is the 0-based character index of
// the character starting there. For "añb" and byte 3 it counts 61 and C3, so the result is 2. A
// byte past the end counts the whole string.
int64_t CharIndexOfByte(std::string_view s, size_t byte) {
    int64_t n = 0;
    for (size_t i = 0; i < byte && i < s.size(); ++i)
        if (!IsContinuation(static_cast<unsigned char>(s[i]))) ++n;
    return n;
}

// Chooses 1 to 4 bytes by the range of the code point. For example, 0xE9 falls below 0x800, so it
// becomes 0xC0|3 = 0xC3 and 0x80|0x29 = 0xA9.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// The string must not be empty because s[0] is read unchecked; Asc checks this first. A
// continuation byte beyond the end reads as 0. For example, C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
char32_t FirstCodePoint(std::string_view s) {
    const unsigned char c0 = static_cast<unsigned char>(s[0]);
    auto cont = [&](size_t i) -> char32_t {
        return i < s.size() ? static_cast<char32_t>(static_cast<unsigned char>(s[i]) & 0x3F) : 0;
    };
    if (c0 < 0x80) return c0;
    if ((c0 & 0xE0) == 0xC0) return (static_cast<char32_t>(c0 & 0x1F) << 6) | cont(1);
    if ((c0 & 0xF0) == 0xE0) return (static_cast<char32_t>(c0 & 0x0F) << 12) | (cont(1) << 6) | cont(2);
    return (static_cast<char32_t>(c0 & 0x07) << 18) | (cont(1) << 12) | (cont(2) << 6) | cont(3);
}

// Windows-1252 codes 0x80..0x9F; the rest of 0..255 equals the code point.
constexpr char32_t kCp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Zero is allowed and gives empty results; only a negative count raises errInvalidCall.
void CheckCount(int64_t n) {
    if (n < 0) RaiseError(errInvalidCall);
}

}  // namespace

// Only the space character is trimmed, not tabs or line breaks. For "  ab " b is 2 and e is 3,
// giving "ab". A string of only spaces, or an empty one, gives an empty result.
std::string Trim(std::string_view s) {
    const size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    const size_t e = s.find_last_not_of(' ');
    return std::string(s.substr(b, e - b + 1));
}

std::string LTrim(std::string_view s) {
    const size_t b = s.find_first_not_of(' ');
    return b == std::string_view::npos ? std::string() : std::string(s.substr(b));
}

std::string RTrim(std::string_view s) {
    const size_t e = s.find_last_not_of(' ');
    return e == std::string_view::npos ? std::string() : std::string(s.substr(0, e + 1));
}

// Counting the lead bytes gives the number of characters without decoding them.
int64_t Len(std::string_view s) {
    int64_t n = 0;
    for (unsigned char c : s)
        if (!IsContinuation(c)) ++n;
    return n;
}

std::string Left(std::string_view s, int64_t n) {
    CheckCount(n);
    // When every byte is ASCII, bytes equal characters, so the count is clamped to the byte length
    // without walking the string.
    if (IsAscii(s)) return std::string(s.substr(0, static_cast<size_t>(std::min<int64_t>(n, s.size()))));
    // A count beyond the length makes ByteOffset return s.size(), which keeps the whole string.
    return std::string(s.substr(0, ByteOffset(s, n)));
}

std::string Right(std::string_view s, int64_t n) {
    CheckCount(n);
    const int64_t len = Len(s);
    // This also covers n = 0 for an empty string. Otherwise the kept tail starts at character len
    // - n: for "añb" and n 2 that is character 1, byte 1, giving "ñb".
    if (n >= len) return std::string(s);
    return std::string(s.substr(ByteOffset(s, len - n)));
}

std::string Mid(std::string_view s, int64_t start, int64_t length) {
    // `start` is 1-based and a length of -1 means "to the end". A length of 0 passes and yields an
    // empty string.
    if (start < 1 || length < -1) RaiseError(errInvalidCall);
    const size_t b = ByteOffset(s, start - 1);
    // A start past the last character yields an empty string rather than an error.
    if (b >= s.size()) return {};
    const std::string_view rest = s.substr(b);
    if (length == -1) return std::string(rest);
    // The length is measured in characters from the start of `rest`. For example, Mid("añb", 2, 1)
    // takes rest = "ñb" and ByteOffset 2, giving "ñ".
    return std::string(rest.substr(0, ByteOffset(rest, length)));
}

int64_t InStr(std::string_view s, std::string_view find, int64_t start) {
    if (start < 1) RaiseError(errInvalidCall);
    // An empty `s` gives 0 even for an empty `find`, because this check comes before the
    // find.empty() test.
    if (s.empty()) return 0;
    const size_t b = ByteOffset(s, start - 1);
    if (b >= s.size()) return 0;
    // An empty `find` matches at `start` itself, but only when start lies within `s`; otherwise
    // the check above has already returned 0.
    if (find.empty()) return start;
    const size_t pos = s.find(find, b);
    // The byte search result is turned back into a 1-based character position. For example, "b" in
    // "añb" is found at byte 3, that is character 2, so the result is 3.
    return pos == std::string_view::npos ? 0 : CharIndexOfByte(s, pos) + 1;
}

int64_t InStrRev(std::string_view s, std::string_view find) {
    if (s.empty()) return 0;
    // An empty `find` answers with the position of the last character.
    if (find.empty()) return Len(s);
    const size_t pos = s.rfind(find);
    return pos == std::string_view::npos ? 0 : CharIndexOfByte(s, pos) + 1;
}

// Letters of ASCII and of Latin-1 (U+00C0..U+00FE, UTF-8 lead byte 0xC3), which
// covers the German and the other Western European texts of the system.
std::string UCase(std::string_view s) {
    // Works on a copy, byte by byte. A lead byte 0xC3 with a second byte in 0xA0..0xBE maps to the
    // capital 0x20 lower in the same block. The division sign (0xB7) is left alone, and so is ÿ
    // (0xBF), whose capital lies outside Latin-1.
    std::string out(s);
    for (size_t i = 0; i < out.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(out[i]);
        if (c >= 'a' && c <= 'z') {
            out[i] = static_cast<char>(c - 32);
        } else if (c == 0xC3 && i + 1 < out.size()) {
            const unsigned char n = static_cast<unsigned char>(out[i + 1]);
            if (n >= 0xA0 && n <= 0xBE && n != 0xB7) out[i + 1] = static_cast<char>(n - 0x20);
            // The second byte is skipped so it is never taken for a lead byte, even when it was
            // not changed.
            ++i;
        }
    }
    return out;
}

std::string LCase(std::string_view s) {
    std::string out(s);
    for (size_t i = 0; i < out.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(out[i]);
        if (c >= 'A' && c <= 'Z') {
            out[i] = static_cast<char>(c + 32);
        } else if (c == 0xC3 && i + 1 < out.size()) {
            const unsigned char n = static_cast<unsigned char>(out[i + 1]);
            // This mirrors UCase. The multiplication sign (0x97) is left alone, and ß (0x9F) lies
            // outside the range, so it stays as it is.
            if (n >= 0x80 && n <= 0x9E && n != 0x97) out[i + 1] = static_cast<char>(n + 0x20);
            ++i;
        }
    }
    return out;
}

std::string Space(int64_t n) {
    CheckCount(n);
    return std::string(static_cast<size_t>(n), ' ');
}

std::string String(int64_t n, char32_t ch) {
    CheckCount(n);
    std::string one;
    AppendUtf8(one, ch);
    std::string out;
    // With n = 0 nothing is reserved and the loop does not run, so the result is empty.
    out.reserve(one.size() * static_cast<size_t>(n));
    for (int64_t i = 0; i < n; ++i) out += one;
    return out;
}

std::string Replace(std::string_view s, std::string_view find, std::string_view with) {
    // An empty `find` would match at every position without advancing, so the text comes back
    // unchanged.
    if (find.empty()) return std::string(s);
    std::string out;
    out.reserve(s.size());
    size_t at = 0;
    // Matches do not overlap: the search resumes after each one. For example, Replace("aaa", "aa",
    // "b") gives "ba".
    for (size_t pos; (pos = s.find(find, at)) != std::string_view::npos; at = pos + find.size()) {
        out.append(s.substr(at, pos - at));
        out.append(with);
    }
    out.append(s.substr(at));
    return out;
}

std::string Chr(int32_t code) {
    if (code < 0 || code > 255) RaiseError(errInvalidCall);
    std::string out;
    // Codes 0x80..0x9F go through the code-page table; every other code is its own code point. The
    // result is UTF-8, so it may be two or three bytes long.
    AppendUtf8(out, code >= 0x80 && code < 0xA0 ? kCp1252High[code - 0x80] : static_cast<char32_t>(code));
    return out;
}

int32_t Asc(std::string_view s) {
    if (s.empty()) RaiseError(errInvalidCall);
    const char32_t cp = FirstCodePoint(s);
    // These are the codes that equal their code point, so they come back directly.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int32_t>(cp);
    // Any other code point is searched for in the table, and its index is turned back into a code
    // in 0x80..0x9F.
    for (int i = 0; i < 32; ++i)
        if (kCp1252High[i] == cp) return 0x80 + i;
    return '?';  // no code in the code page, as the run time answers
}

}  // namespace vb
