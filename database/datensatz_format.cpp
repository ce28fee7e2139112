#include "database/datensatz_format.h"

#include <algorithm>

#include "database/data_set_layouts.h"
#include "frame/mod01.h"
#include "platform/system/ui_service.h"
#include "platform/ui/controls.h"
#include "platform/vb/vb.h"

void S30_Access_Tabellenfelder_erzeugen_u_hinzufuegen() {
    const std::vector<DatensatzFeld> layout = Berechnungsdatensatz_Felder();
    for (size_t i = 0; i < layout.size(); ++i) {
        const DatensatzFeld& f = layout[i];
        DAO_Felder(static_cast<int>(i)) = f.type == dao::dbText
                                              ? DAO_TableDef_neu.CreateField(f.name, f.type, f.size)
                                              : DAO_TableDef_neu.CreateField(f.name, f.type);
    }
    for (size_t i = 0; i < layout.size(); ++i) DAO_TableDef_neu.Fields().Append(DAO_Felder(static_cast<int>(i)));
}

bool Ist_Berechnungstabelle(const dao::Database& db, const dao::TableDef& tabelle) {
    const int32_t attribute = tabelle.Attributes();
    if (attribute == static_cast<int32_t>(0x80000000u) || attribute == 2) return false;
    static const char* const kErsteFelder[4] = {"Projekt_db", "Datum_db", "Bearbeiter_db", "Abteilung_db"};
    // Judged by the definition: a table of another program that cannot be opened as a
    // recordset is passed over like any other foreign table, not taken for a failure.
    const dao::Fields felder = tabelle.Fields();
    if (felder.Count() < kMindestfelder_Berechnungstabelle) return false;
    for (int i = 0; i < 4; ++i)
        if (felder(i).Name() != kErsteFelder[i]) return false;
    // A table of the layout that cannot be opened is a failure of the listing.
    db.OpenRecordset(tabelle.Name()).Close();
    return true;
}

std::vector<std::string> Berechnungstabellen(const dao::Database& db, std::vector<std::string>* gefunden) {
    std::vector<std::string> lokal;
    std::vector<std::string>& namen = gefunden ? *gefunden : lokal;
    namen.clear();
    const dao::TableDefs tabellen = db.TableDefs();
    for (int i = 0; i < tabellen.Count(); ++i) {
        const dao::TableDef t = tabellen(i);
        if (Ist_Berechnungstabelle(db, t)) namen.push_back(t.Name());
    }
    return namen;
}

void Tabellen_in_Liste(ui::ComboBox& liste, const std::function<void(std::vector<std::string>&)>& auflisten) {
    std::vector<std::string> namen;
    try {
        auflisten(namen);
    } catch (...) {
        for (const std::string& n : namen) liste.AddItem(n);
        throw;
    }
    for (const std::string& n : namen) liste.AddItem(n);
}

int16_t Methodenflag(const std::string& text) {
    if (text.empty()) return 0;
    return vb::CInt(text) == 1 ? 1 : 0;
}

std::optional<int16_t> Feldcode(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return vb::CInt(text);
}

bool Feldwahrheit(const std::string& text) { return !text.empty() && vb::CBool(text); }

// 107 is not among them: it is the key code of the keypad's plus key, not a typed
// character, and taken as one it would refuse the lower-case "k".
const std::vector<int16_t> Tabellenname_gesperrte_Tasten{33, 36, 37, 38, 47, 40, 41, 61, 63, 96,
                                                          123, 91, 93, 125, 92, 180, 42, 43, 126, 39, 35,
                                                          246, 228, 252, 223, 44, 59, 58, 46, 45};

std::function<void()> Tabellenname_Signalton;

bool Tabellenname_Zeichen_gesperrt(int32_t code) {
    return std::find(Tabellenname_gesperrte_Tasten.begin(), Tabellenname_gesperrte_Tasten.end(), code) !=
           Tabellenname_gesperrte_Tasten.end();
}

void Tabellenname_Tastenfilter(int16_t& KeyAscii) {
    if (!Tabellenname_Zeichen_gesperrt(KeyAscii)) return;
    KeyAscii = 0;
    if (Tabellenname_Signalton) Tabellenname_Signalton();
}

bool Tabellenname_zulaessig(const std::string& name) {
    if (name.empty() || vb::Len(name) > 30 || vb::Trim(name) != name) return false;
    // Character by character in code page 1252; a character outside it is refused.
    for (int64_t i = 1; i <= vb::Len(name); ++i) {
        int32_t code = 0;
        try {
            code = vb::Asc(vb::Mid(name, i, 1));
        } catch (const vb::VbError&) {
            return false;
        }
        if (code < 32 || code == 127 || code == '"') return false;
        if (Tabellenname_Zeichen_gesperrt(code)) return false;
    }
    return true;
}

void Tabellenname_abgelehnt_melden() {
    const bool deutsch = LangId == 1;
    Meldungstext = deutsch ? "Dieser Tabellenname ist nicht zulässig." : "This table name is not allowed.";
    Meldungstext += vb::vbCrLf;
    Meldungstext += deutsch ? "Erlaubt sind 1 bis 30 Zeichen ohne Leerzeichen am Anfang oder Ende" :
                              "Use 1 to 30 characters without blanks at the beginning or end";
    Meldungstext += vb::vbCrLf;
    Meldungstext += deutsch ? "und ohne die Zeichen  ! $ % & / ( ) = ? ` { [ ] } \\ ´ * + ~ ' # ö ä ü ß , ; : . - \"" :
                              "and without the characters  ! $ % & / ( ) = ? ` { [ ] } \\ ´ * + ~ ' # ö ä ü ß , ; : . - \"";
    sys::MsgBox(Meldungstext, sys::vbExclamation, "");
}

void Version20_Meldung_zeigen() {
    static const std::vector<const char*> de{
        "Die Daten dieser Tabelle wurde in der Vorgängerversion",
        "2.0 des Programmes erstellt.",
        "Wegen Erweiterungen der Version 2.1 im Datenformat",
        "wird das Einlesen dieser Daten zugelassen,",
        "das Abspeichern von Veränderung ist jedoch nicht möglich.",
        "Bitte speichern Sie daher den vorliegenden Datensatz",
        "in einer neuen Tabelle.",
        "Diese wird automatisch im  Format der Version 2.1 angelegt!"};
    static const std::vector<const char*> en{
        "This table was generated by an older version of this program (2.0)",
        "You can read-in the data, but you can't save them in the same table,",
        "Because of this, please save changes in a new table"};
    if (LangId != 1 && LangId != 2) return;
    Meldungstext.clear();
    for (const char* zeile : LangId == 1 ? de : en) Meldungstext += std::string(zeile) + vb::vbCrLf;
    sys::MsgBox(Meldungstext, sys::vbOKOnly, "");
}
