// Set-up, activation and unloading of the input window.
#include <string>
#include <vector>

#include "frame/form_main.h"
#include "form1_fixture.h"

namespace {

class Form1Lifecycle : public Form1Test {};

// Each case calls the set-up again on the same window. The table's expected values fit left = (w -
// 19545) / 2 and top = max(100, (h - 10395) / 3 - 100). For 1920 x 1080 px that gives (28800 -
// 19545) / 2 = 4627.5 and (16200 - 10395) / 3 - 100 = 1835.
TEST_F(Form1Lifecycle, FullScreenCentresTheTabControlAndKeepsItBelowTheTop) {
    const struct {
        int w, h;
        double left, top;
    } faelle[] = {
        {28800, 16200, 4627.5, 1835},   // 1920 x 1080 px
        {20490, 11520, 472.5, 275},     // 1366 x 768 px
        {15360, 11520, -2092.5, 275},   // narrower than the tab control: cut on both sides
        {12000, 9000, -3772.5, 100},    // (9000 - 10395) / 3 - 100 is below 100
    };
    // Mode 1 is the full-screen layout. It stays set for every case of the table.
    Vollbildmodus = 1;
    for (const auto& fall : faelle) {
        ui.screenWidth = fall.w;
        ui.screenHeight = fall.h;
        M01_Form1_einrichten();
        Form1& f = F();
        // Full screen maximizes the window, so only the tab control's offsets depend on the screen
        // size.
        EXPECT_EQ(f.WindowState(), ui::vbMaximized);
        EXPECT_DOUBLE_EQ(f.SSTab1.Left(), fall.left) << fall.w;
        EXPECT_DOUBLE_EQ(f.SSTab1.Top(), fall.top) << fall.h;
    }
}

// Mode 2 copies the main window's normal-state rectangle onto the input window. The tab control is
// then centred on that width: (18000 - 19545) / 2 = -772.5. Its top is a fixed 75 instead of the
// full-screen formula.
TEST_F(Form1Lifecycle, WindowLayoutTakesTheMainWindowsPlace) {
    form_main& haupt = ui::Default<form_main>();
    haupt.SetWindowState(ui::vbNormal);
    haupt.Move(300, 200, 18000, 12000);
    Vollbildmodus = 2;
    M01_Form1_einrichten();
    Form1& f = F();
    EXPECT_EQ(f.WindowState(), ui::vbNormal);
    EXPECT_EQ(f.Left(), 300);
    EXPECT_EQ(f.Top(), 200);
    EXPECT_EQ(f.Width(), 18000);
    EXPECT_EQ(f.Height(), 12000);
    EXPECT_DOUBLE_EQ(f.SSTab1.Left(), (18000 - 19545) / 2.0);
    EXPECT_EQ(f.SSTab1.Top(), 75);
}

TEST_F(Form1Lifecycle, SetUpTicksMenusFillsTheBundleListAndLocksTheChangeOfStateFields) {
    Form1& f = F();
    // These are the bundle list entries expected after set-up, in list order. The leading and
    // trailing spaces are part of each entry.
    const char* de[8] = {" Einzel-Leiter ", " Doppel-Leiter ", " 3 Leiter ", " 4 Leiter ",
                         " 5 Leiter ",      " 6 Leiter ",      " 7 Leiter ", " 8 Leiter "};
    const char* en[8] = {" single conductor ", " 2 conductors ", " 3 conductors ", " 4 conductors ",
                         " 5 conductors ",     " 6 conductors ", " 7 conductors ", " 8 conductors "};
    // In each case, a bundle count of 1 to 8 selects list index count - 1 and is kept: 3 gives 2
    // and 8 gives 7. Counts outside that range, such as 0 or 9, fall back to index 0 and the count
    // becomes 1.
    const struct {
        int lang, print, dialog, tkw, teilleiter, index, teilleiter_danach;
    } faelle[] = {{1, 2, vbTrue, 2, 3, 2, 3}, {2, 1, 0, 1, 0, 0, 1}, {2, 2, vbTrue, 1, 9, 0, 1}, {1, 1, 0, 2, 8, 7, 8}};
    for (const auto& fall : faelle) {
        // The trace reads as language then printer language, so 12 means German interface and
        // English print.
        SCOPED_TRACE(fall.lang * 10 + fall.print);
        LangId = static_cast<int16_t>(fall.lang);
        LangId_print = static_cast<int16_t>(fall.print);
        ShowDialog = static_cast<int16_t>(fall.dialog);
        cigre_TKW_merker = static_cast<int16_t>(fall.tkw);
        Anzahl_Teilleiter = static_cast<int16_t>(fall.teilleiter);
        // Each state below is the opposite of what set-up must produce, so a step set-up skips
        // shows as a failure: Wind3 filled, second tab chosen, tab 3 enabled, and the state fields
        // enabled and white.
        Wind3 = "4";
        f.SSTab1.SetTab(1);
        f.SSTab1.SetTabEnabled(3, true);
        for (int k = 1; k <= 6; ++k) f.Zustandsfelder(k).ForEach([](ui::TextBox& t) {
            t.SetEnabled(true);
            t.SetBackColor(0xFFFFFF);
        });
        M01_Form1_einrichten();
        EXPECT_EQ(f.SSTab1.Tab(), 0);
        EXPECT_FALSE(f.SSTab1.TabEnabled(3));
        EXPECT_EQ(f.m_userinterface_german.Checked(), fall.lang == 1);
        EXPECT_EQ(f.m_userinterface_english.Checked(), fall.lang == 2);
        EXPECT_EQ(f.m_printer_german.Checked(), fall.print == 1);
        EXPECT_EQ(f.m_printer_english.Checked(), fall.print == 2);
        EXPECT_EQ(f.m_sprachwahlprogrammstart.Checked(), fall.dialog == vbTrue);
        // Label1(59) is shown only when cigre_TKW_merker is 2.
        EXPECT_EQ(f.Label1(59).Visible(), fall.tkw == 2);
        ASSERT_EQ(f.Combo3.ListCount(), 8);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(f.Combo3.List(i), fall.lang == 2 ? en[i] : de[i]);
        EXPECT_EQ(f.Combo3.ListIndex(), fall.index);
        EXPECT_EQ(Anzahl_Teilleiter, fall.teilleiter_danach);
        EXPECT_EQ(Wind3, "");
        EXPECT_EQ(f.Grid1.ColWidth(0), 1020);
        for (int c = 1; c <= 6; ++c) {
            EXPECT_EQ(f.Grid1.ColWidth(c), 2500);
            EXPECT_EQ(f.Grid1.ColAlignment(c), ui::flexAlignLeftBottom);
        }
        EXPECT_EQ(f.Grid1.FixedAlignment(0), ui::flexAlignLeftBottom);
        // Set-up locks all six groups of change-of-state fields and greys them with 0xC0C0C0.
        for (int k = 1; k <= 6; ++k)
            f.Zustandsfelder(k).ForEach([](ui::TextBox& t) {
                EXPECT_FALSE(t.Enabled()) << t.ObjectName();
                EXPECT_EQ(t.BackColor(), 0xC0C0C0) << t.ObjectName();
            });
    }
}

// The boxes are ticked before set-up, so their handlers' side effects prove that set-up clears
// them through those handlers and does not just set the values.
TEST_F(Form1Lifecycle, SetUpClearsTickedMethodBoxesThroughTheirHandlers) {
    Form1& f = F();
    f.Check5.SetValue(1);
    f.Check3.SetValue(1);
    M01_Form1_einrichten();
    for (ui::CheckBox* c : {&f.Check2, &f.Check3, &f.Check4, &f.Check5, &f.Check6}) EXPECT_EQ(c->Value(), 0);
    EXPECT_EQ(rechnung_cigre601_merker + rechnung_webs_merker, 0);
    EXPECT_TRUE(f.Check6.Enabled()) << "the last conductor box cleared gives the busbar box back";
    EXPECT_FALSE(f.Frame8.Visible()) << "TB 601 cleared hides its inputs";
}

// With Aufbau_Form1_aktiv off, set-up only copies Programmtitel2 into the caption. Ticks, box
// values, the bundle count, the wind text and the tab state all stay as they were before the call.
TEST_F(Form1Lifecycle, SwitchedOffTheSetUpOnlyCaptionsTheWindow) {
    Form1& f = F();
    f.m_printer_german.SetChecked(false);
    f.Check4.SetValue(1);
    Anzahl_Teilleiter = 9;
    Wind1 = "3";
    f.SSTab1.SetTabEnabled(3, true);
    Aufbau_Form1_aktiv = vbFalse;
    Programmtitel2 = "Batch";
    M01_Form1_einrichten();
    EXPECT_EQ(f.Caption(), "Batch");
    EXPECT_FALSE(f.m_printer_german.Checked());
    EXPECT_EQ(f.Check4.Value(), 1);
    // The Kirn flag set by ticking Check4 survives, because no handler ran to clear it.
    EXPECT_EQ(rechnung_kirn_merker, 1);
    EXPECT_EQ(Anzahl_Teilleiter, 9);
    EXPECT_EQ(Wind1, "3");
    EXPECT_TRUE(f.SSTab1.TabEnabled(3));
}

// When Mess_merker is set, activation shows the temperature pair (Label92/Text46) when
// Leitertemp_Merker is set and the current pair (Label93/Text47) otherwise. Activation also ticks
// the menus from LangId_print, startfenster and Druckvorschau.
TEST_F(Form1Lifecycle, ActivationCaptionsAndShowsTheMeasuredValueThatFitsTheMode) {
    Form1& f = F();
    LangId = 2;
    Mess_merker = vbTrue;
    Leitertemp_Merker = vbTrue;
    startfenster = 2;
    Druckvorschau = 1;
    LangId_print = 2;
    // Unticked beforehand, so the later check can tell that activation never re-ticks the English
    // interface item.
    f.m_userinterface_english.SetChecked(false);
    f.Form_Activate();
    EXPECT_EQ(f.Mhilfe.Caption(), "Help");
    EXPECT_TRUE(f.Picture2.Visible());
    EXPECT_TRUE(f.Label92.Visible());
    EXPECT_TRUE(f.Text46.Visible());
    EXPECT_FALSE(f.Label93.Visible());
    EXPECT_FALSE(f.Text47.Visible());
    EXPECT_FALSE(f.m_userinterface_german.Checked());
    EXPECT_FALSE(f.m_userinterface_english.Checked()) << "activation leaves the English tick alone";
    EXPECT_TRUE(f.m_printer_english.Checked());
    EXPECT_FALSE(f.m_printer_german.Checked());
    EXPECT_TRUE(f.mstartMesswertaufnahme.Checked());
    EXPECT_FALSE(f.mstart_startfenster.Checked());
    EXPECT_TRUE(f.mDruckvorschau_ein.Checked());
    EXPECT_FALSE(f.mDruckvorschau_aus.Checked());

    // The same mode with the temperature flag off swaps the visible field to Text47.
    Leitertemp_Merker = vbFalse;
    f.Form_Activate();
    EXPECT_FALSE(f.Text46.Visible());
    EXPECT_TRUE(f.Text47.Visible());
    // Without the setting the fields keep what they show.
    Mess_merker = 0;
    Leitertemp_Merker = vbTrue;
    f.Form_Activate();
    EXPECT_FALSE(f.Text46.Visible());
    EXPECT_TRUE(f.Text47.Visible());
}

TEST_F(Form1Lifecycle, UnloadClearsItsVariablesAndKeepsTheRest) {
    // This loads the default window so that there is something to unload.
    F();
    std::vector<std::string*> texte{&Hoehe_ueber_NN_Text, &Winkel_S_S_Text, &Seilrichtung_Nord_Text, &geogr_Breite_Text,
                                    &geo_laeng_Text, &geo_laeng_zeit_Text, &Windgeschwindigkeit_Text, &Winkel_W_S_Text,
                                    &Windrichtung_Nord_Text, &Umgebungstemperatur_Text, &Bodentemp_Text, &Bodenart_Text,
                                    &Globalstrahlung_Text, &Bewoelkungsgrad_Text, &Tag_Text, &Monat_Text, &Stunden_Text,
                                    &Minuten_Text, &Feldlaenge_Text, &Hoehendifferenz_Text, &Netzfrequenz_Text,
                                    &Emissionsverhaeltnis_Text, &Absorptionsverhaeltnis_Text, &Leitertemp_Text,
                                    &Stromstaerke_Text};
    // Every text variable gets a non-empty value, so each one must be cleared by unloading.
    for (std::string* t : texte) *t = "1";
    Leitertemp_Merker = vbTrue;
    Stromstaerke_Merker = vbTrue;
    // The four conductor values get 5 through one chained assignment, so their sum must drop from
    // 20 to 0.
    Seilquerschnitt = Seildurchmesser = DCR_20 = Dauerstrombelastbarkeit = 5;
    rechnung_webs_merker = 1;
    Anzahl_Teilleiter = 2;
    Mantelquerschnitt = 5;
    Wind1 = "3";
    // The unload must succeed and not be cancelled.
    ASSERT_TRUE(ui::UnloadDefault<Form1>());
    for (std::string* t : texte) EXPECT_EQ(*t, "");
    EXPECT_EQ(Leitertemp_Merker, 0);
    EXPECT_EQ(Stromstaerke_Merker, 0);
    EXPECT_EQ(Seilquerschnitt + Seildurchmesser + DCR_20 + Dauerstrombelastbarkeit, 0);
    // The variables checked from here on are outside what unloading clears and keep their values.
    EXPECT_EQ(rechnung_webs_merker, 1);
    EXPECT_EQ(Anzahl_Teilleiter, 2);
    EXPECT_EQ(Mantelquerschnitt, 5);
    EXPECT_EQ(Wind1, "3");
}

// Form1_Zustand_Text maps a group number and an element index onto the window's text boxes. Group
// 3 reaches Text34 and group 6 reaches Text49. Called with a text it writes, and without one it
// reads.
TEST_F(Form1Lifecycle, TransientFieldsAreTheWindowsControls) {
    Form1& f = F();
    std::vector<std::pair<int, int>> geaendert;
    // The hook records each change event as a group and element pair.
    Form1_Zustand_Text_Change = [&](int16_t k, int16_t e) { geaendert.emplace_back(k, e); };
    Form1_Zustand_Text(3, 2, "15");
    EXPECT_EQ(f.Text34(2).Text(), "15");
    // Writing the same text again raises no change event, so only one entry for (3, 2) is
    // recorded.
    Form1_Zustand_Text(3, 2, "15");  // same text: no change handler
    // Setting the control directly also reaches the hook, as (6, 0).
    f.Text49(0).SetText("900");
    EXPECT_EQ(Form1_Zustand_Text(6, 0), "900");
    EXPECT_EQ(geaendert, (std::vector<std::pair<int, int>>{{3, 2}, {6, 0}}));
    Form1_Label18_Caption(4, "t 0-4 = 3 min 0 sec");
    EXPECT_EQ(f.Label18(4).Caption(), "t 0-4 = 3 min 0 sec");
    // Group 7 is out of range and throws. Element 4 does not exist in group 1, and Label18 has no
    // index 0.
    EXPECT_THROW(Form1_Zustand_Text(7, 0, ""), vb::VbError);
    EXPECT_THROW(Form1_Zustand_Text(1, 4, ""), vb::VbError);
    EXPECT_THROW(Form1_Label18_Caption(0, ""), vb::VbError);
}

}  // namespace
