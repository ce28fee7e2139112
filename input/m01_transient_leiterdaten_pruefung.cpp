// Whether the conductor data from which the transient runs work out the heat capacity
// per metre are present: wire count, density, specific heat and its temperature
// coefficient of the layers, and of the core where the conductor has one. A value counts
// as missing only when it is exactly 0.
#include "frame/mod01.h"
#include "input/eingabepruefung.h"

namespace {


// Every line, the last included, ends with a line break.
Pruefmeldung Deutsch(const char* z3, const char* z4, const char* z5) {
    // German message with z3 to z5 as the third to fifth of eight lines; the fixed lines end in a
    // blank, and the true makes every line, the last included, end in a line break.
    return {"Unvollständige Eingabe",
            {"Es wurde kein Seil aus der Seildatenbank ausgewählt ", "oder beim ausgewählten Seil ", z3, z4, z5,
             "Bitte überprüfen Sie mit ", "- Aus Seildatenbank auswählen - ", "ihr gewähltes Seil ! "},
            true};
}
// English message with a single field line between two lead lines and two lines naming the
// database application Q-LIM.
Pruefmeldung Englisch(const char* z3) {
    return {"Input incomplete !",
            {"You havn't selected a conductor from the conductor database (Q-LIM)",
             "or the selected conductor hasn't a value for: ", z3, "Please check and complete your selected conductor ",
             "within the conductor database application Q-LIM "},
            true};
}

// Each method flag counts only at value 1; only a TB 207 or TB 601 run is asked for the wire count
// of test 1.
bool Cigre() { return rechnung_cigre207_merker == 1 || rechnung_cigre601_merker == 1; }
// Adds TBB, so a busbar run must give density, specific heat and its temperature coefficient
// (tests 2 to 4), but not the wire count.
bool Cigre_oder_TBB() { return Cigre() || rechnung_TBB_merker == 1; }
// Core types 2 and 4, and only under TB 207 or TB 601: a run by TBB alone never reaches the core
// tests 5 to 9.
bool Cigre_mit_Kern() { return Cigre() && (conductor_type == 2 || conductor_type == 4); }

}  // namespace

// Nine tests, each sending the user to Command3; since every refusal compares with exactly 0, a
// negative density or specific heat passes these tests.
const std::vector<Eingabepruefung> Pruefungen_transiente_Leiterdaten{
    {1, Cigre, [] { return DrahtzahlLeiter == 0; }, 1, "Command3", -1,
     Deutsch("erfolgte keine Angabe zur", "Drahtanzahl", "des Leiterwerkstoffes."),
     Englisch("Conductor layer data: Number of wires ")},
    {2, Cigre_oder_TBB, [] { return Dichte_Leiterwerkstoff1 == 0; }, 1, "Command3", -1,
     Deutsch("erfolgte keine Angabe zur", "Materialdichte", "des Leiterwerkstoffes."),
     Englisch("Conductor layer data: Density of Material ")},
    {3, Cigre_oder_TBB, [] { return c_leiter20 == 0; }, 1, "Command3", -1,
     Deutsch("erfolgte keine Angabe zur", "spezifischen Wärmekapazität", "des Leiterwerkstoffes."),
     Englisch("Conductor layer data: Heat capacity ")},
    {4, Cigre_oder_TBB, [] { return beta_leiter20 == 0; }, 1, "Command3", -1,
     Deutsch("erfolgte keine Angabe zum", "Temperaturkoeffizienten der spezifischen Wärmekapazität",
             "des Leiterwerkstoffes."),
     Englisch("Conductor layer data: Temperature coefficient heat capacity ")},
    {5, Cigre_mit_Kern, [] { return DrahtzahlTraeger == 0; }, 1, "Command3", -1,
     Deutsch("erfolgte keine Angabe zur", "Drahtanzahl", "des Trägerwerkstoffes."),
     Englisch("Core data: Number of wires")},
    {6, Cigre_mit_Kern, [] { return DrahtdurchmesserTraeger == 0; }, 1, "Command3", -1,
     Deutsch("erfolgte keine Angabe zum", "Drahtdurchmesser", "des Trägerwerkstoffes."),
     Englisch("Core data: Diameter of wire")},
    {7, Cigre_mit_Kern, [] { return Dichte_traegerwerkstoff1 == 0; }, 1, "Command3", -1,
     Deutsch("erfolgte keine Angabe zur", "Materialdichte", "des Trägerwerkstoffes."),
     Englisch("Core data: Density of material")},
    {8, Cigre_mit_Kern, [] { return c_traeger20 == 0; }, 1, "Command3", -1,
     Deutsch("erfolgte keine Angabe zur", "spezifischen Wärmekapazität", "des Trägerwerkstoffes."),
     Englisch("Core data: Heat capacity")},
    {9, Cigre_mit_Kern, [] { return beta_traeger20 == 0; }, 1, "Command3", -1,
     Deutsch("erfolgte keine Angabe zum", "Temperaturkoeffizienten der spezifischen Wärmekapazität",
             "des Trägerwerkstoffes."),
     Englisch("Core data: Temperature coefficient of heat capacity")},
};

void M01_transient_leiterdaten_pruefung() {
    Pruefungen_durchlaufen(Pruefungen_transiente_Leiterdaten, Leiterdaten_ok);
}
