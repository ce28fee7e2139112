// The input checks of the physical quantities against the one table of physical ranges:
// per quantity and end, a value just inside passes every check and one just outside
// fails the quantity's check, whose message names the table's ends in both languages
// and which moves the focus to the quantity's box.
#include <set>

#include "eingabepruefung_fixture.h"
#include "frame/physical_ranges.h"
#include "support/physical_range_values.h"

namespace {

using V = Verfahren;
using testing_support::Ende_Text;
namespace P = physikalisch;

// The expected message box: its title, and its lines as they are passed to Verbunden to build the
// expected prompt.
struct Meldung {
    std::string titel;
    std::vector<std::string> zeilen;
    // Passed to Verbunden with the lines; only the conductor diameter row sets it, in both
    // languages.
    bool Ende = false;
};

// One row per checked quantity, tying its range in the physical table to the method chosen before
// the check, the setter of its input, the control that gets the focus and the builders of the
// expected text.
struct Leser {
    const char* name;
    // A reference into the physikalisch table, so the values tried and the ends named in the
    // expected text both follow any change to that table.
    const Physikalischer_Bereich& bereich;
    V verfahren;
    // Writes the tried value into the globals the check reads, mostly the number and its text
    // twin, and for the currents also the mode flags.
    void (*setzen)(double wert);
    const char* fokus;  // the box (or button) the refusal moves the focus to
    // The message of a value above (oben) or below the range, German and English.
    Meldung (*de)(const Physikalischer_Bereich& b, bool oben);
    // Captureless lambdas in the table convert to these plain function pointers; most of them
    // ignore the end flag.
    Meldung (*en)(const Physikalischer_Bereich& b, bool oben);
};

// Joins the start word, the lower end, the joining word and the upper end, with the unit glued
// straight onto the upper end, so each unit string carries its own leading space; for example
// ("von", a range 0 to 80, "bis", " m/s !") gives "von 0 bis 80 m/s !" when Ende_Text writes those
// ends as 0 and 80, matching check 10 of the steady test.
std::string Von_bis(const char* von, const Physikalischer_Bereich& b, const char* bis, const char* einheit) {
    return std::string(von) + " " + Ende_Text(b.min) + " " + bis + " " + Ende_Text(b.max) + einheit;
}

// Closing line of the German range messages built by Bandbreite_de.
const char* const KE = "Bitte korrigieren Sie ihre Eingabe !";
// Closing line of the English range messages built by Bandbreite_en.
const char* const PK = "Please correct your input !";

// The message of a quantity whose range check follows its emptiness check: one line
// naming both ends, then the request to correct.
Meldung Bandbreite_de(const char* groesse, const Physikalischer_Bereich& b, const char* einheit) {
    // This title has no leading space, unlike the wind and emissivity titles in the table below.
    return {"Fehlerhafte Eingabe",
            {std::string("Die ") + groesse + " liegt nicht innerhalb der Berechnungsbandbreite " +
                 Von_bis("von", b, "bis", einheit),
             KE}};
}
Meldung Bandbreite_en(const char* groesse, const Physikalischer_Bereich& b, const char* einheit) {
    return {"Input incorrect !",
            {std::string("The input for the ") + groesse + " isn't within the range " + Von_bis("of", b, "to", einheit),
             PK}};
}

const Leser Leser_der_Pruefungen[] = {
    {"wind speed", P::Windgeschwindigkeit, V::TB207,
     [](double v) { Windgeschwindigkeit = v, Windgeschwindigkeit_Text = vb::CStr(v); }, "Text11",
     [](const Physikalischer_Bereich& b, bool) {
         // The same German text is expected at both ends of the wind range, including the request
         // for a smaller value.
         return Meldung{" Fehlerhafte Eingabe",
                        {"Die Eingabe für die Windgeschwindigkeit liegt nicht innerhalb der Berechnungsbandbreite " +
                             Von_bis("von", b, "bis", " m/s !"),
                         "Geben Sie bitte einen geringeren Wert ein"}};
     },
     [](const Physikalischer_Bereich& b, bool) { return Bandbreite_en("windspeed", b, " m/s !"); }},
    {"air temperature", P::Umgebungstemperatur, V::Webs,
     [](double v) { Umgebungstemperatur = v, Umgebungstemperatur_Text = vb::CStr(v); }, "Text19",
     [](const Physikalischer_Bereich& b, bool) { return Bandbreite_de("Umgebungstemperatur", b, " °C !"); },
     [](const Physikalischer_Bereich& b, bool) { return Bandbreite_en("ambient temperature", b, " °C !"); }},
    {"emissivity", P::Emissionsverhaeltnis, V::Kirn,
     [](double v) { Emissionsverhaeltnis = v, Emissionsverhaeltnis_Text = vb::CStr(v); }, "Text2",
     [](const Physikalischer_Bereich& b, bool) {
         // Only the upper end is named, and it is the expected text for both ends.
         return Meldung{" Fehlerhafte Eingabe",
                        {"Maximalwert für das Emissionsverhältnis beträgt " + Ende_Text(b.max) + " (=schwarzer Körper) !",
                         "Geben Sie bitte einen geringeren Wert ein"}};
     },
     [](const Physikalischer_Bereich& b, bool) {
         // The English text names both ends and says "between" where Bandbreite_en says "within".
         return Meldung{"Input incorrect !",
                        {"The input for the emissivity isn't between the range " + Von_bis("of", b, "to", " !"), PK}};
     }},
    {"absorptivity", P::Absorptionsverhaeltnis, V::TB601_DC,
     [](double v) { Absorptionsverhaeltnis = v, Absorptionsverhaeltnis_Text = vb::CStr(v); }, "Text31",
     [](const Physikalischer_Bereich& b, bool oben) {
         // The only builder that uses the end flag: above the range it names the maximum and asks
         // for a smaller value, below it names the minimum and asks for a larger one.
         if (oben)
             return Meldung{" Fehlerhafte Eingabe",
                            {"Maximalwert für das Absorptionsverhältnis beträgt " + Ende_Text(b.max) +
                                 " (=schwarzer Körper) !",
                             "Geben Sie bitte einen geringeren Wert ein"}};
         return Meldung{" Fehlerhafte Eingabe",
                        {"Minimalwert für das Absorptionsverhältnis beträgt " + Ende_Text(b.min) + " !",
                         "Geben Sie bitte einen größeren Wert ein"}};
     },
     [](const Physikalischer_Bereich& b, bool) {
         return Meldung{"Input incorrect !",
                        {"The input for the absorptivity isn't between the range " + Von_bis("of", b, "to", " !"), PK}};
     }},
    {"conductor temperature", P::Leitertemperatur, V::Kirn,
     [](double v) { Leitertemp = v, Leitertemp_Text = vb::CStr(v); }, "Text16",
     [](const Physikalischer_Bereich& b, bool) { return Bandbreite_de("Leitertemperatur", b, " °C !"); },
     [](const Physikalischer_Bereich& b, bool) { return Bandbreite_en("conductor temperature", b, " °C !"); }},
    {"conductor diameter", P::Seildurchmesser, V::Alle_Freileitung, [](double v) { Seildurchmesser = v; }, "Command3",
     [](const Physikalischer_Bereich& b, bool) {
         // Five lines with the range on a line of its own, and the Ende flag set.
         return Meldung{"Fehlerhafte Eingabe",
                        {"Der Seildurchmesser des ausgewählten Seils liegt nicht innerhalb der Berechnungsbandbreite",
                         Von_bis("von", b, "bis", " mm !"), "Bitte überprüfen Sie mit",
                         "- Aus Seildatenbank auswählen -", "ihr gewähltes Seil !"},
                        true};
     },
     [](const Physikalischer_Bereich& b, bool) {
         // The English diameter message also sets the Ende flag.
         return Meldung{"Input incorrect !",
                        {"The diameter of the selected conductor isn't within the range " +
                             Von_bis("of", b, "to", " mm !"),
                         "Please check your selected conductor ", "within the conductor database application Q-LIM "},
                        true};
     }},
    {"ground temperature", P::Bodentemperatur, V::Kirn, [](double v) { Bodentemp = v, Bodentemp_Text = vb::CStr(v); },
     "Text36",
     [](const Physikalischer_Bereich& b, bool) { return Bandbreite_de("Bodentemperatur", b, " °C !"); },
     [](const Physikalischer_Bereich& b, bool) { return Bandbreite_en("ground temperature", b, " °C !"); }},
    {"global radiation", P::Globalstrahlung, V::TBB,
     [](double v) { Globalstrahlung = v, Globalstrahlung_Text = vb::CStr(v); }, "Text14",
     [](const Physikalischer_Bereich& b, bool) { return Bandbreite_de("Globalstrahlung", b, " W / qm !"); },
     [](const Physikalischer_Bereich& b, bool) { return Bandbreite_en("solar heating", b, " W / m2 !"); }},
    // The bundle current derived from it lies beyond the range at the upper end: only the
    // given current is judged.
    {"current of one sub-conductor", P::Stromstaerke, V::TB601_DC,
     [](double v) {
         // Switches to the current mode and empties the temperature text, so the current is what
         // gets checked.
         Leitertemp_Merker = vbFalse, Stromstaerke_Merker = vbTrue, Leitertemp_Text = "";
         // Both the number and its twin receive the CStr text of the value.
         Stromstaerke = Stromstaerke_Text = vb::CStr(v);
         // The bundle current is the value times Anzahl_Teilleiter; a value just inside the upper
         // end can put this product above the end, yet the row still expects a pass.
         Stromstaerke_Buendel = Stromstaerke_Buendel_Text = vb::CStr(v * Anzahl_Teilleiter);
     },
     "Text18",
     [](const Physikalischer_Bereich& b, bool) { return Bandbreite_de("Stromstärke (Teilleiter)", b, " A !"); },
     [](const Physikalischer_Bereich& b, bool) { return Bandbreite_en("current (single conductor)", b, " A !"); }},
    // The current per sub-conductor derived from it lies inside the range just above the
    // upper end: again only the given current is judged.
    {"current of the bundle", P::Stromstaerke, V::Webs,
     [](double v) {
         // Setting the bundle flag as well makes the bundle box, Text39, the given current.
         Leitertemp_Merker = vbFalse, Stromstaerke_Merker = Stromstaerkebuendel_Merker = vbTrue, Leitertemp_Text = "";
         Stromstaerke_Buendel = Stromstaerke_Buendel_Text = vb::CStr(v);
         // The per-conductor current is derived by dividing by Anzahl_Teilleiter.
         Stromstaerke = Stromstaerke_Text = vb::CStr(v / Anzahl_Teilleiter);
     },
     "Text39",
     [](const Physikalischer_Bereich& b, bool) { return Bandbreite_de("Stromstärke", b, " A !"); },
     [](const Physikalischer_Bereich& b, bool) { return Bandbreite_en("current", b, " A !"); }},
};

class Physik_Pruefung : public Eingabepruefung_Test {};

// Runs every row against every boundary value of its range, in German (LangId 1) and English
// (LangId 2).
TEST_F(Physik_Pruefung, EachQuantityPassesJustInsideItsEndsAndIsRefusedJustOutsideWithTheTablesEnds) {
    for (const Leser& l : Leser_der_Pruefungen) {
        // Each boundary value says whether it lies inside the range and, when outside, whether it
        // lies above it.
        for (const testing_support::Randwert& r : testing_support::Randwerte(l.bereich)) {
            for (int16_t sprache : {1, 2}) {
                SCOPED_TRACE(std::string(l.name) + " " + std::to_string(r.wert) + " LangId " + std::to_string(sprache));
                // The method is chosen first, and only then is the value set.
                Verfahren_waehlen(l.verfahren);
                l.setzen(r.wert);
                LangId = sprache;
                Ausgangslage(3);
                M01_stationaer_eingabepruefung();
                if (r.innen) {
                    // The streamed prompt is built only when the expectation fails, that is, only
                    // when a message exists, so front() is never called on an empty list.
                    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().prompt;
                    EXPECT_EQ(Eingabe_ok, vbTrue);
                    continue;
                }
                EXPECT_EQ(Eingabe_ok, vbFalse);
                // Stops this test on a wrong count, so the index 0 used below is always valid.
                ASSERT_EQ(ui.messages.size(), 1u);
                // Language 1 picks the German builder and language 2 the English one; the end flag
                // picks the text for the end that was crossed.
                const Meldung m = (sprache == 1 ? l.de : l.en)(l.bereich, r.oben);
                EXPECT_EQ(ui.messages[0].title, m.titel);
                EXPECT_EQ(ui.messages[0].prompt, Verbunden(m.zeilen, m.Ende));
                // Fokus reports the name of the focused control, compared with the row's box or
                // button.
                EXPECT_EQ(Fokus(), l.fokus);
            }
        }
    }
}

}  // namespace
