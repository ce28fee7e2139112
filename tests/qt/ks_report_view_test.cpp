// The short-circuit report preview and the open dialog of short-circuit data sets in
// the Qt view: the page is painted into its picture, the record panel shows the chosen
// row. With KYT_SHOT_DIR set, both windows are saved as pictures.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <cstdlib>

#include "database/datenbank_zustand.h"
#include "qt/form_window.h"
#include "qt/view.h"
#include "qt_app.h"
#include "shortcircuit/ks_bericht_fixture.h"
#include "shortcircuit/ks_datensatz.h"
#include "shortcircuit/ks_db_open.h"
#include "shortcircuit/ks_form1.h"
#include "support/temp_dir.h"

namespace {

void Speichern(QWidget* w, const char* name) {
    if (const char* ordner = std::getenv("KYT_SHOT_DIR")) w->grab().save(QString(ordner) + "/" + name);
}

// Dark pixels in a band of the picture (text and lines), as a share of the band.
double Tinte(const QImage& bild, int y0, int y1) {
    int dunkel = 0, alle = 0;
    for (int y = y0; y < y1 && y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x, ++alle)
            if (qGray(bild.pixel(x, y)) < 128) ++dunkel;
    return alle ? double(dunkel) / alle : 0;
}

class KsBerichtAnsicht : public KsBericht {
protected:
    void SetUp() override {
        qt_test::App();
        KsBericht::SetUp();
    }
};

}  // namespace

TEST_F(KsBerichtAnsicht, PreviewPaintsTheReportPage) {
    qtview::View view;
    ui.screenWidth = 12000;  // 800 pixels: the bar moves the page by its whole 8000 twips
    Druckziel = 2;
    Ks_Form10b& v = ui::Default<Ks_Form10b>();
    v.Show();
    QWidget* fenster = view.WindowOf(v);
    ASSERT_NE(fenster, nullptr);
    QWidget* seite = view.WidgetOf(v.Picture3);
    ASSERT_NE(seite, nullptr);
    const QImage bild = seite->grab().toImage();
    // 15 twips a pixel: the header box from 450 to 900 twips (30 to 60 px) carries
    // the title, the band above it is blank.
    EXPECT_GT(Tinte(bild, 30, 61), 0.02);
    EXPECT_EQ(Tinte(bild, 0, 25), 0);
    EXPECT_FALSE(view.WidgetOf(v.HScroll1)->isVisible());
    Speichern(fenster, "ks_form10b_vorschau.png");
    v.VScroll1.SetValue(100);
    EXPECT_EQ(v.Picture3.Top(), -8000);
    Speichern(fenster, "ks_form10b_vorschau_unten.png");
    v.mback.UserClick();
}

TEST_F(KsBerichtAnsicht, OpenDialogShowsTheChosenRow) {
    testing_support::TempDir dir;
    qtview::View view;
    KS_Form1& f = ui::Default<KS_Form1>();
    f.Text4.SetText("Umspannwerk Nord, Feld 3");
    f.Text21.SetText("13.12.2026");
    f.Text3.SetText("50");
    f.Combo1.SetListIndex(1);
    f.Combo2.SetListIndex(1);
    f.Text25.SetText("20");
    f.Text24.SetText("10");
    f.Text26.SetText("1,8");
    f.Combo3.SetListIndex(1);
    f.Text27.SetText("0,5");
    f.Text6.SetText("1");
    f.Combo5.SetListIndex(1);
    f.Text11.SetText("70");
    f.Text14.SetText("200");
    f.Text5.SetText("240");
    f.Combo4.SetListIndex(1);
    f.ks_Werkstoff = "Cu";
    f.ks_Norm = "DIN 48201";
    f.ks_Nennquerschnitt = "240";
    Datenbankpfad_neu = dir.file("kurzschluss.mdb");
    KS8_Definiere_neue_Datenbank();
    Tabellenname_neu = "Netz Nord";
    KS8_Neue_Tabelle_erzeugen();

    Datenbankpfad_oeffnen = Datenbankpfad_neu;
    Ks_Form4& d = ui::Default<Ks_Form4>();
    d.Show();
    d.Combo1.UserSelect(0);
    QWidget* fenster = view.WindowOf(d);
    ASSERT_NE(fenster, nullptr);
    ASSERT_NE(view.WidgetOf(d.Picture4), nullptr);
    EXPECT_TRUE(view.WidgetOf(d.Picture4)->isVisible());
    EXPECT_EQ(d.Label14(0).Caption(), "Umspannwerk Nord, Feld 3");
    EXPECT_EQ(d.Label9.Caption(), "Datensatz 1 von 1");
    Speichern(fenster, "ks_form4_oeffnen.png");
    d.mback.UserClick();
    EXPECT_FALSE(Datenbank_offen_Merker);
}
