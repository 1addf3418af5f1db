#pragma once
// The flexible grid: fixed first row and column, cell texts with alignment and
// colours, current cell, highlighted block, top row and column widths.
#include <string>
#include <vector>

#include "forms/control.h"

namespace forms {

class Grid : public Control {
 public:
  Grid(Form& form, std::string name, int rows, int cols, int index = -1);
  ControlKind kind() const override { return ControlKind::Grid; }

  int rows() const { return rows_; }
  int cols() const { return cols_; }
  void set_rows(int rows);
  void set_cols(int cols);
  int fixed_rows = 1;
  int fixed_cols = 1;

  // The cell addressed by row and col; out-of-range addresses read as empty
  // and are not written.
  const std::string& text(int row, int col) const;
  void set_text(int row, int col, std::string text);
  Alignment alignment(int row, int col) const;
  void set_alignment(int row, int col, Alignment a);
  Color cell_fore(int row, int col) const;
  Color cell_back(int row, int col) const;
  void set_cell_fore(int row, int col, Color c);
  void set_cell_back(int row, int col, Color c);
  bool cell_has_back(int row, int col) const;

  int col_width(int col) const;
  void set_col_width(int col, int twips);
  int row_height = 240;

  // Current cell (Row, Col) and the far corner of the highlight (RowSel, ColSel).
  int row() const { return row_; }
  int col() const { return col_; }
  int row_sel() const { return row_sel_; }
  int col_sel() const { return col_sel_; }
  /// Moves the current cell; the highlight collapses onto it.
  void set_current(int row, int col);
  /// Extends the highlight from the current cell to (row_sel, col_sel).
  void set_selection_end(int row_sel, int col_sel);
  /// Whether the highlighted block is shown. Off, the grid shows none, while
  /// the current cell and the block's corners still follow the user.
  bool highlight() const { return highlight_; }
  void set_highlight(bool on);

  /// The highlighted block as text: cells joined by TAB, rows by CR.
  std::string clip() const;
  /// Writes TAB/CR text into the highlighted block from its top-left corner,
  /// as far as the block and the text reach.
  void set_clip(const std::string& text);

  int top_row() const { return top_row_; }
  /// Scrolls; setting it from code raises no Scroll event.
  void set_top_row(int row);
  /// How many rows below the fixed ones fit into the grid's height.
  int visible_rows() const;

  std::function<void()> on_scroll;
  std::function<void()> on_enter_cell;

 private:
  struct Cell {
    std::string text;
    Alignment alignment = Alignment::Left;
    bool aligned = false;
    Color fore{};
    bool has_fore = false;
    Color back{};
    bool has_back = false;
  };
  bool inside(int row, int col) const { return row >= 0 && col >= 0 && row < rows_ && col < cols_; }
  Cell& cell(int row, int col) { return cells_[static_cast<std::size_t>(row * cols_ + col)]; }
  const Cell& cell(int row, int col) const { return cells_[static_cast<std::size_t>(row * cols_ + col)]; }
  void resize_cells(int rows, int cols);

  int rows_, cols_;
  std::vector<Cell> cells_;
  std::vector<int> col_widths_;
  int row_ = 1, col_ = 1, row_sel_ = 1, col_sel_ = 1;
  int top_row_ = 1;
  bool highlight_ = true;
};

}  // namespace forms
