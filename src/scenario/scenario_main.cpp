// The scenario runner: runs each script given on the command line in a fresh
// temporary application directory and prints one line per failure.
#include <cstdio>

#include "scenario/scenario_runner.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: quandor-scenario SCRIPT...\n");
    return 2;
  }
  int failed = 0;
  for (int i = 1; i < argc; ++i) {
    scenario::Scenario_Result r = scenario::Scenario_Runner::run_file(argv[i]);
    for (const auto& f : r.failures) std::printf("%s\n", f.c_str());
    if (!r.ok) ++failed;
  }
  std::printf("%d passed, %d failed\n", argc - 1 - failed, failed);
  return failed == 0 ? 0 : 1;
}
