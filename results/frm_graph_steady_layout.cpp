// Design of the steady diagram window: geometry (twips), colours and the captions of
// both languages. The plot picture's axes run from (600, 8200) to (10600, 200): ten
// horizontal divisions and eight vertical divisions of 1000 twips, grid lines every 200.
#include "results/frm_graph_steady.h"

#include "results/diagramm_layout.h"

using ui::Kind;

namespace {

// Colours shared by grid, axes and texts; the legend colours are written in place in its table.
constexpr int32_t Weiss = 0xFFFFFF;
constexpr int32_t Rot = 0x0000FF;
constexpr int32_t Cyan = 0xFFFF00;
constexpr int32_t Silber = 0xC0C0C0;
constexpr int32_t Grau = 0x808080;

using diagrammlayout::Beschriftung;
using diagrammlayout::Bild;
using diagrammlayout::Linie;

// Every button sits in one row at top 10200 and is 420 high, so only the left edge, tab order,
// width and caption differ. Index -1 puts it outside a control array, and the empty parent name is
// the one Picture3 uses.
ui::ControlSpec Knopf(const char* name, double l, int tab, double w, const char* text) {
    ui::ControlSpec s = ui::MakeSpec(Kind::CommandButton, name, -1, "", l, 10200, w, 420);
    s.tabIndex = tab;
    s.caption = text;
    return s;
}

// Runs once, when Steuerelemente is built. The controls are listed in this order: pictures,
// legend, grid, ticks, scales, titles, curve labels, conditions and buttons. Picture1 lies at
// (1200, 360) inside Picture3 and is 12000 by 8800, which leaves room right of the axes' end at
// 10600 for the curve labels.
std::vector<ui::ControlSpec> Tabelle() {
    std::vector<ui::ControlSpec> t;
    t.push_back(Bild("Picture3", "", 0, 950, 15300, 9200));
    t.push_back(Bild("Picture2", "Picture3", 2280, 200, 11000, 250));
    t.push_back(Bild("Picture1", "Picture3", 1200, 360, 12000, 8800));

    // legend, hidden until the curves of a method are drawn
    struct Eintrag {
        const char* linie;
        const char* label;
        double x;
        int32_t farbe;
        const char* text;
    };
    // Each sample line runs 700 twips from x, and its label starts 100 twips after the line ends.
    // For Webs the line runs from 5500 to 6200 at y 120 and its label starts at 6300.
    const Eintrag legende[] = {{"Line8", "Label11", 0, 0xFF8080, "= Cigre TB601"},
                               {"Line7", "Label14", 2800, 0xC0C0C0, "= Cigre TB207 "},
                               {"Line5", "Label6", 5500, 0xC000, "=  Webs"},
                               {"Line6", "Label12", 8000, 0x40C0, "=  Kirn"}};
    for (const Eintrag& e : legende) {
        t.push_back(Linie(e.linie, -1, "Picture2", e.x, 120, e.x + 700, 120, e.farbe, false));
        t.back().borderWidth = 3;
        t.push_back(Beschriftung(e.label, -1, "Picture2", e.x + 800, 0, 1900, Weiss, ui::vbLeftJustify, e.text));
        // Only the label is hidden here; the line was already created hidden by Linie's last
        // argument.
        t.back().visible = false;
    }

    // Horizontal grid every 200 twips from y 200 to 8000; (30) is a spare that lies
    // under the horizontal axis, (41) the axis itself.
    for (int i = 0; i <= 40; ++i) {
        // Worked: (0) is at 200 and (29) at 6000. (30) is at 8200, under the axis. (31) continues
        // at 6200 and (40) ends at 8000.
        const double y = i < 30 ? 200 + 200.0 * i : i == 30 ? 8200 : 200 + 200.0 * (i - 1);
        t.push_back(Linie("Line1", i, "Picture1", 600, y, 10600, y, Silber, false));
    }
    // The axis is created visible, white and 3 wide, at the same height as the spare (30).
    t.push_back(Linie("Line1", 41, "Picture1", 600, 8200, 10600, 8200, Weiss, true));
    t.back().borderWidth = 3;
    // Vertical grid every 200 twips from x 600 to 10600; (0) and (1) lie under the axis (2).
    for (int j = 0; j <= 52; ++j) {
        // (0), (1) and (2) all sit at 600. From (3) at 800 the rule reaches (52) at 600 + 200 × 50
        // = 10600. Only (2) is white, visible and 3 wide.
        const double x = j <= 2 ? 600 : 600 + 200.0 * (j - 2);
        t.push_back(Linie("Line2", j, "Picture1", x, 200, x, 8200, j == 2 ? Weiss : Grau, j == 2));
        if (j == 2) t.back().borderWidth = 3;
    }
    // Ticks stick out 100 twips left of the axis, from (0) at 7200 up to (7) at 200. There is none
    // at 8200, where the horizontal axis lies.
    for (int i = 0; i <= 7; ++i)
        t.push_back(Linie("Line3", i, "Picture1", 500, 7200 - 1000.0 * i, 600, 7200 - 1000.0 * i, Weiss, true));
    // Eleven ticks, 100 twips below the axis, from 600 to 10600 including both ends.
    for (int k = 0; k <= 10; ++k)
        t.push_back(Linie("Line4", k, "Picture1", 600 + 1000.0 * k, 8200, 600 + 1000.0 * k, 8300, Weiss, true));

    // Right-justified boxes from -60 to 540 end just left of the ticks. (i) starts at 8100 - 1000
    // i, 100 twips above its grid row; (8) starts at 100.
    for (int i = 0; i <= 8; ++i)
        t.push_back(Beschriftung("Label2", i, "Picture1", -60, 8100 - 1000.0 * i, 600, Weiss, ui::vbRightJustify));
    for (int k = 0; k <= 10; ++k)
        t.push_back(Beschriftung("Label3", k, "Picture1", k == 10 ? 10260 : 300 + 1000.0 * k, 8310, 600, Weiss,
                                 ui::vbCenter));
    t.push_back(Beschriftung("Label1", -1, "Picture1", 10900, 8300, 900, Rot, ui::vbLeftJustify, "I / A"));
    // This title lies in Picture3, above the plot picture, not in Picture1.
    t.push_back(Beschriftung("Label10", -1, "Picture3", 480, 120, 900, Cyan, ui::vbLeftJustify, "T / °C"));
    t.push_back(Beschriftung("Label7", -1, "Picture1", 5450, 7820, 5000, Rot, ui::vbLeftJustify,
                             "1 Hilfslinieneinheit Strom = 100 A "));
    // The grid-unit texts start hidden, like the grid lines.
    t.back().visible = false;
    t.push_back(Beschriftung("Label8", -1, "Picture1", 828, 410, 5000, Cyan, ui::vbLeftJustify,
                             "1 Hilfslinieneinheit Temperatur = 5 °C"));
    t.back().visible = false;
    for (int k = 0; k <= 10; ++k) {
        // All eleven start at top 0 and hidden; no vertical place is set here.
        t.push_back(Beschriftung("Label5", k, "Picture1", 10650, 0, 1300, Weiss));
        t.back().visible = false;
    }

    // A grey strip 375 high across the top, with (1) to (3) in a row below it at y 660.
    t.push_back(Beschriftung("Label4", 0, "", 1580, 200, 12080, Weiss, ui::vbCenter, "Seilbezeichnung"));
    t.back().height = 375;
    t.back().backColor = Grau;
    t.push_back(Beschriftung("Label4", 1, "", 1900, 660, 3000, Weiss, ui::vbLeftJustify, "Winkel Wind/Seil"));
    t.push_back(Beschriftung("Label4", 2, "", 5000, 660, 3700, Weiss, ui::vbLeftJustify,
                             "Globalstrahlung:      W/qm "));
    t.push_back(Beschriftung("Label4", 3, "", 8800, 660, 4200, Weiss, ui::vbLeftJustify, "Umgebungstemperatur"));

    // Tab order runs Command3, Command1, Command2, Command4, Command6, which differs from their
    // left-to-right order.
    t.push_back(Knopf("Command2", 1560, 2, 2610, "&Berechnung durchführen"));
    t.push_back(Knopf("Command4", 4440, 3, 1770, "&Graphik drucken"));
    t.push_back(Knopf("Command1", 6480, 1, 1890, "  &Hilfslinien einblenden"));
    t.push_back(Knopf("Command6", 8640, 4, 1770, " &Hintergrund   weiß"));
    t.push_back(Knopf("Command3", 10680, 0, 1410, "&Zurück"));
    return t;
}

}  // namespace

const ui::FormSpec frm_graph_steady::Entwurf{.caption = "Graphische Darstellung ",
                                             .width = 15435,
                                             .height = 11655,
                                             .scaleWidth = 15315,
                                             .scaleHeight = 11175};
// Built once, at static initialisation.
const std::vector<ui::ControlSpec> frm_graph_steady::Steuerelemente = Tabelle();

// The window's own captions; the set-up replaces the condition texts and the two
// grid-unit texts afterwards. An empty name is the window title.
const std::vector<frm_graph_steady::Beschriftung> frm_graph_steady::Beschriftungen{
    {"", -1, "Graphische Darstellung", "Diagram Steady-State-Calculation "},
    {"Command1", -1, "  &Hilfslinien einblenden", " Show auxiliary lines"},
    {"Command2", -1, "Berechnung durchführen", "Run calculation"},
    {"Command3", -1, "Zurück", "Back"},
    {"Command4", -1, "Graphik drucken", "Print diagram"},
    {"Command6", -1, " &Hintergrund   weiß", "White background"},
    {"Label4", 0, "Leiterbezeichnung", "Identificator"},
    {"Label4", 1, "Winkel Wind/Seil", "Angle Wind/Conductor"},
    {"Label4", 2, "Globalstrahlung:      W/qm ", "Solar heating:      W/qm "},
    {"Label4", 3, "Umgebungstemperatur", "Ambient temperature"},
    {"Label7", -1, "1 Hilfslinieneinheit Strom = 100 A ", "1 auxiliary line unit  current= 100 A"},
    {"Label8", -1, "1 Hilfslinieneinheit Temperatur = 5 °C", "1 auxiliary line unit temperature = 5 °C"},
};

// Unlike the design caption "&Hilfslinien", these put the access key on the l.
const frm_graph_steady::Zweisprachig frm_graph_steady::Hilfslinien_einblenden{"Hilfs&linien einblenden",
                                                                            "Show auxiliary lines"};
const frm_graph_steady::Zweisprachig frm_graph_steady::Hilfslinien_ausblenden{"Hilfs&linien ausblenden",
                                                                            "Hide auxiliary lines"};
// The caption names the background a click would give, not the present one.
const frm_graph_steady::Zweisprachig frm_graph_steady::Hintergrund_weiss{"Hintergrund weiß", "White background "};
const frm_graph_steady::Zweisprachig frm_graph_steady::Hintergrund_schwarz{"Hintergrund schwarz", "Black background"};
