// Loading of the measurement window, its placement, the cycle-length options, the
// port assignments of the two instruments and the measurement-table menu.
#include "measurement/frm_mess_01.h"

#include <chrono>
#include <thread>

#include "frame/form_main.h"
#include "frame/mod01.h"
#include "frame/settings.h"
#include "frame/settings_read_failure.h"
#include "measurement/frm_mess_open.h"
#include "measurement/mess_state.h"
#include "platform/ini/ini.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"

// By default each pass of the waiting loop sleeps 5 ms. Because the member is static, a
// replacement applies to every window of this class.
std::function<void()> frm_mess_01::Warteschleife_Pause = [] { std::this_thread::sleep_for(std::chrono::milliseconds(5)); };
// Starts without a target; calling an empty std::function throws std::bad_function_call.
std::function<void()> frm_mess_01::Signalton;

namespace {

// Title shared by the warning, the refusal and the confirmation boxes of Schnittstelle_waehlen.
constexpr const char* Belegungstitel = " Belegungsmeldung serielle Schnittstelle";

// A key of the window read by the numeric rule: the trimmed text as a 16-bit whole
// number when it is a number, else the key's default (also for a number too large).
int16_t Schluessel_lesen(const char* schluessel, int16_t vorgabe) {
    // Example: a key of "40000" passes IsNumeric, but CInt overflows the 16-bit range and throws,
    // so the default is returned.
    const std::string wert = INI_Wert_lesen(INI_Abschnitt_WUX, schluessel, 512);
    if (!vb::IsNumeric(wert)) return vorgabe;
    try {
        return vb::CInt(wert);
    } catch (const vb::VbError&) {
        return vorgabe;
    }
}

}  // namespace

// The layout is applied first so the controls carry their design properties. The status font is
// taken after it, so it holds the design font that Status_zeigen starts from.
frm_mess_01::frm_mess_01() : Form("frm_mess_01") {
    ApplyLayout(Entwurf, Steuerelemente);
    SetBackColor(Farbe_schwarz);
    Statusschrift_ = Label_Status_Anemometer.Font();

    Option1.Click = [this] { Option1_Click(); };
    Option2.Click = [this] { Option2_Click(); };
    Option3.Click = [this] { Option3_Click(); };
    // n is captured by value, so each of the eight port items keeps its own position 1..4.
    for (int n = 1; n <= 4; ++n) {
        Anemometer_Item(n).Click = [this, n] { Schnittstelle_waehlen(true, n); };
        GM33_Item(n).Click = [this, n] { Schnittstelle_waehlen(false, n); };
    }
    mMesswerttabelle.Click = [this] { mMesswerttabelle_Click(); };

    Combo1.Click = [this] { Combo1_Click(); };
    Combo1.Change = [this] { Combo1_Change(); };
    Combo2.Click = [this] { Combo2_Click(); };
    Combo2.Change = [this] { Combo2_Change(); };
    Text1.Change = [this] { Text1_Change(); };
    Text2.Change = [this] { Text2_Change(); };
    // Text2 gets no key filter.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Combo1, &Combo2, &Text1})
        c->KeyPress = [](int16_t& k) { Zahl_KeyPress(k); };

    Command1.Click = [this] { S61_Messzyklus_starten(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { S66_Hochrechnung_wind_v(); };
    Command6.Click = [this] { Command6_Click(); };
    Timer1.Tick = [this] { S62_Timer_Ereignis(); };
    Timer2.Tick = [this] { Timer2_Timer(); };
    Timer3.Tick = [this] { Timer3_Timer(); };
}

// Precondition: n is 1..4. S60 checks the INI indices before calling, and the constructor passes
// only 1..4.
ui::Menu& frm_mess_01::Anemometer_Item(int n) {
    ui::Menu* items[4] = {&MUCOM1, &MUCOM2, &MUCOM3, &MUCOM4};
    return *items[n - 1];
}

ui::Menu& frm_mess_01::GM33_Item(int n) {
    ui::Menu* items[4] = {&MGCOM1, &MGCOM2, &MGCOM3, &MGCOM4};
    return *items[n - 1];
}

void frm_mess_01::Form_Load() {
    SetLanguageCaptions();
    Combo1.Clear();
    for (std::size_t i = 0; i < Bewoelkungsgrade.size(); ++i)
        Combo1.AddItem(Bewoelkungsgrade[i].text, static_cast<int>(i));
    // The first cloudiness entry is preselected.
    Combo1.SetListIndex(0);
    Combo2.Clear();
    for (std::size_t i = 0; i < Bodenalbeden.size(); ++i) Combo2.AddItem(Bodenalbeden[i].text, static_cast<int>(i));
    // Index 5 preselects the sixth albedo entry, so Bodenalbeden needs at least six rows.
    Combo2.SetListIndex(5);
    // The window's settings from one reading of the INI file; one that cannot be read is told
    // and the window closes again: no port or cycle length is taken for the user's.
    const ini::ReadScope einmal_lesen(INI_Datei);
    if (!INI_lesbar(INI_Datei)) {
        Unload();
        return;
    }
    // S60 sets the port indices before Instrumente_anzeigen, which needs them to name each
    // instrument's port.
    S60_loadform_Messfenster();
    Instrumente_anzeigen();
}

void frm_mess_01::SetLanguageCaptions() {
    for (const Beschriftung& b : Beschriftungen) Get<ui::Control>(b.name).SetCaption(b.text);
    SetCaption(" ");
    // The compass rose behind the marks.
    draw::RecordingSurface& s = Picture27.Surface();
    // m serves as both centre coordinates, which treats the picture as square, and r leaves a
    // 60-unit margin. For a width of 2400, m is 1200, r is 1140 and the inner circle's radius is
    // 627.
    const double m = Picture27.Width() / 2, r = m - 60;
    // Cleared first, so repeated calls redraw the rose instead of drawing over the old one.
    s.Cls();
    s.ForeColor = 0xFFFFFF;
    s.Circle(m, m, r);
    s.Circle(m, m, r * 0.55);
    s.Line(m, m - r, m, m + r);
    s.Line(m - r, m, m + r, m);
}

void frm_mess_01::S60_loadform_Messfenster() {
    // A value other than 5, 10 or 15 is kept but checks no option. For example, 20 gives 20-minute
    // cycles with all three options unset.
    Messzyklusdauer = Schluessel_lesen("Messzyklusdauer", 15);
    if (Messzyklusdauer == 5) Option1.SetValue(true);
    else if (Messzyklusdauer == 10) Option2.SetValue(true);
    else if (Messzyklusdauer == 15) Option3.SetValue(true);

    MUCOM_Index = Schluessel_lesen("MUCOM", 2);
    // An index outside 1..4 is kept but checks and disables nothing. Each checked item disables
    // the same port in the other instrument's menu. When both keys name one port, that item ends
    // up checked and disabled in both menus.
    if (MUCOM_Index >= 1 && MUCOM_Index <= 4) {
        Anemometer_Item(MUCOM_Index).SetChecked(true);
        GM33_Item(MUCOM_Index).SetEnabled(false);
    }
    MGCOM_Index = Schluessel_lesen("MGCOM", 1);
    if (MGCOM_Index >= 1 && MGCOM_Index <= 4) {
        GM33_Item(MGCOM_Index).SetChecked(true);
        Anemometer_Item(MGCOM_Index).SetEnabled(false);
    }
    Mess_Hoehendifferenz_Text.clear();
    // Form_Unload may have left the stop flag set; clearing it keeps the next cycle from stopping
    // at once.
    Messzyklus_Stopp = vbFalse;
}

void frm_mess_01::Form_Activate() {
    const form_main* haupt = ui::LoadedDefault<form_main>();
    // Without a loaded main window, this window keeps its place.
    if (!haupt) return;
    // Centres the window over the main window. Example: a main width of 12000 at left 600 and an
    // own width of 8000 give (12000 − 8000) / 2 + 600 = 2600. Float division keeps the half unit
    // of an odd difference.
    const float links = (static_cast<float>(haupt->Width()) - static_cast<float>(Width())) / 2.0f +
                        static_cast<float>(haupt->Left());
    const float oben = (static_cast<float>(haupt->Height()) - static_cast<float>(Height())) / 2.0f +
                       static_cast<float>(haupt->Top());
    Move(links, oben);
}

// Cancel is never set, so the window always unloads.
void frm_mess_01::Form_Unload(int& Cancel) {
    // A cycle still waiting ends with the window: its loop sees the stop request and
    // leaves without evaluating, and the ports are let go.
    if (Zyklus_laeuft) {
        Messzyklus_Stopp = vbTrue;
        Zyklus_Fenster_geschlossen = true;
    }
    // The timers stop before the instruments close, so no later tick reads a closed port.
    Timer1.SetEnabled(false);
    Timer2.SetEnabled(false);
    Timer3.SetEnabled(false);
    Instrumente_schliessen();
}

// ---------------------------------------------------------------- cycle length

namespace {
// Writes the length to the INI file at once, so the choice lasts even when no cycle runs.
void Zyklusdauer_setzen(int16_t minuten, std::string& text) {
    Messzyklusdauer = minuten;
    text = std::to_string(minuten);
    INI_Einstellung_schreiben(INI_Abschnitt_WUX, "Messzyklusdauer", text);
}
}  // namespace

// The three options map to 5, 10 and 15 minutes, the same values S60 maps back to the options.
void frm_mess_01::Option1_Click() { Zyklusdauer_setzen(5, Messzyklusdauer_Text); }
void frm_mess_01::Option2_Click() { Zyklusdauer_setzen(10, Messzyklusdauer_Text); }
void frm_mess_01::Option3_Click() { Zyklusdauer_setzen(15, Messzyklusdauer_Text); }

// ---------------------------------------------------------------- port assignment

void frm_mess_01::Schnittstelle_waehlen(bool anemometer, int n) {
    Meldungstext = "Das Verändern dieser Einstellungen ist nur bei Neueinrichtung "
                   "der Hardware notwendig und kann bei Fehlbedienung "
                   "zur Fehl- bzw.Nichtfunktion der Meßeinrichtung führen ! "
                   "Wollen Sie die Einstellungen wirklich ändern?";
    // Only No returns here. The answer is kept in the shared MsgBox_Antwort.
    MsgBox_Antwort = static_cast<int16_t>(sys::MsgBox(Meldungstext, sys::vbYesNo + sys::vbExclamation, Belegungstitel));
    if (MsgBox_Antwort == sys::vbNo) return;

    // A gives the chosen instrument's items, and B gives the other instrument's items.
    auto A = [&](int i) -> ui::Menu& { return anemometer ? Anemometer_Item(i) : GM33_Item(i); };
    auto B = [&](int i) -> ui::Menu& { return anemometer ? GM33_Item(i) : Anemometer_Item(i); };
    // A port checked for the other instrument is refused; that instrument must be moved to another
    // port first.
    if (B(n).Checked()) {
        const std::string belegt = anemometer ? "Diese Schnittstelle ist bereits vom Globalstrahlungsmesser belegt. "
                                              : "Diese Schnittstelle ist bereits vom Ultraschallanemomter belegt. ";
        sys::MsgBox(belegt + "Sie müssen zunächst dessen Belegung abändern ! ", sys::vbCritical + sys::vbOKOnly,
                    Belegungstitel);
        return;
    }
    // Example: the anemometer taking port 3 checks only MUCOM3, disables MGCOM3 and enables
    // MGCOM1, 2 and 4. This also frees the port the anemometer held before.
    for (int i = 1; i <= 4; ++i) {
        B(i).SetEnabled(i != n);
        A(i).SetChecked(i == n);
    }
    int16_t& index = anemometer ? MUCOM_Index : MGCOM_Index;
    std::string& text = anemometer ? MUCOM_Text : MGCOM_Text;
    index = static_cast<int16_t>(n);
    text = std::to_string(n);
    INI_Einstellung_schreiben(INI_Abschnitt_WUX, anemometer ? "MUCOM" : "MGCOM", text);
    // The confirmation names the port by the item's position, not by its caption.
    const std::string anschluss = "Die serielle Schnittstelle COM " + std::to_string(n) + " ist nun vom ";
    sys::MsgBox(anschluss + (anemometer ? "Ultraschallanemomter belegt !" : "Globalstrahlungsmesser belegt !"),
                sys::vbCritical + sys::vbOKOnly, Belegungstitel);
    // Refreshes the status labels so they show the new port.
    Instrumente_anzeigen();
}

// ---------------------------------------------------------------- measurement table

namespace {

// Known error numbers, each with the lines shown for it.
struct Fehlertext {
    int nummer;
    std::vector<const char*> zeilen;
};
const std::vector<Fehlertext> Tabellenfehler{
    {5,
     {" Funktionsaufruf unzulässig ", "Ein oder einige von Ihnen eingegebenen Zahlenwerte",
      "liegen wahrscheinlich ausserhalb des Zahlenbereiches für ",
      "den die Stromstärkeberechnung durchgeführt werden kann.",
      "Es hat sich deshalb programmintern ein unzulässiger Aufruf einer", "einer mathematischen Funktion ergeben",
      "Bitte überprüfen u. korrigieren Sie ihre Eingabedaten !"}},
    {6, {" Zu hohe Werte Überlauf "}},
    {11,
     {"Ein oder einige von Ihnen eingegebenen Zahlenwerte", "liegen wahrscheinlich ausserhalb des Zahlenbereiches für ",
      "den die Berechnung durchgeführt werden kann.", "Es hat sich deshalb programmintern eine Division durch 0",
      "einer mathematischen Funktion ergeben", "Bitte überprüfen Sie ihre Eingabe auf Plausibilität bzw. Realitätsnähe",
      " u. korrigieren Sie ihre Eingabedaten !"}},
};

}  // namespace

void frm_mess_01::mMesswerttabelle_Click() {
    try {
        sys::FileDialogRequest r;
        r.title = "Messwertabelle auswählen ...";
        r.filter = "mdb-Dateien (*.mdb)|*.mdb|Alle Dateien (*.*)|*.*";
        r.filterIndex = 1;
        r.defaultExt = "mdb";
        r.flags = 4;
        r.fileName = "*.mdb";
        const std::optional<std::string> datei = sys::Ui().FileDialog(r);
        // A cancelled dialog yields no value: the pointer is reset and nothing else changes.
        if (!datei) {
            sys::Ui().SetMousePointer(sys::vbArrow);
            return;
        }
        // The path is passed through the global Messwerttabelle_Pfad. Because frm_mess_open is
        // shown modally, it runs before this handler returns.
        Messwerttabelle_Pfad = *datei;
        ui::Default<frm_mess_open>().Show(ui::vbModal);
    } catch (const vb::VbError& e) {
        Meldungstext = " Fehler in Funktion mMeßwerttabelle_Click" + vb::vbCrLf;
        bool bekannt = false;
        // Each line of a listed number is followed by CR LF. The numbers are distinct, so at most
        // one box appears.
        for (const Fehlertext& f : Tabellenfehler) {
            if (f.nummer != e.number()) continue;
            for (const char* z : f.zeilen) Meldungstext += std::string(z) + vb::vbCrLf;
            sys::MsgBox(Meldungstext, sys::vbOKOnly, sys::AppTitle());
            bekannt = true;
        }
        // An unlisted number is reported with the error's number and line.
        if (!bekannt) {
            Meldungstext += "Fehler " + std::to_string(e.number()) + " bei Zeile " + std::to_string(e.line()) + " aufgetreten.";
            sys::MsgBox(Meldungstext, sys::vbCritical + sys::vbOKOnly, " Fehlerhafte Eingabe");
        }
        // The pointer returns to the arrow on every error path.
        sys::Ui().SetMousePointer(sys::vbArrow);
    }
}
