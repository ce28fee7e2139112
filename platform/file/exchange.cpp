#include "platform/file/exchange.h"

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>

namespace whole_file {

Exchanged ExchangeNames(int folder, const std::string& a, const std::string& b) {
    if (::renameat2(folder, a.c_str(), folder, b.c_str(), RENAME_EXCHANGE) == 0) return Exchanged::Done;
    // EINVAL: a file system that cannot exchange; ENOSYS: a kernel without the call.
    return errno == EINVAL || errno == ENOSYS ? Exchanged::Unsupported : Exchanged::Failed;
}

}  // namespace whole_file
