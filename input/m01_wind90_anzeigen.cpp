/*
 * Derives the wind speed component across the conductor from the wind-conductor angle, and shows
 * the angle and the component on the input window.
 */
#include "input/m01_wind90_anzeigen.h"

#include <cmath>

#include "frame/mod01.h"
#include "input/form1.h"
#include "platform/vb/vb.h"

void M01_Wind90_anzeigen() {
    Wind90 = std::fabs(std::sin(Winkel_Wind_Leiter * 3.141592654 / 180) * Windgeschwindigkeit);
    Form1_Label95_Caption(vb::Format(Winkel_Wind_Leiter, "##0.0#") + " °");
    Form1_Label98_Caption(vb::Format(Wind90, "#0.0##") + " m/s");
}
