/*
 * Edits the system-file settings on two pages that Combo_Screen switches between. The Applications
 * page has a nine-row grid of application, file hint, drive and path, plus drive, folder and file
 * lists. The User page has the two user-defined program names and the two report header lines. The
 * user browses to a folder, copies it into Copied_Drive and Copied_Path, then exports it to the
 * grid row chosen in Combo_Apps; double-clicking a grid row loads it back the other way.
 * Cell_Folders keeps each drive and path cell's full disk::FilePath beside the shown text, so
 * Folder_Cell can tell a cell the user retyped. Form_Load fills the grid from the state's System
 * settings and records whether the system file exists.
 */
#include "files/form_sys.h"

#include <cmath>
#include <utility>

#include "budget/resize_forms.h"
#include "budget/shared_helpers.h"
#include "core/help_topics.h"
#include "files/system_file.h"
#include "help/form_help.h"
#include "help/show_help_topic.h"
#include "tools/form_remarks.h"

namespace quandor {

namespace {
// Navy is for captions and frame text, red for the step markers and the Read Me panel, blue for
// that panel's border.
constexpr forms::Color kNavy{0, 0, 128};
constexpr forms::Color kRed{255, 0, 0};
constexpr forms::Color kBlue{0, 0, 255};

// Grid rows 1 to 9: the application, the file the user should see listed
// when its folder is right (rows 6 and 7 hold the user tool names instead).
constexpr std::pair<const char*, const char*> kApplications[Form_Sys::kRows] = {
    {"Write", "Write.exe"},
    {"Word", "WinWord.exe"},
    {"Excel", "Excel.exe"},
    {"Data Files", "Filenames.unc"},
    {"Windows Calculator", "Calc.exe"},
    {"User Defined #1", "User Defined #1"},
    {"User Defined #2", "User Defined #2"},
    {"QD Manual", "QD_Manual.rtf"},
    {"QD Tutorial", "QD_Tutorial.xls"},
};
// These two grid rows hold, in column 1, the user-defined program names from Text_User_1 and
// Text_User_2 instead of a fixed hint.
constexpr int kUser1Row = 6;
constexpr int kUser2Row = 7;

void Place(forms::Control& c, forms::Control& container, int left, int top, int width, int height) {
  c.place_in(container);
  c.move(left, top, width, height);
}

// Captions default to 195 high and are navy on light grey; Step_Label builds on this.
void Caption_Label(forms::Label& label, forms::Control& container, const std::string& caption, int left, int top,
                   int width, int height = 195) {
  Place(label, container, left, top, width, height);
  label.set_caption(caption);
  label.set_fore_color(kNavy);
  label.set_back_color(forms::kLightGrey);
}

// Marks a numbered step of the workflow in bold red; the width defaults to 735.
void Step_Label(forms::Label& label, forms::Control& container, const std::string& caption, int left, int top,
                int width = 735) {
  Caption_Label(label, container, caption, left, top, width);
  label.set_fore_color(kRed);
  label.font_bold = true;
}

void Outer_Frame(forms::Frame& frame, const std::string& caption, int left, int top, int width, int height) {
  frame.move(left, top, width, height);
  frame.set_caption(caption);
  frame.font_bold = true;
  frame.set_fore_color(kNavy);
  frame.set_back_color(forms::kLightGrey);
}

void Inner_Frame(forms::Frame& frame, forms::Control& container, const std::string& caption, int left, int top,
                 int width, int height) {
  Place(frame, container, left, top, width, height);
  frame.set_caption(caption);
  frame.set_fore_color(kNavy);
  frame.set_back_color(forms::kLightGrey);
}

// Styles a label like a white, bordered box at top 1000, 315 high, to show a copied drive or path
// the user cannot type into.
void Copied_Label(forms::Label& label, forms::Control& container, int left, int width) {
  Place(label, container, left, 1000, width, 315);
  label.border = true;
  label.set_back_color(forms::kWhite);
}

// Appends '/' unless the text already ends in one: "C:/data" becomes "C:/data/", "/" stays "/" and
// an empty string becomes "/".
std::string Ending_In_Slash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

// Both forms of the name get the slash, but the disk form only when the folder knows it; otherwise
// out.disk stays default.
disk::FilePath Ending_In_Slash(const disk::FilePath& folder) {
  disk::FilePath out;
  out.shown = Ending_In_Slash(folder.shown);
  if (folder.known()) out.disk = Ending_In_Slash(folder.disk);
  return out;
}

// The member of a drive (column 2) or path (column 3) cell, in system-file order.
int Folder_Member(int row, int col) { return 2 * row - (col == 2 ? 1 : 0); }
}  // namespace

// Builds four frames; User Info sits at the same top (4800) as Current Drive / Directories and
// starts hidden, and Show_Page swaps them. The grid has kRows + 1 rows and 4 columns: row 0 holds
// headings and column 0 application names.
Form_Sys::Form_Sys(forms::Application& app)
    : forms::Form(app, "Form_Sys"),
      Frame_App_Info(*this, "Frame_App_Info"),
      Label9(*this, "Label9"),
      Label8(*this, "Label8"),
      Combo_Screen(*this, "Combo_Screen"),
      Label11(*this, "Label11"),
      Command_Copy_Path(*this, "Command_Copy_Path"),
      Label12(*this, "Label12"),
      Command_Update_Sys(*this, "Command_Update_Sys"),
      Label14(*this, "Label14"),
      Command_System(*this, "Command_System"),
      Command_Load(*this, "Command_Load"),
      Shape1(*this, "Shape1"),
      Command_Help(*this, "Command_Help"),
      Image_Help2(*this, "Image_Help2"),
      Label13(*this, "Label13"),
      Label19(*this, "Label19"),
      Combo_Apps(*this, "Combo_Apps"),
      Label21(*this, "Label21"),
      Text_App_Drive(*this, "Text_App_Drive"),
      Label22(*this, "Label22"),
      Text_App_Path(*this, "Text_App_Path"),
      Frame_System_File(*this, "Frame_System_File"),
      Label7(*this, "Label7"),
      Grid_Paths(*this, "Grid_Paths", kRows + 1, 4),
      Frame_Directories(*this, "Frame_Directories"),
      Label10(*this, "Label10"),
      Drive1(*this, "Drive1"),
      Dir1(*this, "Dir1"),
      Label18(*this, "Label18"),
      File1(*this, "File1"),
      Label1(*this, "Label1"),
      Frame_User_Info(*this, "Frame_User_Info"),
      Label16(*this, "Label16"),
      Frame_User_Apps(*this, "Frame_User_Apps"),
      Label3(*this, "Label3"),
      Text_User_1(*this, "Text_User_1"),
      Label4(*this, "Label4"),
      Text_User_2(*this, "Text_User_2"),
      Label15(*this, "Label15"),
      Frame_Headers(*this, "Frame_Headers"),
      Label5(*this, "Label5"),
      Text_Header_1(*this, "Text_Header_1"),
      Label6(*this, "Label6"),
      Text_Header_2(*this, "Text_Header_2"),
      Label17(*this, "Label17"),
      Command_User(*this, "Command_User"),
      Menu_File(*this, "Menu_File", "File"),
      Menu_File_Save(*this, "Menu_File_Save", "Save System File", &Menu_File),
      Menu_File_Separator(*this, "Menu_File_Separator", "-", &Menu_File),
      Menu_File_Exit(*this, "Menu_File_Exit", "Exit", &Menu_File),
      Menu_Edit(*this, "Menu_Edit", "Edit"),
      Menu_Edit_Copy(*this, "Menu_Edit_Copy", "Copy Current Drive / Path to Application Info Drive / Path",
                     &Menu_Edit),
      Menu_Edit_Separator(*this, "Menu_Edit_Separator", "-", &Menu_Edit),
      Menu_Edit_Update(*this, "Menu_Edit_Update", "Copy Application Info Drive / Path to System File",
                       &Menu_Edit),
      Menu_Remarks(*this, "Menu_Remarks", "Remarks") {
  set_caption("QD 3.0 Systems File");
  start_maximized = true;
  movable = false;
  min_button = false;
  max_button = false;
  back_color = forms::kLightGrey;
  Menu_File.set_children({&Menu_File_Save, &Menu_File_Separator, &Menu_File_Exit});
  Menu_Edit.set_children({&Menu_Edit_Copy, &Menu_Edit_Separator, &Menu_Edit_Update});
  // The outer size is the design client area plus the window border.
  move(0, 0, kDesignWidth + frame_width(), kDesignHeight + frame_height());

  // ---- "Application Info" ----
  Outer_Frame(Frame_App_Info, "Application Info", 80, 0, 11775, 1455);
  // The "# n" markers number the steps of the workflow: choose the page, the application and the
  // folder, copy, export, then save.
  Step_Label(Label9, Frame_App_Info, "# 1", 120, 225, 375);
  Caption_Label(Label8, Frame_App_Info, "Info Type", 480, 225, 975);
  Place(Combo_Screen, Frame_App_Info, 120, 420, 1335, 315);
  Step_Label(Label11, Frame_App_Info, "# 4", 1560, 225);
  Place(Command_Copy_Path, Frame_App_Info, 1560, 420, 1815, 315);
  Command_Copy_Path.set_caption("Copy Current Path");
  Step_Label(Label12, Frame_App_Info, "# 5 -- # 6", 3480, 225, 1095);
  Place(Command_Update_Sys, Frame_App_Info, 3480, 420, 3015, 315);
  Command_Update_Sys.set_caption("Export Copied Path to System File");
  Step_Label(Label14, Frame_App_Info, "# 7", 6600, 225);
  Place(Command_System, Frame_App_Info, 6600, 420, 1695, 315);
  Command_System.set_caption("Save System File");
  Place(Command_Load, Frame_App_Info, 8400, 420, 1575, 315);
  Command_Load.set_caption("Load System File");
  Place(Shape1, Frame_App_Info, 10080, 270, 1095, 615);
  Shape1.set_back_color(kRed);
  Shape1.border_color = kBlue;
  Place(Command_Help, Frame_App_Info, 10200, 420, 855, 315);
  Command_Help.set_caption("Read Me");
  Place(Image_Help2, Frame_App_Info, 11280, 420, 345, 360);
  Image_Help2.set_picture("help");
  Step_Label(Label13, Frame_App_Info, "# 2", 120, 800, 375);
  Caption_Label(Label19, Frame_App_Info, "Application Name", 480, 800, 1455);
  Place(Combo_Apps, Frame_App_Info, 120, 1000, 1815, 315);
  // A drop-down combo also accepts typed text, which can leave list_index at -1;
  // Command_Update_Sys returns early in that case.
  Combo_Apps.style = forms::ComboBox::Style::DropDownCombo;
  Caption_Label(Label21, Frame_App_Info, "Application Drive", 2040, 800, 3015);
  Copied_Label(Text_App_Drive, Frame_App_Info, 2040, 3015);
  // The caption ends short of the "Read Me" panel, whose border it would cover.
  Caption_Label(Label22, Frame_App_Info, "Application Path", 5160, 800, 4800);
  Copied_Label(Text_App_Path, Frame_App_Info, 5160, 6495);

  // ---- "System File" ----
  Outer_Frame(Frame_System_File, "System File", 80, 1440, 11775, 3255);
  Caption_Label(Label7, Frame_System_File, "Double Click a Systems File Line to Edit it.", 120, 120, 11535, 180);
  Label7.font_size = 6.75;
  Label7.alignment = forms::Alignment::Center;
  // The note stands across the frame's caption line: only its centred text shows, never its face.
  Label7.transparent = true;
  Place(Grid_Paths, Frame_System_File, 120, 300, 11535, 2715);

  // ---- "Current Drive / Directories" ----
  Outer_Frame(Frame_Directories, "Current Drive / Directories", 80, 4800, 11775, 3255);
  Step_Label(Label10, Frame_Directories, "# 3", 4440, 240, 375);
  Place(Drive1, Frame_Directories, 120, 240, 4215, 315);
  Place(Dir1, Frame_Directories, 120, 720, 4215, 2340);
  Caption_Label(Label18, Frame_Directories,
                "Application file (Step #2) should be listed before proceeding to Step #4", 4920, 240, 6735);
  Label18.alignment = forms::Alignment::Center;
  Place(File1, Frame_Directories, 4440, 540, 7215, 2235);
  Caption_Label(Label1, Frame_Directories, "Double Click a Filename to copy to Windows Clipboard.", 4440, 2880,
                7215);
  Label1.alignment = forms::Alignment::Center;

  // ---- "User Info" ----
  Outer_Frame(Frame_User_Info, "User Info", 80, 4800, 11775, 2535);
  // Hidden until the User page is chosen, since it shares its place with the directory frame.
  Frame_User_Info.set_visible(false);
  Step_Label(Label16, Frame_User_Info, "# 2.b", 120, 360, 615);
  Inner_Frame(Frame_User_Apps, Frame_User_Info, "User Defined Applications / Extensions (.exe)", 840, 240, 3855,
              1455);
  Step_Label(Label3, Frame_User_Apps, "# 1", 120, 420, 375);
  Place(Text_User_1, Frame_User_Apps, 600, 360, 2775, 285);
  Step_Label(Label4, Frame_User_Apps, "# 2", 120, 900, 375);
  Place(Text_User_2, Frame_User_Apps, 600, 840, 2775, 285);
  Step_Label(Label15, Frame_User_Info, "# 2.a", 4920, 360, 615);
  // The headers frame starts just right of its marker (4920 + 615 = 5535) and is 11655 - 5535 =
  // 6120 wide, so it ends at 11655.
  Inner_Frame(Frame_Headers, Frame_User_Info,
              "Reports Header - 2 Lines (Add spaces to front of text to center it on Reports)", 4920 + 615, 240,
              11655 - 4920 - 615, 1455);
  Step_Label(Label5, Frame_Headers, "# 1", 120, 420, 375);
  Place(Text_Header_1, Frame_Headers, 600, 360, 5415, 315);
  Step_Label(Label6, Frame_Headers, "# 2", 120, 900, 375);
  Place(Text_Header_2, Frame_Headers, 600, 840, 5415, 315);
  for (forms::TextBox* heading : {&Text_Header_1, &Text_Header_2}) heading->set_fore_color(forms::kBlack);
  Step_Label(Label17, Frame_User_Info, "# 2.c", 120, 2010, 615);
  Place(Command_User, Frame_User_Info, 840, 1920, 10695, 420);
  Command_User.set_caption("UPDATE USER INFO ");

  // Row 0 and column 0 stay fixed as headings while the grid scrolls.
  Grid_Paths.fixed_rows = 1;
  Grid_Paths.fixed_cols = 1;

  Combo_Screen.on_click = [this] { Combo_Screen_Click(); };
  Command_Copy_Path.on_click = [this] { Command_Copy_Path_Click(); };
  // Button and menu item run the same handler; the same is done for update and save below.
  Menu_Edit_Copy.on_click = [this] { Command_Copy_Path_Click(); };
  Command_Update_Sys.on_click = [this] { Command_Update_Sys_Click(); };
  Menu_Edit_Update.on_click = [this] { Command_Update_Sys_Click(); };
  Command_User.on_click = [this] { Command_User_Click(); };
  Grid_Paths.on_dbl_click = [this] { Grid_Paths_DblClick(); };
  Drive1.on_change = [this] { Drive1_Change(); };
  Dir1.on_change = [this] { Dir1_Change(); };
  File1.on_dbl_click = [this] { File1_DblClick(); };
  Text_Header_1.on_key_press = [this](int& key) { Text_Header_KeyPress(key); };
  Text_Header_2.on_key_press = [this](int& key) { Text_Header_KeyPress(key); };
  // Paired with Text_Header_KeyPress, which turns Enter into a Tab.
  Text_Header_1.key_rule_passes = Passes_All_But_Enter;
  Text_Header_2.key_rule_passes = Passes_All_But_Enter;
  Command_Help.on_click = [this] { Command_Help_Click(); };
  Image_Help2.on_click = [this] { Image_Help2_Click(); };
  Label12.on_click = [this] { Label12_Click(); };
  Label6.on_click = [this] { Label6_Click(); };
  Label17.on_click = [this] { Label17_Click(); };
  Command_System.on_click = [this] { Command_System_Click(); };
  Menu_File_Save.on_click = [this] { Command_System_Click(); };
  Command_Load.on_click = [this] { Command_Load_Click(); };
  Menu_File_Exit.on_click = [this] { Menu_File_Exit_Click(); };
  Menu_Remarks.on_click = [this] { Menu_Remarks_Click(); };
}

// Each opening shows the settings held in memory; the file itself is only
// tested for being there.
void Form_Sys::Form_Load() {
  forms::Application& a = app();
  forms::AppState& s = a.state;
  Resize_Form(*this);
  Center_Form(*this);
  // The hourglass stays until the grid is filled and pending events have run.
  a.set_pointer(forms::Pointer::Hourglass);
  Combo_Screen.add_item("Applications");
  Combo_Screen.add_item("User");
  // Entry 0 is "Applications", the page the constructor leaves visible.
  Combo_Screen.set_list_index(0);

  a.files.change_drive(s.App_Drive);
  a.files.change_folder(s.App_Dir);
  Drive1.set_drive(a.files.current_folder());
  Dir1.set_path(a.files.current_folder());
  File1.set_path(Dir1.folder());

  // The file is opened only to test that it is there and is closed at once. Only FileNotFound sets
  // "NO"; any other error still leaves "YES".
  const disk::OpenResult test = a.files.open(kSystemFile, disk::FileMode::Input);
  if (test.ok()) a.files.close(test.file_number);
  s.System_File_Found = test.error == disk::FileError::FileNotFound ? "NO" : "YES";

  for (const auto& [application, hint] : kApplications) Combo_Apps.add_item(application);
  Combo_Apps.set_list_index(0);

  const int screen_width = a.desktop().screen_width();
  // Widths are screen-relative: with a screen width of 1000, columns 0 to 3 get 130, 260, 260 and
  // 1000.
  Grid_Paths.set_col_width(0, static_cast<int>(std::lround(screen_width * 1.3 / 10)));
  Grid_Paths.set_col_width(1, static_cast<int>(std::lround(screen_width * 2.6 / 10)));
  Grid_Paths.set_col_width(2, static_cast<int>(std::lround(screen_width * 2.6 / 10)));
  Grid_Paths.set_col_width(3, screen_width);
  // Integer division, so a screen height of 768 gives rows 19 high.
  Grid_Paths.row_height = a.desktop().screen_height() / 40;
  const char* headings[] = {"Application Filename", "Drive", "Path"};
  for (int col = 1; col <= 3; ++col) {
    Grid_Paths.set_text(0, col, headings[col - 1]);
    Grid_Paths.set_alignment(0, col, forms::Alignment::Left);
    Grid_Paths.set_cell_fore(0, col, kNavy);
  }
  // Grid row r shows kApplications[r - 1]: its name in column 0 and its file hint in column 1.
  for (int row = 1; row <= kRows; ++row) {
    Grid_Paths.set_text(row, 0, kApplications[row - 1].first);
    Grid_Paths.set_alignment(row, 0, forms::Alignment::Left);
    Grid_Paths.set_cell_fore(row, 0, kNavy);
    Grid_Paths.set_text(row, 1, kApplications[row - 1].second);
    Grid_Paths.set_alignment(row, 1, forms::Alignment::Left);
  }
  // Runs after the fixed hints are written, so rows 6 and 7 of column 1 end up with the user
  // program names instead.
  Show_Settings();
  a.do_events();
  a.set_pointer(forms::Pointer::Arrow);
}

void Form_Sys::Form_Resize() { Resize_Form(*this); }

// Copies the settings held in memory into the header boxes, the drive and path cells of every row,
// and both user-name places (the grid and the User page boxes).
void Form_Sys::Show_Settings() {
  const forms::System_File_Settings& sys = app().state.System;
  Text_Header_1.set_text(sys.Report_Header_1);
  Text_Header_2.set_text(sys.Report_Header_2);
  for (int row = 1; row <= kRows; ++row) {
    Set_Folder_Cell(row, 2, sys.folder(Folder_Member(row, 2)));
    Set_Folder_Cell(row, 3, sys.folder(Folder_Member(row, 3)));
  }
  Grid_Paths.set_text(kUser1Row, 1, sys.User_1_App);
  Grid_Paths.set_text(kUser2Row, 1, sys.User_2_App);
  Text_User_1.set_text(sys.User_1_App);
  Text_User_2.set_text(sys.User_2_App);
}

// The full FilePath goes into Cell_Folders while the grid shows only its shown text. Row 3 column
// 2 is member 5, stored at index 4; column 3 is member 6, at index 5.
void Form_Sys::Set_Folder_Cell(int row, int col, const disk::FilePath& folder) {
  Cell_Folders[static_cast<std::size_t>(Folder_Member(row, col) - 1)] = folder;
  Grid_Paths.set_text(row, col, folder.shown);
  Grid_Paths.set_alignment(row, col, forms::Alignment::Left);
}

// Passes the stored FilePath and the cell's current text to disk::kept_unless_edited, so a cell
// retyped in the grid can yield a value other than the one stored.
disk::FilePath Form_Sys::Folder_Cell(int row, int col) const {
  return disk::kept_unless_edited(Cell_Folders[static_cast<std::size_t>(Folder_Member(row, col) - 1)],
                                   Grid_Paths.text(row, col));
}

// ---- the two pages ----

void Form_Sys::Combo_Screen_Click() {
  // List index 0 ("Applications") shows the application page; any other index shows the User page.
  Show_Page(Combo_Screen.list_index() == 0);
  app().do_events();
}

// Besides swapping the frames, it hides every Application Info control that only the application
// workflow uses; the page combo, Read Me and help image stay on both pages.
void Form_Sys::Show_Page(bool applications) {
  Frame_User_Info.set_visible(!applications);
  Frame_System_File.set_visible(applications);
  Frame_Directories.set_visible(applications);
  forms::Control* application_only[] = {&Command_Copy_Path, &Command_Update_Sys, &Command_System, &Command_Load,
                                        &Combo_Apps,        &Text_App_Drive,     &Text_App_Path,  &Label13,
                                        &Label11,           &Label12,            &Label14,        &Label19,
                                        &Label21,           &Label22};
  for (forms::Control* c : application_only) c->set_visible(applications);
}

// ---- copying a folder into a grid line ----

void Form_Sys::Command_Copy_Path_Click() {
  // The folder takes a trailing "/" where the desktop shows none; the root
  // folder keeps its single one.
  Copied_Drive = Ending_In_Slash(disk::FilePath(Drive1.drive()));
  // The shown labels take only the shown text, while Copied_Drive and Copied_Path keep the full
  // names for the export.
  Copied_Path = Ending_In_Slash(Dir1.folder());
  Text_App_Drive.set_caption(Copied_Drive.shown);
  Text_App_Path.set_caption(Copied_Path.shown);
}

void Form_Sys::Command_Update_Sys_Click() {
  forms::Application& a = app();
  // Row is the grid row for the chosen application: list index 2 (Excel) gives row 3. No selection
  // gives -1, so row 0, and nothing happens.
  const int row = Combo_Apps.list_index() + 1;
  if (row <= 0) return;
  // A folder the system file cannot keep never reaches the grid.
  const disk::FilePath drive = disk::kept_unless_edited(Copied_Drive, Text_App_Drive.caption());
  const disk::FilePath path = disk::kept_unless_edited(Copied_Path, Text_App_Path.caption());
  // A drive or path holding a line break stops the export before any cell changes.
  if (Refuse_Line_Break({drive, path})) return;
  const bool user_page = Frame_User_Info.visible();
  // For row 6, a name made only of spaces counts as missing; the warning does not stop the export,
  // and focus moves to the box only when the User page is showing.
  if (row == kUser1Row && Text_User_1.text().find_first_not_of(' ') == std::string::npos) {
    a.beep();
    a.message("User Defined Application #1 Filename and Extension not found.");
    if (user_page) a.set_focus(Text_User_1);
  }
  // For row 7, only an empty name counts as missing, and the export still goes on.
  if (row == kUser2Row && Text_User_2.text().empty()) {
    a.beep();
    a.message("User Defined Application #2 Filename and Extension not found.");
    if (user_page) a.set_focus(Text_User_2);
  }
  // The cells are written even after a missing-name warning.
  Set_Folder_Cell(row, 2, drive);
  Set_Folder_Cell(row, 3, path);
  if (row == kUser1Row) Grid_Paths.set_text(row, 1, Text_User_1.text());
  if (row == kUser2Row) Grid_Paths.set_text(row, 1, Text_User_2.text());
}

// Reports only the first folder that holds a line break, returning true there; an empty list or
// one without breaks returns false.
bool Form_Sys::Refuse_Line_Break(const std::vector<disk::FilePath>& folders) {
  for (const disk::FilePath& folder : folders) {
    if (!Holds_Line_Break(folder)) continue;
    forms::Application& a = app();
    a.beep();
    a.message(Line_Break_Message(folder));
    return true;
  }
  return false;
}

// Each empty name gets its own beep and message, and the grid is still updated with whatever the
// boxes hold, empty or not.
void Form_Sys::Command_User_Click() {
  forms::Application& a = app();
  if (Text_User_1.text().empty()) {
    a.beep();
    a.message("User application # 1 filename and extension not completed (example: Vorn4.exe)");
  }
  if (Text_User_2.text().empty()) {
    a.beep();
    a.message("User application # 2 filename and extension not completed (example: Vorn4.exe)");
  }
  Grid_Paths.set_text(kUser1Row, 1, Text_User_1.text());
  Grid_Paths.set_text(kUser2Row, 1, Text_User_2.text());
  Grid_Paths.set_alignment(kUser1Row, 1, forms::Alignment::Left);
  Grid_Paths.set_alignment(kUser2Row, 1, forms::Alignment::Left);
  a.do_events();
}

// Loads the double-clicked row back into the copy fields and the User page boxes. Row 0, the
// heading row, is ignored, and the current cell moves to the path column.
void Form_Sys::Grid_Paths_DblClick() {
  const int row = Grid_Paths.row();
  if (row >= 1 && row <= kRows) {
    if (row == kUser1Row) Text_User_1.set_text(Grid_Paths.text(row, 1));
    if (row == kUser2Row) Text_User_2.set_text(Grid_Paths.text(row, 1));
    Copied_Drive = Folder_Cell(row, 2);
    Copied_Path = Folder_Cell(row, 3);
    Text_App_Drive.set_caption(Copied_Drive.shown);
    Text_App_Path.set_caption(Copied_Path.shown);
    Grid_Paths.set_current(row, 3);
  }
  if (row > 0 && row <= kRows) Combo_Apps.set_list_index(row - 1);
}

// ---- the lists ----

void Form_Sys::Drive1_Change() {
  // A drive that cannot be read puts the drive list back on the folder's drive.
  if (Dir1.set_path(Drive1.drive()) != disk::FileError::None) Drive1.set_drive(Dir1.path());
}

// Besides refreshing the file list, it makes the listed folder the application's current folder.
void Form_Sys::Dir1_Change() {
  File1.set_path(Dir1.folder());
  app().files.change_folder(Dir1.folder());
}

// With nothing selected (-1) the clipboard is left alone; otherwise it is cleared and then given
// the file name alone, without its folder.
void Form_Sys::File1_DblClick() {
  if (File1.list_index() < 0) return;
  forms::Desktop& desktop = app().desktop();
  desktop.clipboard_clear();
  desktop.clipboard_set_text(File1.file_name());
}

// Enter in a header line moves on like Tab; the key code itself is left unchanged.
void Form_Sys::Text_Header_KeyPress(int& key_ascii) {
  if (key_ascii == forms::keys::kEnter) app().send_tab();
}

// ---- help ----

void Form_Sys::Command_Help_Click() { Show_Help_Topic(app(), "SYSTEM FILE"); }
// The picture opens the help list instead of a single topic.
void Form_Sys::Image_Help2_Click() { Show_Help_List(app()); }
// Topic titles are looked up by number; Label12 and Label6 open the same topic.
void Form_Sys::Label12_Click() { Show_Help_Topic(app(), core::help_title_for_number(31)); }
void Form_Sys::Label6_Click() { Show_Help_Topic(app(), core::help_title_for_number(31)); }
void Form_Sys::Label17_Click() { Show_Help_Topic(app(), core::help_title_for_number(56)); }

// Only unloads the form; this handler writes nothing to the system file.
void Form_Sys::Menu_File_Exit_Click() { app().unload(*this); }

// Opens the shared remarks viewer; nothing on this form changes.
void Form_Sys::Menu_Remarks_Click() { Show_Remarks(app()); }

}  // namespace quandor
