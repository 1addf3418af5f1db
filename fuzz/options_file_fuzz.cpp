// The options-file reader on any bytes: twelve values at most, and what it
// reads is written back as lines that read the same.
#include "core/settings_files.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> lines = Fuzz_Lines(data, size);
  const core::Options_Read read = core::Read_Options_Lines(lines);
  FUZZ_CHECK(read.lines_read >= 0 && read.lines_read <= core::Options_Count);
  FUZZ_CHECK(read.ended_early() == (lines.size() < static_cast<std::size_t>(core::Options_Count)));
  const core::Options_Read again = core::Read_Options_Lines(core::Options_File_Lines(read.values));
  FUZZ_CHECK(!again.ended_early() && again.values == read.values);
  return 0;
}
