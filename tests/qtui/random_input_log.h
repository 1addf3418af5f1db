#pragma once
// What a random run has done lately, for the report of a run that fails: the
// seed and the last actions, printed when a test check fails, when the
// process dies (a crash, an abort, a sanitizer report) and when the watchdog
// finds the program no longer turning its event loop.
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define QUANDOR_RANDOM_INPUT_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define QUANDOR_RANDOM_INPUT_SANITIZED 1
#endif
#ifdef QUANDOR_RANDOM_INPUT_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace qtui_test {

class RandomInputLog {
 public:
  static constexpr std::size_t kKept = 40;

  /// One log serves the process: the crash handlers can reach only one.
  static RandomInputLog& instance() {
    static RandomInputLog log;
    return log;
  }

  void begin(std::uint64_t seed, long actions) {
    seed_ = seed;
    total_ = actions;
    count_ = 0;
    std::snprintf(header_, sizeof header_, "random input: seed %llu, %ld actions\n",
                  static_cast<unsigned long long>(seed), actions);
    write_all(header_);
    trace_ = std::getenv("QUANDOR_RANDOM_TRACE") != nullptr;
    install_crash_report();
  }

  /// Records an action before it is done, so a crash inside it names it.
  void action(const std::string& text) {
    const std::lock_guard lock(mutex_);
    const long n = ++count_;
    Entry& e = entries_[static_cast<std::size_t>(n) % kKept];
    std::snprintf(e.text, sizeof e.text, "  #%ld %s\n", n, text.c_str());
    e.number = n;
    progress_.fetch_add(1, std::memory_order_relaxed);
    if (trace_) write_all(e.text);
  }

  /// Something the program asked (a message box, a file dialog), as the run answered it.
  void note(const std::string& text) { action("  " + text); }

  long count() const { return count_; }
  std::uint64_t progress() const { return progress_.load(std::memory_order_relaxed); }

  /// The seed and the last actions, oldest first (safe in a signal handler).
  void dump() const {
    char line[160];
    std::snprintf(line, sizeof line, "random input failed: seed %llu, after %ld of %ld actions; the last ones:\n",
                  static_cast<unsigned long long>(seed_), count_, total_);
    write_all(line);
    const long last = count_;
    for (long n = last - static_cast<long>(kKept) + 1; n <= last; ++n) {
      if (n < 1) continue;
      const Entry& e = entries_[static_cast<std::size_t>(n) % kKept];
      if (e.number == n) write_all(e.text);
    }
    std::snprintf(line, sizeof line, "replay: QUANDOR_RANDOM_SEED=%llu QUANDOR_RANDOM_ACTIONS=%ld\n",
                  static_cast<unsigned long long>(seed_), total_);
    write_all(line);
  }

 private:
  struct Entry {
    long number = 0;
    char text[240] = {};
  };

  RandomInputLog() = default;

  static void write_all(const char* text) {
    std::size_t left = std::strlen(text);
    while (left > 0) {
      const ssize_t n = ::write(STDERR_FILENO, text, left);
      if (n <= 0) return;
      text += n;
      left -= static_cast<std::size_t>(n);
    }
  }

  static void on_death() { instance().dump(); }

  static void on_signal(int sig) {
    instance().dump();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
  }

  // Under the sanitizers their own handler reports the fault and then calls
  // the death callback; elsewhere the fatal signals are caught here.
  void install_crash_report() {
    if (installed_) return;
    installed_ = true;
#ifdef QUANDOR_RANDOM_INPUT_SANITIZED
    __sanitizer_set_death_callback(&RandomInputLog::on_death);
    std::signal(SIGABRT, &RandomInputLog::on_signal);
#else
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(sig, &RandomInputLog::on_signal);
#endif
  }

  mutable std::mutex mutex_;
  std::array<Entry, kKept> entries_{};
  std::atomic<std::uint64_t> progress_{0};
  std::uint64_t seed_ = 0;
  long total_ = 0;
  long count_ = 0;
  char header_[128] = {};
  bool installed_ = false;
  bool trace_ = false;  // every action as it is taken
};

/// Fails the run when no action has been taken for `limit`: the program hangs.
class Watchdog {
 public:
  explicit Watchdog(std::chrono::seconds limit) : thread_([this, limit] { watch(limit); }) {}
  ~Watchdog() {
    {
      const std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

 private:
  void watch(std::chrono::seconds limit) {
    RandomInputLog& log = RandomInputLog::instance();
    std::uint64_t seen = log.progress();
    auto last_change = std::chrono::steady_clock::now();
    std::unique_lock lock(mutex_);
    while (!wake_.wait_for(lock, std::chrono::seconds(1), [this] { return stop_; })) {
      const std::uint64_t now_seen = log.progress();
      const auto now = std::chrono::steady_clock::now();
      if (now_seen != seen) {
        seen = now_seen;
        last_change = now;
      } else if (now - last_change > limit) {
        std::fprintf(stderr, "random input: no action for %lld s, the program hangs\n",
                     static_cast<long long>(limit.count()));
        log.dump();
        std::_Exit(3);
      }
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace qtui_test
