/*
 * Makes drop-down lists answer the mouse wheel only while they have the focus: styleHint refuses
 * wheel scrolling to an unfocused list, and polish stops the wheel from giving lists the focus.
 */
#include "qtui/program_style.h"

#include <QApplication>
#include <QComboBox>
#include <QWidget>

namespace qtui {

int ProgramStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returned) const {
  if (hint == SH_ComboBox_AllowWheelScrolling && !(widget && widget->hasFocus())) return 0;
  return QProxyStyle::styleHint(hint, option, widget, returned);
}

void ProgramStyle::polish(QWidget* widget) {
  QProxyStyle::polish(widget);
  if (qobject_cast<QComboBox*>(widget) && widget->focusPolicy() == Qt::WheelFocus)
    widget->setFocusPolicy(Qt::StrongFocus);
}

void install_program_style() {
  // A style already in place is kept, so a second call changes nothing.
  if (!dynamic_cast<ProgramStyle*>(QApplication::style())) QApplication::setStyle(new ProgramStyle);
}

}  // namespace qtui
