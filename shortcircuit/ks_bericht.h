#pragma once
// The short-circuit report: one portrait page with the project, the inputs, the
// conductor data, the verdict and the intermediate results of the last thermal check
// (KS_Eingabe, KS_Ergebnis), drawn on the printer (Druckziel 1) or into the page
// picture of the preview window Ks_Form10b (Druckziel 2), in the print language
// LangId_print. Every item sits at the origin (Druck_X, Druck_Y) plus an offset in
// twips, summed in 16 bits as the printer object's coordinates are.
//
// Files: placement helpers (ks_bericht.cpp), page and input block
// (ks_bericht_seite.cpp), conductor data, verdict and footer (ks_bericht_leiter.cpp),
// intermediate results (ks_bericht_zwischen.cpp).
#include <cstdint>
#include <string>

#include "platform/draw/surface.h"

// The report's first stage: page header, project and input blocks, then the second
// stage on the surface that Druckziel names. Errors go to the central error protocol.
void KS10_tab_print_Kurzschluss_1(draw::Surface& ausgabe);
// Second stage: conductor data (bare conductor), verdict, intermediate results, footer;
// on the printer it ends the document and puts the saved orientation back.
void KS10_tab_print_Kurzschluss_2(draw::Surface& ausgabe);
// Third stage: the tables of intermediate results by EN 60865-1.
void KS10_tab_print_Kurzschluss_3(draw::Surface& ausgabe);

// The surface a stage hands on: the printer for Druckziel 1, the preview window's page
// picture for 2 (the window is created when needed), none for any other value.
draw::Surface* KS_Berichtsziel();

// Registers the report as print kind 5 of the print dispatcher.
void KS_Bericht_anmelden();

namespace ksbericht {

// Text classes of the report's items; all Arial, never italic.
enum class Stil {
    Programmzeile,  // 8
    Titel,          // 8 bold underlined
    Seitenlabel,    // 10 bold
    Kopf,           // 8 bold (block and table headings)
    Label,          // 8
    Label9,         // 9
    Label10,        // 10 (the I_thr label)
    Wert,           // 10 bold
};

// Origin plus offset in 16 bits: a sum outside the range raises overflow (6).
int16_t Ort(int16_t ursprung, int versatz);

// One text item: left edge at origin + x; centred vertically on origin + y, or with its
// top at y (oben). Its place ends at origin + bis (the next rule or item of its row): a
// text too wide for it is set smaller, and what still does not fit is cut. Druck_Text
// keeps the text as printed.
void Posten(draw::Surface& s, int x, int bis, int y, Stil stil, const std::string& text, bool oben = false);
// The rules above and below a row of the report, offsets from the origin.
struct Reihe {
    int oben, unten;
};
// A text of the user's (a name, a designation) in its cell: left edge at origin + x, its
// place ending at origin + bis (less the gap) in its row; set smaller, then over the lines
// the row holds, 20 twips clear of its rules (druck::In_Zeilen_einpassen). One line is
// centred on origin + y, more lines on the row's middle. Druck_Text keeps the text.
void Posten_im_Feld(draw::Surface& s, int x, int bis, int y, Reihe reihe, Stil stil, const std::string& text);
// Where a unit after a designation stands: its left edge and middle line on the page,
// its size in points.
struct Einheitsort {
    double x, y, groesse;
};
// A designation followed by its unit (Label style, `einheit`) in the cell from
// origin + von to origin + bis: the designation from origin + x in its place before the
// unit at origin + einheit_x, the unit there on the row's text line; a designation that
// does not fit there whole takes the whole cell (the gap clear of both rules) and the
// unit goes after its last line, in the designation's size when that is smaller.
// Prints the designation; where the unit goes.
Einheitsort Bezeichnung_vor_Einheit(draw::Surface& s, int von, int x, int einheit_x, int bis, int y, Reihe reihe,
                                    const std::string& text, const std::string& einheit);
// The unit at its place (Label style in its size).
void Einheit_drucken(draw::Surface& s, const Einheitsort& ort, const std::string& einheit);
// The verdict sentence: centred horizontally on x, kept between von and bis.
void Posten_zentriert(draw::Surface& s, int x, int von, int bis, int y, Stil stil, const std::string& text);

// The text as it fits into breite twips in the surface's font: the font is made smaller
// in half points down to 6 pt, then the text is cut with "…". The font stays as chosen.
std::string Einpassen(draw::Surface& s, const std::string& text, double breite);

// A line or a box outline relative to the origin, black, in the given width.
struct Strich {
    int x1, y1, x2, y2;
    bool box;
    int breite;
};
void Zeichnen(draw::Surface& s, const Strich& st);

// The text of the print language (1 to 4); any other language prints the German one.
const char* Sprache(const char* const (&texte)[4]);

}  // namespace ksbericht
