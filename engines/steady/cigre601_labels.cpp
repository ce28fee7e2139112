// The result lines of a successful Cigre TB 601 run on the input window.
#include <string>

#include "engines/steady/cigre601_input.h"
#include "frame/mod01_program.h"
#include "input/form1.h"
#include "platform/vb/vb.h"

void Tb601_write_labels() {
    const HeatBalance& b = ST_CigreTB601_Bilanz;
    const std::string joule = "P Joule " + vb::Format(b.PJ, "#####0.0#") + " W/m";
    const std::string solar = "P Solar " + vb::Format(b.PS, "#####0.0#") + " W/m";
    const std::string radiation = "P Radiation " + vb::Format(b.PR, "#####0.0#") + " W/m";
    const std::string convection = "P Convection " + vb::Format(b.PC, "#####0.0#") + " W/m";
    if (Waermebilanz_anzeigen != 0)
        Form1_Label8_Caption("TB 601:  " + joule + "  +  " + solar + "   =   " + radiation + "  +  " + convection);
    Form1_Label20_Caption(" skin effect factor Kiessling:  " +
                          vb::Format(ST_CigreTB601_Skineffektfaktor_Kiessling, "##0.0####"));
    Form1_Label26_Caption(" skin effect factor:  " + vb::Format(ST_CigreTB601_Skineffektfaktor_Anzeige, "##0.0####"));
    Form1_Label21_Caption(" magentic heating factor:  " + vb::Format(ST_CigreTB601_Magnetfaktor, "##0.0###"));
}
