#pragma once
// A new database at a path with an empty standard-case table, set as the standard-case data.
#include <string>

#include "frame/mod01_program.h"
#include "frame/standard_case_path.h"
#include "platform/dao/dao.h"
#include "shortcircuit/ks_datensatz.h"

inline void Leere_Standardfalltabelle(const std::string& pfad) {
    Datenbankpfad_neu = pfad;
    KS8_Definiere_neue_Datenbank();
    dao::TableDef t = KS_Datenbank.CreateTableDef("st_cases");
    KS81_Tabellenfelder_erzeugen_u_hinzufuegen(t);
    KS_Datenbank.TableDefs().Append(t);
    KS_Datenbank.Close();
    Standardfalldaten = Datenbankpfad_neu;
}
