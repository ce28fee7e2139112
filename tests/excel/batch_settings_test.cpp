// Both batches set the choice of the constant of gravity, the Webs formula and summer
// time for their rows. However a batch ends (done, aborted, refused fixed input, a save
// that fails, an error), the user's settings, their text twins and the constant of
// gravity are in force afterwards, and the INI file is as it was; the rows used the
// batch's settings, on workers too.
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <tuple>

#include "engines/steady/webs_module.h"
#include "excel/excel_batch_stat.h"
#include "excel/excel_transient.h"
#include "excel/excel_transient_parallel.h"
#include "excel_batch_fixture.h"
#include "input/m01_berechnung.h"
#include "steady_workbook.h"
#include "transient_workbook.h"

using namespace excel_test;

namespace {

struct Einstellungen {
    int16_t gravi, formel, wzsz;
    std::string gravi_text, formel_text, wzsz_text;
    double erdbeschleunigung;
    auto Teile() const { return std::tie(gravi, formel, wzsz, gravi_text, formel_text, wzsz_text, erdbeschleunigung); }
    bool operator==(const Einstellungen& o) const { return Teile() == o.Teile(); }
};

std::ostream& operator<<(std::ostream& os, const Einstellungen& e) {
    return os << "Gravi " << e.gravi << " \"" << e.gravi_text << "\", Formel " << e.formel << " \"" << e.formel_text
              << "\", wzsz " << e.wzsz << " \"" << e.wzsz_text << "\", g " << e.erdbeschleunigung;
}

Einstellungen Jetzt() {
    return {Gravi_merker, Formel_merker, wzsz_merker, Gravi_merker_Text, Formel_merker_Text, wzsz_merker_Text,
            Erdbeschleunigung};
}

void Setzen(const Einstellungen& e) {
    Gravi_merker = e.gravi;
    Formel_merker = e.formel;
    wzsz_merker = e.wzsz;
    Gravi_merker_Text = e.gravi_text;
    Formel_merker_Text = e.formel_text;
    wzsz_merker_Text = e.wzsz_text;
    Erdbeschleunigung = e.erdbeschleunigung;
}

// The user's settings before a batch. In the first each saved setting has a value of its own
// (a setting given back from another one's saved value is found); each setting is unlike the
// batch's (1) in one of them at least (one not given back at all is found).
const Einstellungen Benutzer_alle[] = {
    {3, 2, 1, "3", "2", "1", 9.83},  // 9.83 m/s², Kiessling's formula, summer time
    {2, 1, 2, "2", "1", "2", 9.78},  // 9.78 m/s², ABB's formula, no summer time
};

// The rows' choices: gravity 1 and the formula and summer time 1, with the constant of
// gravity left as the user's.
Einstellungen Batch_bei(const Einstellungen& benutzer) {
    return {1, 1, 1, "1", "1", "1", benutzer.erdbeschleunigung};
}

// The choices a worker calculated its rows with, one line per row, for the test to read.
char worker_pfad[4096];
void Worker_notieren(int32_t i) {
    if (i == 0) return;
    const int fd = ::open(worker_pfad, O_WRONLY | O_APPEND | O_CREAT, 0644);
    if (fd < 0) return;
    const std::string s =
        std::to_string(Gravi_merker) + " " + std::to_string(Formel_merker) + " " + std::to_string(wzsz_merker) + "\n";
    if (::write(fd, s.data(), s.size()) < 0) {
    }
    ::close(fd);
}

// How a batch is made to end, and how the test knows it ended so.
enum class Ende { Fertig, Abgebrochen, Abgelehnt, Nicht_gespeichert, Fehler, Ausnahme };

const char* Name(Ende e) {
    switch (e) {
    case Ende::Fertig: return "done";
    case Ende::Abgebrochen: return "aborted";
    case Ende::Abgelehnt: return "refused fixed input";
    case Ende::Nicht_gespeichert: return "save failed";
    case Ende::Fehler: return "error";
    case Ende::Ausnahme: return "exception";
    }
    return "";
}

constexpr Ende Alle_Enden[] = {Ende::Fertig,           Ende::Abgebrochen, Ende::Abgelehnt,
                               Ende::Nicht_gespeichert, Ende::Fehler,      Ende::Ausnahme};

class BatchSettings : public TransientBatchBase {
protected:
    void SetUp() override {
        TransientBatchBase::SetUp();
        if (IsSkipped()) return;
        testing_support::WriteFile(INI_Datei, "[WUX]\r\nGravi_merker=3\r\nFormel_merker=2\r\nwzsz_merker=2\r\n"
                                              "Excel_Leiterdaten_Merker=2\r\n");
        // The window writes its layout option as it loads: the batch alone is judged.
        ui::Default<frm_excel_IO>();
        ini_vorher = testing_support::ReadFile(INI_Datei);
        const std::string p = dir.file("worker.txt");
        std::snprintf(worker_pfad, sizeof worker_pfad, "%s", p.c_str());
        Excel_trans_Arbeiter_vor_Zeile = Worker_notieren;
    }
    void TearDown() override {
        Excel_trans_Arbeiter_vor_Zeile = nullptr;
        ::unsetenv("KYT_BATCH_WORKERS");
        TransientBatchBase::TearDown();
    }

    // Runs the batch of Excel_Berechnungsart on the workbook of the cells, ending as `ende`
    // asks: `zeilen_laufen` tells the event hook that the rows are being calculated.
    void Lauf(Ende ende, std::vector<Zelle> zellen, const std::function<bool()>& zeilen_laufen,
              const std::string& name) {
        Setzen(benutzer);
        ui.messages.clear();
        waehrend.clear();
        std::remove(worker_pfad);
        Excel_Abbruch_Merker = 0;
        Excel_geschlossen_Merker = 0;
        Excel_Datenzeile = 0;
        const std::filesystem::path ordner = dir.path() / name;
        std::filesystem::create_directories(ordner);
        const std::string pfad = (ordner / "mappe.xlsx").string();
        Erzeugen(pfad, zellen);
        bool getan = false;  // the end is brought about once
        ui.beiDoEvents = [&, ende] {
            if (!zeilen_laufen()) return;
            waehrend.push_back(Jetzt());
            if (getan) return;
            getan = true;
            if (ende == Ende::Abgebrochen) ui::Default<frm_excel_IO>().Command3.UserClick();
            if (ende == Ende::Nicht_gespeichert) std::filesystem::permissions(pfad, std::filesystem::perms::owner_read);
            if (ende == Ende::Fehler) throw vb::VbError(7);
            if (ende == Ende::Ausnahme) throw std::runtime_error("unexpected");
        };
        if (ende == Ende::Ausnahme) {
            // Past every trap of the batch: straight through its frame.
            ui.fileReplies.push_back(pfad);
            if (Excel_Berechnungsart == 1) EXPECT_THROW(S_00_io_excel_gesamt_rahmen_stat(), std::runtime_error);
            else EXPECT_THROW(S_100_io_excel_gesamt_rahmen_transient(), std::runtime_error);
        } else {
            Starten(pfad);
        }
        ui.beiDoEvents = nullptr;
        Ende_pruefen(ende);
    }

    // The batch ended as the case meant it to.
    void Ende_pruefen(Ende ende) {
        switch (ende) {
        case Ende::Fertig:
            EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().prompt;
            EXPECT_EQ(Eingabe_ok, vbTrue);
            EXPECT_EQ(Fortschritt_Prozent, 100.0f);
            break;
        case Ende::Abgebrochen:
            EXPECT_EQ(Excel_geschlossen_Merker, 1);
            EXPECT_EQ(Excel_Abbruch_Merker, 1);
            break;
        case Ende::Abgelehnt:
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_NE(ui.messages[0].prompt.find("fixed_input"), std::string::npos) << ui.messages[0].prompt;
            EXPECT_EQ(Eingabe_ok, vbFalse);
            EXPECT_TRUE(waehrend.empty());
            break;
        case Ende::Nicht_gespeichert:
            ASSERT_FALSE(ui.messages.empty());
            EXPECT_EQ(ui.messages.back().title, "Speichern fehlgeschlagen");
            EXPECT_EQ(Eingabe_ok, vbFalse);
            EXPECT_EQ(Fortschritt_Prozent, 0.0f);
            break;
        case Ende::Fehler:
            ASSERT_FALSE(ui.messages.empty());
            EXPECT_NE(ui.messages[0].prompt.find("Error 7 in MODUL02EXCEL"), std::string::npos)
                << ui.messages[0].prompt;
            EXPECT_EQ(Eingabe_ok, vbFalse);
            break;
        case Ende::Ausnahme:
            break;
        }
        if (ende != Ende::Abgelehnt) EXPECT_FALSE(waehrend.empty());
    }

    // After the batch: the user's settings, the rows' choices while they ran, on workers
    // too, and the INI file untouched.
    void Danach_pruefen() {
        EXPECT_EQ(Jetzt(), benutzer);
        for (const Einstellungen& w : waehrend) EXPECT_EQ(w, Batch_bei(benutzer));
        std::ifstream f(worker_pfad);
        int gravi, formel, wzsz;
        while (f >> gravi >> formel >> wzsz) EXPECT_EQ(std::make_tuple(gravi, formel, wzsz), std::make_tuple(1, 1, 1));
        EXPECT_EQ(testing_support::ReadFile(INI_Datei), ini_vorher);
    }

    std::string ini_vorher;
    Einstellungen benutzer;               // the user's settings of the run
    std::vector<Einstellungen> waehrend;  // the settings at each event of the rows
};

// Row 5's Webs current (one conductor, 0.6 m/s across the line, 30 °C air, 80 °C), with the
// batch's other inputs still in the global state.
double Webs_Strom(int16_t formel, int16_t wzsz) {
    Formel_merker = formel;
    wzsz_merker = wzsz;
    Windgeschwindigkeit = vb::CSng(0.6);
    Windrichtung_Nord = 90;
    Winkel_W_S = 90 - 180;
    Umgebungstemperatur = 30;
    Leitertemp = 80;
    Leitertemp_Merker = vbTrue;
    Stromstaerke_Merker = vbFalse;
    M01_Winkel_Wind_Seil();
    Wind90_Antwort = 0;
    Grashof_Antwort = 0;
    S1_Rechnung_strom_webs();
    return std::round(Strom_webs);
}

}  // namespace

// The steady batch by Webs with ABB's formula and summer time (C11, C12 = 1).
TEST_F(BatchSettings, TheSteadyBatchLeavesTheUsersSettingsHoweverItEnds) {
    Excel_Berechnungsart = 1;
    for (std::size_t b = 0; b < std::size(Benutzer_alle); ++b) {
        benutzer = Benutzer_alle[b];
        for (Ende ende : Alle_Enden) {
            SCOPED_TRACE(std::string(Name(ende)) + ", user's settings " + std::to_string(b));
            std::vector<Zelle> z =
                Mit_Zeilen(Fix_Webs(ende == Ende::Abgelehnt ? 0.29 : 0.5), ende == Ende::Fertig ? 3 : 30);
            z.push_back(F("C11", 1));
            z.push_back(F("C12", 1));
            const std::string name = "stationaer" + std::to_string(b) + "_" + Name(ende);
            Lauf(ende, z, [] { return Excel_Datenzeile >= 6; }, name.substr(0, name.find(' ')));
            Danach_pruefen();
            if (ende != Ende::Fertig) continue;
            // The row's current is Webs's by the batch's formula and time, which differs from
            // Kiessling's without summer time.
            const auto blatt = Lesen(dir.file("stationaer" + std::to_string(b) + "_done/mappe.xlsx"),
                                     "variable_input_result");
            const double zelle = std::stod(Wert(blatt, "AN5"));
            EXPECT_EQ(zelle, Webs_Strom(1, 1));
            EXPECT_NE(zelle, Webs_Strom(2, 2));
        }
    }
}

// The transient batch in both write modes, on one core and on three workers.
TEST_F(BatchSettings, TheTransientBatchLeavesTheUsersSettingsHoweverItEnds) {
    const std::vector<Transient_Zeile> zeilen(6, Standard_Zeile);
    std::size_t lauf = 0;
    for (const auto& [modus, arbeiter] : {std::pair{1, 1}, {2, 1}, {1, 3}, {2, 3}}) {
        Excel_Zelle_Array_Schreiben_Merker = static_cast<int16_t>(modus);
        ::setenv("KYT_BATCH_WORKERS", std::to_string(arbeiter).c_str(), 1);
        ++lauf;
        for (Ende ende : Alle_Enden) {
            // The user's settings take turns, so that each end meets each of them in two of
            // the four ways of running.
            const std::size_t b = (lauf + static_cast<std::size_t>(ende)) % std::size(Benutzer_alle);
            benutzer = Benutzer_alle[b];
            SCOPED_TRACE(std::string(Name(ende)) + ", mode " + std::to_string(modus) + ", workers " +
                         std::to_string(arbeiter) + ", user's settings " + std::to_string(b));
            std::vector<Zelle> z = Fix_transient({50});
            Zeilen_transient(z, zeilen);
            if (ende == Ende::Abgelehnt) z.push_back(F("C14", 9));
            const std::string name = "transient_" + std::to_string(modus) + std::to_string(arbeiter) + "_" +
                                     std::to_string(static_cast<int>(ende));
            Lauf(ende, z, [] { return Fortschritt_Prozent > 3; }, name);
            Danach_pruefen();
        }
    }
}
