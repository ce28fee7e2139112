#pragma once
// Conventions shared by the steady printouts: item placement in twips from the origin
// (Druck_X, Druck_Y), fonts, lines and boxes, the page header, the project block, the
// footer, the page count, the preview limit and the error tail of a printout routine.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/draw/surface.h"
#include "platform/vb/vb_error.h"

namespace druck {

// Print language: German for 1; every other print language prints the English texts,
// since the steady printouts carry no others.
bool Deutsch();
const char* Text(const char* de, const char* en);

// How an item's text sits at its point: Mitte — left edge at x, vertically centred on y;
// Oben — left edge at x, top at y; Zentriert — centred on x and on y.
enum class Anker { Mitte, Oben, Zentriert };

// Font Arial of this size, bold or not, italic and underline off.
void Arial(draw::Surface& s, double groesse, bool fett);

// One item: font Arial of this size, bold or not (italic and underline off), the text
// placed at origin + (x, y).
void Posten(draw::Surface& s, int x, int y, double groesse, bool fett, const std::string& text,
            Anker anker = Anker::Mitte);

// An item as Posten, set smaller in half points when it is wider than breite twips
// (down to the smallest printed size; nothing is cut).
void Posten_eingepasst(draw::Surface& s, int x, int y, double groesse, bool fett, const std::string& text,
                       double breite, Anker anker = Anker::Mitte);

// A line or a box outline between two points relative to the origin, black.
struct Strich {
    int x1, y1, x2, y2;
    bool box;
    int breite;  // DrawWidth
};
void Zeichnen(draw::Surface& s, const Strich& st);

// The field of a text relative to the origin: its text ends by rechts, between the rules
// at oben and unten.
struct Feld {
    int rechts, oben, unten;
};
// The field of an item at (x, y) in a grid: its text ends kLinienabstand before the first
// vertical rule (or box side) right of x across y, or kAbstand before ende (the next
// item) when that comes first; between the nearest horizontal rules above and below y
// that reach x.
Feld Feld_im_Gitter(int x, int y, std::span<const Strich> gitter, int ende = 32767);
// A text that can be longer than its field (a designation, a name): font Arial of this
// size, bold or not, left edge at origin + x; set smaller, then over the lines the
// field's height holds, up to its right end and 10 twips clear of the rules above and
// below (druck::In_Zeilen_einpassen). One line is centred on origin + y, more on the
// field's middle.
void Posten_im_Feld(draw::Surface& s, int x, int y, double groesse, bool fett, const std::string& text, const Feld& feld);

// An item whose label is chosen by the print language.
struct Beschriftung {
    int x, y;
    double groesse;
    bool fett;
    const char* de;
    const char* en;
};
void Zeichnen(draw::Surface& s, const Beschriftung& b);

// The origin of the following items.
void Ursprung(int16_t x, int16_t y);

// Title text of row H2 of page 1 ("Temperaturberechnung nach " ...) followed by the
// method names; empty title text for an undefined calculation mode.
std::string Titel_Seite1();
// The chosen methods as the title names them: "Cigre TB 601 / Puffer / Webs / Kirn".
std::string Methodenliste();

// Header of page 1 (box, H1 to H3). seitenlabel_de: "Seite 1" (busbar) or "Blatt 1".
// Page-1 label only when no table pages follow.
void Kopf_Seite1(draw::Surface& s, const char* seitenlabel_de);

// Project block at the current origin; labels first, then values (busbar order).
void Projektblock(draw::Surface& s);

// Footer with the print date and time and the operator (origin 0, 0).
void Fusszeile(draw::Surface& s, int y_mitte = 15800);
// The date and time text of the footer: "dd/mm/yyyy / hh:mm" with the locale's separators.
std::string Druckzeitpunkt();

// Whether a table was made last (either table flag True).
bool Tabellenseiten_folgen();

// Counts the table steps and pages into Druck_Zeilen, Druck_Tabellenseiten and
// Druck_Seiten. The steps end where the input window's table ends: the whole steps of
// the range (a partial last step adds no row). A step that is not a positive number
// raises error 11, a count beyond 16 bits error 6.
void Seiten_zaehlen();

// The German preview-limit message (OK only, no icon, the application's title).
void Vorschaugrenze_melden();

// Thrown to leave a printout routine after its error tail answered 10 or 30.
struct Routine_verlassen {};

// The error tail of one printout routine: each statement runs through it; a run-time
// error is reported with "PRINT_Modul" and the routine's name; 20 goes on with the next
// statement, 10 and 30 leave the routine (Routine_verlassen), 40 and others end the program.
class Fehlerschwanz {
public:
    explicit Fehlerschwanz(const char* prozedur) : prozedur_(prozedur) {}
    template <class F>
    void operator()(F&& anweisung) {
        try {
            anweisung();
        } catch (const vb::VbError& e) {
            Melden(e);
        }
    }

private:
    void Melden(const vb::VbError& e);
    const char* prozedur_;
};

}  // namespace druck
