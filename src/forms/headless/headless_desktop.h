#pragma once
// The desktop without a display, for tests: every message box, beep, pointer
// change, clipboard write, printed line, launch and keystroke is logged; the
// clock is virtual; modal windows, message boxes and file dialogs are handed
// to a driver (the scenario runner, or a test) that answers them.
#include <functional>
#include <string>
#include <vector>

#include "forms/desktop.h"
#include "forms/headless/desktop_log.h"

namespace forms {

class HeadlessDriver {
 public:
  virtual ~HeadlessDriver() = default;
  virtual Answer on_message_box(const std::string& text, MessageKind kind) = 0;
  virtual FileDialogResult on_file_dialog(const FileDialogRequest& request) = 0;
  /// Drives the program until the modal window is hidden or unloaded.
  virtual void on_run_modal(Form& form) = 0;
};

struct LoggedMessage {
  std::string text;
  MessageKind kind;
  Answer answer;
};

class HeadlessDesktop : public Desktop, public DesktopLog {
 public:
  HeadlessDesktop();
  void set_driver(HeadlessDriver* driver) { driver_ = driver; }

  void beep() override { ++beeps; }
  void set_pointer(Pointer p) override { record_pointer(p); }
  double clock_seconds() override { return clock; }
  void pause(double seconds) override { clock += seconds; }
  std::string short_date() override { return date; }
  int screen_width() override { return screen_width_px * 15; }
  int screen_height() override { return screen_height_px * 15; }

  void clipboard_clear() override { clipboard.clear(); clipboard_picture.clear(); }
  void clipboard_set_text(const std::string& text) override { clipboard = text; }
  std::string clipboard_text() override { return clipboard; }
  void clipboard_set_picture(const std::string& png) override { clipboard_picture = png; }
  std::string selection_text() override { return selection; }

  DefaultPrinter default_printer() override { return printer; }
  void print_line(const std::string& line) override { printed.push_back(line); }
  void end_document() override { ++documents; }

  LaunchResult launch(const LaunchRequest& request) override { return record_launch(request); }
  bool activate_window(const std::string& title) override { return record_activation(title); }
  void send_keys(const std::string& keys, bool) override { sent_keys.push_back(keys); }

  void run_modal(Form& form) override;
  /// Runs at_do_events, once, if a test set it, then tells the program of
  /// the starts that have ended meanwhile.
  void do_events() override;

  /// What another program does the next time the program lets window events
  /// run (a save over a file it has open, say); cleared as it runs.
  std::function<void()> at_do_events;

  // ---- the rest of the log, read by tests ----
  double clock = 0;
  std::string clipboard;
  std::string clipboard_picture;
  std::string selection;
  std::vector<LoggedMessage> messages;
  std::vector<FileDialogRequest> dialogs;

 protected:
  Answer show_message_box(const std::string& text, MessageKind kind) override;
  FileDialogResult show_file_dialog(const FileDialogRequest& request) override;

 private:
  HeadlessDriver* driver_ = nullptr;
};

}  // namespace forms
