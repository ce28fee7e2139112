// The steady batch's refusals and ends: refused cells with their exact messages, a bad
// fixed_input, a missing sheet, a cancelled choice, an abort, an empty sheet, a workbook
// that cannot be saved (for both batches).
#include <fcntl.h>
#include <stdio.h>
#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <optional>

#include "excel/excel_batch_stat.h"
#include "excel/excel_close.h"
#include "excel/excel_verbindung.h"
#include "excel_batch_fixture.h"
#include "platform/xlsx/allocation_seam.h"
#include "steady_workbook.h"
#include "frame/form_main.h"
#include "platform/file/whole_file.h"
#include "platform/system/system.h"
#include "platform/ui/scripted_modal.h"
#include "support/as_user.h"
#include "support/on_call.h"
#include "support/planted_link.h"
#include "support/swapped_folder.h"
#include "transient_workbook.h"

using namespace excel_test;

namespace {

// Blank wind, direction and air on fixed_input: read from every row.
const std::string nl = vb::vbCrLf;

}  // namespace

TEST_F(SteadyBatch, RefusedRowCellsGetTheirCellMessageAndStopTheBatchAfterTheRow) {
    struct Fall {
        const char* name;
        std::vector<Zelle> zeile6;  // replaces the row's cells
        int32_t spalte;
        std::string wert, detail;
    } faelle[] = {
        {"direction above 360", {V("K6", 400)}, 11, "400",
         "Maximalwert für Winkel Wind/Nord beträgt 360° !" + nl + "Minimalwert für Winkel Wind/Nord beträgt 0° !" + nl},
        {"the other separator", {V("J6", "1.5")}, 10, "1.5", ""},
        {"a text", {V("L6", "warm")}, 12, "warm", ""},
        {"blank air", {V("L6", "")}, 12, "", ""},
        {"mode 3", {V("AF6", "3")}, 32, "3", ""},
        // Values that reached the Webs engine's stop or gave impossible currents.
        {"air beyond any weather", {V("L6", "1E+30")}, 12, "1E+30",
         "Maximalwert für Umgebungstemperatur beträgt 60 °C" + nl + "Minimalwert für Umgebungstemperatur beträgt -50°C" + nl},
        {"a negative wind", {V("J6", "(5)")}, 10, "(5)",
         "Maximalwert für Windgeschwindigkeit beträgt 80 m/s !" + nl + "Minimalwert für Windgeschwindigkeit beträgt 0 m/s !" +
             nl},
        {"two currents", {V("AF6", "2"), V("AD6", 800), V("AC6", 1600)}, 29, "1600",
         "Es darf nur entweder die Stromstärke des Teilleiters" + nl +
             "oder die Stromstärke des gesamten Bündelleiters angegeben werden." + nl},
        {"no current", {V("AF6", "2")}, 29, "",
         "Es wurde für aktuelle Berechnung weder eine Teilleiter-Stromstärke" + nl +
             "noch eine Gesamtstromstärke angegeben." + nl},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ui.messages.clear();
        const std::string pfad = dir.file(std::string("refused_") + std::to_string(&fall - faelle) + ".xlsx");
        std::vector<Zelle> fix = Fix_Webs();
        for (const char* c : {"C44", "C47"}) std::erase_if(fix, [&](const Zelle& z) { return z.adresse == c; });
        std::vector<Zelle> z = Mit_Zeilen(fix, 3);
        z.push_back(V("AF5", "1"));
        for (const Zelle& neu : fall.zeile6) {
            std::erase_if(z, [&](const Zelle& alt) { return alt.adresse == neu.adresse; });
            if (!neu.wert.empty()) z.push_back(neu);
        }
        Erzeugen(pfad, z);
        Starten(pfad);

        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].title, "Falsche Eingabe");
        EXPECT_EQ(ui.messages[0].style, sys::vbCritical);
        EXPECT_EQ(ui.messages[0].prompt, "Es wurde in der Excel-Arbeitsmappe:" + nl + pfad + nl + "im Arbeitsblatt:" + nl +
                                             "variable_input_result" + nl + "keine korrekte Eingabe" + nl +
                                             "in Spalte " + std::to_string(fall.spalte) + " / Zeile 6 gemacht." + nl +
                                             nl + "Inkorrekter Eingabewert:" + nl + fall.wert + nl + fall.detail + nl +
                                             "Bitte korrigieren Sie ihre Eingabe !");
        EXPECT_EQ(Eingabe_ok, vbFalse);
        const auto blatt = Lesen(pfad, "variable_input_result");
        EXPECT_EQ(blatt.at("AN5").first, 'n');  // the row before keeps its result
        EXPECT_EQ(blatt.at("AN6").second, " - ");
        EXPECT_EQ(blatt.count("AN7"), 0u);
        frm_excel_IO& f = ui::Default<frm_excel_IO>();
        EXPECT_EQ(f.Bezeichnung7.Caption(), "0,0");
        EXPECT_NE(f.Label1.Caption().find("Excel-Berechnung wurde wegen fehlerhafter" + nl), std::string::npos);
        EXPECT_EQ(Reset_Eingaben_aktiv, vbTrue);
        EXPECT_TRUE(Excel_Arbeitsmappe.IsNothing());
    }
}

TEST_F(SteadyBatch, SeveralRefusedCellsOfARowAreAllReportedInColumnOrder) {
    const std::string pfad = dir.file("drei.xlsx");
    std::vector<Zelle> z = Mit_Zeilen(Fix_Webs(), 1);
    std::erase_if(z, [](const Zelle& c) { return c.adresse == "L5" || c.adresse == "K5"; });
    z.push_back(V("K5", -1));
    z.push_back(V("L5", "x"));
    Erzeugen(pfad, z);
    // Air and direction fixed on fixed_input would not be read: make them per row.
    Starten(pfad);
    // Wind speed is per row only when C25 is blank; here it is, so are K and L.
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_NE(ui.messages[0].prompt.find("in Spalte 11 / Zeile 5"), std::string::npos);
    EXPECT_NE(ui.messages[1].prompt.find("in Spalte 12 / Zeile 5"), std::string::npos);
    EXPECT_EQ(Lesen(pfad, "variable_input_result").at("AN5").second, " - ");
}

TEST_F(SteadyBatch, ABadRowCodeStopsBeforeAnyRowIsCalculated) {
    const std::string pfad = dir.file("code.xlsx");
    std::vector<Zelle> z = Mit_Zeilen(Fix_Webs(), 3);
    std::erase_if(z, [](const Zelle& c) { return c.adresse == "B7"; });
    z.push_back(V("B7", 2));
    Erzeugen(pfad, z);
    Starten(pfad);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].prompt.find("in Spalte 2 / Zeile 7 gemacht." + nl + nl + "Inkorrekter Eingabewert:" + nl +
                                         "2" + nl + "Zulässige Werte: 1 = aktiviert / leer = Berechnungsende" + nl),
              std::string::npos);
    const auto blatt = Lesen(pfad, "variable_input_result");
    EXPECT_EQ(blatt.count("AN5"), 0u);
    frm_excel_IO& f = ui::Default<frm_excel_IO>();
    EXPECT_EQ(f.Bezeichnung7.Caption(), "100,0");
    EXPECT_NE(f.Label1.Caption().find("Anzahl aktiver Berechnungszeilen: 2"), std::string::npos);
}

TEST_F(SteadyBatch, ABadFixedInputStopsWithNothingWritten) {
    const std::string pfad = dir.file("fix.xlsx");
    Erzeugen(pfad, Mit_Zeilen(Fix_Webs(0.29), 2));
    const auto vorher = Eintraege(pfad);
    Starten(pfad);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].prompt.find("im Arbeitsblatt:" + nl + "fixed_input" + nl), std::string::npos);
    EXPECT_NE(ui.messages[0].prompt.find("in Spalte 3 / Zeile 41 gemacht." + nl + nl + "Inkorrekter Eingabewert:" + nl +
                                         "0,29" + nl + "Maximalwert für Emissionsverhaeltnis beträgt 0,9" + nl +
                                         "Minimalwert für Emissionsverhaeltnis beträgt 0,3 ." + nl),
              std::string::npos);
    EXPECT_EQ(Eintraege(pfad), vorher);
    frm_excel_IO& f = ui::Default<frm_excel_IO>();
    EXPECT_EQ(f.Bezeichnung7.Caption(), "0,0");
    EXPECT_NE(f.Label1.Caption().find("Eingabe-Daten im Excel-Arbeitsblatt" + nl + "   fixed_input   abgebrochen !"),
              std::string::npos);
    EXPECT_EQ(Reset_Eingaben_aktiv, vbTrue);
    EXPECT_EQ(Aufbau_Form1_aktiv, vbTrue);
}

TEST_F(SteadyBatch, AWorkbookWithoutTheRowSheetIsAnErrorAndNothingIsWritten) {
    const std::string pfad = dir.file("ohne.xlsx");
    std::vector<Zelle> z = Fix_Webs();
    z.push_back({"variable_input_result", "A1", false, "<drop>"});
    Erzeugen(pfad, z);
    const auto vorher = Eintraege(pfad);
    Starten(pfad);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].prompt.find("variable_input_result"), std::string::npos);
    EXPECT_EQ(Eintraege(pfad), vorher);
    EXPECT_EQ(Eingabe_ok, vbFalse);
    EXPECT_TRUE(Excel_Arbeitsmappe.IsNothing());

    // A file that is no workbook stops the same way, but its box names the file, not a
    // sheet (the kinds of damage: damaged_workbook_test.cpp).
    ui.messages.clear();
    testing_support::WriteFile(dir.file("kaputt.xlsx"), "kein Arbeitsbuch");
    Starten(dir.file("kaputt.xlsx"));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].prompt.find(dir.file("kaputt.xlsx")), std::string::npos);
    EXPECT_EQ(ui.messages[0].prompt.find("fixed_input"), std::string::npos);
    EXPECT_EQ(testing_support::ReadFile(dir.file("kaputt.xlsx")), "kein Arbeitsbuch");
}

TEST_F(SteadyBatch, CancelShowsNothingAndLeavesTheInputWindowFree) {
    ui.fileReplies.push_back(std::nullopt);
    frm_excel_IO& f = ui::Default<frm_excel_IO>();
    f.Label1.SetCaption("vorher");
    f.Command1.UserClick();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(Fehler_Aktion, 30);
    EXPECT_EQ(f.Label1.Caption(), "vorher");
    EXPECT_EQ(Reset_Eingaben_aktiv, vbTrue);
    EXPECT_EQ(Aufbau_Form1_aktiv, vbTrue);
    EXPECT_FALSE(f.Command3.Enabled());
}

TEST_F(SteadyBatch, TemplatesOfTheDataFolderAreRefusedInAnySpelling) {
    std::filesystem::create_directories(Datenordner);
    testing_support::WriteFile(dir.file("daten/Template_calc_v_german_80.xlsx"), "x");
    ui.fileReplies.push_back(dir.file("daten/../daten//TEMPLATE_calc_v_german_80.xlsx"));
    ui.fileReplies.push_back(std::nullopt);
    Excel_Arbeitsmappe_Pfad = "vorher.xlsx";
    S_01_io_excel_arbeitsmappe_auswaehlen();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt, "Der Name Template_calc_v_german_80.xlsx ist in diesem Verzeichnis" + nl +
                                         "fest definiert. Es darf keine weitere Excel-Arbeitsmappe " + nl +
                                         "diesen Namens angelegt werden ! " + nl + "Bitte korrigieren Sie ihre Eingabe !" +
                                         nl);
    EXPECT_EQ(ui.fileRequests.size(), 2u);
    EXPECT_EQ(ui.fileRequests[0].title, "Auswahl Excel-Arbeitsmappe Berechnung ...");
    EXPECT_EQ(ui.fileRequests[0].fileName, "*.xlsx");
    EXPECT_EQ(Fehler_Aktion, 30);
    EXPECT_EQ(Excel_Arbeitsmappe_Pfad, "vorher.xlsx");
}

TEST_F(SteadyBatch, AbortLeavesAValidWorkbookWithTheRowsDone) {
    const std::string pfad = dir.file("abbruch.xlsx");
    Erzeugen(pfad, Mit_Zeilen(Fix_Webs(), 30));
    Excel_Datenzeile = 0;
    frm_excel_IO& f = ui::Default<frm_excel_IO>();
    bool waehrend_gesperrt = false;
    ui.beiDoEvents = [&] {
        if (Excel_Datenzeile < 10) return;  // the frame's own pump and the first refresh
        waehrend_gesperrt = !f.Command1.Enabled() && !f.Command6.Enabled() && f.Command3.Enabled();
        f.Command1.UserClick();  // a second start does nothing while the batch runs
        f.Command3.UserClick();
    };
    Starten(pfad);
    EXPECT_TRUE(waehrend_gesperrt);
    EXPECT_EQ(Excel_geschlossen_Merker, 1);
    EXPECT_EQ(Eingabe_ok, vbTrue);
    EXPECT_FALSE(f.Command3.Enabled());
    const auto blatt = Lesen(pfad, "variable_input_result");
    int fertig = 0;
    for (int r = 5; r < 35; ++r)
        if (blatt.count("AN" + std::to_string(r)) && blatt.at("AN" + std::to_string(r)).first == 'n') ++fertig;
    EXPECT_GE(fertig, 5);
    EXPECT_LT(fertig, 30);
    EXPECT_EQ(f.Label1.Caption().find("ist abgeschlossen.", f.Label1.Caption().find("variable_input_result")),
              std::string::npos);
    Excel_geschlossen_Merker = 0;
}

TEST_F(SteadyBatch, ASheetWithoutActiveRowsEndsNormally) {
    const std::string pfad = dir.file("leer.xlsx");
    Erzeugen(pfad, Fix_Webs());
    Starten(pfad);
    EXPECT_TRUE(ui.messages.empty());
    frm_excel_IO& f = ui::Default<frm_excel_IO>();
    EXPECT_EQ(f.Bezeichnung7.Caption(), "100,0");
    EXPECT_NE(f.Label1.Caption().find("Anzahl aktiver Berechnungszeilen: 0"), std::string::npos);
    EXPECT_NE(f.Label2.Caption().find("insgesamt   0 Datensätze"), std::string::npos);
    EXPECT_TRUE(Excel_Arbeitsmappe.IsNothing());
}

TEST_F(SteadyBatch, ProgressBarAndPercentFollowTheShare) {
    struct {
        float prozent;
        const char* text;
        double breite;
    } faelle[] = {{0, "0,0", 0}, {100, "100,0", 10900}, {33.3f, "33,3", 3630}, {0.5f, "0,5", 54}, {4, "4,0", 436}};
    for (const auto& fall : faelle) {
        S_04_io_excel_Programmfortschritt_anzeigen(fall.prozent, "eins", "zwei");
        frm_excel_IO& f = ui::Default<frm_excel_IO>();
        EXPECT_EQ(f.Bezeichnung7.Caption(), fall.text);
        EXPECT_EQ(f.Bezeichnung5.Width(), fall.breite) << fall.prozent;
        EXPECT_EQ(f.Label1.Caption(), "eins");
        EXPECT_EQ(f.Label2.Caption(), "zwei");
    }
}

TEST_F(SteadyBatch, CloseWithNothingOpenAndASecondCloseDoNothing) {
    const std::string pfad = dir.file("zu.xlsx");
    Erzeugen(pfad, Fix_Webs());
    Excel_close();
    EXPECT_EQ(Fehler_Aktion, 30);
    Excel_start();
    ASSERT_TRUE(Excel_Arbeitsmappe_oeffnen(pfad));
    Excel_close();
    EXPECT_TRUE(Excel_Arbeitsmappe.IsNothing());
    EXPECT_TRUE(Excel_Anwendung.IsNothing());
    Excel_close();
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(SteadyBatch, TheMainWindowsSteadyExcelCommandOpensTheBatchWindow) {
    ui::ScriptedModal modal;
    Berechnungsmodus = 1;
    Excel_Berechnungsart = 0;
    int geoeffnet = 0;
    modal.On("frm_excel_IO", [&](ui::Form& d) {
        ++geoeffnet;
        EXPECT_EQ(Berechnungsmodus, 2);
        EXPECT_EQ(Excel_Berechnungsart, 1);
        auto& f = static_cast<frm_excel_IO&>(d);
        EXPECT_TRUE(f.Frame2.Visible());
        EXPECT_EQ(f.Label4.Caption(), "Statische Berechnung");
        EXPECT_TRUE(f.Option8.Value());
        EXPECT_FALSE(f.Command3.Enabled());
        f.Command6.UserClick();
    });
    ui::Default<form_main>().m_St_Temp_Excel.UserClick();
    EXPECT_EQ(geoeffnet, 1);
    ui::Default<form_main>().Unload();
}

TEST_F(SteadyBatch, LibreOfficeOpensTheResult) {
    if (std::system("command -v soffice >/dev/null 2>&1") != 0) GTEST_SKIP() << "no LibreOffice";
    const std::string pfad = dir.file("libre.xlsx");
    Erzeugen(pfad, Mit_Zeilen(Fix_Webs(), 2));
    Starten(pfad);
    ASSERT_TRUE(ui.messages.empty());
    const std::string befehl = "cd '" + dir.path().string() +
                               "' && soffice --headless --convert-to csv:\"Text - txt - csv (StarCalc)\":44,34,76,1,,0,false,"
                               "true,false,false,false,2 libre.xlsx >/dev/null 2>&1";
    ASSERT_EQ(std::system(befehl.c_str()), 0);
    const std::string csv = testing_support::ReadFile(dir.file("libre-variable_input_result.csv"));
    EXPECT_NE(csv.find(" - "), std::string::npos);
}

// A workbook whose folder is gone by the end cannot be saved: the batch reports a stop,
// never a finished calculation, and a message names the file.
TEST_F(SteadyBatch, AWorkbookThatCannotBeSavedIsReportedAsStoppedWithItsPath) {
    for (int16_t sprache : {1, 2}) {
        SCOPED_TRACE(sprache);
        LangId = sprache;
        ui.messages.clear();
        const std::filesystem::path ordner = dir.path() / ("ordner" + std::to_string(sprache));
        std::filesystem::create_directories(ordner);
        const std::string pfad = (ordner / "weg.xlsx").string();
        Erzeugen(pfad, Mit_Zeilen(Fix_Webs(), 2));
        ui.beiDoEvents = [&] { std::filesystem::remove_all(ordner); };
        Starten(pfad);

        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].style, sys::vbCritical);
        const std::string system = std::strerror(ENOENT);
        if (sprache == 1) {
            EXPECT_EQ(ui.messages[0].title, "Speichern fehlgeschlagen");
            EXPECT_EQ(ui.messages[0].prompt, "Die Berechnungsergebnisse konnten nicht gespeichert werden in der "
                                             "Excel-Arbeitsmappe:" + nl + pfad + nl + "Grund: nicht gefunden (" +
                                                 system + ")." + nl + nl +
                                                 "Die Arbeitsmappe wurde ohne die Ergebnisse geschlossen.");
        } else {
            EXPECT_EQ(ui.messages[0].title, "Saving failed");
            EXPECT_EQ(ui.messages[0].prompt, "The results could not be saved in the excel workbook:" + nl + pfad + nl +
                                                 "Reason: " + system + "." + nl + nl +
                                                 "The workbook was closed without the results.");
        }
        frm_excel_IO& f = ui::Default<frm_excel_IO>();
        EXPECT_EQ(f.Bezeichnung7.Caption(), "0,0");
        // The rows were good: the stop says the results could not be saved.
        const std::string stopp =
            (sprache == 1 ? "Anzahl aktiver Berechnungszeilen: 2" : "number of active calculation rows: 2") + nl + nl +
            Stopp_nicht_gespeichert(sprache);
        const std::string text1 = f.Label1.Caption();
        ASSERT_GE(text1.size(), stopp.size());
        EXPECT_EQ(text1.substr(text1.size() - stopp.size()), stopp);
        EXPECT_EQ(f.Label2.Caption(), "");
        EXPECT_EQ(Eingabe_ok, vbFalse);
        EXPECT_TRUE(Excel_Arbeitsmappe.IsNothing());
        EXPECT_FALSE(std::filesystem::exists(pfad));
    }
}

namespace {

// The causes of a failed save: the workbook is read-only, the new file passes the file-size limit, the workbook's path leads to a folder by the
// end of the run, the memory runs out as the new file is made.
enum class Ursache { Schreibgeschuetzt, Dateigroesse, Keine_Datei, Kein_Speicher };

struct Speicherfehler {
    const char* name;
    Ursache ursache;
    std::string de, en;  // the reason line's reason
};

// Runs lauf with the file-size limit lowered to grenze bytes, when given, and SIGXFSZ
// ignored, so that a write past it fails with EFBIG; both given back after it.
void Mit_Dateigroesse(std::optional<rlim_t> grenze, const std::function<void()>& lauf) {
    if (!grenze) return lauf();
    struct rlimit vorher {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &vorher), 0);
    struct rlimit begrenzt = vorher;
    begrenzt.rlim_cur = *grenze;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &begrenzt), 0);
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    lauf();
    std::signal(SIGXFSZ, signal);
    ::setrlimit(RLIMIT_FSIZE, &vorher);
}

// The test's folder, and in it a folder open to every user for the batch's own files (the
// settings, the data folder, the calculation data), so that a batch run as an ordinary user
// reaches them.
void Offen_fuer_alle(const testing_support::TempDir& dir) {
    namespace fs = std::filesystem;
    fs::permissions(dir.path(), fs::perms::all);
    const fs::path frei = dir.path() / "frei";
    fs::create_directories(frei);
    fs::permissions(frei, fs::perms::all);
    INI_Datei = (frei / "vzm_8261.ini").string();
    Datenordner = (frei / "daten").string();
    Berechnungsdaten_Verzeichnis = frei.string();
}

// The reason with the workbook's folder in place of "{ordner}".
std::string Im_Ordner(std::string grund, const std::filesystem::path& ordner) {
    if (const auto stelle = grund.find("{ordner}"); stelle != std::string::npos) grund.replace(stelle, 8, ordner.string());
    return grund;
}

}  // namespace

// A workbook that cannot be saved names the reason, in the user's language: the system's
// reason from the shared table with the system's own text after it, or the workbook
// layer's. Both batches, both languages, every cause.
TEST_F(SteadyBatch, AWorkbookThatCannotBeSavedNamesTheReasonInBothBatchesAndLanguages) {
    namespace fs = std::filesystem;
    const std::string efbig = std::strerror(EFBIG);
    const Speicherfehler faelle[] = {
        {"schreibgeschuetzt", Ursache::Schreibgeschuetzt, "schreibgeschützt",
         "read-only"},
        {"dateigroesse", Ursache::Dateigroesse, "Datei zu groß (" + efbig + ")", efbig},
        {"keine_datei", Ursache::Keine_Datei, "keine gewöhnliche Datei", "not a regular file"},
        {"kein_speicher", Ursache::Kein_Speicher, "der Arbeitsspeicher reicht nicht aus", "there is not enough memory"},
    };
    // Everything but the workbook's own folder open to the user the batch runs as.
    Offen_fuer_alle(dir);
    for (int16_t art : {1, 2}) {
        for (int16_t sprache : {1, 2}) {
            for (const Speicherfehler& f : faelle) {
                SCOPED_TRACE(std::string(art == 1 ? "steady, " : "transient, ") + "LangId " + std::to_string(sprache) +
                             ", " + f.name);
                const fs::path ordner = dir.path() / (f.name + std::to_string(art) + std::to_string(sprache));
                fs::create_directories(ordner);
                const std::string pfad = (ordner / "mappe.xlsx").string();
                std::vector<Zelle> z;
                if (art == 1) {
                    z = Mit_Zeilen(Fix_Webs(), 2);
                } else {
                    z = Fix_transient({50});
                    Zeilen_transient(z, {Standard_Zeile});
                }
                Erzeugen(pfad, z);
                fs::remove(pfad + ".cells");  // what the workbook was made from
                const std::string vorher = testing_support::ReadFile(pfad);
                fs::permissions(pfad, f.ursache == Ursache::Schreibgeschuetzt
                                          ? fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read
                                          : fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                                fs::perms::group_write | fs::perms::others_read |
                                                fs::perms::others_write);
                fs::permissions(ordner, fs::perms::all);
                const auto batch_und_meldung = [&] {
                    LangId = sprache;
                    Excel_Berechnungsart = art;
                    if (art == 2) {
                        Tb601ReferenceMasses();
                        Excel_Zelle_Array_Schreiben_Merker = 1;
                    }
                    ui.messages.clear();
                    // Once the workbook is read: its path made a folder, or no memory for the new file.
                    ui.beiDoEvents = [&] {
                        if (f.ursache == Ursache::Keine_Datei && fs::is_regular_file(pfad)) {
                            fs::remove(pfad);
                            fs::create_directory(pfad);
                        }
                        if (f.ursache == Ursache::Kein_Speicher)
                            xlsx::seam::FailAllocation(xlsx::seam::Allocation::NewArchive);
                    };
                    Mit_Dateigroesse(f.ursache == Ursache::Dateigroesse ? std::optional<rlim_t>(1024) : std::nullopt,
                                     [&] { Starten(pfad); });
                    xlsx::seam::FailAllocation(xlsx::seam::Allocation::None);
                    ui.beiDoEvents = nullptr;
                    const bool de = sprache == 1;
                    ASSERT_EQ(ui.messages.size(), 1u);
                    EXPECT_EQ(ui.messages[0].title, de ? "Speichern fehlgeschlagen" : "Saving failed");
                    EXPECT_EQ(
                        ui.messages[0].prompt,
                        de ? "Die Berechnungsergebnisse konnten nicht gespeichert werden in der Excel-Arbeitsmappe:" +
                                 nl + pfad + nl + "Grund: " + Im_Ordner(f.de, ordner) + "." + nl + nl +
                                 "Die Arbeitsmappe wurde ohne die Ergebnisse geschlossen."
                           : "The results could not be saved in the excel workbook:" + nl + pfad + nl + "Reason: " +
                                 Im_Ordner(f.en, ordner) + "." + nl + nl + "The workbook was closed without the results.");
                    EXPECT_TRUE(Endet_mit(Fortschritt_Text1, Stopp_nicht_gespeichert(sprache))) << Fortschritt_Text1;
                };
                // As an ordinary user under the superuser, who may write any folder and file.
                EXPECT_TRUE(testing_support::RunAs(testing_support::BoundUser(), batch_und_meldung));
                fs::permissions(ordner, fs::perms::all);
                if (f.ursache == Ursache::Keine_Datei) {
                    // The folder stands where the workbook was, untouched.
                    EXPECT_TRUE(fs::is_directory(pfad));
                    EXPECT_TRUE(fs::is_empty(pfad));
                    continue;
                }
                EXPECT_EQ(testing_support::ReadFile(pfad), vorher);
                EXPECT_EQ(testing_support::FolderListing(ordner), std::vector<std::string>{"mappe.xlsx"});
            }
        }
    }
}

// A workbook chosen through another member's link in a team's folder, leading to the
// superuser's own workbook, or through a folder of the team that is another member's link to
// the superuser's folder: the batch reads it, but its results are not saved through the link;
// the reason, naming the link, is told in the user's language and the workbook stays as it was.
TEST_F(SteadyBatch, AWorkbookReachedThroughAnotherMembersLinkIsNotSavedAndTheReasonIsTold) {
    if (::geteuid() != 0) GTEST_SKIP() << "links of another user need the superuser";
    for (const bool folder_link : {false, true}) {
        for (int16_t sprache : {1, 2}) {
            SCOPED_TRACE(std::string(folder_link ? "a folder link, " : "a file link, ") + std::to_string(sprache));
            const std::string name = std::to_string(sprache) + (folder_link ? "o" : "d");
            const std::string privat_ordner = dir.file("privat" + name);
            std::filesystem::create_directory(privat_ordner);
            const std::string privat = privat_ordner + "/mappe.xlsx";
            Erzeugen(privat, Mit_Zeilen(Fix_Webs(), 2));
            std::filesystem::remove(privat + ".cells");  // what the workbook was made from
            const std::string team = dir.file("team" + name);
            testing_support::MakeTeamFolder(team, testing_support::TeamFolders().front());
            const std::string link = folder_link ? team + "/sub" : team + "/mappe.xlsx";
            const std::string pfad = team + (folder_link ? "/sub/mappe.xlsx" : "/mappe.xlsx");
            testing_support::LinkOf(testing_support::kOtherMember, folder_link ? privat_ordner : privat, link);
            const std::string vorher = testing_support::ReadFile(privat);
            LangId = sprache;
            Excel_Berechnungsart = 1;
            ui.messages.clear();
            Starten(pfad);
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].prompt,
                      sprache == 1
                          ? "Die Berechnungsergebnisse konnten nicht gespeichert werden in der Excel-Arbeitsmappe:" +
                                nl + pfad + nl + "Grund: \"" + link +
                                "\" ist eine Verknüpfung eines anderen Benutzers in einem gemeinsamen Ordner." + nl +
                                nl + "Die Arbeitsmappe wurde ohne die Ergebnisse geschlossen."
                          : "The results could not be saved in the excel workbook:" + nl + pfad + nl + "Reason: \"" +
                                link + "\" is a link of another user in a shared folder." + nl + nl +
                                "The workbook was closed without the results.");
            EXPECT_EQ(testing_support::ReadFile(privat), vorher);
            EXPECT_EQ(testing_support::FolderListing(privat_ordner), std::vector<std::string>{"mappe.xlsx"});
            EXPECT_EQ(testing_support::FolderListing(team),
                      std::vector<std::string>{folder_link ? "sub" : "mappe.xlsx"});
        }
    }
}

// The message of a save refused since the workbook's path leads to another file now.
std::string NichtDieGeleseneDatei(int16_t sprache, const std::string& pfad) {
    return sprache == 1 ? "Die Berechnungsergebnisse konnten nicht gespeichert werden in der Excel-Arbeitsmappe:" + nl +
                              pfad + nl + "Grund: der Pfad führt nicht mehr zu der Datei, die gelesen wurde." + nl +
                              nl + "Die Arbeitsmappe wurde ohne die Ergebnisse geschlossen."
                        : "The results could not be saved in the excel workbook:" + nl + pfad + nl +
                              "Reason: the path no longer leads to the file that was read." + nl + nl +
                              "The workbook was closed without the results.";
}

// The batch's workbook lies in the user's folder "team/sub", which another member swaps for its
// link to the user's own private folder as the batch opens the workbook, and back while the batch
// computes: the batch reads the private workbook, but neither it nor its results go into the
// team's: the save is refused naming the path, in the user's language, and both workbooks stay
// byte for byte as they were. A member's batch and the superuser's.
TEST_F(SteadyBatch, AWorkbookReadThroughAFolderSwappedForALinkIsSavedIntoNoOtherFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "a team's folders and another member's link need the superuser";
    namespace fs = std::filesystem;
    // The team's workbook and the private one, with a private text where the batch reads nothing.
    const std::string team_book = dir.file("team_mappe.xlsx");
    const std::string private_book = dir.file("private_mappe.xlsx");
    Erzeugen(team_book, Mit_Zeilen(Fix_Webs(), 2));
    std::vector<Zelle> privat = Mit_Zeilen(Fix_Webs(), 2);
    privat.push_back(F("Z99", "privat: nie in der Mappe des Teams"));
    Erzeugen(private_book, privat);
    // Everything but the scene open to a member who runs the batch.
    Offen_fuer_alle(dir);
    for (const testing_support::Account* user : {&testing_support::kMember, &testing_support::kSuperuser}) {
        for (int16_t sprache : {1, 2}) {
            SCOPED_TRACE("user " + std::to_string(user->uid) + ", LangId " + std::to_string(sprache));
            const testing_support::PrivatePlace own{"the user's own private folder", user, 0700, 0600};
            testing_support::SwapScene scene(testing_support::TeamFolders()[0], own, "mappe.xlsx",
                                             &testing_support::kMember, [&](const std::string& pfad) {
                                                 fs::copy_file(pfad.find("/private/") == std::string::npos
                                                                   ? team_book
                                                                   : private_book,
                                                               pfad);
                                             });
            const std::string pfad = scene.Saved();
            const std::string vorher = testing_support::ReadFile(pfad);
            ASSERT_TRUE(testing_support::RunAs(testing_support::kOtherMember, [&] { EXPECT_TRUE(scene.Swap()); }));
            EXPECT_TRUE(testing_support::RunAs(*user, [&] {
                LangId = sprache;
                Excel_Berechnungsart = 1;
                ui.messages.clear();
                // Once the workbook is open, the folder is swapped back (who swaps changes nothing).
                bool zurueck = false;
                ui.beiDoEvents = [&] {
                    if (!zurueck && !Excel_Arbeitsmappe.IsNothing()) zurueck = scene.Swap();
                };
                Starten(pfad);
                ui.beiDoEvents = nullptr;
                EXPECT_TRUE(zurueck);
                ASSERT_EQ(ui.messages.size(), 1u);
                EXPECT_EQ(ui.messages[0].prompt, NichtDieGeleseneDatei(sprache, pfad));
                EXPECT_TRUE(Endet_mit(Fortschritt_Text1, Stopp_nicht_gespeichert(sprache))) << Fortschritt_Text1;
            }));
            EXPECT_EQ(scene.SaversFolderNow(), scene.Sub());
            EXPECT_TRUE(testing_support::ReadFile(pfad) == vorher) << "the team's workbook changed";
            EXPECT_EQ(testing_support::FolderListing(scene.Sub()), std::vector<std::string>{"mappe.xlsx"});
            EXPECT_EQ(scene.PrivateNow(), scene.PrivateBefore());
        }
    }
}

// The act asked for when the batch's save has written its copy in the team's folder (the
// settings' saves elsewhere pass), once.
std::function<bool()> gTauschen;
std::string gTeamOrdner;
bool gGetauscht = false;
void Tauschen_beim_Speichern(whole_file::Step step, const std::string& kopie) {
    if (step != whole_file::Step::CopyWritten || gGetauscht || kopie.rfind(gTeamOrdner + "/", 0) != 0) return;
    gGetauscht = true;
    EXPECT_TRUE(gTauschen()) << "the names were not exchanged";
}

// The batch's workbook lies in the team's folder beside another member's own workbook, and
// that member exchanges the two names just as the batch's save has written its copy, before
// the copy takes the name: the save is refused naming the path, in the user's language, and
// nothing is lost: both workbooks stay byte for byte, under each other's names, and no copy is
// left. A member's batch and the superuser's.
TEST_F(SteadyBatch, AWorkbookWhoseNameAnotherMemberExchangesAsItIsSavedIsNotSavedAndNothingIsLost) {
    if (::geteuid() != 0) GTEST_SKIP() << "a team's folder and another member need the superuser";
    namespace fs = std::filesystem;
    const std::string team_book = dir.file("team_mappe.xlsx");
    const std::string own_book = dir.file("eigene_mappe.xlsx");
    Erzeugen(team_book, Mit_Zeilen(Fix_Webs(), 2));
    std::vector<Zelle> eigene = Mit_Zeilen(Fix_Webs(), 2);
    eigene.push_back(F("Z99", "eigene: nie verloren"));
    Erzeugen(own_book, eigene);
    Offen_fuer_alle(dir);
    for (const testing_support::Account* user : {&testing_support::kMember, &testing_support::kSuperuser}) {
        for (int16_t sprache : {1, 2}) {
            SCOPED_TRACE("user " + std::to_string(user->uid) + ", LangId " + std::to_string(sprache));
            const std::string team = dir.file("team" + std::to_string(user->uid) + "_" + std::to_string(sprache));
            testing_support::MakeTeamFolder(team, testing_support::TeamFolders().front());
            const std::string pfad = team + "/mappe.xlsx", eigene_pfad = team + "/eigene.xlsx";
            fs::copy_file(team_book, pfad);
            fs::copy_file(own_book, eigene_pfad);
            ASSERT_EQ(::chown(pfad.c_str(), user->uid, testing_support::kTeamGroup), 0);
            ASSERT_EQ(::chmod(pfad.c_str(), 0660), 0);
            ASSERT_EQ(::chown(eigene_pfad.c_str(), testing_support::kOtherMember.uid, testing_support::kTeamGroup), 0);
            ASSERT_EQ(::chmod(eigene_pfad.c_str(), 0600), 0);
            const std::string vorher = testing_support::ReadFile(pfad);
            const std::string eigene_vorher = testing_support::ReadFile(eigene_pfad);
            const testing_support::OnCall mitglied(testing_support::kOtherMember, [&] {
                return ::renameat2(AT_FDCWD, pfad.c_str(), AT_FDCWD, eigene_pfad.c_str(), RENAME_EXCHANGE) == 0;
            });
            EXPECT_TRUE(testing_support::RunAs(*user, [&] {
                LangId = sprache;
                Excel_Berechnungsart = 1;
                ui.messages.clear();
                gTauschen = [&] { return mitglied.Act(); };
                gTeamOrdner = team;
                gGetauscht = false;
                whole_file::SetStepHookForTest(Tauschen_beim_Speichern);
                Starten(pfad);
                whole_file::SetStepHookForTest(nullptr);
                gTauschen = nullptr;
                EXPECT_TRUE(gGetauscht);
                ASSERT_EQ(ui.messages.size(), 1u);
                EXPECT_EQ(ui.messages[0].prompt, NichtDieGeleseneDatei(sprache, pfad));
                EXPECT_TRUE(Endet_mit(Fortschritt_Text1, Stopp_nicht_gespeichert(sprache))) << Fortschritt_Text1;
            }));
            EXPECT_TRUE(testing_support::ReadFile(pfad) == eigene_vorher) << "the member's workbook changed or is gone";
            EXPECT_TRUE(testing_support::ReadFile(eigene_pfad) == vorher) << "the team's workbook changed";
            EXPECT_EQ(testing_support::FolderListing(team), (std::vector<std::string>{"eigene.xlsx", "mappe.xlsx"}));
        }
    }
}

// The stop after a refused row, whole, in both languages: the sheet's name on a line of
// its own.
TEST_F(SteadyBatch, TheStopTextOfARefusedRowInBothLanguages) {
    for (int16_t sprache : {1, 2}) {
        SCOPED_TRACE(sprache);
        LangId = sprache;
        ui.messages.clear();
        const std::string pfad = dir.file("stopp" + std::to_string(sprache) + ".xlsx");
        std::vector<Zelle> z = Mit_Zeilen(Fix_Webs(), 1);
        std::erase_if(z, [](const Zelle& c) { return c.adresse == "L5"; });
        z.push_back(V("L5", "warm"));
        Erzeugen(pfad, z);
        Starten(pfad);
        ASSERT_EQ(ui.messages.size(), 1u);
        const std::string phasen =
            sprache == 1 ? "Arbeitsmappe:" + nl + pfad + nl + "wird geöffnet." + nl + nl +
                               "Arbeitsblatt   fixed_input   wird bearbeitet" + nl + nl +
                               "Bearbeitung Arbeitsblatt    fixed_input    ist abgeschlossen." + nl + nl +
                               "Arbeitsblatt    variable_input_result    wird bearbeitet." + nl + nl +
                               "Anzahl aktiver Berechnungszeilen: 1" + nl + nl
                         : "Excel workbook: " + nl + pfad + nl + "will be opened." + nl + nl +
                               "Calculation excel sheet    fixed_input   in progress... " + nl + nl +
                               "Calculation of excel sheet   fixed_input   has finished." + nl + nl +
                               "Calculation excel sheet    variable_input_result   in progress." + nl + nl +
                               "number of active calculation rows: 1" + nl + nl;
        const std::string stopp =
            sprache == 1 ? "Excel-Berechnung wurde wegen fehlerhafter" + nl + "Eingabe-Daten im Excel-Arbeitsblatt" + nl +
                               "   variable_input_result" + nl + " abgebrochen !" + nl +
                               "Bitte korrigieren Sie zunächst die Daten im Arbeitsblatt" + nl +
                               "und starten Sie anschließend die Berechnung erneut." + nl
                         : "Excel calculation was stopped" + nl + "because of incorrect input values in excel worksheet" +
                               nl + "   variable_input_result" + nl + "Please correct the input values" + nl +
                               "and start the calculation once more." + nl;
        frm_excel_IO& f = ui::Default<frm_excel_IO>();
        EXPECT_EQ(Fortschritt_Text1, phasen + stopp);
        // The box shows the stop whole below the workbook's lines (the phases between them
        // do not fit).
        EXPECT_TRUE(Endet_mit(f.Label1.Caption(), stopp)) << f.Label1.Caption();
        EXPECT_EQ(f.Label1.Caption().rfind(phasen.substr(0, phasen.find(nl + nl) + 2 * nl.size()) + "…" + nl, 0), 0u)
            << f.Label1.Caption();
        EXPECT_EQ(f.Label2.Caption(), "");
        EXPECT_EQ(f.Bezeichnung7.Caption(), "0,0");
    }
}

// The stop of a bad fixed_input, whole, in English.
TEST_F(SteadyBatch, TheStopTextOfABadFixedInputInEnglish) {
    LangId = 2;
    const std::string pfad = dir.file("fix_en.xlsx");
    Erzeugen(pfad, Mit_Zeilen(Fix_Webs(0.29), 1));
    Starten(pfad);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui::Default<frm_excel_IO>().Label1.Caption(),
              "Excel workbook: " + nl + pfad + nl + "will be opened." + nl + nl +
                  "Calculation excel sheet    fixed_input   in progress... " + nl + nl +
                  "Excel calculation was stopped because of incorrect input data in excel sheet:" + nl +
                  "   fixed_input" + nl + "Please check and correct the input data in the ecxel sheet" + nl +
                  "and start the calculation afterwards one more time." + nl);
}

// A cell text of any length is shown by its beginning in the cell message.
TEST_F(SteadyBatch, AnOverLongCellTextIsCutInTheCellMessage) {
    const std::string pfad = dir.file("lang.xlsx");
    std::string lang;
    for (int i = 0; i < 3000; ++i) lang += "Zeichenü";  // 8 characters, 9 bytes
    std::vector<Zelle> z = Mit_Zeilen(Fix_Webs(), 1);
    std::erase_if(z, [](const Zelle& c) { return c.adresse == "B2"; });
    z.push_back(F("B2", lang));
    Erzeugen(pfad, z);
    Starten(pfad);
    ASSERT_EQ(ui.messages.size(), 1u);
    const std::string erwartet = "Inkorrekter Eingabewert:" + nl + vb::Left(lang, 100) + "…" + nl;
    EXPECT_NE(ui.messages[0].prompt.find(erwartet), std::string::npos);
    EXPECT_LT(ui.messages[0].prompt.size(), 2000u);
}

// "Open the current workbook": a workbook the desktop cannot open gets a message naming
// it and the reason, in both languages; one that opens gets none.
int shell_antwort = 0;
std::string shell_pfad;
TEST_F(SteadyBatch, OpeningTheWorkbookThatNoProgramCanOpenIsReported) {
    sys::SetShellHookForTest(
        [](const std::string& p) {
            shell_pfad = p;
            return shell_antwort;
        },
        nullptr);
    Excel_Arbeitsmappe_Pfad = dir.file("ergebnis.xlsx");
    struct Fall {
        int antwort, sprache;
        const char* titel;
        std::string text;
    };
    const std::string p = Excel_Arbeitsmappe_Pfad + nl;
    const Fall faelle[] = {
        {42, 1, "", ""},
        {31, 1, "Fehlermeldung",
         p + "ist nicht mit einer Anwendung verknüpft." + nl + "Zum Öffnen der Arbeitsmappe ist die Installation" + nl +
             "eines Tabellenkalkulationsprogrammes (bspw. Excel) auf ihrem PC erforderlich." + nl},
        {31, 2, "Error",
         p + "is not associated with an application." + nl + "Please install a spreadsheet program" + nl +
             "like Excel on your PC." + nl},
        {2, 1, "Fehlermeldung", p + "Datei wurde nicht gefunden." + nl},
        {3, 2, "Error", p + "path not found." + nl},
        {0, 1, "Fehlermeldung", p + "Fehlernummer = 0" + nl},
        {5, 2, "Error", p + "Error number = 5" + nl},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.antwort);
        LangId = f.sprache;
        shell_antwort = f.antwort;
        ui.messages.clear();
        ui::Default<frm_excel_IO>().Command2.UserClick();
        EXPECT_EQ(shell_pfad, Excel_Arbeitsmappe_Pfad);
        if (!*f.titel) {
            EXPECT_TRUE(ui.messages.empty());
            continue;
        }
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].title, f.titel);
        EXPECT_EQ(ui.messages[0].prompt, f.text);
        EXPECT_EQ(ui.messages[0].style, sys::vbCritical);
    }
    sys::SetShellHookForTest(nullptr, nullptr);
}

// The counting pass reads no row beyond 100000: with row 100001 still active, the end
// text says that the rows from there on were not calculated. (Every value fixed: a row
// reads only its code.)
TEST_F(SteadyBatch, ActiveRowsBeyondTheLastRowReadAreNamedInTheEndText) {
    std::vector<Zelle> z = Fix_Webs();
    for (const Zelle& c : {F("C25", 0.6), F("C26", 90), F("C27", 30)}) z.push_back(c);
    const std::string pfad = dir.file("lang.xlsx");
    Erzeugen(pfad, z);
    {
        xlsx::Application app = xlsx::Application::CreateObject();
        xlsx::Workbook mappe = app.Workbooks().Open(pfad);
        xlsx::Worksheet blatt = mappe.Worksheets("variable_input_result");
        for (int32_t r = 5; r <= 100001; ++r) blatt.Cells(r, 2).Value(xlsx::Value(1.0));
        mappe.Close(true);
        app.Quit();
    }
    Starten(pfad);
    ASSERT_TRUE(Meldungen().empty()) << Meldungen().front();
    EXPECT_EQ(Fortschritt_Prozent, 100.0f);
    EXPECT_NE(Fortschritt_Text2.find("insgesamt   99996 Datens"), std::string::npos);
    EXPECT_TRUE(Endet_mit(Fortschritt_Text2, nl + "Die Zeilen ab Zeile 100001 sind ebenfalls aktiv, wurden aber nicht "
                                                  "berechnet:" + nl + "ein Arbeitsblatt fasst höchstens 99996 "
                                                  "Berechnungszeilen." + nl))
        << Fortschritt_Text2;
}
