#include "database/datenbank_zustand.h"

#include "frame/mod01.h"
#include "input/form1.h"

bool Datenbank_offen_Merker = false;
int16_t Tabellenindex = -1;
std::string SQL_Anweisung;

void Datenbank_schliessen_wenn_offen() {
    if (!Datenbank_offen_Merker) return;
    Datenbank_offen_Merker = false;
    if (!DAO_Database.IsNothing()) DAO_Database.Close();  // closes its recordsets too
}

void Eingabefenster_Register_zeigen() {
    if (Form1* f = ui::LoadedDefault<Form1>()) f->SSTab1.SetVisible(true);
}
