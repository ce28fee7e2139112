// The table and the steady diagram over the ambient temperature (the ground tied to the
// air): their range ends take the ambient temperature's range, typed or kept from the
// conductor-temperature rows, and a range inside it gives currents that fall as the air
// warms. Webs, 80 °C given, on the demo conductor.
#include <string>

#include "calc_fixture.h"
#include "results/frm_graph_steady.h"

namespace {

const char* const Umgebung_Meldung =
    "Die Umgebungstemperatur liegt nicht innerhalb der Berechnungsbandbreite von -50 bis 60 °C !\r\nBitte "
    "korrigieren Sie ihre Eingabe !";

class Umgebungsbereich : public CalcTest {
protected:
    // Webs, 80 °C, the ground tied to the air or not, calculated on the result tab, with
    // the table's step and wind speeds.
    Form1& Berechnet(bool umgebung) {
        Form1& f = Gezeigt();
        Eingeben({Methode::Webs}, Gegeben::Temperatur, "80");
        f.Check1.SetValue(umgebung ? 1 : 0);
        f.SSTab1.UserSelectTab(2);
        EXPECT_TRUE(vb::IsNumeric(f.Label23.Caption())) << f.Label23.Caption();
        f.Combo1.SetListIndex(0);  // 10 K
        f.Text8.SetText("0,6");
        f.Text9.SetText("2");
        return f;
    }
    // Types the text into the box and, unless told not to, leaves it with Enter.
    static void Tippen(ui::TextBox& box, const char* text, bool verlassen = true) {
        box.SetFocus();
        box.SetText("");
        box.UserType(text);
        if (verlassen) box.UserKeyPress(13);
    }
    // The table button, or the diagram button with a window that closes at once; true
    // when the sweep ran.
    bool Fegen(bool diagramm) {
        Form1& f = F();
        ui.clear();
        if (!diagramm) {
            f.Command5.Click();
            return !f.Grid1.TextMatrix(0, 1).empty();
        }
        bool gezeigt = false;
        modal.On("frm_graph_steady", [&](ui::Form& w) {
            gezeigt = true;
            w.Unload();
        });
        f.Command6.Click();
        return gezeigt;
    }
};

// Typed into the boxes: over the ambient temperature 100 is refused at once, with its
// message, the box emptied and the focus kept; 60 and -50 are taken. Over the conductor
// temperature 100 and 300 are taken. Per sweep, table and diagram.
TEST_F(Umgebungsbereich, TheBoxesTakeTheRangeOfTheQuantityTheRowsVary) {
    for (bool diagramm : {false, true}) {
        for (bool umgebung : {false, true}) {
            SCOPED_TRACE(std::string(diagramm ? "diagram" : "table") + (umgebung ? ", ambient" : ", conductor"));
            M01_Eingabe_zuruecksetzen();
            Form1& f = Berechnet(umgebung);
            ui.clear();
            Tippen(f.Text5, "100", false);
            if (umgebung) {
                ASSERT_EQ(ui.messages.size(), 1u);
                EXPECT_EQ(ui.messages[0].prompt, Umgebung_Meldung);
                EXPECT_EQ(ui.messages[0].title, "Fehlerhafte Eingabe");
                EXPECT_EQ(f.Text5.Text(), "");
                EXPECT_TRUE(f.Text5.HasFocus());
                EXPECT_EQ(Temp_min_Text, "");
                ui.clear();
                Tippen(f.Text5, "-50");
                Tippen(f.Text6, "60");
                EXPECT_TRUE(ui.messages.empty());
                EXPECT_EQ(Temp_min, -50);
                EXPECT_EQ(Temp_max, 60);
            } else {
                f.Text5.UserKeyPress(13);
                Tippen(f.Text6, "300");
                EXPECT_TRUE(ui.messages.empty());
                EXPECT_EQ(Temp_min, 100);
                EXPECT_EQ(Temp_max, 300);
            }
            EXPECT_TRUE(Fegen(diagramm));
            EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().prompt;
        }
    }
}

// Ends typed for the conductor temperature, then the ground tied to the air on the first
// tab: the sweep over the ambient temperature is refused with its message and the focus
// on the end outside, and computes nothing.
TEST_F(Umgebungsbereich, EndsKeptFromTheConductorRowsAreJudgedWhenTheSweepStarts) {
    for (bool diagramm : {false, true}) {
        SCOPED_TRACE(diagramm ? "diagram" : "table");
        M01_Eingabe_zuruecksetzen();
        Form1& f = Berechnet(false);
        f.Text5.SetText("20");
        f.Text6.SetText("150");
        f.SSTab1.UserSelectTab(0);
        f.Check1.SetValue(1);
        f.SSTab1.UserSelectTab(2);
        ASSERT_EQ(f.Text6.Text(), "150");
        EXPECT_FALSE(Fegen(diagramm));
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].prompt, Umgebung_Meldung);
        EXPECT_TRUE(f.Text6.HasFocus());
        EXPECT_EQ(Eingabe_ok, vbFalse);
    }
}

// Within the ambient range the table's rows are the air temperatures and every cell a
// current of Webs that falls as the air warms (the conductor stays at 80 °C).
TEST_F(Umgebungsbereich, TheTableOverTheAirFallsAsTheAirWarms) {
    Form1& f = Berechnet(true);
    f.Text5.SetText("10");
    f.Text6.SetText("40");
    ASSERT_TRUE(Fegen(false));
    EXPECT_TRUE(ui.messages.empty());
    for (int spalte : {1, 2}) {
        double vorher = 1e9;
        for (int zeile = 0; zeile < 4; ++zeile) {
            EXPECT_EQ(f.Grid1.TextMatrix(zeile, 0), std::to_string(10 + 10 * zeile));
            const double strom = vb::CDbl(f.Grid1.TextMatrix(zeile, spalte));
            EXPECT_GT(strom, 0) << zeile << "/" << spalte;
            EXPECT_LT(strom, vorher) << zeile << "/" << spalte;
            vorher = strom;
        }
    }
    EXPECT_EQ(Leitertemp, 80);
}

}  // namespace
