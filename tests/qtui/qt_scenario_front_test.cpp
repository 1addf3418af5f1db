// The scenario runner's second front: the same commands, through the real
// widgets, hold when the program does what the line says and fail, naming the
// line, when it does not; a failure met inside a window's own loop takes the
// program down cleanly and the next script runs as if none had failed.
#include <gtest/gtest.h>

#include "../forms/scenario_probe.h"
#include "qt_test_support.h"
#include "qtui/scenario/qt_scenario_run.h"

namespace {

using scenario_probe::Failing_Case;

scenario::Scenario_Result run(const std::string& script) {
  return qtui::run_qt_scenario(script, "probe", scenario_probe::start);
}

TEST(QtScenarioFront, EveryCommandHoldsWhenTheProgramDoesWhatTheLineSays) {
  const auto r = run(scenario_probe::kEveryCommand);
  EXPECT_TRUE(r.ok) << (r.failures.empty() ? "" : r.failures.front());
}

class QtScenarioFrontFails : public testing::TestWithParam<Failing_Case> {};

TEST_P(QtScenarioFrontFails, NamesTheLineThatDoesNotHold) {
  const auto r = run(GetParam().script);
  ASSERT_FALSE(r.ok);
  ASSERT_EQ(r.failures.size(), 1u);
  EXPECT_EQ(r.failures[0].rfind(GetParam().failure, 0), 0u) << r.failures[0];
  // The failed run left no window and no loop behind: a script runs afresh.
  EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty() ||
              std::none_of(QApplication::topLevelWidgets().begin(), QApplication::topLevelWidgets().end(),
                           [](QWidget* w) { return w->isVisible(); }));
  const auto again = run("start\ntype Probe.Text1 \"12\"\nexpect text Probe.Text1 \"12\"\n");
  EXPECT_TRUE(again.ok) << (again.failures.empty() ? "" : again.failures.front());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, QtScenarioFrontFails, testing::ValuesIn(scenario_probe::failing_cases()),
    test_names::named_by(&Failing_Case::what));

// Failures met inside the loops of a modal window and of a message box.
TEST(QtScenarioFront, AFailureInsideAModalWindowEndsItsLoop) {
  const auto r = run("start\nclick Probe.Command_Modal\nexpect text Probe_Dialog.Text1 \"x\"\nclick Probe_Dialog.Command_OK\n");
  ASSERT_EQ(r.failures.size(), 1u);
  EXPECT_EQ(r.failures[0], "probe:3: the text of Probe_Dialog.Text1 is \"\", not \"x\"");
}

TEST(QtScenarioFront, AWrongAnswerInsideAModalWindowEndsBothLoops) {
  const auto r = run("start\nclick Probe.Command_Modal\nclick Probe_Dialog.Command_Ask\nmsgbox \"Other.\"\n");
  ASSERT_EQ(r.failures.size(), 1u);
  EXPECT_EQ(r.failures[0], "probe:4: the message box says \"Inside.\"");
}

// A window under a modal one takes no input, as on the desktop.
TEST(QtScenarioFront, AWindowUnderAModalOneTakesNoClick) {
  const auto r = run("start\nclick Probe.Command_Modal\nclick Probe.Command_Ask\nclick Probe_Dialog.Command_OK\n"
                     "expect text Probe.Label1 \"back\"\n");
  EXPECT_TRUE(r.ok) << (r.failures.empty() ? "" : r.failures.front());
}

TEST(QtScenarioFront, AScreenOtherThanThePlatformsIsSaid) {
  const auto r = run("screen 123 45\nstart\n");
  ASSERT_EQ(r.failures.size(), 1u);
  EXPECT_EQ(r.failures[0].rfind("probe:1: the screen of this platform is ", 0), 0u) << r.failures[0];
}

}  // namespace

int main(int argc, char** argv) { return qtui_test::run_all_tests(argc, argv); }
