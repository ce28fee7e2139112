#pragma once
// The conductor list as a plain text file: UTF-8 (a byte-order mark is skipped and kept),
// one conductor per line (lines end as any editor ends them: LF, CR LF or CR), fields
// separated by tabs, the first line naming the columns (the record's field names and
// "Quelle", the table the row comes from). Lines starting with "#" are comments. Numbers
// have a decimal point; an empty cell is 0. The shipped list lies beside the program; the
// user's own conductors go to a list of their own, so the shipped one is never written.
// A save changes only the line of the conductor saved (or adds one): every other line,
// and every column this program does not know, stays as it stands.
#include <cstddef>
#include <string>
#include <vector>

#include "app/seildb/core/seildb_leiter.h"
#include "platform/file/whole_file.h"

namespace seildb {

inline constexpr const char* Spalte_Quelle = "Quelle";

// A list file is read only up to this size: the longest real list (thousands of
// conductors at some 400 bytes a line) stays far below it.
inline constexpr std::size_t Liste_max_Bytes = 4u << 20;

// Faults kept per list file read, as many as the message shows; the rest are only counted,
// so that a list damaged in every cell costs no more to read than a sound one.
inline constexpr std::size_t Listenmeldung_max_Fehler = 8;

// What could not be taken from a list: the file, the line (1 = the first; 0 the whole
// file) and what was not taken, in both languages.
struct Listenfehler {
    std::string datei;
    int zeile = 0;
    std::string de;
    std::string en;
    std::size_t weitere = 0;  // faults of the same read after this one, counted but not kept
    const std::string& Text(int sprache) const { return sprache == 1 ? de : en; }
};

// One line of a list file as it stands: its text and its line break ("\n", "\r\n", "\r",
// or "" at the end of the file), and the conductor read from it (index into Listendatei::leiter).
struct Listenzeile {
    std::string text;
    std::string ende;
    int leiter = -1;
};

struct Listendatei {
    std::string pfad;
    bool lesbar = true;          // false: the file is there but could not be read whole
    std::string bom;             // the byte-order mark the file begins with, if any
    std::vector<Leiter> leiter;  // the rows taken, in file order
    std::vector<Listenzeile> zeilen;
    int kopf = -1;  // the header line; -1 when the file has none yet
};

// Reads the list. A row that fails the checks of a record (Satz_bilden) or has another
// number of cells than the header is left out; a column of an unknown name is not read;
// a missing column reads as empty cells. Each is reported in fehler (the first
// Listenmeldung_max_Fehler of them; the last one kept counts the rest). A missing file
// gives an empty list, with a fault when muss_vorhanden_sein; a file that cannot be read
// (no permission, not a file, larger than Liste_max_Bytes) or has no header (its first
// line names no column of a list) gives a fault and lesbar false.
Listendatei Liste_lesen(const std::string& pfad, std::vector<Listenfehler>& fehler, bool muss_vorhanden_sein = true);

// The same from what reading the file gave (r, and the file's bytes in text).
Listendatei Liste_aus_Gelesenem(const std::string& pfad, const whole_file::Result& r, const std::string& text,
                                std::vector<Listenfehler>& fehler, bool muss_vorhanden_sein = true);

// The same from the file's bytes.
Listendatei Liste_aus_Text(const std::string& pfad, const std::string& text, std::vector<Listenfehler>& fehler);

// The text of a new list file holding the conductors.
std::string Liste_text(const std::vector<Leiter>& leiter);

// The text of the list with the conductor put in: it replaces the line of the first one
// of the same first designation (cells of unknown columns kept), else it is added at the
// end, with the break the header has (each other line keeps its own, and a last line
// without one gets it). A header without some of the fields gets their columns at its
// end, and every row empty cells for them, so that each row still reads as it did.
std::string Liste_mit(const Listendatei& liste, const Leiter& leiter);

}  // namespace seildb
