// The emissivity dialog's handlers, and the input window's button that opens it.
#include "input/frm_emissivity.h"

#include <cmath>

#include "frame/dialog_placement.h"
#include "frame/mod01.h"
#include "frame/modul_h.h"
#include "frame/number_field_rule.h"
#include "input/form1.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"

std::string Seilalter_Text;
double Seilalter = 0;
double Emissionsverhaeltnis_berechnet = 0;

void Form1::Command8_Click() { ui::Default<frm_emissivity>().Show(ui::vbModal); }

frm_emissivity::frm_emissivity() : Form("frm_emissivity") {
    ApplyLayout(Entwurf, Steuerelemente);
    for (ui::Label* l : {&Bezeichnung2, &Bezeichnung3, &Bezeichnung4, &Bezeichnung5, &Bezeichnung8, &Bezeichnung9})
        l->SetWordWrap(true);
    Bezeichnung15.SetBorderStyle(1);
    Text1.Change = [this] { Text1_Change(); };
    Text1.KeyPress = [this](int16_t& k) { Text1_KeyPress(k); };
    Text1.LostFocus = [this] { Text1_LostFocus(); };
    Befehl1.Click = [this] { Befehl1_Click(); };
    Befehl2.Click = [this] { Befehl2_Click(); };
    Command1.Click = [this] { Command1_Click(); };
}

std::optional<double> frm_emissivity::Emissionsverhaeltnis_aus_Alter(double alter) {
    if (alter + 1 == 0 || !std::isfinite(alter)) return std::nullopt;
    return (alter * 0.6) / (alter + 1) + 0.3;
}

void frm_emissivity::Form_Load() {
    Beschriftung_setzen();
    Dialog_platzieren(*this, "Form1");
}

void frm_emissivity::Form_Activate() { Text1.SetFocus(); }

void frm_emissivity::Beschriftung_setzen() {
    if (LangId != 1 && LangId != 2) return;
    const bool en = LangId == 2;
    SetCaption(en ? Titel.en : Titel.de);
    for (const Text& t : Texte) {
        const char* text = en ? t.en : t.de;
        if (text) Get<ui::Control>(t.name).SetCaption(text);
    }
}

void frm_emissivity::Text1_Change() {
    const bool getippt = Alter_Eingabe.Aenderung(0);
    Seilalter_Text = Text1.Text();
    if (Seilalter_Text.empty()) return;
    // An age beyond double range reads as infinite and would give no emissivity (NaN):
    // it is no number here.
    if (const std::optional<double> wert = Zahl_lesen(Seilalter_Text); wert && std::isfinite(*wert)) {
        Seilalter = *wert;
        return;
    }
    // A sign or separator typed alone may still become a number: judged on leaving.
    if (getippt && Zahlanfang(Seilalter_Text)) {
        Alter_Eingabe.warten(0);
        return;
    }
    Alter_Ablehnen();
}

void frm_emissivity::Text1_LostFocus() {
    if (Alter_Eingabe.verlassen(0) && Zahlanfang(Seilalter_Text)) Alter_Ablehnen();
}

void frm_emissivity::Alter_Ablehnen() {
    if (LangId == 2)
        sys::MsgBox("Input value can not be identified as a number. Please correct your input data !", sys::vbCritical,
                    "Incorrect input data");
    else
        sys::MsgBox("Eingegebener Wert kann nicht als Zahl interpretiert werden. Korrigieren Sie bitte die Eingabe !",
                    sys::vbCritical, "Fehlerhafte Eingabe");
    Seilalter_Text.clear();
    Text1.SetFocus();
}

void frm_emissivity::Text1_KeyPress(int16_t& KeyAscii) {
    if (KeyAscii == 9 || KeyAscii == 13) Befehl1.SetFocus();
    H_Dezimaltrenner_Tastenpruefung(KeyAscii);
    Alter_Eingabe.Taste(0, Text1, KeyAscii);
}

void frm_emissivity::Befehl1_Click() {
    if (Seilalter_Text.empty()) {
        Seilalter = 0;
        Seilalter_Text.assign(1, '0');  // assign(): g++ 12 warns falsely on = "0"
        Text1.SetText("0");
    }
    // An age of -1 has no emissivity: no result, as if nothing had been computed.
    const std::optional<double> e = Emissionsverhaeltnis_aus_Alter(Seilalter);
    if (!e) {
        Emissionsverhaeltnis_berechnet = 0;
        Bezeichnung15.SetCaption("");
        return;
    }
    Emissionsverhaeltnis_berechnet = *e;
    Bezeichnung15.SetCaption(vb::Format(Emissionsverhaeltnis_berechnet, "#0.0####"));
}

void frm_emissivity::Befehl2_Click() {
    Emissionsverhaeltnis = Emissionsverhaeltnis_berechnet;
    // The field takes five characters: 0.84545 arrives as 0.845.
    ui::Default<Form1>().Text2.SetText(vb::Format(Emissionsverhaeltnis, "0.0####"));
    Unload();
}

void frm_emissivity::Command1_Click() { Unload(); }
