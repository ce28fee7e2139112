// Moving a formula to another cell as a fill does: relative references shift,
// absolute ones ($A$1) stay. Needed when the first cell of a shared formula is
// overwritten and the next cell of the group has to carry the formula text.
#include <cctype>

#include "platform/xlsx/xlsx_internal.h"

namespace xlsx::detail {

namespace {

bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.'; }

}  // namespace

std::string ShiftFormula(std::string_view f, int32_t dRow, int32_t dColumn) {
    std::string out;
    out.reserve(f.size() + 8);
    size_t i = 0;
    while (i < f.size()) {
        char c = f[i];
        if (c == '"' || c == '\'') {  // text literal or quoted sheet name: copied as is
            size_t j = i + 1;
            while (j < f.size()) {
                if (f[j] == c) {
                    if (j + 1 < f.size() && f[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            out.append(f.substr(i, j + 1 - i));
            i = j + 1;
            continue;
        }
        if (c == '[') {  // structured reference or external book: copied as is
            size_t j = f.find(']', i);
            j = j == std::string_view::npos ? f.size() : j + 1;
            out.append(f.substr(i, j - i));
            i = j;
            continue;
        }
        bool startsToken = i == 0 || !IsNameChar(f[i - 1]);
        if (startsToken && (c == '$' || std::isalpha(static_cast<unsigned char>(c)))) {
            // Try a cell reference: [$]letters[$]digits, not followed by a name character or "(".
            size_t j = i;
            bool absColumn = f[j] == '$';
            if (absColumn) ++j;
            size_t letters = j;
            while (j < f.size() && std::isalpha(static_cast<unsigned char>(f[j]))) ++j;
            size_t lettersEnd = j;
            bool absRow = j < f.size() && f[j] == '$';
            if (absRow) ++j;
            size_t digits = j;
            while (j < f.size() && std::isdigit(static_cast<unsigned char>(f[j]))) ++j;
            int32_t column = ColumnNumber(f.substr(letters, lettersEnd - letters));
            bool isRef = column > 0 && j > digits && j - digits <= 7 &&
                         (j == f.size() || (!IsNameChar(f[j]) && f[j] != '(' && f[j] != '!'));
            if (isRef) {
                int32_t row = std::stoi(std::string(f.substr(digits, j - digits)));
                if (!absColumn) column += dColumn;
                if (!absRow) row += dRow;
                if (row < 1 || row > kMaxRows || column < 1 || column > kMaxColumns) {
                    out += "#REF!";
                } else {
                    if (absColumn) out += '$';
                    out += ColumnName(column);
                    if (absRow) out += '$';
                    out += std::to_string(row);
                }
                i = j;
                continue;
            }
            // A name or function: copy the whole word.
            size_t k = i + (absColumn ? 1 : 0);
            while (k < f.size() && IsNameChar(f[k])) ++k;
            out.append(f.substr(i, k - i));
            i = k;
            continue;
        }
        if (std::isdigit(static_cast<unsigned char>(c)) && startsToken) {  // a number, e.g. 1.5E+3
            size_t k = i;
            while (k < f.size() && (IsNameChar(f[k]) || ((f[k] == '+' || f[k] == '-') && (f[k - 1] == 'E' || f[k - 1] == 'e'))))
                ++k;
            out.append(f.substr(i, k - i));
            i = k;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

}  // namespace xlsx::detail
