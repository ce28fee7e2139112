// The checks of the result tab: each row names the inputs that trip it, its exact
// German title and text, the control that gets the focus and the tab left shown.
#include <functional>
#include <vector>

#include "ks_fixture.h"

namespace {

// Last line of most completeness messages in the table below; check 2 ends with its own closing
// line instead.
const char* const B = "Bitte vervollständigen Sie ihre Eingabe !";
// Last line of every " Fehlerhafte Eingabe" message in the table, where a value is below a minimum
// or breaks a formula limit.
const char* const G = "Geben Sie bitte einen größeren Wert ein";

// The fixture of the check table, opening the case builders to the table's setups
// (the test object really is one of these, so the setups need no cast).
class KsPruefungen : public KsFenster {
public:
    using KsFenster::Betriebsmittel;
    using KsFenster::Blanker_Kupferleiter;
    using KsFenster::Kurzschluss_mit_Geraeten;
    using KsFenster::Kurzschluss_ohne_Geraete;
    using KsFenster::Loeschen;
    using KsFenster::Tippen;
};

// One row per check of the result tab. The title is compared exactly, leading space included. The
// lines are joined by Verbunden. fokus is the Name() of the expected active control, and tab is
// the SSTab1 tab expected after the refusal.
struct Fall {
    int nr;
    std::function<void(KsPruefungen&, KS_Form1&)> setup;  // a complete case with one input broken
    const char* titel;
    std::vector<const char*> zeilen;
    const char* fokus;
    int tab;
};

// Joins the message lines with "\r\n" between them and none at the end, e.g. {"a", "b"} gives
// "a\r\nb"; one line is returned as it is.
std::string Verbunden(const std::vector<const char*>& zeilen) {
    std::string s;
    for (std::size_t i = 0; i < zeilen.size(); ++i) s += (i ? "\r\n" : "") + std::string(zeilen[i]);
    return s;
}

// Adapt the fixture's case builders to the KsPruefungen parameter the setups receive.
void ohne(KsPruefungen& k) { k.Kurzschluss_ohne_Geraete(); }
void mit(KsPruefungen& k) { k.Kurzschluss_mit_Geraeten(); }
void leiter(KsPruefungen& k) { k.Blanker_Kupferleiter(); }
void bm(KsPruefungen& k) { k.Betriebsmittel(); }

// Built once on first call and returned by reference. The test requires exactly one row per entry
// of KS_Form1::Pruefungen, so a check added to the window needs a row here.
const std::vector<Fall>& Faelle() {
    static const std::vector<Fall> faelle{
        {1, [](KsPruefungen& k, KS_Form1& f) { ohne(k); bm(k); f.Text3.SetText(""); }, " Unvollständige Eingabe",
         {"Geben Sie die Frequenz des Stromkreises in Hz an !"}, "Text3", 0},
        {2, [](KsPruefungen& k, KS_Form1& f) { ohne(k); bm(k); f.Combo1.UserSelect(0); }, "Unvollständige Eingabe",
         {"Es wurden keine Auswahl getroffen", "ob strombegrenzende Schaltgeräte", "vorhanden sind !",
          "Bitte korrigieren Sie ihre Eingabe !"},
         "Combo1", 0},
        {3, [](KsPruefungen& k, KS_Form1& f) { mit(k); bm(k); f.Text15.SetText(""); }, "Unvollständige Eingabe",
         {"Es wurde keine Angabe zum", "thermisch gleichwertigen Kurzschlußstrom I_th", "gemacht !", B}, "Text15", 0},
        {4, [](KsPruefungen& k, KS_Form1& f) { mit(k); bm(k); f.Text16.SetText(""); }, "Unvollständige Eingabe",
         {"Es wurde keine Angabe zur", "Dauer des Kurzschlußstromes T_k", "gemacht !", B}, "Text16", 0},
        {5, [](KsPruefungen& k, KS_Form1& f) { ohne(k); bm(k); f.Combo2.UserSelect(0); }, "Unvollständige Eingabe",
         {"Es wurden keine Auswahl getroffen, ob ein", "generatornaher oder generatorferner Kurzschluß", "vorliegt !", B},
         "Combo2", 0},
        {6, [](KsPruefungen& k, KS_Form1& f) { ohne(k); bm(k); f.Text25.SetText(""); }, "Unvollständige Eingabe",
         {"Es wurde keine Angabe zum", "Anfangskurzschlußwechselstrom Ik''", "gemacht !", B}, "Text25", 0},
        {7, [](KsPruefungen& k, KS_Form1& f) { ohne(k); bm(k); f.Text24.SetText(""); }, "Unvollständige Eingabe",
         {"Es wurde keine Angabe zum", "Dauerkurzschlußwechselstrom Ik", "gemacht !", B}, "Text24", 0},
        {8, [](KsPruefungen& k, KS_Form1& f) { ohne(k); bm(k); f.Text26.SetText(""); }, "Unvollständige Eingabe",
         {"Es wurde keine Angabe zum", "Faktor kappa", "gemacht !", B}, "Text26", 0},
        {9, [](KsPruefungen& k, KS_Form1& f) { ohne(k); bm(k); f.Combo3.UserSelect(0); }, "Unvollständige Eingabe",
         {"Es wurde keine Angabe zur", "Anzahl der Kurzschlußstromflüsse", "gemacht !", B}, "Combo3", 0},
        {10, [](KsPruefungen& k, KS_Form1& f) { ohne(k); bm(k); f.Text27.SetText(""); }, "Unvollständige Eingabe",
         {"Es wurde keine Angabe zur", "Dauer des 1.Stromflusses", "gemacht !", B}, "Text27", 0},
        {11, [](KsPruefungen& k, KS_Form1& f) { ohne(k); bm(k); f.Combo3.UserSelect(2); }, "Unvollständige Eingabe",
         {"Es wurde keine Angabe zur", "Dauer des 2.Stromflusses", "gemacht !", B}, "Text1", 0},
        {12,
         [](KsPruefungen& k, KS_Form1& f) {
             // Three flows with the second duration given leave only the third flow's duration
             // empty, so check 12 trips rather than check 11.
             ohne(k);
             bm(k);
             f.Combo3.UserSelect(3);
             f.Text1.SetText("0,2");
         },
         "Unvollständige Eingabe", {"Es wurde keine Angabe zur", "Dauer des 3.Stromflusses", "gemacht !", B}, "Text2", 0},
        {13, [](KsPruefungen& k, KS_Form1&) { ohne(k); }, "Unvollständige Eingabe",
         {"Es wurde keine Auswahl getroffen", "ob ein elektrisches Betriebsmittel oder",
          "ein blanker Leiter berechnet werden soll !", B},
         "Combo5", 0},
        {14, [](KsPruefungen& k, KS_Form1& f) { ohne(k); bm(k); f.Text6.SetText(""); }, "Unvollständige Eingabe",
         {"Es wurde keine Angabe zur ", "Bemessungs-Kurzzeit Tkr", "gemacht !", B}, "Text6", 0},
        {15, [](KsPruefungen& k, KS_Form1& f) { ohne(k); bm(k); f.Text7.SetText(""); }, "Unvollständige Eingabe",
         {"Es wurde keine Angabe zum", "Bemessungs-Kurzzeitstrom Ithr", "des elektrischen Betriebsmittels gemacht !", B},
         "Text7", 0},
        {16, [](KsPruefungen& k, KS_Form1& f) { ohne(k); leiter(k); f.Text11.SetText(""); }, "Unvollständige Eingabe",
         {"Es wurde keine Angabe zur", "Leitertemperatur bei Kurzschlußbeginn", "gemacht !", B}, "Text11", 0},
        {17, [](KsPruefungen& k, KS_Form1& f) { ohne(k); leiter(k); f.Text14.SetText(""); }, "Unvollständige Eingabe",
         {"Es wurde keine Angabe zur", "Leitertemperatur bei Kurzschlußende", "gemacht !", B}, "Text14", 0},
        {18, [](KsPruefungen& k, KS_Form1& f) { ohne(k); leiter(k); f.Text5.SetText(""); }, "Unvollständige Eingabe",
         {"Es wurde keine Angabe zum", "Leitermaterialquerschnitt", "gemacht !", B}, "Text5", 1},
        {19, [](KsPruefungen& k, KS_Form1& f) { ohne(k); leiter(k); KsPruefungen::Loeschen(f.Text8); }, "Unvollständige Eingabe",
         {"Es wurden keine Angabe zur", "Wärmekapazität gemacht!", B}, "Text8", 1},
        {20, [](KsPruefungen& k, KS_Form1& f) { ohne(k); leiter(k); KsPruefungen::Loeschen(f.Text9); }, "Unvollständige Eingabe",
         {"Es wurden keine Angabe zur", "spezifischen Leitfähigkeit  gemacht!", B}, "Text9", 1},
        {21, [](KsPruefungen& k, KS_Form1& f) { ohne(k); leiter(k); KsPruefungen::Loeschen(f.Text10); }, "Unvollständige Eingabe",
         {"Es wurden keine Angabe zum", "Temperaturkoeffizienten der spezifischen Leitfähigkeit gemacht!", B}, "Text10",
         1},
        {22, [](KsPruefungen& k, KS_Form1& f) { ohne(k); leiter(k); KsPruefungen::Loeschen(f.Text12); }, "Unvollständige Eingabe",
         {"Es wurden keine Angabe zur", "Dichte des Leiterwerkstoffes gemacht!", B}, "Text12", 1},

        {23, [](KsPruefungen& k, KS_Form1& f) { mit(k); bm(k); f.Text15.SetText("0,0099"); }, " Fehlerhafte Eingabe",
         {"Minimalwert beträgt 0,01 kA !", G}, "Text15", 0},
        {24, [](KsPruefungen& k, KS_Form1& f) { mit(k); bm(k); f.Text16.SetText("0,0009"); }, " Fehlerhafte Eingabe",
         {"Minimalwert beträgt 0,001 s !", G}, "Text16", 0},
        {25, [](KsPruefungen& k, KS_Form1& f) { ohne(k); bm(k); f.Text25.SetText("0,0099"); }, " Fehlerhafte Eingabe",
         {"Minimalwert beträgt 0,01 kA !", G}, "Text25", 0},
        {26, [](KsPruefungen& k, KS_Form1& f) { ohne(k); bm(k); f.Text26.SetText("1,01"); }, " Fehlerhafte Eingabe",
         {"Minimalwert beträgt 1,02 !", G}, "Text26", 0},
        {27, [](KsPruefungen& k, KS_Form1& f) { ohne(k); bm(k); f.Text24.SetText("-5"); }, " Fehlerhafte Eingabe",
         {"Minimalwert beträgt 0,01 kA !", G}, "Text24", 0},
        {28, [](KsPruefungen& k, KS_Form1& f) { ohne(k); bm(k); f.Text27.SetText("0,0009"); }, " Fehlerhafte Eingabe",
         {"Minimalwert beträgt 0,001 s !", G}, "Text27", 0},
        {29,
         [](KsPruefungen& k, KS_Form1& f) {
             // Two flows, and a second duration of 0 lies below the 0,001 s minimum.
             ohne(k);
             bm(k);
             f.Combo3.UserSelect(2);
             f.Text1.SetText("0");
         },
         " Fehlerhafte Eingabe", {"Minimalwert beträgt 0,001 s !", G}, "Text1", 0},
        {30,
         [](KsPruefungen& k, KS_Form1& f) {
             // The second duration 0,1 passes, so only the third one, 0, is refused.
             ohne(k);
             bm(k);
             f.Combo3.UserSelect(3);
             f.Text1.SetText("0,1");
             f.Text2.SetText("0");
         },
         " Fehlerhafte Eingabe", {"Minimalwert beträgt 0,001 s !", G}, "Text2", 0},

        // The limits of the formulas, refused in the same style.
        {31, [](KsPruefungen& k, KS_Form1& f) { ohne(k); bm(k); f.Text3.SetText("0"); }, " Fehlerhafte Eingabe",
         {"Die Frequenz des Stromkreises muß größer als 0 Hz sein !", G}, "Text3", 0},
        {32, [](KsPruefungen& k, KS_Form1& f) { mit(k); bm(k); f.Text6.SetText("0"); }, " Fehlerhafte Eingabe",
         {"Minimalwert beträgt 0,001 s !", G}, "Text6", 0},
        {33, [](KsPruefungen& k, KS_Form1& f) { ohne(k); leiter(k); f.Text5.SetText("-100"); }, " Fehlerhafte Eingabe",
         {"Der Leitermaterialquerschnitt muß größer als 0 qmm sein !", G}, "Text5", 1},
        {34,
         [](KsPruefungen& k, KS_Form1& f) {
             // Text10 takes only typed keys, so it is emptied and "0" typed. 0 is within the box's
             // own range but refused by the result-tab check.
             ohne(k);
             leiter(k);
             KsPruefungen::Loeschen(f.Text10);
             KsPruefungen::Tippen(f.Text10, "0");
         },
         " Fehlerhafte Eingabe", {"Der Temperaturkoeffizient der Leitfähigkeit muß größer als 0 / k sein !", G}, "Text10",
         1},
        {35, [](KsPruefungen& k, KS_Form1& f) { ohne(k); leiter(k); f.Text14.SetText("60"); }, " Fehlerhafte Eingabe",
         {"Die Temperatur bei Kurzschlußende theta_e darf nicht kleiner",
          "als die Temperatur bei Kurzschlußbeginn theta_b sein !", G},
         "Text14", 0},
        {36,
         [](KsPruefungen& k, KS_Form1& f) {
             // 0,1 and -60 each lie within their own box's limits (the maximum and minimum of the
             // field table). Only their combination trips check 36, with the focus on Text11.
             ohne(k);
             leiter(k);
             KsPruefungen::Loeschen(f.Text10);
             KsPruefungen::Tippen(f.Text10, "0,1");
             f.Text11.SetText("-60");
         },
         " Fehlerhafte Eingabe",
         {"Die Temperatur bei Kurzschlußbeginn theta_b ist für den",
          "Temperaturkoeffizienten der Leitfähigkeit zu niedrig !", G},
         "Text11", 0},
    };
    // The returned reference stays valid for the whole program, as the vector is a function-local
    // static.
    return faelle;
}

// Cases at the edges of the checks' conditions: three flows reach the checks of the
// second flow's duration as two do.
const std::vector<Fall>& Grenzfaelle() {
    // These rows reuse the numbers of the checks they trip and are appended after the size
    // assertion, so they do not count against Pruefungen.
    static const std::vector<Fall> faelle{
        {11,
         [](KsPruefungen& k, KS_Form1& f) {
             // With three flows and only the third duration given, the missing second duration
             // still trips check 11 with the focus in Text1.
             ohne(k);
             bm(k);
             f.Combo3.UserSelect(3);
             f.Text2.SetText("0,2");
         },
         "Unvollständige Eingabe", {"Es wurde keine Angabe zur", "Dauer des 2.Stromflusses", "gemacht !", B}, "Text1", 0},
        {29,
         [](KsPruefungen& k, KS_Form1& f) {
             // A second duration of 0 is refused as in check 29, even when three flows are chosen.
             ohne(k);
             bm(k);
             f.Combo3.UserSelect(3);
             f.Text1.SetText("0");
             f.Text2.SetText("0,2");
         },
         " Fehlerhafte Eingabe", {"Minimalwert beträgt 0,001 s !", G}, "Text1", 0},
    };
    // Returned by reference like Faelle, built once.
    return faelle;
}

TEST_F(KsPruefungen, EveryCheckRefusesWithItsMessageFocusAndTab) {
    // Checked before the edge cases are appended, so only the main table is counted.
    ASSERT_EQ(Faelle().size(), KS_Form1::Pruefungen.size());
    // A copy, so the edge cases can be appended without touching the static table.
    std::vector<Fall> alle = Faelle();
    alle.insert(alle.end(), Grenzfaelle().begin(), Grenzfaelle().end());
    for (const Fall& fall : alle) {
        SCOPED_TRACE("check " + std::to_string(fall.nr));
        // After ResetDefaults at the end of each row, this gives the next row a fresh window.
        KS_Form1& f = F();
        fall.setup(*this, f);
        // Setting up a case must raise no message, so the single message counted below comes from
        // choosing the result tab. front() is read only when the assertion fails.
        ASSERT_TRUE(ui.messages.empty()) << ui.messages.front().prompt;
        // SetUp runs once for the whole loop, so the record is not reset between rows, which is
        // why the sentinel is set again each time.
        KS_Eingabe.Frequenz = -1;  // marks the record as not written by this run
        // Chooses the result tab by code, which runs the checks in order.
        Ergebnis_waehlen();

        // Exactly one message: the first failing check refuses and no later check reports.
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].title, fall.titel);
        EXPECT_EQ(ui.messages[0].prompt, Verbunden(fall.zeilen));
        // The check messages are expected with the style vbCritical alone.
        EXPECT_EQ(ui.messages[0].style, sys::vbCritical);
        // The tab left shown is the tab of the focused control: tab 1 for Text5, Text8, Text9,
        // Text10 and Text12, tab 0 otherwise.
        EXPECT_EQ(f.SSTab1.Tab(), fall.tab);
        ASSERT_NE(f.ActiveControl(), nullptr);
        EXPECT_EQ(f.ActiveControl()->Name(), fall.fokus);
        EXPECT_EQ(Eingabe_ok, vbFalse);
        // Still -1 shows that a refused case writes nothing into KS_Eingabe.
        EXPECT_EQ(KS_Eingabe.Frequenz, -1);
        // No result frame is shown after a refusal.
        for (ui::Frame* r : {&f.Frame2, &f.Frame3, &f.Frame4, &f.Frame7, &f.Frame8}) EXPECT_FALSE(r->Visible());
        EXPECT_EQ(ui.GetMousePointer(), sys::vbArrow);

        // Clears the recorded messages and drops the default window, so the next row starts from a
        // freshly loaded form.
        ui.clear();
        ui::ResetDefaults();
    }
}

// Every minimum quoted in the refusals is given exactly: 0,01 kA, 1,02, 0,001 s for all three
// flows and T_kr, and Ithr 1. All of them must pass and show the result.
TEST_F(KsFenster, ValuesAtTheirMinimumPass) {
    KS_Form1& f = F();
    Kurzschluss_ohne_Geraete();
    f.Text25.SetText("0,01");
    f.Text24.SetText("0,01");
    f.Text26.SetText("1,02");
    f.Combo3.UserSelect(3);
    f.Text27.SetText("0,001");
    f.Text1.SetText("0,001");
    f.Text2.SetText("0,001");
    f.Text6.SetText("0,001");
    Betriebsmittel("1");
    Ergebnis_waehlen();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(Eingabe_ok, vbTrue);
    EXPECT_EQ(f.SSTab1.Tab(), 2);
    EXPECT_TRUE(f.Frame3.Visible());
}

// The end temperature may equal the start temperature: the check passes, and the
// conductor, which may then not heat at all, is not proof (k = 0).
TEST_F(KsFenster, AnEndTemperatureEqualToTheStartPassesAndFails) {
    // theta_e 70 equals theta_b 70. Check 35 refuses only an end temperature smaller than the
    // start, so the input passes.
    KS_Form1& f = F();
    Kurzschluss_ohne_Geraete();
    Blanker_Kupferleiter();
    f.Text14.SetText("70");
    Ergebnis_waehlen();
    EXPECT_TRUE(ui.messages.empty()) << (ui.messages.empty() ? "" : ui.messages[0].prompt);
    EXPECT_EQ(Eingabe_ok, vbTrue);
    EXPECT_EQ(f.SSTab1.Tab(), 2);
    EXPECT_EQ(KS_Eingabe.theta_e, KS_Eingabe.theta_b);
    // With no temperature rise, the result k is expected to be 0.
    EXPECT_EQ(KS_Ergebnis.k, 0);
    // The conductor outcome is expected to be 2 in this case.
    EXPECT_EQ(KS_Ergebnis.Ergebnis_Leiter, 2);
}

// One way of leaving an entry unfinished before the result tab is clicked.
struct Tabfall {
    const char* box;
    const char* tasten;  // typed into the box of a complete case
    bool fokus;          // the box has the focus when the result tab is chosen
    const char* meldung;  // the box's own message
    // Title of the box's own message, compared exactly: the Text12 rows have a leading space, the
    // Text11 rows none.
    const char* titel;
    const char* fehlt;    // first line of the completeness message that follows
    int tab;
};

// An entry still being typed when the result tab is chosen gets the box's own message
// (its box is left, or it is finished as if it were), then counts as missing.
TEST_F(KsFenster, ResultTabFinishesAnEntryStillBeingTyped) {
    // Text12's range message, given whole here.
    const char* dichte =
        "Minimalwert der Dichte des Leiterwerkstoffes beträgt 100 kg *m^3 !\r\n"
        "Maximalwert der Dichte des Leiterwerkstoffes beträgt 22600 kg *m^3 !\r\n"
        "Geben Sie bitte einen korrekten Wert ein.";
    // The answer to text that is not a number, such as "-" alone.
    const char* keine_zahl =
        "Eingegebener Wert kann nicht als Zahl interpretiert werden. Korrigieren Sie bitte die Eingabe !";
    // Each box is tried with and without the focus when the result tab is clicked.
    const Tabfall faelle[] = {
        {"Text12", "50", true, dichte, " Fehlerhafte Eingabe", "Es wurden keine Angabe zur", 1},
        {"Text12", "50", false, dichte, " Fehlerhafte Eingabe", "Es wurden keine Angabe zur", 1},
        {"Text11", "-", true, keine_zahl, "Fehlerhafte Eingabe", "Es wurde keine Angabe zur", 0},
        {"Text11", "-", false, keine_zahl, "Fehlerhafte Eingabe", "Es wurde keine Angabe zur", 0},
    };
    // SetUp runs once, so each row rebuilds its case and resets the window at the end.
    for (const Tabfall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.box) + " \"" + fall.tasten + "\"" + (fall.fokus ? " focused" : ""));
        KS_Form1& f = F();
        Kurzschluss_ohne_Geraete();
        Blanker_Kupferleiter();
        ui::TextBox& box = f.Get<ui::TextBox>(fall.box);
        // Shows the box's tab before moving the focus.
        f.SSTab1.SetTab(std::string(fall.box) == "Text12" ? 1 : 0);
        // The focus ends in Text4 on tab 0, so in the unfocused rows the keys go into a box
        // without focus.
        f.Text5.SetFocus();  // tab 1
        f.Text4.SetFocus();  // tab 0
        if (fall.fokus) box.SetFocus();
        // Emptied and typed key by key. "50" is below the density minimum of 100 and "-" is no
        // number, but neither raises a message while the entry is unfinished.
        Loeschen(box);
        Tippen(box, fall.tasten);
        ASSERT_TRUE(ui.messages.empty()) << ui.messages.front().prompt;
        KS_Eingabe.Frequenz = -1;
        // Chosen as a user clicks the tab, unlike the SetTab calls above.
        f.SSTab1.UserSelectTab(2);

        // First the box's own refusal, which empties it. Then the completeness check finds the box
        // empty.
        ASSERT_EQ(ui.messages.size(), 2u);
        EXPECT_EQ(ui.messages[0].prompt, fall.meldung);
        EXPECT_EQ(ui.messages[0].title, fall.titel);
        // Box messages carry vbCritical + vbOKOnly, unlike the check messages.
        EXPECT_EQ(ui.messages[0].style, sys::vbCritical + sys::vbOKOnly);
        // rfind with position 0 matches only at the start, so this is a prefix test.
        EXPECT_EQ(ui.messages[1].prompt.rfind(fall.fehlt, 0), 0u) << ui.messages[1].prompt;
        EXPECT_EQ(ui.messages[1].title, "Unvollständige Eingabe");
        // The completeness check shows the box's tab: 1 for Text12, 0 for Text11.
        EXPECT_EQ(f.SSTab1.Tab(), fall.tab);
        EXPECT_TRUE(box.HasFocus());
        EXPECT_EQ(Eingabe_ok, vbFalse);
        // Neither refusal writes into KS_Eingabe.
        EXPECT_EQ(KS_Eingabe.Frequenz, -1);
        ui.clear();
        ui::ResetDefaults();
    }
}

// Only the result tab runs the checks: moving between the input tabs of an empty window raises no
// message.
TEST_F(KsFenster, SwitchingInputTabsChecksNothing) {
    KS_Form1& f = F();
    f.SSTab1.SetTab(1);
    f.SSTab1.SetTab(0);
    EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
