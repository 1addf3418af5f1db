#include "qtui/adapters/shape_adapter.h"

#include <QPainter>
#include <algorithm>

namespace qtui {

void ShapeView::set_border(const QColor& color, int width) {
  width = std::max(width, 0);
  if (color == border_color_ && width == border_width_) return;
  border_color_ = color;
  border_width_ = width;
  update();
}

void ShapeView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Window));
  const int edge = std::min({border_width_, width() / 2, height() / 2});
  if (edge <= 0) return;
  // Four bands inside the bounds, so a wide border never reaches past the shape.
  const int w = width(), h = height();
  painter.fillRect(0, 0, w, edge, border_color_);
  painter.fillRect(0, h - edge, w, edge, border_color_);
  painter.fillRect(0, 0, edge, h, border_color_);
  painter.fillRect(w - edge, 0, edge, h, border_color_);
}

ShapeAdapter::ShapeAdapter(forms::Shape& shape, FormWindow& window)
    : ControlAdapter(shape, window), shape_(shape), view_(new ShapeView) {
  init(view_);
  // A click on a shape reaches whatever lies beneath it, as on the desktop.
  view_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeAdapter::sync(forms::Change what) {
  if (changed(what, forms::Change::Colors)) {
    apply_colors(view_, Paint::TransparentFace);
    view_->update();
  }
  // The border is a plain setting of the shape: taken on every change.
  view_->set_border(qt_color(shape_.border_color), shape_.border_width);
}

}  // namespace qtui
