// Handlers of the short-circuit report preview.
#include "shortcircuit/ks_form10b.h"

#include "frame/form_main.h"
#include "frame/mod01.h"
#include "frame/mod_printer_select.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"
#include "printing/druckausgabe.h"
#include "shortcircuit/ks_bericht.h"

// Lays out the window from its design data, then ties the scroll bar and the three menu items to
// their handlers; each lambda holds this, so every call reaches this window's members.
Ks_Form10b::Ks_Form10b() : Form("Ks_Form10b") {
    ApplyLayout(Entwurf, Steuerelemente);
    // The page is drawn once, at load, and keeps its drawing.
    Picture3.SetAutoRedraw(true);
    VScroll1.Change = [this] { VScroll1_Change(); };
    mPrint.Click = [this] { mPrint_Click(); };
    mDruckereinrichtungks.Click = [this] { mDruckereinrichtungks_Click(); };
    mback.Click = [this] { mback_Click(); };
}

// A row with an empty name captions the window itself; every other row is looked up by control
// name, so the table's names must match the design data.
void Ks_Form10b::Ks_Form10b_Beschriftungen_setzen() {
    for (const Beschriftung& b : Beschriftungen) {
        if (*b.name == '\0') SetCaption(b.text);
        else Find(b.name)->SetCaption(b.text);
    }
}

// Picks the factor by width class, widest first: 20000 twips gives 0.5, 17000 gives 600/1024 =
// 0.5859375, and 15000 gives 600/864 ≈ 0.6944, divided in single precision and then widened.
double Ks_Form10b::Faktor_fuer_Breite(double breite) {
    if (breite >= 19000) return 0.5;
    if (breite >= 16000) return 600.0 / 1024.0;
    if (breite >= 14000) return static_cast<double>(600.0f / 864.0f);
    // Screens narrower than 11000 twips move the page as the smallest class does.
    return 1.0;
}

void Ks_Form10b::Form_Load() {
    Ks_Form10b_Beschriftungen_setzen();
    Picture3.Move(0, 0);
    Druckziel = 2;
    const double bildschirm_b = sys::Ui().ScreenWidthTwips();
    const double bildschirm_h = sys::Ui().ScreenHeightTwips();
    Vorschau_Faktor_y = Faktor_fuer_Breite(bildschirm_b);
    // Mode 1 fills the screen and places the bar and the corner box from the screen size. Mode 2
    // takes the main window's frame, places them from its own size and drops the width factor to
    // 1.0. Any other mode keeps the design positions.
    if (Vollbildmodus == 1) {
        SetWindowState(ui::vbMaximized);
        VScroll1.SetLeft(bildschirm_b - 255);
        VScroll1.SetHeight(bildschirm_h - 855);
        Picture2.Move(bildschirm_b - 255, bildschirm_h - 855);
    } else if (Vollbildmodus == 2) {
        SetWindowState(ui::vbNormal);
        if (const form_main* haupt = ui::LoadedDefault<form_main>())
            Move(haupt->Left(), haupt->Top(), haupt->Width(), haupt->Height());
        VScroll1.SetLeft(Width() - 370);
        VScroll1.SetHeight(Height() - 960);
        Picture2.Move(Width() - 370, Height() - 950);
        Vorschau_Faktor_y = 1.0;
    }
    Picture3.SetVisible(true);
    HScroll1.SetVisible(false);
    // The bar grows by 255 twips, the height of the horizontal bar hidden just above.
    VScroll1.SetHeight(VScroll1.Height() + 255);
    KS10_tab_print_Kurzschluss_1(Picture3.Surface());
    sys::Ui().SetMousePointer(sys::vbArrow);
}

void Ks_Form10b::Form_Activate() { Druckziel = 2; }

void Ks_Form10b::VScroll1_Change() {
    // One step is 80 twips, so the bar's range of 0 to 100 spans up to 8000; with factor 0.5 a
    // value of 50 gives 4000 × 0.5, a page top of −2000.
    const int16_t schritt = static_cast<int16_t>(80 * VScroll1.Value());
    Picture3.SetTop(-static_cast<double>(vb::CInt(schritt * Vorschau_Faktor_y)));
}

void Ks_Form10b::mPrint_Click() {
    Druckziel = 1;
    Druckart = 5;
    KS_Bericht_anmelden();
    M_Druckausgabe();
}

void Ks_Form10b::mDruckereinrichtungks_Click() {
    try {
        // Cancel in the printer dialog prints nothing and leaves Druckziel as it was.
        if (!PS_Druckerauswahl_anzeigen(false)) return;
        Druckziel = 1;
        SetMousePointer(sys::vbHourglass);
        Druckart = 5;
        KS_Bericht_anmelden();
        M_Druckausgabe();
        SetMousePointer(sys::vbArrow);
    } catch (const vb::VbError&) {
        SetMousePointer(sys::vbArrow);
    }
}

void Ks_Form10b::mback_Click() { Unload(); }
