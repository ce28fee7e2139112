#include "support/reference_cases.h"

#include <cstdint>

#include "engines/steady/webs_module.h"
#include "frame/mod01.h"

void Tb601ReferenceConductor() {
    Umgebungstemperatur = 35.0;
    Windgeschwindigkeit = 0.6;
    Winkel_Wind_Leiter = 90.0;
    Hoehe_ueber_NN = 0.0;
    Globalstrahlung = 1000.0;
    Erdbeschleunigung = 9.80665;
    Emissionsverhaeltnis = 0.5;
    Absorptionsverhaeltnis = 0.5;
    Netzfrequenz = 50.0;
    conductor_type = 2;
    conductor_shape = 1;
    GMR = 0.0f;
    GMR_Merker = 0;
    DrahtlagenzahlLeiter = 3;
    Mantelquerschnitt = 490.0;
    Seildurchmesser = 30.6;
    KerndurchmesserTraeger = 10.2;
    DrahtdurchmesserLeiter = 3.4;
    ACDC_R_Option_Merker = 1;
    DCR_20 = 0.0590;
    DC_Resist_Leiter = 28.264;
    T_Koeff_DC_Resist_Leiter_linear = 4.03;
    T_Koeff_DC_Resist_Leiter_quadrat = 0.0;
    KniepunktTemperatur = 0.0f;
    radialthermalconductivity_unter_KPT = 2.0f;
    radialthermalconductivity_ueber_KPT = 2.0f;
    ACR1 = ACR2 = ACR3 = ACR4 = ACR5 = ACR6 = 0.0f;
    TACR1 = TACR2 = TACR3 = TACR4 = TACR5 = TACR6 = 0.0f;
}

void Tb601ReferenceMasses() {
    DrahtzahlLeiter = 54;
    Dichte_Leiterwerkstoff1 = 2703;
    c_leiter20 = 897;
    beta_leiter20 = 0.38;
    DrahtzahlTraeger = 7;
    Dichte_traegerwerkstoff1 = 7780;
    DrahtdurchmesserTraeger = 3.4;
    c_traeger20 = 481;
    beta_traeger20 = 1.0;
    cigre_TKW_merker = 1;
}

void Tb207ReferenceOverheadConductor() {
    rechnung_cigre207_merker = 1;
    rechnung_TBB_merker = 0;
    Umgebungstemperatur = 35;
    Windgeschwindigkeit = 0.6;
    Winkel_Wind_Leiter = 90;
    Hoehe_ueber_NN = 300;
    Globalstrahlung = 900;
    Erdbeschleunigung = 9.80665;
    Netzfrequenz = 50;
    Emissionsverhaeltnis = 0.5;
    Absorptionsverhaeltnis = 0.5;
    DrahtlagenzahlLeiter = 2;
    Mantelquerschnitt = 264;
    Seildurchmesser = 22.4;
    DrahtdurchmesserLeiter = 3.6;
    DCR_20 = 0.1095;
    conductor_type = 2;
    DC_Resist_Leiter = 28.264;
    T_Koeff_DC_Resist_Leiter_linear = 4.03;
}

void Tb207ReferenceBusbar() {
    rechnung_cigre207_merker = 0;
    rechnung_TBB_merker = 1;
    Seildurchmesser = 100;
    DrahtdurchmesserLeiter = 10;
    DC_Resist_Leiter = 29;
    conductor_type = 3;
    Windgeschwindigkeit = 0.6;
}

void WebsKirnReferenceConductor() {
    Umgebungstemperatur = 35;
    Bodentemp = 30;
    Seildurchmesser = 21.9;
    Emissionsverhaeltnis = 0.5;
    Globalstrahlung = 900;
    Hoehe_ueber_NN = 300;
    Winkel_S_S = 0;
    geogr_Breite = 50;
    geo_laeng = 10;
    geo_laeng_zeit = 15;
    Tag = 21;
    Monat = 6;
    Stunden = 13;
    Minuten = 0;
    wzsz_merker = 1;
    DCR_20 = 0.1188;
    DC_Resist_Leiter = 28.264;
    T_Koeff_DC_Resist_Leiter_linear = 4.03;
    Netzfrequenz = 50;
    Formel_merker = 2;
    Windgeschwindigkeit = 0.6;
    Winkel_Wind_Leiter = 90;
    wi_v_wi_merker = -1;
    Erdbeschleunigung = 9.80665;
    Bodenart = 0.2;
    Bewoelkungsgrad = 0.5;
    Hoehendifferenz = 20;
    Feldlaenge = 300;
    Wind90_Antwort = 0;
    Grashof_Antwort = 0;
}

namespace {

// splitmix64 of the engine's seed and the case number: the same numbers on every
// platform and compiler, unlike the standard distributions.
class Draw {
public:
    Draw(uint64_t seed, int k) : s_(seed * 0x100000001b3ULL + static_cast<uint64_t>(k)) {}
    double U() {  // [0, 1)
        uint64_t z = (s_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) * 0x1.0p-53;
    }
    double In(double lo, double hi) { return lo + (hi - lo) * U(); }
    int Pick(int n) { return static_cast<int>(U() * n); }
    bool Chance(double p) { return U() < p; }

private:
    uint64_t s_;
};

// Weather shared by the methods: mostly a summer afternoon, sometimes cold, calm,
// along the line or without sun.
void VariedWeather(Draw& r) {
    Umgebungstemperatur = r.Chance(0.8) ? r.In(25.0, 45.0) : r.In(-20.0, 25.0);
    const int wind = r.Pick(10);
    Windgeschwindigkeit = wind == 0 ? 0.0 : wind <= 2 ? r.In(0.05, 1.0) : r.In(0.4, 1.5);
    if (r.Chance(0.05)) Windgeschwindigkeit = r.In(1.5, 8.0);
    const int angle = r.Pick(10);
    Winkel_Wind_Leiter = angle == 0 ? 90.0 : angle == 1 ? r.In(0.0, 24.0) : r.In(0.0, 360.0);
    Hoehe_ueber_NN = r.Chance(0.5) ? 0.0 : r.In(0.0, 1500.0);
    Globalstrahlung = r.Chance(0.15) ? 0.0 : r.In(100.0, 1100.0);
    Erdbeschleunigung = 9.80665;
    Emissionsverhaeltnis = r.In(0.2, 0.95);
    Absorptionsverhaeltnis = r.In(0.2, 0.95);
}

}  // namespace

double Tb601VariedSituation(int k, double* I) {
    Draw r(601, k);
    VariedWeather(r);
    Tb601ReferenceConductor();
    switch (r.Pick(4)) {
        case 0: break;  // the reference: steel-cored, three layers, 30.6 mm
        case 1:         // Drake-like: steel-cored, two layers
            Seildurchmesser = 28.14, KerndurchmesserTraeger = 10.4, DrahtdurchmesserLeiter = 4.44;
            DrahtlagenzahlLeiter = 2, Mantelquerschnitt = 403.0, DCR_20 = 0.0718;
            break;
        case 2:  // homogeneous aluminium alloy, 21 mm
            conductor_type = 1, Seildurchmesser = 21.0, KerndurchmesserTraeger = 0.0, DrahtdurchmesserLeiter = 3.0;
            DrahtlagenzahlLeiter = 3, Mantelquerschnitt = 265.0, DCR_20 = 0.1239, DC_Resist_Leiter = 32.5;
            T_Koeff_DC_Resist_Leiter_linear = 3.6;
            break;
        default:  // composite core, 25.2 mm
            conductor_type = 4, Seildurchmesser = 25.2, KerndurchmesserTraeger = 7.1, DrahtdurchmesserLeiter = 4.0;
            DrahtlagenzahlLeiter = 2, Mantelquerschnitt = 350.0, DCR_20 = 0.0800;
            T_Koeff_DC_Resist_Leiter_quadrat = 8.0;
            break;
    }
    if (r.Chance(0.1)) conductor_shape = 2;
    if (r.Chance(0.15)) GMR_Merker = 1, GMR = static_cast<float>(0.39 * Seildurchmesser);
    if (r.Chance(0.2)) {
        KniepunktTemperatur = static_cast<float>(r.In(60.0, 100.0));
        radialthermalconductivity_ueber_KPT = static_cast<float>(r.In(0.7, 1.5));
    }
    const int model = r.Pick(10);
    if (model == 0) {
        Netzfrequenz = 0.0;
    } else if (model <= 2) {
        ACDC_R_Option_Merker = 2;
        const float R20 = static_cast<float>(DCR_20);
        ACR1 = R20 * 1.02f, TACR1 = 20.0f;
        ACR2 = R20 * 1.24f, TACR2 = 75.0f;
        ACR3 = R20 * 1.42f, TACR3 = 120.0f;
        if (model == 2) ACR4 = R20 * 1.60f, TACR4 = 165.0f;
    } else if (model == 3) {
        Netzfrequenz = 60.0;
    }
    *I = r.In(0.0, 2000.0);
    return Umgebungstemperatur + r.In(5.0, 120.0);
}

double Tb207VariedSituation(int k, double* I) {
    Draw r(207, k);
    Tb207ReferenceOverheadConductor();
    VariedWeather(r);
    switch (r.Pick(4)) {
        case 0: break;  // the reference: steel-cored, two layers of 264 mm², 22.4 mm
        case 1:         // one layer of a small steel-cored conductor
            DrahtlagenzahlLeiter = 1, Mantelquerschnitt = r.In(40.0, 170.0), Seildurchmesser = 12.0;
            DrahtdurchmesserLeiter = 2.7, DCR_20 = 0.3;
            break;
        case 2:  // three layers, 490 mm²
            DrahtlagenzahlLeiter = 3, Mantelquerschnitt = 490.0, Seildurchmesser = 30.6, DCR_20 = 0.059;
            break;
        default:  // homogeneous
            conductor_type = 1, Mantelquerschnitt = 265.0, Seildurchmesser = 21.0, DCR_20 = 0.1239;
            DrahtdurchmesserLeiter = 3.0;
            break;
    }
    *I = r.In(0.0, 1500.0);
    return Umgebungstemperatur + r.In(5.0, 120.0);
}

double BusbarVariedSituation(int k, double* I) {
    Draw r(2018, k);
    Tb207ReferenceOverheadConductor();
    Tb207ReferenceBusbar();
    VariedWeather(r);
    Seildurchmesser = r.In(40.0, 250.0);
    DrahtdurchmesserLeiter = r.In(3.0, 0.2 * Seildurchmesser);
    DC_Resist_Leiter = r.Chance(0.7) ? 29.0 : 17.9;
    Netzfrequenz = r.Chance(0.9) ? 50.0 : 0.0;
    *I = r.In(200.0, 6000.0);
    return Umgebungstemperatur + r.In(5.0, 80.0);
}

double WebsKirnVariedSituation(int k, double* I) {
    Draw r(1963, k);
    WebsKirnReferenceConductor();
    VariedWeather(r);
    Bodentemp = Umgebungstemperatur + r.In(-5.0, 10.0);
    Seildurchmesser = r.In(10.0, 40.0);
    DCR_20 = 0.1188 * (21.9 * 21.9) / (Seildurchmesser * Seildurchmesser);
    Formel_merker = static_cast<int16_t>(1 + r.Pick(2));
    Netzfrequenz = r.Chance(0.9) ? 50.0 : 0.0;
    Winkel_S_S = r.In(0.0, 180.0);
    geogr_Breite = r.In(35.0, 65.0);
    Tag = 1 + r.Pick(28);
    Monat = static_cast<int16_t>(1 + r.Pick(12));
    Stunden = static_cast<int16_t>(r.Pick(24));
    Minuten = static_cast<int16_t>(r.Pick(60));
    wzsz_merker = static_cast<int16_t>(1 + r.Pick(2));
    Bodenart = r.In(0.1, 0.3);
    Bewoelkungsgrad = r.In(0.0, 1.0);
    if (Windgeschwindigkeit == 0.0) Windgeschwindigkeit = r.Chance(0.5) ? 0.0 : 0.05;
    wi_v_wi_merker = 0;         // a perpendicular wind below 0.2 m/s is raised silently
    Grashof_Antwort = 6;        // the Grashof question counts as answered Yes
    *I = r.In(100.0, 1500.0);
    return Umgebungstemperatur + r.In(5.0, 120.0);
}
