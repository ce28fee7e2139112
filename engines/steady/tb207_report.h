#pragma once
// Failure reporting shared by the procedures of the Cigre TB 207 / busbar module.
#include <functional>
#include <string>

#include "platform/vb/vb_error.h"

// By calculation mode: 1 shows the message, then sets the error text; 2 sets the
// error text only; any other mode closes Excel and ends the program.
void Tb207Fail(const std::string& errorText, const std::function<void()>& messageInMode1);

// "Error <n> at row <line> occured." (rowWord " at row " or " in row ") under the title.
void Tb207RunTimeErrorMessage(const vb::VbError& e, const char* rowWord, const std::string& title);
