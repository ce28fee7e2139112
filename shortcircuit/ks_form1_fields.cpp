// The input boxes of the short-circuit window: their change handlers turn the text into
// the window's variables and refuse non-numbers and values out of range; their key
// handlers filter the keys and lead the focus through the window on Enter. While the
// user types, an entry that can still become valid ("-", "-8" on the way to "-80", "8"
// on the way to "8900") is only checked against its minimum when the box is left.
#include <cmath>

#include "frame/mod01.h"
#include "frame/modul_h.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"
#include "shortcircuit/ks_form1.h"

namespace {

using F = KS_Form1;
constexpr const char* geringer = "Geben Sie bitte einen geringeren Wert ein";
constexpr const char* groesser = "Geben Sie bitte einen größeren Wert ein";
constexpr const char* korrekt = "Geben Sie bitte einen korrekten Wert ein.";
constexpr const char* Titel_Bereich = " Fehlerhafte Eingabe";

// A value that passes the maximum but not the minimum of a box that has one.
bool nur_unter_Minimum(const KS_Form1::Zahlfeld& f, double wert) {
    if (f.art != KS_Form1::Feldart::Temperatur && f.art != KS_Form1::Feldart::Material) return false;
    const float w = static_cast<float>(wert);
    return std::isfinite(w) && w <= f.max && w < f.min;
}

std::string Zeilen(const std::vector<const char*>& zeilen) {
    std::string s;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (i) s += "\r\n";
        s += zeilen[i];
    }
    return s;
}

}  // namespace

const std::vector<KS_Form1::Zahlfeld> KS_Form1::Zahlfelder{
    {"Text3", &F::Text3, &F::ks_Frequenz, &F::ks_Frequenz_Text, Feldart::Maximum, 0, 99,
     {"Maximalwert für die Frequenz des Stromkreises beträgt 99 Hz !", geringer}, {}, false,
     [](F& f) -> ui::Control* { return &f.Combo1; }},
    {"Text15", &F::Text15, &F::ks_Ith, &F::ks_Ith_Text, Feldart::Maximum, 0, 1000,
     {"Maximalwert beträgt 1000 kA !", geringer}, {}, false, [](F& f) -> ui::Control* { return &f.Text16; }},
    {"Text16", &F::Text16, &F::ks_T_k, &F::ks_T_k_Text, Feldart::Maximum, 0, 1000,
     {"Maximalwert beträgt 1000 s !", geringer}, {}, false, [](F& f) -> ui::Control* { return &f.Combo5; }},
    {"Text25", &F::Text25, &F::ks_IK2, &F::ks_IK2_Text, Feldart::Maximum, 0, 1000,
     {"Maximalwert beträgt 1000 kA !", geringer}, {}, true,
     [](F& f) -> ui::Control* { return f.ks_generatornah == 2 ? static_cast<ui::Control*>(&f.Combo3) : &f.Text24; }},
    {"Text24", &F::Text24, &F::ks_IK, &F::ks_IK_Text, Feldart::Maximum, 0, 1000,
     {"Maximalwert beträgt 1000 kA !", geringer}, {}, false, [](F& f) -> ui::Control* { return &f.Combo3; }},
    {"Text26", &F::Text26, &F::ks_Kappa, &F::ks_Kappa_Text, Feldart::Maximum, 0, 2,
     {"Maximalwert beträgt 2 !", geringer}, {}, false, [](F& f) -> ui::Control* { return &f.Text25; }},
    {"Text27", &F::Text27, &F::ks_TK1, &F::ks_TK1_Text, Feldart::Maximum, 0, 1000,
     {"Maximalwert beträgt 1000 s !", geringer}, {}, false,
     [](F& f) -> ui::Control* { return f.Text1.Enabled() ? static_cast<ui::Control*>(&f.Text1) : &f.Combo5; }},
    {"Text1", &F::Text1, &F::ks_TK2, &F::ks_TK2_Text, Feldart::Maximum, 0, 1000,
     {"Maximalwert beträgt 1000 s !", geringer}, {}, false,
     [](F& f) -> ui::Control* { return f.Text2.Enabled() ? static_cast<ui::Control*>(&f.Text2) : &f.Combo5; }},
    {"Text2", &F::Text2, &F::ks_TK3, &F::ks_TK3_Text, Feldart::Maximum, 0, 1000,
     {"Maximalwert beträgt 1000 s !", geringer}, {}, false, [](F& f) -> ui::Control* { return &f.Combo5; }},
    {"Text6", &F::Text6, &F::ks_Tkr, &F::ks_Tkr_Text, Feldart::Maximum, 0, 1000,
     {"Maximalwert beträgt 1000 s !", geringer}, {}, true,
     [](F& f) -> ui::Control* { return f.ks_Leiter_Bmittel == 1 ? static_cast<ui::Control*>(&f.Text11) : &f.Text7; }},
    {"Text7", &F::Text7, &F::ks_Ithr, &F::ks_Ithr_Text, Feldart::Maximum, 0, 1000,
     {"Maximalwert beträgt 1000 kA !", geringer}, {}, false, [](F& f) -> ui::Control* { return &f.Text11; }},
    {"Text11", &F::Text11, &F::ks_theta_b, &F::ks_theta_b_Text, Feldart::Temperatur, -60, 500,
     {"Maximalwert beträgt 500 °C !", geringer}, {"Minimalwert beträgt -60°C !", groesser}, false,
     [](F& f) -> ui::Control* { return &f.Text14; }},
    // Enter in theta_e leads a bare conductor on to the conductor-data tab (see the key handler).
    {"Text14", &F::Text14, &F::ks_theta_e, &F::ks_theta_e_Text, Feldart::Temperatur, -60, 500,
     {"Maximalwert beträgt 500 °C !", geringer}, {"Minimalwert beträgt -60°C !", groesser}, true, nullptr},
    {"Text5", &F::Text5, &F::ks_A_Leiter, &F::ks_A_Leiter_Text, Feldart::Frei, 0, 0, {}, {}, false,
     [](F& f) -> ui::Control* { return &f.Combo4; }},
    {"Text8", &F::Text8, &F::ks_waermekapaz, &F::ks_waermekapaz_Text, Feldart::Material, 0, 4183,
     {"Minimalwert der spez. Wärmekapazität beträgt 0 J/kg*k !",
      "Maximalwert der spez. Wärmekapazität beträgt 4183 J/kg*k !", korrekt},
     {}, false, [](F& f) -> ui::Control* { return &f.Text9; }},
    {"Text9", &F::Text9, &F::ks_kappa20, &F::ks_kappa20_Text, Feldart::Material, 1, 100,
     {"Minimalwert des spezifischen Leitfähigkeit beträgt 1 m / (Ohm *qmm) !",
      "Maximalwert des spezifischen Leitfähigkeit beträgt 100 m / (Ohm *qmm) !", korrekt},
     {}, false, [](F& f) -> ui::Control* { return &f.Text10; }},
    {"Text10", &F::Text10, &F::ks_TK20, &F::ks_TK20_Text, Feldart::Material, 0, 0.1f,
     {"Minimalwert des Temperaturkoeffizienten der Leitfähigkeit beträgt 0 / k !",
      "Maximalwert des Temperaturkoeffizienten der Leitfähigkeit beträgt 0,1 / k !", korrekt},
     {}, false, [](F& f) -> ui::Control* { return &f.Text12; }},
    {"Text12", &F::Text12, &F::ks_Dichte_rho, &F::ks_Dichte_rho_Text, Feldart::Material, 100, 22600,
     {"Minimalwert der Dichte des Leiterwerkstoffes beträgt 100 kg *m^3 !",
      "Maximalwert der Dichte des Leiterwerkstoffes beträgt 22600 kg *m^3 !", korrekt},
     // The identifier lies on the first tab, which is shown first: the focus cannot reach a hidden page.
     {}, false, [](F& f) -> ui::Control* { f.SSTab1.SetTab(0); return &f.Text4; }},
};

void KS_Form1::Zahlfelder_verbinden() {
    Zahlfeld_Tasten = Zahlfeld_Eingabe(Zahlfelder.size());
    for (int i = 0; i < static_cast<int>(Zahlfelder.size()); ++i) {
        ui::TextBox& box = this->*Zahlfelder[i].box;
        box.Change = [this, i] { Zahlfeld_Change(i); };
        box.KeyPress = [this, i](int16_t& k) { Zahlfeld_KeyPress(i, k); };
        box.LostFocus = [this, i] { Zahlfeld_LostFocus(i); };
    }
}

bool KS_Form1::Bereich_pruefen(const Zahlfeld& f, double wert) {
    const float w = static_cast<float>(wert);
    const bool ueber = !std::isfinite(w) || w > f.max;
    const bool unter = !ueber && w < f.min;
    const std::vector<const char*>* meldung = nullptr;
    switch (f.art) {
        case Feldart::Maximum: if (ueber) meldung = &f.meldung; break;
        case Feldart::Temperatur: meldung = ueber ? &f.meldung : unter ? &f.meldung_min : nullptr; break;
        case Feldart::Material: if (ueber || unter) meldung = &f.meldung; break;
        case Feldart::Frei: break;
    }
    if (!meldung) return true;
    Meldungstext = Zeilen(*meldung);
    sys::MsgBox(Meldungstext, sys::vbCritical + sys::vbOKOnly, Titel_Bereich);
    this->*f.zahl = 0;
    (this->*f.text).clear();
    (this->*f.box).SetText("");
    (this->*f.box).SetFocus();
    return false;
}

void KS_Form1::Zahlfeld_Change(int feld) {
    // Only a key announced by this box's own key handler makes the change a typed one;
    // text set by code is checked in full, as always.
    const bool getippt = Zahlfeld_Tasten.Aenderung(feld);
    const Zahlfeld& f = Zahlfelder[feld];
    const bool material = f.art == Feldart::Material;
    if (material) {
        if (ks_Tastatureingabe_Merker != 2) return;
        Zeile_waehlen(Combo4, 0);
    }
    Zahlfeld_pruefen(feld, getippt);
    if (material) ks_Tastatureingabe_Merker = 0;
}

bool KS_Form1::Zahlfeld_pruefen(int feld, bool getippt) {
    const Zahlfeld& f = Zahlfelder[feld];
    ui::TextBox& box = this->*f.box;
    std::string& text = this->*f.text;
    text = box.Text();
    if (text.empty()) return true;
    if (getippt && Zahlanfang(text)) {
        // The digits are still to come: no number yet, and no message either.
        this->*f.zahl = 0;
        text.clear();
        Zahlfeld_Tasten.warten(feld);
        return true;
    }
    const std::optional<double> zahl = Zahl_lesen(text);
    bool zahl_ok = zahl.has_value();
    double wert = 0;
    if (zahl_ok) {
        if (const std::optional<float> einfach = Zahl_einfach(*zahl)) {
            wert = *einfach;
        } else {
            // Too large for single precision: beyond every maximum.
            if (f.art == Feldart::Frei) zahl_ok = false;
            else wert = HUGE_VAL;
        }
    }
    if (!zahl_ok) {
        if (LangId == 1)
            sys::MsgBox("Eingegebener Wert kann nicht als Zahl interpretiert werden. Korrigieren Sie bitte die "
                        "Eingabe !",
                        sys::vbCritical + sys::vbOKOnly, "Fehlerhafte Eingabe");
        else if (LangId == 2)
            sys::MsgBox("Input value can not be identified as a number. Please correct your input data !",
                        sys::vbCritical + sys::vbOKOnly, "Incorrect input data");
        this->*f.zahl = 0;
        text.clear();
        box.SetFocus();
        return false;
    }
    this->*f.zahl = std::isfinite(wert) ? wert : 0;
    if (getippt && nur_unter_Minimum(f, wert)) {
        // "8" on the way to "8900": the minimum is checked when the box is left.
        Zahlfeld_Tasten.warten(feld);
        return true;
    }
    return Bereich_pruefen(f, wert);
}

bool KS_Form1::Zahlfeld_LostFocus(int feld) {
    if (!Zahlfeld_Tasten.verlassen(feld)) return true;
    return Zahlfeld_pruefen(feld, false);
}

void KS_Form1::Zahlfeld_KeyPress(int feld, int16_t& KeyAscii) {
    const Zahlfeld& f = Zahlfelder[feld];
    if (f.art == Feldart::Material) ks_Tastatureingabe_Merker = 2;
    // An unfinished entry is finished before the focus moves on; a refused one keeps it here.
    if ((KeyAscii == 13 || (KeyAscii == 9 && !f.nur_Enter)) && Zahlfeld_LostFocus(feld)) {
        if (f.weiter) {
            if (ui::Control* ziel = f.weiter(*this)) ziel->SetFocus();
        } else if (&(this->*f.box) == &Text14 && KeyAscii == 13 && ks_Leiter_Bmittel == 1) {
            SSTab1.SetTab(1);
            Text5.SetFocus();
        }
    }
    H_Dezimaltrenner_Tastenpruefung(KeyAscii);
    Zahlfeld_Tasten.Taste(feld, this->*f.box, KeyAscii);
}

// ---------------------------------------------------------------- project boxes

void KS_Form1::Text4_Change() { ks_Projekt = Text4.Text(); }
void KS_Form1::Text20_Change() { ks_Bearbeiter = Text20.Text(); }
void KS_Form1::Text21_Change() { ks_Datum = Text21.Text(); }
void KS_Form1::Text22_Change() { ks_Abteilung = Text22.Text(); }

void KS_Form1::Projektfeld_KeyPress(ui::TextBox& box, int16_t& KeyAscii) {
    if (KeyAscii == 13 || KeyAscii == 9) {
        if (&box == &Text4) Text21.SetFocus();
        else if (&box == &Text21) Text20.SetFocus();
        else if (&box == &Text20) Text22.SetFocus();
        else if (&box == &Text22) Text3.SetFocus();
        return;
    }
    // The date box takes digits, Backspace and points only.
    if (&box == &Text21 && !((KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == 8 || KeyAscii == '.'))
        KeyAscii = 0;
}
