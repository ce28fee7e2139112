#include "app/seildb/core/seildb_liste.h"

#include <algorithm>
#include <sstream>
#include <string_view>

#include "app/seildb/core/seildb_dateigrund.h"
#include "platform/file/text_lines.h"
#include "platform/file/whole_file.h"

namespace seildb {

namespace {

constexpr int Spalte_unbekannt = -1;
constexpr int Spalte_fuer_Quelle = -2;

std::vector<std::string> Zellen(const std::string& zeile) {
    std::vector<std::string> z;
    std::size_t anfang = 0;
    while (true) {
        const std::size_t tab = zeile.find('\t', anfang);
        z.push_back(zeile.substr(anfang, tab == std::string::npos ? std::string::npos : tab - anfang));
        if (tab == std::string::npos) return z;
        anfang = tab + 1;
    }
}

std::string Verbunden(const std::vector<std::string>& zellen) {
    std::string zeile;
    for (std::size_t k = 0; k < zellen.size(); ++k) zeile += (k ? "\t" : "") + zellen[k];
    return zeile;
}

// A blank line or a comment: no header, no conductor.
bool Ohne_Daten(const std::string& zeile) { return zeile.empty() || zeile[0] == '#'; }

// The field of each column (Spalte_fuer_Quelle the source, Spalte_unbekannt a name this
// program does not know).
std::vector<int> Spaltenfelder(const std::vector<std::string>& namen) {
    std::vector<int> felder;
    for (const std::string& name : namen) felder.push_back(name == Spalte_Quelle ? Spalte_fuer_Quelle : Feldindex(name));
    return felder;
}

// The fields no column of the header holds (the header's Spaltenfelder), in field order.
std::vector<std::size_t> Fehlende_Felder(const std::vector<int>& spalte_feld) {
    std::vector<std::size_t> fehlend;
    for (std::size_t f = 0; f < Felder().size(); ++f)
        if (std::find(spalte_feld.begin(), spalte_feld.end(), static_cast<int>(f)) == spalte_feld.end())
            fehlend.push_back(f);
    return fehlend;
}

// The file's lines as they stand, each with its break: LF, CR LF, or a CR alone (older
// editors end every line so, and an editor may leave one such line at the end).
std::vector<Listenzeile> Zeilen(const std::string& text) {
    std::vector<Listenzeile> zeilen;
    for (std::size_t anfang = 0; anfang < text.size();) {
        const text_lines::Line l = text_lines::LineAt(text, anfang);
        zeilen.push_back({text.substr(l.begin, l.end - l.begin), text.substr(l.end, l.next - l.end)});
        anfang = l.next;
    }
    return zeilen;
}

// The break a line added to the list takes: the header's, else the first one the file has.
std::string Dateiende(const std::vector<Listenzeile>& zeilen, std::size_t kopf) {
    if (kopf < zeilen.size() && !zeilen[kopf].ende.empty()) return zeilen[kopf].ende;
    for (const Listenzeile& z : zeilen)
        if (!z.ende.empty()) return z.ende;
    return "\n";
}

constexpr std::string_view Bytereihenfolgemarke = "\xEF\xBB\xBF";

// A header names at least one column a list has; a first line that names none is a
// conductor's (a list someone wrote without its header), not a header.
bool Ist_Kopf(const std::vector<int>& spalte_feld) {
    return std::any_of(spalte_feld.begin(), spalte_feld.end(), [](int f) { return f != Spalte_unbekannt; });
}

struct Texte {
    std::string de, en;
};

Listenfehler Nicht_gelesen(const std::string& pfad, const whole_file::Result& r) {
    if (r.fault == whole_file::Fault::TooLarge)
        return {pfad, 0,
                "Die Datei ist größer als " + std::to_string(Liste_max_Bytes >> 20) +
                    " MB, weit größer als jede Leiterliste, und wird nicht gelesen.",
                "The file is larger than " + std::to_string(Liste_max_Bytes >> 20) +
                    " MB, far larger than any conductor list, and is not read."};
    if (r.fault == whole_file::Fault::NotRegular)
        return {pfad, 0, "Sie ist keine gewöhnliche Datei und wird nicht gelesen.",
                "It is not a regular file and is not read."};
    return {pfad, 0, "Sie kann nicht gelesen werden: " + Dateigrund(r, 1) + ".",
            "It cannot be read: " + Dateigrund(r, 2) + "."};
}

}  // namespace

Listendatei Liste_lesen(const std::string& pfad, std::vector<Listenfehler>& fehler, bool muss_vorhanden_sein) {
    std::string text;
    const whole_file::Result r = whole_file::Read(pfad, Liste_max_Bytes, text);
    return Liste_aus_Gelesenem(pfad, r, text, fehler, muss_vorhanden_sein);
}

Listendatei Liste_aus_Gelesenem(const std::string& pfad, const whole_file::Result& r, const std::string& text,
                                std::vector<Listenfehler>& fehler, bool muss_vorhanden_sein) {
    if (r.fault == whole_file::Fault::Missing && !muss_vorhanden_sein) return Listendatei{pfad};
    if (!r) {
        fehler.push_back(Nicht_gelesen(pfad, r));
        Listendatei d{pfad};
        d.lesbar = false;
        return d;
    }
    return Liste_aus_Text(pfad, text, fehler);
}

Listendatei Liste_aus_Text(const std::string& pfad, const std::string& text, std::vector<Listenfehler>& fehler) {
    Listendatei d{pfad};
    const bool mit_bom = text.compare(0, Bytereihenfolgemarke.size(), Bytereihenfolgemarke) == 0;
    if (mit_bom) d.bom = Bytereihenfolgemarke;
    d.zeilen = Zeilen(mit_bom ? text.substr(Bytereihenfolgemarke.size()) : text);
    std::vector<int> spalte_feld;
    // The texts are made only for the faults kept: a list damaged in every cell must not
    // cost a record per cell.
    std::size_t gemeldet = 0;
    auto melden = [&](std::size_t i, auto texte) {
        if (gemeldet == Listenmeldung_max_Fehler) {
            ++fehler.back().weitere;
            return;
        }
        ++gemeldet;
        Texte t = texte();
        fehler.push_back({pfad, static_cast<int>(i) + 1, std::move(t.de), std::move(t.en)});
    };
    for (std::size_t i = 0; i < d.zeilen.size(); ++i) {
        Listenzeile& zeile = d.zeilen[i];
        if (Ohne_Daten(zeile.text)) continue;
        const std::vector<std::string> z = Zellen(zeile.text);
        if (d.kopf < 0) {
            spalte_feld = Spaltenfelder(z);
            if (!Ist_Kopf(spalte_feld)) {
                // Its rows would be read against a conductor's figures, and a save would
                // append field names to that conductor's line.
                fehler.push_back({pfad, 0,
                                  "Ihre erste Zeile nennt keine Spalte einer Leiterliste (wie \u201EBezeichnung1\u201C): "
                                  "Ihr fehlt die Kopfzeile, und sie wird nicht gelesen.",
                                  "Its first line names no column of a conductor list (such as \"Bezeichnung1\"): it "
                                  "has no header line and is not read."});
                d.lesbar = false;
                return d;
            }
            d.kopf = static_cast<int>(i);
            for (std::size_t k = 0; k < z.size(); ++k)
                if (spalte_feld[k] == Spalte_unbekannt)
                    melden(i, [&] {
                        return Texte{"Die Spalte \u201E" + Zitierbar(z[k]) +
                                         "\u201C ist unbekannt; ihre Werte werden nicht gelesen, die Zeilen schon.",
                                     "Unknown column \"" + Zitierbar(z[k]) + "\": its cells are not read, the rows are."};
                    });
            for (std::size_t f : Fehlende_Felder(spalte_feld))
                melden(i, [&] {
                    return Texte{std::string("Die Spalte \u201E") + Felder()[f].name +
                                     "\u201C fehlt; ihre Werte gelten als leer.",
                                 std::string("The column \"") + Felder()[f].name + "\" is missing; its cells count as empty."};
                });
            continue;
        }
        if (z.size() != spalte_feld.size()) {
            melden(i, [&] {
                return Texte{"Die Zeile hat " + std::to_string(z.size()) + " statt " +
                                 std::to_string(spalte_feld.size()) + " Spalten; sie wird übergangen.",
                             "The line has " + std::to_string(z.size()) + " columns instead of " +
                                 std::to_string(spalte_feld.size()) + "; it is left out."};
            });
            continue;
        }
        Leiter l;
        for (std::size_t k = 0; k < z.size(); ++k) {
            if (spalte_feld[k] == Spalte_fuer_Quelle) l.quelle = z[k];
            else if (spalte_feld[k] >= 0) l.werte[static_cast<std::size_t>(spalte_feld[k])] = z[k];
        }
        EinseilSatz satz;
        if (const auto f = Satz_bilden(l, satz)) {
            melden(i, [&] { return Texte{f->de + " Die Zeile wird übergangen.", f->en + " The line is left out."}; });
            continue;
        }
        zeile.leiter = static_cast<int>(d.leiter.size());
        d.leiter.push_back(std::move(l));
    }
    if (d.kopf < 0 && !d.zeilen.empty())
        melden(d.zeilen.size() - 1,
               [] { return Texte{"Die Leiterliste hat keine Kopfzeile.", "The conductor list has no header."}; });
    return d;
}

std::string Liste_text(const std::vector<Leiter>& leiter) {
    std::ostringstream out;
    for (const Feld& f : Felder()) out << f.name << '\t';
    out << Spalte_Quelle << '\n';
    for (const Leiter& l : leiter) {
        for (const std::string& w : l.werte) out << w << '\t';
        out << l.quelle << '\n';
    }
    return out.str();
}

std::string Liste_mit(const Listendatei& liste, const Leiter& leiter) {
    std::vector<Listenzeile> zeilen = liste.zeilen;
    auto anhaengen = [&zeilen](std::string text, const std::string& ende) {
        if (!zeilen.empty() && zeilen.back().ende.empty()) zeilen.back().ende = ende;
        zeilen.push_back({std::move(text), ende});
    };
    std::size_t kopf = static_cast<std::size_t>(liste.kopf);
    if (liste.kopf < 0) {  // blank lines and comments only, or nothing at all
        std::string neu = Liste_text({});
        neu.pop_back();
        anhaengen(neu, Dateiende(zeilen, zeilen.size()));
        kopf = zeilen.size() - 1;
    }
    const std::string ende = Dateiende(zeilen, kopf);

    // Columns the header lacks go to its end; each row that fits the header gets empty
    // cells for them, which read as the row read before. A line of another width was not
    // understood and stays as it stands.
    std::vector<std::string> spalten = Zellen(zeilen[kopf].text);
    std::vector<int> felder = Spaltenfelder(spalten);
    std::vector<std::string> fehlend;
    for (std::size_t f : Fehlende_Felder(felder)) fehlend.push_back(Felder()[f].name);
    if (std::find(felder.begin(), felder.end(), Spalte_fuer_Quelle) == felder.end()) fehlend.push_back(Spalte_Quelle);
    if (!fehlend.empty()) {
        zeilen[kopf].text += "\t" + Verbunden(fehlend);
        for (std::size_t i = kopf + 1; i < zeilen.size(); ++i)
            if (!Ohne_Daten(zeilen[i].text) && Zellen(zeilen[i].text).size() == spalten.size())
                zeilen[i].text += std::string(fehlend.size(), '\t');
        spalten.insert(spalten.end(), fehlend.begin(), fehlend.end());
        felder = Spaltenfelder(spalten);
    }

    // The conductor in the file's columns; a column of an unknown name keeps its cell.
    auto Zeile_fuer = [&](std::vector<std::string> zellen) {
        zellen.resize(spalten.size());
        for (std::size_t k = 0; k < spalten.size(); ++k) {
            if (felder[k] == Spalte_fuer_Quelle) zellen[k] = leiter.quelle;
            else if (felder[k] >= 0) zellen[k] = leiter.werte[static_cast<std::size_t>(felder[k])];
        }
        return Verbunden(zellen);
    };
    bool ersetzt = false;
    for (Listenzeile& z : zeilen)
        if (z.leiter >= 0 && liste.leiter[static_cast<std::size_t>(z.leiter)]["Bezeichnung1"] == leiter["Bezeichnung1"]) {
            z.text = Zeile_fuer(Zellen(z.text));
            ersetzt = true;
            break;
        }
    if (!ersetzt) anhaengen(Zeile_fuer({}), ende);

    std::string text = liste.bom;
    for (const Listenzeile& z : zeilen) text += z.text + z.ende;
    return text;
}

}  // namespace seildb
