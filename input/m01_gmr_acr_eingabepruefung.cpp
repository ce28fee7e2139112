// The last stage of the steady input check, for Cigre TB 601 only: the geometric mean
// radius, and with the AC-resistance model the frequency of the resistances and the
// table of up to six (resistance, temperature) pairs.
#include <string>

#include "frame/mod01.h"
#include "input/eingabepruefung.h"

namespace {

using Zeilen = std::vector<std::string>;

// Every line, the last included, ends with a line break.
Pruefmeldung M(const char* titel, Zeilen zeilen) { return {titel, std::move(zeilen), true}; }

// Message titles: the German and English pairs for an incomplete and for an incorrect input.
const char* const UE = "Unvollständige Eingabe";
const char* const FE = "Fehlerhafte Eingabe";
const char* const II = "Input incomplete !";
const char* const IK = "Input incorrect !";

// GMR_Merker 1 means a GMR is typed in; any other value means the internally calculated radius is
// used.
bool GMR_eingegeben() { return GMR_Merker == 1; }
// Option 2 selects the table of AC resistance and temperature pairs.
bool AC_Paare() { return ACDC_R_Option_Merker == 2; }
// Bounds are worked out in double precision and compared with the Single input at single
// precision, so that a value typed equal to a bound passes.
bool ausserhalb(float wert, double von, double bis) {
    // Both bounds are inclusive: a value equal to a bound after rounding to float is not outside.
    return wert < static_cast<float>(von) || wert > static_cast<float>(bis);
}

// Holds references to the global inputs, so every read sees the current value rather than one
// copied when the table was built.
struct Paar {
    const float& R;
    const float& T;
};
// k must lie from 1 to 6; pair 1 is stored at index 0.
Paar Wertepaar(int k) {
    static const Paar paare[6] = {{ACR1, TACR1}, {ACR2, TACR2}, {ACR3, TACR3},
                                  {ACR4, TACR4}, {ACR5, TACR5}, {ACR6, TACR6}};
    return paare[k - 1];
}

// Pair k (3..6), unless it is empty (0, 0), must lie above pair k - 1 as stored.
template <int k>
bool Paar_leer() {
    // A pair counts as empty only when both the resistance and the temperature are exactly 0; one
    // zero alone is judged as a real pair.
    return Wertepaar(k).R == 0 && Wertepaar(k).T == 0;
}
template <int k>
bool Paar_gilt() {
    // Pairs 3 to 6 are judged only in the pair mode and only when they hold values.
    return AC_Paare() && !Paar_leer<k>();
}
template <int k>
bool Paar_nicht_aufsteigend() {
    // Ascending is strict: equal resistances or equal temperatures fail as well. For example, R2 =
    // 0.1 and R3 = 0.1 raise the message for pair 3.
    return Wertepaar(k - 1).R >= Wertepaar(k).R || Wertepaar(k - 1).T >= Wertepaar(k).T;
}

// Builds the check nr for pair k, with the pair numbers written into both messages; the English
// text has no closing line naming the conductor.
Eingabepruefung Aufsteigend(int nr, bool (*gilt)(), bool (*fehlt)(), int k) {
    // For k = 4 the messages name pair 4 and pair 3.
    const std::string n = std::to_string(k), v = std::to_string(k - 1);
    return {nr, gilt, fehlt, 1, "Command3", -1,
            M(FE, {"Bei Auswahl der Berechnung mit Widerstand/Temperatur-Werte-Paaren",
                   "müssen  die Wertepaare jeweils numerisch aufsteigend sein. ",
                   "Widerstand " + n + " ist kleiner oder gleich Widerstand " + v,
                   "und/oder Temperatur " + n + " ist kleiner oder gleich Temperatur " + v + ".",
                   "Falls Widerstand " + n + " und Temperatur " + n + " nicht bekannt",
                   "bitte die entsprechenden Eingabefelder in der Seildatenbank", "leer lassen oder 0-Werte eingeben.",
                   "Bitte überprüfen und ändern Sie mit ", "- Aus Seildatenbank auswählen - ",
                   "ihr gewähltes Seil ! "}),
            M(IK, {"By selecting the calculation mode with AC-resistance / temperature values",
                   "the value pairs must numerically ascending.",
                   "Resistance " + n + " is less than or equal to resistance " + v,
                   "and / or temperature " + n + " is less than or equal to temperature " + v + ".",
                   "If resistance " + n + " and temperature " + n + " are unknown",
                   "please leave the corresponding input fields",
                   "within the conductor database empty or enter 0 values.",
                   "Please check and change your conductor with", "- Select from conductor database -"})};
}

}  // namespace

// GMR checks 1 to 3, run in list order: the choice itself, then a missing value, then the range.
const std::vector<Eingabepruefung> Pruefungen_GMR{
    {1, [] { return true; }, [] { return GMR_Merker != 0 && GMR_Merker != 1; }, 1, "Check7", -1,
     M(UE, {"Es wurde keine Auswahl getroffen, ob mit vereinfacht intern berechnetem  ",
            "Geometrischen Ersatzradius gerechnet werden soll ", "oder ob eine Eingabe des GMR erfolgen soll !",
            "Bitte vervollständigen Sie ihre Eingabe"}),
     M(II, {"You have not made the choice, if you want to use",
            "a simplified internally calculated geometric mean  radius (GMR)",
            "or wether the GMR should be entered as input data.", "Please complete your input. "})},
    {2, GMR_eingegeben, [] { return GMR == 0; }, 1, "Text41", -1,
     M(UE, {"Es erfolgte keine Angabe zum GMR / geometrischer Ersatzradius",
            "obwohl das Eingabefeld aktiv gesetzt wurde. ",
            "Bitte geben sie einen GMR ein, oder setzen alternativ das Eingabefeld",
            "durch Entfernen des Häkchens inaktiv. ", "Es wird in diesem Fall programmintern mit:",
            "GMR = Seilradius * e^-0,25", "ein vereinfachter Ersatzradius gebildet"}),
     M(II, {"You havn't made an input for GMR / geometric mean radius!", "Please complete your input !",
            "or inactivate alternatively the input data field", "by removing the check mark to the left of it. ",
            "In this case the program will internally calculate with:", "GMR = conductro radius * e^-0,25",
            "as a simplified value"})},
    // Accepts 0.01 r to 1.1 r, wider than the 0.1 r to 1 r that the message names.
    {3, [] { return GMR_eingegeben() && GMR != 0; },
     [] {
         // The GMR bounds are taken from half the conductor diameter. For example, a diameter of
         // 30 gives r = 15 and accepts a GMR from 0.15 to 16.5.
         const double r = Seildurchmesser / 2;
         return ausserhalb(GMR, 0.01 * r, 1.1 * r);
     },
     1, "Text41", -1,
     M(FE, {"Die Eingabe des GMR ist kleiner als 0.1 * Seilradius.", "oder größer als 1 x Seilradius. ",
            "Dies sind kein in der Realität vorkommenden Werte", "bei einzelnen Seilen oder Kreisring-Stromschienen",
            "Bitte koorigieren sie die Eingabe ! "}),
     M(IK, {"The input data of GMR is less than 0.1 x conductor radius.", "or larger than 1 x conductor radius.",
            "These values do not occur in reality", "of single overhead or tubular busbars. ",
            "Please correct your input."})},
};

// AC resistance checks 4 to 10. Check 4 accepts frequencies from 0 to 100 inclusive. Check 5 needs
// the frequency within 1 of the line frequency, 49 to 51 for a 50 Hz line. Check 6 needs the first
// two pairs to be positive and strictly ascending. Checks 7 to 10 test pairs 3 to 6 against the
// pair before them.
const std::vector<Eingabepruefung> Pruefungen_AC_Widerstand{
    {4, AC_Paare, [] { return ACR_Frequenz_Qulim < 0 || ACR_Frequenz_Qulim > 100; }, 1, "Command3", -1,
     M(UE, {"Es wurde kein Seil aus der Seildatenbank ausgewählt ", "oder beim ausgewählten Seil ",
            "erfolgte keine Angabe zur", "Frequenz der Wechselstrom-Widerstände", "des Leiterwerkstoffes.",
            "Bitte überprüfen Sie mit ", "- Aus Seildatenbank auswählen - ", "ihr gewähltes Seil ! "}),
     M(II, {"You havn't selected a conductor from the conductor database (Q-LIM)",
            "or the selected conductor hasn't a value for: ", "frequency of the AC-resistances ",
            "Please check and complete your selected conductor ",
            "within the conductor database application Q-LIM "})},
    {5, AC_Paare, [] { return ausserhalb(ACR_Frequenz_Qulim, Netzfrequenz - 1, Netzfrequenz + 1); }, 1, "Command3",
     -1,
     M(UE, {"Die Frequenz des AC-Widerstandsbelag", "passt nicht zur angegebenen NetzFrequenz der Leitung.",
            "Bitte ändern sie einen der beiden Werte.", "Frequenz der Wechselstrom-Widerstände",
            "des Leiterwerkstoffes.", "Bitte überprüfen Sie mit ", "- Aus Seildatenbank auswählen - ",
            "ihr gewähltes Seil ! "}),
     M(II, {"The frequency of the AC-resistances ", "doesn't match the given frequency of the line.",
            "Please change one of the two values.", "Please check your selected conductor ",
            "within the conductor database application Q-LIM "})},
    {6, AC_Paare,
     [] { return ACR1 <= 0 || ACR2 <= 0 || TACR1 <= 0 || TACR2 <= 0 || ACR1 >= ACR2 || TACR1 >= TACR2; }, 1,
     "Command3", -1,
     M(FE, {"Bei Auswahl der Berechnung mit Widerstand/Temperatur-Werte-Paaren",
            "müssen mindestens die ersten beiden Wertepaare ",
            "Widerstand 1 / Temperatur 1 und Widerstand 2 / Temperatur 2.", "vorhanden sein. ",
            "Die enthaltenen Werte müssen alle größer 0 sein.", "Widerstand 2 muss größer sein als Widerstand 1",
            "Temperatur 2 muss größer sein als Temperatur 1.", "Bitte überprüfen und ändern Sie mit ",
            "- Aus Seildatenbank auswählen - ", "ihr gewähltes Seil ! "}),
     M(II, {"By selecting the calculation mode with AC-resistance / temperature values",
            "at least the first two value pairs ", "resistance 1 /temperature 1 and resistance 1 /temperature 2.",
            "must be available.", "All the 4 values have to be bigger than  0.",
            "Resistance 2 must be bigger than resistance, 1", "temperature 2 must be biggern temperature 1.",
            "Please check and change your conductor with", "- Select from conductor database -"})},
    Aufsteigend(7, Paar_gilt<3>, Paar_nicht_aufsteigend<3>, 3),
    Aufsteigend(8, Paar_gilt<4>, Paar_nicht_aufsteigend<4>, 4),
    Aufsteigend(9, Paar_gilt<5>, Paar_nicht_aufsteigend<5>, 5),
    Aufsteigend(10, Paar_gilt<6>, Paar_nicht_aufsteigend<6>, 6),
};

// Only a TB 601 calculation is checked here; with any other method chosen, Eingabe_ok is left as
// it was.
void M01_GMR_ACR_eingabepruefung() {
    if (rechnung_cigre601_merker != 1) return;
    // A failed GMR check does not end the check: the AC resistances are still judged.
    Pruefungen_durchlaufen(Pruefungen_GMR, Eingabe_ok);
    // This repeats the AC_Paare test, so within the second list the condition AC_Paare is always
    // true when it is evaluated.
    if (ACDC_R_Option_Merker != 2) return;
    Pruefungen_durchlaufen(Pruefungen_AC_Widerstand, Eingabe_ok);
}
