#pragma once
// How a scenario script reaches the program. The runner reads the script and
// decides what every line means; a front carries the user's actions to the
// program and reads back what the program shows. The headless front goes
// through the forms runtime, the Qt front through the real widgets, so one
// script proves both.
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "forms/color.h"
#include "forms/desktop.h"
#include "forms/headless/desktop_log.h"
#include "forms/user_input.h"

namespace forms {
class Application;
class Control;
class Form;
class Grid;
}  // namespace forms

namespace scenario {

class Scenario_Runner;

/// Thrown by a front that cannot do or read what a line asks; the line fails with its text.
struct Front_Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Scenario_Front {
 public:
  virtual ~Scenario_Front() = default;

  /// The desktop the program runs on, and the record of what it did there.
  virtual forms::Desktop& desktop() = 0;
  virtual forms::DesktopLog& log() = 0;
  /// The runner of this run: the front hands it message boxes, file dialogs and modal windows.
  virtual void attach(Scenario_Runner& runner) = 0;
  /// The program has started on `app`, which lives until the run ends.
  virtual void started(forms::Application& app) = 0;
  /// The run ends: let go of the program before it goes.
  virtual void finish() {}
  /// A line of the script has run: what waits for the program's event loop
  /// (the end of a program it started) has its turn, as between two actions
  /// of a person. The Qt front's loop has it after every action by itself.
  virtual void let_events_run() {}

  // ---- the world outside the program ----
  /// The screen's size in pixels, given before the program starts.
  virtual void set_screen(int width_px, int height_px) = 0;
  /// Another program puts text on the clipboard.
  virtual void put_on_clipboard(const std::string& text) = 0;
  virtual std::string clipboard_text() = 0;
  virtual bool clipboard_has_picture() = 0;
  /// The printed lines as they stand on the page: TABs set as columns, and
  /// through Qt also the lines a page's width continues.
  virtual std::vector<std::string> printed_page() = 0;

  // ---- what the user does ----
  virtual void click(forms::Control& control) = 0;
  virtual void dbl_click(forms::Control& control) = 0;
  virtual void click_cell(forms::Grid& grid, int row, int col) = 0;
  virtual void dbl_click_cell(forms::Grid& grid, int row, int col) = 0;
  /// Highlights a block from the first cell to the second.
  virtual void select_block(forms::Grid& grid, int row1, int col1, int row2, int col2) = 0;
  virtual void scroll(forms::Grid& grid, int top_row) = 0;
  /// Puts the focus into the box as a click does (caret after the text) and types the text.
  virtual void type(forms::Control& control, const std::string& text) = 0;
  /// One key (a character code or forms::keys::k...) on the control, focused first.
  virtual void key(forms::Control& control, int key_code) = 0;
  /// Replaces the whole text as a paste does.
  virtual void paste(forms::Control& control, const std::string& text) = 0;
  virtual void choose(forms::Control& control, int index) = 0;
  /// Picks the item shown with this text; false when there is none.
  virtual bool choose(forms::Control& control, const std::string& item) = 0;
  virtual void select_text(forms::Control& control, int start, int length) = 0;
  /// An item of a box's right-click menu.
  virtual void edit(forms::Control& control, forms::UserInput::Edit action) = 0;
  virtual void focus(forms::Control& control) = 0;
  /// Closes a window by its frame.
  virtual void close(forms::Form& form) = 0;
  /// The user drags the window's frame to this outer size (twips).
  virtual void resize(forms::Form& form, int width, int height) = 0;

  // ---- what the program shows ----
  virtual std::string caption(forms::Form& form) = 0;
  /// The text a control shows (a label's caption, a box's text, a list's choice ...).
  virtual std::string text(forms::Control& control) = 0;
  /// An expected text in the form the control shows texts: the Qt front shows
  /// each line break of a caption or a multi-line box as one.
  virtual std::string as_shown(forms::Control*, const std::string& text) { return text; }
  /// A measure in twips as the front shows it (the Qt front in whole pixels).
  virtual int twips_as_shown(int twips) { return twips; }
  /// Check box 0/1/2, option button 0/1, a list's index, a tab strip's page, a menu's check.
  virtual int value(forms::Control& control) = 0;
  virtual std::vector<std::string> items(forms::Control& control) = 0;
  virtual std::string cell(forms::Grid& grid, int row, int col) = 0;
  virtual forms::Color cell_back(forms::Grid& grid, int row, int col) = 0;
  virtual forms::Color cell_fore(forms::Grid& grid, int row, int col) = 0;
  virtual int col_width(forms::Grid& grid, int col) = 0;
  /// The first row below the fixed ones that the grid shows.
  virtual int top_row(forms::Grid& grid) = 0;
  virtual std::pair<int, int> current_cell(forms::Grid& grid) = 0;
  /// The control that has the focus, or null.
  virtual forms::Control* focused() = 0;
  virtual bool shown(forms::Form& form) = 0;
  virtual bool enabled(forms::Control& control) = 0;
  virtual bool visible(forms::Control& control) = 0;
  /// Left, top, width and height in twips.
  virtual std::vector<int> geometry(forms::Control& control) = 0;
  virtual std::vector<int> geometry(forms::Form& form) = 0;
};

}  // namespace scenario
