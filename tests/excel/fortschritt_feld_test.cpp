// The batch window's progress box holds 15 lines with the built-in measurer: 3180 twips
// less 4 pixels (60 twips) at top and bottom, a line of 8.25 pt 189.75 twips, 13 whole
// pixels (195 twips) on the screen. A longer text keeps its first block and its last
// lines below a "…".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "excel/excel_fortschritt_feld.h"
#include "excel/frm_excel_IO.h"
#include "platform/system/ui_service.h"
#include "platform/ui/form.h"

namespace {

const std::string nl = "\r\n";

std::string Text(const std::vector<std::string>& zeilen) {
    std::string t;
    for (size_t i = 0; i < zeilen.size(); ++i) t += (i ? nl : "") + zeilen[i];
    return t;
}

std::vector<std::string> Nummern(int von, int bis) {
    std::vector<std::string> z;
    for (int i = von; i <= bis; ++i) z.push_back("Zeile " + std::to_string(i));
    return z;
}

TEST(ExcelFortschrittFeld, ALongTextKeepsItsFirstBlockAndItsLastLines) {
    sys::RecordingUi ui;
    ui::ResetDefaults();
    const ui::Label& feld = ui::Default<frm_excel_IO>().Label1;
    const std::vector<std::string> kopf = {"Arbeitsmappe:", "/daten/mappe.xlsx", "wird geöffnet.", ""};
    // 102 characters: 8415 twips, one line; 20 of them joined by blanks wrap onto 16 lines.
    const std::string breit(102, 'x');
    std::string sehr_breit = breit;
    for (int i = 1; i < 20; ++i) sehr_breit += " " + breit;

    struct Fall {
        const char* name;
        std::vector<std::string> zeilen, gezeigt;
    };
    auto mit = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const Fall faelle[] = {
        {"15 lines stay", mit(kopf, Nummern(1, 11)), mit(kopf, Nummern(1, 11))},
        {"16 lines: the block, the mark, the last 10", mit(kopf, Nummern(1, 12)),
         mit(mit(kopf, {"…"}), Nummern(3, 12))},
        {"30 lines", mit(kopf, Nummern(1, 26)), mit(mit(kopf, {"…"}), Nummern(17, 26))},
        // A first block that leaves no room below it is not kept.
        {"no empty line", Nummern(1, 20), mit({"…"}, Nummern(7, 20))},
        {"a line that wraps takes its lines", mit(kopf, mit(Nummern(1, 5), {breit + " " + breit, "Ende"})),
         mit(kopf, mit(Nummern(1, 5), {breit + " " + breit, "Ende"}))},
        {"a line that wraps is left out whole", mit(kopf, mit(Nummern(1, 9), {breit + " " + breit, "Ende"})),
         mit(mit(kopf, {"…"}), mit(Nummern(3, 9), {breit + " " + breit, "Ende"}))},
        // A last line higher than the box shows its beginning.
        {"a last line higher than the box", mit(kopf, mit(Nummern(1, 5), {sehr_breit})),
         mit(kopf, {"…", sehr_breit})},
        {"a wide line of its own", mit(kopf, mit(Nummern(1, 9), {breit, breit})),
         mit(kopf, mit(Nummern(1, 9), {breit, breit}))},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(Excel_Text_im_Feld(feld, Text(f.zeilen)), Text(f.gezeigt));
    }
    ui::ResetDefaults();
}

}  // namespace
