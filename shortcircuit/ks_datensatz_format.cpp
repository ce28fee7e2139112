// The short-circuit data-set layout: new databases, new tables' fields, and which
// tables of a database hold short-circuit data sets.
#include "database/data_set_layouts.h"
#include "frame/mod01.h"
#include "shortcircuit/ks_datensatz.h"

dao::Workspace KS_Workspace;
dao::Database KS_Datenbank;
dao::Recordset KS_Recordset;

void KS8_Definiere_neue_Datenbank() {
    KS_Workspace = dao::DBEngine.Workspaces(0);
    KS_Datenbank = KS_Workspace.CreateDatabase(Datenbankpfad_neu, dao::dbLangGeneral, dao::dbVersion30);
}

void KS81_Tabellenfelder_erzeugen_u_hinzufuegen(const dao::TableDef& def) {
    std::vector<dao::Field> felder;
    for (const DatensatzFeld& f : KS_Datensatz_Felder())
        felder.push_back(def.CreateField(f.name, f.type, f.type == dao::dbText ? f.size : 0));
    for (const dao::Field& f : felder) def.Fields().Append(f);
}

void KS_Tabellen_auflisten(const dao::Database& db, std::vector<std::string>& gefunden) {
    static const char* const kErste[] = {"Projekt_ks", "Datum_ks", "Bearbeiter_ks", "Abteilung_ks"};
    const dao::TableDefs tabellen = db.TableDefs();
    for (int i = 0; i < tabellen.Count(); ++i) {
        const dao::TableDef t = tabellen(i);
        if (t.Attributes() == dao::kInternalTableAttributes || t.Attributes() == 2 ||
            t.Attributes() == dao::dbSystemObject)
            continue;
        // Judged by the definition: a table of another program that cannot be opened as
        // a recordset is passed over like any other foreign table, not taken for a failure.
        const dao::Fields felder = t.Fields();
        bool passt = felder.Count() >= 149 && felder.Count() <= 151;
        for (int k = 0; k < 4 && passt; ++k) passt = felder(k).Name() == kErste[k];
        if (!passt) continue;
        // A table of the layout that cannot be opened is a failure of the listing. A
        // tested table is not held open: it could not be dropped afterwards.
        KS_Recordset = db.OpenRecordset(t.Name());
        KS_Recordset.Close();
        gefunden.push_back(t.Name());
    }
}
