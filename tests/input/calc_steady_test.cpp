// The steady road through the tab change, driven as a person drives it: every method,
// current or temperature sought, one conductor or a bundle, German and English. The
// figures on the result tab are the engines' own results for the same inputs.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <tuple>
#include <vector>

#include "calc_fixture.h"
#include "calc_results.h"
#include "engines/steady/cigre601_input.h"
#include "engines/steady/cigre601_procedures.h"
#include "engines/steady/kirn_module.h"
#include "engines/steady/tb207_module.h"
#include "engines/steady/webs_module.h"
#include "input/eingabepruefung.h"
#include "platform/draw/color.h"

namespace {

struct Fall {
    Methode methode;
    Gegeben gegeben;
    const char* wert;
    int teilleiter;
    int16_t lang;
    // A Webs run without a result: no AC-resistance formula chosen, every evaluation fails.
    bool ohne_ergebnis = false;
    // The figure worked out independently (tests/steady/oracles/steady_oracle.py).
    const char* unabhaengig = nullptr;
};

const char* Zeilenname(Methode m, int16_t lang) {
    static const char* const de[] = {" nach Cigre TB 601 :", " nach Cigre TB 207 :", " nach Webs :", " nach Kirn :"};
    static const char* const en[] = {" by Cigre TB 601 :", " by Cigre TB 207 :", " by Webs :", " by Kirn :"};
    return (lang == 1 ? de : en)[static_cast<int>(m)];
}

TEST_F(CalcTest, EveryMethodGivesItsResultSentenceWithTheEnginesOwnFigure) {
    const Fall faelle[] = {
        {Methode::TB601, Gegeben::Temperatur, "80", 1, 1},       {Methode::TB601, Gegeben::Teilleiterstrom, "500", 2, 2},
        {Methode::TB601, Gegeben::Buendelstrom, "1000", 2, 1},   {Methode::TB207, Gegeben::Temperatur, "80", 4, 2},
        {Methode::TB207, Gegeben::Teilleiterstrom, "500", 1, 1}, {Methode::Webs, Gegeben::Temperatur, "80", 1, 2},
        {Methode::Webs, Gegeben::Teilleiterstrom, "450", 3, 1},  {Methode::Kirn, Gegeben::Temperatur, "70", 2, 1},
        {Methode::Kirn, Gegeben::Buendelstrom, "900", 2, 2},
        // The bundle current sought: every method's figure is the bundle's.
        {Methode::TB601, Gegeben::Temperatur, "80", 2, 1, false, " 1191"},  // 2 x 595.61 A
        {Methode::Webs, Gegeben::Temperatur, "80", 2, 2},
        // A failed run shows "Error" as a failed Cigre run, for a bundle too.
        {Methode::Webs, Gegeben::Temperatur, "80", 1, 1, true},  {Methode::Webs, Gegeben::Temperatur, "80", 2, 1, true},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.methode) << "/" << static_cast<int>(c.gegeben) << " "
                                        << c.wert << " n=" << c.teilleiter << " lang=" << c.lang);
        ui::ResetDefaults();
        LangId = c.lang;
        Gezeigt();
        Eingeben({c.methode}, c.gegeben, c.wert, c.teilleiter);
        const int16_t formel = Formel_merker;
        if (c.ohne_ergebnis) Formel_merker = 0;
        ui.clear();
        Rechnen();
        Form1& f = F();
        ASSERT_EQ(Eingabe_ok, vbTrue) << (ui.messages.empty() ? "" : ui.messages[0].prompt);
        ASSERT_EQ(f.SSTab1.Tab(), 2);
        const bool temperatur_gesucht = c.gegeben != Gegeben::Temperatur;
        const std::string gezeigt = Wertlabel(c.methode).Caption();
        if (c.ohne_ergebnis) {
            EXPECT_EQ(gezeigt, " Error");
            EXPECT_FALSE(ui.messages.empty());  // the failure was reported
        } else {
            EXPECT_EQ(gezeigt, Engine_Ergebnis(c.methode, temperatur_gesucht));
            EXPECT_EQ(gezeigt.find("9999"), std::string::npos) << "a run without a result";
            if (c.unabhaengig) EXPECT_EQ(gezeigt, c.unabhaengig);
            EXPECT_NE(gezeigt, " Error");
        }
        Formel_merker = formel;

        // The sentence: start, given value, middle, the method's row and unit.
        const std::string buendel = c.lang == 1 ? Buendelname(static_cast<int16_t>(c.teilleiter)).de
                                                : Buendelname(static_cast<int16_t>(c.teilleiter)).en;
        if (temperatur_gesucht) {
            const double bundle = c.gegeben == Gegeben::Buendelstrom ? vb::CDbl(c.wert)
                                                                     : vb::CDbl(c.wert) * c.teilleiter;
            EXPECT_EQ(f.Label5.Caption(), " " + vb::Format(bundle, bundle < 100 ? "##0.0" : "####00"));
            EXPECT_EQ(f.Label4(0).Caption(), c.lang == 1 ? "Bei gegebener Stromstärke des " + buendel + " von  "
                                                         : std::string("By given current of  "));
            EXPECT_EQ(f.Label4(1).Caption(), c.lang == 1 ? std::string(" A  beträgt die Leitertemperatur ")
                                                         : " A  the conductor temperature of the " + buendel + " ");
        } else {
            EXPECT_EQ(f.Label5.Caption(), vb::Format(vb::CDbl(c.wert), "##0.0"));
            EXPECT_EQ(f.Label4(1).Caption(), c.lang == 1 ? " °C  beträgt die Stromstärke des " + buendel
                                                         : " °C  the current of the " + buendel + " ");
        }
        for (Methode m : {Methode::TB601, Methode::TB207, Methode::Webs, Methode::Kirn})
            EXPECT_EQ(Wertlabel(m).Visible(), m == c.methode) << static_cast<int>(m);
        const int zeile = static_cast<int>(c.methode);
        const int methode_index[] = {0, 4, 5, 3};
        const int einheit_index[] = {4, 5, 1, 3};
        EXPECT_EQ(f.Label36(methode_index[zeile]).Caption(), Zeilenname(c.methode, c.lang));
        EXPECT_EQ(f.Label62(einheit_index[zeile]).Caption(), temperatur_gesucht ? "°C" : "A");
        EXPECT_EQ(f.Label62(einheit_index[zeile]).Left(), f.Label7.Left() + f.Label22.Width() + 50);
        EXPECT_EQ(f.Label7.Left(), f.Label36(4).Left() + f.Label36(4).Width() + 50);
        EXPECT_EQ(Wertlabel(c.methode).BackColor(), draw::vbWhite);

        // After the calculation: methods, azimuth, wind figures, save menu, tab 3.
        const char* liste[] = {"Cigre TB 601", "Cigre TB 207", "Webs", "Kirn"};
        EXPECT_EQ(f.Label66(1).Caption(), liste[zeile]);
        EXPECT_EQ(f.Label86.Caption(),
                  c.methode == Methode::Webs ? vb::Format(Azimut_Webs, "#0.0#") + " °" : std::string("-"));
        EXPECT_EQ(Winkel_Wind_Leiter, 60);
        EXPECT_EQ(f.Label95.Caption(), vb::Format(60.0, "##0.0#") + " °");
        // 0.6 m/s at 60° to the line: 0.6 · sin 60° = 0.5196 m/s.
        EXPECT_EQ(f.Label98.Caption(), "0" + std::string(1, vb::DecimalSeparator()) + "52 m/s");
        EXPECT_TRUE(f.mSpeicherndatenbank.Enabled());
        EXPECT_TRUE(f.SSTab1.TabEnabled(3));
        EXPECT_EQ(f.Frame4.Visible(), c.methode == Methode::TB601 || c.methode == Methode::TB207);
    }
}

// The azimuth comes from the Webs sun routine, the iteration count from a Webs or Kirn
// temperature search: the result tab shows each only after a calculation that ran it, "-"
// otherwise, also when an earlier Webs search in a window since closed left both behind.
TEST_F(CalcTest, TheAzimuthAndTheIterationCountShowOnlyForTheCalculationThatProducedThem) {
    struct Fall {
        const char* name;
        std::vector<Methode> methoden;
        Gegeben gegeben;
        const char* wert;
        bool azimut;
        bool iterationen;
    };
    const Fall faelle[] = {
        {"TB 601, current", {Methode::TB601}, Gegeben::Teilleiterstrom, "500", false, false},
        {"TB 601, temperature", {Methode::TB601}, Gegeben::Temperatur, "80", false, false},
        {"TB 207, current", {Methode::TB207}, Gegeben::Teilleiterstrom, "500", false, false},
        {"Webs, current", {Methode::Webs}, Gegeben::Teilleiterstrom, "500", true, true},
        {"Webs, temperature", {Methode::Webs}, Gegeben::Temperatur, "80", true, false},
        {"Kirn, current", {Methode::Kirn}, Gegeben::Teilleiterstrom, "500", false, true},
        {"Kirn, temperature", {Methode::Kirn}, Gegeben::Temperatur, "80", false, false},
        {"TB 601 and Kirn, current", {Methode::TB601, Methode::Kirn}, Gegeben::Teilleiterstrom, "500", false, true},
        {"all four, current",
         {Methode::TB601, Methode::TB207, Methode::Webs, Methode::Kirn},
         Gegeben::Teilleiterstrom,
         "500",
         true,
         true},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.name);
        ui::ResetDefaults();
        LangId = 1;
        // An earlier Webs search, in a window closed since.
        Gezeigt();
        Eingeben({Methode::Webs}, Gegeben::Teilleiterstrom, "700");
        Rechnen();
        ASSERT_NE(F().Label86.Caption(), "-");
        ASSERT_GT(Iterationszaehler, 0);
        ASSERT_EQ(F().Label73.Caption(), vb::CStr(static_cast<int32_t>(Iterationszaehler)));
        F().Unload();

        Form1& f = Gezeigt();
        ASSERT_EQ(f.Label86.Caption(), "-");
        for (Methode m : c.methoden) Box(m).SetValue(1);
        Eingeben({}, c.gegeben, c.wert);
        Iterationszaehler = 12;
        Rechnen();
        ASSERT_EQ(f.SSTab1.Tab(), 2);
        ASSERT_TRUE(ui.messages.empty()) << ui.messages[0].prompt;
        EXPECT_EQ(f.Label86.Caption(), c.azimut ? vb::Format(Azimut_Webs, "#0.0#") + " °" : std::string("-"));
        if (c.iterationen) {
            EXPECT_NE(Iterationszaehler, 12);
            EXPECT_EQ(f.Label73.Caption(), vb::CStr(static_cast<int32_t>(Iterationszaehler)));
        } else {
            EXPECT_EQ(f.Label73.Caption(), "-");
        }
    }
}

// The four details belong to the steady result: a window opened over the input window
// and closed again (its activation) leaves them, in both languages; a calculation refused
// by its input check takes them away with the result lines.
TEST_F(CalcTest, TheDetailsOfTheResultStayThroughAnActivationAndGoWithARefusedCalculation) {
    for (int16_t sprache : {1, 2}) {
        SCOPED_TRACE(sprache);
        ui::ResetDefaults();
        LangId = sprache;
        Form1& f = Gezeigt();
        Eingeben({Methode::Webs}, Gegeben::Teilleiterstrom, "700");
        Rechnen();
        ASSERT_EQ(f.SSTab1.Tab(), 2);
        const std::array<ui::Label*, 4> details = {&f.Label86, &f.Label73, &f.Label95, &f.Label98};
        std::array<std::string, 4> vorher;
        for (std::size_t i = 0; i < details.size(); ++i) {
            vorher[i] = details[i]->Caption();
            ASSERT_NE(vorher[i], "-") << i;
        }
        const std::string kopf = f.Label71.Caption();
        f.Form_Activate();
        for (std::size_t i = 0; i < details.size(); ++i) EXPECT_EQ(details[i]->Caption(), vorher[i]) << i;
        EXPECT_EQ(f.Label71.Caption(), kopf) << "the grid's heading names the current";

        f.SSTab1.SetTab(0);
        f.Text11.SetText("");  // the wind speed
        ui.clear();
        Rechnen();
        ASSERT_FALSE(ui.messages.empty());
        for (ui::Label* l : details) EXPECT_EQ(l->Caption(), "-");
        EXPECT_EQ(f.Label23.Caption(), "");
    }
}

// The grid's heading and the print button name the case calculated, and after a table
// the print button names the table it prints with the result; a window closed over the
// input window (its activation) leaves both, in both languages, for each quantity given.
// The table goes with the window: one opened again names and prints none.
TEST_F(CalcTest, TheGridHeadingAndThePrintButtonNameTheCaseAndTheTableThroughAnActivation) {
    struct Fall {
        int16_t sprache;
        Gegeben gegeben;
        const char* wert;
        const char* von;
        const char* bis;
        const char* kopf;            // Label71
        const char* befehl;          // Befehl6 after the calculation
        const char* befehl_tabelle;  // Befehl6 after the table
    };
    const Fall faelle[] = {
        {1, Gegeben::Temperatur, "80", "60", "100", "Temperatur           (°C)", "Ausdruck : Stromstärkeberechnung ",
         "Ausdruck : &Tabelle Stromstärkeberechnung"},
        {1, Gegeben::Teilleiterstrom, "700", "400", "800", "Stromstärke           (A)",
         "Ausdruck : &Temperaturberechnung", "Ausdruck : &Tabelle Temperaturberechnung"},
        {2, Gegeben::Temperatur, "80", "60", "100", "Temperature          (°C)", "Print : Current calculation ",
         "Print: table current calculation"},
        {2, Gegeben::Teilleiterstrom, "700", "400", "800", "Current               (A)",
         "Print : Temperature calculation ", "Print: table temperature calculation"},
    };
    ui::ResetDefaults();
    for (const Fall& c : faelle) {
        SCOPED_TRACE(testing::Message() << c.sprache << " " << c.wert);
        LangId = c.sprache;
        Form1& f = Gezeigt();
        Eingeben({Methode::Webs}, c.gegeben, c.wert);
        f.Form_Activate();
        Rechnen();
        ASSERT_EQ(f.SSTab1.Tab(), 2);
        EXPECT_EQ(f.Label71.Caption(), c.kopf);
        EXPECT_EQ(f.Befehl6.Caption(), c.befehl);
        // No table of an earlier window: the printout adds no table pages.
        EXPECT_EQ(Tabelle_Strom_Merker, vbFalse);
        EXPECT_EQ(Tabelle_Temp_Merker, vbFalse);
        f.Form_Activate();
        EXPECT_EQ(f.Label71.Caption(), c.kopf);
        EXPECT_EQ(f.Befehl6.Caption(), c.befehl);

        f.Text5.SetText(c.von);
        f.Text6.SetText(c.bis);
        f.Combo1.SetListIndex(0);
        f.Text8.SetText("1");
        ui.clear();
        f.Command5.Click();
        ASSERT_TRUE(ui.messages.empty()) << ui.messages[0].prompt;
        ASSERT_FALSE(f.Grid1.TextMatrix(0, 1).empty());
        EXPECT_EQ(f.Befehl6.Caption(), c.befehl_tabelle);
        f.Form_Activate();
        EXPECT_EQ(f.Label71.Caption(), c.kopf);
        EXPECT_EQ(f.Befehl6.Caption(), c.befehl_tabelle);
        f.mZurueck_Click();
        ASSERT_EQ(ui::LoadedDefault<Form1>(), nullptr);
    }
}

TEST_F(CalcTest, AllFourMethodsTogetherFillEveryRowAndListThemInOrder) {
    Eingeben({Methode::TB601, Methode::TB207, Methode::Webs, Methode::Kirn}, Gegeben::Teilleiterstrom, "500", 2);
    Rechnen();
    Form1& f = F();
    EXPECT_EQ(f.Label66(1).Caption(), "Cigre TB 601 / Cigre TB 207 / Webs / Kirn");
    // With the current given TB 601 runs after TB 207 and leaves the start state.
    ST_00_CigreTB601_temp_strom_steady_state();
    EXPECT_EQ(Zustand0_Temp, ST_CigreTB601_Bilanz.T);
    EXPECT_EQ(Zustand0_Strom, 500);
    for (Methode m : {Methode::TB601, Methode::TB207, Methode::Webs, Methode::Kirn}) {
        EXPECT_TRUE(Wertlabel(m).Visible());
        EXPECT_TRUE(vb::IsNumeric(Wertlabel(m).Caption())) << Wertlabel(m).Caption();
    }
    EXPECT_EQ(f.Label73.Caption(), vb::CStr(static_cast<int32_t>(Iterationszaehler)));
    // Both Cigre methods together refuse the transient road, back to tab 2.
    ui.clear();
    f.SSTab1.SetTab(3);
    EXPECT_EQ(f.SSTab1.Tab(), 2);
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back().prompt,
              "Eine transiente Berechnung kann nur bei Auswahl \n\r eines einzigen Berechungsverfahrens Cigre TB207 "
              "oder Cigre TB601 gestartet werden!\n\r");
}

// The surface and core temperature rows (caption, value, unit) belong to Cigre TB 601:
// from a freshly opened window they show with a result by TB 601 among the methods, and
// with no other choice, the busbar method alone included; ticking TB 601 shows them and
// unticking it hides them.
TEST_F(CalcTest, TheTb601SurfaceAndCoreRowsShowOnlyWhereTb601IsChosen) {
    struct Wahl {
        const char* name;
        std::vector<Methode> methoden;
        bool puffer;
    };
    const Wahl wahlen[] = {
        {"TB 601", {Methode::TB601}, false},
        {"TB 207", {Methode::TB207}, false},
        {"Webs", {Methode::Webs}, false},
        {"Kirn", {Methode::Kirn}, false},
        {"busbar", {}, true},
        {"TB 601 and Webs", {Methode::TB601, Methode::Webs}, false},
        {"TB 207, Webs and Kirn", {Methode::TB207, Methode::Webs, Methode::Kirn}, false},
        {"all four", {Methode::TB601, Methode::TB207, Methode::Webs, Methode::Kirn}, false},
    };
    for (const Wahl& w : wahlen) {
        for (Gegeben gegeben : {Gegeben::Temperatur, Gegeben::Teilleiterstrom}) {
            SCOPED_TRACE(std::string(w.name) + (gegeben == Gegeben::Temperatur ? ", temperature given" : ", current given"));
            ui::ResetDefaults();
            LangId = 1;
            (w.puffer ? Rohr() : Demo_Leiter()).schreiben(Einseil1_dat);
            Form1& f = Gezeigt();
            const std::vector<ui::Control*> zeilen = f.TB601_Ergebniszeilen();
            for (const ui::Control* c : zeilen) EXPECT_FALSE(c->Visible()) << c->ObjectName() << " when opened";
            if (w.puffer) f.Check6.SetValue(1);
            Eingeben(w.methoden, gegeben, gegeben == Gegeben::Temperatur ? "80" : "500");
            ui.clear();
            Grashof_Antwort = 6;
            Rechnen();
            ASSERT_EQ(f.SSTab1.Tab(), 2) << (ui.messages.empty() ? "" : ui.messages[0].prompt);
            const bool tb601 = std::ranges::count(w.methoden, Methode::TB601) > 0;
            for (const ui::Control* c : zeilen) EXPECT_EQ(c->Visible(), tb601) << c->ObjectName();
            if (tb601) {
                EXPECT_TRUE(vb::IsNumeric(f.Label9.Caption())) << f.Label9.Caption();
                EXPECT_TRUE(vb::IsNumeric(f.Label16.Caption())) << f.Label16.Caption();
                f.SSTab1.SetTab(0);
                f.Check5.SetValue(0);
                for (const ui::Control* c : zeilen) EXPECT_FALSE(c->Visible()) << c->ObjectName() << " unticked";
            }
        }
    }
}

TEST_F(CalcTest, AFailedCheckLeavesNoEarlierResultOnTheTabAndTheTransientRoadClosed) {
    Eingeben({Methode::TB601}, Gegeben::Teilleiterstrom, "500", 1);
    Rechnen();
    Form1& f = F();
    ASSERT_TRUE(vb::IsNumeric(f.Label7.Caption()));
    ASSERT_FALSE(f.Label9.Caption().empty());
    // The wind speed removed: the check refuses and selects the first tab.
    f.SSTab1.SetTab(0);
    f.Text11.SetText("");
    ui.clear();
    Rechnen();
    EXPECT_EQ(Eingabe_ok, vbFalse);
    EXPECT_EQ(f.SSTab1.Tab(), 0);
    EXPECT_FALSE(ui.messages.empty());
    for (ui::Label* l : {&f.Label4(0), &f.Label4(1), &f.Label5, &f.Label7, &f.Label9, &f.Label16, &f.Label22,
                         &f.Label23, &f.Label24})
        EXPECT_EQ(l->Caption(), "") << l->Name();
    // Tab 3 is still enabled from the calculation before, but it needs a steady result
    // of these inputs: the result tab checks them again and names the missing one, on
    // its tab; the transient gate's text is not shown, nor anything twice.
    ASSERT_TRUE(f.SSTab1.TabEnabled(3));
    ui.clear();
    f.SSTab1.SetTab(3);
    EXPECT_EQ(f.SSTab1.Tab(), 0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Unvollständige Eingabe");
    EXPECT_NE(ui.messages[0].prompt.find("Windgeschwindigkeit auf Seilhöhe"), std::string::npos);
    EXPECT_TRUE(f.Label7.Caption().empty());
}

// An entry still being typed when the result tab or the transient tab is chosen ("-", no
// number yet, in a box of the first or of the conductor tab): it is refused once, with
// its message, and the window goes back to its tab with the focus on it; no steady check
// reports it again as missing, and nothing is calculated.
TEST_F(CalcTest, AnEntryRefusedAtTheTabChangeIsReportedOnceAndKeepsItsTab) {
    struct Fall {
        const char* box;
        int tab;
        int ziel;
    };
    const Fall faelle[] = {{"Text1", 0, 2}, {"Text1", 0, 3}, {"Text23", 1, 2}, {"Text23", 1, 3}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.box << " -> tab " << fall.ziel);
        Form1& f = Neu_mit_TB601_gerechnet();
        ASSERT_TRUE(vb::IsNumeric(f.Label7.Caption()));
        const std::string wert = f.Label7.Caption();
        f.SSTab1.UserSelectTab(fall.tab);
        ui::TextBox& box = f.Get<ui::TextBox>(fall.box);
        box.SetFocus();
        ASSERT_TRUE(box.HasFocus());
        box.SetText("");
        box.UserType("-");
        ui.clear();
        f.SSTab1.UserSelectTab(fall.ziel);
        ASSERT_EQ(ui.messages.size(), 1u) << ui.messages.back().prompt;
        EXPECT_EQ(ui.messages[0].prompt,
                  "Eingegebener Wert kann nicht als Zahl interpretiert werden. Korrigieren Sie bitte die Eingabe !");
        EXPECT_EQ(f.SSTab1.Tab(), fall.tab);
        EXPECT_TRUE(box.HasFocus());
        EXPECT_EQ(f.Label7.Caption(), wert);  // not calculated again
    }
}

// A value outside its physical range, typed or taken over from the conductor program,
// is refused by the input check with its message and the focus on its field; it never
// reaches an engine that would end the program on it.
TEST_F(CalcTest, AValueOutsideItsPhysicalRangeIsRefusedAndNeverEndsTheProgram) {
    struct Fall {
        const char* was;
        std::function<void(Form1&)> setzen;
        int tab;
        const char* fokus;
        const char* titel;
        const char* anfang;
    };
    const Fall faelle[] = {
        {"air 1E30 typed", [](Form1& f) { f.Text19.SetText("1E30"); }, 0, "Text19", "Fehlerhafte Eingabe",
         "Die Umgebungstemperatur liegt nicht innerhalb"},
        {"diameter 0 taken over",
         [this](Form1&) {
             EinseilDatei d = Demo_Leiter();
             d.f32(166, 0);
             d.schreiben(ordner.file("einseil1.dat"));
             ASSERT_EQ(S31_Seildatei_einlesen(), Einseil_Ergebnis::Uebernommen);
         },
         1, "Command3", "Unvollständige Eingabe", "Es wurde kein Seil aus der Seildatenbank ausgewählt"},
        {"diameter 1e-30 taken over",
         [this](Form1&) {
             EinseilDatei d = Demo_Leiter();
             d.f32(166, 1e-30f);
             d.schreiben(ordner.file("einseil1.dat"));
             ASSERT_EQ(S31_Seildatei_einlesen(), Einseil_Ergebnis::Uebernommen);
         },
         1, "Command3", "Fehlerhafte Eingabe", "Der Seildurchmesser des ausgewählten Seils"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        ui::ResetDefaults();
        Form1& f = Gezeigt();
        Eingeben({Methode::Webs}, Gegeben::Temperatur, "80");
        fall.setzen(f);
        ui.clear();
        ASSERT_NO_THROW(Rechnen());
        EXPECT_EQ(Eingabe_ok, vbFalse);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].title, fall.titel);
        EXPECT_EQ(ui.messages[0].prompt.rfind(fall.anfang, 0), 0u) << ui.messages[0].prompt;
        EXPECT_EQ(f.SSTab1.Tab(), fall.tab);
        ASSERT_NE(f.ActiveControl(), nullptr);
        EXPECT_EQ(f.ActiveControl()->Name(), fall.fokus);
        EXPECT_EQ(f.Label23.Caption(), "");
    }
}

TEST_F(CalcTest, TheTransientTabShowsTheStartStateOfTheBundle) {
    Eingeben({Methode::TB601}, Gegeben::Teilleiterstrom, "400", 3);
    Rechnen();
    Form1& f = F();
    ui.clear();
    f.SSTab1.SetTab(3);
    ASSERT_EQ(f.SSTab1.Tab(), 3);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(f.Label1(53).Caption(), "Stromstärke des 3er-Leiter im Ausgangszustand :   1200 A");
    EXPECT_EQ(f.Label1(54).Caption(),
              "Leitertemperatur im Ausgangszustand :   " + vb::Format(Zustand0_Temp, "####0.0") + " °C");
    EXPECT_EQ(Waermebilanz_anzeigen, vbFalse);
}

TEST_F(CalcTest, TheConductorTabNeedsAMethodFirst) {
    Form1& f = F();
    f.SSTab1.SetTab(1);
    EXPECT_EQ(f.SSTab1.Tab(), 0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Eingabeprüfung");
    EXPECT_EQ(ui.messages[0].prompt,
              "Sie müssen zunächst mindestens ein Berechnungsverfahren:\r\nCigre TB207 / TB601, Webs, Kirn oder "
              "Puffer\r\nin der aktuell angezeigten Registerkarte auswählen!\r\n");
    f.Check3.SetValue(1);
    ui.clear();
    f.SSTab1.SetTab(1);
    EXPECT_EQ(f.SSTab1.Tab(), 1);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(CalcTest, TheStepListSelectsTheStoredStepOfItsCase) {
    Form1& f = F();
    // Temperature given: 10, 5, 2, 1 °C; any other step selects nothing.
    const std::vector<std::pair<double, int>> temperatur{{10, 0}, {5, 1}, {2, 2}, {1, 3}, {0, -1}, {3, -1}};
    for (const auto& [schritt, eintrag] : temperatur) {
        Eingeben({Methode::Webs}, Gegeben::Temperatur, "80");
        Schrittweite_Temp = schritt;
        Rechnen();
        ASSERT_EQ(f.Combo1.ListCount(), 4);
        EXPECT_EQ(f.Combo1.List(0), " 10 ");
        EXPECT_EQ(f.Combo1.ListIndex(), eintrag) << schritt;
        EXPECT_EQ(Schrittweite_Temp, schritt);
        EXPECT_EQ(f.Frame3.Caption(), "Windgeschwindigkeit- / Leitertemperatur- / Strom-Tabelle ");
        EXPECT_EQ(f.Frame3.ForeColor(), 0xFF0000);
        EXPECT_EQ(f.Label39.Caption(), "°C");
    }
    const std::vector<std::pair<double, int>> strom{{100, 0}, {50, 1}, {20, 2}, {10, 3}, {5, 4}, {2, 5}, {1, 6}, {25, -1}};
    for (const auto& [schritt, eintrag] : strom) {
        Eingeben({Methode::Webs}, Gegeben::Teilleiterstrom, "400");
        Schrittweite_Strom = schritt;
        Rechnen();
        ASSERT_EQ(f.Combo1.ListCount(), 7);
        EXPECT_EQ(f.Combo1.List(6), "  1 ");
        EXPECT_EQ(f.Combo1.ListIndex(), eintrag) << schritt;
        EXPECT_EQ(Schrittweite_Strom, schritt);
        EXPECT_EQ(f.Label37(49).Caption(), "Stromstärke von:");
        EXPECT_EQ(f.Label65(3).Caption(), "A");
        EXPECT_EQ(f.Label64(2).ForeColor(), 0x0000FF);
    }
}

// The units of the table range follow the calculated quantity whichever case came before:
// "A" while a current is given, "°C" for the range and the step while a temperature is
// given, the conductor's or the air's.
TEST_F(CalcTest, TheRangeAndStepUnitsFollowTheCalculatedQuantityBothWays) {
    Form1& f = F();
    struct Fall {
        Gegeben gegeben;
        int16_t umgebung;  // Umgebungstemperaturmerker
        const char* einheit;
    };
    const Fall faelle[] = {{Gegeben::Teilleiterstrom, 0, "A"}, {Gegeben::Temperatur, 0, "°C"},
                           {Gegeben::Teilleiterstrom, 0, "A"}, {Gegeben::Temperatur, 1, "°C"},
                           {Gegeben::Teilleiterstrom, 1, "A"}, {Gegeben::Temperatur, 0, "°C"}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.einheit << " " << fall.umgebung);
        Eingeben({Methode::Webs}, fall.gegeben, fall.gegeben == Gegeben::Temperatur ? "80" : "400");
        Umgebungstemperaturmerker = fall.umgebung;
        Rechnen();
        EXPECT_EQ(f.Label39.Caption(), fall.einheit);
        EXPECT_EQ(f.Label65(3).Caption(), fall.einheit);
    }
}

// The heat-balance lines of the Cigre methods show with the first calculation after the
// program's start, also when the inputs come in without the first tab ever being left (a
// data set read in leaves the window on it), in both languages.
TEST_F(CalcTest, TheHeatBalanceLinesShowWithTheFirstCalculationAfterTheStart) {
    for (int16_t sprache : {1, 2}) {
        SCOPED_TRACE(sprache);
        ui::ResetDefaults();
        MOD01_Startwerte_setzen();
        LangId = sprache;
        Berechnungsmodus = 1;
        Einseil1_dat = ordner.file("einseil1.dat");
        Form1& f = Gezeigt();
        Eingeben({Methode::TB601, Methode::TB207}, Gegeben::Teilleiterstrom, "500");
        ASSERT_EQ(f.SSTab1.Tab(), 0);
        Rechnen();
        ASSERT_TRUE(vb::IsNumeric(f.Label7.Caption()));
        EXPECT_TRUE(f.Frame4.Visible());
        EXPECT_EQ(f.Label8.Caption().rfind("TB 601:  P Joule ", 0), 0u) << f.Label8.Caption();
        EXPECT_EQ(f.Label6.Caption().rfind("TB 207 / TBB:  P Joule ", 0), 0u) << f.Label6.Caption();
    }
}

// ---- Wind angle and bundle current ---------------------------------------------------

TEST(CalcWinkel, TheWindAngleIsTheAcuteAngleBetweenWindAndAxis) {
    const std::tuple<double, double, double> faelle[] = {
        {100, 0, 80}, {0, 350, 10}, {45, 225, 0}, {90, 0, 90}, {91, 0, 89}, {359.9, 0, 0.1}, {0, 360, 0},
        {180, 0, 0},  {270, 0, 90}, {200, 0, 20}, {0, 200, 20}, {300, 10, 70}, {10, 300, 70}, {135, 0, 45},
    };
    for (const auto& [wind, seil, winkel] : faelle) {
        Windrichtung_Nord = wind;
        Seilrichtung_Nord = seil;
        M01_Winkel_Wind_Seil();
        EXPECT_NEAR(Winkel_Wind_Leiter, winkel, 1e-9) << wind << " " << seil;
    }
}

TEST_F(CalcTest, TheGivenCurrentIsConvertedBetweenSubConductorAndBundle) {
    Form1& f = F();
    struct Buendelfall {
        Gegeben gegeben;
        const char* wert;
        int16_t n;
        const char* text18;
        const char* text39;
    };
    const Buendelfall faelle[] = {
        {Gegeben::Teilleiterstrom, "250", 4, "250", "1000"},
        {Gegeben::Buendelstrom, "1000", 3, "333,33", "1000"},
        {Gegeben::Buendelstrom, "150", 2, "75,00", "150"},
        {Gegeben::Buendelstrom, "250", 2, "125,00", "250"},
        {Gegeben::Buendelstrom, "100", 1, "100,00", "100"},
    };
    for (const Buendelfall& c : faelle) {
        f.SSTab1.SetTab(0);
        Teilleiter_waehlen(c.n);
        if (c.gegeben == Gegeben::Teilleiterstrom) {
            f.Option2.SetValue(true);
            f.Text18.SetText(c.wert);
        } else {
            f.Option9.SetValue(true);
            f.Text39.SetText(c.wert);
        }
        // A second calculation of the same inputs finds the box showing its text already;
        // the engines still get the number it shows.
        for (int lauf = 1; lauf <= 2; ++lauf) {
            M01_Strom_Teilleiter_Buendel();
            EXPECT_EQ(f.Text18.Text(), c.text18) << c.wert << " run " << lauf;
            EXPECT_EQ(f.Text39.Text(), c.text39) << c.wert << " run " << lauf;
            EXPECT_EQ(Stromstaerke, vb::CStr(vb::CDbl(c.text18))) << c.wert << " run " << lauf;  // the number the field holds
        }
    }
    // Temperature given: nothing changes.
    f.Option1.SetValue(true);
    const std::string vorher = Stromstaerke;
    M01_Strom_Teilleiter_Buendel();
    EXPECT_EQ(Stromstaerke, vorher);
}

}  // namespace

namespace {

TEST_F(CalcTest, TheBusbarMethodWritesItsRowInTheSecondLineAndOpensTheTransientRoad) {
    Rohr().schreiben(Einseil1_dat);
    Form1& f = F();
    struct Busbarfall {
        Gegeben gegeben;
        const char* wert;
        const char* zeile;
        int32_t farbe;
    };
    const Busbarfall faelle[] = {{Gegeben::Teilleiterstrom, "2000", " nach Puffer:", draw::RGB(0, 128, 128)},
                                 // the current sought keeps the colour the label has
                                 {Gegeben::Temperatur, "80", " nach Puffer :", draw::RGB(0, 128, 128)}};
    for (const Busbarfall& c : faelle) {
        f.SSTab1.SetTab(0);
        f.Check6.SetValue(1);
        Ort_und_Wetter_tippen();
        Teilleiter_waehlen(1);
        if (c.gegeben == Gegeben::Temperatur) {
            f.Option1.SetValue(true);
            f.Text16.SetText(c.wert);
        } else {
            f.Option2.SetValue(true);
            f.Text18.SetText(c.wert);
        }
        ASSERT_EQ(S31_Seildatei_einlesen(), Einseil_Ergebnis::Uebernommen);
        ui.clear();
        Grashof_Antwort = 6;
        Wind90_Antwort = 1;
        Rechnen();
        ASSERT_EQ(Eingabe_ok, vbTrue) << (ui.messages.empty() ? "" : ui.messages[0].prompt);
        EXPECT_EQ(Grashof_Antwort, 0);  // every run may ask its questions again
        EXPECT_EQ(Wind90_Antwort, 0);
        // Row 2 holds the busbar result; its value box keeps the button face, as the
        // TB 207 box alone is whitened.
        EXPECT_EQ(f.Label36(4).Caption(), c.zeile);
        EXPECT_EQ(f.Label36(4).ForeColor(), c.farbe);
        EXPECT_EQ(f.Label22.Caption(), Engine_Ergebnis(Methode::TB207, c.gegeben != Gegeben::Temperatur));
        EXPECT_EQ(f.Label22.BackColor(), draw::vbButtonFace);
        EXPECT_FALSE(f.Label7.Visible());
        EXPECT_EQ(f.Label66(1).Caption(), "Puffer");
        ui.clear();
        f.SSTab1.SetTab(3);
        EXPECT_EQ(f.SSTab1.Tab(), 3);
        EXPECT_TRUE(ui.messages.empty());
        EXPECT_EQ(f.Label1(53).Caption().rfind("Stromstärke des Einzel-Leiters im Ausgangszustand :   ", 0), 0u);
    }
}

}  // namespace

namespace {

// After a good calculation by both Cigre methods and its table, the user turns to an
// input tab with nothing refused: the save menu goes off, both heat-balance lines and the table are emptied and
// the next calculation writes the heat balance again. The result values stay.
TEST_F(CalcTest, AnInputTabReachedAfterAGoodCalculationWithdrawsTheResult) {
    for (int tab : {1, 0}) {
        SCOPED_TRACE(tab);
        ui::ResetDefaults();
        LangId = 1;
        Form1& f = Gezeigt();
        Eingeben({Methode::TB601, Methode::TB207}, Gegeben::Teilleiterstrom, "500");
        f.SSTab1.UserSelectTab(2);
        ASSERT_EQ(f.SSTab1.Tab(), 2);
        f.Text5.SetText("400");
        f.Text6.SetText("600");
        f.Combo1.SetListIndex(0);
        f.Combo1.SetListIndex(0);
        f.Text8.SetText("1");
        f.Command5.Click();
        ASSERT_TRUE(f.mSpeicherndatenbank.Enabled());
        ASSERT_NE(f.Label6.Caption(), "");
        ASSERT_NE(f.Label8.Caption(), "");
        ASSERT_GT(f.Grid1.Rows(), 1);
        ASSERT_FALSE(f.Grid1.TextMatrix(1, 1).empty());
        ASSERT_EQ(Tabelle_Temp_Merker, vbTrue);
        const std::string wert = f.Label7.Caption();

        ui.clear();
        f.SSTab1.UserSelectTab(tab);
        ASSERT_EQ(f.SSTab1.Tab(), tab);
        for (const auto& m : ui.messages) ADD_FAILURE() << m.title << ": " << m.prompt;
        EXPECT_FALSE(f.mSpeicherndatenbank.Enabled());
        EXPECT_EQ(f.Label6.Caption(), "");
        EXPECT_EQ(f.Label8.Caption(), "");
        EXPECT_EQ(f.Grid1.Rows(), 1);
        EXPECT_EQ(f.Grid1.TextMatrix(0, 1), "");
        EXPECT_EQ(Tabelle_Strom_Merker, vbFalse);
        EXPECT_EQ(Tabelle_Temp_Merker, vbFalse);
        EXPECT_EQ(Waermebilanz_anzeigen, vbTrue);
        EXPECT_EQ(f.Label7.Caption(), wert);
    }
}

TEST_F(CalcTest, TheInputTabsWithdrawTheResultAndShowTheMeasuredValueFields) {
    Form1& f = F();
    struct Messfall {
        int16_t mess, temp_gegeben;
        bool strom_sichtbar, temp_sichtbar;
    };
    // Mess_merker 5 leaves both as they were (here: both shown before).
    const Messfall faelle[] = {{-1, vbTrue, true, false}, {-1, vbFalse, false, true}, {0, vbTrue, false, false},
                               {5, vbTrue, true, true}};
    for (int tab : {0, 1}) {
        for (const Messfall& m : faelle) {
            f.Check3.SetValue(1);
            f.SSTab1.SetTab(tab == 0 ? 1 : 0);
            for (ui::Control* c : std::initializer_list<ui::Control*>{&f.Label92, &f.Text46, &f.Label93, &f.Text47})
                c->SetVisible(true);
            f.mSpeicherndatenbank.SetEnabled(true);
            f.Label6.SetCaption("TB 207");
            f.Label8.SetCaption("TB 601");
            Tabelle_Strom_Merker = Tabelle_Temp_Merker = vbTrue;
            Waermebilanz_anzeigen = vbFalse;
            f.Grid1.SetRows(5);
            f.Grid1.SetTextMatrix(3, 2, "123");
            Mess_merker = m.mess;
            Leitertemp_Merker = m.temp_gegeben;
            f.SSTab1.SetTab(2);  // the refused check selects an input tab itself
            f.SSTab1.SetTab(tab);
            ASSERT_EQ(f.SSTab1.Tab(), tab);
            EXPECT_EQ(f.Label92.Visible(), m.strom_sichtbar) << m.mess << " " << m.temp_gegeben;
            EXPECT_EQ(f.Text46.Visible(), m.strom_sichtbar);
            EXPECT_EQ(f.Label93.Visible(), m.temp_sichtbar);
            EXPECT_EQ(f.Text47.Visible(), m.temp_sichtbar);
            EXPECT_FALSE(f.mSpeicherndatenbank.Enabled());
            EXPECT_EQ(f.Label6.Caption(), "");
            EXPECT_EQ(f.Label8.Caption(), "");
            EXPECT_EQ(Tabelle_Strom_Merker, vbFalse);
            EXPECT_EQ(Tabelle_Temp_Merker, vbFalse);
            EXPECT_EQ(Waermebilanz_anzeigen, vbTrue);
            EXPECT_EQ(f.Grid1.Rows(), 1);
            EXPECT_EQ(f.Grid1.TextMatrix(0, 2), "");
            EXPECT_FALSE(f.Frame4.Visible());
        }
    }
}

}  // namespace
