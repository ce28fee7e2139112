// The preview of the current row in the open dialog. The row's conductor type and
// surface stay local: browsing must not change the calculation the user has in hand.
#include "database/frm_db_open.h"

#include "database/datensatz_format.h"
#include "frame/mod01.h"
#include "frame/modul_h.h"
#include "platform/draw/color.h"
#include "platform/ui/caption_fit.h"
#include "platform/vb/vb.h"

namespace {

constexpr int32_t kGrau = 0xC0C0C0;

// A current as shown: "##0.0" below 100, "####00" from 100 on.
std::string Strom_Text(double x) { return vb::Format(x, x < 100 ? "##0.0" : "####00"); }

// A stored direction (relative to north minus 180°) as the user entered it; not folded. An
// empty field shows empty.
std::string Richtung_Text(const std::string& feld) {
    const std::string text = Modul01_GetField(feld);
    return text.empty() ? std::string() : vb::CStr(vb::CSng(text) + 180.0f);
}

}  // namespace

void frm_db_open::Bezeichnung_zeigen(ui::Label& l, const std::string& text) const {
    ui::FitCaption(l, text, Entwurfsschrift_);
}

void frm_db_open::S02_frm_db_open_Anzeige_Datensatz() {
    Label14(31).SetCaption("");
    ui::Label* methoden[] = {&Label6, &Label5, &Label7, &Label10, &Label11};
    for (ui::Label* l : methoden) l->SetVisible(false);
    const char* flags[] = {"rechnung_cigre207_merker_db", "rechnung_webs_merker_db", "rechnung_kirn_merker_db",
                           "rechnung_TBB_merker_db", "rechnung_cigre601_merker_db"};
    for (int i = 0; i < 5; ++i)
        if (Methodenflag(Modul01_GetField(flags[i])) == 1) methoden[i]->SetVisible(true);

    Label14(0).SetCaption(Modul01_GetField("Projekt_db"));
    Label14(2).SetCaption(Modul01_GetField("Datum_db"));
    Label14(1).SetCaption(Modul01_GetField("Bearbeiter_db"));
    Label14(3).SetCaption(Modul01_GetField("Abteilung_db"));
    Bezeichnung_zeigen(Label12, Modul01_GetField("Bezeichnung1_db"));
    Bezeichnung_zeigen(Label13, Modul01_GetField("Bezeichnung2_db"));
    Bezeichnung_zeigen(Bezeichnung54, Modul01_GetField("Norm_db"));
    Label15.SetCaption(Modul01_GetField("Normjahr_db"));
    Bezeichnung4.SetCaption(Modul01_GetField("Normmonat_db"));

    // An empty type or shape shows no text, never the row before's.
    const std::optional<int16_t> art = Feldcode(Modul01_GetField("conductor_type_db"));
    if (!art) Label18.SetCaption("");
    else if (const char* t = Leiterart_Text(*art)) Label18.SetCaption(t);
    const std::optional<int16_t> form = Feldcode(Modul01_GetField("conductor_shape_db"));
    if (!form) Label21.SetCaption("");
    else if (const char* t = Leiteroberflaeche_Text(*form)) Label21.SetCaption(t);

    Frame3.SetVisible(true);
    Label27(0).SetCaption(Modul01_GetField("Hoehe_ueber_NN_db"));
    Label27(2).SetCaption(Richtung_Text("Winkel_S_S_db"));

    Frame5.SetVisible(true);
    Label14(10).SetCaption(Modul01_GetField("Windgeschwindigkeit_db"));
    Label14(17).SetCaption(Richtung_Text("Winkel_W_S_db"));
    Label14(18).SetCaption(Modul01_GetField("Umgebungstemperatur_db"));

    Frame7.SetVisible(true);
    const int16_t n = Feldcode(Modul01_GetField("Anzahl_Teilleiter_db")).value_or(0);
    if (LangId == 1 || LangId == 2)
        Label14(5).SetCaption(n >= 1 && n <= 8 ? (LangId == 1 ? Buendel[n - 1].de : Buendel[n - 1].en) : "");

    if (Feldwahrheit(Modul01_GetField("Leitertemp_Merker_db"))) {
        Label14(30).SetCaption(vb::CStr(vb::CDbl(Modul01_GetField("Leitertemp_db"))));
        Label14(30).SetBackColor(draw::vbWindowBackground);
        for (int i : {4, 31}) {
            Label14(i).SetCaption("");
            Label14(i).SetBackColor(kGrau);
        }
    }
    const bool je_Teilleiter = Feldwahrheit(Modul01_GetField("Stromstaerke_Merker_db"));
    const bool Buendel_gegeben = Feldwahrheit(Modul01_GetField("Stromstaerkebuendel_Merker_db"));
    if (je_Teilleiter && !Buendel_gegeben) {
        const double x = vb::CDbl(Modul01_GetField("Stromstaerke_db"));
        Label14(4).SetCaption(Strom_Text(x));
        Label14(4).SetBackColor(draw::vbWindowBackground);
        Label14(30).SetCaption("");
        Label14(30).SetBackColor(kGrau);
        if (n > 0) Label14(31).SetCaption(Strom_Text(n * x));
        Label14(31).SetBackColor(kGrau);
    } else if (Buendel_gegeben) {
        const double x = vb::CDbl(Modul01_GetField("Stromstaerke_db"));
        Label14(4).SetCaption(Strom_Text(x));
        Label14(4).SetBackColor(kGrau);
        Label14(30).SetCaption("");
        Label14(30).SetBackColor(kGrau);
        Label14(31).SetBackColor(draw::vbWindowBackground);
        Label14(31).SetCaption(Strom_Text(n * x));
    }
}
