#pragma once
// A conductor of the list as texts, one per field of Felder(), and the checks that turn it
// into an exchange record: every number a number of its field's range, every text one the
// record can hold, and the fields consistent with each other. A conductor that fails a
// check gives no record at all.
#include <optional>
#include <string>
#include <vector>

#include "app/seildb/core/seildb_felder.h"
#include "frame/einseil_satz.h"

namespace seildb {

struct Leiter {
    // One text per field of Felder(): texts as they stand, numbers with a decimal point
    // ("" counts as 0), as in the data file.
    std::vector<std::string> werte = std::vector<std::string>(Felder().size());
    std::string quelle;  // the table the figures come from
    bool eigen = false;  // from the user's own list

    const std::string& operator[](const char* name) const;
    std::string& operator[](const char* name);
};

// A refused value: the field (index into Felder()) and what is wrong, in both languages.
struct Fehler {
    int feld = -1;
    std::string de;
    std::string en;
    const std::string& Text(int sprache) const { return sprache == 1 ? de : en; }
};

// The record of the conductor, or the first fault found (fields in list order, then the
// checks between fields). Fields the list does not carry stay 0 or empty.
std::optional<Fehler> Satz_bilden(const Leiter& leiter, EinseilSatz& satz);

// A number text of the data file (decimal point, optional sign and exponent, nothing else)
// as a double; nullopt when it is no number or not finite. "" reads as 0.
std::optional<double> Dateizahl(const std::string& text);

// A value typed in the window (the user's decimal separator, the number rule of every
// window) in the form of the data file; a fault naming the field when it is no number.
std::optional<Fehler> Eingabe_lesen(int feld, const std::string& eingabe, std::string& wert);

// A user's text as a message quotes it: at most 40 characters, a longer one cut with "…".
std::string Zitierbar(const std::string& text);

// A value of the data file as the window shows it (the user's decimal separator).
std::string Anzeige(int feld, const std::string& wert);

}  // namespace seildb
