/*
 * Draws focus cues for lists. draw_focus_frame draws the style's focus rectangle. A FocusList adds
 * a two-pixel highlight border, painted by a mouse-transparent child laid over the whole list, and
 * a frame on the first row while no item is current. Focus in and out repaint both the viewport
 * and the border. Resizing keeps the border over the whole list, and the event filter raises it
 * again whenever a scroll bar comes up.
 */
#include "qtui/adapters/focus_frame.h"

#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace qtui {

void draw_focus_frame(QPainter& painter, const QWidget& widget, const QRect& rect) {
  QStyleOptionFocusRect option;
  option.initFrom(&widget);
  option.rect = rect;
  // Giving the style the widget's background colour lets it pick a frame that shows against it.
  option.backgroundColor = widget.palette().color(widget.backgroundRole());
  widget.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, &widget);
}

namespace {

// Lies over the whole list, above its items and scroll bars, and draws the
// border while the list has the focus; the mouse passes through it.
class ListFocusBorder : public QWidget {
 public:
  explicit ListFocusBorder(QWidget& list) : QWidget(&list) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    // The border is drawn only while the list under it has the focus; otherwise nothing is
    // painted.
    if (!parentWidget()->hasFocus()) return;
    QPainter painter(this);
    const QColor colour = palette().color(QPalette::Active, QPalette::Highlight);
    constexpr int kWidth = 2;
    const QRect r = rect();
    // Top, bottom, left and right strips, each kWidth thick. QRect's bottom and right are
    // inclusive: for a height of 100, bottom is 99 and the bottom strip starts at 98.
    painter.fillRect(QRect(r.left(), r.top(), r.width(), kWidth), colour);
    painter.fillRect(QRect(r.left(), r.bottom() - kWidth + 1, r.width(), kWidth), colour);
    painter.fillRect(QRect(r.left(), r.top(), kWidth, r.height()), colour);
    painter.fillRect(QRect(r.right() - kWidth + 1, r.top(), kWidth, r.height()), colour);
  }
};

}  // namespace

FocusList::FocusList(ControlAdapter& adapter) : Handled<QListWidget>(adapter), border_(new ListFocusBorder(*this)) {
  border_->raise();
  // The scroll bars sit in holder widgets of their own. Filtering the holders' events lets
  // eventFilter raise the border when they show.
  for (QScrollBar* bar : {verticalScrollBar(), horizontalScrollBar()})
    if (QWidget* holder = bar->parentWidget(); holder && holder != this) holder->installEventFilter(this);
}

void FocusList::paintEvent(QPaintEvent* event) {
  Handled<QListWidget>::paintEvent(event);
  // The list paints first; the frame is added only while it has the focus and no item is current.
  if (!hasFocus() || currentIndex().isValid()) return;
  // With no items, the frame sits at the top of the viewport, one font height plus 2 pixels tall.
  const int row_height = count() > 0 ? visualItemRect(item(0)).height() : fontMetrics().height() + 2;
  const QRect first = count() > 0 ? visualItemRect(item(0)) : QRect(0, 0, viewport()->width(), row_height);
  QPainter painter(viewport());
  draw_focus_frame(painter, *this, QRect(0, first.top(), viewport()->width(), row_height));
}

void FocusList::focusInEvent(QFocusEvent* event) {
  Handled<QListWidget>::focusInEvent(event);
  show_focus_change();
}

void FocusList::focusOutEvent(QFocusEvent* event) {
  Handled<QListWidget>::focusOutEvent(event);
  show_focus_change();
}

void FocusList::show_focus_change() {
  viewport()->update();
  border_->update();
}

void FocusList::resizeEvent(QResizeEvent* event) {
  Handled<QListWidget>::resizeEvent(event);
  border_->setGeometry(rect());
}

// A scroll bar comes up above the border when the list shows it: the border
// goes back on top.
bool FocusList::eventFilter(QObject* watched, QEvent* event) {
  if (watched != viewport() && (event->type() == QEvent::Show || event->type() == QEvent::ZOrderChange))
    border_->raise();
  return Handled<QListWidget>::eventFilter(watched, event);
}

}  // namespace qtui
