#pragma once
// The sample-statistics screen: up to 50 repeated readings, their count,
// extremes, mean, sample standard deviation and variance, coefficient of
// variation and standard error of the mean; results copied to the clipboard
// by a click, a scratch-pad block, a printout and reading lists on disk.
#include <array>
#include <memory>
#include <string>

#include "core/sample_statistics.h"
#include "forms/forms.h"

namespace quandor {

class Form_Meas_Stats : public forms::Form {
 public:
  explicit Form_Meas_Stats(forms::Application& app);

  static constexpr int kDesignWidth = 10215;
  static constexpr int kDesignHeight = 6900;

  // ---- "Measurement Data" and the panel beside it: readings 1-25 and 26-50 ----
  forms::Frame Frame_Meas_1;
  forms::Frame Frame_Meas_2;
  std::array<std::unique_ptr<forms::Label>, core::kMeas_Boxes> Label_Meas;
  std::array<std::unique_ptr<forms::TextBox>, core::kMeas_Boxes> Text_Meas;
  // ---- "Statistics" ----
  forms::Frame Frame_Stats;
  forms::Label Label_Format;
  forms::ComboBox Combo_Format;
  forms::Label Label_N;
  forms::Label Text_N;
  forms::Label Label_Min;
  forms::Label Text_Min;
  forms::Label Label_Max;
  forms::Label Text_Max;
  forms::Label Label_Mean;
  forms::Label Text_Mean;
  forms::Label Label_StdDev;
  forms::Label text_StdDev;
  forms::Label Label_Var;
  forms::Label Text_Var;
  forms::Label Label_Coeff;
  forms::Label Text_Coeff;
  // ---- the standard error and the choice of N ----
  forms::Frame Frame_Std_Error;
  forms::Label Label_Std_Error;
  forms::Label Text_Std_Error;
  forms::OptionButton Option_Default_N;
  forms::OptionButton Option_Entered_N;
  forms::Label Label_N_Value;
  forms::TextBox Text_N_Value;
  // ---- "Copy Options", "Files", "Clear", "Info" ----
  forms::Frame Frame_Copy;
  forms::CheckBox Check_Stats;
  forms::CheckBox Check_Meas;
  forms::CheckBox Check_Meas_Without;
  forms::CommandButton Command_Copy;
  forms::Frame Frame_Files;
  forms::CommandButton Command_Open;
  forms::CommandButton Command_Save;
  forms::Frame Frame_Clear;
  forms::CommandButton Command_Clear;
  forms::CommandButton Command_Reset;
  forms::Frame Frame_Info;
  forms::CommandButton Command_Remarks;
  forms::CommandButton Command_Print;
  forms::CommandButton Command_Help;
  forms::Image Image_Help2;
  // ---- "Compute" and the note below the frames ----
  forms::Frame Frame_Compute;
  forms::CommandButton Command_Compute;
  forms::Label Label_Note;

  /// The file dialog's settings that outlast one use (its overwrite prompt).
  forms::FileDialogRequest CommonDialog1;

  void Form_Load() override;
  void Form_Resize() override;

  void Command_Compute_Click();
  void Command_Clear_Click();
  void Command_Reset_Click();
  void Text_Meas_DblClick(int index);
  void Text_Meas_KeyPress(int index, int& key_ascii);
  void Text_N_Value_KeyPress(int& key_ascii);
  /// A click on Min, Max, Mean, s or the variance: its caption to the clipboard.
  void Statistic_Click(const forms::Label& result);
  void Check_Meas_Click();
  void Check_Meas_Without_Click();
  void Command_Help_Click();
  void Image_Help2_Click();
  void Command_Remarks_Click();

  // The outputs and the reading lists.
  void Command_Copy_Click();
  void Command_Print_Click();
  void Command_Save_Click();
  void Command_Open_Click();

  /// The display form of a value under the chosen format.
  std::string Format_Trash(double value) const;

  /// The texts of the 50 reading boxes.
  core::Meas_Readings Readings() const;
  /// The statistics text as the copy options and the shown results make it.
  std::string Statistics_Text() const;

 private:
  void lay_out();
  void wire();
  /// Empties the results that Open empties too.
  void Clear_Five_Results();
  /// Empties every result and N, and goes back to the default N.
  void Clear_Results();
  forms::FileDialogRequest Dialog_Request(bool save) const;
  /// The copy options and the shown results, as the statistics text takes them.
  core::Stats_Text_Parts Stats_Parts() const;
};

}  // namespace quandor
