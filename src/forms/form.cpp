/*
 * Holds a window's state and its controls. move derives the inner size by taking off frame
 * measures that depend on the border style, the title bar and any visible menu, and caption, move
 * and window-state changes are told to the observer through notify. Lookups scan the controls in
 * creation order, so the first match wins.
 */
#include "forms/form.h"

#include <algorithm>

#include "forms/application.h"
#include "forms/control.h"
#include "forms/menu.h"
#include "forms/simple_controls.h"

namespace forms {

namespace {
// The measures of a sizable window's frame on the desktop the windows were
// designed for: 4 px borders and a 19 px caption, a 20 px menu bar.
constexpr int kBorder = 60;
// Each is the pixel measure times 15: 4 × 15 = 60, 19 × 15 = 285, 20 × 15 = 300.
constexpr int kCaption = 285;
constexpr int kMenuBar = 300;
}  // namespace

Form::Form(Application& app, std::string name) : app_(app), name_(std::move(name)) {}

Form::~Form() = default;

void Form::set_caption(std::string caption) {
  caption_ = std::move(caption);
  notify();
}

int Form::frame_width() const { return border_style == BorderStyle::None ? 0 : 2 * kBorder; }

int Form::frame_height() const {
  if (border_style == BorderStyle::None) return 0;
  bool has_menu = false;
  for (Control* c : controls_)
    if (c->kind() == ControlKind::Menu && c->visible()) has_menu = true;
  // A window without caption and control box has no title bar at all.
  const bool title_bar = !caption_.empty() || control_box;
  // Any bordered window with a caption and a visible menu: 2 × 60 + 285 + 300 = 705; a hidden menu
  // takes no room.
  return 2 * kBorder + (title_bar ? kCaption : 0) + (has_menu ? kMenuBar : 0);
}

void Form::move(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  // Clamped at 0, so a window smaller than its frame has no inner area: a width of 100 less a
  // frame of 120 gives 0.
  scale_width_ = std::max(width - frame_width(), 0);
  scale_height_ = std::max(height - frame_height(), 0);
  notify();
}

void Form::set_measured(int left, int top, int width, int height, int scale_width, int scale_height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  // Unlike move, this derives no sizes from the frame and raises no notify.
  scale_width_ = scale_width;
  scale_height_ = scale_height;
}

void Form::set_window_state(WindowState s) {
  state_ = s;
  notify();
}

Control* Form::find(const std::string& name, int index) const {
  for (Control* c : controls_)
    if (c->name() == name && c->index() == index) return c;
  return nullptr;
}

std::vector<Menu*> Form::menus() const {
  std::vector<Menu*> out;
  for (Control* c : controls_)
    if (c->kind() == ControlKind::Menu) out.push_back(static_cast<Menu*>(c));
  return out;
}

CommandButton* Form::default_button() const {
  for (Control* c : controls_)
    if (c->kind() == ControlKind::CommandButton && static_cast<CommandButton*>(c)->is_default)
      return static_cast<CommandButton*>(c);
  return nullptr;
}

CommandButton* Form::cancel_button() const {
  for (Control* c : controls_)
    if (c->kind() == ControlKind::CommandButton && static_cast<CommandButton*>(c)->is_cancel)
      return static_cast<CommandButton*>(c);
  return nullptr;
}

void Form::add_control(Control* c) {
  c->tab_index = static_cast<int>(controls_.size());
  controls_.push_back(c);
}

void Form::remove_control(Control* c) {
  // Cleared first, so active_control never points at a removed control.
  if (active_control_ == c) active_control_ = nullptr;
  controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end());
}

void Form::notify() {
  if (observer_) observer_->form_changed();
}

}  // namespace forms
