// The short-circuit report on the PDF printer, read back with pdftotext: one A4 page
// per print, the texts of every block in each print language.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "printing/einpassen.h"
#include "printing/ueberschneidung.h"
#include "qt/painter_surface.h"
#include "qt/qt_convert.h"
#include "qt_app.h"
#include "shortcircuit/ks_bericht_fixture.h"
#include "shortcircuit/ks_form1.h"
#include "support/temp_dir.h"

namespace {

using qt_test::App;

// Runs the shell's `command -v` lookup with all output discarded, so the result is true only when
// `std::system` reports exit status 0, meaning a `pdftotext` is found on the path.
bool Pdftotext_vorhanden() { return std::system("command -v pdftotext > /dev/null 2>&1") == 0; }

// Collects the standard output of a shell command in 4096-byte reads until `fread` returns 0. If
// `popen` fails, the result is an empty string, so a later `find` fails its expectation instead of
// crashing. Error output is not captured.
std::string Ausgabe(const std::string& befehl) {
    std::string out;
    if (FILE* f = popen(befehl.c_str(), "r")) {
        std::array<char, 4096> puffer{};
        size_t n;
        while ((n = fread(puffer.data(), 1, puffer.size(), f)) > 0) out.append(puffer.data(), n);
        pclose(f);
    }
    return out;
}

// Fixture that keeps the report data of `KsBericht` but sends every print to a PDF printer surface
// writing into a fresh temporary folder.
class KsBerichtPdf : public KsBericht {
protected:
    void SetUp() override {
        App();
        KsBericht::SetUp();
        // The skip comes after the base setup but before the printer is redirected, so the test
        // body never runs without the tool that reads the PDFs back.
        if (!Pdftotext_vorhanden()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
        pdf.SetOutputFolder(ordner.path().string());
        // From here on, print output goes to `pdf`; tests that first check a page on the recording
        // printer switch back to `pdf` before printing.
        druck::Drucker_ersetzen(&pdf);
    }
    // `-layout` keeps the columns of the page in the text, and `-` sends the text to standard
    // output, where `Ausgabe` gathers it.
    static std::string Text(const std::string& datei) { return Ausgabe("pdftotext -layout '" + datei + "' -"); }
    testing_support::TempDir ordner;
    // Declared after `ordner`, so the temporary folder exists before the surface and outlives it.
    qtview::PrinterSurface pdf{qtview::kPdfPrinterName};
};

TEST_F(KsBerichtPdf, PrintButtonPrintsOneGermanPage) {
    KS_Form1& f = ui::Default<KS_Form1>();
    LangId_print = 2;
    Druckvorschau = 2;
    f.Befehl6_Click();
    // Each print job adds one file name to `Files()`, so exactly one entry means the click printed
    // once.
    ASSERT_EQ(pdf.Files().size(), 1u);
    const std::string info = Ausgabe("pdfinfo '" + pdf.Files()[0] + "'");
    const size_t seiten = info.find("Pages:");
    ASSERT_NE(seiten, std::string::npos) << info;
    // `pdfinfo` writes a line like `Pages:          1`. The text starts after the six characters
    // of `Pages:`, and `stoi` skips the blanks and reads 1.
    EXPECT_EQ(std::stoi(info.substr(seiten + 6)), 1) << info;
    // `pdfinfo` adds `(A4)` to its page-size line when the page has that size.
    EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
    const std::string text = Text(pdf.Files()[0]);
    for (const char* erwartet :
         {"Thermische Kurzschlußfestigkeit nach IEC 865", "Blatt 1/1", "UW Nord", "Angaben zur Berechnung",
          "Anfangskurzschlußwechselstrom Ik''", "Leiterdaten", "0998", "243,05", "56,0", "0,00403", "Kupfer",
          "Der Leiter ist thermisch kurzschlußfest !", "Zwischenergebnisse nach EN 60865-1 ; Abschnitt 3.2.4.2",
          "135,59", "Bearbeiter(-in):"})
        EXPECT_NE(text.find(erwartet), std::string::npos) << erwartet << "\n" << text;
    // The click must leave the print language as it was set, 2.
    EXPECT_EQ(LangId_print, 2);
    // With KYT_SHOT_DIR set the page is kept for a look.
    if (const char* ordner = std::getenv("KYT_SHOT_DIR"))
        std::filesystem::copy_file(pdf.Files()[0], std::string(ordner) + "/ks_bericht.pdf",
                                   std::filesystem::copy_options::overwrite_existing);
}

// With the fonts of the paper: long values keep inside their places on the page that
// goes to the printer. With KYT_SHOT_DIR set the printed page is kept for a look.
TEST_F(KsBerichtPdf, LongValuesStayInsideTheirPlacesWithRealFonts) {
    const qtview::QtTextMeasurer schriften;
    // Text widths now come from the real fonts. The measurer is a local object, so the pointer is
    // cleared at the end of the test before the object goes out of scope.
    draw::SetMeasurer(&schriften);
    Lange_Werte();
    KS_Ergebnis.Ergebnis_Leiter = 2;
    // Each of the four print languages is laid out on the recording printer. `Clear` empties the
    // last language's page, so `Ausserhalb` only sees this one's texts.
    for (int16_t sprache = 1; sprache <= 4; ++sprache) {
        SCOPED_TRACE(sprache);
        LangId_print = sprache;
        druck::Drucker_ersetzen(&drucker);
        drucker.Clear();
        for (const std::string& f : Ausserhalb(Druckseite())) ADD_FAILURE() << f;
    }
    LangId_print = 1;
    // After the checks, one page in language 1 goes to the PDF printer with the same target and
    // kind of print as the other PDF tests.
    druck::Drucker_ersetzen(&pdf);
    Druckziel = 1;
    Druckart = 5;
    M_Druckausgabe();
    draw::SetMeasurer(nullptr);
    vb::SetClockForTest(nullptr);
    ASSERT_EQ(pdf.Files().size(), 1u);
    const std::string text = Text(pdf.Files()[0]);
    EXPECT_NE(text.find("795 kcmil"), std::string::npos) << text;
    // The test passes only if the designation reaches the text whole, not cut.
    EXPECT_NE(text.find("26/7 ACSR"), std::string::npos) << text;  // the designation whole, on two lines
    EXPECT_NE(text.find("qmm"), std::string::npos) << text;
    if (const char* ordner = std::getenv("KYT_SHOT_DIR"))
        std::filesystem::copy_file(pdf.Files()[0], std::string(ordner) + "/ks_bericht_lang.pdf",
                                   std::filesystem::copy_options::overwrite_existing);
}

// The designation of a common conductor, too wide for its place at 10 pt, reaches the
// paper whole, on two lines inside its place, with the fonts of the paper.
TEST_F(KsBerichtPdf, TheConductorsDesignationReachesThePaperWhole) {
    const qtview::QtTextMeasurer schriften;
    draw::SetMeasurer(&schriften);
    KS_Eingabe.Nennquerschnitt = "243-AL1/39-ST1A";
    druck::Drucker_ersetzen(&drucker);
    drucker.Clear();
    // The page is first checked on the recording printer, then printed for real.
    for (const std::string& f : Ausserhalb(Druckseite())) ADD_FAILURE() << f;
    druck::Drucker_ersetzen(&pdf);
    Druckziel = 1;
    Druckart = 5;
    M_Druckausgabe();
    draw::SetMeasurer(nullptr);
    ASSERT_EQ(pdf.Files().size(), 1u);
    const std::string text = Text(pdf.Files()[0]);
    EXPECT_NE(text.find("243-AL1/"), std::string::npos) << text;
    EXPECT_NE(text.find("39-ST1A"), std::string::npos) << text;
    // An ellipsis in the text would mean the designation was cut short instead of wrapped.
    EXPECT_EQ(text.find("…"), std::string::npos) << text;
    if (const char* ordner = std::getenv("KYT_SHOT_DIR"))
        std::filesystem::copy_file(pdf.Files()[0], std::string(ordner) + "/ks_bericht_bezeichnung.pdf",
                                   std::filesystem::copy_options::overwrite_existing);
}

// The designation of 50 characters, the field's whole length, with blanks and without:
// with the fonts of the paper every line and the unit stay inside the cell between the
// rules at 3300 and 5500 of its row, none over another text, the designation whole; so
// do the material, the standard and the project texts at their longest.
TEST_F(KsBerichtPdf, TheLongestTextsStayInsideTheirCellsWithRealFonts) {
    // Both are exactly 50 characters: the first breaks at blanks, the second has none, so wrapping
    // must break inside a word.
    const char* bezeichnungen[] = {"243-AL1/39-ST1A Sonderausfuehrung OPGW Nord-Sued 2",
                                   "243-AL1/39-ST1A-OPGW48-Sonderausfuehrung-NordSued2"};
    const qtview::QtTextMeasurer schriften;
    draw::SetMeasurer(&schriften);
    // The designation's row covers 7500 up to, but not including, 7900 in page units.
    const double oben = 11400 - 3900, unten = 11800 - 3900;
    // Selects the text pieces whose starting point lies strictly between the two rules and inside
    // the row band.
    const auto im_feld = [&](const draw::Op& z) {
        return z.type == draw::Op::Type::Text && z.x1 > 3300 && z.x1 < 5500 && z.y1 >= oben && z.y1 < unten;
    };
    // Paired by index with `bezeichnungen`: the long texts with blanks go with the first
    // designation, those without blanks with the second.
    const lange_texte::Werte* texte[] = {&lange_texte::kMitBlanks, &lange_texte::kOhneBlanks};
    for (size_t i = 0; i < 2; ++i) {
        const char* b = bezeichnungen[i];
        Lange_Texte(*texte[i]);
        for (int16_t sprache : {1, 2}) {
            SCOPED_TRACE(std::string(b) + " language " + std::to_string(sprache));
            LangId_print = sprache;
            KS_Eingabe.Nennquerschnitt = b;
            druck::Drucker_ersetzen(&drucker);
            drucker.Clear();
            const draw::Page& p = Druckseite();
            std::string zusammen;
            for (const draw::Op& z : p.ops)
                if (im_feld(z) && z.text != "qmm") zusammen += z.text;
            std::string ohne_blanks = b;
            std::erase(ohne_blanks, ' ');
            std::erase(zusammen, ' ');
            // Blanks are removed on both sides, so wherever a line broke the join must give the
            // designation once and in order. For example, `243-AL1/39-ST1A Sonderausfuehrung` plus
            // `OPGW Nord-Sued 2` both become the blank-free designation.
            EXPECT_EQ(zusammen, ohne_blanks);
            // The unit must still be on the page even though it is kept out of the join.
            EXPECT_NE(draw::RecordingSurface::FindText(p, "qmm"), nullptr);
            for (const std::string& a : druck_test::Ausserhalb_der_Zelle(p, im_feld, {3300, oben, 5500, unten}))
                ADD_FAILURE() << a;
            for (const std::string& a : druck_test::Ueberschneidungen(p, im_feld)) ADD_FAILURE() << a;
            Lange_Texte_pruefen(p, *texte[i]);
        }
    }
    // Two PDF jobs in language 1, one per designation, so `Files()` holds them in loop order.
    LangId_print = 1;
    for (size_t i = 0; i < 2; ++i) {
        Lange_Texte(*texte[i]);
        KS_Eingabe.Nennquerschnitt = bezeichnungen[i];
        druck::Drucker_ersetzen(&pdf);
        Druckziel = 1;
        Druckart = 5;
        M_Druckausgabe();
    }
    draw::SetMeasurer(nullptr);
    ASSERT_EQ(pdf.Files().size(), 2u);
    const std::string text = Text(pdf.Files()[0]);
    for (const char* t : {"243-AL1/39-ST1A", "qmm", "gültig ab (Jahr):"})
        EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
    if (const char* ordner = std::getenv("KYT_SHOT_DIR"))
        for (size_t i = 0; i < 2; ++i)
            std::filesystem::copy_file(pdf.Files()[i], std::string(ordner) + "/ks_bericht_lange_bezeichnung" +
                                                           std::to_string(i + 1) + ".pdf",
                                       std::filesystem::copy_options::overwrite_existing);
}

TEST_F(KsBerichtPdf, EveryPrintLanguageReachesThePaper) {
    // For each print language, a few texts that only that language's page carries.
    const struct {
        int16_t sprache;
        std::vector<const char*> texte;
    } faelle[] = {
        {1, {"Thermische Kurzschlußfestigkeit nach IEC 865", "spez. Leitfähigkeit (20°C):", "Berechnungsergebnis"}},
        {2, {"xxx by IEC 865", "conductivity at 20°C:", "calculation result", "printout date:"}},
        {3, {"xxx selon IEC 865", "conductibilité à 20°C:", "données du conducteur", "date du impression:"}},
        {4, {"xxxx conforme a IEC 865", "conductividad con 20°C:", "sección transversal", "fecha de imprenta:"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.sprache);
        LangId_print = f.sprache;
        Druckziel = 1;
        Druckart = 5;
        KS_Bericht_anmelden();
        M_Druckausgabe();
        ASSERT_FALSE(pdf.Files().empty());
        const std::string text = Text(pdf.Files().back());
        for (const char* erwartet : f.texte) EXPECT_NE(text.find(erwartet), std::string::npos) << erwartet << "\n" << text;
        // Values and the verdict sentence are the same in every language.
        EXPECT_NE(text.find("Der Leiter ist thermisch kurzschlußfest !"), std::string::npos);
    }
    EXPECT_EQ(pdf.Files().size(), 4u);
}

}  // namespace
