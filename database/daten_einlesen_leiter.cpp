// Loading the conductor data and the resistance model.
#include "database/daten_einlesen_zeile.h"
#include "frame/mod01.h"
#include "input/einseil_import.h"
#include "input/form1.h"
#include "platform/draw/color.h"
#include "platform/vb/vb.h"

namespace {

// Fore colours for the resistance-model controls in Widerstandsmodell_einlesen: the chosen model's
// controls get kSchwarz, the other model's get kGrau.
constexpr int32_t kGrau = 0x808080;
constexpr int32_t kSchwarz = 0;

// The field-tested form onto a value label: the number through the mask, or 0 and an
// empty caption when the field holds none. A value read in single precision shows the
// Single's own digits.
template <class T, class W>
void Wert_zeigen(const Datensatz_Zeile& z, const char* feld, T& v, ui::Label& l, const char* maske,
                 W (*wandlung)(const Datensatz_Zeile&, const char*)) {
    // Hat_Zahl is checked first, so a field with no number never reaches wandlung; the variable is
    // then set to 0 instead of a converted value.
    if (z.Hat_Zahl(feld)) {
        const W w = wandlung(z, feld);
        // The assignment converts W to T. With als_Single the variable holds the float's value
        // even when T is double, so it need not match the column's digits.
        v = w;
        // The caption is formatted from w, so its digits come from the converted type W and not
        // from the stored text.
        l.SetCaption(vb::Format(w, maske));
    } else {
        v = 0;
        l.SetCaption("");
    }
}
// These three are passed as wandlung, and their return type fixes W. Counts pass through
// Integer_ueber_Single into int16_t.
float als_Single(const Datensatz_Zeile& z, const char* feld) { return z.Single(feld); }
double als_Double(const Datensatz_Zeile& z, const char* feld) { return z.Double(feld); }
int16_t ueber_Single(const Datensatz_Zeile& z, const char* feld) { return z.Integer_ueber_Single(feld); }

// Sets one visibility on every listed control, usually a value label together with its captions.
void Zeigen(std::initializer_list<ui::Control*> c, bool sichtbar) {
    for (ui::Control* e : c) e->SetVisible(sichtbar);
}

// Label3 and Label45 in the print language, by the conductor import's own texts and rule
// (codes above the table and other languages keep the caption).
void Art_und_Oberflaeche(Form1& f) {
    // Each entry is tested against both names, and entries with other names are skipped. If a name
    // appears twice, the later text stays on the label.
    for (const Form1_Schreiben& w : Leiterdaten_Beschriftungen()) {
        const std::string name = w.name;
        if (name == "Label3") f.Label3.SetCaption(w.text);
        if (name == "Label45") f.Label45.SetCaption(w.text);
    }
}

// The caller computes anwendbar. When it is false, the flag, text and value are reset and the
// whole group is hidden without reading anything from the row.
void GMR_einlesen(const Datensatz_Zeile& z, Form1& f, bool anwendbar) {
    if (!anwendbar) {
        f.Check7.SetValue(0);
        GMR_Merker = 0;
        GMR_Text.clear();
        GMR = 0;
        for (ui::Control* c : f.GMR_Gruppe()) c->SetVisible(false);
        return;
    }
    for (ui::Control* c : f.GMR_Gruppe()) c->SetVisible(true);
    // Only a stored flag of exactly 1 ticks Check7 and enables Text41. Any other value unticks it,
    // clears GMR and its text, and greys the box.
    if (z.Double("GMR_Merker_db") == 1) {
        f.Check7.SetValue(1);
        GMR_Merker = 1;
        f.Text41.SetEnabled(true);
        f.Text41.SetBackColor(draw::vbWindowBackground);
    } else {
        f.Check7.SetValue(0);
        GMR_Merker = 0;
        GMR_Text.clear();
        GMR = 0;
        f.Text41.SetEnabled(false);
        f.Text41.SetText("");
        f.Text41.SetBackColor(draw::vbButtonFace);
    }
    // The value is read whatever the flag is. A non-numeric text clears it. A number above 0 takes
    // the text, the Single and the stored digits. A number of 0 or below leaves everything as the
    // flag branch above set it.
    const std::string text = z.Text("GMR_db");
    if (!vb::IsNumeric(text)) {
        GMR_Text.clear();
        GMR = 0;
        f.Text41.SetText("");
    } else if (z.Double("GMR_db") > 0) {
        GMR_Text = text;
        GMR = z.Single("GMR_db");
        f.Text41.SetText(z.Zahl_wie_gespeichert("GMR_db"));
    }
}

// An input box of the knee-point area: the field with its stored digits, or 0 and empty.
void Kniepunktfeld(const Datensatz_Zeile& z, const char* feld, float& v, ui::TextBox& box) {
    // The variable takes the Single, while the box shows the column's stored digits instead of a
    // reformatted float.
    if (z.Hat_Zahl(feld)) {
        v = z.Single(feld);
        box.SetText(z.Zahl_wie_gespeichert(feld));
    } else {
        v = 0;
        box.SetText("");
    }
}
// Unlike Kniepunktfeld, this also clears the text twin.
void Kniepunktfeld_leeren(float& v, std::string& zwilling, ui::TextBox& box) {
    v = 0;
    zwilling.clear();
    box.SetText("");
}

// Only Cigre 601 uses the knee-point frame. Type 1 shows just the conductivity below the knee
// point. Types 2 and 4 also show the knee temperature and the conductivity above it. For example,
// type 3 hides the frame and clears all three fields with their twins.
void Kniepunkt_einlesen(const Datensatz_Zeile& z, Form1& f) {
    const bool tb601 = rechnung_cigre601_merker == 1;
    const bool homogen = tb601 && conductor_type == 1;
    const bool verbund = tb601 && (conductor_type == 2 || conductor_type == 4);
    f.Frame8.SetVisible(homogen || verbund);
    if (homogen || verbund) {
        Kniepunktfeld(z, "radialthermalconductivity_unter_KPT_db", radialthermalconductivity_unter_KPT, f.Text23);
        Zeigen({&f.Text23, &f.Label2(55), &f.Label1(49)}, true);
    } else {
        Kniepunktfeld_leeren(radialthermalconductivity_unter_KPT, radialthermalconductivity_unter_KPT_Text, f.Text23);
        Zeigen({&f.Text23, &f.Label2(55), &f.Label1(49)}, false);
    }
    if (verbund) {
        Kniepunktfeld(z, "KniepunktTemperatur_db", KniepunktTemperatur, f.Text7);
        Zeigen({&f.Text7, &f.Label2(54), &f.Label1(40)}, true);
        Kniepunktfeld(z, "radialthermalconductivity_ueber_KPT_db", radialthermalconductivity_ueber_KPT, f.Text40);
        Zeigen({&f.Text40, &f.Label2(56), &f.Label1(50)}, true);
    } else {
        Kniepunktfeld_leeren(KniepunktTemperatur, KniepunktTemperatur_Text, f.Text7);
        Zeigen({&f.Text7, &f.Label2(54), &f.Label1(40)}, false);
        Kniepunktfeld_leeren(radialthermalconductivity_ueber_KPT, radialthermalconductivity_ueber_KPT_Text, f.Text40);
        Zeigen({&f.Text40, &f.Label2(56), &f.Label1(50)}, false);
    }
}

// The captions are Label2 11 to 23, Label2 30 to 49 and two lines. werte holds the 16 value labels
// in the order they are read below.
void Drahtgruppe_einlesen(const Datensatz_Zeile& z, Form1& f) {
    std::vector<ui::Control*> beschriftung;
    for (int i = 11; i <= 23; ++i) beschriftung.push_back(&f.Label2(i));
    for (int i = 30; i <= 49; ++i) beschriftung.push_back(&f.Label2(i));
    beschriftung.push_back(&f.Line4(8));
    beschriftung.push_back(&f.Line4(9));
    ui::Label* werte[] = {&f.Label10,     &f.Label11,     &f.Label25,     &f.Label27,     &f.Label68(0),
                          &f.Label68(1),  &f.Label68(2),  &f.Label14,     &f.Label19,     &f.Label28,
                          &f.Label32,     &f.Label68(3),  &f.Label68(4),  &f.Label68(5),  &f.Label68(9),
                          &f.Label68(10)};
    // With neither Cigre method on, the value labels are emptied and everything is hidden. No
    // field is read, so the variables keep their earlier values.
    if (rechnung_cigre601_merker != 1 && rechnung_cigre207_merker != 1) {
        for (ui::Label* l : werte) {
            l->SetCaption("");
            l->SetVisible(false);
        }
        for (ui::Control* c : beschriftung) c->SetVisible(false);
        return;
    }
    // Counts are read as int16_t through the Single reader, and the conductor values as Single.
    // The support values from the density onward are read as Double.
    Wert_zeigen(z, "DrahtzahlLeiter_db", DrahtzahlLeiter, f.Label10, "###0", ueber_Single);
    Wert_zeigen(z, "DrahtdurchmesserLeiter_db", DrahtdurchmesserLeiter, f.Label11, "######0.0##", als_Single);
    Wert_zeigen(z, "DrahtlagenzahlLeiter_db", DrahtlagenzahlLeiter, f.Label25, "##0", ueber_Single);
    Wert_zeigen(z, "Mantelquerschnitt_db", Mantelquerschnitt, f.Label27, "####0.0###", als_Single);
    Wert_zeigen(z, "Dichte_Leiterwerkstoff1_db", Dichte_Leiterwerkstoff1, f.Label68(0), "####0.0##", als_Single);
    Wert_zeigen(z, "c_leiter20_db", c_leiter20, f.Label68(1), "##0.00#", als_Single);
    Wert_zeigen(z, "beta_leiter20_db", beta_leiter20, f.Label68(2), "####0.0#", als_Single);
    Wert_zeigen(z, "DrahtzahlTraeger_db", DrahtzahlTraeger, f.Label14, "##0", ueber_Single);
    Wert_zeigen(z, "DrahtdurchmesserTraeger_db", DrahtdurchmesserTraeger, f.Label19, "####0.0##", als_Single);
    // Core diameter and cross-section: a value not above 0 shows " - ".
    auto kern = [&](const char* feld, double& v, ui::Label& l, const char* maske) {
        // Hat_Zahl is tested before Single, so a missing field is never converted. A stored 0
        // gives v = 0 and " - ", just as an empty field does.
        if (z.Hat_Zahl(feld) && z.Single(feld) > 0) {
            const float w = z.Single(feld);
            v = w;
            l.SetCaption(vb::Format(w, maske));
        } else {
            v = 0;
            l.SetCaption(" - ");
        }
    };
    kern("KerndurchmesserTraeger_db", KerndurchmesserTraeger, f.Label28, "####0.0##");
    kern("KernquerschnittTraeger_db", KernquerschnittTraeger, f.Label32, "###0.0###");
    Wert_zeigen(z, "Dichte_traegerwerkstoff1_db", Dichte_traegerwerkstoff1, f.Label68(3), "####0.0##", als_Double);
    Wert_zeigen(z, "c_traeger20_db", c_traeger20, f.Label68(4), "##0.00#", als_Double);
    Wert_zeigen(z, "beta_traeger20_db", beta_traeger20, f.Label68(5), "####0.0#", als_Double);
    Wert_zeigen(z, "DC_Resist_traeger_db", DC_Resist_traeger, f.Label68(9), "###0.00#", als_Double);
    Wert_zeigen(z, "T_Koeff_DC_Resist_traeger_linear_db", T_Koeff_DC_Resist_traeger_linear, f.Label68(10), "###0.00#",
                als_Double);
    // The labels are made visible only after every value and caption has been set.
    for (ui::Label* l : werte) l->SetVisible(true);
    for (ui::Control* c : beschriftung) c->SetVisible(true);
}

// The quadratic coefficients belong to Cigre 601 alone. With only 207 on, both values are reset to
// 0 and the six labels are hidden, and only the conductor's text twin is cleared.
void Quadratische_Koeffizienten(const Datensatz_Zeile& z, Form1& f) {
    const std::initializer_list<ui::Control*> labels = {&f.Label68(11), &f.Label68(6), &f.Label2(76),
                                                        &f.Label2(78),  &f.Label2(9),  &f.Label2(77)};
    if (rechnung_cigre601_merker == 1) {
        Wert_zeigen(z, "T_Koeff_DC_Resist_traeger_quadrat_db", T_Koeff_DC_Resist_traeger_quadrat, f.Label68(11),
                    "###0.00#", als_Double);
        Wert_zeigen(z, "T_Koeff_DC_Resist_Leiter_quadrat_db", T_Koeff_DC_Resist_Leiter_quadrat, f.Label68(6),
                    "###0.00#", als_Double);
        Zeigen(labels, true);
    } else {
        T_Koeff_DC_Resist_traeger_quadrat = 0;
        T_Koeff_DC_Resist_Leiter_quadrat = 0;
        T_Koeff_DC_Resist_Leiter_quadrat_Text.clear();
        f.Label68(11).SetCaption("");
        f.Label68(6).SetCaption("");
        Zeigen(labels, false);
    }
}

}  // namespace

// The method flags are read here but not set, so they must already be in force before the call.
// conductor_type is read before the GMR and knee-point steps because both depend on it.
void Leiterdaten_einlesen(const Datensatz_Zeile& z, Form1& f) {
    Bezeichnung1 = z.Text("Bezeichnung1_db");
    f.Label12.SetCaption(Bezeichnung1);
    Bezeichnung2 = z.Text("Bezeichnung2_db");
    f.Label13.SetCaption(Bezeichnung2);
    Norm = z.Text("Norm_db");
    f.Bezeichnung54.SetCaption(Norm);
    Normjahr = z.Integer("Normjahr_db");
    f.Label15.SetCaption(std::to_string(Normjahr));
    Normmonat = z.Integer("Normmonat_db");
    f.Bezeichnung4.SetCaption(std::to_string(Normmonat));
    conductor_type = z.Integer("conductor_type_db");
    conductor_shape = z.Integer("conductor_shape_db");
    Art_und_Oberflaeche(f);
    Seilquerschnitt = z.Double("Seilquerschnitt_db");
    f.Bezeichnung5.SetCaption(vb::CStr(Seilquerschnitt));
    Seildurchmesser = z.Double("Seildurchmesser_db");
    f.Bezeichnung6.SetCaption(vb::CStr(Seildurchmesser));

    // GMR applies only to Cigre 601 with type 1, 2 or 4. For example, Cigre 207 with type 1 clears
    // and hides it.
    GMR_einlesen(z, f, rechnung_cigre601_merker == 1 && (conductor_type == 1 || conductor_type == 2 || conductor_type == 4));

    // DC resistivity of the conductor material: a field without a number changes nothing.
    if (z.Hat_Zahl("DC_Resist_Leiter_db")) {
        DC_Resist_Leiter = z.Double("DC_Resist_Leiter_db");
        f.Label68(7).SetCaption(vb::Format(DC_Resist_Leiter, "###0.00#"));
    }
    // The twin keeps the raw text only if it is numeric. Otherwise the value, twin and caption are
    // all cleared, unlike the DC resistivity above.
    T_Koeff_DC_Resist_Leiter_linear_Text = z.Text("T_Koeff_DC_Resist_Leiter_linear_db");
    if (vb::IsNumeric(T_Koeff_DC_Resist_Leiter_linear_Text)) {
        T_Koeff_DC_Resist_Leiter_linear = z.Double("T_Koeff_DC_Resist_Leiter_linear_db");
        f.Label68(8).SetCaption(vb::Format(T_Koeff_DC_Resist_Leiter_linear, "###0.00#"));
    } else {
        T_Koeff_DC_Resist_Leiter_linear = 0;
        T_Koeff_DC_Resist_Leiter_linear_Text.clear();
        f.Label68(8).SetCaption("");
    }

    Drahtgruppe_einlesen(z, f);
    Quadratische_Koeffizienten(z, f);
    Kniepunkt_einlesen(z, f);
}

// TBB takes precedence over the other methods. The resistance group is hidden, the four busbar
// values are reloaded and shown, and the function returns before the Cigre flags are looked at.
// c_leiter20 and beta_leiter20 are read as Double here but as Single in Drahtgruppe_einlesen.
void Widerstandsmodell_einlesen(const Datensatz_Zeile& z, Form1& f) {
    if (rechnung_TBB_merker == 1) {
        for (ui::Control* c : f.Widerstandsgruppe()) c->SetVisible(false);
        // The busbar's wall thickness and material, which the Cigre methods load above.
        Wert_zeigen(z, "DrahtdurchmesserLeiter_db", DrahtdurchmesserLeiter, f.Label11, "######0.0##", als_Single);
        Zeigen({&f.Label11, &f.Label2(13), &f.Label2(14)}, true);
        Wert_zeigen(z, "Dichte_Leiterwerkstoff1_db", Dichte_Leiterwerkstoff1, f.Label68(0), "####0.0##", als_Single);
        Zeigen({&f.Label68(0), &f.Label2(18), &f.Label2(19)}, true);
        Wert_zeigen(z, "c_leiter20_db", c_leiter20, f.Label68(1), "##0.00#", als_Double);
        Zeigen({&f.Label68(1), &f.Label2(20), &f.Label2(21)}, true);
        Wert_zeigen(z, "beta_leiter20_db", beta_leiter20, f.Label68(2), "####0.0#", als_Double);
        Zeigen({&f.Label68(2), &f.Label2(22)}, true);
        return;
    }
    // With no method on, the function returns without changing the group's visibility, the option
    // buttons or any value.
    if (rechnung_cigre601_merker != 1 && rechnung_cigre207_merker != 1 && rechnung_webs_merker != 1 &&
        rechnung_kirn_merker != 1)
        return;
    for (ui::Control* c : f.Widerstandsgruppe()) c->SetVisible(true);

    // The resistance model: 1 DC resistance at 20 °C, 2 AC resistances, else none.
    ACDC_R_Option_Merker = z.Hat_Zahl("ACDC_R_Option_Merker_db") ? z.Integer("ACDC_R_Option_Merker_db") : int16_t{0};
    if (ACDC_R_Option_Merker == 1) {
        f.Option11.SetValue(true);
        f.Option10.SetValue(false);
    } else if (ACDC_R_Option_Merker == 2) {
        f.Option11.SetValue(false);
        f.Option10.SetValue(true);
    } else {
        // Any other stored value, for example 3, is reset to 0, so neither option button is set.
        ACDC_R_Option_Merker = 0;
        f.Option11.SetValue(false);
        f.Option10.SetValue(false);
    }

    DCR_20_Text = z.Text("DCR_20_db");
    if (vb::IsNumeric(DCR_20_Text)) {
        DCR_20 = z.Double("DCR_20_db");
        f.Bezeichnung14.SetCaption(vb::Format(DCR_20, "#0.00###"));
        Zeigen({&f.Bezeichnung14, &f.Label2(9), &f.Label2(10)}, true);
    } else {
        DCR_20 = 0;
        DCR_20_Text.clear();
        f.Bezeichnung14.SetCaption("");
        Zeigen({&f.Bezeichnung14, &f.Label2(9), &f.Label2(10)}, false);
    }

    // Frequency of the AC resistances: 999 when none is stored; a negative one is ignored.
    if (!z.Hat_Zahl("ACR_Frequenz_Qulim_db")) {
        ACR_Frequenz_Qulim = 999;
        f.Label46.SetCaption("");
    } else {
        const float hz = z.Single("ACR_Frequenz_Qulim_db");
        if (hz > 0) {
            ACR_Frequenz_Qulim = hz;
            f.Label46.SetCaption(vb::Format(hz, "###0.0"));
        } else if (hz == 0) {
            ACR_Frequenz_Qulim = 0;
            f.Label46.SetCaption("0");
        }
    }

    // The four arrays run in parallel. For i = 5, ACR6_db goes into ACR6 and is shown in Label30,
    // and TACR6_db goes into TACR6 and is shown in Label47.
    float* acr[] = {&ACR1, &ACR2, &ACR3, &ACR4, &ACR5, &ACR6};
    float* tacr[] = {&TACR1, &TACR2, &TACR3, &TACR4, &TACR5, &TACR6};
    ui::Label* acr_l[] = {&f.Label29, &f.Label31, &f.Label34, &f.Label35, &f.Label38, &f.Label30};
    ui::Label* tacr_l[] = {&f.Label40, &f.Label41, &f.Label42, &f.Label43, &f.Label44, &f.Label47};
    for (int i = 0; i < 6; ++i) {
        const std::string n = std::to_string(i + 1);
        // The built field name is a temporary string that lives until the end of the full
        // expression, so its c_str pointer stays valid for the whole call.
        Wert_zeigen(z, ("ACR" + n + "_db").c_str(), *acr[i], *acr_l[i], "#0.00###", als_Single);
        Wert_zeigen(z, ("TACR" + n + "_db").c_str(), *tacr[i], *tacr_l[i], "###0", als_Single);
    }

    // Option 1 draws the DC controls black and the AC group grey, and option 2 does the reverse.
    // Option 0 greys both.
    const int32_t dc = ACDC_R_Option_Merker == 1 ? kSchwarz : kGrau;
    const int32_t ac = ACDC_R_Option_Merker == 2 ? kSchwarz : kGrau;
    for (ui::Control* c : {static_cast<ui::Control*>(&f.Option11), static_cast<ui::Control*>(&f.Bezeichnung14),
                           static_cast<ui::Control*>(&f.Label2(75))})
        c->SetForeColor(dc);
    // The AC group has 25 controls: Option10, six captions, the six ACR labels, six more captions
    // and the six TACR labels. All of them get the same colour.
    std::vector<ui::Control*> ac_gruppe{&f.Option10};
    for (int i : {57, 60, 66, 67, 68, 59}) ac_gruppe.push_back(&f.Label2(i));
    for (ui::Label* l : acr_l) ac_gruppe.push_back(l);
    for (int i : {69, 70, 71, 73, 72, 83}) ac_gruppe.push_back(&f.Label2(i));
    for (ui::Label* l : tacr_l) ac_gruppe.push_back(l);
    for (ui::Control* c : ac_gruppe) c->SetForeColor(ac);
}
