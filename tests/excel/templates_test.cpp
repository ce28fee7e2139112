// The seven template workbooks as a user meets them after start-up in a prepared
// program data folder: the workbook choice refuses each there, and a copy under the
// user's own name runs through its batch from the main window without a message and
// gets results in its two example rows.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <vector>
#include <string>

#include "excel/excel_parameter.h"
#include "excel/excel_state.h"
#include "excel/excel_transient.h"
#include "excel/frm_excel_IO.h"
#include "frame/form_main.h"
#include "frame/mod01.h"
#include "frame/startup.h"
#include "frame/startup_fixture.h"
#include "platform/xlsx/xlsx.h"

namespace {

namespace fs = std::filesystem;

enum class Batch { ohne_Leiterdaten, mit_Leiterdaten, transient };

struct Fall {
    const char* datei;
    Batch batch;
    int sprache;   // LangId
    char trenner;  // the user's decimal separator
};

// Each template with the layout its identifier and captions are made for.
const Fall kFaelle[] = {
    {"Template_out_german.xlsx", Batch::mit_Leiterdaten, 1, ','},
    {"Template_out_english.xlsx", Batch::mit_Leiterdaten, 2, '.'},
    {"Template_calc_h_german_80.xlsx", Batch::ohne_Leiterdaten, 1, ','},
    {"Template_calc_v_german_80.xlsx", Batch::mit_Leiterdaten, 1, ','},
    {"Template_calc_h_english_80.xlsx", Batch::ohne_Leiterdaten, 2, '.'},
    {"Template_calc_german_81a_cfix_transient.xlsx", Batch::transient, 1, ','},
    {"Template_calc_english_81a_cfix_transient.xlsx", Batch::transient, 2, '.'},
};

std::string Bytes(const fs::path& p) { return testing_support::ReadFile(p.string()); }

// The program started on a machine prepared as the demo environment prepares it.
class TemplateRun : public StartupFixture {
protected:
    void Programmstart(int sprache, char trenner) {
        vb::SetDecimalSeparatorForTest(trenner);
        // The settings the demo environment writes.
        UsualIni("[WUX]\r\nBerechnungsdaten=" + appdata + "/KYT V.8.2/kyt01.mdb\r\nFormel_merker=2\r\nGravi_merker=1\r\n"
                 "wi_v_wi_merker=-1\r\nwzsz_merker=2\r\ncigre_TKW_merker=1\r\nExcel_Leiterdaten_Merker=2\r\n"
                 "Excel_Zelle_Array_Schreiben_Merker=2\r\n");
        Language(sprache);
        S00_Start_Programminitialisierung(vbTrue);
        ASSERT_TRUE(recorder.messages.empty()) << recorder.messages.front().prompt;
        fs::create_directories(Datenordner);
    }

    // The template lies in the program data folder, as installed; the user copies it
    // under a name of their own, opens the batch window from the main window, picks the
    // layout, first chooses the template itself, then the copy, starts and closes the
    // window. Returns the copy.
    std::string Rechnen(const Fall& f) {
        const fs::path vorlage = fs::path(KYT_TEMPLATE_DIR) / f.datei;
        const fs::path im_Datenordner = fs::path(Datenordner) / f.datei;
        fs::copy_file(vorlage, im_Datenordner, fs::copy_options::skip_existing);
        const std::string kopie = dir.file((f.sprache == 1 ? "Meine Leitung " : "My line ") + std::string(f.datei));
        fs::copy_file(vorlage, kopie);
        modal.On("frm_excel_IO", [&](ui::Form& d) {
            auto& w = static_cast<frm_excel_IO&>(d);
            if (f.batch == Batch::mit_Leiterdaten) w.Option7.UserClick();
            if (f.batch == Batch::ohne_Leiterdaten) w.Option8.UserClick();
            recorder.fileReplies.push_back(im_Datenordner.string());
            recorder.fileReplies.push_back(kopie);
            w.Command1.UserClick();
            w.Command6.UserClick();
        });
        form_main& haupt = ui::Default<form_main>();
        if (f.batch == Batch::transient)
            haupt.m_transient_Temp_Excel.UserClick();
        else
            haupt.m_St_Temp_Excel.UserClick();
        return kopie;
    }

    static xlsx::Value Wert(const std::string& mappe, const std::string& adresse) {
        xlsx::Application app = xlsx::Application::CreateObject();
        const xlsx::Value v = app.Workbooks().Open(mappe).Worksheets("variable_input_result").Range(adresse).Value();
        app.Quit();
        return v;
    }
};

class Templates : public TemplateRun, public ::testing::WithParamInterface<Fall> {
protected:
    void SetUp() override {
        TemplateRun::SetUp();
        Programmstart(GetParam().sprache, GetParam().trenner);
        vorlage = fs::path(KYT_TEMPLATE_DIR) / GetParam().datei;
        ASSERT_TRUE(fs::exists(vorlage)) << vorlage;
    }
    fs::path vorlage;
};

// A result as the batch leaves it: a number, whole amperes or tenths of a degree.
bool Ampere(const xlsx::Value& v) { return v.IsNumber() && v.number() > 0 && v.number() == std::round(v.number()); }
bool Zehntelgrad(const xlsx::Value& v) {
    return v.IsNumber() && v.number() > 35 && std::fabs(v.number() * 10 - std::round(v.number() * 10)) < 1e-9;
}

TEST_P(Templates, ACopyRunsThroughItsBatchWithoutAMessage) {
    const Fall& f = GetParam();
    const std::string mappe = Rechnen(f);

    // The only message is the refusal of the template itself, which stays as it was.
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_NE(recorder.messages[0].prompt.find(f.datei), std::string::npos) << recorder.messages[0].prompt;
    EXPECT_EQ(Eingabe_ok, vbTrue);
    EXPECT_EQ(Excel_Arbeitsmappe_Pfad, mappe);
    EXPECT_EQ(Bytes(fs::path(Datenordner) / f.datei), Bytes(vorlage));

    if (f.batch == Batch::transient) {
        // PATL and a TATL for each of the three preloads in both rows, nothing beyond.
        for (const char* r : {"4", "5"}) {
            SCOPED_TRACE(r);
            for (const char* c : {"M", "N", "O", "P"}) EXPECT_TRUE(Ampere(Wert(mappe, std::string(c) + r))) << c;
            EXPECT_TRUE(Wert(mappe, std::string("Q") + r).IsEmpty());
            // A TATL exceeds PATL: for a while the conductor carries more than it could for ever.
            const double patl = Wert(mappe, std::string("M") + r).number();
            for (const char* c : {"N", "O", "P"}) EXPECT_GT(Wert(mappe, std::string(c) + r).number(), patl) << c;
        }
        EXPECT_EQ(Wert(mappe, "N2"), xlsx::Value("TATL after 50% PATL Preload"));
        EXPECT_EQ(Wert(mappe, "P2"), xlsx::Value("TATL after 90% PATL Preload"));
        EXPECT_TRUE(Wert(mappe, "Q2").IsEmpty());
    } else {
        // Row 5: 80 °C given, a current by each conductor method; row 6: 900 A given,
        // a temperature by each; the busbar columns and the other mode keep " - ".
        const int32_t erste = xlsx::ColumnNumber(f.batch == Batch::mit_Leiterdaten ? "BT" : "AH");
        for (int32_t m = 0; m < 5; ++m) {
            const std::string strom = xlsx::ColumnName(erste + 2 * m), temp = xlsx::ColumnName(erste + 2 * m + 1);
            SCOPED_TRACE(strom);
            if (m == 4) {
                for (const std::string& a : {strom + "5", temp + "5", strom + "6", temp + "6"})
                    EXPECT_EQ(Wert(mappe, a), xlsx::Value(" - ")) << a;
                continue;
            }
            EXPECT_TRUE(Ampere(Wert(mappe, strom + "5"))) << Wert(mappe, strom + "5").text();
            EXPECT_EQ(Wert(mappe, temp + "5"), xlsx::Value(" - "));
            EXPECT_EQ(Wert(mappe, strom + "6"), xlsx::Value(" - "));
            EXPECT_TRUE(Zehntelgrad(Wert(mappe, temp + "6"))) << Wert(mappe, temp + "6").text();
        }
        EXPECT_TRUE(Wert(mappe, xlsx::ColumnName(erste) + "7").IsEmpty());
        // The example is the reference case of the Webs and Kirn procedure tests: Webs,
        // 80 °C with the conductor to the south and the wind across, 632.12 A; Kirn,
        // 900 A with the conductor at 30° and the wind at 60° to it, 128.42 °C.
        EXPECT_EQ(Wert(mappe, xlsx::ColumnName(erste + 6) + "5"), xlsx::Value(632));
        EXPECT_EQ(Wert(mappe, xlsx::ColumnName(erste + 5) + "6"), xlsx::Value(128.4));
    }
}

// The transient example's first row is the steady example's first row as far as Cigre
// TB 601 sees it (the same conductor, weather and 80 °C): its PATL is the steady current.
TEST_F(TemplateRun, TransientPatlIsTheSteadyCurrentOfTheSameExample) {
    Programmstart(1, ',');
    const std::string stationaer = Rechnen(kFaelle[2]);
    const std::string transient = Rechnen(kFaelle[5]);
    EXPECT_EQ(recorder.messages.size(), 2u);  // the two refusals
    const xlsx::Value patl = Wert(transient, "M4");
    EXPECT_TRUE(patl.IsNumber());
    EXPECT_EQ(patl, Wert(stationaer, "AH5"));
}

// The fixed_input sheet names its layout and language in B2 and captions every value
// in its language.
TEST_P(Templates, CaptionsAreInTheTemplatesLanguage) {
    const Fall& f = GetParam();
    xlsx::Application app = xlsx::Application::CreateObject();
    xlsx::Workbook mappe = app.Workbooks().Open(vorlage.string());
    const xlsx::Worksheet fix = mappe.Worksheets("fixed_input");
    const std::string kennung = fix.Range("B2").Value().text();
    const std::string erwartet = f.batch == Batch::transient      ? "DS81a_#_Conductor_fix_transient"
                                 : f.batch == Batch::mit_Leiterdaten ? "DS80b_#_Conductor_var"
                                                                    : "DS80b_#_Conductor_fix";
    std::string mit_sprache = erwartet;
    mit_sprache[6] = f.sprache == 1 ? 'G' : 'E';
    EXPECT_EQ(kennung, mit_sprache);
    EXPECT_EQ(fix.Range("C4").Value().text(), f.sprache == 1 ? "Wert" : "Value");
    const int32_t zeile = f.batch == Batch::transient ? 23 : 57;
    EXPECT_EQ(fix.Range("A" + std::to_string(zeile)).Value().text(),
              f.sprache == 1 ? "Leiterdurchmesser" : "Conductor diameter");
    mappe.Close();
    app.Quit();
}

// Every template's headings and example values sit over the columns the batch reads
// and writes. Steady: above each result column the method and quantity whose value the
// batch writes there (the method names given here in the batch's column order), every
// column the batch reads per row headed by the caption of its row on fixed_input, and
// every example value in such a column. Transient: "PATL" over column M, where the batch
// writes it, "TATL" over the twenty preload columns N to AG, and the two example rows
// holding exactly the eight inputs D to K, each under a heading.
TEST_P(Templates, HeadingsAndExampleValuesSitOverTheColumnsTheBatchUses) {
    const Fall& f = GetParam();
    const std::string mappe = Rechnen(f);
    ASSERT_EQ(recorder.messages.size(), 1u);
    xlsx::Application app = xlsx::Application::CreateObject();
    xlsx::Workbook buch = app.Workbooks().Open(vorlage.string());
    const xlsx::Worksheet fix = buch.Worksheets("fixed_input");
    const xlsx::Worksheet var = buch.Worksheets("variable_input_result");
    auto text = [](const xlsx::Worksheet& b, const std::string& a) {
        const xlsx::Value v = b.Range(a).Value();
        return v.IsText() ? v.text() : std::string();
    };
    auto spalte = [](int32_t c) { return xlsx::ColumnName(c); };

    if (f.batch == Batch::transient) {
        EXPECT_EQ(text(var, spalte(Excel_trans_Ergebnisspalte) + "1"), "PATL");
        EXPECT_TRUE(Ampere(Wert(mappe, spalte(Excel_trans_Ergebnisspalte) + "4")));
        for (int32_t c = Excel_trans_Ergebnisspalte + 1; c < Excel_trans_Ergebnisspalte + Excel_trans_Spalten; ++c)
            EXPECT_EQ(text(var, spalte(c) + "1"), "TATL") << spalte(c);
        EXPECT_EQ(text(var, spalte(Excel_trans_Ergebnisspalte + Excel_trans_Spalten) + "1"), "");
        EXPECT_EQ(text(var, spalte(Excel_trans_Ergebnisspalte - 1) + "1"), "");
        for (const char* r : {"4", "5"}) {
            for (int32_t c = 3; c <= Excel_trans_Ergebnisspalte + Excel_trans_Spalten; ++c) {
                const bool eingabe = c >= 4 && c <= 11;  // D to K: wind ... duration
                EXPECT_EQ(var.Range(spalte(c) + r).Value().IsNumber(), eingabe) << spalte(c) << r;
                if (eingabe) EXPECT_NE(text(var, spalte(c) + "1"), "") << spalte(c);
            }
        }
    } else {
        const bool cvar = f.batch == Batch::mit_Leiterdaten;
        const int32_t erste = xlsx::ColumnNumber(cvar ? "BT" : "AH");
        const char* methoden[5] = {"Cigre TB 601", "Cigre TB 207", "Kirn", "Webs",
                                   f.sprache == 1 ? "Kreisring-Stromschiene" : "Tubular busbar"};
        for (int32_t m = 0; m < 5; ++m) {
            const std::string strom = spalte(erste + 2 * m), temp = spalte(erste + 2 * m + 1);
            SCOPED_TRACE(strom);
            const std::string kopf_strom = text(var, strom + "3"), kopf_temp = text(var, temp + "3");
            EXPECT_EQ(kopf_strom.rfind(std::string(methoden[m]) + ": ", 0), 0u) << kopf_strom;
            EXPECT_EQ(kopf_temp.rfind(std::string(methoden[m]) + ": ", 0), 0u) << kopf_temp;
            EXPECT_NE(kopf_strom, kopf_temp);
            if (m < 4) {
                EXPECT_TRUE(Ampere(Wert(mappe, strom + "5")));
                EXPECT_TRUE(Zehntelgrad(Wert(mappe, temp + "6")));
            }
        }
        EXPECT_EQ(text(var, spalte(erste + 10) + "3"), "");

        // The columns the batch reads per row: its parameter tables, and the currents and
        // the mode, whose columns its row reader holds.
        std::map<int32_t, int32_t> gelesen;  // column -> row of fixed_input
        std::vector<const Excel_Parameter*> tabelle;
        for (const auto* t : {&Excel_Parameter_Standort(), &Excel_Parameter_Leiter_Zeilen()})
            for (const Excel_Parameter& p : *t) tabelle.push_back(&p);
        tabelle.push_back(&Excel_Parameter_Leitertemperatur());
        for (const Excel_Parameter* p : tabelle) {
            const int32_t c = cvar ? p->spalte_cvar : p->spalte_cfix;
            if (c && fix.Range("C" + std::to_string(p->zeile_fix)).Value().IsEmpty()) gelesen[c] = p->zeile_fix;
        }
        gelesen[cvar ? 29 : 30] = 44;  // current per sub-conductor
        gelesen[cvar ? 30 : 29] = 45;  // current of the bundle
        gelesen[32] = 47;              // calculated quantity
        for (const auto& [c, zeile] : gelesen)
            EXPECT_EQ(text(var, spalte(c) + "3"), text(fix, "A" + std::to_string(zeile))) << spalte(c);
        for (const char* r : {"5", "6"})
            for (int32_t c = 3; c < erste; ++c)
                if (!var.Range(spalte(c) + r).Value().IsEmpty()) EXPECT_EQ(gelesen.count(c), 1u) << spalte(c) << r;
    }
    buch.Close();
    app.Quit();
}

INSTANTIATE_TEST_SUITE_P(Seven, Templates, ::testing::ValuesIn(kFaelle), [](const auto& info) {
    std::string n = info.param.datei;
    n = n.substr(0, n.size() - 5);
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
});

}  // namespace
