#pragma once
// Messages of the transient runs: non-convergence of a change of state, and the
// runs' own handler for run-time errors.
#include <cstdint>
#include <string>

#include "platform/vb/vb_error.h"

namespace transient {

// Kind 1: a trial run hit its step limit, or the target is not bracketed.
void MessageKind1NotBracketed(const char* title, int16_t N, int32_t steps, double temp_it1, double target);
// Kind 1: still no convergence after the given number of iterations.
void MessageKind1Iterations(const char* title, int16_t N, int32_t iterations);
// Kind 3: target on the wrong side of the start temperature, or 36,500 steps.
void MessageKind3(const char* title, int16_t N);
// Kind 2: the temperature steps did not reach the end of the period within the limit.
void MessageKind2StepLimit(const char* title, int16_t N, int32_t steps);

// Which handler texts and error-text rule apply.
enum class HandlerKind { Run, Curve, Excel };

// The run-time error handler of a transient procedure P: message by LangId and error
// number, the module error text, Excel_close and the arrow pointer.
void TransientErrorHandler(const vb::VbError& e, const std::string& P, std::string& fehlertext, HandlerKind kind);

}  // namespace transient
