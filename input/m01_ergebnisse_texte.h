#pragma once
// The texts of the steady result sentences.
#include <cstdint>
#include <string>

// Row captions of the four methods; the busbar method's German caption differs by the
// quantity sought.
struct Verfahrensnamen {
    const char* tb601;
    const char* tb207;
    const char* puffer_temperatur;  // temperature sought
    const char* puffer_strom;       // current sought
    const char* webs;
    const char* kirn;
};
extern const Verfahrensnamen Verfahrensnamen_de, Verfahrensnamen_en;

// The start and middle of the sentence for LangId 1 or 2.
std::string Satzanfang(bool temperatur_gesucht, int16_t lang, const std::string& buendel);
std::string Satzmitte(bool temperatur_gesucht, int16_t lang, const std::string& buendel);
