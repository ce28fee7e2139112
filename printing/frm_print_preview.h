#pragma once
// The print preview: draws the printout of Druckart into its page pictures with the
// same routines that print on paper (Druckziel = 2), lets the user scroll, turn to the
// table page of a steady printout, print, set up the printer, or go back. Shown
// modally by the print commands:
//     ui::Default<frm_print_preview>().Show(ui::vbModal);
//
// Files: layout and captions (frm_print_preview_layout.cpp), handlers (frm_print_preview.cpp).
#include <vector>

#include "platform/ui/form.h"

class frm_print_preview : public ui::Form {
public:
    ui::PictureBox Picture1{this, "Picture1"};  // landscape page (kinds 2, 3, 4)
    ui::PictureBox Picture3{this, "Picture3"};  // portrait page 1 of a steady printout
    ui::PictureBox Picture4{this, "Picture4"};  // its first table page
    ui::PictureBox Picture2{this, "Picture2"};  // corner between the scroll bars
    ui::VScrollBar VScroll1{this, "VScroll1"};
    ui::HScrollBar HScroll1{this, "HScroll1"};
    ui::CommandButton Befehl1{this, "Befehl1"};  // page toggle
    ui::Menu mPrint{this, "mPrint"};
    ui::Menu mDruckereinrichtung{this, "mDruckereinrichtung"};
    ui::Menu mback{this, "mback"};

    // Scroll scale factors, 1.0 from the load on.
    double Faktor_X = 1.0;
    double Faktor_Y = 1.0;

    frm_print_preview();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void SetLanguageCaptions();
    void Befehl1_Click();
    void VScroll1_Change();
    void HScroll1_Change();
    void mPrint_Click();
    void mDruckereinrichtung_Click();
    void mback_Click();

    // ---- design data (frm_print_preview_layout.cpp) ----
    static const ui::FormSpec Entwurf;
    static const std::vector<ui::ControlSpec> Steuerelemente;
    struct Beschriftung {
        const char* name;  // "" the window
        const char* de;
        const char* en;
    };
    static const std::vector<Beschriftung> Beschriftungen;
    // Caption of the page toggle: the page it leads to.
    static const Beschriftung Seite1_Knopf;
    static const Beschriftung Seite2_Knopf;
};
