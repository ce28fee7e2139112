// Qt's own settings file (QtProject.conf, written by Qt at every close of a file dialog) lies
// only in a configuration folder of the user's own, held: a folder of another user, or one on
// a way someone else could swap, gets nothing, and a link another member planted under the
// file's name never leads Qt's write into the user's private file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileDialog>
#include <QSettings>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "qt/qt_settings_folder.h"
#include "qt_app.h"
#include "support/access_lists.h"
#include "support/planted_link.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FolderListing;
using testing_support::ReadFile;

// XDG_CONFIG_HOME as given (nullptr: unset), and HOME where given, while it lives; Qt's settings
// held anew as the program's start holds them, then again as the environment was.
class ConfigHome {
public:
    ConfigHome(const char* config, const char* home) {
        Set("XDG_CONFIG_HOME", config);
        if (home) Set("HOME", home);
        held = qtview::KeepQtSettingsInOwnFolder();
    }
    ~ConfigHome() {
        for (const auto& [name, value] : kept_) {
            if (value) ::setenv(name, value->c_str(), 1);
            else ::unsetenv(name);
        }
        qtview::KeepQtSettingsInOwnFolder();
    }
    ConfigHome(const ConfigHome&) = delete;
    ConfigHome& operator=(const ConfigHome&) = delete;
    std::string held;

private:
    void Set(const char* name, const char* value) {
        const char* now = std::getenv(name);
        kept_.push_back({name, now ? std::optional<std::string>(now) : std::nullopt});
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    std::vector<std::pair<const char*, std::optional<std::string>>> kept_;
};

// The file Qt's own settings (QtProject) go to, in its native and in its INI format.
std::vector<std::string> QtsSettingsFiles() {
    return {QSettings(QSettings::NativeFormat, QSettings::UserScope, "QtProject").fileName().toStdString(),
            QSettings(QSettings::IniFormat, QSettings::UserScope, "QtProject").fileName().toStdString()};
}

bool SameFolder(const std::string& a, const std::string& b) {
    struct stat sa, sb;
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// The settings files below folder (links not followed), sorted.
std::vector<std::string> SettingsFilesBelow(const fs::path& folder) {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.path().filename() == "QtProject.conf") found.push_back(entry.path().lexically_relative(folder).string());
    std::sort(found.begin(), found.end());
    return found;
}

// A file dialog opened and closed again (cancelled): Qt saves its state as it goes.
void CancelledFileDialog() {
    QFileDialog dialog(nullptr, "Save as");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
}

TEST(QtSettingsFolder, OnlyAFolderOfTheUsersOwnGetsQtsSettings) {
    if (::geteuid() != 0) GTEST_SKIP() << "a team's folders and another member's link need the superuser";
    qt_test::App();
    testing_support::TempDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    const std::string secret = testing_support::PrivateFile(dir.path(), testing_support::kSuperuser, "QtProject.conf",
                                                            [](const std::string& p) { testing_support::WriteFile(p, "mine\n"); });
    testing_support::MakeTeamFolder(dir.path() / "team", testing_support::TeamFolders()[0]);
    // Another member's folder in the team's, holding a link to the private file under the
    // settings file's name.
    const std::string theirs = dir.file("team/theirs");
    fs::create_directory(theirs);
    ASSERT_EQ(::chown(theirs.c_str(), testing_support::kOtherMember.uid, testing_support::kTeamGroup), 0);
    ASSERT_EQ(::chmod(theirs.c_str(), 02770), 0);
    testing_support::LinkOf(testing_support::kOtherMember, secret, theirs + "/QtProject.conf");
    // Another member's link to that folder, and a folder of the user's own in the team's.
    testing_support::LinkOf(testing_support::kOtherMember, theirs, dir.file("team/link"));
    fs::create_directory(dir.path() / "team/own");
    ASSERT_EQ(::chmod(dir.file("team/own").c_str(), 0700), 0);
    // Folders of the user's own, and such folders that others may write: their group, all users,
    // or another user through the access list.
    const struct {
        const char* folder;
        mode_t mode;
        const char* access;  // "" for none
    } folders[] = {
        {"own", 0700, ""},
        {"grouped", 0770, ""},
        {"open", 0707, ""},
        {"listed", 0700, "u::rwx,u:1002:rwx,g::---,m::rwx,o::---"},
        {"homes", 0755, ""},
        {"homes/plain", 0755, ""},
        {"homes/plain/.config", 0700, ""},
        {"homes/fresh", 0755, ""},
        {"homes/grouped", 0775, ""},
        {"homes/grouped/.config", 0700, ""},
        {"homes/open", 0757, ""},
        {"homes/open/.config", 0700, ""},
        {"homes/opened", 0755, ""},
        {"homes/opened/.config", 0770, ""},
    };
    for (const auto& f : folders) {
        fs::create_directory(dir.path() / f.folder);
        ASSERT_EQ(::chmod(dir.file(f.folder).c_str(), f.mode), 0);
        if (*f.access) testing_support::SetAccess(dir.file(f.folder), f.access);
    }
    const struct {
        const char* config;  // XDG_CONFIG_HOME below the test's folder (else unset)
        const char* home;    // HOME below the test's folder (else as it is)
        const char* kept;    // the folder Qt's settings go to ("": none)
    } rows[] = {
        {"own", nullptr, "own"},
        {"own/made", nullptr, "own/made"},  // made where missing
        {"own/made", "homes/open", "own/made"},     // the home plays no part: one all users may write
        {"own/made", "homes/missing", "own/made"},  // nor a missing one
        {"grouped", nullptr, ""},           // its group may write it
        {"open", nullptr, ""},              // all users may write it
        {"listed", nullptr, ""},            // another user may write it through its access list
        {"grouped/made", nullptr, ""},      // on a way its group may change
        {"team/theirs", nullptr, ""},       // another user's folder
        {"team/link", nullptr, ""},         // another member's link
        {"team/own", nullptr, ""},          // the user's, on a way another member could swap
        {nullptr, "homes/plain", "homes/plain/.config"},
        {nullptr, "homes/fresh", "homes/fresh/.config"},  // made where missing
        {nullptr, "homes/grouped", ""},                   // a home its group may write
        {nullptr, "homes/open", ""},                      // a home all users may write
        {nullptr, "homes/opened", ""},                    // .config its group may write
    };
    for (const auto& row : rows) {
        const std::string config = row.config ? dir.file(row.config) : "", home = row.home ? dir.file(row.home) : "";
        SCOPED_TRACE(row.config ? "XDG_CONFIG_HOME=" + config : "HOME=" + home);
        const std::string folder = row.config ? config : home + "/.config";
        const bool kept = *row.kept;
        {
            ConfigHome env(row.config ? config.c_str() : nullptr, row.home ? home.c_str() : nullptr);
            EXPECT_EQ(env.held, kept ? dir.file(row.kept) : "");
            // Qt writes its settings into the folder held, through /proc, or nowhere at all.
            for (const std::string& file : QtsSettingsFiles()) {
                if (kept) {
                    EXPECT_EQ(file.rfind("/proc/self/fd/", 0), 0u) << file;
                    EXPECT_TRUE(SameFolder(fs::path(file).parent_path().string(), folder)) << file;
                } else {
                    EXPECT_EQ(fs::path(file).parent_path(), "/dev/null") << file;
                }
            }
            CancelledFileDialog();
        }
        EXPECT_EQ(ReadFile(secret), "mine\n");
        EXPECT_EQ(FolderListing(fs::path(secret).parent_path()), std::vector<std::string>{"QtProject.conf"});
        struct stat st;
        ASSERT_EQ(::lstat((theirs + "/QtProject.conf").c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode));
        EXPECT_EQ(FolderListing(theirs), std::vector<std::string>{"QtProject.conf"});
        EXPECT_EQ(FolderListing(dir.path() / "team"), (std::vector<std::string>{"link", "own", "theirs"}));
        EXPECT_EQ(FolderListing(dir.path() / "team/own"), std::vector<std::string>{});
        if (kept) {
            EXPECT_EQ(FolderListing(folder), std::vector<std::string>{"QtProject.conf"});
            EXPECT_NE(ReadFile(folder + "/QtProject.conf").find("[FileDialog]"), std::string::npos);
            fs::remove(folder + "/QtProject.conf");
        }
        // No settings file anywhere else.
        EXPECT_EQ(SettingsFilesBelow(dir.path()),
                  (std::vector<std::string>{fs::path(secret).lexically_relative(dir.path()).string(), "team/theirs/QtProject.conf"}));
    }
}

}  // namespace
