#pragma once
// The printer that every printout draws on when it prints: the process's current
// printer (sys::CurrentPrinterName()). The view installs how a printer is made; without
// one (tests, the headless build) a recording printer stands in, keeping every job.
#include <functional>
#include <memory>
#include <string>

#include "platform/draw/surface.h"

namespace druck {

using Druckerbau = std::function<std::unique_ptr<draw::Surface>(const std::string& druckername)>;

// The printer object. A change of the current printer makes a new one, which takes
// over the orientation of the previous one, as VB's Printer keeps its settings.
draw::Surface& Drucker();

// How the view makes a printer of a given name ("" the default printer); an empty
// function returns to the recording printer.
void Druckerbau_setzen(Druckerbau bau);

// Tests: this surface is the printer until reset with nullptr.
void Drucker_ersetzen(draw::Surface* drucker);

}  // namespace druck
