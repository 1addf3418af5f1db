#pragma once
// How a case of a test table shows itself: as a name that ctest lists and gtest
// accepts (letters, digits and '_' only), and with its texts quoted so that a
// failure shows every byte of the case, on one line.

#include <charconv>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace test_names {

inline bool is_name_character(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

inline bool is_control_or_beyond_ascii(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte >= 0x7F;
}

// The name of a character that is no letter or digit.
inline std::string sign_name(char c) {
  switch (c) {
    case '\0': return "NUL";
    case '\t': return "tab";
    case '\r': return "CR";
    case '\n': return "LF";
    case ' ': return "blank";
    case '.': return "point";
    case ',': return "comma";
    case '-': return "minus";
    case '+': return "plus";
    case '*': return "star";
    case '/': return "slash";
    case '\\': return "backslash";
    case '"': return "quote";
    case '_': return "underscore";
    default: {
      static constexpr char kHex[] = "0123456789ABCDEF";
      const auto byte = static_cast<unsigned char>(c);
      return std::string("x") + kHex[byte >> 4] + kHex[byte & 0xF];
    }
  }
}

// The name of the case at `index` of its table, made from a text of it, at
// most 60 characters: letters and digits kept, line ends, tabs, control
// characters and bytes beyond ASCII named ("a_CR_LF_b", "caf_xE9"), and every
// run of other signs and blanks one '_'; a text without letters or digits
// names all its signs ("minus_point"). Only words of letters and digits parted
// by single blanks come through whole; any other text ("1.5", " 7 ", "", digits
// alone, a cut text) gets "__" and the index, so cases of one table whose texts
// differ never share a name (gtest refuses a table where two names are alike).
inline std::string case_name(std::string_view text, std::size_t index) {
  constexpr std::size_t kLongest = 60;
  bool has_name_character = false;
  for (char c : text) has_name_character = has_name_character || is_name_character(c);
  std::string name;
  bool whole = has_name_character;
  bool in_gap = false;      // after a blank or a sign: '_' written
  bool after_word = false;  // after a named character: '_' owed before a letter or digit
  for (char c : text) {
    if (is_name_character(c)) {
      if (after_word) name += '_';
      name += c;
      in_gap = after_word = false;
    } else if (!has_name_character || is_control_or_beyond_ascii(c)) {
      whole = false;
      if (!name.empty() && !in_gap) name += '_';
      name += sign_name(c);
      in_gap = false;
      after_word = true;
    } else {
      if (c != ' ' || in_gap || name.empty()) whole = false;
      if (!in_gap) name += '_';
      in_gap = true;
      after_word = false;
    }
  }
  if (in_gap) whole = false;
  // Digits alone would read as the index gtest gives an unnamed case.
  if (name.find_first_not_of("0123456789") == std::string::npos) whole = false;
  if (name.size() > kLongest) {
    name.resize(kLongest);
    whole = false;
  }
  if (name.empty()) name = "empty";
  if (!whole) name += "__" + std::to_string(index);
  return name;
}

// A name generator for INSTANTIATE_TEST_SUITE_P: each case is named by the text
// `text_of` gives of it (a data member such as &Row::what, or a function).
template <class Text_Of>
auto named_by(Text_Of text_of) {
  return [text_of](const auto& info) { return case_name(std::invoke(text_of, info.param), info.index); };
}

// A text as a C string literal: printable ASCII as it is, '"' and '\\'
// escaped, tabs and line ends as \t \r \n, every other byte as \xNN (the
// literal parted where a hex digit follows). A text of more than 120
// characters shows its start, its end and its length.
inline std::string quoted(std::string_view text) {
  constexpr std::size_t kLongest = 120;
  if (text.size() > kLongest)
    return quoted(text.substr(0, 60)) + "..." + quoted(text.substr(text.size() - 20)) + " (" +
           std::to_string(text.size()) + " characters)";
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out = "\"";
  bool after_hex = false;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    const bool hex_digit = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    if (after_hex && hex_digit) out += "\" \"";
    after_hex = false;
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      default:
        if (byte >= 0x20 && byte < 0x7F) {
          out += c;
        } else {
          out += "\\x";
          out += kHex[byte >> 4];
          out += kHex[byte & 0xF];
          after_hex = true;
        }
    }
  }
  return out + '"';
}

// A number as the shortest text that reads back to it ("0.1", "1e+300", "inf").
inline std::string number(double value) {
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

// Texts as {"a", "b"}.
template <class Texts>
std::string quoted_list(const Texts& texts) {
  std::string out = "{";
  for (const auto& text : texts) {
    if (out.size() > 1) out += ", ";
    out += test_names::quoted(text);
  }
  return out + '}';
}

}  // namespace test_names
