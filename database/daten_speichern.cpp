#include "database/daten_speichern.h"

#include <functional>

#include "database/datensatz_format.h"
#include "frame/error_protocol.h"
#include "frame/mod01.h"
#include "input/form1.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"

namespace {

// Undoes an open transaction. A failed write may have ended it already (the engine
// rolls back by itself on a full disk): then there is nothing left to undo.
void Zuruecknehmen(dao::Database& db) {
    try {
        db.Rollback();
    } catch (const vb::VbError&) {
    }
}

// When a group of fields is written, tested on the method flags as they stand.
enum class Wann { immer, Kirn, Webs_oder_Kirn, Absorption, Leiterdaten, TB601, Buendelmerker, Zustand };

struct Schreibschritt {
    std::string feld;
    Wann wann;
    int zustand;  // Wann::Zustand: the change of state 1..6
    std::function<dao::Value()> wert;
};

bool gewaehlt(int16_t merker) { return merker == 1; }

bool Bedingung(const Schreibschritt& s) {
    switch (s.wann) {
    case Wann::immer: return true;
    case Wann::Kirn: return gewaehlt(rechnung_kirn_merker);
    case Wann::Webs_oder_Kirn: return gewaehlt(rechnung_webs_merker) || gewaehlt(rechnung_kirn_merker);
    case Wann::Absorption:
        return gewaehlt(rechnung_cigre601_merker) || gewaehlt(rechnung_cigre207_merker) || gewaehlt(rechnung_TBB_merker);
    case Wann::Leiterdaten:
        return gewaehlt(rechnung_cigre601_merker) || gewaehlt(rechnung_cigre207_merker) ||
               gewaehlt(rechnung_webs_merker) || gewaehlt(rechnung_kirn_merker);
    case Wann::TB601: return gewaehlt(rechnung_cigre601_merker);
    case Wann::Buendelmerker: return Stromstaerkebuendel_Merker == -1 || Stromstaerkebuendel_Merker == 0;
    case Wann::Zustand: {
        const int16_t* art[] = {&Z1_merker, &Z2_merker, &Z3_merker, &Z4_merker, &Z5_merker, &Z6_merker};
        return *art[s.zustand - 1] != 0;
    }
    }
    return false;
}

// The kinds of value handed to a field.
template <class T>
std::function<dao::Value()> als_Single(const T& v) { return [&v] { return dao::Value(vb::CSng(static_cast<double>(v))); }; }
std::function<dao::Value()> Double(const double& v) { return [&v] { return dao::Value(v); }; }
std::function<dao::Value()> Single(const float& v) { return [&v] { return dao::Value(v); }; }
std::function<dao::Value()> Integer(const int16_t& v) { return [&v] { return dao::Value(v); }; }
// A project text: trimmed at both ends, one blank when nothing is left.
std::function<dao::Value()> Projekttext(const std::string& v) {
    return [&v] { const std::string t = vb::Trim(v); return dao::Value(t.empty() ? std::string(" ") : t); };
}
// A conductor text or the remark: as it stands, one blank when it is empty.
std::function<dao::Value()> Leitertext(const std::string& v) {
    return [&v] { return dao::Value(v.empty() ? std::string(" ") : v); };
}
// A number text: its number in single precision, Null when it holds none.
dao::Value Zahltext(const std::string& text) {
    return vb::IsNumeric(text) ? dao::Value(vb::CSng(text)) : dao::Value::Null();
}
// A table wind speed: the text of its box on Form1 as it stands. Loading Form1 here would
// reset the very inputs being saved, so without the window its boxes' twins stand in.
std::function<dao::Value()> Windfeld(ui::TextBox Form1::*feld, const std::string& zwilling) {
    return [feld, &zwilling] {
        const Form1* f = ui::LoadedDefault<Form1>();
        return Zahltext(f ? (f->*feld).Text() : zwilling);
    };
}

const std::vector<Schreibschritt>& Schreibschritte() {
    static const std::vector<Schreibschritt> schritte = [] {
        std::vector<Schreibschritt> s;
        auto add = [&](const char* feld, Wann wann, std::function<dao::Value()> wert) {
            s.push_back({feld, wann, 0, std::move(wert)});
        };
        add("rechnung_cigre601_merker_db", Wann::immer, als_Single(rechnung_cigre601_merker));
        add("rechnung_cigre207_merker_db", Wann::immer, als_Single(rechnung_cigre207_merker));
        add("rechnung_TBB_merker_db", Wann::immer, als_Single(rechnung_TBB_merker));
        add("rechnung_webs_merker_db", Wann::immer, als_Single(rechnung_webs_merker));
        add("rechnung_kirn_merker_db", Wann::immer, als_Single(rechnung_kirn_merker));
        add("Projekt_db", Wann::immer, Projekttext(Projekt));
        add("Datum_db", Wann::immer, Projekttext(Datum));
        add("Bearbeiter_db", Wann::immer, Projekttext(Bearbeiter));
        add("Abteilung_db", Wann::immer, Projekttext(Abteilung));
        add("Hoehe_ueber_NN_db", Wann::immer, als_Single(Hoehe_ueber_NN));
        add("Winkel_S_S_db", Wann::immer, Double(Winkel_S_S));
        add("Windgeschwindigkeit_db", Wann::immer, Double(Windgeschwindigkeit));
        add("Winkel_W_S_db", Wann::immer, Double(Winkel_W_S));
        add("Umgebungstemperatur_db", Wann::immer, Double(Umgebungstemperatur));
        add("Umgebungstemperaturmerker_db", Wann::immer, als_Single(Umgebungstemperaturmerker));
        add("Globalstrahlung_db", Wann::immer, Double(Globalstrahlung));
        add("Globalstrahlung_Merker_db", Wann::immer, [] { return dao::Value(int16_t{1}); });
        add("Emissionsverhaeltnis_db", Wann::immer, als_Single(Emissionsverhaeltnis));
        add("Netzfrequenz_db", Wann::immer, als_Single(Netzfrequenz));
        add("Bodentemp_db", Wann::Kirn, als_Single(Bodentemp));
        add("Bodenart_db", Wann::Kirn, als_Single(Bodenart));
        add("Bewoelkungsgrad_db", Wann::Kirn, als_Single(Bewoelkungsgrad));
        add("Feldlaenge_db", Wann::Kirn, als_Single(Feldlaenge));
        add("Hoehendifferenz_db", Wann::Kirn, als_Single(Hoehendifferenz));
        add("geo_laeng_db", Wann::Webs_oder_Kirn, Double(geo_laeng));
        add("geo_laeng_zeit_db", Wann::Webs_oder_Kirn, Double(geo_laeng_zeit));
        add("geogr_Breite_db", Wann::Webs_oder_Kirn, Double(geogr_Breite));
        add("Tag_db", Wann::Webs_oder_Kirn, [] { return dao::Value(Tag); });
        add("Monat_db", Wann::Webs_oder_Kirn, Integer(Monat));
        add("Stunden_db", Wann::Webs_oder_Kirn, Integer(Stunden));
        add("Minuten_db", Wann::Webs_oder_Kirn, Integer(Minuten));
        add("Absorptionsverhaeltnis_db", Wann::Absorption, als_Single(Absorptionsverhaeltnis));
        add("Anzahl_Teilleiter_db", Wann::immer, als_Single(Anzahl_Teilleiter));
        add("Leitertemp_db", Wann::immer, Double(Leitertemp));
        add("Leitertemp_Merker_db", Wann::immer, Integer(Leitertemp_Merker));
        // The current per sub-conductor is a number text; one that holds no number stores Null.
        add("Stromstaerke_db", Wann::immer, [] { return Zahltext(Stromstaerke); });
        add("Stromstaerke_Merker_db", Wann::immer, Integer(Stromstaerke_Merker));
        add("Stromstaerkebuendel_Merker_db", Wann::Buendelmerker, Integer(Stromstaerkebuendel_Merker));
        add("Umgebtemp_merker1_db", Wann::immer, Integer(Umgebtemp_merker1));
        add("Umgebtemp_merker2_db", Wann::immer, Integer(Umgebtemp_merker2));
        add("conductor_type_db", Wann::immer, als_Single(conductor_type));
        add("conductor_shape_db", Wann::immer, als_Single(conductor_shape));
        add("Bezeichnung1_db", Wann::immer, Leitertext(Bezeichnung1));
        add("Bezeichnung2_db", Wann::immer, Leitertext(Bezeichnung2));
        add("Norm_db", Wann::immer, Leitertext(Norm));
        add("Normjahr_db", Wann::immer, Integer(Normjahr));
        add("Normmonat_db", Wann::immer, Integer(Normmonat));
        add("Seilquerschnitt_db", Wann::immer, Double(Seilquerschnitt));
        add("Seildurchmesser_db", Wann::immer, Double(Seildurchmesser));
        add("Dauerstrombelastbarkeit_db", Wann::immer, Double(Dauerstrombelastbarkeit));
        add("Seiltemperatur_max_db", Wann::immer, Double(Seiltemperatur_max));
        add("Anmerkung_db", Wann::immer, Leitertext(Anmerkung));
        add("DrahtdurchmesserLeiter_db", Wann::immer, Double(DrahtdurchmesserLeiter));
        add("Dichte_Leiterwerkstoff1_db", Wann::immer, Double(Dichte_Leiterwerkstoff1));
        add("c_leiter20_db", Wann::immer, Double(c_leiter20));
        add("beta_leiter20_db", Wann::immer, Double(beta_leiter20));
        add("DC_Resist_Leiter_db", Wann::immer, Double(DC_Resist_Leiter));
        add("T_Koeff_DC_Resist_Leiter_linear_db", Wann::immer, Double(T_Koeff_DC_Resist_Leiter_linear));
        add("DCR_20_db", Wann::Leiterdaten, Double(DCR_20));
        add("DrahtzahlLeiter_db", Wann::Leiterdaten, Integer(DrahtzahlLeiter));
        add("DrahtlagenzahlLeiter_db", Wann::Leiterdaten, Integer(DrahtlagenzahlLeiter));
        add("Mantelquerschnitt_db", Wann::Leiterdaten, Double(Mantelquerschnitt));
        add("DrahtzahlTraeger_db", Wann::Leiterdaten, Integer(DrahtzahlTraeger));
        add("DrahtdurchmesserTraeger_db", Wann::Leiterdaten, Double(DrahtdurchmesserTraeger));
        add("KerndurchmesserTraeger_db", Wann::Leiterdaten, als_Single(KerndurchmesserTraeger));
        add("KernquerschnittTraeger_db", Wann::Leiterdaten, Double(KernquerschnittTraeger));
        add("Dichte_traegerwerkstoff1_db", Wann::Leiterdaten, Double(Dichte_traegerwerkstoff1));
        add("c_traeger20_db", Wann::Leiterdaten, Double(c_traeger20));
        add("beta_traeger20_db", Wann::Leiterdaten, Double(beta_traeger20));
        add("DC_Resist_traeger_db", Wann::Leiterdaten, Double(DC_Resist_traeger));
        add("T_Koeff_DC_Resist_traeger_linear_db", Wann::Leiterdaten, Double(T_Koeff_DC_Resist_traeger_linear));
        add("T_Koeff_DC_Resist_Leiter_quadrat_db", Wann::Leiterdaten, Double(T_Koeff_DC_Resist_Leiter_quadrat));
        add("T_Koeff_DC_Resist_traeger_quadrat_db", Wann::Leiterdaten, Double(T_Koeff_DC_Resist_traeger_quadrat));
        add("ACDC_R_Option_Merker_db", Wann::Leiterdaten, Integer(ACDC_R_Option_Merker));
        add("ACR_Frequenz_Qulim_db", Wann::Leiterdaten, Single(ACR_Frequenz_Qulim));
        const float* acr[] = {&ACR1, &ACR2, &ACR3, &ACR4, &ACR5, &ACR6};
        const float* tacr[] = {&TACR1, &TACR2, &TACR3, &TACR4, &TACR5, &TACR6};
        for (int i = 0; i < 6; ++i) {
            s.push_back({"ACR" + std::to_string(i + 1) + "_db", Wann::Leiterdaten, 0, Single(*acr[i])});
            s.push_back({"TACR" + std::to_string(i + 1) + "_db", Wann::Leiterdaten, 0, Single(*tacr[i])});
        }
        add("GMR_db", Wann::TB601, Single(GMR));
        add("GMR_Merker_db", Wann::TB601, als_Single(GMR_Merker));
        add("radialthermalconductivity_unter_KPT_db", Wann::TB601, Single(radialthermalconductivity_unter_KPT));
        add("KniepunktTemperatur_db", Wann::TB601, Single(KniepunktTemperatur));
        add("radialthermalconductivity_ueber_KPT_db", Wann::TB601, Single(radialthermalconductivity_ueber_KPT));
        add("Temp_min_db", Wann::immer, Double(Temp_min));
        add("Temp_max_db", Wann::immer, Double(Temp_max));
        add("Schrittweite_Temp_db", Wann::immer, Double(Schrittweite_Temp));
        add("Strom_min_db", Wann::immer, Double(Strom_min));
        add("Strom_max_db", Wann::immer, Double(Strom_max));
        add("Schrittweite_Strom_db", Wann::immer, Double(Schrittweite_Strom));
        add("Messwert_Strom_db", Wann::immer, Double(Messwert_Strom));
        add("Messwert_Temperatur_db", Wann::immer, Double(Messwert_Temperatur));
        add("Wind1_db", Wann::immer, Windfeld(&Form1::Text8, Wind1));
        add("Wind2_db", Wann::immer, Windfeld(&Form1::Text9, Wind2));
        add("Wind3_db", Wann::immer, Windfeld(&Form1::Text10, Wind3));
        add("Wind4_db", Wann::immer, Windfeld(&Form1::Text12, Wind4));
        add("Wind5_db", Wann::immer, Windfeld(&Form1::Text13, Wind5));
        add("Wind6_db", Wann::immer, Windfeld(&Form1::Text38, Wind6));
        add("Gravi_merker1_db", Wann::immer, Integer(Gravi_merker));
        add("Formel_merker1_db", Wann::immer, Integer(Formel_merker));
        add("wzsz_merker_db", Wann::immer, Integer(wzsz_merker));
        struct Zustandsvariablen {
            const int16_t& art;
            const double &strom, &temp, &min, &sec;
        };
        const Zustandsvariablen z[] = {{Z1_merker, Z1_Strom, Z1_TEMP, Z1_min, Z1_sec},
                                       {Z2_merker, Z2_Strom, Z2_TEMP, Z2_min, Z2_sec},
                                       {Z3_merker, Z3_Strom, Z3_TEMP, Z3_min, Z3_sec},
                                       {Z4_merker, Z4_Strom, Z4_TEMP, Z4_min, Z4_sec},
                                       {Z5_merker, Z5_Strom, Z5_TEMP, Z5_min, Z5_sec},
                                       {Z6_merker, Z6_Strom, Z6_TEMP, Z6_min, Z6_sec}};
        for (int k = 1; k <= 6; ++k) {
            const Zustandsvariablen& v = z[k - 1];
            const std::string n = "Z" + std::to_string(k);
            s.push_back({n + "_merker_db", Wann::Zustand, k, als_Single(v.art)});
            s.push_back({n + "_Strom_db", Wann::Zustand, k, Double(v.strom)});
            s.push_back({n + "_TEMP_db", Wann::Zustand, k, Double(v.temp)});
            s.push_back({n + "_min_db", Wann::Zustand, k, Double(v.min)});
            s.push_back({n + "_sec_db", Wann::Zustand, k, Double(v.sec)});
        }
        return s;
    }();
    return schritte;
}

constexpr const char* kModul = "Modul_Daten_einlesen_speichern";

void Fehlendes_Feld_melden(const std::string& feld) {
    const bool deutsch = LangId == 1;
    Meldungstext = (deutsch ? "In der Tabelle fehlt das Feld " : "The table lacks the field ") + feld + vb::vbCrLf;
    Meldungstext += deutsch ? "Der Datensatz wurde nicht gespeichert." : "The data record has not been saved.";
    sys::MsgBox(Meldungstext, sys::vbCritical, "");
}

}  // namespace

bool S30_Access_Daten_speichern() {
    std::string feld;
    try {
        for (const Schreibschritt& s : Schreibschritte()) {
            if (!Bedingung(s)) continue;
            feld = s.feld;
            DAO_Recordset.Fields(s.feld).SetValue(s.wert());
        }
        return true;
    } catch (const vb::VbError& e) {
        const int16_t aktion = Datenbank_Fehlerbehandlung(e, kModul, "S30_Access_Daten_speichern");
        // The protocol passes a missing field silently; here it means a row with a hole.
        if (e.number() == vb::errItemNotFound && aktion == Aktion_weiter) Fehlendes_Feld_melden(feld);
        return false;
    }
}

const std::vector<std::string>& Datensatz_Schreibfelder() {
    static const std::vector<std::string> felder = [] {
        std::vector<std::string> f;
        for (const Schreibschritt& s : Schreibschritte()) f.push_back(s.feld);
        return f;
    }();
    return felder;
}

std::string Fehlendes_Schreibfeld(const dao::Recordset& rs) {
    const dao::Fields felder = rs.Fields();
    for (const std::string& name : Datensatz_Schreibfelder()) {
        try {
            felder(name);
        } catch (const vb::VbError& e) {
            if (e.number() == vb::errItemNotFound) return name;
            throw;
        }
    }
    return "";
}

bool Datensatz_anhaengen(const char* modul, const char* prozedur) {
    const std::string fehlt = Fehlendes_Schreibfeld(DAO_Recordset);
    if (!fehlt.empty()) {
        Fehlendes_Feld_melden(fehlt);
        return false;
    }
    DAO_Recordset.AddNew();
    if (!S30_Access_Daten_speichern()) {
        DAO_Recordset.CancelUpdate();
        return false;
    }
    try {
        DAO_Recordset.Update();  // one transaction: the whole row or nothing
        return true;
    } catch (const vb::VbError& e) {
        DAO_Recordset.CancelUpdate();
        Datenbank_Fehlerbehandlung(e, modul, prozedur);
        return false;
    }
}

bool In_einer_Transaktion(dao::Database& db, const std::function<bool()>& schreiben) {
    db.BeginTrans();
    bool fertig = false;
    try {
        fertig = schreiben();
        if (fertig) db.CommitTrans();
    } catch (...) {
        Zuruecknehmen(db);
        throw;
    }
    if (!fertig) Zuruecknehmen(db);
    return fertig;
}

bool Neue_Tabelle_mit_Datensatz(const char* modul) {
    return In_einer_Transaktion(DAO_Database, [modul] {
        DAO_TableDef_neu = DAO_Database.CreateTableDef(Tabellenname_neu);
        S30_Access_Tabellenfelder_erzeugen_u_hinzufuegen();
        DAO_Database.TableDefs().Append(DAO_TableDef_neu);
        DAO_Recordset = DAO_Database.OpenRecordset(Tabellenname_neu);
        const bool gespeichert = Datensatz_anhaengen(modul, "Command1_click");
        if (!gespeichert) DAO_Recordset.Close();
        return gespeichert;
    });
}

int16_t Datenbank_Fehlerbehandlung(const vb::VbError& e, const char* modul, const char* prozedur) {
    const int16_t aktion = Fehlerprotokoll(e, modul, prozedur);
    if (e.number() == dao::errTableLocked || e.number() == dao::errDatabaseLocked) {
        Fehler_Aktion = Aktion_abbrechen;
        return Fehler_Aktion;
    }
    return Fehleraktion_ausfuehren(aktion);
}
