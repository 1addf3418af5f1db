#pragma once
// Which keys the numeric entry boxes take.
#include <string>
#include <string_view>

namespace core {

enum class Key_Filter {
  Plain,   // value boxes: Backspace, "*", "-", ".", digits, "E", "e"
  Range,   // relative-uncertainty percent boxes: as Plain without "E" / "e"
  Digits,  // count boxes: Backspace and digits only, Enter refused too
};

enum class Key_Verdict { Accept, Enter, Refuse };

Key_Verdict numeric_key_verdict(int key_ascii, Key_Filter filter);

/// Whether the filter would type every character of a text, each taken as a
/// typed key: a pasted text holds no Backspace or Enter, so a control
/// character never passes, and neither does a blank (nor the line break that
/// becomes one).
bool typed_text_passes(std::string_view text, Key_Filter filter);

/// A key as a person reads it: its character, or for a key that types none a
/// name ("Ctrl+A", "Enter", "Esc"), so that no message shows an unprintable
/// character.
std::string key_name(int key_ascii);

/// "Valid # required:    " + the key's name + "    key was pressed."
std::string refused_key_message(int key_ascii);

/// The range box's Enter: a value from 0 to 100 is accepted.
bool in_percent_range(double value);

}  // namespace core
