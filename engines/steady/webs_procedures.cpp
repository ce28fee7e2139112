#include <cmath>

#include "engines/steady/webs_module.h"
#include "engines/steady/webs_search.h"
#include "engines/steady/webs_terms.h"
#include "excel/excel_close.h"
#include "frame/error_protocol.h"
#include "frame/mod01.h"
#include "input/m01_wind90_anzeigen.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"
#include "platform/vb/vb_math.h"

WebsEingabe Webs_Eingabe;
double Azimut_Webs = 0.0;
int16_t Grashof_Antwort = 0;

namespace {

constexpr const char* kModul = "MODUL01";
constexpr const char* kProzedur = "Modul_Webs.S1_Rechnung_strom_webs";

// The trap of S1_Rechnung_strom_webs: a division by zero gets the module's own box
// first; the central protocol reports every error and its action is obeyed
// (40 ends the program). The evaluation is abandoned either way.
void Fehler_melden(const vb::VbError& e) {
    if (e.number() == vb::errDivByZero) {
        Meldungstext = Webs_Funktionsaufruf_Meldung();
        sys::MsgBox(Meldungstext, sys::vbOKOnly);
    }
    Fehlerbehandlung(e, kModul, kProzedur);
}

// Forced convection with a perpendicular wind below 0.2 m/s: ask once per run
// (wi_v_wi_merker = −1) or raise it silently (0).
void Mindestwind_pruefen() {
    if (Wind90 < 0.2 && Wind90_Antwort == 0 && wi_v_wi_merker == -1) {
        Meldungstext = Webs_Mindestwind_Frage(Windgeschwindigkeit, Winkel_Wind_Leiter, Wind90);
        MsgBox_Antwort = static_cast<int16_t>(sys::MsgBox(Meldungstext, sys::vbYesNo + sys::vbExclamation));
        Wind90_Antwort = MsgBox_Antwort == sys::vbNo ? 1 : 2;
    }
    if (Wind90 < 0.2 && Wind90_Antwort == 2) {
        Wind90 = 0.2;
    } else if (Wind90 < 0.2 && Wind90_Antwort == 0 && wi_v_wi_merker == 0) {
        Wind90 = 0.2;
    }
}

// Fills the record from the global state and works out what every evaluation of the
// run shares: the AC factor, the sun and the solar heating, the perpendicular wind, the
// air pressure and the radiation to the air.
void Eingabe_fuellen(WebsEingabe& e) {
    e.Ta = Umgebungstemperatur;
    e.D_mm = Seildurchmesser;
    e.D = Seildurchmesser * 0.001;
    e.epsilon = Emissionsverhaeltnis;
    e.G = Globalstrahlung;
    e.H = Hoehe_ueber_NN;
    e.Winkel_S_S = Winkel_S_S;
    e.DCR_20 = DCR_20;
    const float rho_nOhm = vb::ToSingle(DC_Resist_Leiter);
    e.kappa = rho_nOhm == 0 ? 0.0 : 1000.0 / rho_nOhm;
    e.rho = vb::Div(1, e.kappa);
    const float alpha_milli = vb::ToSingle(T_Koeff_DC_Resist_Leiter_linear);
    e.alpha = alpha_milli == 0 ? 0.0 : alpha_milli / 1000.0;
    e.f = Netzfrequenz;
    e.Formel = Formel_merker;
    e.k = webs::k_AC(e.Formel, e.D_mm, e.f, e.kappa, e.rho);
    e.V = Windgeschwindigkeit;
    e.g = Erdbeschleunigung;
    e.Grashof_erlaubt = Grashof_Antwort == sys::vbYes;
    e.Ta4 = webs::Ta4(e.Ta);
    e.Ta4_bekannt = true;
    e.p_bekannt = false;
    try {
        e.p = webs::p_Luft(e.g, e.H);
        e.p_bekannt = true;
    } catch (const vb::VbError&) {
        // an altitude the formula cannot take: every evaluation reports it
    }

    S2_Rechnung_sonne_webs();
    e.h = Sonnenhoehe_Bogen;
    e.PS = webs::PS(e.D, e.epsilon, e.H, e.G, e.h, e.Winkel_S_S);

    e.v = 0.0;
    if (e.V >= 0.1) {
        M01_Wind90_anzeigen();
        Mindestwind_pruefen();
        e.v = Wind90;
    }
}

// Grashof number above 10⁷: Yes computes on (and is kept for the run), No ends the program.
// Yes, the answer that goes on, stays the default button.
void Grashof_fragen(WebsEingabe& e, double Tc) {
    Meldungstext = Webs_Grashof_Frage(e.V, e.Ta, Tc);
    MsgBox_Antwort =
        static_cast<int16_t>(sys::MsgBox(Meldungstext, sys::vbYesNo + sys::vbExclamation + sys::vbDefaultButton1));
    if (MsgBox_Antwort == sys::vbYes) {
        Grashof_Antwort = sys::vbYes;
        e.Grashof_erlaubt = true;
        return;
    }
    Meldungstext = Webs_Grashof_Ende();
    sys::MsgBox(Meldungstext, sys::vbOKOnly);
    Excel_close();
    sys::End();
}

// One evaluation at the conductor temperature Tc, with the method's questions.
double Auswerten(WebsEingabe& e, double Tc) {
    for (;;) {
        const webs::Auswertung a = webs::Strom(e, Tc);
        switch (a.zustand) {
        case webs::Zustand::Ok: return a.I;
        case webs::Zustand::Grashof: Grashof_fragen(e, Tc); break;
        }
    }
}

}  // namespace

void S2_Rechnung_sonne_webs() {
    webs::SonnenEingabe s;
    s.Tag = Tag;
    s.Monat = Monat;
    s.Stunden = Stunden;
    s.Minuten = Minuten;
    s.wzsz_merker = wzsz_merker;
    s.geogr_Breite = geogr_Breite;
    s.geo_laeng = geo_laeng;
    s.geo_laeng_zeit = geo_laeng_zeit;
    const webs::Sonnenstand r = webs::Sonne(s);
    Sonnenhoehe_Grad = r.h_Grad;
    Sonnenhoehe_Bogen = r.h_Bogen;
    Azimut_Webs = r.Azimut;
}

void S1_Rechnung_strom_webs() {
    // No earlier result may survive a failed evaluation.
    Strom_webs = webs::kKeinWert;
    try {
        Eingabe_fuellen(Webs_Eingabe);
        Strom_webs = Auswerten(Webs_Eingabe, Leitertemp);
    } catch (const vb::VbError& e) {
        Fehler_melden(e);
    }
}

void S3_Rechnung_temp_webs() {
    Iterationszaehler = 0;
    const double I = vb::CDbl(Stromstaerke);
    Strom_webs = webs::kKeinWert;

    bool bereit = true;
    try {
        Eingabe_fuellen(Webs_Eingabe);
    } catch (const vb::VbError& e) {
        Fehler_melden(e);
        bereit = false;
    }

    webs::Suchergebnis r;
    if (bereit) {
        r = webs::Temperatursuche(I, Strom_webs, [](double T, double& I_T) {
            try {
                I_T = Auswerten(Webs_Eingabe, T);
                return true;
            } catch (const vb::VbError& e) {
                Fehler_melden(e);
                return false;
            }
        });
    }
    Iterationszaehler = r.Schritte;
    Strom_webs = r.Strom;
    Leitertemp = r.T;
    Leitertemp_webs = r.T;
}
