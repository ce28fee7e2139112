// The batch window in the Qt view after every stop of both batches, in both
// languages: every line of the progress box shows whole inside it, with the fonts the view
// shows. With KYT_SHOT_DIR set, each is saved as a picture.
#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>

#include "excel/excel_batch_stat.h"
#include "excel/frm_excel_IO.h"
#include "excel/stop_cases.h"
#include "excel_shot_ui.h"
#include "qt/form_window.h"
#include "qt/view.h"
#include "qt_app.h"

using namespace excel_test;

namespace {

// Boxes answered as Escape does, without a window in the way.
class StopUi : public qt_test::ShotUi {
public:
    int MsgBox(const std::string&, int style, const std::string&) override { return sys::EscapeAnswer(style); }
};

}  // namespace

TEST(ExcelStopView, EveryLineOfEveryStopShowsWholeInTheBox) {
    qt_test::App();
    if (Python().empty()) GTEST_SKIP() << "no Python with openpyxl";
    testing_support::TempDir dir;
    vb::SetDecimalSeparatorForTest(',');
    INI_Datei = dir.file("vzm_8261.ini");
    Berechnungsmodus = 2;
    Excel_Leiterdaten_Merker = 2;
    frm_excel_IO_Hoehe = 10700;
    Vollbildmodus = 1;
    WebsKirnReferenceConductor();
    Tb601ReferenceConductor();
    wi_v_wi_merker = 0;
    int n = 0;
    for (const Stopp& s : Stopps()) {
        for (int16_t sprache : {1, 2}) {
            SCOPED_TRACE(std::string(s.name) + ", LangId " + std::to_string(sprache));
            const std::string pfad = Stopp_Mappe(dir.path() / ("stopp" + std::to_string(++n)));
            StopUi service;
            s.vorbereiten(pfad, service.beiDoEvents);
            service.pfad = pfad;
            sys::SetUi(&service);
            Stopp_Lauf_vorbereiten(s, sprache);
            {
                qtview::View view;
                frm_excel_IO& f = ui::Default<frm_excel_IO>();
                f.Show();
                QWidget* fenster = view.WindowOf(f);
                ASSERT_NE(fenster, nullptr);
                f.Command1.UserClick();
                QApplication::processEvents();
                auto* box = qobject_cast<QLabel*>(view.WidgetOf(f.Label1));
                ASSERT_NE(box, nullptr);
                // The stop is in the box, and wrapped at its width the text needs no more
                // than the box's height.
                EXPECT_TRUE(box->text().contains(QString::fromUtf8(s.anfang[sprache - 1]))) << box->text().toStdString();
                EXPECT_LE(box->heightForWidth(box->width()), box->height()) << box->text().toStdString();
                const std::string bild = "excel_stop_" + std::string(s.name) + (sprache == 1 ? "_de" : "_en") + ".png";
                qt_test::Speichern(fenster, bild.c_str());
                f.Unload();
            }
            sys::SetUi(nullptr);
        }
    }
    vb::SetDecimalSeparatorForTest(0);
}
