// Table pages of the steady printouts: the current or temperature table of the input
// window, every cell computed again by the engines for its row value and wind speed.
#include "printing/tabellenseiten.h"

#include <algorithm>

#include "frame/mod01.h"
#include "platform/vb/vb.h"
#include "printing/seitenrahmen.h"
#include "printing/tbb_ausdruck_daten.h"
#include "results/m06_sicherung.h"
#include "results/m06_zustand.h"

namespace druck {

namespace {

int Letzte_Windspalte() { return std::clamp<int>(Windgeschwindigkeiten_letzter_Index, -1, 5); }

std::string Tabellentitel() {
    std::string art;
    if (Tabelle_Strom_Merker == vbTrue) {
        art = Umgebungstemperaturmerker == 1
                  ? Text("Umgebungstemperatur- / Windgeschwindigkeits- / Stromtabelle  ",
                         "ambient temperature / wind velocity / current table  ")
                  : Text("Leitertemperatur- / Windgeschwindigkeits- / Stromtabelle  ",
                         "conductor temperature / wind velocity / current table  ");
    } else if (Tabelle_Temp_Merker == vbTrue) {
        art = Text("Strom- / Windgeschwindigkeits- / Temperaturtabelle  ",
                   "current / wind velocity / temperature table  ");
    }
    std::string buendel;
    if (Anzahl_Teilleiter >= 1 && Anzahl_Teilleiter <= 8)
        buendel = Text(schiene::Buendelwort[Anzahl_Teilleiter].de, schiene::Buendelwort[Anzahl_Teilleiter].en);
    std::string bezeichnung = "  " + vb::Trim(Bezeichnung1);
    if (vb::Trim(Bezeichnung2) != "-") bezeichnung += "  " + vb::Trim(Bezeichnung2);
    return art + buendel + bezeichnung;
}

void Seitenkopf(draw::Surface& s, const Tabellenart& tab) {
    const auto& striche = schiene::Tabelle_Kopf_Striche;
    Zeichnen(s, striche[0]);
    s.DrawWidth = 1;
    Posten(s, 1200, 500, 8, false, Programmtitel + " " + Versionstext, Anker::Oben);
    std::string titel;
    if (Leitertemp_Merker == vbFalse && Stromstaerke_Merker == vbTrue)
        titel = Text("Tabelle Temperaturberechnung nach ", "table of temperature calculation: ") + tab.methoden;
    else if (Leitertemp_Merker == vbTrue && Stromstaerke_Merker == vbFalse)
        titel = Text("Tabelle Stromstärkeberechnung nach ", "table of current load calculation: ") + tab.methoden;
    Posten(s, 1200, 700, 8, true, titel, Anker::Oben);
    Posten(s, 9700, 550, 10, true,
           std::string(Text("Blatt ", "page ")) + std::to_string(Druck_Seite + 1) + "/" + std::to_string(Druck_Seiten),
           Anker::Oben);
    for (size_t i = 1; i < striche.size(); ++i) Zeichnen(s, striche[i]);

    Posten_im_Feld(s, 1100, 1320, 8, true, Tabellentitel(), Feld_im_Gitter(1100, 1320, striche));
    Posten(s, 2600, 1600, 7, false, tab.methoden, Anker::Oben);
    if (Tabelle_Strom_Merker == vbTrue) {
        Druck_Fusszeile = Umgebungstemperaturmerker == 1 ? Text("Umgebungs-", "ambient") : Text(tab.leiter_de, "conductor");
        Druck_Text2 = Text("temperatur (°C)", "temperature (°C)");
        Posten(s, 1650, 1680, 9, false, Druck_Fusszeile, Anker::Zentriert);
        Posten(s, 1650, 1920, 9, false, Druck_Text2, Anker::Zentriert);
    } else if (Tabelle_Temp_Merker == vbTrue) {
        Posten(s, 1650, 1800, 9, false, Text("Stromstärke (A)", "current load (A)"), Anker::Zentriert);
    }
    Posten(s, 6600, 1660, 9, false, Text("Windgeschwindigkeit (m/s)", "wind velocity (m/s)"), Anker::Zentriert);
    for (int c = 0; c <= Letzte_Windspalte(); ++c)
        Posten(s, 3020 + 1400 * c, 1960, 9, false, vb::Format(Windgeschwindigkeiten(c), "##0.0#"), Anker::Zentriert);
}

void Zeile(draw::Surface& s, const Tabellenart& tab) {
    for (const Strich& st : schiene::Tabelle_Zeile_Striche) Zeichnen(s, st);
    const bool temperaturzeilen = Leitertemp_Merker == vbTrue && Stromstaerke_Merker == vbFalse;
    const bool stromzeilen = Leitertemp_Merker == vbFalse && Stromstaerke_Merker == vbTrue;
    if (!temperaturzeilen && !stromzeilen) return;

    // Each row starts from the inputs; they and what the result tab shows come back
    // when the row is left, also when a run-time error leaves it.
    Eingaben_Sicherung eingaben;
    if (temperaturzeilen) {
        Druck_Zeilenwert = Druck_Zeile * Schrittweite_Temp + Temp_min;
        Posten(s, 1650, 2350, 9, false, vb::Format(Druck_Zeilenwert, "###0.0"), Anker::Zentriert);
    } else {
        Druck_Zeilenstrom = Druck_Zeile * Schrittweite_Strom + Strom_min;
        Posten(s, 1650, 2350, 9, false, vb::Format(Druck_Zeilenstrom, "#####0"), Anker::Zentriert);
    }
    const double schrift = temperaturzeilen ? tab.zellschrift_temperaturzeilen : tab.zellschrift_stromzeilen;
    for (Druck_Spalte = 0; Druck_Spalte <= Letzte_Windspalte(); ++Druck_Spalte) {
        if (temperaturzeilen) {
            Temperaturstufe_setzen(Druck_Zeilenwert);
        } else {
            Stromstaerke = vb::CStr(Druck_Zeilenstrom / Anzahl_Teilleiter);
        }
        Windgeschwindigkeit = Windgeschwindigkeiten(Druck_Spalte);
        const std::string zelle = tab.zelle(temperaturzeilen);
        Zelle_drucken(s, Druck_Spalte, schrift, zelle);
    }
}

}  // namespace

void Tabellenseiten_drucken(draw::Surface& s, const Tabellenart& tab) {
    Druck_Text.clear();
    Ursprung(0, 0);
    Druck_Zeile = 0;
    Druck_Seite = 1;
    while (Druck_Seite <= Druck_Tabellenseiten) {
        Ursprung(0, 0);
        Seitenkopf(s, tab);
        Ursprung(0, 0);
        while (Druck_Zeile <= 31 * Druck_Seite && Druck_Zeile <= Druck_Zeilen) {
            Zeile(s, tab);
            Druck_Y = static_cast<int16_t>(Druck_Y + 400);
            ++Druck_Zeile;
        }
        Ursprung(0, tab.fuss_y);
        Fusszeile(s);
        Ursprung(0, 0);
        ++Druck_Seite;
        if (Druckziel == 1) s.EndDoc();
    }
}

}  // namespace druck
