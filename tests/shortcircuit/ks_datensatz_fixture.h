#pragma once
// The short-circuit window with a data folder of its own and scripted dialogs, for the tests
// of its data sets: saving the window's input set into a new table, and the open dialog.
#include <functional>
#include <string>

#include "database/datenbank_zustand.h"
#include "frame/mod01.h"
#include "ks_fixture.h"
#include "platform/dao/dao.h"
#include "platform/ui/scripted_modal.h"
#include "shortcircuit/ks_datensatz.h"
#include "shortcircuit/ks_db_open.h"
#include "support/temp_dir.h"

class KsDatensatzFenster : public KsFenster {
protected:
    testing_support::TempDir dir;
    ui::ScriptedModal modal;

    void SetUp() override {
        KsFenster::SetUp();
        Datenbank_offen_Merker = false;
        Datenordner = dir.path().string();
    }
    void TearDown() override {
        if (!KS_Recordset.IsNothing()) KS_Recordset.Close();
        if (!KS_Datenbank.IsNothing()) KS_Datenbank.Close();
        KS_Recordset = dao::Recordset();
        KS_Datenbank = dao::Database();
        KsFenster::TearDown();
    }

    // A new database with one table holding the window's input set as its first row.
    std::string Speichern_neu(const std::string& datei, const std::string& tabelle) {
        Datenbankpfad_neu = dir.file(datei);
        KS8_Definiere_neue_Datenbank();
        Tabellenname_neu = tabelle;
        KS8_Neue_Tabelle_erzeugen();
        return Datenbankpfad_neu;
    }
    // The open dialog on this database, with the script run while it is shown.
    void Oeffnen(const std::string& pfad, std::function<void(Ks_Form4&)> script) {
        ui.fileReplies.push_back(pfad);
        modal.On<Ks_Form4>("Ks_Form4", std::move(script));
        F().mOeffnendatenbank_Click();
    }
};
