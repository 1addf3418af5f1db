#include "forms/application.h"

#include <algorithm>

#include "forms/control.h"
#include "forms/list_controls.h"
#include "forms/simple_controls.h"
#include "forms/text_box.h"

namespace forms {

// The folder comes as the file system names it and keeps that name beside
// the shown one (a home folder "/home/josé" stays the same folder, and so
// does "/opt/日" beside a folder "/opt/本" that shows alike).
Application::Application(Desktop& desktop, std::string app_dir)
    : files(app_dir), desktop_(desktop), app_dir_(disk::FilePath::on_disk(std::move(app_dir))) {}

Application::~Application() { destroy_all(); }

void Application::destroy_all() {
  focused_ = nullptr;
  modal_stack_.clear();
  shown_order_.clear();
  // Later windows first: a window may refer to the one that opened it.
  while (!forms_.empty()) forms_.pop_back();
  unloaded_.clear();
}

Application::Dispatch::~Dispatch() {
  if (--app_.dispatch_depth_ == 0) app_.action_done();
}

// The program ends once its last window has been unloaded and the code that
// unloaded it has returned: a window loaded on the way (the start window
// opening the main window) keeps it running.
void Application::action_done() {
  unloaded_.clear();
  if (!ended_ && had_window_ && forms_.empty()) end();
}

Form* Application::find_form(const std::string& name) const {
  for (const auto& f : forms_)
    if (f->name() == name) return f.get();
  return nullptr;
}

std::vector<Form*> Application::loaded_forms() const {
  std::vector<Form*> out;
  for (const auto& f : forms_) out.push_back(f.get());
  return out;
}

bool Application::is_loaded(const Form& form) const {
  return std::any_of(forms_.begin(), forms_.end(), [&](const auto& f) { return f.get() == &form; });
}

void Application::adopt(std::unique_ptr<Form> form) {
  Dispatch guard(*this);
  Form& ref = *form;
  ref.loaded_ = true;
  had_window_ = true;
  forms_.push_back(std::move(form));
  desktop_.form_loaded(ref);
  ref.Form_Load();
}

void Application::show(Form& form) {
  Dispatch guard(*this);
  if (!is_loaded(form)) return;
  const bool first = !form.visible_;
  form.visible_ = true;
  shown_order_.erase(std::remove(shown_order_.begin(), shown_order_.end(), &form), shown_order_.end());
  shown_order_.push_back(&form);
  if (first && (form.start_maximized || form.window_state() == WindowState::Maximized)) {
    form.state_ = WindowState::Maximized;
    form.move(0, 0, desktop_.screen_width(), desktop_.screen_height());
  }
  desktop_.form_shown(form);
  if (!is_loaded(form)) return;
  if (first) form.Form_Resize();
  if (!is_loaded(form) || !form.visible_) return;
  form.Form_Activate();
  if (!is_loaded(form) || !form.visible_ || active_form() != &form) return;
  // The focus goes to the control the window last had, else to its first tab stop.
  if (form.active_control_ && can_take_focus(*form.active_control_)) {
    set_focus(*form.active_control_);
  } else if (!focused_ || &focused_->form() != &form) {
    std::vector<Control*> order(form.controls_);
    std::stable_sort(order.begin(), order.end(), [](Control* a, Control* b) { return a->tab_index < b->tab_index; });
    for (Control* c : order)
      if (c->tab_stop && can_take_focus(*c) && set_focus(*c)) break;
  }
}

void Application::show_modal(Form& form) {
  Dispatch guard(*this);
  if (!is_loaded(form) || (form.visible_ && form.modal_)) return;
  Form* opener = active_form();
  Control* opener_focus = focused_;
  modal_stack_.push_back(&form);
  form.modal_ = true;
  ++modal_shows_;
  show(form);
  if (is_loaded(form) && form.visible_) desktop_.run_modal(form);
  modal_stack_.erase(std::remove(modal_stack_.begin(), modal_stack_.end(), &form), modal_stack_.end());
  form.modal_ = false;
  if (ended_) return;
  // Back on the window below: its control that had the focus gets it again.
  Form* below = active_form();
  if (!below) return;
  Control* back = below->active_control_;
  if (below == opener && !back) back = opener_focus;
  if (back && can_take_focus(*back)) {
    focused_ = back;
    desktop_.focus_changed(back);
  }
}

void Application::hide(Form& form) {
  if (!form.visible_) return;
  form.visible_ = false;
  shown_order_.erase(std::remove(shown_order_.begin(), shown_order_.end(), &form), shown_order_.end());
  if (focused_ && &focused_->form() == &form) focused_ = nullptr;
  desktop_.form_hidden(form);
}

bool Application::unload(Form& form) {
  if (!is_loaded(form)) return true;
  Dispatch guard(*this);
  bool cancel = false;
  form.Form_QueryUnload(cancel);
  if (cancel || ended_) return ended_;
  form.Form_Unload(cancel);
  if (cancel || ended_) return ended_;
  hide(form);
  form.loaded_ = false;
  desktop_.form_unloading(form);
  auto it = std::find_if(forms_.begin(), forms_.end(), [&](const auto& f) { return f.get() == &form; });
  if (it != forms_.end()) {
    unloaded_.push_back(std::move(*it));
    forms_.erase(it);
  }
  return true;
}

Form* Application::active_form() const {
  // A modal window that its own command has just closed is no longer on top,
  // though its modal call returns only when that command has finished.
  for (auto it = modal_stack_.rbegin(); it != modal_stack_.rend(); ++it)
    if ((*it)->visible_) return *it;
  for (auto it = shown_order_.rbegin(); it != shown_order_.rend(); ++it)
    if ((*it)->visible_) return *it;
  return nullptr;
}

void Application::end() {
  if (ended_) return;
  ended_ = true;
  files.close_all();
  for (Form* f : loaded_forms()) {
    f->visible_ = false;
    f->loaded_ = false;
  }
  modal_stack_.clear();
  shown_order_.clear();
  focused_ = nullptr;
  desktop_.quit();
}

bool Application::can_take_focus(const Control& c) const {
  const Form& form = c.form();
  // What the user cannot see takes no focus, by Tab or from code.
  return form.loaded_ && form.visible_ && c.can_focus() && c.enabled() && c.in_view();
}

bool Application::set_focus(Control& control) {
  if (!can_take_focus(control)) return false;
  Form& form = control.form();
  if (&form != active_form()) {
    // A window under a modal one keeps the choice for when it is on top again.
    form.active_control_ = &control;
    return true;
  }
  if (focused_ == &control) return true;
  Dispatch guard(*this);
  Control* previous = focused_;
  focused_ = &control;
  form.active_control_ = &control;
  desktop_.focus_changed(&control);
  if (previous && previous->on_lost_focus) previous->on_lost_focus();
  if (focused_ == &control && control.on_got_focus) control.on_got_focus();
  return true;
}

namespace {
// Of an option group only the selected button is a tab stop.
bool unselected_option(const Control& c) {
  if (c.kind() != ControlKind::OptionButton || static_cast<const OptionButton&>(c).value()) return false;
  for (Control* other : c.form().controls())
    if (other->kind() == ControlKind::OptionButton && other->container() == c.container() &&
        static_cast<OptionButton*>(other)->value())
      return true;
  return false;
}
}  // namespace

void Application::send_tab() { step_tab(true); }

void Application::send_back_tab() { step_tab(false); }

void Application::step_tab(bool forward) {
  Form* form = active_form();
  if (!form) return;
  std::vector<Control*> order;
  for (Control* c : form->controls_)
    if (c->tab_stop && can_take_focus(*c) && !unselected_option(*c)) order.push_back(c);
  if (order.empty()) return;
  std::stable_sort(order.begin(), order.end(), [](Control* a, Control* b) { return a->tab_index < b->tab_index; });
  // Controls of one tab index follow each other in the window's order.
  const auto place = [&](Control* c) { return std::find(form->controls_.begin(), form->controls_.end(), c); };
  const auto precedes = [&](Control* a, Control* b) {
    return a->tab_index < b->tab_index || (a->tab_index == b->tab_index && place(a) < place(b));
  };
  Control* from = focused_ && &focused_->form() == form ? focused_ : nullptr;
  Control* next = forward ? order.front() : order.back();
  if (from) {
    // The first stop after the current control's place in the order (the
    // last before it, going back), wrapping round.
    if (forward) {
      auto after = std::find_if(order.begin(), order.end(), [&](Control* c) { return precedes(from, c); });
      if (after != order.end()) next = *after;
    } else {
      auto before = std::find_if(order.rbegin(), order.rend(), [&](Control* c) { return precedes(c, from); });
      if (before != order.rend()) next = *before;
    }
  }
  // Tabbing into a box selects its whole text, in an editable combo as in a text box.
  if (!set_focus(*next)) return;
  if (next->kind() == ControlKind::TextBox) {
    auto* box = static_cast<TextBox*>(next);
    box->set_selection(0, static_cast<int>(box->text().size()));
  } else if (next->kind() == ControlKind::ComboBox) {
    auto* combo = static_cast<ComboBox*>(next);
    if (combo->style == ComboBox::Style::DropDownCombo) combo->set_selection(0, static_cast<int>(combo->text().size()));
  }
}

void Application::control_destroyed(Control& control) {
  if (focused_ == &control) focused_ = nullptr;
}

}  // namespace forms
