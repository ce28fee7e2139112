// The whole road a user takes: a conductor chosen in the conductor-database program and
// taken, read in with the input window's button, rated on the result tab. The figure shown
// is the engines' own for the list's figures, set here straight from the list without the
// exchange record, so that a field lost or shifted on the way shows.
#include "../input/calc_fixture.h"
#include "../input/calc_results.h"
#include "app/seildb/core/seildb_ablauf.h"
#include "engines/steady/cigre601_procedures.h"
#include "engines/steady/kirn_module.h"
#include "engines/steady/tb207_module.h"
#include "engines/steady/webs_module.h"
#include "seildb_fixture.h"

namespace {

double Zahl(const seildb::Leiter& l, const char* feld) { return *seildb::Dateizahl(l[feld]); }
float Einfach(const seildb::Leiter& l, const char* feld) { return static_cast<float>(Zahl(l, feld)); }

// The conductor of the list in the global calculation state, each value in the precision
// of its record field (Singles rounded to single precision).
void Leiter_setzen(const seildb::Leiter& l) {
    conductor_type = static_cast<int16_t>(Zahl(l, "conductor_type"));
    conductor_shape = static_cast<int16_t>(Zahl(l, "conductor_shape"));
    Seilquerschnitt = Einfach(l, "Seilquerschnitt");
    Seildurchmesser = Einfach(l, "Seildurchmesser");
    DCR_20 = Einfach(l, "DCR_20");
    DrahtzahlLeiter = static_cast<int16_t>(Zahl(l, "DrahtzahlLeiter"));
    DrahtdurchmesserLeiter = conductor_type == 3 ? Einfach(l, "Wandstaerke") : Einfach(l, "DrahtdurchmesserLeiter");
    DrahtlagenzahlLeiter = static_cast<int16_t>(Zahl(l, "DrahtlagenzahlLeiter"));
    Mantelquerschnitt = Einfach(l, "Mantelquerschnitt");
    Dichte_Leiterwerkstoff1 = Zahl(l, "Dichte_Leiterwerkstoff1");
    c_leiter20 = Zahl(l, "c_leiter20");
    beta_leiter20 = Zahl(l, "beta_leiter20");
    DC_Resist_Leiter = Einfach(l, "DC_Resist_Leiter");
    T_Koeff_DC_Resist_Leiter_linear = Zahl(l, "T_Koeff_DC_Resist_Leiter_linear");
    T_Koeff_DC_Resist_Leiter_quadrat = Einfach(l, "T_Koeff_DC_Resist_Leiter_quadrat");
    DrahtzahlTraeger = static_cast<int16_t>(Zahl(l, "DrahtzahlTraeger"));
    DrahtdurchmesserTraeger = Einfach(l, "DrahtdurchmesserTraeger");
    KerndurchmesserTraeger = Einfach(l, "KerndurchmesserTraeger");
    KernquerschnittTraeger = Einfach(l, "KernquerschnittTraeger");
    Dichte_traegerwerkstoff1 = Zahl(l, "Dichte_traegerwerkstoff1");
    c_traeger20 = Zahl(l, "c_traeger20");
    beta_traeger20 = Zahl(l, "beta_traeger20");
    DC_Resist_traeger = Einfach(l, "DC_Resist_traeger");
    T_Koeff_DC_Resist_traeger_linear = Zahl(l, "T_Koeff_DC_Resist_traeger_linear");
    T_Koeff_DC_Resist_traeger_quadrat = Einfach(l, "T_Koeff_DC_Resist_traeger_quadrat");
}

TEST_F(CalcTest, AConductorTakenInTheDatabaseProgramIsRatedOnTheResultTab) {
    const auto liste = Geliefert();
    const struct {
        const char* leiter;
        Methode methode;
        Gegeben gegeben;
        const char* wert;
    } faelle[] = {
        {"490-AL1/64-ST1A", Methode::TB601, Gegeben::Temperatur, "80"},
        {"490-AL1/64-ST1A", Methode::TB207, Gegeben::Teilleiterstrom, "900"},
        {"795 kcmil 26/7 ACSR", Methode::TB601, Gegeben::Teilleiterstrom, "1000"},
        {"795 kcmil 26/7 ACSR", Methode::Webs, Gegeben::Temperatur, "75"},
        {"117-AL3", Methode::Kirn, Gegeben::Teilleiterstrom, "300"},
        {"243-AL1", Methode::TB601, Gegeben::Temperatur, "70"},
        {"94-AL1/15-ST1A", Methode::TB207, Gegeben::Temperatur, "80"},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(std::string(c.leiter) + " method " + std::to_string(static_cast<int>(c.methode)));
        const seildb::Leiter& leiter = Gelistet(liste, c.leiter);
        ui::ResetDefaults();
        Form1& f = Gezeigt();
        // In the conductor-database program: chosen, taken.
        const seildb::Ergebnis e = seildb::Uebernehmen(Boxen(leiter), Einseil1_dat, 1);
        ASSERT_TRUE(e.ok) << e.meldung;
        // In the input window: method, site, weather and load typed, the conductor read in.
        f.SSTab1.SetTab(0);
        Box(c.methode).SetValue(1);
        Ort_und_Wetter_tippen();
        Teilleiter_waehlen(1);
        if (c.gegeben == Gegeben::Temperatur) {
            f.Option1.SetValue(true);
            f.Text16.SetText(c.wert);
        } else {
            f.Option2.SetValue(true);
            f.Text18.SetText(c.wert);
        }
        f.SSTab1.SetTab(1);
        ui.clear();
        f.Command4.UserClick();
        ASSERT_TRUE(ui.messages.empty()) << ui.messages[0].prompt;
        EXPECT_EQ(f.Label13.Caption(), vb::Trim(leiter["Bezeichnung2"]));
        if (f.Option11.Enabled()) f.Option11.SetValue(true);
        if (c.methode == Methode::TB601) {
            f.Text23.SetText("1,5");
            if (conductor_type == 2) f.Text7.SetText("90"), f.Text40.SetText("2");
        }
        Rechnen();
        ASSERT_EQ(Eingabe_ok, vbTrue) << (ui.messages.empty() ? "" : ui.messages[0].prompt);
        const std::string gezeigt = Wertlabel(c.methode).Caption();
        EXPECT_TRUE(vb::IsNumeric(gezeigt)) << gezeigt;

        Leiter_setzen(leiter);
        EXPECT_EQ(gezeigt, Engine_Ergebnis(c.methode, c.gegeben != Gegeben::Temperatur));
    }
}

}  // namespace
