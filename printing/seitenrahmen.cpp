// Page conventions of the steady printouts: items, header, project block, footer,
// page count, preview limit and the routines' error tail.
#include "printing/seitenrahmen.h"

#include <algorithm>
#include <cmath>

#include "frame/error_protocol.h"
#include "frame/mod01.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"
#include "printing/einpassen.h"

namespace druck {

bool Deutsch() { return LangId_print == 1; }
const char* Text(const char* de, const char* en) { return Deutsch() ? de : en; }

void Ursprung(int16_t x, int16_t y) {
    Druck_X = x;
    Druck_Y = y;
}

void Arial(draw::Surface& s, double groesse, bool fett) {
    s.FontName = "Arial";
    s.FontSize = groesse;
    s.FontBold = fett;
    s.FontItalic = false;
    s.FontUnderline = false;
}

void Posten(draw::Surface& s, int x, int y, double groesse, bool fett, const std::string& text, Anker anker) {
    Druck_Text = text;
    Arial(s, groesse, fett);
    const double px = Druck_X + x;
    const double py = Druck_Y + y;
    s.CurrentX = anker == Anker::Zentriert ? px - s.TextWidth(Druck_Text) / 2 : px;
    s.CurrentY = anker == Anker::Oben ? py : py - s.TextHeight(Druck_Text) / 2;
    s.Print(Druck_Text);
}

void Posten_eingepasst(draw::Surface& s, int x, int y, double groesse, bool fett, const std::string& text,
                       double breite, Anker anker) {
    Arial(s, groesse, fett);
    Schrift_verkleinern(s, text, breite);
    Posten(s, x, y, s.FontSize, fett, text, anker);
}

void Zeichnen(draw::Surface& s, const Strich& st) {
    s.DrawWidth = st.breite;
    s.Line(Druck_X + st.x1, Druck_Y + st.y1, Druck_X + st.x2, Druck_Y + st.y2, 0,
           st.box ? draw::LineKind::Box : draw::LineKind::Line);
}

Feld Feld_im_Gitter(int x, int y, std::span<const Strich> gitter, int ende) {
    Feld f{ende - kAbstand, -32768, 32767};
    const auto waagrecht = [&](int x1, int x2, int hy) {
        if (std::min(x1, x2) > x || std::max(x1, x2) < x) return;
        if (hy <= y) f.oben = std::max(f.oben, hy);
        if (hy >= y) f.unten = std::min(f.unten, hy);
    };
    const auto senkrecht = [&](int sx, int y1, int y2) {
        if (sx > x && std::min(y1, y2) <= y && std::max(y1, y2) >= y)
            f.rechts = std::min(f.rechts, sx - kLinienabstand);
    };
    for (const Strich& st : gitter) {
        if (st.box) {
            waagrecht(st.x1, st.x2, st.y1);
            waagrecht(st.x1, st.x2, st.y2);
            senkrecht(st.x1, st.y1, st.y2);
            senkrecht(st.x2, st.y1, st.y2);
        } else if (st.y1 == st.y2) {
            waagrecht(st.x1, st.x2, st.y1);
        } else if (st.x1 == st.x2) {
            senkrecht(st.x1, st.y1, st.y2);
        }
    }
    return f;
}

void Posten_im_Feld(draw::Surface& s, int x, int y, double groesse, bool fett, const std::string& text, const Feld& feld) {
    constexpr int kRand = 10;  // twips clear of the rules above and below
    Druck_Text = text;
    Arial(s, groesse, fett);
    const std::vector<std::string> zeilen =
        In_Zeilen_einpassen(s, text, feld.rechts - x, feld.unten - feld.oben - 2 * kRand);
    const double mitte = zeilen.size() == 1 ? y : (feld.oben + feld.unten) / 2.0;
    Zeilen_drucken(s, Druck_X + x, Druck_Y + mitte, zeilen, false);
}

void Zeichnen(draw::Surface& s, const Beschriftung& b) { Posten(s, b.x, b.y, b.groesse, b.fett, Text(b.de, b.en)); }

std::string Titel_Seite1() {
    std::string titel;
    if (Leitertemp_Merker == vbFalse && Stromstaerke_Merker == vbTrue)
        titel = Text(" Temperaturberechnung nach ", "temperature calculation: ");
    else if (Leitertemp_Merker == vbTrue && Stromstaerke_Merker == vbFalse)
        titel = Text("Stromstärkeberechnung nach ", "current load calculation: ");
    return titel + Methodenliste();
}

std::string Methodenliste() {
    const std::string teil1 = rechnung_cigre601_merker == 1 ? "Cigre TB 601" : "";
    std::string teil2;
    if (rechnung_cigre207_merker == 1) teil2 = "Cigre TB 207";
    else if (rechnung_TBB_merker == 1) teil2 = "Puffer";
    if (!teil2.empty() && !teil1.empty()) teil2 = " / " + teil2;
    std::string teil3;
    if (rechnung_webs_merker == 1) teil3 = teil1.empty() && teil2.empty() ? "Webs" : " / Webs";
    std::string teil4;
    if (rechnung_kirn_merker == 1) teil4 = teil1.empty() && teil2.empty() && teil3.empty() ? "Kirn" : " / Kirn";
    return teil1 + teil2 + teil3 + teil4;
}

bool Tabellenseiten_folgen() { return Tabelle_Strom_Merker == vbTrue || Tabelle_Temp_Merker == vbTrue; }

void Kopf_Seite1(draw::Surface& s, const char* seitenlabel_de) {
    Zeichnen(s, Strich{900, 450, 10800, 900, true, 3});
    s.DrawWidth = 1;
    Posten(s, 1200, 500, 8, false, Programmtitel + " " + Versionstext, Anker::Oben);
    Posten(s, 1200, 680, 8, true, Titel_Seite1(), Anker::Oben);
    Posten(s, 9700, 550, 10, true, Tabellenseiten_folgen() ? "" : Text(seitenlabel_de, "page 1"), Anker::Oben);
}

namespace {

const Strich kProjektblock[] = {
    {900, 1100, 10800, 1900, true, 3}, {900, 1500, 10800, 1500, false, 1}, {2100, 1100, 2100, 1900, false, 1},
    {8600, 1100, 8600, 1500, false, 1}, {9500, 1100, 9500, 1500, false, 1}, {7000, 1500, 7000, 1900, false, 1},
    {5250, 1500, 5250, 1900, false, 1},
};

const Beschriftung kProjektlabels[] = {
    {1100, 1300, 10, false, "Projekt:", "project:"},
    {8700, 1300, 10, false, "Datum:", "date:"},
    {1100, 1700, 10, false, "Bearbeiter:", "operator:"},
    {5450, 1700, 10, false, "Firma/Abteilung:", "company/depart.:"},
};

const Strich kFusszeile[] = {
    {900, 15600, 10800, 16000, true, 3},
    {2300, 15600, 2300, 16000, false, 1},
    {4000, 15600, 4000, 16000, false, 1},
    {5400, 15600, 5400, 16000, false, 1},
};

}  // namespace

void Projektblock(draw::Surface& s) {
    for (const Strich& st : kProjektblock) Zeichnen(s, st);
    for (const Beschriftung& b : kProjektlabels)
        Posten_im_Feld(s, b.x, b.y, b.groesse, b.fett, Text(b.de, b.en), Feld_im_Gitter(b.x, b.y, kProjektblock));
    const struct {
        int x, y;
        const std::string& text;
    } werte[] = {{2300, 1300, Projekt}, {9700, 1300, Datum}, {2300, 1700, Bearbeiter}, {7200, 1700, Abteilung}};
    for (const auto& w : werte) Posten_im_Feld(s, w.x, w.y, 10, true, vb::Trim(w.text), Feld_im_Gitter(w.x, w.y, kProjektblock));
}

std::string Druckzeitpunkt() {
    const vb::Date jetzt = vb::Now();
    return vb::Format(jetzt, "dd/mm/yyyy") + " / " + vb::Format(jetzt, "hh:mm");
}

void Fusszeile(draw::Surface& s, int y_mitte) {
    for (const Strich& st : kFusszeile) Zeichnen(s, st);
    Posten(s, 1100, y_mitte, 8, false, Text("Druck-Datum:", "print date:"));
    Posten(s, 2400, y_mitte, 8, false, Druckzeitpunkt());
    Posten(s, 4100, y_mitte, 8, false, Text("Bearbeiter(-in):", "operator:"));
    Posten_im_Feld(s, 5500, y_mitte, 8, false, vb::Trim(Bearbeiter), Feld_im_Gitter(5500, y_mitte, kFusszeile));
}

namespace {

// Whole steps of a table range: the rows min, min + step, ... up to max, as the input
// window's table has them.
int16_t Tabellenschritte(double min, double max, double schritt) {
    if (!std::isfinite(schritt) || schritt <= 0) vb::RaiseError(vb::errDivByZero);
    const double schritte = std::floor(std::fabs(max - min) / schritt + 1e-9);
    if (!std::isfinite(schritte) || schritte > 32767) vb::RaiseError(vb::errOverflow);
    return static_cast<int16_t>(schritte);
}

}  // namespace

void Seiten_zaehlen() {
    if (Leitertemp_Merker == vbTrue && Stromstaerke_Merker == vbFalse)
        Druck_Zeilen = Tabellenschritte(Temp_min, Temp_max, Schrittweite_Temp);
    else if (Leitertemp_Merker == vbFalse && Stromstaerke_Merker == vbTrue)
        Druck_Zeilen = Tabellenschritte(Strom_min, Strom_max, Schrittweite_Strom);
    Druck_Tabellenseiten = static_cast<int16_t>(Druck_Zeilen / 31 + (Druck_Zeilen % 31 != 0 ? 1 : 0));
    Druck_Seiten = static_cast<int16_t>(Druck_Tabellenseiten + 1);
}

void Vorschaugrenze_melden() {
    Meldungstext = "Es können in der Druckvorschau maximal 2 Seiten ";
    Meldungstext += "Berechnungsausdrucke angezeigt werden! ";
    Meldungstext += "Bitte vergrößern Sie die Schrittweite ";
    Meldungstext += "oder verkleinern Sie den Berechnungswertebereich ";
    Meldungstext += "oder deaktivieren Sie die Druckvorschau !";
    sys::MsgBox(Meldungstext, sys::vbOKOnly);
}

void Fehlerschwanz::Melden(const vb::VbError& e) {
    // Fehlerbehandlung ends the program for 40 and unknown codes.
    const int16_t aktion = Fehlerbehandlung(e, "PRINT_Modul", prozedur_);
    if (aktion != Aktion_weiter) throw Routine_verlassen{};
}

}  // namespace druck
