// The calculation road of the short-circuit window: choosing the result tab checks
// every input in a fixed order, then copies the inputs into KS_Eingabe, runs the
// check by EN 60865-1 and shows its results.
#include "frame/mod01.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"
#include "shortcircuit/ks_calculation.h"
#include "shortcircuit/ks_form1.h"

namespace {

using F = KS_Form1;
using A = KS_Form1::Pruefart;
// Closing line shared by most completeness messages.
constexpr const char* B = "Bitte vervollständigen Sie ihre Eingabe !";
// Titles of the message boxes: completeness failures use the first (check 1 has its own title),
// minimum and limit failures use the second.
constexpr const char* unvollstaendig = "Unvollständige Eingabe";
constexpr const char* fehlerhaft = " Fehlerhafte Eingabe";
// Last line of every minimum and limit message.
constexpr const char* groesser = "Geben Sie bitte einen größeren Wert ein";

// A text is missing when it is empty or no number in the user's locale.
bool fehlt(const std::string& text) { return text.empty() || !vb::IsNumeric(text); }
// Minimum values are compared at single precision, so a value typed equal to its bound passes.
bool unter(double wert, float minimum) { return static_cast<float>(wert) < minimum; }

// The chosen rows of the four choice lists; for each of them, row 0 is the row the completeness
// checks treat as no choice made.
int Geraete(const F& f) { return f.Combo1.ListIndex(); }
int Ort(const F& f) { return f.Combo2.ListIndex(); }
int Fluesse(const F& f) { return f.Combo3.ListIndex(); }
int Art(const F& f) { return f.Combo5.ListIndex(); }
// Checks 1, 2, 13, 14 and 32 run whatever the choices are.
bool immer(const F&) { return true; }
// Combo1 row 2 leads to the branch with current-limiting devices, where I_th and T_k are asked;
// row 1 leads to the branch without them, where Ik'', kappa and the current flows are asked. Any
// other row applies neither group.
bool mit_Geraeten(const F& f) { return Geraete(f) == 2; }
bool ohne_Geraete(const F& f) { return Geraete(f) == 1; }
// Reads the window variable, not Combo5; checks 16 to 22 and 33 to 36 run only while it is 1.
bool blanker_Leiter(const F& f) { return f.ks_Leiter_Bmittel == 1; }

}  // namespace

// Eingaben_pruefen walks this table in order and stops at its first failure, so completeness comes
// first (1 to 22), then minimum values (23 to 30), then formula limits (31 to 36). Checks 10 to 12
// and 28 to 30 follow Combo3: row 1 asks one flow time, row 2 asks two and row 3 asks three. Tab 1
// is named only for conductor entries (18 to 22, 33, 34). Example for check 36: TK20 0.004 and
// theta_b −250 give 1 + 0.004 × (−270) = −0.08, so it fails; a theta_e equal to theta_b passes
// check 35.
const std::vector<KS_Form1::Pruefung> KS_Form1::Pruefungen{
    {1, immer, [](const F& f) { return fehlt(f.ks_Frequenz_Text); }, A::Vollstaendigkeit,
     {"Geben Sie die Frequenz des Stromkreises in Hz an !"}, " Unvollständige Eingabe", 0, "Text3"},
    {2, immer, [](const F& f) { return Geraete(f) == 0; }, A::Vollstaendigkeit,
     {"Es wurden keine Auswahl getroffen", "ob strombegrenzende Schaltgeräte", "vorhanden sind !",
      "Bitte korrigieren Sie ihre Eingabe !"},
     unvollstaendig, 0, "Combo1"},
    {3, mit_Geraeten, [](const F& f) { return fehlt(f.ks_Ith_Text); }, A::Vollstaendigkeit,
     {"Es wurde keine Angabe zum", "thermisch gleichwertigen Kurzschlußstrom I_th", "gemacht !", B}, unvollstaendig,
     0, "Text15"},
    {4, mit_Geraeten, [](const F& f) { return fehlt(f.ks_T_k_Text); }, A::Vollstaendigkeit,
     {"Es wurde keine Angabe zur", "Dauer des Kurzschlußstromes T_k", "gemacht !", B}, unvollstaendig, 0, "Text16"},
    {5, ohne_Geraete, [](const F& f) { return Ort(f) == 0; }, A::Vollstaendigkeit,
     {"Es wurden keine Auswahl getroffen, ob ein", "generatornaher oder generatorferner Kurzschluß", "vorliegt !", B},
     unvollstaendig, 0, "Combo2"},
    {6, ohne_Geraete, [](const F& f) { return fehlt(f.ks_IK2_Text); }, A::Vollstaendigkeit,
     {"Es wurde keine Angabe zum", "Anfangskurzschlußwechselstrom Ik''", "gemacht !", B}, unvollstaendig, 0,
     "Text25"},
    {7, [](const F& f) { return Geraete(f) == 1 && Ort(f) == 1; }, [](const F& f) { return fehlt(f.ks_IK_Text); },
     A::Vollstaendigkeit, {"Es wurde keine Angabe zum", "Dauerkurzschlußwechselstrom Ik", "gemacht !", B},
     unvollstaendig, 0, "Text24"},
    {8, ohne_Geraete, [](const F& f) { return fehlt(f.ks_Kappa_Text); }, A::Vollstaendigkeit,
     {"Es wurde keine Angabe zum", "Faktor kappa", "gemacht !", B}, unvollstaendig, 0, "Text26"},
    {9, ohne_Geraete, [](const F& f) { return Fluesse(f) == 0; }, A::Vollstaendigkeit,
     {"Es wurde keine Angabe zur", "Anzahl der Kurzschlußstromflüsse", "gemacht !", B}, unvollstaendig, 0, "Combo3"},
    {10, [](const F& f) { return Geraete(f) == 1 && Fluesse(f) >= 1 && Fluesse(f) <= 3; },
     [](const F& f) { return fehlt(f.ks_TK1_Text); }, A::Vollstaendigkeit,
     {"Es wurde keine Angabe zur", "Dauer des 1.Stromflusses", "gemacht !", B}, unvollstaendig, 0, "Text27"},
    {11, [](const F& f) { return Geraete(f) == 1 && (Fluesse(f) == 2 || Fluesse(f) == 3); },
     [](const F& f) { return fehlt(f.ks_TK2_Text); }, A::Vollstaendigkeit,
     {"Es wurde keine Angabe zur", "Dauer des 2.Stromflusses", "gemacht !", B}, unvollstaendig, 0, "Text1"},
    {12, [](const F& f) { return Geraete(f) == 1 && Fluesse(f) == 3; },
     [](const F& f) { return fehlt(f.ks_TK3_Text); }, A::Vollstaendigkeit,
     {"Es wurde keine Angabe zur", "Dauer des 3.Stromflusses", "gemacht !", B}, unvollstaendig, 0, "Text2"},
    {13, immer, [](const F& f) { return Art(f) == 0; }, A::Vollstaendigkeit,
     {"Es wurde keine Auswahl getroffen", "ob ein elektrisches Betriebsmittel oder",
      "ein blanker Leiter berechnet werden soll !", B},
     unvollstaendig, 0, "Combo5"},
    {14, immer, [](const F& f) { return fehlt(f.ks_Tkr_Text); }, A::Vollstaendigkeit,
     {"Es wurde keine Angabe zur ", "Bemessungs-Kurzzeit Tkr", "gemacht !", B}, unvollstaendig, 0, "Text6"},
    {15, [](const F& f) { return Art(f) == 2; }, [](const F& f) { return fehlt(f.ks_Ithr_Text); },
     A::Vollstaendigkeit,
     {"Es wurde keine Angabe zum", "Bemessungs-Kurzzeitstrom Ithr", "des elektrischen Betriebsmittels gemacht !", B},
     unvollstaendig, 0, "Text7"},
    {16, blanker_Leiter, [](const F& f) { return fehlt(f.ks_theta_b_Text); }, A::Vollstaendigkeit,
     {"Es wurde keine Angabe zur", "Leitertemperatur bei Kurzschlußbeginn", "gemacht !", B}, unvollstaendig, 0,
     "Text11"},
    {17, blanker_Leiter, [](const F& f) { return fehlt(f.ks_theta_e_Text); }, A::Vollstaendigkeit,
     {"Es wurde keine Angabe zur", "Leitertemperatur bei Kurzschlußende", "gemacht !", B}, unvollstaendig, 0,
     "Text14"},
    {18, blanker_Leiter, [](const F& f) { return fehlt(f.ks_A_Leiter_Text); }, A::Vollstaendigkeit,
     {"Es wurde keine Angabe zum", "Leitermaterialquerschnitt", "gemacht !", B}, unvollstaendig, 1, "Text5"},
    {19, blanker_Leiter, [](const F& f) { return fehlt(f.ks_waermekapaz_Text); }, A::Vollstaendigkeit,
     {"Es wurden keine Angabe zur", "Wärmekapazität gemacht!", B}, unvollstaendig, 1, "Text8"},
    {20, blanker_Leiter, [](const F& f) { return fehlt(f.ks_kappa20_Text); }, A::Vollstaendigkeit,
     {"Es wurden keine Angabe zur", "spezifischen Leitfähigkeit  gemacht!", B}, unvollstaendig, 1, "Text9"},
    {21, blanker_Leiter, [](const F& f) { return fehlt(f.ks_TK20_Text); }, A::Vollstaendigkeit,
     {"Es wurden keine Angabe zum", "Temperaturkoeffizienten der spezifischen Leitfähigkeit gemacht!", B},
     unvollstaendig, 1, "Text10"},
    {22, blanker_Leiter, [](const F& f) { return fehlt(f.ks_Dichte_rho_Text); }, A::Vollstaendigkeit,
     {"Es wurden keine Angabe zur", "Dichte des Leiterwerkstoffes gemacht!", B}, unvollstaendig, 1, "Text12"},

    {23, mit_Geraeten, [](const F& f) { return unter(f.ks_Ith, 0.01f); }, A::Minimum,
     {"Minimalwert beträgt 0,01 kA !", groesser}, fehlerhaft, 0, "Text15"},
    {24, mit_Geraeten, [](const F& f) { return unter(f.ks_T_k, 0.001f); }, A::Minimum,
     {"Minimalwert beträgt 0,001 s !", groesser}, fehlerhaft, 0, "Text16"},
    {25, ohne_Geraete, [](const F& f) { return unter(f.ks_IK2, 0.01f); }, A::Minimum,
     {"Minimalwert beträgt 0,01 kA !", groesser}, fehlerhaft, 0, "Text25"},
    {26, ohne_Geraete, [](const F& f) { return unter(f.ks_Kappa, 1.02f); }, A::Minimum,
     {"Minimalwert beträgt 1,02 !", groesser}, fehlerhaft, 0, "Text26"},
    {27, [](const F& f) { return Ort(f) == 1; }, [](const F& f) { return unter(f.ks_IK, 0.01f); }, A::Minimum,
     {"Minimalwert beträgt 0,01 kA !", groesser}, fehlerhaft, 0, "Text24"},
    {28, [](const F& f) { return Geraete(f) == 1 && Fluesse(f) >= 1 && Fluesse(f) <= 3; },
     [](const F& f) { return unter(f.ks_TK1, 0.001f); }, A::Minimum, {"Minimalwert beträgt 0,001 s !", groesser},
     fehlerhaft, 0, "Text27"},
    {29, [](const F& f) { return Geraete(f) == 1 && (Fluesse(f) == 2 || Fluesse(f) == 3); },
     [](const F& f) { return unter(f.ks_TK2, 0.001f); }, A::Minimum, {"Minimalwert beträgt 0,001 s !", groesser},
     fehlerhaft, 0, "Text1"},
    {30, [](const F& f) { return Geraete(f) == 1 && Fluesse(f) == 3; },
     [](const F& f) { return unter(f.ks_TK3, 0.001f); }, A::Minimum, {"Minimalwert beträgt 0,001 s !", groesser},
     fehlerhaft, 0, "Text2"},

    // The limits of the formulas: outside them the calculation has no result, and a
    // negative cross-section would even report a failing conductor as proof.
    {31, ohne_Geraete, [](const F& f) { return !(f.ks_Frequenz > 0); }, A::Minimum,
     {"Die Frequenz des Stromkreises muß größer als 0 Hz sein !", groesser}, fehlerhaft, 0, "Text3"},
    {32, immer, [](const F& f) { return unter(f.ks_Tkr, 0.001f); }, A::Minimum,
     {"Minimalwert beträgt 0,001 s !", groesser}, fehlerhaft, 0, "Text6"},
    {33, blanker_Leiter, [](const F& f) { return !(f.ks_A_Leiter > 0); }, A::Minimum,
     {"Der Leitermaterialquerschnitt muß größer als 0 qmm sein !", groesser}, fehlerhaft, 1, "Text5"},
    {34, blanker_Leiter, [](const F& f) { return !(f.ks_TK20 > 0); }, A::Minimum,
     {"Der Temperaturkoeffizient der Leitfähigkeit muß größer als 0 / k sein !", groesser}, fehlerhaft, 1,
     "Text10"},
    {35, blanker_Leiter, [](const F& f) { return f.ks_theta_e < f.ks_theta_b; }, A::Minimum,
     {"Die Temperatur bei Kurzschlußende theta_e darf nicht kleiner", "als die Temperatur bei Kurzschlußbeginn theta_b sein !",
      groesser},
     fehlerhaft, 0, "Text14"},
    {36, blanker_Leiter, [](const F& f) { return !(1.0 + f.ks_TK20 * (f.ks_theta_b - 20.0) > 0); }, A::Minimum,
     {"Die Temperatur bei Kurzschlußbeginn theta_b ist für den", "Temperaturkoeffizienten der Leitfähigkeit zu niedrig !",
      groesser},
     fehlerhaft, 0, "Text11"},
};

// Every tab change hides these five frames; only the result tab, index 2, checks and calculates,
// and the arrow pointer returns at the end whichever tab was chosen.
void KS_Form1::SSTab1_Click(int16_t) {
    for (ui::Frame* rahmen : {&Frame2, &Frame3, &Frame4, &Frame7, &Frame8}) rahmen->SetVisible(false);
    // PreviousTab is not used; the decision rests on the tab now shown.
    if (SSTab1.Tab() == 2) {
        sys::Ui().SetMousePointer(sys::vbHourglass);
        // Set before the checks so that only a failing check can clear it.
        Eingabe_ok = vbTrue;
        // An entry still being typed is finished as if its box had been left (when the
        // box had the focus, leaving it has done so already); a refused one is then
        // missing for the checks below.
        for (int i = 0; i < static_cast<int>(Zahlfelder.size()); ++i) Zahlfeld_LostFocus(i);
        Eingaben_pruefen();
        // The copy, the calculation and the display run only when no check failed; after a failure
        // the user is left on the tab of the refused entry.
        if (Eingabe_ok == vbTrue) {
            KS_Eingabe_fuellen();
            KS_thermische_Festigkeit_pruefen();
            KS_Ergebnisse_anzeigen();
        }
    }
    sys::Ui().SetMousePointer(sys::vbArrow);
}

// A row counts as failed only when it applies and its test fails; its lines are joined into one
// prompt, so check 4, for instance, gives four lines separated by CR LF.
void KS_Form1::Eingaben_pruefen() {
    for (const Pruefung& p : Pruefungen) {
        if (!p.gilt(*this) || !p.fehlt(*this)) continue;
        std::string prompt;
        for (std::size_t i = 0; i < p.zeilen.size(); ++i) {
            if (i) prompt += "\r\n";
            prompt += p.zeilen[i];
        }
        ui::Control& fokus = Get<ui::Control>(p.fokus);
        // Completeness failures switch the tab before the message and keep the text in
        // Eingabemeldung; minimum and limit failures keep it in Meldungstext and switch the tab
        // only after the box is closed.
        if (p.art == Pruefart::Vollstaendigkeit) {
            // Switching the tab runs this handler again, which hides the results and resets the pointer.
            SSTab1.SetTab(p.tab);
            Eingabemeldung = prompt;
            sys::MsgBox(Eingabemeldung, sys::vbCritical + sys::vbOKOnly, p.titel);
            // Every row names tab 0 or 1, so the re-entry into SSTab1_Click caused by the tab
            // switch does not touch this flag; the outer SSTab1_Click reads it once this method
            // returns.
            Eingabe_ok = vbFalse;
            fokus.SetFocus();
        } else {
            Meldungstext = prompt;
            sys::MsgBox(Meldungstext, sys::vbCritical + sys::vbOKOnly, p.titel);
            // The tab first: a control on a tab not shown cannot take the focus.
            SSTab1.SetTab(p.tab);
            fokus.SetFocus();
            Eingabe_ok = vbFalse;
        }
        // Only the first failure is reported; the remaining checks run again with the next choice
        // of the result tab.
        return;
    }
}

// Const only toward the window: it writes the shared KS_Eingabe. Only the numbers and choices go
// over, not their text twins, and the conductor material values are copied whatever
// ks_Leiter_Bmittel says.
void KS_Form1::KS_Eingabe_fuellen() const {
    KsInput& e = KS_Eingabe;
    e.Projekt = ks_Projekt;
    e.Bearbeiter = ks_Bearbeiter;
    e.Datum = ks_Datum;
    e.Abteilung = ks_Abteilung;
    // The variables go over one to one under the calculation's field names; for example, ks_Ith
    // becomes I_th.
    e.Frequenz = ks_Frequenz;
    e.Strombegrenzschalter = ks_Strombegrenzschalter;
    e.I_th = ks_Ith;
    e.T_k = ks_T_k;
    e.generatornah = ks_generatornah;
    e.IK2 = ks_IK2;
    e.IK = ks_IK;
    e.Kappa = ks_Kappa;
    e.Anzahl_KS_fluesse = ks_Anzahl_KS_fluesse;
    e.TK1 = ks_TK1;
    e.TK2 = ks_TK2;
    e.TK3 = ks_TK3;
    e.Leiter_Bmittel = ks_Leiter_Bmittel;
    e.Tkr = ks_Tkr;
    e.Ithr = ks_Ithr;
    e.theta_b = ks_theta_b;
    e.theta_e = ks_theta_e;
    e.Werkstoff = ks_Werkstoff;
    e.Nennquerschnitt = ks_Nennquerschnitt;
    e.Norm = ks_Norm;
    e.Normjahr = ks_Normjahr;
    e.Normmonat = ks_Normmonat;
    e.Seilquerschnitt = ks_Seilquerschnitt;
    e.Mantelquerschnitt = ks_Mantelquerschnitt;
    e.A_Leiter = ks_A_Leiter;
    e.Leitermaterial = ks_Leitermaterial;
    e.TK20 = ks_TK20;
    e.Dichte_rho = ks_Dichte_rho;
    e.waermekapaz = ks_waermekapaz;
    // A conductivity of 56 m/(Ohm mm²) is thus stored as 56 000 000.
    e.kappa20 = ks_kappa20 * 1000000.0;  // m/(Ohm mm²) -> S/m
}
