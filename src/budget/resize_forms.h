#pragma once
// Keeps every window's controls in proportion to its inner size: the first
// layout of a window records its geometry and its controls', later layouts
// scale those records by the window's current size in whole percent.
#include <cstdint>

namespace forms {
class Form;
class Control;
}  // namespace forms

namespace quandor {

void Resize_Form(forms::Form& form);

// The module's steps, offered for tests.
int Find_Form_Record(const forms::Form& form);
int Add_Form_Record(forms::Form& form);
int Find_Control_Record(const forms::Control& control, const forms::Form& form);
int Add_Control_Record(forms::Control& control, const forms::Form& form);
std::int32_t Width_Percent(forms::Form& form);
std::int32_t Height_Percent(forms::Form& form);
void Resize_Control(forms::Control& control, forms::Form& form);

}  // namespace quandor
