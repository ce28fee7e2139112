#pragma once
// Where the conductor-database program finds its files: the shipped list beside the
// program, the user's own list and the exchange file in the common application-data folder
// beside the INI file the main program reads.
#include <string>

#include "platform/ini/ini.h"

namespace seildb {

inline constexpr const char* Listendatei_Name = "seildb_leiter.tsv";
inline constexpr const char* Eigene_Listendatei_Name = "seildb_eigene_leiter.tsv";
inline constexpr const char* Austauschdatei_Name = "einseil1.dat";

// The folder of the running program.
std::string Programmordner();

// The shared folder of the INI file: <common application data>/Q-LIM V.6.1; "" when the
// common application-data folder is unknown.
std::string Qlim_Ordner();

// Where the exchange record goes: the file, or ("" there) why there is none.
struct Austauschziel {
    Austauschziel(std::string datei = {}) : pfad(std::move(datei)) {}
    std::string pfad;
    std::string ini_datei;       // the INI file that could not be read or written, when that is why
    whole_file::Result ini_lesegrund;  // why it could not be read (None: it was read)
    ini::WriteResult ini_grund;  // why it could not be written
};

// The exchange file: the INI key Einseil1_dat (section Seildatei) of the file in
// qlim_ordner. When the key is missing or empty, the file einseil1.dat in qlim_ordner,
// and the key is written so that the main program finds it (qlim_ordner made where missing,
// as a save walks); when it cannot be written, or the folder cannot be made (a link of another
// user on its way, named), no file, and the INI file named with the reason. An INI file that cannot be read whole
// (another program saving it past the wait, ...) gives no file either, with its reason: a key
// it may hold is never taken for missing and written over.
Austauschziel Austauschdatei(const std::string& qlim_ordner);

}  // namespace seildb
