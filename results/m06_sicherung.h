#pragma once
// The inputs a sweep varies (tables, the steady diagram) and the guard that puts them
// back: it copies them into their saved copies when the sweep starts and back when it
// ends, on every way out, a trapped run-time error included.
#include <cstdint>
#include <string>

class Eingaben_Sicherung {
public:
    Eingaben_Sicherung();   // live values -> *_Sicherung
    ~Eingaben_Sicherung();  // *_Sicherung -> live values
    Eingaben_Sicherung(const Eingaben_Sicherung&) = delete;
    Eingaben_Sicherung& operator=(const Eingaben_Sicherung&) = delete;

private:
    double leitertemp_kirn_, leitertemp_webs_, leitertemp_, umgebungstemperatur_, bodentemp_, wind_, strom_webs_,
        strom_kirn_, stromstaerke_wert_;
    // The current text as it was: a number comes back as the plain text of its value;
    // a text that is no number (none calculated yet) comes back unchanged.
    std::string stromstaerke_text_;
    bool stromstaerke_zahl_;
};

// The values the sweeps and printouts recompute into their saved copies (*_Sicherung):
// the conductor temperatures (Kirn, Webs, the input's), the wind speed and the Webs and
// Kirn currents. The ambient and ground temperatures and the current are the caller's.
void Rechenwerte_sichern();
// Those values back from their saved copies.
void Rechenwerte_zurueckschreiben();

// The current text from its saved value, as the sweeps write it back: the plain number
// text; a text that is no number (nothing was saved from it) stays as it is.
void Stromstaerke_zurueckschreiben(double gesichert);

// Keeps the series flag set for the length of a sweep; clears it on every way out.
class Serienrechnung {
public:
    Serienrechnung();
    ~Serienrechnung();
    Serienrechnung(const Serienrechnung&) = delete;
    Serienrechnung& operator=(const Serienrechnung&) = delete;
};

// The arrow pointer on every way out of a procedure that shows the hourglass.
class Sanduhr {
public:
    Sanduhr();
    ~Sanduhr();
    Sanduhr(const Sanduhr&) = delete;
    Sanduhr& operator=(const Sanduhr&) = delete;
};
