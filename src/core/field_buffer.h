#pragma once
// One TAB-separated record of a line file: the budget file, the summary table
// and the printed listing all put up to ten fields on a line this way.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace core {

inline constexpr int Field_Buffer_Slots = 10;

// Slots 1 to 10 of a record; slot n is element n - 1.
using Field_Buffer = std::array<std::string, Field_Buffer_Slots>;

// Splits a line at every TAB. A line of n fields fills slots 1 to n and leaves
// the others empty, so a short line never carries over fields of another line;
// an empty line is one empty field. A line of more than ten fields does not
// fit: nullopt. CR, LF and NUL are ordinary characters of a field.
std::optional<Field_Buffer> Split_Fields(std::string_view line);

// The fields joined by one TAB between neighbours (n fields, n - 1 TABs).
// Each field passes through Single_Field_Text first, so a value can never add
// a field or a line to the record.
std::string Join_Fields(std::span<const std::string> fields);

// A value as it may stand in one field of a record: TAB, CR and LF become blanks.
std::string Single_Field_Text(std::string_view value);

// A value as it may stand alone on a line: CR and LF become blanks; a TAB stays,
// since such a line is never split.
std::string Single_Line_Text(std::string_view value);

}  // namespace core
