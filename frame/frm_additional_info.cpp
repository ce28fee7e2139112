/*
 * Shows the explanation that Zusatzinfo_Thema selects, in the user-interface language. On load the
 * matching GMR or KPT text is joined into one string and set as Label1's caption, and the button
 * unloads the window.
 */
#include "frame/frm_additional_info.h"

#include "frame/dialog_placement.h"
#include "frame/mod01.h"
#include "frame/modul_h.h"

frm_additional_info::frm_additional_info() : Form("frm_additional_info") {
    ApplyLayout(Entwurf, Steuerelemente);
    Label1.SetWordWrap(true);
    Command1.Click = [this] { Command1_Click(); };
}

std::string frm_additional_info::Zusammensetzen(const Erklaerung& erklaerung) {
    static constexpr const char* Umbruch = "\n\r";
    std::string text;
    for (size_t i = 0; i < erklaerung.zeilen.size(); ++i) {
        const Zeile& z = erklaerung.zeilen[i];
        text += z.text;
        // Example: three lines with umbruch_nach_letzter false get breaks after the first two
        // only. An empty-line flag still adds a break, even after the last line.
        if (i + 1 < erklaerung.zeilen.size() || erklaerung.umbruch_nach_letzter) text += Umbruch;
        if (z.leerzeile_danach) text += Umbruch;
    }
    return text;
}

void frm_additional_info::Form_Load() {
    Beschriftung_setzen();
    Dialog_platzieren(*this, "Form1");
    if (LangId != 1 && LangId != 2) return;
    // The topic compares with case: "gmr" shows nothing.
    if (Zusatzinfo_Thema == "GMR") {
        Label1.SetCaption(Zusammensetzen(GMR_Text[LangId - 1]));
    } else if (Zusatzinfo_Thema == "KPT") {
        Label1.SetCaption(Zusammensetzen(KPT_Text[LangId - 1]));
    }
}

void frm_additional_info::Beschriftung_setzen() { ApplyCaptions(LangId); }

void frm_additional_info::Command1_Click() { Unload(); }
