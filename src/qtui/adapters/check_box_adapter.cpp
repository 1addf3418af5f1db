/*
 * Adapts model check boxes and option buttons to a ChoiceWidget. Both set click_on_release, so
 * ControlAdapter's event filter turns a left-button release into a model click. Each sync copies
 * the colours, caption and value from the model.
 */
#include "qtui/adapters/check_box_adapter.h"

#include "qtui/adapters/choice_widget.h"
#include "qtui/text_convert.h"

namespace qtui {

namespace {
// A choice without a caption, on a picture box: the picture is its caption.
bool picture_is_caption(const forms::Control& choice, const std::string& caption) {
  const forms::Control* container = choice.container();
  // Only an empty caption on a control whose container is a PictureBox counts.
  return caption.empty() && container && container->kind() == forms::ControlKind::PictureBox;
}
}  // namespace

CheckBoxAdapter::CheckBoxAdapter(forms::CheckBox& box, FormWindow& window)
    : ControlAdapter(box, window), box_(box), view_(new ChoiceWidget(false)) {
  click_on_release = true;
  init(view_);
}

void CheckBoxAdapter::sync(forms::Change what) {
  if (changed(what, forms::Change::Colors)) apply_colors(view_, Paint::Face);
  if (changed(what, forms::Change::Text)) view_->set_text(to_qt_lines(box_.caption()));
  // Runs on every change kind, not only on Text.
  view_->set_picture_caption(picture_is_caption(box_, box_.caption()));
  // Any nonzero value shows as ticked.
  if (changed(what, forms::Change::Value)) view_->set_checked(box_.value() != 0);
}

OptionButtonAdapter::OptionButtonAdapter(forms::OptionButton& option, FormWindow& window)
    : ControlAdapter(option, window), option_(option), view_(new ChoiceWidget(true)) {
  click_on_release = true;
  init(view_);
}

void OptionButtonAdapter::sync(forms::Change what) {
  if (changed(what, forms::Change::Colors)) apply_colors(view_, Paint::Face);
  if (changed(what, forms::Change::Text)) view_->set_text(to_qt_lines(option_.caption()));
  view_->set_picture_caption(picture_is_caption(option_, option_.caption()));
  if (changed(what, forms::Change::Value)) view_->set_checked(option_.value());
}

}  // namespace qtui
