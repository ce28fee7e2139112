#pragma once
// The conductor list as a plain text file: UTF-8, one conductor per line, fields
// separated by tabs, the first line naming the columns (the record's field names and
// "Quelle", the table the row comes from). Lines starting with "#" are comments. Numbers
// have a decimal point; an empty cell is 0. The shipped list lies beside the program; the
// user's own conductors go to a list of their own, so the shipped one is never written.
#include <string>
#include <vector>

#include "app/seildb/core/seildb_leiter.h"

namespace seildb {

inline constexpr const char* Spalte_Quelle = "Quelle";

// A line of a list that cannot be taken: its number (1 = the header) and why.
struct Listenfehler {
    int zeile = 0;
    std::string de;
    std::string en;
    const std::string& Text(int sprache) const { return sprache == 1 ? de : en; }
};

// Reads the list. Every row is checked as a record would be (Satz_bilden); a row that
// fails, or a header without every field, is reported in fehler and left out. A missing
// file gives an empty list and a fault when muss_vorhanden_sein, else an empty list only.
std::vector<Leiter> Liste_lesen(const std::string& pfad, std::vector<Listenfehler>& fehler,
                                bool muss_vorhanden_sein = true);

// The text of a list file holding the conductors.
std::string Liste_text(const std::vector<Leiter>& leiter);

// Writes the list file all or nothing.
bool Liste_schreiben(const std::string& pfad, const std::vector<Leiter>& leiter, std::string* fehler = nullptr);

// Puts the conductor into the user's list: it replaces one of the same first designation,
// else it is added at the end.
void Eigenen_Leiter_einfuegen(std::vector<Leiter>& eigene, Leiter leiter);

}  // namespace seildb
