/*
 * Draws a picture box or image control. PictureAdapter keeps the model's picture name and border
 * flag in a PictureView. The view paints the named picture over its area, a sunken two-tone edge
 * when bordered, and a focus frame inside the edge. The adapter clicks on mouse release, and only
 * picture boxes, not images, take the focus by a click.
 */
#include "qtui/adapters/picture_adapter.h"

#include <QPainter>
#include <QWidget>

#include "qtui/adapters/choice_widget.h"
#include "qtui/adapters/focus_frame.h"
#include "qtui/picture_art.h"

namespace qtui {

class PictureView : public QWidget {
 public:
  std::string name;
  bool border = false;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QRect area = rect();
    // The border takes one pixel on each side, so the picture is painted inside it.
    if (border) area.adjust(1, 1, -1, -1);
    if (!name.empty()) paint_picture(painter, area, name);
    if (border) {
      painter.setPen(palette().color(QPalette::Dark));
      painter.drawLine(0, 0, width() - 1, 0);
      painter.drawLine(0, 0, 0, height() - 1);
      painter.setPen(palette().color(QPalette::Light));
      painter.drawLine(width() - 1, 1, width() - 1, height() - 1);
      painter.drawLine(1, height() - 1, width() - 1, height() - 1);
    }
    // A picture box that takes the focus shows it inside its edge, and so
    // does one that is the caption of the option standing on it.
    if (hasFocus() || picture_caption_has_focus(*this)) draw_focus_frame(painter, *this, rect().adjusted(1, 1, -1, -1));
  }
};

PictureAdapter::PictureAdapter(forms::PictureBox& picture, FormWindow& window)
    : ControlAdapter(picture, window), picture_(picture), view_(new PictureView) {
  click_on_release = true;
  if (picture.kind() == forms::ControlKind::Image) view_->setFocusPolicy(Qt::NoFocus);
  else view_->setFocusPolicy(Qt::ClickFocus);
  init(view_);
}

void PictureAdapter::sync(forms::Change what) {
  if (changed(what, forms::Change::Colors))
    apply_colors(view_, picture_.kind() == forms::ControlKind::Image ? Paint::TransparentFace : Paint::Face);
  // The view repaints only when the name or border differs, so a change of another kind paints
  // nothing.
  if (view_->name != picture_.picture() || view_->border != picture_.border) {
    view_->name = picture_.picture();
    view_->border = picture_.border;
    view_->update();
  }
}

}  // namespace qtui
