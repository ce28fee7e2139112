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

#include <tuple>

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

std::string Anschluss(int16_t index) {
    if (index < 1 || index > 4) return "keine Schnittstelle";
    return std::string(frm_mess_01::Schnittstellen[index - 1]) + " (" + serial::DevicePath(index) + ")";
}

}  // namespace

void frm_mess_01::Instrumente_anzeigen() {
    Anemometer_.name = "Ultraschallanemometer";
    GM33_.name = "Globalstrahlungsmesser";
    for (auto [instrument, label, index] : {std::tuple{&Anemometer_, &Label_Status_Anemometer, MUCOM_Index},
                                            std::tuple{&GM33_, &Label_Status_GM33, MGCOM_Index}}) {
        if (instrument->port.IsOpen()) continue;
        instrument->anschluss = Anschluss(index);
        label->SetForeColor(Farbe_weiss);
        label->SetCaption(instrument->name + ": " + instrument->anschluss);
    }
}

void frm_mess_01::Instrument_oeffnen(Instrument& i, ui::Label& status, int16_t index, const char* schluessel) {
    i.anschluss = Anschluss(index);
    i.gelesen = false;
    i.ohne_Daten = 0;
    if (i.port.Open(serial::DevicePath(index), Leitungseinstellung(schluessel))) {
        status.SetForeColor(Farbe_gelb);
        status.SetCaption(i.name + ": " + i.anschluss + " - warte auf Meßwerte");
    } else {
        status.SetForeColor(Farbe_hellrot);
        status.SetCaption(i.name + ": " + i.anschluss + " - nicht verfügbar (" + i.port.Error() + ")");
    }
}

void frm_mess_01::Instrumente_oeffnen() {
    Instrumente_anzeigen();
    Instrument_oeffnen(Anemometer_, Label_Status_Anemometer, MUCOM_Index, "MUCOM_Parameter");
    Instrument_oeffnen(GM33_, Label_Status_GM33, MGCOM_Index, "MGCOM_Parameter");
}

void frm_mess_01::Instrumente_schliessen() {
    Anemometer_.port.Close();
    GM33_.port.Close();
}

// After a read: the status follows whether the instrument delivered.
void frm_mess_01::Instrument_Zustand(Instrument& i, ui::Label& status) {
    if (!i.port.IsOpen()) return;
    i.ohne_Daten = i.gelesen ? 0 : i.ohne_Daten + 1;
    if (i.gelesen) {
        status.SetForeColor(Farbe_gruen);
        status.SetCaption(i.name + ": " + i.anschluss + " - empfängt Meßwerte");
    } else if (i.ohne_Daten == Stille_Proben) {
        status.SetForeColor(Farbe_gelb);
        status.SetCaption(i.name + ": " + i.anschluss + " - keine Meßwerte, letzte Werte bleiben");
    }
    i.gelesen = false;
}

void frm_mess_01::S63_Einlesen_Ultrasonic() {
    Instrument& i = Anemometer_;
    if (!i.port.IsOpen()) return;
    Zeilen_.clear();
    const bool ok = i.port.ReadLines(Zeilen_);
    for (const std::string& zeile : Zeilen_) {
        const serial::AnemometerLine l = serial::ParseAnemometerLine(zeile);
        if (l.wind) {
            Windrichtung_aktuell = l.wind->bearing;
            Windgeschwindigkeit_aktuell = l.wind->speed;
            i.gelesen = true;
        }
        if (l.airTemperature) {
            Lufttemperatur_aktuell = *l.airTemperature;
            i.gelesen = true;
        }
    }
    if (i.gelesen) Aktuelle_Windwerte_anzeigen();
    if (!ok) {
        Label_Status_Anemometer.SetForeColor(Farbe_hellrot);
        Label_Status_Anemometer.SetCaption(i.name + ": " + i.anschluss + " - Verbindung unterbrochen (" +
                                           i.port.Error() + "), letzte Werte bleiben");
        return;
    }
    Instrument_Zustand(i, Label_Status_Anemometer);
}

void frm_mess_01::Aktuelle_Windwerte_anzeigen() {
    Label5.SetCaption(" " + vb::Format(Windrichtung_aktuell, "##0") + "°");
    Label3.SetCaption(vb::Format(Windgeschwindigkeit_aktuell, "#0.0") + " m /s");
    Label41.SetCaption(vb::Format(Lufttemperatur_aktuell, "#0.0") + " °C");
}

void frm_mess_01::S64_Einlesen_GM33() {
    Instrument& i = GM33_;
    if (i.port.IsOpen()) {
        Zeilen_.clear();
        const bool ok = i.port.ReadLines(Zeilen_);
        for (const std::string& zeile : Zeilen_) {
            if (const auto w = serial::ParseRadiationLine(zeile)) {
                Globalstrahlung_aktuell = *w;
                i.gelesen = true;
            }
        }
        if (!ok) {
            Label_Status_GM33.SetForeColor(Farbe_hellrot);
            Label_Status_GM33.SetCaption(i.name + ": " + i.anschluss + " - Verbindung unterbrochen (" +
                                         i.port.Error() + "), letzte Werte bleiben");
        } else {
            Instrument_Zustand(i, Label_Status_GM33);
        }
    }
    sys::Ui().DoEvents();
    Label2.SetCaption(std::to_string(Globalstrahlung_aktuell) + " W/qm");
    sys::Ui().DoEvents();
}

void frm_mess_01::S64_Einlesen_GM33_vorfuehr() {
    ++Globalstrahlung_aktuell;
    Label2.SetCaption(vb::Format(Globalstrahlung_aktuell, "###0") + " W/qm");
}
