// The local error report of the short-circuit data-set commands and dialogs.
#include "shortcircuit/ks_fehlermeldung.h"

#include <string>

#include "frame/error_protocol.h"
#include "frame/mod01.h"
#include "platform/system/ui_service.h"

using namespace ksfehler;

namespace {

void Zeilen(std::initializer_list<const char*> zeilen) {
    for (const char* z : zeilen) Meldungstext += std::string(z) + "\r\n";
}

void Zeigen(int stil, const std::string& titel) {
    sys::MsgBox(Meldungstext, stil, titel);
    sys::Ui().SetMousePointer(sys::vbArrow);
}

}  // namespace

void KS_Fehlerbeschreibung_anfuegen(const vb::VbError& e) {
    const std::string eigene = Eigene_Fehlerbeschreibung(e);
    if (!eigene.empty()) Meldungstext += "\r\n" + eigene;
}

bool KS_Lokale_Fehlermeldung(const char* kopf, const vb::VbError& e, int zeile, unsigned standard,
                             std::initializer_list<Eigener_Fall> eigene) {
    Meldungstext = kopf ? std::string(kopf) + "\r\n" : std::string();
    const int32_t n = e.number();
    for (const Eigener_Fall& f : eigene) {
        if (f.nummer != n) continue;
        if (f.ersetzen) Meldungstext.clear();
        for (const char* z : f.zeilen) Meldungstext += std::string(z) + "\r\n";
        if (!f.still) sys::MsgBox(Meldungstext, sys::vbOKOnly, sys::AppTitle());
        sys::Ui().SetMousePointer(sys::vbArrow);
        return f.weiter;
    }
    if (n == 5 && (standard & (Fall5 | Fall5_ohne_Blank))) {
        Zeilen({(standard & Fall5_ohne_Blank) ? "Funktionsaufruf unzulässig " : " Funktionsaufruf unzulässig ",
                "Ein oder einige von Ihnen eingegebenen Zahlenwerte",
                "liegen wahrscheinlich ausserhalb des Zahlenbereiches für ",
                "den die Stromstärkeberechnung durchgeführt werden kann.",
                "Es hat sich deshalb programmintern ein unzulässiger Aufruf einer",
                "einer mathematischen Funktion ergeben", "Bitte überprüfen u. korrigieren Sie ihre Eingabedaten !"});
        Zeigen(sys::vbOKOnly, sys::AppTitle());
    } else if (n == 6 && (standard & Fall6)) {
        Zeilen({" Zu hohe Werte Überlauf "});
        Zeigen(sys::vbOKOnly, sys::AppTitle());
    } else if (n == 11 && (standard & (Fall11 | Fall11_ue))) {
        Zeilen({"Ein oder einige von Ihnen eingegebenen Zahlenwerte",
                "liegen wahrscheinlich ausserhalb des Zahlenbereiches für ",
                "den die Berechnung durchgeführt werden kann.", "Es hat sich deshalb programmintern eine Division durch 0",
                "einer mathematischen Funktion ergeben",
                (standard & Fall11_ue) ? "Bitte ueberprüfen Sie ihre Eingabe auf Plausibilität bzw. Realitätsnähe"
                                       : "Bitte überprüfen Sie ihre Eingabe auf Plausibilität bzw. Realitätsnähe",
                " u. korrigieren Sie ihre Eingabedaten !"});
        Zeigen(sys::vbOKOnly, sys::AppTitle());
    } else if (n == 32755 && (standard & Fall32755)) {
        sys::Ui().SetMousePointer(sys::vbArrow);
    } else if (standard & Vorgabe) {
        Meldungstext += "Fehler " + std::to_string(n) + " bei Zeile " + std::to_string(zeile) + " aufgetreten.";
        KS_Fehlerbeschreibung_anfuegen(e);
        Zeigen(sys::vbCritical + sys::vbOKOnly, " Fehlerhafte Eingabe");
    } else {
        sys::Ui().SetMousePointer(sys::vbArrow);
    }
    return false;
}
