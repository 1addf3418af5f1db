/*
 * Splits a TAB-separated record into a fixed buffer of ten slots and joins fields back into one.
 * Join_Fields blanks TAB, CR and LF in every field, so splitting its output gives back the same
 * number of fields when there are at most ten.
 */
#include "core/field_buffer.h"

namespace core {

namespace {

std::string Replace_With_Blank(std::string_view value, bool keep_tabs) {
  std::string text(value);
  for (char& c : text) {
    // Replacing rather than removing keeps the value's length and the words apart.
    if (c == '\r' || c == '\n' || (c == '\t' && !keep_tabs)) c = ' ';
  }
  return text;
}

}  // namespace

std::optional<Field_Buffer> Split_Fields(std::string_view line) {
  Field_Buffer slots;
  std::size_t slot = 0;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', start);
    // With no TAB left, the last field runs to the line's end.
    const std::string_view field =
        line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start);
    // The test comes before the store: ten fields (nine TABs) fit, and an eleventh returns
    // nullopt.
    if (slot == slots.size()) return std::nullopt;
    slots[slot++] = std::string(field);
    if (tab == std::string_view::npos) return slots;
    start = tab + 1;
  }
}

std::string Join_Fields(std::span<const std::string> fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += '\t';
    line += Single_Field_Text(fields[i]);
  }
  return line;
}

std::string Single_Field_Text(std::string_view value) {
  return Replace_With_Blank(value, false);
}

std::string Single_Line_Text(std::string_view value) {
  return Replace_With_Blank(value, true);
}

}  // namespace core
