// The transient diagram window's captions and buttons: display buttons, auxiliary
// lines, background switch with the redraw of the curves shown, print and back.
#include "tdiagram_fixture.h"
#include "transient/transient_fixture.h"

namespace {

// Checks the transient diagram window's captions in each language, its auxiliary-line toggle, its
// background switch and the curve redraw that switch triggers, the choice of drawing routines by
// method flag, and the reset on reopening. Each test sets globals before F() opens the window,
// because the window reads them when it loads: LangId, the method flags, and the states through
// State or Drei_Zustaende. Buttons are then pressed through their Click methods. The tests read
// back globals, control colours and the operations recorded on Picture1's surface. The caption
// table is compared with the window's own Beschriftungen, first for size and then row by row.
struct Zeile {
    const char* name;
    int index;
    const char* de;
    const char* en;
    const char* entwurf;  // design caption, kept for another language
};
// The window's caption method, row by row.
const std::vector<Zeile> Captions_table{
    {"", -1, "Graphische Darstellung ", "Diagram Unsteady-State-Calculation ", "Graphische Darstellung "},
    {"Command1", -1, "  Hilfslinien einblenden", "Show auxiliary lines", "  &Hilfslinien einblenden"},
    {"Command2", 0, "Anzeige Stromverlauf", "Show current", "&Anzeige Stromverlauf"},
    {"Command2", 1, "Anzeige Temperaturverlauf", "Show temperature", "&Anzeige Temperaturverlauf"},
    {"Command3", -1, "Zurück", "Back", "&Zurück"},
    {"Command4", -1, "Graphik drucken", "Print diagram", "&Graphik drucken"},
    {"Command6", -1, " &Hintergrund   weiß", "White background ", " &Hintergrund   weiß"},
    {"Label1", -1, "Zeit", "Time", "Zeit / min"},
    {"Label14", -1, "1 Hilfslinieneinheit Zeit  = 100 min ", "1 auxiliary line unit time = 100 min ",
     "1 Hilfslinieneinheit Zeit  = 100 min "},
    {"Label4", 0, "Seilbezeichnung", "Identificator", "Seilbezeichnung"},
    {"Label4", 1, "Windgeschwindigkeit:  m/s", "Wind speed:  m/s", "Windgeschwindigkeit:  m/s"},
    {"Label4", 2, "Winkel Wind/Seil", "Angle Wind/Conductor", "Winkel Wind/Seil"},
    {"Label4", 3, "Umgebungstemperatur", "Ambient temperature", "Umgebungstemperatur"},
    {"Label4", 4, "Globalstrahlung:      W/qm ", "Solar heating:      W/qm ", "Globalstrahlung:      W/qm "},
    {"Label7", -1, "1 Hilfslinieneinheit Strom = 100 A ", "1 auxiliary line unit  current= 100 A ",
     "1 Hilfslinieneinheit Strom = 100 A "},
    {"Label8", -1, "1 Hilfslinieneinheit Temperatur = 5 °C", "1 auxiliary line unit temperature = 5 °C",
     "1 Hilfslinieneinheit Temperatur = 5 °C"},
};

// An empty name selects the window's own caption. Otherwise the control is found by name and
// index, and rows for controls without an index pass -1 as it stands. Find's result is
// dereferenced without a check, so every name in the table must exist on the window.
const std::string& CaptionOf(frm_graph_unsteady& f, const Zeile& z) {
    return *z.name ? f.Find(z.name, z.index)->Caption() : f.Caption();
}

// Sets a starting current of 600 and three changes of state. The largest current among them is
// 1200, which the TB207 test expects as the current axis maximum.
void Drei_Zustaende() {
    Zustand0_Strom = 600;
    Zustand16(1) = ChangeOfState{2, 900, 70, 5, 0, 0, 0};
    Zustand16(2) = ChangeOfState{2, 1200, 95, 3, 0, 0, 0};
    Zustand16(3) = ChangeOfState{2, 700, 75, 2, 0, 0, 0};
}

}  // namespace

// Each language gets a fresh load: the window is unloaded at the end of each pass, so the next F()
// reads the new LangId.
TEST_F(TdiagramTest, CaptionsInBothLanguagesAndDesignCaptionsOtherwise) {
    rechnung_cigre207_merker = 0;  // no method: only the window's own captions
    // Fails as soon as the window gains or loses a caption row without this table following.
    ASSERT_EQ(frm_graph_unsteady::Beschriftungen.size(), Captions_table.size());
    for (int16_t sprache : {1, 2, 3}) {
        LangId = sprache;
        frm_graph_unsteady& f = F();
        for (const Zeile& z : Captions_table) {
            SCOPED_TRACE(testing::Message() << "LangId " << sprache << ", " << z.name << "(" << z.index << ")");
            // LangId 3 matches neither comparison and expects the design caption, for example
            // "&Zurück" for Command3.
            EXPECT_EQ(CaptionOf(f, z), sprache == 1 ? z.de : sprache == 2 ? z.en : z.entwurf);
        }
        f.Unload();
    }
}

// Three presses from the loaded state go shown, hidden, shown. Line1(0), Line1(41), Line2(2) and
// Line2(52) stay visible throughout, and every other grid line follows the flag.
TEST_F(TdiagramTest, AuxiliaryLinesSwitchOnAndOffAroundTheAxesAndBorders) {
    State(1, 2, 900, 70, 5, 0);
    frm_graph_unsteady& f = F();
    const std::string caption = f.Command1.Caption();
    for (bool an : {true, false, true}) {
        SCOPED_TRACE(an ? "shown" : "hidden");
        f.Command1_Click();
        EXPECT_EQ(Hilfslinien_Merker, an ? vbTrue : vbFalse);
        for (int i = 0; i <= 41; ++i) EXPECT_EQ(f.Line1(i).Visible(), an || i == 0 || i == 41) << "Line1(" << i << ")";
        for (int j = 0; j <= 52; ++j) EXPECT_EQ(f.Line2(j).Visible(), an || j == 2 || j == 52) << "Line2(" << j << ")";
        EXPECT_EQ(f.Label7.Visible(), an);
        EXPECT_EQ(f.Label8.Visible(), an);
        EXPECT_EQ(f.Label14.Visible(), an);
        // The toggle leaves Command1's caption as it was loaded.
        EXPECT_EQ(f.Command1.Caption(), caption);
    }
}

// The first press of Command6 switches to white, and the caption then offers the opposite
// background. Under LangId 3 the caption keeps its design text.
TEST_F(TdiagramTest, WhiteBackgroundTurnsTextsDarkAndKeepsTheCurrentRed) {
    State(1, 2, 900, 70, 5, 0);
    for (int16_t sprache : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "LangId " << sprache);
        LangId = sprache;
        frm_graph_unsteady& f = F();
        const std::string entwurf = f.Command6.Caption();
        f.Command6_Click();
        EXPECT_EQ(Diagramm_Hintergrund_hell, vbTrue);
        EXPECT_EQ(f.Command6.Caption(), sprache == 1 ? "Hintergrund schwarz" : sprache == 2 ? "Black background" : entwurf);
        EXPECT_EQ(Diagramm_Hintergrundfarbe, 0xFFFFFF);
        EXPECT_EQ(Diagramm_Linienfarbe, 0);
        for (ui::Control* c : std::initializer_list<ui::Control*>{&f, &f.Picture1, &f.Picture2, &f.Picture3})
            EXPECT_EQ(c->BackColor(), 0xFFFFFF) << c->Name();
        // On white the texts take fixed colours: Label2, Label10 and Label8 share one, Label6,
        // Label11 and Label7 share another, and the remaining labels and axis lines get 0.
        f.Label2.ForEach([](const ui::Label& l) { EXPECT_EQ(l.ForeColor(), 0xC00000); });
        EXPECT_EQ(f.Label10.ForeColor(), 0xC00000);
        EXPECT_EQ(f.Label8.ForeColor(), 0xC00000);
        f.Label6.ForEach([](const ui::Label& l) { EXPECT_EQ(l.ForeColor(), 0x0000FF); });
        EXPECT_EQ(f.Label11.ForeColor(), 0x0000FF);
        EXPECT_EQ(f.Label7.ForeColor(), 0x0000FF);
        f.Label3.ForEach([](const ui::Label& l) { EXPECT_EQ(l.ForeColor(), 0); });
        f.Label4.ForEach([](const ui::Label& l) { EXPECT_EQ(l.ForeColor(), 0); });
        EXPECT_EQ(f.Label1.ForeColor(), 0);
        EXPECT_EQ(f.Label14.ForeColor(), 0);
        EXPECT_EQ(f.Line1(41).BorderColor(), 0);
        EXPECT_EQ(f.Line2(2).BorderColor(), 0);
        f.Line3.ForEach([](const ui::Line& l) { EXPECT_EQ(l.BorderColor(), 0); });
        f.Line4.ForEach([](const ui::Line& l) { EXPECT_EQ(l.BorderColor(), 0); });
        EXPECT_EQ(f.Line1(5).BorderColor(), 0x808080);  // the grid keeps its grey

        // The second press returns to black; a sample of controls is checked for their
        // dark-background colours.
        f.Command6_Click();
        EXPECT_EQ(Diagramm_Hintergrund_hell, vbFalse);
        EXPECT_EQ(f.Command6.Caption(), sprache == 1 ? "Hintergrund weiß" : sprache == 2 ? "White background " : entwurf);
        EXPECT_EQ(f.Picture1.BackColor(), 0);
        EXPECT_EQ(f.Label2(0).ForeColor(), 0xFFFFC0);
        EXPECT_EQ(f.Label3(0).ForeColor(), 0xFFFFFF);
        EXPECT_EQ(f.Line1(41).BorderColor(), 0xFFFFFF);
        f.Unload();
    }
}

// One drawing of the current curve records 6 operations on this surface, and the counts below rest
// on that.
TEST_F(TdiagramTest, BackgroundSwitchRedrawsOnlyTheCurvesShown) {
    Drei_Zustaende();
    frm_graph_unsteady& f = F();
    draw::RecordingSurface& bild = f.Picture1.Surface();
    // nothing shown yet: the switch wipes the picture and draws nothing
    f.Command6_Click();
    EXPECT_TRUE(bild.Ops().empty());

    f.Command2_Click(0);
    ASSERT_EQ(bild.Ops().size(), 6u);
    EXPECT_EQ(f.Stromverlauf_gezeichnet, vbTrue);
    const int cls = bild.ClsCount();
    f.Command6_Click();
    f.Command6_Click();
    // Each background press wipes the picture once, so two presses add two to ClsCount.
    EXPECT_EQ(bild.ClsCount(), cls + 2);
    // the current curve once more after the last wipe, the temperature curve not at all
    EXPECT_EQ(bild.Ops().size(), 6u);
    EXPECT_EQ(f.Temperaturverlauf_gezeichnet, vbFalse);
    // pressing again draws over the first
    f.Command2_Click(0);
    // Without a wipe in between, the 6 new operations are added to the 6 already recorded.
    EXPECT_EQ(bild.Ops().size(), 12u);
}

// With rechnung_TBB_merker set, the TB207 module is chosen although rechnung_cigre601_merker is 1
// and rechnung_cigre207_merker is 0. Only TS_Graph_Skala receives a current axis, with 1200 as the
// largest current of Drei_Zustaende, while the TB601 scale stays 0.
TEST_F(TdiagramTest, TubularBusbarUsesTheTb207Routines) {
    rechnung_cigre207_merker = 0;
    rechnung_TBB_merker = 1;
    rechnung_cigre601_merker = 1;
    Drei_Zustaende();
    frm_graph_unsteady& f = F();
    EXPECT_EQ(frm_graph_unsteady::Diagramm_Modul(), frm_graph_unsteady::Modul::TB207);
    EXPECT_DOUBLE_EQ(TS_Graph_Skala.Strom_Achse_max, 1200);
    EXPECT_DOUBLE_EQ(TS_Graph_Skala_TB601.Strom_Achse_max, 0);
    f.Command2_Click(0);
    ASSERT_FALSE(f.Picture1.Surface().Ops().empty());
    // The first recorded operation carries 0x0000FF on the default black background.
    EXPECT_EQ(f.Picture1.Surface().Ops().front().color, 0x0000FF);
}

// Command3 unloads the window. PurgeUnloaded runs before the next F(), and the window obtained
// afterwards starts with both drawn flags false, so its background switch records nothing.
TEST_F(TdiagramTest, EveryOpeningStartsWithoutCurvesAndBackCloses) {
    Drei_Zustaende();
    frm_graph_unsteady& f = F();
    f.Command2_Click(0);
    f.Temperaturverlauf_gezeichnet = vbTrue;  // as after the temperature button
    f.Command3_Click();
    EXPECT_FALSE(f.IsLoaded());
    ui::PurgeUnloaded();
    frm_graph_unsteady& g = F();
    EXPECT_EQ(g.Stromverlauf_gezeichnet, vbFalse);
    EXPECT_EQ(g.Temperaturverlauf_gezeichnet, vbFalse);
    g.Command6_Click();
    EXPECT_TRUE(g.Picture1.Surface().Ops().empty());
}

// With no method flag set, both display buttons still set their drawn flags, yet no operation
// reaches the surface.
TEST_F(TdiagramTest, NoMethodChosenDrawsNothingButSetsTheFlags) {
    rechnung_cigre207_merker = 0;
    Drei_Zustaende();
    frm_graph_unsteady& f = F();
    f.Command2_Click(0);
    f.Command2_Click(1);
    EXPECT_EQ(f.Stromverlauf_gezeichnet, vbTrue);
    EXPECT_EQ(f.Temperaturverlauf_gezeichnet, vbTrue);
    EXPECT_TRUE(f.Picture1.Surface().Ops().empty());
}

// Both curves of a real TB 601 run, then a background switch.
class TdiagramTb601Window : public TransientTb601Test {
protected:
    void SetUp() override {
        TransientTb601Test::SetUp();
        LangId_print = 1;
        rechnung_cigre207_merker = 0;
        rechnung_TBB_merker = 0;
        rechnung_cigre601_merker = 1;
        State(1, 2, 1200.0, 0, 10, 0);
        State(2, 2, 800.0, 0, 5, 0);
        State(3, 2, 1000.0, 0, 5, 0);
        TS_S01_CigreTB601_temp_strom_transient_state_Programm_aktuell();
    }
    // ui::ResetDefaults runs before the base TearDown, so the default window created in the test
    // is discarded first.
    void TearDown() override {
        ui::ResetDefaults();
        TransientTb601Test::TearDown();
    }
};

// After both curves, one switch must record the same number of operations. The current curve comes
// first as its 6 dotted operations, then the temperature curve in solid lines of its
// white-background colour.
TEST_F(TdiagramTb601Window, BackgroundSwitchRedrawsCurrentFirstThenTemperatureInItsWhiteColour) {
    frm_graph_unsteady& f = ui::Default<frm_graph_unsteady>();
    f.Command2_Click(0);
    f.Command2_Click(1);
    const auto& vorher = f.Picture1.Surface().Ops();
    ASSERT_GT(vorher.size(), 6u);
    EXPECT_EQ(vorher.back().color, 0x00C000);  // green on black
    const std::size_t anzahl = vorher.size();
    f.Command6_Click();
    const auto& ops = f.Picture1.Surface().Ops();
    ASSERT_EQ(ops.size(), anzahl);
    for (std::size_t i = 0; i < ops.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ops[i].color, i < 6 ? 0xFF00FF : 0x008000);  // magenta steps, then dark green
        EXPECT_EQ(ops[i].drawStyle, i < 6 ? draw::vbDot : draw::vbSolid);
    }
    // No message box was raised by the calculation or the redraw.
    EXPECT_TRUE(ui.messages.empty());
}
