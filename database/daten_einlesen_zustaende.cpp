// Loading the changes of state of the transient calculation, up to the first not in use.
#include "database/daten_einlesen_zeile.h"
#include "frame/mod01.h"
#include "input/form1.h"
#include "platform/draw/color.h"
#include "platform/vb/vb.h"

namespace {

struct Zustand {
    int16_t& art;
    double &strom, &temp, &min, &sec;
    std::string &strom_text, &temp_text, &min_text, &sec_text;
};

Zustand Zustand_k(int k) {
    switch (k) {
    case 1: return {Z1_merker, Z1_Strom, Z1_TEMP, Z1_min, Z1_sec, Z1_Strom_Text, Z1_TEMP_Text, Z1_min_Text, Z1_sec_Text};
    case 2: return {Z2_merker, Z2_Strom, Z2_TEMP, Z2_min, Z2_sec, Z2_Strom_Text, Z2_TEMP_Text, Z2_min_Text, Z2_sec_Text};
    case 3: return {Z3_merker, Z3_Strom, Z3_TEMP, Z3_min, Z3_sec, Z3_Strom_Text, Z3_TEMP_Text, Z3_min_Text, Z3_sec_Text};
    case 4: return {Z4_merker, Z4_Strom, Z4_TEMP, Z4_min, Z4_sec, Z4_Strom_Text, Z4_TEMP_Text, Z4_min_Text, Z4_sec_Text};
    case 5: return {Z5_merker, Z5_Strom, Z5_TEMP, Z5_min, Z5_sec, Z5_Strom_Text, Z5_TEMP_Text, Z5_min_Text, Z5_sec_Text};
    default: return {Z6_merker, Z6_Strom, Z6_TEMP, Z6_min, Z6_sec, Z6_Strom_Text, Z6_TEMP_Text, Z6_min_Text, Z6_sec_Text};
    }
}

}  // namespace

void Zustaende_einlesen(const Datensatz_Zeile& z, Form1& f) {
    for (int k = 1; k <= 6; ++k) {
        const Zustand s = Zustand_k(k);
        const std::string n = "Z" + std::to_string(k);
        if (!vb::IsNumeric(z.Text(n + "_merker_db"))) {
            s.art = 0;
            return;
        }
        s.art = z.Integer(n + "_merker_db");
        if (s.art < 1 || s.art > 3) {
            // A kind no row knows is not kept: it would be saved again and counted as in use.
            s.art = 0;
            return;
        }
        ui::Array<ui::OptionButton>& optionen = f.Zustandsoptionen(k);
        for (int e = 1; e <= 3; ++e) optionen(e).SetValue(e == s.art);

        if (s.art != 1) s.strom = z.Double(n + "_Strom_db");
        if (s.art != 2) s.temp = z.Double(n + "_TEMP_db");
        if (s.art != 3) {
            s.min = z.Double(n + "_min_db");
            s.sec = z.Double(n + "_sec_db");
        }

        ui::Array<ui::TextBox>& felder = f.Zustandsfelder(k);
        auto berechnet = [&](int e) { return (s.art == 1 && e == 0) || (s.art == 2 && e == 1) || (s.art == 3 && e >= 2); };
        if (s.art == 1) {
            s.strom_text.clear();
            s.strom = 0;
            felder(0).SetText("");
        } else if (s.art == 2) {
            s.temp_text.clear();
            s.temp = 0;
            felder(1).SetText("");
        } else {
            s.min_text.clear();
            s.min = 0;
            felder(2).SetText("");
            s.sec_text.clear();
            s.sec = 0;
            felder(3).SetText("");
        }
        for (int e = 0; e <= 3; ++e) felder(e).SetEnabled(!berechnet(e));
        for (int e = 0; e <= 3; ++e) felder(e).SetBackColor(berechnet(e) ? Form1::Farbe_grau : draw::vbWindowBackground);

        // Each put runs the field's own change handler, which stores twin and value: the
        // current becomes the shown bundle current divided by the sub-conductors. The
        // stored current is that of one sub-conductor; the box shows the shortest bundle
        // current the handler divides into the same single, the others their stored digits.
        if (!berechnet(0)) {
            const float teil = static_cast<float>(z.Wert(n + "_Strom_db")->ToDouble());
            const int16_t m = Anzahl_Teilleiter >= 1 ? Anzahl_Teilleiter : int16_t{1};
            const double buendel = Kuerzeste_Zahl(s.strom * m, [teil, m](double b) {
                return static_cast<float>(static_cast<double>(static_cast<float>(b)) / m) == teil;
            });
            felder(0).SetText(vb::CStr(buendel));
        }
        if (!berechnet(1)) felder(1).SetText(z.Zahl_wie_gespeichert(n + "_TEMP_db"));
        if (!berechnet(2)) felder(2).SetText(z.Zahl_wie_gespeichert(n + "_min_db"));
        if (!berechnet(3)) felder(3).SetText(z.Zahl_wie_gespeichert(n + "_sec_db"));
    }
}
