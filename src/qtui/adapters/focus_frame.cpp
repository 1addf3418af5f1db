#include "qtui/adapters/focus_frame.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace qtui {

void draw_focus_frame(QPainter& painter, const QWidget& widget, const QRect& rect) {
  QStyleOptionFocusRect option;
  option.initFrom(&widget);
  option.rect = rect;
  option.backgroundColor = widget.palette().color(widget.backgroundRole());
  widget.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, &widget);
}

void FocusList::paintEvent(QPaintEvent* event) {
  Handled<QListWidget>::paintEvent(event);
  if (!hasFocus() || currentIndex().isValid()) return;
  const int row_height = count() > 0 ? visualItemRect(item(0)).height() : fontMetrics().height() + 2;
  const QRect first = count() > 0 ? visualItemRect(item(0)) : QRect(0, 0, viewport()->width(), row_height);
  QPainter painter(viewport());
  draw_focus_frame(painter, *this, QRect(0, first.top(), viewport()->width(), row_height));
}

void FocusList::focusInEvent(QFocusEvent* event) {
  Handled<QListWidget>::focusInEvent(event);
  viewport()->update();
}

void FocusList::focusOutEvent(QFocusEvent* event) {
  Handled<QListWidget>::focusOutEvent(event);
  viewport()->update();
}

}  // namespace qtui
