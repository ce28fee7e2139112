#pragma once
// The number fields of the input window by their rows in Form1_Felder: judging a text
// (stored at once into the number and its text twin) and the change, key and leave
// handlers of a box. The boxes follow the number-field rule of every window
// (frame/number_field_rule.h): a typed entry that can still become valid ("-" on the
// way to "-5", "3" on the way to "30" in a field with a minimum) waits for the box to be
// left, Tab or Enter; a text set by code is judged at once.
#include <cstdint>
#include <string>

#include "input/form1_field_table.h"

namespace ui {
class Form;
class TextBox;
}  // namespace ui

struct Form1_Feldurteil {
    enum class Art {
        Nichts,      // a range end while no calculated quantity is chosen: nothing stored
        Leer,        // empty text
        Angenommen,  // a number in range (a measured value: also what is no number, as 9999)
        Minus,       // a lone "-" let stand
        Wartet,      // typed, judged when the box is left
        Keine_Zahl,  // refused: no number
        Ausserhalb,  // refused: out of range
    };
    Art art = Art::Nichts;
    const Form1_Meldung* meldung = nullptr;  // the message to show
    bool Feld_leeren = false;                // the box is emptied (its handler runs again)
    bool Fokus = false;                      // the focus goes to the box
    bool Hinweis = false;                    // the input-changed notice is shown
};

// Judges the text of the row's box and stores number and twin (and the row's extra
// variables) as the row says. getippt: the text comes from a typed key.
Form1_Feldurteil Form1_Feld_beurteilen(const Form1_Feld& feld, const std::string& text, bool getippt = false);

// The handlers of the box of row zeile. The box's window is searched for the Enter
// target, the notice Label1(55), and for Text19 Check1 and Text36.
void Form1_Feld_Change(int zeile, ui::TextBox& box);
void Form1_Feld_KeyPress(int zeile, ui::TextBox& box, int16_t& KeyAscii);
// False when a waiting entry is refused now (the focus is then back on the box).
bool Form1_Feld_LostFocus(int zeile, ui::TextBox& box);

// The box whose waiting entry was refused while the focus could not come back to it
// (its tab was being left), or nullptr; taking it forgets it. A change of any box
// forgets it too.
ui::TextBox* Form1_Feld_abgelehnt_abholen();

// Judges the values the two range ends hold against what their boxes take in the current
// mode: a value typed before the ground was tied to the air, or loaded, may belong to
// another quantity's range. The first end outside shows its box's message and gets the
// focus; false then. Ends without a value are left to the range checks.
bool Form1_Bereichsenden_pruefen(ui::Form& fenster);

// Finishes every entry still being typed as if its box had been left. The tab change
// calls it before its stages, and the save commands of the menu before they act, since
// a menu leaves the focus in the box. False when one of them is refused.
bool Form1_Felder_abschliessen(ui::Form& fenster);

// Connects the handlers (and the length limits) of every row whose box the window has.
void Form1_Felder_verbinden(ui::Form& fenster);
