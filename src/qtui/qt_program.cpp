#include "qtui/qt_program.h"

#include <QApplication>
#include <QIcon>
#include <QPalette>

#include "app/program.h"
#include "forms/application.h"
#include "qtui/program_fonts.h"
#include "qtui/program_style.h"

namespace qtui {

void install_program_look() {
  if (qApp->property("quandor_look").toBool()) return;
  qApp->setProperty("quandor_look", true);
  // The program ends when its last window closes, which the desktop decides.
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/quandor.png")));
  install_program_style();
  // Menus, message boxes and dialogs speak in the windows' own font.
  install_program_fonts();
  QApplication::setFont(program_font("MS Sans Serif", 8.25));
  // A disabled control shows its caption and text greyed, whatever colour it has when enabled.
  QPalette palette = QApplication::palette();
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
  QApplication::setPalette(palette);
}

QtProgram::QtProgram(std::string app_dir)
    : app_(std::make_unique<forms::Application>(desktop_, std::move(app_dir))) {
  install_program_look();
}

// The windows let go of the controls before the forms are destroyed.
QtProgram::~QtProgram() {
  desktop_.release_windows();
  app_.reset();
}

void QtProgram::start() { quandor::Start_Program(*app_); }

}  // namespace qtui
