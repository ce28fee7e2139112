// Design of the print preview: geometry in twips and the captions of both languages.
#include "printing/frm_print_preview.h"

using ui::Kind;

namespace {

constexpr int32_t Weiss = 0xFFFFFF;

// Every control gets index -1 and an empty caption; callers set captions where one is needed.
ui::ControlSpec Element(Kind kind, const char* name, double l, double t, double w, double h) {
    return ui::MakeSpec(kind, name, -1, "", l, t, w, h);
}

// The page pictures are white, borderless, outside the tab order and placed at the origin. The
// handlers move them with the scroll bars.
ui::ControlSpec Seite(const char* name, double w, double h) {
    ui::ControlSpec s = Element(Kind::PictureBox, name, 0, 0, w, h);
    s.backColor = Weiss;
    s.borderStyle = 0;
    s.tabStop = false;
    return s;
}

// Both bars run from 0 to 100 with a large change of 25. The vertical bar steps by 5, the
// horizontal bar by 1.
ui::ControlSpec Rollbalken(Kind kind, const char* name, double l, double t, double w, double h, int klein) {
    ui::ControlSpec s = Element(kind, name, l, t, w, h);
    s.min = 0;
    s.max = 100;
    s.smallChange = klein;
    s.largeChange = 25;
    return s;
}

ui::ControlSpec Menue(const char* name, const char* text) {
    ui::ControlSpec s = Element(Kind::Menu, name, 0, 0, 0, 0);
    s.caption = text;
    return s;
}

std::vector<ui::ControlSpec> Tabelle() {
    std::vector<ui::ControlSpec> t;
    t.push_back(Seite("Picture1", 15800, 11200));
    t.push_back(Seite("Picture3", 11200, 16600));
    t.push_back(Seite("Picture4", 11200, 16600));
    ui::ControlSpec ecke = Element(Kind::PictureBox, "Picture2", 0, 0, 250, 250);
    ecke.borderStyle = 0;
    ecke.tabStop = false;
    t.push_back(ecke);
    t.push_back(Rollbalken(Kind::VScrollBar, "VScroll1", 11760, 15, 255, 7265, 5));
    t.push_back(Rollbalken(Kind::HScrollBar, "HScroll1", 0, 7965, 11615, 255, 1));
    ui::ControlSpec knopf = Element(Kind::CommandButton, "Befehl1", 7950, 7570, 3800, 372);
    // This is the German design caption. SetLanguageCaptions replaces it for language ids 1 and 2.
    knopf.caption = "Anzeige Druckvorschau Blatt 2 / 2 ...";
    t.push_back(knopf);
    t.push_back(Menue("mPrint", "&Drucken"));
    t.push_back(Menue("mDruckereinrichtung", "Drucker &einrichten"));
    t.push_back(Menue("mback", "&Zurück"));
    return t;
}

}  // namespace

// Client area 12015 x 8415; the outer size adds the frame, the title and the menu bar.
const ui::FormSpec frm_print_preview::Entwurf{
    .caption = "Druckvorschau", .width = 12135, .height = 9105, .scaleWidth = 12015, .scaleHeight = 8415};

// The table is built once, during static initialisation, and shared by every instance of the form.
const std::vector<ui::ControlSpec> frm_print_preview::Steuerelemente = Tabelle();

const std::vector<frm_print_preview::Beschriftung> frm_print_preview::Beschriftungen{
    {"", "Druckvorschau", "Print Preview"},
    {"Befehl1", "Anzeige Druckvorschau Blatt 2 / 2 ...", "Show print preview page 2 / 2 ..."},
    {"mback", "Zurück", "Back"},
    {"mPrint", "Drucken", "Print"},
    {"mDruckereinrichtung", "Drucker einrichten", "Printer configuration"},
};

// This caption is shown while the table page is visible, leading back to page 1.
const frm_print_preview::Beschriftung frm_print_preview::Seite1_Knopf{
    "Befehl1", "Anzeige Druckvorschau Blatt 1 / 2 ...", "Show print preview page 1 / 2 ..."};
const frm_print_preview::Beschriftung frm_print_preview::Seite2_Knopf{
    "Befehl1", "Anzeige Druckvorschau Blatt 2 / 2 ...", "Show print preview page 2 / 2 ..."};
