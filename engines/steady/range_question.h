#pragma once
// The question of a range warning while a calculation runs: close the program?
#include <string>

// Asks with Meldungstext whether to close the program, the answer in MsgBox_Antwort;
// Yes ends it. No is the default button: Enter, pressed through a run of such
// warnings, goes on and never ends the program with the session's input.
void Programm_beenden_fragen(const std::string& title);
