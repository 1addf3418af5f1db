#pragma once
// A program of the tests (a probe) held at one point of its run until the
// test lets it go, on pipes and never on time: the test makes a Probe_Hold
// and starts the probe with its setting in the environment; the probe, at
// that point, says so on one pipe and waits for a word on the other, or for
// the test's end of it to close, so that a test that is gone never leaves a
// probe waiting.
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace save_test {

// The holds of the probes: a save held once every new byte is handed to the
// system, and a probe held once its windows are ready for its command.
inline constexpr const char* kProbe_Hold = "QUANDOR_PROBE_HOLD_SAVE";
inline constexpr const char* kProbe_Hold_Command = "QUANDOR_PROBE_HOLD_COMMAND";

// In the probe: where the environment names the hold `name`, says that the
// probe is there and waits until it is let go; once only.
inline void held_by_the_test(const char* name = kProbe_Hold) {
  const char* hold = std::getenv(name);
  int go = -1, there = -1;
  if (!hold || std::sscanf(hold, "%d,%d", &go, &there) != 2) return;
  ::unsetenv(name);
  char word = 'h';
  if (::write(there, &word, 1) != 1) return;
  while (::read(go, &word, 1) < 0 && errno == EINTR) {
  }
}

// In the test: the pipes of one hold.
class Probe_Hold {
 public:
  Probe_Hold() {
    if (::pipe(go_) != 0 || ::pipe(there_) != 0) go_[0] = go_[1] = there_[0] = there_[1] = -1;
    // The test's own ends stay out of every program it starts.
    for (const int end : {go_[1], there_[0]})
      if (end >= 0) ::fcntl(end, F_SETFD, FD_CLOEXEC);
  }
  ~Probe_Hold() {
    for (const int end : {go_[0], go_[1], there_[0], there_[1]})
      if (end >= 0) ::close(end);
  }
  Probe_Hold(const Probe_Hold&) = delete;
  Probe_Hold& operator=(const Probe_Hold&) = delete;

  // The setting of kProbe_Hold for the probe, in its environment as it starts.
  std::string setting() const { return std::to_string(go_[0]) + "," + std::to_string(there_[1]); }
  // Once the probe has started: the test keeps its own ends only, so that
  // the probe's end coming to nothing shows.
  void started() {
    for (int* end : {&go_[0], &there_[1]}) {
      if (*end >= 0) ::close(*end);
      *end = -1;
    }
  }
  // Waits until the probe is at its point; false when it ended without
  // coming there, or, as a last resort only, after `most_ms`.
  bool reached(int most_ms = 120000) const {
    pollfd there{there_[0], POLLIN, 0};
    int ready = 0;
    while ((ready = ::poll(&there, 1, most_ms)) < 0 && errno == EINTR) {
    }
    char word = 0;
    return ready == 1 && ::read(there_[0], &word, 1) == 1;
  }
  void let_go() const {
    const char word = 'g';
    if (::write(go_[1], &word, 1) != 1) std::perror("letting the probe go");
  }

 private:
  int go_[2] = {-1, -1};
  int there_[2] = {-1, -1};
};

}  // namespace save_test
