#pragma once
// The database objects of the global state: the workspace opened at start-up and the
// database, table definitions and recordset that the database dialogs and the record
// reader and writer share. A default-made object is Nothing.
#include "frame/bounded_array.h"
#include "platform/dao/dao.h"

extern dao::Workspace DAO_Workspace;
extern dao::Database DAO_Database;
extern dao::TableDef DAO_TableDef;
extern dao::TableDef DAO_TableDef_neu;
extern dao::Recordset DAO_Recordset;
extern BoundedArray<dao::Field, 0, 200> DAO_Felder;  // fields made for a new table
