/*
 * Keeps the one allocation kind a test has set to fail; AllocationFails matches only that kind,
 * and None never matches.
 */
#include "platform/xlsx/allocation_seam.h"

namespace xlsx::seam {

namespace {
Allocation failing = Allocation::None;
}

void FailAllocation(Allocation where) { failing = where; }
bool AllocationFails(Allocation where) { return where != Allocation::None && failing == where; }

}  // namespace xlsx::seam
