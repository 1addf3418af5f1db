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

// Whether bytes are well-formed UTF-8, fed in pieces of any size so that a
// file of any length is judged without holding it: a sequence may be cut
// between two pieces. Judged by the same rules as utf8_to_cp1252 (no overlong
// forms, no surrogates, nothing above U+10FFFF).
class Utf8_Check {
 public:
  void feed(std::string_view bytes);
  // Well-formed so far and no sequence left open at the end.
  bool valid() const { return !broken_ && follow_ == 0; }
  // Well-formed so far, a sequence cut at the end of the bytes fed allowed:
  // the judgement on the first part of a longer text.
  bool valid_so_far() const { return !broken_; }
  bool has_non_ascii() const { return non_ascii_; }

 private:
  bool broken_ = false;
  bool non_ascii_ = false;
  int follow_ = 0;  // continuation bytes still expected
  unsigned char lower_ = 0x80, upper_ = 0xBF;  // allowed range of the next one
};

bool is_valid_utf8(std::string_view bytes);

// A name as the file system holds it, in the program's code page: a name
// that is valid UTF-8 is converted (a character the code page lacks becomes
// "?"); any other name passes byte for byte.
std::string name_from_disk(std::string_view name);

}  // namespace core
