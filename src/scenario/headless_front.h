/*
 * Declares the display-less scenario front, one object serving as the runner's Scenario_Front and
 * as the headless desktop's HeadlessDriver. It owns the headless desktop and keeps plain pointers
 * to the runner and the application, set by attach and started. desktop() and log() both hand out
 * that owned desktop, so what the program does on its desktop is what the runner reads back.
 */
#pragma once
// The scenario front without a display: the user's actions go through the
// forms runtime's UserInput, and what the program shows is read from its
// controls. Message boxes, file dialogs and modal windows reach the runner
// through the headless desktop's driver.
#include "core/printout_columns.h"
#include "forms/headless/headless_desktop.h"
#include "scenario/scenario_front.h"

namespace scenario {

// Both bases are served by one object: the runner calls the Scenario_Front methods, and the
// desktop set up in the constructor calls the HeadlessDriver ones.
class Headless_Front : public Scenario_Front, public forms::HeadlessDriver {
 public:
  Headless_Front();

  // The concrete desktop; desktop() and log() are the same object seen through its base types.
  forms::HeadlessDesktop& headless_desktop() { return desktop_; }
  forms::Desktop& desktop() override { return desktop_; }
  forms::DesktopLog& log() override { return desktop_; }
  void attach(Scenario_Runner& runner) override { runner_ = &runner; }
  void started(forms::Application& app) override { app_ = &app; }
  // Hands the finish step to the desktop's take_ended.
  void finish() override { desktop_.take_ended(); }
  void let_events_run() override { desktop_.do_events(); }

  void set_screen(int width_px, int height_px) override;
  void put_on_clipboard(const std::string& text) override;
  std::string clipboard_text() override { return desktop_.clipboard; }
  bool clipboard_has_picture() override;
  // The printed lines are passed through core::Printout_Columns before the runner sees them.
  std::vector<std::string> printed_page() override { return core::Printout_Columns(desktop_.printed); }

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

  std::string caption(forms::Form& form) override;
  std::string text(forms::Control& control) override;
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

  forms::Answer on_message_box(const std::string& text, forms::MessageKind kind) override;
  forms::FileDialogResult on_file_dialog(const forms::FileDialogRequest& request) override;
  void on_run_modal(forms::Form& form) override;

 private:
  // A new UserInput on *app_ for each action, so every action needs started to have been called
  // first.
  forms::UserInput input() const { return forms::UserInput(*app_); }
  void bring_page_to_front(forms::Control& control);

  // Owned by value and lives as long as the front; the desktop's driver pointer refers back to
  // this object.
  forms::HeadlessDesktop desktop_;
  // Not owned; null until attach, and each dialog handler uses it without a check.
  Scenario_Runner* runner_ = nullptr;
  // Not owned; null until started, which focused checks and input does not.
  forms::Application* app_ = nullptr;
};

}  // namespace scenario
