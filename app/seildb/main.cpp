// kyt_seildb: the conductor-database program. The main program starts it through the
// INI key Seildatenbanknamepluspfad; the user chooses or enters a conductor, and "take"
// leaves it in the exchange file named by Einseil1_dat for the main program's read-in.
#include <QApplication>
#include <QMessageBox>
#include <string>
#include <vector>

#include "app/seildb/core/seildb_liste.h"
#include "app/seildb/core/seildb_pfade.h"
#include "app/seildb/core/seildb_texte.h"
#include "app/seildb/seildb_fenster.h"
#include "frame/mod01.h"
#include "frame/settings.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The interface language of the main program, from the same per-user setting.
    Einstellung_LangId_lesen();
    const int sprache = LangId;

    std::vector<seildb::Listenfehler> fehler;
    std::vector<seildb::Leiter> liste =
        seildb::Liste_lesen(seildb::Programmordner() + "/" + seildb::Listendatei_Name, fehler);
    const std::string qlim = seildb::Qlim_Ordner();
    const std::string eigene_datei = qlim.empty() ? std::string() : qlim + "/" + seildb::Eigene_Listendatei_Name;
    std::vector<seildb::Leiter> eigene;
    if (!eigene_datei.empty()) {
        eigene = seildb::Liste_lesen(eigene_datei, fehler, false);
        for (seildb::Leiter& l : eigene) l.eigen = true;
    }
    const std::string austausch = qlim.empty() ? std::string() : seildb::Austauschdatei(qlim);

    SeildbFenster fenster(std::move(liste), std::move(eigene), eigene_datei, austausch, sprache);
    // A normal window with the focus, as the main program starts it.
    fenster.show();
    fenster.raise();
    fenster.activateWindow();
    if (!fehler.empty()) {
        std::string text = seildb::Text_von(seildb::Text::Listenfehler, sprache);
        for (const seildb::Listenfehler& f : fehler) text += "\n" + std::to_string(f.zeile) + ": " + f.Text(sprache);
        QMessageBox::warning(&fenster, QString::fromStdString(seildb::Text_von(seildb::Text::Meldungstitel, sprache)),
                             QString::fromStdString(text));
    }
    return app.exec();
}
