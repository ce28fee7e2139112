// The cells a formula reads: its references (cells, ranges, whole rows and
// columns, on its own sheet, another one or a span of sheets) and the defined
// names it uses. Needed to tell which cached results a write makes stale.
#include <cctype>

#include "platform/xlsx/xlsx_internal.h"

namespace xlsx::detail {

namespace {

bool IsWordChar(char c) {
    auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) || c == '_' || c == '.' || c == '\\' || c == '?' || u >= 0x80;
}

std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& ch : out) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return out;
}

// One end of a reference at f[i]: [$]letters[$]digits, [$]letters (a whole
// column) or [$]digits (a whole row). Sets e and advances i on success only.
struct End {
    int32_t row = 0, column = 0;  // 0 when the end names no row / no column
    bool absRow = false, absColumn = false;
};

bool ParseEnd(std::string_view f, size_t& i, End& out) {
    size_t j = i;
    End e;
    bool dollar = j < f.size() && f[j] == '$';
    if (dollar) ++j;
    size_t letters = j;
    while (j < f.size() && std::isalpha(static_cast<unsigned char>(f[j]))) ++j;
    if (j > letters) {
        e.column = ColumnNumber(f.substr(letters, j - letters));
        if (e.column == 0) return false;
        e.absColumn = dollar;
        dollar = j < f.size() && f[j] == '$';
        if (dollar) ++j;
    }
    size_t digits = j;
    while (j < f.size() && std::isdigit(static_cast<unsigned char>(f[j]))) ++j;
    if (j > digits) {
        if (j - digits > 7) return false;
        int64_t row = 0;
        for (size_t k = digits; k < j; ++k) row = row * 10 + (f[k] - '0');
        if (row < 1 || row > kMaxRows) return false;
        e.row = static_cast<int32_t>(row);
        e.absRow = dollar;
    } else if (dollar) {
        return false;  // "$A$" is no reference
    }
    if (e.row == 0 && e.column == 0) return false;
    if (j < f.size() && (IsWordChar(f[j]) || f[j] == '(' || f[j] == '!')) return false;
    i = j;
    out = e;
    return true;
}

// A reference at f[i]: one end, or two joined by ':' of the same kind.
bool ParseReference(std::string_view f, size_t& i, FormulaRef& ref) {
    size_t j = i;
    End a, b;
    if (!ParseEnd(f, j, a)) return false;
    b = a;
    size_t k = j;
    if (k < f.size() && f[k] == ':' && ParseEnd(f, ++k, b)) j = k;
    bool cells = a.row && a.column && b.row && b.column;
    bool columns = !a.row && !b.row && a.column && b.column;
    bool rows = !a.column && !b.column && a.row && b.row;
    if (!cells && !columns && !rows) return false;
    ref.r1 = a.row ? a.row : 1;
    ref.r2 = b.row ? b.row : kMaxRows;
    ref.c1 = a.column ? a.column : 1;
    ref.c2 = b.column ? b.column : kMaxColumns;
    ref.absR1 = a.absRow || !a.row;
    ref.absR2 = b.absRow || !b.row;
    ref.absC1 = a.absColumn || !a.column;
    ref.absC2 = b.absColumn || !b.column;
    // A lone "A" or "12" is no reference; a whole column or row needs both ends.
    if ((columns || rows) && f.substr(i, j - i).find(':') == std::string_view::npos) return false;
    i = j;
    return true;
}

}  // namespace

FormulaDeps FormulaReferences(std::string_view f) {
    FormulaDeps deps;
    size_t i = 0;
    std::string sheet, lastSheet;
    bool external = false;
    auto takeReference = [&](size_t& at) {
        FormulaRef ref;
        if (!ParseReference(f, at, ref)) return false;
        if (!external) {
            ref.sheet = sheet;
            ref.lastSheet = lastSheet;
            deps.refs.push_back(std::move(ref));
        }
        return true;
    };
    while (i < f.size()) {
        char c = f[i];
        if (c == '"') {  // a text literal
            size_t j = i + 1;
            while (j < f.size() && !(f[j] == '"' && (j + 1 >= f.size() || f[j + 1] != '"'))) j += f[j] == '"' ? 2 : 1;
            i = j + 1;
            continue;
        }
        if (c == '#') {  // an error literal such as #REF! or #N/A
            ++i;
            while (i < f.size() && (std::isalnum(static_cast<unsigned char>(f[i])) || f[i] == '/' || f[i] == '!' ||
                                    f[i] == '?'))
                ++i;
            continue;
        }
        bool startsToken = i == 0 || !IsWordChar(f[i - 1]);
        if (c == '\'' && startsToken) {  // a quoted sheet name, or a span of them
            size_t j = i + 1;
            std::string name;
            while (j < f.size()) {
                if (f[j] == '\'') {
                    if (j + 1 < f.size() && f[j + 1] == '\'') {
                        name += '\'';
                        j += 2;
                        continue;
                    }
                    break;
                }
                name += f[j++];
            }
            if (j + 1 >= f.size() || f[j + 1] != '!') {
                deps.anything = true;  // not a sheet name: beyond what is understood here
                i = j + 1;
                continue;
            }
            external = !name.empty() && name[0] == '[';
            size_t colon = name.find(':');
            sheet = name.substr(0, colon);
            lastSheet = colon == std::string::npos ? std::string() : name.substr(colon + 1);
            i = j + 2;
            takeReference(i);
            sheet.clear();
            lastSheet.clear();
            external = false;
            continue;
        }
        if (c == '[') {
            if (startsToken) {  // an external workbook: [1]Sheet!A1 reads another file
                size_t j = f.find(']', i);
                if (j == std::string_view::npos) return deps;
                size_t k = j + 1;
                while (k < f.size() && (IsWordChar(f[k]) || f[k] == ':')) ++k;
                if (k < f.size() && f[k] == '!') {
                    ++k;
                    external = true;
                    takeReference(k);
                    external = false;
                    i = k;
                    continue;
                }
            }
            deps.anything = true;  // a structured reference to a table
            size_t j = f.find(']', i);
            i = j == std::string_view::npos ? f.size() : j + 1;
            continue;
        }
        if (startsToken && (c == '$' || IsWordChar(c))) {
            size_t at = i;
            if (takeReference(at)) {
                i = at;
                continue;
            }
            // A word: a sheet name before '!', a span of sheets, a function or a name.
            size_t j = i;
            while (j < f.size() && IsWordChar(f[j])) ++j;
            if (j == i) {
                ++i;
                continue;
            }
            std::string_view word = f.substr(i, j - i);
            if (j < f.size() && f[j] == '!') {
                sheet = std::string(word);
                i = j + 1;
                takeReference(i);
                sheet.clear();
                continue;
            }
            if (j < f.size() && f[j] == ':') {  // Sheet1:Sheet3!A1
                size_t k = j + 1;
                while (k < f.size() && IsWordChar(f[k])) ++k;
                if (k < f.size() && f[k] == '!' && k > j + 1) {
                    sheet = std::string(word);
                    lastSheet = std::string(f.substr(j + 1, k - j - 1));
                    i = k + 1;
                    takeReference(i);
                    sheet.clear();
                    lastSheet.clear();
                    continue;
                }
            }
            if (j < f.size() && f[j] == '[') {
                deps.anything = true;  // a table's structured reference
                size_t k = f.find(']', j);
                i = k == std::string_view::npos ? f.size() : k + 1;
                continue;
            }
            if (j < f.size() && f[j] == '(') {
                std::string name = Upper(word);
                if (name.rfind("_XLFN.", 0) == 0) name = name.substr(6);
                // They reach cells the formula does not name.
                if (name == "INDIRECT" || name == "OFFSET") deps.anything = true;
            } else if (std::isdigit(static_cast<unsigned char>(word[0]))) {
                // a number such as 1.5E+3: its exponent's sign is no operator
                if (j < f.size() && (f[j] == '+' || f[j] == '-') && (f[j - 1] == 'E' || f[j - 1] == 'e')) {
                    ++j;
                    while (j < f.size() && std::isdigit(static_cast<unsigned char>(f[j]))) ++j;
                }
            } else {
                std::string name = Upper(word);
                // Parameters of LAMBDA and LET name values, not cells.
                if (name != "TRUE" && name != "FALSE" && name.rfind("_XLPM.", 0) != 0) deps.names.emplace_back(word);
            }
            i = j;
            continue;
        }
        ++i;
    }
    return deps;
}

}  // namespace xlsx::detail
