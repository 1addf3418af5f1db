#include "forms/simple_controls.h"

#include "forms/form.h"

namespace forms {

// The setters store a caption, picture or value and send the matching Change notice. Check boxes
// and option buttons also raise Click when their value is set.
void Label::set_caption(std::string caption) {
  caption_ = std::move(caption);
  notify(Change::Text);
}

void CommandButton::set_caption(std::string caption) {
  caption_ = std::move(caption);
  notify(Change::Text);
}

void Frame::set_caption(std::string caption) {
  caption_ = std::move(caption);
  notify(Change::Text);
}

void PictureBox::set_picture(std::string resource) {
  picture_ = std::move(resource);
  notify(Change::Picture);
}

void CheckBox::set_caption(std::string caption) {
  caption_ = std::move(caption);
  notify(Change::Text);
}

void CheckBox::set_value(int value) {
  // An unchanged value returns before the notice and the Click, so setting 1 twice raises Click
  // once.
  if (value == value_) return;
  value_ = value;
  notify(Change::Value);
  raise_click();
}

void OptionButton::set_caption(std::string caption) {
  caption_ = std::move(caption);
  notify(Change::Text);
}

void OptionButton::set_value(bool value) {
  // Clearing an option raises no Click, and it notifies only when the option was set.
  if (!value) {
    if (value_) {
      value_ = false;
      notify(Change::Value);
    }
    return;
  }
  // An option group is the set of option buttons that share a container.
  for (Control* c : form().controls()) {
    if (c == this || c->kind() != ControlKind::OptionButton || c->container() != container()) continue;
    // Siblings are cleared directly, not through set_value, so each one notifies but raises no
    // Click of its own.
    auto* sibling = static_cast<OptionButton*>(c);
    if (sibling->value_) {
      sibling->value_ = false;
      sibling->notify(Change::Value);
    }
  }
  // Unlike CheckBox, setting true notifies and raises Click even when the option was already set.
  value_ = true;
  notify(Change::Value);
  raise_click();
}

}  // namespace forms
