#pragma once
// Steady batch workbooks built and read back with openpyxl, and a batch window driven
// through its start button with a scripted dialog service.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engines/steady/webs_module.h"
#include "excel/excel_state.h"
#include "excel/excel_verbindung.h"
#include "excel/frm_excel_IO.h"
#include "frame/mod01.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"
#include "support/reference_cases.h"
#include "support/temp_dir.h"

namespace excel_test {

inline const std::string& Python() {
    static const std::string python = [] {
        for (std::string c : {"/usr/bin/python3", "python3"}) {
            if (std::system((c + " -c \"import openpyxl\" >/dev/null 2>&1").c_str()) == 0) return c;
        }
        return std::string();
    }();
    return python;
}

inline std::string Run(const std::string& args) {
    const std::string cmd = Python() + " '" KYT_SOURCE_DIR "/tests/excel/steady_workbook.py' " + args;
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        pclose(p);
    }
    return out;
}

// A cell of the workbook a test builds: a number or a text.
struct Zelle {
    std::string blatt, adresse;
    bool zahl;
    std::string wert;
};
inline Zelle F(const std::string& adresse, double v) { return {"fixed_input", adresse, true, vb::Str(v)}; }
inline Zelle F(const std::string& adresse, const std::string& t) { return {"fixed_input", adresse, false, t}; }
inline Zelle V(const std::string& adresse, double v) { return {"variable_input_result", adresse, true, vb::Str(v)}; }
inline Zelle V(const std::string& adresse, const std::string& t) { return {"variable_input_result", adresse, false, t}; }

inline void Erzeugen(const std::string& pfad, const std::vector<Zelle>& zellen) {
    std::string liste;
    for (const Zelle& z : zellen) {
        const std::string art = z.wert == "<drop>" ? "drop" : (z.zahl ? "n" : "s");
        liste += z.blatt + "\t" + z.adresse + "\t" + art + "\t" + (z.zahl ? vb::Trim(z.wert) : z.wert) + "\n";
    }
    testing_support::WriteFile(pfad + ".cells", liste);
    Run("make '" + pfad + ".cells' '" + pfad + "'");
}

// Non-empty cells of a sheet: address -> (kind n/s/f, value text); style marks under "#...".
inline std::map<std::string, std::pair<char, std::string>> Lesen(const std::string& pfad, const std::string& blatt) {
    std::map<std::string, std::pair<char, std::string>> m;
    const std::string out = Run("dump '" + pfad + "' '" + blatt + "'");
    size_t pos = 0;
    while (pos < out.size()) {
        size_t end = out.find('\n', pos);
        if (end == std::string::npos) end = out.size();
        const std::string line = out.substr(pos, end - pos);
        pos = end + 1;
        const size_t t1 = line.find('\t');
        if (t1 == std::string::npos) continue;
        if (line[0] == '#') {
            m[line.substr(0, t1)] = {'#', line.substr(t1 + 1)};
            continue;
        }
        const size_t t2 = line.find('\t', t1 + 1);
        m[line.substr(0, t1)] = {line[t1 + 1], line.substr(t2 + 1)};
    }
    return m;
}

// The value text of one cell of what Lesen read, "" for an empty cell.
inline std::string Wert(const std::map<std::string, std::pair<char, std::string>>& m, const std::string& a) {
    auto it = m.find(a);
    return it == m.end() ? std::string() : it->second.second;
}

inline bool Endet_mit(const std::string& text, const std::string& ende) {
    return text.size() >= ende.size() && text.compare(text.size() - ende.size(), ende.size(), ende) == 0;
}

// The stop lines of a batch whose workbook could not be saved, by language (LangId).
inline std::string Stopp_nicht_gespeichert(int sprache) {
    return sprache == 1 ? "Excel-Berechnung wurde abgebrochen:\r\n"
                          "Die Berechnungsergebnisse konnten nicht in der Arbeitsmappe gespeichert werden.\r\n"
                          "Die Arbeitsmappe wurde ohne die Ergebnisse geschlossen.\r\n"
                          "Bitte prüfen Sie, ob die Arbeitsmappe gespeichert werden kann,\r\n"
                          "und starten Sie anschließend die Berechnung erneut.\r\n"
                        : "Excel calculation was stopped:\r\nthe results could not be saved in the workbook.\r\n"
                          "The workbook was closed without the results.\r\n"
                          "Please check that the workbook can be saved\r\nand start the calculation once more.\r\n";
}

inline std::map<std::string, std::string> Eintraege(const std::string& pfad) {
    std::map<std::string, std::string> m;
    const std::string out = Run("entries '" + pfad + "'");
    size_t pos = 0;
    while (pos < out.size()) {
        size_t end = out.find('\n', pos);
        const std::string line = out.substr(pos, end - pos);
        pos = end + 1;
        const size_t t = line.find('\t');
        if (t != std::string::npos) m[line.substr(0, t)] = line.substr(t + 1);
    }
    return m;
}

// The detail lines of a German cell message (between the refused value and the request
// to correct it).
inline std::string Detail(const std::string& prompt) {
    const std::string nl = vb::vbCrLf;
    const std::string a = "Inkorrekter Eingabewert:" + nl;
    const size_t p = prompt.find(a);
    const size_t wert_ende = prompt.find(nl, p + a.size());
    const size_t ende = prompt.rfind(nl + "Bitte korrigieren Sie ihre Eingabe !");
    return prompt.substr(wert_ende + 2, ende - wert_ende - 2);
}

// A dialog service whose event pump can act like the user during a batch.
class BatchUi : public sys::RecordingUi {
public:
    std::function<void()> beiDoEvents;
    int doEvents = 0;
    void DoEvents() override {
        ++doEvents;
        if (beiDoEvents) beiDoEvents();
    }
};

class SteadyBatch : public ::testing::Test {
protected:
    void SetUp() override {
        if (Python().empty()) GTEST_SKIP() << "no Python with openpyxl";
        vb::SetDecimalSeparatorForTest(',');
        LangId = 1;
        INI_Datei = dir.file("vzm_8261.ini");
        Datenordner = dir.file("daten");
        Berechnungsdaten_Verzeichnis = dir.path().string();
        Excel_Berechnungsart = 1;
        Berechnungsmodus = 2;
        Excel_Leiterdaten_Merker = 2;
        Excel_geschlossen_Merker = 0;
        Excel_Abbruch_Merker = 0;
        // A test's event-pump hook may read the row counter before the batch sets it.
        Excel_Datenzeile = 0;
        Reset_Eingaben_aktiv = vbTrue;
        Aufbau_Form1_aktiv = vbTrue;
        frm_excel_IO_Hoehe = 10700;
        Vollbildmodus = 1;
        // Inputs no workbook carries.
        WebsKirnReferenceConductor();
        Tb601ReferenceConductor();
        wi_v_wi_merker = 0;
    }
    void TearDown() override {
        ui::Default<frm_excel_IO>().Unload();
        vb::SetDecimalSeparatorForTest(0);
    }

    // Chooses the workbook in the dialog and clicks the start button.
    void Starten(const std::string& pfad) {
        ui.fileReplies.push_back(pfad);
        ui::Default<frm_excel_IO>().Command1.UserClick();
    }

    // A fresh copy of the workbook VORLAGE, opened, with cells of fixed_input (column C) set
    // in memory (an empty value: read per row).
    void Kopie_oeffnen(const std::string& vorlage, const std::vector<std::pair<int, xlsx::Value>>& fix) {
        const std::string pfad = dir.file("arbeit.xlsx");
        std::filesystem::copy_file(vorlage, pfad, std::filesystem::copy_options::overwrite_existing);
        Excel_Arbeitsmappe_Pfad = pfad;
        Excel_start();
        ASSERT_TRUE(Excel_Arbeitsmappe_oeffnen(pfad));
        Excel_Arbeitsblatt_Name = "fixed_input";
        ASSERT_TRUE(Excel_Arbeitsblatt_waehlen("fixed_input"));
        for (const auto& [zeile, wert] : fix) Excel_Arbeitsblatt.Cells(zeile, 3).Value(wert);
    }

    std::vector<std::string> Meldungen() const {
        std::vector<std::string> m;
        for (const auto& x : ui.messages) m.push_back(x.prompt);
        return m;
    }

    testing_support::TempDir dir;
    BatchUi ui;
};

}  // namespace excel_test
