// The steady print command of the input window.
#include "frame/mod01.h"
#include "platform/ui/form.h"
#include "printing/druckausgabe.h"
#include "printing/fl_ausdruck.h"
#include "printing/frm_print_preview.h"
#include "results/m06_sicherung.h"

void Ausdruck_stationaer() {
    Freileitungsausdruck_einrichten();
    // The values the printout recomputes, and the engines' state, come back on every way out.
    Eingaben_Sicherung eingaben;
    Waermebilanz_anzeigen = vbFalse;
    Druckart = 1;
    if (Druckvorschau == 1) {
        ui::Default<frm_print_preview>().Show(ui::vbModal);
        Druckziel = 2;
    } else if (Druckvorschau == 2) {
        M_Druckausgabe();
        Druckziel = 1;
    }
}
