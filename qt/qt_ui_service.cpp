#include "qt/qt_ui_service.h"

#include "platform/file/new_folder.h"
#include "qt/painter_surface.h"
#include "qt/qt_convert.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QStringList>
#include <QStyle>
#include <QToolButton>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace qtview {

namespace {

// The window a dialog belongs to: the active window while it is on the screen. A window
// taken off the screen may be one the view is about to delete, which would take the
// dialog with it.
QWidget* DialogParent() {
    QWidget* w = QApplication::activeWindow();
    return w && w->isVisible() ? w : nullptr;
}

// A modal dialog made on the heap as the child of its window. The window may still go
// while the dialog runs (its form unloaded by a timer or another window's code) and then
// deletes the dialog with it: the run counts as cancelled. A dialog on the stack would be
// freed once by the window and again at the end of its scope.
template <class Dialog>
class OwnedDialog {
public:
    template <class... Args>
    explicit OwnedDialog(Args&&... args) : dialog_(new Dialog(std::forward<Args>(args)...)) {}
    ~OwnedDialog() { delete dialog_.data(); }
    OwnedDialog(const OwnedDialog&) = delete;
    OwnedDialog& operator=(const OwnedDialog&) = delete;

    Dialog* operator->() const { return dialog_.data(); }
    Dialog* get() const { return dialog_.data(); }
    // Runs the dialog; false when its window took it away meanwhile.
    bool Run() {
        dialog_->exec();
        return !dialog_.isNull();
    }

private:
    QPointer<Dialog> dialog_;
};

// Message texts are built with CR LF (and LF CR) line breaks.
QString MessageText(const std::string& prompt) { return FromCrLf(prompt); }

QMessageBox::StandardButton ButtonOf(int answer) {
    switch (answer) {
    case sys::vbCancel: return QMessageBox::Cancel;
    case sys::vbAbort: return QMessageBox::Abort;
    case sys::vbRetry: return QMessageBox::Retry;
    case sys::vbIgnore: return QMessageBox::Ignore;
    case sys::vbYes: return QMessageBox::Yes;
    case sys::vbNo: return QMessageBox::No;
    default: return QMessageBox::Ok;
    }
}

QMessageBox::Icon IconFor(int style) {
    switch (sys::IconOf(style)) {
    case sys::vbCritical: return QMessageBox::Critical;
    case sys::vbQuestion: return QMessageBox::Question;
    case sys::vbExclamation: return QMessageBox::Warning;
    case sys::vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

}  // namespace

int QtUiService::MsgBox(const std::string& prompt, int style, const std::string& title) {
    SyncLanguage();
    OwnedDialog<QMessageBox> box(IconFor(style), Q(title), MessageText(prompt), QMessageBox::NoButton, DialogParent());
    const std::vector<int> answers = sys::ButtonAnswers(style);
    const int escape = sys::EscapeAnswer(style);
    const int defaultIndex = sys::DefaultButtonIndex(style);
    for (size_t i = 0; i < answers.size(); ++i) {
        QPushButton* b = box->addButton(ButtonOf(answers[i]));
        if (static_cast<int>(i) == defaultIndex) box->setDefaultButton(b);
        if (answers[i] == escape) box->setEscapeButton(b);
    }
    // The wait cursor must not hide a question from the user.
    const bool restore = overrideActive_;
    if (restore) QApplication::setOverrideCursor(Qt::ArrowCursor);
    const bool ran = box.Run();
    if (restore) QApplication::restoreOverrideCursor();
    if (!ran) return escape;
    const auto clicked = box->standardButton(box->clickedButton());
    for (const int answer : answers)
        if (ButtonOf(answer) == clicked) return answer;
    return escape;
}

std::optional<std::string> QtUiService::InputBox(const std::string& prompt, const std::string& title,
                                                 const std::string& defaultText) {
    SyncLanguage();
    OwnedDialog<QInputDialog> dlg(DialogParent());
    dlg->setWindowTitle(Q(title));
    dlg->setLabelText(MessageText(prompt));
    dlg->setInputMode(QInputDialog::TextInput);
    dlg->setTextEchoMode(QLineEdit::Normal);
    dlg->setTextValue(Q(defaultText));
    if (!dlg.Run() || dlg->result() != QDialog::Accepted) return std::nullopt;
    return dlg->textValue().toStdString();
}

std::string QtFilterFromVb(const std::string& vbFilter) {
    QStringList parts = Q(vbFilter).split('|');
    QStringList out;
    for (int i = 0; i < parts.size(); i += 2) {
        QString desc = parts[i];
        QString pattern = i + 1 < parts.size() ? parts[i + 1] : QString();
        int paren = desc.indexOf('(');
        // A description given without its pattern still filters by the one it names.
        if (pattern.isEmpty() && paren >= 0) pattern = desc.mid(paren + 1).section(')', 0, 0);
        if (pattern.trimmed().isEmpty()) continue;
        if (paren >= 0) desc = desc.left(paren).trimmed();
        QStringList patterns = pattern.split(';', Qt::SkipEmptyParts);
        for (auto& p : patterns) {
            p = p.trimmed();
            if (p == "*.*") p = "*";
        }
        out << QString("%1 (%2)").arg(desc, patterns.join(' '));
    }
    return out.join(";;").toStdString();
}

namespace {

// The files of a file dialog's folder, those the user may run alone where asked.
class RunnableFiles : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void SetOnly(bool only) {
        if (only == only_) return;
        only_ = only;
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (!only_ || !files) return true;
        const QModelIndex entry = files->index(row, 0, parent);
        return files->isDir(entry) || QFileInfo(files->filePath(entry)).isExecutable();
    }

private:
    bool only_ = false;
};

// Qt's own dialog deletes, renames, makes folders and takes dropped files by the text of the
// shown folder's path, following every link, outside the program's walk: a member who swaps
// the folder for a link while the user confirms would have the user's private files deleted.
// Here the dialog only chooses a name. Its model refuses every write (Delete, Rename and drops
// go through it); New Folder, whose action Qt leaves enabled even so, is taken away. A
// platform's own dialog would do all this out of reach: Qt's is always used.
void OnlyChoosing(QFileDialog& dlg) {
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    dlg.setOption(QFileDialog::ReadOnly, true);
    for (QAction* newFolder : dlg.findChildren<QAction*>(QStringLiteral("qt_new_folder_action"))) {
        QObject::disconnect(newFolder, nullptr, &dlg, nullptr);
        newFolder->setEnabled(false);
        newFolder->setVisible(false);
    }
    for (QAbstractButton* newFolder : dlg.findChildren<QAbstractButton*>(QStringLiteral("newFolderButton"))) {
        QObject::disconnect(newFolder, nullptr, &dlg, nullptr);
        newFolder->setEnabled(false);
        newFolder->hide();
    }
}

// The program's own New Folder, in place of Qt's: the folder the dialog shows is walked and held
// whenever the dialog begins listing it, and a new folder is made in it only where its path
// still leads there (new_folder.h); refused, the user is told why. The folder made is shown
// selected.
class OwnNewFolder : public QObject {
public:
    OwnNewFolder(QFileDialog& dlg, QtUiService& ui, bool german)
        : QObject(&dlg), dlg_(dlg), ui_(ui), german_(german), caption_(german ? "Neuer Ordner" : "New Folder") {
        auto* files = dlg.findChild<QFileSystemModel*>();
        if (!files) return;
        QObject::connect(files, &QFileSystemModel::rootPathChanged, this, [this](const QString& shown) { Hold(shown); });
        Hold(files->rootPath());
        auto* button = new QToolButton(&dlg);
        button->setObjectName(QStringLiteral("ownNewFolderButton"));
        button->setText(Q(caption_));
        button->setToolTip(Q(caption_));
        button->setIcon(dlg.style()->standardIcon(QStyle::SP_FileDialogNewFolder, nullptr, &dlg));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        QObject::connect(button, &QToolButton::clicked, this, [this] { Make(); });
        // In the row of Qt's buttons, where its own New Folder was.
        auto* qts = dlg.findChild<QAbstractButton*>(QStringLiteral("newFolderButton"));
        for (QBoxLayout* row : dlg.findChildren<QBoxLayout*>())
            if (const int at = qts ? row->indexOf(qts) : -1; at >= 0) {
                row->insertWidget(at + 1, button);
                return;
            }
        if (auto* row = dlg.findChild<QBoxLayout*>()) row->addWidget(button);
    }

private:
    void Hold(const QString& shown) {
        shown_ = shown.toStdString();
        whole_file::HoldFolder(shown_, held_);
    }

    void Make() {
        // The dialog, and this with it, may go while the name is asked (its window taken away).
        const QPointer<OwnNewFolder> alive(this);
        const std::optional<std::string> name =
            ui_.InputBox(german_ ? "Name des neuen Ordners:" : "Name of the new folder:", caption_, caption_);
        if (!name || !alive) return;
        const whole_file::NewFolder made = whole_file::MakeNewFolder(shown_, held_, *name);
        if (made.refused != whole_file::NewFolder::Refused::No) {
            ui_.MsgBox(whole_file::NewFolderRefusal(made, shown_, *name, german_), sys::vbExclamation + sys::vbOKOnly,
                       caption_);
            return;
        }
        auto* files = dlg_.findChild<QFileSystemModel*>();
        auto* list = dlg_.findChild<QAbstractItemView*>(QStringLiteral("listView"));
        if (!files || !list) return;
        QModelIndex entry = files->index(Q(made.path));
        if (QAbstractProxyModel* proxy = dlg_.proxyModel()) entry = proxy->mapFromSource(entry);
        if (!entry.isValid()) return;
        // The list and the details share one selection.
        list->selectionModel()->setCurrentIndex(entry, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        for (QAbstractItemView* view : dlg_.findChildren<QAbstractItemView*>())
            if (view->model() == entry.model()) view->scrollTo(entry);
    }

    QFileDialog& dlg_;
    QtUiService& ui_;
    const bool german_;
    const std::string caption_;
    std::string shown_;
    whole_file::ResolvedPath held_;
};

}  // namespace

std::optional<std::string> QtUiService::FileDialog(const sys::FileDialogRequest& r) {
    SyncLanguage();
    OwnedDialog<QFileDialog> dlg(DialogParent(), Q(r.title), Q(r.initDir));
    OnlyChoosing(*dlg.get());
    new OwnNewFolder(*dlg.get(), *this, language_ && language_() == 1);
    dlg->setAcceptMode(r.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg->setFileMode(r.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QStringList filters;
    if (const QString filter = Q(QtFilterFromVb(r.filter)); !filter.isEmpty()) {
        filters = filter.split(";;");
        dlg->setNameFilters(filters);
    }
    if (r.filterIndex >= 1 && r.filterIndex <= filters.size()) dlg->selectNameFilter(filters[r.filterIndex - 1]);
    if (r.executableFilter >= 1 && r.executableFilter <= filters.size()) {
        // A name pattern cannot say "may be run": while that entry is chosen, the files
        // listed are only those the user may run (folders stay, to go through). Qt's own
        // dialog, used always, takes such a model.
        auto* runnable = new RunnableFiles(dlg.get());
        dlg->setProxyModel(runnable);
        const QString programs = filters[r.executableFilter - 1];
        auto apply = [runnable, programs](const QString& chosen) { runnable->SetOnly(chosen == programs); };
        QObject::connect(dlg.get(), &QFileDialog::filterSelected, dlg.get(), apply);
        apply(dlg->selectedNameFilter());
    }
    if (!r.defaultExt.empty()) dlg->setDefaultSuffix(Q(r.defaultExt));
    // Choosing an existing file is no reason to ask "replace it?" unless the caller wants it.
    dlg->setOption(QFileDialog::DontConfirmOverwrite, !r.overwritePrompt());
    // A name with a wildcard ("*.mdb") only lists files; as a chosen name it would be stored.
    if (!r.fileName.empty() && r.fileName.find_first_of("*?") == std::string::npos) dlg->selectFile(Q(r.fileName));
    if (!dlg.Run() || dlg->result() != QDialog::Accepted || dlg->selectedFiles().isEmpty()) return std::nullopt;
    return dlg->selectedFiles().front().toStdString();
}

void QtUiService::EndProgram() {
    // VB's End: the program stops at once, nothing is saved or closed.
    std::fflush(nullptr);
    std::_Exit(0);
}

void QtUiService::SetMousePointer(int pointer) {
    pointer_ = pointer;
    const bool wait = pointer == sys::vbHourglass || pointer == sys::vbArrowHourglass;
    if (wait && !overrideActive_) {
        QApplication::setOverrideCursor(pointer == sys::vbHourglass ? Qt::WaitCursor : Qt::BusyCursor);
        overrideActive_ = true;
    } else if (!wait && overrideActive_) {
        QApplication::restoreOverrideCursor();
        overrideActive_ = false;
    }
}

void QtUiService::DoEvents() { QCoreApplication::processEvents(); }

std::vector<std::string> QtUiService::PrinterNames() const { return qtview::PrinterNames(); }

std::string QtUiService::DefaultPrinterName() const {
    const QString d = QPrinterInfo::defaultPrinterName();
    return d.isEmpty() ? PrinterNames().front() : d.toStdString();
}

int QtUiService::ScreenWidthTwips() const {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().width() * 15 : 28800;
}

int QtUiService::ScreenHeightTwips() const {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().height() * 15 : 16200;
}

}  // namespace qtview
