// Table and diagram ranges of the result tab: the step-width list, and the range check
// of the diagram button with its saved copies of the values a diagram sweep overwrites.
#include <string>

#include "frame/mod01.h"
#include "input/form1.h"
#include "input/form1_field_rule.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"
#include "results/frm_graph_steady.h"
#include "results/m06_sicherung.h"

namespace {

// Combo1's list index selects the entry, so position i in each array stands for list item i. The
// array order must follow the order of the list.
struct Schritt {
    const char* text;
    double wert;
};
const Schritt Temperaturschritte[] = {{"10", 10}, {"5", 5}, {"2", 2}, {"1", 1}};
const Schritt Stromschritte[] = {{"100", 100}, {"50", 50}, {"20", 20}, {"10", 10}, {"5", 5}, {"2", 2}, {"1", 1}};

// Joins the lines with CRLF; for example {"a", "b"} gives "a\r\nb", and an empty list gives an
// empty string.
std::string Zeilen(const std::vector<const char*>& zeilen) {
    std::string s;
    for (const char* z : zeilen) {
        if (!s.empty()) s += "\r\n";
        s += z;
    }
    return s;
}

}  // namespace

// The six checks in their order; each with the current range and the temperature range.
const std::vector<Form1::Bereichspruefung> Form1::Bereichspruefungen{
    {Bereichspruefung::Min_leer, "Text5",
     {{"Es wurde keine Angabe zum minimalen Wert der Stromstärke", "des Seiles gemacht.",
       "Bitte vervollständigen Sie Ihre Eingabe !"},
      {"There is no input for the minimum current", "of the conductor.", "Please complete your input data !"}},
     {{"Es wurde keine Angabe zur Minimaltemperatur", "des Seiles gemacht.",
       "Bitte vervollständigen Sie Ihre Eingabe !"},
      {"There is no input for the minimum temperature", "of the conductor.", "Please complete your input data !"}},
     {"Unvollständige Eingabe", "Incomplete input data"}},
    {Bereichspruefung::Max_leer, "Text6",
     {{"Es wurde keine Angabe zum maximalen Wert der Stromstärke", "des Seiles gemacht.",
       "Bitte vervollständigen Sie Ihre Eingabe !"},
      {"There is no input for the maximum current", "of the conductor.", "Please complete your input data !"}},
     {{"Es wurde keine Angabe zur Maximaltemperatur", "des Seiles gemacht.",
       "Bitte vervollständigen Sie Ihre Eingabe !"},
      {"There is no input for the maximum temperature", "of the conductor.", "Please complete your input data !"}},
     {"Unvollständige Eingabe", "Incomplete input data"}},
    {Bereichspruefung::Min_groesser, "Text5",
     {{"Unterer Stromwert ist groesser als oberer Stromwert !", "Bitte korrigieren Sie ihre Eingabe !"},
      {"Minimum currentis higher than maximum current!", "Please correct your input data !"}},
     {{"Mindesttemperatur ist groesser als Maximaltemperatur !", "Bitte korrigieren Sie ihre Eingabe !"},
      {"Minimum temperature is higher than maximum temperature !", "Please correct your input data !"}},
     {"fehlerhafte Eingabe ", "Incorrect input data"}},
    {Bereichspruefung::Min_gleich, "Text5",
     {{"Unterer Stromwert gleich oberer Stromwert !", "Unterer Stromwert muss kleiner oberer Stromwert sein !",
       "Bitte korrigieren Sie ihre Eingabe !"},
      {"Minimum current is equal to maximum current!", "Minimum current has to be smaller than maximum current !",
       "Please correct your input data !"}},
     {{"Mindesttemperatur gleich Maximaltemperatur !", "Mindesttemperatur muss kleiner Maximaltemperatur sein !",
       "Bitte korrigieren Sie ihre Eingabe !"},
      {"Minimum temperature is equal to maximum temperature !",
       "Minimum temperature has to be smaller than maximum temperature !", "Please correct your input data !"}},
     {"fehlerhafte Eingabe ", "Incorrect input data"}},
    {Bereichspruefung::Schritt_leer, "Combo1",
     {{"Es wurde keine Angabe zur Schrittweite", "der Stromstärke-Berechnung gemacht.",
       "Bitte vervollständigen Sie ihre Eingabe !"},
      {"There is no input for the step width ", "of the current range !", "Please complete your input data !"}},
     {{"Es wurde keine Angabe zur Schrittweite", "des Temperaturbereiches gemacht.",
       "Bitte vervollständigen Sie ihre Eingabe !"},
      {"There is no input for the step width ", "of the temperature range !", "Please complete your input data !"}},
     {"Unvollständige Eingabe", "Incomplete input data"}},
    {Bereichspruefung::Kein_Wind, "Text8",
     {{"Es muss mindestens in einem Feld eine Angabe zur", "Windgeschwindigkeit gemacht werden.",
       "Bitte vervollständigen Sie ihre Eingabe !"},
      {"There is to make at least in one input data field", "an input for wind speed.",
       "Please complete your input data !"}},
     {{"Es muss mindestens in einem Feld eine Angabe zur", "Windgeschwindigkeit gemacht werden.",
       "Bitte vervollständigen Sie ihre Eingabe !"},
      {"There is to make at least in one input data field", "an input for wind speed.",
       "Please complete your input data !"}},
     {"Unvollständige Eingabe", "Incomplete input data"}},
};

// Temperature mode accepts indexes 0 to 3 and current mode 0 to 6. For example, index 2 in current
// mode stores "20" and 20. An index out of range, such as -1 after the list is cleared, leaves the
// stored step as it was, and so does the case where no mode is set.
void Form1::Combo1_Click() {
    const int i = Combo1.ListIndex();
    if (Leitertemp_Merker == vbTrue) {
        if (i >= 0 && i < 4) {
            Schrittweite_Temp_Text = Temperaturschritte[i].text;
            Schrittweite_Temp = Temperaturschritte[i].wert;
        }
    } else if (Stromstaerke_Merker == vbTrue) {
        if (i >= 0 && i < 7) {
            Schrittweite_Strom_Text = Stromschritte[i].text;
            Schrittweite_Strom = Stromschritte[i].wert;
        }
    }
}

// After the focus moves, the key still goes through the filter below. Tab (9) and Enter (13) are
// neither digits nor Backspace (8), so they are set to 0.
void Form1::Combo1_KeyPress(int16_t& KeyAscii) {
    if (KeyAscii == 9 || KeyAscii == 13) Command5.SetFocus();
    // Typed digits choose no step: only an item of the list does.
    if (!((KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == 8)) KeyAscii = 0;
}

// The mode comes from the two flags. The bundle current counts as current, since Option9 also sets
// Stromstaerke_Merker. The six checks run in table order and stop at the first failure. For
// example, with min 50 and max 20, both fields are filled, Min_groesser fails, and focus goes to
// Text5. Min_gleich compares the doubles exactly.
bool Form1::Diagrammbereich_pruefen() {
    Eingabe_ok = vbTrue;
    bool strom;
    if (Leitertemp_Merker == vbFalse && Stromstaerke_Merker == vbTrue) strom = true;
    else if (Leitertemp_Merker == vbTrue && Stromstaerke_Merker == vbFalse) strom = false;
    else {
        // Without a calculated quantity there is no range to draw over.
        Eingabe_ok = vbFalse;
        // No message is shown here. Since vbTrue is not 0, both flags at 0 after a reset also lead
        // to this branch.
        return false;
    }
    const std::string& min_text = strom ? Strom_min_Text : Temp_min_Text;
    const std::string& max_text = strom ? Strom_max_Text : Temp_max_Text;
    const double min = strom ? Strom_min : Temp_min;
    const double max = strom ? Strom_max : Temp_max;
    const std::string& schritt_text = strom ? Schrittweite_Strom_Text : Schrittweite_Temp_Text;
    const bool kein_wind = Wind1.empty() && Wind2.empty() && Wind3.empty() && Wind4.empty() && Wind5.empty() &&
                           Wind6.empty();
    for (const Bereichspruefung& p : Bereichspruefungen) {
        bool fehler = false;
        switch (p.art) {
            case Bereichspruefung::Min_leer: fehler = min_text.empty(); break;
            case Bereichspruefung::Max_leer: fehler = max_text.empty(); break;
            case Bereichspruefung::Min_groesser: fehler = min > max; break;
            case Bereichspruefung::Min_gleich: fehler = min == max; break;
            case Bereichspruefung::Schritt_leer: fehler = schritt_text.empty(); break;
            case Bereichspruefung::Kein_Wind: fehler = kein_wind; break;
        }
        if (!fehler) continue;
        // The message is built and shown only for LangId 1 (German, index 0) or 2 (English, index
        // 1). For any other LangId the check still fails and moves focus, but it stays silent.
        if (LangId == 1 || LangId == 2) {
            const int sprache = LangId - 1;
            Eingabemeldung = Zeilen(strom ? p.strom[sprache] : p.temperatur[sprache]);
            sys::MsgBox(Eingabemeldung, sys::vbCritical + sys::vbOKOnly, sprache == 0 ? p.titel.de : p.titel.en);
        }
        Eingabe_ok = vbFalse;
        Get<ui::Control>(p.fokus).SetFocus();
        return false;
    }
    // The curves over the ambient temperature take only its range, as the table's rows.
    if (!Form1_Bereichsenden_pruefen(*this)) {
        Eingabe_ok = vbFalse;
        return false;
    }
    return true;
}

// Waermebilanz_anzeigen is cleared before the range check, so it is cleared even when the check
// fails. The values are saved and the current is copied as a number before the diagram is drawn,
// because the diagram comes after them.
void Form1::Command6_Click() {
    try {
        Waermebilanz_anzeigen = vbFalse;
        if (!Diagrammbereich_pruefen()) return;
        Wind90_Antwort = 0;
        Rechenwerte_sichern();
        Stromstaerke_Sicherung = vb::CDbl(Stromstaerke);
        Diagramm_stationaer_zeigen();
    } catch (const vb::VbError& e) {
        // No current record, or a window unloaded meanwhile: nothing is left to do.
        if (e.number() == 3021 || e.number() == 364) return;
        // Any other error is reported in English only for LangId 2; every other LangId gets the
        // German text. The mouse pointer is reset only on this path.
        const std::string nummer = std::to_string(e.number());
        const std::string zeile = std::to_string(e.line());
        if (LangId == 2)
            Meldungstext = "Error " + nummer + " in Form1_command6_click\r\nError " + nummer + " at row " + zeile +
                           " occured.\r\nPlease shut down program and start new\r\nIf this occures more often\r\n"
                           "please contact the developer of the program.";
        else
            Meldungstext = "Fehler " + nummer + " in Form1_command6_click\r\nFehler " + nummer + " bei Zeile " + zeile +
                           " aufgetreten.\r\nBitte Programm schließen und neu starten\r\nTritt dieser Fehler häufig "
                           "auf\r\nbitte wenden Sie sich an den Entwickler des Programms.";
        sys::MsgBox(Meldungstext, sys::vbCritical, LangId == 2 ? "Unhandled error" : "Unbehandelter Fehler");
        sys::Ui().SetMousePointer(sys::vbArrow);
    }
}
