// The steady input check of method, site, weather and load: each check is a row with
// the inputs that trip it, its German and English title and text, the icon, the buffer
// that keeps the prompt, the tab selected and the control focused.
#include "eingabepruefung_fixture.h"

namespace {

using V = Verfahren;

// One row of the check table; the number repeats for checks that can fail in more than one way
// (12, 13, 15, 34 and 40 appear more than once), and each repeat counts as its own row.
struct Fall {
    int nr;
    // Selected before the input is broken, so the check runs under this method.
    V verfahren;
    std::function<void()> brechen;  // the one input broken
    // The SSTab1 tab expected after the refusal; only the conductor-type checks 2 and 3 expect tab
    // 1.
    int tab;
    const char* fokus;  // nullptr: the focus stays
    const char* de_titel;
    std::vector<std::string> de;
    bool de_Ende;   // the German text ends with CR LF
    // Added to vbOKOnly for the expected German style; the English box is always expected with
    // vbCritical.
    int de_Symbol;  // icon of the German box
    char puffer;    // German prompt kept in Eingabemeldung 'E', Meldungstext 'M', neither '-'
    // The English title; every row uses one of two titles.
    const char* en_titel;
    std::vector<std::string> en;
    // Whether the English text ends with CR LF, passed to Verbunden like de_Ende.
    bool en_Ende;
};

// Short names for the two icons; the exclamation icon appears only in the German boxes of checks
// 18, 20, 21, 22 and 24.
const int S = sys::vbCritical;
const int X = sys::vbExclamation;
// Closing line of the German "incomplete" messages.
const std::string VE = "Bitte vervollständigen Sie ihre Eingabe !";
const std::string PC = "Please complete your input !";
// Closing line of the English messages for checks that refuse a value.
const std::string PK = "Please correct your input !";
const std::string KE = "Bitte korrigieren Sie ihre Eingabe !";

// Built once on the first call as a function-local static, then shared by all three language
// passes.
const std::vector<Fall>& Faelle() {
    static const std::vector<Fall> f{
        {1, V::TB601_DC, [] { rechnung_cigre601_merker = 0; }, 0, "Check2", "Unvollständige Eingabe",
         {"Es wurde kein Verfahren zur Bestimmung des stationären Zustands des Leiters ausgewählt ", VE}, false, S, 'E',
         "Input incomplete !", {"You havn't selected a steady-state calculation method ! ", PC}, false},
        {2, V::TBB, [] { conductor_type = 1; }, 1, "Command3", "Unvollständige Eingabe",
         {"Es wurde das Berechnungsverfahren für Kreisringstrom-Schienen in Kombination mit Daten für ein Leiterseil "
          "ausgewählt.",
          "Bitte wählen Sie mit", "- Aus Seildatenbank auswählen -",
          "eine Kreisring-Stromschiene aus oder ändern sie das Berechnungsverfahren."},
         false, S, 'E', "Input incomplete !",
         {"You have choosen the calculation method for tubular busbars in combination with datas for an overhead "
          "conductor.",
          "Please change your selected conductor ", "within the conductor database application Q-LIM ",
          "or change the calculation method."},
         true},
        {3, V::Webs, [] { conductor_type = 3; }, 1, "Command3", "Unvollständige Eingabe",
         {"Es wurde ein Berechnungsverfahren für Leiterseile in Kombination mit Leiterdaten für Kreisring-Stromschienen "
          "ausgewählt.",
          "Bitte wählen Sie mit", "- Aus Seildatenbank auswählen -",
          "Daten für ein Leiterseil aus oder ändern sie das Berechnungsverfahren."},
         false, S, 'E', "Input incomplete !",
         {"You have choosen a calculation method for overhead conductors in combination with datas for tubular "
          "busbars.",
          "Please change your selected conductor ", "within the conductor database application Q-LIM ",
          "or change the calculation method."},
         true},
        {4, V::TBB, [] { Hoehe_ueber_NN_Text = ""; }, 0, "Text3", "Unvollständige Eingabe",
         {"Es wurde keine Angabe zur Höhe der Freileitung / Anlage über N.N. gemacht. ", VE}, false, S, 'E',
         "Input incomplete !", {"You havn't made an input for altitude above sea level. ", PC}, false},
        {5, V::TB207, [] { Seilrichtung_Nord_Text = ""; }, 0, "Text27", " Unvollständige Eingabe",
         {"Geben Sie den Winkel zwischen Seilrichtung und Nordrichtung in Grad an !"}, false, S, '-',
         "Input incomplete !", {"You havn't made an input for the conductor angle relative to north. ", PC}, false},
        {6, V::Webs, [] { geogr_Breite_Text = ""; }, 0, "Text25", "Unvollständige Eingabe",
         {"Es wurden keine Angaben zur", "geographischen Breite ", "des Spannfeldstandortes gemacht.",
          "Bitte korrigieren Sie ihre Eingabe !"},
         false, S, 'E', "Input incomplete !",
         {"You havn't made an input for the latitude ", "of the overhead line !", PC}, false},
        {7, V::Kirn, [] { geo_laeng_Text = ""; }, 0, "Text24", "Unvollständige Eingabe",
         {"Geben Sie einen Wert für den Laengengrad an !", "auf welchem sich die Leitung befindet",
          "Fuer Leitungen mit groesserer Ausdehnung ", "genuegt ein Mittelwert ", "Bitte korrigieren Sie ihre Eingabe !"},
         false, S, 'E', "Input incomplete !",
         {"You havn't made an input for the longitude ", "of the overhead line !", PC}, false},
        {8, V::Webs, [] { geo_laeng_zeit_Text = ""; }, 0, "Text26", "Unvollständige Eingabe",
         {"Geben Sie einen Wert für den Laengengrad  an !", "auf welchen sich die oertl. Standardzeit bezieht",
          "Bsp. MEZ => -15° (= 15°Ost)", "Bitte korrigieren Sie ihre Eingabe !"},
         false, S, 'E', "Input incomplete !", {"You havn't made an input for the longitude ", "of local time !", PC},
         false},
        {9, V::TB207, [] { Windgeschwindigkeit_Text = ""; }, 0, "Text11", "Unvollständige Eingabe",
         {"Es wurde keine Angabe zur  ", "Windgeschwindigkeit auf Seilhöhe gemacht", VE}, false, S, 'E',
         "Input incomplete !", {"You havn't made an input for the wind speed", "at conductor level !", PC}, false},
        {10, V::TB207,
         [] {
             // Just above the upper end of 80 m/s; the text twin uses a decimal comma.
             Windgeschwindigkeit = 80.5;
             Windgeschwindigkeit_Text = "80,5";
         },
         0, "Text11", " Fehlerhafte Eingabe",
         {"Die Eingabe für die Windgeschwindigkeit liegt nicht innerhalb der Berechnungsbandbreite von 0 bis 80 m/s !",
          "Geben Sie bitte einen geringeren Wert ein"},
         false, S, 'M', "Input incorrect !",
         {"The input for the windspeed isn't within the range of 0 to 80 m/s !", PK}, false},
        {11, V::TB601_DC, [] { Windrichtung_Nord_Text = ""; }, 0, "Text1", " Unvollständige Eingabe",
         {"Geben Sie den Winkel zwischen Windrichtung und Nordrichtung in Grad an !"}, false, S, '-',
         "Input incomplete !", {"You havn't made an input for the wind angle", "relative to north !", PC}, false},
        {12, V::TB601_DC, [] { Umgebungstemperatur_Text = ""; }, 0, "Text19", "Unvollständige Eingabe",
         {"Es wurde keine Angabe zur ", "Umgebungstemperatur gemacht.", VE}, false, S, 'E', "Input incomplete !",
         {"You havn't made an input for the ambient temperature !", PC}, false},
        // The physical range of the air, also for a value that came in by a data set.
        {12, V::TB601_DC,
         [] {
             // Far above the 60 °C end, in the exponent form a data set can carry.
             Umgebungstemperatur = 1e30;
             Umgebungstemperatur_Text = "1E+30";
         },
         0, "Text19", "Fehlerhafte Eingabe",
         {"Die Umgebungstemperatur liegt nicht innerhalb der Berechnungsbandbreite von -50 bis 60 °C !", KE}, false,
         S, 'E', "Input incorrect !", {"The input for the ambient temperature isn't within the range of -50 to 60 °C !", PK},
         false},
        {13, V::Kirn, [] { Bodentemp_Text = ""; }, 0, "Text36", " Unvollständige Eingabe",
         {"Geben Sie die Bodentemperatur in Grad Celsius an !"}, false, S, '-', "Input incomplete !",
         {"You havn't made an input for the ground temperature !", PC}, false},
        // The physical range of the ground, with Kirn (the one method that reads it).
        {13, V::Kirn,
         [] {
             // Ten degrees below the lower end of -50 °C.
             Bodentemp = -60;
             Bodentemp_Text = "-60";
         },
         0, "Text36", "Fehlerhafte Eingabe",
         {"Die Bodentemperatur liegt nicht innerhalb der Berechnungsbandbreite von -50 bis 80 °C !", KE}, false, S, 'E',
         "Input incorrect !", {"The input for the ground temperature isn't within the range of -50 to 80 °C !", PK},
         false},
        {14, V::Kirn, [] { Bodenart_Text = ""; }, 0, "Text37", " Unvollständige Eingabe",
         {"Geben Sie einen Wert für die Bodenbeschaffenheit an !"}, false, S, '-', "Input incomplete !",
         {"You havn't made an input for the ground reflectivity / albedo !", PC}, false},
        {15, V::TB601_DC, [] { Globalstrahlung_Text = ""; }, 0, "Text14", "Unvollständige Eingabe",
         {"Es wurde keine Angabe zur", "Globalstrahlung gemacht.", VE}, false, S, 'E', "Input incomplete !",
         {"You havn't made an input for the solar heating !", PC}, false},
        {15, V::TB601_DC,
         [] {
             // Below the lower end of 0 W / qm.
             Globalstrahlung = -100;
             Globalstrahlung_Text = "-100";
         },
         0, "Text14", "Fehlerhafte Eingabe",
         {"Die Globalstrahlung liegt nicht innerhalb der Berechnungsbandbreite von 0 bis 1370 W / qm !", KE}, false, S,
         'E', "Input incorrect !", {"The input for the solar heating isn't within the range of 0 to 1370 W / m2 !", PK},
         false},
        {16, V::Kirn, [] { Bewoelkungsgrad_Text = ""; }, 0, "Text43", " Unvollständige Eingabe",
         {"Geben Sie bitte einen Wert für die Bewölkung (= Bewölkungsgrad) an !"}, false, S, '-', "Input incomplete !",
         {"You havn't made an input for the clearness ratio !", PC}, false},
        {17, V::Webs, [] { Tag_Text = ""; }, 0, "Text30", " Unvollständige Eingabe",
         {"Geben Sie bitte den Kalendertag an, für welchen die Berechnung durchgeführt werden soll !"}, false, S, '-',
         "Input incomplete !", {"You havn't made an input for the calendary day !", PC}, false},
        {18, V::Webs, [] { Tag = 32; }, 0, "Text30", "Unvollständige Eingabe",
         {"Die Angabe zum Kalendertag muss zwischen 1 und 31 liegen ! Bitte korrigieren Sie Ihre Eingabe !"}, false, X,
         'E', "Input incorrect !", {"The input for calendary day isn't between the range of 1 to 31 !", PK}, false},
        {19, V::Kirn, [] { Monat_Text = ""; }, 0, "Text29", " Unvollständige Eingabe",
         {"Geben Sie bitte den Kalendermonat an, für welchen die Berechnung durchgeführt werden soll !"}, false, S, '-',
         "Input incomplete !", {"You havn't made an input for the calendary month !", PC}, false},
        {20, V::Webs, [] { Monat = 0; }, 0, "Text29", "Unvollständige Eingabe",
         {"Die Angabe zum Kalendermonat muss zwischen 1 und 12 liegen ! Bitte korrigieren Sie Ihre Eingabe !"}, false,
         X, 'E', "Input incorrect !", {"The input for calendary month isn't between the range of 1 to 12 !", PK},
         false},
        {21, V::Webs, [] { Stunden_Text = ""; }, 0, "Text28", "Unvollständige Eingabe",
         {" Geben Sie bitte die Stunden der Uhrzeit ( 00.00 -24.00 ) an, für welche die Berechnung durchgeführt werden "
          "soll !"},
         false, X, 'E', "Input incomplete !", {"You havn't made an input for the daytime hour !", PC}, false},
        {22, V::Kirn, [] { Stunden = 24; }, 0, "Text28", "Unvollständige Eingabe",
         {"Die Angabe zur Stunde muss im Bereich 0 bis 23 liegen ! Bitte korrigieren Sie Ihre Eingabe !"}, false, X,
         'E', "Input incorrect !", {"The input for the daytime hour isn't between the range of 0 to 24 !", PK}, false},
        {23, V::Webs, [] { Minuten_Text = ""; }, 0, "Text15", " Unvollständige Eingabe",
         {"Geben Sie bitte die Minuten der Uhrzeit an, für welche die Berechnung durchgeführt werden soll !"}, false,
         S, '-', "Input incomplete !", {"You havn't made an input for the minutes of daytime !", PC}, false},
        {24, V::Webs, [] { Minuten = 60; }, 0, "Text15", "Unvollständige Eingabe",
         {"Die Angabe zur Minute muss zwischen 0 und 59 liegen ! Bitte korrigieren Sie Ihre Eingabe !"}, false, X, 'E',
         "Input incorrect !", {"The input for the minutes of daytime isn't between the range of 0 to 59 !", PK},
         false},
        {25, V::Kirn, [] { Feldlaenge = 0; }, 0, "Text44", " Fehlerhafte Eingabe",
         {"Geben Sie bitte einen Wert für die Feldlaenge bzw. einen Wert groesser 0 m an !"}, false, S, '-',
         "Input incomplete !", {"You havn't made an input for the span length !", PC}, false},
        {26, V::Kirn, [] { Hoehendifferenz_Text = ""; }, 0, "Text45", " Unvollständige Eingabe",
         {"Geben Sie bitte die Höhendifferenz der Aufhängepunkte in m an !"}, false, S, '-', "Input incomplete !",
         {"You havn't made an input for the difference of altitude !", PC}, false},
        {27, V::TBB, [] { Netzfrequenz_Text = ""; }, 0, "Text17", "Unvollständige Eingabe",
         {"Es wurde keine Angabe zur", "Netzfrequenz gemacht.", VE}, false, S, 'E', "Input incomplete !",
         {"You havn't made an input for the frequency !", PC}, false},
        {28, V::TB207, [] { Netzfrequenz = 48.9; }, 0, "Text17", "Unzulässige Eingabe",
         {"Die Berechnungen nach Cigre TB 207 und/oder Kirn ",
          "können nur für Netzfrequenzen von 50 - 60 Hz durchgeführt werden.", "Bitt ändern sie den Wert der Netzfrequenz."},
         true, S, 'E', "Input incorrect !",
         {"Calculations by Cigre TB 207 or Kirn can only be carried out", "for frequencies from 50Hz - 60 Hz. ",
          "Please correct your input for frequency "},
         true},
        {29, V::TBB, [] { Netzfrequenz = 1.5; }, 0, "Text17", "Unzulässige Eingabe",
         {"Die Berechnung für Kreisring-Stromschienen", "kann nur für Frequenzen von: ",
          "von 50 Hz bis 60 Hz oder Gleichstrom 0 Hz durchgeführt werden.", "Bitte ändern sie den Wert der Netzfrequenz."},
         true, S, 'E', "Input incorrect !",
         {"Calculations by TBB 2018 can only be carried out", "for frequencies from 50Hz - 60 Hz and 0 Hz (DC). ",
          "Please correct your input for frequency "},
         true},
        {30, V::TB601_DC, [] { Netzfrequenz = 62; }, 0, "Text17", "Unzulässige Eingabe",
         {"Die Berechnungen nach Cigre TB 601 und/oder Webs ", "können nur für Frequenzen von: ",
          " 1 bis 60 Hz oder Gleichstrom (0 Hz) durchgeführt werden.", "Bitte ändern sie den Wert der Netzfrequenz."},
         true, S, 'E', "Input incorrect !",
         {"Calculations by Cigre TB 601 or Webs can only be carried out", "for frequencies from 0 Hz (DC) to 60 Hz. ",
          "Please correct your input for frequency "},
         true},
        {31, V::Webs, [] { Emissionsverhaeltnis_Text = ""; }, 0, "Text2", "Unvollständige Eingabe",
         {"Es wurde keine Angabe zum", "Emissionsverhältnis gemacht.", VE}, false, S, 'E', "Input incomplete !",
         {"You havn't made an input for the emissivity !", PC}, false},
        {32, V::Webs,
         [] {
             // Below the lower end of 0, yet the German text expected is the maximum text with its
             // request for a smaller value.
             Emissionsverhaeltnis = -0.1;
             Emissionsverhaeltnis_Text = "-0,1";
         },
         0, "Text2", " Fehlerhafte Eingabe",
         {"Maximalwert für das Emissionsverhältnis beträgt 1 (=schwarzer Körper) !",
          "Geben Sie bitte einen geringeren Wert ein"},
         false, S, 'M', "Input incorrect !", {"The input for the emissivity isn't between the range of 0 to 1 !", PK},
         false},
        {33, V::TB207, [] { Absorptionsverhaeltnis_Text = ""; }, 0, "Text31", "Unvollständige Eingabe",
         {"Es wurde keine Angabe zum", "Absorptionsverhältnis gemacht.", VE}, false, S, 'E', "Input incomplete !",
         {"You havn't made an input for the absorptivity !", PC}, false},
        {34, V::TBB,
         [] {
             // Above the upper end of 1, checked under TBB.
             Absorptionsverhaeltnis = 1.2;
             Absorptionsverhaeltnis_Text = "1,2";
         },
         0, "Text31", " Fehlerhafte Eingabe",
         {"Maximalwert für das Absorptionsverhältnis beträgt 1 (=schwarzer Körper) !",
          "Geben Sie bitte einen geringeren Wert ein"},
         false, S, 'M', "Input incorrect !", {"The input for the absorptivity isn't between the range of 0 to 1 !", PK},
         false},
        // Below the lower end: the message names it.
        {34, V::TB601_DC,
         [] {
             // Below 0 under TB601_DC, so the minimum text and its request for a larger value are
             // expected.
             Absorptionsverhaeltnis = -0.5;
             Absorptionsverhaeltnis_Text = "-0,5";
         },
         0, "Text31", " Fehlerhafte Eingabe",
         {"Minimalwert für das Absorptionsverhältnis beträgt 0 !", "Geben Sie bitte einen größeren Wert ein"}, false, S,
         'M', "Input incorrect !", {"The input for the absorptivity isn't between the range of 0 to 1 !", PK}, false},
        {35, V::TB601_DC, [] { Anzahl_Teilleiter = 9; }, 0, "Combo3", "Unvollständige Eingabe",
         {"Wählen Sie bitte die Anzahl der Teilleiter", "des zu berechnenden Leiterseilesinnerhalb der Grenzen 1 - 8 aus!"},
         false, S, 'E', "Input incomplete !", {"You havn't made a selection for the number of conductors !", PC}, false},
        {36, V::TB601_DC, [] { Leitertemp_Merker = vbFalse; }, 0, "Option1", "Unvollständige Eingabe",
         {"Es wurde keine Auswahl getroffen", "ob Seiltemperatur oder Stromstärke", "berechnet werden soll.", VE}, false,
         S, 'E', "Input incomplete !",
         {"You havn't made a selection of calculating current", "or conductor temperature !"}, false},
        {37, V::TB601_DC, [] { Leitertemp_Text = ""; }, 0, nullptr, "Unvollständige Eingabe",
         {"Es wurde keine Angabe zur", "Leitertemperatur gemacht.", VE}, false, S, 'E', "Input incomplete !",
         {"You havn't made an input for the conductor temperature !", PC}, false},
        {38, V::Webs,
         [] {
             // Current mode with the temperature text emptied; with no focus expected, the check
             // must leave the focus where the test put it.
             Leitertemp_Merker = vbFalse;
             Stromstaerke_Merker = vbTrue;
             Leitertemp_Text = "";
         },
         0, nullptr, "Unvollständige Eingabe", {"Es wurde keine Angabe zur", "Stromstaerke gemacht.", VE}, false, S, 'E',
         "Input incomplete !", {"You havn't made an input for the current !", PC}, false},
        {39, V::Kirn,
         [] {
             // With the bundle flag set too, the expected text names both temperature and current.
             Leitertemp_Merker = vbFalse;
             Stromstaerke_Merker = Stromstaerkebuendel_Merker = vbTrue;
             Leitertemp_Text = "";
         },
         0, nullptr, "Unvollständige Eingabe",
         {"Es wurde keine Angabe zur", "Leitertemperatur oder Stromstärke gemacht.", VE}, false, S, 'E',
         "Input incomplete !", {"You havn't made an input for conductor temperature or conductor current  !", PC},
         false},
        {40, V::TB207,
         [] {
             // The temperature text is not emptied here, and the focus is expected on the bundle
             // box Text39.
             Leitertemp_Merker = vbFalse;
             Stromstaerke_Merker = Stromstaerkebuendel_Merker = vbTrue;
         },
         0, "Text39", "Unvollständige Eingabe", {"Es wurde keine Angabe zur", "Stromstaerke gemacht.", VE}, false, S,
         'E', "Input incomplete !", {"You havn't made an input for the current!", PC}, false},
        // The given box emptied after a calculation filled the other current.
        {40, V::Webs,
         [] {
             // A filled bundle current does not satisfy the check while the per-conductor box is
             // empty; the focus goes to that box, Text18.
             Leitertemp_Merker = vbFalse;
             Stromstaerke_Merker = vbTrue;
             Leitertemp_Text = "";
             Stromstaerke_Text = "";
             Stromstaerke_Buendel = Stromstaerke_Buendel_Text = "1000";
         },
         0, "Text18", "Unvollständige Eingabe", {"Es wurde keine Angabe zur", "Stromstaerke gemacht.", VE}, false, S,
         'E', "Input incomplete !", {"You havn't made an input for the current !", PC}, false},
        // The temperature given again, its box empty, a current left from the current mode.
        {40, V::TB601_DC,
         [] {
             // A current of "500" does not count as the temperature input, so the temperature box
             // Text16 gets the focus.
             Leitertemp_Text = "";
             Stromstaerke = Stromstaerke_Text = "500";
         },
         0, "Text16", "Unvollständige Eingabe", {"Es wurde keine Angabe zur", "Leitertemperatur gemacht.", VE}, false,
         S, 'E', "Input incomplete !", {"You havn't made an input for the conductor temperature !", PC}, false},
        {41, V::Webs,
         [] {
             // Just above the 500 °C end.
             Leitertemp = 500.5;
             Leitertemp_Text = "500,5";
         },
         0, "Text16", "Fehlerhafte Eingabe",
         {"Die Leitertemperatur liegt nicht innerhalb der Berechnungsbandbreite von -50 bis 500 °C !", KE}, false, S,
         'E', "Input incorrect !", {"The input for the conductor temperature isn't within the range of -50 to 500 °C !", PK},
         false},
        {42, V::TB207,
         [] {
             // A negative per-conductor current, refused with the "(Teilleiter)" wording and the
             // focus on Text18.
             Leitertemp_Merker = vbFalse;
             Stromstaerke_Merker = vbTrue;
             Leitertemp_Text = "";
             Stromstaerke = Stromstaerke_Text = "-500";
         },
         0, "Text18", "Fehlerhafte Eingabe",
         {"Die Stromstärke (Teilleiter) liegt nicht innerhalb der Berechnungsbandbreite von 0 bis 1000000 A !", KE}, false,
         S, 'E', "Input incorrect !",
         {"The input for the current (single conductor) isn't within the range of 0 to 1000000 A !", PK}, false},
        {43, V::Kirn,
         [] {
             // A bundle current above the 1000000 A end, refused without "(Teilleiter)" and with
             // the focus on Text39.
             Leitertemp_Merker = vbFalse;
             Stromstaerke_Merker = Stromstaerkebuendel_Merker = vbTrue;
             Leitertemp_Text = "";
             Stromstaerke_Buendel = Stromstaerke_Buendel_Text = "1500000";
         },
         0, "Text39", "Fehlerhafte Eingabe",
         {"Die Stromstärke liegt nicht innerhalb der Berechnungsbandbreite von 0 bis 1000000 A !", KE}, false, S, 'E',
         "Input incorrect !", {"The input for the current isn't within the range of 0 to 1000000 A !", PK}, false},
    };
    // Returns a reference to the static table, so callers never copy it.
    return f;
}

class Stationaer_Pruefung : public Eingabepruefung_Test {};

TEST_F(Stationaer_Pruefung, EveryCheckFailsWithItsMessagesTabAndFocus) {
    // The table must have exactly one row per entry of the check list, so adding a check to that
    // list needs a matching row here, or this test fails before any row runs.
    ASSERT_EQ(Faelle().size(), Pruefungen_Verfahren_Ort_Wetter_Last.size());
    // LangId 3 shows no box; tab, focus and Eingabe_ok are still expected as in the two other
    // languages.
    for (int sprache : {1, 2, 3}) {
        for (const Fall& fall : Faelle()) {
            SCOPED_TRACE("check " + std::to_string(fall.nr) + ", LangId " + std::to_string(sprache));
            Verfahren_waehlen(fall.verfahren);
            // The break runs after the method choice and before Ausgangslage.
            fall.brechen();
            LangId = sprache;
            // A check that keeps the focus is started with the focus on a field of its own tab.
            Ausgangslage(fall.fokus ? 3 : 0);
            if (!fall.fokus) F().Text4.SetFocus();
            // The marker "vorher" shows which of the two buffers the check overwrote.
            Eingabemeldung = Meldungstext = "vorher";
            Eingabe_ok = vbFalse;

            M01_stationaer_eingabepruefung();

            EXPECT_EQ(Eingabe_ok, vbFalse);
            // SSTab1 must show the row's tab, 0 for every check except 2 and 3.
            EXPECT_EQ(F().SSTab1.Tab(), fall.tab);
            EXPECT_EQ(Fokus(), fall.fokus ? fall.fokus : "Text4");
            // No box is expected for language 3, so the message comparisons are skipped.
            if (sprache == 3) {
                EXPECT_TRUE(ui.messages.empty());
                continue;
            }
            // Stops the test on a wrong count, so messages[0] is valid.
            ASSERT_EQ(ui.messages.size(), 1u);
            const auto& m = ui.messages[0];
            // German: the style adds the row's icon to vbOKOnly, and puffer picks the buffer that
            // holds the prompt; for example, the 'M' rows 10, 32 and 34 expect Meldungstext to
            // hold the text and Eingabemeldung to keep "vorher".
            if (sprache == 1) {
                const std::string text = Verbunden(fall.de, fall.de_Ende);
                EXPECT_EQ(m.title, fall.de_titel);
                EXPECT_EQ(m.prompt, text);
                EXPECT_EQ(m.style, sys::vbOKOnly + fall.de_Symbol);
                EXPECT_EQ(Eingabemeldung, fall.puffer == 'E' ? text : "vorher");
                EXPECT_EQ(Meldungstext, fall.puffer == 'M' ? text : "vorher");
            } else {
                // English: every row expects the critical icon, keeps the prompt in Eingabemeldung
                // and leaves Meldungstext at "vorher", whatever puffer says.
                const std::string text = Verbunden(fall.en, fall.en_Ende);
                EXPECT_EQ(m.title, fall.en_titel);
                EXPECT_EQ(m.prompt, text);
                EXPECT_EQ(m.style, sys::vbOKOnly + sys::vbCritical);
                EXPECT_EQ(Eingabemeldung, text);
                EXPECT_EQ(Meldungstext, "vorher");
            }
        }
    }
}

// Checks 10, 32 and 34 empty the refused value: the number, its twin and its box.
TEST_F(Stationaer_Pruefung, RangeChecksEmptyTheRefusedField) {
    // One row per refused field: its box name, the number, its text twin, an out-of-range value
    // and that value as text with a decimal comma.
    const struct {
        const char* box;
        double* zahl;
        std::string* zwilling;
        double wert;
        const char* text;
    } faelle[] = {{"Text11", &Windgeschwindigkeit, &Windgeschwindigkeit_Text, 80.5, "80,5"},
                  {"Text2", &Emissionsverhaeltnis, &Emissionsverhaeltnis_Text, 1.01, "1,01"},
                  {"Text31", &Absorptionsverhaeltnis, &Absorptionsverhaeltnis_Text, -0.5, "-0,5"}};
    // Each pass sets up its own method, values and message list.
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.box);
        Verfahren_waehlen(V::TB601_DC);
        // The box is given "0,5" first, so an empty box after the check shows that the check
        // emptied it.
        ui::TextBox& box = F().Get<ui::TextBox>(fall.box);
        box.SetText("0,5");
        *fall.zahl = fall.wert;
        *fall.zwilling = fall.text;
        ui.clear();
        M01_stationaer_eingabepruefung();
        EXPECT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(Eingabe_ok, vbFalse);
        // The refused number is expected to be set back to 0, its twin and box to be emptied, and
        // the focus to be on the box.
        EXPECT_EQ(*fall.zahl, 0);
        EXPECT_EQ(*fall.zwilling, "");
        EXPECT_EQ(box.Text(), "");
        EXPECT_TRUE(box.HasFocus());
    }
}

}  // namespace
