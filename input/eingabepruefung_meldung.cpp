// What every failed input check does, and the message it shows.
#include "frame/mod01.h"
#include "frame/number_field_rule.h"
#include "input/eingabepruefung.h"
#include "input/form1.h"
#include "platform/system/ui_service.h"

std::string Pruefmeldung::Text() const {
    std::string text;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (i) text += "\r\n";
        text += zeilen[i];
    }
    if (Zeilenende) text += "\r\n";
    return text;
}

bool Zahltext(const std::string& text) { return Zahl_lesen(text).has_value(); }

void Pruefmeldung_zeigen(const Pruefmeldung& de, const Pruefmeldung& en) {
    if (LangId != 1 && LangId != 2) return;
    const Pruefmeldung& m = LangId == 1 ? de : en;
    const int stil = sys::vbOKOnly + (m.Ausruf ? sys::vbExclamation : sys::vbCritical);
    switch (m.puffer) {
    case Pruefmeldung::Puffer::Eingabemeldung:
        Eingabemeldung = m.Text();
        sys::MsgBox(Eingabemeldung, stil, m.titel);
        break;
    case Pruefmeldung::Puffer::Meldungstext:
        Meldungstext = m.Text();
        sys::MsgBox(Meldungstext, stil, m.titel);
        break;
    case Pruefmeldung::Puffer::keiner:
        sys::MsgBox(m.Text(), stil, m.titel);
        break;
    }
}

void Pruefung_gescheitert(const Eingabepruefung& p, int16_t& urteil) {
    Form1& f = ui::Default<Form1>();
    // Selecting a tab runs the tab change, nested, before the message.
    f.SSTab1.SetTab(p.tab);
    Pruefmeldung_zeigen(p.de, p.en);
    if (p.leeren) p.leeren();
    urteil = vbFalse;
    // A control on another tab, hidden or disabled does not take the focus: no error.
    if (p.fokus) f.Get<ui::Control>(p.fokus, p.fokus_index).SetFocus();
}

bool Pruefungen_durchlaufen(const std::vector<Eingabepruefung>& tabelle, int16_t& urteil) {
    for (const Eingabepruefung& p : tabelle) {
        if (!p.gilt() || !p.fehlt()) continue;
        Pruefung_gescheitert(p, urteil);
        return true;
    }
    return false;
}
