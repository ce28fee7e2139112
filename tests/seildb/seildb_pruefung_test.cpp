// What the program refuses before it writes anything: a value that is no number, one out
// of its field's range, one that is not whole where the record holds a whole number, a
// text the record cannot hold, and fields that contradict each other. Each refusal names
// the field, in the interface language, and leaves the exchange file as it was.
#include <filesystem>

#include "app/seildb/core/seildb_ablauf.h"
#include "database/einseil_lesen.h"
#include "frame/physical_ranges.h"
#include "seildb_fixture.h"
#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;

// Refuses the boxes: no record written over the old one, the message names the field.
void Erwarte_abgelehnt(const std::vector<std::string>& boxen, int feld, const std::string& de_teil,
                       const std::string& en_teil) {
    TempDir tmp;
    const std::string datei = tmp.file("einseil1.dat");
    testing_support::WriteFile(datei, "alt");
    for (int sprache : {1, 2}) {
        const seildb::Ergebnis e = seildb::Uebernehmen(boxen, datei, sprache);
        EXPECT_FALSE(e.ok);
        EXPECT_EQ(e.feld, feld);
        EXPECT_NE(e.meldung.find(sprache == 1 ? de_teil : en_teil), std::string::npos) << e.meldung;
    }
    EXPECT_EQ(testing_support::ReadFile(datei), "alt");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tmp.path()), {}), 1);
}

std::string Zitat_de(const seildb::Feld& f) { return "\u201E" + vb::Trim(f.de) + "\u201C"; }
std::string Zitat_en(const seildb::Feld& f) { return "\"" + vb::Trim(f.en) + "\""; }

TEST_F(SeildbTest, EveryNumberFieldRefusesNoNumberAndValuesOutsideItsRange) {
    const auto basis = Boxen(Gelistet(Geliefert(), "243-AL1/39-ST1A"));
    const auto& felder = seildb::Felder();
    for (std::size_t i = 0; i < felder.size(); ++i) {
        const seildb::Feld& f = felder[i];
        if (f.art == seildb::Feldart::Text) continue;
        SCOPED_TRACE(f.name);
        const int feld = static_cast<int>(i);
        // "1.5" is no number with a decimal comma: no group separators.
        for (const char* text : {"abc", "1.5", "1,5,0", "0x10", "--1"}) {
            auto boxen = basis;
            boxen[i] = text;
            Erwarte_abgelehnt(boxen, feld, Zitat_de(f) + " ist keine Zahl", Zitat_en(f) + " is not a number");
        }
        // Just outside either end of the range (a tenth of the range's width).
        const double breite = f.max - f.min;
        for (double wert : {f.min - 0.1 * breite - 1, f.max + 0.1 * breite + 1}) {
            auto boxen = basis;
            boxen[i] = seildb::Anzeige(feld, std::to_string(static_cast<long long>(wert)));
            Erwarte_abgelehnt(boxen, feld, Zitat_de(f) + " muss zwischen", Zitat_en(f) + " must lie between");
        }
        if (f.art == seildb::Feldart::Ganzzahl || f.art == seildb::Feldart::Code) {
            auto boxen = basis;
            boxen[i] = "1,5";
            Erwarte_abgelehnt(boxen, feld, "ganze Zahl", "whole number");
        }
    }
}

TEST_F(SeildbTest, TextsTheRecordCannotHoldAreRefused) {
    const auto basis = Boxen(Gelistet(Geliefert(), "243-AL1/39-ST1A"));
    const struct {
        const char* feld;
        std::string text;
        const char* de;
        const char* en;
    } faelle[] = {
        {"Bezeichnung1", std::string(51, 'x'), "länger als 50 Zeichen", "longer than 50 characters"},
        {"Anmerkung", std::string(251, 'x'), "länger als 250 Zeichen", "longer than 250 characters"},
        {"Norm", "EN \u2713", "nicht fassen kann: \u201E\u2713\u201C", "cannot take: \"\u2713\""},
        {"Bezeichnung2", "a\tb", "Tabulator", "tab"},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.feld);
        auto boxen = basis;
        const int feld = seildb::Feldindex(c.feld);
        boxen[static_cast<std::size_t>(feld)] = c.text;
        Erwarte_abgelehnt(boxen, feld, c.de, c.en);
    }
    // 50 characters of the code page fit, an umlaut and the euro sign one byte each.
    auto boxen = basis;
    boxen[0] = std::string(48, 'x') + "\u00E4\u20AC";
    TempDir tmp;
    EXPECT_TRUE(seildb::Uebernehmen(boxen, tmp.file("e.dat"), 1).ok);
}

// A message quotes what the user typed whole up to 40 characters (not bytes: an umlaut is
// two of them) and cuts a longer text after the 40th with "…".
TEST_F(SeildbTest, AQuotedTextIsCutOnlyPastFortyCharacters) {
    const int feld = seildb::Feldindex("Seildurchmesser");
    const std::string ae = "\u00E4";
    const struct {
        std::size_t zeichen;
        bool gekuerzt;
    } faelle[] = {{39, false}, {40, false}, {41, true}};
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.zeichen);
        std::string text, zitat;
        for (std::size_t i = 0; i < c.zeichen; ++i) {
            text += i % 2 ? "x" : ae;
            if (i < 40) zitat = text;
        }
        if (c.gekuerzt) zitat += "\u2026";
        std::string wert;
        const auto f = seildb::Eingabe_lesen(feld, text, wert);
        ASSERT_TRUE(f);
        EXPECT_NE(f->de.find("\u201E" + zitat + "\u201C."), std::string::npos) << f->de;
        EXPECT_NE(f->en.find("\"" + zitat + "\"."), std::string::npos) << f->en;
        EXPECT_EQ(seildb::Zitierbar(text), zitat);
    }
}

TEST_F(SeildbTest, FieldsThatContradictEachOtherAreRefused) {
    const auto liste = Geliefert();
    const auto seil = Boxen(Gelistet(liste, "243-AL1/39-ST1A"));
    std::vector<std::string> rohr;
    for (const auto& l : liste)
        if (l["Bezeichnung1"] == "Rohr 100 x 10") rohr = Boxen(l);
    ASSERT_FALSE(rohr.empty());
    const struct {
        const char* fall;
        const std::vector<std::string>& basis;
        std::vector<std::pair<const char*, const char*>> werte;
        const char* feld;
        const char* en;
    } faelle[] = {
        {"core as wide as the conductor", seil, {{"KerndurchmesserTraeger", "21,8"}}, "KerndurchmesserTraeger",
         "core diameter must be smaller"},
        {"core wider", seil, {{"KerndurchmesserTraeger", "30"}}, "KerndurchmesserTraeger",
         "core diameter must be smaller"},
        {"layers larger than the conductor", seil, {{"Mantelquerschnitt", "300"}}, "Mantelquerschnitt",
         "must not exceed the total"},
        {"core larger than the conductor", seil, {{"KernquerschnittTraeger", "283"}}, "KernquerschnittTraeger",
         "must not exceed the total"},
        {"wall beyond the radius", rohr, {{"Wandstaerke", "50,1"}}, "Wandstaerke", "must not exceed half"},
        {"busbar without wall", rohr, {{"Wandstaerke", ""}}, "Wandstaerke", "needs a wall thickness"},
        {"negative resistance", seil, {{"DCR_20", "-0,1188"}}, "DCR_20", "\"DC-resistance at 20°C:\" must lie"},
        {"negative resistivity", seil, {{"DC_Resist_traeger", "-1"}}, "DC_Resist_traeger", "must lie between"},
        {"no diameter", seil, {{"Seildurchmesser", ""}}, "Seildurchmesser", "\"total diameter:\" must lie"},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.fall);
        auto boxen = c.basis;
        for (const auto& [name, wert] : c.werte) boxen[static_cast<std::size_t>(seildb::Feldindex(name))] = wert;
        TempDir tmp;
        const seildb::Ergebnis e = seildb::Uebernehmen(boxen, tmp.file("e.dat"), 2);
        EXPECT_FALSE(e.ok);
        EXPECT_EQ(e.feld, seildb::Feldindex(c.feld));
        EXPECT_NE(e.meldung.find(c.en), std::string::npos) << e.meldung;
        EXPECT_FALSE(std::filesystem::exists(tmp.file("e.dat")));
    }
}

// The boxes show the user's decimal separator and read it back.
TEST(SeildbEingabe, NumbersFollowTheUsersDecimalSeparator) {
    for (char sep : {',', '.'}) {
        vb::SetDecimalSeparatorForTest(sep);
        const int d = seildb::Feldindex("Seildurchmesser");
        const std::string gezeigt = seildb::Anzeige(d, "21.8");
        EXPECT_EQ(gezeigt, std::string("21") + sep + "8");
        std::string wert;
        EXPECT_FALSE(seildb::Eingabe_lesen(d, " " + gezeigt + " ", wert));
        EXPECT_EQ(wert, "21.8");
        EXPECT_FALSE(seildb::Eingabe_lesen(d, "", wert));
        EXPECT_EQ(wert, "");
        EXPECT_FALSE(seildb::Eingabe_lesen(d, "1E1", wert));
        EXPECT_EQ(wert, "10");
    }
    vb::SetDecimalSeparatorForTest(0);
    // The data file: a decimal point, nothing else.
    EXPECT_EQ(seildb::Dateizahl("0.0590"), 0.059);
    EXPECT_EQ(seildb::Dateizahl(""), 0.0);
    for (const char* kein : {"0,059", "1 ", " 1", "inf", "nan", "1e999", "0x1"}) EXPECT_FALSE(seildb::Dateizahl(kein)) << kein;
}

// The quantities the system's table of physical ranges holds are judged by that table here
// too, and the messages give its numbers; 0 stays allowed as "not given".
TEST_F(SeildbTest, RangesOfTheSystemTableAreTheFieldsRanges) {
    namespace P = physikalisch;
    const struct {
        const char* feld;
        const Physikalischer_Bereich& bereich;
    } tabelle[] = {
        {"Seilquerschnitt", P::Leiterquerschnitt},     {"Seildurchmesser", P::Seildurchmesser},
        {"Wandstaerke", P::Leiterabmessung},           {"TACR1", P::Leitertemperatur},
        {"TACR2", P::Leitertemperatur},                {"TACR3", P::Leitertemperatur},
        {"TACR4", P::Leitertemperatur},                {"TACR5", P::Leitertemperatur},
        {"TACR6", P::Leitertemperatur},                {"Dauerstrombelastbarkeit", P::Stromstaerke},
        {"Seiltemperatur_max", P::Leitertemperatur},   {"DrahtdurchmesserLeiter", P::Leiterabmessung},
        {"Mantelquerschnitt", P::Leiterquerschnitt},   {"Dichte_Leiterwerkstoff1", P::Dichte},
        {"c_leiter20", P::Waermekapazitaet},           {"DrahtdurchmesserTraeger", P::Leiterabmessung},
        {"KerndurchmesserTraeger", P::Leiterabmessung}, {"KernquerschnittTraeger", P::Leiterquerschnitt},
        {"Dichte_traegerwerkstoff1", P::Dichte},       {"c_traeger20", P::Waermekapazitaet},
    };
    for (const auto& c : tabelle) {
        SCOPED_TRACE(c.feld);
        const seildb::Feld& f = seildb::Felder().at(static_cast<std::size_t>(seildb::Feldindex(c.feld)));
        EXPECT_EQ(f.min, c.bereich.min);
        EXPECT_EQ(f.max, c.bereich.max);
    }
    // At the ends: a tubular busbar of 1000 mm is taken, one of 1000.1 mm refused with the
    // table's numbers; the largest cross-section in full digits.
    const auto basis = Boxen(Gelistet(Geliefert(), "243-AL1/39-ST1A"));
    auto boxen = basis;
    const auto D = static_cast<std::size_t>(seildb::Feldindex("Seildurchmesser"));
    boxen[D] = "1000";
    TempDir tmp;
    EXPECT_TRUE(seildb::Uebernehmen(boxen, tmp.file("e.dat"), 2).ok);
    boxen[D] = "1000,1";
    EXPECT_EQ(seildb::Uebernehmen(boxen, tmp.file("e.dat"), 2).meldung,
              "\"total diameter:\" must lie between 1 mm and 1000 mm.");
    boxen = basis;
    boxen[static_cast<std::size_t>(seildb::Feldindex("Seilquerschnitt"))] = "1000001";
    EXPECT_EQ(seildb::Uebernehmen(boxen, tmp.file("e.dat"), 1).meldung,
              "\u201EQuerschnittsfl\u00E4che:\u201C muss zwischen 0 mm2 und 1000000 mm2 liegen.");
}

// Edges a user meets: a blank total cross-section beside given layer areas (the total is
// for the printouts only: not given, not compared), month 12 and 13, a value with a plus
// sign; in the boxes and in a list file alike.
TEST_F(SeildbTest, BlankTotalCrossSectionMonthThirteenAndPlusSign) {
    const auto basis = Boxen(Gelistet(Geliefert(), "243-AL1/39-ST1A"));
    const auto feld = [](const char* name) { return static_cast<std::size_t>(seildb::Feldindex(name)); };
    const struct {
        const char* fall;
        std::vector<std::pair<const char*, const char*>> boxen;
        const char* meldung;  // "" taken
        float querschnitt, mantel, kern;
        int16_t monat;
    } faelle[] = {
        {"blank total, layers given", {{"Seilquerschnitt", ""}, {"Mantelquerschnitt", "243"}, {"KernquerschnittTraeger", "39,5"}},
         "", 0.0f, 243.0f, 39.5f, 0},
        {"month 12", {{"Normmonat", "12"}}, "", 282.5f, 243.1f, 39.5f, 12},
        {"month 0 (not given)", {{"Normmonat", "0"}}, "", 282.5f, 243.1f, 39.5f, 0},
        {"month 13", {{"Normmonat", "13"}}, "\"month:\" must lie between 0 and 12.", 0, 0, 0, 0},
        {"plus sign", {{"Normmonat", "+5"}}, "", 282.5f, 243.1f, 39.5f, 5},
        {"plus and minus", {{"Normmonat", "+-5"}}, "\"month:\" is not a number: \"+-5\".", 0, 0, 0, 0},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.fall);
        auto boxen = basis;
        boxen[feld("Normmonat")] = "";
        for (const auto& [name, text] : c.boxen) boxen[feld(name)] = text;
        TempDir tmp;
        const std::string datei = tmp.file("einseil1.dat");
        const seildb::Ergebnis e = seildb::Uebernehmen(boxen, datei, 2);
        EXPECT_EQ(e.meldung, c.meldung);
        if (!e.ok) continue;
        EinseilSatz s;
        ASSERT_TRUE(EinseilSatz_lesen(datei, s, nullptr));
        EXPECT_EQ(s.Seilquerschnitt, c.querschnitt);
        EXPECT_EQ(s.Mantelquerschnitt, c.mantel);
        EXPECT_EQ(s.KernquerschnittTraeger, c.kern);
        EXPECT_EQ(s.Normmonat, c.monat);
        // Saved to the own list, the row reads back (and is not left out).
        seildb::Listendatei eigene{tmp.file("eigene.tsv")};
        ASSERT_TRUE(seildb::Speichern(boxen, "", eigene, 2).ok);
        std::vector<seildb::Listenfehler> fehler;
        const auto gelesen = seildb::Liste_lesen(eigene.pfad, fehler, false).leiter;
        EXPECT_TRUE(fehler.empty());
        ASSERT_EQ(gelesen.size(), 1u);
        EXPECT_EQ(*seildb::Dateizahl(gelesen[0]["Normmonat"]), c.monat);
        EXPECT_EQ(*seildb::Dateizahl(gelesen[0]["Seilquerschnitt"]), c.querschnitt);
    }
    // The list file: "+5" reads as 5; a second sign or a sign alone is no number; 13 is no month.
    EXPECT_EQ(seildb::Dateizahl("+5"), 5.0);
    EXPECT_EQ(seildb::Dateizahl("-5"), -5.0);
    for (const char* kein : {"+-5", "++5", "+", "-", "+ 5"}) EXPECT_FALSE(seildb::Dateizahl(kein)) << kein;
    auto leiter = Gelistet(Geliefert(), "243-AL1/39-ST1A");
    std::string text;
    for (const char* monat : {"+5", "13", "+-5", "12"}) {
        leiter["Normmonat"] = monat;
        text += seildb::Liste_text({leiter});
    }
    TempDir tmp;
    // One header, four rows.
    std::string liste;
    std::size_t zeile = 0;
    for (std::size_t a = 0; a < text.size(); ++zeile) {
        const std::size_t e = text.find('\n', a) + 1;
        if (zeile == 0 || zeile % 2 == 1) liste += text.substr(a, e - a);
        a = e;
    }
    testing_support::WriteFile(tmp.file("l.tsv"), liste);
    std::vector<seildb::Listenfehler> fehler;
    const auto gelesen = seildb::Liste_lesen(tmp.file("l.tsv"), fehler).leiter;
    ASSERT_EQ(gelesen.size(), 2u);
    EXPECT_EQ(gelesen[0]["Normmonat"], "+5");
    EXPECT_EQ(gelesen[1]["Normmonat"], "12");
    ASSERT_EQ(fehler.size(), 2u);
    EXPECT_EQ(fehler[0].zeile, 3);
    EXPECT_EQ(fehler[0].en, "\"month:\" must lie between 0 and 12. The line is left out.");
    EXPECT_EQ(fehler[1].zeile, 4);
    EXPECT_EQ(fehler[1].en, "\"month:\" is not a number: \"+-5\". The line is left out.");
}

}  // namespace
