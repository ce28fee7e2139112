#pragma once
// The conductor exchange record that the conductor-database program Q-LIM leaves in
// the file named by Einseil1_dat: one fixed-length record, fields without gaps,
// numbers little-endian. Only the in-memory form lives here; reading it belongs to
// the conductor import.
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
