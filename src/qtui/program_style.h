#pragma once
// The program's style: the platform's own, with the desktop's habits the
// windows were made for. Installed once for the whole application, so every
// window and every control follows it.
#include <QProxyStyle>

namespace qtui {

class ProgramStyle : public QProxyStyle {
 public:
  ProgramStyle() = default;

  /// The wheel turns a drop-down list only while the list has the focus: over
  /// a list the pointer merely rests on, it changes nothing.
  int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                QStyleHintReturn* returned = nullptr) const override;
  /// Nor does the wheel give a list the focus, as Qt's lists take it by default.
  void polish(QWidget* widget) override;
  using QProxyStyle::polish;
};

/// Makes ProgramStyle the application's style, once.
void install_program_style();

}  // namespace qtui
