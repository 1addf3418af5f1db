#pragma once
// A window: caption, geometry, window state, border, its ordered controls and
// the lifecycle events Load, Activate, Resize, QueryUnload and Unload.
#include <string>
#include <vector>

#include "forms/color.h"

namespace forms {

class Application;
class Control;
class ControlObserver;
class CommandButton;
class Menu;

enum class WindowState { Normal, Minimized, Maximized };
enum class BorderStyle { None, FixedSingle, Sizable, FixedDialog };

class FormObserver {
 public:
  virtual ~FormObserver() = default;
  virtual void form_changed() = 0;
};

class Form {
 public:
  Form(Application& app, std::string name);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  Application& app() const { return app_; }
  const std::string& name() const { return name_; }

  const std::string& caption() const { return caption_; }
  void set_caption(std::string caption);
  /// What a window that shows no caption is called in the desktop's task bar
  /// and window lists, after the program's name; never drawn on the window.
  std::string task_bar_name;

  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return width_; }
  int height() const { return height_; }
  /// Inner (client) size: the area the controls are laid out in.
  int scale_width() const { return scale_width_; }
  int scale_height() const { return scale_height_; }
  /// Moves and sizes the window; the inner size follows by the frame's measures.
  void move(int left, int top, int width, int height);
  void move(int left, int top) { move(left, top, width_, height_); }
  /// Called by a front end that measured the real client area itself.
  void set_measured(int left, int top, int width, int height, int scale_width, int scale_height);
  /// The frame's own measures (border and caption, menu bar when there is one).
  int frame_width() const;
  int frame_height() const;

  WindowState window_state() const { return state_; }
  void set_window_state(WindowState s);
  BorderStyle border_style = BorderStyle::Sizable;
  bool min_button = true;
  bool max_button = true;
  bool control_box = true;
  bool movable = true;
  bool key_preview = false;
  /// Whether the window opens maximised when shown.
  bool start_maximized = false;
  Color back_color = kLightGrey;

  bool visible() const { return visible_; }
  bool modal() const { return modal_; }

  /// Controls in their creation order (menu items included).
  const std::vector<Control*>& controls() const { return controls_; }
  Control* find(const std::string& name, int index = -1) const;
  std::vector<Menu*> menus() const;
  CommandButton* default_button() const;
  CommandButton* cancel_button() const;

  /// The control that has, or last had, the focus on this window.
  Control* active_control() const { return active_control_; }

  // Lifecycle events, overridden by the windows of the program.
  virtual void Form_Load() {}
  virtual void Form_Activate() {}
  virtual void Form_Resize() {}
  /// Set cancel to keep the window open.
  virtual void Form_QueryUnload(bool& /*cancel*/) {}
  virtual void Form_Unload(bool& /*cancel*/) {}
  virtual void Form_KeyDown(int& /*key_code*/, int /*shift*/) {}

  void set_observer(FormObserver* o) { observer_ = o; }
  FormObserver* observer() const { return observer_; }

 private:
  friend class Application;
  friend class Control;
  void add_control(Control* c);
  void remove_control(Control* c);
  void notify();

  Application& app_;
  std::string name_;
  std::string caption_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  int scale_width_ = 0, scale_height_ = 0;
  WindowState state_ = WindowState::Normal;
  bool visible_ = false;
  bool modal_ = false;
  bool loaded_ = false;
  std::vector<Control*> controls_;
  Control* active_control_ = nullptr;
  FormObserver* observer_ = nullptr;
};

}  // namespace forms
