// The tagged budget-file reader on any bytes. Whatever it reads, the writer
// must make a file of it that reads back complete and equal.
#include <algorithm>

#include "core/uncert_file.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> lines = Fuzz_Lines(data, size);
  const core::Tagged_Read_Result read = core::Read_Tagged_Uncert_File(lines);
  FUZZ_CHECK(read.complete() == (read.stopped_at_line == 0));
  FUZZ_CHECK(read.complete() || (read.stopped_at_line >= 2 && read.stopped_at_line <= 46));

  const std::vector<std::string> written = core::Uncert_File_Lines(read.data);
  // 40 remark lines at least, and every one read.
  const auto remark_lines = std::count(read.data.remarks.begin(), read.data.remarks.end(), '\n');
  FUZZ_CHECK(written.size() == 46 + std::max<std::size_t>(40, static_cast<std::size_t>(remark_lines)));
  for (const std::string& line : written) FUZZ_CHECK(line.find_first_of("\r\n") == std::string::npos);
  const core::Tagged_Read_Result again = core::Read_Tagged_Uncert_File(written);
  FUZZ_CHECK(again.complete());
  // Written once more, the budget gives the same lines: a save is stable.
  FUZZ_CHECK(core::Uncert_File_Lines(again.data) == written);
  return 0;
}
