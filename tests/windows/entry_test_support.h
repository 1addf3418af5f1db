#pragma once
// Scripts for the entry screens' table tests: each row of a table becomes a
// short scenario that starts the program without settings messages, acts
// as the user does and checks what the screen shows.
#include <gtest/gtest.h>

#include <string>

#include "scenario/scenario_runner.h"

namespace entry_test {

// The twelve options in file order, each '0' or '1'.
inline constexpr const char* kDefaultOptions = "111101111110";

// Both settings files written, the program started and the main window open.
inline std::string Start_Script(const std::string& options = kDefaultOptions) {
  std::string system;
  for (int line = 1; line <= 22; ++line) system += "x\\r\\n";
  std::string option_lines;
  for (char c : options) option_lines += std::string(" ") + c + " \\r\\n";
  return "file \"QD3_System.txt\" \"" + system + "\"\n" + "file \"QD3_Options.txt\" \"" + option_lines + "\"\n" +
         "start\nclick Form_Open.Image1\n";
}

// A text as a script's quoted string.
inline std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

inline void Expect_Script_Holds(const std::string& script, const std::string& name,
                                const scenario::Scenario_Runner::Starter& start = nullptr) {
  const scenario::Scenario_Result result = start ? scenario::Scenario_Runner::run_text(script, name, start)
                                                 : scenario::Scenario_Runner::run_text(script, name);
  std::string failures;
  for (const std::string& f : result.failures) failures += f + "\n";
  EXPECT_TRUE(result.ok) << failures << "--- script ---\n" << script;
}

}  // namespace entry_test
