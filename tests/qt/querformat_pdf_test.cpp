// The landscape printouts on the PDF printer, read back with pdftotext, and in the
// preview window of the Qt view. With KYT_SHOT_DIR set, the PDF pages and the preview
// are kept there for a look.
#include <gtest/gtest.h>

#include <QWidget>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "printing/frm_print_preview.h"
#include "printing/lange_texte.h"
#include "printing/ls_seite.h"
#include "printing/querformat_fixture.h"
#include "printing/ueberschneidung.h"
#include "qt/form_window.h"
#include "qt/painter_surface.h"
#include "qt/qt_convert.h"
#include "qt/view.h"
#include "qt_app.h"
#include "results/frm_graph_unsteady.h"
#include "support/temp_dir.h"

namespace {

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

void Behalten(const std::string& datei, const std::string& name) {
    if (const char* ordner = std::getenv("KYT_SHOT_DIR"))
        std::filesystem::copy_file(datei, std::string(ordner) + "/" + name,
                                   std::filesystem::copy_options::overwrite_existing);
}

// Steady stand-ins: every method gives 20 + I/20 - 4 v; TB 601 over the ambient
// temperature 1000 - 10 Ta + 100 v amperes.
double Temperatur() { return 20 + vb::CDbl(Stromstaerke) / 20 - 4 * Windgeschwindigkeit; }
void Tb207_Temperatur() { ST_CigreTB207_Bilanz.T = Temperatur(); }
void Tb601_Temperatur() { ST_CigreTB601_Bilanz.T = Temperatur(); }
void Webs_Temperatur() { Leitertemp = Leitertemp_webs = Temperatur(); }
void Kirn_Temperatur() { Leitertemp = Leitertemp_kirn = Temperatur(); }
void Tb601_Strom() { ST_CigreTB601_Bilanz.I = 1000 - 10 * Umgebungstemperatur + 100 * Windgeschwindigkeit; }

class QuerformatPdf : public QuerformatTest {
protected:
    void SetUp() override {
        qt_test::App();
        QuerformatTest::SetUp();
        if (std::system("command -v pdftotext > /dev/null 2>&1") != 0)
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
        pdf.SetOutputFolder(ordner.path().string());
        druck::Drucker_ersetzen(&pdf);
        Querformat_Ausdrucke_anmelden();
        Druckvorschau = 2;
        Transient(207);
        Zustand0_Strom = 412.3;
        Zustand0_Temp = 79.96;
        Anzahl_Teilleiter = 2;
        Zustand(1, 1, 400.4, 80, 10, 30);
        Zustand(2, 3, 300, 75, 5, 45);
        Zustand(3, 2, 450, 90, 4, 0);
        Zustand(4, 1, 350, 85, 3, 0);
        Hilfslinien_Merker = vbTrue;
        Treiber.tb207 = Tb207_Temperatur;
        Winde({0.5, 1.0});
        Windgeschwindigkeiten_Anzahl = 2;
    }
    void Stationaer() {
        StromGegeben("120");
        Anzahl_Teilleiter = 1;
        Strom_min = 100;
        Strom_max = 180;
        Diagramm_Strombereich = 80;
    }
    // The page of the last job, which must be job number `jobs`.
    std::string Seite(const std::string& name, size_t jobs) {
        EXPECT_EQ(pdf.Files().size(), jobs);
        if (pdf.Files().empty()) return "";
        const std::string datei = pdf.Files().back();
        const std::string info = Ausgabe("pdfinfo '" + datei + "'");
        const size_t seiten = info.find("Pages:");
        const size_t groesse = info.find("Page size:");
        EXPECT_TRUE(seiten != std::string::npos && groesse != std::string::npos) << info;
        if (seiten == std::string::npos || groesse == std::string::npos) return "";
        EXPECT_EQ(std::stoi(info.substr(seiten + 6)), 1) << info;
        // one A4 page in landscape: wider than high
        const std::string mass = info.substr(groesse + 10);
        const double breite = std::stod(mass);
        const double hoehe = std::stod(mass.substr(mass.find(" x ") + 3));
        EXPECT_GT(breite, hoehe) << info;
        EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
        Behalten(datei, name);
        return Ausgabe("pdftotext -layout '" + datei + "' -");
    }

    // The steady diagram, in German, with the fonts of the paper: on the recording surface
    // `anzahl` texts are `gemeint`, and none of them crosses anything; on the PDF printer
    // every one of `texte` reaches the paper (the file kept as `name`).
    void Diagramm_mit_echten_Schriften(const std::function<bool(const draw::Op&)>& gemeint, int anzahl,
                                       const std::vector<std::string>& texte, const std::string& name) {
        LangId_print = 1;
        Druckart = 2;
        const qtview::QtTextMeasurer schriften;
        draw::SetMeasurer(&schriften);
        druck::Drucker_ersetzen(&drucker);
        drucker.Clear();
        M_Druckausgabe();
        // checked in a step of its own, so that the fonts are given back also when it stops early
        [&] {
            ASSERT_EQ(drucker.Jobs().size(), 1u);
            const draw::Page& p = drucker.Jobs()[0].pages.at(0);
            int gefunden = 0;
            for (const draw::Op& op : p.ops) gefunden += op.type == draw::Op::Type::Text && gemeint(op);
            EXPECT_EQ(gefunden, anzahl);
            for (const std::string& f : druck_test::Ueberschneidungen(p, gemeint)) ADD_FAILURE() << f;
        }();
        draw::SetMeasurer(nullptr);
        if (HasFatalFailure()) return;

        druck::Drucker_ersetzen(&pdf);
        M_Druckausgabe();
        ASSERT_FALSE(pdf.Files().empty());
        const std::string text = Ausgabe("pdftotext '" + pdf.Files().back() + "' -");
        for (const std::string& t : texte) EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
        Behalten(pdf.Files().back(), name);
    }
    testing_support::TempDir ordner;
    qtview::PrinterSurface pdf{qtview::kPdfPrinterName};
};

TEST_F(QuerformatPdf, TransientTablePageInEveryPrintLanguage) {
    const struct {
        int16_t sprache;
        const char* name;
        std::vector<const char*> texte;
    } faelle[] = {
        {1, "transient_tabelle_de.pdf",
         {"Tabelle zur transienten Berechnung", "Ausgangszustand", "825 A", "80.0 °C", "Zustandsänderung 4", "801 A",
          "t 0-1 = 10 min 30 sec", "16 min", "15 sec", "kennzeichnet den berechneten Wert", "Bearbeiter(-in):"}},
        {2, "transient_tabelle_en.pdf",
         {"table of calculation", "Initial state", "initial state current load:", "3th change-of-state", "duration:",
          "printout date:"}},
        {3, "transient_tabelle_fr.pdf", {"durée:", "3th change-of-state"}},
    };
    for (const auto& f : faelle) {
        LangId_print = f.sprache;
        Druckart = 4;
        M_Druckausgabe();
        const std::string text = Seite(f.name, f.sprache);
        for (const char* t : f.texte) EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
    }
}

TEST_F(QuerformatPdf, TransientDiagramPage) {
    for (int16_t sprache : {1, 2, 3}) {
        LangId_print = sprache;
        Druckart = 3;
        // the window's scales, as its print button finds them
        ui::Default<frm_graph_unsteady>().Load();
        M_Druckausgabe();
        const std::string text = Seite(std::string("transient_diagramm_") + (sprache == 1 ? "de" : sprache == 2 ? "en" : "fr") + ".pdf", sprache);
        for (const char* t : sprache == 1 ? std::vector<const char*>{"Graphik zur transienten Berechnung", "Zeit / min",
                                                                     "Temperatur / °C", "Strom / A", "23.25", "900"}
                                          : std::vector<const char*>{"Graphic of calculation", "time / min",
                                                                     "temperature / °C", "current / A"})
            EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
    }
}

TEST_F(QuerformatPdf, SteadyDiagramPage) {
    Stationaer();
    for (int16_t sprache : {1, 2, 3}) {
        LangId_print = sprache;
        Druckart = 2;
        M_Druckausgabe();
        const std::string text = Seite(std::string("stationaer_diagramm_") + (sprache == 1 ? "de" : sprache == 2 ? "en" : "fr") + ".pdf", sprache);
        for (const char* t : {"108.0", "172.0", "21.75", "27.0", "0.5 m/s", "1.0 m/s", "TB 207"})
            EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
        if (sprache == 1) EXPECT_NE(text.find("Graphik zur statischen Temperaturberechnung nach Cigre TB 207"), std::string::npos) << text;
        if (sprache == 3) EXPECT_NE(text.find("L’unité de l’axe des x = 1.6 A"), std::string::npos) << text;
    }
}

// With the fonts of the paper: the condition line of a long conductor name crosses neither
// the y axis's caption nor any other text nor the frame, over either axis; set smaller,
// or on two lines for the longest name, every item whole.
TEST_F(QuerformatPdf, LongConditionLineStaysInsideItsPlaceWithRealFonts) {
    const std::string namen[] = {
        "Hochtemperaturleiter ACCC 1020-AL0/71-C1 Drake (Versuchsstrecke Nordring, Felder 12 bis 14)",
        "Hochtemperaturleiter ACCC 1020-AL0/71-C1 Drake mit Kern aus Kohlefaser-Verbund (Versuchsstrecke Nordring "
        "zwischen den Umspannwerken Nordhausen-Süd und Bleicherode, Felder 12 bis 14, Messkampagne 2026)",
    };
    for (bool strom : {false, true}) {
        for (const std::string& name : namen) {
            SCOPED_TRACE(std::string(strom ? "current" : "temperature") + " axis, " + std::to_string(name.size()));
            if (strom) {
                TemperaturGegeben(80);
                Umgebungstemperaturmerker = 1;
                Transient(601);
                Treiber.tb601 = Tb601_Strom;
                Temp_min = 20;
                Temp_max = 40;
            } else {
                Transient(207);
                Stationaer();
            }
            Anzahl_Teilleiter = 8;
            Bezeichnung1 = name;
            Bezeichnung2 = "265/35";
            ASSERT_NO_FATAL_FAILURE(Diagramm_mit_echten_Schriften(
                [](const draw::Op& op) { return op.text.find("Hochtemperaturleiter") != std::string::npos; }, 1,
                {"Drake", "8er-Leiter", "Winkel Wind / Seil = 90 °"},
                std::string("bedingungszeile_") + (strom ? "strom_" : "temp_") + std::to_string(name.size()) + ".pdf"));
        }
    }
}

// With the fonts of the paper: the longest designations and standard (50 characters,
// with blanks and without) keep inside the transient diagram's legend bands and the
// transient table's conductor line, whole; both pages go to the paper for a look.
TEST_F(QuerformatPdf, TransientDesignationsStayInsideTheirPlacesWithRealFonts) {
    const qtview::QtTextMeasurer schriften;
    for (const lange_texte::Werte* w : {&lange_texte::kMitBlanks, &lange_texte::kOhneBlanks}) {
        SCOPED_TRACE(w->bezeichnung2);
        lange_texte::Setzen(*w);
        draw::SetMeasurer(&schriften);
        rechnung_cigre601_merker = rechnung_cigre207_merker = rechnung_TBB_merker = 0;
        drucker.Clear();
        int16_t ziel = 3;
        S04_Print_Graph_transient_Cigre207_601_TBB(drucker, ziel);
        const draw::Page diagramm = drucker.Jobs().at(0).pages.at(0);
        lange_texte::Pruefen(diagramm, {"Legende Bezeichnung 1", {12600, 1600, 15600, 1900}, w->bezeichnung1},
                             w->bezeichnung1);
        lange_texte::Pruefen(diagramm, {"Legende Bezeichnung 2", {12600, 1900, 15600, 2200}, w->bezeichnung2},
                             w->bezeichnung2);
        lange_texte::Pruefen(diagramm, {"Legende Norm", {12600, 2200, 15600, 2500}, w->norm}, w->norm);
        lange_texte::Pruefen(diagramm, {"Bearbeiter (Fuß)", {5700, 10300, 15600, 10700}, w->bearbeiter},
                             w->bearbeiter);
        Transient(207);
        drucker.Clear();
        S03_Print_Tab_transient_Cigre207_601_TBB(drucker);
        const std::string zeile = std::string(w->bezeichnung1) + w->bezeichnung2 + w->norm + lsdruck::Buendelname(true);
        lange_texte::Pruefen(drucker.Jobs().at(0).pages.at(0), {"Tabellenkopf", {450, 1100, 15600, 1900}, zeile}, zeile);
        draw::SetMeasurer(nullptr);
    }
    LangId_print = 1;
    Druckart = 3;
    ui::Default<frm_graph_unsteady>().Load();
    M_Druckausgabe();
    EXPECT_NE(Seite("transient_diagramm_lange_bezeichnungen.pdf", 1).find("Sonderausfuehrung"), std::string::npos);
    Druckart = 4;
    M_Druckausgabe();
    EXPECT_NE(Seite("transient_tabelle_lange_bezeichnungen.pdf", 2).find("Sonderausfuehrung"), std::string::npos);
}

// With the fonts of the paper: the wind labels of all four methods, two decimals with a
// point and with a comma, cross neither the next column's line samples nor the frame
// (nor any other text); every label reaches the paper whole.
TEST_F(QuerformatPdf, WindLabelsStayInsideTheirColumnsWithRealFonts) {
    for (char komma : {'.', ','}) {
        SCOPED_TRACE(komma);
        vb::SetDecimalSeparatorForTest(komma);
        Stationaer();
        rechnung_cigre601_merker = rechnung_webs_merker = rechnung_kirn_merker = 1;
        Treiber.tb601 = Tb601_Temperatur;
        Treiber.temp_webs = Webs_Temperatur;
        Treiber.temp_kirn = Kirn_Temperatur;
        // the curves end at 26.56, 24 and -20 °C: their labels far apart
        Winde({0.61, 1.25, 12.25});
        Windgeschwindigkeiten_Anzahl = 3;
        std::vector<std::string> texte{"0.61 m/s", "1.25 m/s", "12.25 m/s"};
        for (std::string& t : texte) std::replace(t.begin(), t.end(), '.', komma);
        ASSERT_NO_FATAL_FAILURE(Diagramm_mit_echten_Schriften(
            [](const draw::Op& op) { return op.text.find(" m/s") != std::string::npos; }, 12, texte,
            std::string("windlabels_") + (komma == ',' ? "komma" : "punkt") + ".pdf"));
    }
}

TEST_F(QuerformatPdf, PreviewShowsTheLandscapePage) {
    qtview::View view;
    const struct {
        int16_t art;
        int16_t sprache;
        const char* name;
    } faelle[] = {{4, 1, "vorschau_transient_tabelle_de.png"}, {3, 2, "vorschau_transient_diagramm_en.png"},
                  {2, 3, "vorschau_stationaer_diagramm_fr.png"}, {2, 1, "vorschau_stationaer_diagramm_de.png"}};
    for (const auto& f : faelle) {
        if (f.art == 2) Stationaer();
        LangId_print = f.sprache;
        Druckart = f.art;
        frm_print_preview& v = ui::Default<frm_print_preview>();
        v.Show();
        QWidget* fenster = view.WindowOf(v);
        ASSERT_NE(fenster, nullptr);
        ASSERT_NE(v.Picture1.Surface().OpenJob(), nullptr);
        EXPECT_FALSE(v.Picture1.Surface().OpenJob()->pages.back().ops.empty());
        if (const char* ordner = std::getenv("KYT_SHOT_DIR")) fenster->grab().save(QString(ordner) + "/" + f.name);
        v.mback.UserClick();
    }
    EXPECT_TRUE(pdf.Files().empty());
}


// The transient table with all six changes of state, kinds 1 to 3 twice, long durations
// and the currents of an eight-conductor bundle.
void Sechs_Zustaende() {
    Anzahl_Teilleiter = 8;
    for (int k = 1; k <= 6; ++k)
        QuerformatTest::Zustand(k, static_cast<int16_t>((k - 1) % 3 + 1), 4999.6, 499.96, 999, 59);
}

// With the fonts of the paper: every text of the transient table keeps its distance from
// the rules beside it (the initial state's sentence from the sides of its box) and crosses
// no other text, in every print language, for each method, with the fixture's and the
// longest texts.
TEST_F(QuerformatPdf, TransientTableKeepsEveryTextClearOfTheRulesWithRealFonts) {
    const qt_test::Echte_Schriften schriften;
    druck::Drucker_ersetzen(&drucker);
    const lange_texte::Werte* texte[] = {nullptr, &lange_texte::kMitBlanks, &lange_texte::kOhneBlanks};
    for (const lange_texte::Werte* w : texte) {
        if (w) lange_texte::Setzen(*w);
        for (int methode : {207, 601, 0}) {
            for (int16_t sprache : {1, 2, 3, 4}) {
                for (bool alle : {false, true}) {
                    SCOPED_TRACE(std::string(w ? w->bezeichnung2 : "fixture") + ", method " + std::to_string(methode) +
                                 ", language " + std::to_string(sprache) + (alle ? ", six changes" : ""));
                    Transient(methode);
                    LangId_print = sprache;
                    if (alle) Sechs_Zustaende();
                    drucker.Clear();
                    S03_Print_Tab_transient_Cigre207_601_TBB(drucker);
                    ASSERT_EQ(drucker.Jobs().size(), 1u);
                    for (const std::string& f :
                         druck_test::Raender_und_Ueberschneidungen(drucker.Jobs()[0].pages.at(0)))
                        ADD_FAILURE() << f;
                }
            }
        }
    }
}

// The ink of a text painted at 96 dpi, as the preview paints it, on a strip of the page's
// width: its left and right column in pixels, -1 when nothing was painted.
std::pair<int, int> Tinte(const draw::Op& op, int breite_px) {
    QImage bild(breite_px, static_cast<int>(draw::Measurer().LineHeight(op.font) / 15) + 6, QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        QPainter p(&bild);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        qtview::PaintText(p, qtview::PaintScale::ForDpi(96), op.x1, 30, op.text, op.font, draw::vbBlack);
    }
    int links = -1, rechts = -1;
    for (int x = 0; x < bild.width(); ++x)
        for (int y = 0; y < bild.height(); ++y)
            if (qGray(bild.pixel(x, y)) < 160) {
                if (links < 0) links = x;
                rechts = x;
                break;
            }
    return {links, rechts};
}

// The preview paints every text of the transient table where the paper has it and as wide:
// its ink begins and ends within a pixel and a half of the ink the paper's measure gives
// (a screen that set 8 pt at 11 whole pixels painted the initial state's sentence 25 pixels
// wider, over the side of its box).
TEST_F(QuerformatPdf, PreviewPaintsEveryTextAsWideAsThePaper) {
    const qt_test::Echte_Schriften schriften;
    druck::Drucker_ersetzen(&drucker);
    Sechs_Zustaende();
    // a device of one dot a twip: the paper's measure
    QImage twips(1, 1, QImage::Format_RGB32);
    twips.setDotsPerMeterX(static_cast<int>(std::lround(1440 / 0.0254)));
    twips.setDotsPerMeterY(static_cast<int>(std::lround(1440 / 0.0254)));
    for (int16_t sprache : {1, 2}) {
        LangId_print = sprache;
        drucker.Clear();
        S03_Print_Tab_transient_Cigre207_601_TBB(drucker);
        ASSERT_EQ(drucker.Jobs().size(), 1u);
        int texte = 0;
        for (const draw::Op& op : drucker.Jobs()[0].pages.at(0).ops) {
            if (op.type != draw::Op::Type::Text || op.text.find_first_not_of(' ') == std::string::npos) continue;
            ++texte;
            // the ink ends with the last character that is no blank
            const std::string ohne = op.text.substr(0, op.text.find_last_not_of(' ') + 1);
            const QRectF tinte =
                QFontMetricsF(qtview::ToQFont(op.font), &twips).tightBoundingRect(QString::fromStdString(ohne));
            const auto [links, rechts] = Tinte(op, 17000 / 15);
            EXPECT_NEAR(links, (op.x1 + tinte.left()) / 15, 1.5) << op.text;
            EXPECT_NEAR(rechts + 1, (op.x1 + tinte.right()) / 15, 1.5) << op.text;
        }
        EXPECT_GE(texte, 60);
    }
}

}  // namespace
