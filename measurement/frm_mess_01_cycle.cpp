// The measurement cycle: start check, sampling every 550 ms into the store, the
// waiting loop, the evaluation of the samples, the end signal and its
// acknowledgement, and the extrapolation of the mean wind speed to conductor height.
#include <cmath>
#include <optional>
#include <string>

#include "frame/mod01.h"
#include "frame/settings.h"
#include "frame/settings_read_failure.h"
#include "measurement/frm_mess_01.h"
#include "measurement/mess_auswertung.h"
#include "measurement/mess_state.h"
#include "platform/ini/ini.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"

void frm_mess_01::S61_Messzyklus_starten() {
    Messzyklus_Stopp = vbFalse;
    Eingabe_ok = vbTrue;
    if (Mess_Hoehendifferenz_Text.empty()) {
        Meldungstext = "Es wurde keine Angabe zur Höhendifferenz" + vb::vbCrLf +
                       "zwischen Messkopf und Leiterseil gemacht. " + vb::vbCrLf +
                       "Bitte vervollständigen Sie ihre Eingabe !";
        sys::MsgBox(Meldungstext, sys::vbCritical + sys::vbOKOnly, "Unvollständige Eingabe");
        Eingabe_ok = vbFalse;
        Text1.SetFocus();
        return;
    }

    {
        // The ports' line settings come from the INI file as the cycle opens them: one that
        // cannot be read is told, and no cycle starts on settings the user never chose.
        const ini::ReadScope einmal_lesen(INI_Datei);
        if (!INI_lesbar(INI_Datei)) return;
        Command1.SetEnabled(false);
        Command1.SetCaption("Meßzyklus läuft");
        Command2.SetEnabled(true);
        Command2.SetCaption("Meßzyklus abbrechen");
        for (ui::Label* l : {&Label15, &Label16, &Label17, &Label18}) l->SetCaption("-");

        Globalstrahlung_aktuell = 0;
        Messwert_Anzahl = 0;
        Timer1.SetEnabled(true);
        Minuten_Zaehler = 0;
        Timer2.SetEnabled(true);
        // The cycle runs the length chosen in the options (or held by the INI file).
        Instrumente_oeffnen();
    }

    Zyklus_laeuft = true;
    Zyklus_Fenster_geschlossen = false;
    while (Messzyklus_Stopp == vbFalse && Minuten_Zaehler < Messzyklusdauer) {
        sys::Ui().DoEvents();
        Warteschleife_Ergebnis = static_cast<int16_t>(ui::Forms().size());
        Zeit_Warteschleife = vb::Now().serial - std::floor(vb::Now().serial);
        if (Messzyklus_Stopp == vbFalse && Warteschleife_Pause) Warteschleife_Pause();
    }
    Zyklus_laeuft = false;

    Timer1.SetEnabled(false);
    Timer2.SetEnabled(false);
    Instrumente_schliessen();
    // Closed while waiting: nothing is left to show the evaluation on.
    if (Zyklus_Fenster_geschlossen) return;
    S65_Auswerten_Messzyklus();

    Messzyklus_Stopp = vbTrue;
    Command1.SetEnabled(true);
    Command1.SetCaption("Meßzyklus starten");
    Command2.SetEnabled(false);

    Blinkzustand = vbFalse;
    Timer3.SetEnabled(true);
    Picture3.Move(3400, 3000);
    Picture3.SetVisible(true);
}

void frm_mess_01::S62_Timer_Ereignis() {
    // A full store ends the cycle (a cycle made longer while it runs would overrun it).
    if (Messwert_Anzahl >= Speichergroesse) {
        Messzyklus_Stopp = vbTrue;
        return;
    }
    ++Messwert_Anzahl;
    Instrumente_wieder_versuchen();
    S63_Einlesen_Ultrasonic();
    S64_Einlesen_GM33();
    Auswertung_Anzahl = Messwert_Anzahl;

    const vb::Date jetzt = vb::Now();
    Datum_Messwert(Messwert_Anzahl) = vb::Format(jetzt, "dd/mm/yyyy");
    Zeit_Messwert(Messwert_Anzahl) = vb::Format(jetzt, "hh:nn:ss");
    Windrichtung_Messwert(Messwert_Anzahl) = Windrichtung_aktuell;
    Windgeschwindigkeit_Messwert(Messwert_Anzahl) = Windgeschwindigkeit_aktuell;
    Lufttemperatur_Messwert(Messwert_Anzahl) = Lufttemperatur_aktuell;
    Globalstrahlung_Messwert(Messwert_Anzahl) = Globalstrahlung_aktuell;
    Wind_frisch(Messwert_Anzahl) = Wind_neu_ ? vbTrue : vbFalse;
    Lufttemperatur_frisch(Messwert_Anzahl) = Lufttemperatur_neu_ ? vbTrue : vbFalse;
    Globalstrahlung_frisch(Messwert_Anzahl) = Globalstrahlung_neu_ ? vbTrue : vbFalse;
    Wind_neu_ = Lufttemperatur_neu_ = Globalstrahlung_neu_ = false;

    Label8.SetCaption(std::to_string(Messzyklusdauer - Minuten_Zaehler) + " min ");
    if (Messwert_Anzahl >= Speichergroesse) Messzyklus_Stopp = vbTrue;
}

void frm_mess_01::Timer2_Timer() { ++Minuten_Zaehler; }

void frm_mess_01::S65_Auswerten_Messzyklus() {
    const int16_t n = Messwert_Anzahl;
    Auswertung_Anzahl = n;
    // Aborted before the first sample: there is nothing to average.
    if (n < 1) {
        for (ui::Label* l : {&Label15, &Label16, &Label17, &Label18}) l->SetCaption("-");
        return;
    }
    Mess_Beginn_Zeit = Zeit_Messwert(1);
    Mess_Ende_Zeit = Zeit_Messwert(n);
    Mess_Beginn_Datum = Datum_Messwert(1);
    Mess_Ende_Datum = Datum_Messwert(n);

    // Each quantity is averaged over the samples that got a fresh reading of it; a
    // quantity without any shows "-" (its mean 0).
    Summe_X = 0;
    Summe_Y = 0;
    Summe_Windgeschwindigkeit = 0;
    int n_wind = 0;
    for (Index_Messwert = 1; Index_Messwert <= n; ++Index_Messwert) {
        const int i = Index_Messwert;
        Winkel_Messwert(i) = Mess_Winkel_Grad(Windrichtung_Messwert(i));
        Winkel_Messwert(i) = Mess_Bogenmass(Winkel_Messwert(i));
        X_Messwert(i) = std::cos(Winkel_Messwert(i)) * Windgeschwindigkeit_Messwert(i);
        Y_Messwert(i) = std::sin(Winkel_Messwert(i)) * Windgeschwindigkeit_Messwert(i);
        if (Wind_frisch(i) != vbTrue) continue;
        ++n_wind;
        Summe_X += X_Messwert(i);
        Summe_Y += Y_Messwert(i);
        Summe_Windgeschwindigkeit += Windgeschwindigkeit_Messwert(i);
    }

    // The mean direction is the bearing of the summed wind vector, in every quadrant.
    const auto richtung = n_wind > 0 ? Mess_mittlere_Richtung(Summe_X, Summe_Y, Summe_Windgeschwindigkeit)
                                     : std::nullopt;
    if (richtung) {
        Windrichtung_Winkel = std::atan2(Summe_Y, Summe_X) * 180 / Mess_Pi;
        Mess_Windrichtung_Mittel = *richtung;
        std::string text = vb::Format(Mess_Windrichtung_Mittel, "##0.0");
        if (text == vb::Format(360.0, "##0.0")) text = vb::Format(0.0, "##0.0");  // just west of north
        Label15.SetCaption(text + " °");
    } else {
        Mess_Windrichtung_Mittel = 0;
        Label15.SetCaption("-");
    }

    if (n_wind > 0) {
        Mess_Windgeschwindigkeit_Mittel = static_cast<float>(Summe_Windgeschwindigkeit / n_wind);
        Label16.SetCaption(vb::Format(Mess_Windgeschwindigkeit_Mittel, "##0.0#") + " m/s");
    } else {
        Mess_Windgeschwindigkeit_Mittel = 0;
        Label16.SetCaption("-");
    }

    Summe_Lufttemperatur = 0;
    int n_temperatur = 0;
    for (int i = 1; i <= n; ++i) {
        if (Lufttemperatur_frisch(i) != vbTrue) continue;
        ++n_temperatur;
        Summe_Lufttemperatur += Lufttemperatur_Messwert(i);
    }
    if (n_temperatur > 0) {
        Mess_Lufttemperatur_Mittel = static_cast<float>(Summe_Lufttemperatur / n_temperatur);
        Label17.SetCaption(vb::Format(Mess_Lufttemperatur_Mittel, "#0.0") + " °C");
    } else {
        Mess_Lufttemperatur_Mittel = 0;
        Label17.SetCaption("-");
    }

    Summe_Globalstrahlung = 0;
    int n_strahlung = 0;
    for (int i = 1; i <= n; ++i) {
        if (Globalstrahlung_frisch(i) != vbTrue) continue;
        ++n_strahlung;
        Summe_Globalstrahlung += Globalstrahlung_Messwert(i);
    }
    if (n_strahlung > 0) {
        Mess_Globalstrahlung_Mittel = vb::CInt(Summe_Globalstrahlung / n_strahlung);
        Label18.SetCaption(vb::Format(Mess_Globalstrahlung_Mittel, "###0") + " W/qm");
    } else {
        Mess_Globalstrahlung_Mittel = 0;
        Label18.SetCaption("-");
    }
}

void frm_mess_01::Command2_Click() {
    Messzyklus_Stopp = vbTrue;
    Command1.SetEnabled(true);
    Command1.SetCaption("Meßzyklus starten");
    Command2.SetEnabled(false);
    Command3.SetEnabled(true);
}

void frm_mess_01::Command3_Click() { Unload(); }

void frm_mess_01::Timer3_Timer() {
    if (Signalton) Signalton();
    if (Blinkzustand == vbTrue) {
        SetBackColor(Farbe_schwarz);
        Blinkzustand = vbFalse;
    } else {
        SetBackColor(Farbe_rot);
        Blinkzustand = vbTrue;
    }
}

void frm_mess_01::Command6_Click() {
    Timer3.SetEnabled(false);
    SetBackColor(Farbe_schwarz);
    Picture3.Move(30000, 30000);
    Picture3.SetVisible(false);
}

void frm_mess_01::S66_Hochrechnung_wind_v() {
    Hoehenexponent = 0.4;
    Referenzhoehe = 2.4;
    const double basis = (Mess_Hoehendifferenz + Referenzhoehe) / Referenzhoehe;
    // At or below the ground the height law gives no wind.
    Windgeschwindigkeit_Seilhoehe = basis > 0 ? std::pow(basis, Hoehenexponent) * Mess_Windgeschwindigkeit_Mittel : 0;
}
