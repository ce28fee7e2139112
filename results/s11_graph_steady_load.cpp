// Set-up of the steady diagram when its window loads: colours, grid and legend reset,
// wind speeds sorted, horizontal scale, range pass, vertical scale, conditions.
#include <string>

#include "engines/steady/webs_module.h"
#include "frame/mod01.h"
#include "platform/system/ui_service.h"
#include "results/diagram_display_state.h"
#include "results/frm_graph_steady.h"
#include "results/m06_sicherung.h"
#include "results/m06_tabelle.h"
#include "results/m06_windliste.h"
#include "results/m06_zustand.h"
#include "results/s11_graph_steady.h"

namespace {

// A fixed dark scheme of white lines and labels on black with grey grid lines. Gitter_setzen reads
// these colour globals, so this must run before it.
void Farben_setzen(frm_graph_steady& f) {
    Diagramm_Linienfarbe = 0xFFFFFF;
    Diagramm_Hintergrund_hell = vbFalse;
    Diagramm_Hintergrundfarbe = 0;
    Diagramm_Farbe_Hilfslinien = 0x808080;
    f.Label2.ForEach([](ui::Label& l) { l.SetForeColor(Diagramm_Linienfarbe); });
    f.Label3.ForEach([](ui::Label& l) { l.SetForeColor(Diagramm_Linienfarbe); });
    f.Label12.SetForeColor(Diagramm_Linienfarbe);
    f.Label6.SetForeColor(Diagramm_Linienfarbe);
    f.Line3.ForEach([](ui::Line& l) { l.SetBorderColor(Diagramm_Linienfarbe); });
    f.Line4.ForEach([](ui::Line& l) { l.SetBorderColor(Diagramm_Linienfarbe); });
    f.SetBackColor(Diagramm_Hintergrundfarbe);
    f.Picture1.SetBackColor(Diagramm_Hintergrundfarbe);
    f.Picture2.SetBackColor(Diagramm_Hintergrundfarbe);
}

// Every grid line is hidden and drawn thin in the grid colour. Horizontal lines span x 600..10600,
// which matches the curve origin 600 and the 10000-twip width of the horizontal curve scale.
void Gitter_setzen(frm_graph_steady& f) {
    f.Line1.ForEach([](ui::Line& l) {
        l.SetVisible(false);
        l.SetBorderWidth(1);
        l.SetBorderColor(Diagramm_Farbe_Hilfslinien);
        l.SetBorderStyle(1);
        l.SetX1(600);
        l.SetX2(10600);
    });
    f.Line2.ForEach([](ui::Line& l) {
        l.SetVisible(false);
        l.SetBorderWidth(1);
        l.SetBorderColor(Diagramm_Farbe_Hilfslinien);
        l.SetBorderStyle(1);
    });
    // These two lines are the axes: shown, three wide and in the line colour.
    for (ui::Line* achse : {&f.Line1(41), &f.Line2(2)}) {
        achse->SetVisible(true);
        achse->SetBorderWidth(3);
        achse->SetBorderColor(Diagramm_Linienfarbe);
    }
}

// Without a numeric wind speed there is no curve to draw: the table's message.
void Kein_Wind_melden() {
    // One message box is shown for each Kein_Wind entry of Pruefungen_Stromtabelle, its lines
    // joined with "\n\r". Nothing is shown in other languages.
    if (LangId != 1 && LangId != 2) return;
    for (const Tabellenpruefung& p : Pruefungen_Stromtabelle) {
        if (p.art != Tabellenpruefung::Kein_Wind) continue;
        Meldungstext.clear();
        for (const char* z : LangId == 1 ? p.de : p.en) Meldungstext += std::string(z) + "\n\r";
        sys::MsgBox(Meldungstext, sys::vbCritical + sys::vbOKOnly, LangId == 1 ? p.titel_de : p.titel_en);
    }
}

}  // namespace

// Order matters. The horizontal scale sets the horizontal span, the range pass leaves the vertical
// minimum and maximum, and S11_Skala_vertikal reads them, so it must follow the pass.
void S11_frm_graph_steady_load() {
    frm_graph_steady& f = ui::Default<frm_graph_steady>();
    for (ui::Control* c : std::initializer_list<ui::Control*>{&f.Label14, &f.Label6, &f.Label12, &f.Line8, &f.Line7,
                                                              &f.Line5, &f.Line6})
        c->SetVisible(false);
    Farben_setzen(f);
    f.SetWindowState(ui::vbNormal);
    f.SetWidth(15000);
    f.SetHeight(11300);
    Hilfslinien_Merker = vbFalse;
    {
        // cleared again on every way out, the refusals included
        Serienrechnung serie;
        Gitter_setzen(f);
        S11_Windgeschwindigkeiten_sortieren();
        if (Diagramm_Art() != Diagrammart::Keine) {
            // An empty sorted list means no curve can be drawn, so the window is unloaded before
            // any scale is written.
            if (Windgeschwindigkeiten_Anzahl == 0) {
                Kein_Wind_melden();
                f.Unload();
                return;
            }
            // the same reset as before every run of the Webs engine's questions
            Wind90_Antwort = 0;
            Grashof_Antwort = 0;
            S11_Skala_horizontal(f);
            // On failure the range pass has already shown its own message. The window closes
            // without a vertical scale or conditions.
            if (!S11_Bereichsdurchlauf()) {
                f.Unload();
                return;
            }
            S11_Skala_vertikal(f);
        }
    }
    // This sits outside the series block and also runs when Diagramm_Art is Keine, so the
    // conditions appear even without axes.
    S11_Bedingungen_schreiben(f);
}
