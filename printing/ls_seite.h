#pragma once
// The landscape page shared by the steady diagram, the transient table and the transient
// diagram printouts: page begin and end on the printer, header band, title, main frame,
// footer band, the bundle names and the condition items, and the run that ends a
// printout on every way out.
#include <cstdint>
#include <string>

#include "platform/draw/surface.h"
#include "printing/seitenrahmen.h"

namespace lsdruck {

// Where a page's frames end: the steady diagram's page is narrower, its main frame
// longer and its footer 200 twips lower.
struct Seitenmass {
    int rechts;        // right edge of header band, main frame and footer band
    int rahmen_unten;  // bottom of the main frame
    int fuss_versatz;  // page origin y of the footer
};
// Top of the main frame on every landscape page.
constexpr int kRahmen_oben = 1100;
constexpr Seitenmass kQuerseite{15600, 10100, 0};
constexpr Seitenmass kDiagrammseite{15300, 10300, 200};

// Label texts chosen by the print language: German for 1, English for every other one,
// since these printouts carry no French or Spanish texts beyond a few labels.
const char* Text(const char* de, const char* en);

// Font "Arial" of this size; italic off; bold and underline as given.
void Schrift(draw::Surface& s, double groesse, bool fett, bool unterstrichen = false);
// Text with the pen at (x, y), page origin added.
void Drucken_bei(draw::Surface& s, double x, double y, const std::string& text);
// Text centred on x, top at y.
void Drucken_x_zentriert(draw::Surface& s, double x, double y, const std::string& text);
// Text with its left edge at x, vertically centred on y.
void Drucken_y_zentriert(draw::Surface& s, double x, double y, const std::string& text);
// Text centred on x and on y.
void Drucken_zentriert(draw::Surface& s, double x, double y, const std::string& text);
// Text right-aligned on x, vertically centred on y.
void Drucken_rechts(draw::Surface& s, double x, double y, const std::string& text);
// A black line, and a black box outline, page origin added.
void Strich(draw::Surface& s, double x1, double y1, double x2, double y2);
void Kasten(draw::Surface& s, double x1, double y1, double x2, double y2);

// Bundle name by Anzahl_Teilleiter (1 to 8; "" otherwise), German or by print language.
std::string Buendelname(bool deutsch);

// Condition items: label, value in the item's pattern, unit.
std::string Wind_Posten();
std::string Winkel_Posten(const char* label_de);
std::string Umgebung_Posten();
std::string Leitertemp_Posten();
std::string Strahlung_Posten(const char* muster);

// Header band, header line and title (the page's steps 2 to 4).
void Kopf(draw::Surface& s, const Seitenmass& m, const std::string& titel);
// Main frame (step 5); leaves the line width 3.
void Hauptrahmen(draw::Surface& s, const Seitenmass& m);
// Footer band and its texts (step 7), drawn with the page origin (0, m.fuss_versatz)
// and set back to (0, 0) afterwards.
void Fuss(draw::Surface& s, const Seitenmass& m);

// One run of a landscape printout on the surface chosen by Druckziel. It begins the
// printer page (landscape, orientation saved), runs every drawing step through the
// printouts' error tail, and ends the page. However the run is left — its normal end,
// the error tail or a printout that stops by itself — the printer gets its orientation
// back; a page left unfinished is discarded rather than printed.
class Lauf {
public:
    Lauf(draw::Surface& s, const char* prozedur);
    ~Lauf();
    Lauf(const Lauf&) = delete;
    Lauf& operator=(const Lauf&) = delete;

    // Runs one drawing step; action 20 of the error tail goes on with the next,
    // 10 and 30 leave the printout (druck::Routine_verlassen).
    template <class F>
    void operator()(F&& schritt) {
        fehler_(std::forward<F>(schritt));
    }
    // Ends the printer page: EndDoc, then the saved orientation.
    void Seite_beenden();

private:
    draw::Surface& s_;
    bool drucker_;
    bool beendet_ = false;
    druck::Fehlerschwanz fehler_;
};

}  // namespace lsdruck
