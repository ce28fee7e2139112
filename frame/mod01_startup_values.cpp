/*
 * Resets the program's global state to its start values and fills the program, title, version and
 * help-document texts for both languages. MOD01_Startwerte_setzen first runs the four clear
 * procedures and empties Zustand16, then sets the texts, then fixes the markers, counters and
 * modes. MOD01_Programmtexte_setzen picks the shown texts by LangId and ends by calling
 * KS_Programmtexte_setzen, so the short-circuit part follows the same language. With a LangId
 * other than 1 or 2, every shown text keeps whatever it held before.
 */
#include "frame/mod01.h"
#include "frame/mod01_clear.h"
#include "frame/settings.h"

void MOD01_Programmtexte_setzen() {
    Programmname_de = "WUX V.8.2";
    Versionstext_de = "Version 8.2";
    Programmname_en = "KYT V.8.2";
    Versionstext_en = "Version 8.2";
    Programmtitel_de = "Stromstärke- / Temperaturberechnung von Seilen und Stromschienen";
    Programmtitel2_de = "Stromstärke- /Temperaturberechnung von Seilen und Stromschienen";
    Programmtitel_en = "Current and temperature calculations of overhead conductors and busbars";
    Programmtitel2_en = Programmtitel_en;
    Kurzanleitung_PDF_de = "wux_kurzanleitung.pdf";
    Kurzbeschreibung_PDF_de = "wux_kurzbeschreibung.pdf";
    Benutzerhandbuch_PDF_de = "wux_benutzerhandbuch.pdf";
    Kurzanleitung_PDF_en = "kyt_quicktutorial.pdf";
    Kurzbeschreibung_PDF_en = "kyt_shortdescription.pdf";
    Benutzerhandbuch_PDF_en = "kyt_usermanual.pdf";
    // The English slots of the two input helps hold the German documents.
    Eingabedaten_PDF_de = "wux_eingabedaten1.pdf";
    Leiterdaten_PDF_de = "wux_leiterdaten1_2.pdf";
    Eingabedaten_PDF_en = "wux_eingabedaten1.pdf";
    Leiterdaten_PDF_en = "wux_leiterdaten1_2.pdf";
    // The folder name takes the English program name whatever the language.
    Programmordner_Name = Programmname_en;

    // 1 selects the German texts and 2 the English ones; any other value leaves Programmname,
    // Versionstext and both titles unchanged.
    if (LangId == 1) {
        Programmname = Programmname_de;
        Versionstext = Versionstext_de;
        Programmtitel = Programmtitel_de;
        Programmtitel2 = Programmtitel2_de;
    } else if (LangId == 2) {
        Programmname = Programmname_en;
        Versionstext = Versionstext_en;
        Programmtitel = Programmtitel_en;
        Programmtitel2 = Programmtitel2_en;
    }
    // Called last so that the short-circuit texts follow the same LangId as the main texts.
    KS_Programmtexte_setzen();
}

void KS_Programmtexte_setzen() {
    // As above, a LangId other than 1 or 2 leaves both short-circuit texts as they were.
    if (LangId == 1) {
        KS_Programmtitel = "Thermische Kurzschlußfestigkeit nach IEC 865-1";
        KS_Programmname = "RUQ V.3.0";
    } else if (LangId == 2) {
        KS_Programmtitel = "Short-circuit current - Thermal effect on bare conductors and equipment";
        KS_Programmname = "VUD V.3.0";
    }
}

void MOD01_Startwerte_setzen() {
    MOD01_Programmzustand_loeschen();
    MOD01_Eingabezustand_loeschen();
    MOD01_Bereiche_Druck_Batch_loeschen();
    MOD01_Datenbankobjekte_loeschen();
    Zustand16.clear();
    Zustand0_Temp = 0;
    Zustand0_Strom = 0;

    // The texts follow whatever LangId holds at this call, because this procedure does not set
    // LangId itself.
    MOD01_Programmtexte_setzen();

    frm_excel_IO_Hoehe = 10700;
    Worstcase_Merker = vbFalse;
    Reset_Eingaben_aktiv = vbTrue;
    Aufbau_Form1_aktiv = vbTrue;
    INI_Vorgabe = INI_kein_Eintrag;
    // Einstellung_LangId_lesen falls back to this value, which selects German, when no stored
    // LangId of 1 or 2 is found.
    LangId_default = 1;
    cigre_TKW_merker = 1;
    // The marker and its text twin both start at 1 and must stay in step.
    cigre_TKW_merker_Text.assign(1, '1');  // assign(): g++ 12 warns falsely (-Wrestrict) on = "1" here

    Tabellenlauf_aktiv = vbFalse;
    Feld_fehlt_merker = vbFalse;
    Umgebtemp_merker1 = 9999;
    Umgebtemp_merker2 = 9999;
    Diagramm_Farbe_Hintergrund = 16777215;  // white
    Messwert_Temperatur = 9999;
    Messwert_Strom = 9999;
    Fehler380_Zaehler = 0;

    Berechnungsmodus = 0;
    conductor_type = 0;
    Excel_Berechnungsart = 0;
    Excel_Abbruch_Merker = 0;
    Excel_geschlossen_Merker = 0;
}
