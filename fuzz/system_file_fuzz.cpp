// The system-file reader on any bytes: at most 22 values, each a whole line.
#include "core/settings_files.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> lines = Fuzz_Lines(data, size);
  const core::System_Read read = core::Read_System_Lines(lines);
  FUZZ_CHECK(read.values.size() <= static_cast<std::size_t>(core::System_Value_Count));
  FUZZ_CHECK(read.complete() == (lines.size() >= static_cast<std::size_t>(core::System_Value_Count)));
  for (std::size_t i = 0; i < read.values.size(); ++i) FUZZ_CHECK(read.values[i] == lines[i]);
  return 0;
}
