// Busbar printout, second routine, first half: the conductor and material grid of page 1.
#include "frame/mod01.h"
#include "platform/vb/vb.h"
#include "printing/seitenrahmen.h"
#include "printing/tbb_ausdruck_daten.h"
#include "printing/tbb_ausdruck_teile.h"

namespace druck::schiene {

namespace {

// A code outside the known ones prints no text in the value column.
std::string Codetext(const Zweisprachig* texte, int anzahl, int code) {
    if (code < 0 || code >= anzahl) return {};
    return Text(texte[code].de, texte[code].en);
}

}  // namespace

void Leiterdaten(draw::Surface& s, Fehlerschwanz& schritt) {
    schritt([] { Ursprung(0, -4950); });
    for (const Strich& st : Leiter_Striche) schritt([&] { Zeichnen(s, st); });
    for (const Beschriftung& b : Leiter_Labels) schritt([&] { Zeichnen(s, b); });
    // The texts of the conductor, each in its field of the grid.
    const auto text = [&](int x, int y, const std::string& t) {
        schritt([&] { Posten_im_Feld(s, x, y, 8, true, t, Feld_im_Gitter(x, y, Leiter_Striche)); });
    };
    text(3600, 11150, Codetext(Leiterart, 5, conductor_type));
    text(3600, 11450, Codetext(Leiteroberflaeche, 3, conductor_shape));
    text(3600, 11750, vb::Trim(Bezeichnung1));
    text(7200, 11750, vb::Trim(Norm));
    text(3600, 12050, vb::Trim(Bezeichnung2));
    schritt([&] { Posten(s, 7200, 12050, 8, true, vb::Format(Normjahr, "0000")); });
    schritt([&] { Posten(s, 10200, 12050, 8, true, vb::Format(Normmonat, "00")); });
    schritt([&] { Posten(s, 3600, 12350, 8, true, vb::FormatSingle(Seilquerschnitt, "####0")); });
    schritt([&] { Posten(s, 3600, 12650, 8, true, vb::FormatSingle(Seildurchmesser, "####0")); });
    schritt([&] {
        // A rating that shows as 0 is a missing one.
        const std::string wert = vb::FormatSingle(Dauerstrombelastbarkeit, "#####0");
        Posten(s, 8600, 12350, 8, true, wert == "0" || wert == "-0" ? "-" : wert);
    });
    schritt([&] {
        Posten(s, 8600, 12650, 8, true, Seiltemperatur_max == 0 ? "-" : vb::FormatSingle(Seiltemperatur_max, "##0.0"));
    });
    for (const Beschriftung& b : Material_Labels) schritt([&] { Zeichnen(s, b); });
    schritt([&] { Posten(s, 3600, 13250, 8, true, vb::FormatSingle(DrahtdurchmesserLeiter, "######0.0#")); });
    schritt([&] { Posten(s, 3600, 13550, 8, true, vb::Format(Dichte_Leiterwerkstoff1, "#####0")); });
    schritt([&] { Posten(s, 3600, 13850, 8, true, vb::Format(c_leiter20, "###0")); });
    schritt([&] { Posten(s, 3600, 14150, 8, true, vb::Format(beta_leiter20, "####0.##")); });
    schritt([&] { Posten(s, 3600, 14450, 8, true, vb::FormatSingle(DC_Resist_Leiter, "###0.00#")); });
    schritt([&] { Posten(s, 3600, 14750, 8, true, vb::Format(T_Koeff_DC_Resist_Leiter_linear, "###0.00#")); });
}

}  // namespace druck::schiene
