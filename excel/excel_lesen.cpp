// One parameter cell: format test, conversion, range and the rules of single parameters.
#include "excel/excel_lesen.h"

#include <cmath>
#include <optional>

#include "excel/excel_batch_stat.h"
#include "excel/excel_state.h"
#include "excel/excel_texte.h"
#include "excel/excel_verbindung.h"
#include "excel/excel_zahlen.h"
#include "frame/mod01.h"
#include "platform/vb/vb.h"

namespace {

void Wert_setzen(const Excel_Parameter& p, double v) {
    switch (p.art) {
        case Umwandlung::Double_aus_Single: *static_cast<double*>(p.wert) = v; break;
        case Umwandlung::Single: *static_cast<float*>(p.wert) = static_cast<float>(v); break;
        case Umwandlung::Integer: *static_cast<int16_t*>(p.wert) = static_cast<int16_t>(v); break;
        case Umwandlung::Long: *static_cast<int32_t*>(p.wert) = static_cast<int32_t>(v); break;
    }
}

// Text twin and value cleared after a refusal; the altitude keeps both.
void Aufraeumen(const Excel_Parameter& p) {
    if (p.regel == Sonderregel::Hoehe) return;
    *p.text = "";
    Wert_setzen(p, 0);
    if (p.regel == Sonderregel::Seilrichtung) {
        Winkel_S_S = 0;
        Winkel_S_S_Text = "";
    } else if (p.regel == Sonderregel::Windrichtung) {
        Winkel_W_S = 0;
        Winkel_W_S_Text = "";
    }
}

void Ablehnen(const Excel_Parameter& p, const std::string& text) {
    Excel_Zelle_ablehnen(text);
    Aufraeumen(p);
}

void Detail_setzen(const char* z1, const char* z2) {
    if (!z1) return;
    Meldungstext = std::string(z1) + vb::vbCrLf;
    Meldungstext_Excel = Meldungstext;
    if (z2) Meldungstext_Excel += std::string(z2) + vb::vbCrLf;
}

// The lines of the ends, where the range comes from the table of physical ranges.
void Detail_setzen(const char* z1, const char* z2, const Physikalischer_Bereich* b) {
    if (!b || !z1) return Detail_setzen(z1, z2);
    const std::string e1 = Bereichstext(z1, *b), e2 = z2 ? Bereichstext(z2, *b) : std::string();
    Detail_setzen(e1.c_str(), z2 ? e2.c_str() : nullptr);
}

void Bereichsdetail(const Excel_Parameter& p, Excel_Blatt blatt) {
    const bool zeile = blatt == Excel_Blatt::Zeile;
    if (LangId == 1) Detail_setzen(zeile && p.zeile_de1 ? p.zeile_de1 : p.de1, p.de2, p.physik_bereich);
    else if (LangId == 2) Detail_setzen(p.en1, zeile && p.zeile_en2 ? p.zeile_en2 : p.en2, p.physik_bereich);
}

// The frequency tests in their order; the number of the failing test, 0 when none fails.
int Frequenztest(double f) {
    if ((Excel_TB207() || Excel_Kirn()) && !(f >= 49 && f <= 61)) return 1;
    if (Excel_TBB() && !((f >= 0 && f <= 1) || (f >= 49 && f <= 61))) return 2;
    if ((Excel_TB601() || Excel_Webs()) && !(f >= 0 && f <= 61)) return 3;
    return 0;
}

bool Im_Bereich(const Excel_Parameter& p, double v, Excel_Blatt blatt) {
    if (blatt == Excel_Blatt::Fix)
        // fixed_input compares at the precision of the value read.
        return static_cast<float>(v) >= static_cast<float>(p.min) && static_cast<float>(v) <= static_cast<float>(p.max);
    return v >= p.min && v <= p.max;
}

bool Format_ok(const Excel_Parameter& p, const std::string& text, Excel_Blatt blatt, bool cvar) {
    const bool punkt_erlaubt = (blatt == Excel_Blatt::Fix && p.regel == Sonderregel::Code) ||
                               (blatt == Excel_Blatt::Zeile && p.punkt_in_zeilen);
    if (punkt_erlaubt) return !text.empty() && vb::IsNumeric(text);
    // Wind speed in rows with conductor data: the other separator may open the text (".5").
    if (blatt == Excel_Blatt::Zeile && cvar && p.index == 5 && !text.empty()) {
        const char fremd = vb::DecimalSeparator() == ',' ? '.' : ',';
        if (text[0] == fremd && text.find(fremd, 1) == std::string::npos) return vb::IsNumeric(text);
    }
    return Excel_Zahlformat_ok(text);
}

}  // namespace

std::string Excel_Zelltext_lesen(int32_t zeile, int32_t spalte) {
    return Excel_Zelltext(Excel_Zelle_lesen(zeile, spalte));
}

void Excel_Zelle_ablehnen(const std::string& text) {
    S_05_io_excel_Fehlermeldung_Zelle(Excel_Zeile, Excel_Spalte, text, Meldungstext_Excel);
    Eingabe_ok = vbFalse;
}

void Excel_Physik_Detail(const Physik_Meldung& m) {
    const char* const* zeilen = LangId == 1 ? m.de : (LangId == 2 ? m.en : nullptr);
    if (!zeilen) return;
    Detail_setzen(zeilen[0], zeilen[1], &m.bereich);
}

bool Excel_Parameter_lesen(const Excel_Parameter& p, Excel_Blatt blatt, bool cvar) {
    const bool fix = blatt == Excel_Blatt::Fix;
    Excel_Zeile = fix ? p.zeile_fix : static_cast<int32_t>(Excel_Datenzeile);
    Excel_Spalte = fix ? 3 : (cvar ? p.spalte_cvar : p.spalte_cfix);
    Meldungstext_Excel = "";
    const std::string text = Excel_Zelltext_lesen(Excel_Zeile, Excel_Spalte);
    *p.text = text;

    if (text.empty() && fix && (!p.leiterdaten || cvar)) {
        Excel_variabel_Merker[p.index] = 2;
        return false;
    }
    if (!Format_ok(p, text, blatt, cvar)) {
        Ablehnen(p, text);
        return false;
    }

    // Conversion: a value beyond its type is refused like a text that is no number.
    std::optional<double> wert;
    const bool ganz = p.art == Umwandlung::Integer || p.art == Umwandlung::Long;
    if (p.regel == Sonderregel::Anzahl) {
        const std::optional<double> s = Excel_als_Single(text);
        if (s && *s != std::floor(*s)) {
            if (LangId == 1) Detail_setzen(Excel_Anzahl_ganzzahlig_de[0], Excel_Anzahl_ganzzahlig_de[1]);
            else if (LangId == 2) Detail_setzen(Excel_Anzahl_ganzzahlig_en, nullptr);
            Ablehnen(p, text);
            return false;
        }
        if (s && std::fabs(*s) <= 32767) wert = *s;
    } else if (ganz) {
        const std::optional<double> s = Excel_als_Single(text);
        if (s && std::fabs(*s) < 32767.5) wert = vb::CInt(*s);
    } else {
        wert = Excel_als_Single(text);
    }
    if (!wert) {
        Ablehnen(p, text);
        return false;
    }
    const double v = *wert;

    switch (p.regel) {
        case Sonderregel::Frequenz:
            if (const int test = Frequenztest(v)) {
                Excel_Box_zeigen(Excel_Box_Frequenz[test - 1]);
                Ablehnen(p, text);
                return false;
            }
            break;
        case Sonderregel::Strahlung:
            if (!fix && !Im_Bereich(p, v, blatt)) {
                Excel_Box_zeigen(Excel_Box_Strahlung);
                Ablehnen(p, text);
                return false;
            }
            break;
        case Sonderregel::Code:
            // Rows check only the number form, except the resistance model.
            if ((fix || p.index == 50) && (v < p.code_min || v > p.code_max)) {
                Ablehnen(p, text);
                return false;
            }
            break;
        case Sonderregel::GMR: {
            // In rows the diameter is that of the same row (its column comes first).
            const double r = Seildurchmesser / 2;
            const float unten = static_cast<float>(r * 0.01);
            const float oben = static_cast<float>(r * 1.1);
            const float g = static_cast<float>(v);
            if (!(g > 0 && g >= unten && g < oben)) {
                Ablehnen(p, text);
                return false;
            }
            break;
        }
        case Sonderregel::Positiv:
            if (!(v > 0)) {
                Ablehnen(p, text);
                return false;
            }
            break;
        case Sonderregel::Lagen:
            if (v == 1 && Excel_TB601()) {
                // Only "fixed_input" with conductor data per row shows the cell message first.
                const bool box_zuerst = !(fix && cvar);
                if (box_zuerst) Excel_Box_zeigen(Excel_Box_Einlagenleiter);
                Ablehnen(p, text);
                if (!box_zuerst) Excel_Box_zeigen(Excel_Box_Einlagenleiter);
                return false;
            }
            break;
        default: break;
    }

    // Rows check the radiation by its box above.
    const bool bereich_pruefen = p.bereich && (p.regel != Sonderregel::Strahlung || fix);
    if (bereich_pruefen) {
        if (!Im_Bereich(p, v, blatt)) {
            if (p.regel == Sonderregel::Hoehe) Wert_setzen(p, v);
            Bereichsdetail(p, blatt);
            Ablehnen(p, text);
            return false;
        }
    }

    if (p.physik && !p.physik->bereich.Enthaelt(v)) {
        Excel_Physik_Detail(*p.physik);
        Ablehnen(p, text);
        return false;
    }

    if (p.regel == Sonderregel::Drahtzahl) {
        const std::optional<double> roh = Excel_als_Single(text);
        if (!(roh && *roh >= 1)) {
            Ablehnen(p, text);
            return false;
        }
    }

    Wert_setzen(p, v);
    if (p.regel == Sonderregel::Seilrichtung) {
        Winkel_S_S = Seilrichtung_Nord - 180;
        Winkel_S_S_Text = vb::CStr(Winkel_S_S);
    } else if (p.regel == Sonderregel::Windrichtung) {
        Winkel_W_S = Windrichtung_Nord - 180;
        Winkel_W_S_Text = vb::CStr(Winkel_W_S);
    }
    return true;
}
