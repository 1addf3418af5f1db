#pragma once
// A running main window on the headless desktop with a data folder of its
// own, for the tests of the budget files: the data-files screen is opened as
// the user opens it, and every message box is recorded.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/new_mainform.h"
#include "files/form_files.h"
#include "forms/forms.h"
#include "forms/headless/headless_desktop.h"

namespace files_test {

namespace fs = std::filesystem;

// Records every message box; questions take the queued answers, Yes when none is queued.
class Recording_Driver : public forms::HeadlessDriver {
 public:
  std::vector<std::string> shown;
  std::deque<forms::Answer> answers;
  /// Called as each box shows, to see what the program had done by then.
  std::function<void(const std::string& text)> when_shown;
  forms::Answer on_message_box(const std::string& text, forms::MessageKind kind) override {
    shown.push_back(text);
    if (when_shown) when_shown(text);
    if (kind == forms::MessageKind::Ok) return forms::Answer::Ok;
    if (answers.empty()) return forms::Answer::Yes;
    const forms::Answer a = answers.front();
    answers.pop_front();
    return a;
  }
  /// The file a file dialog answers with; none cancels it.
  std::optional<std::string> dialog_file;
  forms::FileDialogResult on_file_dialog(const forms::FileDialogRequest&) override {
    forms::FileDialogResult answer;
    answer.cancelled = !dialog_file;
    if (dialog_file) answer.file = disk::FilePath::on_disk(*dialog_file);
    return answer;
  }
  // A modal window stays open on top; the test drives it and closes it.
  void on_run_modal(forms::Form&) override {}
};

inline std::string Make_Temp_Dir() {
  std::string pattern = (fs::temp_directory_path() / "quandor-files-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
  return pattern;
}

inline std::string Cr_Lf(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) out += line + "\r\n";
  return out;
}

class Files_Window_Test : public testing::Test {
 protected:
  Files_Window_Test() : dir(Make_Temp_Dir()), data(dir + "/data") {
    fs::create_directory(data);
    std::vector<std::string> system(22, "/");
    system[7] = data;  // Data_Path
    system[18] = system[19] = "N/A";
    Write_File(dir + "/QD3_System.txt", Cr_Lf(system));
    Write_File(dir + "/QD3_Options.txt", Cr_Lf(std::vector<std::string>(12, " 1 ")));
    desktop.set_driver(&driver);
    app = std::make_unique<forms::Application>(desktop, dir);
    main = &app->load<quandor::New_MainForm>();
    app->show(*main);
  }
  ~Files_Window_Test() override {
    app.reset();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  static void Write_File(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
  }
  static std::string Read_File(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  /// The data-files screen as the picture "Data" opens it.
  quandor::Form_files& Screen() {
    main->Image_Files_Click();
    auto* screen = app->find<quandor::Form_files>();
    if (!screen) throw std::runtime_error("the data-files screen did not open");
    return *screen;
  }
  bool Screen_Open() const { return app->find<quandor::Form_files>() != nullptr; }

  void Save_As(const std::string& name) {
    quandor::Form_files& s = Screen();
    s.Text_Filename.set_text(name);
    s.Command_Save_Click();
  }
  void Open(const std::string& name) {
    quandor::Form_files& s = Screen();
    s.Text_Filename.set_text(name);
    s.Command_Open_Click();
  }
  /// Every text of the budget different, so a value in a wrong place shows:
  /// cells "A3.7", results "R1.4", header and equation texts, remarks "remark j".
  void Fill_Distinct_Budget(int remark_lines) {
    forms::AppState& s = app->state;
    s.Header_Name = "Name";
    s.Header_Parameter = "Parameter";
    s.Header_Nominal = "Nominal";
    s.Header_Primary_Equip = "Primary";
    s.Header_Personnel = "Personnel";
    s.Header_Date = "Date";
    s.Header_Units = "Units";
    for (int i = 1; i <= 6; ++i) s.Header_Ancillary[static_cast<std::size_t>(i)] = "Anc " + std::to_string(i);
    main->Text_Equation.set_caption("Y = X1 + X2");
    for (int r = 1; r <= 20; ++r)
      for (int c = 1; c <= 10; ++c) {
        main->Grid_Type_A.set_text(r, c, Cell('A', r, c));
        main->Grid_Type_B.set_text(r, c, Cell('B', r, c));
      }
    for (int r = 1; r <= 3; ++r)
      for (int c = 1; c <= 3; ++c) main->Grid_Results.set_text(r, c, Cell('R', r, c));
    for (int c = 4; c <= 7; ++c) main->Grid_Results.set_text(1, c, Cell('R', 1, c));
    s.Remarks_Text.clear();
    for (int j = 1; j <= remark_lines; ++j) s.Remarks_Text += (j > 1 ? "\n" : "") + ("remark " + std::to_string(j));
  }
  static std::string Cell(char grid, int row, int col) {
    return std::string(1, grid) + std::to_string(row) + "." + std::to_string(col);
  }

  /// The messages shown since the last call.
  std::vector<std::string> Messages() {
    std::vector<std::string> out = std::move(driver.shown);
    driver.shown.clear();
    return out;
  }

  std::string dir, data;
  Recording_Driver driver;
  forms::HeadlessDesktop desktop;
  std::unique_ptr<forms::Application> app;
  quandor::New_MainForm* main = nullptr;
};

}  // namespace files_test
