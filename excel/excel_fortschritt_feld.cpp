#include "excel/excel_fortschritt_feld.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "platform/draw/surface.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"

namespace {

constexpr std::string_view kAusgelassen = "…";

std::vector<std::string> Zeilen(const std::string& text) {
    std::vector<std::string> zeilen;
    size_t anfang = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        zeilen.push_back(text.substr(anfang, i - anfang));
        // CR LF and LF CR are one break, as the view reads them.
        if (i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n') && text[i + 1] != text[i]) ++i;
        anfang = i + 1;
    }
    zeilen.push_back(text.substr(anfang));
    return zeilen;
}

// The lines one line of text takes in the box, wrapped at its blanks; a word wider than
// the box keeps a line of its own.
int Umbrochen(const draw::Font& schrift, double breite, const std::string& zeile) {
    int n = 1;
    std::string aktuell;
    size_t pos = 0;
    while (pos <= zeile.size()) {
        size_t ende = zeile.find(' ', pos);
        if (ende == std::string::npos) ende = zeile.size();
        const std::string wort = zeile.substr(pos, ende - pos);
        const std::string laenger = aktuell.empty() ? wort : aktuell + " " + wort;
        if (!aktuell.empty() && draw::Measurer().Width(schrift, laenger) > breite) {
            ++n;
            aktuell = wort;
        } else {
            aktuell = laenger;
        }
        pos = ende + 1;
    }
    return n;
}

}  // namespace

std::string Excel_Text_im_Feld(const ui::Label& feld, const std::string& text) {
    // A line takes whole pixels on the screen; the box's sunken frame and the space the
    // view keeps inside it take 4 pixels on each side.
    const double px = sys::Ui().TwipsPerPixelY();
    const double rand = 4 * px;
    const double breite = feld.Width() - 2 * rand;
    const double zeile = std::ceil(draw::Measurer().LineHeight(feld.Font()) / px) * px;
    const int platz = static_cast<int>((feld.Height() - 2 * rand) / zeile);

    const std::vector<std::string> zeilen = Zeilen(text);
    std::vector<int> hoehe;
    int gesamt = 0;
    for (const std::string& z : zeilen) {
        hoehe.push_back(Umbrochen(feld.Font(), breite, z));
        gesamt += hoehe.back();
    }
    if (gesamt <= platz) return text;

    // The first block: up to its empty line.
    size_t kopf = 0;
    int kopf_hoehe = 0;
    while (kopf < zeilen.size() && !zeilen[kopf].empty()) kopf_hoehe += hoehe[kopf++];
    if (kopf < zeilen.size()) kopf_hoehe += hoehe[kopf++];
    if (kopf_hoehe + 1 >= platz) kopf = 0, kopf_hoehe = 0;
    // The last lines below it, as many as fit.
    size_t schluss = zeilen.size();
    int frei = platz - kopf_hoehe - 1;
    while (schluss > kopf && hoehe[schluss - 1] <= frei) frei -= hoehe[--schluss];
    // A last line higher than the box on its own shows its beginning rather than nothing.
    if (schluss == zeilen.size() && schluss > kopf) --schluss;

    const std::string& nl = vb::vbCrLf;
    std::string ergebnis;
    for (size_t i = 0; i < kopf; ++i) ergebnis += zeilen[i] + nl;
    ergebnis += kAusgelassen;
    for (size_t i = schluss; i < zeilen.size(); ++i) ergebnis += nl + zeilen[i];
    return ergebnis;
}
