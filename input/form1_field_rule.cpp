/*
 * Judges the text of a number-field box against its row in Form1_Felder, stores the result into
 * the row's variables and carries out the verdict on the box. The Change, KeyPress and LostFocus
 * handlers bound by Form1_Felder_verbinden pass the row index to Form1_Feld_beurteilen, and
 * Ausfuehren then shows the message, empties or focuses the box and raises the input-changed
 * notice. A typed entry that may still become valid comes back as Wartet and is reported to the
 * shared Zahlfeld_Eingabe, whose verlassen later decides whether leaving the box needs a fresh
 * judgement with getippt false. A box refused on leaving that could not take the focus back is
 * held in abgelehnt_verlassen until it is fetched or any box changes.
 */
#include "input/form1_field_rule.h"

#include <cmath>
#include <limits>
#include <utility>

#include "frame/mod01.h"
#include "frame/modul_h.h"
#include "frame/number_field_rule.h"
#include "frame/physical_ranges.h"
#include "input/form1.h"
#include "platform/system/ui_service.h"
#include "platform/ui/form.h"
#include "platform/vb/vb.h"
#include "platform/vb/vb_math.h"

namespace {

using Art = Form1_Feldurteil::Art;

// One input state shared by every handler, built on the first call with the row count of
// Form1_Felder, so the table must already be complete when a handler first runs.
Zahlfeld_Eingabe& Eingabe() {
    static Zahlfeld_Eingabe eingabe(Form1_Felder.size());
    return eingabe;
}

// Set only by Form1_Feld_LostFocus, cleared by every Change and handed out once by
// Form1_Feld_abgelehnt_abholen.
ui::TextBox* abgelehnt_verlassen = nullptr;

// The variables of the row in the current mode (the range ends change with the
// calculated quantity).
struct Ziel {
    Form1_Zahlvariable zahl;
    std::string* zwilling;
    bool hat_min, hat_max;
    double min, max;
    const Form1_Meldung* ueber;
    const Form1_Meldung* unter;
    Form1_Minus minus;
};

// Fills z with the row's own variables; only Bereich rows are redirected. Leitertemp_Merker is
// tested first, so it wins when both flags are set. When neither is set the result is false, and
// Form1_Feld_beurteilen then stores nothing and returns Art::Nichts.
bool Ziel_waehlen(const Form1_Feld& f, Ziel& z) {
    z = {f.zahl, f.zwilling, f.hat_min, f.hat_max, f.min, f.max, f.ueber, f.unter, f.minus};
    if (f.gruppe != Form1_Feldgruppe::Bereich) return true;
    if (Leitertemp_Merker) {
        // The rows vary the ambient temperature: its range, its message.
        if (Umgebungstemperaturmerker == 1 && f.umgebung) {
            z.min = physikalisch::Umgebungstemperatur.min;
            z.max = physikalisch::Umgebungstemperatur.max;
            // With the ambient range both ends show the same message.
            z.ueber = z.unter = f.umgebung;
        }
        return true;
    }
    if (!Stromstaerke_Merker) return false;
    // A current: no lower end, and a lone minus is no number.
    z = {f.zahl_strom, f.zwilling_strom, false, true, 0, physikalisch::Stromstaerke.max, f.ueber_strom, nullptr, {}};
    return true;
}

// Writes through whichever pointer the variant holds. A string target receives vb::CStr text and a
// numeric target a plain cast, so Integer and Long targets depend on Wandeln having rounded and
// range-checked the value first.
void Zahl_setzen(const Form1_Zahlvariable& v, double wert) {
    std::visit(
        [wert](auto* p) {
            using P = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<P, std::string>)
                *p = vb::CStr(wert);
            else
                *p = static_cast<P>(wert);
        },
        v);
}

// A refusal clears what the row names (the box itself is emptied by the handler).
void Leeren(const Form1_Feld& f, const Ziel& z, uint8_t was) {
    // zwilling is dereferenced without a check; every row of Form1_Felder names one, in both modes
    // of the Bereich rows.
    if (was & Leert_Zwilling) z.zwilling->clear();
    if (was & Leert_Zahl) Zahl_setzen(z.zahl, 0);
    // The angle is only touched when the row has one, whatever the bits say.
    if ((was & Leert_Winkel) && f.winkel) {
        *f.winkel = 0;
        f.winkel_text->clear();
    }
}

// The value in the row's precision; infinite when it does not fit (beyond every
// maximum, below every minimum, and otherwise no number).
double Wandeln(const Form1_Feld& f, const Ziel& z, double zahl) {
    // The infinity keeps the sign of the input so that it is above any maximum or below any
    // minimum; for example -40000 in an Integer field becomes minus infinity, is caught as below a
    // minimum where the row has one, and otherwise is refused as no number by the isfinite test.
    const double unendlich = std::copysign(std::numeric_limits<double>::infinity(), zahl);
    switch (f.wandlung) {
        case Form1_Wandlung::Doppelt:
        case Form1_Wandlung::Zahltext: return zahl;
        case Form1_Wandlung::Einfach: {
            const std::optional<float> e = Zahl_einfach(zahl);
            return e ? static_cast<double>(*e) : unendlich;
        }
        case Form1_Wandlung::Ganz: {
            // NaN and infinities pass through unchanged for the later range and isfinite tests.
            if (!std::isfinite(zahl)) return zahl;
            // Halves go to the even neighbour: 2.5 becomes 2, 3.5 becomes 4.
            const double g = vb::RoundHalfEven(zahl);
            // A day, month, hour or minute beyond its Integer or Long cannot be held.
            if (std::holds_alternative<int16_t*>(z.zahl) && (g < INT16_MIN || g > INT16_MAX)) return unendlich;
            if (std::holds_alternative<int32_t*>(z.zahl) && (g < INT32_MIN || g > INT32_MAX)) return unendlich;
            return g;
        }
    }
    // Reached only for a value outside the listed enumerators.
    return zahl;
}

// Takes the verdict so far, keeping its Hinweis. The box is emptied only when the row's bits
// include Leert_Feld; the focus always returns to it.
Form1_Feldurteil Keine_Zahl(const Form1_Feld& f, const Ziel& z, Form1_Feldurteil u) {
    Leeren(f, z, f.leert_keine_Zahl);
    u.art = Art::Keine_Zahl;
    u.meldung = &Form1_Meldung_keine_Zahl;
    u.Feld_leeren = f.leert_keine_Zahl & Leert_Feld;
    u.Fokus = true;
    return u;
}

// A fresh verdict with no message and no focus: an empty text, one that does not read as a number,
// or one that has no single-precision value all store 9999. Only an empty text counts as Leer;
// anything else, even "abc", is Angenommen.
Form1_Feldurteil Messwert(const Form1_Feld& f, const std::string& text) {
    Form1_Feldurteil u;
    const std::optional<double> zahl = text.empty() ? std::nullopt : Zahl_lesen(text);
    const std::optional<float> e = zahl ? Zahl_einfach(*zahl) : std::nullopt;
    Zahl_setzen(f.zahl, e ? static_cast<double>(*e) : 9999.0);
    u.art = text.empty() ? Art::Leer : Art::Angenommen;
    return u;
}

// Nothing is shown for a language other than 1 or 2.
void Zeigen(const Form1_Meldung& m) {
    if (LangId != 1 && LangId != 2) return;
    const std::string text = Form1_Meldung_Text(m, LangId);
    // A German text of more than one line is also stored, in Eingabemeldung when English is active
    // and the message asks for it, otherwise in Meldungstext; the test counts the German lines for
    // both languages.
    if (m.zeilen_de.size() > 1) (LangId == 2 && m.en_in_Eingabemeldung ? Eingabemeldung : Meldungstext) = text;
    sys::MsgBox(text, sys::vbCritical + sys::vbOKOnly, Form1_Meldung_Titel(m, LangId));
}

// Carries out a verdict on the box.
void Ausfuehren(const Form1_Feld& f, ui::TextBox& box, const Form1_Feldurteil& u) {
    // The order is message, then emptying, then focus, so the box is already cleared when it
    // receives the focus back.
    if (u.meldung) Zeigen(*u.meldung);
    if (u.Feld_leeren) box.SetText("");
    if (u.Fokus) box.SetFocus();
    ui::Form& fenster = box.Parent();
    // Only the Text19 row has this flag: its text is mirrored into Text36 while Check1 is ticked
    // and rechnung_kirn_merker is 1, on every outcome including a refusal.
    if (f.Bodentemperatur_folgt) {
        auto* check1 = dynamic_cast<ui::CheckBox*>(fenster.Find("Check1"));
        auto* text36 = dynamic_cast<ui::TextBox*>(fenster.Find("Text36"));
        if (check1 && text36 && check1->Value() == 1 && rechnung_kirn_merker == 1) text36->SetText(box.Text());
    }
    // The input window is told directly; another window shows its Label1 element 55 instead, if it
    // has one.
    if (u.Hinweis) {
        if (auto* eingabefenster = dynamic_cast<Form1*>(&fenster)) eingabefenster->Eingabe_geaendert();
        else if (ui::Control* hinweis = fenster.Find("Label1", 55)) hinweis->SetVisible(true);
    }
}

// Minus and Wartet count as not refused, so leaving a box that shows a lone "-" is allowed.
bool Refused(const Form1_Feldurteil& u) { return u.art == Art::Keine_Zahl || u.art == Art::Ausserhalb; }

}  // namespace

// The twin receives the raw text before any test, so it mirrors the box even when the text is
// refused, unless the clearing bits then empty it. Measured values are handled before the empty
// test, so their empty text still stores 9999.
Form1_Feldurteil Form1_Feld_beurteilen(const Form1_Feld& f, const std::string& text, bool getippt) {
    Form1_Feldurteil u;
    Ziel z;
    if (!Ziel_waehlen(f, z)) return u;
    u.Hinweis = f.Hinweis;
    *z.zwilling = text;
    if (f.gruppe == Form1_Feldgruppe::Messwert) return Messwert(f, text);
    if (text.empty()) {
        // With Form1_Leer::behalten the previous number stays.
        if (f.leer == Form1_Leer::Null) Zahl_setzen(z.zahl, 0);
        u.art = Art::Leer;
        return u;
    }
    const std::optional<double> zahl = Zahl_lesen(text);
    if (!zahl) {
        // Example Text25 with minus {true, true, true}: the number becomes 0, the twin keeps "-"
        // and the focus goes to the box.
        if (text == "-" && z.minus.erlaubt) {
            // Let stand so that a negative number can be typed.
            if (z.minus.Zahl_null) Zahl_setzen(z.zahl, 0);
            u.art = Art::Minus;
            u.Fokus = z.minus.Fokus;
            return u;
        }
        // A typed text that Zahlanfang takes as a possible start clears as for no number but shows
        // nothing and waits for the box to be left.
        if (getippt && Zahlanfang(text)) {
            // The digits are still to come: no number yet, and no message either.
            Leeren(f, z, f.leert_keine_Zahl);
            u.art = Art::Wartet;
            return u;
        }
        return Keine_Zahl(f, z, u);
    }
    const double wert = Wandeln(f, z, *zahl);
    // The maximum is tested first, so a value is never both; example Text27 with range 0 to 360:
    // "400" is above, shows Leiterwinkel and clears box, twin, number and angle.
    const bool ueber = z.hat_max && wert > z.max;
    const bool unter = !ueber && z.hat_min && wert < z.min;
    // Only a value below the minimum may wait while typing; one above the maximum is refused at
    // once.
    if (unter && getippt) {
        // "3" on the way to "30": the minimum is judged when the box is left.
        Zahl_setzen(z.zahl, wert);
        u.art = Art::Wartet;
        return u;
    }
    if (ueber || unter) {
        Leeren(f, z, f.leert_ausserhalb);
        u.art = Art::Ausserhalb;
        u.meldung = ueber ? z.ueber : z.unter;
        u.Feld_leeren = f.leert_ausserhalb & Leert_Feld;
        u.Fokus = true;
        return u;
    }
    // An infinity from Wandeln on a side without a range end, or a NaN, ends here.
    if (!std::isfinite(wert)) return Keine_Zahl(f, z, u);
    Zahl_setzen(z.zahl, wert);
    if (f.winkel) {
        *f.winkel = wert - 180;
        *f.winkel_text = vb::CStr(*f.winkel);
    }
    u.art = Art::Angenommen;
    return u;
}

// The pending refused box is forgotten first, so a later fetch only sees a refusal with no box
// changed since.
void Form1_Feld_Change(int zeile, ui::TextBox& box) {
    abgelehnt_verlassen = nullptr;
    const bool getippt = Eingabe().Aenderung(zeile);
    const Form1_Feld& f = Form1_Felder.at(static_cast<std::size_t>(zeile));
    const Form1_Feldurteil u = Form1_Feld_beurteilen(f, box.Text(), getippt);
    // Reported to the input state so that leaving the box judges the entry again.
    if (u.art == Art::Wartet) Eingabe().warten(zeile);
    Ausfuehren(f, box, u);
}

// Returns true at once when the input state has nothing waiting for this box. Otherwise the text
// is judged as not typed, so a lower end skipped while typing is tested now; on a refusal the box
// is remembered only when the focus could not come back to it.
bool Form1_Feld_LostFocus(int zeile, ui::TextBox& box) {
    if (!Eingabe().verlassen(zeile)) return true;
    const Form1_Feld& f = Form1_Felder.at(static_cast<std::size_t>(zeile));
    const Form1_Feldurteil u = Form1_Feld_beurteilen(f, box.Text(), false);
    Ausfuehren(f, box, u);
    if (!Refused(u)) return true;
    if (!box.HasFocus()) abgelehnt_verlassen = &box;
    return false;
}

// Reads the stored numbers, not the box texts, so a value kept from another mode is tested against
// the current mode's range. Rows missing from the table, a false Ziel_waehlen, an empty twin or a
// lone "-" are skipped; the first end outside stops the loop.
bool Form1_Bereichsenden_pruefen(ui::Form& fenster) {
    for (const char* name : {"Text5", "Text6"}) {
        const int zeile = Form1_Feld_Zeile(name);
        if (zeile < 0) continue;
        const Form1_Feld& f = Form1_Felder[static_cast<std::size_t>(zeile)];
        Ziel z;
        if (!Ziel_waehlen(f, z) || z.zwilling->empty() || *z.zwilling == "-") continue;
        const double wert = std::visit(
            [](auto* p) -> double {
                // Zahltext targets hold text and are read back with vb::CDbl.
                if constexpr (std::is_same_v<std::remove_pointer_t<decltype(p)>, std::string>) return vb::CDbl(*p);
                else return static_cast<double>(*p);
            },
            z.zahl);
        const bool ueber = z.hat_max && wert > z.max;
        const bool unter = !ueber && z.hat_min && wert < z.min;
        if (!ueber && !unter) continue;
        if (const Form1_Meldung* m = ueber ? z.ueber : z.unter) Zeigen(*m);
        if (ui::Control* box = fenster.Find(name)) box->SetFocus();
        return false;
    }
    return true;
}

// Returns the remembered box and clears it in one step, so a refusal is handed out only once.
ui::TextBox* Form1_Feld_abgelehnt_abholen() { return std::exchange(abgelehnt_verlassen, nullptr); }

// On Tab or Enter the entry is finished first; the focus moves only when it was not refused and
// the row has a target, which for weiter_wenn_aktiv rows must be enabled. The key filter then runs
// and may set KeyAscii to 0, and the input state sees the filtered key last.
void Form1_Feld_KeyPress(int zeile, ui::TextBox& box, int16_t& KeyAscii) {
    const Form1_Feld& f = Form1_Felder.at(static_cast<std::size_t>(zeile));
    const bool Tab_Enter = KeyAscii == 9 || KeyAscii == 13;
    // An unfinished entry is finished before the focus moves on; a refused one keeps it here.
    if (Tab_Enter && Form1_Feld_LostFocus(zeile, box) && f.weiter) {
        ui::Control* ziel = box.Parent().Find(f.weiter);
        if (ziel && (!f.weiter_wenn_aktiv || ziel->Enabled())) ziel->SetFocus();
    }
    switch (f.tasten) {
        case Form1_Tasten::Dezimal: H_Dezimaltrenner_Tastenpruefung(KeyAscii); break;
        case Form1_Tasten::Ziffern:
            // Tab and Enter pass unfiltered here, unlike Ziffern_alle.
            if (!Tab_Enter) H_Ziffern_Tastenfilter(KeyAscii);
            break;
        case Form1_Tasten::Ziffern_alle: H_Ziffern_Tastenfilter(KeyAscii); break;
        case Form1_Tasten::Messwert: {
            // Tab, Enter, digits, Backspace, comma and minus pass; any other key becomes 0.
            const bool frei = Tab_Enter || (KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == 8 ||
                              KeyAscii == ',' || KeyAscii == '-';
            if (!frei) KeyAscii = 0;
            break;
        }
    }
    Eingabe().Taste(zeile, box, KeyAscii);
}

bool Form1_Felder_abschliessen(ui::Form& fenster) {
    bool alle = true;
    for (std::size_t i = 0; i < Form1_Felder.size(); ++i) {
        const Form1_Feld& f = Form1_Felder[i];
        // LostFocus is called before && alle, so every box is finished even after an earlier
        // refusal; the result is false when any was refused.
        if (auto* box = dynamic_cast<ui::TextBox*>(fenster.Find(f.name, f.index)))
            alle = Form1_Feld_LostFocus(static_cast<int>(i), *box) && alle;
    }
    return alle;
}

// The input state is reset before binding; rows whose box the window lacks are skipped. The
// handlers capture the row index and the box pointer, so the box must outlive them.
void Form1_Felder_verbinden(ui::Form& fenster) {
    Eingabe().zuruecksetzen();
    for (std::size_t i = 0; i < Form1_Felder.size(); ++i) {
        const Form1_Feld& f = Form1_Felder[i];
        auto* box = dynamic_cast<ui::TextBox*>(fenster.Find(f.name, f.index));
        if (!box) continue;
        const int zeile = static_cast<int>(i);
        // A max_Laenge of 0 leaves the box's limit as it is.
        if (f.max_Laenge) box->SetMaxLength(f.max_Laenge);
        box->Change = [zeile, box] { Form1_Feld_Change(zeile, *box); };
        box->KeyPress = [zeile, box](int16_t& k) { Form1_Feld_KeyPress(zeile, *box, k); };
        box->LostFocus = [zeile, box] { Form1_Feld_LostFocus(zeile, *box); };
    }
}
