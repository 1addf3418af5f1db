#include "qtui/program_watcher.h"

#include <QSocketNotifier>
#include <algorithm>

#include "forms/program_start.h"

namespace qtui {

struct ProgramWatcher::Watch {
  std::unique_ptr<forms::RunningProgram> program;
  forms::LaunchRequest request;
  QSocketNotifier* notifier = nullptr;  // a child of the context
};

ProgramWatcher::ProgramWatcher(QObject& context, Ended ended) : context_(context), ended_(std::move(ended)) {}

ProgramWatcher::~ProgramWatcher() {
  for (Watch& w : watches_) delete w.notifier;
}

void ProgramWatcher::watch(std::unique_ptr<forms::RunningProgram> program, forms::LaunchRequest request) {
  Watch& w = watches_.emplace_back();
  w.program = std::move(program);
  w.request = std::move(request);
  w.notifier = new QSocketNotifier(w.program->ended_fd(), QSocketNotifier::Read, &context_);
  Watch* watched = &w;
  QObject::connect(w.notifier, &QSocketNotifier::activated, &context_, [this, watched] { program_ended(watched); });
}

// The watch is gone before whoever started the program hears of it: what
// they do then (a message box with a loop of its own) may start or end others.
void ProgramWatcher::program_ended(Watch* watch) {
  const auto it = std::find_if(watches_.begin(), watches_.end(), [&](const Watch& w) { return &w == watch; });
  if (it == watches_.end()) return;
  const std::optional<forms::ProgramEnd> end = it->program->end();
  if (!end) return;
  const forms::LaunchRequest request = std::move(it->request);
  it->notifier->setEnabled(false);
  it->notifier->deleteLater();
  watches_.erase(it);
  if (ended_) ended_(request, *end);
}

}  // namespace qtui
