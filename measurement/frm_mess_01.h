#pragma once
// The measurement window: timed measurement cycles reading an ultrasonic anemometer
// and a global-radiation meter on serial ports, the means of each cycle, the port
// assignments and the cycle length kept in the INI file, and the site inputs. German.
//
// Files: layout and captions (frm_mess_01_layout.cpp), loading and settings
// (frm_mess_01.cpp), site inputs (frm_mess_01_inputs.cpp), the cycle and its
// evaluation (frm_mess_01_cycle.cpp), the instruments (frm_mess_01_instruments.cpp).
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "frame/bounded_array.h"
#include "frame/physical_ranges.h"
#include "platform/serial/serial_port.h"
#include "platform/ui/form.h"

class frm_mess_01 : public ui::Form {
public:
    // ---- menus ----
    ui::Menu mSchnittstellenwahl{this, "mSchnittstellenwahl"};
    ui::Menu mUltraschallanemometer{this, "mUltraschallanemometer"};
    ui::Menu MUCOM1{this, "MUCOM1"};
    ui::Menu MUCOM2{this, "MUCOM2"};
    ui::Menu MUCOM3{this, "MUCOM3"};
    ui::Menu MUCOM4{this, "MUCOM4"};
    ui::Menu mGlobalstrahlungsmesser{this, "mGlobalstrahlungsmesser"};
    ui::Menu MGCOM1{this, "MGCOM1"};
    ui::Menu MGCOM2{this, "MGCOM2"};
    ui::Menu MGCOM3{this, "MGCOM3"};
    ui::Menu MGCOM4{this, "MGCOM4"};
    ui::Menu mMesswerttabelle{this, "mMeßwerttabelle"};

    // ---- current values ----
    ui::Label Label4{this, "Label4"};
    ui::Label Label5{this, "Label5"};
    ui::Label Label6{this, "Label6"};
    ui::Label Label3{this, "Label3"};
    ui::Label Label42{this, "Label42"};
    ui::Label Label41{this, "Label41"};
    ui::Label Label1{this, "Label1"};
    ui::Label Label2{this, "Label2"};
    // Where each instrument is connected and whether it delivers readings.
    ui::Label Label_Status_Anemometer{this, "Label_Status_Anemometer"};
    ui::Label Label_Status_GM33{this, "Label_Status_GM33"};

    // ---- compass ----
    ui::PictureBox Picture27{this, "Picture27"};
    ui::Label Label33{this, "Label33"};
    ui::Label Label30{this, "Label30"};
    ui::Label Label32{this, "Label32"};
    ui::Label Label31{this, "Label31"};
    ui::Label Label29{this, "Label29"};
    ui::Label Label28{this, "Label28"};
    ui::Label Label27{this, "Label27"};
    ui::Label Label26{this, "Label26"};
    ui::Label Label25{this, "Label25"};
    ui::Label Label24{this, "Label24"};
    ui::Label Label23{this, "Label23"};
    ui::Label Label22{this, "Label22"};

    // ---- means ----
    ui::Frame Frame2{this, "Frame2"};
    ui::Label Label9{this, "Label9"};
    ui::Label Label12{this, "Label12"};
    ui::Label Label13{this, "Label13"};
    ui::Label Label14{this, "Label14"};
    ui::Label Label15{this, "Label15"};
    ui::Label Label16{this, "Label16"};
    ui::Label Label17{this, "Label17"};
    ui::Label Label18{this, "Label18"};

    // ---- cycle length ----
    ui::Frame Frame1{this, "Frame1"};
    ui::OptionButton Option1{this, "Option1"};
    ui::OptionButton Option2{this, "Option2"};
    ui::OptionButton Option3{this, "Option3"};
    ui::Label Label7{this, "Label7"};
    ui::Label Label8{this, "Label8"};

    // ---- site ----
    ui::Label Label20{this, "Label20"};
    ui::TextBox Text1{this, "Text1"};
    ui::Label Label21{this, "Label21"};
    ui::Label Label19{this, "Label19"};
    ui::TextBox Text2{this, "Text2"};
    ui::Label Label34{this, "Label34"};
    ui::ComboBox Combo1{this, "Combo1"};
    ui::Label Label35{this, "Label35"};
    ui::ComboBox Combo2{this, "Combo2"};

    // ---- buttons ----
    ui::CommandButton Command1{this, "Command1"};
    ui::CommandButton Command2{this, "Command2"};
    ui::CommandButton Command3{this, "Command3"};
    ui::CommandButton Command4{this, "Command4"};

    // ---- status box ----
    ui::PictureBox Picture3{this, "Picture3"};
    ui::Label Label11{this, "Label11"};
    ui::Label Label10{this, "Label10"};
    ui::CommandButton Command6{this, "Command6"};

    // ---- timers ----
    ui::Timer Timer1{this, "Timer1"};  // 550 ms: one sample
    ui::Timer Timer2{this, "Timer2"};  // 60 s: one minute
    ui::Timer Timer3{this, "Timer3"};  // 2 s: end signal
    ui::Timer Timer4{this, "Timer4"};  // never enabled

    // ---- settings and inputs ----
    std::string Messzyklusdauer_Text;
    int16_t MUCOM_Index = 0;
    std::string MUCOM_Text;
    int16_t MGCOM_Index = 0;
    std::string MGCOM_Text;
    double Mess_Hoehendifferenz = 0;
    std::string Mess_Hoehendifferenz_Text;

    // ---- the cycle ----
    // The longest cycle the options offer, 15 minutes at 550 ms (1636 samples), with a
    // margin; a longer length from the INI file ends its cycle when the store is full.
    static constexpr int16_t Speichergroesse = 1700;
    double Zeit_Warteschleife = 0;
    int16_t Messzyklus_Stopp = 0;
    int16_t Warteschleife_Ergebnis = 0;
    int16_t Messwert_Anzahl = 0;
    int16_t Minuten_Zaehler = 0;
    int16_t Auswertung_Anzahl = 0;
    double Summe_X = 0;
    double Summe_Y = 0;
    double Windrichtung_Winkel = 0;
    double Windrichtung_aktuell = 0;
    double Windgeschwindigkeit_aktuell = 0;
    double Lufttemperatur_aktuell = 0;
    int16_t Globalstrahlung_aktuell = 0;
    double Summe_Windgeschwindigkeit = 0;
    double Summe_Lufttemperatur = 0;
    double Mess_Lufttemperatur_Mittel = 0;
    double Summe_Globalstrahlung = 0;
    int16_t Blinkzustand = 0;
    double Hoehenexponent = 0;
    double Referenzhoehe = 0;
    double Windgeschwindigkeit_Seilhoehe = 0;
    BoundedArray<std::string, 1, Speichergroesse> Datum_Messwert;
    BoundedArray<std::string, 1, Speichergroesse> Zeit_Messwert;
    BoundedArray<double, 1, Speichergroesse> Windrichtung_Messwert;
    BoundedArray<double, 1, Speichergroesse> Winkel_Messwert;
    BoundedArray<double, 1, Speichergroesse> X_Messwert;
    BoundedArray<double, 1, Speichergroesse> Y_Messwert;
    BoundedArray<double, 1, Speichergroesse> Windgeschwindigkeit_Messwert;
    BoundedArray<double, 1, Speichergroesse> Lufttemperatur_Messwert;
    BoundedArray<int16_t, 1, Speichergroesse> Globalstrahlung_Messwert;
    // Per sample, True when a fresh reading of the quantity arrived for it; only these
    // samples enter the means (the others hold zeros or an older reading).
    BoundedArray<int16_t, 1, Speichergroesse> Wind_frisch;
    BoundedArray<int16_t, 1, Speichergroesse> Lufttemperatur_frisch;
    BoundedArray<int16_t, 1, Speichergroesse> Globalstrahlung_frisch;
    int16_t Index_Messwert = 0;
    // True from the start of a cycle's waiting loop to its end.
    bool Zyklus_laeuft = false;
    // The window was closed while its cycle waited: the loop ends without evaluation.
    bool Zyklus_Fenster_geschlossen = false;

    frm_mess_01();

    // ---- loading and settings (frm_mess_01.cpp) ----
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;
    void SetLanguageCaptions();
    void S60_loadform_Messfenster();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    // The port items: instrument A's item n (1..4). anemometer true: MUCOMn.
    void Schnittstelle_waehlen(bool anemometer, int n);
    void mMesswerttabelle_Click();

    // ---- site inputs (frm_mess_01_inputs.cpp) ----
    void Combo1_Click();
    void Combo1_Change();
    void Combo2_Click();
    void Combo2_Change();
    void Text1_Change();
    void Text2_Change();
    // Combo1, Combo2 and Text1: Tab, Enter, digits, backspace and the comma pass.
    static void Zahl_KeyPress(int16_t& KeyAscii);

    // ---- the cycle (frm_mess_01_cycle.cpp) ----
    void S61_Messzyklus_starten();
    void S62_Timer_Ereignis();
    void S65_Auswerten_Messzyklus();
    void S66_Hochrechnung_wind_v();
    void Command2_Click();
    void Command3_Click();
    void Command6_Click();
    void Timer2_Timer();
    void Timer3_Timer();

    // ---- the instruments (frm_mess_01_instruments.cpp) ----
    void S63_Einlesen_Ultrasonic();
    void S64_Einlesen_GM33();
    void S64_Einlesen_GM33_vorfuehr();
    // Opens both instruments' ports for a cycle (discarding older lines) and closes them.
    void Instrumente_oeffnen();
    void Instrumente_schliessen();
    // Opens again, every Wiederholung_ms within the cycle, a port that hung up, that
    // another program held at the cycle's start, or whose device was not there yet.
    void Instrumente_wieder_versuchen();
    static constexpr int64_t Wiederholung_ms = 3000;
    // Shows each instrument's connection in its status label.
    void Instrumente_anzeigen();
    // A status line whole in its label: its design font, set smaller as a long status needs
    // (a value out of range with many digits, a port kept without its lock file).
    void Status_zeigen(ui::Label& status, const std::string& text);

    // ---- design data (frm_mess_01_layout.cpp) ----
    static const ui::FormSpec Entwurf;
    static const std::vector<ui::ControlSpec> Steuerelemente;
    struct Beschriftung {
        const char* name;
        const char* text;
    };
    static const std::vector<Beschriftung> Beschriftungen;
    struct Listenzeile {
        const char* text;
        double wert;
    };
    static const std::vector<Listenzeile> Bewoelkungsgrade;  // Combo1
    static const std::vector<Listenzeile> Bodenalbeden;      // Combo2
    static const char* const Schnittstellen[4];              // item captions by index 1..4
    // The instruments' status texts, after the instrument's name and port.
    struct Zustandstexte {
        const char* warte;         // port open, nothing read yet
        const char* empfaengt;     // readings come
        const char* teils_unlesbar;  // readings come, and lines that cannot be read among them
        const char* wieder_verbunden;  // a port that hung up opened again within the cycle
        const char* keine;         // nothing comes
        const char* unlesbar;      // lines come, none can be read
        // After keine or unlesbar where a value of the instrument came in this cycle: those
        // values stay.
        const char* letzte_bleiben;
        const char* unterbrochen;  // the device failed or went away
        const char* ausserhalb;    // followed by the value and its unit
        const char* belegt;        // another program holds the port (followed by ": " and its name when known)
        // After belegt, in brackets: the port's lock file is there but this user may not
        // read it, so its program cannot be named.
        const char* sperre_unlesbar;
        // The port's terminal is in exclusive mode, yet no program (nor a lock file of a live
        // one) was found that holds it: reconnecting the device frees it.
        const char* exklusiv_ohne_Programm;
        const char* nicht_verfuegbar;  // followed by the reason in brackets
        // After the text of an open port that keeps no lock file because something in
        // the lock file's place (no lock of a live program) cannot be removed; in brackets.
        const char* ohne_Sperre;
    };
    static const Zustandstexte Zustand;
    // Why a port could not be opened, in the window's language, by the system's error
    // number; a number not listed is told as Systemfehler_Text and the number.
    struct Systemgrund {
        int fehler;
        const char* text;
    };
    static const std::vector<Systemgrund> Systemgruende;
    static constexpr const char* Systemfehler_Text = "Systemfehler ";
    static std::string Systemgrund_Text(int fehler);
    static constexpr int32_t Farbe_schwarz = 0x000000;
    static constexpr int32_t Farbe_rot = 0x0000FF;

    // ---- hooks for the program and tests ----
    // The pause of each pass of the waiting loop, so that it does not spin the
    // processor (tests take it out).
    static std::function<void()> Warteschleife_Pause;
    // The system beep of the end signal.
    static std::function<void()> Signalton;

private:
    ui::Menu& Anemometer_Item(int n);
    ui::Menu& GM33_Item(int n);
    // Shows the anemometer's current values of the quantities received in this cycle;
    // the others keep their design texts ("-").
    void Aktuelle_Windwerte_anzeigen();

    struct Instrument {
        serial::Port port;
        std::string name;      // "Ultraschallanemometer", "Globalstrahlungsmesser"
        std::string anschluss; // "COM 1"
        std::string geraet;    // "/dev/ttyS0"
        bool gelesen = false;  // a reading arrived since the last sample
        bool ausserhalb_neu = false;  // a reading outside the physical ranges arrived since the last sample
        bool zeile = false;    // data of this instrument arrived since the last sample, readable or not
        bool unlesbar = false; // a line of this instrument that cannot be read arrived since the last sample
        int ohne_Daten = 0;    // samples in a row without a reading
        int ohne_Zeilen = 0;   // samples in a row without a line
        int ohne_Unlesbare = 0;  // samples in a row without a line that cannot be read
        // The status of the last reading outside the physical ranges in this cycle.
        std::string ausserhalb;
        // The port's settings of this cycle, for opening it again.
        serial::LineSettings einstellung;
        // Its port is opened again within the cycle: it hung up (unterbrochen), another
        // program held it or its device was missing at the start; the last try at that
        // time of the window's clock.
        bool wiederholen = false;
        bool unterbrochen = false;
        int64_t letzter_Versuch = 0;
        // Nothing read yet: at the start of a cycle and when its port opens again.
        void Beginn() {
            gelesen = ausserhalb_neu = zeile = unlesbar = false;
            ohne_Daten = ohne_Zeilen = 0;
            ohne_Unlesbare = Stille;
            ausserhalb.clear();
        }
        // Samples in a row without a reading (about 2 s) before an instrument counts as
        // silent; likewise without a line that cannot be read before the status stops telling them.
        static constexpr int Stille = 4;
    };
    ui::Font Statusschrift_;  // the status labels' design font
    Instrument Anemometer_;
    Instrument GM33_;
    // Both instruments on one port: it is opened once, by the anemometer, and its lines
    // are read once per sample for both.
    bool Gemeinsamer_Anschluss_ = false;
    // The anemometer's read of this sample: whether it took place and succeeded.
    bool Anschluss_gelesen_ = false;
    bool Anschluss_ok_ = true;
    // Fresh readings since the last sample, by quantity.
    bool Wind_neu_ = false;
    bool Lufttemperatur_neu_ = false;
    bool Globalstrahlung_neu_ = false;
    // Each quantity was received in this cycle; until then its value is none.
    bool Wind_erhalten_ = false;
    bool Lufttemperatur_erhalten_ = false;
    bool Globalstrahlung_erhalten_ = false;
    // The port an instrument's lines come from.
    const serial::Port& Quelle(const Instrument& i) const;
    // Both instruments' port names lead to one device (one port index, or two names of
    // one device): at the cycle's start, or when a device appears under a name within it.
    bool Ein_Geraet() const;
    // From now on the radiation meter reads the anemometer's lines: its own opening of
    // the device (it may have been there first) is closed, its status follows that port's.
    void Anschluss_teilen();
    void Instrument_oeffnen(Instrument& i, ui::Label& status, int16_t index, const char* schluessel);
    // After a failed read: the port hung up and is tried again.
    void Unterbrochen(Instrument& i, ui::Label& status);
    // The status of an instrument on a port that opened again, or failed to.
    void Wieder_geoeffnet(Instrument& i, ui::Label& status, const Instrument& eigner, bool geoeffnet);
    // Marks the lines of a read that cannot be read (the port's dropped ones included).
    void Unlesbare_zaehlen(Instrument& i, const serial::Port& port, bool eine_unlesbar);
    // The status of an instrument whose port could not be opened.
    void Nicht_geoeffnet(Instrument& i, ui::Label& status, const serial::Port& port);
    // Takes a reading into value when it lies in the range; else it is no reading and
    // the instrument's status will show it with its unit. True when taken.
    bool Messwert_nehmen(Instrument& i, const Physikalischer_Bereich& bereich, double messwert, const char* einheit);
    // A line on a port shared by both instruments that belongs to the other one.
    bool Zeile_des_anderen(const Instrument& i, const std::string& zeile) const;
    void Instrument_Zustand(Instrument& i, ui::Label& status);
    // A status of no values (keine, unlesbar), told that the last values stay only where
    // a value of the instrument came in this cycle.
    std::string Ohne_Werte(const Instrument& i, const char* text) const;
    void Anschluss_anzeigen(Instrument& i, ui::Label& status, int16_t index);
    // The status text after the instrument's name and port; the tooltip names the device and the reason.
    void Zustand_zeigen(Instrument& i, ui::Label& status, int32_t farbe, const std::string& text,
                        const std::string& grund = {});
    std::vector<std::string> Zeilen_;
};
