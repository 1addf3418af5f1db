// The system-file screen's Save and Load: the 22 values between the disk,
// the running settings and the screen.
#include "budget/shared_helpers.h"
#include "core/settings_files.h"
#include "files/form_sys.h"
#include "files/uncert_file_io.h"

namespace quandor {

namespace {
constexpr const char* kSystemFile = "QD3_System.txt";

struct System_Lines {
  // Why the file could not be opened, or read as far as it goes.
  forms::FileError error = forms::FileError::None;
  std::vector<std::string> values;  // as far as the file goes, at most 22
};

// Reads the file by its bare name in the current folder as the start-up
// reader does: whole lines, stopping at the end of a short file.
System_Lines Read_System_Lines_From(forms::LineFiles& files) {
  System_Lines read;
  files.close_all();
  const forms::OpenResult opened = files.open(kSystemFile, forms::FileMode::Input);
  if (!opened.ok()) {
    read.error = opened.error;
    return read;
  }
  for (int n = 1; n <= core::System_Value_Count; ++n) {
    forms::ReadResult line = files.read_line(opened.file_number);
    if (!line.ok()) {
      if (line.error != forms::FileError::InputPastEnd) read.error = line.error;
      break;
    }
    read.values.push_back(std::move(line.line));
  }
  files.close_all();
  return read;
}

void Take_Values(forms::System_File_Settings& sys, const std::vector<std::string>& values) {
  for (std::size_t i = 0; i < values.size(); ++i) sys.member(static_cast<int>(i) + 1) = values[i];
}
}  // namespace

std::vector<std::string> Form_Sys::Screen_Values() const {
  std::vector<std::string> values;
  for (int row = 1; row <= kRows; ++row) {
    values.push_back(Grid_Paths.text(row, 2));
    values.push_back(Grid_Paths.text(row, 3));
  }
  values.push_back(Grid_Paths.text(6, 1));
  values.push_back(Grid_Paths.text(7, 1));
  values.push_back(Text_Header_1.text());
  values.push_back(Text_Header_2.text());
  return values;
}

// A file that did not reach the disk whole is reported and the screen stays
// open with what it shows, so nothing typed is lost; the running settings and
// the found flag change only with a saved file.
void Form_Sys::Command_System_Click() {
  forms::Application& a = app();
  forms::AppState& s = a.state;
  a.files.close_all();
  a.files.change_drive(s.App_Drive);
  const forms::FileError in_folder = a.files.change_folder(s.App_Dir);
  Busy_Pause(a);
  const std::vector<std::string> values = Screen_Values();
  const forms::FileError written =
      in_folder != forms::FileError::None ? in_folder : Write_Line_File(a.files, kSystemFile, values);
  a.files.close_all();
  if (written != forms::FileError::None) {
    a.set_pointer(forms::Pointer::Arrow);
    a.beep();
    a.message("Quandor System file: QD3_System.txt, could not be saved in Quandor application directory.");
    return;
  }
  Take_Values(s.System, values);
  Take_Values(s.System, Read_System_Lines_From(a.files).values);
  s.System_File_Found = "YES";
  a.unload(*this);
}

void Form_Sys::Command_Load_Click() {
  forms::Application& a = app();
  forms::AppState& s = a.state;
  a.beep();
  if (!a.ask("Per currently displayed drive and path, is QD3_System.txt present for loading?")) return;
  a.files.change_drive(Drive1.drive());
  const forms::FileError in_folder = a.files.change_folder(Dir1.folder());
  const System_Lines read =
      in_folder != forms::FileError::None ? System_Lines{in_folder, {}} : Read_System_Lines_From(a.files);
  a.files.close_all();
  if (read.error == forms::FileError::FileNotFound || read.error == forms::FileError::PathNotFound) {
    a.beep();
    a.message("File 'QD3_System.txt' not found or path to it not established.");
    return;
  }
  if (read.error != forms::FileError::None) {
    // There, but not readable (a folder of that name, no permission, a line
    // too long for any system file): said so, and nothing changes.
    a.beep();
    a.message("File 'QD3_System.txt' could not be read: " + forms::file_error_text(read.error));
    return;
  }
  Take_Values(s.System, read.values);
  for (int row = 1; row <= kRows; ++row) {
    Grid_Paths.set_text(row, 2, "");
    Grid_Paths.set_text(row, 3, "");
  }
  Grid_Paths.set_text(6, 1, "");
  Grid_Paths.set_text(7, 1, "");
  Text_Header_1.set_text("");
  Text_Header_2.set_text("");
  Show_Settings();
}

}  // namespace quandor
