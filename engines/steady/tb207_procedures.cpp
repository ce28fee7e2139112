// The heat-term procedures of the Cigre TB 207 / tubular-busbar module: each
// evaluates its pure term and reports a failure by calculation mode.
#include "engines/steady/range_question.h"
#include "engines/steady/tb207_module.h"
#include "engines/steady/tb207_report.h"
#include "engines/steady/tb207_terms.h"
#include "excel/excel_close.h"
#include "frame/mod01.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"
#include "platform/vb/vb_math.h"

namespace {

// Run-time errors the Joule terms report as "no usable result".
bool IsArithmeticError(const vb::VbError& e) {
    return e.number() == vb::errDivByZero || e.number() == vb::errInvalidCall || e.number() == vb::errOverflow;
}

// A term procedure around its pure function: a run-time error shows the error-number
// message under the title in mode 1 and sets the error text.
template <class F>
double Term(const char* title, const char* errorText, const char* rowWord, F f) {
    try {
        return f();
    } catch (const vb::VbError& e) {
        Tb207Fail(errorText, [&] { Tb207RunTimeErrorMessage(e, rowWord, title); });
        return 0;
    }
}

// The Joule terms: division by zero, an invalid argument or an overflow show the
// no-result message instead of the error number.
template <class F>
double JouleTerm(const char* title, F f) {
    try {
        return f();
    } catch (const vb::VbError& e) {
        if (IsArithmeticError(e))
            Tb207Fail(title, [&] { ST_M01_CigreTB207_no_result_message(title); });
        else
            Tb207Fail(title, [&] { Tb207RunTimeErrorMessage(e, " at row ", title); });
        return 0;
    } catch (const tb207::InnerHalvingFailed&) {
        Tb207Fail(title, [&] { ST_M01_CigreTB207_no_result_message(title); });
        return 0;
    }
}

void RangeWarningMessage(tb207::Range range) {
    using vb::vbCrLf;
    if (range == tb207::Range::Reynolds) {
        if (LangId == 1) {
            Meldungstext = "Reynoldszahl ist größer als 50000." + vbCrLf;
            Meldungstext += "Dieser Wert befindet sich außerhalb des in Cigre TB 207 definierten Bereiches für laminare Strömungen." + vbCrLf;
            Meldungstext += "Bitte verringern sie den  zugrundeliegende Wert der Windgeschwindigkeit." + vbCrLf;
            Meldungstext += "und starten die Berechnung mit korrigierten Werten neu !" + vbCrLf;
            Meldungstext += "oder führen sie alternativ die Berechnung mit Webs oder Cigre TB 601 durch !" + vbCrLf;
            Meldungstext += " " + vbCrLf;
            Meldungstext += "Wollen Sie das Programm abbrechen bzw. beenden? ";
        } else if (LangId == 2) {
            Meldungstext = "Reynolds number is bigger than 50000 ." + vbCrLf;
            Meldungstext += "This value is beyond the defined range of Cigre TB 207." + vbCrLf;
            Meldungstext += "for perpenticular flow / high windspeeds." + vbCrLf;
            Meldungstext += "Please reduce windspeed in your input data " + vbCrLf;
            Meldungstext += "and start a new caculation with adjusted values !" + vbCrLf;
            Meldungstext += "or use Webs or Cigre TB 601 for this calculation !" + vbCrLf;
            Meldungstext += " " + vbCrLf;
            Meldungstext += "Do you want to close the application ?";
        }
    } else {
        if (LangId == 1) {
            Meldungstext = "Produkt aus Prandtl- u. Grashofzahl ist größer als 10^6 ." + vbCrLf;
            Meldungstext += "Dieser Wert befindet sich außerhalb des in Cigre TB 207 definierten Bereiches." + vbCrLf;
            Meldungstext += "Bitte überprüfen Sie ihre Eingabedaten auf Realitätsnähe" + vbCrLf;
            Meldungstext += "und starten die Berechnung mit korrigierten Werten neu !" + vbCrLf;
            Meldungstext += " " + vbCrLf;
            Meldungstext += "Wollen Sie das Programm abbrechen bzw. beenden? ";
        } else if (LangId == 2) {
            Meldungstext = "The product from Prandtl & Grashof numbers is bigger than 10^6 ." + vbCrLf;
            Meldungstext += "This value is beyond the defined range of Cigre TB 207." + vbCrLf;
            Meldungstext += "Please check your input data " + vbCrLf;
            Meldungstext += "and start a new caculation with adjusted values !" + vbCrLf;
            Meldungstext += " " + vbCrLf;
            Meldungstext += "Do you want to close the application ?";
        }
    }
}

// The range warning of the convective term: a Yes/No question in mode 1 (Yes ends
// the program), the error text alone in mode 2, the end of the program otherwise.
void RangeWarning(tb207::Range range) {
    if (Berechnungsmodus == 1) {
        ST_CigreTB207_Fehlertext = "ST_F03_CigreTB207_PC_steady ";
        RangeWarningMessage(range);
        Programm_beenden_fragen("Funktion: ST_F03_CigreTB207_PC_steady");
    } else if (Berechnungsmodus == 2) {
        ST_CigreTB207_Fehlertext = "ST_F03_CigreTB207_PC_steady";
    } else {
        Excel_close();
        sys::End();
    }
}

void FrequencyMessage() {
    using vb::vbCrLf;
    if (LangId == 1) {
        Eingabemeldung = "Berechnungen für Kreisringstromschienen können nur für Netzfrequenzen " + vbCrLf;
        Eingabemeldung += "von 50 Hz bis 60 Hz oder Gleichstrom 0 Hz durchgeführt werden." + vbCrLf;
        Eingabemeldung += "Bitte koorigieren sie die Eingabe der Netzfrquenz." + vbCrLf;
        sys::MsgBox(Eingabemeldung, sys::vbCritical + sys::vbOKOnly, "Falsche Eingabe");
    } else if (LangId == 2) {
        Eingabemeldung = "Calculations for tubular busbars can only be carried out" + vbCrLf;
        Eingabemeldung += "for frequencies from 50Hz - 60 Hz and 0 Hz (DC): " + vbCrLf;
        Eingabemeldung += "Please correcht your input for frequency " + vbCrLf;
        sys::MsgBox(Eingabemeldung, sys::vbCritical + sys::vbOKOnly, "Input incorrecht !");
    }
}

}  // namespace

// ---- Cigre TB 207 ----------------------------------------------------------------------

double ST_F01_CigreTB207_PJ_steady(double I, double R20, double alpha, double T, int16_t conductor_type,
                                   int16_t n_layers, double A_mm2) {
    return JouleTerm("ST_F01_CigreTB207_PJ_steady",
                     [&] { return tb207::PJ(I, R20, alpha, T, conductor_type, n_layers, A_mm2); });
}

double ST_F02_CigreTB207_PS_steady(double alpha_s, double G, double D) {
    return Term("ST_F02_CigreTB207_PS_steady", "ST_F02_CigreTB207_PS_steady", " at row ",
                [&] { return vb::CheckFinite(tb207::PS(alpha_s, G, D)); });
}

double ST_F03_CigreTB207_PC_steady(double V, double delta, double T, double Ta, double y, double D, double d,
                                   double g, Tb207Ranges ranges, const tb207::Fixed* fixed) {
    const bool nearestBand = ranges == Tb207Ranges::NearestBand;
    tb207::Convection c;
    try {
        c = tb207::PC(V, delta, T, Ta, y, D, d, g, nearestBand, fixed);
    } catch (const vb::VbError& e) {
        Tb207Fail("ST_F03_CigreTB207_PC_steady",
                  [&] { Tb207RunTimeErrorMessage(e, " in row ", " ST_F03_CigreTB207_PC_steady"); });
        return 0;
    }
    if (c.range != tb207::Range::Inside && !nearestBand) {
        RangeWarning(c.range);
        return 0;
    }
    return c.PC;
}

double ST_F04_CigreTB207_PR_steady(double D, double epsilon, double T, double Ta, const tb207::Fixed* fixed) {
    return Term(" ST_F04_CigreTB207_PR_steady", "ST_F04_CigreTB207_PR_steady", " at row ", [&] {
        return fixed && fixed->valid ? tb207::PR(*fixed, T) : tb207::PR(D, epsilon, T, Ta);
    });
}

// ---- Tubular busbar ------------------------------------------------------------------

double ST_F01_TBB_PJ_steady(double I, double f, double R20, double alpha, double T) {
    double k = 0;
    if (!tbb::AcFactor(f, &k)) {
        FrequencyMessage();  // in every mode, also in a batch
        if (Berechnungsmodus == 1 || Berechnungsmodus == 2) {
            ST_CigreTB207_Fehlertext = "ST_F01_TBB_PJ_steady";
        } else {
            Excel_close();
            sys::End();
        }
        return 0;
    }
    return JouleTerm("ST_F01_TBB_PJ_steady", [&] { return vb::CheckFinite(tbb::PJ(I, k, R20, alpha, T)); });
}

double ST_F02_CigreTBB_PS_steady(double alpha_s, double G, double D) {
    return Term("ST_F02_CigreTBB_PS_steady", "ST_F02_CigreTBB_PS_steady", " at row ",
                [&] { return vb::CheckFinite(tbb::PS(alpha_s, G, D)); });
}

double ST_F03_TBB_PC_steady(int16_t model, double V, double delta, double T, double Ta, double y, double D,
                            double g, const tbb::Fixed* fixed) {
    return Term(" ST_F03_TBB_PC_steady", "ST_F03_TBB_PC_steady", " in row ",
                [&] { return tbb::PC(model, V, delta, T, Ta, y, D, g, fixed); });
}

double ST_F04_TBB_PR_steady(double D, double epsilon, double T, double Ta, const tbb::Fixed* fixed) {
    return Term("ST_F04_TBB_PR_steady", "ST_F04_TBB_PR_steady", " at row ", [&] {
        return fixed && fixed->valid ? tbb::PR(*fixed, T) : tbb::PR(D, epsilon, T, Ta);
    });
}
