#pragma once
// Who may read and write a file, as its access control list says (the mode's three classes
// where the file has no further entries): read from a file, changed, and given to another.
// Rights are the mode's bits of one class: 4 read, 2 write, 1 execute (search).
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace whole_file {

struct AccessEntry {
    enum class Kind { Owner, User, OwningGroup, Group, Other };
    Kind kind;
    unsigned id = 0;  // the user or group of a User or Group entry
    unsigned rights = 0;
    friend bool operator==(const AccessEntry&, const AccessEntry&) = default;
};

// The entries with the rights they really give (a mask applied), in a fixed order; no mask
// entry: it is worked out again whenever the list is given to a file.
using AccessList = std::vector<AccessEntry>;

// The list of the open file, or nothing (errno set) where the file system keeps none; a file
// without further entries gives its mode's three classes.
std::optional<AccessList> AccessOf(int fd);
std::optional<AccessList> AccessOf(const std::string& path);  // of the file at path, after its links

// Gives the open file exactly list's rights (its mode's permission bits too); false with errno
// set when the file system refuses it. A list of the three classes alone removes any further
// entries the file had.
bool GiveAccess(int fd, const AccessList& list);

// Gives the open file the access list of the file at path exactly as it stands (its mask
// too); false with errno set where either file system refuses it.
bool CopyAccess(const std::string& path, int fd);

// The list of a file system that keeps none: the mode's three classes.
AccessList FromMode(mode_t mode);

// The permission bits of the list's three classes (further entries left out).
mode_t ModeOf(const AccessList& list);

// Puts the list in the fixed order, in which two lists of the same rights compare equal.
void SortEntries(AccessList& list);

// The entry of the kind (and id), nullptr where there is none.
const AccessEntry* Find(const AccessList& list, AccessEntry::Kind kind, unsigned id = 0);

// The same rights for everyone after the file passed from old_owner and old_group to
// new_owner and new_group (a save by another user, who could not give it back): the new
// owner gets writer_rights, what it had; the former owner and group keep theirs through
// entries of their own; the new group keeps what its members had (their group's entry, or
// the others' rights).
AccessList Handed(const AccessList& list, uid_t old_owner, gid_t old_group, uid_t new_owner, gid_t new_group,
                  unsigned writer_rights);

// Tests only: from now on every access list given to a file fails with error (a file system
// that refuses the list); 0 gives them again.
void SetAccessFailureForTest(int error);

}  // namespace whole_file
