#pragma once
// One per run, passed by reference: the application state, the loaded
// windows, the modal stack, the focus and the desktop services.
#include <memory>
#include <string>
#include <vector>

#include "core/layout_record.h"
#include "core/message_text.h"
#include "disk/line_files.h"
#include "forms/app_state.h"
#include "forms/desktop.h"
#include "forms/form.h"

namespace forms {

class Application {
 public:
  Application(Desktop& desktop, std::string app_dir);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  Desktop& desktop() { return desktop_; }
  AppState state;
  disk::LineFiles files;
  core::Layout_Tables layout;
  /// The program's own folder (where the executable and its settings files
  /// are), shown in the code page and kept by its name on disk.
  const disk::FilePath& app_dir() const { return app_dir_; }

  // ---- windows ----
  /// The loaded window of type T, loading it (Form_Load runs) when it is not.
  template <class T>
  T& load() {
    if (T* existing = find<T>()) return *existing;
    auto form = std::make_unique<T>(*this);
    T& ref = *form;
    adopt(std::move(form));
    return ref;
  }
  template <class T>
  T* find() const {
    for (const auto& f : forms_)
      if (auto* t = dynamic_cast<T*>(f.get())) return t;
    return nullptr;
  }
  Form* find_form(const std::string& name) const;
  std::vector<Form*> loaded_forms() const;
  bool is_loaded(const Form& form) const;

  /// Shows a window without modality.
  void show(Form& form);
  /// Shows a window modally and returns when it has been hidden or unloaded.
  void show_modal(Form& form);
  void hide(Form& form);
  /// Asks QueryUnload and Unload; false when the window kept itself open.
  bool unload(Form& form);
  /// The window on top: the innermost modal one, else the last shown.
  Form* active_form() const;
  const std::vector<Form*>& modal_stack() const { return modal_stack_; }
  /// How many windows have opened over the others so far: modal windows,
  /// message boxes and file dialogs. Each takes the input while it is open.
  int windows_opened() const { return modal_shows_ + desktop_.dialogs_opened(); }

  /// Ends the program: every window is closed without further questions.
  /// The program also ends by itself once its last window has been unloaded.
  void end();
  bool ended() const { return ended_; }

  // ---- focus ----
  Control* focused() const { return focused_; }
  /// Moves the focus; false (and nothing done) when the control cannot take it.
  bool set_focus(Control& control);
  /// Moves the focus to the next tab stop of the active window; a control the
  /// user cannot see (Control::in_view) is no tab stop.
  void send_tab();
  /// Shift+Tab: the focus to the previous tab stop, the same order walked back.
  void send_back_tab();
  void do_events() { desktop_.do_events(); }

  // ---- shorthands for the desktop services ----
  /// A message box; a control character in the text (a typed or chosen
  /// name may hold one) is shown as "?".
  Answer message(const std::string& text, MessageKind kind = MessageKind::Ok) {
    return desktop_.message_box(core::Printable_Message(text), kind);
  }
  bool ask(const std::string& text) { return message(text, MessageKind::YesNoQuestion) == Answer::Yes; }
  void beep() { desktop_.beep(); }
  void set_pointer(Pointer p) { desktop_.set_pointer(p); }

  /// Marks a user action in progress; windows unloaded meanwhile are destroyed
  /// only when the outermost action has returned.
  class Dispatch {
   public:
    explicit Dispatch(Application& app) : app_(app) { ++app_.dispatch_depth_; }
    ~Dispatch();
   private:
    Application& app_;
  };

  /// Called by a control that is going away.
  void control_destroyed(Control& control);

 private:
  void adopt(std::unique_ptr<Form> form);
  /// The outermost user action or call has returned.
  void action_done();
  bool can_take_focus(const Control& control) const;
  void step_tab(bool forward);
  void destroy_all();

  Desktop& desktop_;
  disk::FilePath app_dir_;
  std::vector<std::unique_ptr<Form>> forms_;
  std::vector<std::unique_ptr<Form>> unloaded_;
  std::vector<Form*> modal_stack_;
  std::vector<Form*> shown_order_;
  Control* focused_ = nullptr;
  int dispatch_depth_ = 0;
  int modal_shows_ = 0;
  bool ended_ = false;
  bool had_window_ = false;
};

}  // namespace forms
