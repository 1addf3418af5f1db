#pragma once
// Labels, buttons, frames, shapes, pictures, check boxes and option buttons.
#include <string>

#include "forms/control.h"

namespace forms {

class Label : public Control {
 public:
  using Control::Control;
  ControlKind kind() const override { return ControlKind::Label; }
  bool can_focus() const override { return false; }
  const std::string& caption() const { return caption_; }
  void set_caption(std::string caption);
  Alignment alignment = Alignment::Left;
  bool word_wrap = false;
  bool transparent = false;
  bool border = false;

 private:
  std::string caption_;
};

class CommandButton : public Control {
 public:
  using Control::Control;
  ControlKind kind() const override { return ControlKind::CommandButton; }
  const std::string& caption() const { return caption_; }
  void set_caption(std::string caption);
  /// Enter anywhere on the window clicks the default button, Esc the cancel button.
  bool is_default = false;
  bool is_cancel = false;

 private:
  std::string caption_;
};

class Frame : public Control {
 public:
  using Control::Control;
  ControlKind kind() const override { return ControlKind::Frame; }
  bool can_focus() const override { return false; }
  const std::string& caption() const { return caption_; }
  void set_caption(std::string caption);
  /// A frame without a border is a plain panel of its colour.
  bool border = true;

 private:
  std::string caption_;
};

/// A rectangle drawn on its container: filled with its back colour (the
/// container's when it has none) inside a border of its own colour and width.
/// It takes no focus and no events.
class Shape : public Control {
 public:
  using Control::Control;
  ControlKind kind() const override { return ControlKind::Shape; }
  bool can_focus() const override { return false; }
  Color border_color = kWindowText;
  /// In pixels; 0 draws no border.
  int border_width = 1;
};

/// A picture box (a container that can take the focus) or an image (which
/// cannot); the picture is named by a resource of the front end.
class PictureBox : public Control {
 public:
  PictureBox(Form& form, std::string name, int index = -1, bool is_image = false)
      : Control(form, std::move(name), index), is_image_(is_image) {}
  ControlKind kind() const override { return is_image_ ? ControlKind::Image : ControlKind::PictureBox; }
  bool can_focus() const override { return !is_image_; }
  const std::string& picture() const { return picture_; }
  void set_picture(std::string resource);
  bool stretch = true;
  bool border = false;

 private:
  bool is_image_;
  std::string picture_;
};

class Image : public PictureBox {
 public:
  Image(Form& form, std::string name, int index = -1) : PictureBox(form, std::move(name), index, true) {}
};

class CheckBox : public Control {
 public:
  using Control::Control;
  ControlKind kind() const override { return ControlKind::CheckBox; }
  const std::string& caption() const { return caption_; }
  void set_caption(std::string caption);
  int value() const { return value_; }
  /// Setting the value raises Click only when it changes, as the user's tick does.
  void set_value(int value);

 private:
  std::string caption_;
  int value_ = 0;
};

class OptionButton : public Control {
 public:
  using Control::Control;
  ControlKind kind() const override { return ControlKind::OptionButton; }
  const std::string& caption() const { return caption_; }
  void set_caption(std::string caption);
  bool value() const { return value_; }
  /// Setting true clears the other options of the same container and raises Click.
  void set_value(bool value);

 private:
  std::string caption_;
  bool value_ = false;
};

}  // namespace forms
