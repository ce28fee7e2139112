// The program's own New Folder in its file dialogs (Qt's stays off): a button in the user's
// language that asks for the name, makes the folder in the folder the dialog shows and shows it
// selected; where that folder's path no longer leads to the folder listed, or the name is bad
// or taken, the user is told why and nothing is made, in the folder a link leads to least of all.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QTimer>
#include <QToolButton>

#include <filesystem>
#include <functional>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/system/ui_service.h"
#include "qt/qt_ui_service.h"
#include "qt_app.h"
#include "shown_file_dialog.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using qt_test::Listed;
using qt_test::ShownFileDialog;
using qt_test::ViewOf;
using testing_support::FolderListing;

// The user at the questions the button asks: the name is given, every message read and
// confirmed.
class User {
public:
    explicit User(QString name) : name_(std::move(name)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (!w->isVisible()) continue;
                if (auto* ask = qobject_cast<QInputDialog*>(w)) {
                    asked_ << ask->labelText();
                    if (const char* ordner = std::getenv("KYT_SHOT_DIR"))
                        ask->grab().save(QString(ordner) + QString("/new_folder_asked_%1.png").arg(asked_.size()));
                    ask->setTextValue(name_);
                    ask->accept();
                } else if (auto* box = qobject_cast<QMessageBox*>(w)) {
                    told_ << box->text();
                    if (const char* ordner = std::getenv("KYT_SHOT_DIR"))
                        box->grab().save(QString(ordner) + QString("/new_folder_told_%1.png").arg(told_.size()));
                    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) ok->click();
                    else box->accept();
                }
            }
        });
        timer_.start(10);
    }
    const QStringList& Asked() const { return asked_; }
    const QStringList& Told() const { return told_; }

private:
    QString name_;
    QStringList asked_, told_;
    QTimer timer_;
};

QToolButton* OwnButton(QFileDialog& d) { return d.findChild<QToolButton*>("ownNewFolderButton"); }

// Runs the dialog of r, calls drive with it once its folder lists name, and closes it.
void WithDialog(qtview::QtUiService& ui, const sys::FileDialogRequest& r, const QString& name,
                const std::function<void(QFileDialog&)>& drive) {
    bool ran = false;
    QObject timers;
    QTimer::singleShot(0, &timers, [&] {
        QFileDialog* d = ShownFileDialog();
        if (d && Listed(*d, name).isValid()) {
            drive(*d);
            ran = true;
        }
        if (QFileDialog* still = ShownFileDialog()) still->reject();
    });
    EXPECT_EQ(ui.FileDialog(r), std::nullopt);
    EXPECT_TRUE(ran);
}

}  // namespace

// In the open and the save dialog (and the open dialog for programs), German and English: the
// button beside Qt's hidden one, the name asked, the folder made there and selected in the list;
// again in the folder the user goes on to.
TEST(FileDialogNewFolder, TheButtonAsksTheNameAndTheFolderMadeIsShownSelected) {
    qt_test::App();
    const struct {
        int lang;
        const char* caption;
        const char* question;
    } languages[] = {{1, "Neuer Ordner", "Name des neuen Ordners:"}, {2, "New Folder", "Name of the new folder:"}};
    for (const auto& language : languages) {
        for (const qt_test::DialogKind& kind : qt_test::kDialogKinds) {
            SCOPED_TRACE(std::string(kind.what) + ", " + language.caption);
            testing_support::TempDir dir;
            const fs::path team = dir.path() / "team";
            fs::create_directories(team / "sub");
            testing_support::WriteFile((team / "a.mdb").string(), "team's");
            testing_support::WriteFile((team / "sub/b.mdb").string(), "team's");
            qtview::QtUiService ui;
            ui.FollowLanguage([&language] { return language.lang; });
            WithDialog(ui, qt_test::RequestFor(kind, team.string()), "a.mdb", [&](QFileDialog& d) {
                QToolButton* button = OwnButton(d);
                ASSERT_NE(button, nullptr);
                EXPECT_TRUE(button->isVisible() && button->isEnabled());
                EXPECT_EQ(button->text(), language.caption);
                auto* qts = d.findChild<QToolButton*>("newFolderButton");
                ASSERT_NE(qts, nullptr);
                EXPECT_FALSE(qts->isVisible());
                {
                    User user("Neu ü");
                    button->click();
                    EXPECT_EQ(user.Asked(), QStringList{language.question});
                    EXPECT_EQ(user.Told(), QStringList{});
                }
                ASSERT_TRUE(fs::is_directory(team / "Neu ü"));
                QAbstractItemView* view = ViewOf(d);
                ASSERT_NE(view, nullptr);
                EXPECT_EQ(view->currentIndex().data().toString(), "Neu ü");
                const QModelIndexList selected = view->selectionModel()->selectedRows();
                ASSERT_EQ(selected.size(), 1);
                EXPECT_EQ(selected.front().data().toString(), "Neu ü");
                // For a look at the dialog as the user sees it.
                if (const char* ordner = std::getenv("KYT_SHOT_DIR"))
                    d.grab().save(QString(ordner) + QString("/new_folder_%1_%2.png").arg(language.lang).arg(
                                                        QString(kind.what).replace(' ', '_')));
                // Gone on into another folder, the user makes one there.
                d.setDirectory(QString::fromStdString((team / "sub").string()));
                ASSERT_TRUE(Listed(d, "b.mdb").isValid());
                User again("Neu 2");
                button->click();
                EXPECT_EQ(again.Told(), QStringList{});
                EXPECT_EQ(FolderListing(team / "sub"), (std::vector<std::string>{"Neu 2", "b.mdb"}));
                EXPECT_EQ(ViewOf(d)->currentIndex().data().toString(), "Neu 2");
            });
            EXPECT_EQ(FolderListing(team), (std::vector<std::string>{"Neu ü", "a.mdb", "sub"}));
        }
    }
}

// The shown folder swapped for a link to a private folder after it was listed, a name with
// "/", a name taken: the user is told why, naming the folder, and nothing is made, neither in
// the folder the link leads to nor in the folder moved away.
TEST(FileDialogNewFolder, ASwappedFolderOrABadNameIsToldAndNothingIsMade) {
    qt_test::App();
    const struct {
        const char* what;
        bool swap;
        const char* name;
        const char* told;
    } cases[] = {
        {"the shown folder swapped for a link", true, "made", "\" no longer leads to the folder that was shown."},
        {"a name with a slash", false, "x/y", "\"x/y\": a folder's name holds no \"/\"."},
        {"a name taken", false, "a.mdb", "\"a.mdb\" is already in \""},
    };
    for (const qt_test::DialogKind& kind : qt_test::kDialogKinds) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(kind.what) + ", " + c.what);
            testing_support::TempDir dir;
            const fs::path team = dir.path() / "team", moved = dir.path() / "team.moved", secret = dir.path() / "private";
            for (const fs::path& folder : {team, secret}) fs::create_directory(folder);
            fs::permissions(secret, fs::perms::owner_all);
            testing_support::WriteFile((team / "a.mdb").string(), "team's");
            testing_support::WriteFile((secret / "a.mdb").string(), "mine");
            qtview::QtUiService ui;
            ui.FollowLanguage([] { return 2; });
            WithDialog(ui, qt_test::RequestFor(kind, team.string()), "a.mdb", [&](QFileDialog& d) {
                if (c.swap) {
                    // As the other member's swap would: the list is kept from looking again.
                    auto* model = d.findChild<QFileSystemModel*>();
                    ASSERT_NE(model, nullptr);
                    model->setOption(QFileSystemModel::DontWatchForChanges);
                    fs::rename(team, moved);
                    fs::create_directory_symlink(secret, team);
                }
                QToolButton* button = OwnButton(d);
                ASSERT_NE(button, nullptr);
                User user(c.name);
                button->click();
                ASSERT_EQ(user.Told().size(), 1);
                const std::string told = user.Told().front().toStdString();
                EXPECT_EQ(told.rfind("The folder is not made:\n" + team.string() + "/" + c.name + "\n", 0), 0u) << told;
                EXPECT_NE(told.find(c.told), std::string::npos) << told;
                if (c.swap || std::string(c.name) == "a.mdb")
                    EXPECT_NE(told.find("\"" + team.string() + "\""), std::string::npos) << told;
                EXPECT_TRUE(ShownFileDialog() == &d) << "the dialog stays";
            });
            EXPECT_EQ(FolderListing(secret), std::vector<std::string>{"a.mdb"});
            EXPECT_EQ(FolderListing(c.swap ? moved : team), std::vector<std::string>{"a.mdb"});
        }
    }
}
