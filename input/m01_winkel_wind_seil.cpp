// The angle between the wind and the conductor axis from their directions to north.
#include <cmath>

#include "frame/mod01.h"
#include "input/m01_berechnung.h"

void M01_Winkel_Wind_Seil() {
    const double d = std::fabs(Windrichtung_Nord - Seilrichtung_Nord);
    Winkel_Wind_Leiter = d;
    // Folded to the acute angle between the wind and the axis; the checks keep d <= 360.
    if (d <= 90) Winkel_Wind_Leiter = d;
    else if (d <= 180) Winkel_Wind_Leiter = 180 - d;
    else if (d <= 270) Winkel_Wind_Leiter = d - 180;
    else if (d <= 360) Winkel_Wind_Leiter = 360 - d;
}
