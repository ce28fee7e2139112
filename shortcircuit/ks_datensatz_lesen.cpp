// Reading a stored short-circuit input set back into the short-circuit window: the whole
// row is read and every field the set uses is taken first; only a row taken whole is shown.
#include <string>
#include <vector>

#include "database/daten_einlesen_texte.h"
#include "database/daten_einlesen_zeile.h"
#include "frame/mod01.h"
#include "frame/number_field_rule.h"
#include "platform/system/ui_service.h"
#include "platform/ui/form.h"
#include "platform/vb/vb.h"
#include "shortcircuit/ks_datensatz.h"
#include "shortcircuit/ks_fehlermeldung.h"
#include "shortcircuit/ks_form1.h"

std::string GetField(const std::string& name) {
    try {
        return KS_Recordset.Fields(name).Value().Text();
    } catch (const vb::VbError& e) {
        Meldungstext = " Fehler in KSFORM1_GetField$\r\n";
        const std::string gemerkt = Meldungstext;
        Meldungstext += "Fehler " + std::to_string(e.number()) + " bei Zeile 0 aufgetreten.";
        KS_Fehlerbeschreibung_anfuegen(e);
        sys::MsgBox(Meldungstext, sys::vbOKOnly, sys::AppTitle());
        Meldungstext = gemerkt;
        sys::MsgBox(Meldungstext, sys::vbCritical + sys::vbOKOnly, " Fehlerhafte Eingabe");
        return "";
    }
}

namespace {

// The four material values: the box shows the stored text, the variable holds its number.
struct Stoffwert {
    const char* feld;
    ui::TextBox KS_Form1::*box;
    double KS_Form1::*zahl;
    std::string KS_Form1::*text;
};
const Stoffwert kStoffwerte[] = {
    {"waermekapaz", &KS_Form1::Text8, &KS_Form1::ks_waermekapaz, &KS_Form1::ks_waermekapaz_Text},
    {"kappa20_ks", &KS_Form1::Text9, &KS_Form1::ks_kappa20, &KS_Form1::ks_kappa20_Text},
    {"TK20_ks", &KS_Form1::Text10, &KS_Form1::ks_TK20, &KS_Form1::ks_TK20_Text},
    {"Dichte_rho", &KS_Form1::Text12, &KS_Form1::ks_Dichte_rho, &KS_Form1::ks_Dichte_rho_Text},
};

// A stored input set as the window takes it: every field the row's own codes use, converted;
// what they do not use stays empty. Number boxes get the stored text, which their own change
// handlers store.
struct Satz {
    std::string projekt, datum, bearbeiter, abteilung, frequenz, tkr;
    int16_t begrenzt = 0;      // 1 no current-limiting devices, 2 present, else no choice
    std::string ith, t_k;      // devices present
    int16_t generatornah = 0;  // no devices: 1 near to a generator, 2 far from it
    std::string ik;            // near to a generator
    std::string ik2, kappa;    // no devices
    int16_t fluesse = 0;       // no devices: 1 to 3 current flows
    std::string tk[3];         // the durations of those flows
    int16_t art = 0;           // 1 bare conductor, 2 electrical equipment
    std::string theta_b, theta_e;  // bare conductor
    std::string ithr;              // equipment
    // Conductor data of a bare conductor.
    std::string werkstoff, nennquerschnitt, norm, normjahr_text, normmonat_text;
    int16_t normjahr = 0, normmonat = 0;
    double seilquerschnitt = 0, mantelquerschnitt = 0;
    std::string seilquerschnitt_text, mantelquerschnitt_text, a_leiter;
    int16_t material = 0;
    std::string stoff_text[4];
    double stoff[4] = {};
};

// A text field; Null is the empty text, a table without the field cannot give the set.
std::string Text(const Datensatz_Zeile& z, const char* feld) {
    if (!z.Hat(feld)) throw Ladefehler{feld};
    return z.Stumm(feld);
}
// The text of a number box: a number by the number boxes' rule, never empty.
std::string Zahltext(const Datensatz_Zeile& z, const char* feld) {
    const std::string t = z.Stumm(feld);
    if (!z.Hat(feld) || !Zahl_lesen(t)) throw Ladefehler{feld};
    return t;
}

// Reads every field the set uses; throws Ladefehler for the first that cannot be taken:
// missing, Null, no number where a number is stored, a code beyond 16 bits or one the
// material list (of materialzeilen rows) does not have.
Satz Lesen(const Datensatz_Zeile& z, int materialzeilen) {
    Satz s;
    s.projekt = Text(z, "Projekt_ks");
    s.datum = Text(z, "Datum_ks");
    s.bearbeiter = Text(z, "Bearbeiter_ks");
    s.abteilung = Text(z, "Abteilung_ks");
    s.frequenz = Zahltext(z, "Frequenz_ks");
    s.begrenzt = z.Integer("Strombegrenzschalter_ks");
    if (s.begrenzt == 2) {
        s.ith = Zahltext(z, "Ith");
        s.t_k = Zahltext(z, "T_k");
    } else if (s.begrenzt == 1) {
        s.generatornah = z.Integer("generatornah");
        if (s.generatornah == 1) s.ik = Zahltext(z, "IK");
        s.ik2 = Zahltext(z, "IK2");
        s.kappa = Zahltext(z, "Kappa");
        s.fluesse = z.Integer("Anzahl_KS_fluesse");
        const char* const tk[] = {"TK1", "TK2", "TK3"};
        for (int i = 0; i < s.fluesse && i < 3; ++i) s.tk[i] = Zahltext(z, tk[i]);
    }
    s.art = z.Integer("Leiter_Bmittel");
    if (s.art == 1) {
        s.theta_b = Zahltext(z, "theta_b");
        s.theta_e = Zahltext(z, "theta_e");
    } else if (s.art == 2) {
        s.ithr = Zahltext(z, "Ithr");
    }
    s.tkr = Zahltext(z, "Tkr");
    if (s.art != 1) return s;
    s.werkstoff = Text(z, "Werkstoff_ks");
    s.nennquerschnitt = Text(z, "Nennquerschnitt_ks");
    s.norm = Text(z, "Norm_ks");
    s.normjahr = z.Integer("Normjahr_ks");
    s.normjahr_text = z.Stumm("Normjahr_ks");
    s.normmonat = z.Integer("Normmonat_ks");
    s.normmonat_text = z.Stumm("Normmonat_ks");
    s.seilquerschnitt = z.Double("Seilquerschnitt_ks");
    s.seilquerschnitt_text = z.Stumm("Seilquerschnitt_ks");
    s.mantelquerschnitt = z.Double("Mantelquerschnitt_ks");
    s.mantelquerschnitt_text = z.Stumm("Mantelquerschnitt_ks");
    s.a_leiter = Zahltext(z, "A_Leiter");
    s.material = z.Integer("Leitermaterial_ks");
    if (s.material < 0 || s.material >= materialzeilen) throw Ladefehler{"Leitermaterial_ks"};
    for (int i = 0; i < 4; ++i) {
        s.stoff[i] = z.Double(kStoffwerte[i].feld);
        s.stoff_text[i] = z.Stumm(kStoffwerte[i].feld);
    }
    return s;
}

std::string Beschriftung_oder_Strich(bool null, const std::string& text) { return null ? " - " : text; }

// A number box with its text twin and number.
struct Eingabe {
    ui::TextBox& box;
    std::string& text;
    double& zahl;
};
// The boxes of the flows' durations T_k1 to T_k3.
std::vector<Eingabe> Fluesse(KS_Form1& f) {
    return {{f.Text27, f.ks_TK1_Text, f.ks_TK1},
            {f.Text1, f.ks_TK2_Text, f.ks_TK2},
            {f.Text2, f.ks_TK3_Text, f.ks_TK3}};
}
// No row of a choice: the list shows its empty row, the choice's code is 0, and the inputs
// that depend on it are emptied.
void Keine_Wahl(KS_Form1& f, ui::ComboBox& liste, int16_t& code, const std::vector<Eingabe>& eingaben) {
    f.Zeile_waehlen(liste, 0);
    code = 0;
    for (const Eingabe& e : eingaben) f.Leeren(e.box, e.text, e.zahl);
}

// Shows the set in the window, in the loading's order. Choosing a row runs the choice box's
// click handler, as a user's choice does: it switches the inputs that depend on the choice on
// or off and empties those switched off; the loader then fills the inputs in use.
void Zeigen(const Satz& s, KS_Form1& f) {
    f.Text4.SetText(s.projekt);
    f.Text21.SetText(s.datum);
    f.Text20.SetText(s.bearbeiter);
    f.Text22.SetText(s.abteilung);
    f.Text3.SetText(s.frequenz);

    f.ks_Strombegrenzschalter = s.begrenzt;
    if (s.begrenzt == 1 || s.begrenzt == 2) {
        f.Zeile_waehlen(f.Combo1, s.begrenzt);
    } else {
        // Nothing chosen when the set was stored: the window shows no choice and none of
        // the inputs of an earlier set.
        Keine_Wahl(f, f.Combo1, f.ks_Strombegrenzschalter,
                   {{f.Text15, f.ks_Ith_Text, f.ks_Ith}, {f.Text16, f.ks_T_k_Text, f.ks_T_k}});
        Keine_Wahl(f, f.Combo2, f.ks_generatornah,
                   {{f.Text25, f.ks_IK2_Text, f.ks_IK2}, {f.Text24, f.ks_IK_Text, f.ks_IK},
                    {f.Text26, f.ks_Kappa_Text, f.ks_Kappa}});
        Keine_Wahl(f, f.Combo3, f.ks_Anzahl_KS_fluesse, Fluesse(f));
    }

    if (s.begrenzt == 2) {
        f.Text15.SetText(s.ith);
        f.Text16.SetText(s.t_k);
    } else if (s.begrenzt == 1) {
        f.ks_generatornah = s.generatornah;
        if (s.generatornah == 1) {
            f.Zeile_waehlen(f.Combo2, 1);
            f.Text24.SetEnabled(true);
            f.Text24.SetText(s.ik);
        } else if (s.generatornah == 2) {
            f.Zeile_waehlen(f.Combo2, 2);
            f.Text24.SetEnabled(false);
            f.Text24.SetText("");
        } else {
            Keine_Wahl(f, f.Combo2, f.ks_generatornah, {{f.Text24, f.ks_IK_Text, f.ks_IK}});
        }
        f.Text25.SetText(s.ik2);
        f.Text26.SetText(s.kappa);
        f.ks_Anzahl_KS_fluesse = s.fluesse;
        if (s.fluesse >= 1 && s.fluesse <= 3) {
            f.Zeile_waehlen(f.Combo3, s.fluesse);
            const std::vector<Eingabe> fluesse = Fluesse(f);
            for (int i = 0; i < s.fluesse; ++i) fluesse[i].box.SetText(s.tk[i]);
        } else {
            Keine_Wahl(f, f.Combo3, f.ks_Anzahl_KS_fluesse, Fluesse(f));
        }
    }

    f.ks_Leiter_Bmittel = s.art;
    if (s.art == 1) {
        f.Zeile_waehlen(f.Combo5, 1);
        f.Text11.SetText(s.theta_b);
        f.Text14.SetText(s.theta_e);
    } else if (s.art == 2) {
        f.Zeile_waehlen(f.Combo5, 2);
        f.Text7.SetText(s.ithr);
    } else {
        Keine_Wahl(f, f.Combo5, f.ks_Leiter_Bmittel,
                   {{f.Text7, f.ks_Ithr_Text, f.ks_Ithr}, {f.Text11, f.ks_theta_b_Text, f.ks_theta_b},
                    {f.Text14, f.ks_theta_e_Text, f.ks_theta_e}});
    }
    f.Text6.SetText(s.tkr);
    if (s.art != 1) return;

    f.ks_Werkstoff = s.werkstoff;
    f.Label12.SetCaption(vb::Trim(s.werkstoff));
    f.ks_Nennquerschnitt = s.nennquerschnitt;
    f.Label13.SetCaption(vb::Trim(s.nennquerschnitt));
    f.ks_Norm = s.norm;
    f.Bezeichnung54.SetCaption(vb::Trim(s.norm));
    f.ks_Normjahr = s.normjahr;
    f.Label15.SetCaption(Beschriftung_oder_Strich(s.normjahr == 0, vb::Trim(s.normjahr_text)));
    f.ks_Normmonat = s.normmonat;
    f.Bezeichnung4.SetCaption(Beschriftung_oder_Strich(s.normmonat == 0, vb::Trim(s.normmonat_text)));
    f.ks_Seilquerschnitt = s.seilquerschnitt;
    f.Bezeichnung5.SetCaption(Beschriftung_oder_Strich(s.seilquerschnitt == 0, s.seilquerschnitt_text));
    f.ks_Mantelquerschnitt = s.mantelquerschnitt;
    f.Bezeichnung14.SetCaption(Beschriftung_oder_Strich(s.mantelquerschnitt == 0, s.mantelquerschnitt_text));
    f.Text5.SetText(s.a_leiter);
    f.ks_Leitermaterial = s.material;
    f.Zeile_waehlen(f.Combo4, s.material);
    // After the material list's presets, which the stored values replace.
    for (int i = 0; i < 4; ++i) {
        const Stoffwert& w = kStoffwerte[i];
        (f.*w.box).SetText(s.stoff_text[i]);
        f.*w.zahl = s.stoff[i];
        f.*w.text = vb::CStr(s.stoff[i]);
    }
}

}  // namespace

void KS72_Daten_einlesen() {
    KS_Form1& f = ui::Default<KS_Form1>();
    try {
        // A row that cannot be taken whole leaves every input as the user had it.
        const Datensatz_Zeile zeile(KS_Recordset);
        Satz satz;
        try {
            satz = Lesen(zeile, f.Combo4.ListCount());
        } catch (const Ladefehler& e) {
            // The short-circuit window speaks German only.
            Ladefehler_zeigen(1, e.feld);
            return;
        }
        Zeigen(satz, f);
    } catch (const vb::VbError& e) {
        KS_Lokale_Fehlermeldung(" Fehler in Funktion KS72_Daten_einlesen", e, 0, ksfehler::Alle);
    }
}
