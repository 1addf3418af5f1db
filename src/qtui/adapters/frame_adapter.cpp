#include "qtui/adapters/frame_adapter.h"

#include "qtui/adapters/frame_view.h"
#include "qtui/text_convert.h"

namespace qtui {

FrameAdapter::FrameAdapter(forms::Frame& frame, FormWindow& window)
    : ControlAdapter(frame, window), frame_(frame), view_(new FrameView) {
  click_on_release = true;
  init(view_);
}

void FrameAdapter::sync(forms::Change what) {
  if (changed(what, forms::Change::Colors)) apply_colors(view_, Paint::Face);
  if (changed(what, forms::Change::Text)) view_->set_caption(to_qt(frame_.caption()));
  // The border is a plain setting of the frame: taken on every change.
  view_->set_border(frame_.border);
}

}  // namespace qtui
