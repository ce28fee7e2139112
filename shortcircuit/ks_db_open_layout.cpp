#include "platform/draw/color.h"
#include "shortcircuit/ks_db_open.h"

using ui::Kind;

const ui::FormSpec Ks_Form4::Entwurf{.caption = "KS_Form4", .width = 11200, .height = 9300};

namespace {

ui::ControlSpec Label(const char* name, int index, const char* container, double l, double t, double w,
                      const char* text, bool sichtbar = true) {
    return {.kind = Kind::Label, .name = name, .index = index, .container = container, .left = l, .top = t,
            .width = w, .height = 255, .caption = text, .visible = sichtbar};
}
// A value of the summary: framed, on the window background.
ui::ControlSpec Wert(int index, const char* container, double l, double t, double w) {
    return {.kind = Kind::Label, .name = "Label14", .index = index, .container = container, .left = l,
            .top = t - 30, .width = w, .height = 285, .caption = "", .backColor = draw::vbWindowBackground,
            .borderStyle = 1};
}

// A row of the record panel: caption label, value item, unit label.
struct Zeile {
    const char* name;
    int index;
    const char* text;
    int wert;
    const char* einheit_name;
    int einheit_index;
    const char* einheit;
    bool rechts;
    double top;
};

const Zeile kBerechnung[] = {
    {"Bezeichnung2", -1, "Frequenz des Stromkreises :", 4, "Bezeichnung8", -1, "Hz", false, 300},
    {"Bezeichnung18", -1, "Strombegrenzende Schaltgeräte :", 5, nullptr, -1, nullptr, true, 300},
    {"Label26", -1, "thermisch gleichwertiger Kurzzeitstrom I_th :", 6, "Label27", -1, "kA", false, 660},
    {"Label28", -1, "Dauer des Kurzschlußstromes T_k :", 7, "Label29", -1, "s", true, 660},
    {"Bezeichnung40", -1, "Kurzschluß generatornah / generatorfern :", 8, nullptr, -1, nullptr, false, 1020},
    {"Bezeichnung41", -1, "Anfangskurzschlußwechselstrom Ik\" :", 9, "Bezeichnung9", -1, "kA", false, 1380},
    {"Label7", -1, "Dauerkurzschlußwechselstrom Ik :", 11, "Label10", -1, "kA", true, 1380},
    {"Label8", 2, "Faktor kappa :", 10, nullptr, -1, nullptr, false, 1740},
    {"Label30", 0, "Anzahl der Kurzschlußstromflüsse :", 12, nullptr, -1, nullptr, false, 2100},
    {"Label6", -1, "Leitertemperatur bei Kurzschlußbeginn theta_b :", 13, "Label25", -1, "°C", false, 2460},
    {"Label23", -1, "-bei Kurzschlußende theta_e :", 14, "Label24", -1, "°C", true, 2460},
    {"Label30", 1, "blanker Leiter / elektrisches Betriebsmittel :", 18, nullptr, -1, nullptr, false, 2820},
};
const Zeile kLeiter[] = {
    {"Bezeichnung21", 0, "Werkstoff:", 15, nullptr, -1, nullptr, false, 300},
    {"Bezeichnung21", 2, "Norm:", 16, nullptr, -1, nullptr, true, 300},
    {"Bezeichnung21", 1, "Nennquerschnitt:", 17, "Bezeichnung21", 31, "qmm", false, 660},
    {"Label1", 0, "Leitermaterial: ", 1, nullptr, -1, nullptr, false, 1020},
    {"Label1", 1, "-querschnitt: ", 3, "Bezeichnung21", 5, "qmm", false, 1380},
};

void Zeilen(std::vector<ui::ControlSpec>& t, const char* rahmen, const Zeile* z, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        // Left column: label, value, unit; the right column is narrower.
        const double x = z[i].rechts ? 5600 : 120;
        const double wert_x = z[i].rechts ? 8550 : 3900;
        t.push_back(Label(z[i].name, z[i].index, rahmen, x, z[i].top, z[i].rechts ? 2900 : 3750, z[i].text));
        // Items 1 (material) and 8 (near or far) need room for their texts.
        const double breite = z[i].wert == 1 ? 6400 : z[i].wert == 8 || z[i].wert == 18 ? 2600 : 1100;
        t.push_back(Wert(z[i].wert, rahmen, wert_x, z[i].top, breite));
        if (z[i].einheit)
            t.push_back(Label(z[i].einheit_name, z[i].einheit_index, rahmen, wert_x + 1150, z[i].top, 450, z[i].einheit));
    }
}

std::vector<ui::ControlSpec> Entwurfstabelle() {
    std::vector<ui::ControlSpec> t;
    t.push_back({.kind = Kind::PictureBox, .name = "Picture2", .left = 240, .top = 0, .width = 10720,
                 .height = 1275, .borderStyle = 0});
    t.push_back(Label("Label8", 0, "Picture2", 120, 150, 1800, "Tabellenauswahl:"));
    t.push_back({.kind = Kind::ComboBox, .name = "Combo1", .container = "Picture2", .left = 2000, .top = 90,
                 .width = 4800, .height = 315, .tabIndex = 0, .backColor = draw::vbWindowBackground,
                 .style = ui::vbComboDropdownList});
    t.push_back(Label("Label8", 1, "Picture2", 120, 600, 1800, "Datensatzauswahl:", false));
    t.push_back({.kind = Kind::PictureBox, .name = "Picture1", .container = "Picture2", .left = 2000, .top = 540,
                 .width = 4800, .height = 675, .visible = false, .borderStyle = 0});
    t.push_back({.kind = Kind::HScrollBar, .name = "HScroll1", .container = "Picture1", .left = 0, .top = 0,
                 .width = 4800, .height = 285, .tabIndex = 1, .min = 0, .max = 0});
    t.push_back({.kind = Kind::Label, .name = "Label9", .container = "Picture1", .left = 0, .top = 360,
                 .width = 4800, .height = 255, .caption = "Datensatz", .alignment = ui::vbCenter});
    const char* knoepfe[][2] = {{"Command1", "Angezeigten Datensatz übernehmen"},
                                {"Command2", "Angezeigten Datensatz löschen"},
                                {"Command3", "Angezeigte Tabelle löschen"}};
    for (int i = 0; i < 3; ++i)
        t.push_back({.kind = Kind::CommandButton, .name = knoepfe[i][0], .container = "Picture2", .left = 7000,
                     .top = 60 + 390.0 * i, .width = 3600, .height = 360, .caption = knoepfe[i][1],
                     .visible = i == 2, .tabIndex = 2 + i});
    t.push_back({.kind = Kind::PictureBox, .name = "Picture4", .left = 240, .top = 1300, .width = 10720,
                 .height = 6900, .visible = false, .borderStyle = 0});
    t.push_back({.kind = Kind::Frame, .name = "Frame1", .container = "Picture4", .left = 120, .top = 60,
                 .width = 10480, .height = 1000, .caption = " Angaben zum Projekt : "});
    t.push_back(Label("Label2", -1, "Frame1", 120, 300, 1000, "Projekt :"));
    t.push_back(Wert(0, "Frame1", 1200, 300, 9100));
    t.push_back(Label("Label3", -1, "Frame1", 120, 660, 1000, "Datum :"));
    t.push_back(Wert(2, "Frame1", 1200, 660, 2400));
    t.push_back({.kind = Kind::Frame, .name = "Rahmen4", .container = "Picture4", .left = 120, .top = 1140,
                 .width = 10480, .height = 3240, .caption = "Angaben zur Berechnung"});
    Zeilen(t, "Rahmen4", kBerechnung, std::size(kBerechnung));
    t.push_back({.kind = Kind::Frame, .name = "Frame2", .container = "Picture4", .left = 120, .top = 4460,
                 .width = 10480, .height = 1800, .caption = "Leiterdaten"});
    Zeilen(t, "Frame2", kLeiter, std::size(kLeiter));
    t.push_back({.kind = Kind::Menu, .name = "mback", .caption = "Zurück"});
    return t;
}

}  // namespace

const std::vector<ui::ControlSpec> Ks_Form4::Steuerelemente = Entwurfstabelle();
