/*
 * Runs the start-up language dialog. Sprachauswahl_beim_Start preselects the stored language, sets
 * the check box and button captions, then shows or unloads the dialog and rereads the settings.
 * Clicking a flag picks its option. OK writes ShowDialog and LangId to the settings, and Cancel
 * ends the program. Option1 and Picture1 are the English choice, stored as 2; Option2 and Picture2
 * are the German choice, stored as 1.
 */
#include "frame/frm_languageselect.h"

#include "frame/logo_drawing.h"
#include "frame/mod01.h"
#include "frame/modul_h.h"
#include "frame/settings.h"
#include "platform/draw/color.h"
#include "platform/system/system.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"

namespace {

// A stored language as a number; 0 when it is none.
int16_t Gespeicherte_Sprache() {
    // A missing setting reads as "1". Text that is not numeric, or that CInt rejects, gives 0, so
    // "abc" yields 0 and "2" yields 2.
    const std::string text = sys::GetSetting(Einstellungen_Anwendung, Einstellungen_Abschnitt, "LangId", "1");
    if (!vb::IsNumeric(text)) return 0;
    try {
        return vb::CInt(text);
    } catch (const vb::VbError&) {
        return 0;
    }
}

}  // namespace

frm_languageselect::frm_languageselect() : Form("frm_languageselect") {
    ApplyLayout(Entwurf, Steuerelemente);
    Picture1.Click = [this] { Picture1_Click(); };
    Picture2.Click = [this] { Picture2_Click(); };
    OkButton.Click = [this] { OkButton_Click(); };
    CancelButton.Click = [this] { CancelButton_Click(); };
}

void frm_languageselect::Form_Load() {
    Flaggen_zeichnen();
    H_Form_zentrieren_vertikal(*this);
    H_Form_zentrieren_horizontal(*this);
}

void frm_languageselect::Picture1_Click() {
    Option1.SetValue(true);
    Option2.SetValue(false);
}

void frm_languageselect::Picture2_Click() {
    Option1.SetValue(false);
    Option2.SetValue(true);
}

void frm_languageselect::OkButton_Click() {
    // Only a tick counts; the grey third state does not.
    ShowDialog = chkShowOnStartup.Value() == ui::vbChecked ? vbTrue : vbFalse;
    Einstellung_ShowDialog_schreiben();
    // LangId itself stays: start-up reads the stored choice back after the dialog.
    if (Option1.Value()) {
        Einstellung_schreiben("LangId", "2");
    } else if (Option2.Value()) {
        Einstellung_schreiben("LangId", "1");
    }
    Unload();
}

void frm_languageselect::CancelButton_Click() { sys::End(); }

// The two flags, drawn into the picture boxes (the English one a simplified Union Flag).
void frm_languageselect::Flaggen_zeichnen() {
    using draw::RGB;
    using draw::LineKind;
    {
        draw::Surface& s = Picture1.Surface();
        const double w = Picture1.Width(), h = Picture1.Height();
        s.Line(0, 0, w, h, RGB(1, 33, 105), LineKind::BoxFill);
        // Later strokes paint over earlier ones. The 5-wide white diagonals are drawn first, so
        // the 2-wide red ones show a white border. The crosses work the same way in fractions of
        // h: the white bars are 0.32 h wide both ways (0.34 to 0.66 h across, and 0.16 h either
        // side of the middle upright), the red bars 0.18 h.
        s.DrawWidth = 5;
        s.Line(0, 0, w, h, draw::vbWhite);
        s.Line(0, h, w, 0, draw::vbWhite);
        s.DrawWidth = 2;
        s.Line(0, 0, w, h, RGB(200, 16, 46));
        s.Line(0, h, w, 0, RGB(200, 16, 46));
        s.DrawWidth = 1;
        s.Line(0, h * 0.34, w, h * 0.66, draw::vbWhite, LineKind::BoxFill);
        s.Line(w / 2 - h * 0.16, 0, w / 2 + h * 0.16, h, draw::vbWhite, LineKind::BoxFill);
        s.Line(0, h * 0.41, w, h * 0.59, RGB(200, 16, 46), LineKind::BoxFill);
        s.Line(w / 2 - h * 0.09, 0, w / 2 + h * 0.09, h, RGB(200, 16, 46), LineKind::BoxFill);
    }
    {
        draw::Surface& s = Picture2.Surface();
        const double w = Picture2.Width(), h = Picture2.Height();
        // Three bands of h / 3 each, from top to bottom.
        s.Line(0, 0, w, h / 3, draw::vbBlack, LineKind::BoxFill);
        s.Line(0, h / 3, w, 2 * h / 3, RGB(221, 0, 0), LineKind::BoxFill);
        s.Line(0, 2 * h / 3, w, h, RGB(255, 206, 0), LineKind::BoxFill);
    }
    ::Logo_zeichnen(Picture3.Surface(), Picture3.Width(), Picture3.Height());
}

void Sprachauswahl_beim_Start(int16_t Programmstart) {
    frm_languageselect& dialog = ui::Default<frm_languageselect>();
    LangId_default = 1;
    // The raw stored value decides the preselection; a value other than 1 or 2
    // preselects neither language before it is replaced by the default.
    const int16_t gespeichert = Gespeicherte_Sprache();
    if (gespeichert == 1) {
        dialog.Option2.SetValue(true);
        dialog.Option1.SetValue(false);
    } else if (gespeichert == 2) {
        dialog.Option1.SetValue(true);
        dialog.Option2.SetValue(false);
    }
    Einstellung_LangId_lesen();
    Einstellung_ShowDialog_lesen();
    if (ShowDialog != vbFalse) dialog.chkShowOnStartup.SetValue(ui::vbChecked);
    // LangId 2 selects the English captions at [1]; any other value selects the German ones at
    // [0].
    const int sprache = LangId == 2 ? 1 : 0;
    dialog.OkButton.SetCaption(frm_languageselect::OK_Beschriftung[sprache]);
    dialog.CancelButton.SetCaption(frm_languageselect::Abbrechen_Beschriftung[sprache]);
    // A False ShowDialog skips the dialog only at the program start. Otherwise Show with vbModal
    // returns once the dialog has closed, so the reads below see what OK wrote.
    if (ShowDialog == vbFalse && Programmstart != vbFalse) {
        dialog.Unload();
    } else {
        dialog.Show(ui::vbModal);
    }
    Einstellung_LangId_lesen();
    Einstellung_ShowDialog_lesen();
}
