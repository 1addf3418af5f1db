#pragma once
// The flexible grid on a QTableWidget. The fixed first row and column are the
// table's header sections (light grey, not scrolled), their shared corner a
// label over the corner; model row r, column c is table cell (r - 1, c - 1)
// when the grid has a fixed row and column. The rows scroll whole, as on the
// desktop's grid, down to the last row at the top: the scroll bar counts
// pixels in steps of one row.
#include <QColor>
#include <QPoint>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "forms/grid.h"
#include "qtui/adapters/control_adapter.h"

class QLabel;
class QMouseEvent;
class QTableWidget;
class QTableWidgetItem;

namespace qtui {

class GridAdapter : public ControlAdapter {
 public:
  GridAdapter(forms::Grid& grid, FormWindow& window);
  ~GridAdapter() override;
  QTableWidget* table() const { return table_; }

  // What the grid shows, in the model's rows and columns (for tests that read the screen).
  /// The first row below the fixed ones that the view shows at its top.
  int shown_top_row() const;
  /// The text, and the fore and back colours, a cell shows; nullopt outside the grid.
  struct Shown_Cell {
    QString text;
    QColor fore, back;
  };
  std::optional<Shown_Cell> shown_cell(int row, int col) const;
  /// The cell the view holds as current, in model rows and columns.
  std::pair<int, int> shown_current() const;
  /// How many whole rows the view shows below the fixed one.
  int rows_in_view() const;
  /// The width the view gives a column, in pixels.
  int shown_col_width(int col) const;
  /// Where a cell is, in the coordinates of the widget that takes the mouse
  /// there (the viewport, a header's viewport, the corner), or null when it
  /// is not in view.
  struct Place {
    QWidget* widget = nullptr;
    QPoint centre;
  };
  Place place_of_cell(int row, int col) const;

 protected:
  void sync(forms::Change what) override;
  bool handles_key(const QKeyEvent& event, int code) const override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Shown {
    std::string text;
    forms::Alignment alignment = forms::Alignment::Left;
    forms::Color fore{}, back{};
    bool set = false;
  };
  // Model to widget (grid_adapter.cpp).
  void show_layout();
  void show_cells();
  void show_selection();
  void show_top_row();
  void show_cell(int row, int col);
  void place_corner();
  void apply_scroll_range();
  int row_pixels() const;
  int header_rows() const;
  int header_cols() const;

  // The user's mouse and keys (grid_input.cpp).
  struct Cell {
    int row = -1, col = -1;
    bool valid() const { return row >= 0 && col >= 0; }
    bool operator==(const Cell&) const = default;
  };
  Cell cell_at(const QPoint& viewport_pos) const;
  bool viewport_mouse(QEvent* event);
  bool corner_mouse(QEvent* event);
  /// Whether a press is the second of a double-click (and notes it for the next).
  bool second_press(const QMouseEvent& mouse);
  bool header_mouse(QObject* header, QEvent* event);
  bool navigation_key(const QKeyEvent& event);
  void preview_block(Cell from, Cell to);
  void user_scrolled(int value);

  forms::Grid& grid_;
  QTableWidget* table_;
  QLabel* corner_;
  std::vector<Shown> shown_;
  int shown_rows_ = -1, shown_cols_ = -1;
  Cell press_{};
  QPoint last_press_at_;
  quint64 last_press_time_ = 0;
  bool dragging_ = false;
  bool header_drag_ = false;
  bool adjusting_ = false;  // the program, not the user, moves the scroll bar
};

}  // namespace qtui
