// Start values of the current search from fixed tables keyed by the cross-section
// of the conductor-material layers and the period.
#include "engines/transient/start_values.h"

#include "frame/mod01.h"

namespace {

// Column by the cross-section A (mm²): ≤ 125, ≤ 250, ≤ 500, ≤ 1000, above.
int Column(double A) {
    // Boundaries are inclusive. For example, A = 300 mm² is above 250 and at most 500, so it falls
    // in column 2. Every cross-section above 1000 mm² goes to column 4.
    if (A <= 125.0) return 0;
    if (A <= 250.0) return 1;
    if (A <= 500.0) return 2;
    if (A <= 1000.0) return 3;
    return 4;
}

// The lower and upper trial currents of a table cell, in that order. The start-value functions
// write them into slots 2 and 3.
struct Pair {
    double second, third;
};

// Table of absolute trial currents, A. Rows: t < 2, < 5, < 10, < 20, < 50, < 100,
// < 200, < 500, < 1000, < 1400, ≤ 1800, above.
constexpr Pair kCurrents[12][5] = {
    {{10000, 25000}, {30000, 60000}, {54000, 108000}, {120000, 240000}, {120000, 240000}},
    {{8000, 16000}, {20000, 40000}, {36000, 72000}, {75000, 150000}, {75000, 150000}},
    {{6000, 14000}, {15000, 30000}, {27000, 54000}, {45000, 75000}, {45000, 75000}},
    {{5000, 12000}, {10000, 21000}, {18000, 36000}, {36000, 60000}, {36000, 60000}},
    {{4000, 9000}, {7500, 15000}, {13500, 26000}, {24000, 48000}, {24000, 48000}},
    {{2500, 6000}, {5000, 10000}, {9000, 18000}, {18000, 32000}, {18000, 32000}},
    {{1500, 4000}, {4000, 8000}, {7200, 14400}, {16000, 24000}, {16000, 24000}},
    {{1200, 3000}, {2500, 5000}, {3600, 7200}, {9000, 20000}, {9000, 20000}},
    {{1000, 2000}, {2000, 4000}, {3600, 7200}, {4500, 9000}, {4500, 9000}},
    {{800, 1600}, {2000, 4000}, {3600, 7200}, {4000, 8000}, {4000, 8000}},
    {{600, 1200}, {1500, 3000}, {3600, 7200}, {3000, 6000}, {3000, 6000}},
    {{500, 1000}, {1500, 3000}, {1800, 3600}, {2500, 5000}, {2500, 5000}},
};

// Row of the current table; -1 for a t that is not a number.
int CurrentRow(double t) {
    // Each bound is exclusive except 1800, which is inclusive. A negative t lands in row 0. NaN
    // fails every comparison, so it falls through to -1.
    if (t < 2) return 0;
    if (t < 5) return 1;
    if (t < 10) return 2;
    if (t < 20) return 3;
    if (t < 50) return 4;
    if (t < 100) return 5;
    if (t < 200) return 6;
    if (t < 500) return 7;
    if (t < 1000) return 8;
    if (t < 1400) return 9;
    if (t <= 1800) return 10;
    if (t > 1800) return 11;
    return -1;
}

// Table of factors of the reference current. Rows: t < 2, < 5, < 10, < 20, < 35,
// < 50, < 100, < 200, < 500, < 1000, < 1400, ≤ 1800, ≤ 2800, above.
constexpr Pair kFactors[14][5] = {
    {{15, 30}, {30, 60}, {30, 60}, {40, 60}, {40, 80}},
    {{10, 20}, {20, 40}, {25, 50}, {25, 40}, {30, 60}},
    {{7, 15}, {15, 30}, {15, 25}, {15, 25}, {20, 40}},
    {{6, 12}, {10, 20}, {10, 20}, {12, 24}, {15, 30}},
    {{8, 16}, {7, 14}, {5, 10}, {8, 16}, {10, 20}},
    {{6, 12}, {6, 12}, {5, 10}, {8, 16}, {10, 20}},
    {{4, 8}, {5, 10}, {4, 8}, {6, 12}, {6, 12}},
    {{2.5, 5}, {4, 8}, {3, 6}, {4, 8}, {5, 10}},
    {{1.5, 3}, {2, 4}, {2.2, 4}, {3, 5}, {3, 6}},
    {{1.25, 1.5}, {1.5, 3}, {1.5, 2.5}, {1.5, 3}, {2, 4}},
    {{1.1, 1.2}, {1.25, 1.5}, {1.25, 2}, {1.5, 2.5}, {1.5, 2.5}},
    {{1.05, 1.1}, {1.1, 1.2}, {1.2, 1.4}, {1.3, 1.6}, {1.4, 1.8}},
    {{1.025, 1.05}, {1.075, 1.15}, {1.15, 1.3}, {1.2, 1.4}, {1.3, 1.6}},
    {{1.0125, 1.025}, {1.05, 1.1}, {1.1, 1.2}, {1.15, 1.3}, {1.15, 1.3}},
};

// The same banding as CurrentRow, with two extra bounds at 35 and 2800 s, so it needs 14 rows. NaN
// again gives -1.
int FactorRow(double t) {
    if (t < 2) return 0;
    if (t < 5) return 1;
    if (t < 10) return 2;
    if (t < 20) return 3;
    if (t < 35) return 4;
    if (t < 50) return 5;
    if (t < 100) return 6;
    if (t < 200) return 7;
    if (t < 500) return 8;
    if (t < 1000) return 9;
    if (t < 1400) return 10;
    if (t <= 1800) return 11;
    if (t <= 2800) return 12;
    if (t > 2800) return 13;
    return -1;
}

}  // namespace

// t is only read. Example: t = 30 s and Mantelquerschnitt = 300 mm² give row 4 and column 2, so
// I_it(2) = 13500 A and I_it(3) = 26000 A. I_it(1) is not touched. On row -1 the previous trial
// currents stay in place.
void TS_F03_I_start_values(double& t) {
    const int row = CurrentRow(t);
    if (row < 0) return;
    const Pair& p = kCurrents[row][Column(Mantelquerschnitt)];
    I_it(2) = p.second;
    I_it(3) = p.third;
}

// Example: t = 30 s and a cross-section of 300 mm² give factor row 4 and column 2, which is {5,
// 10}. With Excel_trans_Wert = 800 A the results are I_it_Excel(2) = 4000 A and I_it_Excel(3) =
// 8000 A.
void TS_F03_I_start_values_Excel(double& t) {
    const int row = FactorRow(t);
    if (row < 0) return;
    const Pair& p = kFactors[row][Column(Mantelquerschnitt)];
    const double reference = static_cast<double>(Excel_trans_Wert);  // A, widened from 32 bits
    I_it_Excel(2) = reference * p.second;
    I_it_Excel(3) = reference * p.third;
}
