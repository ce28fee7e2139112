#pragma once
// The input window as a person uses it: methods ticked, inputs typed into their boxes,
// the demo conductor taken over from its exchange record, then the result tab selected.
#include <string>
#include <vector>

#include "form1_fixture.h"
#include "frame/settings.h"
#include "input/einseil_import.h"
#include "input/m01_berechnung.h"
#include "shortcircuit/einseil_datei.h"
#include "support/temp_dir.h"

// The demo conductor Al/St 240/40 (26 x 3.45 mm Al over 7 x 2.68 mm steel), as the
// demo environment writes it.
inline EinseilDatei Demo_Leiter() {
    EinseilDatei d;
    d.text(0, "Al/St 240/40");
    d.text(50, "243-AL1/39-ST1A");
    d.text(100, "DIN 48204");
    d.i16(150, 1984);
    d.i16(152, 4);
    d.f32(154, 2);
    d.f32(158, 1);
    d.f32(162, 282.5f);
    d.f32(166, 21.9f);
    for (std::size_t i = 186; i < 436; ++i) d.bytes[i] = ' ';
    d.text(186, "26 x 3,45 mm Al + 7 x 2,68 mm St");
    d.f32(436, 0.1188f);
    d.f32(440, 8.86f);
    d.f32(444, 50);
    d.f32(496, 645);
    d.f32(500, 80);
    d.i16(504, 26);
    d.f32(506, 3.45f);
    d.i16(510, 2);
    d.f32(512, 243.05f);
    d.f64(516, 2703);
    d.f64(524, 897);
    d.f64(532, 0.38);
    d.f32(540, 28.264f);
    d.f64(544, 4.03);
    d.f32(552, 8);
    d.i16(556, 7);
    d.f32(558, 2.68f);
    d.f32(562, 8.04f);
    d.f32(566, 39.49f);
    d.f64(570, 7780);
    d.f64(578, 481);
    d.f64(586, 0.1);
    d.f32(594, 191.57f);
    d.f64(598, 4.5);
    d.f32(606, 0);
    return d;
}

// Drake, 795 kcmil 26/7 ACSR (26 x 4.442 mm Al over 7 x 3.454 mm steel, 28.14 mm), as the
// conductor-database program's list has it.
inline EinseilDatei Drake_Leiter() {
    EinseilDatei d = Demo_Leiter();
    for (std::size_t i = 0; i < 150; ++i) d.bytes[i] = ' ';
    d.text(0, "Drake");
    d.text(50, "795 kcmil 26/7 ACSR");
    d.text(100, "ASTM B232/B232M");
    d.i16(150, 0);
    d.i16(152, 0);
    d.f32(154, 2);
    d.f32(158, 1);
    d.f32(162, 468.5f);
    d.f32(166, 28.14f);
    for (std::size_t i = 186; i < 436; ++i) d.bytes[i] = ' ';
    d.text(186, "26 x 4,442 mm Al 1350-H19 + 7 x 3,454 mm St; 1,108 in");
    d.f32(436, 0.0713f);
    d.f32(440, 0);
    d.f32(444, 0);
    d.f32(496, 0);
    d.f32(500, 0);
    d.i16(504, 26);
    d.f32(506, 4.442f);
    d.i16(510, 2);
    d.f32(512, 402.8f);
    d.i16(556, 7);
    d.f32(558, 3.454f);
    d.f32(562, 10.36f);
    d.f32(566, 65.6f);
    return d;
}

// An aluminium tube of 100 mm outer diameter and 10 mm wall, for the busbar method.
inline EinseilDatei Rohr() {
    EinseilDatei d = Demo_Leiter();
    d.text(0, "Rohr 100x10   ");
    d.f32(154, 3);
    d.f32(158, 2);
    d.f32(162, 2827.4f);
    d.f32(166, 100);
    d.f32(170, 10);
    d.f32(436, 0.0105f);
    return d;
}

// The methods as the boxes of the first tab name them.
enum class Methode { TB601, TB207, Webs, Kirn };
// What the load boxes give: the conductor temperature, the current of one
// sub-conductor, or the current of the bundle.
enum class Gegeben { Temperatur, Teilleiterstrom, Buendelstrom };

class CalcTest : public Form1Test {
protected:
    testing_support::TempDir ordner;

    void SetUp() override {
        Form1Test::SetUp();
        Berechnungsmodus = 1;
        wi_v_wi_merker = 0;
        // The settings start-up reads from a fresh INI file: the AC-resistance formula of
        // Webs (Kiessling) and the standard gravity. Without them every Webs evaluation
        // divides by zero and no Cigre balance has natural convection.
        Formel_merker = 2;
        Gravi_merker = 1;
        Erdbeschleunigung_setzen();
        Demo_Leiter().schreiben(ordner.file("einseil1.dat"));
        Einseil1_dat = ordner.file("einseil1.dat");
        Gezeigt();
    }

    static ui::CheckBox& Box(Methode m) {
        Form1& f = F();
        switch (m) {
            case Methode::TB601: return f.Check5;
            case Methode::TB207: return f.Check2;
            case Methode::Webs: return f.Check3;
            case Methode::Kirn: return f.Check4;
        }
        return f.Check5;
    }

    // Site, weather, date and line typed into the first tab: a June noon at 50° N,
    // 0.6 m/s wind 60° across a line running north.
    static void Ort_und_Wetter_tippen(const char* wind = "0,6", const char* windrichtung = "60") {
        Form1& f = F();
        const std::pair<ui::TextBox*, const char*> felder[] = {
            {&f.Text3, "100"}, {&f.Text27, "0"},   {&f.Text25, "50"},   {&f.Text24, "10"},  {&f.Text26, "15"},
            {&f.Text30, "21"}, {&f.Text29, "6"},   {&f.Text28, "12"},   {&f.Text15, "30"},  {&f.Text11, wind},
            {&f.Text1, windrichtung}, {&f.Text19, "35"}, {&f.Text36, "30"}, {&f.Text37, "0,1"}, {&f.Text14, "900"},
            {&f.Text43, "0,5"}, {&f.Text44, "300"}, {&f.Text45, "0"},   {&f.Text17, "50"},  {&f.Text2, "0,5"},
            {&f.Text31, "0,5"},
        };
        for (const auto& [feld, text] : felder) feld->SetText(text);
    }

    // Ticks the methods, types the inputs and the load, takes the demo conductor over.
    void Eingeben(const std::vector<Methode>& methoden, Gegeben gegeben, const char* wert, int teilleiter = 1) {
        Form1& f = F();
        f.SSTab1.SetTab(0);
        for (Methode m : methoden) Box(m).SetValue(1);
        Ort_und_Wetter_tippen();
        Teilleiter_waehlen(teilleiter);
        switch (gegeben) {
            case Gegeben::Temperatur:
                f.Option1.SetValue(true);
                f.Text16.SetText(wert);
                break;
            case Gegeben::Teilleiterstrom:
                f.Option2.SetValue(true);
                f.Text18.SetText(wert);
                break;
            case Gegeben::Buendelstrom:
                f.Option9.SetValue(true);
                f.Text39.SetText(wert);
                break;
        }
        ASSERT_EQ(S31_Seildatei_einlesen(), Einseil_Ergebnis::Uebernommen);
        if (f.Option11.Enabled()) f.Option11.SetValue(true);  // resistance by the DC formula
        if (rechnung_cigre601_merker == 1) {
            // Radial thermal conductivity below and above the knee point, W/(m·K).
            f.Text23.SetText("1,5");
            f.Text7.SetText("90");
            f.Text40.SetText("2");
        }
    }

    // The bundle list: its choice is the number of sub-conductors.
    static void Teilleiter_waehlen(int n) { F().Combo3.SetListIndex(n - 1); }

    // Selects the result tab as the user does.
    static void Rechnen() { F().SSTab1.SetTab(2); }

    // A window loaded afresh, in German, with TB 601 calculated for 500 A per sub-conductor.
    Form1& Neu_mit_TB601_gerechnet() {
        ui::ResetDefaults();
        LangId = 1;
        Form1& f = Gezeigt();
        Eingeben({Methode::TB601}, Gegeben::Teilleiterstrom, "500");
        Rechnen();
        return f;
    }

    // Change-of-state row zeile: the option of the quantity the run finds (1 current,
    // 2 temperature, 3 period), then the given values of the fields left enabled.
    static void Zeile(int zeile, int art, const char* strom, const char* temp, const char* min, const char* sec) {
        Form1& f = F();
        f.Zustandsoptionen(zeile)(art).SetValue(true);
        const char* werte[4] = {strom, temp, min, sec};
        for (int i = 0; i < 4; ++i)
            if (f.Zustandsfelder(zeile)(i).Enabled()) f.Zustandsfelder(zeile)(i).SetText(werte[i]);
    }
};
