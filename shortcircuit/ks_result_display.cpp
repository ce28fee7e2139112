// The result tab of the short-circuit window: the coloured verdict and the
// intermediate results of the clause of EN 60865-1 that applies.
#include <cmath>

#include "platform/draw/color.h"
#include "platform/vb/vb.h"
#include "shortcircuit/ks_calculation.h"
#include "shortcircuit/ks_form1.h"

namespace {

// Fills the result tab of the default KS_Form1 from the shared KS_Ergebnis and KS_Eingabe. It
// first writes the verdict label, then shows one frame of intermediate results for each input flag
// that is set. Shown frames are placed at the same left edge through Zeigen. Cells are reached by
// index through Label_results, so each clause owns a fixed range of indices.
constexpr int32_t gruen = 0xC000;
constexpr int32_t rot = 0xFF;
constexpr int32_t grau = 0xC0C0C0;
constexpr const char* Abschnitt_322 = "Zwischenergebnisse nach EN 60865-1 ; Abschnitt 3.2.2";
constexpr const char* Abschnitt_3241 = "Zwischenergebnisse nach EN 60865-1 ; Abschnitt 3.2.4.1";
constexpr const char* Abschnitt_3242 = "Zwischenergebnisse nach EN 60865-1 ; Abschnitt 3.2.4.2";

// Shared by the three result frames, so they all line up at the same left edge.
void Zeigen(ui::Frame& rahmen, const char* titel) {
    rahmen.SetCaption(titel);
    rahmen.SetLeft(2150);
    rahmen.SetVisible(true);
}

}  // namespace

void KS_Ergebnisse_anzeigen() {
    KS_Form1& f = ui::Default<KS_Form1>();
    const KsResult& r = KS_Ergebnis;
    const KsInput& e = KS_Eingabe;
    auto zelle = [&f](int i) -> ui::Label& { return f.Label_results(i); };

    // Frame3 is shown on every call, with an empty caption.
    f.Frame3.SetCaption("");
    f.Frame3.SetLeft(2150);
    f.Frame3.SetVisible(true);
    // Both verdict blocks write the same label, so the equipment verdict replaces the conductor
    // verdict when both are set. A value other than 1 or 2 leaves the label's previous caption and
    // colour.
    if (r.Ergebnis_Leiter == 1) {
        f.Label72.SetCaption("Der Leiter ist thermisch kurzschlußfest !");
        f.Label72.SetForeColor(gruen);
    } else if (r.Ergebnis_Leiter == 2) {
        f.Label72.SetCaption("Der Leiter ist thermisch nicht kurzschlußfest !");
        f.Label72.SetForeColor(rot);
    }
    if (r.Ergebnis_Betriebsmittel == 1) {
        f.Label72.SetCaption("Das Betriebsmittel ist thermisch kurzschlußfest !");
        f.Label72.SetForeColor(gruen);
    } else if (r.Ergebnis_Betriebsmittel == 2) {
        f.Label72.SetCaption("Das Betriebsmittel ist thermisch nicht kurzschlußfest !");
        f.Label72.SetForeColor(rot);
    }

    // Clause 3.2.2: factors and currents per flow, only when I_th was computed.
    if (e.Strombegrenzschalter == 1) {
        // Cells 5 to 13 hold three cells per flow. They are blanked and greyed first so that flows
        // past Anzahl_KS_fluesse stay empty.
        for (int i = 5; i <= 13; ++i) {
            zelle(i).SetCaption("");
            zelle(i).SetBackColor(grau);
        }
        const double m[3] = {r.Faktor_m1, r.Faktor_m2, r.Faktor_m3};
        const double n[3] = {r.Faktor_n1, r.Faktor_n2, r.Faktor_n3};
        const double I[3] = {r.I_th1, r.I_th2, r.I_th3};
        const char* I_Format[3] = {"#####0.0#", "#####0.0#", "####0.0#"};
        // Capped at 3 because the arrays hold three flows. For example, with two flows cells 5–10
        // are filled and 11–13 stay grey.
        for (int fluss = 0; fluss < e.Anzahl_KS_fluesse && fluss < 3; ++fluss) {
            // Flow 1 starts at cell 8 and fills m, n and I_th in cells 8, 9 and 10.
            const int erste = 5 + 3 * fluss;
            zelle(erste).SetCaption(vb::Format(m[fluss], "####0.0##"));
            zelle(erste).SetBackColor(draw::vbWindowBackground);
            zelle(erste + 1).SetCaption(vb::Format(n[fluss], "####0.0##"));
            zelle(erste + 1).SetBackColor(draw::vbWindowBackground);
            zelle(erste + 2).SetCaption(vb::Format(I[fluss], I_Format[fluss]));
            zelle(erste + 2).SetBackColor(draw::vbWindowBackground);
        }
        zelle(14).SetCaption(vb::Format(r.I_th, "####0.0#"));
        zelle(14).SetBackColor(draw::vbWindowBackground);
        zelle(16).SetCaption(vb::Format(r.T_k, "####0.0#"));
        zelle(16).SetBackColor(draw::vbWindowBackground);
        f.Frame2.SetTop(3950);
        Zeigen(f.Frame2, Abschnitt_322);
    }

    // Clause 3.2.4.2: bare conductor.
    if (e.Leiter_Bmittel == 1) {
        zelle(29).SetCaption(vb::Format(r.k, "###0.0#"));
        zelle(28).SetCaption(vb::Format(r.S_thr, "###0.0#"));
        zelle(27).SetCaption(vb::Format(r.S_th, "###0.0#"));
        zelle(26).SetCaption(vb::Format(r.S_thr_Tk, "###0.0#"));
        // Answers "ja" when S_th does not exceed S_thr_Tk.
        zelle(25).SetCaption(r.S_th <= r.S_thr_Tk ? "ja" : "nein");
        Zeigen(f.Frame4, Abschnitt_3242);
    }

    // Clause 3.2.4.1: equipment, with or without the reduction for a longer short circuit.
    if (e.Leiter_Bmittel == 2) {
        // Within Tkr, I_th is compared directly with Ithr. Beyond it, Ithr is scaled down by
        // sqrt(Tkr/T_k).
        if (r.T_k <= e.Tkr) {
            zelle(0).SetCaption("ja");
            zelle(1).SetCaption(r.I_th <= e.Ithr ? "ja" : "nein");
            Zeigen(f.Frame7, Abschnitt_3241);
            f.Frame8.SetVisible(false);
        } else {
            // For example, Ithr 20, Tkr 1 and T_k 4 give 20·sqrt(0.25) = 10.
            const double I_reduziert = e.Ithr * std::sqrt(e.Tkr / r.T_k);
            zelle(2).SetCaption("nein");
            zelle(3).SetCaption(vb::Format(I_reduziert, "###0.0#"));
            zelle(4).SetCaption(I_reduziert >= r.I_th ? "ja" : "nein");
            Zeigen(f.Frame8, Abschnitt_3241);
            // Only one of Frame7 and Frame8 stays visible.
            f.Frame7.SetVisible(false);
        }
    }
}
