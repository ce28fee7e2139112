// The Qt file dialog as the path dialog asks for it: no "replace it?" question unless
// the request carries the overwrite-prompt flag, filters by the pattern a description
// names, and no listing pattern offered as the chosen name.
#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractItemView>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <filesystem>
#include <functional>

#include "platform/system/ui_service.h"
#include "qt/qt_ui_service.h"
#include "qt_app.h"
#include "support/temp_dir.h"

namespace {

using qt_test::App;

QFileDialog* OpenFileDialog() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) return d;
    return nullptr;
}

// Runs the check on the next file dialog, then accepts (or rejects) it. A message box
// that comes up meanwhile is counted and closed, so a question can never hang the test.
// Its timers end with it: a late one would otherwise close the next test's question.
struct DialogProbe {
    int questions = 0;
    QObject timers;
    void Next(std::function<void(QFileDialog&)> check, bool accept) {
        QTimer::singleShot(0, &timers, [this, check, accept] {
            QFileDialog* d = OpenFileDialog();
            ASSERT_NE(d, nullptr);
            check(*d);
            QTimer::singleShot(50, &timers, [this] {
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                        ++questions;
                        box->reject();
                    }
                }
                if (QFileDialog* still = OpenFileDialog()) still->reject();
            });
            if (accept) static_cast<QDialog*>(d)->accept();
            else d->reject();
        });
    }
};

QString NameBoxText(QFileDialog& d) {
    auto* edit = d.findChild<QLineEdit*>("fileNameEdit");
    return edit ? edit->text() : QString("<no name box>");
}

sys::FileDialogRequest Request(const std::string& dir, const char* filter, const char* ext, const char* name) {
    sys::FileDialogRequest r;
    r.save = true;
    r.title = "Verzeichnispfad der Standardfall-Daten festlegen...";
    r.filter = filter;
    r.filterIndex = 1;
    r.flags = sys::cdlOFNHideReadOnly;
    r.defaultExt = ext;
    r.initDir = dir;
    r.fileName = name;
    return r;
}

}  // namespace

TEST(QtFileDialog, ChoosingAnExistingFileAsksNothingWithoutTheOverwriteFlag) {
    App();
    testing_support::TempDir dir;
    const std::string existing = dir.file("stcas.mdb");
    testing_support::WriteFile(existing, "db");
    qtview::QtUiService ui;
    DialogProbe probe;

    sys::FileDialogRequest r = Request(dir.path().string(), "Access-database (*.mdb)", "mdb", "stcas.mdb");
    probe.Next([](QFileDialog& d) { EXPECT_TRUE(d.testOption(QFileDialog::DontConfirmOverwrite)); }, true);
    EXPECT_EQ(ui.FileDialog(r), existing);
    EXPECT_EQ(probe.questions, 0);
    EXPECT_EQ(testing_support::ReadFile(existing), "db");

    // With the flag the question comes, as the caller asked.
    r.flags = sys::cdlOFNHideReadOnly + sys::cdlOFNOverwritePrompt;
    probe.Next([](QFileDialog& d) { EXPECT_FALSE(d.testOption(QFileDialog::DontConfirmOverwrite)); }, true);
    ui.FileDialog(r);
    EXPECT_EQ(probe.questions, 1);
}

TEST(QtFileDialog, ADescriptionWithoutPatternStillFiltersAndTheListingPatternIsNoName) {
    App();
    testing_support::TempDir dir;
    qtview::QtUiService ui;
    DialogProbe probe;
    probe.Next(
        [](QFileDialog& d) {
            EXPECT_EQ(d.nameFilters(), QStringList{"Access-database (*.mdb)"});
            EXPECT_EQ(d.defaultSuffix(), "mdb");
            EXPECT_EQ(NameBoxText(d), "");
        },
        false);
    EXPECT_EQ(ui.FileDialog(Request(dir.path().string(), "Access-database (*.mdb)", "mdb", "*.mdb")), std::nullopt);

    // The program kind: both filters, the first chosen, no suffix appended.
    probe.Next(
        [](QFileDialog& d) {
            EXPECT_EQ(d.nameFilters(), (QStringList{"Programs (*.exe)", "all files (*)"}));
            EXPECT_EQ(d.selectedNameFilter(), "Programs (*.exe)");
            EXPECT_EQ(d.defaultSuffix(), "");
            d.selectFile("qlim");
        },
        true);
    EXPECT_EQ(ui.FileDialog(Request(dir.path().string(), "Programs (*.exe)|*.exe|all files (*.*)|*.*", "", "*.exe")),
              dir.file("qlim"));
}

// The program entry lists the files the user may run, whatever their name; the entry
// for all files lists the rest as well. The dialog opens only an existing file.
TEST(QtFileDialog, TheProgramFilterListsWhatMayBeRun) {
    App();
    testing_support::TempDir dir;
    const std::string program = dir.file("qlim"), data = dir.file("leiter.txt");
    testing_support::WriteFile(program, "#!/bin/sh\n");
    testing_support::WriteFile(data, "x");
    std::filesystem::permissions(program, std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);
    // The names the dialog's list shows, once its folder is read (the dialog reads it in
    // the background): as many as expected, or what is there after a long wait.
    auto listed = [&](QFileDialog& d, qsizetype expected) {
        auto* view = d.findChild<QAbstractItemView*>("listView");
        QStringList names;
        QElapsedTimer waited;
        waited.start();
        do {
            QApplication::processEvents(QEventLoop::AllEvents, 50);
            names.clear();
            if (!view) break;
            const QModelIndex root = view->rootIndex();
            for (int row = 0; row < view->model()->rowCount(root); ++row)
                names << view->model()->index(row, 0, root).data().toString();
            names.sort();
        } while (names.size() != expected && waited.elapsed() < 30000);
        return names;
    };
    qtview::QtUiService ui;
    DialogProbe probe;
    sys::FileDialogRequest r;
    r.title = "Verzeichnispfad der Seildatenbank festlegen...";
    r.filter = "Ausführbare Programme|*|Alle Dateien (*)|*";
    r.filterIndex = 1;
    r.executableFilter = 1;
    r.initDir = dir.path().string();
    probe.Next(
        [&](QFileDialog& d) {
            EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptOpen);
            EXPECT_EQ(d.fileMode(), QFileDialog::ExistingFile);
            EXPECT_EQ(d.nameFilters(), (QStringList{"Ausführbare Programme (*)", "Alle Dateien (*)"}));
            EXPECT_EQ(listed(d, 1), QStringList{"qlim"});
            d.selectNameFilter("Alle Dateien (*)");
            emit d.filterSelected("Alle Dateien (*)");
            EXPECT_EQ(listed(d, 2), (QStringList{"leiter.txt", "qlim"}));
        },
        false);
    EXPECT_EQ(ui.FileDialog(r), std::nullopt);
}

TEST(QtFileDialog, ConvertsFiltersWithoutPatterns) {
    struct Case { const char* vb; const char* qt; };
    for (Case c : {Case{"Access-database (*.mdb)", "Access-database (*.mdb)"},
                   Case{"Excel (*.xls;*.xlsx)", "Excel (*.xls *.xlsx)"},
                   Case{"Access (*.mdb)|*.mdb|Alle (*.*)", "Access (*.mdb);;Alle (*)"},
                   Case{"nur Text", ""}}) {
        EXPECT_EQ(qtview::QtFilterFromVb(c.vb), c.qt) << c.vb;
    }
}
