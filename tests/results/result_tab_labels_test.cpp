// The result tab shows the calculation just made and nothing of one before it. Every label
// that belongs to one method (its value; the TB 601 surface and core temperatures, skin-
// effect and magnetic factors and heat-balance line; the TB 207 / busbar heat-balance line;
// the azimuth of the Webs sun routine; the iteration count of a Webs or Kirn temperature
// search) shows, after a calculation of other methods, of another conductor or one that
// failed, exactly what that calculation shows in a window of its own: empty or "-" where
// it does not compute the label, its own figure where it does.
#include <string>
#include <vector>

#include "input/calc_fixture.h"
#include "input/stahlaluseil.h"

namespace {

enum class Leiter { Al_St_240_40, Drake_ACSR, Al_St_265_35, Rohr_100x10 };

struct Lauf {
    const char* name;
    std::vector<Methode> methoden;
    bool busbar;  // the busbar method (Check6) instead of the four
    Leiter leiter;
    Gegeben gegeben;
    const char* wert;
    int teilleiter;
    bool fehlschlag;  // the engine finds no result and says so
};

struct Etikett {
    const char* name;
    ui::Label Form1::*label;
    // Whether a calculation of these methods, this quantity given, writes it.
    bool (*schreibt)(const Lauf&);
};

bool Hat(const Lauf& l, Methode m) {
    for (Methode x : l.methoden)
        if (x == m) return true;
    return false;
}
bool Tb601(const Lauf& l) { return Hat(l, Methode::TB601); }
bool Tb207(const Lauf& l) { return l.busbar || Hat(l, Methode::TB207); }
bool Webs(const Lauf& l) { return Hat(l, Methode::Webs); }
bool Kirn(const Lauf& l) { return Hat(l, Methode::Kirn); }
bool Temperatur_gesucht(const Lauf& l) { return l.gegeben != Gegeben::Temperatur; }

const Etikett Etiketten[] = {
    {"TB 601 value", &Form1::Label7, Tb601},
    {"TB 601 surface temperature", &Form1::Label9, Tb601},
    {"TB 601 core temperature", &Form1::Label16, Tb601},
    {"TB 601 skin-effect factor Kiessling", &Form1::Label20, Tb601},
    {"TB 601 skin-effect factor", &Form1::Label26, Tb601},
    {"TB 601 magnetic heating factor", &Form1::Label21, Tb601},
    {"TB 601 heat balance", &Form1::Label8, Tb601},
    {"TB 207 / busbar value", &Form1::Label22, Tb207},
    {"TB 207 / busbar heat balance", &Form1::Label6, Tb207},
    {"Webs value", &Form1::Label23, Webs},
    {"Kirn value", &Form1::Label24, Kirn},
    {"azimuth", &Form1::Label86, Webs},
    {"iteration count", &Form1::Label73,
     [](const Lauf& l) { return Temperatur_gesucht(l) && (Webs(l) || Kirn(l)); }},
};

EinseilDatei Datei(Leiter l) {
    switch (l) {
        case Leiter::Al_St_240_40: return Demo_Leiter();
        case Leiter::Drake_ACSR: return Drake_Leiter();
        case Leiter::Al_St_265_35: return Stahlaluseil();
        case Leiter::Rohr_100x10: return Rohr();
    }
    return Demo_Leiter();
}

using L = Leiter;
using G = Gegeben;
using M = Methode;
const Lauf Tb601_Demo{"TB 601, Al/St 240/40, 500 A", {M::TB601}, false, L::Al_St_240_40, G::Teilleiterstrom, "500", 1,
                      false};
const Lauf Tb601_Drake_Buendel{"TB 601, Drake, 80 °C, bundle of two", {M::TB601}, false, L::Drake_ACSR,
                               G::Temperatur, "80", 2, false};
const Lauf Tb601_Stahlaluseil{"TB 601, Al/St 265/35, bundle current 1200 A of three", {M::TB601}, false,
                              L::Al_St_265_35, G::Buendelstrom, "1200", 3, false};
const Lauf Tb601_ohne_Ergebnis{"TB 601, Al/St 240/40, 5000 A: no temperature", {M::TB601}, false, L::Al_St_240_40,
                               G::Teilleiterstrom, "5000", 1, true};
const Lauf Busbar{"busbar, tube 100x10, 2000 A", {}, true, L::Rohr_100x10, G::Teilleiterstrom, "2000", 1, false};
const Lauf Busbar_Temperatur{"busbar, tube 100x10, 80 °C", {}, true, L::Rohr_100x10, G::Temperatur, "80", 1, false};
const Lauf Alle_vier{"all four, Al/St 240/40, 500 A, bundle of two", {M::TB601, M::TB207, M::Webs, M::Kirn}, false,
                     L::Al_St_240_40, G::Teilleiterstrom, "500", 2, false};
const Lauf Webs_Kirn{"Webs and Kirn, Al/St 240/40, 700 A", {M::Webs, M::Kirn}, false, L::Al_St_240_40,
                     G::Teilleiterstrom, "700", 1, false};
const Lauf Tb207_Temperatur{"TB 207, Drake, 80 °C", {M::TB207}, false, L::Drake_ACSR, G::Temperatur, "80", 1, false};
const Lauf Kirn_Temperatur{"Kirn, Al/St 240/40, 80 °C", {M::Kirn}, false, L::Al_St_240_40, G::Temperatur, "80", 1,
                           false};

class ResultTabLabelsTest : public CalcTest {
protected:
    // The run on tab 0: only its methods ticked, its conductor taken over, its load typed;
    // then the result tab.
    void Rechnen_lassen(const Lauf& l) {
        Form1& f = F();
        f.SSTab1.SetTab(0);
        for (ui::CheckBox* box : {&f.Check5, &f.Check2, &f.Check3, &f.Check4, &f.Check6}) box->SetValue(0);
        Datei(l.leiter).schreiben(Einseil1_dat);
        if (l.busbar) f.Check6.SetValue(1);
        for (Methode m : l.methoden) Box(m).SetValue(1);
        Eingeben({}, l.gegeben, l.wert, l.teilleiter);
        ui.clear();
        Rechnen();
        ASSERT_EQ(f.SSTab1.Tab(), 2) << l.name;
        ASSERT_EQ(Eingabe_ok, vbTrue) << l.name;
        if (!l.fehlschlag) ASSERT_TRUE(ui.messages.empty()) << l.name << ": " << ui.messages[0].prompt;
        else ASSERT_FALSE(ui.messages.empty()) << l.name;
    }

    static std::vector<std::string> Beschriftungen() {
        std::vector<std::string> b;
        for (const Etikett& e : Etiketten) b.push_back((F().*e.label).Caption());
        return b;
    }

    // What the run shows in a window of its own.
    std::vector<std::string> Allein(const Lauf& l) {
        ui::ResetDefaults();
        LangId = 1;
        Gezeigt();
        Rechnen_lassen(l);
        return Beschriftungen();
    }
};

TEST_F(ResultTabLabelsTest, EveryLabelOfAMethodShowsThisCalculationsOwnFigureOrNothing) {
    struct Folge {
        Lauf vorher, danach;
    };
    const Folge folgen[] = {
        {Tb601_Demo, Busbar},                     // the factors of another method and conductor
        {Tb601_Stahlaluseil, Busbar_Temperatur},  // AC resistances, a bundle; the temperature sought
        {Tb601_Demo, Tb601_Drake_Buendel},        // the same method on another conductor
        {Tb601_Demo, Tb601_ohne_Ergebnis},        // the same method and conductor, no result
        {Alle_vier, Tb207_Temperatur},
        {Alle_vier, Webs_Kirn},
        {Webs_Kirn, Kirn_Temperatur},
        {Busbar, Tb601_Drake_Buendel},
    };
    for (const Folge& c : folgen) {
        SCOPED_TRACE(std::string(c.vorher.name) + " -> " + c.danach.name);
        const std::vector<std::string> eigene = Allein(c.danach);
        if (HasFatalFailure()) return;

        ui::ResetDefaults();
        LangId = 1;
        Gezeigt();
        Rechnen_lassen(c.vorher);
        const std::vector<std::string> vorher = Beschriftungen();
        Rechnen_lassen(c.danach);
        if (HasFatalFailure()) return;
        const std::vector<std::string> danach = Beschriftungen();

        for (std::size_t i = 0; i < std::size(Etiketten); ++i) {
            const Etikett& e = Etiketten[i];
            SCOPED_TRACE(e.name);
            // the run before showed a figure in every label it writes
            if (e.schreibt(c.vorher)) EXPECT_TRUE(vorher[i] != "" && vorher[i] != "-") << vorher[i];
            EXPECT_EQ(danach[i], eigene[i]);
            if (!e.schreibt(c.danach)) EXPECT_TRUE(danach[i] == "" || danach[i] == "-") << danach[i];
        }
    }
}

}  // namespace
