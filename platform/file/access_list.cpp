#include "platform/file/access_list.h"

#include <sys/acl.h>

#include <atomic>
#include <cerrno>

namespace whole_file {

namespace {

std::atomic<int> failureForTest{0};
std::atomic<int> readFailureForTest{0};

}  // namespace

bool CopyAccess(int from, int to) {
    acl_t acl = nullptr;
    if (const int e = readFailureForTest.load()) errno = e;
    else acl = acl_get_fd(from);
    // Only a file system that keeps no lists has none to give; a list that cannot be read is
    // not given.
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

void SetAccessReadFailureForTest(int error) { readFailureForTest.store(error); }

}  // namespace whole_file
