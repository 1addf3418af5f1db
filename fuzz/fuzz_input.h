#pragma once
// The bytes a fuzzer hands over, cut into lines as the program's line files
// cut a file (CR LF, a lone CR, a lone LF, or the end of the file) and taken
// as the line-file layer takes them: a file that is valid UTF-8 with a
// non-ASCII character is converted to the code page, its byte-order mark
// skipped.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/codepage.h"
#include "core/line_text.h"

inline std::vector<std::string> Fuzz_Lines(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  core::Utf8_Check check;
  check.feed(bytes);
  if (!check.valid() || !check.has_non_ascii()) return core::split_lines(bytes);
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  std::vector<std::string> lines = core::split_lines(bytes);
  for (std::string& line : lines) line = core::utf8_to_cp1252(line);
  return lines;
}

// Stops the run with the fuzzer's crash report when a property does not hold.
#define FUZZ_CHECK(condition) \
  do {                        \
    if (!(condition)) __builtin_trap(); \
  } while (false)
