#pragma once
// What the whole-process Qt benchmarks share: an application folder of their
// own, and a click through Qt's events as a person gives it.
#include <unistd.h>

#include <QMouseEvent>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <string>

namespace bench {

// Both settings files, so no message box waits for an answer.
inline std::filesystem::path make_app_dir(const std::string& prefix) {
  const auto dir = std::filesystem::temp_directory_path() / (prefix + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::string system;
  for (int i = 0; i < 22; ++i) system += "Not Entered\r\n";
  std::ofstream(dir / "QD3_System.txt", std::ios::binary) << system;
  std::string options;
  for (int i = 0; i < 12; ++i) options += " 1 \r\n";
  std::ofstream(dir / "QD3_Options.txt", std::ios::binary) << options;
  return dir;
}

// A left click in the middle of a widget.
inline void click(QWidget* target) {
  const QPointF pos(target->width() / 2.0, target->height() / 2.0);
  const QPointF global = target->mapToGlobal(pos);
  QMouseEvent press(QEvent::MouseButtonPress, pos, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, pos, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &release);
}

}  // namespace bench
