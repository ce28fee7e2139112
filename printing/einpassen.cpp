// Fitting printed texts into their places: smaller in half points, then over more lines,
// broken at separators, then at any character; cut only as the last resort.
#include "printing/einpassen.h"

#include <algorithm>
#include <cmath>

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

bool Folgebyte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The next character boundary after pos (UTF-8: a character is never split).
size_t Naechstes_Zeichen(std::string_view t, size_t pos) {
    ++pos;
    while (pos < t.size() && Folgebyte(t[pos])) ++pos;
    return pos;
}

// Where a line may end: after a separator only; there, or after any character where no
// separator serves; after any character, filling every line.
enum class Art { Trenner, Gemischt, Zeichen };

// Breaks a text into lines at most breite wide (the last letzte_frei narrower), each as
// long as it can be by the Art. Empty when a line cannot be made to fit or more than
// hoechstens lines are needed.
class Umbruch {
public:
    Umbruch(const draw::Surface& s, std::string_view text, std::span<const std::string_view> trenner, double letzte_frei)
        : s_(s), text_(Ohne_Blanks(text)), letzte_frei_(letzte_frei) {
        // The break points: the end of each separator with text on both sides.
        for (std::string_view t : trenner) {
            if (t.empty()) continue;
            for (size_t pos = text_.find(t); pos != std::string_view::npos; pos = text_.find(t, pos + 1)) {
                const size_t ende = pos + t.size();
                if (!Ohne_Blanks(text_.substr(0, pos)).empty() && !Ohne_Blanks(text_.substr(ende)).empty())
                    stellen_.push_back(ende);
            }
        }
        std::sort(stellen_.begin(), stellen_.end());
        stellen_.erase(std::unique(stellen_.begin(), stellen_.end()), stellen_.end());
    }

    std::vector<std::string> Zeilen(double breite, Art art, size_t hoechstens) const {
        std::vector<std::string> zeilen;
        size_t anfang = 0;
        while (anfang < text_.size()) {
            if (zeilen.size() >= hoechstens) return {};
            const std::string_view rest = Ohne_Blanks(text_.substr(anfang));
            if (s_.TextWidth(rest) + letzte_frei_ <= breite) {
                zeilen.emplace_back(rest);
                break;
            }
            size_t ende = 0;
            if (art != Art::Zeichen) {
                for (size_t st : stellen_) {
                    if (st <= anfang) continue;
                    if (s_.TextWidth(Zeile(anfang, st)) > breite) break;
                    ende = st;
                }
            }
            if (ende == 0 && art != Art::Trenner) ende = Zeichenweise(anfang, breite);
            if (ende == 0) return {};
            zeilen.emplace_back(Zeile(anfang, ende));
            anfang = ende;
            while (anfang < text_.size() && text_[anfang] == ' ') ++anfang;
        }
        return zeilen;
    }

    std::string_view Text() const { return text_; }

private:
    std::string_view Zeile(size_t anfang, size_t ende) const { return Ohne_Blanks(text_.substr(anfang, ende - anfang)); }

    // The end of the longest start of the rest that fits, found by halving; 0 when not
    // even its first character fits.
    size_t Zeichenweise(size_t anfang, double breite) const {
        std::vector<size_t> grenzen;
        for (size_t p = Naechstes_Zeichen(text_, anfang); p < text_.size(); p = Naechstes_Zeichen(text_, p))
            grenzen.push_back(p);
        size_t unten = 0, oben = grenzen.size();  // grenzen[0 .. unten) fit
        while (unten < oben) {
            const size_t mitte = (unten + oben) / 2;
            if (s_.TextWidth(Zeile(anfang, grenzen[mitte])) <= breite) unten = mitte + 1;
            else oben = mitte;
        }
        return unten == 0 ? 0 : grenzen[unten - 1];
    }

    const draw::Surface& s_;
    std::string_view text_;
    double letzte_frei_;
    std::vector<size_t> stellen_;
};

// Whether lines of this count fit the height in the surface's font; one line at the
// smallest size always does (a place lower than it is no reason to cut).
bool Hoch_genug(const draw::Surface& s, size_t anzahl, double hoehe) {
    return s.TextHeight("") * static_cast<double>(anzahl) <= hoehe || (anzahl == 1 && s.FontSize <= kKleinste_Schrift);
}

// The lines the height holds at the smallest size; one at least.
size_t Hoechstzahl(draw::Surface& s, double hoehe) {
    const double groesse = s.FontSize;
    s.FontSize = kKleinste_Schrift;
    const double zeile = s.TextHeight("");
    s.FontSize = groesse;
    return std::max<size_t>(1, static_cast<size_t>(std::floor(hoehe / zeile + 1e-9)));
}

// Evens the lines out: the narrowest width at which they keep their count.
std::vector<std::string> Ausgeglichen(const Umbruch& u, std::vector<std::string> zeilen, double breite, Art art) {
    if (zeilen.size() < 2) return zeilen;
    double unten = 0, oben = breite;
    while (oben - unten > 1) {
        const double mitte = (unten + oben) / 2;
        std::vector<std::string> z = u.Zeilen(mitte, art, zeilen.size());
        if (z.empty()) {
            unten = mitte;
        } else {
            oben = mitte;
            zeilen = std::move(z);
        }
    }
    return zeilen;
}

// The last resort: the start of the text, whole characters, and the mark.
std::string Gekuerzt(const draw::Surface& s, std::string_view text, double breite) {
    std::vector<size_t> grenzen{0};
    for (size_t p = 0; p < text.size();) grenzen.push_back(p = Naechstes_Zeichen(text, p));
    for (size_t i = grenzen.size(); i-- > 0;) {
        std::string t = std::string(Ohne_Blanks(text.substr(0, grenzen[i]))) + std::string(kAuslassung);
        if (grenzen[i] == text.size()) t = std::string(text);
        if (s.TextWidth(t) <= breite) return t;
    }
    return {};
}

}  // namespace

bool Schrift_verkleinern(draw::Surface& s, std::string_view text, double breite) {
    return Verkleinern_bis(s, [&] { return s.TextWidth(text) <= breite; });
}

std::optional<std::vector<std::string>> Ganz_einpassen(draw::Surface& s, std::string_view text, double breite,
                                                       double hoehe, std::span<const std::string_view> trenner,
                                                       double letzte_frei) {
    const double erste_groesse = s.FontSize;
    // One line as it is, blanks and all.
    if (Verkleinern_bis(s, [&] { return Hoch_genug(s, 1, hoehe) && s.TextWidth(text) + letzte_frei <= breite; }))
        return std::vector<std::string>{std::string(text)};
    const Umbruch u(s, text, trenner, letzte_frei);
    if (u.Text().empty()) return std::vector<std::string>{std::string(u.Text())};
    const size_t hoechstens = Hoechstzahl(s, hoehe);
    for (Art art : {Art::Trenner, Art::Gemischt, Art::Zeichen}) {
        for (size_t anzahl = 1; anzahl <= hoechstens; ++anzahl) {
            s.FontSize = erste_groesse;
            std::vector<std::string> zeilen;
            const bool passt = Verkleinern_bis(s, [&] {
                if (!Hoch_genug(s, anzahl, hoehe)) return false;
                zeilen = u.Zeilen(breite, art, anzahl);
                return !zeilen.empty();
            });
            if (passt) return Ausgeglichen(u, std::move(zeilen), breite, art);
        }
    }
    s.FontSize = kKleinste_Schrift;
    return std::nullopt;
}

std::vector<std::string> In_Zeilen_einpassen(draw::Surface& s, std::string_view text, double breite, double hoehe,
                                             std::span<const std::string_view> trenner, double letzte_frei) {
    if (auto zeilen = Ganz_einpassen(s, text, breite, hoehe, trenner, letzte_frei)) return *zeilen;
    // At the smallest size: the lines before the last as many characters as fit, the
    // rest on the last line, cut.
    const size_t hoechstens = Hoechstzahl(s, hoehe);
    const Umbruch u(s, text, trenner, 0);
    std::vector<std::string> zeilen = u.Zeilen(breite, Art::Gemischt, static_cast<size_t>(-1));
    std::string_view rest = u.Text();
    std::vector<std::string> ergebnis;
    for (size_t i = 0; i + 1 < hoechstens && i < zeilen.size(); ++i) {
        ergebnis.push_back(zeilen[i]);
        rest = Ohne_Blanks(rest.substr(zeilen[i].size()));
    }
    ergebnis.push_back(Gekuerzt(s, rest, breite - letzte_frei));
    return ergebnis;
}

std::vector<std::string> In_Zeilen_einpassen(draw::Surface& s, std::string_view text, double breite, double hoehe,
                                             std::string_view trenner) {
    return In_Zeilen_einpassen(s, text, breite, hoehe, std::span<const std::string_view>(&trenner, 1));
}

std::string Einzeilig_einpassen(draw::Surface& s, std::string_view text, double breite) {
    if (Schrift_verkleinern(s, text, breite)) return std::string(text);
    return Gekuerzt(s, text, breite);
}

double Zeilen_drucken(draw::Surface& s, double x, double y_mitte, const std::vector<std::string>& zeilen,
                      bool zentriert) {
    const double zeilenhoehe = s.TextHeight("");
    double y = y_mitte - zeilenhoehe * static_cast<double>(zeilen.size()) / 2;
    double breiteste = 0;
    for (const std::string& z : zeilen) {
        const double breite = s.TextWidth(z);
        breiteste = std::max(breiteste, breite);
        s.CurrentX = zentriert ? x - breite / 2 : x;
        s.CurrentY = y;
        s.Print(z);
        y += zeilenhoehe;
    }
    return breiteste;
}

}  // namespace druck
