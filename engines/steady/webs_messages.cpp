#include <initializer_list>
#include <string>

#include "engines/steady/webs_module.h"
#include "frame/mod01.h"
#include "platform/vb/vb.h"

namespace {

// Each line followed by CR LF, as the messages are built line by line.
std::string Zeilen(std::initializer_list<std::string> zeilen) {
    std::string text;
    for (const auto& z : zeilen) text += z + vb::vbCrLf;
    return text;
}

bool Deutsch() { return LangId == 1; }

}  // namespace

std::string Webs_Grashof_Frage(double V, double Ta, double Tc) {
    const std::string v = vb::Format(V, "##0.0#");
    const std::string ta = vb::Format(Ta, "###0.0");
    const std::string tc = vb::Str(Tc);
    if (Deutsch()) {
        return Zeilen({"Grashofzahl größer als 10000000 ", "Die Genauigkeit der Berechnung ",
                       "ist bei den Eingabewerten für :", "Windgeschwindigkeit: " + v + " m/s",
                       "Umgebungstemperatur: " + ta + " °C", "Leitertemperatur: " + tc + " °C",
                       "nicht mehr gewährleistet.", "Wollen Sie die Berechnung trotzdem weiterführen ? "});
    }
    return Zeilen({"Grashof number greater than 10000000 ", "The usability of the calculation ",
                   "with inpunt data :", "Wind speed: " + v + " m/s", "Ambient temperature: " + ta + " °C",
                   "conductor temperature: " + tc + " °C", "can't be granted.",
                   "Do you want to continue the calculation ? "});
}

std::string Webs_Grashof_Ende() {
    if (Deutsch()) return Zeilen({"Das Programm muß zur Erlangung eines", "definierten Zustandes leider beendet werden!"});
    return Zeilen({"For coming into a defined state, the application ", "must be closed and restarted !"});
}

std::string Webs_Mindestwind_Frage(double V, double Winkel, double W90) {
    const std::string v = vb::Format(V, "##0.0#");
    const std::string w = vb::Format(Winkel, "0#0.0");
    const std::string w90 = vb::Format(W90, "##0.0#");
    if (Deutsch()) {
        return Zeilen({"Der Betrag der im 90°-Winkel zum Leiterseil ", "angreifenden Luftgeschwindigkeit ist bei",
                       "Windgeschwindigkeit: " + v + " m/s", "und Winkel Wind/Seil : " + w + " °", "kleiner 0,2 m/s!",
                       "(Wind90 = " + w90 + " )", "",
                       "Dieser Wert für die Luftgeschwindigkeit tritt in der Praxis ",
                       "aufgrund von Bodenthermik u. freier Konvektion nicht auf! ",
                       "Wollen Sie daher mit der praxisnäheren Mindestluftgeschwindigkeit 0,2 m/s",
                       "weiterrechnen ?"});
    }
    return Zeilen({"The 90°angle amount of the wind direction ", "relative to conductor direction ",
                   "is at windspeed: " + v + " m/s", "and angle wind/condutor : " + w + " °", "less than 0,2 m/s!",
                   "(Wind90 = " + w90 + " )", "", "This value for the wind speed / air speed is because of ",
                   "ground thermic influences and convection practically never appearing! ",
                   "Would you prefer to go on calculating ",
                   "with the more practically minimum wind speed of 0,2 m/s ?"});
}

std::string Webs_Funktionsaufruf_Meldung() {
    // German whatever the language.
    return Zeilen({"Funktionsaufruf unzulässig ", "Evtl. liegt ein Eingabe-Zahlenwert ausserhalb des Zahlenbereiches",
                   " für welchen die Berechnung durchgeführt werden kann.",
                   "Bitte überprüfen u. korrigieren Sie ihre Eingabedaten", "oder starten Sie das Programm bitte neu !",
                   "Tritt dieser Fehler häufig auf", "setzen Sie sich bitte mit dem Entwickler", "in Verbindung"});
}
