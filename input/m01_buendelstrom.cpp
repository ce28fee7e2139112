// The given current between one sub-conductor and the whole bundle: the engines always
// compute with the current of one sub-conductor.
#include "frame/mod01.h"
#include "input/form1.h"
#include "input/m01_berechnung.h"
#include "platform/vb/vb.h"

std::string Teilleiterstrom_Text(double buendel, int16_t n) {
    const double wert = vb::CDbl(vb::CStr(buendel / n));
    return vb::Format(wert, wert < 100 ? "##0.00" : "####0.00");
}

void M01_Strom_Teilleiter_Buendel() {
    Form1& f = ui::Default<Form1>();
    if (Stromstaerke_Merker == vbTrue && Stromstaerkebuendel_Merker == vbFalse) {
        const double buendel = vb::CDbl(Stromstaerke) * Anzahl_Teilleiter;
        Stromstaerke_Buendel = vb::CStr(buendel);
        f.Text39.SetText(Stromstaerke_Buendel);
        return;
    }
    if (Stromstaerkebuendel_Merker == vbTrue && Anzahl_Teilleiter >= 1 && Anzahl_Teilleiter < 20) {
        f.Text18.SetText(Teilleiterstrom_Text(vb::CDbl(Stromstaerke_Buendel), Anzahl_Teilleiter));
        // The engines compute with the current the box shows, also when it showed it
        // already and so ran no change handler: each calculation of the same inputs, and
        // of a data set saved from them, gets the same current.
        Stromstaerke = vb::CStr(vb::CDbl(f.Text18.Text()));
    }
}
