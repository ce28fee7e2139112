// The site inputs of the measurement window: cloudiness and ground albedo (chosen or
// typed), the height difference between the sensor head and the conductor, and an
// identifier. Typed numbers are written with a comma (see mess_kommazahl.h).
#include "frame/mod01.h"
#include "measurement/frm_mess_01.h"
#include "measurement/mess_kommazahl.h"
#include "measurement/mess_state.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"

namespace {
// Every refusal box shown through Ablehnen carries this caption.
constexpr const char* fehlerhaft = " Fehlerhafte Eingabe";
void Ablehnen(const char* text) { sys::MsgBox(text, sys::vbCritical + sys::vbOKOnly, fehlerhaft); }
}  // namespace

// Passes tab (9), carriage return (13), backspace (8), the comma and the digits; any other key is
// set to 0 and so dropped, which keeps out a minus sign and a decimal point.
void frm_mess_01::Zahl_KeyPress(int16_t& KeyAscii) {
    const bool durch = KeyAscii == 9 || KeyAscii == 13 || KeyAscii == 8 || KeyAscii == ',' ||
                       (KeyAscii >= '0' && KeyAscii <= '9');
    if (!durch) KeyAscii = 0;
}

// Takes the preset value of the chosen row; a ListIndex of -1 (nothing chosen) or one past the
// table leaves Mess_Bewoelkungsgrad as it was.
void frm_mess_01::Combo1_Click() {
    const int zeile = Combo1.ListIndex();
    if (zeile >= 0 && zeile < static_cast<int>(Bewoelkungsgrade.size())) Mess_Bewoelkungsgrad = Bewoelkungsgrade[zeile].wert;
}

// Typed text is kept only for 0 < value ≤ 1: "0,5" gives 0.5 and stays, while "1,2" or "0" is
// refused, the stored text cleared and the list selection reset. Empty or unparsable text returns
// without a message.
void frm_mess_01::Combo1_Change() {
    Mess_Bewoelkungsgrad_Text = Combo1.Text();
    if (Mess_Bewoelkungsgrad_Text.empty()) return;
    const auto zahl = Mess_Kommazahl(Mess_Bewoelkungsgrad_Text);
    if (!zahl) return;
    Mess_Bewoelkungsgrad = static_cast<float>(*zahl);
    const char* meldung = nullptr;
    if (Mess_Bewoelkungsgrad > 1) meldung = "Eingegebener Wert > 1 Korrigieren Sie bitte die Eingabe !";
    else if (Mess_Bewoelkungsgrad <= 0) meldung = "Eingegebener Wert =< 0. Korrigieren Sie bitte die Eingabe !";
    if (!meldung) return;
    Ablehnen(meldung);
    Mess_Bewoelkungsgrad_Text.clear();
    Combo1.SetListIndex(-1);
    Combo1.SetFocus();
}

void frm_mess_01::Combo2_Click() {
    const int zeile = Combo2.ListIndex();
    if (zeile >= 0 && zeile < static_cast<int>(Bodenalbeden.size())) Mess_Bodenalbedo = Bodenalbeden[zeile].wert;
}

void frm_mess_01::Combo2_Change() {
    Mess_Bodenalbedo_Text = Combo2.Text();
    const auto zahl = Mess_Kommazahl(Mess_Bodenalbedo_Text);
    if (!zahl) return;
    Mess_Bodenalbedo = static_cast<float>(*zahl);
    const char* meldung = nullptr;
    // Albedo admits 0, unlike cloudiness: the range here is 0 ≤ value ≤ 1.
    if (Mess_Bodenalbedo > 1) meldung = "Eingegebener Wert > 1 Korrigieren Sie bitte die Eingabe !";
    else if (Mess_Bodenalbedo < 0) meldung = "Eingegebener Wert < 0. Korrigieren Sie bitte die Eingabe !";
    if (!meldung) return;
    Ablehnen(meldung);
    Mess_Bodenalbedo_Text.clear();
    Combo2.SetText("");
    Combo2.SetFocus();
}

void frm_mess_01::Text1_Change() {
    Mess_Hoehendifferenz_Text = Text1.Text();
    if (Mess_Hoehendifferenz_Text.empty()) return;
    const auto zahl = Mess_Kommazahl(Mess_Hoehendifferenz_Text);
    if (zahl) {
        Mess_Hoehendifferenz = static_cast<float>(*zahl);
        // A value below the minimum the message names can only be pasted; it is
        // refused like one above the maximum.
        if (Mess_Hoehendifferenz <= 199 && Mess_Hoehendifferenz >= -20) return;
        Meldungstext = "Maximalwert für den Höhendifferenz beträgt 199 m, !" + vb::vbCrLf +
                       "Minimalwert für den Höhendifferenz beträgt -20 m." + vb::vbCrLf +
                       "Geben Sie bitte eine gültigen Wert ein" + vb::vbCrLf;
        sys::MsgBox(Meldungstext, sys::vbCritical + sys::vbOKOnly, " Fehlermeldung Eingabe");
    } else if (LangId == 1) {
        sys::MsgBox("Eingegebener Wert kann nicht als Zahl interpretiert werden. Korrigieren Sie bitte die Eingabe !",
                    sys::vbCritical + sys::vbOKOnly, "Fehlerhafte Eingabe");
    } else if (LangId == 2) {
        sys::MsgBox("Input value can not be identified as a number. Please correct your input data !",
                    sys::vbCritical + sys::vbOKOnly, "Incorrect input data");
    }
    // A refused or unreadable height difference sets 0 and empties the stored text, so
    // S61_Messzyklus_starten will not start a cycle until a valid value is typed; with a LangId
    // other than 1 or 2 this happens without any message.
    Mess_Hoehendifferenz = 0;
    Mess_Hoehendifferenz_Text.clear();
    Text1.SetFocus();
}

// The identifier is stored exactly as typed, with no check.
void frm_mess_01::Text2_Change() { Mess_Kennung = Text2.Text(); }
