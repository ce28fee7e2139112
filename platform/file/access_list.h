#pragma once
// Who may read and write a file, as its access control list says: given from one open file
// to another exactly as it stands (its mask too).
namespace whole_file {

// Gives the open file to the access list of the open file from; true also where the file
// system keeps no access lists (the mode alone says who may do what). False with errno set
// where the list cannot be given.
bool CopyAccess(int from, int to);

// Tests only: from now on every access list given to a file fails with error (a file system
// that refuses the list); 0 gives them again.
void SetAccessFailureForTest(int error);

// Tests only: from now on reading a file's access list fails with error (ENOTSUP: a file
// system without lists; EIO, EACCES: a list that cannot be read); 0 reads them again.
void SetAccessReadFailureForTest(int error);

}  // namespace whole_file
