// Every cell of both tables equals the single-point result of the same method for the
// same inputs: each driver run by itself at the row's temperature or current and the
// column's wind speed, as the result tab runs it. Real engines, reference conductors.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engines/steady/cigre601_procedures.h"
#include "engines/steady/kirn_module.h"
#include "support/reference_cases.h"
#include "tables_fixture.h"

namespace {

// Pairs a method's preparation with its single-point evaluation: leiter loads the reference
// conductor and sets that method's flag, so each table cell holds one figure that punkt can
// recompute.
struct Verfahrensfall {
    const char* name;
    std::function<void()> leiter;  // reference conductor and the method's flag
    // one point: the cell part for the inputs in the global state
    std::function<std::string(bool temperatur, double n)> punkt;
};

// Clears the error text first so a failure left from an earlier point cannot mark this one, and
// any text the driver leaves makes the point "Error"; otherwise the temperature gets one decimal
// and the current is multiplied by n sub-conductors and shown whole, e.g. I = 412.4 with n = 3
// gives 1237.
std::string Cigre(void (*treiber)(), std::string& fehlertext, const HeatBalance& b, bool temperatur, double n) {
    fehlertext.clear();
    treiber();
    if (!fehlertext.empty()) return "Error";
    return temperatur ? vb::Format(b.T, "###0.0") : vb::Format(n * b.I, "####0");
}

const Verfahrensfall Faelle[] = {
    {"TB 601",
     [] {
         Tb601ReferenceConductor();
         rechnung_cigre601_merker = 1;
     },
     [](bool t, double n) {
         return Cigre(ST_00_CigreTB601_temp_strom_steady_state, ST_CigreTB601_Fehlertext, ST_CigreTB601_Bilanz, t, n);
     }},
    {"TB 207",
     [] {
         Tb207ReferenceOverheadConductor();
         rechnung_cigre207_merker = 1;
     },
     [](bool t, double n) {
         return Cigre(ST_00_CigreTB207_temp_strom_steady_state, ST_CigreTB207_Fehlertext, ST_CigreTB207_Bilanz, t, n);
     }},
    {"tubular busbar",
     [] {
         // The busbar case loads the overhead reference first and the busbar data over it, and is
         // evaluated through the TB 207 driver and balance.
         Tb207ReferenceOverheadConductor();
         Tb207ReferenceBusbar();
     },
     [](bool t, double n) {
         return Cigre(ST_00_CigreTB207_temp_strom_steady_state, ST_CigreTB207_Fehlertext, ST_CigreTB207_Bilanz, t, n);
     }},
    {"Webs",
     [] {
         WebsKirnReferenceConductor();
         rechnung_webs_merker = 1;
     },
     [](bool t, double n) {
         // Webs and Kirn are read from globals: the temperature search leaves its result in
         // Leitertemp, the current search in the method's own current, scaled by n like the Cigre
         // currents.
         if (t) {
             S3_Rechnung_temp_webs();
             return vb::Format(Leitertemp, "###0.0");
         }
         S1_Rechnung_strom_webs();
         return vb::Format(n * Strom_webs, "####0");
     }},
    {"Kirn",
     [] {
         WebsKirnReferenceConductor();
         rechnung_kirn_merker = 1;
     },
     [](bool t, double n) {
         if (t) {
             S3_Rechnung_temp_kirn();
             return vb::Format(Leitertemp, "###0.0");
         }
         S1_Rechnung_strom_kirn();
         return vb::Format(n * Strom_kirn, "####0");
     }},
};

}  // namespace

class TablesPropertyTest : public TablesTest {
protected:
    // The table runs on the drivers from Stationaere_Motoren, the same engines punkt calls
    // directly, with the heat balance kept hidden.
    void SetUp() override {
        TablesTest::SetUp();
        Treiber = Stationaere_Motoren();
        Waermebilanz_anzeigen = vbFalse;
    }
    // Runs one method at every cell's inputs and compares with the grid.
    void Jede_Zelle(const Verfahrensfall& v, bool temperatur, double n) {
        const std::vector<std::string> winde = {"0,6", "", "2", "5,5"};
        // The loop overwrites both inputs for each cell, so they are saved here and put back after
        // the grid.
        const std::string gespeichert = Stromstaerke;
        const double leitertemp = Leitertemp;
        int zellen = 0;
        // Stops at the first row with an empty column 0, where the spare rows begin.
        for (int r = 0; r < F().Grid1.Rows() && !Zelle(r, 0).empty(); ++r) {
            const double zeile = vb::CDbl(Zelle(r, 0));
            for (int k = 1; k <= 4; ++k) {
                SCOPED_TRACE(std::string(v.name) + " row " + Zelle(r, 0) + " col " + std::to_string(k));
                // The wind list matches the fields each test passes to Winde, so the empty second
                // field must leave column 2 empty.
                if (winde[static_cast<std::size_t>(k - 1)].empty()) {
                    EXPECT_EQ(Zelle(r, k), "");
                    continue;
                }
                // CSng reads the field in single precision, as the sorted wind list holds it, so
                // 0,6 gives the same value on both paths.
                Windgeschwindigkeit = vb::CSng(winde[static_cast<std::size_t>(k - 1)]);
                // In the temperature table a row is the bundle current and the engines see one
                // sub-conductor's share: row 800 with n = 2 gives Stromstaerke 400.
                if (temperatur) Stromstaerke = vb::CStr(zeile / n);
                else Leitertemp = zeile;
                // Clears a Webs answer left by the previous point.
                Wind90_Antwort = 0;
                const std::string erwartet = v.punkt(temperatur, n);
                EXPECT_EQ(Zelle(r, k), erwartet);
                // Keeps both sides from agreeing on "Error".
                EXPECT_NE(erwartet, "Error");
                ++zellen;
            }
        }
        Stromstaerke = gespeichert;
        Leitertemp = leitertemp;
        // Each test writes four rows over three filled winds, twelve cells, so nine is a floor.
        EXPECT_GE(zellen, 9);
    }
};

TEST_F(TablesPropertyTest, CurrentTableCellsAreSinglePointCurrents) {
    for (const Verfahrensfall& v : Faelle) {
        // SetUp and TearDown run for each combination, so every method and bundle size starts from
        // the fixture's state.
        for (int n : {1, 3}) {
            SetUp();
            v.leiter();
            Strommodus();
            Anzahl_Teilleiter = static_cast<int16_t>(n);
            Leitertemp = 80;
            Winde({"0,6", "", "2", "5,5"});
            Temperaturbereich(60, 120, 20);
            S10_tab_Tabelle_erstellen();
            ASSERT_EQ(Eingabe_ok, vbTrue);
            Jede_Zelle(v, false, n);
            TearDown();
        }
    }
}

TEST_F(TablesPropertyTest, TemperatureTableCellsAreSinglePointTemperatures) {
    for (const Verfahrensfall& v : Faelle) {
        for (int n : {1, 2}) {
            SetUp();
            v.leiter();
            Temperaturmodus();
            Anzahl_Teilleiter = static_cast<int16_t>(n);
            Stromstaerke = "500";
            Winde({"0,6", "", "2", "5,5"});
            // The rows scale with n, so in both bundles the engines see 200 to 800 A per
            // sub-conductor.
            Strombereich(200.0 * n, 800.0 * n, 200.0 * n);
            S10_tab_Tabelle_erstellen();
            ASSERT_EQ(Eingabe_ok, vbTrue);
            Jede_Zelle(v, true, n);
            TearDown();
        }
    }
}
