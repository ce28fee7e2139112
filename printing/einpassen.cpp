// Fitting printed texts into their places: smaller in half points, then two lines.
#include "printing/einpassen.h"

#include <algorithm>

namespace druck {

namespace {

template <class Passt>
bool Verkleinern_bis(draw::Surface& s, Passt passt) {
    while (!passt() && s.FontSize > kKleinste_Schrift) s.FontSize = std::max(kKleinste_Schrift, s.FontSize - 0.5);
    return passt();
}

std::string_view Ohne_Blanks(std::string_view t) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    return t;
}

// The two lines of the break at each trenner; the pair whose wider line is narrowest.
// Empty when the text holds no trenner with text on both sides.
std::vector<std::string> Zwei_Zeilen(const draw::Surface& s, std::string_view text,
                                     std::initializer_list<std::string_view> alle_trenner) {
    std::vector<std::string> beste;
    double beste_breite = 0;
    for (std::string_view trenner : alle_trenner) {
        for (size_t pos = text.find(trenner); pos != std::string_view::npos; pos = text.find(trenner, pos + 1)) {
            const std::string_view erste = Ohne_Blanks(text.substr(0, pos + trenner.size()));
            const std::string_view zweite = Ohne_Blanks(text.substr(pos + trenner.size()));
            if (Ohne_Blanks(text.substr(0, pos)).empty() || zweite.empty()) continue;
            const double breite = std::max(s.TextWidth(erste), s.TextWidth(zweite));
            if (beste.empty() || breite < beste_breite) {
                beste = {std::string(erste), std::string(zweite)};
                beste_breite = breite;
            }
        }
    }
    return beste;
}

}  // namespace

bool Schrift_verkleinern(draw::Surface& s, std::string_view text, double breite) {
    return Verkleinern_bis(s, [&] { return s.TextWidth(text) <= breite; });
}

std::vector<std::string> In_Zeilen_einpassen(draw::Surface& s, const std::string& text, double breite,
                                             double hoehe, std::string_view trenner) {
    return In_Zeilen_einpassen(s, text, breite, hoehe, {trenner});
}

std::vector<std::string> In_Zeilen_einpassen(draw::Surface& s, const std::string& text, double breite,
                                             double hoehe, std::initializer_list<std::string_view> trenner) {
    const double erste_groesse = s.FontSize;
    const auto passt = [&](const std::vector<std::string>& zeilen) {
        if (s.TextHeight("") * static_cast<double>(zeilen.size()) > hoehe) return false;
        return std::all_of(zeilen.begin(), zeilen.end(), [&](const std::string& z) { return s.TextWidth(z) <= breite; });
    };
    const std::vector<std::string> eine{text};
    if (Verkleinern_bis(s, [&] { return passt(eine); })) return eine;
    const std::vector<std::string> zwei = Zwei_Zeilen(s, text, trenner);
    if (zwei.empty()) return eine;
    s.FontSize = erste_groesse;
    if (Verkleinern_bis(s, [&] { return passt(zwei); })) return zwei;
    // Neither fits at the smallest size: two lines where the place is high enough for
    // them, since they are the narrower.
    return s.TextHeight("") * 2 <= hoehe ? zwei : eine;
}

void Zentriert_drucken(draw::Surface& s, double x, double y_mitte, const std::vector<std::string>& zeilen) {
    const double zeilenhoehe = s.TextHeight("");
    double y = y_mitte - zeilenhoehe * static_cast<double>(zeilen.size()) / 2;
    for (const std::string& z : zeilen) {
        s.CurrentX = x - s.TextWidth(z) / 2;
        s.CurrentY = y;
        s.Print(z);
        y += zeilenhoehe;
    }
}

}  // namespace druck
