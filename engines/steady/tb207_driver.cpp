// Driver of the Cigre TB 207 / tubular-busbar module: the current for a given
// conductor temperature or the temperature for a given current.
#include "engines/steady/tb207_module.h"
#include "engines/steady/tb207_search.h"
#include "excel/excel_close.h"
#include "frame/mod01.h"
#include "input/form1.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"
#include "platform/vb/vb_math.h"

namespace {

const std::string kDriver = "ST_00_CigreTB207_temp_strom_steady_state";

[[noreturn]] void UndefinedMode() {
    using vb::vbCrLf;
    if (LangId == 1) {
        Meldungstext = "Berechnungsabbruch 01 -  Berechnungsart undefiniert." + vbCrLf;
        Meldungstext += "Bitte setzen Sie sich beim Auftreten dieses Fehlers mit" + vbCrLf;
        Meldungstext += "der Entwicklerfirma in Verbindung." + vbCrLf;
        Meldungstext += vbCrLf;
        Meldungstext += "Das Programm muß zur Erlangung eines" + vbCrLf;
        Meldungstext += "definierten Zustandes leider beendet werden!" + vbCrLf;
    } else if (LangId == 2) {
        Meldungstext = "Berechnungsabbruch 01 -  Berechnungsart undefiniert." + vbCrLf;
        Meldungstext += "If this error occurs, please inform" + vbCrLf;
        Meldungstext += vbCrLf;
        Meldungstext += "The application must be cancelled for" + vbCrLf;
        Meldungstext += "having a defined state!" + vbCrLf;
    }
    sys::MsgBox(Meldungstext, sys::vbCritical + sys::vbOKOnly, "Function: " + kDriver);
    ST_CigreTB207_Fehlertext = kDriver + ": err01 ";
    Excel_close();
    sys::End();
}

// A failed search: the no-result message in mode 1, the error text in modes 1 and 2,
// the end of the program in any other mode.
void SearchFailed(const std::string& textMode1, const std::string& textMode2) {
    if (Berechnungsmodus == 1) {
        ST_M01_CigreTB207_no_result_message(kDriver);
        ST_CigreTB207_Fehlertext = textMode1;
    } else if (Berechnungsmodus == 2) {
        ST_CigreTB207_Fehlertext = textMode2;
    } else {
        Excel_close();
        sys::End();
    }
}

void FillInput(Tb207SteadyInput& in) {
    in.Konvektionsmodell = 1;
    in.Umgebungstemperatur = Umgebungstemperatur;
    in.Windgeschwindigkeit = Windgeschwindigkeit;
    in.Winkel_Wind_Leiter = Winkel_Wind_Leiter;
    in.Hoehe_ueber_NN = Hoehe_ueber_NN;
    in.Globalstrahlung = Globalstrahlung;
    in.Erdbeschleunigung = Erdbeschleunigung;
    in.Netzfrequenz = Netzfrequenz;
    in.Emissionsverhaeltnis = Emissionsverhaeltnis;
    in.Absorptionsverhaeltnis = Absorptionsverhaeltnis;
    in.DrahtlagenzahlLeiter = DrahtlagenzahlLeiter;
    in.Mantelquerschnitt = Mantelquerschnitt;
    in.Seildurchmesser = Seildurchmesser;
    in.Rohr_Aussendurchmesser = Seildurchmesser;
    in.Rohr_Innendurchmesser = Seildurchmesser - 2 * DrahtdurchmesserLeiter;
    in.DrahtdurchmesserLeiter = DrahtdurchmesserLeiter;
    in.DCR_20 = DCR_20;
    in.conductor_type = conductor_type;
    in.DC_Resist_Leiter = DC_Resist_Leiter;
    // Entered in 10⁻³/K and held as a Single before the conversion.
    in.T_Koeff_DC_Resist_Leiter_linear = static_cast<double>(vb::ToSingle(T_Koeff_DC_Resist_Leiter_linear)) / 1000;
}

void WriteHeatBalanceLine(const HeatBalance& b) {
    const std::string joule = "P Joule " + vb::Format(b.PJ, "#####0.0#") + " W/m";
    const std::string solar = "P Solar " + vb::Format(b.PS, "#####0.0#") + " W/m";
    const std::string radiation = "P Radiation " + vb::Format(b.PR, "#####0.0#") + " W/m";
    const std::string convection = "P Convection " + vb::Format(b.PC, "#####0.0#") + " W/m";
    if (Waermebilanz_anzeigen != 0)
        ui::Default<Form1>().Label6.SetCaption("TB 207 / TBB:  " + joule + "  +  " + solar + "   =   " + radiation +
                                               "  +  " + convection);
}

}  // namespace

void ST_00_CigreTB207_temp_strom_steady_state() {
    HeatBalance& b = ST_CigreTB207_Bilanz;
    const bool temperatureGiven = Leitertemp_Merker != 0 && Stromstaerke_Merker == 0;
    const bool currentGiven = Leitertemp_Merker == 0 && Stromstaerke_Merker != 0;
    if (temperatureGiven) {
        b.T = Leitertemp;
        b.I = 0;
    } else if (currentGiven) {
        b.T = 0;
        b.I = vb::CDbl(Stromstaerke);
    } else {
        UndefinedMode();
    }
    FillInput(ST_CigreTB207_Eingabe);

    if (temperatureGiven) {
        const Tb207SearchResult s = Tb207_current_search(b, ST_CigreTB207_Eingabe);
        switch (s.outcome) {
        case Tb207Outcome::Found: break;
        case Tb207Outcome::TermFailed: return;
        case Tb207Outcome::AllPositive: SearchFailed(kDriver + ": err02 ", kDriver + ": err02 "); return;
        case Tb207Outcome::AllNegative: SearchFailed(kDriver, kDriver); return;
        case Tb207Outcome::NoConvergence: SearchFailed(kDriver, kDriver + " "); return;
        }
    } else {
        const Tb207SearchResult s = Tb207_temperature_search(b, ST_CigreTB207_Eingabe);
        if (s.outcome == Tb207Outcome::TermFailed) return;
        if (s.outcome != Tb207Outcome::Found) {
            SearchFailed(kDriver, kDriver);
            return;
        }
    }
    WriteHeatBalanceLine(b);
}
