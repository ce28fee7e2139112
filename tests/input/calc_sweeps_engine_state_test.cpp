// The sweeps of the result tab (the table and the steady diagram) run the engines at
// every point. Afterwards the transient run starts from the inputs again, not from the
// last point, and the result tab shows the figures of the inputs.
#include <array>
#include <string>

#include "calc_fixture.h"
#include "input/m01_zustandszeilen.h"
#include "results/frm_graph_steady.h"

namespace {

// What the result tab shows of a Cigre method: value, surface and core temperatures, the
// TB 601 factors and both heat-balance lines.
std::array<std::string, 8> Ergebnistab(Form1& f) {
    return {f.Label7.Caption(),  f.Label22.Caption(), f.Label9.Caption(), f.Label16.Caption(),
            f.Label26.Caption(), f.Label20.Caption(), f.Label21.Caption(), f.Label8.Caption() + f.Label6.Caption()};
}

class Sweeps : public CalcTest {
protected:
    // The conductor by the method of box, conductor temperature 80 °C, wind 0.6 m/s across
    // the line (a line running north, wind from the east), 35 °C air, 1000 W/m², 50 Hz; for
    // TB 601 a radial thermal conductivity of 0.7 W/(m·K) with its knee point above every
    // temperature.
    void Eingeben_mit(ui::CheckBox& box, const EinseilDatei& leiter) {
        leiter.schreiben(ordner.file("einseil1.dat"));
        Form1& f = F();
        f.SSTab1.SetTab(0);
        box.SetValue(1);
        Ort_und_Wetter_tippen("0,6", "90");
        f.Text14.SetText("1000");
        Teilleiter_waehlen(1);
        f.Option1.SetValue(true);
        f.Text16.SetText("80");
        ASSERT_EQ(S31_Seildatei_einlesen(), Einseil_Ergebnis::Uebernommen);
        if (f.Option11.Enabled()) f.Option11.SetValue(true);
        if (&box == &f.Check5) {
            f.Text23.SetText("0,7");
            f.Text7.SetText("200");
            f.Text40.SetText("0,7");
        }
    }
    // The table range and the wind speeds of the sweeps: 60 to 100 °C, 0.3 to 5 m/s.
    static void Bereich_und_Winde() {
        Form1& f = F();
        f.Text5.SetText("60");
        f.Text6.SetText("100");
        f.Combo1.SetListIndex(0);  // 10 K
        const std::pair<ui::TextBox*, const char*> winde[] = {
            {&f.Text8, "0,3"}, {&f.Text9, "1"}, {&f.Text10, "2"}, {&f.Text12, "5"}};
        for (const auto& [feld, text] : winde) feld->SetText(text);
    }
    // Change 1 on the transient tab: 1200 A for 15 min; the temperature it reaches.
    std::string Transient_rechnen() {
        Form1& f = F();
        f.SSTab1.UserSelectTab(3);
        EXPECT_EQ(f.SSTab1.Tab(), 3);
        Zeile(1, 2, "1200", "", "15", "0");
        ui.clear();
        f.Command12.Click();
        for (const auto& m : ui.messages) ADD_FAILURE() << m.title << ": " << m.prompt;
        EXPECT_EQ(Zustand16(1).Abbruch_merker, 0);
        return f.Zustandsfelder(1)(1).Text();
    }
};

// Drake by TB 601 reaches 113.3 °C; by TB 207, and an aluminium tube by the busbar method,
// their own figures (the busbar record is TB 207's). After the table
// after its printout and after the diagram (each sweeping 60 to 100 °C at winds up to
// 5 m/s) the same run reaches the same temperature, and the result tab shows the same
// figures.
TEST_F(Sweeps, TheTransientRunAndTheResultTabAreThoseOfTheInputsAfterTheTableAndTheDiagram) {
    struct Fall {
        const char* name;
        ui::CheckBox Form1::*box;
        EinseilDatei (*leiter)();
        ui::Label Form1::*wert;
        const char* erwartet;  // the run's temperature, when known beforehand
    };
    const Fall faelle[] = {{"TB 601", &Form1::Check5, Drake_Leiter, &Form1::Label7, "113,3"},
                           {"TB 207", &Form1::Check2, Drake_Leiter, &Form1::Label22, nullptr},
                           {"busbar", &Form1::Check6, Rohr, &Form1::Label22, nullptr}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ui::ResetDefaults();
        LangId = 1;
        Form1& f = Gezeigt();
        Eingeben_mit(f.*fall.box, fall.leiter());
        f.SSTab1.UserSelectTab(2);
        ASSERT_TRUE(vb::IsNumeric((f.*fall.wert).Caption()));
        const std::array<std::string, 8> tab = Ergebnistab(f);
        const std::string vorher = Transient_rechnen();
        if (fall.erwartet) EXPECT_EQ(vorher, fall.erwartet);

        // The table.
        f.SSTab1.UserSelectTab(2);
        Bereich_und_Winde();
        ui.clear();
        f.Command5.Click();
        ASSERT_TRUE(ui.messages.empty()) << ui.messages[0].prompt;
        ASSERT_EQ(f.Grid1.TextMatrix(4, 4).empty(), false);  // 100 °C at 5 m/s was calculated
        EXPECT_EQ(Ergebnistab(f), tab);
        EXPECT_EQ(Transient_rechnen(), vorher);

        // The printout of the result and its table, which computes every row again.
        f.SSTab1.UserSelectTab(2);
        Bereich_und_Winde();
        f.Command5.Click();
        Druckvorschau = 2;
        ui.clear();
        f.Befehl6.Click();
        ASSERT_TRUE(ui.messages.empty()) << ui.messages[0].prompt;
        EXPECT_EQ(Ergebnistab(f), tab);
        EXPECT_EQ(Transient_rechnen(), vorher);

        // The diagram, its curves drawn and printed.
        f.SSTab1.UserSelectTab(2);
        Bereich_und_Winde();
        bool gezeichnet = false;
        modal.On("frm_graph_steady", [&](ui::Form& w) {
            frm_graph_steady& g = static_cast<frm_graph_steady&>(w);
            g.Command2_Click();
            g.Command4_Click();
            gezeichnet = true;
            w.Unload();
        });
        ui.clear();
        f.Command6.Click();
        ASSERT_TRUE(gezeichnet);
        EXPECT_EQ(Ergebnistab(f), tab);
        EXPECT_EQ(Transient_rechnen(), vorher);
    }
}

}  // namespace
