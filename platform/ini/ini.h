#pragma once
// INI files with the semantics of the Windows profile functions: case-insensitive
// sections and keys, the caller's default for a missing file, section or key,
// other content of a shared file preserved on write, atomic rewrite.
#include <string>

namespace ini {

// The value of key in section, or defaultText when the file, section or key is
// missing; "" for an empty value. Truncated to size - 1 characters. Blanks around
// the value are removed, as are one pair of enclosing quotes.
std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultText, const std::string& path,
                                    int size = 512);

// Writes key=value into section, creating file, section or key as needed and
// keeping everything else. Returns false (writing nothing) when the value holds a
// CR or LF or the file cannot be written.
bool WritePrivateProfileString(const std::string& section, const std::string& key,
                               const std::string& value, const std::string& path);

}  // namespace ini
