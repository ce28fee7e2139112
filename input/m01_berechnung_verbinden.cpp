// Connects the calculation control to the controls of the input window.
#include "input/form1.h"
#include "input/m01_berechnung.h"

void M01_Berechnung_verbinden(Form1& f) {
    f.SSTab1.Click = [](int16_t previous) { Form1_SSTab1_Click(previous); };
    Form1_Zustand_Eingaben_vergessen();
    for (int16_t k = 1; k <= 6; ++k) {
        f.Zustandsoptionen(k).Connect(&ui::Control::Click, [k](int index) {
            Form1_Zustand_Option_Click(k, static_cast<int16_t>(index));
        });
        // Replaces the window's own connection and keeps its outside hook.
        f.Zustandsfelder(k).Connect(&ui::TextBox::Change, [k](int index) {
            Form1_Zustand_Text_Changed(k, static_cast<int16_t>(index));
            if (Form1_Zustand_Text_Change) Form1_Zustand_Text_Change(k, static_cast<int16_t>(index));
        });
        f.Zustandsfelder(k).Connect(&ui::Control::KeyPress, [k](int index, int16_t& KeyAscii) {
            Form1_Zustand_KeyPress(k, static_cast<int16_t>(index), KeyAscii);
        });
        f.Zustandsfelder(k).Connect(&ui::Control::LostFocus, [k](int index) {
            Form1_Zustand_LostFocus(k, static_cast<int16_t>(index));
        });
    }
    f.Command13.Connect(&ui::Control::Click, [](int index) { Form1_Command13_Click(static_cast<int16_t>(index)); });
    f.Command11.Click = [] { Form1_Command11_Click(); };
    f.Command12.Click = [] { Form1_Command12_Click(); };
    f.Command14.Click = [] { Form1_Command14_Click(); };
}
