// The sweeps of the result tab (the table and the steady diagram) run the engines at
// every point. Afterwards the transient run starts from the inputs again, not from the
// last point, and the result tab shows the figures of the inputs.
#include <array>
#include <map>
#include <string>

#include "calc_fixture.h"
#include "input/m01_zustandszeilen.h"
#include "printing/frm_print_preview.h"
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

// The measurement recommendations read the perpendicular wind the calculation left. After
// the table, its printout and the diagram with its curves (each up to 5 m/s) they give the
// inputs' 0.3 m/s (0.6 m/s at 30° to the line), not a sweep point's 2.5 m/s.
TEST_F(Sweeps, TheRecommendationsReadThePerpendicularWindOfTheInputsAfterEachSweep) {
    LangId = 1;
    Form1& f = F();
    Eingeben({Methode::Webs}, Gegeben::Temperatur, "80");
    f.Text1.SetText("30");
    const std::string zeile = "angreifenden Luftgeschwindigkeit (= 0,3 m/s)\r\n";
    const auto empfohlen = [&] {
        for (const auto& m : ui.messages)
            if (m.title == "Wichtige Anmerkung zum Berechnungsergebnis nach Webs:") return m.prompt.find(zeile) != std::string::npos;
        return false;
    };
    ui.clear();
    f.SSTab1.UserSelectTab(2);
    ASSERT_TRUE(empfohlen()) << "at the calculation";

    Druckvorschau = 2;
    modal.On("frm_graph_steady", [](ui::Form& w) {
        frm_graph_steady& g = static_cast<frm_graph_steady&>(w);
        g.Command2_Click();
        g.Command4_Click();
        w.Unload();
    });
    const std::pair<const char*, ui::CommandButton*> sweeps[] = {
        {"the table", &f.Command5}, {"the printout", &f.Befehl6}, {"the diagram", &f.Command6}};
    for (const auto& [name, befehl] : sweeps) {
        SCOPED_TRACE(name);
        Bereich_und_Winde();
        ui.clear();
        befehl->Click();
        ASSERT_TRUE(ui.messages.empty()) << ui.messages[0].prompt;
        M01_Messempfehlungen();
        EXPECT_TRUE(empfohlen());
    }
}

// Every label on the result tab (through its frames and picture boxes), by name and index,
// with its caption.
std::map<std::string, std::string> Ergebnisbeschriftungen(Form1& f) {
    std::map<std::string, std::string> beschriftungen;
    for (ui::Control* c : f.Controls()) {
        if (c->kind() != ui::Kind::Label) continue;
        for (const ui::Control* k = c; k; k = k->Container()) {
            if (k->Container() != &f.SSTab1) continue;
            if (k->ContainerTab() == 2) beschriftungen[c->Name() + "(" + std::to_string(c->Index()) + ")"] = c->Caption();
            break;
        }
    }
    return beschriftungen;
}

// The labels that differ between two readings of the result tab, as "name: before -> after".
std::string Unterschiede(const std::map<std::string, std::string>& vorher,
                         const std::map<std::string, std::string>& nachher) {
    std::string text;
    for (const auto& [name, caption] : vorher) {
        const auto it = nachher.find(name);
        const std::string danach = it == nachher.end() ? "<gone>" : it->second;
        if (danach != caption) text += name + ": \"" + caption + "\" -> \"" + danach + "\"\n";
    }
    return text;
}

// Every method alone and all four together, the temperature given and the current given,
// on one conductor and on bundles of two and eight:
// every label of the result tab shows after the table, after its printout (directly, in the
// preview and printed from there), while the diagram window shows its curves and after it
// has printed them what it showed before, and so after the diagram window and the preview
// have closed (which activates the input window).
// The perpendicular wind (0.6 m/s at 60°: 0.52 m/s) is not the last sweep point's
// (5 m/s: 4.33 m/s), nor the angle, the iteration count or a heat-balance line; with the
// current given, the grid's row heading names the current, not the design's temperature.
TEST_F(Sweeps, EveryLabelOfTheResultTabShowsWhatItShowedBeforeEachSweep) {
    struct Methodenwahl {
        const char* name;
        std::vector<Methode> methoden;
    };
    const Methodenwahl wahlen[] = {{"TB 601", {Methode::TB601}},
                                   {"TB 207", {Methode::TB207}},
                                   {"Webs", {Methode::Webs}},
                                   {"Kirn", {Methode::Kirn}},
                                   {"all four", {Methode::TB601, Methode::TB207, Methode::Webs, Methode::Kirn}}};
    struct Last {
        Gegeben gegeben;
        const char* wert;
        const char* von;
        const char* bis;
        int teilleiter;
    };
    const Last lasten[] = {{Gegeben::Temperatur, "80", "60", "100", 1},
                           {Gegeben::Teilleiterstrom, "500", "400", "800", 1},
                           {Gegeben::Temperatur, "80", "60", "100", 2},
                           {Gegeben::Buendelstrom, "4000", "3600", "4400", 8}};
    for (const Methodenwahl& wahl : wahlen) {
        for (const Last& last : lasten) {
            SCOPED_TRACE(testing::Message() << wahl.name << ", " << last.wert << ", " << last.teilleiter
                                            << " sub-conductor(s)");
            ui::ResetDefaults();
            LangId = 1;
            Form1& f = Gezeigt();
            for (Methode m : wahl.methoden) Box(m).SetValue(1);
            Eingeben({}, last.gegeben, last.wert, last.teilleiter);
            f.SSTab1.UserSelectTab(2);
            f.Text5.SetText(last.von);
            f.Text6.SetText(last.bis);
            f.Combo1.SetListIndex(0);
            const std::pair<ui::TextBox*, const char*> winde[] = {
                {&f.Text8, "0,3"}, {&f.Text9, "1"}, {&f.Text10, "2"}, {&f.Text12, "5"}};
            for (const auto& [feld, text] : winde) feld->SetText(text);
            // A command of the window, which shows no message.
            const auto klicken = [&](ui::CommandButton& befehl) {
                ui.clear();
                befehl.Click();
                for (const auto& m : ui.messages) ADD_FAILURE() << m.title << ": " << m.prompt;
            };
            const std::map<std::string, std::string> vorher = Ergebnisbeschriftungen(f);
            ASSERT_EQ(vorher.at("Label98(-1)"), "0,52 m/s");
            ASSERT_EQ(vorher.at("Label95(-1)"), "60,0 °");

            klicken(f.Command5);
            ASSERT_FALSE(f.Grid1.TextMatrix(4, 4).empty());  // the last row at 5 m/s was calculated
            EXPECT_EQ(Unterschiede(vorher, Ergebnisbeschriftungen(f)), "") << "after the table";
            // The print button names the table from now on: it prints it with the result.
            const std::string befehl = f.Befehl6.Caption();

            Druckvorschau = 2;
            klicken(f.Befehl6);
            EXPECT_EQ(Unterschiede(vorher, Ergebnisbeschriftungen(f)), "") << "after the printout";
            EXPECT_EQ(f.Befehl6.Caption(), befehl) << "after the printout";

            bool gezeichnet = false;
            modal.On("frm_graph_steady", [&](ui::Form& w) {
                frm_graph_steady& g = static_cast<frm_graph_steady&>(w);
                g.Command2_Click();
                EXPECT_EQ(Unterschiede(vorher, Ergebnisbeschriftungen(f)), "") << "with the curves drawn";
                g.Command4_Click();
                EXPECT_EQ(Unterschiede(vorher, Ergebnisbeschriftungen(f)), "") << "after the diagram's printout";
                gezeichnet = true;
                w.Unload();
            });
            klicken(f.Command6);
            ASSERT_TRUE(gezeichnet);
            EXPECT_EQ(Unterschiede(vorher, Ergebnisbeschriftungen(f)), "") << "after the diagram";
            EXPECT_EQ(f.Befehl6.Caption(), befehl) << "after the diagram";

            // The printout of the result and its table in the preview, and printed from there.
            Druckvorschau = 1;
            bool vorschau = false;
            modal.On("frm_print_preview", [&](ui::Form& w) {
                static_cast<frm_print_preview&>(w).mPrint_Click();
                vorschau = true;
                w.Unload();
            });
            klicken(f.Befehl6);
            ASSERT_TRUE(vorschau);
            EXPECT_EQ(Unterschiede(vorher, Ergebnisbeschriftungen(f)), "") << "after the preview";
            EXPECT_EQ(f.Befehl6.Caption(), befehl) << "after the preview";
        }
    }
}

}  // namespace
