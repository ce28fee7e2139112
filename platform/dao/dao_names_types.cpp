// Name comparison, identifier quoting, and the mapping between field types and the
// declared column types kept in the file.
#include <cctype>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/dao/dao_impl.h"
#include "platform/vb/vb.h"

namespace dao::detail {

namespace {

// Next code point of a UTF-8 text, folded to lower case for ASCII and Latin-1.
// Bytes that do not form a valid sequence stand for themselves.
char32_t NextFolded(std::string_view s, size_t& i) noexcept {
    // The caller keeps i below s.size(). The lead byte alone picks the length, and a sequence with
    // too few bytes left stays one byte. For example, "Ä" is C3 84, which decodes to 0xC4 and
    // folds to 0xE4, "ä".
    const auto b = static_cast<unsigned char>(s[i]);
    char32_t cp = b;
    size_t len = 1;
    if (b >= 0xC0 && b < 0xE0 && i + 1 < s.size()) {
        cp = ((b & 0x1Fu) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu);
        len = 2;
    } else if (b >= 0xE0 && b < 0xF0 && i + 2 < s.size()) {
        cp = ((b & 0x0Fu) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 6) |
             (static_cast<unsigned char>(s[i + 2]) & 0x3Fu);
        len = 3;
    } else if (b >= 0xF0 && i + 3 < s.size()) {
        cp = ((b & 0x07u) << 18) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 12) |
             ((static_cast<unsigned char>(s[i + 2]) & 0x3Fu) << 6) | (static_cast<unsigned char>(s[i + 3]) & 0x3Fu);
        len = 4;
    }
    i += len;
    if (cp >= 'A' && cp <= 'Z') return cp + 32;
    // Latin-1 capitals À to Þ lie 32 below their small letters. The multiplication sign 0xD7 sits
    // among them but has no small form, so it is left out.
    if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) return cp + 32;
    return cp;
}

// Upper-cases byte by byte with std::toupper. It is only used to normalise declared column types,
// never names.
std::string Upper(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return r;
}

}  // namespace

// Compares one folded code point at a time and needs both texts used up together, so "ab" and
// "ABC" differ, while "Ä" and "ä" match and two empty names are equal.
bool NamesEqual(std::string_view a, std::string_view b) noexcept {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (NextFolded(a, i) != NextFolded(b, j)) return false;
    }
    return i == a.size() && j == b.size();
}

// Mixes the folded code points, not the raw bytes. Names that NamesEqual calls equal therefore
// hash alike, which the byName map needs when it pairs NameHashFn with NameEqualFn.
size_t NameHash(std::string_view s) noexcept {
    uint64_t h = 1469598103934665603ull;
    for (size_t i = 0; i < s.size();) {
        h ^= NextFolded(s, i);
        h *= 1099511628211ull;
    }
    return static_cast<size_t>(h);
}

// Every double quote is doubled inside the surrounding quotes, so a"b becomes "a""b" and cannot
// end the identifier early.
std::string QuoteIdentifier(std::string_view name) {
    std::string r;
    r.reserve(name.size() + 2);
    r += '"';
    for (char c : name) {
        if (c == '"') r += '"';
        r += c;
    }
    r += '"';
    return r;
}

// Counts bytes that are not continuation bytes. A lead byte of a four-byte sequence counts twice,
// as a surrogate pair. So "aä😀" counts 1 + 1 + 2 = 4.
size_t TextLength(std::string_view s) noexcept {
    size_t n = 0;
    for (unsigned char c : s) {
        if ((c & 0xC0) != 0x80) ++n;      // a character starts here
        if (c >= 0xF0) ++n;               // outside the basic plane: two units
    }
    return n;
}

bool IsKnownType(int16_t t) {
    switch (t) {
    case dbBoolean: case dbInteger: case dbLong: case dbSingle:
    case dbDouble: case dbDate: case dbText: case dbMemo: return true;
    default: return false;
    }
}

// The declared types are the engine's own SQL names, so that SQLite gives each column
// the fitting affinity and other tools show a readable layout.
std::string DeclaredType(DataTypeEnum type, int32_t size) {
    // Each enum case returns. The trailing return covers values outside the enum, which are
    // declared as Memo.
    switch (type) {
    case dbBoolean: return "BIT";
    case dbInteger: return "SMALLINT";
    case dbLong: return "INTEGER";
    case dbSingle: return "REAL";
    case dbDouble: return "DOUBLE";
    case dbDate: return "DATETIME";
    case dbText: return "TEXT(" + std::to_string(size) + ")";
    case dbMemo: return "LONGTEXT";
    }
    return "LONGTEXT";
}

// Declarations are upper-cased, trailing spaces are trimmed and the size is split off at '('.
// "varchar (50)" gives base VARCHAR, n = 50, dbText size 50. "TEXT(300)" or a bare "TEXT" fails
// the 1..255 check, finds no numeric word, and becomes dbMemo.
void TypeFromDeclared(std::string_view declIn, DataTypeEnum& type, int32_t& size) {
    std::string decl = Upper(declIn);
    while (!decl.empty() && decl.back() == ' ') decl.pop_back();
    // Size stays 0 for every type except Text.
    size = 0;
    std::string base = decl;
    int32_t n = -1;
    if (auto open = decl.find('('); open != std::string::npos) {
        base = decl.substr(0, open);
        while (!base.empty() && base.back() == ' ') base.pop_back();
        // atoi stops at the first non-digit, so "(50)" yields 50. "(abc)" yields 0, which is never
        // a Text size.
        n = std::atoi(decl.c_str() + open + 1);
    }
    if (base == "BIT" || base == "BOOLEAN" || base == "YESNO" || base == "LOGICAL") { type = dbBoolean; return; }
    if (base == "SMALLINT" || base == "SHORT" || base == "INTEGER2") { type = dbInteger; return; }
    if (base == "INTEGER" || base == "INT" || base == "LONG" || base == "INTEGER4") { type = dbLong; return; }
    if (base == "REAL" || base == "SINGLE" || base == "FLOAT4" || base == "IEEESINGLE") { type = dbSingle; return; }
    if (base == "DOUBLE" || base == "FLOAT" || base == "FLOAT8" || base == "IEEEDOUBLE") { type = dbDouble; return; }
    if (base == "DATETIME" || base == "DATE" || base == "TIME" || base == "TIMESTAMP") { type = dbDate; return; }
    if ((base == "TEXT" || base == "VARCHAR" || base == "CHAR" || base == "CHARACTER") && n > 0 && n <= 255) {
        type = dbText;
        size = n;
        return;
    }
    // Anything else, as other tools write it: by SQLite's affinity rules.
    if (base.find("INT") != std::string::npos) { type = dbLong; return; }
    if (base.find("REAL") != std::string::npos || base.find("FLOA") != std::string::npos ||
        base.find("DOUB") != std::string::npos || base.find("NUM") != std::string::npos ||
        base.find("DEC") != std::string::npos) {
        type = dbDouble;
        return;
    }
    type = dbMemo;  // text of any length
}

// Returns the storage size in bytes for fixed types and the character limit for Text. Memo reports
// 0, having no limit.
int32_t FieldSize(DataTypeEnum type, int32_t textSize) {
    switch (type) {
    case dbBoolean: return 1;
    case dbInteger: return 2;
    case dbLong: return 4;
    case dbSingle: return 4;
    case dbDouble: return 8;
    case dbDate: return 8;
    case dbText: return textSize;
    case dbMemo: return 0;
    }
    return 0;
}

int32_t FieldAttributes(DataTypeEnum type) {
    const bool variable = type == dbText || type == dbMemo;
    return (variable ? dbVariableField : dbFixedField) | dbUpdatableField;
}

// ---- values ---------------------------------------------------------------------

namespace {
// Runs a VB conversion; a text that is no number becomes the engine's conversion
// error, an overflow stays 6.
template <class F>
auto Converted(F&& f) -> decltype(f()) {
    // Only a type mismatch is turned into 3421. Overflow and every other VB error leave unchanged.
    try {
        return f();
    } catch (const vb::VbError& e) {
        if (e.number() == vb::errTypeMismatch) Raise(errConversion);
        throw;
    }
}
}  // namespace

Value ConvertForField(const FieldDef& f, const Value& v) {
    if (v.IsNull()) return v;
    switch (f.type) {
    case dbBoolean: return Value(Converted([&] { return v.ToBoolean(); }));
    case dbInteger: return Value(Converted([&] { return v.ToInteger(); }));
    case dbLong: return Value(Converted([&] { return v.ToLong(); }));
    case dbSingle: return Value(Converted([&] { return v.ToSingle(); }));
    case dbDouble: return Value(Converted([&] { return v.ToDouble(); }));
    case dbDate: return Value::Date(Converted([&] { return v.ToDouble(); }));
    case dbText:
    case dbMemo: {
        // A String is taken as it stands. Any other value is rendered with ToString before the
        // checks.
        std::string s = v.kind() == Value::Kind::String ? v.StringRef() : v.ToString();
        if (s.empty()) Raise(errZeroLengthText, f.name);
        if (f.type == dbText && TextLength(s) > static_cast<size_t>(f.size)) Raise(errFieldTooSmall, f.name);
        return Value(std::move(s));
    }
    }
    return v;
}

// Expects the value ConvertForField returned, so Text and Memo always hold a String read through
// StringRef.
int BindValue(sqlite3_stmt* st, int col, const FieldDef& f, const Value& v) {
    if (v.IsNull()) return sqlite3_bind_null(st, col);
    switch (f.type) {
    // True is stored as -1 and False as 0. On reading, any nonzero number counts as True.
    case dbBoolean: return sqlite3_bind_int(st, col, v.ToBoolean() ? -1 : 0);
    case dbInteger:
    case dbLong: return sqlite3_bind_int(st, col, v.ToLong());
    case dbSingle:
    case dbDouble:
    case dbDate: return sqlite3_bind_double(st, col, v.ToDouble());
    case dbText:
    case dbMemo: {
        const std::string& s = v.StringRef();
        // SQLITE_TRANSIENT has SQLite copy the text, so s need not outlive the bind.
        return sqlite3_bind_text(st, col, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
    }
    return SQLITE_MISUSE;
}

namespace {
// Integers in 32-bit range come back as Long and larger ones as Double, so 3000000000 reads as
// 3e9. TEXT and BLOB both reach the default branch and read as text bytes.
Value ReadAny(sqlite3_stmt* st, int col) {
    switch (sqlite3_column_type(st, col)) {
    case SQLITE_INTEGER: {
        const int64_t i = sqlite3_column_int64(st, col);
        if (i >= std::numeric_limits<int32_t>::min() && i <= std::numeric_limits<int32_t>::max())
            return Value(static_cast<int32_t>(i));
        return Value(static_cast<double>(i));
    }
    case SQLITE_FLOAT: return Value(sqlite3_column_double(st, col));
    case SQLITE_NULL: return Value();
    default: {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
        return Value(std::string(p ? p : "", static_cast<size_t>(sqlite3_column_bytes(st, col))));
    }
    }
}
}  // namespace

// Reads a column as its field's type. A value another tool stored with another
// storage class than the column's is returned as it is stored.
Value ReadColumn(sqlite3_stmt* st, int col, const FieldDef& f) {
    // NULL reads as Null whatever the field's type. Each case that cannot take the stored class
    // falls through to ReadAny.
    const int storage = sqlite3_column_type(st, col);
    if (storage == SQLITE_NULL) return Value();
    const bool numeric = storage == SQLITE_INTEGER || storage == SQLITE_FLOAT;
    switch (f.type) {
    case dbBoolean:
        if (numeric) return Value(sqlite3_column_double(st, col) != 0.0);
        break;
    case dbInteger:
        if (storage == SQLITE_INTEGER) {
            const int64_t i = sqlite3_column_int64(st, col);
            // Outside Integer range, 40000 for example falls to ReadAny and comes back as a Long.
            if (i >= -32768 && i <= 32767) return Value(static_cast<int16_t>(i));
        }
        break;
    case dbLong: break;  // ReadAny gives a Long for every value in range
    case dbSingle:
        if (numeric) {
            // A value beyond a Single's range stays a Double: narrowed it would read as an
            // infinity, which a reader takes for "no number" without a word.
            const double d = sqlite3_column_double(st, col);
            // The comparison is negated so that a NaN, for which every comparison is false, is
            // still narrowed. Only values such as 1e39, beyond the float maximum, stay Double.
            if (!(std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())))
                return Value(static_cast<float>(d));
        }
        break;
    case dbDouble:
        if (numeric) return Value(sqlite3_column_double(st, col));
        break;
    case dbDate:
        if (numeric) return Value::Date(sqlite3_column_double(st, col));
        break;
    case dbText:
    case dbMemo:
        // A number in a text field is returned as SQLite's text rendering of it, 3.5 as "3.5".
        if (storage == SQLITE_TEXT || numeric) {
            const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
            return Value(std::string(p ? p : "", static_cast<size_t>(sqlite3_column_bytes(st, col))));
        }
        break;
    }
    return ReadAny(st, col);
}

}  // namespace dao::detail
