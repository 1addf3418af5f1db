// What the program shows, read from the widgets on the screen.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTableWidget>

#include "forms/application.h"
#include "forms/grid.h"
#include "forms/text_box.h"
#include "qtui/adapters/choice_widget.h"
#include "qtui/adapters/frame_view.h"
#include "qtui/adapters/menu_adapter.h"
#include "qtui/adapters/tab_strip_adapter.h"
#include "qtui/form_window.h"
#include "qtui/scenario/qt_scenario_front.h"
#include "qtui/text_convert.h"

namespace qtui {

namespace {

using scenario::Front_Error;

// Names a control for error messages as its form's name, a dot and its display name.
std::string name_of(const forms::Control& control) { return control.form().name() + "." + control.display_name(); }

// Keeps only red, green and blue; any alpha of the QColor is dropped. Each channel lies in 0 to
// 255, so the narrowing to unsigned char loses nothing.
forms::Color model_color(const QColor& c) {
  return forms::Color{static_cast<unsigned char>(c.red()), static_cast<unsigned char>(c.green()),
                      static_cast<unsigned char>(c.blue())};
}

// Captions and multi-line boxes show each line break of the program's text as one.
bool shows_lines(const forms::Control& control) {
  switch (control.kind()) {
    case forms::ControlKind::Label:
    case forms::ControlKind::CommandButton:
    case forms::ControlKind::CheckBox:
    case forms::ControlKind::OptionButton:
    case forms::ControlKind::RichTextBox: return true;
    // A single-line text box shows the program's text unchanged, so its line breaks are not
    // converted.
    case forms::ControlKind::TextBox: return static_cast<const forms::TextBox&>(control).multi_line;
    default: return false;
  }
}

}  // namespace

// Reads the title the window actually shows, not the form's own caption property.
std::string QtScenarioFront::caption(forms::Form& form) { return from_qt(window_of(form).shown_title()); }

std::string QtScenarioFront::as_shown(forms::Control* control, const std::string& text) {
  // Message boxes (no control) show their lines as captions do.
  if (!control || shows_lines(*control)) return from_qt(to_qt_lines(text));
  // Other controls keep the script's text as it is, so it is compared with what their widget
  // reports.
  return text;
}

// Goes through px to whole pixels and back at 15 twips a pixel, so a twips value carries the same
// rounding the screen applies to it.
int QtScenarioFront::twips_as_shown(int twips) { return px(twips) * 15; }

std::string QtScenarioFront::text(forms::Control& control) {
  ControlAdapter& adapter = adapter_of(control);
  // Menus and tab strips are recognised by their adapter before the widget casts below; a menu has
  // no widget of its own to read.
  if (control.kind() == forms::ControlKind::Menu) {
    QAction* action = static_cast<MenuAdapter&>(adapter).action();
    if (!action) throw Front_Error(name_of(control) + " is on no menu bar");
    return from_qt(action->text());
  }
  if (auto* tabs = dynamic_cast<TabStripAdapter*>(&adapter)) return from_qt(tabs->tab_bar()->tabText(tabs->tab_bar()->currentIndex()));
  // A grid's text is the shown text of the cell the grid shows as current, read through cell().
  if (auto* grid = dynamic_cast<GridAdapter*>(&adapter)) {
    const auto [row, col] = grid->shown_current();
    return cell(static_cast<forms::Grid&>(control), row, col);
  }
  QWidget* widget = adapter.widget();
  if (auto* line = qobject_cast<QLineEdit*>(widget)) return from_qt(line->text());
  if (auto* lines = qobject_cast<QPlainTextEdit*>(widget)) return from_qt(lines->toPlainText());
  if (auto* combo = qobject_cast<QComboBox*>(widget)) return from_qt(combo->currentText());
  if (auto* label = qobject_cast<QLabel*>(widget)) return from_qt(label->text());
  if (auto* button = qobject_cast<QPushButton*>(widget)) return from_qt(button->text());
  // A list without a current item reads as an empty string instead of failing.
  if (auto* list = qobject_cast<QListWidget*>(widget)) return list->currentItem() ? from_qt(list->currentItem()->text()) : "";
  if (auto* choice = dynamic_cast<ChoiceWidget*>(widget)) return from_qt(choice->caption()->text());
  if (auto* frame = dynamic_cast<FrameView*>(widget)) return from_qt(frame->caption());
  throw Front_Error(name_of(control) + " has no text");
}

int QtScenarioFront::value(forms::Control& control) {
  ControlAdapter& adapter = adapter_of(control);
  if (control.kind() == forms::ControlKind::Menu) {
    QAction* action = static_cast<MenuAdapter&>(adapter).action();
    // Unlike text(), a menu that has no action reads as unchecked instead of throwing.
    return action && action->isChecked() ? 1 : 0;
  }
  if (auto* tabs = dynamic_cast<TabStripAdapter*>(&adapter)) return tabs->tab_bar()->currentIndex();
  QWidget* widget = adapter.widget();
  if (auto* choice = dynamic_cast<ChoiceWidget*>(widget)) return choice->checked() ? 1 : 0;
  // A combo or list with nothing chosen gives -1, as Qt reports it.
  if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->currentIndex();
  if (auto* list = qobject_cast<QListWidget*>(widget)) return list->currentRow();
  throw Front_Error(name_of(control) + " has no value");
}

std::vector<std::string> QtScenarioFront::items(forms::Control& control) {
  QWidget* widget = adapter_of(control).widget();
  std::vector<std::string> out;
  if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    for (int i = 0; i < combo->count(); ++i) out.push_back(from_qt(combo->itemText(i)));
    return out;
  }
  if (auto* list = qobject_cast<QListWidget*>(widget)) {
    for (int i = 0; i < list->count(); ++i) out.push_back(from_qt(list->item(i)->text()));
    return out;
  }
  throw Front_Error(name_of(control) + " has no items");
}

std::string QtScenarioFront::cell(forms::Grid& grid, int row, int col) {
  // When shown_cell has nothing for the cell, the text reads empty and the colours below fall back
  // to the grid's own back and fore colours.
  const auto shown = grid_adapter(grid).shown_cell(row, col);
  return shown ? from_qt(shown->text) : std::string();
}

forms::Color QtScenarioFront::cell_back(forms::Grid& grid, int row, int col) {
  const auto shown = grid_adapter(grid).shown_cell(row, col);
  return shown ? model_color(shown->back) : grid.back_color();
}

forms::Color QtScenarioFront::cell_fore(forms::Grid& grid, int row, int col) {
  const auto shown = grid_adapter(grid).shown_cell(row, col);
  return shown ? model_color(shown->fore) : grid.fore_color();
}

// The column's width on screen in pixels, turned into twips at 15 a pixel.
int QtScenarioFront::col_width(forms::Grid& grid, int col) { return grid_adapter(grid).shown_col_width(col) * 15; }

int QtScenarioFront::top_row(forms::Grid& grid) { return grid_adapter(grid).shown_top_row(); }

std::pair<int, int> QtScenarioFront::current_cell(forms::Grid& grid) { return grid_adapter(grid).shown_current(); }

// Finds the control whose widget holds Qt's focus: the focus widget itself, the control's widget,
// or anything inside it. Detached windows and windows that are no FormWindow give null.
forms::Control* QtScenarioFront::focused() {
  QWidget* focus = QApplication::focusWidget();
  if (!focus || !app_) return nullptr;
  auto* window = dynamic_cast<FormWindow*>(focus->window());
  if (!window || window->detached()) return nullptr;
  for (forms::Control* control : window->form().controls()) {
    ControlAdapter* adapter = window->adapter_of(*control);
    if (!adapter || !adapter->widget()) continue;
    if (focus == adapter->focus_widget() || focus == adapter->widget() || adapter->widget()->isAncestorOf(focus)) {
      // A control inside a container: the innermost one that holds the focus.
      bool inner_found = false;
      // Example: with the caret in a text box inside a frame, the frame's widget contains the
      // focus too; the text box is found inside it, so the frame is passed over and the text box
      // is returned when the loop reaches it.
      for (forms::Control* other : window->form().controls()) {
        // The control itself is skipped, so it never counts as its own inner control.
        ControlAdapter* inner = other == control ? nullptr : window->adapter_of(*other);
        if (inner && inner->widget() && adapter->widget()->isAncestorOf(inner->widget()) &&
            (focus == inner->widget() || inner->widget()->isAncestorOf(focus)))
          inner_found = true;
      }
      if (!inner_found) return control;
    }
  }
  return nullptr;
}

bool QtScenarioFront::shown(forms::Form& form) {
  // Asks the desktop, which gives null for a form without a window, so an unloaded form reads as
  // not shown instead of failing.
  FormWindow* window = desktop_.window_of(form);
  return window && window->isVisible();
}

bool QtScenarioFront::enabled(forms::Control& control) {
  if (control.kind() == forms::ControlKind::Menu) {
    QAction* action = static_cast<MenuAdapter&>(adapter_of(control)).action();
    // A menu with no action reads as disabled.
    return action && action->isEnabled();
  }
  // The control's own setting: a widget inside a disabled frame keeps its own.
  return !widget_of(control).testAttribute(Qt::WA_ForceDisabled);
}

bool QtScenarioFront::visible(forms::Control& control) {
  if (control.kind() == forms::ControlKind::Menu) {
    QAction* action = static_cast<MenuAdapter&>(adapter_of(control)).action();
    return action && action->isVisible();
  }
  // isHidden reflects the control's own setting, so a control inside a hidden container still
  // reads as visible.
  return !widget_of(control).isHidden();
}

std::vector<int> QtScenarioFront::geometry(forms::Control& control) {
  // The widget's place within its parent, in pixels, turned into twips at 15 a pixel.
  const QRect r = widget_of(control).geometry();
  return {r.x() * 15, r.y() * 15, r.width() * 15, r.height() * 15};
}

// Where the window stands and how large its client area is; round that the
// frame of the desktop the program was made for, whatever frame this
// platform draws. A maximised window covers the screen, frame and all.
std::vector<int> QtScenarioFront::geometry(forms::Form& form) {
  FormWindow& window = window_of(form);
  if (window.isMaximized() && window.screen()) {
    // Cutting the frame to the screen's available area drops any part of the frame Qt places
    // beyond the edges.
    const QRect r = window.frameGeometry() & window.screen()->availableGeometry();
    return {r.x() * 15, r.y() * 15, r.width() * 15, r.height() * 15};
  }
  const QPoint at = window.frameGeometry().topLeft();
  const QSize client = window.canvas()->size();
  // Example: a client area of 300 by 200 pixels gives 4500 by 3000 twips; the form's frame_width
  // and frame_height are then added in twips, not this platform's frame.
  return {at.x() * 15, at.y() * 15, client.width() * 15 + form.frame_width(), client.height() * 15 + form.frame_height()};
}

}  // namespace qtui
