#pragma once
// The field layouts of the data-set tables, in field order: the calculation data set
// (user tables and the quick-access table "worst_cases") and the short-circuit data set
// (user tables and the standard-case table "st_cases").
#include <cstdint>
#include <string>
#include <vector>

#include "platform/dao/dao.h"

struct DatensatzFeld {
    std::string name;
    int16_t type;  // dao::dbText, dbInteger, dbSingle, dbDouble
    int32_t size;  // Text only
};

inline std::string Datensatzfeld_Nummeriert(const char* vorn, int n, const char* hinten) {
    return vorn + std::to_string(n) + hinten;
}

inline std::vector<DatensatzFeld> Berechnungsdatensatz_Felder() {
    using namespace dao;
    std::vector<DatensatzFeld> f;
    auto T = [&](const char* n, int32_t size) { f.push_back({n, dbText, size}); };
    auto S = [&](const char* n) { f.push_back({n, dbSingle, 0}); };
    auto I = [&](const char* n) { f.push_back({n, dbInteger, 0}); };
    auto D = [&](const char* n) { f.push_back({n, dbDouble, 0}); };
    T("Projekt_db", 100); T("Datum_db", 20); T("Bearbeiter_db", 100); T("Abteilung_db", 100);
    S("rechnung_cigre601_merker_db"); S("rechnung_cigre207_merker_db"); S("rechnung_webs_merker_db");
    S("rechnung_kirn_merker_db"); S("rechnung_TBB_merker_db"); S("Hoehe_ueber_NN_db"); S("Winkel_S_S_db");
    S("geogr_Breite_db"); S("geo_laeng_db"); S("geo_laeng_zeit_db");
    I("Tag_db"); I("Monat_db"); I("Stunden_db"); I("Minuten_db");
    S("Windgeschwindigkeit_db"); S("Winkel_W_S_db"); S("Umgebungstemperatur_db");
    I("Umgebungstemperaturmerker_db"); I("Umgebtemp_merker1_db"); I("Umgebtemp_merker2_db");
    S("Bodentemp_db"); S("Bodenart_db"); S("Globalstrahlung_db"); I("Globalstrahlung_Merker_db");
    S("Bewoelkungsgrad_db"); S("Feldlaenge_db"); S("Netzfrequenz_db"); S("Hoehendifferenz_db");
    S("Emissionsverhaeltnis_db"); S("Absorptionsverhaeltnis_db"); S("Anzahl_Teilleiter_db"); S("Stromstaerke_db");
    I("Stromstaerke_Merker_db"); S("Stromstaerkebuendel_Merker_db"); S("Leitertemp_db"); I("Leitertemp_Merker_db");
    T("Bezeichnung1_db", 100); T("Bezeichnung2_db", 100); T("Norm_db", 100); I("Normjahr_db"); I("Normmonat_db");
    S("conductor_type_db"); S("conductor_shape_db"); S("Seilquerschnitt_db"); S("Seildurchmesser_db"); S("GMR_db");
    S("GMR_Merker_db"); S("ACDC_R_Option_Merker_db"); S("DCR_20_db"); S("ACR_Frequenz_Qulim_db");
    for (int i = 1; i <= 6; ++i) {
        S(Datensatzfeld_Nummeriert("ACR", i, "_db").c_str());
        S(Datensatzfeld_Nummeriert("TACR", i, "_db").c_str());
    }
    S("DrahtzahlLeiter_db"); S("DrahtdurchmesserLeiter_db"); S("DrahtlagenzahlLeiter_db"); S("Mantelquerschnitt_db");
    D("Dichte_Leiterwerkstoff1_db"); D("c_leiter20_db"); D("beta_leiter20_db"); D("DC_Resist_Leiter_db");
    D("T_Koeff_DC_Resist_Leiter_linear_db"); D("T_Koeff_DC_Resist_Leiter_quadrat_db");
    S("DrahtzahlTraeger_db"); S("DrahtdurchmesserTraeger_db"); S("KerndurchmesserTraeger_db");
    S("KernquerschnittTraeger_db");
    D("Dichte_traegerwerkstoff1_db"); D("c_traeger20_db"); D("beta_traeger20_db"); D("DC_Resist_traeger_db");
    D("T_Koeff_DC_Resist_traeger_linear_db"); D("T_Koeff_DC_Resist_traeger_quadrat_db");
    S("Dauerstrombelastbarkeit_db"); S("Seiltemperatur_max_db"); T("Anmerkung_db", 250);
    S("KniepunktTemperatur_db"); S("radialthermalconductivity_unter_KPT_db");
    S("radialthermalconductivity_ueber_KPT_db");
    S("Temp_min_db"); S("Temp_max_db"); I("Schrittweite_Temp_db"); S("Strom_min_db"); S("Strom_max_db");
    I("Schrittweite_Strom_db");
    for (const char* w : {"Wind1_db", "Wind2_db", "Wind3_db", "Wind4_db", "Wind5_db", "Wind6_db"}) S(w);
    S("Messwert_Strom_db"); S("Messwert_Temperatur_db");
    I("Gravi_merker1_db"); I("Formel_merker1_db"); I("wzsz_merker_db");
    for (int z = 1; z <= 6; ++z)
        for (const char* s : {"_merker_db", "_Strom_db", "_TEMP_db", "_min_db", "_sec_db"})
            S(Datensatzfeld_Nummeriert("Z", z, s).c_str());
    for (int i = 139; i <= 148; ++i) T(Datensatzfeld_Nummeriert("Reserve_", i, "_Text").c_str(), 100);
    for (int i = 149; i <= 179; ++i) S(Datensatzfeld_Nummeriert("Reserve_", i, "_single").c_str());
    return f;
}

inline std::vector<DatensatzFeld> KS_Datensatz_Felder() {
    using namespace dao;
    std::vector<DatensatzFeld> f;
    auto T = [&](std::string n, int32_t size) { f.push_back({std::move(n), dbText, size}); };
    auto S = [&](std::string n) { f.push_back({std::move(n), dbSingle, 0}); };
    auto I = [&](std::string n) { f.push_back({std::move(n), dbInteger, 0}); };
    auto D = [&](std::string n) { f.push_back({std::move(n), dbDouble, 0}); };
    T("Projekt_ks", 100); T("Datum_ks", 20); T("Bearbeiter_ks", 100); T("Abteilung_ks", 100);
    S("Frequenz_ks"); I("Strombegrenzschalter_ks"); S("Ith"); S("T_k"); I("generatornah"); S("IK2"); S("IK");
    S("Kappa"); I("Anzahl_KS_fluesse"); S("TK1"); S("TK2"); S("TK3"); I("Leiter_Bmittel"); S("Tkr"); S("Ithr");
    S("theta_b"); S("theta_e"); S("A_Leiter"); I("Leitermaterial_ks"); S("Dichte_rho"); S("waermekapaz");
    S("TK20_ks"); S("kappa20_ks"); T("Werkstoff_ks", 50); T("Nennquerschnitt_ks", 50); T("Norm_ks", 50);
    I("Normjahr_ks"); I("Normmonat_ks"); S("Seilquerschnitt_ks"); S("Mantelquerschnitt_ks");
    // Reserves: numbered by ordinal minus 23.
    for (int n = 11; n <= 16; ++n) D(Datensatzfeld_Nummeriert("Reserve_", n, "_double"));
    for (int n = 17; n <= 30; ++n) S(Datensatzfeld_Nummeriert("Reserve_", n, "_single"));
    for (int n = 31; n <= 40; ++n) T(Datensatzfeld_Nummeriert("Reserve_", n, "_Text"), 100);
    for (int n = 41; n <= 126; ++n) S(Datensatzfeld_Nummeriert("Reserve_", n, "_single"));
    return f;
}
