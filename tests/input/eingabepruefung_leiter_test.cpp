// The conductor checks: the conductor data and resistance model of the steady check,
// the GMR and AC-resistance stage of Cigre TB 601, and the heat-capacity data of the
// transient runs. Each row: the inputs that trip it, its German and English title and
// text, the conductor-data tab and the focused control.
#include "eingabepruefung_fixture.h"

namespace {

using V = Verfahren;
using Zeilen = std::vector<std::string>;

struct Fall {
    int nr;
    V verfahren;
    std::function<void()> brechen;
    const char* fokus;
    const char* de_titel;
    Zeilen de;
    const char* en_titel;
    Zeilen en;
    bool en_Ende = true;  // every German text ends with CR LF
};

Zeilen operator+(Zeilen a, const Zeilen& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const char* const UE = "Unvollständige Eingabe";
const char* const II = "Input incomplete !";

Zeilen A(const Zeilen& felder) {
    return Zeilen{"You havn't selected a conductor from the conductor database (Q-LIM)",
                  "or the selected conductor hasn't a value for: "} +
           felder + Zeilen{"Please check and complete your selected conductor ", "within the conductor database application Q-LIM "};
}
Zeilen B(const std::string& feld) {
    return {"Es wurde kein Leiter aus der Leiter-Datenbank ausgewählt", "oder beim ausgewählten Leiter ",
            "erfolgte keine Angabe zu:", feld, "Bitte überprüfen Sie mit", "- Aus Seildatenbank auswählen -",
            "ihr gewähltes Seil !"};
}
Zeilen C(const Zeilen& felder, const std::string& schluss = "ihr gewähltes Seil ! ") {
    return Zeilen{"Es wurde kein Seil aus der Seildatenbank ausgewählt ", "oder beim ausgewählten Seil "} + felder +
           Zeilen{"Bitte überprüfen Sie mit ", "- Aus Seildatenbank auswählen - ", schluss};
}
Zeilen D(const Zeilen& felder) {
    return Zeilen{"Es wurde kein Seil aus der Seildatenbank ausgewählt", "oder beim ausgewählten Seil"} + felder +
           Zeilen{"Bitte überprüfen Sie mit", "- Aus Seildatenbank auswählen -", "ihr gewähltes Seil !"};
}

const std::vector<Fall>& Leiterfaelle() {
    static const std::vector<Fall> f{
        {1, V::TB601_DC, [] { conductor_type = 5; }, "Command3", UE, B("Leiterart"), II, A({"conductor type"})},
        {2, V::Webs, [] { conductor_shape = 0; }, "Command3", UE, B("Leiteroberfläche"), II, A({"conductor shape"})},
        {3, V::TBB, [] { Seildurchmesser = 0; }, "Command3", UE, C({"erfolgte keine Angabe zum Seildurchmesser!"}), II,
         A({"Conductor diameter "})},
        {3, V::Webs, [] { Seildurchmesser = 1e-30; }, "Command3", "Fehlerhafte Eingabe",
         {"Der Seildurchmesser des ausgewählten Seils liegt nicht innerhalb der Berechnungsbandbreite",
          "von 1 bis 1000 mm !", "Bitte überprüfen Sie mit", "- Aus Seildatenbank auswählen -", "ihr gewähltes Seil !"},
         "Input incorrect !",
         {"The diameter of the selected conductor isn't within the range of 1 to 1000 mm !",
          "Please check your selected conductor ", "within the conductor database application Q-LIM "}},
        {4, V::Kirn, [] { ACDC_R_Option_Merker = 2; }, "Command3", "Eingabe unzulässig ",
         {"Bei Auswahl der Berechnungsmethode nach Cigre TB 207, Webs oder Kirn kann die Berechnung nur mit",
          "DC-Widerstand und Temperaturkoeffizient durchgführt werden. ",
          "Bitte ändern sie die Berechnungsmethode oder die Auswahl der Widerstände!"},
         "Input incorect !",
         {"If calculation method by Cigre TB 207, Webs or Kirn is selected, the calculation ",
          "can only be done with DC - resistance and temperature coefficient ", "DC-resistance at 20°C ",
          "Please change your input."}},
        {5, V::TB601_DC, [] { ACDC_R_Option_Merker = 0; }, "Command3", "Eingabe unvollständig ",
         {"Bei Auswahl der Berechnungsmethode nach Cigre TB 601 muß eine Auswahl getroffen werden,",
          "ob mit DC-Widerstand und Temperaturkoeffizient", "oder mit Wertepaaren: AC-Widerstände / Temperaturen",
          "gerechnet werden soll.", "Bitte treffen sie eine Auswahl"},
         II,
         {"If calculation method by Cigre TB 601 is selected, you have to make a choice, ",
          "if you want to calculate with: ", "DC-resistance at 20°C and temperature coefficients ", "or with: ",
          "AC-resistances and temperatures", "Please make a choice."}},
        {6, V::TB207, [] { DCR_20 = 0; }, "Command3", UE, C({"erfolgte keine Angabe zum Widerstandsbelag!"}), II,
         A({"DC-resistance at 20°C "})},
        {7, V::TB601_AC, [] { DrahtdurchmesserLeiter = 0; }, "Command3", UE,
         C({"erfolgte keine Angabe zum", "Drahtdurchmesser", "des Leiterwerkstoffes."}), II,
         A({"Conductor layer data: Diameter of wires "})},
        {7, V::TBB, [] { DrahtdurchmesserLeiter = 0; }, "Command3", UE,
         C({"erfolgte keine Angabe zur", "Wandstärke", "der Kreisring-Stromschiene."}, "ihre gewählte Stromschiene ! "),
         II, A({"Conductor layer data: Wall thickness", "of the tubular busbar !"})},
        {8, V::TB207, [] { DrahtlagenzahlLeiter = 0; }, "Command3", UE,
         C({"erfolgte keine Angabe zur", "Drahtlagenanzahl", "des Leiterwerkstoffes."}), II,
         A({"Conductor layer data: Number of layers "})},
        {9, V::TB601_DC, [] { DrahtlagenzahlLeiter = 1; }, "Command3",
         "Seilauswahl nicht passend zur Berechnungsmethode",
         {"Das ausgewählte Seil ist ein Verbundleiter mit einer Lage Leitermaterial", "und einem magnetischen Kern. ",
          "Dies Seile sind im vorliegenden Programm von der Berechnung nach Cigre TB 601",
          "aufgrund ihrer großen magnetischen Verlust ausgeschlossen",
          "und auch nicht für hochbelastete Leitungen geeignet.", "Weitere Erläuterungen siehe Benutzerhandbuch WUX",
          "Bitte wählen sie ein anderes Seil oder ein anderes Berechnungsverfahren."},
         "Input not suitable for calculation method !",
         {"The chosen conductor ist a single layer conductor with a magentic core.",
          "Within this application the calculation by Cigre TB 601",
          "is excluded because of their big magnetic losses / transformer effects",
          "at high currents.This conductor are absolutely not suitable ",
          "for overhead lines with high ampacitiy / current densities.", "For further information see userbook KYT ",
          "Please choose another conductor", "or another calculation method."}},
        {10, V::TB601_DC, [] { Mantelquerschnitt = 0; }, "Command3", UE,
         C({"erfolgte keine Angabe zur", "Gesamtfläche (Mantelquerschnitt)", "des Leiterwerkstoffes."}), II,
         A({"Conductor layer data: Conductor cross section area "})},
        {11, V::Webs, [] { DC_Resist_Leiter = 0; }, "Command3", UE,
         C({"erfolgte keine Angabe zur", "DC-Resistivität", "des Leiterwerkstoffes."}), II,
         A({"Conductor layer data: DC-Resistivity at 20°C "})},
        {12, V::Kirn, [] { T_Koeff_DC_Resist_Leiter_linear = 0; }, "Command3", UE,
         D({"erfolgte keine Angabe zum", "linearen Temperaturkoeffizienten der DC-Resistivität",
            "des Leiterwerkstoffes."}),
         II, A({"Conductor layer data: linear temperature coefficient DC-Resistivity"})},
        {13, V::TB601_DC, [] { T_Koeff_DC_Resist_Leiter_quadrat = 0; }, "Command3", UE,
         D({"erfolgte keine Angabe zum", "quadratischen Temperaturkoeffizienten der DC-Resistivität",
            "des Leiterwerkstoffes."}),
         II, A({"Conductor layer data: quadratic temperature coefficient DC-Resistivity"})},
        {14, V::TB601_AC, [] { conductor_type = 4, KerndurchmesserTraeger = 0; }, "Command3", UE,
         C({"erfolgte keine Angabe zum", "Kerndurchmesser"}), II, A({"Core data: core diameter"})},
        {15, V::TB601_DC, [] { conductor_type = 1, radialthermalconductivity_unter_KPT_Text = ""; }, "Text23", UE,
         {"Es erfolgte keine Angabe zur radialen thermischen Leitfähigkeit des Leiters", "Bitte geben sie einen Wert ein."},
         II, {"You havn't made an input for the radial thermal conductivity of the conductor.", "Please complete your input !"},
         false},
        {16, V::TB601_DC, [] { radialthermalconductivity_unter_KPT = 0; }, "Text23", UE,
         {"Es erfolgte keine Angabe zur radialen thermischen Leitfähigkeit des Leiters",
          "unterhalb der Kniepunkt-Temperatur.", "Bitte geben sie einen Wert ein."},
         II,
         {"You havn't made an input for the radial thermal conductivity of the conductor",
          "below knee-point-temperature.", "Please complete your input !"},
         false},
        {17, V::TB601_AC, [] { KniepunktTemperatur_Text = ""; }, "Text7", UE,
         {"Es erfolgte keine Angabe zur Kniepunkt-Temperatur des Verbundleiters.", "Bitte geben sie einen Wert ein."},
         II,
         {"You havn't made an input for the knee-point-temperature of the composite conductor.",
          "Please complete your input !"},
         false},
        {18, V::TB601_DC, [] { conductor_type = 4, radialthermalconductivity_ueber_KPT = 0; }, "Text40", UE,
         {"Es erfolgte keine Angabe zur radialen thermischen Leitfähigkeit des Verbundleiters",
          "oberhalb der Kniepunkt-Temperatur.", "Bitte geben sie einen Wert ein."},
         II,
         {"You havn't made an input for the radial thermal conductivity of the composite conductor",
          "above knee-point-temperature.", "Please complete your input !"},
         false},
    };
    return f;
}

Zeilen Aufsteigend_de(int k) {
    const std::string n = std::to_string(k), v = std::to_string(k - 1);
    return {"Bei Auswahl der Berechnung mit Widerstand/Temperatur-Werte-Paaren",
            "müssen  die Wertepaare jeweils numerisch aufsteigend sein. ",
            "Widerstand " + n + " ist kleiner oder gleich Widerstand " + v,
            "und/oder Temperatur " + n + " ist kleiner oder gleich Temperatur " + v + ".",
            "Falls Widerstand " + n + " und Temperatur " + n + " nicht bekannt",
            "bitte die entsprechenden Eingabefelder in der Seildatenbank",
            "leer lassen oder 0-Werte eingeben.",
            "Bitte überprüfen und ändern Sie mit ",
            "- Aus Seildatenbank auswählen - ",
            "ihr gewähltes Seil ! "};
}
Zeilen Aufsteigend_en(int k) {
    const std::string n = std::to_string(k), v = std::to_string(k - 1);
    return {"By selecting the calculation mode with AC-resistance / temperature values",
            "the value pairs must numerically ascending.",
            "Resistance " + n + " is less than or equal to resistance " + v,
            "and / or temperature " + n + " is less than or equal to temperature " + v + ".",
            "If resistance " + n + " and temperature " + n + " are unknown",
            "please leave the corresponding input fields",
            "within the conductor database empty or enter 0 values.",
            "Please check and change your conductor with",
            "- Select from conductor database -"};
}

const std::vector<Fall>& GMR_AC_Faelle() {
    static const std::vector<Fall> f{
        {1, V::TB601_DC, [] { GMR_Merker = 2; }, "Check7", UE,
         {"Es wurde keine Auswahl getroffen, ob mit vereinfacht intern berechnetem  ",
          "Geometrischen Ersatzradius gerechnet werden soll ", "oder ob eine Eingabe des GMR erfolgen soll !",
          "Bitte vervollständigen Sie ihre Eingabe"},
         II,
         {"You have not made the choice, if you want to use",
          "a simplified internally calculated geometric mean  radius (GMR)",
          "or wether the GMR should be entered as input data.", "Please complete your input. "}},
        {2, V::TB601_DC, [] { GMR_Merker = 1; }, "Text41", UE,
         {"Es erfolgte keine Angabe zum GMR / geometrischer Ersatzradius", "obwohl das Eingabefeld aktiv gesetzt wurde. ",
          "Bitte geben sie einen GMR ein, oder setzen alternativ das Eingabefeld", "durch Entfernen des Häkchens inaktiv. ",
          "Es wird in diesem Fall programmintern mit:", "GMR = Seilradius * e^-0,25",
          "ein vereinfachter Ersatzradius gebildet"},
         II,
         {"You havn't made an input for GMR / geometric mean radius!", "Please complete your input !",
          "or inactivate alternatively the input data field", "by removing the check mark to the left of it. ",
          "In this case the program will internally calculate with:", "GMR = conductro radius * e^-0,25",
          "as a simplified value"}},
        // r = 10.9 mm: 1.11 r lies above the 1.1 r the check admits.
        {3, V::TB601_DC, [] { GMR_Merker = 1, GMR = 12.099f; }, "Text41", "Fehlerhafte Eingabe",
         {"Die Eingabe des GMR ist kleiner als 0.1 * Seilradius.", "oder größer als 1 x Seilradius. ",
          "Dies sind kein in der Realität vorkommenden Werte", "bei einzelnen Seilen oder Kreisring-Stromschienen",
          "Bitte koorigieren sie die Eingabe ! "},
         "Input incorrect !",
         {"The input data of GMR is less than 0.1 x conductor radius.", "or larger than 1 x conductor radius.",
          "These values do not occur in reality", "of single overhead or tubular busbars. ",
          "Please correct your input."}},
        {4, V::TB601_AC, [] { ACR_Frequenz_Qulim = 100.5f; }, "Command3", UE,
         {"Es wurde kein Seil aus der Seildatenbank ausgewählt ", "oder beim ausgewählten Seil ",
          "erfolgte keine Angabe zur", "Frequenz der Wechselstrom-Widerstände", "des Leiterwerkstoffes.",
          "Bitte überprüfen Sie mit ", "- Aus Seildatenbank auswählen - ", "ihr gewähltes Seil ! "},
         II, A({"frequency of the AC-resistances "})},
        {5, V::TB601_AC, [] { ACR_Frequenz_Qulim = 48.9f; }, "Command3", UE,
         {"Die Frequenz des AC-Widerstandsbelag", "passt nicht zur angegebenen NetzFrequenz der Leitung.",
          "Bitte ändern sie einen der beiden Werte.", "Frequenz der Wechselstrom-Widerstände", "des Leiterwerkstoffes.",
          "Bitte überprüfen Sie mit ", "- Aus Seildatenbank auswählen - ", "ihr gewähltes Seil ! "},
         II,
         {"The frequency of the AC-resistances ", "doesn't match the given frequency of the line.",
          "Please change one of the two values.", "Please check your selected conductor ",
          "within the conductor database application Q-LIM "}},
        {6, V::TB601_AC, [] { ACR2 = 0.1f; }, "Command3", "Fehlerhafte Eingabe",
         {"Bei Auswahl der Berechnung mit Widerstand/Temperatur-Werte-Paaren",
          "müssen mindestens die ersten beiden Wertepaare ",
          "Widerstand 1 / Temperatur 1 und Widerstand 2 / Temperatur 2.", "vorhanden sein. ",
          "Die enthaltenen Werte müssen alle größer 0 sein.", "Widerstand 2 muss größer sein als Widerstand 1",
          "Temperatur 2 muss größer sein als Temperatur 1.", "Bitte überprüfen und ändern Sie mit ",
          "- Aus Seildatenbank auswählen - ", "ihr gewähltes Seil ! "},
         II,
         {"By selecting the calculation mode with AC-resistance / temperature values",
          "at least the first two value pairs ", "resistance 1 /temperature 1 and resistance 1 /temperature 2.",
          "must be available.", "All the 4 values have to be bigger than  0.",
          "Resistance 2 must be bigger than resistance, 1", "temperature 2 must be biggern temperature 1.",
          "Please check and change your conductor with", "- Select from conductor database -"}},
        // Pair 3 (0, 100) is not empty, and its resistance is not above that of pair 2.
        {7, V::TB601_AC, [] { TACR3 = 100; }, "Command3", "Fehlerhafte Eingabe", Aufsteigend_de(3), "Input incorrect !",
         Aufsteigend_en(3)},
        {8, V::TB601_AC, [] { ACR3 = 0.13f, TACR3 = 100, ACR4 = 0.14f, TACR4 = 100; }, "Command3",
         "Fehlerhafte Eingabe", Aufsteigend_de(4), "Input incorrect !", Aufsteigend_en(4)},
        {9, V::TB601_AC, [] { ACR3 = 0.13f, TACR3 = 100, ACR4 = 0.14f, TACR4 = 120, ACR5 = 0.14f, TACR5 = 140; },
         "Command3", "Fehlerhafte Eingabe", Aufsteigend_de(5), "Input incorrect !", Aufsteigend_en(5)},
        // Pair 6 after an empty pair 5 is compared with (0, 0): a negative resistance fails.
        {10, V::TB601_AC, [] { ACR6 = -0.1f, TACR6 = 150; }, "Command3", "Fehlerhafte Eingabe", Aufsteigend_de(6),
         "Input incorrect !", Aufsteigend_en(6)},
    };
    return f;
}

const std::vector<Fall>& Waermekapazitaetsfaelle() {
    auto de = [](const char* z3, const char* z4, const char* z5) {
        return Zeilen{"Es wurde kein Seil aus der Seildatenbank ausgewählt ", "oder beim ausgewählten Seil ", z3, z4, z5,
                      "Bitte überprüfen Sie mit ", "- Aus Seildatenbank auswählen - ", "ihr gewähltes Seil ! "};
    };
    static const std::vector<Fall> f{
        {1, V::TB207, [] { DrahtzahlLeiter = 0; }, "Command3", UE,
         de("erfolgte keine Angabe zur", "Drahtanzahl", "des Leiterwerkstoffes."), II,
         A({"Conductor layer data: Number of wires "})},
        {2, V::TBB, [] { Dichte_Leiterwerkstoff1 = 0; }, "Command3", UE,
         de("erfolgte keine Angabe zur", "Materialdichte", "des Leiterwerkstoffes."), II,
         A({"Conductor layer data: Density of Material "})},
        {3, V::TB601_DC, [] { c_leiter20 = 0; }, "Command3", UE,
         de("erfolgte keine Angabe zur", "spezifischen Wärmekapazität", "des Leiterwerkstoffes."), II,
         A({"Conductor layer data: Heat capacity "})},
        {4, V::TBB, [] { beta_leiter20 = 0; }, "Command3", UE,
         de("erfolgte keine Angabe zum", "Temperaturkoeffizienten der spezifischen Wärmekapazität",
            "des Leiterwerkstoffes."),
         II, A({"Conductor layer data: Temperature coefficient heat capacity "})},
        {5, V::TB601_DC, [] { DrahtzahlTraeger = 0; }, "Command3", UE,
         de("erfolgte keine Angabe zur", "Drahtanzahl", "des Trägerwerkstoffes."), II, A({"Core data: Number of wires"})},
        {6, V::TB601_DC, [] { DrahtdurchmesserTraeger = 0; }, "Command3", UE,
         de("erfolgte keine Angabe zum", "Drahtdurchmesser", "des Trägerwerkstoffes."), II,
         A({"Core data: Diameter of wire"})},
        {7, V::TB207, [] { conductor_type = 4, Dichte_traegerwerkstoff1 = 0; }, "Command3", UE,
         de("erfolgte keine Angabe zur", "Materialdichte", "des Trägerwerkstoffes."), II,
         A({"Core data: Density of material"})},
        {8, V::TB207, [] { c_traeger20 = 0; }, "Command3", UE,
         de("erfolgte keine Angabe zur", "spezifischen Wärmekapazität", "des Trägerwerkstoffes."), II,
         A({"Core data: Heat capacity"})},
        {9, V::TB601_AC, [] { beta_traeger20 = 0; }, "Command3", UE,
         de("erfolgte keine Angabe zum", "Temperaturkoeffizienten der spezifischen Wärmekapazität",
            "des Trägerwerkstoffes."),
         II, A({"Core data: Temperature coefficient of heat capacity"})},
    };
    return f;
}

class Leiter_Pruefung : public Eingabepruefung_Test {
protected:
    // Runs every case in each language; the check's verdict flag must end False.
    void Alle(const std::vector<Fall>& faelle, void (*pruefen)(), int16_t& urteil) {
        for (int sprache : {1, 2, 3}) {
            for (const Fall& fall : faelle) {
                SCOPED_TRACE("row " + std::to_string(fall.nr) + ", LangId " + std::to_string(sprache));
                Verfahren_waehlen(fall.verfahren);
                fall.brechen();
                LangId = sprache;
                Ausgangslage(3);
                Eingabemeldung = "vorher";
                Eingabe_ok = Leiterdaten_ok = vbTrue;

                pruefen();

                EXPECT_EQ(urteil, vbFalse);
                EXPECT_EQ(F().SSTab1.Tab(), 1);
                EXPECT_EQ(Fokus(), fall.fokus);
                if (sprache == 3) {
                    EXPECT_TRUE(ui.messages.empty());
                    continue;
                }
                ASSERT_EQ(ui.messages.size(), 1u);
                const std::string text = sprache == 1 ? Verbunden(fall.de, true) : Verbunden(fall.en, fall.en_Ende);
                EXPECT_EQ(ui.messages[0].title, sprache == 1 ? fall.de_titel : fall.en_titel);
                EXPECT_EQ(ui.messages[0].prompt, text);
                EXPECT_EQ(ui.messages[0].style, sys::vbOKOnly + sys::vbCritical);
                EXPECT_EQ(Eingabemeldung, text);
            }
        }
    }
};

TEST_F(Leiter_Pruefung, EveryConductorDataCheckFailsWithItsMessagesAndFocus) {
    ASSERT_EQ(Leiterfaelle().size(), Pruefungen_Leiter_Widerstandsmodell.size());
    Alle(Leiterfaelle(), M01_stationaer_eingabepruefung, Eingabe_ok);
}

TEST_F(Leiter_Pruefung, EveryGmrAndAcResistanceCheckFailsWithItsMessagesAndFocus) {
    ASSERT_EQ(GMR_AC_Faelle().size(), Pruefungen_GMR.size() + Pruefungen_AC_Widerstand.size());
    Alle(GMR_AC_Faelle(), M01_stationaer_eingabepruefung, Eingabe_ok);
}

TEST_F(Leiter_Pruefung, EveryHeatCapacityCheckFailsWithItsMessagesAndFocus) {
    ASSERT_EQ(Waermekapazitaetsfaelle().size(), Pruefungen_transiente_Leiterdaten.size());
    Alle(Waermekapazitaetsfaelle(), M01_transient_leiterdaten_pruefung, Leiterdaten_ok);
}

// A complete input passes every check of every method, leaves the verdicts True and
// shows nothing; the transient check of the conductor data changes neither tab nor focus.
TEST_F(Leiter_Pruefung, CompleteInputOfEveryMethodPassesEveryCheck) {
    for (V v : {V::TB601_DC, V::TB601_AC, V::TB207, V::TBB, V::Webs, V::Kirn, V::Alle_Freileitung}) {
        for (int16_t typ : {1, 2, 4}) {
            SCOPED_TRACE("method " + std::to_string(static_cast<int>(v)) + ", type " + std::to_string(typ));
            Verfahren_waehlen(v);
            if (v != V::TBB) conductor_type = typ;
            if (v == V::TB601_AC || v == V::TB601_DC) GMR_Merker = 1, GMR = 8.5f;
            Ausgangslage(3);
            Eingabe_ok = vbFalse;
            M01_stationaer_eingabepruefung();
            EXPECT_EQ(Eingabe_ok, vbTrue);
            Leiterdaten_ok = vbTrue;
            M01_transient_leiterdaten_pruefung();
            EXPECT_EQ(Leiterdaten_ok, vbTrue);
            EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().prompt;
            EXPECT_EQ(F().SSTab1.Tab(), 3);
        }
    }
}

}  // namespace
