#pragma once
// Texts inside the program are Windows-1252, one byte a character, so that
// lengths and positions are the ones the user counts; the front end
// and the scenario runner convert at their edge with these two functions.
#include <string>
#include <string_view>

namespace core {

// Every byte has a character: the five bytes that Windows-1252 leaves
// undefined (0x81 0x8D 0x8F 0x90 0x9D) become the C1 controls U+0081 etc.,
// so any text survives the round trip through UTF-8.
std::string cp1252_to_utf8(std::string_view text);

// A character outside the code page becomes "?", and so does each maximal
// malformed part of the UTF-8 (stray continuation bytes, truncated or
// overlong sequences, surrogates, code points above U+10FFFF).
std::string utf8_to_cp1252(std::string_view text);

}  // namespace core
