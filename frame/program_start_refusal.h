#pragma once
// A program the user asked for (the conductor-database program) that was not started because
// someone else could have chosen it: another user's link on its way, or, for the superuser, a
// program file or folder another user may change. Told in the user's language, naming it.
#include <string>

#include "platform/file/whole_file.h"

// The message for such a refusal in the language sprache (1 German, else English).
std::string Programmstart_verweigert_Text(const std::string& programm, const whole_file::Result& r, int sprache);

// Tells r where it is such a refusal; false (nothing told) for any other outcome.
bool Programmstart_verweigert_melden(const std::string& programm, const whole_file::Result& r);
