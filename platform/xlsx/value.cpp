// Cell values, value blocks, A1 addresses and the text escapes of cell strings.
#include <cstdio>

#include "platform/xlsx/xlsx_internal.h"

namespace xlsx {

// The flag is stored as 1 or 0 in number_, which operator== compares.
Value Value::Boolean(bool b) {
    Value v;
    v.kind_ = Kind::Boolean;
    v.number_ = b ? 1 : 0;
    return v;
}

Value Value::Error(std::string code) {
    Value v;
    v.kind_ = Kind::Error;
    v.text_ = std::move(code);
    return v;
}

// Kinds must match, so Number 1 and Boolean true differ though both hold 1. Error and Text compare
// their text, and numbers compare with ==, so NaN never equals itself.
bool operator==(const Value& a, const Value& b) {
    if (a.kind_ != b.kind_) return false;
    switch (a.kind_) {
    case Value::Kind::Empty: return true;
    case Value::Kind::Number:
    case Value::Kind::Boolean: return a.number_ == b.number_;
    default: return a.text_ == b.text_;
    }
}

// Negative sizes become zero, and the cell count is computed in size_t.
Array2D::Array2D(int32_t rows, int32_t columns)
    : rows_(rows > 0 ? rows : 0), columns_(columns > 0 ? columns : 0),
      cells_(static_cast<size_t>(rows_) * static_cast<size_t>(columns_)) {}

// Indexes start at 1 and run row-major. In a 3-column array, (2,1) maps to 3. An out-of-range
// index raises the subscript error.
size_t Array2D::index(int32_t row, int32_t column) const {
    if (row < 1 || row > rows_ || column < 1 || column > columns_) throw vb::VbError(vb::errSubscript);
    return static_cast<size_t>(row - 1) * static_cast<size_t>(columns_) + static_cast<size_t>(column - 1);
}

// Letters count in base 26 with no zero digit: 1 is A, 26 is Z, 27 is AA. For 28, rem 1 gives 'B'
// and leaves 1, then rem 0 gives 'A', making "AB". Zero or a negative number gives "".
std::string ColumnName(int32_t column) {
    std::string s;
    while (column > 0) {
        int32_t rem = (column - 1) % 26;
        s.insert(s.begin(), static_cast<char>('A' + rem));
        column = (column - 1) / 26;
    }
    return s;
}

// Inverse of ColumnName, ignoring case: "ab" gives 1*26+2 = 28. Empty text, more than three
// letters, a non-letter or a column past kMaxColumns gives 0.
int32_t ColumnNumber(std::string_view letters) {
    if (letters.empty() || letters.size() > 3) return 0;
    int32_t n = 0;
    for (char ch : letters) {
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
        if (ch < 'A' || ch > 'Z') return 0;
        n = n * 26 + (ch - 'A' + 1);
    }
    return n <= kMaxColumns ? n : 0;
}

}  // namespace xlsx

namespace xlsx::detail {

// A non-empty description is always used. Otherwise the listed numbers get a fixed message, and
// any other number gets VbError's own.
void Raise(int32_t number, const std::string& description) {
    if (!description.empty()) throw vb::VbError(number, description);
    switch (number) {
    case errObjectNotSet: throw vb::VbError(number, "Object variable or With block variable not set");
    case errCannotCreate: throw vb::VbError(number, "ActiveX component can't create object");
    case errServerUnavailable:
        throw vb::VbError(number, "The remote server machine does not exist or is unavailable");
    case errDisconnected:
        throw vb::VbError(number, "Automation error: the object invoked has disconnected from its clients");
    case errApplication: throw vb::VbError(number, "Application-defined or object-defined error");
    default: throw vb::VbError(number);
    }
}

// A '$' may precede the letters and the digits: "$B$12" gives column 2, row 12, and leading zeros
// are accepted ("A007" is row 7). Any other character fails. column is assigned before the row is
// checked, so a failed call may still change it.
bool ParseCellRef(std::string_view ref, int32_t& row, int32_t& column) {
    size_t i = 0;
    if (i < ref.size() && ref[i] == '$') ++i;
    size_t letters = i;
    while (i < ref.size() && ((ref[i] >= 'A' && ref[i] <= 'Z') || (ref[i] >= 'a' && ref[i] <= 'z'))) ++i;
    column = ColumnNumber(ref.substr(letters, i - letters));
    if (column == 0) return false;
    if (i < ref.size() && ref[i] == '$') ++i;
    // At least one digit and at most seven are required, so r cannot overflow.
    if (i == ref.size() || ref.size() - i > 7) return false;
    int64_t r = 0;
    for (; i < ref.size(); ++i) {
        if (ref[i] < '0' || ref[i] > '9') return false;
        r = r * 10 + (ref[i] - '0');
    }
    if (r < 1 || r > kMaxRows) return false;
    row = static_cast<int32_t>(r);
    return true;
}

// CellRef(12, 28) gives "AB12".
std::string CellRef(int32_t row, int32_t column) { return ColumnName(column) + std::to_string(row); }

// Only ASCII A-Z change; other bytes, including UTF-8, are copied as they are.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& ch : out)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    return out;
}

namespace {

bool IsHex(char ch) { return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F'); }

// "_xHHHH_" at position i.
bool EscapeAt(std::string_view s, size_t i) {
    return i + 7 <= s.size() && s[i] == '_' && s[i + 1] == 'x' && IsHex(s[i + 2]) && IsHex(s[i + 3]) &&
           IsHex(s[i + 4]) && IsHex(s[i + 5]) && s[i + 6] == '_';
}

// At most four hex digits reach here, so code points stay below 0x10000 and three bytes are
// enough: 0xE9 becomes C3 A9.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

// Text without "_x" is copied unchanged. Each complete _xHHHH_ becomes its character, so "_x000D_"
// gives CR and "_x005F_" gives "_". Incomplete forms such as "_x12_" stay as text.
std::string DecodeCellText(std::string_view s) {
    if (s.find("_x") == std::string_view::npos) return std::string(s);
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        if (EscapeAt(s, i)) {
            AppendUtf8(out, static_cast<uint32_t>(std::stoul(std::string(s.substr(i + 2, 4)), nullptr, 16)));
            i += 7;
        } else {
            out += s[i++];
        }
    }
    return out;
}

std::string EncodeCellText(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        auto ch = static_cast<unsigned char>(s[i]);
        // Only the underscore of an escape-like run is replaced, so "_x0041_" encodes as
        // "_x005F_x0041_", which DecodeCellText turns back into "_x0041_". Control characters
        // other than tab and newline become escapes, for example CR as "_x000D_".
        if (EscapeAt(s, i)) {
            out += "_x005F_";  // a literal escape-like text keeps its underscore
        } else if (ch < 0x20 && ch != '\t' && ch != '\n') {
            char buf[8];
            std::snprintf(buf, sizeof buf, "_x%04X_", ch);
            out += buf;
        } else {
            out += s[i];
        }
    }
    return out;
}

}  // namespace xlsx::detail
