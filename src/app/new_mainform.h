#pragma once
// The main window: the hub of the program and the holder of the open budget
// (its three grids, the equation caption and the Active File caption), the
// entry line, the twelve option boxes and the display-resolution options.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "forms/forms.h"

namespace quandor {

class New_MainForm : public forms::Form {
 public:
  explicit New_MainForm(forms::Application& app);
  ~New_MainForm() override;

  static constexpr int kDesignWidth = 11820;
  static constexpr int kDesignHeight = 8310;

  // ---- tab panel ----
  forms::TabStrip SSTab1;

  // ---- tab "Data Entries" ----
  forms::Frame Frame_Active_Line;
  forms::CheckBox Check_Sequence;
  forms::ComboBox Combo_Uncert_Type;
  forms::ComboBox Combo_Active_Line;
  forms::PictureBox Picture2;
  forms::CommandButton Command_Compute_Line;
  forms::PictureBox Picture1;
  forms::CommandButton Command_Edit_Line;
  forms::PictureBox Picture3;
  forms::CommandButton Command_Calculate;
  forms::Frame Frame_Active_File;
  forms::CommandButton Command_Print;
  forms::CommandButton Command_Save_File;
  forms::TextBox Text_Description;
  forms::TextBox Text_Uncert;
  forms::TextBox Text_Units;
  forms::ComboBox Combo_Cor;
  forms::TextBox Text_Sens;
  forms::TextBox Text_Dist;
  forms::TextBox Text_Deg;
  forms::TextBox Text_Div;
  /// The label array: entry-line captions 1 to 10, "Active" (13), "#" (14),
  /// the Active File name (17).
  std::vector<std::unique_ptr<forms::Label>> Label_Header_Items;
  forms::Label& Label_Header(int index);

  // ---- tab " Files_Info_Tools" ----
  forms::Frame Frame_Files;
  forms::Image Image_Files;
  forms::Image Image_System_File;
  forms::Frame Frame_Info;
  forms::Image Image_Manual;
  forms::Frame Frame_Manual;
  std::array<std::unique_ptr<forms::OptionButton>, 2> Option_Manual;
  forms::Image Image_Tutorial;
  forms::Frame Frame_Tools;
  forms::Image Image_MSCalculator;
  forms::Image Image_dBCalculator;
  forms::Image Image5;
  forms::Image Image_Uncert_Find;
  forms::Image Image_Meas_Stats;

  // ---- tab "Edit" ----
  forms::Frame Frame_Highlighted;
  forms::Image Image_Highlight_Copy;
  forms::Image Image_Highlight_Paste;
  forms::Image Image_Hightlight_Delete;
  forms::Frame Frame_Column_Changes;
  forms::Image Image_Column_Changes;
  forms::Frame Frame_Clear;
  forms::Image Image_Clear_Grids;
  forms::Image Image_Clear_Entries;
  forms::Image Image_Clear_Header;
  forms::Image Image_Clear_Equation;
  forms::Image Image_Clear_All;

  // ---- tab "Options" (file order) ----
  forms::CheckBox Check_Equation;
  forms::CheckBox Check_StdDev;
  forms::CheckBox Check_Variance;
  forms::CheckBox Check_Save_On_Exit;
  forms::CheckBox Check_Dist;
  forms::CheckBox Check_Auto_Compute;
  forms::CheckBox Check_Auto_Scroll;
  forms::CheckBox Check_Update_From_Grid;
  forms::CheckBox Check_Line_Counter;
  forms::CheckBox Check_Grids_Scroll;
  forms::CheckBox Check_Skip;
  forms::CheckBox Check_Normalize;
  forms::Label Label_Options_File;
  forms::CommandButton Command_Options_Open;
  forms::CommandButton Command_Options_Save;
  forms::CommandButton Command_Options_Readme;
  /// The twelve boxes in options-file order (1 to 12 -> [0] to [11]).
  std::array<forms::CheckBox*, 12> Option_Settings();

  // ---- tab "Equation_Format" ----
  forms::Frame Frame_Equation;
  forms::Label Text_Equation;
  forms::Image Image_Equation_Writer;
  forms::CommandButton Command_Readme;
  forms::Frame Frame_Resolution;
  std::array<std::unique_ptr<forms::OptionButton>, 11> Option_Res;

  // ---- tab "Screens_Reports" ----
  forms::Frame Frame_Coverage;
  forms::Image Image_Coverage;
  forms::Frame Frame_Eff_Degrees;
  forms::Image Image_Eff_Degrees;
  forms::Frame Frame_Header;
  forms::Image Image_Header;
  forms::Frame Frame_Remarks;
  forms::Image Image_Remarks;
  forms::Frame Frame_Reports;
  forms::Image Image_Report;
  forms::Image Image10;
  forms::Image Image_Graph;
  forms::Frame Frame_Report_Writer;
  std::array<std::unique_ptr<forms::OptionButton>, 3> Option_Word_Report;

  // ---- the budget grids ----
  forms::Grid Grid_Type_A;
  forms::Grid Grid_Type_B;
  forms::Grid Grid_Results;

  // ---- bottom strip ----
  forms::Image Image2;
  forms::CommandButton Command_Help;
  forms::CommandButton Command_Shortcuts;

  // ---- menus ----
  forms::Menu Menu_File, Menu_Data_Files, Menu_Files_Excel, Menu_System_Files, Menu_Exit;
  forms::Menu Menu_Edit, Menu_Edit_Active_Line, Menu_Clear, Menu_Clear_All, Menu_Clear_Entries, Menu_Clear_Header,
      Menu_Clear_Equation, Menu_Clear_Grids, Menu_Clear_Remarks, Menu_Edit_ColChanges, Menu_Highlighted,
      Menu_Copy_Grid, Menu_Grid_Paste, Menu_Grid_Delete;
  forms::Menu Menu_Compute, Menu_Compute_Active_LIne, Menu_Compute_Expanded_Uncert;
  forms::Menu Menu_Format, Menu_Format_Resolution;
  std::array<std::unique_ptr<forms::Menu>, 11> Menu_Res;  // Menu_Res_0 .. Menu_Res_10, by name number
  forms::Menu Menu_Info, Menu_Info_Help, Menu_Manual, Menu_Manul_Word, Menu_Manual_Write, Menu_Tutorial;
  forms::Menu Menu_Reports, Menu_Reports_Plot, Menu_Summary, Menu_Summary_Report, Menu_Summary_Word,
      Menu_Summary_Write, Menu_Uncertainty, Menu_Reports_Excel, Menu_Reports_Word, Menu_Reports_Write;
  forms::Menu Menu_Screens, Menu_Screen_Coverage, Menu_Screens_EffDeg, Menu_Screens_Header, Menu_Screen_Remarks;
  forms::Menu Menu_Tools, Menu_Uncert_Find, Menu_Equation_Writer, Menu_Tools_dBCal, menu_Workshhet, Menu_Tools_Stats,
      Menu_Tools_User_1, Menu_Tools_User_2, Menu_Tools_MSCal;

  // ---- the window's events ----
  void Form_Load() override;
  void Form_Resize() override;

  // Display resolution.
  void Option_Res_Click(int index);
  void Menu_Res_Click(int name_number);
  /// Formats a computed value under the resolution in force.
  std::string Format_Resolution(double value) const;

  // Options file.
  void Get_Options_Defaults();
  void Command_Options_Open_Click();
  void Command_Options_Save_Click();

  // Help buttons and the topic list.
  void Command_Help_Click();
  void Command_Shortcuts_Click();
  void Command_Options_Readme_Click();
  void Command_Readme_Click();
  void Image2_Click();
  void Menu_Info_Help_Click();

  // Exit: closing the window asks first.
  void Form_QueryUnload(bool& cancel) override;
  void Menu_Exit_Click();

  // ==== Line evaluation, expanded uncertainty, entry line, line tools, shell ====
  /// Computes the active line from the entry line into its grid row.
  void Compute_Active_Line();
  /// "Compute Expanded Uncert": combines the lines into the results.
  void Command_Calculate_Click();

  // The active line.
  /// The grid of the active type: Grid_Type_A for "Type A", else Grid_Type_B.
  forms::Grid& Active_Grid();
  /// The number shown in Combo_Active_Line (1 to 20).
  int Active_Line_Number() const;
  /// "A" or "B", the code of the active type for the entry screens.
  std::string Active_Type_Code() const;

  // The entry line: keys, clicks and double-clicks of its boxes.
  void Text_Description_KeyPress(int& key_ascii);
  void Text_Uncert_KeyPress(int& key_ascii);
  void Text_Units_KeyPress(int& key_ascii);
  void Combo_Cor_KeyPress(int& key_ascii);
  void Text_Sens_KeyPress(int& key_ascii);
  void Text_Dist_KeyPress(int& key_ascii);
  void Text_Deg_KeyPress(int& key_ascii);
  void Text_Div_KeyPress(int& key_ascii);
  /// The key rule Text_Deg and Text_Div share.
  void Divisor_Box_KeyPress(forms::TextBox& box, int& key_ascii);
  void Text_Units_Click();
  void Text_Sens_Click();
  void Text_Dist_Click();
  void Text_Deg_Click();
  void Text_Div_Click();
  /// A double-click empties a box; the sensitivity goes back to "1".
  void Entry_Box_DblClick(forms::TextBox& box);
  void Combo_Cor_Click();
  void Check_Sequence_Click();
  void Label_Header_Click(int index);
  void Combo_Active_Line_Click();
  void Command_Compute_Line_Click();
  void Command_Edit_Line_Click();

  // The grids.
  void Grid_Results_Click();
  void Budget_Grid_Click(forms::Grid& grid);
  void Budget_Grid_GotFocus(forms::Grid& grid);
  void Budget_Grid_Scroll(forms::Grid& grid);

  // Line tools: the clear commands and their steps.
  void Image_Clear_Grids_Click();
  void Image_Clear_Entries_Click();
  void Image_Clear_Header_Click();
  void Image_Clear_Equation_Click();
  void Image_Clear_All_Click();
  void Menu_Clear_Remarks_Click();
  /// Empties Header_Info and its copy, the units of the results (row 1, column 7).
  void Clear_Header_Info();
  /// Sets the type, line and correlation lists to their first items.
  void Reset_Active_Line_Lists();
  /// Empties the entry line; the sensitivity takes sens_text ("1", or "" for a file load).
  void Clear_Entry_Boxes(const std::string& sens_text);
  /// Empties rows 1 to 20 of both budget grids.
  void Clear_Budget_Lines();
  /// Empties rows 1 to 3, columns 1 to 7 of the results.
  void Clear_Results();

  // Line tools: highlighted lines and the column changes.
  void Image_Highlight_Copy_Click();
  void Image_Highlight_Paste_Click();
  void Image_Hightlight_Delete_Click();
  /// The budget grid the highlight commands act on, by Focus_Grid.
  forms::Grid& Focus_Budget_Grid();
  void Image_Column_Changes_Click();

  // The equation writer.
  void Image_Equation_Writer_Click();

  // ==== Entry screens: openers used by the entry line and the sequence ====
  /// Opens the distribution screen that fits the active line, modally.
  void Show_Divisor_Screen();
  /// The units screen of the active line (first screen of the entry sequence).
  void Open_Units_Screen();
  /// The correlation screen of the active line.
  void Open_Correlation_Screen();
  /// The sensitivity-coefficient screen of the active line.
  void Open_Sen_Screen();
  /// The coverage-factor screen (F5 and "Compute Expanded Uncert" without k).
  void Show_Coverage_Screen();
  /// The tool that turns a standard uncertainty back into an uncertainty value.
  void Open_Uncert_Value_Tool();

  // ==== Remarks, scratch pad and the percent and decibel calculator ====
  /// The picture "Comments / Remarks" and Screens > "Remarks - Scratch Pad" (F8).
  void Image_Remarks_Click();
  void Menu_Screen_Remarks_Click();
  /// The picture "%_dB Calculator" and Tools > "% and dB Calculator".
  void Image_dBCalculator_Click();
  void Menu_Tools_dBCal_Click();

  // ==== System file screen and outside programs ====
  /// The picture "System" and File > "System File": the system-file screen.
  void Image_System_File_Click();
  void Menu_System_Files_Click();
  /// The picture "QD Manual": the manual in the program Manual_Writer names.
  void Image_Manual_Click();
  /// Either "Open QD Manual w/" button: sets Manual_Writer.
  void Option_Manual_Click(int index);
  /// Info > Manual > "Write" / "Word": choose the program, then open the manual.
  void Menu_Manual_Write_Click();
  void Menu_Manul_Word_Click();
  /// The picture "QD Tutorial" and Info > "Tutorial".
  void Image_Tutorial_Click();
  void Menu_Tutorial_Click();
  /// The picture "Windows Calculator" and Tools > "Windows Calculator".
  void Image_MSCalculator_Click();
  void Menu_Tools_MSCal_Click();
  /// Tools > "User Application Program #1" (F2) and "#2" (F3).
  void Menu_Tools_User_1_Click();
  void Menu_Tools_User_2_Click();

  // ==== Effective degrees of freedom ====
  /// The picture "Compute Effective Degrees of Freedom", Screens > "Effective
  /// Degrees of Freedom" and F6: the Welch-Satterthwaite screen, modally.
  void Image_Eff_Degrees_Click();

  // ==== Reports: text report, spreadsheet text, printed listing ====
  /// The picture "Expanded Uncertainty": the text report "UNCERT.TXT" for the
  /// program Report_Writer names.
  void Image_Report_Click();
  /// Any "Report Writer" button: the selected one names the program.
  void Option_Word_Report_Click(int index);
  /// Reports > Uncertainty > "Write" / "Word" / "Excel": choose, then report.
  void Menu_Reports_Write_Click();
  void Menu_Reports_Word_Click();
  void Menu_Reports_Excel_Click();
  /// The report's spreadsheet branch: "QD.Txt" opened in the spreadsheet program.
  void Spread_Sheet();
  /// Trims Remarks_Text in place as the report writes it.
  void Remarks_Trim();
  /// "Quick Print": the budget listing on the default printer.
  void Command_Print_Click();

  // ==== Sample statistics ====
  /// The picture "Sample Statistics" and Tools > "Sample Statistics": the
  /// sample-statistics screen, modally.
  void Image_Meas_Stats_Click();

  // ==== Pre-processing worksheet ====
  /// The picture "PreProcessing  WorkSheet" and Tools > "PreProcessing Worksheet": the worksheet, modally.
  void Image5_Click();
  void menu_Workshhet_Click();

  // ==== Spreadsheet import ====
  /// File > "Import Excel Text File (Tab delimited)": the spreadsheet import screen.
  void Menu_Files_Excel_Click();

  // ==== Bar chart ====
  /// The picture "Plots" and Reports > "Plots": the bar chart, modally.
  void Image_Graph_Click();
  void Menu_Reports_Plot_Click();

  // ==== Summary tables ====
  /// The picture "Summary Listing": the summary-file viewer, modally.
  void Image10_Click();
  /// Reports > Summary > "Excel" / "Word" / "Write": choose the program the
  /// viewer opens tables in, then the viewer; the "Report Writer" buttons stay.
  void Menu_Summary_Report_Click();
  void Menu_Summary_Word_Click();
  void Menu_Summary_Write_Click();

  // ==== Budget files and header information ====
  /// The picture "Data" and File > "Data Files": the data-files screen.
  void Image_Files_Click();
  void Menu_Data_Files_Click();
  /// The picture "Logistical Information" and Screens > "Header Information" (F7).
  void Image_Header_Click();
  void Menu_Screens_Header_Click();
  /// "Save Active File": rewrites the Active File with the open budget.
  void Command_Save_File_Click();
  /// The Active File as the data-files screen last opened or saved it, by its
  /// name on disk: "Save Active File" writes that file, whatever folder is
  /// current and whatever other file shows alike.
  disk::FilePath Active_File;

 private:
  std::vector<std::unique_ptr<forms::Control>> statics_;  // captions and notes without events
  forms::Label& add_label(forms::Control* container, int page, const std::string& caption, int left, int top,
                          int width, int height);
  void build_tabs();
  void build_grids_and_strip();
  void build_menus();
  void set_tab_order();
  void lay_out_grids();
  void wire_events();
  // Each concern wires its own controls.
  void wire_budget_events();
  void wire_entry_events();
  void wire_file_events();
  void wire_notes_events();
  void wire_system_events();
  void wire_dof_events();
  void wire_report_events();
  void wire_stats_events();
  void wire_worksheet_events();
  void wire_import_events();
  void wire_chart_events();
  void wire_summary_events();
};

}  // namespace quandor
