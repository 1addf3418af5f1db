// Reading a text file through the line-file layer in each encoding it knows:
// code page bytes, UTF-8 and UTF-16 (either order), the same 100 000 lines of
// a spreadsheet text each time, so the cost of converting is the difference.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "disk/line_files.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLines = 100000;
const std::u16string kRow = u"Repeatability \u00B5m\t0.000123\tNorm\t9\t2\t0.0000615\t3.78E-09\r\n";

std::string Utf16_Bytes(bool big_endian) {
  std::string bytes = big_endian ? "\xFE\xFF" : "\xFF\xFE";
  for (int i = 0; i < kLines; ++i)
    for (const char16_t unit : kRow) {
      const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
      bytes += big_endian ? std::string{high, low} : std::string{low, high};
    }
  return bytes;
}

std::string Repeated(const std::string& row) {
  std::string bytes;
  for (int i = 0; i < kLines; ++i) bytes += row;
  return bytes;
}

// The four files in a folder of their own, written once.
class Files {
 public:
  Files() {
    std::string pattern = (fs::temp_directory_path() / "quandor-lines-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    dir = pattern;
    put("bytes.txt", Repeated("Repeatability \xB5m\t0.000123\tNorm\t9\t2\t0.0000615\t3.78E-09\r\n"));
    put("utf8.txt", Repeated("Repeatability \xC2\xB5m\t0.000123\tNorm\t9\t2\t0.0000615\t3.78E-09\r\n"));
    put("utf16le.txt", Utf16_Bytes(false));
    put("utf16be.txt", Utf16_Bytes(true));
  }
  ~Files() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  void put(const std::string& name, const std::string& bytes) { std::ofstream(dir + "/" + name, std::ios::binary) << bytes; }
  std::string dir;
};

Files& The_Files() {
  static Files files;
  return files;
}

void Read_All(benchmark::State& state, const char* name) {
  disk::LineFiles files(The_Files().dir);
  for (auto _ : state) {
    auto lines = files.read_lines(name, 0, kLines);
    if (!lines || lines->size() != kLines) state.SkipWithError("the file did not read whole");
    benchmark::DoNotOptimize(lines);
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}

void BM_Read_Code_Page_Bytes(benchmark::State& state) { Read_All(state, "bytes.txt"); }
void BM_Read_Utf8(benchmark::State& state) { Read_All(state, "utf8.txt"); }
void BM_Read_Utf16_Little_Endian(benchmark::State& state) { Read_All(state, "utf16le.txt"); }
void BM_Read_Utf16_Big_Endian(benchmark::State& state) { Read_All(state, "utf16be.txt"); }
BENCHMARK(BM_Read_Code_Page_Bytes);
BENCHMARK(BM_Read_Utf8);
BENCHMARK(BM_Read_Utf16_Little_Endian);
BENCHMARK(BM_Read_Utf16_Big_Endian);

}  // namespace
