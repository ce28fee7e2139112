// Reading the conductor exchange record: every field type at its offset, the variable
// texts, and files that hold no complete record.
#include <gtest/gtest.h>

#include "../shortcircuit/einseil_datei.h"
#include "database/einseil_lesen.h"
#include "frame/mod01.h"
#include "support/temp_dir.h"

namespace {

TEST(EinseilLesen, DecodesTheFieldsAtTheirOffsets) {
    testing_support::TempDir tmp;
    EinseilDatei d;
    d.text(0, "Al/St 265/35");
    d.text(50, "265/35");
    d.text(100, "DIN EN 50182 \xE4");  // Windows-1252 a-umlaut
    d.i16(150, 2001);
    d.i16(152, -2);
    d.f32(154, 2.0f);
    d.f32(162, 297.7f);
    d.text(186, "Bemerkung");
    d.f32(436, 0.1095f);
    d.f32(496, 680.0f);
    d.i16(504, 24);
    d.f32(506, 3.75f);
    d.i16(510, 2);
    d.f32(512, 265.0f);
    d.f64(516, 2703.0);
    d.f64(524, 897.0);
    d.f32(540, 28.264f);
    d.f64(544, 4.03);
    d.i16(556, 7);
    d.f64(598, 4.5);
    d.f32(606, 1.25f);
    d.bytes[610] = 0xAB;
    d.bytes[673] = 0xCD;
    d.i16(674, 3);
    d.text(676, "abc");
    d.i16(679, 0);
    d.i16(681, 2);
    d.text(683, "xy");
    const std::string pfad = tmp.file("einseil1.dat");
    d.schreiben(pfad);

    EinseilSatz s;
    ASSERT_TRUE(EinseilSatz_lesen(pfad, s));
    EXPECT_EQ(EinseilSatz_Text(s.Bezeichnung1), "Al/St 265/35" + std::string(38, ' '));
    EXPECT_EQ(EinseilSatz_Text(s.Norm).substr(0, 15), "DIN EN 50182 \xC3\xA4");
    EXPECT_EQ(s.Normjahr, 2001);
    EXPECT_EQ(s.Normmonat, -2);
    EXPECT_EQ(s.conductor_type, 2.0f);
    EXPECT_EQ(s.Seilquerschnitt, 297.7f);
    EXPECT_EQ(EinseilSatz_Text(s.Anmerkung).substr(0, 9), "Bemerkung");
    EXPECT_EQ(s.DCR_20, 0.1095f);
    EXPECT_EQ(s.Dauerstrombelastbarkeit, 680.0f);
    EXPECT_EQ(s.DrahtzahlLeiter, 24);
    EXPECT_EQ(s.DrahtdurchmesserLeiter, 3.75f);
    EXPECT_EQ(s.DrahtlagenzahlLeiter, 2);
    EXPECT_EQ(s.Mantelquerschnitt, 265.0f);
    EXPECT_EQ(s.Dichte_Leiterwerkstoff1, 2703.0);
    EXPECT_EQ(s.c_leiter20, 897.0);
    EXPECT_EQ(s.DC_Resist_Leiter, 28.264f);
    EXPECT_EQ(s.T_Koeff_DC_Resist_Leiter_linear, 4.03);
    EXPECT_EQ(s.DrahtzahlTraeger, 7);
    EXPECT_EQ(s.T_Koeff_DC_Resist_traeger_linear, 4.5);
    EXPECT_EQ(s.T_Koeff_DC_Resist_traeger_quadrat, 1.25f);
    EXPECT_EQ(s.Unbenutzt_52_67[0][0], 0xAB);
    EXPECT_EQ(s.Unbenutzt_52_67[15][3], 0xCD);
    EXPECT_EQ(s.Texte_68_77[0], "abc");
    EXPECT_EQ(s.Texte_68_77[1], "");
    EXPECT_EQ(s.Texte_68_77[2], "xy");
}

TEST(EinseilLesen, IncompleteOrMissingFileReadsNothing) {
    testing_support::TempDir tmp;
    EinseilDatei d;
    d.i16(150, 1999);
    d.schreiben(tmp.file("kurz.dat"), 713);
    EinseilSatz s;
    s.Normjahr = 42;
    EXPECT_FALSE(EinseilSatz_lesen(tmp.file("kurz.dat"), s));
    EXPECT_FALSE(EinseilSatz_lesen(tmp.file("fehlt.dat"), s));
    EXPECT_FALSE(EinseilSatz_lesen(tmp.path().string(), s));  // a folder
    EXPECT_EQ(s.Normjahr, 42);

    // A length running past the record ends the variable texts without reading beyond it.
    d.i16(674, 500);
    d.schreiben(tmp.file("lang.dat"));
    ASSERT_TRUE(EinseilSatz_lesen(tmp.file("lang.dat"), s));
    EXPECT_EQ(s.Normjahr, 1999);
    EXPECT_EQ(s.Texte_68_77[0], "");
}

TEST(EinseilLesen, GlobalRecordAndFileVariables) {
    testing_support::TempDir tmp;
    EinseilDatei d;
    d.i16(152, 7);
    Einseil1_dat = tmp.file("einseil1.dat");
    Einseil1 = EinseilSatz{};
    EXPECT_FALSE(Einseil1_einlesen());
    d.schreiben(Einseil1_dat);
    ASSERT_TRUE(Einseil1_einlesen());
    EXPECT_EQ(Einseil1.Normmonat, 7);
    EXPECT_EQ(Einseil1_Satzlaenge, 714);
    EXPECT_EQ(Einseil1_Satznummer, 1);
}

}  // namespace
