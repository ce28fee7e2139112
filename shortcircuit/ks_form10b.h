#pragma once
// The preview of the short-circuit report: one portrait page drawn at load, scrolled by
// a vertical bar, printed from its menu (with or without the printer dialog first).
// German only. Shown modally by the short-circuit window's print button.
//
// Files: layout and captions (ks_form10b_layout.cpp), handlers (ks_form10b.cpp).
#include <vector>

#include "platform/ui/form.h"

class Ks_Form10b : public ui::Form {
public:
    ui::PictureBox Picture3{this, "Picture3"};  // the page
    ui::PictureBox Picture2{this, "Picture2"};  // corner box
    ui::VScrollBar VScroll1{this, "VScroll1"};
    ui::HScrollBar HScroll1{this, "HScroll1"};
    ui::Menu mPrint{this, "mPrint"};
    ui::Menu mDruckereinrichtungks{this, "mDruckereinrichtungks"};
    ui::Menu mback{this, "mback"};

    // How much shorter than 80 twips one step of the bar moves the page.
    double Vorschau_Faktor_y = 0;

    Ks_Form10b();
    void Form_Load() override;
    void Form_Activate() override;
    void Ks_Form10b_Beschriftungen_setzen();
    void VScroll1_Change();
    void mPrint_Click();
    void mDruckereinrichtungks_Click();
    void mback_Click();

    // The factor by the screen's width in twips (narrow screens: 1.0).
    static double Faktor_fuer_Breite(double breite);

    // ---- design data (ks_form10b_layout.cpp) ----
    static const ui::FormSpec Entwurf;
    static const std::vector<ui::ControlSpec> Steuerelemente;
    struct Beschriftung {
        const char* name;  // "" the window
        const char* text;
    };
    static const std::vector<Beschriftung> Beschriftungen;
};
