// The system-file reader on any bytes: at most 22 values, each a whole line
// judged alone as the file holds it; a drive or folder line read and written
// back with no edits keeps its bytes.
#include "core/settings_files.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> lines = core::split_lines(std::string_view(reinterpret_cast<const char*>(data), size));
  const core::System_Read read = core::Read_System_Lines(lines);
  FUZZ_CHECK(read.values.size() <= static_cast<std::size_t>(core::System_Value_Count));
  FUZZ_CHECK(read.complete() == (lines.size() >= static_cast<std::size_t>(core::System_Value_Count)));
  for (std::size_t i = 0; i < read.values.size(); ++i) {
    FUZZ_CHECK(read.values[i] == lines[i]);
    const int n = static_cast<int>(i) + 1;
    const core::System_Line line = core::Read_System_Line(n, lines[i]);
    FUZZ_CHECK(line.disk.empty() || line.disk == lines[i]);
    if (n <= core::System_Folder_Count) FUZZ_CHECK(core::System_Line_Bytes(line) == lines[i]);
  }
  return 0;
}
