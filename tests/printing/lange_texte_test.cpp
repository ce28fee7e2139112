// The longest texts of the steady and the transient printouts, with blanks and without:
// every line inside its cell of the printed page, none over another text or a rule, the
// designations whole.
#include <string>

#include "fl_fixture.h"
#include "lange_texte.h"
#include "printing/ls_seite.h"
#include "querformat_fixture.h"

namespace {

using namespace lange_texte;

using LangeTexteFreileitung = FlPrintTest;

// Overhead conductors: the conductor grid at origin (0, -700), the project block and the
// footer at (0, 0).
TEST_F(LangeTexteFreileitung, EveryFieldKeepsItsLongestTextInsideItsCell) {
    for (const Werte* w : {&kMitBlanks, &kOhneBlanks}) {
        for (int16_t sprache : {1, 2}) {
            SCOPED_TRACE(std::string(w->bezeichnung2) + " language " + std::to_string(sprache));
            LangId_print = sprache;
            Setzen(*w);
            Felder_pruefen(Seite1(), *w, 1100, 6500 - 700, 3100, 6000, 7000, true);
        }
    }
}

using LangeTexteSchiene = TbbPrintTest;

// Busbars: the conductor grid at origin (0, -4950), the project block at (0, 100).
TEST_F(LangeTexteSchiene, EveryFieldKeepsItsLongestTextInsideItsCell) {
    for (const Werte* w : {&kMitBlanks, &kOhneBlanks}) {
        for (int16_t sprache : {1, 2}) {
            SCOPED_TRACE(std::string(w->bezeichnung2) + " language " + std::to_string(sprache));
            LangId_print = sprache;
            Setzen(*w);
            drucker.Clear();
            M_Druckausgabe();
            const auto seiten = Seiten();
            ASSERT_FALSE(seiten.empty());
            Felder_pruefen(seiten[0], *w, 1200, 11600 - 4950, 3600, 5500, 7200, false);
        }
    }
}

using LangeTexteTransient = QuerformatTest;

// The transient diagram's legend: each designation in its band of 300 twips above its
// foot line, from 12600 to the main frame's right side; the table's conductor line
// across the page between the main frame's top and the initial-state box.
TEST_F(LangeTexteTransient, DesignationsKeepInsideLegendAndTitleLine) {
    for (const Werte* w : {&kMitBlanks, &kOhneBlanks}) {
        for (int16_t sprache : {1, 2}) {
            SCOPED_TRACE(std::string(w->bezeichnung2) + " language " + std::to_string(sprache));
            LangId_print = sprache;
            Setzen(*w);
            Zustand(1, 1, 400, 80, 10, 0);
            rechnung_cigre601_merker = rechnung_cigre207_merker = rechnung_TBB_merker = 0;
            drucker.Clear();
            int16_t ziel = 3;
            S04_Print_Graph_transient_Cigre207_601_TBB(drucker, ziel);
            const draw::Page diagramm = Seite();
            Pruefen(diagramm, {"Legende Bezeichnung 1", {12600, 1600, 15600, 1900}, w->bezeichnung1}, w->bezeichnung1);
            Pruefen(diagramm, {"Legende Bezeichnung 2", {12600, 1900, 15600, 2200}, w->bezeichnung2}, w->bezeichnung2);
            Pruefen(diagramm, {"Legende Norm", {12600, 2200, 15600, 2500}, w->norm}, w->norm);
            Pruefen(diagramm, {"Bearbeiter (Fuß)", {5700, 10300, 15600, 10700}, w->bearbeiter}, w->bearbeiter);

            Transient(207);
            drucker.Clear();
            S03_Print_Tab_transient_Cigre207_601_TBB(drucker);
            const std::string zeile = std::string(w->bezeichnung1) + w->bezeichnung2 + w->norm +
                                      lsdruck::Buendelname(sprache == 1);
            Pruefen(Seite(), {"Tabellenkopf", {450, 1100, 15600, 1900}, zeile}, zeile);
        }
    }
}

}  // namespace
