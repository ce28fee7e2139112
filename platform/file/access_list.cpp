#include "platform/file/access_list.h"

#include <acl/libacl.h>
#include <sys/acl.h>

#include <algorithm>
#include <atomic>
#include <cerrno>

namespace whole_file {

namespace {

using Kind = AccessEntry::Kind;

std::atomic<int> failureForTest{0};

// The list given to the open file, or the failure a test asked for.
int SetAcl(int fd, acl_t acl) {
    if (const int e = failureForTest.load()) {
        errno = e;
        return -1;
    }
    return acl_set_fd(fd, acl);
}

struct AclHandle {
    acl_t acl;
    ~AclHandle() {
        if (acl) acl_free(acl);
    }
};

constexpr struct {
    acl_tag_t tag;
    Kind kind;
} kTags[] = {{ACL_USER_OBJ, Kind::Owner},
             {ACL_USER, Kind::User},
             {ACL_GROUP_OBJ, Kind::OwningGroup},
             {ACL_GROUP, Kind::Group},
             {ACL_OTHER, Kind::Other}};

unsigned RightsOf(acl_entry_t entry) {
    acl_permset_t set;
    if (acl_get_permset(entry, &set) != 0) return 0;
    return (acl_get_perm(set, ACL_READ) == 1 ? 4u : 0u) | (acl_get_perm(set, ACL_WRITE) == 1 ? 2u : 0u) |
           (acl_get_perm(set, ACL_EXECUTE) == 1 ? 1u : 0u);
}


// Whether the entry is one of the group class, which a mask limits.
bool Masked(Kind kind) { return kind == Kind::User || kind == Kind::OwningGroup || kind == Kind::Group; }

bool Add(acl_t& acl, acl_tag_t tag, unsigned id, unsigned rights) {
    acl_entry_t entry;
    acl_permset_t set;
    if (acl_create_entry(&acl, &entry) != 0 || acl_set_tag_type(entry, tag) != 0) return false;
    if ((tag == ACL_USER || tag == ACL_GROUP) && acl_set_qualifier(entry, &id) != 0) return false;
    if (acl_get_permset(entry, &set) != 0 || acl_clear_perms(set) != 0) return false;
    if ((rights & 4) && acl_add_perm(set, ACL_READ) != 0) return false;
    if ((rights & 2) && acl_add_perm(set, ACL_WRITE) != 0) return false;
    if ((rights & 1) && acl_add_perm(set, ACL_EXECUTE) != 0) return false;
    return acl_set_permset(entry, set) == 0;
}

std::optional<AccessList> FromAcl(acl_t acl) {
    AclHandle h{acl};
    if (!h.acl) return std::nullopt;
    AccessList list;
    unsigned mask = 7;
    acl_entry_t entry;
    for (int which = ACL_FIRST_ENTRY; acl_get_entry(h.acl, which, &entry) == 1; which = ACL_NEXT_ENTRY) {
        acl_tag_t tag;
        if (acl_get_tag_type(entry, &tag) != 0) continue;
        if (tag == ACL_MASK) {
            mask = RightsOf(entry);
            continue;
        }
        for (const auto& t : kTags) {
            if (t.tag != tag) continue;
            unsigned id = 0;
            if (tag == ACL_USER || tag == ACL_GROUP) {
                void* q = acl_get_qualifier(entry);
                if (!q) break;
                id = *static_cast<id_t*>(q);
                acl_free(q);
            }
            list.push_back({t.kind, id, RightsOf(entry)});
        }
    }
    for (AccessEntry& e : list)
        if (Masked(e.kind)) e.rights &= mask;
    SortEntries(list);
    return list;
}

}  // namespace

std::optional<AccessList> AccessOf(int fd) { return FromAcl(acl_get_fd(fd)); }

std::optional<AccessList> AccessOf(const std::string& path) { return FromAcl(acl_get_file(path.c_str(), ACL_TYPE_ACCESS)); }

bool CopyAccess(const std::string& path, int fd) {
    AclHandle h{acl_get_file(path.c_str(), ACL_TYPE_ACCESS)};
    return h.acl && SetAcl(fd, h.acl) == 0;
}

bool GiveAccess(int fd, const AccessList& list) {
    AclHandle h{acl_init(static_cast<int>(list.size()) + 1)};
    if (!h.acl) return false;
    unsigned group_class = 0;
    bool further = false;
    for (const AccessEntry& e : list) {
        for (const auto& t : kTags)
            if (t.kind == e.kind && !Add(h.acl, t.tag, e.id, e.rights)) return false;
        if (Masked(e.kind)) group_class |= e.rights;
        further = further || e.kind == Kind::User || e.kind == Kind::Group;
    }
    // Every entry holds the rights it gives, so the mask only has to let them all through.
    if (further && !Add(h.acl, ACL_MASK, 0, group_class)) return false;
    if (acl_valid(h.acl) != 0) {
        errno = EINVAL;
        return false;
    }
    return SetAcl(fd, h.acl) == 0;
}

void SortEntries(AccessList& list) {
    std::sort(list.begin(), list.end(), [](const AccessEntry& a, const AccessEntry& b) {
        return a.kind != b.kind ? a.kind < b.kind : a.id < b.id;
    });
}

AccessList FromMode(mode_t mode) {
    return {{Kind::Owner, 0, (mode >> 6) & 7u}, {Kind::OwningGroup, 0, (mode >> 3) & 7u}, {Kind::Other, 0, mode & 7u}};
}

mode_t ModeOf(const AccessList& list) {
    mode_t mode = 0;
    for (const AccessEntry& e : list) {
        if (e.kind == Kind::Owner) mode |= e.rights << 6;
        if (e.kind == Kind::OwningGroup) mode |= e.rights << 3;
        if (e.kind == Kind::Other) mode |= e.rights;
    }
    return mode;
}

const AccessEntry* Find(const AccessList& list, Kind kind, unsigned id) {
    for (const AccessEntry& e : list)
        if (e.kind == kind && e.id == id) return &e;
    return nullptr;
}

AccessList Handed(const AccessList& list, uid_t old_owner, gid_t old_group, uid_t new_owner, gid_t new_group,
                  unsigned writer_rights) {
    const AccessEntry* other = Find(list, Kind::Other);
    const unsigned others = other ? other->rights : 0;
    AccessList out;
    for (const AccessEntry& e : list) {
        switch (e.kind) {
            case Kind::Owner:
                if (new_owner == old_owner) {
                    out.push_back(e);
                } else {
                    out.push_back({Kind::Owner, 0, writer_rights});
                    // The superuser needs no entry of its own.
                    if (old_owner != 0) out.push_back({Kind::User, old_owner, e.rights});
                }
                break;
            case Kind::User:
                if (new_owner == old_owner || (e.id != new_owner && e.id != old_owner)) out.push_back(e);
                break;
            case Kind::OwningGroup:
                if (new_group == old_group) {
                    out.push_back(e);
                } else {
                    const AccessEntry* had = Find(list, Kind::Group, new_group);
                    out.push_back({Kind::OwningGroup, 0, had ? had->rights : others});
                    out.push_back({Kind::Group, old_group, e.rights});
                }
                break;
            case Kind::Group:
                if (new_group == old_group || (e.id != new_group && e.id != old_group)) out.push_back(e);
                break;
            case Kind::Other: out.push_back(e); break;
        }
    }
    SortEntries(out);
    return out;
}

void SetAccessFailureForTest(int error) { failureForTest.store(error); }

}  // namespace whole_file
