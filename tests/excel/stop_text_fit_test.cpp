// Every stop of both batches, in both languages: its lines show whole in the batch
// window's box, which has no scroll bar. The box holds the lines that fit at its width
// and height; a text longer than that keeps the workbook's lines at its top and its last
// lines, the stop's, below a "…".
#include <cmath>

#include "platform/draw/surface.h"
#include "stop_cases.h"

using namespace excel_test;

namespace {

const std::string nl = vb::vbCrLf;

std::vector<std::string> Zeilen(const std::string& text) {
    std::vector<std::string> z;
    size_t a = 0;
    for (size_t e; (e = text.find(nl, a)) != std::string::npos; a = e + nl.size()) z.push_back(text.substr(a, e - a));
    z.push_back(text.substr(a));
    return z;
}

// The lines the box shows the text in (each line wrapped at the box's width, a line of
// whole screen pixels), and the lines it holds (4 pixels of frame and margin on each side).
int Zeilen_im_Feld(const ui::Label& feld, const std::string& text) {
    const double breite = feld.Width() - 120;
    int n = 0;
    for (const std::string& z : Zeilen(text))
        n += std::max(1, static_cast<int>(std::ceil(draw::Measurer().Width(feld.Font(), z) / breite)));
    return n;
}
int Platz(const ui::Label& feld) {
    const double zeile = std::ceil(draw::Measurer().LineHeight(feld.Font()) / 15) * 15;
    return static_cast<int>((feld.Height() - 120) / zeile);
}

}  // namespace

TEST_F(SteadyBatch, EveryLineOfEveryStopOfBothBatchesShowsWholeInItsBox) {
    int n = 0;
    for (const Stopp& s : Stopps()) {
        for (int16_t sprache : {1, 2}) {
            SCOPED_TRACE(std::string(s.name) + ", LangId " + std::to_string(sprache));
            const std::string pfad = Stopp_Mappe(dir.path() / ("stopp" + std::to_string(++n)));
            ui.beiDoEvents = nullptr;
            s.vorbereiten(pfad, ui.beiDoEvents);
            Stopp_Lauf_vorbereiten(s, sprache);
            ui.messages.clear();
            Starten(pfad);
            ui.beiDoEvents = nullptr;

            const std::string anfang = s.anfang[sprache - 1];
            const size_t ab = Fortschritt_Text1.rfind(anfang);
            ASSERT_NE(ab, std::string::npos) << Fortschritt_Text1;
            const std::string stopp = Fortschritt_Text1.substr(ab);
            const ui::Label& feld = ui::Default<frm_excel_IO>().Label1;
            const std::string gezeigt = feld.Caption();
            // The stop whole at the end of the box, the workbook named at its top, all of it
            // inside the box.
            EXPECT_TRUE(Endet_mit(gezeigt, stopp)) << gezeigt;
            EXPECT_NE(gezeigt.find(pfad), std::string::npos) << gezeigt;
            EXPECT_LE(Zeilen_im_Feld(feld, gezeigt), Platz(feld)) << gezeigt;
            // What the box leaves out is marked.
            if (gezeigt != Fortschritt_Text1) EXPECT_NE(gezeigt.find(nl + "…" + nl), std::string::npos) << gezeigt;
        }
    }
}
