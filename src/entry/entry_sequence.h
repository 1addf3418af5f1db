#pragma once
// What the entry screens share: the main window they fill, writing into the
// entry line within its length limits, the end of a distribution screen, the
// mirrored "Auto Sequence Entries" box, the tab order and the screens' look.
#include <initializer_list>
#include <string>

#include "forms/forms.h"

namespace quandor {

class New_MainForm;

/// The main window; the entry screens open only over it.
New_MainForm& Main_Window(forms::Application& app);

/// Writes an entry box as another window does: a text longer than the box's
/// limit keeps its first characters.
void Write_Entry_Box(forms::TextBox& box, const std::string& text);

/// What both distribution screens write into the entry line, in this order.
void Write_Distribution_Entry(New_MainForm& main, const std::string& dist, const std::string& divisor,
                              const std::string& degrees);

/// After a distribution screen has closed: compute the line, or leave the
/// focus on "Compute Active Line" for the user.
void After_Distribution_Screen(New_MainForm& main);

/// A screen's own "Auto Sequence Entries" box takes the main box's state,
/// and gives its own state to the main box when the user clicks it.
void Copy_Sequence_From_Main(forms::CheckBox& own, New_MainForm& main);
void Copy_Sequence_To_Main(const forms::CheckBox& own, New_MainForm& main);

/// Tab order: the controls given first, in this order, then every other one.
void Order_Tabs(forms::Form& form, std::initializer_list<forms::Control*> first);

/// Places a control of an entry screen at its designed geometry inside its
/// container (none: the window), in the screens' colours: dark blue text on
/// grey, boxes, lists and pictures keeping their white.
void Place(forms::Control& control, forms::Control* container, int left, int top, int width, int height);

/// The same for a control with a caption.
template <class Captioned>
Captioned& Place(Captioned& control, forms::Control* container, int left, int top, int width, int height,
                 const std::string& caption) {
  Place(static_cast<forms::Control&>(control), container, left, top, width, height);
  control.set_caption(caption);
  return control;
}

}  // namespace quandor
