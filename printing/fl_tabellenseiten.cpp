// Overhead-conductor printout, table pages: each cell holds one value per chosen
// method, every one computed again by its engine.
#include "engines/steady/cigre601_input.h"
#include "engines/steady/tb207_module.h"
#include "engines/steady/webs_module.h"
#include "engines/steady/webs_search.h"
#include "frame/mod01.h"
#include "platform/vb/vb.h"
#include "printing/fl_ausdruck.h"
#include "printing/tabellenseiten.h"
#include "results/m06_treiber.h"

namespace {

// A bundle current of the cells: whole amperes from 100 A on.
std::string Strom(double I) { return vb::Format(I, I >= 100 ? "####0" : "##0.0"); }

// A Cigre engine's cell value; "Error" when the engine failed.
std::string Cigre(void (*motor)(), std::string& fehlertext, const HeatBalance& bilanz, bool temperaturzeilen) {
    motor();
    if (!fehlertext.empty()) {
        fehlertext.clear();
        return "Error";
    }
    return temperaturzeilen ? Strom(Anzahl_Teilleiter * bilanz.I) : vb::Format(bilanz.T, "###0.0");
}

// A Webs or Kirn cell value. The result is set to 9999 before the run, so that a
// failed run shows "Error" and never a value of an earlier cell; so does a negative
// current, for which no current holds the row's temperature.
std::string Webs_Kirn(void (*strom)(), void (*temp)(), double& strom_ergebnis, double& temp_ergebnis,
                      bool temperaturzeilen) {
    double v;
    if (temperaturzeilen) {
        strom_ergebnis = 9999;
        strom();
        v = strom_ergebnis;
    } else {
        temp_ergebnis = 9999;
        temp();
        v = temp_ergebnis;
    }
    if (!webs::Ist_Ergebnis(v, temperaturzeilen)) return "Error";
    return temperaturzeilen ? Strom(Anzahl_Teilleiter * v) : vb::Format(v, "###0.0");
}

std::string Zelle(bool temperaturzeilen) {
    std::string t601, t207, twebs, tkirn;
    if (rechnung_cigre601_merker == 1)
        t601 = Cigre(Treiber.tb601, ST_CigreTB601_Fehlertext, ST_CigreTB601_Bilanz, temperaturzeilen);
    if (rechnung_cigre207_merker == 1 || rechnung_TBB_merker == 1) {
        t207 = Cigre(Treiber.tb207, ST_CigreTB207_Fehlertext, ST_CigreTB207_Bilanz, temperaturzeilen);
        if (!t601.empty()) t207 = "/" + t207;
    }
    if (rechnung_webs_merker == 1) {
        twebs = Webs_Kirn(Treiber.strom_webs, Treiber.temp_webs, Strom_webs, Leitertemp_webs, temperaturzeilen);
        if (!t601.empty() || !t207.empty()) twebs = "/" + twebs;
    }
    if (rechnung_kirn_merker == 1) {
        tkirn = Webs_Kirn(Treiber.strom_kirn, Treiber.temp_kirn, Strom_kirn, Leitertemp_kirn, temperaturzeilen);
        if (!t601.empty() || !t207.empty() || !twebs.empty()) tkirn = "/" + tkirn;
    }
    return t601 + t207 + twebs + tkirn;
}

// Smaller cells where three or four values share them.
double Zellschrift(int m, double vier) { return m == 4 ? vier : m == 3 ? 8 : 9; }

}  // namespace

void S01_print_tab_stat_cigrewebskirn_3(draw::Surface& ausgabe) {
    const int m = rechnung_cigre207_merker + rechnung_cigre601_merker + rechnung_webs_merker + rechnung_kirn_merker;
    // The table's engine runs start with their questions unanswered.
    Wind90_Antwort = 0;
    Grashof_Antwort = 0;
    druck::Tabellenseiten_drucken(ausgabe, {druck::Methodenliste(), "Leiter-", Zelle, Zellschrift(m, 7),
                                            Zellschrift(m, 6), -800});
}
