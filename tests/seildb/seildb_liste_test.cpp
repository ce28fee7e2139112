// The shipped conductor list: every row is taken, the conductors the users need are in it,
// and each row's figures agree with its own construction (areas from the wires, diameter
// from the layers, resistance from the resistivity), so a figure mistyped from a table shows.
#include <cmath>
#include <numbers>

#include "seildb_fixture.h"

namespace {

double Z(const seildb::Leiter& l, const char* feld) { return *seildb::Dateizahl(l[feld]); }
double Drahtflaeche(double n, double d) { return n * std::numbers::pi / 4 * d * d; }

TEST(SeildbListe, HoldsTheConductorsOfTheStandardsAndEveryRowNamesItsSource) {
    const auto liste = Geliefert();
    for (const char* name : {"94-AL1/15-ST1A", "122-AL1/20-ST1A", "243-AL1/39-ST1A", "434-AL1/56-ST1A",
                             "490-AL1/64-ST1A", "679-AL1/86-ST1A", "117-AL1", "243-AL1", "500-AL1", "117-AL3",
                             "243-AL3", "795 kcmil 26/7 ACSR"})
        EXPECT_NO_THROW(Gelistet(liste, name)) << name;
    int rohre = 0;
    for (const auto& l : liste) {
        EXPECT_FALSE(l.quelle.empty()) << l["Bezeichnung1"];
        EXPECT_FALSE(l.eigen);
        rohre += l["conductor_type"] == "3";
    }
    EXPECT_EQ(rohre, 3);
    // Drake of the North-American tables: 26/7, 28.14 mm (1.108 in).
    const auto& drake = Gelistet(liste, "795 kcmil 26/7 ACSR");
    EXPECT_EQ(drake["Bezeichnung1"], "Drake");
    EXPECT_EQ(Z(drake, "Seildurchmesser"), 28.14);
    EXPECT_EQ(Z(drake, "DrahtzahlLeiter"), 26);
    EXPECT_EQ(Z(drake, "DrahtzahlTraeger"), 7);
}

TEST(SeildbListe, StrandedRowsAgreeWithTheirWires) {
    for (const auto& l : Geliefert()) {
        const int art = static_cast<int>(Z(l, "conductor_type"));
        if (art != 1 && art != 2) continue;
        SCOPED_TRACE(l["Bezeichnung2"]);
        const double nA = Z(l, "DrahtzahlLeiter"), dA = Z(l, "DrahtdurchmesserLeiter");
        const double lagen = Z(l, "DrahtlagenzahlLeiter");
        const double A_Al = Z(l, "Mantelquerschnitt");
        EXPECT_NEAR(Drahtflaeche(nA, dA) / A_Al, 1.0, 0.005);  // the tables round to 3 or 4 digits
        double D_innen = 0, A_Kern = 0;
        if (art == 2) {
            const double nS = Z(l, "DrahtzahlTraeger"), dS = Z(l, "DrahtdurchmesserTraeger");
            A_Kern = Z(l, "KernquerschnittTraeger");
            EXPECT_NEAR(Drahtflaeche(nS, dS) / A_Kern, 1.0, 0.005);
            // 7 wires: one around which six lie (3 d); 19 wires: two layers (5 d).
            const double kern_lagen = nS == 7 ? 1 : nS == 19 ? 2 : -1;
            ASSERT_GT(kern_lagen, 0);
            D_innen = Z(l, "KerndurchmesserTraeger");
            EXPECT_NEAR(D_innen, (2 * kern_lagen + 1) * dS, 0.01);
        } else {
            D_innen = dA;  // the centre wire; the layers lie around it
        }
        EXPECT_NEAR(Z(l, "Seildurchmesser"), D_innen + 2 * lagen * dA, 0.051);  // rounded to 0.1 mm
        EXPECT_NEAR(Z(l, "Seilquerschnitt"), A_Al + A_Kern, 0.15);
        // DC resistance: the conductor material's resistivity over its area, raised by the
        // stranding (the outer wires are longer than the conductor) by at most 3 %.
        const double R_Draht = Z(l, "DC_Resist_Leiter") / A_Al;  // nOhm m / mm² = Ohm/km
        const double k = Z(l, "DCR_20") / R_Draht;
        EXPECT_GE(k, 0.995);
        EXPECT_LE(k, 1.03);
    }
}

TEST(SeildbListe, TubularBusbarsAgreeWithTheirTube) {
    int n = 0;
    for (const auto& l : Geliefert()) {
        if (l["conductor_type"] != "3") continue;
        SCOPED_TRACE(l["Bezeichnung1"]);
        ++n;
        const double D = Z(l, "Seildurchmesser"), s = Z(l, "Wandstaerke");
        const double A = std::numbers::pi / 4 * (D * D - (D - 2 * s) * (D - 2 * s));
        EXPECT_NEAR(Z(l, "Seilquerschnitt"), A, 0.06);
        EXPECT_NEAR(Z(l, "DCR_20"), Z(l, "DC_Resist_Leiter") / A, 1e-5);
        EXPECT_EQ(Z(l, "conductor_shape"), 2);
    }
    EXPECT_EQ(n, 3);
    // 100 x 10 mm by hand: pi/4 (100² - 80²) = 2827.4 mm².
    const auto liste = Geliefert();
    for (const auto& l : liste)
        if (l["Bezeichnung1"] == "Rohr 100 x 10") EXPECT_EQ(l["Seilquerschnitt"], "2827.4");
}

// The steel-cored conductor the engine tests rate (D 30.6 mm, core 10.2 mm, three layers
// of 3.4 mm wires, 0.0590 Ohm/km): the listed 490-AL1/64-ST1A is that conductor.
TEST(SeildbListe, The490RowIsTheEngineTestsConductor) {
    const seildb::Leiter l = Gelistet(Geliefert(), "490-AL1/64-ST1A");
    EXPECT_EQ(Z(l, "Seildurchmesser"), 30.6);
    EXPECT_EQ(Z(l, "KerndurchmesserTraeger"), 10.2);
    EXPECT_EQ(Z(l, "DrahtlagenzahlLeiter"), 3);
    EXPECT_EQ(Z(l, "DrahtdurchmesserLeiter"), 3.4);
    EXPECT_EQ(Z(l, "DCR_20"), 0.059);
    EXPECT_EQ(Z(l, "DC_Resist_Leiter"), 28.264);
    EXPECT_EQ(Z(l, "T_Koeff_DC_Resist_Leiter_linear"), 4.03);
}

}  // namespace
