#pragma once
// Failure handling shared by the Cigre TB 601 procedures: what a failing term or
// search does in each calculation mode (1 input window, 2 Excel batch, else end).
#include <string>

#include "engines/steady/cigre601_terms.h"
#include "platform/vb/vb_error.h"

namespace tb601 {

// Term procedures trap run-time errors in one of two forms: A shows the no-result
// message for 5, 6 and 11; B shows the error-number message for every number.
enum class TrapForm { A, B };
void TermFailure(const vb::VbError& e, TrapForm form, const std::string& title, const std::string& errorText);

// The convective term's run-time error ("in row" and its own title).
void ConvectionFailure(const vb::VbError& e);

// A range warning of the convective term. Returns only when the calculation is abandoned.
void RangeWarning(ConvectionRange range);

// Steel-cored conductor with a single layer of conductor wires in the formula model.
void SingleLayerRefusal();

// A failure of the driver's search with its mode-1 title and error texts.
void SearchFailure(const std::string& title, const std::string& textMode1, const std::string& textMode2);

// Neither or both of the mode flags: message in every mode, then the program ends.
[[noreturn]] void UndefinedMode();

// Closing the Excel batch (when one runs) and ending the program.
[[noreturn]] void CloseExcelAndEnd();

}  // namespace tb601
