// The result tab after a calculation: the sentence, the method rows, the Cigre TB 601
// surface and core rows and the factor lines share the frame without covering one
// another, for every method, either quantity sought and both languages (text widths
// from the built-in measurer, which is wider than the fonts on screen).
#include <algorithm>
#include <string>
#include <vector>

#include "calc_fixture.h"
#include "platform/draw/surface.h"

namespace {

struct Flaeche {
    std::string name;
    double l, t, r, b;
};

// Whether the control lies on tab page 2 and every container up to it is visible.
bool Auf_Seite_2_sichtbar(const ui::Control& c) {
    if (!c.Visible()) return false;
    const ui::Control* k = &c;
    for (; k->Container() && k->Container()->kind() != ui::Kind::SSTab; k = k->Container())
        if (!k->Container()->Visible()) return false;
    return k->Container() && k->Container()->ObjectName() == "SSTab1" && k->ContainerTab() == 2;
}

// What a visible label covers in twips of the tab page: a boxed label its whole box,
// any other the extent of its text, as its alignment places it.
std::vector<Flaeche> Beschriftete_Flaechen(Form1& f) {
    std::vector<Flaeche> r;
    for (const ui::Control* c : f.Controls()) {
        if (c->kind() != ui::Kind::Label || !Auf_Seite_2_sichtbar(*c)) continue;
        const auto& l = *static_cast<const ui::Label*>(c);
        double x = l.Left(), y = l.Top();
        for (const ui::Control* k = l.Container(); k && k->kind() != ui::Kind::SSTab; k = k->Container()) {
            x += k->Left();
            y += k->Top();
        }
        double links = x, breite = l.Width();
        if (l.BorderStyle() == 0 && !l.WordWrap()) {
            if (l.Caption().empty()) continue;
            breite = std::min(l.Width(), draw::Measurer().Width(l.Font(), ui::DisplayText(l.Caption())));
            if (l.Alignment() == ui::vbRightJustify) links = x + l.Width() - breite;
            else if (l.Alignment() == ui::vbCenter) links = x + (l.Width() - breite) / 2;
        }
        r.push_back({l.ObjectName() + " \"" + l.Caption() + "\"", links, y, links + breite, y + l.Height()});
    }
    return r;
}

// Each Cigre TB 601 factor line as its engine writes it, with long figures.
void Faktorzeilen_fuellen(Form1& f) {
    f.Label20.SetCaption(" skin effect factor Kiessling:  1" + std::string(1, vb::DecimalSeparator()) + "0123456");
    f.Label26.SetCaption(" skin effect factor:  1" + std::string(1, vb::DecimalSeparator()) + "0123456");
    f.Label21.SetCaption(" magentic heating factor:  1" + std::string(1, vb::DecimalSeparator()) + "012345");
}

TEST_F(CalcTest, NoTwoLabelsOfTheResultTabCoverEachOtherAfterAnyCalculation) {
    const std::vector<std::vector<Methode>> kombinationen = {
        {Methode::TB601}, {Methode::TB207}, {Methode::Webs}, {Methode::Kirn},
        {Methode::TB601, Methode::TB207, Methode::Webs, Methode::Kirn}};
    struct Last {
        Gegeben gegeben;
        const char* wert;
    };
    const Last lasten[] = {{Gegeben::Temperatur, "80"}, {Gegeben::Teilleiterstrom, "500"}};
    int geprueft = 0;
    for (int16_t lang : {1, 2})
        for (const auto& methoden : kombinationen)
            for (const Last& last : lasten)
                for (int teilleiter : {1, 2}) {
                    SCOPED_TRACE(testing::Message() << "lang=" << lang << " methods=" << methoden.size() << "/"
                                                    << static_cast<int>(methoden[0]) << " given="
                                                    << static_cast<int>(last.gegeben) << " n=" << teilleiter);
                    ui::ResetDefaults();
                    LangId = lang;
                    Gezeigt();
                    F().SSTab1.SetTab(0);
                    for (Methode m : methoden) Box(m).SetValue(1);
                    Eingeben({}, last.gegeben, last.wert, teilleiter);
                    ui.clear();
                    Rechnen();
                    Form1& f = F();
                    ASSERT_EQ(f.SSTab1.Tab(), 2) << (ui.messages.empty() ? "" : ui.messages[0].prompt);
                    Faktorzeilen_fuellen(f);
                    const std::vector<Flaeche> flaechen = Beschriftete_Flaechen(f);
                    for (std::size_t i = 0; i < flaechen.size(); ++i)
                        for (std::size_t j = i + 1; j < flaechen.size(); ++j) {
                            const Flaeche& a = flaechen[i];
                            const Flaeche& b = flaechen[j];
                            const bool deckt = a.l < b.r && b.l < a.r && a.t < b.b && b.t < a.b;
                            EXPECT_FALSE(deckt) << a.name << " [" << a.l << ".." << a.r << ", " << a.t << ".."
                                                << a.b << "] and " << b.name << " [" << b.l << ".." << b.r << ", "
                                                << b.t << ".." << b.b << "]";
                        }
                    ++geprueft;
                }
    EXPECT_EQ(geprueft, 2 * 5 * 2 * 2);
}

// The surface and core temperatures of Cigre TB 601 stand in the columns of its row:
// caption under the method names, value under the value, unit under the unit.
TEST_F(CalcTest, TheSurfaceAndCoreRowsFollowTheColumnsOfTheMethodRows) {
    for (int16_t lang : {1, 2})
        for (Gegeben gegeben : {Gegeben::Temperatur, Gegeben::Teilleiterstrom}) {
            SCOPED_TRACE(testing::Message() << "lang=" << lang << " given=" << static_cast<int>(gegeben));
            ui::ResetDefaults();
            LangId = lang;
            Gezeigt();
            Eingeben({Methode::TB601}, gegeben, gegeben == Gegeben::Temperatur ? "80" : "500");
            Rechnen();
            Form1& f = F();
            ASSERT_EQ(f.SSTab1.Tab(), 2);
            ASSERT_TRUE(vb::IsNumeric(f.Label9.Caption())) << f.Label9.Caption();
            for (int i : {1, 2}) {
                EXPECT_EQ(f.Label36(i).Left(), f.Label36(0).Left()) << i;
                EXPECT_GT(f.Label36(i).Top(), f.Label36(3).Top()) << i;  // below the four method rows
            }
            for (ui::Label* wert : {&f.Label9, &f.Label16}) EXPECT_EQ(wert->Left(), f.Label7.Left()) << wert->ObjectName();
            EXPECT_EQ(f.Label62(24).Left(), f.Label62(4).Left());
            EXPECT_EQ(f.Label62(2).Left(), f.Label62(4).Left());
            EXPECT_EQ(f.Label62(24).Top(), f.Label9.Top() + 70);
            EXPECT_EQ(f.Label62(2).Top(), f.Label16.Top() + 70);
        }
}

}  // namespace
