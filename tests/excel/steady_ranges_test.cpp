// Every bounded parameter of a steady workbook, out of range on "fixed_input" and in a
// row, with its detail lines; and the bounds themselves accepted.
#include <filesystem>

#include "excel/excel_batch_stat.h"
#include "excel/excel_close.h"
#include "excel/excel_verbindung.h"
#include "engines/steady/webs_module.h"
#include "excel_batch_fixture.h"
#include "input/m01_berechnung.h"

using namespace excel_test;

namespace {

// Expected detail lines are joined with vbCrLf, and every line, the last one too, ends with it, so
// the expected text must end with the same separator.
const std::string nl = vb::vbCrLf;

// TB 207, Kirn and Webs: every site and weather cell is read.
std::vector<Zelle> Fix_alle() {
    return {F("B2", "DS80b_G_Conductor_fix"), F("C5", 0), F("C6", 1), F("C7", 0), F("C8", 1), F("C9", 1),
            F("C11", 2), F("C12", 1), F("C19", 300), F("C20", 0), F("C21", 50), F("C22", 10), F("C23", 15),
            F("C25", 0.6), F("C26", 90), F("C27", 35), F("C28", 30), F("C29", 0.2), F("C30", 900), F("C31", 0.5),
            F("C33", 21), F("C34", 6), F("C35", 13), F("C36", 0), F("C38", 300), F("C39", 0), F("C40", 50),
            F("C41", 0.5), F("C42", 0.5), F("C43", 1), F("C44", 500), F("C46", 80), F("C47", 1), F("C54", 2),
            F("C55", 1), F("C57", 21.9), F("C62", 0.1188), F("C78", 3.6), F("C79", 2), F("C80", 243),
            F("C84", 28.264), F("C85", 4.03)};
}

// One bounded parameter: its row on fixed_input, the bounds the check accepts, one value the check
// must refuse, and the detail text expected in each pass.
struct Bereich {
    int zeile;           // on fixed_input; the row column is zeile - 15
    double unten, oben;  // accepted bounds
    // Lies just outside one bound: 4501 above 4500 for row 19, and 0.5 below the minimum of 1 for
    // row 38.
    double daneben;      // a value outside
    // An empty detail_zeile means the row pass reports detail_fix. "box" marks row 30, where a
    // separate box comes before the row message and that message has no detail.
    std::string detail_fix, detail_zeile;  // German detail lines
};

// Z("a") gives "a" + CRLF, and Z("a", "b") gives "a" + CRLF + "b" + CRLF.
std::string Z(const char* a, const char* b = nullptr) { return std::string(a) + nl + (b ? std::string(b) + nl : ""); }

const std::vector<Bereich>& Bereiche() {
    // This function-local static is built on the first call, and every test walks the same table
    // through the returned reference.
    static const std::vector<Bereich> t{
        {19, 0, 4500, 4501, Z("Maximalwert Höhe = 4500 m über N.N. , Minimalwert = 0 !"), ""},
        {20, 0, 360, -1, Z("Maximalwert für Winkel Seil/Nord beträgt 360° !", "Minimalwert für Winkel beträgt 0° !"), ""},
        {21, -90, 90, 91,
         Z("Maximalwert geogr. Breite beträgt + 90° (Nordpol),", "Minimalwert geogr. Breite beträgt - 90° (Südpol)."), ""},
        {22, -180, 180, 181, Z("Maximalwert geogr. Länge beträgt + 180 °,", "Minimalwert geogr. Länge beträgt - 180°"),
         Z("Maximalwert geogr. Länge beträgt + 180°,", "Minimalwert geogr. Länge beträgt - 180°")},
        {23, -180, 180, -181,
         Z("Maximalwert geogr. Länge der Ortszeit-Zone beträgt + 180 °,",
           "Minimalwert geogr. Länge der Ortszeit-Zone beträgt - 180°"),
         ""},
        {26, 0, 360, 361, Z("Maximalwert für Winkel Wind/Nord beträgt 360° !", "Minimalwert für Winkel Wind/Nord beträgt 0° !"),
         ""},
        {29, 0.011, 1, 1.5,
         Z("Maximalwert für Bodenbeschaffenheit beträgt 1,0", "Minimalwert für Bodenbeschaffenheit beträgt 0,01."), ""},
        {30, 0, 1370, 1400, Z("Maximalwert für Globalstrahlung beträgt 1370,", "Minimalwert für Globalstrahlung beträgt 0."),
         "box"},
        {31, 0.001, 1, 1.002, Z("Maximalwert für Bewölkungsgrad beträgt 1", "Minimalwert für Bewölkungsgrad beträgt 0,01."), ""},
        {33, 1, 31, 32, Z("Maximalwert für Tag des Monats beträgt 31,", "Minimalwert für Tag des Monats beträgt 1."), ""},
        {34, 1, 12, 0, Z("Maximalwert für Monat beträgt 12", "Minimalwert für Monat beträgt 1."), ""},
        {35, 0, 24, 25, Z("Maximalwert für Stunde beträgt 24,", "Minimalwert für Stunde beträgt 0."), ""},
        {36, 0, 59, 60, Z("Maximalwert für Minute beträgt 59,", "Minimalwert für Minute beträgt 0."), ""},
        {38, 1, 9999, 0.5, Z("Maximalwert für Spannfeldlänge beträgt 9999 m,", "Minimalwert für Spannfeldlänge beträgt 1 m."), ""},
        {39, -1000, 1000, 1001,
         Z("Maximalwert für Höhendifferenz beträgt 1000 m,", "Minimalwert für Höhendifferenz beträgt -1000 m."), ""},
        {41, 0.3, 0.9, 0.29,
         Z("Maximalwert für Emissionsverhaeltnis beträgt 0,9", "Minimalwert für Emissionsverhaeltnis beträgt 0,3 ."), ""},
        {42, 0.3, 0.9, 0.91,
         Z("Maximalwert für Absorptionsverhaeltnis beträgt 0,9", "Minimalwert für Absorptionsverhaeltnis beträgt 0,3 ."), ""},
        {43, 1, 8, 9, Z("Minimalwert für Anzahl Teilleiter beträgt 1", "Maximalwert für Anzahl Teilleiter beträgt 8."), ""},
        {46, -50, 500, 500.5, Z("Maximalwert für Seiltemperatur beträgt 500 °C", "Minimalwert für Seiltemperatur beträgt -50°C"),
         ""},
    };
    return t;
}

// SetUp builds one workbook, vorlage. Each case then opens a fresh copy of it through Oeffnen, so
// a value changed in one case never reaches the next.
class SteadyRanges : public SteadyBatch {
protected:
    void SetUp() override {
        SteadyBatch::SetUp();
        // When the base fixture reports a skip, no workbook is built and vorlage stays empty.
        if (IsSkipped()) return;
        vorlage = dir.file("vorlage.xlsx");
        std::vector<Zelle> z = Fix_alle();
        // Every Bereich row has a row-5 value here in column zeile - 15: row 19 uses D5 (column 4)
        // and row 46 uses AE5 (column 31). Emptying C{zeile} therefore leaves a row value for the
        // batch to read.
        for (const Zelle& c : {V("B5", 1), V("D5", 300), V("E5", 0), V("F5", 50), V("G5", 10), V("H5", 15), V("J5", 0.6),
                               V("K5", 90), V("L5", 35), V("M5", 30), V("N5", 0.2), V("O5", 900), V("P5", 0.5),
                               V("R5", 21), V("S5", 6), V("T5", 13), V("U5", 0), V("W5", 300), V("X5", 0),
                               V("Y5", 50), V("Z5", 0.5), V("AA5", 0.5), V("AB5", 1), V("AE5", 80)})
            z.push_back(c);
        Erzeugen(vorlage, z);
    }
    // A fresh copy, opened, with one cell of fixed_input set (or emptied) in memory.
    void Oeffnen(int zeile, const xlsx::Value& wert) { Kopie_oeffnen(vorlage, {{zeile, wert}}); }
    std::string vorlage;
};

}  // namespace

// Both bounds must pass with no message and Eingabe_ok true. The outside value must give exactly
// one message, which names column 3 and the parameter's row and carries detail_fix.
TEST_F(SteadyRanges, FixedInputBoundsAreAcceptedAndAValueBeyondGetsItsLines) {
    for (const Bereich& b : Bereiche()) {
        SCOPED_TRACE("row " + std::to_string(b.zeile));
        for (double grenze : {b.unten, b.oben}) {
            // Messages are cleared before each open, so the size and emptiness checks count only
            // the check that follows.
            ui.messages.clear();
            Oeffnen(b.zeile, xlsx::Value(grenze));
            S_02_io_excel_Fixed_input_einlesen_pruefen_stat();
            EXPECT_TRUE(ui.messages.empty()) << grenze;
            EXPECT_EQ(Eingabe_ok, vbTrue);
            Excel_close();
        }
        ui.messages.clear();
        Oeffnen(b.zeile, xlsx::Value(b.daneben));
        S_02_io_excel_Fixed_input_einlesen_pruefen_stat();
        // ASSERT stops this iteration if the count is wrong, so messages[0] is never read from an
        // empty list.
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_NE(ui.messages[0].prompt.find("in Spalte 3 / Zeile " + std::to_string(b.zeile) + " gemacht."),
                  std::string::npos);
        EXPECT_EQ(Detail(ui.messages[0].prompt), b.detail_fix);
        EXPECT_EQ(Eingabe_ok, vbFalse);
        Excel_close();
    }
}

// The fixed_input cell is emptied so the fixed pass stays silent. Row 5 of variable_input_result
// then gets the outside value, and the error must name column zeile - 15, row 5. For example, row
// 30 writes 1400 into column 15.
TEST_F(SteadyRanges, RowValuesBeyondTheirBoundsGetTheRowLines) {
    for (const Bereich& b : Bereiche()) {
        SCOPED_TRACE("row " + std::to_string(b.zeile));
        ui.messages.clear();
        Oeffnen(b.zeile, xlsx::Value());  // read per row
        S_02_io_excel_Fixed_input_einlesen_pruefen_stat();
        ASSERT_TRUE(ui.messages.empty());
        Excel_Arbeitsblatt_Name = "variable_input_result";
        ASSERT_TRUE(Excel_Arbeitsblatt_waehlen(Excel_Arbeitsblatt_Name));
        // This writes into the sheet after the fixed pass has finished and before the row pass
        // reads it. Written earlier, the value would not be the one under test.
        Excel_Arbeitsblatt.Cells(5, b.zeile - 15).Value(xlsx::Value(b.daneben));
        Fortschritt_Text1.clear();
        S_03_io_excel_Eingabe_variabel_horizontal_einlesen_pruefen_rechnen_ausgeben_stat();
        // Only row 30 expects the extra box. Its message comes first, so the row message is at
        // index 1; in every other case it is at index 0.
        const size_t boxen = b.detail_zeile == "box" ? 1 : 0;
        ASSERT_EQ(ui.messages.size(), 1u + boxen);
        const std::string& prompt = ui.messages[boxen].prompt;
        EXPECT_NE(prompt.find("in Spalte " + std::to_string(b.zeile - 15) + " / Zeile 5 gemacht."), std::string::npos);
        // Row 22 is the only entry whose row text differs from the fixed text: there is no space
        // before the degree sign.
        EXPECT_EQ(Detail(prompt), b.detail_zeile.empty() ? b.detail_fix : (boxen ? "" : b.detail_zeile));
        if (boxen) {
            EXPECT_EQ(ui.messages[0].title, " Fehlerhafte Eingabe");
        }
        EXPECT_EQ(Eingabe_ok, vbFalse);
    }
}

// Each number arrives as text and is too large for its parameter, for example "70000" for the day
// in row 33. Each must give one message naming its row and set Eingabe_ok to false, as an
// out-of-range value does.
TEST_F(SteadyRanges, ANumberBeyondItsTypeIsRefusedLikeAValueOutOfRange) {
    struct {
        int zeile;
        const char* text;
    } faelle[] = {{33, "70000"}, {34, "-40000"}, {19, "1E+39"}, {43, "99999"}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.text);
        ui.messages.clear();
        Oeffnen(fall.zeile, xlsx::Value(fall.text));
        S_02_io_excel_Fixed_input_einlesen_pruefen_stat();
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_NE(ui.messages[0].prompt.find("Zeile " + std::to_string(fall.zeile) + " gemacht."), std::string::npos);
        EXPECT_EQ(Eingabe_ok, vbFalse);
        Excel_close();
    }
}

// C43 and C44 are removed so that C45 holds a bundle current of 1600. Rows 5 and 6 give 2 and 4
// sub-conductors in AB (column 28, fixed row 43), so each row must be computed with 1600/2 = 800 A
// and 1600/4 = 400 A.
TEST_F(SteadyRanges, AFixedBundleCurrentIsSharedByEachRowsOwnCount) {
    const std::string pfad = dir.file("buendel.xlsx");
    std::vector<Zelle> z = Fix_alle();
    // The old cells are erased before the new ones are pushed, so each address appears only once
    // in the list given to Erzeugen.
    std::erase_if(z, [](const Zelle& c) { return c.adresse == "C43" || c.adresse == "C44" || c.adresse == "C47"; });
    z.push_back(F("C45", 1600));
    z.push_back(F("C47", 2));
    for (const Zelle& c : {V("B5", 1), V("AB5", 2), V("B6", 1), V("AB6", 4)}) z.push_back(c);
    Erzeugen(pfad, z);
    Starten(pfad);
    ASSERT_TRUE(ui.messages.empty()) << ui.messages[0].prompt;
    const auto blatt = Lesen(pfad, "variable_input_result");
    // Webs with 800 A per sub-conductor in the first row and 400 A in the second.
    for (const auto& [zeile, strom] : {std::pair{"5", 800.0}, std::pair{"6", 400.0}}) {
        // The expected temperature is computed by calling the Webs procedure directly with the
        // per-row current. It is rounded through Format "###0.0" so that it compares to the
        // one-decimal value written in column AO.
        Stromstaerke = vb::CStr(strom);
        Leitertemp = 80;
        Wind90_Antwort = 0;
        Grashof_Antwort = 0;
        M01_Winkel_Wind_Seil();
        S3_Rechnung_temp_webs();
        EXPECT_EQ(std::stod(blatt.at(std::string("AO") + zeile).second), vb::CDbl(vb::Format(Leitertemp, "###0.0")))
            << zeile;
    }
}

// A click on Command3 during the first DoEvents must end the batch while fixed_input is read. Then
// there is no message, Label1 lacks the completion text, and the workbook is closed.
TEST_F(SteadyRanges, AnAbortWhileFixedInputIsReadStopsTheBatch) {
    const std::string pfad = dir.file("frueh.xlsx");
    std::filesystem::copy_file(vorlage, pfad);
    // The hook runs on every DoEvents. The expected count of 1 shows that the batch pumps no
    // further events after the click.
    ui.beiDoEvents = [] { ui::Default<frm_excel_IO>().Command3.UserClick(); };
    Excel_geschlossen_Merker = 0;
    Starten(pfad);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(ui.doEvents, 1);
    const std::string text = ui::Default<frm_excel_IO>().Label1.Caption();
    EXPECT_EQ(text.find("ist abgeschlossen"), std::string::npos);
    EXPECT_TRUE(Excel_Arbeitsmappe.IsNothing());
    EXPECT_EQ(Reset_Eingaben_aktiv, vbTrue);
}
