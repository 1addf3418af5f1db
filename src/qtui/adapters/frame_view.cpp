/*
 * Paints a frame. The setters repaint only on a real change. paintEvent draws an etched box (a
 * dark rectangle, then a light one offset by one pixel), lowered to the middle of the caption,
 * then the caption over the top line on the window colour.
 */
#include "qtui/adapters/frame_view.h"

#include <QPainter>
#include <algorithm>

namespace qtui {

void FrameView::set_caption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  update();
}

void FrameView::set_border(bool border) {
  if (border == border_) return;
  border_ = border;
  update();
}

void FrameView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QFontMetrics metrics(font());
  // With a caption, the box's top drops to half the text height, so the line runs through the
  // caption: a font 16 pixels high puts it at 8.
  const int top = caption_.isEmpty() ? 0 : metrics.height() / 2;
  const QRect box(0, top, width() - 2, height() - top - 2);
  if (border_ && box.width() > 0 && box.height() > 0) {
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(box);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(box.translated(1, 1));
  }
  if (caption_.isEmpty()) return;
  // The caption sits on the frame's own face, cut into the top line.
  const int left = 6;
  // The label is the text width plus 4, capped to the room right of the 6-pixel inset, and never
  // negative.
  const int text_width = std::min(metrics.horizontalAdvance(caption_) + 4, std::max(width() - left - 2, 0));
  const QRect label(left, 0, text_width, metrics.height());
  painter.fillRect(label, palette().color(QPalette::Window));
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(label.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption_);
}

}  // namespace qtui
