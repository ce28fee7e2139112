#pragma once
// A steel-cored overhead conductor's exchange record (Al/St 265/35: type 2, round wires)
// with six AC resistances and a GMR.
#include "shortcircuit/einseil_datei.h"

inline EinseilDatei Stahlaluseil() {
    EinseilDatei d;
    d.text(0, "  Al/St 265/35");
    d.text(50, "ACSR");
    d.text(100, "EN 50182");
    d.i16(150, 2001);
    d.i16(152, 3);
    d.f32(154, 2);  // conductor type: steel-cored
    d.f32(158, 1);  // round wires
    d.f32(162, 297.7f);
    d.f32(166, 22.4f);
    d.f32(170, 4.25f);
    for (std::size_t i = 186; i < 436; ++i) d.bytes[i] = ' ';
    d.text(188, "Testseil");
    d.f32(436, 0.1089f);
    d.f32(440, 9.07f);  // GMR
    d.f32(444, 50);
    const float acr[] = {0.1119f, 0.1201f, 0.1302f, 0.1403f, 0.1504f, 0.1605f};
    for (int i = 0; i < 6; ++i) {
        d.f32(448 + 8 * i, acr[i]);
        d.f32(452 + 8 * i, 20.f + 20.f * i);
    }
    d.f32(496, 680);
    d.f32(500, 80);
    d.i16(504, 24);
    d.f32(506, 3.6f);
    d.i16(510, 2);
    d.f32(512, 261.6f);
    d.f64(516, 2703);
    d.f64(524, 897);
    d.f64(532, 3.8);
    d.f32(540, 28.264f);
    d.f64(544, 4.03);
    d.f32(552, 8);
    d.i16(556, 7);
    d.f32(558, 2.5f);
    d.f32(562, 7.5f);
    d.f32(566, 34.4f);
    d.f64(570, 7780);
    d.f64(578, 481);
    d.f64(586, 1);
    d.f32(594, 191.6f);
    d.f64(598, 4.5);
    return d;
}
