// The six change-of-state rows of the transient tab: the option chooses the quantity the
// run calculates, each value field is checked and stored as it changes.
#include <cmath>
#include <optional>
#include <string>

#include "frame/mod01.h"
#include "frame/number_field_rule.h"
#include "frame/modul_h.h"
#include "input/form1.h"
#include "input/m01_berechnung.h"
#include "input/m01_zustandszeilen.h"
#include "platform/draw/color.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"

const Zustandszeile& Zustandszeile_von(int16_t zeile) {
    static const Zustandszeile zeilen[6] = {
        {&Z1_merker, {&Z1_Strom, &Z1_TEMP, &Z1_min, &Z1_sec}, {&Z1_Strom_Text, &Z1_TEMP_Text, &Z1_min_Text, &Z1_sec_Text}},
        {&Z2_merker, {&Z2_Strom, &Z2_TEMP, &Z2_min, &Z2_sec}, {&Z2_Strom_Text, &Z2_TEMP_Text, &Z2_min_Text, &Z2_sec_Text}},
        {&Z3_merker, {&Z3_Strom, &Z3_TEMP, &Z3_min, &Z3_sec}, {&Z3_Strom_Text, &Z3_TEMP_Text, &Z3_min_Text, &Z3_sec_Text}},
        {&Z4_merker, {&Z4_Strom, &Z4_TEMP, &Z4_min, &Z4_sec}, {&Z4_Strom_Text, &Z4_TEMP_Text, &Z4_min_Text, &Z4_sec_Text}},
        {&Z5_merker, {&Z5_Strom, &Z5_TEMP, &Z5_min, &Z5_sec}, {&Z5_Strom_Text, &Z5_TEMP_Text, &Z5_min_Text, &Z5_sec_Text}},
        {&Z6_merker, {&Z6_Strom, &Z6_TEMP, &Z6_min, &Z6_sec}, {&Z6_Strom_Text, &Z6_TEMP_Text, &Z6_min_Text, &Z6_sec_Text}},
    };
    return zeilen[zeile - 1];
}

namespace {

// Field looks by kind: which of the four fields the run fills (true = calculated).
constexpr bool Berechnet[4][4] = {
    {false, false, false, false},
    {true, false, false, false},
    {false, true, false, false},
    {false, false, true, true},
};

// The range checks of a value field: fails when the value lies beyond the bound.
struct Grenze {
    int16_t index;
    bool oben;  // an upper bound; else a lower one
    float wert;
    const char* titel_de;
    std::vector<std::string> de;  // "#" stands for the row number
    std::vector<std::string> en;
};

const std::vector<Grenze>& Grenzen() {
    static const std::vector<Grenze> g{
        {0, true, 999999, "Fehlerhafte Eingabe",
         {"Der Maximalwert für die Stromstärke ", "der Zustandsänderung # beträgt 999999 Ampere !",
          "Geben Sie bitte einen geringeren Wert für die Stromstärke ein", ""},
         {"Maximum value for current ", "for the change-of-state # is 999999 Ampere !", "Please correct your input. ",
          ""}},
        {1, true, 350, " Fehlerhafte Eingabe",
         {"Der maximale Eingabewert für die Temperatur", "der Zustandsänderung # beträgt 350 °C!",
          "Geben Sie bitte einen geringeren Wert für die Temperatur ein", ""},
         {"Maximum value of conductor temperature", "for the change-of-state # is 350 °C !", "Please correct your input.",
          ""}},
        {1, false, -50, " Fehlerhafte Eingabe",
         {"Der minimale Eingabewert für die Temperatur", "der Zustandsänderung # beträgt -50 °C!",
          "Geben Sie bitte einen größeren Wert für die Temperatur ein", ""},
         {"Minimum value of conductor temperature", "for the change-of-state # is -50 °C !", "Please correct your input.",
          ""}},
        {2, true, 60, " Fehlerhafte Eingabe",
         {"Der Maximalwert für die Zeitdauer ", "der Zustandsänderung # beträgt 60 min !",
          "Geben Sie bitte einen geringeren Wert für die Zeitdauer ein", ""},
         {"Maximum value for time", "of the change-of-state # is 60 min !", "Please correct your input.", ""}},
        {3, true, 59, " Fehlerhafte Eingabe",
         {"Der Maximalwert für die Sekundenangabe der Zeitdauer", "der Zustandsänderung # beträgt 59 Sekunden !",
          "Geben Sie bitte einen geringeren Sekundenwert", ""},
         {"Maximum input value for seconds", "of the change-of-state # is 59 seconds !", "Please correct your input.",
          ""}},
    };
    return g;
}

// Every line followed by CR LF (the empty last line ends the prompt with a line break).
std::string Zeilen(const std::vector<std::string>& zeilen, int16_t zeile) {
    std::string text;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        std::string z = zeilen[i];
        if (const auto p = z.find('#'); p != std::string::npos) z.replace(p, 1, std::to_string(zeile));
        text += z;
        if (i + 1 < zeilen.size()) text += "\r\n";
    }
    return text;
}

void Grenze_melden(const Grenze& g, int16_t zeile) {
    if (LangId != 1 && LangId != 2) return;
    // Only the current's title differs between the rows: row 1 keeps a leading blank.
    std::string titel = g.titel_de;
    if (g.index == 0 && zeile == 1) titel = " Fehlerhafte Eingabe";
    Meldungstext = Zeilen(LangId == 1 ? g.de : g.en, zeile);
    sys::MsgBox(Meldungstext, sys::vbOKOnly + sys::vbCritical, LangId == 1 ? titel : "Incorrect input");
}

void Keine_Zahl_melden() {
    if (LangId == 1)
        sys::MsgBox("Eingegebener Wert kann nicht als Zahl interpretiert werden. Korrigieren Sie bitte die Eingabe !",
                    sys::vbOKOnly + sys::vbCritical, "Fehlerhafte Eingabe");
    else if (LangId == 2)
        sys::MsgBox("Input value can not be identified as a number. Please correct your input data !",
                    sys::vbOKOnly + sys::vbCritical, "Incorrect input data");
}

void Leeren(const Zustandszeile& z, int16_t index) {
    z.text[index]->clear();
    *z.wert[index] = 0;
}

}  // namespace

void Form1_Zustand_Option_Click(int16_t zeile, int16_t Index) {
    Form1& f = ui::Default<Form1>();
    const Zustandszeile& z = Zustandszeile_von(zeile);
    ui::Array<ui::TextBox>& feld = f.Zustandsfelder(zeile);
    f.Label1(55).SetVisible(true);
    if (Index < 1 || Index > 3) return;
    *z.merker = Index;
    // The fields the run calculates lose their value; emptying an enabled field runs its
    // change handler, which stores the empty entry.
    if (Index == 1 || Index == 2) {
        Leeren(z, Index - 1);
        feld(Index - 1).SetText("");
    } else {
        Leeren(z, 2);
        feld(2).SetText("");
        Leeren(z, 3);
        feld(3).SetText("");
        feld(1).SetText("");
    }
    for (int i = 0; i < 4; ++i) feld(i).SetEnabled(!Berechnet[Index][i]);
    for (int i = 0; i < 4; ++i) feld(i).SetBackColor(Berechnet[Index][i] ? Form1::Farbe_grau : draw::vbWindowBackground);
    // A row put back into use shows its elapsed time again (a clear hides it).
    f.Label18(zeile).SetVisible(true);
}

namespace {

// Typed entries that can still become valid (a sign or separator alone, a temperature
// on its way below to a value above -50) wait until their field is left.
Zahlfeld_Eingabe& Eingabe() {
    static Zahlfeld_Eingabe eingabe(6 * 4);
    return eingabe;
}
int Feldnummer(int16_t zeile, int16_t Index) { return (zeile - 1) * 4 + Index; }

void Beurteilen(int16_t zeile, int16_t Index, ui::TextBox& feld, bool getippt) {
    const Zustandszeile& z = Zustandszeile_von(zeile);
    const std::string text = feld.Text();
    *z.text[Index] = text;
    if (text.empty()) {
        Leeren(z, Index);
        return;
    }
    const std::optional<double> zahl = Zahl_lesen(text);
    if (!zahl) {
        Leeren(z, Index);
        if (getippt && Zahlanfang(text)) {
            Eingabe().warten(Feldnummer(zeile, Index));
            return;
        }
        Keine_Zahl_melden();
        feld.SetFocus();
        return;
    }
    // Single precision, as the field's value is kept; beyond its range an infinity.
    const std::optional<float> einfach = Zahl_einfach(*zahl);
    const float v = einfach ? *einfach : (*zahl > 0 ? HUGE_VALF : -HUGE_VALF);
    for (const Grenze& g : Grenzen()) {
        if (g.index != Index || (g.oben ? !(v > g.wert) : !(v < g.wert))) continue;
        Leeren(z, Index);
        if (!g.oben && getippt) {
            Eingabe().warten(Feldnummer(zeile, Index));
            return;
        }
        Grenze_melden(g, zeile);
        feld.SetText("");
        feld.SetFocus();
        return;
    }
    // Without a bundle count yet the value stands for one conductor.
    const int16_t n = Anzahl_Teilleiter >= 1 ? Anzahl_Teilleiter : 1;
    *z.wert[Index] = Index == 0 ? static_cast<double>(v) / n : static_cast<double>(v);
}

}  // namespace

void Form1_Zustand_Text_Changed(int16_t zeile, int16_t Index) {
    Form1& f = ui::Default<Form1>();
    const bool getippt = Eingabe().Aenderung(Feldnummer(zeile, Index));
    ui::TextBox& feld = f.Zustandsfelder(zeile)(Index);
    // A calculated field holds the run's result: neither checked nor stored.
    if (!feld.Enabled()) return;
    f.Label1(55).SetVisible(true);
    if (Index < 0 || Index > 3) return;
    Beurteilen(zeile, Index, feld, getippt);
}

void Form1_Zustand_LostFocus(int16_t zeile, int16_t Index) {
    if (!Eingabe().verlassen(Feldnummer(zeile, Index))) return;
    ui::TextBox& feld = ui::Default<Form1>().Zustandsfelder(zeile)(Index);
    if (feld.Enabled()) Beurteilen(zeile, Index, feld, false);
}

void Form1_Zustand_KeyPress(int16_t zeile, int16_t Index, int16_t& KeyAscii) {
    if (Index == 0 || Index == 1) H_Dezimaltrenner_Tastenpruefung(KeyAscii);
    else if (Index == 2 || Index == 3) H_Ziffern_Tastenfilter(KeyAscii);
    if (Index >= 0 && Index <= 3)
        Eingabe().Taste(Feldnummer(zeile, Index), ui::Default<Form1>().Zustandsfelder(zeile)(Index), KeyAscii);
}

void Form1_Zustand_Eingaben_vergessen() { Eingabe().zuruecksetzen(); }
