#include "excel/excel_zahlen.h"

#include <cctype>

#include "platform/vb/vb.h"

namespace {
char Fremdes_Trennzeichen() { return vb::DecimalSeparator() == ',' ? '.' : ','; }
}  // namespace

bool Excel_ist_Zahltext(const std::string& text) {
    const char trenner = vb::DecimalSeparator();
    size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    size_t ziffern = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++ziffern;
    if (ziffern == 0) return false;
    if (i < text.size() && text[i] == trenner) {
        ++i;
        size_t nachkomma = 0;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++nachkomma;
        if (nachkomma == 0) return false;
    }
    return i == text.size();
}

bool Excel_Zahlformat_ok(const std::string& text) {
    if (text.empty() || !vb::IsNumeric(text)) return false;
    return text.find(Fremdes_Trennzeichen()) == std::string::npos;
}

std::optional<double> Excel_als_Single(const std::string& text) {
    try {
        return static_cast<double>(vb::CSng(text));
    } catch (const vb::VbError&) {
        return std::nullopt;
    }
}

std::optional<int16_t> Excel_als_Integer(const std::string& text) {
    try {
        return vb::CInt(text);
    } catch (const vb::VbError&) {
        return std::nullopt;
    }
}
