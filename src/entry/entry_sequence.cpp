/*
 * Helpers the entry screens share for reaching the main window and writing into its entry line.
 * Write_Distribution_Entry fills three boxes through Write_Entry_Box, which cuts text to each
 * box's limit, and After_Distribution_Screen then computes the line or focuses the compute button.
 * The sequence helpers copy one check box's state between a screen and the main window, while
 * Order_Tabs and Place set tab order, geometry and colours as a screen is built.
 */
#include "entry/entry_sequence.h"

#include <algorithm>

#include "app/new_mainform.h"

namespace quandor {

namespace {
constexpr forms::Color kDarkBlue{0, 0, 128};
}

New_MainForm& Main_Window(forms::Application& app) { return app.load<New_MainForm>(); }

void Write_Entry_Box(forms::TextBox& box, const std::string& text) {
  // A max_length of zero or less means no limit; with a limit of 8, "123456789" is written as
  // "12345678".
  if (box.max_length > 0 && static_cast<int>(text.size()) > box.max_length)
    box.set_text(text.substr(0, static_cast<std::size_t>(box.max_length)));
  else
    box.set_text(text);
}

void Write_Distribution_Entry(New_MainForm& main, const std::string& dist, const std::string& divisor,
                              const std::string& degrees) {
  Write_Entry_Box(main.Text_Dist, dist);
  Write_Entry_Box(main.Text_Div, divisor);
  Write_Entry_Box(main.Text_Deg, degrees);
}

void After_Distribution_Screen(New_MainForm& main) {
  if (main.Check_Auto_Compute.value() == 1)
    main.Compute_Active_Line();
  else
    main.app().set_focus(main.Command_Compute_Line);
}

void Copy_Sequence_From_Main(forms::CheckBox& own, New_MainForm& main) {
  // Any value other than 1 becomes 0, so the copy is always 0 or 1.
  own.set_value(main.Check_Sequence.value() == 1 ? 1 : 0);
}

void Copy_Sequence_To_Main(const forms::CheckBox& own, New_MainForm& main) {
  main.Check_Sequence.set_value(own.value() == 1 ? 1 : 0);
}

void Order_Tabs(forms::Form& form, std::initializer_list<forms::Control*> first) {
  int next = 0;
  for (forms::Control* c : first) c->tab_index = next++;
  // Controls already in `first` are skipped, so each control gets one index: three given controls
  // take 0 to 2 and the rest follow from 3 in the form's own order.
  for (forms::Control* c : form.controls())
    if (std::find(first.begin(), first.end(), c) == first.end()) c->tab_index = next++;
}

void Place(forms::Control& control, forms::Control* container, int left, int top, int width, int height) {
  if (container) control.place_in(*container);
  control.move(left, top, width, height);
  const forms::ControlKind kind = control.kind();
  if (kind != forms::ControlKind::TextBox && kind != forms::ControlKind::ComboBox &&
      kind != forms::ControlKind::PictureBox)
    control.set_back_color(forms::kLightGrey);
  control.set_fore_color(kDarkBlue);
}

}  // namespace quandor
