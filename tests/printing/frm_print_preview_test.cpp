// The print preview: layout by kind, captions, page toggle, scrolling, the limit of two
// pages, printing from the preview, and the steady print command around it.
#include "tbb_fixture.h"

#include "frame/mod01.h"
#include "printing/frm_print_preview.h"
#include "printing/seitenrahmen.h"

namespace {

class Vorschau : public TbbPrintTest {
protected:
    ui::ScriptedModal modal;
    // Shows the preview through the steady print command; act runs while it is shown.
    void Zeigen(std::function<void(frm_print_preview&)> act) {
        Druckvorschau = 1;
        modal.On<frm_print_preview>("frm_print_preview", [act](frm_print_preview& f) {
            act(f);
            f.mback_Click();
        });
        Ausdruck_stationaer();
    }
    // The first page drawn in a picture; a picture with nothing drawn fails the test
    // (and gives an empty page) instead of taking the whole test run down.
    static const draw::Page& Bild(ui::PictureBox& p) {
        static const draw::Page leer;
        const draw::Job* job = p.Surface().OpenJob();
        if (!job || job->pages.empty()) {
            ADD_FAILURE() << p.Name() << " holds no page";
            return leer;
        }
        return job->pages.front();
    }
};

TEST_F(Vorschau, BusbarPageWithoutTable) {
    Zeigen([&](frm_print_preview& f) {
        EXPECT_EQ(Druckziel, 2);
        EXPECT_FALSE(f.Picture1.Visible());
        EXPECT_TRUE(f.Picture3.Visible());
        EXPECT_FALSE(f.Picture4.Visible());
        EXPECT_FALSE(f.HScroll1.Visible());
        EXPECT_FALSE(f.Befehl1.Visible());
        EXPECT_EQ(f.Width(), frm_print_preview::Entwurf.width);
        EXPECT_EQ(f.VScroll1.Left(), f.Width() - 510);
        EXPECT_EQ(f.VScroll1.Height(), f.Height() - 1150 + 255);
        EXPECT_EQ(f.Picture2.Left(), f.Width() - 370);
        EXPECT_EQ(f.Befehl1.Left(), f.VScroll1.Left() - 3810);
        EXPECT_EQ(f.Befehl1.Top(), f.HScroll1.Top() - 395);
        ASSERT_NE(f.Picture3.Surface().OpenJob(), nullptr);
        EXPECT_EQ(ObenAn(Bild(f.Picture3), 9700, 550), "Seite 1");
        EXPECT_EQ(f.Picture4.Surface().OpenJob(), nullptr);
        f.VScroll1.SetValue(100);
        EXPECT_EQ(f.Picture3.Top(), -8000);
    });
    EXPECT_TRUE(drucker.Jobs().empty()) << "the preview prints nothing by itself";
    EXPECT_EQ(Druckziel, 2);
}

TEST_F(Vorschau, OneTablePageBehindThePageButton) {
    LangId = 2;
    Umgebungstemperatur = Bodentemp = 15;
    Globalstrahlung = 0;
    Stromtabelle(20, 80, 2, {0.6});
    Zeigen([&](frm_print_preview& f) {
        EXPECT_TRUE(f.Befehl1.Visible());
        EXPECT_EQ(f.Befehl1.Caption(), "Show print preview page 2 / 2 ...");
        EXPECT_EQ(ObenAn(Bild(f.Picture3), 9700, 550), "Blatt 1/2");
        EXPECT_EQ(ObenAn(Bild(f.Picture4), 9700, 550), "Blatt 2/2");
        f.VScroll1.SetValue(50);
        f.Befehl1_Click();
        EXPECT_TRUE(f.Picture4.Visible());
        EXPECT_FALSE(f.Picture3.Visible());
        EXPECT_EQ(f.Picture4.Top(), 0);
        EXPECT_EQ(f.VScroll1.Value(), 0);
        EXPECT_EQ(f.Befehl1.Caption(), "Show print preview page 1 / 2 ...");
        f.Befehl1_Click();
        EXPECT_TRUE(f.Picture3.Visible());
        EXPECT_EQ(f.Befehl1.Caption(), "Show print preview page 2 / 2 ...");
    });
    EXPECT_TRUE(dialoge.messages.empty());
}

TEST_F(Vorschau, MoreThanTwoPagesShowTheLimitMessageOnce) {
    StromGegeben("500");
    Temperaturtabelle(0, 3100, 50, {0.6});
    Zeigen([&](frm_print_preview& f) {
        EXPECT_FALSE(f.Befehl1.Visible());
        EXPECT_EQ(f.Picture4.Surface().OpenJob(), nullptr);
        EXPECT_EQ(ObenAn(Bild(f.Picture3), 9700, 550), "Blatt 1/3");
    });
    ASSERT_EQ(dialoge.messages.size(), 1u);
    EXPECT_EQ(dialoge.messages[0].prompt,
              "Es können in der Druckvorschau maximal 2 Seiten Berechnungsausdrucke angezeigt werden! Bitte "
              "vergrößern Sie die Schrittweite oder verkleinern Sie den Berechnungswertebereich oder deaktivieren "
              "Sie die Druckvorschau !");
    EXPECT_EQ(dialoge.messages[0].style, sys::vbOKOnly);
    EXPECT_EQ(dialoge.messages[0].title, sys::AppTitle());
}

// The preview draws page 1 and the table page exactly as the printer gets them.
TEST_F(Vorschau, PreviewDrawsWhatThePrinterPrints) {
    Stromtabelle(20, 50, 10, {0.6, 1.5});
    Zeigen([&](frm_print_preview& f) {
        f.mPrint_Click();
        EXPECT_EQ(Druckziel, 1);
        const auto seiten = Seiten();
        ASSERT_EQ(seiten.size(), 2u);
        const draw::Page* bilder[] = {&Bild(f.Picture3), &Bild(f.Picture4)};
        for (size_t i = 0; i < 2; ++i) {
            const auto& a = bilder[i]->ops;
            const auto& b = seiten[i].ops;
            ASSERT_EQ(a.size(), b.size()) << i;
            for (size_t k = 0; k < a.size(); ++k) {
                if (a[k].text == druck::Druckzeitpunkt()) continue;
                EXPECT_EQ(a[k].type, b[k].type);
                EXPECT_EQ(a[k].text, b[k].text);
                EXPECT_EQ(a[k].x1, b[k].x1);
                EXPECT_EQ(a[k].y1, b[k].y1);
                EXPECT_EQ(a[k].x2, b[k].x2);
                EXPECT_EQ(a[k].y2, b[k].y2);
                EXPECT_EQ(a[k].font, b[k].font);
                EXPECT_EQ(a[k].drawWidth, b[k].drawWidth);
            }
        }
        // The preview keeps its drawing.
        EXPECT_TRUE(f.Befehl1.Visible());
        EXPECT_EQ(f.MousePointer(), sys::vbArrow);
    });
}

TEST_F(Vorschau, CaptionsByInterfaceLanguage) {
    for (int16_t sprache : {1, 2, 3}) {
        LangId = sprache;
        Zeigen([&](frm_print_preview& f) {
            for (const auto& b : frm_print_preview::Beschriftungen) {
                const ui::Control& c = *b.name ? *f.Find(b.name) : f;
                if (sprache == 1) EXPECT_EQ(c.Caption(), b.de);
                else if (sprache == 2) EXPECT_EQ(c.Caption(), b.en);
            }
            if (sprache == 3) {
                EXPECT_EQ(f.mPrint.Caption(), "&Drucken");
                EXPECT_EQ(f.mDruckereinrichtung.Caption(), "Drucker &einrichten");
                EXPECT_EQ(f.mback.Caption(), "&Zurück");
            }
        });
        ui::ResetDefaults();
    }
}

// Landscape kinds get the large window and Picture1, with both scroll bars.
TEST_F(Vorschau, LandscapeKinds) {
    for (int16_t art : {2, 3, 4}) {
        int16_t code = 0;
        Druckroutine_anmelden(art, [&](draw::Surface& s, int16_t& c) {
            code = c;
            s.Print("x");
        });
        Druckart = art;
        modal.On<frm_print_preview>("frm_print_preview", [&](frm_print_preview& f) {
            EXPECT_EQ(f.Width(), 17000);
            EXPECT_EQ(f.Height(), 11500);
            EXPECT_TRUE(f.Picture1.Visible());
            EXPECT_FALSE(f.Picture3.Visible());
            EXPECT_TRUE(f.HScroll1.Visible());
            EXPECT_TRUE(f.VScroll1.Visible());
            EXPECT_EQ(f.VScroll1.Height(), 11500 - 895);
            f.VScroll1.SetValue(100);
            f.HScroll1.SetValue(100);
            EXPECT_EQ(f.Picture1.Top(), -3500);
            EXPECT_EQ(f.Picture1.Left(), -5000);
            f.mback_Click();
        });
        ui::Default<frm_print_preview>().Show(ui::vbModal);
        EXPECT_EQ(code, 2);
        Druckroutine_anmelden(art, nullptr);
        ui::ResetDefaults();
    }
}

// Where the bars, the page button and the corner box lie: in full-screen mode by the
// screen (the window maximised), else by the window. Each value worked out by hand from
// the layout's rules.
class VorschauLage : public Vorschau {
protected:
    int16_t vollbild_vorher = 0;
    void SetUp() override {
        Vorschau::SetUp();
        vollbild_vorher = Vollbildmodus;
    }
    void TearDown() override {
        Vollbildmodus = vollbild_vorher;
        Vorschau::TearDown();
    }
};

TEST_F(VorschauLage, BarsAtTheScreensEdgesAndTheButtonBetweenThemInFullScreenMode) {
    struct Rechteck {
        double links, oben, breite, hoehe;
    };
    struct Fall {
        const char* was;
        int16_t vollbild;
        int breite, hoehe;  // the screen, twips
        int16_t art;
        int zustand;
        Rechteck vs, hs, knopf;
        bool hs_sichtbar;
        double ecke_links, ecke_oben;
        bool ecke_sichtbar;
    };
    const Fall faelle[] = {
        // 1600 x 1000 pixels. The vertical bar ends at the screen's right edge (23745 + 255);
        // the horizontal bar ends 10 twips short of it and level with its foot (13860 +
        // 255 = 14115, 15 + 14105 = 14120); the button ends 10 twips left of the vertical
        // bar (19935 + 3800 = 23735) and 23 above the horizontal one (13465 + 372 = 13837).
        // A screen of 19000 twips or more needs no corner box.
        {"1600 x 1000, portrait", 1, 24000, 15000, 1, ui::vbMaximized, {23745, 15, 255, 14105},
         {0, 13860, 23735, 255}, {19935, 13465, 3800, 372}, false, 23630, 14050, false},
        {"1600 x 1000, landscape", 1, 24000, 15000, 4, ui::vbMaximized, {23745, 15, 255, 14105},
         {0, 13860, 23735, 255}, {19935, 13465, 3800, 372}, true, 23630, 14050, false},
        // 1024 x 768 pixels: the corner box stays.
        {"1024 x 768, portrait", 1, 15360, 11520, 1, ui::vbMaximized, {15105, 15, 255, 10625},
         {0, 10380, 15095, 255}, {11295, 9985, 3800, 372}, false, 14990, 10570, true},
        {"1024 x 768, landscape", 1, 15360, 11520, 4, ui::vbMaximized, {15105, 15, 255, 10625},
         {0, 10380, 15095, 255}, {11295, 9985, 3800, 372}, true, 14990, 10570, true},
        // Outside full-screen mode the window's outer size rules, whatever the screen:
        // 12135 x 9105 (portrait, the design) or 17000 x 11500 (landscape).
        {"window, portrait", 2, 24000, 15000, 1, ui::vbNormal, {11625, 15, 255, 8210}, {0, 7965, 11615, 255},
         {7815, 7570, 3800, 372}, false, 11765, 8155, true},
        {"window, landscape", 2, 24000, 15000, 4, ui::vbNormal, {16490, 15, 255, 10605}, {0, 10360, 16480, 255},
         {12680, 9965, 3800, 372}, true, 16630, 10550, true},
    };
    const auto lage = [](const ui::Control& c) {
        return std::vector<double>{c.Left(), c.Top(), c.Width(), c.Height()};
    };
    const auto soll = [](const Rechteck& r) { return std::vector<double>{r.links, r.oben, r.breite, r.hoehe}; };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        Vollbildmodus = fall.vollbild;
        dialoge.screenWidth = fall.breite;
        dialoge.screenHeight = fall.hoehe;
        Druckart = fall.art;
        // A table page, so that the portrait preview shows its page button.
        Druckvorschau = 1;
        Umgebungstemperatur = Bodentemp = 15;
        Globalstrahlung = 0;
        Stromtabelle(20, 80, 2, {0.6});
        Druckroutine_anmelden(4, [](draw::Surface& s, int16_t&) { s.Print("x"); });
        bool gezeigt = false;
        modal.On<frm_print_preview>("frm_print_preview", [&](frm_print_preview& f) {
            gezeigt = true;
            EXPECT_EQ(f.WindowState(), fall.zustand);
            EXPECT_EQ(lage(f.VScroll1), soll(fall.vs)) << "vertical bar";
            EXPECT_EQ(lage(f.HScroll1), soll(fall.hs)) << "horizontal bar";
            EXPECT_EQ(lage(f.Befehl1), soll(fall.knopf)) << "page button";
            EXPECT_TRUE(f.VScroll1.Visible());
            EXPECT_EQ(f.HScroll1.Visible(), fall.hs_sichtbar);
            EXPECT_EQ(f.Befehl1.Visible(), fall.art == 1);
            EXPECT_EQ(f.Picture2.Left(), fall.ecke_links);
            EXPECT_EQ(f.Picture2.Top(), fall.ecke_oben);
            EXPECT_EQ(f.Picture2.Visible(), fall.ecke_sichtbar);
            f.mback_Click();
        });
        if (fall.art == 1) Ausdruck_stationaer();
        else ui::Default<frm_print_preview>().Show(ui::vbModal);
        EXPECT_TRUE(gezeigt);
        Druckroutine_anmelden(4, nullptr);
        ui::ResetDefaults();
    }
}

// The print command puts back every value the printouts recompute, and the current as
// the text of its number.
TEST_F(Vorschau, PrintCommandRestoresTheValues) {
    StromGegeben("0800");
    Temperaturtabelle(500, 700, 100, {0.6, 1.0});
    Leitertemp = 55;
    Leitertemp_webs = 56;
    Leitertemp_kirn = 57;
    Strom_webs = 58;
    Strom_kirn = 59;
    Waermebilanz_anzeigen = vbTrue;
    Druckvorschau = 2;
    Ausdruck_stationaer();
    EXPECT_EQ(Seiten().size(), 2u);
    EXPECT_EQ(Druckziel, 1);
    EXPECT_EQ(Druckart, 1);
    EXPECT_EQ(Waermebilanz_anzeigen, vbFalse);
    EXPECT_EQ(Leitertemp, 55);
    EXPECT_EQ(Leitertemp_webs, 56);
    EXPECT_EQ(Leitertemp_kirn, 57);
    EXPECT_EQ(Strom_webs, 58);
    EXPECT_EQ(Strom_kirn, 59);
    EXPECT_EQ(Windgeschwindigkeit, 0.6);
    EXPECT_EQ(Stromstaerke, "800");
    EXPECT_EQ(Stromstaerke_Sicherung, 800);
}

// Activation makes the preview the target again; a maximized window on a wide screen
// needs no corner box.
TEST_F(Vorschau, ActivationAndResize) {
    Zeigen([&](frm_print_preview& f) {
        Druckziel = 1;
        f.Form_Activate();
        EXPECT_EQ(Druckziel, 2);
        dialoge.screenWidth = 19000;
        f.SetWindowState(ui::vbMaximized);
        f.Form_Resize();
        EXPECT_FALSE(f.Picture2.Visible());
        dialoge.screenWidth = 18000;
        f.Form_Resize();
        EXPECT_TRUE(f.Picture2.Visible());
        EXPECT_TRUE(f.VScroll1.Visible());
    });
}

}  // namespace
