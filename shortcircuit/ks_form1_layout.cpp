// Design of the short-circuit window: geometry (twips), captions, choice-list rows
// and material presets. The caption method applies Beschriftungen; the layout table
// carries only the captions that method leaves alone.
#include "shortcircuit/ks_form1.h"

#include "platform/draw/color.h"

using ui::Kind;

// Window title; the year and standard number are part of the text as shown and are not used
// anywhere in this code.
const char* const KS_Form1::Fenstertitel = "Thermische Kurzschlußstromfestigkeit nach IEC 865-1";
const char* const KS_Form1::Registerkarten[3] = {"Eingabedaten", "Leiterdaten ", "Ergebnis"};

namespace {

int naechster_Tabindex = 0;

// Common builder. MakeSpec takes the kind, name, array index, container and geometry, and the two
// extra fields are set afterwards. containerIndex is -1 unless the container is itself an array
// element, as Picture3(1) is. tab is the tab page for controls placed directly on SSTab1, and -1
// for controls inside a frame or picture box.
ui::ControlSpec Element(Kind kind, const char* name, int index, const char* container, int containerIndex, int tab,
                        double l, double t, double w, double h) {
    ui::ControlSpec s = ui::MakeSpec(kind, name, index, container, l, t, w, h);
    s.containerIndex = containerIndex;
    s.tab = tab;
    return s;
}
// A caption label (or a value label) in a frame or picture box.
ui::ControlSpec Lbl(const char* name, int index, const char* container, double l, double t, double w,
                    double h = 255) {
    // Labels never take a tab index and never name a tab page or a container index. The default
    // height is 255 twips.
    return Element(Kind::Label, name, index, container, -1, -1, l, t, w, h);
}
// A value label: white, sunken look as a read-only field.
ui::ControlSpec Wert(const char* name, const char* container, double l, double t, double w) {
    // Height 285, 30 twips taller than a caption label. The window background and a border make it
    // look like a field, yet it stays a label and cannot be edited.
    ui::ControlSpec s = Lbl(name, -1, container, l, t, w, 285);
    s.backColor = draw::vbWindowBackground;
    s.borderStyle = 1;
    return s;
}
ui::ControlSpec Txt(const char* name, const char* container, double l, double t, double w = 1200) {
    // Every text box is 315 twips high, the same as Cbo. Its label is placed 30 twips lower so
    // that the texts line up, for example label top 430 against box top 400.
    ui::ControlSpec s = Element(Kind::TextBox, name, -1, container, -1, -1, l, t, w, 315);
    s.tabIndex = naechster_Tabindex++;
    s.backColor = draw::vbWindowBackground;
    // Right-justified for numbers. The four text boxes of Frame1 are switched to left alignment
    // after they are pushed.
    s.alignment = ui::vbRightJustify;
    return s;
}
ui::ControlSpec Cbo(const char* name, const char* container, double l, double t, double w) {
    ui::ControlSpec s = Element(Kind::ComboBox, name, -1, container, -1, -1, l, t, w, 315);
    s.tabIndex = naechster_Tabindex++;
    // The drop-down list style allows only rows of the list, with no free text. The rows come from
    // the Combo…_Zeilen tables at the end of this file.
    s.style = ui::vbComboDropdownList;
    s.backColor = draw::vbWindowBackground;
    return s;
}
ui::ControlSpec Frm(const char* name, const char* container, int tab, double l, double t, double w, double h) {
    // Frames take no tab index. Their tab value puts them on a page of SSTab1, and everything
    // inside follows its frame.
    return Element(Kind::Frame, name, -1, container, -1, tab, l, t, w, h);
}
ui::ControlSpec Btn(const char* name, const char* container, int containerIndex, int tab, double l, double t,
                    double w, double h) {
    // containerIndex is passed through, so the buttons in Picture3(1) can address that array
    // element.
    ui::ControlSpec s = Element(Kind::CommandButton, name, -1, container, containerIndex, tab, l, t, w, h);
    s.tabIndex = naechster_Tabindex++;
    return s;
}
ui::ControlSpec Linie(int index, double y) {
    // A line in Rahmen4 from x 120 to x 13380. The same y is passed as both the top and the fourth
    // geometry value, so the line is horizontal. The index makes it an element of the Line1 array.
    ui::ControlSpec s = Element(Kind::Line, "Line1", index, "Rahmen4", -1, -1, 120, y, 13380, y);
    s.foreColor = 0x808080;
    return s;
}
// A value cell of the result tab.
ui::ControlSpec Ergebnis(int index, const char* frame, double l, double t) {
    // The index is the slot in the Label_results array. The loop before the return of Tabelle
    // gives each cell its caption LR(index), for example "LR(14)" for index 14. Each cell is 855 ×
    // 315 twips, white and right-justified.
    ui::ControlSpec s = Lbl("Label_results", index, frame, l, t, 855, 315);
    s.backColor = draw::vbWhite;
    s.borderStyle = 1;
    s.alignment = ui::vbRightJustify;
    return s;
}
ui::ControlSpec Mnu(const char* name, const char* parent, bool visible = true, bool enabled = true) {
    // Menu items carry no geometry. The container argument names the parent menu, and "" stands
    // for the menu bar.
    ui::ControlSpec s = Element(Kind::Menu, name, -1, parent, -1, -1, 0, 0, 0, 0);
    s.visible = visible;
    s.enabled = enabled;
    return s;
}
ui::ControlSpec Trenner(const char* name, const char* parent) {
    ui::ControlSpec s = Mnu(name, parent);
    // The caption "-" is what makes this menu item a separator.
    s.caption = "-";
    return s;
}
ui::ControlSpec Mit_Text(ui::ControlSpec s, const char* text) {
    // Takes the spec by value and returns the changed copy. It is used only for captions that the
    // table Beschriftungen does not contain, such as Label51(3) and the two manual items in the
    // help menu.
    s.caption = text;
    return s;
}

// Columns of the short-circuit data frame: caption, input, unit.
constexpr double L1 = 200, E1 = 4600, U1 = 5900, L2 = 6900, E2 = 10800, U2 = 12100;
// Widths of the caption labels in the left and right columns. They end just before the inputs: 200
// + 4300 = 4500 < E1 = 4600, and 6900 + 3800 = 10700 < E2 = 10800.
constexpr double BL = 4300, BR = 3800;
// Columns of the conductor-data picture.
constexpr double P1 = 100, P2 = 2800, P3 = 6800, P4 = 8700, P5 = 9700, P6 = 11000;

std::vector<ui::ControlSpec> Tabelle() {
    naechster_Tabindex = 0;
    std::vector<ui::ControlSpec> t;
    // The tab control sits directly on the form (empty container) and holds every frame and button
    // below.
    ui::ControlSpec tab = Element(Kind::SSTab, "SSTab1", -1, "", -1, -1, 150, 100, 14700, 10300);
    // It takes the first tab index, 0, before any input does.
    tab.tabIndex = naechster_Tabindex++;
    tab.items = {KS_Form1::Registerkarten[0], KS_Form1::Registerkarten[1], KS_Form1::Registerkarten[2]};
    t.push_back(tab);

    // ---- tab 0 "Eingabedaten" ----
    t.push_back(Frm("Frame1", "SSTab1", 0, 600, 480, 13500, 1350));
    // Frame1, row 1: caption, a wide text box (1700 to 7700), a second caption at 8000 and a text
    // box at 9800.
    t.push_back(Lbl("Label2", -1, "Frame1", 612, 430, 984, 288));
    t.push_back(Txt("Text4", "Frame1", 1700, 400, 6000));
    t.push_back(Lbl("Label3", -1, "Frame1", 8000, 430, 1700));
    t.push_back(Txt("Text21", "Frame1", 9800, 400, 3400));
    // t.back() is the Text21 just pushed, so only that box changes here.
    t.back().alignment = ui::vbLeftJustify;
    t.push_back(Lbl("Label1", -1, "Frame1", 612, 880, 1050));
    t.push_back(Txt("Text20", "Frame1", 1700, 850, 6000));
    t.push_back(Lbl("Label4", -1, "Frame1", 8000, 880, 1700));
    t.push_back(Txt("Text22", "Frame1", 9800, 850, 3400));
    // Finds the other three Frame1 text boxes by name across the whole list; each name occurs
    // once. After this, all four text boxes of Frame1 are left-justified.
    for (const char* n : {"Text4", "Text20", "Text22"})
        for (auto& s : t)
            if (s.name == n) s.alignment = ui::vbLeftJustify;

    // Rahmen4 spans 1950 to 8600 on tab 0. Its rows start 500 twips apart, at 400, 900, 1500 and
    // so on, using the column constants L1…U2.
    t.push_back(Frm("Rahmen4", "SSTab1", 0, 600, 1950, 13500, 6650));
    // row 1
    t.push_back(Lbl("Bezeichnung2", -1, "Rahmen4", L1, 430, BL));
    // The default width 1200 ends the box at 4600 + 1200 = 5800, just left of the unit column U1 =
    // 5900.
    t.push_back(Txt("Text3", "Rahmen4", E1, 400));
    t.push_back(Lbl("Bezeichnung8", -1, "Rahmen4", U1, 430, 600));
    t.push_back(Lbl("Bezeichnung18", -1, "Rahmen4", L2, 430, BR));
    // Combo1 has no unit label. Its rows are Combo1_Zeilen.
    t.push_back(Cbo("Combo1", "Rahmen4", E2, 400, 1800));
    // row 2
    t.push_back(Lbl("Label26", -1, "Rahmen4", L1, 930, BL));
    t.push_back(Txt("Text15", "Rahmen4", E1, 900));
    t.push_back(Lbl("Label27", -1, "Rahmen4", U1, 930, 600));
    t.push_back(Lbl("Label28", -1, "Rahmen4", L2, 930, BR));
    t.push_back(Txt("Text16", "Rahmen4", E2, 900));
    t.push_back(Lbl("Label29", -1, "Rahmen4", U2, 930, 600));
    // Separator Line1(0) at 1380, below row 2 (900 + 315 = 1215) and above row 3 (1500).
    t.push_back(Linie(0, 1380));
    // row 3
    t.push_back(Lbl("Bezeichnung40", -1, "Rahmen4", L1, 1530, BL));
    // Combo2 rows: Combo2_Zeilen.
    t.push_back(Cbo("Combo2", "Rahmen4", E1, 1500, 1800));
    t.push_back(Lbl("Label8", -1, "Rahmen4", L2, 1530, BR));
    t.push_back(Txt("Text26", "Rahmen4", E2, 1500));
    // row 4
    t.push_back(Lbl("Bezeichnung41", -1, "Rahmen4", L1, 2030, BL));
    t.push_back(Txt("Text25", "Rahmen4", E1, 2000));
    t.push_back(Lbl("Bezeichnung9", -1, "Rahmen4", U1, 2030, 600));
    t.push_back(Lbl("Label5", -1, "Rahmen4", L2, 2030, BR));
    t.push_back(Txt("Text24", "Rahmen4", E2, 2000));
    t.push_back(Lbl("Label7", 0, "Rahmen4", U2, 2030, 600));
    // rows 5 to 7
    t.push_back(Lbl("Label30", 0, "Rahmen4", L1, 2630, BL));
    // Combo3 is narrower (1200), as its rows are short counts. Its rows are Combo3_Zeilen.
    t.push_back(Cbo("Combo3", "Rahmen4", E1, 2600, 1200));
    t.push_back(Lbl("Label9", -1, "Rahmen4", L2, 2630, BR));
    t.push_back(Txt("Text27", "Rahmen4", E2, 2600));
    t.push_back(Lbl("Label19", -1, "Rahmen4", U2, 2630, 600));
    // Rows 6 and 7 fill only the right column, directly under Text27.
    t.push_back(Lbl("Label21", -1, "Rahmen4", L2, 3130, BR));
    t.push_back(Txt("Text1", "Rahmen4", E2, 3100));
    t.push_back(Lbl("Label20", 0, "Rahmen4", U2, 3130, 600));
    t.push_back(Lbl("Label22", -1, "Rahmen4", L2, 3630, BR));
    t.push_back(Txt("Text2", "Rahmen4", E2, 3600));
    t.push_back(Lbl("Label18", -1, "Rahmen4", U2, 3630, 600));
    // Separator Line1(1) at 4080, between row 7 (3600 + 315 = 3915) and row 8 (4200).
    t.push_back(Linie(1, 4080));
    // row 8
    t.push_back(Lbl("Label30", 1, "Rahmen4", L1, 4230, BL));
    // Combo5 rows: Combo5_Zeilen.
    t.push_back(Cbo("Combo5", "Rahmen4", E1, 4200, 2200));
    // rows 9 and 10
    t.push_back(Lbl("Label6", 1, "Rahmen4", L1, 4830, BL));
    t.push_back(Txt("Text6", "Rahmen4", E1, 4800));
    // Label20(1) is the unit of the left column here, while Label20(0) sits in the right column of
    // row 6.
    t.push_back(Lbl("Label20", 1, "Rahmen4", U1, 4830, 600));
    t.push_back(Lbl("Label6", 2, "Rahmen4", L2, 4830, BR));
    t.push_back(Txt("Text7", "Rahmen4", E2, 4800));
    t.push_back(Lbl("Label7", 1, "Rahmen4", U2, 4830, 600));
    t.push_back(Lbl("Label6", 0, "Rahmen4", L1, 5430, BL));
    t.push_back(Txt("Text11", "Rahmen4", E1, 5400));
    t.push_back(Lbl("Label25", -1, "Rahmen4", U1, 5430, 600));
    t.push_back(Lbl("Label23", -1, "Rahmen4", L2, 5430, BR));
    t.push_back(Txt("Text14", "Rahmen4", E2, 5400));
    t.push_back(Lbl("Label24", -1, "Rahmen4", U2, 5430, 600));
    // Befehl5 lies on tab 0 directly on SSTab1, 250 twips below the bottom of Rahmen4 (1950 + 6650
    // = 8600).
    t.push_back(Btn("Befehl5", "SSTab1", -1, 0, 600, 8850, 4200, 450));

    // ---- tab 1 "Leiterdaten " ----
    t.push_back(Frm("Frame5", "SSTab1", 1, 600, 480, 13500, 1050));
    // Picture3 is element 1 of its array, which is why the two buttons inside pass containerIndex
    // 1. Without a border or tab stop it only groups them.
    ui::ControlSpec bild3 = Element(Kind::PictureBox, "Picture3", 1, "Frame5", -1, -1, 150, 250, 13200, 700);
    bild3.borderStyle = 0;
    bild3.tabStop = false;
    t.push_back(bild3);
    // Command4 starts at 3900, 200 twips right of Command3's end (100 + 3600).
    t.push_back(Btn("Command3", "Picture3", 1, -1, 100, 100, 3600, 450));
    t.push_back(Btn("Command4", "Picture3", 1, -1, 3900, 100, 2000, 450));
    t.push_back(Frm("Frame6", "SSTab1", 1, 600, 1650, 13500, 6300));
    // Bild1 fills Frame6 and holds all conductor fields. The column constants P1…P6 are its x
    // positions.
    ui::ControlSpec bild1 = Element(Kind::PictureBox, "Bild1", -1, "Frame6", -1, -1, 150, 250, 13200, 5900);
    bild1.borderStyle = 0;
    bild1.tabStop = false;
    t.push_back(bild1);
    // Bezeichnung21 is one label array with sparse indices, from 0 to 31. Each index has its own
    // caption row in Beschriftungen, so an index can only be changed together with that row.
    t.push_back(Lbl("Bezeichnung21", 0, "Bild1", P1, 230, 2600));
    // Label12, Label13, Label15, Bezeichnung54, Bezeichnung4, Bezeichnung5 and Bezeichnung14 are
    // the read-only conductor fields that the New menu command empties.
    t.push_back(Wert("Label12", "Bild1", P2, 200, 3800));
    t.push_back(Lbl("Bezeichnung21", 2, "Bild1", P3, 230, 1800));
    t.push_back(Wert("Bezeichnung54", "Bild1", P4, 200, 4300));
    t.push_back(Lbl("Bezeichnung21", 1, "Bild1", P1, 630, 2600));
    t.push_back(Wert("Label13", "Bild1", P2, 600, 2400));
    // Index 31 is a unit label placed right after Label13, which ends at 2800 + 2400 = 5200.
    t.push_back(Lbl("Bezeichnung21", 31, "Bild1", 5300, 630, 500));
    t.push_back(Lbl("Bezeichnung21", 3, "Bild1", P3, 630, 1800));
    t.push_back(Wert("Label15", "Bild1", P4, 600, 900));
    t.push_back(Lbl("Bezeichnung21", 4, "Bild1", 9800, 630, 800));
    t.push_back(Wert("Bezeichnung4", "Bild1", 10700, 600, 600));
    t.push_back(Lbl("Bezeichnung21", 5, "Bild1", P1, 1030, 2600));
    t.push_back(Wert("Bezeichnung5", "Bild1", P2, 1000, 1400));
    t.push_back(Lbl("Bezeichnung21", 20, "Bild1", 4300, 1030, 500));
    t.push_back(Lbl("Bezeichnung21", 18, "Bild1", P3, 1030, 1800));
    t.push_back(Wert("Bezeichnung14", "Bild1", P4, 1000, 1400));
    t.push_back(Lbl("Bezeichnung21", 29, "Bild1", 10200, 1030, 500));
    // A single sentence across the picture, 12900 wide, which separates the listed conductor data
    // from the inputs below.
    t.push_back(Lbl("Bezeichnung21", 6, "Bild1", P1, 1630, 12900));
    t.push_back(Lbl("Bezeichnung21", 11, "Bild1", P1, 2130, 2600));
    // This is the only input in the upper part of Bild1. Index 30 is its unit and index 9 is the
    // note beside it.
    t.push_back(Txt("Text5", "Bild1", P2, 2100));
    t.push_back(Lbl("Bezeichnung21", 30, "Bild1", 4100, 2130, 500));
    t.push_back(Lbl("Bezeichnung21", 9, "Bild1", 4800, 2130, 8300));
    t.push_back(Lbl("Label31", 0, "Bild1", P1, 2730, 8000));
    // Combo4 lists the material presets of Combo4_Zeilen. Its caption Label31(0) sits just above
    // it.
    t.push_back(Cbo("Combo4", "Bild1", P1, 3000, 7500));
    t.push_back(Lbl("Label51", 1, "Bild1", P1, 3730, 2600));
    t.push_back(Txt("Text8", "Bild1", P2, 3700));
    t.push_back(Lbl("Label16", 1, "Bild1", 4100, 3730, 1900));
    t.push_back(Lbl("Label53", 1, "Bild1", P3, 3730, 2800));
    // Text10 and Text12 start at P5 = 9700. Their default width ends them at 10900, just left of
    // the unit column P6 = 11000.
    t.push_back(Txt("Text10", "Bild1", P5, 3700));
    t.push_back(Lbl("Label16", 0, "Bild1", P6, 3730, 1000));
    t.push_back(Lbl("Label51", 2, "Bild1", P1, 4230, 2600));
    t.push_back(Txt("Text9", "Bild1", P2, 4200));
    t.push_back(Lbl("Label16", 2, "Bild1", 4100, 4230, 1900));
    t.push_back(Lbl("Label51", 0, "Bild1", P3, 4230, 2800));
    t.push_back(Txt("Text12", "Bild1", P5, 4200));
    t.push_back(Lbl("Label16", 3, "Bild1", P6, 4230, 1000));
    // The note under the conductivity row is set here because Beschriftungen has no row for
    // Label51(3).
    t.push_back(Mit_Text(Lbl("Label51", 3, "Bild1", P2, 4600, 4000), " = Kehrwert DC-Resistivität bei 20 °C"));

    // ---- tab 2 "Ergebnis" (frames hidden until a run shows them) ----
    auto ergebnisrahmen = [&t](const char* name, double top, double h) {
        ui::ControlSpec s = Frm(name, "SSTab1", 2, 2150, top, 10300, h);
        s.visible = false;
        t.push_back(s);
    };
    ergebnisrahmen("Frame3", 600, 1185);
    // The verdict line, 9900 wide inside Frame3. Its design caption is the negative verdict from
    // Beschriftungen.
    ui::ControlSpec urteil = Lbl("Label72", -1, "Frame3", 195, 390, 9900, 525);
    urteil.font = ui::Font{.name = "Arial", .size = 12, .bold = true};
    urteil.alignment = ui::vbCenter;
    t.push_back(urteil);
    ergebnisrahmen("Frame7", 2000, 1725);
    t.push_back(Lbl("Label60", 6, "Frame7", 300, 380, 5000));
    t.push_back(Ergebnis(0, "Frame7", 5500, 350));
    t.push_back(Lbl("Label46", 2, "Frame7", 300, 995, 5000));
    t.push_back(Ergebnis(1, "Frame7", 5500, 965));
    ergebnisrahmen("Frame8", 2040, 1700);
    t.push_back(Lbl("Label46", 0, "Frame8", 300, 380, 5000));
    t.push_back(Ergebnis(2, "Frame8", 5500, 350));
    t.push_back(Lbl("Label46", 4, "Frame8", 300, 795, 5000));
    t.push_back(Ergebnis(3, "Frame8", 5500, 765));
    t.push_back(Lbl("Label62", 9, "Frame8", 6500, 795, 1000));
    t.push_back(Lbl("Label46", 8, "Frame8", 300, 1210, 5000));
    t.push_back(Ergebnis(4, "Frame8", 5500, 1180));
    ergebnisrahmen("Frame2", 3950, 2700);
    // Tops of the three current-flow rows in Frame2, 415 apart. The three label tables give, for
    // each row, its caption name, the Label60 index of the n caption, the Label60 index of the
    // current caption and the Label62 index of its unit.
    const double zeilen[3] = {350, 765, 1180};
    const char* m_Beschriftung[3] = {"Label59", "Label55", "Label54"};
    const int n_Beschriftung[3] = {0, 2, 1};
    const int I_Beschriftung[3] = {3, 4, 5};
    const int I_Einheit[3] = {3, 2, 1};
    // Row i gets the result cells 5 + 3i, 6 + 3i and 7 + 3i. Row 0 gets 5, 6 and 7, row 1 gets 8,
    // 9 and 10, and row 2 gets 11, 12 and 13. The captions sit 30 twips lower than the cells.
    for (int i = 0; i < 3; ++i) {
        const double y = zeilen[i];
        t.push_back(Lbl(m_Beschriftung[i], 0, "Frame2", 300, y + 30, 2600));
        t.push_back(Ergebnis(5 + 3 * i, "Frame2", 3000, y));
        t.push_back(Lbl("Label60", n_Beschriftung[i], "Frame2", 4300, y + 30, 1100));
        t.push_back(Ergebnis(6 + 3 * i, "Frame2", 5500, y));
        t.push_back(Lbl("Label60", I_Beschriftung[i], "Frame2", 6900, y + 30, 1000));
        t.push_back(Ergebnis(7 + 3 * i, "Frame2", 8000, y));
        t.push_back(Lbl("Label62", I_Einheit[i], "Frame2", 8950, y + 30, 600));
    }
    // Two more single-value rows follow below the three flows: cell 14 with unit Label62(4), and
    // cell 16 with Label62(6).
    t.push_back(Lbl("Label46", 1, "Frame2", 300, 1880, 5000));
    t.push_back(Ergebnis(14, "Frame2", 5500, 1850));
    t.push_back(Lbl("Label62", 4, "Frame2", 6500, 1880, 600));
    t.push_back(Lbl("Label46", 3, "Frame2", 300, 2295, 5000));
    t.push_back(Ergebnis(16, "Frame2", 5500, 2265));
    t.push_back(Lbl("Label62", 6, "Frame2", 6500, 2295, 600));
    ergebnisrahmen("Frame4", 6950, 2475);
    // Each row names the label array (60 selects Label60, any other value Label46), the caption
    // index, the result cell and the Label62 unit index. A negative unit index means the row has
    // no unit label.
    const struct {
        int beschriftung_array;  // 60 or 46
        int beschriftung, wert, einheit;
    } frame4[5] = {{60, 7, 29, 11}, {46, 7, 28, 10}, {46, 9, 27, 7}, {46, 6, 26, 0}, {46, 5, 25, -1}};
    for (int i = 0; i < 5; ++i) {
        // Row tops are 350, 765, 1180, 1595 and 2010. The last cell ends at 2325, inside the frame
        // height 2475.
        const double y = 350 + 415 * i;
        t.push_back(Lbl(frame4[i].beschriftung_array == 60 ? "Label60" : "Label46", frame4[i].beschriftung, "Frame4",
                        300, y + 30, 5000));
        t.push_back(Ergebnis(frame4[i].wert, "Frame4", 5500, y));
        if (frame4[i].einheit >= 0) t.push_back(Lbl("Label62", frame4[i].einheit, "Frame4", 6500, y + 30, 1600));
    }
    // Both buttons lie on tab 2 directly on SSTab1, at the same top 9600. They take the last two
    // tab indices.
    t.push_back(Btn("Befehl6", "SSTab1", -1, 2, 2150, 9600, 4600, 450));
    t.push_back(Btn("Command2", "SSTab1", -1, 2, 7000, 9600, 4000, 450));

    // ---- menu bar ----
    t.push_back(Mnu("mDatei", ""));
    t.push_back(Mnu("mneu", "mDatei"));
    t.push_back(Trenner("mtrenn1", "mDatei"));
    t.push_back(Mnu("mOeffnendatenbank", "mDatei"));
    t.push_back(Mnu("mSpeicherndatenbank", "mDatei"));
    t.push_back(Mnu("mbestehendeDatenbank", "mSpeicherndatenbank"));
    t.push_back(Mnu("mneueDatenbank", "mSpeicherndatenbank"));
    t.push_back(Trenner("mtrenn2", "mDatei"));
    t.push_back(Mnu("mBeenden", "mDatei"));
    t.push_back(Mnu("mZurueck", ""));
    t.push_back(Mnu("mEinstellungen", ""));
    t.push_back(Mnu("mVerzeichnispfad", "mEinstellungen", true, false));
    t.push_back(Mnu("mVerzeichnispfad_berech", "mEinstellungen", true, false));
    t.push_back(Mnu("mVerzeichnispfad_worstc", "mEinstellungen"));
    t.push_back(Trenner("mtrenn3", "mEinstellungen"));
    t.push_back(Mnu("mBerechnungs_e", "mEinstellungen", false, false));
    t.push_back(Mnu("mDruckvorschau", "mEinstellungen"));
    t.push_back(Mnu("mDruckvorschau_ein", "mDruckvorschau"));
    t.push_back(Mnu("mDruckvorschau_aus", "mDruckvorschau"));
    t.push_back(Trenner("mtrenn4", "mEinstellungen"));
    t.push_back(Mnu("mlanguage", "mEinstellungen"));
    t.push_back(Mnu("mlanguageUserinterface", "mlanguage"));
    t.push_back(Mnu("m_userinterface_german", "mlanguageUserinterface"));
    // Only the German user interface can be chosen. The English item is disabled, and so are all
    // print languages except German.
    t.push_back(Mnu("m_userinterface_english", "mlanguageUserinterface", true, false));
    t.push_back(Mnu("mlanguage_print", "mlanguage"));
    t.push_back(Mnu("m_printer_german", "mlanguage_print"));
    t.push_back(Mnu("m_printer_english", "mlanguage_print", true, false));
    t.push_back(Mnu("m_printer_french", "mlanguage_print", true, false));
    t.push_back(Mnu("m_printer_spanish", "mlanguage_print", true, false));
    t.push_back(Mnu("Mhilfe", ""));
    // The two manual items get their captions here, since Beschriftungen has no rows for them.
    t.push_back(Mit_Text(Mnu("m_userbook_ruq", "Mhilfe"), "Benutzerhandbuch RUQ"));
    t.push_back(Mit_Text(Mnu("m_shortdescription_ruq", "Mhilfe"), "Kurzbeschreibung RUQ"));
    // These two help items are hidden and disabled.
    t.push_back(Mnu("mInhalt", "Mhilfe", false, false));
    t.push_back(Mnu("mSuchen", "Mhilfe", false, false));
    t.push_back(Trenner("mtrenn5", "Mhilfe"));
    t.push_back(Mnu("mInfo1", "Mhilfe"));

    // The result cells' placeholders are their design captions too.
    for (auto& s : t)
        if (s.name == "Label_results") s.caption = "LR(" + std::to_string(s.index) + ")";
    return t;
}

}  // namespace

// Design size of the window in twips. The scale size is given apart from the outer width and
// height.
const ui::FormSpec KS_Form1::Entwurf{.width = 15150, .height = 11400, .scaleWidth = 15030, .scaleHeight = 10695};
// Filled during static initialisation of this file. naechster_Tabindex is a plain int with a
// constant initialiser, so it already holds 0 before Tabelle runs.
const std::vector<ui::ControlSpec> KS_Form1::Steuerelemente = Tabelle();


// Every caption the caption method sets, in the alphabetical order of the control names.
const std::vector<KS_Form1::Beschriftung> KS_Form1::Beschriftungen{
    {"Befehl5", -1, "Auswahl aus Standardfall-Tabelle"},
    {"Befehl6", -1, "Ausdruck: Thermische Kurzschlußfestigkeit"},
    {"Bezeichnung18", -1, "Strombegrenzende Schaltgeräte :"},
    {"Bezeichnung2", -1, "Frequenz des Stromkreises :"},
    {"Bezeichnung21", 0, "Werkstoff:"},
    {"Bezeichnung21", 1, "Nennquerschnitt:"},
    {"Bezeichnung21", 2, "Norm:"},
    {"Bezeichnung21", 3, "gültig ab (Jahr):"},
    {"Bezeichnung21", 4, "Monat:"},
    {"Bezeichnung21", 5, "Querschnittsfläche:"},
    {"Bezeichnung21", 6, "Die nachfolgenden Daten werden zur Ermittlung der Kurzschlußstromfestigkeit verwendet:"},
    {"Bezeichnung21", 9, "= Gesamtquerschnitt bei Seilen aus einem Material bzw. Mantelquerschnitt bei Verbundseilen"},
    {"Bezeichnung21", 11, "Leitermaterialquerschnitt:"},
    {"Bezeichnung21", 18, "Mantelquerschnitt:"},
    {"Bezeichnung21", 20, "qmm"},
    {"Bezeichnung21", 29, "qmm"},
    {"Bezeichnung21", 30, "qmm"},
    {"Bezeichnung21", 31, "qmm"},
    {"Bezeichnung40", -1, "Kurzschluß generatornah / generatorfern :"},
    {"Bezeichnung41", -1, "Anfangskurzschlußwechselstrom Ik\" :"},
    {"Bezeichnung8", -1, "Hz"},
    {"Bezeichnung9", -1, "kA"},
    {"Command2", -1, "Speichern in Standardfall-Tabelle"},
    {"Command3", -1, "Aus Seildatenbank auswählen"},
    {"Command4", -1, "Übernehmen"},
    {"Frame1", -1, " Allgemeine Angaben : "},
    {"Frame2", -1, "Frame2"},
    {"Frame3", -1, "Frame3"},
    {"Frame4", -1, "Frame4"},
    {"Frame7", -1, "Frame 7"},
    {"Frame8", -1, "Frame8"},
    {"Label1", -1, "Bearbeiter : "},
    {"Label16", 0, "1 / K"},
    {"Label16", 1, "J / (Kg * K)"},
    {"Label16", 2, "m / (Ohm * mm^2)"},
    {"Label16", 3, "kg / m^3"},
    {"Label18", -1, "s"},
    {"Label19", -1, "s"},
    {"Label2", -1, "Kennung :"},
    {"Label20", 0, "s"},
    {"Label20", 1, "s"},
    {"Label21", -1, "Dauer des 2. Stromflusses T_k2 :"},
    {"Label22", -1, "Dauer des 3. Stromflusses T_k3 :"},
    {"Label23", -1, "- bei Kurzschlußende theta_e :"},
    {"Label24", -1, "°C"},
    {"Label25", -1, "°C"},
    {"Label26", -1, "thermisch gleichwertiger Kurzzeitstrom I_th :"},
    {"Label27", -1, "kA"},
    {"Label28", -1, "Dauer des Kurzschlußstromes T_k :"},
    {"Label29", -1, "s"},
    {"Label3", -1, "Datum :"},
    {"Label30", 0, "Anzahl der Kurzschlußstromflüsse :"},
    {"Label30", 1, "blanker Leiter / elektrisches Betriebsmittel :"},
    {"Label31", 0, "Auswahl Leitermaterialen mit vordefinierte Materialparametern:"},
    {"Label4", -1, "Firma/Abteilung :"},
    {"Label46", 0, "Tk <= Tkr :"},
    {"Label46", 1, "thermisch gleichwertiger Kurzzeitstrom I_th :"},
    {"Label46", 2, "I_th <= Ithr :"},
    {"Label46", 3, "Kurzschlußstromdauer T_k :"},
    {"Label46", 4, "I_thr * SQR(T_kr / T_k) :"},
    {"Label46", 5, "S_th <= S_thr * SQR(T_kr / T_k) :"},
    {"Label46", 6, "S_thr * SQR(T_kr / T_k)  :"},
    {"Label46", 7, "Bemessungs-Kurzzeitstromdichte S_thr :"},
    {"Label46", 8, "I_th <= I_thr * SQR(T_kr / T_k) :"},
    {"Label46", 9, "thermisch gleichwertige Kurzzeitstromdichte S_th :"},
    {"Label5", -1, "Dauerkurzschlußwechselstrom Ik :"},
    {"Label51", 0, "Dichte:"},
    {"Label51", 1, "spez. Wärmekapazität:"},
    {"Label51", 2, "spez. Leitfähigkeit bei 20 °C:"},
    {"Label53", 1, "Temperaturkoeffizient für 20 °C:"},
    {"Label54", 0, "3. Stromfluss, Faktor m:"},
    {"Label55", 0, "2. Stromfluss, Faktor m:"},
    {"Label59", 0, "1. Stromfluss, Faktor m:"},
    {"Label6", 0, "Temperatur bei Kurzschlußbeginn theta_b :"},
    {"Label6", 1, "Bemessungs-Kurzzeit T_kr :"},
    {"Label6", 2, "Bemessungs-Kurzzeitstrom I_thr :"},
    {"Label60", 0, "Faktor n :"},
    {"Label60", 1, "Faktor n :"},
    {"Label60", 2, "Faktor n :"},
    {"Label60", 3, "I_th1 :"},
    {"Label60", 4, "I_th2 :"},
    {"Label60", 5, "I_th3 :"},
    {"Label60", 6, "T_k <= T_kr :"},
    {"Label60", 7, "Faktor K zur Berechnung von S_thr :"},
    {"Label62", 0, "A/qmm"},
    {"Label62", 1, "kA"},
    {"Label62", 2, "kA"},
    {"Label62", 3, "kA"},
    {"Label62", 4, "kA"},
    {"Label62", 6, "s"},
    {"Label62", 7, "A/qmm"},
    {"Label62", 9, "kA"},
    {"Label62", 10, "A/qmm"},
    {"Label62", 11, "As^0.5/qmm"},
    {"Label7", 0, "kA"},
    {"Label7", 1, "kA"},
    {"Label72", -1, "Das Betriebsmittel ist thermisch nicht kurzschlußfest !"},
    {"Label8", -1, "Faktor kappa :"},
    {"Label9", -1, "Dauer des 1. Stromflusses T_k1 :"},
    {"Mhilfe", -1, "Hilfe"},
    {"Rahmen4", -1, " Angaben zur Berechnung : "},
    {"mBeenden", -1, "Beenden"},
    {"mBerechnungs_e", -1, "Berechnungs- u. Anzeige-Einstellungen festlegen..."},
    {"mDatei", -1, "Datei"},
    {"mDruckvorschau", -1, "Druckvorschau"},
    {"mDruckvorschau_aus", -1, "Aus"},
    {"mDruckvorschau_ein", -1, "Ein"},
    {"mEinstellungen", -1, "Einstellungen"},
    {"mInfo1", -1, "Info..."},
    {"mInhalt", -1, "I&nhalt..."},
    {"mOeffnendatenbank", -1, "Öffnen (Access-Datenbankformat *.mdb)..."},
    {"mSpeicherndatenbank", -1, "Speichern (Access-Datenbankformat *.mdb)"},
    {"mSuchen", -1, "Suchen..."},
    {"mVerzeichnispfad", -1, "Verzeichnispfad der Seildatenbank festlegen... "},
    {"mVerzeichnispfad_berech", -1, "Verzeichnispfad der &Berechnungsdaten festlegen..."},
    {"mVerzeichnispfad_worstc", -1, "Verzeichnispfad der &Standard-Fälle festlegen..."},
    {"mZurueck", -1, "Zurück"},
    {"m_printer_english", -1, "Englisch"},
    {"m_printer_french", -1, "Französisch"},
    {"m_printer_german", -1, "Deutsch"},
    {"m_printer_spanish", -1, "Spanisch"},
    {"m_userinterface_english", -1, "Englisch"},
    {"m_userinterface_german", -1, "Deutsch"},
    {"mbestehendeDatenbank", -1, "in bestehender Datenbank..."},
    {"mlanguage", -1, "Sprache"},
    {"mlanguageUserinterface", -1, "Ben&utzeroberfläche"},
    {"mlanguage_print", -1, "Aus&druck"},
    {"mneu", -1, "Neu"},
    {"mneueDatenbank", -1, "in neuer Datenbank..."},
};

// Row 0 is empty and stands for "not chosen". The New command selects it together with the stored
// value 0. Trailing spaces are part of the rows as listed.
const std::vector<const char*> KS_Form1::Combo1_Zeilen{"", "nein", "ja "};
const std::vector<const char*> KS_Form1::Combo2_Zeilen{"", "generatornah ", "generatorfern"};
// The counts are rows 1 to 3. Row 0 again means that no count is chosen.
const std::vector<const char*> KS_Form1::Combo3_Zeilen{"", "1 ", "2", "3 "};
const std::vector<const char*> KS_Form1::Combo5_Zeilen{"", "blanker Leiter", "elektrisches Betriebsmittel "};

// Row 0 is the user-defined entry, with zeros and empty texts. Each other row holds four numbers
// and the same four as text with a decimal comma, for example 0.0039 and "0,0039" for copper, so
// the text can be shown as it is.
const std::vector<KS_Form1::Werkstoff> KS_Form1::Combo4_Zeilen{
    {" Benutzerdefinierte Werteeingabe oder aus Seildatenbank eingelesen", 0, 0, 0, 0, "", "", "", ""},
    {" Kupfer", 390, 0.0039, 56, 8900, "390", "0,0039", "56", "8900"},
    {" Aluminium, Aluminiumlegierung (AlMgSi),Al/St, AlMgSi/St", 910, 0.004, 34.8, 2700, "910", "0,004", "34,8",
     "2700"},
    {" Stahl", 480, 0.0045, 7.25, 7850, "480", "0,0045", "7,25", "7850"},
    {" Aluminium ummantelter Stahl 20 SA", 518, 0.0036, 11.79, 6590, "518", "0,0036", "11,79", "6590"},
    {" Aluminium ummantelter Stahl 27 SA", 551, 0.0036, 15.66, 5910, "551", "0,0036", "15,66", "5910"},
    {" Aluminium ummantelter Stahl 30 SA", 566, 0.0038, 17.4, 5610, "566", "0,0038", "17,4", "5610"},
    {" Aluminium ummantelter Stahl 40 SA", 630, 0.004, 23.2, 4640, "630", "0,004", "23,2", "4640"},
};
