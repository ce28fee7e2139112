#pragma once
// The steady-state diagram window: the conductor temperature over the bundle current
// (temperature mode) or the bundle current over a temperature (current mode), one curve
// per chosen method and table wind speed. The window owns no calculation: its load runs
// the set-up of ranges, scales and texts (s11_graph_steady_load.cpp), "Run calculation"
// draws the curves (s11_graph_steady_kurven.cpp). Form1's diagram button saves the
// inputs a diagram overwrites and opens it with Diagramm_stationaer_zeigen(); closing
// the window writes them back.
//
// Files: layout and captions (frm_graph_steady_layout.cpp), buttons (frm_graph_steady.cpp).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/form.h"

class frm_graph_steady : public ui::Form {
public:
    // ---- pictures: diagram area, legend strip, plot area (the curves are drawn here) ----
    ui::PictureBox Picture3{this, "Picture3"};
    ui::PictureBox Picture2{this, "Picture2"};
    ui::PictureBox Picture1{this, "Picture1"};

    // ---- legend: sample line and label per method ----
    ui::Line Line8{this, "Line8"};  // Cigre TB 601
    ui::Label Label11{this, "Label11"};
    ui::Line Line7{this, "Line7"};  // Cigre TB 207 or tubular busbar
    ui::Label Label14{this, "Label14"};
    ui::Line Line5{this, "Line5"};  // Webs
    ui::Label Label6{this, "Label6"};
    ui::Line Line6{this, "Line6"};  // Kirn
    ui::Label Label12{this, "Label12"};

    // ---- grid, axes and ticks in Picture1 ----
    ui::Array<ui::Line> Line1{this, "Line1"};  // horizontal; (41) the horizontal axis, (30) a spare
    ui::Array<ui::Line> Line2{this, "Line2"};  // vertical; (2) the vertical axis
    ui::Array<ui::Line> Line3{this, "Line3"};  // ticks of the vertical axis
    ui::Array<ui::Line> Line4{this, "Line4"};  // ticks of the horizontal axis

    // ---- scales, axis titles, grid units, curve labels, conditions ----
    ui::Array<ui::Label> Label2{this, "Label2"};  // vertical scale, (0) at the origin
    ui::Array<ui::Label> Label3{this, "Label3"};  // horizontal scale
    ui::Label Label1{this, "Label1"};             // title of the horizontal axis
    ui::Label Label10{this, "Label10"};           // title of the vertical axis
    ui::Label Label7{this, "Label7"};             // grid unit of the current axis
    ui::Label Label8{this, "Label8"};             // grid unit of the temperature axis
    ui::Array<ui::Label> Label5{this, "Label5"};  // wind speed at the end of each curve
    ui::Array<ui::Label> Label4{this, "Label4"};  // (0) conductor name, (1..3) conditions

    // ---- buttons ----
    ui::CommandButton Command2{this, "Command2"};  // Run calculation
    ui::CommandButton Command4{this, "Command4"};  // print
    ui::CommandButton Command1{this, "Command1"};  // auxiliary lines
    ui::CommandButton Command6{this, "Command6"};  // background
    ui::CommandButton Command3{this, "Command3"};  // back

    frm_graph_steady();

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Beschriftung_setzen();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command6_Click();

    // ---- design data (frm_graph_steady_layout.cpp) ----
    static const ui::FormSpec Entwurf;
    static const std::vector<ui::ControlSpec> Steuerelemente;
    struct Beschriftung {
        const char* name;  // "" the window title
        int index;         // -1 outside a control array
        const char* de;
        const char* en;
    };
    static const std::vector<Beschriftung> Beschriftungen;
    struct Zweisprachig {
        const char* de;
        const char* en;
    };
    static const Zweisprachig Hilfslinien_einblenden, Hilfslinien_ausblenden;
    static const Zweisprachig Hintergrund_weiss;    // caption of Command6 while the background is black
    static const Zweisprachig Hintergrund_schwarz;  // while it is white
};

// Shows the diagram window modally; what Form1's diagram button does after its range
// check and its saved copies. Returns when the window is closed.
void Diagramm_stationaer_zeigen();

// The inputs the diagram button saved, written back (the window's unload and back button).
void Diagramm_Eingaben_zurueckschreiben();
