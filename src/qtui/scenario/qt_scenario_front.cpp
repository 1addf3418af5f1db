#include "qtui/scenario/qt_scenario_front.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "forms/application.h"
#include "qtui/adapters/control_adapter.h"
#include "qtui/adapters/grid_adapter.h"
#include "qtui/form_window.h"
#include "qtui/print_document.h"
#include "qtui/qt_program.h"
#include "qtui/scenario/user_events.h"
#include "qtui/text_convert.h"
#include "scenario/scenario_runner.h"

namespace qtui {

QtScenarioFront::QtScenarioFront() {
  install_program_look();
  // Every run starts with an empty clipboard, as on the headless desktop.
  QGuiApplication::clipboard()->clear();
}

QtScenarioFront::~QtScenarioFront() { desktop_.test_hooks = {}; }

void QtScenarioFront::attach(scenario::Scenario_Runner& runner) {
  runner_ = &runner;
  desktop_.test_hooks.modal_shown = [this](forms::Form& form) {
    // The window's loop is about to run: the script goes on from inside it.
    forms::Form* shown = &form;
    QTimer::singleShot(0, &context_, [this, shown] {
      // The button that opened the window comes up, and the second click of
      // a double click arrives; the window system hands the keyboard to the
      // new window.
      mouse_.second_click_arrives();
      mouse_.let_go();
      settle();
      if (!app_ || !app_->is_loaded(*shown)) return;
      guarded([&] { runner_->drive_modal(*shown); });
    });
  };
  desktop_.test_hooks.message_box_shown = [this](QMessageBox& box) {
    QTimer::singleShot(0, &box, [this, &box] {
      mouse_.second_click_arrives();
      mouse_.let_go();
      guarded([&] { answer_message_box(box); });
    });
  };
  // File dialogs are the one seam that stands in for a window of the desktop's own.
  desktop_.test_hooks.file_dialog = [this](const forms::FileDialogRequest& request) {
    // The desktop's dialog would have taken the second click of a double click.
    mouse_.second_click_lost();
    forms::FileDialogResult result;
    guarded([&] { result = runner_->answer_file_dialog(request); });
    return result;
  };
}

void QtScenarioFront::started(forms::Application& app) { app_ = &app; }

// The windows let go of the controls before the forms are destroyed.
void QtScenarioFront::finish() {
  desktop_.test_hooks = {};
  desktop_.log.take_ended();
  desktop_.release_windows();
}

bool QtScenarioFront::failed() const { return runner_ && runner_->failed(); }

void QtScenarioFront::guarded(const std::function<void()>& step) {
  if (failed()) return;
  try {
    step();
  } catch (const scenario::Script_Failure& failure) {
    abandon(failure.message);
  } catch (const std::exception& e) {
    abandon(runner_->name() + ": " + e.what());
  }
}

// Every loop of Qt's ends, every window goes, and whatever the program still
// asks on its way out is answered unseen; control comes back to the line that
// was running, and the run stops there.
void QtScenarioFront::abandon(std::string failure) {
  runner_->record_failure(std::move(failure));
  desktop_.abandoned = true;
  if (app_ && !app_->ended()) app_->end();
  QCoreApplication::exit(1);
}

void QtScenarioFront::settle() {
  for (int i = 0; i < 2; ++i) QApplication::processEvents();
}

// ---- message boxes and menus ----

void QtScenarioFront::answer_message_box(QMessageBox& box) {
  if (!box.isVisible() || QApplication::activeModalWidget() != &box)
    throw scenario::Script_Failure{runner_->name() + ": a message box opened but is not on the screen: " +
                                   from_qt(box.text())};
  const bool question = box.button(QMessageBox::Yes) != nullptr;
  const forms::Answer answer =
      runner_->answer_message_box(from_qt(box.text()), question ? forms::MessageKind::YesNoQuestion : forms::MessageKind::Ok);
  QAbstractButton* button = box.button(answer == forms::Answer::Yes  ? QMessageBox::Yes
                                       : answer == forms::Answer::No ? QMessageBox::No
                                                                     : QMessageBox::Ok);
  if (!button)
    throw scenario::Script_Failure{runner_->name() + ": the message box has no such button: " + from_qt(box.text())};
  mouse_.click(*button, button->rect().center());
  // A box that stayed open would hold the run in its loop.
  if (box.isVisible())
    throw scenario::Script_Failure{runner_->name() + ": the message box stayed open: " + from_qt(box.text())};
}

void QtScenarioFront::with_popup_menu(const std::function<void(QMenu&)>& pick, const std::function<void()>& open) {
  bool seen = false;
  QObject picker;
  QTimer::singleShot(0, &picker, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    seen = true;
    guarded([&] { pick(*menu); });
    // A menu that the pick left open would hold the run in its loop.
    if (menu->isVisible()) menu->close();
  });
  open();
  settle();
  if (!seen && !failed()) throw scenario::Front_Error("no menu opened");
}

// ---- finding the widgets ----

FormWindow& QtScenarioFront::window_of(forms::Form& form) const {
  FormWindow* window = desktop_.window_of(form);
  if (!window) throw scenario::Front_Error("window " + form.name() + " has no window on the screen");
  return *window;
}

ControlAdapter& QtScenarioFront::adapter_of(forms::Control& control) const {
  ControlAdapter* adapter = window_of(control.form()).adapter_of(control);
  if (!adapter) throw scenario::Front_Error(control.form().name() + "." + control.display_name() + " has no widget");
  return *adapter;
}

QWidget& QtScenarioFront::widget_of(forms::Control& control) const {
  QWidget* widget = adapter_of(control).widget();
  if (!widget) throw scenario::Front_Error(control.form().name() + "." + control.display_name() + " has no widget");
  return *widget;
}

GridAdapter& QtScenarioFront::grid_adapter(forms::Grid& grid) const {
  auto* adapter = dynamic_cast<GridAdapter*>(&adapter_of(grid));
  if (!adapter) throw scenario::Front_Error(grid.display_name() + " is not shown as a grid");
  return *adapter;
}

QWindow* QtScenarioFront::active_window() const {
  forms::Form* top = app_ ? app_->active_form() : nullptr;
  FormWindow* window = top ? desktop_.window_of(*top) : nullptr;
  return window ? window->windowHandle() : nullptr;
}

// ---- the world outside ----

// The offscreen screen is made at the start from the script's size; the
// front can only tell when the platform gave another.
void QtScenarioFront::set_screen(int width_px, int height_px) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QSize size = screen ? screen->size() : QSize();
  if (size != QSize(width_px, height_px))
    throw scenario::Front_Error("the screen of this platform is " + std::to_string(size.width()) + " x " +
                                std::to_string(size.height()));
}

void QtScenarioFront::put_on_clipboard(const std::string& text) {
  QGuiApplication::clipboard()->clear();
  QGuiApplication::clipboard()->setText(to_qt(text));
}

std::string QtScenarioFront::clipboard_text() { return from_qt(QGuiApplication::clipboard()->text()); }

// Laid out as a printout to PDF lays it out, on an A4 page.
std::vector<std::string> QtScenarioFront::printed_page() {
  std::vector<std::string> page;
  for (const QString& line : qtui::lay_out_on_a4(desktop_.log.printed, desktop_.test_hooks.pdf_printable_margin).lines)
    page.push_back(from_qt(line));
  return page;
}

bool QtScenarioFront::clipboard_has_picture() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data && data->hasImage();
}

}  // namespace qtui
