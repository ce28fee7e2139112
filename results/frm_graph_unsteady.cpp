// Set-up of the transient diagram window and its buttons: curves, auxiliary lines,
// background and back.
#include "results/frm_graph_unsteady.h"

#include "frame/mod01.h"
#include "results/diagram_display_state.h"
#include "results/diagramm_layout.h"
#include "results/ts_graph_captions.h"
#include "results/ts_graph_curves.h"
#include "printing/querdruck.h"

// Applies the design table before Grund_einrichten touches Picture1, then wires the buttons.
// Command2 is an array, so its handler gets the index and narrows it to int16_t.
frm_graph_unsteady::frm_graph_unsteady() : Form("frm_graph_unsteady") {
    ApplyLayout(Entwurf, Steuerelemente);
    diagrammlayout::Grund_einrichten(*this, Picture1);

    Command1.Click = [this] { Command1_Click(); };
    Command2.Connect(&ui::Control::Click, [this](int index) { Command2_Click(static_cast<int16_t>(index)); });
    Command3.Click = [this] { Command3_Click(); };
    Command6.Click = [this] { Command6_Click(); };
    Command4.Click = [this] { Command4_Click(); };
}

frm_graph_unsteady::Modul frm_graph_unsteady::Diagramm_Modul() {
    // The TB 207 and tubular busbar flags are tested first, so they win over TB 601 when both are
    // set. Only the value 1 counts as set.
    if (rechnung_cigre207_merker == 1 || rechnung_TBB_merker == 1) return Modul::TB207;
    if (rechnung_cigre601_merker == 1) return Modul::TB601;
    return Modul::Keins;
}

void frm_graph_unsteady::Form_Load() {
    // A new opening shows no curve, so a background switch redraws none from an earlier one.
    Stromverlauf_gezeichnet = vbFalse;
    Temperaturverlauf_gezeichnet = vbFalse;

    Beschriftung_setzen();
    switch (Diagramm_Modul()) {
        case Modul::TB207: TS_G01_CigreTB207_graph_captions(); break;
        // The method's caption routine runs after Beschriftung_setzen, so its texts replace any of
        // the window's own. With Keins only the window's own captions stay.
        case Modul::TB601: TS_G01_CigreTB601_graph_captions(); break;
        case Modul::Keins: break;
    }
}

void frm_graph_unsteady::Beschriftung_setzen() {
    // Any other LangId keeps the German design captions.
    if (LangId != 1 && LangId != 2) return;
    for (const Beschriftung& b : Beschriftungen) {
        const char* text = LangId == 1 ? b.de : b.en;
        if (*b.name == '\0') SetCaption(text);
        else Find(b.name, b.index)->SetCaption(text);
    }
}

void frm_graph_unsteady::Command1_Click() {
    // vbFalse in the flag means the grid is hidden, so the first click shows it.
    const bool zeigen = Hilfslinien_Merker == vbFalse;
    // Line1 starts at 1, leaving (0), the top border, alone. Line2 stops at 51, leaving (52), the
    // right border, alone.
    for (int i = 1; i <= 41; ++i) Line1(i).SetVisible(zeigen);
    for (int j = 0; j <= 51; ++j) Line2(j).SetVisible(zeigen);
    Hilfslinien_Merker = zeigen ? vbTrue : vbFalse;
    // the axes stay
    Line1(41).SetVisible(true);
    Line2(2).SetVisible(true);
    Label7.SetVisible(zeigen);
    Label8.SetVisible(zeigen);
    Label14.SetVisible(zeigen);
    Refresh();
}

void frm_graph_unsteady::Command2_Click(int16_t Index) {
    // The same value goes to every curve routine.
    int16_t code = 1;
    draw::Surface& ziel = Picture1.Surface();
    const Modul m = Diagramm_Modul();
    if (Index == 0) {
        if (m == Modul::TB207) TS_G03_CigreTB207_graph_current_curve(ziel, code);
        else if (m == Modul::TB601) TS_G03_CigreTB601_graph_current_curve(ziel, code);
        // Set even when no module drew anything, so a later background switch calls this again.
        Stromverlauf_gezeichnet = vbTrue;
    } else if (Index == 1) {
        if (m == Modul::TB207) TS_G02_CigreTB207_graph_temperature_curve(ziel, code);
        else if (m == Modul::TB601) TS_G02_CigreTB601_graph_temperature_curve(ziel, code);
        Temperaturverlauf_gezeichnet = vbTrue;
    }
}

void frm_graph_unsteady::Command3_Click() { Unload(); }

void frm_graph_unsteady::Hintergrund_setzen(int32_t farbe) {
    SetBackColor(farbe);
    Picture1.SetBackColor(farbe);
    Picture2.SetBackColor(farbe);
    Picture3.SetBackColor(farbe);
    // Clearing the picture wipes every curve drawn on it; Command6_Click redraws them afterwards.
    Picture1.Cls();
}

void frm_graph_unsteady::Command6_Click() {
    // A true result means the background is now light: the caption then offers black, as the
    // header's comment says. The colours used below are read after this switch.
    const bool hell = Diagramm_Hintergrund_wechseln();
    const Zweisprachig& text = hell ? Hintergrund_schwarz : Hintergrund_weiss;
    if (LangId == 1) Command6.SetCaption(text.de);
    else if (LangId == 2) Command6.SetCaption(text.en);

    Label3.ForEach([](ui::Label& l) { l.SetForeColor(Diagramm_Linienfarbe); });
    const int32_t temperaturfarbe = hell ? Temperaturfarbe_weiss : Temperaturfarbe_schwarz;
    // Label6 (current scale), Label11 and Label7 keep their colours here.
    Label2.ForEach([&](ui::Label& l) { l.SetForeColor(temperaturfarbe); });
    Label10.SetForeColor(temperaturfarbe);
    Label8.SetForeColor(temperaturfarbe);

    Line1(41).SetBorderColor(Diagramm_Linienfarbe);
    Line2(2).SetBorderColor(Diagramm_Linienfarbe);
    Line3.ForEach([](ui::Line& l) { l.SetBorderColor(Diagramm_Linienfarbe); });
    Line4.ForEach([](ui::Line& l) { l.SetBorderColor(Diagramm_Linienfarbe); });
    Label4.ForEach([](ui::Label& l) { l.SetForeColor(Diagramm_Linienfarbe); });
    Label1.SetForeColor(Diagramm_Linienfarbe);
    Label14.SetForeColor(Diagramm_Linienfarbe);

    // Must come before the redraw, because Hintergrund_setzen clears Picture1.
    Hintergrund_setzen(Diagramm_Hintergrundfarbe);

    // the new ground has wiped the curves: draw again those shown so far, current first
    if (Stromverlauf_gezeichnet) Command2_Click(0);
    if (Temperaturverlauf_gezeichnet) Command2_Click(1);
    Refresh();
}

// The printout of the diagram: the preview or the printer, by Druckvorschau.
void frm_graph_unsteady::Command4_Click() { Querformat_drucken(3); }
