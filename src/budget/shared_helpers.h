#pragma once
// Helpers every window shares: centring, the busy pause, the numeric key
// filter and the printer question.
#include <functional>
#include <string>

#include "core/key_filter.h"
#include "forms/edit_text.h"

namespace forms {
class Application;
class ComboBox;
class Form;
class TextBox;
}  // namespace forms

namespace quandor {

/// Moves a window, keeping its size, to the centre of the screen.
void Center_Form(forms::Form& form);

/// Hourglass, half a second without handling input, arrow.
void Busy_Pause(forms::Application& app);

/// The answer (for Control::key_rule_passes) of a key rule that types every
/// key and moves on at Enter.
bool Passes_All_But_Enter(int key_ascii);

/// Wires the key rule of a box that holds a number, and marks the box as one:
/// a paste that does not fit its length limit whole is then refused, never
/// cut, and so is one that brings a character the variant `filter` of the
/// rule would refuse as a typed key (without the rule's message or its
/// emptying of the box). Every numeric box is wired here, so none can be left
/// to cut a number or to take a word.
void Wire_Numeric_Box(forms::TextBox& box, core::Key_Filter filter, std::function<void(int& key_ascii)> key_press);
void Wire_Numeric_Box(forms::ComboBox& box, core::Key_Filter filter, std::function<void(int& key_ascii)> key_press);
/// The same for a box whose pastes its key rule does not judge: `takes_paste`
/// says which it takes (one of the two rules below, say).
void Wire_Numeric_Box(forms::TextBox& box, forms::EditText::Paste_Check takes_paste,
                      std::function<void(int& key_ascii)> key_press);

/// The paste rule of a box that checks its whole text on every change, typed,
/// pasted or set: it takes every paste that fits, and its check judges it.
bool Checked_On_Change(const std::string& pasted);
/// The paste rule of a box whose typed keys alone are filtered: it takes a
/// pasted text as it stands, but not one that holds a line break or a tab,
/// the cells of a spreadsheet copied together (two values would become one).
bool One_Cell_As_It_Stands(const std::string& pasted);

/// Applies the numeric key rule to a key typed into box. Returns the key to
/// type, or 0 when it was dropped or was Enter (whose action on_enter ran).
/// A refused key empties the box, or resets it to reset_text.
int Numeric_Key_Filter(forms::TextBox& box, int key_ascii, core::Key_Filter filter,
                       const std::string& reset_text, const std::function<void()>& on_enter);

/// "Is Windows default printer ready to print?"; true on Yes. A desktop without
/// a printer says so and answers false.
bool Check_Printer_Ready(forms::Application& app);

/// Prints a text as one document on the default printer, each CR LF in it
/// starting a new line.
void Print_Text(forms::Application& app, const std::string& text);

}  // namespace quandor
