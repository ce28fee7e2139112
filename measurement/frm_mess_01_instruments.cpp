// Reading the instruments. Each sample takes the latest complete reading that each
// instrument sent since the previous sample; without one, the current values stay as
// they are. A value beyond what an instrument can read is no reading: a broken sensor
// sends such values. The radiation meter's night offset (a thermopile reads a few W/m²
// below zero in the dark) is no radiation. The status labels tell where each
// instrument is connected and whether it delivers: a missing device, a port another
// program holds, impossible values, lines that cannot be read (all or some) and an
// instrument that stops talking are shown, and the cycle runs on to its end
// regardless. A port that hangs up (an adapter pulled and plugged back), that another
// program held at the start, or whose device was not there yet is opened again every
// few seconds of the cycle. Why a port could not be opened is told in German.
#include <algorithm>
#include <cmath>

#include "frame/mod01.h"
#include "frame/settings.h"
#include "measurement/frm_mess_01.h"
#include "platform/serial/instrument_lines.h"
#include "platform/serial/port_names.h"
#include "platform/system/ui_service.h"
#include "platform/ui/caption_fit.h"
#include "platform/ui/clock.h"
#include "platform/vb/vb.h"


namespace {

constexpr int32_t Farbe_weiss = 0xFFFFFF;
constexpr int32_t Farbe_gruen = 0x00FF00;
constexpr int32_t Farbe_gelb = 0x00FFFF;
constexpr int32_t Farbe_hellrot = 0x6060FF;
// Line settings of an instrument's port from the INI file ("9600,N,8,1"); 9600 8N1
// when the key is missing or not understood.
serial::LineSettings Leitungseinstellung(const std::string& schluessel) {
    const std::string wert = INI_Wert_lesen(INI_Abschnitt_WUX, schluessel, 512);
    return serial::ParseSettings(wert).value_or(serial::LineSettings{});
}

}  // namespace

std::string frm_mess_01::Systemgrund_Text(int fehler) {
    for (const Systemgrund& g : Systemgruende)
        if (g.fehler == fehler) return g.text;
    return Systemfehler_Text + std::to_string(fehler);
}

void frm_mess_01::Status_zeigen(ui::Label& status, const std::string& text) {
    ui::FitCaption(status, text, Statusschrift_);
}

void frm_mess_01::Zustand_zeigen(Instrument& i, ui::Label& status, int32_t farbe, const std::string& text,
                                 const std::string& grund) {
    // An open port kept without its lock file is told with every status it shows.
    const serial::Port& port = Quelle(i);
    const bool ohne_Sperre = port.IsOpen() && !port.LockNote().empty();
    const std::string warum = ohne_Sperre ? (grund.empty() ? port.LockNote() : grund + "; " + port.LockNote()) : grund;
    status.SetForeColor(farbe);
    const std::string zusatz = ohne_Sperre ? std::string(" (") + Zustand.ohne_Sperre + ")" : "";
    Status_zeigen(status, i.name + " " + i.anschluss + ": " + text + zusatz);
    status.SetToolTipText(warum.empty() ? i.geraet : i.geraet + " - " + warum);
}

void frm_mess_01::Anschluss_anzeigen(Instrument& i, ui::Label& status, int16_t index) {
    const bool gueltig = index >= 1 && index <= 4;
    i.anschluss = gueltig ? Schnittstellen[index - 1] : "";
    i.geraet = serial::DevicePath(index);
    status.SetForeColor(Farbe_weiss);
    Status_zeigen(status, i.name + ": " + (gueltig ? i.anschluss + " (" + i.geraet + ")" : "keine Schnittstelle"));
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

void frm_mess_01::Nicht_geoeffnet(Instrument& i, ui::Label& status, const serial::Port& port) {
    if (port.InUse()) {
        const serial::PortHolder& h = port.Holder();
        std::string text = h.exclusiveWithoutProgram ? Zustand.exklusiv_ohne_Programm : Zustand.belegt;
        if (!h.name.empty()) text += ": " + h.name;
        if (h.lockUnreadable) text += std::string(" (") + Zustand.sperre_unlesbar + ")";
        Zustand_zeigen(i, status, Farbe_hellrot, text, port.Error());
        return;
    }
    Zustand_zeigen(i, status, Farbe_hellrot,
                   Zustand.nicht_verfuegbar + (" (" + Systemgrund_Text(port.ErrorNumber()) + ")"), port.Error());
}

void frm_mess_01::Instrument_oeffnen(Instrument& i, ui::Label& status, int16_t index, const char* schluessel) {
    Anschluss_anzeigen(i, status, index);
    i.Beginn();
    i.einstellung = Leitungseinstellung(schluessel);
    i.unterbrochen = false;
    i.letzter_Versuch = ui::Clock().Now();
    i.wiederholen = false;
    if (i.port.Open(i.geraet, i.einstellung)) {
        Zustand_zeigen(i, status, Farbe_gelb, Zustand.warte);
        return;
    }
    // Held by another program, or its device not there yet: it may let go, or the
    // device be plugged in, while the cycle runs.
    i.wiederholen = i.port.InUse() || i.port.Missing();
    Nicht_geoeffnet(i, status, i.port);
}

void frm_mess_01::Instrumente_oeffnen() {
    Gemeinsamer_Anschluss_ = false;
    Instrumente_anzeigen();
    Wind_neu_ = Lufttemperatur_neu_ = Globalstrahlung_neu_ = false;
    Wind_erhalten_ = Lufttemperatur_erhalten_ = Globalstrahlung_erhalten_ = false;
    // No current value before this cycle's first reading: an earlier cycle's is none.
    Windrichtung_aktuell = Windgeschwindigkeit_aktuell = Lufttemperatur_aktuell = 0;
    for (const Beschriftung& b : Beschriftungen)
        for (ui::Label* l : {&Label5, &Label3, &Label41, &Label2})
            if (l->Name() == b.name) l->SetCaption(b.text);
    Instrument_oeffnen(Anemometer_, Label_Status_Anemometer, MUCOM_Index, "MUCOM_Parameter");
    Anschluss_anzeigen(GM33_, Label_Status_GM33, MGCOM_Index);
    if (Ein_Geraet()) {
        Anschluss_teilen();
        return;
    }
    Instrument_oeffnen(GM33_, Label_Status_GM33, MGCOM_Index, "MGCOM_Parameter");
}

// Both on one port (the INI file may say so, or two port names lead to one device): a
// second opening of the device would split its lines between two readers (and find it
// held by this very window), so the radiation meter reads the anemometer's lines.
bool frm_mess_01::Ein_Geraet() const {
    return !Anemometer_.anschluss.empty() && !GM33_.anschluss.empty() &&
           serial::SameDevice(Anemometer_.geraet, GM33_.geraet);
}

void frm_mess_01::Anschluss_teilen() {
    Gemeinsamer_Anschluss_ = true;
    GM33_.port.Close();
    GM33_.Beginn();
    GM33_.wiederholen = GM33_.unterbrochen = false;
    Wieder_geoeffnet(GM33_, Label_Status_GM33, Anemometer_, Anemometer_.port.IsOpen());
}

void frm_mess_01::Instrumente_schliessen() {
    Anemometer_.port.Close();
    GM33_.port.Close();
    Anemometer_.wiederholen = GM33_.wiederholen = false;
    Gemeinsamer_Anschluss_ = false;
    // "Receiving" ends with the cycle; a failure or silence stays shown until the next one.
    if (Label_Status_Anemometer.ForeColor() == Farbe_gruen)
        Anschluss_anzeigen(Anemometer_, Label_Status_Anemometer, MUCOM_Index);
    if (Label_Status_GM33.ForeColor() == Farbe_gruen) Anschluss_anzeigen(GM33_, Label_Status_GM33, MGCOM_Index);
}

// After a read: the status follows whether the instrument delivered. A reading outside
// the ranges stays shown for the rest of the cycle while readings come (its samples are
// missing from the means); silence or unreadable lines replace it.
void frm_mess_01::Instrument_Zustand(Instrument& i, ui::Label& status) {
    if (!Quelle(i).IsOpen()) return;
    constexpr int Stille = Instrument::Stille;
    i.ohne_Daten = i.gelesen || i.ausserhalb_neu ? 0 : i.ohne_Daten + 1;
    i.ohne_Zeilen = i.zeile ? 0 : i.ohne_Zeilen + 1;
    i.ohne_Unlesbare = i.unlesbar ? 0 : std::min(i.ohne_Unlesbare + 1, Stille);
    if (i.ausserhalb_neu || (i.gelesen && !i.ausserhalb.empty()))
        Zustand_zeigen(i, status, Farbe_hellrot, i.ausserhalb);
    else if (i.gelesen && i.ohne_Unlesbare < Stille)
        Zustand_zeigen(i, status, Farbe_gelb, Zustand.teils_unlesbar);
    else if (i.gelesen)
        Zustand_zeigen(i, status, Farbe_gruen, Zustand.empfaengt);
    else if (i.ohne_Daten >= Stille)
        Zustand_zeigen(i, status, Farbe_gelb,
                       Ohne_Werte(i, i.ohne_Zeilen >= Stille ? Zustand.keine : Zustand.unlesbar));
    i.gelesen = i.ausserhalb_neu = i.zeile = i.unlesbar = false;
}

std::string frm_mess_01::Ohne_Werte(const Instrument& i, const char* text) const {
    // Before the instrument's first value of the cycle there are no last values to keep.
    const bool erhalten = &i == &GM33_ ? Globalstrahlung_erhalten_ : Wind_erhalten_ || Lufttemperatur_erhalten_;
    return erhalten ? std::string(text) + Zustand.letzte_bleiben : text;
}

void frm_mess_01::Unlesbare_zaehlen(Instrument& i, const serial::Port& port, bool eine_unlesbar) {
    // Lines the port dropped as overlong (data without line ends among them) belong to
    // neither instrument of a shared port: they tell about both.
    if (eine_unlesbar || port.DroppedLines() > 0) i.zeile = i.unlesbar = true;
    // On a port of its own every byte is this instrument's: data that never completes a
    // line is something, not nothing.
    if (!Gemeinsamer_Anschluss_ && port.ReceivedBytes() > 0) i.zeile = true;
}

void frm_mess_01::Unterbrochen(Instrument& i, ui::Label& status) {
    Instrument& eigner = Gemeinsamer_Anschluss_ ? Anemometer_ : i;
    eigner.wiederholen = eigner.unterbrochen = true;
    eigner.letzter_Versuch = ui::Clock().Now();
    Zustand_zeigen(i, status, Farbe_hellrot, Zustand.unterbrochen, Quelle(i).Error());
}

void frm_mess_01::Wieder_geoeffnet(Instrument& i, ui::Label& status, const Instrument& eigner, bool geoeffnet) {
    if (geoeffnet) {
        const bool war_unterbrochen = eigner.unterbrochen;
        i.Beginn();
        Zustand_zeigen(i, status, Farbe_gelb, war_unterbrochen ? Zustand.wieder_verbunden : Zustand.warte);
    } else if (eigner.unterbrochen && !eigner.port.InUse()) {
        Zustand_zeigen(i, status, Farbe_hellrot, Zustand.unterbrochen, eigner.port.Error());
    } else {
        Nicht_geoeffnet(i, status, eigner.port);
    }
}

void frm_mess_01::Instrumente_wieder_versuchen() {
    const int64_t jetzt = ui::Clock().Now();
    const auto faellig = [&](const Instrument& i) {
        return i.wiederholen && !i.port.IsOpen() && jetzt - i.letzter_Versuch >= Wiederholung_ms;
    };
    // A device that came under one port name may be the other instrument's: one port, as
    // at the cycle's start.
    if (!Gemeinsamer_Anschluss_ && (faellig(Anemometer_) || faellig(GM33_)) && Ein_Geraet()) Anschluss_teilen();
    auto versuchen = [&](Instrument& i, ui::Label& status) {
        if (!faellig(i)) return;
        i.letzter_Versuch = jetzt;
        const bool geoeffnet = i.port.Open(i.geraet, i.einstellung);
        Wieder_geoeffnet(i, status, i, geoeffnet);
        if (&i == &Anemometer_ && Gemeinsamer_Anschluss_) Wieder_geoeffnet(GM33_, Label_Status_GM33, i, geoeffnet);
        if (geoeffnet) i.wiederholen = i.unterbrochen = false;
    };
    versuchen(Anemometer_, Label_Status_Anemometer);
    if (!Gemeinsamer_Anschluss_) versuchen(GM33_, Label_Status_GM33);
}

bool frm_mess_01::Messwert_nehmen(Instrument& i, const Physikalischer_Bereich& bereich, double messwert,
                                  const char* einheit) {
    if (bereich.Enthaelt(messwert)) {
        i.gelesen = true;
        return true;
    }
    i.ausserhalb = Zustand.ausserhalb + vb::CStr(messwert) + " " + einheit;
    i.ausserhalb_neu = true;
    return false;
}

bool frm_mess_01::Zeile_des_anderen(const Instrument& i, const std::string& zeile) const {
    if (!Gemeinsamer_Anschluss_) return false;
    return &i == &Anemometer_ ? serial::ParseRadiationLine(zeile).has_value() : serial::NmeaChecksumOk(zeile);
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
    bool neu = false;
    bool unlesbar = false;
    for (const std::string& zeile : Zeilen_) {
        if (Zeile_des_anderen(i, zeile)) continue;
        i.zeile = true;
        const serial::AnemometerLine l = serial::ParseAnemometerLine(zeile);
        unlesbar = unlesbar || l.unreadable;
        if (l.wind && Messwert_nehmen(i, messbar::Windgeschwindigkeit, l.wind->speed, "m/s")) {
            Windrichtung_aktuell = l.wind->bearing;
            Windgeschwindigkeit_aktuell = l.wind->speed;
            Wind_neu_ = Wind_erhalten_ = neu = true;
        }
        if (l.airTemperature && Messwert_nehmen(i, messbar::Lufttemperatur, *l.airTemperature, "°C")) {
            Lufttemperatur_aktuell = *l.airTemperature;
            Lufttemperatur_neu_ = Lufttemperatur_erhalten_ = neu = true;
        }
    }
    Unlesbare_zaehlen(i, i.port, unlesbar);
    if (neu) Aktuelle_Windwerte_anzeigen();
    if (!ok) {
        Unterbrochen(i, Label_Status_Anemometer);
        return;
    }
    Instrument_Zustand(i, Label_Status_Anemometer);
}

void frm_mess_01::Aktuelle_Windwerte_anzeigen() {
    if (Wind_erhalten_) {
        Label5.SetCaption(" " + vb::Format(Windrichtung_aktuell, "##0") + "°");
        Label3.SetCaption(vb::Format(Windgeschwindigkeit_aktuell, "#0.0") + " m /s");
    }
    if (Lufttemperatur_erhalten_) Label41.SetCaption(vb::Format(Lufttemperatur_aktuell, "#0.0") + " °C");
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
        bool unlesbar = false;
        for (const std::string& zeile : Zeilen_) {
            if (Zeile_des_anderen(i, zeile)) continue;
            i.zeile = true;
            const auto w = serial::ParseRadiationLine(zeile);
            unlesbar = unlesbar || !w;
            if (w && Messwert_nehmen(i, messbar::Globalstrahlung, *w, "W/qm")) {
                // The night offset is no radiation; whole W/m², halves to the even neighbour.
                const double wert = *w <= messbar::Globalstrahlung_Nachtversatz_bis ? 0.0 : *w;
                Globalstrahlung_aktuell = static_cast<int16_t>(std::nearbyint(wert));
                Globalstrahlung_neu_ = true;
                Globalstrahlung_erhalten_ = true;
            }
        }
        Unlesbare_zaehlen(i, Quelle(i), unlesbar);
        if (!ok) {
            Unterbrochen(i, Label_Status_GM33);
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
