// The landscape page of the diagram and transient printouts.
#include "printing/ls_seite.h"

#include <string>
#include <vector>

#include "frame/mod01.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"
#include "printing/drucker.h"
#include "printing/einpassen.h"
#include "printing/tbb_ausdruck_daten.h"

namespace lsdruck {

// Language 1 prints German; every other value prints English.
const char* Text(const char* de, const char* en) { return LangId_print == 1 ? de : en; }

void Schrift(draw::Surface& s, double groesse, bool fett, bool unterstrichen) {
    druck::Arial(s, groesse, fett);
    s.FontUnderline = unterstrichen;
}

namespace {

int Fuss_y = 0;  // page origin y while the footer is drawn

// The text also passes through the shared Druck_Text. The vertical offset Fuss_y shifts everything
// drawn while the footer is being drawn.
void Setzen(draw::Surface& s, double x, double y, const std::string& text) {
    Druck_Text = text;
    s.CurrentX = x;
    s.CurrentY = y + Fuss_y;
    s.Print(Druck_Text);
}

}  // namespace

void Drucken_bei(draw::Surface& s, double x, double y, const std::string& text) { Setzen(s, x, y, text); }

// The width is measured with the current font, so the font must be set before the call.
void Drucken_x_zentriert(draw::Surface& s, double x, double y, const std::string& text) {
    Setzen(s, x - s.TextWidth(text) / 2, y, text);
}

void Drucken_y_zentriert(draw::Surface& s, double x, double y, const std::string& text) {
    Setzen(s, x, y - s.TextHeight(text) / 2, text);
}

void Drucken_zentriert(draw::Surface& s, double x, double y, const std::string& text) {
    Setzen(s, x - s.TextWidth(text) / 2, y - s.TextHeight(text) / 2, text);
}

// Here x is the right end of the text, and y is its vertical centre.
void Drucken_rechts(draw::Surface& s, double x, double y, const std::string& text) {
    Setzen(s, x - s.TextWidth(text), y - s.TextHeight(text) / 2, text);
}

// Lines and boxes take the footer offset the same way the texts do.
void Strich(draw::Surface& s, double x1, double y1, double x2, double y2) {
    s.Line(x1, y1 + Fuss_y, x2, y2 + Fuss_y, draw::vbBlack);
}

void Kasten(draw::Surface& s, double x1, double y1, double x2, double y2) {
    s.Line(x1, y1 + Fuss_y, x2, y2 + Fuss_y, draw::vbBlack, draw::LineKind::Box);
}

namespace {

std::string Posten(const char* de, const char* en, double wert, const char* muster, const char* einheit) {
    return std::string(Text(de, en)) + vb::Format(wert, muster) + einheit;
}

}  // namespace

// Only bundles of 1 to 8 subconductors have a word in the table; any other count gives an empty
// string.
std::string Buendelname(bool deutsch) {
    if (Anzahl_Teilleiter < 1 || Anzahl_Teilleiter > 8) return "";
    const druck::schiene::Zweisprachig& w = druck::schiene::Buendelwort[Anzahl_Teilleiter];
    return deutsch ? w.de : w.en;
}

std::string Wind_Posten() {
    return Posten("Windgeschwindigkeit = ", "Wind speed = ", Windgeschwindigkeit, "##0.0#", " m/s");
}
std::string Winkel_Posten(const char* label_de) {
    return Posten(label_de, "angle wind / conductor = ", Winkel_Wind_Leiter, "##0", " °");
}
std::string Umgebung_Posten() {
    return Posten("Umgebungstemperatur = ", "ambient temperature = ", Umgebungstemperatur, "###0.0", " °C");
}
std::string Leitertemp_Posten() {
    return Posten("Leitertemperatur = ", "conductor temperature = ", Leitertemp, "###0.0", " °C");
}
std::string Strahlung_Posten(const char* muster) {
    return Posten("Globalstrahlung = ", "sun/sky radiation = ", Globalstrahlung, muster, " W/qm");
}

void Kopf(draw::Surface& s, const Seitenmass& m, const std::string& titel) {
    s.DrawWidth = 3;
    // The header band spans y 450..900 with a 3-pixel frame. The texts are then drawn at width 1.
    Kasten(s, 450, 450, m.rechts, 900);
    s.DrawWidth = 1;
    Schrift(s, 8, false);
    Drucken_bei(s, 750, 500, Programmtitel + " " + Versionstext);
    Schrift(s, 8, true);
    Drucken_bei(s, 750, 680, titel);
}

void Hauptrahmen(draw::Surface& s, const Seitenmass& m) {
    s.DrawWidth = 3;
    Kasten(s, 450, kRahmen_oben, m.rechts, m.rahmen_unten);
}

void Fuss(draw::Surface& s, const Seitenmass& m) {
    // The offset holds only while the footer is drawn. Every helper adds it, and it is reset to 0
    // at the end.
    Fuss_y = m.fuss_versatz;
    s.DrawStyle = draw::vbSolid;
    s.ForeColor = draw::vbBlack;
    s.DrawWidth = 3;
    Kasten(s, 450, 10300, m.rechts, 10700);
    s.DrawWidth = 1;
    for (int x : {2050, 4200, 5600}) Strich(s, x, 10300, x, 10700);
    Schrift(s, 8, false);
    Drucken_y_zentriert(s, 650, 10550, Text("Druck-Datum:", "printout date:"));
    Drucken_y_zentriert(s, 2150, 10550, druck::Druckzeitpunkt());
    Drucken_y_zentriert(s, 4300, 10550, Text("Bearbeiter(-in):", "operator:"));
    // The operator's name in the band's last cell: set smaller, then on two lines.
    const std::string name = vb::Trim(Bearbeiter);
    const std::vector<std::string> zeilen =
        druck::In_Zeilen_einpassen(s, name, m.rechts - 5700 - druck::kLinienabstand, 400 - 2 * 10);
    Druck_Text = name;
    // This call does not go through Setzen, so the offset is added to y here explicitly.
    druck::Zeilen_drucken(s, 5700, 10550 + Fuss_y, zeilen, false);
    Fuss_y = 0;
}

// For the printer, the current orientation is saved and the page is switched to landscape. The
// preview is left untouched.
Lauf::Lauf(draw::Surface& s, const char* prozedur) : s_(s), drucker_(Druckziel == 1), fehler_(prozedur) {
    Fuss_y = 0;
    if (drucker_) {
        Druckausrichtung_Sicherung = static_cast<int16_t>(s_.Orientation);
        s_.Orientation = draw::vbPRORLandscape;
    }
}

// The job ends only once; later calls, and any call for the preview, do nothing.
void Lauf::Seite_beenden() {
    if (!drucker_ || beendet_) return;
    beendet_ = true;
    s_.EndDoc();
    s_.Orientation = Druckausrichtung_Sicherung;
}

Lauf::~Lauf() {
    Fuss_y = 0;
    if (!drucker_ || beendet_) return;
    // Left before its end: the half-drawn page is not printed, and the printer goes
    // back to the orientation it had.
    if (s_.JobOpen()) s_.KillDoc();
    s_.Orientation = Druckausrichtung_Sicherung;
    sys::Ui().SetMousePointer(sys::vbArrow);
}

}  // namespace lsdruck
