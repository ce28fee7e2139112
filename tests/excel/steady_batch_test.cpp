// The steady batch run through the batch window on workbooks built with openpyxl, in
// both layouts, read back with openpyxl.
#include <cmath>

#include "engines/steady/cigre601_input.h"
#include "engines/steady/cigre601_procedures.h"
#include "engines/steady/kirn_module.h"
#include "engines/steady/tb207_module.h"
#include "engines/steady/webs_module.h"
#include "excel/excel_batch_stat.h"
#include "excel/excel_close.h"
#include "excel/excel_rahmen.h"
#include "excel/excel_verbindung.h"
#include "excel_batch_fixture.h"
#include "input/m01_berechnung.h"

using namespace excel_test;

namespace {

// Without conductor columns: TB 601, Kirn and Webs; wind, direction, air, mode and the
// currents per row; conductor temperature 80 °C fixed; two sub-conductors.
std::vector<Zelle> Fix_cfix() {
    std::vector<Zelle> z{F("B2", "DS80b_G_Conductor_fix"), F("C5", 1), F("C6", 0), F("C7", 0), F("C8", 1), F("C9", 1),
                         F("C11", 2), F("C12", 1), F("C19", 300), F("C20", 0), F("C21", 50), F("C22", 10),
                         F("C23", 15), F("C28", 30), F("C29", 0.2), F("C30", 900), F("C31", 0.5), F("C33", 21),
                         F("C34", 6), F("C35", 13), F("C36", 0), F("C38", 300), F("C39", 0), F("C40", 50),
                         F("C41", 0.5), F("C42", 0.5), F("C43", 2), F("C46", 80)};
    for (const Zelle& l : {F("C54", 2), F("C55", 1), F("C57", 30.6), F("C61", 1), F("C58", 0), F("C62", 0.059),
                           F("C78", 3.4), F("C79", 3), F("C80", 490), F("C84", 28.264), F("C85", 4.03), F("C86", 0),
                           F("C87", 10.2), F("C97", 2), F("C98", 0), F("C99", 2)})
        z.push_back(l);
    return z;
}

struct Zeile {
    double wind, richtung, luft;
    const char* modus;          // AF: "1", "2" or "" (the mode of the row before)
    double teilleiter, buendel; // AD, AC (0: blank)
};

std::vector<Zelle> Zeilen_cfix(const std::vector<Zeile>& zeilen) {
    std::vector<Zelle> z;
    int r = 5;
    for (const Zeile& x : zeilen) {
        const std::string n = std::to_string(r++);
        z.push_back(V("B" + n, 1));
        z.push_back(V("J" + n, x.wind));
        z.push_back(V("K" + n, x.richtung));
        z.push_back(V("L" + n, x.luft));
        if (*x.modus) z.push_back(V("AF" + n, x.modus));
        if (x.teilleiter) z.push_back(V("AD" + n, x.teilleiter));
        if (x.buendel) z.push_back(V("AC" + n, x.buendel));
    }
    return z;
}

double Zahl(const std::pair<char, std::string>& zelle) { return std::stod(zelle.second); }

// A row's weather in the global state with 80 °C given, as the batch sets it.
void Zeile_temperatur_gegeben(const Zeile& x) {
    Windgeschwindigkeit = vb::CSng(x.wind);
    Windrichtung_Nord = x.richtung;
    Winkel_W_S = x.richtung - 180;
    Umgebungstemperatur = x.luft;
    Leitertemp = 80;
    Leitertemp_Merker = vbTrue;
    Stromstaerke_Merker = vbFalse;
    M01_Winkel_Wind_Seil();
    Wind90_Antwort = 0;
    Grashof_Antwort = 0;
}

}  // namespace

TEST_F(SteadyBatch, RowsWithoutConductorColumnsEqualTheSingleCalculations) {
    const std::string pfad = dir.file("cfix.xlsx");
    const std::vector<Zeile> zeilen{{0.6, 90, 35, "1", 0, 0},
                                    {1.2, 45, 30, "2", 800, 0},
                                    {2, 30, 20, "", 0, 1600},
                                    {0.5, 120, 40, "1", 0, 0}};
    std::vector<Zelle> zellen = Fix_cfix();
    for (const Zelle& z : Zeilen_cfix(zeilen)) zellen.push_back(z);
    Erzeugen(pfad, zellen);
    const auto vorher = Eintraege(pfad);

    Starten(pfad);

    EXPECT_TRUE(Meldungen().empty()) << Meldungen().front();
    EXPECT_EQ(Eingabe_ok, vbTrue);
    const auto blatt = Lesen(pfad, "variable_input_result");

    // The same inputs through the engines, one row at a time, as the result tab runs them.
    bool temperatur_gegeben = true;
    for (size_t i = 0; i < zeilen.size(); ++i) {
        const Zeile& x = zeilen[i];
        const std::string n = std::to_string(5 + i);
        if (*x.modus) temperatur_gegeben = std::string(x.modus) == "1";
        Windgeschwindigkeit = vb::CSng(x.wind);
        Windrichtung_Nord = x.richtung;
        Winkel_W_S = x.richtung - 180;
        Umgebungstemperatur = x.luft;
        Leitertemp = 80;
        Leitertemp_Merker = temperatur_gegeben ? vbTrue : vbFalse;
        Stromstaerke_Merker = temperatur_gegeben ? vbFalse : vbTrue;
        Stromstaerke = vb::CStr(x.teilleiter ? x.teilleiter : x.buendel / 2);
        M01_Winkel_Wind_Seil();
        Wind90_Antwort = 0;
        Grashof_Antwort = 0;
        SCOPED_TRACE("row " + n);
        if (temperatur_gegeben) {
            ST_00_CigreTB601_temp_strom_steady_state();
            EXPECT_EQ(Zahl(blatt.at("AH" + n)), vb::CDbl(vb::Format(2 * ST_CigreTB601_Bilanz.I, "####0")));
            S1_Rechnung_strom_kirn();
            EXPECT_EQ(Zahl(blatt.at("AL" + n)), vb::CDbl(vb::Format(2 * Strom_kirn, "####0")));
            S1_Rechnung_strom_webs();
            EXPECT_EQ(Zahl(blatt.at("AN" + n)), vb::CDbl(vb::Format(2 * Strom_webs, "####0")));
            for (const char* c : {"AI", "AJ", "AK", "AM", "AO", "AP", "AQ"}) EXPECT_EQ(blatt.at(c + n).second, " - ");
        } else {
            ST_00_CigreTB601_temp_strom_steady_state();
            EXPECT_EQ(Zahl(blatt.at("AI" + n)), vb::CDbl(vb::Format(ST_CigreTB601_Bilanz.T, "###0.0")));
            S3_Rechnung_temp_kirn();
            EXPECT_EQ(Zahl(blatt.at("AM" + n)), vb::CDbl(vb::Format(Leitertemp, "###0.0")));
            Leitertemp = 80;
            S3_Rechnung_temp_webs();
            EXPECT_EQ(Zahl(blatt.at("AO" + n)), vb::CDbl(vb::Format(Leitertemp, "###0.0")));
            for (const char* c : {"AH", "AJ", "AK", "AL", "AN", "AP", "AQ"}) EXPECT_EQ(blatt.at(c + n).second, " - ");
        }
    }
    EXPECT_EQ(blatt.count("AH9"), 0u);

    // Untouched: the other sheets' parts and the styles keep their bytes; the headings stay.
    const auto nachher = Eintraege(pfad);
    for (const char* teil : {"xl/worksheets/sheet1.xml", "xl/worksheets/sheet3.xml", "xl/styles.xml"})
        EXPECT_EQ(vorher.at(teil), nachher.at(teil)) << teil;
    EXPECT_NE(vorher.at("xl/worksheets/sheet2.xml"), nachher.at("xl/worksheets/sheet2.xml"));
    EXPECT_EQ(blatt.at("AH4").second, "TB 601 I");
    EXPECT_EQ(blatt.at("#italic_AH4").second, "True");
    const auto notizen = Lesen(pfad, "notes");
    EXPECT_EQ(notizen.at("B2"), std::make_pair('f', std::string("=B1*3")));
    EXPECT_EQ(notizen.at("#bold_A1").second, "True");

    // The window at the end: every phase, the count, the close text and 100 %.
    frm_excel_IO& f = ui::Default<frm_excel_IO>();
    EXPECT_EQ(f.Bezeichnung7.Caption(), "100,0");
    EXPECT_EQ(f.Bezeichnung5.Width(), 10900);
    const std::string nl = vb::vbCrLf;
    EXPECT_EQ(f.Label1.Caption(), "Arbeitsmappe:" + nl + pfad + nl + "wird geöffnet." + nl + nl +
                                      "Arbeitsblatt   fixed_input   wird bearbeitet" + nl + nl +
                                      "Bearbeitung Arbeitsblatt    fixed_input    ist abgeschlossen." + nl + nl +
                                      "Arbeitsblatt    variable_input_result    wird bearbeitet." + nl + nl +
                                      "Anzahl aktiver Berechnungszeilen: 4" + nl + nl +
                                      "Bearbeitung Arbeitsblatt   variable_input_result   ist abgeschlossen." + nl + nl);
    const std::string statistik =
        "Es wurden insgesamt   4 Datensätze verarbeitet davon 4 aktive Datensätze sowie 0 inaktive Datensätze.";
    EXPECT_EQ(f.Label2.Caption().substr(0, statistik.size()), statistik);
    EXPECT_FALSE(f.Command3.Enabled());
    EXPECT_TRUE(f.Command1.Enabled());
    EXPECT_EQ(Reset_Eingaben_aktiv, vbTrue);
    EXPECT_EQ(Aufbau_Form1_aktiv, vbTrue);
    EXPECT_TRUE(Excel_Arbeitsmappe.IsNothing());
}

// A method that finds no value writes "Error" into its cell: never the no-value mark
// 9999 of the Kirn and Webs engines, never that mark times the bundle, and never a
// current below zero.
TEST_F(SteadyBatch, AMethodWithoutAResultWritesErrorNeverTheNoValueMark) {
    const std::string pfad = dir.file("ohne_wert.xlsx");
    Erzeugen(pfad, {V("B5", 1)});
    Excel_Eingabesperre sperre;  // as in a batch: the input window keeps the state
    Excel_start();
    ASSERT_TRUE(Excel_Arbeitsmappe_oeffnen(pfad));
    ASSERT_TRUE(Excel_Arbeitsblatt_waehlen("variable_input_result"));
    Excel_Datenzeile = 5;
    rechnung_cigre601_merker = 0;
    rechnung_cigre207_merker = 0;
    rechnung_TBB_merker = 0;
    rechnung_kirn_merker = 1;
    rechnung_webs_merker = 1;
    Anzahl_Teilleiter = 2;
    wi_v_wi_merker = 0;
    Eingabe_ok = vbTrue;
    auto zelle = [](int32_t spalte) { return Excel_Zelltext(Excel_Zelle_lesen(5, spalte)); };

    // Current sought: a resistance of 0 fails both evaluations.
    Leitertemp_Merker = vbTrue;
    Stromstaerke_Merker = vbFalse;
    Leitertemp = 80;
    DCR_20 = 0;
    S_033_io_excel_Berechnung_u_Ausgabe_Strom_Temp_stat();
    EXPECT_EQ(zelle(38), "Error");
    EXPECT_EQ(zelle(40), "Error");
    EXPECT_FALSE(ui.messages.empty());  // the engines' own messages

    // Temperature sought: no temperature carries a million amperes, the searches end
    // without a result.
    ui.messages.clear();
    DCR_20 = 0.1188;
    Leitertemp_Merker = vbFalse;
    Stromstaerke_Merker = vbTrue;
    Stromstaerke = "1000000";
    S_033_io_excel_Berechnung_u_Ausgabe_Strom_Temp_stat();
    EXPECT_EQ(zelle(39), "Error");
    EXPECT_EQ(zelle(41), "Error");

    // A result is written as the number it is.
    Stromstaerke = "800";
    S_033_io_excel_Berechnung_u_Ausgabe_Strom_Temp_stat();
    EXPECT_EQ(Excel_Zelle_lesen(5, 39).kind(), xlsx::Value::Kind::Number);
    EXPECT_EQ(Excel_Zelle_lesen(5, 41).kind(), xlsx::Value::Kind::Number);

    // A current below zero is no current: the sun and the air alone heat the conductor
    // above the temperature, and the cell says "Error" as a Cigre method's without a
    // current does. The demo conductor on a line running east at 40 °C, 35 °C air,
    // 900 W/m², a June noon; its currents of one sub-conductor by
    // tests/input/oracles/current_below_zero_oracle.py.
    WebsKirnReferenceConductor();
    Hoehe_ueber_NN = 100;
    Winkel_S_S = -90;
    Stunden = 12;
    Minuten = 30;
    Bodenart = 0.1;
    Hoehendifferenz = 0;
    Leitertemp_Merker = vbTrue;
    Stromstaerke_Merker = vbFalse;
    Leitertemp = 40;
    const struct {
        double wind;
        int16_t teilleiter;
        const char *kirn, *webs;
    } unter_null[] = {
        {0.2, 1, "Error", "Error"},  // Kirn -202.3 A, Webs -125.4 A
        {0.6, 1, "Error", "61"},     // Kirn -148.0 A, Webs 60.9 A
        {0.6, 2, "Error", "122"},
        {2, 2, "364", "426"},        // Kirn 182.0 A, Webs 213.1 A
    };
    for (const auto& c : unter_null) {
        SCOPED_TRACE(testing::Message() << "40 °C, " << c.wind << " m/s, " << c.teilleiter << " sub-conductors");
        Windgeschwindigkeit = c.wind;
        Anzahl_Teilleiter = c.teilleiter;
        S_033_io_excel_Berechnung_u_Ausgabe_Strom_Temp_stat();
        EXPECT_EQ(zelle(38), c.kirn);
        EXPECT_EQ(zelle(40), c.webs);
    }
    Excel_close();
}

// Cigre TB 601 with the resistance model of AC resistances given on fixed_input: the
// frequency in C63 and six pairs of resistance and temperature in C64 to C75, each read
// from its own row. Each row's current is that of the engine with those six pairs, and
// not that of the DC model.
TEST_F(SteadyBatch, AcResistancePairsOfFixedInputReachTheTb601Rating) {
    const float r[6] = {0.063f, 0.068f, 0.073f, 0.078f, 0.083f, 0.088f};
    const float t[6] = {20, 40, 60, 80, 100, 120};
    std::vector<Zelle> zellen = Fix_cfix();
    for (const Zelle& z : {F("C8", 0), F("C9", 0), F("C61", 2), F("C63", 50)}) zellen.push_back(z);
    for (int k = 0; k < 6; ++k) {
        zellen.push_back(F("C" + std::to_string(64 + 2 * k), r[k]));
        zellen.push_back(F("C" + std::to_string(65 + 2 * k), t[k]));
    }
    const std::vector<Zeile> zeilen{{0.6, 90, 35, "1", 0, 0}, {1.2, 45, 30, "1", 0, 0}};
    for (const Zelle& z : Zeilen_cfix(zeilen)) zellen.push_back(z);
    const std::string pfad = dir.file("wechselstrom.xlsx");
    Erzeugen(pfad, zellen);
    Starten(pfad);
    ASSERT_TRUE(Meldungen().empty()) << Meldungen().front();
    const auto blatt = Lesen(pfad, "variable_input_result");

    float* acr[6] = {&ACR1, &ACR2, &ACR3, &ACR4, &ACR5, &ACR6};
    float* tacr[6] = {&TACR1, &TACR2, &TACR3, &TACR4, &TACR5, &TACR6};
    for (size_t i = 0; i < zeilen.size(); ++i) {
        const std::string n = std::to_string(5 + i);
        SCOPED_TRACE("row " + n);
        Zeile_temperatur_gegeben(zeilen[i]);
        for (int k = 0; k < 6; ++k) {
            *acr[k] = r[k];
            *tacr[k] = t[k];
        }
        ACR_Frequenz_Qulim = 50;
        ACDC_R_Option_Merker = 2;
        ST_00_CigreTB601_temp_strom_steady_state();
        const double wechselstrom = vb::CDbl(vb::Format(2 * ST_CigreTB601_Bilanz.I, "####0"));
        ACDC_R_Option_Merker = 1;
        ST_00_CigreTB601_temp_strom_steady_state();
        const double gleichstrom = vb::CDbl(vb::Format(2 * ST_CigreTB601_Bilanz.I, "####0"));
        EXPECT_EQ(Zahl(blatt.at("AH" + n)), wechselstrom);
        EXPECT_GT(std::fabs(wechselstrom - gleichstrom), 20);
    }
}

// A one-layer steel-cored conductor is refused only where Cigre TB 601 is selected: a
// batch by Cigre TB 207 alone runs it without a message, at the engine's current for one
// layer.
TEST_F(SteadyBatch, AOneLayerSteelCoredConductorRunsWithTb207Alone) {
    std::vector<Zelle> zellen = Fix_cfix();
    for (const Zelle& z : {F("C5", 0), F("C6", 1), F("C8", 0), F("C9", 0), F("C79", 1)}) zellen.push_back(z);
    const std::vector<Zeile> zeilen{{0.6, 90, 35, "1", 0, 0}};
    for (const Zelle& z : Zeilen_cfix(zeilen)) zellen.push_back(z);
    const std::string pfad = dir.file("einlagig.xlsx");
    Erzeugen(pfad, zellen);
    Starten(pfad);
    ASSERT_TRUE(Meldungen().empty()) << Meldungen().front();
    EXPECT_EQ(Eingabe_ok, vbTrue);
    const auto blatt = Lesen(pfad, "variable_input_result");

    Zeile_temperatur_gegeben(zeilen[0]);
    conductor_type = 2;
    DrahtlagenzahlLeiter = 1;
    ST_00_CigreTB207_temp_strom_steady_state();
    ASSERT_TRUE(ST_CigreTB207_Fehlertext.empty());
    EXPECT_EQ(Zahl(blatt.at("AJ5")), vb::CDbl(vb::Format(2 * ST_CigreTB207_Bilanz.I, "####0")));
    for (const char* c : {"AH", "AL", "AN", "AP"}) EXPECT_EQ(blatt.at(std::string(c) + "5").second, " - ") << c;
}
