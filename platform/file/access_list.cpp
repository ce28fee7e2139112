#include "platform/file/access_list.h"

#include <sys/acl.h>

#include <atomic>
#include <cerrno>

namespace whole_file {

namespace {

std::atomic<int> failureForTest{0};

}  // namespace

bool CopyAccess(int from, int to) {
    acl_t acl = acl_get_fd(from);
    if (!acl) return errno == ENOTSUP || errno == ENOSYS;
    int result = -1;
    if (const int e = failureForTest.load()) errno = e;
    else result = acl_set_fd(to, acl);
    const int e = errno;
    acl_free(acl);
    errno = e;
    return result == 0;
}

void SetAccessFailureForTest(int error) { failureForTest.store(error); }

}  // namespace whole_file
