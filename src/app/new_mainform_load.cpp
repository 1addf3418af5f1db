/*
 * Sets up the main window when it loads. It sizes and centres the form, resets the shared
 * application state to its starting values and reads the system file. It then lays out the
 * headings and column widths of the Type A, Type B and results grids and fills the entry lists.
 * Column widths come from the desktop's screen width multiplied by a factor per column, so a grid
 * keeps the same proportions at any resolution.
 */
#include "app/new_mainform.h"
#include "budget/resize_forms.h"
#include "budget/shared_helpers.h"
#include "core/layout_record.h"
#include "files/system_file.h"

namespace quandor {

namespace {
// Column width factors: the widths follow the screen, not the window.
constexpr double kBudgetFactors[11] = {0.7, 2.76, 1, 0.85, 0.6, 0.9, 0.84, 0.84, 0.84, 1.35, 1.35};
constexpr double kResultsFactors[8] = {1.2, 1.8, 1.8, 1.8, 1.8, 1.3, 1.8, 0.78};
const char* const kBudgetHeadings[10] = {"Description", "Uncert", "Units", "Cor", "Sens",
                                         "Dist", "Deg", "Div", "STD Uncert", "Variance"};
const char* const kResultsRowHeadings[3] = {"Uncert", "STD Uncert", "Variance"};
const char* const kResultsColHeadings[7] = {"Type A: RMS", "Type B: RMS", "Combined: RMS", "Coverage Factor",
                                            "Eff. Degrees", "Expanded Uncert", "Units"};

// Only ASCII letters change: subtracting 32 turns 'a' into 'A', so "Sens" becomes "SENS". All
// other bytes pass through unchanged.
std::string upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return s;
}

// A heading cell: dark blue text, aligned left (and centred vertically).
void heading(forms::Grid& grid, int row, int col, const std::string& text, bool aligned = true) {
  grid.set_cell_fore(row, col, forms::palette_color(1));
  if (aligned) grid.set_alignment(row, col, forms::Alignment::Left);
  grid.set_text(row, col, text);
}
}  // namespace

void New_MainForm::Form_Load() {
  forms::Application& a = app();
  Resize_Form(*this);
  Center_Form(*this);
  a.set_pointer(forms::Pointer::Arrow);

  forms::AppState& s = a.state;
  s.App_Dir = a.app_dir();
  s.App_Drive = a.app_dir();
  s.Report_Writer = "Wordpad";
  s.Manual_Writer = "Wordpad";
  s.System.User_1_App = "N/A";
  s.System.User_2_App = "N/A";
  s.Resolution_Index = 0;

  // Checking option 0 matches the Resolution_Index of 0 set above.
  Option_Res[0]->set_value(true);
  s.Rerun_Active = "No";
  Text_Sens.set_text("1");

  s.Header_Name.clear();
  s.Header_Parameter.clear();
  s.Header_Nominal.clear();
  s.Header_Primary_Equip.clear();
  for (auto& item : s.Header_Ancillary) item.clear();
  s.Header_Personnel.clear();
  s.Header_Date.clear();
  for (auto& v : s.Last_Value) v.clear();
  s.System_File_Found = "NO";

  // This runs after the state above has been reset, so anything it writes into that state is kept
  // rather than overwritten.
  Read_System_File(a);
  Get_Options_Defaults();
  lay_out_grids();

  Combo_Uncert_Type.add_item("Type A");
  Combo_Uncert_Type.add_item("Type B");
  Combo_Uncert_Type.set_list_index(0);
  // The items are "1" to "20", one for each budget row, so list index n selects line n+1.
  for (int n = 1; n <= 20; ++n) Combo_Active_Line.add_item(std::to_string(n));
  Combo_Active_Line.set_list_index(0);

  // Rows 2 and 3 of columns 4 to 7 get palette colour 15 and empty text. The results code shown
  // reads and writes only row 1 of those columns.
  for (int row = 2; row <= 3; ++row)
    for (int col = 4; col <= 7; ++col) {
      Grid_Results.set_cell_back(row, col, forms::palette_color(15));
      Grid_Results.set_text(row, col, "");
    }

  // These are the same five correlation choices that Form_CopyCol accepts; index 0, "N/A", is the
  // default.
  for (const char* item : {"N/A", "1", "-1", ".5", "-.5"}) Combo_Cor.add_item(item);
  Combo_Cor.set_list_index(0);
}

void New_MainForm::lay_out_grids() {
  const double screen = app().desktop().screen_width();
  forms::Grid* budget_grids[2] = {&Grid_Type_A, &Grid_Type_B};
  for (int g = 0; g < 2; ++g) {
    forms::Grid& grid = *budget_grids[g];
    const std::string type = g == 0 ? "A" : "B";
    heading(grid, 0, 0, "TYPE " + type);
    // There are eleven factors, one for each of columns 0 to 10, and each one scales its column
    // with the screen width through core::Column_Width.
    for (int col = 0; col <= 10; ++col) grid.set_col_width(col, core::Column_Width(screen, kBudgetFactors[col]));
    // Column col takes kBudgetHeadings[col-1], so column 1 shows "DESCRIPTION" and column 10 shows
    // "VARIANCE".
    for (int col = 1; col <= 10; ++col) heading(grid, 0, col, upper(kBudgetHeadings[col - 1]));
    // These are row labels A1 to A20 or B1 to B20, written without changing their alignment.
    for (int row = 1; row <= 20; ++row) heading(grid, row, 0, type + std::to_string(row), false);
  }
  heading(Grid_Results, 0, 0, "RESULTS");
  for (int row = 1; row <= 3; ++row) heading(Grid_Results, row, 0, upper(kResultsRowHeadings[row - 1]));
  // The results grid has columns 0 to 7, so it needs eight factors.
  for (int col = 0; col <= 7; ++col) Grid_Results.set_col_width(col, core::Column_Width(screen, kResultsFactors[col]));
  for (int col = 1; col <= 7; ++col) heading(Grid_Results, 0, col, upper(kResultsColHeadings[col - 1]));
}

}  // namespace quandor
