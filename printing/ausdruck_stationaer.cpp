// The steady print command of the input window.
#include "frame/mod01.h"
#include "platform/ui/form.h"
#include "platform/vb/vb.h"
#include "printing/druckausgabe.h"
#include "printing/fl_ausdruck.h"
#include "printing/frm_print_preview.h"
#include "results/m06_sicherung.h"

namespace {

// The values the printouts recompute, saved before the print and put back on every
// way out of it.
class Druckwerte {
public:
    Druckwerte() {
        Rechenwerte_sichern();
        Stromstaerke_Sicherung = vb::IsNumeric(stromtext_) ? vb::CDbl(stromtext_) : 0.0;
    }
    ~Druckwerte() {
        Leitertemp_kirn = leiter_kirn_;
        Leitertemp_webs = leiter_webs_;
        Leitertemp = leiter_;
        Windgeschwindigkeit = wind_;
        Strom_webs = strom_webs_;
        Strom_kirn = strom_kirn_;
        Umgebungstemperatur = umgebung_;
        Bodentemp = boden_;
        // The text of its number; a text that is no number (empty while the temperature
        // is given) stays as it was.
        Stromstaerke = vb::IsNumeric(stromtext_) ? vb::CStr(vb::CDbl(stromtext_)) : stromtext_;
    }
    Druckwerte(const Druckwerte&) = delete;
    Druckwerte& operator=(const Druckwerte&) = delete;

private:
    double leiter_kirn_ = Leitertemp_kirn, leiter_webs_ = Leitertemp_webs, leiter_ = Leitertemp;
    double wind_ = Windgeschwindigkeit, strom_webs_ = Strom_webs, strom_kirn_ = Strom_kirn;
    double umgebung_ = Umgebungstemperatur, boden_ = Bodentemp;
    std::string stromtext_ = Stromstaerke;
};

}  // namespace

void Ausdruck_stationaer() {
    Freileitungsausdruck_einrichten();
    Druckwerte werte;
    Motorzustand_Sicherung motoren;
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
