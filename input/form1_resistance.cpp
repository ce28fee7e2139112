// Resistance model and GMR switch of the conductor-data tab: the options store the
// chosen model and draw the labels of the other model in dark grey; the GMR box makes
// the GMR field editable or, for Cigre TB 601, locks and empties it.
#include "frame/mod01.h"
#include "input/form1.h"
#include "platform/draw/color.h"

namespace {

void Faerben(const std::vector<ui::Control*>& gruppe, int32_t farbe) {
    for (ui::Control* c : gruppe) c->SetForeColor(farbe);
}

}  // namespace

std::vector<ui::Control*> Form1::Widerstandsmodell1() const {
    return {const_cast<ui::OptionButton*>(&Option11), const_cast<ui::Label*>(&Bezeichnung14), &Label2(75)};
}

std::vector<ui::Control*> Form1::Widerstandsmodell2() const {
    std::vector<ui::Control*> g{const_cast<ui::OptionButton*>(&Option10), const_cast<ui::Label*>(&Label46)};
    for (int i : {57, 60, 66, 67, 68, 59}) g.push_back(&Label2(i));
    for (const ui::Label* l : {&Label29, &Label31, &Label34, &Label35, &Label38, &Label30})
        g.push_back(const_cast<ui::Label*>(l));
    for (int i : {69, 70, 71, 72, 73, 83}) g.push_back(&Label2(i));
    for (const ui::Label* l : {&Label40, &Label41, &Label42, &Label43, &Label44, &Label47})
        g.push_back(const_cast<ui::Label*>(l));
    return g;
}

// Both options run this: it decides by the two values, not by the option clicked.
// Another model changes the steady result (the notice Label1(55) is not the options').
void Form1::Widerstandsmodell_waehlen() {
    const int16_t vorher = ACDC_R_Option_Merker;
    const bool dc = Option11.Value();
    const bool ac = Option10.Value();
    if (dc && !ac) {
        ACDC_R_Option_Merker = 1;
        Faerben(Widerstandsmodell1(), draw::vbBlack);
        Faerben(Widerstandsmodell2(), Farbe_dunkelgrau);
    } else if (ac && !dc) {
        ACDC_R_Option_Merker = 2;
        Faerben(Widerstandsmodell2(), draw::vbBlack);
        Faerben(Widerstandsmodell1(), Farbe_dunkelgrau);
    }
    if (ACDC_R_Option_Merker != vorher) Ergebnis_veraltet = true;
}

void Form1::Option10_Click() { Widerstandsmodell_waehlen(); }

void Form1::Option11_Click() { Widerstandsmodell_waehlen(); }

void Form1::Check7_Click() {
    if (Check7.Value() == ui::vbUnchecked) GMR_Merker = 0;
    else if (Check7.Value() == ui::vbChecked) GMR_Merker = 1;
    if (Check7.Value() == ui::vbUnchecked && rechnung_cigre601_merker == 1) {
        Text41.SetEnabled(false);
        Text41.SetBackColor(draw::vbButtonFace);
        Text41.SetText("");
        GMR_Text.clear();
        GMR = 0;
    } else {
        Text41.SetEnabled(true);
        Text41.SetBackColor(draw::vbWhite);
    }
    Eingabe_geaendert();
}
