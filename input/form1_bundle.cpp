// Bundle size: the list Combo3 holds 1 to 8 sub-conductors in this order.
#include "frame/mod01.h"
#include "input/form1.h"

void Form1::Combo3_Click() {
    const int i = Combo3.ListIndex();
    if (i >= 0 && i <= 7) Anzahl_Teilleiter = static_cast<int16_t>(i + 1);
    // The change-of-state rows hold the bundle's current: their current per
    // sub-conductor follows the new count.
    for (int zeile = 1; zeile <= 6; ++zeile) {
        ui::TextBox& strom = Zustandsfelder(zeile)(0);
        if (strom.Enabled() && strom.Change) strom.Change();
    }
    Label1(55).SetVisible(true);
}

void Form1::Combo3_KeyPress(int16_t& KeyAscii) {
    if (KeyAscii == 9 || KeyAscii == 13) Option1.SetFocus();
}
