// The Excel batch window in the Qt view during and after a transient batch: the bar
// grows, the hint on the run time and the elapsed time show, the abort button is live
// only while the batch runs. With KYT_SHOT_DIR set, the two states are saved as pictures.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <cstdlib>

#include "excel/excel_batch_fixture.h"
#include "excel/excel_transient.h"
#include "excel/frm_excel_IO.h"
#include "excel/transient_workbook.h"
#include "qt/form_window.h"
#include "qt/qt_ui_service.h"
#include "excel_shot_ui.h"
#include "qt/view.h"
#include "qt_app.h"

using namespace excel_test;

using qt_test::ShotUi;
using qt_test::Speichern;

TEST(ExcelTransientView, TheBatchWindowDuringAndAfterATransientRun) {
    qt_test::App();
    if (Python().empty()) GTEST_SKIP() << "no Python with openpyxl";
    testing_support::TempDir dir;
    vb::SetDecimalSeparatorForTest(',');
    LangId = 1;
    INI_Datei = dir.file("vzm_8261.ini");
    Excel_Berechnungsart = 2;
    Berechnungsmodus = 2;
    Excel_Zelle_Array_Schreiben_Merker = 1;
    Excel_Abbruch_Merker = 0;
    Excel_Datenzeile = 0;  // the hook below reads it before the batch sets it
    Excel_geschlossen_Merker = 0;
    frm_excel_IO_Hoehe = 10700;
    Vollbildmodus = 1;
    Tb601ReferenceMasses();
    std::vector<Zelle> z = Fix_transient({25, 50, 75, 90});
    std::vector<Transient_Zeile> zeilen;
    for (int i = 0; i < 60; ++i) zeilen.push_back({0.6 + 0.05 * i, 90, 0.5, 0.5, 30, 900, 70.0 + i % 4 * 10, 900});
    Zeilen_transient(z, zeilen);
    const std::string pfad = dir.file("Beispiel_transient.xlsx");
    Erzeugen(pfad, z);

    ShotUi service;
    service.pfad = pfad;
    sys::SetUi(&service);
    {
        qtview::View view;
        frm_excel_IO& f = ui::Default<frm_excel_IO>();
        f.Show();
        QWidget* fenster = view.WindowOf(f);
        ASSERT_NE(fenster, nullptr);
        EXPECT_FALSE(view.WidgetOf(f.Frame2)->isVisible());  // no layout choice for the transient batch

        bool mittendrin = false;
        service.beiDoEvents = [&] {
            if (mittendrin || Excel_Datenzeile < 30) return;
            mittendrin = true;
            QApplication::processEvents();
            EXPECT_TRUE(view.WidgetOf(f.Command3)->isEnabled());
            EXPECT_FALSE(view.WidgetOf(f.Command1)->isEnabled());
            EXPECT_GT(view.WidgetOf(f.Bezeichnung5)->width(), 0);
            EXPECT_TRUE(view.WidgetOf(f.Label5)->isVisible());
            EXPECT_TRUE(view.WidgetOf(f.Label6)->isVisible());
            EXPECT_NE(f.Label6.Caption().find("(Zeile für Zeile)"), std::string::npos);
            EXPECT_NE(f.Label1.Caption().find("Anzahl aktiver Berechnungszeilen: 60"), std::string::npos);
            Speichern(fenster, "excel_transient_running.png");
        };
        f.Command1.UserClick();
        QApplication::processEvents();
        EXPECT_TRUE(mittendrin);
        EXPECT_EQ(f.Bezeichnung7.Caption(), "100,0");
        EXPECT_FALSE(view.WidgetOf(f.Command3)->isEnabled());
        EXPECT_FALSE(view.WidgetOf(f.Label5)->isVisible());
        EXPECT_NE(f.Label2.Caption().find("60 Datensätze"), std::string::npos);
        Speichern(fenster, "excel_transient_done.png");
        f.Unload();
    }
    sys::SetUi(nullptr);
    vb::SetDecimalSeparatorForTest(0);
}
