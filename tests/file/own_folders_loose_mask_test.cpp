// The user's own folders (the journals' state folder, the configuration folder) are made the
// user's alone (0700) whatever the process's mask: under a loose mask such as 002 a folder
// made 0777 would be its group's to write, and then refused as a folder of the user's own. A
// home folder that is not there is never made: only below one that is.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/file/own_folder.h"
#include "platform/file/save_journal.h"
#include "support/as_user.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

// The process's mask as given while this object lives.
class Mask {
public:
    explicit Mask(mode_t mask) : kept_(::umask(mask)) {}
    ~Mask() { ::umask(kept_); }
    Mask(const Mask&) = delete;
    Mask& operator=(const Mask&) = delete;

private:
    mode_t kept_;
};

// An environment variable as given (or unset) while this object lives.
class Variable {
public:
    Variable(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* now = std::getenv(name)) kept_ = now;
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }
    ~Variable() {
        if (kept_) ::setenv(name_, kept_->c_str(), 1);
        else ::unsetenv(name_);
    }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

private:
    const char* name_;
    std::optional<std::string> kept_;
};

mode_t ModeOf(const std::string& p) {
    struct stat st;
    return ::lstat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// The configuration folder held as Qt's settings are given theirs.
std::string ConfigFolder() {
    const whole_file::UserFolder config = whole_file::UserFolderOf("XDG_CONFIG_HOME", {".config"});
    whole_file::OwnFolder held;
    return whole_file::HoldOwnFolder(config.base, config.own_base, config.below, true, 022, false, held) ? held.path
                                                                                                         : "";
}

}  // namespace

TEST(OwnFoldersUnderALooseMask, AreMadeTheUsersAloneAndUsed) {
    const testing_support::Account user = testing_support::BoundUser();
    TempDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    fs::create_directory(dir.path() / "home");
    ASSERT_EQ(::chmod(dir.file("home").c_str(), 0700), 0);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(dir.file("home").c_str(), user.uid, user.gid), 0);
        ASSERT_EQ(::chown(dir.path().c_str(), user.uid, user.gid), 0);
    }
    const std::string home = dir.file("home");
    EXPECT_TRUE(testing_support::RunAs(user, [&] {
        const Mask loose(002);
        {
            const Variable h("HOME", home), state("XDG_STATE_HOME", std::nullopt), config("XDG_CONFIG_HOME", std::nullopt);
            EXPECT_EQ(whole_file::JournalFolder(true), home + "/.local/state/kyt-saves");
            for (const char* made : {"/.local", "/.local/state", "/.local/state/kyt-saves"})
                EXPECT_EQ(ModeOf(home + made), 0700u) << made;
            EXPECT_EQ(ConfigFolder(), home + "/.config");
            EXPECT_EQ(ModeOf(home + "/.config"), 0700u);
        }
        {
            // Folders the variables name, missing: the user's own to make.
            const Variable h("HOME", home), state("XDG_STATE_HOME", dir.file("state")),
                config("XDG_CONFIG_HOME", dir.file("config"));
            EXPECT_EQ(whole_file::JournalFolder(true), dir.file("state/kyt-saves"));
            EXPECT_EQ(ModeOf(dir.file("state")), 0700u);
            EXPECT_EQ(ModeOf(dir.file("state/kyt-saves")), 0700u);
            EXPECT_EQ(ConfigFolder(), dir.file("config"));
            EXPECT_EQ(ModeOf(dir.file("config")), 0700u);
        }
    }));
}

TEST(OwnFoldersUnderALooseMask, AMissingHomeFolderIsNotMade) {
    const testing_support::Account user = testing_support::BoundUser();
    TempDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    if (::geteuid() == 0) ASSERT_EQ(::chown(dir.path().c_str(), user.uid, user.gid), 0);
    const std::string home = dir.file("home");
    EXPECT_TRUE(testing_support::RunAs(user, [&] {
        const Mask loose(002);
        const Variable h("HOME", home), state("XDG_STATE_HOME", std::nullopt), config("XDG_CONFIG_HOME", std::nullopt);
        EXPECT_EQ(whole_file::JournalFolder(true), "");
        EXPECT_EQ(ConfigFolder(), "");
        EXPECT_FALSE(fs::exists(home));
    }));
}

// Where XDG_STATE_HOME and XDG_CONFIG_HOME name the user's folders, the home folder plays no
// part: one that is missing, that others may write, or that another user owns stops neither the
// journals' folder nor the configuration folder, and nothing is made in its place.
TEST(OwnFoldersUnderALooseMask, TheHomeCountsForNothingWhereTheVariablesNameTheFolders) {
    const testing_support::Account user = testing_support::BoundUser();
    const struct {
        const char* what;
        mode_t mode;       // the home's (0: none there)
        bool others;       // another user's
    } homes[] = {
        {"a missing home", 0, false},
        {"a home all users may write", 0777, false},
        {"another user's home", 0700, true},
    };
    for (const auto& h : homes) {
        SCOPED_TRACE(h.what);
        if (h.others && ::geteuid() != 0) continue;  // a folder of another user needs the superuser
        TempDir dir;
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
        if (::geteuid() == 0) ASSERT_EQ(::chown(dir.path().c_str(), user.uid, user.gid), 0);
        const std::string home = dir.file("home");
        if (h.mode != 0) {
            fs::create_directory(home);
            const testing_support::Account& owner = h.others ? testing_support::kSecondUser : user;
            if (::geteuid() == 0) ASSERT_EQ(::chown(home.c_str(), owner.uid, owner.gid), 0);
            ASSERT_EQ(::chmod(home.c_str(), h.mode), 0);
        }
        EXPECT_TRUE(testing_support::RunAs(user, [&] {
            const Variable at_home("HOME", home), state("XDG_STATE_HOME", dir.file("state")),
                config("XDG_CONFIG_HOME", dir.file("config"));
            EXPECT_EQ(whole_file::JournalFolder(true), dir.file("state/kyt-saves"));
            EXPECT_EQ(ConfigFolder(), dir.file("config"));
        }));
        EXPECT_EQ(fs::exists(home), h.mode != 0);
        if (h.mode != 0 && !h.others) EXPECT_TRUE(fs::is_empty(home));
    }
}
