// Every caption of the input window in both languages: the expected rows are the
// window's caption table as written down for the users, one row per control.
#include <string>
#include <vector>

#include "form1_fixture.h"

namespace {

struct Erwartet {
    const char* name;
    int index;
    const char* de;
    const char* en;
    bool fest;  // keeps its design text in both languages
};

// The Symbol-font "W" of the resistivity unit is shown as the omega itself.
const char* Omega(const Erwartet& e, const char* text) {
    return std::string(e.name) == "Label2" && (e.index == 26 || e.index == 46) ? "Ω" : text;
}

const std::vector<Erwartet> kBeschriftungen{
    {"Befehl5", -1, "Auswahl aus Schnellzugriff-Tabelle", "Quick-Access-Table...", false},
    {"Command9", -1, "Einlesen Meßwerte aus Meßwerttabelle", "Read from measure table", false},
    {"Frame1", -1, "Angaben zum Projekt:", "project data:", false},
    {"Label1", 0, "Projekt:", "project:", false},
    {"Label1", 1, "Bearbeiter:", "operator:", false},
    {"Label1", 2, "Datum:", "date:", false},
    {"Label1", 3, "Firma / Abteilung:", "company/depart.:", false},
    {"Frame7", -1, "Verfahren zur Bestimmung des Zustandes des Leiters nach ...", "calculation method by ...", false},
    {"Check5", -1, "Cigre TB 601 - 2014 ( Leiterseil > 100°C / statisch && transient )", "Cigre TB 601 - 2014 ( overhead conductor > 100°C / steady && unsteady state )", false},
    {"Check2", -1, "Cigre TB 207 - 2002  ( Leiterseil /  statisch && transient )", "Cigre TB 207 - 2002  ( overhead conductor / steady && unsteady state )", false},
    {"Check6", -1, "RWTH Aachen /  Puffer 2018 ( Kreisring-Stromschiene / statisch && transient )", "RWTH Aachen /  Puffer ( Tubular bus bar / steady && unsteady state )", false},
    {"Check4", -1, "KIRN - 1987  ( Leiterseil / statisch )", "KIRN - 1987  ( overhead conductor / steady state)", false},
    {"Check3", -1, "WEBS - 1963 ( Leiterseil / statisch )", "WEBS - 1963 ( overhead conductor / steady state)", false},
    {"Rahmen4", -1, "Geographische Angaben:", "geographical data:", false},
    {"Label1", 4, "Höhe der Freileitung / Anlage über N.N:", "altitude above sea level:", false},
    {"Label1", 5, "Winkel Leiter-/ Nordrichtung:", "conductor angle relative to North:", false},
    {"Label1", 6, "geographischer Breitengrad:", "latitude:", false},
    {"Label1", 7, "geographischer Längengrad:", "longitude:", false},
    {"Label1", 8, "Längengrad der örtlichen Standardzeit:", "longitude of local standard time:", false},
    {"Label1", 15, "m", "m", false},
    {"Label1", 16, "°", "°", false},
    {"Label1", 17, "°", "°", false},
    {"Label1", 18, "°", "°", false},
    {"Label1", 19, "°", "°", false},
    {"Rahmen2", -1, "Angaben zur Umgebung:", "ambient data:", false},
    {"Label1", 9, "Windgeschwindigkeit in Leiterhöhe:", "wind speed at conductor level:", false},
    {"Label1", 10, "Winkel Wind- / Nordrichtung:", "wind angle relative to North:", false},
    {"Label1", 64, "Umgebungstemperatur:", "ambient temperature:", false},
    {"Label1", 11, "Bodentemperatur:", "ground temperature:", false},
    {"Label1", 12, "Bodenbeschaffenheit (Albedo):", "ground reflectivity / albedo / albedo:", false},
    {"Label1", 13, "Globalstrahlung:", "solar heating:", false},
    {"Label1", 14, "Bewölkungsgrad:", "clearness ratio:", false},
    {"Label1", 20, "m / s", "m / s", false},
    {"Label1", 21, "°", "°", false},
    {"Label1", 22, "° C", "° C", false},
    {"Label1", 23, "° C", "° C", false},
    {"Label1", 24, "W / qm", "W / m2", false},
    {"Command15", -1, "Anzeige der benötigte Eingabedaten für die jeweiligen Berechnungsverfahren", "Show necessary input data for the calculation methods", false},
    {"Label1", 37, "Datenfelder mit grauer Beschriftung = für die Berechnung nicht relevante Daten mit zusätzlichen Infos", "Data fields with grey captions = data not relevant for the calculation, with additional information", false},
    {"Rahmen1", -1, "Datum und Uhrzeit:", "date and time :", false},
    {"Label1", 25, "Datum (Tag. Monat):", "date (day.month):", false},
    {"Label1", 27, "Uhrzeit (Stunden:Minuten):", "time (hour:minute):", false},
    {"Label1", 26, " .", " .", true},
    {"Label1", 28, " :", " :", true},
    {"Rahmen3", -1, "Angaben zur Leitung:", "overhead line data:", false},
    {"Label1", 29, "Spannfeldlänge:", "span length:", false},
    {"Label1", 60, "Anzahl Teilleiter:", "number of conductors:", false},
    {"Label1", 31, "Höhendifferenz der Aufhängepunkte:", "difference of altitude:", false},
    {"Option2", -1, "Stromstärke (Teilleiter):", "current (single conductor):", false},
    {"Label1", 33, "Netzfrequenz:", "frequency:", false},
    {"Option9", -1, "Stromstärke:", "current:", false},
    {"Command8", -1, "E-Vehältnis berechnen", "Calculate emissivity", false},
    {"Label1", 35, "Emissionsverhältnis:", "emissivity:", false},
    {"Label1", 39, "Absorptionsverhältnis:", "absorptivity:", false},
    {"Option1", -1, "Leitertemperatur:", "conductor temperature:", false},
    {"Label1", 30, "m", "m", false},
    {"Label1", 32, "m", "m", false},
    {"Label1", 38, "A", "A", false},
    {"Label1", 61, "A", "A", false},
    {"Label1", 34, "Hz", "Hz", false},
    {"Label1", 36, "° C", "° C", false},
    {"Command3", -1, "Leiter aus Seil- / Stromschienen-Datenbank auswählen", "Select conductor from conductor database (Q-LIM)", false},
    {"Command4", -1, "Ausgewählten Leiter in Berechnungsprogramm übernehmen", "Read-in the selected conductor to the calculation program", false},
    {"Label2", 0, "Bezeichnung 1:", "identificator 1:", false},
    {"Label2", 1, "Bezeichnung 2:", "identificator 2:", false},
    {"Label2", 2, "Norm:", "standard:", false},
    {"Label2", 3, "gültig ab (Jahr):", "valid since (year):", false},
    {"Label2", 4, "Monat:", "month:", false},
    {"Label2", 79, "Leiterart:", "conductor type:", false},
    {"Label2", 80, "Leiteroberfläche:", "conductor shape:", false},
    {"Option11", -1, "Berechnung mit DC-Widerstand bei 20°C:", "calculation with DC-resistance at 20°C:", false},
    {"Option10", -1, "oder mit Frequenz:", "or with frequency:", false},
    {"Label2", 75, "u. DC-Resistivität + DC-T-Koeffizent(en)", "and DC-resistivity + T-coefficient(s)", false},
    {"Label2", 57, "AC-Widerstand 1 (niedrigster Wert):", "AC-resistance 1 (lowest value):", false},
    {"Label2", 60, "AC-Widerstand 2 (aufsteigender Wert):", "AC-resistance 2 (ascending value):", false},
    {"Label2", 66, "AC-Widerstand 3 (aufsteigender Wert):", "AC-resistance 3 (ascending value):", false},
    {"Label2", 67, "AC-Widerstand 4 (aufsteigender Wert):", "AC-resistance 4 (ascending value):", false},
    {"Label2", 68, "AC-Widerstand 5 (aufsteigender Wert):", "AC-resistance 5 (ascending value):", false},
    {"Label2", 59, "AC-Widerstand 6 (höchster Wert):", "AC-resistance 6 (highest value):", false},
    {"Label2", 69, "bei:", "at:", false},
    {"Label2", 70, "bei:", "at:", false},
    {"Label2", 71, "bei:", "at:", false},
    {"Label2", 73, "bei:", "at:", false},
    {"Label2", 72, "bei:", "at:", false},
    {"Label2", 83, "bei:", "at:", false},
    {"Label2", 10, "Ohm/km", "Ohms/km", false},
    {"Label2", 58, "Ohm/km", "Ohm/km", true},
    {"Label2", 62, "Ohm/km", "Ohm/km", true},
    {"Label2", 64, "Ohm/km", "Ohm/km", true},
    {"Label2", 65, "Ohm/km", "Ohm/km", true},
    {"Label2", 82, "Ohm/km", "Ohm/km", true},
    {"Label2", 74, "Ohm/km", "Ohm/km", true},
    {"Label1", 57, "° C", "° C", true},
    {"Label1", 58, "° C", "° C", true},
    {"Label1", 66, "° C", "° C", true},
    {"Label1", 67, "° C", "° C", true},
    {"Label1", 68, "° C", "° C", true},
    {"Label1", 51, "° C", "° C", true},
    {"Label2", 81, "Hz", "Hz", true},
    {"Label2", 5, "Querschnittsfläche:", "total cross section area:", false},
    {"Label2", 7, "Durchmesser:", "total diameter:", false},
    {"Check7", -1, "GMR - Geometrischer Ersatz-Radius:", "GMR - geometric mean radius:", false},
    {"Command1", -1, "?", "?", true},
    {"Label2", 11, "Leiter -:", "conductor-layer data:", false},
    {"Label2", 12, "Drahtanzahl:", "number of wires:", false},
    {"Label2", 15, "Drahtlagenanzahl:", "number of layers:", false},
    {"Label2", 16, "Querschnittsfläche:", "cross section area:", false},
    {"Label2", 18, "Material-Dichte:", "density of material:", false},
    {"Label2", 20, "Spez. Wärmekapazität:", "heat capacity:", false},
    {"Label2", 22, "T-Koeffizient Wärmekap:", "temperature coefficient heat capacity:", false},
    {"Label2", 24, "DC-Resistivität:", "DC-Resistivity at 20°C :", false},
    {"Label2", 28, "linearer T-Koeff. DC-Resistivität:", "linear temperature coefficient DC-resistivity:", false},
    {"Label2", 9, "quadratischer T-Koeff. DC-Resistivität:", "quadratic temperature coefficient DC-resistivity:", false},
    {"Label2", 30, "Träger -:", "Core data:", false},
    {"Label2", 31, "Drahtanzahl*:", "number of wires*:", false},
    {"Label2", 32, "Drahtdurchmesser*:", "diameter of wire*:", false},
    {"Label2", 34, "Kerndurchmesser:", "core diameter*:", false},
    {"Label2", 36, "Kernquerschnitt:", "cross section area*:", false},
    {"Label2", 38, "Material-Dichte*:", "density of material*:", false},
    {"Label2", 40, "Spez. Wärmekapazität*:", "heat capacity*:", false},
    {"Label2", 42, "T-Koeffizient Wärmekap.*:", "temperature coefficient heat capacity*:", false},
    {"Label2", 44, "DC-Resistivität:", "DC-Resistivity at 20°C *:", false},
    {"Label2", 48, "linearer T-Koeff. DC-Resistivität:", "linear temperature coefficient DC-resistivity:", false},
    {"Label2", 76, "quadratischer T-Koeff. DC-Resistivität:", "quadratic temperature coefficient DC-resistivity:", false},
    {"Label2", 50, "Dauerstrombelastbarkeit:", "cont. current carrying capacity:", false},
    {"Label2", 52, "bei max. zulässiger Leiter-Temperatur:", "at conductor temperature:", false},
    {"Bezeichnung21", 13, "Anmerkung:", "note:", false},
    {"Label2", 8, "mm", "mm", false},
    {"Label2", 14, "mm", "mm", false},
    {"Label2", 33, "mm", "mm", false},
    {"Label2", 35, "mm", "mm", false},
    {"Label2", 61, "mm", "mm", true},
    {"Label2", 6, "qmm", "mm2", false},
    {"Label2", 17, "qmm", "mm2", false},
    {"Label2", 37, "qmm", "mm2", false},
    {"Label2", 19, "kg / m^3", "kg / m^3", false},
    {"Label2", 39, "kg / m^3", "kg / m^3", false},
    {"Label2", 21, "J / kg*K", "J / kg*K", false},
    {"Label2", 41, "J / kg*K", "J / kg*K", false},
    {"Label2", 23, "10^-3 / K", "10^-3 / K", false},
    {"Label2", 43, "10^-3 / K", "10^-3 / K", false},
    {"Label2", 25, "n", "n", false},
    {"Label2", 45, "n", "n", false},
    {"Label2", 26, "W", "W", false},
    {"Label2", 46, "W", "W", false},
    {"Label2", 27, "m", "m", false},
    {"Label2", 47, "m", "m", false},
    {"Label2", 29, "10^-3 / K", "10^-3 / K", false},
    {"Label2", 49, "10^-3 / K", "10^-3 / K", false},
    {"Label2", 77, "10^-7 / K^2", "10^-7 / K^2", true},
    {"Label2", 78, "10^-7 / K^2", "10^-7 / K^2", true},
    {"Label2", 51, "A", "A", false},
    {"Label2", 53, "°C", "°C", false},
    {"Command16", -1, "Anzeige der benötigte Eingabedaten für die jeweiligen Berechnungsverfahren", "Show necessary input data for the calculation methods", false},
    {"Label1", 52, "Datenfelder mit grauer Beschriftung = für die Berechnung nicht relevante Daten mit zusätzlichen Infos", "Data fields with grey captions = data not relevant for the calculation, with additional information", false},
    {"Frame8", -1, "Eingabewerte zur Berechnung der Oberflächen- und Kerntemperatur des Leiterseils - relevant insbesondere bei Verbundleitern und Betriebstemperaturen oberhalb 100°C", "input data for calculation of conductor surface- and core-temperatur - relevant in particular for steel reinforced or composite conductors and temperatures above 100°C", false},
    {"Label2", 55, "Radiale thermische Leitfähigkeit bei monometallischen Leitern (Bsp. AL1) bzw. bei Verbundleitern (Bsp. Al/St) unterhalb KPT:", "radial thermal conductivity of monometallic (e.g. AAAC) or steel reinforced or composite conductors (e.g. ACSR) below KPT:", false},
    {"Label2", 54, "Knie-Punkt-Temperatur KPT bei Verbundleitern:", "knee-point-temperature KPT of steel reinforced or composite conductors:", false},
    {"Label2", 56, "Radiale thermische Leitfähigkeit bei Verbundleitern oberhalb KPT:", "radial thermal conductivity of steel reinforced or composite conductors above KPT:", false},
    {"Command10", -1, "?", "?", true},
    {"Label1", 49, "W / m * K", "W / m * K", true},
    {"Label1", 50, "W / m * K", "W / m * K", true},
    {"Label1", 40, "° C", "° C", true},
    {"Label74", -1, "Iterationsschritte Temperaturermittlung:", "iteration steps temperature calculation:", false},
    {"Label36", 1, "Temperatur Seil-Oberfläche (TB 601):", "temperature conductor surface (TB 601):", false},
    {"Label36", 2, "Temperatur Seilkern (TB 601):", "temperature conductor core (TB 601):", false},
    {"Label62", 1, "A", "A", true},
    {"Label62", 3, "A", "A", true},
    {"Label62", 4, "A", "A", true},
    {"Label62", 5, "A", "A", true},
    {"Label62", 2, "°C", "°C", true},
    {"Label62", 24, "°C", "°C", true},
    {"Frame4", -1, "Wärmebilanz-Gleichung Einzelleiter:", "heat balance equation - single conductor:", false},
    {"Frame3", -1, "Windgeschwindigkeit- / Leitertemperatur- / Strom-Tabelle", "wind speed- / conductor temperature- / current - table", false},
    {"Command5", -1, "Berechnen", "Calculate", false},
    {"Label37", 49, "Seiltemperatur :", "Seiltemperatur :", true},
    {"Label63", 0, "bis:", "to:", false},
    {"Label64", 2, "Schrittweite:", "step:", false},
    {"Label39", -1, "°C", "°C", true},
    {"Label65", 3, "°C", "°C", false},
    {"Label71", -1, "Seil- Temperatur          (°C)", "conductor temperature          (°C)", false},
    {"Label66", 0, "Windgeschwindigkeit (m/s)", "wind speed (m/s)", false},
    {"Label66", 1, "Cigre TB 601 / Cigre TB 207 / Webs / Kirn", "Cigre TB 601 / Cigre TB 207 / Webs / Kirn", true},
    {"Label90", -1, "Azimut:", "azimut:", false},
    {"Label88", -1, "Iterationschritte:", "iteration steps", false},
    {"Label94", -1, "Winkel Wind / Leiter:", "angle Wind / Conductor:", false},
    {"Label96", -1, "Wind _I_ Leiter:", "wind _I_ conductor:", false},
    {"Label92", -1, "Meßwert Stromstärke:", "measured value current:", false},
    {"Label93", -1, "Meßwert Leiter-Temperatur:", "measured value conductor temperature:", false},
    {"Label86", -1, "-", "-", false},
    {"Label73", -1, "-", "-", false},
    {"Label95", -1, "-", "-", false},
    {"Label98", -1, "-", "-", false},
    {"Command2", 0, "Speichern in Schnellzugriff-Tabelle", "Save in Quick-Access-Table", false},
    {"Command6", -1, "Graphische Darstellung", "Diagram Steady-State-Calculation ", false},
    {"Befehl6", -1, "Ausdruck: Stromstärkeberechnung +&Tabelle", "Print: Calculation + table", false},
    {"Label1", 41, "Ausgangszustand:", "Starting situation:", false},
    {"Label1", 42, "Als Ausgangszustand wird der aktuell berechnete statische Zustand nach Cigre angenommen, das Seil befindet sich zum Zeitpunkt t0 = 0 sec im thermischen Gleichgewicht.", "The calculated Steady-State by Cigré is assumed as starting situation, the conductor is at time t0 = 0 sec in thermal equilibrium.", false},
    {"Label1", 53, "Stromstärke des Einzel-Leiteres im Ausgangszustand:", "current of single conductor at starting situation:", false},
    {"Label1", 54, "Leitertemperatur im Ausgangszustand:", "conductor temperature at starting situation:", false},
    {"Label1", 44, "Zustandsänderung 1:", "change-of-state 1:", false},
    {"Label1", 43, "Zustandsänderung 2:", "change-of-state 2:", false},
    {"Label1", 45, "Zustandsänderung 3:", "change-of-state 3:", false},
    {"Label1", 46, "Zustandsänderung 4:", "change-of-state 4:", false},
    {"Label1", 47, "Zustandsänderung 5:", "change-of-state 5:", false},
    {"Label1", 48, "Zustandsänderung 6:", "change-of-state 6:", false},
    {"Option3", 1, "Stromstärke neu:", "current (new):", false},
    {"Option4", 1, "Stromstärke neu:", "current (new):", false},
    {"Option6", 1, "Stromstärke neu:", "current (new):", false},
    {"Option7", 1, "Stromstärke neu:", "current (new):", false},
    {"Option8", 1, "Stromstärke neu:", "current (new):", false},
    {"Option5", 1, "Stromstärke neu:", "Current (new):", false},
    {"Option3", 2, "Temperatur neu:", "temperature (new):", false},
    {"Option4", 2, "Temperatur neu:", "temperature (new):", false},
    {"Option5", 2, "Temperatur neu:", "temperature (new):", false},
    {"Option6", 2, "Temperatur neu:", "temperature (new):", false},
    {"Option7", 2, "Temperatur neu:", "temperature (new):", false},
    {"Option8", 2, "Temperatur neu:", "temperature (new):", false},
    {"Option3", 3, "Zeitdauer:", "period:", false},
    {"Option4", 3, "Zeitdauer:", "period:", false},
    {"Option5", 3, "Zeitdauer:", "period:", false},
    {"Option6", 3, "Zeitdauer:", "period:", false},
    {"Option7", 3, "Zeitdauer:", "period:", false},
    {"Option8", 3, "Zeitdauer:", "period:", false},
    {"Label61", 3, "A", "A", true},
    {"Label61", 2, "A", "A", true},
    {"Label61", 4, "A", "A", true},
    {"Label61", 5, "A", "A", true},
    {"Label61", 6, "A", "A", true},
    {"Label61", 7, "A", "A", true},
    {"Label62", 10, "°C", "°C", true},
    {"Label62", 7, "°C", "°C", true},
    {"Label62", 13, "°C", "°C", true},
    {"Label62", 16, "°C", "°C", true},
    {"Label62", 19, "°C", "°C", true},
    {"Label62", 22, "°C", "°C", true},
    {"Label62", 9, "min", "min", true},
    {"Label62", 6, "min", "min", true},
    {"Label62", 12, "min", "min", true},
    {"Label62", 15, "min", "min", true},
    {"Label62", 20, "min", "min", true},
    {"Label62", 23, "min", "min", true},
    {"Label62", 11, "sec", "sec", true},
    {"Label62", 8, "sec", "sec", true},
    {"Label62", 14, "sec", "sec", true},
    {"Label62", 17, "sec", "sec", true},
    {"Label62", 18, "sec", "sec", true},
    {"Label62", 21, "sec", "sec", true},
    {"Command13", 1, "-", "-", true},
    {"Command13", 2, "-", "-", true},
    {"Command13", 3, "-", "-", true},
    {"Command13", 4, "-", "-", true},
    {"Command13", 5, "-", "-", true},
    {"Command13", 6, "-", "-", true},
    {"Command12", -1, "Zustandsänderungen berechnen", "Run Unsteady-State-Calculation", false},
    {"Command2", 1, "Speichern in Schnellzugriff-Tabelle", "Save in Quick-Access-Table", false},
    {"Command11", -1, "Graphische Darstellung", "Diagram Unsteady-State-Calculation ", false},
    {"Command14", -1, "Ausdruck: Ergebnisse Zustandsänderung", "Print", false},
    {"Label1", 55, "Es erfolgte eine Eingabeänderung, die angezeigten Zustandsänderungen sind daher nicht mehr aktuell, bitte neu berechnen !", "There has been a change of input data, please run a new Unsteady-State-Calculation !", false},
    {"Label1", 59, "Achtung: Transiente Berechnung ohne Berücksichtigung des Temperaturkoeffizienten der Wärmekapazität !", "Attention: The Unsteady-State-Calculation runs without consideration of the heat capacity temperature coeffizient !", false},
    {"mDatei", -1, "Datei", "File", false},
    {"mneu", -1, "Neu", "New", false},
    {"mtrenn11", -1, "-", "-", true},
    {"mOeffnendatenbank", -1, "Öffnen (Access-Datenbankformat *.mdb)...", "Open (Access database format *.mdb)...", false},
    {"mSpeicherndatenbank", -1, "Speichern (Access-Datenbankformat *.mdb)", "Save (Access database format *.mdb)...", false},
    {"mbestehendeDatenbank", -1, "in bestehender Datenbank...", "in existing database...", false},
    {"mneueDatenbank", -1, "in neuer Datenbank...", "in new database...", false},
    {"mtrenn12", -1, "-", "-", true},
    {"mZurueck", -1, "Zurück", "Back", false},
    {"mMeßwertaufnahme", -1, "Meßwertaufnahme", "Measuring window", false},
    {"mEinstellungen", -1, "Einstellungen", "Settings", false},
    {"mVerzeichnispfad", -1, "Verzeichnispfad der Seildatenbank festlegen...", "Specify path for conductor database (Q-LIM)... ", false},
    {"mVerzeichnispfad_berech", -1, "Verzeichnispfad der &Berechnungsdaten festlegen...", "Specify path for calculation tables... ", false},
    {"mVerzeichnispfad_worstc", -1, "Verzeichnispfad der &Schnellzugriff-Tabelle festlegen...", "Specify path for quick-access-table... ", false},
    {"mtrenn32", -1, "-", "-", true},
    {"mBerechnungs_e", -1, "Berechnungs- u. Anzeige-Einstellungen festlegen...", "Specify calculation- and display-settings...", false},
    {"mtrenn121", -1, "-", "-", true},
    {"mDruckvorschau", -1, "Druckvorschau", "Print preview", false},
    {"mDruckvorschau_ein", -1, "Ein", "On", false},
    {"mDruckvorschau_aus", -1, "Aus", "Off", false},
    {"mtrenn52", -1, "-", "-", true},
    {"mProgrammstart", -1, "Programmstart", "Program start", false},
    {"mstart_startfenster", -1, "Startfenster", "Starting window", false},
    {"mstartMesswertaufnahme", -1, "Fenster &Meßwertaufnahme", "Measuring window", false},
    {"mlanguage", -1, "Sprache", "Language", false},
    {"mlanguageUserinterface", -1, "Ben&utzeroberfläche", "Screen", false},
    {"m_userinterface_english", -1, "Englisch", "English", false},
    {"m_userinterface_german", -1, "Deutsch", "German", false},
    {"mlanguage_print", -1, "Aus&druck", "Printer", false},
    {"m_printer_english", -1, "Englisch", "English", false},
    {"m_printer_german", -1, "Deutsch", "German", false},
    {"m_sprachwahlprogrammstart", -1, "Sprachaus&wahl bei Programmstart anzeigen", "Show dialog for language choice when program starts", false},
    {"Mhilfe", -1, "Hilfe", "Help", false},
    {"muserbook", -1, "Ben&utzerhandbuch (PDF)", "User &manual (PDF)", false},
    {"mquicktutorial", -1, "Kurz&anleitung (PDF)", "Quick &tutorial (PDF)", false},
    {"mshortdescription", -1, "Kurz&beschreibung (PDF)", "Short &description (PDF)", false},
    {"mtrenn43", -1, "-", "-", true},
    {"mInfo1", -1, "Info...", "Info...", false},
    {"mBeenden", -1, "Beenden", "Exit", false},
};

class Form1Captions : public Form1Test {
protected:
    void Pruefen(int lang) {
        Form1& f = F();
        // Dirty every caption first: a row the caption method misses shows up.
        // The start-state labels keep any text but their design ones (a shown start
        // state), so they get the other language's design text instead; the result's
        // details keep any text (a result shown), so they start empty.
        for (const Erwartet& e : kBeschriftungen) {
            if (e.fest) continue;
            const bool startzustand = std::string(e.name) == "Label1" && (e.index == 53 || e.index == 54);
            const std::string n = e.name;
            const bool detail = n == "Label86" || n == "Label73" || n == "Label95" || n == "Label98";
            f.Get<ui::Control>(e.name, e.index)
                .SetCaption(startzustand ? (lang == 2 ? e.de : e.en) : detail ? "" : "?");
        }
        LangId = static_cast<int16_t>(lang);
        Programmtitel2 = lang == 2 ? "english title" : "deutscher Titel";
        f.Beschriftung_setzen();
        for (const Erwartet& e : kBeschriftungen) {
            SCOPED_TRACE(std::string(e.name) + "(" + std::to_string(e.index) + ")");
            const ui::Control& c = f.Get<ui::Control>(e.name, e.index);
            EXPECT_EQ(c.Caption(), Omega(e, e.fest ? e.de : (lang == 2 ? e.en : e.de)));
        }
        EXPECT_EQ(f.Caption(), Programmtitel2);
    }
};

TEST_F(Form1Captions, GermanSetsEveryRowOfTheTable) { Pruefen(1); }

TEST_F(Form1Captions, EnglishSetsEveryRowOfTheTableAndFixedRowsKeepTheirDesignText) { Pruefen(2); }

TEST_F(Form1Captions, TabTitlesShowDoubledAmpersandsOnce) {
    Form1& f = F();
    LangId = 2;
    f.Beschriftung_setzen();
    const char* en[4] = {"calculation method & input data", "conductor data", "result steady-state-calculation",
                         "input data & result unsteady-state-calculation"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ui::DisplayText(f.SSTab1.TabCaption(i)), en[i]);
    EXPECT_EQ(ui::DisplayText(f.Check2.Caption()), "Cigre TB 207 - 2002  ( overhead conductor / steady & unsteady state )");
    LangId = 1;
    f.Beschriftung_setzen();
    EXPECT_EQ(f.SSTab1.TabCaption(3), "Eingabe Zustandsänderungen u. Ergebnisse transiente Zustände");
    EXPECT_EQ(ui::DisplayText(f.Befehl6.Caption()), "Ausdruck: Stromstärkeberechnung +Tabelle");
}

TEST_F(Form1Captions, InputDependentLabels) {
    Form1& f = F();
    const struct {
        int lang, type, shape, tbb;
        const char *label3, *label45, *label2_13;
    } faelle[] = {
        {1, 0, 0, 0, "Leiterart nicht definiert", "Art der Leiteroberfläche nicht definiert", "Drahtdurchmesser:"},
        {2, -3, -1, 1, "conductor type is not defined", "conductor shape is not defined", "material thickness:"},
        {2, 3, 1, 0, "tubular busbar", "conductor with round wires in outer strand", "diameter of wire:"},
        {1, 3, 2, 1, "Kreisring-Stromschiene",
         "Stromschiene oder Leiterseil mit glatter Oberfläche in der äußeren Lage (Bsp. Trapezoid-Drähte)",
         "Wandstärke:"},
        {2, 1, 2, 0, "homogenous, monometallic, non ferrous conductor (e.g. AL1 - AL7 ; AAAC)",
         "busbar or conductor with smooth shape in outer strand (e.g. trapezoid wires)", "diameter of wire:"},
        {1, 2, 1, 0, "Verbundleiter mit Kern aus magnetischen Material / Stahl  (Bsp. ACSR)",
         "Leiterseil mit  Runddrähten in der äußeren Lage", "Drahtdurchmesser:"},
        {2, 4, 1, 0, "composite core conductor with non ferrous core (e.g. ACCR ; ACCC)",
         "conductor with round wires in outer strand", "diameter of wire:"},
    };
    for (const auto& fall : faelle) {
        LangId = static_cast<int16_t>(fall.lang);
        conductor_type = static_cast<int16_t>(fall.type);
        conductor_shape = static_cast<int16_t>(fall.shape);
        rechnung_TBB_merker = static_cast<int16_t>(fall.tbb);
        f.Beschriftung_setzen();
        EXPECT_EQ(f.Label3.Caption(), fall.label3);
        EXPECT_EQ(f.Label45.Caption(), fall.label45);
        EXPECT_EQ(f.Label2(13).Caption(), fall.label2_13);
    }
    // Codes above the known ones leave the labels as they are.
    conductor_type = 5;
    conductor_shape = 3;
    f.Beschriftung_setzen();
    EXPECT_EQ(f.Label3.Caption(), "composite core conductor with non ferrous core (e.g. ACCR ; ACCC)");
    EXPECT_EQ(f.Label45.Caption(), "conductor with round wires in outer strand");
}

TEST_F(Form1Captions, BundleListIsRefilledAndItsChoiceKeptOrRepaired) {
    Form1& f = F();
    int klicks = 0;
    f.Combo3.Click = [&] { ++klicks; };
    const char* de[8] = {" Einzel-Leiter ", " Doppel-Leiter ", " 3er-Leiter ", " 4er-Leiter ",
                         " 5er-Leiter ",    " 6er-Leiter ",    " 7er-Leiter ", " 8er-Leiter "};
    const char* en[8] = {" single conductor ",   " 2-conductor-bundle ", " 3-conductor-bundle ", " 4-conductor-bundle ",
                         " 5-conductor-bundle ", " 6-conductor-bundle ", " 7-conductor-bundle ", " 8-conductor-bundle "};
    for (int n = 1; n <= 8; ++n) {
        Anzahl_Teilleiter = static_cast<int16_t>(n);
        LangId = static_cast<int16_t>(n % 2 ? 1 : 2);
        klicks = 0;
        f.Beschriftung_setzen();
        ASSERT_EQ(f.Combo3.ListCount(), 8);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(f.Combo3.List(i), LangId == 2 ? en[i] : de[i]);
        EXPECT_EQ(f.Combo3.ListIndex(), n - 1);
        EXPECT_EQ(klicks, 1) << "the bundle size counts as chosen again";
    }
    for (int falsch : {0, 9, -1}) {
        Anzahl_Teilleiter = static_cast<int16_t>(falsch);
        f.Beschriftung_setzen();
        EXPECT_EQ(Anzahl_Teilleiter, 1);
        EXPECT_EQ(f.Combo3.ListIndex(), 0);
    }
}

// The details show "-" until a result fills them, and keep that result through every
// later activation (closing the diagram or the preview runs the caption method).
TEST_F(Form1Captions, ValueLabelsOfTheDetailRowGetTheirDashOnceAndKeepAResultAndOtherLanguagesChangeNothing) {
    Form1& f = F();
    for (ui::Label* l : {&f.Label73, &f.Label86, &f.Label95, &f.Label98}) l->SetCaption("");
    f.Beschriftung_setzen();
    for (ui::Label* l : {&f.Label73, &f.Label86, &f.Label95, &f.Label98}) EXPECT_EQ(l->Caption(), "-");
    for (ui::Label* l : {&f.Label73, &f.Label86, &f.Label95, &f.Label98}) l->SetCaption("12");
    f.Beschriftung_setzen();
    for (ui::Label* l : {&f.Label73, &f.Label86, &f.Label95, &f.Label98}) EXPECT_EQ(l->Caption(), "12");
    LangId = 3;
    f.Label73.SetCaption("7");
    f.Combo3.SetListIndex(2);
    Anzahl_Teilleiter = 4;  // after the list's own choice, so list and count differ
    f.Beschriftung_setzen();
    EXPECT_EQ(f.Label73.Caption(), "7");
    EXPECT_EQ(f.Combo3.ListIndex(), 2);
    EXPECT_EQ(Anzahl_Teilleiter, 4);
    EXPECT_EQ(f.Mhilfe.Caption(), "Hilfe");
}

}  // namespace
