#include "database/daten_einlesen_zeile.h"

#include <cmath>
#include <functional>

#include "database/datensatz_format.h"
#include "frame/modul_h.h"
#include "platform/vb/vb.h"

namespace {

std::string klein(const std::string& s) { return vb::LCase(s); }

// Runs a conversion; any runtime error of it becomes a Ladefehler of the field.
template <class F>
auto wandeln(const std::string& feld, F f) -> decltype(f()) {
    try {
        return f();
    } catch (const vb::VbError&) {
        throw Ladefehler{feld};
    }
}

}  // namespace

Datensatz_Zeile::Datensatz_Zeile(const dao::Recordset& rs) {
    const dao::Fields f = rs.Fields();
    for (int i = 0; i < f.Count(); ++i) felder_[klein(f(i).Name())] = f(i).Value();
}

bool Datensatz_Zeile::Hat(const std::string& feld) const { return felder_.count(klein(feld)) != 0; }

const dao::Value* Datensatz_Zeile::Wert(const std::string& feld) const {
    const auto it = felder_.find(klein(feld));
    return it == felder_.end() ? nullptr : &it->second;
}

std::string Datensatz_Zeile::Stumm(const std::string& feld) const {
    const dao::Value* w = Wert(feld);
    if (!w || w->IsNull()) return "";
    return w->ToString();
}

std::string Datensatz_Zeile::Text(const std::string& feld) const {
    // A missing field is reported by the field reader itself, on the row still standing.
    if (!Hat(feld)) return Modul01_GetField(feld);
    return Stumm(feld);
}

double Datensatz_Zeile::Double(const std::string& feld) const {
    return wandeln(feld, [&] { return vb::CDbl(Stumm(feld)); });
}
std::string Datensatz_Zeile::Zahl_wie_gespeichert(const std::string& feld) const { return vb::CStr(Double(feld)); }
float Datensatz_Zeile::Single(const std::string& feld) const {
    return wandeln(feld, [&] { return vb::CSng(Stumm(feld)); });
}
int16_t Datensatz_Zeile::Integer(const std::string& feld) const {
    return wandeln(feld, [&] { return vb::CInt(Stumm(feld)); });
}
int16_t Datensatz_Zeile::Integer_ueber_Single(const std::string& feld) const {
    return wandeln(feld, [&] { return vb::CInt(static_cast<double>(vb::CSng(Stumm(feld)))); });
}
int32_t Datensatz_Zeile::Long(const std::string& feld) const {
    return wandeln(feld, [&] { return vb::CLng(Stumm(feld)); });
}
bool Datensatz_Zeile::Wahrheitswert(const std::string& feld) const {
    return wandeln(feld, [&] { return vb::CBool(Stumm(feld)); });
}
bool Datensatz_Zeile::Numerisch(const std::string& feld) const { return vb::IsNumeric(Stumm(feld)); }
bool Datensatz_Zeile::Hat_Zahl(const std::string& feld) const { return vb::IsNumeric(Text(feld)); }

double Kuerzeste_Zahl(double naeherung, const std::function<bool(double)>& passt) {
    if (naeherung == 0 || !std::isfinite(naeherung)) return naeherung;
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(naeherung))));
    for (int stellen = 1; stellen <= 15; ++stellen) {
        // Rounded to this many significant digits; the power of ten taken whole, never
        // as an inexact fraction.
        const int k = stellen - 1 - exponent;
        const double zahl = k >= 0 ? std::round(naeherung * std::pow(10.0, k)) / std::pow(10.0, k)
                                   : std::round(naeherung / std::pow(10.0, -k)) * std::pow(10.0, -k);
        if (passt(zahl)) return zahl;
    }
    return naeherung;
}

Methoden_im_Datensatz Methoden_lesen(const Datensatz_Zeile& z) {
    auto flag = [&](const char* feld) { return wandeln(feld, [&] { return Methodenflag(z.Stumm(feld)); }); };
    Methoden_im_Datensatz m;
    m.tb601 = flag("rechnung_cigre601_merker_db");
    m.tb207 = flag("rechnung_cigre207_merker_db");
    m.webs = flag("rechnung_webs_merker_db");
    m.kirn = flag("rechnung_kirn_merker_db");
    m.tbb = flag("rechnung_TBB_merker_db");
    return m;
}

int Betriebsart_lesen(const Datensatz_Zeile& z) {
    int art = 0;
    if (z.Wahrheitswert("Leitertemp_Merker_db")) art = 1;
    if (z.Wahrheitswert("Stromstaerke_Merker_db")) art = 2;
    if (z.Wahrheitswert("Stromstaerkebuendel_Merker_db")) art = 3;
    return art;
}

void Datensatz_pruefen(const Datensatz_Zeile& z) {
    auto getestet = [&](const char* feld, const std::function<void()>& wandlung) {
        if (z.Numerisch(feld)) wandlung();
    };
    auto single = [&](const char* feld) { getestet(feld, [&] { z.Single(feld); }); };
    auto doppelt = [&](const char* feld) { getestet(feld, [&] { z.Double(feld); }); };
    auto ganz = [&](const char* feld) { getestet(feld, [&] { z.Integer(feld); }); };

    const Methoden_im_Datensatz m = Methoden_lesen(z);
    const bool alt = !m.irgendeine();

    // Site, weather, load and mode.
    if (m.webs == 1 || m.kirn == 1 || alt) {
        doppelt("geogr_Breite_db");
        doppelt("geo_laeng_db");
        doppelt("geo_laeng_zeit_db");
        getestet("Tag_db", [&] { z.Long("Tag_db"); });
        ganz("Monat_db");
        ganz("Stunden_db");
        ganz("Minuten_db");
    }
    z.Integer("Umgebungstemperaturmerker_db");
    if (m.kirn == 1 || alt) {
        for (const char* feld : {"Bodentemp_db", "Bodenart_db", "Bewoelkungsgrad_db", "Feldlaenge_db", "Hoehendifferenz_db"})
            z.Double(feld);
    }
    single("Netzfrequenz_db");
    z.Double("Emissionsverhaeltnis_db");
    if (m.tb601 == 1 || m.tb207 == 1 || m.tbb == 1) z.Double("Absorptionsverhaeltnis_db");
    z.Integer("Anzahl_Teilleiter_db");
    const int art = Betriebsart_lesen(z);
    if (art == 1) z.Double("Leitertemp_db");
    if (art == 2 || art == 3) z.Double("Stromstaerke_db");
    z.Integer("Umgebtemp_merker1_db");
    z.Integer("Umgebtemp_merker2_db");

    // Conductor data.
    z.Integer("Normjahr_db");
    z.Integer("Normmonat_db");
    const int16_t typ = z.Integer("conductor_type_db");
    z.Integer("conductor_shape_db");
    z.Double("Seilquerschnitt_db");
    z.Double("Seildurchmesser_db");
    const bool gmr = m.tb601 == 1 && (typ == 1 || typ == 2 || typ == 4);
    if (gmr) {
        z.Double("GMR_Merker_db");
        single("GMR_db");
    }
    doppelt("DC_Resist_Leiter_db");
    doppelt("T_Koeff_DC_Resist_Leiter_linear_db");
    if (m.tb601 == 1 || m.tb207 == 1) {
        for (const char* feld : {"DrahtzahlLeiter_db", "DrahtlagenzahlLeiter_db", "DrahtzahlTraeger_db"})
            getestet(feld, [&] { z.Integer_ueber_Single(feld); });
        for (const char* feld : {"DrahtdurchmesserLeiter_db", "Mantelquerschnitt_db", "Dichte_Leiterwerkstoff1_db",
                                 "c_leiter20_db", "beta_leiter20_db", "DrahtdurchmesserTraeger_db",
                                 "KerndurchmesserTraeger_db", "KernquerschnittTraeger_db"})
            single(feld);
    }
    if (gmr) {
        single("radialthermalconductivity_unter_KPT_db");
        if (typ != 1) {
            single("KniepunktTemperatur_db");
            single("radialthermalconductivity_ueber_KPT_db");
        }
    }

    // Resistance model.
    if (m.tbb == 1) {
        single("DrahtdurchmesserLeiter_db");
        single("Dichte_Leiterwerkstoff1_db");
    } else if (m.tb601 == 1 || m.tb207 == 1 || m.webs == 1 || m.kirn == 1) {
        ganz("ACDC_R_Option_Merker_db");
        single("ACR_Frequenz_Qulim_db");
        for (int i = 1; i <= 6; ++i) {
            single(("ACR" + std::to_string(i) + "_db").c_str());
            single(("TACR" + std::to_string(i) + "_db").c_str());
        }
    }

    // Ratings, ranges, winds and measured values.
    z.Double("Dauerstrombelastbarkeit_db");
    if (art == 1) {
        for (const char* feld : {"Temp_min_db", "Temp_max_db", "Schrittweite_Temp_db"}) z.Double(feld);
    } else if (art == 2 || art == 3) {
        for (const char* feld : {"Strom_min_db", "Strom_max_db", "Schrittweite_Strom_db"}) z.Double(feld);
    }
    for (int i = 1; i <= 6; ++i) single(("Wind" + std::to_string(i) + "_db").c_str());
    // Stored values read as they stand: a missing field has its default, a Null none.
    for (const char* feld : {"Messwert_Strom_db", "Messwert_Temperatur_db"})
        if (const dao::Value* w = z.Wert(feld)) wandeln(feld, [&] { return w->ToDouble(); });
    for (const char* feld : {"Gravi_merker1_db", "Formel_merker1_db", "wzsz_merker_db"})
        if (const dao::Value* w = z.Wert(feld)) wandeln(feld, [&] { return w->ToInteger(); });

    // Changes of state, up to the first one not in use.
    for (int k = 1; k <= 6; ++k) {
        const std::string n = "Z" + std::to_string(k);
        if (!z.Numerisch(n + "_merker_db")) break;
        const int16_t kind = z.Integer(n + "_merker_db");
        if (kind < 1 || kind > 3) break;
        if (kind != 1) z.Double(n + "_Strom_db");
        if (kind != 2) z.Double(n + "_TEMP_db");
        if (kind != 3) {
            z.Double(n + "_min_db");
            z.Double(n + "_sec_db");
        }
    }
}
