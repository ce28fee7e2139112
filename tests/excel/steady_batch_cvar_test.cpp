// Rows with conductor columns: each row may carry its own conductor; English texts and a
// decimal point locale.
#include "engines/steady/tb207_module.h"
#include "excel/excel_batch_stat.h"
#include "excel_batch_fixture.h"
#include "input/m01_berechnung.h"

using namespace excel_test;

namespace {

// Builds the cells shared by both English tests; the sheet name goes in B2, and each test adds its
// own row cells from row 5 on.
std::vector<Zelle> Fix_cvar() {
    return {F("B2", "DS80b_E_Conductor_var"), F("C5", 0), F("C6", 1), F("C7", 0), F("C8", 0), F("C9", 0),
            F("C19", 300), F("C20", 0), F("C25", 0.6), F("C26", 90), F("C27", 35), F("C30", 900), F("C40", 50),
            F("C41", 0.5), F("C42", 0.5), F("C43", 1), F("C46", 80), F("C47", 1), F("C54", 2), F("C55", 1),
            F("C78", 3.6), F("C79", 2), F("C85", 4.03)};
}

// Holds one row's conductor values: durchmesser goes to column AN, dcr20 to AS, mantel to BJ, and
// the same values later go into the globals for the single calculation.
struct Leiter {
    double durchmesser, dcr20, mantel;
};

}  // namespace

// Three rows, 5 to 7, each carry their own conductor; after the batch run, each row is recomputed
// alone from the same values and must match its BV current.
TEST_F(SteadyBatch, RowsWithConductorColumnsEqualTheSingleCalculations) {
    // The decimal point is set to '.', so numeric cells and texts such as "22,4" are read under
    // that locale.
    vb::SetDecimalSeparatorForTest('.');
    LangId = 2;
    Excel_Leiterdaten_Merker = 1;
    const std::string pfad = dir.file("cvar.xlsx");
    const Leiter leiter[] = {{22.4, 0.1095, 264}, {30.6, 0.059, 490}, {21.9, 0.1188, 243}};
    std::vector<Zelle> z = Fix_cvar();
    // i runs 0 to 2 and gives rows "5", "6" and "7"; B is set to 1 on each, and the caption
    // checked at the end expects exactly three active rows.
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(5 + i);
        z.push_back(V("B" + n, 1));
        z.push_back(V("AN" + n, leiter[i].durchmesser));
        z.push_back(V("AS" + n, leiter[i].dcr20));
        z.push_back(V("BJ" + n, leiter[i].mantel));
    }
    Erzeugen(pfad, z);

    Starten(pfad);

    EXPECT_TRUE(Meldungen().empty()) << Meldungen().front();
    EXPECT_EQ(Excel_variabel_Merker[27], 2);
    EXPECT_EQ(Excel_variabel_Merker[28], 2);
    EXPECT_EQ(Excel_variabel_Merker[32], 2);
    const auto blatt = Lesen(pfad, "variable_input_result");
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(5 + i);
        SCOPED_TRACE("row " + n);
        // The globals are filled as for one row; Leitertemp 80 equals the value in C46 of the
        // fixture.
        Seildurchmesser = vb::CSng(leiter[i].durchmesser);
        DCR_20 = vb::CSng(leiter[i].dcr20);
        Mantelquerschnitt = vb::CSng(leiter[i].mantel);
        Leitertemp = 80;
        // The wind-angle step runs before the steady-state calculation, whose
        // ST_CigreTB207_Bilanz.I gives the expected current.
        M01_Winkel_Wind_Seil();
        ST_00_CigreTB207_temp_strom_steady_state();
        // The cell's kind must be 'n' before its text is parsed with stod.
        ASSERT_EQ(blatt.at("BV" + n).first, 'n');
        // Format with "####0" rounds the current to a whole number, for example 612.4 becomes 612,
        // so BV is compared at that precision.
        EXPECT_EQ(std::stod(blatt.at("BV" + n).second), vb::CDbl(vb::Format(ST_CigreTB207_Bilanz.I, "####0")));
        // In this variant, every other result column of the row shows " - ".
        for (const char* c : {"BT", "BU", "BW", "BX", "BY", "BZ", "CA", "CB", "CC"}) EXPECT_EQ(blatt.at(c + n).second, " - ");
        // Column AH must not be written at all for these rows.
        EXPECT_EQ(blatt.count("AH" + n), 0u);
    }
    // Different conductors give different currents.
    EXPECT_NE(blatt.at("BV5").second, blatt.at("BV6").second);
    EXPECT_NE(ui::Default<frm_excel_IO>().Label1.Caption().find("number of active calculation rows: 3"), std::string::npos);
}

TEST_F(SteadyBatch, ARowConductorValueWithTheOtherSeparatorIsRefusedInEnglish) {
    vb::SetDecimalSeparatorForTest('.');
    LangId = 2;
    Excel_Leiterdaten_Merker = 1;
    const std::string pfad = dir.file("cvar_komma.xlsx");
    std::vector<Zelle> z = Fix_cvar();
    // "22,4" is stored as text while the separator is '.', so AN5 is refused; AN is column 40 (AA
    // is 27, and N is 13 letters further).
    for (const Zelle& c : {V("B5", 1), V("AN5", "22,4"), V("AS5", 0.1095), V("BJ5", 264)}) z.push_back(c);
    Erzeugen(pfad, z);
    Starten(pfad);
    // Exactly one message box is expected, and the refused row is not calculated.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Incorrect input");
    const std::string nl = vb::vbCrLf;
    EXPECT_EQ(ui.messages[0].prompt, "In excel work book:" + nl + pfad + nl + "at worksheet:" + nl +
                                         "variable_input_result" + nl + "there was an incorrect input" + nl +
                                         "in column 40 / row 5" + nl + nl + "Incorrect input value:" + nl + "22,4" + nl +
                                         nl + "Please correct your input !");
    // The refused row keeps " - " in BV5 instead of a current.
    EXPECT_EQ(Lesen(pfad, "variable_input_result").at("BV5").second, " - ");
}

// LangId is not set here, so the expected texts are German; every case writes its own workbook
// from fix plus row 5.
TEST_F(SteadyBatch, ConductorColumnsOfARowAreCheckedByTheirOwnRules) {
    Excel_Leiterdaten_Merker = 1;
    const std::string nl = vb::vbCrLf;
    // TB 601 alone, resistance model 1, a steel-cored conductor; the columns below per row.
    std::vector<Zelle> fix{F("B2", "DS80b_G_Conductor_var"), F("C5", 1), F("C6", 0), F("C7", 0), F("C8", 0),
                           F("C9", 0), F("C19", 300), F("C20", 0), F("C25", 0.6), F("C26", 90), F("C27", 35),
                           F("C30", 900), F("C40", 50), F("C41", 0.5), F("C42", 0.5), F("C43", 1), F("C46", 80),
                           F("C47", 1), F("C54", 2), F("C55", 1), F("C57", 30.6), F("C61", 1), F("C58", 0),
                           F("C62", 0.059), F("C78", 3.4), F("C80", 490), F("C86", 0), F("C87", 10.2), F("C97", 2),
                           F("C98", 0), F("C99", 2)};
    // Each case lists row 5 cells for BI (column 61), BK (63) and BL (64); spalte is the column
    // named in the error, or 0 when the row is accepted.
    struct Fall {
        const char* name;
        std::vector<Zelle> zeile;  // BI, BK, BL of row 5
        int32_t spalte;            // 0: accepted
        // box is true when a mismatch message comes before the input error, which gives two
        // messages.
        bool box;
    } faelle[] = {
        {"accepted", {V("BI5", 3), V("BK5", 28.264), V("BL5", 4.03)}, 0, false},
        {"a single layer with TB 601", {V("BI5", 1), V("BK5", 28.264), V("BL5", 4.03)}, 61, true},
        {"resistivity 0", {V("BI5", 3), V("BK5", 0), V("BL5", 4.03)}, 63, false},
        {"coefficient -1", {V("BI5", 3), V("BK5", 28.264), V("BL5", -1)}, 64, false},
        {"coefficient a text", {V("BI5", 3), V("BK5", 28.264), V("BL5", "abc")}, 64, false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ui.messages.clear();
        // &fall - faelle is the case index 0 to 4, so each case gets its own file, leiter_0 to
        // leiter_4.
        const std::string pfad = dir.file(std::string("leiter_") + std::to_string(&fall - faelle) + ".xlsx");
        std::vector<Zelle> z = fix;
        z.push_back(V("B5", 1));
        for (const Zelle& c : fall.zeile) z.push_back(c);
        Erzeugen(pfad, z);
        Starten(pfad);
        if (fall.spalte == 0) {
            EXPECT_TRUE(ui.messages.empty()) << ui.messages[0].prompt;
            EXPECT_EQ(Lesen(pfad, "variable_input_result").at("BT5").first, 'n');
            continue;
        }
        ASSERT_EQ(ui.messages.size(), fall.box ? 2u : 1u);
        if (fall.box) {
            EXPECT_EQ(ui.messages[0].title, "Seilauswahl nicht passend zur Berechnungsmethode");
            // Only the first 73 bytes of the mismatch prompt are compared.
            EXPECT_EQ(ui.messages[0].prompt.substr(0, 73),
                      "Das ausgewählte Seil ist ein Verbundleiter mit EINER Lage Leitermaterial");
        }
        // The input error is always the last message, whether or not a mismatch box came first.
        const std::string& zelle = ui.messages.back().prompt;
        // Only the part of the German prompt with the column and row 5 is searched for, so the
        // path and value around it are not checked.
        EXPECT_NE(zelle.find("in Spalte " + std::to_string(fall.spalte) + " / Zeile 5 gemacht." + nl + nl +
                             "Inkorrekter Eingabewert:"),
                  std::string::npos);
        // A refused row keeps " - " in BT5.
        EXPECT_EQ(Lesen(pfad, "variable_input_result").at("BT5").second, " - ");
    }
}
