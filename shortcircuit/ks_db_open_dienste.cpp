// The short-circuit window's services for the open dialog: listing, browsing, the
// summary of the current row, deleting rows and tables, closing.
#include <string>
#include <vector>

#include "database/datenbank_zustand.h"
#include "database/datensatz_format.h"
#include "frame/mod01.h"
#include "platform/system/ui_service.h"
#include "platform/ui/form.h"
#include "platform/vb/vb.h"
#include "shortcircuit/ks_datensatz.h"
#include "shortcircuit/ks_db_open.h"
#include "shortcircuit/ks_form1.h"

std::string KS_Datensatz_von(int32_t n, int32_t anzahl) {
    return "Datensatz " + std::to_string(n) + " von " + std::to_string(anzahl);
}

void KS7_Datenbank_oeffnen_Tabellen_auflisten() {
    Ks_Form4& d = ui::Default<Ks_Form4>();
    KS_Workspace = dao::DBEngine.Workspaces(0);
    KS_Datenbank = KS_Workspace.OpenDatabase(Datenbankpfad_oeffnen);
    Datenbank_offen_Merker = true;
    Tabellen_in_Liste(d.Combo1, [](std::vector<std::string>& namen) { KS_Tabellen_auflisten(KS_Datenbank, namen); });
}

namespace {

// Opens the table, counts its rows (3021 when it has none) and stands on the first.
void Tabelle_zaehlen() {
    KS_Recordset = KS_Datenbank.OpenRecordset(Tabellenname);
    KS_Recordset.MoveLast();
    const int32_t anzahl = KS_Recordset.RecordCount();
    if (anzahl == -1) vb::RaiseError(26469);
    Datensatzanzahl = anzahl;
    KS_Recordset.MoveFirst();
}

}  // namespace

void KS71_Anzeige_1_Datensatz_v_Tabelle() {
    Ks_Form4& d = ui::Default<Ks_Form4>();
    Tabelle_zaehlen();
    d.HScroll1.SetValue(0);
    d.HScroll1.SetMin(0);
    d.HScroll1.SetMax(Datensatzanzahl - 1);
    d.Label9.SetCaption(KS_Datensatz_von(d.HScroll1.Value() + 1, Datensatzanzahl));
}

void KS71_Anzeige_n_Datensatz_v_Tabelle() {
    Ks_Form4& d = ui::Default<Ks_Form4>();
    KS_Recordset.MoveFirst();
    KS_Recordset.Move(d.HScroll1.Value());
    d.Label9.SetCaption(KS_Datensatz_von(d.HScroll1.Value() + 1, Datensatzanzahl));
}

void KS71_Daten_anzeigen() {
    Ks_Form4& d = ui::Default<Ks_Form4>();
    auto wert = [&](int i, const std::string& text) {
        d.Label14(i).SetCaption(text);
        d.Label14(i).SetBackColor(draw::vbWindowBackground);
    };
    auto aus = [&](int i) {
        d.Label14(i).SetCaption("");
        d.Label14(i).SetBackColor(KS_Form1::Farbe_grau);
    };
    wert(0, GetField("Projekt_ks"));
    wert(2, GetField("Datum_ks"));
    wert(4, GetField("Frequenz_ks"));
    // An empty (Null) code is no choice, as an unknown one: its items show empty. So is a
    // code the window cannot take (no number, beyond 16 bits): the row can still be paged
    // past, and taking it over names the field.
    auto code = [](const char* feld) -> int16_t {
        try {
            return Feldcode(GetField(feld)).value_or(0);
        } catch (const vb::VbError&) {
            return 0;
        }
    };
    const int16_t begrenzt = code("Strombegrenzschalter_ks");
    if (begrenzt == 2) {
        wert(5, "ja");
        wert(6, GetField("Ith"));
        wert(7, GetField("T_k"));
        for (int i = 8; i <= 12; ++i) aus(i);
    } else if (begrenzt == 1) {
        wert(5, "nein");
        aus(6);
        aus(7);
        const int16_t nah = code("generatornah");
        if (nah == 1) {
            wert(8, "generatornah");
            wert(11, GetField("IK"));
        } else if (nah == 2) {
            wert(8, "generatorfern");
            aus(11);
        } else {
            // An unknown code shows nothing, as the loader takes none: never the row before's.
            aus(8);
            aus(11);
        }
        wert(9, GetField("IK2"));
        wert(10, GetField("Kappa"));
        wert(12, GetField("Anzahl_KS_fluesse"));
    } else {
        for (int i = 5; i <= 12; ++i) aus(i);
    }
    const int16_t art = code("Leiter_Bmittel");
    if (art == 1) {
        wert(18, "blanker Leiter");
        d.Frame2.SetVisible(true);
    } else if (art == 2) {
        wert(18, "elektrisches Betriebsmittel");
        d.Frame2.SetVisible(false);
    } else {
        // No kind: no conductor data of the row before either.
        aus(18);
        d.Frame2.SetVisible(false);
    }
    wert(13, GetField("theta_b"));
    wert(14, GetField("theta_e"));
    const int16_t material = code("Leitermaterial_ks");
    if (art == 1) {
        // Codes without a material name show an empty cell, not the name of the row before.
        const char* const namen[] = {"", " Kupfer", "Aluminium, Aluminiumlegierung (AlMgSi), Aluminium/Stahl",
                                     " Stahl"};
        wert(1, material >= 1 && material <= 3 ? namen[material] : "");
        wert(15, GetField("werkstoff_ks"));
        wert(17, GetField("Nennquerschnitt_ks"));
        wert(16, GetField("Norm_ks"));
        wert(3, GetField("A_Leiter"));
    }
    d.Datensatzsteuerung(true);
}

void KS72_aktuellen_Datensatz_loeschen() {
    KS_Recordset.Delete();
    Tabelle_zaehlen();
}

void KS72_aktuelle_Tabelle_loeschen() {
    sys::Ui().SetMousePointer(sys::vbHourglass);
    if (!KS_Recordset.IsNothing()) KS_Recordset.Close();
    if (!KS_Datenbank.IsNothing()) KS_Datenbank.Close();
    KS_Datenbank = KS_Workspace.OpenDatabase(Datenbankpfad_oeffnen);
    Datenbank_offen_Merker = true;
    KS_Recordset = KS_Datenbank.OpenRecordset(Tabellenname);
    KS_Recordset.Close();
    // The name goes to the database layer as a name, never as part of a statement.
    SQL_Anweisung = "Drop table [" + Tabellenname + "];";
    KS_Datenbank.TableDefs().Delete(Tabellenname);
    sys::Ui().SetMousePointer(sys::vbArrow);
}

void KS83_Tabelle_u_Datenbank_schliessen() {
    if (!KS_Recordset.IsNothing()) KS_Recordset.Close();
    if (!KS_Datenbank.IsNothing()) KS_Datenbank.Close();
}
