// Taking a conductor over from the conductor-database program: starting that program,
// and reading the conductor it leaves in the exchange record into the conductor-data tab.
#include <cmath>

#include "database/einseil_lesen.h"
#include "frame/mod01.h"
#include "frame/modul_h.h"
#include "frame/program_start_refusal.h"
#include "platform/system/system.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"
#include "shortcircuit/ks_form1.h"

namespace {

// Captions of the taken-over conductor begin with a blank.
std::string Anzeige(std::string text) {
    text.insert(text.begin(), ' ');
    return text;
}

}  // namespace

void KS_Form1::Command3_Click() {
    if (!H_Datei_vorhanden(Seildatenbanknamepluspfad)) {
        Eingabemeldung.clear();
        for (const char* zeile :
             {"Für das Seildatenbank-Programm wurde bisher kein Pfad festgelegt.",
              "Sie müssen zunächst einen Pfad im Menü festlegen !", " ", " oder :", " ",
              "Unter dem festgelegten Pfad befindet sich ", "kein entsprechendes Programm mehr.",
              "Legen Sie bitte den Pfad neu fest !"})
            Eingabemeldung += std::string(zeile) + "\r\n";
        sys::MsgBox(Eingabemeldung, sys::vbExclamation + sys::vbOKOnly, " Fehler bei Programmstart...");
        return;
    }
    const whole_file::Result gestartet = sys::StartProgram(Seildatenbanknamepluspfad);
    if (!gestartet && !Programmstart_verweigert_melden(Seildatenbanknamepluspfad, gestartet)) {
        // The program file exists but does not start: reported as an invalid call.
        const vb::VbError fehler(vb::errInvalidCall);
        Meldungstext = " Fehler in KS_FOrm1_command3\r\nFehler " + std::to_string(fehler.number()) + " bei Zeile " +
                       std::to_string(fehler.line()) + " aufgetreten.";
        sys::MsgBox(Meldungstext, sys::vbCritical + sys::vbOKOnly, " Fehlerhafte Eingabe");
    }
}

void KS_Form1::Command4_Click() {
    Bild1.SetVisible(true);
    // A missing, unreadable or too short exchange file means no conductor was chosen; one
    // another program is saving is told as that.
    EinseilBefund befund;
    const bool gelesen = H_Datei_vorhanden(Einseil1_dat) && Einseil1_einlesen(&befund);
    if (!gelesen && befund.art == EinseilBefund::Belegt) {
        Einseil1_belegt_melden();
        return;
    }
    if (!gelesen) {
        if (LangId == 1)
            sys::MsgBox("Es wurde aus der Seildatenbank kein Seil ausgewählt .\r\nBitte wählen Sie zunächst ein Seil "
                        "aus. \r\n",
                        sys::vbCritical + sys::vbOKOnly, "Keine Seilauswahl erfolgt !");
        else if (LangId == 2)
            sys::MsgBox("There is no conductor data selected\r\nwithin the conductor database!\r\nPlease select a "
                        "conductor data first !\r\n",
                        sys::vbCritical + sys::vbOKOnly, "Conductor data not selected !");
        return;
    }
    const EinseilSatz& s = Einseil1;
    ks_Werkstoff = EinseilSatz_Text(s.Bezeichnung1);
    ks_Nennquerschnitt = EinseilSatz_Text(s.Bezeichnung2);
    ks_Norm = EinseilSatz_Text(s.Norm);
    ks_Normjahr = s.Normjahr;
    ks_Normmonat = s.Normmonat;
    ks_Seilquerschnitt = s.Seilquerschnitt;
    ks_Mantelquerschnitt = s.Mantelquerschnitt;

    Zeile_waehlen(Combo4, 0);

    // kappa20 = 1 / resistivity [nOhm m] * 1000 in m/(Ohm mm²); none without a resistivity.
    const bool mit_Leitfaehigkeit = s.DC_Resist_Leiter > 0 && std::isfinite(s.DC_Resist_Leiter);
    ks_waermekapaz = s.c_leiter20;
    ks_waermekapaz_Text = vb::CStr(ks_waermekapaz);
    ks_kappa20 = mit_Leitfaehigkeit ? (1.0 / s.DC_Resist_Leiter) * 1000.0 : 0.0;
    ks_kappa20_Text = mit_Leitfaehigkeit ? vb::CStr(ks_kappa20) : std::string();
    ks_TK20 = s.T_Koeff_DC_Resist_Leiter_linear / 1000.0;  // 10^-3/K -> 1/K
    ks_TK20_Text = vb::CStr(ks_TK20);
    ks_Dichte_rho = s.Dichte_Leiterwerkstoff1;
    ks_Dichte_rho_Text = vb::CStr(ks_Dichte_rho);

    Label12.SetCaption(Anzeige(vb::Trim(ks_Werkstoff)));
    Label13.SetCaption(Anzeige(vb::Trim(ks_Nennquerschnitt)));
    Bezeichnung54.SetCaption(Anzeige(vb::Trim(ks_Norm)));
    Label15.SetCaption(Anzeige(vb::Format(ks_Normjahr, "0000")));
    Bezeichnung4.SetCaption(Anzeige(vb::Format(ks_Normmonat, "00")));
    Bezeichnung5.SetCaption(Anzeige(vb::Format(s.Seilquerschnitt, "####0.0###")));
    Bezeichnung14.SetCaption(ks_Mantelquerschnitt == 0 ? std::string(" - ") : Anzeige(vb::Format(s.Mantelquerschnitt, "####0.0###")));

    ks_Tastatureingabe_Merker = 0;
    Text5.SetText(vb::Format(s.Mantelquerschnitt, "####0.0###"));
    Text8.SetText(vb::Format(ks_waermekapaz, "####0"));
    Text9.SetText(mit_Leitfaehigkeit ? vb::Format(ks_kappa20, "####0.0#") : std::string());
    Text10.SetText(vb::Format(ks_TK20, "#0.0###"));
    Text12.SetText(vb::Format(ks_Dichte_rho, "#####0"));

    // The values taken over must keep the same limits as typed ones.
    for (const Zahlfeld& f : Zahlfelder) {
        if (f.art != Feldart::Material) continue;
        if (&(this->*f.box) == &Text9 && !mit_Leitfaehigkeit) continue;
        Bereich_pruefen(f, this->*f.zahl);
    }
}
