#pragma once
// The focus frame of the style, for the controls that draw it themselves:
// a check box's or option button's caption, a picture box, a tab strip's
// front tab, and a list or grid whose current item is not in view.
#include <QListWidget>
#include <QRect>

#include "qtui/adapters/handled_widget.h"

class QPainter;
class QWidget;

namespace qtui {

/// Draws the style's focus frame round `rect` of `widget`.
void draw_focus_frame(QPainter& painter, const QWidget& widget, const QRect& rect);

/// A list that shows the focus even without a current item: the frame stands
/// where the first item is, or would be, as on the desktop's lists.
class FocusList : public Handled<QListWidget> {
 public:
  using Handled<QListWidget>::Handled;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace qtui
