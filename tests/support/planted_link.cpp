#include "support/planted_link.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testing_support {

namespace fs = std::filesystem;

void VictimAndSharedFolders(const fs::path& victim, const fs::path& shared, const Account& user,
                            const std::function<void()>& make) {
    ASSERT_EQ(::chown(victim.parent_path().c_str(), user.uid, user.gid), 0);
    fs::create_directory(victim);
    make();
    ASSERT_EQ(::chown(victim.c_str(), user.uid, user.gid), 0);
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(victim))
        ASSERT_EQ(::lchown(e.path().c_str(), user.uid, user.gid), 0) << e.path();
    fs::create_directory(shared);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
}

void PlantLink(const std::string& target, const std::string& link) {
    fs::create_symlink(target, link);
    ASSERT_EQ(::lchown(link.c_str(), kSecondUser.uid, static_cast<gid_t>(-1)), 0);
}

}  // namespace testing_support
