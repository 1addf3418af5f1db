// What the user does, through the real widgets as the window system delivers it.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>
#include <memory>

#include "forms/application.h"
#include "forms/grid.h"
#include "forms/list_controls.h"
#include "forms/menu.h"
#include "forms/tab_strip.h"
#include "forms/text_box.h"
#include "qtui/adapters/menu_adapter.h"
#include "qtui/adapters/tab_strip_adapter.h"
#include "qtui/form_window.h"
#include "qtui/scenario/qt_scenario_front.h"
#include "qtui/scenario/user_events.h"
#include "qtui/text_convert.h"
#include "scenario/page_in_front.h"
#include "scenario/scenario_runner.h"

namespace qtui {

namespace {

using scenario::Front_Error;

std::string name_of(const forms::Control& control) { return control.form().name() + "." + control.display_name(); }

// A box whose text the user edits: a text box, a rich text box, an editable combo.
bool edits_text(const forms::Control& control) {
  switch (control.kind()) {
    case forms::ControlKind::TextBox:
    case forms::ControlKind::RichTextBox: return true;
    case forms::ControlKind::ComboBox:
      return static_cast<const forms::ComboBox&>(control).style == forms::ComboBox::Style::DropDownCombo;
    default: return false;
  }
}

const std::string& model_text(const forms::Control& control) {
  if (control.kind() == forms::ControlKind::ComboBox) return static_cast<const forms::ComboBox&>(control).text();
  return static_cast<const forms::TextBox&>(control).text();
}

// The key, text and modifiers a key of the script arrives with from the window system.
struct Platform_Key {
  Qt::Key key;
  QString text;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

Platform_Key platform_key(int code) {
  namespace keys = forms::keys;
  switch (code) {
    case keys::kEnter: return {Qt::Key_Return, QStringLiteral("\r")};
    case keys::kEscape: return {Qt::Key_Escape, QString(QChar(27))};
    case keys::kTab: return {Qt::Key_Tab, QStringLiteral("\t")};
    case keys::kBackTab: return {Qt::Key_Backtab, QString(), Qt::ShiftModifier};
    case keys::kBackspace: return {Qt::Key_Backspace, QStringLiteral("\b")};
    case keys::kPasteKey: return {Qt::Key_Insert, QString(), Qt::ShiftModifier};
    case keys::kCopyKey: return {Qt::Key_Insert, QString(), Qt::ControlModifier};
    case keys::kCutKey: return {Qt::Key_Delete, QString(), Qt::ShiftModifier};
    case keys::kUndoKey: return {Qt::Key_Undo, QString()};
    default: break;
  }
  // With Ctrl held the keyboard gives the letter's control character.
  if (keys::is_ctrl_letter(code))
    return {static_cast<Qt::Key>(Qt::Key_A + code - 1), QString(QChar(code)), Qt::ControlModifier};
  if (keys::is_alt_key(code)) {
    const QString text = to_qt(std::string(1, static_cast<char>(code - keys::kAlt)));
    return {key_of_character(text.isEmpty() ? QChar() : text[0]), text, Qt::AltModifier};
  }
  if (keys::is_function_key(code)) return {static_cast<Qt::Key>(Qt::Key_F1 + (code - keys::kF1)), QString()};
  const QString text = to_qt(std::string(1, static_cast<char>(code)));
  return {key_of_character(text.isEmpty() ? QChar() : text[0]), text};
}

// The clipboard as another program left it, put back after a paste made for a script's "set".
class Clipboard_Keeper {
 public:
  Clipboard_Keeper() {
    if (const QMimeData* data = QGuiApplication::clipboard()->mimeData()) {
      for (const QString& format : data->formats()) saved_->setData(format, data->data(format));
      empty_ = data->formats().isEmpty();
    }
  }
  ~Clipboard_Keeper() {
    if (empty_) QGuiApplication::clipboard()->clear();
    else QGuiApplication::clipboard()->setMimeData(saved_.release());
  }
  Clipboard_Keeper(const Clipboard_Keeper&) = delete;
  Clipboard_Keeper& operator=(const Clipboard_Keeper&) = delete;

 private:
  std::unique_ptr<QMimeData> saved_ = std::make_unique<QMimeData>();
  bool empty_ = true;
};

QString plain(QString text) { return text.remove(QLatin1Char('&')); }

QAction* menu_item(QMenu& menu, const QString& item) {
  for (QAction* action : menu.actions())
    if (plain(action->text()) == item) return action;
  throw Front_Error("the menu has no item " + from_qt(item));
}

}  // namespace

// ---- clicks ----

// A control on a page of a tab strip that is not in front cannot be reached:
// the user clicks the page's tab first.
void QtScenarioFront::bring_page_to_front(forms::Control& control) {
  scenario::bring_page_to_front(control, [this](forms::TabStrip& tabs, int page) { choose(tabs, page); });
}

// A control is clicked at its centre; a list on its chosen item, which the
// user scrolls into view.
void QtScenarioFront::click_widget(QWidget& widget, bool twice) {
  // What is not on the screen cannot be clicked.
  if (!widget.isVisible()) return;
  QWidget* target = &widget;
  QPoint at = widget.rect().center();
  if (auto* list = qobject_cast<QListWidget*>(&widget); list && list->currentItem()) {
    list->scrollToItem(list->currentItem());
    target = list->viewport();
    at = list->visualItemRect(list->currentItem()).center();
  }
  if (!reachable(*target, at)) throw Front_Error(from_qt(widget.objectName()) + " lies outside its window");
  if (twice) mouse_.double_click(*target, at);
  else mouse_.click(*target, at);
  settle();
}

void QtScenarioFront::click(forms::Control& control) {
  // A tab strip is clicked where the user clicks it: on the tab of the page in front.
  if (auto* tabs = dynamic_cast<TabStripAdapter*>(&adapter_of(control))) {
    bring_page_to_front(control);
    QTabBar& bar = *tabs->tab_bar();
    if (!bar.isVisible() || bar.currentIndex() < 0) return;
    mouse_.click(bar, bar.tabRect(bar.currentIndex()).center());
    settle();
    return;
  }
  if (control.kind() != forms::ControlKind::Menu) {
    bring_page_to_front(control);
    click_widget(widget_of(control), false);
    return;
  }
  // A menu item is chosen from the menu bar, where the item and every menu above it must be offered.
  for (forms::Menu* item = &static_cast<forms::Menu&>(control); item; item = item->parent()) {
    auto* menu = dynamic_cast<MenuAdapter*>(&adapter_of(*item));
    QAction* action = menu ? menu->action() : nullptr;
    if (!action) throw Front_Error(name_of(*item) + " is on no menu bar");
    if (!action->isEnabled() || !action->isVisible()) return;
  }
  dynamic_cast<MenuAdapter&>(adapter_of(control)).action()->trigger();
  settle();
}

void QtScenarioFront::dbl_click(forms::Control& control) {
  bring_page_to_front(control);
  click_widget(widget_of(control), true);
}

// ---- grids ----

void QtScenarioFront::turn_wheel(GridAdapter& grid, int rows_down) {
  QWidget& viewport = *grid.table()->viewport();
  // One notch is three rows; a third of a notch, one.
  wheel(viewport, viewport.rect().center(), -40 * rows_down);
  settle();
}

GridAdapter::Place QtScenarioFront::bring_into_view(forms::Grid& grid, int row, int col) {
  GridAdapter& view = grid_adapter(grid);
  QTableWidget& table = *view.table();
  for (int turn = 0; turn < 64 && !failed(); ++turn) {
    const GridAdapter::Place place = view.place_of_cell(row, col);
    if (place.widget) return place;
    // Across, the bar is dragged to the column (the program hears nothing of it).
    const int section = col - grid.fixed_cols;
    QHeaderView& across = *table.horizontalHeader();
    if (section >= 0 && section < table.columnCount()) {
      const int x = across.sectionViewportPosition(section);
      if (x < 0 || x + across.sectionSize(section) > table.viewport()->width())
        table.horizontalScrollBar()->setValue(across.sectionPosition(section));
    }
    // Down, the wheel turns until the row shows.
    const int top = view.shown_top_row();
    const int last = top + view.rows_in_view() - 1;
    if (row >= grid.fixed_rows && (row < top || row > last)) {
      const int before = top;
      turn_wheel(view, std::clamp(row < top ? row - top : row - last, -view.rows_in_view(), view.rows_in_view()));
      if (view.shown_top_row() == before) break;
    }
  }
  if (failed()) return {};
  throw Front_Error("cell (" + std::to_string(row) + "," + std::to_string(col) + ") of " + name_of(grid) +
                    " cannot be brought into view");
}

void QtScenarioFront::click_cell_as_user(forms::Grid& grid, int row, int col, bool twice) {
  bring_page_to_front(grid);
  if (!grid_adapter(grid).table()->isVisible()) return;
  const GridAdapter::Place place = bring_into_view(grid, row, col);
  if (!place.widget) return;
  if (twice) mouse_.double_click(*place.widget, place.centre);
  else mouse_.click(*place.widget, place.centre);
  settle();
}

void QtScenarioFront::click_cell(forms::Grid& grid, int row, int col) { click_cell_as_user(grid, row, col, false); }

void QtScenarioFront::dbl_click_cell(forms::Grid& grid, int row, int col) { click_cell_as_user(grid, row, col, true); }

// A drag of the mouse from the first cell to the second, the wheel turning
// the rows on the way when the second is out of view.
void QtScenarioFront::select_block(forms::Grid& grid, int row1, int col1, int row2, int col2) {
  bring_page_to_front(grid);
  if (!grid_adapter(grid).table()->isVisible()) return;
  const GridAdapter::Place from = bring_into_view(grid, row1, col1);
  if (!from.widget) return;
  mouse_.press(*from.widget, from.centre, Qt::LeftButton);
  settle();
  if (failed()) return;
  const GridAdapter::Place to = bring_into_view(grid, row2, col2);
  if (to.widget) mouse_.drag_to(*to.widget, to.centre);
  mouse_.let_go();
  settle();
}

void QtScenarioFront::scroll(forms::Grid& grid, int top_row) {
  GridAdapter& view = grid_adapter(grid);
  if (!view.table()->isVisible()) return;
  for (int turn = 0; turn < 64 && !failed(); ++turn) {
    const int now = view.shown_top_row();
    if (now == top_row) return;
    turn_wheel(view, std::clamp(top_row - now, -view.rows_in_view(), view.rows_in_view()));
    if (view.shown_top_row() == now) return;  // the grid goes no further
  }
}

// ---- the keyboard ----

bool QtScenarioFront::has_keyboard_focus(forms::Control& control) const {
  const QWidget* focus = QApplication::focusWidget();
  if (!focus) return false;
  ControlAdapter& adapter = adapter_of(control);
  return focus == adapter.focus_widget() || (adapter.widget() && adapter.widget()->isAncestorOf(focus)) ||
         focus == adapter.widget();
}

// The user puts the focus on the control as a click into it would, without the click itself.
bool QtScenarioFront::focus_as_user(forms::Control& control) {
  if (has_keyboard_focus(control)) return true;
  bring_page_to_front(control);
  QWidget* target = adapter_of(control).focus_widget();
  if (!target || !target->isVisible() || !target->isEnabled() || target->focusPolicy() == Qt::NoFocus) return false;
  // The click that puts the focus into the box brings its window to the keyboard,
  // when no other window of the program stands above it.
  if (!target->window()->isActiveWindow() && app_ && app_->active_form() == &control.form()) {
    target->window()->activateWindow();
    settle();
  }
  target->setFocus(Qt::MouseFocusReason);
  settle();
  return !failed() && has_keyboard_focus(control);
}

void QtScenarioFront::press_key(int key_code) {
  const Platform_Key key = platform_key(key_code);
  key_click(key.key, key.text, key.modifiers, active_window());
  settle();
}

void QtScenarioFront::type(forms::Control& control, const std::string& text) {
  if (!has_keyboard_focus(control)) {
    if (!focus_as_user(control)) return;
    // Clicking into a box puts the caret after its text.
    if (edits_text(control)) {
      const bool lines = qobject_cast<QPlainTextEdit*>(adapter_of(control).focus_widget()) != nullptr;
      key_click(Qt::Key_End, QString(), lines ? Qt::ControlModifier : Qt::NoModifier, active_window());
      settle();
    }
  }
  for (char c : text) {
    if (failed() || !app_ || app_->ended()) return;
    press_key(static_cast<unsigned char>(c));
  }
}

void QtScenarioFront::key(forms::Control& control, int key_code) {
  if (control.can_focus()) focus_as_user(control);
  if (failed()) return;
  press_key(key_code);
}

void QtScenarioFront::focus(forms::Control& control) { focus_as_user(control); }

// Drags over part of the text, as the keyboard does it: from the start, Shift and the arrows.
void QtScenarioFront::select_text(forms::Control& control, int start, int length) {
  if (!edits_text(control) || !focus_as_user(control)) return;
  const std::string& text = model_text(control);
  const int size = static_cast<int>(text.size());
  const int from = display_position(text, std::clamp(start, 0, size));
  const int to = display_position(text, std::clamp(start + std::max(length, 0), 0, size));
  const bool lines = qobject_cast<QPlainTextEdit*>(adapter_of(control).focus_widget()) != nullptr;
  QWindow* window = active_window();
  key_click(Qt::Key_Home, QString(), lines ? Qt::ControlModifier : Qt::NoModifier, window);
  for (int i = 0; i < from && !failed(); ++i) key_click(Qt::Key_Right, QString(), Qt::NoModifier, window);
  for (int i = from; i < to && !failed(); ++i) key_click(Qt::Key_Right, QString(), Qt::ShiftModifier, window);
  settle();
}

// ---- the box's own menu ----

void QtScenarioFront::edit(forms::Control& control, forms::UserInput::Edit action) {
  using Edit = forms::UserInput::Edit;
  if (!edits_text(control)) return;
  bring_page_to_front(control);
  QWidget& widget = widget_of(control);
  if (!widget.isVisible() || !widget.isEnabled()) return;
  const QString item = action == Edit::Undo    ? QStringLiteral("Undo")
                       : action == Edit::Copy  ? QStringLiteral("Copy")
                       : action == Edit::Cut   ? QStringLiteral("Cut")
                       : action == Edit::Paste ? QStringLiteral("Paste")
                                               : QStringLiteral("Delete");
  // The menu opens as the right button goes down; the user lets go of it
  // before picking the item.
  with_popup_menu(
      [&](QMenu& menu) {
        mouse_.let_go();
        QAction* chosen = menu_item(menu, item);
        mouse_.click(menu, menu.actionGeometry(chosen).center());
      },
      [&] { mouse_.press(widget, widget.rect().center(), Qt::RightButton); });
  mouse_.let_go();
}

// A paste as a person makes it: the whole text selected, the new one put on
// the clipboard and pasted from the box's menu (an empty one deleted).
void QtScenarioFront::paste(forms::Control& control, const std::string& text) {
  if (control.kind() == forms::ControlKind::ComboBox && !edits_text(control)) {
    choose(control, text);
    return;
  }
  if (!focus_as_user(control) || !edits_text(control)) return;
  // The whole text selected with the keys a key rule never sees (Ctrl+A
  // would be refused by a numeric box's).
  const bool lines = qobject_cast<QPlainTextEdit*>(adapter_of(control).focus_widget()) != nullptr;
  const Qt::KeyboardModifiers whole = lines ? Qt::ControlModifier : Qt::NoModifier;
  key_click(Qt::Key_Home, QString(), whole, active_window());
  key_click(Qt::Key_End, QString(), whole | Qt::ShiftModifier, active_window());
  settle();
  Clipboard_Keeper keeper;
  if (!text.empty()) put_on_clipboard(text);
  edit(control, text.empty() ? forms::UserInput::Edit::Delete : forms::UserInput::Edit::Paste);
}

// ---- lists ----

// The list drops down and the item is picked with the keys, as the arrows
// and Enter do it.
void QtScenarioFront::pick_from_combo(QWidget& widget, int index) {
  auto& combo = static_cast<QComboBox&>(widget);
  if (index < 0 || index >= combo.count()) throw Front_Error("there is no item " + std::to_string(index));
  key_click(Qt::Key_Down, QString(), Qt::AltModifier, active_window());
  settle();
  QAbstractItemView& list = *combo.view();
  if (!list.isVisible()) throw Front_Error("the list of " + from_qt(combo.objectName()) + " did not drop down");
  QWindow* popup = list.window()->windowHandle();
  const int from = std::max(list.currentIndex().row(), 0);
  if (!list.currentIndex().isValid()) key_click(Qt::Key_Home, QString(), Qt::NoModifier, popup);
  for (int row = from; row != index && !failed(); row += index > row ? 1 : -1)
    key_click(index > row ? Qt::Key_Down : Qt::Key_Up, QString(), Qt::NoModifier, popup);
  key_click(Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier, popup);
  settle();
}

void QtScenarioFront::pick_from_list(QWidget& widget, int index) {
  auto& list = static_cast<QListWidget&>(widget);
  QListWidgetItem* item = list.item(index);
  if (!item) throw Front_Error("there is no item " + std::to_string(index));
  list.scrollToItem(item);
  mouse_.click(*list.viewport(), list.visualItemRect(item).center());
  settle();
}

void QtScenarioFront::choose(forms::Control& control, int index) {
  bring_page_to_front(control);
  QWidget& widget = widget_of(control);
  if (!widget.isVisible() || !widget.isEnabled()) return;
  if (auto* tabs = dynamic_cast<TabStripAdapter*>(&adapter_of(control))) {
    QTabBar& bar = *tabs->tab_bar();
    if (index < 0 || index >= bar.count()) throw Front_Error("there is no tab " + std::to_string(index));
    mouse_.click(bar, bar.tabRect(index).center());
    settle();
    return;
  }
  if (!focus_as_user(control)) return;
  if (qobject_cast<QComboBox*>(&widget)) pick_from_combo(widget, index);
  else if (qobject_cast<QListWidget*>(&widget)) pick_from_list(widget, index);
  else throw Front_Error(name_of(control) + " has no items to choose from");
}

bool QtScenarioFront::choose(forms::Control& control, const std::string& item) {
  QWidget& widget = widget_of(control);
  const QString wanted = to_qt(item);
  int index = -1;
  if (auto* tabs = dynamic_cast<TabStripAdapter*>(&adapter_of(control))) {
    for (int i = 0; i < tabs->tab_bar()->count() && index < 0; ++i)
      if (tabs->tab_bar()->tabText(i) == wanted) index = i;
  } else if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
    index = combo->findText(wanted, Qt::MatchExactly | Qt::MatchCaseSensitive);
  } else if (auto* list = qobject_cast<QListWidget*>(&widget)) {
    for (int i = 0; i < list->count() && index < 0; ++i)
      if (list->item(i)->text() == wanted) index = i;
  }
  if (index < 0) return false;
  choose(control, index);
  return true;
}

// ---- windows ----

void QtScenarioFront::close(forms::Form& form) {
  window_of(form).close();
  settle();
}

// The size is the window's outer size on the desktop the program was made
// for, as geometry() reads it: the client area and that desktop's frame. The
// Qt window is sized without the platform's frame, with the menu bar inside
// it; a menu bar that wraps at the new width is made up for once more.
void QtScenarioFront::resize(forms::Form& form, int width, int height) {
  FormWindow& window = window_of(form);
  const QSize client(std::max(px(width - form.frame_width()), 1), std::max(px(height - form.frame_height()), 1));
  for (int round = 0; round < 2 && window.canvas()->size() != client; ++round) {
    window.resize(window.size() + client - window.canvas()->size());
    settle();
  }
}

}  // namespace qtui
