// What the program refuses before it writes anything: a value that is no number, one out
// of its field's range, one that is not whole where the record holds a whole number, a
// text the record cannot hold, and fields that contradict each other. Each refusal names
// the field, in the interface language, and leaves the exchange file as it was.
#include <filesystem>

#include "app/seildb/core/seildb_ablauf.h"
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

}  // namespace
