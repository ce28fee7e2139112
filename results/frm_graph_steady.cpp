// The steady diagram window's load, buttons and unload: curves, auxiliary lines,
// background, print and back.
#include "results/frm_graph_steady.h"

#include <string>

#include "frame/mod01.h"
#include "printing/querdruck.h"
#include "results/diagram_display_state.h"
#include "results/diagramm_layout.h"
#include "results/m06_sicherung.h"
#include "results/s11_graph_steady.h"

frm_graph_steady::frm_graph_steady() : Form("frm_graph_steady") {
    // The layout tables give the controls; Grund_einrichten then adds the black ground,
    // transparent labels and AutoRedraw on Picture1, so curves drawn into it survive a repaint.
    ApplyLayout(Entwurf, Steuerelemente);
    diagrammlayout::Grund_einrichten(*this, Picture1);

    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command6.Click = [this] { Command6_Click(); };
}

void frm_graph_steady::Form_Load() {
    // Captions are set and the legend is hidden before the calculation module's load runs.
    Beschriftung_setzen();
    S11_frm_graph_steady_load();
}

// Cancel is never set, so the unload cannot be refused; the diagram inputs are written back on
// every unload.
void frm_graph_steady::Form_Unload(int& /*Cancel*/) { Diagramm_Eingaben_zurueckschreiben(); }

void frm_graph_steady::Beschriftung_setzen() {
    // The legend entries stay hidden until Command2_Click draws their curves.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Label11, &Line8, &Label14, &Line7, &Label6, &Line5,
                                                              &Label12, &Line6})
        c->SetVisible(false);
    // With any other language, the table captions and the legend texts below are left untouched.
    if (LangId != 1 && LangId != 2) return;
    for (const Beschriftung& b : Beschriftungen) {
        const char* text = LangId == 1 ? b.de : b.en;
        // An empty name stands for the form itself, so that row sets the window title.
        if (*b.name == '\0') SetCaption(text);
        else Find(b.name, b.index)->SetCaption(text);
    }
    // Label14 serves both Cigre TB 207 and the buffer calculation; when both flags are 1, the
    // Cigre text wins, and when neither is set, the caption stays unchanged.
    if (rechnung_cigre207_merker == 1) Label14.SetCaption("= Cigre TB 207");
    else if (rechnung_TBB_merker == 1) Label14.SetCaption("= Puffer");
    Label11.SetCaption("= Cigre TB 601");
    Label6.SetCaption("= Webs");
    Label12.SetCaption("= Kirn");
}

void frm_graph_steady::Command1_Click() {
    // A toggle: with Hilfslinien_Merker at vbFalse the lines are shown, the flag becomes vbTrue
    // and the button then offers to hide them.
    const bool zeigen = Hilfslinien_Merker == vbFalse;
    Line1.ForEach([&](ui::Line& l) { l.SetVisible(zeigen); });
    Line2.ForEach([&](ui::Line& l) { l.SetVisible(zeigen); });
    Hilfslinien_Merker = zeigen ? vbTrue : vbFalse;
    const Zweisprachig& text = zeigen ? Hilfslinien_ausblenden : Hilfslinien_einblenden;
    if (LangId == 1) Command1.SetCaption(text.de);
    else if (LangId == 2) Command1.SetCaption(text.en);
    // the axes stay
    Line1(41).SetVisible(true);
    Line2(2).SetVisible(true);
    Label7.SetVisible(zeigen);
    Label8.SetVisible(zeigen);
    Refresh();
}

void frm_graph_steady::Command2_Click() {
    struct Kurve {
        bool gewaehlt;
        const char* schluessel;
        ui::Label* label;
        ui::Line* linie;
    };
    // Each row pairs a calculation flag with its drawing key and the legend label and line that
    // Beschriftung_setzen hid; only selected curves are drawn and get their legend shown.
    const Kurve kurven[] = {
        {rechnung_cigre207_merker == 1 || rechnung_TBB_merker == 1, "cigre207", &Label14, &Line7},
        {rechnung_cigre601_merker == 1, "cigre601", &Label11, &Line8},
        {rechnung_webs_merker == 1, "webs", &Label6, &Line5},
        {rechnung_kirn_merker == 1, "kirn", &Label12, &Line6},
    };
    for (const Kurve& k : kurven) {
        if (!k.gewaehlt) continue;
        std::string schluessel = k.schluessel;
        S11_frm_graph_steady_Kurve_zeichnen(schluessel);
        k.label->SetVisible(true);
        k.linie->SetVisible(true);
    }
}

void frm_graph_steady::Command3_Click() {
    Diagramm_Eingaben_zurueckschreiben();
    Unload();
}

// The preview, or the printer at once; a direct print goes to the printer also after a
// preview that was closed without printing.
void frm_graph_steady::Command4_Click() { Querformat_drucken(2); }

void frm_graph_steady::Command6_Click() {
    // Flips the global background state and returns true when the ground is now white.
    const bool hell = Diagramm_Hintergrund_wechseln();
    // The caption names the choice the next click makes: after switching to white, it offers
    // black.
    const Zweisprachig& text = hell ? Hintergrund_schwarz : Hintergrund_weiss;
    if (LangId == 1) Command6.SetCaption(text.de);
    else if (LangId == 2) Command6.SetCaption(text.en);

    Label2.ForEach([](ui::Label& l) { l.SetForeColor(Diagramm_Linienfarbe); });
    Label3.ForEach([](ui::Label& l) { l.SetForeColor(Diagramm_Linienfarbe); });
    Line1(41).SetBorderColor(Diagramm_Linienfarbe);
    Line2(2).SetBorderColor(Diagramm_Linienfarbe);
    Line3.ForEach([](ui::Line& l) { l.SetBorderColor(Diagramm_Linienfarbe); });
    Line4.ForEach([](ui::Line& l) { l.SetBorderColor(Diagramm_Linienfarbe); });
    for (ui::Label* l : {&Label11, &Label14, &Label6, &Label12}) l->SetForeColor(Diagramm_Linienfarbe);
    Label4.ForEach([](ui::Label& l) { l.SetForeColor(Diagramm_Linienfarbe); });

    // a new background wipes the curves drawn so far
    SetBackColor(Diagramm_Hintergrundfarbe);
    for (ui::PictureBox* p : {&Picture1, &Picture2, &Picture3}) p->SetBackColor(Diagramm_Hintergrundfarbe);
    // Only Picture1 is cleared, since it is the picture with AutoRedraw that holds the curves.
    Picture1.Cls();
    Refresh();
    // Redraws the selected curves and their legend onto the new ground.
    Command2_Click();
}

void Diagramm_stationaer_zeigen() {
    // the set-up at loading may close the window again
    ui::ShowDefault<frm_graph_steady>(ui::vbModal);
}

void Diagramm_Eingaben_zurueckschreiben() {
    // Shared by Form_Unload and the back button: the calculation values are written back first,
    // then the current from Stromstaerke_Sicherung.
    Rechenwerte_zurueckschreiben();
    Stromstaerke_zurueckschreiben(Stromstaerke_Sicherung);
}
