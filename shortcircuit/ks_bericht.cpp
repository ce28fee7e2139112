// Placement helpers of the short-circuit report and its print-kind registration.
#include "shortcircuit/ks_bericht.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "frame/mod01.h"
#include "platform/ui/form.h"
#include "platform/vb/vb.h"
#include "printing/druckausgabe.h"
#include "printing/drucker.h"
#include "printing/einpassen.h"
#include "shortcircuit/ks_form10b.h"

namespace ksbericht {

// The sum is taken in int and checked before narrowing, so an offset that leaves the 16-bit range
// raises overflow instead of wrapping; for example, origin -3900 plus offset 10600 gives 6700,
// while 32000 plus 1000 raises the error.
int16_t Ort(int16_t ursprung, int versatz) {
    const int summe = ursprung + versatz;
    if (summe < std::numeric_limits<int16_t>::min() || summe > std::numeric_limits<int16_t>::max())
        vb::RaiseError(vb::errOverflow);
    return static_cast<int16_t>(summe);
}

namespace {

using druck::kAbstand;

// Every font property is set on each call, so bold or underline from the previous item never
// carries over; Seitenlabel, Label10 and Wert get 10 pt, Label9 gets 9 pt, and every other style
// gets 8 pt.
void Schrift(draw::Surface& s, Stil stil) {
    s.FontName = "Arial";
    s.FontItalic = false;
    s.FontUnderline = stil == Stil::Titel;
    s.FontBold = stil == Stil::Titel || stil == Stil::Seitenlabel || stil == Stil::Kopf || stil == Stil::Wert;
    switch (stil) {
        case Stil::Seitenlabel:
        case Stil::Label10:
        case Stil::Wert: s.FontSize = 10; break;
        case Stil::Label9: s.FontSize = 9; break;
        default: s.FontSize = 8; break;
    }
}

}  // namespace

std::string Einpassen(draw::Surface& s, const std::string& text, double breite) {
    return druck::Einzeilig_einpassen(s, text, breite);
}

// The place runs from origin + x to origin + bis less the gap; the vertical centring uses the
// height of the fitted text, which may be smaller than the chosen style.
void Posten(draw::Surface& s, int x, int bis, int y, Stil stil, const std::string& text, bool oben) {
    Schrift(s, stil);
    const int16_t links = Ort(Druck_X, x);
    Druck_Text = Einpassen(s, text, Ort(Druck_X, bis) - links - kAbstand);
    s.CurrentX = links;
    s.CurrentY = oben ? Ort(Druck_Y, y) : Ort(Druck_Y, y) - s.TextHeight(Druck_Text) / 2;
    s.Print(Druck_Text);
}

namespace {

constexpr int kRand = 20;  // twips kept clear of the rules above and below a row

// Space left for lines inside a row; for example, the row 11000..11400 leaves 400 - 2 × 20 = 360
// twips.
double Hoehe(Reihe r) { return r.unten - r.oben - 2 * kRand; }

// The middle of a block of lines: y for one line, the row's middle for more.
double Blockmitte(size_t zeilen, int y, Reihe r) {
    // With Druck_Y -3900 and the row {11400, 11800}, several lines centre on 7500 + 200 = 7700.
    return zeilen == 1 ? Ort(Druck_Y, y) : Ort(Druck_Y, r.oben) + (r.unten - r.oben) / 2.0;
}

}  // namespace

// Unlike Posten, Druck_Text keeps the whole text rather than the fitted lines.
void Posten_im_Feld(draw::Surface& s, int x, int bis, int y, Reihe reihe, Stil stil, const std::string& text) {
    Schrift(s, stil);
    const int16_t links = Ort(Druck_X, x);
    const std::vector<std::string> zeilen =
        druck::In_Zeilen_einpassen(s, text, Ort(Druck_X, bis) - links - kAbstand, Hoehe(reihe));
    Druck_Text = text;
    druck::Zeilen_drucken(s, links, Blockmitte(zeilen.size(), y, reihe), zeilen, false);
}

Einheitsort Bezeichnung_vor_Einheit(draw::Surface& s, int von, int x, int einheit_x, int bis, int y, Reihe reihe,
                                    const std::string& text, const std::string& einheit) {
    Schrift(s, Stil::Label);
    // The default unit place is its own column on the row's line, in the Label size (8 pt); the
    // unit width is measured now, before the Wert style changes the font.
    Einheitsort ort{static_cast<double>(Ort(Druck_X, einheit_x)), static_cast<double>(Ort(Druck_Y, y)), s.FontSize};
    const double einheit_breite = s.TextWidth(einheit);
    double links = Ort(Druck_X, x);
    Schrift(s, Stil::Wert);
    std::optional<std::vector<std::string>> zeilen = druck::Ganz_einpassen(s, text, ort.x - links - kAbstand, Hoehe(reihe));
    // No value from the first fit means the designation does not fit whole before the unit column.
    const bool ganze_zelle = !zeilen;
    if (ganze_zelle) {
        // Wert is set again so the second fit starts from 10 pt, whatever size the first attempt
        // left.
        Schrift(s, Stil::Wert);
        links = Ort(Druck_X, von) + kAbstand;
        zeilen = druck::In_Zeilen_einpassen(s, text, Ort(Druck_X, bis) - links - kAbstand, Hoehe(reihe),
                                            druck::kTrenner, kAbstand + einheit_breite);
    }
    Druck_Text = text;
    const double mitte = Blockmitte(zeilen->size(), y, reihe);
    druck::Zeilen_drucken(s, links, mitte, *zeilen, false);
    if (ganze_zelle) {
        // The unit moves right of the last line when that line runs past the unit column.
        ort.x = std::max(ort.x, links + s.TextWidth(zeilen->back()) + kAbstand);
        // The block is centred on mitte, so its last line sits (n - 1) / 2 line heights below; for
        // 3 lines of 200 twips that is mitte + 200.
        ort.y = mitte + s.TextHeight("") * static_cast<double>(zeilen->size() - 1) / 2;
        ort.groesse = std::min(ort.groesse, s.FontSize);
    }
    return ort;
}

void Einheit_drucken(draw::Surface& s, const Einheitsort& ort, const std::string& einheit) {
    Schrift(s, Stil::Label);
    s.FontSize = ort.groesse;
    Druck_Text = einheit;
    s.CurrentX = ort.x;
    s.CurrentY = ort.y - s.TextHeight(einheit) / 2;
    s.Print(einheit);
}

// Half the width is the shorter distance from the centre to either bound, less the gap, so the
// centred text stays inside both bounds.
void Posten_zentriert(draw::Surface& s, int x, int von, int bis, int y, Stil stil, const std::string& text) {
    Schrift(s, stil);
    const int16_t mitte = Ort(Druck_X, x);
    const int halbe = std::min(mitte - Ort(Druck_X, von), Ort(Druck_X, bis) - mitte) - kAbstand;
    Druck_Text = Einpassen(s, text, 2.0 * halbe);
    s.CurrentX = mitte - s.TextWidth(Druck_Text) / 2;
    s.CurrentY = Ort(Druck_Y, y) - s.TextHeight(Druck_Text) / 2;
    s.Print(Druck_Text);
}

void Zeichnen(draw::Surface& s, const Strich& st) {
    s.DrawWidth = st.breite;
    s.Line(Ort(Druck_X, st.x1), Ort(Druck_Y, st.y1), Ort(Druck_X, st.x2), Ort(Druck_Y, st.y2), draw::vbBlack,
           st.box ? draw::LineKind::Box : draw::LineKind::Line);
}

// For example, LangId_print 3 selects texte[2].
const char* Sprache(const char* const (&texte)[4]) {
    return LangId_print >= 1 && LangId_print <= 4 ? texte[LangId_print - 1] : texte[0];
}

}  // namespace ksbericht

// A null result makes the caller skip stage three.
draw::Surface* KS_Berichtsziel() {
    if (Druckziel == 1) return &druck::Drucker();
    if (Druckziel == 2) return &ui::Default<Ks_Form10b>().Picture3.Surface();
    return nullptr;
}

void KS_Bericht_anmelden() {
    // The int16_t argument of the dispatcher is ignored.
    Druckroutine_anmelden(5, [](draw::Surface& ausgabe, int16_t&) { KS10_tab_print_Kurzschluss_1(ausgabe); });
}
