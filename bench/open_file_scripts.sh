# Scenario lines that open a file through the program's own windows, for the
# whole-process benchmarks (sourced, not run). A budget is chosen from the
# data folder's list by its name; the other files are answered to the file
# dialog by their path.
open_budget() {
  cat <<SCN
click New_MainForm.Image_Files
choose Form_files.File1 "$1"
dblclick Form_files.File1
click Form_files.Command_Open
SCN
}
open_deg() {
  cat <<SCN
key New_MainForm.Text_Description F6
click Form_Degree.Command_Open
dialog "$1"
close Form_Degree
SCN
}
open_import() {
  cat <<SCN
click New_MainForm.Menu_Files_Excel
click Form_Excel.Command_Excel
ask "Opening an Excel Text File will erase all existing entries and calculated results. Open File?" yes
dialog "$1"
SCN
}
open_list() {
  cat <<SCN
click New_MainForm.Menu_Tools_Stats
click Form_Meas_Stats.Command_Open
dialog "$1"
SCN
}
open_worksheet() {
  cat <<SCN
click New_MainForm.menu_Workshhet
click Form_Worksheet.Command_Open
ask "Opening a file will erase all existing entries and calculated results. Open File ?" yes
dialog "$1"
SCN
}
