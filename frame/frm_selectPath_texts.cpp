/*
 * Fixed layout and texts of the path-selection dialog: the form's size, its four controls and a
 * table of four path kinds, each in German and English. Entwurf and Steuerelemente describe the
 * window. Each Pfadarten entry adds two names, a file-dialog filter pair, an extension, a further
 * filter text and a flag.
 */
#include "frame/frm_selectPath.h"

#include "platform/draw/color.h"

using ui::Kind;

// The title and the label above the path come from the path kind when the dialog is activated.
const ui::FormSpec frm_selectPath::Entwurf{.width = 15870, .height = 1950, .scaleWidth = 15750, .scaleHeight = 1470};

// Befehl3 has tab index 0 and is the default button, so Enter triggers it at once. Befehl2 is the
// cancel button, so Escape acts like Zurück. The two labels carry no caption here.
const std::vector<ui::ControlSpec> frm_selectPath::Steuerelemente{
    {.kind = Kind::Label, .name = "Bezeichnung1", .left = 360, .top = 200, .width = 15000, .height = 250,
     .foreColor = draw::RGB(64, 64, 64), .backColor = draw::RGB(192, 192, 192)},
    {.kind = Kind::Label, .name = "Bezeichnung2", .left = 300, .top = 520, .width = 15165, .height = 275,
     .foreColor = draw::vbWindowText, .backColor = draw::vbWindowBackground},
    {.kind = Kind::CommandButton, .name = "Befehl3", .left = 300, .top = 940, .width = 4575, .height = 375,
     .caption = "Pfad kontrollieren bzw. neuen Pfad festlegen", .captionEn = "Select new path / Control existing path",
     .tabIndex = 0, .isDefault = true},
    {.kind = Kind::CommandButton, .name = "Befehl2", .left = 5100, .top = 940, .width = 1275, .height = 375,
     .caption = "Zurück", .captionEn = "Back", .tabIndex = 1, .isCancel = true},
};

// An entry's position fixes which kind an index stands for, so reordering the entries changes
// every user of an index. Only the first kind has an empty extension, an empty further text, a
// program filter and a true flag. The second has nullptr where the last two have "*.mdb".
const std::array<frm_selectPath::Pfadart_Daten, 4> frm_selectPath::Pfadarten{{
    {{"Verzeichnispfad der Seildatenbank festlegen", "Select name and path of the conductor database (Q-LIM)"},
     {"Name und Pfad der Seildatenbank sind wie folgt festgelegt :",
      "Name and path of the conductor database is defined as follows :"},
     // Programs here carry no extension: the first filter lists what may be run, and a
     // chosen program is stored as chosen, nothing appended.
     "Seildatei", "Seildatenbanknamepluspfad",
     {"Ausführbare Programme|*|Alle Dateien (*)|*", "Executable programs|*|All files (*)|*"}, "", "", true},
    {{"Verzeichnispfad der Berechnungsdaten festlegen", "Select name and path of the calculation database"},
     {"Name und Pfad der Berechnungsdaten sind wie folgt festgelegt :",
      "Name and path of the calculation database is defined as follows :"},
     "WUX", "Berechnungsdaten",
     {"Access-database (*.mdb)|*.mdb|all files (*.*)|*.*", "Access-database (*.mdb)|*.mdb|all files (*.*)|*.*"},
     "mdb", nullptr, false},
    {{"Verzeichnispfad der Schnellzugriff-Tabelle Daten festlegen", "Select path of the Quick-Access-Table"},
     {"Name und Pfad der Schnellzugriff-Tabelle sind wie folgt festgelegt :",
      "Name and path of the Quick-Access-Table is defined as follows :"},
     "WUX", "worstcasedatenWUXV81", {"Access-database (*.mdb)", "Access-database (*.mdb)"}, "mdb", "*.mdb", false},
    {{"Verzeichnispfad der Standardfall-Daten festlegen", "Select name and path of the Standard-Case-Table"},
     {"Name und Pfad der Standardfall-Daten sind wie folgt festgelegt :",
      "Name and path of the Standard-Case-Table is defined as follows :"},
     "WUX", "Standardfalldaten", {"Access-database (*.mdb)", "Access-database (*.mdb)"}, "mdb", "*.mdb", false},
}};
