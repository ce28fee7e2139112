// The steady input check, and its first part: a method is chosen and fits the kind of
// conductor, the site, the weather, date and time, the span, the system frequency per
// method, the surface coefficients, the bundle, the calculated quantity and the given
// value.
#include "frame/mod01.h"
#include "frame/number_field_rule.h"
#include "frame/physical_ranges.h"
#include "input/eingabepruefung.h"
#include "input/form1.h"
#include "input/form1_field_table.h"

namespace {

using P = Pruefmeldung::Puffer;

// Builds a plain message from title and lines only; every other Pruefmeldung field keeps its
// default. The helpers below differ from it only in the flags and the buffer they pass.
Pruefmeldung M(const char* titel, std::vector<std::string> zeilen) { return {titel, std::move(zeilen)}; }
// Ends with a line break.
Pruefmeldung M_Ende(const char* titel, std::vector<std::string> zeilen) {
    // Sets the first flag after the lines. It is used for the multi-line texts of checks 2, 3 and
    // 28 to 30.
    return {titel, std::move(zeilen), true};
}
// Handed to the message box directly: neither buffer changes.
Pruefmeldung M_direkt(const char* titel, std::vector<std::string> zeilen) {
    // Used for one-line German prompts, such as those of checks 5, 11 and 25. Their titles carry a
    // leading space (UE_, FE_).
    return {titel, std::move(zeilen), false, false, P::keiner};
}
// Sets the second flag, which the other helpers leave false. It is used for the German day, month,
// hour and minute messages.
Pruefmeldung M_Ausruf(const char* titel, std::vector<std::string> zeilen) {
    return {titel, std::move(zeilen), false, true};
}
// Sends the message into the Meldungstext buffer. It is used only by checks 10, 32 and both
// entries numbered 34, each of which also carries a clearing action.
Pruefmeldung M_Meldungstext(const char* titel, std::vector<std::string> zeilen) {
    return {titel, std::move(zeilen), false, false, P::Meldungstext};
}

// These are closing lines and titles shared by the messages. VE/KE and PC/PK end the German and
// English prompts; UE, FE, UZ, II and IK serve as titles.
const char* const VE = "Bitte vervollständigen Sie ihre Eingabe !";
const char* const KE = "Bitte korrigieren Sie ihre Eingabe !";
const char* const PC = "Please complete your input !";
const char* const PK = "Please correct your input !";
const char* const UE = "Unvollständige Eingabe";
// The variants with a leading space serve as titles only for M_direkt and M_Meldungstext messages.
const char* const UE_ = " Unvollständige Eingabe";
const char* const FE_ = " Fehlerhafte Eingabe";
const char* const FE = "Fehlerhafte Eingabe";
// UZ titles only the frequency checks 28 to 30.
const char* const UZ = "Unzulässige Eingabe";
// II titles the English missing-input messages; IK titles the English out-of-range and
// out-of-limit messages.
const char* const II = "Input incomplete !";
const char* const IK = "Input incorrect !";

// This is the applicability test for checks that apply whatever method is chosen.
bool immer() { return true; }
// A method counts as selected here only when its flag equals exactly 1.
bool TB601() { return rechnung_cigre601_merker == 1; }
bool TB207() { return rechnung_cigre207_merker == 1; }
// The busbar method. It alone gets check 29, which also admits 0 to 1 Hz as DC.
bool TBB() { return rechnung_TBB_merker == 1; }
bool Webs() { return rechnung_webs_merker == 1; }
// Only Kirn gets the ground temperature, ground kind, cloudiness, span length and
// height-difference checks 13, 14, 16, 25 and 26.
bool Kirn() { return rechnung_kirn_merker == 1; }
// Webs or Kirn. This gates the site checks 6 to 8 and the date and time checks 17 to 24.
bool Webs_Kirn() { return Webs() || Kirn(); }
// Every method except the busbar one. Check 3 refuses these when they are combined with busbar
// conductor data.
bool Freileitungsverfahren() { return TB601() || TB207() || Webs() || Kirn(); }
// The Cigre methods and TBB. Only they get the absorptivity checks 33 and 34.
bool Cigre_oder_TBB() { return TB601() || TB207() || TBB(); }
// The given value is checked only when none of the three texts holds anything.
bool kein_gegebener_Wert() {
    // Text in any one of the three boxes skips checks 37 to 39, even a bundle current while the
    // temperature mode is chosen.
    return Leitertemp_Text.empty() && Stromstaerke_Text.empty() && Stromstaerke_Buendel_Text.empty();
}
// Both ends are inclusive: in(61, 49, 61) is true and in(61.5, 49, 61) is false, so check 28
// accepts 49 to 61 Hz. Check 29 passes 0.5 Hz and 55 Hz but fails 10 Hz; check 30 passes anything
// from 0 to 61 Hz.
bool in(double wert, double von, double bis) { return wert >= von && wert <= bis; }
namespace G = physikalisch;
// A line naming the ends of a physical range.
std::string B(const char* vorlage, const Physikalischer_Bereich& b) { return Bereichstext(vorlage, b); }
// The bundle flag is not read. With the temperature flag set and the current flag clear, the
// temperature counts as the given value whatever Stromstaerkebuendel_Merker holds; checks 40 and
// 41 rely on this.
bool Leitertemperatur_gegeben() { return Leitertemp_Merker == vbTrue && Stromstaerke_Merker == vbFalse; }
// Only the given current is judged: the other one is derived from it and the bundle count.
bool Teilleiterstrom_gegeben() {
    // Check 42 judges Stromstaerke only in this mode.
    return Leitertemp_Merker == vbFalse && Stromstaerke_Merker == vbTrue && Stromstaerkebuendel_Merker == vbFalse;
}
// With both current flags set, the bundle current in Text39 is the given value, which check 43
// judges.
bool Buendelstrom_gegeben() {
    return Leitertemp_Merker == vbFalse && Stromstaerke_Merker == vbTrue && Stromstaerkebuendel_Merker == vbTrue;
}
// A current held as number text outside its physical range; a text that is no number is
// left to the box's own rule, which never stores one.
bool Strom_ausserhalb(const std::string& zahltext) {
    // An empty optional, meaning text not read as a number, short-circuits to false. So only a
    // parsed value outside G::Stromstaerke is reported.
    const std::optional<double> wert = Zahl_lesen(zahltext);
    return wert && !G::Stromstaerke.Enthaelt(*wert);
}

// A refused range value: the number, its twin and its box are emptied.
void Wind_leeren() {
    // Clearing the text as well as the number means that on the next pass check 9 (empty wind
    // text) matches instead of check 10.
    Windgeschwindigkeit = 0;
    Windgeschwindigkeit_Text = "";
    // The box is emptied through the default Form1 instance, so the shown text agrees with the
    // cleared variables.
    ui::Default<Form1>().Text11.SetText("");
}
// This is the clearing action of check 32. On the next pass, check 31 (empty text) matches
// instead.
void Emission_leeren() {
    Emissionsverhaeltnis = 0;
    Emissionsverhaeltnis_Text = "";
    ui::Default<Form1>().Text2.SetText("");
}
// This is the clearing action of both entries numbered 34. Afterwards, check 33 (empty text)
// matches.
void Absorption_leeren() {
    Absorptionsverhaeltnis = 0;
    Absorptionsverhaeltnis_Text = "";
    ui::Default<Form1>().Text31.SetText("");
}

}  // namespace

// Each entry holds, in order: the check number, when it applies, when it fails, a flag (1 only for
// the conductor-kind checks 2 and 3), the control to focus (nullptr keeps the focus), -1, the
// German and English messages, and an optional clearing action. Each empty-text check stands
// before the range check of the same value. Numbers 12, 13, 15, 34 and 40 each hold more than one
// entry.
const std::vector<Eingabepruefung> Pruefungen_Verfahren_Ort_Wetter_Last{
    {1, immer,
     [] {
         // This fails only when all five method flags are 0; the focus then goes to Check2. Checks
         // 2 and 3 then pair the method with conductor_type: the busbar method is refused with
         // types 1, 2 and 4, and the other methods with type 3.
         return rechnung_cigre601_merker == 0 && rechnung_cigre207_merker == 0 && rechnung_TBB_merker == 0 &&
                rechnung_webs_merker == 0 && rechnung_kirn_merker == 0;
     },
     0, "Check2", -1,
     M(UE, {"Es wurde kein Verfahren zur Bestimmung des stationären Zustands des Leiters ausgewählt ", VE}),
     M(II, {"You havn't selected a steady-state calculation method ! ", PC})},
    {2, TBB, [] { return conductor_type == 1 || conductor_type == 2 || conductor_type == 4; }, 1, "Command3", -1,
     M(UE, {"Es wurde das Berechnungsverfahren für Kreisringstrom-Schienen in Kombination mit Daten für ein "
            "Leiterseil ausgewählt.",
            "Bitte wählen Sie mit", "- Aus Seildatenbank auswählen -",
            "eine Kreisring-Stromschiene aus oder ändern sie das Berechnungsverfahren."}),
     M_Ende(II, {"You have choosen the calculation method for tubular busbars in combination with datas for an "
                 "overhead conductor.",
                 "Please change your selected conductor ", "within the conductor database application Q-LIM ",
                 "or change the calculation method."})},
    {3, Freileitungsverfahren, [] { return conductor_type == 3; }, 1, "Command3", -1,
     M(UE, {"Es wurde ein Berechnungsverfahren für Leiterseile in Kombination mit Leiterdaten für "
            "Kreisring-Stromschienen ausgewählt.",
            "Bitte wählen Sie mit", "- Aus Seildatenbank auswählen -",
            "Daten für ein Leiterseil aus oder ändern sie das Berechnungsverfahren."}),
     M_Ende(II, {"You have choosen a calculation method for overhead conductors in combination with datas for "
                 "tubular busbars.",
                 "Please change your selected conductor ", "within the conductor database application Q-LIM ",
                 "or change the calculation method."})},
    {4, immer, [] { return Hoehe_ueber_NN_Text.empty(); }, 0, "Text3", -1,
     M(UE, {"Es wurde keine Angabe zur Höhe der Freileitung / Anlage über N.N. gemacht. ", VE}),
     M(II, {"You havn't made an input for altitude above sea level. ", PC})},
    {5, immer, [] { return Seilrichtung_Nord_Text.empty(); }, 0, "Text27", -1,
     M_direkt(UE_, {"Geben Sie den Winkel zwischen Seilrichtung und Nordrichtung in Grad an !"}),
     M(II, {"You havn't made an input for the conductor angle relative to north. ", PC})},
    {6, Webs_Kirn, [] { return geogr_Breite_Text.empty(); }, 0, "Text25", -1,
     M(UE, {"Es wurden keine Angaben zur", "geographischen Breite ", "des Spannfeldstandortes gemacht.", KE}),
     M(II, {"You havn't made an input for the latitude ", "of the overhead line !", PC})},
    {7, Webs_Kirn, [] { return geo_laeng_Text.empty(); }, 0, "Text24", -1,
     M(UE, {"Geben Sie einen Wert für den Laengengrad an !", "auf welchem sich die Leitung befindet",
            "Fuer Leitungen mit groesserer Ausdehnung ", "genuegt ein Mittelwert ", KE}),
     M(II, {"You havn't made an input for the longitude ", "of the overhead line !", PC})},
    {8, Webs_Kirn, [] { return geo_laeng_zeit_Text.empty(); }, 0, "Text26", -1,
     M(UE, {"Geben Sie einen Wert für den Laengengrad  an !", "auf welchen sich die oertl. Standardzeit bezieht",
            "Bsp. MEZ => -15° (= 15°Ost)", KE}),
     M(II, {"You havn't made an input for the longitude ", "of local time !", PC})},
    {9, immer, [] { return Windgeschwindigkeit_Text.empty(); }, 0, "Text11", -1,
     M(UE, {"Es wurde keine Angabe zur  ", "Windgeschwindigkeit auf Seilhöhe gemacht", VE}),
     M(II, {"You havn't made an input for the wind speed", "at conductor level !", PC})},
    {10, immer,
     [] {
         // There are two ways to fail. A stored speed above the maximum fails even when Zahltext
         // rejects its text. The lower end is tested only when Zahltext accepts the text, through
         // the full-range Enthaelt.
         return Windgeschwindigkeit > G::Windgeschwindigkeit.max ||
                (Zahltext(Windgeschwindigkeit_Text) && !G::Windgeschwindigkeit.Enthaelt(Windgeschwindigkeit));
     },
     0,
     "Text11", -1,
     M_Meldungstext(FE_, {B("Die Eingabe für die Windgeschwindigkeit liegt nicht innerhalb der Berechnungsbandbreite "
                            "von {min} bis {max} m/s !",
                            G::Windgeschwindigkeit),
                          "Geben Sie bitte einen geringeren Wert ein"}),
     M(IK, {B("The input for the windspeed isn't within the range of {min} to {max} m/s !", G::Windgeschwindigkeit), PK}),
     Wind_leeren},
    {11, immer, [] { return Windrichtung_Nord_Text.empty(); }, 0, "Text1", -1,
     M_direkt(UE_, {"Geben Sie den Winkel zwischen Windrichtung und Nordrichtung in Grad an !"}),
     M(II, {"You havn't made an input for the wind angle", "relative to north !", PC})},
    {12, immer, [] { return Umgebungstemperatur_Text.empty(); }, 0, "Text19", -1,
     M(UE, {"Es wurde keine Angabe zur ", "Umgebungstemperatur gemacht.", VE}),
     M(II, {"You havn't made an input for the ambient temperature !", PC})},
    // The physical range, whatever door the value came in by (typed, a data set).
    {12, immer, [] { return !G::Umgebungstemperatur.Enthaelt(Umgebungstemperatur); }, 0, "Text19", -1,
     M(Form1_Meldung_Umgebungstemperatur().titel_de, Form1_Meldung_Umgebungstemperatur().zeilen_de),
     M(Form1_Meldung_Umgebungstemperatur().titel_en, Form1_Meldung_Umgebungstemperatur().zeilen_en)},
    {13, Kirn, [] { return Bodentemp_Text.empty(); }, 0, "Text36", -1,
     M_direkt(UE_, {"Geben Sie die Bodentemperatur in Grad Celsius an !"}),
     M(II, {"You havn't made an input for the ground temperature !", PC})},
    // Only Kirn reads the ground temperature; the other methods leave it unjudged.
    {13, Kirn, [] { return !G::Bodentemperatur.Enthaelt(Bodentemp); }, 0, "Text36", -1,
     M(FE, {B("Die Bodentemperatur liegt nicht innerhalb der Berechnungsbandbreite von {min} bis {max} °C !",
              G::Bodentemperatur),
            KE}),
     M(IK, {B("The input for the ground temperature isn't within the range of {min} to {max} °C !",
              G::Bodentemperatur),
            PK})},
    {14, Kirn, [] { return Bodenart_Text.empty(); }, 0, "Text37", -1,
     M_direkt(UE_, {"Geben Sie einen Wert für die Bodenbeschaffenheit an !"}),
     M(II, {"You havn't made an input for the ground reflectivity / albedo !", PC})},
    {15, immer, [] { return Globalstrahlung_Text.empty(); }, 0, "Text14", -1,
     M(UE, {"Es wurde keine Angabe zur", "Globalstrahlung gemacht.", VE}),
     M(II, {"You havn't made an input for the solar heating !", PC})},
    // The field itself refuses only values above the maximum; a negative radiation (from a
    // data set, or typed) would turn the solar gain into a loss.
    {15, immer, [] { return !G::Globalstrahlung.Enthaelt(Globalstrahlung); }, 0, "Text14", -1,
     M(FE, {B("Die Globalstrahlung liegt nicht innerhalb der Berechnungsbandbreite von {min} bis {max} W / qm !",
              G::Globalstrahlung),
            KE}),
     M(IK, {B("The input for the solar heating isn't within the range of {min} to {max} W / m2 !", G::Globalstrahlung),
            PK})},
    {16, Kirn, [] { return Bewoelkungsgrad_Text.empty(); }, 0, "Text43", -1,
     M_direkt(UE_, {"Geben Sie bitte einen Wert für die Bewölkung (= Bewölkungsgrad) an !"}),
     M(II, {"You havn't made an input for the clearness ratio !", PC})},
    {17, Webs_Kirn, [] { return Tag_Text.empty(); }, 0, "Text30", -1,
     M_direkt(UE_, {"Geben Sie bitte den Kalendertag an, für welchen die Berechnung durchgeführt werden soll !"}),
     M(II, {"You havn't made an input for the calendary day !", PC})},
    {18, Webs_Kirn, [] { return Tag < 1 || Tag > 31; }, 0, "Text30", -1,
     M_Ausruf(UE, {"Die Angabe zum Kalendertag muss zwischen 1 und 31 liegen ! Bitte korrigieren Sie Ihre Eingabe !"}),
     M(IK, {"The input for calendary day isn't between the range of 1 to 31 !", PK})},
    {19, Webs_Kirn, [] { return Monat_Text.empty(); }, 0, "Text29", -1,
     M_direkt(UE_, {"Geben Sie bitte den Kalendermonat an, für welchen die Berechnung durchgeführt werden soll !"}),
     M(II, {"You havn't made an input for the calendary month !", PC})},
    {20, Webs_Kirn, [] { return Monat < 1 || Monat > 12; }, 0, "Text29", -1,
     M_Ausruf(UE,
              {"Die Angabe zum Kalendermonat muss zwischen 1 und 12 liegen ! Bitte korrigieren Sie Ihre Eingabe !"}),
     M(IK, {"The input for calendary month isn't between the range of 1 to 12 !", PK})},
    {21, Webs_Kirn, [] { return Stunden_Text.empty(); }, 0, "Text28", -1,
     M_Ausruf(UE, {" Geben Sie bitte die Stunden der Uhrzeit ( 00.00 -24.00 ) an, für welche die Berechnung "
                   "durchgeführt werden soll !"}),
     M(II, {"You havn't made an input for the daytime hour !", PC})},
    {22, Webs_Kirn, [] { return Stunden < 0 || Stunden > 23; }, 0, "Text28", -1,
     M_Ausruf(UE, {"Die Angabe zur Stunde muss im Bereich 0 bis 23 liegen ! Bitte korrigieren Sie Ihre Eingabe !"}),
     M(IK, {"The input for the daytime hour isn't between the range of 0 to 24 !", PK})},
    {23, Webs_Kirn, [] { return Minuten_Text.empty(); }, 0, "Text15", -1,
     M_direkt(UE_, {"Geben Sie bitte die Minuten der Uhrzeit an, für welche die Berechnung durchgeführt werden soll !"}),
     M(II, {"You havn't made an input for the minutes of daytime !", PC})},
    {24, Webs_Kirn, [] { return Minuten < 0 || Minuten > 59; }, 0, "Text15", -1,
     M_Ausruf(UE, {"Die Angabe zur Minute muss zwischen 0 und 59 liegen ! Bitte korrigieren Sie Ihre Eingabe !"}),
     M(IK, {"The input for the minutes of daytime isn't between the range of 0 to 59 !", PK})},
    // The message asks for a span above 0 m: a negative span is refused as well.
    {25, Kirn, [] { return !(Feldlaenge > 0) || Feldlaenge_Text.empty(); }, 0, "Text44", -1,
     M_direkt(FE_, {"Geben Sie bitte einen Wert für die Feldlaenge bzw. einen Wert groesser 0 m an !"}),
     M(II, {"You havn't made an input for the span length !", PC})},
    {26, Kirn, [] { return Hoehendifferenz_Text.empty(); }, 0, "Text45", -1,
     M_direkt(UE_, {"Geben Sie bitte die Höhendifferenz der Aufhängepunkte in m an !"}),
     M(II, {"You havn't made an input for the difference of altitude !", PC})},
    {27, immer, [] { return Netzfrequenz_Text.empty(); }, 0, "Text17", -1,
     M(UE, {"Es wurde keine Angabe zur", "Netzfrequenz gemacht.", VE}),
     M(II, {"You havn't made an input for the frequency !", PC})},
    {28, [] { return TB207() || Kirn(); }, [] { return !in(Netzfrequenz, 49, 61); }, 0, "Text17", -1,
     M_Ende(UZ, {"Die Berechnungen nach Cigre TB 207 und/oder Kirn ",
                 "können nur für Netzfrequenzen von 50 - 60 Hz durchgeführt werden.",
                 "Bitt ändern sie den Wert der Netzfrequenz."}),
     M_Ende(IK, {"Calculations by Cigre TB 207 or Kirn can only be carried out", "for frequencies from 50Hz - 60 Hz. ",
                 "Please correct your input for frequency "})},
    {29, TBB, [] { return !in(Netzfrequenz, 0, 1) && !in(Netzfrequenz, 49, 61); }, 0, "Text17", -1,
     M_Ende(UZ, {"Die Berechnung für Kreisring-Stromschienen", "kann nur für Frequenzen von: ",
                 "von 50 Hz bis 60 Hz oder Gleichstrom 0 Hz durchgeführt werden.",
                 "Bitte ändern sie den Wert der Netzfrequenz."}),
     M_Ende(IK, {"Calculations by TBB 2018 can only be carried out", "for frequencies from 50Hz - 60 Hz and 0 Hz (DC). ",
                 "Please correct your input for frequency "})},
    {30, [] { return TB601() || Webs(); }, [] { return !in(Netzfrequenz, 0, 61); }, 0, "Text17", -1,
     M_Ende(UZ, {"Die Berechnungen nach Cigre TB 601 und/oder Webs ", "können nur für Frequenzen von: ",
                 " 1 bis 60 Hz oder Gleichstrom (0 Hz) durchgeführt werden.",
                 "Bitte ändern sie den Wert der Netzfrequenz."}),
     M_Ende(IK, {"Calculations by Cigre TB 601 or Webs can only be carried out",
                 "for frequencies from 0 Hz (DC) to 60 Hz. ", "Please correct your input for frequency "})},
    {31, immer, [] { return Emissionsverhaeltnis_Text.empty(); }, 0, "Text2", -1,
     M(UE, {"Es wurde keine Angabe zum", "Emissionsverhältnis gemacht.", VE}),
     M(II, {"You havn't made an input for the emissivity !", PC})},
    {32, immer,
     [] { return Zahltext(Emissionsverhaeltnis_Text) && !G::Emissionsverhaeltnis.Enthaelt(Emissionsverhaeltnis); },
     0, "Text2",
     -1,
     M_Meldungstext(FE_, {B("Maximalwert für das Emissionsverhältnis beträgt {max} (=schwarzer Körper) !",
                            G::Emissionsverhaeltnis),
                          "Geben Sie bitte einen geringeren Wert ein"}),
     M(IK, {B("The input for the emissivity isn't between the range of {min} to {max} !", G::Emissionsverhaeltnis), PK}),
     Emission_leeren},
    {33, Cigre_oder_TBB, [] { return Absorptionsverhaeltnis_Text.empty(); }, 0, "Text31", -1,
     M(UE, {"Es wurde keine Angabe zum", "Absorptionsverhältnis gemacht.", VE}),
     M(II, {"You havn't made an input for the absorptivity !", PC})},
    {34, Cigre_oder_TBB,
     [] {
         // This tests the upper end only, so its German text can name the maximum. Values below
         // the minimum pass here and reach the next entry.
         return Zahltext(Absorptionsverhaeltnis_Text) && Absorptionsverhaeltnis > G::Absorptionsverhaeltnis.max;
     },
     0, "Text31", -1,
     M_Meldungstext(FE_, {B("Maximalwert für das Absorptionsverhältnis beträgt {max} (=schwarzer Körper) !",
                            G::Absorptionsverhaeltnis),
                          "Geben Sie bitte einen geringeren Wert ein"}),
     M(IK, {B("The input for the absorptivity isn't between the range of {min} to {max} !", G::Absorptionsverhaeltnis),
            PK}),
     Absorption_leeren},
    // A negative absorptivity would turn the solar gain into a loss: refused as well, with
    // the lower end named.
    {34, Cigre_oder_TBB,
     [] {
         // This tests the whole range through Enthaelt. Its German text names the minimum and asks
         // for a larger value, which fits the below-minimum case that the entry before lets
         // through.
         return Zahltext(Absorptionsverhaeltnis_Text) && !G::Absorptionsverhaeltnis.Enthaelt(Absorptionsverhaeltnis);
     },
     0, "Text31", -1,
     M_Meldungstext(FE_, {B("Minimalwert für das Absorptionsverhältnis beträgt {min} !", G::Absorptionsverhaeltnis),
                          "Geben Sie bitte einen größeren Wert ein"}),
     M(IK, {B("The input for the absorptivity isn't between the range of {min} to {max} !", G::Absorptionsverhaeltnis),
            PK}),
     Absorption_leeren},
    {35, immer, [] { return Anzahl_Teilleiter < 1 || Anzahl_Teilleiter > 8; }, 0, "Combo3", -1,
     M(UE, {"Wählen Sie bitte die Anzahl der Teilleiter",
            "des zu berechnenden Leiterseiles" "innerhalb der Grenzen 1 - 8 aus!"}),
     M(II, {"You havn't made a selection for the number of conductors !", PC})},
    {36, immer, [] { return Leitertemp_Merker == vbFalse && Stromstaerke_Merker == vbFalse; }, 0, "Option1", -1,
     M(UE, {"Es wurde keine Auswahl getroffen", "ob Seiltemperatur oder Stromstärke", "berechnet werden soll.", VE}),
     M(II, {"You havn't made a selection of calculating current", "or conductor temperature !"})},
    // 37 to 39: one test of the given value with three messages; the focus stays.
    {37, kein_gegebener_Wert, [] { return Leitertemp_Merker == vbTrue && Stromstaerke_Merker == vbFalse; }, 0,
     nullptr, -1, M(UE, {"Es wurde keine Angabe zur", "Leitertemperatur gemacht.", VE}),
     M(II, {"You havn't made an input for the conductor temperature !", PC})},
    {38, kein_gegebener_Wert, [] { return Stromstaerke_Merker == vbTrue && Stromstaerkebuendel_Merker == vbFalse; },
     0, nullptr, -1, M(UE, {"Es wurde keine Angabe zur", "Stromstaerke gemacht.", VE}),
     M(II, {"You havn't made an input for the current !", PC})},
    {39, kein_gegebener_Wert, immer, 0, nullptr, -1,
     M(UE, {"Es wurde keine Angabe zur", "Leitertemperatur oder Stromstärke gemacht.", VE}),
     M(II, {"You havn't made an input for conductor temperature or conductor current  !", PC})},
    {40, immer, [] { return Stromstaerke_Buendel_Text.empty() && Stromstaerkebuendel_Merker == vbTrue; }, 0, "Text39",
     -1, M(UE, {"Es wurde keine Angabe zur", "Stromstaerke gemacht.", VE}),
     M(II, {"You havn't made an input for the current!", PC})},
    // The box of the given quantity itself emptied while another still holds a value (a current
    // derived by the last calculation, or one given before the mode changed): without these
    // the calculation would run with the value the box held before.
    {40, Teilleiterstrom_gegeben, [] { return Stromstaerke_Text.empty(); }, 0, "Text18", -1,
     M(UE, {"Es wurde keine Angabe zur", "Stromstaerke gemacht.", VE}),
     M(II, {"You havn't made an input for the current !", PC})},
    {40, Leitertemperatur_gegeben, [] { return Leitertemp_Text.empty(); }, 0, "Text16", -1,
     M(UE, {"Es wurde keine Angabe zur", "Leitertemperatur gemacht.", VE}),
     M(II, {"You havn't made an input for the conductor temperature !", PC})},
    // The given conductor temperature in its physical range, also when it was loaded.
    {41, Leitertemperatur_gegeben, [] { return !G::Leitertemperatur.Enthaelt(Leitertemp); }, 0, "Text16", -1,
     M(FE, {B("Die Leitertemperatur liegt nicht innerhalb der Berechnungsbandbreite von {min} bis {max} °C !",
              G::Leitertemperatur),
            KE}),
     M(IK, {B("The input for the conductor temperature isn't within the range of {min} to {max} °C !",
              G::Leitertemperatur),
            PK})},
    // The given current in its physical range, in the box it was given in.
    {42, Teilleiterstrom_gegeben, [] { return Strom_ausserhalb(Stromstaerke); }, 0, "Text18", -1,
     M(FE, {B("Die Stromstärke (Teilleiter) liegt nicht innerhalb der Berechnungsbandbreite von {min} bis {max} A !",
              G::Stromstaerke),
            KE}),
     M(IK, {B("The input for the current (single conductor) isn't within the range of {min} to {max} A !",
              G::Stromstaerke),
            PK})},
    {43, Buendelstrom_gegeben, [] { return Strom_ausserhalb(Stromstaerke_Buendel); }, 0, "Text39", -1,
     M(FE, {B("Die Stromstärke liegt nicht innerhalb der Berechnungsbandbreite von {min} bis {max} A !",
              G::Stromstaerke),
            KE}),
     M(IK, {B("The input for the current isn't within the range of {min} to {max} A !", G::Stromstaerke), PK})},
};

// Runs the method, site, weather and load table first, then the conductor and resistance-model
// table. A true return from either run ends the check at once. Eingabe_ok is handed to each run,
// and the GMR/ACR check follows only when it is still vbTrue after both.
void M01_stationaer_eingabepruefung() {
    // Eingabe_ok is a shared global. Setting it to vbTrue first means a failure left over from an
    // earlier pass cannot keep this pass from reaching the GMR/ACR check.
    Eingabe_ok = vbTrue;
    if (Pruefungen_durchlaufen(Pruefungen_Verfahren_Ort_Wetter_Last, Eingabe_ok)) return;
    if (Pruefungen_durchlaufen(Pruefungen_Leiter_Widerstandsmodell, Eingabe_ok)) return;
    if (Eingabe_ok == vbTrue) M01_GMR_ACR_eingabepruefung();
}
