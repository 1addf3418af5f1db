// The older-layout reader on any bytes: it never fails, and what it reads is
// saved as a complete tagged file.
#include <algorithm>

#include "core/uncert_file.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> lines = Fuzz_Lines(data, size);
  const core::Budget_Data read = core::Read_Old_Uncert_File(lines);
  // Only the first ten lines of each type exist in this layout.
  for (std::size_t row = 10; row < 20; ++row) {
    for (const std::string& cell : read.type_a[row]) FUZZ_CHECK(cell.empty());
    for (const std::string& cell : read.type_b[row]) FUZZ_CHECK(cell.empty());
  }
  FUZZ_CHECK(read.equation.empty() && read.header.Header_Units.empty() && read.results[0][6].empty());
  const std::vector<std::string> written = core::Uncert_File_Lines(read);
  // 40 remark lines at least, and every one read.
  const auto remark_lines = std::count(read.remarks.begin(), read.remarks.end(), '\n');
  FUZZ_CHECK(written.size() == 46 + std::max<std::size_t>(40, static_cast<std::size_t>(remark_lines)));
  FUZZ_CHECK(core::Read_Tagged_Uncert_File(written).complete());
  return 0;
}
