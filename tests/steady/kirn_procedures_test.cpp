// The Kirn procedures on the global state: current, search and failures.
#include <gtest/gtest.h>

#include "engines/steady/kirn_module.h"
#include "frame/mod01.h"
#include "input/form1.h"
#include "platform/system/ui_service.h"
#include "webs_kirn_fixture.h"

namespace {

class KirnTest : public WebsKirnTest {
protected:
    void SetUp() override {
        WebsKirnTest::SetUp();
        Winkel_S_S = 30;
        Winkel_Wind_Leiter = 120;
    }
};

TEST_F(KirnTest, CurrentFoldsTheWindAngle) {
    S1_Rechnung_strom_kirn();
    EXPECT_NEAR(Strom_kirn, 595.750691, 1e-4);
    EXPECT_NEAR(Strom_kirn_Quadrat, 354918.8853, 1e-2);
    EXPECT_DOUBLE_EQ(Winkel_Wind_Leiter, 60);
    // One evaluation showed the angle as it came in.
    EXPECT_EQ(Form1_Label95_Caption(), "120.0 °");
    EXPECT_EQ(Form1_Label98_Caption(), "0.52 m/s");
    EXPECT_TRUE(ui.messages.empty());
}

struct KirnCase {
    const char* name;
    void (*set)();
    double I;
};

TEST_F(KirnTest, CurrentTable) {
    const KirnCase cases[] = {
        {"emissivity 0.9: the limit B = 4.4", [] { Emissionsverhaeltnis = 0.9; }, 603.195771},
        {"slope exactly 1", [] { Hoehendifferenz = 300; }, 605.276782},
        {"slope exactly -1", [] { Hoehendifferenz = -300; }, 605.159152},
        {"still air", [] { Windgeschwindigkeit = 0; }, 443.270868},
        {"night without radiation", [] { Stunden = 1; Globalstrahlung = 0; }, 679.810108},
        {"summer time whatever the flag", [] { wzsz_merker = 2; }, 595.750691},
    };
    for (const auto& c : cases) {
        SetUp();
        c.set();
        S1_Rechnung_strom_kirn();
        EXPECT_NEAR(Strom_kirn, c.I, 1e-4) << c.name;
        EXPECT_TRUE(ui.messages.empty()) << c.name;
    }
}

TEST_F(KirnTest, TemperatureSearch) {
    Stromstaerke = "900";
    S3_Rechnung_temp_kirn();
    EXPECT_DOUBLE_EQ(Leitertemp_kirn, 128.4210205078125);
    EXPECT_DOUBLE_EQ(Leitertemp, 128.4210205078125);
    EXPECT_EQ(Iterationszaehler, 14);
    EXPECT_NEAR(Strom_kirn, 900.031660, 1e-4);
    // The search's later evaluations show the folded angle.
    EXPECT_EQ(Form1_Label95_Caption(), "60.0 °");

    Stromstaerke = "3000";  // beyond 500 °C
    S3_Rechnung_temp_kirn();
    EXPECT_EQ(Leitertemp_kirn, 9999);
    EXPECT_EQ(Iterationszaehler, 400);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(KirnTest, FailedEvaluationLeavesNoEarlierResultAndReportsOnce) {
    S1_Rechnung_strom_kirn();
    ASSERT_NEAR(Strom_kirn, 595.75, 0.01);

    Feldlaenge = 0;  // the slope divides by zero
    S1_Rechnung_strom_kirn();
    EXPECT_EQ(Strom_kirn, 9999);
    ASSERT_EQ(ui.messages.size(), 1u);  // the central protocol's box only
    EXPECT_EQ(Fehler_Modul, "MODUL01");
    EXPECT_EQ(Fehler_Prozedur, "S1_Rechnung_strom_kirn");

    ui.messages.clear();
    Stromstaerke = "900";
    S3_Rechnung_temp_kirn();
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(Leitertemp_kirn, 9999);
    EXPECT_EQ(Leitertemp, 9999);
    EXPECT_EQ(Strom_kirn, 9999);
}

}  // namespace
