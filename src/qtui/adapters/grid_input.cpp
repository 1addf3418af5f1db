// What the user does with a grid: clicks, shift-clicks and drags over cells
// or header sections, double-clicks, scrolling and the arrow keys.
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QScrollBar>
#include <QTableWidget>

#include "forms/application.h"
#include "qtui/adapters/grid_adapter.h"

namespace qtui {

// The second press of a double-click is no click of its own: the
// double-click acts on the cell the first press made current, even when that
// click scrolled other rows under the pointer. (A press that carries no time
// was made by a program, not the window system.)
bool GridAdapter::second_press(const QMouseEvent& mouse) {
  const QPoint at = mouse.globalPosition().toPoint();
  const bool second =
      mouse.timestamp() != 0 &&
      mouse.timestamp() - last_press_time_ <=
          static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval()) &&
      (at - last_press_at_).manhattanLength() <= QGuiApplication::styleHints()->startDragDistance();
  last_press_time_ = mouse.timestamp();
  last_press_at_ = at;
  return second;
}

GridAdapter::Cell GridAdapter::cell_at(const QPoint& pos) const {
  const QModelIndex index = table_->indexAt(pos);
  if (!index.isValid()) return {};
  return {index.row() + header_rows(), index.column() + header_cols()};
}

void GridAdapter::preview_block(Cell from, Cell to) {
  if (!grid_.highlight()) return;
  const int hr = header_rows(), hc = header_cols();
  table_->clearSelection();
  table_->setRangeSelected(QTableWidgetSelectionRange(std::max(std::min(from.row, to.row) - hr, 0),
                                                      std::max(std::min(from.col, to.col) - hc, 0),
                                                      std::max(from.row, to.row) - hr, std::max(from.col, to.col) - hc),
                           true);
}

bool GridAdapter::viewport_mouse(QEvent* event) {
  auto* mouse = static_cast<QMouseEvent*>(event);
  const Cell cell = cell_at(mouse->position().toPoint());
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      if (mouse->button() != Qt::LeftButton) return true;
      table_->setFocus(Qt::MouseFocusReason);
      if (!cell.valid() || detached()) {
        press_ = {};
        return true;
      }
      if (second_press(*mouse)) return true;
      if (mouse->modifiers() & Qt::ShiftModifier) {
        input().select_block(grid_, grid_.row(), grid_.col(), cell.row, cell.col);
        return true;
      }
      press_ = cell;
      dragging_ = true;
      input().click_cell(grid_, cell.row, cell.col);
      return true;
    }
    case QEvent::MouseMove:
      if (dragging_ && cell.valid() && !(cell == press_)) preview_block(press_, cell);
      return true;
    case QEvent::MouseButtonRelease:
      if (dragging_ && cell.valid() && !(cell == press_) && !detached())
        input().select_block(grid_, press_.row, press_.col, cell.row, cell.col);
      dragging_ = false;
      return true;
    case QEvent::MouseButtonDblClick:
      if (mouse->button() != Qt::LeftButton || !cell.valid() || detached()) return true;
      dragging_ = false;
      // The first click of the pair made its cell current already.
      if (!press_.valid()) input().click_cell(grid_, cell.row, cell.col);
      if (!detached()) input().second_click(grid_);
      return true;
    default:
      return false;
  }
}

// The fixed corner cell takes the mouse as a cell does: a press makes it
// current and raises Click, the second press of a double-click DblClick.
bool GridAdapter::corner_mouse(QEvent* event) {
  auto* mouse = static_cast<QMouseEvent*>(event);
  if (mouse->button() != Qt::LeftButton || detached()) return true;
  if (event->type() == QEvent::MouseButtonPress) {
    table_->setFocus(Qt::MouseFocusReason);
    press_ = {};
    if (!detached() && !second_press(*mouse)) input().click_cell(grid_, 0, 0);
  } else if (event->type() == QEvent::MouseButtonDblClick) {
    input().second_click(grid_);
  }
  return true;
}

// A header section stands for a whole line (or column): pressing it highlights
// the line across the grid, dragging extends the block.
bool GridAdapter::header_mouse(QObject* header_viewport, QEvent* event) {
  auto* mouse = static_cast<QMouseEvent*>(event);
  const bool rows = header_viewport == table_->verticalHeader()->viewport();
  QHeaderView* header = rows ? table_->verticalHeader() : table_->horizontalHeader();
  const int logical = header->logicalIndexAt(mouse->position().toPoint());
  const int line = logical < 0 ? -1 : logical + (rows ? header_rows() : header_cols());
  const int first = rows ? grid_.fixed_cols : grid_.fixed_rows;
  const int last = rows ? grid_.cols() - 1 : grid_.rows() - 1;
  auto cell = [&](int l, bool end) {
    return rows ? Cell{l, end ? last : first} : Cell{end ? last : first, l};
  };
  switch (event->type()) {
    case QEvent::MouseButtonDblClick:
      // A double-click on a fixed cell makes that cell current, as the
      // grid's own double-click does, and raises DblClick.
      if (mouse->button() != Qt::LeftButton || line < 0 || detached()) return true;
      header_drag_ = false;
      if (rows) input().dbl_click_cell(grid_, line, 0);
      else input().dbl_click_cell(grid_, 0, line);
      return true;
    case QEvent::MouseButtonPress: {
      if (mouse->button() != Qt::LeftButton || line < 0 || detached()) return true;
      table_->setFocus(Qt::MouseFocusReason);
      Cell from = cell(line, false);
      if (mouse->modifiers() & Qt::ShiftModifier) from = rows ? Cell{grid_.row(), first} : Cell{first, grid_.col()};
      const Cell to = cell(line, true);
      press_ = from;
      header_drag_ = true;
      input().select_block(grid_, from.row, from.col, to.row, to.col);
      return true;
    }
    case QEvent::MouseMove:
      if (header_drag_ && line >= 0) preview_block(press_, cell(line, true));
      return true;
    case QEvent::MouseButtonRelease: {
      if (!header_drag_) return true;
      header_drag_ = false;
      const Cell to = cell(line, true);
      const Cell pressed_end = rows ? Cell{press_.row, last} : Cell{last, press_.col};
      if (line >= 0 && !(to == pressed_end) && !detached())
        input().select_block(grid_, press_.row, press_.col, to.row, to.col);
      return true;
    }
    default:
      return false;
  }
}

// The arrow keys move the current cell, as on the desktop's grid: no Click.
// The keys that move the current cell move it in the model, which the view
// then follows: the arrows one cell, Home and End to the row's first and last
// cell (with Ctrl the grid's), Page Up and Down a view of rows. Every other
// key with Ctrl does nothing here: Qt's table would copy the cell, highlight
// every cell or jump without the program knowing.
bool GridAdapter::navigation_key(const QKeyEvent& event) {
  const bool ctrl = event.modifiers() & Qt::ControlModifier;
  const int first_row = grid_.fixed_rows, last_row = std::max(grid_.rows() - 1, grid_.fixed_rows);
  const int first_col = grid_.fixed_cols, last_col = std::max(grid_.cols() - 1, grid_.fixed_cols);
  int row = grid_.row(), col = grid_.col();
  switch (event.key()) {
    case Qt::Key_Up: --row; break;
    case Qt::Key_Down: ++row; break;
    case Qt::Key_Left: --col; break;
    case Qt::Key_Right: ++col; break;
    case Qt::Key_PageUp: row -= rows_in_view(); break;
    case Qt::Key_PageDown: row += rows_in_view(); break;
    case Qt::Key_Home:
      col = first_col;
      if (ctrl) row = first_row;
      break;
    case Qt::Key_End:
      col = last_col;
      if (ctrl) row = last_row;
      break;
    default: return ctrl && event.key() != Qt::Key_Tab && event.key() != Qt::Key_Backtab;
  }
  if (detached()) return true;
  row = std::clamp(row, first_row, last_row);
  col = std::clamp(col, first_col, last_col);
  forms::Application::Dispatch guard(app());
  grid_.set_current(row, col);
  if (grid_.on_enter_cell) grid_.on_enter_cell();
  if (detached()) return true;
  if (QTableWidgetItem* item = table_->item(row - header_rows(), col - header_cols())) table_->scrollToItem(item);
  return true;
}

// The user moved the bar (its arrows, the wheel, a drag of the thumb, the
// view following the keys): the rows scroll whole, and the model hears of it.
void GridAdapter::user_scrolled(int value) {
  if (detached() || adjusting_) return;
  QScrollBar* bar = table_->verticalScrollBar();
  const int row_px = row_pixels();
  if (value % row_px != 0) {
    bar->setValue(std::min((value / row_px + 1) * row_px, bar->maximum() - bar->maximum() % row_px));
    return;
  }
  const int top = value / row_px + grid_.fixed_rows;
  if (top != grid_.top_row()) input().scroll(grid_, top);
}

bool GridAdapter::handles_key(const QKeyEvent& event, int code) const {
  return code >= 0 && !(event.modifiers() & Qt::ControlModifier);
}

bool GridAdapter::eventFilter(QObject* watched, QEvent* event) {
  if (detached()) return false;
  const bool mouse = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
                     event->type() == QEvent::MouseButtonDblClick || event->type() == QEvent::MouseMove;
  if (mouse && watched == table_->viewport()) return viewport_mouse(event);
  if (mouse && watched == corner_) return corner_mouse(event);
  if (mouse && (watched == table_->verticalHeader()->viewport() || watched == table_->horizontalHeader()->viewport()))
    return header_mouse(watched, event);
  if (event->type() == QEvent::KeyPress && navigation_key(*static_cast<QKeyEvent*>(event))) return true;
  return ControlAdapter::eventFilter(watched, event);
}

}  // namespace qtui
