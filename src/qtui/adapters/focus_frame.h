#pragma once
// The focus frame of the style, for the controls that draw it themselves:
// a check box's or option button's caption, a picture box, a tab strip's
// front tab, and a list or grid whose current item is not in view; and the
// border a list shows while it has the focus.
#include <QListWidget>
#include <QRect>

#include "qtui/adapters/handled_widget.h"

class QPainter;
class QWidget;

namespace qtui {

/// Draws the style's focus frame round `rect` of `widget`.
void draw_focus_frame(QPainter& painter, const QWidget& widget, const QRect& rect);

/// A list that shows the focus at a glance: a border in the highlight
/// colour, two pixels wide, round the whole list, scroll bars and all; and,
/// as on the desktop's lists, a frame where the first item is, or would be,
/// while no item is current.
class FocusList : public Handled<QListWidget> {
 public:
  explicit FocusList(ControlAdapter& adapter);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void show_focus_change();
  QWidget* border_;
};

}  // namespace qtui
