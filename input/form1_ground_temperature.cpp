// The box beside the ground temperature: ticked, the ground is taken as warm as the air.
#include "frame/mod01.h"
#include "input/form1.h"
#include "platform/draw/color.h"

void Form1::Check1_Click() {
    if (Check1.Value() == ui::vbChecked) Umgebungstemperaturmerker = 1;
    else if (Check1.Value() == ui::vbUnchecked) Umgebungstemperaturmerker = 0;
    // Only the Kirn method reads a ground temperature: there it follows the air.
    if (Check1.Value() == ui::vbChecked && rechnung_kirn_merker == 1) {
        Text36.SetEnabled(false);
        Text36.SetBackColor(Farbe_grau);
        Text36.SetText(Text19.Text());
    } else {
        Text36.SetEnabled(true);
        Text36.SetBackColor(draw::vbWhite);
    }
    Eingabe_geaendert();
}
