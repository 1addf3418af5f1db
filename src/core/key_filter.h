#pragma once
// Which keys the numeric entry boxes take.
#include <string>

namespace core {

enum class Key_Filter {
  Plain,   // value boxes: Backspace, "*", "-", ".", digits, "E", "e"
  Range,   // relative-uncertainty percent boxes: as Plain without "E" / "e"
  Digits,  // count boxes: Backspace and digits only, Enter refused too
};

enum class Key_Verdict { Accept, Enter, Refuse };

Key_Verdict numeric_key_verdict(int key_ascii, Key_Filter filter);

/// "Valid # required:    " + the key's character + "    key was pressed."

std::string refused_key_message(int key_ascii);

/// The range box's Enter: a value from 0 to 100 is accepted.
bool in_percent_range(double value);

}  // namespace core
