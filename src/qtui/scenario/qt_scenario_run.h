#pragma once
// Running scenario scripts through the real Qt widgets. This header holds no
// Qt, so the scenario runner's program can offer both fronts.
#include <string>
#include <vector>

#include "scenario/scenario_runner.h"

namespace qtui {

/// Runs a script's text through the Qt front end; a QApplication must exist.
/// The script runs inside the application's event loop, as the program does.
scenario::Scenario_Result run_qt_scenario(const std::string& text, const std::string& name,
                                          const scenario::Scenario_Runner::Starter& start);

/// `quandor-scenario --qt FILE...`: each script runs on Qt's offscreen
/// platform (unless QT_QPA_PLATFORM names another) with the screen size the
/// script gives, in a process of its own when there are several. A script
/// that says "# qt: skip because ..." is not run; the reason is printed.
/// Prints one line per failure and, unless `summary` is false, "N passed,
/// M failed"; returns the exit status: 0, 1 when a script failed, 77 when
/// every script was skipped.
int run_qt_scenario_files(const std::string& program, const std::vector<std::string>& files, bool summary);

}  // namespace qtui
