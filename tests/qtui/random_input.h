#pragma once
// Random input through the real widgets: clicks (middle clicks too), double
// clicks, drags, wheel turns, keys, text dropped from another program, and
// the clipboard and the X selection as other programs leave them (holding
// text, empty, or owned by nobody) go to whatever window is on top (a popup menu, a message
// box, a modal window, else the active window) as the window system delivers
// them, so modal windows block, popups close and shortcuts fire as for a
// person. Each action is chosen from a seeded generator; each schedules the
// next before it runs, so the run goes on inside every nested event loop
// (modal windows, message boxes, menus, the program's own DoEvents).
// Outside programs, the printer, file dialogs and pauses are answered through
// the desktop's test hooks: no program starts, nothing prints, no dialog waits.
// The folder and drive lists are left alone, so every file the run opens,
// saves or deletes is in its own folder.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <QtTest/QTest>

#include "forms/application.h"
#include "forms/form.h"
#include "qt_test_support.h"
#include "qtui/qt_desktop.h"
#include "qtui/qt_program.h"
#include "random_input_log.h"

namespace qtui_test {

class RandomInput : public QObject {
 public:
  RandomInput(std::uint64_t seed, long actions, const TempAppDir& dir)
      : random_(seed), actions_(actions), dir_(dir) {}

  /// Runs the program until every action is done, starting it again whenever it ends.
  /// Returns the number of starts.
  int run() {
    int starts = 0;
    while (RandomInputLog::instance().count() < actions_) {
      ++starts;
      start_program();
      QApplication::exec();
      ++generation_;
      program_.reset();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return starts;
  }

 private:
  // ---- the program and the hooks that answer for the world outside ----

  void start_program() {
    RandomInputLog::instance().action("start the program");
    program_ = std::make_unique<qtui::QtProgram>(dir_.path());
    qtui::DesktopTestHooks& hooks = program_->desktop().test_hooks;
    hooks.file_dialog = [this](const forms::FileDialogRequest& request) { return answer_file_dialog(request); };
    hooks.launch = [this](const forms::LaunchRequest& request) {
      const auto status = static_cast<forms::LaunchStatus>(pick(4));
      RandomInputLog::instance().note("launch " + request.program + " -> " + std::to_string(static_cast<int>(status)));
      return forms::LaunchResult(status, status == forms::LaunchStatus::Failed ? "Permission denied" : "");
    };
    hooks.print = [this](const std::vector<std::string>& lines) {
      const bool printed = pick(10) > 0;
      RandomInputLog::instance().note("print " + std::to_string(lines.size()) + " lines -> " + (printed ? "ok" : "fails"));
      return printed;
    };
    // The pause lets the program paint but keeps the user's input waiting, so
    // no action is taken inside it.
    hooks.pause = [this](double) {
      ++pausing_;
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
      --pausing_;
    };
    program_->start();
    schedule(generation_);
  }

  forms::FileDialogResult answer_file_dialog(const forms::FileDialogRequest& request) {
    forms::FileDialogResult result;
    if (finishing_ || pick(3) == 0) {
      RandomInputLog::instance().note("file dialog: cancel");
      return result;
    }
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path()))
      if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    std::string name;
    if (!names.empty() && pick(2) == 0) {
      name = names[static_cast<std::size_t>(pick(static_cast<int>(names.size())))];
    } else {
      name = "random" + std::to_string(pick(5)) + extension_of(request.filter);
    }
    result.cancelled = false;
    result.file = disk::FilePath::on_disk((std::filesystem::path(dir_.path()) / name).string());
    RandomInputLog::instance().note("file dialog: " + name);
    return result;
  }

  // One of the filter's patterns ("Text (*.txt)|*.txt|All Files (*.*)|*.*").
  std::string extension_of(const std::string& filter) {
    std::vector<std::string> patterns;
    std::size_t start = 0;
    for (int field = 0; start <= filter.size(); ++field) {
      const std::size_t bar = filter.find('|', start);
      const std::string part = filter.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
      if (field % 2 == 1 && part.rfind("*.", 0) == 0 && part != "*.*") patterns.push_back(part.substr(1));
      if (bar == std::string::npos) break;
      start = bar + 1;
    }
    if (patterns.empty()) return ".txt";
    return patterns[static_cast<std::size_t>(pick(static_cast<int>(patterns.size())))];
  }

  // ---- the chain of actions ----

  void schedule(int generation) {
    QTimer::singleShot(0, this, [this, generation] { tick(generation); });
  }

  void tick(int generation) {
    if (generation != generation_ || !program_) return;
    if (finishing_) return finish();
    schedule(generation);
    // Inside a pause, or inside the program's own DoEvents while nothing new
    // opened, a person could do nothing more than the queued input allows:
    // only now and then does an action go in there.
    QWidget* top = top_widget();
    if (pausing_ > 0) return;
    if (depth_ > 0 && top == tops_.back() && pick(4) != 0) return;
    if (RandomInputLog::instance().count() >= actions_) {
      finishing_ = true;
      return;
    }
    ++depth_;
    tops_.push_back(top);
    act(top);
    tops_.pop_back();
    --depth_;
  }

  // Ends the program as the desktop does when it quits; message boxes that
  // open on the way out are answered.
  void finish() {
    if (!program_) return;
    qtui::QtDesktop& desktop = program_->desktop();
    desktop.test_hooks.message_box = [](const std::string&, forms::MessageKind kind) {
      return kind == forms::MessageKind::Ok ? forms::Answer::Ok : forms::Answer::No;
    };
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->reject();
    desktop.quit();
    QCoreApplication::exit(0);
    schedule(generation_);
  }

  static QWidget* top_widget() {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (QWidget* active = QApplication::activeWindow()) return active;
    QWidget* last = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->windowHandle()) last = w;
    return last;
  }

  void act(QWidget* top) {
    RandomInputLog& log = RandomInputLog::instance();
    if (stranded(top)) return;
    if (!top || !top->windowHandle()) {
      log.action("no window to act on");
      return;
    }
    if (auto* box = qobject_cast<QMessageBox*>(top); box && pick(3) > 0) {
      const QList<QAbstractButton*> buttons = box->buttons();
      if (!buttons.isEmpty()) {
        QAbstractButton* button = buttons[pick(static_cast<int>(buttons.size()))];
        log.action("answer \"" + box->text().left(60).toStdString() + "\" with " + button->text().toStdString());
        press_and_release(top, window_point(top, button, centre(button)), Qt::LeftButton, Qt::NoModifier);
        return;
      }
    }
    // The longer a window has had the actions, the likelier it is closed, so
    // the run moves on through the program rather than staying in one window.
    actions_here_ = top == last_top_ ? actions_here_ + 1 : 0;
    last_top_ = top;
    if (pick(400) < actions_here_) {
      log.action("close " + name_of(top));
      top->close();
      return;
    }
    const int roll = pick(100);
    if (roll < 40) return key(top);
    if (roll < 44) return set_clipboard(QClipboard::Clipboard);
    if (roll < 46) return set_clipboard(QClipboard::Selection);
    QWidget* target = pick_widget(top);
    const QPoint at = point_in(target);
    if (roll < 72) return click_at(top, target, at, pick(10) == 0 ? Qt::RightButton : Qt::LeftButton, modifiers());
    if (roll < 76) return click_at(top, target, at, Qt::MiddleButton, Qt::NoModifier);
    if (roll < 85) return double_click(top, target, at);
    if (roll < 92) return wheel(top, target, at);
    if (roll < 95) return drop(top, target, at);
    drag(top, target, at);
  }

  // A person is stranded when the program shows no window it can use while it
  // neither ends nor leaves its modal loop: that is a hang too.
  bool stranded(QWidget* top) {
    const auto& modal = program_->app().modal_stack();
    const bool waiting_unseen = !modal.empty() && !QApplication::activeModalWidget() && !QApplication::activePopupWidget();
    const bool no_window = !top || !top->windowHandle();
    stranded_for_ = waiting_unseen || no_window ? stranded_for_ + 1 : 0;
    if (stranded_for_ < 100) return false;
    ADD_FAILURE() << (no_window ? "no window to act on" : "a modal loop runs with no window to answer it: ") +
                         (modal.empty() ? std::string() : modal.back()->name());
    RandomInputLog::instance().dump();
    finishing_ = true;
    return true;
  }

  // ---- mouse ----

  QWidget* pick_widget(QWidget* top) {
    const std::vector<QWidget*> out_of_reach = folder_lists();
    std::vector<QWidget*> shown{top};
    for (QWidget* w : top->findChildren<QWidget*>()) {
      if (!w->isVisible() || !w->isEnabled() || w->isWindow() || w->width() <= 0 || w->height() <= 0) continue;
      if (inside_any(w, out_of_reach)) continue;
      const QRect area(w->mapTo(top, QPoint(0, 0)), w->size());
      if (area.intersects(top->rect())) shown.push_back(w);
    }
    return shown[static_cast<std::size_t>(pick(static_cast<int>(shown.size())))];
  }

  QPoint point_in(const QWidget* w) {
    if (pick(2) == 0) return centre(w);
    return QPoint(pick(std::max(w->width(), 1)), pick(std::max(w->height(), 1)));
  }

  static QPoint centre(const QWidget* w) { return QPoint(w->width() / 2, w->height() / 2); }

  Qt::KeyboardModifiers modifiers() {
    const int roll = pick(12);
    return roll == 0 ? Qt::ShiftModifier : roll == 1 ? Qt::ControlModifier : Qt::NoModifier;
  }

  // The window's point of a point of one of its widgets, kept inside the window.
  static QPoint window_point(QWidget* top, QWidget* target, QPoint at) {
    const QPoint p = target == top ? at : target->mapTo(top, at);
    return QPoint(std::clamp(p.x(), 0, std::max(top->width() - 1, 0)), std::clamp(p.y(), 0, std::max(top->height() - 1, 0)));
  }

  void mouse(QWidget* top, QPoint p, Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
             Qt::KeyboardModifiers mods) {
    QPointer<QWindow> window = top->windowHandle();
    if (!window) return;
    qt_handleMouseEvent(window, p, window->mapToGlobal(p), state, button, type, mods, timestamp_);
  }

  void click_at(QWidget* top, QWidget* target, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers mods) {
    const QPoint p = window_point(top, target, at);
    const char* kind = button == Qt::RightButton ? "right-click " : button == Qt::MiddleButton ? "middle-click " : "click ";
    RandomInputLog::instance().action(kind + describe(top, target, p, mods));
    press_and_release(top, p, button, mods);
  }

  void press_and_release(QWidget* top, QPoint p, Qt::MouseButton button, Qt::KeyboardModifiers mods) {
    QPointer<QWidget> guard(top);
    timestamp_ += 1000;  // no two clicks make a double click
    mouse(top, p, button, button, QEvent::MouseButtonPress, mods);
    if (guard) mouse(top, p, Qt::NoButton, button, QEvent::MouseButtonRelease, mods);
  }

  void double_click(QWidget* top, QWidget* target, QPoint at) {
    const QPoint p = window_point(top, target, at);
    RandomInputLog::instance().action("double-click " + describe(top, target, p, Qt::NoModifier));
    QPointer<QWidget> guard(top);
    timestamp_ += 1000;
    for (int i = 0; i < 2 && guard; ++i) {
      mouse(top, p, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, Qt::NoModifier);
      if (guard) mouse(top, p, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease, Qt::NoModifier);
      timestamp_ += 20;
    }
  }

  void drag(QWidget* top, QWidget* target, QPoint at) {
    const QPoint from = window_point(top, target, at);
    const QPoint to = window_point(top, top, QPoint(pick(std::max(top->width(), 1)), pick(std::max(top->height(), 1))));
    RandomInputLog::instance().action("drag " + describe(top, target, from, Qt::NoModifier) + " to " +
                                      std::to_string(to.x()) + "," + std::to_string(to.y()));
    QPointer<QWidget> guard(top);
    timestamp_ += 1000;
    mouse(top, from, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, Qt::NoModifier);
    for (int step = 1; step <= 3 && guard; ++step) {
      timestamp_ += 30;
      mouse(top, from + (to - from) * step / 3, Qt::LeftButton, Qt::NoButton, QEvent::MouseMove, Qt::NoModifier);
    }
    if (guard) mouse(top, to, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease, Qt::NoModifier);
  }

  // A wheel turn goes to the widget under the pointer, as the window system sends it.
  void wheel(QWidget* top, QWidget* target, QPoint at) {
    const QPoint p = window_point(top, target, at);
    QWidget* under = top->childAt(p);
    if (!under) under = top;
    const int notches = (pick(2) == 0 ? -1 : 1) * (1 + pick(3));
    RandomInputLog::instance().action("wheel " + std::to_string(notches) + " on " + describe(top, under, p, Qt::NoModifier));
    const QPointF local = under->mapFrom(top, p);
    QWheelEvent event(local, under->mapToGlobal(local), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(under, &event);
  }

  // Text dragged in from another program and dropped on the widget under the
  // pointer, as the window system hands a drop over.
  void drop(QWidget* top, QWidget* target, QPoint at) {
    const QPoint p = window_point(top, target, at);
    QPointer<QWidget> under = top->childAt(p);
    if (!under) under = top;
    RandomInputLog::instance().action("drop text on " + describe(top, under, p, Qt::NoModifier));
    QMimeData data;
    data.setText(QStringLiteral("12.5\ndropped"));
    const QPoint local = under->mapFrom(top, p);
    QDragEnterEvent enter(local, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(under, &enter);
    if (!under || !enter.isAccepted()) return;
    QDragMoveEvent move(local, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(under, &move);
    if (!under) return;
    QDropEvent dropped(QPointF(local), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(under, &dropped);
  }

  // The widgets of the folder and drive lists of every loaded window.
  std::vector<QWidget*> folder_lists() const {
    std::vector<QWidget*> lists;
    for (forms::Form* form : program_->app().loaded_forms()) {
      qtui::FormWindow* window = program_->desktop().window_of(*form);
      if (!window) continue;
      for (forms::Control* c : form->controls()) {
        if (c->kind() != forms::ControlKind::DirListBox && c->kind() != forms::ControlKind::DriveListBox) continue;
        if (qtui::ControlAdapter* a = window->adapter_of(*c); a && a->widget()) lists.push_back(a->widget());
      }
    }
    return lists;
  }

  static bool inside_any(const QWidget* w, const std::vector<QWidget*>& parents) {
    for (const QWidget* p = w; p; p = p->parentWidget())
      if (std::find(parents.begin(), parents.end(), p) != parents.end()) return true;
    return false;
  }

  // ---- keys ----

  struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    const char* text;  // as the window system gives it: Ctrl+letter is the control character
    const char* name;
  };

  void key(QWidget* top) {
    // Keys in a folder or drive list could walk out of the run's folder: Tab moves on.
    if (QWidget* focus = QApplication::focusWidget(); focus && inside_any(focus, folder_lists())) {
      RandomInputLog::instance().action("key Tab out of " + name_of(focus));
      return send_key(top, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    }
    static const Key kKeys[] = {
        {Qt::Key_Return, Qt::NoModifier, "\r", "Enter"},
        {Qt::Key_Tab, Qt::NoModifier, "\t", "Tab"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "", "Shift+Tab"},
        {Qt::Key_Escape, Qt::NoModifier, "\x1b", "Escape"},
        {Qt::Key_Backspace, Qt::NoModifier, "\b", "Backspace"},
        {Qt::Key_Delete, Qt::NoModifier, "\x7f", "Delete"},
        {Qt::Key_Left, Qt::NoModifier, "", "Left"},
        {Qt::Key_Right, Qt::NoModifier, "", "Right"},
        {Qt::Key_Up, Qt::NoModifier, "", "Up"},
        {Qt::Key_Down, Qt::NoModifier, "", "Down"},
        {Qt::Key_Home, Qt::NoModifier, "", "Home"},
        {Qt::Key_End, Qt::ShiftModifier, "", "Shift+End"},
        {Qt::Key_PageDown, Qt::NoModifier, "", "PageDown"},
        {Qt::Key_PageUp, Qt::NoModifier, "", "PageUp"},
        {Qt::Key_Space, Qt::NoModifier, " ", "Space"},
        {Qt::Key_V, Qt::ControlModifier, "\x16", "Ctrl+V"},
        {Qt::Key_C, Qt::ControlModifier, "\x03", "Ctrl+C"},
        {Qt::Key_X, Qt::ControlModifier, "\x18", "Ctrl+X"},
        {Qt::Key_Z, Qt::ControlModifier, "\x1a", "Ctrl+Z"},
        {Qt::Key_Y, Qt::ControlModifier, "\x19", "Ctrl+Y"},
        {Qt::Key_A, Qt::ControlModifier, "\x01", "Ctrl+A"},
        {Qt::Key_Insert, Qt::ShiftModifier, "", "Shift+Insert"},
        {Qt::Key_Insert, Qt::ControlModifier, "", "Ctrl+Insert"},
        {Qt::Key_Delete, Qt::ShiftModifier, "", "Shift+Delete"},
        {Qt::Key_F, Qt::AltModifier, "f", "Alt+F"},
        {Qt::Key_X, Qt::AltModifier, "x", "Alt+X"},
        {Qt::Key_E, Qt::AltModifier | Qt::ShiftModifier, "E", "Alt+Shift+E"},
        {Qt::Key_Down, Qt::AltModifier, "", "Alt+Down"},
        {Qt::Key_K, Qt::ControlModifier, "\x0b", "Ctrl+K"},
        {Qt::Key_H, Qt::ControlModifier, "\b", "Ctrl+H"},
        {Qt::Key_M, Qt::ControlModifier, "\r", "Ctrl+M"},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "\x1a", "Ctrl+Shift+Z"},
        {Qt::Key_Paste, Qt::NoModifier, "", "Paste"},
        {Qt::Key_Copy, Qt::NoModifier, "", "Copy"},
        {Qt::Key_Cut, Qt::NoModifier, "", "Cut"},
        {Qt::Key_F18, Qt::NoModifier, "", "F18"},
        {Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier, "", "Ctrl+Shift+Insert"},
        {Qt::Key_Period, Qt::NoModifier, ".", "."},
        {Qt::Key_Minus, Qt::NoModifier, "-", "-"},
        {Qt::Key_Comma, Qt::NoModifier, ",", ","},
        {Qt::Key_Semicolon, Qt::NoModifier, ";", ";"},
        {Qt::Key_E, Qt::NoModifier, "e", "e"},
    };
    constexpr int kNamed = static_cast<int>(std::size(kKeys));
    const int roll = pick(kNamed + 12 + 16);
    Key k{};
    std::string text;
    if (roll < kNamed) {
      k = kKeys[roll];
      text = k.text;
    } else if (roll < kNamed + 12) {
      const int f = roll - kNamed;
      k = {static_cast<Qt::Key>(Qt::Key_F1 + f), Qt::NoModifier, "", ""};
      text.clear();
      RandomInputLog::instance().action("key F" + std::to_string(f + 1) + " in " + name_of(top));
      return send_key(top, k.key, k.mods, QString());
    } else if (pick(2) == 0) {
      const char c = static_cast<char>('0' + pick(10));
      k = {static_cast<Qt::Key>(Qt::Key_0 + (c - '0')), Qt::NoModifier, "", ""};
      text = std::string(1, c);
    } else {
      const int letter = pick(26);
      const bool upper = pick(4) == 0;
      k = {static_cast<Qt::Key>(Qt::Key_A + letter), upper ? Qt::ShiftModifier : Qt::NoModifier, "", ""};
      text = std::string(1, static_cast<char>((upper ? 'A' : 'a') + letter));
    }
    RandomInputLog::instance().action("key " + (k.name && *k.name ? std::string(k.name) : text) + " in " +
                                      name_of(top) + focus_name());
    send_key(top, k.key, k.mods, QString::fromLatin1(text.data(), static_cast<int>(text.size())));
  }

  void send_key(QWidget* top, Qt::Key key, Qt::KeyboardModifiers mods, const QString& text) {
    QPointer<QWindow> window = top->windowHandle();
    if (!window) return;
    qt_handleKeyEvent(window, QEvent::KeyPress, key, mods, text);
    if (window) qt_handleKeyEvent(window, QEvent::KeyRelease, key, mods, text);
  }

  // The clipboard or the X selection as other programs leave it: numbers,
  // rows of a table, line breaks of every kind, characters the program's
  // code page lacks, long text, nothing, or no owner at all.
  void set_clipboard(QClipboard::Mode mode) {
    static const char* const kTexts[] = {
        "12.5", "2;abc", "-0.000123E+05", "1\t2\t3\r4\t5\t6\r", "first line\nsecond line\n", "a\r\nb\rc\n",
        ("\xc2\xb5V \xc2\xb1 0.5 \xc2\xb0" "C"), "\xe2\x9c\x93 \xce\xa9 \xe2\x89\xa4 \xe2\x82\xac", "\xc2\xa0 non-breaking",
        "", "99999999999999999999999999999", "=1+1", "\"quoted\", text",
    };
    constexpr int kCount = static_cast<int>(std::size(kTexts));
    const char* where = mode == QClipboard::Selection ? "selection" : "clipboard";
    const int roll = pick(kCount + 2);
    if (roll == kCount + 1) {
      RandomInputLog::instance().action(std::string(where) + " owned by nobody");
      QGuiApplication::clipboard()->clear(mode);
      return;
    }
    QString text;
    std::string shown;
    if (roll < kCount) {
      text = QString::fromUtf8(kTexts[roll]);
      shown = kTexts[roll];
    } else {
      for (int i = 0; i < 400; ++i) text += QChar(u'a' + i % 26);
      shown = "400 letters";
    }
    for (char& c : shown)
      if (c == '\r' || c == '\n' || c == '\t') c = ' ';
    RandomInputLog::instance().action(std::string(where) + " \"" + shown + "\"");
    QGuiApplication::clipboard()->setText(text, mode);
  }

  // ---- names for the log ----

  static std::string name_of(const QWidget* w) {
    if (!w) return "?";
    const QString name = w->objectName();
    return (name.isEmpty() ? std::string(w->metaObject()->className()) : name.toStdString());
  }

  static std::string focus_name() {
    QWidget* focus = QApplication::focusWidget();
    return focus ? " (focus " + name_of(focus) + ")" : std::string();
  }

  static std::string describe(const QWidget* top, const QWidget* target, QPoint p, Qt::KeyboardModifiers mods) {
    std::string text = name_of(top) + "/" + name_of(target) + " at " + std::to_string(p.x()) + "," + std::to_string(p.y());
    if (mods & Qt::ShiftModifier) text += " with Shift";
    if (mods & Qt::ControlModifier) text += " with Ctrl";
    return text;
  }

  int pick(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(random_); }

  std::mt19937_64 random_;
  long actions_;
  const TempAppDir& dir_;
  std::unique_ptr<qtui::QtProgram> program_;
  std::vector<QWidget*> tops_;
  QPointer<QWidget> last_top_;
  int actions_here_ = 0;
  int stranded_for_ = 0;
  int generation_ = 0;
  int depth_ = 0;
  int pausing_ = 0;
  bool finishing_ = false;
  int timestamp_ = 1000;
};

}  // namespace qtui_test
