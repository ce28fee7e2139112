// The transient input check: presence and order of the changes of state, one message
// per refused row, the focus on the row's control, and Zustand16 rebuilt from the rows.
#include <cmath>

#include "eingabepruefung_fixture.h"

namespace {

// Pointers to the per-row globals, so a row number can reach that row's kind and its four stored
// numbers without naming each global.
struct Zeilenwerte {
    int16_t* merker;
    double *Strom, *Temp, *min, *sec;
};
// Slot 0 is left empty so that the array index equals the row number 1 to 6.
const Zeilenwerte Zeilen[7] = {{},
                               {&Z1_merker, &Z1_Strom, &Z1_TEMP, &Z1_min, &Z1_sec},
                               {&Z2_merker, &Z2_Strom, &Z2_TEMP, &Z2_min, &Z2_sec},
                               {&Z3_merker, &Z3_Strom, &Z3_TEMP, &Z3_min, &Z3_sec},
                               {&Z4_merker, &Z4_Strom, &Z4_TEMP, &Z4_min, &Z4_sec},
                               {&Z5_merker, &Z5_Strom, &Z5_TEMP, &Z5_min, &Z5_sec},
                               {&Z6_merker, &Z6_Strom, &Z6_TEMP, &Z6_min, &Z6_sec}};
// Names of the row field controls. The focus string is built from these as name plus "(" plus the
// field index, for example "Text33(3)" for row 2, field 3.
const char* const Felder[7] = {"", "Text32", "Text33", "Text34", "Text35", "Text48", "Text49"};

// Turns a field text into the number that is stored with it.
double Wert(const std::string& text) {
    // An empty text, "-" and "x" are all stored as 0, so the test can put an unreadable text into
    // a field while its stored number stays 0.
    if (text.empty() || text == "-" || text == "x") return 0;
    std::string t = text;
    // A decimal comma becomes a point before std::stod parses the text, so "2,5" gives 2.5. Any
    // other text that does not parse makes std::stod throw.
    for (char& c : t)
        if (c == ',') c = '.';
    return std::stod(t);
}

class Transient_Pruefung : public Eingabepruefung_Test {
protected:
    // Every row control is enabled and shown, and the active tab is set to 3. Each test can then
    // check that focus really lands on a row control and that the tab is not changed.
    void SetUp() override {
        Eingabepruefung_Test::SetUp();
        Form1& f = F();
        for (int n = 1; n <= 6; ++n) {
            f.Zustandsfelder(n).ForEach([](ui::TextBox& t) { t.SetEnabled(true); });
            f.Zustandsoptionen(n).ForEach([](ui::OptionButton& o) {
                o.SetVisible(true);
                o.SetEnabled(true);
            });
        }
        f.SSTab1.SetTab(3);
        // A stale value left in Zustand16(2). Tabelle_bis then expects 0 for row 2 whenever that
        // row is not copied, so a table that is not rebuilt shows up.
        Zustand16(2).merker = 9;  // left by an earlier call
        ui.clear();
    }

    // Row n as the row fields leave it: kind, texts, and the numbers kept in step.
    static void Zeile(int n, int16_t art, const std::string& strom, const std::string& temp, const std::string& min,
                      const std::string& sec) {
        // Caller must pass n from 1 to 6; index 0 has null pointers.
        const Zeilenwerte& z = Zeilen[n];
        *z.merker = art;
        // The index e gives the field order that the focus strings use: 0 current, 1 temperature,
        // 2 minutes, 3 seconds.
        const std::string texte[4] = {strom, temp, min, sec};
        double* zahlen[4] = {z.Strom, z.Temp, z.min, z.sec};
        for (int e = 0; e < 4; ++e) {
            // The text goes to the control and the parsed number goes to the global. Callers can
            // overwrite the global afterwards to make the two disagree.
            Form1_Zustand_Text(static_cast<int16_t>(n), static_cast<int16_t>(e), texte[e]);
            *zahlen[e] = Wert(texte[e]);
        }
    }
    // A complete row of each kind.
    static void Vollstaendig(int n, int16_t art) {
        // Kind 1 leaves the current empty, kind 2 the temperature, and kind 3 the period. Any
        // other kind writes nothing, so the row keeps what it had.
        if (art == 1) Zeile(n, 1, "", "80", "10", "");
        if (art == 2) Zeile(n, 2, "600", "", "5", "30");
        if (art == 3) Zeile(n, 3, "600", "60", "", "");
    }
    static void Leer(int n) { Zeile(n, 0, "", "", "", ""); }

    // Rows before `bis` copied, the others all zero.
    static void Tabelle_bis(int bis) {
        // The expectations for row n hold for every row, whether or not the row was checked.
        for (int n = 1; n <= 6; ++n) {
            SCOPED_TRACE("Zustand16(" + std::to_string(n) + ")");
            // Copied rows must match the row globals. All other rows must be 0, which includes the
            // 9 put into row 2 in SetUp.
            const ChangeOfState& c = Zustand16(n);
            const Zeilenwerte& z = Zeilen[n];
            const bool kopiert = n < bis;
            EXPECT_EQ(c.merker, kopiert ? *z.merker : 0);
            EXPECT_EQ(c.Strom, kopiert ? *z.Strom : 0);
            EXPECT_EQ(c.Temp, kopiert ? *z.Temp : 0);
            // std::nearbyint uses the current rounding mode, which by default rounds halves to
            // even. So 2.5 is expected as 2 and 3.5 as 4.
            EXPECT_EQ(c.min, kopiert ? static_cast<int16_t>(std::nearbyint(*z.min)) : 0);
            EXPECT_EQ(c.sec, kopiert ? static_cast<int16_t>(std::nearbyint(*z.sec)) : 0);
            EXPECT_EQ(c.Abbruch_merker, 0);
            EXPECT_EQ(c.Richtung_merker, 0);
        }
    }
};

struct Meldung {
    std::string de, en;
};

// Tests 1 to 6 of row n: the German and English texts.
Meldung Fehlt(int n, int test) {
    // Index t holds test t. Tests 1 and 6 name the temperature, 2 and 4 the period, and 3 and 5
    // the current.
    const char* Q_de[] = {"", "Es wurden keine Angaben zur Temperatur neu", "Es wurden keine Angaben zur Zeitdauer",
                          "Es wurden keine Angaben zur Stromstärke neu", "Es wurden keine Angaben zur Zeitdauer",
                          "Es wurden keine Angaben zur Stromstärke neu", "Es wurden keine Angaben zur Temperatur neu"};
    const char* Q_en[] = {"", "Temperature (new)  ", "Period ( min/ sec) ", "Current (new)  ",
                          "Period ( min/ sec) ", "Current (new)  ", "Temperature (new)  "};
    const std::string N = std::to_string(n);
    if (n == 1) {
        const bool t1 = test == 1;
        return {std::string(Q_de[test]) + "\r\nder Zustandsänderung 1 gemacht.\r\nBitte vervollständigen Sie ihre Eingabe" +
                    (t1 ? "!" : " !") + "\r\n",
                std::string("There is not input for:  \r\n") + Q_en[test] + "\r\nof the change-of-state 1. \r\n" +
                    (t1 ? "Please complete your input " : "Please complete your input !")};
    }
    return {std::string(Q_de[test]) + "\r\nder Zustandsänderung " + N +
                " gemacht.\r\nBitte vervollständigen Sie ihre Eingabe\r\noder setzen Sie die Zustandsänderung\r\n"
                "mit der ' - ' Schaltfläche inaktiv !\r\n",
            std::string("There is not input for:  \r\n") + Q_en[test] + "\r\nof the change-of-state " + N +
                ". \r\nPlease complete your input\r\nor deactivate this change-of-state\r\nwith the ' - ' Button !\r\n"};
}

// The message expected when row 1 is not taken as a change of state. The tests show this for an
// empty row 1 and for a kind outside 1 to 3.
const Meldung P{"Es wurden keine Angaben zur Zustandsänderung 1 gemacht. \r\n"
                "Zur Berechnung des transienten Zustandes muß mindestens eine Zustandsänderung eingegeben werden!\r\n"
                "Bitte vervollständigen Sie ihre Eingabe !",
                "There is not input for the change-of-state 1. \r\n"
                "For running the calculation at least one change-of-state must be added!\r\n"
                "Please complete your input !"};

// The gap message lists every row between 2 and n minus 1. The default case serves row 6.
Meldung Luecke(int n) {
    const std::string luecke_de =
        "Zur Berechnung der transienten Zustände müssen\r\n"
        "die Zustandsänderungen lückenlos hintereinander eingegeben werden!\r\n";
    const std::string schluss_en = "Please correct your input\r\nor deactivate the last change-of-state\r\nwith the ' - ' Button !\r\n";
    switch (n) {
    case 3:
        return {"Es wurden keine Angaben zur Zustandsänderung 2  \r\njedoch Angaben zur Zustandsänderung 3 gemacht. \r\n" +
                    luecke_de +
                    "Bitte vervollständigen Sie ihre Eingabe\r\nin Zustandsänderung 2\r\n"
                    "oder setzen Sie die Zustandsänderung 3\r\nmit der ' - ' Schaltfläche inaktiv !\r\n",
                "There is not input for:  \r\nchange-of-state 2 but for change-of-state 3. \r\n" + schluss_en};
    case 4:
        return {"Es wurden keine Angaben zur Zustandsänderung 2 oder 3 \r\njedoch Angaben zur Zustandsänderung 4 gemacht. \r\n" +
                    luecke_de +
                    "Bitte vervollständigen Sie ihre Eingaben\r\nin Zustandsänderung 2 oder 3\r\n"
                    "oder setzen Sie die Zustandsänderung 4\r\nmit der ' - ' Schaltfläche inaktiv !\r\n",
                "There is not input for:  \r\nchange-of-state 2 or 3, but for change-of-state 4. \r\n" + schluss_en};
    case 5:
        return {"Es wurden keine Angaben zur Zustandsänderung 2,3 oder 4 \r\njedoch Angaben zur Zustandsänderung 5 gemacht. \r\n" +
                    luecke_de +
                    "Bitte vervollständigen Sie ihre Eingaben\r\nin Zustandsänderung 2,3 oder 4\r\n"
                    "oder setzen Sie die Zustandsänderung 5\r\nmit der ' - ' Schaltfläche inaktiv !\r\n",
                "There is not input for:  \r\nchange-of-state 2,3 or 4 but for change-of-state 5. \r\n" + schluss_en};
    default:
        return {"Es wurden keine Angaben zur Zustandsänderung 2,3,4 oder 5\r\njedoch Angaben zur Zustandsänderung 6 gemacht. \r\n" +
                    luecke_de +
                    "Bitte vervollständigen Sie ihre Eingaben\r\nin Zustandsänderung 2,3,4 oder 5\r\n"
                    "oder setzen Sie die Zustandsänderung 6\r\nmit der ' - ' Schaltfläche inaktiv !\r\n",
                "There is not input for:  \r\nchange-of-state 2,3,4 or 5 but for change-of-state 6. \r\n" + schluss_en};
    }
}

// Every test of every row: the rows before it complete, the row itself missing one input.
TEST_F(Transient_Pruefung, EveryMissingQuantityOfEveryRowIsRefusedWithItsMessageAndFocus) {
    struct Test {
        int16_t art;
        int feld;  // focused field
        // Writes row n as the given kind with one input made unusable. For example, test 2 puts
        // "x" into minutes and leaves seconds empty, so the period is missing.
        std::function<void(int)> brechen;
    };
    const Test tests[7] = {
        {},
        {1, 1, [](int n) { Zeile(n, 1, "", "", "10", ""); }},
        {1, 3, [](int n) { Zeile(n, 1, "", "80", "x", ""); }},
        {2, 0, [](int n) { Zeile(n, 2, "-", "", "5", "30"); }},
        {2, 3, [](int n) { Zeile(n, 2, "600", "", "", ""); }},
        {3, 0, [](int n) { Zeile(n, 3, "", "60", "", ""); }},
        {3, 1, [](int n) { Zeile(n, 3, "600", "x", "", ""); }},
    };
    for (int sprache : {1, 2, 3}) {
        for (int n = 1; n <= 6; ++n) {
            for (int t = 1; t <= 6; ++t) {
                SCOPED_TRACE("row " + std::to_string(n) + ", test " + std::to_string(t) + ", LangId " +
                             std::to_string(sprache));
                LangId = sprache;
                // Rows before n are complete kind 1 rows and rows after n are empty. Row n is
                // therefore the first and only failing row, and no gap arises.
                for (int k = 1; k <= 6; ++k) k < n ? Vollstaendig(k, 1) : Leer(k);
                tests[t].brechen(n);
                ui.clear();
                // The value 5 is a marker: these flags must come back unchanged from a refused
                // check.
                Eingabe_ok = Leiterdaten_ok = 5;
                // The focus is moved elsewhere before the call, so the expected focus below can
                // only come from the check itself.
                F().Text4.SetFocus();  // on tab 0: no focus

                EXPECT_FALSE(M01_transient_eingabepruefung());

                EXPECT_EQ(Fokus(), std::string(Felder[n]) + "(" + std::to_string(tests[t].feld) + ")");
                EXPECT_EQ(F().SSTab1.Tab(), 3);
                EXPECT_EQ(Eingabe_ok, 5);
                EXPECT_EQ(Leiterdaten_ok, 5);
                Tabelle_bis(n);
                // With LangId 3 the row is still refused and focused, but no message box is shown.
                if (sprache == 3) {
                    EXPECT_TRUE(ui.messages.empty());
                    continue;
                }
                ASSERT_EQ(ui.messages.size(), 1u);
                const Meldung m = Fehlt(n, t);
                EXPECT_EQ(ui.messages[0].prompt, sprache == 1 ? m.de : m.en);
                EXPECT_EQ(ui.messages[0].title, sprache == 1 ? "Unvollständige Eingabe" : "Input incomplete !");
                EXPECT_EQ(ui.messages[0].style, sys::vbOKOnly + sys::vbCritical);
                // The shown prompt must also be left in Eingabemeldung.
                EXPECT_EQ(Eingabemeldung, ui.messages[0].prompt);
            }
        }
    }
}

// A row in use after an empty row: the gap test of the row, focused on the option of
// row 2 (for row 3) or row 3 (for rows 4 to 6); its field tests are not made.
TEST_F(Transient_Pruefung, RowInUseAfterAnEmptyRowIsRefusedAsAGap) {
    for (int sprache : {1, 2}) {
        for (int n = 3; n <= 6; ++n) {
            SCOPED_TRACE("row " + std::to_string(n) + ", LangId " + std::to_string(sprache));
            LangId = sprache;
            // Rows 1 to n minus 2 are complete, row n minus 1 is empty, and row n is in use. This
            // makes row n the first row after a gap.
            for (int k = 1; k <= 6; ++k) k < n - 1 ? Vollstaendig(k, 2) : Leer(k);
            Zeile(n, 3, "", "", "", "");  // also lacks its inputs
            ui.clear();

            // A single message is expected, although row n lacks every input, because the gap
            // refusal stands in for its field tests.
            EXPECT_FALSE(M01_transient_eingabepruefung());

            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].prompt, sprache == 1 ? Luecke(n).de : Luecke(n).en);
            EXPECT_EQ(ui.messages[0].title, sprache == 1 ? "Unvollständige Eingabe" : "Input incomplete !");
            EXPECT_EQ(Fokus(), n == 3 ? "Option4(1)" : "Option5(1)");
            // Rows before n are expected as copied, including the empty row n minus 1.
            Tabelle_bis(n);
        }
    }
}

TEST_F(Transient_Pruefung, NoChangeOfStateOneIsRefusedAndLaterRowsAreStillTested) {
    for (int sprache : {1, 2}) {
        SCOPED_TRACE(sprache);
        LangId = sprache;
        // Every row is empty, so only the message for row 1 is expected and no row is copied.
        for (int k = 1; k <= 6; ++k) Leer(k);
        ui.clear();
        EXPECT_FALSE(M01_transient_eingabepruefung());
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].prompt, sprache == 1 ? P.de : P.en);
        EXPECT_EQ(Fokus(), "Option3(1)");
        Tabelle_bis(1);

        // A kind of row 1 outside 1..3, and row 2 in use without its temperature: two
        // messages in row order, the focus on the last.
        Zeile(1, 4, "600", "60", "1", "1");
        Zeile(2, 1, "", "", "10", "");
        ui.clear();
        EXPECT_FALSE(M01_transient_eingabepruefung());
        ASSERT_EQ(ui.messages.size(), 2u);
        EXPECT_EQ(ui.messages[0].prompt, sprache == 1 ? P.de : P.en);
        EXPECT_EQ(ui.messages[1].prompt, sprache == 1 ? Fehlt(2, 1).de : Fehlt(2, 1).en);
        EXPECT_EQ(Fokus(), "Text33(1)");
        Tabelle_bis(1);
    }
}

// Complete rows are accepted and copied, whole minutes and seconds halves to even; the
// field of the sought quantity is not tested, and rows not in use are copied as they are.
TEST_F(Transient_Pruefung, CompleteRowsAreAcceptedAndCopied) {
    const struct {
        int16_t art;
        const char *strom, *temp, *min, *sec;
        int16_t c_min, c_sec;
    } faelle[] = {
        {1, "x", "80", "10", "", 10, 0},    {1, "", "80", "0", "0", 0, 0},       {2, "600", "", "1,5", "", 2, 0},
        {2, "600", "-", "2,5", "30,5", 2, 30}, {3, "600", "60", "x", "", 0, 0}, {1, "", "80", "", "3,5", 0, 4},
        {1, "", "80", "32767,4", "", 32767, 0},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::string(fall.min) + " / " + fall.sec);
        Zeile(1, fall.art, fall.strom, fall.temp, fall.min, fall.sec);
        // Rows 2 and 3 are complete, and rows 4 to 6 have kind 0. Only row 1 varies from case to
        // case.
        Vollstaendig(2, 3);
        Vollstaendig(3, 2);
        // A kind 0 row with numbers: its Strom 7 and sec 10 are expected to be copied unchanged.
        Zeile(4, 0, "7", "8", "9", "10");
        Leer(5);
        Zeile(6, 0, "", "", "", "");
        Z6_min = 1e6;  // a period the table cannot hold, of a row not in use: kept as 0
        ui.clear();
        EXPECT_TRUE(M01_transient_eingabepruefung());
        EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().prompt;
        EXPECT_EQ(Zustand16(1).merker, fall.art);
        EXPECT_EQ(Zustand16(1).min, fall.c_min);
        EXPECT_EQ(Zustand16(1).sec, fall.c_sec);
        EXPECT_EQ(Zustand16(1).Temp, Z1_TEMP);
        EXPECT_EQ(Zustand16(2).merker, 3);
        EXPECT_EQ(Zustand16(2).Strom, 600);
        EXPECT_EQ(Zustand16(2).Temp, 60);
        EXPECT_EQ(Zustand16(3).min, 5);
        EXPECT_EQ(Zustand16(3).sec, 30);
        // Row 5 is not checked here, and the expected value of row 6 stays 0 despite its stored
        // 1e6 minutes.
        EXPECT_EQ(Zustand16(4).merker, 0);
        EXPECT_EQ(Zustand16(4).Strom, 7);
        EXPECT_EQ(Zustand16(4).sec, 10);
        EXPECT_EQ(Zustand16(6).min, 0);
    }
}

// A negative period, or one that the 16-bit table cannot hold, counts as missing: the
// period message of the row and its focus, whether the text or the stored number holds it.
TEST_F(Transient_Pruefung, NegativeOrOversizedPeriodCountsAsMissing) {
    const struct {
        int16_t art;
        const char *min, *sec;
        // These numbers overwrite what Wert parsed, so text and stored number can disagree. In the
        // case with text "10" the stored number is -10, and the row is refused because of the
        // stored number alone.
        double z_min, z_sec;  // the stored numbers
        int test;
    } faelle[] = {
        {1, "-5", "", -5, 0, 2},        {2, "10", "-1", 10, -1, 4},        {1, "40000", "", 40000, 0, 2},
        {2, "32767,5", "", 32767.5, 0, 4}, {1, "", "-0,4", 0, -0.4, 2},   {1, "10", "", -10, 0, 2},
        {2, "", "20", 0, 1e9, 4},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::string(fall.min) + " / " + fall.sec);
        // English is used for every case, and Fehlt(2, test).en is compared.
        LangId = 2;
        Zeile(1, 1, "", "80", "10", "");
        Zeile(2, fall.art, "600", "80", fall.min, fall.sec);
        Z2_min = fall.z_min;
        Z2_sec = fall.z_sec;
        for (int k = 3; k <= 6; ++k) Leer(k);
        ui.clear();
        EXPECT_FALSE(M01_transient_eingabepruefung());
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].prompt, Fehlt(2, fall.test).en);
        EXPECT_EQ(Fokus(), "Text33(3)");
        Tabelle_bis(2);
    }
}

// A kind outside 0..3 in rows 2 to 6 has no field test but counts as in use for the gap.
TEST_F(Transient_Pruefung, UnknownKindOfALaterRowIsOnlyJudgedForTheGap) {
    Vollstaendig(1, 1);
    // Kinds 7 and 5 with no inputs produce no field message. Only the gap message for row 5 is
    // expected, because rows 3 and 4 are empty.
    Zeile(2, 7, "", "", "", "");
    Leer(3);
    Leer(4);
    Zeile(5, 5, "", "", "", "");
    Leer(6);
    ui.clear();
    EXPECT_FALSE(M01_transient_eingabepruefung());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt, Luecke(5).de);
    EXPECT_EQ(Fokus(), "Option5(1)");
    // Rows 1 to 4 are expected as copied, including row 2 with its kind 7.
    Tabelle_bis(5);
}

}  // namespace
