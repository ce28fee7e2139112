// A batch workbook that does not open: both batches, in both languages, name the file and
// its damage in a box and in the stop lines, never a sheet with bad input, and leave the
// file as it was.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>

#include "excel/excel_close.h"
#include "excel/excel_texte.h"
#include "excel_batch_fixture.h"
#include "platform/file/locked_update.h"
#include "platform/file/whole_file.h"
#include "platform/xlsx/allocation_seam.h"
#include "steady_workbook.h"
#include "support/as_user.h"
#include "support/entry_twice.h"
#include "support/stopped_save.h"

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
    // What the workbook layer found, as the line ends it, in German and in English ("" none).
    std::string grund_de;
    std::string grund_en;
};

const std::string kBlatt = "xl/worksheets/sheet1.xml";  // fixed_input
// The cause named once: the kind of damage, then what the zip library found.
const std::string kNichtZip = "Die Datei ist keine Arbeitsmappe oder sie ist beschädigt";
const std::string kNotZip = "The file is no workbook or it is damaged";

const std::vector<Schaden>& Schaeden() {
    static const std::vector<Schaden> s = {
        {"kein_zip.xlsx", [](const std::string& p) { testing_support::WriteFile(p, "Header;Value\n1;2\n"); },
         kNichtZip.c_str(), kNotZip.c_str(), "kein Zip-Archiv", "Not a zip archive"},
        {"abgeschnitten.xlsx",
         [](const std::string& p) {
             const std::string gut = testing_support::ReadFile(p);
             testing_support::WriteFile(p, gut.substr(0, gut.size() / 2));
         },
         kNichtZip.c_str(), kNotZip.c_str(), "kein Zip-Archiv", "Not a zip archive"},
        {"leer.xlsx", [](const std::string& p) { testing_support::WriteFile(p, ""); }, "Die Datei ist leer",
         "The file is empty", "", ""},
        {"ohne_blatt.xlsx", [](const std::string& p) { Entry(p, kBlatt, nullptr); },
         "Der Inhalt der Arbeitsmappe ist beschädigt", "The content of the workbook is damaged",
         "der Teil des Blattes \"fixed_input\" (" + kBlatt + ") fehlt",
         "the part of the sheet \"fixed_input\" (" + kBlatt + ") is missing"},
        {"kein_xml.xlsx",
         [](const std::string& p) {
             static const std::string kaputt = "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/"
                                               "2006/main\"><sheetData><row r=\"1\">";
             Entry(p, kBlatt, &kaputt);
         },
         "Der Inhalt der Arbeitsmappe ist beschädigt", "The content of the workbook is damaged",
         "das Blatt " + kBlatt + " ist kein lesbares XML (Start-end tags mismatch)",
         "the sheet " + kBlatt + " is not readable XML (Start-end tags mismatch)"},
        {"zweimal.xlsx", [](const std::string& p) { testing_support::AddEntryTwice(p, kBlatt, "<x/>"); },
         "Der Inhalt der Arbeitsmappe ist beschädigt", "The content of the workbook is damaged",
         "das Archiv enthält den Eintrag " + kBlatt + " zweimal", "the archive holds the entry " + kBlatt + " twice"},
        {"zu_gross.xlsx",
         [](const std::string& p) {
             // Sparse: more than 256 MB that take no disk space.
             ASSERT_EQ(::truncate(p.c_str(), (off_t{256} << 20) + 1), 0);
         },
         "Die Arbeitsmappe ist zu groß", "The workbook is too large", "die Datei ist größer als 256 MB",
         "the file is larger than 256 MB"},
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
                const std::string& erwartet = de ? s.grund_de : s.grund_en;
                EXPECT_EQ(grund, erwartet.empty() ? "" : ": " + erwartet);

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

// A workbook another user's program is saving in place (an administrator's data folder: root's
// folder 0755, the workbook 0666), stopped halfway past any wait: not read half saved, but
// refused with that reason in the user's language.
TEST_F(SteadyBatch, AWorkbookAnotherProgramIsSavingGivesThatReasonInTheUsersLanguage) {
    if (::geteuid() != 0) GTEST_SKIP() << "files of several users need the superuser";
    const testing_support::Account writer{1001, 1001, {1001}}, reader{1002, 1002, {1002}};
    const std::string state = testing_support::InPlaceSavesIn(dir.path().string(), writer);
    ASSERT_NE(state, "");
    const std::string pfad = dir.file("gespeichert.xlsx");
    xlsx::CreateWorkbook(pfad, {{"fixed_input", {}, {}}, {"variable_input_result", {}, {}}});
    ASSERT_EQ(::chmod(pfad.c_str(), 0666), 0);
    const std::string neu = testing_support::ReadFile(pfad) + std::string(1000, '\0');
    testing_support::StoppedSave save(writer, state, [&] { return static_cast<bool>(whole_file::Write(pfad, neu)); });
    ASSERT_TRUE(save.Stopped());
    EXPECT_TRUE(testing_support::RunAs(reader, [&] {
        // However long the wait, the save does not go on: a short one tests the same.
        whole_file::SetLockWaitForTest(std::chrono::milliseconds(200));
        std::string text;
        try {
            xlsx::Application::CreateObject().Workbooks().Open(pfad);
        } catch (const xlsx::OpenError& e) {
            EXPECT_EQ(e.fault(), xlsx::OpenFault::Unreadable);
            text = Excel_Mappe_Schaden(e, 1) + "\n" + Excel_Mappe_Schaden(e, 2);
        }
        EXPECT_EQ(text, "Die Datei kann nicht gelesen werden: ein anderes Programm speichert die Datei gerade.\n"
                        "The file cannot be read: another program is saving the file.");
    }));
    EXPECT_TRUE(save.Release());
}

// A good workbook that finds no memory as it is read, wherever that happens (the zip
// library, zlib as the archive is checked or as a part is read, a part's buffer): both
// batches name the lack of memory, never damage, in both languages.
TEST_F(SteadyBatch, AWorkbookThatFindsNoMemoryIsToldAsALackOfMemoryInBothBatches) {
    using xlsx::seam::Allocation;
    const std::string pfad = dir.file("gut.xlsx");
    Erzeugen(pfad, Mit_Zeilen(Fix_Webs(), 1));
    for (Allocation wo : {Allocation::ZipLibrary, Allocation::Zlib, Allocation::PartRead, Allocation::PartBuffer}) {
        for (int16_t art : {1, 2}) {
            for (int16_t sprache : {1, 2}) {
                SCOPED_TRACE(std::to_string(static_cast<int>(wo)) + ", batch " + std::to_string(art) + ", LangId " +
                             std::to_string(sprache));
                Excel_Berechnungsart = art;
                LangId = sprache;
                ui.messages.clear();
                xlsx::seam::FailAllocation(wo);
                Starten(pfad);
                xlsx::seam::FailAllocation(Allocation::None);
                ASSERT_EQ(ui.messages.size(), 1u);
                const bool de = sprache == 1;
                EXPECT_EQ(ui.messages[0].title, de ? "Arbeitsmappe nicht geöffnet" : "Workbook not opened");
                EXPECT_TRUE(Endet_mit(ui.messages[0].prompt,
                                      (de ? "kann nicht geöffnet werden:" + nl +
                                                "Der Arbeitsspeicher reicht für die Arbeitsmappe nicht aus."
                                          : "cannot be opened:" + nl + "There is not enough memory for the workbook.") +
                                          nl))
                    << ui.messages[0].prompt;
            }
        }
    }
}
