#pragma once
// The conductor exchange record that the conductor-database program Q-LIM leaves in
// the file named by Einseil1_dat: one fixed-length record, fields without gaps,
// numbers little-endian. The in-memory form and the order of the fields in the file live
// here, once for the reader (the conductor import) and the writer (the conductor-database
// program).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// Bytes of one record in the file, and of its fixed part (fields 1 to 67).
inline constexpr int16_t EinseilSatz_Laenge = 714;
inline constexpr std::size_t EinseilSatz_fester_Teil = 674;

struct EinseilSatz {
    std::array<char, 50> Bezeichnung1{};        // offset 0
    std::array<char, 50> Bezeichnung2{};        // 50
    std::array<char, 50> Norm{};                // 100
    int16_t Normjahr = 0;                       // 150
    int16_t Normmonat = 0;                      // 152
    float conductor_type = 0;                   // 154, type code as stored
    float conductor_shape = 0;                  // 158
    float Seilquerschnitt = 0;                  // 162, mm²
    float Seildurchmesser = 0;                  // 166, mm
    float Wandstaerke = 0;                      // 170, mm (tubular busbar)
    std::array<float, 3> Unbenutzt_11_13{};     // 174, 178, 182
    std::array<char, 250> Anmerkung{};          // 186
    float DCR_20 = 0;                           // 436, ohm/km
    float GMR = 0;                              // 440, mm
    float ACR_Frequenz_Qulim = 0;               // 444, Hz
    float ACR1 = 0;                             // 448, ohm/km
    float TACR1 = 0;                            // 452, °C
    float ACR2 = 0;                             // 456
    float TACR2 = 0;                            // 460
    float ACR3 = 0;                             // 464
    float TACR3 = 0;                            // 468
    float ACR4 = 0;                             // 472
    float TACR4 = 0;                            // 476
    float ACR5 = 0;                             // 480
    float TACR5 = 0;                            // 484
    float ACR6 = 0;                             // 488
    float TACR6 = 0;                            // 492
    float Dauerstrombelastbarkeit = 0;          // 496, A
    float Seiltemperatur_max = 0;               // 500, °C
    int16_t DrahtzahlLeiter = 0;                // 504
    float DrahtdurchmesserLeiter = 0;           // 506, mm
    int16_t DrahtlagenzahlLeiter = 0;           // 510
    float Mantelquerschnitt = 0;                // 512, mm²
    double Dichte_Leiterwerkstoff1 = 0;         // 516, kg/m³
    double c_leiter20 = 0;                      // 524, J/(kg K)
    double beta_leiter20 = 0;                   // 532
    float DC_Resist_Leiter = 0;                 // 540, nohm m
    double T_Koeff_DC_Resist_Leiter_linear = 0; // 544, 1e-3/K
    float T_Koeff_DC_Resist_Leiter_quadrat = 0; // 552, 1e-7/K²
    int16_t DrahtzahlTraeger = 0;               // 556
    float DrahtdurchmesserTraeger = 0;          // 558, mm
    float KerndurchmesserTraeger = 0;           // 562, mm
    float KernquerschnittTraeger = 0;           // 566, mm²
    double Dichte_traegerwerkstoff1 = 0;        // 570, kg/m³
    double c_traeger20 = 0;                     // 578, J/(kg K)
    double beta_traeger20 = 0;                  // 586
    float DC_Resist_traeger = 0;                // 594, nohm m
    double T_Koeff_DC_Resist_traeger_linear = 0;  // 598, 1e-3/K
    float T_Koeff_DC_Resist_traeger_quadrat = 0;  // 606, 1e-7/K²
    std::array<std::array<uint8_t, 4>, 16> Unbenutzt_52_67{};  // 610 to 673, not interpreted
    std::array<std::string, 10> Texte_68_77{};  // from 674: 2-byte length + characters each
};

// Bytes of each fixed field in file order (fields 1 to 67, the sixteen raw values
// of fields 52 to 67 as one block), for the reader and the layout check below.
inline constexpr std::array<std::size_t, 52> EinseilSatz_Feldlaengen = {
    50, 50, 50, 2, 2, 4, 4, 4, 4, 4, 12, 250,          // 1 .. 14 (11 to 13 as one)
    4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4,  // 15 .. 31
    2, 4, 2, 4, 8, 8, 8, 4, 8, 4,                       // 32 .. 41
    2, 4, 4, 4, 8, 8, 8, 4, 8, 4,                       // 42 .. 51
    64};                                                // 52 .. 67

constexpr std::size_t EinseilSatz_Summe_Feldlaengen() {
    std::size_t sum = 0;
    for (std::size_t n : EinseilSatz_Feldlaengen) sum += n;
    return sum;
}
static_assert(EinseilSatz_Summe_Feldlaengen() == EinseilSatz_fester_Teil);
// Ten variable texts: their lengths (2 bytes each) and at most 20 characters fill the record.
static_assert(EinseilSatz_fester_Teil + 10 * 2 + 20 == EinseilSatz_Laenge);

// Visits the fixed fields 1 to 67 in file order, each under its name: v.text(name, feld)
// for a fixed text, v.i16 / v.f32 / v.f64 (name, value) for the numbers, v.code(name, value)
// for the Single type code (compared exactly by the import), v.roh(name, bytes)
// for the four raw bytes of each of fields 52 to 67. Satz may be const (a writer) or not
// (a reader); the variable texts 68 to 77 follow from byte EinseilSatz_fester_Teil.
template <class Satz, class Besucher>
void EinseilSatz_Felder(Satz& s, Besucher& v) {
    v.text("Bezeichnung1", s.Bezeichnung1);
    v.text("Bezeichnung2", s.Bezeichnung2);
    v.text("Norm", s.Norm);
    v.i16("Normjahr", s.Normjahr);
    v.i16("Normmonat", s.Normmonat);
    v.code("conductor_type", s.conductor_type);
    v.f32("conductor_shape", s.conductor_shape);
    v.f32("Seilquerschnitt", s.Seilquerschnitt);
    v.f32("Seildurchmesser", s.Seildurchmesser);
    v.f32("Wandstaerke", s.Wandstaerke);
    for (auto& u : s.Unbenutzt_11_13) v.f32("Unbenutzt_11_13", u);
    v.text("Anmerkung", s.Anmerkung);
    v.f32("DCR_20", s.DCR_20);
    v.f32("GMR", s.GMR);
    v.f32("ACR_Frequenz_Qulim", s.ACR_Frequenz_Qulim);
    v.f32("ACR1", s.ACR1);
    v.f32("TACR1", s.TACR1);
    v.f32("ACR2", s.ACR2);
    v.f32("TACR2", s.TACR2);
    v.f32("ACR3", s.ACR3);
    v.f32("TACR3", s.TACR3);
    v.f32("ACR4", s.ACR4);
    v.f32("TACR4", s.TACR4);
    v.f32("ACR5", s.ACR5);
    v.f32("TACR5", s.TACR5);
    v.f32("ACR6", s.ACR6);
    v.f32("TACR6", s.TACR6);
    v.f32("Dauerstrombelastbarkeit", s.Dauerstrombelastbarkeit);
    v.f32("Seiltemperatur_max", s.Seiltemperatur_max);
    v.i16("DrahtzahlLeiter", s.DrahtzahlLeiter);
    v.f32("DrahtdurchmesserLeiter", s.DrahtdurchmesserLeiter);
    v.i16("DrahtlagenzahlLeiter", s.DrahtlagenzahlLeiter);
    v.f32("Mantelquerschnitt", s.Mantelquerschnitt);
    v.f64("Dichte_Leiterwerkstoff1", s.Dichte_Leiterwerkstoff1);
    v.f64("c_leiter20", s.c_leiter20);
    v.f64("beta_leiter20", s.beta_leiter20);
    v.f32("DC_Resist_Leiter", s.DC_Resist_Leiter);
    v.f64("T_Koeff_DC_Resist_Leiter_linear", s.T_Koeff_DC_Resist_Leiter_linear);
    v.f32("T_Koeff_DC_Resist_Leiter_quadrat", s.T_Koeff_DC_Resist_Leiter_quadrat);
    v.i16("DrahtzahlTraeger", s.DrahtzahlTraeger);
    v.f32("DrahtdurchmesserTraeger", s.DrahtdurchmesserTraeger);
    v.f32("KerndurchmesserTraeger", s.KerndurchmesserTraeger);
    v.f32("KernquerschnittTraeger", s.KernquerschnittTraeger);
    v.f64("Dichte_traegerwerkstoff1", s.Dichte_traegerwerkstoff1);
    v.f64("c_traeger20", s.c_traeger20);
    v.f64("beta_traeger20", s.beta_traeger20);
    v.f32("DC_Resist_traeger", s.DC_Resist_traeger);
    v.f64("T_Koeff_DC_Resist_traeger_linear", s.T_Koeff_DC_Resist_traeger_linear);
    v.f32("T_Koeff_DC_Resist_traeger_quadrat", s.T_Koeff_DC_Resist_traeger_quadrat);
    for (auto& r : s.Unbenutzt_52_67) v.roh("Unbenutzt_52_67", r);
}
