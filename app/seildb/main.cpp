// kyt_seildb: the conductor-database program. The main program starts it through the
// INI key Seildatenbanknamepluspfad; the user chooses or enters a conductor, and "take"
// leaves it in the exchange file named by Einseil1_dat for the main program's read-in.
#include <QApplication>
#include <QMessageBox>
#include <string>
#include <vector>

#include "app/seildb/core/seildb_ablauf.h"
#include "app/seildb/core/seildb_liste.h"
#include "app/seildb/core/seildb_listenmeldung.h"
#include "app/seildb/core/seildb_pfade.h"
#include "app/seildb/core/seildb_reste.h"
#include "app/seildb/core/seildb_texte.h"
#include "app/seildb/seildb_fenster.h"
#include "frame/mod01.h"
#include "frame/settings.h"
#include "platform/system/system.h"
#include "qt/qt_settings_folder.h"

int main(int argc, char** argv) {
    sys::IgnoreFileSizeSignal();
    QApplication app(argc, argv);
    // Qt's own settings (the file dialogs' state) only in a folder of the user's own, held.
    qtview::KeepQtSettingsInOwnFolder();
    // The interface language of the main program, from the same per-user setting.
    Einstellung_LangId_lesen();
    const int sprache = LangId;

    std::vector<seildb::Listenfehler> fehler;
    std::vector<seildb::Leiter> liste =
        seildb::Liste_lesen(seildb::Programmordner() + "/" + seildb::Listendatei_Name, fehler).leiter;
    const std::string qlim = seildb::Qlim_Ordner();
    seildb::Listendatei eigene;
    if (!qlim.empty()) {
        eigene = seildb::Liste_lesen(qlim + "/" + seildb::Eigene_Listendatei_Name, fehler, false);
        for (seildb::Leiter& l : eigene.leiter) l.eigen = true;
    }
    const seildb::Austauschziel austausch = qlim.empty() ? seildb::Austauschziel() : seildb::Austauschdatei(qlim);
    seildb::Reste_entfernen(qlim, austausch.pfad);

    SeildbFenster fenster(std::move(liste), std::move(eigene), austausch, sprache);
    // A normal window with the focus, as the main program starts it.
    fenster.show();
    fenster.raise();
    fenster.activateWindow();
    const QString titel = QString::fromStdString(seildb::Text_von(seildb::Text::Meldungstitel, sprache));
    if (!fehler.empty())
        QMessageBox::warning(&fenster, titel, QString::fromStdString(seildb::Listenmeldung(fehler, sprache)));
    if (const std::string ini = seildb::Ini_Meldung(austausch, sprache); !ini.empty())
        QMessageBox::warning(&fenster, titel, QString::fromStdString(ini));
    return app.exec();
}
