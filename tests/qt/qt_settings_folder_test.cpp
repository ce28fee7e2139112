// Qt's own settings file (QtProject.conf, written by Qt at every close of a file dialog) lies
// only in a configuration folder of the user's own, held: a folder of another user, or one on
// a way someone else could swap, gets nothing, and a link another member planted under the
// file's name never leads Qt's write into the user's private file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileDialog>
#include <QSettings>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "qt/qt_settings_folder.h"
#include "qt_app.h"
#include "support/planted_link.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FolderListing;
using testing_support::ReadFile;

// XDG_CONFIG_HOME as given while it lives; Qt's settings held anew as the program's start
// holds them, then again as the environment was.
class ConfigHome {
public:
    explicit ConfigHome(const std::string& folder) {
        if (const char* now = std::getenv("XDG_CONFIG_HOME")) kept_ = now;
        ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
        held = qtview::KeepQtSettingsInOwnFolder();
    }
    ~ConfigHome() {
        if (kept_) ::setenv("XDG_CONFIG_HOME", kept_->c_str(), 1);
        else ::unsetenv("XDG_CONFIG_HOME");
        qtview::KeepQtSettingsInOwnFolder();
    }
    ConfigHome(const ConfigHome&) = delete;
    ConfigHome& operator=(const ConfigHome&) = delete;
    std::string held;

private:
    std::optional<std::string> kept_;
};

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
    fs::create_directory(dir.path() / "own");
    ASSERT_EQ(::chmod(dir.file("own").c_str(), 0700), 0);
    const struct {
        const char* config;  // XDG_CONFIG_HOME below the test's folder
        bool kept;
    } rows[] = {
        {"own", true},
        {"own/made", true},     // made where missing
        {"team/theirs", false}, // another user's folder
        {"team/link", false},   // another member's link
        {"team/own", false},    // the user's, on a way another member could swap
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.config);
        const std::string folder = dir.file(row.config);
        {
            ConfigHome home(folder);
            EXPECT_EQ(home.held, row.kept ? folder : "");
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
        if (row.kept) {
            EXPECT_EQ(FolderListing(folder), std::vector<std::string>{"QtProject.conf"});
            EXPECT_NE(ReadFile(folder + "/QtProject.conf").find("[FileDialog]"), std::string::npos);
        }
    }
}

}  // namespace
