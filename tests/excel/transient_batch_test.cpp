// The transient batch run through the batch window on workbooks built with openpyxl:
// PATL against the steady TB 601 rating, each TATL replayed as a change of state of
// kind 2 from its preload, the result texts, both write modes, refusals and abort.
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "engines/steady/cigre601_procedures.h"
#include "engines/transient/transient_module.h"
#include "excel/excel_transient.h"
#include "excel_batch_fixture.h"
#include "transient_workbook.h"

using namespace excel_test;

namespace {

class TransientBatch : public TransientBatchBase {
protected:
    void SetUp() override {
        TransientBatchBase::SetUp();
        if (IsSkipped()) return;
        Excel_Zelle_Array_Schreiben_Merker = 1;
    }

    std::string Mappe(const std::string& name, const std::vector<double>& prozente, const std::vector<Transient_Zeile>& zeilen,
                      const std::vector<Zelle>& extra = {}) {
        std::vector<Zelle> z = Fix_transient(prozente);
        Zeilen_transient(z, zeilen);
        z.insert(z.end(), extra.begin(), extra.end());
        const std::string pfad = dir.file(name);
        Erzeugen(pfad, z);
        return pfad;
    }

    // Runs the workbook in a language, the event hook pressing Abort; the result sheet.
    std::map<std::string, std::pair<char, std::string>> Abgebrochen(int16_t sprache, const std::string& pfad) {
        LangId = sprache;
        Excel_geschlossen_Merker = 0;
        Excel_Datenzeile = 0;
        Starten(pfad);
        EXPECT_EQ(Excel_geschlossen_Merker, 1);
        return Lesen(pfad, "variable_input_result");
    }

    // The row's weather in the global state, as the batch hands it to the engines.
    static void Wetter(const Transient_Zeile& x) {
        Windgeschwindigkeit = static_cast<float>(x.wind);
        Winkel_Wind_Leiter = static_cast<float>(x.winkel);
        Emissionsverhaeltnis = static_cast<float>(x.eps);
        Absorptionsverhaeltnis = static_cast<float>(x.alpha);
        Umgebungstemperatur = static_cast<float>(x.luft);
        Globalstrahlung = static_cast<float>(x.strahlung);
    }
};

// PATL is the steady TB 601 current at the limit; each TATL, replayed by the transient
// engine as a change of state of kind 2 from the steady temperature of its preload,
// ends at the limit temperature within the search tolerance and one step.
TEST_F(TransientBatch, PatlIsTheSteadyRatingAndEachTatlReachesTheLimit) {
    const std::vector<double> prozente{50, 80, 30};
    const Transient_Zeile zeile{1.2, 45, 0.6, 0.7, 20, 800, 90, 600};
    const std::string pfad = Mappe("tatl.xlsx", prozente, {zeile});
    Starten(pfad);
    ASSERT_TRUE(ui.messages.empty()) << ui.messages.front().prompt;
    const auto m = Lesen(pfad, "variable_input_result");

    // The same inputs straight through the steady engine.
    Wetter(zeile);
    Berechnungsmodus = 2;
    Leitertemp_Merker = vbTrue;
    Stromstaerke_Merker = vbFalse;
    Leitertemp = 90;
    ST_00_CigreTB601_temp_strom_steady_state();
    ASSERT_TRUE(ST_CigreTB601_Fehlertext.empty());
    const double patl = ST_CigreTB601_Bilanz.I;
    EXPECT_EQ(std::stod(Wert(m, "M4")), std::round(kTeilleiter * patl));

    for (int k = 1; k <= 3; ++k) {
        const std::string spalte(1, static_cast<char>('M' + k));
        EXPECT_EQ(Wert(m, spalte + "2"), "TATL after " + vb::CStr(static_cast<float>(prozente[k - 1])) + "% PATL Preload");
        const float tatl = Excel_trans_PATL_Werte(k);  // per sub-conductor, of the only row
        EXPECT_EQ(std::stod(Wert(m, spalte + "4")), std::round(kTeilleiter * tatl));
        const float vorlast = static_cast<float>(static_cast<float>(patl) * static_cast<float>(prozente[k - 1]) / 100);
        EXPECT_GT(tatl, vorlast);
        Leitertemp_Merker = vbFalse;
        Stromstaerke_Merker = vbTrue;
        Stromstaerke = vb::CStr(vorlast);
        ST_00_CigreTB601_temp_strom_steady_state();
        Zustand0_Temp = ST_CigreTB601_Bilanz.T;
        Zustand16(1) = ChangeOfState{2, tatl, 0, 10, 0, 0, 0};
        Berechnungsmodus = 1;
        TS_S01_CigreTB601_temp_strom_transient_state_Programm_aktuell();
        Berechnungsmodus = 2;
        EXPECT_NEAR(Zustand16(1).Temp, 90.0, 0.35) << "preload " << prozente[k - 1];
    }
    EXPECT_EQ(Wert(m, "Q2"), "");
    EXPECT_EQ(Wert(m, "AH4"), "TB 601 I");  // beyond the result block: untouched
    EXPECT_EQ(Reset_Eingaben_aktiv, vbTrue);
    EXPECT_EQ(Aufbau_Form1_aktiv, vbTrue);
}

// The result texts: every row of the decision table, in both modes.
TEST(TransientTexte, TatlTextByErrorCodeAndTolerance) {
    struct Fall {
        bool fehler;
        int16_t code;
        float tatl, vorlast;
        int16_t n;
        const char* zelle;
        const char* array;
    };
    const Fall faelle[] = {
        {true, 0, 900, 800, 1, "Error", "Error"},
        {false, 1, 1, 800, 1, "Error 1", "Error"},
        {false, 2, 2, 800, 1, "Error 2", "Error"},
        {false, 3, 3, 800, 1, "Error 3", "Error"},
        {false, 0, 995.0f, 1000, 1, "Error x", "Error"},   // 999.975 below the preload
        {false, 0, 995.1f, 1000, 1, "995", "995"},         // just above: accepted
        {false, 0, 1000, 1000, 4, "4000", "4000"},
        {false, 0, 812.6f, 800, 3, "2438", "2438"},
        // A code is never a current, however small the preload.
        {false, 2, 2, 1.5f, 1, "Error 2", "Error"},
        {false, 3, 3, 0.5f, 2, "Error 3", "Error"},
        // A small current is a current.
        {false, 0, 2, 1.9f, 1, "2", "2"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Excel_trans_TATL_Text(f.fehler, f.code, f.tatl, f.vorlast, f.n, Excel_trans_Modus::Zelle), f.zelle)
            << f.tatl << " " << f.vorlast;
        EXPECT_EQ(Excel_trans_TATL_Text(f.fehler, f.code, f.tatl, f.vorlast, f.n, Excel_trans_Modus::Array), f.array)
            << f.tatl << " " << f.vorlast;
    }
    Anzahl_Teilleiter = 4;
    EXPECT_EQ(Excel_trans_PATL_Text(612.6), "2450");
    vb::SetDecimalSeparatorForTest(',');
    EXPECT_EQ(Excel_trans_Kopftext(62.5f), "TATL after 62,5% PATL Preload");
    EXPECT_EQ(Excel_trans_Kopftext(80.0f), "TATL after 80% PATL Preload");
    vb::SetDecimalSeparatorForTest(0);
}

// Cell and array mode give the same workbook, including a row whose PATL fails and the
// cells of an earlier run with more rows and preloads, which are emptied.
TEST_F(TransientBatch, CellAndArrayModesWriteTheSameWorkbook) {
    std::vector<Zelle> alt;
    for (const char* a : {"M9", "AG4", "Z7", "AG2", "P2"}) alt.push_back(V(a, "alt"));
    const std::vector<Transient_Zeile> zeilen{Standard_Zeile, {3, 30, 0.9, 0.9, -20, 0, 60, 60}, {0, 0, 0.1, 0.3, 40, 0, 30, 3600},
                                    {0.6, 90, 0.5, 0.5, 35, 1000, 100, 1}};
    std::map<std::string, std::pair<char, std::string>> ergebnis[2];
    for (int modus : {1, 2}) {
        Excel_Zelle_Array_Schreiben_Merker = static_cast<int16_t>(modus);
        const std::string pfad = Mappe("modus" + std::to_string(modus) + ".xlsx", {50, 90}, zeilen, alt);
        Starten(pfad);
        EXPECT_TRUE(ui.messages.empty());
        ergebnis[modus - 1] = Lesen(pfad, "variable_input_result");
        EXPECT_EQ(Fortschritt_Prozent, 100.0f);
    }
    EXPECT_EQ(ergebnis[0], ergebnis[1]);
    const auto& m = ergebnis[0];
    // 30 °C under 40 °C air with no wind: no steady current, the row's TATL cells empty.
    EXPECT_EQ(Wert(m, "M6"), "Error");
    EXPECT_EQ(Wert(m, "N6"), "");
    for (const char* a : {"M4", "N4", "O4", "M5", "N5", "O5", "M7"}) EXPECT_NE(Wert(m, a), "") << a;
    for (const char* a : {"M9", "AG4", "Z7", "AG2", "P2", "P4"}) EXPECT_EQ(Wert(m, a), "") << a;
    EXPECT_EQ(m.at("M4").first, 'n');
}

// Refused cells of a data row, every column in both modes: the cell message with the
// column's detail lines, the stop texts, nothing calculated.
TEST_F(TransientBatch, RefusedRowValuesStopTheBatchWithTheirDetail) {
    struct Fall {
        const char* spalte;
        double wert;
        bool zelle_refused;
        const char* detail;  // a line of the detail, "" for none
    };
    const Fall faelle[] = {
        {"D", 250, true, "Maximalwert für Windgeschwindigkeit beträgt 80 m/s° !"},
        {"D", -5, true, ""},
        {"E", 361, true, "Maximalwert für Winkel Wind/Seil beträgt 360° !"},
        {"F", 0.995, true, "Minimalwert für Emissionsverhaeltnis beträgt 0,1 ."},
        {"G", 0.25, true, "Maximalwert für Absorptionsverhaeltnis beträgt 0,9"},
        {"H", 70, true, "Maximalwert für Umgebungstemperatur beträgt 60 °C"},
        {"H", -300, true, "Minimalwert für Umgebungstemperatur beträgt -50°C"},
        {"I", 1400, true, ""},
        {"J", 500.5, true, "Minimalwert für Seiltemperatur beträgt -50°C"},
        {"K", 3601, true, "Maximalwert für TATL-Zeitdauer beträgt 3600 sec"},
    };
    int n = 0;
    for (int modus : {1, 2}) {
        Excel_Zelle_Array_Schreiben_Merker = static_cast<int16_t>(modus);
        for (const Fall& f : faelle) {
            const bool refused = modus == 2 || f.zelle_refused;
            if (!refused) continue;
            ui.messages.clear();
            const std::string pfad =
                Mappe("zeile" + std::to_string(++n) + ".xlsx", {50}, {Standard_Zeile, Standard_Zeile}, {V(std::string(f.spalte) + "5", f.wert)});
            Starten(pfad);
            const size_t boxen = std::string(f.spalte) == "I" ? 2 : 1;
            ASSERT_EQ(ui.messages.size(), boxen) << f.spalte << modus;
            const std::string& meldung = ui.messages.back().prompt;
            EXPECT_NE(meldung.find("Zeile 5"), std::string::npos);
            if (*f.detail) EXPECT_NE(meldung.find(f.detail), std::string::npos) << meldung;
            if (modus == 2 && std::string(f.spalte) == "K")
                EXPECT_NE(meldung.find("3600 sec / 60 min"), std::string::npos);
            EXPECT_NE(Fortschritt_Text1.find("Please correct") == std::string::npos ? Fortschritt_Text1.find("korrigieren")
                                                                                     : 0,
                      std::string::npos);
            EXPECT_EQ(Fortschritt_Prozent, 0.0f);
            const auto m = Lesen(pfad, "variable_input_result");
            // Cell mode keeps the first row's results; array mode has calculated nothing.
            EXPECT_EQ(Wert(m, "M4").empty(), modus == 2) << f.spalte;
            EXPECT_EQ(Wert(m, "M5"), "");
            EXPECT_EQ(Reset_Eingaben_aktiv, vbTrue);
        }
    }
}

// A steady workbook: one message, the stop of the frame, the rows not touched.
TEST_F(TransientBatch, SteadyIdentifierIsRefusedOnce) {
    std::vector<Zelle> z = Fix_transient({50}, "DS80b_G_Conductor_fix");
    Zeilen_transient(z, {Standard_Zeile});
    const std::string pfad = dir.file("stationaer.xlsx");
    Erzeugen(pfad, z);
    rechnung_kirn_merker = 1;
    Starten(pfad);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].prompt.find("augewählt."), std::string::npos);
    EXPECT_EQ(rechnung_kirn_merker, 1);  // settings unchanged
    EXPECT_EQ(Fortschritt_Prozent, 0.0f);
    EXPECT_EQ(Wert(Lesen(pfad, "variable_input_result"), "N2"), "");
    EXPECT_EQ(Reset_Eingaben_aktiv, vbTrue);
}

// No active row: the batch ends with 0 data sets, no division by zero; any write-mode
// setting other than 1 runs array mode and closes the workbook.
TEST_F(TransientBatch, NoRowsAndUnknownWriteModeEndCleanly) {
    for (int16_t modus : {1, 2, 7}) {
        Excel_Zelle_Array_Schreiben_Merker = modus;
        const std::string pfad = Mappe("leer" + std::to_string(modus) + ".xlsx", {50}, {});
        Starten(pfad);
        EXPECT_TRUE(ui.messages.empty());
        EXPECT_EQ(Fortschritt_Prozent, 100.0f) << modus;
        EXPECT_NE(Fortschritt_Text2.find("insgesamt   0 Datens"), std::string::npos);
        EXPECT_TRUE(Excel_Arbeitsmappe.IsNothing() || Excel_Anwendung.IsNothing());
        EXPECT_EQ(Wert(Lesen(pfad, "variable_input_result"), "N2"), "TATL after 50% PATL Preload");
    }
    Excel_Zelle_Array_Schreiben_Merker = 7;
    const std::string pfad = Mappe("sieben.xlsx", {50}, {Standard_Zeile});
    Starten(pfad);
    EXPECT_NE(Wert(Lesen(pfad, "variable_input_result"), "N4"), "");
}

// Abort in array mode at the first refresh: Excel closed, headers and an empty block
// saved, so the stop text says the earlier results are gone; the frame takes its normal
// end.
TEST_F(TransientBatch, AbortInArrayModeWritesNoResults) {
    Excel_Zelle_Array_Schreiben_Merker = 2;
    const std::string pfad = Mappe("abbruch.xlsx", {50}, {Standard_Zeile, Standard_Zeile, Standard_Zeile},
                                   {V("M4", "alt"), V("N6", "alt")});
    ui.beiDoEvents = [] {
        if (Fortschritt_Prozent > 3.5f) ui::Default<frm_excel_IO>().Command3.UserClick();
    };
    for (int16_t sprache : {1, 2}) {
        const auto m = Abgebrochen(sprache, pfad);
        EXPECT_EQ(Wert(m, "N2"), "TATL after 50% PATL Preload");
        EXPECT_EQ(Wert(m, "M4"), "");
        EXPECT_EQ(Wert(m, "N6"), "");
        EXPECT_EQ(Fortschritt_Text2, "");
        EXPECT_TRUE(Endet_mit(Fortschritt_Text1, Abbruchtext(sprache, 0, true))) << Fortschritt_Text1;
        EXPECT_FALSE(ui::Default<frm_excel_IO>().Label5.Visible());
    }
}

// A workbook whose folder is gone by the end cannot be saved: in both modes the batch is
// reported as stopped because its results could not be saved, never as finished (nor as
// refused input), and a message names the file.
TEST_F(TransientBatch, AWorkbookThatCannotBeSavedIsReportedAsStopped) {
    for (int16_t modus : {1, 2}) {
        SCOPED_TRACE(modus);
        Excel_Zelle_Array_Schreiben_Merker = modus;
        ui.messages.clear();
        const std::filesystem::path ordner = dir.path() / ("ordner" + std::to_string(modus));
        std::filesystem::create_directories(ordner);
        std::vector<Zelle> z = Fix_transient({50});
        Zeilen_transient(z, {Standard_Zeile, Standard_Zeile});
        const std::string pfad = (ordner / "weg.xlsx").string();
        Erzeugen(pfad, z);
        ui.beiDoEvents = [&] { std::filesystem::remove_all(ordner); };
        Starten(pfad);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].title, "Speichern fehlgeschlagen");
        EXPECT_EQ(ui.messages[0].prompt,
                  "Die Berechnungsergebnisse konnten nicht gespeichert werden in der Excel-Arbeitsmappe:\r\n" + pfad +
                      "\r\nGrund: nicht gefunden (" + std::strerror(ENOENT) +
                      ").\r\n\r\nDie Arbeitsmappe wurde ohne die Ergebnisse geschlossen.");
        EXPECT_TRUE(Endet_mit(Fortschritt_Text1, Stopp_nicht_gespeichert(1)));
        EXPECT_EQ(Fortschritt_Text1.find("fehlerhafter"), std::string::npos);
        EXPECT_EQ(Fortschritt_Text1.find("ist abgeschlossen.\r\n\r\n", Fortschritt_Text1.find("variable_input_result")),
                  std::string::npos);
        EXPECT_EQ(Fortschritt_Text2, "");
        EXPECT_EQ(Fortschritt_Prozent, 0.0f);
        EXPECT_EQ(Eingabe_ok, vbFalse);
        EXPECT_TRUE(Excel_Arbeitsmappe.IsNothing());
    }
}

// A workbook damaged while its rows are calculated in array mode does not open again
// for the block write: the batch stops naming the file and its damage, in both
// languages, never as refused input on variable_input_result.
TEST_F(TransientBatch, AWorkbookDamagedDuringTheRowsIsNamedAtTheBlockWrite) {
    Excel_Zelle_Array_Schreiben_Merker = 2;
    for (int16_t sprache : {1, 2}) {
        SCOPED_TRACE(sprache);
        LangId = sprache;
        ui.messages.clear();
        const std::string pfad = Mappe("beschaedigt" + std::to_string(sprache) + ".xlsx", {50},
                                       {Standard_Zeile, Standard_Zeile});
        ui.beiDoEvents = [&] {
            if (Fortschritt_Prozent > 3.5f) testing_support::WriteFile(pfad, "kein Arbeitsbuch");
        };
        Starten(pfad);
        const bool de = sprache == 1;
        const std::string nl = vb::vbCrLf;
        const std::string mappe = (de ? "Die Excel-Arbeitsmappe" : "The excel workbook") + nl + pfad + nl +
                                  (de ? "kann nicht geöffnet werden:" : "cannot be opened:") + nl +
                                  (de ? "Die Datei ist keine Arbeitsmappe oder sie ist beschädigt: kein Zip-Archiv."
                                      : "The file is no workbook or it is damaged: Not a zip archive.");
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].prompt.rfind(mappe, 0), 0u) << ui.messages[0].prompt;
        const std::string stopp = (de ? "Excel-Berechnung wurde abgebrochen:" : "Excel calculation was stopped:") + nl +
                                  ui.messages[0].prompt +
                                  (de ? "Bitte prüfen Sie die Arbeitsmappe" + nl +
                                            "und starten Sie anschließend die Berechnung erneut." + nl
                                      : "Please check the workbook" + nl +
                                            "and start the calculation afterwards one more time." + nl);
        EXPECT_TRUE(Endet_mit(Fortschritt_Text1, stopp)) << Fortschritt_Text1;
        EXPECT_EQ(Fortschritt_Prozent, 0.0f);
        EXPECT_EQ(Eingabe_ok, vbFalse);
        EXPECT_EQ(testing_support::ReadFile(pfad), "kein Arbeitsbuch");
    }
}

}  // namespace

namespace {

// The preload list of fixed_input: where it ends, what it refuses and with which value.
TEST_F(TransientBatch, PreloadListEndsAtTheFirstNonNumberAndRefusesOutOfRange) {
    struct Fall {
        std::vector<Zelle> zellen;  // C64 on
        int16_t anzahl;
        bool ok;
        const char* gezeigt;  // the value in the message
    };
    std::vector<Zelle> zwanzig;
    for (int k = 0; k < 21; ++k) zwanzig.push_back(F("C" + std::to_string(64 + k), 5 + k));
    const std::vector<Fall> faelle{
        {{F("C64", 50), F("C66", 30)}, 1, true, ""},
        {{F("C64", 50), F("C65", "Wort"), F("C66", 30)}, 1, true, ""},
        {zwanzig, 20, true, ""},  // C84 is never read
        {{F("C64", 0.6), F("C65", 98.5)}, 2, true, ""},
        {{F("C64", 99.4), F("C65", 99.4)}, 1, false, "PATL EingabeProzent"},  // 99,4 passes C64 only
        {{F("C64", 99.5)}, 0, false, "99,5"},
        {{F("C64", "")}, 0, false, ""},
        {{F("C64", 50), F("C65", 0.5)}, 1, false, "PATL EingabeProzent"},
        {{F("C64", 50), F("C65", 100)}, 1, false, "PATL EingabeProzent"},
    };
    int n = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(n);
        ui.messages.clear();
        std::vector<Zelle> z = Fix_transient({});
        z.insert(z.end(), f.zellen.begin(), f.zellen.end());
        Zeilen_transient(z, {Standard_Zeile});
        const std::string pfad = dir.file("vorlast" + std::to_string(++n) + ".xlsx");
        Erzeugen(pfad, z);
        Starten(pfad);
        EXPECT_EQ(Eingabe_ok != 0, f.ok);
        if (f.ok) {
            EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().prompt;
            EXPECT_EQ(Excel_trans_PATL_Anzahl, f.anzahl);
            const auto m = Lesen(pfad, "variable_input_result");
            EXPECT_NE(Wert(m, xlsx::ColumnName(13 + f.anzahl) + "4"), "");
            if (f.anzahl < 20) {
                EXPECT_EQ(Wert(m, xlsx::ColumnName(14 + f.anzahl) + "2"), "");
                EXPECT_EQ(Wert(m, xlsx::ColumnName(14 + f.anzahl) + "4"), "");
            }
        } else {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_NE(ui.messages[0].prompt.find("Inkorrekter Eingabewert:\r\n" + std::string(f.gezeigt) + "\r\n"),
                      std::string::npos)
                << ui.messages[0].prompt;
            EXPECT_EQ(Fortschritt_Prozent, 0.0f);
        }
    }
}

// Site cells of fixed_input: blank cells with their own detail, the frequency box, the
// whole-number rule of the bundle; several bad cells give several messages.
TEST_F(TransientBatch, SiteCellsOfFixedInputAreRefusedWithTheirMessages) {
    std::vector<Zelle> z = Fix_transient({50});
    z.push_back(F("C11", ""));
    z.push_back(F("C13", 61.5));
    z.push_back(F("C14", 2.5));
    z.push_back(F("C54", 0.6));  // rounds to 1, but fewer than one wire
    Zeilen_transient(z, {Standard_Zeile});
    const std::string pfad = dir.file("standort.xlsx");
    Erzeugen(pfad, z);
    Starten(pfad);
    const std::vector<std::string> m = Meldungen();
    ASSERT_EQ(m.size(), 5u);
    EXPECT_NE(m[4].find("Spalte 3 / Zeile 54"), std::string::npos);
    EXPECT_EQ(DrahtzahlTraeger, 0);
    EXPECT_NE(m[0].find("Höhe der Freileitung über N.N."), std::string::npos);
    EXPECT_NE(m[1].find(" 0 bis 60 Hz oder Gleichstrom (0 Hz) durchgeführt werden."), std::string::npos);
    EXPECT_NE(m[2].find("Spalte 3 / Zeile 13"), std::string::npos);
    EXPECT_NE(m[3].find("Anzahl Teilleiter muß eine ganze Zahl"), std::string::npos);
    EXPECT_EQ(Netzfrequenz_Text, "");
    EXPECT_EQ(Fortschritt_Prozent, 0.0f);
    EXPECT_EQ(Wert(Lesen(pfad, "variable_input_result"), "N2"), "");
}

// Conductor cells of fixed_input outside their physical range are refused with the cell
// message before any row is calculated: a density or a heat capacity of 0 gave every
// TATL equal to its PATL, a diameter or resistance of 0 no figure at all.
TEST_F(TransientBatch, ConductorCellsOutsideTheirPhysicalRangeAreRefused) {
    struct Fall {
        const char* zelle;
        double wert;
        const char* detail;  // a line of the message
    };
    const Fall faelle[] = {
        {"C23", 0, "Minimalwert für Seildurchmesser beträgt 1 mm"},
        {"C23", 1e-30, "Minimalwert für Seildurchmesser beträgt 1 mm"},
        {"C23", 1000.5, "Maximalwert für Seildurchmesser beträgt 1000 mm"},
        {"C28", 0, nullptr},
        {"C44", 0, "Drahtdurchmesser / Wandstärke muss größer als 0 mm sein."},
        {"C46", -0.1, "Querschnitt Leiterwerkstoff muss größer als 0 mm² sein."},
        {"C47", 0, "Dichte Leiterwerkstoff muss größer als 0 kg/m³ sein."},
        {"C47", 25001, "Maximalwert für Dichte Leiterwerkstoff beträgt 25000 kg/m³"},
        {"C48", 0, "Spez. Wärmekapazität Leiterwerkstoff muss größer als 0 J/(kg K) sein."},
        {"C48", 5001, "Maximalwert für spez. Wärmekapazität Leiterwerkstoff beträgt 5000 J/(kg K)"},
        {"C50", -28.264, nullptr},
        {"C53", 0, "Kerndurchmesser muss größer als 0 mm sein."},
    };
    int n = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.zelle) + " = " + std::to_string(f.wert));
        ui.messages.clear();
        std::vector<Zelle> z = Fix_transient({50});
        z.push_back(F(f.zelle, f.wert));
        Zeilen_transient(z, {Standard_Zeile});
        const std::string pfad = dir.file("leiter" + std::to_string(++n) + ".xlsx");
        Erzeugen(pfad, z);
        Starten(pfad);
        const std::vector<std::string> m = Meldungen();
        ASSERT_EQ(m.size(), 1u);
        EXPECT_NE(m[0].find("Spalte 3 / Zeile " + std::string(f.zelle + 1)), std::string::npos) << m[0];
        if (f.detail) EXPECT_NE(m[0].find(f.detail), std::string::npos) << m[0];
        EXPECT_EQ(Eingabe_ok, 0);
        EXPECT_EQ(Fortschritt_Prozent, 0.0f);
        const auto blatt = Lesen(pfad, "variable_input_result");
        EXPECT_EQ(Wert(blatt, "M4"), "");
        EXPECT_EQ(Wert(blatt, "N4"), "");
    }
}

// On a computer whose decimal separator is the point, numeric cells with fractions are
// taken as the numbers they are.
TEST_F(TransientBatch, FractionsAreReadUnderAPointLocale) {
    vb::SetDecimalSeparatorForTest('.');
    const std::string pfad = Mappe("punkt.xlsx", {62.5}, {{0.6, 90, 0.55, 0.45, 35.5, 1000, 80.5, 900}});
    Starten(pfad);
    EXPECT_TRUE(ui.messages.empty());
    const auto m = Lesen(pfad, "variable_input_result");
    EXPECT_EQ(Wert(m, "N2"), "TATL after 62.5% PATL Preload");
    EXPECT_EQ(m.at("N4").first, 'n');
    EXPECT_EQ(Excel_trans_Leitertemp, 80.5f);
}

// A workbook without the rows sheet: named by the error protocol, the batch reported as
// stopped (never as finished), Excel closed, the input window's flags given back.
TEST_F(TransientBatch, MissingRowsSheetStopsTheBatch) {
    std::vector<Zelle> z = Fix_transient({50});
    z.push_back(V("A1", "<drop>"));
    const std::string pfad = dir.file("ohne_blatt.xlsx");
    Erzeugen(pfad, z);
    Starten(pfad);
    EXPECT_EQ(Eingabe_ok, 0);
    EXPECT_FALSE(ui.messages.empty());
    EXPECT_EQ(Fortschritt_Prozent, 0.0f);
    EXPECT_EQ(Fortschritt_Text2, "");
    EXPECT_TRUE(Excel_Anwendung.IsNothing());
    EXPECT_EQ(Reset_Eingaben_aktiv, vbTrue);
    EXPECT_EQ(Aufbau_Form1_aktiv, vbTrue);
}

// Abort in cell mode at a refresh: the rows done stay saved, the rest stays empty, and
// the stop text says that the earlier results of the rows after them are gone.
TEST_F(TransientBatch, AbortInCellModeKeepsTheRowsDone) {
    std::vector<Transient_Zeile> zeilen(60, Standard_Zeile);
    ui.beiDoEvents = [] {
        if (Excel_Datenzeile >= 10) ui::Default<frm_excel_IO>().Command3.UserClick();
    };
    for (int16_t sprache : {1, 2}) {
        const std::string pfad = Mappe("abbruch_zelle" + std::to_string(sprache) + ".xlsx", {50}, zeilen,
                                       {V("M40", "alt"), V("N63", "alt")});
        const auto m = Abgebrochen(sprache, pfad);
        const int32_t letzte = static_cast<int32_t>(Excel_Datenzeile) - 1;
        EXPECT_NE(Wert(m, "N" + std::to_string(letzte)), "");
        EXPECT_EQ(Wert(m, "M" + std::to_string(letzte + 1)), "");
        EXPECT_LT(letzte, 40);
        for (const char* a : {"M40", "N63", "M63"}) EXPECT_EQ(Wert(m, a), "") << a;
        EXPECT_EQ(Fortschritt_Text2, "");
        EXPECT_TRUE(Endet_mit(Fortschritt_Text1, Abbruchtext(sprache, letzte, true))) << Fortschritt_Text1;
    }
}

// An abort whose close cannot save the workbook (it turned read-only): the box names
// it, and the stop line says that no result was written; what the workbook held before
// the run is still there.
TEST_F(TransientBatch, AbortWhoseCloseCannotSaveSaysNothingWasWritten) {
    std::vector<Transient_Zeile> zeilen(20, Standard_Zeile);
    const std::string pfad = Mappe("abbruch_ungespeichert.xlsx", {50}, zeilen, {V("N20", "alt")});
    ui.beiDoEvents = [&pfad] {
        if (Excel_Datenzeile < 8) return;
        std::filesystem::permissions(pfad, std::filesystem::perms::owner_read);
        ui::Default<frm_excel_IO>().Command3.UserClick();
    };
    Starten(pfad);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Speichern fehlgeschlagen");
    EXPECT_TRUE(Endet_mit(Fortschritt_Text1, Abbruchtext(1, 0, false))) << Fortschritt_Text1;
    const auto m = Lesen(pfad, "variable_input_result");
    EXPECT_EQ(Wert(m, "M4"), "");
    EXPECT_EQ(Wert(m, "N20"), "alt");
}

// An abort before fixed_input is read: the stop line, and nothing was written.
TEST_F(TransientBatch, AbortBeforeTheRowsSaysNothingWasWritten) {
    const std::string pfad = Mappe("abbruch_frueh.xlsx", {50}, {Standard_Zeile}, {V("M4", "alt")});
    ui.beiDoEvents = [] { ui::Default<frm_excel_IO>().Command3.UserClick(); };
    Starten(pfad);
    EXPECT_EQ(Excel_geschlossen_Merker, 1);
    EXPECT_EQ(Wert(Lesen(pfad, "variable_input_result"), "M4"), "alt");
    EXPECT_TRUE(Endet_mit(Fortschritt_Text1, Abbruchtext(1, 0, false))) << Fortschritt_Text1;
}

// A sheet holds rows 4 to 2003. When row 2004 is still marked active, the end text says
// that the rows from there on were not calculated; a list that ends at row 2003 gets no
// such line. (Rows whose PATL fails: a quick "Error" each.)
TEST_F(TransientBatch, ActiveRowsBeyondTheLastRowAreNamedInTheEndText) {
    const Transient_Zeile schnell{0, 0, 0.1, 0.3, 40, 0, 30, 3600};
    struct Fall {
        int16_t modus, sprache;
        size_t zeilen;
        const char* zeile;
    };
    const Fall faelle[] = {
        {1, 1, 2001,
         "\r\nDie Zeilen ab Zeile 2004 sind ebenfalls aktiv, wurden aber nicht berechnet:\r\n"
         "ein Arbeitsblatt fasst höchstens 2000 Berechnungszeilen.\r\n"},
        {2, 2, 2001,
         "\r\nThe rows from row 2004 on are active too but were not calculated:\r\n"
         "a worksheet holds at most 2000 calculation rows.\r\n"},
        {2, 1, 2000, nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.modus);
        SCOPED_TRACE(f.zeilen);
        Excel_Zelle_Array_Schreiben_Merker = f.modus;
        LangId = f.sprache;
        ui.messages.clear();
        const std::string pfad =
            Mappe("lang" + std::to_string(f.modus) + std::to_string(f.zeilen) + ".xlsx", {50},
                  std::vector<Transient_Zeile>(f.zeilen, schnell));
        Starten(pfad);
        ASSERT_TRUE(ui.messages.empty()) << ui.messages.front().prompt;
        EXPECT_EQ(Fortschritt_Prozent, 100.0f);
        EXPECT_NE(Fortschritt_Text2.find(f.sprache == 1 ? "insgesamt   2000 Datens" : "there are   2000 data sets"),
                  std::string::npos);
        if (f.zeile) EXPECT_TRUE(Endet_mit(Fortschritt_Text2, f.zeile)) << Fortschritt_Text2;
        else EXPECT_EQ(Fortschritt_Text2.find("2004"), std::string::npos) << Fortschritt_Text2;
        const auto m = Lesen(pfad, "variable_input_result");
        EXPECT_EQ(Wert(m, "M2003"), "Error");
        EXPECT_EQ(Wert(m, "M2004"), "");
    }
}

}  // namespace
