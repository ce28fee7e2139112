/*
 * Confirmation boxes and key filters shared by the input windows. The two questions take their
 * text by LangId and leave the answer in MsgBox_Antwort. The filters take a KeyPress code by
 * reference and drop a key by setting it to 0.
 */
#include <string>

#include "frame/mod01.h"
#include "frame/modul_h.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"

// With LangId neither 1 nor 2, no question is asked and the program keeps running.
void H_Programm_beenden() {
    if (LangId == 1) {
        Meldungstext = "Wollen Sie das Programm wirklich abbrechen bzw. beenden? ";
    } else if (LangId == 2) {
        Meldungstext = "Do you really want to close the application ?";
    } else {
        return;
    }
    MsgBox_Antwort = static_cast<int16_t>(sys::MsgBox(Meldungstext, sys::vbYesNo + sys::vbExclamation, ""));
    // Only an explicit Yes ends: Escape or the close box answer No.
    if (MsgBox_Antwort == sys::vbYes) sys::End();
}

// Unlike H_Programm_beenden, an unknown LangId still shows a box, with whatever Meldungstext last
// held.
bool H_Neue_Berechnung_bestaetigt() {
    if (LangId == 1)
        Meldungstext = "Alle ungespeicherten Daten der aktuellen Berechnung gehen verloren! "
                       "Wollen Sie wirklich eine neue Berechnung durchfuehren ?";
    else if (LangId == 2)
        Meldungstext = "All unsaved input data of this calculation will be lost! "
                       "Do you really want to start new calculation ?";
    MsgBox_Antwort = static_cast<int16_t>(sys::MsgBox(Meldungstext, sys::vbYesNo + sys::vbExclamation, Programmname));
    return MsgBox_Antwort == sys::vbYes;
}

// Digits and backspace (8) pass; every other key, including separators and minus, becomes 0.
void H_Ziffern_Tastenfilter(int16_t& KeyAscii) {
    if ((KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == 8) return;
    KeyAscii = 0;
}

void H_Dezimaltrenner_Tastenpruefung(int16_t& KeyAscii) {
    char gilt;
    char falsch;
    // Merker 1 makes the comma valid and the point wrong; 2 does the reverse.
    if (Punkt_Komma_Format_merker == 1) {
        gilt = ',';
        falsch = '.';
    } else if (Punkt_Komma_Format_merker == 2) {
        gilt = '.';
        falsch = ',';
    } else {
        return;  // no separator chosen: every key passes
    }
    if ((KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == 8) return;
    // The minus sign passes wherever it is typed; its position is not checked here.
    if (KeyAscii == '-') return;
    if (KeyAscii == gilt) return;
    // Only the wrong separator earns a message; letters and other keys fall through and are
    // dropped silently. Example: with merker 1, typing '.' shows the comma message, then the key
    // becomes 0.
    if (KeyAscii == falsch) {
        std::string zeile1;
        std::string zeile2;
        std::string titel;
        const bool komma = (Punkt_Komma_Format_merker == 1);
        if (LangId == 1) {
            titel = "Unzulässige Eingabe!";
            zeile1 = komma ? "Als Dezimaltrennzeichen ist im Windows-Benutzerprofil das Dezimalkomma ( , ) eingestellt."
                           : "Als Dezimaltrennzeichen ist im Windows-Benutzerprofil der Dezimalpunkt ( . ) eingestellt.";
            zeile2 = komma ? "Bitte geben Sie deshalb zur Trennung des ganzzahligen und des gebrochenens Teils einer Zahl "
                             "das Komma als Dezimaltrennzeichen ein!"
                           : "bitte geben Sie deshalb zur Trennung des ganzzahligen und des gebrochenens Teils einer Zahl "
                             "den Punkt als Dezimaltrennzeichen ein!";
        } else if (LangId == 2) {
            titel = "Input inadmissible!";
            zeile1 = komma ? "The decimal comma ( , ) is set as the decimal separator in the Windows user profile."
                           : "The decimal point ( . ) is set as the decimal separator in the Windows user profile.";
            zeile2 = komma ? "So please specify the comma as decimal separatorto separate the integer part and the "
                             "fraction part!"
                           : "So please specify the point as decimal separator to separate the integer part and the "
                             "fraction part!";
        }
        // With LangId neither 1 nor 2 no box appears, but the key is still dropped.
        if (!titel.empty()) {
            Eingabemeldung = zeile1 + vb::vbCrLf + zeile2;
            sys::MsgBox(Eingabemeldung, sys::vbCritical, titel);
        }
    }
    KeyAscii = 0;
}
