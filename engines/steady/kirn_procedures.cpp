#include "engines/steady/kirn_module.h"
#include "engines/steady/kirn_terms.h"
#include "engines/steady/webs_search.h"
#include "frame/error_protocol.h"
#include "frame/mod01.h"
#include "input/m01_wind90_anzeigen.h"
#include "platform/vb/vb.h"
#include "platform/vb/vb_math.h"

KirnEingabe Kirn_Eingabe;

namespace {

// The trap of S1_Rechnung_strom_kirn: the central protocol reports, its action is
// obeyed (40 ends the program), and the evaluation is abandoned.
void Fehler_melden(const vb::VbError& e) { Fehlerbehandlung(e, "MODUL01", "S1_Rechnung_strom_kirn"); }

// Fills the record from the global state and works out what every evaluation of the
// run shares: the absorbed radiation and the convection's wind and surface factors.
void Eingabe_fuellen(KirnEingabe& e) {
    M01_Wind90_anzeigen();
    e.Ta = Umgebungstemperatur + kirn::kKelvin;
    e.Tg = Bodentemp + kirn::kKelvin;
    e.D = Seildurchmesser * 0.001;
    e.epsilon = Emissionsverhaeltnis;
    e.G = Globalstrahlung;
    e.R20 = DCR_20 * 0.001;
    const float alpha_milli = vb::ToSingle(T_Koeff_DC_Resist_Leiter_linear);
    e.alpha = alpha_milli == 0 ? 0.0 : alpha_milli / 1000.0;
    e.v = Windgeschwindigkeit;

    kirn::SonnenEingabe s;
    s.Tag = Tag;
    s.Monat = Monat;
    s.Stunden = Stunden;
    s.Minuten = Minuten;
    s.geogr_Breite = geogr_Breite;
    s.geo_laeng = geo_laeng;
    s.geo_laeng_zeit = geo_laeng_zeit;
    const kirn::Sonnenstand sonne = kirn::Sonne(s);
    const double beta = kirn::Neigung(Hoehendifferenz, Feldlaenge);
    const double th = kirn::theta(beta, kirn::Radians(Winkel_S_S), sonne.h, sonne.Zs);
    e.PS = kirn::PS(e.D, e.epsilon, e.G, Bodenart, Bewoelkungsgrad, sonne.tau, th, sonne.h, e.Tg);

    // The labels written at the start still show this angle and wind: only a folded
    // angle is shown again (by the temperature search, whose evaluations see it).
    if (Winkel_Wind_Leiter > 90) Winkel_Wind_Leiter = 180 - Winkel_Wind_Leiter;
    e.A = vb::Div(11000, kirn::K_Wind(Winkel_Wind_Leiter, e.v));
    e.B = kirn::B_Oberflaeche(e.epsilon);
}

}  // namespace

void S1_Rechnung_strom_kirn() {
    // No earlier result may survive a failed evaluation.
    Strom_kirn = webs::kKeinWert;
    try {
        Eingabe_fuellen(Kirn_Eingabe);
        const kirn::Auswertung a = kirn::Strom(Kirn_Eingabe, Leitertemp);
        Strom_kirn_Quadrat = a.I2;
        Strom_kirn = a.I;
    } catch (const vb::VbError& e) {
        Fehler_melden(e);
    }
}

void S3_Rechnung_temp_kirn() {
    Iterationszaehler = 0;
    const double I = vb::CDbl(Stromstaerke);
    Strom_kirn = webs::kKeinWert;

    bool bereit = true;
    try {
        const double Winkel = Winkel_Wind_Leiter;
        Eingabe_fuellen(Kirn_Eingabe);
        // Later evaluations of a search see the folded angle on the input window.
        if (Winkel_Wind_Leiter != Winkel) M01_Wind90_anzeigen();
    } catch (const vb::VbError& e) {
        Fehler_melden(e);
        bereit = false;
    }

    webs::Suchergebnis r;
    if (bereit) {
        r = webs::Temperatursuche(I, Strom_kirn, [](double T, double& I_T) {
            try {
                const kirn::Auswertung a = kirn::Strom(Kirn_Eingabe, T);
                Strom_kirn_Quadrat = a.I2;
                I_T = a.I;
                return true;
            } catch (const vb::VbError& e) {
                Fehler_melden(e);
                return false;
            }
        });
    }
    Iterationszaehler = r.Schritte;
    Strom_kirn = r.Strom;
    Leitertemp = r.T;
    Leitertemp_kirn = r.T;
}
