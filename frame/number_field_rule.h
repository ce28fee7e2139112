#pragma once
// The rule every number box of the system follows.
// - What counts as a number: blanks around it, one leading sign, digits with at most one
//   decimal separator of the user's locale, and an exponent ("1,5E3" with a decimal
//   comma). Nothing else: no group separator ("1,5" with a decimal point is no number,
//   never 15), no trailing sign, no brackets, no hexadecimal. One rule decides and converts.
// - While the user types, an entry that can still become valid is judged only when the
//   box is left: a sign or separator alone ("-", "-,"), or a value that passes the
//   maximum but not yet the minimum ("8" on the way to "80", "-" on the way to "-5").
//   The maximum is judged on every key; a text set by code is judged at once.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace ui {
class TextBox;
}

// The value of a number text by the rule above, in double precision; nullopt when the
// text is no number. A value beyond double range reads as an infinity of its sign.
std::optional<double> Zahl_lesen(std::string_view text);

// A value in single precision, as the Single fields store it; nullopt when it lies
// beyond the single-precision range.
std::optional<float> Zahl_einfach(double wert);

// A sign and/or the decimal separator alone: the start of a number, not yet one.
bool Zahlanfang(std::string_view text);

// Which change of a window's number boxes comes from a typed key, and which typed
// entries still wait for their final judgement. One per window, boxes by row number.
class Zahlfeld_Eingabe {
public:
    explicit Zahlfeld_Eingabe(std::size_t felder = 0) : offen_(felder, false) {}

    // End of a box's key handler, with the key that is left: a key that goes into the
    // text announces the change it is about to make.
    void Taste(int feld, const ui::TextBox& box, int16_t KeyAscii);
    // Start of a box's change handler: whether this change is the announced typed one
    // (the announcement is used up, and any earlier wait of the box ends).
    bool Aenderung(int feld);
    // The typed entry of the box waits to be judged when the box is left.
    void warten(int feld) { offen_.at(static_cast<std::size_t>(feld)) = true; }
    // The box is left (or Enter/Tab leave it): true when an entry waited, which the
    // caller now judges in full; the wait ends.
    bool verlassen(int feld);
    // Forgets every announcement and wait (the window is loaded afresh).
    void zuruecksetzen();

private:
    int taste_ = -1;
    std::vector<bool> offen_;
};
