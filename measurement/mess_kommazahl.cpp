#include "measurement/mess_kommazahl.h"

#include <charconv>
#include <string>

std::optional<double> Mess_Kommazahl(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    std::string zahl;
    if (!text.empty() && text.front() == '-') {
        zahl.assign(1, '-');  // assigning "-" draws a false -Wrestrict from GCC 12
        text.remove_prefix(1);
    }
    bool komma = false, ziffer = false;
    for (char c : text) {
        if (c == ',' && !komma) {
            komma = true;
            zahl += '.';
        } else if (c >= '0' && c <= '9') {
            ziffer = true;
            zahl += c;
        } else {
            return std::nullopt;
        }
    }
    if (!ziffer || zahl.size() > 64) return std::nullopt;
    if (zahl.back() == '.') zahl.pop_back();
    double wert = 0;
    const auto [ende, fehler] = std::from_chars(zahl.data(), zahl.data() + zahl.size(), wert);
    if (fehler != std::errc() || ende != zahl.data() + zahl.size()) return std::nullopt;
    return wert;
}
