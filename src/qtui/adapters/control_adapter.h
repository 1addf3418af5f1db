#pragma once
// The base of the adapters that keep one widget in step with one model control.
//
// How to add a control kind:
//  1. Derive from ControlAdapter; in the constructor create the widget and
//     call init(widget) (parenting and placing are done by the base).
//  2. Override sync(what) to copy the model into the widget for the changes
//     it cares about (Change::Other means "everything"); the base has already
//     blocked the widget's signals and handled geometry, visibility, enabled,
//     font and tool tip.
//  3. Connect the widget's user signals to the model through input() (the
//     forms::UserInput calls a scenario script uses). Keys reach the model by
//     themselves: every typed character, Enter, Esc, Backspace, F-key and
//     clipboard key goes through UserInput::key; a kind that must let Qt
//     handle some keys itself overrides handles_key().
//  4. Add the kind to make_adapter() in adapter_factory.cpp.
// After any call into the model, check detached(): the window may have been
// unloaded by it, and the control is then gone.
// A widget whose text or rows the model sets is made as Handled<QWidgetKind>
// (handled_widget.h): the model's changes then wait while Qt is inside its own
// handling of one of the widget's events, and reach it when Qt returns.
#include <QColor>
#include <QObject>
#include <QPalette>
#include <QPoint>
#include <QPointer>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "forms/control.h"
#include "forms/user_input.h"

class QWidget;
class QKeyEvent;

namespace forms {
class Application;
}

namespace qtui {

class FormWindow;

/// Pixels of a measure in twips (15 to a pixel).
int px(int twips);
QColor qt_color(forms::Color c);

class ControlAdapter : public QObject, public forms::ControlObserver {
 public:
  ControlAdapter(forms::Control& control, FormWindow& window);
  ~ControlAdapter() override;

  forms::Control& control() const { return control_; }
  QWidget* widget() const { return widget_; }
  /// The widget that takes Qt's focus when the model focuses the control.
  virtual QWidget* focus_widget() const { return widget_; }
  /// The widget the controls inside this one (frame, picture, tab strip) stand on.
  virtual QWidget* child_area() const { return widget_; }

  void model_changed(forms::Control& control, forms::Change what) final;
  /// The control went away while its window stays: so does the widget.
  void control_destroyed(forms::Control& control) final;
  void sync_all() { model_changed(control_, forms::Change::Other); }
  /// True while Qt is inside its own handling of an event of the widget.
  bool handling() const { return handling_ > 0; }

  /// Marks Qt's own handling of an event of the widget, for as long as it lives.
  class Handling {
   public:
    explicit Handling(ControlAdapter* adapter);
    ~Handling();
    Handling(const Handling&) = delete;
    Handling& operator=(const Handling&) = delete;

   private:
    QPointer<ControlAdapter> adapter_;
  };
  /// Puts the widget on its container and at its place (containers may be set late).
  void place();
  /// Forgets the model control, which is about to go away.
  void detach();
  bool detached() const { return detached_; }

 protected:
  void init(QWidget* widget);
  /// Also routes the focus, keys and clicks of a part of the widget (a viewport, a line edit).
  void watch(QWidget* part);
  virtual void sync(forms::Change what) = 0;
  static bool changed(forms::Change what, forms::Change kind) {
    return what == kind || what == forms::Change::Other;
  }

  /// Runs `show` now, or once Qt has returned from the event it is handling
  /// (after the model's changes kept meanwhile have been shown).
  void show_after_event(std::function<void()> show);

  FormWindow& window() const { return window_; }
  forms::Application& app() const;
  forms::UserInput input() const;

  /// Colours: a face (label, frame, check box, picture) fills with the window's
  /// colour unless the control set its own; a field (box, list, grid) uses its back colour.
  /// A text field (TextField) draws its selection only while it has the focus.
  enum class Paint { Face, TransparentFace, Field, TextField, Native };
  void apply_colors(QWidget* target, Paint paint);

  /// Whether the kind is drawn on its container rather than being a window
  /// of its own (labels, images): such widgets stay beneath the others.
  virtual bool windowless() const { return false; }

  /// Whether this kind sends the key to the model (default: every character,
  /// Enter, Esc, Backspace and F-key; arrows and the like stay with Qt).
  virtual bool handles_key(const QKeyEvent& event, int code) const;
  virtual void before_key() {}
  virtual void after_key() {}
  /// For a kind that pastes the X selection on a middle click: the position
  /// of the model's text under a point of one of its parts. nullopt leaves
  /// the middle button to Qt.
  virtual std::optional<int> caret_at(const QWidget&, QPoint) { return std::nullopt; }
  /// Labels, pictures, frames and boxes raise Click on a mouse release
  /// (a double-click raises DblClick); consume_mouse keeps Qt from handling it.
  bool click_on_release = false;
  bool consume_mouse = true;

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void sync_common(forms::Change what);
  void show_kept_changes();
  void stack_below_windowed();
  void apply_font();
  bool route_key(QKeyEvent& event);
  bool middle_click(QObject* watched, QEvent* event);

  forms::Control& control_;
  FormWindow& window_;
  QWidget* widget_ = nullptr;
  bool detached_ = false;
  bool skip_release_ = false;
  int handling_ = 0;  // depth of Qt's handling of the widget's events
  std::optional<forms::Change> kept_;
  std::vector<std::function<void()>> kept_shows_;
  QString font_key_;
};

/// The model's key code of a Qt key event, or -1 for a key the model does not
/// see: characters, Enter, Esc, Backspace, F-keys, every Ctrl+letter as its
/// control character, and the desktop's other editing keys (Shift+Insert,
/// the Paste key ...) as the model's editing keys (keys::kPasteKey ...). An
/// Alt combination is no key of the model.
int model_key_code(const QKeyEvent& event);

}  // namespace qtui
