// Every steady engine and direction over the fixed set of varied situations, compared
// to the last bit with the results recorded in data/varied_results.txt. The engines
// keep what does not change within a search; this table holds them to the results of
// the plain evaluation they started from.
//
// KYT_RECORD_VARIED=<file> writes the table anew instead of comparing (only for a
// deliberate change of results, never to make a speed-up pass).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engines/steady/cigre601_procedures.h"
#include "engines/steady/cigre601_search.h"
#include "engines/steady/kirn_module.h"
#include "engines/steady/tb207_module.h"
#include "engines/steady/tb207_search.h"
#include "engines/steady/webs_module.h"
#include "frame/mod01.h"
#include "input/form1.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"
#include "support/reference_cases.h"

namespace {

// Exact text of a double: hexadecimal floating point.
std::string Hex(double x) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%a", x);
    return buf;
}

std::string Line(const std::string& name, int k, int outcome, std::initializer_list<double> values) {
    std::string s = name + " " + std::to_string(k) + " " + std::to_string(outcome);
    for (double v : values) s += " " + Hex(v);
    return s;
}

using Case = std::function<std::string(int k)>;

std::string Tb601Case(int k, bool currentSought) {
    double I = 0.0;
    const double T = Tb601VariedSituation(k, &I);
    Tb601_fill_input();
    ST_CigreTB601_Bilanz = {};
    ST_CigreTB601_Bilanz.T = currentSought ? T : 0.0;
    ST_CigreTB601_Bilanz.I = currentSought ? 0.0 : I;
    const Tb601SearchResult r = currentSought ? Tb601_current_search() : Tb601_temperature_search();
    const HeatBalance& b = ST_CigreTB601_Bilanz;
    return Line(currentSought ? "tb601_current" : "tb601_temperature", k, static_cast<int>(r.outcome),
                {b.I, b.T, b.PJ, b.PS, b.PC, b.PR, Tsurface, Tcore, ST_CigreTB601_Skineffektfaktor_Anzeige,
                 ST_CigreTB601_Magnetfaktor});
}

std::string Tb207Case(int k, bool busbar, bool currentSought) {
    double I = 0.0;
    const double T = busbar ? BusbarVariedSituation(k, &I) : Tb207VariedSituation(k, &I);
    // the driver fills the record; the search is then run as the driver runs it
    Leitertemp_Merker = vbTrue;
    Stromstaerke_Merker = vbFalse;
    Leitertemp = T;
    ST_00_CigreTB207_temp_strom_steady_state();
    HeatBalance b;
    if (currentSought) b.T = T;
    else b.I = I;
    const Tb207SearchResult r = currentSought ? Tb207_current_search(b, ST_CigreTB207_Eingabe)
                                              : Tb207_temperature_search(b, ST_CigreTB207_Eingabe);
    const std::string name = std::string(busbar ? "busbar" : "tb207") + (currentSought ? "_current" : "_temperature");
    return Line(name, k, static_cast<int>(r.outcome), {b.I, b.T, b.PJ, b.PS, b.PC, b.PR});
}

std::string WebsCase(int k, bool currentSought) {
    double I = 0.0;
    const double T = WebsKirnVariedSituation(k, &I);
    if (currentSought) {
        Leitertemp = T;
        S1_Rechnung_strom_webs();
        return Line("webs_current", k, 0, {Strom_webs, Webs_Eingabe.PS, Webs_Eingabe.k, Webs_Eingabe.v});
    }
    Stromstaerke = vb::CStr(std::round(I * 10.0) / 10.0);
    S3_Rechnung_temp_webs();
    return Line("webs_temperature", k, Iterationszaehler, {Leitertemp_webs, Strom_webs});
}

std::string KirnCase(int k, bool currentSought) {
    double I = 0.0;
    const double T = WebsKirnVariedSituation(k, &I);
    if (currentSought) {
        Leitertemp = T;
        S1_Rechnung_strom_kirn();
        return Line("kirn_current", k, 0, {Strom_kirn, Strom_kirn_Quadrat, Kirn_Eingabe.PS, Kirn_Eingabe.A});
    }
    Stromstaerke = vb::CStr(std::round(I * 10.0) / 10.0);
    S3_Rechnung_temp_kirn();
    return Line("kirn_temperature", k, Iterationszaehler, {Leitertemp_kirn, Strom_kirn, Strom_kirn_Quadrat});
}

std::vector<std::string> AllLines() {
    const std::vector<Case> cases = {
        [](int k) { return Tb601Case(k, true); },        [](int k) { return Tb601Case(k, false); },
        [](int k) { return Tb207Case(k, false, true); }, [](int k) { return Tb207Case(k, false, false); },
        [](int k) { return Tb207Case(k, true, true); },  [](int k) { return Tb207Case(k, true, false); },
        [](int k) { return WebsCase(k, true); },         [](int k) { return WebsCase(k, false); },
        [](int k) { return KirnCase(k, true); },         [](int k) { return KirnCase(k, false); },
    };
    std::vector<std::string> lines;
    for (const Case& c : cases)
        for (int k = 0; k < kVariedCases; ++k) lines.push_back(c(k));
    return lines;
}

std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string s; std::getline(in, s);)
        if (!s.empty() && s[0] != '#') lines.push_back(s);
    return lines;
}

}  // namespace

TEST(VariedSteadyResults, EveryEngineAndDirectionMatchesTheRecordedTable) {
    vb::SetDecimalSeparatorForTest('.');
    sys::RecordingUi ui;
    Berechnungsmodus = 2;
    LangId = 2;
    Waermebilanz_anzeigen = vbFalse;
    const std::vector<std::string> lines = AllLines();
    vb::SetDecimalSeparatorForTest(0);

    if (const char* out = std::getenv("KYT_RECORD_VARIED")) {
        std::ofstream f(out);
        f << "# engine_direction case outcome|steps results... (hexadecimal floating point)\n";
        for (const std::string& s : lines) f << s << '\n';
        GTEST_SKIP() << "recorded " << lines.size() << " lines into " << out;
    }
    const std::vector<std::string> expected = ReadLines(KYT_SOURCE_DIR "/tests/steady/data/varied_results.txt");
    ASSERT_EQ(expected.size(), lines.size());
    int differing = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == expected[i]) continue;
        if (++differing <= 10) ADD_FAILURE() << "expected " << expected[i] << "\n     got " << lines[i];
    }
    EXPECT_EQ(differing, 0);
    EXPECT_TRUE(ui.messages.empty()) << ui.messages[0].prompt;
}
