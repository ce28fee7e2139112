/*
 * Describes every number field of the input window as a row of Form1_Felder, with the messages it
 * shows, so that the generic handlers can treat all boxes alike. The range messages take their
 * ends from the physikalisch ranges through B, and helper functions build the repeated row shapes
 * of the table wind speeds, the conductor data, the range ends and the measured values. A row's
 * position in Form1_Felder is the index the handlers receive and that Form1_Feld_Zeile finds by
 * control name and index, and the weiter names chain each box to the next. Form1_Meldung_Text and
 * Form1_Meldung_Titel choose a message's text and title by language.
 */
#include "input/form1_field_table.h"

#include "frame/mod01.h"
#include "frame/physical_ranges.h"

namespace {

using G = Form1_Feldgruppe;
using W = Form1_Wandlung;
using L = Form1_Leer;
using T = Form1_Tasten;

// FZZ clears box, twin and number; ZZ clears twin and number but leaves the refused text in the
// box.
constexpr uint8_t FZZ = Leert_Feld | Leert_Zwilling | Leert_Zahl;
constexpr uint8_t ZZ = Leert_Zwilling | Leert_Zahl;
namespace P = physikalisch;
// A line naming the ends of a physical range.
std::string B(const char* vorlage, const Physikalischer_Bereich& b) { return Bereichstext(vorlage, b); }

// The last flag sets mit_Zeilenende, so the text ends with one more CR LF; only the maximum is
// tested for this row.
const Form1_Meldung Hoehe{" Fehlerhafte Eingabe",
                          {"Maximalwert für die Höhe beträgt 4500 m über N.N. !",
                           "Geben Sie bitte einen geringeren Wert ein"},
                          "Incorrect input",
                          {"Maximum value for altitude is 4500 m above sea level !", "Please correct your input."},
                          true};
// One message for both angle ends, naming both limits.
const Form1_Meldung Leiterwinkel{"Fehlerhafte Eingabe",
                                 {"Maximalwert für Winkel beträgt 360° !", "Minimalwert für Winkel beträgt 0° !",
                                  "Geben Sie bitte einen geeigneten Wert ein"},
                                 "Incorrect input",
                                 {"Maximum value for angle is 360° !", "Minimum value for angle is 0° !",
                                  "Please use a value within this range !"},
                                 true};
// Same shape as Leiterwinkel with the wind direction's upper end.
const Form1_Meldung Windwinkel{"Fehlerhafte Eingabe",
                               {"Maximalwert für Winkel beträgt 359.9° !", "Minimalwert für Winkel beträgt 0° !",
                                "Geben Sie bitte einen geeigneten Wert ein"},
                               "Incorrect input",
                               {"Maximum value for angle is 359.9° !", "Minimum value for angle is 0° !",
                                "Please use a value within this range !"},
                               true};
// The wind speed at the conductor and the six table wind speeds share one message.
const Form1_Meldung Wind{" Fehlerhafte Eingabe",
                         {B("Die Eingabe für die Windgeschwindigkeit liegt nicht innerhalb der Berechnungsbandbreite "
                            "von {min} bis {max} m/s !",
                            P::Windgeschwindigkeit),
                          "Geben Sie bitte einen geringeren Wert ein"},
                         "Input incorrect !",
                         {B("The input for the windspeed isn't within the range of {min} to {max} m/s !",
                            P::Windgeschwindigkeit),
                          "Please correct your input !"},
                         false,
                         true};
// Four German lines against two English ones; being longer than one line, its text is also stored
// when shown.
const Form1_Meldung Globalstrahlung_max{" Fehlerhafte Eingabe",
                                        {B("Maximalwert für die Globalstrahlung beträgt {max} W /qm !",
                                           P::Globalstrahlung),
                                         "=Solarkonstante bei senkrechtem Strahleneinfall",
                                         "ohne Schwächung durch Erdatmosphäre!",
                                         "Geben Sie bitte einen geringeren Wert ein"},
                                        "Incorrect input",
                                        {B("Maximum value for solar heating is {max} W /qm !", P::Globalstrahlung),
                                         "Please use a value beneath the maximum value !"}};
// Used only by the load temperature Text16 for its upper end.
const Form1_Meldung Leitertemp_hoch{"Fehlerhafte Eingabe",
                                    {B("Eingegebener Wert > {max} °C. Korrigieren Sie bitte die Eingabe !",
                                       P::Leitertemperatur)},
                                    "Incorrect Input",
                                    {B("Input value higher than {max} °C. Please correct your input !",
                                       P::Leitertemperatur)}};
// The lower-end message of Text16 and of both range ends in temperature mode.
const Form1_Meldung Temperatur_tief{" Fehlerhafte Eingabe",
                                    {B("Eingegebener Wert < {min} °C. Korrigieren Sie bitte die Eingabe !",
                                       P::Leitertemperatur)},
                                    "Incorrect Input",
                                    {B("Input value lower than {min} °C. Please correct your input !",
                                       P::Leitertemperatur)}};
// The range ends' upper message; it differs from Leitertemp_hoch only in the German wording.
const Form1_Meldung Bereich_Temperatur_hoch{"Fehlerhafte Eingabe",
                                            {B("Eingegebener Wert größer {max} °C. Korrigieren Sie bitte die Eingabe !",
                                               P::Leitertemperatur)},
                                            "Incorrect Input",
                                            {B("Input value higher than {max} °C. Please correct your input !",
                                               P::Leitertemperatur)}};
// Only an upper message, as a current end has no minimum.
const Form1_Meldung Bereich_Strom_hoch{
    " Fehlerhafte Eingabe",
    {B("Eingegebener Wert größer als {max} A. Korrigieren Sie bitte die Eingabe !", P::Stromstaerke)},
    "Incorrect Input",
    {B("Input value higher than {max} A. Please correct your input !", P::Stromstaerke)}};

// A table wind speed: the wind's physical range in single precision, no notice.
Form1_Feld Tabellenwind(const char* name, std::string* text, double* wert, const char* weiter) {
    // The text comes before the value among the parameters, so the WindN variables are the twins
    // and the WindN_Wert variables the numbers. No minus is allowed, so a lone "-" is refused as
    // no number, and the last field passes nullptr so Enter keeps the focus there.
    return {.name = name, .zahl = wert, .zwilling = text, .wandlung = W::Einfach, .hat_min = true, .hat_max = true,
            .min = P::Windgeschwindigkeit.min, .max = P::Windgeschwindigkeit.max, .ueber = &Wind, .unter = &Wind, .leert_ausserhalb = FZZ, .leert_keine_Zahl = FZZ,
            .leer = L::behalten, .Hinweis = false, .weiter = weiter};
}

// A conductor input of the core-temperature frame or the GMR: a Single, no range.
Form1_Feld Leiterwert(const char* name, float* wert, std::string* text, const char* weiter) {
    // No range, so only a text that is no number is refused, clearing twin and number but not the
    // box; an empty text stores 0, and Enter moves on only to an enabled target.
    return {.name = name, .zahl = wert, .zwilling = text, .wandlung = W::Einfach, .leert_keine_Zahl = ZZ,
            .weiter = weiter, .weiter_wenn_aktiv = true};
}

// An end of the table range: a temperature or a current, by the calculated quantity; the
// temperature is the ambient one while the ground is tied to it.
Form1_Feld Bereichsende(const char* name, double* temp, std::string* temp_text, double* strom,
                        std::string* strom_text, const char* weiter) {
    // Temperature by default, with the current variables and message for the current mode. Values
    // are rounded half to even but, being Doubles, never limited; the ambient message is fetched
    // here, so building the table builds it.
    return {.name = name, .gruppe = G::Bereich, .zahl = temp, .zwilling = temp_text, .wandlung = W::Ganz,
            .hat_min = true, .hat_max = true, .min = P::Leitertemperatur.min, .max = P::Leitertemperatur.max,
            .ueber = &Bereich_Temperatur_hoch,
            .unter = &Temperatur_tief, .leert_ausserhalb = FZZ, .leert_keine_Zahl = FZZ,
            .minus = {.erlaubt = true}, .leer = L::behalten, .Hinweis = false, .weiter = weiter,
            .zahl_strom = strom, .zwilling_strom = strom_text, .ueber_strom = &Bereich_Strom_hoch,
            .umgebung = &Form1_Meldung_Umgebungstemperatur()};
}

// A measured value: 9999 when empty or no number, never a message.
Form1_Feld Messwert(const char* name, double* wert, std::string* text, Form1_Tasten tasten) {
    // Group Messwert decides the behaviour on its own: 9999 for no value, no message, no notice.
    return {.name = name, .gruppe = G::Messwert, .zahl = wert, .zwilling = text, .wandlung = W::Einfach,
            .leer = L::Kein_Messwert, .Hinweis = false, .tasten = tasten};
}

}  // namespace

// Built on first use: the steady input check copies its lines while its own table is made.
const Form1_Meldung& Form1_Meldung_Umgebungstemperatur() {
    // A function-local static, so it exists before first use, including while the table above is
    // being built.
    static const Form1_Meldung m{
        "Fehlerhafte Eingabe",
        {B("Die Umgebungstemperatur liegt nicht innerhalb der Berechnungsbandbreite von {min} bis {max} °C !",
           P::Umgebungstemperatur),
         "Bitte korrigieren Sie ihre Eingabe !"},
        "Input incorrect !",
        {B("The input for the ambient temperature isn't within the range of {min} to {max} °C !",
           P::Umgebungstemperatur),
         "Please correct your input !"}};
    return m;
}

// Shown for a text that is no number in every row, in place of the row's range messages.
const Form1_Meldung Form1_Meldung_keine_Zahl{
    "Fehlerhafte Eingabe",
    {"Eingegebener Wert kann nicht als Zahl interpretiert werden. Korrigieren Sie bitte die Eingabe !"},
    "Incorrect input data",
    {"Input value can not be identified as a number. Please correct your input data !"}};

// Unset members take the defaults of Form1_Feld: double precision, no range, nothing cleared, a
// lone minus refused, 0 for an empty text and the notice shown. Minus triples read erlaubt,
// Zahl_null, Fokus; Text24 and Text26 let "-" stand without setting 0. Text3 and Text14 test only
// a maximum, and Text3 keeps a refused text in the box. Text18 and Text39 have no weiter, so Enter
// keeps the focus there.
const std::vector<Form1_Feld> Form1_Felder{
    // ---- site, time, weather and line (first tab, in the order of the Enter chain) ----
    {.name = "Text3", .zahl = &Hoehe_ueber_NN, .zwilling = &Hoehe_ueber_NN_Text, .wandlung = W::Einfach,
     .hat_max = true, .max = 4500, .ueber = &Hoehe, .leert_ausserhalb = ZZ, .leert_keine_Zahl = ZZ,
     .weiter = "Text27"},
    {.name = "Text27", .zahl = &Seilrichtung_Nord, .zwilling = &Seilrichtung_Nord_Text, .wandlung = W::Einfach,
     .hat_min = true, .hat_max = true, .min = 0, .max = 360, .ueber = &Leiterwinkel, .unter = &Leiterwinkel,
     .leert_ausserhalb = FZZ | Leert_Winkel, .leert_keine_Zahl = FZZ | Leert_Winkel, .weiter = "Text25",
     .winkel = &Winkel_S_S, .winkel_text = &Winkel_S_S_Text},
    {.name = "Text25", .zahl = &geogr_Breite, .zwilling = &geogr_Breite_Text, .wandlung = W::Einfach,
     .leert_keine_Zahl = ZZ, .minus = {true, true, true}, .weiter = "Text24"},
    {.name = "Text24", .zahl = &geo_laeng, .zwilling = &geo_laeng_Text, .leert_keine_Zahl = Leert_Zwilling,
     .minus = {true, false, true}, .weiter = "Text26"},
    {.name = "Text26", .zahl = &geo_laeng_zeit, .zwilling = &geo_laeng_zeit_Text, .leert_keine_Zahl = Leert_Zwilling,
     .minus = {true, false, true}, .weiter = "Text30"},
    {.name = "Text30", .zahl = &Tag, .zwilling = &Tag_Text, .wandlung = W::Ganz, .leert_keine_Zahl = Leert_Zwilling,
     .weiter = "Text29", .tasten = T::Ziffern, .max_Laenge = 2},
    {.name = "Text29", .zahl = &Monat, .zwilling = &Monat_Text, .wandlung = W::Ganz,
     .leert_keine_Zahl = Leert_Zwilling, .weiter = "Text28", .tasten = T::Ziffern, .max_Laenge = 2},
    {.name = "Text28", .zahl = &Stunden, .zwilling = &Stunden_Text, .wandlung = W::Ganz,
     .leert_keine_Zahl = Leert_Zwilling, .weiter = "Text15", .tasten = T::Ziffern, .max_Laenge = 2},
    {.name = "Text15", .zahl = &Minuten, .zwilling = &Minuten_Text, .wandlung = W::Ganz,
     .leert_keine_Zahl = Leert_Zwilling, .weiter = "Text11", .tasten = T::Ziffern_alle, .max_Laenge = 2},
    {.name = "Text11", .zahl = &Windgeschwindigkeit, .zwilling = &Windgeschwindigkeit_Text, .wandlung = W::Einfach,
     .hat_min = true, .hat_max = true, .min = P::Windgeschwindigkeit.min, .max = P::Windgeschwindigkeit.max,
     .ueber = &Wind, .unter = &Wind,
     .leert_ausserhalb = FZZ, .leert_keine_Zahl = FZZ, .leer = L::behalten, .weiter = "Text1"},
    {.name = "Text1", .zahl = &Windrichtung_Nord, .zwilling = &Windrichtung_Nord_Text, .hat_min = true,
     .hat_max = true, .min = 0, .max = 359.9, .ueber = &Windwinkel, .unter = &Windwinkel,
     .leert_ausserhalb = FZZ | Leert_Winkel, .leert_keine_Zahl = ZZ | Leert_Winkel, .leer = L::behalten,
     .weiter = "Text19", .winkel = &Winkel_W_S, .winkel_text = &Winkel_W_S_Text},
    {.name = "Text19", .zahl = &Umgebungstemperatur, .zwilling = &Umgebungstemperatur_Text, .leert_keine_Zahl = ZZ,
     .minus = {true, true, true}, .leer = L::behalten, .weiter = "Text36", .Bodentemperatur_folgt = true},
    {.name = "Text36", .zahl = &Bodentemp, .zwilling = &Bodentemp_Text, .leert_keine_Zahl = Leert_Zwilling,
     .minus = {true, false, false}, .weiter = "Text37"},
    {.name = "Text37", .zahl = &Bodenart, .zwilling = &Bodenart_Text, .leert_keine_Zahl = Leert_Zwilling,
     .weiter = "Text14"},
    {.name = "Text14", .zahl = &Globalstrahlung, .zwilling = &Globalstrahlung_Text, .hat_max = true,
     .max = P::Globalstrahlung.max, .ueber = &Globalstrahlung_max, .leert_ausserhalb = FZZ, .leert_keine_Zahl = ZZ, .weiter = "Text43"},
    {.name = "Text43", .zahl = &Bewoelkungsgrad, .zwilling = &Bewoelkungsgrad_Text,
     .leert_keine_Zahl = Leert_Zwilling, .weiter = "Text44"},
    {.name = "Text44", .zahl = &Feldlaenge, .zwilling = &Feldlaenge_Text, .leert_keine_Zahl = Leert_Zwilling,
     .weiter = "Text45"},
    {.name = "Text45", .zahl = &Hoehendifferenz, .zwilling = &Hoehendifferenz_Text,
     .leert_keine_Zahl = Leert_Zwilling, .minus = {true, false, true}, .weiter = "Text17"},
    {.name = "Text17", .zahl = &Netzfrequenz, .zwilling = &Netzfrequenz_Text, .leert_keine_Zahl = ZZ,
     .weiter = "Text2", .max_Laenge = 5},
    {.name = "Text2", .zahl = &Emissionsverhaeltnis, .zwilling = &Emissionsverhaeltnis_Text, .wandlung = W::Einfach,
     .leert_keine_Zahl = Leert_Zwilling, .weiter = "Text31", .max_Laenge = 5},
    {.name = "Text31", .zahl = &Absorptionsverhaeltnis, .zwilling = &Absorptionsverhaeltnis_Text,
     .wandlung = W::Einfach, .leert_keine_Zahl = Leert_Zwilling, .weiter = "Combo3", .max_Laenge = 5},

    // ---- load ----
    {.name = "Text16", .zahl = &Leitertemp, .zwilling = &Leitertemp_Text, .hat_min = true, .hat_max = true,
     .min = P::Leitertemperatur.min, .max = P::Leitertemperatur.max, .ueber = &Leitertemp_hoch, .unter = &Temperatur_tief, .leert_ausserhalb = FZZ,
     .leert_keine_Zahl = FZZ, .minus = {.erlaubt = true}, .leer = L::behalten, .weiter = "Text4"},
    // The currents are kept as number texts; a refused one becomes "0" and stays in the box.
    {.name = "Text18", .zahl = &Stromstaerke, .zwilling = &Stromstaerke_Text, .wandlung = W::Zahltext,
     .leert_keine_Zahl = ZZ, .leer = L::behalten},
    {.name = "Text39", .zahl = &Stromstaerke_Buendel, .zwilling = &Stromstaerke_Buendel_Text,
     .wandlung = W::Zahltext, .leert_keine_Zahl = ZZ, .leer = L::behalten},

    // ---- conductor data of Cigre TB 601 ----
    Leiterwert("Text7", &KniepunktTemperatur, &KniepunktTemperatur_Text, "Text40"),
    Leiterwert("Text23", &radialthermalconductivity_unter_KPT, &radialthermalconductivity_unter_KPT_Text, "Text7"),
    Leiterwert("Text40", &radialthermalconductivity_ueber_KPT, &radialthermalconductivity_ueber_KPT_Text, "Text41"),
    Leiterwert("Text41", &GMR, &GMR_Text, "Text23"),

    // ---- table and diagram range ----
    Bereichsende("Text5", &Temp_min, &Temp_min_Text, &Strom_min, &Strom_min_Text, "Text6"),
    Bereichsende("Text6", &Temp_max, &Temp_max_Text, &Strom_max, &Strom_max_Text, "Combo1"),
    Tabellenwind("Text8", &Wind1, &Wind1_Wert, "Text9"),
    Tabellenwind("Text9", &Wind2, &Wind2_Wert, "Text10"),
    Tabellenwind("Text10", &Wind3, &Wind3_Wert, "Text12"),
    Tabellenwind("Text12", &Wind4, &Wind4_Wert, "Text13"),
    Tabellenwind("Text13", &Wind5, &Wind5_Wert, "Text38"),
    Tabellenwind("Text38", &Wind6, &Wind6_Wert, nullptr),

    // ---- measured values ----
    Messwert("Text46", &Messwert_Strom, &Messwert_Strom_Text, T::Messwert),
    Messwert("Text47", &Messwert_Temperatur, &Messwert_Temperatur_Text, T::Dezimal),
};

// Any langId other than 2 gives German. Lines are joined with CR LF, so the two Hoehe lines become
// line1, CR LF, line2, plus a final CR LF from mit_Zeilenende.
std::string Form1_Meldung_Text(const Form1_Meldung& m, int langId) {
    const auto& zeilen = langId == 2 ? m.zeilen_en : m.zeilen_de;
    std::string s;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (i) s += "\r\n";
        s += zeilen[i];
    }
    if (m.mit_Zeilenende) s += "\r\n";
    return s;
}

std::string Form1_Meldung_Titel(const Form1_Meldung& m, int langId) {
    // Same language rule as the text: anything but 2 gives the German title.
    return langId == 2 ? m.titel_en : m.titel_de;
}

// A linear search where name and index must both match; the default index -1 finds only rows
// without a control-array element, and the first match wins.
int Form1_Feld_Zeile(const std::string& name, int index) {
    for (std::size_t i = 0; i < Form1_Felder.size(); ++i)
        if (name == Form1_Felder[i].name && index == Form1_Felder[i].index) return static_cast<int>(i);
    return -1;
}
