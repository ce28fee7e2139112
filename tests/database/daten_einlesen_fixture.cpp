#include "daten_einlesen_fixture.h"

#include <sstream>

namespace ladetest {

std::map<std::string, std::string> Fensterinhalt(const Form1& f) {
    std::map<std::string, std::string> m;
    for (const ui::Control* c : f.Controls()) {
        std::string wert;
        switch (c->kind()) {
            case ui::Kind::TextBox: wert = static_cast<const ui::TextBox*>(c)->Text(); break;
            case ui::Kind::CheckBox: wert = std::to_string(static_cast<const ui::CheckBox*>(c)->Value()); break;
            case ui::Kind::OptionButton: wert = static_cast<const ui::OptionButton*>(c)->Value() ? "1" : "0"; break;
            case ui::Kind::ComboBox: wert = std::to_string(static_cast<const ui::ComboBox*>(c)->ListIndex()); break;
            case ui::Kind::Label:
            case ui::Kind::Frame:
            case ui::Kind::CommandButton: wert = c->Caption(); break;
            default: break;
        }
        // Trailing blanks of a stored designation do not show; a hidden control shows nothing.
        while (!wert.empty() && wert.back() == ' ') wert.pop_back();
        if (!c->Visible()) wert.clear();
        std::ostringstream s;
        s << "'" << wert << "' sichtbar=" << c->Visible() << " frei=" << c->Enabled() << " farbe=" << std::hex
          << c->ForeColor() << "/" << c->BackColor();
        m[c->ObjectName()] = s.str();
    }
    return m;
}

std::map<std::string, std::string> Eingaben() {
    std::map<std::string, std::string> m;
    // Six significant digits: the columns hold single precision.
    auto d = [&](const char* n, double v) {
        std::ostringstream s;
        s.precision(6);
        s << v;
        m[n] = s.str();
    };
    auto t = [&](const char* n, const std::string& v) { m[n] = "'" + v + "'"; };
    // The writer stores an empty designation as one blank; trailing blanks do not count.
    auto ohne_blanks = [](std::string v) {
        while (!v.empty() && v.back() == ' ') v.pop_back();
        return v;
    };
#define KYT_D(x) d(#x, x)
#define KYT_T(x) t(#x, x)
    KYT_D(rechnung_cigre601_merker); KYT_D(rechnung_cigre207_merker); KYT_D(rechnung_webs_merker);
    KYT_D(rechnung_kirn_merker); KYT_D(rechnung_TBB_merker);
    KYT_T(Projekt); KYT_T(Datum); KYT_T(Bearbeiter); KYT_T(Abteilung);
    KYT_D(Hoehe_ueber_NN); KYT_D(Winkel_S_S); KYT_D(Seilrichtung_Nord); KYT_D(Windgeschwindigkeit);
    KYT_D(Winkel_W_S); KYT_D(Windrichtung_Nord); KYT_D(Umgebungstemperatur); KYT_D(Umgebungstemperaturmerker);
    KYT_D(Globalstrahlung); KYT_D(Emissionsverhaeltnis); KYT_D(Netzfrequenz); KYT_D(Bodentemp); KYT_D(Bodenart);
    KYT_D(Bewoelkungsgrad); KYT_D(Feldlaenge); KYT_D(Hoehendifferenz); KYT_D(geo_laeng); KYT_D(geo_laeng_zeit);
    KYT_D(geogr_Breite); KYT_D(Tag); KYT_D(Monat); KYT_D(Stunden); KYT_D(Minuten); KYT_D(Absorptionsverhaeltnis);
    KYT_D(Anzahl_Teilleiter); KYT_D(Leitertemp); KYT_D(Leitertemp_Merker); KYT_D(Stromstaerke_Merker);
    KYT_D(Stromstaerkebuendel_Merker); KYT_D(Umgebtemp_merker1); KYT_D(Umgebtemp_merker2);
    if (vb::IsNumeric(Stromstaerke)) d("Stromstaerke", vb::CDbl(Stromstaerke));
    else t("Stromstaerke", Stromstaerke);
    if (vb::IsNumeric(Stromstaerke_Buendel)) d("Stromstaerke_Buendel", vb::CDbl(Stromstaerke_Buendel));
    else t("Stromstaerke_Buendel", Stromstaerke_Buendel);
    KYT_D(conductor_type); KYT_D(conductor_shape); t("Bezeichnung1", ohne_blanks(Bezeichnung1)); t("Bezeichnung2", ohne_blanks(Bezeichnung2));
    t("Norm", ohne_blanks(Norm));
    KYT_D(Normjahr); KYT_D(Normmonat); KYT_D(Seilquerschnitt); KYT_D(Seildurchmesser); KYT_D(Dauerstrombelastbarkeit);
    KYT_D(Seiltemperatur_max); t("Anmerkung", ohne_blanks(Anmerkung)); KYT_D(DrahtdurchmesserLeiter); KYT_D(Dichte_Leiterwerkstoff1);
    KYT_D(c_leiter20); KYT_D(beta_leiter20); KYT_D(DC_Resist_Leiter); KYT_D(T_Koeff_DC_Resist_Leiter_linear);
    KYT_D(DCR_20); KYT_D(DrahtzahlLeiter); KYT_D(DrahtlagenzahlLeiter); KYT_D(Mantelquerschnitt);
    KYT_D(DrahtzahlTraeger); KYT_D(DrahtdurchmesserTraeger); KYT_D(KerndurchmesserTraeger);
    KYT_D(KernquerschnittTraeger); KYT_D(Dichte_traegerwerkstoff1); KYT_D(c_traeger20); KYT_D(beta_traeger20);
    KYT_D(DC_Resist_traeger); KYT_D(T_Koeff_DC_Resist_traeger_linear); KYT_D(T_Koeff_DC_Resist_Leiter_quadrat);
    KYT_D(T_Koeff_DC_Resist_traeger_quadrat); KYT_D(ACDC_R_Option_Merker); KYT_D(ACR_Frequenz_Qulim);
    KYT_D(ACR1); KYT_D(ACR2); KYT_D(ACR3); KYT_D(ACR4); KYT_D(ACR5); KYT_D(ACR6);
    KYT_D(TACR1); KYT_D(TACR2); KYT_D(TACR3); KYT_D(TACR4); KYT_D(TACR5); KYT_D(TACR6);
    KYT_D(GMR); KYT_D(GMR_Merker); KYT_D(radialthermalconductivity_unter_KPT); KYT_D(KniepunktTemperatur);
    KYT_D(radialthermalconductivity_ueber_KPT);
    KYT_D(Temp_min); KYT_D(Temp_max); KYT_D(Schrittweite_Temp); KYT_D(Strom_min); KYT_D(Strom_max);
    KYT_D(Schrittweite_Strom); KYT_D(Messwert_Strom); KYT_D(Messwert_Temperatur);
    KYT_T(Wind1); KYT_T(Wind2); KYT_T(Wind3); KYT_T(Wind4); KYT_T(Wind5); KYT_T(Wind6);
    KYT_D(Wind1_Wert); KYT_D(Wind2_Wert); KYT_D(Wind3_Wert); KYT_D(Wind4_Wert); KYT_D(Wind5_Wert); KYT_D(Wind6_Wert);
    KYT_D(Gravi_merker); KYT_D(Formel_merker); KYT_D(wzsz_merker);
    KYT_D(Z1_merker); KYT_D(Z1_Strom); KYT_D(Z1_TEMP); KYT_D(Z1_min); KYT_D(Z1_sec);
    KYT_D(Z2_merker); KYT_D(Z2_Strom); KYT_D(Z2_TEMP); KYT_D(Z2_min); KYT_D(Z2_sec);
    KYT_D(Z3_merker); KYT_D(Z3_Strom); KYT_D(Z3_TEMP); KYT_D(Z3_min); KYT_D(Z3_sec);
    KYT_D(Z4_merker); KYT_D(Z4_Strom); KYT_D(Z4_TEMP); KYT_D(Z4_min); KYT_D(Z4_sec);
    KYT_D(Z5_merker); KYT_D(Z5_Strom); KYT_D(Z5_TEMP); KYT_D(Z5_min); KYT_D(Z5_sec);
    KYT_D(Z6_merker); KYT_D(Z6_Strom); KYT_D(Z6_TEMP); KYT_D(Z6_min); KYT_D(Z6_sec);
#undef KYT_D
#undef KYT_T
    return m;
}

std::string Unterschiede(const std::map<std::string, std::string>& vorher,
                         const std::map<std::string, std::string>& nachher) {
    std::string u;
    for (const auto& [name, wert] : vorher) {
        const auto it = nachher.find(name);
        const std::string neu = it == nachher.end() ? "(fehlt)" : it->second;
        if (neu != wert) u += name + ": " + wert + " -> " + neu + "\n";
    }
    return u;
}

}  // namespace ladetest
