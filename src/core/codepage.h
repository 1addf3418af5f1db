#pragma once
// Texts inside the program are Windows-1252, one byte a character, so that
// lengths and positions are the ones the user counts; the front end
// and the scenario runner convert at their edge with these two functions.
#include <cstdint>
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
// The same, and `substituted` set to true when a "?" of the result stands for
// something else (a "?" of the text itself is no substitution), so that the
// reader of a file can say that characters were lost.
std::string utf8_to_cp1252(std::string_view text, bool& substituted);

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

// UTF-16 bytes of one byte order to UTF-8, fed in pieces of any size so that a
// file is converted a piece at a time: a code unit or a surrogate pair cut
// between two pieces is joined. A lone surrogate becomes U+FFFD, which the
// code page has no place for either. An odd byte left at the end is half a
// unit, no character: it is left out.
class Utf16_To_Utf8 {
 public:
  explicit Utf16_To_Utf8(bool big_endian) : big_endian_(big_endian) {}
  // Appends the UTF-8 of the bytes to `out`; what a piece cuts off waits for the next.
  void feed(std::string_view bytes, std::string& out);
  // The end of the text: a high surrogate still waiting becomes U+FFFD.
  void finish(std::string& out);

 private:
  void unit(char16_t u, std::string& out);
  bool big_endian_;
  int odd_byte_ = -1;     // the first byte of a code unit cut by a piece's edge
  char16_t high_ = 0;     // a high surrogate waiting for its low one
};

// The byte order of UTF-16 text that has no byte-order mark (some programs
// save "Unicode text" so), judged on the start of a text fed in pieces of any
// size. Bytes are UTF-16 only where, read as UTF-16, they are text:
// - every NUL stands in the same byte of a unit: each character of Latin-1
//   puts one into the high byte of its unit, the second byte little-endian
//   and the first big-endian; a character beyond Latin-1 (an Omega, a CJK
//   sign) puts none there, and none into the low byte either unless that
//   byte is zero (U+0100, U+3000), which puts NULs at both;
// - its line ends are UTF-16 code units: it holds a unit CR or LF (the byte
//   0D or 0A beside a NUL, in that order's bytes of a unit), and no CR LF of
//   8-bit text cut across two units (a CR at an odd offset with an LF after
//   it), which no UTF-16 line end makes.
// Text in the code page or in UTF-8 holds no NUL. A stray NUL in it (a
// damaged cell) leaves its line ends bytes of 8-bit text, so it stays 8-bit:
// with CR LF ends wherever the NUL stands; with LF ends where the NUL stands
// apart from them, and also where it stands right beside an LF and makes a
// unit of it: then every NUL of the text stands in a line end while other
// CR or LF bytes stand in no unit of one, which the UTF-16 of the program's
// files never shows (its tabs, digits and Latin letters put NULs in units
// besides the line ends). A run of NULs (a file of NULs, a block zeroed by a
// crash) has them at both offsets. A character whose two bytes are those of
// CR and LF (U+0D0A big-endian) is no line end, and no CR LF cut across
// units either, so it decides nothing.
enum class Utf16_Order { None, Little_Endian, Big_Endian };
class Unmarked_Utf16_Judge {
 public:
  void feed(std::string_view bytes);
  // The order the bytes fed so far are text in; None while no line end
  // unit has come, for good once NULs have stood at both offsets or an
  // 8-bit CR LF has been cut across units, and while every NUL stands in a
  // line end and other CR or LF bytes stand outside them.
  Utf16_Order order() const;
  // Whether bytes still to come could make the text UTF-16: its NULs so far
  // stand at one offset, nothing has ruled it out, and no unit of a line end
  // has come yet.
  bool wants_more() const {
    return (nuls_at_even_ == 0) != (nuls_at_odd_ == 0) && !cr_lf_across_units_ &&
           line_ends_little_ == 0 && line_ends_big_ == 0;
  }

 private:
  bool at_odd_ = false;    // the next byte's offset is odd
  int last_ = -1;          // the byte before it
  std::uint64_t nuls_at_even_ = 0, nuls_at_odd_ = 0;
  // Units that are a CR or LF read little-endian, big-endian; units that
  // hold a CR or LF byte at all.
  std::uint64_t line_ends_little_ = 0, line_ends_big_ = 0, units_with_cr_or_lf_ = 0;
  bool cr_lf_across_units_ = false;
};
Utf16_Order Unmarked_Utf16_Order(std::string_view start);

// A NUL is no character of any text the program shows or writes: each NUL
// of a text read from a file becomes "?". True when there was one.
bool nuls_to_question_marks(std::string& text);

// A name as the file system holds it, in the program's code page: a name
// that is valid UTF-8 is converted (a character the code page lacks becomes
// "?"); any other name passes byte for byte.
std::string name_from_disk(std::string_view name);

}  // namespace core
