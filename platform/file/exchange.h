#pragma once
// Two names of one held folder swapped in one step: neither name is ever missing, so that what
// one of them names can be taken over with no moment in which another program could put
// something there.
#include <string>

namespace whole_file {

// What became of an exchange.
enum class Exchanged {
    Done,         // each name now names what the other did
    Unsupported,  // the system or its file system cannot exchange names: nothing changed
    Failed,       // refused (errno: the system's reason): nothing changed
};

// Swaps names a and b in the held folder, never following a link.
Exchanged ExchangeNames(int folder, const std::string& a, const std::string& b);

// Tests only: every exchange fails with error (a file system without it: EINVAL, ENOSYS,
// EOPNOTSUPP; a failing disk: EIO); 0 lets them go through again.
void SetExchangeFailureForTest(int error);

// Tests only: called after each exchange made, with the folder and the two names; nullptr removes
// it. A test moves names as another program would at that moment.
void SetAfterExchangeHookForTest(void (*hook)(int folder, const char* a, const char* b));

}  // namespace whole_file
