// Quandor on the desktop: the start window opens, the main window carries on.
#include <QApplication>

#include "qtui/qt_program.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8(qtui::kProgramName));
  // The settings files live beside the executable.
  qtui::QtProgram program(QCoreApplication::applicationDirPath().toStdString());
  program.start();
  return QApplication::exec();
}
