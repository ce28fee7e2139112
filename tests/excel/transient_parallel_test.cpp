// The transient batch on several worker processes: every cell as on one core in both
// write modes, messages in row order, a worker killed mid-batch, the abort, the count.
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <new>
#include <optional>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "excel/excel_close.h"
#include "excel/excel_transient.h"
#include "excel/excel_transient_parallel.h"
#include "excel_batch_fixture.h"
#include "transient_workbook.h"

using namespace excel_test;

namespace {

// Where the workers note each row they calculate ("row pid" lines), for the test to read.
char protokoll_pfad[4096];
int32_t toedliche_zeile = 0;   // a worker ends itself before calculating this row
int32_t haengende_zeile = 0;   // a worker stops answering before calculating this row

void Protokollieren(int32_t i) {
    if (i == 0) return;
    if (i == toedliche_zeile) ::raise(SIGKILL);
    // Far longer than the test's limit: the window process must not wait for it.
    if (i == haengende_zeile) ::sleep(60);
    const int fd = ::open(protokoll_pfad, O_WRONLY | O_APPEND | O_CREAT, 0644);
    if (fd < 0) return;
    const std::string s = std::to_string(i) + " " + std::to_string(::getpid()) + "\n";
    if (::write(fd, s.data(), s.size()) < 0) {
    }
    ::close(fd);
}

// Weather from calm to strong wind, frost to hot air, limits of 30 to 200 °C and
// durations of 1 s to an hour; the third row's PATL fails (30 °C under 40 °C air, calm).
const std::vector<Transient_Zeile> Zeilen{
    Standard_Zeile,
    {3, 30, 0.9, 0.9, -20, 0, 60, 60},
    {0, 0, 0.1, 0.3, 40, 0, 30, 3600},
    {0.6, 90, 0.5, 0.5, 35, 1000, 100, 1},
    {1.2, 45, 0.6, 0.7, 20, 800, 90, 600},
    {0.2, 10, 0.8, 0.8, 45, 1200, 150, 3600},
    {5, 60, 0.3, 0.4, 0, 300, 70, 120},
    {0, 0, 0.5, 0.5, 20, 0, 200, 1800},
    {8, 90, 0.9, 0.9, -30, 0, 50, 30},
    {0.6, 90, 0.5, 0.5, 35, 1000, 80, 2},
};
const std::vector<double> Vorlasten{5, 50, 90, 99};

using Blatt = std::map<std::string, std::pair<char, std::string>>;

class ParallelBatch : public TransientBatchBase {
protected:
    void SetUp() override {
        TransientBatchBase::SetUp();
        if (IsSkipped()) return;
        const std::string p = dir.file("arbeiter.txt");
        std::snprintf(protokoll_pfad, sizeof protokoll_pfad, "%s", p.c_str());
        toedliche_zeile = 0;
        haengende_zeile = 0;
        Excel_trans_Arbeiter_vor_Zeile = Protokollieren;
    }
    void TearDown() override {
        Excel_trans_Arbeiter_vor_Zeile = nullptr;
        Excel_trans_Arbeiter_Frist = Excel_trans_Arbeiter_Frist_Vorgabe;
        toedliche_zeile = 0;
        haengende_zeile = 0;
        ::unsetenv("KYT_BATCH_WORKERS");
        TransientBatchBase::TearDown();
    }

    // Runs the batch with the given workers and write mode and returns the result sheet.
    Blatt Lauf(int arbeiter, int16_t modus, const std::vector<Zelle>& fix, const std::vector<Transient_Zeile>& zeilen,
               const std::string& name) {
        ::setenv("KYT_BATCH_WORKERS", std::to_string(arbeiter).c_str(), 1);
        Excel_Zelle_Array_Schreiben_Merker = modus;
        Excel_geschlossen_Merker = 0;
        Excel_Abbruch_Merker = 0;
        std::remove(protokoll_pfad);
        std::vector<Zelle> z = fix;
        Zeilen_transient(z, zeilen);
        const std::string pfad = dir.file(name + ".xlsx");
        Erzeugen(pfad, z);
        Starten(pfad);
        return Lesen(pfad, "variable_input_result");
    }

    // The rows the workers calculated and the workers that did.
    static std::pair<std::set<int32_t>, std::set<long>> Protokoll() {
        std::set<int32_t> zeilen;
        std::set<long> pids;
        std::ifstream f(protokoll_pfad);
        int32_t i;
        long pid;
        while (f >> i >> pid) {
            zeilen.insert(i);
            pids.insert(pid);
        }
        return {zeilen, pids};
    }

    // Every worker has been reaped: this process has no child left.
    static bool Keine_Kinder() { return ::waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD; }
};

// One, two and five workers write the same workbook, cell for cell, in both modes; with
// more than one every row is calculated by a worker, by no more workers than allowed.
TEST_F(ParallelBatch, EveryCellIsTheSameOnOneTwoAndFiveWorkers) {
    for (int16_t modus : {1, 2}) {
        SCOPED_TRACE(modus);
        const Blatt eins = Lauf(1, modus, Fix_transient(Vorlasten), Zeilen, "eins" + std::to_string(modus));
        ASSERT_TRUE(ui.messages.empty()) << ui.messages.front().prompt;
        EXPECT_TRUE(Protokoll().first.empty());
        EXPECT_EQ(Wert(eins, "M6"), "Error");
        EXPECT_EQ(Wert(eins, "N6"), "");
        EXPECT_NE(Wert(eins, "Q13"), "");
        for (int arbeiter : {2, 5}) {
            SCOPED_TRACE(arbeiter);
            const Blatt mehr = Lauf(arbeiter, modus, Fix_transient(Vorlasten), Zeilen,
                                    "mehr" + std::to_string(modus) + std::to_string(arbeiter));
            EXPECT_TRUE(ui.messages.empty());
            EXPECT_EQ(mehr, eins);
            EXPECT_EQ(Fortschritt_Prozent, 100.0f);
            EXPECT_NE(Fortschritt_Text2.find("insgesamt   10 Datens"), std::string::npos);
            const auto [zeilen, pids] = Protokoll();
            EXPECT_EQ(zeilen.size(), Zeilen.size());
            EXPECT_LE(pids.size(), static_cast<size_t>(arbeiter));
            EXPECT_GE(pids.size(), 2u);
            EXPECT_TRUE(Keine_Kinder());
        }
    }
}

// A conductor type the heat capacity does not know: every TATL run shows its message.
// On several workers the rows come back to the window process, which shows the same
// messages in the same row order as on one core and writes the same cells.
TEST_F(ParallelBatch, MessagesOfTheRowsAppearInRowOrder) {
    std::vector<Zelle> fix = Fix_transient({50});
    fix.push_back(F("C21", 3));
    const std::vector<Transient_Zeile> zeilen{{0.6, 90, 0.5, 0.5, 35, 1000, 80, 900},
                                              {0.6, 90, 0.5, 0.5, 35, 1000, 81, 900},
                                              {0.6, 90, 0.5, 0.5, 35, 1000, 82, 900},
                                              {0.6, 90, 0.5, 0.5, 35, 1000, 83, 900}};
    std::vector<std::pair<std::string, float>> folge;
    ui.onMessage = [&folge](const sys::RecordingUi::Message& m) { folge.emplace_back(m.title, Excel_trans_Leitertemp); };
    for (int16_t modus : {1, 2}) {
        SCOPED_TRACE(modus);
        folge.clear();
        ui.messages.clear();
        const Blatt eins = Lauf(1, modus, fix, zeilen, "typ_eins" + std::to_string(modus));
        const auto folge_eins = folge;
        ASSERT_FALSE(folge_eins.empty());
        EXPECT_EQ(folge_eins.front().second, 80.0f);
        EXPECT_EQ(folge_eins.back().second, 83.0f);
        folge.clear();
        ui.messages.clear();
        const Blatt drei = Lauf(3, modus, fix, zeilen, "typ_drei" + std::to_string(modus));
        EXPECT_EQ(folge, folge_eins);
        EXPECT_EQ(drei, eins);
    }
}

// The workbook closed under a row (as an engine's error handler closes it after its
// message) stops cell mode after that row: on workers as on one core, the same cells,
// the same messages and stop texts, no worker left. Here the second row's first message
// closes it.
TEST_F(ParallelBatch, TheWorkbookClosedUnderARowStopsCellModeOnWorkersAsOnOneCore) {
    std::vector<Zelle> fix = Fix_transient({50});
    fix.push_back(F("C21", 3));
    const std::vector<Transient_Zeile> zeilen(4, Standard_Zeile);
    ui.onMessage = [](const sys::RecordingUi::Message&) {
        if (Excel_Datenzeile == 5) Excel_close();
    };
    struct Lauf_Ergebnis {
        Blatt blatt;
        size_t meldungen;
        std::string text1, text2;
    };
    std::vector<Lauf_Ergebnis> laeufe;
    for (int arbeiter : {1, 3}) {
        SCOPED_TRACE(arbeiter);
        ui.messages.clear();
        Excel_Datenzeile = 0;
        const Blatt m = Lauf(arbeiter, 1, fix, zeilen, "geschlossen" + std::to_string(arbeiter));
        // The texts after the line naming the workbook.
        laeufe.push_back({m, ui.messages.size(), Fortschritt_Text1.substr(Fortschritt_Text1.find("wird ge")),
                          Fortschritt_Text2});
        EXPECT_EQ(Eingabe_ok, vbFalse);
        EXPECT_EQ(Fortschritt_Prozent, 0.0f);
        EXPECT_EQ(Fortschritt_Text2, "");
        EXPECT_NE(Wert(m, "M4"), "");
        for (const char* a : {"M6", "M7"}) EXPECT_EQ(Wert(m, a), "") << a;
        EXPECT_TRUE(Keine_Kinder());
    }
    ui.onMessage = nullptr;
    EXPECT_EQ(laeufe[1].blatt, laeufe[0].blatt);
    EXPECT_EQ(laeufe[1].meldungen, laeufe[0].meldungen);
    EXPECT_EQ(laeufe[1].text1, laeufe[0].text1);
}

// A worker killed before its row, or one that stops answering with its row in hand (the
// limit shortened for the test, yet far above a healthy row of this workbook even on a
// loaded machine; the worker would be silent for a minute): that row gets
// "Error" and one message naming it, every other row is as on one core, the batch ends
// normally and no worker is left.
TEST_F(ParallelBatch, AWorkerKilledOrSilentMidBatchGivesItsRowAnErrorAndAMessage) {
    Excel_trans_Arbeiter_Frist = std::chrono::milliseconds(10000);
    const std::pair<int32_t*, int16_t> faelle[] = {
        {&toedliche_zeile, 1}, {&toedliche_zeile, 2}, {&haengende_zeile, 1}, {&haengende_zeile, 2}};
    for (const auto& [ausfall, modus] : faelle) {
        SCOPED_TRACE(modus);
        SCOPED_TRACE(ausfall == &toedliche_zeile ? "killed" : "silent");
        ui.messages.clear();
        Blatt erwartet = Lauf(1, modus, Fix_transient(Vorlasten), Zeilen, "ganz" + std::to_string(modus));
        for (const char* a : {"N7", "O7", "P7", "Q7"}) erwartet.erase(a);
        erwartet["M7"] = {'s', "Error"};
        *ausfall = 4;
        const Blatt m = Lauf(3, modus, Fix_transient(Vorlasten), Zeilen, "tot" + std::to_string(modus));
        *ausfall = 0;
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_NE(ui.messages[0].prompt.find("Zeile 7 "), std::string::npos) << ui.messages[0].prompt;
        EXPECT_NE(ui.messages[0].prompt.find("\"Error\""), std::string::npos);
        EXPECT_EQ(m, erwartet);
        EXPECT_EQ(Fortschritt_Prozent, 100.0f);
        EXPECT_NE(Fortschritt_Text2.find("insgesamt   10 Datens"), std::string::npos);
        EXPECT_EQ(Protokoll().first.count(4), 0u);
        EXPECT_TRUE(Keine_Kinder());
    }
}

// A row that would show a message in a worker goes back and is calculated here: the same
// cells as on one core. (The hook's box is shown only in workers.)
TEST_F(ParallelBatch, ARowAWorkerMayNotFinishIsCalculatedByTheWindowProcess) {
    for (int16_t modus : {1, 2}) {
        SCOPED_TRACE(modus);
        const Blatt eins = Lauf(1, modus, Fix_transient(Vorlasten), Zeilen, "ohne" + std::to_string(modus));
        Excel_trans_Arbeiter_vor_Zeile = [](int32_t i) {
            Protokollieren(i);
            if (i > 0 && i % 3 == 0) sys::MsgBox("nur im Arbeiter", sys::vbOKOnly, "Test");
        };
        const Blatt m = Lauf(4, modus, Fix_transient(Vorlasten), Zeilen, "zurueck" + std::to_string(modus));
        Excel_trans_Arbeiter_vor_Zeile = Protokollieren;
        EXPECT_TRUE(ui.messages.empty());
        EXPECT_EQ(m, eins);
        EXPECT_EQ(Protokoll().first.size(), Zeilen.size());
        EXPECT_TRUE(Keine_Kinder());
    }
}

// The abort button during a run on workers: array mode writes nothing, cell mode keeps
// the rows done; every worker is ended and reaped.
TEST_F(ParallelBatch, AbortEndsEveryWorker) {
    const std::vector<Transient_Zeile> viele(40, Standard_Zeile);
    ui.beiDoEvents = [] {
        if (Fortschritt_Prozent > 30) ui::Default<frm_excel_IO>().Command3.UserClick();
    };
    const Blatt array = Lauf(4, 2, Fix_transient({50}), viele, "abbruch_array");
    EXPECT_EQ(Excel_geschlossen_Merker, 1);
    EXPECT_EQ(Wert(array, "M4"), "");
    EXPECT_EQ(Fortschritt_Text2, "");
    EXPECT_TRUE(Endet_mit(Fortschritt_Text1, Abbruchtext(1, 0, true))) << Fortschritt_Text1;
    EXPECT_TRUE(Keine_Kinder());

    const Blatt zelle = Lauf(4, 1, Fix_transient({50}), viele, "abbruch_zelle");
    EXPECT_EQ(Excel_geschlossen_Merker, 1);
    const int32_t letzte = static_cast<int32_t>(Excel_Datenzeile) - 1;
    EXPECT_GT(letzte, 4);
    EXPECT_LT(letzte, 43);
    EXPECT_NE(Wert(zelle, "N" + std::to_string(letzte)), "");
    EXPECT_EQ(Wert(zelle, "M" + std::to_string(letzte + 1)), "");
    EXPECT_EQ(Wert(zelle, "M43"), "");
    EXPECT_EQ(Fortschritt_Text2, "");
    EXPECT_TRUE(Endet_mit(Fortschritt_Text1, Abbruchtext(1, letzte, true))) << Fortschritt_Text1;
    EXPECT_TRUE(Keine_Kinder());
}

// The abort while the window process waits for a worker that stopped answering with the
// first row in hand: the batch stops soon after the click, not when the worker's limit
// runs out (half of it is left when the batch has ended, however busy the machine),
// with the abort's text and no message about the worker, in both write modes; nothing
// was saved beyond the emptied result area, and no worker is left.
TEST_F(ParallelBatch, AbortWhileWaitingForAHangingWorkerStopsAtOnce) {
    using Uhr = std::chrono::steady_clock;
    // below the worker's silence of a minute, so that only the limit or the abort ends it
    Excel_trans_Arbeiter_Frist = std::chrono::milliseconds(40000);
    std::optional<Uhr::time_point> zeilen_ab, geklickt;
    ui.beiDoEvents = [&zeilen_ab, &geklickt] {
        if (Fortschritt_Prozent < 2 || geklickt) return;  // the rows have not started yet
        if (!zeilen_ab) zeilen_ab = Uhr::now();
        if (Uhr::now() - *zeilen_ab < std::chrono::seconds(1)) return;
        geklickt = Uhr::now();
        ui::Default<frm_excel_IO>().Command3.UserClick();
    };
    std::vector<Zelle> fix = Fix_transient({50});
    fix.push_back(V("M8", "alt"));
    for (int16_t modus : {2, 1}) {
        SCOPED_TRACE(modus);
        ui.messages.clear();
        zeilen_ab.reset();
        geklickt.reset();
        haengende_zeile = 1;
        const Blatt m = Lauf(2, modus, fix, Zeilen, "haengt" + std::to_string(modus));
        const Uhr::time_point ende = Uhr::now();
        haengende_zeile = 0;
        ASSERT_TRUE(geklickt.has_value());
        EXPECT_LT(ende - *geklickt, Excel_trans_Arbeiter_Frist / 2);
        EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().prompt;
        EXPECT_EQ(Excel_geschlossen_Merker, 1);
        for (const char* a : {"M4", "M5", "M8"}) EXPECT_EQ(Wert(m, a), "") << a;
        EXPECT_EQ(Fortschritt_Text2, "");
        EXPECT_TRUE(Endet_mit(Fortschritt_Text1, Abbruchtext(1, modus == 1 ? 3 : 0, true))) << Fortschritt_Text1;
        EXPECT_TRUE(Keine_Kinder());
    }
}

// The final save of array mode fails (the workbook turned read-only while the rows were
// calculated): on one core and on workers, in both languages, the batch is reported as
// stopped because its results could not be saved, with the box naming the file; no
// finish text, no 100 %, and the file holds no result.
TEST_F(ParallelBatch, AFailedFinalSaveInArrayModeIsReportedAsStopped) {
    const std::vector<Transient_Zeile> zeilen(4, Standard_Zeile);
    for (const auto& [sprache, arbeiter] : {std::pair{1, 1}, {1, 3}, {2, 1}, {2, 3}}) {
        SCOPED_TRACE(arbeiter);
        SCOPED_TRACE(sprache);
        LangId = sprache;
        ui.messages.clear();
        const std::string name = "schreibgeschuetzt" + std::to_string(sprache) + std::to_string(arbeiter);
        const std::string pfad = dir.file(name + ".xlsx");
        ui.beiDoEvents = [&pfad] {
            if (Fortschritt_Prozent > 3) std::filesystem::permissions(pfad, std::filesystem::perms::owner_read);
        };
        const Blatt m = Lauf(arbeiter, 2, Fix_transient({50}), zeilen, name);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].title, sprache == 1 ? "Speichern fehlgeschlagen" : "Saving failed");
        EXPECT_NE(ui.messages[0].prompt.find(pfad), std::string::npos) << ui.messages[0].prompt;
        EXPECT_TRUE(Endet_mit(Fortschritt_Text1, Stopp_nicht_gespeichert(sprache))) << Fortschritt_Text1;
        EXPECT_EQ(Fortschritt_Text2, "");
        EXPECT_EQ(Fortschritt_Prozent, 0.0f);
        EXPECT_EQ(Eingabe_ok, vbFalse);
        EXPECT_FALSE(ui::Default<frm_excel_IO>().Label5.Visible());  // the batch is over
        EXPECT_EQ(Wert(m, "N2"), "TATL after 50% PATL Preload");
        EXPECT_EQ(Wert(m, "M4"), "");
        EXPECT_TRUE(Keine_Kinder());
    }
}

// An exit handler of this process: it notes in a file when it runs in another process,
// which only a worker that ended by a normal exit could make it do.
char ausgang_pfad[4096];
pid_t ausgang_prozess = 0;
void Ausgang_notieren() {
    if (::getpid() == ausgang_prozess || ausgang_pfad[0] == '\0') return;
    const int fd = ::open(ausgang_pfad, O_WRONLY | O_CREAT, 0644);
    if (fd >= 0) ::close(fd);
}

// A worker that throws while it starts ends there: it never unwinds into the copy of
// the window process's stack it runs on (which would go on with the batch, and this
// test, a second time), nor runs the window process's exit handlers. Only the first
// worker throws; every row is as on one core, or "Error" with its message if it had been
// handed to the worker that ended.
char gestartet_pfad[4096];
TEST_F(ParallelBatch, AWorkerThatThrowsAsItStartsEndsThere) {
    const std::string g = dir.file("gestartet");
    std::snprintf(gestartet_pfad, sizeof gestartet_pfad, "%s", g.c_str());
    const std::string entkommen = dir.file("entkommen");
    const std::string ausgang = dir.file("ausgang");
    std::snprintf(ausgang_pfad, sizeof ausgang_pfad, "%s", ausgang.c_str());
    ausgang_prozess = ::getpid();
    static const bool angemeldet = std::atexit(Ausgang_notieren) == 0;
    ASSERT_TRUE(angemeldet);
    const Blatt eins = Lauf(1, 2, Fix_transient(Vorlasten), Zeilen, "start_eins");
    Excel_trans_Arbeiter_vor_Zeile = [](int32_t i) {
        if (i == 0 && ::open(gestartet_pfad, O_WRONLY | O_CREAT | O_EXCL, 0644) >= 0) throw std::bad_alloc();
    };
    ui.messages.clear();
    Blatt m;
    {
        // Runs in a worker only if the exception unwound out of it.
        struct Nur_hier {
            pid_t ich = ::getpid();
            std::string marke;
            ~Nur_hier() {
                if (::getpid() == ich) return;
                const int fd = ::open(marke.c_str(), O_WRONLY | O_CREAT, 0644);
                if (fd >= 0) ::close(fd);
                _exit(3);
            }
        } wache{::getpid(), entkommen};
        m = Lauf(3, 2, Fix_transient(Vorlasten), Zeilen, "start_drei");
    }
    Excel_trans_Arbeiter_vor_Zeile = Protokollieren;
    EXPECT_TRUE(std::filesystem::exists(g));
    EXPECT_FALSE(std::filesystem::exists(entkommen));
    EXPECT_FALSE(std::filesystem::exists(ausgang)) << "a worker ran this process's exit handlers";
    ausgang_pfad[0] = '\0';
    size_t fehler = 0;
    for (int r = 4; r < 4 + static_cast<int>(Zeilen.size()); ++r) {
        const std::string z = std::to_string(r);
        if (Wert(m, "M" + z) == "Error" && Wert(eins, "M" + z) != "Error") {
            ++fehler;
            continue;
        }
        for (const char* c : {"M", "N", "O", "P", "Q"}) EXPECT_EQ(Wert(m, c + z), Wert(eins, c + z)) << c << z;
    }
    // The row handed to the worker that ended gets "Error" and one message naming it; that
    // row may be one that is "Error" on one core as well (row 6 is refused input).
    EXPECT_LE(fehler, 1u);
    ASSERT_LE(ui.messages.size(), 1u);
    EXPECT_LE(fehler, ui.messages.size());
    for (const auto& meldung : ui.messages) {
        const std::string vor = "Die Berechnung der Zeile ";
        ASSERT_EQ(meldung.prompt.rfind(vor, 0), 0u) << meldung.prompt;
        const std::string zeile = meldung.prompt.substr(vor.size(), meldung.prompt.find(' ', vor.size()) - vor.size());
        EXPECT_EQ(Wert(m, "M" + zeile), "Error") << meldung.prompt;
    }
    EXPECT_EQ(Fortschritt_Prozent, 100.0f);
    EXPECT_TRUE(Keine_Kinder());
}

// Cell mode reads ahead for the workers; a refused cell further down still stops the
// batch only after the rows above it are written, with its one message.
TEST_F(ParallelBatch, ARefusedRowStopsCellModeAfterTheRowsAboveIt) {
    std::vector<Transient_Zeile> zeilen(8, Standard_Zeile);
    zeilen[5].winkel = 361;
    const Blatt m = Lauf(3, 1, Fix_transient({50}), zeilen, "abgelehnt");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].prompt.find("Zeile 9"), std::string::npos);
    for (int r = 4; r <= 8; ++r) EXPECT_NE(Wert(m, "N" + std::to_string(r)), "") << r;
    for (int r = 9; r <= 11; ++r) EXPECT_EQ(Wert(m, "M" + std::to_string(r)), "") << r;
    EXPECT_EQ(Fortschritt_Prozent, 0.0f);
    EXPECT_TRUE(Keine_Kinder());
}

// The worker count: the setting when it is a whole number of at least 1, else the cores.
TEST(ParallelArbeiter, CountFollowsTheSettingOrTheCores) {
    cpu_set_t kerne;
    ASSERT_EQ(::sched_getaffinity(0, sizeof kerne, &kerne), 0);
    const int anzahl = CPU_COUNT(&kerne);
    const std::pair<const char*, int> faelle[] = {{"3", 3}, {"1", 1}, {"12", 12}, {"0", anzahl}, {"-2", anzahl},
                                                  {"zwei", anzahl}, {"2x", anzahl}, {"", anzahl}};
    for (const auto& [text, erwartet] : faelle) {
        ::setenv("KYT_BATCH_WORKERS", text, 1);
        EXPECT_EQ(Excel_trans_Arbeiter_verfuegbar(), erwartet) << text;
    }
    ::unsetenv("KYT_BATCH_WORKERS");
    EXPECT_EQ(Excel_trans_Arbeiter_verfuegbar(), anzahl);
}

}  // namespace
