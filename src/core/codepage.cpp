/*
 * Converts text between the Windows-1252 code page and UTF-8, and judges how file bytes are
 * encoded. Both directions share one table, through code_point and to_byte, and every UTF-8
 * sequence is written by append_utf8. Utf8_Check, Utf16_To_Utf8 and Unmarked_Utf16_Judge keep
 * their state in members between feed calls, so a file can be handled piece by piece. The judge
 * only counts bytes as they come and decides when order() is asked.
 */
#include "core/codepage.h"

#include <array>

namespace core {

namespace {

// Bytes 0x80-0x9F; the rest of the upper half equals Latin-1. The five
// undefined bytes keep their own C1 code points.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// Every byte maps to exactly one code point, so conversion to UTF-8 cannot fail.
char32_t code_point(unsigned char byte) {
  return byte >= 0x80 && byte <= 0x9F ? kHigh[byte - 0x80] : byte;
}

// Example: U+00E9 gives 0xC0 | 3 = C3, then 0x80 | 0x29 = A9.
void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

constexpr char32_t kReplacement = 0xFFFD;

bool line_end(unsigned char byte) { return byte == '\r' || byte == '\n'; }

// This is the inverse of code_point. A code point in 0x80-0x9F or above 0xFF that the table lacks
// gives '?', found by a linear search of the 32 entries.
char to_byte(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (std::size_t i = 0; i < kHigh.size(); ++i) {
    if (kHigh[i] == c) return static_cast<char>(0x80 + i);
  }
  return '?';
}

}  // namespace

std::string cp1252_to_utf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (char byte : text) append_utf8(out, code_point(static_cast<unsigned char>(byte)));
  return out;
}

std::string utf8_to_cp1252(std::string_view text) {
  bool substituted = false;
  return utf8_to_cp1252(text, substituted);
}

std::string utf8_to_cp1252(std::string_view text, bool& substituted) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // ASCII, a literal '?' included, is copied here without reaching to_byte, which is why a '?'
    // of the text never sets `substituted`.
    if (lead < 0x80) {
      out += static_cast<char>(lead);
      ++i;
      continue;
    }
    // Length and the allowed range of the second byte, which excludes
    // overlong forms, surrogates and code points above U+10FFFF.
    int follow = 0;
    unsigned char lower = 0x80;
    unsigned char upper = 0xBF;
    char32_t c = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
      follow = 1;
      c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      follow = 2;
      c = lead & 0x0F;
      if (lead == 0xE0) lower = 0xA0;
      if (lead == 0xED) upper = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      follow = 3;
      c = lead & 0x07;
      if (lead == 0xF0) lower = 0x90;
      if (lead == 0xF4) upper = 0x8F;
    } else {
      // Stray continuation bytes and the leads C0, C1 and F5-FF start no well-formed sequence, so
      // each becomes its own '?'.
      out += '?';
      substituted = true;
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    bool complete = true;
    for (int k = 0; k < follow; ++k, ++j) {
      const auto byte = j < n ? static_cast<unsigned char>(text[j]) : 0;
      // On failure j still points at the offending byte, not past it, so `i = j` resumes there and
      // reads that byte as a new lead: E2 82 41 gives "?" then "A".
      if (j >= n || byte < lower || byte > upper) {
        complete = false;
        break;
      }
      c = (c << 6) | (byte & 0x3F);
      lower = 0x80;
      upper = 0xBF;
    }
    const char byte = complete ? to_byte(c) : '?';
    if (byte == '?') substituted = true;
    out += byte;
    i = j;
  }
  return out;
}

void Utf8_Check::feed(std::string_view bytes) {
  for (char ch : bytes) {
    // Once broken_ is set it stays set, and later pieces are not examined.
    if (broken_) return;
    const auto byte = static_cast<unsigned char>(ch);
    if (follow_ > 0) {
      if (byte < lower_ || byte > upper_) {
        broken_ = true;
        return;
      }
      --follow_;
      lower_ = 0x80;
      upper_ = 0xBF;
      continue;
    }
    if (byte < 0x80) continue;
    // This is set by any non-ASCII lead byte, even one that then breaks the check.
    non_ascii_ = true;
    if (byte >= 0xC2 && byte <= 0xDF) {
      follow_ = 1;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
      follow_ = 2;
      if (byte == 0xE0) lower_ = 0xA0;
      if (byte == 0xED) upper_ = 0x9F;
    } else if (byte >= 0xF0 && byte <= 0xF4) {
      follow_ = 3;
      if (byte == 0xF0) lower_ = 0x90;
      if (byte == 0xF4) upper_ = 0x8F;
    } else {
      broken_ = true;
    }
  }
}

bool is_valid_utf8(std::string_view bytes) {
  Utf8_Check check;
  check.feed(bytes);
  return check.valid();
}

void Utf16_To_Utf8::feed(std::string_view bytes, std::string& out) {
  // Puts the two bytes of a unit together in the chosen order: bytes 41 00 give 0x0041
  // little-endian and 0x4100 big-endian.
  auto pair = [&](unsigned first, char second) {
    const unsigned other = static_cast<unsigned char>(second);
    unit(static_cast<char16_t>(big_endian_ ? first << 8 | other : other << 8 | first), out);
  };
  std::size_t i = 0;
  // A byte left over from the previous piece pairs with this piece's first byte; an empty piece
  // keeps it waiting.
  if (odd_byte_ >= 0 && !bytes.empty()) {
    pair(static_cast<unsigned>(odd_byte_), bytes[0]);
    odd_byte_ = -1;
    i = 1;
  }
  for (; i + 1 < bytes.size(); i += 2) pair(static_cast<unsigned char>(bytes[i]), bytes[i + 1]);
  if (i < bytes.size()) odd_byte_ = static_cast<unsigned char>(bytes[i]);
}

void Utf16_To_Utf8::finish(std::string& out) {
  // A waiting odd byte is dropped, and both members are reset so the converter starts over.
  if (high_ != 0) append_utf8(out, kReplacement);
  high_ = 0;
  odd_byte_ = -1;
}

void Utf16_To_Utf8::unit(char16_t u, std::string& out) {
  const bool high = u >= 0xD800 && u <= 0xDBFF;
  const bool low = u >= 0xDC00 && u <= 0xDFFF;
  // A pending high surrogate is settled before the new unit is looked at, so two highs in a row
  // give U+FFFD and leave the second one waiting. Example pair: D83D DE00 gives 0x10000 + (0x3D <<
  // 10) + 0x200 = U+1F600.
  if (high_ != 0) {
    if (low) {
      append_utf8(out, 0x10000 + ((char32_t{high_} - 0xD800) << 10) + (u - 0xDC00));
      high_ = 0;
      return;
    }
    append_utf8(out, kReplacement);  // a high surrogate without its low one
    high_ = 0;
  }
  if (high) {
    high_ = u;
  } else {
    append_utf8(out, low ? kReplacement : char32_t{u});
  }
}

void Unmarked_Utf16_Judge::feed(std::string_view bytes) {
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == 0) ++(at_odd_ ? nuls_at_odd_ : nuls_at_even_);
    // At an odd offset, last_ and this byte form a whole unit. Read little-endian, a line end is
    // CR or LF followed by NUL; read big-endian, it is NUL followed by CR or LF.
    if (at_odd_) {
      // The unit of the byte before and this one, read either way round.
      const auto first = static_cast<unsigned char>(last_);
      if (byte == 0 && line_end(first)) ++line_ends_little_;
      if (first == 0 && line_end(byte)) ++line_ends_big_;
      if (line_end(first) || line_end(byte)) ++units_with_cr_or_lf_;
    } else if (byte == '\n' && last_ == '\r') {
      cr_lf_across_units_ = true;
    }
    last_ = byte;
    at_odd_ = !at_odd_;
  }
}

Utf16_Order Unmarked_Utf16_Judge::order() const {
  if (cr_lf_across_units_) return Utf16_Order::None;
  // A CR or LF byte left alone at the end is no unit of a line end either.
  const std::uint64_t lone_line_end = at_odd_ && line_end(static_cast<unsigned char>(last_)) ? 1 : 0;
  const auto text_in = [&](std::uint64_t nuls_high, std::uint64_t nuls_low, std::uint64_t line_ends) {
    if (nuls_high == 0 || nuls_low != 0 || line_ends == 0) return false;
    const std::uint64_t other_line_end_bytes = units_with_cr_or_lf_ - line_ends + lone_line_end;
    // A candidate is rejected only when every NUL stands in a line-end unit while some other CR or
    // LF byte lies outside one. Example: "A\0\n\0" has two NULs at odd offsets and one
    // little-endian line-end unit, so it is judged Little_Endian.
    return nuls_high != line_ends || other_line_end_bytes == 0;
  };
  if (text_in(nuls_at_odd_, nuls_at_even_, line_ends_little_)) return Utf16_Order::Little_Endian;
  // At most one order can pass, since each needs NULs at the offset the other forbids.
  if (text_in(nuls_at_even_, nuls_at_odd_, line_ends_big_)) return Utf16_Order::Big_Endian;
  return Utf16_Order::None;
}

Utf16_Order Unmarked_Utf16_Order(std::string_view start) {
  Unmarked_Utf16_Judge judge;
  judge.feed(start);
  return judge.order();
}

bool nuls_to_question_marks(std::string& text) {
  bool replaced = false;
  for (std::size_t i = text.find('\0'); i != std::string::npos; i = text.find('\0', i + 1)) {
    text[i] = '?';
    replaced = true;
  }
  return replaced;
}

std::string name_from_disk(std::string_view name) {
  // A name of plain ASCII is valid UTF-8 and comes through unchanged either way.
  return is_valid_utf8(name) ? utf8_to_cp1252(name) : std::string(name);
}

}  // namespace core
