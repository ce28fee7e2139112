#include "support/reference_cases.h"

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
