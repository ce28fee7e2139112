#pragma once
// The program's file dialogs of each kind, the dialog while it runs (modal), its view of the
// shown folder, and an entry of that view once the folder has been read.
#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>

#include <string>

#include "platform/system/ui_service.h"

namespace qt_test {

// The open and the save dialog, and the open dialog with an entry for programs (Qt's list
// through a model of the program's own).
struct DialogKind {
    const char* what;
    bool save;
    int programs;
};
inline constexpr DialogKind kDialogKinds[] = {
    {"open dialog", false, 0}, {"save dialog", true, 0}, {"open dialog for programs", false, 1}};

// The request of a dialog of the kind showing folder, with all files listed.
inline sys::FileDialogRequest RequestFor(const DialogKind& kind, const std::string& folder) {
    sys::FileDialogRequest r;
    r.save = kind.save;
    r.title = "Datenbank";
    r.filter = "Programme|*|Alle Dateien (*)|*";
    r.filterIndex = 2;
    r.executableFilter = kind.programs;
    r.initDir = folder;
    return r;
}

inline QFileDialog* ShownFileDialog() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) return d;
    return nullptr;
}

// The view of the folder the dialog shows: its list or its details.
inline QAbstractItemView* ViewOf(QFileDialog& d) {
    for (const char* name : {"listView", "treeView"})
        if (auto* view = d.findChild<QAbstractItemView*>(name); view && view->isVisible()) return view;
    return nullptr;
}

// The index of name in the dialog's list, once the folder has been read (in the background).
inline QModelIndex Listed(QFileDialog& d, const QString& name) {
    QAbstractItemView* view = ViewOf(d);
    QElapsedTimer waited;
    waited.start();
    while (view && waited.elapsed() < 30000) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        const QModelIndex root = view->rootIndex();
        for (int row = 0; row < view->model()->rowCount(root); ++row)
            if (view->model()->index(row, 0, root).data().toString() == name) return view->model()->index(row, 0, root);
    }
    return {};
}

}  // namespace qt_test
