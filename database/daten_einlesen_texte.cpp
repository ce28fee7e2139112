#include "database/daten_einlesen_texte.h"

#include <initializer_list>

#include "frame/mod01.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"

namespace {

// The loader's messages end their lines with a line feed and a carriage return, in this
// order; an empty entry is an empty line.
const std::string kLfCr = "\n\r";

std::string Zeilen(std::initializer_list<std::string> zeilen, bool nach_letzter) {
    std::string t;
    std::size_t i = 0;
    for (const std::string& z : zeilen) {
        t += z;
        if (++i < zeilen.size() || nach_letzter) t += kLfCr;
    }
    return t;
}

}  // namespace

std::string Altversion_Meldung(int16_t sprache) {
    if (sprache == 2)
        return Zeilen({"You have read in a data file of former Versions of the application KYT / WUX (WUX 2.5 - 3.5).",
                       "The method of calculation wasn't saved, you have to select it one more time",
                       "Do this after the read-in of this data file.", "",
                       "Eventually you have to add more input values.",
                       "You will see this by detailed occurring error messages.", ""},
                      true);
    return Zeilen({"Sie haben einen Datensatz aus früheren Versionen von KYT bzw. WUX eingelesen (WUX 2.5 - 3.5).",
                   "Das Berechnungsverfahren wurde in diesen Versionen nicht mit abgespeichert",
                   "und muß neu ausgewählt werden.", "",
                   "Treffen Sie Ihre Auswahl des Berechnungsverfahrens bitte nach dem Einlesen.", "",
                   "Bitte beachten Sie, daß evtl. nach Einlesen zusätzliche Eingabedaten ergänzt werden müssen",
                   "Sie werden bei Bedarf mit einer entsprechenden Fehlermeldung darauf hingewiesen.", "",
                   "Bitte beachten Sie, daß bei Auswahl des CIGRE-Verfahrens zusätzliche Eingabedaten",
                   "für das Leiterseil benötigt werden. Diese müssen Sie in der Seildatenbank eingeben",
                   "und das Seil erneut ins Berechnungsprogramm übernehmen."},
                  true);
}

std::string Schwerkraft_Frage(int16_t sprache, double gespeichert, double aktuell) {
    const std::string g1 = vb::CStr(gespeichert), g = vb::CStr(aktuell);
    if (sprache == 2)
        return Zeilen({"The setting : constant of gravity", "of the read-in data file", "is " + g1 + " m/s^2 !", "",
                       "The currently used setting ", "for  constant of gravity", "is " + g + " m/s^2 !", "",
                       "Will you take over the setting", "of the read-in data file ?"},
                      false);
    return Zeilen({"Die Berechnungseinstellung <Erdbeschleunigung>", "des einzulesenden Datensatzes",
                   "ist zu " + g1 + " m/s^2 angenommen !", "", "Die aktuell verwendete Berechnungseinstellung ",
                   "für die <Erdbeschleunigung>", "ist zu " + g + " m/s^2 angenommen !", "",
                   "Soll die Berechnungseinstellung des einzulesenden",
                   "Datensatzes für <Erdbeschleunigung> übernommen werden ?"},
                  false);
}

std::string Formel_Frage(int16_t sprache, bool f1) {
    if (sprache == 2)
        return Zeilen({"The setting : Calculation of AC-resistance", "of the read-in data file",
                       f1 ? "is < formula 1(ABB) >" : "is < formula 2(Kiessling)>", "", "The currently used setting ",
                       "for the calculation of AC-resistance",
                       f1 ? "is < formula 2(Kiessling) >" : "is < formula 1(ABB) >", "",
                       "Will you take over the setting", "of the read-in data file ?"},
                      false);
    return Zeilen({"Die Einstellung <Berechnung des Wechselstromwiderstandsbelages>",
                   f1 ? "des einzulesenden Datensatzes ist auf < Formel 1(ABB)> gesetzt !"
                      : "des einzulesenden Datensatzes ist auf < Formel 2(Kiessling)> gesetzt !",
                   "", "Die aktuell verwendete Einstellung ",
                   f1 ? "ist auf < Formel 2(Kiessling)> gesetzt!" : "ist auf < Formel 1(ABB)> gesetzt!", "",
                   "Soll die Berechnungseinstellung des ",
                   "einzulesenden Datensatzes zur Berechnung des Wechselstromwiderstandsbelages übernommen werden ?"},
                  false);
}

std::string Sommerzeit_Frage(int16_t sprache, bool ja) {
    if (sprache == 2)
        return Zeilen({"The setting : Consideration summertime / wintertime", "of the read-in data file",
                       ja ? "is set on: < yes >" : "is set on: < no >", "", "The currently used setting for",
                       "consideration of summertime / wintertime", ja ? "is set on: < no >" : "is set on: < yes >", "",
                       "Will you take over the setting", "of the read-in data file ?"},
                      false);
    return Zeilen({"Die Einstellung <Berücksichtigung der Sommer-/Winterzeit", "bei Bestimmung des Sonneneinstrahlwinkels >",
                   ja ? "des einzulesenden Datensatzes ist auf < ja > gesetzt !"
                      : "des einzulesenden Datensatzes ist auf < nein > gesetzt !",
                   "", "Die aktuell verwendete Einstellung ",
                   ja ? "ist auf < nein > gesetzt!" : "ist auf < ja > gesetzt!", "",
                   "Soll die Berechnungseinstellung des ",
                   "einzulesenden Datensatzes zur Berechnung des Sonneneinstrahlwinkels übernommen werden ?"},
                  false);
}

std::string Ladefehler_Meldung(int16_t sprache, const std::string& feld) {
    if (sprache == 2)
        return "The data record cannot be read in: the field " + feld + " holds no valid value." + vb::vbCrLf +
               "Your current input data have been kept.";
    return "Der Datensatz kann nicht eingelesen werden: das Feld " + feld + " enthält keinen gültigen Wert." +
           vb::vbCrLf + "Ihre bisherigen Eingabedaten bleiben erhalten.";
}

void Ladefehler_zeigen(int16_t sprache, const std::string& feld) {
    Meldungstext = Ladefehler_Meldung(sprache, feld);
    sys::MsgBox(Meldungstext, sys::vbCritical, "");
}
