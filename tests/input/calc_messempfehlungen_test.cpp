// The measuring recommendations after a steady calculation: which boxes come, in which
// order, with which figures; none in a batch, none for a language without texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/mod01.h"
#include "input/m01_berechnung.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"

namespace {

struct Lage {
    double winkel = 90, wind = 2, wind90 = 2, nennstrom = 0, kirn_temp = 50;
    const char* strom = "500";
    int16_t webs = 1, kirn = 1, modus = 1, wi = -1, strom_gegeben = vbTrue, lang = 1;
};

std::vector<std::string> Titel(const Lage& l) {
    sys::RecordingUi ui;
    vb::SetDecimalSeparatorForTest(',');
    Winkel_Wind_Leiter = l.winkel;
    Windgeschwindigkeit = l.wind;
    Wind90 = l.wind90;
    Dauerstrombelastbarkeit = l.nennstrom;
    Leitertemp_kirn = l.kirn_temp;
    Stromstaerke = l.strom;
    rechnung_webs_merker = l.webs;
    rechnung_kirn_merker = l.kirn;
    Berechnungsmodus = l.modus;
    wi_v_wi_merker = l.wi;
    Stromstaerke_Merker = l.strom_gegeben;
    LangId = l.lang;
    M01_Messempfehlungen();
    std::vector<std::string> titel;
    for (const auto& m : ui.messages) {
        EXPECT_EQ(m.icon(), sys::vbCritical);
        titel.push_back(m.title.substr(0, 12));
    }
    vb::SetDecimalSeparatorForTest(0);
    return titel;
}

using T = std::vector<std::string>;
const std::string W = "Wichtige Anm", K1 = "Empfehlung 1", K2 = "Empfehlung 2", K3 = "Empfehlung 3";

TEST(CalcMessempfehlungen, EachRecommendationNotMetGivesItsOwnBox) {
    struct Fall {
        const char* name;
        Lage lage;
        T erwartet;
    };
    auto mit = [](auto f) {
        Lage l;
        f(l);
        return l;
    };
    const Fall faelle[] = {
        {"all met", {}, {}},
        {"angle 60 accepted", mit([](Lage& l) { l.winkel = 60; }), {}},
        {"angle 59.9", mit([](Lage& l) { l.winkel = 59.9; }), {W}},
        {"Webs from a batch", mit([](Lage& l) { l.winkel = 10; l.modus = 2; }), {}},
        {"calm along the line", mit([](Lage& l) { l.winkel = 10; l.wind90 = 0.5; }), {W, K1}},
        {"calm at 30 degrees", mit([](Lage& l) { l.winkel = 30; l.wind90 = 0.5; l.webs = 0; }), {}},
        {"1.5 times the rating", mit([](Lage& l) { l.nennstrom = 500.0 / 1.5; l.strom = "500"; }), {}},
        {"above 1.5 times", mit([](Lage& l) { l.nennstrom = 300; }), {K2}},
        {"no rating", mit([](Lage& l) { l.nennstrom = 0; l.strom = "99999"; }), {}},
        {"Kirn 65 accepted", mit([](Lage& l) { l.kirn_temp = 65; }), {}},
        {"Kirn 65.1", mit([](Lage& l) { l.kirn_temp = 65.1; }), {K3}},
        {"Kirn found nothing", mit([](Lage& l) { l.kirn_temp = 9999; }), {}},
        {"temperature given", mit([](Lage& l) { l.strom_gegeben = vbFalse; l.kirn_temp = 90; l.wind90 = 0; l.winkel = 90; }), {}},
        {"option off", mit([](Lage& l) { l.wi = 0; l.kirn_temp = 90; }), {}},
        {"every one missed",
         mit([](Lage& l) { l.winkel = 5; l.wind90 = 0.1; l.nennstrom = 100; l.kirn_temp = 80; }), {W, K1, K2, K3}},
        {"no language", mit([](Lage& l) { l.lang = 3; l.winkel = 5; l.kirn_temp = 80; }), {}},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Titel(f.lage), f.erwartet) << f.name;
}

TEST(CalcMessempfehlungen, TheBoxesCarryTheFiguresInTheirLines) {
    sys::RecordingUi ui;
    vb::SetDecimalSeparatorForTest(',');
    Winkel_Wind_Leiter = 12.34;
    Windgeschwindigkeit = 1.256;
    Wind90 = 0.2718;
    Dauerstrombelastbarkeit = 0;
    Leitertemp_kirn = 71.26;
    Stromstaerke = "500";
    rechnung_webs_merker = rechnung_kirn_merker = 1;
    Berechnungsmodus = 1;
    wi_v_wi_merker = -1;
    Stromstaerke_Merker = vbTrue;
    LangId = 1;
    M01_Messempfehlungen();
    ASSERT_EQ(ui.messages.size(), 3u);
    EXPECT_NE(ui.messages[0].prompt.find("\r\nbeträgt 12,3 ° und ist damit kleiner 60° bzw. größer 120°!\r\n"),
              std::string::npos);
    EXPECT_NE(ui.messages[0].prompt.find("angreifenden Luftgeschwindigkeit (= 0,27 m/s)\r\n"), std::string::npos);
    EXPECT_NE(ui.messages[1].prompt.find(
                  "\r\nist bei Windgeschwindigkeit: 1,26 m/s und Anströmwinkel Wind/Seil : 12,3 °\r\n= 0,27 m/s u. damit"),
              std::string::npos);
    // The first Kirn box ends without a line break, the third joins the unit to the text.
    EXPECT_EQ(ui.messages[1].prompt.substr(ui.messages[1].prompt.size() - 8), "treten !");
    EXPECT_NE(ui.messages[2].prompt.find("\r\n71,3 °Cund damit mehr als 65 °C!\r\n"), std::string::npos);
    EXPECT_EQ(Meldungstext, ui.messages[2].prompt);
    vb::SetDecimalSeparatorForTest(0);
}

}  // namespace
