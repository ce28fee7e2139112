/*
 * Defines the shared database objects and resets each one to a default-made (Nothing) object,
 * emptying the field list, when the start-up values are set.
 */
#include "frame/mod01_database_objects.h"

#include "frame/mod01_clear.h"

dao::Workspace DAO_Workspace;
dao::Database DAO_Database;
dao::TableDef DAO_TableDef;
dao::TableDef DAO_TableDef_neu;
dao::Recordset DAO_Recordset;
BoundedArray<dao::Field, 0, 200> DAO_Felder;

void MOD01_Datenbankobjekte_loeschen() {
    DAO_Workspace = dao::Workspace{};
    DAO_Database = dao::Database{};
    DAO_TableDef = dao::TableDef{};
    DAO_TableDef_neu = dao::TableDef{};
    DAO_Recordset = dao::Recordset{};
    DAO_Felder.clear();
}
