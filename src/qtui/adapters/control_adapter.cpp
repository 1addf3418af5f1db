#include "qtui/adapters/control_adapter.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QWidget>

#include "forms/application.h"
#include "forms/form.h"
#include "qtui/form_window.h"
#include "qtui/program_fonts.h"
#include "qtui/qt_desktop.h"
#include "qtui/text_convert.h"

namespace qtui {

namespace {
constexpr const char* kWindowlessProperty = "quandor_windowless";
}  // namespace

int px(int twips) { return (twips >= 0 ? twips + 7 : twips - 7) / 15; }

QColor qt_color(forms::Color c) { return QColor(c.r, c.g, c.b); }

namespace {
// The desktop's editing keys other than Ctrl+letters (Shift+Insert, the
// keyboard's own Paste key, and whatever else the desktop calls paste; the
// same for copy, cut and undo) are the model's editing keys: the box pastes,
// copies, cuts or undoes in the model, never behind its back, and no key rule
// takes them for the control character of Ctrl+V (a Ctrl+letter is its
// control character before it is asked here).
int edit_key_code(const QKeyEvent& event, Qt::KeyboardModifiers modifiers) {
  const int key = event.key();
  if (modifiers == Qt::ControlModifier && key == Qt::Key_Insert) return forms::keys::kCopyKey;
  if (modifiers == Qt::ShiftModifier) {
    if (key == Qt::Key_Insert) return forms::keys::kPasteKey;
    if (key == Qt::Key_Delete) return forms::keys::kCutKey;
  }
  switch (key) {
    case Qt::Key_Paste: return forms::keys::kPasteKey;
    case Qt::Key_Copy: return forms::keys::kCopyKey;
    case Qt::Key_Cut: return forms::keys::kCutKey;
    case Qt::Key_Undo: return forms::keys::kUndoKey;
    default: break;
  }
  if (event.matches(QKeySequence::Paste)) return forms::keys::kPasteKey;
  if (event.matches(QKeySequence::Copy)) return forms::keys::kCopyKey;
  if (event.matches(QKeySequence::Cut)) return forms::keys::kCutKey;
  if (event.matches(QKeySequence::Undo)) return forms::keys::kUndoKey;
  return -1;
}

// Alt without Ctrl: Ctrl with Alt is AltGr on some keyboards, which types characters.
bool alt_held(Qt::KeyboardModifiers modifiers) {
  return (modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier);
}
}  // namespace

int model_key_code(const QKeyEvent& event) {
  const int key = event.key();
  const Qt::KeyboardModifiers modifiers =
      event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  // An Alt combination is no typed key: it is the menu bar's, or nobody's.
  if (alt_held(modifiers)) return -1;
  // Every Ctrl+letter, with or without Shift, is its control character.
  if ((modifiers & ~Qt::ShiftModifier) == Qt::ControlModifier && key >= Qt::Key_A && key <= Qt::Key_Z)
    return key - Qt::Key_A + 1;
  if (const int edit = edit_key_code(event, modifiers); edit >= 0) return edit;
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return forms::keys::kEnter;
    case Qt::Key_Escape:
      return forms::keys::kEscape;
    case Qt::Key_Backspace:
      return forms::keys::kBackspace;
    case Qt::Key_Tab:
      return -1;
    // Shift+Tab walks the program's own tab order back, as Tab walks it on
    // (through the window's focusNextPrevChild): Qt's own chain would reach
    // controls that the program keeps out of it, those the user cannot see.
    case Qt::Key_Backtab:
      return (modifiers & ~Qt::ShiftModifier) == 0 ? forms::keys::kBackTab : -1;
    default:
      break;
  }
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return forms::keys::kF1 + (key - Qt::Key_F1);
  // Other keys held with Ctrl are the widget's own (word moves, Ctrl+Home ...).
  if ((modifiers & (Qt::ControlModifier | Qt::MetaModifier)) && !(modifiers & Qt::AltModifier)) return -1;
  const QString text = event.text();
  if (text.isEmpty() || text[0].unicode() < 32 || text[0].unicode() == 127) return -1;
  return key_code_of(text);
}

ControlAdapter::ControlAdapter(forms::Control& control, FormWindow& window) : control_(control), window_(window) {
  control_.set_observer(this);
}

ControlAdapter::~ControlAdapter() { detach(); }

void ControlAdapter::detach() {
  if (detached_) return;
  detached_ = true;
  if (control_.observer() == this) control_.set_observer(nullptr);
}

forms::Application& ControlAdapter::app() const { return window_.form().app(); }
forms::UserInput ControlAdapter::input() const { return forms::UserInput(app()); }

void ControlAdapter::init(QWidget* widget) {
  widget_ = widget;
  widget_->setProperty(kWindowlessProperty, windowless());
  widget_->setObjectName(QString::fromStdString(control_.display_name()));
  watch(widget_);
}

void ControlAdapter::watch(QWidget* part) { part->installEventFilter(this); }

void ControlAdapter::model_changed(forms::Control&, forms::Change what) {
  if (detached_) return;
  if (handling_ > 0) {
    // Two kinds of change kept at once are shown as a whole.
    kept_ = kept_ && *kept_ != what ? forms::Change::Other : what;
    return;
  }
  if (!widget_) {
    sync(what);
    return;
  }
  const QSignalBlocker block(widget_);
  sync_common(what);
  sync(what);
}

ControlAdapter::Handling::Handling(ControlAdapter* adapter) : adapter_(adapter) {
  if (adapter_) ++adapter_->handling_;
}

ControlAdapter::Handling::~Handling() {
  if (adapter_ && --adapter_->handling_ == 0) adapter_->show_kept_changes();
}

void ControlAdapter::show_after_event(std::function<void()> show) {
  if (detached_) return;
  if (handling_ > 0) {
    kept_shows_.push_back(std::move(show));
    return;
  }
  show();
}

void ControlAdapter::show_kept_changes() {
  std::optional<forms::Change> what;
  what.swap(kept_);
  std::vector<std::function<void()>> shows;
  shows.swap(kept_shows_);
  if (detached_) return;
  if (what) model_changed(control_, *what);
  for (auto& show : shows) {
    if (detached_) return;
    show();
  }
}

void ControlAdapter::control_destroyed(forms::Control&) {
  window_.forget(control_);
  detach();
  if (widget_) {
    widget_->hide();
    widget_->deleteLater();
    widget_ = nullptr;
  }
}

void ControlAdapter::place() {
  if (detached_ || !widget_) return;
  QWidget* parent = window_.canvas();
  if (forms::Control* container = control_.container())
    if (ControlAdapter* holder = window_.adapter_of(*container); holder && holder->child_area())
      parent = holder->child_area();
  if (widget_->parentWidget() != parent) {
    widget_->setParent(parent);
    if (windowless()) stack_below_windowed();
    widget_->setVisible(control_.visible());
  }
  widget_->setGeometry(px(control_.left()), px(control_.top()), std::max(px(control_.width()), 0),
                       std::max(px(control_.height()), 0));
}

// Labels and images have no window of their own on the desktop the program was
// made for: they are drawn beneath every box, button and list of their container,
// which matters where a caption overlaps the box below it.
void ControlAdapter::stack_below_windowed() {
  for (QObject* sibling : widget_->parentWidget()->children()) {
    auto* other = qobject_cast<QWidget*>(sibling);
    if (other && other != widget_ && !other->property(kWindowlessProperty).toBool()) {
      widget_->stackUnder(other);
      return;
    }
  }
}

void ControlAdapter::sync_common(forms::Change what) {
  if (changed(what, forms::Change::Geometry)) place();
  if (changed(what, forms::Change::Visible)) widget_->setVisible(control_.visible());
  if (changed(what, forms::Change::Enabled)) widget_->setEnabled(control_.enabled());
  const QString tip = to_qt(control_.tool_tip);
  if (widget_->toolTip() != tip) widget_->setToolTip(tip);
  apply_font();
}

// The design's font at the design's size, in the program's own faces.
void ControlAdapter::apply_font() {
  const QString key = QString::fromStdString(control_.font_name) + QLatin1Char('/') +
                      QString::number(control_.font_size) + (control_.font_bold ? QStringLiteral("b") : QString()) +
                      (control_.font_underline ? QStringLiteral("u") : QString());
  if (key == font_key_) return;
  font_key_ = key;
  widget_->setFont(program_font(control_.font_name, control_.font_size, control_.font_bold, control_.font_underline));
}

void ControlAdapter::apply_colors(QWidget* target, Paint paint) {
  QPalette palette = target->palette();
  const QColor fore = qt_color(control_.fore_color());
  const QColor face = control_.has_back_color() ? qt_color(control_.back_color()) : qt_color(window_.form().back_color);
  // The control's text colour is its enabled look; disabled, it is greyed as every disabled control is.
  auto set_text = [&](QPalette::ColorRole role) {
    palette.setColor(QPalette::Active, role, fore);
    palette.setColor(QPalette::Inactive, role, fore);
  };
  switch (paint) {
    case Paint::Face:
    case Paint::TransparentFace:
      palette.setColor(QPalette::Window, face);
      set_text(QPalette::WindowText);
      set_text(QPalette::Text);
      set_text(QPalette::ButtonText);
      target->setAutoFillBackground(paint == Paint::Face);
      break;
    case Paint::Field:
    case Paint::TextField:
      palette.setColor(QPalette::Base, qt_color(control_.back_color()));
      set_text(QPalette::Text);
      set_text(QPalette::WindowText);
      // Without the focus a text box keeps its selection but does not show it.
      if (paint == Paint::TextField) {
        palette.setColor(QPalette::Inactive, QPalette::Highlight, qt_color(control_.back_color()));
        palette.setColor(QPalette::Inactive, QPalette::HighlightedText, fore);
      }
      break;
    case Paint::Native:
      break;
  }
  target->setPalette(palette);
}

bool ControlAdapter::handles_key(const QKeyEvent&, int code) const { return code >= 0; }

bool ControlAdapter::route_key(QKeyEvent& event) {
  // An Alt combination that the menu bar left goes nowhere; the widget would
  // type it, or act on it as on the key without Alt. Alt with an arrow or the
  // like stays with the widget (Alt+Down opens a list).
  if (alt_held(event.modifiers())) {
    const QKeyEvent plain(event.type(), event.key(), event.modifiers() & ~Qt::AltModifier, event.text());
    return !event.text().isEmpty() || model_key_code(plain) >= 0;
  }
  const int code = model_key_code(event);
  if (!handles_key(event, code)) return false;
  before_key();
  if (detached_) return true;
  input().key(control_, code);
  if (!detached_) after_key();
  return true;
}

// A middle click pastes the X selection through the model, where the mouse is.
bool ControlAdapter::middle_click(QObject* watched, QEvent* event) {
  auto* mouse = static_cast<QMouseEvent*>(event);
  if (mouse->button() != Qt::MiddleButton || !watched->isWidgetType()) return false;
  auto* part = static_cast<QWidget*>(watched);
  const QPoint at = mouse->position().toPoint();
  const std::optional<int> caret = caret_at(*part, at);
  if (!caret) return false;
  event->accept();
  if (event->type() != QEvent::MouseButtonRelease || !part->rect().contains(at)) return true;
  input().paste_selection(control_, *caret);
  if (!detached_) after_key();
  return true;
}

bool ControlAdapter::eventFilter(QObject* watched, QEvent* event) {
  if (detached_) return false;
  const bool mouse_button = event->type() == QEvent::MouseButtonPress ||
                            event->type() == QEvent::MouseButtonRelease ||
                            event->type() == QEvent::MouseButtonDblClick;
  if (mouse_button && middle_click(watched, event)) return true;
  switch (event->type()) {
    case QEvent::FocusIn: {
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) break;
      if (window_.desktop().moving_focus() || app().focused() == &control_) break;
      input().focus(control_);
      break;
    }
    case QEvent::KeyPress:
      return route_key(*static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress:
      if (!click_on_release || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) break;
      skip_release_ = false;
      if (consume_mouse) {
        event->accept();
        return true;
      }
      break;
    case QEvent::MouseButtonRelease: {
      if (!click_on_release) break;
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton) break;
      auto* source = static_cast<QWidget*>(watched);
      const bool inside = source->rect().contains(mouse->position().toPoint());
      if (inside && !skip_release_) input().click(control_);
      skip_release_ = false;
      if (consume_mouse) {
        event->accept();
        return true;
      }
      break;
    }
    case QEvent::MouseButtonDblClick:
      if (!click_on_release || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) break;
      // The second press of a double-click: its release is no click of its own.
      skip_release_ = true;
      input().second_click(control_);
      if (consume_mouse) {
        event->accept();
        return true;
      }
      break;
    default:
      break;
  }
  return false;
}

}  // namespace qtui
