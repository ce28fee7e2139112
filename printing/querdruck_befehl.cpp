// The print commands of the diagram windows and the transient tab.
#include "frame/mod01.h"
#include "platform/ui/form.h"
#include "printing/druckausgabe.h"
#include "printing/frm_print_preview.h"
#include "printing/querdruck.h"

void Querformat_Ausdrucke_anmelden() {
    Druckroutine_anmelden(2, [](draw::Surface& s, int16_t&) { S02_Print_Graph_Steady(s); });
    Druckroutine_anmelden(3, [](draw::Surface& s, int16_t& code) { S04_Print_Graph_transient_Cigre207_601_TBB(s, code); });
    Druckroutine_anmelden(4, [](draw::Surface& s, int16_t&) { S03_Print_Tab_transient_Cigre207_601_TBB(s); });
}

void Querformat_drucken(int16_t druckart) {
    Querformat_Ausdrucke_anmelden();
    Druckart = druckart;
    if (Druckvorschau == 1) {
        ui::Default<frm_print_preview>().Show(ui::vbModal);
    } else if (Druckvorschau == 2) {
        Druckziel = 1;
        M_Druckausgabe();
    }
}
