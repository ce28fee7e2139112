// The transient tab's change-of-state fields and elapsed-time labels of Form1.
#include <array>

#include "input/form1.h"
#include "platform/vb/vb_error.h"

std::function<void(int16_t, int16_t)> Form1_Zustand_Text_Change;
bool Form1_Ergebnisanzeige_aktiv = false;

namespace {
std::array<std::array<std::string, 4>, 6> fields;
std::array<std::string, 6> label18;

// Control-array index checks as the run time makes them (340: no such element).
void Check(int16_t zustand, int16_t element) {
    if (zustand < 1 || zustand > 6) throw vb::VbError(vb::errSubscript);
    if (element < 0 || element > 3) throw vb::VbError(340);
}
}  // namespace

void Form1_Zustand_Text(int16_t zustand, int16_t element, const std::string& text) {
    Check(zustand, element);
    std::string& field = fields[zustand - 1][element];
    if (field == text) return;
    field = text;
    if (Form1_Zustand_Text_Change) Form1_Zustand_Text_Change(zustand, element);
}

const std::string& Form1_Zustand_Text(int16_t zustand, int16_t element) {
    Check(zustand, element);
    return fields[zustand - 1][element];
}

const char* Form1_Zustand_Textfeld(int16_t zustand) {
    static const char* const names[] = {"Text32", "Text33", "Text34", "Text35", "Text48", "Text49"};
    if (zustand < 1 || zustand > 6) throw vb::VbError(vb::errSubscript);
    return names[zustand - 1];
}

void Form1_Label18_Caption(int16_t index, const std::string& caption) {
    if (index < 1 || index > 6) throw vb::VbError(340);
    label18[index - 1] = caption;
}

const std::string& Form1_Label18_Caption(int16_t index) {
    if (index < 1 || index > 6) throw vb::VbError(340);
    return label18[index - 1];
}
