#pragma once
// The message that tells the user what of the conductor lists was not read: per list file
// its name, then its first faults and the count of the rest, so that the box stays the
// size of a screen however damaged a list is.
#include <string>
#include <vector>

#include "app/seildb/core/seildb_liste.h"

namespace seildb {

// The text of the message ("" when there is no fault), in the interface language.
std::string Listenmeldung(const std::vector<Listenfehler>& fehler, int sprache);

}  // namespace seildb
