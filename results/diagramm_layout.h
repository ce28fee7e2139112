#pragma once
// Layout shared by the two diagram windows: black pictures, the lines of the grid and
// axes, labels on the black ground, and the set-up of the ground after the table.
#include <cstdint>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/layout.h"

namespace diagrammlayout {

inline constexpr int32_t Schwarz = 0x000000;

inline ui::ControlSpec Bild(const char* name, const char* container, double l, double t, double w, double h) {
    ui::ControlSpec s = ui::MakeSpec(ui::Kind::PictureBox, name, -1, container, l, t, w, h);
    s.backColor = Schwarz;
    s.borderStyle = 0;
    s.tabStop = false;
    return s;
}

// A line of a picture: (x1, y1) - (x2, y2).
inline ui::ControlSpec Linie(const char* name, int index, const char* bild, double x1, double y1, double x2,
                             double y2, int32_t farbe, bool sichtbar) {
    ui::ControlSpec s = ui::MakeSpec(ui::Kind::Line, name, index, bild, x1, y1, x2, y2);
    s.foreColor = farbe;
    s.visible = sichtbar;
    return s;
}

// A one-line label (255 twips high) on the black ground.
inline ui::ControlSpec Beschriftung(const char* name, int index, const char* container, double l, double t, double w,
                                    int32_t farbe, int ausrichtung = ui::vbLeftJustify, const char* text = nullptr) {
    ui::ControlSpec s = ui::MakeSpec(ui::Kind::Label, name, index, container, l, t, w, 255);
    s.foreColor = farbe;
    s.backColor = Schwarz;
    s.alignment = ausrichtung;
    if (text) s.caption = text;
    return s;
}

// What the table does not say: the black window, the labels transparent on the pictures
// (only the title bar Label4(0) keeps its own ground), and the plot picture keeps the
// curves drawn into it when the window is repainted.
inline void Grund_einrichten(ui::Form& fenster, ui::PictureBox& plot) {
    fenster.SetBackColor(0);
    for (ui::Control* c : fenster.Controls())
        if (c->kind() == ui::Kind::Label && !(c->Name() == "Label4" && c->Index() == 0))
            static_cast<ui::Label*>(c)->SetBackStyle(0);
    plot.SetAutoRedraw(true);
}

}  // namespace diagrammlayout
