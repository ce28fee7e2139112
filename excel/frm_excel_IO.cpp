// Handlers of the Excel batch window.
#include "excel/frm_excel_IO.h"

#include "excel/excel_batch_stat.h"
#include "excel/excel_close.h"
#include "excel/excel_programmtest.h"
#include "excel/excel_transient.h"
#include "excel/excel_state.h"
#include "frame/dialog_placement.h"
#include "frame/frm_prog_config.h"
#include "frame/mod01.h"
#include "frame/modul_h.h"
#include "frame/settings.h"
#include "platform/system/ui_service.h"
#include "platform/ui/controls.h"
#include "platform/xlsx/xlsx.h"

frm_excel_IO::frm_excel_IO() : Form("frm_excel_IO") {
    ApplyLayout(Entwurf, Steuerelemente);
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    Command6.Click = [this] { Command6_Click(); };
    Option7.Click = [this] { Option7_Click(); };
    Option8.Click = [this] { Option8_Click(); };
}

void frm_excel_IO::Form_Load() {
    Beschriftung_setzen();
    Bezeichnung5.SetWidth(0);
    // The program-test option of the settings gives the window the height that shows
    // the row of the two test tools.
    const bool programmtest = frm_excel_IO_Hoehe >= frm_prog_config::Excel_IO_Hoehe_Programmtest;
    Command4.SetVisible(programmtest);
    Command5.SetVisible(programmtest);
}

void frm_excel_IO::Beschriftung_setzen() {
    Label1.SetCaption("");
    Label2.SetCaption("");
    if (LangId == 1 || LangId == 2) {
        ApplyCaptions(LangId);
        if (Excel_Berechnungsart == 1 || Excel_Berechnungsart == 2)
            Label4.SetCaption(Titel_Berechnungsart[Excel_Berechnungsart - 1][LangId - 1]);
    }
    if (Excel_Leiterdaten_Merker == 1) {
        Option7.SetValue(true);
    } else if (Excel_Leiterdaten_Merker == 2) {
        Option8.SetValue(true);
    }
}

void frm_excel_IO::Form_Activate() {
    SetHeight(frm_excel_IO_Hoehe);
    Dialog_platzieren(*this, "form_main");
    Label6.SetVisible(false);
    if (Excel_Berechnungsart == 1) Frame2.SetVisible(true);
    else if (Excel_Berechnungsart == 2) Frame2.SetVisible(false);
}

void frm_excel_IO::Bedienelemente_waehrend_Batch(bool batch) {
    batch_laeuft_ = batch;
    for (ui::Control* c : {static_cast<ui::Control*>(&Command1), static_cast<ui::Control*>(&Command2),
                           static_cast<ui::Control*>(&Command6), static_cast<ui::Control*>(&Option7),
                           static_cast<ui::Control*>(&Option8)})
        c->SetEnabled(!batch);
    Command3.SetEnabled(batch);
}

void frm_excel_IO::Command1_Click() {
    // Events run during a batch: a second start, a close or a layout change would act on
    // the workbook and the state the running batch holds.
    if (batch_laeuft_) return;
    Label6.SetVisible(false);
    Excel_Abbruch_Merker = 0;
    Bedienelemente_waehrend_Batch(true);
    if (Excel_Berechnungsart == 1) S_00_io_excel_gesamt_rahmen_stat();
    else if (Excel_Berechnungsart == 2) S_100_io_excel_gesamt_rahmen_transient();
    Bedienelemente_waehrend_Batch(false);
}

void frm_excel_IO::Command2_Click() {
    const int ergebnis = xlsx::OpenForUser(Excel_Arbeitsmappe_Pfad);
    if (ergebnis <= 32) Excel_Meldung_nicht_geoeffnet(Excel_Arbeitsmappe_Pfad, ergebnis);
}

void frm_excel_IO::Command3_Click() {
    sys::Ui().SetMousePointer(sys::vbHourglass);
    Excel_Abbruch_Merker = 1;
    if (Excel_geschlossen_Merker == 0) Excel_close();
    sys::Ui().SetMousePointer(sys::vbArrow);
}

void frm_excel_IO::Command4_Click() {
    if (batch_laeuft_) return;
    Excel_Zufallszeilen_erzeugen();
}

void frm_excel_IO::Command5_Click() {
    if (batch_laeuft_) return;
    Excel_Abweichungen_auswerten();
}

void frm_excel_IO::Command6_Click() {
    if (batch_laeuft_) return;
    Excel_close();
    Unload();
}

void frm_excel_IO::Form_QueryUnload(int& Cancel, int) {
    if (batch_laeuft_) Cancel = 1;
}

void frm_excel_IO::Option7_Click() {
    Excel_Leiterdaten_Merker_speichern(1);
}

void frm_excel_IO::Option8_Click() {
    Excel_Leiterdaten_Merker_speichern(2);
}
