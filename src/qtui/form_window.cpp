#include "qtui/form_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "forms/application.h"
#include "forms/control.h"
#include "qtui/adapters/adapter_factory.h"
#include "qtui/adapters/control_adapter.h"
#include "qtui/menu_builder.h"
#include "qtui/qt_desktop.h"
#include "qtui/qt_program.h"
#include "qtui/shows_without_keyboard.h"
#include "qtui/text_convert.h"
#include "qtui/window_manager.h"

namespace qtui {

namespace {

// A window shows a title bar when it has a caption or a control box (whose
// buttons stand in the title bar), and a border to put it in.
bool has_title_bar(const forms::Form& form) {
  return form.border_style != forms::BorderStyle::None && (!form.caption().empty() || form.control_box);
}

}  // namespace

FormWindow::FormWindow(forms::Form& form, QtDesktop& desktop)
    : QWidget(nullptr), form_(form), desktop_(desktop) {
  setObjectName(QString::fromStdString(form.name()));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  canvas_ = new QWidget(this);
  canvas_->setObjectName(QStringLiteral("client_area"));
  canvas_->setAutoFillBackground(true);
  layout->addWidget(canvas_);
  fit_timer_ = new QTimer(this);
  fit_timer_->setInterval(50);
  QObject::connect(fit_timer_, &QTimer::timeout, this, [this] { check_fit(); });
  form_.set_observer(this);
  ensure_adapters();
  form_changed();
}

FormWindow::~FormWindow() {
  if (!detached_) detach();
  adapters_.clear();
}

forms::UserInput FormWindow::input() const { return forms::UserInput(form_.app()); }

ControlAdapter* FormWindow::adapter_of(const forms::Control& control) const {
  auto it = by_control_.find(&control);
  return it == by_control_.end() ? nullptr : it->second;
}

// Controls made after the window was (a window may add some in its load) get
// their adapters when it shows; containers are resolved once all exist.
void FormWindow::ensure_adapters() {
  if (detached_) return;
  std::vector<ControlAdapter*> fresh;
  bool new_menus = false;
  for (forms::Control* c : form_.controls()) {
    if (by_control_.count(c)) continue;
    std::unique_ptr<ControlAdapter> adapter = make_adapter(*c, *this);
    if (!adapter) continue;
    if (c->kind() == forms::ControlKind::Menu) new_menus = true;
    by_control_[c] = adapter.get();
    fresh.push_back(adapter.get());
    adapters_.push_back(std::move(adapter));
  }
  for (ControlAdapter* a : fresh) a->place();
  for (ControlAdapter* a : fresh) a->sync_all();
  if (new_menus) {
    QMenuBar* bar = build_menu_bar(form_, *this);
    if (menu_bar_) menu_bar_->deleteLater();
    menu_bar_ = bar;
    static_cast<QVBoxLayout*>(layout())->setMenuBar(menu_bar_);
  }
}

// A window shown modally is a dialog of the window that opened it: the window
// manager keeps it above its owner, lists it in no taskbar and takes it along
// when either is minimised, so the owner is never left waiting behind a
// hidden dialog. Its buttons are the form's, as the standard hints ask.
void FormWindow::apply_frame() {
  Qt::WindowFlags flags = form_.modal() ? Qt::Dialog : Qt::Window;
  if (form_.border_style == forms::BorderStyle::None) {
    flags |= Qt::FramelessWindowHint;
  } else {
    flags |= Qt::CustomizeWindowHint;
    if (has_title_bar(form_)) flags |= Qt::WindowTitleHint;
    if (form_.control_box) {
      flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
      if (form_.min_button) flags |= Qt::WindowMinimizeButtonHint;
      if (form_.max_button && form_.border_style == forms::BorderStyle::Sizable) flags |= Qt::WindowMaximizeButtonHint;
    }
  }
  if (windowFlags() != flags) setWindowFlags(flags);
}

int FormWindow::menu_height() const {
  if (!menu_bar_ || menu_bar_->isHidden()) return 0;
  return menu_bar_->heightForWidth(std::max(width(), 1)) > 0 ? menu_bar_->heightForWidth(std::max(width(), 1))
                                                              : menu_bar_->sizeHint().height();
}

QRect FormWindow::normal_geometry() const {
  const QSize client(std::max(px(form_.scale_width()), 1), std::max(px(form_.scale_height()), 1));
  return QRect(QPoint(px(form_.left()), px(form_.top())), QSize(client.width(), client.height() + menu_height()));
}

void FormWindow::apply_geometry() {
  if (form_.window_state() != forms::WindowState::Normal) return;
  applying_ = true;
  const QRect normal = normal_geometry();
  const bool fixed = form_.border_style == forms::BorderStyle::FixedSingle ||
                     form_.border_style == forms::BorderStyle::FixedDialog;
  if (fixed) {
    setFixedSize(normal.size());
  } else {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(normal.size());
  }
  move(normal.topLeft());
  anchor_ = normal.topLeft();
  applying_ = false;
}

// The window manager tells the frame it gave a window by no event of Qt's: the
// window is looked at until it has its frame, for two seconds at most. A
// window leaving the maximised state still shows its maximised frame, and the
// window manager gives the restored place and the restored frame in steps of
// their own: it is looked at for the whole two seconds, and afterwards stays
// where it then is.
void FormWindow::fit_when_framed(bool restoring) {
  fit_pending_ = true;
  restoring_ = restoring;
  fit_checks_ = 0;
  keep_on_screen();
  if (fit_pending_) fit_timer_->start();
}

void FormWindow::check_fit() {
  keep_on_screen();
  if (!fit_pending_ || ++fit_checks_ >= kFitChecks) {
    fit_timer_->stop();
    fit_pending_ = false;
    if (restoring_ && !isMaximized()) anchor_ = pos();
    restoring_ = false;
  }
}

// The window manager frames a window a moment after it shows, and restores a
// maximised one wherever it likes: the window is checked once its frame is
// known. Its frame goes where the program put it, moved onto the screen as
// far as needed; a window larger than the screen's available area is made to
// fit (its Resize rescales the controls). A window that cannot be moved stays
// where it was put here.
void FormWindow::keep_on_screen() {
  if (!fit_pending_ || detached_ || !isVisible() || isMinimized() || isMaximized() || isFullScreen()) return;
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QRect frame = frameGeometry(), inner = geometry();
  const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                         frame.bottom() - inner.bottom());
  // Until the window manager has framed it, a window with a title bar shows none.
  if (!restoring_ && (!margins.isNull() || windowFlags().testFlag(Qt::FramelessWindowHint) ||
                      !windowFlags().testFlag(Qt::WindowTitleHint)))
    fit_pending_ = false;
  if (area.contains(frame)) return;
  const QSize outer = frame.size().boundedTo(area.size());
  const QPoint at(std::clamp(frame.x(), area.left(), area.left() + area.width() - outer.width()),
                  std::clamp(frame.y(), area.top(), area.top() + area.height() - outer.height()));
  const QSize client = outer.shrunkBy(margins);
  // A new size reaches the model as the user's resize would: its Resize lays the controls out again.
  if (client != inner.size()) {
    if (minimumSize() == maximumSize()) setFixedSize(client);
    else resize(client);
  }
  applying_ = true;
  move(at);
  anchor_ = at;
  applying_ = false;
  report_geometry(true);
}

QString FormWindow::shown_title() const {
  return has_title_bar(form_) && windowTitle() != QString(kBlankTitle) ? windowTitle() : QString();
}

// The title is what the title bar shows, and what the task bar and the window
// lists call the window. A window with a title bar shows its caption there;
// the platform would show the program's name for an empty title, so an empty
// caption gets a title that shows nothing. A window without a title bar shows
// its title nowhere on itself: it is named by the program's name and what
// the window says it is, so that no task-bar button stands blank.
void FormWindow::name_window() {
  const QString caption = to_qt(form_.caption());
  QString title = caption.isEmpty() ? QString(kBlankTitle) : caption;
  if (!has_title_bar(form_) && caption.isEmpty()) {
    title = QString::fromUtf8(kProgramName);
    if (!form_.task_bar_name.empty()) title += QStringLiteral(" - ") + to_qt(form_.task_bar_name);
  }
  if (windowTitle() != title) setWindowTitle(title);
}

void FormWindow::form_changed() {
  if (detached_) return;
  name_window();
  QPalette palette = canvas_->palette();
  palette.setColor(QPalette::Window, qt_color(form_.back_color));
  canvas_->setPalette(palette);
  if (reporting_) return;
  if (form_.window_state() == forms::WindowState::Maximized && isVisible() && !isMaximized()) {
    showMaximized();
  } else if (form_.window_state() == forms::WindowState::Normal) {
    if (isMaximized()) showNormal();
    apply_geometry();
  }
}

void FormWindow::show_from_model() {
  if (detached_) return;
  ensure_adapters();
  // A window may have put controls into their containers after it was made.
  for (auto& a : adapters_) a->place();
  const bool was_visible = isVisible();
  if (!was_visible) {
    name_window();
    apply_frame();
    setWindowModality(form_.modal() ? Qt::ApplicationModal : Qt::NonModal);
    own_by(form_.modal() ? desktop_.window_below(&form_) : nullptr);
  }
  if (form_.window_state() == forms::WindowState::Maximized) {
    // The window manager restores a maximised window to the geometry it had
    // before: the model's, which leaves room for the frame.
    applying_ = true;
    if (!was_visible) {
      const QRect normal = normal_geometry();
      resize(normal.size());
      move(normal.topLeft());
      anchor_ = normal.topLeft();
    }
    showMaximized();
    applying_ = false;
    if (!was_visible) hold_maximised();
  } else {
    apply_geometry();
    show();
    fit_when_framed();
  }
  // A window that shows for the first time comes up on top by itself.
  if (was_visible) raise();
  ask_keyboard(*this);
  placed_ = true;
  // The model learns the real client area now; the Resize of a first show is its own to raise.
  report_geometry(false);
}

// The window manager reads a window's owner (WM_TRANSIENT_FOR) once, when the
// window is mapped, and Qt writes it then, for a dialog only.
void FormWindow::own_by(QWidget* owner) {
  create();
  if (QWindow* handle = windowHandle()) handle->setTransientParent(owner ? owner->windowHandle() : nullptr);
}

void FormWindow::hide_from_model() { hide(); }

bool FormWindow::busy() const {
  return std::any_of(adapters_.begin(), adapters_.end(), [](const auto& a) { return a->handling(); });
}

void FormWindow::detach() {
  if (detached_) return;
  detached_ = true;
  if (form_.observer() == this) form_.set_observer(nullptr);
  for (auto& a : adapters_) a->detach();
}

// ---- what the user and the window manager do ----

void FormWindow::closeEvent(QCloseEvent* event) {
  if (detached_ || desktop_.quitting()) {
    event->accept();
    return;
  }
  // The model decides: its QueryUnload and Unload may keep the window open.
  event->ignore();
  input().close(form_);
}

// The control that has the focus always shows it (a focus frame, the current
// cell of a grid), however the focus came there. The style draws the focus
// only in a window that Qt marked as steered by the keyboard, which Qt does
// only for its own Tab handling and takes back at every show; the program
// moves the focus itself.
void FormWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  setAttribute(Qt::WA_KeyboardFocusChange);
}

void FormWindow::report_geometry(bool raise_resize) {
  if (detached_) return;
  const QRect frame = frameGeometry();
  const int client_width = width() * 15;
  const int client_height = std::max(height() - menu_height(), 0) * 15;
  const bool same_size = px(form_.scale_width()) * 15 == client_width && px(form_.scale_height()) * 15 == client_height;
  form_.set_measured(frame.x() * 15, frame.y() * 15, frame.width() * 15, frame.height() * 15,
                     same_size ? form_.scale_width() : client_width, same_size ? form_.scale_height() : client_height);
  if (same_size || !raise_resize) return;
  // A resize by the user or the window manager raises Resize, as on the desktop the program was made for.
  forms::Application::Dispatch guard(form_.app());
  reporting_ = true;
  form_.Form_Resize();
  reporting_ = false;
}

void FormWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (detached_ || !isVisible() || isMinimized()) return;
  report_geometry(!applying_);
  if (fit_pending_ && !applying_) QTimer::singleShot(0, this, [this] { keep_on_screen(); });
}

void FormWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (detached_ || applying_ || !placed_ || !isVisible()) return;
  if (fit_pending_) {
    QTimer::singleShot(0, this, [this] { keep_on_screen(); });
  } else if (!form_.movable && form_.window_state() == forms::WindowState::Normal && pos() != anchor_) {
    // A window that cannot be moved goes back where the program put it.
    QTimer::singleShot(0, this, [this] {
      if (detached_ || isMaximized()) return;
      applying_ = true;
      move(anchor_);
      applying_ = false;
    });
    return;
  }
  report_geometry(false);
}

void FormWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange || detached_ || applying_ || !placed_) return;
  // Until the window manager has shown a window that opens maximised so, a
  // state without it is the window manager's placing, not the user's.
  if (holding_maximised_ && !isMaximized() && !isMinimized()) return;
  take_window_state();
}

void FormWindow::take_window_state() {
  const forms::WindowState state = isMinimized()   ? forms::WindowState::Minimized
                                   : isMaximized() ? forms::WindowState::Maximized
                                                   : forms::WindowState::Normal;
  if (state == form_.window_state()) return;
  reporting_ = true;
  form_.set_window_state(state);
  reporting_ = false;
  if (state == forms::WindowState::Normal) fit_when_framed(true);
}

// A window that opens maximised asks for that state before it is mapped, yet
// the window manager may place it otherwise for a while: metacity frames a
// new window at its normal size and maximises it a moment later, and Qt may
// read its state in between. Taken for the user's, such a state would have
// the window fitted to the screen as a restored window, and a window manager
// takes a resize of a maximised window as the end of that state. So the
// window is held until the window manager, answering a question asked after
// the window showed, has it maximised; one that it has placed otherwise by
// then is asked for the state again, a few times at most (a window manager
// that will not maximise the window has the last word). A minimised window
// is the user's doing.
void FormWindow::hold_maximised() {
  holding_maximised_ = true;
  maximise_asks_ = 0;
  desktop_.wm_answers().after_answer(*this, [this] { check_maximised(); });
}

void FormWindow::check_maximised() {
  if (!holding_maximised_) return;
  if (detached_ || !isVisible() || window_manager::minimised(*this) || window_manager::maximised(*this)) {
    holding_maximised_ = false;
    return;
  }
  if (++maximise_asks_ > kMaximiseAsks) {
    holding_maximised_ = false;
    take_window_state();
    return;
  }
  window_manager::ask_maximised(*this);
  desktop_.wm_answers().after_answer(*this, [this] { check_maximised(); });
}

// Tab moves the focus in the program's own tab order.
bool FormWindow::focusNextPrevChild(bool next) {
  if (detached_ || !next) return QWidget::focusNextPrevChild(next);
  forms::Application& app = form_.app();
  forms::Control* focused = app.focused();
  if (focused && &focused->form() == &form_) {
    input().key(*focused, forms::keys::kTab);
  } else {
    forms::Application::Dispatch guard(app);
    app.send_tab();
  }
  return true;
}

}  // namespace qtui
