#pragma once
// The texts and table-frame captions of the tab change.
#include <cstdint>
#include <string>
#include <vector>

struct Zweisprachige_Meldung {
    const char* titel_de;
    std::vector<const char*> de;
    const char* titel_en;
    std::vector<const char*> en;
};

// No method chosen when the conductor-data tab is selected.
extern const Zweisprachige_Meldung Keine_Methode_Meldung;

// The four gates of the transient tab, in the order they are tested.
struct Transientsperre {
    // Tested with the captions of Label7 (TB 601) and Label22 (TB 207 or busbar).
    bool (*sperrt)(const std::string& label7, const std::string& label22);
    Zweisprachige_Meldung meldung;
    // The gate reads the steady result: a result of inputs changed since is calculated
    // anew before it is judged.
    bool liest_Ergebnis = true;
};
extern const std::vector<Transientsperre> Transientsperren;

// The table frame of tab 2 by calculation case.
struct Tabellenrahmen {
    const char* rahmen_de;
    const char* rahmen_en;
    const char* von_de;
    const char* von_en;
    const char* einheit;         // Label39
    const char* einheit_schritt; // Label65(3), the step's unit
    int32_t farbe;
};
extern const Tabellenrahmen Rahmen_Temperatur_gegeben, Rahmen_Umgebung_gegeben, Rahmen_Strom_gegeben;

// The step-width lists: entries and the step each entry stands for.
struct Schrittliste {
    std::vector<const char*> eintraege;
    std::vector<double> schritte;
};
extern const Schrittliste Schritte_Temperatur, Schritte_Strom;

// Captions set with the calculation case: print button and row heading.
struct Fallbeschriftung {
    const char* befehl_de;
    const char* befehl_en;
    const char* kopf_de;
    const char* kopf_en;
};
extern const Fallbeschriftung Fall_Strom_gesucht, Fall_Temperatur_gesucht;

// The start state of a transient run: the bundle phrase of Label1(53).
const char* Startzustand_Buendel(int16_t Anzahl_Teilleiter, int16_t lang);
