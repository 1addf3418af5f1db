// One writer of the program run through its window, headless, for a test to
// fail at each system call it makes:
//   writer_probe APPDIR WRITER FILE
// starts the main window in the application directory APPDIR, brings the
// window of WRITER to the state its save needs, and runs the save command,
// a file dialog answered with FILE (a full path), every question with Yes.
// The windows are opened as their pictures and menu items open them, on
// whichever page of the main window they stand. The command's own calls stand between two looks at names no file has,
// which a trace of it shows. Prints every message box it showed, one a line,
// and exits 0 once the command has run; 100 for a WRITER it does not know.
// The writers: budget (the data-files screen's Save), active (the main
// window's Save Active File of a budget opened first), summary, system,
// options, deg, worksheet, readings, filter, report (the text report) and
// spreadsheet (the report and the spreadsheet text, for the spreadsheet
// program). And the readers of files the program saves: open (the
// data-files screen's Open of t.unc), import (of FILE), worksheet-open,
// deg-open, readings-open, filter-open (each of FILE), options-open,
// system-load, and start (the main window loading, which reads the system
// and options files). After its messages a reader prints what the windows
// show ("--- before" and "--- after" the command: every loaded window's
// controls and the budget), and open the budget it holds ("--- budget", as a
// save would write it).
// With QUANDOR_PROBE_HOLD_COMMAND in its environment (probe_hold.h) the
// probe, once its windows are ready, is held before it runs the command
// until the test lets it go, so that a test can act on the files meanwhile.
// With QUANDOR_PROBE_HOLD_SAVE the command's first save is held once every
// new byte is handed to the system, before anything is synced (in place:
// before the file is cut to their length), until the test lets it go.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../../disk/probe_hold.h"
#include "../../disk/save_lines.h"
#include "app/new_mainform.h"
#include "core/uncert_file.h"
#include "files/budget_transfer.h"
#include "dof/form_degree.h"
#include "dof/form_meas_stats.h"
#include "files/form_files.h"
#include "files/form_sys.h"
#include "forms/forms.h"
#include "forms/headless/headless_desktop.h"
#include "forms/user_input.h"
#include "reports/form_excel.h"
#include "tools/form_worksheet.h"

namespace {

// Answers every question with Yes and every file dialog with the file;
// a modal window stays open for the probe to act on.
class Answering_Driver : public forms::HeadlessDriver {
 public:
  explicit Answering_Driver(std::string file) : file_(std::move(file)) {}
  std::vector<std::string> shown;
  forms::Answer on_message_box(const std::string& text, forms::MessageKind kind) override {
    shown.push_back(text);
    return kind == forms::MessageKind::Ok ? forms::Answer::Ok : forms::Answer::Yes;
  }
  forms::FileDialogResult on_file_dialog(const forms::FileDialogRequest&) override {
    forms::FileDialogResult result;
    result.cancelled = false;
    result.file = disk::FilePath::on_disk(file_);
    return result;
  }
  void on_run_modal(forms::Form&) override {}

 private:
  std::string file_;
};

// Every loaded window's controls as they stand, one a line.
std::vector<std::string> shown_by(forms::Application& app) {
  std::vector<std::string> lines;
  for (forms::Form* form : app.loaded_forms())
    for (forms::Control* control : form->controls()) {
      std::string line = form->name() + "." + control->display_name() + " ";
      switch (control->kind()) {
        case forms::ControlKind::TextBox:
        case forms::ControlKind::RichTextBox: line += static_cast<forms::TextBox*>(control)->text(); break;
        case forms::ControlKind::Label: line += static_cast<forms::Label*>(control)->caption(); break;
        case forms::ControlKind::CheckBox: line += std::to_string(static_cast<forms::CheckBox*>(control)->value()); break;
        case forms::ControlKind::OptionButton:
          line += static_cast<forms::OptionButton*>(control)->value() ? "1" : "0";
          break;
        case forms::ControlKind::ComboBox: {
          const auto* combo = static_cast<forms::ComboBox*>(control);
          line += std::to_string(combo->list_index()) + " " + combo->text();
          break;
        }
        case forms::ControlKind::ListBox: line += static_cast<forms::ListBox*>(control)->text(); break;
        case forms::ControlKind::Grid: {
          const auto* grid = static_cast<forms::Grid*>(control);
          for (int r = 0; r < grid->rows(); ++r)
            for (int c = 0; c < grid->cols(); ++c) line += grid->text(r, c) + "|";
          break;
        }
        default: continue;
      }
      for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
      lines.push_back(std::move(line));
    }
  return lines;
}

template <class Window>
Window& shown(forms::Application& app) {
  Window* window = app.find<Window>();
  if (!window) {
    std::fprintf(stderr, "the window did not open\n");
    std::exit(101);
  }
  return *window;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return 100;
  const std::string writer = argv[2];
  Answering_Driver driver(argv[3]);
  forms::HeadlessDesktop desktop;
  desktop.set_driver(&driver);
  forms::Application app(desktop, argv[1]);
  forms::UserInput user(app);
  disk::SaveSeams held;
  held.at_step = [](disk::SaveStep step) {
    if (step == disk::SaveStep::NewBytesWritten) save_test::held_by_the_test();
  };
  app.files.set_save_seams(held);
  if (writer == "start") {
    save_test::held_by_the_test(save_test::kProbe_Hold_Command);
    ::access(save_test::kSave_Starts, F_OK);
    app.show(app.load<quandor::New_MainForm>());
    ::access(save_test::kSave_Ends, F_OK);
    for (const std::string& text : driver.shown) std::printf("%s\n", text.c_str());
    return 0;
  }
  auto& main = app.load<quandor::New_MainForm>();
  app.show(main);
  // A budget of its own, so that what is saved differs from any old file,
  // and what is opened from what was there.
  main.Grid_Type_A.set_text(1, 1, writer == "open" ? "before the open" : "written by the probe");
  main.Text_Description.set_text("probe");

  auto data_files = [&]() -> quandor::Form_files& {
    user.click(main.Image_Files);
    return shown<quandor::Form_files>(app);
  };
  // The budget saved on the data-files screen first, as the user does before
  // a report: the data folder is the current folder then, not the
  // application directory where the files of the command belong.
  auto budget_saved_first = [&] {
    quandor::Form_files& screen = data_files();
    screen.Text_Filename.set_text("first.unc");
    user.click(screen.Command_Save);
  };
  // Each writer: what its save needs, then the command itself.
  std::map<std::string, std::function<std::function<void()>()>> writers = {
      {"budget",
       [&] {
         quandor::Form_files& screen = data_files();
         screen.Text_Filename.set_text("t.unc");
         return [&] { user.click(screen.Command_Save); };
       }},
      {"active",
       [&] {
         quandor::Form_files& screen = data_files();
         screen.Text_Filename.set_text("t.unc");
         user.click(screen.Command_Open);
         main.Grid_Type_A.set_text(1, 1, "changed by the probe");
         return [&] { user.click(main.Command_Save_File); };
       }},
      {"summary",
       [&] {
         quandor::Form_files& screen = data_files();
         user.click(screen.Option_Directory);
         screen.Text_Filename.set_text("table.sum");
         return [&] { user.click(screen.Command_Save); };
       }},
      {"system",
       [&] {
         main.Image_System_File.raise_click();
         auto& screen = shown<quandor::Form_Sys>(app);
         return [&] { user.click(screen.Command_System); };
       }},
      {"options",
       [&] {
         budget_saved_first();
         return [&] { main.Command_Options_Save.raise_click(); };
       }},
      {"deg",
       [&] {
         main.Image_Eff_Degrees.raise_click();
         auto& screen = shown<quandor::Form_Degree>(app);
         return [&] { user.click(screen.Command_Save); };
       }},
      {"worksheet",
       [&] {
         main.Image5.raise_click();
         auto& screen = shown<quandor::Form_Worksheet>(app);
         screen.Text_1.set_text("probe remark");
         return [&] { user.click(screen.Command_Save); };
       }},
      {"readings",
       [&] {
         main.Image_Meas_Stats.raise_click();
         auto& screen = shown<quandor::Form_Meas_Stats>(app);
         screen.Text_Meas[0]->set_text("1.5");
         screen.Text_Meas[1]->set_text("2.5");
         return [&] { user.click(screen.Command_Save); };
       }},
      {"filter",
       [&] {
         main.Menu_Files_Excel.raise_click();
         auto& screen = shown<quandor::Form_Excel>(app);
         return [&] { user.click(screen.Command_Filter_Save); };
       }},
      {"report",
       [&] {
         budget_saved_first();
         return [&] { main.Menu_Reports_Write.raise_click(); };
       }},
      {"spreadsheet",
       [&] {
         budget_saved_first();
         return [&] { main.Menu_Reports_Excel.raise_click(); };
       }},
      {"open",
       [&] {
         quandor::Form_files& screen = data_files();
         screen.Text_Filename.set_text("t.unc");
         return [&] { user.click(screen.Command_Open); };
       }},
      {"import",
       [&] {
         main.Menu_Files_Excel.raise_click();
         auto& screen = shown<quandor::Form_Excel>(app);
         return [&] { user.click(screen.Command_Excel); };
       }},
      {"worksheet-open",
       [&] {
         main.Image5.raise_click();
         auto& screen = shown<quandor::Form_Worksheet>(app);
         return [&] { user.click(screen.Command_Open); };
       }},
      {"deg-open",
       [&] {
         main.Image_Eff_Degrees.raise_click();
         auto& screen = shown<quandor::Form_Degree>(app);
         return [&] { user.click(screen.Command_Open); };
       }},
      {"readings-open",
       [&] {
         main.Image_Meas_Stats.raise_click();
         auto& screen = shown<quandor::Form_Meas_Stats>(app);
         return [&] { user.click(screen.Command_Open); };
       }},
      {"filter-open",
       [&] {
         main.Menu_Files_Excel.raise_click();
         auto& screen = shown<quandor::Form_Excel>(app);
         return [&] { user.click(screen.Command_Filter_Open); };
       }},
      {"options-open", [&] { return [&] { main.Command_Options_Open.raise_click(); }; }},
      {"system-load",
       [&] {
         main.Image_System_File.raise_click();
         auto& screen = shown<quandor::Form_Sys>(app);
         return [&] { user.click(screen.Command_Load); };
       }},
  };
  const auto found = writers.find(writer);
  if (found == writers.end()) return 100;
  const std::function<void()> command = found->second();
  // What the setting up showed goes to the errors: the test wants none.
  for (const std::string& text : driver.shown) std::fprintf(stderr, "before the command: %s\n", text.c_str());
  driver.shown.clear();
  const bool reader = writer.find("open") != std::string::npos || writer == "import" || writer == "system-load";
  const std::vector<std::string> before = shown_by(app);
  save_test::held_by_the_test(save_test::kProbe_Hold_Command);
  ::access(save_test::kSave_Starts, F_OK);
  command();
  ::access(save_test::kSave_Ends, F_OK);
  for (const std::string& text : driver.shown) {
    std::string line = text;
    for (char& c : line)
      if (c == '\n' || c == '\r') c = ' ';
    std::printf("%s\n", line.c_str());
  }
  if (reader) {
    std::printf("--- before\n");
    for (const std::string& line : before) std::printf("%s\n", line.c_str());
    std::printf("--- after\n");
    for (const std::string& line : shown_by(app)) std::printf("%s\n", line.c_str());
  }
  if (writer == "open") {
    std::printf("--- budget\n");
    for (const std::string& line : core::Uncert_File_Lines(quandor::Budget_From_Main(main)))
      std::printf("%s\n", line.c_str());
  }
  return 0;
}
