// Starts the program as quandor does, clicks the start window's picture, and
// quits as soon as the main window is on the screen.
#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "app/form_open.h"
#include "app/new_mainform.h"
#include "forms/application.h"
#include "qtui/adapters/control_adapter.h"
#include "qtui/form_window.h"
#include "qtui/qt_program.h"

namespace {

// Both settings files, so no message box waits for an answer.
std::filesystem::path make_app_dir() {
  const auto dir = std::filesystem::temp_directory_path() / ("quandor-startup-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::string system;
  for (int i = 0; i < 22; ++i) system += "Not Entered\r\n";
  std::ofstream(dir / "QD3_System.txt", std::ios::binary) << system;
  std::string options;
  for (int i = 0; i < 12; ++i) options += " 1 \r\n";
  std::ofstream(dir / "QD3_Options.txt", std::ios::binary) << options;
  return dir;
}

void click(QWidget* target) {
  const QPointF pos(target->width() / 2.0, target->height() / 2.0);
  QMouseEvent press(QEvent::MouseButtonPress, pos, target->mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(target, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, pos, target->mapToGlobal(pos), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(target, &release);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const std::filesystem::path dir = make_app_dir();
  int status = 1;
  {
    QApplication application(argc, argv);
    qtui::QtProgram program(dir.string());
    program.start();
    QTimer poll;
    bool clicked = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      forms::Application& app = program.app();
      if (!clicked) {
        auto* start = app.find<quandor::Form_Open>();
        qtui::FormWindow* w = start ? program.desktop().window_of(*start) : nullptr;
        if (!w || !w->windowHandle() || !w->windowHandle()->isExposed()) return;
        clicked = true;
        click(w->adapter_of(start->Image1)->widget());
        return;
      }
      auto* main = app.find<quandor::New_MainForm>();
      qtui::FormWindow* w = main ? program.desktop().window_of(*main) : nullptr;
      if (w && w->windowHandle() && w->windowHandle()->isExposed()) {
        status = 0;
        QCoreApplication::exit(0);
      }
    });
    poll.start(0);
    QApplication::exec();
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return status;
}
