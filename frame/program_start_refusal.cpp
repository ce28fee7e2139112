/*
 * Builds the message for a program start that was refused and shows it, in LangId's language, only
 * for that kind of outcome.
 */
#include "frame/program_start_refusal.h"

#include "frame/mod01.h"
#include "platform/file/program_file.h"
#include "platform/file/system_reason.h"
#include "platform/system/ui_service.h"

std::string Programmstart_verweigert_Text(const std::string& programm, const whole_file::Result& r, int sprache) {
    // Any value other than 1 selects English.
    const bool deutsch = sprache == 1;
    return std::string(deutsch ? "Das Programm wird nicht gestartet:" : "The program is not started:") + "\r\n" +
           programm + "\r\n" + whole_file::ReasonNamed(r, deutsch) + ".\r\n";
}

bool Programmstart_verweigert_melden(const std::string& programm, const whole_file::Result& r) {
    // Only an outcome that whole_file::ChosenByAnother accepts is reported; for any other outcome
    // nothing is shown.
    if (!whole_file::ChosenByAnother(r)) return false;
    const bool deutsch = LangId == 1;
    sys::MsgBox(Programmstart_verweigert_Text(programm, r, LangId), sys::vbExclamation + sys::vbOKOnly,
                deutsch ? " Fehler bei Programmstart..." : "Error extern program start...");
    return true;
}
