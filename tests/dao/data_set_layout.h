#pragma once
// The 180-field layout of a calculation data-set table, as the data-set tables are
// made: name, type code and (for Text) size, in field order.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/dao/dao.h"

namespace dao_test {

struct FieldSpec {
    std::string name;
    int16_t type;
    int32_t size;  // Text only
};

// prefix + number + suffix
inline std::string Numbered(const char* prefix, int n, const char* suffix) {
    std::string s = prefix;
    s += std::to_string(n);
    s += suffix;
    return s;
}

inline std::vector<FieldSpec> DataSetLayout() {
    using namespace dao;
    std::vector<FieldSpec> f;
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
        f.push_back({Numbered("ACR", i, "_db"), dbSingle, 0});
        f.push_back({Numbered("TACR", i, "_db"), dbSingle, 0});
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
    for (int z = 1; z <= 6; ++z) {
        for (const char* s : {"_merker_db", "_Strom_db", "_TEMP_db", "_min_db", "_sec_db"})
            f.push_back({Numbered("Z", z, s), dbSingle, 0});
    }
    for (int i = 139; i <= 148; ++i) f.push_back({Numbered("Reserve_", i, "_Text"), dbText, 100});
    for (int i = 149; i <= 179; ++i) f.push_back({Numbered("Reserve_", i, "_single"), dbSingle, 0});
    return f;
}

// Creates a table with the layout: every field created first, then appended.
inline void CreateDataSetTable(dao::Database& db, const std::string& name) {
    const auto layout = DataSetLayout();
    dao::TableDef td = db.CreateTableDef(name);
    std::vector<dao::Field> fields;
    for (const auto& s : layout) fields.push_back(td.CreateField(s.name, s.type, s.size));
    for (const auto& f : fields) td.Fields().Append(f);
    db.TableDefs().Append(td);
}

}  // namespace dao_test
