// The scenario runner's commands, each shown to hold when the program does
// what the line says and to fail, naming its line, when it does not.
#include <gtest/gtest.h>

#include "forms/forms.h"
#include "forms/user_input.h"
#include "scenario/scenario_runner.h"
#include "scenario_probe.h"

namespace {

using scenario_probe::Failing_Case;

scenario::Scenario_Result run(const std::string& script) {
  return scenario::Scenario_Runner::run_text(script, "probe", scenario_probe::start);
}

TEST(ScenarioRunner, EveryCommandHoldsWhenTheProgramDoesWhatTheLineSays) {
  // The headless desktop takes any screen size.
  const auto r = run(std::string("screen 1024 768\n") + scenario_probe::kEveryCommand);
  EXPECT_TRUE(r.ok) << (r.failures.empty() ? "" : r.failures.front());
}

class ScenarioRunnerFails : public testing::TestWithParam<Failing_Case> {};

TEST_P(ScenarioRunnerFails, NamesTheLineThatDoesNotHold) {
  const auto r = run(GetParam().script);
  ASSERT_FALSE(r.ok);
  ASSERT_EQ(r.failures.size(), 1u);
  EXPECT_EQ(r.failures[0].rfind(GetParam().failure, 0), 0u) << r.failures[0];
}

INSTANTIATE_TEST_SUITE_P(
    Commands, ScenarioRunnerFails,
    testing::ValuesIn(scenario_probe::failing_cases()),
    test_names::named_by(&Failing_Case::what));

}  // namespace
