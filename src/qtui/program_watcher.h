#pragma once
// The outside programs the desktop started, watched on the event loop: each
// is reaped as it ends, and whoever started it hears how it ended. Nothing
// waits for a program that runs on.
#include <functional>
#include <list>
#include <memory>

#include "forms/desktop.h"

class QObject;
class QSocketNotifier;

namespace forms {
class RunningProgram;
}

namespace qtui {

class ProgramWatcher {
 public:
  using Ended = std::function<void(const forms::LaunchRequest& request, const forms::ProgramEnd& end)>;
  /// `ended` runs on the event loop for each watched program that ends.
  ProgramWatcher(QObject& context, Ended ended);
  /// Programs still running are reaped when they end, unseen.
  ~ProgramWatcher();
  ProgramWatcher(const ProgramWatcher&) = delete;
  ProgramWatcher& operator=(const ProgramWatcher&) = delete;

  void watch(std::unique_ptr<forms::RunningProgram> program, forms::LaunchRequest request);

 private:
  struct Watch;
  void program_ended(Watch* watch);

  QObject& context_;
  Ended ended_;
  std::list<Watch> watches_;
};

}  // namespace qtui
