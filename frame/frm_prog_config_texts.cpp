/*
 * Design data of the settings dialog: the form's size, and its controls in top-to-bottom order
 * with German captions and English ones in captionEn. It also holds the two-language heat-capacity
 * message that Option18_Click shows. Option buttons name their frame as container, so their left
 * and top are counted from that frame; each frame holds one option group, whose values are
 * assigned in frm_prog_config.cpp. Tab indexes run 0 to 20 in list order and cover only the option
 * and command buttons. Option11 is the only button the layout marks, and Option17 and Option16 are
 * the only ones it disables.
 */
#include "frame/frm_prog_config.h"

using ui::Kind;

namespace {

// Heading font of the three section labels Label1, Label2 and Label3, which head the calculation,
// screen and Excel parts. It sits in an unnamed namespace, so only this file's layout uses it.
const ui::Font Ueberschrift{.name = "Arial", .size = 9.75, .bold = true};

}  // namespace

// Outer size 7815 by 11010, inner scale area 7695 by 10530. Frames that follow each other directly
// keep 105 apart: Frame1 at top 450 with height 675 ends at 1125, and Frame2 starts at 1230. The
// bottom row, Command3 and Command4 at top 9600 with height 495, ends at 10095, inside the 10530
// scale height. Command3 is the cancel button. Stan&dard-Voreinstellungen gives Command4 the
// access key D only in German, since its captionEn has no &. Label4 carries Frame8's caption on to
// a second line inside the frame.
const ui::FormSpec frm_prog_config::Entwurf{
    .caption = "Berechnungs-u. Anzeige-Einstellungen festlegen",
    .captionEn = "Specify calculation- and display settings...",
    .width = 7815, .height = 11010, .scaleWidth = 7695, .scaleHeight = 10530};

// Top to bottom; every frame 7200 twips wide at 180; yes buttons left of no buttons.
const std::vector<ui::ControlSpec> frm_prog_config::Steuerelemente{
    {.kind = Kind::Label, .name = "Label1", .left = 180, .top = 150, .width = 7320, .height = 255,
     .caption = "Berechnungseinstellungen:", .captionEn = "Calculation settings:", .font = Ueberschrift},

    {.kind = Kind::Frame, .name = "Frame1", .left = 180, .top = 450, .width = 7320, .height = 675,
     .caption = " Erdbeschleunigung: ", .captionEn = "constant of gravity: "},
    {.kind = Kind::OptionButton, .name = "Option1", .container = "Frame1", .left = 240, .top = 300, .width = 2160,
     .height = 255, .caption = " 9,80665 m /s^2", .tabIndex = 0},
    {.kind = Kind::OptionButton, .name = "Option2", .container = "Frame1", .left = 2520, .top = 300, .width = 2160,
     .height = 255, .caption = " 9,78 m /s^2", .tabIndex = 1},
    {.kind = Kind::OptionButton, .name = "Option3", .container = "Frame1", .left = 4800, .top = 300, .width = 2160,
     .height = 255, .caption = " 9,83 m /s^2", .tabIndex = 2},

    {.kind = Kind::Frame, .name = "Frame2", .left = 180, .top = 1230, .width = 7320, .height = 675,
     .caption = "Stromstärke-/ Temperatur nach Webs : Berechnung des AC-Widerstands :",
     .captionEn = "Current-/ temperature by Webs : Calculation of AC-resistance :"},
    {.kind = Kind::OptionButton, .name = "Option7", .container = "Frame2", .left = 240, .top = 300, .width = 2160,
     .height = 255, .caption = "Formel 1 ABB)", .captionEn = "Formula 1 ABB", .tabIndex = 3},
    {.kind = Kind::OptionButton, .name = "Option8", .container = "Frame2", .left = 2520, .top = 300, .width = 4560,
     .height = 255, .caption = "Formel 2 Kiessling - empfohlene Einstellung !",
     .captionEn = "Formula 2 Kiessling -  recommended setting !", .tabIndex = 4},

    {.kind = Kind::Frame, .name = "Frame4", .left = 180, .top = 2010, .width = 7320, .height = 675,
     .caption = "Berücksichtigung Sommer-/ Winterzeit bei Bestimmung des Sonnen-Einstrahlwinkels:",
     .captionEn = "Consideration summertime / wintertime for determination of sun radiation angle:"},
    {.kind = Kind::OptionButton, .name = "Option9", .container = "Frame4", .left = 240, .top = 300, .width = 1800,
     .height = 255, .caption = "ja", .captionEn = "yes", .tabIndex = 5},
    {.kind = Kind::OptionButton, .name = "Option4", .container = "Frame4", .left = 2520, .top = 300, .width = 1800,
     .height = 255, .caption = "nein", .captionEn = "no", .tabIndex = 6},

    {.kind = Kind::Frame, .name = "Frame9", .left = 180, .top = 2790, .width = 7320, .height = 975,
     .caption = "Stromstärke/ Temperatur nach Cigre TB 207 : Berechnung ...",
     .captionEn = "Current-/ temperature by Cigre TB 207 : Calculation ..."},
    {.kind = Kind::OptionButton, .name = "Option19", .container = "Frame9", .left = 240, .top = 300, .width = 6840,
     .height = 255, .caption = "mit Berücksichtigung T-Koeffizient Wärmekapazität (dringend empfohlen) ",
     .captionEn = "with consideration Temp.-coefficient heat capacity (strongly recommended) ", .tabIndex = 7},
    {.kind = Kind::OptionButton, .name = "Option18", .container = "Frame9", .left = 240, .top = 600, .width = 6840,
     .height = 255, .caption = "ohne Berücksichtigung T-Koeffizient Wärmekapazität ",
     .captionEn = "without consideration Temp.-coefficient heat capacity ", .tabIndex = 8},

    {.kind = Kind::Frame, .name = "Frame8", .left = 180, .top = 3870, .width = 7320, .height = 1215,
     .caption = "Einstellung Dezimaltrennzeichen bei Zahlen - wird vom Gebietschema ",
     .captionEn = "Decimal separator setting of numbers is given by MS Windows  "},
    {.kind = Kind::Label, .name = "Label4", .container = "Frame8", .left = 240, .top = 240, .width = 6840,
     .height = 255, .caption = " von MS-Windows Gebietsschema vorgegeben:", .captionEn = "country setting:"},
    {.kind = Kind::OptionButton, .name = "Option17", .container = "Frame8", .left = 240, .top = 540, .width = 6840,
     .height = 255, .caption = "Komma ( , ) als Dezimaltrennzeichen = deutsches Zahlenformat",
     .captionEn = "comma ( , ) as decimal separator= german format", .enabled = false, .tabIndex = 9},
    {.kind = Kind::OptionButton, .name = "Option16", .container = "Frame8", .left = 240, .top = 840, .width = 6840,
     .height = 255, .caption = "Punkt ( . ) als Dezimaltrennzeichen = englisches (US) Zahlenformat ",
     .captionEn = "dot ( . ) as decimal separator = english format (US) ", .enabled = false, .tabIndex = 10},

    {.kind = Kind::Frame, .name = "Frame3", .left = 180, .top = 5190, .width = 7320, .height = 675,
     .caption = "Unterschreitung der empfohlenen Mindestwerte für Nachvermessung anzeigen: ",
     .captionEn = "Show falling below recommended minimas for span measuring: "},
    {.kind = Kind::OptionButton, .name = "Option5", .container = "Frame3", .left = 240, .top = 300, .width = 1800,
     .height = 255, .caption = "ja", .captionEn = "yes", .tabIndex = 11},
    {.kind = Kind::OptionButton, .name = "Option6", .container = "Frame3", .left = 2520, .top = 300, .width = 1800,
     .height = 255, .caption = "nein", .captionEn = "no", .tabIndex = 12},

    {.kind = Kind::Label, .name = "Label2", .left = 180, .top = 6030, .width = 7320, .height = 255,
     .caption = "Anzeigeeinstellungen:", .captionEn = "Screen settings ", .font = Ueberschrift},

    {.kind = Kind::Frame, .name = "Frame7", .left = 180, .top = 6345, .width = 7320, .height = 675,
     .caption = "Eingabe-/Anzeigefelder für evtl. vorhandene Strom-Messwerte anzeigen :",
     .captionEn = "Show input data fields for eventually available measured current values :"},
    {.kind = Kind::OptionButton, .name = "Option15", .container = "Frame7", .left = 240, .top = 300, .width = 1800,
     .height = 255, .caption = "ja", .captionEn = "yes", .tabIndex = 13},
    {.kind = Kind::OptionButton, .name = "Option14", .container = "Frame7", .left = 2520, .top = 300, .width = 1800,
     .height = 255, .caption = "nein", .captionEn = "no", .tabIndex = 14},

    {.kind = Kind::Label, .name = "Label3", .left = 180, .top = 7185, .width = 7320, .height = 255,
     .caption = "Einstellungen Performance /Zeitdauer Excel - Berechnung",
     .captionEn = "Settings Performance /Time duration Excel - Calculation", .font = Ueberschrift},

    {.kind = Kind::Frame, .name = "Frame6", .left = 180, .top = 7500, .width = 7320, .height = 975,
     .caption = "Datenübertragung WUX => Excel    ", .captionEn = "Datenübertragung KYT => Excel    "},
    {.kind = Kind::OptionButton, .name = "Option12", .container = "Frame6", .left = 240, .top = 300, .width = 6840,
     .height = 255, .caption = "... Zeile pro Zeile = performanter bei Berechnung bis ca. 10 Zeilen",
     .captionEn = "- line per line = better performance for calculations up to approx. 10 lines", .tabIndex = 15},
    {.kind = Kind::OptionButton, .name = "Option13", .container = "Frame6", .left = 240, .top = 600, .width = 6840,
     .height = 255, .caption = "... als Array = performanter bei Berechnung von 10 bis max. Zeilenanzahl (2000)",
     .captionEn = "- as an array = better performance when calculating 10 - max. number of lines (2000)",
     .tabIndex = 16},

    {.kind = Kind::Frame, .name = "Frame5", .left = 180, .top = 8580, .width = 7320, .height = 675,
     .caption = "Programmtest: Schaltflächen für Erzeugung/Auswertung Zufallszahlen Excel-Datenblatt anzeigen :",
     .captionEn = "Programmtest: Show buttons for generating randomized values Excel-Data-Sheet:"},
    {.kind = Kind::OptionButton, .name = "Option10", .container = "Frame5", .left = 240, .top = 300, .width = 1800,
     .height = 255, .caption = "Ja", .captionEn = "Yes", .tabIndex = 17},
    {.kind = Kind::OptionButton, .name = "Option11", .container = "Frame5", .left = 2520, .top = 300, .width = 1800,
     .height = 255, .caption = "Nein", .captionEn = "No", .tabIndex = 18, .value = 1},

    {.kind = Kind::CommandButton, .name = "Command3", .left = 180, .top = 9600, .width = 2400, .height = 495,
     .caption = "Zurück", .captionEn = "Back", .tabIndex = 19, .isCancel = true},
    {.kind = Kind::CommandButton, .name = "Command4", .left = 4980, .top = 9600, .width = 2400, .height = 495,
     .caption = "Stan&dard-Voreinstellungen", .captionEn = "Standard settings", .tabIndex = 20},
};

// Title of the message box by language, [0] German and [1] English. Option18_Click picks it with
// LangId - 1, so LangId 1 gives German, LangId 2 gives English, and only those two languages show
// the message.
const char* const frm_prog_config::Waermekapazitaet_Titel[2] = {"Option Temperaturkoeffizient Wärmekapazität",
                                                                 "Option temperature coeffizient heat capacity"};

// Message lines by language, indexed like the title. Option18_Click appends CR LF to each line, so
// the empty string becomes a blank line between the two paragraphs. The German text has 8 lines
// and the English text 7, since each vector may have any length. The text says the option lasts
// only for the current run, which fits Option18_Click leaving the INI file unwritten.
const std::vector<std::string> frm_prog_config::Waermekapazitaet_Zeilen[2] = {
    {
        "Diese Option läßt sich nicht dauerhaft konfigurieren.",
        "Die Option wird nach Programmende gelöscht und ",
        "und nicht in abgespeicherte Berechnungsdatensätze übernommen.",
        "",
        "Die Option dient einzig zum Vergleich der Ergebnisse",
        "mit Berechnungsergebnissen von aktuellen Konkurrenzprodukten ",
        "(März 2005) welche diese fehlerhafte Vereinfachung",
        "nach unserer Meinung evtl. anwenden.",
    },
    {
        "This option is a non-permanet setting",
        "and will be deleted after finishing the program",
        "und will not be saved in calculated data records.",
        "",
        "This option is only to compare result",
        "with results from extern products, who partly  ",
        "are making this simplificatition !",
    },
};
