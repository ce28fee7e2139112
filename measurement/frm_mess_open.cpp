// The measurement-table dialog: captions at load, centred over the main window, and
// "Zurück", which closes a calculation database left open and the dialog.
#include "measurement/frm_mess_open.h"

#include "database/datenbank_zustand.h"
#include "frame/form_main.h"
#include "frame/mod01_database_objects.h"
#include "platform/system/ui_service.h"

frm_mess_open::frm_mess_open() : Form("frm_mess_open") {
    ApplyLayout(Entwurf, Steuerelemente);
    mback.Click = [this] { mback_Click(); };
}

void frm_mess_open::Form_Load() { SetLanguageCaptions(); }

void frm_mess_open::SetLanguageCaptions() {
    for (const Beschriftung& b : Beschriftungen) Get<ui::Control>(b.name, b.index).SetCaption(b.text);
    SetCaption("frm_db_open");
}

void frm_mess_open::Form_Activate() {
    const form_main* haupt = ui::LoadedDefault<form_main>();
    if (!haupt) return;
    Move(haupt->Left() + (haupt->Width() - Width()) / 2, haupt->Top() + (haupt->Height() - Height()) / 2);
}

void frm_mess_open::mback_Click() {
    // Closes the calculation database only when it is open: the database a dialog
    // left open may as well be a short-circuit database, which is not this one's to close.
    if (!DAO_Database.IsNothing() && DAO_Database.IsOpen()) DAO_Database.Close();
    // The mark goes with it, so that no later dialog takes a closed database for open.
    Datenbank_offen_Merker = false;
    sys::Ui().SetMousePointer(sys::vbArrow);
    Unload();
}
