#pragma once
// The base of every control of a window: name, array index, geometry in
// twips, tag, visibility, tab order, colours, container and the common events.
#include <functional>
#include <string>

#include "forms/color.h"

namespace forms {

class Form;
class Control;

enum class ControlKind {
  Label, TextBox, ComboBox, CheckBox, OptionButton, CommandButton, Frame,
  PictureBox, Image, ListBox, DriveListBox, DirListBox, FileListBox, Grid,
  RichTextBox, Chart, TabStrip, Menu, Shape
};

/// What changed in a control, so a front end can bring its widget in step.
enum class Change {
  Geometry, Text, Value, Items, ListIndex, Visible, Enabled, Colors, Cells,
  Layout, Selection, TopRow, Picture, Other
};

/// A front end's view of one control; told of every change made to the model.
class ControlObserver {
 public:
  virtual ~ControlObserver() = default;
  virtual void model_changed(Control& control, Change what) = 0;
  /// The control is being destroyed (a control array element unloaded, say).
  virtual void control_destroyed(Control&) {}
};

/// Mouse pointer shapes the program uses.
enum class Pointer { Default, Arrow, Hourglass, ArrowQuestion };

/// Key codes of the keys the program reacts to (character keys use their code).
namespace keys {
inline constexpr int kBackspace = 8;
inline constexpr int kTab = 9;
inline constexpr int kEnter = 13;
inline constexpr int kEscape = 27;
/// Shift+Tab, which moves the focus back in the tab order; it types nothing
/// and raises no key event of a control.
inline constexpr int kBackTab = 0x30000;
/// Every Ctrl+letter reaches KeyPress as its control character, 1 for Ctrl+A
/// to 26 for Ctrl+Z, so a box's key rule sees it first (Ctrl+H, Ctrl+I and
/// Ctrl+M are the characters of Backspace, Tab and Enter, and act as those
/// keys). Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z then copy, paste, cut or undo;
/// Ctrl+A selects the whole text.
inline constexpr int kSelectAll = 1;
inline constexpr int kCopy = 3;
inline constexpr int kPaste = 22;
inline constexpr int kCut = 24;
inline constexpr int kUndo = 26;
inline constexpr bool is_clipboard_key(int code) {
  return code == kCopy || code == kPaste || code == kCut || code == kUndo;
}
inline constexpr int ctrl(char letter) { return (letter & 0x1f); }
/// A control character that only a Ctrl+letter types (not Backspace, Tab or Enter).
inline constexpr bool is_ctrl_letter(int code) {
  return code >= 1 && code <= 26 && code != kBackspace && code != kTab && code != kEnter;
}
/// The desktop's editing keys that type no character: Shift+Insert and the
/// keyboard's Paste key paste, Ctrl+Insert and its Copy key copy,
/// Shift+Delete and its Cut key cut, its Undo key undoes. The box does it
/// itself, as the items of its right-click menu do (a box that holds a number
/// judges a paste by its paste rule): they raise no key event, so no key rule
/// sees them as a control character.
inline constexpr int kEditKey = 0x40000;
inline constexpr int kPasteKey = kEditKey + 1;
inline constexpr int kCopyKey = kEditKey + 2;
inline constexpr int kCutKey = kEditKey + 3;
inline constexpr int kUndoKey = kEditKey + 4;
inline constexpr bool is_edit_key(int code) { return code >= kPasteKey && code <= kUndoKey; }
/// Function keys stand apart from the character codes: F1..F12 are kF1 + 0..11.
inline constexpr int kFunction = 0x10000;
inline constexpr int kF1 = kFunction + 112;
inline constexpr bool is_function_key(int code) { return code >= kF1 && code <= kF1 + 11; }
/// A key held with Alt (not AltGr) is no typed key: it raises no key event of
/// a control and goes to the menu bar (the program's menus have no access
/// keys, so nowhere). kAlt + the key's character.
inline constexpr int kAlt = 0x20000;
inline constexpr int alt(char c) { return kAlt + static_cast<unsigned char>(c); }
inline constexpr bool is_alt_key(int code) { return code >= kAlt && code < kAlt + 256; }
}  // namespace keys

enum class Alignment { Left, Right, Center };

class Control {
 public:
  /// Registers the control with its window, in declaration order.
  Control(Form& form, std::string name, int index = -1);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  virtual ControlKind kind() const = 0;
  /// Whether the control can hold the focus at all (labels, frames and images cannot).
  virtual bool can_focus() const { return true; }

  const std::string& name() const { return name_; }
  int index() const { return index_; }
  Form& form() const { return form_; }
  /// "Name" or "Name(3)", as messages and scripts show it.
  std::string display_name() const;

  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return width_; }
  int height() const { return height_; }
  /// Moves and sizes the control; a control that cannot change its height
  /// (a drop-down list) keeps its own.
  virtual void move(int left, int top, int width, int height);
  void move(int left, int top, int width) { move(left, top, width, height_); }
  void move(int left, int top) { move(left, top, width_, height_); }
  void set_geometry(int left, int top, int width, int height) { move(left, top, width, height); }

  std::string tag;
  std::string tool_tip;

  bool visible() const { return visible_; }
  void set_visible(bool v);
  bool enabled() const { return enabled_; }
  void set_enabled(bool e);

  int tab_index = 0;
  bool tab_stop = true;

  Color fore_color() const { return fore_; }
  Color back_color() const { return back_; }
  void set_fore_color(Color c);
  void set_back_color(Color c);
  /// Whether the window set a back colour; a front end shows the desktop's own
  /// face colour for labels, frames, boxes and pictures that kept the default.
  bool has_back_color() const { return back_set_; }

  /// The frame, picture or tab page the control stands in; null for the window itself.
  Control* container() const { return container_; }
  /// The tab page (of the container tab strip) the control stands on, or -1.
  int tab_page() const { return tab_page_; }
  void place_in(Control& container, int tab_page = -1);

  /// Font: the family the design names and its size in points.
  std::string font_name = "MS Sans Serif";
  double font_size = 8.25;
  bool font_bold = false;
  bool font_underline = false;

  // Events common to most controls; a window wires the ones it handles.
  std::function<void()> on_click;
  std::function<void()> on_dbl_click;
  std::function<void()> on_got_focus;
  std::function<void()> on_lost_focus;
  std::function<void(int& key_ascii)> on_key_press;
  /// What the KeyPress rule does with a key, asked without the key being
  /// pressed (so without its message): true when it lets the key through to
  /// the control. A middle click into a box of text asks it about Ctrl+V
  /// before it pastes (a box that holds a number judges the pasted text
  /// instead, EditText::paste_rule). A control with a KeyPress rule and no
  /// answer here is taken to refuse, so a paste never brings in what the rule
  /// keeps out.
  std::function<bool(int key_ascii)> key_rule_passes;
  std::function<void(int& key_code, int shift)> on_key_down;
  std::function<void(int& key_code, int shift)> on_key_up;
  std::function<void(int button, int shift, int x, int y)> on_mouse_down;

  /// Raises Click as the user's click does (a window calls this to "press" a button).
  void raise_click() { if (on_click) on_click(); }

  void set_observer(ControlObserver* observer) { observer_ = observer; }
  ControlObserver* observer() const { return observer_; }

  /// Whether the control and every container up to the window are visible.
  bool visible_on_form() const;
  /// Whether the user can see the control: it is visible on its window and
  /// does not lie wholly outside the window's inner area, where a window made
  /// shorter than its design leaves its lower controls and where a tab strip
  /// parks the controls of its hidden pages. A control partly in view counts.
  bool in_view() const;

 protected:
  void notify(Change what);

 private:
  Form& form_;
  std::string name_;
  int index_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  Color fore_ = kWindowText;
  Color back_ = kWhite;
  bool back_set_ = false;
  Control* container_ = nullptr;
  int tab_page_ = -1;
  ControlObserver* observer_ = nullptr;
};

}  // namespace forms
