#include "app/seildb/core/seildb_ablauf.h"

#include "app/seildb/core/einseil_schreiben.h"
#include "app/seildb/core/seildb_dateigrund.h"
#include "app/seildb/core/seildb_liste.h"
#include "app/seildb/core/seildb_texte.h"
#include "frame/settings_write_failure.h"
#include "platform/file/locked_update.h"
#include "platform/vb/vb.h"

namespace seildb {

namespace {

const std::string Eigene_Quelle = "own entry, based on: ";

// The text of Text::Liste_zu_gross names this limit.
static_assert(Liste_max_Bytes == 4u << 20);

Ergebnis Abgelehnt(const Fehler& f, int sprache) { return {false, f.Text(sprache), f.feld}; }

// The conductor and its record, or the refusal.
std::optional<Ergebnis> Pruefen(const std::vector<std::string>& eingaben, int sprache, Leiter& leiter,
                                EinseilSatz& satz) {
    if (auto f = Leiter_aus_Eingaben(eingaben, leiter)) return Abgelehnt(*f, sprache);
    if (auto f = Satz_bilden(leiter, satz)) return Abgelehnt(*f, sprache);
    return std::nullopt;
}

// Why the list's lock refused the save: another save that does not finish. A lock that
// cannot be had for any other reason stops no save.
std::string Sperrgrund(const std::string& pfad, int sprache) {
    return pfad + ": " + Text_von(Text::Sperre_belegt, sprache) + " " + Text_von(Text::Liste_bleibt, sprache);
}

// Whether the list holds the conductor as it was saved (the first of its designation, as a
// save replaces it).
bool Haelt(const Listendatei& liste, const Leiter& leiter) {
    for (const Leiter& l : liste.leiter)
        if (l["Bezeichnung1"] == leiter["Bezeichnung1"]) return l.werte == leiter.werte && l.quelle == leiter.quelle;
    return false;
}

}  // namespace

std::optional<Fehler> Leiter_aus_Eingaben(const std::vector<std::string>& eingaben, Leiter& leiter) {
    Leiter l;
    for (std::size_t i = 0; i < l.werte.size() && i < eingaben.size(); ++i)
        if (auto f = Eingabe_lesen(static_cast<int>(i), eingaben[i], l.werte[i])) return f;
    leiter = std::move(l);
    return std::nullopt;
}

std::string Ini_Meldung(const Austauschziel& ziel, int sprache) {
    if (!ziel.pfad.empty() || ziel.ini_datei.empty()) return {};
    if (!ziel.ini_lesegrund)
        return Text_von(Text::Ini_nicht_lesbar, sprache) + "\n" + ziel.ini_datei + ": " +
               Dateigrund(ziel.ini_lesegrund, sprache);
    return Text_von(Text::Ini_schreibgeschuetzt, sprache) + "\n" +
           INI_Datei_benennen(ziel.ini_datei, ziel.ini_grund.reason.target) + ": " +
           INI_Schreibgrund(ziel.ini_grund, static_cast<int16_t>(sprache));
}

Ergebnis Uebernehmen(const std::vector<std::string>& eingaben, const Austauschziel& ziel, int sprache) {
    Leiter leiter;
    EinseilSatz satz;
    if (auto abgelehnt = Pruefen(eingaben, sprache, leiter, satz)) return *abgelehnt;
    // The settings file and why it takes no write were told at start, once for the session.
    if (!Ini_Meldung(ziel, sprache).empty()) return {false, Text_von(Text::Ohne_Ini_Eintrag, sprache)};
    if (ziel.pfad.empty()) return {false, Text_von(Text::Kein_Austausch, sprache)};
    std::string grund;
    if (!EinseilSatz_schreiben(ziel.pfad, satz, &grund, sprache))
        return {false, Text_von(Text::Schreibfehler, sprache) + "\n" + grund};
    return {true, ""};
}

Ergebnis Speichern(const std::vector<std::string>& eingaben, const std::string& quelle, Listendatei& eigene,
                   int sprache) {
    Leiter leiter;
    EinseilSatz satz;
    if (auto abgelehnt = Pruefen(eingaben, sprache, leiter, satz)) return *abgelehnt;
    if (vb::Trim(leiter["Bezeichnung1"]).empty())
        return {false, Text_von(Text::Bezeichnung_fehlt, sprache), Feldindex("Bezeichnung1")};
    // The list's lines begin with the designation, and a line beginning with "#" is a comment:
    // the conductor would vanish from the list.
    if (leiter["Bezeichnung1"].rfind('#', 0) == 0)
        return {false, Text_von(Text::Bezeichnung_Kommentar, sprache), Feldindex("Bezeichnung1")};
    const std::string nicht_gespeichert = Text_von(Text::Speicherfehler, sprache) + "\n";
    if (eigene.pfad.empty()) return {false, nicht_gespeichert + Text_von(Text::Kein_Austausch, sprache)};
    // The figures are the user's now; the source says which listed conductor they began as.
    leiter.quelle = quelle.rfind(Eigene_Quelle, 0) == 0 ? quelle : Eigene_Quelle + quelle;
    // The file as it is now (another instance may have saved since it was shown), held by
    // the list's lock until the rename so that a save at the same moment waits rather than
    // overwrites; one that cannot be read whole would lose what it holds. What was written is
    // read back under the same lock. A file the save refuses (another user's link in a shared
    // folder, a read-only file) is not read at all.
    std::optional<Ergebnis> abgelehnt;
    auto ablehnen = [&](const std::string& grund) {
        abgelehnt = Ergebnis{false, nicht_gespeichert + eigene.pfad + ": " + grund + " " +
                                        Text_von(Text::Liste_bleibt, sprache)};
        return false;
    };
    Listendatei geschrieben;
    whole_file::Result zurueck;
    const whole_file::UpdateResult u = whole_file::Update(
        eigene.pfad, Liste_max_Bytes,
        [&](const whole_file::Result& gelesen, std::string& neu) {
            std::vector<Listenfehler> lesefehler;
            const Listendatei jetzt = Liste_aus_Gelesenem(eigene.pfad, gelesen, neu, lesefehler, false);
            if (!jetzt.lesbar) return ablehnen(lesefehler.back().Text(sprache));
            neu = Liste_mit(jetzt, leiter);
            // A list past the reader's limit could not be read again: none of its conductors
            // would show, and no later save could write it.
            if (neu.size() > Liste_max_Bytes) return ablehnen(Text_von(Text::Liste_zu_gross, sprache));
            return true;
        },
        [&](const whole_file::Result& gelesen, const std::string& text) {
            std::vector<Listenfehler> lesefehler;
            zurueck = gelesen;
            geschrieben = Liste_aus_Gelesenem(eigene.pfad, gelesen, text, lesefehler, false);
        });
    if (!u.lock && u.lock.readers)
        return {false, nicht_gespeichert + Schreibgrund({whole_file::Fault::InUse, 0, u.lock.file}, sprache)};
    if (!u.lock) return {false, nicht_gespeichert + Sperrgrund(eigene.pfad, sprache)};
    if (abgelehnt) return *abgelehnt;
    // What is no regular file is no list either, and is told as one that is not read.
    if (u.write.fault == whole_file::Fault::NotRegular) {
        std::vector<Listenfehler> lesefehler;
        Liste_aus_Gelesenem(eigene.pfad, u.write, {}, lesefehler, false);
        ablehnen(lesefehler.back().Text(sprache));
        return *abgelehnt;
    }
    if (!u.write) return {false, nicht_gespeichert + Schreibgrund(u.write, sprache)};
    // Saved, and the file saved is under another name now: the user is told that name, not
    // that nothing was saved.
    if (zurueck.fault == whole_file::Fault::Moved)
        return {false, Text_von(Text::Gespeichert_umbenannt, sprache) + "\n" + zurueck.target};
    eigene = std::move(geschrieben);
    for (Leiter& l : eigene.leiter) l.eigen = true;
    if (!Haelt(eigene, leiter))
        return {false, nicht_gespeichert + eigene.pfad + ": " + Text_von(Text::Zurueckgelesen_anders, sprache)};
    return {true, Text_von(Text::Gespeichert, sprache) + "\n" + vb::Trim(leiter["Bezeichnung1"])};
}

}  // namespace seildb
