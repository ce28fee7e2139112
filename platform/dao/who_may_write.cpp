#include "platform/dao/who_may_write.h"

#include <acl/libacl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/acl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <vector>

namespace dao::detail {

namespace {

// The groups the user is a member of by the system's account database; false for a user
// without an entry there.
bool GroupsOf(uid_t user, std::vector<gid_t>& groups) {
    const long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    struct passwd entry;
    struct passwd* found = nullptr;
    while (::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) == ERANGE) buffer.resize(buffer.size() * 2);
    if (!found) return false;
    int count = 32;
    groups.resize(static_cast<std::size_t>(count));
    while (::getgrouplist(found->pw_name, found->pw_gid, groups.data(), &count) < 0) {
        if (count <= static_cast<int>(groups.size())) count = static_cast<int>(groups.size()) * 2;
        groups.resize(static_cast<std::size_t>(count));
    }
    groups.resize(static_cast<std::size_t>(count));
    return true;
}

bool MemberOfAny(uid_t user, const std::vector<gid_t>& writing) {
    if (writing.empty()) return false;
    std::vector<gid_t> groups;
    if (!GroupsOf(user, groups)) return false;
    for (const gid_t g : writing)
        if (std::find(groups.begin(), groups.end(), g) != groups.end()) return true;
    return false;
}

// Who a file's mode and access list let write it besides its owner: its group (the group bits,
// or the access list's group entry under the mask), the users and groups its access list names
// (under the mask), and others.
struct Writers {
    bool group = false;
    bool others = false;
    std::vector<uid_t> users;
    std::vector<gid_t> groups;
    std::vector<uid_t> named;  // every user the access list names: that entry alone decides for them
};

// The writers of the file of status st; fd: a descriptor of it for its access list (-1: by its
// mode alone).
Writers WritersOf(const struct stat& st, int fd) {
    Writers w;
    w.others = st.st_mode & S_IWOTH;
    acl_t acl = fd >= 0 ? acl_get_fd(fd) : nullptr;
    if (!acl) {
        w.group = st.st_mode & S_IWGRP;
        return w;
    }
    bool mask = true, group = false;
    acl_entry_t entry;
    for (int at = ACL_FIRST_ENTRY; acl_get_entry(acl, at, &entry) == 1; at = ACL_NEXT_ENTRY) {
        acl_tag_t tag;
        acl_permset_t perms;
        if (acl_get_tag_type(entry, &tag) != 0 || acl_get_permset(entry, &perms) != 0) continue;
        const bool writes = acl_get_perm(perms, ACL_WRITE) == 1;
        if (tag == ACL_MASK) {
            mask = writes;
        } else if (tag == ACL_GROUP_OBJ) {
            group = writes;
        } else if (tag == ACL_USER || (tag == ACL_GROUP && writes)) {
            if (void* who = acl_get_qualifier(entry)) {
                if (tag == ACL_GROUP) {
                    w.groups.push_back(*static_cast<gid_t*>(who));
                } else {
                    w.named.push_back(*static_cast<uid_t*>(who));
                    if (writes) w.users.push_back(*static_cast<uid_t*>(who));
                }
                acl_free(who);
            }
        }
    }
    acl_free(acl);
    if (!mask) {
        w.users.clear();
        w.groups.clear();
    }
    w.group = group && mask;
    return w;
}

bool Contains(const std::vector<uid_t>& users, uid_t user) {
    return std::find(users.begin(), users.end(), user) != users.end();
}

}  // namespace

bool MayWrite(uid_t user, const DataSetRights& ds) {
    if (user == ::geteuid() || user == 0) return true;
    if (!ds.known) return false;
    if (user == ds.st.st_uid || (ds.st.st_mode & S_IWOTH)) return true;
    const Writers w = WritersOf(ds.st, ds.fd);
    if (Contains(w.named, user)) return Contains(w.users, user);
    std::vector<gid_t> writing = w.groups;
    if (w.group) writing.push_back(ds.st.st_gid);
    return MemberOfAny(user, writing);
}

namespace {

// Whether the data set lets every member of group write it, whoever they are: its group may,
// or a group entry of its access list names the group, or all may. Its members are not counted.
bool GroupMayWrite(gid_t group, const DataSetRights& ds, const Writers& writers) {
    if (!ds.known) return false;
    return writers.others || (writers.group && group == ds.st.st_gid) ||
           std::find(writers.groups.begin(), writers.groups.end(), group) != writers.groups.end();
}

// Whether everyone the file's rights let write it (left_fd: for its access list; -1: its others
// alone, the rest judged once opened) may write the data set too.
bool OnlyWritersOfTheDataSet(const struct stat& left, int left_fd, const DataSetRights& ds) {
    if (left_fd < 0) return !(left.st_mode & S_IWOTH) || (ds.known && (ds.st.st_mode & S_IWOTH));
    const Writers file = WritersOf(left, left_fd);
    if (!file.group && !file.others && file.users.empty() && file.groups.empty()) return true;
    const Writers data_set = ds.known ? WritersOf(ds.st, ds.fd) : Writers{};
    if (file.others && !data_set.others) return false;
    if (file.group && !GroupMayWrite(left.st_gid, ds, data_set)) return false;
    for (const uid_t user : file.users)
        if (!MayWrite(user, ds)) return false;
    for (const gid_t group : file.groups)
        if (!GroupMayWrite(group, ds, data_set)) return false;
    return true;
}

}  // namespace

Use Judge(const struct stat& left, const DataSetRights& ds, int left_fd) {
    if (!S_ISREG(left.st_mode)) return Use::NotRegular;
    if (left.st_nlink > 1) return Use::MoreNames;
    if (!MayWrite(left.st_uid, ds)) return Use::MayNotWrite;
    return OnlyWritersOfTheDataSet(left, left_fd, ds) ? Use::Trusted : Use::OthersMayWrite;
}

}  // namespace dao::detail
