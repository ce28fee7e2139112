#include <QApplication>

#include "app/demo_form.h"
#include "database/datensatz_format.h"
#include "frame/mod01_program.h"
#include "frame/startup.h"
#include "measurement/frm_mess_01.h"
#include "platform/system/system.h"
#include "platform/system/ui_service.h"
#include "printing/drucker.h"
#include "qt/painter_surface.h"
#include "qt/qt_settings_folder.h"
#include "qt/qt_ui_service.h"
#include "qt/view.h"

int main(int argc, char** argv) {
    sys::IgnoreFileSizeSignal();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromStdString(sys::AppTitle()));
    // Qt's own settings (the file dialogs' state) only in a folder of the user's own, held.
    qtview::KeepQtSettingsInOwnFolder();
    qtview::QtUiService service;
    service.FollowLanguage([] { return static_cast<int>(LangId); });
    sys::SetUi(&service);
    // Printouts go to the chosen CUPS printer, or to a new PDF file per job.
    druck::Druckerbau_setzen([](const std::string& name) { return std::make_unique<qtview::PrinterSurface>(name); });
    // The measurement window signals the end of a cycle with the system's beep.
    frm_mess_01::Signalton = [] { QApplication::beep(); };
    // A key refused in a new table's name beeps, as the original does.
    Tabellenname_Signalton = [] { QApplication::beep(); };
    qtview::View view;
    view.SetQuitWhenNoForms(true);
    view.StartClock();
    // Start-up shows the language dialog (when wanted) and the main window, or ends the
    // program with its message.
    if (QApplication::arguments().contains(QStringLiteral("--demo"))) {
        // The view's own test window: one control of each kind.
        ui::Default<DemoForm>().Show();
    } else {
        Main();
    }
    const int rc = app.exec();
    druck::Druckerbau_setzen(nullptr);
    sys::SetUi(nullptr);
    return rc;
}
