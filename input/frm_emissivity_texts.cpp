// Design and texts of the emissivity dialog.
#include "input/frm_emissivity.h"

#include "platform/draw/color.h"

using ui::Kind;

const frm_emissivity::Text frm_emissivity::Titel{"frm_emissivity", "Emissionsverhältnis des Leiterseiles", "Emissivity"};

const std::vector<frm_emissivity::Text> frm_emissivity::Texte{
    {"Befehl1", "E-Verhältnis berechnen", "Calculate emissivity"},
    {"Befehl2", "E-Verhältnis übernehmen", "Use calculated emissivity"},
    {"Command1", "Zurück", "Back"},
    {"Bezeichnung10", " E-Verhältnis =0.3 + (0.6 * Seilalter) / (1 + Seilalter)    ",
     " Emissivity = 0.3 + (0.6 * conductor age) / (1 + conductor age) "},
    {"Bezeichnung12", "E-Verhältnis :", "Emissivity :"},
    {"Bezeichnung14", "Seilalter :", "Conductor age:"},
    {"Bezeichnung9", nullptr,
     "Here you can make a calculation from conductor age to emissivity for conductors with blank aluminium outer "
     "strand."},
    {"Bezeichnung2",
     "Mit dem Seilalter wird der Zeitraum bezeichnet,  über welchem das Seil auf dem Spannfeld installiert ist.",
     "Conductor age is the time within the conductor is installed on the overhead line span."},
    {"Bezeichnung3",
     "Freileitungsseile, die über viele Jahre im Freien installiert waren, weisen ein hohes Emmissionsverhältnis auf, "
     "welches nahe an das des schwarzen Körpers herankommt. Diese starke zeitliche Zunahme wird durch Witterungs- und "
     "anthropone Einflüsse (Industrieabgase u. ä.) ausgelöst.        ",
     "Conductors who are installed a very long time on the span, have a high emissivity which is mainly caused from "
     "weather influence and industrial air pollution."},
    {"Bezeichnung4",
     "Sie führen zu einer Aufrauhung der Seiladern und begünstigen somit die Ablagerung von Schmutzpartikeln auf der "
     "Seiloberfläche.",
     ""},
    {"Bezeichnung5",
     "Die Altersangabe sollte bis zu einem Seilalter von 10 Jahren  möglichst auf das Jahr genau angegeben werden. Ab "
     "einem Alter von 9 - 10 Jahren genügt auch eine grobe Schätzung, da die Funktion Seilalter / "
     "Emmissionsverhältnis einem Grenzwert zustrebt.              ",
     "The conductore age should, if possible, determined year-sharp until an age of 10 years. For conductors older "
     "than 10 Jahren a vague prediction is permitted."},
    {"Bezeichnung6", "Für blanke Leiterseile :", "For blank aluminium conductors :"},
    {"Bezeichnung7", "Für beschichtete Leiterseile :", "For painted / laminated conductors :"},
    {"Bezeichnung8",
     "Das nach obiger Formel aus dem Seilalter errechnete Emissionsverhältnis ist für beschichtete Seile nicht gültig. "
     "Es muß hier direkt ein Emissionsverhältnis (evtl. aus Datenblatt des Herstellers) angegeben werden. ",
     "You can't use the above formula for painted or laminated conductors. You normally get the emissivity directly "
     "from the conductor data sheet from the manufacturer. "},
};

namespace {
ui::ControlSpec Element(Kind kind, const char* name, double l, double t, double w, double h,
                        const char* caption = nullptr) {
    ui::ControlSpec s = ui::MakeSpec(kind, name, -1, "", l, t, w, h);
    if (caption) s.caption = caption;
    return s;
}
const char* Deutsch(const char* name) {
    for (const auto& t : frm_emissivity::Texte)
        if (std::string(t.name) == name) return t.de;
    return nullptr;
}
ui::ControlSpec Lbl(const char* name, double l, double t, double w, double h = 255) {
    return Element(Kind::Label, name, l, t, w, h, Deutsch(name));
}

std::vector<ui::ControlSpec> Tabelle() {
    std::vector<ui::ControlSpec> t;
    t.push_back(Lbl("Bezeichnung6", 240, 200, 8800));
    t.back().font = ui::Font{.bold = true};
    t.push_back(Element(Kind::Label, "Bezeichnung9", 240, 500, 8800, 480,
                        "Es kann nachfolgend eine Umrechnung durchgeführt werden, in welcher das Seilalter einzugeben "
                        "ist, und das zugehöriges Emissionsverhältnis gemäß nachfolgender Formel berechnet wird."));
    t.push_back(Lbl("Bezeichnung10", 240, 1060, 8800));
    t.back().font = ui::Font{.bold = true};
    t.push_back(Lbl("Bezeichnung2", 240, 1420, 8800, 480));
    t.push_back(Lbl("Bezeichnung3", 240, 1960, 8800, 720));
    t.push_back(Lbl("Bezeichnung4", 240, 2740, 8800, 480));
    t.push_back(Lbl("Bezeichnung5", 240, 3280, 8800, 720));
    t.push_back(Lbl("Bezeichnung14", 240, 4200, 2000));
    ui::ControlSpec alter = Element(Kind::TextBox, "Text1", 2300, 4170, 1200, 285);
    alter.maxLength = 6;
    alter.tabIndex = 0;
    alter.backColor = draw::vbWindowBackground;
    t.push_back(alter);
    t.push_back(Element(Kind::CommandButton, "Befehl1", 3800, 4120, 2600, 375, Deutsch("Befehl1")));
    t.back().tabIndex = 1;
    t.push_back(Lbl("Bezeichnung12", 240, 4700, 2000));
    ui::ControlSpec ergebnis = Lbl("Bezeichnung15", 2300, 4670, 1200, 285);
    ergebnis.backColor = draw::vbWindowBackground;
    t.push_back(ergebnis);
    t.push_back(Element(Kind::CommandButton, "Befehl2", 3800, 4620, 2600, 375, Deutsch("Befehl2")));
    t.back().tabIndex = 2;
    t.push_back(Lbl("Bezeichnung7", 240, 5300, 8800));
    t.back().font = ui::Font{.bold = true};
    t.push_back(Lbl("Bezeichnung8", 240, 5600, 8800, 720));
    t.push_back(Element(Kind::CommandButton, "Command1", 3400, 6500, 2400, 375, Deutsch("Command1")));
    t.back().tabIndex = 3;
    t.back().isCancel = true;
    return t;
}
}  // namespace

const ui::FormSpec frm_emissivity::Entwurf{.caption = "Emissionsverhältnis des Leiterseiles", .width = 9480,
                                           .height = 7500};
const std::vector<ui::ControlSpec> frm_emissivity::Steuerelemente = Tabelle();
