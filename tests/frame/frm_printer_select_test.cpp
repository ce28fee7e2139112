// The printer selection: the stored printer, the installed printers, the current
// printer and the dialog's OK and Cancel.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>
#include <string>

#include "dialog_fixture.h"
#include "frame/frm_printer_select.h"
#include "frame/mod_printer_select.h"
#include "support/refused_ini.h"
#include "support/temp_dir.h"

namespace {

using dialogtest::Beschriftung;
using dialogtest::CaptionOf;

class PrinterSelect : public dialogtest::DialogTest {
protected:
    // Sets the printers the platform reports, in its order, and the default printer; an empty
    // default means none.
    void Installed(std::vector<std::string> names, std::string standard = {}) {
        rec.printers = std::move(names);
        rec.defaultPrinter = std::move(standard);
    }
    // Writes Printer/DeviceName into INI_Datei directly, without PS_Drucker_in_INI_schreiben, so
    // the reading side meets a known entry; a failed write fails the test.
    void Stored(const std::string& name) { ASSERT_TRUE(ini::WritePrivateProfileString("Printer", "DeviceName", name, INI_Datei)); }
    std::string Message(size_t i) const { return i < rec.messages.size() ? rec.messages[i].prompt : "<none>"; }
};

TEST_F(PrinterSelect, CaptionsInBothLanguages) {
    const Beschriftung table[] = {
        {"", "Druckerauswahl", "Printer selection"},
        {"lblDrucker", "Installierte Drucker:", "Installed Printer:"},
        {"lblHinweis", "Der ausgewaehlte Drucker wird in der vorhandenen INI-Datei im Abschnitt Printer gespeichert.",
         "The selected printer is saved in the existing INI file under the section <Printer>."},
        {"cmdOK", "OK", "OK"},
        {"cmdAbbrechen", "Abbrechen", "Cancel"},
    };
    for (int16_t lang : {2, 1, 3}) {
        LangId = lang;
        frm_printer_select& f = ui::Default<frm_printer_select>();
        // Form_Activate sets the captions; it is called directly because the form is never shown
        // here.
        f.Form_Activate();
        for (const Beschriftung& b : table) {
            // Any other language keeps the design captions, the German ones.
            EXPECT_EQ(CaptionOf(f, b.control), lang == 2 ? b.en : b.de) << b.control << " LangId " << lang;
        }
        f.Unload();
    }
}

TEST_F(PrinterSelect, StoredNameReadsBackCutTo254Characters) {
    // With no file the reading gives an empty string, not std::nullopt.
    EXPECT_EQ(PS_Drucker_aus_INI_lesen(), "");  // no file
    ASSERT_TRUE(PS_Drucker_in_INI_schreiben("Buero Laser"));
    EXPECT_EQ(PS_Drucker_aus_INI_lesen(), "Buero Laser");
    EXPECT_EQ(Ini("Printer", "DeviceName"), "Buero Laser");

    const std::string lang(300, 'P');
    Installed({lang});
    ASSERT_TRUE(PS_Drucker_in_INI_schreiben(lang));
    // A 300-character name is written, but only its first 254 characters are read back.
    EXPECT_EQ(PS_Drucker_aus_INI_lesen(), lang.substr(0, 254));
    // The cut name matches no installed printer, as the installed one has all 300 characters, so
    // start-up activates nothing and the current printer stays empty.
    EXPECT_FALSE(PS_Drucker_beim_Start_setzen());
    EXPECT_EQ(sys::CurrentPrinterName(), "");
}

// An INI file that cannot be read whole (here a folder in its place; one another program is
// saving past the wait is told alike) gives no stored printer, nor "none": the reading tells
// it, naming the file and why; start-up leaves the current printer, the dialog preselects it.
TEST_F(PrinterSelect, AnIniFileThatCannotBeReadIsToldAndGivesNoPrinter) {
    Installed({"Buero Laser", "PDF"}, "PDF");
    sys::SetCurrentPrinterName("Buero Laser");
    INI_Datei = dir.file("ordner.ini");
    // A directory where the INI file should be, so reading it fails rather than finding no entry.
    ASSERT_EQ(::mkdir(INI_Datei.c_str(), 0700), 0);
    const std::string message = "Die Einstellungsdatei kann nicht gelesen werden:\r\n" + INI_Datei +
                                ": keine gewöhnliche Datei";
    // std::nullopt, unlike the empty string for a missing file, tells that the file could not be
    // read.
    EXPECT_EQ(PS_Drucker_aus_INI_lesen(), std::nullopt);
    EXPECT_FALSE(PS_Drucker_beim_Start_setzen());
    EXPECT_EQ(sys::CurrentPrinterName(), "Buero Laser");
    frm_printer_select& f = ui::Default<frm_printer_select>();
    EXPECT_EQ(f.cboPrinter.Text(), "Buero Laser");
    // Three reads above, three messages: the direct read, start-up's read and the dialog's
    // preselection, each with the same prompt.
    ASSERT_EQ(rec.messages.size(), 3u);
    for (const auto& m : rec.messages) EXPECT_EQ(m.prompt, message);
    f.Unload();
    sys::SetCurrentPrinterName("");
}

TEST_F(PrinterSelect, WritingFailsWhenTheFileCannotBeWritten) {
    // A path into a folder that does not exist: the write returns false and tells it once, in
    // German because LangId is 1 here.
    INI_Datei = dir.file("missing-folder/vzm_8261.ini");
    EXPECT_FALSE(PS_Drucker_in_INI_schreiben("PDF"));
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_EQ(rec.messages[0].prompt,
              testing_support::Nicht_geschrieben(1, INI_Datei, "nicht gefunden (No such file or directory)"));
}

TEST_F(PrinterSelect, InstalledAndActivatedWithoutRegardToCase) {
    Installed({"Buero Laser", "HP LaserJet 4", "hp laserjet 4"});
    // Case is ignored but length is not: "HP LaserJet" is only a prefix and does not match, and an
    // empty name matches nothing.
    EXPECT_TRUE(PS_Drucker_installiert("hp LASERJET 4"));
    EXPECT_FALSE(PS_Drucker_installiert("HP LaserJet"));
    EXPECT_FALSE(PS_Drucker_installiert(""));
    // The first match in the platform's order becomes current, under its own name.
    EXPECT_TRUE(PS_Drucker_aktivieren("hp LASERJET 4"));
    EXPECT_EQ(sys::CurrentPrinterName(), "HP LaserJet 4");
    // A failed activation leaves the current printer as it was.
    EXPECT_FALSE(PS_Drucker_aktivieren("Plotter"));
    EXPECT_EQ(sys::CurrentPrinterName(), "HP LaserJet 4");
}

TEST_F(PrinterSelect, StoredPrinterBecomesCurrentAtStart) {
    struct Case {
        // result is what PS_Drucker_beim_Start_setzen returns, current the printer it leaves
        // current.
        const char* stored;  // nullptr: no entry
        bool result;
        const char* current;
    } cases[] = {
        {nullptr, false, ""},
        {"", false, ""},
        {"   ", false, ""},
        {"buero laser", true, "Buero Laser"},
        {"Removed Printer", false, ""},
    };
    // The default "PDF" never becomes current in these rows: start-up activates only a stored name
    // that is installed, and empty or blank names count as nothing stored.
    Installed({"PDF", "Buero Laser"}, "PDF");
    for (const Case& c : cases) {
        // A fresh file and no current printer for each row, so no row sees the one before it.
        std::remove(INI_Datei.c_str());
        sys::SetCurrentPrinterName("");
        if (c.stored) Stored(c.stored);
        EXPECT_EQ(PS_Drucker_beim_Start_setzen(), c.result) << (c.stored ? c.stored : "<none>");
        EXPECT_EQ(sys::CurrentPrinterName(), c.current) << (c.stored ? c.stored : "<none>");
    }
}

TEST_F(PrinterSelect, ListShowsThePrintersInPlatformOrder) {
    Installed({"Zeta", "Alpha", "PDF"}, "Alpha");
    frm_printer_select& f = ui::Default<frm_printer_select>();
    // The list keeps the platform's order and is not sorted.
    EXPECT_EQ(f.cboPrinter.Items(), (std::vector<std::string>{"Zeta", "Alpha", "PDF"}));
    // Nothing stored: the current (default) printer is preselected.
    EXPECT_EQ(f.cboPrinter.Text(), "Alpha");
    // Filling again gives 3 items, not 6, and leaves no row selected; the preselection seen above
    // is made when the form loads.
    PS_Druckerliste_fuellen(f.cboPrinter);
    EXPECT_EQ(f.cboPrinter.ListCount(), 3);
    EXPECT_EQ(f.cboPrinter.ListIndex(), -1);
}

// Preselection order: a stored name, matched regardless of case; for a blank one, the current
// printer; with nothing current, the default; a stored printer no longer installed selects
// nothing, even with a current printer.
TEST_F(PrinterSelect, Preselection) {
    struct Case {
        const char* stored;
        const char* current;
        const char* selected;  // "" = none
    } cases[] = {
        {"pdf", "", "PDF"},                      // stored, other case
        {"   ", "Buero Laser", "Buero Laser"},   // blanks: the current printer
        {"", "", "PDF"},                          // nothing current: the default printer
        {"Removed Printer", "Buero Laser", ""},  // stored but gone: nothing
    };
    Installed({"Buero Laser", "PDF"}, "PDF");
    for (const Case& c : cases) {
        // Every row writes an entry, blank and empty ones included.
        Stored(c.stored);
        sys::SetCurrentPrinterName(c.current);
        frm_printer_select& f = ui::Default<frm_printer_select>();
        EXPECT_EQ(f.cboPrinter.Text(), c.selected) << c.stored;
        f.Unload();
    }
}

// With no printers, OK warns with style 48 and keeps the dialog open; Cancel closes it, the call
// returns false, Druckerauswahl_Ergebnis is 0 and nothing is stored.
TEST_F(PrinterSelect, NoPrinterInstalledAsksForOneAndCancelReturnsFalse) {
    modal.On("frm_printer_select", [](ui::Form& f) {
        auto& d = dynamic_cast<frm_printer_select&>(f);
        EXPECT_EQ(d.cboPrinter.ListCount(), 0);
        d.cmdOK.UserClick();
        EXPECT_TRUE(d.IsLoaded());
        d.cmdAbbrechen.UserClick();
    });
    // true asks for the choice to be stored in the INI file; the false call below stores nothing.
    EXPECT_FALSE(PS_Druckerauswahl_anzeigen(true));
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_EQ(rec.messages[0].prompt, "Bitte zuerst einen Drucker auswaehlen.");
    EXPECT_EQ(rec.messages[0].style, 48);
    EXPECT_EQ(rec.messages[0].title, sys::AppTitle());
    EXPECT_EQ(Druckerauswahl_Ergebnis, 0);
    EXPECT_FALSE(Ini("Printer", "DeviceName"));
}

// A lone "PDF" is preselected as the default, so OK alone activates and stores it, and
// Druckerauswahl_Ergebnis becomes -1.
TEST_F(PrinterSelect, ThePdfPrinterOfTheViewIsChosenAndStored) {
    Installed({"PDF"}, "PDF");
    modal.On("frm_printer_select", [](ui::Form& f) { dynamic_cast<frm_printer_select&>(f).cmdOK.UserClick(); });
    EXPECT_TRUE(PS_Druckerauswahl_anzeigen(true));
    EXPECT_EQ(Druckerauswahl_Ergebnis, -1);
    EXPECT_EQ(sys::CurrentPrinterName(), "PDF");
    EXPECT_EQ(Ini("Printer", "DeviceName"), "PDF");
    EXPECT_TRUE(rec.messages.empty());
    EXPECT_FALSE(ui::IsLoaded<frm_printer_select>());
}

TEST_F(PrinterSelect, OkWithoutStoringLeavesTheFileAlone) {
    Installed({"PDF", "Buero Laser"}, "PDF");
    modal.On("frm_printer_select", [](ui::Form& f) {
        auto& d = dynamic_cast<frm_printer_select&>(f);
        // The form's Tag carries the storing flag; the call with false shows it as "0".
        EXPECT_EQ(d.Tag(), "0");
        // Index 1 is "Buero Laser" in the platform's order.
        d.cboPrinter.UserSelect(1);
        d.cmdOK.UserClick();
    });
    EXPECT_TRUE(PS_Druckerauswahl_anzeigen(false));
    EXPECT_EQ(sys::CurrentPrinterName(), "Buero Laser");
    EXPECT_FALSE(Ini("Printer", "DeviceName"));
}

// OK checks the selection against the installed printers at the moment it is clicked: one removed
// after it was selected gets a style 16 message, the dialog stays open and nothing becomes
// current.
TEST_F(PrinterSelect, PrinterRemovedWhileTheDialogIsOpen) {
    Installed({"PDF", "Buero Laser"}, "PDF");
    modal.On("frm_printer_select", [this](ui::Form& f) {
        auto& d = dynamic_cast<frm_printer_select&>(f);
        d.cboPrinter.UserSelect(1);
        rec.printers = {"PDF"};
        d.cmdOK.UserClick();
        EXPECT_TRUE(d.IsLoaded());
        d.cmdAbbrechen.UserClick();
    });
    EXPECT_FALSE(PS_Druckerauswahl_anzeigen(true));
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_EQ(rec.messages[0].prompt, "Der ausgewaehlte Drucker ist nicht installiert.");
    EXPECT_EQ(rec.messages[0].style, 16);
    EXPECT_EQ(sys::CurrentPrinterName(), "");
}

// An INI file that takes no write: the printer chosen is current until the program ends and
// the dialog closes as chosen; the file is told as every setting's, once per session, with the
// file and the reason. A printer the file holds already is no write.
TEST_F(PrinterSelect, APrinterTheIniFileRefusesIsCurrentAndTheFileToldOnce) {
    Installed({"PDF", "Buero Laser"}, "PDF");
    Stored("PDF");
    const std::string vorher = testing_support::ReadFile(INI_Datei);
    // While refused is in scope the INI file takes no write; the last check finds its bytes as
    // they were.
    testing_support::RefusedIni refused(INI_Datei, vorher);
    for (int16_t sprache : {1, 2}) {
        SCOPED_TRACE(sprache);
        // Forgets a write failure already told, so each language tells it afresh.
        INI_Schreibfehler_vergessen();
        LangId = sprache;
        Programmname = sprache == 1 ? "Titel" : "Title";
        rec.messages.clear();
        // Index 1 ("Buero Laser") differs from the stored "PDF" and its write is refused; index 0
        // ("PDF") is what the file already holds, so no write happens.
        for (int eintrag : {1, 0, 1, 0}) {
            modal.On("frm_printer_select", [eintrag](ui::Form& f) {
                auto& d = dynamic_cast<frm_printer_select&>(f);
                d.cboPrinter.UserSelect(eintrag);
                d.cmdOK.UserClick();
                EXPECT_FALSE(d.IsLoaded());
            });
            EXPECT_TRUE(PS_Druckerauswahl_anzeigen(true));
            // The printer becomes current even when storing it was refused.
            EXPECT_EQ(sys::CurrentPrinterName(), eintrag == 0 ? "PDF" : "Buero Laser");
            // The first printer refused is told at once; a setting written afterwards is not told again.
            EXPECT_EQ(rec.messages.size(), 1u);
            // Writing another setting after the failure adds no message while the failure stays
            // remembered.
            Vollbildmodus_speichern(eintrag == 0 ? 1 : 2);
        }
        ASSERT_EQ(rec.messages.size(), 1u);
        EXPECT_EQ(rec.messages[0].prompt,
                  testing_support::Nicht_geschrieben(sprache, INI_Datei, testing_support::Schreibgeschuetzt(sprache)));
        EXPECT_EQ(rec.messages[0].icon(), sys::vbExclamation);
        // The title is Programmname, which was set per language above.
        EXPECT_EQ(rec.messages[0].title, Programmname);
    }
    EXPECT_EQ(testing_support::ReadFile(INI_Datei), vorher);
}

TEST_F(PrinterSelect, CentredOverTheMainWindowEachTimeItIsActivated) {
    // Main window at 1000, 500, sized 12001 by 9000; the dialog is centred within this rectangle
    // when it activates.
    dialogtest::Hauptfenster main("form_main", 1000, 500, 12001, 9000);
    Installed({"PDF"}, "PDF");
    modal.On("frm_printer_select", [](ui::Form& f) {
        EXPECT_DOUBLE_EQ(f.Left(), 1000 + (12001 - f.Width()) / 2);
        EXPECT_DOUBLE_EQ(f.Top(), 500 + (9000 - f.Height()) / 2);
        dynamic_cast<frm_printer_select&>(f).cmdAbbrechen.UserClick();
    });
    PS_Druckerauswahl_anzeigen(true);
    // Only the printer dialog was shown modally, and just once.
    EXPECT_EQ(modal.shown, std::vector<std::string>{"frm_printer_select"});
}

}  // namespace
