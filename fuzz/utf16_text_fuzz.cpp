// UTF-16 text (a spreadsheet's "Unicode text") converted a piece at a time on
// any bytes: the first byte chooses the byte order and where the text is cut
// into two pieces. Wherever it is cut the result is the same well-formed
// UTF-8, which the code page takes without a fault. Bytes that the reader
// takes for UTF-16 without a mark (their NULs all in one byte of a unit, a
// line end among their units) give a text with a line end and no NUL in it,
// and are judged so wherever they are cut into two pieces.
#include "core/codepage.h"
#include "fuzz_input.h"

namespace {
std::string Converted(std::string_view bytes, bool big_endian, std::size_t cut) {
  core::Utf16_To_Utf8 convert(big_endian);
  std::string out;
  convert.feed(bytes.substr(0, cut), out);
  convert.feed(bytes.substr(cut), out);
  convert.finish(out);
  return out;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool big_endian = data[0] & 1;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::size_t cut = bytes.empty() ? 0 : data[0] % (bytes.size() + 1);
  const std::string whole = Converted(bytes, big_endian, bytes.size());
  FUZZ_CHECK(Converted(bytes, big_endian, cut) == whole);
  FUZZ_CHECK(core::is_valid_utf8(whole));
  // Every code unit gives one to three bytes, and a pair four for its two.
  FUZZ_CHECK(whole.size() <= 3 * ((bytes.size() + 1) / 2));
  bool substituted = false;
  const std::string shown = core::utf8_to_cp1252(whole, substituted);
  FUZZ_CHECK(shown.size() <= whole.size());
  const core::Utf16_Order order = core::Unmarked_Utf16_Order(bytes);
  core::Unmarked_Utf16_Judge judge;
  judge.feed(bytes.substr(0, cut));
  judge.feed(bytes.substr(cut));
  FUZZ_CHECK(judge.order() == order);
  if (order != core::Utf16_Order::None) {
    const std::string text = Converted(bytes, order == core::Utf16_Order::Big_Endian, bytes.size());
    FUZZ_CHECK(text.find_first_of("\r\n") != std::string::npos);
    FUZZ_CHECK(text.find('\0') == std::string::npos);
  }
  return 0;
}
