// Calculated quantity: conductor temperature given (Option1), current of one
// sub-conductor given (Option2) or bundle current given (Option9). The flags change
// last, so the change handlers of the fields emptied before still see the old mode.
#include "frame/mod01.h"
#include "input/form1.h"

namespace {

// The range of the table and diagram: each value emptied before its field.
void Bereich_leeren(Form1& f, std::string& min_text, double& min, std::string& max_text, double& max,
                    std::string& schritt_text, double& schritt) {
    min_text.clear();
    min = 0;
    f.Text5.SetText("");
    max_text.clear();
    max = 0;
    f.Text6.SetText("");
    schritt_text.clear();
    schritt = 0;
    f.Combo1.SetListIndex(-1);
}

void Strombereich_leeren(Form1& f) {
    Bereich_leeren(f, Strom_min_Text, Strom_min, Strom_max_Text, Strom_max, Schrittweite_Strom_Text,
                   Schrittweite_Strom);
}

void Temperaturbereich_leeren(Form1& f) {
    Bereich_leeren(f, Temp_min_Text, Temp_min, Temp_max_Text, Temp_max, Schrittweite_Temp_Text, Schrittweite_Temp);
}

void Temperatur_sperren(Form1& f) {
    Form1::Sperren(f.Text16);
    Leitertemp = 0;
    Leitertemp_Text.clear();
}
void Strom_sperren(Form1& f) {
    Form1::Sperren(f.Text18);
    Stromstaerke.assign(1, '0');  // assign(): g++ 12 warns falsely on = "0"
    Stromstaerke_Text.clear();
}
void Buendelstrom_sperren(Form1& f) {
    Form1::Sperren(f.Text39);
    Stromstaerke_Buendel.assign(1, '0');  // assign(): g++ 12 warns falsely on = "0"
    Stromstaerke_Buendel_Text.clear();
}

// The measured value that fits the mode: the current while the temperature is given.
void Messwertfelder(Form1& f, bool strom) {
    if (Mess_merker != vbTrue) return;
    f.Label92.SetVisible(strom);
    f.Text46.SetVisible(strom);
    f.Label93.SetVisible(!strom);
    f.Text47.SetVisible(!strom);
}

}  // namespace

void Form1::Option1_Click() {
    if (Stromstaerke_Merker == vbTrue) {
        Strombereich_leeren(*this);
        Combo1.SetFocus();
    }
    Freigeben(Text16);
    Strom_sperren(*this);
    Buendelstrom_sperren(*this);
    Leitertemp_Merker = vbTrue;
    Stromstaerke_Merker = vbFalse;
    Stromstaerkebuendel_Merker = vbFalse;
    Messwertfelder(*this, true);
    Eingabe_geaendert();
}

void Form1::Option2_Click() {
    if (Leitertemp_Merker == vbTrue) Temperaturbereich_leeren(*this);
    Temperatur_sperren(*this);
    Freigeben(Text18);
    Buendelstrom_sperren(*this);
    Leitertemp_Merker = vbFalse;
    Stromstaerke_Merker = vbTrue;
    Stromstaerkebuendel_Merker = vbFalse;
    Messwertfelder(*this, false);
    Eingabe_geaendert();
}

void Form1::Option9_Click() {
    if (Leitertemp_Merker == vbTrue) Temperaturbereich_leeren(*this);
    Temperatur_sperren(*this);
    Strom_sperren(*this);
    Freigeben(Text39);
    Leitertemp_Merker = vbFalse;
    Stromstaerke_Merker = vbTrue;
    Stromstaerkebuendel_Merker = vbTrue;
    Messwertfelder(*this, false);
    Eingabe_geaendert();
}

void Form1::Option1_KeyPress(int16_t& KeyAscii) {
    if (KeyAscii == 13 || KeyAscii == 9) Text16.SetFocus();
}

void Form1::Option2_KeyPress(int16_t& /*KeyAscii*/) {}

void Form1::Rahmen3_MouseMove(int16_t /*Button*/, int16_t /*Shift*/, float /*X*/, float /*Y*/) {
    Bezeichnung17.SetCaption("");
}
