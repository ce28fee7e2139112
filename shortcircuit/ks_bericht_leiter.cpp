// Second stage of the short-circuit report: conductor data (bare conductor only), the
// verdict, the intermediate results and the footer; then the end of the printer's page.
#include <string>

#include "frame/mod01.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"
#include "printing/drucker.h"
#include "printing/seitenrahmen.h"
#include "shortcircuit/ks_bericht.h"
#include "shortcircuit/ks_records.h"

using namespace ksbericht;

namespace {

using Texte = const char* const[4];

// Offsets are relative to the origin; Kurzschluss_2 sets Druck_Y to -3900, so this box at
// 10600..13800 lands at 6700..9900. Width 3 marks the frame and the two block rules; width 1 marks
// the rows every 400 twips and the column dividers.
const Strich kLeiterrahmen[] = {
    {900, 10600, 10800, 13800, true, 3}, {900, 11000, 10800, 11000, false, 3}, {900, 12200, 10800, 12200, false, 3},
    {900, 11400, 10800, 11400, false, 1}, {900, 11800, 10800, 11800, false, 1}, {900, 12600, 10800, 12600, false, 1},
    {900, 13000, 10800, 13000, false, 1}, {900, 13400, 10800, 13400, false, 1}, {3300, 11000, 3300, 13800, false, 1},
    {5500, 11000, 5500, 12200, false, 1}, {6250, 13000, 6250, 13800, false, 1}, {6800, 11000, 6800, 11400, false, 1},
    {8400, 11800, 8400, 12200, false, 1}, {8400, 13000, 8400, 13800, false, 1}, {7900, 11400, 7900, 11800, false, 1},
    {8900, 11400, 8900, 11800, false, 1}, {9800, 11400, 9800, 11800, false, 1},
};
// With Druck_Y 200 this result box lies at 10100..11000, below the conductor block; with -3200 it
// lies at 6700..7600, where the conductor block would have started.
const Strich kErgebnisrahmen[] = {{900, 9900, 10800, 10800, true, 3}, {900, 10300, 10800, 10300, false, 3}};
// The footer is always drawn with Druck_Y 200, so it lands at 14800..15200.
const Strich kFussrahmen[] = {
    {900, 14600, 10800, 15000, true, 3}, {2500, 14600, 2500, 15000, false, 1}, {3800, 14600, 3800, 15000, false, 1},
    {5200, 14600, 5200, 15000, false, 1}, {6800, 14600, 6800, 15000, false, 1},
};

// Labels by print language; a second text puts the label on two lines.
struct Label {
    // The one-line text, or the first line of two, indexed by print language like Sprache.
    Texte zeile1;
    Texte zeile2;  // nullptr entries: one line
};
const Label L1{{"Leiterdaten", "conductor data", "données du conducteur", "datos del conductor"}, {}};
const Label L2{{"Werkstoff:", "material:", "matériau:", "material:"}, {}};
const Label L3{{"Norm:", "standards:", "normes:", "standard:"}, {}};
const Label L4{{"Nennquerschnitt:", "identification:", "identification:", "identificación:"}, {}};
const Label L5{{"gültig ab (Jahr):", "valid since (year):", "valide depuis (année):", "válido desde (año):"}, {}};
const Label L6{{"Monat:", "month:", "mois:", "mes:"}, {}};
// Only the French and Spanish texts break over two lines; German and English stay on one line.
const Label L7{{"Querschnittsfläche:", "Total cross section area:", "section transversale", "sección transversal"},
               {nullptr, nullptr, "du câble:", "de cable:"}};
const Label L8{{"Mantelquerschnitt:", "covering cross section:", "section de", "sección transversal"},
               {nullptr, nullptr, "l'enveloppe:", "de camisa:"}};
const Label L9{{"Leitermaterialquerschnitt:", "conductor diameter:", "diamètre du conducteur:",
                "diámetro del conductor:"}, {}};
const Label L10{{"Leitermaterial:", "xxx:", "xxx:", "xxx:"}, {}};
const Label L11{{"spez. Wärmekapazität:", "spec. capacity of heat:", "capacité de chaleur:",
                 "esp. capacidad del calor:"}, {}};
const Label L12{{"spez. Leitfähigkeit (20°C):", "conductivity at 20°C:", "conductibilité à 20°C:",
                 "conductividad con 20°C:"}, {}};
const Label L13{{"Temperaturkoeffizient", "coefficient", "coefficient", "coeficiente"},
                {"(Leiter):", "of temperature:", "du température:", "de temperatura:"}};
const Label L14{{"Dichte:", "density:", "densité:", "densidad:"}, {}};
const Label L15{{"Berechnungsergebnis", "calculation result", "résultat du calcul", "resultado del cálculo"}, {}};
const Label L16{{"Druck-Datum:", "printout date:", "date du impression:", "fecha de imprenta:"}, {}};
const Label L17{{"Bearbeiter(-in):", "operator:", "opérateur:", "operador:"}, {}};

// Indexed by Leitermaterial; only 1 to 3 are read, and the empty entry at 0 is never used.
const char* const kMaterial[] = {"", "Kupfer", "Aluminium, Aluminiumlegierung (AlMgSi), Aluminium/Stahl", "Stahl"};

}  // namespace

// A label on one line at y, or on two lines at y1 and y2; its place ends at bis.
static void Label_drucken(draw::Surface& s, int x, int bis, int y, int y1, int y2, Stil stil, const Label& l) {
    // This uses the same language choice as Sprache; a null second line means one line at y, with
    // y1 and y2 ignored, so callers pass 0 there.
    const char* zweite = LangId_print >= 1 && LangId_print <= 4 ? l.zeile2[LangId_print - 1] : l.zeile2[0];
    if (!zweite) {
        Posten(s, x, bis, y, stil, Sprache(l.zeile1));
        return;
    }
    // Both lines are kept in these globals; each Posten also overwrites Druck_Text, so afterwards
    // it holds the second line.
    Druck_Fusszeile = Sprache(l.zeile1);
    Druck_Text2 = zweite;
    Posten(s, x, bis, y1, stil, Druck_Fusszeile);
    Posten(s, x, bis, y2, stil, Druck_Text2);
}

namespace {

// Leaves the stage after the message of error 55.
struct Abbruch {};

// The stage's own error trap: error 55 reports and leaves; every other error reports
// its number and step and the drawing goes on with the next statement.
class Schritte {
public:
    template <class F>
    void operator()(F&& anweisung) {
        // The counter rises before the call, so a report names the 1-based step of this stage that
        // failed; for example, with the 17 rules of kLeiterrahmen drawn first, the heading L1 is
        // step 18.
        ++zeile_;
        try {
            anweisung();
        } catch (const vb::VbError& e) {
            // Meldungstext is a shared global, rebuilt on each error.
            Meldungstext = " Fehler in Sub KS10_tab_print_Kurzschluss_2\r\n";
            if (e.number() == 55) {
                Meldungstext += " Datei bereits von anderer Anwendung geoeffnet. "
                                "Schliessen Sie diese Anwendung und versuchen Sie es erneut.";
                sys::MsgBox(Meldungstext, sys::vbOKOnly, sys::AppTitle());
                // This unwinds through the lambda and Leiterdaten to the catch in
                // KS10_tab_print_Kurzschluss_2; no further step of the stage runs.
                throw Abbruch{};
            }
            Meldungstext += "Fehler " + std::to_string(e.number()) + " bei Zeile " + std::to_string(zeile_) +
                            " aufgetreten.";
            // After this message the caller simply goes on with its next step, so one bad item
            // does not stop the page.
            sys::MsgBox(Meldungstext, sys::vbCritical + sys::vbOKOnly, " Fehlerhafte Eingabe");
        }
    }

private:
    // It counts across the whole stage, including the final EndDoc step.
    int zeile_ = 0;
};

// Each item's place ends at the next rule or item of its row.
void Leiterdaten(draw::Surface& s, Schritte& schritt) {
    // The frame and the always-present rows are printed whatever the input; a trimmed empty text
    // or a number of 0 or below leaves only its own cell blank.
    const KsInput& e = KS_Eingabe;
    for (const Strich& st : kLeiterrahmen) schritt([&] { Zeichnen(s, st); });
    schritt([&] { Label_drucken(s, 1100, 10800, 10850, 0, 0, Stil::Kopf, L1); });
    const std::string werkstoff = vb::Trim(e.Werkstoff), norm = vb::Trim(e.Norm), nenn = vb::Trim(e.Nennquerschnitt);
    if (!werkstoff.empty()) {
        schritt([&] { Label_drucken(s, 1100, 3300, 11250, 0, 0, Stil::Label, L2); });
        schritt([&] { Posten_im_Feld(s, 3600, 5500, 11250, {11000, 11400}, Stil::Wert, werkstoff); });
    }
    if (!norm.empty()) {
        schritt([&] { Label_drucken(s, 5600, 6800, 11250, 0, 0, Stil::Label, L3); });
        schritt([&] { Posten_im_Feld(s, 7000, 10800, 11250, {11000, 11400}, Stil::Wert, norm); });
    }
    if (!nenn.empty()) {
        schritt([&] { Label_drucken(s, 1100, 3300, 11650, 0, 0, Stil::Label, L4); });
        // The designation in its cell between the rules at 3300 and 5500, the unit after it.
        Einheitsort einheit{static_cast<double>(Ort(Druck_X, 4500)), static_cast<double>(Ort(Druck_Y, 11650)), 8};
        schritt([&] { einheit = Bezeichnung_vor_Einheit(s, 3300, 3600, 4500, 5500, 11650, {11400, 11800}, nenn, "qmm"); });
        schritt([&] { Einheit_drucken(s, einheit, "qmm"); });
    }
    if (e.Normjahr > 0) {
        schritt([&] { Label_drucken(s, 5600, 7900, 11650, 0, 0, Stil::Label, L5); });
        // The pattern pads with zeros, so year 987 prints as 0987; the month pattern turns 7 into
        // 07.
        schritt([&] { Posten(s, 8100, 8900, 11650, Stil::Wert, vb::Format(e.Normjahr, "0000")); });
    }
    if (e.Normmonat > 0) {
        schritt([&] { Label_drucken(s, 9000, 9800, 11650, 0, 0, Stil::Label, L6); });
        schritt([&] { Posten(s, 10200, 10800, 11650, Stil::Wert, vb::Format(e.Normmonat, "00")); });
    }
    if (e.Seilquerschnitt > 0) {
        // One-line languages print at 12050; French and Spanish use 11930 and 12100.
        schritt([&] { Label_drucken(s, 1100, 3300, 12050, 11930, 12100, Stil::Label, L7); });
        schritt([&] { Posten(s, 3600, 4500, 12050, Stil::Wert, vb::FormatSingle(e.Seilquerschnitt, "####0.0###")); });
        schritt([&] { Posten(s, 4500, 5500, 12050, Stil::Label, "qmm"); });
    }
    if (e.Mantelquerschnitt > 0) {
        schritt([&] { Label_drucken(s, 5600, 8400, 12050, 11930, 12100, Stil::Label, L8); });
        schritt([&] { Posten(s, 8600, 9500, 12050, Stil::Wert, vb::FormatSingle(e.Mantelquerschnitt, "####0.0###")); });
        schritt([&] { Posten(s, 9500, 10800, 12050, Stil::Label, "qmm"); });
    }
    schritt([&] { Label_drucken(s, 1100, 3300, 12450, 0, 0, Stil::Label, L9); });
    schritt([&] { Posten(s, 3600, 4500, 12450, Stil::Wert, vb::FormatSingle(e.A_Leiter, "####0.0###")); });
    schritt([&] { Posten(s, 4500, 10800, 12450, Stil::Label, "qmm"); });
    schritt([&] { Label_drucken(s, 1100, 3300, 12850, 0, 0, Stil::Label, L10); });
    schritt([&] {
        // A Leitermaterial outside 1..3 prints an empty value rather than indexing past the table.
        Posten(s, 3600, 10800, 12850, Stil::Wert,
               e.Leitermaterial >= 1 && e.Leitermaterial <= 3 ? kMaterial[e.Leitermaterial] : "");
    });
    schritt([&] { Label_drucken(s, 1100, 3300, 13250, 0, 0, Stil::Label, L11); });
    schritt([&] { Posten(s, 3600, 4500, 13250, Stil::Wert, vb::Format(e.waermekapaz, "####")); });
    schritt([&] { Posten(s, 4500, 6250, 13250, Stil::Label, "J/(kg*K)"); });
    schritt([&] { Label_drucken(s, 1100, 3300, 13650, 0, 0, Stil::Label, L12); });
    // Dividing by 1e6 matches the unit printed after it; 56e6 prints as 56 with one decimal.
    schritt([&] { Posten(s, 3600, 4500, 13650, Stil::Wert, vb::Format(e.kappa20 / 1e6, "#0.0#")); });
    schritt([&] { Posten(s, 4500, 6250, 13650, Stil::Label, "10^6/(Ohm*m)"); });
    schritt([&] { Label_drucken(s, 6450, 8400, 13250, 13120, 13300, Stil::Label, L13); });
    schritt([&] { Posten(s, 8600, 9500, 13250, Stil::Wert, vb::Format(e.TK20, "0.0####")); });
    schritt([&] { Posten(s, 9500, 10800, 13250, Stil::Label, "1/K"); });
    schritt([&] { Label_drucken(s, 6450, 8400, 13650, 0, 0, Stil::Label, L14); });
    schritt([&] { Posten(s, 8600, 9500, 13650, Stil::Wert, vb::Format(e.Dichte_rho, "#####")); });
    schritt([&] { Posten(s, 9500, 10800, 13650, Stil::Label, "kg/m^3"); });
}

// The checks run in order and a later match overwrites an earlier one, so an equipment verdict
// wins over a conductor verdict; no value of 1 or 2 yields an empty sentence.
std::string Urteil() {
    std::string satz;
    if (KS_Ergebnis.Ergebnis_Leiter == 1) satz = "Der Leiter ist thermisch kurzschlußfest !";
    if (KS_Ergebnis.Ergebnis_Leiter == 2) satz = "Der Leiter ist thermisch nicht kurzschlußfest !";
    if (KS_Ergebnis.Ergebnis_Betriebsmittel == 1) satz = "Das Betriebsmittel ist thermisch kurzschlußfest !";
    if (KS_Ergebnis.Ergebnis_Betriebsmittel == 2) satz = "Das Betriebsmittel ist thermisch nicht kurzschlußfest !";
    return satz;
}

}  // namespace

void KS10_tab_print_Kurzschluss_2(draw::Surface& ausgabe) {
    draw::Surface& s = ausgabe;
    Schritte schritt;
    try {
        // Only a bare conductor (Leiter_Bmittel 1) gets the conductor data block.
        if (KS_Eingabe.Leiter_Bmittel == 1) {
            Druck_X = 0;
            Druck_Y = -3900;
            Leiterdaten(s, schritt);
        }
        Druck_X = 0;
        // The result block moves up by 3400 twips when there is no conductor block, closing the
        // gap.
        Druck_Y = KS_Eingabe.Leiter_Bmittel == 1 ? 200 : -3200;
        for (const Strich& st : kErgebnisrahmen) schritt([&] { Zeichnen(s, st); });
        schritt([&] { Label_drucken(s, 1100, 10800, 10150, 0, 0, Stil::Kopf, L15); });
        schritt([&] { Posten_zentriert(s, 5850, 900, 10800, 10570, Stil::Wert, Urteil()); });

        // Stage three runs on the surface that Druckziel names; for any other value it is skipped.
        schritt([&] {
            if (draw::Surface* ziel = KS_Berichtsziel()) KS10_tab_print_Kurzschluss_3(*ziel);
        });

        // The origin is set again so the footer does not depend on where stage three leaves
        // Druck_X and Druck_Y.
        Druck_X = 0;
        Druck_Y = 200;
        for (const Strich& st : kFussrahmen) schritt([&] { Zeichnen(s, st); });
        schritt([&] { Label_drucken(s, 1100, 2500, 14850, 0, 0, Stil::Label, L16); });
        schritt([&] { Posten(s, 2600, 3800, 14850, Stil::Label, druck::Druckzeitpunkt()); });
        schritt([&] { Label_drucken(s, 3900, 5200, 14850, 0, 0, Stil::Label, L17); });
        // The origin returns to zero once the page content is done.
        Druck_X = 0;
        Druck_Y = 0;
    } catch (const Abbruch&) {
    }
    // Also after error 55 the printer's page is ended and its orientation put back, so
    // that no half job and no forced portrait outlive the report.
    if (Druckziel == 1) {
        // EndDoc runs through the same trap, so its error is reported with a step number; a local
        // catch ensures error 55 here still lets the orientation be restored.
        try {
            schritt([&] { druck::Drucker().EndDoc(); });
        } catch (const Abbruch&) {
        }
        druck::Drucker().Orientation = Druckausrichtung_Sicherung;
    }
    // This is reached on every path, including after Abbruch, so the pointer never stays as set
    // during drawing.
    sys::Ui().SetMousePointer(sys::vbArrow);
}
