/*
 * Sets SIGXFSZ to be ignored process-wide, so oversized writes return EFBIG instead.
 */
#include <signal.h>

#include "platform/system/system.h"

namespace sys {

void IgnoreFileSizeSignal() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, nullptr);
}

}  // namespace sys
