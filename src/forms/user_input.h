#pragma once
// What the user does with the mouse and the keyboard, turned into the events
// the platform raises. The scenario runner and the Qt front end both act
// through these calls, so a script drives a window exactly as a person does.
#include <string>

namespace forms {

class Application;
class Control;
class EditText;
class Form;
class Grid;

class UserInput {
 public:
  explicit UserInput(Application& app) : app_(app) {}

  /// A click: a button or box takes the focus first, a check box toggles,
  /// an option button is selected, a menu item runs.
  void click(Control& control);
  /// A double click as the platform delivers it: the first press is a
  /// click (Click), the second press follows (second_click). A window that
  /// the first click opened (a modal window, a message box, a file dialog)
  /// takes the second press, as does a window closed by it: then it is lost.
  void dbl_click(Control& control);
  /// The second press of a double click whose first press was a click:
  /// DblClick, after the control takes the focus (a folder list opens its
  /// chosen folder first). A command button and a check box have no double
  /// click of their own: to them the second press is one more click.
  void second_click(Control& control);
  /// Clicks a grid cell: the cell becomes current, then Click.
  void click_cell(Grid& grid, int row, int col);
  /// Clicks the cell, then the second press raises DblClick (as dbl_click).
  void dbl_click_cell(Grid& grid, int row, int col);
  /// Highlights a block: click on the first cell, shift-click on the second.
  void select_block(Grid& grid, int row1, int col1, int row2, int col2);
  /// Scrolls a grid to a top row (raises Scroll).
  void scroll(Grid& grid, int top_row);

  /// Focuses the control and types each character as a key press.
  void type(Control& control, const std::string& text);
  /// One key (a character code or keys::k...) on the focused control. The
  /// clipboard keys (keys::kPaste ...) pass the key rules first, then a box
  /// pastes, copies, cuts or undoes; so does every Ctrl+letter (Ctrl+A then
  /// selects the whole text). An Alt combination raises no event at all, nor
  /// does an editing key (keys::kPasteKey ...): the box acts on it as on the
  /// item of its right-click menu.
  void key(Control& control, int key_code);
  /// Replaces the whole text as a paste does (no key is pressed; the length
  /// limit applies). A box that holds a number refuses, with a beep, a text
  /// too long or one that brings a character its rule refuses (what the new
  /// text holds beyond the old one at that place is judged).
  void paste(Control& control, const std::string& text);
  /// A middle click on a box at a position of its text: the desktop's
  /// selection goes in there as Ctrl+V's paste does (length limit, line
  /// breaks). A box of text takes it unless its key rule would refuse Ctrl+V;
  /// that is no key, so it shows nothing either way. A box that holds a
  /// number judges the pasted text as every paste into it is judged, and
  /// beeps when it refuses it. An empty selection pastes nothing.
  void paste_selection(Control& control, int position);
  /// Picks an item of a list or combo, or a page of a tab strip.
  void choose(Control& control, int index);
  bool choose(Control& control, const std::string& item);
  void focus(Control& control);
  /// Selects part of a box's text (a drag of the mouse); the box takes the focus.
  void select_text(Control& control, int start, int length);
  /// The items of a box's right-click menu: Paste goes the road of Ctrl+V
  /// with no key pressed (a box that holds a number still judges what comes
  /// in), Delete removes the selection, Undo is Ctrl+Z's.
  enum class Edit { Undo, Copy, Cut, Paste, Delete };
  void edit(Control& control, Edit action);
  /// Closes a window by its frame.
  void close(Form& form);

 private:
  void press(Control& control, int key_code);
  /// Whether the second press of a double click reaches the control after
  /// its first click, given the count of windows opened before that click.
  bool second_press_reaches(Control& control, int windows_opened_before);
  void clipboard_key_action(Control& control, int key_code);
  /// Ctrl+V's paste and the menu's: the clipboard in place of the selection.
  void paste_clipboard(Control& control, EditText& edit);
  void paste_text(Control& control, const std::string& text, int start, int length);
  void replace_whole_text(EditText& edit, const std::string& text, const std::string& whole_paste, bool one_line,
                          int limit);
  Application& app_;
};

}  // namespace forms
