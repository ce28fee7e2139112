#pragma once
// Copies that killed saves left beside the files the program shares with the main program
// and with other users: the INI file, the own list and the exchange record. They are taken
// away at start, not only by the next save of the same file.
#include <string>

namespace seildb {

// Removes the copies of killed saves (platform/file/whole_file.h, RemoveStaleCopies) beside
// the INI file and the own list in qlim_ordner and beside the exchange file; nothing when
// qlim_ordner is "" (the common application-data folder is unknown); then the user's journals
// of saves in place cut off (RemoveStaleJournals).
void Reste_entfernen(const std::string& qlim_ordner, const std::string& austauschdatei);

}  // namespace seildb
