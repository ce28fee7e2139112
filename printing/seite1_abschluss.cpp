// Start and completion of page 1 of the steady printouts.
#include "frame/mod01.h"
#include "platform/system/ui_service.h"
#include "platform/ui/form.h"
#include "printing/druckende.h"
#include "printing/frm_print_preview.h"

namespace druck {

void Druckbeginn(Fehlerschwanz& schritt, Ausrichtung_zuruecksetzen& ende) {
    schritt([] { sys::Ui().SetMousePointer(sys::vbHourglass); });
    schritt([] {
        Ursprung(0, 0);
        Fehler380_Zaehler = 0;
    });
    schritt([&] {
        if (Druckziel != 1) return;
        Druckausrichtung_Sicherung = static_cast<int16_t>(Drucker().Orientation);
        ende.gespeichert = true;
        Drucker().Orientation = draw::vbPRORPortrait;
    });
}

void Seite1_abschliessen(draw::Surface& s, Fehlerschwanz& schritt, void (*tabellenseiten)(draw::Surface&)) {
    bool gezaehlt = false;
    schritt([&] {
        if (!Tabellenseiten_folgen()) return;
        Seiten_zaehlen();
        gezaehlt = true;
        s.FontName = "Arial";
        s.FontSize = 10;
        s.FontBold = true;
        s.FontUnderline = false;
        Druck_Text = std::string(Text("Blatt 1/", "page 1/")) + std::to_string(Druck_Seiten);
        s.CurrentX = 9700;
        s.CurrentY = 550;
        s.Print(Druck_Text);
    });
    schritt([] {
        if (Druckziel == 1) Drucker().EndDoc();
    });
    schritt([&] {
        if (!gezaehlt || Druck_Seiten <= 1) return;
        if (Druckziel == 1) {
            tabellenseiten(Drucker());
        } else if (Druckziel == 2) {
            if (Druck_Seiten > 2) {
                Vorschaugrenze_melden();
            } else {
                frm_print_preview& vorschau = ui::Default<frm_print_preview>();
                tabellenseiten(vorschau.Picture4.Surface());
                vorschau.Befehl1.SetVisible(true);
            }
        }
    });
    schritt([] {
        if (Druckziel == 1) Drucker().Orientation = Druckausrichtung_Sicherung;
    });
    schritt([] { sys::Ui().SetMousePointer(sys::vbArrow); });
}

}  // namespace druck
