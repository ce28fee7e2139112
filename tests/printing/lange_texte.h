#pragma once
// The longest texts the steady and the transient printouts carry — the conductor's
// designations and standard (50 characters in the conductor record), the project texts
// (100 characters, the date 20) — with blanks and without, and the check of a field of a
// printed page: every line inside its cell, none over another text or a rule, the text
// whole (or, where the cell cannot hold it at 6 pt, cut with the mark).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frame/mod01.h"
#include "ueberschneidung.h"

namespace lange_texte {

using druck_test::Zelle;

struct Werte {
    const char* bezeichnung1;
    const char* bezeichnung2;
    const char* norm;
    const char* projekt;
    const char* bearbeiter;
    const char* abteilung;
    const char* datum;
};
inline const Werte kMitBlanks{
    "Aluminium/Stahl-Verbundseil Sonderausfuehrung Nord",
    "243-AL1/39-ST1A Sonderausfuehrung OPGW Nord-Sued 2",
    "DIN EN 50182:2001-12 / IEC 61089:1991 Beiblatt 1 A",
    "Umspannwerk Nordhausen-Sued, Erweiterung der 380-kV-Schaltanlage um Feld 12 und 13 mit Sammelschie B",
    "Dr.-Ing. Maximiliane Mustermann-Oberhausen, Netzplanung und Betrieb Hochspannung, Primaertechnik Nor",
    "Netzplanung und Betrieb Hochspannung, Primaertechnik Nord, Abteilung Leitungsbau und Instandhaltung 7",
    "Mittwoch, 23.12.2026",
};
inline const Werte kOhneBlanks{
    "Aluminium/Stahl-Verbundseil-Sonderausfuehrung-Nord",
    "243-AL1/39-ST1A-OPGW48-Sonderausfuehrung-NordSued2",
    "DIN-EN-50182:2001-12/IEC-61089:1991/Beiblatt-1/ABC",
    "Umspannwerk-Nordhausen-Sued/Erweiterung-der-380-kV-Schaltanlage-um-Feld-12-und-13-mit-Sammelschie-B",
    "Dr.-Ing./Maximiliane-Mustermann-Oberhausen/Netzplanung-und-Betrieb-Hochspannung/Primaertechnik-Nord1",
    "Netzplanung/Betrieb-Hochspannung/Primaertechnik-Nord/Abteilung-Leitungsbau-und-Instandhaltung-Nord-7",
    "Mittwoch/23.12.2026/",
};

inline void Setzen(const Werte& w) {
    Bezeichnung1 = w.bezeichnung1;
    Bezeichnung2 = w.bezeichnung2;
    Norm = w.norm;
    Projekt = w.projekt;
    Bearbeiter = w.bearbeiter;
    Abteilung = w.abteilung;
    Datum = w.datum;
}

// One text field of a page: its cell, and the text that must reach it whole (empty:
// whole where it fits, else cut with the mark).
struct Feld {
    const char* name;
    Zelle zelle;
    std::string ganz;
};

inline std::string Ohne_Blanks(std::string t) {
    std::erase(t, ' ');
    return t;
}

// The texts that start in the cell: inside it, none over another text or a rule, and
// the text whole (its lines put together) or, for a text that may be cut, marked.
inline void Pruefen(const draw::Page& p, const Feld& f, const std::string& wert) {
    SCOPED_TRACE(f.name);
    const auto im_feld = [&](const draw::Op& op) {
        return op.type == draw::Op::Type::Text && !op.text.empty() && op.x1 >= f.zelle.links - 0.5 &&
               op.x1 < f.zelle.rechts && op.y1 >= f.zelle.oben - 50 && op.y1 < f.zelle.unten;
    };
    std::string zusammen;
    int zeilen = 0;
    for (const draw::Op& op : p.ops)
        if (im_feld(op)) {
            zusammen += op.text;
            ++zeilen;
            EXPECT_GE(op.font.size, 6) << op.text;
        }
    EXPECT_GE(zeilen, 1);
    if (!f.ganz.empty() || Ohne_Blanks(zusammen) == Ohne_Blanks(wert))
        EXPECT_EQ(Ohne_Blanks(zusammen), Ohne_Blanks(wert));
    else
        EXPECT_TRUE(zusammen.ends_with("…")) << zusammen;
    for (const std::string& a : druck_test::Ausserhalb_der_Zelle(p, im_feld, f.zelle)) ADD_FAILURE() << a;
    for (const std::string& a : druck_test::Ueberschneidungen(p, im_feld)) ADD_FAILURE() << a;
}

// Page coordinates of the fields, each from the value's left edge to the rule that ends
// its place, between the rules of its row.
inline void Felder_pruefen(const draw::Page& p, const Werte& w, int projekt_y, int leiter_y, int b_x, int b_bis, int norm_x,
                    bool fusszeile) {
    const Feld felder[] = {
        {"Bezeichnung 1", {double(b_x), double(leiter_y), double(b_bis), leiter_y + 300.0}, w.bezeichnung1},
        {"Norm", {double(norm_x), double(leiter_y), 10800, leiter_y + 300.0}, w.norm},
        {"Bezeichnung 2", {double(b_x), leiter_y + 300.0, double(b_bis), leiter_y + 600.0}, w.bezeichnung2},
        {"Projekt", {2300, double(projekt_y), 8600, projekt_y + 400.0}, {}},
        {"Datum", {9700, double(projekt_y), 10800, projekt_y + 400.0}, w.datum},
        {"Bearbeiter", {2300, projekt_y + 400.0, 5250, projekt_y + 800.0}, {}},
        {"Abteilung", {7200, projekt_y + 400.0, 10800, projekt_y + 800.0}, {}},
    };
    const std::string werte[] = {w.bezeichnung1, w.norm, w.bezeichnung2, w.projekt, w.datum, w.bearbeiter, w.abteilung};
    for (size_t i = 0; i < std::size(felder); ++i) Pruefen(p, felder[i], werte[i]);
    if (fusszeile) Pruefen(p, {"Bearbeiter (Fuß)", {5500, 15600, 10800, 16000}, w.bearbeiter}, w.bearbeiter);
}

}  // namespace lange_texte
