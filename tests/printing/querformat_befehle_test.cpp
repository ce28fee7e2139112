// The print commands of the transient diagram window and the transient tab: the preview
// with the landscape printout in its picture, or the printer.
#include "input/m01_transient_befehle.h"
#include "platform/ui/scripted_modal.h"
#include "printing/frm_print_preview.h"
#include "querformat_fixture.h"
#include "results/frm_graph_unsteady.h"

namespace {

class Druckbefehle : public QuerformatTest {
public:
    void SetUp() override {
        QuerformatTest::SetUp();
        Transient(207);
        Zustand0_Strom = 500;
        Zustand0_Temp = 60;
        Zustand(1, 1, 800, 80, 2, 0);
        Zustand(2, 3, 600, 70, 3, 30);
    }
    ui::ScriptedModal modal;
};

TEST_F(Druckbefehle, DiagramWindowPrintsItsDiagramOnThePrinter) {
    Druckvorschau = 2;
    Druckziel = 2;  // left by an earlier preview
    frm_graph_unsteady& f = ui::Default<frm_graph_unsteady>();
    f.Load();
    EXPECT_TRUE(f.Command4.Enabled());
    f.Command4.Click();
    EXPECT_EQ(Druckart, 3);
    EXPECT_EQ(Druckziel, 1);
    const draw::Page p = Seite();
    EXPECT_EQ(ObenAn(p, 750, 680),
              "Graphik zur transienten Berechnung von Stromstärke / Leitertemperatur / Zeitdauer nach Cigre TB 207");
    // 5 min 30 s in all: a minutes axis
    EXPECT_NE(draw::RecordingSurface::FindText(p, "Zeit / min"), nullptr);
    EXPECT_EQ(ZentriertAn(p, 11200, 9800), "5.5");
}

TEST_F(Druckbefehle, DiagramWindowShowsThePreviewWithTheDiagram) {
    Druckvorschau = 1;
    frm_graph_unsteady& f = ui::Default<frm_graph_unsteady>();
    f.Load();
    bool gezeigt = false;
    modal.On<frm_print_preview>("frm_print_preview", [&](frm_print_preview& v) {
        gezeigt = true;
        EXPECT_EQ(Druckziel, 2);
        const draw::Job* job = v.Picture1.Surface().OpenJob();
        ASSERT_NE(job, nullptr);
        EXPECT_NE(draw::RecordingSurface::FindText(job->pages.back(), "Zeit / min"), nullptr);
        v.mback_Click();
    });
    f.Command4.Click();
    EXPECT_TRUE(gezeigt);
    EXPECT_EQ(Druckart, 3);
    EXPECT_TRUE(drucker.Jobs().empty());
}

TEST_F(Druckbefehle, TransientTabPrintsTheTable) {
    ASSERT_TRUE(Transientergebnisse_drucken);
    Druckvorschau = 2;
    Druckart = 4;
    Druckziel = 2;  // left by an earlier preview
    Transientergebnisse_drucken();
    EXPECT_EQ(Druckziel, 1);
    const draw::Page p = Seite();
    EXPECT_EQ(ObenAn(p, 750, 680),
              "Tabelle zur transienten Berechnung von Stromstärke / Leitertemperatur / Zeitdauer nach Cigre TB 207");
    EXPECT_EQ(ObenAn(p, 5100, 5800), "5 min");
    EXPECT_EQ(ObenAn(p, 5100, 6000), "30 sec");

    drucker.Clear();
    Druckvorschau = 1;
    bool gezeigt = false;
    modal.On<frm_print_preview>("frm_print_preview", [&](frm_print_preview& v) {
        gezeigt = true;
        const draw::Job* job = v.Picture1.Surface().OpenJob();
        ASSERT_NE(job, nullptr);
        EXPECT_NE(draw::RecordingSurface::FindText(job->pages.back(), "Zustandsänderung 2"), nullptr);
        // the preview's print command prints the same page
        v.mPrint_Click();
        v.mback_Click();
    });
    Transientergebnisse_drucken();
    EXPECT_TRUE(gezeigt);
    EXPECT_EQ(ObenAn(Seite(), 5100, 5800), "5 min");
    // After the preview the target is the preview again, though its print set the printer.
    EXPECT_EQ(Druckziel, 2);
}

}  // namespace
