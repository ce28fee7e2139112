// The measurement cycle in test time: a sample every 550 ms for the chosen length,
// the means of the samples that got fresh readings, the end signal, aborting, a full store and closing the
// window while a cycle waits; with simulated instruments on pseudo-terminals.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "measurement/mess_auswertung.h"
#include "measurement/mess_zyklus.h"

namespace {

using testing_support::SimulatedInstrument;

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

TEST_F(MessZyklus, ACycleSamplesEvery550MsForTheChosenLengthAndShowsNoMeansWithoutInstruments) {
    frm_mess_01& f = F();
    Hoehe("0");
    EXPECT_TRUE(f.Option3.Value());  // 15 minutes from the INI default
    std::vector<std::pair<int64_t, int>> proben;
    std::vector<std::string> restdauer;
    ui.hook = [&] {
        proben.emplace_back(ui::Clock().Now(), f.Messwert_Anzahl);
        restdauer.push_back(f.Label8.Caption());
        EXPECT_FALSE(f.Command1.Enabled());
        EXPECT_EQ(f.Command1.Caption(), "Meßzyklus läuft");
        EXPECT_TRUE(f.Command2.Enabled());
        EXPECT_EQ(f.Label15.Caption(), "-");
        EXPECT_EQ(Messzyklusdauer, 15);
    };
    ui.schritt = 250;
    f.Command1.UserClick();

    ASSERT_FALSE(proben.empty());
    for (auto [zeit, anzahl] : proben) EXPECT_EQ(anzahl, zeit / 550) << zeit;
    EXPECT_EQ(ui::Clock().Now(), 15 * 60000);  // the minute timer ends it after 15 minutes
    EXPECT_EQ(f.Messwert_Anzahl, 1636);        // 900000 / 550
    const auto erste = std::find_if(restdauer.begin(), restdauer.end(), [](const std::string& t) { return !t.empty(); });
    ASSERT_NE(erste, restdauer.end());
    EXPECT_EQ(*erste, "15 min ");
    EXPECT_EQ(restdauer.back(), "1 min ");
    // No instrument delivered: no quantity has a mean.
    for (ui::Label* l : {&f.Label15, &f.Label16, &f.Label17, &f.Label18}) EXPECT_EQ(l->Caption(), "-");
    EXPECT_EQ(f.Label2.Caption(), "- W/qm");  // no reading is no 0 W/m²
    EXPECT_EQ(Mess_Globalstrahlung_Mittel, 0);
    EXPECT_EQ(Mess_Windgeschwindigkeit_Mittel, 0);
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
    EXPECT_EQ(Messzyklusdauer, 15);
    EXPECT_EQ(Ini("Messzyklusdauer"), "15");
}

TEST_F(MessZyklus, EveryLengthRunsAsChosen) {
    struct Fall {
        const char* ini;                   // the INI key at loading
        ui::OptionButton frm_mess_01::*option;  // then clicked, or nullptr
        int16_t minuten;
        int proben;                        // minutes x 60000 / 550, whole samples
    };
    const Fall faelle[] = {
        {"15", &frm_mess_01::Option1, 5, 545},
        {"15", &frm_mess_01::Option2, 10, 1090},
        {"5", &frm_mess_01::Option3, 15, 1636},
        {"7", nullptr, 7, 763},
        {"1", nullptr, 1, 109},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.minuten);
        ui::ResetDefaults();
        ui::Clock().Reset();
        SetIni("Messzyklusdauer", fall.ini);
        frm_mess_01& f = F();
        if (fall.option) (f.*fall.option).UserClick();
        Hoehe();
        ui.schritt = 500;  // the loop sees the minute timer's last tick at once
        f.Command1.UserClick();
        EXPECT_EQ(ui::Clock().Now(), fall.minuten * 60000);
        EXPECT_EQ(f.Messwert_Anzahl, fall.proben);
        EXPECT_EQ(Messzyklusdauer, fall.minuten);
        EXPECT_TRUE(f.Picture3.Visible());
    }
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
    f.Option1.UserClick();  // 5 minutes
    const int64_t start = ui::Clock().Now();
    f.Command1.UserClick();
    EXPECT_EQ(ui::Clock().Now() - start, 300000);
    EXPECT_EQ(f.Messwert_Anzahl, 545);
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
    // Its sample got no reading: nothing to average.
    EXPECT_EQ(f.Label16.Caption(), "-");
    EXPECT_EQ(f.Label18.Caption(), "-");
    EXPECT_EQ(Mess_Beginn_Zeit, Mess_Ende_Zeit);
    EXPECT_TRUE(f.Picture3.Visible());
    ui::Clock().Advance(2000);
    EXPECT_EQ(f.BackColor(), 255);
}

TEST_F(MessZyklus, ALengthChosenDuringACycleMovesItsEnd) {
    frm_mess_01& f = F();
    Hoehe();
    Bei(1000, [&] { f.Option1.UserClick(); });   // 5 minutes
    Bei(2000, [&] { f.Option2.UserClick(); });   // then 10 minutes
    ui.schritt = 500;
    f.Command1.UserClick();
    EXPECT_EQ(ui::Clock().Now(), 600000);
    EXPECT_EQ(f.Messwert_Anzahl, 1090);
    EXPECT_EQ(Ini("Messzyklusdauer"), "10");
}

// A length beyond the store ends the cycle when the store is full. Timer events that
// come after the sample that filled it (several fall due in one pass of a busy waiting
// loop) store nothing and leave the samples as they are.
TEST_F(MessZyklus, ALengthBeyondTheStoreEndsTheCycleWhenTheStoreIsFull) {
    SetIni("Messzyklusdauer", "20");
    constexpr int voll = frm_mess_01::Speichergroesse;
    for (int schritt : {550, 2000}) {  // 2000: three or four samples fall due in each pass
        SCOPED_TRACE(schritt);
        frm_mess_01& f = F();
        Hoehe();
        ui.schritt = schritt;
        const int64_t beginn = ui::Clock().Now();
        f.Command1.UserClick();
        ASSERT_EQ(f.Messwert_Anzahl, voll);
        if (schritt == 550) EXPECT_EQ(ui::Clock().Now() - beginn, voll * 550);  // about 15.6 minutes, not 20
        EXPECT_FALSE(f.Zeit_Messwert(voll).empty());
        EXPECT_EQ(f.Label16.Caption(), "-");
        EXPECT_TRUE(f.Picture3.Visible());  // evaluated and signalled as usual
        EXPECT_TRUE(f.Command1.Enabled());

        // One more event straight after: refused, the cycle marked to stop.
        f.Messzyklus_Stopp = vbFalse;
        const std::string letzte = f.Zeit_Messwert(voll);
        EXPECT_NO_THROW(f.S62_Timer_Ereignis());
        EXPECT_EQ(f.Messwert_Anzahl, voll);
        EXPECT_EQ(f.Auswertung_Anzahl, voll);
        EXPECT_EQ(f.Zeit_Messwert(voll), letzte);
        EXPECT_EQ(f.Messzyklus_Stopp, vbTrue);
        f.Unload();
        ui::PurgeUnloaded();
    }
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

    // Means by hand over the 80 samples with fresh readings (the 29 silent ones hold
    // old values and count for nothing): 54 from the east at 3 m/s, 26 from the north at
    // 2 m/s: sum east 162, sum north 52, bearing 90° − atan(52/162) = 72.204°;
    // speed 214/80 = 2.675 (single 2.67499995); temperature (54·10 + 26·20)/80 = 13.25;
    // radiation 10·(1+…+80)/80 = 405.
    EXPECT_EQ(f.Label15.Caption(), "72,2 °");
    EXPECT_NEAR(Mess_Windrichtung_Mittel, 72.204011, 1e-5);
    EXPECT_EQ(f.Label16.Caption(), "2,67 m/s");
    EXPECT_DOUBLE_EQ(Mess_Windgeschwindigkeit_Mittel, 2.674999952316284);
    EXPECT_EQ(f.Label17.Caption(), "13,3 °C");
    EXPECT_EQ(f.Label18.Caption(), "405 W/qm");
    EXPECT_EQ(Mess_Globalstrahlung_Mittel, 405);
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
    // The anemometer said nothing at all: no wind and no temperature.
    EXPECT_NE(f.Label_Status_Anemometer.Caption().find("keine Meßwerte"), std::string::npos);
    for (ui::Label* l : {&f.Label15, &f.Label16, &f.Label17}) EXPECT_EQ(l->Caption(), "-");
}

// The current radiation shows "-" until the meter delivered in this cycle, then its
// last reading; a meter that is not available in the next cycle shows "-" again.
TEST_F(MessInstrumente, TheCurrentRadiationShowsNoValueUntilTheMeterDelivered) {
    frm_mess_01& f = F();
    Hoehe();
    std::map<int, std::string> anzeige;  // by sample
    int gesendet = 0;
    bool zweiter = false;
    ui.hook = [&] {
        const int k = f.Messwert_Anzahl;
        anzeige[k] = f.Label2.Caption();
        if (!zweiter && k + 1 == 6 && gesendet == 0) {
            gm33.Send("\r\n");  // the end of the line in transit at the opening
            gm33.SendLine("640");
            gesendet = 1;
        }
    };
    f.Command1.UserClick();
    ASSERT_EQ(f.Messwert_Anzahl, 109);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(anzeige[k], "- W/qm") << k;
    for (int k = 6; k <= 109; ++k) EXPECT_EQ(anzeige[k], "640 W/qm") << k;  // held while silent
    EXPECT_EQ(f.Label18.Caption(), "640 W/qm");

    // Second cycle with the meter gone: not available, and no value.
    zweiter = true;
    anzeige.clear();
    ::setenv("KYT_PORT_USB", dir.file("no-device-usb").c_str(), 1);
    f.Command6.UserClick();
    f.Command1.UserClick();
    ASSERT_EQ(f.Messwert_Anzahl, 109);
    EXPECT_NE(f.Label_Status_GM33.Caption().find("nicht verfügbar"), std::string::npos) << f.Label_Status_GM33.Caption();
    for (int k = 1; k <= 109; ++k) EXPECT_EQ(anzeige[k], "- W/qm") << k;
    EXPECT_EQ(f.Label2.Caption(), "- W/qm");
    EXPECT_EQ(f.Label18.Caption(), "-");
}

TEST_F(MessInstrumente, TheMeansCountOnlySamplesWithAFreshReading) {
    frm_mess_01& f = F();
    Hoehe();
    // First cycle: the instruments answer from sample 4 on, and then only every other
    // sample (a slower instrument): constant 4.5 m/s from 120°, 17.5 °C and 812 W/m².
    bool zweiter = false;
    int gesendet = 0;
    ui.hook = [&] {
        const int k = f.Messwert_Anzahl + 1;
        if (k == gesendet || k < 4 || k % 2 != 0) return;
        gesendet = k;
        if (!zweiter) {
            anemometer.SendLine(Nmea("WIMWV,120.0,R,4.5,M,A"));
            anemometer.SendLine(Nmea("IIMTA,17.5,C"));
        }
        gm33.SendLine(zweiter ? "500" : "812");
    };
    f.Command1.UserClick();
    ASSERT_EQ(f.Messwert_Anzahl, 109);
    EXPECT_EQ(f.Windgeschwindigkeit_Messwert(1), 0);  // before the first reading
    EXPECT_EQ(f.Label15.Caption(), "120,0 °");
    EXPECT_EQ(f.Label16.Caption(), "4,5 m/s");
    EXPECT_EQ(f.Label17.Caption(), "17,5 °C");
    EXPECT_EQ(f.Label18.Caption(), "812 W/qm");
    EXPECT_DOUBLE_EQ(Mess_Windgeschwindigkeit_Mittel, 4.5);
    EXPECT_EQ(Mess_Globalstrahlung_Mittel, 812);

    // Second cycle: the anemometer is silent; its old values are not this cycle's means.
    zweiter = true;
    gesendet = 0;
    f.Command6.UserClick();
    f.Command1.UserClick();
    ASSERT_EQ(f.Messwert_Anzahl, 109);
    // The last cycle's values are no current ones: none is shown, none is sampled.
    for (int k : {1, 109}) {
        EXPECT_EQ(f.Windgeschwindigkeit_Messwert(k), 0) << k;
        EXPECT_EQ(f.Windrichtung_Messwert(k), 0) << k;
        EXPECT_EQ(f.Lufttemperatur_Messwert(k), 0) << k;
    }
    EXPECT_EQ(f.Label5.Caption(), " -°");
    EXPECT_EQ(f.Label3.Caption(), "-,- m /s");
    EXPECT_EQ(f.Label41.Caption(), "-,- °C");
    EXPECT_EQ(f.Label2.Caption(), "500 W/qm");
    for (ui::Label* l : {&f.Label15, &f.Label16, &f.Label17}) EXPECT_EQ(l->Caption(), "-");
    EXPECT_EQ(f.Label18.Caption(), "500 W/qm");
    EXPECT_EQ(Mess_Windgeschwindigkeit_Mittel, 0);
}

TEST_F(MessInstrumente, BothInstrumentsOnOnePortAreReadOnceForBoth) {
    SimulatedInstrument beide;
    ::setenv(serial::PortVariable(3), beide.path().c_str(), 1);
    SetIni("MUCOM", "3");
    SetIni("MGCOM", "3");
    frm_mess_01& f = F();
    EXPECT_TRUE(f.MUCOM3.Checked());
    EXPECT_TRUE(f.MGCOM3.Checked());
    Hoehe();
    int gesendet = 0;
    ui.hook = [&] {
        const int k = f.Messwert_Anzahl + 1;
        if (k == gesendet) return;
        gesendet = k;
        beide.SendLine(Nmea("WIMWV,270.0,R,2.0,M,A"));
        beide.SendLine(k % 2 ? "600" : "700");
        beide.SendLine(Nmea("WIXDR,C,8.0,C,TEMP"));
    };
    f.Command1.UserClick();
    ASSERT_EQ(f.Messwert_Anzahl, 109);
    EXPECT_EQ(f.Label15.Caption(), "270,0 °");
    EXPECT_EQ(f.Label16.Caption(), "2,0 m/s");
    EXPECT_EQ(f.Label17.Caption(), "8,0 °C");
    // 55 samples of 600 and 54 of 700: 70800 / 109 = 649.5
    EXPECT_EQ(f.Label18.Caption(), "650 W/qm");
    EXPECT_EQ(f.Globalstrahlung_Messwert(1), 600);
    EXPECT_EQ(f.Globalstrahlung_Messwert(2), 700);
    for (ui::Label* l : {&f.Label_Status_Anemometer, &f.Label_Status_GM33})
        EXPECT_NE(l->Caption().find("COM 2"), std::string::npos) << l->Caption();
}

TEST_F(MessInstrumente, TheSamplesCarryTheDateDayFirstAndTheTimeOfTheClock) {
    // 4 March 2026, 23:59:30 plus the test clock, in whole seconds: the cycle runs over midnight.
    vb::SetClockForTest([] {
        return vb::Date{vb::DateSerial(2026, 3, 4).serial + vb::TimeSerial(23, 59, 30).serial +
                        static_cast<double>(ui::Clock().Now() / 1000) / 86400.0};
    });
    vb::SetDateSeparatorForTest('.');
    vb::SetTimeSeparatorForTest(':');
    frm_mess_01& f = F();
    Hoehe();
    f.Command1.UserClick();
    vb::SetClockForTest(nullptr);
    vb::SetDateSeparatorForTest(0);
    vb::SetTimeSeparatorForTest(0);
    ASSERT_EQ(f.Messwert_Anzahl, 109);
    // sample 1 at 0.55 s, sample 109 at 59.95 s
    EXPECT_EQ(Mess_Beginn_Datum, "04.03.2026");
    EXPECT_EQ(Mess_Beginn_Zeit, "23:59:30");
    EXPECT_EQ(Mess_Ende_Datum, "05.03.2026");
    EXPECT_EQ(Mess_Ende_Zeit, "00:00:29");
    EXPECT_EQ(f.Datum_Messwert(55), "05.03.2026");  // 30.25 s
    EXPECT_EQ(f.Zeit_Messwert(55), "00:00:00");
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
            f.Wind_frisch(i) = vbTrue;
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
