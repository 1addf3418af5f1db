#pragma once
// Runs scenario scripts against the program on the headless desktop. A modal
// window or message box that opens while a line runs consumes the following
// lines until it closes, so a script reads in the order a person acts.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/headless/headless_desktop.h"
#include "scenario/script_line.h"

namespace forms {
class Application;
class Grid;
class Control;
class Form;
}  // namespace forms

namespace scenario {

struct Scenario_Result {
  bool ok = true;
  /// "name:line: what did not hold", one per failure (a script stops at its first).
  std::vector<std::string> failures;
};

class Scenario_Runner : public forms::HeadlessDriver {
 public:
  /// Runs a script file in a fresh temporary application directory.
  static Scenario_Result run_file(const std::string& path);
  /// Runs a script's text (UTF-8) likewise; name labels the failures.
  static Scenario_Result run_text(const std::string& text, const std::string& name);
  /// The same with another program to start (tests of the runner use small windows of their own).
  using Starter = std::function<void(forms::Application&)>;
  static Scenario_Result run_text(const std::string& text, const std::string& name, const Starter& start);

  Scenario_Runner(std::string name, std::string app_dir, Starter start);
  ~Scenario_Runner() override;

  forms::Answer on_message_box(const std::string& text, forms::MessageKind kind) override;
  forms::FileDialogResult on_file_dialog(const forms::FileDialogRequest& request) override;
  void on_run_modal(forms::Form& form) override;

 private:
  Scenario_Result run(const std::vector<Script_Line>& lines);
  void execute(const Script_Line& line);
  const Script_Line* next_line();
  [[noreturn]] void fail(const Script_Line& line, const std::string& what);
  forms::Form& form_named(const Script_Line& line, const std::string& name);
  forms::Control& control_named(const Script_Line& line, const std::string& ref);
  void expect(const Script_Line& line);
  std::string text_of(const Script_Line& line, const std::string& ref);
  // The words of a line, checked: a whole number, a quoted text (in the
  // program's code page), yes or no, a grid.
  int arg_number(const Script_Line& line, std::size_t i);
  std::string arg_text(const Script_Line& line, std::size_t i);
  bool arg_yes_no(const Script_Line& line, std::size_t i);
  forms::Grid& grid_named(const Script_Line& line, const std::string& ref);
  struct Window_Rect {
    int left, top, width, height;
  };
  static Window_Rect window_rect(const forms::Control& c);
  std::string path_in_app_dir(const std::string& name) const;
  std::string disk_path_arg(const Script_Line& line, std::size_t i);
  std::string relative_to_app_dir(const std::string& path) const;
  /// An expected text with every "<APPDIR>" replaced by the run's application
  /// directory, for texts that hold a full path the program built.
  std::string with_app_dir(std::string text) const;

  std::string name_;
  std::string app_dir_;
  Starter start_;
  forms::HeadlessDesktop desktop_;
  std::unique_ptr<forms::Application> app_;
  const std::vector<Script_Line>* lines_ = nullptr;
  std::size_t next_ = 0;
  int beeps_seen_ = 0;
};

}  // namespace scenario
