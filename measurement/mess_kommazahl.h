#pragma once
// The number fields of the measurement window let only digits and the comma be typed,
// so their texts are read with the comma as decimal separator whatever the locale
// says: "0,5" and ",5" are one half also where the locale writes "0.5".
#include <optional>
#include <string_view>

// Blanks around, an optional leading minus (pasted text), digits with at most one
// comma and at least one digit; nullopt for anything else.
std::optional<double> Mess_Kommazahl(std::string_view text);
