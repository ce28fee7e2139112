#pragma once
// The window of the conductor-database program: the list of conductors on the left, the
// fields of the chosen one on the right (editable, with the captions and units of the
// input window's conductor tab), and the buttons that take it or save it.
#include <QWidget>
#include <string>
#include <vector>

#include "app/seildb/core/seildb_leiter.h"
#include "app/seildb/core/seildb_liste.h"
#include "app/seildb/core/seildb_pfade.h"

class QLabel;
class QLineEdit;
class QListWidget;

class SeildbFenster : public QWidget {
public:
    SeildbFenster(std::vector<seildb::Leiter> liste, seildb::Listendatei eigene, seildb::Austauschziel austausch,
                  int sprache);

private:
    const seildb::Leiter& Zeile(int z) const;
    void Liste_fuellen(int auswahl);
    void Leiter_zeigen(int zeile);
    std::vector<std::string> Eingaben() const;
    void Melden(const std::string& text, bool fehler);
    void Fokus(int feld);
    void Uebernehmen_Click();
    void Speichern_Click();

    std::vector<seildb::Leiter> liste_;
    seildb::Listendatei eigene_;
    seildb::Austauschziel austausch_;
    int sprache_;
    QListWidget* auswahl_ = nullptr;
    std::vector<QLineEdit*> felder_;
    QLabel* quelle_ = nullptr;
    std::string quelle_text_;
};
