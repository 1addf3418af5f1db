#include "files/outside_programs.h"

#include "core/command_line.h"
#include "core/line_text.h"
#include "forms/application.h"

namespace quandor {

namespace {
constexpr const char* kCheckSystemFile = "Check System File: Path \\ Application = ";

// A program file that is there but will not run is named, with the reason.
std::string Could_Not_Start(const std::string& program, const std::string& reason) {
  return program + " could not be started: " + reason;
}

// A program named behind its folder ("" for a name in the working folder):
// the folder by its name on disk where the program has it, the name looked
// up in it as typed.
disk::FilePath In_Program_Folder(const disk::LineFiles& files, const disk::FilePath& folder,
                                  const std::string& name) {
  if (folder.empty()) return disk::FilePath(name);
  disk::FilePath program;
  program.shown = core::join_path(folder.shown, name);
  program.disk = files.names.in_folder(files.disk_path(folder), name);
  return program;
}

// The program and its arguments as the file system names them. A whole
// command that names a file ("a b.sh") is that program, started without
// arguments; otherwise the first word is the program. An argument is a file
// name in the working folder, handed on as its full path on disk, so that no
// name ("-dash.sum") can be taken for an option; the file the command opens
// goes by the name it was written or listed under.
// `shown` is the program's full path as messages show it.
forms::LaunchRequest Request_For(const disk::LineFiles& files, const Launch_Settings& settings, std::string& shown) {
  forms::LaunchRequest request;
  request.working_dir = files.disk_path(files.current_folder());
  const disk::FilePath whole = In_Program_Folder(files, settings.program_folder, settings.command);
  if (!settings.command.empty() && settings.command.back() != ' ' && files.exists(whole)) {
    request.program = files.disk_path(whole);
    shown = files.resolve(whole.shown);
    return request;
  }
  const core::Command_Parts parts = core::Split_Command_Line("", settings.command);
  if (parts.program.empty()) return request;
  const disk::FilePath program = In_Program_Folder(files, settings.program_folder, parts.program);
  request.program = files.disk_path(program);
  shown = files.resolve(program.shown);
  for (const std::string& arg : parts.args) request.args.push_back(files.disk_path(arg));
  if (!settings.file_on_disk.empty() && !request.args.empty())
    request.args.back() = core::join_path(request.working_dir, settings.file_on_disk);
  return request;
}
}  // namespace

std::string Command_Line_Text(const Launch_Settings& settings) {
  return settings.program_folder.shown + settings.command;
}

Launch_Outcome Launch_Program(forms::Application& app, const Launch_Settings& settings) {
  disk::LineFiles& files = app.files;
  // Either failure ends the launch as the caller's own message does.
  auto failed = [&](const std::string& message, Launch_Outcome outcome) {
    if (settings.beep_on_failure) app.beep();
    app.message(message);
    files.close_all();
    if (settings.busy_pointer) app.set_pointer(forms::Pointer::Arrow);
    return outcome;
  };
  auto not_found = [&](const std::string& after_message) {
    return failed(settings.failure_message + after_message, Launch_Outcome::Not_Found);
  };

  // The working folder stays current afterwards, also when a later step fails.
  if (settings.change_folder) {
    files.change_drive(settings.working_drive);  // one drive: the folder change decides
    if (files.change_folder(settings.working_folder) != disk::FileError::None)
      return not_found(settings.folder_failure_suffix);
  }
  if (settings.close_files_first) files.close_all();
  if (settings.busy_pointer) app.set_pointer(forms::Pointer::Hourglass);
  if (settings.beep_first) app.beep();
  const std::string command_line = Command_Line_Text(settings);

  Launch_Outcome outcome = Launch_Outcome::Brought_To_Front;
  if (!app.desktop().activate_window(settings.window_title)) {
    std::string program;
    forms::LaunchRequest request = Request_For(files, settings, program);
    // A program that starts but ends at once because it cannot run (its
    // interpreter is missing, a launcher finds nothing to open its file
    // with) is told when it ends, on the event loop, as a start that fails
    // is: the launch itself has finished by then, and its files are left as
    // whatever runs now has them.
    request.on_cannot_run = [&app, program, beep = settings.beep_on_failure](const std::string& reason) {
      if (app.ended()) return;
      forms::Application::Dispatch guard(app);
      if (beep) app.beep();
      app.message(Could_Not_Start(program, reason));
    };
    forms::LaunchResult started = forms::LaunchStatus::ProgramNotFound;
    if (!request.program.empty()) started = app.desktop().launch(request);
    if (started.status == forms::LaunchStatus::ProgramNotFound || started.status == forms::LaunchStatus::FolderNotFound)
      return not_found(settings.message_shows_command_line ? command_line : std::string());
    if (started.status == forms::LaunchStatus::Failed)
      return failed(Could_Not_Start(program, started.reason), Launch_Outcome::Start_Failed);
    outcome = Launch_Outcome::Started;
  }
  if (settings.busy_pointer) app.set_pointer(forms::Pointer::Arrow);
  return outcome;
}

void Open_Manual(forms::Application& app) {
  const forms::AppState& s = app.state;
  Launch_Settings manual;
  manual.change_folder = true;
  manual.working_drive = s.System.Manual_Drive;
  manual.working_folder = s.System.Manual_Path;
  manual.close_files_first = true;
  manual.failure_message = kCheckSystemFile;
  manual.message_shows_command_line = true;
  if (s.Manual_Writer == "Wordpad") {
    manual.window_title = "WRITE";
    manual.program_folder = s.System.Write_Path;
    manual.command = "WRITE QD_MANUAL.RTF";
  } else if (s.Manual_Writer == "Word") {
    manual.window_title = "WINWORD";
    manual.program_folder = s.System.Word_Path;
    manual.command = "WINWORD QD_MANUAL.RTF";
  } else {
    return;
  }
  Launch_Program(app, manual);
}

void Open_Tutorial(forms::Application& app) {
  const forms::AppState& s = app.state;
  Launch_Settings tutorial;
  tutorial.change_folder = true;
  tutorial.working_drive = s.System.Tutorial_Drive;
  tutorial.working_folder = s.System.Tutorial_Path;
  tutorial.close_files_first = true;
  tutorial.window_title = "Excel";
  tutorial.program_folder = s.System.Excel_Path;
  tutorial.command = "EXCEL QD_TUTORIAL.XLS";
  tutorial.failure_message = kCheckSystemFile;
  tutorial.message_shows_command_line = true;
  tutorial.beep_on_failure = true;
  if (Launched(Launch_Program(app, tutorial))) app.files.close_all();
}

void Start_User_Tool(forms::Application& app, int tool) {
  const forms::System_File_Settings& sys = app.state.System;
  const bool first = tool == 1;
  Launch_Settings user;
  user.change_folder = true;
  user.working_drive = first ? sys.User_1_Drive : sys.User_2_Drive;
  user.working_folder = first ? sys.User_1_Path : sys.User_2_Path;
  user.busy_pointer = true;
  user.beep_first = true;
  user.window_title = first ? sys.User_1_App : sys.User_2_App;
  user.command = user.window_title;
  user.failure_message = std::string("User Defined Application # ") + (first ? "1" : "2") +
                         "'s Path or Filename not found, check System File.";
  user.beep_on_failure = true;
  Launch_Program(app, user);
}

namespace {
Launch_Settings Calculator(const forms::Application& app, bool change_folder, const std::string& failure_message) {
  Launch_Settings calc;
  calc.change_folder = change_folder;
  calc.working_drive = app.state.System.Calc_Drive;
  calc.working_folder = app.state.System.Calc_Path;
  calc.beep_first = true;
  calc.window_title = "CALC";
  calc.command = "CALC.EXE";
  calc.failure_message = failure_message;
  calc.beep_on_failure = true;
  return calc;
}
}  // namespace

void Start_Windows_Calculator(forms::Application& app) {
  Launch_Program(app, Calculator(app, app.state.System_File_Found == "YES",
                                 "Application Path or File 'CALC.EXE' not found, check System File."));
}

void Start_Calculator_From_Its_Folder(forms::Application& app, const std::string& failure_message) {
  Launch_Program(app, Calculator(app, true, failure_message));
}

}  // namespace quandor
