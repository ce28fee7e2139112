// The steady input check, second part: the data of the chosen conductor and the choice
// of the resistance model, each against the methods that need them. The data come from
// the conductor database, so most messages send the user there (Form1.Command3).
#include "frame/mod01.h"
#include "frame/physical_ranges.h"
#include "input/eingabepruefung.h"

namespace {

using Zeilen = std::vector<std::string>;

// Appends b to a copy of a and returns it, so a message can splice its field lines between fixed
// lead and tail lines; an empty b leaves a unchanged. A, C and D build their texts this way.
Zeilen operator+(Zeilen a, const Zeilen& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Every line, the last included, ends with a line break.
Pruefmeldung M(const char* titel, Zeilen zeilen) { return {titel, std::move(zeilen), true}; }
// Like M, but the third member of Pruefmeldung keeps its default instead of true; only the English
// forms of tests 15 to 18 are built with it.
Pruefmeldung M_ohne_Ende(const char* titel, Zeilen zeilen) { return {titel, std::move(zeilen)}; }

// Shared texts: UE is the title of the German incompleteness messages, II the title of the English
// ones, and PC the last line of the English forms of tests 15 to 18.
const char* const UE = "Unvollständige Eingabe";
const char* const II = "Input incomplete !";
const char* const PC = "Please complete your input !";

// The English form of every missing conductor value.
Pruefmeldung A(Zeilen felder) {
    // Two fixed lead lines, then every entry of felder, then two lines sending the user to the
    // database application; A({"conductor type"}) thus yields five lines, each ending in a line
    // break through M.
    return M(II, Zeilen{"You havn't selected a conductor from the conductor database (Q-LIM)",
                        "or the selected conductor hasn't a value for: "} +
                     felder +
                     Zeilen{"Please check and complete your selected conductor ",
                            "within the conductor database application Q-LIM "});
}
// German forms: B names a conductor, C and D a rope (C with trailing blanks).
Pruefmeldung B(const char* feld) {
    // The single field name sits as the fourth of seven lines; tests 1 and 2 use it for the
    // conductor type and the conductor shape.
    return M(UE, {"Es wurde kein Leiter aus der Leiter-Datenbank ausgewählt", "oder beim ausgewählten Leiter ",
                  "erfolgte keine Angabe zu:", feld, "Bitte überprüfen Sie mit", "- Aus Seildatenbank auswählen -",
                  "ihr gewähltes Seil !"});
}
// Lead lines, the given field lines, then three closing lines whose last is schluss; only the
// busbar form of test 7 replaces the default with its own wording, every other caller keeps it.
Pruefmeldung C(Zeilen felder, const char* schluss = "ihr gewähltes Seil ! ") {
    return M(UE, Zeilen{"Es wurde kein Seil aus der Seildatenbank ausgewählt ", "oder beim ausgewählten Seil "} +
                     felder + Zeilen{"Bitte überprüfen Sie mit ", "- Aus Seildatenbank auswählen - ", schluss});
}
// Same layout as C with its default closing, but the fixed lines carry no trailing blanks; tests
// 12 and 13 use it.
Pruefmeldung D(Zeilen felder) {
    return M(UE, Zeilen{"Es wurde kein Seil aus der Seildatenbank ausgewählt", "oder beim ausgewählten Seil"} +
                     felder + Zeilen{"Bitte überprüfen Sie mit", "- Aus Seildatenbank auswählen -", "ihr gewähltes Seil !"});
}

// Predicates that decide whether a test applies: immer makes a test apply under any method, and
// each method flag counts as chosen only when it equals 1.
bool immer() { return true; }
// Each predicate reads its flag when it is called, so whether a test applies follows the method
// choice at the moment the tests run.
bool TB601() { return rechnung_cigre601_merker == 1; }
// Option 1 is the DC choice that test 4 demands for TB 207, Webs and Kirn; under TB 601 test 5
// accepts 1 or 2. With option 2 and TB 601 alone, tests 6 and 8 to 13 do not apply, so no DC
// resistance data are asked for.
bool TB601_DC() { return TB601() && ACDC_R_Option_Merker == 1; }
bool TB207() { return rechnung_cigre207_merker == 1; }
// TBB alone applies in tests 7 (busbar wall thickness), 11 and 12: a busbar run is not asked for
// the DC resistance per length of test 6 or for a layer count.
bool TBB() { return rechnung_TBB_merker == 1; }
bool Webs() { return rechnung_webs_merker == 1; }
bool Kirn() { return rechnung_kirn_merker == 1; }
// Type 2 alone drives the layer tests 8 and 9, while types 2 and 4 drive the core tests 14, 16, 17
// and 18. Under TB 601, type 1 gets test 15 instead of 16, and type 3 gets neither.
bool Stahlkern() { return conductor_type == 2; }
bool mit_Kern() { return conductor_type == 2 || conductor_type == 4; }
// A value of the surface and core temperature inputs is given only with a number and a text.
bool nicht_gegeben(float wert, const std::string& text) { return wert == 0 || text.empty(); }

}  // namespace

// Each entry gives the test number, when it applies, when it refuses, then 1, a control name
// (Command3 for most, entry fields for tests 15 to 18), -1 and the German and English messages.
// Numbers 3 and 7 appear twice: the second 3 refuses a diameter outside
// physikalisch::Seildurchmesser, and the two 7s never apply together, because the busbar form
// excludes TB 601 and TB 207. Example: a type 2 conductor under TB 601 with option 1 needs a layer
// count that is neither 0 (test 8) nor 1 (test 9).
const std::vector<Eingabepruefung> Pruefungen_Leiter_Widerstandsmodell{
    {1, immer, [] { return conductor_type < 1 || conductor_type > 4; }, 1, "Command3", -1, B("Leiterart"),
     A({"conductor type"})},
    {2, immer, [] { return conductor_shape != 1 && conductor_shape != 2; }, 1, "Command3", -1,
     B("Leiteroberfläche"), A({"conductor shape"})},
    {3, immer, [] { return Seildurchmesser == 0; }, 1, "Command3", -1,
     C({"erfolgte keine Angabe zum Seildurchmesser!"}), A({"Conductor diameter "})},
    // A diameter from a data set or an exchange record may still lie outside what any
    // conductor has (negative, 1e-30 mm): the engines' correlations have no value there.
    {3, immer, [] { return !physikalisch::Seildurchmesser.Enthaelt(Seildurchmesser); }, 1, "Command3", -1,
     M("Fehlerhafte Eingabe",
       {"Der Seildurchmesser des ausgewählten Seils liegt nicht innerhalb der Berechnungsbandbreite",
        Bereichstext("von {min} bis {max} mm !", physikalisch::Seildurchmesser), "Bitte überprüfen Sie mit",
        "- Aus Seildatenbank auswählen -", "ihr gewähltes Seil !"}),
     M("Input incorrect !", {Bereichstext("The diameter of the selected conductor isn't within the range of {min} to "
                                          "{max} mm !",
                                          physikalisch::Seildurchmesser),
                             "Please check your selected conductor ",
                             "within the conductor database application Q-LIM "})},
    {4, [] { return TB207() || Webs() || Kirn(); }, [] { return ACDC_R_Option_Merker != 1; }, 1, "Command3", -1,
     M("Eingabe unzulässig ",
       {"Bei Auswahl der Berechnungsmethode nach Cigre TB 207, Webs oder Kirn kann die Berechnung nur mit",
        "DC-Widerstand und Temperaturkoeffizient durchgführt werden. ",
        "Bitte ändern sie die Berechnungsmethode oder die Auswahl der Widerstände!"}),
     M("Input incorect !",
       {"If calculation method by Cigre TB 207, Webs or Kirn is selected, the calculation ",
        "can only be done with DC - resistance and temperature coefficient ", "DC-resistance at 20°C ",
        "Please change your input."})},
    {5, TB601, [] { return ACDC_R_Option_Merker != 1 && ACDC_R_Option_Merker != 2; }, 1, "Command3", -1,
     M("Eingabe unvollständig ",
       {"Bei Auswahl der Berechnungsmethode nach Cigre TB 601 muß eine Auswahl getroffen werden,",
        "ob mit DC-Widerstand und Temperaturkoeffizient", "oder mit Wertepaaren: AC-Widerstände / Temperaturen",
        "gerechnet werden soll.", "Bitte treffen sie eine Auswahl"}),
     M(II, {"If calculation method by Cigre TB 601 is selected, you have to make a choice, ",
            "if you want to calculate with: ", "DC-resistance at 20°C and temperature coefficients ", "or with: ",
            "AC-resistances and temperatures", "Please make a choice."})},
    {6, [] { return TB601_DC() || TB207() || Webs() || Kirn(); }, [] { return DCR_20 == 0; }, 1, "Command3", -1,
     C({"erfolgte keine Angabe zum Widerstandsbelag!"}), A({"DC-resistance at 20°C "})},
    // The wire diameter of a conductor, or the wall thickness of a tubular busbar.
    {7, [] { return TB601() || TB207(); }, [] { return DrahtdurchmesserLeiter == 0; }, 1, "Command3", -1,
     C({"erfolgte keine Angabe zum", "Drahtdurchmesser", "des Leiterwerkstoffes."}),
     A({"Conductor layer data: Diameter of wires "})},
    {7, [] { return TBB() && !TB601() && !TB207(); }, [] { return DrahtdurchmesserLeiter == 0; }, 1, "Command3", -1,
     C({"erfolgte keine Angabe zur", "Wandstärke", "der Kreisring-Stromschiene."}, "ihre gewählte Stromschiene ! "),
     A({"Conductor layer data: Wall thickness", "of the tubular busbar !"})},
    {8, [] { return Stahlkern() && (TB601_DC() || TB207()); }, [] { return DrahtlagenzahlLeiter == 0; }, 1,
     "Command3", -1, C({"erfolgte keine Angabe zur", "Drahtlagenanzahl", "des Leiterwerkstoffes."}),
     A({"Conductor layer data: Number of layers "})},
    // One layer of conductor material on a magnetic core: excluded from Cigre TB 601.
    {9, [] { return TB601_DC() && Stahlkern(); }, [] { return DrahtlagenzahlLeiter == 1; }, 1, "Command3", -1,
     M("Seilauswahl nicht passend zur Berechnungsmethode",
       {"Das ausgewählte Seil ist ein Verbundleiter mit einer Lage Leitermaterial", "und einem magnetischen Kern. ",
        "Dies Seile sind im vorliegenden Programm von der Berechnung nach Cigre TB 601",
        "aufgrund ihrer großen magnetischen Verlust ausgeschlossen",
        "und auch nicht für hochbelastete Leitungen geeignet.", "Weitere Erläuterungen siehe Benutzerhandbuch WUX",
        "Bitte wählen sie ein anderes Seil oder ein anderes Berechnungsverfahren."}),
     M("Input not suitable for calculation method !",
       {"The chosen conductor ist a single layer conductor with a magentic core.",
        "Within this application the calculation by Cigre TB 601",
        "is excluded because of their big magnetic losses / transformer effects",
        "at high currents.This conductor are absolutely not suitable ",
        "for overhead lines with high ampacitiy / current densities.", "For further information see userbook KYT ",
        "Please choose another conductor", "or another calculation method."})},
    {10, [] { return TB601_DC() || TB207(); }, [] { return Mantelquerschnitt == 0; }, 1, "Command3", -1,
     C({"erfolgte keine Angabe zur", "Gesamtfläche (Mantelquerschnitt)", "des Leiterwerkstoffes."}),
     A({"Conductor layer data: Conductor cross section area "})},
    {11, [] { return TB601_DC() || TBB() || Webs(); }, [] { return DC_Resist_Leiter == 0; }, 1, "Command3", -1,
     C({"erfolgte keine Angabe zur", "DC-Resistivität", "des Leiterwerkstoffes."}),
     A({"Conductor layer data: DC-Resistivity at 20°C "})},
    {12, [] { return TB601_DC() || TB207() || TBB() || Webs() || Kirn(); },
     [] { return T_Koeff_DC_Resist_Leiter_linear == 0; }, 1, "Command3", -1,
     D({"erfolgte keine Angabe zum", "linearen Temperaturkoeffizienten der DC-Resistivität",
        "des Leiterwerkstoffes."}),
     A({"Conductor layer data: linear temperature coefficient DC-Resistivity"})},
    {13, TB601_DC, [] { return T_Koeff_DC_Resist_Leiter_quadrat == 0; }, 1, "Command3", -1,
     D({"erfolgte keine Angabe zum", "quadratischen Temperaturkoeffizienten der DC-Resistivität",
        "des Leiterwerkstoffes."}),
     A({"Conductor layer data: quadratic temperature coefficient DC-Resistivity"})},
    {14, [] { return TB601() && mit_Kern(); }, [] { return KerndurchmesserTraeger == 0; }, 1, "Command3", -1,
     C({"erfolgte keine Angabe zum", "Kerndurchmesser"}), A({"Core data: core diameter"})},
    {15, [] { return TB601() && conductor_type == 1; },
     [] { return nicht_gegeben(radialthermalconductivity_unter_KPT, radialthermalconductivity_unter_KPT_Text); }, 1,
     "Text23", -1,
     M(UE, {"Es erfolgte keine Angabe zur radialen thermischen Leitfähigkeit des Leiters",
            "Bitte geben sie einen Wert ein."}),
     M_ohne_Ende(II, {"You havn't made an input for the radial thermal conductivity of the conductor.", PC})},
    {16, [] { return TB601() && mit_Kern(); },
     [] { return nicht_gegeben(radialthermalconductivity_unter_KPT, radialthermalconductivity_unter_KPT_Text); }, 1,
     "Text23", -1,
     M(UE, {"Es erfolgte keine Angabe zur radialen thermischen Leitfähigkeit des Leiters",
            "unterhalb der Kniepunkt-Temperatur.", "Bitte geben sie einen Wert ein."}),
     M_ohne_Ende(II, {"You havn't made an input for the radial thermal conductivity of the conductor",
                      "below knee-point-temperature.", PC})},
    {17, [] { return TB601() && mit_Kern(); }, [] { return nicht_gegeben(KniepunktTemperatur, KniepunktTemperatur_Text); },
     1, "Text7", -1,
     M(UE, {"Es erfolgte keine Angabe zur Kniepunkt-Temperatur des Verbundleiters.",
            "Bitte geben sie einen Wert ein."}),
     M_ohne_Ende(II, {"You havn't made an input for the knee-point-temperature of the composite conductor.", PC})},
    {18, [] { return TB601() && mit_Kern(); },
     [] { return nicht_gegeben(radialthermalconductivity_ueber_KPT, radialthermalconductivity_ueber_KPT_Text); }, 1,
     "Text40", -1,
     M(UE, {"Es erfolgte keine Angabe zur radialen thermischen Leitfähigkeit des Verbundleiters",
            "oberhalb der Kniepunkt-Temperatur.", "Bitte geben sie einen Wert ein."}),
     M_ohne_Ende(II, {"You havn't made an input for the radial thermal conductivity of the composite conductor",
                      "above knee-point-temperature.", PC})},
};
