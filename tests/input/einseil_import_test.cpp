// Taking a conductor over from the exchange record: records written by the test, the
// state and the conductor-data tab afterwards, the method checks with their messages,
// and files that cannot serve, which change nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <limits>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "database/einseil_lesen.h"
#include "frame/mod01.h"
#include "input/einseil_import.h"
#include "input/form1.h"
#include "input/form1_field_rule.h"
#include "input/form1_fixture.h"
#include "input/stahlaluseil.h"
#include "platform/draw/color.h"
#include "platform/file/locked_update.h"
#include "platform/file/whole_file.h"
#include "platform/system/ui_service.h"
#include "platform/ui/form.h"
#include "platform/vb/vb.h"
#include "shortcircuit/einseil_datei.h"
#include "support/as_user.h"
#include "support/stopped_save.h"
#include "support/temp_dir.h"

namespace {

// Labels the import writes captions to; SetUp gives each the caption "vorher", so `Unveraendert`
// can tell whether any of them was touched.
const char* const Beschriftungen[] = {
    "Label12", "Label13", "Bezeichnung54", "Label15", "Bezeichnung4", "Label3", "Label45", "Bezeichnung5",
    "Bezeichnung6", "Bezeichnung14", "Label46", "Label29", "Label31", "Label34", "Label35", "Label38", "Label30",
    "Label40", "Label41", "Label42", "Label43", "Label44", "Label47", "Label10", "Label11", "Label25", "Label27",
    "Label14", "Label19", "Label28", "Label32", "Bezeichnung15", "Label17", "Bezeichnung17"};

// Builds a bare window named "Form1" that holds only the controls the import writes. Globals start
// from `MOD01_Startwerte_setzen` in every test, and `Einseil1_dat` points into a fresh temporary
// folder.
class EinseilImport : public ::testing::Test {
protected:
    // Message boxes raised by the import are read back from `ui.messages` by title, prompt and
    // style; tests clear it before each import they check.
    sys::RecordingUi ui;
    // Holds the record file; `ordner.file` gives the path `Einseil1_dat` is set to.
    testing_support::TempDir ordner;
    ui::Form fenster{"Form1"};

    // Creates a control of type C with the window as parent and hands ownership to the window, so
    // the returned reference lives as long as `fenster`; index -1 stands for a control that is not
    // part of an array, as `L` and `T` use it.
    template <class C>
    C& Neu(const char* name, int index = -1) {
        auto c = std::make_unique<C>(&fenster, name, index);
        C& r = *c;
        fenster.Own(std::move(c));
        return r;
    }
    ui::Label& L(const char* name, int index = -1) { return fenster.Get<ui::Label>(name, index); }
    ui::TextBox& T(const char* name) { return fenster.Get<ui::TextBox>(name); }

    // The start values come first so the settings after them are not overwritten. The comma
    // separator makes captions read like "297,7". `LangId` 1 gives German messages and
    // `LangId_print` 1 German captions. A set `rechnung_cigre601_merker` is needed because with no
    // method the import returns `Keine_Methode`.
    void SetUp() override {
        MOD01_Startwerte_setzen();
        vb::SetDecimalSeparatorForTest(',');
        Punkt_Komma_Format_merker = 1;
        LangId = 1;
        LangId_print = 1;
        rechnung_cigre601_merker = 1;
        // All controls are created before `Form1_Felder_verbinden` runs at the end of SetUp.
        for (const char* n : Beschriftungen) Neu<ui::Label>(n).SetCaption("vorher");
        // `Label68` gets indices 0 to 11 only; `AMissingControlOfTheWindowIsAnError` relies on
        // index 12 being absent.
        for (int i = 0; i <= 11; ++i) Neu<ui::Label>("Label68", i).SetCaption("vorher");
        // These `Label2` and `Label1` indices pair with the core-temperature boxes `Text7`,
        // `Text23` and `Text40` checked in `CoreTemperatureInputsFollowMethodAndType`.
        for (int i : {54, 55, 56}) Neu<ui::Label>("Label2", i);
        for (int i : {40, 49, 50}) Neu<ui::Label>("Label1", i);
        Neu<ui::Frame>("Frame8");
        Neu<ui::CheckBox>("Check7");
        for (const char* n : {"Text41", "Text7", "Text23", "Text40"}) Neu<ui::TextBox>(n);
        Form1_Felder_verbinden(fenster);
        // `S31_Seildatei_einlesen` reads the record from this global path.
        Einseil1_dat = ordner.file("einseil1.dat");
        // Sentinel values that `Unveraendert` expects when nothing was taken over.
        Bezeichnung1 = "vorher";
        DrahtdurchmesserLeiter = 77;
    }
    // Separator 0 undoes the comma set in SetUp so later tests start from the default.
    void TearDown() override { vb::SetDecimalSeparatorForTest(0); }

    // Writes the record with `laenge` bytes (714 here; 713 is refused as incomplete further down),
    // then runs the import on this window and returns its result.
    Einseil_Ergebnis Import(const EinseilDatei& d, std::size_t laenge = 714) {
        d.schreiben(Einseil1_dat, laenge);
        return S31_Seildatei_einlesen(fenster);
    }

    // Nothing of the conductor arrived.
    void Unveraendert() {
        // Checks the sentinels from SetUp: `Bezeichnung1`, the wire diameter 77, every listed
        // caption and the unticked `Check7`.
        EXPECT_EQ(Bezeichnung1, "vorher");
        EXPECT_EQ(DrahtdurchmesserLeiter, 77);
        for (const char* n : Beschriftungen) EXPECT_EQ(L(n).Caption(), "vorher") << n;
        EXPECT_EQ(fenster.Get<ui::CheckBox>("Check7").Value(), 0);
    }
};

// A full, accepted record under CIGRE 601 with type 2: every caption, the typed globals and the
// GMR box are checked at once.
TEST_F(EinseilImport, AnOverheadConductorFillsTheStateAndTheConductorTab) {
    ASSERT_EQ(Import(Stahlaluseil()), Einseil_Ergebnis::Uebernommen);
    EXPECT_TRUE(ui.messages.empty());
    // Captions, each from its value and mask with the decimal comma.
    const std::vector<std::tuple<const char*, int, const char*>> erwartet{
        {"Label12", -1, "Al/St 265/35"}, {"Label13", -1, "ACSR"}, {"Bezeichnung54", -1, "EN 50182"},
        {"Label15", -1, "2001"}, {"Bezeichnung4", -1, "03"},
        {"Label3", -1, "Verbundleiter mit Kern aus magnetischen Material / Stahl  (Bsp. ACSR)"},
        {"Label45", -1, "Leiterseil mit  Runddrähten in der äußeren Lage"},
        {"Bezeichnung5", -1, "297,7"}, {"Bezeichnung6", -1, "22,4"}, {"Bezeichnung14", -1, "0,1089"},
        {"Label46", -1, "50,0"}, {"Label29", -1, "0,1119"}, {"Label31", -1, "0,1201"}, {"Label34", -1, "0,1302"},
        {"Label35", -1, "0,1403"}, {"Label38", -1, "0,1504"}, {"Label30", -1, "0,1605"}, {"Label40", -1, "20"},
        {"Label41", -1, "40"}, {"Label42", -1, "60"}, {"Label43", -1, "80"}, {"Label44", -1, "100"},
        {"Label47", -1, "120"}, {"Label10", -1, "24"}, {"Label11", -1, "3,6"}, {"Label25", -1, "2"},
        {"Label27", -1, "261,6"}, {"Label68", 0, "2703,0"}, {"Label68", 1, "897,00"}, {"Label68", 2, "3,8"},
        {"Label68", 7, "28,264"}, {"Label68", 8, "4,03"}, {"Label68", 6, "8,00"}, {"Label14", -1, "7"},
        {"Label19", -1, "2,5"}, {"Label28", -1, "7,5"}, {"Label32", -1, "34,4"}, {"Label68", 3, "7780,0"},
        {"Label68", 4, "481,00"}, {"Label68", 5, "1,0"}, {"Label68", 9, "191,60"}, {"Label68", 10, "4,50"},
        {"Label68", 11, "-"}, {"Bezeichnung15", -1, "680"}, {"Label17", -1, "80"}, {"Bezeichnung17", -1, "Testseil"},
    };
    // Each entry is control name, array index (-1 when not an array) and the exact caption, with
    // decimal comma.
    for (const auto& [name, index, text] : erwartet) EXPECT_EQ(L(name, index).Caption(), text) << name << index;

    // Texts keep all their characters; Singles are widened exactly; codes are Integers.
    EXPECT_EQ(Bezeichnung1, "  Al/St 265/35" + std::string(36, ' '));
    // `Anmerkung` holds 250 characters, even though only its first 12 are checked.
    EXPECT_EQ(Anmerkung.size(), 250u);
    EXPECT_EQ(Anmerkung.substr(0, 12), "  Testseil  ");
    EXPECT_EQ(conductor_type, 2);
    EXPECT_EQ(conductor_shape, 1);
    // The expectation is the exact double of 297.7f, not 297.7, so the Single is widened without
    // rounding.
    EXPECT_EQ(Seilquerschnitt, static_cast<double>(297.7f));
    EXPECT_EQ(DCR_20, static_cast<double>(0.1089f));
    // `ACR3` and `TACR6` are compared with float literals, so they stay Singles.
    EXPECT_EQ(ACR3, 0.1302f);
    EXPECT_EQ(TACR6, 120.0f);
    EXPECT_EQ(DrahtdurchmesserLeiter, static_cast<double>(3.6f));
    EXPECT_EQ(Dichte_traegerwerkstoff1, 7780);
    // Compared with the double literal 4.03, not a widened Single, so this value arrives at double
    // precision.
    EXPECT_EQ(T_Koeff_DC_Resist_Leiter_linear, 4.03);
    EXPECT_EQ(DrahtzahlTraeger, 7);

    // The GMR is ticked and shown; the box's own handler stores what it shows.
    EXPECT_EQ(fenster.Get<ui::CheckBox>("Check7").Value(), 1);
    // `GMR_Merker`, `GMR_Text` and `GMR` are filled by `Check7`'s and `Text41`'s handlers, not by
    // the checks here.
    EXPECT_EQ(GMR_Merker, 1);
    EXPECT_TRUE(T("Text41").Enabled());
    EXPECT_EQ(T("Text41").BackColor(), draw::vbWhite);
    EXPECT_EQ(T("Text41").Text(), "9,07");
    EXPECT_EQ(GMR_Text, "9,07");
    EXPECT_EQ(GMR, 9.07f);
}

// Every Single of the record shows the seven significant digits it holds on its label, by
// the label's mask (texts by hand from the decimal values: 2827.4f is 2827.39990234375,
// which the Double's digits would show as "2827,3999").
TEST_F(EinseilImport, EverySingleOfTheRecordShowsTheDigitsItHolds) {
    // `J` is the mask of the GMR box `Text41`; the others index the label masks listed beside
    // them.
    enum Maske { A, C, D, E, H, J };  // "####0.0###" (and the other four-decimal masks),
                                      // "#0.0####", "###0.0", "##0" / "#####0", "###0.00#", "####0.0#"
    struct Feld {
        // Byte offset of a Single inside the record.
        std::size_t offset;
        const char* label;
        int index;
        Maske maske;
    };
    const Feld felder[] = {
        {162, "Bezeichnung5", -1, A}, {166, "Bezeichnung6", -1, A},  {436, "Bezeichnung14", -1, C},
        {444, "Label46", -1, D},      {448, "Label29", -1, C},       {452, "Label40", -1, E},
        {456, "Label31", -1, C},      {460, "Label41", -1, E},       {464, "Label34", -1, C},
        {468, "Label42", -1, E},      {472, "Label35", -1, C},       {476, "Label43", -1, E},
        {480, "Label38", -1, C},      {484, "Label44", -1, E},       {488, "Label30", -1, C},
        {492, "Label47", -1, E},      {496, "Bezeichnung15", -1, E}, {500, "Label17", -1, E},
        {506, "Label11", -1, A},      {512, "Label27", -1, A},       {540, "Label68", 7, H},
        {552, "Label68", 6, H},       {558, "Label19", -1, A},       {562, "Label28", -1, A},
        {566, "Label32", -1, A},      {594, "Label68", 9, H},        {606, "Label68", 11, H},
    };
    // One test value and its expected caption under each of the six masks, indexed by `Maske`.
    struct Wert {
        float wert;
        const char* text[6];  // by Maske
    };
    // Worked cases: 9999.9f under "##0" rounds to "10000", and 0.0001234f gives "0,0001" under
    // "####0.0###" but "0,00012" under "#0.0####".
    const Wert werte[] = {
        {2827.4f, {"2827,4", "2827,4", "2827,4", "2827", "2827,40", "2827,4"}},
        {16.7f, {"16,7", "16,7", "16,7", "17", "16,70", "16,7"}},
        {0.1f, {"0,1", "0,1", "0,1", "0", "0,10", "0,1"}},
        {1234567.0f, {"1234567,0", "1234567,0", "1234567,0", "1234567", "1234567,00", "1234567,0"}},
        {0.0001234f, {"0,0001", "0,00012", "0,0", "0", "0,00", "0,0"}},
        {9999.9f, {"9999,9", "9999,9", "9999,9", "10000", "9999,90", "9999,9"}},
    };
    // Each value is written into every listed field and the GMR field of a fresh record and
    // imported again, so each round overwrites all captions.
    for (const Wert& w : werte) {
        SCOPED_TRACE(w.text[A]);
        EinseilDatei d = Stahlaluseil();
        for (const Feld& f : felder) d.f32(f.offset, w.wert);
        d.f32(440, w.wert);  // GMR, into its box
        // Clearing first means an empty list checks only this round's import.
        ui.messages.clear();
        ASSERT_EQ(Import(d), Einseil_Ergebnis::Uebernommen);
        EXPECT_TRUE(ui.messages.empty());
        for (const Feld& f : felder) EXPECT_EQ(L(f.label, f.index).Caption(), w.text[f.maske]) << f.label << f.index;
        EXPECT_EQ(T("Text41").Text(), w.text[J]);
        // The values themselves stay the record's Singles.
        EXPECT_EQ(Mantelquerschnitt, static_cast<double>(w.wert));
    }
}

// Accepted type codes per method: CIGRE 601 takes 0, 1, 2 and 4; CIGRE 207 and the webs method
// refuse 3; Kirn takes 1; TBB takes only 3. Non-integral, out-of-range, NaN and infinite codes are
// refused.
TEST_F(EinseilImport, TheTypeCodeMustSuitTheChosenMethodExactly) {
    // Method flag to set, type code written at offset 154, and whether the import should take the
    // conductor.
    struct Fall {
        int16_t* methode;
        float art;
        bool angenommen;
    };
    const std::vector<Fall> faelle{
        {&rechnung_cigre601_merker, 0, true},   {&rechnung_cigre601_merker, 1, true},
        {&rechnung_cigre601_merker, 2, true},   {&rechnung_cigre601_merker, 4, true},
        {&rechnung_cigre601_merker, 3, false},  {&rechnung_cigre601_merker, 2.5f, false},
        {&rechnung_cigre601_merker, 5, false},  {&rechnung_cigre601_merker, -1, false},
        {&rechnung_cigre207_merker, 3, false},  {&rechnung_webs_merker, 3, false},
        {&rechnung_kirn_merker, 1, true},       {&rechnung_TBB_merker, 3, true},
        {&rechnung_TBB_merker, 0, false},       {&rechnung_TBB_merker, 2.5f, false},
        // A type that is no number is no known type, never the code 0.
        {&rechnung_cigre601_merker, std::numeric_limits<float>::quiet_NaN(), false},
        {&rechnung_kirn_merker, std::numeric_limits<float>::infinity(), false},
        {&rechnung_webs_merker, -std::numeric_limits<float>::infinity(), false},
        {&rechnung_TBB_merker, std::numeric_limits<float>::quiet_NaN(), false},
    };
    // Refusal text for the overhead methods, where a busbar was picked.
    const std::string freileitung =
        "Es wurde zur Berechnungsmethode für Leiterseile\r\neine Kreisringstromschiene aus der Seildatenbank gewählt "
        "!\r\nBitte starten Sie die Seildatenbank erneut und wählen dort ein Leiterseil aus.\r\n";
    // Refusal text for the TBB method, where an overhead conductor was picked.
    const std::string schiene =
        "Es wurde zur Berechnungsmethode für Kreisringstromschienen\r\nein Leiterseil aus der Seildatenbank gewählt "
        "!\r\nBitte starten Sie die Seildatenbank erneut und wählen dort eine Kreisring-Stromschiene aus.\r\n";
    // The check at the end reads `Einseil1.conductor_type`, so a refused record is still kept in
    // `Einseil1`.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.art);
        // `rechnung_cigre601_merker` is set by SetUp and cleared here, so only the case's own flag
        // is set; each case clears its flag again at the end.
        rechnung_cigre601_merker = 0;
        *f.methode = 1;
        Bezeichnung1 = "vorher";
        ui.messages.clear();
        EinseilDatei d = Stahlaluseil();
        d.f32(154, f.art);
        const Einseil_Ergebnis e = Import(d);
        if (f.angenommen) {
            EXPECT_EQ(e, Einseil_Ergebnis::Uebernommen);
            EXPECT_TRUE(ui.messages.empty());
            EXPECT_NE(Bezeichnung1, "vorher");
        } else {
            EXPECT_EQ(e, Einseil_Ergebnis::Falsche_Leiterart);
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].title, "Falsche Leiterauswahl");
            // Only the TBB method gets the busbar text; every other method gets the overhead one.
            EXPECT_EQ(ui.messages[0].prompt, f.methode == &rechnung_TBB_merker ? schiene : freileitung);
            EXPECT_EQ(ui.messages[0].style, sys::vbCritical + sys::vbOKOnly);
            EXPECT_EQ(Bezeichnung1, "vorher");
            // The prompt shown is also left in `Meldungstext`.
            EXPECT_EQ(Meldungstext, ui.messages[0].prompt);
        }
        // The record read stays for the short-circuit window either way.
        if (std::isnan(f.art))
            EXPECT_TRUE(std::isnan(Einseil1.conductor_type));
        else
            EXPECT_EQ(Einseil1.conductor_type, f.art);
        *f.methode = 0;
    }
}

// With `LangId` 2 both refusal texts are English. With `LangId` 3 the import is still refused but
// shows no box, and nothing changes.
TEST_F(EinseilImport, RefusalsInEnglishAndNoneInAnotherLanguage) {
    EinseilDatei d = Stahlaluseil();
    d.f32(154, 3);
    LangId = 2;
    EXPECT_EQ(Import(d), Einseil_Ergebnis::Falsche_Leiterart);
    ASSERT_EQ(ui.messages.size(), 1u);
    // The title is compared as written, leading space included.
    EXPECT_EQ(ui.messages[0].title, " Invalid choice of conductor");
    EXPECT_EQ(ui.messages[0].prompt,
              "Within the calculation method for overhead conductors\r\nyou have select a tubular busbars from the "
              "conductor database ! (Q-LIM) !\r\nPlease start Q-LIM again and select an overhead conductor.\r\n");
    // Switching to TBB with type 1 yields the other English refusal text.
    rechnung_cigre601_merker = 0;
    rechnung_TBB_merker = 1;
    d.f32(154, 1);
    ui.messages.clear();
    EXPECT_EQ(Import(d), Einseil_Ergebnis::Falsche_Leiterart);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt,
              "Within the calculation method for tubular busbars\r\nyou have select an overhead conductor from the "
              "conductor database ! (Q-LIM) !\r\nPlease start Q-LIM again and select a tubular busbar.\r\n");
    LangId = 3;
    ui.messages.clear();
    EXPECT_EQ(Import(d), Einseil_Ergebnis::Falsche_Leiterart);
    EXPECT_TRUE(ui.messages.empty());
    Unveraendert();
}

// With no method flag set the record is read into `Einseil1`, but no globals or captions are
// written and no message appears.
TEST_F(EinseilImport, WithoutAMethodTheRecordIsReadButNothingTakenOver) {
    rechnung_cigre601_merker = 0;
    EXPECT_EQ(Import(Stahlaluseil()), Einseil_Ergebnis::Keine_Methode);
    EXPECT_TRUE(ui.messages.empty());
    // `EinseilSatz_Text` turns the record's text field into a string; only its first four
    // characters are compared.
    EXPECT_EQ(EinseilSatz_Text(Einseil1.Bezeichnung2).substr(0, 4), "ACSR");
    Unveraendert();
}

// Under TBB, type 3 with shape 2 is accepted. `DrahtdurchmesserLeiter` becomes 4.25 instead of the
// 3.6 the overhead import gives, and `Label3` and `Label45` get the busbar texts.
TEST_F(EinseilImport, ATubularBusbarTakesItsWallThickness) {
    rechnung_cigre601_merker = 0;
    rechnung_TBB_merker = 1;
    EinseilDatei d = Stahlaluseil();
    d.f32(154, 3);
    d.f32(158, 2);
    ASSERT_EQ(Import(d), Einseil_Ergebnis::Uebernommen);
    EXPECT_EQ(DrahtdurchmesserLeiter, 4.25);
    EXPECT_EQ(L("Label11").Caption(), "4,25");
    EXPECT_EQ(L("Label3").Caption(), "Kreisring-Stromschiene");
    EXPECT_EQ(L("Label45").Caption(),
              "Stromschiene oder Leiterseil mit glatter Oberfläche in der äußeren Lage (Bsp. Trapezoid-Drähte)");
}

// Shape Singles become Integers with halves to even: 2.5 gives 2, 1.5 gives 2, 0.5 gives 0, and -3
// stays -3. `LangId_print` 1 writes German captions, 2 English, and 3 or 4 leaves both captions.
TEST_F(EinseilImport, ShapeCodesRoundHalvesToEvenAndCaptionsFollowThePrintLanguage) {
    struct Fall {
        float art, form;
        int16_t sprache;
        int16_t form_code;
        const char* label3;
        const char* label45;
    };
    // Type, shape Single, print language, expected shape code, and expected `Label3` and `Label45`
    // captions ("vorher" meaning left alone).
    const std::vector<Fall> faelle{
        {0, 2.5f, 1, 2, "Leiterart nicht definiert",
         "Stromschiene oder Leiterseil mit glatter Oberfläche in der äußeren Lage (Bsp. Trapezoid-Drähte)"},
        {1, 1.5f, 2, 2, "Homogenous, monometallic, non ferrous conductor (e.g. AL1 - AL7 ; AAAC)",
         "busbar or conductor with smooth shape in outer strand (e.g. trapezoid wires)"},
        {4, 0.5f, 2, 0, "Composite core conductor with non ferrous core (e.g. ACCR ; ACCC)",
         "Conductor shape is not defined"},
        {0, -3, 2, -3, "Conductor type is not defined", "Conductor shape is not defined"},
        {1, 1, 1, 1,
         "Homogener, mono-metallischer Leiter aus nichtmagnetischem Werkstoff (Bsp. AL1 - AL7 ; AAAC)",
         "Leiterseil mit  Runddrähten in der äußeren Lage"},
        {2, 3, 2, 3, "Bimetallic steel-cored conductor (e.g. ACSR)", "vorher"},  // shape above 2 keeps it
        {2, 1, 3, 1, "vorher", "vorher"},                                          // another print language
        {2, 1, 4, 1, "vorher", "vorher"},
    };
    // Both captions are reset each round, so "vorher" afterwards means the import did not write
    // them.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.art) + " " + std::to_string(f.form) + " " + std::to_string(f.sprache));
        L("Label3").SetCaption("vorher");
        L("Label45").SetCaption("vorher");
        LangId_print = f.sprache;
        EinseilDatei d = Stahlaluseil();
        d.f32(154, f.art);
        d.f32(158, f.form);
        ASSERT_EQ(Import(d), Einseil_Ergebnis::Uebernommen);
        EXPECT_EQ(conductor_shape, f.form_code);
        EXPECT_EQ(L("Label3").Caption(), f.label3);
        EXPECT_EQ(L("Label45").Caption(), f.label45);
    }
}

TEST_F(EinseilImport, NoGeometricMeanRadiusUnticksAndLocksItsBox) {
    // A first good import ticks `Check7` and fills `Text41`, so unticking and emptying are really
    // observed below.
    ASSERT_EQ(Import(Stahlaluseil()), Einseil_Ergebnis::Uebernommen);
    // Zero and a negative GMR both count as no GMR: the box is unticked, `Text41` is disabled with
    // button-face colour and emptied, and `GMR` and `GMR_Text` are cleared.
    for (float gmr : {0.0f, -2.0f}) {
        EinseilDatei d = Stahlaluseil();
        d.f32(440, gmr);
        ASSERT_EQ(Import(d), Einseil_Ergebnis::Uebernommen);
        EXPECT_EQ(fenster.Get<ui::CheckBox>("Check7").Value(), 0);
        EXPECT_EQ(GMR_Merker, 0);
        EXPECT_FALSE(T("Text41").Enabled());
        EXPECT_EQ(T("Text41").BackColor(), draw::vbButtonFace);
        EXPECT_EQ(T("Text41").Text(), "");
        EXPECT_EQ(GMR, 0);
        EXPECT_EQ(GMR_Text, "");
    }
}

// `Frame8` shows for CIGRE 601 with types 1, 2 and 4. The row below the knee point shows for those
// three types; the knee and above-knee rows show only for 2 and 4; CIGRE 207 hides all of them.
TEST_F(EinseilImport, CoreTemperatureInputsFollowMethodAndType) {
    struct Fall {
        int16_t* methode;
        float art;
        bool rahmen, unter, knie_ueber;
    };
    const std::vector<Fall> faelle{
        {&rechnung_cigre601_merker, 1, true, true, false}, {&rechnung_cigre601_merker, 2, true, true, true},
        {&rechnung_cigre601_merker, 4, true, true, true},  {&rechnung_cigre601_merker, 0, false, false, false},
        {&rechnung_cigre207_merker, 2, false, false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.art);
        rechnung_cigre601_merker = 0;
        *f.methode = 1;
        // "5" is typed in every box first, so the test can see which boxes keep it and which are
        // emptied.
        for (const char* n : {"Text23", "Text7", "Text40"}) T(n).SetText("5");
        EinseilDatei d = Stahlaluseil();
        d.f32(154, f.art);
        ASSERT_EQ(Import(d), Einseil_Ergebnis::Uebernommen);
        EXPECT_EQ(fenster.Find("Frame8")->Visible(), f.rahmen);
        struct Zeile {
            const char* box;
            int label2, label1;
            float* wert;
            std::string* text;
            bool sichtbar;
        };
        // Each row is a box, its `Label2` and `Label1` indices, and the float and text globals
        // behind it.
        for (const Zeile& z : {Zeile{"Text23", 55, 49, &radialthermalconductivity_unter_KPT,
                                     &radialthermalconductivity_unter_KPT_Text, f.unter},
                               Zeile{"Text7", 54, 40, &KniepunktTemperatur, &KniepunktTemperatur_Text, f.knie_ueber},
                               Zeile{"Text40", 56, 50, &radialthermalconductivity_ueber_KPT,
                                     &radialthermalconductivity_ueber_KPT_Text, f.knie_ueber}}) {
            SCOPED_TRACE(z.box);
            EXPECT_EQ(T(z.box).Visible(), z.sichtbar);
            EXPECT_EQ(L("Label2", z.label2).Visible(), z.sichtbar);
            EXPECT_EQ(L("Label1", z.label1).Visible(), z.sichtbar);
            // A shown input keeps what was typed; a hidden one is emptied with its values.
            EXPECT_EQ(T(z.box).Text(), z.sichtbar ? "5" : "");
            EXPECT_EQ(*z.wert, z.sichtbar ? 5.0f : 0.0f);
            EXPECT_EQ(*z.text, z.sichtbar ? "5" : "");
        }
        *f.methode = 0;
    }
}

// Zero or negative core values show "-", except `Label17`, whose negative value -5 is shown as
// "-5".
TEST_F(EinseilImport, CoreValuesOfZeroOrLessShowADash) {
    EinseilDatei d = Stahlaluseil();
    d.i16(556, 0);
    d.f32(558, 0);
    d.f32(562, -1);
    d.f32(566, 0);
    // 1e-50 is above zero as a Double but becomes 0 as a Single, and its label still shows "-".
    d.f64(570, 1e-50);  // above 0 only before single precision
    d.f64(578, 0);
    d.f64(586, -1);
    d.f32(594, 0);
    d.f64(598, 0);
    d.f32(606, 0);
    d.f32(500, 0);
    ASSERT_EQ(Import(d), Einseil_Ergebnis::Uebernommen);
    for (const char* n : {"Label14", "Label19", "Label28", "Label32", "Label17"}) EXPECT_EQ(L(n).Caption(), "-") << n;
    for (int i : {3, 4, 5, 9, 10, 11}) EXPECT_EQ(L("Label68", i).Caption(), "-") << i;
    // A second import with -5 at offset 500 separates zero (dash) from negative for `Label17`.
    d.f32(500, -5);
    ASSERT_EQ(Import(d), Einseil_Ergebnis::Uebernommen);
    EXPECT_EQ(L("Label17").Caption(), "-5");
}

// A missing, empty, short or one-byte-short file, or a folder in its place, each give
// `Datei_fehlerhaft` and one critical box. `Einseil1` and the window keep their values.
TEST_F(EinseilImport, AFileThatCannotServeIsReportedAndChangesNothing) {
    // The German message quotes the full path between its lines.
    const std::string de =
        "Die Seildatei\r\n" + Einseil1_dat + "\r\nist nicht vorhanden, leer, unvollständig oder nicht lesbar.\r\nEs "
        "wurden keine Leiterdaten übernommen.\r\n";
    // Missing, empty, short, one byte short, a folder.
    const std::vector<std::function<void()>> dateien{
        [] {},
        [this] { Stahlaluseil().schreiben(Einseil1_dat, 0); },
        [this] { Stahlaluseil().schreiben(Einseil1_dat, 100); },
        [this] { Stahlaluseil().schreiben(Einseil1_dat, 713); },
        [this] { std::filesystem::create_directory(Einseil1_dat); },
    };
    for (std::size_t i = 0; i < dateien.size(); ++i) {
        SCOPED_TRACE(i);
        // `remove_all` clears the previous case, the folder included, before the next one is set
        // up.
        std::filesystem::remove_all(Einseil1_dat);
        dateien[i]();
        // Sentinel in the kept record: it still reading 1999 proves no partial read reached
        // `Einseil1`.
        Einseil1.Normjahr = 1999;
        ui.messages.clear();
        EXPECT_EQ(S31_Seildatei_einlesen(fenster), Einseil_Ergebnis::Datei_fehlerhaft);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].title, "Fehlerhafte Seildatei");
        EXPECT_EQ(ui.messages[0].prompt, de);
        EXPECT_EQ(ui.messages[0].style, sys::vbCritical + sys::vbOKOnly);
        EXPECT_EQ(Einseil1.Normjahr, 1999);
        Unveraendert();
    }
    // The same refusal in English, for a missing file.
    std::filesystem::remove_all(Einseil1_dat);
    LangId = 2;
    ui.messages.clear();
    EXPECT_EQ(S31_Seildatei_einlesen(fenster), Einseil_Ergebnis::Datei_fehlerhaft);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Invalid conductor file");
    EXPECT_EQ(ui.messages[0].prompt, "The conductor file\r\n" + Einseil1_dat +
                                         "\r\nis missing, empty, incomplete or cannot be read.\r\nNo conductor data "
                                         "have been taken over.\r\n");
}

// A record another user's conductor-database program is saving in place (an administrator's
// data folder: root's folder 0755, the file 0666), stopped halfway past the wait: told as a
// file another program is saving, not as a faulty one, and nothing is taken over.
TEST_F(EinseilImport, ARecordAnotherProgramIsSavingIsToldAsThatAndChangesNothing) {
    // Switching between two user accounts needs the superuser, so other runs skip.
    if (::geteuid() != 0) GTEST_SKIP() << "files of several users need the superuser";
    // Two accounts given by user id, group id and supplementary groups.
    const testing_support::Account writer{1001, 1001, {1001}}, reader{1002, 1002, {1002}};
    // Prepares the folder for in-place saves by `writer`; an empty result means it could not be
    // set up.
    const std::string state = testing_support::InPlaceSavesIn(ordner.path().string(), writer);
    ASSERT_NE(state, "");
    Stahlaluseil().schreiben(Einseil1_dat);
    // Mode 0666 lets both accounts open the record.
    ASSERT_EQ(::chmod(Einseil1_dat.c_str(), 0666), 0);
    // Content for the stopped save: 714 bytes, the length of a complete record.
    const std::string neu(714, 'n');
    // `writer` starts rewriting the file, and the save is held halfway; `Stopped` confirms it was
    // held.
    testing_support::StoppedSave save(writer, state,
                                      [&] { return static_cast<bool>(whole_file::Write(Einseil1_dat, neu)); });
    ASSERT_TRUE(save.Stopped());
    // As `reader`, the import meets the save in progress: it returns `Datei_belegt` with its own
    // message and changes nothing.
    EXPECT_TRUE(testing_support::RunAs(reader, [&] {
        // However long the wait, the save does not go on: a short one tests the same.
        whole_file::SetLockWaitForTest(std::chrono::milliseconds(200));
        EXPECT_EQ(S31_Seildatei_einlesen(fenster), Einseil_Ergebnis::Datei_belegt);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].title, "Seildatei nicht lesbar");
        EXPECT_EQ(ui.messages[0].prompt, "Die Seildatei\r\n" + Einseil1_dat +
                                             "\r\nkann nicht gelesen werden: ein anderes Programm speichert die Datei "
                                             "gerade.\r\nEs wurden keine Leiterdaten übernommen.\r\n");
        EXPECT_EQ(ui.messages[0].style, sys::vbCritical + sys::vbOKOnly);
        Unveraendert();
    }));
    // Letting the held save finish must succeed, or the stopped state was not what the test
    // claimed.
    EXPECT_TRUE(save.Release());
}

// Shape codes outside the 16-bit Integer range (40000, -40000, 1e30) make the file count as
// faulty, with nothing taken over.
TEST_F(EinseilImport, AShapeCodeBeyondAnIntegerIsRefusedAsUnreadable) {
    for (float form : {40000.0f, -40000.0f, 1e30f}) {
        EinseilDatei d = Stahlaluseil();
        d.f32(158, form);
        ui.messages.clear();
        EXPECT_EQ(Import(d), Einseil_Ergebnis::Datei_fehlerhaft) << form;
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].title, "Fehlerhafte Seildatei");
        Unveraendert();
    }
}

// `Form1_schreiben` throws `vb::VbError` when a named control is missing, whether the window is
// empty or the index is past the 0 to 11 created.
TEST_F(EinseilImport, AMissingControlOfTheWindowIsAnError) {
    ui::Form leer("Leer");
    EXPECT_THROW(Form1_schreiben(leer, {{"Label12", -1, Form1_Schreiben::Art::Caption, "x"}}), vb::VbError);
    EXPECT_THROW(Form1_schreiben(fenster, {{"Label68", 12, Form1_Schreiben::Art::Caption, "x"}}), vb::VbError);
}

}  // namespace

// ---- on the input window itself ----

namespace {

// Uses the full input window from `Form1Test`; only the record's folder is added.
class EinseilImportFenster : public Form1Test {
protected:
    testing_support::TempDir ordner;
};

// After the window's fields are bound, the import called without a window argument lands on `f`,
// as the checked controls and GMR globals show.
TEST_F(EinseilImportFenster, TheConductorArrivesOnTheInputWindow) {
    Form1& f = F();
    Form1_Felder_verbinden(f);
    rechnung_cigre601_merker = 1;
    Einseil1_dat = ordner.file("einseil1.dat");
    Stahlaluseil().schreiben(Einseil1_dat);
    ASSERT_EQ(S31_Seildatei_einlesen(), Einseil_Ergebnis::Uebernommen);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(f.Label12.Caption(), "Al/St 265/35");
    EXPECT_EQ(f.Label68(9).Caption(), "191,60");
    EXPECT_EQ(f.Check7.Value(), 1);
    EXPECT_EQ(f.Text41.Text(), "9,07");
    EXPECT_EQ(GMR, 9.07f);
    EXPECT_EQ(GMR_Text, "9,07");
}

}  // namespace

