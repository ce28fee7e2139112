#include "engines/steady/range_question.h"

#include "frame/mod01_program.h"
#include "platform/system/ui_service.h"

void Programm_beenden_fragen(const std::string& title) {
    MsgBox_Antwort = static_cast<int16_t>(
        sys::MsgBox(Meldungstext, sys::vbYesNo + sys::vbExclamation + sys::vbDefaultButton2, title));
    if (MsgBox_Antwort == sys::vbYes) sys::End();
}
