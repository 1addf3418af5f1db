/*
 * Implements the shared control base: the constructor registers the control with its form, and the
 * destructor tells the observer, the application and then the form. Setters that change state call
 * notify, so an attached observer can update its widget.
 */
#include "forms/control.h"

#include <algorithm>

#include "forms/application.h"
#include "forms/form.h"

namespace forms {

Control::Control(Form& form, std::string name, int index)
    : form_(form), name_(std::move(name)), index_(index) {
  form_.add_control(this);
}

Control::~Control() {
  if (observer_) observer_->control_destroyed(*this);
  form_.app().control_destroyed(*this);
  form_.remove_control(this);
}

std::string Control::display_name() const {
  return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")";
}

void Control::move(int left, int top, int width, int height) {
  // Unchanged geometry returns early, so no Geometry change is reported; negative sizes are stored
  // as 0.
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left;
  top_ = top;
  width_ = width < 0 ? 0 : width;
  height_ = height < 0 ? 0 : height;
  notify(Change::Geometry);
}

void Control::set_visible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  notify(Change::Visible);
}

void Control::set_enabled(bool e) {
  if (e == enabled_) return;
  enabled_ = e;
  notify(Change::Enabled);
}

void Control::set_fore_color(Color c) {
  fore_ = c;
  notify(Change::Colors);
}

void Control::set_back_color(Color c) {
  back_ = c;
  back_set_ = true;
  notify(Change::Colors);
}

void Control::place_in(Control& container, int tab_page) {
  container_ = &container;
  tab_page_ = tab_page;
}

bool Control::visible_on_form() const {
  for (const Control* c = this; c; c = c->container_)
    if (!c->visible_) return false;
  return true;
}

bool Control::in_view() const {
  if (!visible_on_form()) return false;
  // The place on the window: the containers' places added up.
  int left = 0, top = 0;
  // Positions are relative to the container: left 50 inside a frame at left 100 is 150 on the
  // window.
  for (const Control* c = this; c; c = c->container_) {
    left += c->left_;
    top += c->top_;
  }
  // A control without a size (not yet laid out) counts by its place.
  const int right = left + std::max(width_, 1), bottom = top + std::max(height_, 1);
  // A control partly inside counts: top 3900 with height 300 on a scale height of 4000 is in view,
  // top 4000 is not.
  return left < form_.scale_width() && top < form_.scale_height() && right > 0 && bottom > 0;
}

void Control::notify(Change what) {
  if (observer_) observer_->model_changed(*this, what);
}

}  // namespace forms
