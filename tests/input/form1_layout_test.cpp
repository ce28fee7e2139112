// The control tree of the input window: every control in its container with its kind,
// the design sizes, controls inside their containers without overlapping, and the menus.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "form1_fixture.h"

namespace {

using ui::Kind;

// One control to look up by name and index; an index of -1 is passed straight to Find for controls
// looked up without an index, as with Text4, while arrays such as Label1 give the element number.
struct Eintrag {
    const char* name;
    int index;
};
// One group of controls that share a container and a kind; a container with several controls of
// different kinds appears once per kind.
struct Behaelter {
    const char* container;  // "" = the form; "SSTab1" with a page
    // Index of the container itself when it is a control array element, such as Picture3(0) and
    // Picture3(1), otherwise -1.
    int containerIndex;
    // Page of SSTab1 the controls sit on; -1 for every other container, and the test expects
    // ContainerTab() to return that same -1 there.
    int tab;
    Kind kind;
    std::vector<Eintrag> controls;
};

// Inclusive range of array elements: Reihe("Label1", 25, 28) gives four entries 25 to 28,
// Reihe("Label1", 64, 64) a single one, and von greater than bis an empty list.
std::vector<Eintrag> Reihe(const char* name, int von, int bis) {
    std::vector<Eintrag> r;
    for (int i = von; i <= bis; ++i) r.push_back({name, i});
    return r;
}
// Joins two entry lists; a is taken by value, so the caller's list is not changed and the appended
// copy is returned.
std::vector<Eintrag> operator+(std::vector<Eintrag> a, const std::vector<Eintrag>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Containers and controls as the window's description lists them.
std::vector<Behaelter> Baum() {
    // Groups are listed tab by tab, with nested containers following their parent; the order only
    // affects the order of trace messages, since every entry is checked on its own.
    std::vector<Behaelter> b{
        // tab 0
        {"SSTab1", -1, 0, Kind::Frame, {{"Frame2", -1}, {"Frame11", -1}, {"Frame7", -1}, {"Rahmen1", -1}, {"Frame1", -1},
                                        {"Rahmen3", -1}, {"Rahmen2", -1}, {"Rahmen4", -1}}},
        {"Frame2", -1, -1, Kind::CommandButton, {{"Command15", -1}}},
        {"Frame2", -1, -1, Kind::Label, {{"Label1", 37}}},
        {"Frame11", -1, -1, Kind::CommandButton, {{"Befehl5", -1}, {"Command9", -1}}},
        {"Frame7", -1, -1, Kind::CheckBox, {{"Check2", -1}, {"Check3", -1}, {"Check4", -1}, {"Check5", -1}, {"Check6", -1}}},
        {"Rahmen1", -1, -1, Kind::TextBox, {{"Text30", -1}, {"Text29", -1}, {"Text28", -1}, {"Text15", -1}}},
        {"Rahmen1", -1, -1, Kind::Label, Reihe("Label1", 25, 28)},
        {"Frame1", -1, -1, Kind::TextBox, {{"Text4", -1}, {"Text21", -1}, {"Text20", -1}, {"Text22", -1}}},
        {"Frame1", -1, -1, Kind::Label, Reihe("Label1", 0, 3)},
        {"Rahmen3", -1, -1, Kind::OptionButton, {{"Option1", -1}, {"Option2", -1}, {"Option9", -1}}},
        {"Rahmen3", -1, -1, Kind::TextBox, {{"Text16", -1}, {"Text18", -1}, {"Text39", -1}, {"Text17", -1}, {"Text2", -1},
                                            {"Text31", -1}, {"Text44", -1}, {"Text45", -1}}},
        {"Rahmen3", -1, -1, Kind::ComboBox, {{"Combo3", -1}}},
        {"Rahmen3", -1, -1, Kind::CommandButton, {{"Command8", -1}}},
        {"Rahmen3", -1, -1, Kind::Label,
         Reihe("Label1", 29, 36) + std::vector<Eintrag>{{"Label1", 38}, {"Label1", 39}, {"Label1", 60}, {"Label1", 61}}},
        {"Rahmen2", -1, -1, Kind::TextBox, {{"Text19", -1}, {"Text36", -1}, {"Text37", -1}, {"Text43", -1}, {"Text1", -1},
                                            {"Text11", -1}, {"Text14", -1}}},
        {"Rahmen2", -1, -1, Kind::CheckBox, {{"Check1", -1}, {"Check8", -1}}},
        {"Rahmen2", -1, -1, Kind::Label, Reihe("Label1", 9, 14) + Reihe("Label1", 20, 24) + Reihe("Label1", 64, 64)},
        {"Rahmen4", -1, -1, Kind::TextBox, {{"Text27", -1}, {"Text25", -1}, {"Text24", -1}, {"Text26", -1}, {"Text3", -1}}},
        {"Rahmen4", -1, -1, Kind::Label, Reihe("Label1", 4, 8) + Reihe("Label1", 15, 19)},
        // tab 1
        {"SSTab1", -1, 1, Kind::Frame, {{"Frame8", -1}, {"Frame6", -1}, {"Frame5", -1}}},
        {"Frame8", -1, -1, Kind::PictureBox, {{"Picture3", 0}}},
        {"Picture3", 0, -1, Kind::TextBox, {{"Text7", -1}, {"Text23", -1}, {"Text40", -1}}},
        {"Picture3", 0, -1, Kind::CommandButton, {{"Command10", -1}}},
        {"Picture3", 0, -1, Kind::Label, Reihe("Label2", 54, 56) + std::vector<Eintrag>{{"Label1", 40}, {"Label1", 49}, {"Label1", 50}}},
        {"Frame6", -1, -1, Kind::PictureBox, {{"Bild1", -1}}},
        {"Bild1", -1, -1, Kind::Frame, {{"Frame13", -1}}},
        {"Frame13", -1, -1, Kind::CommandButton, {{"Command16", -1}}},
        {"Frame13", -1, -1, Kind::Label, {{"Label1", 52}}},
        {"Bild1", -1, -1, Kind::CheckBox, {{"Check7", -1}}},
        {"Bild1", -1, -1, Kind::TextBox, {{"Text41", -1}}},
        {"Bild1", -1, -1, Kind::CommandButton, {{"Command1", -1}}},
        {"Bild1", -1, -1, Kind::OptionButton, {{"Option11", -1}, {"Option10", -1}}},
        {"Bild1", -1, -1, Kind::Label,
         Reihe("Label2", 0, 53) + Reihe("Label2", 57, 62) + Reihe("Label2", 64, 83) + Reihe("Label68", 0, 11) +
             std::vector<Eintrag>{{"Label1", 51}, {"Label1", 57}, {"Label1", 58}, {"Label1", 66}, {"Label1", 67},
                                  {"Label1", 68}, {"Bezeichnung21", 13}, {"Label12", -1}, {"Label13", -1},
                                  {"Bezeichnung54", -1}, {"Label15", -1}, {"Bezeichnung4", -1}, {"Bezeichnung5", -1},
                                  {"Bezeichnung6", -1}, {"Label3", -1}, {"Label45", -1}, {"Bezeichnung14", -1},
                                  {"Label46", -1}, {"Label29", -1}, {"Label31", -1}, {"Label34", -1}, {"Label35", -1},
                                  {"Label38", -1}, {"Label30", -1}, {"Label40", -1}, {"Label41", -1}, {"Label42", -1},
                                  {"Label43", -1}, {"Label44", -1}, {"Label47", -1}, {"Label10", -1}, {"Label11", -1},
                                  {"Label25", -1}, {"Label27", -1}, {"Label14", -1}, {"Label19", -1}, {"Label28", -1},
                                  {"Label32", -1}, {"Bezeichnung15", -1}, {"Label17", -1}, {"Bezeichnung17", -1}}},
        {"Bild1", -1, -1, Kind::Line, {{"Line4", 8}, {"Line4", 9}}},
        {"Frame5", -1, -1, Kind::PictureBox, {{"Picture3", 1}}},
        {"Picture3", 1, -1, Kind::CommandButton, {{"Command3", -1}, {"Command4", -1}}},
        // tab 2
        {"SSTab1", -1, 2, Kind::Label, {{"Label74", -1}}},
        {"SSTab1", -1, 2, Kind::Frame, {{"Frame9", -1}, {"Frame4", -1}, {"Frame3", -1}, {"Frame12", 1}}},
        {"Frame9", -1, -1, Kind::Label,
         {{"Label4", 0}, {"Label4", 1}, {"Label5", -1}, {"Label36", 0}, {"Label7", -1}, {"Label62", 4}, {"Label36", 4},
          {"Label22", -1}, {"Label62", 5}, {"Label36", 5}, {"Label23", -1}, {"Label62", 1}, {"Label36", 3},
          {"Label24", -1}, {"Label62", 3}, {"Label36", 1}, {"Label9", -1}, {"Label62", 24}, {"Label36", 2},
          {"Label16", -1}, {"Label62", 2}, {"Label20", -1}, {"Label21", -1}, {"Label26", -1}}},
        {"Frame4", -1, -1, Kind::Label, {{"Label8", -1}, {"Label6", -1}}},
        {"Frame3", -1, -1, Kind::PictureBox, {{"Picture50", -1}}},
        {"Picture50", -1, -1, Kind::PictureBox, {{"Picture51", -1}}},
        {"Picture51", -1, -1, Kind::PictureBox, {{"Picture1", -1}, {"Picture2", -1}}},
        {"Picture1", -1, -1, Kind::TextBox, {{"Text8", -1}, {"Text9", -1}, {"Text10", -1}, {"Text12", -1}, {"Text13", -1},
                                             {"Text38", -1}}},
        {"Picture1", -1, -1, Kind::Label, {{"Label71", -1}, {"Label66", 0}, {"Label66", 1}}},
        {"Picture2", -1, -1, Kind::TextBox, {{"Text46", -1}, {"Text47", -1}}},
        {"Picture2", -1, -1, Kind::Label, {{"Label92", -1}, {"Label93", -1}, {"Label90", -1}, {"Label86", -1},
                                           {"Label88", -1}, {"Label73", -1}, {"Label94", -1}, {"Label95", -1},
                                           {"Label96", -1}, {"Label98", -1}}},
        {"Picture51", -1, -1, Kind::MSFlexGrid, {{"Grid1", -1}}},
        {"Frame3", -1, -1, Kind::CommandButton, {{"Command5", -1}}},
        {"Frame3", -1, -1, Kind::ComboBox, {{"Combo1", -1}}},
        {"Frame3", -1, -1, Kind::TextBox, {{"Text5", -1}, {"Text6", -1}}},
        {"Frame3", -1, -1, Kind::Label, {{"Label37", 49}, {"Label63", 0}, {"Label64", 2}, {"Label39", -1}, {"Label65", 3}}},
        {"Frame12", 1, -1, Kind::CommandButton, {{"Command2", 0}, {"Command6", -1}, {"Befehl6", -1}}},
        // tab 3
        {"SSTab1", -1, 3, Kind::Frame, {{"Frame10", -1}, {"Frame12", 0}}},
        {"SSTab1", -1, 3, Kind::Label, {{"Label1", 55}, {"Label1", 59}}},
        {"Frame10", -1, -1, Kind::PictureBox, Reihe("Picture6", 0, 6)},
        {"Picture6", 0, -1, Kind::Label, {{"Label1", 41}, {"Label1", 42}, {"Label1", 53}, {"Label1", 54}}},
        {"Frame10", -1, -1, Kind::Label, Reihe("Label18", 1, 6)},
        {"Frame12", 0, -1, Kind::CommandButton, {{"Command12", -1}, {"Command11", -1}, {"Command14", -1}, {"Command2", 1}}},
        // the form itself
        {"", -1, -1, Kind::Label, {{"Label62", 0}}},
    };
    // The change-of-state rows.
    const struct {
        // Names of the option button array and the text box array for one row.
        const char *option, *feld;
        // Element numbers of the row's Label1 caption, its Label61 element and the three Label62
        // elements in that row.
        int caption, label61, e1, e2, e3;
    } zeilen[6] = {{"Option3", "Text32", 44, 3, 9, 10, 11},  {"Option4", "Text33", 43, 2, 6, 7, 8},
                   {"Option5", "Text34", 45, 4, 12, 13, 14}, {"Option6", "Text35", 46, 5, 15, 16, 17},
                   {"Option7", "Text48", 47, 6, 18, 19, 20}, {"Option8", "Text49", 48, 7, 21, 22, 23}};
    // k runs 1 to 6 because Picture6(0) is already listed above with its own labels; k is both the
    // Picture6 index and the Command13 index. For k = 1 the row gives Option3(1..3), Text32(0..3),
    // Command13(1), Label1(44), Label61(3) and Label62(9), (10), (11).
    for (int k = 1; k <= 6; ++k) {
        // zeilen is zero-based, hence k - 1.
        const auto& z = zeilen[k - 1];
        b.push_back({"Picture6", k, -1, Kind::OptionButton, Reihe(z.option, 1, 3)});
        b.push_back({"Picture6", k, -1, Kind::TextBox, Reihe(z.feld, 0, 3)});
        b.push_back({"Picture6", k, -1, Kind::CommandButton, {{"Command13", k}}});
        b.push_back({"Picture6", k, -1, Kind::Label,
                     {{"Label1", z.caption}, {"Label61", z.label61}, {"Label62", z.e1}, {"Label62", z.e2}, {"Label62", z.e3}}});
    }
    return b;
}

// ObjectName is used for trace text and for matching the alternating pairs, while the container
// checks compare Name() and Index() separately.
std::string Name(const ui::Control& c) { return c.ObjectName(); }

// Walks every listed entry, finds the control, and checks its kind, its container's name and
// index, and the tab page it sits on.
TEST_F(Form1Test, EveryControlSitsInItsContainerWithItsKind) {
    Form1& f = F();
    int anzahl = 0;
    for (const Behaelter& b : Baum()) {
        for (const Eintrag& e : b.controls) {
            // Names each failure after the entry, e.g. "Label1(37)" or "Text4(-1)".
            SCOPED_TRACE(std::string(e.name) + "(" + std::to_string(e.index) + ")");
            const ui::Control* c = f.Find(e.name, e.index);
            // ASSERT returns from the whole test, so the first missing control stops all later
            // checks.
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->kind(), b.kind);
            // An empty container name means the form itself: such a control must have no container
            // and is not counted.
            if (std::string(b.container).empty()) {
                EXPECT_EQ(c->Container(), nullptr);
                continue;
            }
            ASSERT_NE(c->Container(), nullptr);
            EXPECT_EQ(c->Container()->Name(), b.container);
            EXPECT_EQ(c->Container()->Index(), b.containerIndex);
            EXPECT_EQ(c->ContainerTab(), b.tab);
            ++anzahl;
        }
    }
    // Guards against the list shrinking unnoticed; only controls with a container are counted, so
    // Label62(0) on the form is left out.
    EXPECT_GT(anzahl, 250);
}

// Checks the tab control's design width, height and page count, plus the maximum length of Text2.
TEST_F(Form1Test, TheTabControlHasItsDesignSizeAndFourPages) {
    Form1& f = F();
    EXPECT_EQ(f.SSTab1.Width(), 19545);
    EXPECT_EQ(f.SSTab1.Height(), 10395);
    EXPECT_EQ(f.SSTab1.Tabs(), 4);
    EXPECT_EQ(f.Text2.MaxLength(), 5);
}

// Bounds in the coordinates of the control's container.
struct Rechteck {
    double l, t, r, b;
};
// Right and bottom are derived as Left + Width and Top + Height, all in the container's
// coordinates, so siblings are comparable directly.
Rechteck Grenzen(const ui::Control& c) { return {c.Left(), c.Top(), c.Left() + c.Width(), c.Top() + c.Height()}; }

// Checks every control against its container's bounds and a minimum top, then compares all pairs
// of siblings for overlap.
TEST_F(Form1Test, EveryControlLiesInsideItsContainerAndSiblingsDoNotOverlap) {
    Form1& f = F();
    // Pairs designed to share a place: only one of each is shown at a time.
    const std::set<std::pair<std::string, std::string>> abwechselnd{{"Label92", "Label93"}, {"Text46", "Text47"}};
    // Siblings are grouped by container and tab page, so controls on different SSTab1 pages, which
    // are never shown together, are not compared with each other.
    std::map<std::pair<const ui::Control*, int>, std::vector<const ui::Control*>> geschwister;
    for (const ui::Control* c : f.Controls()) {
        // Menus and lines have no box to check, and controls without a container sit directly on
        // the form, which this test leaves out.
        if (c->kind() == Kind::Menu || c->kind() == Kind::Line || !c->Container()) continue;
        const ui::Control& k = *c->Container();
        SCOPED_TRACE(Name(*c) + " in " + Name(k));
        const Rechteck r = Grenzen(*c);
        double breite = k.Width(), hoehe = k.Height();
        if (k.kind() == Kind::SSTab) hoehe -= 0;  // pages use the tab control's whole area below the titles
        EXPECT_GE(r.l, 0);
        EXPECT_GE(r.t, 0);
        EXPECT_LE(r.r, breite);
        EXPECT_LE(r.b, hoehe);
        // On a tab control a top below 400 would cover the tab titles.
        if (k.kind() == Kind::SSTab) EXPECT_GE(r.t, 400) << "below the tab titles";
        // In a frame a top below 180 would cover the frame's caption.
        if (k.kind() == Kind::Frame) EXPECT_GE(r.t, 180) << "below the frame's caption";
        geschwister[{&k, c->ContainerTab()}].push_back(c);
    }
    for (const auto& [behaelter, liste] : geschwister) {
        // Each unordered pair is compared once, j starting after i.
        for (size_t i = 0; i < liste.size(); ++i) {
            for (size_t j = i + 1; j < liste.size(); ++j) {
                const Rechteck a = Grenzen(*liste[i]), b = Grenzen(*liste[j]);
                // The test is strict, so boxes that only touch count as apart: with a.r = 100 and
                // b.l = 100, b.l < a.r is false and no overlap is reported.
                const bool ueberlappt = a.l < b.r && b.l < a.r && a.t < b.b && b.t < a.b;
                const std::pair<std::string, std::string> paar{Name(*liste[i]), Name(*liste[j])};
                // The order of a pair depends on the order of Controls(), so both orders of the
                // allowed pair are looked up.
                if (abwechselnd.count(paar) || abwechselnd.count({paar.second, paar.first})) continue;
                EXPECT_FALSE(ueberlappt) << paar.first << " overlaps " << paar.second;
            }
        }
    }
}

// The menu controls must come out of Controls() in exactly this order, with these parents and
// design visibility and enabled states.
TEST_F(Form1Test, MenusInMenuOrderWithTheirDesignStates) {
    Form1& f = F();
    struct M {
        const char* name;
        const char* parent;
        bool visible, enabled;
    };
    // An empty parent marks a top-level menu; mProgrammstart and mstart_startfenster are the only
    // ones that are both hidden and disabled, and mMeßwertaufnahme is hidden but enabled.
    const std::vector<M> menues{
        {"mDatei", "", true, true}, {"mneu", "mDatei", true, true}, {"mtrenn11", "mDatei", true, true},
        {"mOeffnendatenbank", "mDatei", true, true}, {"mSpeicherndatenbank", "mDatei", true, true},
        {"mbestehendeDatenbank", "mSpeicherndatenbank", true, true}, {"mneueDatenbank", "mSpeicherndatenbank", true, true},
        {"mtrenn12", "mDatei", true, true}, {"mZurueck", "", true, true}, {"mMeßwertaufnahme", "", false, true},
        {"mEinstellungen", "", true, true}, {"mVerzeichnispfad", "mEinstellungen", true, true},
        {"mVerzeichnispfad_berech", "mEinstellungen", true, true}, {"mVerzeichnispfad_worstc", "mEinstellungen", true, true},
        {"mtrenn32", "mEinstellungen", true, true}, {"mBerechnungs_e", "mEinstellungen", true, true},
        {"mtrenn121", "mEinstellungen", true, true}, {"mDruckvorschau", "mEinstellungen", true, true},
        {"mDruckvorschau_ein", "mDruckvorschau", true, true}, {"mDruckvorschau_aus", "mDruckvorschau", true, true},
        {"mtrenn52", "mEinstellungen", true, true}, {"mProgrammstart", "mEinstellungen", false, false},
        {"mstart_startfenster", "mProgrammstart", false, false}, {"mstartMesswertaufnahme", "mProgrammstart", true, true},
        {"mlanguage", "mEinstellungen", true, true}, {"mlanguageUserinterface", "mlanguage", true, true},
        {"m_userinterface_english", "mlanguageUserinterface", true, true},
        {"m_userinterface_german", "mlanguageUserinterface", true, true}, {"mlanguage_print", "mlanguage", true, true},
        {"m_printer_english", "mlanguage_print", true, true}, {"m_printer_german", "mlanguage_print", true, true},
        {"m_sprachwahlprogrammstart", "mlanguage", true, true}, {"Mhilfe", "", true, true},
        {"muserbook", "Mhilfe", true, true}, {"mquicktutorial", "Mhilfe", true, true},
        {"mshortdescription", "Mhilfe", true, true}, {"mtrenn43", "Mhilfe", true, true}, {"mInfo1", "Mhilfe", true, true},
        {"mBeenden", "", true, true},
    };
    std::vector<const ui::Menu*> alle;
    for (const ui::Control* c : f.Controls())
        if (c->kind() == Kind::Menu) alle.push_back(static_cast<const ui::Menu*>(c));
    // The count must match first, because the loop below indexes both lists by the same position.
    ASSERT_EQ(alle.size(), menues.size());
    for (size_t i = 0; i < menues.size(); ++i) {
        SCOPED_TRACE(menues[i].name);
        EXPECT_EQ(alle[i]->Name(), menues[i].name);
        const ui::Menu* eltern = alle[i]->ParentMenu();
        // A menu without a parent is compared as an empty string, matching the "" in the table.
        EXPECT_EQ(eltern ? eltern->Name() : std::string(), menues[i].parent);
        EXPECT_EQ(alle[i]->Visible(), menues[i].visible);
        EXPECT_EQ(alle[i]->Enabled(), menues[i].enabled);
        // rfind with position 0 is a prefix test: every name starting with "mtrenn" must be a
        // separator.
        if (std::string(menues[i].name).rfind("mtrenn", 0) == 0) EXPECT_TRUE(alle[i]->IsSeparator());
    }
    // The transient print button is there to be used.
    EXPECT_TRUE(f.Command14.Enabled());
}

// Every focusable control other than a picture box must have its own tab index; insert's second
// member is false on a repeated value, and the failure names the control that repeats it.
TEST_F(Form1Test, FocusableControlsHaveDistinctTabIndexes) {
    Form1& f = F();
    std::set<int> gesehen;
    for (const ui::Control* c : f.Controls()) {
        if (!c->Focusable() || c->kind() == Kind::PictureBox) continue;
        EXPECT_TRUE(gesehen.insert(c->TabIndex()).second) << Name(*c);
    }
}

}  // namespace
