// Bundle size: the list Combo3 holds 1 to 8 sub-conductors in this order.
#include "frame/mod01.h"
#include "input/form1.h"

void Form1::Combo3_Click() {
    // Every return to the window picks the same count again; that changes no input, so
    // it must not flag the results as out of date.
    const int16_t vorher = Anzahl_Teilleiter;
    const bool veraltet = Label1(55).Visible();
    const int i = Combo3.ListIndex();
    if (i >= 0 && i <= 7) Anzahl_Teilleiter = static_cast<int16_t>(i + 1);
    // The change-of-state rows hold the bundle's current: their current per
    // sub-conductor follows the new count.
    for (int zeile = 1; zeile <= 6; ++zeile) {
        ui::TextBox& strom = Zustandsfelder(zeile)(0);
        if (strom.Enabled() && strom.Change) strom.Change();
    }
    Label1(55).SetVisible(veraltet);
    if (Anzahl_Teilleiter != vorher) Eingabe_geaendert();
}

void Form1::Combo3_KeyPress(int16_t& KeyAscii) {
    if (KeyAscii == 9 || KeyAscii == 13) Option1.SetFocus();
}
