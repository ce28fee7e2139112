// The busbar printout on the PDF printer: one new file per print job, read back with
// pdftotext.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "printing/lange_texte.h"
#include "printing/tbb_fixture.h"
#include "printing/ueberschneidung.h"
#include "qt/painter_surface.h"
#include "qt/qt_convert.h"
#include "qt_app.h"
#include "support/temp_dir.h"

namespace {

using qt_test::App;

bool Pdftotext_vorhanden() { return std::system("command -v pdftotext > /dev/null 2>&1") == 0; }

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

std::string Text_der_Datei(const std::string& pdf) { return Ausgabe("pdftotext -layout '" + pdf + "' -"); }
std::string Info_der_Datei(const std::string& pdf) { return Ausgabe("pdfinfo '" + pdf + "'"); }

class PdfDruck : public TbbPrintTest {
protected:
    void SetUp() override {
        App();
        TbbPrintTest::SetUp();
        if (!Pdftotext_vorhanden()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
        pdf.SetOutputFolder(ordner.path().string());
        druck::Drucker_ersetzen(&pdf);
    }
    testing_support::TempDir ordner;
    qtview::PrinterSurface pdf{qtview::kPdfPrinterName};
};

TEST_F(PdfDruck, EveryPageIsAFileOfItsOwnWithItsTexts) {
    Umgebungstemperatur = Bodentemp = 15;
    Globalstrahlung = 0;
    Stromtabelle(20, 80, 2, {0.6, 1.0});
    M_Druckausgabe();
    ASSERT_EQ(pdf.Files().size(), 2u);
    // One message for the printout names both files, in the interface language.
    ASSERT_EQ(dialoge.messages.size(), 1u);
    EXPECT_EQ(dialoge.messages[0].prompt,
              "Der Ausdruck wurde als PDF-Dateien gespeichert:\r\n" + pdf.Files()[0] + "\r\n" + pdf.Files()[1]);
    for (const std::string& f : pdf.Files()) {
        EXPECT_TRUE(std::filesystem::exists(f)) << f;
        // One portrait A4 page per job.
        const std::string info = Info_der_Datei(f);
        const size_t seiten = info.find("Pages:");
        ASSERT_NE(seiten, std::string::npos) << info;
        EXPECT_EQ(std::stoi(info.substr(seiten + 6)), 1) << info;
        EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
    }

    const std::string seite1 = Text_der_Datei(pdf.Files()[0]);
    for (const char* erwartet : {"Blatt 1/2", "Stromstärkeberechnung nach Puffer", "Umspannwerk Nord",
                                 "Kreisring-Stromschiene", "Rohr 100x10", "DIN 43670", "2500",
                                 "Berechnungsergebnis", "2345 A nach Puffer", "A. Muster"})
        EXPECT_NE(seite1.find(erwartet), std::string::npos) << erwartet << "\n" << seite1;
    const std::string seite2 = Text_der_Datei(pdf.Files()[1]);
    for (const char* erwartet : {"Blatt 2/2", "Tabelle Stromstärkeberechnung nach Puffer", "Windgeschwindigkeit (m/s)",
                                 "20.0", "50.0", "80.0"})
        EXPECT_NE(seite2.find(erwartet), std::string::npos) << erwartet << "\n" << seite2;

    // A second print is a new job in new files; the first files stay.
    M_Druckausgabe();
    ASSERT_EQ(pdf.Files().size(), 4u);
    EXPECT_NE(pdf.Files()[2], pdf.Files()[0]);
    EXPECT_TRUE(std::filesystem::exists(pdf.Files()[0]));
}

TEST_F(PdfDruck, EnglishPage) {
    LangId_print = 2;
    M_Druckausgabe();
    ASSERT_EQ(pdf.Files().size(), 1u);
    const std::string text = Text_der_Datei(pdf.Files()[0]);
    for (const char* erwartet : {"page 1", "current load calculation: Puffer", "tubular busbar", "2345 A by Puffer",
                                 "print date:"})
        EXPECT_NE(text.find(erwartet), std::string::npos) << erwartet << "\n" << text;
}


// With the fonts of the paper: every text of the busbar printout's page 1 and table page
// keeps its distance from the rules beside it ("Bearbeiter:" before its cell's rule) and
// crosses no other text, in both languages, with the fixture's and the longest texts,
// every conductor type and surface and every kind of load value.
TEST_F(PdfDruck, EveryTextKeepsItsDistanceFromTheRulesWithRealFonts) {
    const qt_test::Echte_Schriften schriften;
    draw::RecordingSurface drucker{draw::kA4WidthTwips, draw::kA4HeightTwips, true};
    druck::Drucker_ersetzen(&drucker);
    const lange_texte::Werte* texte[] = {nullptr, &lange_texte::kMitBlanks, &lange_texte::kOhneBlanks};
    int seiten = 0;
    for (const lange_texte::Werte* w : texte) {
        if (w) lange_texte::Setzen(*w);
        for (int16_t sprache : {1, 2}) {
            LangId_print = sprache;
            for (int16_t typ = 0; typ <= 4; ++typ) {
                for (int last = 0; last < 4; ++last) {
                    const std::string fall = std::string(w ? w->bezeichnung2 : "fixture") + ", language " +
                                             std::to_string(sprache) + ", type " + std::to_string(typ) + ", load " +
                                             std::to_string(last);
                    conductor_type = typ;
                    conductor_shape = static_cast<int16_t>(typ % 3);
                    Anzahl_Teilleiter = last == 2 ? 8 : 1;
                    if (last == 0) TemperaturGegeben(80);
                    else StromGegeben("1500", 85.26, last == 2);
                    // a table of wind speeds after the temperature given
                    if (last == 3) {
                        TemperaturGegeben(80);
                        Stromtabelle(20, 80, 2, {0.6, 1.0, 2.0, 3.5, 5.0, 12.25});
                    } else {
                        Tabelle_Strom_Merker = Tabelle_Temp_Merker = vbFalse;
                    }
                    drucker.Clear();
                    M_Druckausgabe();
                    for (const draw::Job& j : drucker.Jobs())
                        for (const draw::Page& p : j.pages) {
                            ++seiten;
                            for (const std::string& f : druck_test::Raender_und_Ueberschneidungen(p))
                                ADD_FAILURE() << fall << ": " << f;
                        }
                }
            }
        }
    }
    // page 1 for each text, type and load; and the table page
    EXPECT_EQ(seiten, 3 * 2 * 5 * 5);

    // On paper, laid out with the same fonts, for a look.
    druck::Drucker_ersetzen(&pdf);
    Tabelle_Strom_Merker = Tabelle_Temp_Merker = vbFalse;
    for (int16_t sprache : {1, 2}) {
        LangId_print = sprache;
        M_Druckausgabe();
    }
    ASSERT_EQ(pdf.Files().size(), 2u);
    if (const char* ordner = std::getenv("KYT_SHOT_DIR"))
        for (size_t i = 0; i < pdf.Files().size(); ++i)
            std::filesystem::copy_file(pdf.Files()[i],
                                       std::string(ordner) + "/schiene_abstaende_" + std::to_string(i + 1) + ".pdf",
                                       std::filesystem::copy_options::overwrite_existing);
    EXPECT_NE(Text_der_Datei(pdf.Files()[0]).find("Bearbeiter:"), std::string::npos);
}

}  // namespace
