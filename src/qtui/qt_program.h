#pragma once
// One run of the program on Qt: the desktop, the application state and the
// windows, torn down in the order they depend on each other. The executable,
// the start-up benchmark and the front end's tests all start the program here.
#include <memory>
#include <string>

#include "qtui/qt_desktop.h"

namespace forms {
class Application;
}

namespace qtui {

/// The program's name, as the desktop shows it: message boxes, print jobs,
/// the task bar's name of a window without a caption.
inline constexpr char kProgramName[] = "Quandor";

/// What the program sets on the QApplication before its first window: the
/// style, the fonts of the windows, the greyed text of disabled controls, the
/// icon. Scripts run through the widgets set the same, so that they see the
/// windows as a user does. A second call changes nothing.
void install_program_look();

class QtProgram {
 public:
  /// A QApplication must exist; app_dir is the program's own folder.
  explicit QtProgram(std::string app_dir);
  ~QtProgram();
  QtProgram(const QtProgram&) = delete;
  QtProgram& operator=(const QtProgram&) = delete;

  /// Shows the start window, as the program starts.
  void start();
  QtDesktop& desktop() { return desktop_; }
  forms::Application& app() { return *app_; }

 private:
  QtDesktop desktop_;
  std::unique_ptr<forms::Application> app_;
};

}  // namespace qtui
