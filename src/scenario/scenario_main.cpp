// The scenario runner: runs each script given on the command line in a fresh
// temporary application directory and prints one line per failure. With
// --qt the scripts go through the real Qt widgets instead of the headless
// desktop.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "scenario/scenario_runner.h"
#ifdef QUANDOR_SCENARIO_QT
#include "qtui/scenario/qt_scenario_run.h"
#endif

int main(int argc, char** argv) {
  int first = 1;
  bool qt = false, one = false;
  if (argc > 1 && (std::strcmp(argv[1], "--qt") == 0 || std::strcmp(argv[1], "--qt-one") == 0)) {
    qt = true;
    one = std::strcmp(argv[1], "--qt-one") == 0;
    first = 2;
  }
  if (argc <= first) {
    std::fprintf(stderr, "usage: quandor-scenario [--qt] SCRIPT...\n");
    return 2;
  }
  const std::vector<std::string> files(argv + first, argv + argc);
  if (qt) {
#ifdef QUANDOR_SCENARIO_QT
    // --qt-one: one script of a --qt run in a process of its own; the parent sums up.
    return qtui::run_qt_scenario_files("/proc/self/exe", one ? std::vector<std::string>{files.front()} : files, !one);
#else
    std::fprintf(stderr, "quandor-scenario: this build has no Qt front end\n");
    return 2;
#endif
  }
  int failed = 0;
  for (const std::string& file : files) {
    scenario::Scenario_Result r = scenario::Scenario_Runner::run_file(file);
    for (const auto& f : r.failures) std::printf("%s\n", f.c_str());
    if (!r.ok) ++failed;
  }
  std::printf("%d passed, %d failed\n", static_cast<int>(files.size()) - failed, failed);
  return failed == 0 ? 0 : 1;
}
