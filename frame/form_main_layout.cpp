// The main window's size and state (full-screen or a normal window in the top left
// corner), and the centred start-screen panel.
#include <algorithm>

#include "frame/form_main.h"
#include "frame/mod01.h"
#include "frame/settings.h"
#include "platform/system/ui_service.h"

void form_main::Panel_am_Bildschirm_zentrieren() {
    const sys::UiService& ui = sys::Ui();
    Picture4.Move((ui.ScreenWidthTwips() - Picture4.Width()) / 2,
                  (ui.ScreenHeightTwips() - Picture4.Height()) / 2 - 100);
    Bilder_ausrichten();
}

void form_main::Panel_am_Fenster_zentrieren() {
    Picture4.Move((Width() - Picture4.Width()) / 2, (Height() - Picture4.Height()) / 2 - 100);
    Bilder_ausrichten();
}

void form_main::Bilder_ausrichten() {
    // Aligned to the top of the client area: they span its width. The outer panel reaches
    // down to the centre panel's lower edge at least: centred on a full screen, the centre
    // panel lies lower than the designed outer panel reaches, which would cut off the
    // short-circuit module's name and title.
    Picture1.Move(0, 0, ScaleWidth(), std::max(Aussenbild_Hoehe, Picture4.Top() + Picture4.Height()));
    const double unten = Picture1.Height();
    for (ui::PictureBox* p : {&Picture5, &Picture6, &Picture7}) p->Move(0, unten, ScaleWidth(), p->Height());
}

void form_main::M01_Vollbild_Layout() {
    if (Vollbildmodus == 2) {
        SetWindowState(ui::vbNormal);
        SetWidth(Normal_Breite);
        SetHeight(Normal_Hoehe);
        SetLeft(0);
        SetTop(0);
        Panel_am_Fenster_zentrieren();
    } else if (Vollbildmodus == 1) {
        SetWindowState(ui::vbMaximized);
        Panel_am_Bildschirm_zentrieren();
    }
}

void form_main::Form_Resize() {
    Bilder_ausrichten();
    if (WindowState() == ui::vbMaximized) {
        Vollbildmodus_speichern(1);
        MVollbildein.SetChecked(true);
        MVollbildaus.SetChecked(false);
        Panel_am_Bildschirm_zentrieren();
    } else if (WindowState() == ui::vbNormal) {
        Vollbildmodus_speichern(2);
        MVollbildaus.SetChecked(true);
        MVollbildein.SetChecked(false);
        Panel_am_Fenster_zentrieren();
    }
}

void form_main::MVollbildein_Click() {
    Vollbildmodus_speichern(1);
    MVollbildein.SetChecked(true);
    MVollbildaus.SetChecked(false);
    M01_Vollbild_Layout();
}

void form_main::MVollbildaus_Click() {
    Vollbildmodus_speichern(2);
    MVollbildaus.SetChecked(true);
    MVollbildein.SetChecked(false);
    M01_Vollbild_Layout();
}
