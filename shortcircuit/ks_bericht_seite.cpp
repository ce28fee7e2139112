// First stage of the short-circuit report: page header, project block and input block.
#include <vector>

#include "frame/error_protocol.h"
#include "frame/mod01.h"
#include "platform/vb/vb.h"
#include "printing/drucker.h"
#include "shortcircuit/ks_bericht.h"
#include "shortcircuit/ks_records.h"

using namespace ksbericht;

namespace {

using Texte = const char* const[4];

const Strich kRahmen[] = {
    {900, 450, 10800, 900, true, 3},
    {900, 1100, 10800, 2300, true, 3}, {900, 1500, 10800, 1500, false, 3},
    {900, 1900, 10800, 1900, false, 1}, {2100, 1500, 2100, 2300, false, 1}, {8600, 1500, 8600, 1900, false, 1},
    {9500, 1500, 9500, 1900, false, 1}, {7200, 1900, 7200, 2300, false, 1}, {5850, 1900, 5850, 2300, false, 1},
    {900, 2500, 10800, 6500, true, 3}, {900, 2900, 10800, 2900, false, 3},
    {900, 3300, 10800, 3300, false, 1}, {900, 3700, 10800, 3700, false, 1}, {900, 4100, 10800, 4100, false, 1},
    {900, 4500, 10800, 4500, false, 1}, {900, 4900, 10800, 4900, false, 1}, {900, 5300, 10800, 5300, false, 1},
    {900, 5700, 10800, 5700, false, 1}, {900, 6100, 10800, 6100, false, 1},
    {6250, 2900, 6250, 5300, false, 1}, {6250, 5700, 6250, 6500, false, 1}, {5000, 2900, 5000, 6500, false, 1},
    {9400, 2900, 9400, 5300, false, 1}, {9400, 5700, 9400, 6500, false, 1},
};

Texte kTitel = {"Thermische Kurzschlußfestigkeit nach IEC 865", "xxx by IEC 865", "xxx selon IEC 865",
                "xxxx conforme a IEC 865"};
Texte kBlatt = {"Blatt 1/1", "page 1/1", "page 1 /1", "pagina 1 / 1"};

// Project block: labels with the text of the record they are followed by; each place
// ends at the next rule of its row.
struct Projektposten {
    int x_label, bis_label, x_wert, bis_wert, y;
    Stil stil;
    Texte label;
    std::string KsInput::*wert;  // nullptr: heading
};
const Projektposten kProjekt[] = {
    // The report gives no French or Spanish heading and company label: the English ones stand in.
    {1100, 10800, 0, 0, 1350, Stil::Kopf, {"Angaben zum Projekt", "project data", "project data", "project data"},
     nullptr},
    {1100, 2100, 2300, 8600, 1750, Stil::Label, {"Projekt:", "Project:", "Projet:", "Proyecto:"}, &KsInput::Projekt},
    {8700, 9500, 9700, 10800, 1750, Stil::Label, {"Datum:", "date:", "date:", "fecha:"}, &KsInput::Datum},
    {1100, 2100, 2300, 5850, 2150, Stil::Label, {"Bearbeiter:", "operator:", "opérateur:", "operador:"},
     &KsInput::Bearbeiter},
    {6000, 7200, 7400, 10800, 2150, Stil::Label,
     {"Firma/Abteilung:", "Company/depart.:", "Company/depart.:", "Company/depart.:"}, &KsInput::Abteilung},
};

// Input block: one cell per row of the report's table, in drawing order. A left cell's
// label ends at the rule at 5000 and its unit at 6250, a right cell's at 9400 and 10800;
// the value ends at its unit, or where its row ends.
struct Eingabezelle {
    int y;
    bool rechts;
    Stil label_stil;
    Texte label;
    std::string (*wert)(const KsInput&);  // nullptr: label only
    const char* einheit;
    bool (*gedruckt)(const KsInput&);
    int wert_bis;
};

bool Immer(const KsInput&) { return true; }
bool Begrenzt(const KsInput& e) { return e.Strombegrenzschalter == 2; }
bool Berechnet(const KsInput& e) { return e.Strombegrenzschalter == 1; }
// The window reads these inputs in single precision: a value that is one prints with
// the digits of one ("0,2", not "0,200000002980232").
std::string Allgemein(double v) {
    const float e = static_cast<float>(v);
    return static_cast<double>(e) == v ? vb::CStr(e) : vb::CStr(v);
}
std::string Muster(double v, const char* m) { return vb::Format(v, m); }

// Every label but the frequency's reads "xxx:" outside German.
#define XXX(de) {de, "xxx:", "xxx:", "xxx:"}

const Eingabezelle kEingaben[] = {
    {3100, false, Stil::Label,
     {"Frequenz des Stromkreises:", "frequency of the circuit:", "fréquence du circuit:", "frecuencia del circuito:"},
     [](const KsInput& e) { return Allgemein(e.Frequenz); }, "Hz", Immer, 5800},
    {3100, true, Stil::Label, XXX("Strombegrenzende Schaltgeräte:"),
     [](const KsInput& e) -> std::string {
         return e.Strombegrenzschalter == 1 ? "nein" : e.Strombegrenzschalter == 2 ? "ja" : "";
     },
     nullptr, Immer, 10800},
    {3500, false, Stil::Label, XXX("therm. gleichwertiger Kurzschlußstrom I_th:"),
     [](const KsInput& e) { return Allgemein(e.I_th); }, "kA", Begrenzt, 5800},
    {3500, true, Stil::Label, XXX("Dauer des Kurzschlußstromes T_k:"),
     [](const KsInput& e) { return Allgemein(e.T_k); }, "s", Begrenzt, 10200},
    {3900, false, Stil::Label, XXX("Kurzschluß generatornah / generatorfern:"),
     [](const KsInput& e) -> std::string { return e.generatornah == 1 ? "-nah" : e.generatornah == 2 ? "-fern" : ""; },
     nullptr, Berechnet, 6250},
    {3900, true, Stil::Label, XXX("Faktor kappa:"), [](const KsInput& e) { return Muster(e.Kappa, "######0.00"); },
     nullptr, Berechnet, 10800},
    {4300, false, Stil::Label, XXX("Anfangskurzschlußwechselstrom Ik'':"),
     [](const KsInput& e) { return Muster(e.IK2, "######0.00"); }, "kA", Berechnet, 5800},
    {4300, true, Stil::Label, XXX("Dauerkurzschlußwechselstrom Ik:"),
     [](const KsInput& e) { return Muster(e.IK, "######0.00"); }, "kA",
     [](const KsInput& e) { return e.Strombegrenzschalter == 1 && e.generatornah == 1; }, 10200},
    {4700, false, Stil::Label, XXX("Anzahl der Kurzschlußstromflüsse:"),
     [](const KsInput& e) { return vb::CStr(static_cast<int32_t>(e.Anzahl_KS_fluesse)); }, nullptr, Berechnet, 6250},
    {4700, true, Stil::Label, XXX("Dauer des 1. Stromflusses T_k1:"),
     [](const KsInput& e) { return Muster(e.TK1, "##0.00#"); }, "s", Berechnet, 10200},
    {5100, false, Stil::Label, XXX("Dauer des 2. Stromflusses T_k2:"),
     [](const KsInput& e) { return Allgemein(e.TK2); }, "s",
     [](const KsInput& e) { return e.Strombegrenzschalter == 1 && e.Anzahl_KS_fluesse > 1; }, 5800},
    {5100, true, Stil::Label, XXX("Dauer des 3. Stromflusses T_k3:"),
     [](const KsInput& e) { return Allgemein(e.TK3); }, "s",
     [](const KsInput& e) { return e.Strombegrenzschalter == 1 && e.Anzahl_KS_fluesse > 2; }, 10200},
    {5500, false, Stil::Label, XXX("blanker Leiter / elektrisches Betriebsmittel:"),
     [](const KsInput& e) -> std::string {
         if (LangId_print >= 2 && LangId_print <= 4) return "xxx:";
         return e.Leiter_Bmittel == 1 ? "blanker Leiter" : e.Leiter_Bmittel == 2 ? "elektrisches Betriebsmittel" : "";
     },
     nullptr, Immer, 10800},
    {5900, false, Stil::Label, XXX("Bemessungs-Kurzzeit T_kr:"), [](const KsInput& e) { return Allgemein(e.Tkr); },
     "s", Immer, 5800},
    {5900, true, Stil::Label10, XXX("Bemessungs-Kurzzeitstrom I_thr:"),
     [](const KsInput& e) { return Allgemein(e.Ithr); }, "kA", [](const KsInput& e) { return e.Leiter_Bmittel == 2; }, 10200},
    {6300, false, Stil::Label, XXX("Temperatur bei Kurzschlußbeginn theta_b:"),
     [](const KsInput& e) { return Allgemein(e.theta_b); }, "°C",
     [](const KsInput& e) { return e.Leiter_Bmittel == 1; }, 5800},
    {6300, true, Stil::Label, XXX("-bei Kurzschlußende theta_e:"),
     [](const KsInput& e) { return Allgemein(e.theta_e); }, "°C",
     [](const KsInput& e) { return e.Leiter_Bmittel == 1; }, 10200},
};
#undef XXX

Texte kEingabekopf = {"Angaben zur Berechnung", "xxxx data", "xxxx du ligne", "datos del xxxx"};

// Leaves the report after its error tail answered 10 or 30.
struct Verlassen {};

// Runs one statement under the central error protocol: 20 goes on, 10 and 30 leave
// the report, 40 and any other code end the program.
template <class F>
void Schritt(F&& anweisung) {
    try {
        anweisung();
    } catch (const vb::VbError& e) {
        const int16_t aktion = Fehlerbehandlung(e, "MODUL_IEC865", "KS10_tab_print_Kurzschluss_1");
        if (aktion != Aktion_weiter) throw Verlassen{};
    }
}

}  // namespace

void KS10_tab_print_Kurzschluss_1(draw::Surface& ausgabe) {
    draw::Surface& s = ausgabe;
    const KsInput& e = KS_Eingabe;
    try {
        Druck_X = 0;
        Druck_Y = 0;
        Fehler380_Zaehler = 0;
        if (Druckziel == 1) {
            Schritt([&] {
                Druckausrichtung_Sicherung = static_cast<int16_t>(druck::Drucker().Orientation);
                druck::Drucker().Orientation = draw::vbPRORPortrait;
            });
        }
        for (int i = 0; i < 1; ++i) Schritt([&] { Zeichnen(s, kRahmen[i]); });
        Schritt([&] { s.DrawWidth = 1; });
        Schritt([&] { Posten(s, 1200, 9700, 500, Stil::Programmzeile, Programmname, true); });
        Schritt([&] { Posten(s, 1200, 9700, 700, Stil::Titel, Sprache(kTitel), true); });
        Schritt([&] { Posten(s, 9700, 10800, 600, Stil::Seitenlabel, Sprache(kBlatt), true); });

        Druck_Y = 0;
        for (int i = 1; i < 9; ++i) Schritt([&] { Zeichnen(s, kRahmen[i]); });
        for (const Projektposten& p : kProjekt) {
            Schritt([&] { Posten(s, p.x_label, p.bis_label, p.y, p.stil, Sprache(p.label)); });
            if (p.wert)
                Schritt([&] { Posten_im_Feld(s, p.x_wert, p.bis_wert, p.y, {p.y - 250, p.y + 150}, Stil::Wert, vb::Trim(e.*p.wert)); });
        }

        Druck_X = 0;
        Druck_Y = 0;
        for (size_t i = 9; i < std::size(kRahmen); ++i) Schritt([&] { Zeichnen(s, kRahmen[i]); });
        Schritt([&] { Posten(s, 1100, 10800, 2700, Stil::Kopf, Sprache(kEingabekopf)); });
        for (const Eingabezelle& z : kEingaben) {
            if (!z.gedruckt(e)) continue;
            Schritt([&] { Posten(s, z.rechts ? 6450 : 1100, z.rechts ? 9400 : 5000, z.y, z.label_stil, Sprache(z.label)); });
            Schritt([&] { Posten(s, z.rechts ? 9600 : 5200, z.wert_bis, z.y, Stil::Wert, z.wert(e)); });
            if (z.einheit)
                Schritt([&] { Posten(s, z.rechts ? 10200 : 5800, z.rechts ? 10800 : 6250, z.y, Stil::Label, z.einheit); });
        }

        if (draw::Surface* weiter = KS_Berichtsziel()) KS10_tab_print_Kurzschluss_2(*weiter);
    } catch (const Verlassen&) {
    }
}
