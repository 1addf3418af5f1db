#include "qtui/adapters/frame_adapter.h"

#include <QGroupBox>

#include "qtui/text_convert.h"

namespace qtui {

FrameAdapter::FrameAdapter(forms::Frame& frame, FormWindow& window)
    : ControlAdapter(frame, window), frame_(frame), view_(new QGroupBox) {
  click_on_release = true;
  init(view_);
}

void FrameAdapter::sync(forms::Change what) {
  if (changed(what, forms::Change::Colors)) apply_colors(view_, Paint::Face);
  if (changed(what, forms::Change::Text)) view_->setTitle(to_qt(frame_.caption()));
}

}  // namespace qtui
