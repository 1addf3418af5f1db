#pragma once
// Starting an outside program for real: from an argument list, never through
// a shell, in its working folder, without waiting for it.
#include <string>

#include "forms/desktop.h"

namespace forms {

/// Starts the program. A missing working folder or program file is told
/// apart; a start the system refuses for any other reason fails with the
/// system's words for it (start_failure_reason).
LaunchResult start_program(const LaunchRequest& request);

/// The system's words for a start of `program` (as the file system names it)
/// that failed with `error`, in English whatever the desktop's language, in
/// the code page: "Permission denied" for a file without run permission,
/// "Exec format error" for one that holds no program; a script whose first
/// line names an interpreter that is not there gives "bad interpreter " + that
/// interpreter + ": No such file or directory".
std::string start_failure_reason(int error, const std::string& program);

}  // namespace forms
