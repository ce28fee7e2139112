// The sheet "fixed_input" of a transient workbook: its identifier, the conductor, site
// and bundle values of every row (none may be blank) and the list of PATL preloads.
#include <cmath>

#include "excel/excel_lesen.h"
#include "excel/excel_parameter.h"
#include "excel/excel_state.h"
#include "excel/excel_texte.h"
#include "excel/excel_transient.h"
#include "excel/excel_zahlen.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"

namespace {

const std::string nl = vb::vbCrLf;
using U = Umwandlung;
using R = Sonderregel;
using parameterbau::Bereich;
using parameterbau::Code;
using parameterbau::Physik;
namespace PM = physik_meldung;

// These are read conditions. ACDC_R_Option_Merker, GMR_Merker and conductor_type come from table
// rows 27, 24 and 21, which come before every entry that tests them. Kern holds for conductor
// types 2 and 4; Stahlkern_Modell1 holds only for type 2 under model 1.
bool Immer() { return true; }
bool Modell1() { return ACDC_R_Option_Merker == 1; }
bool Modell2() { return ACDC_R_Option_Merker == 2; }
bool GMR_gegeben() { return GMR_Merker == 1; }
bool Stahlkern_Modell1() { return ACDC_R_Option_Merker == 1 && conductor_type == 2; }
bool Kern() { return conductor_type == 2 || conductor_type == 4; }

// One table entry: the cell's parameter description and the condition under which the cell is read
// at all.
struct Zeile {
    Excel_Parameter p;
    bool (*lesen)();
    // When the physical range is tested (nullptr: whenever the cell is read). The core's
    // cells are read for every conductor type, but only a core's values must be physical.
    bool (*physik_pruefen)() = nullptr;
};

// Describes a plain number cell on the given sheet row: its conversion, pointers to the global
// value and its text, and an optional special rule. Every other field starts as zero or null. The
// table adds its checks by passing the result to Bereich, Code or Physik.
Excel_Parameter Zahl(int16_t zeile, U art, void* wert, std::string* text, R regel = R::Keine) {
    Excel_Parameter p{zeile, 0, 0, 0, art, wert, text, false, 0, 0, nullptr, nullptr, nullptr, nullptr,
                      nullptr, nullptr, regel, true, false, 0, 0, nullptr};
    return p;
}

// The cells in reading order, each with the condition on values read earlier in the pass.
const std::vector<Zeile>& Zeilen() {
    // The lambda builds the table once, on the first call, and every later pass shares it. Entry
    // order is reading order, so an entry whose condition tests a flag must stay behind the entry
    // that reads that flag.
    static const std::vector<Zeile> t = [] {
        std::vector<Zeile> z{
            {Code(Zahl(21, U::Integer, &conductor_type, &conductor_type_Text), 1, 4), Immer},
            {Code(Zahl(22, U::Integer, &conductor_shape, &conductor_shape_Text), 1, 2), Immer},
            {Physik(Zahl(23, U::Double_aus_Single, &Seildurchmesser, &Seildurchmesser_Text), PM::Seildurchmesser), Immer},
            {Code(Zahl(24, U::Integer, &GMR_Merker, &GMR_Merker_Text), 0, 1), Immer},
            {Zahl(25, U::Single, &GMR, &GMR_Text, R::GMR), GMR_gegeben},
            {Code(Zahl(27, U::Integer, &ACDC_R_Option_Merker, &ACDC_R_Option_Merker_Text), 1, 2), Immer},
            {Zahl(28, U::Double_aus_Single, &DCR_20, &DCR_20_Text, R::Positiv), Modell1},
            {Bereich(Zahl(29, U::Single, &ACR_Frequenz_Qulim, &ACR_Frequenz_Qulim_Text), 0, 100), Modell2},
        };
        // Twelve alternating ACR/TACR values sit on consecutive rows: i = 0 gives row 30 (ACR1)
        // and i = 11 gives row 41 (TACR6). All are read only under model 2. The two arrays must
        // stay in the same order.
        float* acr[12] = {&ACR1, &TACR1, &ACR2, &TACR2, &ACR3, &TACR3, &ACR4, &TACR4, &ACR5, &TACR5, &ACR6, &TACR6};
        std::string* acr_text[12] = {&ACR1_Text, &TACR1_Text, &ACR2_Text, &TACR2_Text, &ACR3_Text, &TACR3_Text,
                                     &ACR4_Text, &TACR4_Text, &ACR5_Text, &TACR5_Text, &ACR6_Text, &TACR6_Text};
        for (int i = 0; i < 12; ++i)
            z.push_back({Zahl(static_cast<int16_t>(30 + i), U::Single, acr[i], acr_text[i]), Modell2});
        // Continues at row 43; this table does not read rows 26, 42 or 59.
        const std::vector<Zeile> rest{
            {Bereich(Zahl(43, U::Integer, &DrahtzahlLeiter, &DrahtzahlLeiter_Text, R::Drahtzahl), 1, 500), Immer},
            {Physik(Zahl(44, U::Double_aus_Single, &DrahtdurchmesserLeiter, &DrahtdurchmesserLeiter_Text),
                    PM::Drahtdurchmesser),
             Immer},
            {Zahl(45, U::Integer, &DrahtlagenzahlLeiter, &DrahtlagenzahlLeiter_Text, R::Lagen), Stahlkern_Modell1},
            {Physik(Zahl(46, U::Double_aus_Single, &Mantelquerschnitt, &Mantelquerschnitt_Text), PM::Querschnitt), Modell1},
            {Physik(Zahl(47, U::Double_aus_Single, &Dichte_Leiterwerkstoff1, &Dichte_Leiterwerkstoff1_Text), PM::Dichte),
             Immer},
            {Physik(Zahl(48, U::Double_aus_Single, &c_leiter20, &c_leiter20_Text), PM::Waermekapazitaet), Immer},
            {Zahl(49, U::Double_aus_Single, &beta_leiter20, &beta_leiter20_Text), Immer},
            {Zahl(50, U::Double_aus_Single, &DC_Resist_Leiter, &DC_Resist_Leiter_Text, R::Positiv), Modell1},
            {Zahl(51, U::Double_aus_Single, &T_Koeff_DC_Resist_Leiter_linear, &T_Koeff_DC_Resist_Leiter_linear_Text),
             Modell1},
            {Zahl(52, U::Double_aus_Single, &T_Koeff_DC_Resist_Leiter_quadrat,
                  &T_Koeff_DC_Resist_Leiter_quadrat_Text),
             Modell1},
            {Physik(Zahl(53, U::Double_aus_Single, &KerndurchmesserTraeger, &KerndurchmesserTraeger_Text),
                    PM::Kerndurchmesser),
             Kern},
            {Bereich(Zahl(54, U::Integer, &DrahtzahlTraeger, &DrahtzahlTraeger_Text, R::Drahtzahl), 1, 100), Immer},
            {Physik(Zahl(55, U::Double_aus_Single, &DrahtdurchmesserTraeger, &DrahtdurchmesserTraeger_Text),
                    PM::Drahtdurchmesser_Kern),
             Immer, Kern},
            {Physik(Zahl(56, U::Double_aus_Single, &Dichte_traegerwerkstoff1, &Dichte_traegerwerkstoff1_Text),
                    PM::Dichte_Kern),
             Immer, Kern},
            {Physik(Zahl(57, U::Double_aus_Single, &c_traeger20, &c_traeger20_Text), PM::Waermekapazitaet_Kern), Immer,
             Kern},
            {Zahl(58, U::Double_aus_Single, &beta_traeger20, &beta_traeger20_Text), Immer},
            {Zahl(60, U::Single, &radialthermalconductivity_unter_KPT, &radialthermalconductivity_unter_KPT_Text),
             Immer},
            {Zahl(61, U::Single, &KniepunktTemperatur, &KniepunktTemperatur_Text), Kern},
            {Zahl(62, U::Single, &radialthermalconductivity_ueber_KPT, &radialthermalconductivity_ueber_KPT_Text),
             Kern},
        };
        // Appended after the ACR rows so the vector keeps ascending row order.
        z.insert(z.end(), rest.begin(), rest.end());
        return z;
    }();
    return t;
}

// Each line list ends with nullptr. The box is shown when a frequency read successfully lies
// outside 0 to 61.
const char* const Frequenz_de[] = {"Die Berechnungen nach Cigre TB 601", "können nur für Frequenzen von: ",
                                   " 0 bis 60 Hz oder Gleichstrom (0 Hz) durchgeführt werden.",
                                   "Bitte ändern sie den Wert der Netzfrequenz.", nullptr};
const char* const Frequenz_en[] = {"Calculations by Cigre TB 601 can only be carried out",
                                   "for frequencies from 0 Hz (DC) to 60 Hz. ",
                                   "Please correct your input for frequency ", nullptr};
const Excel_Box Box_Frequenz{Frequenz_de, Frequenz_en, "Unzulässige Eingabe", "Input incorrect !"};

// The detail of a blank site cell: three lines.
void Leer_Detail(const char* const de[3], const char* const en[3]) {
    // LangId 1 picks the German lines and 2 the English ones. Any other value only empties
    // Meldungstext_Excel and leaves Eingabemeldung as it was. Null lines are skipped, so
    // anzahl_de, whose third line is null, gives two CRLF-ended lines.
    const char* const* z = LangId == 1 ? de : (LangId == 2 ? en : nullptr);
    Meldungstext_Excel = "";
    if (!z) return;
    Eingabemeldung = "";
    for (int i = 0; i < 3; ++i)
        if (z[i]) Eingabemeldung += std::string(z[i]) + nl;
    Meldungstext_Excel = Eingabemeldung;
}

// A site cell: blank refused with its own detail, the rest by the parameter's rule.
bool Standort_lesen(const Excel_Parameter& p, const char* const de[3], const char* const en[3]) {
    // Excel_Zeile and Excel_Spalte are set before reading so the globals name the cell being
    // checked. Site values are in column 3 of the row held in zeile_fix.
    Excel_Zeile = p.zeile_fix;
    Excel_Spalte = 3;
    const std::string text = Excel_Zelltext_lesen(Excel_Zeile, Excel_Spalte);
    // A filled cell goes through the parameter's own checks and their result is returned. Only a
    // blank cell gets the site-specific detail.
    if (!text.empty()) return Excel_Parameter_lesen(p, Excel_Blatt::Fix, false);
    *p.text = "";
    Leer_Detail(de, en);
    Excel_Zelle_ablehnen(text);
    // A blank value is zeroed: written as int16_t for Integer parameters and as double otherwise,
    // so wert must point to a variable of that type. The height (rule Hoehe) keeps its previous
    // value.
    if (p.regel != R::Hoehe) {
        if (p.art == U::Integer) *static_cast<int16_t*>(p.wert) = 0;
        else *static_cast<double*>(p.wert) = 0;
    }
    return false;
}

void Standort() {
    // The parameters and detail lines are function statics, built on the first call only.
    static const Excel_Parameter hoehe =
        Bereich(Zahl(11, U::Double_aus_Single, &Hoehe_ueber_NN, &Hoehe_ueber_NN_Text, R::Hoehe), 0, 4500,
                "Maximalwert Höhe = 4500 m über N.N. , Minimalwert = 0 !", nullptr,
                "Maximum value: height above sea level = 4500 m , minimum value = 0 !", nullptr);
    static const char* const hoehe_de[3] = {"Es wurde keine Eingabe gemacht bei:", "Höhe der Freileitung über N.N.",
                                            "Bitte ergänzen Sie die Eingabe."};
    static const char* const hoehe_en[3] = {"There is no input data for", "prox. altitude overhead line above sea level",
                                            "Please correct your input"};
    Standort_lesen(hoehe, hoehe_de, hoehe_en);

    static const Excel_Parameter frequenz = Zahl(13, U::Double_aus_Single, &Netzfrequenz, &Netzfrequenz_Text);
    static const char* const frequenz_de[3] = {"Es wurde keine Eingabe gemacht bei:", "Netzfrequenz",
                                               "Bitte ergänzen Sie die Eingabe."};
    static const char* const frequenz_en[3] = {"There is no input data for:", "grid frequency",
                                               "Please correct your input"};
    // Because a blank cell yields false, the range test runs only after a successful read, on the
    // value cast to float. For example, 50 and 61 pass, 62 and -1 fail, and NaN fails because both
    // comparisons are false. On failure the box is shown and the cell is rejected with its own
    // text while Meldungstext_Excel is empty; then the value and text are cleared.
    if (Standort_lesen(frequenz, frequenz_de, frequenz_en) &&
        !(static_cast<float>(Netzfrequenz) >= 0 && static_cast<float>(Netzfrequenz) <= 61)) {
        Excel_Box_zeigen(Box_Frequenz);
        const std::string text = Netzfrequenz_Text;
        Meldungstext_Excel = "";
        Excel_Zelle_ablehnen(text);
        Netzfrequenz = 0;
        Netzfrequenz_Text = "";
    }

    static const Excel_Parameter anzahl =
        Bereich(Zahl(14, U::Integer, &Anzahl_Teilleiter, &Anzahl_Teilleiter_Text, R::Anzahl), 1, 8,
                "Minimalwert für Anzahl Teilleiter beträgt 1", "Maximalwert für Anzahl Teilleiter beträgt 8.",
                "Minimum value for number of conductors is 1", "maximum value for number of conductors is 8");
    static const char* const anzahl_de[3] = {"Es wurde keine Angabe für Anzahl Teilleiter gemacht",
                                             "Bitte ergänzen Sie ihre Eingabe.", nullptr};
    static const char* const anzahl_en[3] = {"There is no input data for:", "Number of conductors",
                                             "Please correct your input data"};
    Standort_lesen(anzahl, anzahl_de, anzahl_en);
}

// Gives a refused preload percentage the same three-line detail as a blank site cell.
void Detail_Prozent(const char* const de[3], const char* const en[3]) { Leer_Detail(de, en); }

void Vorlasten() {
    static const char* const erste_de[3] = {"Es muss mindestens ein bzw der erste PATL 1 Prozentwert",
                                            "im Wertebereich zwischen 1 und 99 %",
                                            "als Eingabewert für TATL-Berechnungen angegeben werden."};
    static const char* const erste_en[3] = {"At least one / the first PATL 1 percentage value",
                                            "in the  range between 1 and 99 % must be specified",
                                            "as input value for TATL calculations."};
    static const char* const weitere_de[3] = {"Eingabewert liegt nicht im Bereich 1 - 99 ( Prozent)",
                                              "oder es wurde ein Wert", "mit Punkt- statt Kommazeichen eingegeben."};
    static const char* const weitere_en[3] = {"Input value is not in the range 1 - 99 (percent)",
                                              "or a value with a point instead of a comma", "was entered."};
    // Every preload and the count are reset first, so a list shorter than in a previous run leaves
    // no stale percentages.
    Excel_trans_PATL_Prozent_Text = "";
    for (int k = 1; k <= 20; ++k) Excel_trans_PATL_Prozent(k) = 0;
    Excel_trans_PATL_Index = 0;
    Excel_trans_PATL_Anzahl = 0;
    for (int16_t k = 1; k <= 20; ++k) {
        Excel_trans_PATL_Index = k;
        // Once the end of the list is found, the remaining entries up to 20 are only zeroed and
        // their cells are not read. The caller resets Excel_trans_PATL_Ende_Merker to 0 before
        // this runs.
        if (Excel_trans_PATL_Ende_Merker == 1) {
            Excel_trans_PATL_Prozent(k) = 0;
            continue;
        }
        // Preload k sits in column 3, row 63 + k, so the preloads occupy rows 64 to 83.
        Excel_Zeile = 63 + k;
        Excel_Spalte = 3;
        Meldungstext_Excel = "";
        const std::string text = Excel_Zelltext_lesen(Excel_Zeile, Excel_Spalte);
        Excel_trans_PATL_Prozent_Text = text;
        const std::optional<double> v = Excel_als_Single(text);
        // The first percentage is required. A blank or non-numeric first cell is refused with the
        // erste detail and leaves the count at 0, whereas a blank later cell ends the list.
        if (k == 1) {
            // The nearest whole number, halves to even, decides (0,6 passes, 99,5 not).
            const double ganz = v ? std::nearbyint(*v) : 0;
            if (Excel_Zahlformat_ok(text) && v && ganz >= 1 && ganz <= 99) {
                // The value is stored unrounded; rounding only decides whether it is accepted.
                Excel_trans_PATL_Prozent(1) = static_cast<float>(*v);
                Excel_trans_PATL_Anzahl = 1;
            } else {
                Detail_Prozent(erste_de, erste_en);
                Excel_Zelle_ablehnen(text);
                Excel_trans_PATL_Prozent_Text = "";
                Excel_trans_PATL_Prozent(1) = 0;
            }
            continue;
        }
        // A blank or non-numeric cell after the first ends the list, and the count becomes k - 1.
        // For example, values in rows 64 to 66 and a blank row 67 give k = 4 and a count of 3.
        if (text.empty() || !vb::IsNumeric(text)) {
            Excel_trans_PATL_Anzahl = static_cast<int16_t>(k - 1);
            Excel_trans_PATL_Ende_Merker = 1;
            continue;
        }
        // Later values are compared unrounded: 0,6 is refused here though it would pass as the
        // first value, 99 passes and 99,5 fails.
        const float f = v ? static_cast<float>(*v) : 0.0f;
        if (!Excel_Zahlformat_ok(text) || !v || f < 1 || f > 99) {
            Detail_Prozent(weitere_de, weitere_en);
            // This rejection is reported with a fixed label instead of the cell's text. The entry
            // is zeroed, the count stays unchanged and reading goes on with the next row.
            Excel_Zelle_ablehnen("PATL EingabeProzent");
            Excel_trans_PATL_Prozent_Text = "";
            Excel_trans_PATL_Prozent(k) = 0;
            continue;
        }
        Excel_trans_PATL_Prozent(k) = f;
        Excel_trans_PATL_Anzahl = k;
    }
    // The index ends at 21, one past the last entry, whether or not the list ended early.
    Excel_trans_PATL_Index = 21;
}

// Chooses between two messages: one for the four identifiers of static-calculation workbooks,
// which names them, and one for any other identifier. With LangId neither 1 nor 2, Meldungstext
// keeps its earlier content and that is what gets copied.
void Kennung_ablehnen(const std::string& text) {
    const bool stationaer = text == "DS80b_G_Conductor_var" || text == "DS80b_E_Conductor_var" ||
                            text == "DS80b_G_Conductor_fix" || text == "DS80b_E_Conductor_fix";
    const std::string nn = nl + nl;
    if (LangId == 1) {
        Meldungstext = stationaer
            ? "Es wurde die Vorauswahl: Transiente Berechnung mit Excel-Sheet gewählt" + nl +
                  "von Leiterdaten in Arbeitsblatt < variable_input_result > getroffen," + nl +
                  "jedoch eine Excel-Arbeitsmappe für statische Berechnung mit der Datenblattkennung (Zelle B2):" + nn +
                  "DS80b_G_Conductor_var oder DS80b_E_Conductor_var" + nn + "oder" + nn +
                  "DS80b_G_Conductor_fix oder DS80b_E_Conductor_fix" + nn + "augewählt." + nn +
                  "Bitte wählen sie eine Excel-Arbeitsmappe mit der der Datenblattkennung (Zelle B2):" + nn +
                  "DS81a_G_Conductor_fix_transient" + nn + "oder" + nn + "DS81a_E_Conductor_fix_transient" + nn + "aus."
            : "Es wurde die Vorauswahl: Transiente Berechnung mit Excel-Sheet gewählt" + nl +
                  "jedoch keine Excel-Arbeitsmappe für transiente Berechnung mit der Datenblattkennung (Zelle B2):" +
                  nn + "DS81a_G_Conductor_fix_transient oder DS81a_E_Conductor_fix_transient gewählt." + nn +
                  "Bitte wählen sie eine Excel-Arbeitsmappe mit der der Datenblattkennung (Zelle B2):" + nn +
                  "DS81a_G_Conductor_fix_transient" + nn + "oder" + nn + "DS81a_E_Conductor_fix_transient" + nn;
    } else if (LangId == 2) {
        Meldungstext = stationaer
            ? "The preselection was made: Transient calculation with Excel sheet" + nl +
                  "but an Excel workbook for static calculation with the data sheet identifier (cell B2):" + nn +
                  "DS80b_G_Conductor_var or DS80b_E_Conductor_var" + nn + "or" + nn +
                  "DS80b_G_Conductor_fix or DS80b_E_Conductor_fix" + nn + "was selected." + nn +
                  "Please select an Excel workbook with the data sheet ID (cell B2):" + nn +
                  "DS81a_G_Conductor_fix_transient" + nn + "or" + nn + "DS81a_E_Conductor_fix_transient" + nn
            : "The preselection was made: Transient calculation with Excel sheet" + nl +
                  "but no Excel workbook for transient calculation with the data sheet identifier (cell B2):" + nn +
                  "DS81a_G_Conductor_fix_transient or DS81a_E_Conductor_fix_transient was selected." + nn +
                  "Please select an Excel workbook with the data sheet identifier (cell B2):" + nn +
                  "DS81a_G_Conductor_fix_transient" + nn + "or" + nn + "DS81a_E_Conductor_fix_transient" + nn;
    }
    Meldungstext_Excel = Meldungstext;
    Excel_Zelle_ablehnen(text);
}

// Keeps a flag and its text in step; the text is CStr of the value.
void Setzen(int16_t& merker, std::string& text, int16_t wert) {
    merker = wert;
    text = vb::CStr(static_cast<int32_t>(wert));
}

// The batch calculates by TB 601 alone; only the values in memory change, and the frame
// gives the user's gravity, formula and summer-time settings back when the batch ends.
void Einstellungen_setzen() {
    // Only the TB 601 calculation stays on; the gravity, formula and summer-time flags are all set
    // to 1.
    Setzen(rechnung_cigre601_merker, rechnung_cigre601_merker_Text, 1);
    Setzen(rechnung_cigre207_merker, rechnung_cigre207_merker_Text, 0);
    Setzen(rechnung_kirn_merker, rechnung_kirn_merker_Text, 0);
    Setzen(rechnung_webs_merker, rechnung_webs_merker_Text, 0);
    Setzen(rechnung_TBB_merker, rechnung_TBB_merker_Text, 0);
    Setzen(Gravi_merker, Gravi_merker_Text, 1);
    Setzen(Formel_merker, Formel_merker_Text, 1);
    Setzen(wzsz_merker, wzsz_merker_Text, 1);
}

}  // namespace

void S_102_io_excel_Fixed_input_einlesen_pruefen_transient() {
    // Eingabe_ok starts true. The fixed-sheet reading below runs only while it is still nonzero
    // after the identifier check.
    Eingabe_ok = vbTrue;
    Excel_Zeile = 2;
    Excel_Spalte = 2;
    Meldungstext_Excel = "";
    // The identifier is cell B2 (row 2, column 2). Only the two transient identifiers pass without
    // rejection.
    Excel_Datenblatt_Kennung = Excel_Zelltext_lesen(Excel_Zeile, Excel_Spalte);
    if (Excel_Datenblatt_Kennung != "DS81a_G_Conductor_fix_transient" &&
        Excel_Datenblatt_Kennung != "DS81a_E_Conductor_fix_transient")
        Kennung_ablehnen(Excel_Datenblatt_Kennung);
    // Cleared before Vorlasten so that an end of list found in an earlier run does not stop this
    // one.
    Excel_trans_PATL_Ende_Merker = 0;
    if (Eingabe_ok != 0) {
        Einstellungen_setzen();
        // Site cells come first, then the table, then the preload list. The table's conditions
        // depend only on values read within the table itself.
        Standort();
        for (const Zeile& z : Zeilen()) {
            if (!z.lesen()) continue;
            // The parameter is copied, so dropping the physical check for this read leaves the
            // shared static entry unchanged for later passes.
            Excel_Parameter p = z.p;
            if (z.physik_pruefen && !z.physik_pruefen()) p.physik = nullptr;
            // The result is not used here: every table cell whose condition holds is read, whether
            // or not an earlier one was refused.
            Excel_Parameter_lesen(p, Excel_Blatt::Fix, false);
        }
        Vorlasten();
    }
    // Reached on every normal return, including when the identifier was refused.
    sys::Ui().SetMousePointer(sys::vbArrow);
}
