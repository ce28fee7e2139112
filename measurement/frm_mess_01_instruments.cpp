// Reading the instruments. Each sample takes the latest complete reading that each
// instrument sent since the previous sample; without one, the current values stay as
// they are. The status labels tell where each instrument is connected and whether it
// delivers: a missing device or one that stops talking is shown, and the cycle runs
// on to its end regardless.
#include "frame/mod01.h"
#include "frame/settings.h"
#include "measurement/frm_mess_01.h"
#include "platform/serial/instrument_lines.h"
#include "platform/serial/port_names.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"


namespace {

constexpr int32_t Farbe_weiss = 0xFFFFFF;
constexpr int32_t Farbe_gruen = 0x00FF00;
constexpr int32_t Farbe_gelb = 0x00FFFF;
constexpr int32_t Farbe_hellrot = 0x6060FF;
// Samples in a row without a reading (about 2 s) before an instrument counts as silent.
constexpr int Stille_Proben = 4;

// Line settings of an instrument's port from the INI file ("9600,N,8,1"); 9600 8N1
// when the key is missing or not understood.
serial::LineSettings Leitungseinstellung(const std::string& schluessel) {
    const std::string wert = INI_Wert_lesen(INI_Abschnitt_WUX, schluessel, 512);
    return serial::ParseSettings(wert).value_or(serial::LineSettings{});
}

// The reason of a port failure without the failing step ("open: No such file ..." -> "No such file ...").
std::string Grund(const std::string& fehler) {
    const auto pos = fehler.find(": ");
    return pos == std::string::npos ? fehler : fehler.substr(pos + 2);
}

}  // namespace

void frm_mess_01::Zustand_zeigen(Instrument& i, ui::Label& status, int32_t farbe, const std::string& text,
                                 const std::string& grund) {
    status.SetForeColor(farbe);
    status.SetCaption(i.name + " " + i.anschluss + ": " + text);
    status.SetToolTipText(grund.empty() ? i.geraet : i.geraet + " - " + grund);
}

void frm_mess_01::Anschluss_anzeigen(Instrument& i, ui::Label& status, int16_t index) {
    const bool gueltig = index >= 1 && index <= 4;
    i.anschluss = gueltig ? Schnittstellen[index - 1] : "";
    i.geraet = serial::DevicePath(index);
    status.SetForeColor(Farbe_weiss);
    status.SetCaption(i.name + ": " + (gueltig ? i.anschluss + " (" + i.geraet + ")" : "keine Schnittstelle"));
    status.SetToolTipText(i.geraet);
}

void frm_mess_01::Instrumente_anzeigen() {
    Anemometer_.name = "Ultraschallanemometer";
    GM33_.name = "Globalstrahlungsmesser";
    // A cycle's open ports keep their status; a port change shows when it is next opened.
    if (!Anemometer_.port.IsOpen()) Anschluss_anzeigen(Anemometer_, Label_Status_Anemometer, MUCOM_Index);
    if (!Quelle(GM33_).IsOpen()) Anschluss_anzeigen(GM33_, Label_Status_GM33, MGCOM_Index);
}

const serial::Port& frm_mess_01::Quelle(const Instrument& i) const {
    return &i == &GM33_ && Gemeinsamer_Anschluss_ ? Anemometer_.port : i.port;
}

void frm_mess_01::Instrument_oeffnen(Instrument& i, ui::Label& status, int16_t index, const char* schluessel) {
    Anschluss_anzeigen(i, status, index);
    i.gelesen = false;
    i.ohne_Daten = 0;
    if (i.port.Open(i.geraet, Leitungseinstellung(schluessel)))
        Zustand_zeigen(i, status, Farbe_gelb, "warte auf Meßwerte");
    else
        Zustand_zeigen(i, status, Farbe_hellrot, "nicht verfügbar (" + Grund(i.port.Error()) + ")", i.port.Error());
}

void frm_mess_01::Instrumente_oeffnen() {
    Gemeinsamer_Anschluss_ = false;
    Instrumente_anzeigen();
    Wind_neu_ = Lufttemperatur_neu_ = Globalstrahlung_neu_ = false;
    Globalstrahlung_erhalten_ = false;
    Instrument_oeffnen(Anemometer_, Label_Status_Anemometer, MUCOM_Index, "MUCOM_Parameter");
    // Both on one port (the INI file may say so): a second opening of the device would
    // split its lines between two readers, so the radiation meter reads the
    // anemometer's lines.
    if (MGCOM_Index == MUCOM_Index && MUCOM_Index >= 1 && MUCOM_Index <= 4) {
        Gemeinsamer_Anschluss_ = true;
        GM33_.gelesen = false;
        GM33_.ohne_Daten = 0;
        Anschluss_anzeigen(GM33_, Label_Status_GM33, MGCOM_Index);
        if (Anemometer_.port.IsOpen())
            Zustand_zeigen(GM33_, Label_Status_GM33, Farbe_gelb, "warte auf Meßwerte");
        else
            Zustand_zeigen(GM33_, Label_Status_GM33, Farbe_hellrot,
                           "nicht verfügbar (" + Grund(Anemometer_.port.Error()) + ")", Anemometer_.port.Error());
        return;
    }
    Instrument_oeffnen(GM33_, Label_Status_GM33, MGCOM_Index, "MGCOM_Parameter");
}

void frm_mess_01::Instrumente_schliessen() {
    Anemometer_.port.Close();
    GM33_.port.Close();
    Gemeinsamer_Anschluss_ = false;
    // "Receiving" ends with the cycle; a failure or silence stays shown until the next one.
    if (Label_Status_Anemometer.ForeColor() == Farbe_gruen)
        Anschluss_anzeigen(Anemometer_, Label_Status_Anemometer, MUCOM_Index);
    if (Label_Status_GM33.ForeColor() == Farbe_gruen) Anschluss_anzeigen(GM33_, Label_Status_GM33, MGCOM_Index);
}

// After a read: the status follows whether the instrument delivered.
void frm_mess_01::Instrument_Zustand(Instrument& i, ui::Label& status) {
    if (!Quelle(i).IsOpen()) return;
    i.ohne_Daten = i.gelesen ? 0 : i.ohne_Daten + 1;
    if (i.gelesen) Zustand_zeigen(i, status, Farbe_gruen, "empfängt Meßwerte");
    else if (i.ohne_Daten == Stille_Proben) Zustand_zeigen(i, status, Farbe_gelb, "keine Meßwerte, letzte Werte bleiben");
    i.gelesen = false;
}

void frm_mess_01::S63_Einlesen_Ultrasonic() {
    Instrument& i = Anemometer_;
    Zeilen_.clear();
    Anschluss_gelesen_ = false;
    Anschluss_ok_ = true;
    if (!i.port.IsOpen()) return;
    const bool ok = i.port.ReadLines(Zeilen_);
    Anschluss_gelesen_ = true;
    Anschluss_ok_ = ok;
    for (const std::string& zeile : Zeilen_) {
        const serial::AnemometerLine l = serial::ParseAnemometerLine(zeile);
        if (l.wind) {
            Windrichtung_aktuell = l.wind->bearing;
            Windgeschwindigkeit_aktuell = l.wind->speed;
            Wind_neu_ = true;
            i.gelesen = true;
        }
        if (l.airTemperature) {
            Lufttemperatur_aktuell = *l.airTemperature;
            Lufttemperatur_neu_ = true;
            i.gelesen = true;
        }
    }
    if (i.gelesen) Aktuelle_Windwerte_anzeigen();
    if (!ok) {
        Zustand_zeigen(i, Label_Status_Anemometer, Farbe_hellrot, "Verbindung unterbrochen, letzte Werte bleiben",
                       i.port.Error());
        return;
    }
    Instrument_Zustand(i, Label_Status_Anemometer);
}

void frm_mess_01::Aktuelle_Windwerte_anzeigen() {
    std::string richtung = " ";
    richtung += vb::Format(Windrichtung_aktuell, "##0");
    Label5.SetCaption(richtung + "°");
    Label3.SetCaption(vb::Format(Windgeschwindigkeit_aktuell, "#0.0") + " m /s");
    Label41.SetCaption(vb::Format(Lufttemperatur_aktuell, "#0.0") + " °C");
}

void frm_mess_01::S64_Einlesen_GM33() {
    Instrument& i = GM33_;
    // On a shared port the anemometer's read of this sample holds the lines of both.
    bool gelesen = Gemeinsamer_Anschluss_ && Anschluss_gelesen_;
    bool ok = Anschluss_ok_;
    if (!Gemeinsamer_Anschluss_ && i.port.IsOpen()) {
        Zeilen_.clear();
        ok = i.port.ReadLines(Zeilen_);
        gelesen = true;
    }
    if (gelesen) {
        for (const std::string& zeile : Zeilen_) {
            if (const auto w = serial::ParseRadiationLine(zeile)) {
                Globalstrahlung_aktuell = *w;
                Globalstrahlung_neu_ = true;
                Globalstrahlung_erhalten_ = true;
                i.gelesen = true;
            }
        }
        if (!ok) {
            Zustand_zeigen(i, Label_Status_GM33, Farbe_hellrot, "Verbindung unterbrochen, letzte Werte bleiben",
                           Quelle(i).Error());
        } else {
            Instrument_Zustand(i, Label_Status_GM33);
        }
    }
    sys::Ui().DoEvents();
    // Without any reading in this cycle the 0 it starts from is no measurement.
    Label2.SetCaption(Globalstrahlung_erhalten_ ? std::to_string(Globalstrahlung_aktuell) + " W/qm" : "- W/qm");
    sys::Ui().DoEvents();
}

void frm_mess_01::S64_Einlesen_GM33_vorfuehr() {
    ++Globalstrahlung_aktuell;
    Label2.SetCaption(vb::Format(Globalstrahlung_aktuell, "###0") + " W/qm");
}
