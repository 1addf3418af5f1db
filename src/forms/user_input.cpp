#include "forms/user_input.h"

#include <algorithm>

#include "core/line_text.h"
#include "core/text_edit.h"
#include "forms/application.h"
#include "forms/file_lists.h"
#include "forms/grid.h"
#include "forms/list_controls.h"
#include "forms/menu.h"
#include "forms/rich_text_box.h"
#include "forms/simple_controls.h"
#include "forms/tab_strip.h"
#include "forms/text_box.h"

namespace forms {

namespace {
// A window under a modal one takes no input until that one has closed.
bool below_modal(const Control& c) {
  const auto& modals = c.form().app().modal_stack();
  for (auto it = modals.rbegin(); it != modals.rend(); ++it)
    if ((*it)->visible()) return *it != &c.form();
  return false;
}

bool usable(const Control& c) { return c.enabled() && c.visible_on_form() && !below_modal(c); }

// Key-down's shift argument with Ctrl held.
constexpr int kCtrlMask = 2;

// The editable text of a box or an editable combo, or null.
EditText* edit_text_of(Control& c) {
  switch (c.kind()) {
    case ControlKind::TextBox:
    case ControlKind::RichTextBox: return static_cast<TextBox*>(&c);
    case ControlKind::ComboBox: {
      auto& combo = static_cast<ComboBox&>(c);
      return combo.style == ComboBox::Style::DropDownCombo ? &combo : nullptr;
    }
    default: return nullptr;
  }
}

std::string text_of(Control& c) {
  if (c.kind() == ControlKind::TextBox || c.kind() == ControlKind::RichTextBox) return static_cast<TextBox&>(c).text();
  if (c.kind() == ControlKind::ComboBox) return static_cast<ComboBox&>(c).text();
  return {};
}

// What a box takes of a pasted text: a box that holds a number leaves out the
// line end that follows a cell copied from a spreadsheet, and its rule judges
// any other.
std::string_view pasted_into(const EditText& edit, std::string_view pasted) {
  return edit.holds_number ? core::without_last_line_end(pasted) : pasted;
}

// A number cut short reads as another number: a box that holds one takes a
// paste whole or not at all.
core::Overflow overflow_of(const EditText& edit) {
  return edit.holds_number ? core::Overflow::Refuse : core::Overflow::Cut;
}

// A box that holds a number takes of a paste only what its own rule takes.
bool rule_takes(const EditText& edit, const std::string& pasted) {
  if (!edit.holds_number) return true;
  return edit.paste_rule.takes && edit.paste_rule.takes(pasted);
}

// A box whose Change trims its text has a paste judged as the Change will
// leave it: without the blanks that would stand at an end of the new text (a
// one-line box's line breaks, which become blanks, among them).
std::string trimmed_as_changed(const EditText& edit, const std::string& text, int start, int length,
                               const std::string& pasted, bool one_line) {
  if (!edit.paste_rule.trims_blanks) return pasted;
  return core::trimmed_insertion(text, start, length, pasted, one_line ? " \r\n" : " ");
}

// What a new text brings that the old one did not hold at that place: the
// part between what both begin and end with. A whole text edited by Qt (a
// Delete key, say) brings only what changed, so the characters the program
// itself put in a box are not judged again.
std::string brought_in(const std::string& before, const std::string& after) {
  const std::size_t shorter = std::min(before.size(), after.size());
  std::size_t head = 0;
  while (head < shorter && before[head] == after[head]) ++head;
  std::size_t tail = 0;
  while (tail < shorter - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) ++tail;
  return after.substr(head, after.size() - head - tail);
}

bool menu_usable(const Menu& m) {
  for (const Menu* x = &m; x; x = x->parent())
    if (!x->enabled() || !x->visible()) return false;
  return true;
}
}  // namespace

void UserInput::click(Control& control) {
  Application::Dispatch guard(app_);
  switch (control.kind()) {
    case ControlKind::Menu: {
      auto& menu = static_cast<Menu&>(control);
      if (menu_usable(menu)) menu.raise_click();
      return;
    }
    case ControlKind::CheckBox: {
      if (!usable(control)) return;
      app_.set_focus(control);
      auto& box = static_cast<CheckBox&>(control);
      box.set_value(box.value() == 1 ? 0 : 1);
      return;
    }
    case ControlKind::OptionButton: {
      if (!usable(control)) return;
      app_.set_focus(control);
      static_cast<OptionButton&>(control).set_value(true);
      return;
    }
    case ControlKind::TabStrip: {
      if (!usable(control)) return;
      control.raise_click();
      return;
    }
    default:
      if (!usable(control)) return;
      if (control.can_focus()) app_.set_focus(control);
      control.raise_click();
  }
}

// The controls stay alive while the action runs (Dispatch), even when the
// first click unloaded their window.
bool UserInput::second_press_reaches(Control& control, int windows_opened_before) {
  return app_.windows_opened() == windows_opened_before && app_.is_loaded(control.form()) && usable(control);
}

void UserInput::dbl_click(Control& control) {
  Application::Dispatch guard(app_);
  const int opened = app_.windows_opened();
  click(control);
  if (second_press_reaches(control, opened)) second_click(control);
}

void UserInput::second_click(Control& control) {
  Application::Dispatch guard(app_);
  switch (control.kind()) {
    case ControlKind::Menu:
      return;  // the first click closed the menu
    case ControlKind::CheckBox:
    case ControlKind::CommandButton:
      click(control);
      return;
    default:
      break;
  }
  if (!usable(control)) return;
  if (control.can_focus()) app_.set_focus(control);
  // A double click in a folder list opens the folder it chose.
  if (control.kind() == ControlKind::DirListBox) static_cast<DirListBox&>(control).open_selected();
  if (control.on_dbl_click) control.on_dbl_click();
}

void UserInput::click_cell(Grid& grid, int row, int col) {
  Application::Dispatch guard(app_);
  if (!usable(grid)) return;
  app_.set_focus(grid);
  grid.set_current(row, col);
  if (grid.on_enter_cell) grid.on_enter_cell();
  grid.raise_click();
}

void UserInput::dbl_click_cell(Grid& grid, int row, int col) {
  Application::Dispatch guard(app_);
  const int opened = app_.windows_opened();
  click_cell(grid, row, col);
  if (second_press_reaches(grid, opened)) second_click(grid);
}

void UserInput::select_block(Grid& grid, int row1, int col1, int row2, int col2) {
  Application::Dispatch guard(app_);
  click_cell(grid, row1, col1);
  if (!usable(grid) || !app_.is_loaded(grid.form())) return;
  grid.set_selection_end(row2, col2);
  // The shift-click that ends the block is a click too: its handler sees the whole block.
  grid.raise_click();
}

void UserInput::scroll(Grid& grid, int top_row) {
  Application::Dispatch guard(app_);
  if (!usable(grid)) return;
  const int before = grid.top_row();
  grid.set_top_row(top_row);
  if (grid.top_row() != before && grid.on_scroll) grid.on_scroll();
}

void UserInput::focus(Control& control) {
  Application::Dispatch guard(app_);
  app_.set_focus(control);
}

void UserInput::type(Control& control, const std::string& text) {
  Application::Dispatch guard(app_);
  if (app_.focused() != &control) {
    if (!app_.set_focus(control)) return;
    // Clicking into a box puts the caret after its text.
    if (EditText* edit = edit_text_of(control)) edit->set_selection(static_cast<int>(text_of(control).size()), 0);
  }
  for (char c : text) {
    Control* target = app_.focused();
    if (!target) return;
    press(*target, static_cast<unsigned char>(c));
  }
}

void UserInput::key(Control& control, int key_code) {
  Application::Dispatch guard(app_);
  if (app_.focused() != &control && control.can_focus()) app_.set_focus(control);
  Control* target = app_.focused() ? app_.focused() : &control;
  press(*target, key_code);
}

void UserInput::press(Control& control, int key_code) {
  Form& form = control.form();
  // An Alt combination is no typed key: it goes to the menu bar, and the
  // program's menus have no access keys.
  if (keys::is_alt_key(key_code)) return;
  // The desktop's editing keys act in the box as its menu's items do.
  if (keys::is_edit_key(key_code)) {
    edit(control, key_code == keys::kPasteKey  ? Edit::Paste
                  : key_code == keys::kCopyKey ? Edit::Copy
                  : key_code == keys::kCutKey  ? Edit::Cut
                                               : Edit::Undo);
    return;
  }
  // Function keys are the menu shortcuts of the window on top.
  if (keys::is_function_key(key_code)) {
    if (Form* active = app_.active_form()) {
      for (Menu* m : active->menus())
        if (m->shortcut == key_code && menu_usable(*m)) {
          m->raise_click();
          return;
        }
    }
  }
  if (key_code == keys::kTab) {
    app_.send_tab();
    return;
  }
  if (key_code == keys::kBackTab) {
    app_.send_back_tab();
    return;
  }
  if (key_code == keys::kEnter && control.kind() != ControlKind::CommandButton) {
    if (CommandButton* def = form.default_button(); def && usable(*def)) {
      click(*def);
      return;
    }
  }
  if (key_code == keys::kEscape) {
    if (CommandButton* cancel = form.cancel_button(); cancel && usable(*cancel)) {
      click(*cancel);
      return;
    }
  }
  const bool is_char = key_code >= 32 && key_code < 256;
  const bool ctrl_letter = keys::is_ctrl_letter(key_code);
  // Key-down events see the desktop's key codes: upper-case letters, F1 as
  // 112, a Ctrl+letter as its letter with Ctrl held.
  int down = is_char && key_code >= 'a' && key_code <= 'z' ? key_code - 32
             : keys::is_function_key(key_code)           ? key_code - keys::kFunction
             : ctrl_letter                               ? key_code + 64
                                                          : key_code;
  const int shift = ctrl_letter ? kCtrlMask : 0;
  if (form.key_preview) {
    form.Form_KeyDown(down, shift);
    if (down == 0) return;
  }
  if (control.on_key_down) {
    control.on_key_down(down, shift);
    if (down == 0) return;
  }
  if (!is_char && !ctrl_letter && key_code != keys::kEnter && key_code != keys::kBackspace &&
      key_code != keys::kEscape)
    return;
  int ascii = key_code;
  if (control.on_key_press) control.on_key_press(ascii);
  if (ascii == 0 || !app_.is_loaded(form)) return;
  if (keys::is_clipboard_key(ascii)) {
    clipboard_key_action(control, ascii);
    return;
  }
  if (ascii == keys::kSelectAll) {
    if (EditText* edit = edit_text_of(control)) edit->select_all();
    return;
  }
  switch (control.kind()) {
    case ControlKind::TextBox: {
      auto& box = static_cast<TextBox&>(control);
      if (ascii == keys::kBackspace) box.backspace();
      else if (ascii >= 32 || (box.multi_line && ascii == keys::kEnter)) box.insert_typed(static_cast<char>(ascii));
      break;
    }
    case ControlKind::RichTextBox: {
      auto& box = static_cast<RichTextBox&>(control);
      if (ascii == keys::kBackspace) box.backspace();
      else if (ascii >= 32 || ascii == keys::kEnter) box.insert_typed(static_cast<char>(ascii));
      break;
    }
    case ControlKind::ComboBox: {
      auto& combo = static_cast<ComboBox&>(control);
      if (ascii == keys::kBackspace) combo.backspace();
      else if (ascii >= 32) combo.insert_typed(static_cast<char>(ascii));
      break;
    }
    case ControlKind::CommandButton:
      if (ascii == keys::kEnter || ascii == ' ') control.raise_click();
      break;
    case ControlKind::CheckBox:
      if (ascii == ' ') click(control);
      break;
    default:
      break;
  }
}

// What a box does with a clipboard key that its key rule let through.
void UserInput::clipboard_key_action(Control& control, int key_code) {
  EditText* edit = edit_text_of(control);
  if (!edit) return;
  switch (key_code) {
    case keys::kCopy: edit->copy(); break;
    case keys::kCut: edit->cut(); break;
    case keys::kUndo: edit->undo(); break;
    case keys::kPaste: paste_clipboard(control, *edit); break;
    default: break;
  }
}

// The desktop's clipboard and selection hand a box their text up to its first
// NUL, so no box, and no file written from one, holds a NUL from a paste.
void UserInput::paste_clipboard(Control& control, EditText& edit) {
  const std::string text(core::clipboard_text(app_.desktop().clipboard_text()));
  paste_text(control, text, edit.sel_start(), edit.sel_length());
}

void UserInput::paste_selection(Control& control, int position) {
  Application::Dispatch guard(app_);
  EditText* edit = edit_text_of(control);
  if (!edit || !usable(control)) return;
  // A middle click is no key: in a box of text, where the key rule would
  // refuse Ctrl+V, it changes nothing and says nothing (a rule that gives no
  // answer refuses). A box that holds a number judges what is pasted, as it
  // does on every road of a paste, and beeps when it refuses it.
  if (!edit->holds_number && control.on_key_press &&
      !(control.key_rule_passes && control.key_rule_passes(keys::kPaste)))
    return;
  const std::string text(core::clipboard_text(app_.desktop().selection_text()));
  if (text.empty()) return;
  if (app_.focused() != &control && !app_.set_focus(control)) return;
  if (!app_.is_loaded(control.form())) return;
  paste_text(control, text, position, 0);
}

// Pasted text goes in place of a span of the box's text (the selection, or
// the caret where a middle click puts it), as far as the length limit lets it,
// and then takes the road of every paste; the caret ends after what went in.
// Nothing to paste changes nothing; neither does a number that does not fit
// or that brings a character its box's rule refuses.
void UserInput::paste_text(Control& control, const std::string& whole_paste, int start, int length) {
  EditText* edit = edit_text_of(control);
  if (!edit) return;
  std::string pasted(pasted_into(*edit, whole_paste));
  if (pasted.empty()) return;
  if (control.kind() == ControlKind::RichTextBox) {
    edit->set_selection(start, length);
    static_cast<RichTextBox&>(control).replace_selection(pasted);
    return;
  }
  const std::string text = text_of(control);
  if (control.kind() == ControlKind::TextBox && static_cast<TextBox&>(control).locked) return;
  start = std::clamp(start, 0, static_cast<int>(text.size()));
  length = std::clamp(length, 0, static_cast<int>(text.size()) - start);
  const bool text_box = control.kind() == ControlKind::TextBox;
  const int limit = text_box ? static_cast<TextBox&>(control).max_length : static_cast<ComboBox&>(control).max_length;
  // A one-line box takes each line break as one blank before the limit is
  // counted, so a CR LF takes one place of it, as the blank it becomes.
  const bool one_line = !text_box || !static_cast<TextBox&>(control).multi_line;
  pasted = trimmed_as_changed(*edit, text, start, length, pasted, one_line);
  const std::string taken = one_line ? core::one_line_text(pasted) : pasted;
  const auto edited = core::replace_selection(text, start, length, taken, limit, overflow_of(*edit));
  if (!edited || !rule_takes(*edit, pasted)) {
    if (edit->holds_number) app_.beep();
    return;
  }
  const std::size_t kept_after = text.size() - static_cast<std::size_t>(start + length);
  paste(control, edited->text);
  if (!app_.is_loaded(control.form())) return;
  const int size = static_cast<int>(text_of(control).size());
  edit->set_selection(std::max(size - static_cast<int>(kept_after), 0), 0);
}

void UserInput::paste(Control& control, const std::string& text) {
  Application::Dispatch guard(app_);
  // A box the user cannot see or reach takes no paste.
  if (!usable(control)) return;
  if (control.can_focus()) app_.set_focus(control);
  if (control.kind() == ControlKind::TextBox || control.kind() == ControlKind::RichTextBox) {
    auto& box = static_cast<TextBox&>(control);
    if (box.locked) return;
    // A one-line box takes a line break as a blank (a rich text box keeps its lines).
    const bool one_line = control.kind() == ControlKind::TextBox && !box.multi_line;
    replace_whole_text(box, box.text(), std::string(pasted_into(box, text)), one_line, box.max_length);
  } else if (control.kind() == ControlKind::ComboBox) {
    auto& combo = static_cast<ComboBox&>(control);
    const std::string pasted(pasted_into(combo, text));
    if (combo.style == ComboBox::Style::DropDownCombo)
      replace_whole_text(combo, combo.text(), pasted, true, combo.max_length);
    else
      combo.set_text(core::one_line_text(pasted));
  }
}

// A paste of a whole text, like typing, stops at the box's length limit; a
// number goes in whole or not at all, and only when its box's rule takes what
// it brings (its line breaks as they came). A box whose Change trims judges
// the text trimmed.
void UserInput::replace_whole_text(EditText& edit, const std::string& text, const std::string& whole_paste,
                                   bool one_line, int limit) {
  const std::string pasted =
      trimmed_as_changed(edit, text, 0, static_cast<int>(text.size()), whole_paste, one_line);
  const std::string taken = one_line ? core::one_line_text(pasted) : pasted;
  const auto edited =
      core::replace_selection(text, 0, static_cast<int>(text.size()), taken, limit, overflow_of(edit));
  if (!edited || !rule_takes(edit, brought_in(text, pasted))) {
    app_.beep();
    return;
  }
  edit.edit_by_user(edited->text, static_cast<int>(taken.size()));
}

void UserInput::select_text(Control& control, int start, int length) {
  Application::Dispatch guard(app_);
  if (!usable(control) || !app_.set_focus(control)) return;
  if (EditText* edit = edit_text_of(control)) edit->set_selection(start, length);
}

void UserInput::edit(Control& control, Edit action) {
  Application::Dispatch guard(app_);
  EditText* edit = edit_text_of(control);
  if (!edit || !usable(control)) return;
  app_.set_focus(control);
  switch (action) {
    case Edit::Undo: edit->undo(); break;
    case Edit::Copy: edit->copy(); break;
    case Edit::Cut: edit->cut(); break;
    case Edit::Paste: paste_clipboard(control, *edit); break;
    case Edit::Delete: edit->delete_selection(); break;
  }
}

void UserInput::choose(Control& control, int index) {
  Application::Dispatch guard(app_);
  if (!usable(control)) return;
  app_.set_focus(control);
  if (control.kind() == ControlKind::ComboBox) static_cast<ComboBox&>(control).set_list_index(index);
  else if (control.kind() == ControlKind::ListBox) static_cast<ListBox&>(control).set_list_index(index);
  else if (control.kind() == ControlKind::TabStrip) static_cast<TabStrip&>(control).set_current_tab(index);
  else if (auto* files = dynamic_cast<FileSystemList*>(&control)) files->set_list_index(index);
}

bool UserInput::choose(Control& control, const std::string& item) {
  int index = -1;
  if (control.kind() == ControlKind::ComboBox) {
    auto& combo = static_cast<ComboBox&>(control);
    for (int i = 0; i < combo.list_count() && index < 0; ++i)
      if (combo.list(i) == item) index = i;
  } else if (control.kind() == ControlKind::ListBox) {
    auto& list = static_cast<ListBox&>(control);
    for (int i = 0; i < list.list_count() && index < 0; ++i)
      if (list.list(i) == item) index = i;
  }
  else if (control.kind() == ControlKind::TabStrip) {
    auto& tabs = static_cast<TabStrip&>(control);
    for (int i = 0; i < tabs.tab_count() && index < 0; ++i)
      if (tabs.caption(i) == item) index = i;
  }
  else if (auto* files = dynamic_cast<FileSystemList*>(&control)) {
    index = files->find(item);
  }
  if (index < 0) return false;
  choose(control, index);
  return true;
}

void UserInput::close(Form& form) {
  Application::Dispatch guard(app_);
  if (!form.control_box) return;
  app_.unload(form);
}

}  // namespace forms
