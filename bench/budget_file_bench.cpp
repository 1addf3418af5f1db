// Saving and opening a full budget through the main window and the data-files
// screen, beside writing and reading the same bytes with plain stdio: the
// program's own cost is the difference.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/new_mainform.h"
#include "files/form_files.h"
#include "forms/forms.h"
#include "forms/headless/headless_desktop.h"

namespace {

namespace fs = std::filesystem;

// Every message box is answered Ok when it only offers Ok and Yes otherwise, so any question asked
// during a save or an open is agreed to at once. File dialogs come back empty, and a modal run
// returns straight away.
class Yes_Driver : public forms::HeadlessDriver {
 public:
  forms::Answer on_message_box(const std::string&, forms::MessageKind kind) override {
    return kind == forms::MessageKind::Ok ? forms::Answer::Ok : forms::Answer::Yes;
  }
  forms::FileDialogResult on_file_dialog(const forms::FileDialogRequest&) override { return {}; }
  void on_run_modal(forms::Form&) override {}
};

// A running main window holding a budget with every cell and 40 remark lines
// filled, saved once as "bench.unc" in a folder of its own.
class Running_Program {
 public:
  Running_Program() {
    // mkdtemp replaces the trailing XXXXXX inside the string's own buffer, so afterwards pattern
    // holds the real folder name; the run aborts if no folder can be made, because every benchmark
    // below writes into it.
    std::string pattern = (fs::temp_directory_path() / "quandor-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    dir = pattern;
    desktop.set_driver(&driver);
    app = std::make_unique<forms::Application>(desktop, dir);
    main = &app->load<quandor::New_MainForm>();
    app->show(*main);
    // Both grids get 20 rows by 10 columns and the results grid 3 by 7, so the saved file carries
    // a full budget.
    for (int r = 1; r <= 20; ++r)
      for (int c = 1; c <= 10; ++c) {
        // Every cell is distinct: for example r = 3, c = 7 gives 307, so the cell reads "A307
        // 0.000123".
        main->Grid_Type_A.set_text(r, c, "A" + std::to_string(r * 100 + c) + " 0.000123");
        main->Grid_Type_B.set_text(r, c, "B" + std::to_string(r * 100 + c) + " 0.000456");
      }
    for (int r = 1; r <= 3; ++r)
      for (int c = 1; c <= 7; ++c) main->Grid_Results.set_text(r, c, "1.2345E-04");
    for (int j = 1; j <= 40; ++j) app->state.Remarks_Text += "Remark line number " + std::to_string(j) + "\n";
    app->state.Header_Name = "Gauge block calibration";
    main->Text_Equation.set_caption("L = Ls + d + a * (t - 20)");
    quandor::Form_files& screen = open_screen();
    screen.Text_Filename.set_text("bench.unc");
    screen.Command_Save_Click();
    // The bytes of the first save are kept so that the stdio benchmarks write and read exactly the
    // same amount, and their bytes-per-second figures compare directly with the program's own.
    std::ifstream in(dir + "/bench.unc", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    file_bytes = bytes.str();
  }
  ~Running_Program() {
    // The application is ended explicitly before its folder is removed, rather than left to member
    // destruction order.
    app.reset();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  // The data-files screen is reached the way a user reaches it, through the files picture on the
  // main window.
  quandor::Form_files& open_screen() {
    main->Image_Files_Click();
    return *app->find<quandor::Form_files>();
  }

  std::string dir;
  std::string file_bytes;
  Yes_Driver driver;
  forms::HeadlessDesktop desktop;
  std::unique_ptr<forms::Application> app;
  quandor::New_MainForm* main = nullptr;
};

// The program is built once, at its first use inside a benchmark and outside any timed loop, and
// is then shared by all the benchmarks below.
Running_Program& Program() {
  static Running_Program program;
  return program;
}

void BM_Save_Active_File(benchmark::State& state) {
  Running_Program& p = Program();
  for (auto _ : state) p.main->Command_Save_File_Click();
  // Bytes processed are iterations times the file size: 1000 saves of a 10 000-byte file count as
  // 10 000 000 bytes.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * p.file_bytes.size()));
}
BENCHMARK(BM_Save_Active_File);

// The same save into a file of two names (a hard link), which is written in
// place, its old bytes kept aside meanwhile.
void BM_Save_Active_File_In_Place(benchmark::State& state) {
  Running_Program& p = Program();
  const std::string other_name = p.dir + "/bench-link.unc";
  std::error_code ec;
  // The second name makes bench.unc a file with two names; if the link cannot be made, ec is set
  // and the benchmark is skipped.
  fs::create_hard_link(p.dir + "/bench.unc", other_name, ec);
  if (ec) {
    state.SkipWithError("this file system takes no hard link");
    return;
  }
  for (auto _ : state) p.main->Command_Save_File_Click();
  // The link is removed so that later benchmarks see the file with one name again.
  fs::remove(other_name, ec);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * p.file_bytes.size()));
}
BENCHMARK(BM_Save_Active_File_In_Place);

void BM_Open_Through_Data_Files_Screen(benchmark::State& state) {
  Running_Program& p = Program();
  for (auto _ : state) {
    // The screen is opened afresh on each pass, since the open closes it.
    quandor::Form_files& screen = p.open_screen();
    screen.Text_Filename.set_text("bench.unc");
    screen.Command_Open_Click();
    forms::Application::Dispatch settle(*p.app);  // lets the closed screen go
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * p.file_bytes.size()));
}
BENCHMARK(BM_Open_Through_Data_Files_Screen);

void BM_Stdio_Write_Same_Bytes(benchmark::State& state) {
  Running_Program& p = Program();
  const std::string path = p.dir + "/stdio.unc";
  for (auto _ : state) {
    // Opening with "wb" truncates the file, so each pass rewrites the whole file, as a save does.
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(p.file_bytes.data(), 1, p.file_bytes.size(), f);
    std::fclose(f);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * p.file_bytes.size()));
}
BENCHMARK(BM_Stdio_Write_Same_Bytes);

void BM_Stdio_Read_Same_Lines(benchmark::State& state) {
  Running_Program& p = Program();
  const std::string path = p.dir + "/bench.unc";
  // fgets splits any line longer than 4095 bytes into several entries.
  char line[4096];
  for (auto _ : state) {
    // The vector is built anew on each pass, so storing the lines is timed along with reading
    // them.
    std::vector<std::string> lines;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    while (std::fgets(line, sizeof line, f)) lines.emplace_back(line);
    std::fclose(f);
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * p.file_bytes.size()));
}
BENCHMARK(BM_Stdio_Read_Same_Lines);

}  // namespace
