// The physical ranges of a transient workbook, from the one table of physical ranges: the
// conductor cells of "fixed_input" (the core's only where the conductor has a core) and
// the wind, air and conductor temperature of the rows in both write modes. Per cell and
// end a value just inside is taken, one just outside refused with detail lines that name
// the table's ends.
#include "engines/transient/transient_module.h"
#include "excel/excel_close.h"
#include "excel/excel_rahmen.h"
#include "excel/excel_transient.h"
#include "excel/excel_verbindung.h"
#include "excel_batch_fixture.h"
#include "frame/physical_ranges.h"
#include "support/physical_range_values.h"
#include "transient_workbook.h"

using namespace excel_test;
using testing_support::Ende_Text;
using testing_support::Randwert;
using testing_support::Randwerte;

namespace {

// Expected texts join their lines with this CR LF, so they compare equal to the prompts the
// readers show.
const std::string nl = vb::vbCrLf;
namespace P = physikalisch;

// Detail lines, German and English, of a value outside b; "" leaves a line out.
struct Zeilen {
    // The German text is compared with the message's detail when LangId is 1; the English one is
    // searched for in the prompt, right after the entered value, when LangId is 2.
    std::string de, en;
};
using Zeilenbau = Zeilen (*)(const Physikalischer_Bereich& b);

// Every line ends with nl, and an empty second line adds nothing: Z("a", "") is "a" + nl, while
// Z("a", "b") is "a" + nl + "b" + nl.
std::string Z(const std::string& a, const std::string& b) { return a + nl + (b.empty() ? "" : b + nl); }
// Both ends are formatted by Ende_Text from the range itself, so the expected lines follow the
// table's ends and are never typed in by hand.
std::string Mx(const Physikalischer_Bereich& b) { return Ende_Text(b.max); }
std::string Mn(const Physikalischer_Bereich& b) { return Ende_Text(b.min); }

// One cell of column C in fixed_input: its row, the range the reader checks it against, and the
// builder of the detail lines expected when a value crosses either end.
struct Zelle_fix {
    int zeile;
    const Physikalischer_Bereich& bereich;
    Zeilenbau zeilen;
};

// Conductor cells of fixed_input with a physical range, for a conductor with a core.
const Zelle_fix Leiterzellen[] = {
    {23, P::Seildurchmesser,
     [](const Physikalischer_Bereich& b) {
         // For the diameter both ends are worded as "Maximalwert/Minimalwert"; the cells below
         // word the lower end as "muss größer als".
         return Zeilen{Z("Maximalwert für Seildurchmesser beträgt " + Mx(b) + " mm",
                         "Minimalwert für Seildurchmesser beträgt " + Mn(b) + " mm"),
                       Z("Maximum value for conductor diameter is " + Mx(b) + " mm",
                         "Minimum value for conductor diameter is " + Mn(b) + " mm")};
     }},
    {44, P::Leiterabmessung,
     [](const Physikalischer_Bereich& b) {
         // Rows 44, 53 and 55 share one range but each has its own wording, so each row keeps its
         // own builder.
         return Zeilen{Z("Maximalwert für Drahtdurchmesser / Wandstärke beträgt " + Mx(b) + " mm",
                         "Drahtdurchmesser / Wandstärke muss größer als " + Mn(b) + " mm sein."),
                       Z("Maximum value for wire diameter / wall thickness is " + Mx(b) + " mm",
                         "Wire diameter / wall thickness must be greater than " + Mn(b) + " mm.")};
     }},
    {46, P::Leiterquerschnitt,
     [](const Physikalischer_Bereich& b) {
         return Zeilen{Z("Maximalwert für Querschnitt Leiterwerkstoff beträgt " + Mx(b) + " mm²",
                         "Querschnitt Leiterwerkstoff muss größer als " + Mn(b) + " mm² sein."),
                       Z("Maximum value for cross-section of the conductor material is " + Mx(b) + " mm²",
                         "Cross-section of the conductor material must be greater than " + Mn(b) + " mm².")};
     }},
    {47, P::Dichte,
     [](const Physikalischer_Bereich& b) {
         return Zeilen{Z("Maximalwert für Dichte Leiterwerkstoff beträgt " + Mx(b) + " kg/m³",
                         "Dichte Leiterwerkstoff muss größer als " + Mn(b) + " kg/m³ sein."),
                       Z("Maximum value for density of the conductor material is " + Mx(b) + " kg/m³",
                         "Density of the conductor material must be greater than " + Mn(b) + " kg/m³.")};
     }},
    {48, P::Waermekapazitaet,
     [](const Physikalischer_Bereich& b) {
         return Zeilen{Z("Maximalwert für spez. Wärmekapazität Leiterwerkstoff beträgt " + Mx(b) + " J/(kg K)",
                         "Spez. Wärmekapazität Leiterwerkstoff muss größer als " + Mn(b) + " J/(kg K) sein."),
                       Z("Maximum value for specific heat capacity of the conductor material is " + Mx(b) + " J/(kg K)",
                         "Specific heat capacity of the conductor material must be greater than " + Mn(b) +
                             " J/(kg K).")};
     }},
    {53, P::Leiterabmessung,
     [](const Physikalischer_Bereich& b) {
         return Zeilen{Z("Maximalwert für Kerndurchmesser beträgt " + Mx(b) + " mm",
                         "Kerndurchmesser muss größer als " + Mn(b) + " mm sein."),
                       Z("Maximum value for core diameter is " + Mx(b) + " mm",
                         "Core diameter must be greater than " + Mn(b) + " mm.")};
     }},
    {55, P::Leiterabmessung,
     [](const Physikalischer_Bereich& b) {
         return Zeilen{Z("Maximalwert für Drahtdurchmesser Trägerwerkstoff beträgt " + Mx(b) + " mm",
                         "Drahtdurchmesser Trägerwerkstoff muss größer als " + Mn(b) + " mm sein."),
                       Z("Maximum value for wire diameter of the core is " + Mx(b) + " mm",
                         "Wire diameter of the core must be greater than " + Mn(b) + " mm.")};
     }},
    {56, P::Dichte,
     [](const Physikalischer_Bereich& b) {
         return Zeilen{Z("Maximalwert für Dichte Trägerwerkstoff beträgt " + Mx(b) + " kg/m³",
                         "Dichte Trägerwerkstoff muss größer als " + Mn(b) + " kg/m³ sein."),
                       Z("Maximum value for density of the core material is " + Mx(b) + " kg/m³",
                         "Density of the core material must be greater than " + Mn(b) + " kg/m³.")};
     }},
    {57, P::Waermekapazitaet,
     [](const Physikalischer_Bereich& b) {
         return Zeilen{Z("Maximalwert für spez. Wärmekapazität Trägerwerkstoff beträgt " + Mx(b) + " J/(kg K)",
                         "Spez. Wärmekapazität Trägerwerkstoff muss größer als " + Mn(b) + " J/(kg K) sein."),
                       Z("Maximum value for specific heat capacity of the core material is " + Mx(b) + " J/(kg K)",
                         "Specific heat capacity of the core material must be greater than " + Mn(b) + " J/(kg K).")};
     }},
};

// One column of the first data row of variable_input_result, with a name used only in the trace.
struct Spalte_zeile {
    int spalte;
    const char* name;
    const Physikalischer_Bereich& bereich;
    Zeilenbau zeilen;  // the German detail; for the radiation its message box before the cell message
    // When set, a value out of range shows two messages: the builder's German text as a box of its
    // own, then the cell message with an empty detail.
    bool box = false;
};

// The row columns with a physical range: the same lines whichever end is crossed.
const Spalte_zeile Zeilenspalten[] = {
    {4, "wind", P::Windgeschwindigkeit,
     [](const Physikalischer_Bereich& b) {
         // The German detail holds only the maximum line, whichever end is crossed; only the
         // German text is compared in the row test.
         return Zeilen{Z("Maximalwert für Windgeschwindigkeit beträgt " + Mx(b) + " m/s° !", ""),
                       Z("Maximum value for windspeed is " + Mx(b) + " m/s !", "Minimum value for windspeed is " + Mn(b) + "° !")};
     }},
    {8, "air", P::Umgebungstemperatur,
     [](const Physikalischer_Bereich& b) {
         return Zeilen{Z("Maximalwert für Umgebungstemperatur beträgt " + Mx(b) + " °C",
                         "Minimalwert für Umgebungstemperatur beträgt " + Mn(b) + "°C"),
                       Z("Maximum value for ambient temperature is " + Mx(b) + "°C",
                         "Minimum value for ambient temperature is " + Mn(b) + "°C")};
     }},
    {9, "radiation", P::Globalstrahlung,
     [](const Physikalischer_Bereich& b) {
         // Built without Z, so it has no trailing nl; it is compared with the whole first message,
         // not with a detail.
         return Zeilen{"Maximalwert für die Globalstrahlung beträgt " + Mx(b) + " W /qm !" + nl +
                           "=Solarkonstante bei senkrechtem Strahleneinfall" + nl +
                           "ohne Schwächung durch Erdatmosphäre!" + nl + "Geben Sie bitte einen geringeren Wert ein",
                       ""};
     },
     true},
    {10, "conductor", P::Leitertemperatur,
     [](const Physikalischer_Bereich& b) {
         return Zeilen{Z("Maximalwert für Seiltemperatur beträgt " + Mx(b) + " °C",
                         "Minimalwert für Seiltemperatur beträgt " + Mn(b) + "°C"),
                       Z("Maximum value for conductor temperature is " + Mx(b) + "°C",
                         "Minimum value for conductor temperature is " + Mn(b) + "°C")};
     }},
};

// Builds one template workbook per test; every check opens a fresh copy, so a cell changed in one
// case never reaches the next.
class TransientPhysicalRanges : public TransientBatchBase {
protected:
    void SetUp() override {
        TransientBatchBase::SetUp();
        // A skipped base set-up leaves dir unusable, so nothing is created then.
        if (IsSkipped()) return;
        vorlage = dir.file("vorlage.xlsx");
        std::vector<Zelle> z = Fix_transient({50});
        Zeilen_transient(z, {Standard_Zeile});
        Erzeugen(vorlage, z);
    }

    // fixed_input read with the given cells of column C; the messages shown.
    std::vector<std::string> Fix(const std::vector<std::pair<int, xlsx::Value>>& fix) {
        // Cleared first, so only this read's messages are counted.
        ui.messages.clear();
        Kopie_oeffnen(vorlage, fix);
        S_102_io_excel_Fixed_input_einlesen_pruefen_transient();
        std::vector<std::string> m = Meldungen();
        // Closed before returning, so the next case starts from a new copy of the template.
        Excel_close();
        return m;
    }

    // The first row read with one cell set, in the write mode; the messages shown.
    std::vector<std::string> Zeile(int spalte, const std::string& text, int16_t modus) {
        ui.messages.clear();
        Kopie_oeffnen(vorlage, {});
        S_102_io_excel_Fixed_input_einlesen_pruefen_transient();
        EXPECT_TRUE(ui.messages.empty());
        Excel_Arbeitsblatt_Name = "variable_input_result";
        EXPECT_TRUE(Excel_Arbeitsblatt_waehlen(Excel_Arbeitsblatt_Name));
        // Written as text, so the reader parses it as typed; for example "80,0001" with its
        // decimal comma.
        Excel_Arbeitsblatt.Cells(4, spalte).Value(xlsx::Value(text));
        Excel_Zelle_Array_Schreiben_Merker = modus;
        Fortschritt_Text1.clear();
        Excel_Eingabesperre sperre;
        // Mode 1 takes the cell path; any other mode takes the array path.
        if (modus == 1)
            S_103_io_excel_Eingabe_variabel_horizontal_einlesen_pruefen_rechnen_ausgeben_transient_Zelle();
        else
            S_103_io_excel_Eingabe_variabel_horizontal_einlesen_pruefen_transient_Array();
        Excel_close();
        return Meldungen();
    }

    // Path of the template, set in SetUp.
    std::string vorlage;
};

TEST_F(TransientPhysicalRanges, ConductorCellsOfFixedInputTakeTheTablesRangeAndNameItsEnds) {
    for (int16_t sprache : {1, 2}) {
        LangId = sprache;
        for (const Zelle_fix& z : Leiterzellen) {
            for (const Randwert& r : Randwerte(z.bereich)) {
                // The value as text, so the reader sees what a user would type into the cell.
                const std::string text = vb::CStr(r.wert);
                SCOPED_TRACE("C" + std::to_string(z.zeile) + " = " + text + ", LangId " + std::to_string(sprache));
                // Only this one cell differs from the template, so a refusal can come only from
                // it.
                const auto m = Fix({{z.zeile, xlsx::Value(text)}});
                if (r.innen) {
                    EXPECT_TRUE(m.empty()) << m.front();
                    EXPECT_EQ(Eingabe_ok, vbTrue);
                    continue;
                }
                ASSERT_EQ(m.size(), 1u);
                EXPECT_EQ(Eingabe_ok, vbFalse);
                const Zeilen soll = z.zeilen(z.bereich);
                // In German the message names column 3 and the cell's row, and its detail must
                // equal the expected lines exactly; in English the value must be followed directly
                // by those lines.
                if (sprache == 1) {
                    EXPECT_NE(m[0].find("in Spalte 3 / Zeile " + std::to_string(z.zeile) + " gemacht."), std::string::npos);
                    EXPECT_EQ(Detail(m[0]), soll.de);
                } else {
                    EXPECT_NE(m[0].find(nl + text + nl + soll.en), std::string::npos) << m[0];
                }
            }
        }
    }
}

// The core's cells are read for every conductor type, but only a core's values must be
// physical: a homogeneous conductor or a busbar may leave them at 0.
TEST_F(TransientPhysicalRanges, TheCoresCellsAreCheckedOnlyForAConductorWithACore) {
    // Types 2 and 4 have a core; types 1 and 3 must pass with the same cells.
    for (int typ : {1, 2, 3, 4}) {
        SCOPED_TRACE("type " + std::to_string(typ));
        const bool kern = typ == 2 || typ == 4;
        // C55 and C57 hold 0 and C56 holds -1, all outside their ranges for a core; C21 sets the
        // type.
        const auto m = Fix({{21, xlsx::Value(static_cast<double>(typ))},
                            {45, xlsx::Value(3.0)},
                            {55, xlsx::Value("0")},
                            {56, xlsx::Value("-1")},
                            {57, xlsx::Value("0")}});
        // Three messages, one per core cell, in row order 55, 56, 57.
        ASSERT_EQ(m.size(), kern ? 3u : 0u);
        if (!kern) continue;
        EXPECT_NE(m[0].find("Zeile 55 gemacht."), std::string::npos);
        EXPECT_NE(m[1].find("Zeile 56 gemacht."), std::string::npos);
        EXPECT_NE(m[2].find("Zeile 57 gemacht."), std::string::npos);
        // A refused value is not stored: C56 held -1, yet the density stays 0.
        EXPECT_EQ(DrahtdurchmesserTraeger, 0);
        EXPECT_EQ(Dichte_traegerwerkstoff1, 0);
    }
}

// Each row column at each end in both write modes: values just inside show nothing, values just
// outside stop the read.
TEST_F(TransientPhysicalRanges, RowWindAirAndConductorTemperatureTakeTheTablesRangeInBothModes) {
    for (int16_t modus : {1, 2}) {
        for (const Spalte_zeile& s : Zeilenspalten) {
            for (const Randwert& r : Randwerte(s.bereich)) {
                const std::string text = vb::CStr(r.wert);
                SCOPED_TRACE(std::string(s.name) + " = " + text + ", mode " + std::to_string(modus));
                const auto m = Zeile(s.spalte, text, modus);
                if (r.innen) {
                    EXPECT_TRUE(m.empty()) << m.front();
                    continue;
                }
                // The radiation shows its box before the cell message, so it gets two messages;
                // the other columns get one.
                ASSERT_EQ(m.size(), s.box ? 2u : 1u);
                if (s.box) EXPECT_EQ(m[0], s.zeilen(s.bereich).de);
                // The cell message names the column and row 4.
                EXPECT_NE(m.back().find("in Spalte " + std::to_string(s.spalte) + " / Zeile 4 gemacht."),
                          std::string::npos);
                // With a box the detail is empty, since its text was already shown in the box.
                EXPECT_EQ(Detail(m.back()), s.box ? "" : s.zeilen(s.bereich).de);
                EXPECT_EQ(Eingabe_ok, vbFalse);
                // The progress text reports the batch as stopped for faulty input.
                EXPECT_NE(Fortschritt_Text1.find("Excel-Berechnung wurde wegen fehlerhafter"), std::string::npos);
            }
        }
    }
}

// The wind of a row is bounded where the input window and the steady batch bound it:
// 80 m/s is taken, the next value a row can hold above it is not.
TEST_F(TransientPhysicalRanges, ARowsWindOf80IsTakenAndOf80Point0001Refused) {
    for (int16_t modus : {1, 2}) {
        SCOPED_TRACE(modus);
        // 80 passes in both modes; 80,0001 and 200 each give exactly one message.
        EXPECT_TRUE(Zeile(4, "80", modus).empty());
        EXPECT_EQ(Zeile(4, "80,0001", modus).size(), 1u);
        EXPECT_EQ(Zeile(4, "200", modus).size(), 1u);
    }
}

}  // namespace
