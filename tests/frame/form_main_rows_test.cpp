// Start-up's fixed start values and the main window's setting items, row by row: what
// each item stores, where it is stored, the check marks, and the path kind each path
// item hands to the path dialog.
#include <optional>
#include <string>
#include <vector>

#include "frame/form_main.h"
#include "frame/startup.h"
#include "platform/ini/ini.h"
#include "startup_fixture.h"

namespace {

// Fixture whose Start brings up the main window in German after a full start-up, so each test
// begins from the same loaded window.
class MainRows : public StartupFixture {
protected:
    // Writes the usual ini, chooses language 1 and runs start-up with vbTrue, then clears the
    // recorder so a test sees only the messages its own clicks cause, and returns the loaded
    // default main window.
    form_main& Start() {
        UsualIni();
        Language(1);
        S00_Start_Programminitialisierung(vbTrue);
        recorder.clear();
        return *ui::LoadedDefault<form_main>();
    }
};

TEST_F(MainRows, StartUpSetsItsFixedStartValues) {
    struct Zeile {
        const char* name;
        double wert;
        double soll;
    };
    // The window itself is not needed here: Start runs only for the start-up values it leaves in
    // the globals.
    Start();
    // Each value is cast to double so that globals of different types fit one column and one
    // comparison.
    const Zeile zeilen[] = {
        {"Tabellenlauf_aktiv", static_cast<double>(Tabellenlauf_aktiv), 0},
        {"Feld_fehlt_merker", static_cast<double>(Feld_fehlt_merker), 0},
        {"Umgebtemp_merker1", static_cast<double>(Umgebtemp_merker1), 9999},
        {"Umgebtemp_merker2", static_cast<double>(Umgebtemp_merker2), 9999},
        {"Diagramm_Farbe_Hintergrund", static_cast<double>(Diagramm_Farbe_Hintergrund), 16777215},  // white
        {"Messwert_Temperatur", static_cast<double>(Messwert_Temperatur), 9999},
        {"Messwert_Strom", static_cast<double>(Messwert_Strom), 9999},
        {"frm_excel_IO_Hoehe", static_cast<double>(frm_excel_IO_Hoehe), 10700},
        {"cigre_TKW_merker", static_cast<double>(cigre_TKW_merker), 1},
        {"Berechnungsmodus", static_cast<double>(Berechnungsmodus), 0},
        {"conductor_type", static_cast<double>(conductor_type), 0},
    };
    // The row's name is streamed into the failure so a mismatch says which global was wrong.
    for (const Zeile& z : zeilen) EXPECT_EQ(z.wert, z.soll) << z.name;
}

TEST_F(MainRows, EveryPrintLanguageItemStoresItsLanguageAndTicksItselfAlone) {
    struct Zeile {
        const char* item;
        int16_t sprache;
        const char* gespeichert;
    } zeilen[] = {{"m_printer_german", 1, "1"}, {"m_printer_english", 2, "2"}};
    form_main& f = Start();
    const std::string caption = f.mBeenden.Caption();
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.item);
        // LangId_print is zeroed and both items are ticked before each click, so a pass proves
        // that the click sets the language and also unticks the other item.
        LangId_print = 0;
        f.m_printer_german.SetChecked(true);
        f.m_printer_english.SetChecked(true);
        // Items are looked up by name, so the rows drive the same code as a user's click on each
        // item.
        f.Get<ui::Menu>(z.item).UserClick();
        EXPECT_EQ(LangId_print, z.sprache);
        EXPECT_EQ(Setting("LangId_print"), z.gespeichert);
        EXPECT_EQ(f.m_printer_german.Checked(), z.sprache == 1);
        EXPECT_EQ(f.m_printer_english.Checked(), z.sprache == 2);
        EXPECT_EQ(f.mBeenden.Caption(), caption);  // no caption changes
    }
}

TEST_F(MainRows, ThePreviewItemsStoreTheirValue) {
    struct Zeile {
        const char* item;
        int16_t vorschau;
        const char* gespeichert;
        // Druckziel is set to 7 before each click: the Off item is expected to change it to 1,
        // while the On item leaves the 7.
        int16_t druckziel;  // from 7
    } zeilen[] = {{"mDruckvorschau_aus", 2, "2", 1}, {"mDruckvorschau_ein", 1, "1", 7}};
    form_main& f = Start();
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.item);
        Druckziel = 7;
        f.Get<ui::Menu>(z.item).UserClick();
        EXPECT_EQ(Druckvorschau, z.vorschau);
        // The stored value is read back from the WUX section of INI_Datei, not from the global.
        EXPECT_EQ(ini::GetProfileValue("WUX", "Druckvorschau", INI_Datei), z.gespeichert);
        EXPECT_EQ(f.mDruckvorschau_ein.Checked(), z.vorschau == 1);
        EXPECT_EQ(f.mDruckvorschau_aus.Checked(), z.vorschau == 2);
        EXPECT_EQ(Druckziel, z.druckziel);
    }
}

TEST_F(MainRows, EveryPathItemOpensThePathDialogWithItsKind) {
    struct Zeile {
        const char* item;
        int16_t pfadart;
    } zeilen[] = {{"mVerzeichnispfad", 1}, {"mVerzeichnispfad_berech", 2}, {"mVerzeichnispfad_worstc", 3}};
    form_main& f = Start();
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.item);
        // Stays -1 if the path dialog never opens, so a missing dialog fails the check below.
        int16_t gesehen = -1;
        modal.shown.clear();
        // The handler reads Pfadart while the dialog is shown, which proves the kind is set before
        // the dialog opens; Unload ends the modal show so the click returns.
        modal.On("frm_selectPath", [&](ui::Form& d) {
            gesehen = Pfadart;
            d.Unload();
        });
        // Zeroed so that a kind left over from the previous row cannot pass.
        Pfadart = 0;
        f.Get<ui::Menu>(z.item).UserClick();
        EXPECT_EQ(modal.shown, std::vector<std::string>{"frm_selectPath"});
        EXPECT_EQ(gesehen, z.pfadart);
    }
}

}  // namespace
