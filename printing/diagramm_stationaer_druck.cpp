// The steady diagram printout: one landscape page with the diagram of the steady
// diagram window, its ranges and curves computed anew by the engines.
#include <string>

#include "frame/mod01.h"
#include "platform/vb/vb.h"
#include "printing/diagramm_stationaer.h"
#include "printing/ls_seite.h"
#include "printing/querdruck.h"
#include "results/m06_sicherung.h"
#include "results/s11_graph_steady.h"

using namespace lsdruck;

namespace {

std::string Titel() {
    std::string titel;
    switch (Diagramm_Art()) {
        case Diagrammart::Temperatur:
            titel = Text("Graphik zur statischen Temperaturberechnung nach ",
                         "graphic of steady-state temperature calculation by ");
            break;
        case Diagrammart::Strom:
            titel = Text("Graphik zur statischen Stromstärkeberechnung nach ",
                         "graphic of steady-state current load calculation by ");
            break;
        case Diagrammart::Keine: break;
    }
    std::string namen;
    const auto anfuegen = [&](const char* name) { namen += (namen.empty() ? "" : " / ") + std::string(name); };
    if (rechnung_cigre601_merker == 1) anfuegen("Cigre TB 601");
    if (rechnung_cigre207_merker == 1) anfuegen("Cigre TB 207");
    else if (rechnung_TBB_merker == 1) anfuegen("Puffer");
    if (rechnung_webs_merker == 1) anfuegen("Webs");
    if (rechnung_kirn_merker == 1) anfuegen("Kirn");
    return titel + namen;
}

}  // namespace

void S02_Print_Graph_Steady(draw::Surface& ausgabe) {
    draw::Surface& s = ausgabe;
    // The inputs the printout varies, the engines' state and the result tab come back on
    // every way out: the normal end, a failed engine and the error tail alike.
    Eingaben_Sicherung eingaben;
    Lauf schritt(s, "S02_Print_Graph_Steady");
    try {
        bool weiter = true;
        schritt([&] { Kopf(s, kDiagrammseite, Titel()); });
        schritt([&] { Hauptrahmen(s, kDiagrammseite); });
        schritt([&] { weiter = stdiagramm::Achsen_und_Bereich(s); });
        // After a failed engine the printout ends here; its unfinished page is not printed.
        if (!weiter) return;
        schritt([&] {
            if (stdiagramm::Bereich_brauchbar()) stdiagramm::Kurven(s);
        });
        schritt([&] { stdiagramm::Bedingungszeile(s); });
        schritt([&] { Fuss(s, kDiagrammseite); });
        schritt.Seite_beenden();
    } catch (const druck::Routine_verlassen&) {
    }
}
