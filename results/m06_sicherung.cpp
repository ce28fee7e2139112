/*
 * Saves shared calculation state and restores it later, in three ways. The table Rechenwerte pairs
 * six globals with their _Sicherung copies, and two functions copy it one way or the other.
 * Motorzustand_Sicherung and Eingaben_Sicherung read their globals in the constructor and write
 * them back in the destructor, so an object's scope decides what is undone. Serienrechnung and
 * Sanduhr set a flag or the mouse pointer only while they exist.
 */
#include "results/m06_sicherung.h"

#include <algorithm>
#include <iterator>

#include "engines/steady/kirn_module.h"
#include "engines/steady/tb207_module.h"
#include "engines/steady/webs_module.h"
#include "frame/mod01.h"
#include "input/form1.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"
#include "results/m06_zustand.h"

namespace {

// The tab page of the steady result.
constexpr int Ergebnisregisterkarte = 2;

// References, so the table names the globals themselves and each function only chooses the
// direction of the copy.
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

// Stromstaerke is overwritten only while its present text is numeric; a non-numeric entry stays as
// typed.
void Stromstaerke_zurueckschreiben(double gesichert) {
    if (vb::IsNumeric(Stromstaerke)) Stromstaerke = vb::CStr(gesichert);
}

// The resistance pairs are a built-in array, so they are copied with std::copy, and the member
// must hold at least as many elements as the global.
Motorzustand_Sicherung::Motorzustand_Sicherung()
    : tb601_eingabe_(ST_CigreTB601_Eingabe),
      tb601_bilanz_(ST_CigreTB601_Bilanz),
      tsurface_(Tsurface),
      tcore_(Tcore),
      skin_(ST_CigreTB601_Skineffektfaktor),
      skin_anzeige_(ST_CigreTB601_Skineffektfaktor_Anzeige),
      magnet_(ST_CigreTB601_Magnetfaktor),
      skin_kiessling_(ST_CigreTB601_Skineffektfaktor_Kiessling),
      tb207_eingabe_(ST_CigreTB207_Eingabe),
      tb207_bilanz_(ST_CigreTB207_Bilanz),
      webs_eingabe_(Webs_Eingabe),
      kirn_eingabe_(Kirn_Eingabe),
      winkel_wind_leiter_(Winkel_Wind_Leiter),
      wind90_(Wind90),
      iterationen_(Iterationszaehler),
      fenster_(ui::LoadedDefault<Form1>()) {
    std::copy(std::begin(ST_CigreTB601_Widerstandspaare), std::end(ST_CigreTB601_Widerstandspaare),
              widerstandspaare_.begin());
    // With no loaded Form1 no captions are kept, and the destructor restores only the values.
    if (!fenster_) return;
    // Each label of the result tab page is kept with its caption at this moment, by pointer.
    for (ui::Label* l : fenster_->Beschriftungsfelder(Ergebnisregisterkarte)) beschriftungen_.emplace_back(l, l->Caption());
}

Motorzustand_Sicherung::~Motorzustand_Sicherung() {
    ST_CigreTB601_Eingabe = tb601_eingabe_;
    ST_CigreTB601_Bilanz = tb601_bilanz_;
    Tsurface = tsurface_;
    Tcore = tcore_;
    ST_CigreTB601_Skineffektfaktor = skin_;
    ST_CigreTB601_Skineffektfaktor_Anzeige = skin_anzeige_;
    ST_CigreTB601_Magnetfaktor = magnet_;
    ST_CigreTB601_Skineffektfaktor_Kiessling = skin_kiessling_;
    std::copy(widerstandspaare_.begin(), widerstandspaare_.end(), std::begin(ST_CigreTB601_Widerstandspaare));
    ST_CigreTB207_Eingabe = tb207_eingabe_;
    ST_CigreTB207_Bilanz = tb207_bilanz_;
    Webs_Eingabe = webs_eingabe_;
    Kirn_Eingabe = kirn_eingabe_;
    Winkel_Wind_Leiter = winkel_wind_leiter_;
    Wind90 = wind90_;
    Iterationszaehler = iterationen_;
    // The window may have been closed meanwhile: a new one has its own design captions.
    if (!fenster_ || ui::LoadedDefault<Form1>() != fenster_) return;
    for (const auto& [label, caption] : beschriftungen_) label->SetCaption(caption);
}

// Besides its own copies, this also refreshes the _Sicherung globals: the six of Rechenwerte plus
// ambient temperature, ground temperature and current.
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
    // A non-numeric current keeps 0 as its value and is restored from its text.
    if (stromstaerke_zahl_) stromstaerke_wert_ = vb::CDbl(Stromstaerke);
    Rechenwerte_sichern();
    Umgebungstemperatur_Sicherung = umgebungstemperatur_;
    Bodentemp_Sicherung = bodentemp_;
    Stromstaerke_Sicherung = stromstaerke_wert_;
}

Eingaben_Sicherung::~Eingaben_Sicherung() {
    // Each value goes back both to the input and to its _Sicherung copy, so the two agree after
    // the scope.
    Leitertemp_kirn = Leitertemp_kirn_Sicherung = leitertemp_kirn_;
    Leitertemp_webs = Leitertemp_webs_Sicherung = leitertemp_webs_;
    Leitertemp = Leitertemp_Sicherung = leitertemp_;
    Umgebungstemperatur = Umgebungstemperatur_Sicherung = umgebungstemperatur_;
    Bodentemp = Bodentemp_Sicherung = bodentemp_;
    Windgeschwindigkeit = Windgeschwindigkeit_Sicherung = wind_;
    Strom_webs = Strom_webs_Sicherung = strom_webs_;
    Strom_kirn = Strom_kirn_Sicherung = strom_kirn_;
    Stromstaerke_Sicherung = stromstaerke_wert_;
    // A numeric current comes back from the number rather than the saved text, so its written form
    // may differ from what was typed.
    Stromstaerke = stromstaerke_zahl_ ? vb::CStr(stromstaerke_wert_) : stromstaerke_text_;
}

// The flag is set only while the object exists and is reset on every exit from its scope.
Serienrechnung::Serienrechnung() { Serienrechnung_Merker = vbTrue; }
Serienrechnung::~Serienrechnung() { Serienrechnung_Merker = vbFalse; }

// On destruction the pointer becomes the arrow, whatever it was before.
Sanduhr::Sanduhr() { sys::Ui().SetMousePointer(sys::vbHourglass); }
Sanduhr::~Sanduhr() { sys::Ui().SetMousePointer(sys::vbArrow); }
