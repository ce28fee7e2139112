// The program's file dialogs only choose a name: Qt's own Delete, Rename and New Folder (and a
// file dropped on the list) would act on the shown folder's path text, following every link,
// outside the program's walk. A member who swaps the shown folder for a link to the user's
// private folder while the user confirms must find nothing deleted, renamed, made or moved
// there, whichever way the action is reached.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <filesystem>
#include <functional>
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
using testing_support::ReadFile;

// The dialog's action of the objectName, else the one whose text (without its accelerator)
// is given: an action Qt renamed is still found.
QAction* ActionOf(QFileDialog& d, const char* objectName, const QString& text) {
    if (auto* a = d.findChild<QAction*>(objectName)) return a;
    for (QAction* a : d.findChildren<QAction*>())
        if (QString(a->text()).remove('&') == text) return a;
    return nullptr;
}

QAction* NewFolderAction(QFileDialog& d) { return ActionOf(d, "qt_new_folder_action", "New Folder"); }

// While a Qt action runs a question of its own ("Are you sure you want to delete...?"), the
// question is answered yes, as a user would who means it.
class SayYes {
public:
    SayYes() {
        QObject::connect(&timer_, &QTimer::timeout, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                    if (QAbstractButton* yes = box->button(QMessageBox::Yes)) yes->click();
                    else box->accept();
                }
        });
        timer_.start(10);
    }

private:
    QTimer timer_;
};

void Key(QWidget* to, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier), release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(to, &press);
    QApplication::sendEvent(to, &release);
}

// A name typed into an editor the view opened for the file (a rename, or a new folder's name),
// and confirmed.
void TypeIntoEditor(QFileDialog& d, const QString& name) {
    for (auto* edit : ViewOf(d)->findChildren<QLineEdit*>()) {
        edit->setText(name);
        Key(edit, Qt::Key_Return);
    }
}

// What the user can reach of Qt's writes in the dialog: no Delete, Rename or New Folder enabled,
// in the dialog or in the file's context menu, and a model that refuses every write. Qt's own
// dialog, whatever the platform offers: a platform's dialog has writes of its own.
void OffersNoWrite(QFileDialog& d, const QModelIndex& file) {
    EXPECT_TRUE(d.testOption(QFileDialog::DontUseNativeDialog));
    auto* model = d.findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(model->isReadOnly());
    QAction* del = ActionOf(d, "qt_delete_action", "Delete");
    QAction* rename = ActionOf(d, "qt_rename_action", "Rename");
    QAction* make = NewFolderAction(d);
    ASSERT_TRUE(del && rename && make);
    EXPECT_FALSE(del->isEnabled());
    EXPECT_FALSE(rename->isEnabled());
    EXPECT_FALSE(make->isEnabled() && make->isVisible());
    auto* button = d.findChild<QToolButton*>("newFolderButton");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isEnabled() && button->isVisible());
    // The context menu of the file, as the right mouse button opens it (Qt runs it modal).
    bool shown = false;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        shown = true;
        for (QAction* a : menu->actions())
            if (a == del || a == rename || a == make) EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
        menu->close();
    });
    look.start(10);
    QAbstractItemView* view = ViewOf(d);
    emit view->customContextMenuRequested(view->visualRect(file).center());
    QElapsedTimer waited;
    waited.start();
    while (!shown && waited.elapsed() < 30000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(shown);
}

// One way of reaching a write of Qt's, done on the file selected in the shown dialog.
struct Way {
    const char* what;
    std::function<void(QFileDialog&, const fs::path& elsewhere)> act;
};

const std::vector<Way>& Ways() {
    static const std::vector<Way> ways{
        {"Delete of the context menu",
         [](QFileDialog& d, const fs::path&) { ActionOf(d, "qt_delete_action", "Delete")->trigger(); }},
        {"the Delete key",
         [](QFileDialog& d, const fs::path&) {
             for (auto* shortcut : ViewOf(d)->findChildren<QShortcut*>()) emit shortcut->activated();
         }},
        {"Rename of the context menu",
         [](QFileDialog& d, const fs::path&) {
             ActionOf(d, "qt_rename_action", "Rename")->trigger();
             TypeIntoEditor(d, "renamed.mdb");
         }},
        {"the rename key",
         [](QFileDialog& d, const fs::path&) {
             Key(ViewOf(d), Qt::Key_F2);
             TypeIntoEditor(d, "renamed.mdb");
         }},
        {"New Folder of the context menu",
         [](QFileDialog& d, const fs::path&) {
             NewFolderAction(d)->trigger();
             TypeIntoEditor(d, "made");
         }},
        {"the New Folder button",
         [](QFileDialog& d, const fs::path&) {
             auto* button = d.findChild<QToolButton*>("newFolderButton");
             ASSERT_NE(button, nullptr);
             button->click();
             TypeIntoEditor(d, "made");
         }},
        {"a file dropped on the folder",
         // as the view hands a drop to the dialog's model
         [](QFileDialog& d, const fs::path& elsewhere) {
             QAbstractItemView* view = ViewOf(d);
             for (const Qt::DropAction action : {Qt::MoveAction, Qt::CopyAction, Qt::LinkAction}) {
                 QMimeData data;
                 data.setUrls({QUrl::fromLocalFile(QString::fromStdString((elsewhere / "dropped.mdb").string()))});
                 view->model()->dropMimeData(&data, action, -1, -1, view->rootIndex());
             }
         }},
    };
    return ways;
}

}  // namespace

TEST(FileDialogWritesNothing, NoWayOfQtsDialogWritesThroughTheShownFolder) {
    qt_test::App();
    testing_support::TempDir dir;
    const fs::path team = dir.path() / "team", moved = dir.path() / "team.moved", secret = dir.path() / "private",
                   elsewhere = dir.path() / "elsewhere";
    qtview::QtUiService ui;
    for (const qt_test::DialogKind& kind : qt_test::kDialogKinds) {
        for (const Way& way : Ways()) {
            SCOPED_TRACE(std::string(way.what) + ", " + kind.what);
            for (const fs::path& folder : {team, moved, secret, elsewhere}) fs::remove_all(folder);
            for (const fs::path& folder : {team, secret, elsewhere}) fs::create_directory(folder);
            fs::permissions(secret, fs::perms::owner_all);
            testing_support::WriteFile((team / "a.mdb").string(), "team's");
            testing_support::WriteFile((secret / "a.mdb").string(), "mine");
            testing_support::WriteFile((elsewhere / "dropped.mdb").string(), "dropped");
            const sys::FileDialogRequest r = qt_test::RequestFor(kind, team.string());
            bool ran = false;
            auto drive = [&](QFileDialog* d) {
                ASSERT_NE(d, nullptr);
                const QModelIndex file = Listed(*d, "a.mdb");
                ASSERT_TRUE(file.isValid());
                QAbstractItemView* list = ViewOf(*d);
                list->setFocus();
                list->selectionModel()->setCurrentIndex(file, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
                OffersNoWrite(*d, file);
                // The member's swap comes between two looks of the dialog's model at the folder:
                // the model is kept from looking, so that the test does not hang on when it would.
                auto* model = d->findChild<QFileSystemModel*>();
                ASSERT_NE(model, nullptr);
                model->setOption(QFileSystemModel::DontWatchForChanges);
                fs::rename(team, moved);
                fs::create_directory_symlink(secret, team);
                SayYes yes;
                way.act(*d, elsewhere);
                QApplication::processEvents();
                ran = true;
            };
            QObject timers;
            QTimer::singleShot(0, &timers, [&] {
                drive(ShownFileDialog());
                if (QFileDialog* still = ShownFileDialog()) still->reject();
            });
            EXPECT_EQ(ui.FileDialog(r), std::nullopt);
            EXPECT_TRUE(ran);
            EXPECT_EQ(FolderListing(secret), std::vector<std::string>{"a.mdb"});
            EXPECT_EQ(ReadFile((secret / "a.mdb").string()), "mine");
            EXPECT_EQ(FolderListing(moved), std::vector<std::string>{"a.mdb"});
            EXPECT_EQ(ReadFile((moved / "a.mdb").string()), "team's");
            EXPECT_EQ(FolderListing(elsewhere), std::vector<std::string>{"dropped.mdb"});
        }
    }
}
