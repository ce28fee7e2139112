/*
 * Holds the design data of the language selection dialog: the form's size and caption, where each
 * control sits, its tab order and its caption, plus the OK and Cancel captions by language. Every
 * caption is one single string, so English and German stand side by side as separate controls.
 * Each English option button has a German label on its row, and the English check box has a German
 * label just below it.
 */
#include "frame/frm_languageselect.h"

using ui::Kind;

// The dialog speaks both languages at once: every caption is the same in both.
const ui::FormSpec frm_languageselect::Entwurf{
    .caption = "Select Language", .width = 6360, .height = 4200, .scaleWidth = 6240, .scaleHeight = 3720};

// Tab order runs Option1, Option2, chkShowOnStartup, OkButton, CancelButton (0 to 4), and the
// three picture boxes take no tab stop. OkButton is the default button and CancelButton the cancel
// button.
const std::vector<ui::ControlSpec> frm_languageselect::Steuerelemente{
    {.kind = Kind::Label, .name = "Label1", .left = 360, .top = 180, .width = 5520, .height = 255,
     .caption = "Please select your desired language..."},
    {.kind = Kind::Label, .name = "Label2", .left = 360, .top = 450, .width = 5520, .height = 255,
     .caption = "Bitte wählen Sie die gewünschte Sprache..."},
    {.kind = Kind::PictureBox, .name = "Picture1", .left = 360, .top = 900, .width = 840, .height = 480,
     .tabStop = false, .borderStyle = 0},
    {.kind = Kind::OptionButton, .name = "Option1", .left = 1440, .top = 1005, .width = 1455, .height = 255,
     .caption = "English", .tabIndex = 0},
    {.kind = Kind::Label, .name = "Label3", .left = 3000, .top = 1035, .width = 1335, .height = 255,
     .caption = "Englisch"},
    {.kind = Kind::PictureBox, .name = "Picture2", .left = 360, .top = 1560, .width = 840, .height = 480,
     .tabStop = false, .borderStyle = 0},
    {.kind = Kind::OptionButton, .name = "Option2", .left = 1440, .top = 1665, .width = 1455, .height = 255,
     .caption = "German", .tabIndex = 1},
    {.kind = Kind::Label, .name = "Label4", .left = 3000, .top = 1695, .width = 1335, .height = 255,
     .caption = "Deutsch"},
    {.kind = Kind::PictureBox, .name = "Picture3", .left = 4560, .top = 900, .width = 1320, .height = 1140,
     .tabStop = false, .borderStyle = 0},
    {.kind = Kind::CheckBox, .name = "chkShowOnStartup", .left = 360, .top = 2340, .width = 5520, .height = 255,
     .caption = "Show this dialog when program starts", .tabIndex = 2},
    {.kind = Kind::Label, .name = "Label5", .left = 615, .top = 2610, .width = 5265, .height = 255,
     .caption = "Sprachauswahl beim Programmstart anzeigen"},
    {.kind = Kind::CommandButton, .name = "OkButton", .left = 1800, .top = 3120, .width = 1215, .height = 375,
     .caption = "&OK", .tabIndex = 3, .isDefault = true},
    {.kind = Kind::CommandButton, .name = "CancelButton", .left = 3240, .top = 3120, .width = 1215, .height = 375,
     .caption = "&Cancel", .tabIndex = 4, .isCancel = true},
};

// Index 0 holds the German caption and 1 the English one, as the strings show. Neither carries the
// & access key that the layout's captions have.
const char* const frm_languageselect::OK_Beschriftung[2] = {"OK", "OK"};
const char* const frm_languageselect::Abbrechen_Beschriftung[2] = {"Abbrechen", "Cancel"};
