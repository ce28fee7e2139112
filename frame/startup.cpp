// Start-up, step by step. Up to the reading of the settings a failing step goes to the
// error protocol (whose "resume" goes on with the next step); afterwards a failing step
// is skipped silently.
#include "frame/startup.h"

#include <functional>

#include "frame/error_protocol.h"
#include "frame/form_main.h"
#include "frame/frm_languageselect.h"
#include "frame/mod01.h"
#include "frame/mod_printer_select.h"
#include "frame/settings.h"
#include "frame/settings_read_failure.h"
#include "frame/standard_case_path.h"
#include "input/form1.h"
#include "platform/dao/dao.h"
#include "platform/file/whole_file.h"
#include "platform/ini/ini.h"
#include "platform/system/system.h"
#include "platform/system/ui_service.h"
#include "platform/ui/form.h"
#include "platform/vb/vb.h"

namespace {

constexpr const char* Modul = "MODUL01";
constexpr const char* Prozedur = "S00_Start_Programminitialisierung";

std::string Zeilen(std::initializer_list<const char*> zeilen) {
    std::string text;
    for (const char* z : zeilen) {
        text += z;
        text += "\r\n";
    }
    return text;
}

// Runs one statement of the trapped part (its number stands in for the line number).
// Resume goes on with the next statement; leaving
// start-up before the main window is shown would leave a process without any window,
// so it ends the program (after the protocol's message).
void Schritt(int nummer, const std::function<void()>& schritt) {
    try {
        schritt();
    } catch (const vb::VbError& e) {
        vb::VbError fehler = e;
        if (fehler.line() == 0) fehler.setLine(nummer);
        const int16_t aktion = Fehlerprotokoll(fehler, Modul, Prozedur);
        if (aktion == Aktion_weiter) return;
        sys::End();
    }
}

// A step after the settings: a failure is passed over.
void Schritt_ohne_Meldung(const std::function<void()>& schritt) {
    try {
        schritt();
    } catch (const vb::VbError&) {
    }
}

void Menue_pruefen(ui::Menu& ja, ui::Menu& nein) {
    ja.SetChecked(true);
    nein.SetChecked(false);
}

}  // namespace

std::string Meldung_Betriebssystem(int16_t sprache) {
    if (sprache == 2)
        return Zeilen({"The application runs on the systems:", "Microsoft Windows 10 and 11 ", "",
                       "The currently used systems is none of the above", "the application can not be started.", ""});
    return Zeilen({"Das Programm ist auf den Betriebsystemen", "Microsoft Windows 10 und 11 lauffähig !", "",
                   "Das aktuelle Betriebssystem entspricht keinem dieser Systeme",
                   "das Programm kann daher nicht ordnungsgemäß ausgeführt werden.", "",
                   "Bitte fragen Sie beim Programmhersteller unter Angabe ihres ", "Betriebssystemes um ein Update nach!"});
}

std::string Meldung_Seildatenbank_fehlt(int16_t sprache) {
    if (sprache == 2)
        return Zeilen({"There is no filepath selected for using the conductor database Q-LIM !",
                       "Please select it unter the menu item:",
                       "< Settings / Specify path for conductor database (Q-LIM)...>"});
    return Zeilen({"Es wurde bisher kein Verzeichnispfad zum Zugriff auf die Seildatenbank festgelegt !",
                   "Bitte tun Sie dieses im Menüpunkt  <Einstellungen/Verzeichnispfad der Seildatenbank festlegen>"});
}

std::string Meldung_Einseil1_dat_fehlt(int16_t sprache) {
    if (sprache == 2)
        return Zeilen({"There is no connection file and path defined for communication between KYT and Q-LIM !",
                       "This application will be closed now, please start the application Q-LIM one time.",
                       "This will auto-define the connection between both applications."});
    return Zeilen({"Es wurde bisher keine Verbindungsdatei und Pfad zum Datenaustasuch der Programme WUX und QULIM "
                   "definiert!",
                   "Das Programm WUX wird nun beendet, bitte starten Sie zunächst einmalig das Programm QULIM.",
                   "Hiermit wird automatisch die benötigte Verbindung zwischen den beiden Programmen definiert."});
}

std::string M_Spezialordner_Pfad(int32_t& ordner) {
    // The input window owns the shell lookup: taking it creates and loads it hidden.
    ui::Default<Form1>();
    if (ordner != CSIDL_COMMON_APPDATA) return "";
    return sys::CommonAppDataFolder();
}

void M_Betriebssystem_Version() { Betriebssystem_Major = std::to_string(sys::OsMajorVersion()); }

void Main() { S00_Start_Programminitialisierung(vbTrue); }

void S00_Start_Programminitialisierung(int16_t Programmstart) {
    // The state as the process starts (a test may run start-up more than once).
    MOD01_Startwerte_setzen();
    // The first folder lookup loads the input window before the language is known; its
    // set-up and reset stay switched off until the program data folder is known.
    Reset_Eingaben_aktiv = vbFalse;
    Aufbau_Form1_aktiv = vbFalse;
    int32_t ordner = CSIDL_COMMON_APPDATA;

    Schritt(1, [] { frm_excel_IO_Hoehe = 10700; });
    Schritt(2, [&] { Spezialordner_Pfad = M_Spezialordner_Pfad(ordner); });
    Schritt(4, [] {
        Seildatenbank_Datenordner = Spezialordner_Pfad + "/" + "Q-LIM V.6.1";
        INI_Datei = Seildatenbank_Datenordner + "/" + INI_Dateiname;
    });
    Schritt(5, [&] { Sprachauswahl_beim_Start(Programmstart); });
    Schritt(6, [] { MOD01_Programmtexte_setzen(); });
    Schritt(7, [] {
        M_Betriebssystem_Version();
        const double major = vb::Val(Betriebssystem_Major);
        if (major < 5 || major > 11) {
            sys::MsgBox(Meldung_Betriebssystem(LangId), sys::vbCritical + sys::vbOKOnly, "");
            sys::End();
        }
    });
    Schritt(8, [] { ui::Default<form_main>().Module_verfuegbar_machen(); });
    Schritt(9, [&] {
        Spezialordner_Pfad = M_Spezialordner_Pfad(ordner);
        Datenordner = Spezialordner_Pfad + "/" + Programmordner_Name;
    });
    Schritt(10, [] {
        Worstcase_Merker = vbFalse;
        Reset_Eingaben_aktiv = vbTrue;
        Aufbau_Form1_aktiv = vbTrue;
    });

    // The settings, each read a statement of its own; the main window's menu items that
    // show a setting are ticked as it is read. The INI file is read once for all of them; one
    // that cannot be read whole is told and ends the start: no setting is taken for missing.
    {
        const ini::ReadScope INI_einmal_lesen(INI_Datei);
        Schritt(11, [] {
            if (!INI_lesbar(INI_Datei, true)) sys::End();
        });
        Schritt(11, [] {
            if (!INI_Seildatenbanknamepluspfad_lesen())
                sys::MsgBox(Meldung_Seildatenbank_fehlt(LangId), sys::vbOKOnly, "");
        });
        Schritt(11, [] {
            if (!INI_Einseil1_dat_lesen()) {
                sys::MsgBox(Meldung_Einseil1_dat_fehlt(LangId), sys::vbOKOnly, "");
                sys::End();
            }
        });
        Schritt(11, [] { INI_Berechnungsdaten_lesen(); });
        Schritt(11, [] {
            INI_Druckvorschau_lesen();
            form_main& f = ui::Default<form_main>();
            if (Druckvorschau == 1) Menue_pruefen(f.mDruckvorschau_ein, f.mDruckvorschau_aus);
            if (Druckvorschau == 2) Menue_pruefen(f.mDruckvorschau_aus, f.mDruckvorschau_ein);
        });
        Schritt(11, [] {
            INI_Vollbildmodus_lesen();
            form_main& f = ui::Default<form_main>();
            if (Vollbildmodus == 1) Menue_pruefen(f.MVollbildein, f.MVollbildaus);
            if (Vollbildmodus == 2) Menue_pruefen(f.MVollbildaus, f.MVollbildein);
        });
        Schritt(11, [] {
            Einstellung_LangId_print_lesen();
            form_main& f = ui::Default<form_main>();
            if (LangId_print == 1) Menue_pruefen(f.m_printer_german, f.m_printer_english);
            if (LangId_print == 2) Menue_pruefen(f.m_printer_english, f.m_printer_german);
        });
        Schritt(11, [] { INI_worstcasedaten_lesen(); });
        Schritt(11, [] { Standardfalldaten = INI_Standardfalldaten_lesen(); });
        Schritt(11, [] { INI_Excel_Leiterdaten_Merker_lesen(); });
        Schritt(11, [] { INI_Formel_merker_lesen(); });
        Schritt(11, [] { INI_Gravi_merker_lesen(); });
        Schritt(11, [] { Dezimaltrenner_aus_Gebietsschema_lesen(); });
        Schritt(11, [] { INI_wi_v_wi_merker_lesen(); });
        Schritt(11, [] { INI_Mess_merker_lesen(); });
        Schritt(11, [] { INI_wzsz_merker_lesen(); });
        Schritt(11, [] {
            cigre_TKW_merker = 1;
            cigre_TKW_merker_Text.assign(1, '1');  // assign(): g++ 12 warns falsely on = "1" here
        });
        Schritt(11, [] { INI_Excel_Zelle_Array_Schreiben_Merker_lesen(); });
    }
    Schritt(12, [] {
        Tabellenlauf_aktiv = vbFalse;
        Feld_fehlt_merker = vbFalse;
        Umgebtemp_merker1 = 9999;
        Umgebtemp_merker2 = 9999;
        Diagramm_Farbe_Hintergrund = 16777215;
        Messwert_Temperatur = 9999;
        Messwert_Strom = 9999;
    });

    // From here on a failing step is passed over.
    // Copies that killed saves of either program left beside the files they share, and the
    // user's journals of saves in place cut off.
    Schritt_ohne_Meldung([] {
        for (const std::string& datei : {INI_Datei, Einseil1_dat}) whole_file::RemoveStaleCopies(datei);
        whole_file::RemoveStaleJournals();
    });
    Schritt_ohne_Meldung([] { DAO_Workspace = dao::DBEngine.Workspaces(0); });
    Schritt_ohne_Meldung([] {
        Berechnungsmodus = 0;
        conductor_type = 0;
    });
    Schritt_ohne_Meldung([] { ui::Default<form_main>().M01_Vollbild_Layout(); });
    Schritt_ohne_Meldung([] { ui::Default<form_main>().Show(ui::vbModeless); });
    Schritt_ohne_Meldung([] { ui::Default<Form1>().SSTab1.SetTab(0); });
    Schritt_ohne_Meldung([] {
        Excel_Berechnungsart = 0;
        Excel_Abbruch_Merker = 0;
        Excel_geschlossen_Merker = 0;
    });
    Schritt_ohne_Meldung([] { PS_Drucker_beim_Start_setzen(); });
}
