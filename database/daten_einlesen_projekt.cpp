// Loading the method flags with the old-version rule, and the project, site, weather,
// load and mode fields.
#include "database/daten_einlesen_texte.h"
#include "database/daten_einlesen_zeile.h"
#include "platform/draw/color.h"
#include "frame/mod01.h"
#include "input/form1.h"
#include "input/m01_berechnung.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"

namespace {

constexpr int32_t kWeiss = 0xFFFFFF;

// The numeric-field rule: the twin takes the field's text; a number goes into the
// variable and, with every digit stored, into the box.
void Regel(const Datensatz_Zeile& z, const char* feld, double& v, std::string& zwilling, ui::TextBox& box) {
    zwilling = z.Text(feld);
    if (vb::IsNumeric(zwilling)) {
        v = z.Double(feld);
        box.SetText(z.Zahl_wie_gespeichert(feld));
    } else {
        v = 0;
        zwilling.clear();
        box.SetText("");
    }
}

template <class T>
void Leeren(T& v, std::string& zwilling, ui::TextBox& box) {
    box.SetText("");
    zwilling.clear();
    v = 0;
}

void Ergebniszeilen_TB601(Form1& f, bool sichtbar) {
    f.Label36(1).SetVisible(sichtbar);
    f.Label9.SetVisible(sichtbar);
    f.Label62(24).SetVisible(sichtbar);
    f.Label36(2).SetVisible(sichtbar);
    f.Label16.SetVisible(sichtbar);
    f.Label62(2).SetVisible(sichtbar);
}

// A text with one blank, the writer's form of an empty one, reads as empty.
std::string Projekttext(const Datensatz_Zeile& z, const char* feld) { return vb::Trim(z.Text(feld)); }

void Messwertfelder(Form1& f, bool strom_sichtbar) {
    if (Mess_merker != -1) return;
    f.Label92.SetVisible(strom_sichtbar);
    f.Text46.SetVisible(strom_sichtbar);
    f.Label93.SetVisible(!strom_sichtbar);
    f.Text47.SetVisible(!strom_sichtbar);
}

void Sperren_grau(ui::TextBox& box, bool leeren) {
    if (leeren) box.SetText("");
    box.SetBackColor(Form1::Farbe_grau);
    box.SetEnabled(false);
}
void Freigeben(ui::TextBox& box) {
    box.SetBackColor(draw::vbWindowBackground);
    box.SetEnabled(true);
}

}  // namespace

void Methoden_einlesen(const Datensatz_Zeile& z, Form1& f) {
    struct Methode {
        const char* feld;
        int16_t& flag;
        ui::CheckBox& box;
    };
    Methode methoden[] = {{"rechnung_cigre601_merker_db", rechnung_cigre601_merker, f.Check5},
                          {"rechnung_cigre207_merker_db", rechnung_cigre207_merker, f.Check2},
                          {"rechnung_webs_merker_db", rechnung_webs_merker, f.Check3},
                          {"rechnung_kirn_merker_db", rechnung_kirn_merker, f.Check4},
                          {"rechnung_TBB_merker_db", rechnung_TBB_merker, f.Check6}};
    Methode_im_Datensatz = 0;
    for (Methode& m : methoden) {
        // A Null flag, as rows of former versions hold it, reads as 0.
        const std::string text = z.Text(m.feld);
        const int16_t wert = text.empty() ? int16_t{0} : z.Integer(m.feld);
        if (wert == 1) {
            m.box.SetValue(1);
            m.flag = 1;
            Methode_im_Datensatz = 1;
        } else if (wert == 0) {
            m.box.SetValue(0);
            m.flag = 0;
        }
        if (&m.flag == &rechnung_cigre601_merker && (wert == 0 || wert == 1)) Ergebniszeilen_TB601(f, wert == 1);
    }
    if (Methode_im_Datensatz == 0) {
        Meldungstext = Altversion_Meldung(LangId);
        sys::MsgBox(Meldungstext, sys::vbInformation + sys::vbOKOnly, "");
    }
}

void Projekt_Ort_Last_einlesen(const Datensatz_Zeile& z, Form1& f) {
    const bool alt = Methode_im_Datensatz == 0;
    const bool webs = rechnung_webs_merker == 1, kirn = rechnung_kirn_merker == 1;
    const bool tb601 = rechnung_cigre601_merker == 1, tb207 = rechnung_cigre207_merker == 1;
    const bool tbb = rechnung_TBB_merker == 1;

    Projekt = Projekttext(z, "Projekt_db");
    f.Text4.SetText(Projekt);
    Datum = Projekttext(z, "Datum_db");
    f.Text21.SetText(Datum);
    Bearbeiter = Projekttext(z, "Bearbeiter_db");
    f.Text20.SetText(Bearbeiter);
    Abteilung = Projekttext(z, "Abteilung_db");
    f.Text22.SetText(Abteilung);

    Regel(z, "Hoehe_ueber_NN_db", Hoehe_ueber_NN, Hoehe_ueber_NN_Text, f.Text3);

    // The stored directions are those of the formulas; the boxes show them from north.
    Winkel_S_S_Text = z.Text("Winkel_S_S_db");
    if (vb::IsNumeric(Winkel_S_S_Text)) {
        Winkel_S_S = z.Double("Winkel_S_S_db");
        Seilrichtung_Nord = Winkel_S_S + 180;
        Seilrichtung_Nord_Text = vb::CStr(Seilrichtung_Nord);
        f.Text27.SetText(Seilrichtung_Nord_Text);
    } else {
        Winkel_S_S = 0;
        Winkel_S_S_Text.clear();
        f.Text27.SetText("");
    }

    // Coordinates, date and time.
    if (webs || kirn || alt) {
        auto getestet = [&](const char* feld, ui::TextBox& box, std::string& zwilling, bool zwilling_setzen,
                            auto wandeln, auto zeigen) {
            const std::string text = z.Text(feld);
            if (vb::IsNumeric(text)) {
                box.SetEnabled(true);
                if (zwilling_setzen) zwilling = text;
                box.SetText(zeigen(wandeln()));
            } else {
                zwilling.clear();
                box.SetText("");
                return false;
            }
            return true;
        };
        auto allgemein = [](double v) { return vb::CStr(v); };
        auto dezimal = [](int32_t v) { return std::to_string(v); };
        if (!getestet("geogr_Breite_db", f.Text25, geogr_Breite_Text, true,
                      [&] { return geogr_Breite = z.Double("geogr_Breite_db"); }, allgemein))
            geogr_Breite = 0;
        if (!getestet("geo_laeng_db", f.Text24, geo_laeng_Text, false,
                      [&] { return geo_laeng = z.Double("geo_laeng_db"); }, allgemein))
            geo_laeng = 0;
        if (!getestet("geo_laeng_zeit_db", f.Text26, geo_laeng_zeit_Text, false,
                      [&] { return geo_laeng_zeit = z.Double("geo_laeng_zeit_db"); }, allgemein))
            geo_laeng_zeit = 0;
        if (!getestet("Tag_db", f.Text30, Tag_Text, false, [&] { return Tag = z.Long("Tag_db"); }, dezimal)) Tag = 0;
        if (!getestet("Monat_db", f.Text29, Monat_Text, false,
                      [&] { return static_cast<int32_t>(Monat = z.Integer("Monat_db")); }, dezimal))
            Monat = 0;
        if (!getestet("Stunden_db", f.Text28, Stunden_Text, false,
                      [&] { return static_cast<int32_t>(Stunden = z.Integer("Stunden_db")); }, dezimal))
            Stunden = 0;
        if (!getestet("Minuten_db", f.Text15, Minuten_Text, false,
                      [&] { return static_cast<double>(Minuten = z.Integer("Minuten_db")); },
                      [](double v) { return vb::Format(v, "00"); }))
            Minuten = 0;
    } else {
        Leeren(geogr_Breite, geogr_Breite_Text, f.Text25);
        Leeren(geo_laeng, geo_laeng_Text, f.Text24);
        Leeren(geo_laeng_zeit, geo_laeng_zeit_Text, f.Text26);
        Leeren(Tag, Tag_Text, f.Text30);
        Leeren(Monat, Monat_Text, f.Text29);
        Leeren(Stunden, Stunden_Text, f.Text28);
        Leeren(Minuten, Minuten_Text, f.Text15);
    }

    // Wind speed: the twin takes the field's text.
    Windgeschwindigkeit_Text = z.Text("Windgeschwindigkeit_db");
    if (vb::IsNumeric(Windgeschwindigkeit_Text)) {
        Windgeschwindigkeit = z.Double("Windgeschwindigkeit_db");
        f.Text11.SetText(z.Zahl_wie_gespeichert("Windgeschwindigkeit_db"));
    } else {
        Leeren(Windgeschwindigkeit, Windgeschwindigkeit_Text, f.Text11);
    }

    Winkel_W_S_Text = z.Text("Winkel_W_S_db");
    if (vb::IsNumeric(Winkel_W_S_Text)) {
        Winkel_W_S = z.Double("Winkel_W_S_db");
        Windrichtung_Nord = Winkel_W_S + 180;
        Windrichtung_Nord_Text = vb::CStr(Windrichtung_Nord);
        f.Text1.SetText(Windrichtung_Nord_Text);
    } else {
        Winkel_W_S_Text.clear();
        f.Text1.SetText("");
    }

    Regel(z, "Umgebungstemperatur_db", Umgebungstemperatur, Umgebungstemperatur_Text, f.Text19);
    Regel(z, "Globalstrahlung_db", Globalstrahlung, Globalstrahlung_Text, f.Text14);

    // Ground temperature tied to the ambient one: the box's handler sets the flag.
    const int16_t boden_wie_luft = z.Integer("Umgebungstemperaturmerker_db");
    f.Check1.SetValue(boden_wie_luft == 1 || boden_wie_luft == 2 ? boden_wie_luft : 0);

    if (kirn || alt) {
        Bodentemp = z.Double("Bodentemp_db");
        f.Text36.SetEnabled(true);
        f.Text36.SetBackColor(kWeiss);
        f.Text36.SetText(vb::CStr(Bodentemp));
        Bodenart = z.Double("Bodenart_db");
        f.Text37.SetText(vb::CStr(Bodenart));
        f.Text37.SetEnabled(true);
        Bewoelkungsgrad = z.Double("Bewoelkungsgrad_db");
        f.Text43.SetText(vb::CStr(Bewoelkungsgrad));
        f.Text43.SetEnabled(true);
        Feldlaenge = z.Double("Feldlaenge_db");
        f.Text44.SetText(vb::CStr(Feldlaenge));
        Hoehendifferenz = z.Double("Hoehendifferenz_db");
        f.Text45.SetText(vb::CStr(Hoehendifferenz));
    } else {
        Leeren(Bodentemp, Bodentemp_Text, f.Text36);
        Leeren(Bodenart, Bodenart_Text, f.Text37);
        Leeren(Bewoelkungsgrad, Bewoelkungsgrad_Text, f.Text43);
        f.Text44.SetText("");
        f.Text45.SetText("");
    }

    // The frequency is loaded for every method: the writer always stores it, and the
    // input check asks for it with Kirn too, so a cleared one would stop the loaded case.
    // The digits of the column, not those of its single: 16.7 shows as 16.7.
    if (z.Hat_Zahl("Netzfrequenz_db")) {
        Netzfrequenz = z.Double("Netzfrequenz_db");
        f.Text17.SetText(z.Zahl_wie_gespeichert("Netzfrequenz_db"));
    } else {
        Leeren(Netzfrequenz, Netzfrequenz_Text, f.Text17);
    }

    Emissionsverhaeltnis = z.Double("Emissionsverhaeltnis_db");
    f.Text2.SetText(vb::CStr(Emissionsverhaeltnis));
    if (tb601 || tb207 || tbb) {
        Absorptionsverhaeltnis = z.Double("Absorptionsverhaeltnis_db");
        f.Text31.SetText(vb::CStr(Absorptionsverhaeltnis));
    } else {
        Leeren(Absorptionsverhaeltnis, Absorptionsverhaeltnis_Text, f.Text31);
    }

    // Sub-conductors: 1 to 8, any other count as one.
    const int16_t n = z.Integer("Anzahl_Teilleiter_db");
    // The count is set as the list's click handler sets it, also when the list already
    // stands on the entry and so runs no handler.
    const int16_t anzahl = n >= 1 && n <= 8 ? n : int16_t{1};
    f.Combo3.SetListIndex(anzahl - 1);
    Anzahl_Teilleiter = anzahl;
    f.Refresh();

    // Mode of calculation: the buttons take the stored flags, then are read back.
    f.Option1.SetValue(z.Wahrheitswert("Leitertemp_Merker_db"));
    f.Option2.SetValue(z.Wahrheitswert("Stromstaerke_Merker_db"));
    f.Option9.SetValue(z.Wahrheitswert("Stromstaerkebuendel_Merker_db"));
    if (f.Option1.Value()) {
        Leitertemp_Merker = -1;
        Stromstaerke_Merker = 0;
        Stromstaerkebuendel_Merker = 0;
        Leitertemp = z.Double("Leitertemp_db");
        f.Text16.SetText(vb::CStr(Leitertemp));
        Freigeben(f.Text16);
        Sperren_grau(f.Text18, true);
        Sperren_grau(f.Text39, true);
        Messwertfelder(f, true);
    } else if (f.Option2.Value() || f.Option9.Value()) {
        const bool buendel = f.Option9.Value();
        Leitertemp_Merker = 0;
        Stromstaerke_Merker = -1;
        Stromstaerkebuendel_Merker = buendel ? -1 : 0;
        if (buendel) {
            Sperren_grau(f.Text18, false);
            Sperren_grau(f.Text16, true);
            Freigeben(f.Text39);
        } else {
            Freigeben(f.Text18);
            Sperren_grau(f.Text16, true);
        }
        // The field holds the current of one sub-conductor. Given, it shows with its stored
        // digits; derived from a typed bundle current, it leads back to the shortest bundle
        // current that the calculation divides into the same value. The other box then
        // follows as the calculation fills it, so that screen and calculation agree with
        // those before the save.
        if (buendel) {
            const float teil = static_cast<float>(z.Wert("Stromstaerke_db")->ToDouble());
            const int16_t n = Anzahl_Teilleiter;
            // Earlier versions could store the full quotient instead of the shown one. The
            // search starts from the Single itself: its text keeps seven digits, from which
            // no bundle current of eight digits is ever found.
            const double b = Kuerzeste_Zahl(static_cast<double>(teil) * n, [teil, n](double b) {
                return vb::CSng(Teilleiterstrom_Text(b, n)) == teil || static_cast<float>(b / n) == teil;
            });
            f.Text39.SetText(vb::CStr(b));
        } else {
            f.Text18.SetText(z.Zahl_wie_gespeichert("Stromstaerke_db"));
            Stromstaerke = vb::CStr(vb::CDbl(f.Text18.Text()));
        }
        M01_Strom_Teilleiter_Buendel();
        if (!buendel) Sperren_grau(f.Text39, false);
        Messwertfelder(f, false);
    }

    Umgebtemp_merker1 = z.Integer("Umgebtemp_merker1_db");
    Umgebtemp_merker2 = z.Integer("Umgebtemp_merker2_db");
}
