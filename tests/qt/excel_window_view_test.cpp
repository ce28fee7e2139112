// The Excel batch window in the Qt view during and after a steady batch: the bar grows,
// the percent and the progress lines are painted, the abort button is live only while the
// batch runs. With KYT_SHOT_DIR set, the two states are saved as pictures.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <cstdlib>

#include "excel/excel_batch_stat.h"
#include "excel/frm_excel_IO.h"
#include "excel/excel_batch_fixture.h"
#include "qt/form_window.h"
#include "qt/qt_ui_service.h"
#include "excel_shot_ui.h"
#include "qt/view.h"
#include "qt_app.h"

using namespace excel_test;

using qt_test::ShotUi;
using qt_test::Speichern;

// Runs a steady batch over a 200-row workbook in the shown window, checks the window once midway
// and again at the end, and saves both states with Speichern.
TEST(ExcelWindowView, TheBatchWindowDuringAndAfterARun) {
    qt_test::App();
    if (Python().empty()) GTEST_SKIP() << "no Python with openpyxl";
    testing_support::TempDir dir;
    // With ',' as the separator the finished percent reads "100,0"; the separator is reset at the
    // end.
    vb::SetDecimalSeparatorForTest(',');
    LangId = 1;
    INI_Datei = dir.file("vzm_8261.ini");
    Excel_Berechnungsart = 1;
    Berechnungsmodus = 2;
    Excel_Leiterdaten_Merker = 2;
    Excel_Abbruch_Merker = 0;
    Excel_Datenzeile = 0;  // the hook below reads it before the batch sets it
    frm_excel_IO_Hoehe = 10700;
    Vollbildmodus = 1;
    Excel_geschlossen_Merker = 0;
    WebsKirnReferenceConductor();
    wi_v_wi_merker = 0;
    // Header cells of the workbook; the data rows are added below.
    std::vector<Zelle> z{F("B2", "DS80b_G_Conductor_fix"), F("C5", 0), F("C6", 0), F("C7", 0), F("C8", 0), F("C9", 1),
                         F("C11", 2), F("C12", 1), F("C19", 300), F("C20", 0), F("C21", 50), F("C22", 10),
                         F("C23", 15), F("C30", 900), F("C33", 21), F("C34", 6), F("C35", 13), F("C36", 0),
                         F("C40", 50), F("C41", 0.5), F("C43", 1), F("C44", 500), F("C46", 80), F("C47", 1),
                         F("C54", 2), F("C55", 1), F("C57", 21.9), F("C62", 0.1188), F("C84", 28.264), F("C85", 4.03)};
    // Sheet rows 5 to 204: B is 1, K is 90, L is 30, and J rises by 0.01 per row from 0.6 to 2.59.
    for (int i = 0; i < 200; ++i) {
        const std::string n = std::to_string(5 + i);
        for (const Zelle& c : {V("B" + n, 1), V("J" + n, 0.6 + 0.01 * i), V("K" + n, 90), V("L" + n, 30)}) z.push_back(c);
    }
    const std::string pfad = dir.file("Beispiel_cfix.xlsx");
    Erzeugen(pfad, z);

    ShotUi service;
    // The batch's file dialog answers with this workbook's path instead of asking.
    service.pfad = pfad;
    sys::SetUi(&service);
    {
        qtview::View view;
        frm_excel_IO& f = ui::Default<frm_excel_IO>();
        f.Show();
        QWidget* fenster = view.WindowOf(f);
        ASSERT_NE(fenster, nullptr);

        bool mittendrin = false;
        // Called after every DoEvents the batch makes; the flag makes the mid-run checks and
        // picture happen only once, at the first pump with data row 100 or later, about halfway
        // through the 200.
        service.beiDoEvents = [&] {
            if (mittendrin || Excel_Datenzeile < 100) return;
            mittendrin = true;
            // Lets pending repaints and state changes reach the widgets before they are checked
            // and grabbed.
            QApplication::processEvents();
            EXPECT_TRUE(view.WidgetOf(f.Command3)->isEnabled());
            EXPECT_FALSE(view.WidgetOf(f.Command1)->isEnabled());
            EXPECT_GT(view.WidgetOf(f.Bezeichnung5)->width(), 0);
            EXPECT_TRUE(view.WidgetOf(f.Label6)->isVisible());
            Speichern(fenster, "excel_batch_running.png");
        };
        // The batch runs to its end inside this click, so every check after it sees the finished
        // window.
        f.Command1.UserClick();
        QApplication::processEvents();
        EXPECT_TRUE(mittendrin);
        EXPECT_EQ(f.Bezeichnung7.Caption(), "100,0");
        EXPECT_FALSE(view.WidgetOf(f.Command3)->isEnabled());
        EXPECT_TRUE(view.WidgetOf(f.Command1)->isEnabled());
        EXPECT_NE(f.Label2.Caption().find("200 Datensätze"), std::string::npos);
        Speichern(fenster, "excel_batch_done.png");
        f.Unload();
    }
    // Unhooks the service before it is destroyed at the end of the test.
    sys::SetUi(nullptr);
    vb::SetDecimalSeparatorForTest(0);
}
