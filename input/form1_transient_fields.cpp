// The transient tab's change-of-state fields and elapsed-time labels of Form1, for the
// callers that name a change of state by its number.
#include "input/form1.h"
#include "platform/vb/vb_error.h"

std::function<void(int16_t, int16_t)> Form1_Zustand_Text_Change;
bool Form1_Ergebnisanzeige_aktiv = false;

namespace {
// Control-array index checks as the run time makes them (340: no such element).
ui::TextBox& Feld(int16_t zustand, int16_t element) {
    if (zustand < 1 || zustand > 6) throw vb::VbError(vb::errSubscript);
    if (element < 0 || element > 3) throw vb::VbError(340);
    return ui::Default<Form1>().Zustandsfelder(zustand)(element);
}
}  // namespace

void Form1_Zustand_Text(int16_t zustand, int16_t element, const std::string& text) {
    Feld(zustand, element).SetText(text);
}

const std::string& Form1_Zustand_Text(int16_t zustand, int16_t element) { return Feld(zustand, element).Text(); }

const char* Form1_Zustand_Textfeld(int16_t zustand) {
    static const char* const names[] = {"Text32", "Text33", "Text34", "Text35", "Text48", "Text49"};
    if (zustand < 1 || zustand > 6) throw vb::VbError(vb::errSubscript);
    return names[zustand - 1];
}

void Form1_Label18_Caption(int16_t index, const std::string& caption) {
    ui::Default<Form1>().Label18(index).SetCaption(caption);
}

const std::string& Form1_Label18_Caption(int16_t index) { return ui::Default<Form1>().Label18(index).Caption(); }
