// The coverage-factor screen shows the effective degrees of freedom that the
// Welch-Satterthwaite screen left in the results, and keeps its own text
// where the results hold none.
#include <gtest/gtest.h>

#include "app/form_open.h"
#include "app/new_mainform.h"
#include "app/program.h"
#include "entry_test_support.h"
#include "forms/forms.h"

namespace {

// The program started, the main window opened, and the results' effective
// degrees of freedom set as that screen's OK would have set them.
scenario::Scenario_Runner::Starter With_Eff_Degrees(std::string eff_degrees) {
  return [eff_degrees](forms::Application& app) {
    quandor::Start_Program(app);
    app.find<quandor::Form_Open>()->Image1_Click();
    app.find<quandor::New_MainForm>()->Grid_Results.set_text(1, 5, eff_degrees);
  };
}

std::string Settings_Only() {
  std::string script = entry_test::Start_Script();
  return script.substr(0, script.find("start\n"));
}

TEST(Coverage_Screen, ShowsTheComputedEffectiveDegreesOfFreedom) {
  const std::string script = Settings_Only() +
                             "start\n"
                             "key New_MainForm.Text_Description F5\n"
                             "expect text New_DistForm \"Coverage Factor (k)\"\n"
                             "expect text New_DistForm.Label_Eff \"Computed Effective DF \"\n"
                             "expect text New_DistForm.Label_Computed_Eff \"12.5\"\n"
                             "choose New_DistForm.Combo_Deg \"12\"\n"
                             "click New_DistForm.Command_Compute\n"
                             "click New_DistForm.Command_OK\n"
                             "expect cell New_MainForm.Grid_Results 1 4 \"2.231\"\n"
                             "expect cell New_MainForm.Grid_Results 1 5 \"12.5\"\n";
  entry_test::Expect_Script_Holds(script, "eff degrees", With_Eff_Degrees("12.5"));
}

TEST(Coverage_Screen, WithoutEffectiveDegreesOfFreedomTheLabelStaysEmpty) {
  const std::string script = Settings_Only() +
                             "start\n"
                             "key New_MainForm.Text_Description F5\n"
                             "expect text New_DistForm.Label_Computed_Eff \"\"\n"
                             "click New_DistForm.Command_Cancel\n"
                             "expect cell New_MainForm.Grid_Results 1 4 \"\"\n";
  entry_test::Expect_Script_Holds(script, "no eff degrees", With_Eff_Degrees(""));
}

}  // namespace
