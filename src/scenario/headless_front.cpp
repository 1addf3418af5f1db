/*
 * Drives the program without a display for scenarios: each user action first brings the control's
 * tab page forward, then goes to a forms::UserInput built on the attached application. Each read
 * of what the program shows goes straight to the form, control or grid, and a control kind that
 * cannot answer throws Front_Error naming the form and control. Message boxes, file dialogs and
 * modal forms raised while a step runs arrive here as the headless desktop's driver and pass to
 * the runner unchanged. started must come before any action or focus read, and attach before
 * anything opens a dialog, since both pointers start null.
 */
#include "scenario/headless_front.h"

#include "forms/application.h"
#include "forms/file_lists.h"
#include "forms/grid.h"
#include "forms/list_controls.h"
#include "forms/menu.h"
#include "forms/rich_text_box.h"
#include "forms/simple_controls.h"
#include "forms/tab_strip.h"
#include "forms/text_box.h"
#include "scenario/page_in_front.h"
#include "scenario/scenario_runner.h"

namespace scenario {

// Registers this object as the desktop's driver, so the desktop's message boxes, file dialogs and
// modal runs reach the on_ methods below.
Headless_Front::Headless_Front() { desktop_.set_driver(this); }

void Headless_Front::set_screen(int width_px, int height_px) {
  desktop_.screen_width_px = width_px;
  desktop_.screen_height_px = height_px;
}

// Clears the clipboard before setting its text, so the text is put on an emptied clipboard.
void Headless_Front::put_on_clipboard(const std::string& text) {
  desktop_.clipboard_clear();
  desktop_.clipboard = text;
}

// A prefix test: true only when the stored picture starts with the eight-byte PNG signature; an
// empty picture gives false.
bool Headless_Front::clipboard_has_picture() {
  return desktop_.clipboard_picture.rfind("\x89PNG\r\n\x1a\n", 0) == 0;
}

// ---- what the user does ----

// The user's hand reaches a control on a tab page only once the page is in
// front; a menu item is on no page.
void Headless_Front::bring_page_to_front(forms::Control& control) {
  // Changing tabs goes through UserInput as well, just as a user's choice of a tab would.
  scenario::bring_page_to_front(control, [this](forms::TabStrip& tabs, int page) { input().choose(tabs, page); });
}

void Headless_Front::click(forms::Control& control) {
  bring_page_to_front(control);
  input().click(control);
}
void Headless_Front::dbl_click(forms::Control& control) {
  bring_page_to_front(control);
  input().dbl_click(control);
}
void Headless_Front::click_cell(forms::Grid& grid, int row, int col) {
  bring_page_to_front(grid);
  input().click_cell(grid, row, col);
}
void Headless_Front::dbl_click_cell(forms::Grid& grid, int row, int col) {
  bring_page_to_front(grid);
  input().dbl_click_cell(grid, row, col);
}
void Headless_Front::select_block(forms::Grid& grid, int row1, int col1, int row2, int col2) {
  bring_page_to_front(grid);
  input().select_block(grid, row1, col1, row2, col2);
}
// Scrolling brings no page forward, unlike the other grid actions.
void Headless_Front::scroll(forms::Grid& grid, int top_row) { input().scroll(grid, top_row); }
void Headless_Front::type(forms::Control& control, const std::string& text) {
  bring_page_to_front(control);
  input().type(control, text);
}
// Only a control that can take focus has its page brought forward; any other gets the key where it
// is.
void Headless_Front::key(forms::Control& control, int key_code) {
  if (control.can_focus()) bring_page_to_front(control);
  input().key(control, key_code);
}
void Headless_Front::paste(forms::Control& control, const std::string& text) {
  bring_page_to_front(control);
  input().paste(control, text);
}
void Headless_Front::choose(forms::Control& control, int index) {
  bring_page_to_front(control);
  input().choose(control, index);
}
bool Headless_Front::choose(forms::Control& control, const std::string& item) {
  bring_page_to_front(control);
  return input().choose(control, item);
}
void Headless_Front::select_text(forms::Control& control, int start, int length) {
  bring_page_to_front(control);
  input().select_text(control, start, length);
}
void Headless_Front::edit(forms::Control& control, forms::UserInput::Edit action) {
  bring_page_to_front(control);
  input().edit(control, action);
}
void Headless_Front::focus(forms::Control& control) {
  bring_page_to_front(control);
  input().focus(control);
}
void Headless_Front::close(forms::Form& form) { input().close(form); }

// The form keeps its left and top; its resize handler is called directly, with the move, inside
// one Application::Dispatch scope held for the block.
void Headless_Front::resize(forms::Form& form, int width, int height) {
  forms::Application::Dispatch guard(*app_);
  form.move(form.left(), form.top(), width, height);
  form.Form_Resize();
}

// ---- what the program shows ----

std::string Headless_Front::caption(forms::Form& form) { return form.caption(); }

// A grid answers with its current cell's text and a tab strip with its current tab's caption; each
// other kind that has text gives its caption or text, and any kind not listed throws.
std::string Headless_Front::text(forms::Control& c) {
  switch (c.kind()) {
    case forms::ControlKind::Label: return static_cast<forms::Label&>(c).caption();
    case forms::ControlKind::TextBox:
    case forms::ControlKind::RichTextBox: return static_cast<forms::TextBox&>(c).text();
    case forms::ControlKind::CommandButton: return static_cast<forms::CommandButton&>(c).caption();
    case forms::ControlKind::Frame: return static_cast<forms::Frame&>(c).caption();
    case forms::ControlKind::CheckBox: return static_cast<forms::CheckBox&>(c).caption();
    case forms::ControlKind::OptionButton: return static_cast<forms::OptionButton&>(c).caption();
    case forms::ControlKind::ComboBox: return static_cast<forms::ComboBox&>(c).text();
    case forms::ControlKind::ListBox: return static_cast<forms::ListBox&>(c).text();
    case forms::ControlKind::DriveListBox:
    case forms::ControlKind::DirListBox:
    case forms::ControlKind::FileListBox: return static_cast<forms::FileSystemList&>(c).text();
    case forms::ControlKind::Menu: return static_cast<forms::Menu&>(c).caption();
    case forms::ControlKind::TabStrip: {
      auto& t = static_cast<forms::TabStrip&>(c);
      return t.caption(t.current_tab());
    }
    case forms::ControlKind::Grid: {
      auto& g = static_cast<forms::Grid&>(c);
      return g.text(g.row(), g.col());
    }
    default: throw Front_Error(c.form().name() + "." + c.display_name() + " has no text");
  }
}

// Option buttons and menu checks become 1 or 0, list controls give their list index, a tab strip
// its current tab; any other kind throws.
int Headless_Front::value(forms::Control& c) {
  switch (c.kind()) {
    case forms::ControlKind::CheckBox: return static_cast<forms::CheckBox&>(c).value();
    case forms::ControlKind::OptionButton: return static_cast<forms::OptionButton&>(c).value() ? 1 : 0;
    case forms::ControlKind::ComboBox: return static_cast<forms::ComboBox&>(c).list_index();
    case forms::ControlKind::ListBox: return static_cast<forms::ListBox&>(c).list_index();
    case forms::ControlKind::DriveListBox:
    case forms::ControlKind::DirListBox:
    case forms::ControlKind::FileListBox: return static_cast<forms::FileSystemList&>(c).list_index();
    case forms::ControlKind::TabStrip: return static_cast<forms::TabStrip&>(c).current_tab();
    case forms::ControlKind::Menu: return static_cast<forms::Menu&>(c).checked() ? 1 : 0;
    default: throw Front_Error(c.form().name() + "." + c.display_name() + " has no value");
  }
}

// Combo and list boxes are matched by kind, file-system lists by dynamic_cast; anything else
// throws.
std::vector<std::string> Headless_Front::items(forms::Control& c) {
  if (c.kind() == forms::ControlKind::ComboBox) return static_cast<forms::ComboBox&>(c).items();
  if (c.kind() == forms::ControlKind::ListBox) return static_cast<forms::ListBox&>(c).items();
  if (auto* files = dynamic_cast<forms::FileSystemList*>(&c)) return files->items();
  throw Front_Error(c.form().name() + "." + c.display_name() + " has no items");
}

std::string Headless_Front::cell(forms::Grid& grid, int row, int col) { return grid.text(row, col); }
forms::Color Headless_Front::cell_back(forms::Grid& grid, int row, int col) { return grid.cell_back(row, col); }
forms::Color Headless_Front::cell_fore(forms::Grid& grid, int row, int col) { return grid.cell_fore(row, col); }
int Headless_Front::col_width(forms::Grid& grid, int col) { return grid.col_width(col); }
int Headless_Front::top_row(forms::Grid& grid) { return grid.top_row(); }
std::pair<int, int> Headless_Front::current_cell(forms::Grid& grid) { return {grid.row(), grid.col()}; }
// Null before started has given the front an application.
forms::Control* Headless_Front::focused() { return app_ ? app_->focused() : nullptr; }
bool Headless_Front::shown(forms::Form& form) { return form.visible(); }
bool Headless_Front::enabled(forms::Control& control) { return control.enabled(); }
bool Headless_Front::visible(forms::Control& control) { return control.visible(); }

// Four numbers in the order left, top, width, height.
std::vector<int> Headless_Front::geometry(forms::Control& c) { return {c.left(), c.top(), c.width(), c.height()}; }
std::vector<int> Headless_Front::geometry(forms::Form& f) { return {f.left(), f.top(), f.width(), f.height()}; }

// ---- what opens while a line runs ----

forms::Answer Headless_Front::on_message_box(const std::string& text, forms::MessageKind kind) {
  // Passed to the runner unchanged; the runner's answer is what the program sees as the user's
  // reply.
  return runner_->answer_message_box(text, kind);
}

forms::FileDialogResult Headless_Front::on_file_dialog(const forms::FileDialogRequest& request) {
  return runner_->answer_file_dialog(request);
}

// The modal form is handed to the runner, and this returns when the runner's drive_modal does.
void Headless_Front::on_run_modal(forms::Form& form) { runner_->drive_modal(form); }

}  // namespace scenario
