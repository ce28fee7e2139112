// The transient tab: the change-of-state rows keep their fields in step with the chosen
// quantity and check each value as it is typed; the commands clear a row, and run three
// changes of state from the demo conductor's steady state.
#include <tuple>

#include "calc_fixture.h"
#include "frame/mod01.h"
#include "input/m01_transient_befehle.h"
#include "input/m01_zustandszeilen.h"
#include "platform/draw/color.h"

namespace {

class CalcTransient : public CalcTest {
protected:
    // The demo conductor computed by TB 601 (500 A given unless told), then the transient tab.
    void Transiente_Registerkarte(Gegeben gegeben = Gegeben::Teilleiterstrom, const char* wert = "500") {
        Eingeben({Methode::TB601}, gegeben, wert, 1);
        Rechnen();
        ASSERT_TRUE(vb::IsNumeric(F().Label7.Caption()));
        ui.clear();
        F().SSTab1.SetTab(3);
        ASSERT_EQ(F().SSTab1.Tab(), 3);
        ASSERT_TRUE(ui.messages.empty()) << ui.messages[0].prompt;
    }
};

TEST_F(CalcTransient, TheOptionOfARowDecidesWhichFieldsTakeInput) {
    Form1& f = F();
    // Fields the run fills, by kind 1 current, 2 temperature, 3 period.
    const bool berechnet[4][4] = {{}, {true, false, false, false}, {false, true, false, false}, {false, false, true, true}};
    for (int zeile = 1; zeile <= 6; ++zeile) {
        for (int art : {3, 1, 2, 3}) {
            f.Label1(55).SetVisible(false);
            f.Zustandsoptionen(zeile)(art).SetValue(true);
            EXPECT_EQ(*Zustandszeile_von(static_cast<int16_t>(zeile)).merker, art);
            EXPECT_TRUE(f.Label1(55).Visible());
            for (int i = 0; i < 4; ++i) {
                ui::TextBox& t = f.Zustandsfelder(zeile)(i);
                EXPECT_EQ(t.Enabled(), !berechnet[art][i]) << zeile << " " << art << " " << i;
                EXPECT_EQ(t.BackColor(), berechnet[art][i] ? Form1::Farbe_grau : draw::vbWindowBackground);
            }
        }
        // The other rows are untouched.
        if (zeile < 6) EXPECT_EQ(*Zustandszeile_von(static_cast<int16_t>(zeile + 1)).merker, 0);
    }
}

TEST_F(CalcTransient, EveryValueFieldChecksItsRangeInEveryRow) {
    Form1& f = F();
    Anzahl_Teilleiter = 4;
    struct Pruefung {
        int index;
        const char* text;
        bool angenommen;
        double wert;           // stored when accepted (current per sub-conductor)
        const char* zeile2;    // second line of the refusal, "#" = the row
        const char* titel;     // German title (row 1 differs for the current)
    };
    const Pruefung faelle[] = {
        {0, "1000", true, 250, nullptr, nullptr},
        {0, "999999", true, 999999.0 / 4, nullptr, nullptr},
        {0, "-10", true, -2.5, nullptr, nullptr},
        {0, "999999,5", false, 0, "der Zustandsänderung # beträgt 999999 Ampere !", "Fehlerhafte Eingabe"},
        {1, "350", true, 350, nullptr, nullptr},
        {1, "-50", true, -50, nullptr, nullptr},
        {1, "20,1", true, static_cast<double>(20.1f), nullptr, nullptr},
        {1, "350,5", false, 0, "der Zustandsänderung # beträgt 350 °C!", " Fehlerhafte Eingabe"},
        {1, "-50,5", false, 0, "der Zustandsänderung # beträgt -50 °C!", " Fehlerhafte Eingabe"},
        {2, "60", true, 60, nullptr, nullptr},
        {2, "61", false, 0, "der Zustandsänderung # beträgt 60 min !", " Fehlerhafte Eingabe"},
        {3, "59", true, 59, nullptr, nullptr},
        {3, "60", false, 0, "der Zustandsänderung # beträgt 59 Sekunden !", " Fehlerhafte Eingabe"},
    };
    for (int zeile = 1; zeile <= 6; ++zeile) {
        const Zustandszeile& z = Zustandszeile_von(static_cast<int16_t>(zeile));
        for (const Pruefung& p : faelle) {
            SCOPED_TRACE(testing::Message() << "row " << zeile << " field " << p.index << " " << p.text);
            // Kind 1 frees fields 1..3, kind 2 frees field 0.
            f.Zustandsoptionen(zeile)(p.index == 0 ? 2 : 1).SetValue(true);
            ui::TextBox& t = f.Zustandsfelder(zeile)(p.index);
            ASSERT_TRUE(t.Enabled());
            t.SetText("");
            ui.clear();
            t.SetText(p.text);
            if (p.angenommen) {
                EXPECT_TRUE(ui.messages.empty());
                EXPECT_EQ(*z.text[p.index], p.text);
                EXPECT_EQ(*z.wert[p.index], p.wert);
                EXPECT_EQ(t.Text(), p.text);
                continue;
            }
            ASSERT_EQ(ui.messages.size(), 1u);
            std::string zeile2 = p.zeile2;
            zeile2.replace(zeile2.find('#'), 1, std::to_string(zeile));
            EXPECT_NE(ui.messages[0].prompt.find("\r\n" + zeile2 + "\r\n"), std::string::npos) << ui.messages[0].prompt;
            EXPECT_EQ(ui.messages[0].prompt.substr(ui.messages[0].prompt.size() - 2), "\r\n");
            const std::string titel = p.index == 0 && zeile == 1 ? " Fehlerhafte Eingabe" : p.titel;
            EXPECT_EQ(ui.messages[0].title, titel);
            EXPECT_EQ(Meldungstext, ui.messages[0].prompt);
            EXPECT_EQ(t.Text(), "");
            EXPECT_EQ(*z.text[p.index], "");
            EXPECT_EQ(*z.wert[p.index], 0);
        }
        // A text that is no number stays in the field; its variables are emptied.
        f.Zustandsoptionen(zeile)(1).SetValue(true);
        ui.clear();
        f.Zustandsfelder(zeile)(1).SetText("abc");
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].title, "Fehlerhafte Eingabe");
        EXPECT_EQ(f.Zustandsfelder(zeile)(1).Text(), "abc");
        EXPECT_EQ(*z.text[1], "");
        EXPECT_EQ(*z.wert[1], 0);
    }
}

TEST_F(CalcTransient, TheKeyFiltersFollowTheField) {
    Form1& f = F();
    f.Zustandsoptionen(2)(1).SetValue(true);
    f.Zustandsoptionen(1)(2).SetValue(true);
    // Field 0 of row 1 and the temperature of row 2 take a sign and the comma; minutes
    // and seconds digits only.
    const std::tuple<int, int, char, bool> tasten[] = {
        {1, 0, '-', true}, {1, 0, ',', true}, {1, 0, '7', true}, {1, 0, 'x', false},
        {2, 1, '-', true}, {2, 2, '-', false}, {2, 2, ',', false}, {2, 3, '.', false}, {2, 3, '5', true},
    };
    for (const auto& [zeile, index, taste, durch] : tasten) {
        int16_t k = static_cast<int16_t>(taste);
        ASSERT_TRUE(f.Zustandsfelder(zeile)(index).KeyPress);
        f.Zustandsfelder(zeile)(index).KeyPress(k);
        EXPECT_EQ(k != 0, durch) << zeile << index << taste;
    }
}

TEST_F(CalcTransient, ATypedEntryThatCanStillBecomeANumberWaitsUntilItsFieldIsLeft) {
    Form1& f = F();
    f.SSTab1.SetTabEnabled(3, true);
    f.Option3(1).SetValue(true);  // current sought: temperature, minutes and seconds take input
    ui::TextBox& temp = f.Text32(1);
    ui::TextBox& min = f.Text32(2);
    temp.UserType("-");
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(temp.Text(), "-");
    temp.UserType("5");
    EXPECT_EQ(Z1_TEMP, -5);
    EXPECT_EQ(Z1_TEMP_Text, "-5");
    // Below the minimum while typing: judged when the field is left.
    temp.UserType("5");
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(Z1_TEMP, 0);
    temp.LostFocus();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].prompt.find("beträgt -50 °C!"), std::string::npos);
    EXPECT_EQ(temp.Text(), "");
    // Above the maximum: judged on the key.
    ui.clear();
    min.UserType("6");
    EXPECT_EQ(Z1_min, 6);
    min.UserType("1");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(min.Text(), "");
    EXPECT_EQ(Z1_min, 0);
    // A sign alone left behind is no number.
    ui.clear();
    temp.UserType("-");
    temp.LostFocus();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt,
              "Eingegebener Wert kann nicht als Zahl interpretiert werden. Korrigieren Sie bitte die Eingabe !");
    EXPECT_EQ(temp.Text(), "-");
}

TEST_F(CalcTransient, ClearingARowTakesItOutOfUseAndReusingItShowsItsTimeAgain) {
    Form1& f = F();
    Zeile(3, 2, "800", "", "10", "30");
    ASSERT_EQ(Z3_Strom_Text, "800");
    f.Label1(55).SetVisible(false);
    f.Command13(3).Click();
    EXPECT_EQ(Z3_merker, 0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(f.Text34(i).Text(), "");
        EXPECT_FALSE(f.Text34(i).Enabled());
        EXPECT_EQ(f.Text34(i).BackColor(), Form1::Farbe_grau);
    }
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(f.Option5(i).Value());
    EXPECT_EQ(Z3_Strom_Text, "");
    EXPECT_EQ(Z3_Strom, 0);
    EXPECT_EQ(Z3_min, 0);
    EXPECT_TRUE(f.Label1(55).Visible());  // a filled entry field stored its emptying
    EXPECT_FALSE(f.Label18(3).Visible());
    EXPECT_TRUE(f.Label18(2).Visible());
    f.Option5(1).SetValue(true);
    EXPECT_TRUE(f.Label18(3).Visible());
}

TEST_F(CalcTransient, ThreeChangesOfStateRunFromTheTab) {
    Transiente_Registerkarte();
    Form1& f = F();
    Zeile(1, 2, "800", "", "10", "0");    // 800 A for 10 min: the temperature reached
    Zeile(2, 3, "300", "70", "", "");     // 300 A: how long until 70 °C
    Zeile(3, 1, "", "60", "15", "0");     // the current that gives 60 °C after 15 min
    ASSERT_TRUE(f.Label1(55).Visible());
    ui.clear();
    f.Command12.Click();
    for (const auto& m : ui.messages) ADD_FAILURE() << m.title << ": " << m.prompt;
    EXPECT_FALSE(f.Label1(55).Visible());
    // What the run computed stands in the calculated field of each row.
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(Zustand16(n).Abbruch_merker, 0);
    EXPECT_EQ(f.Text32(1).Text(), vb::Format(Zustand16(1).Temp, "####0.0"));
    EXPECT_EQ(f.Text33(2).Text(), vb::Format(Zustand16(2).min, "#####0"));
    EXPECT_EQ(f.Text33(3).Text(), vb::Format(Zustand16(2).sec, "#####0"));
    EXPECT_EQ(f.Text34(0).Text(), vb::Format(Zustand16(3).Strom * Anzahl_Teilleiter, "####0"));
    // Heated by 800 A from the steady state of 500 A, then cooled to 70 °C.
    EXPECT_GT(Zustand16(1).Temp, Zustand0_Temp);
    EXPECT_GT(Zustand16(1).Temp, 70);
    EXPECT_NEAR(Zustand16(3).Temp, 60, 0.5);
    for (int n = 1; n <= 3; ++n) EXPECT_NE(f.Label18(n).Caption(), "t 0-" + std::to_string(n) + " =") << n;
    EXPECT_EQ(f.Label18(4).Caption(), "");
    // Current results: the diagram button opens the diagram window at once, without asking.
    ui.clear();
    modal.On("frm_graph_unsteady", [](ui::Form& w) { w.Unload(); });
    f.Command11.Click();
    EXPECT_TRUE(ui.messages.empty());
    ASSERT_EQ(modal.shown.size(), 1u);
    EXPECT_EQ(modal.shown[0], "frm_graph_unsteady");
    EXPECT_TRUE(f.Command11.Enabled());
    EXPECT_TRUE(f.Command12.Enabled());
}

TEST_F(CalcTransient, AnAbandonedRunKeepsTheResultsMarkedOutOfDate) {
    struct Fall {
        Gegeben gegeben;
        const char* wert;
        const char* strom;
        const char* ziel;
    };
    const Fall faelle[] = {
        // A higher current heats the conductor: it never cools down to 20 °C.
        {Gegeben::Teilleiterstrom, "500", "800", "20"},
        // Without current the conductor cools from its start of 80 °C: a target of 80 °C
        // is not below the start, so no period leads there.
        {Gegeben::Temperatur, "80", "0", "80"},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.ziel);
        ui::ResetDefaults();
        Gezeigt();
        Transiente_Registerkarte(c.gegeben, c.wert);
        Form1& f = F();
        Zeile(1, 3, c.strom, c.ziel, "", "");
        ui.clear();
        f.Command12.Click();
        ASSERT_EQ(ui.messages.size(), 1u);  // the engine's own message
        EXPECT_NE(ui.messages[0].prompt.find("konvergieren Stromstärke_neu"), std::string::npos) << ui.messages[0].prompt;
        EXPECT_EQ(Zustand16(1).Abbruch_merker, 1);
        EXPECT_EQ(f.Text32(2).Text(), "");  // no period
        EXPECT_TRUE(f.Label1(55).Visible());
    }
}

TEST_F(CalcTransient, WithoutATransientMethodTheCommandsRunNothing) {
    Eingeben({Methode::Webs}, Gegeben::Teilleiterstrom, "500", 1);
    Rechnen();
    Form1& f = F();
    f.SSTab1.SetTab(3);
    ASSERT_EQ(f.SSTab1.Tab(), 3);
    Zeile(1, 2, "800", "", "10", "0");
    Zustand16(1).Temp = -1;
    f.Command12.Click();
    EXPECT_TRUE(f.Label1(55).Visible());
    EXPECT_EQ(f.Text32(1).Text(), "");
    bool gezeigt = false;
    const auto fenster = Transientdiagramm_zeigen;
    Transientdiagramm_zeigen = [&] { gezeigt = true; };
    ui.replies = {sys::vbYes};
    f.Command11.Click();
    EXPECT_FALSE(gezeigt);
    Transientdiagramm_zeigen = fenster;
}

TEST_F(CalcTransient, DiagramAndPrintAskBeforeRecalculatingAndANoChangesNothing) {
    Transiente_Registerkarte();
    Form1& f = F();
    Zeile(1, 2, "800", "", "10", "0");
    int gezeigt = 0, gedruckt = 0;
    const auto fenster = Transientdiagramm_zeigen;
    Transientdiagramm_zeigen = [&] { ++gezeigt; };
    Transientergebnisse_drucken = [&] { ++gedruckt; };
    Druckart = 1;
    ui.clear();
    ui.replies = {sys::vbNo, sys::vbNo};
    f.Command11.Click();
    f.Command14.Click();
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].title, "Zustandsberechnung nicht mehr aktuell");
    EXPECT_EQ(ui.messages[0].icon(), sys::vbExclamation);
    EXPECT_EQ(ui.messages[0].buttons(), sys::vbYesNo);
    EXPECT_EQ(MsgBox_Antwort, sys::vbNo);
    EXPECT_EQ(Druckart, 4);
    EXPECT_EQ(gezeigt + gedruckt, 0);
    EXPECT_EQ(f.Text32(1).Text(), "");
    // Yes: the run, then the diagram; current results print without asking.
    ui.replies = {sys::vbYes};
    f.Command11.Click();
    EXPECT_EQ(gezeigt, 1);
    EXPECT_FALSE(f.Label1(55).Visible());
    EXPECT_FALSE(f.Text32(1).Text().empty());
    ui.clear();
    f.Command14.Click();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(gedruckt, 1);
    Transientdiagramm_zeigen = fenster;
    Transientergebnisse_drucken = nullptr;
}

}  // namespace
