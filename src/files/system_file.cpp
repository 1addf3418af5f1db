#include "files/system_file.h"

#include <algorithm>

#include "files/uncert_file_io.h"
#include "forms/application.h"

namespace quandor {

bool System_File_Lines::lost() const {
  return std::any_of(lines.begin(), lines.end(), [](const core::System_Line& line) { return line.lost; });
}

System_File_Lines Read_System_File_Lines(disk::LineFiles& files, const disk::FilePath& name) {
  System_File_Lines read;
  files.close_all();
  const disk::OpenResult opened = files.open(name, disk::FileMode::Input);
  read.error = opened.error;
  read.unfinished = opened.unfinished;
  for (int n = 1; opened.ok() && n <= core::System_Value_Count; ++n) {
    // A line's own bytes: its folder's name on disk may be UTF-8 where the
    // headings are in the code page.
    const disk::ReadResult line = files.read_line(opened.file_number, disk::LineFiles::LineBytes::AsStored);
    if (!line.ok()) {
      if (line.error != disk::FileError::InputPastEnd) read.error = line.error;
      break;
    }
    read.lines.push_back(core::Read_System_Line(n, line.line));
    if (line.substituted) read.lines.back().lost = true;
  }
  files.close_all();
  return read;
}

void Take_System_Lines(const disk::LineFiles& files, forms::System_File_Settings& sys,
                       const std::vector<core::System_Line>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    const core::System_Line& line = lines[i];
    if (n > core::System_Folder_Count) {
      sys.text(n) = line.shown;
      continue;
    }
    disk::FilePath folder;
    folder.shown = line.shown;
    folder.disk = line.disk;
    const disk::FilePath exact = disk::FilePath::on_disk(line.shown);
    if (!folder.known() && !line.shown.empty() && files.folder_exists(exact)) folder = exact;
    sys.folder(n) = folder;
  }
}

bool Holds_Line_Break(const disk::FilePath& folder) {
  return folder.shown.find_first_of("\r\n") != std::string::npos ||
         folder.disk.find_first_of("\r\n") != std::string::npos;
}

std::string Line_Break_Message(const disk::FilePath& folder) {
  return "The folder name '" + folder.shown +
         "' holds a line break, which the System file cannot keep: rename the folder.";
}

std::vector<std::string> System_File_Text(const forms::System_File_Settings& sys) {
  std::vector<std::string> lines;
  for (int n = 1; n <= core::System_Value_Count; ++n) {
    const core::System_Line line = n <= core::System_Folder_Count
                                       ? core::System_Line{sys.folder(n).shown, sys.folder(n).disk}
                                       : core::System_Line{sys.text(n), ""};
    lines.push_back(core::System_Line_Bytes(line));
  }
  return lines;
}

void Read_System_File(forms::Application& app) {
  forms::AppState& s = app.state;
  disk::LineFiles& files = app.files;
  files.change_drive(s.App_Drive);
  files.change_folder(s.App_Dir);
  const System_File_Lines read = Read_System_File_Lines(files, kSystemFile);
  // Another program's save of the file: nothing of it is taken, and the
  // settings stay as the program starts with them.
  if (Report_Being_Saved(app, read.error, kSystemFile)) return;
  if (read.error == disk::FileError::FileNotFound) {
    s.System_File_Found = "NO";
    app.message(
        "Quandor has not found System file (QD3_System.txt), in its application directory.\r\n\r\n"
        "Please see File -> System File menu for creating and loading this System file.");
    for (int n = 1; n <= core::System_Folder_Count; ++n) s.System.folder(n) = disk::FilePath("Not Entered");
    s.System.User_1_App = "Not Entered";
    s.System.User_2_App = "Not Entered";
    s.Report_Writer = "Wordpad";
    s.Manual_Writer = "Wordpad";
    s.System.Report_Header_1 = core::Default_Report_Header_1();
    s.System.Report_Header_2 = core::Default_Report_Header_2();
    return;
  }
  // The values read before a failure keep what was read; a short file leaves
  // the rest as they were and the file counts as not found.
  Take_System_Lines(files, s.System, read.lines);
  if (read.error == disk::FileError::None && read.lines.size() == static_cast<std::size_t>(core::System_Value_Count))
    s.System_File_Found = "YES";
  // The screen would write the "?" back on its next save: said now.
  if (read.lost()) Report_Characters_Lost(app, kSystemFile);
  Report_Unfinished_Save(app, kSystemFile, read.unfinished);
}

}  // namespace quandor
