// Reading a stored short-circuit input set back into the short-circuit window.
#include <functional>
#include <string>

#include "frame/mod01.h"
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

int16_t Code(const char* feld) { return vb::CInt(GetField(feld)); }
double Zahl(const char* feld) { return vb::CDbl(GetField(feld)); }
std::string Beschriftung_oder_Strich(bool null, const std::string& text) { return null ? " - " : text; }

// The loader's report of an error of its own; false: the loading ends here.
bool Fehler_melden(const vb::VbError& e) {
    const int32_t n = e.number();
    if (n == 3265) {
        Feld_fehlt_merker = vbTrue;
        return true;
    }
    Meldungstext = " Fehler in Funktion KS72_Daten_einlesen\r\n";
    auto zeilen = [](std::initializer_list<const char*> z) {
        for (const char* s : z) Meldungstext += std::string(s) + "\r\n";
    };
    if (n == 5) {
        zeilen({" Funktionsaufruf unzulässig ", "Ein oder einige von Ihnen eingegebenen Zahlenwerte",
                "liegen wahrscheinlich ausserhalb des Zahlenbereiches für ",
                "den die Berechnung durchgeführt werden kann.",
                "Es hat sich deshalb programmintern ein unzulässiger Aufruf einer",
                "einer mathematischen Funktion ergeben", "Bitte überprüfen u. korrigieren Sie ihre Eingabedaten !"});
        sys::MsgBox(Meldungstext, sys::vbOKOnly, sys::AppTitle());
    } else if (n == 6) {
        zeilen({" Zu hohe Werte Überlauf "});
        sys::MsgBox(Meldungstext, sys::vbOKOnly, sys::AppTitle());
    } else if (n == 11) {
        zeilen({"Ein oder einige von Ihnen eingegebenen Zahlenwerte",
                "liegen wahrscheinlich ausserhalb des Zahlenbereiches für ",
                "den die Berechnung durchgeführt werden kann.", "Es hat sich deshalb programmintern eine Division durch 0",
                "einer mathematischen Funktion ergeben",
                "Bitte überprüfen Sie ihre Eingabe auf Plausibilität bzw. Realitätsnähe",
                " u. korrigieren Sie ihre Eingabedaten !"});
        sys::MsgBox(Meldungstext, sys::vbOKOnly, sys::AppTitle());
    } else if (n != 32755) {
        Meldungstext += "Fehler " + std::to_string(n) + " bei Zeile 0 aufgetreten.";
        KS_Fehlerbeschreibung_anfuegen(e);
        sys::MsgBox(Meldungstext, sys::vbCritical + sys::vbOKOnly, " Fehlerhafte Eingabe");
    }
    sys::Ui().SetMousePointer(sys::vbArrow);
    return false;
}

}  // namespace

void KS72_Daten_einlesen() {
    KS_Form1& f = ui::Default<KS_Form1>();
    // Each step runs in turn; an error of the loader ends the loading at its step.
    const std::function<void()> schritte[] = {
        [&] {
            f.Text4.SetText(GetField("Projekt_ks"));
            f.Text21.SetText(GetField("Datum_ks"));
            f.Text20.SetText(GetField("Bearbeiter_ks"));
            f.Text22.SetText(GetField("Abteilung_ks"));
            f.Text3.SetText(GetField("Frequenz_ks"));
        },
        [&] {
            f.ks_Strombegrenzschalter = Code("Strombegrenzschalter_ks");
            if (f.ks_Strombegrenzschalter == 1) {
                f.Zeile_waehlen(f.Combo1, 1);
                f.Einschalten(f.Combo2, &f.Bezeichnung40);
                f.Einschalten(f.Text25, &f.Bezeichnung41);
                f.Einschalten(f.Text24, &f.Label5);
                f.Einschalten(f.Text26, &f.Label8);
                f.Einschalten(f.Combo3, &f.Label30(0));
                f.Einschalten(f.Text27, &f.Label9);
                f.Einschalten(f.Text1, &f.Label21);
                f.Einschalten(f.Text2, &f.Label22);
                f.Ausschalten(f.Text15, &f.Label26);
                f.Leeren(f.Text15, f.ks_Ith_Text, f.ks_Ith);
                f.Ausschalten(f.Text16, &f.Label28);
                f.Leeren(f.Text16, f.ks_T_k_Text, f.ks_T_k);
            } else if (f.ks_Strombegrenzschalter == 2) {
                f.Zeile_waehlen(f.Combo1, 2);
                f.Einschalten(f.Text15, &f.Label26);
                f.Einschalten(f.Text16, &f.Label28);
                f.Zeile_waehlen(f.Combo2, 0);
                f.Ausschalten(f.Combo2, &f.Bezeichnung40);
                f.Ausschalten(f.Text25, &f.Bezeichnung41);
                f.Leeren(f.Text25, f.ks_IK2_Text, f.ks_IK2);
                f.Ausschalten(f.Text24, &f.Label5);
                f.Leeren(f.Text24, f.ks_IK_Text, f.ks_IK);
                f.Ausschalten(f.Text26, &f.Label8);
                f.Leeren(f.Text26, f.ks_Kappa_Text, f.ks_Kappa);
                f.Zeile_waehlen(f.Combo3, 0);
                f.Ausschalten(f.Combo3, &f.Label30(0));
                f.Ausschalten(f.Text27, &f.Label9);
                f.Leeren(f.Text27, f.ks_TK1_Text, f.ks_TK1);
                f.Ausschalten(f.Text1, &f.Label21);
                f.Leeren(f.Text1, f.ks_TK2_Text, f.ks_TK2);
                f.Ausschalten(f.Text2, &f.Label22);
                f.Leeren(f.Text2, f.ks_TK3_Text, f.ks_TK3);
            } else {
                // Nothing chosen when the set was stored: the window shows no choice
                // and none of the inputs of an earlier set.
                f.Zeile_waehlen(f.Combo1, 0);
                f.ks_Strombegrenzschalter = 0;
                f.Leeren(f.Text15, f.ks_Ith_Text, f.ks_Ith);
                f.Leeren(f.Text16, f.ks_T_k_Text, f.ks_T_k);
                f.Zeile_waehlen(f.Combo2, 0);
                f.ks_generatornah = 0;
                f.Leeren(f.Text25, f.ks_IK2_Text, f.ks_IK2);
                f.Leeren(f.Text24, f.ks_IK_Text, f.ks_IK);
                f.Leeren(f.Text26, f.ks_Kappa_Text, f.ks_Kappa);
                f.Zeile_waehlen(f.Combo3, 0);
                f.ks_Anzahl_KS_fluesse = 0;
                f.Leeren(f.Text27, f.ks_TK1_Text, f.ks_TK1);
                f.Leeren(f.Text1, f.ks_TK2_Text, f.ks_TK2);
                f.Leeren(f.Text2, f.ks_TK3_Text, f.ks_TK3);
            }
        },
        [&] {
            if (f.ks_Strombegrenzschalter == 2) {
                f.Text15.SetText(GetField("Ith"));
                f.Text16.SetText(GetField("T_k"));
            } else if (f.ks_Strombegrenzschalter == 1) {
                f.ks_generatornah = Code("generatornah");
                if (f.ks_generatornah == 1) {
                    f.Zeile_waehlen(f.Combo2, 1);
                    f.Text24.SetEnabled(true);
                    f.Text24.SetText(GetField("IK"));
                } else if (f.ks_generatornah == 2) {
                    f.Zeile_waehlen(f.Combo2, 2);
                    f.Text24.SetEnabled(false);
                    f.Text24.SetText("");
                } else {
                    f.Zeile_waehlen(f.Combo2, 0);
                    f.ks_generatornah = 0;
                    f.Leeren(f.Text24, f.ks_IK_Text, f.ks_IK);
                }
                f.Text25.SetText(GetField("IK2"));
                f.Text26.SetText(GetField("Kappa"));
                f.ks_Anzahl_KS_fluesse = Code("Anzahl_KS_fluesse");
                struct Fluss {
                    ui::TextBox KS_Form1::*box;
                    ui::Label* beschriftung;
                    std::string KS_Form1::*text;
                    double KS_Form1::*zahl;
                    const char* feld;
                };
                const Fluss fluesse[] = {
                    {&KS_Form1::Text27, &f.Label9, &KS_Form1::ks_TK1_Text, &KS_Form1::ks_TK1, "Tk1"},
                    {&KS_Form1::Text1, &f.Label21, &KS_Form1::ks_TK2_Text, &KS_Form1::ks_TK2, "Tk2"},
                    {&KS_Form1::Text2, &f.Label22, &KS_Form1::ks_TK3_Text, &KS_Form1::ks_TK3, "Tk3"},
                };
                const int n = f.ks_Anzahl_KS_fluesse;
                if (n >= 1 && n <= 3) {
                    f.Zeile_waehlen(f.Combo3, n);
                    for (int i = 0; i < 3; ++i) {
                        const Fluss& fl = fluesse[i];
                        if (i < n) {
                            f.Einschalten(f.*fl.box, fl.beschriftung);
                            (f.*fl.box).SetText(GetField(fl.feld));
                        } else {
                            f.Ausschalten(f.*fl.box, fl.beschriftung);
                            f.Leeren(f.*fl.box, f.*fl.text, f.*fl.zahl);
                        }
                    }
                } else {
                    f.Zeile_waehlen(f.Combo3, 0);
                    f.ks_Anzahl_KS_fluesse = 0;
                    for (const Fluss& fl : fluesse) f.Leeren(f.*fl.box, f.*fl.text, f.*fl.zahl);
                }
            }
        },
        [&] {
            f.ks_Leiter_Bmittel = Code("Leiter_Bmittel");
            if (f.ks_Leiter_Bmittel == 1) {
                f.Zeile_waehlen(f.Combo5, 1);
                f.Ausschalten(f.Text7, &f.Label6(2));
                f.Leeren(f.Text7, f.ks_Ithr_Text, f.ks_Ithr);
                f.Text11.SetText(GetField("theta_b"));
                f.Text14.SetText(GetField("theta_e"));
            } else if (f.ks_Leiter_Bmittel == 2) {
                f.Zeile_waehlen(f.Combo5, 2);
                f.Einschalten(f.Text7, &f.Label6(2));
                f.Text7.SetText(GetField("Ithr"));
            } else {
                f.Zeile_waehlen(f.Combo5, 0);
                f.ks_Leiter_Bmittel = 0;
                f.Leeren(f.Text7, f.ks_Ithr_Text, f.ks_Ithr);
                f.Leeren(f.Text11, f.ks_theta_b_Text, f.ks_theta_b);
                f.Leeren(f.Text14, f.ks_theta_e_Text, f.ks_theta_e);
            }
        },
        [&] { f.Text6.SetText(GetField("Tkr")); },
        [&] {
            if (f.ks_Leiter_Bmittel != 1) return;
            f.ks_Werkstoff = GetField("werkstoff_ks");
            f.Label12.SetCaption(vb::Trim(f.ks_Werkstoff));
            f.ks_Nennquerschnitt = GetField("Nennquerschnitt_ks");
            f.Label13.SetCaption(vb::Trim(f.ks_Nennquerschnitt));
            f.ks_Norm = GetField("Norm_ks");
            f.Bezeichnung54.SetCaption(vb::Trim(f.ks_Norm));
            f.ks_Normjahr = Code("Normjahr_ks");
            f.Label15.SetCaption(Beschriftung_oder_Strich(f.ks_Normjahr == 0, vb::Trim(GetField("Normjahr_ks"))));
            f.ks_Normmonat = Code("Normmonat_ks");
            f.Bezeichnung4.SetCaption(Beschriftung_oder_Strich(f.ks_Normmonat == 0, vb::Trim(GetField("Normmonat_ks"))));
            f.ks_Seilquerschnitt = Zahl("Seilquerschnitt_ks");
            f.Bezeichnung5.SetCaption(Beschriftung_oder_Strich(f.ks_Seilquerschnitt == 0, GetField("Seilquerschnitt_ks")));
            f.ks_Mantelquerschnitt = Zahl("Mantelquerschnitt_ks");
            f.Bezeichnung14.SetCaption(
                Beschriftung_oder_Strich(f.ks_Mantelquerschnitt == 0, GetField("Mantelquerschnitt_ks")));
            f.Text5.SetText(GetField("A_Leiter"));
            f.ks_Leitermaterial = Code("Leitermaterial_ks");
            f.Zeile_waehlen(f.Combo4, f.ks_Leitermaterial);
            struct Stoffwert {
                ui::TextBox KS_Form1::*box;
                double KS_Form1::*zahl;
                std::string KS_Form1::*text;
                const char* feld;
            };
            const Stoffwert werte[] = {
                {&KS_Form1::Text8, &KS_Form1::ks_waermekapaz, &KS_Form1::ks_waermekapaz_Text, "waermekapaz"},
                {&KS_Form1::Text9, &KS_Form1::ks_kappa20, &KS_Form1::ks_kappa20_Text, "kappa20_ks"},
                {&KS_Form1::Text10, &KS_Form1::ks_TK20, &KS_Form1::ks_TK20_Text, "Tk20_ks"},
                {&KS_Form1::Text12, &KS_Form1::ks_Dichte_rho, &KS_Form1::ks_Dichte_rho_Text, "Dichte_rho"},
            };
            for (const Stoffwert& w : werte) {
                (f.*w.box).SetText(GetField(w.feld));
                f.*w.zahl = Zahl(w.feld);
                f.*w.text = vb::CStr(f.*w.zahl);
            }
        },
    };
    for (const auto& schritt : schritte) {
        try {
            schritt();
        } catch (const vb::VbError& e) {
            if (!Fehler_melden(e)) return;
        }
    }
}
