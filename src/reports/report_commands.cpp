#include "reports/report_commands.h"

#include <string>
#include <vector>

#include "app/new_mainform.h"
#include "budget/shared_helpers.h"
#include "core/budget_listing.h"
#include "core/spread_sheet_text.h"
#include "core/uncert_report.h"
#include "files/budget_transfer.h"
#include "files/outside_programs.h"
#include "files/uncert_file_io.h"

namespace quandor {

namespace {

constexpr const char* kReportFile = "UNCERT.TXT";
constexpr const char* kSpreadSheetFile = "QD.Txt";

core::Grid_Headings Headings_Of(const forms::Grid& grid) {
  core::Grid_Headings headings;
  for (int c = 1; c <= core::Budget_Column_Count; ++c) headings[static_cast<std::size_t>(c - 1)] = grid.text(0, c);
  return headings;
}

// Both report files live in the application directory, which stays the
// current folder so that the programs started next find them by bare name.
// True only when every line reached the file, said where not. The text
// report is a document: its remarks keep their line breaks.
bool Write_App_Dir_File(forms::Application& a, const std::string& name, const std::vector<std::string>& lines,
                        Line_Kind kind = Line_Kind::Lines) {
  disk::LineFiles& files = a.files;
  files.close_all();
  files.change_drive(a.state.App_Dir);
  // A report written anywhere else would not be the one the programs open.
  // It is made anew each time and never read: the copy of a torn one goes.
  const disk::FileError written = files.change_folder(a.state.App_Dir) == disk::FileError::None
                                      ? Write_Line_File(files, name, lines, kind, disk::EarlierCopy::Removed)
                                      : disk::FileError::PathNotFound;
  files.close_all();
  if (Save_Done(a, written, name)) return true;
  a.beep();
  a.message("Quandor Report file: " + name + ", could not be saved in Quandor application directory.");
  return false;
}

// Write or Word on "UNCERT.TXT", found by its bare name in the working folder.
void Open_In_Word_Processor(forms::Application& a, const char* title, const disk::FilePath& folder) {
  Launch_Settings writer;
  writer.window_title = title;
  writer.program_folder = folder;
  writer.command = std::string(title) + " " + kReportFile;
  writer.file_on_disk = kReportFile;
  writer.failure_message = "Check System File: Path \\ Application = ";
  writer.message_shows_command_line = true;
  writer.beep_on_failure = true;
  Launch_Program(a, writer);
  a.files.close_all();
}

}  // namespace

void Write_Uncert_Report(New_MainForm& main) {
  forms::Application& a = main.app();
  a.beep();
  main.Remarks_Trim();
  core::Uncert_Report_Settings settings;
  settings.report_header_1 = a.state.System.Report_Header_1;
  settings.report_header_2 = a.state.System.Report_Header_2;
  settings.include_equation = main.Check_Equation.value() == 1;
  settings.exclude_variances = main.Check_Variance.value() == 1;
  settings.headings_a = Headings_Of(main.Grid_Type_A);
  settings.headings_b = Headings_Of(main.Grid_Type_B);
  const std::vector<std::string> lines = core::Uncert_Report_Lines(Budget_From_Main(main), settings);
  // The spreadsheet choice writes and opens its own file, so a report that
  // could not be written stops only the choices that would open it.
  const bool written = Write_App_Dir_File(a, kReportFile, lines, Line_Kind::Document);
  const std::string& writer = a.state.Report_Writer;
  if (!written && writer != "Excel") return;

  if (writer == "Wordpad") {
    Open_In_Word_Processor(a, "WRITE", a.state.System.Write_Path);
  } else if (writer == "Word") {
    Open_In_Word_Processor(a, "WINWORD", a.state.System.Word_Path);
  } else if (writer == "Excel") {
    main.Spread_Sheet();
    a.do_events();
  } else {
    a.files.close_all();
  }
}

void Export_Spread_Sheet(New_MainForm& main) {
  forms::Application& a = main.app();
  core::Spread_Sheet_Settings settings;
  settings.exclude_variances = main.Check_Variance.value() == 1;
  settings.headings_a = Headings_Of(main.Grid_Type_A);
  settings.headings_b = Headings_Of(main.Grid_Type_B);
  const core::Budget_Data budget = Budget_From_Main(main);
  // The grids' current cells stay on the last cells the export read.
  const int line_20 = core::Budget_Line_Count;
  main.Grid_Type_A.set_current(line_20, core::Spread_Sheet_Last_Column_Read(budget.type_a.back(), settings));
  main.Grid_Type_B.set_current(line_20, core::Spread_Sheet_Last_Column_Read(budget.type_b.back(), settings));
  if (!Write_App_Dir_File(a, kSpreadSheetFile, core::Spread_Sheet_Lines(budget, settings))) return;

  // The command line names the bare file; the program finds it in the
  // working folder, the application directory. The command line reads
  // "QD.txt", but the program is handed the name the file was written under,
  // which a file system that tells letter case apart needs.
  Launch_Settings excel;
  excel.window_title = "Excel";
  excel.program_folder = a.state.System.Excel_Path;
  excel.command = "Excel QD.txt";
  excel.file_on_disk = kSpreadSheetFile;
  excel.failure_message = "Check System File: Application Path & Application = ";
  excel.message_shows_command_line = true;
  excel.beep_on_failure = true;
  if (!Launched(Launch_Program(a, excel))) return;

  // The desktop decides what becomes of keystrokes meant for another program.
  for (std::string_view keys : core::Excel_Format_Keys) {
    a.do_events();
    a.desktop().send_keys(std::string(keys), true);
  }
  a.do_events();
}

void Budget_Quick_Print(New_MainForm& main) {
  forms::Application& a = main.app();
  if (!Check_Printer_Ready(a)) return;
  core::Field_Buffer slots;
  for (std::size_t i = 0; i < slots.size(); ++i) slots[i] = a.state.Field_Buffer[i + 1];
  const std::vector<std::string> lines =
      core::Budget_Listing_Lines(Budget_From_Main(main), main.Label_Header(17).caption(), slots);
  for (std::size_t i = 0; i < slots.size(); ++i) a.state.Field_Buffer[i + 1] = slots[i];
  for (const std::string& line : lines) a.desktop().print_line(line);
  a.desktop().end_document();
  a.set_focus(main.Text_Description);
}

}  // namespace quandor
