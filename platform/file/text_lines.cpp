/*
 * Finds a line by the first CR or LF at or after begin; a CR directly followed by LF counts as one
 * ending.
 */
#include "platform/file/text_lines.h"

namespace text_lines {

Line LineAt(std::string_view text, std::size_t begin) {
    Line line;
    line.begin = begin;
    const std::size_t brk = text.find_first_of("\r\n", begin);
    // No break is left, so the line runs to the text's end with an empty ending.
    if (brk == std::string_view::npos) {
        line.end = line.next = text.size();
        return line;
    }
    line.end = brk;
    line.next = text.compare(brk, 2, "\r\n") == 0 ? brk + 2 : brk + 1;
    return line;
}

}  // namespace text_lines
