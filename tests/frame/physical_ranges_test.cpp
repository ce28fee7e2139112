// The table of physical ranges: every row a range with its ends where the messages put
// them, and the message lines built from the ends.
#include <gtest/gtest.h>

#include <cmath>

#include "frame/physical_ranges.h"
#include "support/physical_range_values.h"

namespace {

TEST(PhysikalischeBereiche, EveryRowHoldsItsEndsAsDeclaredAndRefusesNaN) {
    for (const Physikalischer_Bereich* b : physikalisch::Tabelle) {
        SCOPED_TRACE(Bereichstext("{min} .. {max}", *b));
        EXPECT_LT(b->min, b->max);
        EXPECT_EQ(b->Enthaelt(b->min), !b->min_ausgeschlossen);
        EXPECT_TRUE(b->Enthaelt(b->max));
        EXPECT_FALSE(b->Enthaelt(std::nan("")));
        for (const testing_support::Randwert& r : testing_support::Randwerte(*b))
            EXPECT_EQ(b->Enthaelt(r.wert), r.innen) << r.wert;
    }
}

TEST(PhysikalischeBereiche, MessageLinesNameTheEndsAsTheTextsWriteThem) {
    const struct {
        double wert;
        const char* text;
    } zahlen[] = {{80, "80"}, {-50, "-50"}, {0, "0"}, {1000000, "1000000"}, {25000, "25000"}, {359.9, "359.9"}};
    for (const auto& z : zahlen) EXPECT_EQ(Bereichszahl(z.wert), z.text);
    EXPECT_EQ(Bereichstext("von {min} bis {max} m/s !", physikalisch::Windgeschwindigkeit), "von 0 bis 80 m/s !");
    EXPECT_EQ(Bereichstext("{max}°C, {min}°C", physikalisch::Umgebungstemperatur), "60°C, -50°C");
    EXPECT_EQ(Bereichstext("{max} A", physikalisch::Stromstaerke), "1000000 A");
    // Other braces stay as they are.
    EXPECT_EQ(Bereichstext("{a} {max", physikalisch::Dichte), "{a} {max");
    for (const Physikalischer_Bereich* b : physikalisch::Tabelle)
        EXPECT_EQ(Bereichstext("{min}|{max}", *b),
                  testing_support::Ende_Text(b->min) + "|" + testing_support::Ende_Text(b->max));
}

}  // namespace
