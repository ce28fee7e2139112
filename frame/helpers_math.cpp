#include <cmath>
#include <string>

#include "frame/modul_h.h"
#include "platform/vb/vb_error.h"

std::string H_Zeitdauer_formatieren(double ende, double start) {
    const double d = ende - start;  // days
    // The hours come from a single-precision product, as the batches always showed them.
    const float stunden_f = static_cast<float>(d * 24.0);
    const long stunden = static_cast<long>(std::floor(stunden_f));
    // Minute and second of the time of day of d, to the nearest second as a date-time
    // value is shown.
    double tageszeit = d - std::floor(d);
    long sekunden_des_tages = std::lround(tageszeit * 86400.0);
    if (sekunden_des_tages >= 86400) sekunden_des_tages -= 86400;
    const long minuten = (sekunden_des_tages / 60) % 60;
    const long sekunden = sekunden_des_tages % 60;
    auto zwei = [](long n) {
        std::string s = std::to_string(n);
        return s.size() < 2 ? "0" + s : s;
    };
    return std::to_string(stunden) + " h " + zwei(minuten) + " min " + zwei(sekunden) + " sec";
}

double H_ArcCos(double x) {
    const double radikand = 1 - x * x;
    if (radikand < 0) throw vb::VbError(vb::errInvalidCall);
    const double wurzel = std::sqrt(radikand);
    if (wurzel == 0) throw vb::VbError(vb::errDivByZero);
    return std::atan(-x / wurzel) + 1.5708;
}

double H_Grad_in_Bogenmass(double grad) { return grad * 3.141592654 / 180; }

double H_Log10(double x) {
    if (!(x > 0)) throw vb::VbError(vb::errInvalidCall);
    return std::log(x) / std::log(10.0);
}
