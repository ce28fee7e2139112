#pragma once
// Whether a calculation may run. Plain functions over the global calculation state and
// the default instance of Form1 (loaded hidden when needed), so that the batches call
// them without a window shown.
//
// A failed check selects the tab that holds its input, shows its message in the language
// LangId (1 German, 2 English, none for any other value; the rest of the failure happens
// all the same), clears its verdict and moves the focus to the offending control.
//
// Files: the frame and the checks of method, site, weather and load
// (m01_stationaer_eingabepruefung.cpp), conductor data and resistance model
// (m01_stationaer_eingabepruefung_leiter.cpp), GMR and AC resistances
// (m01_gmr_acr_eingabepruefung.cpp), the changes of state (m01_transient_eingabepruefung.cpp),
// the heat-capacity data of the transient runs (m01_transient_leiterdaten_pruefung.cpp),
// and the failure common to all of them (eingabepruefung_meldung.cpp).
#include <cstdint>
#include <string>
#include <vector>

// The steady input check: Eingabe_ok is True afterwards exactly when no check failed.
// Stops at the first failure, except that a failed GMR check still lets the
// AC-resistance checks run.
void M01_stationaer_eingabepruefung();
// The GMR and AC-resistance checks of Cigre TB 601, the last stage of the steady check;
// only ever clears Eingabe_ok.
void M01_GMR_ACR_eingabepruefung();
// The changes of state of the transient tab: rebuilds Zustand16 from them and returns
// True when every row in use is complete and the rows follow one another without a gap.
// Tests all six rows, at most one message per row; touches neither verdict flag.
bool M01_transient_eingabepruefung();
// The heat-capacity data of the conductor that the transient runs need; only ever
// clears Leiterdaten_ok, which the caller sets True before.
void M01_transient_leiterdaten_pruefung();

// A message in one language.
struct Pruefmeldung {
    enum class Puffer { Eingabemeldung, Meldungstext, keiner };  // where the prompt is built
    std::string titel;
    std::vector<std::string> zeilen;  // joined with CR LF
    bool Zeilenende = false;          // a CR LF after the last line as well
    bool Ausruf = false;              // exclamation-mark icon instead of the stop sign
    Puffer puffer = Puffer::Eingabemeldung;

    std::string Text() const;
};

// One check: where it applies, when it fails, and what its failure shows and moves.
struct Eingabepruefung {
    int nr;
    bool (*gilt)();
    bool (*fehlt)();
    int tab;                     // tab of Form1.SSTab1 that holds the input, selected first
    const char* fokus;           // control of Form1; nullptr leaves the focus where it is
    int fokus_index;             // element of a control array, -1 for none
    Pruefmeldung de, en;
    void (*leeren)() = nullptr;  // empties the refused value, after the message
};

// The check tables, in the order in which they run.
extern const std::vector<Eingabepruefung> Pruefungen_Verfahren_Ort_Wetter_Last;
extern const std::vector<Eingabepruefung> Pruefungen_Leiter_Widerstandsmodell;
extern const std::vector<Eingabepruefung> Pruefungen_GMR;
extern const std::vector<Eingabepruefung> Pruefungen_AC_Widerstand;
extern const std::vector<Eingabepruefung> Pruefungen_transiente_Leiterdaten;

// The failure of a check: tab, message, emptying, verdict, focus, in this order.
void Pruefung_gescheitert(const Eingabepruefung& p, int16_t& urteil);
// Runs the rows in order; the first one that applies and fails reports and ends the
// run. True when one failed.
bool Pruefungen_durchlaufen(const std::vector<Eingabepruefung>& tabelle, int16_t& urteil);
// The message in the language LangId, with its buffer; none for other values.
void Pruefmeldung_zeigen(const Pruefmeldung& de, const Pruefmeldung& en);
// Whether a text is a number by the rule of the number fields.
bool Zahltext(const std::string& text);
