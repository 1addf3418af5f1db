#pragma once
// The desktop services a window may use: message boxes, beep, pointer, clock,
// clipboard, printer, file dialogs, outside programs, and the modal loop.
// The headless backend logs and scripts them; the Qt backend makes them real.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "disk/disk_names.h"
#include "forms/control.h"

namespace forms {

class Form;

enum class MessageKind { Ok, YesNoQuestion };
enum class Answer { Ok, Yes, No };

struct FileDialogRequest {
  bool save = false;
  std::string title;
  std::string filter;        // "Text (*.txt)|*.txt|All Files (*.*)|*.*"
  int filter_index = 1;
  disk::FilePath initial_dir;
  std::string file_name;
  /// The default name as the file system holds it, when it is that of a file
  /// the window saved or opened: the dialog offers the file itself, not a
  /// name shown alike.
  std::string file_name_on_disk;
  bool overwrite_prompt = false;
};

struct FileDialogResult {
  bool cancelled = true;
  /// The file chosen, with its full path as the file system names it: the
  /// dialog's answer never passes through the code page, so it is the file
  /// the user picked even when another shows alike.
  disk::FilePath file;
  int filter_index = 1;
};

// Names as the file system holds them (LineFiles::disk_path), passed to the
// program byte for byte.
struct LaunchRequest {
  std::string program;              // full path of the program
  std::vector<std::string> args;
  std::string working_dir;
  /// Called on the event loop when the started program has ended because it
  /// could not run (core::Could_Not_Run_Reason), with the reason it wrote.
  /// A program that runs on is never waited for.
  std::function<void(const std::string& reason)> on_cannot_run = nullptr;
};

/// How a started program ended: its exit status (-1: ended by a signal, or
/// not known) and the end of what it wrote on its standard error.
struct ProgramEnd {
  int exit_status = -1;
  std::string written;
};

enum class LaunchStatus { Started, ProgramNotFound, FolderNotFound, Failed };

/// What became of a start, and for a start that failed although the program
/// file is there (no run permission, a missing interpreter, no program at
/// all in the file) the system's words for why, in the code page.
struct LaunchResult {
  LaunchResult(LaunchStatus s = LaunchStatus::Started, std::string why = {}) : status(s), reason(std::move(why)) {}
  LaunchStatus status;
  std::string reason;
};

/// What the printing system says of its default printer.
enum class PrinterState {
  Ready,           // there is one to print on
  NoneInstalled,   // no printer at all
  NoDefault,       // printers, but none chosen as the default
  DefaultMissing,  // the chosen default printer does not exist
};

struct DefaultPrinter {
  PrinterState state = PrinterState::Ready;
  std::string name;  // the default printer's name, the missing one's too (code page text)
};

class Desktop {
 public:
  virtual ~Desktop() = default;

  /// Shows a message box titled "Quandor"; Ok boxes answer Ok.
  Answer message_box(const std::string& text, MessageKind kind) {
    ++dialogs_opened_;
    return show_message_box(text, kind);
  }
  virtual void beep() = 0;
  virtual void set_pointer(Pointer p) = 0;

  /// Seconds on a monotonic clock, and a pause that handles no input meanwhile.
  virtual double clock_seconds() = 0;
  virtual void pause(double seconds) = 0;
  /// Today's date in the system's short format.
  virtual std::string short_date() = 0;
  /// The screen's size in twips.
  virtual int screen_width() = 0;
  virtual int screen_height() = 0;

  virtual void clipboard_clear() = 0;
  virtual void clipboard_set_text(const std::string& text) = 0;
  virtual std::string clipboard_text() = 0;
  /// The chart copies itself as a picture; the picture is given as PNG bytes.
  virtual void clipboard_set_picture(const std::string& png_bytes) = 0;
  /// The text last selected in any program (the X selection), which a middle
  /// click pastes; empty when nothing is selected or the desktop has none.
  virtual std::string selection_text() { return {}; }

  /// The default printer, or why there is none to print on (the caller says so).
  virtual DefaultPrinter default_printer() = 0;
  virtual void print_line(const std::string& line) = 0;
  virtual void end_document() = 0;

  FileDialogResult file_dialog(const FileDialogRequest& request) {
    ++dialogs_opened_;
    return show_file_dialog(request);
  }
  /// How many message boxes and file dialogs have opened so far. While one
  /// is open it takes all input: what the user does meanwhile on the
  /// program's windows (the second press of a double click) is lost.
  int dialogs_opened() const { return dialogs_opened_; }

  virtual LaunchResult launch(const LaunchRequest& request) = 0;
  /// Brings a top-level window of another program to the front by its title.
  virtual bool activate_window(const std::string& title) = 0;
  /// Sends keystrokes to the active window of another program.
  virtual void send_keys(const std::string& keys, bool wait) = 0;

  /// Runs until the form is hidden or unloaded (the window shown modally).
  virtual void run_modal(Form& form) = 0;
  /// Lets pending window events run.
  virtual void do_events() = 0;
  /// A window was loaded, shown, hidden or is about to be destroyed.
  virtual void form_loaded(Form&) {}
  virtual void form_shown(Form&) {}
  virtual void form_hidden(Form&) {}
  virtual void form_unloading(Form&) {}
  /// The focus moved to a control (null: no control of the program has it).
  virtual void focus_changed(Control*) {}
  /// The program ends.
  virtual void quit() {}

 protected:
  virtual Answer show_message_box(const std::string& text, MessageKind kind) = 0;
  virtual FileDialogResult show_file_dialog(const FileDialogRequest& request) = 0;

 private:
  int dialogs_opened_ = 0;
};

}  // namespace forms
