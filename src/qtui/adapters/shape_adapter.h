#pragma once
#include <QColor>
#include <QWidget>

#include "forms/simple_controls.h"
#include "qtui/adapters/control_adapter.h"

namespace qtui {

/// The desktop's rectangle shape: its fill inside a border of its own colour
/// and width, the border drawn within the shape's bounds.
class ShapeView : public QWidget {
 public:
  ShapeView() = default;
  void set_border(const QColor& color, int width);
  const QColor& border_color() const { return border_color_; }
  int border_width() const { return border_width_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor border_color_;
  int border_width_ = 1;
};

/// A shape: drawn on its container beneath the controls that stand on it; it
/// takes no clicks of its own.
class ShapeAdapter : public ControlAdapter {
 public:
  ShapeAdapter(forms::Shape& shape, FormWindow& window);

 protected:
  void sync(forms::Change what) override;
  bool windowless() const override { return true; }

 private:
  forms::Shape& shape_;
  ShapeView* view_;
};

}  // namespace qtui
