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

}  // namespace

bool MayWrite(uid_t user, const DataSetRights& ds) {
    if (user == ::geteuid() || user == 0) return true;
    if (!ds.known) return false;
    if (user == ds.st.st_uid || (ds.st.st_mode & S_IWOTH)) return true;
    acl_t acl = ds.fd >= 0 ? acl_get_fd(ds.fd) : nullptr;
    if (!acl) return (ds.st.st_mode & S_IWGRP) && MemberOfAny(user, {ds.st.st_gid});
    bool mask = true, named = false, named_writes = false;
    std::vector<gid_t> writing;
    acl_entry_t entry;
    for (int at = ACL_FIRST_ENTRY; acl_get_entry(acl, at, &entry) == 1; at = ACL_NEXT_ENTRY) {
        acl_tag_t tag;
        acl_permset_t perms;
        if (acl_get_tag_type(entry, &tag) != 0 || acl_get_permset(entry, &perms) != 0) continue;
        const bool writes = acl_get_perm(perms, ACL_WRITE) == 1;
        if (tag == ACL_MASK) {
            mask = writes;
        } else if (tag == ACL_USER) {
            if (auto* who = static_cast<uid_t*>(acl_get_qualifier(entry))) {
                if (*who == user) {
                    named = true;
                    named_writes = writes;
                }
                acl_free(who);
            }
        } else if (tag == ACL_GROUP_OBJ && writes) {
            writing.push_back(ds.st.st_gid);
        } else if (tag == ACL_GROUP && writes) {
            if (auto* group = static_cast<gid_t*>(acl_get_qualifier(entry))) {
                writing.push_back(*group);
                acl_free(group);
            }
        }
    }
    acl_free(acl);
    if (named) return named_writes && mask;
    return mask && MemberOfAny(user, writing);
}

Use Judge(const struct stat& left, const DataSetRights& ds) {
    if (!S_ISREG(left.st_mode)) return Use::NotRegular;
    if (left.st_nlink > 1) return Use::MoreNames;
    return MayWrite(left.st_uid, ds) ? Use::Trusted : Use::MayNotWrite;
}

}  // namespace dao::detail
