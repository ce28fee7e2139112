#pragma once
// Who may have left a file beside a data set: the trust rule for what lies under the names of
// its journal, write-ahead log and shared-memory file. Such a file is used only where whoever
// wrote it could have written the data set itself, so that using it gives no one more than the
// data set's own rights: a regular file of one name that no one may write but users who may
// write the data set (its owner, and every user, group and others its mode and access list let
// write it). Who owns a file tells who may change its rights, not who chose its content: a file
// moved in keeps the rights it had where it was written.
#include <sys/stat.h>
#include <sys/types.h>

namespace dao::detail {

// The data set a file beside it belongs to, as the engine has it open: its status, and a
// descriptor of it for its access list (-1: judged by its mode alone). Not known: nobody but
// this process's user and the superuser counts as one who may write it.
struct DataSetRights {
    bool known = false;
    struct stat st {};
    int fd = -1;
};

// Whether user may write the data set: this process's user, the superuser, its owner, or one its
// mode and access list let write (a group's right by the system's account database; under an
// access list, its mask bounds the named entries and the groups').
bool MayWrite(uid_t user, const DataSetRights& data_set);

enum class Use {
    Trusted,
    NotRegular,   // a FIFO, a device, a socket, a folder, a link
    MoreNames,    // a regular file with another name: whoever may write any of its names could
                  // have chosen its content
    MayNotWrite,  // a regular file of a user who may not write the data set
    OthersMayWrite,  // a regular file of a user who may write the data set, whose mode or access
                     // list lets others write it who may not write the data set
};

// What a file beside the data set (its status, as opened or looked at) may be used as. left_fd:
// a descriptor of that very file, for its access list; -1 where it is only looked at: then its
// group's and access list's writers are not judged yet (its descriptor is, once opened).
Use Judge(const struct stat& left, const DataSetRights& data_set, int left_fd = -1);

}  // namespace dao::detail
