// Overhead-conductor printout, second routine: result box with every chosen method
// computed again, footer, page count, table pages and the end of the printout.
#include "engines/steady/cigre601_input.h"
#include "engines/steady/tb207_module.h"
#include "engines/steady/webs_module.h"
#include "engines/steady/webs_search.h"
#include "frame/mod01.h"
#include "platform/system/ui_service.h"
#include "platform/ui/form.h"
#include "platform/vb/vb.h"
#include "printing/druckausgabe.h"
#include "printing/druckende.h"
#include "printing/drucker.h"
#include "printing/fl_ausdruck.h"
#include "printing/frm_print_preview.h"
#include "printing/seitenrahmen.h"
#include "printing/tbb_ausdruck_daten.h"
#include "results/m06_treiber.h"

namespace druck::freileitung {

namespace {

// The texts of one calculation mode.
struct Fall {
    // Number format of the Cigre TB 601 value; the TB 207, Webs and Kirn values use muster
    // instead.
    const char* muster_601;
    const char* muster;
    const char* einheit;
    const char* name_601;
    const char* name_207;
    const char* fehler_601;
    const char* fehler_207;
    // Put in front of a part only when an earlier part holds text. Fall_A joins parts with a bare
    // slash, while Fall_B and Fall_C add blanks after it.
    const char* trenner;
    bool fugen;  // the parts joined with two blanks
};

// A current is given and the bundle flag is off, so each method yields a conductor temperature in
// °C.
constexpr Fall Fall_A{"###0.0", "###0.0", " °C ", " Cigre TB 601", " Cigre TB 207", "Cigre: Error!", "Cigre: Error!", "/",
                      false};
// A current is given with the bundle flag set. These are again temperatures, with a wider TB 601
// format and method-specific error texts.
constexpr Fall Fall_B{"####0.0", "###0.0", " °C ", " Cigre TB601", " Cigre TB207", "TB601: Error!", "TB207/TBB: Error!",
                      " /  ", true};
// A conductor temperature is given, so each method yields a current, printed in whole amperes.
constexpr Fall Fall_C{"####0", "####0", " A ", " Cigre TB601", " Cigre TB207", "Cigre: Error!", "Cigre: Error!", "/  ",
                      true};

// One method's part; the separator goes in front when an earlier part is not empty.
void Anfuegen(std::string& teil, const std::string& text, bool frueher, const Fall& f) {
    // Example with Fall_B, text "75.3 °C by Webs" and an earlier part present: teil becomes " /
    // 75.3 °C by Webs".
    teil = frueher ? f.trenner + text : text;
}

}  // namespace

// The case is picked from the input flags. Each chosen engine is run again here, and its part is
// appended in the fixed order TB 601, TB 207/buffer, Webs, Kirn.
Ergebnistexte Ergebnis_bilden() {
    Ergebnistexte e;
    const bool strom = Leitertemp_Merker == vbFalse && Stromstaerke_Merker == vbTrue;
    const Fall* f = nullptr;
    if (strom && Stromstaerkebuendel_Merker == vbFalse) f = &Fall_A;
    else if (strom && Stromstaerkebuendel_Merker == vbTrue) f = &Fall_B;
    else if (Leitertemp_Merker == vbTrue && Stromstaerke_Merker == vbFalse && Stromstaerkebuendel_Merker == vbFalse)
        f = &Fall_C;
    // No case matches, for example when a temperature is given together with the bundle flag. All
    // texts stay empty and no engine runs.
    if (!f) return e;
    const bool fall_c = f == &Fall_C;
    const std::string methode = Text("nach", "by");
    // Example in English: v = 80.26, muster "###0.0", name " Cigre TB 601" gives "80.3 °C by Cigre
    // TB 601".
    auto wert = [&](double v, const char* muster, const char* name) {
        return vb::Format(v, muster) + f->einheit + methode + name;
    };
    // Each engine run starts with its questions unanswered.
    Wind90_Antwort = 0;
    Grashof_Antwort = 0;

    std::string t601, t207, twebs, tkirn;
    // This is set only by an error-free TB 601 run, and it alone decides whether e.kern gets text.
    bool tb601_gerechnet = false;
    if (rechnung_cigre601_merker == 1) {
        Treiber.tb601();
        // The engine reports failure through its error text. The text is cleared so that the next
        // run, for instance for the table pages, does not see it as its own failure.
        if (!ST_CigreTB601_Fehlertext.empty()) {
            t601 = f->fehler_601;
            ST_CigreTB601_Fehlertext.clear();
        } else {
            tb601_gerechnet = true;
            // In the current case the single-conductor current is scaled to the bundle. For
            // example, 650 A with 2 subconductors gives "1300 A by Cigre TB601".
            t601 = fall_c ? wert(ST_CigreTB601_Bilanz.I * Anzahl_Teilleiter, f->muster_601, f->name_601)
                          : wert(ST_CigreTB601_Bilanz.T, f->muster_601, f->name_601);
        }
    }
    if (rechnung_cigre207_merker == 1 || rechnung_TBB_merker == 1) {
        Treiber.tb207();
        // When only TBB is chosen, the part is labelled " Puffer" instead of the TB 207 name.
        const char* name = rechnung_cigre207_merker == 1 ? f->name_207 : " Puffer";
        std::string text;
        if (!ST_CigreTB207_Fehlertext.empty()) {
            text = f->fehler_207;
            ST_CigreTB207_Fehlertext.clear();
        } else {
            text = fall_c ? wert(ST_CigreTB207_Bilanz.I * Anzahl_Teilleiter, f->muster, name)
                          : wert(ST_CigreTB207_Bilanz.T, f->muster, name);
        }
        // The separator depends only on the TB 601 part, since no other part exists yet.
        Anfuegen(t207, text, !t601.empty(), *f);
    }
    // Webs and Kirn leave 9999 where they find no result, a current below zero where none
    // holds the temperature: a failure, never a value.
    auto webs_kirn = [&](void (*temp)(), void (*strom_)(), double& leitertemp, double& strom_ergebnis,
                         const char* name, const char* fehler) {
        double v;
        if (fall_c) {
            // Presetting 9999 makes a run that leaves the variable untouched read as a failure,
            // instead of showing a value left from an earlier run.
            strom_ergebnis = 9999;
            strom_();
            v = strom_ergebnis;
        } else {
            leitertemp = 9999;
            temp();
            v = leitertemp;
        }
        // A failure yields the bare error text, without a method name or unit.
        if (!webs::Ist_Ergebnis(v, fall_c)) return std::string(fehler);
        return fall_c ? wert(v * Anzahl_Teilleiter, f->muster, name) : wert(v, f->muster, name);
    };
    if (rechnung_webs_merker == 1)
        Anfuegen(twebs,
                 webs_kirn(Treiber.temp_webs, Treiber.strom_webs, Leitertemp_webs, Strom_webs, " Webs", "Webs: Error!"),
                 !t601.empty() || !t207.empty(), *f);
    if (rechnung_kirn_merker == 1)
        Anfuegen(tkirn,
                 webs_kirn(Treiber.temp_kirn, Treiber.strom_kirn, Leitertemp_kirn, Strom_kirn, " Kirn", "Kirn: Error!"),
                 !t601.empty() || !t207.empty() || !twebs.empty(), *f);

    // With fugen, the two-blank joints stay even around empty parts. If only Webs is chosen in
    // Fall_B, the line is "    75.3 °C by Webs  ", and the blanks shift the centred text.
    e.zeile = f->fugen ? t601 + "  " + t207 + "  " + twebs + "  " + tkirn : t601 + t207 + twebs + tkirn;

    const std::string W = schiene::Buendelwort_Ergebnis(fall_c);
    if (!fall_c) {
        // The given current is scaled to the bundle. For example, Stromstaerke 500 with 2
        // subconductors gives "1000".
        const std::string I = vb::Format(vb::CDbl(Stromstaerke) * Anzahl_Teilleiter, "#####0");
        if (Deutsch())
            e.satz = f == &Fall_A ? "Bei " + I + " A " + "Stromstärke des " + "  " + W + "  " + " beträgt die Seiltemperatur "
                                  : "Bei " + I + " A " + "Stromstärke des " + W + " beträgt die Seiltemperatur ";
        else
            e.satz = "At " + I + " A " + "current load of the " + W + " the conductor temperature is ";
    } else {
        // The given temperature goes in unformatted, with all of its digits.
        const std::string T = vb::CStr(Leitertemp);
        e.satz = Deutsch() ? "Bei " + T + " °C " + "mittlere Leitertemperatur beträgt die Stromstärke des " + W
                           : "At " + T + " °C " + "averaged conductor temperature the current load of the " + W;
    }
    // Only a Cigre TB 601 run of this printout gives the surface and core temperatures.
    if (tb601_gerechnet)
        e.kern = std::string(Text("Temperatur Seil-Oberfläche (TB 601):  ", "temperature conductor surface (TB 601):  ")) +
                 vb::Format(Tsurface, "###0.0") + " °C" + " / " +
                 Text("Temperatur Seilkern (TB 601):  ", "temperature conductor core (TB 601):  ") +
                 vb::Format(Tcore, "###0.0") + " °C";
    return e;
}

// The result box spans 900..10800 by 14200..15400, with a heading rule at 14500. The origin is
// reset because Leiterdaten left it at (0, -700).
void Ergebnisblock(draw::Surface& s, Fehlerschwanz& schritt) {
    schritt([] { Ursprung(0, 0); });
    schritt([&] { Zeichnen(s, Strich{900, 14200, 10800, 15400, true, 3}); });
    schritt([&] { Zeichnen(s, Strich{900, 14500, 10800, 14500, false, 3}); });
    schritt([&] { s.DrawWidth = 1; });
    schritt([&] { Posten(s, 1100, 14350, 8, true, Text("Berechnungsergebnis", "calculation result ")); });
    Ergebnistexte e;
    // The engines run here, after the box is drawn and before any of its texts.
    schritt([&] { e = Ergebnis_bilden(); });
    // With TB 601 chosen there are three rows, the last holding the surface and core temperatures.
    // That row is blank when TB 601 failed. Otherwise two rows sit lower, centred in the box.
    if (rechnung_cigre601_merker == 1) {
        schritt([&] { Posten(s, 5850, 14650, 9, true, e.satz, Anker::Zentriert); });
        schritt([&] { Posten(s, 5850, 14950, 9, true, e.zeile, Anker::Zentriert); });
        schritt([&] { Posten(s, 5850, 15250, 9, true, e.kern, Anker::Zentriert); });
    } else {
        schritt([&] { Posten(s, 5850, 14800, 9, true, e.satz, Anker::Zentriert); });
        schritt([&] { Posten(s, 5850, 15100, 9, true, e.zeile, Anker::Zentriert); });
    }
}

}  // namespace druck::freileitung

using namespace druck;

void S01_print_tab_stat_cigrewebskirn_2(draw::Surface& ausgabe) {
    Fehlerschwanz schritt("S01_print_tab_stat_cigrewebskirn_2");
    draw::Surface& s = ausgabe;
    try {
        // Leiterdaten moves the origin to (0, -700), so the result block and the footer each set
        // their own origin afterwards.
        freileitung::Leiterdaten(s, schritt);
        freileitung::Ergebnisblock(s, schritt);
        schritt([] { Ursprung(0, 0); });
        schritt([&] { Fusszeile(s); });

        // Page completion: the page count of page 1, then the table pages.
        Seite1_abschliessen(s, schritt, S01_print_tab_stat_cigrewebskirn_3);
    } catch (const Routine_verlassen&) {
    }
}
