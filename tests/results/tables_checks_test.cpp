// The range checks of both tables: every check of each table, in both languages (and
// the current table's ambient wording), with its message, title, focus and verdict;
// a refused table computes nothing and changes neither grid, flags nor inputs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tables_fixture.h"

namespace {

// Joins message lines with "\r\n" between them and none before the first, so {"a", "b"} gives
// "a\r\nb" and an empty list gives "".
std::string Verbinden(const std::vector<const char*>& zeilen) {
    std::string s;
    for (const char* z : zeilen) s += (s.empty() ? "" : "\r\n") + std::string(z);
    return s;
}

}  // namespace

// Each test arranges valid inputs for both tables, breaks exactly one of them and then checks both
// the message box and everything a refused table has to leave alone.
class TablesChecksTest : public TablesTest {
protected:
    // Valid inputs of both tables, then the one fault of the check.
    void Gueltig() {
        // With one method ticked, only the second of six wind fields filled (2) and both ranges
        // valid, a table is accepted; each check case then breaks exactly one of these inputs.
        rechnung_cigre601_merker = 1;
        Winde({"", "2"});
        Temperaturbereich(20, 40, 10);
        Strombereich(100, 300, 100);
    }
    static void Fehler_einbauen(Tabellenpruefung::Art art, bool temperaturtabelle) {
        // The temperature table's rows run over the current, so its range ends are the current
        // boxes; the current table's ends are the temperature boxes.
        std::string& min_text = temperaturtabelle ? Strom_min_Text : Temp_min_Text;
        std::string& max_text = temperaturtabelle ? Strom_max_Text : Temp_max_Text;
        double& min = temperaturtabelle ? Strom_min : Temp_min;
        double& max = temperaturtabelle ? Strom_max : Temp_max;
        switch (art) {
            case Tabellenpruefung::Min_leer: min_text.clear(); break;
            case Tabellenpruefung::Max_leer: max_text.clear(); break;
            // Only the number changes here; the text box keeps its valid value, so this fault is
            // carried by the number alone.
            case Tabellenpruefung::Min_groesser: min = max + 1; break;
            case Tabellenpruefung::Min_gleich: min = max; break;
            case Tabellenpruefung::Schritt_leer:
                (temperaturtabelle ? Schrittweite_Strom_Text : Schrittweite_Temp_Text).clear();
                break;
            case Tabellenpruefung::Kein_Wind: Winde({}); break;
            // The range 0 to 1e6 in steps of 1 would give about a million rows, far beyond the
            // 32767 the grid may hold.
            case Tabellenpruefung::Zu_viele_Zeilen:
                min = 0;
                max = 1e6;
                (temperaturtabelle ? Schrittweite_Strom : Schrittweite_Temp) = 1;
                break;
        }
    }
    // A previous table that a refusal must leave alone.
    void Vorige_Tabelle() {
        // Builds an accepted table, then writes 7, 8 and "vorher" into the flags and caption,
        // values no refusal would write, so Verweigert can tell any change apart; the runs and
        // messages are cleared so only the refused attempt's are seen.
        Gueltig();
        S10_tab_Tabelle_erstellen();
        ASSERT_EQ(Eingabe_ok, vbTrue);
        Tabelle_Strom_Merker = 7;
        Tabelle_Temp_Merker = 8;
        F().Befehl6.SetCaption("vorher");
        stellvertreter::laeufe.clear();
        ui.clear();
    }

    // A refused table: the focus on the control of the check, nothing computed, the
    // previous table with its flags and caption left alone.
    void Verweigert(const char* fokus, const std::vector<std::string>& gitter) {
        // Asserted before the name is read, because ActiveControl is dereferenced on the next
        // line.
        ASSERT_NE(F().ActiveControl(), nullptr);
        EXPECT_EQ(F().ActiveControl()->Name(), fokus);
        EXPECT_EQ(Eingabe_ok, vbFalse);
        EXPECT_TRUE(stellvertreter::laeufe.empty());
        // Column 1 is compared with the snapshot taken before the fault, cell for cell, row count
        // included.
        EXPECT_EQ(Spalte(1), gitter);
        EXPECT_EQ(Tabelle_Strom_Merker, 7);
        EXPECT_EQ(Tabelle_Temp_Merker, 8);
        EXPECT_EQ(F().Befehl6.Caption(), "vorher");
    }

    // Runs every check of one table twice, in German (1) and English (2), each time over a fresh
    // previous table.
    void Jede_Pruefung(const std::vector<Tabellenpruefung>& tabelle, bool temperaturtabelle, bool umgebung) {
        for (const Tabellenpruefung& p : tabelle) {
            for (int16_t lang : {1, 2}) {
                SCOPED_TRACE(std::to_string(p.art) + " lang " + std::to_string(lang));
                // The previous table is always built in German; only the refused attempt uses the
                // language under test.
                LangId = 1;
                if (temperaturtabelle) Temperaturmodus();
                else Strommodus();
                Umgebungstemperaturmerker = umgebung ? 1 : 0;
                Vorige_Tabelle();
                const std::vector<std::string> gitter = Spalte(1);
                LangId = lang;
                Fehler_einbauen(p.art, temperaturtabelle);
                // Focus is parked on Text38 so that finding it on the check's control afterwards
                // shows the refusal moved it there.
                F().Text38.SetFocus();
                // A sentinel conductor temperature: the refusal must leave it at 81.5, and the
                // given current at the fixture's "500".
                Leitertemp = 81.5;
                S10_tab_Tabelle_erstellen();

                ASSERT_EQ(ui.messages.size(), 1u);
                const auto& m = ui.messages[0];
                const std::vector<const char*>& varianten = lang == 1 ? p.de_umgebung : p.en_umgebung;
                // In ambient mode a check's ambient wording is used only where the check has one;
                // otherwise the plain wording of the language is expected.
                const std::vector<const char*>& zeilen =
                    umgebung && !varianten.empty() ? varianten : lang == 1 ? p.de : p.en;
                EXPECT_EQ(m.prompt, Verbinden(zeilen));
                EXPECT_EQ(m.title, lang == 1 ? p.titel_de : p.titel_en);
                EXPECT_EQ(m.style, sys::vbCritical + sys::vbOKOnly);
                EXPECT_EQ(Eingabemeldung, m.prompt);
                Verweigert(p.fokus, gitter);
                EXPECT_EQ(Leitertemp, 81.5);
                EXPECT_EQ(Stromstaerke, "500");
                // Whatever the refusal did to the pointer, it must end on the normal arrow.
                EXPECT_EQ(ui.GetMousePointer(), sys::vbArrow);
            }
        }
    }
};

// Strommodus makes the rows run over temperature, with the plain, non-ambient wording.
TEST_F(TablesChecksTest, EveryCheckOfTheCurrentTable) { Jede_Pruefung(Pruefungen_Stromtabelle, false, false); }

TEST_F(TablesChecksTest, EveryCheckOfTheCurrentTableOverAmbientTemperatures) {
    Jede_Pruefung(Pruefungen_Stromtabelle, false, true);
}

TEST_F(TablesChecksTest, EveryCheckOfTheTemperatureTable) {
    Jede_Pruefung(Pruefungen_Temperaturtabelle, true, false);
}

// The wording as the window has always shown it, typed out here and not taken from the
// table the code reads.
TEST_F(TablesChecksTest, MessagesWordForWord) {
    struct Fall {
        bool temperaturtabelle, umgebung;
        int16_t lang;
        Tabellenpruefung::Art art;
        const char* prompt;
        const char* titel;
    };
    // Each case pins the exact prompt and title, including odd spellings and trailing spaces, for
    // one table, mode, language and fault.
    const Fall faelle[] = {
        {false, false, 1, Tabellenpruefung::Min_gleich,
         "Minimaltemperatur gleich als Maximaltemperatur !\r\nMaximaltemperatur muss groesser Minimaltemperatur sein "
         "!\r\nBitte korrigieren Sie ihre Eingabe !",
         "fehlerhafte Eingabe "},
        {false, true, 1, Tabellenpruefung::Min_leer,
         "Es wurde keine Angabe zur Minimaltemperatur\r\nder Umgebung gemacht.\r\nBitte vervollständigen Sie Ihre "
         "Eingabe !",
         "Unvollständige Eingabe"},
        {false, true, 2, Tabellenpruefung::Max_leer,
         "You havn't made an input for maximum ambient temperature. \r\nPlease complete your input.",
         "Input incomplete !"},
        {false, false, 2, Tabellenpruefung::Schritt_leer,
         "You havn't made an input for step range of temperature. \r\nPlease complete your input !",
         "Input incomplete !"},
        {true, false, 2, Tabellenpruefung::Max_leer,
         "You havn't made an input for maxium current. \r\nPlease complete your input !", "Input incomplete !"},
        {true, false, 1, Tabellenpruefung::Min_groesser,
         "Unterer Stromwert ist groesser als oberer Stromwert !\r\nBitte korrigieren Sie ihre Eingabe !",
         "fehlerhafte Eingabe "},
        {true, false, 2, Tabellenpruefung::Kein_Wind,
         "You have to give at least in one input data field\r\na value for wind speed. \r\nPlease complete your input !",
         "Input incomplete !"},
        {true, false, 1, Tabellenpruefung::Zu_viele_Zeilen,
         "Die Tabelle hätte mehr als 32767 Zeilen.\r\nBitte wählen Sie einen kleineren Bereich oder eine größere "
         "Schrittweite !",
         "fehlerhafte Eingabe "},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.prompt);
        LangId = c.lang;
        if (c.temperaturtabelle) Temperaturmodus();
        else Strommodus();
        Umgebungstemperaturmerker = c.umgebung ? 1 : 0;
        // Valid inputs first, so the one fault built in next is the only failing check.
        Gueltig();
        Fehler_einbauen(c.art, c.temperaturtabelle);
        // Clears the messages left by earlier cases, since Gueltig does not.
        ui.clear();
        S10_tab_Tabelle_erstellen();
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].prompt, c.prompt);
        EXPECT_EQ(ui.messages[0].title, c.titel);
    }
}

// Three faults at once still give one message, and the focus goes to Text5, the minimum
// temperature box, so the empty minimum is the check that speaks first.
TEST_F(TablesChecksTest, OnlyTheFirstFailingCheckSpeaks) {
    Gueltig();
    Temp_min_Text.clear();
    Winde({});
    Schrittweite_Temp_Text.clear();
    S10_tab_Tabelle_erstellen();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(F().ActiveControl()->Name(), "Text5");
}

// Equal ends are a one-row range: the temperature table builds it, the current table refuses it as
// faulty input.
TEST_F(TablesChecksTest, TheTemperatureTableAcceptsEqualEndsAndTheCurrentTableRefusesThem) {
    Gueltig();
    Temperaturmodus();
    Strombereich(200, 200, 100);
    S10_tab_Tabelle_erstellen();
    EXPECT_TRUE(ui.messages.empty());
    // The one value 200 plus the grid's trailing empty row.
    EXPECT_EQ(Spalte(0), (std::vector<std::string>{"200", ""}));

    Strommodus();
    Temperaturbereich(50, 50, 10);
    S10_tab_Tabelle_erstellen();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "fehlerhafte Eingabe ");
}

TEST_F(TablesChecksTest, LargestTableThatFitsIsBuiltAndOneRowMoreIsRefused) {
    // 0 .. 32765 A in steps of 1: 32765 + 2 = 32767 grid rows, one more is too many
    Gueltig();
    Temperaturmodus();
    // Only Kirn is ticked for the large table, with TB 601 switched off.
    rechnung_cigre601_merker = 0;
    rechnung_kirn_merker = 1;
    // 0 to 32766 in steps of 1 is 32767 values, one grid row too many, refused before any engine
    // runs.
    Strombereich(0, 32766, 1);
    S10_tab_Tabelle_erstellen();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(stellvertreter::laeufe.empty());
    ui.clear();
    Strombereich(0, 32765, 1);
    S10_tab_Tabelle_erstellen();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(F().Grid1.Rows(), 32767);
    EXPECT_EQ(Zelle(32765, 0), "32765");
    // Row 32766 is the trailing empty row, so the last value sits in row 32765.
    EXPECT_EQ(Zelle(32766, 0), "");
}

// The range ends are judged as their boxes take them now, whenever they were typed: ends
// typed while the rows meant the conductor temperature, then the ground tied to the air,
// give a table over the ambient temperature only within its range. The end outside gets
// the ambient temperature's message (the box's, pinned here word for word) and the focus,
// and nothing is computed. The same ends over the conductor temperature pass, except
// below its own minimum.
TEST_F(TablesChecksTest, EndsOutsideTheRangeOfTheQuantityTheRowsVaryAreRefused) {
    const char* const umgebung_de =
        "Die Umgebungstemperatur liegt nicht innerhalb der Berechnungsbandbreite von -50 bis 60 °C !\r\nBitte "
        "korrigieren Sie ihre Eingabe !";
    const char* const umgebung_en =
        "The input for the ambient temperature isn't within the range of -50 to 60 °C !\r\nPlease correct your input !";
    struct Fall {
        int16_t umgebung;
        double min, max;
        // A null focus means the case must pass and build the table, so the message fields stay
        // unset.
        const char* fokus;  // nullptr: the table is made
        const char *de, *titel_de, *en, *titel_en;
    };
    // With the ground tied to the air (1), ends are judged against -50 to 60 °C; without it (0)
    // only the conductor temperature's lower bound of -50 °C applies.
    const Fall faelle[] = {
        {1, -50, 60, nullptr},
        {1, -51, 40, "Text5", umgebung_de, "Fehlerhafte Eingabe", umgebung_en, "Input incorrect !"},
        {1, 20, 61, "Text6", umgebung_de, "Fehlerhafte Eingabe", umgebung_en, "Input incorrect !"},
        {1, 100, 300, "Text5", umgebung_de, "Fehlerhafte Eingabe", umgebung_en, "Input incorrect !"},
        {0, 20, 61, nullptr},
        {0, 100, 300, nullptr},
        {0, -51, 40, "Text5", "Eingegebener Wert < -50 °C. Korrigieren Sie bitte die Eingabe !", " Fehlerhafte Eingabe",
         "Input value lower than -50 °C. Please correct your input !", "Incorrect Input"},
    };
    for (const Fall& c : faelle) {
        for (int16_t lang : {1, 2}) {
            SCOPED_TRACE("ground tied " + std::to_string(c.umgebung) + ", " + std::to_string(c.min) + " .. " +
                         std::to_string(c.max) + " lang " + std::to_string(lang));
            LangId = 1;
            Strommodus();
            // The ground flag is set before the previous table, and the new ends are typed after
            // it, so the flag in force when the ends are judged is the one set here.
            Umgebungstemperaturmerker = c.umgebung;
            Vorige_Tabelle();
            const std::vector<std::string> gitter = Spalte(1);
            LangId = lang;
            Temperaturbereich(c.min, c.max, 10);
            F().Text38.SetFocus();
            S10_tab_Tabelle_erstellen();
            if (!c.fokus) {
                EXPECT_TRUE(ui.messages.empty());
                EXPECT_EQ(Eingabe_ok, vbTrue);
                // The first row shows the minimum as CStr writes it, with the decimal comma the
                // fixture sets.
                EXPECT_EQ(Zelle(0, 0), vb::CStr(c.min));
                continue;
            }
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].prompt, lang == 1 ? c.de : c.en);
            EXPECT_EQ(ui.messages[0].title, lang == 1 ? c.titel_de : c.titel_en);
            EXPECT_EQ(ui.messages[0].style, sys::vbCritical + sys::vbOKOnly);
            // The previous table, flags and caption must survive; Text5 or Text6 takes the focus
            // according to which end is out of range.
            Verweigert(c.fokus, gitter);
        }
    }
}
