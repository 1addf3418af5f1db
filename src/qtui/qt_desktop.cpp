#include "qtui/qt_desktop.h"

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QMessageBox>
#include <QPixmapCache>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include "forms/application.h"
#include "forms/program_start.h"
#include "qtui/adapters/control_adapter.h"
#include "qtui/file_dialog.h"
#include "qtui/form_window.h"
#include "qtui/print_document.h"
#include "qtui/qt_program.h"
#include "qtui/text_convert.h"
#include "qtui/title_room.h"

namespace qtui {

// Qt's style paints the pieces of a control (a grid's header, a button's
// face) once and keeps them in the pixmap cache under a name made from the
// control's palette; every window brings palettes of its own, so every
// opening names its pieces anew. This Qt keeps every name the cache was ever
// given, even once the piece is dropped or the cache is cleared, so a window
// opened and closed over and over would make the program grow without end.
// With no room in the cache nothing is kept: each piece is painted afresh,
// which costs the program's small windows nothing one can measure.
QtDesktop::QtDesktop() {
  clock_.start();
  QPixmapCache::setCacheLimit(0);
}

QtDesktop::~QtDesktop() {
  release_windows();
  if (pointer_overridden_) QGuiApplication::restoreOverrideCursor();
}

// ---- message boxes, beep, pointer ----

forms::Answer QtDesktop::show_message_box(const std::string& text, forms::MessageKind kind) {
  message_log.push_back(text);
  if (test_hooks.message_box) return test_hooks.message_box(text, kind);
  const bool question = kind == forms::MessageKind::YesNoQuestion;
  QMessageBox box(question ? QMessageBox::Question : QMessageBox::NoIcon, QString::fromUtf8(kProgramName),
                  to_qt_lines(text), question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                  window_below(nullptr));
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  make_room_for_title(box);
  if (test_hooks.message_box_shown) test_hooks.message_box_shown(box);
  const NestedLoop nested(*this);
  const int result = box.exec();
  box.hide();
  activate_active_window();
  if (!question) return forms::Answer::Ok;
  return result == QMessageBox::Yes ? forms::Answer::Yes : forms::Answer::No;
}

void QtDesktop::beep() {
  ++beeps;
  QApplication::beep();
}

void QtDesktop::set_pointer(forms::Pointer p) {
  if (p == forms::Pointer::Default || p == forms::Pointer::Arrow) {
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    pointer_overridden_ = false;
    return;
  }
  const QCursor cursor(p == forms::Pointer::Hourglass ? Qt::WaitCursor : Qt::WhatsThisCursor);
  if (pointer_overridden_) {
    QGuiApplication::changeOverrideCursor(cursor);
  } else {
    QGuiApplication::setOverrideCursor(cursor);
    pointer_overridden_ = true;
  }
}

// ---- clock, date, screen ----

double QtDesktop::clock_seconds() { return static_cast<double>(clock_.nsecsElapsed()) / 1e9; }

// Paints and timers still run, but the user's clicks and keys wait until the pause is over.
void QtDesktop::pause(double seconds) {
  const NestedLoop nested(*this);
  if (test_hooks.pause) return test_hooks.pause(seconds);
  QElapsedTimer timer;
  timer.start();
  const qint64 total = static_cast<qint64>(seconds * 1000);
  while (timer.elapsed() < total) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QThread::msleep(static_cast<unsigned long>(std::min<qint64>(10, std::max<qint64>(total - timer.elapsed(), 0))));
  }
}

std::string QtDesktop::short_date() { return from_qt(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat)); }

namespace {
QRect available_screen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
}
}  // namespace

int QtDesktop::screen_width() { return available_screen().width() * 15; }
int QtDesktop::screen_height() { return available_screen().height() * 15; }

// ---- clipboard ----

void QtDesktop::clipboard_clear() { QGuiApplication::clipboard()->clear(); }

void QtDesktop::clipboard_set_text(const std::string& text) { QGuiApplication::clipboard()->setText(to_qt(text)); }

namespace {
// Other programs on Linux end lines with LF alone; the program splits rows at CR.
std::string desktop_text(QClipboard::Mode mode) {
  std::string text = from_qt(QGuiApplication::clipboard()->text(mode));
  if (text.find('\r') != std::string::npos) return text;
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}
}  // namespace

std::string QtDesktop::clipboard_text() { return desktop_text(QClipboard::Clipboard); }

std::string QtDesktop::selection_text() {
  if (!QGuiApplication::clipboard()->supportsSelection()) return {};
  return desktop_text(QClipboard::Selection);
}

void QtDesktop::clipboard_set_picture(const std::string& png_bytes) {
  QImage image;
  if (image.loadFromData(reinterpret_cast<const uchar*>(png_bytes.data()), static_cast<int>(png_bytes.size()), "PNG"))
    QGuiApplication::clipboard()->setImage(image);
}

// ---- printer ----

forms::DefaultPrinter QtDesktop::default_printer() {
  if (test_hooks.print || !test_hooks.print_to_pdf.empty() || !test_hooks.printer_queue.empty()) return {};
  return judge_default_printer(test_hooks.printers ? test_hooks.printers() : system_printers());
}

void QtDesktop::print_line(const std::string& line) { print_lines_.push_back(line); }

// A job that cannot be printed, or that the printing system refuses, is said so
// in the program's own message box.
void QtDesktop::end_document() {
  std::vector<std::string> lines;
  lines.swap(print_lines_);
  bool printed = false;
  if (test_hooks.print) {
    printed = test_hooks.print(lines);
  } else if (!test_hooks.print_to_pdf.empty()) {
    printed = print_to_pdf(lines, to_qt(test_hooks.print_to_pdf), test_hooks.pdf_printable_margin);
  } else {
    printed = print_on_printer(lines, to_qt(test_hooks.printer_queue)) == PrintOutcome::Printed;
  }
  if (!printed) message_box("The document could not be printed on the default printer.", forms::MessageKind::Ok);
}

// ---- file dialog, outside programs ----

forms::FileDialogResult QtDesktop::show_file_dialog(const forms::FileDialogRequest& request) {
  if (test_hooks.file_dialog) return test_hooks.file_dialog(request);
  const NestedLoop nested(*this);
  // The start folder is found on disk as every name the program holds is, so
  // a folder whose name the code page cannot show still opens.
  QString start_folder;
  if (!request.initial_dir.empty())
    start_folder = app_ ? QFile::decodeName(QByteArray::fromStdString(app_->files.disk_path(request.initial_dir)))
                        : to_qt(request.initial_dir.shown);
  return run_file_dialog(request, start_folder, window_below(nullptr));
}

// The names are the file system's bytes and go to the program unchanged (a
// name that is not UTF-8 could not pass through QString).
forms::LaunchResult QtDesktop::launch(const forms::LaunchRequest& request) {
  if (test_hooks.launch) return test_hooks.launch(request);
  forms::StartedProgram started = forms::start_program(request);
  if (started.running) programs_.watch(std::move(started.running), request);
  return started.result;
}

void QtDesktop::program_ended(const forms::LaunchRequest& request, const forms::ProgramEnd& end) {
  if (test_hooks.program_ended) test_hooks.program_ended(end);
  if (!quitting_ && !windows_released_) forms::tell_program_end(request, end);
}

// ---- windows ----

void QtDesktop::run_modal(forms::Form& form) {
  if (quitting_) return;
  if (test_hooks.modal_shown) test_hooks.modal_shown(form);
  if (quitting_ || !form.app().is_loaded(form) || !form.visible()) return;
  QEventLoop loop;
  modal_loops_.emplace_back(&form, &loop);
  const NestedLoop nested(*this);
  loop.exec(QEventLoop::DialogExec);
  std::erase_if(modal_loops_, [&](const auto& entry) { return entry.second == &loop; });
}

void QtDesktop::end_modal_loops(const forms::Form& form) {
  for (const auto& [owner, loop] : modal_loops_)
    if (owner == &form) loop->quit();
}

void QtDesktop::do_events() {
  const NestedLoop nested(*this);
  QCoreApplication::processEvents();
}

void QtDesktop::form_loaded(forms::Form& form) {
  app_ = &form.app();
  if (quitting_ || windows_.count(&form)) return;
  windows_[&form] = new FormWindow(form, *this);
}

void QtDesktop::form_shown(forms::Form& form) {
  if (FormWindow* w = window_of(form)) w->show_from_model();
}

void QtDesktop::form_hidden(forms::Form& form) {
  if (FormWindow* w = window_of(form)) w->hide_from_model();
  end_modal_loops(form);
  activate_active_window();
}

// The window that is on top for the program takes the keyboard when the one
// above it goes, as the owner of a closed dialog does; without a window
// manager nobody else would hand it back.
void QtDesktop::activate_active_window() {
  if (!app_ || quitting_) return;
  const forms::Form* top = app_->active_form();
  FormWindow* w = top ? window_of(*top) : nullptr;
  if (!w || !w->isVisible() || w->isActiveWindow()) return;
  ask_keyboard(*w);
  // A window manager may give the keyboard to nobody when the window above
  // goes while the request comes (openbox, now and then): once it has
  // answered, the window asks again if it still has no keyboard and no other
  // program has taken it meanwhile.
  wm_answers_.after_answer(*w, [this, target = QPointer<QWidget>(w)] {
    if (!target || !app_ || quitting_) return;
    const forms::Form* now_top = app_->active_form();
    if (!now_top || window_of(*now_top) != target.data()) return;
    // A window gone to the task bar meanwhile stays there.
    if (target->isVisible() && !target->isMinimized() && !target->isActiveWindow() && !another_program_active())
      ask_keyboard(*target);
  });
}

// The window may be in the middle of one of its own events: it is detached from
// the model and hidden now, and destroyed later (see destroy_released).
void QtDesktop::form_unloading(forms::Form& form) {
  end_modal_loops(form);
  auto it = windows_.find(&form);
  if (it == windows_.end()) return;
  FormWindow* w = it->second;
  windows_.erase(it);
  release(w);
}

void QtDesktop::release(FormWindow* window) {
  window->detach();
  window->hide_from_model();
  released_.push_back(window);
  QTimer::singleShot(0, &context_, [this] { destroy_released(); });
}

// A handler may unload its window inside a nested loop and go on afterwards
// (with DoEvents, or another window shown modally) while Qt is still delivering
// the event that started it; Qt's deleteLater would destroy the window there,
// under the handler's feet. Windows go away only outside every nested loop the
// program runs, and only when none of their widgets is inside an event.
void QtDesktop::destroy_released() {
  if (nested_loops_ > 0) return;
  std::erase_if(released_, [](FormWindow* w) {
    if (w->busy()) return false;
    delete w;
    return true;
  });
  // One still inside an event (its context menu, say) is tried again shortly.
  if (!released_.empty()) QTimer::singleShot(100, &context_, [this] { destroy_released(); });
}

QtDesktop::NestedLoop::NestedLoop(QtDesktop& desktop) : desktop_(desktop) { ++desktop_.nested_loops_; }

QtDesktop::NestedLoop::~NestedLoop() {
  if (--desktop_.nested_loops_ == 0 && !desktop_.released_.empty())
    QTimer::singleShot(0, &desktop_.context_, [d = &desktop_] { d->destroy_released(); });
}

void QtDesktop::focus_changed(forms::Control* control) {
  if (!control) return;
  FormWindow* w = window_of(control->form());
  if (!w) return;
  ControlAdapter* adapter = w->adapter_of(*control);
  if (!adapter || !adapter->focus_widget()) return;
  moving_focus_ = true;
  adapter->focus_widget()->setFocus(Qt::OtherFocusReason);
  moving_focus_ = false;
}

void QtDesktop::quit() {
  if (quitting_) return;
  quitting_ = true;
  for (const auto& entry : modal_loops_) entry.second->quit();
  for (auto& [form, w] : windows_) release(w);
  windows_.clear();
  set_pointer(forms::Pointer::Arrow);
  // exit(), not quit(): quit() would first ask every window to close, and the
  // program has already decided to end.
  QCoreApplication::exit(0);
}

void QtDesktop::release_windows() {
  windows_released_ = true;
  for (auto& [form, w] : windows_) {
    w->detach();
    delete w;
  }
  windows_.clear();
  for (FormWindow* w : released_) delete w;
  released_.clear();
  // Windows unloaded earlier wait for the event loop; let them go now.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

FormWindow* QtDesktop::window_of(const forms::Form& form) const {
  auto it = windows_.find(&form);
  return it == windows_.end() ? nullptr : it->second;
}

FormWindow* QtDesktop::window_below(const forms::Form* above) const {
  if (!app_) return nullptr;
  auto shown = [this, above](const forms::Form* form) -> FormWindow* {
    FormWindow* w = form && form != above ? window_of(*form) : nullptr;
    return w && w->isVisible() ? w : nullptr;
  };
  const std::vector<forms::Form*>& stack = app_->modal_stack();
  auto at = std::find(stack.rbegin(), stack.rend(), above);
  for (auto it = at == stack.rend() ? stack.rbegin() : std::next(at); it != stack.rend(); ++it)
    if (FormWindow* w = shown(*it)) return w;
  const std::vector<forms::Form*> loaded = app_->loaded_forms();
  for (auto it = loaded.rbegin(); it != loaded.rend(); ++it)
    if (!(*it)->modal())
      if (FormWindow* w = shown(*it)) return w;
  return nullptr;
}

}  // namespace qtui
