// Design of the input window: containers, geometry (twips), tab order, design looks
// and the menu bar. Captions are in form1_captions.cpp.
#include "input/form1.h"

#include "platform/draw/color.h"

using ui::Kind;

namespace {

// Running tab index handed out by Fokus. Tabelle resets it to 0 before building, so the tab order
// follows the order in which focusable specs are pushed. SSTab1 is pushed first and gets 0, and
// Befehl5 then gets 1.
int naechster_Tabindex = 0;

// A container: a frame, picture box or tab page (element index, page of SSTab1).
struct In {
    // Name of the container control. Mnu also passes the parent menu's name through this field,
    // and an empty name means the form itself.
    const char* name;
    // Element index of the container when it is one element of a control array, such as Picture3
    // element 0 or 1; -1 when it is not.
    int index = -1;
    // Page of SSTab1 the control sits on; -1 for containers that are not SSTab1, whose children
    // inherit the page through their chain of containers.
    int tab = -1;
};
// Wraps a page of SSTab1 as a container, so Seite(2) places a frame on the third page.
In Seite(int tab) { return {"SSTab1", -1, tab}; }

// Builds the spec through ui::MakeSpec with the container's name, then copies the container's
// element index and page. MakeSpec alone receives only the name, which could not tell Picture3
// element 0 from element 1.
ui::ControlSpec Element(Kind kind, const char* name, int index, In in, double l, double t, double w, double h) {
    ui::ControlSpec s = ui::MakeSpec(kind, name, index, in.name, l, t, w, h);
    s.containerIndex = in.index;
    s.tab = in.tab;
    return s;
}
// Takes the spec by value and stamps the next tab index on the copy. Only specs passed through
// here take part in the tab order: labels, frames, pictures, lines and menus never get one.
ui::ControlSpec Fokus(ui::ControlSpec s) {
    s.tabIndex = naechster_Tabindex++;
    return s;
}
// Labels default to 255 twips high and take no tab index.
ui::ControlSpec Lbl(const char* name, int index, In in, double l, double t, double w, double h = 255) {
    return Element(Kind::Label, name, index, in, l, t, w, h);
}
// A value label: white, sunken, as a read-only field.
ui::ControlSpec Wert(const char* name, int index, In in, double l, double t, double w, double h = 270) {
    ui::ControlSpec s = Lbl(name, index, in, l, t, w, h);
    s.backColor = draw::vbWindowBackground;
    s.borderStyle = 1;
    return s;
}
// Text boxes are always 285 high and 1100 wide unless a width is given. The tab index is assigned
// here, so a field that Grau later disables still uses up its place in the order.
ui::ControlSpec Txt(const char* name, int index, In in, double l, double t, double w = 1100) {
    ui::ControlSpec s = Fokus(Element(Kind::TextBox, name, index, in, l, t, w, 285));
    s.backColor = draw::vbWindowBackground;
    return s;
}
// Combo boxes are never array elements (index -1), are 315 high, and are drop-down lists, so only
// listed entries can be chosen.
ui::ControlSpec Cbo(const char* name, In in, double l, double t, double w) {
    ui::ControlSpec s = Fokus(Element(Kind::ComboBox, name, -1, in, l, t, w, 315));
    s.style = ui::vbComboDropdownList;
    s.backColor = draw::vbWindowBackground;
    return s;
}
// Buttons are 375 high by default; the small help buttons pass 320 or 300.
ui::ControlSpec Btn(const char* name, int index, In in, double l, double t, double w, double h = 375) {
    return Fokus(Element(Kind::CommandButton, name, index, in, l, t, w, h));
}
// Check boxes are never array elements and default to the text-box height of 285, so they line up
// with the fields beside them.
ui::ControlSpec Chk(const char* name, In in, double l, double t, double w, double h = 285) {
    return Fokus(Element(Kind::CheckBox, name, -1, in, l, t, w, h));
}
// Option buttons can be array elements, as Option3 to Option8 each are with elements 1 to 3 on the
// last page.
ui::ControlSpec Opt(const char* name, int index, In in, double l, double t, double w, double h = 285) {
    return Fokus(Element(Kind::OptionButton, name, index, in, l, t, w, h));
}
// Frames are containers only and take no tab index.
ui::ControlSpec Frm(const char* name, int index, In in, double l, double t, double w, double h) {
    return Element(Kind::Frame, name, index, in, l, t, w, h);
}
// A picture box used as a plain container.
ui::ControlSpec Pic(const char* name, int index, In in, double l, double t, double w, double h) {
    ui::ControlSpec s = Element(Kind::PictureBox, name, index, in, l, t, w, h);
    s.borderStyle = 0;
    s.tabStop = false;
    return s;
}
// Always a horizontal line named Line4, told apart by index. The left/top slots take the start
// point and the width/height slots take the end point (x2, y), not a size.
ui::ControlSpec Linie(int index, In in, double x1, double y, double x2) {
    ui::ControlSpec s = Element(Kind::Line, "Line4", index, in, x1, y, x2, y);
    s.foreColor = 0x808080;
    return s;
}
// Menus have no geometry, so all four values are 0. The parent menu's name goes through In as the
// container, and an empty parent makes a top-level menu.
ui::ControlSpec Mnu(const char* name, const char* parent, bool visible = true, bool enabled = true) {
    ui::ControlSpec s = Element(Kind::Menu, name, -1, In{parent}, 0, 0, 0, 0);
    s.visible = visible;
    s.enabled = enabled;
    return s;
}
// A menu whose caption is a single dash, set after Mnu so it is not overwritten.
ui::ControlSpec Trenner(const char* name, const char* parent) {
    ui::ControlSpec s = Mnu(name, parent);
    s.caption = "-";
    return s;
}
// Returns a hidden copy; the other settings of the spec are kept.
ui::ControlSpec Unsichtbar(ui::ControlSpec s) {
    s.visible = false;
    return s;
}
// Fields whose value the window's design shows locked until a choice unlocks them.
ui::ControlSpec Grau(ui::ControlSpec s) {
    s.backColor = Form1::Farbe_grau;
    s.enabled = false;
    return s;
}
// Reuses the multiLine flag, which on a label means word wrap.
ui::ControlSpec Umbruch(ui::ControlSpec s) {
    s.multiLine = true;  // labels: word wrap
    return s;
}

// First page of SSTab1. Push order sets both creation order and, through Fokus, tab order, so
// moving a line changes where the focus goes.
void Tab0(std::vector<ui::ControlSpec>& t) {
    // Quick access and measured values (top left), project (top right).
    const In f11{"Frame11"};
    t.push_back(Frm("Frame11", -1, Seite(0), 150, 420, 4900, 1250));
    t.push_back(Btn("Befehl5", -1, f11, 150, 250, 4600));
    t.push_back(Btn("Command9", -1, f11, 150, 720, 4600));
    const In f1{"Frame1"};
    t.push_back(Frm("Frame1", -1, Seite(0), 5200, 420, 14195, 1250));
    t.push_back(Lbl("Label1", 0, f1, 200, 330, 1900));
    t.push_back(Txt("Text4", -1, f1, 2150, 300, 6200));
    t.push_back(Lbl("Label1", 2, f1, 8700, 330, 2000));
    t.push_back(Txt("Text21", -1, f1, 10750, 300, 3200));
    t.push_back(Lbl("Label1", 1, f1, 200, 780, 1900));
    t.push_back(Txt("Text20", -1, f1, 2150, 750, 6200));
    t.push_back(Lbl("Label1", 3, f1, 8700, 780, 2000));
    t.push_back(Txt("Text22", -1, f1, 10750, 750, 3200));

    // Calculation methods: left column TB 601, TB 207, busbar; right column Kirn, Webs.
    const In f7{"Frame7"};
    t.push_back(Frm("Frame7", -1, Seite(0), 150, 1750, 19245, 1350));
    t.push_back(Chk("Check5", f7, 300, 270, 9300));
    t.push_back(Chk("Check2", f7, 300, 620, 9300));
    t.push_back(Chk("Check6", f7, 300, 970, 9300));
    t.push_back(Chk("Check4", f7, 9900, 270, 9100));
    t.push_back(Chk("Check3", f7, 9900, 620, 9100));

    // Geography (left), date and time below it.
    const In r4{"Rahmen4"};
    t.push_back(Frm("Rahmen4", -1, Seite(0), 150, 3200, 6500, 2700));
    // Per row: Label1 element of the caption, name of the text box, and Label1 element of the
    // unit.
    const struct {
        int caption;
        const char* feld;
        int einheit;
    } geo[5] = {{4, "Text3", 15}, {5, "Text27", 16}, {6, "Text25", 17}, {7, "Text24", 18}, {8, "Text26", 19}};
    // Rows are 460 apart and the labels sit 30 lower than the fields to align the text; the fifth
    // row (i = 4) is at y = 2140 with its label at 2170, inside the frame's 2700 height.
    for (int i = 0; i < 5; ++i) {
        const double y = 300 + 460 * i;
        t.push_back(Lbl("Label1", geo[i].caption, r4, 150, y + 30, 4300));
        t.push_back(Txt(geo[i].feld, -1, r4, 4550, y, 1300));
        t.push_back(Lbl("Label1", geo[i].einheit, r4, 5950, y + 30, 400));
    }
    const In r1{"Rahmen1"};
    t.push_back(Frm("Rahmen1", -1, Seite(0), 150, 6000, 6500, 1300));
    t.push_back(Lbl("Label1", 25, r1, 150, 330, 3300));
    t.push_back(Txt("Text30", -1, r1, 3500, 300, 600));
    t.push_back(Lbl("Label1", 26, r1, 4150, 330, 300));
    t.push_back(Txt("Text29", -1, r1, 4500, 300, 600));
    t.push_back(Lbl("Label1", 27, r1, 150, 790, 3300));
    t.push_back(Txt("Text28", -1, r1, 3500, 760, 600));
    t.push_back(Lbl("Label1", 28, r1, 4150, 790, 300));
    t.push_back(Txt("Text15", -1, r1, 4500, 760, 600));

    // Surroundings (middle).
    const In r2{"Rahmen2"};
    t.push_back(Frm("Rahmen2", -1, Seite(0), 6800, 3200, 5900, 4100));
    const struct {
        int caption;
        const char* feld;
        int einheit;  // -1: none
    } umgebung[7] = {{9, "Text11", 20}, {10, "Text1", 21}, {64, "Text19", 22}, {11, "Text36", 23},
                     {12, "Text37", -1}, {13, "Text14", 24}, {14, "Text43", -1}};
    // Rows are 500 apart, so the fourth row (Text36, the ground temperature) sits at y = 1800.
    // Check1 is placed beside it, and its click handler greys Text36 and copies in Text19, the row
    // above.
    for (int i = 0; i < 7; ++i) {
        const double y = 300 + 500 * i;
        t.push_back(Lbl("Label1", umgebung[i].caption, r2, 150, y + 30, 3300));
        t.push_back(Txt(umgebung[i].feld, -1, r2, 3500, y, 1300));
        // Text37 and Text43 have no unit label; their rows skip it.
        if (umgebung[i].einheit >= 0) t.push_back(Lbl("Label1", umgebung[i].einheit, r2, 4900, y + 30, 600));
        if (i == 3) t.push_back(Chk("Check1", r2, 5500, y, 300));
    }
    // Check8 goes beside the last row, Text43, at y = 300 + 500 * 6 = 3300, after the loop so that
    // it follows Text43 in the tab order.
    t.push_back(Chk("Check8", r2, 5500, 300 + 500 * 6, 300));

    // Help on the inputs each method needs (right).
    const In f2{"Frame2"};
    t.push_back(Frm("Frame2", -1, Seite(0), 12850, 3200, 6545, 4100));
    t.push_back(Btn("Command15", -1, f2, 100, 350, 6345, 500));
    t.push_back(Umbruch(Lbl("Label1", 37, f2, 200, 1100, 6145, 500)));

    // Line data (bottom): load and bundle, span and frequency, surface.
    const In r3{"Rahmen3"};
    t.push_back(Frm("Rahmen3", -1, Seite(0), 150, 7400, 19245, 2850));
    // Each of the three option buttons pairs with a text box on its row that starts greyed and
    // disabled; which option unlocks which field is left to the event code.
    t.push_back(Opt("Option1", -1, r3, 200, 320, 3300));
    t.push_back(Grau(Txt("Text16", -1, r3, 3600, 320, 1300)));
    t.push_back(Lbl("Label1", 36, r3, 5000, 350, 500));
    t.push_back(Opt("Option2", -1, r3, 200, 820, 3300));
    t.push_back(Grau(Txt("Text18", -1, r3, 3600, 820, 1300)));
    t.push_back(Lbl("Label1", 38, r3, 5000, 850, 500));
    t.push_back(Opt("Option9", -1, r3, 200, 1320, 3300));
    t.push_back(Grau(Txt("Text39", -1, r3, 3600, 1320, 1300)));
    t.push_back(Lbl("Label1", 61, r3, 5000, 1350, 500));
    t.push_back(Lbl("Label1", 60, r3, 200, 1850, 3300));
    t.push_back(Cbo("Combo3", r3, 3600, 1820, 2400));
    const struct {
        int caption;
        const char* feld;
        int einheit;
    } leitung[3] = {{29, "Text44", 30}, {31, "Text45", 32}, {33, "Text17", 34}};
    for (int i = 0; i < 3; ++i) {
        const double y = 320 + 500 * i;
        t.push_back(Lbl("Label1", leitung[i].caption, r3, 6400, y + 30, 3700));
        t.push_back(Txt(leitung[i].feld, -1, r3, 10150, y, 1300));
        t.push_back(Lbl("Label1", leitung[i].einheit, r3, 11550, y + 30, 500));
    }
    t.push_back(Lbl("Label1", 35, r3, 12500, 350, 3000));
    t.push_back(Txt("Text2", -1, r3, 15550, 320, 1100));
    // back() is Text2 here, so only that field is limited to 5 characters; the line must stay
    // directly after its push.
    t.back().maxLength = 5;
    t.push_back(Btn("Command8", -1, r3, 16800, 290, 2250));
    t.push_back(Lbl("Label1", 39, r3, 12500, 850, 3000));
    t.push_back(Txt("Text31", -1, r3, 15550, 820, 1100));
}

// Second page: conductor data. Almost all of its values are shown in Wert labels, not text boxes,
// so few controls here take part in the tab order.
void Tab1(std::vector<ui::ControlSpec>& t) {
    // Conductor database program and take-over (top).
    t.push_back(Frm("Frame5", -1, Seite(1), 150, 420, 12600, 750));
    // Picture3 element 1 sits in Frame5; element 0 is used again in Frame8 at the bottom, and the
    // In index keeps the two apart.
    const In p31{"Picture3", 1};
    t.push_back(Pic("Picture3", 1, In{"Frame5"}, 100, 200, 12400, 500));
    t.push_back(Btn("Command3", -1, p31, 0, 50, 6000));
    t.push_back(Btn("Command4", -1, p31, 6200, 50, 6000));

    // Conductor data.
    t.push_back(Frm("Frame6", -1, Seite(1), 150, 1200, 19245, 7450));
    const In b{"Bild1"};
    // Bild1 fills Frame6, and every position down to the second Linie is measured from Bild1's
    // corner, not the page's.
    t.push_back(Pic("Bild1", -1, In{"Frame6"}, 80, 180, 19080, 7220));
    // Hint and help button (top right).
    const In f13{"Frame13"};
    t.push_back(Frm("Frame13", -1, b, 12450, 0, 6600, 1300));
    t.push_back(Btn("Command16", -1, f13, 100, 200, 6400, 450));
    t.push_back(Umbruch(Lbl("Label1", 52, f13, 120, 720, 6360, 480)));
    // Identification.
    t.push_back(Lbl("Label2", 0, b, 100, 100, 2100));
    t.push_back(Wert("Label12", -1, b, 2250, 80, 5000));
    t.push_back(Lbl("Label2", 2, b, 7400, 100, 1600));
    t.push_back(Wert("Bezeichnung54", -1, b, 9050, 80, 3300));
    t.push_back(Lbl("Label2", 1, b, 100, 420, 2100));
    t.push_back(Wert("Label13", -1, b, 2250, 400, 5000));
    t.push_back(Lbl("Label2", 3, b, 7400, 420, 1600));
    t.push_back(Wert("Label15", -1, b, 9050, 400, 900));
    t.push_back(Lbl("Label2", 4, b, 10200, 420, 900));
    t.push_back(Wert("Bezeichnung4", -1, b, 11150, 400, 600));
    t.push_back(Lbl("Label2", 79, b, 100, 740, 2100));
    t.push_back(Wert("Label3", -1, b, 2250, 720, 10100));
    t.push_back(Lbl("Label2", 80, b, 100, 1060, 2100));
    t.push_back(Wert("Label45", -1, b, 2250, 1040, 10100));
    // Whole conductor and GMR.
    t.push_back(Lbl("Label2", 5, b, 100, 1420, 2100));
    t.push_back(Wert("Bezeichnung5", -1, b, 2250, 1400, 1150));
    t.push_back(Lbl("Label2", 6, b, 3450, 1420, 500));
    t.push_back(Lbl("Label2", 7, b, 4200, 1420, 1500));
    t.push_back(Wert("Bezeichnung6", -1, b, 5750, 1400, 1300));
    t.push_back(Lbl("Label2", 8, b, 7100, 1420, 400));
    t.push_back(Chk("Check7", b, 9600, 1390, 3700));
    t.push_back(Txt("Text41", -1, b, 13350, 1390, 1100));
    t.push_back(Lbl("Label2", 61, b, 14500, 1420, 400));
    t.push_back(Btn("Command1", -1, b, 15000, 1370, 400, 320));
    // Resistance model.
    t.push_back(Opt("Option11", -1, b, 100, 1760, 3800));
    t.push_back(Wert("Bezeichnung14", -1, b, 4000, 1760, 1300));
    t.push_back(Lbl("Label2", 74, b, 5400, 1780, 800));
    t.push_back(Lbl("Label2", 75, b, 6250, 1780, 3800));
    t.push_back(Opt("Option10", -1, b, 10300, 1760, 2300));
    t.push_back(Wert("Label46", -1, b, 12650, 1760, 900));
    t.push_back(Lbl("Label2", 81, b, 13600, 1780, 400));
    // The six AC resistances, two columns of three.
    const struct {
        int caption;
        const char* wert;
        int einheit, bei;
        const char* temp;
        int temp_einheit_label;  // array: Label1
    } ac[6] = {{57, "Label29", 10, 69, "Label40", 57}, {60, "Label31", 58, 70, "Label41", 58},
               {66, "Label34", 62, 71, "Label42", 66}, {67, "Label35", 64, 73, "Label43", 67},
               {68, "Label38", 65, 72, "Label44", 68}, {59, "Label30", 82, 83, "Label47", 51}};
    // Three rows on the left at x = 100 and three on the right at x = 9700, 320 apart. For
    // example, i = 4 lands at x = 9700, y = 2120 + 320 * 1 = 2440.
    for (int i = 0; i < 6; ++i) {
        const double x = i < 3 ? 100 : 9700;
        const double y = 2120 + 320 * (i % 3);
        t.push_back(Lbl("Label2", ac[i].caption, b, x, y + 20, 3900));
        t.push_back(Wert(ac[i].wert, -1, b, x + 3950, y, 1100));
        t.push_back(Lbl("Label2", ac[i].einheit, b, x + 5100, y + 20, 850));
        t.push_back(Lbl("Label2", ac[i].bei, b, x + 6000, y + 20, 500));
        t.push_back(Wert(ac[i].temp, -1, b, x + 6550, y, 900));
        t.push_back(Lbl("Label1", ac[i].temp_einheit_label, b, x + 7500, y + 20, 450));
    }
    t.push_back(Linie(8, b, 100, 3110, 18950));
    // Layers (left) and core (right): caption, value, unit(s).
    t.push_back(Lbl("Label2", 11, b, 100, 3180, 4500));
    t.push_back(Lbl("Label2", 30, b, 9700, 3180, 4500));
    // back() is the Label2 element 30 heading and end() - 2 is the element 11 heading, so both
    // headings become bold. This only holds while the two pushes stay directly before these lines.
    t.back().font = ui::Font{.bold = true};
    (t.end() - 2)->font = ui::Font{.bold = true};
    // One row of a column: Label2 caption, value label name, and three unit slots.
    struct Zeile {
        int caption;
        const char* wert;
        // For rows shown in the Label68 control array, its element number; other rows use a named
        // label of their own.
        int wert_index;  // Label68 element, else -1
        int einheit[3];  // Label2 elements, -1 unused
    };
    const Zeile lagen[10] = {{12, "Label10", -1, {-1, -1, -1}}, {13, "Label11", -1, {14, -1, -1}},
                             {15, "Label25", -1, {-1, -1, -1}}, {16, "Label27", -1, {17, -1, -1}},
                             {18, "Label68", 0, {19, -1, -1}},  {20, "Label68", 1, {21, -1, -1}},
                             {22, "Label68", 2, {23, -1, -1}},  {24, "Label68", 7, {25, 26, 27}},
                             {28, "Label68", 8, {29, -1, -1}},  {9, "Label68", 6, {77, -1, -1}}};
    const Zeile kern[10] = {{31, "Label14", -1, {-1, -1, -1}}, {32, "Label19", -1, {33, -1, -1}},
                            {34, "Label28", -1, {35, -1, -1}}, {36, "Label32", -1, {37, -1, -1}},
                            {38, "Label68", 3, {39, -1, -1}},  {40, "Label68", 4, {41, -1, -1}},
                            {42, "Label68", 5, {43, -1, -1}},  {44, "Label68", 9, {45, 46, 47}},
                            {48, "Label68", 10, {49, -1, -1}}, {76, "Label68", 11, {78, -1, -1}}};
    // Writes ten rows of one column into t, captured by reference, 300 apart from y = 3480. The
    // last row is at 6180, just above the line at 6500.
    auto spalte = [&](const Zeile* z, double x) {
        for (int i = 0; i < 10; ++i) {
            const double y = 3480 + 300 * i;
            t.push_back(Lbl("Label2", z[i].caption, b, x, y + 20, 4600));
            t.push_back(Wert(z[i].wert, z[i].wert_index, b, x + 4650, y, 1500));
            double ux = x + 6250;
            // Unused slots (-1) are skipped. A row with only one unit gets a single 1500-wide
            // label at x + 6250.
            for (int e : z[i].einheit) {
                if (e < 0) continue;
                // The resistivity unit n-Omega-m is three labels side by side.
                const bool teil = z[i].einheit[1] >= 0;
                t.push_back(Lbl("Label2", e, b, ux, y + 20, teil ? 200 : 1500));
                ux += teil ? 200 : 0;
            }
        }
    };
    spalte(lagen, 100);
    spalte(kern, 9700);
    t.push_back(Linie(9, b, 100, 6500, 18950));
    // Rating and note.
    t.push_back(Lbl("Label2", 50, b, 100, 6590, 4600));
    t.push_back(Wert("Bezeichnung15", -1, b, 4750, 6570, 1500));
    t.push_back(Lbl("Label2", 51, b, 6350, 6590, 400));
    t.push_back(Lbl("Label2", 52, b, 9700, 6590, 4600));
    t.push_back(Wert("Label17", -1, b, 14350, 6570, 1500));
    t.push_back(Lbl("Label2", 53, b, 15950, 6590, 400));
    // A single element (13) of the Bezeichnung21 array is used as the caption of the note line.
    t.push_back(Lbl("Bezeichnung21", 13, b, 100, 6910, 2100));
    t.push_back(Wert("Bezeichnung17", -1, b, 2250, 6890, 16700));

    // Surface and core temperature inputs of Cigre TB 601 (bottom).
    t.push_back(Frm("Frame8", -1, Seite(1), 150, 8700, 19245, 1600));
    // Picture3 element 0, the container in Frame8; element 1 is the one in Frame5.
    const In p30{"Picture3", 0};
    t.push_back(Pic("Picture3", 0, In{"Frame8"}, 100, 250, 19000, 1300));
    const struct {
        int caption;
        const char* feld;
        int einheit;
    } radial[3] = {{55, "Text23", 49}, {54, "Text7", 40}, {56, "Text40", 50}};
    // Three input rows 410 apart, at y = 20, 430 and 840, each with its unit from the Label1
    // array.
    for (int i = 0; i < 3; ++i) {
        const double y = 20 + 410 * i;
        t.push_back(Lbl("Label2", radial[i].caption, p30, 0, y + 30, 14300));
        t.push_back(Txt(radial[i].feld, -1, p30, 14400, y, 1200));
        t.push_back(Lbl("Label1", radial[i].einheit, p30, 15700, y + 30, 1100));
    }
    t.push_back(Btn("Command10", -1, p30, 16900, 0, 400, 320));
}

// Third page: results, heat balance, tables over a range, and save/print.
void Tab2(std::vector<ui::ControlSpec>& t) {
    t.push_back(Lbl("Label74", -1, Seite(2), 300, 450, 4000));

    // Result lines: the sentence, then caption, value and unit per method.
    const In f9{"Frame9"};
    t.push_back(Frm("Frame9", -1, Seite(2), 150, 750, 19245, 2600));
    t.push_back(Lbl("Label4", 0, f9, 200, 260, 7000));
    t.push_back(Lbl("Label4", 1, f9, 7250, 260, 6000));
    t.push_back(Lbl("Label5", -1, f9, 13300, 260, 2000));
    // Per method row: Label36 caption element, value label, and Label62 unit element. The Label62
    // elements used here and on the last page are all different and none is 0, the one on the form
    // itself.
    const struct {
        int caption;
        const char* wert;
        int einheit;
    } zeilen[6] = {{0, "Label7", 4}, {4, "Label22", 5}, {5, "Label23", 1},
                   {3, "Label24", 3}, {1, "Label9", 24}, {2, "Label16", 2}};
    // The rows stand right of the sentence's end, where the calculation lines them up.
    // The surface and core rows (the last two) belong to Cigre TB 601, which the window
    // starts without: ticking it shows them.
    for (int i = 0; i < 6; ++i) {
        // Rows are 320 apart from 620. Row i = 4, the first hidden one, is at 1900, and row 5 at
        // 2220 still fits in the frame's 2600 height.
        const double y = 620 + 320 * i;
        ui::ControlSpec zeile[] = {Lbl("Label36", zeilen[i].caption, f9, 7700, y + 20, 5400),
                                   Wert(zeilen[i].wert, -1, f9, 13150, y, 1400),
                                   Lbl("Label62", zeilen[i].einheit, f9, 14600, y + 20, 500)};
        // Each row is built as three specs first, so the same hiding can be applied to all of them
        // at once.
        for (const ui::ControlSpec& s : zeile) t.push_back(i >= 4 ? Unsichtbar(s) : s);
    }
    // The factor lines of Cigre TB 601 sit under the start of the sentence, left of
    // the rows.
    t.push_back(Lbl("Label20", -1, f9, 200, 640, 5400));
    t.push_back(Lbl("Label26", -1, f9, 200, 960, 5400));
    t.push_back(Lbl("Label21", -1, f9, 200, 1280, 5400));

    // Heat balance.
    const In f4{"Frame4"};
    // Label8 and Label6 span almost the full frame width for the heat balance lines.
    t.push_back(Frm("Frame4", -1, Seite(2), 150, 3400, 19245, 950));
    t.push_back(Lbl("Label8", -1, f4, 200, 280, 18800));
    t.push_back(Lbl("Label6", -1, f4, 200, 600, 18800));

    // Tables over a range.
    const In f3{"Frame3"};
    // The range inputs sit in one row: Text5 and Text6 for the limits, Combo1 for the step, and
    // Command5 to start.
    t.push_back(Frm("Frame3", -1, Seite(2), 150, 4400, 19245, 5150));
    t.push_back(Lbl("Label37", 49, f3, 200, 300, 2300));
    t.push_back(Txt("Text5", -1, f3, 2550, 270, 1000));
    t.push_back(Lbl("Label63", 0, f3, 3650, 300, 500));
    t.push_back(Txt("Text6", -1, f3, 4200, 270, 1000));
    t.push_back(Lbl("Label39", -1, f3, 5300, 300, 500));
    t.push_back(Lbl("Label64", 2, f3, 6000, 300, 1500));
    t.push_back(Cbo("Combo1", f3, 7550, 255, 1300));
    t.push_back(Lbl("Label65", 3, f3, 8950, 300, 500));
    t.push_back(Btn("Command5", -1, f3, 9700, 230, 2000));
    // Nesting: Picture50 is in Frame3, Picture51 fills Picture50, and Picture1, Grid1 and Picture2
    // are inside Picture51, so their y values count from Picture51's top.
    const In p50{"Picture50"}, p51{"Picture51"}, p1{"Picture1"}, p2{"Picture2"};
    t.push_back(Pic("Picture50", -1, f3, 100, 700, 19000, 4350));
    t.push_back(Pic("Picture51", -1, p50, 0, 0, 19000, 4350));
    t.push_back(Pic("Picture1", -1, p51, 0, 0, 16400, 850));
    t.push_back(Umbruch(Lbl("Label71", -1, p1, 0, 0, 1000, 850)));
    t.push_back(Lbl("Label66", 0, p1, 1100, 20, 7000));
    t.push_back(Lbl("Label66", 1, p1, 8600, 20, 7000));
    const char* wind[6] = {"Text8", "Text9", "Text10", "Text12", "Text13", "Text38"};
    // Six text boxes 2500 apart, starting at 1100 just right of Label71. The last, Text38, starts
    // at 13600 and ends at 14800, inside Picture1's 16400 width.
    for (int i = 0; i < 6; ++i) t.push_back(Txt(wind[i], -1, p1, 1100 + 2500 * i, 400, 1200));
    // The grid sits right under Picture1 (850 high) at y = 900, as wide as it. Seven columns with
    // one fixed leave six, as many as the text boxes above; it has two rows, none fixed.
    ui::ControlSpec grid = Fokus(Element(Kind::MSFlexGrid, "Grid1", -1, p51, 0, 900, 16400, 2500));
    grid.rows = 2;
    grid.cols = 7;
    grid.fixedRows = 0;
    grid.fixedCols = 1;
    grid.backColor = draw::vbWindowBackground;
    t.push_back(grid);
    // Measured values and details of the result, shown by the activation.
    t.push_back(Unsichtbar(Pic("Picture2", -1, p51, 0, 3450, 19000, 850)));
    // Label92/Text46 and Label93/Text47 take the same positions in Picture2, so they occupy the
    // same spot.
    t.push_back(Unsichtbar(Lbl("Label92", -1, p2, 0, 30, 3400)));
    t.push_back(Unsichtbar(Txt("Text46", -1, p2, 3450, 0, 1100)));
    t.push_back(Unsichtbar(Lbl("Label93", -1, p2, 0, 30, 3400)));
    t.push_back(Unsichtbar(Txt("Text47", -1, p2, 3450, 0, 1100)));
    const struct {
        const char* caption;
        const char* wert;
        double x;
    } details[4] = {{"Label90", "Label86", 0}, {"Label88", "Label73", 4800},
                    {"Label94", "Label95", 9600}, {"Label96", "Label98", 14200}};
    // Four caption/value pairs in one row, with each value 2550 right of its caption.
    for (const auto& d : details) {
        t.push_back(Lbl(d.caption, -1, p2, d.x, 480, 2500));
        t.push_back(Lbl(d.wert, -1, p2, d.x + 2550, 480, 1500));
    }

    // Save, diagram, print (bottom).
    const In f121{"Frame12", 1};
    t.push_back(Frm("Frame12", 1, Seite(2), 150, 9600, 19245, 700));
    t.push_back(Btn("Command2", 0, f121, 200, 220, 4500));
    t.push_back(Btn("Command6", -1, f121, 4900, 220, 4500));
    t.push_back(Btn("Befehl6", -1, f121, 9600, 220, 4500));
}

// Fourth page: a starting situation and six changes of state.
void Tab3(std::vector<ui::ControlSpec>& t) {
    const In f10{"Frame10"};
    t.push_back(Frm("Frame10", -1, Seite(3), 150, 420, 19245, 8400));
    // Starting situation.
    const In p60{"Picture6", 0};
    // Picture6 element 0 holds the starting situation; elements 1 to 6 are the state blocks
    // created in the loop below.
    t.push_back(Pic("Picture6", 0, f10, 100, 220, 19000, 1250));
    t.push_back(Lbl("Label1", 41, p60, 0, 0, 3000));
    t.back().font = ui::Font{.bold = true};
    t.push_back(Umbruch(Lbl("Label1", 42, p60, 3100, 0, 15800, 480)));
    t.push_back(Lbl("Label1", 53, p60, 0, 600, 9300));
    t.push_back(Lbl("Label1", 54, p60, 9600, 600, 9300));
    // Changes of state 1 to 6: two columns of three blocks.
    const struct {
        const char* option;
        const char* feld;
        int caption, strom, temp, min, sec;
    } z[6] = {{"Option3", "Text32", 44, 3, 10, 9, 11},  {"Option4", "Text33", 43, 2, 7, 6, 8},
              {"Option5", "Text34", 45, 4, 13, 12, 14}, {"Option6", "Text35", 46, 5, 16, 15, 17},
              {"Option7", "Text48", 47, 6, 19, 20, 18}, {"Option8", "Text49", 48, 7, 22, 23, 21}};
    // Runs k from 1 to 6 so that k can be used directly as the Picture6, Command13 and Label18
    // element. Blocks 1 to 3 go left and 4 to 6 right, 2250 apart: k = 5 gives x = 9700, y = 1550
    // + 2250 * 1 = 3800.
    for (int k = 1; k <= 6; ++k) {
        const auto& r = z[k - 1];
        const double x = k <= 3 ? 100 : 9700;
        const double y = 1550 + 2250 * ((k - 1) % 3);
        const In p{"Picture6", k};
        // Each block gets its border back after Pic removed it.
        ui::ControlSpec block = Pic("Picture6", k, f10, x, y, 9400, 1800);
        block.borderStyle = 1;
        t.push_back(block);
        t.push_back(Lbl("Label1", r.caption, p, 100, 80, 3000));
        t.back().font = ui::Font{.bold = true};
        t.push_back(Btn("Command13", k, p, 8800, 50, 450, 300));
        // Option elements 1 to 3 pair with text elements 0 to 2 on the same rows; the third option
        // also owns element 3, so that row has two narrower fields.
        t.push_back(Opt(r.option, 1, p, 100, 450, 2600));
        t.push_back(Grau(Txt(r.feld, 0, p, 2800, 450, 1200)));
        t.push_back(Lbl("Label61", r.strom, p, 4100, 480, 400));
        t.push_back(Opt(r.option, 2, p, 100, 850, 2600));
        t.push_back(Grau(Txt(r.feld, 1, p, 2800, 850, 1200)));
        t.push_back(Lbl("Label62", r.temp, p, 4100, 880, 400));
        t.push_back(Opt(r.option, 3, p, 100, 1250, 2600));
        t.push_back(Grau(Txt(r.feld, 2, p, 2800, 1250, 900)));
        t.push_back(Lbl("Label62", r.min, p, 3800, 1280, 450));
        t.push_back(Grau(Txt(r.feld, 3, p, 4350, 1250, 900)));
        t.push_back(Lbl("Label62", r.sec, p, 5350, 1280, 450));
        // Label18 element k goes into Frame10 rather than the block, 1850 below the block's top
        // and so just under its 1800 height.
        t.push_back(Lbl("Label18", k, f10, x, y + 1850, 9400));
    }
    // Run, save, diagram, print; the two notices below.
    const In f120{"Frame12", 0};
    // Frame12 element 0; its buttons are pushed after all six blocks, so they come after them in
    // the tab order.
    t.push_back(Frm("Frame12", 0, Seite(3), 150, 8870, 19245, 650));
    t.push_back(Btn("Command12", -1, f120, 200, 200, 4500));
    t.push_back(Btn("Command2", 1, f120, 4900, 200, 4500));
    t.push_back(Btn("Command11", -1, f120, 9600, 200, 4500));
    t.push_back(Btn("Command14", -1, f120, 14300, 200, 4500));
    // Two notices placed on the page itself below Frame12, hidden at start and given their own
    // fore color.
    t.push_back(Unsichtbar(Lbl("Label1", 55, Seite(3), 300, 9600, 18900)));
    t.back().foreColor = 0x0000C0;
    t.push_back(Unsichtbar(Lbl("Label1", 59, Seite(3), 300, 9950, 18900)));
    t.back().foreColor = 0x0000C0;
}

// Each menu names its parent, and "" marks a top-level entry. Entries are pushed in the order they
// appear.
void Menues(std::vector<ui::ControlSpec>& t) {
    t.push_back(Mnu("mDatei", ""));
    t.push_back(Mnu("mneu", "mDatei"));
    t.push_back(Trenner("mtrenn11", "mDatei"));
    t.push_back(Mnu("mOeffnendatenbank", "mDatei"));
    t.push_back(Mnu("mSpeicherndatenbank", "mDatei"));
    t.push_back(Mnu("mbestehendeDatenbank", "mSpeicherndatenbank"));
    t.push_back(Mnu("mneueDatenbank", "mSpeicherndatenbank"));
    t.push_back(Trenner("mtrenn12", "mDatei"));
    t.push_back(Mnu("mZurueck", ""));
    // mMeßwertaufnahme is created hidden; the flag arguments keep enabled at its default.
    t.push_back(Mnu("mMeßwertaufnahme", "", false));
    t.push_back(Mnu("mEinstellungen", ""));
    t.push_back(Mnu("mVerzeichnispfad", "mEinstellungen"));
    t.push_back(Mnu("mVerzeichnispfad_berech", "mEinstellungen"));
    t.push_back(Mnu("mVerzeichnispfad_worstc", "mEinstellungen"));
    t.push_back(Trenner("mtrenn32", "mEinstellungen"));
    t.push_back(Mnu("mBerechnungs_e", "mEinstellungen"));
    t.push_back(Trenner("mtrenn121", "mEinstellungen"));
    t.push_back(Mnu("mDruckvorschau", "mEinstellungen"));
    t.push_back(Mnu("mDruckvorschau_ein", "mDruckvorschau"));
    t.push_back(Mnu("mDruckvorschau_aus", "mDruckvorschau"));
    t.push_back(Trenner("mtrenn52", "mEinstellungen"));
    // mProgrammstart and mstart_startfenster are created hidden and disabled, while
    // mstartMesswertaufnahme under it keeps the defaults.
    t.push_back(Mnu("mProgrammstart", "mEinstellungen", false, false));
    t.push_back(Mnu("mstart_startfenster", "mProgrammstart", false, false));
    t.push_back(Mnu("mstartMesswertaufnahme", "mProgrammstart"));
    t.push_back(Mnu("mlanguage", "mEinstellungen"));
    t.push_back(Mnu("mlanguageUserinterface", "mlanguage"));
    t.push_back(Mnu("m_userinterface_english", "mlanguageUserinterface"));
    t.push_back(Mnu("m_userinterface_german", "mlanguageUserinterface"));
    t.push_back(Mnu("mlanguage_print", "mlanguage"));
    t.push_back(Mnu("m_printer_english", "mlanguage_print"));
    t.push_back(Mnu("m_printer_german", "mlanguage_print"));
    t.push_back(Mnu("m_sprachwahlprogrammstart", "mlanguage"));
    t.push_back(Mnu("Mhilfe", ""));
    t.push_back(Mnu("muserbook", "Mhilfe"));
    t.push_back(Mnu("mquicktutorial", "Mhilfe"));
    t.push_back(Mnu("mshortdescription", "Mhilfe"));
    t.push_back(Trenner("mtrenn43", "Mhilfe"));
    t.push_back(Mnu("mInfo1", "Mhilfe"));
    t.push_back(Mnu("mBeenden", ""));
}

// Builds the whole control table once. The tab counter is reset first, so the table always starts
// its tab order at 0.
std::vector<ui::ControlSpec> Tabelle() {
    naechster_Tabindex = 0;
    std::vector<ui::ControlSpec> t;
    // SSTab1 is the first focusable spec and so gets tab index 0. Its German and English page
    // captions come in parallel lists from Form1::Registerkarten, one entry per page.
    ui::ControlSpec tab = Fokus(Element(Kind::SSTab, "SSTab1", -1, In{""}, 150, 75, 19545, 10395));
    for (const auto& r : Form1::Registerkarten) {
        tab.items.emplace_back(r.de);
        tab.itemsEn.emplace_back(r.en);
    }
    t.push_back(tab);
    // The static label on the form itself, without a role.
    t.push_back(Element(Kind::Label, "Label62", 0, In{""}, 0, 0, 15, 15));
    // The pages are added in order 0 to 3 and the menus last, which gives the page contents their
    // tab indices in the same order.
    Tab0(t);
    Tab1(t);
    Tab2(t);
    Tab3(t);
    Menues(t);
    return t;
}

}  // namespace

// Design size of the whole form in twips; SSTab1 (150 + 19545 wide) fits inside the 19995 width.
const ui::FormSpec Form1::Entwurf{.left = 0, .top = 0, .width = 19995, .height = 11400};
// The table is built once, when the program's statics are initialized, and shared by every Form1.
const std::vector<ui::ControlSpec> Form1::Steuerelemente = Tabelle();

// Walks up the control's chain of containers until it finds the one sitting directly in SSTab1,
// and returns that control's page. For Text36 the chain goes Text36, then Rahmen2, whose container
// is SSTab1, so the result is page 0. It returns -1 when the chain ends at a null container, as
// for SSTab1 itself or Label62 element 0 on the form.
int Form1::Registerkarte(const ui::Control& c) const {
    for (const ui::Control* k = &c; k; k = k->Container())
        if (k->Container() == &SSTab1) return k->ContainerTab();
    return -1;
}

// Collects every control of kind Label whose page matches, in the order Controls() yields them,
// including labels nested deep inside pictures. Passing -1 gathers the labels that are on no page.
std::vector<ui::Label*> Form1::Beschriftungsfelder(int tab) const {
    std::vector<ui::Label*> felder;
    for (ui::Control* c : Controls())
        if (c->kind() == ui::Kind::Label && Registerkarte(*c) == tab) felder.push_back(static_cast<ui::Label*>(c));
    return felder;
}
