// Design of the measurement-table dialog: geometry (twips) and its German texts.
#include "measurement/frm_mess_open.h"

#include "platform/draw/color.h"

using ui::Kind;

namespace {

ui::ControlSpec Lbl(const char* name, int index, const char* container, double l, double t, double w) {
    return ui::MakeSpec(Kind::Label, name, index, container, l, t, w, 255);
}
// A value place: a white sunken field.
ui::ControlSpec Platz(const char* name, int index, const char* container, double l, double t, double w) {
    ui::ControlSpec s = Lbl(name, index, container, l, t, w);
    s.backColor = draw::vbWindowBackground;
    s.borderStyle = 1;
    return s;
}
ui::ControlSpec Btn(const char* name, double t) {
    ui::ControlSpec s = ui::MakeSpec(Kind::CommandButton, name, -1, "", 6240, t, 3000, 495);
    return s;
}

// One row of a frame: caption, value place, unit (no unit when unit < 0).
constexpr double Zeile(int k) { return 300 + k * 320; }

}  // namespace

const ui::FormSpec frm_mess_open::Entwurf{.caption = "frm_db_open", .left = 0, .top = 0, .width = 9720, .height = 8760};

const std::vector<ui::ControlSpec> frm_mess_open::Steuerelemente{
    Lbl("Label8", 0, "", 240, 300, 1800),
    [] {
        ui::ControlSpec s = ui::MakeSpec(Kind::ComboBox, "Combo1", -1, "", 2160, 260, 3720, 315);
        s.style = ui::vbComboDropdownList;
        s.backColor = draw::vbWindowBackground;
        return s;
    }(),
    Lbl("Label8", 1, "", 240, 800, 1800),
    ui::MakeSpec(Kind::HScrollBar, "HScroll1", -1, "", 2160, 780, 3720, 255),
    [] {
        ui::ControlSpec s = Lbl("Label9", -1, "", 2160, 1100, 3720);
        s.alignment = ui::vbCenter;
        return s;
    }(),
    Btn("Command1", 240),
    Btn("Command2", 800),
    Btn("Command3", 1360),

    ui::MakeSpec(Kind::Frame, "Frame1", -1, "", 240, 2040, 9000, 720),
    Lbl("Zeilentext", 0, "Frame1", 200, 300, 3000),
    Platz("Label14", 0, "Frame1", 3300, 280, 5500),

    ui::MakeSpec(Kind::Frame, "Frame5", -1, "", 240, 2880, 9000, 2320),
    Lbl("Zeilentext", 1, "Frame5", 200, Zeile(0), 3900),
    Platz("Label14", 10, "Frame5", 4200, Zeile(0), 1500),
    Lbl("Einheit", 1, "Frame5", 5820, Zeile(0), 900),
    Lbl("Zeilentext", 2, "Frame5", 200, Zeile(1), 3900),
    Platz("Label14", 17, "Frame5", 4200, Zeile(1), 1500),
    Lbl("Einheit", 2, "Frame5", 5820, Zeile(1), 900),
    Lbl("Zeilentext", 3, "Frame5", 200, Zeile(2), 3900),
    Platz("Label14", 18, "Frame5", 4200, Zeile(2), 1500),
    Lbl("Einheit", 3, "Frame5", 5820, Zeile(2), 900),
    Lbl("Zeilentext", 4, "Frame5", 200, Zeile(3), 3900),
    Platz("Label14", 20, "Frame5", 4200, Zeile(3), 1500),
    Lbl("Einheit", 4, "Frame5", 5820, Zeile(3), 900),
    Lbl("Zeilentext", 5, "Frame5", 200, Zeile(4), 3900),
    Platz("Label14", 21, "Frame5", 4200, Zeile(4), 1500),
    Lbl("Einheit", 5, "Frame5", 5820, Zeile(4), 900),
    Lbl("Zeilentext", 6, "Frame5", 200, Zeile(5), 3900),
    Platz("Label14", 22, "Frame5", 4200, Zeile(5), 1500),

    ui::MakeSpec(Kind::Frame, "Frame4", -1, "", 240, 5320, 9000, 1640),
    Lbl("Zeilentext", 7, "Frame4", 200, Zeile(0), 3900),
    Platz("Label27", 9, "Frame4", 4200, Zeile(0), 1500),
    Lbl("Einheit", 7, "Frame4", 5820, Zeile(0), 900),
    Lbl("Zeilentext", 8, "Frame4", 200, Zeile(1), 3900),
    Platz("Label27", 8, "Frame4", 4200, Zeile(1), 1500),
    Lbl("Einheit", 8, "Frame4", 5820, Zeile(1), 900),
    Lbl("Zeilentext", 9, "Frame4", 200, Zeile(2), 3900),
    Platz("Label27", 7, "Frame4", 4200, Zeile(2), 1500),
    Lbl("Einheit", 9, "Frame4", 5820, Zeile(2), 900),
    Lbl("Zeilentext", 10, "Frame4", 200, Zeile(3), 3900),
    Platz("Label27", 6, "Frame4", 4200, Zeile(3), 1500),
    Lbl("Einheit", 10, "Frame4", 5820, Zeile(3), 900),

    ui::MakeSpec(Kind::Frame, "Rahmen1", -1, "", 240, 7080, 9000, 660),
    Lbl("Zeilentext", 11, "Rahmen1", 200, 280, 1560),
    Platz("Label53", 0, "Rahmen1", 1800, 260, 560),
    Lbl("Einheit", 11, "Rahmen1", 2380, 280, 240),
    Platz("Label53", 1, "Rahmen1", 2640, 260, 560),
    Lbl("Zeilentext", 12, "Rahmen1", 3720, 280, 1680),
    Platz("Label53", 2, "Rahmen1", 5440, 260, 560),
    Lbl("Einheit", 12, "Rahmen1", 6020, 280, 240),
    Platz("Label53", 3, "Rahmen1", 6280, 260, 560),

    ui::MakeSpec(Kind::Menu, "mback", -1, "", 0, 0, 0, 0),
};

const std::vector<frm_mess_open::Beschriftung> frm_mess_open::Beschriftungen{
    {"Label8", 0, "Tabellenauswahl:"},
    {"Label8", 1, "Datensatzauswahl:"},
    {"Label9", -1, "Datensatz"},
    {"Command1", -1, "Angezeigten Datensatz übernehmen"},
    {"Command2", -1, "Angezeigten Datensatz löschen"},
    {"Command3", -1, "Angezeigte Tabelle löschen"},
    {"Frame1", -1, " Angaben zum Meßdatensatz: "},
    {"Zeilentext", 0, "Kennung:"},
    {"Label14", 0, "L14(0)"},
    {"Frame5", -1, " Angaben zur Umgebung :"},
    {"Zeilentext", 1, "Windgeschwindigkeit :"},
    {"Label14", 10, "L14(10)"},
    {"Einheit", 1, "m / s"},
    {"Zeilentext", 2, "Winkel zw. Wind- u. Nordrichtung :"},
    {"Label14", 17, "L14(17)"},
    {"Einheit", 2, "°"},
    {"Zeilentext", 3, "Umgebungstemperatur :"},
    {"Label14", 18, "L14(18)"},
    {"Einheit", 3, "° C"},
    {"Zeilentext", 4, "Bodenbeschaffenheit (Albedo) :"},
    {"Label14", 20, "L14(20)"},
    {"Einheit", 4, "° C"},
    {"Zeilentext", 5, "Globalstrahlung :"},
    {"Label14", 21, "L14(21)"},
    {"Einheit", 5, "W / qm"},
    {"Zeilentext", 6, "Bewölkungsgrad :"},
    {"Label14", 22, "L14(22)"},
    {"Frame4", -1, "Geographische Angaben :"},
    {"Zeilentext", 7, "Winkel zw. Seil- u. Südrichtung :"},
    {"Label27", 9, "L27(9)"},
    {"Einheit", 7, "°"},
    {"Zeilentext", 8, "geographischer Breitengrad :"},
    {"Label27", 8, "L27(8)"},
    {"Einheit", 8, "°"},
    {"Zeilentext", 9, "geographischer Längengrad :"},
    {"Label27", 7, "L27(7)"},
    {"Einheit", 9, "°"},
    {"Zeilentext", 10, "Längengrad der örtlichen Standardzeit:"},
    {"Label27", 6, "L27(6)"},
    {"Einheit", 10, "°"},
    {"Rahmen1", -1, " Datum und Uhrzeit: "},
    {"Zeilentext", 11, "Datum (TT.MM) :"},
    {"Label53", 0, "53.0"},
    {"Einheit", 11, " ."},
    {"Label53", 1, "53.1"},
    {"Zeilentext", 12, "Uhrzeit (ss.mm) :"},
    {"Label53", 2, "53.2"},
    {"Einheit", 12, " :"},
    {"Label53", 3, "53.3"},
    {"mback", -1, "Zurück"},
};
