#include "app/seildb/core/seildb_liste.h"

#include <fstream>
#include <sstream>

#include "app/seildb/core/einseil_schreiben.h"

namespace seildb {

namespace {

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

Listenfehler Fehler_in(int zeile, const std::string& de, const std::string& en) { return {zeile, de, en}; }

}  // namespace

std::vector<Leiter> Liste_lesen(const std::string& pfad, std::vector<Listenfehler>& fehler, bool muss_vorhanden_sein) {
    std::vector<Leiter> liste;
    std::ifstream in(pfad, std::ios::binary);
    if (!in) {
        if (muss_vorhanden_sein)
            fehler.push_back(Fehler_in(0, "Die Leiterliste " + pfad + " kann nicht gelesen werden.",
                                       "The conductor list " + pfad + " cannot be read."));
        return liste;
    }
    std::vector<int> spalte_feld;  // field index of each column; -2 the source, -1 unknown
    std::string zeile;
    int nr = 0;
    while (std::getline(in, zeile)) {
        ++nr;
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        if (zeile.empty() || zeile[0] == '#') continue;
        const std::vector<std::string> z = Zellen(zeile);
        if (spalte_feld.empty()) {
            std::vector<bool> da(Felder().size(), false);
            for (const std::string& name : z) {
                const int i = Feldindex(name);
                spalte_feld.push_back(name == Spalte_Quelle ? -2 : i);
                if (i >= 0) da[static_cast<std::size_t>(i)] = true;
                if (i == -1 && name != Spalte_Quelle)
                    fehler.push_back(Fehler_in(nr, "Unbekannte Spalte \u201E" + name + "\u201C.",
                                               "Unknown column \"" + name + "\"."));
            }
            for (std::size_t i = 0; i < da.size(); ++i)
                if (!da[i]) {
                    fehler.push_back(Fehler_in(nr, std::string("Die Spalte \u201E") + Felder()[i].name + "\u201C fehlt.",
                                               std::string("The column \"") + Felder()[i].name + "\" is missing."));
                    return {};
                }
            continue;
        }
        if (z.size() != spalte_feld.size()) {
            fehler.push_back(Fehler_in(nr,
                                       "Die Zeile hat " + std::to_string(z.size()) + " statt " +
                                           std::to_string(spalte_feld.size()) + " Spalten.",
                                       "The line has " + std::to_string(z.size()) + " columns instead of " +
                                           std::to_string(spalte_feld.size()) + "."));
            continue;
        }
        Leiter l;
        for (std::size_t k = 0; k < z.size(); ++k) {
            if (spalte_feld[k] == -2) l.quelle = z[k];
            else if (spalte_feld[k] >= 0) l.werte[static_cast<std::size_t>(spalte_feld[k])] = z[k];
        }
        EinseilSatz satz;
        if (const auto f = Satz_bilden(l, satz)) {
            fehler.push_back(Fehler_in(nr, f->de, f->en));
            continue;
        }
        liste.push_back(std::move(l));
    }
    if (spalte_feld.empty() && nr > 0)
        fehler.push_back(Fehler_in(nr, "Die Leiterliste hat keine Kopfzeile.", "The conductor list has no header."));
    return liste;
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

bool Liste_schreiben(const std::string& pfad, const std::vector<Leiter>& leiter, std::string* fehler) {
    const std::string text = Liste_text(leiter);
    return Datei_ersetzen(pfad, text.data(), text.size(), fehler);
}

void Eigenen_Leiter_einfuegen(std::vector<Leiter>& eigene, Leiter leiter) {
    leiter.eigen = true;
    for (Leiter& l : eigene)
        if (l["Bezeichnung1"] == leiter["Bezeichnung1"]) {
            l = std::move(leiter);
            return;
        }
    eigene.push_back(std::move(leiter));
}

}  // namespace seildb
