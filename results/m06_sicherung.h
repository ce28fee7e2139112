#pragma once
// The one guard of every sweep (the tables, the steady diagram's range and curves, the
// steady printout and its table rows, the diagram printout): it copies the inputs a sweep
// varies into their saved copies when the sweep starts and puts them back when it ends,
// on every way out, a trapped run-time error included. The engines' own state and what
// the result tab shows come back with them.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engines/steady/cigre601_input.h"
#include "engines/steady/kirn_input.h"
#include "engines/steady/tb207_input.h"
#include "engines/steady/webs_input.h"

class Form1;
namespace ui {
class Label;
}

// The engine modules' state a sweep refills at every point, and what the result tab shows
// of it: the input records of Cigre TB 601, TB 207 (and the busbar), Webs and Kirn, the
// Cigre operating points with the TB 601 surface and core temperatures and factors, the
// wind angle (Kirn folds it), the perpendicular wind and the iteration count, and the
// caption of every label on the result tab (the engines write the TB 601 factors, both
// heat-balance lines, the wind angle and the perpendicular wind at every point). The
// transient runs start from the records the steady calculation left, and the result tab
// belongs to that calculation, so neither may keep a sweep's last point. The error texts
// are the sweep's own: it leaves them empty after a failed point.
class Motorzustand_Sicherung {
public:
    Motorzustand_Sicherung();
    ~Motorzustand_Sicherung();
    Motorzustand_Sicherung(const Motorzustand_Sicherung&) = delete;
    Motorzustand_Sicherung& operator=(const Motorzustand_Sicherung&) = delete;

private:
    Tb601SteadyInput tb601_eingabe_;
    HeatBalance tb601_bilanz_;
    double tsurface_, tcore_, skin_, skin_anzeige_, magnet_, skin_kiessling_;
    std::array<Tb601ResistancePair, 6> widerstandspaare_;
    Tb207SteadyInput tb207_eingabe_;
    HeatBalance tb207_bilanz_;
    WebsEingabe webs_eingabe_;
    KirnEingabe kirn_eingabe_;
    double winkel_wind_leiter_, wind90_;
    int16_t iterationen_;
    // The input window the labels were read from; none when it was not loaded.
    Form1* fenster_;
    std::vector<std::pair<ui::Label*, std::string>> beschriftungen_;
};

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
    // Destroyed after the body above: the engine state comes back last.
    Motorzustand_Sicherung motoren_;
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
