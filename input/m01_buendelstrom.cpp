// The given current between one sub-conductor and the whole bundle: the engines always
// compute with the current of one sub-conductor.
#include "frame/mod01.h"
#include "input/form1.h"
#include "input/m01_berechnung.h"
#include "platform/vb/vb.h"

void M01_Strom_Teilleiter_Buendel() {
    Form1& f = ui::Default<Form1>();
    if (Stromstaerke_Merker == vbTrue && Stromstaerkebuendel_Merker == vbFalse) {
        const double buendel = vb::CDbl(Stromstaerke) * Anzahl_Teilleiter;
        Stromstaerke_Buendel = vb::CStr(buendel);
        f.Text39.SetText(Stromstaerke_Buendel);
        return;
    }
    if (Stromstaerkebuendel_Merker == vbTrue && Anzahl_Teilleiter >= 1 && Anzahl_Teilleiter < 20) {
        const double teil = vb::CDbl(Stromstaerke_Buendel) / Anzahl_Teilleiter;
        Stromstaerke = vb::CStr(teil);
        const double wert = vb::CDbl(Stromstaerke);
        f.Text18.SetText(vb::Format(wert, wert < 100 ? "##0.00" : "####0.00"));
    }
}
