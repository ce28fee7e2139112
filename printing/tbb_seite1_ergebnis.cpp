// Busbar printout, second routine: result block, footer, page count, table pages and
// the end of the printout.
#include "engines/steady/tb207_module.h"
#include "frame/mod01.h"
#include "platform/system/ui_service.h"
#include "platform/ui/form.h"
#include "platform/vb/vb.h"
#include "printing/druckausgabe.h"
#include "printing/druckende.h"
#include "printing/drucker.h"
#include "printing/frm_print_preview.h"
#include "printing/seitenrahmen.h"
#include "printing/tbb_ausdruck_daten.h"
#include "printing/tbb_ausdruck_teile.h"

namespace druck::schiene {

Ergebniszeilen Ergebnis_bilden() {
    Ergebniszeilen z;
    const char* methode = Text("nach", "by");
    const bool strom_gegeben = Leitertemp_Merker == vbFalse && Stromstaerke_Merker == vbTrue;
    // fall_ab: a current is given and the bundle flag holds exactly vbFalse or vbTrue. fall_c: a
    // temperature is given and the bundle flag is vbFalse. Any other mix returns two empty lines.
    const bool fall_ab = strom_gegeben && (Stromstaerkebuendel_Merker == vbFalse || Stromstaerkebuendel_Merker == vbTrue);
    const bool fall_c =
        Leitertemp_Merker == vbTrue && Stromstaerke_Merker == vbFalse && Stromstaerkebuendel_Merker == vbFalse;
    if (!fall_ab && !fall_c) return z;

    // Only with rechnung_TBB_merker set to 1 does the engine run and fill the second line.
    // Otherwise the first line is still built and the second stays empty.
    if (rechnung_TBB_merker == 1) {
        ST_00_CigreTB207_temp_strom_steady_state();
        if (!ST_CigreTB207_Fehlertext.empty()) {
            z.zweite = "Puffer: Error!";
            // The error text is cleared so the next engine run does not report this failure again.
            ST_CigreTB207_Fehlertext.clear();
        } else if (fall_ab) {
            z.zweite = vb::Format(Zustand0_Temp, "###0.0") + " °C " + methode + " Puffer";
        } else {
            z.zweite = vb::Format(Zustand0_Strom * Anzahl_Teilleiter, "####0") + " A " + methode + " Puffer";
        }
    }
    const std::string buendel = Buendelwort_Ergebnis(fall_c);
    if (fall_ab) {
        // Example: Stromstaerke 400 with 2 sub-conductors in English gives "At 800 A current load
        // of the 2-conductor-bundle the conductor temperature is ", and the second line supplies
        // the temperature.
        const std::string I = vb::Format(vb::CDbl(Stromstaerke) * Anzahl_Teilleiter, "#####0");
        z.erste = Deutsch() ? "Bei " + I + " A " + "Stromstärke des " + buendel + " beträgt die Seiltemperatur "
                            : "At " + I + " A " + "current load of the " + buendel + " the conductor temperature is ";
    } else {
        const std::string Tg = vb::CStr(Leitertemp);
        z.erste = Deutsch() ? "Bei " + Tg + " °C " + "mittlere Leitertemperatur beträgt die Stromstärke des " + buendel
                            : "At " + Tg + " °C " + "averaged conductor temperature the current load of the " + buendel;
    }
    return z;
}

void Ergebnisblock(draw::Surface& s, Fehlerschwanz& schritt) {
    schritt([] { Ursprung(0, 300); });
    schritt([&] { Zeichnen(s, Strich{900, 9900, 10800, 11100, true, 3}); });
    schritt([&] { Zeichnen(s, Strich{900, 10300, 10800, 10300, false, 3}); });
    schritt([&] { s.DrawWidth = 1; });
    schritt([&] { Posten(s, 1100, 10150, 8, true, Text("Berechnungsergebnis", "calculation result")); });
    Ergebniszeilen z;
    schritt([&] { z = Ergebnis_bilden(); });
    // x 5850 is the middle of the block's 900 to 10800 width, so both lines centre in the box.
    schritt([&] { Posten(s, 5850, 10570, 9, true, z.erste, Anker::Zentriert); });
    schritt([&] { Posten(s, 5850, 10870, 9, true, z.zweite, Anker::Zentriert); });
}

}  // namespace druck::schiene

using namespace druck;

void S01_print_tab_stat_TBB_2(draw::Surface& ausgabe) {
    Fehlerschwanz schritt("S01_print_tab_stat_TBB_2");
    draw::Surface& s = ausgabe;
    try {
        schiene::Leiterdaten(s, schritt);
        schiene::Ergebnisblock(s, schritt);
        // Origin (0, 0) puts the footer in plain page coordinates, no longer shifted by the result
        // block's 300.
        schritt([] { Ursprung(0, 0); });
        schritt([&] { Fusszeile(s); });

        // Page completion: the page count of page 1, then the table pages.
        schritt([] { Ursprung(0, 1700); });
        // The table-page routine is passed in. Here it is S01_print_tab_stat_TBB_3, which fills
        // each cell from the busbar engine.
        Seite1_abschliessen(s, schritt, S01_print_tab_stat_TBB_3);
    } catch (const Routine_verlassen&) {
    }
}
