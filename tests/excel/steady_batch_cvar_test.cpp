// Rows with conductor columns: each row may carry its own conductor; English texts and a
// decimal point locale.
#include "engines/steady/tb207_module.h"
#include "excel/excel_batch_stat.h"
#include "excel_batch_fixture.h"
#include "input/m01_berechnung.h"

using namespace excel_test;

namespace {

std::vector<Zelle> Fix_cvar() {
    return {F("B2", "DS80b_E_Conductor_var"), F("C5", 0), F("C6", 1), F("C7", 0), F("C8", 0), F("C9", 0),
            F("C19", 300), F("C20", 0), F("C25", 0.6), F("C26", 90), F("C27", 35), F("C30", 900), F("C40", 50),
            F("C41", 0.5), F("C42", 0.5), F("C43", 1), F("C46", 80), F("C47", 1), F("C54", 2), F("C55", 1),
            F("C78", 3.6), F("C79", 2), F("C85", 4.03)};
}

struct Leiter {
    double durchmesser, dcr20, mantel;
};

}  // namespace

TEST_F(SteadyBatch, RowsWithConductorColumnsEqualTheSingleCalculations) {
    vb::SetDecimalSeparatorForTest('.');
    LangId = 2;
    Excel_Leiterdaten_Merker = 1;
    const std::string pfad = dir.file("cvar.xlsx");
    const Leiter leiter[] = {{22.4, 0.1095, 264}, {30.6, 0.059, 490}, {21.9, 0.1188, 243}};
    std::vector<Zelle> z = Fix_cvar();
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
        Seildurchmesser = vb::CSng(leiter[i].durchmesser);
        DCR_20 = vb::CSng(leiter[i].dcr20);
        Mantelquerschnitt = vb::CSng(leiter[i].mantel);
        Leitertemp = 80;
        M01_Winkel_Wind_Seil();
        ST_00_CigreTB207_temp_strom_steady_state();
        ASSERT_EQ(blatt.at("BV" + n).first, 'n');
        EXPECT_EQ(std::stod(blatt.at("BV" + n).second), vb::CDbl(vb::Format(ST_CigreTB207_Bilanz.I, "####0")));
        for (const char* c : {"BT", "BU", "BW", "BX", "BY", "BZ", "CA", "CB", "CC"}) EXPECT_EQ(blatt.at(c + n).second, " - ");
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
    for (const Zelle& c : {V("B5", 1), V("AN5", "22,4"), V("AS5", 0.1095), V("BJ5", 264)}) z.push_back(c);
    Erzeugen(pfad, z);
    Starten(pfad);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Incorrect input");
    const std::string nl = vb::vbCrLf;
    EXPECT_EQ(ui.messages[0].prompt, "In excel work book:" + nl + pfad + nl + "at worksheet:" + nl +
                                         "variable_input_result" + nl + "there was an incorrect input" + nl +
                                         "in column 40 / row 5" + nl + nl + "Incorrect input value:" + nl + "22,4" + nl +
                                         nl + "Please correct your input !");
    EXPECT_EQ(Lesen(pfad, "variable_input_result").at("BV5").second, " - ");
}
