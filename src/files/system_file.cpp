#include "files/system_file.h"

#include "core/settings_files.h"
#include "forms/application.h"

namespace quandor {

namespace {
constexpr const char* kSystemFile = "QD3_System.txt";
}

void Read_System_File(forms::Application& app) {
  forms::AppState& s = app.state;
  forms::LineFiles& files = app.files;
  files.change_drive(s.App_Drive);
  files.change_folder(s.App_Dir);
  forms::OpenResult opened = files.open(kSystemFile, forms::FileMode::Input);
  if (!opened.ok()) {
    files.close_all();
    if (opened.error != forms::FileError::FileNotFound) return;  // any other failure: quietly as far as it got
    s.System_File_Found = "NO";
    app.message(
        "Quandor has not found System file (QD3_System.txt), in its application directory.\r\n\r\n"
        "Please see File -> System File menu for creating and loading this System file.");
    for (int n = 1; n <= 20; ++n) s.System.member(n) = "Not Entered";
    s.Report_Writer = "Wordpad";
    s.Manual_Writer = "Wordpad";
    s.System.Report_Header_1 = core::Default_Report_Header_1();
    s.System.Report_Header_2 = core::Default_Report_Header_2();
    return;
  }
  // The values read before a failure keep what was read; a short file leaves
  // the rest as they were and the file counts as not found.
  for (int n = 1; n <= core::System_Value_Count; ++n) {
    forms::ReadResult line = files.read_line(opened.file_number);
    if (!line.ok()) {
      files.close_all();
      return;
    }
    s.System.member(n) = line.line;
  }
  files.close_all();
  s.System_File_Found = "YES";
}

}  // namespace quandor
