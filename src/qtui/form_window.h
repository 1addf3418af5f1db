#pragma once
// The window of one form: caption, frame, menu bar, the client area the
// controls stand on, and the adapters of its controls. Closing by the frame,
// resizing and Tab go to the model; the model's changes come back here.
#include <QWidget>
#include <memory>
#include <unordered_map>
#include <vector>

#include "forms/form.h"
#include "forms/user_input.h"

class QMenuBar;
class QTimer;

namespace forms {
class Control;
}

namespace qtui {

class ControlAdapter;
class QtDesktop;

class FormWindow : public QWidget, public forms::FormObserver {
 public:
  FormWindow(forms::Form& form, QtDesktop& desktop);
  ~FormWindow() override;

  forms::Form& form() const { return form_; }
  QtDesktop& desktop() const { return desktop_; }
  forms::UserInput input() const;
  /// The client area: the controls without a container stand on it.
  QWidget* canvas() const { return canvas_; }
  QMenuBar* menu_bar() const { return menu_bar_; }
  ControlAdapter* adapter_of(const forms::Control& control) const;
  /// A control that is going away is no longer looked up.
  void forget(const forms::Control& control) { by_control_.erase(&control); }

  void show_from_model();
  void hide_from_model();
  /// Forgets the form and its controls, which are about to go away.
  void detach();
  bool detached() const { return detached_; }
  /// True while Qt is inside an event of one of the window's widgets.
  bool busy() const;

  /// The title the user reads: a window without a caption shows none.
  QString shown_title() const;

  void form_changed() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void ensure_adapters();
  void apply_frame();
  /// Gives the window its title: the caption, or the task bar's name of a window without a title bar.
  void name_window();
  /// Makes the window a dialog of `owner` (none: a window of its own) before it shows.
  void own_by(QWidget* owner);
  void apply_geometry();
  /// The client size and place the model gives a window in its normal state.
  QRect normal_geometry() const;
  /// Moves (and, when larger, shrinks) a shown or restored window so that it
  /// lies wholly on the screen's available area, its frame included.
  void keep_on_screen();
  /// Keeps the window on the screen once the window manager has framed it;
  /// a window leaving the maximised state is kept there for the whole check.
  void fit_when_framed(bool restoring = false);
  void check_fit();
  /// Holds a window that opens maximised to that state while the window manager places it.
  void hold_maximised();
  void check_maximised();
  /// The model takes the state the window has, as the user's.
  void take_window_state();
  int menu_height() const;
  void report_geometry(bool raise_resize);
  // Shows nothing where an empty title would show the program's name.
  static constexpr QChar kBlankTitle{0x200B};

  forms::Form& form_;
  QtDesktop& desktop_;
  QWidget* canvas_ = nullptr;
  QMenuBar* menu_bar_ = nullptr;
  std::vector<std::unique_ptr<ControlAdapter>> adapters_;
  std::unordered_map<const forms::Control*, ControlAdapter*> by_control_;
  bool detached_ = false;
  bool applying_ = false;   // the model is moving or sizing the window
  bool reporting_ = false;  // the window is telling the model its real measures
  bool placed_ = false;     // shown and placed at least once
  bool fit_pending_ = false;  // shown or restored, and not yet seen in its frame
  bool restoring_ = false;    // left the maximised state: its restored frame may come late
  QTimer* fit_timer_ = nullptr;
  int fit_checks_ = 0;
  static constexpr int kFitChecks = 40;
  QPoint anchor_;           // where a window that cannot be moved stays
  bool holding_maximised_ = false;  // opened maximised, and not yet seen so by the window manager
  int maximise_asks_ = 0;
  static constexpr int kMaximiseAsks = 3;
};

}  // namespace qtui
