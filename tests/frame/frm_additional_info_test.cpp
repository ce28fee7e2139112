// The explanation window: its captions and the GMR and KPT texts, exactly as the
// window shows them (each line ended by LF followed by CR).
#include <gtest/gtest.h>

#include <string>

#include "dialog_fixture.h"
#include "frame/frm_additional_info.h"

namespace {

using dialogtest::Beschriftung;
using dialogtest::CaptionOf;

// The texts as the window must show them.
const char* const GMR_de =
    "Der geometrische Ersatzradius (GMR) des Leiterseiles \n\rwird zur genauen Berechnung des Wechselstromwiderstandsbelages benötigt.\n\rDer GMR für einen kreisrounden homogenen, soliden Leiterstab\n\rkann mit GMR = Leiterradius * e^-0.25 berechnet werden\n\rDie exakte Berechnung des GMR eines Seiles aus Einzeldrähten erfordern umfangreiche Daten\n\rzum Seilaufbau wie z.B: Durchmesser und Abstände der Einzel-Seillagen,\n\rwelche in der Praxis oft nicht vorhanden ist.\n\r\n\rVerschiedentlich wird der GMR im Datenblatt vom Seilhersteller angegeben \n\r( Bsp. Datenblatt 3M ACCC-Conductors)\n\rund kann direkt für die Berechnung nach Cigre TB601 übernommen werden.\n\r\n\rBei direkter Verwendung von Wechselstrom-Widerstandsbelagspaarungen  ( AC-Widerstand1 bei Temperatur 1 (low) \n\rAC-Widerstand2 bei Temperatur 2 (high) und linearer Interpolation für eine dazwischen liegende Seiltemperatur\n\rwird der GMR nicht benötigt.\n\r\n\rIst der GMR nicht direkt angegeben und soll der Wechselstromwiderstandsbelag aus dem Gleichstromwiderstandsbelag\n\rberechnet werden, so wird im vorliegenden Programm näherungsweise der GMR mittels des GMR-Faktors 0.7788 berechnet:  \n\r\n\rGMR = Leiterradius * e ^-0.25 = Leiterradius * 0.7788\n\r\n\r Der damit gemachte Fehler ist bei üblichen Leiterseilen und Stromdichten vernachlässigbar gering.\n\r\n\rDie sich hinsichtlich üblicher Netzfrequenzen (16,6 Hz / 50 Hz / 60 Hz)\n\rergebenden Unterschiede des GMR sind gering, so daß ein Wert zur Berechnung aller\n\rüblichen Netzfrequenzen bis 60 Hz verwendet werden kann.\n\r\n\r";
// The English GMR text as the window must show it; the cases below expect 15 non-empty lines in
// it, counted between the LF CR breaks.
const char* const GMR_en =
    "The geometric mean radius (GMR) of the conductor\n\ris required for a sufficiently accurate calculation of the AC resistance from the DC resistanc.\n\r\n\rThe differences in the GMR with regard to the usual frequencies (16.6 Hz / 50 Hz / 60 Hz) are small,\n\rso that one value for calculating this frequencies up to 60 Hz can be used.\n\r\n\rThe exact calculation of the GMR of a wired conductor requires data on the conductor structure\n\rsuch as: diameter and spacing of the individual layers, which are often not available in practice.\n\r\n\rThe GMR is sometimes specified in the data sheet by the conductor manufacturer (e.g. data sheet 3M ACCC-Conductors)\n\rand can in this case be used directly for the calculation by Cigre TB601.\n\r\n\rBy using of AC resistance pairings (AC resistance1 at temperature 1 (low)\n\rAC resistance2 at temperature 2 (high) and linear interpolation for an intermediate conductor temperature\n\rthe GMR is not required.\n\r\n\rIf the GMR is not specified directly and should the AC resistance value be derived from the DC resistance value,\n\rthe GMR can be approximately determined bei using the GMR of a solid tube:\n\r\n\rGMR = conductor radius * e ^ -0.25 = conductor radius * 0.7788\n\r\n\rThe error made in this way is usuallywithin a tolerable range in the case of conventional conductors \n\r\n\r";
const char* const KPT_de =
    "Bei homogenen, monometallischen Leiterseilen bleibt die \n\rradiale thermische leitfähigkeit eines Leiterseiles konstant.\n\rDiese wird in der Cigre TB 207; Kapitel 2.1.4 mit lambda = 2 W/m*K angegeben.\n\rIn Cigre TB 601, Kapitel 3.4 wird diese mit lambda = 1,5 W/m*K angegeben,\n\runter der Voraussetzung einer Zugspannung von min. 40 N pro Seillage.\n\rDer Leiter wird in diesem Fall unterhalb seiner Kniepunkt-Temperatur betrieben,\n\rdie Zugspannung ist bei Verbundleitern auf alle Seillagen verteilt.\n\r\n\rOberhalb der Kniepunkt-Temperatur, welche abhängig von Seilkonstruktion und Ausgangszugspannung\n\roft im Bereich von 110 - 130 °C liegt, ist bei Verbundleitern nur noch der innere (Stahl-)Kern tragend.\n\rEs wird hier in der Cigre TB601 eine radiale thermische Leitfähigkeit von 0,7 W/ m* K angegeben.\n\r\n\rBei unbekannter radialer Leitfähigkeit und unbekannter Kniepunkt-Temperatur können zur Abschätzung der Strombelastbarkeit\n\r die obigen, in Cigre TB 601 aufgeführten Werte verwendet werden.\n\r";
const char* const KPT_en =
    "With homogeneous, monometallic conductors,\n\rthe radial thermal conductivity of the conductor stay approx. constant.\n\r\n\rIn Cigre Technical Brochure 207; Chapter 2.1.4 it is given with lambda = 2 W/m*K.\n\rIn Cigre TB 601, Chapter 3.4, it is specified with lambda = 1.5 W/m*K \n\r\n\rassuming a tensile stress of at least 40 N per strand.\n\rIn this case the conductor is operatingd below its knee point temperature\n\r\n\rthe tensile stress in composite conductors is distributed across all layers.\n\rThe knee point temperature, which depends on the conductor construction and initial tension\n\r\n\rof composite conductors is  often in the range of 110 - 130 ° C\n\rAbove this temperature only the inner (steel) core is load-bearing.\n\rA radial thermal conductivity of 0.7 W / m * K is specified above KPT in Cigre TB601.\n\r\n\rIf the radial thermal conductivity and the knee point temperature are unknown\n\rthe current carrying capacity can be estimated by using the above values listed in Cigre TB 601";

// The fixture adds no members of its own to dialogtest::DialogTest; LangId, Zusatzinfo_Thema, rec
// and modal used below come from there or are globals.
class AdditionalInfo : public dialogtest::DialogTest {};

TEST_F(AdditionalInfo, CaptionsInBothLanguages) {
    // Each row names a control (the empty name stands for the form itself), then its German
    // caption, then its English one.
    const Beschriftung table[] = {
        {"", "Zusätzliche Infos", "Additional infos"},
        {"Command1", "Zurück", "Back"},
    };
    // English, then German, then 3, which is neither; because only LangId 2 selects b.en, language
    // 3 must show the German captions.
    for (int16_t lang : {2, 1, 3}) {
        // LangId is set before the form is fetched, so the captions checked are the ones set when
        // the form loads in this pass.
        LangId = lang;
        frm_additional_info& f = ui::Default<frm_additional_info>();
        for (const Beschriftung& b : table)
            EXPECT_EQ(CaptionOf(f, b.control), lang == 2 ? b.en : b.de) << b.control << " LangId " << lang;
        // Unloading ends each pass, so the next pass fetches the form again under its new LangId
        // instead of reusing the one already loaded.
        f.Unload();
    }
}

TEST_F(AdditionalInfo, TextByTopicAndLanguage) {
    // One row per run: the topic put into Zusatzinfo_Thema, the language, the exact caption
    // expected in Label1 and its count of non-empty lines.
    struct Case {
        const char* topic;
        int16_t lang;
        const char* text;
        int lines;
    } cases[] = {
        {"GMR", 1, GMR_de, 20}, {"GMR", 2, GMR_en, 15}, {"KPT", 1, KPT_de, 12}, {"KPT", 2, KPT_en, 13},
        {"gmr", 1, "", 0},      {"KPT", 3, "", 0},      {"", 2, "", 0},
    };
    // The last three rows expect an empty caption: topics match only in their exact case ("gmr" is
    // not "GMR"), LangId 3 has no text, and an empty topic has none.
    for (const Case& c : cases) {
        Zusatzinfo_Thema = c.topic;
        LangId = c.lang;
        frm_additional_info& f = ui::Default<frm_additional_info>();
        // The caption is compared whole, including each LF CR pair, so any change to the text or
        // to its line breaks shows up here.
        EXPECT_EQ(f.Label1.Caption(), c.text) << c.topic << " " << c.lang;
        // Lines of text: what lies between the breaks, empty lines not counted.
        int lines = 0;
        std::string rest = f.Label1.Caption();
        // The loop cuts off one stretch and its two-character break per pass. Example
        // "a\n\r\n\rb": find gives 1, counted, rest "\n\rb"; find gives 0, not counted, rest "b";
        // find gives npos, counted, rest "" ends the loop, so lines is 2. pos is assigned in the
        // body before the step expression reads it.
        for (size_t pos; !rest.empty(); rest = pos == std::string::npos ? "" : rest.substr(pos + 2)) {
            pos = rest.find("\n\r");
            // A stretch is counted when the break is not at its start; a final stretch with no
            // break behind it (pos is npos) is counted as well.
            if (pos != 0) ++lines;
        }
        EXPECT_EQ(lines, c.lines) << c.topic << " " << c.lang;
        // Showing the window leaves the topic as it was set for this case.
        EXPECT_EQ(Zusatzinfo_Thema, c.topic);  // never cleared
        f.Unload();
    }
    // The German KPT text ends with a break, the English one without.
    EXPECT_TRUE(std::string(KPT_de).ends_with("werden.\n\r"));
    // The counting loop gives a final stretch the same count whether or not a break follows it, so
    // both endings hold with the counts above.
    EXPECT_TRUE(std::string(KPT_en).ends_with("TB 601"));
}

// Placement follows Vollbildmodus: with 1 the form is centred on the screen from rec's size, with
// 2 it is centred over the main window.
TEST_F(AdditionalInfo, PlacementAndBack) {
    rec.screenWidth = 19200;
    rec.screenHeight = 12000;
    // Main window "Form1" at left 100, top 50, sized 14001 by 11000; with Vollbildmodus 1 this
    // window must not affect the placement.
    dialogtest::Hauptfenster input("Form1", 100, 50, 14001, 11000);
    Zusatzinfo_Thema = "GMR";
    Vollbildmodus = 1;
    modal.On("frm_additional_info", [](ui::Form& form) {
        // The expectation truncates: for a form width of 5001, (19200 - 5001) is 14199, halved in
        // int gives 7099, which Left must match exactly.
        EXPECT_EQ(form.Left(), static_cast<int>(19200 - form.Width()) / 2);
        EXPECT_EQ(form.Top(), static_cast<int>(12000 - form.Height()) / 2);
        // Clicking Back inside the modal hook closes the dialog, so Show returns and the form is
        // no longer loaded, as the next check expects.
        dynamic_cast<frm_additional_info&>(form).Command1.UserClick();
    });
    ui::Default<frm_additional_info>().Show(ui::vbModal);
    EXPECT_FALSE(ui::IsLoaded<frm_additional_info>());
    // With 2, fetching the default instance already places the form; no Show is needed before its
    // position is checked.
    Vollbildmodus = 2;
    frm_additional_info& f = ui::Default<frm_additional_info>();
    // Centred within the main window's rectangle, offset by that window's left 100 and top 50.
    EXPECT_DOUBLE_EQ(f.Left(), 100 + (14001 - f.Width()) / 2);
    EXPECT_DOUBLE_EQ(f.Top(), 50 + (11000 - f.Height()) / 2);
}

}  // namespace
