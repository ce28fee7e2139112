// Warnings about Webs and Kirn results outside their measuring recommendations: one
// message per recommendation not met; nothing is changed or refused.
#include <cmath>
#include <string>
#include <vector>

#include "frame/mod01.h"
#include "input/m01_berechnung.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"

namespace {

// The Webs and Kirn searches leave this mark when they found nothing.
constexpr double Kein_Wert = 9999;

// Formats a number with a vb::Format pattern such as "##0.0", which gives one decimal.
std::string F(double v, const char* muster) { return vb::Format(v, muster); }

// Lines joined with CR LF; mit_ende adds one after the last line.
void Zeigen(const std::string& titel, const std::vector<std::string>& zeilen, bool mit_ende = true) {
    // Meldungstext is a shared global and is rebuilt from nothing for each message, so text from
    // an earlier message never carries over.
    Meldungstext.clear();
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        Meldungstext += zeilen[i];
        // With three lines, mit_ende true puts CR LF after all three; mit_ende false puts it only
        // after the first two.
        if (i + 1 < zeilen.size() || mit_ende) Meldungstext += "\r\n";
    }
    // Every recommendation box has only an OK button and the critical icon, so the user can
    // acknowledge it but not refuse it.
    sys::MsgBox(Meldungstext, sys::vbOKOnly + sys::vbCritical, titel);
}

// The angle and the wind component across the conductor are formatted once and then used in the
// text of either language.
void Webs_Meldung() {
    const std::string winkel = F(Winkel_Wind_Leiter, "##0.0");
    const std::string wind90 = F(Wind90, "##0.0#");
    if (LangId == 1)
        Zeigen("Wichtige Anmerkung zum Berechnungsergebnis nach Webs:",
               {"Der Winkel zwischen Leiterseil u. angreifender Luftgeschwindigkeit",
                "beträgt " + winkel + " ° und ist damit kleiner 60° bzw. größer 120°!", "",
                "Bei Verwendung des Berechnungsergebnisses zur", "Ermittlung der Dauerstrombelastbarkeit nach Webs",
                "wird empfohlen, den Betrag der im 90°-Winkel zum Leiterseil",
                "angreifenden Luftgeschwindigkeit (= " + wind90 + " m/s)", "als Windgeschwindigkeit zu verwenden",
                "und die Windrichtung auf einen Wert abzuändern", "welcher 90° zur Seilrichtung ergibt !", "",
                "Siehe auch Benutzerhandbuch, Abschnitt:", "Empfehlungen für die Berechnung der Dauerstrombelastbarkeit",
                "von Freileitungen bei variablen Umgebungsparametern"});
    else
        Zeigen("Important remark to calculation result by Webs:",
               {"The angle betwenn conductor and wind vector",
                "is " + winkel + " ° and more little than 60° or bigger than 120°!", "",
                "To use the results to get knowledge about the", "permanent steady-state current by Webs",
                "it is recommended, to use the amount of the wind vector with 90°-angle to conductor", "as wind speed",
                "and to change the wind direction angle to an value", "which completes to 90° to conductor direction !",
                "", "See also in KYT-userbook - chapter:",
                "Recommendations for calculation the permanent steady-state current",
                "of overhead conductors at variable ambient parameters"});
}

// The wind speed, the angle and the wind component across the conductor are all quoted, and the
// text ends without a final line break.
void Kirn_Meldung_1() {
    const std::string wind = F(Windgeschwindigkeit, "##0.0#");
    const std::string winkel = F(Winkel_Wind_Leiter, "##0.0");
    const std::string wind90 = F(Wind90, "##0.0#");
    if (LangId == 1)
        Zeigen("Empfehlung 1 für Nachvermessung unterschritten:",
               {"Der Betrag der im 90°-Winkel zum Leiterseil angreifenden Luftgeschwindigkeit",
                "ist bei Windgeschwindigkeit: " + wind + " m/s " + "und Anströmwinkel Wind/Seil : " + winkel + " °",
                "= " + wind90 + " m/s u. damit kleiner als der Wert 0,6 m/s!", "",
                "Ein Wert kleiner 0.6 m/s für die Luftgeschwindigkeit liefert",
                "bei Anströmwinkeln Wind/Seil kleiner 20° bzw. größer 160°",
                "bei Eingabe von real gemessenen Werten zur Verwendung",
                "bei der Nachvermessung von Freileitungsspannfeldern", "aufgrund möglicher Diskrepanz",
                "zwischen Meßwert u. tatsächlich für die Wärmeabfuhr", "vorhandener Luftgeschwindigkeit keine Sicherheit",
                "daß die hiermit berechnete Seiltemperatur", "innerhalb der Grenze +/- 3 K zur Realität liegt !",
                "Es können bei Unterschreitung der Empfehlung ",
                "im Einzelfall Abweichungen bis zu +/- 7 K auftreten !"},
               false);
    else
        Zeigen("Recommendation 1 for measuring of span fields failed:",
               {"The amount of the wind speed at 90° to conductor orientation",
                "is at wind speed: " + wind + " m/s " + "and angle wind / conductor : " + winkel + " °",
                "= " + wind90 + " m/s and thereby more little as the value 0,6 m/s!", "",
                "A wind speed value more little than 0.6 m/s delivers",
                "by angles wind / conductor more little than 20° or bigger than 160°",
                "for use to measuring of span fields",
                "no security the calculated conductor temperature is between the range", "of +/- 3 K to reality !",
                "In this case there can be differences up to +/- 7 K", "in extreme cases !"},
               false);
}

// The message quotes no figures: the test on the current is made by the caller.
void Kirn_Meldung_2() {
    if (LangId == 1)
        Zeigen("Empfehlung 2 für Nachvermessung unterschritten:",
               {"Die eingegebene Stromstärke ist wesentlich höher", "als die Nennstromstärke des Seiles !",
                "Aufgrund fehlender Vergleiche Meßwerte/Berechnungswerte", "kann nicht sichergestellt werden",
                "daß die hiermit berechnete Seiltemperatur", "innerhalb der Grenze +/- 3 K zur Realität liegt !"});
    else
        Zeigen("Recommendation 2 for measuring of span fields failed:",
               {"The input current is much higher than the allowable staead-state current of the conductor",
                "There is no security the calculated conductor temperature ",
                "is between the range of +/- 3 K to reality !"});
}

// Quotes the Kirn temperature with one decimal.
void Kirn_Meldung_3() {
    const std::string temp = F(Leitertemp_kirn, "##0.0");
    if (LangId == 1)
        Zeigen("Empfehlung 3 für Nachvermessung unterschritten:",
               {"Die nach Kirn berechnete Seiltemperatur beträgt", temp + " °C" + "und damit mehr als 65 °C!",
                "Aufgrund fehlender Vergleiche Meßwerte/Berechnungswerte", "für diesen Temperaturbereich",
                "kann nicht sichergestellt werden", "daß die hiermit berechnete Seiltemperatur",
                "innerhalb der Grenze +/- 3 K zur Realität liegt !"});
    else
        Zeigen("Recommendation 3 for measuring of span fields failed:",
               {"The calculated conductor temperature by to Kirn is", temp + " °C" + "and thereby more than 65 °C!",
                "There is no security the calculated conductor temperature",
                "is between the range of +/- 3 K to reality !"});
}

}  // namespace

// Any LangId other than 1 or 2 shows nothing, so no test is made at all.
void M01_Messempfehlungen() {
    if (LangId != 1 && LangId != 2) return;
    // The sign of the angle is ignored, so −45° is judged as 45° and lies below 60°.
    const double winkel = std::fabs(Winkel_Wind_Leiter);
    // The Webs warning is judged first and without regard to the Kirn conditions below; one call
    // can show up to four boxes, one after another.
    if (rechnung_webs_merker == 1 && Berechnungsmodus == 1 && (winkel < 60 || winkel > 120)) Webs_Meldung();

    // The three Kirn recommendations apply only when wi_v_wi_merker is −1, Kirn is chosen, the
    // current is the given quantity and Berechnungsmodus is 1.
    if (wi_v_wi_merker != -1 || rechnung_kirn_merker != 1 || Stromstaerke_Merker != vbTrue || Berechnungsmodus != 1)
        return;
    // Both conditions are needed: for example, a component of 0.5 m/s with an angle of 15° raises
    // the message, but the same component at 45° does not.
    if (std::fabs(Wind90) < 0.6 && (winkel < 20 || winkel > 160)) Kirn_Meldung_1();
    // A rating of 0 or below skips the test; a rating of 1000 A warns only when the input current
    // is above 1500 A.
    if (Dauerstrombelastbarkeit > 0 && vb::CDbl(Stromstaerke) > 1.5 * Dauerstrombelastbarkeit) Kirn_Meldung_2();
    // A search without result left the no-value mark: no temperature to judge.
    if (Leitertemp_kirn != Kein_Wert && Leitertemp_kirn > 65) Kirn_Meldung_3();
}
