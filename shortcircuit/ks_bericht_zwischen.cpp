// Third stage of the short-circuit report: the intermediate results by EN 60865-1,
// table A (current flows, section 3.2.2), then table B (bare conductor, 3.2.4.2) or
// table C (electrical equipment, 3.2.4.1).
#include <cmath>
#include <string>

#include "frame/mod01.h"
#include "platform/vb/vb.h"
#include "shortcircuit/ks_bericht.h"
#include "shortcircuit/ks_records.h"

using namespace ksbericht;

namespace {

const Strich kRahmenA[] = {
    {900, 10600, 10800, 12600, true, 3}, {900, 11000, 10800, 11000, false, 3},
    {900, 11400, 10800, 11400, false, 1}, {900, 11800, 10800, 11800, false, 1}, {900, 12200, 10800, 12200, false, 1},
    {3800, 11000, 3800, 12200, false, 1}, {5200, 11000, 5200, 12600, false, 1}, {6600, 11000, 6600, 12600, false, 1},
    {8000, 11000, 8000, 12200, false, 1}, {9400, 11000, 9400, 12600, false, 1},
};
const Strich kRahmenB[] = {
    {900, 10600, 10800, 11800, true, 3}, {900, 11000, 10800, 11000, false, 3}, {900, 11400, 10800, 11400, false, 1},
    {2300, 11000, 2300, 11400, false, 1}, {4700, 11000, 4700, 11400, false, 1}, {6400, 11000, 6400, 11400, false, 1},
    {7700, 11000, 7700, 11400, false, 1}, {3600, 11000, 3600, 11800, false, 1}, {5650, 11400, 5650, 11800, false, 1},
    {9100, 11400, 9100, 11800, false, 1},
};
const Strich kRahmenC[] = {
    {900, 10600, 10800, 11800, true, 3}, {900, 11000, 10800, 11000, false, 3}, {900, 11400, 10800, 11400, false, 1},
    {3600, 11000, 3600, 11800, false, 1}, {5650, 11000, 5650, 11800, false, 1}, {9100, 11000, 9100, 11800, false, 1},
};

// One item: a label (German text; "xxx:" or "xxx" outside German when deutsch_nur) or a
// value (text from the records), drawn when its condition holds; its place ends at bis,
// the next rule or item of its row.
struct Posten_t {
    int y, x, bis;
    Stil stil;
    const char* text;      // label text, nullptr for a value
    bool nur_deutsch;      // the label has German words
    std::string (*wert)();
    bool (*wenn)();
};

bool Immer() { return true; }
template <int n>
bool Fluss() { return KS_Eingabe.Anzahl_KS_fluesse >= n; }
std::string Ja_nein(bool ja) { return ja ? "ja" : "nein"; }
// I_thr sqrt(T_kr / T_k); a zero T_k is a division by zero (11), a negative ratio an
// invalid argument (5), as the printer's arithmetic reports them.
double Ithr_Tk() {
    if (KS_Ergebnis.T_k == 0) vb::RaiseError(vb::errDivByZero);
    const double q = KS_Eingabe.Tkr / KS_Ergebnis.T_k;
    if (q < 0) vb::RaiseError(5);
    return KS_Eingabe.Ithr * std::sqrt(q);
}

#define WERT(ausdruck, muster) [] { return vb::Format(ausdruck, muster); }

const Posten_t kTabelleA[] = {
    {10850, 1100, 10800, Stil::Kopf, "Zwischenergebnisse nach EN 60865-1 ; Abschnitt 3.2.2", true, nullptr, Immer},
    {11250, 1100, 3800, Stil::Label, "1. Stromfluss, Faktor m:", true, nullptr, Fluss<1>},
    {11250, 4000, 5200, Stil::Wert, nullptr, false, WERT(KS_Ergebnis.Faktor_m1, "####0.0##"), Fluss<1>},
    {11250, 5400, 6600, Stil::Label, "Faktor n:", true, nullptr, Fluss<1>},
    {11250, 6800, 8000, Stil::Wert, nullptr, false, WERT(KS_Ergebnis.Faktor_n1, "####0.0##"), Fluss<1>},
    {11250, 8200, 9400, Stil::Label, "I_th1:", false, nullptr, Fluss<1>},
    {11250, 9600, 10300, Stil::Wert, nullptr, false, WERT(KS_Ergebnis.I_th1, "#####0.0#"), Fluss<1>},
    {11250, 10300, 10800, Stil::Label9, "kA", false, nullptr, Fluss<1>},
    {11650, 1100, 3800, Stil::Label9, "2. Stromfluss, Faktor m:", true, nullptr, Fluss<2>},
    {11650, 4000, 5200, Stil::Wert, nullptr, false, WERT(KS_Ergebnis.Faktor_m2, "####0.0##"), Fluss<2>},
    {11650, 5400, 6600, Stil::Label9, "Faktor n:", true, nullptr, Fluss<2>},
    {11650, 6800, 8000, Stil::Wert, nullptr, false, WERT(KS_Ergebnis.Faktor_n2, "####0.0##"), Fluss<2>},
    {11650, 8200, 9400, Stil::Label9, "I_th2:", false, nullptr, Fluss<2>},
    {11650, 9600, 10300, Stil::Wert, nullptr, false, WERT(KS_Ergebnis.I_th2, "#####0.0#"), Fluss<2>},
    {11650, 10300, 10800, Stil::Label9, "kA", false, nullptr, Fluss<2>},
    {12050, 1100, 3800, Stil::Label9, "3. Stromfluss, Faktor m:", true, nullptr, Fluss<3>},
    {12050, 4000, 5200, Stil::Wert, nullptr, false, WERT(KS_Ergebnis.Faktor_m3, "####0.0##"), Fluss<3>},
    {12050, 5400, 6600, Stil::Label9, "Faktor n:", true, nullptr, Fluss<3>},
    {12050, 6800, 8000, Stil::Wert, nullptr, false, WERT(KS_Ergebnis.Faktor_n3, "####0.0##"), Fluss<3>},
    {12050, 8200, 9400, Stil::Label, "I_th3:", false, nullptr, Fluss<3>},
    {12050, 9600, 10300, Stil::Wert, nullptr, false, WERT(KS_Ergebnis.I_th3, "#####0.0#"), Fluss<3>},
    {12050, 10300, 10800, Stil::Label, "kA", false, nullptr, Fluss<3>},
    {12450, 1100, 5200, Stil::Label, "thermisch gleichwertiger Kurzzeitstrom I_th:", true, nullptr, Immer},
    {12450, 5400, 6000, Stil::Wert, nullptr, false, WERT(KS_Ergebnis.I_th, "####0.0#"), Immer},
    {12450, 6000, 6600, Stil::Label, "kA", false, nullptr, Immer},
    {12450, 6800, 9400, Stil::Label, "Kurzschlußstromdauer T_k:", true, nullptr, Immer},
    {12450, 9600, 10300, Stil::Wert, nullptr, false, WERT(KS_Ergebnis.T_k, "####0.0#"), Immer},
    {12450, 10300, 10800, Stil::Label, "s", false, nullptr, Immer},
};

const Posten_t kTabelleB[] = {
    {10850, 1100, 10800, Stil::Kopf, "Zwischenergebnisse nach EN 60865-1 ; Abschnitt 3.2.4.2", true, nullptr, Immer},
    {11250, 1100, 2300, Stil::Label, "Faktor k:", true, nullptr, Immer},
    {11250, 2500, 3600, Stil::Wert, nullptr, false, WERT(KS_Ergebnis.k, "###0.0#"), Immer},
    {11250, 3800, 4700, Stil::Label, "S_thr:", false, nullptr, Immer},
    {11250, 4900, 5600, Stil::Wert, nullptr, false, WERT(KS_Ergebnis.S_thr, "###0.0#"), Immer},
    {11250, 5600, 6400, Stil::Label, "A/qmm", false, nullptr, Immer},
    {11250, 6600, 7700, Stil::Label, "S_th:", false, nullptr, Immer},
    {11250, 7900, 8600, Stil::Wert, nullptr, false, WERT(KS_Ergebnis.S_th, "###0.0#"), Immer},
    {11250, 8600, 10800, Stil::Label, "A/qmm", false, nullptr, Immer},
    {11650, 1100, 3600, Stil::Label, "S_thr * SQR(T_kr/ T_k):", false, nullptr, Immer},
    {11650, 3800, 4500, Stil::Wert, nullptr, false, WERT(KS_Ergebnis.S_thr_Tk, "###0.0#"), Immer},
    {11650, 4500, 5650, Stil::Label, "A/qmm", false, nullptr, Immer},
    {11650, 5900, 9100, Stil::Label, "S_th <= S_thr *SQR(T_kr/ T_k):", false, nullptr, Immer},
    {11650, 9300, 10800, Stil::Wert, nullptr, false, [] { return Ja_nein(KS_Ergebnis.S_th <= KS_Ergebnis.S_thr_Tk); }, Immer},
};

bool Tk_innerhalb() { return KS_Ergebnis.T_k <= KS_Eingabe.Tkr; }
bool Tk_darueber() { return !Tk_innerhalb(); }

const Posten_t kTabelleC[] = {
    {10850, 1100, 10800, Stil::Kopf, "Zwischenergebnisse nach EN 60865-1 ; Abschnitt 3.2.4.1", true, nullptr, Immer},
    {11250, 1100, 3600, Stil::Label, "T_k <= T_kr:", false, nullptr, Immer},
    {11250, 3800, 5650, Stil::Wert, nullptr, false, [] { return Ja_nein(Tk_innerhalb()); }, Immer},
    {11250, 5900, 9100, Stil::Label, "I_th <= I_thr:", false, nullptr, Tk_innerhalb},
    {11250, 9300, 10800, Stil::Wert, nullptr, false, [] { return Ja_nein(KS_Ergebnis.I_th <= KS_Eingabe.Ithr); },
     Tk_innerhalb},
    {11650, 1100, 3600, Stil::Label, "I_thr * SQR(T_kr / T_k):", false, nullptr, Tk_darueber},
    {11650, 3800, 4800, Stil::Wert, nullptr, false, WERT(Ithr_Tk(), "###0.0#"), Tk_darueber},
    {11650, 4800, 5650, Stil::Label, "kA", false, nullptr, Tk_darueber},
    {11650, 5900, 9100, Stil::Label, "I_th <= I_thr * SQR(T_kr / T_k):", false, nullptr, Tk_darueber},
    {11650, 9300, 10800, Stil::Wert, nullptr, false, [] { return Ja_nein(Ithr_Tk() >= KS_Ergebnis.I_th); }, Tk_darueber},
};
#undef WERT

// Outside German a label with German words prints a placeholder.
std::string Labeltext(const Posten_t& p) {
    if (!p.nur_deutsch || LangId_print < 2 || LangId_print > 4) return p.text;
    return p.stil == Stil::Kopf ? "xxx" : "xxx:";
}

template <size_t nr, size_t np>
void Tabelle(draw::Surface& s, const Strich (&rahmen)[nr], const Posten_t (&posten)[np]) {
    for (const Strich& st : rahmen) Zeichnen(s, st);
    for (const Posten_t& p : posten) {
        if (!p.wenn()) continue;
        Posten(s, p.x, p.bis, p.y, p.stil, p.text ? Labeltext(p) : p.wert());
    }
}

}  // namespace

void KS10_tab_print_Kurzschluss_3(draw::Surface& ausgabe) {
    const KsInput& e = KS_Eingabe;
    Druck_X = 0;
    Druck_Y = e.Leiter_Bmittel == 1 ? 600 : -2800;
    if (e.Strombegrenzschalter == 1) Tabelle(ausgabe, kRahmenA, kTabelleA);
    if (e.Leiter_Bmittel == 1) {
        Druck_X = 0;
        Druck_Y = e.Strombegrenzschalter == 2 ? 700 : 2800;
        Tabelle(ausgabe, kRahmenB, kTabelleB);
    }
    if (e.Leiter_Bmittel == 2) {
        Druck_X = 0;
        Druck_Y = e.Strombegrenzschalter == 2 ? -2800 : -600;
        Tabelle(ausgabe, kRahmenC, kTabelleC);
    }
}
