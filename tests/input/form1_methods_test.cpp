// Method boxes: sequences of clicks and what the window shows, enables and stores
// after each click.
#include <string>
#include <vector>

#include "form1_fixture.h"

namespace {

// 1 all shown, 0 all hidden, -1 mixed.
int Sichtbar(const std::vector<ui::Control*>& gruppe) {
    int n = 0;
    for (const ui::Control* c : gruppe) n += c->Visible() ? 1 : 0;
    return n == static_cast<int>(gruppe.size()) ? 1 : n == 0 ? 0 : -1;
}

struct Zustand {
    // flags of TB 601, TB 207, Webs, Kirn, busbar
    int f601, f207, webs, kirn, tbb;
    // boxes Check2..Check6 enabled, as a string of 0/1 in that order
    const char* frei;
    // groups: resistance, GMR, Frame8 + row A, rows B/C, quadratic, TB 601 result lines, total cross-section
    int widerstand, gmr, radial_a, radial_bc, quadrat, ergebnis, gesamt;
    int option10_frei, option11_gewaehlt, acdc, tab3;
};

struct Schritt {
    const char* box;   // Check2..Check6
    int code_wert;     // -1: the user clicks the box; else the value set by code
    int leiterart;     // conductor_type at the click
    Zustand danach;
};

class Form1Methods : public Form1Test {
protected:
    Zustand Jetzt() {
        Form1& f = F();
        std::string frei;
        for (ui::CheckBox* c : {&f.Check2, &f.Check3, &f.Check4, &f.Check5, &f.Check6}) frei += c->Enabled() ? '1' : '0';
        static std::string puffer;
        puffer = frei;
        return {rechnung_cigre601_merker, rechnung_cigre207_merker, rechnung_webs_merker, rechnung_kirn_merker,
                rechnung_TBB_merker, puffer.c_str(), Sichtbar(f.Widerstandsgruppe()), Sichtbar(f.GMR_Gruppe()),
                Sichtbar(f.Radialgruppe_A()), Sichtbar(f.Radialgruppe_BC()), Sichtbar(f.Quadratgruppe()),
                Sichtbar(f.TB601_Ergebniszeilen()), Sichtbar(f.Gesamtquerschnitt()), f.Option10.Enabled() ? 1 : 0,
                f.Option11.Value() ? 1 : 0, ACDC_R_Option_Merker, f.SSTab1.TabEnabled(3) ? 1 : 0};
    }
    void Ablauf(const std::vector<Schritt>& schritte) {
        Form1& f = F();
        ACDC_R_Option_Merker = 0;
        for (size_t i = 0; i < schritte.size(); ++i) {
            const Schritt& s = schritte[i];
            SCOPED_TRACE("step " + std::to_string(i + 1) + " " + s.box);
            conductor_type = static_cast<int16_t>(s.leiterart);
            // As if a steady calculation had made the transient tab available.
            f.SSTab1.SetTabEnabled(3, true);
            ui::CheckBox& box = f.Get<ui::CheckBox>(s.box);
            if (s.code_wert < 0) box.UserClick();
            else box.SetValue(s.code_wert);
            const Zustand ist = Jetzt();
            const Zustand& soll = s.danach;
            EXPECT_EQ(ist.f601, soll.f601);
            EXPECT_EQ(ist.f207, soll.f207);
            EXPECT_EQ(ist.webs, soll.webs);
            EXPECT_EQ(ist.kirn, soll.kirn);
            EXPECT_EQ(ist.tbb, soll.tbb);
            EXPECT_STREQ(ist.frei, soll.frei);
            EXPECT_EQ(ist.widerstand, soll.widerstand);
            EXPECT_EQ(ist.gmr, soll.gmr);
            EXPECT_EQ(ist.radial_a, soll.radial_a);
            EXPECT_EQ(ist.radial_bc, soll.radial_bc);
            EXPECT_EQ(ist.quadrat, soll.quadrat);
            EXPECT_EQ(ist.ergebnis, soll.ergebnis);
            EXPECT_EQ(ist.gesamt, soll.gesamt);
            EXPECT_EQ(ist.option10_frei, soll.option10_frei);
            EXPECT_EQ(ist.option11_gewaehlt, soll.option11_gewaehlt);
            EXPECT_EQ(ist.acdc, soll.acdc);
            EXPECT_EQ(ist.tab3, soll.tab3);
        }
    }
};

//                    601 207 W  K  T  frei     wid gmr rA rBC qu erg ges o10 o11 acdc tab3
TEST_F(Form1Methods, WebsForcesTheDcModelAndTb601GivesTheAcOptionBack) {
    Ablauf({
        // The window starts without TB 601 and so without its result lines.
        {"Check3", -1, 0, {0, 0, 1, 0, 0, "11110", 1, 1, 1, 1, 1, 0, 1, 0, 1, 1, 1}},
        {"Check5", -1, 0, {1, 0, 1, 0, 0, "11110", 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"Check5", -1, 0, {0, 0, 1, 0, 0, "11110", 1, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0}},
        {"Check3", -1, 0, {0, 0, 0, 0, 0, "11111", 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1}},
    });
}

TEST_F(Form1Methods, TheTransientTabGoesOnlyWithTheLastTransientConductorMethod) {
    Ablauf({
        {"Check2", -1, 0, {0, 1, 0, 0, 0, "11110", 1, 1, 1, 1, 1, 0, 1, 0, 1, 1, 1}},
        {"Check5", -1, 0, {1, 1, 0, 0, 0, "11110", 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"Check2", -1, 0, {1, 0, 0, 0, 0, "11110", 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"Check4", -1, 0, {1, 0, 0, 1, 0, "11110", 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"Check5", -1, 0, {0, 0, 0, 1, 0, "11110", 1, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0}},
        {"Check4", -1, 0, {0, 0, 0, 0, 0, "11111", 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1}},
    });
}

TEST_F(Form1Methods, Tb601ShowsTheKneePointRowsByConductorType) {
    Ablauf({
        {"Check5", -1, 1, {1, 0, 0, 0, 0, "11110", 1, 1, 1, 0, 1, 1, 1, 1, 0, 0, 1}},
        {"Check5", -1, 1, {0, 0, 0, 0, 0, "11111", 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0}},
        {"Check5", -1, 2, {1, 0, 0, 0, 0, "11110", 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1}},
        {"Check5", -1, 2, {0, 0, 0, 0, 0, "11111", 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0}},
        {"Check5", -1, 4, {1, 0, 0, 0, 0, "11110", 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1}},
        {"Check5", -1, 4, {0, 0, 0, 0, 0, "11111", 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0}},
        {"Check5", -1, 3, {1, 0, 0, 0, 0, "11110", 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1}},
    });
}

TEST_F(Form1Methods, TheBusbarMethodExcludesTheFourConductorMethods) {
    Ablauf({
        // No TB 601 result lines at any step: TB 601 is never chosen.
        {"Check6", -1, 3, {0, 0, 0, 0, 1, "00001", 0, 0, 1, 1, 1, 0, 0, 1, 0, 0, 1}},
        {"Check5", -1, 3, {0, 0, 0, 0, 1, "00001", 0, 0, 1, 1, 1, 0, 0, 1, 0, 0, 1}},  // disabled: nothing
        {"Check6", -1, 3, {0, 0, 0, 0, 0, "11111", 1, 0, 1, 1, 1, 0, 0, 1, 0, 0, 0}},
        // The total cross-section stays hidden; Kirn forces the DC model.
        {"Check4", -1, 0, {0, 0, 0, 1, 0, "11110", 1, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1}},
        {"Check4", -1, 0, {0, 0, 0, 0, 0, "11111", 0, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1}},
    });
}

TEST_F(Form1Methods, ABusbarSetByCodeOverTb601RunsTheDeselectingHandlers) {
    Form1& f = F();
    f.Check7.SetValue(1);
    GMR_Merker = 1;
    GMR_Text = "4,5";
    GMR = 4.5f;
    Ablauf({
        {"Check5", -1, 2, {1, 0, 0, 0, 0, "11110", 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1}},
        {"Check2", -1, 2, {1, 1, 0, 0, 0, "11110", 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1}},
        // A stored data set chooses the busbar by code although the box is disabled.
        {"Check6", 1, 3, {0, 0, 0, 0, 1, "00001", 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}},
    });
    EXPECT_EQ(f.Check7.Value(), 0);
    EXPECT_EQ(GMR_Merker, 0);
    EXPECT_EQ(GMR_Text, "");
    EXPECT_EQ(GMR, 0);
    for (ui::CheckBox* c : {&f.Check2, &f.Check5}) EXPECT_EQ(c->Value(), 0);
}

TEST_F(Form1Methods, DeselectingTb601KeepsTheGmrChoiceAndAnAcModel) {
    Form1& f = F();
    f.Check5.UserClick();
    f.Check3.UserClick();
    f.Option10.SetValue(true);
    ACDC_R_Option_Merker = 2;
    f.Check7.SetValue(1);
    GMR_Merker = 1;
    GMR_Text = "4";
    f.Check5.UserClick();
    EXPECT_FALSE(f.Check7.Visible());
    EXPECT_EQ(f.Check7.Value(), 1);
    EXPECT_EQ(GMR_Merker, 1);
    EXPECT_EQ(GMR_Text, "4");
    EXPECT_EQ(ACDC_R_Option_Merker, 2);
    EXPECT_TRUE(f.Option10.Value());
    EXPECT_TRUE(f.Option10.Enabled());
    EXPECT_TRUE(f.Option11.Visible());
}

}  // namespace
