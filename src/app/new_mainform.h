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
  // (declarations of the main window's budget commands go here)

  // ==== Entry screens: openers used by the entry line and the sequence ====
  /// Opens the distribution screen that fits the active line, modally.
  void Show_Divisor_Screen();
  // (declarations of the entry-screen openers go here)

  // ==== Budget files and header information ====
  // (declarations of the file commands and their openers go here)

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
};

}  // namespace quandor
