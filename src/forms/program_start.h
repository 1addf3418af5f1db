#pragma once
// Starting an outside program for real: from an argument list, never through
// a shell, in its working folder, without waiting for it. The program is
// watched until it ends, so that one that could not run is told (its exit
// status and the end of what it wrote on its standard error) and none is left
// a zombie.
#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>

#include "forms/desktop.h"

namespace forms {

/// A started program, watched until it ends. Its standard error goes to a
/// file in memory, never to a pipe: a program that runs on after the watch
/// ends (a word processor outliving Quandor) can always write there, and
/// never waits for a reader.
class RunningProgram {
 public:
  RunningProgram(pid_t pid, int ended_fd, int written_fd) : pid_(pid), ended_fd_(ended_fd), written_fd_(written_fd) {}
  /// A program that still runs is reaped by a thread of its own once it ends.
  ~RunningProgram();
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  pid_t pid() const { return pid_; }
  /// Becomes readable (poll, a socket notifier) once the program has ended.
  int ended_fd() const { return ended_fd_; }

  /// The program's end, once it has ended: it is reaped then, and the end
  /// of what it wrote (core::Reason_Bytes_Kept at most) starts at a line.
  /// nullopt while it runs.
  std::optional<ProgramEnd> end();

 private:
  std::string end_of_written() const;

  pid_t pid_;
  int ended_fd_;
  int written_fd_;  // -1: its standard error is ours
  bool reaped_ = false;
};

struct StartedProgram {
  LaunchResult result;
  /// The program while it runs; null when it did not start, or when the
  /// system cannot watch it (it is then reaped unseen when it ends).
  std::unique_ptr<RunningProgram> running;
};

/// Starts the program. A missing working folder or program file is told
/// apart; a start the system refuses for any other reason fails with the
/// system's words for it (start_failure_reason).
StartedProgram start_program(const LaunchRequest& request);

/// The system's words for a start of `program` (as the file system names it)
/// that failed with `error`, in English whatever the desktop's language, in
/// the code page: "Permission denied" for a file without run permission,
/// "Exec format error" for one that holds no program; a script whose first
/// line names an interpreter that is not there gives "bad interpreter " + that
/// interpreter + ": No such file or directory".
std::string start_failure_reason(int error, const std::string& program);

/// Tells whoever started a program that has ended (LaunchRequest::on_cannot_run)
/// when it could not run; a program that ran is not told of.
void tell_program_end(const LaunchRequest& request, const ProgramEnd& end);

}  // namespace forms
