/*
 * Reads the exchange record through Einseil1_einlesen, checks that its conductor type suits the
 * chosen calculation method, then copies the record into the global calculation state and fills
 * the conductor-data tab of the input window. S31_Seildatei_einlesen is the only path through the
 * file: read, type check, code conversion, Uebernehmen, then captions, GMR and core-temperature
 * inputs. The later steps read the globals that Uebernehmen has just set. Every window write is a
 * Form1_Schreiben entry carried out by Form1_schreiben, and every message goes through
 * Meldungstext in the language LangId.
 */
#include "input/einseil_import.h"

#include <cmath>
#include <limits>

#include "database/einseil_lesen.h"
#include "frame/mod01.h"
#include "input/form1.h"
#include "platform/draw/color.h"
#include "platform/system/ui_service.h"
#include "platform/ui/form.h"
#include "platform/vb/vb.h"
#include "platform/vb/vb_math.h"

namespace {

using A = Form1_Schreiben::Art;

// Small builders for write entries. The two-argument Caption passes index -1 for a control that is
// no array element. Sichtbar stores 1 or 0 in wert, and Form1_schreiben turns that back into a
// bool.
Form1_Schreiben Caption(const char* name, int index, std::string text) { return {name, index, A::Caption, std::move(text)}; }
Form1_Schreiben Caption(const char* name, std::string text) { return Caption(name, -1, std::move(text)); }
Form1_Schreiben Sichtbar(const char* name, int index, bool an) { return {name, index, A::Visible, {}, an ? 1 : 0}; }

// A core value shows "-" when it is 0 or less in single precision.
bool Kein_Kernwert(double v) {
    // A value beyond float's range cannot be cast to float, so only its sign decides: -1e40 counts
    // as no value and 1e40 as a value. Within range the float cast decides, so 1e-50, which rounds
    // to 0 in single precision, shows "-".
    if (std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max())) return v < 0;
    return static_cast<float>(v) <= 0;
}
// Kernwert formats through Format for fields the state holds as Double; Kernwert_Single below uses
// FormatSingle for Single fields, with the same "-" rule.
std::string Kernwert(double v, const char* maske) { return Kein_Kernwert(v) ? "-" : vb::Format(v, maske); }
// The same for a value the record holds in single precision.
std::string Kernwert_Single(double v, const char* maske) {
    return Kein_Kernwert(v) ? "-" : vb::FormatSingle(v, maske);
}

// Indexed by conductor_type 0 to 4, entry 0 being "not defined". Leiterdaten_Beschriftungen maps 0
// and negative codes onto entry 0 and writes no caption for codes above 4.
const char* const Leiterart_de[] = {
    "Leiterart nicht definiert",
    "Homogener, mono-metallischer Leiter aus nichtmagnetischem Werkstoff (Bsp. AL1 - AL7 ; AAAC)",
    "Verbundleiter mit Kern aus magnetischen Material / Stahl  (Bsp. ACSR)",
    "Kreisring-Stromschiene",
    "Verbundleiter mit Kern aus nicht magnetischen Material (Bsp. ACCR ; ACCC)"};
const char* const Leiterart_en[] = {
    "Conductor type is not defined",
    "Homogenous, monometallic, non ferrous conductor (e.g. AL1 - AL7 ; AAAC)",
    "Bimetallic steel-cored conductor (e.g. ACSR)",
    "Tubular busbar",
    "Composite core conductor with non ferrous core (e.g. ACCR ; ACCC)"};
// Indexed by conductor_shape 0 to 2, with the same clamping and skipping as the type tables.
const char* const Oberflaeche_de[] = {
    "Art der Leiteroberfläche nicht definiert",
    "Leiterseil mit  Runddrähten in der äußeren Lage",
    "Stromschiene oder Leiterseil mit glatter Oberfläche in der äußeren Lage (Bsp. Trapezoid-Drähte)"};
const char* const Oberflaeche_en[] = {
    "Conductor shape is not defined",
    "Conductor with round wires in outer strand",
    "busbar or conductor with smooth shape in outer strand (e.g. trapezoid wires)"};

// Each line, the last one included, ends in CR LF. Meldungstext is cleared first so no earlier
// message is left in front. The box shows the stop sign and an OK button only.
void Meldung(const std::vector<const char*>& zeilen, const char* titel) {
    Meldungstext.clear();
    for (const char* z : zeilen) Meldungstext += std::string(z) + "\r\n";
    sys::MsgBox(Meldungstext, sys::vbCritical + sys::vbOKOnly, titel);
}

// A file that cannot serve as an exchange record: nothing is taken over.
void Datei_fehlerhaft_melden() {
    // Only LangId 1 and 2 show anything; for other values the caller still returns its failure
    // result without a message. The second line is the exchange file's name from Einseil1_dat.
    if (LangId == 1)
        Meldung({"Die Seildatei", Einseil1_dat.c_str(), "ist nicht vorhanden, leer, unvollständig oder nicht lesbar.",
                 "Es wurden keine Leiterdaten übernommen."},
                "Fehlerhafte Seildatei");
    else if (LangId == 2)
        Meldung({"The conductor file", Einseil1_dat.c_str(), "is missing, empty, incomplete or cannot be read.",
                 "No conductor data have been taken over."},
                "Invalid conductor file");
}

// Freileitung True means a busbar was chosen for a conductor method; False means a conductor was
// chosen for the busbar method. Other LangId values show nothing.
void Leiterart_falsch_melden(bool Freileitung) {
    if (LangId == 1) {
        if (Freileitung)
            Meldung({"Es wurde zur Berechnungsmethode für Leiterseile",
                     "eine Kreisringstromschiene aus der Seildatenbank gewählt !",
                     "Bitte starten Sie die Seildatenbank erneut und wählen dort ein Leiterseil aus."},
                    "Falsche Leiterauswahl");
        else
            Meldung({"Es wurde zur Berechnungsmethode für Kreisringstromschienen",
                     "ein Leiterseil aus der Seildatenbank gewählt !",
                     "Bitte starten Sie die Seildatenbank erneut und wählen dort eine Kreisring-Stromschiene aus."},
                    "Falsche Leiterauswahl");
    } else if (LangId == 2) {
        if (Freileitung)
            Meldung({"Within the calculation method for overhead conductors",
                     "you have select a tubular busbars from the conductor database ! (Q-LIM) !",
                     "Please start Q-LIM again and select an overhead conductor."},
                    " Invalid choice of conductor");
        else
            Meldung({"Within the calculation method for tubular busbars",
                     "you have select an overhead conductor from the conductor database ! (Q-LIM) !",
                     "Please start Q-LIM again and select a tubular busbar."},
                    " Invalid choice of conductor");
    }
}

// A code stored as a Single, rounded to an Integer; false when it cannot be one.
bool Code(float wert, int16_t& code) {
    // NaN and infinity have no integer. Rounding is half to even, as VB's CInt does it: 2.5 gives
    // 2, 3.5 gives 4, -0.5 gives 0.
    if (!std::isfinite(wert)) return false;
    const double r = vb::RoundHalfEven(static_cast<double>(wert));
    // Values outside -32768 to 32767 are refused rather than wrapped: 40000.0 returns false and
    // leaves code unchanged.
    if (r < INT16_MIN || r > INT16_MAX) return false;
    code = static_cast<int16_t>(r);
    return true;
}

// Takes over every field field by field. Type and shape come in as the rounded codes, not the
// record's Single values, and the text fields go through EinseilSatz_Text. This must run before
// the captions, GMR and core-temperature steps, which all read these globals.
void Uebernehmen(const EinseilSatz& s, int16_t art, int16_t form) {
    Bezeichnung1 = EinseilSatz_Text(s.Bezeichnung1);
    Bezeichnung2 = EinseilSatz_Text(s.Bezeichnung2);
    Norm = EinseilSatz_Text(s.Norm);
    Anmerkung = EinseilSatz_Text(s.Anmerkung);
    Normjahr = s.Normjahr;
    Normmonat = s.Normmonat;
    DrahtzahlLeiter = s.DrahtzahlLeiter;
    DrahtlagenzahlLeiter = s.DrahtlagenzahlLeiter;
    DrahtzahlTraeger = s.DrahtzahlTraeger;
    conductor_type = art;
    conductor_shape = form;
    GMR = s.GMR;
    ACR_Frequenz_Qulim = s.ACR_Frequenz_Qulim;
    ACR1 = s.ACR1, TACR1 = s.TACR1, ACR2 = s.ACR2, TACR2 = s.TACR2, ACR3 = s.ACR3, TACR3 = s.TACR3;
    ACR4 = s.ACR4, TACR4 = s.TACR4, ACR5 = s.ACR5, TACR5 = s.TACR5, ACR6 = s.ACR6, TACR6 = s.TACR6;
    Seilquerschnitt = s.Seilquerschnitt;
    Seildurchmesser = s.Seildurchmesser;
    DCR_20 = s.DCR_20;
    Dauerstrombelastbarkeit = s.Dauerstrombelastbarkeit;
    Seiltemperatur_max = s.Seiltemperatur_max;
    DrahtdurchmesserLeiter = s.DrahtdurchmesserLeiter;
    Mantelquerschnitt = s.Mantelquerschnitt;
    DC_Resist_Leiter = s.DC_Resist_Leiter;
    T_Koeff_DC_Resist_Leiter_quadrat = s.T_Koeff_DC_Resist_Leiter_quadrat;
    DrahtdurchmesserTraeger = s.DrahtdurchmesserTraeger;
    KerndurchmesserTraeger = s.KerndurchmesserTraeger;
    KernquerschnittTraeger = s.KernquerschnittTraeger;
    DC_Resist_traeger = s.DC_Resist_traeger;
    T_Koeff_DC_Resist_traeger_quadrat = s.T_Koeff_DC_Resist_traeger_quadrat;
    Dichte_Leiterwerkstoff1 = s.Dichte_Leiterwerkstoff1;
    c_leiter20 = s.c_leiter20;
    beta_leiter20 = s.beta_leiter20;
    T_Koeff_DC_Resist_Leiter_linear = s.T_Koeff_DC_Resist_Leiter_linear;
    Dichte_traegerwerkstoff1 = s.Dichte_traegerwerkstoff1;
    c_traeger20 = s.c_traeger20;
    beta_traeger20 = s.beta_traeger20;
    T_Koeff_DC_Resist_traeger_linear = s.T_Koeff_DC_Resist_traeger_linear;
    // A tubular busbar's wall thickness stands in the wire diameter's place.
    if (conductor_type == 3) DrahtdurchmesserLeiter = s.Wandstaerke;
}

// The geometric mean radius: ticked and shown when the record holds one.
void GMR_uebernehmen(ui::Form& form1) {
    // Check7 is written first, in a call of its own, so that whatever its Click handler does runs
    // before GMR_Merker and Text41 are set here. These later writes then settle the final state.
    if (GMR > 0) {
        Form1_schreiben(form1, {{"Check7", -1, A::Value, {}, 1}});
        GMR_Merker = 1;
        Form1_schreiben(form1, {{"Text41", -1, A::Enabled, {}, 1},
                                {"Text41", -1, A::BackColor, {}, draw::vbWhite},
                                {"Text41", -1, A::Text, vb::Format(GMR, "####0.0#")}});
    } else {
        Form1_schreiben(form1, {{"Check7", -1, A::Value, {}, 0}});
        GMR_Merker = 0;
        Form1_schreiben(form1, {{"Text41", -1, A::Enabled, {}, 0},
                                {"Text41", -1, A::BackColor, {}, draw::vbButtonFace},
                                {"Text41", -1, A::Text, {}}});
        // A zero or negative GMR is reset to 0. A record value of -1, for example, does not stay
        // in the state; it ends up as the empty, disabled Text41 with GMR 0.
        GMR_Text.clear();
        GMR = 0;
    }
}

// The inputs of the core temperature: shown for Cigre TB 601 as far as the conductor
// type uses them; the others are emptied and hidden.
void Kerntemperatur_Eingaben(ui::Form& form1) {
    // Zeile binds a text box, its caption element of Label2, its unit element of Label1, and the
    // global value and text it feeds. leeren sets the value to 0 and clears the text, so a hidden
    // input leaves nothing in the state.
    struct Zeile {
        const char* box;
        int beschriftung, einheit;  // Label2 and Label1 elements
        float* wert;
        std::string* text;
    };
    const Zeile unter{"Text23", 55, 49, &radialthermalconductivity_unter_KPT, &radialthermalconductivity_unter_KPT_Text};
    const Zeile knie{"Text7", 54, 40, &KniepunktTemperatur, &KniepunktTemperatur_Text};
    const Zeile ueber{"Text40", 56, 50, &radialthermalconductivity_ueber_KPT, &radialthermalconductivity_ueber_KPT_Text};
    auto zeigen = [&](const Zeile& z) {
        Form1_schreiben(form1, {Sichtbar(z.box, -1, true), Sichtbar("Label2", z.beschriftung, true),
                                Sichtbar("Label1", z.einheit, true)});
    };
    auto leeren = [&](const Zeile& z) {
        Form1_schreiben(form1, {{z.box, -1, A::Text, {}}, Sichtbar(z.box, -1, false),
                                Sichtbar("Label2", z.beschriftung, false), Sichtbar("Label1", z.einheit, false)});
        *z.wert = 0;
        z.text->clear();
    };
    // Type 1 uses only the conductivity below the knee point. Types 2 and 4 use all three inputs.
    // Any other type, or any method but Cigre TB 601, hides Frame8 and empties all three: TB 601
    // with type 0 takes the last branch.
    if (rechnung_cigre601_merker == 1 && conductor_type == 1) {
        Form1_schreiben(form1, {Sichtbar("Frame8", -1, true)});
        zeigen(unter);
        leeren(knie);
        leeren(ueber);
    } else if (rechnung_cigre601_merker == 1 && (conductor_type == 2 || conductor_type == 4)) {
        Form1_schreiben(form1, {Sichtbar("Frame8", -1, true)});
        zeigen(unter);
        zeigen(knie);
        zeigen(ueber);
    } else {
        Form1_schreiben(form1, {Sichtbar("Frame8", -1, false)});
        leeren(unter);
        leeren(knie);
        leeren(ueber);
    }
}

}  // namespace

// Writes run in list order. A missing control throws error 340 at its entry; earlier writes stay
// done and later ones are skipped. An array element is named as, for example, "Label68(3)". Text
// acts only on a TextBox and Value only on a CheckBox; on any other kind of control these entries
// are passed over without error.
void Form1_schreiben(ui::Form& fenster, const std::vector<Form1_Schreiben>& liste) {
    for (const Form1_Schreiben& s : liste) {
        ui::Control* c = fenster.Find(s.name, s.index);
        if (!c) {
            const std::string name = s.index >= 0 ? std::string(s.name) + "(" + std::to_string(s.index) + ")" : s.name;
            throw vb::VbError(340, "Control '" + name + "' not found");
        }
        switch (s.art) {
            case A::Caption: c->SetCaption(s.text); break;
            case A::Text:
                if (auto* box = dynamic_cast<ui::TextBox*>(c)) box->SetText(s.text);
                break;
            case A::Value:
                if (auto* check = dynamic_cast<ui::CheckBox*>(c)) check->SetValue(s.wert);
                break;
            case A::Visible: c->SetVisible(s.wert != 0); break;
            case A::Enabled: c->SetEnabled(s.wert != 0); break;
            case A::BackColor: c->SetBackColor(s.wert); break;
        }
    }
}

// Names and remarks are trimmed. Normjahr shows with four digits (7 gives "0007") and Normmonat
// with two (3 gives "03"). The type and shape captions are added only for LangId_print 1 or 2 and
// a code inside the table; otherwise Label3 and Label45 keep their text.
std::vector<Form1_Schreiben> Leiterdaten_Beschriftungen() {
    std::vector<Form1_Schreiben> l{
        Caption("Label12", vb::Trim(Bezeichnung1)),
        Caption("Label13", vb::Trim(Bezeichnung2)),
        Caption("Bezeichnung54", vb::Trim(Norm)),
        Caption("Label15", vb::Format(Normjahr, "0000")),
        Caption("Bezeichnung4", vb::Format(Normmonat, "00")),
    };
    if (LangId_print == 1 || LangId_print == 2) {
        const bool de = LangId_print == 1;
        // A code of -1 falls onto "not defined"; a code of 5 writes no caption at all.
        const int art = conductor_type <= 0 ? 0 : conductor_type;
        if (art <= 4) l.push_back(Caption("Label3", de ? Leiterart_de[art] : Leiterart_en[art]));
        const int form = conductor_shape <= 0 ? 0 : conductor_shape;
        if (form <= 2) l.push_back(Caption("Label45", de ? Oberflaeche_de[form] : Oberflaeche_en[form]));
    }
    // Fields held as Single go through FormatSingle. Core values go through Kernwert, so a
    // conductor without a core, whose core fields are 0, shows "-" there. DrahtzahlTraeger shows
    // "-" at 0 or less, but Seiltemperatur_max only at exactly 0.
    const std::vector<Form1_Schreiben> zahlen{
        Caption("Bezeichnung5", vb::FormatSingle(Seilquerschnitt, "####0.0###")),
        Caption("Bezeichnung6", vb::FormatSingle(Seildurchmesser, "###0.0###")),
        Caption("Bezeichnung14", vb::FormatSingle(DCR_20, "#0.0####")),
        Caption("Label46", vb::Format(ACR_Frequenz_Qulim, "###0.0")),
        Caption("Label29", vb::Format(ACR1, "#0.0####")),
        Caption("Label31", vb::Format(ACR2, "#0.0####")),
        Caption("Label34", vb::Format(ACR3, "#0.0####")),
        Caption("Label35", vb::Format(ACR4, "#0.0####")),
        Caption("Label38", vb::Format(ACR5, "#0.0####")),
        Caption("Label30", vb::Format(ACR6, "#0.0####")),
        Caption("Label40", vb::Format(TACR1, "##0")),
        Caption("Label41", vb::Format(TACR2, "##0")),
        Caption("Label42", vb::Format(TACR3, "##0")),
        Caption("Label43", vb::Format(TACR4, "##0")),
        Caption("Label44", vb::Format(TACR5, "##0")),
        Caption("Label47", vb::Format(TACR6, "##0")),
        Caption("Label10", vb::Format(DrahtzahlLeiter, "##0")),
        Caption("Label11", vb::FormatSingle(DrahtdurchmesserLeiter, "######0.0###")),
        Caption("Label25", vb::Format(DrahtlagenzahlLeiter, "##0")),
        Caption("Label27", vb::FormatSingle(Mantelquerschnitt, "#####0.0###")),
        Caption("Label68", 0, vb::Format(Dichte_Leiterwerkstoff1, "####0.0###")),
        Caption("Label68", 1, vb::Format(c_leiter20, "##0.00#")),
        Caption("Label68", 2, vb::Format(beta_leiter20, "####0.0#")),
        Caption("Label68", 7, vb::FormatSingle(DC_Resist_Leiter, "###0.00#")),
        Caption("Label68", 8, vb::Format(T_Koeff_DC_Resist_Leiter_linear, "###0.00#")),
        Caption("Label68", 6, vb::FormatSingle(T_Koeff_DC_Resist_Leiter_quadrat, "###0.00#")),
        Caption("Label14", DrahtzahlTraeger <= 0 ? "-" : vb::Format(DrahtzahlTraeger, "##0")),
        Caption("Label19", Kernwert_Single(DrahtdurchmesserTraeger, "####0.0###")),
        Caption("Label28", Kernwert_Single(KerndurchmesserTraeger, "####0.0###")),
        Caption("Label32", Kernwert_Single(KernquerschnittTraeger, "####0.0###")),
        Caption("Label68", 3, Kernwert(Dichte_traegerwerkstoff1, "####0.0###")),
        Caption("Label68", 4, Kernwert(c_traeger20, "##0.00#")),
        Caption("Label68", 5, Kernwert(beta_traeger20, "####0.0#")),
        Caption("Label68", 9, Kernwert_Single(DC_Resist_traeger, "###0.00#")),
        Caption("Label68", 10, Kernwert(T_Koeff_DC_Resist_traeger_linear, "###0.00#")),
        Caption("Label68", 11, Kernwert_Single(T_Koeff_DC_Resist_traeger_quadrat, "###0.00#")),
        Caption("Bezeichnung15", vb::FormatSingle(Dauerstrombelastbarkeit, "#####0")),
        Caption("Label17", Seiltemperatur_max == 0 ? "-" : vb::FormatSingle(Seiltemperatur_max, "##0")),
        Caption("Bezeichnung17", vb::Trim(Anmerkung)),
    };
    // The list order is the write order: names and standard first, then type and shape, then the
    // numbers.
    l.insert(l.end(), zahlen.begin(), zahlen.end());
    return l;
}

// Any of the four conductor methods admits types 0, 1, 2 and 4; the TBB method admits only 3. The
// comparison is exact on the Single, so 2.5 is refused under both. When a conductor method and TBB
// are both flagged, the conductor rule applies. With no method, Einseil1 has been read anew, but
// nothing is taken over or shown.
Einseil_Ergebnis S31_Seildatei_einlesen(ui::Form& form1) {
    // A missing, empty, short or unreadable file leaves Einseil1 and everything else as it was;
    // so does one another program is saving, which is told as that.
    EinseilBefund befund;
    if (!Einseil1_einlesen(&befund)) {
        // A file being saved by another program gets its own message and result; every other read
        // failure counts as a faulty file.
        if (befund.art == EinseilBefund::Belegt) {
            Einseil1_belegt_melden();
            return Einseil_Ergebnis::Datei_belegt;
        }
        Datei_fehlerhaft_melden();
        return Einseil_Ergebnis::Datei_fehlerhaft;
    }
    const EinseilSatz& s = Einseil1;
    const float art = s.conductor_type;
    const bool Freileitung = rechnung_cigre601_merker == 1 || rechnung_cigre207_merker == 1 ||
                             rechnung_webs_merker == 1 || rechnung_kirn_merker == 1;
    if (Freileitung) {
        if (!(art == 0 || art == 1 || art == 2 || art == 4)) {
            Leiterart_falsch_melden(true);
            return Einseil_Ergebnis::Falsche_Leiterart;
        }
    } else if (rechnung_TBB_merker == 1) {
        if (art != 3) {
            Leiterart_falsch_melden(false);
            return Einseil_Ergebnis::Falsche_Leiterart;
        }
    } else {
        return Einseil_Ergebnis::Keine_Methode;
    }
    // The type has already matched 0 to 4 exactly, so its conversion always succeeds. Only the
    // shape can fail here, for example as NaN or 1e6, and then nothing is taken over.
    int16_t typ = 0, form = 0;
    if (!Code(art, typ) || !Code(s.conductor_shape, form)) {
        // A shape code beyond an Integer cannot be taken over.
        Datei_fehlerhaft_melden();
        return Einseil_Ergebnis::Datei_fehlerhaft;
    }
    // Order matters: the captions read the globals set by Uebernehmen, GMR_uebernehmen reads GMR,
    // and Kerntemperatur_Eingaben reads conductor_type.
    Uebernehmen(s, typ, form);
    Form1_schreiben(form1, Leiterdaten_Beschriftungen());
    GMR_uebernehmen(form1);
    Kerntemperatur_Eingaben(form1);
    return Einseil_Ergebnis::Uebernommen;
}

Einseil_Ergebnis S31_Seildatei_einlesen() { return S31_Seildatei_einlesen(ui::Default<Form1>()); }
