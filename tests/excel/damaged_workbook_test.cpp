// A batch workbook that does not open: both batches, in both languages, name the file and
// its damage in a box and in the stop lines, never a sheet with bad input, and leave the
// file as it was.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>

#include "excel/excel_close.h"
#include "excel/excel_texte.h"
#include "excel_batch_fixture.h"
#include "support/as_user.h"

using namespace excel_test;

namespace {

const std::string nl = vb::vbCrLf;

// Replaces (content given) or removes (nullptr) one entry of a workbook.
void Entry(const std::string& pfad, const std::string& name, const std::string* content) {
    int err = 0;
    zip_t* z = zip_open(pfad.c_str(), 0, &err);
    ASSERT_NE(z, nullptr);
    const zip_int64_t i = zip_name_locate(z, name.c_str(), 0);
    ASSERT_GE(i, 0) << name;
    if (content)
        ASSERT_EQ(zip_file_replace(z, static_cast<zip_uint64_t>(i),
                                   zip_source_buffer(z, content->data(), content->size(), 0), 0),
                  0);
    else
        ASSERT_EQ(zip_delete(z, static_cast<zip_uint64_t>(i)), 0);
    ASSERT_EQ(zip_close(z), 0);
}

struct Schaden {
    const char* name;
    std::function<void(const std::string& pfad)> machen;  // makes the damaged file from a good workbook
    const char* de;
    const char* en;
    // What the workbook layer found, as the line ends it: exactly this, or, where a library's
    // own text follows, beginning with it ("" any text).
    std::string grund;
    bool genau;
};

const std::string kBlatt = "xl/worksheets/sheet1.xml";  // fixed_input

const std::vector<Schaden>& Schaeden() {
    static const std::vector<Schaden> s = {
        {"kein_zip.xlsx", [](const std::string& p) { testing_support::WriteFile(p, "Header;Value\n1;2\n"); },
         "Die Datei ist keine Arbeitsmappe (kein Zip-Archiv) oder sie ist beschädigt",
         "The file is no workbook (no zip archive) or it is damaged", "", false},
        {"abgeschnitten.xlsx",
         [](const std::string& p) {
             const std::string gut = testing_support::ReadFile(p);
             testing_support::WriteFile(p, gut.substr(0, gut.size() / 2));
         },
         "Die Datei ist keine Arbeitsmappe (kein Zip-Archiv) oder sie ist beschädigt",
         "The file is no workbook (no zip archive) or it is damaged", "", false},
        {"leer.xlsx", [](const std::string& p) { testing_support::WriteFile(p, ""); }, "Die Datei ist leer",
         "The file is empty", "", true},
        {"ohne_blatt.xlsx", [](const std::string& p) { Entry(p, kBlatt, nullptr); },
         "Der Inhalt der Arbeitsmappe ist beschädigt", "The content of the workbook is damaged",
         "the part of the sheet \"fixed_input\" (" + kBlatt + ") is missing", true},
        {"kein_xml.xlsx",
         [](const std::string& p) {
             static const std::string kaputt = "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/"
                                               "2006/main\"><sheetData><row r=\"1\">";
             Entry(p, kBlatt, &kaputt);
         },
         "Der Inhalt der Arbeitsmappe ist beschädigt", "The content of the workbook is damaged",
         "the sheet " + kBlatt + " is not readable XML (", false},
        {"zu_gross.xlsx",
         [](const std::string& p) {
             // Sparse: more than 256 MB that take no disk space.
             ASSERT_EQ(::truncate(p.c_str(), (off_t{256} << 20) + 1), 0);
         },
         "Die Arbeitsmappe ist zu groß", "The workbook is too large", "the file is larger than 256 MB", true},
    };
    return s;
}

}  // namespace

TEST_F(SteadyBatch, AWorkbookThatDoesNotOpenIsNamedWithItsDamageInBothBatchesAndLanguages) {
    const char* const batches[] = {"steady", "transient"};
    for (int16_t art : {1, 2}) {
        for (int16_t sprache : {1, 2}) {
            for (const Schaden& s : Schaeden()) {
                SCOPED_TRACE(std::string(batches[art - 1]) + ", LangId " + std::to_string(sprache) + ", " + s.name);
                const std::string pfad = dir.file(std::to_string(art) + std::to_string(sprache) + s.name);
                xlsx::CreateWorkbook(pfad, {{"fixed_input", {}, {}}, {"variable_input_result", {}, {}}});
                s.machen(pfad);
                const auto groesse = std::filesystem::file_size(pfad);
                const std::string vorher = groesse < (1u << 20) ? testing_support::ReadFile(pfad) : "";
                Excel_Berechnungsart = art;
                LangId = sprache;
                ui.messages.clear();
                Starten(pfad);

                const bool de = sprache == 1;
                const std::string kopf = (de ? "Die Excel-Arbeitsmappe" : "The excel workbook") + nl + pfad + nl +
                                         (de ? "kann nicht geöffnet werden:" : "cannot be opened:") + nl +
                                         (de ? s.de : s.en);
                const std::string fuss = "." + nl;
                // One box, the file and its damage; no box of a missing sheet.
                ASSERT_EQ(ui.messages.size(), 1u);
                const std::string box = ui.messages[0].prompt;
                EXPECT_EQ(ui.messages[0].title, de ? "Arbeitsmappe nicht geöffnet" : "Workbook not opened");
                ASSERT_EQ(box.rfind(kopf, 0), 0u) << box;
                ASSERT_TRUE(Endet_mit(box, fuss)) << box;
                const std::string grund = box.substr(kopf.size(), box.size() - kopf.size() - fuss.size());
                if (s.genau && s.grund.empty()) EXPECT_EQ(grund, "");
                else if (s.genau) EXPECT_EQ(grund, ": " + s.grund);
                else EXPECT_EQ(grund.rfind(": " + s.grund, 0), 0u) << grund;
                if (!s.genau) {
                    EXPECT_GT(grund.size(), 2 + s.grund.size()) << "what the library found is named";
                    EXPECT_EQ(grund.find('\n'), std::string::npos);
                }

                const std::string phase1 = de ? "Arbeitsmappe:" + nl + pfad + nl + "wird geöffnet." + nl + nl
                                              : "Excel workbook: " + nl + pfad + nl + "will be opened." + nl + nl;
                const std::string stopp =
                    de ? "Excel-Berechnung wurde abgebrochen:" + nl + box + "Bitte prüfen Sie die Arbeitsmappe" + nl +
                             "und starten Sie anschließend die Berechnung erneut." + nl
                       : "Excel calculation was stopped:" + nl + box + "Please check the workbook" + nl +
                             "and start the calculation afterwards one more time." + nl;
                frm_excel_IO& f = ui::Default<frm_excel_IO>();
                EXPECT_EQ(f.Label1.Caption(), phase1 + stopp);
                EXPECT_EQ(f.Bezeichnung7.Caption(), "0,0");
                EXPECT_EQ(Eingabe_ok, vbFalse);
                EXPECT_EQ(std::filesystem::file_size(pfad), groesse);
                if (!vorher.empty()) EXPECT_EQ(testing_support::ReadFile(pfad), vorher);
            }
        }
    }
}

// A workbook the system does not let this user read: the reason in the user's language,
// the system's own text after it. Read as a user whom the permission binds (an ordinary one
// where the tests run as root, who reads any file).
TEST_F(SteadyBatch, AWorkbookTheUserMayNotReadGivesTheReasonInTheUsersLanguage) {
    const std::string pfad = dir.file("gesperrt.xlsx");
    xlsx::CreateWorkbook(pfad, {{"fixed_input", {}, {}}, {"variable_input_result", {}, {}}});
    ASSERT_EQ(::chmod(pfad.c_str(), 0), 0);
    ASSERT_EQ(::chmod(dir.path().c_str(), 0711), 0);
    EXPECT_TRUE(testing_support::RunAs(testing_support::BoundUser(), [&] {
        std::string text;
        try {
            xlsx::Application::CreateObject().Workbooks().Open(pfad);
        } catch (const xlsx::OpenError& e) {
            text = Excel_Mappe_Schaden(e, 1) + "\n" + Excel_Mappe_Schaden(e, 2);
        }
        const std::string system = std::strerror(EACCES);
        EXPECT_EQ(text, "Die Datei kann nicht gelesen werden: keine Berechtigung (" + system + ").\n" +
                            "The file cannot be read: " + system + ".");
    }));
}
