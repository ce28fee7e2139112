// The conductor-data tab adapted to the chosen methods: the layer and core rows the
// methods use are shown, the rest hidden; the GMR entry, the quadratic coefficients and
// the core-temperature inputs only for Cigre TB 601. Hiding keeps every stored value,
// except the GMR entry, which no other method may carry into a calculation.
#include "frame/mod01.h"
#include "input/form1.h"

// Rows of the tab by number; each row is shown or hidden as a whole.
const std::vector<Form1::Leiterdatenzeile> Form1::Leiterdatenzeilen{
    {1, {{"Bezeichnung14", -1}}},
    {2, {{"Label2", 10}}},
    {3, {{"Label2", 11}}},
    {4, {{"Label2", 12}, {"Label10", -1}}},
    {5, {{"Label2", 13}, {"Label11", -1}, {"Label2", 14}}},
    {6, {{"Label2", 15}, {"Label25", -1}}},
    {7, {{"Label2", 16}, {"Label27", -1}, {"Label2", 17}}},
    {8, {{"Label2", 18}, {"Label68", 0}, {"Label2", 19}}},
    {9, {{"Label2", 20}, {"Label68", 1}, {"Label2", 21}}},
    {10, {{"Label2", 22}, {"Label68", 2}, {"Label2", 23}}},
    {11, {{"Label2", 30}}},
    {12, {{"Label2", 31}, {"Label14", -1}}},
    {13, {{"Label2", 32}, {"Label19", -1}, {"Label2", 33}}},
    {14, {{"Label2", 34}, {"Label28", -1}, {"Label2", 35}}},
    {15, {{"Label2", 36}, {"Label32", -1}, {"Label2", 37}}},
    {16, {{"Label2", 38}, {"Label68", 3}, {"Label2", 39}}},
    {17, {{"Label2", 40}, {"Label68", 4}, {"Label2", 41}}},
    {18, {{"Label2", 42}, {"Label68", 5}, {"Label2", 43}}},
    {19, {{"Label2", 44}, {"Label68", 9}, {"Label2", 45}, {"Label2", 46}, {"Label2", 47}}},
    {20, {{"Label2", 48}, {"Label68", 10}, {"Label2", 49}}},
    {21, {{"Line4", 9}, {"Line4", 8}}},
    {22, {{"Label2", 9}, {"Label68", 6}, {"Label2", 77}}},
    {23, {{"Label2", 76}, {"Label68", 11}, {"Label2", 78}}},
    {24, {{"Check7", -1}, {"Text41", -1}, {"Label2", 61}, {"Command1", -1}}},
    {25, {{"Frame8", -1}}},
    {26, {{"Label2", 55}, {"Text23", -1}, {"Label1", 49}}},
    {27, {{"Label2", 54}, {"Text7", -1}, {"Label1", 40}}},
    {28, {{"Label2", 56}, {"Text40", -1}, {"Label1", 50}}},
};

void Form1::Zeilen_zeigen(int von, int bis, bool sichtbar) {
    for (const Leiterdatenzeile& z : Leiterdatenzeilen) {
        if (z.nr < von || z.nr > bis) continue;
        for (const auto& [name, index] : z.steuerelemente) Get<ui::Control>(name, index).SetVisible(sichtbar);
    }
}

void M01_Ergebnisfelder_anzeigen() {
    Form1& f = ui::Default<Form1>();
    // Only a flag of exactly 1 counts as chosen.
    const bool tb601 = rechnung_cigre601_merker == 1;
    const bool tb207 = rechnung_cigre207_merker == 1;
    const bool webs = rechnung_webs_merker == 1;
    const bool kirn = rechnung_kirn_merker == 1;
    const bool puffer = rechnung_TBB_merker == 1;

    f.Zeilen_zeigen(1, 2, tb601 || tb207 || webs || kirn);
    f.Zeilen_zeigen(3, 21, tb601 || tb207);
    // A busbar has a wall thickness and material data, but no layers or core.
    if (puffer)
        for (int zeile : {5, 8, 9, 10}) f.Zeilen_zeigen(zeile, zeile, true);

    if (tb601) {
        f.Zeilen_zeigen(24, 24, true);
    } else {
        // Unticking runs the GMR box's own handler when it was ticked.
        f.Check7.SetValue(ui::vbUnchecked);
        GMR_Merker = 0;
        GMR_Text.clear();
        GMR = 0;
        f.Zeilen_zeigen(24, 24, false);
    }
    f.Zeilen_zeigen(22, 23, tb601);

    if (!tb601) {
        f.Zeilen_zeigen(25, 28, false);
    } else {
        f.Zeilen_zeigen(25, 28, true);
        // A homogeneous conductor has no knee point.
        if (conductor_type == 1) f.Zeilen_zeigen(27, 28, false);
    }
    f.Refresh();
}
