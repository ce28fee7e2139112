#include "app/seildb/core/seildb_leiter.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "frame/number_field_rule.h"
#include "frame/physical_ranges.h"
#include "platform/vb/vb.h"

namespace seildb {

namespace {

Fehler Fehler_fuer(int feld, const std::string& de, const std::string& en) { return {feld, de, en}; }

std::string Zitat_de(const Feld& f) { return "\u201E" + vb::Trim(Beschriftung(f, 1)) + "\u201C"; }
std::string Zitat_en(const Feld& f) { return "\"" + vb::Trim(Beschriftung(f, 2)) + "\""; }

// A number text of the data file with the user's decimal separator.
std::string Mit_Trenner(std::string s) {
    for (char& c : s)
        if (c == '.') c = vb::DecimalSeparator();
    return s;
}

// A limit as the range messages write it (a whole one in full), with the user's decimal
// separator.
std::string Grenze(double v) { return Mit_Trenner(Bereichszahl(v)); }

std::string Mit_Einheit(const Feld& f, double v) {
    return Grenze(v) + (f.einheit[0] ? std::string(" ") + f.einheit : std::string());
}

Fehler Keine_Zahl(int i, const std::string& text) {
    const Feld& f = Felder()[static_cast<std::size_t>(i)];
    return Fehler_fuer(i, Zitat_de(f) + " ist keine Zahl: \u201E" + Zitierbar(text) + "\u201C.",
                       Zitat_en(f) + " is not a number: \"" + Zitierbar(text) + "\".");
}

// The Windows-1252 bytes of a UTF-8 text; the first character the code page lacks in
// fehlt when there is one.
std::string Ansi(const std::string& utf8, std::string& fehlt) {
    std::string ansi;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        const std::size_t n = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        const std::string zeichen = utf8.substr(i, n);
        const int32_t code = vb::Asc(zeichen);
        if ((code == '?' && zeichen != "?") || (n > 1 && code < 0x80) || (n == 1 && b >= 0x80)) {
            if (fehlt.empty()) fehlt = zeichen;
        }
        ansi += static_cast<char>(code);
        i += n;
    }
    return ansi;
}

template <std::size_t N>
std::optional<Fehler> Text_setzen(int i, const std::string& text, std::array<char, N>& feld) {
    const Feld& f = Felder()[static_cast<std::size_t>(i)];
    std::string fehlt;
    const std::string ansi = Ansi(text, fehlt);
    if (!fehlt.empty())
        return Fehler_fuer(i, Zitat_de(f) + " enthält ein Zeichen, das die Seildatei nicht fassen kann: \u201E" +
                                  fehlt + "\u201C.",
                           Zitat_en(f) + " holds a character the conductor file cannot take: \"" + fehlt + "\".");
    for (char c : ansi)
        if (c == '\t' || c == '\r' || c == '\n')
            return Fehler_fuer(i, Zitat_de(f) + " darf keinen Zeilenwechsel und keinen Tabulator enthalten.",
                               Zitat_en(f) + " must not hold a line break or a tab.");
    if (ansi.size() > N)
        return Fehler_fuer(i, Zitat_de(f) + " ist länger als " + std::to_string(N) + " Zeichen.",
                           Zitat_en(f) + " is longer than " + std::to_string(N) + " characters.");
    feld.fill(' ');  // the fixed texts are padded with blanks
    std::memcpy(feld.data(), ansi.data(), ansi.size());
    return std::nullopt;
}

// Where a field's value goes in the record.
struct Ziel {
    int16_t* i16 = nullptr;
    float* f32 = nullptr;
    double* f64 = nullptr;
};

struct Zielsucher {
    const char* gesucht;
    Ziel ziel;
    void i16(const char* n, int16_t& v) {
        if (!std::strcmp(n, gesucht)) ziel.i16 = &v;
    }
    void f32(const char* n, float& v) {
        if (!std::strcmp(n, gesucht)) ziel.f32 = &v;
    }
    void f64(const char* n, double& v) {
        if (!std::strcmp(n, gesucht)) ziel.f64 = &v;
    }
    void code(const char* n, float& v) { f32(n, v); }
    template <class T>
    void text(const char*, T&) {}
    template <class T>
    void roh(const char*, T&) {}
};

std::optional<Fehler> Zahl_setzen(int i, const std::string& text, EinseilSatz& satz) {
    const Feld& f = Felder()[static_cast<std::size_t>(i)];
    const std::optional<double> wert = Dateizahl(text);
    if (!wert) return Keine_Zahl(i, text);
    const double v = *wert;
    if (v < f.min || v > f.max)
        return Fehler_fuer(i,
                           Zitat_de(f) + " muss zwischen " + Mit_Einheit(f, f.min) + " und " + Mit_Einheit(f, f.max) +
                               " liegen.",
                           Zitat_en(f) + " must lie between " + Mit_Einheit(f, f.min) + " and " +
                               Mit_Einheit(f, f.max) + ".");
    if ((f.art == Feldart::Ganzzahl || f.art == Feldart::Code) && v != std::trunc(v))
        return Fehler_fuer(i, Zitat_de(f) + " muss eine ganze Zahl sein.", Zitat_en(f) + " must be a whole number.");
    Zielsucher z{f.name, {}};
    EinseilSatz_Felder(satz, z);
    if (z.ziel.i16) *z.ziel.i16 = static_cast<int16_t>(v);
    else if (z.ziel.f32) *z.ziel.f32 = static_cast<float>(v);
    else if (z.ziel.f64) *z.ziel.f64 = v;
    else throw std::logic_error(std::string("no record field ") + f.name);
    return std::nullopt;
}

// Checks between fields, on the values as the record holds them.
std::optional<Fehler> Zusammenhang(const EinseilSatz& s) {
    if (s.KerndurchmesserTraeger >= s.Seildurchmesser)
        return Fehler_fuer(Feldindex("KerndurchmesserTraeger"),
                           "Der Kerndurchmesser muss kleiner als der Durchmesser des Leiters sein.",
                           "The core diameter must be smaller than the total diameter of the conductor.");
    if (2.0 * s.Wandstaerke > s.Seildurchmesser)
        return Fehler_fuer(Feldindex("Wandstaerke"),
                           "Die Wandstärke darf höchstens den halben Durchmesser erreichen.",
                           "The wall thickness must not exceed half the diameter.");
    if (s.conductor_type == 3 && s.Wandstaerke <= 0)
        return Fehler_fuer(Feldindex("Wandstaerke"), "Eine Kreisring-Stromschiene braucht eine Wandstärke.",
                           "A tubular busbar needs a wall thickness.");
    if (s.Mantelquerschnitt > s.Seilquerschnitt && s.Seilquerschnitt > 0)
        return Fehler_fuer(Feldindex("Mantelquerschnitt"),
                           "Die Querschnittsfläche der Leiterlagen darf die gesamte Querschnittsfläche nicht "
                           "übersteigen.",
                           "The cross section area of the conductor layers must not exceed the total cross section "
                           "area.");
    if (s.KernquerschnittTraeger > s.Seilquerschnitt && s.Seilquerschnitt > 0)
        return Fehler_fuer(Feldindex("KernquerschnittTraeger"),
                           "Der Kernquerschnitt darf die gesamte Querschnittsfläche nicht übersteigen.",
                           "The core cross section area must not exceed the total cross section area.");
    return std::nullopt;
}

}  // namespace

const std::string& Leiter::operator[](const char* name) const {
    const int i = Feldindex(name);
    if (i < 0) throw std::out_of_range(name);
    return werte.at(static_cast<std::size_t>(i));
}

std::string& Leiter::operator[](const char* name) {
    const int i = Feldindex(name);
    if (i < 0) throw std::out_of_range(name);
    return werte.at(static_cast<std::size_t>(i));
}

std::optional<double> Dateizahl(const std::string& text) {
    if (text.empty()) return 0.0;
    double v = 0;
    const char* anfang = text.data();
    const char* ende = anfang + text.size();
    if (*anfang == '+' && ende - anfang > 1 && anfang[1] != '-') ++anfang;  // from_chars takes no plus sign
    const auto r = std::from_chars(anfang, ende, v, std::chars_format::general);
    if (r.ec != std::errc{} || r.ptr != ende || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<Fehler> Satz_bilden(const Leiter& leiter, EinseilSatz& satz) {
    EinseilSatz s;
    const auto& felder = Felder();
    if (leiter.werte.size() != felder.size()) throw std::logic_error("conductor with a wrong number of fields");
    for (std::size_t k = 0; k < felder.size(); ++k) {
        const int i = static_cast<int>(k);
        const std::string& text = leiter.werte[k];
        std::optional<Fehler> f;
        if (felder[k].art != Feldart::Text) {
            f = Zahl_setzen(i, text, s);
        } else if (!std::strcmp(felder[k].name, "Bezeichnung1")) {
            f = Text_setzen(i, text, s.Bezeichnung1);
        } else if (!std::strcmp(felder[k].name, "Bezeichnung2")) {
            f = Text_setzen(i, text, s.Bezeichnung2);
        } else if (!std::strcmp(felder[k].name, "Norm")) {
            f = Text_setzen(i, text, s.Norm);
        } else if (!std::strcmp(felder[k].name, "Anmerkung")) {
            f = Text_setzen(i, text, s.Anmerkung);
        } else {
            throw std::logic_error(std::string("no record text ") + felder[k].name);
        }
        if (f) return f;
    }
    if (auto f = Zusammenhang(s)) return f;
    satz = std::move(s);
    return std::nullopt;
}

std::optional<Fehler> Eingabe_lesen(int feld, const std::string& eingabe, std::string& wert) {
    const Feld& f = Felder().at(static_cast<std::size_t>(feld));
    if (f.art == Feldart::Text) {
        wert = eingabe;
        return std::nullopt;
    }
    const std::string text = vb::Trim(eingabe);
    if (text.empty()) {
        wert.clear();
        return std::nullopt;
    }
    const std::optional<double> v = Zahl_lesen(text);
    if (!v || !std::isfinite(*v)) return Keine_Zahl(feld, eingabe);
    char puffer[32];
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, *v);
    wert.assign(puffer, r.ptr);
    return std::nullopt;
}

std::string Zitierbar(const std::string& text) {
    constexpr int64_t kZeichen = 40;
    return vb::Len(text) <= kZeichen ? text : vb::Left(text, kZeichen) + "\u2026";
}

std::string Anzeige(int feld, const std::string& wert) {
    if (Felder().at(static_cast<std::size_t>(feld)).art == Feldart::Text) return wert;
    return Mit_Trenner(wert);
}

}  // namespace seildb
