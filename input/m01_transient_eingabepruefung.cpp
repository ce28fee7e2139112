// The changes of state of the transient tab: whether every row in use has the two
// quantities its kind needs and the rows follow one another without a gap; the rows are
// copied into Zustand16, which the transient runs read. Presence and order only: the row
// fields bound their values while they are typed.
#include <cmath>
#include <optional>

#include "frame/mod01.h"
#include "frame/number_field_rule.h"
#include "input/eingabepruefung.h"
#include "input/form1.h"

namespace {

struct Zeile {
    int16_t& merker;
    double& Strom;
    double& Temp;
    double& min;
    double& sec;
};

Zeile Zustandszeile(int n) {
    switch (n) {
    case 1: return {Z1_merker, Z1_Strom, Z1_TEMP, Z1_min, Z1_sec};
    case 2: return {Z2_merker, Z2_Strom, Z2_TEMP, Z2_min, Z2_sec};
    case 3: return {Z3_merker, Z3_Strom, Z3_TEMP, Z3_min, Z3_sec};
    case 4: return {Z4_merker, Z4_Strom, Z4_TEMP, Z4_min, Z4_sec};
    case 5: return {Z5_merker, Z5_Strom, Z5_TEMP, Z5_min, Z5_sec};
    default: return {Z6_merker, Z6_Strom, Z6_TEMP, Z6_min, Z6_sec};
    }
}

// The whole number the table keeps of a value, halves to the even neighbour; none when
// the 16-bit field cannot hold it.
std::optional<int16_t> Ganzzahl16(double wert) {
    if (!std::isfinite(wert)) return std::nullopt;
    const double r = std::nearbyint(wert);
    if (r < -32768 || r > 32767) return std::nullopt;
    return static_cast<int16_t>(r);
}
bool Zeitwert_haltbar(double wert) { return wert >= 0 && Ganzzahl16(wert).has_value(); }

enum class Groesse { Strom, Temperatur, Zeitdauer };

// Tests 1 to 6: the kind they apply to, the quantity missing and the field focused.
struct Feldtest {
    int nr;
    int16_t art;
    Groesse fehlt;
    int fokus;
};
const Feldtest Feldtests[6] = {{1, 1, Groesse::Temperatur, 1}, {2, 1, Groesse::Zeitdauer, 3},
                               {3, 2, Groesse::Strom, 0},      {4, 2, Groesse::Zeitdauer, 3},
                               {5, 3, Groesse::Strom, 0},      {6, 3, Groesse::Temperatur, 1}};

bool fehlt(const ui::Array<ui::TextBox>& felder, const Zeile& z, Groesse g) {
    switch (g) {
    case Groesse::Strom: return !Zahltext(felder(0).Text());
    case Groesse::Temperatur: return !Zahltext(felder(1).Text());
    case Groesse::Zeitdauer: break;
    }
    const std::string& m = felder(2).Text();
    const std::string& s = felder(3).Text();
    if (!Zahltext(m) && !Zahltext(s)) return true;
    // A negative period, or one the table cannot hold, counts as missing: the runs
    // would step without end, and the 16-bit field has no room for it.
    for (const std::string* t : {&m, &s})
        if (Zahltext(*t) && !Zeitwert_haltbar(*Zahl_lesen(*t))) return true;
    return !Zeitwert_haltbar(z.min) || !Zeitwert_haltbar(z.sec);
}

Pruefmeldung M(std::vector<std::string> zeilen, bool de, bool Zeilenende = true) {
    return {de ? "Unvollständige Eingabe" : "Input incomplete !", std::move(zeilen), Zeilenende};
}

Pruefmeldung Fehlt_de(int n, int test) {
    const Groesse g = Feldtests[test - 1].fehlt;
    const std::string Q = g == Groesse::Temperatur ? "Es wurden keine Angaben zur Temperatur neu"
                          : g == Groesse::Zeitdauer ? "Es wurden keine Angaben zur Zeitdauer"
                                                    : "Es wurden keine Angaben zur Stromstärke neu";
    const std::string R = "der Zustandsänderung " + std::to_string(n) + " gemacht.";
    if (n == 1)
        return M({Q, R, test == 1 ? "Bitte vervollständigen Sie ihre Eingabe!" : "Bitte vervollständigen Sie ihre Eingabe !"},
                 true);
    return M({Q, R, "Bitte vervollständigen Sie ihre Eingabe", "oder setzen Sie die Zustandsänderung",
              "mit der ' - ' Schaltfläche inaktiv !"},
             true);
}

Pruefmeldung Fehlt_en(int n, int test) {
    const Groesse g = Feldtests[test - 1].fehlt;
    const std::string Q = g == Groesse::Temperatur ? "Temperature (new)  "
                          : g == Groesse::Zeitdauer ? "Period ( min/ sec) "
                                                    : "Current (new)  ";
    const std::string R = "of the change-of-state " + std::to_string(n) + ". ";
    if (n == 1)
        return M({"There is not input for:  ", Q, R,
                  test == 1 ? "Please complete your input " : "Please complete your input !"},
                 false, false);
    return M({"There is not input for:  ", Q, R, "Please complete your input", "or deactivate this change-of-state",
              "with the ' - ' Button !"},
             false);
}

const Pruefmeldung P_de = M({"Es wurden keine Angaben zur Zustandsänderung 1 gemacht. ",
                             "Zur Berechnung des transienten Zustandes muß mindestens eine Zustandsänderung "
                             "eingegeben werden!",
                             "Bitte vervollständigen Sie ihre Eingabe !"},
                            true, false);
const Pruefmeldung P_en = M({"There is not input for the change-of-state 1. ",
                             "For running the calculation at least one change-of-state must be added!",
                             "Please complete your input !"},
                            false, false);

// Gap test of row n = 3..6: the rows before it, and how the German text names them.
Pruefmeldung Luecke_de(int n) {
    static const char* const vorher[4][3] = {
        {"Es wurden keine Angaben zur Zustandsänderung 2  ", "Bitte vervollständigen Sie ihre Eingabe",
         "in Zustandsänderung 2"},
        {"Es wurden keine Angaben zur Zustandsänderung 2 oder 3 ", "Bitte vervollständigen Sie ihre Eingaben",
         "in Zustandsänderung 2 oder 3"},
        {"Es wurden keine Angaben zur Zustandsänderung 2,3 oder 4 ", "Bitte vervollständigen Sie ihre Eingaben",
         "in Zustandsänderung 2,3 oder 4"},
        {"Es wurden keine Angaben zur Zustandsänderung 2,3,4 oder 5", "Bitte vervollständigen Sie ihre Eingaben",
         "in Zustandsänderung 2,3,4 oder 5"}};
    const char* const* v = vorher[n - 3];
    const std::string z = std::to_string(n);
    return M({v[0], "jedoch Angaben zur Zustandsänderung " + z + " gemacht. ",
              "Zur Berechnung der transienten Zustände müssen",
              "die Zustandsänderungen lückenlos hintereinander eingegeben werden!", v[1], v[2],
              "oder setzen Sie die Zustandsänderung " + z, "mit der ' - ' Schaltfläche inaktiv !"},
             true);
}
Pruefmeldung Luecke_en(int n) {
    static const char* const zeile[4] = {"change-of-state 2 but for change-of-state 3. ",
                                         "change-of-state 2 or 3, but for change-of-state 4. ",
                                         "change-of-state 2,3 or 4 but for change-of-state 5. ",
                                         "change-of-state 2,3,4 or 5 but for change-of-state 6. "};
    return M({"There is not input for:  ", zeile[n - 3], "Please correct your input",
              "or deactivate the last change-of-state", "with the ' - ' Button !"},
             false);
}

// One refused test: message, verdict, focus; the tab stays.
void melden(const Pruefmeldung& de, const Pruefmeldung& en, ui::Control& fokus, bool& urteil) {
    Pruefmeldung_zeigen(de, en);
    urteil = false;
    fokus.SetFocus();
}

// The tests of row n in their order; the first refusal reports and ends the row.
void Zeile_pruefen(Form1& f, int n, bool& urteil) {
    const Zeile z = Zustandszeile(n);
    if (n == 1 && z.merker != 1 && z.merker != 2 && z.merker != 3) {
        melden(P_de, P_en, f.Option3(1), urteil);
        return;
    }
    if (n >= 3 && z.merker != 0) {
        for (int k = 2; k < n; ++k) {
            if (Zustandszeile(k).merker != 0) continue;
            melden(Luecke_de(n), Luecke_en(n), n == 3 ? f.Option4(1) : f.Option5(1), urteil);
            return;
        }
    }
    const ui::Array<ui::TextBox>& felder = f.Zustandsfelder(n);
    for (const Feldtest& t : Feldtests) {
        if (z.merker != t.art || !fehlt(felder, z, t.fehlt)) continue;
        melden(Fehlt_de(n, t.nr), Fehlt_en(n, t.nr), felder(t.fokus), urteil);
        return;
    }
}

}  // namespace

bool M01_transient_eingabepruefung() {
    for (int n = 1; n <= 6; ++n) Zustand16(n) = ChangeOfState{};
    bool urteil = true;
    Form1& f = ui::Default<Form1>();
    // Every row is tested, also after a refusal; rows from the first refusal on stay 0.
    for (int n = 1; n <= 6; ++n) {
        Zeile_pruefen(f, n, urteil);
        if (!urteil) continue;
        const Zeile z = Zustandszeile(n);
        ChangeOfState& c = Zustand16(n);
        c.merker = z.merker;
        c.Strom = z.Strom;
        c.Temp = z.Temp;
        // A period that is sought, or of a row not in use, is no input: where the table
        // cannot hold it, it is kept as 0.
        c.min = Ganzzahl16(z.min).value_or(0);
        c.sec = Ganzzahl16(z.sec).value_or(0);
    }
    return urteil;
}
