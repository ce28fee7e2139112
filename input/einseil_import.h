#pragma once
// Taking over the conductor that the conductor-database program left in the exchange
// record (Einseil1_dat) into the global calculation state and the conductor-data tab
// of the input window. The writes onto the window are a list of control writes, carried
// out in order through the window's controls, so that their own handlers run.
#include <cstdint>
#include <string>
#include <vector>

namespace ui {
class Form;
}

struct Form1_Schreiben {
    enum class Art { Caption, Text, Value, Visible, Enabled, BackColor };
    const char* name;
    int index;  // element of a control array, -1 for none
    Art art;
    std::string text;  // Caption, Text
    int32_t wert = 0;  // Value; Visible and Enabled (1 True, 0 False); BackColor
};

// Carries out the writes in their order. A control the window lacks raises error 340.
void Form1_schreiben(ui::Form& fenster, const std::vector<Form1_Schreiben>& liste);

// The captions of the conductor-data tab for the conductor data now in the global state
// (types and shapes by LangId_print; a caption that keeps its text is not written).
std::vector<Form1_Schreiben> Leiterdaten_Beschriftungen();

enum class Einseil_Ergebnis {
    Uebernommen,        // the conductor is in the global state and on the window
    Keine_Methode,      // no method chosen: read, nothing taken over, nothing shown
    Falsche_Leiterart,  // the conductor does not suit the chosen method: message, nothing taken over
    Datei_fehlerhaft,   // missing, empty, short or unreadable file: message, nothing changed
    Datei_belegt,       // another program is saving the file and does not finish: message, nothing changed
};

// Reads record 1 of Einseil1_dat into Einseil1 and, when the conductor suits the chosen
// method, takes it over into the global state and onto the given input window.
Einseil_Ergebnis S31_Seildatei_einlesen(ui::Form& form1);
// The same on the input window's default instance.
Einseil_Ergebnis S31_Seildatei_einlesen();
