// The system-file screen's Save and Load: the 22 values between the disk,
// the running settings and the screen.
#include "budget/shared_helpers.h"
#include "core/settings_files.h"
#include "files/form_sys.h"
#include "files/system_file.h"
#include "files/uncert_file_io.h"

namespace quandor {

forms::System_File_Settings Form_Sys::Screen_Settings() const {
  forms::System_File_Settings sys;
  for (int row = 1; row <= kRows; ++row) {
    sys.folder(2 * row - 1) = Folder_Cell(row, 2);
    sys.folder(2 * row) = Folder_Cell(row, 3);
  }
  sys.User_1_App = Grid_Paths.text(6, 1);
  sys.User_2_App = Grid_Paths.text(7, 1);
  sys.Report_Header_1 = Text_Header_1.text();
  sys.Report_Header_2 = Text_Header_2.text();
  return sys;
}

// A file that did not reach the disk whole is reported and the screen stays
// open with what it shows, so nothing typed is lost; the running settings and
// the found flag change only with a saved file. A folder that the file cannot
// keep is refused before anything is written, whichever way it came in.
void Form_Sys::Command_System_Click() {
  forms::Application& a = app();
  forms::AppState& s = a.state;
  const forms::System_File_Settings shown = Screen_Settings();
  std::vector<disk::FilePath> folders;
  for (int n = 1; n <= forms::System_File_Settings::kFolderCount; ++n) folders.push_back(shown.folder(n));
  if (Refuse_Line_Break(folders)) return;
  a.files.close_all();
  a.files.change_drive(s.App_Drive);
  const disk::FileError in_folder = a.files.change_folder(s.App_Dir);
  Busy_Pause(a);
  const disk::FileError written =
      in_folder != disk::FileError::None ? in_folder : Write_Line_File(a.files, kSystemFile, System_File_Text(shown));
  a.files.close_all();
  if (!Save_Done(a, written, kSystemFile)) {
    a.set_pointer(forms::Pointer::Arrow);
    a.beep();
    a.message("Quandor System file: QD3_System.txt, could not be saved in Quandor application directory.");
    return;
  }
  s.System = shown;
  Take_System_Lines(a.files, s.System, Read_System_File_Lines(a.files, kSystemFile).lines);
  s.System_File_Found = "YES";
  a.unload(*this);
}

void Form_Sys::Command_Load_Click() {
  forms::Application& a = app();
  forms::AppState& s = a.state;
  a.beep();
  if (!a.ask("Per currently displayed drive and path, is QD3_System.txt present for loading?")) return;
  a.files.change_drive(Drive1.drive());
  const disk::FileError in_folder = a.files.change_folder(Dir1.folder());
  const System_File_Lines read =
      in_folder != disk::FileError::None ? System_File_Lines{in_folder, {}} : Read_System_File_Lines(a.files, kSystemFile);
  a.files.close_all();
  if (Report_Being_Saved(a, read.error, kSystemFile)) return;
  if (read.error == disk::FileError::FileNotFound || read.error == disk::FileError::PathNotFound) {
    a.beep();
    a.message("File 'QD3_System.txt' not found or path to it not established.");
    return;
  }
  if (read.error != disk::FileError::None) {
    // There, but not readable (a folder of that name, no permission, a line
    // too long for any system file): said so, and nothing changes.
    a.beep();
    a.message("File 'QD3_System.txt' could not be read: " + disk::file_error_text(read.error));
    return;
  }
  Take_System_Lines(a.files, s.System, read.lines);
  for (int row = 1; row <= kRows; ++row) {
    Grid_Paths.set_text(row, 2, "");
    Grid_Paths.set_text(row, 3, "");
  }
  Grid_Paths.set_text(6, 1, "");
  Grid_Paths.set_text(7, 1, "");
  Text_Header_1.set_text("");
  Text_Header_2.set_text("");
  Show_Settings();
  if (read.lost()) Report_Characters_Lost(a, kSystemFile);
  Report_Unfinished_Save(a, kSystemFile, read.unfinished);
}

}  // namespace quandor
