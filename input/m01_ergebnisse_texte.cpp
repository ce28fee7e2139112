// The texts of the steady result sentences in both languages.
#include "input/m01_berechnung.h"
#include "input/m01_ergebnisse_texte.h"

// Returns the German and English name of a bundle with the given number of subconductors, as a
// pair of texts that lives for the whole program run.
const Buendeltext& Buendelname(int16_t Anzahl_Teilleiter) {
    static const Buendeltext namen[9] = {
        {"", ""},
        {"Einzel-Leiter", "single conductor"},
        {"Doppel-Leiter", "2-conductor-bundle"},
        {"3er-Leiter", "3-conductor-bundle"},
        {"4er-Leiter", "4-conductor-bundle"},
        {"5er-Leiter", "5-conductor-bundle"},
        {"6er-Leiter", "6-conductor-bundle"},
        {"7er-Leiter", "7-conductor-bundle"},
        {"8er-Leiter", "8-conductor-bundle"},
    };
    // Counts from 1 to 8 pick their own entry; 0, negative counts and counts above 8 all fall back
    // to entry 0, the pair of empty texts.
    return namen[Anzahl_Teilleiter >= 1 && Anzahl_Teilleiter <= 8 ? Anzahl_Teilleiter : 0];
}

// The six captions in the order of the fields of Verfahrensnamen; the two German Puffer captions
// differ only in the space before the colon, and the two English ones are identical.
const Verfahrensnamen Verfahrensnamen_de{" nach Cigre TB 601 :", " nach Cigre TB 207 :", " nach Puffer:",
                                         " nach Puffer :",       " nach Webs :",         " nach Kirn :"};
const Verfahrensnamen Verfahrensnamen_en{" by Cigre TB 601 :", " by Cigre TB 207 :", " by Puffer :",
                                         " by Puffer :",       " by Webs :",         " by Kirn :"};

// Any lang other than 1 gets the English text; only the German start for a given current names the
// bundle.
std::string Satzanfang(bool temperatur_gesucht, int16_t lang, const std::string& buendel) {
    if (temperatur_gesucht)
        return lang == 1 ? "Bei gegebener Stromstärke des " + buendel + " von  " : "By given current of  ";
    return lang == 1 ? "Bei gegebener Leitertemperatur von  " : "By given conductor temperature of  ";
}

// For lang 1 with the temperature sought, the sentence reads: start, current value, then " A
// beträgt die Leitertemperatur ", then the temperature result.
std::string Satzmitte(bool temperatur_gesucht, int16_t lang, const std::string& buendel) {
    if (temperatur_gesucht)
        return lang == 1 ? " A  beträgt die Leitertemperatur " : " A  the conductor temperature of the " + buendel + " ";
    return lang == 1 ? " °C  beträgt die Stromstärke des " + buendel : " °C  the current of the " + buendel + " ";
}
