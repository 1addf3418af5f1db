// Starts the program as quandor does, clicks the start window's picture, and
// quits as soon as the main window is on the screen.
#include <QApplication>
#include <QTimer>
#include <QWindow>
#include <filesystem>

#include "app/form_open.h"
#include "app/new_mainform.h"
#include "forms/application.h"
#include "qtui/adapters/control_adapter.h"
#include "qtui/form_window.h"
#include "qtui/qt_program.h"
#include "qt_bench_support.h"

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const std::filesystem::path dir = bench::make_app_dir("quandor-startup-");
  // The status stays 1 unless the main window is seen on screen, so any other way of quitting
  // reports failure.
  int status = 1;
  {
    // The application and the program live in this block, so both are gone before the folder is
    // removed below.
    QApplication application(argc, argv);
    qtui::QtProgram program(dir.string());
    program.start();
    QTimer poll;
    bool clicked = false;
    // The handler works in two phases: it waits until the start window is exposed and then clicks
    // its Image1 exactly once; on later ticks it waits for the main window.
    QObject::connect(&poll, &QTimer::timeout, [&] {
      forms::Application& app = program.app();
      if (!clicked) {
        auto* start = app.find<quandor::Form_Open>();
        qtui::FormWindow* w = start ? program.desktop().window_of(*start) : nullptr;
        if (!w || !w->windowHandle() || !w->windowHandle()->isExposed()) return;
        clicked = true;
        bench::click(w->adapter_of(start->Image1)->widget());
        return;
      }
      auto* main = app.find<quandor::New_MainForm>();
      qtui::FormWindow* w = main ? program.desktop().window_of(*main) : nullptr;
      if (w && w->windowHandle() && w->windowHandle()->isExposed()) {
        status = 0;
        QCoreApplication::exit(0);
      }
    });
    // A 0 ms timer fires on every pass of the event loop, so the handler keeps polling until it
    // calls exit.
    poll.start(0);
    QApplication::exec();
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return status;
}
