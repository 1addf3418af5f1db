#pragma once
// The bytes a fuzzer hands over, cut into lines as the program's line files
// cut a file (CR LF, a lone CR, or the end of the file).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/line_text.h"

inline std::vector<std::string> Fuzz_Lines(const std::uint8_t* data, std::size_t size) {
  return core::split_lines(std::string_view(reinterpret_cast<const char*>(data), size));
}

// Stops the run with the fuzzer's crash report when a property does not hold.
#define FUZZ_CHECK(condition) \
  do {                        \
    if (!(condition)) __builtin_trap(); \
  } while (false)
