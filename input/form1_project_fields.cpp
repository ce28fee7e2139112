// The project fields of the first tab: each copies its whole text, unchecked, into its
// global on every change; Tab and Enter move along the input chain.
#include "frame/mod01.h"
#include "input/form1.h"

const std::vector<Form1::Projektfeld> Form1::Projektfelder{
    {"Text4", &Projekt, 40, "Text20", false},
    {"Text20", &Bearbeiter, 30, "Text21", false},
    {"Text21", &Datum, 12, "Text22", true},
    {"Text22", &Abteilung, 30, "Text3", false},
};

void Form1::Projektfelder_verbinden() {
    for (const Projektfeld& p : Projektfelder) {
        ui::TextBox& box = Get<ui::TextBox>(p.name);
        box.SetMaxLength(p.max_Laenge);
        box.Change = [&box, ziel = p.ziel] { *ziel = box.Text(); };
        box.KeyPress = [this, &p](int16_t& KeyAscii) { Projektfeld_KeyPress(p, KeyAscii); };
    }
}

void Form1::Projektfeld_KeyPress(const Projektfeld& p, int16_t& KeyAscii) {
    if (KeyAscii == 9 || KeyAscii == 13) {
        Get<ui::Control>(p.weiter).SetFocus();
        return;
    }
    // The date passes digits, Backspace and the dot.
    if (p.datum && !((KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == 8 || KeyAscii == '.')) KeyAscii = 0;
}
