#pragma once
// What a test sets up of the world outside the program (today's date, the
// screen, a printer, other programs' windows) and what the program did to it
// (beeps, the pointer, printed lines, programs started, keystrokes sent). The
// headless desktop keeps one; so does the Qt desktop of a scenario run, so
// both fronts of a script read the same record.
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "forms/desktop.h"

namespace forms {

struct DesktopLog {
  // ---- the world a test sets up ----
  std::string date = "12/14/2026";
  int screen_width_px = 800;
  int screen_height_px = 600;
  DefaultPrinter printer;
  /// Titles of other programs' windows that pretend to be open.
  std::set<std::string> open_windows;
  /// Program files (as the file system names them) that are there but whose
  /// start fails, with the system's words for why.
  std::map<std::string, std::string> unstartable;
  /// Program files whose every start runs and then ends at once, as told here
  /// (an exit status and what it wrote on its standard error).
  std::map<std::string, ProgramEnd> ending;

  // ---- what the program did ----
  int beeps = 0;
  Pointer pointer = Pointer::Default;
  std::vector<Pointer> pointers;
  std::vector<std::string> printed;
  int documents = 0;
  std::vector<LaunchRequest> launches;
  std::vector<std::string> activated;
  std::vector<std::string> sent_keys;
  /// Starts whose program has ended (one of `ending`), not yet told to the
  /// program: the desktop tells them when the event loop next runs.
  std::vector<std::pair<LaunchRequest, ProgramEnd>> ended;

  void record_pointer(Pointer p) {
    pointer = p;
    pointers.push_back(p);
  }
  /// A program is started only when it and its working folder exist, as on
  /// the desktop, and it is not one of the unstartable; one of `ending` ends.
  LaunchResult record_launch(const LaunchRequest& request);
  /// Brings a pretended window to the front; false when none has the title.
  bool record_activation(const std::string& title);
  /// The starts that have ended since the last call, in order.
  std::vector<std::pair<LaunchRequest, ProgramEnd>> take_ended();
};

}  // namespace forms
