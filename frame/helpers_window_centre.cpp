#include <cmath>

#include "frame/modul_h.h"
#include "platform/system/ui_service.h"
#include "platform/ui/form.h"
#include "platform/vb/vb_error.h"

namespace {

// (a - b) \ 2: the difference rounded to a whole number (half to even), then divided
// with the fraction cut off.
double Halbe_Differenz(double a, double b) {
    const long long d = std::llround(std::nearbyint(a - b));
    return static_cast<double>(d / 2);
}

}  // namespace

void H_Form_zentrieren_vertikal(ui::Form& fenster) {
    try {
        fenster.SetTop(Halbe_Differenz(sys::Ui().ScreenHeightTwips(), fenster.Height()));
    } catch (const vb::VbError&) {
    }
}

void H_Form_zentrieren_horizontal(ui::Form& fenster) {
    try {
        fenster.SetLeft(Halbe_Differenz(sys::Ui().ScreenWidthTwips(), fenster.Width()));
    } catch (const vb::VbError&) {
    }
}
