#include "results/m06_sicherung.h"

#include "frame/mod01.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"
#include "results/m06_zustand.h"

namespace {

struct Rechenwert {
    double& wert;
    double& sicherung;
};

const Rechenwert Rechenwerte[] = {
    {Leitertemp_kirn, Leitertemp_kirn_Sicherung}, {Leitertemp_webs, Leitertemp_webs_Sicherung},
    {Leitertemp, Leitertemp_Sicherung},           {Windgeschwindigkeit, Windgeschwindigkeit_Sicherung},
    {Strom_webs, Strom_webs_Sicherung},           {Strom_kirn, Strom_kirn_Sicherung},
};

}  // namespace

void Rechenwerte_sichern() {
    for (const Rechenwert& r : Rechenwerte) r.sicherung = r.wert;
}

void Rechenwerte_zurueckschreiben() {
    for (const Rechenwert& r : Rechenwerte) r.wert = r.sicherung;
}

void Stromstaerke_zurueckschreiben(double gesichert) {
    if (vb::IsNumeric(Stromstaerke)) Stromstaerke = vb::CStr(gesichert);
}

Eingaben_Sicherung::Eingaben_Sicherung()
    : leitertemp_kirn_(Leitertemp_kirn),
      leitertemp_webs_(Leitertemp_webs),
      leitertemp_(Leitertemp),
      umgebungstemperatur_(Umgebungstemperatur),
      bodentemp_(Bodentemp),
      wind_(Windgeschwindigkeit),
      strom_webs_(Strom_webs),
      strom_kirn_(Strom_kirn),
      stromstaerke_wert_(0),
      stromstaerke_text_(Stromstaerke),
      stromstaerke_zahl_(vb::IsNumeric(Stromstaerke)) {
    if (stromstaerke_zahl_) stromstaerke_wert_ = vb::CDbl(Stromstaerke);
    Rechenwerte_sichern();
    Umgebungstemperatur_Sicherung = umgebungstemperatur_;
    Bodentemp_Sicherung = bodentemp_;
    Stromstaerke_Sicherung = stromstaerke_wert_;
}

Eingaben_Sicherung::~Eingaben_Sicherung() {
    Leitertemp_kirn = Leitertemp_kirn_Sicherung = leitertemp_kirn_;
    Leitertemp_webs = Leitertemp_webs_Sicherung = leitertemp_webs_;
    Leitertemp = Leitertemp_Sicherung = leitertemp_;
    Umgebungstemperatur = Umgebungstemperatur_Sicherung = umgebungstemperatur_;
    Bodentemp = Bodentemp_Sicherung = bodentemp_;
    Windgeschwindigkeit = Windgeschwindigkeit_Sicherung = wind_;
    Strom_webs = Strom_webs_Sicherung = strom_webs_;
    Strom_kirn = Strom_kirn_Sicherung = strom_kirn_;
    Stromstaerke_Sicherung = stromstaerke_wert_;
    Stromstaerke = stromstaerke_zahl_ ? vb::CStr(stromstaerke_wert_) : stromstaerke_text_;
}

Serienrechnung::Serienrechnung() { Serienrechnung_Merker = vbTrue; }
Serienrechnung::~Serienrechnung() { Serienrechnung_Merker = vbFalse; }

Sanduhr::Sanduhr() { sys::Ui().SetMousePointer(sys::vbHourglass); }
Sanduhr::~Sanduhr() { sys::Ui().SetMousePointer(sys::vbArrow); }
