#pragma once
// The transient diagram window: the conductor temperature (left scale) and the current
// (right scale) over the time through the changes of state of the last transient run.
// The window owns no calculation: the caption routine of the transient method lays out
// scales and legend at loading (ts_graph_captions.cpp), the display buttons draw the
// curves (ts_graph_curves.cpp). Shown modally from the transient tab of Form1:
//     ui::Default<frm_graph_unsteady>().Show(ui::vbModal);
//
// Files: layout and captions (frm_graph_unsteady_layout.cpp), set-up and buttons
// (frm_graph_unsteady.cpp).
#include <cstdint>
#include <vector>

#include "platform/ui/form.h"

class frm_graph_unsteady : public ui::Form {
public:
    // ---- pictures: top strip, diagram area, plot area (the curves are drawn here) ----
    ui::PictureBox Picture3{this, "Picture3"};
    ui::PictureBox Picture2{this, "Picture2"};
    ui::PictureBox Picture1{this, "Picture1"};

    // ---- grid, axes and ticks in Picture1 ----
    ui::Array<ui::Line> Line1{this, "Line1"};  // horizontal; (0) top border, (41) the time axis
    ui::Array<ui::Line> Line2{this, "Line2"};  // vertical; (2) the value axis, (52) right border
    ui::Array<ui::Line> Line3{this, "Line3"};  // ticks of the value axis
    ui::Array<ui::Line> Line4{this, "Line4"};  // ticks of the time axis

    // ---- scales, axis titles, grid units ----
    ui::Array<ui::Label> Label2{this, "Label2"};  // temperature scale
    ui::Array<ui::Label> Label6{this, "Label6"};  // current scale
    ui::Array<ui::Label> Label3{this, "Label3"};  // time scale
    ui::Label Label1{this, "Label1"};
    ui::Label Label11{this, "Label11"};
    ui::Label Label10{this, "Label10"};
    ui::Label Label8{this, "Label8"};
    ui::Label Label14{this, "Label14"};
    ui::Label Label7{this, "Label7"};
    // ---- legend: conductor and calculation conditions ----
    ui::Array<ui::Label> Label4{this, "Label4"};

    // ---- buttons ----
    ui::Array<ui::CommandButton> Command2{this, "Command2"};  // (0) current, (1) temperature
    ui::CommandButton Command4{this, "Command4"};
    ui::CommandButton Command1{this, "Command1"};
    ui::CommandButton Command6{this, "Command6"};
    ui::CommandButton Command3{this, "Command3"};

    // ---- the window's state: which curves have been drawn ----
    int16_t Stromverlauf_gezeichnet = 0;
    int16_t Temperaturverlauf_gezeichnet = 0;

    frm_graph_unsteady();

    void Form_Load() override;
    void Beschriftung_setzen();
    void Command1_Click();
    void Command2_Click(int16_t Index);
    void Command3_Click();
    void Command4_Click();
    void Command6_Click();

    // Which transient module serves the window: TB 207 (also the tubular busbar), TB 601, none.
    enum class Modul { Keins, TB207, TB601 };
    static Modul Diagramm_Modul();

    // Background colour of the window and its three pictures. The plot picture loses its
    // drawing with it.
    void Hintergrund_setzen(int32_t farbe);

    // ---- design data (frm_graph_unsteady_layout.cpp) ----
    static const ui::FormSpec Entwurf;
    static const std::vector<ui::ControlSpec> Steuerelemente;
    struct Beschriftung {
        const char* name;
        int index;  // -1 outside a control array
        const char* de;
        const char* en;
    };
    static const std::vector<Beschriftung> Beschriftungen;
    struct Zweisprachig {
        const char* de;
        const char* en;
    };
    static const Zweisprachig Hintergrund_weiss;    // caption of Command6 while the background is black
    static const Zweisprachig Hintergrund_schwarz;  // while it is white
    // Text colours of the temperature scale, its title and grid unit, by background.
    static constexpr int32_t Temperaturfarbe_schwarz = 0xFFFFC0;  // light cyan on black
    static constexpr int32_t Temperaturfarbe_weiss = 0xC00000;    // dark blue on white
};
