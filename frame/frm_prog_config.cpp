/*
 * Drives the settings dialog. Each option button's Click handler passes its value to the save
 * function of one option variable. For each group, Form_Load marks the button that matches the
 * variable's current value, and through those handlers this stores the value again. Option18 shows
 * a warning first; Option10 and Option11 only set the height the Excel batch window takes, which
 * Form_Load resets to the standard. Command4 restores seven defaults through
 * M01_Merker_INI_speichern, and Command3 closes the dialog.
 */
#include "frame/frm_prog_config.h"

#include <initializer_list>
#include <utility>

#include "frame/dialog_placement.h"
#include "frame/mod01.h"
#include "frame/modul_h.h"
#include "frame/settings.h"
#include "platform/system/ui_service.h"

namespace {

// Marks the button of the group whose value the variable holds and clears the others;
// a value outside the group clears them all. A button marked here runs its handler.
void Gruppe_markieren(std::initializer_list<std::pair<ui::OptionButton*, int16_t>> gruppe, int16_t wert) {
    for (const auto& [knopf, knopfwert] : gruppe)
        if (knopfwert != wert) knopf->SetValue(false);
    // Example: with Gravi_merker 2 the first pass clears Option1 and Option3 and the second sets
    // Option2, so Option2_Click runs Gravi_merker_speichern(2). With 0, no button is set.
    for (const auto& [knopf, knopfwert] : gruppe)
        if (knopfwert == wert) knopf->SetValue(true);
}

}  // namespace

frm_prog_config::frm_prog_config() : Form("frm_prog_config") {
    ApplyLayout(Entwurf, Steuerelemente);
    // Each button is bound to the handler of the same number. The value a button stands for is
    // fixed both in these handlers and in Form_Load's groups, and the two must agree.
    Option1.Click = [this] { Option1_Click(); };
    Option2.Click = [this] { Option2_Click(); };
    Option3.Click = [this] { Option3_Click(); };
    Option7.Click = [this] { Option7_Click(); };
    Option8.Click = [this] { Option8_Click(); };
    Option9.Click = [this] { Option9_Click(); };
    Option4.Click = [this] { Option4_Click(); };
    Option19.Click = [this] { Option19_Click(); };
    Option18.Click = [this] { Option18_Click(); };
    Option17.Click = [this] { Option17_Click(); };
    Option16.Click = [this] { Option16_Click(); };
    Option5.Click = [this] { Option5_Click(); };
    Option6.Click = [this] { Option6_Click(); };
    Option15.Click = [this] { Option15_Click(); };
    Option14.Click = [this] { Option14_Click(); };
    Option12.Click = [this] { Option12_Click(); };
    Option13.Click = [this] { Option13_Click(); };
    Option10.Click = [this] { Option10_Click(); };
    Option11.Click = [this] { Option11_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
}

void frm_prog_config::Form_Load() {
    Beschriftung_setzen();
    // This matches Option11, the button the layout marks. A program-test height chosen earlier
    // therefore lasts only until the dialog loads again.
    frm_excel_IO_Hoehe = Excel_IO_Hoehe_Standard;
    Dialog_platzieren(*this, "form_main");
    // Marking a button runs its handler: opening the dialog writes every marked option again
    // (a value the file holds already is left as it stands).
    Gruppe_markieren({{&Option1, 1}, {&Option2, 2}, {&Option3, 3}}, Gravi_merker);
    Gruppe_markieren({{&Option7, 1}, {&Option8, 2}}, Formel_merker);
    // These two groups use -1 for yes and 0 for no; the other groups use 1 and 2.
    Gruppe_markieren({{&Option5, -1}, {&Option6, 0}}, wi_v_wi_merker);
    Gruppe_markieren({{&Option15, -1}, {&Option14, 0}}, Mess_merker);
    Gruppe_markieren({{&Option9, 1}, {&Option4, 2}}, wzsz_merker);
    Gruppe_markieren({{&Option19, 1}, {&Option18, 2}}, cigre_TKW_merker);
    // Option17 and Option16 are disabled in the layout, but they are marked here like the rest.
    Gruppe_markieren({{&Option17, 1}, {&Option16, 2}}, Punkt_Komma_Format_merker);
    Gruppe_markieren({{&Option12, 1}, {&Option13, 2}}, Excel_Zelle_Array_Schreiben_Merker);
}

void frm_prog_config::Beschriftung_setzen() { ApplyCaptions(LangId); }

void frm_prog_config::Option1_Click() { Gravi_merker_speichern(1); }
void frm_prog_config::Option2_Click() { Gravi_merker_speichern(2); }
void frm_prog_config::Option3_Click() { Gravi_merker_speichern(3); }
void frm_prog_config::Option7_Click() { Formel_merker_speichern(1); }
void frm_prog_config::Option8_Click() { Formel_merker_speichern(2); }
void frm_prog_config::Option9_Click() { wzsz_merker_speichern(1); }
void frm_prog_config::Option4_Click() { wzsz_merker_speichern(2); }
void frm_prog_config::Option19_Click() { cigre_TKW_merker_speichern(1); }

// When cigre_TKW_merker is 2, Form_Load marks this button, so the warning also appears when the
// dialog opens.
void frm_prog_config::Option18_Click() {
    if (LangId == 1 || LangId == 2) {
        // LangId 1 picks the German text at index 0 and LangId 2 the English text at index 1. Any
        // other LangId shows no message, but the value is still set.
        const int sprache = LangId - 1;
        // Eingabemeldung is not local, so it is emptied before the lines are appended, each
        // followed by CR LF.
        Eingabemeldung.clear();
        for (const std::string& zeile : Waermekapazitaet_Zeilen[sprache]) Eingabemeldung += zeile + "\r\n";
        sys::MsgBox(Eingabemeldung, sys::vbOKOnly + sys::vbCritical, Waermekapazitaet_Titel[sprache]);
    }
    // Kept for this run only: the file is not written.
    cigre_TKW_merker_speichern(2);
}

void frm_prog_config::Option17_Click() { Punkt_Komma_Format_merker_speichern(1); }
void frm_prog_config::Option16_Click() { Punkt_Komma_Format_merker_speichern(2); }
void frm_prog_config::Option5_Click() { wi_v_wi_merker_speichern(-1); }
void frm_prog_config::Option6_Click() { wi_v_wi_merker_speichern(0); }
void frm_prog_config::Option15_Click() { Mess_merker_speichern(-1); }
void frm_prog_config::Option14_Click() { Mess_merker_speichern(0); }
void frm_prog_config::Option12_Click() { Excel_Zelle_Array_Schreiben_Merker_speichern(1); }
void frm_prog_config::Option13_Click() { Excel_Zelle_Array_Schreiben_Merker_speichern(2); }
// The Excel batch window takes this height at its next activation; only the taller one
// shows its two program-test buttons below the regular controls.
void frm_prog_config::Option10_Click() { frm_excel_IO_Hoehe = Excel_IO_Hoehe_Programmtest; }
void frm_prog_config::Option11_Click() { frm_excel_IO_Hoehe = Excel_IO_Hoehe_Standard; }

// Every choice is already in force, so leaving the dialog needs no saving step.
void frm_prog_config::Command3_Click() { Unload(); }
void frm_prog_config::Command4_Click() { M01_Merker_INI_speichern(); }

void M01_Merker_INI_speichern() {
    frm_prog_config& f = ui::Default<frm_prog_config>();
    // Each group is marked and then its value is passed straight to its save function. The decimal
    // separator is only disabled, and its variable is left as it stands.
    f.Option1.SetValue(true);
    f.Option2.SetValue(false);
    f.Option3.SetValue(false);
    Gravi_merker_speichern(1);

    f.Option7.SetValue(false);
    f.Option8.SetValue(true);
    Formel_merker_speichern(2);

    f.Option9.SetValue(false);
    f.Option4.SetValue(true);
    wzsz_merker_speichern(2);

    f.Option19.SetValue(true);
    f.Option18.SetValue(false);
    cigre_TKW_merker_speichern(1);

    f.Option12.SetValue(false);
    f.Option13.SetValue(true);
    Excel_Zelle_Array_Schreiben_Merker_speichern(2);

    f.Option16.SetEnabled(false);
    f.Option17.SetEnabled(false);

    // Yes (-1) for reporting values below the recommended minimums, while the measured-current
    // fields further down get no (0).
    f.Option5.SetValue(true);
    f.Option6.SetValue(false);
    wi_v_wi_merker_speichern(-1);

    f.Option15.SetValue(false);
    f.Option14.SetValue(true);
    Mess_merker_speichern(0);
}
