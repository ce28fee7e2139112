// The info box: program name (shadowed) and long title in the interface language.
#include <gtest/gtest.h>

#include <string>

#include "dialog_fixture.h"
#include "frame/frm_info_kyt.h"

namespace {

using dialogtest::Beschriftung;
using dialogtest::CaptionOf;

class InfoKyt : public dialogtest::DialogTest {};

TEST_F(InfoKyt, CaptionsInBothLanguages) {
    const Beschriftung table[] = {
        {"", "Info...", "Info..."},
        {"Label2", "WUX V.8.2", "KYT V.8.2"},
        {"Label12", "WUX V.8.2", "KYT V.8.2"},
        {"Label4", "Stromstärke- / Temperaturberechnung von Seilen und Stromschienen",
         "Current and temperature calculations of overhead conductors and busbars"},
        {"Befehl1", "Zurück", "Back"},
    };
    // English, then German; for each the box is shown modally and its captions are checked inside
    // the hook, while it is on screen.
    for (int16_t lang : {2, 1}) {
        LangId = lang;
        modal.On("frm_info_kyt", [&](ui::Form& f) {
            for (const Beschriftung& b : table)
                EXPECT_EQ(CaptionOf(f, b.control), lang == 2 ? b.en : b.de) << b.control << " LangId " << lang;
            // Back closes the box, so Show returns and the form is unloaded, as the next check
            // expects.
            dynamic_cast<frm_info_kyt&>(f).Befehl1.UserClick();
        });
        ui::Default<frm_info_kyt>().Show(ui::vbModal);
        EXPECT_FALSE(ui::IsLoaded<frm_info_kyt>());
    }
    // Any other language keeps the design captions.
    LangId = 3;
    frm_info_kyt& f = ui::Default<frm_info_kyt>();
    EXPECT_EQ(f.Label2.Caption(), "");
    EXPECT_EQ(f.Befehl1.Caption(), "Zurück");
}

TEST_F(InfoKyt, ShadowedNameLayout) {
    frm_info_kyt& f = ui::Default<frm_info_kyt>();
    // Label12 sits 15 to the right of and 10 below Label2 and is drawn darker, which gives the
    // name its shadow.
    EXPECT_EQ(f.Label12.Left() - f.Label2.Left(), 15);
    EXPECT_EQ(f.Label12.Top() - f.Label2.Top(), 10);
    EXPECT_EQ(f.Label2.ForeColor(), draw::RGB(192, 192, 192));
    EXPECT_EQ(f.Label12.ForeColor(), draw::RGB(64, 64, 64));
    EXPECT_EQ(f.Label2.Font().size, 27.75);
    EXPECT_EQ(f.Label4.ForeColor(), draw::RGB(128, 128, 128));
    // Picture3 lies inside Picture1 as its container.
    EXPECT_EQ(f.Picture3.Container(), &f.Picture1);
    // The Back button centred at the bottom.
    EXPECT_NEAR(f.Befehl1.Left() + f.Befehl1.Width() / 2, f.ScaleWidth() / 2, 1);
    EXPECT_GT(f.Befehl1.Top(), f.Picture2.Top() + f.Picture2.Height());
    EXPECT_LE(f.Befehl1.Top() + f.Befehl1.Height(), f.ScaleHeight());
}

TEST_F(InfoKyt, CentredOverTheMainWindowWithFocusOnBack) {
    LangId = 2;
    Vollbildmodus = 1;  // whatever the full-screen setting
    dialogtest::Hauptfenster main("form_main", 999, 10, 16000, 12000);
    modal.On("frm_info_kyt", [](ui::Form& form) {
        auto& f = dynamic_cast<frm_info_kyt&>(form);
        EXPECT_DOUBLE_EQ(f.Left(), 999 + (16000 - f.Width()) / 2);
        EXPECT_DOUBLE_EQ(f.Top(), 10 + (12000 - f.Height()) / 2);
        // Back holds the focus when the box opens.
        EXPECT_EQ(f.ActiveControl(), &f.Befehl1);
        // Closing the window itself ends the modal show and unloads the form just as Back does.
        f.UserClose();
    });
    ui::Default<frm_info_kyt>().Show(ui::vbModal);
    EXPECT_FALSE(ui::IsLoaded<frm_info_kyt>());
}

}  // namespace
