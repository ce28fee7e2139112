#include "database/einseil_lesen.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

#include "frame/mod01.h"
#include "frame/modul_h.h"
#include "platform/vb/vb.h"

namespace {

// Reads the fields in file order; every read moves on by the field's size.
class Leser {
public:
    explicit Leser(const unsigned char* b) : b_(b) {}
    std::size_t pos() const { return pos_; }
    int16_t i16() {
        const uint16_t u = static_cast<uint16_t>(b_[pos_] | (b_[pos_ + 1] << 8));
        pos_ += 2;
        return static_cast<int16_t>(u);
    }
    uint32_t u32() {
        uint32_t u = 0;
        for (int i = 3; i >= 0; --i) u = (u << 8) | b_[pos_ + i];
        pos_ += 4;
        return u;
    }
    float f32() {
        const uint32_t u = u32();
        float f;
        std::memcpy(&f, &u, sizeof f);
        return f;
    }
    double f64() {
        uint64_t u = 0;
        for (int i = 7; i >= 0; --i) u = (u << 8) | b_[pos_ + i];
        pos_ += 8;
        double d;
        std::memcpy(&d, &u, sizeof d);
        return d;
    }
    template <std::size_t N>
    void text(std::array<char, N>& feld) {
        std::memcpy(feld.data(), b_ + pos_, N);
        pos_ += N;
    }
    template <std::size_t N>
    void roh(std::array<uint8_t, N>& feld) {
        std::memcpy(feld.data(), b_ + pos_, N);
        pos_ += N;
    }

private:
    const unsigned char* b_;
    std::size_t pos_ = 0;
};

}  // namespace

EinseilSatz EinseilSatz_dekodieren(const unsigned char* bytes) {
    EinseilSatz s;
    Leser r(bytes);
    r.text(s.Bezeichnung1);
    r.text(s.Bezeichnung2);
    r.text(s.Norm);
    s.Normjahr = r.i16();
    s.Normmonat = r.i16();
    s.conductor_type = r.f32();
    s.conductor_shape = r.f32();
    s.Seilquerschnitt = r.f32();
    s.Seildurchmesser = r.f32();
    s.Wandstaerke = r.f32();
    for (float& v : s.Unbenutzt_11_13) v = r.f32();
    r.text(s.Anmerkung);
    s.DCR_20 = r.f32();
    s.GMR = r.f32();
    s.ACR_Frequenz_Qulim = r.f32();
    s.ACR1 = r.f32();
    s.TACR1 = r.f32();
    s.ACR2 = r.f32();
    s.TACR2 = r.f32();
    s.ACR3 = r.f32();
    s.TACR3 = r.f32();
    s.ACR4 = r.f32();
    s.TACR4 = r.f32();
    s.ACR5 = r.f32();
    s.TACR5 = r.f32();
    s.ACR6 = r.f32();
    s.TACR6 = r.f32();
    s.Dauerstrombelastbarkeit = r.f32();
    s.Seiltemperatur_max = r.f32();
    s.DrahtzahlLeiter = r.i16();
    s.DrahtdurchmesserLeiter = r.f32();
    s.DrahtlagenzahlLeiter = r.i16();
    s.Mantelquerschnitt = r.f32();
    s.Dichte_Leiterwerkstoff1 = r.f64();
    s.c_leiter20 = r.f64();
    s.beta_leiter20 = r.f64();
    s.DC_Resist_Leiter = r.f32();
    s.T_Koeff_DC_Resist_Leiter_linear = r.f64();
    s.T_Koeff_DC_Resist_Leiter_quadrat = r.f32();
    s.DrahtzahlTraeger = r.i16();
    s.DrahtdurchmesserTraeger = r.f32();
    s.KerndurchmesserTraeger = r.f32();
    s.KernquerschnittTraeger = r.f32();
    s.Dichte_traegerwerkstoff1 = r.f64();
    s.c_traeger20 = r.f64();
    s.beta_traeger20 = r.f64();
    s.DC_Resist_traeger = r.f32();
    s.T_Koeff_DC_Resist_traeger_linear = r.f64();
    s.T_Koeff_DC_Resist_traeger_quadrat = r.f32();
    for (auto& v : s.Unbenutzt_52_67) r.roh(v);

    // The variable texts: a 2-byte length and its characters each; a length that would
    // run past the record ends the reading (the rest stays empty).
    std::size_t pos = r.pos();
    for (std::string& t : s.Texte_68_77) {
        if (pos + 2 > static_cast<std::size_t>(EinseilSatz_Laenge)) break;
        const int n = static_cast<int16_t>(bytes[pos] | (bytes[pos + 1] << 8));
        pos += 2;
        if (n < 0 || pos + static_cast<std::size_t>(n) > static_cast<std::size_t>(EinseilSatz_Laenge)) break;
        t = EinseilSatz_Text(reinterpret_cast<const char*>(bytes + pos), static_cast<std::size_t>(n));
        pos += static_cast<std::size_t>(n);
    }
    return s;
}

bool EinseilSatz_lesen(const std::string& pfad, EinseilSatz& satz) {
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei) return false;
    std::vector<unsigned char> puffer(static_cast<std::size_t>(EinseilSatz_Laenge));
    datei.read(reinterpret_cast<char*>(puffer.data()), EinseilSatz_Laenge);
    if (datei.gcount() != EinseilSatz_Laenge) return false;
    satz = EinseilSatz_dekodieren(puffer.data());
    return true;
}

bool Einseil1_einlesen() {
    Einseil1_Satzlaenge = EinseilSatz_Laenge;
    Einseil1_Dateinummer = 1;
    Einseil1_Satznummer = 1;
    if (!H_Datei_vorhanden(Einseil1_dat)) return false;
    return EinseilSatz_lesen(Einseil1_dat, Einseil1);
}

std::string EinseilSatz_Text(const char* zeichen, std::size_t anzahl) {
    std::string text;
    text.reserve(anzahl);
    for (std::size_t i = 0; i < anzahl; ++i) {
        const auto code = static_cast<unsigned char>(zeichen[i]);
        if (code == 0)
            text += ' ';
        else if (code < 0x80)
            text += static_cast<char>(code);
        else
            text += vb::Chr(code);
    }
    return text;
}
