#pragma once
// The editing that a text box and the box of an editable combo share: the
// caret and the selection, typing over the selection, Backspace, the
// clipboard's copy and cut, and the one-step undo of the desktop's edit boxes.
// The control that owns it keeps the text and raises its events.
#include <functional>
#include <string>

namespace forms {

class Desktop;

class EditText {
 public:
  virtual ~EditText() = default;

  int sel_start() const { return sel_start_; }
  int sel_length() const { return sel_length_; }
  void set_selection(int start, int length);
  std::string selected_text() const;
  /// Ctrl+A: the whole text stands selected.
  void select_all() { set_selection(0, static_cast<int>(edit_text().size())); }

  /// Types one character in place of the selection, as the keyboard does
  /// after the key-press event let it through (the length limit applies).
  virtual void insert_typed(char c);
  /// Backspace at the caret.
  virtual void backspace();
  /// Ctrl+C: the selection to the clipboard (nothing when none is selected).
  void copy();
  /// Ctrl+X: copy, then the selection goes (a locked box only copies).
  void cut();
  /// Delete: the selection goes.
  void delete_selection();
  /// Ctrl+Z: back to the text before the user's last edit; a second undo
  /// redoes it. A run of typed characters is one edit; a text the program
  /// sets leaves nothing to undo.
  void undo();
  bool can_undo() const { return can_undo_; }

  /// An edit by the user that replaces the whole text (typing, a paste): it
  /// can be undone, unless the Change it raises made the program set the text.
  void edit_by_user(std::string text, int caret, bool typing = false);

  /// The box holds a number: a paste that does not fit its length limit whole
  /// is refused with a beep and changes nothing, since a number cut short
  /// reads as another number. A box of text takes what fits of a paste.
  bool holds_number = false;

  using Paste_Check = std::function<bool(const std::string& pasted)>;
  /// A box's paste rule: how a paste is shaped and judged before it goes in.
  struct Paste_Rule {
    /// Whether a box that holds a number takes a paste, asked before the
    /// paste goes in, so the box's key rule shows no message and empties
    /// nothing. `pasted` is what the paste brings, its line breaks as they
    /// came (the one line end after a copied cell already left out, and the
    /// blanks trimmed below; a one-line box makes a blank of each line break
    /// that it takes). A paste the box does not take is refused whole, with a
    /// beep, as one too long is. A box that holds a number and gives no
    /// answer takes no paste. What a box takes raises Change as any edit
    /// does, so a box that checks its whole text there judges it there.
    Paste_Check takes;
    /// The box's Change takes the blanks off both ends of its text, as its
    /// window's rule says. A paste first loses the blanks (and, in a one-line
    /// box, the line breaks) that would stand at an end of the new text, and
    /// is judged after, its length and its characters alike: a paste that
    /// fits once trimmed is taken, as it would be typed.
    bool trims_blanks = false;
  };
  Paste_Rule paste_rule;

 protected:
  virtual const std::string& edit_text() const = 0;
  /// Stores a new text with the caret at its end and raises Change when it differs.
  virtual void store_text(std::string text) = 0;
  virtual bool edit_locked() const { return false; }
  /// The length limit of typing and pasting (0: none).
  virtual int edit_limit() const = 0;
  virtual Desktop& edit_desktop() const = 0;
  /// Tells the front end that the caret or the selection moved.
  virtual void selection_moved() = 0;
  /// The program is about to set the text: the undo step is dropped.
  void forget_edits();

  int sel_start_ = 0;
  int sel_length_ = 0;

 private:
  std::string undo_text_;
  bool can_undo_ = false;
  bool typing_ = false;  // the last edit was typing, which the next typed key continues
  int program_sets_ = 0;
};

}  // namespace forms
