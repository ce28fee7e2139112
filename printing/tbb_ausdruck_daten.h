#pragma once
// Layout of the busbar printout as data: lines and boxes, labels in both languages,
// and the code texts, in drawing order. Coordinates are relative to each block's origin.
#include <string>
#include <vector>

#include "printing/seitenrahmen.h"

namespace druck::schiene {

struct Zweisprachig {
    const char* de;
    const char* en;
};

// Page 1, site, ambient and load blocks (origins (0, -200), (0, -200), (0, -900)).
extern const std::vector<Strich> Geographie_Striche;
extern const std::vector<Beschriftung> Geographie_Labels;
extern const std::vector<Strich> Umgebung_Striche;
extern const std::vector<Beschriftung> Umgebung_Labels;
extern const std::vector<Strich> Last_Striche;
extern const std::vector<Beschriftung> Last_Labels;

// Page 1, conductor and material grid (origin (0, -4950)); labels in item order.
extern const std::vector<Strich> Leiter_Striche;
extern const std::vector<Beschriftung> Leiter_Labels;
extern const std::vector<Beschriftung> Material_Labels;
extern const Zweisprachig Leiterart[5];         // conductor_type 0..4
extern const Zweisprachig Leiteroberflaeche[3];  // conductor_shape 0..2

// Bundle words by Anzahl_Teilleiter 1..8 (index 0 unused); the overhead-conductor
// printout, the table pages and the landscape pages take them too.
extern const Zweisprachig Buendelwort[9];
// The bundle word of a steady printout's result sentence in the print language, empty
// outside 1..8; in English the sentence that gives the current ends with it and " is".
std::string Buendelwort_Ergebnis(bool strom_gesucht);

// Table pages: the page head lines (L1 to L7) and the lines of one row (L8 to L10,
// relative to the row's Druck_Y).
extern const std::vector<Strich> Tabelle_Kopf_Striche;
extern const std::vector<Strich> Tabelle_Zeile_Striche;

}  // namespace druck::schiene
