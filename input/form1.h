#pragma once
// The input window Form1, a single default instance (ui::Default<Form1>()): touching
// one of its controls loads it hidden when it is not loaded, also during a batch.
// So far it holds the result labels that the steady engines and the wind display write;
// the input-window work adds its layout table, inputs and handlers.
#include <string>

#include "platform/ui/form.h"

class Form1 : public ui::Form {
public:
    // The tab control: 0 input, 1 conductor data, 2 steady results, 3 transient.
    ui::SSTab SSTab1{this, "SSTab1"};
    // ---- steady result tab ----
    ui::Label Label6{this, "Label6"};    // heat-balance line of Cigre TB 207 / tubular busbar
    ui::Label Label8{this, "Label8"};    // heat-balance line of Cigre TB 601
    ui::Label Label20{this, "Label20"};  // TB 601 skin-effect factor by Kiessling
    ui::Label Label21{this, "Label21"};  // TB 601 magnetic heating factor
    ui::Label Label26{this, "Label26"};  // TB 601 skin-effect factor
    // ---- wind ----
    ui::Label Label95{this, "Label95"};  // angle between wind and conductor
    ui::Label Label98{this, "Label98"};  // perpendicular wind Wind90

    Form1();
};

// Caption writes and reads of single labels through the default instance (loading it
// when needed), kept for the callers written before the window existed.
void Form1_Label6_Caption(const std::string& caption);
const std::string& Form1_Label6_Caption();
void Form1_Label8_Caption(const std::string& caption);
const std::string& Form1_Label8_Caption();
void Form1_Label20_Caption(const std::string& caption);
const std::string& Form1_Label20_Caption();
void Form1_Label21_Caption(const std::string& caption);
const std::string& Form1_Label21_Caption();
void Form1_Label26_Caption(const std::string& caption);
const std::string& Form1_Label26_Caption();
void Form1_Label95_Caption(const std::string& caption);
const std::string& Form1_Label95_Caption();
void Form1_Label98_Caption(const std::string& caption);
const std::string& Form1_Label98_Caption();

// ---- Transient tab: change-of-state fields and elapsed times ----
// (added for the transient display; the input window replaces the storage later)
// Per change of state k = 1..6 one array of four text fields, Text32, Text33, Text34,
// Text35, Text48, Text49; element 0 current, 1 temperature, 2 minutes, 3 seconds.
#include <cstdint>
#include <functional>

// Sets the text; when it differs, runs the field's change handler.
void Form1_Zustand_Text(int16_t zustand, int16_t element, const std::string& text);
const std::string& Form1_Zustand_Text(int16_t zustand, int16_t element);
// Name of the array of change of state k: "Text32" .. "Text49".
const char* Form1_Zustand_Textfeld(int16_t zustand);
// The change handler of the fields, connected by the input window (empty: none).
extern std::function<void(int16_t zustand, int16_t element)> Form1_Zustand_Text_Change;
// True while a result display writes computed values into the fields: the change
// handlers then take the value over without their range messages.
extern bool Form1_Ergebnisanzeige_aktiv;
// Caption of Label18(k), k = 1..6: the time elapsed up to the end of change of state k.
void Form1_Label18_Caption(int16_t index, const std::string& caption);
const std::string& Form1_Label18_Caption(int16_t index);
