// Loading the ratings, the remark, the table range, the table wind speeds and the
// measured values.
#include "database/daten_einlesen_zeile.h"
#include "frame/mod01.h"
#include "input/form1.h"
#include "platform/vb/vb.h"

namespace {

constexpr double kKein_Messwert = 9999;

// A measured value stored as it stands, shown with its stored digits; a table without the
// field has none.
void Messwert(const Datensatz_Zeile& z, const char* feld, double& v, ui::TextBox& box) {
    const dao::Value* w = z.Wert(feld);
    v = w ? w->ToDouble() : kKein_Messwert;
    Feld_fehlt_merker = 0;
    box.SetText(v < kKein_Messwert ? z.Zahl_wie_gespeichert(feld) : std::string());
}

}  // namespace

void Bemessung_Bereiche_Messwerte_einlesen(const Datensatz_Zeile& z, Form1& f) {
    Dauerstrombelastbarkeit = z.Double("Dauerstrombelastbarkeit_db");
    f.Bezeichnung15.SetCaption(vb::CStr(Dauerstrombelastbarkeit));
    if (z.Hat_Zahl("Seiltemperatur_max_db")) {
        Seiltemperatur_max = z.Double("Seiltemperatur_max_db");
        f.Label17.SetCaption(vb::Format(Seiltemperatur_max, "##0"));
    } else {
        Seiltemperatur_max = 0;
        f.Label17.SetCaption("");
    }
    Anmerkung = z.Text("Anmerkung_db");
    f.Bezeichnung17.SetCaption(Anmerkung);

    // The table range of the mode loaded: temperatures or currents, in the same boxes.
    if (Leitertemp_Merker == -1) {
        Temp_min = z.Double("Temp_min_db");
        f.Text5.SetText(vb::CStr(Temp_min));
        Temp_max = z.Double("Temp_max_db");
        f.Text6.SetText(vb::CStr(Temp_max));
        Schrittweite_Temp = z.Double("Schrittweite_Temp_db");
    } else if (Stromstaerke_Merker == -1) {
        Strom_min = z.Double("Strom_min_db");
        f.Text5.SetText(vb::CStr(Strom_min));
        Strom_max = z.Double("Strom_max_db");
        f.Text6.SetText(vb::CStr(Strom_max));
        Schrittweite_Strom = z.Double("Schrittweite_Strom_db");
    }

    struct Wind {
        std::string& text;
        double& wert;
        ui::TextBox& box;
    };
    Wind winde[] = {{Wind1, Wind1_Wert, f.Text8},  {Wind2, Wind2_Wert, f.Text9},  {Wind3, Wind3_Wert, f.Text10},
                    {Wind4, Wind4_Wert, f.Text12}, {Wind5, Wind5_Wert, f.Text13}, {Wind6, Wind6_Wert, f.Text38}};
    for (int i = 0; i < 6; ++i) {
        const std::string feld = "Wind" + std::to_string(i + 1) + "_db";
        Wind& w = winde[i];
        if (vb::IsNumeric(z.Text(feld))) {
            w.wert = z.Single(feld);
            w.text = z.Zahl_wie_gespeichert(feld);
            w.box.SetText(w.text);
        } else {
            w.box.SetText("");
            w.text.clear();
        }
    }

    Feld_fehlt_merker = 0;
    Messwert(z, "Messwert_Strom_db", Messwert_Strom, f.Text46);
    Messwert(z, "Messwert_Temperatur_db", Messwert_Temperatur, f.Text47);
}
