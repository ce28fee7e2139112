#pragma once
// Transient workbooks for the tests: "fixed_input" with the reference steel-cored
// conductor on two sub-conductors and a list of preloads, and data rows of weather,
// limit temperature and duration.
#include <string>
#include <vector>

#include "excel_batch_fixture.h"

namespace excel_test {

constexpr double kTeilleiter = 2;

inline std::vector<Zelle> Fix_transient(const std::vector<double>& prozente, const std::string& kennung = "DS81a_G_Conductor_fix_transient") {
    std::vector<Zelle> z{F("B2", kennung), F("C11", 0), F("C13", 50), F("C14", kTeilleiter), F("C21", 2), F("C22", 1),
                         F("C23", 30.6), F("C24", 0), F("C27", 1), F("C28", 0.059), F("C43", 54), F("C44", 3.4),
                         F("C45", 3), F("C46", 490), F("C47", 2703), F("C48", 897), F("C49", 0.38), F("C50", 28.264),
                         F("C51", 4.03), F("C52", 0), F("C53", 10.2), F("C54", 7), F("C55", 3.4), F("C56", 7780),
                         F("C57", 481), F("C58", 1), F("C60", 2), F("C61", 0), F("C62", 2)};
    for (size_t k = 0; k < prozente.size(); ++k) {
        std::string zelle(1, 'C');
        zelle += std::to_string(64 + k);
        z.push_back(F(zelle, prozente[k]));
    }
    return z;
}

struct Transient_Zeile {
    double wind, winkel, eps, alpha, luft, strahlung, theta, dauer;
};

inline void Zeilen_transient(std::vector<Zelle>& z, const std::vector<Transient_Zeile>& zeilen) {
    for (size_t i = 0; i < zeilen.size(); ++i) {
        const std::string r = std::to_string(4 + i);
        const Transient_Zeile& x = zeilen[i];
        for (const Zelle& c : {V("B" + r, "1"), V("D" + r, x.wind), V("E" + r, x.winkel), V("F" + r, x.eps),
                               V("G" + r, x.alpha), V("H" + r, x.luft), V("I" + r, x.strahlung), V("J" + r, x.theta),
                               V("K" + r, x.dauer)})
            z.push_back(c);
    }
}

inline const Transient_Zeile Standard_Zeile{0.6, 90, 0.5, 0.5, 35, 1000, 80, 900};

// The batch window set for the transient batch, with the masses of the reference
// conductor the workbooks carry.
class TransientBatchBase : public SteadyBatch {
protected:
    void SetUp() override {
        SteadyBatch::SetUp();
        if (IsSkipped()) return;
        Excel_Berechnungsart = 2;
        Tb601ReferenceMasses();
    }
};

// The lines after the user's abort, by language (LangId): the rows 4 to letzte saved, or
// none (letzte below 4); geleert: the emptied result area is in the file, so the earlier
// results are gone.
inline std::string Abbruchtext(int sprache, int letzte, bool geleert) {
    const std::string bis = std::to_string(letzte);
    if (sprache == 1)
        return "Excel-Berechnung wurde vom Benutzer abgebrochen.\r\n" +
               (letzte >= 4 ? "Die Ergebnisse der Zeilen 4 bis " + bis +
                                  " sind in der Arbeitsmappe gespeichert,\r\n"
                                  "die folgenden Zeilen wurden nicht berechnet, ihre früheren Ergebnisse wurden "
                                  "gelöscht.\r\n"
                : geleert ? std::string("Die früheren Ergebnisse der Arbeitsmappe wurden gelöscht, neue wurden nicht "
                                        "geschrieben.\r\n")
                          : std::string("In die Arbeitsmappe wurden keine Ergebnisse geschrieben.\r\n"));
    return "Excel calculation was stopped by the user.\r\n" +
           (letzte >= 4 ? "The results of rows 4 to " + bis +
                              " are saved in the workbook,\r\n"
                              "the rows after them were not calculated and their earlier results were cleared.\r\n"
            : geleert
                ? std::string("The earlier results in the workbook were cleared, no new results were written.\r\n")
                : std::string("No results were written into the workbook.\r\n"));
}

}  // namespace excel_test
