#pragma once
// The scenario front on the real Qt widgets. Actions reach the widgets as
// the window system delivers input: mouse clicks at a control's or a cell's
// centre, keys to the window that has the keyboard, pastes through the
// clipboard and the box's own menu, choices picked from the open list, the
// wheel over a grid. Expectations read what the widgets show. Message boxes
// are the desktop's real ones, found on the screen and answered with the
// mouse; a modal window or a message box runs its own event loop, and the
// script goes on from inside it.
//
// No exception may pass through Qt's own event handling: where the script is
// driven from inside a loop of Qt's, a failing line is recorded, the program
// is taken down (every loop ends) and the run stops once control is back.
#include <QObject>
#include <functional>
#include <string>

#include "qtui/adapters/grid_adapter.h"
#include "qtui/scenario/scenario_desktop.h"
#include "qtui/scenario/user_events.h"
#include "scenario/scenario_front.h"

class QMessageBox;
class QMenu;
class QWidget;
class QWindow;

namespace qtui {

class ControlAdapter;
class FormWindow;

class QtScenarioFront : public scenario::Scenario_Front {
 public:
  /// A QApplication must exist.
  QtScenarioFront();
  ~QtScenarioFront() override;

  forms::Desktop& desktop() override { return desktop_; }
  forms::DesktopLog& log() override { return desktop_.log; }
  void attach(scenario::Scenario_Runner& runner) override;
  void started(forms::Application& app) override;
  void finish() override;

  void set_screen(int width_px, int height_px) override;
  void put_on_clipboard(const std::string& text) override;
  std::string clipboard_text() override;
  bool clipboard_has_picture() override;
  std::vector<std::string> printed_page() override;

  // The user's actions (qt_front_actions.cpp).
  void click(forms::Control& control) override;
  void dbl_click(forms::Control& control) override;
  void click_cell(forms::Grid& grid, int row, int col) override;
  void dbl_click_cell(forms::Grid& grid, int row, int col) override;
  void select_block(forms::Grid& grid, int row1, int col1, int row2, int col2) override;
  void scroll(forms::Grid& grid, int top_row) override;
  void type(forms::Control& control, const std::string& text) override;
  void key(forms::Control& control, int key_code) override;
  void paste(forms::Control& control, const std::string& text) override;
  void choose(forms::Control& control, int index) override;
  bool choose(forms::Control& control, const std::string& item) override;
  void select_text(forms::Control& control, int start, int length) override;
  void edit(forms::Control& control, forms::UserInput::Edit action) override;
  void focus(forms::Control& control) override;
  void close(forms::Form& form) override;
  void resize(forms::Form& form, int width, int height) override;

  // What the widgets show (qt_front_readings.cpp).
  std::string caption(forms::Form& form) override;
  std::string text(forms::Control& control) override;
  std::string as_shown(forms::Control* control, const std::string& text) override;
  int twips_as_shown(int twips) override;
  int value(forms::Control& control) override;
  std::vector<std::string> items(forms::Control& control) override;
  std::string cell(forms::Grid& grid, int row, int col) override;
  forms::Color cell_back(forms::Grid& grid, int row, int col) override;
  forms::Color cell_fore(forms::Grid& grid, int row, int col) override;
  int col_width(forms::Grid& grid, int col) override;
  int top_row(forms::Grid& grid) override;
  std::pair<int, int> current_cell(forms::Grid& grid) override;
  forms::Control* focused() override;
  bool shown(forms::Form& form) override;
  bool enabled(forms::Control& control) override;
  bool visible(forms::Control& control) override;
  std::vector<int> geometry(forms::Control& control) override;
  std::vector<int> geometry(forms::Form& form) override;

 private:
  // Inside Qt's loops (qt_scenario_front.cpp).
  void guarded(const std::function<void()>& step);
  void abandon(std::string failure);
  void answer_message_box(QMessageBox& box);
  /// Runs `pick` on the menu that the next action pops up, from inside the
  /// menu's own loop; fails when no menu opens.
  void with_popup_menu(const std::function<void(QMenu&)>& pick, const std::function<void()>& open);
  /// Lets the events that the last action posted run, as time passes between a person's actions.
  void settle();
  bool failed() const;

  // Finding the widgets.
  FormWindow& window_of(forms::Form& form) const;
  ControlAdapter& adapter_of(forms::Control& control) const;
  QWidget& widget_of(forms::Control& control) const;
  GridAdapter& grid_adapter(forms::Grid& grid) const;
  /// The window the program has on top: keys go there when no window has the keyboard.
  QWindow* active_window() const;

  // Acting as the user does (qt_front_actions.cpp).
  void click_widget(QWidget& widget, bool twice);
  void click_cell_as_user(forms::Grid& grid, int row, int col, bool twice);
  void bring_page_to_front(forms::Control& control);
  bool focus_as_user(forms::Control& control);
  bool has_keyboard_focus(forms::Control& control) const;
  void press_key(int key_code);
  /// Scrolls a grid as a user does until the cell is in view; where it is then.
  GridAdapter::Place bring_into_view(forms::Grid& grid, int row, int col);
  void turn_wheel(GridAdapter& grid, int rows_down);
  void pick_from_combo(QWidget& combo, int index);
  void pick_from_list(QWidget& list, int index);

  ScenarioDesktop desktop_;
  UserMouse mouse_;
  scenario::Scenario_Runner* runner_ = nullptr;
  forms::Application* app_ = nullptr;
  QObject context_;  // owns the calls posted into Qt's loops
};

}  // namespace qtui
