#pragma once
// Saving the inputs of the input window as a data set and loading it back: the row is
// written by the writer into a fresh database, the inputs are emptied, and the loader
// takes the row over; snapshots of the input state and of the window compare both sides.
#include <map>
#include <string>

#include "database/daten_einlesen.h"
#include "database/daten_speichern.h"
#include "database/datensatz_format.h"
#include "database/frm_db_open.h"
#include "input/calc_fixture.h"
#include "platform/dao/dao.h"

namespace ladetest {

// Every control of the input window with what it shows: text, caption, value or list
// position, visibility, enabled state and colours.
std::map<std::string, std::string> Fensterinhalt(const Form1& f);

// The input variables of the global state that the writer stores, by name, as text.
std::map<std::string, std::string> Eingaben();

// The entries that differ between two snapshots, one line each.
std::string Unterschiede(const std::map<std::string, std::string>& vorher,
                         const std::map<std::string, std::string>& nachher);

class LadeTest : public CalcTest {
protected:
    void SetUp() override {
        CalcTest::SetUp();
        Gravi_merker = 1;
        Erdbeschleunigung = 9.80665;
        Formel_merker = 1;
        wzsz_merker = 1;
        // Other dialog tests put their own take-over in place.
        S30_Access_Daten_einlesen_Prozedur = &S30_Access_Daten_uebernehmen;
        DAO_Database = dao::Database();
        DAO_Recordset = dao::Recordset();
    }
    void TearDown() override {
        if (!DAO_Database.IsNothing()) DAO_Database.Close();
        DAO_Database = dao::Database();
        DAO_Recordset = dao::Recordset();
        CalcTest::TearDown();
    }

    // Saves the current inputs as the one row of a new table and leaves DAO_Recordset
    // standing on it.
    void Speichern() {
        const std::string pfad = ordner.file("daten" + std::to_string(++datei_) + ".mdb");
        DAO_Database = dao::DBEngine.Workspaces(0).CreateDatabase(pfad);
        DAO_TableDef_neu = DAO_Database.CreateTableDef("Leitung");
        S30_Access_Tabellenfelder_erzeugen_u_hinzufuegen();
        DAO_Database.TableDefs().Append(DAO_TableDef_neu);
        DAO_Recordset = DAO_Database.OpenRecordset("Leitung");
        ASSERT_TRUE(Datensatz_anhaengen("test", "Speichern"));
        DAO_Recordset.MoveFirst();
    }
    // Sets a field of the stored row.
    static void Feld_setzen(const std::string& feld, const dao::Value& wert) {
        DAO_Recordset.Edit();
        DAO_Recordset.Fields(feld).SetValue(wert);
        DAO_Recordset.Update();
        DAO_Recordset.MoveFirst();
    }

    int datei_ = 0;
};

}  // namespace ladetest
