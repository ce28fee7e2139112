// The physical ranges of a steady workbook's cells: wind, air, the conductor's
// dimensions and the currents are refused outside them on "fixed_input" and in the rows,
// with their detail lines, and their ends are accepted; a value that once ended the
// program or gave an impossible result is refused with the cell message.
#include <filesystem>
#include <set>

#include "engines/steady/kirn_module.h"
#include "excel/excel_batch_stat.h"
#include "excel/excel_close.h"
#include "excel/excel_parameter.h"
#include "excel/excel_rahmen.h"
#include "excel/excel_verbindung.h"
#include "excel_batch_fixture.h"
#include "frame/physical_ranges.h"
#include "support/physical_range_values.h"

using namespace excel_test;

namespace {

// The line break of the program's message texts; every expected prompt and detail line below is
// joined with it.
const std::string nl = vb::vbCrLf;

// Builds the two detail lines of a refused cell, each followed by a break, in the order maximum
// then minimum; for example Z("a", "b") gives "a", break, "b", break, which is what Detail() is
// compared against.
std::string Z(const char* a, const char* b) { return std::string(a) + nl + b + nl; }

// Per-row conductor data, TB 601 (model 1, steel-cored, no GMR), TB 207 and Kirn: every
// bounded cell is read.
std::vector<Zelle> Fix_cvar() {
    // The template's fixed_input column C; the cases below set or blank single rows of it. A blank
    // value makes the row's own column the one that is read.
    return {F("B2", "DS80b_G_Conductor_var"), F("C5", 1), F("C6", 1), F("C7", 0), F("C8", 1), F("C9", 0),
            F("C19", 300), F("C20", 0), F("C21", 50), F("C22", 10), F("C23", 15), F("C25", 0.6), F("C26", 90),
            F("C27", 35), F("C28", 30), F("C29", 0.2), F("C30", 900), F("C31", 0.5), F("C33", 21), F("C34", 6),
            F("C35", 13), F("C36", 0), F("C38", 300), F("C39", 0), F("C40", 50),
            F("C41", 0.5), F("C42", 0.5), F("C43", 2), F("C44", 500), F("C46", 80), F("C47", 1), F("C54", 2),
            F("C55", 1), F("C57", 30.6), F("C61", 1), F("C58", 0), F("C62", 0.059), F("C78", 3.4), F("C79", 3),
            F("C80", 490), F("C84", 28.264), F("C85", 4.03), F("C86", 0), F("C87", 10.2), F("C97", 2),
            F("C98", 0), F("C99", 2)};
}

// One bounded quantity checked both on fixed_input (row number in column C) and in a data row
// (column number), with the texts it must refuse and the ends it must accept.
struct Physik {
    const char* name;
    int zeile;                          // on "fixed_input"
    int spalte;                         // in the rows with conductor data
    std::vector<std::string> daneben;   // cell texts refused
    std::vector<double> grenzen;        // accepted and stored
    // The global the reading routine stores into. It must still be 0 after a refusal and must
    // equal the end, as float, after an acceptance.
    double* wert;
    // Expected Detail() of the message, built with Z so the maximum line comes first.
    std::string detail;                 // German lines
};

// Independent of the parameter table: the ranges as the quantities demand them.
const std::vector<Physik>& Faelle() {
    // Built once on first call. The ends are written out here, not taken from the parameter table,
    // so a change to the table's ranges shows up as a failing case.
    static const std::vector<Physik> t{
        {"wind speed", 25, 10, {"-0,1", "80,5", "1E+30", "(5)"}, {0, 80}, &Windgeschwindigkeit,
         Z("Maximalwert für Windgeschwindigkeit beträgt 80 m/s !", "Minimalwert für Windgeschwindigkeit beträgt 0 m/s !")},
        {"air temperature", 27, 12, {"-300", "-50,5", "60,5", "1E+30"}, {-50, 60}, &Umgebungstemperatur,
         Z("Maximalwert für Umgebungstemperatur beträgt 60 °C", "Minimalwert für Umgebungstemperatur beträgt -50°C")},
        {"ground temperature", 28, 13, {"-300", "-50,5", "80,5", "1E+30"}, {-50, 80}, &Bodentemp,
         Z("Maximalwert für Bodentemperatur beträgt 80 °C", "Minimalwert für Bodentemperatur beträgt -50°C")},
        {"diameter", 57, 40, {"0", "1E-30", "-1", "0,99", "1000,5"}, {1, 1000}, &Seildurchmesser,
         Z("Maximalwert für Seildurchmesser beträgt 1000 mm", "Minimalwert für Seildurchmesser beträgt 1 mm")},
        {"wire diameter", 78, 60, {"0", "-0,5", "1000,5"}, {0.001, 1000}, &DrahtdurchmesserLeiter,
         Z("Maximalwert für Drahtdurchmesser / Wandstärke beträgt 1000 mm",
           "Drahtdurchmesser / Wandstärke muss größer als 0 mm sein.")},
        {"cross-section", 80, 62, {"-0,1", "0", "1000001"}, {0.1, 1000000}, &Mantelquerschnitt,
         Z("Maximalwert für Querschnitt Leiterwerkstoff beträgt 1000000 mm²",
           "Querschnitt Leiterwerkstoff muss größer als 0 mm² sein.")},
        {"core diameter", 87, 66, {"0", "-3", "1001"}, {0.001, 1000}, &KerndurchmesserTraeger,
         Z("Maximalwert für Kerndurchmesser beträgt 1000 mm", "Kerndurchmesser muss größer als 0 mm sein.")},
    };
    return t;
}

// Adds to SteadyBatch a template workbook from Fix_cvar. Every case opens a fresh copy of it, so
// no case sees another's edits.
class SteadyPhysicalRanges : public SteadyBatch {
protected:
    void SetUp() override {
        SteadyBatch::SetUp();
        // If the base fixture skipped the test, no workbook is built and the test body does not
        // run.
        if (IsSkipped()) return;
        // Selects the layout with conductor data in the rows, which the Fix_cvar workbook and the
        // row columns used here belong to.
        Excel_Leiterdaten_Merker = 1;
        vorlage = dir.file("vorlage.xlsx");
        std::vector<Zelle> z = Fix_cvar();
        // B5 = 1 makes row 5 an active calculation row; without it the row routine would not read
        // the cells under test.
        z.push_back(V("B5", 1));
        Erzeugen(vorlage, z);
    }
    // A fresh copy, opened, with cells of fixed_input set (an empty value: read per row).
    void Oeffnen(const std::vector<std::pair<int, xlsx::Value>>& fix) { Kopie_oeffnen(vorlage, fix); }
    // fixed_input read with the given cells, then row 5 with the given cells; the cell
    // messages shown (message boxes of the engines are not expected).
    std::vector<std::string> Zeile(const std::vector<std::pair<int, xlsx::Value>>& fix,
                                   const std::vector<std::pair<int, xlsx::Value>>& zeile) {
        // Cleared first, so the returned Meldungen() holds only what this fixed_input read and
        // this row produced.
        ui.messages.clear();
        Oeffnen(fix);
        // fixed_input must be read before the row, since the row routine works on the state it
        // leaves behind.
        S_02_io_excel_Fixed_input_einlesen_pruefen_stat_var_seildaten();
        // The tested quantity is blank on fixed_input here, so any message at this point comes
        // from the wrong place.
        EXPECT_TRUE(ui.messages.empty());
        Excel_Arbeitsblatt_Name = "variable_input_result";
        EXPECT_TRUE(Excel_Arbeitsblatt_waehlen(Excel_Arbeitsblatt_Name));
        // Writes into the opened copy in memory; the template file itself stays unchanged.
        for (const auto& [spalte, wert] : zeile) Excel_Arbeitsblatt.Cells(5, spalte).Value(wert);
        // Cleared so a test can look for the abort text that this row alone wrote.
        Fortschritt_Text1.clear();
        // As in a batch: an engine that brings up the input window does not reset the inputs.
        Excel_Eingabesperre sperre;
        // Reads, checks, calculates and writes row 5 while the lock held by sperre is alive.
        S_03_io_excel_Eingabe_variabel_horizontal_einlesen_pruefen_rechnen_ausgeben_stat_var_seildaten();
        return Meldungen();
    }
    // Path of the template written in SetUp; Oeffnen only ever opens copies of it.
    std::string vorlage;
};

}  // namespace

// Compares the fixed_input rows of every parameter flagged physik in both parameter lists with the
// rows in Faelle(). A bounded parameter added to either list without a case here makes the sets
// differ.
TEST_F(SteadyPhysicalRanges, EveryRangeOfTheParameterTableIsPinnedHere) {
    std::set<int> gepinnt;
    for (const Physik& f : Faelle()) gepinnt.insert(f.zeile);
    std::set<int> tabelle;
    for (const auto* liste : {&Excel_Parameter_Standort(), &Excel_Parameter_Leiter_fix()})
        for (const Excel_Parameter& p : *liste)
            if (p.physik) tabelle.insert(p.zeile_fix);
    EXPECT_EQ(tabelle, gepinnt);
}

// Each refused text must give exactly one message, located in column 3 (C) at the quantity's row,
// quoting the text as typed. Each end must give no message and be stored.
TEST_F(SteadyPhysicalRanges, FixedInputRefusesAValueBeyondItsPhysicalRangeAndAcceptsTheEnds) {
    for (const Physik& f : Faelle()) {
        SCOPED_TRACE(f.name);
        for (const std::string& text : f.daneben) {
            SCOPED_TRACE(text);
            ui.messages.clear();
            Oeffnen({{f.zeile, xlsx::Value(text)}});
            S_02_io_excel_Fixed_input_einlesen_pruefen_stat_var_seildaten();
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_NE(ui.messages[0].prompt.find("in Spalte 3 / Zeile " + std::to_string(f.zeile) + " gemacht." + nl +
                                                 nl + "Inkorrekter Eingabewert:" + nl + text + nl),
                      std::string::npos);
            EXPECT_EQ(Detail(ui.messages[0].prompt), f.detail);
            EXPECT_EQ(Eingabe_ok, vbFalse);
            EXPECT_EQ(*f.wert, 0);
            // Closed before the next case opens a new copy of the template.
            Excel_close();
        }
        for (double grenze : f.grenzen) {
            ui.messages.clear();
            Oeffnen({{f.zeile, xlsx::Value(grenze)}});
            S_02_io_excel_Fixed_input_einlesen_pruefen_stat_var_seildaten();
            EXPECT_TRUE(ui.messages.empty()) << grenze;
            EXPECT_EQ(Eingabe_ok, vbTrue);
            // The globals are float, so an end such as 0.001 is compared after the same rounding.
            EXPECT_EQ(*f.wert, static_cast<float>(grenze));
            Excel_close();
        }
    }
}

// The same quantities read from row 5. The fixed_input cell is blanked, so the row's column is
// read and the message names that column and row 5.
TEST_F(SteadyPhysicalRanges, RowsRefuseAValueBeyondItsPhysicalRangeAndCalculateTheEnds) {
    for (const Physik& f : Faelle()) {
        SCOPED_TRACE(f.name);
        for (const std::string& text : f.daneben) {
            SCOPED_TRACE(text);
            const auto m = Zeile({{f.zeile, xlsx::Value()}}, {{f.spalte, xlsx::Value(text)}});
            ASSERT_EQ(m.size(), 1u);
            EXPECT_NE(m[0].find("in Spalte " + std::to_string(f.spalte) + " / Zeile 5 gemacht." + nl + nl +
                                "Inkorrekter Eingabewert:" + nl + text + nl),
                      std::string::npos);
            EXPECT_EQ(Detail(m[0]), f.detail);
            EXPECT_EQ(Eingabe_ok, vbFalse);
            // A refused row also makes the batch's progress text report the abort.
            EXPECT_NE(Fortschritt_Text1.find("Excel-Berechnung wurde wegen fehlerhafter"), std::string::npos);
            // Read back from the saved file at Excel_Arbeitsmappe_Pfad, so the " - " mark must
            // have reached the workbook on disk.
            EXPECT_EQ(Lesen(Excel_Arbeitsmappe_Pfad, "variable_input_result").at("BT5").second, " - ");
        }
        for (double grenze : f.grenzen) {
            const auto m = Zeile({{f.zeile, xlsx::Value()}}, {{f.spalte, xlsx::Value(grenze)}});
            EXPECT_TRUE(m.empty()) << grenze << ": " << m.front();
            EXPECT_EQ(Eingabe_ok, vbTrue);
            EXPECT_EQ(*f.wert, static_cast<float>(grenze));
        }
    }
}

// The geometric mean radius of a row is bounded by the diameter of the same row, as on
// "fixed_input": more than 0, at least 1 % and less than 110 % of the radius.
TEST_F(SteadyPhysicalRanges, ARowsGeometricMeanRadiusIsBoundedByItsDiameter) {
    // Diameter 40 mm gives r = 20 mm, so 1 % is 0.2 and 110 % is 22. "0,19" falls below 0.2, "22"
    // is not less than 22, and "21,99" and "0,2" lie inside.
    struct {
        const char* text;
        bool angenommen;
    } faelle[] = {{"0", false}, {"-1", false}, {"0,19", false}, {"22", false}, {"0,2", true}, {"21,99", true}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.text);
        // Diameter 40 mm in the row: r = 20 mm.
        const auto m = Zeile({{58, xlsx::Value(1.0)}, {59, xlsx::Value()}, {57, xlsx::Value()}},
                             {{40, xlsx::Value(40.0)}, {42, xlsx::Value(fall.text)}});
        if (fall.angenommen) {
            EXPECT_TRUE(m.empty()) << m.front();
            EXPECT_EQ(GMR, vb::CSng(fall.text));
            continue;
        }
        ASSERT_EQ(m.size(), 1u);
        // This message has no detail lines: the blank line after the quoted input is followed
        // directly by "Bitte korrigieren".
        EXPECT_NE(m[0].find("in Spalte 42 / Zeile 5 gemacht." + nl + nl + "Inkorrekter Eingabewert:" + nl + fall.text +
                            nl + nl + "Bitte korrigieren"),
                  std::string::npos);
        EXPECT_EQ(GMR, 0.0f);
    }
}

// Both currents are bounded by 0 and 1 000 000 A, with the ends themselves accepted.
TEST_F(SteadyPhysicalRanges, CurrentsOutsideZeroToAMillionAmperesAreRefused) {
    const std::string detail = Z("Maximalwert für Stromstärke beträgt 1000000 A", "Minimalwert für Stromstärke beträgt 0 A");
    struct {
        int zeile, spalte;  // current per sub-conductor: C44 / AC; of the bundle: C45 / AD
        const char* text;
        bool angenommen;
    } faelle[] = {{44, 29, "-1000", false}, {44, 29, "1000000,5", false}, {44, 29, "(5)", false},
                  {44, 29, "0", true},      {44, 29, "1000000", true},    {45, 30, "-0,5", false},
                  {45, 30, "2000000", false}, {45, 30, "1000000", true}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::to_string(fall.zeile) + " " + fall.text);
        // fixed_input: C44 alone (C45 would be refused beside it).
        ui.messages.clear();
        // C44 is blanked first, so a case for C45 sets only the bundle current.
        Oeffnen({{44, xlsx::Value()}, {fall.zeile, xlsx::Value(fall.text)}});
        S_02_io_excel_Fixed_input_einlesen_pruefen_stat_var_seildaten();
        if (fall.angenommen) {
            EXPECT_TRUE(ui.messages.empty());
        } else {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_NE(ui.messages[0].prompt.find("Zeile " + std::to_string(fall.zeile) + " gemacht."), std::string::npos);
            EXPECT_EQ(Detail(ui.messages[0].prompt), detail);
            // A refused current leaves its string global at "0".
            EXPECT_EQ(fall.zeile == 44 ? Stromstaerke : Stromstaerke_Buendel, "0");
        }
        Excel_close();
        // A row with the current given (mode 2) and both currents read per row.
        const auto m = Zeile({{44, xlsx::Value()}, {47, xlsx::Value(2.0)}}, {{fall.spalte, xlsx::Value(fall.text)}});
        if (fall.angenommen) {
            EXPECT_TRUE(m.empty()) << m.front();
            // Compared as numbers, so the stored text need not match the typed text character for
            // character.
            EXPECT_EQ(vb::CDbl(fall.zeile == 44 ? Stromstaerke : Stromstaerke_Buendel), vb::CDbl(fall.text));
            continue;
        }
        ASSERT_EQ(m.size(), 1u);
        EXPECT_NE(m[0].find("in Spalte " + std::to_string(fall.spalte) + " / Zeile 5 gemacht."), std::string::npos);
        EXPECT_EQ(Detail(m[0]), detail);
    }
}

// A resistance and its coefficient must be greater than 0, on "fixed_input" as in the
// rows (an empty detail, as the rows have always had for the resistivity).
TEST_F(SteadyPhysicalRanges, ResistancesAndTheirCoefficientMustBeGreaterThanZero) {
    // For each of the three, 0 and -0,1 must be refused both on fixed_input and in the row, and
    // 0.001 must be accepted in the row.
    struct {
        const char* name;
        int zeile, spalte;
        double* wert;
    } faelle[] = {{"DC resistance", 62, 45, &DCR_20},
                  {"resistivity", 84, 63, &DC_Resist_Leiter},
                  {"linear coefficient", 85, 64, &T_Koeff_DC_Resist_Leiter_linear}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        for (const char* text : {"0", "-0,1"}) {
            SCOPED_TRACE(text);
            ui.messages.clear();
            Oeffnen({{fall.zeile, xlsx::Value(text)}});
            S_02_io_excel_Fixed_input_einlesen_pruefen_stat_var_seildaten();
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_NE(ui.messages[0].prompt.find("in Spalte 3 / Zeile " + std::to_string(fall.zeile) + " gemacht."),
                      std::string::npos);
            // These refusals carry no detail lines at all.
            EXPECT_EQ(Detail(ui.messages[0].prompt), "");
            EXPECT_EQ(*fall.wert, 0);
            Excel_close();
            const auto m = Zeile({{fall.zeile, xlsx::Value()}}, {{fall.spalte, xlsx::Value(text)}});
            ASSERT_EQ(m.size(), 1u);
            EXPECT_NE(m[0].find("in Spalte " + std::to_string(fall.spalte) + " / Zeile 5 gemacht."), std::string::npos);
            EXPECT_EQ(Eingabe_ok, vbFalse);
        }
        // Accepted in the row and stored as float 0.001.
        const auto m = Zeile({{fall.zeile, xlsx::Value()}}, {{fall.spalte, xlsx::Value(0.001)}});
        EXPECT_TRUE(m.empty()) << m.front();
        EXPECT_EQ(*fall.wert, 0.001f);
    }
}

namespace {

using testing_support::Ende_Text;
namespace PB = physikalisch;

// A cell of a physical quantity: its ends from the one table, its lines built from them.
struct Tabellenzelle {
    // The same checks as Faelle(), but the ends and the expected lines are derived from the
    // program's range table PB instead of being written out.
    const char* name;
    int zeile, spalte;
    // A reference to a static range object, valid for as long as the static vector that holds it.
    const Physikalischer_Bereich& bereich;
    // A capture-free lambda that builds the expected detail from the range. nl is a
    // namespace-scope variable, so the lambdas need no capture.
    std::string (*detail)(const Physikalischer_Bereich& b);
    // Extra cells set on fixed_input before the tested cell is added; the current needs mode 2 in
    // C47.
    std::vector<std::pair<int, xlsx::Value>> fix;  // more cells of fixed_input for the rows
    // The rows' own message box before the cell message, which has no detail then.
    std::string (*box)(const Physikalischer_Bereich& b) = nullptr;
};

// The end written in the form the messages use, so the expected text follows any change to the
// table.
std::string Mx(const Physikalischer_Bereich& b) { return Ende_Text(b.max); }
std::string Mn(const Physikalischer_Bereich& b) { return Ende_Text(b.min); }

// A static table built once. The global radiation and conductor temperature rows are covered here
// but not in Faelle().
const std::vector<Tabellenzelle>& Tabellenzellen() {
    static const std::vector<Tabellenzelle> t{
        {"wind speed", 25, 10, PB::Windgeschwindigkeit,
         [](const Physikalischer_Bereich& b) {
             return Z(("Maximalwert für Windgeschwindigkeit beträgt " + Mx(b) + " m/s !").c_str(),
                      ("Minimalwert für Windgeschwindigkeit beträgt " + Mn(b) + " m/s !").c_str());
         },
         {}},
        {"air temperature", 27, 12, PB::Umgebungstemperatur,
         [](const Physikalischer_Bereich& b) {
             return Z(("Maximalwert für Umgebungstemperatur beträgt " + Mx(b) + " °C").c_str(),
                      ("Minimalwert für Umgebungstemperatur beträgt " + Mn(b) + "°C").c_str());
         },
         {}},
        {"ground temperature", 28, 13, PB::Bodentemperatur,
         [](const Physikalischer_Bereich& b) {
             return Z(("Maximalwert für Bodentemperatur beträgt " + Mx(b) + " °C").c_str(),
                      ("Minimalwert für Bodentemperatur beträgt " + Mn(b) + "°C").c_str());
         },
         {}},
        {"global radiation", 30, 15, PB::Globalstrahlung,
         [](const Physikalischer_Bereich& b) {
             // The global radiation detail ends its lines with "," and "." as the program writes
             // them, not with units.
             return Z(("Maximalwert für Globalstrahlung beträgt " + Mx(b) + ",").c_str(),
                      ("Minimalwert für Globalstrahlung beträgt " + Mn(b) + ".").c_str());
         },
         {},
         [](const Physikalischer_Bereich& b) {
             return "Maximalwert für die Globalstrahlung beträgt " + Mx(b) + " W /qm !" + nl +
                    "=Solarkonstante bei senkrechtem Strahleneinfall" + nl + "ohne Schwächung durch Erdatmosphäre!" +
                    nl + "Geben Sie bitte einen geringeren Wert ein";
         }},
        {"conductor temperature", 46, 31, PB::Leitertemperatur,
         [](const Physikalischer_Bereich& b) {
             return Z(("Maximalwert für Seiltemperatur beträgt " + Mx(b) + " °C").c_str(),
                      ("Minimalwert für Seiltemperatur beträgt " + Mn(b) + "°C").c_str());
         },
         {}},
        {"current per sub-conductor", 44, 29, PB::Stromstaerke,
         [](const Physikalischer_Bereich& b) {
             return Z(("Maximalwert für Stromstärke beträgt " + Mx(b) + " A").c_str(),
                      ("Minimalwert für Stromstärke beträgt " + Mn(b) + " A").c_str());
         },
         {{47, xlsx::Value(2.0)}}},
        {"diameter", 57, 40, PB::Seildurchmesser,
         [](const Physikalischer_Bereich& b) {
             return Z(("Maximalwert für Seildurchmesser beträgt " + Mx(b) + " mm").c_str(),
                      ("Minimalwert für Seildurchmesser beträgt " + Mn(b) + " mm").c_str());
         },
         {}},
        {"wire diameter", 78, 60, PB::Leiterabmessung,
         [](const Physikalischer_Bereich& b) {
             return Z(("Maximalwert für Drahtdurchmesser / Wandstärke beträgt " + Mx(b) + " mm").c_str(),
                      ("Drahtdurchmesser / Wandstärke muss größer als " + Mn(b) + " mm sein.").c_str());
         },
         {}},
        {"cross-section", 80, 62, PB::Leiterquerschnitt,
         [](const Physikalischer_Bereich& b) {
             return Z(("Maximalwert für Querschnitt Leiterwerkstoff beträgt " + Mx(b) + " mm²").c_str(),
                      ("Querschnitt Leiterwerkstoff muss größer als " + Mn(b) + " mm² sein.").c_str());
         },
         {}},
        {"core diameter", 87, 66, PB::Leiterabmessung,
         [](const Physikalischer_Bereich& b) {
             return Z(("Maximalwert für Kerndurchmesser beträgt " + Mx(b) + " mm").c_str(),
                      ("Kerndurchmesser muss größer als " + Mn(b) + " mm sein.").c_str());
         },
         {}},
    };
    return t;
}

// Per cell and end of the table's range, on fixed_input and in a row: a value just inside
// is taken, one just outside refused with the lines that name the table's ends.
TEST_F(SteadyPhysicalRanges, EveryPhysicalCellTakesTheTablesRangeAndNamesItsEnds) {
    // Randwerte yields, per end of the range, values just inside (innen) and just outside. Each
    // value is tried first on fixed_input and then in row 5.
    for (const Tabellenzelle& c : Tabellenzellen()) {
        for (const testing_support::Randwert& r : testing_support::Randwerte(c.bereich)) {
            // The value is passed as text in VB's number format, so the cell holds the string the
            // reading routine must parse.
            const std::string text = vb::CStr(r.wert);
            SCOPED_TRACE(std::string(c.name) + " = " + text);
            ui.messages.clear();
            auto fix = c.fix;
            // The tested cell is added after c.fix, so any extra cells are already in place when
            // it is set.
            fix.push_back({c.zeile, xlsx::Value(text)});
            Oeffnen(fix);
            S_02_io_excel_Fixed_input_einlesen_pruefen_stat_var_seildaten();
            if (r.innen) {
                EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().prompt;
            } else {
                ASSERT_EQ(ui.messages.size(), 1u);
                EXPECT_NE(ui.messages[0].prompt.find("in Spalte 3 / Zeile " + std::to_string(c.zeile) + " gemacht."),
                          std::string::npos);
                EXPECT_EQ(Detail(ui.messages[0].prompt), c.detail(c.bereich));
            }
            Excel_close();
            // The same extra cells, with the tested cell blanked so that row 5's column is the one
            // that is read.
            auto leer = c.fix;
            leer.push_back({c.zeile, xlsx::Value()});
            const auto m = Zeile(leer, {{c.spalte, xlsx::Value(text)}});
            if (r.innen) {
                EXPECT_TRUE(m.empty()) << m.front();
                EXPECT_EQ(Eingabe_ok, vbTrue);
                continue;
            }
            // With a box, the row gives two messages: the box first, then the cell message last.
            ASSERT_EQ(m.size(), c.box ? 2u : 1u);
            if (c.box) EXPECT_EQ(m[0], c.box(c.bereich));
            EXPECT_NE(m.back().find("in Spalte " + std::to_string(c.spalte) + " / Zeile 5 gemacht."), std::string::npos);
            // After a box, the cell message carries no detail; otherwise it names the table's ends
            // as on fixed_input.
            EXPECT_EQ(Detail(m.back()), c.box ? "" : c.detail(c.bereich));
            EXPECT_EQ(Eingabe_ok, vbFalse);
        }
    }
}

}  // namespace
