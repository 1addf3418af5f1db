#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "forms/control.h"

namespace forms {

/// A two-dimensional bar chart: rows of series values (each value a number or
/// empty), a title, column labels, a row label and a legend. The bars of a
/// row are its columns.
class Chart : public Control {
 public:
  using Value = std::optional<double>;
  using Row = std::vector<Value>;

  using Control::Control;
  ControlKind kind() const override { return ControlKind::Chart; }

  /// Replaces the data; the column labels are kept for the columns that remain.
  void set_data(std::vector<Row> rows);
  const std::vector<Row>& data() const { return rows_; }
  int column_count() const;

  const std::string& title() const { return title_; }
  void set_title(std::string title);
  const std::string& row_label() const { return row_label_; }
  void set_row_label(std::string label);

  /// How many columns carry a label (the others show none).
  int column_label_count() const { return label_count_; }
  void set_column_label_count(int count);
  /// The current column (1-based) and its label.
  int column() const { return column_; }
  void set_column(int column);
  std::string column_label() const { return label_of(column_); }
  void set_column_label(std::string label);
  /// The label of a column (1-based), empty beyond the label count.
  std::string label_of(int column) const;

  bool show_legend() const { return legend_; }
  void set_show_legend(bool show);
  /// Whether an empty chart shows made-up sample values (it does until switched off).
  bool random_fill = true;
  enum class Type { Bar2d, Bar3d };
  Type chart_type = Type::Bar2d;

  /// What the chart shows: its data, labels, title and legend as they were
  /// when drawing was last allowed.
  struct Drawing {
    std::vector<Row> rows;
    std::vector<std::string> labels;  // of columns 1 to the label count
    std::string title;
    bool legend = false;
    int column_count() const;
    std::string label_of(int column) const;
  };
  Drawing drawing() const { return repaint_ ? live() : frozen_; }
  /// The data, labels, title and legend as last set, drawn or not.
  Drawing live() const;

  /// Drawing suspended: the chart keeps showing what it last drew, through a
  /// refused or failed plot, until drawing is allowed again.
  bool repaint() const { return repaint_; }
  void set_repaint(bool on);
  void layout() { notify(Change::Layout); }
  void refresh() { notify(Change::Other); }

  /// The chart as PNG bytes, drawn by the front end when it has one (the
  /// adapter sets the hook), otherwise by a plain renderer of the bars.
  std::string picture() const;
  std::function<std::string()> render_picture;
  /// Clears the clipboard and puts the chart's picture on it.
  void copy_to_clipboard();

 private:
  std::vector<Row> rows_;
  std::vector<std::string> labels_;
  std::string title_;
  std::string row_label_;
  int label_count_ = 0;
  int column_ = 1;
  bool legend_ = false;
  bool repaint_ = true;
  Drawing frozen_;
};

}  // namespace forms
