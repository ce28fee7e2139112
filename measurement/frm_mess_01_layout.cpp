// Design of the measurement window: geometry (twips), colours, captions and the rows
// of its two lists. The window is black with white writing.
#include <cerrno>
#include <cmath>

#include "measurement/frm_mess_01.h"
#include "platform/draw/color.h"

using ui::Kind;

namespace {

constexpr int32_t weiss = 0xFFFFFF;
constexpr int32_t schwarz = 0x000000;
int naechster_Tabindex = 0;

ui::ControlSpec Element(Kind kind, const char* name, const char* container, double l, double t, double w, double h) {
    return ui::MakeSpec(kind, name, -1, container, l, t, w, h);
}
// White writing on the black window.
ui::ControlSpec Lbl(const char* name, const char* container, double l, double t, double w, double h = 255) {
    ui::ControlSpec s = Element(Kind::Label, name, container, l, t, w, h);
    s.foreColor = weiss;
    s.backColor = schwarz;
    return s;
}
ui::ControlSpec Wert(const char* name, const char* container, double l, double t, double w) {
    ui::ControlSpec s = Lbl(name, container, l, t, w);
    s.font = ui::Font{"Arial", 9.75, true};
    return s;
}
ui::ControlSpec Opt(const char* name, double l, double t) {
    ui::ControlSpec s = Lbl(name, "Frame1", l, t, 2100);
    s.kind = Kind::OptionButton;
    s.tabIndex = naechster_Tabindex++;
    return s;
}
ui::ControlSpec Eingabe(Kind kind, const char* name, double l, double t, double w) {
    ui::ControlSpec s = Element(kind, name, "", l, t, w, 315);
    s.tabIndex = naechster_Tabindex++;
    s.backColor = draw::vbWindowBackground;
    s.foreColor = draw::vbWindowText;
    s.style = ui::vbComboDropdown;
    return s;
}
ui::ControlSpec Btn(const char* name, const char* container, double l, double t, double w, bool enabled = true) {
    ui::ControlSpec s = Element(Kind::CommandButton, name, container, l, t, w, 495);
    s.tabIndex = naechster_Tabindex++;
    s.enabled = enabled;
    return s;
}
ui::ControlSpec Frm(const char* name, double l, double t, double w, double h) {
    ui::ControlSpec s = Element(Kind::Frame, name, "", l, t, w, h);
    s.foreColor = weiss;
    s.backColor = schwarz;
    return s;
}
ui::ControlSpec Mnu(const char* name, const char* parent) { return Element(Kind::Menu, name, parent, 0, 0, 0, 0); }
ui::ControlSpec Uhr(const char* name, int interval) {
    ui::ControlSpec s = Element(Kind::Timer, name, "", 0, 0, 0, 0);
    s.interval = interval;
    s.enabled = false;
    return s;
}

// The compass: a picture with the four points and the degree marks around it.
constexpr double Kompass_Links = 7920, Kompass_Oben = 480, Kompass_Groesse = 2400;
constexpr double Kompass_Radius = Kompass_Groesse / 2 + 330;
ui::ControlSpec Kompassmarke(const char* name, double peilung) {
    const double cx = Kompass_Links + Kompass_Groesse / 2, cy = Kompass_Oben + Kompass_Groesse / 2;
    const double w = 420, h = 255;
    const double rad = peilung * 3.141592653589793 / 180.0;
    ui::ControlSpec s = Lbl(name, "", cx + Kompass_Radius * std::sin(rad) - w / 2,
                            cy - Kompass_Radius * std::cos(rad) - h / 2, w, h);
    s.alignment = ui::vbCenter;
    return s;
}

}  // namespace

const ui::FormSpec frm_mess_01::Entwurf{.caption = " ", .left = 0, .top = 0, .width = 11520, .height = 8340};

const std::vector<ui::ControlSpec> frm_mess_01::Steuerelemente{
    Mnu("mSchnittstellenwahl", ""),
    Mnu("mUltraschallanemometer", "mSchnittstellenwahl"),
    Mnu("MUCOM1", "mUltraschallanemometer"),
    Mnu("MUCOM2", "mUltraschallanemometer"),
    Mnu("MUCOM3", "mUltraschallanemometer"),
    Mnu("MUCOM4", "mUltraschallanemometer"),
    Mnu("mGlobalstrahlungsmesser", "mSchnittstellenwahl"),
    Mnu("MGCOM1", "mGlobalstrahlungsmesser"),
    Mnu("MGCOM2", "mGlobalstrahlungsmesser"),
    Mnu("MGCOM3", "mGlobalstrahlungsmesser"),
    Mnu("MGCOM4", "mGlobalstrahlungsmesser"),
    Mnu("mMeßwerttabelle", ""),

    Lbl("Label4", "", 240, 300, 2200),
    Wert("Label5", "", 2520, 300, 1800),
    Lbl("Label6", "", 240, 720, 2200),
    Wert("Label3", "", 2520, 720, 1800),
    Lbl("Label42", "", 240, 1140, 2200),
    Wert("Label41", "", 2520, 1140, 1800),
    Lbl("Label1", "", 240, 1560, 2200),
    Wert("Label2", "", 2520, 1560, 1800),
    Lbl("Label_Status_Anemometer", "", 240, 2040, 7200),
    Lbl("Label_Status_GM33", "", 240, 2340, 7200),

    [] {
        ui::ControlSpec s = Element(Kind::PictureBox, "Picture27", "", Kompass_Links, Kompass_Oben, Kompass_Groesse,
                                    Kompass_Groesse);
        s.backColor = schwarz;
        s.foreColor = weiss;
        s.borderStyle = 0;
        s.tabStop = false;
        return s;
    }(),
    Kompassmarke("Label33", 0),
    Kompassmarke("Label30", 90),
    Kompassmarke("Label32", 180),
    Kompassmarke("Label31", 270),
    Kompassmarke("Label29", 30),
    Kompassmarke("Label28", 60),
    Kompassmarke("Label27", 120),
    Kompassmarke("Label26", 150),
    Kompassmarke("Label25", 210),
    Kompassmarke("Label24", 240),
    Kompassmarke("Label23", 300),
    Kompassmarke("Label22", 330),

    Frm("Frame2", 240, 2880, 5160, 1980),
    Lbl("Label9", "Frame2", 240, 360, 2000),
    Wert("Label15", "Frame2", 2400, 360, 2520),
    Lbl("Label12", "Frame2", 240, 760, 2000),
    Wert("Label16", "Frame2", 2400, 760, 2520),
    Lbl("Label13", "Frame2", 240, 1160, 2000),
    Wert("Label17", "Frame2", 2400, 1160, 2520),
    Lbl("Label14", "Frame2", 240, 1560, 2000),
    Wert("Label18", "Frame2", 2400, 1560, 2520),

    Frm("Frame1", 5640, 3360, 2520, 1980),
    Opt("Option1", 240, 340),
    Opt("Option2", 240, 700),
    Opt("Option3", 240, 1060),
    Lbl("Label7", "Frame1", 240, 1540, 1000),
    Wert("Label8", "Frame1", 1320, 1540, 1000),

    Lbl("Label20", "", 240, 5160, 3000),
    Eingabe(Kind::TextBox, "Text1", 3360, 5120, 1080),
    Lbl("Label21", "", 4560, 5160, 400),
    Lbl("Label19", "", 240, 5640, 3000),
    Eingabe(Kind::TextBox, "Text2", 3360, 5600, 3240),
    Lbl("Label34", "", 240, 6120, 3000),
    Eingabe(Kind::ComboBox, "Combo1", 3360, 6080, 3960),
    Lbl("Label35", "", 240, 6600, 3000),
    Eingabe(Kind::ComboBox, "Combo2", 3360, 6560, 3960),

    Btn("Command1", "", 8520, 3480, 2760),
    Btn("Command2", "", 8520, 4080, 2760),
    Btn("Command3", "", 8520, 4680, 2760),
    Btn("Command4", "", 8520, 5280, 2760, false),

    [] {
        ui::ControlSpec s = Element(Kind::PictureBox, "Picture3", "", 30000, 30000, 5000, 2415);
        s.visible = false;
        s.backColor = draw::vbButtonFace;
        s.tabStop = false;
        return s;
    }(),
    [] {
        ui::ControlSpec s = Element(Kind::Label, "Label11", "Picture3", 120, 180, 4680, 285);
        s.alignment = ui::vbCenter;
        s.font = ui::Font{"Arial", 9.75, true};
        return s;
    }(),
    [] {
        ui::ControlSpec s = Element(Kind::Label, "Label10", "Picture3", 120, 780, 4680, 285);
        s.alignment = ui::vbCenter;
        s.font = ui::Font{"Arial", 12, true};
        return s;
    }(),
    Btn("Command6", "Picture3", 1900, 1440, 1200),

    Uhr("Timer1", 550),
    Uhr("Timer2", 60000),
    Uhr("Timer3", 2000),
    Uhr("Timer4", 550),
};

const std::vector<frm_mess_01::Beschriftung> frm_mess_01::Beschriftungen{
    {"mSchnittstellenwahl", "Schnittstelle"},
    {"mUltraschallanemometer", "Ultraschallanemometer"},
    {"MUCOM1", "USB"},
    {"MUCOM2", "COM 1"},
    {"MUCOM3", "COM 2"},
    {"MUCOM4", "COM 3"},
    {"mGlobalstrahlungsmesser", "Globalstrahlungsmesser"},
    {"MGCOM1", "USB"},
    {"MGCOM2", "COM 1"},
    {"MGCOM3", "COM 2"},
    {"MGCOM4", "COM 3"},
    {"mMeßwerttabelle", "Meßwerttabelle"},
    {"Label4", "Windrichtung"},
    {"Label5", " -°"},
    {"Label6", "Windgeschwindigkeit"},
    {"Label3", "-,- m /s"},
    {"Label42", "Lufttemperatur"},
    {"Label41", "-,- °C"},
    {"Label1", "Globalstrahlung"},
    {"Label2", "- W/qm"},
    {"Label33", "N"},
    {"Label30", "O"},
    {"Label32", "S"},
    {"Label31", "W"},
    {"Label29", "30"},
    {"Label28", "60"},
    {"Label27", "120"},
    {"Label26", "150"},
    {"Label25", "210"},
    {"Label24", "240"},
    {"Label23", "300"},
    {"Label22", "330"},
    {"Frame2", "gemittelte Meßwerte : "},
    {"Label9", "Windrichtung:"},
    {"Label12", "Windgeschw.:"},
    {"Label13", "Lufttemp. :"},
    {"Label14", "Globalstrahl. :"},
    {"Label15", ""},
    {"Label16", ""},
    {"Label17", ""},
    {"Label18", ""},
    {"Frame1", "Meßzyklusdauer:"},
    {"Option1", "5 min"},
    {"Option2", "10 min"},
    {"Option3", "15 min (Standard)"},
    {"Label7", "Restdauer:"},
    {"Label8", ""},
    {"Label20", "Höhendifferenz Meßkopf - Seil:"},
    {"Label21", "m"},
    {"Label19", "Kennung:"},
    {"Label34", "Bewölkungsgrad:"},
    {"Label35", "Bodenart:"},
    {"Command1", "Meßzyklus starten"},
    {"Command2", "Meßzyklus abbrechen"},
    {"Command3", "Zurück"},
    {"Command4", "Speichern in Meßwerttabelle"},
    {"Label11", "Statusmeldung Meßzyklus"},
    {"Label10", "Meßzyklus beendet !"},
    {"Command6", "OK"},
};

const std::vector<frm_mess_01::Listenzeile> frm_mess_01::Bewoelkungsgrade{
    {"1 wolkenlos", 1.0},
    {"0,84 hohe Eiswolken", 0.84},
    {"0,68 hohe Eisschichtwolken", 0.68},
    {"0,34 mittelhohe Schichtwolken", 0.34},
    {"0,12 tiefe Haufenschichtwolken", 0.12},
    {"0,04 tiefe Schichtwolken", 0.04},
    {"0,01 mächtige tiefe Schichtwolken", 0.01},
};

const std::vector<frm_mess_01::Listenzeile> frm_mess_01::Bodenalbeden{
    {"0,14 trockene schwarze Erde", 0.14},
    {"0,27 trockener grauer Tonboden", 0.27},
    {"0,35 gelber Sand", 0.35},
    {"0,37 weißer Sand", 0.37},
    {"0,20 grauer Sand", 0.20},
    {"0,20 Wiese (hohes Gras)", 0.20},
    {"0,26 Wiese, Rasen (kurzes Gras)", 0.26},
    {"0,12 Nadelwald", 0.12},
    {"0,16 Laubwald", 0.16},
    {"0,82 frisch gefallener Schnee", 0.82},
    {"0,5 alter Schnee", 0.5},
    {"0,08 Wasser (Sonnenstand > 40°)", 0.08},
    {"0,22 Wasser (Sonnenstand < 40°)", 0.22},
};

const char* const frm_mess_01::Schnittstellen[4]{"USB", "COM 1", "COM 2", "COM 3"};

const frm_mess_01::Zustandstexte frm_mess_01::Zustand{
    .warte = "warte auf Meßwerte",
    .empfaengt = "empfängt Meßwerte",
    .teils_unlesbar = "empfängt Meßwerte, dazwischen unlesbare Zeilen",
    .wieder_verbunden = "wieder verbunden, warte auf Meßwerte",
    .keine = "keine Meßwerte",
    .unlesbar = "empfängt nur unlesbare Zeilen",
    .letzte_bleiben = ", letzte Werte bleiben",
    .unterbrochen = "Verbindung unterbrochen, letzte Werte bleiben",
    .ausserhalb = "Meßwert außerhalb des Bereiches: ",
    .belegt = "von einem anderen Programm belegt",
    .sperre_unlesbar = "Sperrdatei vorhanden, nicht lesbar",
    .exklusiv_ohne_Programm =
        "exklusiv belegt, kein Programm gefunden; Gerät neu anschließen gibt die Schnittstelle frei",
    .nicht_verfuegbar = "nicht verfügbar",
    .ohne_Sperre = "ohne Sperrdatei",
};

// What opening a port may meet: the device file, the terminal and its settings.
const std::vector<frm_mess_01::Systemgrund> frm_mess_01::Systemgruende{
    {ENOENT, "Gerät nicht vorhanden"},
    {ENODEV, "kein Gerät"},
    {ENXIO, "Gerät nicht angeschlossen"},
    {EACCES, "keine Berechtigung"},
    {EPERM, "nicht erlaubt"},
    {EBUSY, "Gerät belegt"},
    {EIO, "Ein-/Ausgabefehler"},
    {ENOTTY, "keine serielle Schnittstelle"},
    // A device whose driver knows no terminal query at all.
    {ENOSYS, "keine serielle Schnittstelle"},
    {EINVAL, "Einstellungen nicht möglich"},
    {ENOTDIR, "ungültiger Pfad"},
    {ELOOP, "zu viele Verknüpfungen"},
    {ENAMETOOLONG, "Name zu lang"},
    {EMFILE, "zu viele offene Dateien"},
    {ENFILE, "zu viele offene Dateien im System"},
    {ENOMEM, "zu wenig Speicher"},
    {EAGAIN, "vorübergehend nicht verfügbar"},
    {EINTR, "unterbrochen"},
};
