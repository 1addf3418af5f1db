#include "core/save_copy_mark.h"

#include <charconv>
#include <cstdio>
#include <type_traits>

namespace core {

namespace {

constexpr std::string_view kHeading = "quandor copy of old bytes 1\n";

// A decimal or hexadecimal field "NAME=VALUE\n" at the front of `text`,
// taken off it; nullopt unless it is exactly that, digits only, in range.
template <class Number>
std::optional<Number> take_field(std::string_view& text, std::string_view name, int base) {
  if (text.substr(0, name.size()) != name || text.substr(name.size(), 1) != "=") return std::nullopt;
  text.remove_prefix(name.size() + 1);
  const std::size_t end = text.find('\n');
  if (end == std::string_view::npos || end == 0) return std::nullopt;
  const std::string_view digits = text.substr(0, end);
  // Plain digits only (from_chars would take a "-" into an unsigned field's
  // signed twin); a signed field may lead with one "-".
  const std::size_t first = std::is_signed_v<Number> && digits[0] == '-' ? 1 : 0;
  if (first == digits.size() ||
      digits.find_first_not_of(base == 16 ? "0123456789abcdef" : "0123456789", first) != std::string_view::npos)
    return std::nullopt;
  Number value{};
  const auto [at, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  if (error != std::errc() || at != digits.data() + digits.size()) return std::nullopt;
  text.remove_prefix(end + 1);
  return value;
}

}  // namespace

Byte_Sum& Byte_Sum::add(std::string_view bytes) {
  for (const char c : bytes) {
    hash_ ^= static_cast<unsigned char>(c);
    hash_ *= 1099511628211ull;
  }
  return *this;
}

std::string Sum_Text(std::uint64_t sum) {
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(sum));
  return hex;
}

std::string Copy_Mark_Text(const Copy_Mark& mark) {
  std::string text(kHeading);
  const auto field = [&text](std::string_view name, const std::string& value) {
    text.append(name).append("=").append(value).append("\n");
  };
  field("device", std::to_string(mark.file.device));
  field("inode", std::to_string(mark.file.inode));
  field("born", std::to_string(mark.file.born_seconds));
  field("born-ns", std::to_string(mark.file.born_nanoseconds));
  field("length", std::to_string(mark.old_bytes.length));
  field("sum", Sum_Text(mark.old_bytes.sum));
  field("new-length", std::to_string(mark.new_bytes.length));
  field("new-sum", Sum_Text(mark.new_bytes.sum));
  return text + "path=" + mark.path;
}

std::optional<Copy_Mark> Parse_Copy_Mark(std::string_view text) {
  if (text.substr(0, kHeading.size()) != kHeading) return std::nullopt;
  text.remove_prefix(kHeading.size());
  const auto device = take_field<std::uint64_t>(text, "device", 10);
  const auto inode = device ? take_field<std::uint64_t>(text, "inode", 10) : std::nullopt;
  const auto born = inode ? take_field<std::int64_t>(text, "born", 10) : std::nullopt;
  const auto born_ns = born ? take_field<std::uint32_t>(text, "born-ns", 10) : std::nullopt;
  const auto length = born_ns ? take_field<std::uint64_t>(text, "length", 10) : std::nullopt;
  const auto sum = length ? take_field<std::uint64_t>(text, "sum", 16) : std::nullopt;
  const auto new_length = sum ? take_field<std::uint64_t>(text, "new-length", 10) : std::nullopt;
  const auto new_sum = new_length ? take_field<std::uint64_t>(text, "new-sum", 16) : std::nullopt;
  if (!new_sum || text.substr(0, 5) != "path=" || text.size() == 5 || text.find('\0') != std::string_view::npos)
    return std::nullopt;
  return Copy_Mark{{*device, *inode, *born, *born_ns}, {*length, *sum}, {*new_length, *new_sum},
                   std::string(text.substr(5))};
}

}  // namespace core
