#include "qtui/scenario/qt_scenario_run.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "qtui/scenario/qt_scenario_front.h"

extern char** environ;

namespace qtui {

namespace {

struct Screen_Size {
  int width = 800, height = 600;  // as the headless desktop's
};

// The screen a script asks for with "screen W H" before it starts the program.
Screen_Size screen_of(const std::string& text) {
  Screen_Size size;
  std::vector<std::string> errors;
  for (const scenario::Script_Line& line : scenario::parse_script(text, errors)) {
    const auto& w = line.words;
    if (w[0].text == "start") break;
    if (w[0].text != "screen" || w.size() != 3) continue;
    const int width = std::atoi(w[1].text.c_str()), height = std::atoi(w[2].text.c_str());
    if (width > 0 && height > 0) size = {width, height};
  }
  return size;
}

// The offscreen platform takes its screens from a configuration file.
class Offscreen_Config {
 public:
  explicit Offscreen_Config(Screen_Size size) {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform && std::string(platform) != "offscreen") return;
    std::string pattern = (std::filesystem::temp_directory_path() / "quandor-screen-XXXXXX").string();
    const int fd = mkstemp(pattern.data());
    if (fd < 0) return;
    ::close(fd);
    path_ = pattern;
    std::ofstream out(path_);
    out << "{\"screens\": [{\"name\": \"screen\", \"x\": 0, \"y\": 0, \"width\": " << size.width
        << ", \"height\": " << size.height << ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}\n";
    out.close();
    // A configuration that could not be written whole is no configuration:
    // the run keeps the platform's own screen rather than a broken one.
    if (!out) {
      std::error_code ec;
      std::filesystem::remove(path_, ec);
      path_.clear();
      return;
    }
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path_).c_str(), 1);
  }
  ~Offscreen_Config() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove(path_, ec);
  }
  Offscreen_Config(const Offscreen_Config&) = delete;
  Offscreen_Config& operator=(const Offscreen_Config&) = delete;

 private:
  std::string path_;
};

// The offscreen platform says what it cannot do at every window it shows;
// that is no news about the program, and would bury the failures.
void quiet_platform_notices(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("This plugin does not support")) ||
      message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
    return;
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// How one script's run ended; the exit status of a run of its own says the same.
enum class Outcome { Passed = 0, Failed = 1, Skipped = 77 };

// One script in this process: the QApplication is made for its screen.
Outcome run_here(const std::string& program, const std::string& path) {
  scenario::Scenario_Result result;
  if (const std::optional<std::string> text = scenario::Scenario_Runner::read_script(path, result)) {
    if (const std::optional<std::string> reason = scenario::qt_skip_reason(*text)) {
      std::printf("%s: not run through Qt because %s\n", path.c_str(), reason->c_str());
      std::fflush(stdout);
      return Outcome::Skipped;
    }
    Offscreen_Config config(screen_of(*text));
    qInstallMessageHandler(quiet_platform_notices);
    int argc = 1;
    std::string name = program;
    char* argv[] = {name.data(), nullptr};
    QApplication application(argc, argv);
    result = run_qt_scenario(*text, path, scenario::Scenario_Runner::start_program);
  }
  for (const std::string& failure : result.failures) std::printf("%s\n", failure.c_str());
  std::fflush(stdout);
  return result.ok ? Outcome::Passed : Outcome::Failed;
}

// One script in a process of its own, whose screen no other script shares.
Outcome run_apart(const std::string& program, const std::string& path) {
  std::fflush(stdout);
  std::string flag = "--qt-one";
  std::string prog = program, file = path;
  char* argv[] = {prog.data(), flag.data(), file.data(), nullptr};
  pid_t child = 0;
  if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
    std::printf("%s:0: cannot start a run of its own\n", path.c_str());
    return Outcome::Failed;
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
  }
  if (WIFEXITED(status)) {
    const int code = WEXITSTATUS(status);
    return code == 0 ? Outcome::Passed : code == static_cast<int>(Outcome::Skipped) ? Outcome::Skipped : Outcome::Failed;
  }
  std::printf("%s:0: the run ended abnormally (signal %d)\n", path.c_str(), WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  return Outcome::Failed;
}

}  // namespace

scenario::Scenario_Result run_qt_scenario(const std::string& text, const std::string& name,
                                          const scenario::Scenario_Runner::Starter& start) {
  scenario::Scenario_Result result;
  QTimer::singleShot(0, [&] {
    {
      QtScenarioFront front;
      result = scenario::Scenario_Runner::run_text(text, name, front, start);
    }
    QCoreApplication::exit(0);
  });
  QApplication::exec();
  return result;
}

int run_qt_scenario_files(const std::string& program, const std::vector<std::string>& files, bool summary) {
  int passed = 0, failed = 0;
  for (const std::string& file : files) {
    const Outcome outcome = files.size() == 1 ? run_here(program, file) : run_apart(program, file);
    if (outcome == Outcome::Passed) ++passed;
    if (outcome == Outcome::Failed) ++failed;
  }
  if (summary) std::printf("%d passed, %d failed\n", passed, failed);
  // Nothing ran at all: the test harness counts the run as skipped.
  if (passed == 0 && failed == 0) return static_cast<int>(Outcome::Skipped);
  return failed == 0 ? 0 : 1;
}

}  // namespace qtui
