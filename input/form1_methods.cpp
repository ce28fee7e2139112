// Method boxes: each keeps its flag, keeps the busbar method apart from the four
// conductor methods, and shows the inputs its method needs. No handler recomputes the
// window from all five flags: each changes only what its own change names.
#include "frame/mod01.h"
#include "input/form1.h"

namespace {

using Gruppe = std::vector<ui::Control*>;

// Sets the visibility of every control in the group in order; an empty group changes nothing.
void Zeigen(const Gruppe& g, bool sichtbar) {
    for (ui::Control* c : g) c->SetVisible(sichtbar);
}

// Only vbChecked counts as ticked; any other value of the box reads as not ticked.
bool Angehakt(const ui::CheckBox& c) { return c.Value() == ui::vbChecked; }

// Cigre TB 207, Webs or Kirn chosen.
void Leitermethode_waehlen(Form1& f, int16_t& merker) {
    // Choosing a conductor method sets its flag to 1 and drops the busbar method: its flag goes to
    // 0, and Check6 is unticked and disabled.
    merker = 1;
    rechnung_TBB_merker = 0;
    f.Check6.SetValue(0);
    f.Check6.SetEnabled(false);
    const Gruppe widerstand = f.Widerstandsgruppe();
    // Option11, the DC unit and note, Option10, the frequency and its unit.
    Zeigen(Gruppe(widerstand.begin(), widerstand.begin() + 6), true);
    f.Option11.SetEnabled(true);
    // Only flag values 1 and 0 act. For 1, AC is offered. For 0, the DC option is forced and
    // Option10 locked. Any other value leaves both option buttons as they were.
    if (rechnung_cigre601_merker == 1) {
        f.Option10.SetEnabled(true);
    } else if (rechnung_cigre601_merker == 0) {
        // Without TB 601 only the DC resistance model applies.
        ACDC_R_Option_Merker = 1;
        f.Option11.SetValue(true);
        f.Option10.SetValue(false);
        f.Option10.SetEnabled(false);
    }
    // The rest of the group is the six rows of six controls each, 36 controls in all, and all of
    // them are shown.
    Zeigen(Gruppe(widerstand.begin() + 6, widerstand.end()), true);
}

// A conductor method cleared: the busbar box comes back when the other three are clear.
void Leitermethode_abwaehlen(Form1& f, int16_t& merker, ui::CheckBox& a, ui::CheckBox& b, ui::CheckBox& c) {
    // Callers pass the three other conductor boxes. Check6 is re-enabled only when none of them is
    // ticked, so the busbar method comes back only once the last conductor method is cleared.
    merker = 0;
    if (!Angehakt(a) && !Angehakt(b) && !Angehakt(c)) f.Check6.SetEnabled(true);
}

// After any change of a conductor box: no conductor method left, no resistance group.
void Schlussregel(Form1& f) {
    // Every conductor handler ends with this rule. After a box is ticked, one box is always set,
    // so it only takes effect after an untick that leaves all four clear; it then hides all 42
    // resistance controls.
    if (!Angehakt(f.Check2) && !Angehakt(f.Check3) && !Angehakt(f.Check4) && !Angehakt(f.Check5))
        Zeigen(f.Widerstandsgruppe(), false);
}

}  // namespace

// The group is built in a fixed order: 6 heading controls, then six rows of caption, value, unit,
// "at" label, temperature and temperature unit, 6 + 36 = 42 controls. The first row, for example,
// adds Label2(57), Label29, Label2(10), Label2(69), Label40 and Label1(57). Callers slice the
// group by position, so the order must be kept.
Gruppe Form1::Widerstandsgruppe() const {
    Gruppe g{const_cast<ui::OptionButton*>(&Option11), &Label2(74), &Label2(75),
             const_cast<ui::OptionButton*>(&Option10), const_cast<ui::Label*>(&Label46), &Label2(81)};
    const struct {
        int caption;
        const ui::Label* wert;
        int einheit, bei;
        const ui::Label* temp;
        int temp_einheit;
    } zeilen[6] = {{57, &Label29, 10, 69, &Label40, 57}, {60, &Label31, 58, 70, &Label41, 58},
                   {66, &Label34, 62, 71, &Label42, 66}, {67, &Label35, 64, 73, &Label43, 67},
                   {68, &Label38, 65, 72, &Label44, 68}, {59, &Label30, 82, 83, &Label47, 51}};
    for (const auto& z : zeilen) {
        g.push_back(&Label2(z.caption));
        g.push_back(const_cast<ui::Label*>(z.wert));
        g.push_back(&Label2(z.einheit));
        g.push_back(&Label2(z.bei));
        g.push_back(const_cast<ui::Label*>(z.temp));
        g.push_back(&Label1(z.temp_einheit));
    }
    return g;
}

Gruppe Form1::GMR_Gruppe() const {
    return {const_cast<ui::CheckBox*>(&Check7), const_cast<ui::TextBox*>(&Text41), &Label2(61),
            const_cast<ui::CommandButton*>(&Command1)};
}

Gruppe Form1::Radialgruppe_A() const {
    return {const_cast<ui::Frame*>(&Frame8), const_cast<ui::TextBox*>(&Text23), &Label2(55), &Label1(49)};
}

Gruppe Form1::Radialgruppe_BC() const {
    return {const_cast<ui::TextBox*>(&Text7), &Label2(54), &Label1(40),
            const_cast<ui::TextBox*>(&Text40), &Label2(56), &Label1(50)};
}

Gruppe Form1::Quadratgruppe() const {
    return {&Label68(6), &Label2(9), &Label2(77), &Label68(11), &Label2(76), &Label2(78)};
}

Gruppe Form1::TB601_Ergebniszeilen() const {
    return {&Label36(1), const_cast<ui::Label*>(&Label9), &Label62(24),
            &Label36(2), const_cast<ui::Label*>(&Label16), &Label62(2)};
}

Gruppe Form1::Gesamtquerschnitt() const {
    return {&Label2(5), const_cast<ui::Label*>(&Bezeichnung5), &Label2(6)};
}

// Unticking disables tab 3 only when Check5 is also clear; Check5_Click does the same with Check2.
// This handler never enables the tab.
void Form1::Check2_Click() {
    if (Angehakt(Check2)) {
        Leitermethode_waehlen(*this, rechnung_cigre207_merker);
    } else {
        Leitermethode_abwaehlen(*this, rechnung_cigre207_merker, Check3, Check4, Check5);
        if (!Angehakt(Check5)) SSTab1.SetTabEnabled(3, false);
    }
    Schlussregel(*this);
}

void Form1::Check3_Click() {
    if (Angehakt(Check3)) Leitermethode_waehlen(*this, rechnung_webs_merker);
    else Leitermethode_abwaehlen(*this, rechnung_webs_merker, Check2, Check4, Check5);
    Schlussregel(*this);
}

void Form1::Check4_Click() {
    if (Angehakt(Check4)) Leitermethode_waehlen(*this, rechnung_kirn_merker);
    else Leitermethode_abwaehlen(*this, rechnung_kirn_merker, Check2, Check3, Check5);
    Schlussregel(*this);
}

// Check5 does not use Leitermethode_waehlen. It sets its own flag, drops the busbar method and
// always enables AC. It then shows the GMR, radial, quadratic and TB 601 result groups that the
// other methods leave alone.
void Form1::Check5_Click() {
    if (Angehakt(Check5)) {
        rechnung_cigre601_merker = 1;
        rechnung_TBB_merker = 0;
        Check6.SetValue(0);
        Check6.SetEnabled(false);
        Zeigen(GMR_Gruppe(), true);
        Zeigen(Radialgruppe_A(), true);
        Zeigen(Radialgruppe_BC(), true);
        Option11.SetVisible(true);
        Option11.SetEnabled(true);
        Label2(74).SetVisible(true);
        Label2(75).SetVisible(true);
        Option10.SetEnabled(true);
        Option10.SetVisible(true);
        Label46.SetVisible(true);
        Label2(81).SetVisible(true);
        const Gruppe widerstand = Widerstandsgruppe();
        // Only the 36 row controls are shown here; the six heading controls were set one by one
        // above.
        Zeigen(Gruppe(widerstand.begin() + 6, widerstand.end()), true);
        // A homogeneous conductor has no knee point.
        if (conductor_type == 1) Zeigen(Radialgruppe_BC(), false);
        else if (conductor_type == 2 || conductor_type == 4) {
            Zeigen(Radialgruppe_A(), true);
            Zeigen(Radialgruppe_BC(), true);
        }
        Zeigen(Quadratgruppe(), true);
        Zeigen(TB601_Ergebniszeilen(), true);
    } else {
        // Unlike the other boxes, leaving TB 601 also hides every group that only TB 601 shows.
        Leitermethode_abwaehlen(*this, rechnung_cigre601_merker, Check3, Check4, Check2);
        if (!Angehakt(Check2)) SSTab1.SetTabEnabled(3, false);
        Zeigen(GMR_Gruppe(), false);
        Zeigen(Radialgruppe_A(), false);
        Zeigen(Radialgruppe_BC(), false);
        Zeigen(Quadratgruppe(), false);
        Zeigen(TB601_Ergebniszeilen(), false);
    }
    Schlussregel(*this);
}

// Ticking the busbar box clears and disables all four conductor boxes and their flags. It also
// empties the GMR values and hides the GMR, total cross-section and resistance groups. Unticking
// re-enables the four boxes, disables tab 3, keeps the total cross-section hidden and shows the
// resistance group again.
void Form1::Check6_Click() {
    if (Angehakt(Check6)) {
        rechnung_TBB_merker = 1;
        rechnung_cigre601_merker = 0;
        Check5.SetValue(0);
        Check5.SetEnabled(false);
        rechnung_cigre207_merker = 0;
        Check2.SetValue(0);
        Check2.SetEnabled(false);
        rechnung_webs_merker = 0;
        Check3.SetValue(0);
        Check3.SetEnabled(false);
        rechnung_kirn_merker = 0;
        Check4.SetValue(0);
        Check4.SetEnabled(false);
        Check7.SetValue(0);
        GMR_Merker = 0;
        GMR_Text.clear();
        GMR = 0;
        Zeigen(GMR_Gruppe(), false);
        Zeigen(Gesamtquerschnitt(), false);
        Zeigen(Widerstandsgruppe(), false);
    } else {
        rechnung_TBB_merker = 0;
        for (ui::CheckBox* c : {&Check2, &Check3, &Check4, &Check5}) c->SetEnabled(true);
        SSTab1.SetTabEnabled(3, false);
        Zeigen(Gesamtquerschnitt(), false);
        Zeigen(Widerstandsgruppe(), true);
    }
}

// Each box is unticked before its flag is written, so every flag ends at 0. Tab 3 is disabled
// last.
void Form1::Methoden_abwaehlen() {
    Check5.SetValue(0);
    rechnung_cigre601_merker = 0;
    Check2.SetValue(0);
    rechnung_cigre207_merker = 0;
    Check3.SetValue(0);
    rechnung_webs_merker = 0;
    Check4.SetValue(0);
    rechnung_kirn_merker = 0;
    Check6.SetValue(0);
    rechnung_TBB_merker = 0;
    SSTab1.SetTabEnabled(3, false);
}
