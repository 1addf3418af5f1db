/*
 * Builds the main window and owns every control on it. The constructor names each fixed control,
 * sizes the window, then runs build_tabs, build_grids_and_strip, build_menus, set_tab_order and
 * wire_events in that order. The header labels and the option-button arrays exist only once
 * build_tabs has filled them, and the handlers wired afterwards index into them. Run-time controls
 * without a member of their own, the static labels and the menu separators, are kept alive in
 * statics_, whose size also gives each new one its index. Label_Header and Option_Settings give
 * other files lookups into what is built here.
 */
#include "app/new_mainform.h"

#include "budget/resize_forms.h"

namespace quandor {

namespace {
// Fore colour of the two notes in the strip below the grids.
constexpr forms::Color kDarkPurple{64, 0, 64};
// Must stay equal to kSequenceOn in entry_line.cpp: Check_Sequence_Click flips the colour by
// comparing against that value, so a different starting green would make the first click turn the
// unticked box green.
constexpr forms::Color kCaptionGreen{0, 128, 0};

// Pages of SSTab1.
enum Page { kDataEntries, kFilesInfoTools, kEdit, kOptions, kEquationFormat, kScreensReports };
}  // namespace

New_MainForm::New_MainForm(forms::Application& app)
    : forms::Form(app, "New_MainForm"),
      SSTab1(*this, "SSTab1",
             {"Data Entries", " Files_Info_Tools", "Edit", "Options", "Equation_Format", "Screens_Reports"}),
      Frame_Active_Line(*this, "Frame_Active_Line"),
      Check_Sequence(*this, "Check_Sequence"),
      Combo_Uncert_Type(*this, "Combo_Uncert_Type"),
      Combo_Active_Line(*this, "Combo_Active_Line"),
      Picture2(*this, "Picture2"),
      Command_Compute_Line(*this, "Command_Compute_Line"),
      Picture1(*this, "Picture1"),
      Command_Edit_Line(*this, "Command_Edit_Line"),
      Picture3(*this, "Picture3"),
      Command_Calculate(*this, "Command_Calculate"),
      Frame_Active_File(*this, "Frame_Active_File"),
      Command_Print(*this, "Command_Print"),
      Command_Save_File(*this, "Command_Save_File"),
      Text_Description(*this, "Text_Description"),
      Text_Uncert(*this, "Text_Uncert"),
      Text_Units(*this, "Text_Units"),
      Combo_Cor(*this, "Combo_Cor"),
      Text_Sens(*this, "Text_Sens"),
      Text_Dist(*this, "Text_Dist"),
      Text_Deg(*this, "Text_Deg"),
      Text_Div(*this, "Text_Div"),
      Frame_Files(*this, "Frame_Files"),
      Image_Files(*this, "Image_Files"),
      Image_System_File(*this, "Image_System_File"),
      Frame_Info(*this, "Frame_Info"),
      Image_Manual(*this, "Image_Manual"),
      Frame_Manual(*this, "Frame_Manual"),
      Image_Tutorial(*this, "Image_Tutorial"),
      Frame_Tools(*this, "Frame_Tools"),
      Image_MSCalculator(*this, "Image_MSCalculator"),
      Image_dBCalculator(*this, "Image_dBCalculator"),
      Image5(*this, "Image5"),
      Image_Uncert_Find(*this, "Image_Uncert_Find"),
      Image_Meas_Stats(*this, "Image_Meas_Stats"),
      Frame_Highlighted(*this, "Frame_Highlighted"),
      Image_Highlight_Copy(*this, "Image_Highlight_Copy"),
      Image_Highlight_Paste(*this, "Image_Highlight_Paste"),
      Image_Hightlight_Delete(*this, "Image_Hightlight_Delete"),
      Frame_Column_Changes(*this, "Frame_Column_Changes"),
      Image_Column_Changes(*this, "Image_Column_Changes"),
      Frame_Clear(*this, "Frame_Clear"),
      Image_Clear_Grids(*this, "Image_Clear_Grids"),
      Image_Clear_Entries(*this, "Image_Clear_Entries"),
      Image_Clear_Header(*this, "Image_Clear_Header"),
      Image_Clear_Equation(*this, "Image_Clear_Equation"),
      Image_Clear_All(*this, "Image_Clear_All"),
      Check_Equation(*this, "Check_Equation"),
      Check_StdDev(*this, "Check_StdDev"),
      Check_Variance(*this, "Check_Variance"),
      Check_Save_On_Exit(*this, "Check_Save_On_Exit"),
      Check_Dist(*this, "Check_Dist"),
      Check_Auto_Compute(*this, "Check_Auto_Compute"),
      Check_Auto_Scroll(*this, "Check_Auto_Scroll"),
      Check_Update_From_Grid(*this, "Check_Update_From_Grid"),
      Check_Line_Counter(*this, "Check_Line_Counter"),
      Check_Grids_Scroll(*this, "Check_Grids_Scroll"),
      Check_Skip(*this, "Check_Skip"),
      Check_Normalize(*this, "Check_Normalize"),
      Label_Options_File(*this, "Label_Options_File"),
      Command_Options_Open(*this, "Command_Options_Open"),
      Command_Options_Save(*this, "Command_Options_Save"),
      Command_Options_Readme(*this, "Command_Options_Readme"),
      Frame_Equation(*this, "Frame_Equation"),
      Text_Equation(*this, "Text_Equation"),
      Image_Equation_Writer(*this, "Image_Equation_Writer"),
      Command_Readme(*this, "Command_Readme"),
      Frame_Resolution(*this, "Frame_Resolution"),
      Frame_Coverage(*this, "Frame_Coverage"),
      Image_Coverage(*this, "Image_Coverage"),
      Frame_Eff_Degrees(*this, "Frame_Eff_Degrees"),
      Image_Eff_Degrees(*this, "Image_Eff_Degrees"),
      Frame_Header(*this, "Frame_Header"),
      Image_Header(*this, "Image_Header"),
      Frame_Remarks(*this, "Frame_Remarks"),
      Image_Remarks(*this, "Image_Remarks"),
      Frame_Reports(*this, "Frame_Reports"),
      Image_Report(*this, "Image_Report"),
      Image10(*this, "Image10"),
      Image_Graph(*this, "Image_Graph"),
      Frame_Report_Writer(*this, "Frame_Report_Writer"),
      Grid_Type_A(*this, "Grid_Type_A", 21, 11),
      Grid_Type_B(*this, "Grid_Type_B", 21, 11),
      Grid_Results(*this, "Grid_Results", 4, 8),
      Image2(*this, "Image2"),
      Command_Help(*this, "Command_Help"),
      Command_Shortcuts(*this, "Command_Shortcuts"),
      Menu_File(*this, "Menu_File", "File"),
      Menu_Data_Files(*this, "Menu_Data_Files", "Data Files", &Menu_File),
      Menu_Files_Excel(*this, "Menu_Files_Excel", "Import Excel Text File (Tab delimited)", &Menu_File),
      Menu_System_Files(*this, "Menu_System_Files", "System File", &Menu_File),
      Menu_Exit(*this, "Menu_Exit", "Exit", &Menu_File),
      Menu_Edit(*this, "Menu_Edit", "Edit"),
      Menu_Edit_Active_Line(*this, "Menu_Edit_Active_Line", "Active Line", &Menu_Edit),
      Menu_Clear(*this, "Menu_Clear", "Clear ", &Menu_Edit),
      Menu_Clear_All(*this, "Menu_Clear_All", "All", &Menu_Clear),
      Menu_Clear_Entries(*this, "Menu_Clear_Entries", "Entries", &Menu_Clear),
      Menu_Clear_Header(*this, "Menu_Clear_Header", "Header Information", &Menu_Clear),
      Menu_Clear_Equation(*this, "Menu_Clear_Equation", "Model Equation", &Menu_Clear),
      Menu_Clear_Grids(*this, "Menu_Clear_Grids", "Type A and B Grids", &Menu_Clear),
      Menu_Clear_Remarks(*this, "Menu_Clear_Remarks", "Remarks", &Menu_Clear),
      Menu_Edit_ColChanges(*this, "Menu_Edit_ColChanges", "Column Changes", &Menu_Edit),
      Menu_Highlighted(*this, "Menu_Highlighted", "Highlighted Lines", &Menu_Edit),
      Menu_Copy_Grid(*this, "Menu_Copy_Grid", "Copy", &Menu_Highlighted),
      Menu_Grid_Paste(*this, "Menu_Grid_Paste", "Paste", &Menu_Highlighted),
      Menu_Grid_Delete(*this, "Menu_Grid_Delete", "Delete", &Menu_Highlighted),
      Menu_Compute(*this, "Menu_Compute", "Compute"),
      Menu_Compute_Active_LIne(*this, "Menu_Compute_Active_LIne", "Active Line", &Menu_Compute),
      Menu_Compute_Expanded_Uncert(*this, "Menu_Compute_Expanded_Uncert", "Expanded Uncertainty", &Menu_Compute),
      Menu_Format(*this, "Menu_Format", "Format"),
      Menu_Format_Resolution(*this, "Menu_Format_Resolution", "Resolution", &Menu_Format),
      Menu_Info(*this, "Menu_Info", "Info"),
      Menu_Info_Help(*this, "Menu_Info_Help", "Help", &Menu_Info),
      Menu_Manual(*this, "Menu_Manual", "Manual", &Menu_Info),
      Menu_Manul_Word(*this, "Menu_Manul_Word", "Word", &Menu_Manual),
      Menu_Manual_Write(*this, "Menu_Manual_Write", "Write", &Menu_Manual),
      Menu_Tutorial(*this, "Menu_Tutorial", "Tutorial", &Menu_Info),
      Menu_Reports(*this, "Menu_Reports", "Reports"),
      Menu_Reports_Plot(*this, "Menu_Reports_Plot", "Plots", &Menu_Reports),
      Menu_Summary(*this, "Menu_Summary", "Summary", &Menu_Reports),
      Menu_Summary_Report(*this, "Menu_Summary_Report", "Excel", &Menu_Summary),
      Menu_Summary_Word(*this, "Menu_Summary_Word", "Word", &Menu_Summary),
      Menu_Summary_Write(*this, "Menu_Summary_Write", "Write", &Menu_Summary),
      Menu_Uncertainty(*this, "Menu_Uncertainty", "Uncertainty", &Menu_Reports),
      Menu_Reports_Excel(*this, "Menu_Reports_Excel", "Excel", &Menu_Uncertainty),
      Menu_Reports_Word(*this, "Menu_Reports_Word", "Word", &Menu_Uncertainty),
      Menu_Reports_Write(*this, "Menu_Reports_Write", "Write", &Menu_Uncertainty),
      Menu_Screens(*this, "Menu_Screens", "Screens"),
      Menu_Screen_Coverage(*this, "Menu_Screen_Coverage", "Coverage Factor (k)", &Menu_Screens),
      Menu_Screens_EffDeg(*this, "Menu_Screens_EffDeg", "Effective Degrees of Freedom", &Menu_Screens),
      Menu_Screens_Header(*this, "Menu_Screens_Header", "Header Information", &Menu_Screens),
      Menu_Screen_Remarks(*this, "Menu_Screen_Remarks", "Remarks - Scratch Pad", &Menu_Screens),
      Menu_Tools(*this, "Menu_Tools", "Tools"),
      Menu_Uncert_Find(*this, "Menu_Uncert_Find", "Determine an Uncertainty Value", &Menu_Tools),
      Menu_Equation_Writer(*this, "Menu_Equation_Writer", "Equation Writer", &Menu_Tools),
      Menu_Tools_dBCal(*this, "Menu_Tools_dBCal", "% and dB Calculator", &Menu_Tools),
      menu_Workshhet(*this, "menu_Workshhet", "PreProcessing Worksheet", &Menu_Tools),
      Menu_Tools_Stats(*this, "Menu_Tools_Stats", "Sample Statistics", &Menu_Tools),
      Menu_Tools_User_1(*this, "Menu_Tools_User_1", "User Application Program #1", &Menu_Tools),
      Menu_Tools_User_2(*this, "Menu_Tools_User_2", "User Application Program #2", &Menu_Tools),
      Menu_Tools_MSCal(*this, "Menu_Tools_MSCal", "Windows Calculator", &Menu_Tools) {
  set_caption("Quandor  3.2 (Win 2000)");
  // The designed size is the inner area; the frame and the menu bar come on top.
  move(0, 0, kDesignWidth + frame_width(), kDesignHeight + frame_height());
  // The window opens maximised and cannot be moved; the designed size set just above is the inner
  // area the controls are laid out in.
  start_maximized = true;
  movable = false;
  back_color = forms::kLightGrey;
  // The order matters: build_tabs fills Label_Header_Items and the Option_Manual, Option_Res and
  // Option_Word_Report arrays that wire_events attaches handlers to, and set_tab_order numbers the
  // controls only after every one of them exists.
  build_tabs();
  build_grids_and_strip();
  build_menus();
  set_tab_order();
  wire_events();
}

// Defaulted: the unique_ptr members and statics_ release the controls created at run time.
New_MainForm::~New_MainForm() = default;

// Adds a static caption inside container on the given page; a null container leaves it on the form
// itself, as for the notes below the grids.
forms::Label& New_MainForm::add_label(forms::Control* container, int page, const std::string& caption, int left,
                                      int top, int width, int height) {
  // The index is the count in statics_ at creation, so labels and separators share one running
  // number: with two labels and one separator already made, the next label gets index 3.
  auto label = std::make_unique<forms::Label>(*this, "Label_Static", static_cast<int>(statics_.size()));
  if (container) label->place_in(*container, page);
  label->move(left, top, width, height);
  label->set_caption(caption);
  label->set_back_color(forms::kLightGrey);
  // The reference is taken before the move: the unique_ptr moves into statics_ but the Label it
  // owns stays where it is, so the returned reference survives later growth of the vector.
  forms::Label& ref = *label;
  statics_.push_back(std::move(label));
  return ref;
}

// Finds the header label whose control index equals index by a linear search. An index with no
// label, such as 5, gets the first label pushed, the "Active" label of index 13, so callers see no
// failure; build_tabs must already have filled the list.
forms::Label& New_MainForm::Label_Header(int index) {
  for (auto& l : Label_Header_Items)
    if (l->index() == index) return *l;
  return *Label_Header_Items.front();
}

// The twelve option check boxes in a fixed order that is independent of where build_tabs places
// them: Check_Save_On_Exit is fourth here but heads the right-hand column on the Options page.
std::array<forms::CheckBox*, 12> New_MainForm::Option_Settings() {
  return {&Check_Equation,     &Check_StdDev,           &Check_Variance,     &Check_Save_On_Exit,
          &Check_Dist,         &Check_Auto_Compute,     &Check_Auto_Scroll,  &Check_Update_From_Grid,
          &Check_Line_Counter, &Check_Grids_Scroll,     &Check_Skip,         &Check_Normalize};
}

// Lays out the six pages of SSTab1 one after another, creating the header labels and the
// option-button arrays as it goes, and ends with the Data Entries page in front.
void New_MainForm::build_tabs() {
  SSTab1.move(90, 0, 11745, 2160);
  SSTab1.set_back_color(forms::kLightGrey);
  // Places a control in a container, on a page of SSTab1 or with page -1 inside a frame, and greys
  // its background unless it is a text box, combo box or grid, which keep their own.
  auto on = [&](forms::Control& c, forms::Control& container, int page, int l, int t, int w, int h) {
    c.place_in(container, page);
    c.move(l, t, w, h);
    if (c.kind() != forms::ControlKind::TextBox && c.kind() != forms::ControlKind::ComboBox &&
        c.kind() != forms::ControlKind::Grid)
      c.set_back_color(forms::kLightGrey);
  };
  // A picture with its caption centred below it, two lines high.
  auto picture = [&](forms::PictureBox& p, forms::Control& container, const std::string& resource, int l, int t,
                     const std::string& caption, const std::string& tip = "", int caption_width = 960) {
    // The picture is 480 square and its caption is centred under it: for l = 400 and the default
    // width 960 the label spans 160 to 1120, centred on 640 like the picture, and starts 40 below
    // the picture's bottom edge.
    on(p, container, -1, l, t, 480, 480);
    p.set_picture(resource);
    p.tool_tip = tip;
    add_label(&container, -1, caption, l + 240 - caption_width / 2, t + 520, caption_width, 420).alignment =
        forms::Alignment::Center;
  };

  // ---- Data Entries ----
  on(Frame_Active_Line, SSTab1, kDataEntries, 120, 420, 7400, 900);
  on(Check_Sequence, Frame_Active_Line, -1, 120, 240, 2100, 255);
  Check_Sequence.set_caption("Auto Sequence Entries");
  // The sequence starts ticked, and kCaptionGreen marks that state for Check_Sequence_Click's
  // colour flip.
  Check_Sequence.set_value(1);
  Check_Sequence.set_fore_color(kCaptionGreen);
  // Starts empty, so the only entries are the headers pushed below, eleven in all.
  Label_Header_Items.clear();
  // Creates a clickable header whose control index is the number Label_Header_Click dispatches on:
  // 4 opens units, 6 correlation, 7 sensitivity, 8 to 10 the divisor screen and 13 the equation
  // writer, while 1, 2, 14 and 17 fall to the default and do nothing.
  auto header = [&](int index, const std::string& caption, forms::Control& container, int page, int l, int t, int w,
                    int h, bool bordered) -> forms::Label& {
    auto label = std::make_unique<forms::Label>(*this, "Label_Header", index);
    on(*label, container, page, l, t, w, h);
    label->set_caption(caption);
    label->border = bordered;
    label->alignment = forms::Alignment::Center;
    forms::Label& ref = *label;
    Label_Header_Items.push_back(std::move(label));
    return ref;
  };
  // Index 13 makes the "Active" caption open the equation writer.
  header(13, "Active", Frame_Active_Line, -1, 120, 560, 600, 285, true);
  // Budget_Grid_Click selects list index 0 here for the Type A grid and 1 for Type B, and
  // Show_Divisor_Screen compares this list's text with "Type B".
  on(Combo_Uncert_Type, Frame_Active_Line, -1, 750, 540, 1000, 315);
  header(14, "#", Frame_Active_Line, -1, 1800, 570, 150, 255, false);
  // Holds the active line; Budget_Grid_Click sets index row - 1, so grid row 1 is list index 0.
  on(Combo_Active_Line, Frame_Active_Line, -1, 1960, 540, 700, 315);
  // Each picture sits above its button and is wired to the same handler, so clicking either one
  // computes, edits or calculates.
  on(Picture2, Frame_Active_Line, -1, 2820, 150, 1340, 330);
  Picture2.set_picture("compute_line");
  on(Command_Compute_Line, Frame_Active_Line, -1, 2820, 500, 1340, 340);
  Command_Compute_Line.set_caption("Compute Active Line");
  on(Picture1, Frame_Active_Line, -1, 4240, 150, 1100, 330);
  Picture1.set_picture("edit_line");
  on(Command_Edit_Line, Frame_Active_Line, -1, 4240, 500, 1100, 340);
  Command_Edit_Line.set_caption("Edit Active Line");
  on(Picture3, Frame_Active_Line, -1, 5420, 150, 1760, 330);
  Picture3.set_picture("expanded");
  on(Command_Calculate, Frame_Active_Line, -1, 5420, 500, 1760, 340);
  Command_Calculate.set_caption("Compute Expanded Uncert");

  on(Frame_Active_File, SSTab1, kDataEntries, 7650, 420, 3950, 900);
  Frame_Active_File.set_caption("  Active File  ");
  // Header 17 is the Active File caption that Command_Save_File_Click reads; it starts empty, so
  // saving is refused until a caption of at least five characters is shown.
  forms::Label& active_file = header(17, "", Frame_Active_File, -1, 120, 240, 3700, 285, true);
  active_file.set_back_color(forms::kWhite);
  active_file.alignment = forms::Alignment::Left;
  on(Command_Print, Frame_Active_File, -1, 120, 560, 1500, 300);
  Command_Print.set_caption("Quick Print");
  on(Command_Save_File, Frame_Active_File, -1, 2200, 560, 1600, 300);
  Command_Save_File.set_caption("Save Active File");

  // One column of the entry line: the header index and caption, whether the header is bordered,
  // and the left edge, width and text length limit shared by header and box.
  struct Entry {
    forms::Control* box;
    int header;
    const char* caption;
    bool bordered;
    int left, width, limit;
  };
  const Entry entries[] = {
      {&Text_Description, 1, "Uncert Description", false, 120, 2700, 29},
      {&Text_Uncert, 2, "Uncert Value", false, 2880, 1000, 9},
      {&Text_Units, 4, "Uncert Units", true, 3940, 900, 6},
      {&Combo_Cor, 6, "Correlation", true, 4900, 900, 0},
      {&Text_Sens, 7, "Sensitivity", true, 5860, 1000, 8},
      {&Text_Dist, 8, "Distribution", true, 6920, 900, 6},
      {&Text_Deg, 9, "Deg.of Freedom", true, 7880, 1060, 6},
      {&Text_Div, 10, "Divisor", true, 9000, 1000, 8},
  };
  for (const Entry& e : entries) {
    // The header at 1400 and the box at 1700 share left edge and width, so each caption stands
    // over its own box; the columns run from 120 to 10000.
    header(e.header, e.caption, SSTab1, kDataEntries, e.left, 1400, e.width, 285, e.bordered);
    on(*e.box, SSTab1, kDataEntries, e.left, 1700, e.width, 315);
    // Only text boxes take a limit, so Combo_Cor's 0 is never applied; the cast relies on the kind
    // check.
    if (e.box->kind() == forms::ControlKind::TextBox) static_cast<forms::TextBox*>(e.box)->max_length = e.limit;
  }

  // ---- Files_Info_Tools ----
  on(Frame_Files, SSTab1, kFilesInfoTools, 120, 420, 2200, 1600);
  Frame_Files.set_caption("Files");
  picture(Image_Files, Frame_Files, "data_files", 400, 300, "Data");
  picture(Image_System_File, Frame_Files, "system_file", 1400, 300, "System");
  on(Frame_Info, SSTab1, kFilesInfoTools, 2450, 420, 3900, 1600);
  Frame_Info.set_caption("Info");
  picture(Image_Manual, Frame_Info, "manual", 400, 300, "QD Manual");
  on(Frame_Manual, Frame_Info, -1, 1150, 240, 1600, 1000);
  Frame_Manual.set_caption("Open QD Manual w/");
  // Index 0 is Write and 1 is Word, the order in which Option_Manual_Click maps them to Wordpad
  // and Word.
  const char* manual_captions[] = {"Write", "Word"};
  for (int i = 0; i < 2; ++i) {
    Option_Manual[static_cast<std::size_t>(i)] = std::make_unique<forms::OptionButton>(*this, "Option_Manual", i);
    auto& o = *Option_Manual[static_cast<std::size_t>(i)];
    on(o, Frame_Manual, -1, 120, 300 + 300 * i, 1300, 255);
    o.set_caption(manual_captions[i]);
  }
  // Write is chosen at start.
  Option_Manual[0]->set_value(true);
  // The last picture's caption keeps clear of its frame's right border.
  picture(Image_Tutorial, Frame_Info, "tutorial", 3050, 300, "QD Tutorial");
  // Five pictures placed 1000 apart; the last caption spans 4160 to 5120, inside the 5200-wide
  // frame.
  on(Frame_Tools, SSTab1, kFilesInfoTools, 6500, 420, 5200, 1600);
  Frame_Tools.set_caption("Tools");
  picture(Image_MSCalculator, Frame_Tools, "calculator", 400, 300, "Windows Calculator");
  picture(Image_dBCalculator, Frame_Tools, "db_calculator", 1400, 300, "%_dB Calculator");
  picture(Image5, Frame_Tools, "worksheet", 2400, 300, "PreProcessing  WorkSheet");
  picture(Image_Uncert_Find, Frame_Tools, "uncert_find", 3400, 300, "Std Value to Uncert Value");
  picture(Image_Meas_Stats, Frame_Tools, "statistics", 4400, 300, "Sample Statistics");

  // ---- Edit ----
  on(Frame_Highlighted, SSTab1, kEdit, 120, 420, 3600, 1600);
  Frame_Highlighted.set_caption("Highlighted Line(s)");
  picture(Image_Highlight_Copy, Frame_Highlighted, "copy", 400, 300, "Copy");
  picture(Image_Highlight_Paste, Frame_Highlighted, "paste", 1560, 300, "Paste");
  picture(Image_Hightlight_Delete, Frame_Highlighted, "delete", 2720, 300, "Delete");
  add_label(&Frame_Highlighted, -1, "Highlight Line(s) first then Click a command .", 120, 1250, 3360, 255);
  on(Frame_Column_Changes, SSTab1, kEdit, 3850, 420, 2000, 1600);
  Frame_Column_Changes.set_caption("Column Changes");
  picture(Image_Column_Changes, Frame_Column_Changes, "column_changes", 760, 300, "Change Column Data");
  // Five clear pictures, 1080 apart, from 400 to 4720.
  on(Frame_Clear, SSTab1, kEdit, 6000, 420, 5600, 1600);
  Frame_Clear.set_caption("Clear Data Operations");
  picture(Image_Clear_Grids, Frame_Clear, "clear_grids", 400, 300, "Grids");
  picture(Image_Clear_Entries, Frame_Clear, "clear_entries", 1480, 300, "Entires");
  picture(Image_Clear_Header, Frame_Clear, "clear_header", 2560, 300, "Header");
  picture(Image_Clear_Equation, Frame_Clear, "clear_equation", 3640, 300, "Model Equation");
  picture(Image_Clear_All, Frame_Clear, "clear_all", 4720, 300, "All Data");

  // ---- Options: two columns of six, which is not the file order ----
  struct Option {
    forms::CheckBox* box;
    const char* caption;
    int column, row;
  };
  const Option options[] = {
      {&Check_Equation, "Include Model  Equation in Reports", 0, 0},
      {&Check_StdDev, "Treat StdDev Distribution Divisors as Multipliers", 0, 1},
      {&Check_Variance, "Exclude Type A, B Variances from Reports (easier fit on page)", 0, 2},
      {&Check_Save_On_Exit, "Save Remarks / Scratch Pad upon Exiting Remarks / Scratch Pad Screen", 1, 0},
      {&Check_Dist, "Type B Distribution Screen defaulted to Eff. Degrees of Freedom", 0, 4},
      {&Check_Auto_Compute, "Auto Compute Active Line upon exiting Distribution Screen", 0, 3},
      {&Check_Auto_Scroll, "Update / Increment Grids position to always display the Active Line ", 1, 1},
      {&Check_Update_From_Grid, "Click on Type A or B Grid line to make it the Active Line", 1, 2},
      {&Check_Line_Counter, "Auto Increment Active Line after Computing Entries", 1, 3},
      {&Check_Grids_Scroll, "Lock Type A and B Grid Scrolls Together", 1, 4},
      {&Check_Skip, "Skip Correlation and Sensitivity Screens (use defaults)", 1, 5},
      {&Check_Normalize, "Normalize Type A and Type B results to 1 Sigma (1 Std Deviation)", 0, 5},
  };
  for (const Option& o : options) {
    // Column 0 starts at 120 and is 4800 wide, column 1 starts at 5000 and is 5000 wide; each row
    // is 270 lower, so row 5 sits at 1770 and ends at 2025, inside the 2160-high strip.
    on(*o.box, SSTab1, kOptions, o.column == 0 ? 120 : 5000, 420 + 270 * o.row, o.column == 0 ? 4800 : 5000, 255);
    o.box->set_caption(o.caption);
    // Every option is on by default but the Type B screen choice and the normalising.
    o.box->set_value(o.box == &Check_Dist || o.box == &Check_Normalize ? 0 : 1);
  }
  // The options-file controls stand at 10100, to the right of column 1, which ends at 10000.
  on(Label_Options_File, SSTab1, kOptions, 10100, 420, 1500, 255);
  Label_Options_File.set_caption("Options File");
  on(Command_Options_Open, SSTab1, kOptions, 10100, 720, 700, 330);
  Command_Options_Open.set_caption("Open");
  on(Command_Options_Save, SSTab1, kOptions, 10880, 720, 700, 330);
  Command_Options_Save.set_caption("Save");
  on(Command_Options_Readme, SSTab1, kOptions, 10100, 1150, 1480, 330);
  Command_Options_Readme.set_caption("Read Me");

  // ---- Equation_Format: the resolution frame below the equation's, its options in index order ----
  on(Frame_Equation, SSTab1, kEquationFormat, 120, 400, 11480, 700);
  Frame_Equation.set_caption("Model Equation");
  // As a text box the equation field keeps its own background in on(), so the white set below is
  // the one it shows.
  on(Text_Equation, Frame_Equation, -1, 120, 220, 5800, 400);
  Text_Equation.border = true;
  Text_Equation.set_back_color(forms::kWhite);
  add_label(&Frame_Equation, -1, "Equation Writer ->", 6050, 300, 1450, 255);
  on(Image_Equation_Writer, Frame_Equation, -1, 7550, 170, 480, 480);
  Image_Equation_Writer.set_picture("equation_writer");
  Image_Equation_Writer.tool_tip = "Equation Writer";
  on(Command_Readme, Frame_Equation, -1, 8130, 250, 900, 330);
  Command_Readme.set_caption("Read Me");
  add_label(&Frame_Equation, -1, "Enter, Edit, Copy or Delete  Model Equation via the Equation Writer", 9130, 190,
            2250, 450)
      .word_wrap = true;
  // Starts at 1110, just under the equation frame, which ends at 1100.
  on(Frame_Resolution, SSTab1, kEquationFormat, 120, 1110, 11480, 1000);
  Frame_Resolution.set_caption("Format - Resolution - Decimal Places");
  // Eleven captions in Option_Res index order; indexes 8 to 10 are the scientific ones, and the
  // labels placed below go over them.
  const char* resolution_captions[] = {"General", "Two",   "Three", "Four",         "Five",          "Six",
                                       "Seven",   "Eight", "Two Decimals ", "Three Decimals", "Four Decimals"};
  for (int i = 0; i < 11; ++i) {
    Option_Res[static_cast<std::size_t>(i)] = std::make_unique<forms::OptionButton>(*this, "Option_Res", i);
    // Buttons are 1030 apart: index 10 starts at 10400 and ends at 11400, inside the 11480-wide
    // frame.
    on(*Option_Res[static_cast<std::size_t>(i)], Frame_Resolution, -1, 100 + 1030 * i, 570, 1000, 390);
    Option_Res[static_cast<std::size_t>(i)]->set_caption(resolution_captions[i]);
  }
  // Each "Scientific Notation" label sits at 170, above buttons 8, 9 and 10, which sit at 570.
  for (int i = 8; i <= 10; ++i)
    add_label(&Frame_Resolution, -1, "Scientific Notation", 100 + 1030 * i, 170, 1000, 390).word_wrap = true;

  // ---- Screens_Reports ----
  on(Frame_Coverage, SSTab1, kScreensReports, 120, 420, 1900, 1600);
  Frame_Coverage.set_caption("Coverage Factor (k)");
  // A wider 1800 caption: its left is 710 + 240 - 900 = 50, so it spans the 1900-wide frame almost
  // edge to edge.
  picture(Image_Coverage, Frame_Coverage, "coverage", 710, 300, "Coverage Factor Selection Options", "", 1800);
  on(Frame_Eff_Degrees, SSTab1, kScreensReports, 2100, 420, 1900, 1600);
  Frame_Eff_Degrees.set_caption("Eff. Deg. Freedom");
  picture(Image_Eff_Degrees, Frame_Eff_Degrees, "eff_degrees", 710, 300, "Compute Effective Degrees of Freedom", "",
          1800);
  on(Frame_Header, SSTab1, kScreensReports, 4080, 420, 1500, 1600);
  Frame_Header.set_caption("Header Info");
  picture(Image_Header, Frame_Header, "header", 510, 300, "Logistical Information");
  on(Frame_Remarks, SSTab1, kScreensReports, 5660, 420, 1500, 1600);
  Frame_Remarks.set_caption("Remarks");
  picture(Image_Remarks, Frame_Remarks, "remarks", 510, 300, "Comments / Remarks");
  on(Frame_Reports, SSTab1, kScreensReports, 7240, 420, 4360, 1600);
  Frame_Reports.set_caption("Reports");
  // Only the report and summary pictures pass a tool tip.
  picture(Image_Report, Frame_Reports, "report", 400, 300, "Expanded Uncertainty", "Reports");
  picture(Image10, Frame_Reports, "summary", 1400, 300, "Summary Listing", "Summary Files");
  picture(Image_Graph, Frame_Reports, "plots", 2400, 300, "Plots");
  add_label(&Frame_Reports, -1, "Report Writer", 3000, 240, 1300, 255);
  on(Frame_Report_Writer, Frame_Reports, -1, 3000, 500, 1300, 1000);
  // Index 0 is Write, 1 is Word and 2 is Excel, the order in which Option_Word_Report_Click maps
  // them to Wordpad, Word and Excel.
  const char* writer_captions[] = {" Write", "Word", "Excel"};
  for (int i = 0; i < 3; ++i) {
    Option_Word_Report[static_cast<std::size_t>(i)] =
        std::make_unique<forms::OptionButton>(*this, "Option_Word_Report", i);
    on(*Option_Word_Report[static_cast<std::size_t>(i)], Frame_Report_Writer, -1, 120, 120 + 280 * i, 1000, 255);
    Option_Word_Report[static_cast<std::size_t>(i)]->set_caption(writer_captions[i]);
  }
  // Write is selected at start.
  Option_Word_Report[0]->set_value(true);

  // The page in front at start: the others' controls are parked.
  SSTab1.set_current_tab(kDataEntries);
}

void New_MainForm::build_grids_and_strip() {
  // Grid A starts at 2220, just under the tab strip, which ends at 2160; grid B and the results
  // follow down the window.
  Grid_Type_A.move(60, 2220, 11745, 2100);
  Grid_Type_B.move(60, 4400, 11745, 2100);
  Grid_Results.move(60, 6615, 11760, 1095);

  Image2.move(120, 7700, 400, 400);
  Image2.set_picture("help_topics");
  Image2.tool_tip = "Help Topics";
  // The notes are stacked 230 apart, at 7690 and 7920, beside the help picture.
  const char* notes[] = {
      "NOTE: To enter only a STD Uncert, enter an asterisk followed by the STD Uncert ex. *0.035, for the Uncert Value.",
      "NOTE: To enter data manually, switch 'Auto Sequence Entries' to OFF (Unchecked)"};
  for (int i = 0; i < 2; ++i) {
    // A null container puts each note on the form itself.
    auto& note = add_label(nullptr, -1, notes[i], 700, 7690 + 230 * i, 8000, 230);
    note.set_fore_color(kDarkPurple);
  }
  Command_Help.move(8900, 7720, 900, 360);
  Command_Help.set_caption("Read Me");
  Command_Shortcuts.move(9900, 7720, 1800, 360);
  Command_Shortcuts.set_caption("Shortcuts  / Function Keys");
}

void New_MainForm::build_menus() {
  // Between neighbouring items of every menu stands a separator.
  auto separated = [&](forms::Menu& parent, std::vector<forms::Menu*> items) {
    std::vector<forms::Menu*> out;
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (i > 0) {
        auto sep = std::make_unique<forms::Menu>(*this, "Menu_Separator", "-", &parent,
                                                 static_cast<int>(statics_.size()));
        out.push_back(sep.get());
        statics_.push_back(std::move(sep));
      }
      out.push_back(items[i]);
    }
    parent.set_children(std::move(out));
  };
  separated(Menu_File, {&Menu_Data_Files, &Menu_Files_Excel, &Menu_System_Files, &Menu_Exit});
  separated(Menu_Edit, {&Menu_Edit_Active_Line, &Menu_Clear, &Menu_Edit_ColChanges, &Menu_Highlighted});
  separated(Menu_Clear, {&Menu_Clear_All, &Menu_Clear_Entries, &Menu_Clear_Header, &Menu_Clear_Equation,
                         &Menu_Clear_Grids, &Menu_Clear_Remarks});
  separated(Menu_Highlighted, {&Menu_Copy_Grid, &Menu_Grid_Paste, &Menu_Grid_Delete});
  separated(Menu_Compute, {&Menu_Compute_Active_LIne, &Menu_Compute_Expanded_Uncert});
  // One item, so no separator is added.
  separated(Menu_Format, {&Menu_Format_Resolution});
  separated(Menu_Info, {&Menu_Info_Help, &Menu_Manual, &Menu_Tutorial});
  separated(Menu_Manual, {&Menu_Manul_Word, &Menu_Manual_Write});
  separated(Menu_Reports, {&Menu_Reports_Plot, &Menu_Summary, &Menu_Uncertainty});
  separated(Menu_Summary, {&Menu_Summary_Report, &Menu_Summary_Word, &Menu_Summary_Write});
  separated(Menu_Uncertainty, {&Menu_Reports_Excel, &Menu_Reports_Word, &Menu_Reports_Write});
  separated(Menu_Screens, {&Menu_Screen_Coverage, &Menu_Screens_EffDeg, &Menu_Screens_Header, &Menu_Screen_Remarks});
  separated(Menu_Tools, {&Menu_Uncert_Find, &Menu_Equation_Writer, &Menu_Tools_dBCal, &menu_Workshhet,
                         &Menu_Tools_Stats, &Menu_Tools_User_1, &Menu_Tools_User_2, &Menu_Tools_MSCal});

  // Format > Resolution: "General", a separator, the decimal places, a
  // separator, the scientific ones. The number in an item's name is not its index.
  const char* res_captions[] = {"General",
                                "Scientific - 2 Decimal Places",
                                "2 Decimal Places",
                                "3 Decimal Places",
                                "4 Decimal Places",
                                "5 Decimal Places",
                                "6 Decimal Places",
                                "7 Decimal Places",
                                "8 Decimal Places",
                                "Scientific - 3 Decimal Places",
                                "Scientific - 4 Decimal Places"};
  // Menu_Res_n keeps index n with caption res_captions[n]: 1 is Scientific - 2, 2 to 8 are decimal
  // places, and 9 and 10 are scientific. These indexes do not line up with Option_Res, where index
  // 1 is "Two".
  for (int n = 0; n <= 10; ++n)
    Menu_Res[static_cast<std::size_t>(n)] = std::make_unique<forms::Menu>(
        *this, "Menu_Res_" + std::to_string(n), res_captions[n], &Menu_Format_Resolution);
  // General starts checked.
  Menu_Res[0]->set_checked(true);
  // Separators for this submenu go through statics_ like the others.
  auto sep = [&] {
    auto s = std::make_unique<forms::Menu>(*this, "Menu_Separator", "-", &Menu_Format_Resolution,
                                           static_cast<int>(statics_.size()));
    forms::Menu* p = s.get();
    statics_.push_back(std::move(s));
    return p;
  };
  // The shown order is 0, a separator, 2 to 8, a separator, then 1, 9 and 10: thirteen children in
  // all.
  std::vector<forms::Menu*> res_items{Menu_Res[0].get(), sep()};
  for (int n = 2; n <= 8; ++n) res_items.push_back(Menu_Res[static_cast<std::size_t>(n)].get());
  res_items.push_back(sep());
  res_items.push_back(Menu_Res[1].get());
  res_items.push_back(Menu_Res[9].get());
  res_items.push_back(Menu_Res[10].get());
  Menu_Format_Resolution.set_children(std::move(res_items));

  using forms::keys::kF1;
  // Function keys count up from kF1: offsets 0 to 8, 10 and 11 are assigned, and kF1 + 9 has no
  // item.
  Menu_Compute_Active_LIne.shortcut = kF1;
  Menu_Tools_User_1.shortcut = kF1 + 1;
  Menu_Tools_User_2.shortcut = kF1 + 2;
  Menu_Compute_Expanded_Uncert.shortcut = kF1 + 3;
  Menu_Screen_Coverage.shortcut = kF1 + 4;
  Menu_Screens_EffDeg.shortcut = kF1 + 5;
  Menu_Screens_Header.shortcut = kF1 + 6;
  Menu_Screen_Remarks.shortcut = kF1 + 7;
  Menu_Edit_Active_Line.shortcut = kF1 + 8;
  Menu_Copy_Grid.shortcut = kF1 + 10;
  Menu_Grid_Paste.shortcut = kF1 + 11;
}

// The entry line in column order, then the line's commands and lists, then the rest.
void New_MainForm::set_tab_order() {
  // These fourteen take tab indexes 0 to 13 in this order; every other control follows in the
  // order controls() yields.
  std::vector<forms::Control*> first = {&Text_Description, &Text_Uncert,       &Text_Units,        &Combo_Cor,
                                        &Text_Sens,        &Text_Dist,         &Text_Deg,          &Text_Div,
                                        &Command_Compute_Line, &Command_Edit_Line, &Command_Calculate,
                                        &Check_Sequence,   &Combo_Uncert_Type, &Combo_Active_Line};
  int next = 0;
  for (forms::Control* c : first) c->tab_index = next++;
  for (forms::Control* c : controls()) {
    // A control already numbered is skipped, so none gets two indexes.
    if (std::find(first.begin(), first.end(), c) != first.end()) continue;
    c->tab_index = next++;
  }
  // Pictures and images take no tab stop; the commands behind them are buttons.
  for (forms::Control* c : controls())
    if (c->kind() == forms::ControlKind::Image || c->kind() == forms::ControlKind::PictureBox ||
        c->kind() == forms::ControlKind::Label || c->kind() == forms::ControlKind::Frame)
      c->tab_stop = false;
}

// Each resize goes to Resize_Form, as in Form_Open.
void New_MainForm::Form_Resize() { Resize_Form(*this); }

}  // namespace quandor
