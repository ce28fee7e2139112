#pragma once
// The lines of a text file as editors of every kind leave them: each line ends in LF, CR LF
// or a CR alone (older editors end every line so), the last one perhaps in nothing at all.
// The files two programs share (the INI file, the own conductor list) are read so, and a
// rewrite keeps every line's own ending.
#include <cstddef>
#include <string_view>

namespace text_lines {

// One line as offsets into the text: its content is [begin, end), its ending [end, next).
struct Line {
    std::size_t begin = 0, end = 0, next = 0;
};

// The line that begins at begin (begin < text.size()).
Line LineAt(std::string_view text, std::size_t begin);

}  // namespace text_lines
