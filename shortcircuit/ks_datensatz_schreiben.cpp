// Writing a short-circuit input set as one row, into a new or an existing table.
#include <string>

#include "database/daten_speichern.h"
#include "database/datenbank_zustand.h"
#include "frame/mod01.h"
#include "platform/ui/form.h"
#include "platform/vb/vb.h"
#include "shortcircuit/ks_datensatz.h"
#include "shortcircuit/ks_form1.h"

namespace {

// Project texts are stored trimmed; the engine refuses an empty text, so a blank one
// is stored as one space.
std::string Projekttext(const std::string& t) {
    const std::string r = vb::Trim(t);
    return r.empty() ? " " : r;
}
// Conductor texts are stored as held (padding included); only the empty text becomes " ".
std::string Leitertext(const std::string& t) { return t.empty() ? " " : t; }

}  // namespace

void KS82_Tabellendaten_speichern(const KS_Form1& f, dao::Recordset& rs) {
    auto setze = [&](const char* name, const dao::Value& v) { rs.Fields(name).SetValue(v); };
    setze("Projekt_ks", Projekttext(f.ks_Projekt));
    setze("datum_ks", Projekttext(f.ks_Datum));
    setze("Bearbeiter_ks", Projekttext(f.ks_Bearbeiter));
    setze("Abteilung_Ks", Projekttext(f.ks_Abteilung));
    setze("Frequenz_ks", f.ks_Frequenz);
    setze("Strombegrenzschalter_ks", f.ks_Strombegrenzschalter);
    setze("Ith", f.ks_Ith);
    setze("T_k", f.ks_T_k);
    setze("generatornah", f.ks_generatornah);
    setze("IK2", f.ks_IK2);
    setze("IK", f.ks_IK);
    setze("Kappa", f.ks_Kappa);
    setze("Anzahl_KS_fluesse", f.ks_Anzahl_KS_fluesse);
    setze("Tk1", f.ks_TK1);
    setze("Tk2", f.ks_TK2);
    setze("Tk3", f.ks_TK3);
    setze("Leiter_Bmittel", f.ks_Leiter_Bmittel);
    setze("Tkr", f.ks_Tkr);
    setze("Ithr", f.ks_Ithr);
    setze("theta_b", f.ks_theta_b);
    setze("theta_e", f.ks_theta_e);
    setze("A_Leiter", f.ks_A_Leiter);
    setze("Leitermaterial_ks", f.ks_Leitermaterial);
    setze("Dichte_rho", f.ks_Dichte_rho);
    setze("waermekapaz", f.ks_waermekapaz);
    setze("Tk20_ks", f.ks_TK20);
    setze("kappa20_ks", f.ks_kappa20);
    setze("werkstoff_ks", Leitertext(f.ks_Werkstoff));
    setze("Nennquerschnitt_ks", Leitertext(f.ks_Nennquerschnitt));
    setze("Norm_ks", Leitertext(f.ks_Norm));
    setze("Normjahr_ks", f.ks_Normjahr);
    setze("Normmonat_ks", f.ks_Normmonat);
    setze("Seilquerschnitt_ks", f.ks_Seilquerschnitt);
    setze("Mantelquerschnitt_ks", f.ks_Mantelquerschnitt);
    // Reserves: 0 and "-", except four that stay Null.
    for (int n = 12; n <= 15; ++n) setze(("Reserve_" + std::to_string(n) + "_double").c_str(), 0.0);
    for (int n = 19; n <= 30; ++n) setze(("Reserve_" + std::to_string(n) + "_single").c_str(), 0.0);
    for (int n = 31; n <= 40; ++n) setze(("Reserve_" + std::to_string(n) + "_Text").c_str(), "-");
    for (int n = 41; n <= 126; ++n) setze(("Reserve_" + std::to_string(n) + "_single").c_str(), 0.0);
}

void KS_Zeile_anhaengen(dao::Recordset& rs) {
    rs.AddNew();
    try {
        KS82_Tabellendaten_speichern(ui::Default<KS_Form1>(), rs);
    } catch (...) {
        // A half-filled row is never stored.
        rs.CancelUpdate();
        throw;
    }
    rs.Update();
}

void KS_Datenbank_schliessen() {
    if (!KS_Recordset.IsNothing()) KS_Recordset.Close();
    if (!KS_Datenbank.IsNothing()) KS_Datenbank.Close();
    Datenbank_offen_Merker = false;
}

void KS8_Neue_Tabelle_erzeugen() {
    // The table and its first row are stored together or not at all.
    try {
        In_einer_Transaktion(KS_Datenbank, [] {
            const dao::TableDef neu = KS_Datenbank.CreateTableDef(Tabellenname_neu);
            KS81_Tabellenfelder_erzeugen_u_hinzufuegen(neu);
            KS_Datenbank.TableDefs().Append(neu);
            KS_Recordset = KS_Datenbank.OpenRecordset(Tabellenname_neu);
            KS_Zeile_anhaengen(KS_Recordset);
            return true;
        });
    } catch (...) {
        if (!KS_Recordset.IsNothing()) KS_Recordset.Close();
        throw;
    }
    KS_Datenbank_schliessen();
}

void KS8_Zu_vorhandener_Tabelle_hinzufuegen() {
    KS_Recordset = KS_Datenbank.OpenRecordset(Tabellenname);
    KS_Zeile_anhaengen(KS_Recordset);
    KS_Datenbank_schliessen();
}
