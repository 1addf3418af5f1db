#pragma once
// The flexible grid on a QTableWidget. The fixed first row and column are the
// table's header sections (light grey, not scrolled), their shared corner a
// label over the corner; model row r, column c is table cell (r - 1, c - 1)
// when the grid has a fixed row and column.
#include <vector>

#include "forms/grid.h"
#include "qtui/adapters/control_adapter.h"

class QLabel;
class QTableWidget;
class QTableWidgetItem;

namespace qtui {

class GridAdapter : public ControlAdapter {
 public:
  GridAdapter(forms::Grid& grid, FormWindow& window);
  QTableWidget* table() const { return table_; }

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
  bool header_mouse(QObject* header, QEvent* event);
  bool arrow_key(const QKeyEvent& event);
  void preview_block(Cell from, Cell to);
  void user_scrolled(int value);

  forms::Grid& grid_;
  QTableWidget* table_;
  QLabel* corner_;
  std::vector<Shown> shown_;
  int shown_rows_ = -1, shown_cols_ = -1;
  Cell press_{};
  bool dragging_ = false;
  bool header_drag_ = false;
};

}  // namespace qtui
