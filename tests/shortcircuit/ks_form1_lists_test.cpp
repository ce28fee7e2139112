// The short-circuit window's choice lists, row by row: the row's text, the variable it
// sets, the inputs it switches on and off, and the four values of every material preset.
// Expected values are written out as the window's lists are described.
#include <string>
#include <vector>

#include "ks_fixture.h"

namespace {

// Expected back colour of a switched-off input; switched-on inputs are compared with
// draw::vbWindowBackground instead, and every listed control has both its colour and its Enabled
// flag checked.
constexpr int32_t grau = 0xC0C0C0;

// One row of a choice list and what selecting it must leave behind: the row's text, the int16_t
// variable that must then hold the row index, and the controls expected on and off.
struct Listenzeile {
    const char* liste;
    int zeile;
    const char* text;
    // A pointer to member, so one table can check different KS_Form1 fields through f.*z.variable.
    int16_t KS_Form1::*variable;
    std::vector<const char*> ein;  // inputs switched on by the row
    std::vector<const char*> aus;  // inputs switched off (greyed) by the row
};

using F = KS_Form1;
// Row 0 of Combo1 and of Combo2 expects the same switching as row 1; Combo3 rows 1, 2 and 3 leave
// one, two or three of Text27, Text1 and Text2 on, while its row 0 leaves all three on.
const Listenzeile Zeilen[] = {
    // Coming from "nein": the empty row leaves I_th and T_k off.
    {"Combo1", 0, "", &F::ks_Strombegrenzschalter,
     {"Combo2", "Text25", "Text24", "Text26", "Combo3", "Text27", "Text1", "Text2"}, {"Text15", "Text16"}},
    {"Combo1", 1, "nein", &F::ks_Strombegrenzschalter,
     {"Combo2", "Text25", "Text24", "Text26", "Combo3", "Text27", "Text1", "Text2"}, {"Text15", "Text16"}},
    {"Combo1", 2, "ja ", &F::ks_Strombegrenzschalter, {"Text15", "Text16"},
     {"Combo2", "Text25", "Text24", "Text26", "Combo3", "Text27", "Text1", "Text2"}},
    {"Combo2", 0, "", &F::ks_generatornah, {"Text24"}, {}},
    {"Combo2", 1, "generatornah ", &F::ks_generatornah, {"Text24"}, {}},
    {"Combo2", 2, "generatorfern", &F::ks_generatornah, {}, {"Text24"}},
    {"Combo3", 0, "", &F::ks_Anzahl_KS_fluesse, {"Text27", "Text1", "Text2"}, {}},
    {"Combo3", 1, "1 ", &F::ks_Anzahl_KS_fluesse, {"Text27"}, {"Text1", "Text2"}},
    {"Combo3", 2, "2", &F::ks_Anzahl_KS_fluesse, {"Text27", "Text1"}, {"Text2"}},
    {"Combo3", 3, "3 ", &F::ks_Anzahl_KS_fluesse, {"Text27", "Text1", "Text2"}, {}},
    {"Combo5", 0, "", &F::ks_Leiter_Bmittel, {"Text7"}, {}},
    {"Combo5", 1, "blanker Leiter", &F::ks_Leiter_Bmittel, {"Text11", "Text14"}, {"Text7"}},
    {"Combo5", 2, "elektrisches Betriebsmittel ", &F::ks_Leiter_Bmittel, {"Text7"}, {}},
};

TEST_F(KsFenster, EveryChoiceRowSetsItsVariableAndSwitchesItsInputs) {
    // The counts must match the table's rows, e.g. Combo3 has rows 0 to 3, so no list row goes
    // unchecked.
    const std::pair<const char*, int> anzahl[] = {{"Combo1", 3}, {"Combo2", 3}, {"Combo3", 4}, {"Combo5", 3}};
    for (const auto& [liste, n] : anzahl) EXPECT_EQ(F().Get<ui::ComboBox>(liste).ListCount(), n) << liste;
    for (const Listenzeile& z : Zeilen) {
        SCOPED_TRACE(std::string(z.liste) + " row " + std::to_string(z.zeile));
        // Reset for every row, so what one row expects does not depend on the rows checked before
        // it.
        ui::ResetDefaults();
        KS_Form1& f = F();
        ui::ComboBox& liste = f.Get<ui::ComboBox>(z.liste);
        EXPECT_EQ(liste.List(z.zeile), z.text);
        // From another row, so the row's own handler runs.
        liste.UserSelect(z.zeile == 1 ? 2 : 1);
        liste.UserSelect(z.zeile);
        // The variable takes the row index itself, e.g. Combo3 row 2 leaves ks_Anzahl_KS_fluesse
        // at 2.
        EXPECT_EQ(f.*z.variable, z.zeile);
        for (const char* name : z.ein) {
            const ui::Control& c = f.Get<ui::Control>(name);
            EXPECT_TRUE(c.Enabled()) << name;
            EXPECT_EQ(c.BackColor(), draw::vbWindowBackground) << name;
        }
        for (const char* name : z.aus) {
            const ui::Control& c = f.Get<ui::Control>(name);
            EXPECT_FALSE(c.Enabled()) << name;
            EXPECT_EQ(c.BackColor(), grau) << name;
        }
    }
    // Equipment locks the conductor tab and greys the temperatures without disabling them.
    KS_Form1& f = F();
    // No reset comes before this, and the table's last row has already selected this same Combo5
    // row.
    f.Combo5.UserSelect(2);
    EXPECT_FALSE(f.SSTab1.TabEnabled(1));
    EXPECT_TRUE(f.Text11.Enabled());
    EXPECT_EQ(f.Text11.BackColor(), grau);
    EXPECT_EQ(f.Text14.BackColor(), grau);
}

// A material preset of Combo4 with its four numbers and the texts they must show; the texts use a
// comma separator, e.g. 0.0039 appears as "0,0039".
struct Werkstoffzeile {
    int zeile;
    const char* text;
    double c, alpha20, kappa20, rho;
    const char *c_Text, *alpha20_Text, *kappa20_Text, *rho_Text;
};

const Werkstoffzeile Werkstoffe[] = {
    {1, " Kupfer", 390, 0.0039, 56, 8900, "390", "0,0039", "56", "8900"},
    {2, " Aluminium, Aluminiumlegierung (AlMgSi),Al/St, AlMgSi/St", 910, 0.004, 34.8, 2700, "910", "0,004", "34,8",
     "2700"},
    {3, " Stahl", 480, 0.0045, 7.25, 7850, "480", "0,0045", "7,25", "7850"},
    {4, " Aluminium ummantelter Stahl 20 SA", 518, 0.0036, 11.79, 6590, "518", "0,0036", "11,79", "6590"},
    {5, " Aluminium ummantelter Stahl 27 SA", 551, 0.0036, 15.66, 5910, "551", "0,0036", "15,66", "5910"},
    {6, " Aluminium ummantelter Stahl 30 SA", 566, 0.0038, 17.4, 5610, "566", "0,0038", "17,4", "5610"},
    {7, " Aluminium ummantelter Stahl 40 SA", 630, 0.004, 23.2, 4640, "630", "0,004", "23,2", "4640"},
};

TEST_F(KsFenster, EveryMaterialPresetFillsItsFourValuesAndRowZeroKeepsThem) {
    KS_Form1& f = F();
    // Eight entries: row 0 for values entered by hand or read from the database, and rows 1 to 7
    // for the presets of Werkstoffe.
    EXPECT_EQ(f.Combo4.ListCount(), 8);
    EXPECT_EQ(f.Combo4.List(0), " Benutzerdefinierte Werteeingabe oder aus Seildatenbank eingelesen");
    for (const Werkstoffzeile& w : Werkstoffe) {
        SCOPED_TRACE(w.text);
        f.SSTab1.SetTab(1);
        EXPECT_EQ(f.Combo4.List(w.zeile), w.text);
        f.Combo4.UserSelect(w.zeile);
        EXPECT_EQ(f.ks_Leitermaterial, w.zeile);
        // Compared exactly, so each preset must hold precisely the literal given in the table.
        EXPECT_EQ(f.ks_waermekapaz, w.c);
        EXPECT_EQ(f.ks_TK20, w.alpha20);
        EXPECT_EQ(f.ks_kappa20, w.kappa20);
        EXPECT_EQ(f.ks_Dichte_rho, w.rho);
        const std::pair<const ui::TextBox*, const char*> boxen[] = {
            {&f.Text8, w.c_Text}, {&f.Text10, w.alpha20_Text}, {&f.Text9, w.kappa20_Text}, {&f.Text12, w.rho_Text}};
        // Each pair names the box together with its expected text, so a failed check reports the
        // box by its Name().
        for (const auto& [box, text] : boxen) EXPECT_EQ(box->Text(), text) << box->Name();
        EXPECT_EQ(f.ks_waermekapaz_Text, w.c_Text);
        EXPECT_EQ(f.ks_TK20_Text, w.alpha20_Text);
        EXPECT_EQ(f.ks_kappa20_Text, w.kappa20_Text);
        EXPECT_EQ(f.ks_Dichte_rho_Text, w.rho_Text);
        // No range check applies to a preset.
        EXPECT_TRUE(ui.messages.empty());

        // Going back to row 0 resets only ks_Leitermaterial; after steel, ks_kappa20 stays 7.25
        // and Text9 keeps "7,25".
        f.Combo4.UserSelect(0);
        EXPECT_EQ(f.ks_Leitermaterial, 0);
        EXPECT_EQ(f.ks_kappa20, w.kappa20);
        EXPECT_EQ(f.Text9.Text(), w.kappa20_Text);
    }
}

}  // namespace
