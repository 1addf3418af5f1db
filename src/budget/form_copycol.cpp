/*
 * Builds and runs the "Non-Computational Column Changes" window. The constructor creates and
 * places its controls and opens on Type A with the Units column chosen. Choosing a column empties
 * the text box and sets its length limit from kMaxLength. OK checks the text, writes it into the
 * chosen column of each used row of the chosen grid on the main window, and unloads the window;
 * nothing is recomputed.
 */
#include "budget/form_copycol.h"

#include "app/new_mainform.h"
#include "budget/resize_forms.h"
#include "budget/shared_helpers.h"

namespace quandor {

namespace {
// By Option_Column index: the budget column it changes and the longest text it takes.
constexpr int kColumn[4] = {1, 3, 6, 4};
// This array is indexed like kColumn. For example, Distribution (index 2) writes column 6 and
// takes at most 5 characters.
constexpr int kMaxLength[4] = {30, 6, 5, 3};
// This is the index of the Correlation option, whose text must be one of the five correlation
// items.
constexpr int kCorrelationOption = 3;

// The match is on exact strings, so "0.5" or ".50" is refused even though it equals ".5" in value.
bool is_correlation_item(const std::string& text) {
  for (const char* item : {"N/A", "1", "-1", ".5", "-.5"})
    if (text == item) return true;
  return false;
}
}  // namespace

Form_CopyCol::Form_CopyCol(forms::Application& app)
    : forms::Form(app, "Form_CopyCol"),
      Frame_Type(*this, "Frame_Type"),
      Frame_Column(*this, "Frame_Column"),
      Label_Change(*this, "Label_Change"),
      Text_Change(*this, "Text_Change"),
      Command_OK(*this, "Command_OK") {
  set_caption("Non-Computational Column Changes");
  min_button = false;
  max_button = false;
  // The frame sizes are added so that the inside of the window is 4500 by 2340.
  move(0, 0, 4500 + frame_width(), 2340 + frame_height());

  Frame_Type.move(120, 120, 1800, 900);
  const char* type_captions[2] = {"Type A", "Type B"};
  for (int i = 0; i < 2; ++i) {
    // Each button is created with the shared name "Option_Type" and its index, and the array slot
    // owns it.
    auto& o = *(Option_Type[static_cast<std::size_t>(i)] =
                    std::make_unique<forms::OptionButton>(*this, "Option_Type", i));
    o.place_in(Frame_Type);
    o.move(160, 240 + 300 * i, 1500, 255);
    o.set_caption(type_captions[i]);
  }
  Frame_Column.move(2160, 120, 2220, 1380);
  const char* column_captions[4] = {"Uncert Description", "Uncert Units", "Distribution", "Correlation"};
  for (int i = 0; i < 4; ++i) {
    auto& o = *(Option_Column[static_cast<std::size_t>(i)] =
                    std::make_unique<forms::OptionButton>(*this, "Option_Column", i));
    o.place_in(Frame_Column);
    o.move(160, 240 + 270 * i, 1900, 255);
    o.set_caption(column_captions[i]);
    o.on_click = [this, i] { Option_Column_Click(i); };
  }
  Label_Change.move(120, 1140, 1800, 255);
  Label_Change.set_caption("Change To:");
  Text_Change.move(120, 1440, 1800, 315);
  Command_OK.move(2760, 1800, 1200, 375);
  Command_OK.set_caption("OK");
  Command_OK.on_click = [this] { Command_OK_Click(); };
  // Only the text box is white; every other control is light grey.
  for (forms::Control* c : controls()) c->set_back_color(c == &Text_Change ? forms::kWhite : forms::kLightGrey);

  // The window opens on Type A and the units, whose limit the box starts with.
  Option_Type[0]->set_value(true);
  Option_Column[1]->set_value(true);
  // The limit matches the Units option checked above, so the box starts at 6 characters.
  Text_Change.max_length = kMaxLength[1];
}

void Form_CopyCol::Form_Load() {
  Resize_Form(*this);
  Center_Form(*this);
}

void Form_CopyCol::Form_Resize() { Resize_Form(*this); }

int Form_CopyCol::chosen_column() const {
  for (int i = 0; i < 4; ++i)
    if (Option_Column[static_cast<std::size_t>(i)]->value()) return i;
  // If no option reads as set, the Units column (index 1) is used.
  return 1;
}

void Form_CopyCol::Option_Column_Click(int index) {
  // Indexes outside 0 to 3 are ignored, because they would read past kMaxLength.
  if (index < 0 || index > 3) return;
  Text_Change.set_text("");
  // The box is emptied before the new limit applies, so no text longer than that limit stays in
  // it.
  Text_Change.max_length = kMaxLength[index];
  Text_Change.set_text("");
  app().set_focus(Text_Change);
}

void Form_CopyCol::Command_OK_Click() {
  forms::Application& a = app();
  const std::string text = Text_Change.text();
  const int option = chosen_column();
  if (text.empty()) {
    a.beep();
    a.message("No data entry for change.");
    a.set_focus(Text_Change);
    return;
  }
  if (option == kCorrelationOption && !is_correlation_item(text)) {
    a.beep();
    a.message("Correlation choises are: N/A, 1, -1, .5 or -.5 only");
    Text_Change.set_text("");
    a.set_focus(Text_Change);
    return;
  }
  // If the main window is not loaded, nothing is written, but the window still unloads below.
  if (New_MainForm* main = a.find<New_MainForm>()) {
    // A Type A line is used when it has a description, a Type B line only
    // when it has been computed (it has a variance).
    const bool type_a = Option_Type[0]->value();
    forms::Grid& grid = type_a ? main->Grid_Type_A : main->Grid_Type_B;
    const int used_column = type_a ? 1 : 10;
    // Rows 1 to 20 are checked one by one. With Correlation chosen, for example, the text goes
    // into column 4 of each used row.
    for (int row = 1; row <= 20; ++row)
      if (!grid.text(row, used_column).empty()) grid.set_text(row, kColumn[option], text);
  }
  a.unload(*this);
}

}  // namespace quandor
