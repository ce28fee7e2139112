// The tab change of the input window: the control centre of the steady road and the
// gate of the transient road. Every stage reads the selected tab anew, because a check
// that selects another tab runs this handler again, nested.
#include "engines/steady/cigre601_input.h"
#include "engines/steady/tb207_module.h"
#include "engines/steady/webs_module.h"
#include "frame/mod01.h"
#include "input/eingabepruefung.h"
#include "input/form1.h"
#include "input/form1_field_rule.h"
#include "input/m01_berechnung.h"
#include "input/m01_registerwechsel_texte.h"
#include "input/m01_wind90_anzeigen.h"
#include "platform/draw/color.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"
#include "results/m06_tabelle.h"

namespace {

bool Gewaehlt(int16_t merker) { return merker == 1; }

bool Irgendein_Verfahren() {
    return Gewaehlt(rechnung_cigre601_merker) || Gewaehlt(rechnung_cigre207_merker) ||
           Gewaehlt(rechnung_TBB_merker) || Gewaehlt(rechnung_webs_merker) || Gewaehlt(rechnung_kirn_merker);
}

bool Transientes_Verfahren() {
    return Gewaehlt(rechnung_cigre601_merker) || Gewaehlt(rechnung_cigre207_merker) || Gewaehlt(rechnung_TBB_merker);
}

// The message in Meldungstext, each line followed by zeilenende.
void Melden(const Zweisprachige_Meldung& m, const char* zeilenende, int symbol) {
    if (LangId != 1 && LangId != 2) return;
    const std::vector<const char*>& zeilen = LangId == 1 ? m.de : m.en;
    Meldungstext.clear();
    for (const char* z : zeilen) Meldungstext += std::string(z) + zeilenende;
    sys::MsgBox(Meldungstext, sys::vbOKOnly + symbol, LangId == 1 ? m.titel_de : m.titel_en);
}

void Messwertfelder_zeigen(Form1& f) {
    if (Mess_merker == 0) {
        for (ui::Control* c : std::initializer_list<ui::Control*>{&f.Label92, &f.Text46, &f.Label93, &f.Text47})
            c->SetVisible(false);
    } else if (Mess_merker == vbTrue) {
        const bool strom = Leitertemp_Merker == vbTrue;
        f.Label92.SetVisible(strom);
        f.Text46.SetVisible(strom);
        f.Label93.SetVisible(!strom);
        f.Text47.SetVisible(!strom);
    }
}

// Every result label, the TB 601 value and its surface and core temperatures included,
// and what the Cigre engines write beside it (the TB 601 factors, both heat-balance
// lines): an engine writes only its own, so a method not chosen now, or one that fails,
// would show the figures of an earlier run, of another method or conductor.
void Ergebnisse_leeren(Form1& f) {
    for (ui::Label* l : {&f.Label4(0), &f.Label4(1), &f.Label5, &f.Label22, &f.Label23, &f.Label24, &f.Label7,
                         &f.Label9, &f.Label16, &f.Label20, &f.Label26, &f.Label21, &f.Label8, &f.Label6})
        l->SetCaption("");
    // The details belong to the result: the activation leaves them as they are.
    for (ui::Label* l : {&f.Label86, &f.Label73, &f.Label95, &f.Label98}) l->SetCaption("-");
}

// Tabs 0 and 1: the save menu, the heat-balance lines and the table go. The result
// values and the start state stay as long as no input changes (Form1::Ergebnis_veraltet);
// the transient tab judges them.
void Ergebnis_zuruecknehmen(Form1& f) {
    f.mSpeicherndatenbank.SetEnabled(false);
    Waermebilanz_anzeigen = vbTrue;
    f.Label6.SetCaption("");
    f.Label8.SetCaption("");
    Tabellengitter_leeren(f.Grid1);
    Tabelle_Strom_Merker = vbFalse;
    Tabelle_Temp_Merker = vbFalse;
    Messwertfelder_zeigen(f);
}

void Ergebnisfarbe(ui::Label& l, int16_t merker) {
    if (merker == 1) {
        l.SetBackColor(draw::vbWhite);
        l.SetForeColor(draw::vbBlack);
    } else {
        l.SetBackColor(draw::vbButtonFace);
    }
}

void Rahmen_einrichten(Form1& f, const Tabellenrahmen& r) {
    if (LangId == 1 || LangId == 2) {
        f.Frame3.SetCaption(LangId == 1 ? r.rahmen_de : r.rahmen_en);
        f.Label37(49).SetCaption(LangId == 1 ? r.von_de : r.von_en);
    }
    f.Label39.SetCaption(r.einheit);
    f.Label65(3).SetCaption(r.einheit_schritt);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&f.Frame3, &f.Label37(49), &f.Label63(0), &f.Label64(2)})
        c->SetForeColor(r.farbe);
}

// The step list; the stored step selects its own entry, none when it is not listed.
void Schritte_fuellen(Form1& f, const Schrittliste& s, double schritt) {
    f.Combo1.Clear();
    for (const char* e : s.eintraege) f.Combo1.AddItem(e);
    for (std::size_t i = 0; i < s.schritte.size(); ++i)
        if (s.schritte[i] == schritt) f.Combo1.SetListIndex(static_cast<int>(i));
}

void Fall_beschriften(Form1& f, const Fallbeschriftung& b) {
    if (LangId != 1 && LangId != 2) return;
    f.Befehl6.SetCaption(LangId == 1 ? b.befehl_de : b.befehl_en);
    f.Label71.SetCaption(LangId == 1 ? b.kopf_de : b.kopf_en);
}

}  // namespace

void Form1_Ergebnisfall_beschriften(Form1& f) {
    const bool temp_gegeben = Leitertemp_Merker == vbTrue && Stromstaerke_Merker == vbFalse;
    const bool strom_gegeben = Leitertemp_Merker == vbFalse && Stromstaerke_Merker == vbTrue;
    if (temp_gegeben) {
        if (Umgebungstemperaturmerker == 0) Rahmen_einrichten(f, Rahmen_Temperatur_gegeben);
        else if (Umgebungstemperaturmerker == 1) Rahmen_einrichten(f, Rahmen_Umgebung_gegeben);
        Fall_beschriften(f, Fall_Strom_gesucht);
    } else if (strom_gegeben) {
        Rahmen_einrichten(f, Rahmen_Strom_gegeben);
        Fall_beschriften(f, Fall_Temperatur_gesucht);
    }
}

namespace {

std::string Verfahrensliste() {
    std::string teil1 = Gewaehlt(rechnung_cigre601_merker) ? "Cigre TB 601" : "";
    std::string teil2 = Gewaehlt(rechnung_cigre207_merker) ? "Cigre TB 207" : Gewaehlt(rechnung_TBB_merker) ? "Puffer" : "";
    std::string liste = teil1;
    if (!teil2.empty()) liste += (liste.empty() ? "" : " / ") + teil2;
    if (Gewaehlt(rechnung_webs_merker)) liste += (liste.empty() ? "" : " / ") + std::string("Webs");
    if (Gewaehlt(rechnung_kirn_merker)) liste += (liste.empty() ? "" : " / ") + std::string("Kirn");
    return liste;
}

// Tab 2. False when an engine failed: the handler then ends at once.
bool Stationaer_rechnen(Form1& f) {
    Wind90_Antwort = 0;
    Grashof_Antwort = 0;
    // A refused input must leave no earlier result to start a transient run from.
    Ergebnisse_leeren(f);
    f.Ergebnis_veraltet = true;
    // The calculation of this tab writes its heat-balance lines, also when no input tab
    // was left before it (the window opens on tab 0, and a data set read in leaves it
    // there) and after a sweep or a transient tab switched them off.
    Waermebilanz_anzeigen = vbTrue;
    M01_stationaer_eingabepruefung();
    if (Eingabe_ok != vbTrue) return true;
    M01_Winkel_Wind_Seil();
    if (Eingabe_ok != vbTrue) return true;

    Ergebnisfarbe(f.Label22, rechnung_cigre207_merker);
    Ergebnisfarbe(f.Label7, rechnung_cigre601_merker);
    Ergebnisfarbe(f.Label23, rechnung_webs_merker);
    Ergebnisfarbe(f.Label24, rechnung_kirn_merker);
    M01_Strom_Teilleiter_Buendel();

    const bool temp_gegeben = Leitertemp_Merker == vbTrue && Stromstaerke_Merker == vbFalse;
    const bool strom_gegeben = Leitertemp_Merker == vbFalse && Stromstaerke_Merker == vbTrue;
    if (temp_gegeben || strom_gegeben) {
        Form1_Ergebnisfall_beschriften(f);
        if (temp_gegeben) {
            Schritte_fuellen(f, Schritte_Temperatur, Schrittweite_Temp);
            M01_Rechnung_strom_stationaer();
        } else {
            Schritte_fuellen(f, Schritte_Strom, Schrittweite_Strom);
            M01_Rechnung_temp_stationaer();
        }
        f.SSTab1.SetTabEnabled(3, true);
        // The result lines now belong to the inputs, an engine's " Error" included.
        f.Ergebnis_veraltet = false;
        // The engine has shown its message; its row reads " Error".
        if (!ST_CigreTB601_Fehlertext.empty() || !ST_CigreTB207_Fehlertext.empty()) return false;
    }

    f.mSpeicherndatenbank.SetEnabled(true);
    // The azimuth is the Webs sun routine's: one left from an earlier calculation is not
    // this one's.
    const bool webs_gerechnet = (temp_gegeben || strom_gegeben) && Gewaehlt(rechnung_webs_merker);
    f.Label86.SetCaption(webs_gerechnet ? vb::Format(Azimut_Webs, "#0.0#") + " °" : "-");
    f.Label73.SetCaption(Iterationsschritte_Text());
    f.Label66(1).SetCaption(Verfahrensliste());
    f.Frame4.SetVisible(Transientes_Verfahren());
    if (f.SSTab1.Tab() == 2) {
        M01_Wind90_anzeigen();
        M01_Messempfehlungen();
    }
    return true;
}

// No gate refuses the steady result shown as a start state.
bool Startzustand_brauchbar(Form1& f) {
    for (const Transientsperre& s : Transientsperren)
        if (s.sperrt(f.Label7.Caption(), f.Label22.Caption())) return false;
    return true;
}

// Tab 3: the transient road opens only from a numeric steady result of its method. A
// result of inputs changed since is first calculated anew on the result tab; a fresh
// result the gates accept leads on to tab 3, one they refuse stays on the result tab with
// the calculation's own messages, without a gate's: that message is for a start state
// the user chose to start from.
void Transient_oeffnen(Form1& f) {
    for (const Transientsperre& s : Transientsperren) {
        if (s.liest_Ergebnis && f.Ergebnis_veraltet) {
            Ergebnisse_leeren(f);
            f.Startzustand_zuruecknehmen();
            f.SSTab1.SetTab(2);
            if (f.SSTab1.Tab() == 2 && !f.Ergebnis_veraltet && Startzustand_brauchbar(f)) f.SSTab1.SetTab(3);
            return;
        }
        if (!s.sperrt(f.Label7.Caption(), f.Label22.Caption())) continue;
        f.SSTab1.SetTab(2);
        Melden(s.meldung, "\n\r", sys::vbCritical);
        return;
    }
    if (f.SSTab1.Tab() != 3) return;
    if (!vb::IsNumeric(f.Label22.Caption()) && !vb::IsNumeric(f.Label7.Caption())) return;
    Leiterdaten_ok = vbTrue;
    M01_transient_leiterdaten_pruefung();
    if (Leiterdaten_ok != vbTrue) return;
    Waermebilanz_anzeigen = vbFalse;
    if (Transientes_Verfahren()) M01_Startzustand_anzeigen();
    if (!f.Zustaende_gerechnet) f.Label1(55).SetVisible(false);
}

}  // namespace

void M01_Startzustand_anzeigen() {
    if (LangId != 1 && LangId != 2) return;
    Form1& f = ui::Default<Form1>();
    const std::string strom = vb::Format(Anzahl_Teilleiter * Zustand0_Strom, "#####0");
    const std::string temp = vb::Format(Zustand0_Temp, "####0.0");
    const std::string buendel = Startzustand_Buendel(Anzahl_Teilleiter, LangId);
    if (LangId == 1) {
        f.Label1(53).SetCaption("Stromstärke " + buendel + " im Ausgangszustand :   " + strom + " A");
        f.Label1(54).SetCaption("Leitertemperatur im Ausgangszustand :   " + temp + " °C");
    } else {
        f.Label1(53).SetCaption("Current " + buendel + " at initial state :   " + strom + " A");
        f.Label1(54).SetCaption("Conductor temperature at initial state :   " + temp + " °C");
    }
}

void Form1_SSTab1_Click(int16_t PreviousTab) {
    Form1& f = ui::Default<Form1>();
    // Going back to a refused entry's tab: nothing to do there.
    static bool zurueck_zur_Eingabe = false;
    if (zurueck_zur_Eingabe) return;
    // An entry still being typed is judged before any stage: as its box lost the focus to
    // the tab change, or here. A refused one has been reported; the result and transient
    // tabs would report it again as missing, so the window goes back to its tab instead.
    const bool angenommen = Form1_Felder_abschliessen(f);
    ui::TextBox* abgelehnt = Form1_Feld_abgelehnt_abholen();
    if ((!angenommen || abgelehnt) && f.SSTab1.Tab() >= 2) {
        const int tab = abgelehnt ? f.Registerkarte(*abgelehnt) : PreviousTab;
        zurueck_zur_Eingabe = true;
        f.SSTab1.SetTab(tab >= 0 ? tab : PreviousTab);
        zurueck_zur_Eingabe = false;
        if (abgelehnt) abgelehnt->SetFocus();
        sys::Ui().SetMousePointer(sys::vbArrow);
        return;
    }
    ST_CigreTB207_Fehlertext.clear();
    ST_CigreTB601_Fehlertext.clear();
    f.Frame4.SetVisible(false);

    if (f.SSTab1.Tab() == 0 || f.SSTab1.Tab() == 1) Ergebnis_zuruecknehmen(f);
    if (f.SSTab1.Tab() == 1) {
        if (Irgendein_Verfahren()) {
            M01_Ergebnisfelder_anzeigen();
        } else {
            f.SSTab1.SetTab(0);
            Melden(Keine_Methode_Meldung, "\r\n", sys::vbInformation);
        }
    }
    if (f.SSTab1.Tab() == 2 && !Stationaer_rechnen(f)) return;
    if (f.SSTab1.Tab() == 3) Transient_oeffnen(f);
    sys::Ui().SetMousePointer(sys::vbArrow);
}
