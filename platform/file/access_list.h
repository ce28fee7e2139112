#pragma once
// Who may read and write a file, as its access control list says: given from one open file
// to another exactly as it stands (its mask too).
#include <sys/types.h>

namespace whole_file {

// Gives the open file to the access list of the open file from; true also where the file
// system keeps no access lists (the mode alone says who may do what). False with errno set
// where the list cannot be given.
bool CopyAccess(int from, int to);

// Gives the open file fd, just made in the held folder with no right for anyone but this user,
// the rights open(2) gives a file made there with mode: the folder's default access list under
// mode, else mode under the process's mask (where the folder cannot be looked at through the
// system's view of open files, it stays this user's alone). False with errno set where they
// cannot be given, or the folder's default list cannot be read.
bool GiveMadeRights(int folder, int fd, mode_t mode);

// Tests only: from now on every access list given to a file fails with error (a file system
// that refuses the list); 0 gives them again.
void SetAccessFailureForTest(int error);

// Tests only: from now on reading a file's access list fails with error (ENOTSUP: a file
// system without lists; EIO, EACCES: a list that cannot be read); 0 reads them again.
void SetAccessReadFailureForTest(int error);

}  // namespace whole_file
