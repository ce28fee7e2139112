#include "database/frm_db_open.h"

#include "platform/draw/color.h"

using ui::Kind;

const frm_db_open::Zweisprachig frm_db_open::Leiterart[5] = {
    {"Leiterart nicht definiert", "Conductor type is not defined"},
    {"Homogener, mono-metallischer Leiter aus nichtmagnetischem Werkstoff (Bsp. AL1 - AL7 ; AAAC)",
     "Homogenous, monometallic, non ferrous conductor (e.g. AL1 - AL7 ; AAAC)"},
    {"Verbundleiter mit Kern aus magnetischen Material / Stahl  (Bsp. ACSR)",
     "Bimetallic steel-cored conductor (e.g. ACSR)"},
    {"Kreisring-Stromschiene", "Tubular busbar"},
    {"Verbundleiter mit Kern aus nicht magnetischen Material (Bsp. ACCR ; ACCC)",
     "Composite core conductor with non ferrous core (e.g. ACCR ; ACCC)"},
};

const frm_db_open::Zweisprachig frm_db_open::Leiteroberflaeche[3] = {
    {"Art der Leiteroberfläche nicht definiert", "Conductor shape is not defined"},
    {"Leiterseil mit  Runddrähten in der äußeren Lage", "Conductor with round wires in outer strand"},
    {"Stromschiene oder Leiterseil mit glatter Oberfläche in der äußeren Lage (Bsp. Trapezoid-Drähte)",
     "busbar or conductor with smooth shape in outer strand (e.g. trapezoid wires)"},
};

const frm_db_open::Zweisprachig frm_db_open::Buendel[8] = {
    {"Einzel-Leiter", "single conductor"}, {"Doppel-Leiter", "2-conductor-bundle"},
    {"3er-Leiter", "3-conductor-bundle"},  {"4er-Leiter", "4-conductor-bundle"},
    {"5er-Leiter", "5-conductor-bundle"},  {"6er-Leiter", "6-conductor-bundle"},
    {"7er-Leiter", "7-conductor-bundle"},  {"8er-Leiter", "8-conductor-bundle"},
};

const frm_db_open::Zweisprachig frm_db_open::Titel{"Öffnen der Datenbank ", "Open database "};
const frm_db_open::Zweisprachig frm_db_open::Titel_Schnellzugriff{" ->Tabelle: worst_cases", " ->Table: worst_cases"};
const frm_db_open::Zweisprachig frm_db_open::Datensatz_von[2] = {{"Datensatz ", "Data record "}, {" von ", " of "}};
const frm_db_open::Zweisprachig frm_db_open::Frage_Datensatz{"Wollen Sie den aktuellen Datensatz wirklich löschen?",
                                                              "Do you really want to delete this data record?"};
const frm_db_open::Zweisprachig frm_db_open::Frage_Tabelle{
    "Wollen Sie die  aktuelle Tabelle wirklich löschen?\r\nAlle darin enthaltenen Datensätze gehen verloren !",
    "Do you really want to delete this table ?\r\nAll data records in this table will be deleted !"};

const ui::FormSpec frm_db_open::Entwurf{.width = 12000, .height = 8790, .scaleWidth = 11880, .scaleHeight = 8130};

namespace {

// A caption label with its texts.
ui::ControlSpec Beschriftung(const char* name, int index, const char* container, double l, double t, double w,
                             const char* de, const char* en) {
    return {.kind = Kind::Label, .name = name, .index = index, .container = container, .left = l, .top = t,
            .width = w, .height = 255, .caption = de, .captionEn = en};
}
// A value label of the preview: white, framed, plain text.
ui::ControlSpec Wert(const char* name, int index, const char* container, double l, double t, double w,
                     double h = 285) {
    return {.kind = Kind::Label, .name = name, .index = index, .container = container, .left = l, .top = t,
            .width = w, .height = h, .caption = "", .backColor = draw::vbWindowBackground, .borderStyle = 1};
}
ui::ControlSpec Rahmen(const char* name, double l, double t, double w, double h, const char* de, const char* en,
                       bool sichtbar = true) {
    return {.kind = Kind::Frame, .name = name, .container = "Picture4", .left = l, .top = t, .width = w,
            .height = h, .caption = de, .captionEn = en, .visible = sichtbar};
}

std::vector<ui::ControlSpec> Entwurfstabelle() {
    std::vector<ui::ControlSpec> t;
    // The band at the top: table list, record strip, the three buttons at its right edge.
    t.push_back(Beschriftung("Label8", 0, "", 240, 120, 5400, "Tabellenauswahl:", "Select from data tables :"));
    t.push_back({.kind = Kind::ComboBox, .name = "Combo1", .left = 240, .top = 420, .width = 5400, .height = 315,
                 .tabIndex = 0, .backColor = draw::vbWindowBackground, .style = ui::vbComboDropdownList});
    ui::ControlSpec l81 = Beschriftung("Label8", 1, "", 240, 900, 5400, "Datensatzauswahl:", "Select from data records :");
    l81.visible = false;
    t.push_back(l81);
    t.push_back({.kind = Kind::PictureBox, .name = "Picture1", .left = 240, .top = 1200, .width = 5400,
                 .height = 675, .visible = false, .borderStyle = 0});
    t.push_back({.kind = Kind::HScrollBar, .name = "HScroll1", .container = "Picture1", .left = 0, .top = 0,
                 .width = 5400, .height = 285, .tabIndex = 1, .min = 0, .max = 0});
    t.push_back({.kind = Kind::Label, .name = "Label9", .container = "Picture1", .left = 0, .top = 360,
                 .width = 5400, .height = 255, .caption = "Datensatz", .captionEn = "Data record",
                 .alignment = ui::vbCenter});
    t.push_back({.kind = Kind::CommandButton, .name = "Command1", .left = 6960, .top = 120, .width = 4680,
                 .height = 495, .caption = "Angezeigten Datensatz übernehmen", .captionEn = "Take over data record",
                 .visible = false, .tabIndex = 2});
    t.push_back({.kind = Kind::CommandButton, .name = "Command2", .left = 6960, .top = 700, .width = 4680,
                 .height = 495, .caption = "Angezeigten Datensatz löschen", .captionEn = "Delete data record",
                 .visible = false, .tabIndex = 3});
    t.push_back({.kind = Kind::CommandButton, .name = "Command3", .left = 6960, .top = 1280, .width = 4680,
                 .height = 495, .caption = "Angezeigte Tabelle löschen", .captionEn = "Delete table", .tabIndex = 4});

    // The preview area.
    t.push_back({.kind = Kind::PictureBox, .name = "Picture4", .left = 240, .top = 2040, .width = 11400,
                 .height = 5940, .visible = false, .borderStyle = 0});
    t.push_back(Rahmen("Frame1", 0, 0, 5280, 1560, "Angaben zum Projekt: ", "Project data :"));
    const struct { const char* name; int wert; const char* de; const char* en; } projekt[] = {
        {"Label2", 0, "Projekt :", "Project :"}, {"Label1", 1, "Bearbeiter : ", "Operator :"},
        {"Label3", 2, "Datum :", "Date :"}, {"Label4", 3, "Firma/Abteilung :", "company/depart. :"}};
    for (int i = 0; i < 4; ++i) {
        t.push_back(Beschriftung(projekt[i].name, -1, "Frame1", 120, 300 + 300 * i, 1560, projekt[i].de, projekt[i].en));
        t.push_back(Wert("Label14", projekt[i].wert, "Frame1", 1740, 285 + 300 * i, 3420));
    }
    t.push_back(Rahmen("Frame4", 5400, 0, 6000, 1560, "Verfahren zur Bestimmung des Leiterseiles nach ...",
                       "Calculation method by ..."));
    const struct { const char* name; const char* de; const char* en; } methoden[] = {
        {"Label11", "Cigre TB 601 - 2014 ( Leiterseil > 100°C / statisch && transient )",
         "Cigre TB 601 - 2014 (overhead conductor > 100°C / steady && unsteady state)"},
        {"Label6", "Cigre TB 207 - 2002  ( Leiterseil /  statisch && transient )",
         "Cigre TB 207 - 2002  (overhead conductor / steady && unsteady state)"},
        {"Label10", "RWTH Aachen /  Puffer 2018  ( Kreisring-Stromschiene / statisch && transient )",
         "RWTH Aachen /  Puffer 2018  (Tubular bus bar / steady && unsteady state)"},
        {"Label5", "WEBS - 1963 ( Leiterseil / statisch )", "WEBS - 1963 (overhead conductor / steady state)"},
        {"Label7", "KIRN - 1987  ( Leiterseil / statisch )", "KIRN - 1987  (overhead conductor / steady state)"}};
    for (int i = 0; i < 5; ++i) {
        ui::ControlSpec m = Beschriftung(methoden[i].name, -1, "Frame4", 120, 280 + 250 * i, 5760, methoden[i].de,
                                         methoden[i].en);
        m.foreColor = draw::RGB(0, 0, 160);
        t.push_back(m);
    }
    t.push_back(Rahmen("Frame2", 0, 1620, 11400, 1860, "Leiterdaten", "Conductor data :"));
    const struct { const char* de; const char* en; const char* wert; } leiter[] = {
        {"Bezeichnung 1:", "Identificator 1 :", "Label12"}, {"Bezeichnung 2:", "Identificator 2 :", "Label13"},
        {"Norm:", "Standard :", "Bezeichnung54"}, {"gültig ab (Jahr):", "valid since (year) :", "Label15"},
        {"Monat:", "month :", "Bezeichnung4"}};
    for (int i = 0; i < 5; ++i) {
        t.push_back(Beschriftung("Bezeichnung21", i, "Frame2", 120, 280 + 300 * i, 1860, leiter[i].de, leiter[i].en));
        // Wide enough for a designation of 50 characters at the design size or a little smaller.
        t.push_back(Wert(leiter[i].wert, -1, "Frame2", 2040, 265 + 300 * i, 4720));
    }
    ui::ControlSpec art = Wert("Label18", -1, "Frame2", 6880, 265, 4400, 705);
    ui::ControlSpec form = Wert("Label21", -1, "Frame2", 6880, 1060, 4400, 705);
    t.push_back(art);
    t.push_back(form);
    t.push_back(Rahmen("Frame3", 0, 3540, 5280, 960, "Geographische Angaben :", "Geographical data :", false));
    t.push_back(Beschriftung("Label20", -1, "Frame3", 120, 300, 3600, "Höhe der Freileitung / Anlage über N.N :",
                             "Altitude above sea level :"));
    t.push_back(Wert("Label27", 0, "Frame3", 3780, 285, 1380));
    t.push_back(Beschriftung("Bezeichnung18", -1, "Frame3", 120, 600, 3600, "Winkel Leiter-/ Nordrichtung :",
                             "Conductor angle relative to North :"));
    t.push_back(Wert("Label27", 2, "Frame3", 3780, 585, 1380));
    t.push_back(Rahmen("Frame5", 5400, 3540, 6000, 1260, " Angaben zur Umgebung :", " Ambient data :", false));
    const struct { const char* name; int wert; const char* de; const char* en; } umgebung[] = {
        {"Label32", 18, "Umgebungstemperatur :", "Ambient temperature :"},
        {"Label30", 10, "Windgeschwindigkeit :", "Wind speed :"},
        {"Label29", 17, "Winkel Wind- / Nordrichtung :", "Wind angle relative to North :"}};
    for (int i = 0; i < 3; ++i) {
        t.push_back(Beschriftung(umgebung[i].name, -1, "Frame5", 120, 300 + 300 * i, 3600, umgebung[i].de,
                                 umgebung[i].en));
        t.push_back(Wert("Label14", umgebung[i].wert, "Frame5", 3780, 285 + 300 * i, 1500));
    }
    t.push_back(Rahmen("Frame7", 0, 4860, 11400, 1020, "Angaben zur Leitung :", "Overhead line data :", false));
    const struct { int index; double l, top; const char* de; const char* en; int wert; } leitung[] = {
        {0, 120, 300, "Stromstärke (Teilleiter) : ", "Current (single conductor) : ", 4},
        {1, 5520, 300, "Anzahl Teilleiter :", "Number of conductors :", 5},
        {2, 120, 620, "Stromstärke : ", "Current : ", 31},
        {3, 5520, 620, "Leitertemperatur:", "Conductor temperature :", 30}};
    for (const auto& z : leitung) {
        t.push_back(Beschriftung("Label57", z.index, "Frame7", z.l, z.top, 2880, z.de, z.en));
        t.push_back(Wert("Label14", z.wert, "Frame7", z.l + 2940, z.top - 15, 2100));
    }
    t.push_back({.kind = Kind::Menu, .name = "mback", .caption = "Zurück", .captionEn = "Back"});
    return t;
}

}  // namespace

const std::vector<ui::ControlSpec> frm_db_open::Steuerelemente = Entwurfstabelle();
