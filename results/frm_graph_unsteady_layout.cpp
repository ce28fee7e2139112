// Design of the transient diagram window: geometry (twips), colours and the captions
// of both languages. The plot picture's axes run from (600, 8200) to (10600, 200):
// ten time divisions and eight value divisions of 1000 twips, grid lines every 200.
#include "results/frm_graph_unsteady.h"

#include "platform/draw/color.h"
#include "results/diagramm_layout.h"

using ui::Kind;

namespace {

// Hellcyan has the value of Temperaturfarbe_schwarz, so the temperature scale starts in the colour
// Command6 uses on a black ground.
constexpr int32_t Weiss = 0xFFFFFF;
constexpr int32_t Rot = 0x0000FF;
constexpr int32_t Silber = 0xC0C0C0;
constexpr int32_t Grau = 0x808080;
constexpr int32_t Hellcyan = 0xFFFFC0;
constexpr int32_t Temperaturtitel = 0xFFFF80;

using diagrammlayout::Beschriftung;
using diagrammlayout::Bild;

// A line of Picture1: (x1, y1) - (x2, y2).
ui::ControlSpec Linie(const char* name, int index, double x1, double y1, double x2, double y2, int32_t farbe,
                      bool sichtbar) {
    // Fixes the parent to Picture1, so the grid calls below leave it out.
    return diagrammlayout::Linie(name, index, "Picture1", x1, y1, x2, y2, farbe, sichtbar);
}
ui::ControlSpec Knopf(const char* name, int index, double l, int tab, double w, const char* text) {
    // This button row lies at top 10100. The index lets both Command2 buttons form one array.
    ui::ControlSpec s = ui::MakeSpec(Kind::CommandButton, name, index, "", l, 10100, w, 420);
    s.tabIndex = tab;
    s.caption = text;
    return s;
}

std::vector<ui::ControlSpec> Tabelle() {
    std::vector<ui::ControlSpec> t;
    // Picture3 is a 150-twip strip at the top. Picture2 starts at 1000 and holds Picture1 at x
    // 2040.
    t.push_back(Bild("Picture3", "", 0, 0, 15300, 150));
    t.push_back(Bild("Picture2", "", 0, 1000, 15300, 9000));
    t.push_back(Bild("Picture1", "Picture2", 2040, 0, 12250, 9165));

    // Horizontal grid every 200 twips from the top border down to the time axis; (40)
    // lies under the axis.
    for (int i = 0; i <= 40; ++i) t.push_back(Linie("Line1", i, 600, 200 + 200.0 * i, 10600, 200 + 200.0 * i, Silber, false));
    // (40) from the loop lies at 200 + 200 × 40 = 8200, under this axis. (0) at 200 is the top
    // border.
    t.push_back(Linie("Line1", 41, 600, 8200, 10600, 8200, Weiss, true));
    t.back().borderWidth = 3;
    // Vertical grid every 200 twips from the value axis to the right border; (0) and (1)
    // lie under the axis.
    for (int j = 0; j <= 52; ++j) {
        // (52) gets 10600 by its own case, which the general rule 600 + 200 × 50 gives too. (51)
        // lies at 10400.
        const double x = j <= 2 ? 600 : j == 52 ? 10600 : 600 + 200.0 * (j - 2);
        t.push_back(Linie("Line2", j, x, 200, x, 8200, j == 2 ? Weiss : Grau, j == 2));
        if (j == 2) t.back().borderWidth = 3;
    }
    // The same ticks as the steady window: 100 twips outside the axes, one per division.
    for (int i = 0; i <= 7; ++i) t.push_back(Linie("Line3", i, 500, 7200 - 1000.0 * i, 600, 7200 - 1000.0 * i, Weiss, true));
    for (int k = 0; k <= 10; ++k) t.push_back(Linie("Line4", k, 600 + 1000.0 * k, 8200, 600 + 1000.0 * k, 8300, Weiss, true));

    for (int i = 0; i <= 8; ++i)
        t.push_back(Beschriftung("Label2", i, "Picture1", -60, 8100 - 1000.0 * i, 600, Hellcyan, ui::vbRightJustify));
    // The current scale uses the same tops as the temperature scale, so both share the grid rows.
    // It lies right of the axis end at 10600.
    for (int i = 0; i <= 8; ++i) t.push_back(Beschriftung("Label6", i, "Picture1", 10700, 8100 - 1000.0 * i, 1200, Rot));
    for (int k = 0; k <= 10; ++k)
        t.push_back(Beschriftung("Label3", k, "Picture1", 300 + 1000.0 * k, 8310, 600, Weiss, ui::vbCenter));
    t.push_back(Beschriftung("Label1", -1, "Picture1", 11000, 8500, 1200, Weiss, ui::vbLeftJustify, "Zeit / min"));
    t.push_back(Beschriftung("Label11", -1, "Picture1", 11700, 120, 800, Rot, ui::vbLeftJustify, "I / A"));
    t.push_back(Beschriftung("Label10", -1, "Picture2", 1080, 120, 900, Temperaturtitel, ui::vbLeftJustify, "T / °C"));
    // All three grid-unit texts share the row at y 8700 below the time scale, start hidden, and
    // are shown by the auxiliary-line button.
    t.push_back(Beschriftung("Label8", -1, "Picture1", 0, 8700, 3800, Temperaturtitel, ui::vbLeftJustify,
                             "1 Hilfslinieneinheit Temperatur = 5 °C"));
    t.back().visible = false;
    t.push_back(Beschriftung("Label14", -1, "Picture1", 3960, 8700, 3400, Weiss, ui::vbLeftJustify,
                             "1 Hilfslinieneinheit Zeit  = 100 min "));
    t.back().visible = false;
    t.push_back(Beschriftung("Label7", -1, "Picture1", 7440, 8700, 3600, Rot, ui::vbLeftJustify,
                             "1 Hilfslinieneinheit Strom = 100 A "));
    t.back().visible = false;

    t.push_back(Beschriftung("Label4", 0, "", 1580, 240, 12080, Weiss, ui::vbCenter, "Seilbezeichnung"));
    t.back().height = 375;
    t.back().backColor = Grau;
    // From left to right the condition labels run (3), (1), (2), (4); the index, not the place,
    // picks each text.
    t.push_back(Beschriftung("Label4", 3, "", 1600, 660, 3000, Weiss, ui::vbLeftJustify, "Umgebungstemperatur"));
    t.push_back(Beschriftung("Label4", 1, "", 4700, 660, 3100, Weiss, ui::vbLeftJustify, "Windgeschwindigkeit:  m/s"));
    t.push_back(Beschriftung("Label4", 2, "", 7900, 660, 2900, Weiss, ui::vbLeftJustify, "Winkel Wind/Seil"));
    t.push_back(Beschriftung("Label4", 4, "", 10900, 660, 3200, Weiss, ui::vbLeftJustify,
                             "Globalstrahlung:      W/qm "));

    // The temperature button (1) lies left of the current button (0). Tab order runs Command3,
    // Command1, Command4, Command6, then Command2 (0) and (1).
    t.push_back(Knopf("Command2", 1, 1440, 5, 2310, "&Anzeige Temperaturverlauf"));
    t.push_back(Knopf("Command2", 0, 3960, 4, 2070, "&Anzeige Stromverlauf"));
    t.push_back(Knopf("Command4", -1, 6240, 2, 1590, "&Graphik drucken"));
    t.push_back(Knopf("Command1", -1, 8040, 1, 1830, "  &Hilfslinien einblenden"));
    t.push_back(Knopf("Command6", -1, 10080, 3, 1890, " &Hintergrund   weiß"));
    t.push_back(Knopf("Command3", -1, 12180, 0, 1230, "&Zurück"));
    return t;
}

}  // namespace

const ui::FormSpec frm_graph_unsteady::Entwurf{.caption = "Graphische Darstellung ",
                                               .width = 15435,
                                               .height = 11610,
                                               .scaleWidth = 15315,
                                               .scaleHeight = 11130};
// Built once, at static initialisation, and handed to ApplyLayout by the constructor.
const std::vector<ui::ControlSpec> frm_graph_unsteady::Steuerelemente = Tabelle();

// The window's own captions; the caption routine of the transient method completes the
// legend, the scales and the grid-unit texts afterwards. An empty name is the window title.
const std::vector<frm_graph_unsteady::Beschriftung> frm_graph_unsteady::Beschriftungen{
    {"", -1, "Graphische Darstellung ", "Diagram Unsteady-State-Calculation "},
    {"Command1", -1, "  Hilfslinien einblenden", "Show auxiliary lines"},
    {"Command2", 0, "Anzeige Stromverlauf", "Show current"},
    {"Command2", 1, "Anzeige Temperaturverlauf", "Show temperature"},
    {"Command3", -1, "Zurück", "Back"},
    {"Command4", -1, "Graphik drucken", "Print diagram"},
    {"Command6", -1, " &Hintergrund   weiß", "White background "},
    {"Label1", -1, "Zeit", "Time"},
    {"Label14", -1, "1 Hilfslinieneinheit Zeit  = 100 min ", "1 auxiliary line unit time = 100 min "},
    {"Label4", 0, "Seilbezeichnung", "Identificator"},
    {"Label4", 1, "Windgeschwindigkeit:  m/s", "Wind speed:  m/s"},
    {"Label4", 2, "Winkel Wind/Seil", "Angle Wind/Conductor"},
    {"Label4", 3, "Umgebungstemperatur", "Ambient temperature"},
    {"Label4", 4, "Globalstrahlung:      W/qm ", "Solar heating:      W/qm "},
    {"Label7", -1, "1 Hilfslinieneinheit Strom = 100 A ", "1 auxiliary line unit  current= 100 A "},
    {"Label8", -1, "1 Hilfslinieneinheit Temperatur = 5 °C", "1 auxiliary line unit temperature = 5 °C"},
};

// As in the steady window, the caption names the background a click would give.
const frm_graph_unsteady::Zweisprachig frm_graph_unsteady::Hintergrund_weiss{"Hintergrund weiß", "White background "};
const frm_graph_unsteady::Zweisprachig frm_graph_unsteady::Hintergrund_schwarz{"Hintergrund schwarz",
                                                                              "Black background"};
