// Design of the Excel batch window: geometry (twips) and captions in both languages.
#include "excel/frm_excel_IO.h"

#include "platform/draw/color.h"
#include "platform/ui/controls.h"

using ui::Kind;

namespace {
const ui::Font Schrift{.name = "MS Sans Serif", .size = 8.25};
const ui::Font Schrift_fett{.name = "MS Sans Serif", .size = 9.75, .bold = true};
}  // namespace

const ui::FormSpec frm_excel_IO::Entwurf{.caption = "Berechnungen mit Excel-Arbeitsmappe",
                                         .captionEn = "Calculations with Excel sheet",
                                         .width = 12030,
                                         .height = 10700,
                                         .scaleWidth = 11910,
                                         .scaleHeight = 10260};

const std::vector<ui::ControlSpec> frm_excel_IO::Steuerelemente{
    {.kind = Kind::Label, .name = "Label4", .left = 50, .top = 159, .width = 11700, .height = 424,
     .font = Schrift_fett, .alignment = ui::vbCenter},
    {.kind = Kind::Frame, .name = "Frame2", .left = 50, .top = 636, .width = 11700, .height = 689,
     .caption = "Vorauswahl Excel-Berechnung mit / ohne Editier-Option von Leiterdaten in Arbeitsblatt < "
                "variable_input_result >",
     .captionEn = "Pre-selection Excel calculation with / without editing option for conductor data in "
                  "worksheet < variable_input_result >",
     .font = Schrift},
    {.kind = Kind::OptionButton, .name = "Option8", .container = "Frame2", .left = 100, .top = 250, .width = 5800,
     .height = 350, .caption = " ohne Leiterdaten in Arbeitsblatt < variable_input_result > (cfix.xlsx)",
     .captionEn = " without conductor data in worksheet < variable_input_result > (cfix.xlsx)", .tabIndex = 0,
     .font = Schrift},
    {.kind = Kind::OptionButton, .name = "Option7", .container = "Frame2", .left = 5950, .top = 250,
     .width = 5650, .height = 350,
     .caption = " mit Leiterdaten in Arbeitsblatt < variable_input_result >  (cvar.xlsx)",
     .captionEn = " with conductor data in worksheet < variable_input_result > (cvar.xlsx)", .tabIndex = 1,
     .font = Schrift},
    {.kind = Kind::Label, .name = "Label3", .left = 540, .top = 1590, .width = 10900, .height = 424,
     .caption = "Bitte stellen Sie vor dem Start der Berechnung sicher, daß die zu verarbeitende Excel - "
                "Arbeitsmappe in Excel geschlossen wurde - da sonst Zugriffskonflikte auftreten, die evtl. durch "
                "Windows-Neustart behoben werden müssen !  ",
     .captionEn = "Please be sure that the Excel sheet in use is closed in MS Excel before running the "
                  "calculation, otherwise there will occur errors and you probably need to restart MS Windows !",
     .foreColor = draw::vbRed, .font = Schrift, .alignment = ui::vbCenter},
    {.kind = Kind::CommandButton, .name = "Command1", .left = 540, .top = 2226, .width = 10900, .height = 435,
     .caption = "Auswahl Arbeitsmappe u. Start der Berechnung", .captionEn = "Select Excel sheet and start calculation",
     .tabIndex = 2, .font = Schrift},
    {.kind = Kind::Label, .name = "Bezeichnung8", .left = 3000, .top = 2915, .width = 5700, .height = 225,
     .caption = "Programmfortschritt", .captionEn = "Application progress ", .font = Schrift,
     .alignment = ui::vbCenter},
    {.kind = Kind::Label, .name = "Bezeichnung7", .left = 5460, .top = 3180, .width = 510, .height = 255,
     .caption = "0", .font = Schrift, .alignment = ui::vbRightJustify},
    {.kind = Kind::Label, .name = "Bezeichnung6", .left = 6000, .top = 3180, .width = 255, .height = 255,
     .caption = "%", .font = Schrift},
    {.kind = Kind::Label, .name = "Bezeichnung4", .left = 540, .top = 3392, .width = 10900, .height = 300,
     .foreColor = draw::vbRed, .font = Schrift, .borderStyle = 1},
    {.kind = Kind::Label, .name = "Bezeichnung5", .left = 540, .top = 3403, .width = 0, .height = 270,
     .backColor = draw::vbGreen, .font = Schrift},
    {.kind = Kind::Line, .name = "Linie5", .left = 540, .top = 3392, .width = 540, .height = 3692},
    {.kind = Kind::Line, .name = "Linie6", .left = 11435, .top = 3392, .width = 11435, .height = 3692},
    {.kind = Kind::Label, .name = "Label6", .left = 3000, .top = 3816, .width = 5700, .height = 225,
     .caption = "aktuelle Berechnungsdauer:", .captionEn = "aktuelle Berechnungsdauer:", .visible = false,
     .font = Schrift, .alignment = ui::vbCenter},
    {.kind = Kind::Label, .name = "Label5", .left = 540, .top = 4028, .width = 10900, .height = 239,
     .caption = "Die Dauer der Berechnung kann je nach Anzahl Berechnungszeilen ( max. 2000) und Spalten (max. "
                "20) bis zu 4-5 Stunden betragen !",
     .captionEn = "The response time of the calculation can take up to 4-5 hours depending on the number of "
                  "calculation lines (max 2000) and columns (max 20) !",
     .visible = false, .foreColor = 0x808080, .font = Schrift, .alignment = ui::vbCenter},
    {.kind = Kind::Label, .name = "Label1", .left = 540, .top = 4346, .width = 10900, .height = 3180,
     .caption = "", .backColor = draw::vbWhite, .font = Schrift, .borderStyle = 1},
    {.kind = Kind::Label, .name = "Label2", .left = 540, .top = 7526, .width = 10900, .height = 2120,
     .caption = "", .backColor = draw::vbWhite, .font = Schrift, .borderStyle = 1},
    {.kind = Kind::CommandButton, .name = "Command2", .left = 540, .top = 9752, .width = 4000, .height = 360,
     .caption = "Aktuelle Arbeitsmappe in Excel öffnen", .captionEn = "Open selected Excel sheet with Excel program",
     .tabIndex = 3, .font = Schrift},
    {.kind = Kind::CommandButton, .name = "Command3", .left = 4900, .top = 9752, .width = 3100, .height = 380,
     .caption = "Excel-Berechnung &abbrechen", .captionEn = "Exit Excel calculation", .enabled = false,
     .tabIndex = 4, .font = Schrift},
    {.kind = Kind::CommandButton, .name = "Command6", .left = 8350, .top = 9752, .width = 3100, .height = 380,
     .caption = "Fenster schließen", .captionEn = "Close windows", .tabIndex = 5, .font = Schrift},
    {.kind = Kind::CommandButton, .name = "Command4", .left = 540, .top = 10706, .width = 4750, .height = 380,
     .caption = "Auswahl Arbeitsmappe / Generierung zufälliger Datensätze",
     .captionEn = "Select Excel sheet and start generation of random data sets", .visible = false, .tabIndex = 6,
     .font = Schrift},
    {.kind = Kind::CommandButton, .name = "Command5", .left = 5640, .top = 10706, .width = 5800, .height = 380,
     .caption = "Auswahl Arbeitsmappe u. Auswertung Abweichungen Cigre / Webs / Kirn",
     .captionEn = "Select Excel sheet and calculate deviation Cigre / Webs / Kirn", .visible = false,
     .tabIndex = 7, .font = Schrift},
};

const char* const frm_excel_IO::Titel_Berechnungsart[2][2]{
    {"Statische Berechnung", "Static calculation"},
    {"Transiente Berechnung", "Transient calculation"},
};
