// The conductor name and the calculation conditions above the steady diagram.
#include <string>

#include "frame/mod01.h"
#include "platform/vb/vb.h"
#include "results/frm_graph_steady.h"
#include "results/s11_graph_steady.h"

// Label4(0) gets the names, the norm and the bundle text in any language, but Label4(1..3) are
// only written for LangId 1 or 2.
void S11_Bedingungen_schreiben(frm_graph_steady& f) {
    std::string buendel;
    // Bundle sizes 1..8 map to Buendeltexte entries 0..7, so three sub-conductors pick entry 2,
    // "3er-Leiter" or "3-conductor-bundle"; any other size or language leaves the bundle text
    // empty.
    if ((LangId == 1 || LangId == 2) && Anzahl_Teilleiter >= 1 && Anzahl_Teilleiter <= 8) {
        const Diagrammtext& t = Buendeltexte[static_cast<std::size_t>(Anzahl_Teilleiter - 1)];
        buendel = LangId == 1 ? t.de : t.en;
    }
    f.Label4(0).SetCaption(vb::Trim(Bezeichnung1) + "   " + vb::Trim(Bezeichnung2) + "   " + vb::Trim(Norm) + "   " +
                           buendel);
    // In any other language the condition labels are not touched here and keep their previous
    // captions.
    if (LangId != 1 && LangId != 2) return;
    const bool de = LangId == 1;
    f.Label4(1).SetCaption((de ? "Winkel Wind /Leiter : " : "Angle wind / conductor : ") +
                           vb::CStr(Winkel_Wind_Leiter) + " °");
    f.Label4(2).SetCaption((de ? "Globalstrahlung : " : "Solar heating : ") + vb::Format(Globalstrahlung, "####0") +
                           " W/qm");
    // Only a current diagram with the ambient flag at 1 names the conductor temperature; every
    // other case shows the ambient temperature.
    if (Diagramm_Art() == Diagrammart::Strom && Umgebungstemperaturmerker == 1)
        // the ambient temperature is swept: name the conductor temperature held
        f.Label4(3).SetCaption((de ? "Leitertemperatur = " : "Conductor temperature = ") + vb::CStr(Leitertemp) +
                               " C°");
    else
        f.Label4(3).SetCaption((de ? "Umgebungstemperatur : " : "Ambient temperature : ") +
                               vb::Format(Umgebungstemperatur, "###0.0") + " °C");
}
