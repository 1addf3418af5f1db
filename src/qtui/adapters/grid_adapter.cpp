/*
 * Shows a model grid in a QTableWidget. The model counts fixed rows and columns among its own. The
 * table shows one header row, one header column, and a label over their crossing. Model cell (r,
 * c) therefore maps to table cell (r - hr, c - hc). sync dispatches by change kind. shown_ caches
 * what each cell last showed, so only differing cells reach Qt. The scroll range and top row are
 * set again after each of Qt's layouts through GridTable's on_geometries hook. The shown_* and
 * place_of_cell methods read the widgets back in model coordinates.
 */
#include "qtui/adapters/grid_adapter.h"

#include <QHeaderView>
#include <functional>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>

#include "qtui/adapters/alignment.h"
#include "qtui/adapters/focus_frame.h"
#include "qtui/adapters/handled_widget.h"
#include "qtui/text_convert.h"

namespace qtui {

namespace {
// Tells when Qt has laid out the table and set its scroll bars afresh.
class GridTable : public Handled<QTableWidget> {
 public:
  using Handled<QTableWidget>::Handled;
  // Set by the adapter and cleared in its destructor; it runs after every layout of the table.
  std::function<void()> on_geometries;

 protected:
  void updateGeometries() override {
    Handled<QTableWidget>::updateGeometries();
    if (on_geometries) on_geometries();
  }
  // The current cell shows the focus; when it is out of view, the cells in view show it as a whole.
  void paintEvent(QPaintEvent* event) override {
    Handled<QTableWidget>::paintEvent(event);
    if (!hasFocus()) return;
    // With no current cell, or one whose centre is out of view, a frame goes round the whole
    // viewport. It is inset one pixel right and bottom, so it stays inside.
    const QRect cell = visualRect(currentIndex());
    if (currentIndex().isValid() && viewport()->rect().contains(cell.center())) return;
    QPainter painter(viewport());
    draw_focus_frame(painter, *this, viewport()->rect().adjusted(0, 0, -1, -1));
  }
  void focusInEvent(QFocusEvent* event) override {
    Handled<QTableWidget>::focusInEvent(event);
    // Repaints so that the focus frame is added or removed.
    viewport()->update();
  }
  void focusOutEvent(QFocusEvent* event) override {
    Handled<QTableWidget>::focusOutEvent(event);
    viewport()->update();
  }
};
}  // namespace

GridAdapter::GridAdapter(forms::Grid& grid, FormWindow& window)
    : ControlAdapter(grid, window), grid_(grid), table_(new GridTable(*this)), corner_(new QLabel(table_)) {
  // Cells are read-only, and Tab leaves the grid instead of moving between cells.
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  table_->setSelectionBehavior(QAbstractItemView::SelectItems);
  // Per-pixel scrolling matches the bar values the adapter sets, which are row counts times
  // row_pixels.
  table_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  table_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  table_->setWordWrap(false);
  table_->setTextElideMode(Qt::ElideNone);
  table_->setCornerButtonEnabled(false);
  table_->setTabKeyNavigation(false);
  for (QHeaderView* header : {table_->horizontalHeader(), table_->verticalHeader()}) {
    // Section sizes come only from the model; the 1-pixel minimum lets any width it sets be
    // applied.
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setMinimumSectionSize(1);
    header->setHighlightSections(false);
    header->setSectionsClickable(true);
    header->setTextElideMode(Qt::ElideNone);
  }
  corner_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  corner_->setAutoFillBackground(true);
  corner_->setTextFormat(Qt::PlainText);
  init(table_);
  // Watching the corner, the viewport and both header viewports routes focus, keys and clicks from
  // every visible part.
  watch(corner_);
  watch(table_->viewport());
  watch(table_->verticalHeader()->viewport());
  watch(table_->horizontalHeader()->viewport());
  QObject::connect(table_->verticalScrollBar(), &QScrollBar::valueChanged, this,
                   [this](int value) { user_scrolled(value); });
  // table_ was made as a GridTable in the initializer, so the cast holds.
  static_cast<GridTable*>(table_)->on_geometries = [this] {
    if (detached()) return;
    apply_scroll_range();
    show_top_row();
  };
}

// The table outlives its adapter while its window goes: it must not call back.
GridAdapter::~GridAdapter() { static_cast<GridTable*>(table_)->on_geometries = nullptr; }

// Any number of fixed rows shows as one header row: with fixed_rows 2, hr is 1 and model row 1
// lands in table row 0.
int GridAdapter::header_rows() const { return grid_.fixed_rows > 0 ? 1 : 0; }
int GridAdapter::header_cols() const { return grid_.fixed_cols > 0 ? 1 : 0; }

void GridAdapter::sync(forms::Change what) {
  if (changed(what, forms::Change::Colors)) {
    apply_colors(table_, Paint::Field);
    // Below the last row and right of the last column the grid shows its dark background.
    QPalette palette = table_->palette();
    palette.setColor(QPalette::Base, QColor(128, 128, 128));
    table_->setPalette(palette);
    // Resetting the cache makes show_cells resend every cell with the new colours.
    shown_.assign(shown_.size(), Shown{});
  }
  // The layout is redone whenever the model's size differs from the one shown, whatever the change
  // kind.
  if (changed(what, forms::Change::Layout) || shown_rows_ != grid_.rows() || shown_cols_ != grid_.cols()) show_layout();
  if (changed(what, forms::Change::Cells) || changed(what, forms::Change::Colors)) show_cells();
  if (changed(what, forms::Change::Selection) || changed(what, forms::Change::Layout)) show_selection();
  if (changed(what, forms::Change::TopRow) || changed(what, forms::Change::Layout)) show_top_row();
}

void GridAdapter::show_layout() {
  const int hr = header_rows(), hc = header_cols();
  if (shown_rows_ != grid_.rows() || shown_cols_ != grid_.cols()) {
    // Table counts leave out the header: a grid of 5 rows with fixed rows gives 4 table rows.
    table_->setRowCount(std::max(grid_.rows() - hr, 0));
    table_->setColumnCount(std::max(grid_.cols() - hc, 0));
    shown_rows_ = grid_.rows();
    shown_cols_ = grid_.cols();
    // shown_ spans the model's full grid, headers included, indexed row * cols + col. Resetting it
    // sends every cell again.
    shown_.assign(static_cast<std::size_t>(shown_rows_ * shown_cols_), Shown{});
  }
  const int row_px = row_pixels();
  table_->verticalHeader()->setDefaultSectionSize(row_px);
  table_->horizontalHeader()->setVisible(hr > 0);
  table_->verticalHeader()->setVisible(hc > 0);
  table_->horizontalHeader()->setFixedHeight(row_px);
  // The first column's width in twips sets the header's width: 1500 twips gives 100 pixels.
  if (hc > 0) table_->verticalHeader()->setFixedWidth(std::max(px(grid_.col_width(0)), 1));
  // Model column c is table section c - hc.
  for (int c = hc; c < grid_.cols(); ++c) table_->horizontalHeader()->resizeSection(c - hc, std::max(px(grid_.col_width(c)), 1));
  show_cells();
  place_corner();
  apply_scroll_range();
}

void GridAdapter::place_corner() {
  const bool shown = header_rows() > 0 && header_cols() > 0;
  corner_->setVisible(shown);
  if (!shown) return;
  const int frame = table_->frameWidth();
  // The corner label covers the crossing of the two headers, inside the table's frame.
  corner_->setGeometry(frame, frame, table_->verticalHeader()->width(), table_->horizontalHeader()->height());
  corner_->raise();
}

void GridAdapter::show_cells() {
  for (int r = 0; r < grid_.rows(); ++r)
    for (int c = 0; c < grid_.cols(); ++c) show_cell(r, c);
}

// Only what differs from what is on screen is handed to Qt: a window fills its
// grids one cell at a time.
void GridAdapter::show_cell(int row, int col) {
  // This relies on shown_ being sized for the current rows and columns. sync calls show_layout
  // first whenever the size changed.
  Shown& shown = shown_[static_cast<std::size_t>(row * grid_.cols() + col)];
  const std::string& text = grid_.text(row, col);
  const forms::Alignment alignment = grid_.alignment(row, col);
  const forms::Color fore = grid_.cell_fore(row, col), back = grid_.cell_back(row, col);
  if (shown.set && shown.text == text && shown.alignment == alignment && shown.fore == fore && shown.back == back) return;
  shown = {text, alignment, fore, back, true};

  const int hr = header_rows(), hc = header_cols();
  const QString qtext = to_qt(text);
  const Qt::Alignment align = qt_alignment(alignment) | Qt::AlignVCenter;
  // The corner cell's text and colours go to the label.
  if (row < hr && col < hc) {
    corner_->setText(qtext);
    corner_->setAlignment(align);
    QPalette palette = corner_->palette();
    palette.setColor(QPalette::Window, qt_color(back));
    palette.setColor(QPalette::WindowText, qt_color(fore));
    corner_->setPalette(palette);
    return;
  }
  QTableWidgetItem* item = nullptr;
  if (row < hr) {
    item = table_->horizontalHeaderItem(col - hc);
    // A header item is made on first use and handed to the table.
    if (!item) table_->setHorizontalHeaderItem(col - hc, item = new QTableWidgetItem);
  } else if (col < hc) {
    item = table_->verticalHeaderItem(row - hr);
    if (!item) table_->setVerticalHeaderItem(row - hr, item = new QTableWidgetItem);
  } else {
    item = table_->item(row - hr, col - hc);
    if (!item) table_->setItem(row - hr, col - hc, item = new QTableWidgetItem);
  }
  item->setText(qtext);
  item->setTextAlignment(align);
  item->setForeground(qt_color(fore));
  item->setBackground(qt_color(back));
}

void GridAdapter::show_selection() {
  const int hr = header_rows(), hc = header_cols();
  QItemSelectionModel* selection = table_->selectionModel();
  // The selection model's signals are blocked while the selection is rebuilt, so clearing and
  // reselecting emit nothing.
  const QSignalBlocker block(selection);
  table_->clearSelection();
  // The current cell and the selection end span the block in either order: row 5 and row_sel 2,
  // with hr 1, give table rows 1 to 4.
  const int r1 = std::min(grid_.row(), grid_.row_sel()) - hr, r2 = std::max(grid_.row(), grid_.row_sel()) - hr;
  const int c1 = std::min(grid_.col(), grid_.col_sel()) - hc, c2 = std::max(grid_.col(), grid_.col_sel()) - hc;
  // One cell is only the current cell; a block is highlighted as a whole,
  // unless the grid's highlighting is off.
  if (grid_.highlight() && (r1 != r2 || c1 != c2)) {
    // Starts are clamped to 0, so a block reaching into the fixed rows highlights only body cells.
    // A block lying wholly in the headers selects nothing.
    const int rr1 = std::max(r1, 0), cc1 = std::max(c1, 0);
    if (r2 >= rr1 && c2 >= cc1) table_->setRangeSelected(QTableWidgetSelectionRange(rr1, cc1, r2, c2), true);
  }
  const QModelIndex current = table_->model()->index(grid_.row() - hr, grid_.col() - hc);
  // NoUpdate moves the current cell without changing the selection just made.
  if (current.isValid()) selection->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
  table_->viewport()->update();
}

// At least 1 pixel, so rows_in_view never divides by zero.
int GridAdapter::row_pixels() const { return std::max(px(grid_.row_height), 1); }

// Qt would stop scrolling when the last row reaches the bottom; the grid goes
// on until the last row is at the top, and has no bar while every row shows.
// Qt sets the bar again at every layout.
void GridAdapter::apply_scroll_range() {
  QScrollBar* bar = table_->verticalScrollBar();
  const int row_px = row_pixels();
  const int rows = table_->rowCount();
  // adjusting_ stays true while the adapter itself changes the bar.
  adjusting_ = true;
  bar->setSingleStep(row_px);
  bar->setPageStep(rows_in_view() * row_px);
  // A maximum of (rows - 1) * row_px lets the last row reach the top: 20 rows of 20 pixels give 0
  // to 380. With no more rows than fit, the range is 0.
  bar->setRange(0, rows > rows_in_view() ? (rows - 1) * row_px : 0);
  adjusting_ = false;
}

// The bar moves the view with it: a top row set by the program scrolls the
// rows shown, and raises no Scroll.
void GridAdapter::show_top_row() {
  adjusting_ = true;
  // top_row counts from model row 0: top_row 4, with fixed_rows 1 and 20-pixel rows, gives 60.
  table_->verticalScrollBar()->setValue(std::max(grid_.top_row() - grid_.fixed_rows, 0) * row_pixels());
  adjusting_ = false;
}

// Counts whole rows only, at least 1: a 110-pixel viewport with 20-pixel rows gives 5.
int GridAdapter::rows_in_view() const { return std::max(table_->viewport()->height() / row_pixels(), 1); }

int GridAdapter::shown_top_row() const {
  // rowAt(0) is the table row at the viewport's top, or -1 when there is none; both cases are
  // turned into a model row.
  const int shown = table_->rowAt(0);
  return (shown < 0 ? 0 : shown) + header_rows();
}

// Cells outside the grid give nullopt. A cell whose item was never made reads as an empty
// Shown_Cell.
std::optional<GridAdapter::Shown_Cell> GridAdapter::shown_cell(int row, int col) const {
  const int hr = header_rows(), hc = header_cols();
  if (row < 0 || col < 0 || row >= grid_.rows() || col >= grid_.cols()) return std::nullopt;
  if (row < hr && col < hc)
    return Shown_Cell{corner_->text(), corner_->palette().color(QPalette::WindowText),
                      corner_->palette().color(QPalette::Window)};
  const QTableWidgetItem* item = row < hr   ? table_->horizontalHeaderItem(col - hc)
                                 : col < hc ? table_->verticalHeaderItem(row - hr)
                                            : table_->item(row - hr, col - hc);
  if (!item) return Shown_Cell{};
  return Shown_Cell{item->text(), item->foreground().color(), item->background().color()};
}

std::pair<int, int> GridAdapter::shown_current() const {
  const QModelIndex current = table_->currentIndex();
  // With no current index, the first body cell is reported.
  if (!current.isValid()) return {grid_.fixed_rows, grid_.fixed_cols};
  return {current.row() + header_rows(), current.column() + header_cols()};
}

int GridAdapter::shown_col_width(int col) const {
  const int hc = header_cols();
  // The fixed column's width is the header's width, or 0 while the header is hidden.
  if (col < hc) return table_->verticalHeader()->isVisible() ? table_->verticalHeader()->width() : 0;
  return table_->horizontalHeader()->sectionSize(col - hc);
}

// Gives the widget and the local point at a cell's centre, or an empty Place when the cell is
// scrolled out of view.
GridAdapter::Place GridAdapter::place_of_cell(int row, int col) const {
  const int hr = header_rows(), hc = header_cols();
  if (row < hr && col < hc) return {corner_, corner_->rect().center()};
  if (row < hr) {
    QHeaderView* header = table_->horizontalHeader();
    const int x = header->sectionViewportPosition(col - hc) + header->sectionSize(col - hc) / 2;
    // A header section scrolled outside its viewport has no place.
    if (x < 0 || x >= header->viewport()->width()) return {};
    return {header->viewport(), QPoint(x, header->viewport()->height() / 2)};
  }
  if (col < hc) {
    QHeaderView* header = table_->verticalHeader();
    const int y = header->sectionViewportPosition(row - hr) + header->sectionSize(row - hr) / 2;
    if (y < 0 || y >= header->viewport()->height()) return {};
    return {header->viewport(), QPoint(header->viewport()->width() / 2, y)};
  }
  const QRect rect = table_->visualRect(table_->model()->index(row - hr, col - hc));
  const QPoint centre = rect.center();
  // A body cell counts as in view only when its centre lies inside the viewport.
  if (rect.isEmpty() || !table_->viewport()->rect().contains(centre)) return {};
  return {table_->viewport(), centre};
}

}  // namespace qtui
