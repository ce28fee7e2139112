/*
 * Adds a second entry of an existing name to a zip. The entry is added through the zip library
 * under a name that differs only in its last character, and the archive's bytes are then rewritten
 * so that this name becomes the real one.
 */
#include "support/entry_twice.h"

#include <zip.h>

#include <stdexcept>

#include "support/temp_dir.h"

namespace testing_support {

void AddEntryTwice(const std::string& path, const std::string& name, const std::string& content) {
    std::string stand_in = name;
    // The last character becomes '~', or '#' when it already is '~', so the length and every
    // offset in the archive stay the same; "a.txt" becomes "a.tx~".
    stand_in.back() = stand_in.back() == '~' ? '#' : '~';
    int err = 0;
    zip_t* z = zip_open(path.c_str(), 0, &err);
    if (!z) throw std::runtime_error("cannot open " + path);
    zip_source_t* s = zip_source_buffer(z, content.data(), content.size(), 0);
    if (!s || zip_file_add(z, stand_in.c_str(), s, 0) < 0 || zip_close(z) != 0) throw std::runtime_error("zip add");
    std::string bytes = ReadFile(path);
    int renamed = 0;
    for (size_t at; (at = bytes.find(stand_in)) != std::string::npos; ++renamed) bytes.replace(at, name.size(), name);
    // Both the local header and the central directory must carry the name, so exactly two
    // replacements are required and any other count throws.
    if (renamed != 2) throw std::runtime_error("the stand-in name is not in both headers");
    WriteFile(path, bytes);
}

}  // namespace testing_support
