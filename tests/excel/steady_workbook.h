#pragma once
// A steady workbook for the tests: "fixed_input" calculating by Webs alone, with rows of
// wind, direction and air.
#include <string>
#include <vector>

#include "excel_batch_fixture.h"

namespace excel_test {

// Webs alone on one conductor, Kiessling's formula, summer time taken into account; c41
// the emissivity.
inline std::vector<Zelle> Fix_Webs(double c41 = 0.5) {
    return {F("B2", "DS80b_G_Conductor_fix"), F("C5", 0), F("C6", 0), F("C7", 0), F("C8", 0), F("C9", 1),
            F("C11", 2), F("C12", 1), F("C19", 300), F("C20", 0), F("C21", 50), F("C22", 10), F("C23", 15),
            F("C30", 900), F("C33", 21), F("C34", 6), F("C35", 13), F("C36", 0), F("C40", 50), F("C41", c41),
            F("C43", 1), F("C44", 500), F("C46", 80), F("C47", 1), F("C54", 2), F("C55", 1), F("C57", 21.9),
            F("C62", 0.1188), F("C84", 28.264), F("C85", 4.03)};
}

// Rows 5.. with wind, direction and air per row; Webs currents sought.
inline std::vector<Zelle> Mit_Zeilen(std::vector<Zelle> z, int zeilen) {
    for (int i = 0; i < zeilen; ++i) {
        const std::string n = std::to_string(5 + i);
        z.push_back(V("B" + n, 1));
        z.push_back(V("J" + n, 0.6 + 0.1 * i));
        z.push_back(V("K" + n, 90));
        z.push_back(V("L" + n, 30));
    }
    return z;
}

}  // namespace excel_test
