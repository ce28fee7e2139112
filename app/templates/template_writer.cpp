// Writes one template workbook: a new file with the two sheets, then the captions,
// units, notes and example values through the workbook layer.
#include <algorithm>
#include <string>

#include "app/templates/template_tables.h"
#include "platform/xlsx/xlsx.h"

namespace vorlagen {

namespace {

constexpr const char* kFix = "fixed_input";
constexpr const char* kVar = "variable_input_result";

void Setzen(const xlsx::Worksheet& blatt, const std::string& adresse, const Wert& w) {
    if (w.art == Wert::Art::Zahl) blatt.Range(adresse).Value(xlsx::Value(w.zahl));
    if (w.art == Wert::Art::Text) blatt.Range(adresse).Value(xlsx::Value(w.text));
}
void Setzen(const xlsx::Worksheet& blatt, const std::string& adresse, const std::string& text) {
    if (!text.empty()) blatt.Range(adresse).Value(xlsx::Value(text));
}
std::string Adresse(const std::string& spalte, int32_t zeile) { return spalte + std::to_string(zeile); }

// fixed_input: caption (A), unit (B), value (C), note (D); B2 holds the identifier.
std::vector<xlsx::NewColumn> Spalten_fixed() {
    return {{1, 1, 58, false}, {2, 2, 33, false}, {3, 3, 12, true}, {4, 4, 72, false}};
}

void Kopf_fixed_schreiben(const xlsx::Worksheet& blatt, const Vorlage& v, int s) {
    const Rahmentexte& r = Rahmen(v.layout);
    Setzen(blatt, "A1", r.titel[s]);
    Setzen(blatt, "A2", Kennung_Beschriftung[s]);
    Setzen(blatt, "B2", v.kennung);
    Setzen(blatt, "A3", r.hinweis[s]);
    for (int k = 0; k < 4; ++k) Setzen(blatt, std::string(1, static_cast<char>('A' + k)) + "4", Kopf_fixed[k][s]);
}

std::string Hinweis(const char* hinweis, const char* spalte, int s) {
    std::string h = hinweis;
    if (*spalte) h += (h.empty() ? "" : "; ") + std::string(Leer_je_Zeile[s]) + spalte;
    return h;
}

void Stationaer_schreiben(const xlsx::Workbook& mappe, const Vorlage& v, int s) {
    const bool cvar = v.layout == Layout::cvar;
    const xlsx::Worksheet fix = mappe.Worksheets(kFix);
    Kopf_fixed_schreiben(fix, v, s);
    const xlsx::Worksheet var = mappe.Worksheets(kVar);
    Setzen(var, "A1", Rahmen(v.layout).zeilen[s]);
    Setzen(var, "B3", Kopf_Zeilencode[s]);
    for (const StationaerZeile& z : Stationaer_fixed_input()) {
        const std::string n = std::to_string(z.zeile);
        const char* spalte = cvar ? z.spalte_cvar : z.spalte_cfix;
        Setzen(fix, "A" + n, s == 0 ? z.de : z.en);
        Setzen(fix, "B" + n, z.einheit);
        Setzen(fix, "C" + n, cvar ? z.cvar : z.cfix);
        Setzen(fix, "D" + n, Hinweis(s == 0 ? z.hinweis_de : z.hinweis_en, spalte, s));
        if (!*spalte) continue;
        Setzen(var, Adresse(spalte, 3), s == 0 ? z.de : z.en);
        Setzen(var, Adresse(spalte, 4), z.einheit);
    }
    for (const Ergebnispaar& e : Stationaer_Ergebnisse()) {
        const int32_t strom = xlsx::ColumnNumber(cvar ? e.spalte_cvar : e.spalte_cfix);
        const std::string methode = s == 0 ? e.de : e.en;
        Setzen(var, Adresse(xlsx::ColumnName(strom), 3), methode + ": " + Ergebnis_Strom[s]);
        Setzen(var, Adresse(xlsx::ColumnName(strom), 4), "A");
        Setzen(var, Adresse(xlsx::ColumnName(strom + 1), 3), methode + ": " + Ergebnis_Temperatur[s]);
        Setzen(var, Adresse(xlsx::ColumnName(strom + 1), 4), "°C");
    }
    for (int32_t zeile : {5, 6}) Setzen(var, Adresse("A", zeile), Beispielzeile[s] + std::string(zeile == 5 ? " 1" : " 2"));
    for (const Beispielspalte& b : Stationaer_Beispiel(v.layout)) {
        Setzen(var, Adresse(b.spalte, 5), b.zeile1);
        Setzen(var, Adresse(b.spalte, 6), b.zeile2);
    }
}

void Transient_schreiben(const xlsx::Workbook& mappe, const Vorlage& v, int s) {
    const xlsx::Worksheet fix = mappe.Worksheets(kFix);
    Kopf_fixed_schreiben(fix, v, s);
    for (const TransientZeile& z : Transient_fixed_input()) {
        const std::string n = std::to_string(z.zeile);
        Setzen(fix, "A" + n, s == 0 ? z.de : z.en);
        Setzen(fix, "B" + n, z.einheit);
        Setzen(fix, "C" + n, z.wert);
        Setzen(fix, "D" + n, s == 0 ? z.hinweis_de : z.hinweis_en);
    }
    // Rows 1 and 3 are never touched by the batch; it writes the preload headings
    // into row 2 from column N on.
    const xlsx::Worksheet var = mappe.Worksheets(kVar);
    Setzen(var, "A2", Rahmen(v.layout).zeilen[s]);
    for (const TransientSpalte& c : Transient_Spalten()) {
        Setzen(var, Adresse(c.spalte, 1), s == 0 ? c.de : c.en);
        Setzen(var, Adresse(c.spalte, 3), c.einheit);
        Setzen(var, Adresse(c.spalte, 4), c.zeile1);
        Setzen(var, Adresse(c.spalte, 5), c.zeile2);
    }
    for (int32_t k = 14; k <= 33; ++k) {
        Setzen(var, Adresse(xlsx::ColumnName(k), 1), "TATL");
        Setzen(var, Adresse(xlsx::ColumnName(k), 3), "A");
    }
    for (int32_t zeile : {4, 5}) Setzen(var, Adresse("A", zeile), Beispielzeile[s] + std::string(zeile == 4 ? " 1" : " 2"));
}

// variable_input_result: the columns that are read are marked as input columns.
std::vector<xlsx::NewColumn> Spalten_variabel(Layout layout) {
    std::vector<xlsx::NewColumn> spalten{{1, 1, 11, false}, {2, 2, 10, true}};
    auto eingabe = [&](const char* buchstaben) {
        const int32_t c = xlsx::ColumnNumber(buchstaben);
        spalten.push_back({c, c, 16, true});
    };
    if (layout == Layout::transient) {
        for (const char* c : {"D", "E", "F", "G", "H", "I", "J", "K"}) eingabe(c);
        spalten.push_back({13, 33, 12, false});
        return spalten;
    }
    for (const StationaerZeile& z : Stationaer_fixed_input()) {
        const char* c = layout == Layout::cvar ? z.spalte_cvar : z.spalte_cfix;
        if (*c) eingabe(c);
    }
    std::sort(spalten.begin(), spalten.end(), [](const xlsx::NewColumn& a, const xlsx::NewColumn& b) {
        return a.first < b.first;
    });
    const int32_t erste = xlsx::ColumnNumber(layout == Layout::cvar ? "BT" : "AH");
    spalten.push_back({erste, erste + 9, 18, false});
    return spalten;
}

}  // namespace

void Vorlage_schreiben(const Vorlage& v, const std::string& pfad) {
    const int s = v.sprache == 1 ? 0 : 1;
    // Bold: the title and heading rows, so the input fill marks only the values.
    const std::vector<int32_t> kopf = v.layout == Layout::transient ? std::vector<int32_t>{1, 3}
                                                                    : std::vector<int32_t>{3, 4};
    xlsx::CreateWorkbook(pfad, {{kFix, Spalten_fixed(), {1, 4}}, {kVar, Spalten_variabel(v.layout), kopf}});
    xlsx::Application app = xlsx::Application::CreateObject();
    try {
        xlsx::Workbook mappe = app.Workbooks().Open(pfad);
        if (v.layout == Layout::transient)
            Transient_schreiben(mappe, v, s);
        else
            Stationaer_schreiben(mappe, v, s);
        mappe.Close(true);
    } catch (...) {
        app.Quit();
        throw;
    }
    app.Quit();
}

}  // namespace vorlagen
