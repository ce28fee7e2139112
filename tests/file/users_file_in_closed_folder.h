#pragma once
// A file of the user in a folder the user may not write (so that a save of it goes in place),
// with a state folder of the user's own for the journals: for the tests of saves in place.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/as_user.h"
#include "support/stopped_save.h"
#include "support/temp_dir.h"

namespace in_place_test {

// Runs body as account with state as its state folder (the journals' place).
inline bool AsUserWithState(const testing_support::Account& account, const std::string& state,
                            const std::function<void()>& body) {
    return testing_support::RunAs(account, [&] {
        const testing_support::StateHome home(state);
        body();
    });
}

// The journals left in a state folder.
inline std::vector<std::string> JournalsIn(const std::string& state) {
    const std::filesystem::path folder = std::filesystem::path(state) / "kyt-saves";
    return std::filesystem::exists(folder) ? testing_support::FolderListing(folder) : std::vector<std::string>{};
}

class UsersFileInClosedFolder : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        user = testing_support::BoundUser();
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
        fs::create_directory(dir.path() / "data");
        fs::create_directory(dir.path() / "state");
        file = dir.file("data/einseil1.dat");
        state = dir.file("state");
        testing_support::WriteFile(file, kOld);
        if (::geteuid() == 0) {
            for (const std::string& p : {file, state, dir.file("data")})
                ASSERT_EQ(::chown(p.c_str(), user.uid, user.gid), 0);
        }
        ASSERT_EQ(::chmod(state.c_str(), 0700), 0);
        ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
        ASSERT_EQ(::chmod(dir.file("data").c_str(), 0555), 0);
        struct stat st;
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        inode = st.st_ino;
    }
    void TearDown() override { ::chmod(dir.file("data").c_str(), 0755); }

    // Runs body as the user with the state folder as the user's.
    bool AsUser(const std::function<void()>& body) { return AsUserWithState(user, state, body); }

    // The file is the same file, of the user, with its mode; nothing beside it.
    void ExpectSameFile() {
        struct stat st;
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        EXPECT_EQ(st.st_ino, inode);
        EXPECT_EQ(st.st_uid, user.uid);
        EXPECT_EQ(st.st_mode & 07777, 0640u);
        EXPECT_EQ(testing_support::FolderListing(dir.path() / "data"), std::vector<std::string>{"einseil1.dat"});
    }

    // The journals left in the user's state folder.
    std::vector<std::string> Journals() { return JournalsIn(state); }

    static inline const std::string kOld = std::string(3000, 'o') + "\n";
    static inline const std::string kNew = std::string(5000, 'n') + "\n";
    testing_support::TempDir dir;
    testing_support::Account user;
    std::string file, state;
    ino_t inode = 0;
};

}  // namespace in_place_test
