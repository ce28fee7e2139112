/*
 * Reads number texts under the locale's decimal separator and tracks the typed input of number
 * boxes. Zahl_lesen rewrites the text into the C form that from_chars reads; Zahl_einfach narrows
 * the result to single precision. Zahlanfang recognises an entry that is only the start of a
 * number. A Zahlfeld_Eingabe holds the box whose typed key was announced (taste_) and the boxes
 * whose typed entry waits (offen_); each box calls Taste at the end of its key handler and
 * Aenderung at the start of its change handler.
 */
#include "frame/number_field_rule.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "platform/ui/controls.h"
#include "platform/vb/vb.h"

namespace {

bool Ziffer(char c) { return c >= '0' && c <= '9'; }
bool Leer(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::optional<double> Zahl_lesen(std::string_view text) {
    // Only this character counts as the decimal point; with a comma locale, "1.5" stops at the '.'
    // and is refused.
    const char trenner = vb::DecimalSeparator();
    std::size_t a = 0, e = text.size();
    while (a < e && Leer(text[a])) ++a;
    while (e > a && Leer(text[e - 1])) --e;
    std::string norm;  // the number in the C form that from_chars reads
    std::size_t i = a;
    bool minus = false;
    if (i < e && (text[i] == '+' || text[i] == '-')) {
        minus = text[i] == '-';
        ++i;
    }
    // A '+' is dropped, because from_chars rejects a leading plus.
    if (minus) norm.push_back('-');
    int ziffern = 0;
    bool komma = false;
    for (; i < e; ++i) {
        const char c = text[i];
        if (Ziffer(c)) {
            norm.push_back(c);
            ++ziffern;
        } else if (c == trenner && !komma) {
            komma = true;
            if (ziffern == 0) norm.push_back('0');  // ",5" is 0.5
            norm.push_back('.');
        } else {
            break;
        }
    }
    // With no digit before any exponent, "-" and "," are refused.
    if (ziffern == 0) return std::nullopt;
    // Example: "1,5E3" under a comma locale becomes "1.5e3", which reads as 1500.
    if (i < e && (text[i] == 'e' || text[i] == 'E')) {
        norm.push_back('e');
        ++i;
        if (i < e && (text[i] == '+' || text[i] == '-')) norm.push_back(text[i++]);
        const std::size_t erste = i;
        while (i < e && Ziffer(text[i])) norm.push_back(text[i++]);
        // An exponent letter without digits, as in "5E", is no number.
        if (i == erste) return std::nullopt;
    }
    // Leftover text, as at the second comma of "1,5,3", makes the text no number.
    if (i != e) return std::nullopt;
    if (!norm.empty() && norm.back() == '.') norm.pop_back();  // "5," is 5
    double wert = 0;
    const auto r = std::from_chars(norm.data(), norm.data() + norm.size(), wert);
    // Example: "1e-400" gives 0.0 and "1e400" gives infinity, each carrying the sign of the text.
    if (r.ec == std::errc::result_out_of_range) {
        // Too small for a double is 0; too large is beyond every limit.
        const auto epos = norm.find('e');
        const bool klein = epos != std::string::npos && epos + 1 < norm.size() && norm[epos + 1] == '-';
        if (klein) return minus ? -0.0 : 0.0;
        return minus ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    if (r.ec != std::errc() || r.ptr != norm.data() + norm.size()) return std::nullopt;
    return wert;
}

std::optional<float> Zahl_einfach(double wert) {
    // NaN and magnitudes beyond the float maximum are refused, and so is an infinity from
    // Zahl_lesen.
    if (std::isnan(wert) || std::fabs(wert) > static_cast<double>(std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(wert);
}

bool Zahlanfang(std::string_view text) {
    const char t = vb::DecimalSeparator();
    // A lone "+" does not count as the start of a number.
    return text == "-" || (text.size() == 1 && text[0] == t) || (text.size() == 2 && text[0] == '-' && text[1] == t);
}

void Zahlfeld_Eingabe::Taste(int feld, const ui::TextBox& box, int16_t KeyAscii) {
    // Backspace changes the text only when there is something to delete before the caret or a
    // selection exists. Printable codes of 32 and above, and negative codes, count as changes; a
    // locked box announces nothing.
    const bool aendert = KeyAscii == 8 ? box.SelStart() > 0 || box.SelLength() > 0 : KeyAscii >= 32 || KeyAscii < 0;
    taste_ = aendert && !box.Locked() ? feld : -1;
}

bool Zahlfeld_Eingabe::Aenderung(int feld) {
    const bool getippt = taste_ == feld;
    taste_ = -1;
    // at() throws on a row number outside the window's boxes.
    offen_.at(static_cast<std::size_t>(feld)) = false;
    return getippt;
}

bool Zahlfeld_Eingabe::verlassen(int feld) {
    taste_ = -1;
    const auto i = static_cast<std::size_t>(feld);
    const bool war = offen_.at(i);
    offen_[i] = false;
    return war;
}

void Zahlfeld_Eingabe::zuruecksetzen() {
    taste_ = -1;
    // The number of boxes is kept; only the flags are cleared.
    offen_.assign(offen_.size(), false);
}
