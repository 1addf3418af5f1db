/*
 * Builds and reads the stored texts of copy marks and copy pointers, and computes the byte sums
 * they carry. Each text is a heading line, then "name=value" lines in a fixed order, then one last
 * field with no line end that holds a path. A parser takes fields off the front of a string_view
 * one at a time. Each step runs only when the step before it succeeded, and any deviation gives
 * nullopt. Marks and pointers share the four length and sum lines through put_bytes and
 * take_bytes, so both layouts keep those fields in the same order.
 */
#include "core/save_copy_mark.h"

#include <charconv>
#include <cstdio>
#include <type_traits>

namespace core {

namespace {

// Both headings are matched byte for byte, line end included, so a text with any other heading
// line is refused.
constexpr std::string_view kHeading = "quandor copy of old bytes 1\n";
constexpr std::string_view kPointer_Heading = "quandor copy of this file 1\n";

// A decimal or hexadecimal field "NAME=VALUE\n" at the front of `text`,
// taken off it; nullopt unless it is exactly that, digits only, in range.
template <class Number>
std::optional<Number> take_field(std::string_view& text, std::string_view name, int base) {
  // The second substr runs only once the first has matched, so the text is then at least
  // name.size() long and the position cannot lie past its end, where substr would throw.
  if (text.substr(0, name.size()) != name || text.substr(name.size(), 1) != "=") return std::nullopt;
  text.remove_prefix(name.size() + 1);
  const std::size_t end = text.find('\n');
  // On failure the view has already lost "NAME=". Callers stop at the first nullopt, so that
  // half-taken view is never read again.
  if (end == std::string_view::npos || end == 0) return std::nullopt;
  const std::string_view digits = text.substr(0, end);
  // Plain digits only (from_chars would take a "-" into an unsigned field's
  // signed twin); a signed field may lead with one "-".
  const std::size_t first = std::is_signed_v<Number> && digits[0] == '-' ? 1 : 0;
  // A lone "-" leaves first equal to the size and is refused. So are "+5" and upper-case hex
  // digits, which leaves only the lower-case form that Sum_Text writes.
  if (first == digits.size() ||
      digits.find_first_not_of(base == 16 ? "0123456789abcdef" : "0123456789", first) != std::string_view::npos)
    return std::nullopt;
  Number value{};
  const auto [at, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  // from_chars reports a value too large for Number as an error, for example a born-ns line beyond
  // what a uint32_t holds.
  if (error != std::errc() || at != digits.data() + digits.size()) return std::nullopt;
  text.remove_prefix(end + 1);
  return value;
}

// The last field, "NAME=" and any bytes but NUL to the end; nullopt unless
// that is all there is.
std::optional<std::string> take_last_text(std::string_view text, std::string_view name) {
  // The path runs to the end of the text, so it may hold line ends. It must hold at least one
  // byte.
  if (text.substr(0, name.size()) != name || text.substr(name.size(), 1) != "=" || text.size() == name.size() + 1 ||
      text.find('\0') != std::string_view::npos)
    return std::nullopt;
  return std::string(text.substr(name.size() + 1));
}

void put_field(std::string& text, std::string_view name, const std::string& value) {
  text.append(name).append("=").append(value).append("\n");
}

void put_bytes(std::string& text, const Byte_Count_And_Sum& old_bytes, const Byte_Count_And_Sum& new_bytes) {
  put_field(text, "length", std::to_string(old_bytes.length));
  put_field(text, "sum", Sum_Text(old_bytes.sum));
  put_field(text, "new-length", std::to_string(new_bytes.length));
  put_field(text, "new-sum", Sum_Text(new_bytes.sum));
}

// The lengths and sums of old and new bytes, in their order, taken off the
// front of `text`.
bool take_bytes(std::string_view& text, Byte_Count_And_Sum& old_bytes, Byte_Count_And_Sum& new_bytes) {
  const auto length = take_field<std::uint64_t>(text, "length", 10);
  // Each field starts where the one before ended, so a field is read only after its predecessor
  // was taken.
  const auto sum = length ? take_field<std::uint64_t>(text, "sum", 16) : std::nullopt;
  const auto new_length = sum ? take_field<std::uint64_t>(text, "new-length", 10) : std::nullopt;
  const auto new_sum = new_length ? take_field<std::uint64_t>(text, "new-sum", 16) : std::nullopt;
  if (!new_sum) return false;
  // The outputs are written only once all four fields have been read.
  old_bytes = {*length, *sum};
  new_bytes = {*new_length, *new_sum};
  return true;
}

}  // namespace

Byte_Sum& Byte_Sum::add(std::string_view bytes) {
  for (const char c : bytes) {
    // The cast keeps bytes above 0x7F at 128 to 255, whatever the signedness of char, so the sum
    // does not depend on the platform.
    hash_ ^= static_cast<unsigned char>(c);
    hash_ *= 1099511628211ull;
  }
  return *this;
}

std::string Sum_Text(std::uint64_t sum) {
  char hex[17];
  // Seventeen bytes hold the 16 zero-padded digits and the terminating NUL.
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(sum));
  return hex;
}

std::string Copy_Mark_Text(const Copy_Mark& mark) {
  std::string text(kHeading);
  put_field(text, "device", std::to_string(mark.file.device));
  put_field(text, "inode", std::to_string(mark.file.inode));
  put_field(text, "born", std::to_string(mark.file.born_seconds));
  put_field(text, "born-ns", std::to_string(mark.file.born_nanoseconds));
  put_bytes(text, mark.old_bytes, mark.new_bytes);
  return text + "path=" + mark.path;
}

std::optional<Copy_Mark> Parse_Copy_Mark(std::string_view text) {
  if (text.substr(0, kHeading.size()) != kHeading) return std::nullopt;
  text.remove_prefix(kHeading.size());
  const auto device = take_field<std::uint64_t>(text, "device", 10);
  const auto inode = device ? take_field<std::uint64_t>(text, "inode", 10) : std::nullopt;
  const auto born = inode ? take_field<std::int64_t>(text, "born", 10) : std::nullopt;
  const auto born_ns = born ? take_field<std::uint32_t>(text, "born-ns", 10) : std::nullopt;
  Copy_Mark mark;
  if (!born_ns || !take_bytes(text, mark.old_bytes, mark.new_bytes)) return std::nullopt;
  std::optional<std::string> path = take_last_text(text, "path");
  if (!path) return std::nullopt;
  // Identity and path are set only after every field has parsed.
  mark.file = {*device, *inode, *born, *born_ns};
  mark.path = std::move(*path);
  return mark;
}

std::string Copy_Pointer_Text(const Copy_Pointer& pointer) {
  std::string text(kPointer_Heading);
  put_bytes(text, pointer.old_bytes, pointer.new_bytes);
  put_field(text, "earlier", pointer.earlier ? "1" : "0");
  return text + "copy=" + pointer.copy;
}

std::optional<Copy_Pointer> Parse_Copy_Pointer(std::string_view text) {
  if (text.substr(0, kPointer_Heading.size()) != kPointer_Heading) return std::nullopt;
  text.remove_prefix(kPointer_Heading.size());
  Copy_Pointer pointer;
  if (!take_bytes(text, pointer.old_bytes, pointer.new_bytes)) return std::nullopt;
  const auto earlier = take_field<unsigned>(text, "earlier", 10);
  // Only 0 or 1 is accepted; "2" is refused.
  if (!earlier || *earlier > 1) return std::nullopt;
  std::optional<std::string> copy = take_last_text(text, "copy");
  if (!copy) return std::nullopt;
  pointer.earlier = *earlier == 1;
  pointer.copy = std::move(*copy);
  return pointer;
}

}  // namespace core
