#pragma once
// The desktop services on Qt: real message boxes, pointer, clock, clipboard,
// printer, file dialogs and outside programs; one window per loaded form and a
// nested event loop per modal form.
#include <QElapsedTimer>
#include <QObject>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "forms/desktop.h"
#include "qtui/close_requests.h"
#include "qtui/minimise_with_owners.h"
#include "qtui/print_document.h"
#include "qtui/program_watcher.h"
#include "qtui/shows_without_keyboard.h"
#include "qtui/user_time.h"
#include "qtui/wm_answers.h"
#include "qtui/workspace_with_owners.h"

class QEventLoop;
class QMessageBox;
class QWidget;

namespace forms {
class Application;
}

namespace qtui {

class FormWindow;

/// Answers that a test gives in place of a person. Production code never sets them.
struct DesktopTestHooks {
  std::function<forms::Answer(const std::string& text, forms::MessageKind kind)> message_box;
  std::function<forms::FileDialogResult(const forms::FileDialogRequest& request)> file_dialog;
  /// Called when a modal window has been shown, before its event loop runs.
  std::function<void(forms::Form& form)> modal_shown;
  /// Printouts go into this PDF file (an A4 page whose printable area lies
  /// `pdf_printable_margin` points inside its edges) instead of to a printer.
  std::string print_to_pdf;
  double pdf_printable_margin = 18;
  /// Printouts go to this queue of the printing system instead of the default printer.
  std::string printer_queue;
  /// Called with each real message box before its loop runs, so a test can
  /// find it on the screen and press its button from inside that loop.
  std::function<void(QMessageBox& box)> message_box_shown;
  /// Answers in place of starting an outside program.
  std::function<forms::LaunchResult(const forms::LaunchRequest& request)> launch;
  /// Called on the event loop when a program the desktop started has ended,
  /// before whoever started it hears of it.
  std::function<void(const forms::ProgramEnd& end)> program_ended;
  /// The printing system's printers in place of those CUPS knows.
  std::function<SystemPrinters()> printers;
  /// A printer in place of the default one: takes a finished document (true: printed).
  std::function<bool(const std::vector<std::string>& lines)> print;
  /// Runs in place of a pause's wait (the user's input must still wait meanwhile).
  std::function<void(double seconds)> pause;
};

class QtDesktop : public forms::Desktop {
 public:
  QtDesktop();
  ~QtDesktop() override;
  QtDesktop(const QtDesktop&) = delete;
  QtDesktop& operator=(const QtDesktop&) = delete;

  void beep() override;
  void set_pointer(forms::Pointer p) override;
  double clock_seconds() override;
  void pause(double seconds) override;
  std::string short_date() override;
  int screen_width() override;
  int screen_height() override;

  void clipboard_clear() override;
  void clipboard_set_text(const std::string& text) override;
  std::string clipboard_text() override;
  void clipboard_set_picture(const std::string& png_bytes) override;
  std::string selection_text() override;

  forms::DefaultPrinter default_printer() override;
  void print_line(const std::string& line) override;
  void end_document() override;

  forms::LaunchResult launch(const forms::LaunchRequest& request) override;
  bool activate_window(const std::string&) override { return false; }
  void send_keys(const std::string&, bool) override {}

  void run_modal(forms::Form& form) override;
  void do_events() override;
  void form_loaded(forms::Form& form) override;
  void form_shown(forms::Form& form) override;
  void form_hidden(forms::Form& form) override;
  void form_unloading(forms::Form& form) override;
  void focus_changed(forms::Control* control) override;
  void quit() override;

  /// The window of a loaded form, or null.
  FormWindow* window_of(const forms::Form& form) const;
  /// The window that owns what opens over `above` now (a window shown
  /// modally; null for a message box or file dialog): the nearest window
  /// below it among the modal ones that shows, else the window without
  /// modality that shows (the main window, or the start window before it;
  /// of two, the one loaded last).
  FormWindow* window_below(const forms::Form* above) const;
  /// True while the desktop itself moves Qt's focus (a focus-in then is no user action).
  bool moving_focus() const { return moving_focus_; }
  bool quitting() const { return quitting_; }
  /// Waits for the window manager's turn on a window.
  WmAnswers& wm_answers() { return wm_answers_; }
  /// Detaches and destroys every window; called before the forms go away.
  void release_windows();

  DesktopTestHooks test_hooks;
  /// Every message box text shown or answered, in order (a test reads it).
  std::vector<std::string> message_log;
  /// The beeps the program has rung (a test counts them).
  int beeps = 0;

 protected:
  forms::Answer show_message_box(const std::string& text, forms::MessageKind kind) override;
  forms::FileDialogResult show_file_dialog(const forms::FileDialogRequest& request) override;
  /// A program the desktop started has ended (on the event loop): whoever
  /// started it hears whether it could not run, while the program has its
  /// windows.
  void program_ended(const forms::LaunchRequest& request, const forms::ProgramEnd& end);

 private:
  void end_modal_loops(const forms::Form& form);
  void release(FormWindow* window);
  void destroy_released();
  /// Counts the nested event loops the program runs (modal windows, message
  /// boxes, dialogs, DoEvents, pauses): windows go away only outside them all.
  class NestedLoop {
   public:
    explicit NestedLoop(QtDesktop& desktop);
    ~NestedLoop();
    NestedLoop(const NestedLoop&) = delete;
    NestedLoop& operator=(const NestedLoop&) = delete;

   private:
    QtDesktop& desktop_;
  };
  void activate_active_window();

  QObject context_;  // owner of deferred calls, so none outlives the desktop
  ProgramWatcher programs_{context_, [this](const forms::LaunchRequest& request, const forms::ProgramEnd& end) {
    program_ended(request, end);
  }};
  WmAnswers wm_answers_;
  MinimiseWithOwners minimise_with_owners_{wm_answers_};  // a chain of windows goes to the task bar whole
  WorkspaceWithOwners workspace_with_owners_{wm_answers_};  // and to another workspace
  CloseRequests close_requests_;  // one close request of a window decided at a time
  UserTime user_time_;  // a window opened by the user carries the time of the user's action
  ShowsWithoutKeyboard shows_without_keyboard_{wm_answers_, user_time_};  // and takes no keyboard from another program
  QElapsedTimer clock_;
  std::map<const forms::Form*, FormWindow*> windows_;
  // Windows of unloaded forms, hidden and detached, waiting to be destroyed.
  std::vector<FormWindow*> released_;
  int nested_loops_ = 0;
  std::vector<std::pair<const forms::Form*, QEventLoop*>> modal_loops_;
  std::vector<std::string> print_lines_;
  forms::Application* app_ = nullptr;
  bool pointer_overridden_ = false;
  bool moving_focus_ = false;
  bool quitting_ = false;
  bool windows_released_ = false;
};

}  // namespace qtui
