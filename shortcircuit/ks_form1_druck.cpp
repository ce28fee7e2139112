// The print button of the short-circuit window: the report in German, in its preview
// or straight on the printer.
#include "frame/mod01.h"
#include "platform/ui/form.h"
#include "printing/druckausgabe.h"
#include "shortcircuit/ks_bericht.h"
#include "shortcircuit/ks_form10b.h"
#include "shortcircuit/ks_form1.h"

void KS_Form1::Befehl6_Click() {
    const int16_t sprache = LangId_print;
    LangId_print = 1;
    Druckart = 5;
    KS_Bericht_anmelden();
    if (Druckvorschau == 1) {
        ui::Default<Ks_Form10b>().Show(ui::vbModal);
        Druckziel = 2;
    } else if (Druckvorschau == 2) {
        // Both stages must draw on the printer, whatever a preview left behind.
        Druckziel = 1;
        M_Druckausgabe();
    }
    LangId_print = sprache;
}
