/*
 * Builds the bar-chart window and plots, from the main window's grids, the column of the chosen
 * computed value for one type, alone or against both types, through core::Chart_Plot_Bars. The
 * constructor lays out the controls and wires every option click, the icon and the hidden Plot
 * button to Command_Plot_Click. Form_Load counts the computed lines of each type once, and
 * Command_Plot_Click refuses a type with fewer than two of them. Reading a column moves the grid's
 * current cell, so plotting leaves the main grids' current cells on the column it read.
 * Command_Clip_Click puts the drawn chart on the clipboard as a picture.
 */
#include "reports/form_newchart.h"

#include <vector>

#include "app/new_mainform.h"
#include "budget/resize_forms.h"
#include "budget/shared_helpers.h"

namespace quandor {

namespace {
constexpr forms::Color kDarkBlue{0, 0, 128};
// Form_Load counts by this column whatever quantity is later plotted.
constexpr int kChartCol = 9;  // STD UNCERT: a line counts once it is computed

// Reads rows 1 to 20 of one column, moving the current cell to each cell before reading it, so on
// return the grid's current cell is row 20 of col.
std::vector<std::string> Column_Cells(forms::Grid& grid, int col) {
  std::vector<std::string> cells;
  for (int row = 1; row <= 20; ++row) {
    grid.set_current(row, col);
    cells.push_back(grid.text(row, col));
  }
  return cells;
}
}  // namespace

Form_NewChart::Form_NewChart(forms::Application& app)
    : forms::Form(app, "Form_NewChart"),
      Frame_Type(*this, "Frame_Type"),
      Option_Grid_A(*this, "Option_Grid_A"),
      Option_Grid_B(*this, "Option_Grid_B"),
      Option_A_AB(*this, "Option_A_AB"),
      Option_B_AB(*this, "Option_B_AB"),
      Frame_Values(*this, "Frame_Values"),
      Option_Plot_Uncert(*this, "Option_Plot_Uncert"),
      Option_Plot_Std(*this, "Option_Plot_Std"),
      Option_Plot_Variance(*this, "Option_Plot_Variance"),
      Command_Clip(*this, "Command_Clip"),
      Command_Plot(*this, "Command_Plot"),
      MSChart1(*this, "MSChart1"),
      Picture2(*this, "Picture2"),
      Label1(*this, "Label1"),
      Picture_Chart(*this, "Picture_Chart") {
  set_caption("");
  min_button = false;
  max_button = false;
  start_maximized = true;
  back_color = forms::kLightGrey;
  move(0, 0, 11880 + frame_width(), 8415 + frame_height());

  // Both frames sit at the top, 735 high, grey with a bold dark blue caption; only their left edge
  // and width differ.
  auto frame = [](forms::Frame& f, const char* caption, int left, int width) {
    f.move(left, 0, width, 735);
    f.set_caption(caption);
    f.set_back_color(forms::kLightGrey);
    f.set_fore_color(kDarkBlue);
    f.font_bold = true;
  };
  frame(Frame_Type, "Type A or B", 120, 6975);
  frame(Frame_Values, "Computed Values", 6960, 4815);
  // Each option is placed inside its frame, so left is measured within that frame; all share the
  // top 360 and height 255.
  auto option = [](forms::OptionButton& o, forms::Frame& in, const char* caption, int left, int width) {
    o.place_in(in);
    o.move(left, 360, width, 255);
    o.set_caption(caption);
    o.set_back_color(forms::kLightGrey);
    o.set_fore_color(kDarkBlue);
  };
  option(Option_Grid_A, Frame_Type, "Type A", 120, 1000);
  option(Option_Grid_B, Frame_Type, "Type B", 1200, 1000);
  option(Option_A_AB, Frame_Type, "Type A to Combined AB", 2280, 2200);
  option(Option_B_AB, Frame_Type, "Type B to Combined AB", 4560, 2300);
  option(Option_Plot_Uncert, Frame_Values, "Uncert Value", 120, 1400);
  option(Option_Plot_Std, Frame_Values, "Std Uncert", 1560, 1150);
  option(Option_Plot_Variance, Frame_Values, "Variance", 2760, 1100);
  // Hidden, so the user cannot pick Variance, though chosen_quantity still checks it and its click
  // is still wired below.
  Option_Plot_Variance.set_visible(false);
  Command_Clip.place_in(Frame_Values);
  Command_Clip.move(3960, 360, 735, 300);
  Command_Clip.set_caption("Copy");
  Command_Plot.move(0, 0, 735, 300);
  Command_Plot.set_caption("Plot");
  // Hidden, yet its click is wired, so code can still press it.
  Command_Plot.set_visible(false);

  MSChart1.move(120, 720, 11655, 7575);
  // The chart stays hidden behind the Picture2 icon until the first plot that succeeds, which
  // shows the chart and hides the icon.
  MSChart1.set_visible(false);
  Picture2.move(5640, 3960, 540, 540);
  Picture2.set_picture("plots");
  Label1.move(0, 4680, 11895, 255);
  Label1.set_caption("Click Icon or change selections to Plot ");
  Label1.alignment = forms::Alignment::Center;
  Label1.set_back_color(forms::kLightGrey);
  Picture_Chart.set_visible(false);

  // The openings' choices, set before any event is wired so nothing plots yet.
  Option_Grid_B.set_value(true);
  Option_Plot_Uncert.set_value(true);

  // Every option replots when clicked, whichever frame it is in, so changing either choice redraws
  // at once.
  for (forms::OptionButton* o : {&Option_Grid_A, &Option_Grid_B, &Option_A_AB, &Option_B_AB, &Option_Plot_Uncert,
                                 &Option_Plot_Std, &Option_Plot_Variance})
    o->on_click = [this] { Command_Plot_Click(); };
  Picture2.on_click = [this] { Command_Plot_Click(); };
  Command_Plot.on_click = [this] { Command_Plot_Click(); };
  Command_Clip.on_click = [this] { Command_Clip_Click(); };
}

void Form_NewChart::Form_Load() {
  Resize_Form(*this);
  Center_Form(*this);
  MSChart1.random_fill = false;
  New_MainForm& main = app().load<New_MainForm>();
  // The counts are taken only here, so later edits to the main grids change them only when the
  // window loads again.
  Type_A_Count = static_cast<short>(core::Count_Filled(Column_Cells(main.Grid_Type_A, kChartCol)));
  Type_B_Count = static_cast<short>(core::Count_Filled(Column_Cells(main.Grid_Type_B, kChartCol)));
  Clear_Chart();
}

void Form_NewChart::Form_Resize() { Resize_Form(*this); }

void Form_NewChart::Clear_Chart() { MSChart1.set_data({forms::Chart::Row(40)}); }

// Std is checked before Variance; with neither set, including when no option in the frame is set,
// the quantity is Uncert.
core::Chart_Quantity Form_NewChart::chosen_quantity() const {
  if (Option_Plot_Std.value()) return core::Chart_Quantity::Std;
  if (Option_Plot_Variance.value()) return core::Chart_Quantity::Variance;
  return core::Chart_Quantity::Uncert;
}

void Form_NewChart::Command_Plot_Click() {
  forms::Application& a = app();
  MSChart1.set_show_legend(true);
  MSChart1.set_repaint(false);
  Clear_Chart();

  // Type A when either "Type A" or "Type A to Combined AB" is set; every other case, including
  // none set, plots Type B.
  const bool type_a = Option_Grid_A.value() || Option_A_AB.value();
  const char type = type_a ? 'A' : 'B';
  const bool combined = type_a ? Option_A_AB.value() : Option_B_AB.value();
  const int count = type_a ? Type_A_Count : Type_B_Count;
  // A type with 0 or 1 computed lines is refused with its type's message; the chart was already
  // emptied above.
  if (count < 2) {
    a.desktop().beep();
    a.desktop().message_box(core::Chart_Refusal(type), forms::MessageKind::Ok);
    return;
  }

  const core::Chart_Quantity quantity = chosen_quantity();
  const int col = core::Chart_Column(quantity);
  MSChart1.set_title(core::Chart_Title(quantity, type, combined));
  New_MainForm& main = a.load<New_MainForm>();
  forms::Grid& own_grid = type_a ? main.Grid_Type_A : main.Grid_Type_B;
  forms::Grid& other_grid = type_a ? main.Grid_Type_B : main.Grid_Type_A;
  const std::vector<std::string> own = Column_Cells(own_grid, col);
  // The other grid is read only when its total counts.
  const std::vector<std::string> other = combined ? Column_Cells(other_grid, col) : std::vector<std::string>{};
  // Without the combined total the other grid's column is not read, but its current cell still
  // moves to col on its current row.
  if (!combined) other_grid.set_current(other_grid.row(), col);

  // A non-empty failure text means no bars are drawn; the message is shown and the emptied chart
  // stays.
  const core::Chart_Bars bars = core::Chart_Plot_Bars(own, other, combined, count, type);
  if (!bars.failure.empty()) {
    a.desktop().message_box(bars.failure, forms::MessageKind::Ok);
    return;
  }
  // One data row holding a share per line, then one column label per bar, set through the 1-based
  // current column.
  MSChart1.set_data({bars.shares});
  const int n = static_cast<int>(bars.labels.size());
  MSChart1.set_column_label_count(n);
  for (int i = 1; i <= n; ++i) {
    MSChart1.set_column(i);
    MSChart1.set_column_label(bars.labels[static_cast<std::size_t>(i - 1)]);
  }
  MSChart1.chart_type = forms::Chart::Type::Bar2d;
  MSChart1.set_row_label("");
  MSChart1.layout();
  MSChart1.set_repaint(true);
  MSChart1.set_visible(true);
  Picture2.set_visible(false);
}

// The chart's own copy, passed through the hidden picture so that the
// clipboard ends up holding the picture and nothing else.
void Form_NewChart::Command_Clip_Click() {
  forms::Desktop& desktop = app().desktop();
  desktop.clipboard_clear();
  MSChart1.copy_to_clipboard();
  // Kept in picture_chart_, replaced on every copy, and is what the second clearing leaves on the
  // clipboard.
  picture_chart_ = MSChart1.picture();
  desktop.clipboard_clear();
  desktop.clipboard_set_picture(picture_chart_);
  MSChart1.refresh();
}

}  // namespace quandor
