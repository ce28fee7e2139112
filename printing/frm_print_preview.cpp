// Handlers of the print preview.
#include "printing/frm_print_preview.h"

#include "frame/mod01.h"
#include "frame/mod_printer_select.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"
#include "printing/druckausgabe.h"

// The layout is applied first, so the controls exist before their handlers are bound below.
frm_print_preview::frm_print_preview() : Form("frm_print_preview") {
    ApplyLayout(Entwurf, Steuerelemente);
    // The printout is drawn once, at load: the pages keep it.
    Picture1.SetAutoRedraw(true);
    Picture3.SetAutoRedraw(true);
    Picture4.SetAutoRedraw(true);
    Befehl1.Click = [this] { Befehl1_Click(); };
    VScroll1.Change = [this] { VScroll1_Change(); };
    HScroll1.Change = [this] { HScroll1_Change(); };
    mPrint.Click = [this] { mPrint_Click(); };
    mDruckereinrichtung.Click = [this] { mDruckereinrichtung_Click(); };
    mback.Click = [this] { mback_Click(); };
}

// Only language ids 1 and 2 have captions; any other id keeps the German captions of the design.
// An empty name addresses the window itself.
void frm_print_preview::SetLanguageCaptions() {
    if (LangId != 1 && LangId != 2) return;
    for (const Beschriftung& b : Beschriftungen) {
        const char* text = LangId == 1 ? b.de : b.en;
        if (*b.name == '\0') SetCaption(text);
        else Find(b.name)->SetCaption(text);
    }
}

void frm_print_preview::Form_Load() {
    SetLanguageCaptions();
    Picture1.Move(0, 0, Picture1.Width(), Picture1.Height());
    Picture3.Move(0, 0, Picture3.Width(), Picture3.Height());
    Picture4.Move(0, 0, Picture4.Width(), Picture4.Height());
    VScroll1.SetVisible(true);
    Befehl1.SetVisible(false);
    // Setting Druckziel to 2 makes every print routine called below draw into the preview pictures
    // rather than on the printer.
    Druckziel = 2;
    Faktor_X = 1.0;
    Faktor_Y = 1.0;

    // Kinds other than 1 get a larger window for the landscape page.
    if (Druckart != 1) {
        SetWidth(17000);
        SetHeight(11500);
    }
    // In full-screen mode the preview fills the screen, as the short-circuit preview does,
    // and its bars follow the screen's edges; else the window keeps the size set above.
    const bool vollbild = Vollbildmodus == 1;
    SetWindowState(vollbild ? ui::vbMaximized : ui::vbNormal);
    const double W = vollbild ? sys::Ui().ScreenWidthTwips() : Width();
    const double H = vollbild ? sys::Ui().ScreenHeightTwips() : Height();
    // The window's offsets allow for its side borders; a maximised window has none, so its
    // client area is as wide as the screen and the bar ends at the screen's edge. The
    // horizontal bar stops 10 twips short of the vertical one in either case.
    VScroll1.SetLeft(vollbild ? W - 255 : W - 510);
    VScroll1.SetHeight(Druckart == 1 ? H - 1150 : H - 895);
    HScroll1.SetTop(H - 1140);
    HScroll1.SetWidth(VScroll1.Left() - 10);
    Picture2.Move(W - 370, H - 950, Picture2.Width(), Picture2.Height());
    Befehl1.Move(VScroll1.Left() - 3810, HScroll1.Top() - 395, Befehl1.Width(), Befehl1.Height());

    int16_t zielcode = 2;
    if (Druckart == 2 || Druckart == 3 || Druckart == 4) {
        Picture1.SetVisible(true);
        Picture3.SetVisible(false);
        Picture4.SetVisible(false);
        // The routine is looked up by Druckart. If there is none, the page stays blank. The
        // routine receives the target code 2.
        if (const Druckroutine* routine = Druckroutine_fuer(Druckart)) (*routine)(Picture1.Surface(), zielcode);
        Refresh();
    } else if (Druckart == 1) {
        Picture1.SetVisible(false);
        Picture3.SetVisible(true);
        Picture4.SetVisible(false);
        HScroll1.SetVisible(false);
        // The horizontal bar is hidden for the portrait pages, so the vertical bar takes over its
        // 255 twips.
        VScroll1.SetHeight(VScroll1.Height() + 255);
        // An overhead-conductor method draws through the registered routine, provided one is
        // registered. Without such a method, only a TBB calculation gets a printout.
        if (Freileitungsmethode_gewaehlt()) {
            if (Freileitungsausdruck()) Freileitungsausdruck()(Picture3.Surface());
        } else if (rechnung_TBB_merker == 1) {
            S01_print_tab_stat_TBB_1(Picture3.Surface());
        }
        Refresh();
    }
    sys::Ui().SetMousePointer(sys::vbArrow);
}

void frm_print_preview::Form_Activate() { Druckziel = 2; }

void frm_print_preview::Form_Resize() {
    // The corner picture is hidden only on a maximised window on a screen at least 19000 twips
    // wide.
    if (WindowState() == ui::vbMaximized && sys::Ui().ScreenWidthTwips() >= 19000) {
        Picture2.SetVisible(false);
    } else {
        VScroll1.SetVisible(true);
        Picture2.SetVisible(true);
    }
}

// The two portrait pages swap places. The button then names the page now hidden, and both the page
// and the scroll bar return to the top.
void frm_print_preview::Befehl1_Click() {
    const auto beschriften = [this](const Beschriftung& b) {
        if (LangId == 1) Befehl1.SetCaption(b.de);
        else if (LangId == 2) Befehl1.SetCaption(b.en);
    };
    if (Picture3.Visible()) {
        Picture3.SetVisible(false);
        Picture4.SetVisible(true);
        beschriften(Seite1_Knopf);
        Picture4.SetTop(0);
    } else if (Picture4.Visible()) {
        Picture4.SetVisible(false);
        Picture3.SetVisible(true);
        beschriften(Seite2_Knopf);
        Picture3.SetTop(0);
    }
    VScroll1.SetValue(0);
}

void frm_print_preview::VScroll1_Change() {
    const int v = VScroll1.Value();
    // Scroll steps differ by page: 35 twips per unit on the landscape page, 80 on the portrait
    // pages. A value of 100 moves a portrait page to -8000.
    if (Picture1.Visible()) Picture1.SetTop(vb::CInt(v * -35 * Faktor_Y));
    if (Picture3.Visible()) Picture3.SetTop(vb::CInt(v * -80 * Faktor_Y));
    if (Picture4.Visible()) Picture4.SetTop(vb::CInt(v * -80 * Faktor_Y));
}

void frm_print_preview::HScroll1_Change() {
    // Only the landscape page scrolls sideways, 50 twips per unit; a value of 100 gives -5000.
    if (Picture1.Visible()) Picture1.SetLeft(vb::CInt(HScroll1.Value() * -50 * Faktor_X));
}

void frm_print_preview::mPrint_Click() {
    SetMousePointer(sys::vbHourglass);
    // Druckziel 1 sends the same print routines to the printer.
    Druckziel = 1;
    M_Druckausgabe();
    SetMousePointer(sys::vbArrow);
}

void frm_print_preview::mDruckereinrichtung_Click() {
    try {
        // An error raised by the printer dialog is absorbed, and only the pointer is reset.
        PS_Druckerauswahl_anzeigen(true);
    } catch (const vb::VbError&) {
        SetMousePointer(sys::vbArrow);
    }
}

void frm_print_preview::mback_Click() { Unload(); }
