#pragma once
// Starting outside programs: the word processor, the spreadsheet program, the
// calculator and the user's own tools. Every start goes through
// Launch_Program, which brings a running copy to the front by its window
// title and starts the program only when there is none. A command line is
// never given to a shell: the program and its arguments are split apart and
// started from an argument list in the working folder, each file by its full
// path, while messages show the command line as the system file builds it.
#include <string>

#include "disk/disk_names.h"

namespace forms {
class Application;
}

namespace quandor {

/// The settings of one launch, chosen by the caller.
struct Launch_Settings {
  /// Make working_drive and working_folder current first (a failing drive is
  /// passed over; a missing folder ends the launch with the failure message).
  bool change_folder = false;
  disk::FilePath working_drive;
  disk::FilePath working_folder;
  bool close_files_first = false;
  /// Hourglass while the launch runs, the arrow at its end (also on failure).
  bool busy_pointer = false;
  bool beep_first = false;
  std::string window_title;
  /// The folder in front of the program name ("" for a bare name found in the
  /// working folder) and the program name with the file to open
  /// ("WRITE QD_MANUAL.RTF"). Together they make the command line.
  disk::FilePath program_folder;
  std::string command;
  /// The file the command opens (its last word) by its name on disk in the
  /// working folder, as the program wrote it or a list showed it: the program
  /// is handed this file, whatever letter case or characters the command line
  /// shows. Empty: the last word is looked up as typed.
  std::string file_on_disk;
  std::string failure_message;
  /// Whether the failure message of a missing program is followed by the
  /// command line (a missing working folder has no command line built yet).
  bool message_shows_command_line = false;
  /// What follows the failure message when the working folder is missing.
  std::string folder_failure_suffix;
  bool beep_on_failure = false;
};

enum class Launch_Outcome {
  Brought_To_Front,  // a running copy was found: nothing started
  Started,          // should the program end at once because it cannot run, that is told
                     // later, on the event loop, as on Start_Failed (without closing files)
  Not_Found,         // working folder or program missing: the caller's message was shown
  Start_Failed,      // the program file is there but would not start: "PATH could not be
                     // started: " + the system's reason was shown, the launch ended as on Not_Found
};

/// Whether the launch reached a program (started, or a running copy brought to the front).
inline bool Launched(Launch_Outcome outcome) {
  return outcome == Launch_Outcome::Brought_To_Front || outcome == Launch_Outcome::Started;
}

Launch_Outcome Launch_Program(forms::Application& app, const Launch_Settings& settings);

/// The command line as messages show it: the folder with the command directly behind.
std::string Command_Line_Text(const Launch_Settings& settings);

// ---- the launchers of the main window ----

/// The manual "QD_MANUAL.RTF" in Write or Word, by Manual_Writer.
void Open_Manual(forms::Application& app);
/// The tutorial "QD_TUTORIAL.XLS" in Excel.
void Open_Tutorial(forms::Application& app);
/// User tool 1 or 2 of the system file.
void Start_User_Tool(forms::Application& app, int tool);

/// The Windows calculator as the main and remarks windows start it: from its
/// folder only when the system file was found.
void Start_Windows_Calculator(forms::Application& app);
/// The calculator as the entry and degrees-of-freedom screens start it: always
/// from its folder, with the screen's own not-found message.
void Start_Calculator_From_Its_Folder(forms::Application& app, const std::string& failure_message);

}  // namespace quandor
