/*
 * Formats the ends of a physical range for messages and fills "{min}" and "{max}" in a message
 * template with them.
 */
#include "frame/physical_ranges.h"

#include <charconv>
#include <cmath>
#include <cstdio>

std::string Bereichszahl(double wert) {
    // Whole ends in fixed notation: the shortest form of 1000000 would be "1e+06".
    char puffer[64];
    // Whole values print as fixed notation, so 1000000 gives "1000000".
    if (wert == std::trunc(wert)) {
        std::snprintf(puffer, sizeof puffer, "%.0f", wert);
        return puffer;
    }
    // to_chars gives the shortest form that reads back exactly, with a full stop whatever the
    // locale, so 0.5 gives "0.5".
    return std::string(puffer, std::to_chars(puffer, puffer + sizeof puffer, wert).ptr);
}

std::string Bereichstext(std::string_view vorlage, const Physikalischer_Bereich& b) {
    std::string text;
    while (!vorlage.empty()) {
        const std::size_t auf = vorlage.find('{');
        const std::string_view rest = auf == std::string_view::npos ? std::string_view{} : vorlage.substr(auf);
        // Only the exact placeholders are replaced; rest[2] tells "{min}" ('i') from "{max}".
        if (rest.starts_with("{min}") || rest.starts_with("{max}")) {
            text += vorlage.substr(0, auf);
            text += Bereichszahl(rest[2] == 'i' ? b.min : b.max);
            vorlage.remove_prefix(auf + 5);
            continue;
        }
        // Any other '{' is copied together with the text before it, and the search goes on after
        // it; without a '{', the rest is copied.
        const std::size_t bis = auf == std::string_view::npos ? vorlage.size() : auf + 1;
        text += vorlage.substr(0, bis);
        vorlage.remove_prefix(bis);
    }
    return text;
}
