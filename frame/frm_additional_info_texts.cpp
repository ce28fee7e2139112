/*
 * Holds the explanation window's layout and the GMR and KPT explanations in German and English.
 * Each explanation is a list of lines that Zusammensetzen joins into Label1's caption, adding an
 * empty line where a line's flag is true. Form_Load picks the array by topic and the element by
 * LangId - 1, where [0] is German and [1] is English.
 */
#include "frame/frm_additional_info.h"

#include "platform/draw/color.h"

using ui::Kind;

// Sizes are in twips; the German title sits in caption and the English title in captionEn.
const ui::FormSpec frm_additional_info::Entwurf{
    .caption = "Zusätzliche Infos", .captionEn = "Additional infos", .width = 10425, .height = 10545,
    .scaleWidth = 10305, .scaleHeight = 10065};

// Label1 fills the client area apart from its margins: it starts 360 twips in, ends at 360 + 9495
// = 9855 of the 10305 across, and reaches 360 + 9135 = 9495 down, just above Command1 at 9600.
// Command1's middle, 4080 + 2100 / 2 = 5130, lies near half the scale width, about 5152. Command1
// is both the default and the cancel button and comes first in tab order.
const std::vector<ui::ControlSpec> frm_additional_info::Steuerelemente{
    {.kind = Kind::Label, .name = "Label1", .left = 360, .top = 360, .width = 9495, .height = 9135,
     .backColor = draw::vbWhite, .font = ui::Font{.name = "MS Sans Serif", .size = 9.75}},
    {.kind = Kind::CommandButton, .name = "Command1", .left = 4080, .top = 9600, .width = 2100, .height = 375,
     .caption = "Zurück", .captionEn = "Back", .tabIndex = 0, .isDefault = true, .isCancel = true},
};

// The two languages do not match line for line. German has 20 lines and English 15; the English
// text brings the frequency paragraph second and has the radius formula only once. A change to one
// language must therefore be placed in the other by content, not by index. Both entries use the
// default umbruch_nach_letzter, and their last lines carry the empty-line flag, so each text ends
// with two breaks.
const frm_additional_info::Erklaerung frm_additional_info::GMR_Text[2] = {
    {{
        {"Der geometrische Ersatzradius (GMR) des Leiterseiles ", false},
        {"wird zur genauen Berechnung des Wechselstromwiderstandsbelages benötigt.", false},
        {"Der GMR für einen kreisrounden homogenen, soliden Leiterstab", false},
        {"kann mit GMR = Leiterradius * e^-0.25 berechnet werden", false},
        {"Die exakte Berechnung des GMR eines Seiles aus Einzeldrähten erfordern umfangreiche Daten", false},
        {"zum Seilaufbau wie z.B: Durchmesser und Abstände der Einzel-Seillagen,", false},
        {"welche in der Praxis oft nicht vorhanden ist.", true},
        {"Verschiedentlich wird der GMR im Datenblatt vom Seilhersteller angegeben ", false},
        {"( Bsp. Datenblatt 3M ACCC-Conductors)", false},
        {"und kann direkt für die Berechnung nach Cigre TB601 übernommen werden.", true},
        {"Bei direkter Verwendung von Wechselstrom-Widerstandsbelagspaarungen  ( AC-Widerstand1 bei Temperatur 1 (low) ",
         false},
        {"AC-Widerstand2 bei Temperatur 2 (high) und linearer Interpolation für eine dazwischen liegende Seiltemperatur",
         false},
        {"wird der GMR nicht benötigt.", true},
        {"Ist der GMR nicht direkt angegeben und soll der Wechselstromwiderstandsbelag aus dem Gleichstromwiderstandsbelag",
         false},
        {"berechnet werden, so wird im vorliegenden Programm näherungsweise der GMR mittels des GMR-Faktors 0.7788 berechnet:  ",
         true},
        {"GMR = Leiterradius * e ^-0.25 = Leiterradius * 0.7788", true},
        {" Der damit gemachte Fehler ist bei üblichen Leiterseilen und Stromdichten vernachlässigbar gering.", true},
        {"Die sich hinsichtlich üblicher Netzfrequenzen (16,6 Hz / 50 Hz / 60 Hz)", false},
        {"ergebenden Unterschiede des GMR sind gering, so daß ein Wert zur Berechnung aller", false},
        {"üblichen Netzfrequenzen bis 60 Hz verwendet werden kann.", true},
    }},
    {{
        {"The geometric mean radius (GMR) of the conductor", false},
        {"is required for a sufficiently accurate calculation of the AC resistance from the DC resistanc.", true},
        {"The differences in the GMR with regard to the usual frequencies (16.6 Hz / 50 Hz / 60 Hz) are small,", false},
        {"so that one value for calculating this frequencies up to 60 Hz can be used.", true},
        {"The exact calculation of the GMR of a wired conductor requires data on the conductor structure", false},
        {"such as: diameter and spacing of the individual layers, which are often not available in practice.", true},
        {"The GMR is sometimes specified in the data sheet by the conductor manufacturer (e.g. data sheet 3M ACCC-Conductors)",
         false},
        {"and can in this case be used directly for the calculation by Cigre TB601.", true},
        {"By using of AC resistance pairings (AC resistance1 at temperature 1 (low)", false},
        {"AC resistance2 at temperature 2 (high) and linear interpolation for an intermediate conductor temperature",
         false},
        {"the GMR is not required.", true},
        {"If the GMR is not specified directly and should the AC resistance value be derived from the DC resistance value,",
         false},
        {"the GMR can be approximately determined bei using the GMR of a solid tube:", true},
        {"GMR = conductor radius * e ^ -0.25 = conductor radius * 0.7788", true},
        {"The error made in this way is usuallywithin a tolerable range in the case of conventional conductors ", true},
    }},
};

const frm_additional_info::Erklaerung frm_additional_info::KPT_Text[2] = {
    {{
        {"Bei homogenen, monometallischen Leiterseilen bleibt die ", false},
        {"radiale thermische leitfähigkeit eines Leiterseiles konstant.", false},
        {"Diese wird in der Cigre TB 207; Kapitel 2.1.4 mit lambda = 2 W/m*K angegeben.", false},
        {"In Cigre TB 601, Kapitel 3.4 wird diese mit lambda = 1,5 W/m*K angegeben,", false},
        {"unter der Voraussetzung einer Zugspannung von min. 40 N pro Seillage.", false},
        {"Der Leiter wird in diesem Fall unterhalb seiner Kniepunkt-Temperatur betrieben,", false},
        {"die Zugspannung ist bei Verbundleitern auf alle Seillagen verteilt.", true},
        {"Oberhalb der Kniepunkt-Temperatur, welche abhängig von Seilkonstruktion und Ausgangszugspannung", false},
        {"oft im Bereich von 110 - 130 °C liegt, ist bei Verbundleitern nur noch der innere (Stahl-)Kern tragend.", false},
        {"Es wird hier in der Cigre TB601 eine radiale thermische Leitfähigkeit von 0,7 W/ m* K angegeben.", true},
        {"Bei unbekannter radialer Leitfähigkeit und unbekannter Kniepunkt-Temperatur können zur Abschätzung der Strombelastbarkeit",
         false},
        {" die obigen, in Cigre TB 601 aufgeführten Werte verwendet werden.", false},
    }},
    {{
         {"With homogeneous, monometallic conductors,", false},
         {"the radial thermal conductivity of the conductor stay approx. constant.", true},
         {"In Cigre Technical Brochure 207; Chapter 2.1.4 it is given with lambda = 2 W/m*K.", false},
         {"In Cigre TB 601, Chapter 3.4, it is specified with lambda = 1.5 W/m*K ", true},
         {"assuming a tensile stress of at least 40 N per strand.", false},
         {"In this case the conductor is operatingd below its knee point temperature", true},
         {"the tensile stress in composite conductors is distributed across all layers.", false},
         {"The knee point temperature, which depends on the conductor construction and initial tension", true},
         {"of composite conductors is  often in the range of 110 - 130 ° C", false},
         {"Above this temperature only the inner (steel) core is load-bearing.", false},
         {"A radial thermal conductivity of 0.7 W / m * K is specified above KPT in Cigre TB601.", true},
         {"If the radial thermal conductivity and the knee point temperature are unknown", false},
         {"the current carrying capacity can be estimated by using the above values listed in Cigre TB 601", false},
     },
     false},
};
