/*
 * Stores the cells row by row in one vector, indexed row × cols + col, beside a width per column,
 * the current cell and the highlight's far corner. Setters check the address first, then notify
 * with the kind of change; clip and set_clip work on the block between the current cell and the
 * selection end.
 */
#include "forms/grid.h"

#include <algorithm>

namespace forms {

namespace {
const std::string kEmpty;
}

Grid::Grid(Form& form, std::string name, int rows, int cols, int index)
    : Control(form, std::move(name), index), rows_(0), cols_(0) {
  resize_cells(rows, cols);
}

void Grid::resize_cells(int rows, int cols) {
  rows = std::max(rows, 0);
  cols = std::max(cols, 0);
  std::vector<Cell> next(static_cast<std::size_t>(rows * cols));
  // cell() still indexes by the old cols_, so cells_, rows_ and cols_ are replaced only after the
  // copy; a 3 × 4 grid resized to 2 × 5 keeps rows 0–1 and columns 0–3, and column 4 starts empty
  // at width 960.
  for (int r = 0; r < std::min(rows, rows_); ++r)
    for (int c = 0; c < std::min(cols, cols_); ++c)
      next[static_cast<std::size_t>(r * cols + c)] = std::move(cell(r, c));
  cells_ = std::move(next);
  rows_ = rows;
  cols_ = cols;
  col_widths_.resize(static_cast<std::size_t>(cols), 960);
  // The current cell is pulled inside the new bounds (0 when the grid is empty) and the highlight
  // collapses onto it.
  row_ = std::min(row_, std::max(rows_ - 1, 0));
  col_ = std::min(col_, std::max(cols_ - 1, 0));
  row_sel_ = row_;
  col_sel_ = col_;
  notify(Change::Layout);
}

void Grid::set_rows(int rows) { resize_cells(rows, cols_); }
void Grid::set_cols(int cols) { resize_cells(rows_, cols); }

const std::string& Grid::text(int row, int col) const { return inside(row, col) ? cell(row, col).text : kEmpty; }

void Grid::set_text(int row, int col, std::string text) {
  if (!inside(row, col)) return;
  cell(row, col).text = std::move(text);
  notify(Change::Cells);
}

Alignment Grid::alignment(int row, int col) const {
  if (!inside(row, col)) return Alignment::Left;
  const Cell& c = cell(row, col);
  // Without a setting of its own, text sits left and numbers right, as the grid does.
  return c.aligned ? c.alignment : Alignment::Left;
}

void Grid::set_alignment(int row, int col, Alignment a) {
  if (!inside(row, col)) return;
  cell(row, col).alignment = a;
  cell(row, col).aligned = true;
  notify(Change::Cells);
}

Color Grid::cell_fore(int row, int col) const {
  return inside(row, col) && cell(row, col).has_fore ? cell(row, col).fore : fore_color();
}

Color Grid::cell_back(int row, int col) const {
  if (inside(row, col) && cell(row, col).has_back) return cell(row, col).back;
  // Without a colour of its own, a cell of the fixed rows or columns shows light grey.
  return row < fixed_rows || col < fixed_cols ? kLightGrey : back_color();
}

bool Grid::cell_has_back(int row, int col) const { return inside(row, col) && cell(row, col).has_back; }

void Grid::set_cell_fore(int row, int col, Color c) {
  if (!inside(row, col)) return;
  cell(row, col).fore = c;
  cell(row, col).has_fore = true;
  notify(Change::Cells);
}

void Grid::set_cell_back(int row, int col, Color c) {
  if (!inside(row, col)) return;
  cell(row, col).back = c;
  cell(row, col).has_back = true;
  notify(Change::Cells);
}

int Grid::col_width(int col) const {
  return col >= 0 && col < cols_ ? col_widths_[static_cast<std::size_t>(col)] : 0;
}

void Grid::set_col_width(int col, int twips) {
  if (col < 0 || col >= cols_) return;
  col_widths_[static_cast<std::size_t>(col)] = twips;
  notify(Change::Layout);
}

void Grid::set_current(int row, int col) {
  if (!inside(row, col)) return;
  row_ = row_sel_ = row;
  col_ = col_sel_ = col;
  notify(Change::Selection);
}

void Grid::set_selection_end(int row_sel, int col_sel) {
  if (!inside(row_sel, col_sel)) return;
  row_sel_ = row_sel;
  col_sel_ = col_sel;
  notify(Change::Selection);
}

void Grid::set_highlight(bool on) {
  if (on == highlight_) return;
  highlight_ = on;
  notify(Change::Selection);
}

std::string Grid::clip() const {
  // Corners are ordered first, so a block dragged up or left reads the same; current (1,1) with
  // end (2,3) gives two rows of three texts, two tabs per row and one CR between them.
  const int r1 = std::min(row_, row_sel_), r2 = std::max(row_, row_sel_);
  const int c1 = std::min(col_, col_sel_), c2 = std::max(col_, col_sel_);
  std::string out;
  for (int r = r1; r <= r2; ++r) {
    if (r > r1) out += '\r';
    for (int c = c1; c <= c2; ++c) {
      if (c > c1) out += '\t';
      out += text(r, c);
    }
  }
  return out;
}

void Grid::set_clip(const std::string& text) {
  const int r1 = std::min(row_, row_sel_), r2 = std::max(row_, row_sel_);
  const int c1 = std::min(col_, col_sel_), c2 = std::max(col_, col_sel_);
  int r = r1, c = c1;
  std::string field;
  auto put = [&] {
    if (r <= r2 && c <= c2) cell(r, c).text = field;
    field.clear();
  };
  // LF is skipped, so CR LF ends a row like CR alone; fields past the block's right or bottom edge
  // are dropped, and cells the text does not reach keep their text. The last field is written
  // after the loop, so empty text clears the top-left cell.
  for (char ch : text) {
    if (ch == '\t') {
      put();
      ++c;
    } else if (ch == '\r') {
      put();
      ++r;
      c = c1;
    } else if (ch != '\n') {
      field += ch;
    }
  }
  put();
  notify(Change::Cells);
}

void Grid::set_top_row(int row) {
  // Kept between the first scrolling row and the last row; with no more rows than fixed ones it
  // becomes fixed_rows.
  row = std::clamp(row, fixed_rows, std::max(rows_ - 1, fixed_rows));
  if (row == top_row_) return;
  top_row_ = row;
  notify(Change::TopRow);
}

int Grid::visible_rows() const {
  const int usable = height() - fixed_rows * row_height;
  // A height of 1200 with one fixed row of 240 leaves 960, so 4 rows; at least 1 is reported, and
  // a zero row height divides by 1.
  return std::max(usable / std::max(row_height, 1), 1);
}

}  // namespace forms
