// The overhead-conductor printout on the PDF printer, read back with pdftotext.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "printing/fl_fixture.h"
#include "printing/lange_texte.h"
#include "printing/ueberschneidung.h"
#include "qt/painter_surface.h"
#include "qt/qt_convert.h"
#include "qt_app.h"
#include "support/temp_dir.h"

namespace {

using qt_test::App;

std::string Text_der_Datei(const std::string& pdf) {
    std::string out;
    if (FILE* f = popen(("pdftotext -layout '" + pdf + "' -").c_str(), "r")) {
        std::array<char, 4096> puffer{};
        size_t n;
        while ((n = fread(puffer.data(), 1, puffer.size(), f)) > 0) out.append(puffer.data(), n);
        pclose(f);
    }
    return out;
}

class FlPdfDruck : public FlPrintTest {
protected:
    void SetUp() override {
        App();
        FlPrintTest::SetUp();
        if (std::system("command -v pdftotext > /dev/null 2>&1") != 0)
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
        pdf.SetOutputFolder(ordner.path().string());
        druck::Drucker_ersetzen(&pdf);
    }
    // Keeps a printed file for a look when KYT_SHOT_DIR is set.
    static void Behalten(const std::string& datei, const std::string& name) {
        if (const char* ziel = std::getenv("KYT_SHOT_DIR"))
            std::filesystem::copy_file(datei, std::string(ziel) + "/" + name,
                                       std::filesystem::copy_options::overwrite_existing);
    }
    testing_support::TempDir ordner;
    qtview::PrinterSurface pdf{qtview::kPdfPrinterName};
};

TEST_F(FlPdfDruck, AllFourMethodsWithATablePageInBothLanguages) {
    Methoden(1, 1, 1, 1);
    TemperaturGegeben(80);
    Stromtabelle(40, 60, 10, {0.6, 2.0});
    M_Druckausgabe();
    ASSERT_EQ(pdf.Files().size(), 2u);
    // With KYT_SHOT_DIR set the pages are kept for a look.
    if (const char* ordner = std::getenv("KYT_SHOT_DIR"))
        for (size_t i = 0; i < pdf.Files().size(); ++i)
            std::filesystem::copy_file(pdf.Files()[i], std::string(ordner) + "/fl_seite" + std::to_string(i + 1) + ".pdf",
                                       std::filesystem::copy_options::overwrite_existing);
    const std::string seite1 = Text_der_Datei(pdf.Files()[0]);
    for (const char* erwartet :
         {"Blatt 1/2", "Stromstärkeberechnung nach Cigre TB 601 / Cigre TB 207 / Webs / Kirn", "Umspannwerk Nord",
          "Angaben zu: Geographie / Umgebung / Spannfeld / Leitung", "05.07 13:30", "Spannfeldlänge:",
          "Netzfrequenz:", "264-AL1/34-ST1A", "EN 50182", "Trägermaterial-Daten", "Berechnungsergebnis",
          "860 A nach Cigre TB601", "861 A nach Cigre TB207", "862 A nach Webs", "863 A nach Kirn",
          "Temperatur Seilkern (TB 601): 63.0 °C", "A. Muster"})
        EXPECT_NE(seite1.find(erwartet), std::string::npos) << erwartet << "\n" << seite1;
    const std::string seite2 = Text_der_Datei(pdf.Files()[1]);
    for (const char* erwartet : {"Blatt 2/2", "Tabelle Stromstärkeberechnung nach Cigre TB 601 / Cigre TB 207 / Webs / Kirn",
                                 "Leiter-", "460/461/462/463", "800/801/802/803", "A. Muster"})
        EXPECT_NE(seite2.find(erwartet), std::string::npos) << erwartet << "\n" << seite2;

    LangId_print = 2;
    M_Druckausgabe();
    ASSERT_EQ(pdf.Files().size(), 4u);
    const std::string page1 = Text_der_Datei(pdf.Files()[2]);
    for (const char* erwartet : {"page 1/2", "current load calculation: Cigre TB 601", "conductor layer data",
                                 "composite core conductor withe ferrous core", "860 A by Cigre TB601", "print date:"})
        EXPECT_NE(page1.find(erwartet), std::string::npos) << erwartet << "\n" << page1;
    const std::string page2 = Text_der_Datei(pdf.Files()[3]);
    EXPECT_NE(page2.find("table of current load calculation: Cigre TB 601"), std::string::npos) << page2;
}

// With the fonts of the paper: a radial conductivity of 1000000.0 stands whole before its
// unit, and the heat capacity's coefficients carry the window's unit.
TEST_F(FlPdfDruck, WideRadialConductivityStaysBeforeItsUnitWithRealFonts) {
    radialthermalconductivity_unter_KPT = 1000000.0f;
    radialthermalconductivity_ueber_KPT = 1000000.0f;
    const qtview::QtTextMeasurer schriften;
    draw::SetMeasurer(&schriften);
    for (int16_t sprache : {1, 2}) {
        SCOPED_TRACE(sprache);
        LangId_print = sprache;
        druck::Drucker_ersetzen(&drucker);
        const draw::Page p = Seite1();
        int werte = 0;
        for (const draw::Op& op : p.ops) werte += op.type == draw::Op::Type::Text && op.text == "1000000.0";
        EXPECT_EQ(werte, 2);
        const auto wert = [](const draw::Op& op) { return op.text == "1000000.0"; };
        for (const std::string& f : druck_test::Ueberschneidungen(p, wert)) ADD_FAILURE() << f;
    }
    draw::SetMeasurer(nullptr);
    LangId_print = 1;
    druck::Drucker_ersetzen(&pdf);
    M_Druckausgabe();
    ASSERT_FALSE(pdf.Files().empty());
    Behalten(pdf.Files()[0], "fl_seite1_radial.pdf");
    const std::string text = Text_der_Datei(pdf.Files()[0]);
    for (const char* t : {"1000000.0", "W / m*K", "10^-3 / K"})
        EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
}

// With the fonts of the paper: the longest designations, standard and project texts keep
// inside their cells, with blanks and without, and the designations reach the paper whole.
TEST_F(FlPdfDruck, LongestTextsStayInsideTheirCellsWithRealFonts) {
    const qtview::QtTextMeasurer schriften;
    draw::SetMeasurer(&schriften);
    for (const lange_texte::Werte* w : {&lange_texte::kMitBlanks, &lange_texte::kOhneBlanks}) {
        SCOPED_TRACE(w->bezeichnung2);
        lange_texte::Setzen(*w);
        druck::Drucker_ersetzen(&drucker);
        lange_texte::Felder_pruefen(Seite1(), *w, 1100, 6500 - 700, 3100, 6000, 7000, true);
    }
    draw::SetMeasurer(nullptr);
    for (const lange_texte::Werte* w : {&lange_texte::kMitBlanks, &lange_texte::kOhneBlanks}) {
        lange_texte::Setzen(*w);
        druck::Drucker_ersetzen(&pdf);
        M_Druckausgabe();
    }
    ASSERT_EQ(pdf.Files().size(), 2u);
    Behalten(pdf.Files()[0], "fl_seite1_lange_texte.pdf");
    Behalten(pdf.Files()[1], "fl_seite1_lange_texte_ohne_blanks.pdf");
    const std::string text = Text_der_Datei(pdf.Files()[0]);
    for (const char* t : {"243-AL1/39-ST1A", "Sonderausfuehrung", "gültig ab (Jahr):", "Verbundseil"})
        EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
}

// With the fonts of the paper: no text of a table page crosses another or a rule, with
// all four methods at 1, 2 and 8 sub-conductors, currents and temperatures in the cells.
// The widest cells go on two lines; every value reaches the paper whole.
TEST_F(FlPdfDruck, TableCellsStayInsideTheirPlacesWithRealFonts) {
    const qtview::QtTextMeasurer schriften;
    draw::SetMeasurer(&schriften);
    Methoden(1, 1, 1, 1);
    for (int16_t n : {1, 2, 8}) {
        for (bool stromzeilen : {false, true}) {
            SCOPED_TRACE(std::to_string(n) + (stromzeilen ? " current rows" : " temperature rows"));
            Lange_Tabelle(n, stromzeilen);
            druck::Drucker_ersetzen(&drucker);
            Neuer_Druck();
            M_Druckausgabe();
            for (const std::string& f : druck_test::Ueberschneidungen(Seite(1))) ADD_FAILURE() << f;
        }
    }
    draw::SetMeasurer(nullptr);

    druck::Drucker_ersetzen(&pdf);
    for (int16_t n : {1, 2, 8}) {
        for (bool stromzeilen : {false, true}) {
            Lange_Tabelle(n, stromzeilen);
            M_Druckausgabe();
            ASSERT_FALSE(pdf.Files().empty());
            Behalten(pdf.Files().back(), "fl_tabelle_" + std::to_string(n) + (stromzeilen ? "_strom" : "_temp") + ".pdf");
        }
    }
    // The widest cells of 8 sub-conductors, on two lines: 100 °C at 5 m/s, and 8000 A at 5 m/s.
    const std::string temp = Text_der_Datei(pdf.Files()[pdf.Files().size() - 3]);
    for (const char* t : {"12000/12008/", "12016/12024", "5040/5048/5056/5064"})
        EXPECT_NE(temp.find(t), std::string::npos) << t << "\n" << temp;
    const std::string strom = Text_der_Datei(pdf.Files().back());
    for (const char* t : {"105.0/106.0/", "107.0/108.0", "50.3/51.3/52.3/53.3"})
        EXPECT_NE(strom.find(t), std::string::npos) << t << "\n" << strom;
}


// With the fonts of the paper: every text of page 1 and of the table pages keeps its
// distance from the rules beside it and crosses no other text, the labels as the values
// ("Bearbeiter:" before its cell's rule, "10^-7 / K^2" before the frame), in both
// languages, with the fixture's and the longest texts, every conductor type and surface,
// the AC resistances, every kind of load value and tables of 1, 2 and 8 sub-conductors.
TEST_F(FlPdfDruck, EveryTextKeepsItsDistanceFromTheRulesWithRealFonts) {
    const qt_test::Echte_Schriften schriften;
    Methoden(1, 1, 1, 1);
    ACDC_R_Option_Merker = 2;
    ACR1 = ACR2 = ACR3 = ACR4 = ACR5 = ACR6 = 0.12345f;
    TACR1 = TACR2 = TACR3 = TACR4 = TACR5 = TACR6 = 250;
    T_Koeff_DC_Resist_Leiter_quadrat = T_Koeff_DC_Resist_traeger_quadrat = 1.234;
    const lange_texte::Werte* texte[] = {nullptr, &lange_texte::kMitBlanks, &lange_texte::kOhneBlanks};
    int seiten = 0;
    const auto pruefen = [&](const std::string& fall) {
        for (size_t j = erster_job; j < drucker.Jobs().size(); ++j)
            for (const draw::Page& p : drucker.Jobs()[j].pages) {
                ++seiten;
                for (const std::string& f : druck_test::Raender_und_Ueberschneidungen(p))
                    ADD_FAILURE() << fall << ": " << f;
            }
    };
    druck::Drucker_ersetzen(&drucker);
    for (const lange_texte::Werte* w : texte) {
        if (w) lange_texte::Setzen(*w);
        for (int16_t sprache : {1, 2}) {
            LangId_print = sprache;
            const std::string fall =
                std::string(w ? w->bezeichnung2 : "fixture") + ", language " + std::to_string(sprache);
            for (int16_t typ = 0; typ <= 4; ++typ) {
                conductor_type = typ;
                conductor_shape = static_cast<int16_t>(typ % 3);
                for (int last = 0; last < 3; ++last) {
                    Anzahl_Teilleiter = last == 1 ? 8 : 1;
                    if (last == 2) TemperaturGegeben(80);
                    else StromGegeben("1500");
                    Tabelle_Strom_Merker = Tabelle_Temp_Merker = vbFalse;
                    Neuer_Druck();
                    M_Druckausgabe();
                    pruefen(fall + ", type " + std::to_string(typ) + ", load " + std::to_string(last));
                }
            }
            for (int16_t n : {1, 2, 8}) {
                for (bool stromzeilen : {false, true}) {
                    Lange_Tabelle(n, stromzeilen);
                    Neuer_Druck();
                    M_Druckausgabe();
                    pruefen(fall + ", table of " + std::to_string(n) +
                            (stromzeilen ? " current rows" : " temperature rows"));
                }
            }
        }
    }
    // page 1 for each text, type and load; pages 1 and 2 for each table
    EXPECT_EQ(seiten, 3 * 2 * (5 * 3 + 6 * 2));

    // On paper, laid out with the same fonts, for a look.
    druck::Drucker_ersetzen(&pdf);
    for (int16_t sprache : {1, 2}) {
        LangId_print = sprache;
        lange_texte::Setzen(lange_texte::kMitBlanks);
        Lange_Tabelle(8, false);
        M_Druckausgabe();
    }
    ASSERT_EQ(pdf.Files().size(), 4u);
    for (size_t i = 0; i < pdf.Files().size(); ++i)
        Behalten(pdf.Files()[i], "fl_abstaende_" + std::to_string(i + 1) + ".pdf");
    const std::string text = Text_der_Datei(pdf.Files()[0]);
    for (const char* t : {"Bearbeiter:", "10^-7 / K^2", "Umgebungstemperatur:"})
        EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
}

}  // namespace
