#pragma once
// The bar chart: each computed line of one type as its share, in percent, of
// the total of its type or of both types together.
#include <string>

#include "core/chart_data.h"
#include "forms/forms.h"

namespace quandor {

class Form_NewChart : public forms::Form {
 public:
  explicit Form_NewChart(forms::Application& app);

  forms::Frame Frame_Type;
  forms::OptionButton Option_Grid_A;
  forms::OptionButton Option_Grid_B;
  forms::OptionButton Option_A_AB;
  forms::OptionButton Option_B_AB;
  forms::Frame Frame_Values;
  forms::OptionButton Option_Plot_Uncert;
  forms::OptionButton Option_Plot_Std;
  forms::OptionButton Option_Plot_Variance;
  forms::CommandButton Command_Clip;
  forms::CommandButton Command_Plot;
  forms::Chart MSChart1;
  forms::PictureBox Picture2;
  forms::Label Label1;
  forms::PictureBox Picture_Chart;

  /// Lines with a standard uncertainty, counted once when the window loads.
  short Type_A_Count = 0;
  short Type_B_Count = 0;

  void Form_Load() override;
  void Form_Resize() override;
  void Command_Plot_Click();
  void Command_Clip_Click();
  /// One row of 40 empty entries: the bars of an earlier plot are gone.
  void Clear_Chart();

 private:
  core::Chart_Quantity chosen_quantity() const;
  /// What passed through Picture_Chart on the last copy (PNG bytes).
  std::string picture_chart_;
};

}  // namespace quandor
