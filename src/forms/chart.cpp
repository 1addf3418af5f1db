/*
 * Keeps a bar chart's model, and each setter reports its kind of change through notify. While
 * drawing is off, drawing() returns a snapshot taken at switch-off, and live() still follows every
 * setter. picture() turns the shown state into PNG bytes, and copy_to_clipboard puts them on the
 * clipboard.
 */
#include "forms/chart.h"

#include <algorithm>

#include "core/chart_picture.h"
#include "forms/application.h"
#include "forms/form.h"

namespace forms {

void Chart::set_data(std::vector<Row> rows) {
  rows_ = std::move(rows);
  notify(Change::Cells);
}

int Chart::column_count() const { return live().column_count(); }

void Chart::set_title(std::string title) {
  title_ = std::move(title);
  notify(Change::Text);
}

void Chart::set_row_label(std::string label) {
  row_label_ = std::move(label);
  notify(Change::Text);
}

void Chart::set_column_label_count(int count) {
  // A negative count becomes 0; resize drops labels past the count and adds empty ones, so raising
  // it from 2 to 4 leaves columns 3 and 4 blank.
  label_count_ = std::max(count, 0);
  labels_.resize(static_cast<std::size_t>(label_count_));
  notify(Change::Items);
}

void Chart::set_column(int column) { column_ = std::max(column, 1); }

void Chart::set_column_label(std::string label) {
  // set_column keeps column_ at 1 or more, so only the upper bound needs checking.
  if (column_ > label_count_) return;  // no label slot for this column
  labels_[static_cast<std::size_t>(column_ - 1)] = std::move(label);
  notify(Change::Items);
}

std::string Chart::label_of(int column) const {
  if (column < 1 || column > label_count_) return "";
  return labels_[static_cast<std::size_t>(column - 1)];
}

void Chart::set_show_legend(bool show) {
  legend_ = show;
  notify(Change::Layout);
}

void Chart::set_repaint(bool on) {
  // The snapshot is taken only on the switch from on to off, so switching off twice keeps the
  // first one.
  if (!on && repaint_) frozen_ = live();
  repaint_ = on;
  notify(Change::Other);
}

Chart::Drawing Chart::live() const { return Drawing{rows_, labels_, title_, legend_}; }

int Chart::Drawing::column_count() const {
  std::size_t widest = 0;
  for (const Row& r : rows) widest = std::max(widest, r.size());
  return static_cast<int>(widest);
}

std::string Chart::Drawing::label_of(int column) const {
  if (column < 1 || column > static_cast<int>(labels.size())) return "";
  return labels[static_cast<std::size_t>(column - 1)];
}

// The picture is what the chart shows.
std::string Chart::picture() const {
  if (render_picture) {
    std::string png = render_picture();
    if (!png.empty()) return png;
  }
  const Drawing shown = drawing();
  const Row none;
  // Only the first row is drawn; with no rows the chart has no bars.
  const Row& bars = shown.rows.empty() ? none : shown.rows.front();
  // The picture size is the control's size divided by 15, at least 8: a width of 1200 gives 80, a
  // width of 90 gives 8.
  return core::Encode_Png(core::Render_Bar_Chart(bars, std::max(width() / 15, 8), std::max(height() / 15, 8)));
}

void Chart::copy_to_clipboard() {
  Desktop& desktop = form().app().desktop();
  desktop.clipboard_clear();
  desktop.clipboard_set_picture(picture());
}

}  // namespace forms
