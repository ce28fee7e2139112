/*
 * Fills the Info box. On load it draws the logo into Picture3 and sets the captions. Each
 * activation sets the captions again, centres the box over form_main and focuses Befehl1, whose
 * click unloads the box.
 */
#include "frame/frm_info_kyt.h"

#include "frame/dialog_placement.h"
#include "frame/logo_drawing.h"
#include "frame/mod01.h"

frm_info_kyt::frm_info_kyt() : Form("frm_info_kyt") {
    ApplyLayout(Entwurf, Steuerelemente);
    // The shadowed name needs both copies see-through.
    Label2.SetBackStyle(0);
    Label12.SetBackStyle(0);
    Label4.SetBackStyle(0);
    Befehl1.Click = [this] { Befehl1_Click(); };
}

void frm_info_kyt::Form_Load() {
    Logo_zeichnen();
    Beschriftung_setzen();
}

void frm_info_kyt::Form_Activate() {
    Beschriftung_setzen();
    Fenster_ueber_Fenster_zentrieren(*this, "form_main");
    Befehl1.SetFocus();
}

void frm_info_kyt::Beschriftung_setzen() {
    if (LangId != 1 && LangId != 2) return;
    ApplyCaptions(LangId);
    // The _de and _en texts are used directly: LangId 1 gives German and LangId 2 gives English.
    const std::string& name = LangId == 1 ? Programmname_de : Programmname_en;
    Label2.SetCaption(name);
    Label12.SetCaption(name);
    Label4.SetCaption(LangId == 1 ? Programmtitel_de : Programmtitel_en);
}

void frm_info_kyt::Befehl1_Click() { Unload(); }

void frm_info_kyt::Logo_zeichnen() { ::Logo_zeichnen(Picture3.Surface(), Picture3.Width(), Picture3.Height()); }
