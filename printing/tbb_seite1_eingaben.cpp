// Busbar printout, first routine: start of the printout, header, project block and the
// site, ambient and load blocks of page 1, then the hand-over to the second routine.
#include "frame/mod01.h"
#include "platform/system/ui_service.h"
#include "platform/ui/form.h"
#include "platform/vb/vb.h"
#include "printing/druckausgabe.h"
#include "printing/drucker.h"
#include "printing/frm_print_preview.h"
#include "printing/seitenrahmen.h"
#include "printing/druckende.h"
#include "printing/tbb_ausdruck_daten.h"

using namespace druck;

namespace {

// In English this is the count itself, e.g. "2". In German it is the bundle word for 1 to 8, e.g.
// "Doppel-Leiter" for 2, and the plain number outside that range.
std::string Buendeltext() {
    if (!Deutsch()) return vb::Format(Anzahl_Teilleiter, "#0");
    if (Anzahl_Teilleiter >= 1 && Anzahl_Teilleiter <= 8) return schiene::Buendelwort[Anzahl_Teilleiter].de;
    return vb::Format(Anzahl_Teilleiter, "#0");
}

// At most one load value: the given current per sub-conductor, the bundle current, or
// the given conductor temperature.
void Lastwert(draw::Surface& s) {
    // Case one, current per sub-conductor given: Stromstaerke goes into the 5550 row as it stands.
    if (Leitertemp_Merker == vbFalse && Stromstaerke_Merker == vbTrue && Stromstaerkebuendel_Merker == vbFalse) {
        Posten(s, 9400, 5550, 8, true, vb::Format(vb::CDbl(Stromstaerke), "#####"));
        Posten(s, 10000, 5550, 8, false, "A");
    } else if (Leitertemp_Merker == vbFalse && Stromstaerke_Merker == vbTrue && Stromstaerkebuendel_Merker == vbTrue) {
        // Case two, bundle current: Stromstaerke times the count, so 400 with 3 sub-conductors
        // prints 1200 in the 5850 row.
        Posten(s, 9400, 5850, 8, true, vb::Format(vb::CDbl(Stromstaerke) * Anzahl_Teilleiter, "#####0"));
        Posten(s, 10000, 5850, 8, false, "A");
    } else if (Leitertemp_Merker == vbTrue && Stromstaerke_Merker == vbFalse) {
        Posten(s, 9400, 6150, 8, true, vb::Format(Leitertemp, "##0.0#"));
        Posten(s, 10000, 6150, 8, false, "°C");
    }
}

}  // namespace

void S01_print_tab_stat_TBB_1(draw::Surface& ausgabe) {
    // However the printout ends, the printer gets its orientation back and the pointer
    // is the arrow again.
    Ausrichtung_zuruecksetzen ende(Druckziel == 1);
    Fehlerschwanz schritt("S01_print_tab_stat_TBB_1");
    draw::Surface& s = ausgabe;
    // If Routine_verlassen leaves Druckbeginn or a step, the rest of the routine, including the
    // hand-over, is skipped. The empty catch returns normally, so the guard above still runs on
    // the way out.
    try {
        Druckbeginn(schritt, ende);
        schritt([&] { Kopf_Seite1(s, "Seite 1"); });
        // The project block is drawn at origin (0, 100). Each later block sets its own origin
        // first.
        schritt([] { Ursprung(0, 100); });
        schritt([&] { Projektblock(s); });

        // The site block and the ambient block share origin (0, -200) and stand side by side.
        schritt([] { Ursprung(0, -200); });
        for (const Strich& st : schiene::Geographie_Striche) schritt([&] { Zeichnen(s, st); });
        schritt([&] { Zeichnen(s, schiene::Geographie_Labels[0]); });
        schritt([&] { Zeichnen(s, schiene::Geographie_Labels[1]); });
        schritt([&] { Posten(s, 4400, 3060, 8, true, vb::Format(Hoehe_ueber_NN, "####0")); });
        schritt([&] { Posten(s, 5200, 3060, 8, false, "m"); });
        schritt([&] { Zeichnen(s, schiene::Geographie_Labels[2]); });
        // The stored angle is printed with 180 added, so 90 prints as 270. The wind angle below
        // follows the same rule.
        schritt([&] { Posten(s, 4400, 3360, 8, true, vb::Format(Winkel_S_S + 180, "##0")); });
        schritt([&] { Posten(s, 5200, 3360, 8, false, "°"); });

        schritt([] { Ursprung(0, -200); });
        for (const Strich& st : schiene::Umgebung_Striche) schritt([&] { Zeichnen(s, st); });
        const auto& u = schiene::Umgebung_Labels;
        schritt([&] { Zeichnen(s, u[0]); });
        schritt([&] { Zeichnen(s, u[1]); });
        schritt([&] { Posten(s, 9400, 3060, 8, true, vb::Format(Windgeschwindigkeit, "##0.0#")); });
        schritt([&] { Posten(s, 10000, 3060, 8, false, "m / s"); });
        schritt([&] { Zeichnen(s, u[2]); });
        schritt([&] { Posten(s, 9400, 3360, 8, true, vb::Format(Winkel_W_S + 180, "##0")); });
        schritt([&] { Posten(s, 10000, 3360, 8, false, "°"); });
        schritt([&] { Zeichnen(s, u[3]); });
        schritt([&] { Posten(s, 9400, 3660, 8, true, vb::Format(Umgebungstemperatur, "###0.0")); });
        schritt([&] { Posten(s, 10000, 3660, 8, false, "°C"); });
        schritt([&] { Zeichnen(s, u[4]); });
        schritt([&] { Posten(s, 9400, 3960, 8, true, vb::Format(Globalstrahlung, "####0")); });
        schritt([&] { Posten(s, 10000, 3960, 8, false, "W / m^2"); });

        schritt([] { Ursprung(0, -900); });
        for (const Strich& st : schiene::Last_Striche) schritt([&] { Zeichnen(s, st); });
        const auto& l = schiene::Last_Labels;
        schritt([&] { Zeichnen(s, l[0]); });
        schritt([&] { Posten(s, 4400, 5250, 8, true, vb::Format(Emissionsverhaeltnis, "0.0#")); });
        schritt([&] { Zeichnen(s, l[1]); });
        schritt([&] { Posten(s, 4400, 5550, 8, true, vb::Format(Absorptionsverhaeltnis, "0.0#")); });
        schritt([&] { Zeichnen(s, l[2]); });
        // The bundle value stands in the first load row at x 8800, between the rules at 8600 and
        // 10800.
        schritt([&] { Posten(s, 8800, 5250, 8, true, Buendeltext()); });
        // Entries 3 to 5 label the current and temperature rows, so all three rows stay labelled
        // whichever one Lastwert fills.
        for (size_t i = 3; i < l.size(); ++i) schritt([&] { Zeichnen(s, l[i]); });
        schritt([&] { Lastwert(s); });

        // The second routine continues the page on the object Druckziel names now.
        schritt([] {
            // Any other Druckziel ends the printout here without the second routine.
            if (Druckziel == 1) S01_print_tab_stat_TBB_2(Drucker());
            else if (Druckziel == 2) S01_print_tab_stat_TBB_2(ui::Default<frm_print_preview>().Picture3.Surface());
        });
    } catch (const Routine_verlassen&) {
    }
}
