#pragma once
// One row of a calculation table, read whole before anything of the inputs changes, and
// the conversions the loader makes of its fields.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "platform/dao/dao.h"

// A conversion of a field that cannot be made: the loading stops before it starts.
struct Ladefehler {
    std::string feld;
};

class Datensatz_Zeile {
public:
    // Every field of the current row of the recordset.
    explicit Datensatz_Zeile(const dao::Recordset& rs);

    bool Hat(const std::string& feld) const;
    // The field as text, as the field reader of the data sets gives it ("" for Null);
    // a missing field is reported by that reader (Modul01_GetField) and gives "".
    std::string Text(const std::string& feld) const;
    // The same without a message for a missing field.
    std::string Stumm(const std::string& feld) const;
    // The stored value itself, nullptr when the table lacks the field.
    const dao::Value* Wert(const std::string& feld) const;

    // Conversions without a test; each throws Ladefehler naming the field.
    double Double(const std::string& feld) const;
    // The stored number in the general text form, with every digit the column holds: a
    // value as the user typed it comes back as typed, so that the box's own handler stores
    // the number it stored before the save.
    std::string Zahl_wie_gespeichert(const std::string& feld) const;
    float Single(const std::string& feld) const;
    int16_t Integer(const std::string& feld) const;
    int16_t Integer_ueber_Single(const std::string& feld) const;
    int32_t Long(const std::string& feld) const;
    bool Wahrheitswert(const std::string& feld) const;
    // Whether the field holds a number, silently (Numerisch) or read as the loading reads
    // it, with the field reader's message for a missing field (Hat_Zahl).
    bool Numerisch(const std::string& feld) const;
    bool Hat_Zahl(const std::string& feld) const;

private:
    std::map<std::string, dao::Value> felder_;  // by the name in lower case
};

// The number with the fewest significant digits near naeherung for which passt holds, or
// naeherung itself when none does: a value the window derived from a typed one (a bundle
// current divided among its sub-conductors) leads back to the typed value.
double Kuerzeste_Zahl(double naeherung, const std::function<bool(double)>& passt);

// The method flags of a row, read as the loader reads them: a flag is selected when its
// field reads 1; an empty (Null) flag reads as 0, as rows of former versions hold them.
struct Methoden_im_Datensatz {
    int16_t tb601 = 0, tb207 = 0, webs = 0, kirn = 0, tbb = 0;
    bool irgendeine() const { return tb601 == 1 || tb207 == 1 || webs == 1 || kirn == 1 || tbb == 1; }
};
Methoden_im_Datensatz Methoden_lesen(const Datensatz_Zeile& z);

// The mode the three stored mode fields select: the last true one wins, as with option
// buttons of one group. 0 none, 1 conductor temperature, 2 sub-conductor current,
// 3 bundle current.
int Betriebsart_lesen(const Datensatz_Zeile& z);

// Tries every conversion the loading will make of this row, in the loading's order, with
// the row's own conditions; throws Ladefehler for the first that fails.
void Datensatz_pruefen(const Datensatz_Zeile& z);

// The loading groups, in their order, applied to the input state and Form1.
class Form1;
void Methoden_einlesen(const Datensatz_Zeile& z, Form1& f);
void Projekt_Ort_Last_einlesen(const Datensatz_Zeile& z, Form1& f);
void Leiterdaten_einlesen(const Datensatz_Zeile& z, Form1& f);
void Widerstandsmodell_einlesen(const Datensatz_Zeile& z, Form1& f);
void Bemessung_Bereiche_Messwerte_einlesen(const Datensatz_Zeile& z, Form1& f);
void Einstellungen_vergleichen(const Datensatz_Zeile& z);
void Zustaende_einlesen(const Datensatz_Zeile& z, Form1& f);
