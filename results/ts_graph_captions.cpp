// Legend, grid and scales of the transient diagram window, and the scale records the
// curves and the printout read.
#include "results/ts_graph_captions.h"

#include <cmath>

#include "frame/mod01.h"
#include "input/form1.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"
#include "results/diagram_display_state.h"
#include "results/frm_graph_unsteady.h"

namespace {

// A German and English text pair; In picks one by LangId_print.
struct Text {
    const char* de;
    const char* en;
};

// The bundle text of Anzahl_Teilleiter 1..8.
const Text Buendel[8] = {
    {"Einzel-Leiter", "single conductor"},  {"Doppel-Leiter", "2-conductor-bundle"},
    {"3er-Leiter", "3-conductor-bundle"},   {"4er-Leiter", "4-conductor-bundle"},
    {"5er-Leiter", "5-conductor-bundle"},   {"6er-Leiter", "6-conductor-bundle"},
    {"7er-Leiter", "7-conductor-bundle"},   {"8er-Leiter", "8-conductor-bundle"},
};

// The four condition lines Label4(1..4): prefix, value, pattern, suffix.
struct Bedingung {
    int index;
    Text prefix;
    // The pointer is read when Legende_setzen runs, so the label shows the global's value at that
    // moment.
    double* wert;
    const char* muster;
    const char* suffix;
};
// Entry 2's English prefix is replaced by the caller's winkel_en.
const Bedingung Bedingungen[4] = {
    {1, {"Windgeschwindigkeit : ", "Windspeed : "}, &Windgeschwindigkeit, "##0.0#", " m/s"},
    {2, {"Winkel Wind/Seil : ", "Angle Wind / Conductor : "}, &Winkel_Wind_Leiter, "##0", " °"},
    {3, {"Umgebungstemperatur : ", "Ambient temperature : "}, &Umgebungstemperatur, "###0.0", " °C"},
    {4, {"Globalstrahlung : ", "Solar heating : "}, &Globalstrahlung, "####0", " W/qm"},
};

const Text Zeit_sec{"Zeit / sec", "Time / sec"};
const Text Zeit_min{"Zeit / min", "Time / min"};
const Text Einheit_Zeit_Text{"1 Hilfslinieneinheit Zeit  = ", "1 line unit time = "};
const Text Einheit_Strom_Text{"1 Hilfslinieneinheit Strom  = ", "1 line unit current  = "};
const Text Einheit_Temp_Text{"1 Hilfslinieneinheit Temperatur  = ", "1 line unit temperature  = "};

// The text of the print language, or nullptr for a language without these texts.
const char* In(const Text& t) {
    // The print language is used here, unlike the steady diagram, which uses LangId.
    if (LangId_print == 1) return t.de;
    if (LangId_print == 2) return t.en;
    return nullptr;
}

void Farben_setzen(frm_graph_unsteady& f) {
    Diagramm_Hintergrund_hell = vbFalse;
    Diagramm_Hintergrundfarbe = 0;
    Diagramm_Linienfarbe = 0xFFFFFF;
    Diagramm_Farbe_Hilfslinien = 0x808080;
    f.Line3.ForEach([](ui::Line& l) { l.SetBorderColor(Diagramm_Linienfarbe); });
    f.Line4.ForEach([](ui::Line& l) { l.SetBorderColor(Diagramm_Linienfarbe); });
    // Runs before Gitter_setzen, which reads the grid and line colours set here.
    f.Hintergrund_setzen(Diagramm_Hintergrundfarbe);
}

void Legende_setzen(frm_graph_unsteady& f, const char* winkel_en) {
    // Zeit_sec has both texts, so this test returns early exactly for a print language without
    // texts; the legend then keeps its old captions.
    if (!In(Zeit_sec)) return;
    const bool de = LangId_print == 1;
    std::string kopf = vb::Trim(Bezeichnung1) + "   " + vb::Trim(Bezeichnung2) + "   " + vb::Trim(Norm) + "   ";
    // The bundle text is appended only for 1..8 sub-conductors; otherwise the header ends in three
    // spaces.
    if (Anzahl_Teilleiter >= 1 && Anzahl_Teilleiter <= 8)
        kopf += In(Buendel[Anzahl_Teilleiter - 1]);
    f.Label4(0).SetCaption(kopf);
    for (const Bedingung& b : Bedingungen) {
        const char* prefix = b.index == 2 && !de ? winkel_en : In(b.prefix);
        f.Label4(b.index).SetCaption(prefix + vb::Format(*b.wert, b.muster) + b.suffix);
    }
}

// Centred on the input window's size (not its position); on the screen when the input
// window is not loaded.
void Fenster_platzieren(frm_graph_unsteady& f) {
    f.SetWindowState(ui::vbNormal);
    f.SetWidth(15000);
    f.SetHeight(11300);
    // Example: an input window 16000 wide gives (16000 - 15000 + 2) / 2 = 501 twips.
    double breite = sys::Ui().ScreenWidthTwips(), hoehe = sys::Ui().ScreenHeightTwips();
    if (const Form1* eingabe = ui::LoadedDefault<Form1>()) {
        breite = eingabe->Width();
        hoehe = eingabe->Height();
    }
    f.Move(std::round(breite - f.Width() + 2) / 2, std::round(hoehe - f.Height() + 2) / 2);
}

// This matches the steady grid but also resets Hilfslinien_Merker and keeps Line1(0) and Line2(52)
// visible.
void Gitter_setzen(frm_graph_unsteady& f) {
    Hilfslinien_Merker = vbFalse;
    auto hilfslinie = [](ui::Line& l) {
        l.SetVisible(false);
        l.SetBorderWidth(1);
        l.SetBorderColor(Diagramm_Farbe_Hilfslinien);
        l.SetBorderStyle(1);  // solid
    };
    f.Line1.ForEach([&](ui::Line& l) {
        hilfslinie(l);
        l.SetX1(600);
        l.SetX2(10600);
    });
    f.Line1(0).SetVisible(true);
    f.Line2.ForEach(hilfslinie);
    f.Line2(52).SetVisible(true);
    for (ui::Line* achse : {&f.Line1(41), &f.Line2(2)}) {
        achse->SetVisible(true);
        achse->SetBorderWidth(3);
        achse->SetBorderColor(Diagramm_Linienfarbe);
    }
}

void Zeitskala_setzen(frm_graph_unsteady& f) {
    TS_Graph_Skala_Typ& s = TS_Graph_Skala;
    // Only states with a non-zero merker count toward the total time in seconds.
    s.Summe_Minuten = 0;
    s.Summe_Sekunden = 0;
    for (const ChangeOfState& z : Zustand16) {
        if (z.merker == 0) continue;
        s.Summe_Minuten += z.min;
        s.Summe_Sekunden += z.sec;
    }
    s.Zeitdauer_gesamt = s.Summe_Minuten * 60 + s.Summe_Sekunden;
    const int32_t gesamt = s.Zeitdauer_gesamt;
    f.Label3(0).SetCaption("0");
    // Up to 300 s the axis is in seconds. Example: 240 s gives a unit of 24, integer labels
    // 24..216, "240" at the end, and a grid unit of 4.8 sec; below 100 s labels carry one decimal.
    if (gesamt <= 300) {
        s.Einheit_Zeit = gesamt / 10.0;
        if (In(Zeit_sec)) {
            f.Label1.SetCaption(In(Zeit_sec));
            f.Label14.SetCaption(In(Einheit_Zeit_Text) + vb::Format(s.Einheit_Zeit / 5, "##0.0") + " sec");
        }
        for (int k = 1; k <= 9; ++k)
            f.Label3(k).SetCaption(gesamt < 100 ? vb::Format(k * s.Einheit_Zeit, "##0.0")
                                                : vb::CStr(static_cast<int32_t>(vb::Int(k * s.Einheit_Zeit))));
        f.Label3(10).SetCaption(gesamt < 100 ? vb::Format(gesamt, "##0.0") : vb::CStr(gesamt));
    } else {
        // Above 300 s the axis is in minutes, with a tenth of the total per division. Example:
        // 1200 s gives labels 2.0..18.0, 20.0 at the end, and a grid unit of 0.4 min.
        s.Einheit_Zeit = gesamt / 600.0;
        if (In(Zeit_min)) {
            f.Label1.SetCaption(In(Zeit_min));
            f.Label14.SetCaption(In(Einheit_Zeit_Text) + vb::Format(s.Einheit_Zeit / 5, "##0.0") + " min");
        }
        for (int k = 1; k <= 9; ++k) f.Label3(k).SetCaption(vb::Format(k * s.Einheit_Zeit, "##0.0#"));
        f.Label3(10).SetCaption(vb::Format(gesamt / 60.0, "##0.0#"));
    }
}

// The current axis is held per sub-conductor and labelled with the bundle current.
template <class R>
void Stromskala_setzen(frm_graph_unsteady& f, R& s) {
    // Example: with n = 2 and an axis of 0..500 per sub-conductor, the unit is 62.5, labels run 0,
    // 125, …, 1000, and the grid unit reads 25.0 A.
    const TS_Achse a = TS_Achse_bilden(Zustand0_Strom, &ChangeOfState::Strom);
    s.Strom_Achse_min = a.min;
    s.Strom_Achse_max = a.max;
    s.Strombereich = a.bereich;
    s.Einheit_Strom = a.einheit;
    const double n = Anzahl_Teilleiter;
    if (In(Einheit_Strom_Text))
        f.Label7.SetCaption(In(Einheit_Strom_Text) + vb::Format(s.Einheit_Strom / 5 * n, "###0.0") + " A");
    f.Label6(0).SetCaption(vb::Format(n * s.Strom_Achse_min, "#####0"));
    for (int i = 1; i <= 7; ++i)
        f.Label6(i).SetCaption(vb::Format(n * (s.Strom_Achse_min + i * s.Einheit_Strom), "#####0"));
    f.Label6(8).SetCaption(vb::Format(n * s.Strom_Achse_max, "#####0"));
}

// The same axis rule as for current, applied to temperatures and without the bundle factor.
template <class R>
void Temperaturskala_setzen(frm_graph_unsteady& f, R& s) {
    const TS_Achse a = TS_Achse_bilden(Zustand0_Temp, &ChangeOfState::Temp);
    s.Temp_Achse_min = a.min;
    s.Temp_Achse_max = a.max;
    s.Temperaturbereich = a.bereich;
    s.Einheit_Temp = a.einheit;
    if (In(Einheit_Temp_Text))
        f.Label8.SetCaption(In(Einheit_Temp_Text) + vb::Format(s.Einheit_Temp / 5, "###0.0") + " °C");
    f.Label2(0).SetCaption(vb::Format(s.Temp_Achse_min, "####0.0"));
    for (int i = 1; i <= 7; ++i) f.Label2(i).SetCaption(vb::Format(s.Temp_Achse_min + i * s.Einheit_Temp, "####0.0"));
    f.Label2(8).SetCaption(vb::Format(s.Temp_Achse_max, "####0.0"));
}

// Fills the default window and writes the axis results into the given record, which the curves and
// printout read.
template <class R>
void Beschriftungen(R& skala, const char* winkel_en) {
    frm_graph_unsteady& f = ui::Default<frm_graph_unsteady>();
    Farben_setzen(f);
    Legende_setzen(f, winkel_en);
    Fenster_platzieren(f);
    Gitter_setzen(f);
    Zeitskala_setzen(f);
    Stromskala_setzen(f, skala);
    Temperaturskala_setzen(f, skala);
}

}  // namespace

// Starts from startwert and widens with each active state's field. Example: a start of 300 with
// states at 250 and 400 gives 250..400, a span of 150 and a unit of 18.75.
TS_Achse TS_Achse_bilden(double startwert, double ChangeOfState::*feld) {
    TS_Achse a{startwert, startwert, 0, 0};
    for (const ChangeOfState& z : Zustand16) {
        if (z.merker == 0) continue;
        const double v = z.*feld;
        if (v < a.min) a.min = v;
        else if (v > a.max) a.max = v;
    }
    a.bereich = a.max - a.min;
    // Example: every value 50 gives an axis 0..100 with unit 12.5, -50 gives -100..0, and 0 gives
    // 0..1.
    if (a.bereich <= 0) {
        // all values equal: from 0 up to twice the value
        const double v = a.max;
        a.max = 2 * v;
        a.bereich = a.max;
        a.min = 0;
        if (v < 0) {
            a.min = 2 * v;
            a.max = 0;
            a.bereich = -2 * v;
        } else if (v == 0) {
            a.max = 1;
            a.bereich = 1;
        }
    }
    a.einheit = a.bereich / 8;
    return a;
}

// Fills TS_Graph_Skala; it differs from the TB601 version only in the record and the case of the
// angle text.
void TS_G01_CigreTB207_graph_captions() { Beschriftungen(TS_Graph_Skala, "Angle Wind / Conductor : "); }

// Writes into the separate TB601 record, TS_Graph_Skala_TB601.
void TS_G01_CigreTB601_graph_captions() { Beschriftungen(TS_Graph_Skala_TB601, "Angle wind / conductor : "); }
