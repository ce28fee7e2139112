// The steady calculation of every chosen method and its result sentence on tab 2:
// "Given ... of X, the temperature / current ... by method: value unit", one row per method.
#include <optional>

#include "engines/steady/cigre601_input.h"
#include "engines/steady/cigre601_procedures.h"
#include "engines/steady/kirn_module.h"
#include "engines/steady/tb207_module.h"
#include "engines/steady/webs_module.h"
#include "engines/steady/webs_search.h"
#include "frame/mod01.h"
#include "input/form1.h"
#include "input/m01_berechnung.h"
#include "input/m01_ergebnisse_texte.h"
#include "platform/draw/color.h"
#include "platform/draw/surface.h"
#include "platform/vb/vb.h"

int16_t Serienrechnung_Merker = 0;

namespace {

enum class Verfahren { TB601, TB207, Webs, Kirn };

constexpr int32_t Dunkelgrau = draw::RGB(64, 64, 64);
constexpr int32_t Petrol = draw::RGB(0, 128, 128);

struct Zeile {
    ui::Label& methode;
    ui::Label& wert;
    ui::Label& einheit;
};

Zeile Zeile_von(Form1& f, Verfahren v) {
    switch (v) {
        case Verfahren::TB601: return {f.Label36(0), f.Label7, f.Label62(4)};
        case Verfahren::TB207: return {f.Label36(4), f.Label22, f.Label62(5)};
        case Verfahren::Webs: return {f.Label36(5), f.Label23, f.Label62(1)};
        case Verfahren::Kirn: return {f.Label36(3), f.Label24, f.Label62(3)};
    }
    throw std::logic_error("method");
}

bool Gewaehlt(Verfahren v) {
    switch (v) {
        case Verfahren::TB601: return rechnung_cigre601_merker == 1;
        case Verfahren::TB207: return rechnung_cigre207_merker == 1 || rechnung_TBB_merker == 1;
        case Verfahren::Webs: return rechnung_webs_merker == 1;
        case Verfahren::Kirn: return rechnung_kirn_merker == 1;
    }
    return false;
}

// An auto-sizing label takes the width of its caption.
void Breite_der_Beschriftung(ui::Label& l) {
    l.SetWidth(draw::Measurer().Width(l.Font(), ui::DisplayText(l.Caption())));
}

// The surface and core temperature rows of Cigre TB 601 belong to its row: they take
// the method, value and unit columns, their units set off as the method rows' are.
void Oberflaeche_und_Kern_einreihen(Form1& f) {
    for (int i : {1, 2}) {
        f.Label36(i).SetLeft(f.Label36(4).Left());
        f.Label36(i).SetWidth(f.Label36(4).Width());
    }
    f.Label9.SetLeft(f.Label7.Left());
    f.Label16.SetLeft(f.Label7.Left());
    f.Label62(24).SetLeft(f.Label62(4).Left());
    f.Label62(2).SetLeft(f.Label62(4).Left());
    f.Label62(24).SetTop(f.Label9.Top() + 70);
    f.Label62(2).SetTop(f.Label16.Top() + 70);
}

// Steps 1 to 6, shared by both procedures: units, captions, sentence and layout.
void Satz_schreiben(Form1& f, bool temperatur_gesucht) {
    const char* einheit = temperatur_gesucht ? "°C" : "A";
    for (int i : {5, 1, 4, 3}) f.Label62(i).SetCaption(einheit);

    std::string buendel;
    if (LangId == 1 || LangId == 2) {
        const Verfahrensnamen& n = LangId == 1 ? Verfahrensnamen_de : Verfahrensnamen_en;
        buendel = LangId == 1 ? Buendelname(Anzahl_Teilleiter).de : Buendelname(Anzahl_Teilleiter).en;
        if (rechnung_cigre207_merker == 1) {
            f.Label36(4).SetCaption(n.tb207);
            if (temperatur_gesucht) f.Label36(4).SetForeColor(Dunkelgrau);
        } else if (rechnung_TBB_merker == 1) {
            f.Label36(4).SetCaption(temperatur_gesucht ? n.puffer_temperatur : n.puffer_strom);
            if (temperatur_gesucht) f.Label36(4).SetForeColor(Petrol);
        }
        f.Label36(0).SetCaption(n.tb601);
        f.Label36(5).SetCaption(n.webs);
        f.Label36(3).SetCaption(n.kirn);
    }

    if (temperatur_gesucht) {
        const double strom = vb::CDbl(Stromstaerke) * Anzahl_Teilleiter;
        f.Label5.SetCaption(" " + vb::Format(strom, strom < 100 ? "##0.0" : "####00"));
    } else {
        f.Label5.SetCaption(vb::Format(Leitertemp, "##0.0"));
    }
    if (LangId == 1 || LangId == 2) {
        f.Label4(0).SetCaption(Satzanfang(temperatur_gesucht, LangId, buendel));
        f.Label4(1).SetCaption(Satzmitte(temperatur_gesucht, LangId, buendel));
    }
    f.Refresh();

    Breite_der_Beschriftung(f.Label4(0));
    Breite_der_Beschriftung(f.Label4(1));
    f.Label5.SetLeft(f.Label4(0).Left() + f.Label4(0).Width());
    f.Label4(1).SetLeft(f.Label5.Left() + f.Label5.Width());
    ui::Label& spalte = f.Label36(4);
    spalte.SetLeft(f.Label4(1).Left() + f.Label4(1).Width());
    for (int i : {3, 5, 0}) f.Label36(i).SetLeft(spalte.Left());
    for (int i : {3, 5, 0}) f.Label36(i).SetWidth(spalte.Width());
    f.Label7.SetLeft(spalte.Left() + spalte.Width() + 50);
    for (ui::Label* l : {&f.Label22, &f.Label23, &f.Label24}) l->SetLeft(f.Label7.Left());
    for (int i : {4, 5, 1, 3}) f.Label62(i).SetLeft(f.Label7.Left() + f.Label22.Width() + 50);
    f.Label62(4).SetTop(f.Label7.Top() + 70);
    f.Label62(5).SetTop(f.Label22.Top() + 70);
    f.Label62(1).SetTop(f.Label23.Top() + 70);
    f.Label62(3).SetTop(f.Label24.Top() + 70);
    Oberflaeche_und_Kern_einreihen(f);
    f.Refresh();
}

std::string Wert(double v, const char* muster) { return " " + vb::Format(v, muster); }

// What a method's row shows where it found no result.
const char* const Kein_Ergebnis = " Error";

// A Webs or Kirn row: the temperature found, or the bundle current from the current of
// one sub-conductor; what a Cigre row shows where its run found no result.
std::string Webs_Kirn_Wert(bool temperatur_gesucht, double temperatur, double teilstrom) {
    const std::optional<double> v = temperatur_gesucht ? webs::Leitertemperatur(temperatur)
                                                       : webs::Buendelstrom(teilstrom, Anzahl_Teilleiter);
    return v ? Wert(*v, temperatur_gesucht ? "###0.0" : "####0") : Kein_Ergebnis;
}

// Row 1 (TB 601) after its engine; the start state of a transient run is taken whether
// the engine failed or not (the tab change refuses a failed one).
void Zeile_TB601(Form1& f, bool temperatur_gesucht) {
    const HeatBalance& b = ST_CigreTB601_Bilanz;
    if (ST_CigreTB601_Fehlertext.empty()) {
        f.Label7.SetCaption(temperatur_gesucht ? Wert(b.T, "###0.0") : Wert(Anzahl_Teilleiter * b.I, "####0"));
        f.Label9.SetCaption(Wert(Tsurface, "###0.0"));
        f.Label16.SetCaption(Wert(Tcore, "###0.0"));
    } else {
        f.Label7.SetCaption(Kein_Ergebnis);
        f.Label9.SetCaption("");
        f.Label16.SetCaption("");
    }
}

void Zeile_TB207(Form1& f, bool temperatur_gesucht) {
    const HeatBalance& b = ST_CigreTB207_Bilanz;
    if (ST_CigreTB207_Fehlertext.empty())
        f.Label22.SetCaption(temperatur_gesucht ? Wert(b.T, "###0.0") : Wert(Anzahl_Teilleiter * b.I, "####0"));
    else
        f.Label22.SetCaption(Kein_Ergebnis);
}

void Startzustand(const HeatBalance& b, bool temperatur_gesucht) {
    if (temperatur_gesucht) {
        Zustand0_Temp = b.T;
        Zustand0_Strom = vb::CDbl(Stromstaerke);
    } else {
        Zustand0_Temp = Leitertemp;
        Zustand0_Strom = b.I;
    }
}

void Rechnen(Form1& f, Verfahren v, bool temperatur_gesucht) {
    switch (v) {
        case Verfahren::TB601:
            ST_00_CigreTB601_temp_strom_steady_state();
            Zeile_TB601(f, temperatur_gesucht);
            Startzustand(ST_CigreTB601_Bilanz, temperatur_gesucht);
            break;
        case Verfahren::TB207:
            ST_00_CigreTB207_temp_strom_steady_state();
            Zeile_TB207(f, temperatur_gesucht);
            Startzustand(ST_CigreTB207_Bilanz, temperatur_gesucht);
            break;
        case Verfahren::Webs:
            if (temperatur_gesucht) S3_Rechnung_temp_webs();
            else S1_Rechnung_strom_webs();
            Leitertemp_webs = Leitertemp;
            f.Label23.SetCaption(Webs_Kirn_Wert(temperatur_gesucht, Leitertemp_webs, Strom_webs));
            break;
        case Verfahren::Kirn:
            if (temperatur_gesucht) S3_Rechnung_temp_kirn();
            else S1_Rechnung_strom_kirn();
            Leitertemp_kirn = Leitertemp;
            f.Label24.SetCaption(Webs_Kirn_Wert(temperatur_gesucht, Leitertemp_kirn, Strom_kirn));
            break;
    }
}

void Zeilen_rechnen(Form1& f, bool temperatur_gesucht, std::initializer_list<Verfahren> reihenfolge) {
    for (Verfahren v : reihenfolge) {
        Zeile z = Zeile_von(f, v);
        if (!Gewaehlt(v)) {
            z.methode.SetVisible(false);
            z.wert.SetVisible(false);
            z.einheit.SetVisible(false);
            continue;
        }
        Rechnen(f, v, temperatur_gesucht);
        z.methode.SetVisible(true);
        z.wert.SetVisible(true);
        z.einheit.SetVisible(true);
    }
}

}  // namespace

void M01_Rechnung_temp_stationaer() {
    Form1& f = ui::Default<Form1>();
    Satz_schreiben(f, true);
    // The later Cigre row sets the start state of a transient run: TB 601 here.
    Zeilen_rechnen(f, true, {Verfahren::TB207, Verfahren::TB601, Verfahren::Webs, Verfahren::Kirn});
    if (Serienrechnung_Merker == vbFalse) f.Label73.SetCaption(Iterationsschritte_Text());
}

std::string Iterationsschritte_Text() {
    // The count is the last search's: one of an earlier calculation is not this one's.
    const bool gesucht = Leitertemp_Merker == vbFalse && Stromstaerke_Merker == vbTrue &&
                         (Gewaehlt(Verfahren::Webs) || Gewaehlt(Verfahren::Kirn));
    return gesucht ? vb::CStr(static_cast<int32_t>(Iterationszaehler)) : "-";
}

void M01_Rechnung_strom_stationaer() {
    Form1& f = ui::Default<Form1>();
    Satz_schreiben(f, false);
    Zeilen_rechnen(f, false, {Verfahren::TB601, Verfahren::TB207, Verfahren::Webs, Verfahren::Kirn});
}
