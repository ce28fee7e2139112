// The global calculation state: types, start-up values, program texts by language,
// array bounds and the exchange record's layout.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>

#include "frame/mod01.h"
#include "platform/vb/vb.h"

namespace {

// A few representative types, as the procedures rely on them.
static_assert(std::is_same_v<decltype(LangId), int16_t>);
static_assert(std::is_same_v<decltype(Datensatzanzahl), int32_t>);
static_assert(std::is_same_v<decltype(Tag), int32_t>);
static_assert(std::is_same_v<decltype(Monat), int16_t>);
static_assert(std::is_same_v<decltype(GMR), float>);
static_assert(std::is_same_v<decltype(ACR6), float>);
static_assert(std::is_same_v<decltype(Excel_trans_Leitertemp), float>);
static_assert(std::is_same_v<decltype(Seildurchmesser), double>);
static_assert(std::is_same_v<decltype(Stromstaerke), std::string>);
static_assert(std::is_same_v<decltype(Diagramm_Farbe_Hintergrund), int32_t>);
static_assert(std::is_same_v<decltype(Zustand16(1).min), int16_t>);
static_assert(std::is_same_v<decltype(Zustand16(1).Strom), double>);

class GlobalState : public ::testing::Test {
protected:
    void SetUp() override { MOD01_Startwerte_setzen(); }
};

TEST_F(GlobalState, StartUpValues) {
    struct IntCase {
        const char* name;
        int32_t value;
        int32_t expected;
    } ints[] = {
        {"Reset_Eingaben_aktiv", Reset_Eingaben_aktiv, -1},
        {"Aufbau_Form1_aktiv", Aufbau_Form1_aktiv, -1},
        {"Worstcase_Merker", Worstcase_Merker, 0},
        {"cigre_TKW_merker", cigre_TKW_merker, 1},
        {"Berechnungsmodus", Berechnungsmodus, 0},
        {"frm_excel_IO_Hoehe", frm_excel_IO_Hoehe, 10700},
        {"Feld_fehlt_merker", Feld_fehlt_merker, 0},
        {"LangId_default", LangId_default, 1},
        {"Umgebtemp_merker1", Umgebtemp_merker1, 9999},
        {"Umgebtemp_merker2", Umgebtemp_merker2, 9999},
        {"conductor_type", conductor_type, 0},
        {"Tabellenlauf_aktiv", Tabellenlauf_aktiv, 0},
        {"Diagramm_Farbe_Hintergrund", Diagramm_Farbe_Hintergrund, 16777215},
        {"Fehler380_Zaehler", Fehler380_Zaehler, 0},
        {"Excel_Berechnungsart", Excel_Berechnungsart, 0},
        {"Excel_Abbruch_Merker", Excel_Abbruch_Merker, 0},
        {"Excel_geschlossen_Merker", Excel_geschlossen_Merker, 0},
        {"Einseil1_Satzlaenge", Einseil1_Satzlaenge, 0},
        {"Anzahl_Teilleiter", Anzahl_Teilleiter, 0},
    };
    for (const auto& c : ints) EXPECT_EQ(c.value, c.expected) << c.name;

    struct DoubleCase {
        const char* name;
        double value;
        double expected;
    } doubles[] = {
        {"Messwert_Temperatur", Messwert_Temperatur, 9999},
        {"Messwert_Strom", Messwert_Strom, 9999},
        // No calculation yet: the results are 0, not the 9999 of a failed search.
        {"Leitertemp_webs", Leitertemp_webs, 0},
        {"Leitertemp_kirn", Leitertemp_kirn, 0},
        {"Strom_webs", Strom_webs, 0},
        {"Strom_kirn", Strom_kirn, 0},
        {"Erdbeschleunigung", Erdbeschleunigung, 0},  // set from Gravi_merker when the settings are read
    };
    for (const auto& c : doubles) EXPECT_EQ(c.value, c.expected) << c.name;

    struct TextCase {
        const char* name;
        const std::string& value;
        const char* expected;
    } texts[] = {
        {"INI_Vorgabe", INI_Vorgabe, "kein Eintrag gefunden"},
        {"cigre_TKW_merker_Text", cigre_TKW_merker_Text, "1"},
        {"Programmname_de", Programmname_de, "WUX V.8.2"},
        {"Programmname_en", Programmname_en, "KYT V.8.2"},
        {"Versionstext_de", Versionstext_de, "Version 8.2"},
        {"Versionstext_en", Versionstext_en, "Version 8.2"},
        {"Programmtitel_de", Programmtitel_de, "Stromstärke- / Temperaturberechnung von Seilen und Stromschienen"},
        {"Programmtitel2_de", Programmtitel2_de, "Stromstärke- /Temperaturberechnung von Seilen und Stromschienen"},
        {"Programmtitel_en", Programmtitel_en,
         "Current and temperature calculations of overhead conductors and busbars"},
        {"Programmtitel2_en", Programmtitel2_en,
         "Current and temperature calculations of overhead conductors and busbars"},
        {"Kurzanleitung_PDF_de", Kurzanleitung_PDF_de, "wux_kurzanleitung.pdf"},
        {"Kurzbeschreibung_PDF_de", Kurzbeschreibung_PDF_de, "wux_kurzbeschreibung.pdf"},
        {"Benutzerhandbuch_PDF_de", Benutzerhandbuch_PDF_de, "wux_benutzerhandbuch.pdf"},
        {"Kurzanleitung_PDF_en", Kurzanleitung_PDF_en, "kyt_quicktutorial.pdf"},
        {"Kurzbeschreibung_PDF_en", Kurzbeschreibung_PDF_en, "kyt_shortdescription.pdf"},
        {"Benutzerhandbuch_PDF_en", Benutzerhandbuch_PDF_en, "kyt_usermanual.pdf"},
        {"Eingabedaten_PDF_de", Eingabedaten_PDF_de, "wux_eingabedaten1.pdf"},
        {"Leiterdaten_PDF_de", Leiterdaten_PDF_de, "wux_leiterdaten1_2.pdf"},
        // The English slots hold the German documents.
        {"Eingabedaten_PDF_en", Eingabedaten_PDF_en, "wux_eingabedaten1.pdf"},
        {"Leiterdaten_PDF_en", Leiterdaten_PDF_en, "wux_leiterdaten1_2.pdf"},
        {"Programmordner_Name", Programmordner_Name, "KYT V.8.2"},
        {"Stromstaerke", Stromstaerke, ""},
        {"Messwert_Temperatur_Text", Messwert_Temperatur_Text, ""},
        {"Festdatenbank_Verzeichnis", Festdatenbank_Verzeichnis, ""},
    };
    for (const auto& c : texts) EXPECT_EQ(c.value, c.expected) << c.name;
}

TEST_F(GlobalState, ProgramTextsFollowTheLanguage) {
    LangId = 1;
    MOD01_Programmtexte_setzen();
    EXPECT_EQ(Programmname, "WUX V.8.2");
    EXPECT_EQ(Versionstext, "Version 8.2");
    EXPECT_EQ(Programmtitel, Programmtitel_de);
    EXPECT_EQ(Programmtitel2, Programmtitel2_de);
    EXPECT_EQ(KS_Programmtitel, "Thermische Kurzschlußfestigkeit nach IEC 865-1");
    EXPECT_EQ(KS_Programmname, "RUQ V.3.0");
    LangId = 2;
    MOD01_Programmtexte_setzen();
    EXPECT_EQ(Programmname, "KYT V.8.2");
    EXPECT_EQ(Programmtitel, Programmtitel_en);
    EXPECT_EQ(Programmtitel2, Programmtitel_en);
    EXPECT_EQ(KS_Programmtitel, "Short-circuit current - Thermal effect on bare conductors and equipment");
    EXPECT_EQ(KS_Programmname, "VUD V.3.0");
    EXPECT_EQ(Programmordner_Name, "KYT V.8.2");  // the data folder's name in every language
}

TEST_F(GlobalState, ResetClearsWhatARunLeft) {
    Stromstaerke = "250";
    Leitertemp = 80;
    Z3_merker = 2;
    Z3_sec_Text = "30";
    Zustand16(2).Temp = 75;
    Zustand16(6).Richtung_merker = 2;
    Windgeschwindigkeiten(10) = 6;
    Excel_stat_Tabelle(10, 10000) = "x";
    Excel_Puffer_Variant(5) = std::string("abc");
    Einseil1.Normjahr = 2008;
    Einseil1.Bezeichnung1[0] = 'A';
    Messwert_Strom = 412;
    Reset_Eingaben_aktiv = vbFalse;
    MOD01_Startwerte_setzen();
    EXPECT_EQ(Stromstaerke, "");
    EXPECT_EQ(Leitertemp, 0);
    EXPECT_EQ(Z3_merker, 0);
    EXPECT_EQ(Z3_sec_Text, "");
    EXPECT_EQ(Zustand16(2).Temp, 0);
    EXPECT_EQ(Zustand16(6).Richtung_merker, 0);
    EXPECT_EQ(Windgeschwindigkeiten(10), 0);
    EXPECT_EQ(Excel_stat_Tabelle(10, 10000), "");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(Excel_Puffer_Variant(5)));
    EXPECT_EQ(Einseil1.Normjahr, 0);
    EXPECT_EQ(Einseil1.Bezeichnung1[0], '\0');
    EXPECT_EQ(Messwert_Strom, 9999);
    EXPECT_EQ(Reset_Eingaben_aktiv, vbTrue);
}

TEST_F(GlobalState, SinglesKeepTheirPrecision) {
    GMR = 16.7f;
    EXPECT_EQ(static_cast<double>(GMR), 16.700000762939453);
    EXPECT_EQ(vb::CStr(static_cast<double>(GMR)), vb::DecimalSeparator() == ',' ? "16,7000007629395" : "16.7000007629395");
    ACR1 = 0.1f;
    EXPECT_NE(static_cast<double>(ACR1), 0.1);
    EXPECT_EQ(ACR1, 0.1f);
}

TEST_F(GlobalState, ArraysKeepTheirDeclaredBounds) {
    auto error_number = [](auto&& f) {
        try {
            f();
        } catch (const vb::VbError& e) {
            return e.number();
        }
        return 0;
    };
    EXPECT_EQ(error_number([] { Zustand16(0); }), 9);
    EXPECT_EQ(error_number([] { Zustand16(7); }), 9);
    EXPECT_EQ(error_number([] { Zustand16(1).merker = 3; Zustand16(6).merker = 1; }), 0);
    EXPECT_EQ(error_number([] { I_it(0); }), 9);
    EXPECT_EQ(error_number([] { I_it(3) = 1; }), 0);
    EXPECT_EQ(error_number([] { Windgeschwindigkeiten(0) = 1; Windgeschwindigkeiten(10) = 2; }), 0);
    EXPECT_EQ(error_number([] { Windgeschwindigkeiten(11); }), 9);
    EXPECT_EQ(error_number([] { Excel_trans_PATL_Werte(0) = 1; Excel_trans_PATL_Werte(21) = 3; }), 0);
    EXPECT_EQ(error_number([] { Excel_trans_PATL_Prozent(22); }), 9);
    EXPECT_EQ(error_number([] { Excel_trans_Eingabe(8, 2000) = 1; Excel_trans_Ergebnis(21, 1) = "x"; }), 0);
    EXPECT_EQ(error_number([] { Excel_trans_Eingabe(9, 1); }), 9);
    EXPECT_EQ(error_number([] { Excel_stat_Tabelle(1, 10001); }), 9);
    EXPECT_EQ(error_number([] { Excel_Puffer_Variant(0); }), 9);
}

// The batches' buffers cost nothing until a batch writes them: reading, erasing and a
// bad index leave them unbuilt; the first write builds every element empty.
TEST(BatchBuffers, GetTheirElementsWhenFirstWritten) {
    decltype(Excel_stat_Tabelle) table;
    const auto& unchanged = table;
    EXPECT_FALSE(table.Built());
    EXPECT_EQ(unchanged(10, 10000), "");
    table.clear();
    EXPECT_THROW(table(11, 1) = "x", vb::VbError);
    EXPECT_FALSE(table.Built());
    table(10, 10000) = "x";
    EXPECT_TRUE(table.Built());
    EXPECT_EQ(unchanged(10, 10000), "x");
    EXPECT_EQ(unchanged(1, 1), "");
    EXPECT_EQ(unchanged(10, 9999), "");
    table.clear();
    EXPECT_EQ(unchanged(10, 10000), "");

    decltype(Excel_trans_Eingabe) numbers;
    EXPECT_FALSE(numbers.Built());
    EXPECT_EQ(std::as_const(numbers)(8, 2000), 0.0f);
    numbers(8, 2000) = 1.5f;
    EXPECT_EQ(numbers(8, 2000), 1.5f);
    EXPECT_EQ(numbers(1, 1), 0.0f);
}

TEST_F(GlobalState, ChangeOfStateRecord) {
    const ChangeOfState empty{};
    EXPECT_EQ(empty.merker, 0);
    EXPECT_EQ(empty.Strom, 0);
    EXPECT_EQ(empty.Temp, 0);
    EXPECT_EQ(empty.min, 0);
    EXPECT_EQ(empty.sec, 0);
    EXPECT_EQ(empty.Abbruch_merker, 0);
    EXPECT_EQ(empty.Richtung_merker, 0);
    int n = 0;
    for (const auto& z : Zustand16) {
        EXPECT_EQ(z.merker, 0);
        ++n;
    }
    EXPECT_EQ(n, 6);
}

TEST(ExchangeRecord, Layout) {
    EXPECT_EQ(EinseilSatz_Laenge, 714);
    EXPECT_EQ(EinseilSatz_fester_Teil, 674u);
    EinseilSatz s;
    EXPECT_EQ(s.Bezeichnung1.size(), 50u);
    EXPECT_EQ(s.Anmerkung.size(), 250u);
    EXPECT_EQ(s.Unbenutzt_52_67.size() * 4, 64u);
    EXPECT_EQ(s.Texte_68_77.size(), 10u);
}

}  // namespace
