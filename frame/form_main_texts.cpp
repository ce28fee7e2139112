// Design of the main window: start screen, menu bar with its designed captions and the
// captions of both languages.
#include "frame/form_main.h"

using ui::Kind;

namespace {

// Colour of the first copy of each label pair, the shadow.
constexpr int32_t Grau = 0x808080;
// Colour of the second copy of each label pair.
constexpr int32_t Weiss = 0xFFFFFF;

// Non-bold Arial at the given point size. Label7 and Label10 pass underline, both Label6 copies
// pass italic, and all other labels are plain.
ui::Font Arial(double size, bool underline = false, bool italic = false) {
    return ui::Font{.name = "Arial", .size = size, .bold = false, .italic = italic, .underline = underline};
}

// Builds a centred label inside Picture4 on the window colour, without a tab stop. Label6 is the
// only name with indexes 0 and 1, which form_main reaches as Label6(0) and Label6(1); every other
// label passes -1.
ui::ControlSpec Beschriftung(const char* name, int index, double left, double top, double width, double height,
                             const char* caption, int32_t farbe, ui::Font font) {
    return {.kind = Kind::Label, .name = name, .index = index, .container = "Picture4", .left = left, .top = top,
            .width = width, .height = height, .caption = caption, .tabStop = false, .foreColor = farbe,
            .backColor = form_main::Fensterfarbe, .font = font, .alignment = ui::vbCenter};
}

// Builds a menu item under parent, or in the menu bar when parent is empty. A checked value of 1
// makes it start ticked, as the German printout item and the start-dialog item do. A caption of
// "-" makes a separator, a single "&" marks the access key, and "&&" shows one ampersand.
ui::ControlSpec Menue(const char* name, const char* parent, const char* caption, int checked = 0) {
    return {.kind = Kind::Menu, .name = name, .container = parent, .caption = caption, .value = checked};
}

// Builds a borderless picture box on the window colour; an empty container places it directly on
// the form.
ui::ControlSpec Bild(const char* name, const char* container, double left, double top, double width,
                     double height) {
    return {.kind = Kind::PictureBox, .name = name, .container = container, .left = left, .top = top,
            .width = width, .height = height, .tabStop = false, .backColor = form_main::Fensterfarbe,
            .borderStyle = 0};
}

}  // namespace

// Sizes are in twips. The outer size exceeds the scale size by 120 across and 825 down. The scale
// width, 15510, is the width that Picture1 and Picture5 to Picture7 are designed with.
const ui::FormSpec form_main::Entwurf{.caption = "KYT", .left = 0, .top = 0, .width = 15630, .height = 11460,
                                      .scaleWidth = 15510, .scaleHeight = 10635};

// Picture4 sits inside Picture1 and holds every label, so moving Picture4 moves the whole start
// screen. Picture5 to Picture7 start with height 0 at top 9080; Bilder_ausrichten moves them to
// the lower edge of Picture1. Beschriftung_setzen replaces the designed name and title texts when
// LangId is 1 or 2. In each pair the second copy is offset a little: Label3 at (220, 1160) lies 17
// twips right of and 20 below Label2 at (203, 1140).
const std::vector<ui::ControlSpec> form_main::Steuerelemente{
    Bild("Picture1", "", 0, 0, 15510, Aussenbild_Hoehe),
    Bild("Picture4", "Picture1", 1875, 1590, Panel_Breite, Panel_Hoehe),
    Bild("Picture5", "", 0, 9080, 15510, 0),
    Bild("Picture6", "", 0, 9080, 15510, 0),
    Bild("Picture7", "", 0, 9080, 15510, 0),
    // Pairs: the white label lies above its grey copy, which shows as a shadow.
    Beschriftung("Label4", -1, 500, 2300, 8000, 1050, "Stromstärke- / Temperaturberechnung von Seilen && Stromschienen",
                 Grau, Arial(21.75)),
    Beschriftung("Label8", -1, 450, 4100, 7740, 500, "&&", Grau, Arial(24)),
    Beschriftung("Label7", -1, 470, 5010, 7790, 800, "RUQ V X.y", Grau, Arial(27.75, true)),
    Beschriftung("Label6", 0, 20, 5880, 8300, 1100, "Thermische Kurzschlußfestigkeit nach IEC 865-1", Grau,
                 Arial(18, false, true)),
    Beschriftung("Label2", -1, 203, 1140, 8295, 1400, "KYT V.X.y", Grau, Arial(44.25, true)),
    Beschriftung("Label3", -1, 220, 1160, 8295, 1665, "KYT V.X.y", Weiss, Arial(44.25, true)),
    Beschriftung("Label9", -1, 465, 4110, 7740, 780, "&&", Weiss, Arial(24)),
    Beschriftung("Label10", -1, 500, 5020, 7740, 975, "RUQ V X.y", Weiss, Arial(27.75, true)),
    Beschriftung("Label6", 1, 35, 5890, 8300, 690, "Thermische Kurzschlußfestigkeit nach IEC 865-1", Weiss,
                 Arial(18, false, true)),
    Beschriftung("Label5", -1, 503, 2300, 8000, 1050, "Stromstärke- / Temperaturberechnung von Seilen && Stromschienen",
                 Weiss, Arial(21.75)),

    Menue("mDauerstrom", "", "Stromstärke- / Temperaturberechnung"),
    Menue("m_Strom_Temp_stat_u_transient", "mDauerstrom", "Statische && transiente Berechnung mit Programmoberfläche"),
    Menue("mtrenn40", "mDauerstrom", "-"),
    Menue("m_St_Temp_Excel", "mDauerstrom", "Statische Berechnung mit Excel-Arbeitsmappe "),
    Menue("mtrenn141", "mDauerstrom", "-"),
    Menue("m_transient_Temp_Excel", "mDauerstrom", "Transiente (TATL-) Berechnung mit Excel-Arbeitsmappe"),
    Menue("mkurzschlußfestigkeit", "", "Thermische Kurzschlußfestigkeit nach IEC 865 (RUQ)"),
    Menue("mEinstellungen", "", "&Einstellungen"),
    Menue("mVerzeichnispfad", "mEinstellungen", "Verzeichnispfad der Seil&datenbank festlegen... "),
    Menue("mVerzeichnispfad_berech", "mEinstellungen", "Verzeichnispfad der Berechnungsdaten-Tabellen festlegen... "),
    Menue("mVerzeichnispfad_worstc", "mEinstellungen", "Verzeichnispfad der Schnellzugriff-Tabelle festlegen... "),
    Menue("mtrenn301", "mEinstellungen", "-"),
    Menue("mBerechnungs_e", "mEinstellungen", "&Berechnungs- u. Anzeige-Einstellungen festlegen..."),
    Menue("mtrenn311", "mEinstellungen", "-"),
    Menue("mDruckerEinrichten", "mEinstellungen", "Drucker einrichten"),
    Menue("mDruckvorschau", "mEinstellungen", "&Druckvorschau"),
    Menue("mDruckvorschau_ein", "mDruckvorschau", "&Ein"),
    Menue("mDruckvorschau_aus", "mDruckvorschau", "&Aus"),
    Menue("mtrenn51", "mEinstellungen", "-"),
    Menue("MVollbildmodus", "mEinstellungen", "Vollbild&modus"),
    Menue("MVollbildein", "MVollbildmodus", "&ein"),
    Menue("MVollbildaus", "MVollbildmodus", "&aus"),
    Menue("mtrenn43", "mEinstellungen", "-"),
    Menue("mlanguage", "mEinstellungen", "&Sprache"),
    Menue("mUserinterface", "mlanguage", "Ben&utzeroberfläche"),
    Menue("m_userinterface_english", "mUserinterface", "&Englisch"),
    Menue("m_userinterface_german", "mUserinterface", "&Deutsch"),
    Menue("mlanguage_print", "mlanguage", "&Ausdruck"),
    Menue("m_printer_english", "mlanguage_print", "&Englisch"),
    Menue("m_printer_german", "mlanguage_print", "&Deutsch", 1),
    Menue("m_sprachwahlprogrammstart", "mlanguage", "Sprachaus&wahl bei Programmstart anzeigen", 1),
    Menue("mtrenn44", "mEinstellungen", "-"),
    Menue("mMeßwertaufnahme", "mEinstellungen", "&Meßwertaufnahme"),
    Menue("Mhilfe", "", "&Hilfe   "),
    Menue("muserbook", "Mhilfe", "Ben&utzerhandbuch (PDF)"),
    Menue("mquicktutorial", "Mhilfe", "Kurz&anleitung (PDF)"),
    Menue("mshortdescription", "Mhilfe", "Kurz&beschreibung (PDF)"),
    Menue("mtrenn34", "Mhilfe", "-"),
    Menue("mInfo", "Mhilfe", "&Info..."),
    Menue("mBeenden", "", "&Beenden"),
};

// Each entry holds a menu name with its German and English caption. Every name must be a menu in
// Steuerelemente, because Beschriftung_setzen looks each one up by name. m_transient_Temp_Excel
// and the separators have no entry and keep their designed caption. Some German texts differ from
// the designed ones: "Einstellungen" has no access key and mDruckerEinrichten reads "Drucker
// auswählen", so these captions change once Beschriftung_setzen runs with LangId 1.
const std::vector<form_main::Menuetext> form_main::Menuetexte{
    {"mDauerstrom", "Stromstärke- / Temperaturberechnung", "Current && Temperature Calculations"},
    {"m_Strom_Temp_stat_u_transient", "Statische && transiente Berechnung mit Programmoberfläche",
     "Steady-State-/Unsteady-State calculations with user inteface"},
    {"m_St_Temp_Excel", "Statische Berechnung mit Excel-Arbeitsmappe", "Steady-State-calculations with Excel-Sheet"},
    {"mkurzschlußfestigkeit", "Thermische Kurzschlußfestigkeit nach IEC 865 (RUQ)",
     "Thermal short circuit proof  in accordance to IEC 865-1"},
    {"mEinstellungen", "Einstellungen", "Settings"},
    {"mVerzeichnispfad", "Verzeichnispfad der Seil&datenbank festlegen... ",
     "Specify path for conductor database (Q-LIM)... "},
    {"mVerzeichnispfad_berech", "Verzeichnispfad der Berechnungsdaten-Tabellen festlegen... ",
     "Specify path for calculation tables... "},
    {"mVerzeichnispfad_worstc", "Verzeichnispfad der Schnellzugriff-Tabelle festlegen... ",
     "Specify path for quick-access-table... "},
    {"mBerechnungs_e", "Berechnungs- u. Anzeige-Einstellungen festlegen...", "Specify calculation- and display-settings..."},
    {"mDruckerEinrichten", "Drucker auswählen", "Printer selection"},
    {"mDruckvorschau", "Druckvorschau", "Print preview"},
    {"mDruckvorschau_ein", "Ein", "On"},
    {"mDruckvorschau_aus", "Aus", "Off"},
    {"MVollbildmodus", "Vollbildmodus", "Full-screen mode"},
    {"MVollbildein", "ein", "On"},
    {"MVollbildaus", "aus", "Off"},
    {"mlanguage", "Sprache", "Language"},
    {"mUserinterface", "Benutzeroberfläche", "Screen"},
    {"m_userinterface_english", "Englisch", "English"},
    {"m_userinterface_german", "Deutsch", "German"},
    {"mlanguage_print", "Ausdruck", "Printer"},
    {"m_printer_english", "Englisch", "English"},
    {"m_printer_german", "Deutsch", "German"},
    {"m_sprachwahlprogrammstart", "Sprachaus&wahl bei Programmstart anzeigen",
     "Show dialog for language choice when program starts"},
    {"mMeßwertaufnahme", "Meßwertaufnahme", "Measuring Interface"},
    {"Mhilfe", "Hilfe", "Help"},
    {"muserbook", "Ben&utzerhandbuch (PDF)", "User &manual (PDF)"},
    {"mquicktutorial", "Kurz&anleitung (PDF)", "Quick &tutorial (PDF)"},
    {"mshortdescription", "Kurz&beschreibung (PDF)", "Short &description (PDF)"},
    {"mInfo", "Info...", "Info..."},
    {"mBeenden", "Beenden", "Exit"},
};

