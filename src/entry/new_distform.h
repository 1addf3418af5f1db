#pragma once
// The distribution screen. One window serves three purposes, switched by its
// caption: the divisor of a budget line, the coverage factor k of the results,
// and the tool that turns a standard uncertainty back into an uncertainty value.
#include <array>
#include <memory>
#include <string>

#include "forms/forms.h"

namespace quandor {

class New_DistForm : public forms::Form {
 public:
  explicit New_DistForm(forms::Application& app);

  // The captions that are the modes.
  static constexpr const char* kDivisorCaption = "Distribution Divisor Determination";
  static constexpr const char* kCoverageCaption = "Coverage Factor (k)";
  static constexpr const char* kUncertValueCaption = "Determine Uncert Value from Std Uncert";
  enum class Mode { Divisor, Coverage_Factor, Uncert_Value };
  /// The mode the caption names; any other caption acts as the divisor mode.
  Mode mode() const;

  // ---- upper part: distribution ----
  forms::Frame Frame2;
  forms::Label Label1;
  std::array<std::unique_ptr<forms::OptionButton>, 5> Option_Dist;
  forms::Image Image_Help2;
  forms::CheckBox Check_Sequence;
  // ---- upper part: lists ----
  forms::Frame Frame3;
  forms::Label Label2;
  forms::ComboBox Combo_Conf;
  forms::Label Label3;
  forms::ComboBox Combo_Deg;
  forms::Label Label_TypeB;
  forms::CommandButton Command_Compute_Effective_Degrees;
  forms::Label Label_Eff;
  forms::Label Label_Computed_Eff;
  // ---- upper part: result and commands ----
  forms::Frame Frame4;
  forms::Label Label8;
  forms::CommandButton Command_Compute;
  forms::TextBox Text_Result;
  forms::CommandButton Command_OK;
  forms::CommandButton Command_Cancel;
  forms::CommandButton Command_Remarks;
  forms::CommandButton Command_Help;
  // ---- lower panel: value from a standard uncertainty ----
  forms::Frame Frame5;
  forms::Label Label4;
  forms::TextBox Text_Std_Uncert;
  forms::Label Label5;
  forms::TextBox Text_Sensitivity_Coeff;
  forms::Label Label6;
  forms::Label Label_Uncert_Value;
  forms::CheckBox Check_Divisor;
  forms::CommandButton Command_Uncert_Compute;
  forms::CommandButton Command_Uncert_Copy;
  forms::CommandButton Command_Readme;
  forms::Label Label_Info;

  /// The height the first two modes open at: the distribution frame's and a quarter more.
  int Short_Height() const;

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(bool& cancel) override;

  void Option_Dist_Click(int index);
  void Combo_Conf_Click();
  void Combo_Deg_Click();
  void Command_Compute_Click();
  void Command_OK_Click();
  void Command_Cancel_Click();
  void Command_Help_Click();
  void Command_Compute_Effective_Degrees_Click();
  void Command_Remarks_Click();
  void Image_Help2_Click();
  void Command_Readme_Click();
  void Check_Sequence_Click();
  void Command_Uncert_Compute_Click();
  void Command_Uncert_Copy_Click();
  void Text_Result_KeyPress(int& key_ascii);
  void Text_Std_Uncert_KeyPress(int& key_ascii);
  void Text_Sensitivity_Coeff_KeyPress(int& key_ascii);

  /// The display text of a value under the resolution in force (two-digit exponents).
  std::string Format_Trash(double value) const;

 private:
  int selected_option() const;
  void lay_out();
  void wire();
};

}  // namespace quandor
