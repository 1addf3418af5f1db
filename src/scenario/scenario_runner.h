#pragma once
// Runs scenario scripts against the program. A modal window or message box
// that opens while a line runs consumes the following lines until it closes,
// so a script reads in the order a person acts. What each line means is
// decided here once; a front (headless, or the real Qt widgets) carries the
// actions to the program and reads back what it shows.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/desktop.h"
#include "scenario/script_line.h"

namespace forms {
class Application;
class Grid;
class Control;
class Form;
}  // namespace forms

namespace scenario {

class Scenario_Front;

struct Scenario_Result {
  bool ok = true;
  /// "name:line: what did not hold", one per failure (a script stops at its first).
  std::vector<std::string> failures;
};

/// A line that does not hold; carries "name:line: what".
struct Script_Failure {
  std::string message;
};

class Scenario_Runner {
 public:
  using Starter = std::function<void(forms::Application&)>;

  /// Runs a script file headless in a fresh temporary application directory.
  static Scenario_Result run_file(const std::string& path);
  /// Runs a script's text (UTF-8) headless likewise; name labels the failures.
  static Scenario_Result run_text(const std::string& text, const std::string& name);
  /// The same with another program to start (tests of the runner use small windows of their own).
  static Scenario_Result run_text(const std::string& text, const std::string& name, const Starter& start);
  /// Runs a script's text through a front, starting the program with `start`.
  static Scenario_Result run_text(const std::string& text, const std::string& name, Scenario_Front& front,
                                  const Starter& start);
  /// The text of a script file; nullopt (and the failure) when it cannot be read.
  static std::optional<std::string> read_script(const std::string& path, Scenario_Result& failure);
  /// Starts the program itself.
  static void start_program(forms::Application& app);

  Scenario_Runner(std::string name, std::string app_dir, Starter start, Scenario_Front& front);
  ~Scenario_Runner();

  // ---- for the fronts ----
  /// The name that labels the script's failures.
  const std::string& name() const { return name_; }
  /// The next line must answer a message box with this text (as the front
  /// shows it); returns the answer, or throws Script_Failure.
  forms::Answer answer_message_box(const std::string& shown_text, forms::MessageKind kind);
  /// The next line must answer a file dialog.
  forms::FileDialogResult answer_file_dialog(const forms::FileDialogRequest& request);
  /// Runs the following lines until the modal window is hidden or unloaded.
  void drive_modal(forms::Form& form);
  /// A failure met where no exception may pass (inside the window system's
  /// own event handling): the run stops once the current line returns.
  void record_failure(std::string message);
  bool failed() const { return failure_.has_value(); }
  /// Whether every line has been run.
  bool at_end() const;

 private:
  Scenario_Result run(const std::vector<Script_Line>& lines);
  void execute(const Script_Line& line);
  void act(const Script_Line& line);
  const Script_Line* next_line();
  [[noreturn]] void fail(const Script_Line& line, const std::string& what);
  forms::Form& form_named(const Script_Line& line, const std::string& name);
  forms::Control& control_named(const Script_Line& line, const std::string& ref);
  void expect(const Script_Line& line);
  void expect_log(const Script_Line& line);
  std::string text_of(const Script_Line& line, const std::string& ref);
  // The words of a line, checked: a whole number, a quoted text (in the
  // program's code page), yes or no, a grid.
  int arg_number(const Script_Line& line, std::size_t i);
  std::string arg_text(const Script_Line& line, std::size_t i);
  /// A quoted text as the bytes of a file (file_bytes).
  std::string arg_file_bytes(const Script_Line& line, std::size_t i);
  bool arg_yes_no(const Script_Line& line, std::size_t i);
  forms::Grid& grid_named(const Script_Line& line, const std::string& ref);
  struct Window_Rect {
    int left, top, width, height;
  };
  Window_Rect window_rect(forms::Control& c);
  std::string path_in_app_dir(const std::string& name) const;
  std::string disk_path_arg(const Script_Line& line, std::size_t i);
  /// The path the line's first text names, its folders made and nothing
  /// left under the name, for a special file to be made there.
  std::string name_made_free(const Script_Line& line);
  std::string relative_to_app_dir(const std::string& path) const;
  /// An expected text with every "<APPDIR>" replaced by the run's application
  /// directory, for texts that hold a full path the program built: as the
  /// program shows it, or as the file system names it (in a file's bytes).
  enum class App_Dir_As { Shown, On_Disk };
  std::string with_app_dir(std::string text, App_Dir_As as) const;

  std::string name_;
  std::string app_dir_;
  bool app_dir_moved_ = false;  // by an appdir line
  Starter start_;
  Scenario_Front& front_;
  std::unique_ptr<forms::Application> app_;
  const std::vector<Script_Line>* lines_ = nullptr;
  std::size_t next_ = 0;
  int beeps_seen_ = 0;
  std::optional<std::string> failure_;
  // The pipes the script made, held open until the run ends.
  std::vector<int> pipe_ends_;
};

}  // namespace scenario
