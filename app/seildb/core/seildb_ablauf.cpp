#include "app/seildb/core/seildb_ablauf.h"

#include "app/seildb/core/einseil_schreiben.h"
#include "app/seildb/core/seildb_liste.h"
#include "app/seildb/core/seildb_texte.h"
#include "platform/vb/vb.h"

namespace seildb {

namespace {

const std::string Eigene_Quelle = "own entry, based on: ";

Ergebnis Abgelehnt(const Fehler& f, int sprache) { return {false, f.Text(sprache), f.feld}; }

// The conductor and its record, or the refusal.
std::optional<Ergebnis> Pruefen(const std::vector<std::string>& eingaben, int sprache, Leiter& leiter,
                                EinseilSatz& satz) {
    if (auto f = Leiter_aus_Eingaben(eingaben, leiter)) return Abgelehnt(*f, sprache);
    if (auto f = Satz_bilden(leiter, satz)) return Abgelehnt(*f, sprache);
    return std::nullopt;
}

}  // namespace

std::optional<Fehler> Leiter_aus_Eingaben(const std::vector<std::string>& eingaben, Leiter& leiter) {
    Leiter l;
    for (std::size_t i = 0; i < l.werte.size() && i < eingaben.size(); ++i)
        if (auto f = Eingabe_lesen(static_cast<int>(i), eingaben[i], l.werte[i])) return f;
    leiter = std::move(l);
    return std::nullopt;
}

Ergebnis Uebernehmen(const std::vector<std::string>& eingaben, const std::string& austauschdatei, int sprache) {
    Leiter leiter;
    EinseilSatz satz;
    if (auto abgelehnt = Pruefen(eingaben, sprache, leiter, satz)) return *abgelehnt;
    if (austauschdatei.empty()) return {false, Text_von(Text::Kein_Austausch, sprache)};
    std::string grund;
    if (!EinseilSatz_schreiben(austauschdatei, satz, &grund))
        return {false, Text_von(Text::Schreibfehler, sprache) + "\n" + grund};
    return {true, ""};
}

Ergebnis Speichern(const std::vector<std::string>& eingaben, const std::string& quelle, std::vector<Leiter>& eigene,
                   const std::string& pfad, int sprache) {
    Leiter leiter;
    EinseilSatz satz;
    if (auto abgelehnt = Pruefen(eingaben, sprache, leiter, satz)) return *abgelehnt;
    if (vb::Trim(leiter["Bezeichnung1"]).empty())
        return {false, Text_von(Text::Bezeichnung_fehlt, sprache), Feldindex("Bezeichnung1")};
    // The figures are the user's now; the source says which listed conductor they began as.
    leiter.quelle = quelle.rfind(Eigene_Quelle, 0) == 0 ? quelle : Eigene_Quelle + quelle;
    std::vector<Leiter> neu = eigene;
    Eigenen_Leiter_einfuegen(neu, leiter);
    std::string grund;
    if (pfad.empty() || !Liste_schreiben(pfad, neu, &grund))
        return {false, Text_von(Text::Speicherfehler, sprache) + "\n" + (pfad.empty() ? Text_von(Text::Kein_Austausch, sprache) : grund)};
    eigene = std::move(neu);
    return {true, Text_von(Text::Gespeichert, sprache) + "\n" + vb::Trim(leiter["Bezeichnung1"])};
}

}  // namespace seildb
