// The measurement cycle in test time: a sample every 550 ms, one minute per cycle,
// the means of the samples, the end signal, aborting, a full store and closing the
// window while a cycle waits; with simulated instruments on pseudo-terminals.
#include <algorithm>
#include <cmath>
#include <map>

#include "measurement/mess_auswertung.h"
#include "measurement/mess_fixture.h"
#include "serial/pty.h"

namespace {

using testing_support::SimulatedInstrument;

class MessZyklus : public MessFenster {
protected:
    // Runs a hook action once when the clock has reached the given time.
    void Bei(int64_t zeit, std::function<void()> aktion) { aktionen_.emplace(zeit, std::move(aktion)); }
    void SetUp() override {
        MessFenster::SetUp();
        ui.hook = [this] {
            while (!aktionen_.empty() && aktionen_.begin()->first <= ui::Clock().Now()) {
                auto aktion = std::move(aktionen_.begin()->second);
                aktionen_.erase(aktionen_.begin());
                aktion();
            }
        };
    }
    std::multimap<int64_t, std::function<void()>> aktionen_;
};

TEST_F(MessZyklus, WithoutAHeightDifferenceNoCycleStarts) {
    frm_mess_01& f = F();
    f.Command1.UserClick();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt,
              "Es wurde keine Angabe zur Höhendifferenz\r\nzwischen Messkopf und Leiterseil gemacht. \r\n"
              "Bitte vervollständigen Sie ihre Eingabe !");
    EXPECT_EQ(ui.messages[0].title, "Unvollständige Eingabe");
    EXPECT_EQ(ui.messages[0].style, sys::vbCritical);
    EXPECT_EQ(Eingabe_ok, 0);
    EXPECT_TRUE(f.Command1.Enabled());
    EXPECT_EQ(f.Command1.Caption(), "Meßzyklus starten");
    EXPECT_FALSE(f.Timer1.Enabled());
    EXPECT_EQ(ui.doEvents, 0);
    // A refused height difference counts as none.
    f.Text1.SetText("199,5");
    ui.messages.clear();
    f.Command1.UserClick();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Unvollständige Eingabe");
    EXPECT_EQ(f.Text1.Text(), "199,5");
}

TEST_F(MessZyklus, ACycleSamplesEvery550MsForOneMinuteAndShowsZeroMeansWithoutInstruments) {
    frm_mess_01& f = F();
    Hoehe("0");
    EXPECT_TRUE(f.Option3.Value());  // 15 minutes chosen, one minute run
    std::vector<std::pair<int64_t, int>> proben;
    std::vector<std::string> restdauer;
    ui.hook = [&] {
        proben.emplace_back(ui::Clock().Now(), f.Messwert_Anzahl);
        restdauer.push_back(f.Label8.Caption());
        EXPECT_FALSE(f.Command1.Enabled());
        EXPECT_EQ(f.Command1.Caption(), "Meßzyklus läuft");
        EXPECT_TRUE(f.Command2.Enabled());
        EXPECT_EQ(f.Label15.Caption(), "-");
        EXPECT_EQ(Messzyklusdauer, 1);
    };
    f.Command1.UserClick();

    ASSERT_FALSE(proben.empty());
    for (auto [zeit, anzahl] : proben) EXPECT_EQ(anzahl, zeit / 550) << zeit;
    EXPECT_EQ(ui::Clock().Now(), 60000);  // the minute timer ends it
    EXPECT_EQ(f.Messwert_Anzahl, 109);
    EXPECT_EQ(restdauer.back(), "1 min ");
    EXPECT_EQ(f.Label16.Caption(), "0,0 m/s");
    EXPECT_EQ(f.Label17.Caption(), "0,0 °C");
    EXPECT_EQ(f.Label18.Caption(), "0 W/qm");
    EXPECT_EQ(f.Label15.Caption(), "-");  // no wind, no direction
    EXPECT_EQ(f.Label2.Caption(), "0 W/qm");
    EXPECT_EQ(Mess_Globalstrahlung_Mittel, 0);
    // The missing devices are named plainly; the cycle ran to its end all the same.
    EXPECT_NE(f.Label_Status_Anemometer.Caption().find("COM 1"), std::string::npos);
    EXPECT_NE(f.Label_Status_Anemometer.Caption().find("nicht verfügbar"), std::string::npos)
        << f.Label_Status_Anemometer.Caption();
    EXPECT_NE(f.Label_Status_Anemometer.ToolTipText().find(dir.file("no-device-2")), std::string::npos)
        << f.Label_Status_Anemometer.ToolTipText();
    EXPECT_NE(f.Label_Status_GM33.Caption().find("USB"), std::string::npos);
    EXPECT_NE(f.Label_Status_GM33.Caption().find("nicht verfügbar"), std::string::npos);

    EXPECT_TRUE(f.Command1.Enabled());
    EXPECT_EQ(f.Command1.Caption(), "Meßzyklus starten");
    EXPECT_FALSE(f.Command2.Enabled());
    EXPECT_EQ(f.Messzyklus_Stopp, -1);
    EXPECT_FALSE(f.Timer1.Enabled());
    EXPECT_FALSE(f.Timer2.Enabled());
    EXPECT_TRUE(f.Picture3.Visible());
    EXPECT_EQ(f.Picture3.Left(), 3400);
    EXPECT_EQ(f.Picture3.Top(), 3000);
    EXPECT_EQ(Messzyklusdauer, 1);
    EXPECT_EQ(Ini("Messzyklusdauer"), "15");  // the option's length stays in the file
}

TEST_F(MessZyklus, TheEndSignalBlinksRedAndBeepsUntilAcknowledged) {
    frm_mess_01& f = F();
    Hoehe();
    f.Command1.UserClick();
    EXPECT_EQ(f.BackColor(), 0);
    EXPECT_EQ(beeps, 0);
    ui::Clock().Advance(2000);
    EXPECT_EQ(f.BackColor(), 255);
    EXPECT_EQ(beeps, 1);
    ui::Clock().Advance(2000);
    EXPECT_EQ(f.BackColor(), 0);
    EXPECT_EQ(beeps, 2);
    ui::Clock().Advance(2000);
    EXPECT_EQ(f.BackColor(), 255);
    f.Command6.UserClick();
    EXPECT_EQ(f.BackColor(), 0);
    EXPECT_FALSE(f.Picture3.Visible());
    EXPECT_EQ(f.Picture3.Left(), 30000);
    ui::Clock().Advance(10000);
    EXPECT_EQ(beeps, 3);
    EXPECT_EQ(f.BackColor(), 0);

    // A second cycle runs as the first: the stop flag is cleared at its start.
    const int64_t start = ui::Clock().Now();
    f.Command1.UserClick();
    EXPECT_EQ(ui::Clock().Now() - start, 60000);
    EXPECT_EQ(f.Messwert_Anzahl, 109);
}

TEST_F(MessZyklus, AbortingBeforeTheFirstSampleShowsNoMeans) {
    frm_mess_01& f = F();
    Hoehe();
    Bei(200, [&] { f.Command2.UserClick(); });
    f.Command1.UserClick();
    EXPECT_EQ(f.Messwert_Anzahl, 0);
    for (ui::Label* l : {&f.Label15, &f.Label16, &f.Label17, &f.Label18}) EXPECT_EQ(l->Caption(), "-");
    EXPECT_TRUE(f.Picture3.Visible());
    EXPECT_TRUE(f.Timer3.Enabled());
    EXPECT_TRUE(f.Command1.Enabled());
    EXPECT_FALSE(f.Command2.Enabled());
    EXPECT_LT(ui::Clock().Now(), 550);
}

TEST_F(MessZyklus, AbortingAfterTheFirstSampleEvaluatesIt) {
    frm_mess_01& f = F();
    Hoehe();
    Bei(600, [&] { f.Command2.UserClick(); });
    f.Command1.UserClick();
    EXPECT_EQ(f.Messwert_Anzahl, 1);
    EXPECT_EQ(f.Label16.Caption(), "0,0 m/s");
    EXPECT_EQ(f.Label18.Caption(), "0 W/qm");
    EXPECT_EQ(Mess_Beginn_Zeit, Mess_Ende_Zeit);
    EXPECT_TRUE(f.Picture3.Visible());
    ui::Clock().Advance(2000);
    EXPECT_EQ(f.BackColor(), 255);
}

TEST_F(MessZyklus, ALongerLengthChosenDuringACycleEndsItWhenTheStoreIsFull) {
    frm_mess_01& f = F();
    Hoehe();
    Bei(1000, [&] { f.Option3.SetValue(false); f.Option1.UserClick(); });  // 5 minutes
    Bei(2000, [&] { f.Option3.UserClick(); });                             // then 15 minutes
    ui.schritt = 550;
    f.Command1.UserClick();
    EXPECT_EQ(f.Messwert_Anzahl, 1200);
    EXPECT_EQ(ui::Clock().Now(), 1200 * 550);  // about 11 minutes, not 15
    EXPECT_EQ(f.Label16.Caption(), "0,0 m/s");
    EXPECT_TRUE(f.Picture3.Visible());
}

TEST_F(MessZyklus, ClosingTheWindowEndsAWaitingCycle) {
    for (bool schliessfeld : {false, true}) {
        SCOPED_TRACE(schliessfeld);
        frm_mess_01& f = F();
        Hoehe();
        Bei(ui::Clock().Now() + 5000, [&f, schliessfeld] {
            if (schliessfeld) f.UserClose();
            else f.Command3.UserClick();
        });
        const int64_t start = ui::Clock().Now();
        f.Command1.UserClick();  // returns instead of waiting for ever
        EXPECT_LT(ui::Clock().Now() - start, 5200);
        EXPECT_FALSE(f.IsLoaded());
        EXPECT_FALSE(f.Timer1.Enabled() || f.Timer2.Enabled() || f.Timer3.Enabled());
        EXPECT_FALSE(f.Picture3.Visible());  // no evaluation and no end signal
        EXPECT_EQ(f.Label16.Caption(), "-");
        ui::PurgeUnloaded();
    }
}

// ---------------------------------------------------------------- with instruments

class MessInstrumente : public MessZyklus {
protected:
    SimulatedInstrument anemometer;  // on COM 1 (MUCOM 2, the default)
    SimulatedInstrument gm33;        // on USB (MGCOM 1, the default)
    void SetUp() override {
        MessZyklus::SetUp();
        ::setenv("KYT_PORT_COM1", anemometer.path().c_str(), 1);
        ::setenv("KYT_PORT_USB", gm33.path().c_str(), 1);
    }
};

TEST_F(MessInstrumente, TheSamplesTakeTheLatestValidReadingsAndKeepThemWhenTheInstrumentsFallSilent) {
    frm_mess_01& f = F();
    Hoehe();
    // Before sample k the instruments send their readings for k, each followed by lines
    // that must be dropped; from sample 81 on they say nothing.
    int gesendet = 0;
    std::vector<std::string> zustand_US, zustand_GM;
    ui.hook = [&] {
        const int k = f.Messwert_Anzahl + 1;
        if (k == gesendet + 1 && k <= 80) {
            // The pieces left incomplete at the previous sample are completed first,
            // then overridden by the sample's own readings.
            anemometer.Send("\r\n");
            gm33.Send("\r\n");
            anemometer.SendLine(k <= 54 ? "$WIMWV,090.0,R,3.0,M,A*2A" : "$WIMWV,000.0,R,2.0,M,A*22");
            anemometer.SendLine(k <= 54 ? "$IIMTA,10.0,C*04" : "$WIXDR,C,20.0,C,TEMP*40");
            anemometer.SendLine("$WIMWV,045.0,R,10.0,M,A*11");  // bad checksum
            anemometer.SendLine("$WIMWV,045.0,R,10.0,M,V*07");  // void
            anemometer.SendLine("$WIMWV,045.0,R,10.0,X,A*05");  // unknown unit
            anemometer.Send("$IIMTA,99.0,C*05");                // complete but for its end
            gm33.SendLine(std::to_string(10 * k));
            gm33.SendLine("abc");
            gm33.Send("9999");                                  // incomplete at the sample
            gesendet = k;
        }
        if (k == 81 && gesendet == 80) {
            anemometer.Send("\x01");  // the dangling pieces never end
            gesendet = 81;
        }
        zustand_US.push_back(f.Label_Status_Anemometer.Caption());
        zustand_GM.push_back(f.Label_Status_GM33.Caption());
    };
    f.Command1.UserClick();

    ASSERT_EQ(f.Messwert_Anzahl, 109);
    EXPECT_DOUBLE_EQ(f.Windrichtung_Messwert(1), 90);
    EXPECT_DOUBLE_EQ(f.Windgeschwindigkeit_Messwert(1), 3);
    EXPECT_DOUBLE_EQ(f.Lufttemperatur_Messwert(1), 10);
    EXPECT_EQ(f.Globalstrahlung_Messwert(1), 10);
    EXPECT_DOUBLE_EQ(f.Windrichtung_Messwert(55), 0);
    EXPECT_DOUBLE_EQ(f.Lufttemperatur_Messwert(55), 20);
    EXPECT_EQ(f.Globalstrahlung_Messwert(80), 800);
    // Silent from 81 on: the last values are kept.
    EXPECT_DOUBLE_EQ(f.Windgeschwindigkeit_Messwert(109), 2);
    EXPECT_EQ(f.Globalstrahlung_Messwert(109), 800);

    // Means by hand: 54 samples from the east at 3 m/s, 55 from the north at 2 m/s:
    // sum east 162, sum north 110, bearing 90° − atan(110/162) = 55.823°;
    // speed 272/109 = 2.4954; temperature (54·10 + 55·20)/109 = 15.046;
    // radiation (10·(1+…+80) + 29·800)/109 = 510.09.
    EXPECT_EQ(f.Label15.Caption(), "55,8 °");
    EXPECT_NEAR(Mess_Windrichtung_Mittel, 55.823011, 1e-5);
    EXPECT_EQ(f.Label16.Caption(), "2,5 m/s");
    EXPECT_DOUBLE_EQ(Mess_Windgeschwindigkeit_Mittel, 2.495412826538086);
    EXPECT_EQ(f.Label17.Caption(), "15,0 °C");
    EXPECT_EQ(f.Label18.Caption(), "510 W/qm");
    EXPECT_EQ(Mess_Globalstrahlung_Mittel, 510);
    EXPECT_EQ(f.Label2.Caption(), "800 W/qm");
    EXPECT_EQ(f.Label3.Caption(), "2,0 m /s");
    EXPECT_EQ(f.Label5.Caption(), " 0°");
    EXPECT_EQ(f.Label41.Caption(), "20,0 °C");

    // While readings came the status said so; silence was shown after about 2 s.
    EXPECT_TRUE(std::any_of(zustand_US.begin(), zustand_US.end(),
                            [](const std::string& s) { return s.find("empfängt Meßwerte") != std::string::npos; }));
    EXPECT_NE(zustand_US.back().find("keine Meßwerte"), std::string::npos) << zustand_US.back();
    EXPECT_NE(zustand_GM.back().find("keine Meßwerte"), std::string::npos) << zustand_GM.back();
}

TEST_F(MessInstrumente, AnInstrumentThatGoesAwayIsShownAndTheCycleEndsOnTime) {
    frm_mess_01& f = F();
    Hoehe();
    bool weg = false;
    ui.hook = [&] {
        const int k = f.Messwert_Anzahl + 1;
        if (k <= 10) gm33.SendLine("700");
        if (k == 11 && !weg) {
            gm33.Hangup();
            weg = true;
        }
    };
    f.Command1.UserClick();
    EXPECT_EQ(ui::Clock().Now(), 60000);
    EXPECT_EQ(f.Messwert_Anzahl, 109);
    EXPECT_EQ(f.Globalstrahlung_Messwert(109), 700);
    EXPECT_EQ(f.Label18.Caption(), "700 W/qm");
    EXPECT_NE(f.Label_Status_GM33.Caption().find("Verbindung unterbrochen"), std::string::npos)
        << f.Label_Status_GM33.Caption();
    // The anemometer said nothing at all.
    EXPECT_NE(f.Label_Status_Anemometer.Caption().find("keine Meßwerte"), std::string::npos);
}

}  // namespace

namespace {

// ---------------------------------------------------------------- evaluation

TEST(MessAuswertung, TheMeanBearingOfTheSummedWindInEveryQuadrant) {
    struct Fall {
        std::vector<std::pair<double, double>> proben;  // bearing, speed
        double peilung;                                  // by hand (degrees)
    };
    const Fall faelle[] = {
        {{{10, 1}}, 10},           {{{100, 1}}, 100},          {{{190, 1}}, 190},
        {{{280, 1}}, 280},         {{{350, 2}, {10, 2}}, 0},   {{{80, 1}, {100, 1}}, 90},
        {{{170, 1}, {190, 1}}, 180}, {{{260, 1}, {280, 1}}, 270},
        {{{0, 3}, {90, 1}}, 18.434949},                      // atan(1/3)
        {{{200, 5}, {250, 5}, {230, 1}}, 225.496411},
    };
    for (const Fall& f : faelle) {
        double x = 0, y = 0, v = 0;
        for (auto [b, s] : f.proben) {
            const double a = Mess_Bogenmass(Mess_Winkel_Grad(b));
            x += std::cos(a) * s;
            y += std::sin(a) * s;
            v += s;
        }
        const auto r = Mess_mittlere_Richtung(x, y, v);
        ASSERT_TRUE(r.has_value()) << f.peilung;
        EXPECT_NEAR(*r, f.peilung, 1e-6);
        EXPECT_GE(*r, 0.0);
        EXPECT_LT(*r, 360.0);
    }
    // Opposite winds of equal strength, and no wind at all, have no direction.
    const double a0 = Mess_Bogenmass(Mess_Winkel_Grad(0)), a180 = Mess_Bogenmass(Mess_Winkel_Grad(180));
    EXPECT_FALSE(Mess_mittlere_Richtung(std::cos(a0) * 4 + std::cos(a180) * 4, std::sin(a0) * 4 + std::sin(a180) * 4, 8));
    EXPECT_FALSE(Mess_mittlere_Richtung(0, 0, 0));
}

TEST(MessAuswertung, TheMathematicalAngleOfABearing) {
    const std::pair<double, double> faelle[] = {{0, 90}, {90, 0}, {180, 270}, {270, 180}, {45, 45}, {359, 91}};
    for (auto [peilung, winkel] : faelle) EXPECT_DOUBLE_EQ(Mess_Winkel_Grad(peilung), winkel) << peilung;
    EXPECT_DOUBLE_EQ(Mess_Bogenmass(180), 3.141592654);
}

TEST_F(MessZyklus, TheWindowShowsTheMeanBearingInEveryQuadrant) {
    frm_mess_01& f = F();
    const std::pair<double, const char*> faelle[] = {{30, "30,0 °"}, {120, "120,0 °"}, {210, "210,0 °"},
                                                      {300, "300,0 °"}, {359.97, "0,0 °"}};
    for (auto [peilung, text] : faelle) {
        f.Messwert_Anzahl = 2;
        for (int i = 1; i <= 2; ++i) {
            f.Windrichtung_Messwert(i) = peilung;
            f.Windgeschwindigkeit_Messwert(i) = 1.5;
        }
        f.S65_Auswerten_Messzyklus();
        EXPECT_EQ(f.Label15.Caption(), text) << peilung;
    }
}

TEST_F(MessZyklus, TheMeanSpeedIsCarriedToConductorHeightByThePowerLaw) {
    frm_mess_01& f = F();
    Mess_Windgeschwindigkeit_Mittel = 2.0;
    const std::pair<const char*, double> faelle[] = {
        {"10", 3.8575731751838713},  // ((10 + 2.4) / 2.4)^0.4 · 2
        {"0", 2.0},
        {"-2,4", 0.0},               // at the ground: no wind, not a power of zero or less
        {"-20", 0.0},
    };
    for (auto [hoehe, v] : faelle) {
        f.Text1.SetText(hoehe);
        f.S66_Hochrechnung_wind_v();
        EXPECT_NEAR(f.Windgeschwindigkeit_Seilhoehe, v, 1e-6) << hoehe;
    }
    EXPECT_FALSE(f.Command4.Enabled());
}

}  // namespace
