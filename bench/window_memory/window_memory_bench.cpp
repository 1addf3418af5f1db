// Opens and closes every window the main window opens, round after round,
// through the Qt widgets (a click on its picture, a close by its frame), and
// prints the process's peak and current memory after chosen rounds: a window
// that was closed must leave nothing behind, so the figures after the last
// round are those after the first few.
// Usage: quandor-window-memory-bench [ROUNDS [CHECKPOINT...]]  (500 50 500)
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/form_open.h"
#include "app/new_mainform.h"
#include "forms/application.h"
#include "forms/menu.h"
#include "qtui/adapters/control_adapter.h"
#include "qtui/form_window.h"
#include "qtui/qt_program.h"
#include "qt_bench_support.h"

namespace {

// The controls of the main window that each open one window of the program:
// its pictures, the shaded header boxes above the entry boxes, its help
// buttons and a menu item.
struct Opener {
  const char* name;
  int index = -1;
  const char* closer = nullptr;  // the button that closes a window without a close box
};
const Opener kOpeners[] = {
    {"Image_Coverage"},    {"Image_Eff_Degrees"},  {"Image_Header"},          {"Image_Remarks"},
    {"Image_Files"},       {"Image_Graph"},        {"Image_Meas_Stats"},      {"Image5"},
    {"Image10"},           {"Image_System_File"},  {"Image_Uncert_Find"},     {"Image_dBCalculator"},
    {"Image_Equation_Writer"}, {"Image_Column_Changes"}, {"Label_Header", 4}, {"Label_Header", 6},
    {"Label_Header", 7},   {"Label_Header", 8},    {"Image2"},                {"Command_Help", -1, "Command_OK"},
    {"Menu_Files_Excel"},
};

// VmHWM and VmRSS of this process, in KiB.
std::pair<long, long> memory_kib() {
  std::ifstream status("/proc/self/status");
  std::string line;
  long peak = 0, current = 0;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) peak = std::atol(line.c_str() + 6);
    if (line.rfind("VmRSS:", 0) == 0) current = std::atol(line.c_str() + 6);
  }
  return {peak, current};
}

class Bench {
 public:
  explicit Bench(qtui::QtProgram& program) : program_(program) {
    qtui::QtDesktop& desktop = program.desktop();
    // Nothing is asked of a person: questions are answered No, so nothing is erased.
    desktop.test_hooks.message_box = [](const std::string&, forms::MessageKind kind) {
      return kind == forms::MessageKind::Ok ? forms::Answer::Ok : forms::Answer::No;
    };
    desktop.test_hooks.file_dialog = [](const forms::FileDialogRequest&) {
      forms::FileDialogResult cancelled;
      cancelled.cancelled = true;
      return cancelled;
    };
    desktop.test_hooks.launch = [](const forms::LaunchRequest&) { return forms::LaunchStatus::Started; };
    // A modal window is closed by its frame from inside its own loop.
    desktop.test_hooks.modal_shown = [this](forms::Form& form) {
      forms::Form* shown = &form;
      QTimer::singleShot(0, [this, shown] { close(*shown); });
    };
  }

  bool open_main_window() {
    forms::Application& app = program_.app();
    bench::click(widget(app.find<quandor::Form_Open>()->Image1));
    settle();
    main_ = app.find<quandor::New_MainForm>();
    return main_ != nullptr;
  }

  // One window opened by one control and closed again; false when nothing opened.
  bool round_trip(const Opener& opener) {
    forms::Control* control = nullptr;
    for (forms::Control* c : main_->controls())
      if (c->name() == opener.name && c->index() == opener.index) control = c;
    if (!control) return false;
    opened_ = nullptr;
    closer_ = opener.closer;
    const std::vector<forms::Form*> before = program_.app().loaded_forms();
    if (control->kind() == forms::ControlKind::Menu) {
      if (QAction* item = menu_item(static_cast<forms::Menu&>(*control))) item->trigger();
    } else if (QWidget* w = widget(*control)) {
      bench::click(w);
    }
    // A window that is not modal is still open here.
    for (forms::Form* f : program_.app().loaded_forms())
      if (std::find(before.begin(), before.end(), f) == before.end()) close(*f);
    settle();
    return opened_ != nullptr;
  }

  const std::string& last_opened() const { return opened_name_; }

 private:
  QWidget* widget(const forms::Control& control) {
    qtui::FormWindow* w = program_.desktop().window_of(control.form());
    qtui::ControlAdapter* a = w ? w->adapter_of(control) : nullptr;
    return a ? a->widget() : nullptr;
  }

  // The menu bar's item of a menu, found by its caption.
  QAction* menu_item(const forms::Menu& menu) {
    qtui::FormWindow* w = program_.desktop().window_of(menu.form());
    if (!w || !w->menu_bar()) return nullptr;
    for (QAction* action : w->menu_bar()->findChildren<QAction*>())
      if (action->text() == QString::fromLatin1(menu.caption().c_str())) return action;
    return nullptr;
  }

  void close(forms::Form& form) {
    if (!program_.app().is_loaded(form)) return;
    opened_ = &form;
    opened_name_ = form.name();
    if (form.control_box) {
      if (qtui::FormWindow* w = program_.desktop().window_of(form)) w->close();
      return;
    }
    for (forms::Control* c : form.controls())
      if (closer_ && c->name() == closer_)
        if (QWidget* button = widget(*c)) bench::click(button);
  }

  // The closed windows go away once no nested loop runs.
  static void settle() {
    for (int i = 0; i < 3; ++i) {
      QCoreApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }

  qtui::QtProgram& program_;
  quandor::New_MainForm* main_ = nullptr;
  const char* closer_ = nullptr;
  forms::Form* opened_ = nullptr;
  std::string opened_name_;
};

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 500;
  std::vector<int> checkpoints;
  for (int i = 2; i < argc; ++i) checkpoints.push_back(std::atoi(argv[i]));
  if (checkpoints.empty()) checkpoints = {50, 500};
  const std::filesystem::path dir = bench::make_app_dir("quandor-window-memory-");
  int status = 0;
  {
    QApplication application(argc, argv);
    qtui::QtProgram program(dir.string());
    program.start();
    QCoreApplication::processEvents();
    Bench bench(program);
    if (!bench.open_main_window()) {
      std::fprintf(stderr, "the main window did not open\n");
      status = 1;
    }
    std::vector<Opener> openers(std::begin(kOpeners), std::end(kOpeners));
    for (int round = 1; status == 0 && round <= rounds; ++round) {
      std::erase_if(openers, [&](const Opener& opener) {
        const bool opened = bench.round_trip(opener);
        if (round == 1)
          std::printf("%s(%d) opens %s\n", opener.name, opener.index,
                      opened ? bench.last_opened().c_str() : "nothing: left out");
        std::fflush(stdout);
        return !opened;
      });
      if (std::find(checkpoints.begin(), checkpoints.end(), round) != checkpoints.end()) {
        const auto [peak, current] = memory_kib();
        std::printf("after %4d rounds of %zu windows: peak %6ld KiB, current %6ld KiB\n", round, openers.size(), peak,
                    current);
        std::fflush(stdout);
      }
    }
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return status;
}
