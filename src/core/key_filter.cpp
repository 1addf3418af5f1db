/*
 * Judges one key at a time for the numeric entry boxes. numeric_key_verdict sorts a key into
 * accept, Enter or refuse according to the filter, and typed_text_passes runs each pasted
 * character through that same verdict. key_name gives a refused key as readable text for
 * refused_key_message.
 */
#include "core/key_filter.h"

namespace core {

Key_Verdict numeric_key_verdict(int key, Key_Filter filter) {
  // Backspace and the digits are tested before the filter is read, so every filter takes them.
  if (key == 8) return Key_Verdict::Accept;
  if (key >= '0' && key <= '9') return Key_Verdict::Accept;
  if (filter == Key_Filter::Digits) return Key_Verdict::Refuse;
  if (key == 13) return Key_Verdict::Enter;
  if (key == '*' || key == '-' || key == '.') return Key_Verdict::Accept;
  if ((key == 'E' || key == 'e') && filter == Key_Filter::Plain) return Key_Verdict::Accept;
  return Key_Verdict::Refuse;
}

bool typed_text_passes(std::string_view text, Key_Filter filter) {
  for (const char c : text) {
    const int key = static_cast<unsigned char>(c);
    // Backspace (8) and Enter (13) are both below 32, so neither passes inside a text, even though
    // Backspace is accepted as a typed key.
    if (key < 32 || numeric_key_verdict(key, filter) != Key_Verdict::Accept) return false;
  }
  return true;
}

std::string key_name(int key_ascii) {
  switch (key_ascii) {
    case 8: return "Backspace";
    case 9: return "Tab";
    case 13: return "Enter";
    case 27: return "Esc";
    case 127: return "Ctrl+Backspace";
    default: break;
  }
  // The other control characters come from a letter or sign held with Ctrl:
  // 1 is Ctrl+A, 0 Ctrl+@, 28 to 31 Ctrl+\ ] ^ _.
  if (key_ascii >= 0 && key_ascii < 32) return std::string("Ctrl+") + static_cast<char>('@' + key_ascii);
  return std::string(1, static_cast<char>(key_ascii));
}

std::string refused_key_message(int key_ascii) {
  return "Valid # required:    " + key_name(key_ascii) + "    key was pressed.";
}

bool in_percent_range(double value) { return value >= 0.0 && value <= 100.0; }

}  // namespace core
