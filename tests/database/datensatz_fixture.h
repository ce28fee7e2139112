#pragma once
// A clean global state for the data-set writer and dialogs: German texts, a decimal
// comma unless a test chooses the point, the recording message service, the scripted
// modal driver, and a temporary folder for the database files.
#include <gtest/gtest.h>

#include <string>

#include "database/datenbank_zustand.h"
#include "database/datensatz_format.h"
#include "frame/mod01.h"
#include "input/form1.h"
#include "platform/dao/dao.h"
#include "platform/system/ui_service.h"
#include "platform/ui/form.h"
#include "platform/ui/scripted_modal.h"
#include "platform/vb/vb.h"
#include "support/temp_dir.h"

namespace datensatztest {

class DatensatzTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::ResetDefaults();
        MOD01_Startwerte_setzen();
        vb::SetDecimalSeparatorForTest(',');
        Punkt_Komma_Format_merker = 1;
        LangId = 1;
        LangId_print = 1;
        MOD01_Programmtexte_setzen();
        Vollbildmodus = 0;
        Reset_Eingaben_aktiv = vbTrue;
        Aufbau_Form1_aktiv = vbTrue;
        Datenbank_offen_Merker = false;
        Tabellenindex = -1;
        DAO_Database = dao::Database();
        DAO_Recordset = dao::Recordset();
    }
    void TearDown() override {
        if (!DAO_Database.IsNothing()) DAO_Database.Close();
        DAO_Database = dao::Database();
        DAO_Recordset = dao::Recordset();
        ui::ResetDefaults();
        vb::SetDecimalSeparatorForTest(0);
    }

    // A new database file holding the named calculation tables, closed again.
    std::string Datenbank_mit(const std::string& datei, std::initializer_list<const char*> tabellen) {
        const std::string pfad = dir.file(datei);
        dao::Database db = dao::DBEngine.Workspaces(0).CreateDatabase(pfad);
        for (const char* name : tabellen) Tabelle_anlegen(db, name);
        db.Close();
        return pfad;
    }
    // A calculation table made the way the dialogs make one.
    static void Tabelle_anlegen(dao::Database& db, const std::string& name) {
        DAO_TableDef_neu = db.CreateTableDef(name);
        S30_Access_Tabellenfelder_erzeugen_u_hinzufuegen();
        db.TableDefs().Append(DAO_TableDef_neu);
    }
    // Rows of a table of a closed database file.
    static int Zeilen(const std::string& pfad, const std::string& tabelle) {
        dao::Database db = dao::DBEngine.Workspaces(0).OpenDatabase(pfad);
        dao::Recordset rs = db.OpenRecordset(tabelle);
        const int n = rs.RecordCount();
        db.Close();
        return n;
    }

    testing_support::TempDir dir;
    sys::RecordingUi rec;
    ui::ScriptedModal modal;
};

}  // namespace datensatztest
