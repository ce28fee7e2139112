// The parameter table of the steady workbooks.
#include "excel/excel_parameter.h"

#include <algorithm>

#include "excel/excel_state.h"
#include "frame/mod01.h"

bool Excel_TB601() { return rechnung_cigre601_merker == 1; }
bool Excel_TB207() { return rechnung_cigre207_merker == 1; }
bool Excel_TBB() { return rechnung_TBB_merker == 1; }
bool Excel_Kirn() { return rechnung_kirn_merker == 1; }
bool Excel_Webs() { return rechnung_webs_merker == 1; }

namespace {

using U = Umwandlung;
using R = Sonderregel;
using parameterbau::Bereich;
using parameterbau::Code;
using parameterbau::Physik;
namespace PM = physik_meldung;

bool Immer(bool) { return true; }
bool Webs_Kirn(bool) { return Excel_Webs() || Excel_Kirn(); }
bool Kirn(bool) { return Excel_Kirn(); }
bool Cigre_TBB(bool) { return Excel_TB601() || Excel_TB207() || Excel_TBB(); }

bool Modell(int16_t m, bool offen) { return ACDC_R_Option_Merker == m || (offen && Excel_variabel_Merker_offen(50)); }
bool Typ(int16_t t, bool offen) { return conductor_type == t || (offen && Excel_variabel_Merker_offen(48)); }
bool Typ2oder4(bool offen) { return Typ(2, offen) || Typ(4, offen); }

bool TB601(bool) { return Excel_TB601(); }
bool TB601_GMR(bool offen) { return Excel_TB601() && (GMR_Merker == 1 || (offen && Excel_variabel_Merker_offen(51))); }
bool TB601_M1(bool offen) { return Excel_TB601() && Modell(1, offen); }
bool TB601_M2(bool offen) { return Excel_TB601() && Modell(2, offen); }
bool DCR20(bool offen) { return TB601_M1(offen) || Excel_TB207() || Excel_Kirn() || Excel_Webs(); }
bool Lagen(bool offen) { return (TB601_M1(offen) && Typ(2, offen)) || (Excel_TB207() && Typ(2, offen)); }
bool Mantel(bool offen) { return TB601_M1(offen) || Excel_TB207(); }
bool DCResist(bool offen) { return TB601_M1(offen) || Excel_TBB() || Excel_Webs(); }
bool TKoeffLin(bool offen) {
    return TB601_M1(offen) || Excel_TB207() || Excel_TBB() || Excel_Kirn() || Excel_Webs();
}
bool TB601_Typ24(bool offen) { return Excel_TB601() && Typ2oder4(offen); }

constexpr int16_t nicht = 0;

Excel_Parameter Zahl(int16_t zeile, int16_t index, int16_t cfix, int16_t cvar, U art, void* wert, std::string* text,
                     bool (*gebraucht)(bool), R regel = R::Keine) {
    return Excel_Parameter{zeile, index, cfix, cvar, art, wert, text, false, 0, 0, nullptr, nullptr, nullptr,
                           nullptr, nullptr, nullptr, regel, false, false, 0, 0, gebraucht};
}
// A conductor row: column C on "fixed_input", its column in rows with conductor data.
Excel_Parameter Leiter(int16_t zeile, int16_t index, int16_t spalte, U art, void* wert, std::string* text,
                       bool (*gebraucht)(bool), R regel = R::Keine) {
    Excel_Parameter p = Zahl(zeile, index, nicht, spalte, art, wert, text, gebraucht, regel);
    p.leiterdaten = true;
    return p;
}

}  // namespace

const std::vector<Excel_Parameter>& Excel_Parameter_Standort() {
    static const std::vector<Excel_Parameter> t{
        Bereich(Zahl(19, 0, 4, 4, U::Double_aus_Single, &Hoehe_ueber_NN, &Hoehe_ueber_NN_Text, Immer, R::Hoehe), 0,
                4500, "Maximalwert Höhe = 4500 m über N.N. , Minimalwert = 0 !", nullptr,
                "Maximum value: height above sea level = 4500 m , minimum value = 0 !", nullptr),
        Bereich(Zahl(20, 1, 5, 5, U::Double_aus_Single, &Seilrichtung_Nord, &Seilrichtung_Nord_Text, Immer,
                     R::Seilrichtung),
                0, 360, "Maximalwert für Winkel Seil/Nord beträgt 360° !", "Minimalwert für Winkel beträgt 0° !",
                "Maximum value for angle conductor to north is 360° !",
                "Minimum value for angle conductor to north is 0° !"),
        Bereich(Zahl(21, 2, 6, 6, U::Double_aus_Single, &geogr_Breite, &geogr_Breite_Text, Webs_Kirn), -90, 90,
                "Maximalwert geogr. Breite beträgt + 90° (Nordpol),",
                "Minimalwert geogr. Breite beträgt - 90° (Südpol).", "Maximum value for latitude is + 90° (north pole)!",
                "Minimum value for latitude is - 90° (south pole)!"),
        [] {
            Excel_Parameter p = Bereich(
                Zahl(22, 3, 7, 7, U::Double_aus_Single, &geo_laeng, &geo_laeng_Text, Webs_Kirn), -180, 180,
                "Maximalwert geogr. Länge beträgt + 180 °,", "Minimalwert geogr. Länge beträgt - 180°",
                "Maximum value for longitude is + 180° !", "Minimum value for longitude is - 180°!");
            p.zeile_de1 = "Maximalwert geogr. Länge beträgt + 180°,";
            return p;
        }(),
        Bereich(Zahl(23, 4, 8, 8, U::Double_aus_Single, &geo_laeng_zeit, &geo_laeng_zeit_Text, Webs_Kirn), -180, 180,
                "Maximalwert geogr. Länge der Ortszeit-Zone beträgt + 180 °,",
                "Minimalwert geogr. Länge der Ortszeit-Zone beträgt - 180°",
                "Maximum value for longitude of local standard time zone is + 180° ,",
                "Minimum value for longitude of local standard time zone is - 180°!"),
        Physik(Zahl(25, 5, 10, 10, U::Double_aus_Single, &Windgeschwindigkeit, &Windgeschwindigkeit_Text, Immer),
               PM::Windgeschwindigkeit),
        Bereich(Zahl(26, 6, 11, 11, U::Double_aus_Single, &Windrichtung_Nord, &Windrichtung_Nord_Text, Immer,
                     R::Windrichtung),
                0, 360, "Maximalwert für Winkel Wind/Nord beträgt 360° !",
                "Minimalwert für Winkel Wind/Nord beträgt 0° !", "Maximum value for angle wind to north is 360° !",
                "Minimum value for angle wind to north is 0° !"),
        Physik(Zahl(27, 7, 12, 12, U::Double_aus_Single, &Umgebungstemperatur, &Umgebungstemperatur_Text, Immer),
               PM::Umgebungstemperatur),
        Physik(Zahl(28, 8, 13, 13, U::Double_aus_Single, &Bodentemp, &Bodentemp_Text, Kirn), PM::Bodentemperatur),
        Bereich(Zahl(29, 9, 14, 14, U::Double_aus_Single, &Bodenart, &Bodenart_Text, Kirn), 0.01, 1,
                "Maximalwert für Bodenbeschaffenheit beträgt 1,0", "Minimalwert für Bodenbeschaffenheit beträgt 0,01.",
                "Maximum value for ground reflectivity / albedo / albedo is 1,0 ",
                "Minimum value for ground reflectivity / albedo / albedo is 0,01."),
        Bereich(Zahl(30, 10, 15, 15, U::Double_aus_Single, &Globalstrahlung, &Globalstrahlung_Text, Immer,
                     R::Strahlung),
                physikalisch::Globalstrahlung, "Maximalwert für Globalstrahlung beträgt {max},",
                "Minimalwert für Globalstrahlung beträgt {min}.", "Maximum value for solar heating is {max} W /qm ",
                "Minimum value for solar heating is {min} W /qm ."),
        [] {
            Excel_Parameter p =
                Bereich(Zahl(31, 11, 16, 16, U::Double_aus_Single, &Bewoelkungsgrad, &Bewoelkungsgrad_Text, Kirn),
                        0.001, 1.001, "Maximalwert für Bewölkungsgrad beträgt 1",
                        "Minimalwert für Bewölkungsgrad beträgt 0,01.", "Maximum value for clearness ratio is 1 ",
                        "Minimum value for clearness ratio is 0,01 .");
            p.zeile_en2 = "Minimum value for clearness ratio is 0,01.";
            return p;
        }(),
        Bereich(Zahl(33, 12, 18, 18, U::Long, &Tag, &Tag_Text, Webs_Kirn), 1, 31,
                "Maximalwert für Tag des Monats beträgt 31,", "Minimalwert für Tag des Monats beträgt 1.",
                "Maximum value for day of the month is 31 ", "Minimum value for day of the month is 1."),
        Bereich(Zahl(34, 13, 19, 19, U::Integer, &Monat, &Monat_Text, Webs_Kirn), 1, 12,
                "Maximalwert für Monat beträgt 12", "Minimalwert für Monat beträgt 1.", "Maximum value for month is 12",
                "Minimum value for month is 1."),
        Bereich(Zahl(35, 14, 20, 20, U::Integer, &Stunden, &Stunden_Text, Webs_Kirn), 0, 24,
                "Maximalwert für Stunde beträgt 24,", "Minimalwert für Stunde beträgt 0.", "Maximum value for hour is 24",
                "Minimum value for hour is 0."),
        Bereich(Zahl(36, 15, 21, 21, U::Integer, &Minuten, &Minuten_Text, Webs_Kirn), 0, 59,
                "Maximalwert für Minute beträgt 59,", "Minimalwert für Minute beträgt 0.",
                "Maximum value for minute is 59", "Minimum value for minute is 0."),
        Bereich(Zahl(38, 16, 23, 23, U::Double_aus_Single, &Feldlaenge, &Feldlaenge_Text, Kirn), 1, 9999,
                "Maximalwert für Spannfeldlänge beträgt 9999 m,", "Minimalwert für Spannfeldlänge beträgt 1 m.",
                "Maximum value for span length is 9999", "Minimum value for span length is 1."),
        Bereich(Zahl(39, 17, 24, 24, U::Double_aus_Single, &Hoehendifferenz, &Hoehendifferenz_Text, Kirn), -1000,
                1000, "Maximalwert für Höhendifferenz beträgt 1000 m,",
                "Minimalwert für Höhendifferenz beträgt -1000 m.", "Maximum value for difference of altitude is 1000",
                "Minimum value for difference of altitude is -1000."),
        Zahl(40, 18, 25, 25, U::Double_aus_Single, &Netzfrequenz, &Netzfrequenz_Text, Immer, R::Frequenz),
        Bereich(Zahl(41, 19, 26, 26, U::Double_aus_Single, &Emissionsverhaeltnis, &Emissionsverhaeltnis_Text, Immer),
                0.3, 0.9, "Maximalwert für Emissionsverhaeltnis beträgt 0,9",
                "Minimalwert für Emissionsverhaeltnis beträgt 0,3 .", "Maximum value for emissivity is 0,9",
                "Minimum value for emissivity is 0,3"),
        Bereich(Zahl(42, 20, 27, 27, U::Double_aus_Single, &Absorptionsverhaeltnis, &Absorptionsverhaeltnis_Text,
                     Cigre_TBB),
                0.3, 0.9, "Maximalwert für Absorptionsverhaeltnis beträgt 0,9",
                "Minimalwert für Absorptionsverhaeltnis beträgt 0,3 .", "Maximum value for absorptivity is 0,9",
                "Minimum value for absorptivity is 0,3"),
        Bereich(Zahl(43, 21, 28, 28, U::Integer, &Anzahl_Teilleiter, &Anzahl_Teilleiter_Text, Immer, R::Anzahl), 1, 8,
                "Minimalwert für Anzahl Teilleiter beträgt 1", "Maximalwert für Anzahl Teilleiter beträgt 8.",
                "Minimum value for number of conductors is 1", "maximum value for number of conductors is 8"),
    };
    return t;
}

const Excel_Parameter& Excel_Parameter_Leitertemperatur() {
    static const Excel_Parameter p =
        Physik(Zahl(46, 22, 31, 31, U::Double_aus_Single, &Leitertemp, &Leitertemp_Text, Immer), PM::Leitertemperatur);
    return p;
}

namespace {
std::vector<Excel_Parameter> Leiter_fix() {
    std::vector<Excel_Parameter> t{
        Code(Leiter(54, 48, 38, U::Integer, &conductor_type, &conductor_type_Text, Immer), 1, 4, true),
        Code(Leiter(55, 49, 39, U::Integer, &conductor_shape, &conductor_shape_Text, Immer), 1, 2, true),
        Physik(Leiter(57, 27, 40, U::Double_aus_Single, &Seildurchmesser, &Seildurchmesser_Text, Immer),
               PM::Seildurchmesser),
        Code(Leiter(61, 50, 44, U::Integer, &ACDC_R_Option_Merker, &ACDC_R_Option_Merker_Text, TB601), 1, 2, true),
        Code(Leiter(58, 51, 41, U::Integer, &GMR_Merker, &GMR_Merker_Text, TB601), 0, 1, false),
        Leiter(59, 52, 42, U::Single, &GMR, &GMR_Text, TB601_GMR, R::GMR),
        Leiter(62, 28, 45, U::Double_aus_Single, &DCR_20, &DCR_20_Text, DCR20, R::Positiv),
        Bereich(Leiter(63, 53, 46, U::Single, &ACR_Frequenz_Qulim, &ACR_Frequenz_Qulim_Text, TB601_M2), 0, 100,
                nullptr, nullptr, nullptr, nullptr),
    };
    float* acr[12] = {&ACR1, &TACR1, &ACR2, &TACR2, &ACR3, &TACR3, &ACR4, &TACR4, &ACR5, &TACR5, &ACR6, &TACR6};
    std::string* acr_text[12] = {&ACR1_Text, &TACR1_Text, &ACR2_Text, &TACR2_Text, &ACR3_Text, &TACR3_Text,
                                 &ACR4_Text, &TACR4_Text, &ACR5_Text, &TACR5_Text, &ACR6_Text, &TACR6_Text};
    for (int16_t i = 0; i < 12; ++i)
        t.push_back(Leiter(static_cast<int16_t>(64 + i), static_cast<int16_t>(54 + i), static_cast<int16_t>(47 + i),
                           U::Single, acr[i], acr_text[i], TB601_M2));
    for (const Excel_Parameter& p : {
             Physik(Leiter(78, 30, 60, U::Double_aus_Single, &DrahtdurchmesserLeiter, &DrahtdurchmesserLeiter_Text,
                           Cigre_TBB),
                    PM::Drahtdurchmesser),
             Leiter(79, 31, 61, U::Integer, &DrahtlagenzahlLeiter, &DrahtlagenzahlLeiter_Text, Lagen, R::Lagen),
             Physik(Leiter(80, 32, 62, U::Double_aus_Single, &Mantelquerschnitt, &Mantelquerschnitt_Text, Mantel),
                    PM::Querschnitt),
             Leiter(84, 47, 63, U::Double_aus_Single, &DC_Resist_Leiter, &DC_Resist_Leiter_Text, DCResist, R::Positiv),
             Leiter(85, 43, 64, U::Double_aus_Single, &T_Koeff_DC_Resist_Leiter_linear,
                    &T_Koeff_DC_Resist_Leiter_linear_Text, TKoeffLin, R::Positiv),
             Leiter(86, 45, 65, U::Double_aus_Single, &T_Koeff_DC_Resist_Leiter_quadrat,
                    &T_Koeff_DC_Resist_Leiter_quadrat_Text, TB601_M1),
             Physik(Leiter(87, 35, 66, U::Double_aus_Single, &KerndurchmesserTraeger, &KerndurchmesserTraeger_Text,
                           TB601_Typ24),
                    PM::Kerndurchmesser),
             Leiter(97, 66, 68, U::Single, &radialthermalconductivity_unter_KPT,
                    &radialthermalconductivity_unter_KPT_Text, TB601),
             Leiter(98, 67, 69, U::Single, &KniepunktTemperatur, &KniepunktTemperatur_Text, TB601_Typ24),
             Leiter(99, 68, 70, U::Single, &radialthermalconductivity_ueber_KPT,
                    &radialthermalconductivity_ueber_KPT_Text, TB601_Typ24),
         })
        t.push_back(p);
    return t;
}
}  // namespace

const std::vector<Excel_Parameter>& Excel_Parameter_Leiter_fix() {
    static const std::vector<Excel_Parameter> t = Leiter_fix();
    return t;
}

const std::vector<Excel_Parameter>& Excel_Parameter_Leiter_Zeilen() {
    // The rows read the conductor columns in column order: AO and AP before AR.
    static const std::vector<Excel_Parameter> t = [] {
        std::vector<Excel_Parameter> z = Leiter_fix();
        std::stable_sort(z.begin(), z.end(),
                         [](const Excel_Parameter& a, const Excel_Parameter& b) { return a.spalte_cvar < b.spalte_cvar; });
        return z;
    }();
    return t;
}
