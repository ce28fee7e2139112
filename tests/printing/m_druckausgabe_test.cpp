// The print dispatcher: the printout by kind and method, the end of the job, the
// orientation, the pointer and printer failures.
#include "tbb_fixture.h"

namespace {

using Druckausgabe = TbbPrintTest;

TEST_F(Druckausgabe, SteadyKindChoosesTheFamilyByMethod) {
    int freileitung = 0;
    Freileitungsausdruck_anmelden([&](draw::Surface& s) {
        ++freileitung;
        s.Print("overhead");
    });
    struct Fall {
        int t601, t207, tbb, webs, kirn;
        int freileitung;  // overhead printouts expected
        size_t seiten;
    };
    const Fall faelle[] = {
        {1, 0, 1, 0, 0, 1, 1}, {0, 1, 0, 0, 0, 1, 1}, {0, 0, 0, 1, 0, 1, 1},
        {0, 0, 0, 0, 1, 1, 1}, {0, 0, 1, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 0, 0},
    };
    for (const Fall& f : faelle) {
        freileitung = 0;
        drucker.Clear();
        rechnung_cigre601_merker = f.t601;
        rechnung_cigre207_merker = f.t207;
        rechnung_TBB_merker = f.tbb;
        rechnung_webs_merker = f.webs;
        rechnung_kirn_merker = f.kirn;
        dialoge.SetMousePointer(sys::vbHourglass);
        M_Druckausgabe();
        EXPECT_EQ(freileitung, f.freileitung);
        EXPECT_EQ(Seiten().size(), f.seiten) << "no method, no page";
        if (f.tbb == 1 && f.freileitung == 0) EXPECT_EQ(ObenAn(Seiten().at(0), 9700, 550), "Seite 1");
        EXPECT_EQ(dialoge.GetMousePointer(), sys::vbArrow);
    }
    Freileitungsausdruck_anmelden(nullptr);
}

TEST_F(Druckausgabe, OtherKindsGoToTheirRegisteredRoutines) {
    std::vector<std::pair<int, int>> aufrufe;
    for (int16_t art : {2, 3, 4, 5})
        Druckroutine_anmelden(art, [&, art](draw::Surface& s, int16_t& code) {
            aufrufe.push_back({art, code});
            s.Print("kind");
        });
    for (int16_t art : {2, 3, 4, 5, 6, 0}) {
        Druckart = art;
        M_Druckausgabe();
    }
    const std::vector<std::pair<int, int>> erwartet{{2, 3}, {3, 3}, {4, 3}, {5, 3}};
    EXPECT_EQ(aufrufe, erwartet);
    EXPECT_EQ(drucker.Jobs().size(), 4u);
    for (int16_t art : {2, 3, 4, 5}) Druckroutine_anmelden(art, nullptr);
}

TEST_F(Druckausgabe, OrientationComesBackAndDirectPrintsDrawOnThePrinter) {
    drucker.Orientation = draw::vbPRORLandscape;
    Druckziel = 2;  // left by an earlier preview
    Stromtabelle(20, 40, 10, {0.6});
    M_Druckausgabe();
    EXPECT_EQ(Druckziel, 1);
    ASSERT_EQ(Seiten().size(), 2u);
    EXPECT_EQ(Seiten()[0].orientation, draw::vbPRORPortrait);
    EXPECT_EQ(Seiten()[1].orientation, draw::vbPRORPortrait);
    EXPECT_EQ(drucker.Orientation, draw::vbPRORLandscape);
    EXPECT_EQ(Druckausrichtung_Sicherung, draw::vbPRORLandscape);
    EXPECT_EQ(Fehler380_Zaehler, 0);
}

// A printer that cannot start the job: reported with the printer message, no page, the
// program goes on.
class Kein_Drucker : public draw::RecordingSurface {
public:
    Kein_Drucker() : RecordingSurface(draw::kA4WidthTwips, draw::kA4HeightTwips, true) {}

protected:
    void BeginJob() override { throw vb::VbError(vb::errPrinter, "Printer error"); }
};

TEST_F(Druckausgabe, PrinterErrorIsReportedAndTheProgramGoesOn) {
    Kein_Drucker kein;
    druck::Drucker_ersetzen(&kein);
    M_Druckausgabe();
    EXPECT_FALSE(dialoge.ended);
    ASSERT_FALSE(dialoge.messages.empty());
    for (const draw::Job& j : kein.Jobs())
        for (const draw::Page& pg : j.pages) EXPECT_TRUE(pg.ops.empty());
    EXPECT_EQ(dialoge.GetMousePointer(), sys::vbArrow);
    EXPECT_EQ(Fehler_Modul, "PRINT_Modul");
}

// A printer that writes each ended job to a file of its own, as the PDF printer does
// when no printer is installed.
class Dateidrucker : public draw::RecordingSurface {
public:
    Dateidrucker() : RecordingSurface(draw::kA4WidthTwips, draw::kA4HeightTwips, true) {}
    std::vector<std::string> JobFiles() const override { return dateien_; }

protected:
    void EndJob() override {
        RecordingSurface::EndJob();
        dateien_.push_back("/home/nutzer/Documents/KYT/KYT_20260304_050607_00" + std::to_string(dateien_.size() + 1) + ".pdf");
    }

private:
    std::vector<std::string> dateien_;
};

TEST_F(Druckausgabe, JobsWrittenToFilesAreNamedOncePerPrintoutInTheInterfaceLanguage) {
    Dateidrucker datei;
    druck::Drucker_ersetzen(&datei);
    Umgebungstemperatur = Bodentemp = 15;  // the table's conductor temperatures lie above the air
    Globalstrahlung = 0;
    struct Fall {
        int16_t sprache;
        bool tabelle;  // page 1 and one table page: two jobs, two files
        const char* text;
    } const faelle[] = {
        {1, false, "Der Ausdruck wurde als PDF-Datei gespeichert:\r\n/home/nutzer/Documents/KYT/KYT_20260304_050607_001.pdf"},
        {2, false, "The printout was saved as a PDF file:\r\n/home/nutzer/Documents/KYT/KYT_20260304_050607_002.pdf"},
        {1, true,
         "Der Ausdruck wurde als PDF-Dateien gespeichert:\r\n/home/nutzer/Documents/KYT/KYT_20260304_050607_003.pdf"
         "\r\n/home/nutzer/Documents/KYT/KYT_20260304_050607_004.pdf"},
        {2, true,
         "The printout was saved as PDF files:\r\n/home/nutzer/Documents/KYT/KYT_20260304_050607_005.pdf"
         "\r\n/home/nutzer/Documents/KYT/KYT_20260304_050607_006.pdf"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        LangId = f.sprache;
        LangId_print = 1;
        dialoge.messages.clear();
        if (f.tabelle) Stromtabelle(20, 40, 10, {0.6});
        else Tabelle_Strom_Merker = vbFalse;
        M_Druckausgabe();
        ASSERT_EQ(dialoge.messages.size(), 1u);
        EXPECT_EQ(dialoge.messages[0].prompt, f.text);
        EXPECT_EQ(dialoge.messages[0].style, sys::vbInformation);
        EXPECT_EQ(dialoge.messages[0].title, sys::AppTitle());
    }
    // A printer that writes no file, and a printout that prints nothing, say nothing.
    dialoge.messages.clear();
    Druckart = 6;
    M_Druckausgabe();
    druck::Drucker_ersetzen(&drucker);
    Druckart = 1;
    M_Druckausgabe();
    EXPECT_TRUE(dialoge.messages.empty());
    druck::Drucker_ersetzen(nullptr);
}

// Without a printer of its own, a recording printer serves; a change of the current
// printer makes a new one with the same orientation.
TEST_F(Druckausgabe, PrinterFollowsTheCurrentPrinter) {
    druck::Drucker_ersetzen(nullptr);
    draw::Surface& a = druck::Drucker();
    a.Orientation = draw::vbPRORLandscape;
    EXPECT_EQ(&druck::Drucker(), &a);
    std::vector<std::string> gebaut;
    druck::Druckerbau_setzen([&](const std::string& name) {
        gebaut.push_back(name);
        return std::make_unique<draw::RecordingSurface>(draw::kA4WidthTwips, draw::kA4HeightTwips, true);
    });
    sys::SetCurrentPrinterName("Buero");
    draw::Surface& b = druck::Drucker();
    EXPECT_EQ(gebaut, std::vector<std::string>{"Buero"});
    EXPECT_EQ(&druck::Drucker(), &b);
    sys::SetCurrentPrinterName("");
    druck::Drucker();
    EXPECT_EQ(gebaut.size(), 2u);
    druck::Druckerbau_setzen(nullptr);
}

}  // namespace
