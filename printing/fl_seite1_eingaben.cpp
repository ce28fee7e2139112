// Overhead-conductor printout, first routine: start of the printout, header, project
// block and the input-data block of page 1, then the hand-over to the second routine.
#include "frame/mod01.h"
#include "platform/system/ui_service.h"
#include "platform/ui/form.h"
#include "platform/vb/vb.h"
#include "printing/druckausgabe.h"
#include "printing/druckende.h"
#include "printing/drucker.h"
#include "printing/fl_ausdruck.h"
#include "printing/fl_ausdruck_daten.h"
#include "printing/frm_print_preview.h"
#include "printing/seitenrahmen.h"

using namespace druck;

namespace {

// At most one load value: the current of a single conductor, the currents of a
// bundle, or the given conductor temperature.
void Lastwerte(draw::Surface& s, Fehlerschwanz& schritt) {
    const bool strom = Leitertemp_Merker == vbFalse && Stromstaerke_Merker == vbTrue;
    if (strom && Anzahl_Teilleiter == 1) {
        schritt([&] { Posten(s, 9300, 5550, 8, true, vb::Format(vb::CDbl(Stromstaerke), "#####")); });
        schritt([&] { Posten(s, 9950, 5550, 8, false, "A"); });
    } else if (strom && Anzahl_Teilleiter >= 2 && Anzahl_Teilleiter <= 8) {
        schritt([&] { Posten(s, 9300, 5250, 8, true, vb::Format(vb::CDbl(Stromstaerke), "#####0")); });
        schritt([&] { Posten(s, 9950, 5250, 8, false, "A"); });
        schritt([&] { Posten(s, 9300, 5550, 8, true, vb::Format(vb::CDbl(Stromstaerke) * Anzahl_Teilleiter, "#####0")); });
        schritt([&] { Posten(s, 9950, 5550, 8, false, "A"); });
    } else if (Leitertemp_Merker == vbTrue && Stromstaerke_Merker == vbFalse) {
        schritt([&] { Posten(s, 9300, 5850, 8, true, vb::Format(Leitertemp, "##0.0#")); });
        schritt([&] { Posten(s, 9950, 5850, 8, false, "°C"); });
    }
}

}  // namespace

void S01_print_tab_stat_cigrewebskirn_1(draw::Surface& ausgabe) {
    // However the printout ends, the printer gets its orientation back and the pointer
    // is the arrow again.
    Ausrichtung_zuruecksetzen ende(Druckziel == 1);
    Fehlerschwanz schritt("S01_print_tab_stat_cigrewebskirn_1");
    draw::Surface& s = ausgabe;
    try {
        Druckbeginn(schritt, ende);
        schritt([&] { Kopf_Seite1(s, "Blatt 1"); });
        schritt([&] { Projektblock(s); });

        schritt([] { Ursprung(0, -500); });
        for (const Strich& st : freileitung::Eingabe_Striche) schritt([&] { Zeichnen(s, st); });
        for (const freileitung::Eintrag& e : freileitung::Eingabe_Eintraege)
            schritt([&] { Zeichnen(s, e, freileitung::Eingabe_Eintraege, freileitung::Eingabe_Striche); });
        Lastwerte(s, schritt);

        // The second routine continues the page on the object Druckziel names now.
        schritt([] {
            if (Druckziel == 1) S01_print_tab_stat_cigrewebskirn_2(Drucker());
            else if (Druckziel == 2)
                S01_print_tab_stat_cigrewebskirn_2(ui::Default<frm_print_preview>().Picture3.Surface());
        });
    } catch (const Routine_verlassen&) {
    }
}

void Freileitungsausdruck_einrichten() {
    if (!Freileitungsausdruck()) Freileitungsausdruck_anmelden(S01_print_tab_stat_cigrewebskirn_1);
}
